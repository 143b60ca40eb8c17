// The page view's own editing tools, driven by synthetic presses, moves and releases: crop,
// blend linking, interactive fill handles, colour pick and the image selection tools.
#include "platform/mfc/VirtualKey.h"
#include "view/EditCommandsFixture.h"

namespace {
// What the image class was asked to do to its pixels.
struct PixelLog {
    std::vector<CRect> trims;
    // The flag is TRUE for an ellipse and FALSE for a rectangle; the box comes with it.
    std::vector<std::pair<BOOL, CRect>> erases;
    std::vector<CRect> regionBoxes;
    // Holds the outline size of the latest erase, while regionBoxes keeps a box for each call.
    size_t regionPoints = 0;
};
// One log shared by the callbacks in kImageOps, which capture nothing, and the tests that read it.
// SetUp empties it so that calls from an earlier test are not counted.
PixelLog& Pixels()
{
    static PixelLog log;
    return log;
}

// Built once at file scope because SetObjectEditOps is given its address, which has to stay valid
// while the operations are installed.
const ObjectEditOps kImageOps = [] {
    ObjectEditOps ops;
    ops.trimOffStrip = [](CDiagramObject&, const CRect& r) { Pixels().trims.push_back(r); };
    ops.eraseRectOrEllipse = [](CDiagramObject&, BOOL ellipse, const CRect& r) { Pixels().erases.push_back({ellipse, r}); };
    ops.eraseRegion = [](CDiagramObject&, const std::vector<CPoint>& outline, const CRect& box) {
        Pixels().regionBoxes.push_back(box);
        Pixels().regionPoints = outline.size();
    };
    // The colour of a bitmap that is red to the left of x = 50 and blue beyond.
    ops.pickColorAt = [](CDiagramObject&, int32_t x, int32_t) -> COLORREF {
        // The limit itself counts as blue: x = 49 gives red and x = 50 gives blue.
        return x < 50 ? RGB(255, 0, 0) : RGB(0, 0, 255);
    };
    return ops;
}();

class EditToolsTest : public EditCommandsTest {
public:
    void SetUp() override
    {
        EditCommandsTest::SetUp();
        Pixels() = PixelLog();
        SetObjectEditOps(OBJ_IMAGE, &kImageOps);
    }
    void TearDown() override
    {
        // The operations are registered per object type, not per view, so they are taken out again
        // before the base fixture closes down.
        SetObjectEditOps(OBJ_IMAGE, nullptr);
        EditCommandsTest::TearDown();
    }
    // The mouse handlers take client coordinates while the tests and the objects' bounds use page
    // coordinates, so each point is shifted by the page origin.
    static CPoint Client(CPoint page) { return CPoint(page.x + kPageOriginInClient.x, page.y + kPageOriginInClient.y); }
    // Sends a full gesture in page coordinates. The end point gets a move of its own before the
    // release, so tools that gather points from moves see it too. The release carries no button
    // flag, as the button is up by then.
    void Drag(CPoint from, std::vector<CPoint> through, CPoint to)
    {
        m_view->OnLButtonDown(MK_LBUTTON, Client(from));
        for (CPoint p : through)
            m_view->OnMouseMove(MK_LBUTTON, Client(p));
        m_view->OnMouseMove(MK_LBUTTON, Client(to));
        m_view->OnLButtonUp(0, Client(to));
    }
    ToolObject* AddBitmap(CRect bounds)
    {
        ToolObject* image = Add(OBJ_IMAGE, bounds);
        image->facts.nImageType = 1;
        image->facts.bHasPicture = TRUE;
        return image;
    }
};

TEST_F(EditToolsTest, ACropReleaseAboveAndLeftOfThePressKeepsTheInvertedRectangle)
{
    m_view->OnCropObjects();
    EXPECT_EQ(m_view->m_nToolMode, 25);
    // Already set when the tool starts, before any rectangle has been dragged.
    EXPECT_TRUE(m_view->m_bPageClip);
    Drag(CPoint(200, 200), {CPoint(150, 160)}, CPoint(100, 120));
    // The press stays left and top and the release becomes right and bottom, so the width is -100
    // and the height -80. Code that reads this rectangle cannot assume that left is less than
    // right.
    EXPECT_EQ(m_view->m_rcPageClip, CRect(200, 200, 100, 120));
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_TRUE(m_view->m_bPageClip);
}

TEST_F(EditToolsTest, BlendLinksTheObjectsUnderBothEndsWithoutAStep)
{
    ToolObject* source = Add(OBJ_SHAPE, CRect(0, 0, 50, 50));
    ToolObject* target = Add(OBJ_TEXTART, CRect(200, 0, 250, 50));
    // Has the same bounds as the target, so the release at (225, 25) lies over both and the test
    // shows which of them is linked.
    ToolObject* image = Add(OBJ_IMAGE, CRect(200, 0, 250, 50));
    ToolObject* elsewhere = Add(OBJ_SHAPE, CRect(400, 0, 450, 50));
    m_view->OnBlend();
    EXPECT_EQ(m_view->m_nToolMode, 1);
    Drag(CPoint(25, 25), {CPoint(100, 25)}, CPoint(225, 25));
    EXPECT_TRUE(source->m_bLinkSource);
    EXPECT_FALSE(source->m_bLinkTarget);
    EXPECT_TRUE(target->m_bLinkTarget);
    EXPECT_FALSE(target->m_bLinkSource);
    EXPECT_TRUE(source->m_bNoOutline);
    EXPECT_FALSE(source->m_strLinkId.ToQString().isEmpty());
    // The shared, non-empty id is what ties the two ends together.
    EXPECT_EQ(source->m_strLinkId.ToQString(), target->m_strLinkId.ToQString());
    EXPECT_FALSE(image->m_bLinkTarget) << "images take no part";
    EXPECT_FALSE(elsewhere->m_bLinkTarget);
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_FALSE(m_view->m_bBlend);
}

TEST_F(EditToolsTest, TheFillToolDragsAHeldGradientHandleAsOneStep)
{
    ToolObject* shape = Add(OBJ_SHAPE, CRect(0, 0, 200, 100), true);
    shape->m_nFillType = 3;
    shape->m_bInteractiveFill = TRUE;
    shape->m_ptGradientStart = Gdiplus::PointF(50.0f, 50.0f);
    shape->m_ptGradientEnd = Gdiplus::PointF(150.0f, 50.0f);
    m_view->m_pCurrent = shape;
    m_view->m_nToolMode = 31;
    // The press is exactly on the start handle, which also lies inside the shape, so it has to
    // take hold of the handle rather than start moving the shape.
    m_view->OnLButtonDown(MK_LBUTTON, Client(CPoint(50, 50)));
    EXPECT_EQ(shape->m_nGradientHandle, 1);
    m_view->OnMouseMove(MK_LBUTTON, Client(CPoint(70, 80)));
    EXPECT_TRUE(m_view->m_bFillDrag);
    m_view->OnMouseMove(MK_LBUTTON, Client(CPoint(80, 90)));
    m_view->OnLButtonUp(0, Client(CPoint(80, 90)));
    EXPECT_FLOAT_EQ(shape->m_ptGradientStart.X, 80.0f);
    EXPECT_FLOAT_EQ(shape->m_ptGradientStart.Y, 90.0f);
    EXPECT_EQ(shape->m_rcBounds, CRect(0, 0, 200, 100)) << "the shape itself does not move";
    EXPECT_FALSE(m_view->m_bFillDrag);
    EXPECT_EQ(shape->m_bDragUndoOpen, 0);
    // Two moves within one drag still make a single undo step, closed by the release.
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    EXPECT_EQ(LastStep().nAction, 3);
    // The fill tool stays active after the drag, whereas crop and blend fall back to mode 0.
    EXPECT_EQ(m_view->m_nToolMode, 31);
}

TEST_F(EditToolsTest, ColourPickOnABitmapEntersTheStyleTool)
{
    ToolObject* image = AddBitmap(CRect(100, 100, 200, 200));
    m_view->m_pCurrent = image;
    m_view->OnColorPick();
    // 170 is beyond 50 both as a page position and measured from the image's left edge at 100, so
    // blue is expected either way.
    m_view->OnLButtonDown(MK_LBUTTON, Client(CPoint(170, 120)));
    EXPECT_EQ(m_view->m_clrPicked, RGB(0, 0, 255));
    EXPECT_EQ(m_view->m_nToolMode, 33);

    // A metafile picks nothing; the press selects instead.
    m_view->m_nToolMode = 32;
    m_view->m_clrPicked = 0;
    image->facts.nImageType = 2;
    m_view->OnLButtonDown(MK_LBUTTON, Client(CPoint(120, 120)));
    m_view->OnLButtonUp(0, Client(CPoint(120, 120)));
    EXPECT_EQ(m_view->m_clrPicked, 0u);
    EXPECT_EQ(m_view->m_nToolMode, 32);
}

TEST_F(EditToolsTest, ImageSelectionRectangles)
{
    struct Case {
        const char* name;
        CRect selection;
        CRect expectedSel;
        CRect expectedTrim;
        bool trim;
    };
    // Selections are first clipped to the image. The strip becomes (0, 0, 30, 100) and touches the
    // left, top and bottom edges, so it can be trimmed off; the corner touches just two. The
    // inside case fills the trim rectangle while the flag stays false, so the flag has to be
    // checked before the rectangle is used.
    const Case cases[] = {
        // Three edges on the image's: a strip cut off the left.
        {"strip", CRect(-10, -10, 30, 110), CRect(0, 0, 30, 100), CRect(0, 0, 30, 100), true},
        {"inside", CRect(10, 10, 20, 20), CRect(10, 10, 20, 20), CRect(10, 10, 20, 20), false},
        {"corner", CRect(-10, -10, 30, 30), CRect(0, 0, 30, 30), CRect(), false},
    };
    ToolObject* image = AddBitmap(CRect(0, 0, 100, 100));
    for (const Case& c : cases) {
        // The cases share one view; without this the corner case could find the rectangle left by
        // the case before it.
        m_view->m_rcImageTrim.SetRectEmpty();
        m_view->SetImageSelectionRect(c.selection);
        EXPECT_EQ(m_view->m_pSelImage, image) << c.name;
        EXPECT_EQ(m_view->m_rcImageSel, c.expectedSel) << c.name;
        EXPECT_EQ(m_view->m_rcImageTrim, c.expectedTrim) << c.name;
        EXPECT_EQ(bool(m_view->m_bImageTrim), c.trim) << c.name;
    }
}

TEST_F(EditToolsTest, DeleteTrimsOrErasesTheDraggedSelection)
{
    ToolObject* image = AddBitmap(CRect(0, 0, 100, 100));
    m_view->m_bImageSelect = TRUE;
    m_view->m_nImageSelectShape = 1;
    // A rubber band over the left edge of the image: a strip.
    Drag(CPoint(-20, -5), {CPoint(10, 50)}, CPoint(30, 105));
    EXPECT_TRUE(m_view->m_bImageTrim);
    EXPECT_EQ(Count(), 1) << "the tool selects nothing";
    ASSERT_TRUE(m_view->OnKeyDown(VK_DELETE, 1, 0));
    ASSERT_EQ(Pixels().trims.size(), 1u);
    // The band (-20, -5, 30, 105) clipped to the image touches three edges, so Delete trims
    // instead of erasing.
    EXPECT_EQ(Pixels().trims[0], CRect(0, 0, 30, 100));
    EXPECT_EQ(m_view->m_pCurrent, image);
    EXPECT_EQ(LastStep().nAction, 3);
    // The selection is used up by the Delete.
    EXPECT_TRUE(m_view->m_rcImageSel.IsRectEmpty());

    // The ellipse tool erases its box.
    m_view->m_nImageSelectShape = 3;
    Drag(CPoint(10, 10), {CPoint(20, 20)}, CPoint(40, 30));
    m_view->OnKeyDown(VK_DELETE, 1, 0);
    ASSERT_EQ(Pixels().erases.size(), 1u);
    EXPECT_TRUE(Pixels().erases[0].first);
    EXPECT_EQ(Pixels().erases[0].second, CRect(10, 10, 40, 30));
    // One undo step for the trim and one for the erase.
    EXPECT_EQ(m_view->GetUndoIndex(), 2);
}

TEST_F(EditToolsTest, AFreehandOutlineClosesOnReleaseAndDeleteErasesIt)
{
    AddBitmap(CRect(0, 0, 100, 100));
    m_view->m_bImageSelect = TRUE;
    m_view->m_nImageSelectShape = 2;
    // Delete with no closed outline erases nothing.
    m_view->OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_TRUE(Pixels().regionBoxes.empty());
    EXPECT_EQ(m_view->GetUndoIndex(), 0);

    // The moves at (60, 10) and (60, 50) and the end point (20, 40) lie over the image, while
    // (200, 50) is off it. Had the press at (10, 10) counted, the box below would begin at 10
    // instead of 20.
    Drag(CPoint(10, 10), {CPoint(60, 10), CPoint(60, 50), CPoint(200, 50)}, CPoint(20, 40));
    // The press adds no point: the moves over the image do.
    EXPECT_EQ(m_view->m_rcFreeSel, CRect(20, 10, 60, 50));
    EXPECT_TRUE(m_view->m_bImageSelValid);
    m_view->OnKeyDown(VK_DELETE, 1, 0);
    ASSERT_EQ(Pixels().regionBoxes.size(), 1u);
    EXPECT_EQ(Pixels().regionBoxes[0], CRect(20, 10, 60, 50));
    // Three points over the image and the first again to close it; the one off it is left out.
    EXPECT_EQ(Pixels().regionPoints, 4u);
    EXPECT_TRUE(m_view->m_rcFreeSel.IsRectEmpty());
}
}
