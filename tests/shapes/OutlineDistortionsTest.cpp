// Outline distortions on hand-made outlines of a 100 x 100 shape at the origin; the expected
// points are worked out by hand from the control-point and step rules.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class OutlineDistortionsTest : public ::testing::Test {
protected:
    CDrawObject Shape(int32_t distortion, float p4, float p5 = 0.0f, int32_t kind = 1)
    {
        CDrawObject s(4, 124, kind, 1.0f, 0, 0, FALSE, 0, 0, 0, 100, 100);
        s.m_rcShape = s.m_rcBounds;
        s.m_nDistortion = distortion;
        s.m_fDistortionParam4 = p4;
        s.m_fDistortionParam5 = p5;
        return s;
    }
    static GraphicsPath Polygon(std::initializer_list<PointF> pts)
    {
        GraphicsPath path;
        path.AddPolygon(std::data(pts), Gdiplus::INT(pts.size()));
        return path;
    }
    static GraphicsPath Square() { return Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}); }

    FakePageView m_view;
};

void ExpectNear(const PointF& a, const PointF& b, const char* what, float tol = 0.01f)
{
    EXPECT_NEAR(a.X, b.X, tol) << what;
    EXPECT_NEAR(a.Y, b.Y, tol) << what;
}

// The path's points with runs of equal points collapsed.
std::vector<PointF> Distinct(const GraphicsPath& path)
{
    std::vector<PointF> out;
    for (const PointF& p : path.Points())
        if (out.empty() || !(std::fabs(out.back().X - p.X) < 1e-4f && std::fabs(out.back().Y - p.Y) < 1e-4f))
            out.push_back(p);
    return out;
}

} // namespace

TEST_F(OutlineDistortionsTest, PuckerAndBloatPlaceTheirControlPointsByTheFactors)
{
    const struct {
        const char* name;
        int32_t preset;
        float a, b;
        PointF first[4];  // the Bezier of the top edge (0,0)-(100,0), centre (50,50)
    } cases[] = {
        // Factor 1: controls on the corners, the edge stays straight.
        {"pucker 1", 1, 1.0f, 0.0f, {{0, 0}, {0, 0}, {100, 0}, {100, 0}}},
        {"pucker 0.5", 1, 0.5f, 0.0f, {{0, 0}, {25, 25}, {75, 25}, {100, 0}}},
        // Ends pulled halfway in; controls (25,0) and (75,0) pushed out from the centre by 1/0.65.
        {"bloat a", 2, 0.5f, 0.0f, {{25, 25}, {50 - 25 / 0.65f, 50 - 50 / 0.65f}, {50 + 25 / 0.65f, 50 - 50 / 0.65f}, {75, 25}}},
        // b·P + (1 - b)·M with b = 0.5 gives the same controls when a is not positive.
        {"bloat b", 2, -1.0f, 0.5f, {{25, 25}, {50 - 25 / 0.65f, 50 - 50 / 0.65f}, {50 + 25 / 0.65f, 50 - 50 / 0.65f}, {75, 25}}},
    };
    for (const auto& c : cases) {
        CDrawObject s = Shape(c.preset, c.a, c.b);
        GraphicsPath path = Square();
        s.ApplyPuckerBloat(&path);
        ASSERT_EQ(path.GetPointCount(), 16) << c.name;  // four Beziers in one closed figure
        for (int i = 0; i < 4; ++i)
            ExpectNear(path.Points()[size_t(i)], c.first[i], c.name);
        EXPECT_EQ(path.Types().back() & Gdiplus::PathPointTypeCloseSubpath, Gdiplus::PathPointTypeCloseSubpath);
    }
    // Factor 1 keeps the outline's look: every point on the square, corners in place.
    CDrawObject s = Shape(1, 1.0f);
    GraphicsPath path = Square();
    s.ApplyPuckerBloat(&path);
    EXPECT_EQ(BoundsOf(path), RectF(0, 0, 100, 100));
    EXPECT_EQ(s.m_ptCorners[3], PointF(100, 100));
    // Bloat with neither factor positive leaves no outline.
    CDrawObject none = Shape(2, 0.0f, -1.0f);
    GraphicsPath gone = Square();
    none.ApplyPuckerBloat(&gone);
    EXPECT_EQ(gone.GetPointCount(), 0);
}

TEST_F(OutlineDistortionsTest, KindFourLeavesItsRepeatedLastPointOutOfPuckerAndBloat)
{
    for (auto [kind, segments] : {std::pair{4, 4}, std::pair{1, 5}}) {
        CDrawObject s = Shape(1, 0.5f, 0.0f, kind);
        GraphicsPath path = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
        s.ApplyPuckerBloat(&path);
        EXPECT_EQ(path.GetPointCount(), 4 * segments) << kind;
    }
}

TEST_F(OutlineDistortionsTest, TwistOfAngleZeroLeavesTheOutlineUnchanged)
{
    for (int32_t preset : {3, 4}) {
        CDrawObject s = Shape(preset, 0.0f);
        GraphicsPath path = Square();
        const GraphicsPath before = path;
        s.ApplyTwist(&path);
        EXPECT_EQ(path, before);
        // Through the pipeline too.
        GraphicsPath rebuilt;
        s.RebuildPath(&rebuilt);
        EXPECT_EQ(rebuilt, before) << preset;
    }
}

TEST_F(OutlineDistortionsTest, TwistTurnsPointsNearTheOriginMostAndTheFarthestNotAtAll)
{
    // Origin 7 is the top-left corner. The top edge's middle (50, 0) lies 50 from it; the
    // farthest point, (100, 100), lies R = 141.42 away: it turns by 90° x (R - 50) / R.
    const float turn = 1.570795f * (141.42136f - 50.0f) / 141.42136f;
    for (auto [preset, sign] : {std::pair{3, 1.0f}, std::pair{4, -1.0f}}) {
        CDrawObject s = Shape(preset, 90.0f);
        s.m_nDistortionParam1 = 7;
        GraphicsPath path = Square();
        s.ApplyTwist(&path);
        EXPECT_TRUE(HasPointNear(path, 100, 100, 0.01f)) << preset;
        EXPECT_TRUE(HasPointNear(path, 50 * std::cos(turn), sign * 50 * std::sin(turn), 0.05f)) << preset;
    }
}

TEST_F(OutlineDistortionsTest, TwistDropsPointsCrowdingTheOneBeforeThem)
{
    // Each kept point starts one 11-point curve (31 path points). The square keeps 16 points:
    // corners, edge middles and quarter points, less the closing repeat of the first. The
    // notch at (102, 2) lies within 5 of the corner before it, as do all the points that
    // split its edge, so it keeps the same 16.
    const GraphicsPath outlines[] = {Square(), Polygon({{0, 0}, {100, 0}, {102, 2}, {100, 100}, {0, 100}})};
    for (const GraphicsPath& outline : outlines) {
        CDrawObject s = Shape(3, 45.0f);
        GraphicsPath path = outline;
        s.ApplyTwist(&path);
        EXPECT_EQ(path.GetPointCount(), 16 * 31);
    }
    // An outline whose only kept point is the origin has nothing to turn about: it goes.
    CDrawObject s = Shape(3, 45.0f);
    s.m_rcBounds = CRect(0, 0, 0, 0);
    GraphicsPath dot = Polygon({{0, 0}, {1, 1}, {2, 0}});
    s.ApplyTwist(&dot);
    EXPECT_EQ(dot.GetPointCount(), 0);
}

TEST_F(OutlineDistortionsTest, ZigzagAlternatesSidesAlongEachSegment)
{
    // Top edge 40 long, step 10, amplitude 5: K = 4 and the side starts at -1.
    CDrawObject s = Shape(5, 10.0f, 5.0f);
    GraphicsPath path = Polygon({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    s.ApplyZigzag(&path);
    const std::vector<PointF> pts = Distinct(path);
    const PointF expected[] = {{0, 0}, {0, -5}, {10, 5}, {20, -5}, {40, 0}};
    ASSERT_GE(pts.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        ExpectNear(pts[i], expected[i], "top edge");
    // The right edge, K = 2: one point pushed left, then the corner.
    ExpectNear(pts[5], PointF(35, 0), "right edge", 0.01f);
    ExpectNear(pts[6], PointF(40, 20), "right edge");
    EXPECT_EQ(path.Types().back() & Gdiplus::PathPointTypeCloseSubpath, Gdiplus::PathPointTypeCloseSubpath);
}

TEST_F(OutlineDistortionsTest, ZigzagAndWaveWithoutWholeStepsLeaveAnEmptyOutline)
{
    const struct {
        int32_t preset;
        float step;
    } cases[] = {{5, 150.0f}, {6, 150.0f}, {5, 0.5f}, {6, 0.5f}, {5, 0.0f}, {6, -3.0f}, {5, 1e30f}};
    for (const auto& c : cases) {
        CDrawObject s = Shape(c.preset, c.step, 4.0f);
        GraphicsPath path = Square();
        s.ApplyZigzag(&path);
        EXPECT_EQ(path.GetPointCount(), 0) << c.preset << " step " << c.step;
    }
}

TEST_F(OutlineDistortionsTest, WaveOfAnOddStepCountEndsOnTheCorner)
{
    // Every side is 30 long with step 10: K = 3, so the last curve of a side covers one step.
    CDrawObject s = Shape(6, 10.0f, 4.0f);
    GraphicsPath path = Polygon({{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    s.ApplyZigzag(&path);
    ASSERT_GT(path.GetPointCount(), 0);
    EXPECT_TRUE(HasPointNear(path, 30, 0, 0.01f));
    EXPECT_TRUE(HasPointNear(path, 30, 30, 0.01f));
    const RectF b = BoundsOf(path);
    EXPECT_LT(b.GetRight(), 36.0f);
    EXPECT_GT(b.X, -6.0f);
}

TEST_F(OutlineDistortionsTest, KindFourTakesTheStarOfItsWidenedOutline)
{
    for (int32_t preset : {5, 6}) {
        CDrawObject s = Shape(preset, 0.0f, 0.0f, 4);
        GraphicsPath path;
        path.AddEllipse(RectF(0, 0, 100, 100));
        GraphicsPath widened = path;
        widened.Outline(nullptr, 0.25f);
        s.ApplyZigzag(&path);
        ASSERT_EQ(path.GetPointCount() > 0, true);
        if (preset == 5) {
            // A polyline: even points stay on the outline, odd points go to the centre (h = 0).
            ASSERT_EQ(path.GetPointCount(), widened.GetPointCount());
            for (size_t i = 0; i < path.Points().size(); ++i)
                ExpectNear(path.Points()[i], i % 2 ? PointF(50, 50) : widened.Points()[i], "star");
        } else {
            EXPECT_TRUE(HasPointNear(path, 50, 50, 0.01f));
        }
    }
    CDrawObject s = Shape(5, 9.5f, 0.0f, 4);
    s.ApplyZigzagEllipse(nullptr);
}
