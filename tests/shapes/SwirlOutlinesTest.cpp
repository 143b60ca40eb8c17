// The Swirl outlines: the square spirals' steps, ends and stored state, kind 19's clamps,
// the shared builder of kinds 25 and 28, kind 13's tail and the widened kinds 24 and 27.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class SwirlOutlinesTest : public ::testing::Test {
protected:
    static CDrawObject Swirl(int32_t kind)
    {
        return CDrawObject(4, 5, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 100, 100);
    }
    static CDrawObject Swirl(int32_t kind, float a1, float a2)
    {
        CDrawObject shape = Swirl(kind);
        shape.m_fAdjust1 = a1;
        shape.m_fAdjust2 = a2;
        return shape;
    }
    static GraphicsPath Build(CDrawObject& shape, float x = 0, float y = 0, float w = 100, float h = 100)
    {
        GraphicsPath path;
        shape.BuildSwirlPath(&path, x, y, w, h);
        return path;
    }
    FakePageView m_view;
};

void ExpectNear(const PointF& got, float x, float y, float tol, const char* what)
{
    EXPECT_NEAR(got.X, x, tol) << what;
    EXPECT_NEAR(got.Y, y, tol) << what;
}

TEST_F(SwirlOutlinesTest, KindsOutsideTheTableAppendNothingAndKind28IsKind25)
{
    for (int32_t kind : {0, 29, -1}) {
        CDrawObject shape = Swirl(kind);
        shape.m_path.AddRectangle(RectF(1, 1, 2, 2));
        EXPECT_EQ(Build(shape).GetPointCount(), 0) << kind;
        EXPECT_EQ(shape.m_path.GetPointCount(), 4) << "the swirl dispatcher leaves the kept outline alone";
    }
    for (auto [a1, a2] : {std::pair{0.4f, 0.6f}, std::pair{1.0f, 0.5f}}) {
        CDrawObject a = Swirl(28, a1, a2), b = Swirl(25, a1, a2);
        EXPECT_TRUE(SamePath(Build(a, 5, 5, 120, 80), Build(b, 5, 5, 120, 80)));
    }
    // Every kind of the table builds something with its defaults.
    for (int32_t kind = 1; kind <= 28; ++kind) {
        CDrawObject shape = Swirl(kind);
        EXPECT_GT(Build(shape).GetPointCount(), 3) << kind;
    }
}

TEST_F(SwirlOutlinesTest, SquareSpiralsStoreTheirStateAndTheOthersWriteNothing)
{
    for (int32_t kind = 1; kind <= 28; ++kind) {
        CDrawObject shape = Swirl(kind, 0.7f, 0.5f);
        shape.m_nPerspective = 1;
        const GraphicsPath path = Build(shape);
        const bool bSpiral = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 7;
        EXPECT_EQ(shape.m_nPerspective, bSpiral ? 100 : 1) << kind;
        if (bSpiral) {
            // The corner points are those of the spiral's own box.
            const RectF box = BoundsOf(path);
            EXPECT_LE(shape.m_ptCorners[0].X, box.X + 1.0f) << kind;
            EXPECT_GE(shape.m_ptCorners[3].X, box.X + box.Width - 1.0f) << kind;
        }
        if (kind != 19) {
            EXPECT_EQ(shape.m_fAdjust1, 0.7f) << kind;
            EXPECT_EQ(shape.m_fAdjust2, 0.5f) << kind;
        }
    }
    // Kind 2 on a frame without area does nothing at all.
    CDrawObject flat = Swirl(2);
    flat.m_nPerspective = 2;
    EXPECT_EQ(Build(flat, 0, 0, 0, 50).GetPointCount(), 0);
    EXPECT_EQ(flat.m_nPerspective, 2);
}

TEST_F(SwirlOutlinesTest, Kind2TakesOneStepPerFiveDegreesOf1080A2)
{
    // With A1 0.2 on (0, 0, 100, 100): the square of step N has side 2 + 0.1 (N - 1), is moved
    // 0.4 (N - 1) both ways and turned 5 (N - 1) degrees about (50, 50); its top-left corner is
    // the join's first control point, after the inner arm's N - 1 nodes.
    const struct {
        float a2;
        int steps;
        float x, y;  // the top-left corner of the last step
    } cases[] = {
        {0.5f, 108, 10.5119f, 16.8655f},   // 0 to 535 degrees
        {0.8f, 173, -33.4029f, 42.7033f},  // 0 to 860 degrees
    };
    for (const auto& c : cases) {
        CDrawObject shape = Swirl(2, 0.2f, c.a2);
        const GraphicsPath path = Build(shape);
        const size_t innerEnd = size_t(3 * (c.steps - 2));
        ASSERT_GT(path.Points().size(), innerEnd + 2) << c.a2;
        EXPECT_EQ(path.Points()[innerEnd], path.Points()[innerEnd + 1]) << "the join starts at the inner arm's end";
        ExpectNear(path.Points()[innerEnd + 2], c.x, c.y, 0.05f, "the last step's top-left corner");
        EXPECT_EQ(FigureStarts(path).size(), 1u);
        EXPECT_EQ(path.GetPointCount(), 6 * c.steps - 9) << "inner arm, join, outer arm";
    }
    // A stored ratio past what an arm holds stops at 1,000 steps; one that is no number runs
    // none and leaves no band.
    CDrawObject many = Swirl(2, 0.2f, 50.0f);
    EXPECT_EQ(Build(many).GetPointCount(), 6 * 1000 - 9);
    CDrawObject none = Swirl(2, 0.2f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Build(none).GetPointCount(), 0);
    EXPECT_EQ(none.m_nPerspective, 100);
}

TEST_F(SwirlOutlinesTest, ShrinkingSpiralsEndWhereTheSquareVanishes)
{
    // Kind 7 on (0, 0, 100, 100), A1 0.15: the side 24.2 - 0.3 (i - 74) is 0.2 at i = 154 and
    // negative after, so every later step repeats step 155's corners and both arms end at the
    // middle of its TR and BR: (96.3, 96.2) turned 770 degrees about (70, 70).
    CDrawObject turning = Swirl(7);
    const GraphicsPath path = Build(turning);
    const size_t innerLast = size_t(3 * 215);
    ExpectNear(path.Points()[innerLast], 66.835f, 106.988f, 0.02f, "kind 7's end");
    for (int i = 155; i < 215; ++i)
        EXPECT_EQ(path.Points()[size_t(3 * i)], path.Points()[size_t(3 * 154)]) << "step " << i + 1;
    EXPECT_NE(path.Points()[size_t(3 * 153)], path.Points()[size_t(3 * 154)]);

    // Kind 3 with its defaults: side 50 - 0.8 i, last positive at i = 62; its inner arm runs
    // from step 8, so node 55 is step 63's TR, and the end is the middle of that square's TR
    // and BR turned 620 degrees.
    CDrawObject shrinking = Swirl(3);
    const GraphicsPath spiral = Build(shrinking);
    ExpectNear(spiral.Points()[size_t(3 * 100)], 102.520f, -25.253f, 0.05f, "kind 3's end");
    EXPECT_EQ(spiral.Points()[size_t(3 * 99)], spiral.Points()[size_t(3 * 55)]);
}

TEST_F(SwirlOutlinesTest, Kind19ClampsItsTurnsAndKeepsItsOutline)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float a1, a2, keptA1, keptA2;
    } cases[] = {
        {0.3f, 0.8f, 0.5f, 0.6f},
        {0.7f, 0.5f, 0.7f, 0.5f},
        {0.5f, 0.6f, 0.5f, 0.6f},
        {nan, 2.0f, 0.5f, 0.6f},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Swirl(19, c.a1, c.a2);
        shape.m_nRotation = 30;
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(shape.m_fAdjust1, c.keptA1) << c.a1;
        EXPECT_EQ(shape.m_fAdjust2, c.keptA2) << c.a2;
        EXPECT_TRUE(SamePath(path, shape.m_path)) << "the raw outline, before any effect";
        EXPECT_TRUE(HasPointNear(path, c.keptA1 / 2 * 100, 50)) << "the inner turn at A1 / 2";
    }
}

TEST_F(SwirlOutlinesTest, Kind13CircleAndTail)
{
    // Taller than wide: R = 0.45 w = 36 about (40, 60); with A1 0 the arc has no sweep and the
    // tail starts and ends at the circle's bottom point, its controls at rho = 9 + 27 A2 right
    // of the centre.
    CDrawObject shape = Swirl(13, 0.0f, 1.0f);
    const GraphicsPath path = Build(shape, 0, 0, 80, 120);
    ASSERT_GE(path.GetPointCount(), 4);
    ExpectNear(path.Points().front(), 40, 96, 1e-3f, "the bottom point");
    ExpectNear(path.Points().back(), 40, 96, 1e-3f, "the tail's end");
    EXPECT_TRUE(HasPointNear(path, 40 + 36, 60, 1e-3f)) << "both controls on the ray at angle 0";
    // A1 0.5: the arc turns back 180 degrees to the top point, the controls at -67.5 and
    // -22.5 degrees.
    CDrawObject half = Swirl(13, 0.5f, 1.0f);
    const GraphicsPath p = Build(half, 0, 0, 80, 120);
    EXPECT_TRUE(HasPointNear(p, 40, 24, 1e-3f)) << "the top of the circle";
    EXPECT_TRUE(HasPointNear(p, 40 + 36 * std::cos(-1.1780972f), 60 + 36 * std::sin(-1.1780972f), 1e-3f));
    ExpectNear(p.Points().back(), 40, 96, 1e-3f, "the tail ends at the bottom");
}

TEST_F(SwirlOutlinesTest, LineWidthThickensOnlyTheWidenedKinds)
{
    // The pen is 2 (kind 24) or 3 (kind 27) line widths wide: the band grows by that much
    // across each time the line width grows by one, measured where the curves turn: across the
    // tendrils' outer arcs (kind 24) and over the band's curls (kind 27).
    const struct {
        int32_t kind;
        float perWidth;
        bool bAcross;
    } widened[] = {{24, 2.0f, true}, {27, 3.0f, false}};
    for (const auto& c : widened) {
        float height[3];
        const float widths[3] = {1.0f, 2.0f, 4.0f};
        for (int i = 0; i < 3; ++i) {
            CDrawObject shape = Swirl(c.kind);
            shape.m_fLineWidth = widths[i];
            const RectF box = BoundsOf(Build(shape, 0, 0, 200, 100));
            height[i] = c.bAcross ? box.Width : box.Height;
        }
        EXPECT_NEAR(height[1] - height[0], c.perWidth, 0.3f) << c.kind;
        EXPECT_NEAR(height[2] - height[1], 2 * c.perWidth, 0.6f) << c.kind << ": doubling doubles the growth";
    }
    for (int32_t kind = 1; kind <= 28; ++kind) {
        if (kind == 24 || kind == 27)
            continue;
        CDrawObject thin = Swirl(kind), thick = Swirl(kind);
        thick.m_fLineWidth = 2.0f;
        EXPECT_TRUE(SamePath(Build(thin), Build(thick))) << kind;
    }
}

TEST_F(SwirlOutlinesTest, CurlBandsAndChainsStartWhereTheTableSays)
{
    const struct {
        int32_t kind;
        float x, y;  // the first point on (0, 0, 100, 100) with the defaults
        bool bClosed;
    } cases[] = {
        {6, 25, 94, false},  {8, 0, 0, true},     {9, 50, 100, false}, {10, 50, 100, false},
        {11, 10, 100, false}, {12, 0, 50, true},   {14, 0, 100, true},  {15, 30, 55, true},
        {16, 20, 100, false}, {17, 50, 100, true}, {18, 50, 100, false}, {20, 0, 100, true},
        {21, 0, 65, true},   {22, 45, 94, true},  {23, 10, 94, true},  {25, 0, 0, true},
        {26, 0, 50, true},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Swirl(c.kind);
        const GraphicsPath path = Build(shape);
        ASSERT_GT(path.GetPointCount(), 0) << c.kind;
        ExpectNear(path.Points().front(), c.x, c.y, 1e-3f, std::to_string(c.kind).c_str());
        EXPECT_EQ((path.Types().back() & Gdiplus::PathPointTypeCloseSubpath) != 0, c.bClosed) << c.kind;
    }
}

} // namespace
