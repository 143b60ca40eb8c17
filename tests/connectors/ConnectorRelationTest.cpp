// UML, SysML and entity-relationship lines: what a paint stores of their markers and route,
// and the courses they stroke.
#include "ConnectorRecording.h"

using connector_test::Describe;
using connector_test::IsDrawing;
using connector_test::Record;
using Gdiplus::Graphics;
using Gdiplus::GraphicsCall;

namespace {

// Paints relation connectors into a call recorder and checks two results: the drawing calls,
// written as short text, and the marker and route fields the paint wrote back into the connector.
// Relation makes a connector with an exact route, Calls paints it and keeps the drawing calls, and
// Drawn turns those into text. Neither of the last two is a plain read: each call paints again and
// may change the connector, so fields are set before the first paint and compared after it.
class Relations : public ConnectorPage {
protected:
    // The calls are copied out because the recorder dies with this function. Tests go on to read
    // call.pen and its caps, so what a call holds must stay valid without the recorder. Index 0 of
    // the result is the first Draw or Fill call.
    static std::vector<GraphicsCall> Calls(CConnector& c)
    {
        std::vector<GraphicsCall> out;
        const Gdiplus::GraphicsRecorder recorder = Record([&](Graphics& g) { c.PaintContent(g); });
        for (const GraphicsCall& call : recorder.Calls())
            if (IsDrawing(call))
                out.push_back(call);
        return out;
    }
    // The calls described; an arc also says which side of its box's centre it bulges to.
    static std::vector<std::string> Drawn(CConnector& c)
    {
        std::vector<std::string> out;
        for (const GraphicsCall& call : Calls(c)) {
            std::string d = Describe(call);
            if (call.name == QLatin1String("DrawArc")) {
                float l = call.points[0].X, r = l, t = call.points[0].Y, b = t, sx = 0, sy = 0;
                for (const Gdiplus::PointF& p : call.points) {
                    l = std::min(l, p.X), r = std::max(r, p.X), t = std::min(t, p.Y), b = std::max(b, p.Y);
                    sx += p.X, sy += p.Y;
                }
                const float n = float(call.points.size());
                // The mean of the arc's points is compared with the centre of their box, since
                // points crowd toward the bulge. For a half circle from 50,42 through 58,50 to
                // 50,58 the box centre is x 54 and many evenly spaced points average about 55.1,
                // which gives right. Those three points alone would average 52.7 and give left, so
                // the arc must be recorded in many points.
                const float cx = sx / n - (l + r) / 2.0f, cy = sy / n - (t + b) / 2.0f;
                d += std::abs(cx) > std::abs(cy) ? (cx > 0 ? " right" : " left") : (cy > 0 ? " down" : " up");
            }
            out.push_back(d);
        }
        return out;
    }
    // A relation with exactly this route.
    CConnector& Relation(int32_t type, const std::vector<CPoint>& route, int32_t sourceShape = 0)
    {
        // The points given to Line only get the connector made. The route is then written past
        // BuildRoute, so the paint meets exactly these points. std::copy checks no bounds, so the
        // route must fit in m_aRoute.
        CConnector& c = *Line(type, {{0, 0}, {100, 100}}, nullptr, nullptr, sourceShape);
        std::copy(route.begin(), route.end(), c.m_aRoute);
        c.m_nRoutePoints = int32_t(route.size());
        return c;
    }
};

// Markers, sizes and alpha are first set to 4, 9 and 60, so an expected value that differs from
// these has to come from the paint. For type 193 the end size must become 4 by 8 while the start
// size is left alone.
TEST_F(Relations, EveryPaintStoresTheKindsPatternMarkersAndSizes)
{
    struct Case {
        int32_t type;
        int32_t sourceShape;
        bool dashed;
        int32_t start, end;
        int32_t endWidth, endLength;      // 9 by 9: the stored sizes stay
        int32_t startWidth, startLength;  // likewise
    };
    const Case cases[] = {
        {180, 0, false, 1, 1, 9, 9, 9, 9},   {182, 111, false, 18, 1, 9, 9, 9, 9}, {186, 0, false, 1, 7, 9, 9, 9, 9},
        {188, 0, false, 1, 8, 9, 9, 9, 9},   {193, 0, false, 1, 5, 4, 8, 9, 9},    {197, 0, true, 1, 7, 9, 9, 9, 9},
        {203, 0, false, 1, 3, 12, 12, 9, 9}, {226, 0, false, 1, 3, 12, 12, 9, 9},  {210, 0, true, 1, 1, 9, 9, 9, 9},
        {216, 0, true, 1, 3, 12, 12, 9, 9},  {218, 0, false, 1, 1, 9, 9, 9, 9},    {221, 0, false, 1, 2, 6, 6, 9, 9},
        {225, 0, false, 1, 2, 6, 6, 9, 9},   {222, 0, true, 1, 3, 12, 12, 9, 9},   {223, 0, false, 1, 3, 12, 12, 9, 9},
        {224, 0, true, 1, 3, 12, 12, 9, 9},  {229, 0, false, 1, 17, 9, 9, 9, 9},   {232, 0, false, 8, 3, 12, 12, 9, 9},
        {235, 0, false, 5, 3, 12, 12, 4, 6}, {186, 111, false, 1, 7, 9, 9, 9, 9},
    };
    for (const Case& k : cases) {
        CConnector& c = Relation(k.type, {{0, 0}, {100, 0}, {100, 80}, {200, 80}}, k.sourceShape);
        // Besides 218, the types whose distance from 180 leaves remainder 1 when divided by 4 keep
        // all four points: here 193 (13 % 4 is 1), 197, 221, 225 and 229. The others are cut to
        // 0,0 and 100,0 by lowering the count.
        if (k.type != 218 && (k.type - 180) % 4 != 1)
            c.m_nRoutePoints = 2;
        c.m_nStartMarker = 4;
        c.m_nEndMarker = 4;
        c.m_nStartMarkerWidth = c.m_nStartMarkerLength = c.m_nEndMarkerWidth = c.m_nEndMarkerLength = 9;
        c.m_byLineAlpha = 60;
        c.m_nDashStyle = k.dashed ? 0 : 1;
        const std::vector<GraphicsCall> calls = Calls(c);
        ASSERT_FALSE(calls.empty()) << k.type;
        // The kind's pattern, in an opaque pen, whatever the line's own style and alpha.
        EXPECT_EQ(calls[0].dashStyle, k.dashed ? Gdiplus::DashStyleCustom : Gdiplus::DashStyleSolid) << k.type;
        EXPECT_EQ(calls[0].penColor >> 24, 0xFFu) << k.type;
        EXPECT_EQ(std::pair(c.m_nStartMarker, c.m_nEndMarker), std::pair(k.start, k.end)) << k.type;
        EXPECT_EQ(std::pair(c.m_nEndMarkerWidth, c.m_nEndMarkerLength), std::pair(k.endWidth, k.endLength)) << k.type;
        EXPECT_EQ(std::pair(c.m_nStartMarkerWidth, c.m_nStartMarkerLength), std::pair(k.startWidth, k.startLength))
            << k.type;
    }
}

// The snap is stored as well as drawn. For 181 the y values 2, 3 and 3 are within 3 of the first
// point's 0, so they all become 0 while the x values stay. The stored route still has four points,
// two of them now equal, but the stroke has only the two ends.
TEST_F(Relations, NearlyStraightFourPointRoutesSnapAndStaySnapped)
{
    struct Case {
        const char* what;
        int32_t type;
        std::vector<CPoint> route;
        std::vector<CPoint> stored;
        std::string stroke;
    };
    const Case cases[] = {
        {"181 within 3 of level", 181, {{0, 0}, {50, 2}, {50, 3}, {200, 3}}, {{0, 0}, {50, 0}, {50, 0}, {200, 0}},
         "DrawPath 0,0 200,0"},
        {"185 within 3 of upright", 185, {{0, 0}, {2, 50}, {2, 50}, {3, 200}}, {{0, 0}, {0, 50}, {0, 50}, {0, 200}},
         "DrawPath 0,0 0,200"},
        {"189 a real elbow", 189, {{0, 0}, {100, 0}, {100, 80}, {200, 80}}, {{0, 0}, {100, 0}, {100, 80}, {200, 80}},
         "DrawPath 0,0 100,0 100,80 200,80"},
        {"257 within 2 of level", 257, {{0, 0}, {60, 1}, {60, 2}, {200, 2}}, {{0, 0}, {60, 0}, {60, 0}, {200, 0}},
         "DrawPath 0,0 200,0"},
        {"278 a real elbow", 278, {{0, 0}, {100, 0}, {100, 80}, {200, 80}}, {{0, 0}, {100, 0}, {100, 80}, {200, 80}},
         "DrawPath 0,0 100,0 100,80 200,80"},
    };
    for (const Case& k : cases) {
        CConnector& c = Relation(k.type, k.route);
        c.m_nStartMarker = c.m_nEndMarker = 1;
        const std::vector<std::string> drawn = Drawn(c);
        ASSERT_FALSE(drawn.empty()) << k.what;
        EXPECT_EQ(drawn[0], k.stroke) << k.what;
        EXPECT_EQ(Route(c), k.stored) << k.what;
        // The next paint draws the same.
        EXPECT_EQ(Drawn(c)[0], k.stroke) << k.what;
    }
}

// The symbol sits at the middle of the first segment. From 0,50 to 100,50 that is x 50: the line
// stops at 45 on the circle's edge, the arc has radius 8 round the same centre, and the line goes
// on from 58. Going left, it stops at 55, goes on from 42, and the arc's ends swap. Types 219 and
// 220 get their corner in the paint: 220 first drops to 0,60, so its symbol is centred on y 30.
TEST_F(Relations, AssembliesMirrorWithTheirRoute)
{
    struct Case {
        const char* what;
        int32_t type;
        std::vector<CPoint> route;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"217 left to right", 217, {{0, 50}, {100, 50}},
         {"DrawLine 0,50 45,50", "DrawEllipse 45,45,10,10", "DrawArc 50,42 50,58 right", "DrawLine 58,50 100,50"}},
        {"217 right to left", 217, {{100, 50}, {0, 50}},
         {"DrawLine 100,50 55,50", "DrawEllipse 45,45,10,10", "DrawArc 50,58 50,42 left", "DrawLine 42,50 0,50"}},
        {"217 downward", 217, {{50, 0}, {50, 100}},
         {"DrawLine 50,0 50,45", "DrawEllipse 45,45,10,10", "DrawArc 58,50 42,50 down", "DrawLine 50,58 50,100"}},
        {"218 level, rightward", 218, {{0, 0}, {100, 0}, {100, 60}, {200, 60}},
         {"DrawLine 0,0 45,0", "DrawEllipse 45,-5,10,10", "DrawArc 50,-8 50,8 right", "DrawLines 58,0 100,0 100,60 200,60"}},
        {"218 level, leftward", 218, {{200, 0}, {100, 0}, {100, 60}, {0, 60}},
         {"DrawLine 200,0 155,0", "DrawEllipse 145,-5,10,10", "DrawArc 150,8 150,-8 left",
          "DrawLines 142,0 100,0 100,60 0,60"}},
        {"218 upright, downward", 218, {{0, 0}, {0, 100}, {60, 100}, {60, 200}},
         {"DrawLine 0,0 0,45", "DrawEllipse -5,45,10,10", "DrawArc 8,50 -8,50 down", "DrawLines 0,58 0,100 60,100 60,200"}},
        {"218 upright, upward", 218, {{0, 200}, {0, 100}, {60, 100}, {60, 0}},
         {"DrawLine 0,200 0,155", "DrawEllipse -5,145,10,10", "DrawArc -8,150 8,150 up",
          "DrawLines 0,142 0,100 60,100 60,0"}},
        {"219 then a drop", 219, {{0, 0}, {100, 60}},
         {"DrawLine 0,0 45,0", "DrawEllipse 45,-5,10,10", "DrawArc 50,-8 50,8 right", "DrawLines 58,0 100,0 100,60"}},
        {"220 then a run", 220, {{0, 0}, {100, 60}},
         {"DrawLine 0,0 0,25", "DrawEllipse -5,25,10,10", "DrawArc 8,30 -8,30 down", "DrawLines 0,38 0,60 100,60"}},
    };
    for (const Case& k : cases) {
        CConnector& c = Relation(k.type, k.route);
        EXPECT_EQ(Drawn(c), k.drawn) << k.what;
        // No caps on an assembly.
        for (const GraphicsCall& call : Calls(c))
            EXPECT_FALSE(call.pen && (call.pen->GetCustomStartCap() || call.pen->GetCustomEndCap())) << k.what;
    }
}

TEST_F(Relations, MessagesAndEdgesTakeTheirCourse)
{
    struct Case {
        const char* what;
        int32_t type;
        std::vector<CPoint> route;
        std::vector<CPoint> stored;
        std::string stroke;
    };
    const Case cases[] = {
        {"221 levelled", 221, {{0, 0}, {100, 20}}, {{0, 0}, {100, 0}}, "DrawPath 0,0 100,0"},
        {"222 levelled", 222, {{0, 40}, {100, 20}}, {{0, 40}, {100, 40}}, "DrawPath 0,40 100,40"},
        {"223 as placed", 223, {{0, 0}, {100, 20}}, {{0, 0}, {100, 20}}, "DrawPath 0,0 100,20"},
        {"225 self message", 225, {{0, 0}, {10, 50}}, {{0, 0}, {10, 50}}, "DrawPath 0,0 30,0 30,50 10,50"},
        {"226 zig-zag in the middle", 226, {{0, 0}, {100, 0}}, {{0, 0}, {100, 0}}, "DrawPath 0,0 45,0 50,-8 50,8 58,0 100,0"},
        {"226 downward", 226, {{0, 0}, {0, 100}}, {{0, 0}, {0, 100}}, "DrawPath 0,0 0,45 8,50 -8,50 0,58 0,100"},
    };
    for (const Case& k : cases) {
        CConnector& c = Relation(k.type, k.route);
        const std::vector<GraphicsCall> calls = Calls(c);
        // Caps only: these draw no shape markers.
        ASSERT_EQ(calls.size(), 1u) << k.what;
        EXPECT_EQ(Describe(calls[0]), k.stroke) << k.what;
        EXPECT_TRUE(calls[0].pen->GetCustomEndCap()) << k.what;
        EXPECT_EQ(Route(c), k.stored) << k.what;
    }
}

TEST_F(Relations, EntityRelationshipLinesDashOnlyForTheirDashedGroup)
{
    for (int32_t type = 251; type <= 279; ++type) {
        // Every third type is an elbow: 253, 256 and so on up to 277, where 26 % 3 is 2. Elbows
        // are given two points and the paint adds the corner at 100,0.
        const bool elbow = type <= 277 && (type - 251) % 3 == 2;
        CConnector& c = Relation(type, {{0, 0}, {100, 0}, {100, 80}, {200, 80}});
        if (elbow)
            SetRoute(c, {{0, 0}, {100, 80}});
        const std::vector<GraphicsCall> calls = Calls(c);
        ASSERT_FALSE(calls.empty()) << type;
        const bool dashed = type >= 275 && type <= 277;
        EXPECT_EQ(calls[0].dashStyle, dashed ? Gdiplus::DashStyleCustom : Gdiplus::DashStyleSolid) << type;
        EXPECT_EQ(Describe(calls[0]), elbow ? "DrawPath 0,0 100,0 100,80" : "DrawPath 0,0 100,0 100,80 200,80") << type;
    }
}

} // namespace
