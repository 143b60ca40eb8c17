// Hit testing connectors: the widened outline, the point boxes, the segment rules by type and
// the label box.
#include "ConnectorFixture.h"

namespace {

// Each test builds a connector, overwrites its route with known points, clicks through HitTest and
// then reads the answer from the connector's own members: m_nSelectedPoint, m_nSelectedSegment and
// m_bLabelGrabbed. The return value alone does not tell which part was hit.
class ConnectorHit : public ConnectorPage {
protected:
    // A connector of `type` with exactly this route and its label box out of the way.
    CConnector* Routed(int32_t type, std::initializer_list<CPoint> route)
    {
        // Line builds the connector from two corners only. Type and route are written again
        // afterwards, so the geometry under test is exactly the one passed in.
        CConnector* c = Line(type, {{0, 0}, {100, 100}});
        c->m_nConnectorType = type;
        SetRoute(*c, route);
        // Ten units square and far from any coordinate the tests click, so a hit has to come from
        // the line or its points until a test moves the box.
        c->m_rcLabel = CRect(-1000, -1000, -990, -990);
        return c;
    }
};

// One click and the selection it must leave. For point and segment -1 means none, and a hit may
// leave both at -1 when only the outline was touched.
struct HitCase {
    const char* name;
    int32_t type;
    std::vector<CPoint> route;
    CPoint click;
    BOOL hit;
    int32_t point;
    int32_t segment;
};

// Points reach further than the line: 3 units past the end still selects point 1, while 3 units
// beside the line is a miss. Near an end both can be set, as at (197, 100), which gives point 1
// and segment 0.
TEST_F(ConnectorHit, HitTestRecordsPointAndSegment)
{
    // Types 108 and 109 store two points and imply the corner: for 108 it is (100, 0), so (100,
    // 50) lies on the second leg, segment 1; for 109 it is (0, 100), so (0, 50) lies on segment 0.
    // In the overlap rows (75, 1) is within reach of both the leg out to 100 and the one back to
    // 50, which makes the order of testing visible. For type 122 the dimension line runs between
    // points 2 and 3, and a click 8 units off it still selects segment 2.
    const HitCase cases[] = {
        {"2 units beside hits", 104, {{0, 100}, {200, 100}}, {100, 102}, TRUE, -1, 0},
        {"3 units beside misses", 104, {{0, 100}, {200, 100}}, {100, 103}, FALSE, -1, -1},
        {"3 before the end", 104, {{0, 100}, {200, 100}}, {197, 100}, TRUE, 1, 0},
        {"3 beyond the end", 104, {{0, 100}, {200, 100}}, {203, 100}, TRUE, 1, -1},
        {"level elbow is one segment", 106, {{0, 0}, {50, 0}, {50, 0}, {100, 0}}, {75, 0}, TRUE, -1, 0},
        {"Bezier selects segment 1", 114, {{0, 0}, {50, 0}, {100, 50}, {100, 100}}, {1, 0}, TRUE, 0, 1},
        // The last hit wins for the elbow, the first for the polyline.
        {"elbow, last hit", 110, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {100, 20}, TRUE, -1, 1},
        {"elbow overlap", 110, {{0, 0}, {100, 0}, {50, 0}, {50, 50}}, {75, 1}, TRUE, -1, 1},
        {"polyline overlap", 117, {{0, 0}, {100, 0}, {50, 0}, {50, 50}}, {75, 1}, TRUE, -1, 0},
        {"one bend horizontal", 108, {{0, 0}, {100, 100}}, {100, 50}, TRUE, -1, 1},
        {"one bend vertical", 109, {{0, 0}, {100, 100}}, {0, 50}, TRUE, -1, 0},
        {"flow middle not tested", 151, {{0, 0}, {50, 0}, {50, 100}, {100, 100}}, {50, 50}, TRUE, -1, -1},
        {"flow last leg", 151, {{0, 0}, {50, 0}, {50, 100}, {100, 100}}, {80, 100}, TRUE, -1, 2},
        {"offset dimension", 138, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {0, 25}, TRUE, -1, 0},
        {"no outline of 225", 225, {{0, 0}, {100, 0}}, {50, 0}, FALSE, -1, -1},
        {"225 by its point", 225, {{0, 0}, {100, 0}}, {101, 2}, TRUE, 1, -1},
        {"linear dimension line", 122, {{0, 100}, {100, 100}, {0, 50}, {100, 50}}, {50, 58}, TRUE, -1, 2},
        {"linear extension line", 122, {{0, 100}, {100, 100}, {0, 50}, {100, 50}}, {0, 75}, TRUE, -1, 0},
    };
    // Every row gets a new connector, so no selection is carried over from the row before.
    for (const HitCase& c : cases) {
        CConnector* line = Line(c.type, {{0, 0}, {100, 100}});
        line->m_nConnectorType = c.type;
        int i = 0;
        for (const CPoint& p : c.route)
            line->m_aRoute[i++] = p;
        // The count has to match the points just copied, because Line was given only two corners
        // and the rows have two or four points.
        line->m_nRoutePoints = i;
        line->m_rcLabel = CRect(-1000, -1000, -990, -990);
        // HitTest comes first: the three checks below read what this call stored.
        EXPECT_EQ(line->HitTest(c.click.x, c.click.y), c.hit) << c.name;
        EXPECT_EQ(line->m_nSelectedPoint, c.point) << c.name;
        EXPECT_EQ(line->m_nSelectedSegment, c.segment) << c.name;
        EXPECT_FALSE(line->m_bLabelGrabbed) << c.name;
    }
}

// The box spans y 20 to 40 and the line runs at y 100, so 60 units lie between them and only the
// label can answer these clicks.
TEST_F(ConnectorHit, TheLabelBoxIsHitAwayFromTheLine)
{
    CConnector* line = Routed(104, {{0, 100}, {200, 100}});
    line->m_rcLabel = CRect(50, 20, 150, 40);
    line->m_strLabel = CString(QStringLiteral("label"));
    EXPECT_TRUE(line->HitTest(50, 20)) << "left and top inclusive";
    EXPECT_TRUE(line->m_bLabelGrabbed);
    EXPECT_EQ(line->m_nSelectedPoint, -1);
    EXPECT_EQ(line->m_nSelectedSegment, -1);
    // x 150 is the right edge itself, which no longer belongs to the box. This miss must also
    // clear the grabbed flag that the hit above set.
    EXPECT_FALSE(line->HitTest(150, 30));
    EXPECT_FALSE(line->m_bLabelGrabbed);
    // The outline is kept as the object's path.
    EXPECT_GT(line->m_path.GetPointCount(), 0);
}

// A label box with nothing drawn in it does not take the point; the line and its ends do.
TEST_F(ConnectorHit, OnlyALabelThatShowsTakesThePointInItsBox)
{
    // hit and grabbed are separate because a click inside the box can still be taken by the line,
    // which must not count as grabbing the label.
    struct Case {
        const char* name;
        int32_t type;
        const char* label;
        CPoint click;
        BOOL hit;
        BOOL grabbed;
    };
    // The line runs at y 40 straight through the box, which spans y 20 to 60 and x 50 to 250. A
    // click at (100, 30) is 10 units off the line, so only the label can take it; (100, 39) is 1
    // unit off, and (203, 40) is 3 past the end point yet still inside the box.
    const Case cases[] = {
        {"text, in the box", 104, "yes", {100, 30}, TRUE, TRUE},
        {"no text, in the box", 104, "", {100, 30}, FALSE, FALSE},
        {"no text, on the line inside the box", 104, "", {100, 39}, TRUE, FALSE},
        {"no text, on the end point", 104, "", {203, 40}, TRUE, FALSE},
        {"stereotype words without text", 213, "", {100, 30}, TRUE, TRUE},
        {"no text, no words", 200, "", {100, 30}, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        CConnector* line = Routed(c.type, {{0, 40}, {200, 40}});
        line->m_rcLabel = CRect(50, 20, 250, 60);
        line->m_strLabel = CString(QString::fromLatin1(c.label));
        // Preset to the opposite of the expected value, so the check fails if HitTest leaves the
        // flag untouched on a hit or on a miss.
        line->m_bLabelGrabbed = !c.grabbed;
        EXPECT_EQ(line->HitTest(c.click.x, c.click.y), c.hit) << c.name;
        EXPECT_EQ(line->m_bLabelGrabbed, c.grabbed) << c.name;
    }
}

// BuildOutlinePath does more than fill the path: it writes to the connector's route and count.
// Code that calls it must expect both to have changed afterwards.
TEST_F(ConnectorHit, OutlinesAdjustTheRouteWhereTheTypeSays)
{
    // A relation elbow whose ends differ by 2 in y is levelled for good.
    CConnector* relation = Routed(181, {{0, 0}, {50, 0}, {50, 2}, {100, 2}});
    Gdiplus::GraphicsPath path;
    // The last point takes the y of the first, so (100, 2) becomes (100, 0) in the stored route as
    // well as in the path.
    relation->BuildOutlinePath(&path);
    EXPECT_EQ(relation->m_aRoute[3], CPoint(100, 0));
    // Offset dimensions derive their fourth point.
    CConnector* offset = Routed(136, {{0, 0}, {0, 40}, {30, 60}, {0, 0}});
    offset->BuildOutlinePath(&path);
    // The four points form a parallelogram: first plus third minus second, here (0 + 30 - 0, 0 +
    // 60 - 40) = (30, 20). The (0, 0) passed in as fourth point is overwritten.
    EXPECT_EQ(offset->m_aRoute[3], CPoint(30, 20));
    // A route count beyond the array is lowered to it.
    CConnector* many = Routed(117, {{0, 0}, {10, 0}});
    // Only two points were set; the count alone is raised to 40, past the 10 entries of the array.
    many->m_nRoutePoints = 40;
    many->BuildOutlinePath(&path);
    EXPECT_EQ(many->m_nRoutePoints, 10);
}

TEST_F(ConnectorHit, TheAngleAreaIsTheSegmentBetweenArcAndChord)
{
    // Vertex (0, 0), legs to (100, 0) and (0, 100): a quarter circle.
    CConnector* angle = Routed(133, {{0, 0}, {100, 0}, {0, 100}});
    EXPECT_FLOAT_EQ(angle->AngleSweep(), 90.0f);
    // The chord from (100, 0) to (0, 100) is the line x + y = 100. (65, 65) lies beyond it with a
    // sum of 130 and is about 92 from the vertex, inside the radius of 100. (20, 20) has a sum of
    // 40 and falls short of the chord.
    EXPECT_TRUE(angle->HitTestAngleArea(65, 65));
    EXPECT_EQ(angle->m_nSelectedSegment, 0);
    angle->m_nSelectedSegment = -1;
    EXPECT_FALSE(angle->HitTestAngleArea(20, 20)) << "inside the chord, toward the vertex";
}

TEST_F(ConnectorHit, AngleSweeps)
{
    struct Case {
        CPoint r1, r2;
        float sweep;
    };
    // The sign follows the turn from the first leg to the second, positive toward growing y.
    // Opposite legs give +180 in either order, never -180, and equal legs give 0 and not a full
    // circle.
    const Case cases[] = {
        {{10, 0}, {0, 10}, 90.0f}, {{10, 0}, {0, -10}, -90.0f}, {{10, 0}, {-10, 0}, 180.0f},
        {{-10, 0}, {10, 0}, 180.0f}, {{10, 0}, {10, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        // With the vertex at the origin, r1 and r2 are the directions of the legs themselves.
        CConnector* angle = Routed(133, {{0, 0}, c.r1, c.r2});
        EXPECT_FLOAT_EQ(angle->AngleSweep(), c.sweep) << c.r2.x << ", " << c.r2.y;
    }
}

} // namespace
