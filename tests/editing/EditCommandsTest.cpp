// The page view's other editing commands: Clip Image, No Shadow, Skew and the drag of its
// corners, the 3D clearing, the curve tool, the smoothing presets and the label font commands.
#include "connectors/CConnector.h"
#include "core/Mesh3D.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "editing/EditCommands.h"
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/CFontDialog.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"
#include "text/CTextObject.h"
#include "text/CTextSizeDlg.h"

#include "platform/gdi/CDC.h"

#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

namespace {

class EditCommands : public PointerPageTest {
public:
    // The runners are global and the tests give them lambdas that hold references to local
    // variables. They are emptied here because a later dialog would otherwise call into variables
    // that are gone.
    void TearDown() override
    {
        SetDialogRunner({});
        SetFontDialogRunner({});
        PointerPageTest::TearDown();
    }
    // Returns the pointer in its own type, so an object can be made, added and kept in one
    // expression. It becomes current even when selected is false, which is why several tests set
    // m_pCurrent again afterwards.
    template <class T>
    T* Add(T* o, bool selected = true)
    {
        o->m_bSelected = selected;
        m_view.m_objects.AddTail(o);
        m_view.m_pCurrent = o;
        return o;
    }
    // Makes the shape without putting it on the page; Add() does that. The line colour (1, 2, 3)
    // is looked for again after Clip Image.
    CDrawObject* Shape(CRect r)
    {
        return new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), r.left, r.top, r.right, r.bottom);
    }
    // The file name is just a label that shows which image was picked; no picture is loaded here.
    CImageObject* Image(CRect r, const char* file)
    {
        auto* image = new CImageObject();
        image->m_rcBounds = r;
        image->m_strTextureFile = CString(file);
        return image;
    }
    CConnector* Connector()
    {
        CPoint p[] = {{100, 100}, {300, 180}};
        return new CConnector(p, 2, 0, 102, nullptr, nullptr);
    }
    // A failed ASSERT returns from this helper alone, so the calling test carries on with its own
    // checks.
    void Run(UINT id) { ASSERT_TRUE(m_view.OnCmdMsg(id, CmdMsgKind::Execute, nullptr)) << id; }
    int Undo() const { return m_view.GetUndoIndex(); }
};

} // namespace

TEST_F(EditCommands, ClipImageFillsTheOutlineWithTheLowestImageUnderIt)
{
    // The offset is the shape's top left corner minus the image's. For the shape at (100, 100) and
    // the image at (150, 50) it is (-50, 50). In the second case the first image begins at x =
    // 200, just where the shape ends, so they share an edge but no area and the other image is
    // taken.
    const struct {
        const char* name;
        CRect first;
        CRect second;
        const char* picked;
        CPoint offset;
    } cases[] = {
        {"lowest of two", CRect(150, 50, 400, 400), CRect(0, 0, 500, 500), "a.jpg", CPoint(-50, 50)},
        {"an edge only does not count", CRect(200, 100, 300, 200), CRect(120, 130, 160, 170), "b.jpg", CPoint(-20, -30)},
    };
    for (const auto& c : cases) {
        m_view.ClearPage();
        Add(Image(c.first, "a.jpg"), false);
        Add(Image(c.second, "b.jpg"), false);
        // Added last, so the shape is the current object and lies above both images.
        Add(Shape(CRect(100, 100, 200, 200)));
        const int undo = Undo();
        Run(IDC_CLIPIMAGE);
        auto* curve = dynamic_cast<CCurveObject*>(m_view.m_pCurrent);
        ASSERT_NE(curve, nullptr) << c.name;
        EXPECT_EQ(curve->m_nCurveKind, CURVE_PATH) << c.name;
        EXPECT_TRUE(curve->m_bClosed) << c.name;
        EXPECT_EQ(curve->m_nFillType, FILL_TEXTURE) << c.name;
        EXPECT_TRUE(curve->m_bFilled && curve->m_bNoOutline) << c.name;
        EXPECT_EQ(curve->m_strTextureFile.ToQString(), c.picked) << c.name;
        EXPECT_EQ(CPoint(curve->m_nTextureX, curve->m_nTextureY), c.offset) << c.name;
        EXPECT_EQ(curve->m_clrLine, RGB(1, 2, 3)) << c.name;
        // The curve takes the shape's place: two images and one curve remain.
        EXPECT_EQ(m_view.m_objects.GetCount(), 3) << c.name;
        // The command records three steps, yet two undos are enough to have the shape back, as the
        // checks below show.
        EXPECT_EQ(Undo(), undo + 3) << c.name;
        // One undo takes the picture away; the second brings the shape back.
        m_view.OnUndo();
        // The current object is read again, since undo may have put another object on the page and
        // the earlier curve pointer cannot be relied on.
        auto* bare = dynamic_cast<CCurveObject*>(m_view.m_pCurrent);
        ASSERT_NE(bare, nullptr) << c.name;
        EXPECT_NE(bare->m_nFillType, FILL_TEXTURE) << c.name;
        m_view.OnUndo();
        int shapes = 0;
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos;)
            shapes += static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos))->m_nKind == OBJ_SHAPE;
        EXPECT_EQ(shapes, 1) << c.name;
        EXPECT_EQ(m_view.m_objects.GetCount(), 3) << c.name;
    }
}

TEST_F(EditCommands, ClipImageLeavesAnOpenCurveAsItIs)
{
    // The image lies under the whole curve, so a missing image cannot be why nothing happens; the
    // curve being open is.
    Add(Image(CRect(0, 0, 500, 500), "a.jpg"), false);
    std::vector<Gdiplus::PointF> line{{100, 100}, {200, 120}, {150, 200}};
    auto* curve = Add(new CCurveObject(line.data(), 3, CURVE_POLYLINE, 0, 1.0f, 0, 0, 0));
    Run(IDC_CLIPIMAGE);
    EXPECT_EQ(m_view.m_pCurrent, curve);
    EXPECT_NE(curve->m_nFillType, FILL_TEXTURE);
    EXPECT_EQ(Undo(), 0);
}

TEST_F(EditCommands, NoShadowClearsTheEffectOfTheSelectedUnlockedObjects)
{
    // One object for each reason to be passed over: locked, not selected, and text. The plain
    // shape is the one that must change.
    CDrawObject* plain = Add(Shape(CRect(0, 0, 10, 10)));
    CDrawObject* locked = Add(Shape(CRect(20, 0, 30, 10)));
    locked->m_bLocked = TRUE;
    CDrawObject* apart = Add(Shape(CRect(40, 0, 50, 10)), false);
    auto* text = Add(new CTextObject());
    for (CDiagramObject* o : {static_cast<CDiagramObject*>(plain), static_cast<CDiagramObject*>(locked),
                              static_cast<CDiagramObject*>(apart), static_cast<CDiagramObject*>(text)})
        o->m_nEffect = 1;
    Run(32983);
    EXPECT_EQ(plain->m_nEffect, 0);
    EXPECT_EQ(locked->m_nEffect, 1);
    EXPECT_EQ(apart->m_nEffect, 1);
    EXPECT_EQ(text->m_nEffect, 1);
    // One step stands for the whole command, however many objects it looked at.
    EXPECT_EQ(Undo(), 1);
    // With nothing selected the command does nothing.
    for (CDiagramObject* o : {static_cast<CDiagramObject*>(plain), static_cast<CDiagramObject*>(locked),
                              static_cast<CDiagramObject*>(text)})
        o->m_bSelected = FALSE;
    Run(32983);
    EXPECT_EQ(Undo(), 1);
}

TEST_F(EditCommands, SkewShowsTheCornersOfTheKindsThatHaveThem)
{
    // Type 1 is a bitmap and type 2 a metafile. The PNG and GIF flag is separate, so a picture of
    // type 1 can still be refused because of it.
    auto makeImage = [&](int32_t type, BOOL pngGif) {
        CImageObject* image = Image(CRect(10, 10, 50, 50), "a.jpg");
        image->m_nImageType = type;
        image->m_bPngGif = pngGif;
        return static_cast<CDiagramObject*>(image);
    };
    auto lensShape = [&] {
        CDrawObject* shape = Shape(CRect(0, 0, 10, 10));
        shape->m_fLensZoom = 2.0f;
        return static_cast<CDiagramObject*>(shape);
    };
    std::vector<Gdiplus::PointF> tri{{0, 0}, {40, 0}, {20, 30}};
    const struct {
        const char* name;
        // A function instead of a finished object, so that each object is made after ClearPage,
        // when its own case runs.
        std::function<CDiagramObject*()> make;
        bool skewed;
    } cases[] = {
        {"shape", [&] { return static_cast<CDiagramObject*>(Shape(CRect(0, 0, 10, 10))); }, true},
        {"shape with a lens", lensShape, false},
        {"curve", [&] { return static_cast<CDiagramObject*>(new CCurveObject(tri.data(), 3, CURVE_POLYLINE, 0, 1.0f, 0, 0, 0)); }, true},
        {"bitmap image", [&] { return makeImage(1, FALSE); }, true},
        {"metafile", [&] { return makeImage(2, FALSE); }, false},
        {"PNG picture", [&] { return makeImage(1, TRUE); }, false},
        {"text", [] { return static_cast<CDiagramObject*>(new CTextObject()); }, false},
    };
    for (const auto& c : cases) {
        m_view.ClearPage();
        CDiagramObject* o = Add(c.make());
        const int undo = Undo();
        Run(126);
        EXPECT_EQ(bool(o->m_bEditPerspective), c.skewed) << c.name;
        EXPECT_EQ(o->m_nPerspective, c.skewed ? 2 : 0) << c.name;
        // A refused kind must leave mode 0 even when the case before it ended in 29, the mode in
        // which the corners can be dragged.
        EXPECT_EQ(m_view.m_nToolMode, c.skewed ? 29 : 0) << c.name;
        EXPECT_EQ(Undo(), undo + (c.skewed ? 1 : 0)) << c.name;
    }
}

TEST_F(EditCommands, SkewSnapsAResizedImageToItsPictureButKeepsAWarp)
{
    for (int32_t perspective : {0, 2}) {
        m_view.ClearPage();
        CImageObject* image = Add(Image(CRect(10, 20, 300, 400), "a.jpg"));
        image->m_nImageType = 1;
        // The picture is 64 by 32 while the box is 290 by 380, so a box that has been fitted to
        // the picture is easy to tell from one left alone.
        image->m_pImage = new Gdiplus::Bitmap(64, 32);
        image->m_nPerspective = perspective;
        const Gdiplus::PointF warped(33, 44);
        image->m_ptPerspective[1] = warped;
        Run(126);
        if (perspective == 0) {
            // The top left stays and the size comes from the picture: 10 + 64 = 74 and 20 + 32 =
            // 52. The corners follow the new box, with index 1 at the top right and index 2 at the
            // bottom left.
            EXPECT_EQ(image->m_rcBounds, CRect(10, 20, 74, 52));
            EXPECT_EQ(image->m_ptPerspective[1], Gdiplus::PointF(74, 20));
            EXPECT_EQ(image->m_ptPerspective[2], Gdiplus::PointF(10, 52));
        } else {
            // An image that already has a perspective keeps its box and corners, because fitting
            // it again would throw away the user's warp.
            EXPECT_EQ(image->m_rcBounds, CRect(10, 20, 300, 400));
            EXPECT_EQ(image->m_ptPerspective[1], warped);
        }
    }
}

TEST_F(EditCommands, EachDragOfASkewCornerIsOneStep)
{
    CDrawObject* shape = Add(Shape(CRect(100, 100, 200, 160)));
    Run(126);
    const Gdiplus::PointF topRight = shape->m_ptPerspective[1];
    ASSERT_EQ(topRight, Gdiplus::PointF(200, 100));
    const int undo = Undo();
    // One unit off the corner, which is near enough to catch it. The corner then takes the
    // pointer's own position, (240, 70), and does not keep that small offset.
    Press(CPoint(201, 99));
    Move(CPoint(230, 80));
    Move(CPoint(240, 70));
    Release(CPoint(240, 70));
    EXPECT_EQ(shape->m_ptPerspective[1], Gdiplus::PointF(240, 70));
    EXPECT_EQ(shape->m_ptPerspective[0], Gdiplus::PointF(100, 100));
    EXPECT_EQ(Undo(), undo + 1);
    // The mode stays on after the release, so another corner can be dragged without choosing Skew
    // again.
    EXPECT_EQ(m_view.m_nToolMode, 29);
    m_view.OnUndo();
    // Undo puts back a copy of the shape as it was.
    EXPECT_EQ(static_cast<CDiagramObject*>(m_view.m_objects.GetHead())->m_ptPerspective[1], topRight);

    // A curve keeps its corners relative to its bounds.
    m_view.ClearPage();
    std::vector<Gdiplus::PointF> tri{{300, 300}, {340, 300}, {320, 330}};
    auto* curve = Add(new CCurveObject(tri.data(), 3, CURVE_POLYLINE, 0, 1.0f, 0, 0, 0));
    Run(126);
    const CRect b = curve->m_rcBounds;
    const Gdiplus::PointF corner = curve->m_ptPerspective[3];
    // The stored corner is relative to the bounds, so their top left is added to find where to
    // press on the page.
    const CPoint page(b.left + int(corner.X), b.top + int(corner.Y));
    Press(page);
    Move(CPoint(page.x + 10, page.y + 5));
    Release(CPoint(page.x + 10, page.y + 5));
    // The move by (10, 5) shows up in the relative corner. The fraction is cut off first because
    // the pointer gives whole units.
    EXPECT_EQ(curve->m_ptPerspective[3], Gdiplus::PointF(float(int(corner.X) + 10), float(int(corner.Y) + 5)));
}

TEST_F(EditCommands, NoThreeDEffectDropsTheModelExceptATextArts)
{
    CDrawObject* shape = Add(Shape(CRect(0, 0, 10, 10)));
    shape->m_n3DMode = 1;
    shape->m_p3DModel = new Mesh3D();
    // Called directly and not through a command id; it works on the view's current object, which
    // Add() has set.
    ClearCurrent3DEffect();
    EXPECT_EQ(shape->m_n3DMode, 0);
    // The pointer must be cleared along with the mode, so that nothing can reach the dropped model
    // through the shape.
    EXPECT_EQ(shape->m_p3DModel, nullptr);
    EXPECT_EQ(Undo(), 1);
    m_view.OnUndo();
    EXPECT_EQ(static_cast<CDiagramObject*>(m_view.m_objects.GetHead())->m_n3DMode, 1);
}

TEST_F(EditCommands, TheCurveToolArmsFreehandDrawing)
{
    Run(34140);
    EXPECT_EQ(m_view.m_nToolMode, 2);
    EXPECT_EQ(m_view.m_nToolGroup, 3);
    EXPECT_EQ(m_view.m_nToolCategory, 3);
    EXPECT_EQ(m_view.m_nToolKind, 3);
}

TEST_F(EditCommands, EverySmoothingPresetSetsItsStep)
{
    const struct {
        UINT id;
        int32_t value;
    } presets[] = {{33630, 0},  {33958, 1},  {33959, 3},   {33613, 5},   {33614, 10},  {33615, 20},
                   {33616, 30}, {33617, 50}, {33618, 80}, {33633, 100}, {34011, 120}, {34012, 150}};
    for (const auto& p : presets) {
        // No preset has the value -7, so a command that does nothing fails its check, even the one
        // that sets 0.
        m_view.m_nSmoothStep = -7;
        Run(p.id);
        EXPECT_EQ(m_view.m_nSmoothStep, p.value) << p.id;
    }
    // A preset added to the program's table without a line here makes the counts differ, which
    // calls for this list to be extended.
    EXPECT_EQ(std::size(kSmoothingPresets), std::size(presets));
}

TEST_F(EditCommands, LabelFontSizeReadsTheTypedTextAsANumber)
{
    // The leading digits count and the rest is dropped, so 36pt gives 36. Text without leading
    // digits, or no text, gives 0, and that 0 is stored.
    const struct {
        const char* typed;
        int32_t size;
    } cases[] = {{"24", 24}, {"", 0}, {"36pt", 36}, {"big", 0}};
    for (const auto& c : cases) {
        m_view.ClearPage();
        CConnector* a = Add(Connector());
        CConnector* b = Add(Connector());
        CConnector* apart = Add(Connector(), false);
        // A size unlike the 11 of a fresh connector, so the dialog's first text shows that it
        // comes from the current connector.
        a->m_nFontSize = 13;
        // The last Add() made the unselected connector current, so this is set back to the one
        // whose size the dialog should show.
        m_view.m_pCurrent = a;
        QString shown;
        // Runs in place of showing the dialog. The shown text is read before it is overwritten,
        // and accept() ends the dialog as the OK button would.
        SetDialogRunner([&](CDialog& d) {
            auto& dialog = static_cast<CTextSizeDlg&>(d);
            shown = dialog.SizeList()->currentText();
            dialog.SizeList()->setEditText(QString::fromUtf8(c.typed));
            dialog.accept();
        });
        const int undo = Undo();
        Run(33941);
        EXPECT_EQ(shown, "13") << c.typed;
        EXPECT_EQ(a->m_nFontSize, c.size) << c.typed;
        EXPECT_EQ(b->m_nFontSize, c.size) << c.typed;
        EXPECT_EQ(apart->m_nFontSize, 11) << c.typed;
        EXPECT_EQ(Undo(), undo + 1) << c.typed;
    }
    // Cancel changes nothing.
    SetDialogRunner([](CDialog& d) { d.reject(); });
    // The page still holds the last case's connectors with two of them selected, so it is the
    // cancel, and not an empty selection, that keeps the history as it was.
    const int undo = Undo();
    Run(33941);
    EXPECT_EQ(Undo(), undo);
}

TEST_F(EditCommands, LabelFontNameGoesToEverySelectedConnector)
{
    CConnector* a = Add(Connector());
    CConnector* b = Add(Connector());
    // A selected shape between the connectors and the command: it has no label font and must be
    // passed over, not treated as a connector.
    Add(Shape(CRect(0, 0, 10, 10)));
    m_view.m_pCurrent = a;
    a->m_strFontFace = CString("Liberation Sans");
    QString initial;
    // Gets the font the dialog would open with and changes it in place; returning true stands for
    // OK.
    SetFontDialogRunner([&](QFont& font) {
        initial = font.family();
        font.setFamily(QStringLiteral("Liberation Serif"));
        return true;
    });
    Run(33940);
    EXPECT_EQ(initial, "Liberation Sans");
    EXPECT_EQ(a->m_strFontFace.ToQString(), "Liberation Serif");
    EXPECT_EQ(b->m_strFontFace.ToQString(), "Liberation Serif");
    EXPECT_EQ(Undo(), 1);
    m_view.OnUndo();
    EXPECT_EQ(static_cast<CConnector*>(m_view.m_objects.GetHead())->m_strFontFace.ToQString(), "Liberation Sans");
}

TEST_F(EditCommands, TheSkewCornersAreDrawnWhileTheyCanBeDragged)
{
    CDrawObject* shape = Add(Shape(CRect(100, 100, 200, 160)));
    // Paints just the corner handles on a white image, without the objects, so a dark pixel can
    // come from a handle alone.
    const auto paint = [&] {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        m_view.DrawSkewCorners(&dc);
        // Painting has to be finished before the image is handed back, as Qt does not want an
        // image copied or read while a painter is still at work on it.
        dc.EndPainting();
        return image;
    };
    EXPECT_EQ(paint().pixel(196, 100), qRgb(255, 255, 255));
    Run(126);
    // Moved away from the box's own corner at (200, 160), so the handle at (250, 200) shows that
    // the stored corners are drawn and not the bounds.
    shape->m_ptPerspective[3] = Gdiplus::PointF(250, 200);
    const QImage shown = paint();
    // A handle's outline round each corner, white inside.
    EXPECT_EQ(shown.pixel(196, 100), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(96, 160), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(246, 200), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(250, 200), qRgb(255, 255, 255));
    // The middle of the shape stays white, since neither the shape nor a filled area between the
    // corners is drawn.
    EXPECT_EQ(shown.pixel(150, 130), qRgb(255, 255, 255));
}
