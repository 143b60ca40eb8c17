// Reshaping closed curves with strokes: the swept band's hole and merge, the crossing stroke's
// tongue and notch, the roughen brush's new nodes and control moves, the node brush and
// corner rounding, each with the cases that must leave the curve alone.
#include "curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using curvetest::CurveOf;

namespace {

using Points = std::vector<PointF>;

Points LocalPoints(const CCurveObject& c) { return Points(c.m_pPoints, c.m_pPoints + c.m_nPoints); }

// A closed chain around the square (0,0)-(200,200) with straight sides, placed at (100, 100).
std::unique_ptr<CCurveObject> Square(float side = 200)
{
    const float s = side;
    auto c = CurveOf(CURVE_BEZIER,
                     {{0, 0}, {s / 4, 0}, {3 * s / 4, 0}, {s, 0}, {s, s / 4}, {s, 3 * s / 4}, {s, s},
                      {3 * s / 4, s}, {s / 4, s}, {0, s}, {0, 3 * s / 4}, {0, s / 4}, {0, 0}},
                     true);
    c->m_rcBounds = CRect(100, 100, 100 + int32_t(s), 100 + int32_t(s));
    return c;
}

Points Page(Points local)
{
    for (PointF& p : local) {
        p.X += 100;
        p.Y += 100;
    }
    return local;
}

Points PagePoints(const CCurveObject& c)
{
    Points out = LocalPoints(c);
    for (PointF& p : out) {
        p.X += float(c.m_rcBounds.left);
        p.Y += float(c.m_rcBounds.top);
    }
    return out;
}

int Figures(const CCurveObject& c)
{
    int n = 0;
    for (int32_t i = 0; i < c.m_nPoints; ++i)
        n += c.m_pTypes && c.m_pTypes[i] == Gdiplus::PathPointTypeStart ? 1 : 0;
    return n;
}

bool Inside(CCurveObject& c, PointF page)
{
    GraphicsPath path;
    c.BuildPath(&path);
    return path.IsVisible(page.X - float(c.m_rcBounds.left), page.Y - float(c.m_rcBounds.top));
}

Gdiplus::RectF PageBox(CCurveObject& c)
{
    GraphicsPath path;
    c.BuildPath(&path);
    Gdiplus::RectF box;
    path.GetBounds(&box);
    box.Offset(float(c.m_rcBounds.left), float(c.m_rcBounds.top));
    return box;
}

TEST(SweptStroke, AStrokeInsideMakesAHoleAndOneLeavingTheHoleEnlargesIt)
{
    auto c = Square();
    Points inside = Page({{50, 100}, {100, 100}, {150, 100}});
    c->ReshapeByStroke(inside, 20.0f);
    EXPECT_EQ(c->m_nCurveKind, CURVE_PATH);
    EXPECT_EQ(Figures(*c), 2);
    EXPECT_FALSE(Inside(*c, PointF(200, 200))) << "the band is a hole under even-odd filling";
    EXPECT_TRUE(Inside(*c, PointF(200, 150)));
    const int32_t withHole = c->m_nPoints;

    Points leaving = Page({{100, 100}, {100, 160}});
    c->ReshapeByStroke(leaving, 20.0f);
    EXPECT_EQ(Figures(*c), 2) << "the hole grows, no new figure";
    EXPECT_GT(c->m_nPoints, withHole);
    EXPECT_FALSE(Inside(*c, PointF(200, 250))) << "the hole reaches along the stroke";
    EXPECT_TRUE(Inside(*c, PointF(250, 250)));
}

TEST(SweptStroke, StrokesThatDoNotFitChangeNothingButTheRepresentation)
{
    struct {
        const char* name;
        Points stroke;
    } cases[] = {
        {"across the outer outline", {{100, 100}, {100, 300}}},
        {"outside", {{400, 400}, {450, 420}}},
    };
    for (auto& k : cases) {
        auto c = Square();
        GraphicsPath built;
        c->BuildPath(&built);
        const Points outline = curvetest::PointsOf(built);
        Points stroke = Page(k.stroke);
        c->ReshapeByStroke(stroke, 20.0f);
        EXPECT_EQ(c->m_nCurveKind, CURVE_PATH) << k.name;
        EXPECT_EQ(LocalPoints(*c), outline) << k.name;
    }
    // An open curve is not touched at all.
    auto open = Square();
    open->m_bClosed = FALSE;
    Points stroke = Page({{50, 100}, {150, 100}});
    open->ReshapeByStroke(stroke, 20.0f);
    EXPECT_EQ(open->m_nCurveKind, CURVE_BEZIER);
}

TEST(CrossingStroke, OutwardPullsATongueAndInwardPushesANotch)
{
    auto tongue = Square();
    const int32_t before = tongue->m_nPoints;
    Points out = Page({{100, 150}, {100, 210}, {100, 260}});
    tongue->ReshapeByCrossingStroke(out, 1, 10.0f);
    EXPECT_EQ(tongue->m_nCurveKind, CURVE_BEZIER);
    EXPECT_TRUE(tongue->m_bClosed);
    EXPECT_EQ((tongue->m_nPoints - 1) % 3, 0);
    EXPECT_GT(tongue->m_nPoints, before);
    EXPECT_GE(PageBox(*tongue).GetBottom(), 359.5f) << "the tongue reaches the stroke's end";
    EXPECT_LE(PageBox(*tongue).GetBottom(), 362.0f);

    auto notch = Square();
    Points in = Page({{100, -60}, {100, 10}, {100, 60}});
    notch->ReshapeByCrossingStroke(in, 1, 10.0f);
    EXPECT_GT(notch->m_nPoints, before);
    EXPECT_FALSE(Inside(*notch, PointF(200, 120))) << "inside the notch";
    EXPECT_TRUE(Inside(*notch, PointF(180, 120)));
    const Points p = LocalPoints(*notch);
    bool tip = false;
    for (size_t i = 0; i < p.size(); i += 3)
        tip = tip || (std::fabs(p[i].X + float(notch->m_rcBounds.left) - 200) < 0.01f &&
                      std::fabs(p[i].Y + float(notch->m_rcBounds.top) - 160) < 0.01f);
    EXPECT_TRUE(tip) << "the notch ends in a node at the stroke's end";
}

TEST(CrossingStroke, StrokesWithBothEndsOnOneSideChangeNothing)
{
    const Points cases[] = {
        {{50, 50}, {150, 150}},    // both inside
        {{-50, -50}, {-20, 300}},  // both outside
    };
    for (const Points& k : cases) {
        auto c = Square();
        const Points before = LocalPoints(*c);
        Points stroke = Page(k);
        c->ReshapeByCrossingStroke(stroke, 1, 10.0f);
        EXPECT_EQ(LocalPoints(*c), before);
    }
}

TEST(Roughen, AStrokeAcrossTheOutlineAddsTwoNodesAndBendsTheirControls)
{
    auto c = Square();
    Points stroke = Page({{150, 100}, {250, 100}});
    c->RoughenByStroke(stroke, 20.0f);
    EXPECT_EQ(c->m_nPoints, 13 + 6);
    EXPECT_EQ(c->m_nCurveKind, CURVE_BEZIER);

    const Points neither[] = {{{20, 20}, {180, 180}}, {{-50, 20}, {-50, 180}}};
    for (const Points& k : neither) {
        auto same = Square();
        Points s = Page(k);
        same->RoughenByStroke(s, 20.0f);
        EXPECT_EQ(same->m_nPoints, 13);
    }
}

TEST(Roughen, ANodePullsTheControlBeforeItAndPushesTheOneAfter)
{
    // The centre of the 200 x 200 bounds is (100, 100).
    struct {
        PointF node;
        int pulled, pushed;
    } cases[] = {{{200, 0}, 2, 4}, {{0, 0}, 1, 2}};
    for (const auto& k : cases) {
        auto c = Square();
        const Points before = LocalPoints(*c);
        c->RoughenNode(k.node.X, k.node.Y);
        const PointF q = before[size_t(k.pulled)], r = before[size_t(k.pushed)];
        EXPECT_EQ(c->m_pPoints[k.pulled], PointF(0.15f * 100 + 0.85f * q.X, 0.15f * 100 + 0.85f * q.Y));
        EXPECT_EQ(c->m_pPoints[k.pushed], PointF(1.1f * r.X - 0.015f * 100, 1.1f * r.Y - 0.015f * 100));
    }
    auto c = Square();
    const Points before = LocalPoints(*c);
    c->RoughenNode(37, 0);
    EXPECT_EQ(LocalPoints(*c), before) << "no anchor there";
}

// The brush circle of diameter `size` around the page point, as the view flattens it.
Points Circle(PointF centre, float size)
{
    GraphicsPath circle;
    circle.AddEllipse(Gdiplus::RectF(centre.X - size / 2, centre.Y - size / 2, size, size));
    circle.Flatten(nullptr, 0.25f);
    return curvetest::PointsOf(circle);
}

TEST(NodeBrush, ThePressSmoothsAnchorsUnderItOrAddsANodeWhereTheOutlinePasses)
{
    // An anchor under the brush moves between its controls.
    auto c = Square();
    c->m_pPoints[2] = PointF(150, 10);
    Points onAnchor = Circle(PointF(300, 100), 10);
    c->InsertNodesAtCircle(onAnchor);
    EXPECT_GT(c->m_nBrushNodes, 0);
    EXPECT_EQ(c->m_pPoints[3], PointF((150 + 200) / 2.0f, (10 + 50) / 2.0f));

    // The first node of the closed chain is both its copies.
    auto first = Square();
    Points onFirst = Circle(PointF(100, 100), 10);
    first->InsertNodesAtCircle(onFirst);
    EXPECT_EQ(first->m_pPoints[0], PointF(25, 25));
    EXPECT_EQ(first->m_pPoints[12], PointF(25, 25));

    // Where the outline passes without an anchor a node goes in at the crossings' midpoint.
    auto passing = Square();
    Points onSide = Circle(PointF(200, 102), 10);
    passing->InsertNodesAtCircle(onSide);
    EXPECT_EQ(passing->m_nPoints, 16);
    EXPECT_NEAR(passing->m_pPoints[3].X, 100.0f, 0.3f);
    EXPECT_NEAR(passing->m_pPoints[3].Y, 0.0f, 0.3f);
    EXPECT_GT(passing->m_nBrushNodes, 0) << "what lies under the brush is recorded";

    // Away from the outline nothing is recorded and drags change nothing.
    auto away = Square();
    Points off = Circle(PointF(200, 200), 10);
    away->InsertNodesAtCircle(off);
    EXPECT_EQ(away->m_nBrushNodes, 0);
    const Points before = LocalPoints(*away);
    away->m_ptToolCenter = PointF(100, 100);
    away->DragNodesInBrush(5, 5);
    EXPECT_EQ(LocalPoints(*away), before);
}

// A brush over a bend with no anchor adds a node only where the crossings' midpoint lies
// within 2.5 units of the outline: not on a sharp peak, where it lies 4.2 inside.
TEST(NodeBrush, ANodeGoesInOnlyWhereTheCrossingsMidpointIsOnTheOutline)
{
    struct Case {
        float peak;     // the controls' height: the bend's sharpness
        int32_t points; // after the press
    };
    for (const Case& k : {Case{100, 7}, Case{20, 10}}) {
        SCOPED_TRACE(testing::Message() << "controls at " << k.peak);
        auto c = CurveOf(CURVE_BEZIER, {{0, 0}, {50, k.peak}, {50, k.peak}, {100, 0}, {66, 0}, {33, 0}, {0, 0}}, true);
        c->m_rcBounds = CRect(100, 100, 200, 100 + int32_t(k.peak));
        // Centred on the bend's top, 0.75 of the controls' height, ten units from the outline's crossings.
        Points brush = Circle(PointF(150, 100 + 0.75f * k.peak), 20);
        c->InsertNodesAtCircle(brush);
        EXPECT_EQ(c->m_nPoints, k.points);
    }
}

TEST(NodeBrush, DragsMoveTheNearestAnchorUnderTheBrush)
{
    auto c = Square(100);
    c->m_nBrushNodes = 1;
    c->m_fToolWidth = 10;
    c->m_ptToolCenter = PointF(1, 1);
    c->DragNodesInBrush(-3, -4);
    const Points p = PagePoints(*c);
    EXPECT_EQ(p.front(), PointF(97, 96)) << "both copies of the first node";
    EXPECT_EQ(p.back(), PointF(97, 96));
    EXPECT_EQ(c->m_nPoints, 13);

    // Out of the brush: only the bounds are made again.
    const Points before = PagePoints(*c);
    c->m_ptToolCenter = PointF(50, 50);
    c->DragNodesInBrush(5, 5);
    EXPECT_EQ(PagePoints(*c), before);
}

TEST(NodeBrush, FarNeighboursGetNodesHalfwayBeforeTheMove)
{
    auto c = Square(400);
    c->m_nBrushNodes = 1;
    c->m_fToolWidth = 10;
    c->m_ptToolCenter = PointF(400, 0);
    c->DragNodesInBrush(0, -10);
    ASSERT_EQ(c->m_nPoints, 19);
    const Points p = PagePoints(*c);
    EXPECT_EQ(p[3], PointF(300, 100)) << "halfway back";
    EXPECT_EQ(p[6], PointF(500, 90)) << "the moved anchor";
    EXPECT_EQ(p[9], PointF(500, 300)) << "halfway on";
    EXPECT_EQ(p[12], PointF(500, 500));

    // A brush larger than the curve still ends.
    auto big = Square(400);
    Points wide = Circle(PointF(300, 300), 2000);
    big->InsertNodesAtCircle(wide);
    EXPECT_EQ(big->m_nBrushNodes, 5);
}

TEST(RoundCorner, CornersAreRoundedOrCutSymmetricallyKeepingTheFigureTypes)
{
    const Points corner = {{0, 0}, {100, 0}, {100, 40}};
    struct {
        const char* name;
        int32_t kind;
        BOOL rounded;
        int32_t hit;
        float radius;
        int32_t count;
        std::vector<BYTE> types;
        int32_t kindAfter;
    } cases[] = {
        {"rounded inner corner", CURVE_POLYLINE, TRUE, 1, 10, 6, {0, 1, 3, 3, 3, 0x81}, CURVE_PATH},
        {"chamfered inner corner", CURVE_POLYLINE, FALSE, 1, 10, 4, {0, 1, 1, 0x81}, CURVE_POLYLINE},
        {"rounded last point", CURVE_POLYLINE, TRUE, 2, 5, 6, {0, 1, 1, 3, 3, 0x83}, CURVE_PATH},
        {"chamfered last point", CURVE_POLYLINE, FALSE, 2, 5, 4, {0, 1, 1, 0x81}, CURVE_POLYLINE},
        {"rounded first point", CURVE_POLYLINE, TRUE, 0, 5, 6, {0, 3, 3, 3, 1, 0x81}, CURVE_PATH},
    };
    for (const auto& k : cases) {
        auto c = CurveOf(k.kind, corner, true);
        c->m_nHitPoint = k.hit;
        c->RoundCorner(k.rounded, k.radius);
        EXPECT_EQ(c->m_nPoints, k.count) << k.name;
        EXPECT_EQ(std::vector<BYTE>(c->m_pTypes, c->m_pTypes + c->m_nPoints), k.types) << k.name;
        EXPECT_EQ(c->m_nCurveKind, k.kindAfter) << k.name;
        EXPECT_EQ(c->m_nHitPoint, -1) << k.name;
    }
    // The 40-unit arm sets the length of both: the cut points sit twice the radius away on each.
    auto c = CurveOf(CURVE_POLYLINE, corner, true);
    c->m_nHitPoint = 1;
    c->RoundCorner(TRUE, 10);
    EXPECT_NEAR(c->m_pPoints[1].X, 80.0f, 0.1f);
    EXPECT_NEAR(c->m_pPoints[4].Y, 20.0f, 0.1f);
    EXPECT_NEAR(c->m_pPoints[2].X, 90.0f, 0.1f);
    EXPECT_NEAR(c->m_pPoints[3].Y, 10.0f, 0.1f);
}

TEST(RoundCorner, ARadiusOfZeroCutsAThousandthOfTheArm)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 100}}, false);
    c->m_nHitPoint = 1;
    c->RoundCorner(FALSE, 0);
    ASSERT_EQ(c->m_nPoints, 4);
    EXPECT_NEAR(c->m_pPoints[1].X, 99.9f, 0.001f);
    EXPECT_NEAR(c->m_pPoints[2].Y, 0.1f, 0.001f);
}

TEST(RoundCorner, CornersItCannotRoundAreLeftAlone)
{
    struct {
        const char* name;
        int32_t kind;
        Points points;
        std::vector<BYTE> types;
        int32_t hit;
    } cases[] = {
        {"a zero-length arm", CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 0}}, {}, 1},
        {"a node ending a Bezier", CURVE_PATH, {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, 0}}, {0, 3, 3, 3, 1}, 3},
        {"a B-spline", CURVE_BSPLINE, {{0, 0}, {100, 0}, {100, 100}}, {}, 1},
        {"a straight line", CURVE_LINE, {{0, 0}, {100, 0}, {100, 100}}, {}, 1},
        {"no hit point", CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 100}}, {}, -1},
    };
    for (const auto& k : cases) {
        auto c = CurveOf(k.kind, k.points, false);
        if (!k.types.empty())
            c->SetPointsAndTypes(c->m_nPoints, c->m_pPoints, k.types.data());
        c->m_nHitPoint = k.hit;
        c->RoundCorner(TRUE, 10);
        EXPECT_EQ(LocalPoints(*c), k.points) << k.name;
        EXPECT_EQ(c->m_nCurveKind, k.kind) << k.name;
    }
}

} // namespace
