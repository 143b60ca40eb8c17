// Flow connectors: their own pen and dashes, the decorations of each flow and the markers the
// elbow flows force from their next paint on.
#include "ConnectorRecording.h"

#include "platform/gdiplus/AdjustableArrowCap.h"

using connector_test::Describe;
using connector_test::Record;
using Gdiplus::Graphics;

namespace {

// Checks what flow connectors add to their route: circles, arrows, diamonds and slashes, and the
// markers and line styles that painting forces on them. Flow puts a given route on a connector,
// Paint records one painting of it, and Decorations turns the calls after the route's path into
// text. Painting changes the connector's fields, so the tests also look at markers after a paint,
// and one paints twice to see the effect.
class Flows : public ConnectorPage {
protected:
    CConnector& Flow(int32_t type, const std::vector<CPoint>& route)
    {
        CConnector& c = *Line(type, {{0, 0}, {100, 100}});
        // Copies without a bounds check, so a route must fit into the connector's point array.
        std::copy(route.begin(), route.end(), c.m_aRoute);
        c.m_nRoutePoints = int32_t(route.size());
        return c;
    }
    Gdiplus::GraphicsRecorder Paint(CConnector& c)
    {
        return Record([&](Graphics& g) { c.PaintContent(g); });
    }
    // The drawing calls after the route's stroke: the decorations.
    static std::string Decorations(const Gdiplus::GraphicsRecorder& r)
    {
        std::string out;
        // The first DrawPath is taken as the route; it and the drawing calls before it are left
        // out. A flow that strokes its route with another call, such as the conversation's
        // DrawLine, would give an empty string.
        bool afterRoute = false;
        for (const Gdiplus::GraphicsCall& call : r.Calls()) {
            if (!connector_test::IsDrawing(call))
                continue;
            if (!afterRoute) {
                afterRoute = call.name == "DrawPath";
                continue;
            }
            out += (out.empty() ? "" : "; ") + Describe(call);
        }
        return out;
    }
};

// The three routes leave their start in different directions, down, right and up, so the
// decorations have to turn with the first leg.
const std::vector<CPoint> kElbowDown = {{0, 0}, {0, 50}, {40, 50}, {40, 100}};
const std::vector<CPoint> kBendRight = {{0, 0}, {100, 60}};
const std::vector<CPoint> kArch = {{0, 100}, {0, 20}, {200, 20}, {200, 50}};

TEST_F(Flows, EachFlowHasItsDecorations)
{
    struct Case {
        int32_t type;
        std::vector<CPoint> route;
        const char* decorations;
    };
    // Circles are 8 across and centred on the start. Arrowheads have their tip on the end and are
    // 10 long and 12 wide: (40,100) gives a base at y 90 from x 34 to 46. Diamonds run 12 along
    // the line and 8 across. The slash goes from 6 to 16 along the line and 6 to either side, so
    // on the arch it runs from y 84 to 94. A slanted first leg gets no slash.
    const Case cases[] = {
        {151, kElbowDown, ""},
        {152, kElbowDown,
         "FillEllipse W -4,-4,8,8; DrawEllipse -4,-4,8,8; FillPolygon W 40,100 34,90 46,90; DrawPolygon 40,100 34,90 46,90"},
        {159, kBendRight,
         "FillEllipse W -4,-4,8,8; DrawEllipse -4,-4,8,8; FillPolygon W 100,60 94,50 106,50; DrawPolygon 100,60 94,50 106,50"},
        {166, kArch,
         "FillEllipse W -4,96,8,8; DrawEllipse -4,96,8,8; FillPolygon W 200,50 194,40 206,40; DrawPolygon 200,50 194,40 206,40"},
        {154, kElbowDown, "FillPolygon W 0,0 4,6 0,12 -4,6; DrawPolygon 0,0 4,6 0,12 -4,6"},
        {161, kBendRight, "FillPolygon W 0,0 6,-4 12,0 6,4; DrawPolygon 0,0 6,-4 12,0 6,4"},
        {168, kArch, "FillPolygon W 0,100 4,94 0,88 -4,94; DrawPolygon 0,100 4,94 0,88 -4,94"},
        {155, kElbowDown, "DrawLine -6,6 6,16"},
        {162, kBendRight, "DrawLine 16,6 6,-6"},
        {169, kArch, "DrawLine 6,84 -6,94"},
        {169, {{0, 100}, {40, 20}, {200, 20}, {200, 50}}, ""},
        {157, kElbowDown, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decorations(Paint(Flow(c.type, c.route))), c.decorations) << c.type;
}

TEST_F(Flows, AMessageFlowIsDashedWithSolidDecorationsAndLosesItsArrow)
{
    CConnector& flow = Flow(152, kElbowDown);
    flow.m_nEndMarker = 2;
    flow.m_fLineWidth = 2.0f;
    flow.m_byLineAlpha = 100;
    const Gdiplus::GraphicsRecorder r = Paint(flow);
    const auto route = r.Named("DrawPath");
    // front() below needs at least one entry.
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route.front().dashStyle, Gdiplus::DashStyleCustom);
    // The top byte of the colour is its alpha.
    EXPECT_EQ(route.front().penColor >> 24, 0xFFu);  // the line alpha is not used
    for (const char* name : {"DrawEllipse", "DrawPolygon"})
        EXPECT_EQ(r.Named(QString::fromLatin1(name)).front().dashStyle, Gdiplus::DashStyleSolid) << name;
    // The marker set above is overwritten in the connector itself, not just skipped while drawing.
    EXPECT_EQ(flow.m_nEndMarker, 1);
}

TEST_F(Flows, ForcedMarkersTakeEffectOnTheNextPaint)
{
    CConnector& flow = Flow(151, kElbowDown);
    flow.m_nEndMarker = 3;
    // The cast gives null when there is no end cap or it is not an arrow, which is why both
    // results are asserted before use.
    auto endCap = [&](const Gdiplus::GraphicsRecorder& r) {
        return dynamic_cast<const Gdiplus::AdjustableArrowCap*>(r.Named("DrawPath").front().pen->GetCustomEndCap());
    };
    const Gdiplus::GraphicsRecorder first = Paint(flow);
    const auto* open = endCap(first);
    ASSERT_TRUE(open);
    // The first paint still uses marker 3, an open head; marker 2 and width 6 are stored during
    // that paint and show in the next.
    EXPECT_FALSE(open->IsFilled());
    EXPECT_EQ(flow.m_nEndMarker, 2);
    EXPECT_EQ(flow.m_nEndMarkerWidth, 6);
    const Gdiplus::GraphicsRecorder second = Paint(flow);
    const auto* filled = endCap(second);
    ASSERT_TRUE(filled);
    EXPECT_TRUE(filled->IsFilled());
    EXPECT_EQ(filled->GetWidth(), 6.0f);
    EXPECT_EQ(filled->GetHeight(), 6.0f);
}

TEST_F(Flows, AConversationIsAWideCompoundLineWithoutHeads)
{
    CConnector& talk = Flow(172, kBendRight);
    talk.m_nEndMarker = 2;
    const Gdiplus::GraphicsRecorder r = Paint(talk);
    EXPECT_EQ(talk.m_nCompoundLine, 5);
    const auto lines = r.Named("DrawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().penWidth, 4.0f);
    // Each strand takes a start and an end value in the compound array, so four entries make two
    // strands.
    EXPECT_EQ(lines.front().pen->GetCompoundArrayCount(), 4);
    EXPECT_EQ(lines.front().pen->GetCustomEndCap(), nullptr);
}

} // namespace
