// The line and elbow renderers: the paths they stroke and what they store of the route.
#include "ConnectorRecording.h"

#include "platform/gdiplus/AdjustableArrowCap.h"

#include <gmock/gmock.h>

using connector_test::Drawn;
using connector_test::MainPen;
using connector_test::Record;
using Gdiplus::Graphics;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

// Painting is the action under test, and it has two results: the path given to the pen and the
// route left in the connector. Renderers may rewrite the route while they draw, so the tests paint
// first and compare the stored points afterwards.
class LineRenderers : public ConnectorPage {
protected:
    // Paints the connector on screen and returns its stroked path's points.
    std::vector<PointF> Stroked(CConnector& c)
    {
        // Only the first stroked path is returned, so later DrawPath calls go unseen. An empty
        // result means the renderer stroked no path at all.
        const Gdiplus::GraphicsRecorder r = Record([&](Graphics& g) { c.PaintContent(g); });
        const auto paths = r.Named("DrawPath");
        return paths.empty() ? std::vector<PointF>{} : paths.front().points;
    }
    static void Place(CConnector& c, const std::vector<CPoint>& route)
    {
        std::copy(route.begin(), route.end(), c.m_aRoute);
        c.m_nRoutePoints = int32_t(route.size());
    }
};

// Whether `points` holds `run` as consecutive points (a segment joined to the one before it
// repeats its first point: repeats do not count).
bool Holds(std::vector<PointF> points, const std::vector<PointF>& run)
{
    // The points are taken by value, so dropping the repeats leaves the caller's list as it was.
    // Comparison is exact, and only neighbours that are equal are merged.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return std::search(points.begin(), points.end(), run.begin(), run.end()) != points.end();
}

TEST_F(LineRenderers, RoutesAreNormalisedAndStored)
{
    // stored is the route after painting and stroked the path drawn. They differ where a bend is
    // drawn but not kept, or kept but not drawn.
    struct Case {
        const char* what;
        int32_t type;
        std::vector<CPoint> route;
        std::vector<CPoint> stored;
        std::vector<PointF> stroked;
    };
    // Type 102 replaces its bends with ones halfway along the longer side: at x 50 for an end of
    // (100, 40), at y 50 for (40, 100). For 106, 107 and 110 a small offset moves only the last
    // point onto the axis, so (100, 3) becomes (100, 0); the bends keep their old values while a
    // straight line is drawn. Type 115 drops the earlier of two close points, except when only two
    // are left. The kink of 119 at (35, 50) is drawn but never stored.
    const Case cases[] = {
        {"102 wider than tall", 102, {{0, 0}, {9, 9}, {9, 9}, {100, 40}},
         {{0, 0}, {50, 0}, {50, 40}, {100, 40}}, {{0, 0}, {50, 0}, {50, 40}, {100, 40}}},
        {"102 taller than wide", 102, {{0, 0}, {9, 9}, {9, 9}, {40, 100}},
         {{0, 0}, {0, 50}, {40, 50}, {40, 100}}, {{0, 0}, {0, 50}, {40, 50}, {40, 100}}},
        // The bends of the straight run are stored on it.
        {"102 nearly upright", 102, {{0, 0}, {1, 0}, {1, 100}, {2, 100}},
         {{0, 0}, {0, 50}, {0, 50}, {0, 100}}, {{0, 0}, {0, 100}}},
        {"119 kinks at 35, 50", 119, {{0, 0}, {100, 50}}, {{0, 0}, {100, 50}}, {{0, 0}, {35, 50}, {100, 50}}},
        {"115 merges close points", 115, {{0, 0}, {5, 5}, {50, 0}}, {{5, 5}, {50, 0}}, {{5, 5}, {50, 0}}},
        {"115 never below two points", 115, {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}}},
        {"106 nearly level", 106, {{0, 0}, {50, 0}, {50, 2}, {100, 3}},
         {{0, 0}, {50, 0}, {50, 2}, {100, 0}}, {{0, 0}, {100, 0}}},
        {"107 nearly upright", 107, {{0, 0}, {0, 50}, {3, 50}, {3, 100}},
         {{0, 0}, {0, 50}, {3, 50}, {0, 100}}, {{0, 0}, {0, 100}}},
        {"108 level first", 108, {{0, 0}, {100, 60}}, {{0, 0}, {100, 60}}, {{0, 0}, {100, 0}, {100, 60}}},
        {"109 upright first", 109, {{0, 0}, {100, 60}}, {{0, 0}, {100, 60}}, {{0, 0}, {0, 60}, {100, 60}}},
        {"110 nearly level", 110, {{0, 0}, {50, 0}, {50, 3}, {100, 3}},
         {{0, 0}, {50, 0}, {50, 3}, {100, 0}}, {{0, 0}, {100, 0}}},
        {"117 polyline", 117, {{0, 0}, {40, 10}, {80, 0}}, {{0, 0}, {40, 10}, {80, 0}}, {{0, 0}, {40, 10}, {80, 0}}},
        {"114 one Bezier", 114, {{0, 0}, {50, 0}, {100, 25}, {100, 50}},
         {{0, 0}, {50, 0}, {100, 25}, {100, 50}}, {{0, 0}, {50, 0}, {100, 25}, {100, 50}}},
    };
    for (const Case& c : cases) {
        CConnector& line = *Line(c.type, {{0, 0}, {100, 100}});
        Place(line, c.route);
        // Stroked has to run before Route is read, because painting is what rewrites the route.
        EXPECT_EQ(Stroked(line), c.stroked) << c.what;
        EXPECT_EQ(Route(line), c.stored) << c.what;
    }
}

// A corner is cut the same distance before and after the bend, and each control point lies halfway
// between the cut and the corner. With a cut of 10 at (0, 50) the leg stops at (0, 40), the
// controls are (0, 45) and (5, 50), and the next leg starts at (10, 50).
TEST_F(LineRenderers, CornersAreRoundedWithOneBezierEach)
{
    struct Case {
        const char* what;
        int32_t type;
        std::vector<CPoint> route;
        std::vector<CPoint> stored;
        std::vector<std::vector<PointF>> runs;  // consecutive points the path holds
    };
    // Type 110 cuts its corners by 10, types 116 and 206 by 6. Type 206 also recomputes its bends:
    // the (1, 1) points passed in are replaced by bends at x 50, halfway to the end.
    const Case cases[] = {
        {"110 stored bends", 110, {{0, 0}, {0, 50}, {80, 50}, {80, 100}}, {{0, 0}, {0, 50}, {80, 50}, {80, 100}},
         {{{0, 0}, {0, 40}, {0, 45}, {5, 50}, {10, 50}, {70, 50}, {75, 50}, {80, 55}, {80, 60}, {80, 100}}}},
        {"116 drops a close first point", 116, {{0, 0}, {3, 4}, {3, 60}, {80, 60}}, {{3, 4}, {3, 60}, {80, 60}},
         {{{3, 4}, {3, 54}, {3, 57}, {6, 60}, {9, 60}, {80, 60}}}},
        {"206 small corners", 206, {{0, 0}, {1, 1}, {1, 1}, {100, 40}}, {{0, 0}, {50, 0}, {50, 40}, {100, 40}},
         {{{0, 0}, {44, 0}, {47, 0}, {50, 3}, {50, 6}}, {{50, 34}, {50, 37}, {53, 40}, {56, 40}, {100, 40}}}},
    };
    for (const Case& c : cases) {
        CConnector& line = *Line(c.type, {{0, 0}, {100, 100}});
        Place(line, c.route);
        const std::vector<PointF> stroked = Stroked(line);
        // Each run is searched for on its own, so a row can check single corners without fixing
        // every point between them.
        for (const auto& run : c.runs)
            EXPECT_TRUE(Holds(stroked, run)) << c.what;
        EXPECT_EQ(Route(line), c.stored) << c.what;
    }
}

// Type 112 goes level first and type 208 upright first, both with a radius of 6. For an end of
// (100, 60) the first leg of 112 stops at (94, 0) and the second starts at (100, 6). The other
// ends mirror this, so the radius has to take the sign of each direction.
TEST_F(LineRenderers, QuarterRoundCornersTurnEachWay)
{
    struct Case {
        int32_t type;
        CPoint end;
        PointF legEnd;    // where the first leg stops
        PointF legStart;  // where the second leg starts
    };
    const Case cases[] = {
        {112, {100, 60}, {94, 0}, {100, 6}},   {112, {100, -60}, {94, 0}, {100, -6}},
        {112, {-100, 60}, {-94, 0}, {-100, 6}}, {112, {-100, -60}, {-94, 0}, {-100, -6}},
        {208, {100, 60}, {0, 54}, {6, 60}},    {208, {100, -60}, {0, -54}, {6, -60}},
        {208, {-100, 60}, {0, 54}, {-6, 60}},  {208, {-100, -60}, {0, -54}, {-6, -60}},
    };
    for (const Case& c : cases) {
        CConnector& line = *Line(c.type, {{0, 0}, {100, 100}});
        Place(line, {{0, 0}, c.end});
        const std::vector<PointF> p = Stroked(line);
        // The checks below index from both ends of the list; this stops the test before a short
        // path could be read out of range.
        ASSERT_GE(p.size(), 6u);
        EXPECT_EQ(p[1], c.legEnd) << c.type << " " << c.end.x << "," << c.end.y;
        // The arc ends where the second leg starts; the leg runs on to the end point.
        EXPECT_NEAR(p[p.size() - 2].X, c.legStart.X, 1e-3);
        // The end of the arc is computed, so it is compared with a tolerance, while the straight
        // leg ends above and below must match exactly.
        EXPECT_NEAR(p[p.size() - 2].Y, c.legStart.Y, 1e-3);
        EXPECT_EQ(p.back(), PointF(float(c.end.x), float(c.end.y)));
    }
}

// With this marker at both ends the renderer strokes no path and issues single drawing calls
// instead, all on the first leg. The line runs to x 20, the circle spans 20 to 30 about x 25, the
// arc of radius 8 shares that centre, and the rest of the route resumes at 25 + 8 = 33.
TEST_F(LineRenderers, BallAndSocketAtBothEndsDrawsTheLineItself)
{
    CConnector& elbow = *Line(106, {{0, 0}, {100, 80}});
    Place(elbow, {{0, 0}, {50, 0}, {50, 80}, {100, 80}});
    elbow.m_nStartMarker = 19;
    elbow.m_nEndMarker = 19;
    const Gdiplus::GraphicsRecorder r = Record([&](Graphics& g) { elbow.PaintContent(g); });
    EXPECT_TRUE(r.Named("DrawPath").empty());
    // The calls are compared as one string, so their order and number are fixed as well as their
    // coordinates.
    EXPECT_EQ(Drawn(r), "DrawLine 0,0 20,0; DrawEllipse 20,-5,10,10; DrawArc 25,-8 25,8; DrawLines 33,0 50,0 50,80 100,80");
}

TEST_F(LineRenderers, TheVerticalFirstCornerEndsInAFilledArrowSizedFromTheEndMarker)
{
    CConnector& flow = *Line(113, {{0, 0}, {100, 60}});
    // Width and length differ so that the test can tell them apart: the 7 is read back as the
    // height of the cap and the 5 as its width.
    flow.m_nEndMarkerWidth = 7;
    flow.m_nEndMarkerLength = 5;
    Pen pen = MainPen(flow);
    // The renderer is called directly with a pen the test keeps, because the arrow is left on that
    // pen as its custom end cap and is read from there.
    Record([&](Graphics& g) { flow.DrawRoundCornerVerticalFirst(g, pen); });
    const auto* head = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(pen.GetCustomEndCap());
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->IsFilled());
    EXPECT_EQ(head->GetHeight(), 7.0f);
    EXPECT_EQ(head->GetWidth(), 5.0f);
}

// Three route points make two joined Beziers, 1 + 2 * 3 = 7 path points. The route points sit at
// indexes 0, 3 and 6, and the control points between them are not checked.
TEST_F(LineRenderers, ASplineGoesThroughEveryPoint)
{
    CConnector& spline = *Line(118, {{0, 0}, {100, 100}});
    Place(spline, {{0, 0}, {50, 40}, {100, 0}});
    const std::vector<PointF> p = Stroked(spline);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0], PointF(0, 0));
    EXPECT_EQ(p[3], PointF(50, 40));
    EXPECT_EQ(p[6], PointF(100, 0));
}

} // namespace
