// The measuring connectors and the marker leaders: what they stroke, in which order the caps
// go on, and what they store of the route.
#include "ConnectorRecording.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/AdjustableArrowCap.h"

#include <QImage>

using connector_test::Describe;
using connector_test::IsDrawing;
using connector_test::Record;
using Gdiplus::Graphics;

namespace {

// Paints measuring connectors and marker leaders into a recording Graphics and compares the
// recorded calls as text, so a changed coordinate, order or cap fails a case. The tests build a
// connector on the fixture's page, set its fields, and let Calls paint it and keep the drawing
// calls. Painting also writes to the connector, so the tests of stored values read the route,
// markers or label only after Calls has run. The last test paints real pixels instead and counts
// runs of inked rows.
class Dimensions : public ConnectorPage {
protected:
    // The connector's drawing calls on screen, each described.
    static std::vector<Gdiplus::GraphicsCall> Calls(CConnector& c)
    {
        std::vector<Gdiplus::GraphicsCall> out;
        // PaintContent runs while Record is executing, so the connector's own fields may have
        // changed by the time this returns.
        const Gdiplus::GraphicsRecorder recorder = Record([&](Graphics& g) { c.PaintContent(g); });
        for (const Gdiplus::GraphicsCall& call : recorder.Calls())
            if (IsDrawing(call))
                out.push_back(call);
        return out;
    }
    static bool Capped(const Gdiplus::GraphicsCall& call)
    {
        // A fill has no pen, so the null test must come first. Either end is enough, because
        // arrows drawn from outside are separate lines.
        return call.pen && (call.pen->GetCustomStartCap() || call.pen->GetCustomEndCap());
    }
};

TEST_F(Dimensions, TicksAndExtensionLinesComeBeforeTheCappedMeasuringLine)
{
    struct Case {
        const char* what;
        int32_t type;
        std::vector<CPoint> route;
        std::vector<std::string> drawn;
        // With three calls, 2 means only the last one is capped; 0 means the very first call
        // already is.
        size_t firstCapped;  // calls before it carry no caps, it and those after do
    };
    const Case cases[] = {
        {"126 upward: level ticks", 126, {{0, 100}, {0, 0}},
         {"DrawLine 12,100 -12,100", "DrawLine 12,0 -12,0", "DrawLine 0,100 0,0"}, 2},
        {"126 leftward: upright ticks", 126, {{100, 0}, {0, 0}},
         {"DrawLine 100,12 100,-12", "DrawLine 0,12 0,-12", "DrawLine 100,0 0,0"}, 2},
        {"126 downward: level ticks", 126, {{0, 0}, {0, 100}},
         {"DrawLine 12,0 -12,0", "DrawLine 12,100 -12,100", "DrawLine 0,0 0,100"}, 2},
        {"126 short: arrows from outside", 126, {{0, 0}, {10, 0}},
         {"DrawLine 0,12 0,-12", "DrawLine 10,12 10,-12", "DrawLine -10,0 0,0", "DrawLine 20,0 10,0"}, 2},
        {"126 down to the right", 126, {{0, 0}, {30, 40}},
         {"DrawLine 9.6,-7.2 -9.6,7.2", "DrawLine 39.6,32.8 20.4,47.2", "DrawLine 0,0 30,40"}, 2},
        {"120 third point right: long side below", 120, {{0, 0}, {100, 0}, {110, -40}},
         {"DrawLine 0,41.23 0,-12", "DrawLine 100,41.23 100,-12", "DrawLine 0,0 100,0"}, 2},
        {"120 third point left: long side above", 120, {{0, 0}, {100, 0}, {90, -40}},
         {"DrawLine 0,12 0,-41.23", "DrawLine 100,12 100,-41.23", "DrawLine 0,0 100,0"}, 2},
        {"120 two points", 120, {{0, 0}, {100, 0}},
         {"DrawLine 0,12 0,-12", "DrawLine 100,12 100,-12", "DrawLine 0,0 100,0"}, 2},
        {"121 half as long at the start", 121, {{0, 0}, {100, 0}, {110, -40}},
         {"DrawLine 0,20.62 0,-12", "DrawLine 100,41.23 100,-12", "DrawLine 0,0 100,0"}, 2},
        {"122 above", 122, {{0, 100}, {100, 100}, {0, 40}, {100, 40}},
         {"DrawLine 0,100 0,40", "DrawLine 100,40 100,100", "DrawLine 0,48 100,48"}, 2},
        {"123 right", 123, {{0, 0}, {0, 100}, {40, 0}, {40, 100}},
         {"DrawLine 0,0 40,0", "DrawLine 40,100 0,100", "DrawLine 32,0 32,100"}, 2},
        {"124 arrows from outside", 124, {{0, 100}, {100, 100}, {0, 40}, {100, 40}},
         {"DrawPath 0,100 0,40 100,40 100,100 0,48 100,48", "DrawLine -15,48 0,48", "DrawLine 130,48 100,48"}, 1},
        {"125 arrows from outside", 125, {{100, 0}, {100, 100}, {40, 0}, {40, 100}},
         {"DrawPath 100,0 40,0 40,100 100,100 48,0 48,100", "DrawLine 48,-30 48,0", "DrawLine 48,115 48,100"}, 1},
        {"128 leader", 128, {{0, 0}, {50, 50}}, {"DrawLine 0,0 50,50"}, 0},
        {"127 elbow leader", 127, {{0, 0}, {50, 50}, {90, 50}}, {"DrawLines 0,0 50,50 90,50"}, 0},
        {"129 shelf, then the leader", 129, {{0, 0}, {50, 50}, {90, 50}, {10, 50}},
         {"DrawLines 90,50 50,50 10,50", "DrawLine 10,50 0,0"}, 1},
        {"133 arc from 0 degrees, radius 100", 133, {{0, 0}, {100, 0}, {0, -100}}, {"DrawArc 100,0 0,-100"}, 0},
        {"134 extensions through the leg ends", 134, {{0, 0}, {100, 0}, {0, -100}},
         {"DrawLine 80,0 120,0", "DrawLine 0,-80 0,-120", "DrawArc 100,0 0,-100"}, 2},
        {"135 two short arcs from outside", 135, {{0, 0}, {100, 0}, {0, -100}},
         {"DrawLine 80,0 120,0", "DrawLine 0,-80 0,-120", "DrawArc 98.48,-17.36 100,0", "DrawArc 17.36,-98.48 0,-100"}, 2},
        {"136", 136, {{0, 0}, {0, 50}, {100, 60}},
         {"DrawLine 0,0 100,10", "DrawLine 0,50 100,60", "DrawLine 75,7 75,57"}, 2},
        {"137", 137, {{0, 0}, {0, 50}, {100, 60}},
         {"DrawLine 0,0 100,60", "DrawLine 0,50 100,60", "DrawLine 75,45 75,57"}, 2},
        {"138 second line level with P1", 138, {{0, 0}, {0, 50}, {100, 60}},
         {"DrawLine 0,0 100,0", "DrawLine 0,50 100,50", "DrawLine 75,0 75,50"}, 2},
        {"140", 140, {{0, 0}, {0, 50}, {100, 60}},
         {"DrawLine 0,0 100,10", "DrawLine 0,50 100,60", "DrawLine 75,7 75,57"}, 2},
    };
    for (const Case& c : cases) {
        // The two points here only serve to construct the connector; the case's route replaces
        // them, so whatever the constructor laid out for the type does not matter.
        CConnector& line = *Line(c.type, {{0, 0}, {100, 0}});
        std::vector<CPoint> route = c.route;
        std::copy(route.begin(), route.end(), line.m_aRoute);
        // The count has to follow the copy, since it tells the painter how many of the points in
        // the array belong to the route.
        line.m_nRoutePoints = int32_t(route.size());
        // Both ends get a head, so a call without caps is one that the painter deliberately
        // strokes plain.
        line.m_nStartMarker = 2;
        line.m_nEndMarker = 2;
        const std::vector<Gdiplus::GraphicsCall> calls = Calls(line);
        std::vector<std::string> drawn;
        for (const Gdiplus::GraphicsCall& call : calls)
            drawn.push_back(Describe(call));
        EXPECT_EQ(drawn, c.drawn) << c.what;
        // The index runs over the recorded calls, so an extra or missing call is reported by the
        // text comparison above and cannot read past the end here.
        for (size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(Capped(calls[i]), i >= c.firstCapped) << c.what << " call " << i;
    }
}

TEST_F(Dimensions, PaintingStoresWhatTheGeometryDerives)
{
    CConnector& offset = *Line(136, {{0, 0}, {0, 50}, {100, 60}});
    SetRoute(offset, {{0, 0}, {0, 50}, {100, 60}});
    Calls(offset);
    // The fourth point is P2 minus the step from P0 to P1: (100,60) - (0,50) = (100,10). It is
    // stored beyond the route count of 3, so Route() would not return it.
    EXPECT_EQ(offset.m_aRoute[3], CPoint(100, 10));

    // A ticked dimension long enough for inside arrows stores open arrowheads; a short one
    // keeps what it had.
    CConnector& longer = *Line(126, {{0, 0}, {100, 0}});
    CConnector& shorter = *Line(126, {{0, 0}, {100, 0}});
    // Length 19 still counts as short, so its arrows come from outside and the marker must stay as
    // set.
    SetRoute(shorter, {{0, 0}, {19, 0}});
    longer.m_nStartMarker = shorter.m_nStartMarker = 2;
    Calls(longer);
    Calls(shorter);
    // Only the start marker was set to 2, yet both ends must read 3 after painting.
    EXPECT_EQ(std::pair(longer.m_nStartMarker, longer.m_nEndMarker), std::pair(3, 3));
    EXPECT_EQ(shorter.m_nStartMarker, 2);

    CConnector& angle = *Line(133, {{0, 0}, {100, 0}, {0, -100}});
    SetRoute(angle, {{0, 0}, {100, 0}, {0, -100}});
    Calls(angle);
    // The second leg points up, which is negative y, so the angle from the first leg is signed:
    // -90, written with two decimals.
    EXPECT_EQ(angle.m_strLabel, CString("-90.00"));
}

TEST_F(Dimensions, AMarkerOutOfItsRangeDrawsNoCap)
{
    struct Case {
        int32_t code, width, length;
        bool capped;
    };
    // The rows sit on the edges of the accepted ranges: a width of 1 and a length of 50 still give
    // a head, while a width of 51 or a length of -1 does not. The other rows use codes that stand
    // for no arrow, including negative and very large ones.
    const Case cases[] = {
        {2, 8, 4, true}, {2, 1, 50, true}, {2, 51, 4, false}, {3, 8, -1, false}, {0, 8, 4, false}, {-7, 8, 4, false},
        {20, 8, 4, false}, {1000000, 8, 4, false},
    };
    for (const Case& k : cases) {
        CConnector& line = *Line(128, {{0, 0}, {100, 0}});
        line.m_nEndMarker = k.code;
        line.m_nEndMarkerWidth = k.width;
        line.m_nEndMarkerLength = k.length;
        // The start is left without a head, so only the end marker is under test.
        line.m_nStartMarker = 1;
        const std::vector<Gdiplus::GraphicsCall> calls = Calls(line);
        // back() on an empty vector is undefined, so this has to stop the test rather than just
        // record a failure.
        ASSERT_FALSE(calls.empty());
        const Gdiplus::CustomLineCap* cap = calls.back().pen->GetCustomEndCap();
        const auto* arrow = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(cap);
        // A missing cap, a cap of another class and an arrow of zero size all count as no head;
        // the null test guards the two size reads.
        const bool visible = arrow && arrow->GetWidth() > 0.0f && arrow->GetHeight() > 0.0f;
        EXPECT_EQ(visible, k.capped) << k.code << " " << k.width << "x" << k.length;
    }
}

// Gives the leaders a suite name of their own while keeping Calls and Capped.
class MarkerLeaders : public Dimensions {};

TEST_F(MarkerLeaders, TheFirstLeaderSegmentStaysUprightForTheThreePointTypes)
{
    for (int32_t type = 281; type <= 292; ++type) {
        CConnector& leader = *Line(type, {{0, 0}, {100, 100}});
        // Types 281 to 288 run through three points and 289 to 292 through two.
        const bool threePoints = type <= 288;
        if (threePoints)
            SetRoute(leader, {{50, 50}, {90, 120}, {160, 120}});
        else
            SetRoute(leader, {{50, 50}, {90, 120}});
        Calls(leader);
        const bool upright = type <= 288 || type == 292;
        // Upright means the second point takes its x from the first and keeps its own y: (90,120)
        // becomes (50,120). Types 289 to 291 keep their slant. The change is stored in the route,
        // not just drawn.
        EXPECT_EQ(leader.m_aRoute[1], upright ? CPoint(50, 120) : CPoint(90, 120)) << type;
    }
}

TEST_F(MarkerLeaders, SymbolsAndLeadersByType)
{
    struct Case {
        int32_t type;
        std::vector<std::string> drawn;
    };
    // P0 (50, 50), P1 straight below, P2 off to the right.
    const Case cases[] = {
        {281, {"FillPath C 50,50 57,57 50,64 43,57", "DrawPath 50,50 57,57 50,64 43,57 50,50 50,120 160,120"}},
        {285, {"FillPath C 50,50 43,50 50,64", "DrawPath 50,50 43,50 50,64 50,50 50,120 160,120"}},
        {286, {"DrawLines 50,50 50,120 160,120", "DrawLine 43,57 57,43", "DrawLine 43,43 57,57"}},
        {288, {"DrawLines 50,50 50,120 160,120"}},
        {292, {"DrawLines 50,50 50,120"}},
        {289, {"FillPath C 50,50 57,57 50,64 43,57", "DrawLine 50,50 90,120"}},
    };
    for (const Case& c : cases) {
        CConnector& leader = *Line(c.type, {{0, 0}, {100, 100}});
        SetRoute(leader, {{50, 50}, {90, 120}, {160, 120}});
        // Type 292 is left with three points on purpose: its expected call still stops at the
        // second one.
        if (c.type >= 289 && c.type <= 291)
            leader.m_nRoutePoints = 2;
        leader.m_clrLine = RGB(200, 30, 30);
        leader.m_byLineAlpha = 100;
        leader.m_fLineWidth = 1.0f;
        // The dash style, the alpha and the start marker are set so that they would show up in the
        // calls if the painter used them.
        leader.m_nDashStyle = 1;
        leader.m_nStartMarker = 2;
        const std::vector<Gdiplus::GraphicsCall> calls = Calls(leader);
        std::vector<std::string> drawn;
        for (const Gdiplus::GraphicsCall& call : calls) {
            drawn.push_back(Describe(call));
            // Opaque whatever the line alpha, solid whatever the line style, no caps.
            if (call.hasPen) {
                // RGB(200, 30, 30) is C8, 1E, 1E in hex, with FF for full alpha in front.
                EXPECT_EQ(call.penColor, 0xFFC81E1Eu) << c.type;
                EXPECT_EQ(call.dashStyle, Gdiplus::DashStyleSolid) << c.type;
                EXPECT_FALSE(Capped(call)) << c.type;
            }
            if (call.hasBrush) {
                EXPECT_EQ(call.brushColor, 0xFFC81E1Eu) << c.type;
            }
        }
        EXPECT_EQ(drawn, c.drawn) << c.type;
        if (c.type == 286) {
            // Guards the three indexed reads below.
            ASSERT_EQ(calls.size(), 3u);
            // The leader keeps the line width of 1, while the two strokes of the cross are 3 wide.
            EXPECT_EQ(calls[0].penWidth, 1.0f);
            EXPECT_EQ(calls[1].penWidth, 3.0f);
            EXPECT_EQ(calls[2].penWidth, 3.0f);
        }
    }
}

TEST_F(MarkerLeaders, TheNoteShowsTheDateAboveItsDescriptionUpright)
{
    CConnector& leader = *Line(283, {{0, 0}, {100, 100}});
    SetRoute(leader, {{40, 150}, {40, 100}, {120, 100}});
    leader.m_strLabel = CString("2026-12-27\nDescription");
    // The box starts at x 60, to the right of the upright leg at x 40, and ends at y 100, where
    // the second leg runs.
    leader.m_rcLabel = CRect(60, 40, 180, 100);
    QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    leader.Draw(&dc);
    // Painting has to be finished before the image is read back.
    dc.EndPainting();
    dc.DeleteDC();
    // Ink rows inside the note box: two runs of text, one above the other.
    std::vector<bool> inked;
    for (int y = 40; y < 100; ++y) {
        bool any = false;
        // Stops at the first dark pixel, as one is enough to mark the row.
        for (int x = 60; x < 180 && !any; ++x)
            any = qGray(image.pixel(x, y)) < 128;
        inked.push_back(any);
    }
    int runs = 0;
    for (size_t i = 0; i < inked.size(); ++i)
        runs += inked[i] && (i == 0 || !inked[i - 1]);
    EXPECT_EQ(runs, 2);
}

} // namespace
