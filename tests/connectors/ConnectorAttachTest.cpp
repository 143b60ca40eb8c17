// Attaching connector ends, following moved objects and placing the ends on object borders.
#include "ConnectorFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace {

// GoogleTest builds a new fixture for each test, so the page and the objects placed on it do not
// pass from one test to the next.
class ConnectorAttach : public ConnectorPage {};

TEST_F(ConnectorAttach, RefusedObjectsByKindWord)
{
    // Two ways to attach with different rules: byHand is SetStartObject and automatic is
    // AutoAttach. Kinds 619 and 690 can be attached by hand but are passed over by the automatic
    // search, while 152, 149 and 162 refuse both.
    struct Case {
        int32_t tableKind;
        bool byHand;
        bool automatic;
    };
    const Case cases[] = {
        {152, false, false}, {149, false, false}, {162, false, false}, {619, true, false},
        {690, true, false},  {653, true, true},   {37, true, true},
    };
    for (const Case& c : cases) {
        CTableObject* table = Table(CRect(0, 0, 100, 100), c.tableKind);
        // The start at (50, 50) lies well inside the table, so a refusal comes from the kind word
        // and not from the position.
        CConnector* byHand = Line(104, {{50, 50}, {300, 50}});
        byHand->SetStartObject(table);
        EXPECT_EQ(byHand->GetStartObject() == table, c.byHand) << c.tableKind;
        CConnector* automatic = Line(104, {{50, 50}, {300, 50}});
        automatic->AutoAttach();
        EXPECT_EQ(automatic->GetStartObject() == table, c.automatic) << c.tableKind;
        // Taken off the page before it is deleted, so the page does not keep a pointer to a freed
        // object. It also clears the spot, so the next kind is not tried underneath this one.
        page.m_objects.RemoveAt(page.m_objects.Find(table));
        delete table;
    }
}

TEST_F(ConnectorAttach, AutoAttachGrowsObjectsByThreeLeftTopInclusive)
{
    struct Case {
        // The cases come in pairs one unit apart, one pair for each side. On the left 100 - 3 = 97
        // still attaches and 96 does not; on the right 200 + 3 = 203 is the first x outside.
        CPoint end;
        bool attached;
    };
    // The object spans x 100..200, y 0..100; grown by 3 it holds 97..202 and -3..102.
    const Case cases[] = {
        {{97, 50}, true},  {{96, 50}, false}, {{202, 50}, true},  {{203, 50}, false},
        {{150, -3}, true}, {{150, -4}, false}, {{150, 102}, true}, {{150, 103}, false},
    };
    CDrawObject* box = Box(CRect(100, 0, 200, 100));
    for (const Case& c : cases) {
        // The start at (0, 300) is far from the box, so the end alone can attach, and the null
        // start below shows that the two ends are judged separately.
        CConnector* line = Line(104, {{0, 300}, c.end});
        SetRoute(*line, {{0, 300}, c.end});
        line->AutoAttach();
        EXPECT_EQ(line->GetEndObject() == box, c.attached) << c.end.x << ", " << c.end.y;
        EXPECT_EQ(line->GetStartObject(), nullptr);
    }
}

TEST_F(ConnectorAttach, AutoAttachTakesTheTopmostAndKeepsEndsAndSkipsSomeTypes)
{
    CDrawObject* lower = Box(CRect(0, 0, 100, 100));
    // The boxes overlap between 50 and 100 in both directions, so (80, 80) lies in both. The one
    // placed later is on top.
    CDrawObject* upper = Box(CRect(50, 50, 150, 150));
    CConnector* line = Line(104, {{300, 300}, {80, 80}});
    SetRoute(*line, {{300, 300}, {80, 80}});
    line->AutoAttach();
    EXPECT_EQ(line->GetEndObject(), upper);
    // An attached end is not attached again.
    line->SetEndObject(lower);
    // The upper box still lies over (80, 80), so a new search would take it. The end staying on
    // the lower box shows that an attached end is passed over.
    line->AutoAttach();
    EXPECT_EQ(line->GetEndObject(), lower);
    for (int32_t type : {103, 120, 122, 123, 126, 127, 133}) {
        CConnector* skipped = Line(type, {{300, 300}, {80, 80}});
        // Both ends lie on a box, (20, 20) on the lower and (80, 80) on both, so nothing but the
        // type keeps them free.
        SetRoute(*skipped, {{20, 20}, {80, 80}});
        skipped->AutoAttach();
        EXPECT_EQ(skipped->GetStartObject(), nullptr) << type;
        EXPECT_EQ(skipped->GetEndObject(), nullptr) << type;
    }
    // Kind words 1281..1290 never take the end, but do take the start.
    CTableObject* carrier = Table(CRect(400, 0, 500, 100), 1285);
    CConnector* toCarrier = Line(104, {{450, 50}, {450, 60}});
    // The end lies on the carrier and the start in empty space. The same two points are then
    // swapped for the second call, so the role of the point is all that differs.
    SetRoute(*toCarrier, {{300, 300}, {450, 50}});
    toCarrier->AutoAttach();
    EXPECT_EQ(toCarrier->GetEndObject(), nullptr);
    SetRoute(*toCarrier, {{450, 50}, {300, 300}});
    toCarrier->AutoAttach();
    EXPECT_EQ(toCarrier->GetStartObject(), carrier);
}

TEST_F(ConnectorAttach, FollowAttachedObjects)
{
    CDrawObject* start = Box(CRect(-100, -100, -60, -60));
    CDrawObject* end = Box(CRect(90, 30, 110, 50));
    CConnector* line = Line(106, {{0, 0}, {100, 40}}, start, end);
    // Four points with a level first leg, a drop at x 50 and a level last leg. The first point is
    // not on the start box, which lies around (-80, -80).
    SetRoute(*line, {{0, 0}, {50, 0}, {50, 40}, {100, 40}});
    // Marks the start object as the one being moved. The end object is not selected, so the last
    // two points stay where they are.
    start->m_bSelected = TRUE;
    // Type 106 keeps its first leg level; it has no border placement of its own.
    line->FollowAttachedObjects(10, 5);
    // The start moves by (10, 5). Its bend takes y 5 to keep the first leg level but stays at x
    // 50, so the drop remains upright.
    EXPECT_THAT(Route(*line), ElementsAreArray({CPoint(10, 5), CPoint(50, 5), CPoint(50, 40), CPoint(100, 40)}));
    // A first point still on its selected object stays.
    CConnector* onIt = Line(104, {{-80, -80}, {100, 40}}, start, end);
    onIt->FollowAttachedObjects(10, 5);
    EXPECT_EQ(onIt->m_aRoute[0], CPoint(-80, -80));
}

TEST_F(ConnectorAttach, MoveEndWithObjectMovesOneEnd)
{
    CDrawObject* box = Box(CRect(500, 500, 600, 600));
    // Both ends name the same box, so the call below could match either. It settles on the start
    // and leaves the other end alone.
    CConnector* line = Line(107, {{0, 0}, {100, 100}}, box, box);
    SetRoute(*line, {{0, 0}, {0, 50}, {100, 50}, {100, 100}});
    // Set after the connector and its route are in place, so the points written above are what the
    // move works on under type 111.
    line->m_nConnectorType = 111;
    line->MoveEndWithObject(box, 10, 20);
    // Only the start moves, its bend following in x.
    EXPECT_EQ(line->m_aRoute[0], CPoint(10, 20));
    EXPECT_EQ(line->m_aRoute[1].x, 10);
    EXPECT_EQ(line->m_aRoute[3], CPoint(100, 100));
    // A null object moves nothing: the start keeps the (10, 20) of the first call instead of going
    // on to (20, 40).
    line->MoveEndWithObject(nullptr, 10, 20);
    EXPECT_EQ(line->m_aRoute[0], CPoint(10, 20));
}

// One connector before and after PlaceEndsOnBorders. Type and number of points may both change,
// and the end object itself may be moved, hence eAfter beside e.
struct BordersCase {
    const char* name;
    int32_t type;
    int32_t source;
    int32_t startKindWord;   // a table's kind word when not 0
    CRect s, e;
    std::vector<CPoint> route;
    int32_t typeAfter;
    std::vector<CPoint> routeAfter;
    CRect eAfter;
};

TEST_F(ConnectorAttach, PlaceEndsOnBorders)
{
    const CRect s(0, 0, 100, 50);
    // In "facing sides" the right side of S is at x 100 and the left side of E at 200, so the ends
    // go to the middles (100, 25) and (200, 25). In "end re-centred" E has its middle at y 35 and
    // is moved up by 10 to meet 25. In "102 to 109" E lies diagonally below: the route leaves the
    // bottom middle (50, 50), enters the left middle (200, 225) and shrinks from four points to
    // two.
    const BordersCase cases[] = {
        {"facing sides", 102, 0, 0, s, {200, 0, 300, 50}, {{50, 25}, {150, 25}, {150, 25}, {250, 25}}, 102,
         {{100, 25}, {150, 25}, {150, 25}, {200, 25}}, {200, 0, 300, 50}},
        {"end re-centred", 102, 0, 0, s, {200, 10, 300, 60}, {{50, 25}, {150, 25}, {150, 25}, {250, 25}}, 102,
         {{100, 25}, {150, 25}, {150, 25}, {200, 25}}, {200, 0, 300, 50}},
        // An end on E's facing side but off its middle was snapped straight by the painter: E
        // stays where it is and the end goes back to its middle.
        {"snapped end pulls nothing", 102, 0, 0, s, {200, 12, 300, 62}, {{50, 25}, {150, 25}, {150, 25}, {200, 25}},
         102, {{100, 25}, {150, 25}, {150, 25}, {200, 37}}, {200, 12, 300, 62}},
        {"snapped end below pulls nothing", 102, 0, 0, s, {1, 200, 101, 250}, {{50, 25}, {50, 112}, {50, 112}, {50, 200}},
         102, {{50, 50}, {50, 112}, {50, 112}, {51, 200}}, {1, 200, 101, 250}},
        {"102 to 109", 102, 0, 0, s, {200, 200, 300, 250}, {{50, 25}, {150, 25}, {150, 225}, {250, 225}}, 109,
         {{50, 50}, {200, 225}}, {200, 200, 300, 250}},
        {"487 keeps the elbow", 102, 487, 0, s, {200, 200, 300, 250},
         {{50, 25}, {150, 25}, {150, 225}, {250, 225}}, 102, {{50, 50}, {150, 25}, {150, 225}, {250, 200}},
         {200, 200, 300, 250}},
        // The elbow is painted to its fourth point: the one-bend end becomes it.
        {"158 to 151", 158, 0, 0, {0, 0, 100, 100}, {200, 50, 300, 150}, {{100, 50}, {250, 50}}, 151,
         {{100, 50}, {175, 50}, {175, 50}, {250, 50}}, {200, 50, 300, 150}},
        {"174 to 151", 174, 0, 0, {0, 0, 100, 100}, {200, 50, 300, 150}, {{50, 100}, {200, 100}}, 151,
         {{50, 100}, {125, 100}, {125, 100}, {200, 100}}, {200, 50, 300, 150}},
        {"206 to 208", 206, 0, 647, s, {200, 200, 300, 250}, {{50, 25}, {150, 25}, {150, 225}, {250, 225}}, 208,
         {{50, 50}, {200, 225}}, {200, 200, 300, 250}},
        {"119 side to side", 119, 0, 0, {300, 0, 400, 50}, {0, 0, 100, 50}, {{350, 25}, {50, 25}}, 119,
         {{400, 25}, {0, 25}}, {0, 0, 100, 50}},
        {"110 touching edges", 110, 0, 0, s, {100, 100, 200, 150}, {{50, 25}, {75, 25}, {75, 125}, {150, 125}},
         110, {{50, 25}, {75, 25}, {75, 125}, {150, 125}}, {100, 100, 200, 150}},
        {"180 straight below", 180, 0, 0, s, {0, 200, 100, 250}, {{50, 25}, {50, 225}}, 180,
         {{50, 25}, {50, 225}}, {0, 200, 100, 250}},
        {"180 to the right", 180, 0, 0, s, {200, 0, 300, 50}, {{50, 25}, {250, 30}}, 180,
         {{100, 25}, {250, 30}}, {200, 0, 300, 50}},
        {"one bend, horizontal first", 108, 0, 0, s, {200, 200, 300, 250}, {{50, 25}, {250, 225}}, 108,
         {{100, 25}, {250, 200}}, {200, 200, 300, 250}},
        {"one bend, vertical first", 109, 0, 0, s, {200, 200, 300, 250}, {{50, 25}, {250, 225}}, 109,
         {{50, 50}, {200, 225}}, {200, 200, 300, 250}},
        {"relation elbow below", 181, 0, 0, s, {0, 200, 100, 250}, {{50, 25}, {50, 100}, {50, 100}, {50, 225}}, 181,
         {{50, 50}, {50, 125}, {50, 125}, {50, 200}}, {0, 200, 100, 250}},
        {"straight line flips across", 104, 0, 0, s, {200, 0, 300, 50}, {{0, 25}, {250, 25}}, 104,
         {{100, 25}, {250, 25}}, {200, 0, 300, 50}},
    };
    for (const BordersCase& c : cases) {
        // The cast gives both branches of the conditional one common type; without it a table
        // pointer and a box pointer would not fit together.
        CDiagramObject* start = c.startKindWord ? static_cast<CDiagramObject*>(Table(c.s, c.startKindWord)) : Box(c.s);
        CDiagramObject* end = Box(c.e);
        // Built free and attached afterwards. Type and route are then written over directly, so
        // the input is the one in the table whatever building and attaching did to them.
        CConnector* line = Line(c.type, {{0, 0}, {1, 1}}, nullptr, nullptr, c.source);
        line->SetStartObject(start);
        line->SetEndObject(end);
        line->m_nConnectorType = c.type;
        int i = 0;
        for (const CPoint& p : c.route)
            line->m_aRoute[i++] = p;
        // The count has to match the points just written, two or four in these cases. Left at its
        // old value, the route would be read too short or with leftover points.
        line->m_nRoutePoints = i;
        line->PlaceEndsOnBorders();
        EXPECT_EQ(line->m_nConnectorType, c.typeAfter) << c.name;
        EXPECT_THAT(Route(*line), ElementsAreArray(c.routeAfter)) << c.name;
        // The object is compared as well as the route, since in the re-centred case the end object
        // moves from top 10 to top 0, while a snapped end must leave it alone.
        EXPECT_EQ(end->m_rcBounds, c.eAfter) << c.name;
    }
}

TEST_F(ConnectorAttach, ClampAndCentreEnds)
{
    CDrawObject* start = Box(CRect(0, 0, 100, 50));
    CDrawObject* end = Box(CRect(200, 200, 300, 260));
    CConnector* line = Line(104, {{0, 0}, {1, 1}}, start, end);
    SetRoute(*line, {{-20, 70}, {400, 100}});
    line->ClampEndsToObjects();
    // Each coordinate is held to its own object's bounds. (-20, 70) against 0..100 by 0..50 gives
    // (0, 50), and (400, 100) against 200..300 by 200..260 gives (300, 200).
    EXPECT_THAT(Route(*line), ElementsAreArray({CPoint(0, 50), CPoint(300, 200)}));
    // The bounds must follow the clamped points; they span exactly the two new ends.
    EXPECT_EQ(line->m_rcBounds, CRect(0, 50, 300, 200));
    // Dimension lines are left alone, even with objects set.
    CConnector* dimension = Line(120, {{-20, 70}, {400, 100}});
    // The id is written straight into the field, so the connector names an object without going
    // through SetStartObject.
    dimension->m_strStartObjectId = start->m_strId;
    dimension->ClampEndsToObjects();
    EXPECT_EQ(dimension->m_aRoute[0], CPoint(-20, 70));
    // Entirely below: both ends on the centre lines.
    CConnector* elbow = Line(181, {{0, 0}, {1, 1}}, start, end);
    // The end box starts at y 200, below the start box that ends at 50. The ends take the centres
    // in x, 50 and 250, and keep their own y of 10 and 210.
    SetRoute(*elbow, {{10, 10}, {10, 20}, {220, 20}, {220, 210}});
    elbow->UpdateElbowBetweenObjects();
    EXPECT_EQ(elbow->m_aRoute[0], CPoint(50, 10));
    EXPECT_EQ(elbow->m_aRoute[3], CPoint(250, 210));
}

TEST_F(ConnectorAttach, EndsOfADeletedObjectAreFree)
{
    CDrawObject* box = Box(CRect(0, 0, 100, 100));
    CConnector* line = Line(104, {{50, 50}, {300, 50}}, box, nullptr);
    // Copied while the box still exists, so the copy takes over the attachment and has to lose it
    // in the same way as the original.
    const CConnector copy(*line);
    page.m_objects.RemoveAt(page.m_objects.Find(box));
    delete box;
    EXPECT_EQ(line->GetStartObject(), nullptr);
    EXPECT_EQ(copy.GetStartObject(), nullptr);
    // Both calls have to cope with a start that no longer leads to an object and an end that was
    // never attached. The first point staying at (50, 50) shows that there is nothing left to
    // place it on.
    line->PlaceEndsOnBorders();
    line->ClampEndsToObjects();
    EXPECT_EQ(line->m_aRoute[0], CPoint(50, 50));
}

} // namespace
