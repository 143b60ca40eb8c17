// Conversions: to a Bezier chain, to a typed path, the line to a band shape, and welding.
#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using namespace curvetest;

namespace {
// The list is a copy by value, so one taken before a conversion can still be compared after the
// curve has replaced its own points.
std::vector<PointF> Points(const CCurveObject& c) { return std::vector<PointF>(c.m_pPoints, c.m_pPoints + c.m_nPoints); }
// A curve without a type array gives an empty list, so a caller that takes back() relies on the
// conversion having left types.
std::vector<BYTE> Types(const CCurveObject& c)
{
    return c.m_pTypes ? std::vector<BYTE>(c.m_pTypes, c.m_pTypes + c.m_nPoints) : std::vector<BYTE>{};
}
// The stored outline of a curve placed at `bounds`, as the painters leave it.
void Place(CCurveObject& c, CRect bounds)
{
    // The bounds are set before the rebuild so that it works with them. The local path is dropped,
    // as only what the call leaves on the curve is wanted.
    c.m_rcBounds = bounds;
    GraphicsPath path;
    c.RebuildPath(&path);
}
}

TEST(CurveConversions, PolylinesBecomeQuarterControlledBeziers)
{
    auto open = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}});
    open->ConvertToBezier();
    EXPECT_EQ(open->m_nCurveKind, CURVE_BEZIER);
    // The handles lie a quarter of the side in from each end: 0 + 40 / 4 = 10 and 40 - 40 / 4 =
    // 30.
    EXPECT_EQ(Points(*open), (std::vector<PointF>{{0, 0}, {10, 0}, {30, 0}, {40, 0}}));

    auto closed = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}, {40, 40}}, true);
    closed->ConvertToBezier();
    const std::vector<PointF> p = Points(*closed);
    // One start point and three more per side make 1 + 3 * 3 = 10. The closing side counts, so the
    // start is repeated as p[9], and p[7] is a quarter of the way from (40, 40) back to it.
    ASSERT_EQ(p.size(), 10u) << "three Beziers";
    EXPECT_EQ(p[9], PointF(0, 0));
    EXPECT_EQ(p[7], PointF(30, 30));
    // Bezier type 3 with the close flag 0x80.
    EXPECT_EQ(Types(*closed).back(), 0x83);
    EXPECT_TRUE(closed->m_bClosed);

    // A 3-point rectangle is four straight sides: four Beziers back to the start.
    auto rect = CurveOf(CURVE_RECT3, {{0, 0}, {100, 0}, {120, 50}});
    rect->ConvertToBezier();
    EXPECT_EQ(rect->m_nPoints, 13);
}

TEST(CurveConversions, BezierLineAndTypedPathStayAsTheyAre)
{
    for (int32_t kind : {CURVE_BEZIER, CURVE_LINE, CURVE_PATH}) {
        auto c = CurveOf(kind, {{0, 0}, {10, 5}, {20, 0}, {30, 5}});
        c->ConvertToBezier();
        EXPECT_EQ(c->m_nCurveKind, kind);
        EXPECT_EQ(Points(*c), (std::vector<PointF>{{0, 0}, {10, 5}, {20, 0}, {30, 5}}));
    }
}

TEST(CurveConversions, SplinesTakeTheirOutlinePoints)
{
    auto spline = CurveOf(CURVE_FREEHAND, {{0, 0}, {50, 30}, {100, 0}});
    GraphicsPath outline;
    // The outline has to be taken before the conversion, which replaces the kind and the points it
    // is built from.
    spline->BuildPath(&outline);
    const std::vector<PointF> expected = PointsOf(outline);
    spline->ConvertToBezier();
    EXPECT_EQ(spline->m_nCurveKind, CURVE_BEZIER);
    EXPECT_EQ(Points(*spline), expected);
    EXPECT_EQ(spline->m_nPoints % 3, 1) << "a whole Bezier chain";
    EXPECT_EQ(spline->m_pTypes[0], kNoPointType);
}

TEST(CurveConversions, TypedPathKeepsTheOutlineTypes)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}, {40, 40}}, true);
    c->ConvertToTypedPath();
    EXPECT_EQ(c->m_nCurveKind, CURVE_PATH);
    // Start, line, and line with the close flag 0x80. Closing is only a flag here, so three points
    // stay three, while the Bezier form repeats the start.
    EXPECT_EQ(Types(*c), (std::vector<BYTE>{0, 1, 0x81}));
    auto again = Points(*c);
    c->ConvertToTypedPath();
    EXPECT_EQ(Points(*c), again);
}

TEST(CurveConversions, OutlineToShapeInsetsByAtLeastFive)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 50}});
    c->m_rcBounds = CRect(0, 0, 100, 50);
    c->m_fLineWidth = 2.0f;
    c->ConvertOutlineToShape();
    const std::vector<PointF> p = Points(*c);
    // Three points out and three back. The way back starts at the far end, so p[3] comes from
    // (100, 50) and p[5] from (0, 0).
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], PointF(0, 0));
    // The reversed copy mapped onto the box inset by 5: x 100 -> 100 * 0.9 + 5 = 95,
    // y 50 -> 50 * 0.8 + 5 = 45.
    EXPECT_NEAR(p[3].X, 95.0f, 1e-4f);
    EXPECT_NEAR(p[3].Y, 45.0f, 1e-4f);
    EXPECT_NEAR(p[5].X, 5.0f, 1e-4f);
    EXPECT_NEAR(p[5].Y, 5.0f, 1e-4f);
    EXPECT_EQ(c->m_fLineWidth, 1.0f);
    EXPECT_TRUE(c->m_bClosed);

    // A level line has no height: its y stays, and no point is infinite or NaN.
    auto flat = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}});
    // The points are relative to the bounds, so the level line is expected at y 0 although its box
    // lies at 10.
    flat->m_rcBounds = CRect(10, 10, 110, 10);
    flat->ConvertOutlineToShape();
    for (const PointF& q : Points(*flat)) {
        EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y));
        EXPECT_EQ(q.Y, 0.0f);
    }
}

TEST(CurveConversions, WeldAppendsEachCurveAtItsNearerEnd)
{
    auto first = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}});
    Place(*first, CRect(0, 0, 100, 0));
    auto second = CurveOf(CURVE_POLYLINE, {{190, 0}, {0, 0}});   // runs (300, 0) -> (110, 0)
    Place(*second, CRect(110, 0, 300, 0));
    CCurveObject* others[] = {second.get()};
    // The end (100, 0) is 10 from the second curve's last point and 200 from its first, so that
    // curve is taken backwards.
    first->WeldCurves(others, 1);
    EXPECT_EQ(first->m_nCurveKind, CURVE_BEZIER);
    EXPECT_EQ(first->m_rcBounds, CRect(0, 0, 300, 0));
    const std::vector<PointF> p = Points(*first);
    // The gap from 100 to 110 becomes a side of its own: three sides, 1 + 3 * 3 points.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[3], PointF(100, 0));
    EXPECT_EQ(p[6], PointF(110, 0)) << "the second curve reversed, starting at (110, 0)";
    EXPECT_EQ(p[9], PointF(300, 0));
    EXPECT_FALSE(first->m_bClosed);
}

TEST(CurveConversions, WeldClosesWhenTheEndsMeetWithinThreeUnits)
{
    auto first = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 100}});
    Place(*first, CRect(0, 0, 100, 100));
    // Starts exactly on the first curve's end and stops 3 and 2 units off its start, so the welded
    // ends differ slightly and still close.
    auto second = CurveOf(CURVE_POLYLINE, {{100, 100}, {3, 2}});
    Place(*second, CRect(0, 0, 100, 100));
    CCurveObject* others[] = {second.get()};
    first->WeldCurves(others, 1);
    EXPECT_TRUE(first->m_bClosed);
    EXPECT_EQ(Types(*first).back() & 0x80, 0x80);
}

TEST(CurveConversions, WeldGrowsPastTenThousandPoints)
{
    std::vector<PointF> many;
    for (int i = 0; i < 6000; ++i)
        many.emplace_back(float(i), float(i % 2));
    auto first = CurveOf(CURVE_POLYLINE, many);
    Place(*first, CRect(0, 0, 6000, 1));
    for (PointF& q : many)
        q.Y += 50.0f;
    auto second = CurveOf(CURVE_POLYLINE, many);
    // The top stays at 0, so the shift by 50 is carried by the points alone.
    Place(*second, CRect(0, 0, 6000, 51));
    CCurveObject* others[] = {second.get()};
    first->WeldCurves(others, 1);
    // 12000 points have 11999 sides, the joining one included, and each side adds three points to
    // the first: 35998.
    EXPECT_EQ(first->m_nPoints, 1 + 3 * (12000 - 1));
}
