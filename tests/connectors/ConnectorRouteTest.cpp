// The connector's construction, catalogue, routes, default markers and label boxes.
#include "ConnectorFixture.h"

#include "connectors/ConnectorCatalogue.h"

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace {

// Makes connectors of many types and checks what construction and the route, bounds and label
// methods leave in their fields; nothing is painted. Several tests run a table of cases and name
// the type when one fails. Construction already builds a route and sets markers, so tests that
// need known points put them in afterwards: through BuildRoute when the type's own shaping is
// under test, and through SetRoute when the points must stay as given.
struct RouteCase {
    int32_t type;
    std::vector<CPoint> given;
    std::vector<CPoint> route;
};

class ConnectorRoute : public ConnectorPage {};

TEST_F(ConnectorRoute, BuildRouteMakesEachTypesRoute)
{
    // The expected points follow from the given ones in whole numbers. For 106 the middle x is 101
    // / 2 = 50. For 165 the inner points lie at y 20, which is 30 above the higher end at 50. For
    // 138 with a third point of 130,60 only its x counts: it becomes 130,40, level with the
    // second, and the fourth point is the first moved by the same 30.
    const RouteCase cases[] = {
        {106, {{0, 0}, {101, 50}}, {{0, 0}, {50, 0}, {50, 50}, {101, 50}}},
        // Halves are truncated toward zero: my = -1.
        {107, {{-3, 0}, {0, -3}}, {{-3, 0}, {-3, -1}, {0, -1}, {0, -3}}},
        // The last point within 3 units of the one before is dropped; 4 units away it stays.
        {115, {{0, 0}, {50, 0}, {100, 100}, {103, 97}}, {{0, 0}, {50, 0}, {100, 100}}},
        {115, {{0, 0}, {50, 0}, {100, 100}, {104, 100}}, {{0, 0}, {50, 0}, {100, 100}, {104, 100}}},
        // A two-point route keeps both points however close they are.
        {116, {{0, 0}, {2, 2}}, {{0, 0}, {2, 2}}},
        // Snapping A: within 3 (exclusive) on each axis.
        {103, {{10, 10}, {12, 40}}, {{10, 10}, {10, 40}}},
        {103, {{10, 10}, {13, 40}}, {{10, 10}, {13, 40}}},
        {103, {{10, 10}, {12, 11}}, {{10, 10}, {10, 10}}},
        // Snapping B: one axis only, within 3 inclusive.
        {120, {{10, 10}, {12, 11}}, {{10, 10}, {10, 11}}},
        {120, {{10, 10}, {50, 13}}, {{10, 10}, {50, 10}}},
        {120, {{0, 0}, {50, 20}, {60, 70}}, {{0, 0}, {50, 20}, {60, 70}}},
        {165, {{0, 100}, {200, 50}}, {{0, 100}, {0, 20}, {200, 20}, {200, 50}}},
        {114, {{0, 0}, {100, 50}}, {{0, 0}, {50, 0}, {100, 25}, {100, 50}}},
        {119, {{0, 0}, {100, 2}}, {{0, 0}, {100, 0}}},
        {122, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}, {0, 40}, {100, 40}}},
        {123, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}, {100, 0}, {100, 40}}},
        {127, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}, {100, 40}}},
        {129, {{0, 0}, {100, 41}}, {{0, 0}, {100, 41}, {100, 41}, {50, 20}}},
        {136, {{0, 0}, {100, 40}}, {{0, 0}, {0, 40}, {94, 46}, {-6, 6}}},
        {136, {{0, 0}, {100, 40}, {30, 60}}, {{0, 0}, {0, 40}, {30, 60}, {30, 20}}},
        {137, {{0, 0}, {100, 40}, {30, 60}}, {{0, 0}, {100, 0}, {30, 60}, {-70, 60}}},
        {138, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}, {108, 40}, {8, 0}}},
        {138, {{0, 0}, {100, 40}, {130, 60}}, {{0, 0}, {100, 40}, {130, 40}, {30, 0}}},
        {139, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}, {108, 48}, {8, 8}}},
        {140, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}, {92, 48}, {-8, 8}}},
        // Flow elbows turn by the longer axis.
        {151, {{0, 0}, {100, 40}}, {{0, 0}, {50, 0}, {50, 40}, {100, 40}}},
        {151, {{0, 0}, {40, 100}}, {{0, 0}, {0, 50}, {40, 50}, {40, 100}}},
        {181, {{0, 0}, {100, 40}}, {{0, 0}, {0, 20}, {100, 20}, {100, 40}}},
        {251, {{0, 0}, {100, 40}}, {{0, 0}, {50, 0}, {50, 40}, {100, 40}}},
        {253, {{0, 0}, {100, 40}}, {{0, 0}, {100, 40}}},
        {285, {{100, 100}, {150, 200}}, {{100, 100}, {100, 200}, {70, 170}}},
        {290, {{100, 100}, {150, 200}}, {{100, 100}, {100, 200}}},
    };
    for (const RouteCase& c : cases) {
        CConnector* line = Line(c.type, {{0, 0}, {500, 500}});
        // BuildRoute is called on the bare points because the constructor has a snapping rule of
        // its own, which would alter them first.
        line->BuildRoute(c.given.data(), int32_t(c.given.size()));
        EXPECT_THAT(Route(*line), ElementsAreArray(c.route)) << "type " << c.type;
    }
}

TEST_F(ConnectorRoute, TypesThatDoNotExistKeepTheirRoute)
{
    // A type without a catalogue entry gets no route: its count is 0 although two points were
    // given, so the last point must not be looked up as m_nRoutePoints - 1.
    for (int32_t type : {101, 141, 150, 175, 179, 204, 205, 237, 250, 293}) {
        EXPECT_EQ(FindConnectorType(type), nullptr) << type;
        CConnector* line = Line(type, {{0, 0}, {100, 40}});
        EXPECT_EQ(line->m_nRoutePoints, 0) << type;
    }
    // These types stand beside the gaps above, such as 140 before 141 and 151 after 150, so a
    // range that is off by one shows up.
    for (int32_t type : {102, 119, 120, 140, 151, 174, 180, 203, 206, 236, 251, 279, 280, 281, 292})
        EXPECT_NE(FindConnectorType(type), nullptr) << type;
    EXPECT_STREQ(FindConnectorType(108)->pszName, "2-Segment");
    EXPECT_STREQ(FindConnectorType(126)->pszName, "Gap 3");
}

struct MarkerCase {
    int32_t type;
    int32_t source;
    int32_t start, end;
    int32_t startW, startL, endW, endL;
};

// For 103 from shape 0 nothing changes, but from shape 22 the end marker becomes 2 with size 4 by
// 4 while the start keeps its values. Marker and size can change apart: 106 from 487 changes only
// the end size, and 127 only the start marker. Type 280 takes its markers by source shape, and 999
// leaves the defaults.
TEST_F(ConnectorRoute, DefaultMarkersByTypeAndSourceShape)
{
    // New connectors start with markers 1, 1 and sizes 8/4.
    const MarkerCase cases[] = {
        {104, 0, 1, 2, 8, 4, 4, 4},     {103, 0, 1, 1, 8, 4, 8, 4},     {103, 22, 1, 2, 8, 4, 4, 4},
        {105, 0, 2, 2, 8, 4, 8, 4},     {102, 507, 1, 18, 8, 4, 4, 4},  {106, 487, 1, 1, 8, 4, 4, 4},
        {110, 111, 18, 1, 8, 4, 4, 4},  {107, 641, 1, 3, 8, 4, 12, 12}, {108, 488, 1, 1, 8, 4, 4, 4},
        {108, 111, 18, 1, 8, 4, 4, 4},  {113, 507, 1, 18, 8, 4, 4, 4},  {112, 0, 1, 2, 10, 10, 6, 6},
        {174, 0, 1, 2, 10, 10, 6, 6},   {115, 503, 1, 2, 8, 4, 10, 10}, {117, 526, 10, 13, 8, 4, 4, 4},
        {116, 611, 1, 8, 8, 4, 4, 4},   {118, 621, 1, 1, 8, 4, 4, 4},   {126, 0, 0, 3, 8, 4, 8, 4},
        {127, 0, 3, 1, 8, 4, 8, 4},     {135, 0, 1, 3, 8, 4, 8, 4},     {138, 0, 3, 3, 8, 4, 8, 4},
        {151, 0, 1, 2, 8, 4, 6, 6},     {152, 0, 1, 1, 8, 4, 8, 4},     {156, 0, 1, 3, 8, 4, 10, 10},
        {157, 0, 3, 3, 10, 10, 10, 10}, {158, 0, 1, 2, 8, 4, 6, 6},     {160, 0, 1, 1, 8, 4, 8, 4},
        {164, 0, 3, 3, 10, 10, 10, 10}, {168, 0, 1, 2, 8, 4, 6, 6},     {173, 0, 1, 1, 8, 4, 8, 4},
        {200, 0, 1, 3, 8, 4, 12, 12},   {206, 0, 1, 3, 8, 4, 12, 12},   {181, 0, 1, 1, 8, 4, 8, 4},
        {252, 0, 10, 12, 8, 4, 8, 4},   {274, 0, 1, 9, 8, 4, 8, 4},     {279, 0, 11, 14, 8, 4, 8, 4},
        {280, 597, 3, 3, 10, 10, 10, 10}, {280, 601, 1, 16, 8, 4, 8, 4}, {280, 603, 1, 2, 8, 4, 5, 5},
        {280, 605, 2, 2, 5, 5, 5, 5},   {280, 999, 1, 1, 8, 4, 8, 4},
    };
    for (const MarkerCase& c : cases) {
        CConnector* line = Line(c.type, {{0, 0}, {100, 40}}, nullptr, nullptr, c.source);
        EXPECT_EQ(line->m_nStartMarker, c.start) << c.type << " from " << c.source;
        EXPECT_EQ(line->m_nEndMarker, c.end) << c.type << " from " << c.source;
        EXPECT_EQ(line->m_nStartMarkerWidth, c.startW) << c.type;
        EXPECT_EQ(line->m_nStartMarkerLength, c.startL) << c.type;
        EXPECT_EQ(line->m_nEndMarkerWidth, c.endW) << c.type;
        EXPECT_EQ(line->m_nEndMarkerLength, c.endL) << c.type;
    }
    // Two ORM items also set the dash style.
    EXPECT_EQ(Line(280, {{0, 0}, {100, 40}}, nullptr, nullptr, 596)->m_nDashStyle, 12);
    EXPECT_EQ(Line(280, {{0, 0}, {100, 40}}, nullptr, nullptr, 600)->m_nDashStyle, 12);
}

// For this type BuildRoute sets the marker codes as well as the points, so codes chosen earlier
// are lost: 3 and 4 go back to 10 and 14. A caller that wants to keep them must save them first.
TEST_F(ConnectorRoute, RebuildingAnEntityConnectorResetsItsCodes)
{
    CConnector* line = Line(255, {{0, 0}, {100, 40}});
    line->m_nStartMarker = 3;
    line->m_nEndMarker = 4;
    const CPoint p[] = {{0, 0}, {100, 40}};
    line->BuildRoute(p, 2);
    EXPECT_EQ(line->m_nStartMarker, 10);
    EXPECT_EQ(line->m_nEndMarker, 14);
}

// The constructor writes into the array it is given, so callers must pass points that may change.
// An x difference of 3 is snapped away, while 4 stays.
TEST_F(ConnectorRoute, ConstructionSnapsTheGivenPointsAndSetsTheBounds)
{
    CPoint near[] = {{10, 10}, {13, 80}};
    CConnector near3(near, 2, 0, 104, nullptr, nullptr);
    EXPECT_EQ(near[1], CPoint(10, 80)) << "the caller's points are snapped";
    // Vertical: bounds 8 wide, centred on the line.
    EXPECT_EQ(near3.m_rcBounds, CRect(6, 10, 14, 80));
    CPoint far[] = {{10, 10}, {14, 80}};
    CConnector far4(far, 2, 0, 104, nullptr, nullptr);
    EXPECT_EQ(far4.m_aRoute[1], CPoint(14, 80));
    // Three or more points widen the bounds over all of them.
    CPoint three[] = {{10, 10}, {50, 20}, {0, 90}};
    CConnector multi(three, 3, 0, 115, nullptr, nullptr);
    EXPECT_EQ(multi.m_rcBounds, CRect(0, 10, 50, 90));
}

// Type 130 ignores end objects both in the constructor and in the setter. The line of type 104
// shows that the same box is accepted elsewhere.
TEST_F(ConnectorRoute, DimensionLinesTakeNoObjects)
{
    CDrawObject* box = Box(CRect(0, 0, 100, 100));
    CConnector* dimension = Line(130, {{0, 0}, {200, 0}}, box, box);
    EXPECT_EQ(dimension->GetStartObject(), nullptr);
    EXPECT_EQ(dimension->GetEndObject(), nullptr);
    dimension->SetStartObject(box);
    EXPECT_EQ(dimension->GetStartObject(), nullptr);
    CConnector* line = Line(104, {{0, 0}, {200, 0}}, box, nullptr);
    EXPECT_EQ(line->GetStartObject(), box);
}

// The copy points at the same end objects as the original and does not clone them. Its identifier
// is its own, so the two connectors can be told apart.
TEST_F(ConnectorRoute, ACopyKeepsItsObjectsButNoSelection)
{
    CDrawObject* a = Box(CRect(0, 0, 50, 50));
    CDrawObject* b = Box(CRect(200, 0, 250, 50));
    CConnector* line = Line(106, {{25, 25}, {225, 25}}, a, b);
    line->m_nSelectedPoint = 2;
    line->m_nSelectedSegment = 1;
    line->m_strLabel = CString("flow");
    const CConnector copy(*line);
    EXPECT_EQ(copy.m_nSelectedPoint, -1);
    EXPECT_EQ(copy.m_nSelectedSegment, -1);
    EXPECT_EQ(copy.GetStartObject(), a);
    EXPECT_EQ(copy.GetEndObject(), b);
    EXPECT_EQ(copy.m_strLabel, CString("flow"));
    EXPECT_EQ(Route(copy), Route(*line));
    EXPECT_NE(copy.m_strId, line->m_strId);
}

// The minima start at 65535 and the maxima at 0. Points that are all negative therefore move only
// the top left corner, and an empty route leaves the start values, a rectangle whose left lies
// beyond its right.
TEST_F(ConnectorRoute, BoundsOfTheRoute)
{
    CConnector* line = Line(115, {{0, 0}, {100, 40}});
    SetRoute(*line, {{-10, -20}, {-30, -5}});
    line->RecomputeBounds();
    EXPECT_EQ(line->m_rcBounds, CRect(-30, -20, 0, 0)) << "the maxima start at 0";
    line->m_nRoutePoints = 0;
    line->RecomputeBounds();
    EXPECT_EQ(line->m_rcBounds, CRect(65535, 65535, 0, 0));
    SetRoute(*line, {{10, 20}, {30, 5}, {0, 50}});
    // OffsetPoints refreshes the bounds itself: 5,0,35,45 is the extent of the moved points, with
    // no call to RecomputeBounds in between.
    line->OffsetPoints(5, -5);
    EXPECT_THAT(Route(*line), ElementsAreArray({CPoint(15, 15), CPoint(35, 0), CPoint(5, 45)}));
    EXPECT_EQ(line->m_rcBounds, CRect(5, 0, 35, 45));
}

// The second point moves onto the first one's axis when it is at most 8 away: 8,100 becomes 0,100,
// but 9,100 stays. Each axis is judged alone, so 5,7 goes to 0,0 and the line shrinks to a point.
// Types 105 and 128 are left alone even at 6.
TEST_F(ConnectorRoute, StraightenNearAxisSnapsWithinEightUnits)
{
    struct Case {
        int32_t type;
        CPoint end;
        CPoint straightened;
    };
    const Case cases[] = {
        {103, {108, 6}, {108, 0}}, {104, {8, 100}, {0, 100}}, {120, {9, 100}, {9, 100}},
        {126, {5, 7}, {0, 0}},     {105, {100, 6}, {100, 6}},  {128, {100, 6}, {100, 6}},
    };
    for (const Case& c : cases) {
        CConnector* line = Line(c.type, {{0, 0}, {200, 200}});
        SetRoute(*line, {{0, 0}, c.end});
        line->StraightenNearAxis();
        EXPECT_EQ(line->m_aRoute[1], c.straightened) << c.type;
    }
}

// UpdateLabelRect works from m_rcBounds, so the bounds are set by hand first. For 103 the box is
// 100 wide around the middle x 100 and 30 high above the top edge 96. For 117 it is 20 high around
// the middle y 30.
TEST_F(ConnectorRoute, LabelBoxes)
{
    CConnector* multi = Line(117, {{0, 0}, {100, 60}});
    multi->m_rcBounds = CRect(0, 0, 100, 60);
    multi->UpdateLabelRect();
    EXPECT_EQ(multi->m_rcLabel, CRect(0, 20, 200, 40));
    CConnector* straight = Line(103, {{0, 100}, {200, 100}});
    straight->m_rcBounds = CRect(0, 96, 200, 104);
    straight->UpdateLabelRect();
    EXPECT_EQ(straight->m_rcLabel, CRect(50, 66, 150, 96)) << "standing on the top edge";
    straight->m_nSourceShape = 26;
    straight->UpdateLabelRect();
    EXPECT_EQ(straight->m_rcLabel, CRect(0, 0, 0, 0));
    // Measured boxes without text.
    straight->MeasureLabelRect(nullptr);
    EXPECT_EQ(straight->m_rcLabel, CRect(60, 90, 200, 110));
    CConnector* leader = Line(285, {{200, 100}, {300, 200}});
    // The leader's box stands on its third point: 60 to each side of x 200 and 60 up from y 100.
    SetRoute(*leader, {{0, 0}, {0, 0}, {200, 100}});
    leader->m_strLabel = CString("note");
    leader->MeasureLabelRect(nullptr);
    EXPECT_EQ(leader->m_rcLabel, CRect(140, 40, 260, 100)) << "whatever its text";
    CConnector* bend = Line(108, {{0, 0}, {100, 50}});
    bend->MeasureLabelRect(nullptr);
    EXPECT_EQ(bend->m_rcLabel, CRect(10, -20, 90, 0));
}

} // namespace
