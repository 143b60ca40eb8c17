// The knife and Delete Segment on curves: exactly which points the curve keeps and which piece
// goes back, for straight and drawn cuts, snapping, node insertion and each segment place.
#include "curves/CurveTestSupport.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;
using curvetest::CurveOf;

namespace {

using Points = std::vector<PointF>;

// Adding the bounds corner makes the result independent of where the bounds lie, so an edit that
// moves both the bounds and the local points still compares equal.
Points PagePoints(const CCurveObject& c)
{
    Points out;
    for (int32_t i = 0; i < c.m_nPoints; ++i)
        out.emplace_back(c.m_pPoints[i].X + float(c.m_rcBounds.left), c.m_pPoints[i].Y + float(c.m_rcBounds.top));
    return out;
}

// The defaults are the top left corner of the bounds both DeleteSegment and the knife tests set,
// which turns a local table into page points.
Points Offset(Points local, float dx = 100, float dy = 200)
{
    for (PointF& p : local) {
        p.X += dx;
        p.Y += dy;
    }
    return local;
}

// A closed chain around the square (0,0)-(100,100) placed at (100, 200); its right side bulges.
const Points kSquare = {{0, 0},   {25, 0},    {75, 0},   {100, 0},  {130, 25}, {130, 75}, {100, 100},
                        {75, 100}, {25, 100}, {0, 100}, {0, 75},   {0, 25},   {0, 0}};

std::unique_ptr<CCurveObject> Square(bool closed = true)
{
    auto c = CurveOf(CURVE_BEZIER, kSquare, closed);
    // The width is 130, not 100, because the bounds also take in the bulging control points: local
    // (130, 25) is page (230, 225).
    c->m_rcBounds = CRect(100, 200, 230, 300);
    return c;
}

// Pick kind 1 names an anchor and 2 a place on a segment. In the straight case the picks are
// points 3 and 6: the kept curve runs 0 to 3, crosses by controls at one and three quarters, (100,
// 25) and (100, 75), and goes on from 6 to 12. The piece takes 3 to 6 and returns along the same
// controls reversed, so both outlines share the cut exactly.
TEST(Knife, CutsKeepTheStartAndHandBackTheOtherSideInPagePoints)
{
    struct Case {
        const char* name;
        int first, second;
        // Only the inner points of a drawn stroke become the cut; its ends are replaced by the
        // picked nodes. In the snapping case (202, 197) is local (102, -3), about 3.6 units from
        // the node at (100, 0), so no node is inserted.
        Points stroke;       // page points
        Points kept;         // local to the old bounds
        // For the inserted node at x = 50, the outer controls 25 and 75 stay and the new ones are
        // midway to the node, at 37.5 and 62.5. That adds three points, 13 to 16, before the cut
        // divides them.
        Points piece;        // local; compared in page points
    } cases[] = {
        {"straight cut between neighbouring anchors", 1, 1, {{200, 200}, {200, 300}},
         {{0, 0}, {25, 0}, {75, 0}, {100, 0}, {100, 25}, {100, 75}, {100, 100}, {75, 100}, {25, 100}, {0, 100},
          {0, 75}, {0, 25}, {0, 0}},
         {{100, 0}, {130, 25}, {130, 75}, {100, 100}, {100, 75}, {100, 25}, {100, 0}}},
        {"a segment pick within 4 units snaps to the node", 2, 1, {{202, 197}, {100, 300}},
         {{0, 0}, {25, 0}, {75, 0}, {100, 0}, {75, 25}, {25, 75}, {0, 100}, {0, 75}, {0, 25}, {0, 0}},
         {{100, 0}, {130, 25}, {130, 75}, {100, 100}, {75, 100}, {25, 100}, {0, 100}, {25, 75}, {75, 25},
          {100, 0}}},
        {"a drawn cut from the later anchor goes into the kept piece reversed", 1, 1,
         {{100, 300}, {140, 260}, {160, 240}, {200, 200}},
         {{0, 0}, {25, 0}, {75, 0}, {100, 0}, {60, 40}, {40, 60}, {0, 100}, {0, 75}, {0, 25}, {0, 0}},
         {{100, 0}, {130, 25}, {130, 75}, {100, 100}, {75, 100}, {25, 100}, {0, 100}, {40, 60}, {60, 40},
          {100, 0}}},
        {"a segment pick becomes a node first", 2, 1, {{150, 200}, {100, 300}},
         {{0, 0}, {25, 0}, {37.5f, 0}, {50, 0}, {37.5f, 25}, {12.5f, 75}, {0, 100}, {0, 75}, {0, 25}, {0, 0}},
         {{50, 0}, {62.5f, 0}, {75, 0}, {100, 0}, {130, 25}, {130, 75}, {100, 100}, {75, 100}, {25, 100},
          {0, 100}, {12.5f, 75}, {37.5f, 25}, {50, 0}}},
    };
    for (const Case& k : cases) {
        auto c = Square();
        // A copy is needed because a successful cut overwrites the stroke with the piece's points.
        Points stroke = k.stroke;
        int32_t count = -1;
        ASSERT_TRUE(c->SplitWithKnife(k.first, k.second, stroke, count)) << k.name;
        // Compared without an offset: the kept points must still be relative to the bounds set
        // before the cut.
        EXPECT_EQ(Points(c->m_pPoints, c->m_pPoints + c->m_nPoints), k.kept) << k.name;
        EXPECT_EQ(stroke, Offset(k.piece)) << k.name;
        EXPECT_EQ(count, int32_t(k.piece.size())) << k.name;
        EXPECT_EQ(c->m_nCurveKind, CURVE_BEZIER);
        EXPECT_TRUE(c->m_bClosed);
    }
}

TEST(Knife, RefusalsLeaveTheCurveAsItWasButForInsertedNodes)
{
    struct Case {
        const char* name;
        bool closed;
        int first, second;
        Points stroke;
        // Each inserted node adds three points, so two insertions take 13 to 19 even though the
        // cut is then refused.
        int32_t pointsAfter;
    } cases[] = {
        {"both picks on one node", true, 1, 1, {{200, 200}, {201, 201}}, 13},
        {"an open curve", false, 1, 1, {{200, 200}, {100, 300}}, 13},
        {"a pick kind of 0", true, 0, 1, {{200, 200}, {100, 300}}, 13},
        {"a single stroke point", true, 1, 1, {{200, 200}}, 13},
        {"a segment pick off the outline", true, 2, 1, {{150, 250}, {100, 300}}, 13},
        {"a second segment pick on the node the first made", true, 2, 2, {{150, 200}, {150, 200}}, 19},
    };
    for (const Case& k : cases) {
        auto c = Square(k.closed);
        Points stroke = k.stroke;
        int32_t count = -1;
        EXPECT_FALSE(c->SplitWithKnife(k.first, k.second, stroke, count)) << k.name;
        // A refusal must not write the count, so the starting -1 survives.
        EXPECT_EQ(count, -1) << k.name;
        EXPECT_EQ(c->m_nPoints, k.pointsAfter) << k.name;
        // With inserted nodes the points differ from the square, so only their number is checked.
        if (k.pointsAfter == 13) {
            EXPECT_EQ(Points(c->m_pPoints, c->m_pPoints + c->m_nPoints), kSquare) << k.name;
        }
    }
}

// A closed curve is opened and its points rotated to start at the far end of the deleted segment.
// An open curve loses an end segment outright, while an inner one splits it: the part after the
// gap stays and the part before it is handed back.
TEST(DeleteSegment, KeepsAndHandsBackByPlaceAndKind)
{
    const Points polyline = {{0, 10}, {10, 15}, {20, 10}, {30, 15}, {40, 10}};
    const Points chain = {{0, 10}, {10, 5}, {20, 5}, {30, 10}, {35, 20}, {35, 30}, {30, 40}, {20, 45}, {10, 45}, {0, 40}};
    Points closedChain = chain;
    // A closed chain repeats its first point at the end, whereas a closed polyline does not and
    // has an implied closing segment: five points give segments 0 to 4.
    closedChain.back() = closedChain.front();
    // The order of the indices matters, as it spells out the rotation. For chain segment 1, points
    // 3 to 6, the result is 6, 7, 8, 9, 1, 2, 3: point 0 is skipped because it equals 9, and
    // controls 4 and 5 go.
    const auto take = [](const Points& p, std::initializer_list<int> idx) {
        Points out;
        for (int i : idx)
            out.push_back(p[size_t(i)]);
        return out;
    };
    struct Case {
        const char* name;
        int32_t kind;
        Points points;
        bool closed;
        // Chain segment i starts at point 3i, so ten points hold segments 0 to 2 and 3 is out of
        // range.
        int32_t segment;
        Points kept;
        // Page points in whole units, unlike the kept points, which are local to the bounds.
        std::vector<CPoint> returned;
    } cases[] = {
        {"closed polyline, first", CURVE_POLYLINE, polyline, true, 0, take(polyline, {1, 2, 3, 4, 0}), {}},
        {"closed polyline, inner", CURVE_POLYLINE, polyline, true, 2, take(polyline, {3, 4, 0, 1, 2}), {}},
        {"closed polyline, closing", CURVE_POLYLINE, polyline, true, 4, polyline, {}},
        {"open polyline, first", CURVE_POLYLINE, polyline, false, 0, take(polyline, {1, 2, 3, 4}), {}},
        {"open polyline, inner", CURVE_POLYLINE, polyline, false, 1, take(polyline, {2, 3, 4}),
         {{100, 210}, {110, 215}}},
        {"open polyline, last", CURVE_POLYLINE, polyline, false, 3, take(polyline, {0, 1, 2, 3}), {}},
        {"closed chain, first", CURVE_BEZIER, closedChain, true, 0, take(closedChain, {3, 4, 5, 6, 7, 8, 9}), {}},
        {"closed chain, inner", CURVE_BEZIER, closedChain, true, 1, take(closedChain, {6, 7, 8, 9, 1, 2, 3}), {}},
        {"closed chain, last", CURVE_BEZIER, closedChain, true, 2, take(closedChain, {9, 1, 2, 3, 4, 5, 6}), {}},
        {"open chain, first", CURVE_BEZIER, chain, false, 0, take(chain, {3, 4, 5, 6, 7, 8, 9}), {}},
        {"open chain, inner", CURVE_BEZIER, chain, false, 1, take(chain, {6, 7, 8, 9}),
         {{100, 210}, {110, 205}, {120, 205}, {130, 210}}},
        {"open chain, last", CURVE_BEZIER, chain, false, 2, take(chain, {0, 1, 2, 3, 4, 5, 6}), {}},
        {"no segment there", CURVE_BEZIER, chain, false, 3, chain, {}},
        {"a typed path is left alone", CURVE_PATH, polyline, false, 1, polyline, {}},
    };
    for (const Case& k : cases) {
        auto c = CurveOf(k.kind, k.points, k.closed);
        c->m_rcBounds = CRect(100, 200, 140, 245);
        // The segment is chosen through this field, not by an argument, so it must be set before
        // the call.
        c->m_nSelectedSegment = k.segment;
        int32_t count = -1;
        std::vector<CPoint> returned;
        c->DeleteSegment(count, returned);
        EXPECT_EQ(PagePoints(*c), Offset(k.kept)) << k.name;
        // Unlike a refused knife cut, a call that hands nothing back still sets the count to 0.
        EXPECT_EQ(count, int32_t(k.returned.size())) << k.name;
        EXPECT_EQ(returned, k.returned) << k.name;
        // The two cases that change nothing start open, so this holds for them as well.
        EXPECT_FALSE(c->m_bClosed) << k.name;
        EXPECT_EQ(c->m_nCurveKind, k.kind) << k.name;
    }
}

} // namespace
