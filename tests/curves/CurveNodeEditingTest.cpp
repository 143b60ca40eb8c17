// Node editing of curves: what a press hits, how nodes and segments move and what the node
// operations leave, point by point.
#include "curves/CurveTestSupport.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;
using curvetest::CurveOf;

namespace {

using Points = std::vector<PointF>;

Points PointsOfCurve(const CCurveObject& c) { return Points(c.m_pPoints, c.m_pPoints + c.m_nPoints); }

// A seven-point chain whose control 4 lies on anchor 3, placed at (100, 200).
std::unique_ptr<CCurveObject> Chain(Points points = {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {30, 0}, {40, 10}, {50, 0}},
                                    bool closed = false)
{
    auto c = CurveOf(CURVE_BEZIER, std::move(points), closed);
    c->m_rcBounds = CRect(100, 200, 150, 210);
    c->m_bEditNodes = TRUE;
    return c;
}

std::unique_ptr<CCurveObject> TypedPath(Points points, std::vector<BYTE> types, bool closed = false)
{
    auto c = CurveOf(CURVE_PATH, std::move(points), closed);
    c->SetPointsAndTypes(c->m_nPoints, c->m_pPoints, types.data());
    c->m_bEditNodes = TRUE;
    return c;
}

TEST(CurveNodeHits, PointsAreHitWithinTheirCircleAndACollapsedControlBeforeItsAnchor)
{
    auto c = Chain();
    struct {
        int x, y;
        int hit;
    } cases[] = {
        {130, 200, 4},  // control 4 on anchor 3
        {101, 201, 0},
        {114, 200, -1}, // 4 units right of nothing
        {104, 200, 0},  // on the circle's edge
        {150, 204, 6},
    };
    for (const auto& k : cases) {
        c->m_nSelectedSegment = 2;
        EXPECT_EQ(c->HitTestNode(k.x, k.y), k.hit >= 0) << k.x << "," << k.y;
        EXPECT_EQ(c->m_nHitPoint, k.hit) << k.x << "," << k.y;
        EXPECT_EQ(c->m_bPointHit, k.hit >= 0);
        EXPECT_EQ(c->m_nSelectedSegment, k.hit >= 0 ? -1 : 2);
    }
    // Without node editing the points are not tested.
    c->m_bEditNodes = FALSE;
    EXPECT_FALSE(c->HitTestNode(130, 200));
}

TEST(CurveNodeHits, PerspectiveCornersAndEnvelopeHandlesByTheirSquare)
{
    auto c = Chain();
    c->m_bEditNodes = FALSE;
    c->m_bEditPerspective = TRUE;
    c->m_ptPerspective[2] = PointF(0, 10);
    EXPECT_TRUE(c->HitTestNode(104, 215));
    EXPECT_EQ(c->m_nHitPoint, 2);
    c->m_bEditPerspective = FALSE;
    c->m_bEditEnvelope = TRUE;
    c->m_ptEnvelope[5] = PointF(20, 5);
    EXPECT_TRUE(c->HitTestNode(115, 200));
    EXPECT_EQ(c->m_nEnvelopeHandle, 5);
    EXPECT_TRUE(c->m_bEnvelopeDragging);
    EXPECT_FALSE(c->HitTestNode(126, 205));
}

TEST(CurveNodeHits, SegmentsOfChainsPolylinesAndLines)
{
    auto chain = Chain({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}});
    chain->m_nSelectedNode = 3;
    EXPECT_TRUE(chain->HitTestSegment(145, 202));
    EXPECT_EQ(chain->m_nSelectedSegment, 1);
    EXPECT_EQ(chain->m_nSelectedNode, -1);
    EXPECT_FALSE(chain->HitTestSegment(145, 206));
    EXPECT_EQ(chain->m_nSelectedSegment, -1);

    // A closed square: the closing side from the last point back to the first is segment 3.
    auto square = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true);
    EXPECT_TRUE(square->HitTestSegment(1, 20));
    EXPECT_EQ(square->m_nSelectedSegment, 3);
    EXPECT_TRUE(square->HitTestSegment(40, 21));
    EXPECT_EQ(square->m_nSelectedSegment, 1);

    auto line = CurveOf(CURVE_LINE, {{0, 0}, {50, 0}});
    EXPECT_FALSE(line->HitTestSegment(25, 0));
    EXPECT_EQ(line->m_nSelectedSegment, 0);

    // The local test knows no arcs and no closing segment.
    auto arc = CurveOf(CURVE_ARC_CW, {{0, 0}, {50, 0}, {25, 20}});
    arc->m_nSelectedSegment = 7;
    EXPECT_FALSE(arc->HitTestSegmentLocal(25, 0));
    EXPECT_EQ(arc->m_nSelectedSegment, 7);
    EXPECT_FALSE(square->HitTestSegmentLocal(1, 20));
    EXPECT_TRUE(square->HitTestSegmentLocal(20, 39));
    EXPECT_EQ(square->m_nSelectedSegment, 2);
}

TEST(CurveNodeEditing, AnchorsOfChainsAndTypedPaths)
{
    auto chain = Chain();
    const int expectChain[] = {1, 0, 0, 1, 0, 0, 1};
    for (int i = 0; i < 7; ++i) {
        chain->m_nSelectedNode = -1;
        chain->m_nHitPoint = i;
        EXPECT_EQ(chain->SelectAnchorNode(), expectChain[i]) << i;
        EXPECT_EQ(chain->m_nSelectedNode, expectChain[i] ? i : -1);
    }
    // Kind 13: a figure start before a Bezier, the end of each Bezier run counted from the
    // last figure or line point, never a line point itself.
    auto typed = TypedPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}},
                           {0x00, 0x03, 0x03, 0x03, 0x01, 0x03, 0x03, 0x83, 0x00, 0x01});
    const int expectTyped[] = {1, 0, 0, 1, 0, 0, 0, 1, 1, 0};
    for (int i = 0; i < 10; ++i) {
        typed->m_nHitPoint = i;
        EXPECT_EQ(typed->SelectAnchorNode(), expectTyped[i]) << i;
    }
    auto polyline = CurveOf(CURVE_POLYLINE, {{0, 0}, {10, 0}});
    polyline->m_nHitPoint = 0;
    EXPECT_FALSE(polyline->SelectAnchorNode());
}

TEST(CurveNodeEditing, DraggingNodesOfChains)
{
    const Points start{{0, 0}, {10, 10}, {20, 10}, {30, 0}, {30, 0}, {40, 10}, {50, 0}};
    struct {
        const char* name;
        int hit;
        bool closed;
        BOOL keep;
        Points expect;
    } cases[] = {
        {"anchor 3 carries its controls", 3, false, FALSE,
         {{0, 0}, {10, 10}, {30, 10}, {40, 0}, {40, 0}, {40, 10}, {50, 0}}},
        {"anchor 3 alone", 3, false, TRUE, {{0, 0}, {10, 10}, {20, 10}, {40, 0}, {30, 0}, {40, 10}, {50, 0}}},
        {"a control alone", 5, false, FALSE, {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {30, 0}, {50, 10}, {50, 0}}},
        {"node 0 of an open chain", 0, false, FALSE,
         {{10, 0}, {20, 10}, {20, 10}, {30, 0}, {30, 0}, {40, 10}, {50, 0}}},
    };
    for (const auto& k : cases) {
        auto c = Chain(start, k.closed);
        c->m_nHitPoint = k.hit;
        c->MoveSelectedNode(100 + start[size_t(k.hit)].X + 10, 200 + start[size_t(k.hit)].Y, k.keep);
        EXPECT_EQ(PointsOfCurve(*c), k.expect) << k.name;
    }
    // Node 0 of a closed chain: the last point goes with it, point 1 and the second-last follow.
    auto closed = Chain({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {20, -10}, {10, -10}, {0, 0}}, true);
    closed->m_nHitPoint = 0;
    closed->MoveSelectedNode(105, 203, FALSE);
    EXPECT_EQ(PointsOfCurve(*closed), (Points{{5, 3}, {15, 13}, {20, 10}, {30, 0}, {20, -10}, {15, -7}, {5, 3}}));
}

TEST(CurveNodeEditing, DraggingNodesOfTypedPaths)
{
    const Points start{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 10}, {30, 10}, {0, 10}};
    const std::vector<BYTE> types{0x00, 0x03, 0x03, 0x03, 0x01, 0x03, 0x03, 0x83};
    struct {
        const char* name;
        int hit;
        bool closed;
        Points expect;
    } cases[] = {
        // A Bezier end carries its incoming control; the next point is a line point and stays.
        {"anchor 3", 3, false, {{0, 0}, {10, 0}, {20, 5}, {30, 5}, {40, 0}, {40, 10}, {30, 10}, {0, 10}}},
        {"a control", 2, false, {{0, 0}, {10, 0}, {20, 5}, {30, 0}, {40, 0}, {40, 10}, {30, 10}, {0, 10}}},
        // The figure start of a closed path carries both neighbours and the last anchor.
        {"start of a closed path", 0, true, {{0, 5}, {10, 5}, {20, 0}, {30, 0}, {40, 0}, {40, 10}, {30, 15}, {0, 15}}},
        {"end of a closed path", 7, true, {{0, 5}, {10, 5}, {20, 0}, {30, 0}, {40, 0}, {40, 10}, {30, 15}, {0, 15}}},
        {"start of an open path", 0, false, {{0, 5}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 10}, {30, 10}, {0, 10}}},
    };
    for (const auto& k : cases) {
        auto c = TypedPath(start, types, k.closed);
        c->m_nHitPoint = k.hit;
        c->MoveSelectedNode(start[size_t(k.hit)].X, start[size_t(k.hit)].Y + 5, FALSE);
        EXPECT_EQ(PointsOfCurve(*c), k.expect) << k.name;
    }
}

TEST(CurveNodeEditing, DraggingSegments)
{
    auto chain = Chain();
    chain->m_nSelectedSegment = 1;
    chain->MoveSelectedSegment(0, 5);
    EXPECT_EQ(PointsOfCurve(*chain), (Points{{0, 0}, {10, 10}, {20, 10}, {30, 0}, {30, 5}, {40, 15}, {50, 0}}));
    // The closing index a hit test reports names no chain segment.
    chain->m_nSelectedSegment = 6;
    chain->MoveSelectedSegment(0, 5);
    EXPECT_EQ(chain->m_pPoints[4], PointF(30, 5));

    auto square = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true);
    square->m_nSelectedSegment = 3;
    square->MoveSelectedSegment(-5, 0);
    EXPECT_EQ(PointsOfCurve(*square), (Points{{-5, 0}, {40, 0}, {40, 40}, {-5, 40}}));
}

TEST(CurveNodeEditing, CornerStraightSmoothAndSymmetricalNodes)
{
    const Points start{{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, 10}, {50, 10}, {60, 0}};
    struct {
        const char* name;
        void (CCurveObject::*op)();
        int node;
        bool closed;
        Points expect;
    } cases[] = {
        {"corner at 3", &CCurveObject::MakeCornerNode, 3, false,
         {{0, 0}, {10, 10}, {30, 0}, {30, 0}, {30, 0}, {50, 10}, {60, 0}}},
        {"corner at 0 of an open chain", &CCurveObject::MakeCornerNode, 0, false, start},
        {"corner at the end of an open chain", &CCurveObject::MakeCornerNode, 6, false,
         {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, 10}, {60, 0}, {60, 0}}},
        {"straight after 3", &CCurveObject::MakeStraightSegment, 3, false,
         {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {30, 0}, {60, 0}, {60, 0}}},
        {"straight after 0", &CCurveObject::MakeStraightSegment, 0, false,
         {{0, 0}, {0, 0}, {30, 0}, {30, 0}, {40, 10}, {50, 10}, {60, 0}}},
        {"straight after the last anchor", &CCurveObject::MakeStraightSegment, 6, false, start},
        {"smooth 3", &CCurveObject::MakeSmoothNode, 3, false,
         {{0, 0}, {10, 10}, {20, 10}, {35, 10}, {40, 10}, {50, 10}, {60, 0}}},
        {"symmetrical 3", &CCurveObject::MakeSymmetricalNode, 3, false,
         {{0, 0}, {10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}, {60, 0}}},
        {"smooth end", &CCurveObject::MakeSmoothNode, 6, false, start},
        {"symmetrical 0", &CCurveObject::MakeSymmetricalNode, 0, false, start},
    };
    for (const auto& k : cases) {
        auto c = Chain(start, k.closed);
        c->m_nSelectedNode = k.node;
        c->m_nHitPoint = 4;
        (c.get()->*k.op)();
        EXPECT_EQ(PointsOfCurve(*c), k.expect) << k.name;
    }
    // The anchor goes three quarters of the way from its incoming control to the other.
    auto smooth = Chain({{0, 0}, {5, 5}, {0, 0}, {10, 10}, {40, 0}, {50, 5}, {60, 0}});
    smooth->m_nSelectedNode = 3;
    smooth->MakeSmoothNode();
    EXPECT_EQ(smooth->m_pPoints[3], PointF(30, 0));
    // A closed chain's corner at node 0 pulls point 1 and the last point onto it.
    auto closed = Chain({{0, 0}, {10, 10}, {20, 10}, {30, 0}, {20, -10}, {10, -10}, {1, 1}}, true);
    closed->m_nSelectedNode = 0;
    closed->MakeCornerNode();
    EXPECT_EQ(closed->m_pPoints[1], PointF(0, 0));
    EXPECT_EQ(closed->m_pPoints[6], PointF(0, 0));
}

TEST(CurveNodeEditing, DeletingNodes)
{
    const Points seven{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    struct {
        const char* name;
        Points points;
        int node;
        Points expect;
    } cases[] = {
        {"anchor 3 of 7", seven, 3, {{0, 0}, {1, 1}, {5, 5}, {6, 6}}},
        {"node 0", seven, 0, seven},
        {"a control", seven, 4, seven},
        {"the last anchor of 7", seven, 6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"the last anchor of a 4-point chain", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    };
    for (const auto& k : cases) {
        auto c = Chain(k.points);
        c->m_nSelectedNode = k.node;
        c->m_bPointHit = TRUE;
        c->DeleteNode();
        EXPECT_EQ(PointsOfCurve(*c), k.expect) << k.name;
        // Node 0 is left alone entirely; any other node ends the point drag.
        EXPECT_EQ(c->m_bPointHit, k.node == 0) << k.name;
        EXPECT_EQ(c->m_nSelectedNode, k.node) << k.name;
    }
    auto polyline = CurveOf(CURVE_POLYLINE, {{0, 0}, {10, 0}, {20, 5}});
    polyline->m_nHitPoint = 1;
    polyline->DeleteNode();
    EXPECT_EQ(PointsOfCurve(*polyline), (Points{{0, 0}, {20, 5}}));
    EXPECT_EQ(polyline->m_nHitPoint, -1);
    // A line keeps its two ends; typed paths and arcs delete nothing.
    polyline->m_nHitPoint = 0;
    polyline->DeleteNode();
    EXPECT_EQ(polyline->m_nPoints, 2);
    auto typed = TypedPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 3, 3, 3});
    typed->m_nHitPoint = 1;
    typed->DeleteNode();
    EXPECT_EQ(typed->m_nPoints, 4);
}

TEST(CurveNodeEditing, InsertingNodes)
{
    auto chain = Chain({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    chain->m_rcBounds = CRect(0, 0, 30, 0);
    chain->m_nSelectedSegment = 0;
    chain->InsertNode(15, 5);
    EXPECT_EQ(PointsOfCurve(*chain), (Points{{0, 0}, {10, 0}, {12.5f, 2.5f}, {15, 5}, {17.5f, 7.5f}, {20, 0}, {30, 0}}));
    EXPECT_EQ(chain->m_nSelectedSegment, -1);
    // The closing index names no chain segment: nothing is inserted, the selection is consumed.
    chain->m_nSelectedSegment = 2;
    chain->InsertNode(15, 5);
    EXPECT_EQ(chain->m_nPoints, 7);
    EXPECT_EQ(chain->m_nSelectedSegment, -1);

    auto typed = TypedPath({{0, 0}, {40, 0}, {80, 0}, {120, 0}}, {0x00, 0x03, 0x03, 0x83});
    typed->m_nSelectedSegment = 0;
    typed->InsertNode(60, 20);
    EXPECT_EQ(PointsOfCurve(*typed), (Points{{0, 0}, {30, 0}, {52.5f, 15}, {60, 20}, {67.5f, 15}, {90, 0}, {120, 0}}));
    EXPECT_EQ(std::vector<BYTE>(typed->m_pTypes, typed->m_pTypes + 7),
              (std::vector<BYTE>{0x00, 0x03, 0x03, 0x03, 0x03, 0x03, 0x83}));

    auto square = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}, {40, 40}}, true);
    square->m_rcBounds = CRect(10, 10, 50, 50);
    square->m_nSelectedSegment = 2;
    square->InsertNode(15.9f, 30.2f);
    EXPECT_EQ(PointsOfCurve(*square), (Points{{0, 0}, {40, 0}, {40, 40}, {5, 20}}));

    // At a local point only where it lies on a segment.
    auto line = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}});
    line->InsertNodeAtLocalPoint(20, 10);
    EXPECT_EQ(line->m_nPoints, 2);
    line->InsertNodeAtLocalPoint(20, 1);
    EXPECT_EQ(PointsOfCurve(*line), (Points{{0, 0}, {20, 1}, {40, 0}}));
}

} // namespace
