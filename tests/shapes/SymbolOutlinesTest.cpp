// The Symbol outlines: the kind dispatch, the corrections the builders store, the dial, gore
// and step counts, the key without a gap, and bounded, finite outlines from hostile ratios,
// angles and frames.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class SymbolOutlinesTest : public ::testing::Test {
protected:
    // A symbol of the kind with its defaults over (0, 0, 120, 80), unfilled.
    static CDrawObject Symbol(int32_t kind, bool bFilled = false)
    {
        CDrawObject shape(4, 10, kind, 1.0f, 0, RGB(0, 0, 0), bFilled ? TRUE : FALSE, RGB(40, 120, 200), 0, 0, 120, 80);
        shape.m_bFilled = bFilled ? TRUE : FALSE;
        return shape;
    }
    static GraphicsPath Build(CDrawObject& shape, float x = 0, float y = 0, float w = 120, float h = 80)
    {
        GraphicsPath path;
        shape.BuildSymbolPath(&path, x, y, w, h);
        return path;
    }
    static int Figures(const GraphicsPath& path) { return int(FigureStarts(path).size()); }
    static bool AllFinite(const GraphicsPath& path)
    {
        return std::all_of(path.Points().begin(), path.Points().end(),
                           [](const PointF& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
    }
    FakePageView m_view;
};

// The Symbol pane's defaults, row by row: every kind starts its dials at 180 degrees.
TEST_F(SymbolOutlinesTest, NewSymbolsTakeTheirKindsDefaults)
{
    const struct {
        float a1, a2;
        int32_t n;
    } rows[30] = {
        {0.45f, 0.4f, 180},  {0.2f, 0.8f, 180},  {0.2f, 0.8f, 180},   {0.6f, 0.4f, 180},  {0.6f, 0.1f, 180},
        {0.76f, 0.2f, 180},  {0.4f, 0.5f, 180},  {0.7f, 0.2f, 180},   {0.15f, 0.15f, 180}, {0.15f, 0.15f, 180},
        {0.65f, 0.3f, 180},  {0.65f, 0.3f, 360}, {0.5f, 0.165f, 360}, {0.5f, 0.15f, 45},  {0.4f, 0.2f, 180},
        {0.4f, 0.2f, 180},   {0.4f, 0.2f, 180},  {0.4f, 0.5f, 180},   {0.4f, 0.2f, 180},  {0.4f, 0.2f, 180},
        {0.4f, 0.2f, 180},   {0.4f, 0.2f, 180},  {0.35f, 0.55f, 180}, {0.45f, 0.15f, 180}, {0.65f, 0.7f, 180},
        {0.65f, 0.2f, 180},  {0.65f, 0.5f, 180}, {0.65f, 0.4f, 180},  {0.65f, 0.7f, 180}, {0.65f, 0.7f, 180},
    };
    for (int32_t kind = 1; kind <= 30; ++kind) {
        for (int32_t group : {4, 5}) {
            CDrawObject shape(group, 10, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 120, 80);
            const auto& r = rows[kind - 1];
            EXPECT_EQ(shape.m_fAdjust1, r.a1) << kind;
            EXPECT_EQ(shape.m_fAdjust2, r.a2) << kind;
            EXPECT_EQ(shape.m_nShapeAngle, r.n) << kind;
            EXPECT_EQ(shape.m_nStartAngle, 180) << kind;
        }
    }
}

TEST_F(SymbolOutlinesTest, KindsOutsideOneToThirtyBuildNothingAndEmptyTheOutline)
{
    for (int32_t kind : {0, 31, -1, 1000, std::numeric_limits<int32_t>::min()}) {
        CDrawObject shape = Symbol(kind);
        GraphicsPath before;
        before.AddRectangle(Gdiplus::RectF(0, 0, 5, 5));
        shape.SetPath(&before);
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(path.GetPointCount(), 0) << kind;
        EXPECT_EQ(shape.m_path.GetPointCount(), 0) << kind;
    }
    for (int32_t kind = 1; kind <= 30; ++kind) {
        CDrawObject shape = Symbol(kind);
        const GraphicsPath path = Build(shape);
        EXPECT_GT(path.GetPointCount(), 3) << kind;
        EXPECT_TRUE(SamePath(path, shape.m_path)) << kind << ": the outline keeps a copy";
    }
}

// The corrections the builders store, and what a builder leaves alone.
TEST_F(SymbolOutlinesTest, BuildersStoreTheirCorrections)
{
    const struct {
        const char* what;
        int32_t kind;
        float a1, a2;
        int32_t n;
        float a1After, a2After;
        int32_t nAfter;
    } cases[] = {
        {"puzzle A1 capped", 9, 0.4f, 0.15f, 180, 0.25f, 0.15f, 180},
        {"puzzle A2 capped", 9, 0.15f, 0.4f, 180, 0.15f, 0.25f, 180},
        {"second puzzle both capped", 10, 0.4f, 1.0f, 180, 0.25f, 0.25f, 180},
        {"puzzle below the cap", 10, 0.25f, 0.1f, 180, 0.25f, 0.1f, 180},
        {"scale sweep 0", 11, 0.65f, 0.3f, 0, 0.65f, 0.3f, 180},
        {"scale sweep kept", 11, 0.65f, 0.3f, 90, 0.65f, 0.3f, 90},
        {"watch sweep 90", 12, 0.65f, 0.3f, 90, 0.65f, 0.3f, 360},
        {"watch sweep 0", 12, 0.65f, 0.3f, 0, 0.65f, 0.3f, 360},
        {"balloon step 0", 13, 0.5f, 0.0f, 360, 0.5f, 0.2f, 360},
        {"balloon step negative", 13, 0.5f, -0.1f, 360, 0.5f, 0.2f, 360},
        {"balloon step not a number", 13, 0.5f, kNaN, 360, 0.5f, 0.2f, 360},
        {"balloon step kept", 13, 0.5f, 0.25f, 360, 0.5f, 0.25f, 360},
        {"steps both 0", 24, 0.0f, 0.0f, 180, 0.25f, 0.1f, 180},
        {"steps step infinite", 24, 0.45f, kInf, 180, 0.45f, 0.1f, 180},
        {"steps kept", 24, 0.45f, 2.0f, 180, 0.45f, 2.0f, 180},
        {"cup untouched", 1, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Symbol(c.kind);
        shape.m_fAdjust1 = c.a1;
        shape.m_fAdjust2 = c.a2;
        shape.m_nShapeAngle = c.n;
        Build(shape);
        EXPECT_EQ(shape.m_fAdjust1, c.a1After) << c.what;
        EXPECT_EQ(shape.m_fAdjust2, c.a2After) << c.what;
        EXPECT_EQ(shape.m_nShapeAngle, c.nAfter) << c.what;
    }
}

TEST_F(SymbolOutlinesTest, BalloonGoresStepUntilHalfAndAlwaysEnd)
{
    const struct {
        float a2;
        int gores;
    } cases[] = {
        {0.25f, 2},  // 0 and 0.25: 0.5 is not below 0.5
        {0.165f, 4}, // 0, 0.165, 0.33, 0.495
        {0.2f, 3},   {0.0f, 3}, {-0.1f, 3}, {kNaN, 3},
        {0.5f, 1},   {2.0f, 1},
        {1e-9f, CDrawObject::kMostBalloonGores}, // the sum never moves: the cap ends it
        {0.001f, CDrawObject::kMostBalloonGores},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Symbol(13);
        shape.m_fAdjust2 = c.a2;
        EXPECT_EQ(Figures(Build(shape)), c.gores) << c.a2;
    }
    // The widest gore is the whole balloon: its side control points sit on the frame's edges.
    CDrawObject shape = Symbol(13);
    const GraphicsPath path = Build(shape);
    EXPECT_TRUE(HasPointNear(path, 0, 40));
    EXPECT_TRUE(HasPointNear(path, 120, 40));
    EXPECT_TRUE(HasPointNear(path, 60, 80));
}

TEST_F(SymbolOutlinesTest, StepsCountTheIntegerPartOfTheReciprocal)
{
    const struct {
        float a2;
        int32_t steps;
    } cases[] = {{0.15f, 6}, {0.1f, 9}, {0.2f, 4}, {0.25f, 4}, {0.5f, 2}, {0.0f, 9}, {2.0f, 0}, {-0.5f, 0},
                 {1.0f, 1},  {kNaN, 9}, {1e-40f, CDrawObject::kMostSymbolSteps}, {-1e-40f, 0}};
    for (const auto& c : cases) {
        CDrawObject shape = Symbol(24);
        shape.m_fAdjust2 = c.a2;
        const GraphicsPath path = Build(shape);
        // Two faces a step, then the side profile.
        EXPECT_EQ(Figures(path), 2 * c.steps + 1) << c.a2;
    }
    EXPECT_EQ(CDrawObject::SymbolStepCount(0.025f), 39);

    // A1 = 0 is stored as 0.25: the bottom front face is a quarter of the width.
    CDrawObject shape = Symbol(24);
    shape.m_fAdjust1 = 0.0f;
    shape.m_fAdjust2 = 0.25f;
    const GraphicsPath path = Build(shape);
    EXPECT_EQ(shape.m_fAdjust1, 0.25f);
    EXPECT_TRUE(HasPointNear(path, 30, 80));         // the face's lower right corner
    EXPECT_TRUE(HasPointNear(path, 30, 80 - 15));    // 0.75 of one rise (20) up
    EXPECT_TRUE(HasPointNear(path, 30 + 22.5f, 60)); // the tread's back, one run (0.75 w / 4) on

    // No step: only the short closing edge of the side profile.
    shape.m_fAdjust2 = 2.0f;
    const GraphicsPath none = Build(shape);
    EXPECT_EQ(none.GetPointCount(), 2);
    EXPECT_TRUE(HasPointNear(none, 120, 0));
    EXPECT_TRUE(HasPointNear(none, 120, 60));
    EXPECT_EQ(FigureShapes(none), "c");
}

TEST_F(SymbolOutlinesTest, DialsTakeTheShorterSideCentredAndTheirHubGrowsWithTheWidth)
{
    for (float w : {200.0f, 100.0f}) {
        SCOPED_TRACE(w);
        const float cx = w / 2, hub = (8 + 0.02f * 0.3f * w) / 2;
        CDrawObject scale = Symbol(11);
        const GraphicsPath dial = Build(scale, 0, 0, w, 80);
        // The 180-degree band over the top of a circle 80 across.
        EXPECT_TRUE(HasPointNear(dial, cx - 40, 40));
        EXPECT_TRUE(HasPointNear(dial, cx, 0));
        EXPECT_TRUE(HasPointNear(dial, cx + 40, 40));
        EXPECT_TRUE(HasPointNear(dial, cx - 40 + 9.6f, 40)); // the band is 0.4 A2 d thick
        // The needle at 297 degrees starts on the hub's rim at 207.
        const float t = 207.0f * 3.14159f / 180.0f;
        EXPECT_TRUE(HasPointNear(dial, cx + hub * std::cos(t), 40 + hub * std::sin(t), 0.02f));
        // 61 ticks, each an out-and-back figure of two lines, after the band; then the needle.
        EXPECT_EQ(Figures(dial), 1 + 61 + 2);

        CDrawObject watch = Symbol(12);
        const GraphicsPath face = Build(watch, 0, 0, w, 80);
        EXPECT_TRUE(HasPointNear(face, cx + hub, 40, 0.02f)); // the hub circle
        EXPECT_TRUE(HasPointNear(face, cx, 40 - hub, 0.02f));
        EXPECT_TRUE(HasPointNear(face, cx, 3));               // the inner rim, 3 units in
        EXPECT_EQ(Figures(face), 1 + 61 + 2 + 1);
    }
    // Filled, the needle leaves the scale's outline and the watch keeps only its inner rim.
    CDrawObject scale = Symbol(11, true);
    EXPECT_EQ(Figures(Build(scale)), 1 + 61);
    CDrawObject watch = Symbol(12, true);
    const GraphicsPath rim = Build(watch);
    EXPECT_EQ(Figures(rim), 1);
    EXPECT_TRUE(HasPointNear(rim, 23, 40));
    EXPECT_TRUE(HasPointNear(rim, 97, 40));
    // A negative or huge sweep draws no more ticks than one turn has.
    for (int32_t n : {-90, 100000, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        CDrawObject hostile = Symbol(11, true);
        hostile.m_nShapeAngle = n;
        EXPECT_LE(Figures(Build(hostile)), 1 + 121) << n;
    }
}

TEST_F(SymbolOutlinesTest, KeyWithoutAGapHasAFullRingAndAShankOfNoWidth)
{
    CDrawObject key = Symbol(27);
    key.m_fAdjust2 = 0.0f;
    const GraphicsPath path = Build(key, 0, 0, 80, 120);
    // The ring runs round the whole circle of the width from its bottom.
    for (const PointF& p : {PointF(40, 80), PointF(0, 40), PointF(40, 0), PointF(80, 40)})
        EXPECT_TRUE(HasPointNear(path, p.X, p.Y)) << p.X << "," << p.Y;
    // Shank, tip, bit and collar all on the centre line.
    for (float b : {0.96f, 0.93f, 0.91f, 0.65f})
        EXPECT_TRUE(HasPointNear(path, 40, b * 120)) << b;
    EXPECT_TRUE(HasPointNear(path, 40, 120));
    EXPECT_TRUE(HasPointNear(path, 40, 88));
    EXPECT_EQ(FigureShapes(path), "ccc");

    // The default gap: 45 A2 degrees either side of the bottom; s = 0.5 w sin 22.5.
    key.m_fAdjust2 = 0.5f;
    const GraphicsPath gap = Build(key, 0, 0, 80, 120);
    const float s = 40 * std::sin(22.5f * 3.14159f / 180.0f);
    EXPECT_TRUE(HasPointNear(gap, 40 - s, 115.2f, 0.01f));
    EXPECT_TRUE(HasPointNear(gap, 40 + s / 2, 0.91f * 120, 0.01f));
}

TEST_F(SymbolOutlinesTest, FiguresOfTheKindsAreClosedWhereTheyEnclose)
{
    // Open figures: the umbrella's middle panel, the coffee rim, wisps and handle, the fire's
    // single run, the hollow and stalk of the apple and the chili, the balance's cords, the
    // candle's wick.
    const struct {
        int32_t kind;
        std::string shapes;
    } rows[] = {{2, "ccoc"}, {8, "cooooo"}, {16, "o"}, {20, "coo"}, {21, "coo"}, {22, "ccccoo"}, {26, "coc"},
                {29, "cccccc"}, {5, "ccccccc"}, {4, "cccc"}};
    for (const auto& r : rows) {
        CDrawObject shape = Symbol(r.kind);
        EXPECT_EQ(FigureShapes(Build(shape)), r.shapes) << r.kind;
    }
}

TEST_F(SymbolOutlinesTest, HostileRatiosAnglesAndFramesGiveBoundedFiniteOutlines)
{
    const float ratios[] = {kNaN, kInf, -kInf, 1e9f, -1e9f, 1e-40f, -0.1f, 0.0f, 1e30f};
    const int32_t angles[] = {std::numeric_limits<int32_t>::min(), -1, 0, std::numeric_limits<int32_t>::max()};
    const float frames[][4] = {{0, 0, 0, 0}, {10, 10, -50, -30}, {-2e9f, -2e9f, 4e9f, 4e9f}, {5, 5, 1, 1e6f},
                               {0, 0, 120, 80}};
    for (int32_t kind = 1; kind <= 30; ++kind) {
        SCOPED_TRACE(kind);
        for (float a1 : ratios)
            for (float a2 : ratios) {
                CDrawObject shape = Symbol(kind);
                shape.m_fAdjust1 = a1;
                shape.m_fAdjust2 = a2;
                const GraphicsPath path = Build(shape);
                EXPECT_TRUE(AllFinite(path)) << a1 << " " << a2;
                // The most: a thousand steps of two faces and a profile corner each.
                EXPECT_LE(path.GetPointCount(), 20000) << a1 << " " << a2;
            }
        for (int32_t s : angles)
            for (int32_t n : angles) {
                CDrawObject shape = Symbol(kind);
                shape.m_nStartAngle = s;
                shape.m_nShapeAngle = n;
                const GraphicsPath path = Build(shape);
                EXPECT_TRUE(AllFinite(path)) << s << " " << n;
                EXPECT_LE(path.GetPointCount(), 2000) << s << " " << n;
            }
        for (const auto& f : frames) {
            CDrawObject shape = Symbol(kind);
            const GraphicsPath path = Build(shape, f[0], f[1], f[2], f[3]);
            EXPECT_TRUE(AllFinite(path)) << f[2] << " x " << f[3];
            EXPECT_LE(path.GetPointCount(), 2000) << f[2] << " x " << f[3];
        }
    }
}

} // namespace
