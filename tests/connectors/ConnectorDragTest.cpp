// Dragging a connector's points and segments by type.
#include "ConnectorFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace {

// Checks how dragging a point or a segment changes a connector's route, which depends on its type.
// A test selects a point or segment by index, calls DragPoint or DragSegment with a displacement,
// and compares the route that results. The table covers free connectors; the tests after it add
// objects on the page, to check that an end stays on its object, snaps level or attaches. The
// selection must be set first, because a drag without one leaves the route alone.
struct DragCase {
    const char* name;
    int32_t type;
    bool segment;   // drag the segment `index`, else the point
    int32_t index;
    std::vector<CPoint> route;
    // A displacement, not a target position.
    CPoint by;
    std::vector<CPoint> after;
};

class ConnectorDrag : public ConnectorPage {};

TEST_F(ConnectorDrag, DragsByType)
{
    // Many types take only part of the displacement. A level leg moves up or down only: 122 turns
    // (5,7) into 50 + 7 = 57. The upright end leg of 181 moves sideways only. The leader 129 keeps
    // point 3 on the line from (0,0) to (100,50), so a dx of 20 brings a dy of 10 and (40,20)
    // becomes (60,30). Rows whose two routes are equal are drags that must be ignored.
    const DragCase cases[] = {
        {"dimension line of 122", 122, true, 2, {{0, 100}, {100, 100}, {0, 50}, {100, 50}}, {5, 7},
         {{0, 100}, {100, 100}, {0, 57}, {100, 57}}},
        {"leader slides along its line", 129, false, 3, {{0, 0}, {100, 50}, {100, 50}, {40, 20}}, {20, 0},
         {{0, 0}, {100, 50}, {100, 50}, {60, 30}}},
        // An upright first leg: point 3 moves by dy instead of dividing by zero.
        {"upright leader", 132, false, 3, {{0, 0}, {0, 100}, {0, 100}, {0, 40}}, {5, 7},
         {{0, 0}, {0, 100}, {0, 100}, {5, 47}}},
        {"middle of a relation elbow", 181, true, 1, {{0, 0}, {0, 50}, {100, 50}, {100, 100}}, {10, 10},
         {{0, 0}, {0, 50}, {100, 50}, {100, 100}}},
        {"relation end leg", 181, true, 0, {{0, 0}, {0, 50}, {100, 50}, {100, 100}}, {10, 10},
         {{10, 0}, {10, 50}, {100, 50}, {100, 100}}},
        {"straight relation segment", 180, true, 0, {{0, 0}, {100, 0}}, {10, 10}, {{0, 0}, {100, 0}}},
        {"straight relation point", 180, false, 1, {{0, 0}, {100, 0}}, {10, 10}, {{0, 0}, {110, 10}}},
        {"rounded elbow point", 110, false, 0, {{0, 0}, {50, 0}, {50, 100}, {100, 100}}, {10, 10},
         {{0, 0}, {50, 0}, {50, 100}, {100, 100}}},
        {"offset dimension point 2", 137, false, 2, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {4, 4},
         {{0, 0}, {100, 0}, {104, 54}, {0, 50}}},
        {"three-point 120 takes r2 along", 120, false, 1, {{0, 0}, {100, 20}, {100, 60}}, {5, 50},
         {{0, 0}, {105, 70}, {105, 110}}},
        {"elbow 106 first leg", 106, true, 0, {{0, 0}, {50, 0}, {50, 100}, {100, 100}}, {3, 9},
         {{0, 9}, {50, 9}, {50, 100}, {100, 100}}},
        {"elbow 106 last leg", 106, true, 2, {{0, 0}, {50, 0}, {50, 100}, {100, 100}}, {3, 9},
         {{0, 0}, {50, 0}, {50, 109}, {100, 109}}},
        {"one bend end", 108, false, 1, {{0, 0}, {100, 100}}, {10, 10}, {{0, 0}, {100, 110}}},
        {"polyline pair", 117, true, 1, {{0, 0}, {50, 0}, {50, 50}, {100, 50}}, {10, 10},
         {{0, 0}, {60, 10}, {60, 60}, {100, 50}}},
        {"arch middle", 165, true, 1, {{0, 100}, {0, 20}, {200, 20}, {200, 50}}, {10, -10},
         {{0, 100}, {0, 10}, {200, 10}, {200, 50}}},
        {"leader 127 leg", 127, true, 1, {{0, 0}, {100, 50}, {150, 50}}, {10, 10},
         {{0, 0}, {100, 60}, {150, 60}}},
        {"note leader end", 285, false, 2, {{0, 0}, {0, 100}, {-30, 70}}, {10, 10},
         {{0, 0}, {0, 100}, {-20, 80}}},
    };
    for (const DragCase& c : cases) {
        CConnector* line = Line(c.type, {{0, 0}, {100, 100}});
        // Set again so that the drag runs under the listed type, whatever the constructor stored.
        line->m_nConnectorType = c.type;
        int i = 0;
        for (const CPoint& p : c.route)
            line->m_aRoute[i++] = p;
        // Route() reads this count, so the comparison covers exactly the points of the case.
        line->m_nRoutePoints = i;
        if (c.segment) {
            line->m_nSelectedSegment = c.index;
            line->DragSegment(c.by.x, c.by.y);
        } else {
            line->m_nSelectedPoint = c.index;
            line->DragPoint(c.by.x, c.by.y);
        }
        EXPECT_THAT(Route(*line), ElementsAreArray(c.after)) << c.name;
    }
}

TEST_F(ConnectorDrag, MultiSegmentEndLegStaysOnItsObject)
{
    CDrawObject* start = Box(CRect(0, 0, 100, 100));
    CConnector* line = Line(115, {{90, 50}, {90, 200}}, start, nullptr);
    SetRoute(*line, {{90, 50}, {90, 200}, {300, 200}});
    line->m_nSelectedSegment = 0;
    // The leg starts at x 90 inside the box, and 30 more would put it at 120, off the object.
    line->DragSegment(30, 0);
    // The start stops at the box's right edge. The second point gets the same x, which keeps the
    // leg upright.
    EXPECT_EQ(line->m_aRoute[0].x, 100);
    EXPECT_EQ(line->m_aRoute[1].x, 100);
}

TEST_F(ConnectorDrag, DraggingStraightensAndAttaches)
{
    CDrawObject* box = Box(CRect(300, -50, 400, 50));
    CConnector* line = Line(103, {{0, 0}, {200, 30}});
    SetRoute(*line, {{0, 0}, {200, 30}});
    line->m_nSelectedPoint = 1;
    line->DragPoint(0, -24);
    EXPECT_EQ(line->m_aRoute[1], CPoint(200, 0)) << "6 below the start's level becomes level";
    CConnector* arrow = Line(104, {{0, 0}, {200, 100}});
    SetRoute(*arrow, {{0, 0}, {200, 100}});
    arrow->m_nSelectedPoint = 1;
    // The end lands on (200,100) + (150,-100) = (350,0), the middle of the box. The connector was
    // built without an end object, so the drag alone makes the attachment.
    arrow->DragPoint(150, -100);
    EXPECT_EQ(arrow->GetEndObject(), box);
}

TEST_F(ConnectorDrag, NothingSelectedDoesNothing)
{
    CConnector* line = Line(104, {{0, 0}, {200, 100}});
    // A copy taken before both drags, so a change by either one shows.
    const std::vector<CPoint> before = Route(*line);
    line->DragPoint(10, 10);
    line->DragSegment(10, 10);
    EXPECT_EQ(Route(*line), before);
}

} // namespace
