// The painting spine: which renderer draws each type on the screen and into a caller's
// Graphics, the selection handles, and what one paint may change.
#include "ConnectorRecording.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <span>

using connector_test::Describe;
using connector_test::Drawn;
using connector_test::MainPen;
using connector_test::Record;
using ::testing::ElementsAre;
using Gdiplus::Graphics;
using Gdiplus::Pen;

namespace {

using Renderer = void (CConnector::*)(Graphics&, Pen&);

struct TableRow {
    int32_t from;
    int32_t to;
    Renderer draw;
};

// The table of both targets, in its documented order: what the screen draws, a metafile holds.
const TableRow kScreen[] = {
    {102, 102, &CConnector::DrawThreeSegmentElbow},
    {103, 103, &CConnector::DrawStyledLine},
    {280, 280, &CConnector::DrawStyledLine},
    {104, 104, &CConnector::DrawKinkedLine},
    {119, 119, &CConnector::DrawKinkedLine},
    {105, 105, &CConnector::DrawStraightLine},
    {106, 106, &CConnector::DrawHorizontalStartPolyline},
    {107, 107, &CConnector::DrawVerticalStartPolyline},
    {108, 109, &CConnector::DrawTwoSegmentElbow},
    {110, 111, &CConnector::DrawRoundedElbow},
    {112, 112, &CConnector::DrawRoundCornerHorizontalFirst},
    {207, 207, &CConnector::DrawRoundCornerHorizontalFirst},
    {113, 113, &CConnector::DrawFlow},
    {151, 174, &CConnector::DrawFlow},
    {114, 114, &CConnector::DrawBezier},
    {115, 115, &CConnector::DrawSimplifiedPolyline},
    {116, 116, &CConnector::DrawRoundedPolyline},
    {117, 118, &CConnector::DrawPolylineOrSpline},
    {120, 120, &CConnector::DrawAlignedDimension},
    {121, 121, &CConnector::DrawAlignedDimensionShortStart},
    {122, 123, &CConnector::DrawLinearDimension},
    {124, 125, &CConnector::DrawLinearDimensionOutside},
    {126, 126, &CConnector::DrawTickedDimension},
    {127, 127, &CConnector::DrawRadiusLeaderElbow},
    {130, 130, &CConnector::DrawRadiusLeaderElbow},
    {128, 128, &CConnector::DrawRadiusLeader},
    {131, 131, &CConnector::DrawRadiusLeader},
    {129, 129, &CConnector::DrawRadiusLeaderShelf},
    {132, 132, &CConnector::DrawRadiusLeaderShelf},
    {133, 133, &CConnector::DrawAngleArc},
    {134, 134, &CConnector::DrawAngleWithExtensions},
    {135, 135, &CConnector::DrawAngleWithOutsideArrows},
    {136, 136, &CConnector::DrawOffsetDimensionVertical},
    {137, 137, &CConnector::DrawOffsetDimensionFromEnd},
    {138, 138, &CConnector::DrawOffsetDimensionLevel},
    {139, 140, &CConnector::DrawOffsetDimension},
    {180, 203, &CConnector::DrawUmlRelation},
    {209, 236, &CConnector::DrawUmlRelation},
    {206, 206, &CConnector::DrawSmallRoundedElbow},
    {208, 208, &CConnector::DrawRoundCornerVerticalFirst},
    {251, 279, &CConnector::DrawErdRelation},
    {281, 292, &CConnector::DrawMarkerLeader},
};

std::optional<Renderer> Expected(std::span<const TableRow> table, int32_t type)
{
    for (const TableRow& row : table)
        if (type >= row.from && type <= row.to)
            return row.draw;
    return std::nullopt;
}

class ConnectorPaint : public ConnectorPage {
protected:
    // A fresh connector of the type through four points (the multi-point types use all four).
    CConnector* Sample(int32_t type)
    {
        const bool multi = type >= 115 && type <= 118;
        if (multi)
            return Line(type, {{20, 30}, {160, 30}, {160, 210}, {300, 210}});
        return Line(type, {{20, 30}, {240, 190}});
    }
};

TEST_F(ConnectorPaint, EveryTypeIsDrawnByItsRendererOnEachTarget)
{
    for (int32_t type = 100; type <= 295; ++type) {
        for (bool graphicsTarget : {false, true}) {
            CConnector& painted = *Sample(type);
            CConnector& direct = *Sample(type);
            const std::optional<Renderer> renderer = Expected(kScreen, type);
            const std::string drawn = Drawn(Record([&](Graphics& g) {
                if (graphicsTarget)
                    painted.DrawToGraphics(&g);
                else
                    painted.PaintContent(g);
            }));
            if (!renderer) {
                EXPECT_EQ(drawn, "") << type << (graphicsTarget ? " into a Graphics" : " on screen");
                continue;
            }
            const std::string expected = Drawn(Record([&](Graphics& g) {
                Pen pen = MainPen(direct);
                direct.ClampEndsToObjects();
                direct.PlaceEndsOnBorders();
                (direct.*(*renderer))(g, pen);
                // The angle renderers write their label as they paint.
                if (graphicsTarget)
                    direct.DrawLabelToGraphics(&g);
            }));
            EXPECT_NE(expected, "") << type;
            EXPECT_EQ(drawn, expected) << type << (graphicsTarget ? " into a Graphics" : " on screen");
        }
    }
}

TEST_F(ConnectorPaint, AGraphicsTargetDrawsTheLinesTheScreenDrawsAndTheLabel)
{
    // A radius leader, a line with a filled arrowhead and an elbow with bracket ends.
    for (const int32_t type : {128, 285, 257}) {
        CConnector& leader = *Line(type, {{20, 30}, {240, 190}});
        leader.m_strLabel = CString("note");
        leader.m_rcLabel = CRect(50, 50, 150, 70);
        const Gdiplus::GraphicsRecorder target = Record([&](Graphics& g) { leader.DrawToGraphics(&g); });
        const Gdiplus::GraphicsRecorder screen = Record([&](Graphics& g) { leader.PaintContent(g); });
        EXPECT_EQ(target.Named("DrawLine").size() + target.Named("DrawPath").size() + target.Named("DrawLines").size(),
                  screen.Named("DrawLine").size() + screen.Named("DrawPath").size() + screen.Named("DrawLines").size())
            << type;
        EXPECT_FALSE(screen.Calls().empty()) << type;
        EXPECT_EQ(target.Named("DrawString").size() + target.Named("FillPath").size() -
                      screen.Named("FillPath").size(),
                  1u)
            << type << ": the label";
    }
}

TEST_F(ConnectorPaint, HandlesShowAtEveryZoomAndNeverInOutput)
{
    struct Case {
        double zoom;
        BOOL exporting;
        bool label;
        size_t squares;  // filled squares
        size_t ties;     // dashed lines to the label
    };
    const Case cases[] = {
        {1.0, FALSE, false, 4, 0}, {1.5, FALSE, true, 8, 1}, {1.0, FALSE, true, 8, 1},
        {2.0, FALSE, true, 8, 1},  {0.5, FALSE, true, 8, 1}, {4.0, FALSE, false, 4, 0},
        {1.0, TRUE, true, 0, 0},   {2.0, TRUE, true, 0, 0},
    };
    for (const Case& c : cases) {
        CConnector& elbow = *Line(106, {{0, 0}, {100, 60}});
        elbow.m_bSelected = TRUE;
        elbow.m_strLabel = c.label ? CString("x") : CString();
        elbow.m_rcLabel = CRect(10, 20, 110, 40);
        page.m_dZoom = c.zoom;
        page.m_bOutputRender = c.exporting;
        const Gdiplus::GraphicsRecorder r = Record([&](Graphics& g) { elbow.PaintSelectionHandles(g); });
        EXPECT_EQ(r.Named("FillRectangle").size(), c.squares) << c.zoom;
        EXPECT_EQ(r.Named("DrawRectangle").size(), c.squares == 0 ? 0u : 4u) << c.zoom;
        ASSERT_EQ(r.Named("DrawLine").size(), c.ties) << c.zoom;
        if (c.squares) {
            const Gdiplus::GraphicsCall first = r.Named("FillRectangle").front();
            EXPECT_EQ(first.brushColor, 0xFF369847u);
            EXPECT_EQ(r.Named("DrawRectangle").front().penColor, 0xFF0B3718u);
            EXPECT_EQ(Describe(first), "FillRectangle C -3,-3 3,-3 3,3 -3,3");
        }
        if (c.ties) {
            const Gdiplus::GraphicsCall tie = r.Named("DrawLine").front();
            EXPECT_EQ(tie.dashStyle, Gdiplus::DashStyleDash);
            EXPECT_EQ(tie.penColor, 0xFF808080u);
            // From the centre of the bounds to the centre of the label box.
            EXPECT_EQ(Describe(tie), "DrawLine 50,30 60,30");
        }
    }
}

TEST_F(ConnectorPaint, PaintingOneConnectorChangesNoOtherObject)
{
    CDrawObject* left = Box(CRect(0, 0, 100, 100));
    CDrawObject* right = Box(CRect(300, 150, 400, 250));
    CConnector& a = *Line(102, {{50, 50}, {350, 200}}, left, right);
    CConnector& b = *Line(181, {{50, 50}, {350, 200}}, left, right);
    const std::vector<CPoint> before = Route(b);
    for (int i = 0; i < 2; ++i) {
        Record([&](Graphics& g) { a.DrawPage(g); });
        Record([&](Graphics& g) { a.DrawToGraphics(&g); });
    }
    EXPECT_EQ(left->m_rcBounds, CRect(0, 0, 100, 100));
    EXPECT_EQ(right->m_rcBounds, CRect(300, 150, 400, 250));
    EXPECT_EQ(Route(b), before);
}

// Pages of objects joined in ways that once moved something on every paint, or for several
// paints: after the first paint, painting again changes no bounds, type or route.
TEST_F(ConnectorPaint, PaintingAgainMovesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const Case cases[] = {
        // Each elbow is snapped level in its first paint, and its end object centred on it.
        {"a chain of nearly level elbows",
         [&] {
             CDrawObject* a = Box(CRect(0, 0, 100, 50));
             CDrawObject* b = Box(CRect(200, 2, 300, 52));
             CDrawObject* c = Box(CRect(400, 3, 500, 53));
             Line(102, {{50, 25}, {250, 27}}, a, b);
             Line(102, {{250, 27}, {450, 28}}, b, c);
         }},
        // The free end lies inside the start object, on its diagonal: top and bottom took turns.
        {"a free end inside its start object", [&] { Line(102, {{270, 630}, {370, 630}}, Box(CRect(140, 530, 400, 730))); }},
        // Overlapping objects: the left and the right sides took turns.
        {"an elbow flow between overlapping objects",
         [&] { Line(151, {{140, 370}, {270, 370}}, Box(CRect(10, 270, 270, 470)), Box(CRect(140, 270, 400, 470))); }},
        // From the right side to the end's left side is an exact diagonal, which goes up.
        {"an elbow whose sides meet on a diagonal",
         [&] { Line(206, {{460, 40}, {550, 30}}, Box(CRect(400, 10, 520, 70)), Box(CRect(530, 10, 570, 50))); }},
    };
    for (const Case& c : cases) {
        while (!page.m_objects.IsEmpty())
            delete static_cast<CDiagramObject*>(page.m_objects.RemoveHead());
        c.build();
        const auto paintPage = [&] {
            Record([&](Graphics& g) {
                for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
                    if (auto* line = dynamic_cast<CConnector*>(static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))))
                        line->DrawPage(g);
            });
        };
        const auto state = [&] {
            std::vector<std::string> objects;
            for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
                const auto* o = static_cast<const CDiagramObject*>(page.m_objects.GetNext(pos));
                const CRect& b = o->m_rcBounds;
                std::string s = std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) +
                    "," + std::to_string(b.bottom);
                if (const auto* line = dynamic_cast<const CConnector*>(o)) {
                    s += " type " + std::to_string(line->m_nConnectorType);
                    for (const CPoint& p : Route(*line)) {
                        s += ' ';
                        s += std::to_string(p.x);
                        s += ',';
                        s += std::to_string(p.y);
                    }
                }
                objects.push_back(s);
            }
            return objects;
        };
        paintPage();
        const std::vector<std::string> first = state();
        for (int again = 0; again < 4; ++again) {
            paintPage();
            EXPECT_EQ(state(), first) << c.name << ", paint " << again + 2;
        }
    }
}

// A connector made straight centres its end object on its line; one within 3 units of level is
// drawn level but moves nothing: the end object stays where it was put, paint after paint.
TEST_F(ConnectorPaint, OnlyAStraightElbowCentresItsEndObject)
{
    CDrawObject* a = Box(CRect(0, 0, 100, 50));
    CDrawObject* b = Box(CRect(200, 2, 300, 52));
    CDrawObject* c = Box(CRect(400, 3, 500, 53));
    // Made from a to b, the route is level at a's middle.
    CConnector* ab = Line(102, {{50, 25}, {250, 27}}, a, b);
    ASSERT_EQ(ab->m_aRoute[3], CPoint(250, 25));
    CConnector* bc = Line(102, {{250, 27}, {450, 28}}, b, c);
    for (int paint = 0; paint < 3; ++paint) {
        Record([&](Graphics& g) {
            ab->DrawPage(g);
            bc->DrawPage(g);
        });
        EXPECT_EQ(b->m_rcBounds, CRect(200, 0, 300, 50)) << paint;
        EXPECT_EQ(c->m_rcBounds, CRect(400, 3, 500, 53)) << paint;
        EXPECT_EQ(ab->m_aRoute[0], CPoint(100, 25)) << paint;
        EXPECT_EQ(ab->m_aRoute[3], CPoint(200, 25)) << paint;
        EXPECT_EQ(bc->m_aRoute[0], CPoint(300, 25)) << paint;
        EXPECT_EQ(bc->m_aRoute[3], CPoint(400, 25)) << paint;
    }
}

TEST_F(ConnectorPaint, AOneUnitMoveOfTheStartMovesNoEndObject)
{
    struct Case {
        const char* name;
        CRect s, e;
        CPoint move;
    };
    const Case cases[] = {
        {"level, start down", {0, 0, 100, 50}, {200, 0, 300, 50}, {0, 1}},
        {"level, start up", {0, 0, 100, 50}, {200, 0, 300, 50}, {0, -1}},
        {"upright, start right", {0, 0, 100, 50}, {0, 200, 100, 250}, {1, 0}},
        {"upright, start left", {0, 0, 100, 50}, {0, 200, 100, 250}, {-1, 0}},
    };
    for (const Case& c : cases) {
        CDrawObject* a = Box(c.s);
        CDrawObject* b = Box(c.e);
        CConnector* ab = Line(102, {a->m_rcBounds.CenterPoint(), b->m_rcBounds.CenterPoint()}, a, b);
        Record([&](Graphics& g) { ab->DrawPage(g); });
        for (int step = 0; step < 3; ++step) {
            a->m_rcBounds.OffsetRect(c.move.x, c.move.y);
            for (int i = 0; i < 2; ++i)
                Record([&](Graphics& g) { ab->DrawPage(g); });
            EXPECT_EQ(b->m_rcBounds, c.e) << c.name << " step " << step;
        }
    }
}

TEST_F(ConnectorPaint, ARouteShorterThanItsTypeWantsPaintsWithinItsPoints)
{
    // A stored document may hold a route of one point, or none, for any type.
    for (int32_t type = 100; type <= 295; ++type)
        for (int32_t count : {0, 1, 2}) {
            CConnector& c = *Sample(type);
            c.m_nRoutePoints = count;
            c.m_nStartMarker = 7 + type % 13;
            c.m_nEndMarker = 7 + (type + 5) % 13;
            c.m_strLabel = CString("12");
            c.m_bSelected = TRUE;
            Record([&](Graphics& g) {
                c.DrawPage(g);
                c.DrawToGraphics(&g);
            });
            // An elbow flow of two points is painted to its fourth: it gets its elbow.
            EXPECT_EQ(c.m_nRoutePoints, type >= 151 && type <= 157 && count == 2 ? 4 : count) << type;
        }
}

} // namespace

