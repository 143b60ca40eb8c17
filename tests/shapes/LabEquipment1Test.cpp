// The first laboratory library: liquid up to the level, the white-liquid hatch, unfilled and
// patterned shapes, the handle, the stands, scales and their steps, turned shapes, the
// thermometer column, the particle texture, far-off values, and a gallery of every kind at
// 120 x 80 and 80 x 160, filled and unfilled. Set ZELTO_GALLERY_PNG to see the gallery.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Where the shape's frame starts in its cell, on both axes. Probes and levels below are written
// relative to the frame, so kM has to be added before they are compared with pixels or recorded
// points.
constexpr int kM = gallery::kMargin;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kHatch = 0xFF808080;
// Colour of the scale ticks. The thermometer, kind 34, is the exception: its ticks are looked up
// by a darker grey in the step test.
constexpr Gdiplus::ARGB kScale = 0xFFC8C8C8;

// Builds a shape of category 58, the category whose painters this fixture calls.
CDrawObject Lab(int32_t kind, int w = 120, int h = 80, bool bFilled = true)
{
    return gallery::ScienceShape(58, kind, w, h, bFilled);
}

// Runs the library's two painters separately against a recorder, so tests can look at the calls
// themselves: their order, colours and points. Tests that need pixels go through
// gallery::PaintCell instead. Fill and Draw each clear the recorder first, so a result holds the
// calls of one painter and one run; a test that wants both has to join the two lists.
class LabEquipment1Test : public ::testing::Test {
protected:
    // Returns the calls by value, so an earlier result stays usable after the next run has cleared
    // the recorder. The turned-shape test depends on the same property in Draw.
    std::vector<GraphicsCall> Fill(CDrawObject& shape)
    {
        m_recorder.Clear();
        Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF2878C8));
        shape.FillLabEquipment1(&m_graphics, &brush);
        return m_recorder.Calls();
    }
    std::vector<GraphicsCall> Draw(CDrawObject& shape)
    {
        m_recorder.Clear();
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        shape.DrawLabEquipment1(&m_graphics, &pen);
        return m_recorder.Calls();
    }
    // Picks the straight strokes of one pen colour and keeps them in drawing order. The scale test
    // needs that order, because it takes ticks by index.
    static std::vector<GraphicsCall> Lines(const std::vector<GraphicsCall>& calls, Gdiplus::ARGB color)
    {
        std::vector<GraphicsCall> out;
        for (const GraphicsCall& c : calls)
            if (c.name == QLatin1String("DrawLine") && c.penColor == color)
                out.push_back(c);
        return out;
    }

    FakePageView m_view;
    // Declared before m_graphics, which is handed its address: members are built in this order and
    // destroyed in reverse, so the recorder outlives its user.
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 1200, 1200};
};

TEST_F(LabEquipment1Test, LiquidFollowsTheLevel)
{
    // The beaker at 120 x 80: (95, 20) in its upper half, (95, 62) in its lower half.
    const struct {
        int ay;  // relative to the top
        bool bUpper, bLower;
    } cases[] = {{-30, true, true}, {0, true, true}, {40, false, true}, {80, false, false}, {500, false, false}};
    // A probe is wet when it lies below the level. At 40, the point at 20 is dry and the one at 62
    // is wet; at -30 both are wet, as for a level at the top, and at 500 both are dry, as for one
    // at the bottom.
    for (const auto& c : cases) {
        CDrawObject shape = Lab(1);
        // The anchor is in page units, not relative to the frame, hence the added margin.
        shape.m_ptAnchor.y = kM + c.ay;
        auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
        EXPECT_EQ(PixelAt(*cell, kM + 95, kM + 20) == gallery::kFillArgb, c.bUpper) << c.ay;
        EXPECT_EQ(PixelAt(*cell, kM + 95, kM + 62) == gallery::kFillArgb, c.bLower) << c.ay;
        // Nothing outside the vessel's walls.
        EXPECT_NE(PixelAt(*cell, kM + 3, kM + 60), gallery::kFillArgb) << c.ay;
    }
    // The start position is the middle of the bounds: half full.
    EXPECT_EQ(Lab(1).m_ptAnchor.y, kM + 40);
}

TEST_F(LabEquipment1Test, WhiteLiquidIsHatched)
{
    CDrawObject shape = Lab(1);
    shape.m_clrFill = 0x00FFFFFF;
    const auto dashes = Lines(Fill(shape), kHatch);
    ASSERT_FALSE(dashes.empty());
    // L starts at trunc(x + w/2 - h) = -10 and at the level 50.
    const int x0 = kM + 60 - 80, y0 = 50;
    // A set, because many dashes share a row; its size is the number of rows and its first entry
    // the topmost one.
    std::set<float> rows;
    for (const GraphicsCall& d : dashes) {
        ASSERT_EQ(d.points.size(), 2u);
        // Each dash is level and 5 long. With starts 10 apart in a row, dash and gap are equally
        // long.
        EXPECT_EQ(d.points[1].X - d.points[0].X, 5.0f);
        EXPECT_EQ(d.points[1].Y, d.points[0].Y);
        // Distance below the liquid's surface; rows lie 6 apart, so 0, 6, 12 and so on are the
        // valid values.
        const int row = int(d.points[0].Y) - y0;
        EXPECT_EQ(row % 6, 0);
        // The first row shifted by 5, the second not.
        const int shift = (row / 6) % 2 == 0 ? 5 : 0;
        // With x0 at -10, the row at the surface may have dashes starting at -5, 5, 15, and the
        // next row, 6 lower, at -10, 0, 10. This gives the staggered look.
        EXPECT_EQ((int(d.points[0].X) - x0 - shift) % 10, 0) << d.points[0].X << "," << d.points[0].Y;
        rows.insert(d.points[0].Y);
    }
    EXPECT_EQ(*rows.begin(), float(y0));
    // From the surface at 50 down to the frame's bottom at 90 there is room for rows at 50, 56,
    // 62, 68, 74, 80 and 86, so six leaves one row of slack.
    EXPECT_GE(rows.size(), 6u);
    // The hatch shows in the painted vessel.
    auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
    // Counts grey pixels along the surface row, over 96 columns between the walls. Dashes of 5 in
    // every 10 cover about 48 of them, so the limit of 30 tolerates some loss at the ends.
    int grey = 0;
    for (int x = kM + 12; x < kM + 108; ++x)
        grey += PixelAt(*cell, x, y0) == kHatch;
    EXPECT_GE(grey, 30);

    // Almost white, and the burettes, are not hatched.
    shape.m_clrFill = 0x00FEFFFF;
    EXPECT_TRUE(Lines(Fill(shape), kHatch).empty());
    for (int32_t kind : {23, 24}) {
        CDrawObject burette = Lab(kind, 40, 200);
        burette.m_clrFill = 0x00FFFFFF;
        EXPECT_TRUE(Lines(Fill(burette), kHatch).empty()) << kind;
    }
}

TEST_F(LabEquipment1Test, FarLevelsHatchOnlyTheVessel)
{
    // Two levels above the vessel and one far below it. Rows stepped from the first level itself
    // would number over 300 million before reaching the vessel, so the hatch has to start near the
    // frame.
    for (int ay : {-2000000000, -1000, 2000000000}) {
        CDrawObject shape = Lab(1);
        shape.m_clrFill = 0x00FFFFFF;
        shape.m_ptAnchor.y = ay;
        const auto dashes = Lines(Fill(shape), kHatch);
        EXPECT_LT(dashes.size(), 400u) << ay;
        for (const GraphicsCall& d : dashes) {
            // One row of 6 may stick out at either end of the 80 high frame, but no more, wherever
            // the level is.
            EXPECT_GE(d.points[0].Y, float(kM - 6)) << ay;
            EXPECT_LE(d.points[0].Y, float(kM + 86)) << ay;
        }
        // A level above the vessel means full, so dashes are expected; one below it means empty.
        // Only the last anchor is positive.
        EXPECT_EQ(dashes.empty(), ay > 0) << ay;
    }
}

TEST_F(LabEquipment1Test, UnfilledAndPatternedShapes)
{
    // No liquid, no handle, no rods: the outline alone.
    for (int32_t kind : {1, 10, 30, 31, 40}) {
        CDrawObject shape = Lab(kind, 120, 80, false);
        // Selected on purpose: a selected shape with liquid may show a red handle, so finding no
        // red pixel means something here.
        shape.m_bSelected = TRUE;
        // Larger than the usual cell, since kind 30 has a foot that reaches outside its frame.
        auto cell = gallery::PaintCell(shape, gallery::kCell + 40, gallery::kCell + 40);
        const gallery::Ink ink = gallery::CountInk(*cell);
        EXPECT_EQ(ink.fill, 0) << kind;
        EXPECT_GT(ink.any, 0) << kind;
        int red = 0;
        for (int y = 0; y < int(cell->GetHeight()); ++y)
            for (int x = 0; x < int(cell->GetWidth()); ++x)
                red += PixelAt(*cell, x, y) == kRed;
        EXPECT_EQ(red, 0) << kind;
    }
    // These three have no outline to fall back on, so unfilled they leave the paper untouched. The
    // gallery test carves out the same range, 35 to 37.
    for (int32_t kind : {35, 36, 37}) {
        CDrawObject plug = Lab(kind, 60, 40, false);
        EXPECT_EQ(gallery::CountInk(*gallery::PaintCell(plug, gallery::kCell, gallery::kCell)).any, 0) << kind;
    }
    // A pattern instead of liquid: no handle, but the outline.
    CDrawObject pattern = Lab(1);
    // The filled flag stays on, as Lab set it; the fill type alone switches the liquid off.
    pattern.m_nFillType = 6;
    pattern.m_bSelected = TRUE;
    auto cell = gallery::PaintCell(pattern, gallery::kCell, gallery::kCell);
    // The middle of the frame, at the height where the level starts out. The point checked next is
    // the lower probe of the level test, which is wet at that same level.
    EXPECT_NE(PixelAt(*cell, kM + 60, kM + 40), kRed);
    EXPECT_NE(PixelAt(*cell, kM + 95, kM + 62), gallery::kFillArgb);
    EXPECT_GT(gallery::CountInk(*cell).any, 0);
}

TEST_F(LabEquipment1Test, LevelHandleAndStands)
{
    const struct {
        int32_t kind;
        bool bHandle;
    } cases[] = {{1, true}, {28, true}, {29, false}, {30, true}, {31, false}, {40, true}, {32, false}};
    for (const auto& c : cases) {
        CDrawObject shape = Lab(c.kind, 200, 160);
        shape.m_bSelected = TRUE;
        // Moved off the starting level, which would be 80 for this height, so a handle found at 60
        // has followed the anchor.
        shape.m_ptAnchor.y = kM + 60;
        size_t red = 0;
        // The handle is known by its form: a red polygon of four points whose second point lies on
        // the level. It is looked for in the fill painter's calls, so that painter has to draw it.
        for (const GraphicsCall& call : Fill(shape))
            red += call.name == QLatin1String("FillPolygon") && call.brushColor == kRed &&
                   call.points.size() == 4 && call.points[1].Y == float(kM + 60);
        EXPECT_EQ(red, c.bHandle ? 1u : 0u) << c.kind;
    }
    // The foot reaches 10 beyond both sides and 8 below.
    for (int32_t kind : {29, 30}) {
        CDrawObject shape = Lab(kind, 200, 160);
        GraphicsPath path;
        shape.BuildLabEquipment1Path(&path, kM, kM, 200, 160);
        const Gdiplus::RectF b = BoundsOf(path);
        EXPECT_FLOAT_EQ(b.X, kM - 10.0f) << kind;
        EXPECT_FLOAT_EQ(b.X + b.Width, kM + 210.0f) << kind;
        EXPECT_FLOAT_EQ(b.Y + b.Height, kM + 168.0f) << kind;
    }
    CDrawObject stand = Lab(30, 200, 160);
    bool bFoot = false;
    // The foot is found by its grey. Its extent is then measured from the recorded points, and has
    // to match the extent of the path measured above: 10 out on both sides, 8 below.
    for (const GraphicsCall& call : Fill(stand))
        if (call.name == QLatin1String("FillPath") && call.brushColor == 0xFFC6C6C6) {
            Gdiplus::RectF b(call.points[0].X, call.points[0].Y, 0, 0);
            float l = b.X, r = b.X, bottom = b.Y;
            for (const PointF& p : call.points)
                l = std::min(l, p.X), r = std::max(r, p.X), bottom = std::max(bottom, p.Y);
            EXPECT_FLOAT_EQ(l, kM - 10.0f);
            EXPECT_FLOAT_EQ(r, kM + 210.0f);
            EXPECT_FLOAT_EQ(bottom, kM + 168.0f);
            bFoot = true;
        }
    // Without this the checks inside the loop would pass unseen if no foot were painted.
    EXPECT_TRUE(bFoot);
}

TEST_F(LabEquipment1Test, WhiteFillShowsTheOutlineOnly)
{
    for (int32_t kind : {1, 10, 19, 22, 23, 24, 34, 40, 41, 44}) {
        CDrawObject shape = Lab(kind, 60, 200);
        shape.m_clrFill = 0x00FFFFFF;
        const auto calls = Draw(shape);
        // Must stop the test on a mismatch, as the next check indexes the list. Kind 44 has no
        // outline of its own, so in white it draws nothing at all.
        ASSERT_EQ(calls.size(), kind == 44 ? 0u : 1u) << kind;
        if (kind != 44) {
            EXPECT_EQ(calls[0].name, QLatin1String("DrawPath")) << kind;
        }
    }
}

TEST_F(LabEquipment1Test, TurnedShapesKeepTheirDetailsUnturned)
{
    // Keeps just the point lists of the filled paths, so that an upright and a turned run can be
    // compared detail by detail.
    const auto fills = [](const std::vector<GraphicsCall>& calls) {
        std::vector<std::vector<PointF>> out;
        for (const GraphicsCall& c : calls)
            if (c.name == QLatin1String("FillPath"))
                out.push_back(c.points);
        return out;
    };
    for (int32_t kind : {1, 4, 10, 22, 23, 34}) {
        CDrawObject shape = Lab(kind, 60, 200);
        // Number of calls at rotation 0, the baseline for the turned run. The scale has to be in
        // it, or the smaller count expected below could not come about.
        const size_t level = Draw(shape).size();
        shape.m_nRotation = 30;
        const auto turned = Draw(shape);
        EXPECT_LT(turned.size(), level) << kind;
        EXPECT_TRUE(Lines(turned, kScale).empty()) << kind;
        // No red stroke either: for kind 34 this is the thermometer's column, which the turned
        // drawing leaves out along with the scale.
        for (const GraphicsCall& c : turned)
            EXPECT_NE(c.penColor, kRed) << kind;
    }
    for (int32_t kind : {19, 20, 23, 24, 41, 42}) {
        CDrawObject shape = Lab(kind, 60, 200);
        const auto level = fills(Draw(shape));
        shape.m_nRotation = 45;
        const auto turned = fills(Draw(shape));
        // The loop and the calls to back() below rely on equal, non-empty lists, so both
        // conditions end the test when they fail.
        ASSERT_EQ(turned.size(), level.size()) << kind;
        ASSERT_FALSE(turned.empty()) << kind;
        for (size_t i = 0; i < turned.size(); ++i)
            EXPECT_EQ(turned[i].size(), level[i].size()) << kind;
        // The last fill is a detail: a bulb, a stopcock or the innermost flame.
        EXPECT_EQ(turned.back().front().X, level.back().front().X) << kind;
        EXPECT_EQ(turned.back().front().Y, level.back().front().Y) << kind;
    }
}

TEST_F(LabEquipment1Test, ThermometerColumnAndScaleSteps)
{
    CDrawObject thermo = Lab(34, 20, 300);
    // Sets the temperature: the column's upper end lies on the anchor, 100 below the top of a 300
    // high frame.
    thermo.m_ptAnchor.y = kM + 100;
    bool bColumn = false;
    for (const GraphicsCall& c : Draw(thermo))
        if (c.name == QLatin1String("DrawLine") && c.penColor == kRed) {
            EXPECT_EQ(c.penWidth, 2.0f);
            // Half of the width of 20. The lower end is fixed at 45 above the bottom, here 255
            // below the top, and does not depend on the level.
            EXPECT_FLOAT_EQ(c.points[0].X, kM + 10.0f);
            EXPECT_FLOAT_EQ(c.points[0].Y, kM + 100.0f);
            EXPECT_FLOAT_EQ(c.points[1].Y, kM + 300.0f - 45.0f);
            bColumn = true;
        }
    EXPECT_TRUE(bColumn);

    // The step between the first two long ticks: trunc(h/8 - 2.5) or trunc(h/15).
    const struct {
        int32_t kind;
        int h;
        int d;
        size_t first;  // the first long tick; the test tubes draw their spine before it
    } cases[] = {{4, 200, 22, 0}, {4, 28, 1, 0}, {4, 27, 0, 0},   {4, 13, 0, 0},   {4, 12, -1, 0}, {4, 4, -2, 0},
                 {10, 100, 10, 1}, {22, 60, 5, 1}, {23, 150, 10, 0}, {23, 14, 0, 0}, {34, 15, 1, 0}, {34, 14, 0, 0}};
    for (const auto& c : cases) {
        CDrawObject shape = Lab(c.kind, 60, c.h);
        const auto ticks = Lines(Draw(shape), c.kind == 34 ? 0xFF1C1C1C : kScale);
        // Two ticks past any spine are needed, or the indexing below would run off the list.
        ASSERT_GE(ticks.size(), c.first + 2) << c.kind << " " << c.h;
        EXPECT_EQ(int(ticks[c.first + 1].points[0].Y) - int(ticks[c.first].points[0].Y), c.d) << c.kind << " " << c.h;
    }
}

TEST_F(LabEquipment1Test, TinyParticles)
{
    // The counts fit one stroke per 3 units in each direction, rounded up: 30 gives 10 x 10, 4
    // gives 2 x 2, 3 and 2 give one, and an empty frame gives none.
    const struct {
        int w, h;
        size_t strokes;
    } cases[] = {{30, 30, 100}, {2, 2, 1}, {3, 3, 1}, {4, 4, 4}, {0, 0, 0}};
    for (const auto& c : cases) {
        CDrawObject shape = Lab(44, c.w, c.h);
        // Starts 5 wide so that the change is visible: the painter sets the caller's pen to width
        // 1 with a custom dash and leaves it so. Code using the pen afterwards has to expect that.
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 5.0f);
        m_recorder.Clear();
        shape.DrawLabEquipment1(&m_graphics, &pen);
        const auto strokes = m_recorder.Named(QStringLiteral("DrawLine"));
        EXPECT_EQ(strokes.size(), c.strokes) << c.w;
        EXPECT_TRUE(m_recorder.Named(QStringLiteral("DrawPath")).empty());
        EXPECT_EQ(pen.GetWidth(), 1.0f);
        EXPECT_EQ(pen.GetDashStyle(), Gdiplus::DashStyleCustom);
        for (const GraphicsCall& s : strokes) {
            const int cx = int(s.points[0].X), ry = int(s.points[0].Y);
            // The slant alternates with the parity of the start point. From (10, 10), an even sum,
            // the stroke ends at (8, 12); from (13, 10), an odd one, at (15, 8).
            const float d = (cx + ry) % 2 == 0 ? 2.0f : -2.0f;
            EXPECT_EQ(s.points[1].X, float(cx) - d);
            EXPECT_EQ(s.points[1].Y, float(ry) + d);
        }
    }
    // A huge mound draws only what the device shows, and never more than the cap.
    CDrawObject huge = Lab(44, 10000000, 10000000);
    Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
    m_recorder.Clear();
    huge.DrawLabEquipment1(&m_graphics, &pen);
    EXPECT_LE(m_recorder.Named(QStringLiteral("DrawLine")).size(), 100000u);
}

TEST_F(LabEquipment1Test, KindsOutsideTheLibraryBuildNothing)
{
    for (int32_t kind : {0, 46, 47, -1, 1000}) {
        CDrawObject shape = Lab(1);
        // Set after construction, so the shape is otherwise a valid beaker. The path has to stay
        // empty instead of falling back to a known kind; 46 is the first number past the library's
        // last, 45.
        shape.m_nShapeKind = kind;
        GraphicsPath path;
        shape.BuildLabEquipment1Path(&path, kM, kM, 120, 80);
        EXPECT_EQ(path.GetPointCount(), 0) << kind;
    }
}

TEST_F(LabEquipment1Test, FarValuesStayFiniteAndBounded)
{
    const CPoint anchors[] = {{2000000000, -2000000000}, {-2000000000, 2000000000}};
    // An empty frame, a very wide one, a very tall one, and one with right and bottom before left
    // and top, so width and height are -40.
    const CRect frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {0, 0, 10, 100000}, {50, 50, 10, 10}};
    for (int32_t kind = 1; kind <= 46; ++kind)
        for (const CRect& f : frames)
            for (const CPoint& a : anchors)
                for (COLORREF fill : {COLORREF(0x00FFFFFF), COLORREF(0x00336699)}) {
                    CDrawObject shape = Lab(kind);
                    // Both rectangles are overwritten directly, so the painters meet these values
                    // as they are, without the constructor's handling.
                    shape.m_rcShape = shape.m_rcBounds = f;
                    shape.m_ptAnchor = a;
                    shape.m_clrFill = fill;
                    shape.m_bSelected = TRUE;
                    auto calls = Fill(shape);
                    const auto drawn = Draw(shape);
                    calls.insert(calls.end(), drawn.begin(), drawn.end());
                    // The limit covers both painters together. It keeps loops that step across the
                    // frame or down from the level from growing with a side of 100000.
                    EXPECT_LT(calls.size(), 5000u) << kind;
                    for (const GraphicsCall& call : calls)
                        for (const PointF& p : call.points)
                            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind;
                }
}

TEST(LabEquipment1GalleryTest, EveryKindFilledAndUnfilled)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    // Liquid below the default level in the wide vessels; paper above it.
    const struct {
        int32_t kind;
        int x, y;
        bool bFill;
    } probes[] = {{1, 95, 62, true}, {1, 95, 30, false}, {2, 95, 62, true}, {7, 60, 70, true},
                  {7, 60, 30, false}, {10, 30, 60, true}, {22, 80, 50, true}, {45, 60, 40, true},
                  {38, 60, 40, true}, {1, 3, 60, false}};
    for (int32_t kind = 1; kind <= 45; ++kind)
        for (bool bFilled : {true, false})
            for (bool bWide : {true, false}) {
                const int w = bWide ? 120 : 80, h = bWide ? 80 : 160;
                CDrawObject shape = Lab(kind, w, h, bFilled);
                // Kept until the end, because the sheet is written from the whole list: four cells
                // in a row per kind, filled before unfilled and wide before tall.
                cells.push_back(gallery::PaintCell(shape, w + 4 * kM, h + 4 * kM));
                // Unfilled plugs paint nothing at all.
                EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, bFilled || kind < 35 || kind > 37) << kind;
                for (const auto& p : probes) {
                    if (bWide && bFilled && p.kind == kind) {
                        EXPECT_EQ(PixelAt(*cells.back(), kM + p.x, kM + p.y) == gallery::kFillArgb, p.bFill)
                            << kind << " at " << p.x << "," << p.y;
                    }
                }
            }
    gallery::WriteSheet(cells, 8, "labequipment1");
}

} // namespace
