// The stroke areas: side lines by direction, the swept band of one, two and more points (all
// Beziers, closed), the widened and the tapered shapes as Bezier sequences of 3k+1 points.
#include "curves/CurveTestSupport.h"
#include "curves/tools/StrokeOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using curvetest::PointsOf;
using curvetest::TypesOf;

namespace {

using Points = std::vector<PointF>;

void ExpectNear(const PointF& got, const PointF& want, const char* what)
{
    EXPECT_NEAR(got.X, want.X, 0.01f) << what;
    EXPECT_NEAR(got.Y, want.Y, 0.01f) << what;
}

// One closed figure whose every point after the start is a Bezier point.
void ExpectOneBezierFigure(const GraphicsPath& path, const char* what)
{
    const std::vector<BYTE> t = TypesOf(path);
    ASSERT_GE(t.size(), 4u) << what;
    EXPECT_EQ((t.size() - 1) % 3, 0u) << what;
    EXPECT_EQ(t.front(), Gdiplus::PathPointTypeStart) << what;
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeBezier) << what << " point " << i;
    EXPECT_TRUE(t.back() & Gdiplus::PathPointTypeCloseSubpath) << what;
}

Points Anchors(const GraphicsPath& path)
{
    const Points p = PointsOf(path);
    Points out;
    for (size_t i = 0; i < p.size(); i += 3)
        out.push_back(p[i]);
    return out;
}

TEST(StrokeOffsets, EachDirectionPutsTheFirstSideOnTheLeftOfTheNormal)
{
    struct {
        const char* name;
        PointF to;
        PointF e;
    } cases[] = {
        {"right", {10, 0}, {0, 5}},     {"down", {0, 10}, {-5, 0}},  {"left and down", {-10, 10}, {-3.5355f, -3.5355f}},
        {"left", {-10, 0}, {0, -5}},    {"up", {0, -10}, {5, 0}},    {"right and up", {10, -10}, {3.5355f, 3.5355f}},
    };
    for (const auto& k : cases) {
        const PointF pts[] = {{0, 0}, k.to};
        PointF e[2], f[2];
        CCurveObject::ComputeStrokeOffsets(pts, 2, 10, e, f);
        ExpectNear(e[0], k.e, k.name);
        ExpectNear(f[0], PointF(-k.e.X, -k.e.Y), k.name);
        ExpectNear(e[1], PointF(k.to.X + k.e.X, k.to.Y + k.e.Y), k.name);
    }
    // One point, or no second side, leaves the arrays alone.
    PointF e[1] = {{7, 7}}, f[1] = {{7, 7}};
    const PointF one[] = {{0, 0}};
    CCurveObject::ComputeStrokeOffsets(one, 1, 10, e, f);
    EXPECT_EQ(e[0], PointF(7, 7));
}

TEST(SweptBand, OneAndTwoPointsAreStraightSidedFiguresOfBeziersOnly)
{
    GraphicsPath square;
    const PointF one[] = {{50, 50}};
    BuildSweptStrokeArea(1, one, &square, 20.0f);
    ExpectOneBezierFigure(square, "one point");
    EXPECT_EQ(Anchors(square), (Points{{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}}));

    GraphicsPath band;
    const PointF two[] = {{0, 0}, {100, 0}};
    BuildSweptStrokeArea(2, two, &band, 20.0f);
    ExpectOneBezierFigure(band, "two points");
    EXPECT_EQ(Anchors(band), (Points{{0, 10}, {100, 10}, {100, -10}, {0, -10}, {0, 10}}));
    // Each side is straight: its controls at one and three quarters.
    const Points p = PointsOf(band);
    EXPECT_EQ(p[1], PointF(25, 10));
    EXPECT_EQ(p[2], PointF(75, 10));

    // Straight up: the band lies on both sides, the first side on the right.
    GraphicsPath up;
    const PointF upward[] = {{0, 100}, {0, 0}};
    BuildSweptStrokeArea(2, upward, &up, 20.0f);
    Gdiplus::RectF box;
    up.GetBounds(&box);
    EXPECT_NEAR(box.X, -10.0f, 0.01f);
    EXPECT_NEAR(box.GetRight(), 10.0f, 0.01f);
    ExpectNear(PointsOf(up)[0], PointF(10, 100), "upward start");
}

TEST(SweptBand, ALongerStrokeIsTwoSplinesJoinedAndClosedByBeziers)
{
    GraphicsPath band;
    const PointF pts[] = {{0, 0}, {50, 20}, {100, 0}, {150, 30}};
    BuildSweptStrokeArea(4, pts, &band, 10.0f);
    ExpectOneBezierFigure(band, "four points");
    // Three spline pieces a side, the join between the sides and the closing piece.
    EXPECT_EQ(band.GetPointCount(), 1 + 3 * (3 + 1 + 3 + 1));
}

TEST(StrokeShape, TheTaperedShapeMeetsOnceAtTheTip)
{
    for (int n : {2, 3, 5, 12}) {
        Points pts;
        for (int i = 0; i < n; ++i)
            pts.emplace_back(float(10 * i), float((i % 2) * 7));
        GraphicsPath shape;
        BuildStrokeShape(1, pts.data(), &shape, n, 10.0f);
        ExpectOneBezierFigure(shape, "tapered");
        const Points p = PointsOf(shape);
        EXPECT_EQ(p.size(), size_t(6 * (n - 1) + 1)) << n;
        EXPECT_EQ(std::count(p.begin(), p.end(), pts.back()), 1) << "the tip once, n = " << n;
        EXPECT_EQ(p[size_t(3 * (n - 1))], pts.back());
        // Full width at the first point.
        EXPECT_NEAR(std::hypot(p.front().X - p.back().X, p.front().Y - p.back().Y), 10.0f, 0.01f) << n;
    }
}

TEST(StrokeShape, TheWidenedShapeIsCutToABezierSequence)
{
    const PointF pts[] = {{0, 0}, {40, 10}, {80, 0}};
    GraphicsPath shape;
    BuildStrokeShape(0, pts, &shape, 3, 20.0f);
    ASSERT_GT(shape.GetPointCount(), 4);
    EXPECT_EQ((shape.GetPointCount() - 1) % 3, 0);
    Gdiplus::RectF box;
    shape.GetBounds(&box);
    EXPECT_NEAR(box.X, -10.0f, 2.0f);
    EXPECT_NEAR(box.GetRight(), 90.0f, 2.0f);
}

} // namespace
