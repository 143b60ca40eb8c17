// Flatten, Widen, Outline and Warp: geometry checked against hand-worked shapes and, for the
// flattening tolerance, against the curve evaluated here from its Bernstein form.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

#include "gdiplus/PathTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Gdiplus;
using PathTestUtil::ExpectPath;

namespace {

double DistanceToSegment(double px, double py, PointF a, PointF b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.X + t * dx - px, a.Y + t * dy - py);
}

double DistanceToPolyline(double x, double y, const std::vector<PointF>& line)
{
    double best = 1e30;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        best = std::min(best, DistanceToSegment(x, y, line[i], line[i + 1]));
    return best;
}

WidenStyle Stroke(REAL width, LineJoin join = LineJoinMiter, LineCap cap = LineCapFlat)
{
    WidenStyle s;
    s.width = width;
    s.join = join;
    s.startCap = s.endCap = cap;
    return s;
}

} // namespace

TEST(PathGeometryTest, FlattenStaysWithinTheFlatness)
{
    const PointF c[4] = {{0, 0}, {100, 200}, {200, -100}, {300, 100}};
    for (REAL flatness : {0.25f, 1.0f, 0.05f}) {
        SCOPED_TRACE(flatness);
        GraphicsPath path;
        path.AddBezier(c[0], c[1], c[2], c[3]);
        ASSERT_EQ(path.Flatten(nullptr, flatness), Ok);
        const auto& types = path.Types();
        ASSERT_GE(types.size(), 3u);
        EXPECT_EQ(types.front(), 0);
        for (size_t i = 1; i < types.size(); ++i)
            EXPECT_EQ(types[i], 1);
        EXPECT_EQ(path.Points().front(), c[0]);
        EXPECT_EQ(path.Points().back(), c[3]);
        double worst = 0;
        for (int k = 0; k <= 2000; ++k) {
            const double t = k / 2000.0, u = 1 - t;
            const double x = u * u * u * c[0].X + 3 * u * u * t * c[1].X + 3 * u * t * t * c[2].X + t * t * t * c[3].X;
            const double y = u * u * u * c[0].Y + 3 * u * u * t * c[1].Y + 3 * u * t * t * c[2].Y + t * t * t * c[3].Y;
            worst = std::max(worst, DistanceToPolyline(x, y, path.Points()));
        }
        EXPECT_LE(worst, flatness + 1e-3);
    }
    // Closing flags and markers survive; lines are kept as they are.
    GraphicsPath ellipse;
    ellipse.AddLine(-10, 0, -5, 0);
    ellipse.SetMarker();
    ellipse.AddEllipse(0, 0, 200, 100);
    ellipse.Flatten();
    const auto& t = ellipse.Types();
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 0x21);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(t.back(), 0x81);
    EXPECT_GT(t.size(), 20u);
    // A matrix maps before flattening.
    GraphicsPath line;
    line.AddLine(1, 1, 2, 2);
    Matrix scale(10, 0, 0, 10, 0, 0);
    line.Flatten(&scale);
    ExpectPath(line, {{10, 10, 0}, {20, 20, 1}});
}

TEST(PathGeometryTest, FlattenHalvesEachBezierAsTheNativeLibraryDoes)
{
    // Each Bezier is halved until both control points lie within the flatness of the chord:
    // the quarter circle's control points stray 19.5 from its chord, 5.07 after one halving,
    // 1.28 after two and 0.32 after three, so flatness 1 takes 8 pieces and 0.25 takes 16.
    struct Case {
        const char* name;
        REAL flatness;
        std::vector<PathTestUtil::TypedPoint> expected;
    };
    const Case cases[] = {
        {"quarter circle at flatness 1: 9 points", 1.0f,
         {{100, 50, 0}, {98.984f, 60.077f, 1}, {96.071f, 69.462f, 1}, {91.461f, 77.955f, 1}, {85.355f, 85.355f, 1},
          {77.955f, 91.461f, 1}, {69.462f, 96.071f, 1}, {60.077f, 98.984f, 1}, {50, 100, 1}}},
        {"quarter circle at flatness 0.25: 17 points", 0.25f,
         {{100, 50, 0}, {99.742f, 55.112f, 1}, {98.984f, 60.077f, 1}, {97.752f, 64.868f, 1}, {96.071f, 69.462f, 1},
          {93.965f, 73.833f, 1}, {91.461f, 77.955f, 1}, {88.582f, 81.805f, 1}, {85.355f, 85.355f, 1},
          {81.805f, 88.582f, 1}, {77.955f, 91.461f, 1}, {73.833f, 93.965f, 1}, {69.462f, 96.071f, 1},
          {64.868f, 97.752f, 1}, {60.077f, 98.984f, 1}, {55.112f, 99.742f, 1}, {50, 100, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsPath path;
        path.AddArc(0.f, 0.f, 100.f, 100.f, 0.f, 90.f);
        ASSERT_EQ(path.Flatten(nullptr, c.flatness), Ok);
        ExpectPath(path, c.expected, 0.05f);
    }
    // The native figures as recorded, to the half unit.
    const PointF recorded[] = {{100, 50}, {99, 60}, {96, 69.5f}, {91.5f, 78}, {85.5f, 85.5f},
                               {78, 91.5f}, {69.5f, 96}, {60, 99}, {50, 100}};
    GraphicsPath quarter;
    quarter.AddArc(0.f, 0.f, 100.f, 100.f, 0.f, 90.f);
    quarter.Flatten(nullptr, 1.0f);
    ASSERT_EQ(quarter.GetPointCount(), 9);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(quarter.Points()[i].X, recorded[i].X, 0.25f) << i;
        EXPECT_NEAR(quarter.Points()[i].Y, recorded[i].Y, 0.25f) << i;
    }
    // Control points on the chord between its ends: the Bezier is one line.
    GraphicsPath straight;
    straight.AddBezier(0, 0, 10, 0, 20, 0, 30, 0);
    straight.Flatten(nullptr, 0.25f);
    ExpectPath(straight, {{0, 0, 0}, {30, 0, 1}});
    // Control points on the chord's line but beyond its end still bend it back: halved.
    GraphicsPath overshoot;
    overshoot.AddBezier(0, 0, 40, 0, 40, 0, 30, 0);
    overshoot.Flatten(nullptr, 0.25f);
    EXPECT_GT(overshoot.GetPointCount(), 2);
}

TEST(PathGeometryTest, WidenOpenAndClosedFigures)
{
    struct Case {
        const char* name;
        std::vector<PointF> points;
        bool closed;
        WidenStyle stroke;
        std::vector<PathTestUtil::TypedPoint> expected;
    };
    const Case cases[] = {
        {"flat caps", {{0, 0}, {100, 0}}, false, Stroke(5),
         {{0, -2.5f, 0}, {100, -2.5f, 1}, {100, 2.5f, 1}, {0, 2.5f, 0x81}}},
        // Square caps lengthen the rectangle by half the width at each end: still 4 points.
        {"square caps", {{0, 0}, {100, 0}}, false, Stroke(5, LineJoinMiter, LineCapSquare),
         {{-2.5f, -2.5f, 0}, {102.5f, -2.5f, 1}, {102.5f, 2.5f, 1}, {-2.5f, 2.5f, 0x81}}},
        // A triangle start cap ends on the first point again, which closes the figure.
        {"triangle caps", {{0, 0}, {100, 0}}, false, Stroke(4, LineJoinMiter, LineCapTriangle),
         {{0, -2, 0}, {100, -2, 1}, {102, 0, 1}, {100, 2, 1}, {0, 2, 1}, {-2, 0, 1}, {0, -2, 0x81}}},
        // The native outlines of (5, 10)-(50, 10) with a 10-unit pen, one row per cap.
        {"10-unit pen, flat caps", {{5, 10}, {50, 10}}, false, Stroke(10),
         {{5, 5, 0}, {50, 5, 1}, {50, 15, 1}, {5, 15, 0x81}}},
        {"10-unit pen, square caps", {{5, 10}, {50, 10}}, false, Stroke(10, LineJoinMiter, LineCapSquare),
         {{0, 5, 0}, {55, 5, 1}, {55, 15, 1}, {0, 15, 0x81}}},
        {"10-unit pen, triangle caps", {{5, 10}, {50, 10}}, false, Stroke(10, LineJoinMiter, LineCapTriangle),
         {{5, 5, 0}, {50, 5, 1}, {55, 10, 1}, {50, 15, 1}, {5, 15, 1}, {0, 10, 1}, {5, 5, 0x81}}},
        // Round caps are two quarter-circle Beziers each, handles 5 x 0.5523 = 2.76 long.
        {"10-unit pen, round caps", {{5, 10}, {50, 10}}, false, Stroke(10, LineJoinMiter, LineCapRound),
         {{5, 5, 0}, {50, 5, 1}, {52.76f, 5, 3}, {55, 7.24f, 3}, {55, 10, 3}, {55, 12.76f, 3}, {52.76f, 15, 3},
          {50, 15, 3}, {5, 15, 1}, {2.24f, 15, 3}, {0, 12.76f, 3}, {0, 10, 3}, {0, 7.24f, 3}, {2.24f, 5, 3},
          {5, 5, 0x83}}},
        // Dash style Dash, {3, 1} pen widths: 30 on, 10 off along 45 units.
        {"10-unit pen, dashes: one outline per dash", {{5, 5}, {50, 5}}, false,
         [] { WidenStyle s = Stroke(10); s.dashPattern = {3, 1}; return s; }(),
         {{5, 0, 0}, {35, 0, 1}, {35, 10, 1}, {5, 10, 0x81}, {45, 0, 0}, {50, 0, 1}, {50, 10, 1}, {45, 10, 0x81}}},
        // A right turn: the miter on the left, the inner corner where the offsets cross.
        {"miter corner", {{0, 0}, {100, 0}, {100, 100}}, false, Stroke(10),
         {{0, -5, 0}, {105, -5, 1}, {105, 100, 1}, {95, 100, 1}, {95, 5, 1}, {0, 5, 0x81}}},
        {"bevel corner", {{0, 0}, {100, 0}, {100, 100}}, false, Stroke(10, LineJoinBevel),
         {{0, -5, 0}, {100, -5, 1}, {105, 0, 1}, {105, 100, 1}, {95, 100, 1}, {95, 5, 1}, {0, 5, 0x81}}},
        // Miter limit 1 on a right angle (miter 1.414 half-widths): cut at one half-width.
        {"miter clipped at the limit", {{0, 0}, {100, 0}, {100, 100}}, false,
         [] { WidenStyle s = Stroke(10); s.miterLimit = 1; return s; }(),
         {{0, -5, 0}, {100, -5, 1}, {100 + 5 * 0.414214f, -5, 1}, {105, -5 * 0.414214f, 1}, {105, 0, 1},
          {105, 100, 1}, {95, 100, 1}, {95, 5, 1}, {0, 5, 0x81}}},
        {"miter-clipped join bevels past the limit", {{0, 0}, {100, 0}, {100, 100}}, false,
         [] { WidenStyle s = Stroke(10, LineJoinMiterClipped); s.miterLimit = 1; return s; }(),
         {{0, -5, 0}, {100, -5, 1}, {105, 0, 1}, {105, 100, 1}, {95, 100, 1}, {95, 5, 1}, {0, 5, 0x81}}},
        {"closed square: two rings", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, Stroke(2),
         {{-1, -1, 0}, {11, -1, 1}, {11, 11, 1}, {-1, 11, 0x81}, {1, 1, 0}, {1, 9, 1}, {9, 9, 1}, {9, 1, 0x81}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsPath path;
        c.closed ? path.AddPolygon(c.points.data(), INT(c.points.size()))
                 : path.AddLines(c.points.data(), INT(c.points.size()));
        ASSERT_EQ(path.Widen(c.stroke), Ok);
        ExpectPath(path, c.expected, 0.05f);
    }
}

TEST(PathGeometryTest, WidenedSegmentHitsTwoUnitsAsideButNotThree)
{
    GraphicsPath segment;
    segment.AddLine(0, 0, 100, 0);
    GraphicsPath widened(segment);
    widened.Widen(5.0f);
    struct Probe {
        REAL x, y;
        bool hit;
    };
    static constexpr Probe probes[] = {
        {50, 2, true}, {50, -2, true}, {50, 3, false}, {50, -3, false}, {-1, 0, false}, {101, 0, false}, {1, 0, true},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(bool(widened.IsVisible(p.x, p.y)), p.hit);
        EXPECT_EQ(bool(segment.IsOutlineVisible(p.x, p.y, Stroke(5))), p.hit);
    }
    // A hairline is widened one unit wide.
    GraphicsPath hairline(segment);
    hairline.Widen(0.0f);
    EXPECT_TRUE(hairline.IsVisible(50.f, 0.4f));
    EXPECT_FALSE(hairline.IsVisible(50.f, 0.6f));

    // A closed ring leaves its inside empty.
    GraphicsPath ring;
    ring.AddRectangle(RectF(0, 0, 10, 10));
    ring.Widen(2.0f);
    EXPECT_FALSE(ring.IsVisible(5.f, 5.f));
    EXPECT_TRUE(ring.IsVisible(0.f, 5.f));
    EXPECT_TRUE(ring.IsVisible(5.f, -0.9f));
    EXPECT_FALSE(ring.IsVisible(5.f, -1.1f));
}

TEST(PathGeometryTest, RoundJoinsAndCapsStayOnTheirCircles)
{
    GraphicsPath path;
    path.AddLine(0, 0, 100, 0);
    path.AddLine(100, 0, 100, 100);
    ASSERT_EQ(path.Widen(Stroke(20, LineJoinRound, LineCapRound)), Ok);
    // Every outline point that the outline passes through is 10 from the polyline
    // (0,0)-(100,0)-(100,100), or on its inside corner (where the offsets cross at (90, 10)).
    // The caps' Bezier handles lie off the circle; the curves' middles lie on it.
    const std::vector<PointF> spine = {{0, 0}, {100, 0}, {100, 100}};
    const auto& pts = path.Points();
    const auto& types = path.Types();
    int onRadius = 0, capCurves = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if ((types[i] & 0x07) == 3) {
            // i, i + 1 are the handles and i + 2 the end of a Bezier from pts[i - 1].
            ASSERT_LT(i + 2, pts.size());
            const PointF a = pts[i - 1], b = pts[i], c = pts[i + 1], d = pts[i + 2];
            const double mx = (a.X + 3.0 * b.X + 3.0 * c.X + d.X) / 8, my = (a.Y + 3.0 * b.Y + 3.0 * c.Y + d.Y) / 8;
            EXPECT_NEAR(DistanceToPolyline(mx, my, spine), 10, 0.01) << i;
            EXPECT_NEAR(DistanceToPolyline(d.X, d.Y, spine), 10, 1e-3) << i;
            ++capCurves;
            i += 2;
            continue;
        }
        const double dist = DistanceToPolyline(pts[i].X, pts[i].Y, spine);
        if (std::fabs(dist - 10) < 1e-3)
            ++onRadius;
        else
            EXPECT_EQ(pts[i], PointF(90, 10));
    }
    EXPECT_EQ(capCurves, 4);
    EXPECT_GT(onRadius, 4);
    EXPECT_TRUE(path.IsVisible(-9.f, 0.f));
    EXPECT_FALSE(path.IsVisible(-8.f, -7.f));
    EXPECT_TRUE(path.IsVisible(107.f, -7.f));
}

TEST(PathGeometryTest, WindingOutlineOfTwoOverlappingSquares)
{
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 10, 10));
    path.AddRectangle(RectF(5, 5, 10, 10));
    ASSERT_EQ(path.Outline(), Ok);
    ExpectPath(path, {{0, 0, 0}, {10, 0, 1}, {10, 5, 1}, {15, 5, 1}, {15, 15, 1}, {5, 15, 1}, {5, 10, 1}, {0, 10, 0x81}});

    // An open figure counts as closed: its chord is part of the outline.
    GraphicsPath open;
    const PointF vee[] = {{0, 0}, {10, 10}, {20, 0}};
    open.AddLines(vee, 3);
    open.Outline();
    EXPECT_EQ(open.GetPointCount(), 3);
    EXPECT_EQ(open.Types().back(), 0x81);

    // A ring keeps its hole, turning against the outer boundary, so both rules leave it empty.
    GraphicsPath reversedHole;
    reversedHole.AddRectangle(RectF(10, 10, 10, 10));
    reversedHole.Reverse();
    GraphicsPath donut;
    donut.AddRectangle(RectF(0, 0, 30, 30));
    donut.AddPath(&reversedHole, FALSE);
    donut.Outline();
    EXPECT_EQ(donut.GetPointCount(), 8);
    EXPECT_FALSE(donut.IsVisible(15.f, 15.f));
    donut.SetFillMode(FillModeWinding);
    EXPECT_FALSE(donut.IsVisible(15.f, 15.f));
    EXPECT_TRUE(donut.IsVisible(5.f, 15.f));
}

TEST(PathGeometryTest, WarpOntoATrapezoidAndABand)
{
    // Destination order: top-left, top-right, bottom-left, bottom-right.
    const PointF trapezoid[4] = {{20, 0}, {80, 0}, {0, 60}, {100, 60}};
    const RectF src(0, 0, 100, 60);
    {
        GraphicsPath path;
        path.AddRectangle(src);
        path.AddLine(0, 30, 100, 30);
        ASSERT_EQ(path.Warp(trapezoid, 4, src), Ok);
        // The side lines meet at (50, -90); the source centre goes where the diagonals cross,
        // (50, 22.5), so the middle line lies at y 22.5 between the sides.
        ExpectPath(path, {{20, 0, 0}, {80, 0, 1}, {100, 60, 1}, {0, 60, 0x81}, {12.5f, 22.5f, 0}, {87.5f, 22.5f, 1}});
    }
    {
        GraphicsPath path;
        path.AddLine(0, 30, 100, 30);
        ASSERT_EQ(path.Warp(trapezoid, 4, src, nullptr, WarpModeBilinear), Ok);
        ExpectPath(path, {{10, 30, 0}, {90, 30, 1}});
    }
    {
        // A 100 x 60 box onto a band below it.
        const PointF band[4] = {{0, 60}, {100, 60}, {0, 90}, {100, 90}};
        GraphicsPath path;
        path.AddRectangle(src);
        path.Warp(band, 4, src);
        ExpectPath(path, {{0, 60, 0}, {100, 60, 1}, {100, 90, 1}, {0, 90, 0x81}});
    }
    {
        // Three points: an affine map.
        const PointF plg[3] = {{0, 0}, {200, 0}, {50, 60}};
        GraphicsPath path;
        path.AddLine(50, 60, 50, 0);
        path.Warp(plg, 3, src);
        ExpectPath(path, {{150, 60, 0}, {100, 0, 1}});
    }
    {
        // Curves are flattened first: only line points result.
        GraphicsPath path;
        path.AddEllipse(src);
        path.Warp(trapezoid, 4, src);
        for (size_t i = 1; i < path.Types().size(); ++i)
            EXPECT_EQ(path.Types()[i] & 0x07, 1);
    }
    GraphicsPath path;
    path.AddLine(0, 0, 1, 1);
    EXPECT_EQ(path.Warp(trapezoid, 2, src), InvalidParameter);
    EXPECT_EQ(path.Warp(trapezoid, 4, RectF(0, 0, 0, 10)), InvalidParameter);
    EXPECT_EQ(path.GetPointCount(), 2);
    // Destinations on one line or in one place leave the path as it was.
    const PointF onALine[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    const PointF onePlace[4] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
    for (const PointF* dest : {onALine, onePlace}) {
        EXPECT_EQ(path.Warp(dest, 4, src), Ok);
        EXPECT_EQ(path.Warp(dest, 3, src), Ok);
        ExpectPath(path, {{0, 0, 0}, {1, 1, 1}});
    }
}

TEST(PathGeometryTest, DashedWidenCutsThePatternInPenWidths)
{
    struct Probe {
        REAL x;
        bool hit;
    };
    struct Case {
        const char* name;
        REAL offset;
        int figures;
        std::vector<Probe> probes;
    };
    // Width 2, pattern 3 on 1 off: dashes of 6 units every 8 along a 100-unit line, the last
    // one cut to 4 at the end.
    const Case cases[] = {
        {"no offset", 0, 13, {{3, true}, {7, false}, {9, true}, {98, true}, {95, false}}},
        // An offset of one width starts 2 units into the first dash.
        {"offset", 1, 13, {{3, true}, {5, false}, {7, true}, {99, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsPath path;
        path.AddLine(0, 0, 100, 0);
        WidenStyle stroke = Stroke(2);
        stroke.dashPattern = {3, 1};
        stroke.dashOffset = c.offset;
        ASSERT_EQ(path.Widen(stroke), Ok);
        int figures = 0;
        for (BYTE t : path.Types())
            figures += t == 0;
        EXPECT_EQ(figures, c.figures);
        for (const Probe& p : c.probes)
            EXPECT_EQ(bool(path.IsVisible(p.x, 0.f)), p.hit) << p.x;
    }
    // Round dash caps round the inner dash ends only; the line's own ends keep flat caps.
    GraphicsPath rounded;
    rounded.AddLine(0, 0, 100, 0);
    WidenStyle stroke = Stroke(2);
    stroke.dashPattern = {3, 1};
    stroke.dashCap = DashCapRound;
    rounded.Widen(stroke);
    EXPECT_TRUE(rounded.IsVisible(6.5f, 0.f));
    EXPECT_FALSE(rounded.IsVisible(-0.5f, 0.f));
}
