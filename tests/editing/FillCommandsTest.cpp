// The fill commands of the page view: which objects each one fills, what it hands its dialog
// and takes back, the undo step it records, and the flood fill's picture and click.
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "editing/FillCommands.h"
#include "editing/FillDialogs.h"
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "support/PixelAt.h"
#include "support/PointerPageFixture.h"
#include "text/CTextObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Fixture for the fill commands. Objects go straight into the view's list, commands run through
// Run, the dialogs are stood in for by runner lambdas that edit the request and return whether it
// was accepted, and tests compare Undo before and after to see what was recorded. A helper's raw
// pointer refers to the object in the page's list, so tests that look past an undo read the list
// again.
class FillCommands : public PointerPageTest {
public:
    void TearDown() override
    {
        // The runner lambdas capture locals of the test body by reference, and those are gone by
        // now. Clearing the runners before the base teardown keeps a later command from calling
        // into them.
        SetFillDialogRunners({});
        PointerPageTest::TearDown();
    }
    // Appends a shape and makes it the current object, whether or not it is selected. With several
    // calls the last shape added is the current one, which the tests of dialog starting values and
    // of the interactive fill depend on.
    CDrawObject* AddShape(int32_t kind, CRect r, bool selected = true, COLORREF line = RGB(0, 0, 0), BOOL filled = FALSE)
    {
        // Outlines 3 wide stay dark through the threshold however they are smoothed.
        auto* s = new CDrawObject(4, 1, kind, 3.0f, 0, line, filled, RGB(255, 255, 255), r.left, r.top, r.right,
                                  r.bottom);
        s->m_bSelected = selected;
        m_view.m_objects.AddTail(s);
        m_view.m_pCurrent = s;
        return s;
    }
    // A typed-path curve one unit wide, black, not filled: Bezier arcs of the circle about
    // `centre` from `from` degrees through `sweep`, closed when the sweep is whole.
    CCurveObject* AddArc(Gdiplus::PointF centre, float radius, double from, double sweep, float width = 1.0f)
    {
        // One start point, then three points for each Bezier piece: a whole circle is four pieces
        // and 13 points.
        std::vector<Gdiplus::PointF> points;
        std::vector<BYTE> types;
        const auto at = [&](double a, double r) {
            return Gdiplus::PointF(centre.X + float(r * std::cos(a)), centre.Y + float(r * std::sin(a)));
        };
        // No piece spans more than 90 degrees, which keeps the Bezier close to the true arc. A
        // sweep of 358.73 degrees rounds up to four pieces of about 89.68 degrees.
        const int pieces = int(std::ceil(std::abs(sweep) / 90.0));
        const double step = sweep / pieces * std::numbers::pi / 180.0;
        // Handle length for a circular arc of this step. For radius 90.2 and a step of 90 degrees
        // it is 4/3 x tan(22.5) x 90.2, about 49.8.
        const double k = 4.0 / 3.0 * std::tan(step / 4.0) * radius;
        double a = from * std::numbers::pi / 180.0;
        points.push_back(at(a, radius));
        types.push_back(0);
        for (int i = 0; i < pieces; ++i, a += step) {
            const Gdiplus::PointF p0 = at(a, radius), p3 = at(a + step, radius);
            // The handles lie on the tangents at the two ends: the first runs forward from p0, the
            // next backward from p3, hence the opposite signs.
            points.emplace_back(p0.X - float(k * std::sin(a)), p0.Y + float(k * std::cos(a)));
            points.emplace_back(p3.X + float(k * std::sin(a + step)), p3.Y - float(k * std::cos(a + step)));
            points.push_back(p3);
            types.insert(types.end(), {3, 3, 3});
        }
        return AddPath(points, types, std::abs(sweep) >= 360.0, width);
    }
    // Needs at least one point and as many types as points, because the first point seeds the
    // bounds and the last type carries the close flag. Unlike AddShape it leaves the current
    // object alone.
    CCurveObject* AddPath(std::vector<Gdiplus::PointF> points, std::vector<BYTE> types, bool closed,
                          float width = 1.0f)
    {
        // In a GDI+ path the close flag is a bit on the type of the figure's last point, so it is
        // added to that type and does not replace it.
        if (closed)
            types.back() |= 0x80;
        // The bounds take in the Bezier handles as well as the points on the curve, so they can be
        // larger than the drawn line. They are rounded outward to whole units when handed to the
        // constructor.
        float l = points[0].X, t = points[0].Y, r = l, b = t;
        for (const Gdiplus::PointF& p : points) {
            l = std::min(l, p.X), r = std::max(r, p.X), t = std::min(t, p.Y), b = std::max(b, p.Y);
        }
        auto* c = new CCurveObject(points.data(), types.data(), int32_t(points.size()), width, 0, RGB(0, 0, 0),
                                   int(std::floor(l)), int(std::floor(t)), int(std::ceil(r)), int(std::ceil(b)));
        c->m_bClosed = closed;
        c->m_bFilled = FALSE;
        m_view.m_objects.AddTail(c);
        return c;
    }
    // The curve a flood-fill click made, painted black without its outline on white.
    static QImage Painted(CCurveObject& curve, QSize size)
    {
        // Changes the curve it is given: with the outline off, what is dark in the picture comes
        // from the fill alone.
        curve.m_bNoOutline = TRUE;
        curve.m_clrFill = RGB(0, 0, 0);
        Gdiplus::Bitmap canvas(size.width(), size.height());
        {
            // The inner block ends the Graphics before the bitmap's pixels are read.
            Gdiplus::Graphics g(&canvas);
            g.Clear(Gdiplus::Color(0xFFFFFFFFu));
            curve.DrawToGraphics(&g);
        }
        return canvas.GetNativeImage()->convertToFormat(QImage::Format_RGB32);
    }
    // A failed ASSERT here returns from Run and not from the test, so the test body carries on
    // with its own checks after the failure is reported.
    void Run(UINT id) { ASSERT_TRUE(m_view.OnCmdMsg(id, CmdMsgKind::Execute, nullptr)) << id; }
    int Undo() const { return m_view.GetUndoIndex(); }
};

} // namespace

TEST_F(FillCommands, CustomFillTakesTheDialogsGradientOnTheUnlockedSelection)
{
    // The dialog's style never reaches the objects as such: all five end as style 15. Styles 72
    // and 76 keep the dialog's angle, while 73, 74 and 75 end at 90 whatever it was, for example
    // 75 with 45.
    const struct {
        int32_t style;
        int32_t angle;
        int32_t expectedAngle;
    } cases[] = {{72, 30, 30}, {73, 30, 90}, {74, 0, 90}, {75, 45, 90}, {76, 45, 45}};
    for (const auto& c : cases) {
        m_view.ClearPage();
        CDrawObject* a = AddShape(1, CRect(0, 0, 100, 50));
        CDrawObject* locked = AddShape(1, CRect(200, 0, 300, 50));
        // It stays selected, so the lock is the one thing that keeps it out of the fill.
        locked->m_bLocked = TRUE;
        const int32_t lockedStyle = locked->m_nGradientStyle;
        CDrawObject* b = AddShape(1, CRect(400, 0, 500, 50));
        // b was added last and is the current object, so its offset of 0.5 is what the dialog
        // should start from.
        b->m_fGradientOffsetX = 0.5f;
        CustomFillRequest seen;
        SetFillDialogRunners({[&](CustomFillRequest& r) {
                                  // Copied before the edits below, so seen holds what the command
                                  // handed over and not what the dialog gave back.
                                  seen = r;
                                  r.nFillType = FILL_LINEAR_GRADIENT;
                                  r.nGradientStyle = c.style;
                                  r.nGradientAngle = c.angle;
                                  r.stops.nCount = 3;
                                  r.stops.aColors[1] = 0xFF00FF00u;
                                  return true;
                              },
                              {},
                              {}});
        // Read again for each case, as the check is on the difference of one step for two filled
        // objects.
        const int undo = Undo();
        Run(IDC_PRESETFILL);
        // The dialog starts from the current object, its offsets also times 10.
        EXPECT_FLOAT_EQ(seen.fOffsetX, 0.5f);
        EXPECT_FLOAT_EQ(seen.fOffsetX10, 5.0f);
        EXPECT_EQ(Undo(), undo + 1) << c.style;
        for (CDrawObject* o : {a, b}) {
            EXPECT_EQ(o->m_nFillType, FILL_LINEAR_GRADIENT) << c.style;
            EXPECT_EQ(o->m_nGradientStyle, 15) << c.style;
            EXPECT_EQ(o->m_nGradientAngle, c.expectedAngle) << c.style;
            EXPECT_EQ(o->m_gradient.nCount, 3) << c.style;
            EXPECT_EQ(o->m_gradient.aColors[1], 0xFF00FF00u) << c.style;
            EXPECT_TRUE(o->m_bFilled) << c.style;
        }
        EXPECT_EQ(locked->m_nGradientStyle, lockedStyle) << c.style;
        // The index before the command is also the index of the step it records. Two objects in it
        // means the locked one was left out of the undo step too.
        EXPECT_EQ(m_view.GetUndoStep(undo).pBefore.size(), 2u) << c.style;
        m_view.OnUndo();
        // Read from the head of the list and not through a, so the check holds even if undo puts
        // another object in its place.
        EXPECT_EQ(static_cast<CDiagramObject*>(m_view.m_objects.GetHead())->m_nFillType, 0) << c.style;
    }
}

TEST_F(FillCommands, ARadialCustomFillCentresOnTheOffsetMiddle)
{
    // Sides of 60 and 80 give a diagonal of exactly 100, so the expected radius comes out as a
    // whole 50.
    CDrawObject* shape = AddShape(1, CRect(100, 100, 160, 180));
    SetFillDialogRunners({[](CustomFillRequest& r) {
                              r.nFillType = FILL_RADIAL_GRADIENT;
                              r.clrFill = RGB(9, 8, 7);
                              r.fOffsetX = 0.5f;
                              r.fOffsetY = -1.0f;
                              return true;
                          },
                          {},
                          {}});
    Run(IDC_PRESETFILL);
    // Middle (130, 140) moved by 60 x 0.5 x 0.5 and 80 x -1 x 0.5; radius half of 100.
    EXPECT_FLOAT_EQ(shape->m_ptGradientCenter.X, 145.0f);
    EXPECT_FLOAT_EQ(shape->m_ptGradientCenter.Y, 100.0f);
    EXPECT_FLOAT_EQ(shape->m_fGradientRadius, 50.0f);
    EXPECT_EQ(shape->m_clrFill, RGB(9, 8, 7));
    EXPECT_TRUE(shape->m_bGradientPointsPlaced);
}

TEST_F(FillCommands, ACancelledOrMissingDialogChangesNothing)
{
    CDrawObject* shape = AddShape(1, CRect(0, 0, 50, 50));
    // Each command runs twice: first with no runner set, then with one that returns false. The
    // runners are cleared at the end of the round so that the next command again starts without
    // any.
    for (UINT id : {UINT(IDC_PRESETFILL), 781u, 782u}) {
        Run(id);
        SetFillDialogRunners({[](CustomFillRequest&) { return false; }, [](PatternFillRequest&) { return false; },
                              [](TextureFillRequest&) { return false; }});
        Run(id);
        SetFillDialogRunners({});
    }
    // Six commands ran, and none of them may leave a step behind.
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(shape->m_nFillType, 0);
}

TEST_F(FillCommands, PatternFillStoresTheSymbolOnlyForPattern53)
{
    // The runner returns the same symbol for both patterns, so the difference in what is stored
    // comes from the pattern number alone.
    for (int32_t pattern : {52, 53}) {
        m_view.ClearPage();
        CDrawObject* shape = AddShape(1, CRect(0, 0, 50, 50));
        // Starting values differ from those the dialog returns, which lets the checks tell a kept
        // value from an overwritten one.
        shape->m_strPatternSymbolFile = CString("old.sym");
        shape->m_nPatternSymbol = 4;
        shape->m_nPatternTileW = 12;
        PatternFillRequest seen;
        SetFillDialogRunners({{},
                              [&](PatternFillRequest& r) {
                                  seen = r;
                                  r.nPattern = pattern;
                                  r.nTileW = 30;
                                  r.nRotate = 45;
                                  r.clrFront = RGB(1, 1, 1);
                                  r.strSymbolFile = CString("new.sym");
                                  r.nSymbol = 9;
                                  return true;
                              },
                              {}});
        Run(781);
        EXPECT_EQ(seen.nTileW, 12);
        EXPECT_EQ(shape->m_nFillType, FILL_PATTERN);
        EXPECT_EQ(shape->m_nPattern, pattern);
        EXPECT_EQ(shape->m_nPatternTileW, 30);
        EXPECT_EQ(shape->m_nPatternRotation, 45);
        // The dialog's front colour goes to the second fill colour, not to m_clrFill.
        EXPECT_EQ(shape->m_clrFill2, RGB(1, 1, 1));
        EXPECT_TRUE(shape->m_bFilled);
        const bool symbol = pattern == 53;
        EXPECT_EQ(shape->m_strPatternSymbolFile.ToQString(), symbol ? "new.sym" : "old.sym");
        EXPECT_EQ(shape->m_nPatternSymbol, symbol ? 9 : 4);
    }
}

TEST_F(FillCommands, TextureFillGivesTheSelectedFillableObjectsThePicture)
{
    CDrawObject* a = AddShape(1, CRect(0, 0, 50, 50));
    CDrawObject* locked = AddShape(1, CRect(60, 0, 110, 50));
    locked->m_bLocked = TRUE;
    // Selected and unlocked, yet a text object is not among the kinds this command fills.
    auto* text = new CTextObject();
    text->m_bSelected = TRUE;
    m_view.m_objects.AddTail(text);
    a->m_strTextureFile = CString("first.jpg");
    // Adding the locked shape made that one current. Setting a back makes the dialog start from
    // its "first.jpg".
    m_view.m_pCurrent = a;
    TextureFillRequest seen;
    SetFillDialogRunners({{},
                          {},
                          [&](TextureFillRequest& r) {
                              seen = r;
                              r.strFile = CString("wood.jpg");
                              return true;
                          }});
    Run(782);
    EXPECT_EQ(seen.nMode, 2);
    EXPECT_EQ(seen.strFile.ToQString(), "first.jpg");
    EXPECT_EQ(a->m_nFillType, FILL_TEXTURE);
    EXPECT_EQ(a->m_strTextureFile.ToQString(), "wood.jpg");
    EXPECT_NE(locked->m_nFillType, FILL_TEXTURE);
    EXPECT_NE(text->m_nFillType, FILL_TEXTURE);
    // The whole command is one step, however many objects were selected.
    EXPECT_EQ(Undo(), 1);
}

TEST_F(FillCommands, TheGalleriesFillTheCurrentObject)
{
    CDrawObject* shape = AddShape(1, CRect(0, 0, 50, 50));
    const struct {
        int32_t pattern;
        int32_t tile;
    } hatches[] = {{18, 20}, {19, 40}};
    for (const auto& h : hatches) {
        ApplyHatchFill(h.pattern, h.tile, h.tile);
        EXPECT_EQ(shape->m_nFillType, FILL_PATTERN);
        EXPECT_EQ(shape->m_nPattern, h.pattern);
        EXPECT_EQ(shape->m_nPatternTileW, h.tile);
        EXPECT_EQ(shape->m_nPatternTileH, h.tile);
        EXPECT_TRUE(shape->m_bFilled);
    }
    // Each gallery pick is a step of its own, so one undo goes back to the first hatch, pattern
    // 18, and not to the unfilled shape.
    EXPECT_EQ(Undo(), 2);
    m_view.OnUndo();
    // The list is read again because the old pointer need not refer to the object the page holds
    // after an undo.
    shape = static_cast<CDrawObject*>(m_view.m_objects.GetHead());
    EXPECT_EQ(shape->m_nPattern, 18);

    // The texture gallery takes any current object; the hatch only the fillable kinds.
    auto* text = new CTextObject();
    m_view.m_objects.AddTail(text);
    // The text is made current without the test selecting it: the galleries go by the current
    // object, not the selection.
    m_view.m_pCurrent = text;
    ApplyHatchFill(5, 20, 20);
    EXPECT_NE(text->m_nFillType, FILL_PATTERN);
    ApplyTextureFill(CString("stone.jpg"));
    EXPECT_EQ(text->m_nFillType, FILL_TEXTURE);
    EXPECT_EQ(text->m_strTextureFile.ToQString(), "stone.jpg");
}

TEST_F(FillCommands, InteractiveFillTurnsAPlainFillIntoAGradientWithHandles)
{
    // A solid fill becomes a linear gradient, while a fill that is already a gradient keeps its
    // type and just gets its handles placed.
    const struct {
        int32_t fillType;
        int32_t expectedType;
    } cases[] = {{FILL_SOLID, FILL_LINEAR_GRADIENT}, {FILL_PATH_GRADIENT, FILL_PATH_GRADIENT}};
    for (const auto& c : cases) {
        m_view.ClearPage();
        // Added unselected but current, so the selection checked below must come from the command.
        CDrawObject* shape = AddShape(1, CRect(100, 100, 200, 150), false);
        shape->m_nFillType = c.fillType;
        const int undo = Undo();
        Run(IDC_ACTIVEFILL);
        EXPECT_EQ(shape->m_nFillType, c.expectedType);
        EXPECT_TRUE(shape->m_bInteractiveFill && shape->m_bGradientPointsPlaced && shape->m_bSelected);
        EXPECT_NE(shape->m_ptGradientStart.X, -1.0f);
        EXPECT_EQ(m_view.m_nToolMode, 31);
        EXPECT_EQ(Undo(), undo + 1);
    }
}

TEST_F(FillCommands, FloodFillPicturesThePageFourUnitsLargerThanItsShapes)
{
    const CRect circle = AddShape(3, CRect(100, 50, 180, 130), false)->m_rcBounds;
    // The picture is held by the view apart from the page's objects, so this count must be the
    // same after the command.
    const int count = m_view.m_objects.GetCount();
    Run(290);
    ASSERT_NE(m_view.m_pFloodImage, nullptr);
    // Two units are added on each side. Bounds of 100, 50 to 180, 130 give a picture from 98, 48
    // to 182, 132, which is 84 pixels each way.
    EXPECT_EQ(m_view.m_pFloodImage->m_rcBounds,
              CRect(circle.left - 2, circle.top - 2, circle.right + 2, circle.bottom + 2));
    const auto* image = dynamic_cast<const CImageObject*>(m_view.m_pFloodImage.get());
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetBitmap(), nullptr);
    EXPECT_EQ(int(image->GetBitmap()->GetWidth()), circle.Width() + 4);
    EXPECT_EQ(int(image->GetBitmap()->GetHeight()), circle.Height() + 4);
    // Black and white: the circle's outline dark, its inside and the margin white.
    const int midY = 2 + circle.Height() / 2;
    EXPECT_EQ(PixelAt(*image->GetBitmap(), 2 + circle.Width() / 2, midY), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(*image->GetBitmap(), 0, 0), 0xFFFFFFFFu);
    // The margin shifts the page by two pixels, so column 2 is the left edge of the bounds, which
    // the circle touches at half its height.
    EXPECT_EQ(PixelAt(*image->GetBitmap(), 2, midY), 0xFF000000u);
    EXPECT_EQ(m_view.m_nToolMode, 34);
    EXPECT_EQ(m_view.m_objects.GetCount(), count);
}

TEST_F(FillCommands, FloodFillMakesNoPictureOverSixtyFourMegapixels)
{
    AddShape(1, CRect(0, 0, 10, 10), false);
    // Two tiny shapes at opposite ends: the limit goes by the extent they span, about 9000 x 9000
    // or 81 million pixels, not by the area they cover.
    AddShape(1, CRect(8990, 8990, 9000, 9000), false);
    Run(290);
    EXPECT_EQ(m_view.m_pFloodImage, nullptr);
    // Without a picture the command does not enter the flood fill's mode 34 either.
    EXPECT_EQ(m_view.m_nToolMode, 0);
}

TEST_F(FillCommands, AFloodFillClickTracesTheRegionIntoOneFilledCurve)
{
    // Replaces the width of 3 that AddShape gives.
    AddShape(1, CRect(100, 100, 300, 200), false)->m_fLineWidth = 2.0f;
    AddShape(1, CRect(150, 120, 250, 180), false)->m_fLineWidth = 2.0f;
    Run(290);
    // Taken after the command, so the step counted below is the click's own.
    const int undo = Undo();
    // Between the two outlines: the outline left of the click is the outer one. Lines two
    // units wide stay whole through the threshold.
    Press(CPoint(120, 150));
    Release(CPoint(120, 150));
    const auto curves = ObjectsOf<CCurveObject>();
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_TRUE(curves[0]->m_bFilled);
    EXPECT_EQ(curves[0]->m_clrFill, m_view.m_clrNewFill);
    const CRect b = curves[0]->m_rcBounds;
    // Bounds near 100 to 300 show that the trace followed the outer rectangle and not the inner
    // one, which spans 150 to 250. The tolerance of 3 leaves room for the width of the line.
    EXPECT_NEAR(b.left, 100, 3);
    EXPECT_NEAR(b.right, 300, 3);
    EXPECT_NEAR(b.top, 100, 3);
    EXPECT_NEAR(b.bottom, 200, 3);
    // The mode outlasts the click, so further regions can be filled without running the command
    // again.
    EXPECT_EQ(m_view.m_nToolMode, 34);
    EXPECT_EQ(Undo(), undo + 1);
    m_view.OnUndo();
    EXPECT_TRUE(ObjectsOf<CCurveObject>().empty());
    // A click with no outline to its left makes nothing (the outline, two wide about x = 100,
    // covers 99 to 101).
    Press(CPoint(98, 150));
    EXPECT_TRUE(ObjectsOf<CCurveObject>().empty());
}

// Rectangles whose outlines are 1, 2, 4 and 10 units wide, each clicked inside: the curve made
// paints the rectangle's inside, out to somewhere in its outline, whatever the outline's width.
TEST_F(FillCommands, AFloodFillClickInsideCoversTheInsideWhateverTheOutlinesWidth)
{
    const float widths[] = {1.0f, 2.0f, 4.0f, 10.0f};
    std::vector<CRect> boxes;
    for (int i = 0; i < 4; ++i) {
        // Boxes 150 wide stand 200 apart. The gap of 50 leaves even the outline of 10, which
        // reaches 5 beyond its box, well clear of its neighbour.
        boxes.emplace_back(100 + 200 * i, 100, 250 + 200 * i, 200);
        AddShape(1, boxes.back(), false, RGB(0, 0, 0), TRUE)->m_fLineWidth = widths[i];
    }
    // Run once for all four boxes; the clicks that follow share the mode it sets.
    Run(290);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(widths[i]);
        const CRect& box = boxes[size_t(i)];
        Press(box.CenterPoint());
        Release(box.CenterPoint());
        const auto curves = ObjectsOf<CCurveObject>();
        // Curves from earlier rounds stay on the page, so the count grows by one each time and the
        // newest is taken from the back.
        ASSERT_EQ(curves.size(), size_t(i) + 1);
        CCurveObject* curve = curves.back();
        curve->m_bNoOutline = TRUE;
        curve->m_clrFill = RGB(0, 0, 0);
        Gdiplus::Bitmap canvas(1000, 300);
        {
            Gdiplus::Graphics g(&canvas);
            g.Clear(Gdiplus::Color(0xFFFFFFFFu));
            curve->DrawToGraphics(&g);
        }
        // Inside the outline's inner edge everything is painted, past its outer edge nothing;
        // only the pixels across the outline itself may go either way.
        const int reach = int(std::ceil(widths[i] / 2.0f)) + 1;
        CRect inner = box, outer = box;
        inner.DeflateRect(reach, reach);
        outer.InflateRect(reach, reach);
        // Mismatches are counted and checked once, so a bad fill gives one failure and not
        // thousands.
        int wrong = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 1000; ++x) {
                const bool painted = (PixelAt(canvas, x, y) & 0xFF) < 128;
                // PtInRect counts the left and top edges as inside and the right and bottom ones
                // as outside.
                const bool in = inner.PtInRect(CPoint(x, y)), out = !outer.PtInRect(CPoint(x, y));
                wrong += (in && !painted) || (out && painted);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Thin curved outlines one unit wide or less, their smoothed pixels mostly paler than the
// threshold, each clicked inside: the curve made covers what they enclose and nothing past
// them. A ring open by two units lets the click out to the paper round it, as paint runs out.
TEST_F(FillCommands, AFloodFillClickKeepsInsideThinCurvedOutlines)
{
    // Edge marks the band along an outline where a pixel may be painted or not; In must be painted
    // and Out must not be.
    enum Side { Edge, In, Out };
    const auto circle = [](double cx, double cy, double r, double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        // The band is two units either way. For a radius of 80.5, distances below 78.5 are In and
        // those above 82.5 are Out.
        return d < r - 2 ? In : d > r + 2 ? Out : Edge;
    };
    // A square of half-diagonal 70 about (200, 200), its corners turned 30 degrees.
    std::vector<Gdiplus::PointF> square;
    for (int i = 0; i < 4; ++i) {
        const double a = (30.0 + 90.0 * i) * std::numbers::pi / 180.0;
        square.emplace_back(200.0f + float(70.0 * std::cos(a)), 200.0f + float(70.0 * std::sin(a)));
    }
    const auto inSquare = [&](double x, double y) {
        // Signed distance past each side, the sides' normals pointing out.
        double past = -1e9;
        for (size_t i = 0; i < 4; ++i) {
            const Gdiplus::PointF p = square[i], q = square[(i + 1) % 4];
            const double nx = q.Y - p.Y, ny = p.X - q.X, len = std::hypot(nx, ny);
            // The largest of the four distances decides, so it is negative only for a point behind
            // all four sides. The centre is about 49.5 behind each of them and counts as In.
            past = std::max(past, ((x - p.X) * nx + (y - p.Y) * ny) / len);
        }
        return past < -2 ? In : past > 2 ? Out : Edge;
    };
    // Half the ring's gap of two units, in degrees of its radius of 90.2.
    const double halfGap = 1.0 / 90.2 * 180.0 / std::numbers::pi;
    // The drawing is a function, not a ready object, because it has to run after the page is
    // cleared for its case.
    struct Case {
        const char* name;
        std::function<void()> draw;
        CPoint click;
        std::function<Side(double, double)> side; // of a pixel centre
    };
    const Case cases[] = {
        {"the lens of two overlapping circles",
         [&] {
             // The box from 100 to 261 puts the centre at 180.5 with radius 80.5, the numbers the
             // side function uses. The second circle starts at x = 197, so the lens spans 197 to
             // 261 and the click at 229 is midway.
             AddShape(3, CRect(100, 100, 261, 261), false)->m_fLineWidth = 1.0f;
             AddShape(3, CRect(197, 103, 358, 264), false)->m_fLineWidth = 1.0f;
         },
         {229, 181},
         [&](double x, double y) {
             const Side a = circle(180.5, 180.5, 80.5, x, y), b = circle(277.5, 183.5, 80.5, x, y);
             // Inside the lens means inside both circles. Being outside either one wins over lying
             // on the other's edge, so outline parts beyond the lens must stay unpainted.
             return a == In && b == In ? In : a == Out || b == Out ? Out : Edge;
         }},
        {"an ellipse", [&] { AddShape(4, CRect(101, 203, 402, 324), false)->m_fLineWidth = 1.0f; }, {251, 263},
         [&](double x, double y) {
             // The half axes are 150.5 and 60.5. Taking two off each and adding two to each gives
             // the inner and outer limits of the band.
             const double shrunk = std::hypot((x - 251.5) / 148.5, (y - 263.5) / 58.5);
             const double grown = std::hypot((x - 251.5) / 152.5, (y - 263.5) / 62.5);
             return shrunk < 1 ? In : grown > 1 ? Out : Edge;
         }},
        {"a circular curve", [&] { AddArc({300.3f, 200.6f}, 90.2f, 10.0, 360.0); }, {300, 200},
         [&](double x, double y) { return circle(300.3, 200.6, 90.2, x, y); }},
        {"a circular curve half a unit wide", [&] { AddArc({150.6f, 120.2f}, 40.7f, 0.0, 360.0, 0.5f); }, {150, 120},
         [&](double x, double y) { return circle(150.6, 120.2, 40.7, x, y); }},
        {"a turned square", [&] { AddPath(square, {0, 1, 1, 1}, true); }, {200, 200}, inSquare},
        // The gap lies across the ring's lower right, where its outline runs diagonally.
        {"a ring open by two units",
         [&] { AddArc({300.3f, 200.6f}, 90.2f, 45.0 + halfGap, 360.0 - 2 * halfGap); }, {300, 200},
         [&](double x, double y) { return circle(300.3, 200.6, 90.2, x, y) == Edge ? Edge : Out; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_view.ClearPage();
        c.draw();
        Run(290);
        Press(c.click);
        Release(c.click);
        const auto curves = ObjectsOf<CCurveObject>();
        int wrong = 0, painted = 0;
        if (curves.size() > 0 && curves.back()->m_bFilled) {
            // 600 by 500 holds all the shapes above with paper to spare, so paint that ran out
            // past an outline would show.
            const QImage image = Painted(*curves.back(), QSize(600, 500));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool ink = qRed(image.pixel(x, y)) < 128;
                    // Pixel x covers x to x + 1, so its centre is half a unit on, in the same
                    // units as the shapes.
                    const Side side = c.side(x + 0.5, y + 0.5);
                    painted += ink;
                    wrong += (side == In && !ink) || (side == Out && ink);
                }
        }
        EXPECT_EQ(wrong, 0) << painted << " painted";
    }
}
