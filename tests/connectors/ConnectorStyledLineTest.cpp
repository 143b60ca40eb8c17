// The styled straight line: one type drawn in the look of the library item it came from.
#include "ConnectorRecording.h"

#include "platform/gdiplus/AdjustableArrowCap.h"

using connector_test::Describe;
using connector_test::Record;
using Gdiplus::Graphics;
using Gdiplus::PointF;

namespace {

// Draws type 103 connectors whose source shape number picks the look, and checks the recorded
// calls. Styled writes the ends straight into the route after construction, so any snapping seen
// is the paint's own. The paint may also write into the connector, such as an upright end point or
// a compound preset, so those fields are read after Paint.
class StyledLine : public ConnectorPage {
protected:
    CConnector& Styled(int32_t sourceShape, CPoint a, CPoint b, float width = 1.0f)
    {
        CConnector& c = *Line(103, {{0, 0}, {100, 100}}, nullptr, nullptr, sourceShape);
        c.m_aRoute[0] = a;
        c.m_aRoute[1] = b;
        c.m_nRoutePoints = 2;
        c.m_fLineWidth = width;
        return c;
    }
    Gdiplus::GraphicsRecorder Paint(CConnector& c)
    {
        return Record([&](Graphics& g) { c.PaintContent(g); });
    }
};

TEST_F(StyledLine, ANearlyUprightLineIsStoredUpright)
{
    CConnector& c = Styled(0, {0, 0}, {2, 100});
    const auto paths = Paint(c).Named("DrawPath");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(Describe(paths.front()), "DrawPath 0,0 0,100");
    EXPECT_EQ(c.m_aRoute[1], CPoint(0, 100));
}

TEST_F(StyledLine, FiveStrandsEachWithAnArrowInTheMiddle)
{
    // The strands lie 15 apart around the line's y of 100. Each is split at the middle x 100, and
    // all first halves are drawn before the second ones, so calls i and i + 5 belong to one
    // strand.
    CConnector& c = Styled(11, {0, 100}, {200, 100});
    const auto lines = Paint(c).Named("DrawLine");
    ASSERT_EQ(lines.size(), 10u);
    const int heights[] = {70, 85, 100, 115, 130};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[size_t(i)].points.back(), PointF(100, float(heights[i])));
        // The cast gives null both for a pen without a custom cap and for another kind of cap, so
        // the next check covers both.
        const auto* head = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(lines[size_t(i)].pen->GetCustomEndCap());
        ASSERT_TRUE(head);
        EXPECT_FALSE(head->IsFilled());
        EXPECT_EQ(head->GetWidth(), 10.0f);
        // The second halves end round, without a head.
        EXPECT_EQ(lines[size_t(i + 5)].pen->GetEndCap(), Gdiplus::LineCapRound);
        EXPECT_EQ(lines[size_t(i + 5)].points.back(), PointF(200, float(heights[i])));
    }
}

TEST_F(StyledLine, TheTubeDrawsOnePassPerWholePenWidthLighterEachTime)
{
    struct Case {
        float width;
        std::vector<float> passes;
    };
    // The width is cut to a whole number and counted down: 3.7 gives passes of 3, 2 and 1, while
    // 0.5 becomes 0 and draws nothing.
    const Case cases[] = {{3.7f, {3, 2, 1}}, {0.5f, {}}};
    for (const Case& c : cases) {
        CConnector& tube = Styled(26, {0, 0}, {100, 0}, c.width);
        tube.m_clrLine = RGB(200, 40, 40);
        const Gdiplus::GraphicsRecorder r = Paint(tube);
        const auto lines = r.Named("DrawLine");
        EXPECT_TRUE(r.Named("DrawPath").empty());
        ASSERT_EQ(lines.size(), c.passes.size()) << c.width;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].penWidth, c.passes[i]);
            EXPECT_EQ(lines[i].penColor >> 24, 0xFFu);
            // A red tube: red leads, and each pass is lighter than the one before.
            const Gdiplus::Color shade(lines[i].penColor);
            EXPECT_GT(shade.GetR(), shade.GetG());
            if (i > 0) {
                EXPECT_GT(shade.GetG(), Gdiplus::Color(lines[i - 1].penColor).GetG());
            }
        }
    }
}

TEST_F(StyledLine, HatchingTapersTowardTheStart)
{
    CConnector& c = Styled(1265, {0, 0}, {70, 0});
    const auto lines = Paint(c).Named("DrawLine");
    ASSERT_EQ(lines.size(), 8u);
    for (int k = 0; k <= 7; ++k) {
        // Strokes begin at the end point and step back by 10, losing half a unit on each side: at
        // x 70 the half height is 4, at x 0 it is 0.5.
        const float x = float(70 - 10 * k), half = 4.0f - 0.5f * float(k);
        EXPECT_NEAR(lines[size_t(k)].points[0].X, x, 1e-4) << k;
        EXPECT_NEAR(lines[size_t(k)].points[0].Y, half, 1e-4) << k;
        EXPECT_NEAR(lines[size_t(k)].points[1].Y, -half, 1e-4) << k;
    }
}

TEST_F(StyledLine, WideCompoundItemsStoreTheirPresetAndWidth)
{
    for (int32_t shape : {1257, 1258}) {
        CConnector& c = Styled(shape, {0, 0}, {100, 0});
        const auto paths = Paint(c).Named("DrawPath");
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(c.m_nCompoundLine, 5);
        // Styled set the width to 1, so the 6 comes from the look. Four compound entries make two
        // stripes with a gap between them.
        EXPECT_EQ(paths.front().penWidth, 6.0f);
        EXPECT_EQ(paths.front().pen->GetCompoundArrayCount(), 4);
    }
}

TEST_F(StyledLine, EachLookDrawsItsPrimitives)
{
    struct Case {
        int32_t shape;
        CPoint a, b;
        const char* drawn;
    };
    const Case cases[] = {
        {0, {0, 0}, {100, 0}, "DrawPath 0,0 100,0"},
        {10, {0, 0}, {100, 0}, "DrawLine 0,0 50,0; DrawLine 50,0 100,0"},
        {27, {0, 0}, {100, 0}, "DrawLine 0,0 100,0"},
        {1263, {0, 0}, {100, 0}, "FillPath K 0,0 100,4 100,-4; DrawPath 0,0 100,4 100,-4"},
        {599, {0, 0}, {0, 100}, "DrawPath 0,0 0,100; DrawLine 0,100 -30,100; DrawLine 0,0 -30,0"},
        {599, {0, 0}, {100, 50}, "DrawPath 0,0 100,50; DrawLine 100,50 100,80; DrawLine 0,0 0,30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(connector_test::Drawn(Paint(Styled(c.shape, c.a, c.b))), c.drawn) << c.shape;
}

TEST_F(StyledLine, ADashedItemKeepsItsMarkersSolid)
{
    CConnector& c = Styled(23, {0, 0}, {100, 0});
    // Marker 9 draws an ellipse, a call apart from the line's path, so the dash styles of the two
    // can be compared.
    c.m_nEndMarker = 9;
    const Gdiplus::GraphicsRecorder r = Paint(c);
    ASSERT_EQ(r.Named("DrawPath").size(), 1u);
    EXPECT_EQ(r.Named("DrawPath").front().dashStyle, Gdiplus::DashStyleCustom);
    ASSERT_EQ(r.Named("DrawEllipse").size(), 1u);
    EXPECT_EQ(r.Named("DrawEllipse").front().dashStyle, Gdiplus::DashStyleSolid);
}

} // namespace
