// The second laboratory library: liquid up to the level in the flasks and funnels, fill types
// it knows, rubber hoses, glass tubes (thickness and free end), outlines reaching past the
// rectangle, the bottle lip's marks, the handles, a caller's clip kept by both libraries,
// far-off values, and a gallery of every kind at 120 x 80 and 80 x 160, filled and unfilled.
// Set ZELTO_GALLERY_PNG to see the gallery.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Start of the shape's frame in its cell; positions relative to the frame need it added before
// they are compared with pixels or path points.
constexpr int kM = gallery::kMargin;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlack = 0xFF000000;
// The shade the gallery test looks for at the tap of the funnels, kinds 22 and 23.
constexpr ARGB kTapGrey = 0xFFA8A8A8;

// Drops fills and handle polygons, leaving the stroked paths, so a test can count how often a
// shape is outlined.
std::vector<GraphicsCall> Strokes(const std::vector<GraphicsCall>& calls)
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : calls)
        if (c.name == QLatin1String("DrawPath"))
            out.push_back(c);
    return out;
}

// Builds shapes of category 57. The first library's test has a helper of the same name for
// category 58; the unnamed namespaces keep the two apart.
CDrawObject Lab(int32_t kind, int w = 120, int h = 80, bool bFilled = true)
{
    return gallery::ScienceShape(57, kind, w, h, bFilled);
}

// Records what the second library's two painters do. Unlike the first library's fixture it runs
// them together, so a recorded list holds the fills first and the outline after them, and a count
// taken from it covers both.
class LabEquipment2Test : public ::testing::Test {
protected:
    // The fill painter and then the outline painter, as the category's painter calls them.
    std::vector<GraphicsCall> Paint(CDrawObject& shape, Gdiplus::Pen& pen)
    {
        // Clearing here means two calls to Paint on the same shape can be compared without the
        // first one's calls leaking into the second. The handle test does this.
        m_recorder.Clear();
        Gdiplus::SolidBrush brush(Gdiplus::Color(gallery::kFillArgb));
        shape.FillLabEquipment2(&m_graphics, &brush);
        shape.DrawLabEquipment2(&m_graphics, &pen);
        return m_recorder.Calls();
    }
    // For tests that have no interest in the pen: black, 1 wide. A stroke with another width or
    // colour was therefore set by the painter.
    std::vector<GraphicsCall> Paint(CDrawObject& shape)
    {
        Gdiplus::Pen pen(Gdiplus::Color(kBlack), 1.0f);
        return Paint(shape, pen);
    }
    // Counts red polygons of four points whose second point lies exactly at ay. A handle drawn at
    // another height is not counted, so the tests check its place along with its presence.
    static size_t Handles(const std::vector<GraphicsCall>& calls, float ay)
    {
        size_t n = 0;
        for (const GraphicsCall& c : calls)
            n += c.name == QLatin1String("FillPolygon") && c.brushColor == kRed && c.points.size() == 4 &&
                 c.points[1].Y == ay;
        return n;
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 1200, 1200};
};

TEST_F(LabEquipment2Test, LiquidFollowsTheLevel)
{
    // A point in each vessel's upper and lower half (the funnels' lower point above the tap),
    // and one below the liquid's end that stays clear.
    const struct {
        // Each kind has its own frame and three points relative to it. For kinds 22 and 23 the dry
        // point, 130 of 160, lies inside the frame below the tap; for the others, at 90 of 80, it
        // is just beneath the vessel.
        int32_t kind;
        int w, h;
        PointF upper, lower, dry;
    } vessels[] = {
        {16, 120, 80, {60, 20}, {60, 62}, {60, 90}},   {17, 120, 80, {60, 20}, {60, 62}, {60, 90}},
        {18, 120, 80, {60, 20}, {60, 62}, {60, 90}},   {22, 80, 160, {40, 30}, {40, 90}, {40, 130}},
        {23, 80, 160, {40, 30}, {40, 90}, {40, 130}},  {24, 120, 80, {60, 20}, {60, 62}, {60, 90}},
        {25, 120, 80, {60, 20}, {60, 62}, {60, 90}},   {26, 120, 80, {60, 20}, {60, 62}, {60, 90}},
    };
    for (const auto& v : vessels) {
        // Above the top, at the top, the middle, the bottom, far below.
        const struct {
            // A level outside the vessel counts as full or empty. At half height the 80 high
            // vessels have it at 40, between the points at 20 and 62, and the 160 high ones at 80,
            // between 30 and 90.
            int ay;
            bool bUpper, bLower;
        } levels[] = {{-30, true, true}, {0, true, true}, {v.h / 2, false, true}, {v.h, false, false},
                      {5000, false, false}};
        for (const auto& l : levels) {
            CDrawObject shape = Lab(v.kind, v.w, v.h);
            // Checked before the next line overwrites it: a new shape starts out half full.
            EXPECT_EQ(shape.m_ptAnchor.y, kM + v.h / 2) << v.kind;
            shape.m_ptAnchor.y = kM + l.ay;
            auto cell = gallery::PaintCell(shape, v.w + 4 * kM, v.h + 4 * kM);
            const auto at = [&](PointF p) { return PixelAt(*cell, kM + int(p.X), kM + int(p.Y)); };
            EXPECT_EQ(at(v.upper) == gallery::kFillArgb, l.bUpper) << v.kind << " level " << l.ay;
            EXPECT_EQ(at(v.lower) == gallery::kFillArgb, l.bLower) << v.kind << " level " << l.ay;
            // Holds for each of the five levels, also the full ones, so liquid must not run past
            // its end however high it stands.
            EXPECT_NE(at(v.dry), gallery::kFillArgb) << v.kind << " level " << l.ay;
        }
    }
}

TEST_F(LabEquipment2Test, TexturesAndPatternsNeedTheFilledFlag)
{
    // The type alone is not enough. Types 5 and 6 show the fill colour at the probe with the flag
    // on and none with it off, and type 1 behaves the same with the flag off.
    const struct {
        int32_t fillType;
        bool bFilled;
        bool bFill;
    } cases[] = {{5, false, false}, {6, false, false}, {5, true, true}, {6, true, true}, {1, false, false}};
    for (const auto& c : cases)
        for (int32_t kind : {16, 29}) {
            CDrawObject shape = Lab(kind);
            // Type and flag are set after construction, so the painter sees precisely this pair.
            shape.m_nFillType = c.fillType;
            shape.m_bFilled = c.bFilled ? TRUE : FALSE;
            auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
            // The point lies below the starting level of 40, so it is wet in the flask, kind 16,
            // and inside the body of kind 29.
            EXPECT_EQ(PixelAt(*cell, kM + 60, kM + 62) == gallery::kFillArgb, c.bFill)
                << kind << " type " << c.fillType << " filled " << c.bFilled;
            // In the rows without a fill the outline still has to appear.
            EXPECT_GT(gallery::CountInk(*cell).any, 0) << kind;
        }
}

TEST_F(LabEquipment2Test, RubberHosesAreShadedAndShowOnlyWhenFilled)
{
    for (int32_t kind = 8; kind <= 11; ++kind) {
        // An unfilled hose has no outline either, so the cell stays blank paper.
        CDrawObject unfilled = Lab(kind, 120, 80, false);
        EXPECT_EQ(gallery::CountInk(*gallery::PaintCell(unfilled, gallery::kCell, gallery::kCell)).any, 0) << kind;
        CDrawObject shape = Lab(kind);
        // The category's painter never runs the outline painter for the lying hose.
        m_recorder.Clear();
        Gdiplus::SolidBrush brush(Gdiplus::Color(gallery::kFillArgb));
        shape.FillLabEquipment2(&m_graphics, &brush);
        Gdiplus::Pen pen(Gdiplus::Color(kBlack), 1.0f);
        // Since the outline painter is skipped for kind 8, its one stroke has to come from the
        // fill painter. For 9 to 11 the single stroke is counted over both painters, so they must
        // not both draw it.
        if (kind != 8)
            shape.DrawLabEquipment2(&m_graphics, &pen);
        const auto calls = m_recorder.Calls();
        std::vector<GraphicsCall> fills, strokes;
        for (const GraphicsCall& c : calls) {
            if (c.name == QLatin1String("FillPath"))
                fills.push_back(c);
            if (c.name == QLatin1String("DrawPath"))
                strokes.push_back(c);
        }
        // The solid fill, the rubber gradient for the straight hoses, one stroke in a darker shade.
        ASSERT_EQ(fills.size(), kind <= 9 ? 2u : 1u) << kind;
        ASSERT_EQ(strokes.size(), 1u) << kind;
        const ARGB shade = strokes[0].penColor;
        // Adds red, green and blue and leaves out alpha, a rough brightness that is good enough to
        // tell the darker of two shades.
        const auto sum = [](ARGB c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
        EXPECT_LT(sum(shade), sum(gallery::kFillArgb)) << kind;
        if (kind <= 9) {
            // The cast gives null for any other brush, and the check after it stops the test
            // before the pointer is used.
            const auto* rubber = dynamic_cast<const Gdiplus::LinearGradientBrush*>(fills[1].brush.get());
            ASSERT_NE(rubber, nullptr) << kind;
            Gdiplus::Color ends[2];
            // The gradient runs from the fill colour to the very shade used for the stroke, so
            // outline and edges match.
            rubber->GetLinearColors(ends);
            EXPECT_EQ(ends[0].GetValue(), gallery::kFillArgb) << kind;
            EXPECT_EQ(ends[1].GetValue(), shade) << kind;
            ASSERT_EQ(rubber->GetBlendCount(), 3) << kind;
            float factors[3], positions[3];
            rubber->GetBlend(factors, positions, 3);
            // A factor is the share of the end colour. With 1, 0.5, 1 the shade is full at both
            // edges and half mixed in the middle, which makes the hose look round.
            EXPECT_EQ(std::vector<float>(factors, factors + 3), (std::vector<float>{1.0f, 0.5f, 1.0f})) << kind;
            EXPECT_EQ(std::vector<float>(positions, positions + 3), (std::vector<float>{0.0f, 0.5f, 1.0f})) << kind;
            // Across the hose: vertical for the lying one, horizontal for the upright one.
            auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
            const bool bLying = kind == 8;
            // Two units in from the edge, measured across the hose: from the top for the lying
            // one, from the left for the upright one.
            const ARGB edge = PixelAt(*cell, kM + (bLying ? 60 : 2), kM + (bLying ? 2 : 40));
            const ARGB middle = PixelAt(*cell, kM + 60, kM + 40);
            EXPECT_LT(sum(edge), sum(middle)) << kind;
        }
    }
}

TEST_F(LabEquipment2Test, GlassTubesAreHollowAndFollowTheAnchor)
{
    // Bounds (10, 10) to (130, 40), or 30 x 120 for the upright kind 2; anchor (400, 300).
    const struct {
        int32_t kind;
        int w, h;
        float width;
        PointF first, last;
    } tubes[] = {
        {1, 120, 30, 30, {10, 25}, {130, 25}},  {2, 30, 120, 30, {25, 130}, {400, 300}},
        {3, 120, 30, 30, {10, 300}, {130, 10}}, {4, 120, 30, 30, {10, 10}, {130, 300}},
        {5, 120, 30, 8, {10, 40}, {130, 300}},  {6, 120, 30, 30, {130, 25}, {400, 300}},
        {7, 120, 30, 30, {10, 25}, {400, 300}}, {1, 120, 200, 200, {10, 110}, {130, 110}},
    };
    for (const auto& t : tubes) {
        CDrawObject shape = Lab(t.kind, t.w, t.h);
        shape.m_ptAnchor = CPoint(400, 300);
        const auto strokes = Strokes(Paint(shape));
        // The rectangle is never stroked: the one stroke is the tube.
        ASSERT_EQ(strokes.size(), 1u) << t.kind;
        const GraphicsCall& tube = strokes[0];
        EXPECT_EQ(tube.penWidth, t.width) << t.kind;
        // The pen draws the bands 0 to 0.2 and 0.8 to 1 and leaves the middle open. A tube 30
        // thick thus has two walls of 6 around a bore of 18, from one stroke.
        EXPECT_EQ(tube.pen->CompoundBands(), (std::vector<float>{0.0f, 0.2f, 0.8f, 1.0f})) << t.kind;
        EXPECT_EQ(tube.points.front().X, t.first.X) << t.kind;
        EXPECT_EQ(tube.points.front().Y, t.first.Y) << t.kind;
        EXPECT_EQ(tube.points.back().X, t.last.X) << t.kind;
        EXPECT_EQ(tube.points.back().Y, t.last.Y) << t.kind;
        // The rectangle is the hit area.
        const Gdiplus::RectF hit = BoundsOf(shape.m_path);
        EXPECT_EQ(hit.Width, float(t.w)) << t.kind;
        EXPECT_EQ(hit.Height, float(t.h)) << t.kind;
    }
    // A straight tube is clear in its bore and glass at its walls.
    CDrawObject wide = Lab(1, 120, 80, false);
    auto cell = gallery::PaintCell(wide, gallery::kCell, gallery::kCell);
    EXPECT_EQ(PixelAt(*cell, kM + 60, kM + 40), gallery::kPaper);
    EXPECT_EQ(PixelAt(*cell, kM + 60, kM + 6), kBlack);
    EXPECT_EQ(PixelAt(*cell, kM + 60, kM + 74), kBlack);
}

TEST_F(LabEquipment2Test, HandlesOfTheSelectedShapes)
{
    // A handle belongs to kinds with something to move: a free tube end or a liquid level. Kind 1,
    // the hose, and the solid kinds have none.
    const struct {
        int32_t kind;
        size_t handles;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {5, 1}, {7, 1}, {8, 0}, {12, 0}, {16, 1}, {22, 1}, {26, 1}, {29, 0}};
    for (const auto& c : cases) {
        CDrawObject shape = Lab(c.kind, 120, 80);
        shape.m_bSelected = TRUE;
        // Away from the starting middle of 40, so a handle that stayed there would not be counted.
        shape.m_ptAnchor.y = kM + 50;
        EXPECT_EQ(Handles(Paint(shape), float(kM + 50)), c.handles) << c.kind;
        // The same shape again, deselected: the handle depends on the selection and not on the
        // kind alone.
        shape.m_bSelected = FALSE;
        EXPECT_EQ(Handles(Paint(shape), float(kM + 50)), 0u) << c.kind;
    }
}

TEST_F(LabEquipment2Test, OutlinesReachingPastTheRectangle)
{
    // Necks 20 above, the nozzle 20 and the arm 25 to the right, the stick's cap 4 below.
    enum Edge { Top, Right, Bottom };
    // One edge per kind, the one its path crosses. Hit areas and repaints that assume the bare
    // frame would miss these parts.
    const struct {
        int32_t kind;
        Edge edge;
        float at;  // relative to the rectangle (0, 0, 120, 80)
    } cases[] = {{16, Top, -20}, {18, Top, -20}, {14, Right, 140}, {15, Right, 145}, {28, Bottom, 84}};
    for (const auto& c : cases) {
        CDrawObject shape = Lab(c.kind);
        GraphicsPath path;
        shape.BuildLabEquipment2Path(&path, kM, kM, 120, 80);
        const Gdiplus::RectF b = BoundsOf(path);
        // Turns the chosen edge of the bounds into a position relative to the frame. A neck 20
        // above gives -20, the arm 120 + 25 = 145, and the cap 80 + 4 = 84.
        const float got = c.edge == Top ? b.Y - kM : c.edge == Right ? b.X + b.Width - kM : b.Y + b.Height - kM;
        EXPECT_NEAR(got, c.at, 0.5f) << c.kind;
    }
}

TEST_F(LabEquipment2Test, BottleLipMarks)
{
    // Marks every 3 units while 3 short of the right edge; a very wide lip keeps to a bound.
    const struct {
        int w;
        size_t marks;
    } cases[] = {{6, 0}, {5, 0}, {7, 1}, {9, 1}, {10, 2}, {30, 8}, {100000, 4096}};
    for (const auto& c : cases) {
        CDrawObject shape = Lab(27, c.w, 40);
        GraphicsPath path;
        shape.BuildLabEquipment2Path(&path, kM, kM, float(c.w), 40);
        // The caller provides the buffer, so it is sized from the point count before the points
        // are fetched.
        std::vector<PointF> points(size_t(path.GetPointCount()));
        path.GetPathPoints(points.data(), int(points.size()));
        // A set counts a mark once even if the path holds its foot twice.
        std::set<float> feet;
        // Feet lie 6 above the bottom of the 40 high frame. Points close to the left and right
        // edges are left out, so corners at that height do not pass for marks.
        for (const PointF& p : points)
            if (p.Y == float(kM + 34) && p.X > kM + 1 && p.X < kM + c.w - 2)
                feet.insert(p.X);
        EXPECT_EQ(feet.size(), c.marks) << c.w;
        if (!feet.empty()) {
            EXPECT_EQ(*feet.begin(), float(kM + 4)) << c.w;
        }
    }
}

TEST_F(LabEquipment2Test, KindsOutsideTheLibraryBuildNothing)
{
    for (int32_t kind : {0, 31, 32, -1, 1000}) {
        CDrawObject shape = Lab(29);
        // Changed on a finished shape, so frame and fill are still valid; 31 is the first number
        // after the last kind, 30.
        shape.m_nShapeKind = kind;
        GraphicsPath path;
        shape.BuildLabEquipment2Path(&path, kM, kM, 120, 80);
        EXPECT_EQ(path.GetPointCount(), 0) << kind;
        // Even selected and filled, an unknown kind has to leave the cell blank, so the painters
        // may not show a handle for it.
        shape.m_bSelected = TRUE;
        EXPECT_EQ(gallery::CountInk(*gallery::PaintCell(shape, gallery::kCell, gallery::kCell)).any, 0) << kind;
    }
}

// A crop set on the Graphics before the paint still holds afterwards, and nothing of the shape
// shows outside it.
TEST_F(LabEquipment2Test, TheCallersClipHoldsForBothLibraries)
{
    // Reaches 40 units into a frame 120 wide: a strip of the shape lies inside the crop and most
    // of it outside, where nothing may appear.
    const Gdiplus::Rect crop(0, 0, kM + 40, kM + 200);
    for (int32_t category : {57, 58})
        for (int32_t kind = 1; kind <= (category == 57 ? 30 : 45); ++kind) {
            CDrawObject shape = gallery::ScienceShape(category, kind, 120, 160, true);
            shape.m_bSelected = TRUE;
            // Odd kinds are painted white and even ones in the fill colour, so the run also meets
            // the first library's hatch for white liquid. Painters that clip to the vessel have to
            // narrow the clip they were given and put it back afterwards.
            shape.m_clrFill = kind % 2 ? 0x00FFFFFF : gallery::kFill;
            gallery::ExpectClipHolds(shape, crop, 200, 220,
                                     std::to_string(category) + " kind " + std::to_string(kind));
        }
}

TEST_F(LabEquipment2Test, FarValuesStayFiniteAndBounded)
{
    // Empty, very wide, very tall, and reversed with sides of -40.
    const CRect frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {0, 0, 10, 100000}, {50, 50, 10, 10}};
    // The helper gets a way to build a shape of each kind and a way to paint it; the second one
    // captures the fixture to reach its recorder. The range goes one past the last kind, and 5000
    // is the bound passed for the calls.
    gallery::ExpectFarValuesFinite(
        1, 31, frames, [](int32_t kind) { return Lab(kind); },
        [this](CDrawObject& shape) { return Paint(shape); }, 5000);
}

TEST(LabEquipment2GalleryTest, EveryKindFilledAndUnfilled)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    // At 120 x 80, filled and unfilled alike unless the kind is a liquid or a tube bore.
    const struct {
        int32_t kind;
        bool bFilled;
        int x, y;
        ARGB color;
    } probes[] = {
        {1, true, 60, 40, gallery::kFillArgb},   {1, false, 60, 40, gallery::kPaper},
        {1, true, 60, 6, kBlack},                {1, false, 60, 74, kBlack},
        {16, true, 60, 62, gallery::kFillArgb},  {16, true, 60, 20, gallery::kPaper},
        {16, false, 60, 62, gallery::kPaper},    {29, true, 60, 40, gallery::kFillArgb},
        {29, false, 60, 40, gallery::kPaper},    {12, true, 18, 72, gallery::kFillArgb},
        {12, false, 18, 72, gallery::kFillArgb}, {13, false, 18, 72, gallery::kFillArgb},
        {30, true, 60, 7, kBlack},               {30, false, 60, 77, kBlack},
        {19, true, 60, 70, gallery::kFillArgb},  {21, true, 60, 40, gallery::kFillArgb},
    };
    // At 80 x 160: the funnels' tap and the liquid above it.
    const struct {
        int32_t kind;
        int x, y;
        ARGB color;
    } tall[] = {{22, 38, 104, kTapGrey}, {23, 38, 104, kTapGrey}, {22, 40, 90, gallery::kFillArgb},
                {22, 40, 30, gallery::kPaper}, {24, 40, 150, gallery::kFillArgb}};
    for (int32_t kind = 1; kind <= 30; ++kind)
        for (bool bFilled : {true, false})
            for (bool bWide : {true, false}) {
                const int w = bWide ? 120 : 80, h = bWide ? 80 : 160;
                CDrawObject shape = Lab(kind, w, h, bFilled);
                cells.push_back(gallery::PaintCell(shape, w + 4 * kM, h + 4 * kM));
                // Unfilled rubber hoses show nothing.
                EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, bFilled || kind < 8 || kind > 11) << kind;
                // Looks at the cell added last, so it has to be called before the next one is
                // pushed. The message names the size and fill state, which the probe alone does
                // not show.
                const auto check = [&](int x, int y, ARGB color) {
                    EXPECT_EQ(PixelAt(*cells.back(), kM + x, kM + y), color)
                        << kind << (bWide ? " wide" : " tall") << (bFilled ? " filled" : " unfilled") << " at " << x
                        << "," << y;
                };
                for (const auto& p : probes)
                    if (bWide && p.kind == kind && p.bFilled == bFilled)
                        check(p.x, p.y, p.color);
                for (const auto& p : tall)
                    if (!bWide && bFilled && p.kind == kind)
                        check(p.x, p.y, p.color);
            }
    gallery::WriteSheet(cells, 8, "labequipment2");
}

} // namespace
