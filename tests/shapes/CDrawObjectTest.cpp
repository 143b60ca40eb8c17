// Construction, copying and destruction of the basic shape.
#include "shapes/CDrawObject.h"

#include "core/Mesh3D.h"
#include "platform/gdiplus/Bitmap.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

namespace {

// Checks what a shape holds after each way of making it: default construction, construction from
// explicit arguments, creation from the tool settings, and copying, and then that deleting it
// releases what it owns. The shapes are never handed the fixture's view, yet they pick up its
// outline colour, page, layer and tool state, so a test must set those fields before it creates a
// shape. GoogleTest builds a new fixture for each test, so one test's settings don't reach the
// next.
class CDrawObjectTest : public ::testing::Test {
protected:
    // Being a fixture member, the view exists before the test body starts and outlives the shapes
    // declared in it.
    FakePageView m_view;
};

TEST_F(CDrawObjectTest, DefaultShapeIsAnUnfilledGreyRectangleInTheOutlineColour)
{
    // Values unlikely to arise by chance, so the later checks on line colour, page and layer show
    // that the constructor read them from the view.
    m_view.m_clrDefaultOutline = 0x123456;
    m_view.m_nPageIndex = 2;
    m_view.m_nCurrentLayer = 3;
    CDrawObject shape;
    EXPECT_EQ(shape.m_nKind, OBJ_SHAPE);
    EXPECT_EQ(shape.m_nGroup, 4);
    EXPECT_EQ(shape.m_nCategory, 1);
    EXPECT_EQ(shape.m_nShapeKind, 1);
    EXPECT_EQ(shape.m_clrFill, 0x7F7F7Fu);
    EXPECT_EQ(shape.m_bFilled, FALSE);
    EXPECT_EQ(shape.m_fLineWidth, 1.0f);
    EXPECT_EQ(shape.m_clrLine, 0x123456u);
    EXPECT_EQ(shape.m_nGradientAngle, 0);
    EXPECT_EQ(shape.m_nGradientMid1, 50);
    EXPECT_EQ(shape.m_nGradientMid2, 50);
    EXPECT_EQ(shape.m_clrFill2, 0xF8E4D8u);
    EXPECT_EQ(shape.m_nPatternSymbol, -1);
    EXPECT_EQ(shape.m_n3DPreset, 1);
    EXPECT_EQ(shape.m_nShadowAlpha, 100);
    EXPECT_EQ(shape.m_nGradientSteps, 256);
    EXPECT_EQ(shape.m_bRepeatEvenSteps, TRUE);
    EXPECT_EQ(shape.m_nPage, 2);
    EXPECT_EQ(shape.m_nLayer, 3);
    EXPECT_FALSE(shape.m_strId.IsEmpty());
    // The reader fills the parameters: no kind defaults here (a tool rectangle has angle 360).
    EXPECT_EQ(shape.m_bKindDefaults, 0);
    EXPECT_EQ(shape.m_nShapeAngle, 0);
}

TEST_F(CDrawObjectTest, ToolShapePlacesAnchorAndRotationCentre)
{
    // The rectangle is 200 x 100, so its centre is (110, 60). The expected anchor (90, 130) lies
    // 20 left of that centre and 20 below the bottom edge.
    CDrawObject shape(4, 1, 1, 2.0f, 3, 0x0000FF, TRUE, 0x00FF00, 10, 10, 210, 110);
    EXPECT_EQ(shape.m_ptAnchor, CPoint(90, 130));
    EXPECT_EQ(shape.m_ptRotateCenter, CPoint(110, 60));
    EXPECT_EQ(shape.m_rcBounds, CRect(10, 10, 210, 110));
    EXPECT_EQ(shape.m_rcShape, CRect(10, 10, 210, 110));
    EXPECT_EQ(shape.m_fLineWidth, 2.0f);
    EXPECT_EQ(shape.m_nDashStyle, 3);
    EXPECT_EQ(shape.m_clrLine, 0x0000FFu);
    EXPECT_EQ(shape.m_bFilled, TRUE);
    EXPECT_EQ(shape.m_clrFill, 0x00FF00u);
    EXPECT_EQ(shape.m_nPattern, 1);
    // Perspective corners in the warp's order: top-left, top-right, bottom-left, bottom-right.
    EXPECT_EQ(shape.m_ptPerspective[0], Gdiplus::PointF(10.0f, 10.0f));
    // The corners go row by row, not round the outline: index 2 is bottom-left. Swapping the last
    // two would cross the quadrilateral's sides.
    EXPECT_EQ(shape.m_ptPerspective[1], Gdiplus::PointF(210.0f, 10.0f));
    EXPECT_EQ(shape.m_ptPerspective[2], Gdiplus::PointF(10.0f, 110.0f));
    EXPECT_EQ(shape.m_ptPerspective[3], Gdiplus::PointF(210.0f, 110.0f));
    EXPECT_EQ(shape.m_nShapeAngle, 360);  // the rectangle's kind defaults
    EXPECT_EQ(shape.m_bKindDefaults, 1);
}

TEST_F(CDrawObjectTest, KindThreeIsSquaredOnItsShorterSide)
{
    // The top-left corner stays put and only the longer side shrinks: 200 x 100 becomes 100 x 100,
    // and 40 x 120 becomes 40 x 40. A request that is already square is unchanged.
    const struct {
        int32_t category;
        CRect request;
        CRect expected;
    } cases[] = {
        {1, CRect(0, 0, 200, 100), CRect(0, 0, 100, 100)},
        {3, CRect(5, 5, 45, 125), CRect(5, 5, 45, 45)},
        {59, CRect(0, 0, 60, 60), CRect(0, 0, 60, 60)},
    };
    for (const auto& c : cases) {
        CDrawObject shape(4, c.category, 3, 1.0f, 0, 0, FALSE, 0, c.request.left, c.request.top, c.request.right,
                          c.request.bottom);
        EXPECT_EQ(shape.m_rcBounds, c.expected) << c.category;
        EXPECT_EQ(shape.m_rcShape, c.request) << "the geometry rectangle waits for the next draw";
    }
}

TEST_F(CDrawObjectTest, ShapeToolEnlargesTinyRectanglesAndTakesTheViewSettings)
{
    // Group 6 takes clrFloorPlanFill instead of clrFill; the two colours differ so that the check
    // can tell which was used.
    m_view.m_toolState.nGroup = 6;
    m_view.m_toolState.nCategory = 12;
    m_view.m_toolState.nKind = 2;
    m_view.m_toolState.nLineWidth = 3;
    m_view.m_toolState.clrFill = 0xF0CAA6;
    m_view.m_toolState.clrFloorPlanFill = 0xC0C0C0;
    m_view.m_toolState.bFilled = TRUE;
    const struct {
        CRect drag;
        // Just one side is enlarged per shape: a 2 x 1 drag becomes 5 x 1, its height left at 1.
        // The height grows to 5 in the next case, where the width of 40 is already enough.
        CRect expected;
    } cases[] = {
        {CRect(10, 10, 12, 11), CRect(10, 10, 15, 11)},   // the width first
        {CRect(10, 10, 50, 12), CRect(10, 10, 50, 15)},
        {CRect(10, 10, 50, 40), CRect(10, 10, 50, 40)},
    };
    for (const auto& c : cases) {
        // The factory returns a heap object that the caller owns, so each pass deletes its own.
        CDrawObject* pShape = CDrawObject::NewFromShapeTool(c.drag.left, c.drag.top, c.drag.right, c.drag.bottom);
        EXPECT_EQ(pShape->m_rcBounds, c.expected);
        EXPECT_EQ(pShape->m_nGroup, 6);
        EXPECT_EQ(pShape->m_nCategory, 12);
        EXPECT_EQ(pShape->m_nShapeKind, 2);
        EXPECT_EQ(pShape->m_fLineWidth, 3.0f);
        EXPECT_EQ(pShape->m_clrFill, 0xC0C0C0u) << "floor-plan shapes take the floor-plan fill";
        delete pShape;
    }
    // The floor-plan colour is still set here, so the result shows that the group makes the
    // choice.
    m_view.m_toolState.nGroup = 4;
    CDrawObject* pShape = CDrawObject::NewFromShapeTool(0, 0, 40, 40);
    EXPECT_EQ(pShape->m_clrFill, 0xF0CAA6u);
    delete pShape;
}

TEST_F(CDrawObjectTest, CopyHasNewIdentityNoLensNoLinkAndItsOwnDistortionFields)
{
    CDrawObject src(4, 3, 7, 1.0f, 0, 0, TRUE, 0x112233, 0, 0, 100, 80);
    src.m_bLens = TRUE;
    // The shape owns this bitmap and frees it when destroyed. The copy must therefore start with a
    // null pointer, or both destructors would delete the same image.
    src.m_pLensImage = new Gdiplus::Bitmap(2, 2);
    src.m_fLensZoom = 2.0f;
    src.m_bLinkSource = TRUE;
    src.m_bLinkTarget = TRUE;
    src.m_strLinkId = "link";
    src.m_nDistortion = 3;
    src.m_nDistortionParam1 = 4;
    src.m_nDistortionParam2 = -5;
    src.m_nDistortionParam3 = 6;
    src.m_fDistortionParam4 = 7.5f;
    src.m_fDistortionParam5 = 8.25f;
    src.m_fSpare1 = 1.5f;
    src.m_nSpare1 = 9;
    src.m_bAnchorDragging = TRUE;
    src.m_nPointCount = 12;
    // Moved after construction so that bounds and geometry rectangle differ; the copy's m_rcShape
    // can then be traced to the bounds.
    src.m_rcBounds = CRect(1, 2, 101, 82);
    src.m_strName = "name";
    src.m_path.AddRectangle(Gdiplus::RectF(0, 0, 10, 10));

    CDrawObject copy(src);
    EXPECT_NE(copy.m_strId, src.m_strId);
    EXPECT_EQ(copy.m_bLens, FALSE);
    EXPECT_EQ(copy.m_pLensImage, nullptr);
    EXPECT_EQ(copy.m_fLensZoom, 0.0f);
    EXPECT_EQ(copy.m_bLinkSource, FALSE);
    EXPECT_EQ(copy.m_bLinkTarget, FALSE);
    EXPECT_TRUE(copy.m_strLinkId.IsEmpty());
    EXPECT_TRUE(copy.m_strName.IsEmpty());
    EXPECT_EQ(copy.m_path.GetPointCount(), 0);
    EXPECT_EQ(copy.m_nDistortion, 3);
    EXPECT_EQ(copy.m_nDistortionParam1, 4);
    EXPECT_EQ(copy.m_nDistortionParam2, -5);
    EXPECT_EQ(copy.m_nDistortionParam3, 6);
    EXPECT_EQ(copy.m_fDistortionParam4, 7.5f);
    EXPECT_EQ(copy.m_fDistortionParam5, 8.25f);
    EXPECT_EQ(copy.m_nCategory, 3);
    EXPECT_EQ(copy.m_nShapeKind, 7);
    // The start angle and first adjustment were never set by this test; they come from
    // constructing category 3, kind 7.
    EXPECT_EQ(copy.m_nStartAngle, 45);
    EXPECT_EQ(copy.m_fAdjust1, 0.74f);
    // The two spare fields behave differently: the float one is carried over, while the integer
    // one goes back to 0.
    EXPECT_EQ(copy.m_fSpare1, 1.5f);
    EXPECT_EQ(copy.m_nSpare1, 0);
    EXPECT_EQ(copy.m_bAnchorDragging, FALSE);
    // The count is carried over even though the copied shape's path is empty, so it can't be used
    // as the size of m_path.
    EXPECT_EQ(copy.m_nPointCount, 12);
    EXPECT_EQ(copy.m_rcShape, CRect(1, 2, 101, 82)) << "the geometry rectangle comes from the bounds";
    EXPECT_EQ(copy.m_clrFill, 0x112233u);
}

TEST_F(CDrawObjectTest, CopyInThreeDModeOneBuildsItsOwnModel)
{
    CDrawObject src(4, 124, 1, 1.0f, 0, 0, TRUE, 0, 0, 0, 100, 60);
    src.m_n3DMode = 1;
    src.Build3DModel();
    // An assertion that stops the test, because the face counts are read through both pointers
    // below.
    ASSERT_NE(src.m_p3DModel, nullptr);
    CDrawObject copy(src);
    ASSERT_NE(copy.m_p3DModel, nullptr);
    EXPECT_NE(copy.m_p3DModel, src.m_p3DModel);
    EXPECT_EQ(copy.m_p3DModel->nFaces, src.m_p3DModel->nFaces);

    // Changing the mode leaves the source's model in place, so a null model in the next copy shows
    // that the mode decides, not the presence of a model.
    src.m_n3DMode = 0;
    CDrawObject flat(src);
    EXPECT_EQ(flat.m_p3DModel, nullptr);
}

TEST_F(CDrawObjectTest, DestroyingAShapeFreesItsLensRecording)
{
    // The sanitizer's leak check fails this test if the recording is not freed.
    auto* pShape = new CDrawObject;
    pShape->m_pLensImage = new Gdiplus::Bitmap(4, 4);
    // Deleting through the base pointer relies on a virtual destructor; without one the derived
    // cleanup that frees the bitmap would not be guaranteed to run.
    CDiagramObject* pObject = pShape;
    delete pObject;
}

} // namespace
