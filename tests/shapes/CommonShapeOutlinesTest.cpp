// The outlines of the common shapes 1 to 11: corner tables, parameters written back, the
// stored copy of the outline.
#include "shapes/CDrawObject.h"

#include "tests/shapes/CommonShapeFixture.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class CommonShapeOutlinesTest : public CommonShapeFixture {
protected:
    static bool HasClosedLastFigure(const GraphicsPath& path)
    {
        return !path.Types().empty() && (path.Types().back() & Gdiplus::PathPointTypeCloseSubpath) != 0;
    }
    static int CountType(const GraphicsPath& path, BYTE type)
    {
        int n = 0;
        for (BYTE t : path.Types())
            n += (t & Gdiplus::PathPointTypePathTypeMask) == type ? 1 : 0;
        return n;
    }
};

TEST_F(CommonShapeOutlinesTest, RectangleGridLinesFormOneSerpentineAfterTheRectangle)
{
    const struct {
        float a1, a2;
        std::vector<PointF> mustHave;
        size_t figures;
    } cases[] = {
        // Four vertical bands: lines at 250, 500, 750 and 1000, then the top edge back to 0.
        {0.0f, 0.25f, {{250, 0}, {250, 1000}, {500, 1000}, {500, 0}, {750, 0}, {750, 1000}, {1000, 1000}}, 2},
        // Two bands: one pass, lines at the middle and the right edge.
        {0.0f, 0.5f, {{500, 0}, {500, 1000}, {1000, 1000}}, 2},
        // Three horizontal bands: 1/0.3 truncates to 3, lines at 333 and 666.
        {0.3f, 0.0f, {{0, 333}, {1000, 333}, {1000, 666}, {0, 666}, {0, 1000}}, 2},
        // Both ways: the horizontal lines continue the vertical serpentine.
        {0.5f, 0.5f, {{500, 0}, {0, 500}, {1000, 500}}, 2},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Kind(1, 0, 0, c.a1, c.a2);
        GraphicsPath path = Build(shape, RectF(0, 0, 1000, 1000));
        EXPECT_EQ(FigureStarts(path).size(), c.figures) << c.a1 << " " << c.a2;
        for (const PointF& p : c.mustHave)
            EXPECT_TRUE(HasPointNear(path, p.X, p.Y)) << p.X << "," << p.Y << " for " << c.a1 << " " << c.a2;
        EXPECT_EQ(path.Points().back(), PointF(0, 0)) << "the serpentine ends at the top-left corner";
        EXPECT_EQ(shape.m_path, path);
    }

    // One band (A2 0.9): no grid line, but the top edge line is still added.
    CDrawObject one = Kind(1, 0, 0, 0.0f, 0.9f);
    GraphicsPath path = Build(one, RectF(10.6f, 20.4f, 100, 50));
    ASSERT_EQ(FigureStarts(path).size(), 2u);
    EXPECT_EQ(path.Points()[4], PointF(110, 20)) << "truncated right end";
    EXPECT_EQ(path.Points().back(), PointF(10, 20));

    // No grid: the bare rectangle.
    CDrawObject plain = Kind(1, 0, 0, 0.0f, 0.0f);
    EXPECT_EQ(Build(plain, RectF(0, 0, 10, 10)).GetPointCount(), 4);
}

TEST_F(CommonShapeOutlinesTest, RectangleGridFromAStoredRatioNearZeroIsBounded)
{
    CDrawObject shape = Kind(1, 0, 0, 1e-9f, 1e-9f);
    GraphicsPath path = Build(shape, RectF(0, 0, 100, 100));
    EXPECT_LE(path.GetPointCount(), 4 + 2 * (1000 + 2) + 2 * (1000 + 2));
    EXPECT_GT(path.GetPointCount(), 1000);
}

TEST_F(CommonShapeOutlinesTest, RoundRectangleCornersAreTruncated)
{
    // s = 50.3, dd = 10.06: corner squares of 10 at x 10 and 10 + trunc(90.54) = 100, y 20 and
    // 20 + trunc(40.24) = 60.
    CDrawObject shape = Kind(2, 0, 0, 0.0f, 0.2f);
    GraphicsPath path = Build(shape, RectF(10.7f, 20.9f, 100.6f, 50.3f));
    const RectF b = BoundsOf(path);
    EXPECT_NEAR(b.X, 10.0f, 0.01f);
    EXPECT_NEAR(b.Y, 20.0f, 0.01f);
    EXPECT_NEAR(b.GetRight(), 110.0f, 0.01f);
    EXPECT_NEAR(b.GetBottom(), 70.0f, 0.01f);
    EXPECT_TRUE(HasPointNear(path, 10, 25)) << "left end of the top-left quarter";
    EXPECT_TRUE(HasPointNear(path, 15, 20)) << "top end of the top-left quarter";
    EXPECT_FALSE(HasPointNear(path, 10, 20)) << "the corner itself is cut";
    EXPECT_TRUE(HasClosedLastFigure(path));
    EXPECT_EQ(shape.m_path, path);
}

TEST_F(CommonShapeOutlinesTest, RoundRectangleWithoutCornersIsThePlainRectangle)
{
    CDrawObject shape = Kind(2, 0, 0, 0.0f, 0.0f);
    GraphicsPath path = Build(shape, RectF(10.7f, 20.9f, 100.6f, 50.3f));
    const std::vector<PointF> corners = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};
    EXPECT_EQ(path.Points(), corners);
    EXPECT_TRUE(HasClosedLastFigure(path));
}

TEST_F(CommonShapeOutlinesTest, CircleSitsInTheTopLeftCornerAndLeavesTheStoredOutline)
{
    CDrawObject shape = Kind(3, 0, 360, 0.0f, 0.5f);
    shape.m_path.AddRectangle(RectF(1, 2, 3, 4));
    GraphicsPath path = Build(shape, RectF(0, 0, 400, 300));
    const RectF b = BoundsOf(path);
    EXPECT_NEAR(b.X, 0.0f, 0.01f);
    EXPECT_NEAR(b.Width, 300.0f, 0.01f);
    EXPECT_NEAR(b.Height, 300.0f, 0.01f);
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_TRUE(HasClosedLastFigure(path));
    EXPECT_EQ(shape.m_path.GetPointCount(), 4) << "the circle builder keeps m_path";
    // The default inset 0.5 leaves an inner arc of no size: a plain disc.
    EXPECT_TRUE(path.IsVisible(150.0f, 150.0f));
}

TEST_F(CommonShapeOutlinesTest, CircleAndEllipseRingsTraceTheInnerEdgeBack)
{
    // Ring of the circle: inset 0.25 of s = 200 is 50, the hole a circle of 100 at (50, 50).
    CDrawObject circle = Kind(3, 0, 360, 0.0f, 0.25f);
    GraphicsPath ring = Build(circle, RectF(0, 0, 200, 300));
    EXPECT_FALSE(ring.IsVisible(100.0f, 100.0f)) << "hole";
    EXPECT_TRUE(ring.IsVisible(25.0f, 100.0f)) << "band";
    EXPECT_FALSE(ring.IsVisible(100.0f, 250.0f)) << "below the circle";

    // Ring of the ellipse: the inset is the width's fraction both ways, the figure stays open.
    CDrawObject ellipse = Kind(4, 0, 360, 0.0f, 0.1f);
    GraphicsPath er = Build(ellipse, RectF(0, 0, 400, 200));
    EXPECT_FALSE(er.IsVisible(200.0f, 100.0f));
    EXPECT_TRUE(er.IsVisible(200.0f, 20.0f)) << "band at the top, 40 deep";
    EXPECT_FALSE(HasClosedLastFigure(er));
    EXPECT_EQ(ellipse.m_path, er);

    // A quarter ring segment from 0 to 90: in the lower right only.
    CDrawObject seg = Kind(4, 0, 90, 0.0f, 0.1f);
    GraphicsPath sr = Build(seg, RectF(0, 0, 400, 400));
    EXPECT_TRUE(sr.IsVisible(200.0f + 180.0f * 0.7071f, 200.0f + 180.0f * 0.7071f));
    EXPECT_FALSE(sr.IsVisible(200.0f - 180.0f * 0.7071f, 200.0f + 180.0f * 0.7071f));
}

TEST_F(CommonShapeOutlinesTest, ArcWithoutRingIsClosedByItsChordForTheCircleAndOpenForTheEllipse)
{
    CDrawObject circle = Kind(3, 0, 180, 0.0f, 0.0f);
    GraphicsPath c = Build(circle, RectF(0, 0, 100, 100));
    EXPECT_TRUE(HasClosedLastFigure(c));
    EXPECT_TRUE(HasPointNear(c, 100, 50));
    EXPECT_TRUE(HasPointNear(c, 0, 50));
    EXPECT_TRUE(HasPointNear(c, 50, 100));

    CDrawObject ellipse = Kind(4, 0, 180, 0.0f, 0.0f);
    GraphicsPath e = Build(ellipse, RectF(0, 0, 100, 100));
    EXPECT_FALSE(HasClosedLastFigure(e));
}

TEST_F(CommonShapeOutlinesTest, RegularPolygonCornerTables)
{
    // Square 200 x 200 at the origin: R = 100 about (100, 100); corner = centre + R (cos, sin).
    const float c45 = 100.0f * 0.70710678f;
    const float c18 = 100.0f * 0.95105652f, s18 = 100.0f * 0.30901699f;
    const float c54 = 100.0f * 0.58778525f, s54 = 100.0f * 0.80901699f;
    const struct {
        int32_t kind, step;
        std::vector<PointF> corners;
    } cases[] = {
        // Pentagon: corner at the top, -18, 54, 126, 198, 270 degrees.
        {5, 72,
         {{100 + c18, 100 - s18}, {100 + c54, 100 + s54}, {100 - c54, 100 + s54}, {100 - c18, 100 - s18}, {100, 0}}},
        // Step 90 on the pentagon: a diamond.
        {5, 90, {{200, 100}, {100, 200}, {0, 100}, {100, 0}}},
        // Step 120 on the pentagon: a triangle pointing up.
        {5, 120, {{100 + 86.60254f, 150}, {100 - 86.60254f, 150}, {100, 0}}},
        // Hexagon: flat top and bottom.
        {9, 60, {{200, 100}, {150, 100 + 86.60254f}, {50, 100 + 86.60254f}, {0, 100}, {50, 100 - 86.60254f},
                 {150, 100 - 86.60254f}}},
        // Step 120 on the hexagon: a triangle pointing right.
        {9, 120, {{200, 100}, {50, 100 + 86.60254f}, {50, 100 - 86.60254f}}},
        // Octagon: corners at 22.5 + 45 i.
        {11, 45, {{100 + 92.387953f, 100 + 38.268343f}, {100 + 38.268343f, 100 + 92.387953f}}},
        // Step 90 on the octagon: a square, corners at 45, 135, 225, 315.
        {11, 90, {{100 + c45, 100 + c45}, {100 - c45, 100 + c45}, {100 - c45, 100 - c45}, {100 + c45, 100 - c45}}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Kind(c.kind, 0, c.step, 0.65f, 0.0f);
        GraphicsPath path = Build(shape, RectF(0, 0, 200, 200));
        for (const PointF& p : c.corners)
            EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.02f)) << c.kind << " step " << c.step << " " << p.X << "," << p.Y;
        EXPECT_EQ(path.GetPointCount(), int(360 / c.step)) << c.kind << " step " << c.step;
        EXPECT_TRUE(HasClosedLastFigure(path));
        EXPECT_EQ(shape.m_path, path);
    }

    // Step 50 on the hexagon: seven corners 50 degrees apart, the last edge shorter.
    CDrawObject seven = Kind(9, 0, 50, 0.0f, 0.0f);
    GraphicsPath p7 = Build(seven, RectF(0, 0, 200, 200));
    EXPECT_EQ(p7.GetPointCount(), 7);
    EXPECT_TRUE(HasPointNear(p7, 100 + 100 * std::cos(300 * 3.1415926f / 180), 100 + 100 * std::sin(300 * 3.1415926f / 180), 0.02f));
}

TEST_F(CommonShapeOutlinesTest, PolygonStepZeroTakesAndKeepsTheDefault)
{
    for (const auto& [kind, step] : {std::pair{5, 72}, std::pair{9, 60}, std::pair{11, 45}}) {
        CDrawObject shape = Kind(kind, 0, 0, 0.0f, 0.0f);
        GraphicsPath path = Build(shape, RectF(0, 0, 100, 100));
        EXPECT_EQ(shape.m_nShapeAngle, step) << kind;
        EXPECT_EQ(path.GetPointCount(), 360 / step) << kind;
    }
}

TEST_F(CommonShapeOutlinesTest, PolygonStepsWithoutTwoCornersDrawTheDefaultAndStayStored)
{
    for (int32_t bad : {181, 360, 400, -30}) {
        CDrawObject shape = Kind(5, 0, bad, 0.0f, 0.0f);
        GraphicsPath path = Build(shape, RectF(0, 0, 100, 100));
        EXPECT_EQ(path.GetPointCount(), 5) << bad;
        EXPECT_EQ(shape.m_nShapeAngle, bad);
    }
}

TEST_F(CommonShapeOutlinesTest, CurvedPolygonEdgesBulgeAndClampTheFactor)
{
    // Square step on the octagon, curved: four Bezier edges; A1 0.2 is raised to 0.5.
    CDrawObject shape = Kind(11, 0, 90, 0.2f, 0.5f);
    GraphicsPath path = Build(shape, RectF(0, 0, 200, 200));
    EXPECT_FLOAT_EQ(shape.m_fAdjust1, 0.5f);
    EXPECT_EQ(CountType(path, Gdiplus::PathPointTypeBezier), 12);
    // A1 0.5 doubles the control points' distance from the centre: the edge bulges past the
    // straight square's side (x = 170.7).
    EXPECT_GT(BoundsOf(path).GetRight(), 180.0f);

    // A1 above 1 pulls the edges in.
    CDrawObject in = Kind(11, 0, 90, 2.0f, 0.5f);
    GraphicsPath pin = Build(in, RectF(0, 0, 200, 200));
    EXPECT_FLOAT_EQ(in.m_fAdjust1, 2.0f);
    EXPECT_FALSE(pin.IsVisible(165.0f, 100.0f));
    EXPECT_TRUE(pin.IsVisible(100.0f, 100.0f));
}

TEST_F(CommonShapeOutlinesTest, RaceTrackCaps)
{
    // Landscape with the default caps: half circles at both ends.
    CDrawObject land = Kind(6, 0, 0, 1.0f, 1.0f);
    GraphicsPath l = Build(land, RectF(0, 0, 300, 100));
    for (const PointF& p : {PointF(50, 100), PointF(0, 50), PointF(50, 0), PointF(250, 0), PointF(300, 50), PointF(250, 100)})
        EXPECT_TRUE(HasPointNear(l, p.X, p.Y, 0.02f)) << p.X << "," << p.Y;
    EXPECT_TRUE(HasClosedLastFigure(l));
    EXPECT_EQ(land.m_path, l);

    // Portrait, A1 0.5 and A2 1: a half circle on top, a cap half as deep below.
    CDrawObject port = Kind(6, 0, 0, 0.5f, 1.0f);
    GraphicsPath p = Build(port, RectF(0, 0, 100, 300));
    for (const PointF& q : {PointF(0, 50), PointF(50, 0), PointF(100, 50), PointF(100, 275), PointF(50, 300), PointF(0, 275)})
        EXPECT_TRUE(HasPointNear(p, q.X, q.Y, 0.02f)) << q.X << "," << q.Y;

    // A zero on one side gives a flat end.
    CDrawObject flat = Kind(6, 0, 0, 1.0f, 0.0f);
    GraphicsPath f = Build(flat, RectF(0, 0, 300, 100));
    EXPECT_EQ(f.Points()[0], PointF(0, 100));
    EXPECT_EQ(f.Points()[1], PointF(0, 0));
    EXPECT_NEAR(BoundsOf(f).X, 0.0f, 0.01f);
    EXPECT_TRUE(f.IsVisible(2.0f, 2.0f)) << "square corner at the flat end";
}

TEST_F(CommonShapeOutlinesTest, RhombusParallelogramAndTriangleCornerTables)
{
    CDrawObject rhombus = Kind(7, 0, 0, 0.3f, 0.6f);
    GraphicsPath r = Build(rhombus, RectF(0, 0, 100, 50));
    const std::vector<PointF> rc = {{30, 50}, {0, 30}, {30, 0}, {100, 30}};
    for (const PointF& p : rc)
        EXPECT_TRUE(HasPointNear(r, p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_NEAR(r.Points().front().X, 30.0f, 0.001f);
    EXPECT_NEAR(r.Points().front().Y, 50.0f, 0.001f);
    EXPECT_TRUE(HasClosedLastFigure(r));

    // Slant 0 is raised to 0.2 and stays.
    CDrawObject para = Kind(10, 0, 0, 0.0f, 0.0f);
    GraphicsPath pg = Build(para, RectF(0, 0, 100, 50));
    const std::vector<PointF> pc = {{20, 0}, {100, 0}, {80, 50}, {0, 50}};
    EXPECT_EQ(pg.Points(), pc);
    EXPECT_FLOAT_EQ(para.m_fAdjust2, 0.2f);
    EXPECT_EQ(para.m_path, pg);

    // The worked example: (100, 200, 400, 300), apex 0.5, rounding 1.
    CDrawObject tri = Kind(8, 0, 0, 0.5f, 1.0f);
    GraphicsPath t = Build(tri, RectF(100, 200, 400, 300));
    for (const PointF& p : {PointF(140, 440), PointF(180, 500), PointF(420, 500), PointF(460, 440), PointF(324, 230),
                            PointF(276, 230)})
        EXPECT_TRUE(HasPointNear(t, p.X, p.Y, 0.01f)) << p.X << "," << p.Y;
    EXPECT_EQ(t.Points().front(), PointF(140, 440));
    EXPECT_EQ(CountType(t, Gdiplus::PathPointTypeBezier), 9);
    EXPECT_EQ(tri.m_path, t);

    // No rounding: the plain triangle with its apex at 30 % of the width.
    CDrawObject sharp = Kind(8, 0, 0, 0.3f, 0.0f);
    GraphicsPath s = Build(sharp, RectF(0, 0, 100, 100));
    EXPECT_EQ(CountType(s, Gdiplus::PathPointTypeBezier), 0);
    for (const PointF& p : {PointF(0, 100), PointF(100, 100), PointF(30, 0)})
        EXPECT_TRUE(HasPointNear(s, p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_TRUE(s.IsVisible(30.0f, 5.0f));
    EXPECT_FALSE(s.IsVisible(60.0f, 5.0f));
}

} // namespace
