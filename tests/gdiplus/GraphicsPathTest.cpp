/*
 * Builds GraphicsPath objects through their public calls and checks the stored points and type
 * bytes, then checks what is derived from them. The table tests hand a builder and an expected
 * point list to a shared runner, which gives each case a path of its own. Further tests cover
 * bounds, reversal, status reporting, hit testing and the curves that Graphics records when
 * drawing. The conversion tests rebuild the same geometry with single QPainterPath calls and
 * require the converted path to match it element for element. The last test builds arcs in many
 * orders to show that earlier builds leave no trace in later results.
 */
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/SolidBrush.h"

#include "gdiplus/PathTestUtil.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <vector>

using namespace Gdiplus;
using PathTestUtil::ExpectPath;
using PathTestUtil::TypedPoint;

namespace {

// 4/3 tan(22.5 degrees): the handle length of a quarter-ellipse Bezier, per unit radius.
constexpr float K = 0.5522847f;

// One builder with the points it must store. Each expected entry is x, y and the type byte: 0
// starts a figure, 1 ends a line and 3 belongs to a Bezier, with 0x20 added for a marker and 0x80
// for a close. So 0x81 is a line point that closes its figure, and 0x83 is a curve end that does.
struct EmissionCase {
    const char* name;
    std::function<void(GraphicsPath&)> build;
    std::vector<TypedPoint> expected;
    // Cases whose expected coordinates are written to two decimals raise this to 0.05, since the
    // default would reject their rounding.
    float tolerance = 1e-3f;
};

// Runs each builder on a fresh path, because an open figure or a pending StartFigure left by one
// case would change the type of the next case's first point. The trace puts the case name into the
// failure message, as the checks themselves share the same lines.
void RunEmissionCases(const std::vector<EmissionCase>& cases)
{
    for (const EmissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsPath path;
        c.build(path);
        ExpectPath(path, c.expected, c.tolerance);
    }
}

} // namespace

// Checks when an added shape continues the current figure. The first point of a line gets type 0
// only on an empty path, after a close or after StartFigure; otherwise it gets type 1, which draws
// a joining line. In the first case (20, 0) is stored as 1, so the figure also runs from (10, 0)
// to (20, 0). Rectangles start and close a figure of their own even after an open line.
TEST(GraphicsPathTest, LinesBeziersAndFigures)
{
    // A StartFigure with nothing added after it stores nothing, so the CloseFigure that follows
    // still finds (10, 0) as the last point and turns its 1 into 0x81. The second CloseFigure
    // changes nothing, as the bit is already set.
    RunEmissionCases({
        {"a second line continues the figure", [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddLine(20, 0, 30, 0); },
         {{0, 0, 0}, {10, 0, 1}, {20, 0, 1}, {30, 0, 1}}},
        {"a line from the last point stores it twice",
         [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddLine(10, 0, 10, 10); },
         {{0, 0, 0}, {10, 0, 1}, {10, 0, 1}, {10, 10, 1}}},
        {"a line whose ends coincide adds one vertex", [](GraphicsPath& p) { p.AddLine(5, 5, 5, 5); }, {{5, 5, 0}}},
        {"start figure", [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.StartFigure(); p.AddLine(20, 0, 30, 0); },
         {{0, 0, 0}, {10, 0, 1}, {20, 0, 0}, {30, 0, 1}}},
        {"close figure, then a new figure",
         [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddLine(10, 0, 10, 10); p.CloseFigure(); p.AddLine(50, 50, 60, 60); },
         {{0, 0, 0}, {10, 0, 1}, {10, 0, 1}, {10, 10, 0x81}, {50, 50, 0}, {60, 60, 1}}},
        {"close figure after start figure still closes the last figure",
         [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.StartFigure(); p.CloseFigure(); p.CloseFigure(); },
         {{0, 0, 0}, {10, 0, 0x81}}},
        {"integer lines", [](GraphicsPath& p) { p.AddLine(INT(1), INT(2), INT(3), INT(4)); }, {{1, 2, 0}, {3, 4, 1}}},
        {"polyline", [](GraphicsPath& p) {
             // Only the first vertex of a polyline starts a figure; the other two are line points
             // and the figure stays open.
             const PointF pts[] = {{0, 0}, {5, 5}, {10, 0}};
             p.AddLines(pts, 3);
         }, {{0, 0, 0}, {5, 5, 1}, {10, 0, 1}}},
        {"bezier after a line", [](GraphicsPath& p) { p.AddLine(0, 0, 1, 1); p.AddBezier(2, 2, 3, 3, 4, 4, 5, 5); },
         {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 3, 3}, {4, 4, 3}, {5, 5, 3}}},
        {"bezier chain", [](GraphicsPath& p) {
             // Seven points are one start plus three for each segment. The two segments share the
             // anchor (3, 0), which is stored once.
             const PointF pts[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
             p.AddBeziers(pts, 7);
         }, {{0, 0, 0}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}, {4, 0, 3}, {5, 0, 3}, {6, 0, 3}}},
        {"rectangle: closed, clockwise from the top-left", [](GraphicsPath& p) { p.AddRectangle(RectF(10, 20, 30, 40)); },
         {{10, 20, 0}, {40, 20, 1}, {40, 60, 1}, {10, 60, 0x81}}},
        {"rectangle after an open line starts its own figure",
         [](GraphicsPath& p) { p.AddLine(0, 0, 5, 0); p.AddRectangle(Rect(1, 2, 3, 4)); p.AddLine(9, 9, 8, 8); },
         {{0, 0, 0}, {5, 0, 1}, {1, 2, 0}, {4, 2, 1}, {4, 6, 1}, {1, 6, 0x81}, {9, 9, 0}, {8, 8, 1}}},
        {"rectangles: one closed figure each", [](GraphicsPath& p) {
             // The far edges are position plus size, so the second rectangle, at 5 with size 1,
             // ends at 6 in both directions.
             const Rect r[] = {{0, 0, 2, 2}, {5, 5, 1, 1}};
             p.AddRectangles(r, 2);
         }, {{0, 0, 0}, {2, 0, 1}, {2, 2, 1}, {0, 2, 0x81}, {5, 5, 0}, {6, 5, 1}, {6, 6, 1}, {5, 6, 0x81}}},
        {"polygon", [](GraphicsPath& p) {
             // Closing is a bit on the last vertex, 1 | 0x80 = 0x81. The first vertex is not
             // repeated, so three input points stay three stored points.
             const Point pts[] = {{0, 0}, {10, 0}, {5, 8}};
             p.AddPolygon(pts, 3);
         }, {{0, 0, 0}, {10, 0, 1}, {5, 8, 0x81}}},
        {"marker", [](GraphicsPath& p) { p.AddLine(0, 0, 1, 0); p.SetMarker(); p.AddLine(2, 0, 3, 0); },
         {{0, 0, 0}, {1, 0, 0x21}, {2, 0, 1}, {3, 0, 1}}},
        {"close all figures", [](GraphicsPath& p) {
             // Both figures gain the close bit on their last point, including the first one, which
             // StartFigure had left open.
             p.AddLine(0, 0, 1, 0); p.StartFigure(); p.AddLine(2, 0, 3, 0); p.CloseAllFigures();
         }, {{0, 0, 0}, {1, 0, 0x81}, {2, 0, 0}, {3, 0, 0x81}}},
    });
}

// Checks the Bezier pieces that make up round shapes. A full turn is one start point plus four
// quarters of three points, 13 in all. On the 200 x 100 box the centre is (100, 50) and the radii
// are 100 and 50, so the first handle lies at y = 50 + 50 * K, about 77.61. Since y grows
// downwards, a positive sweep runs clockwise on screen.
TEST(GraphicsPathTest, ArcsEllipsesAndPies)
{
    // Angles are rays from the centre and have to be turned into parametric angles first. On the
    // 500 x 700 box the 50 degree ray becomes atan2(sin 50 / 350, cos 50 / 250), about 40.41
    // degrees, so the start is x = 350 + 250 cos 40.41 = 540.37. A negative width gives a negative
    // radius: with x = 100 and width -100 the centre is 50 and the first point 50 - 50 = 0.
    RunEmissionCases({
        {"ellipse: 13 points from the right-most, clockwise, closed",
         [](GraphicsPath& p) { p.AddEllipse(0, 0, 200, 100); },
         {{200, 50, 0}, {200, 50 + 50 * K, 3}, {100 + 100 * K, 100, 3}, {100, 100, 3},
          {100 - 100 * K, 100, 3}, {0, 50 + 50 * K, 3}, {0, 50, 3},
          {0, 50 - 50 * K, 3}, {100 - 100 * K, 0, 3}, {100, 0, 3},
          {100 + 100 * K, 0, 3}, {200, 50 - 50 * K, 3}, {200, 50, 0x83}}},
        {"arc from 0 sweeping 360 on 200 x 100: the same points, open",
         [](GraphicsPath& p) { p.AddArc(0.f, 0.f, 200.f, 100.f, 0.f, 360.f); },
         {{200, 50, 0}, {200, 50 + 50 * K, 3}, {100 + 100 * K, 100, 3}, {100, 100, 3},
          {100 - 100 * K, 100, 3}, {0, 50 + 50 * K, 3}, {0, 50, 3},
          {0, 50 - 50 * K, 3}, {100 - 100 * K, 0, 3}, {100, 0, 3},
          {100 + 100 * K, 0, 3}, {200, 50 - 50 * K, 3}, {200, 50, 3}}},
        {"sweeps beyond a full turn are clamped",
         [](GraphicsPath& p) { p.AddArc(RectF(0, 0, 100, 100), 0, 720); p.StartFigure(); },
         {{100, 50, 0}, {100, 50 + 50 * K, 3}, {50 + 50 * K, 100, 3}, {50, 100, 3},
          {50 - 50 * K, 100, 3}, {0, 50 + 50 * K, 3}, {0, 50, 3},
          {0, 50 - 50 * K, 3}, {50 - 50 * K, 0, 3}, {50, 0, 3},
          {50 + 50 * K, 0, 3}, {100, 50 - 50 * K, 3}, {100, 50, 3}}},
        {"integer quarter arc", [](GraphicsPath& p) { p.AddArc(Rect(0, 0, 100, 100), 0, 90); },
         {{100, 50, 0}, {100, 50 + 50 * K, 3}, {50 + 50 * K, 100, 3}, {50, 100, 3}}},
        {"negative sweep runs anticlockwise", [](GraphicsPath& p) { p.AddArc(INT(0), INT(0), INT(100), INT(100), 0, -90); },
         {{100, 50, 0}, {100, 50 - 50 * K, 3}, {50 + 50 * K, 0, 3}, {50, 0, 3}}},
        {"an arc continues an open figure", [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddArc(0.f, 0.f, 100.f, 100.f, 90.f, 90.f); },
         {{0, 0, 0}, {10, 0, 1}, {50, 100, 1}, {50 - 50 * K, 100, 3}, {0, 50 + 50 * K, 3}, {0, 50, 3}}},
        {"zero sweep adds no point", [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddArc(RectF(0, 0, 100, 100), 90, 0); },
         {{0, 0, 0}, {10, 0, 1}}},
        // From 50 sweeping -400 on (100, 100, 500, 700): one anticlockwise turn from the 50 degree
        // ray, parametric 59.46 degrees, in four quarter pieces.
        {"a sweep beyond one turn on a figure: one line, then a whole ellipse",
         [](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddArc(100.f, 100.f, 500.f, 700.f, 50.f, -400.f); },
         {{0, 0, 0}, {10, 0, 1}, {540.37f, 676.87f, 1}, {629.87f, 529.68f, 3}, {617.19f, 308.78f, 3},
          {512.05f, 183.49f, 3}, {406.91f, 58.19f, 3}, {249.13f, 75.94f, 3}, {159.63f, 223.13f, 3},
          {70.13f, 370.32f, 3}, {82.81f, 591.22f, 3}, {187.95f, 716.51f, 3}, {293.09f, 841.81f, 3},
          {450.87f, 824.06f, 3}, {540.37f, 676.87f, 3}},
         0.05f},
        {"from 0 sweeping 100 on (100, 100, 500, 700): a quarter and a 13.87 degree piece",
         [](GraphicsPath& p) { p.AddArc(100.f, 100.f, 500.f, 700.f, 0.f, 100.f); },
         {{600, 450, 0}, {600, 643.30f, 3}, {488.07f, 800, 3}, {350, 800, 3}, {329.81f, 800, 3},
          {309.69f, 796.57f, 3}, {290.08f, 789.80f, 3}},
         0.05f},
        {"pie: centre, arc start, arc, closed", [](GraphicsPath& p) { p.AddPie(0.f, 0.f, 100.f, 100.f, 0.f, 90.f); },
         {{50, 50, 0}, {100, 50, 1}, {100, 50 + 50 * K, 3}, {50 + 50 * K, 100, 3}, {50, 100, 0x83}}},
        {"pie sweeping nothing: the centre alone, closed", [](GraphicsPath& p) { p.AddPie(0.f, 0.f, 100.f, 100.f, 30.f, 0.f); },
         {{50, 50, 0x80}}},
        {"ellipse of zero height: 13 points on its axis", [](GraphicsPath& p) { p.AddEllipse(0.f, 10.f, 100.f, 0.f); },
         {{100, 10, 0}, {100, 10, 3}, {50 + 50 * K, 10, 3}, {50, 10, 3}, {50 - 50 * K, 10, 3}, {0, 10, 3}, {0, 10, 3},
          {0, 10, 3}, {50 - 50 * K, 10, 3}, {50, 10, 3}, {50 + 50 * K, 10, 3}, {100, 10, 3}, {100, 10, 0x83}}},
        {"ellipse of zero size: 13 points in one place", [](GraphicsPath& p) { p.AddEllipse(RectF(7, 8, 0, 0)); },
         {{7, 8, 0}, {7, 8, 3}, {7, 8, 3}, {7, 8, 3}, {7, 8, 3}, {7, 8, 3}, {7, 8, 3},
          {7, 8, 3}, {7, 8, 3}, {7, 8, 3}, {7, 8, 3}, {7, 8, 3}, {7, 8, 0x83}}},
        {"ellipse of negative width: starts at x + width, turns the other way",
         [](GraphicsPath& p) { p.AddEllipse(100.f, 0.f, -100.f, 50.f); },
         {{0, 25, 0}, {0, 25 + 25 * K, 3}, {50 - 50 * K, 50, 3}, {50, 50, 3}, {50 + 50 * K, 50, 3}, {100, 25 + 25 * K, 3},
          {100, 25, 3}, {100, 25 - 25 * K, 3}, {50 + 50 * K, 0, 3}, {50, 0, 3}, {50 - 50 * K, 0, 3}, {0, 25 - 25 * K, 3},
          {0, 25, 0x83}}},
    });
}

// Checks where an arc is cut into pieces. The cuts fall every 90 parametric degrees counted from
// the arc's own start, not at the axes, so the short piece comes last.
TEST(GraphicsPathTest, ArcAnglesAreGeometricAndSplitFromTheStart)
{
    // From -40 sweeping 220 on 200 x 100. The ray at -40 degrees meets the ellipse at the
    // parametric angle atan2(sin(-40) / 50, cos(-40) / 100) = -59.2103 degrees; the end ray
    // at 180 degrees is the left-most point. Pieces of 90, 90 and 59.21 parametric degrees.
    GraphicsPath path;
    ASSERT_EQ(path.AddArc(RectF(0, 0, 200, 100), -40, 220), Ok);
    const auto pts = PathTestUtil::Read(path);
    // Three pieces give 1 + 3 * 3 points. The anchors are at indices 0, 3, 6 and 9, with two
    // handles between each pair, which is why only those indices are checked below. The assertion
    // has to stop the test before they are read.
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_NEAR(pts[0].x, 151.18889f, 1e-3f);
    EXPECT_NEAR(pts[0].y, 7.04742f, 1e-3f);
    // The start lies on the -40 degree ray from the centre.
    EXPECT_NEAR(std::atan2(pts[0].y - 50, pts[0].x - 100) * 180 / 3.14159265, -40, 1e-3);
    // One quarter on from the start is -59.21 + 90 = 30.79 degrees, so x = 100 + 100 cos 30.79 =
    // 185.91 and y = 50 + 50 sin 30.79 = 75.59.
    EXPECT_NEAR(pts[3].x, 185.90516f, 1e-3f);
    EXPECT_NEAR(pts[3].y, 75.59445f, 1e-3f);
    // The second quarter ends at 120.79 degrees, where the cosine is -0.5119 and the sine 0.8590,
    // giving (48.81, 92.95).
    EXPECT_NEAR(pts[6].x, 48.81111f, 1e-3f);
    EXPECT_NEAR(pts[6].y, 92.95258f, 1e-3f);
    // The last piece covers the remaining 59.21 degrees and must land on the end ray, not a full
    // quarter further on.
    EXPECT_NEAR(pts[9].x, 0, 1e-3f);
    EXPECT_NEAR(pts[9].y, 50, 1e-3f);

    // From -40 to 220 degrees (sweep 260): parametric -59.21 to 239.21, four pieces.
    GraphicsPath longer;
    longer.AddArc(RectF(0, 0, 200, 100), -40, 260);
    const auto lp = PathTestUtil::Read(longer);
    // The parametric sweep is 298.42 degrees, so a fourth, shorter piece is needed and the count
    // is 1 + 3 * 4.
    ASSERT_EQ(lp.size(), 13u);
    // The 220 degree ray is the -40 degree ray mirrored about x = 100, so the end is the mirror
    // image of the first arc's start: 200 - 151.19 = 48.81 at the same y.
    EXPECT_NEAR(lp[12].x, 48.81111f, 1e-3f);
    EXPECT_NEAR(lp[12].y, 7.04742f, 1e-3f);

    // From -80 sweeping 340 ends at 260 degrees.
    GraphicsPath ring;
    ring.AddArc(RectF(0, 0, 200, 100), -80, 340);
    PointF last;
    ASSERT_EQ(ring.GetLastPoint(&last), Ok);
    // atan2 answers between -180 and 180 degrees, so the ray at 260 is reported as -100.
    EXPECT_NEAR(std::atan2(last.Y - 50, last.X - 100) * 180 / 3.14159265, 260 - 360, 1e-3);
    EXPECT_EQ(ring.GetPointCount(), 1 + 3 * 4);
}

// An arc or pie on a box without width is refused, although an ellipse of zero size is accepted
// and stored as 13 points.
TEST(GraphicsPathTest, ArcsAndPiesOnEmptyBoxesFail)
{
    // Both failing calls share this path, so the zero count below shows that neither of them left
    // a partial figure, such as the pie's centre, behind.
    GraphicsPath path;
    EXPECT_EQ(path.AddArc(RectF(0, 0, 0, 10), 0, 90), InvalidParameter);
    EXPECT_EQ(path.AddPie(RectF(0, 0, 0, 0), 0, 90), InvalidParameter);
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
}

// Checks that a cardinal spline is stored as one start point plus three Bezier points per segment.
// An open curve through n points has n - 1 segments; a closed one has n, as it also runs from the
// last point back to the first and sets the close bit there.
TEST(GraphicsPathTest, CardinalSplines)
{
    // Handles are tension / 3 x (P[i+1] - P[i-1]); open curves repeat their ends, closed ones wrap.
    const PointF three[] = {{0, 0}, {10, 10}, {20, 0}};
    // Closed, the neighbours of (0, 0) are (10, 10) before it and (10, 0) after it. The chord (0,
    // -10) at tension 0.5 gives the handle (0, -S), so the curve leaves its first point upwards.
    const PointF triangle[] = {{0, 0}, {10, 0}, {10, 10}};
    const PointF four[] = {{0, 0}, {10, 10}, {10, 20}, {30, 10}};
    // T is the handle for a chord of 10 at tension 1, and S the same at tension 0.5. The middle of
    // the three points has the chord (20, 0), so its handles lie 2 * S to either side of x = 10.
    constexpr float T = 10.0f / 3.0f, S = 10.0f / 6.0f;
    // The case with an offset starts at the second point and takes one segment. Its first handle
    // is still 10 + 2 * S, because the tangent there uses the point before the offset; treating
    // (10, 10) as an end of the curve would give a different handle.
    RunEmissionCases({
        {"open, tension 0.5", [&](GraphicsPath& p) { p.AddCurve(three, 3); },
         {{0, 0, 0}, {S, S, 3}, {10 - 2 * S, 10, 3}, {10, 10, 3}, {10 + 2 * S, 10, 3}, {20 - S, S, 3}, {20, 0, 3}}},
        {"open, tension 0: straight segments", [&](GraphicsPath& p) { p.AddCurve(three, 3, 0.0f); },
         {{0, 0, 0}, {0, 0, 3}, {10, 10, 3}, {10, 10, 3}, {10, 10, 3}, {20, 0, 3}, {20, 0, 3}}},
        {"two points", [&](GraphicsPath& p) { p.AddCurve(three, 2, 1.0f); },
         {{0, 0, 0}, {T, T, 3}, {2 * T, 2 * T, 3}, {10, 10, 3}}},
        {"offset and segment count keep the neighbours' tangents",
         [&](GraphicsPath& p) { p.AddCurve(three, 3, 1, 1, 0.5f); },
         {{10, 10, 0}, {10 + 2 * S, 10, 3}, {20 - S, S, 3}, {20, 0, 3}}},
        {"closed, tension 0.5", [&](GraphicsPath& p) { p.AddClosedCurve(triangle, 3); },
         {{0, 0, 0}, {0, -S, 3}, {10 - S, -S, 3}, {10, 0, 3}, {10 + S, S, 3}, {10 + S, 10, 3}, {10, 10, 3},
          {10 - S, 10, 3}, {0, S, 3}, {0, 0, 0x83}}},
        {"closed, tension 0", [&](GraphicsPath& p) { p.AddClosedCurve(triangle, 3, 0.0f); },
         {{0, 0, 0}, {0, 0, 3}, {10, 0, 3}, {10, 0, 3}, {10, 0, 3}, {10, 10, 3}, {10, 10, 3},
          {10, 10, 3}, {0, 0, 3}, {0, 0, 0x83}}},
        // The native library's recorded output for these four points at tension 1.
        {"open, four points, tension 1", [&](GraphicsPath& p) { p.AddCurve(four, 4, 1.0f); },
         {{0, 0, 0}, {3.33f, 3.33f, 3}, {6.67f, 3.33f, 3}, {10, 10, 3}, {13.33f, 16.67f, 3}, {3.33f, 20, 3},
          {10, 20, 3}, {16.67f, 20, 3}, {23.33f, 13.33f, 3}, {30, 10, 3}},
         0.05f},
        {"closed, four points, tension 1", [&](GraphicsPath& p) { p.AddClosedCurve(four, 4, 1.0f); },
         {{0, 0, 0}, {-6.67f, 0, 3}, {6.67f, 3.33f, 3}, {10, 10, 3}, {13.33f, 16.67f, 3}, {3.33f, 20, 3},
          {10, 20, 3}, {16.67f, 20, 3}, {33.33f, 16.67f, 3}, {30, 10, 3}, {26.67f, 3.33f, 3}, {6.67f, 0, 3},
          {0, 0, 0x83}},
         0.05f},
    });
    GraphicsPath path;
    // One point has no segment to draw, so the call fails.
    EXPECT_EQ(path.AddCurve(three, 1), InvalidParameter);
    // Two segments from offset 1 would need the points 1 to 3, but the last index is 2. The call
    // is refused as a whole rather than shortened, as the zero count below shows.
    EXPECT_EQ(path.AddCurve(three, 3, 1, 2, 0.5f), InvalidParameter);
    EXPECT_EQ(path.GetPointCount(), 0);
}

// Checks that the curve calls on Graphics produce the same Bezier points that the spline cases
// above expect from AddCurve and AddClosedCurve.
TEST(GraphicsPathTest, DrawnAndFilledCurvesUseTheSameSplines)
{
    const PointF four[] = {{0, 0}, {10, 10}, {10, 20}, {30, 10}};
    const PointF triangle[] = {{0, 0}, {10, 0}, {10, 10}};
    // With the recorder as its target, the Graphics leaves a list of calls with their points, so
    // the test can compare coordinates instead of painted pixels.
    GraphicsRecorder rec;
    Graphics g(&rec, 100, 100);
    Pen pen(Color(255, 0, 0, 0), 1);
    SolidBrush brush(Color(255, 0, 0, 255));
    g.DrawCurve(&pen, four, 4, 1.0f);
    g.DrawClosedCurve(&pen, four, 4, 1.0f);
    g.FillClosedCurve(&brush, triangle, 3);
    struct Case {
        const char* call;
        std::vector<PointF> expected;
    };
    constexpr float S = 10.0f / 6.0f;
    const Case cases[] = {
        {"DrawCurve", {{0, 0}, {3.33f, 3.33f}, {6.67f, 3.33f}, {10, 10}, {13.33f, 16.67f}, {3.33f, 20}, {10, 20},
                       {16.67f, 20}, {23.33f, 13.33f}, {30, 10}}},
        {"DrawClosedCurve", {{0, 0}, {-6.67f, 0}, {6.67f, 3.33f}, {10, 10}, {13.33f, 16.67f}, {3.33f, 20}, {10, 20},
                             {16.67f, 20}, {33.33f, 16.67f}, {30, 10}, {26.67f, 3.33f}, {6.67f, 0}, {0, 0}}},
        // The default tension, 0.5: handles a sixth of the neighbour chord.
        {"FillClosedCurve", {{0, 0}, {0, -S}, {10 - S, -S}, {10, 0}, {10 + S, S}, {10 + S, 10}, {10, 10},
                             {10 - S, 10}, {0, S}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::vector<GraphicsCall> calls = rec.Named(QString::fromLatin1(c.call));
        // Each name must appear once, and calls[0] is read only after this holds. The recorded
        // points are already the Bezier run: 10 for the open curve through four points, 13 for the
        // closed one and 10 for the closed triangle.
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].points.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(calls[0].points[i].X, c.expected[i].X, 0.05f) << i;
            EXPECT_NEAR(calls[0].points[i].Y, c.expected[i].Y, 0.05f) << i;
        }
    }
}

// Checks that the connect flag takes effect only when the path ends in an open figure. Then the
// added path's first point changes from type 0 to 1; after a closed figure or on an empty path it
// keeps its 0 even with TRUE.
TEST(GraphicsPathTest, AddPathConnectsOnlyOntoAnOpenFigure)
{
    // The cases share this path, and each expects the same two points from it, so adding it must
    // leave it unchanged.
    GraphicsPath other;
    other.AddLine(20, 0, 30, 0);
    RunEmissionCases({
        {"connected", [&](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddPath(&other, TRUE); },
         {{0, 0, 0}, {10, 0, 1}, {20, 0, 1}, {30, 0, 1}}},
        {"not connected", [&](GraphicsPath& p) { p.AddLine(0, 0, 10, 0); p.AddPath(&other, FALSE); },
         {{0, 0, 0}, {10, 0, 1}, {20, 0, 0}, {30, 0, 1}}},
        {"a closed figure is never continued", [&](GraphicsPath& p) { p.AddRectangle(RectF(0, 0, 1, 1)); p.AddPath(&other, TRUE); },
         {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0x81}, {20, 0, 0}, {30, 0, 1}}},
        {"onto an empty path", [&](GraphicsPath& p) { p.AddPath(&other, TRUE); }, {{20, 0, 0}, {30, 0, 1}}},
        {"the next add continues the added figure", [&](GraphicsPath& p) { p.AddPath(&other, FALSE); p.AddLine(40, 0, 50, 0); },
         {{20, 0, 0}, {30, 0, 1}, {40, 0, 1}, {50, 0, 1}}},
    });
}

// Reversing turns round both the order of the figures and the points inside them. Types can't
// simply be read backwards: each figure must begin with 0 again, the close bit moves to the
// figure's new last point, and a curve must keep its three points of type 3 after its new start.
TEST(GraphicsPathTest, ReverseKeepsSegmentsAndClosing)
{
    GraphicsPath path;
    // This line and the Bezier after it store (10, 0) twice, and both copies must survive.
    // Reversed, the first copy met ends the curve with type 3 and the second is a line point of
    // type 1.
    path.AddLine(0, 0, 10, 0);
    path.AddBezier(10, 0, 20, 0, 20, 10, 10, 10);
    path.AddRectangle(RectF(100, 100, 10, 10));
    ASSERT_EQ(path.Reverse(), Ok);
    ExpectPath(path, {{100, 110, 0}, {110, 110, 1}, {110, 100, 1}, {100, 100, 0x81},
                      {10, 10, 0}, {20, 10, 3}, {20, 0, 3}, {10, 0, 3}, {10, 0, 1}, {0, 0, 1}});
    PointF last;
    // The end of the reversed path is the point the original began with.
    ASSERT_EQ(path.GetLastPoint(&last), Ok);
    EXPECT_EQ(last, PointF(0, 0));
}

// Checks the read-only queries, how failures are reported, and the effect of Transform and Reset
// on what the queries return.
TEST(GraphicsPathTest, QueriesAndStatus)
{
    GraphicsPath empty;
    PointF untouched(7, 8);
    // A failing query must leave the caller's variable as it was, which is why it starts with a
    // value other than zero.
    EXPECT_EQ(empty.GetLastPoint(&untouched), InvalidParameter);
    EXPECT_EQ(untouched, PointF(7, 8));
    EXPECT_EQ(empty.GetLastStatus(), InvalidParameter);
    // Reading the status also resets it: the first read returns the failure and the second returns
    // Ok. A caller that needs the value twice has to keep it.
    EXPECT_EQ(empty.GetLastStatus(), Ok);

    // Bounds include the control points.
    GraphicsPath curve;
    curve.AddBezier(0, 0, 10, -20, 30, 40, 40, 0);
    RectF b;
    ASSERT_EQ(curve.GetBounds(&b), Ok);
    // The handles at y = -20 and y = 40 set the box, so its height is 60 although the curve itself
    // does not reach either of them.
    EXPECT_EQ(b, RectF(0, -20, 40, 60));
    Matrix shift(1, 0, 0, 1, 5, 5);
    WidenStyle pen;
    pen.width = 4;
    curve.GetBounds(&b, nullptr, pen);
    // A pen of width 4 adds half its width, 2, on each side: the origin moves to (-2, -22) and
    // both sizes grow by 4.
    EXPECT_EQ(b, RectF(-2, -22, 44, 64));
    GraphicsPath fractional;
    fractional.AddLine(0.4f, 0.6f, 10.2f, 20.7f);
    Rect ib;
    fractional.GetBounds(&ib);
    // The integer box is rounded to nearest, not outwards: 0.4 becomes 0 and 0.6 becomes 1. A box
    // enclosing the line would have been (0, 0, 11, 21).
    EXPECT_EQ(ib, Rect(0, 1, 10, 20));

    // A short buffer gets what fits and reports it.
    PointF two[2];
    BYTE types[2];
    GraphicsPath rect;
    rect.AddRectangle(RectF(0, 0, 4, 4));
    // The rectangle has four points and the buffer two. The first two are written before the call
    // reports the shortage, so the second entry is the top-right corner.
    EXPECT_EQ(rect.GetPathPoints(two, 2), InsufficientBuffer);
    EXPECT_EQ(two[1], PointF(4, 0));
    EXPECT_EQ(rect.GetPathTypes(types, 2), InsufficientBuffer);
    EXPECT_EQ(types[0], 0);

    PathData data;
    ASSERT_EQ(rect.GetPathData(&data), Ok);
    // The entries 2 and 3 are read next, so a smaller count has to stop the test here.
    ASSERT_EQ(data.Count, 4);
    EXPECT_EQ(data.Points[2], PointF(4, 4));
    EXPECT_EQ(data.Types[3], 0x81);

    // The shift of 5 in both directions changes the stored points themselves: the last corner (0,
    // 4) becomes (5, 9).
    rect.Transform(&shift);
    PointF lastPoint;
    rect.GetLastPoint(&lastPoint);
    EXPECT_EQ(lastPoint, PointF(5, 9));
    rect.Reset();
    EXPECT_EQ(rect.GetPointCount(), 0);
}

// Checks which point and type arrays the constructor accepts. A constructor can't return a status,
// so failure shows as an empty path and through GetLastStatus.
TEST(GraphicsPathTest, ConstructionFromArrays)
{
    const PointF pts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // The fourth point ends the curve and closes the figure, 3 | 0x80. The fifth then starts a
    // figure that consists of that single point, which is allowed.
    const BYTE good[] = {0, 3, 3, 0x83, 0};
    GraphicsPath path(pts, good, 5, FillModeWinding);
    EXPECT_EQ(path.GetLastStatus(), Ok);
    EXPECT_EQ(path.GetFillMode(), FillModeWinding);
    ExpectPath(path, {{0, 0, 0}, {1, 1, 3}, {2, 2, 3}, {3, 3, 0x83}, {4, 4, 0}});

    // One unusable type byte rejects the arrays as a whole; the two good points before it are not
    // kept.
    const BYTE bad[] = {0, 1, 255, 1, 1};
    GraphicsPath rejected(pts, bad, 5);
    EXPECT_EQ(rejected.GetPointCount(), 0);
    EXPECT_EQ(rejected.GetLastStatus(), InvalidParameter);
    // Odd runs are kept as stored and still paint.
    const BYTE shortBezier[] = {1, 3, 3, 1, 3};
    GraphicsPath odd(pts, shortBezier, 5);
    EXPECT_EQ(odd.GetPointCount(), 5);
    // The first stored type is 1, a line with nothing before it. Painting needs a position to
    // start from, so the first point becomes a move whatever its type says.
    EXPECT_EQ(odd.ToQPainterPath().elementAt(0).type, QPainterPath::MoveToElement);
    // The types 1, 3, 3, 1, 3 hold Bezier runs of two points and one point, where a segment needs
    // three. The three calls work on each other's results and have to get through such runs
    // without losing the whole path.
    odd.Flatten();
    odd.Widen(2.0f);
    odd.Reverse();
    EXPECT_GT(odd.GetPointCount(), 0);
    // A negative count must be handled before it is used as a size, and gives an empty path.
    EXPECT_EQ(GraphicsPath(pts, good, -1).GetPointCount(), 0);
}

// Checks that the fill mode alone decides whether the inner rectangle is a hole. The point (50,
// 50) lies inside both rectangles: counted as alternating, two crossings put it outside, while
// both run clockwise and wind to 2, which is inside.
TEST(GraphicsPathTest, VisibilityFollowsTheFillMode)
{
    GraphicsPath nested;
    nested.AddRectangle(RectF(0, 0, 100, 100));
    nested.AddRectangle(RectF(25, 25, 50, 50));
    EXPECT_TRUE(nested.IsVisible(10.f, 10.f));
    EXPECT_FALSE(nested.IsVisible(50.f, 50.f));
    EXPECT_FALSE(nested.IsVisible(150.f, 50.f));
    // Changing the mode after the figures were added must affect the next query, so no result from
    // the earlier queries may be kept.
    nested.SetFillMode(FillModeWinding);
    EXPECT_TRUE(nested.IsVisible(INT(50), INT(50)));
    EXPECT_EQ(nested.ToQPainterPath().fillRule(), Qt::WindingFill);
}

TEST(GraphicsPathTest, PaintingPathMatchesTheArrays)
{
    // These calls store six points, with (10, 0) twice. The painter path also has six elements,
    // but for another reason: the repeated point is dropped and the closing line is added.
    GraphicsPath path;
    path.AddLine(0, 0, 10, 0);
    path.AddBezier(10, 0, 20, 0, 20, 10, 10, 10);
    path.CloseFigure();
    const QPainterPath qp = path.ToQPainterPath();
    // moveTo, lineTo (Qt drops the zero-length join), cubicTo (three elements), closing lineTo.
    ASSERT_EQ(qp.elementCount(), 6);
    EXPECT_EQ(qp.elementAt(0).type, QPainterPath::MoveToElement);
    EXPECT_EQ(qp.elementAt(2).type, QPainterPath::CurveToElement);
    EXPECT_EQ(qp.elementAt(5).type, QPainterPath::LineToElement);
    EXPECT_EQ(QPointF(qp.elementAt(5)), QPointF(0, 0));
    EXPECT_EQ(qp.fillRule(), Qt::OddEvenFill);
}

// Long runs of lines are added in one step; the path must be element for element what QPainterPath
// makes of the points one call at a time (repeated points dropped, closes, curves between runs,
// figures of a few lines, a flattened ellipse), and paint the same.
TEST(GraphicsPathTest, LongLineRunsConvertAsPointByPoint)
{
    // The two lists run in parallel, so points and types must be added together; the helper below
    // keeps them the same length.
    std::vector<PointF> points;
    std::vector<BYTE> types;
    const auto add = [&](REAL x, REAL y, BYTE type) {
        points.emplace_back(x, y);
        types.push_back(type);
    };
    add(10, 10, PathPointTypeStart); // twelve lines with repeats, closed
    // The extra point at k = 4, 8 and 12 repeats the one before it, so this figure has 1 + 12 + 3
    // = 16 points. The last one is such a repeat, which means the close bit set below sits on a
    // point that the painter path drops, and the figure must still be closed.
    for (int k = 1; k <= 12; ++k) {
        add(10 + 7 * k, 10 + (k % 3) * 5, PathPointTypeLine);
        if (k % 4 == 0)
            add(10 + 7 * k, 10 + (k % 3) * 5, PathPointTypeLine);
    }
    types.back() |= PathPointTypeCloseSubpath;
    add(20, 60, PathPointTypeStart); // lines, a curve, more lines, open
    for (int k = 1; k <= 9; ++k)
        add(20 + 5 * k, 60 + (k % 2) * 4, PathPointTypeLine);
    add(80, 50, PathPointTypeBezier);
    add(90, 80, PathPointTypeBezier);
    add(100, 70, PathPointTypeBezier);
    // The fifth line also carries a marker bit. It has no meaning for painting, so it must neither
    // split the run nor change the element.
    for (int k = 1; k <= 10; ++k)
        add(100 + 3 * k, 70 - k, PathPointTypeLine | (k == 5 ? BYTE(PathPointTypePathMarker) : BYTE(0)));
    add(30, 100, PathPointTypeStart); // a triangle
    add(50, 100, PathPointTypeLine);
    add(40, 90, PathPointTypeLine | PathPointTypeCloseSubpath);
    add(60, 100, PathPointTypeStart); // a lone line
    add(70, 110, PathPointTypeLine);
    GraphicsPath ellipse;
    ellipse.AddEllipse(120.0f, 20.0f, 60.0f, 40.0f);
    // Flattening replaces the curves with short lines, which gives a long run made by the library
    // itself, with its own close bit.
    ellipse.Flatten(nullptr, 0.25f);
    for (INT i = 0; i < ellipse.GetPointCount(); ++i)
        add(ellipse.Points()[size_t(i)].X, ellipse.Points()[size_t(i)].Y, ellipse.Types()[size_t(i)]);

    const GraphicsPath path(points.data(), types.data(), INT(points.size()), FillModeWinding);
    QPainterPath expected;
    expected.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i < points.size(); ++i) {
        // The mask removes the close and marker bits, so a point of type 0x81 or 0x21 is still
        // recognised as a line.
        const BYTE t = types[i] & PathPointTypePathTypeMask;
        if (t == PathPointTypeStart) {
            expected.moveTo(points[i].X, points[i].Y);
        } else if (t == PathPointTypeBezier) {
            expected.cubicTo(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X, points[i + 2].Y);
            // Together with the loop's own step this passes the segment's three points. The index
            // then rests on the segment's end, where the close bit is looked up below.
            i += 2;
        } else {
            expected.lineTo(points[i].X, points[i].Y);
        }
        if (types[i] & PathPointTypeCloseSubpath)
            expected.closeSubpath();
    }
    const QPainterPath made = path.ToQPainterPath();
    ASSERT_EQ(made.elementCount(), expected.elementCount());
    // Coordinates are compared exactly here because Qt's own path comparison tolerates small
    // differences.
    for (int i = 0; i < made.elementCount(); ++i) {
        EXPECT_EQ(made.elementAt(i).type, expected.elementAt(i).type) << i;
        EXPECT_EQ(made.elementAt(i).x, expected.elementAt(i).x) << i;
        EXPECT_EQ(made.elementAt(i).y, expected.elementAt(i).y) << i;
    }
    EXPECT_TRUE(made == expected);
    QImage a(200, 130, QImage::Format_ARGB32_Premultiplied), b(a.size(), a.format());
    for (QImage* image : {&a, &b}) {
        image->fill(Qt::white);
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        // Stroking matters as well as filling: an open figure fills like a closed one, but its
        // outline lacks the closing line and shows caps instead of a join.
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(200, 60, 40, 128));
        p.drawPath(image == &a ? made : expected);
    }
    EXPECT_TRUE(a == b);
}

// The flattened Qt form is element for element what QPainterPath makes of the flattened points
// one call at a time: one closed spline band, open figures with repeats, a curve cut short at
// the end, a close on the first point, a figure of a few points, a point that is not a number,
// two figures.
TEST(GraphicsPathTest, FlatFormsConvertAsPointByPoint)
{
    // One set of raw arrays that goes both to the flattener and into a GraphicsPath.
    struct Case {
        const char* name;
        std::vector<PointF> points;
        std::vector<BYTE> types;
    };
    const BYTE S = PathPointTypeStart, L = PathPointTypeLine, B = PathPointTypeBezier,
               C = PathPointTypeCloseSubpath, M = PathPointTypePathMarker;
    std::vector<Case> cases;
    {
        // Out along the top, back along the bottom: one figure of two splines.
        std::vector<PointF> there, back;
        for (int i = 0; i < 40; ++i) {
            const REAL x = 10.0f + 4.0f * REAL(i), y = 60.0f + 30.0f * std::sin(REAL(i) / 5.0f);
            there.emplace_back(x, y - 8.0f);
            // Inserting at the front makes the lower edge run from right to left, so it begins
            // next to where the upper edge ends. The second curve joins on with a short line and
            // the close leads back to the start, giving one band 16 units high with 2 * (1 + 39 *
            // 3) = 236 points.
            back.insert(back.begin(), PointF(x, y + 8.0f));
        }
        GraphicsPath band;
        band.AddCurve(there.data(), INT(there.size()));
        band.AddCurve(back.data(), INT(back.size()));
        band.CloseFigure();
        cases.push_back({"spline band", band.Points(), band.Types()});
    }
    cases.push_back({"open, repeats and a marker",
                     {{0, 0}, {10, 0}, {10, 0}, {20, 5}, {40, 40}, {60, -20}, {80, 10}, {80, 10}, {90, 12}, {95, 20}},
                     {S, L, L, L, B, B, B, L, BYTE(L | M), L}});
    // Five Bezier points follow the line: one whole segment of three and two left over, too few
    // for another.
    cases.push_back({"curve cut short", {{0, 0}, {10, 0}, {30, 30}, {50, -10}, {70, 20}, {90, 0}, {95, 5}},
                     {S, L, B, B, B, B, B}});
    cases.push_back({"closed on its first point", {{0, 0}, {10, 0}, {30, 30}, {50, -10}, {70, 20}},
                     {BYTE(S | C), L, B, B, B}});
    cases.push_back({"a few points", {{0, 0}, {10, 0}, {12, 1}}, {S, L, BYTE(L | C)}});
    // QPainterPath ignores a line to a point that is not a number. The converted path has to leave
    // that point out too, or the element counts below differ.
    cases.push_back({"not a number", {{0, 0}, {10, 0}, {NAN, 4}, {30, 30}, {50, -10}, {70, 20}},
                     {S, L, L, B, B, BYTE(B | C)}});
    cases.push_back({"two figures", {{0, 0}, {30, 30}, {50, -10}, {70, 20}, {0, 50}, {30, 80}, {50, 40}, {70, 70}},
                     {S, B, B, BYTE(B | C), S, B, B, B}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const REAL flatness = 0.25f;
        const GraphicsPath path(c.points.data(), c.types.data(), INT(c.points.size()), FillModeWinding);
        std::vector<PointF> flat;
        std::vector<BYTE> kinds;
        // This must use the same flatness as the conversion below, as the tolerance decides how
        // many lines each curve becomes. The curves are already lines in the result, so the loop
        // that follows needs only moves, lines and closes.
        PathFlattener::FlattenInto(c.points, c.types, flatness, flat, kinds);
        QPainterPath expected;
        expected.setFillRule(Qt::WindingFill);
        for (size_t i = 0; i < flat.size(); ++i) {
            if (i == 0 || (kinds[i] & PathPointTypePathTypeMask) == PathPointTypeStart)
                expected.moveTo(flat[i].X, flat[i].Y);
            else
                expected.lineTo(flat[i].X, flat[i].Y);
            if (kinds[i] & PathPointTypeCloseSubpath)
                expected.closeSubpath();
        }
        const QPainterPath made = path.ToFlatQPainterPath(flatness);
        ASSERT_EQ(made.elementCount(), expected.elementCount());
        for (int i = 0; i < made.elementCount(); ++i) {
            EXPECT_EQ(made.elementAt(i).type, expected.elementAt(i).type) << i;
            EXPECT_EQ(made.elementAt(i).x, expected.elementAt(i).x) << i;
            EXPECT_EQ(made.elementAt(i).y, expected.elementAt(i).y) << i;
        }
        EXPECT_EQ(made.fillRule(), Qt::WindingFill);
    }
}

// Checks that bounds come from the stored control points rather than from the curve. The chord at
// the second point is (20, 10), so its outgoing handle is (10 + 6.67, 10 + 3.33), and the height
// becomes 13.33 instead of 10.
TEST(GraphicsPathTest, CurveBoundsIncludeTheControlPoints)
{
    // Tension 1: handles (P[i+1] - P[i-1]) / 3; the middle segment's controls (16.67, 13.33)
    // and (13.33, 13.33) rise above every point the curve passes through.
    const PointF pts[] = {{0, 0}, {10, 10}, {20, 10}, {30, 0}};
    GraphicsPath path;
    path.AddCurve(pts, 4, 1.0f);
    RectF bounds;
    ASSERT_EQ(path.GetBounds(&bounds), Ok);
    EXPECT_NEAR(bounds.X, 0, 1e-4f);
    EXPECT_NEAR(bounds.Y, 0, 1e-4f);
    EXPECT_NEAR(bounds.Width, 30, 1e-4f);
    EXPECT_NEAR(bounds.Height, 40.0f / 3.0f, 1e-4f);
}

// Checks how many points a sweep costs, above all around whole quarters. 90 gives one piece and
// 90.5 gives two, while 180 and -270 must not gain a sliver from rounding. Even 1e-4 degrees takes
// a full piece of four points; a sweep of 0 adds none.
TEST(GraphicsPathTest, ArcPieceCounts)
{
    struct Case {
        REAL start, sweep;
        int points;
    };
    // One anchor plus three points per piece of at most 90 degrees, counted from the start.
    static constexpr Case cases[] = {
        {0, 1e-4f, 4}, {0, 90, 4}, {0, 90.5f, 7}, {30, 180, 7}, {10, -270, 10}, {-80, 340, 13}, {45, 360, 13},
        {0, -360, 13}, {50, -400, 13}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep);
        GraphicsPath path;
        // The box is a circle, so ray angles and parametric angles agree and the sweep can be
        // divided by 90 directly.
        path.AddArc(RectF(0, 0, 100, 100), c.start, c.sweep);
        EXPECT_EQ(path.GetPointCount(), c.points);
    }
}

// Checks that bounds through a matrix are the box around the four mapped corners of the plain
// bounds. The result can be larger than the box of the mapped shape.
TEST(GraphicsPathTest, BoundsThroughAMatrixBoxTheMappedCornersOfTheBounds)
{
    struct Case {
        const char* name;
        std::function<void(GraphicsPath&)> build;
        Matrix matrix;
        RectF expected;
    };
    const Case cases[] = {
        {"a shift moves the control-point box", [](GraphicsPath& p) { p.AddBezier(0, 0, 10, -20, 30, 40, 40, 0); },
         Matrix(1, 0, 0, 1, 5, 5), RectF(5, -15, 40, 60)},
        // The box (200, 200)-(650, 800) holds the arc, its controls and the line; its corners
        // map to x 510.4 .. 1785.4 and y 250.2 .. 970.2.
        {"arc and line through a shear", [](GraphicsPath& p) {
             // The matrix gives x' = 1.5x + y + 10.4 and y' = 1.2y + 10.2. The corner (200, 200)
             // maps to (510.4, 250.2) and (650, 800) to (1785.4, 970.2), so the size is 1275 x
             // 720.
             p.AddArc(100.f, 100.f, 500.f, 700.f, 0.f, 100.f);
             p.AddLine(200, 200, 650, 200);
         }, Matrix(1.5f, 0, 1, 1.2f, 10.4f, 10.2f), RectF(510.4f, 250.2f, 1275, 720)},
        // The circle's box turned 45 degrees about the origin: wider than the turned circle.
        {"circle turned 45 degrees", [](GraphicsPath& p) { p.AddEllipse(0.f, 0.f, 100.f, 100.f); },
         Matrix(0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, 0, 0), RectF(-70.71f, 0, 141.42f, 141.42f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsPath path;
        c.build(path);
        RectF b;
        // The matrix applies to this query only; the path keeps its own coordinates, unlike after
        // Transform.
        ASSERT_EQ(path.GetBounds(&b, &c.matrix), Ok);
        EXPECT_NEAR(b.X, c.expected.X, 0.05f);
        EXPECT_NEAR(b.Y, c.expected.Y, 0.05f);
        EXPECT_NEAR(b.Width, c.expected.Width, 0.05f);
        EXPECT_NEAR(b.Height, c.expected.Height, 0.05f);
    }
}

// Arcs of one size, start and sweep share the cosines they are made of: whatever arc was built
// before, each arc, ellipse and pie comes out bit for bit as when built after an unrelated one.
TEST(GraphicsPathTest, ArcsComeOutTheSameWhateverWasBuiltBefore)
{
    // One shape to build. For an ellipse, kind 1, the start and sweep are not passed on, as it is
    // a full turn by itself.
    struct Case {
        RectF box;
        REAL start, sweep;
        int kind; // 0 arc, 1 ellipse, 2 pie
    };
    // Neighbouring entries differ in one respect, such as position, height, or one degree of start
    // or sweep. A shared result picked by too few of these values would show up as the wrong shape
    // for one of them.
    const Case cases[] = {
        {RectF(10, 10, 4, 4), 0, 360, 1},      {RectF(123.5f, 7, 4, 4), 0, 360, 1},
        {RectF(-40, 3, 4, 4), 0, 360, 1},      {RectF(10, 10, 4, 6), 0, 360, 1},
        {RectF(10, 10, 4, 4), 30, 200, 0},     {RectF(10, 10, 4, 4), 30, 201, 0},
        {RectF(10, 10, 4, 4), 31, 200, 0},     {RectF(500, 20, 80, 30), -80, 340, 2},
        {RectF(5, 20, 80, 30), -80, 340, 2},   {RectF(5, 20, 30, 80), -80, 340, 2},
        {RectF(5, 20, 80, 0), 0, 360, 1},      {RectF(5, 20, -8, 6), 45, -270, 0},
    };
    const auto build = [](const Case& c) {
        GraphicsPath p;
        if (c.kind == 1)
            p.AddEllipse(c.box);
        else if (c.kind == 2)
            p.AddPie(c.box, c.start, c.sweep);
        else
            p.AddArc(c.box, c.start, c.sweep);
        std::vector<PointF> points(size_t(p.GetPointCount()));
        p.GetPathPoints(points.data(), p.GetPointCount());
        return points;
    };
    // Its size, start and sweep match no entry in the table, so building it first gives a
    // reference that does not depend on the other cases.
    const Case unrelated{RectF(1, 2, 33, 17), 11, 77, 0};
    for (const Case& want : cases) {
        build(unrelated);
        const std::vector<PointF> fresh = build(want);
        // Every pair is tried in this order, including a case after itself: 12 x 12 = 144 builds
        // compared with their reference.
        for (const Case& before : cases) {
            build(before);
            const std::vector<PointF> got = build(want);
            ASSERT_EQ(got.size(), fresh.size());
            for (size_t i = 0; i < got.size(); ++i) {
                // Comparing bits is stricter than comparing floats: 0 and -0 are equal as numbers
                // but differ here, and even the smallest change in rounding fails.
                EXPECT_EQ(std::bit_cast<uint32_t>(got[i].X), std::bit_cast<uint32_t>(fresh[i].X)) << i;
                EXPECT_EQ(std::bit_cast<uint32_t>(got[i].Y), std::bit_cast<uint32_t>(fresh[i].Y)) << i;
            }
        }
    }
}
