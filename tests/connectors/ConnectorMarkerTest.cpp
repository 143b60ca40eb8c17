// End markers: the arrow caps of codes 1 to 6 and the drawn shapes of codes 7 to 19 on
// upright, level and slanted segments.
#include "ConnectorRecording.h"

#include "platform/gdiplus/AdjustableArrowCap.h"

using connector_test::Drawn;
using connector_test::Record;
using Gdiplus::Graphics;
using Gdiplus::Pen;

namespace {

// Fixture for the marker tests. It drives DrawEndMarkers directly instead of painting the
// connector, so the recorded calls hold only what the marker pass draws, on exactly the points a
// test supplies.
class ConnectorMarkers : public ConnectorPage {
protected:
    // The shapes the marker pass draws for the connector with the given route and codes.
    std::string Markers(int32_t type, const std::vector<CPoint>& route, int32_t start, int32_t end)
    {
        // Line needs some points to build a connector, and these two are placeholders: the copy
        // below overwrites them. std::copy checks no bounds, so a route must fit in m_aRoute.
        CConnector& c = *Line(type, {{0, 0}, {10, 10}});
        std::copy(route.begin(), route.end(), c.m_aRoute);
        // The count has to follow the copied points. With a stale count, a four-point elbow could
        // be taken for another route, and the codes that depend on the number of points would be
        // tested on the wrong shape.
        c.m_nRoutePoints = int32_t(route.size());
        c.m_nStartMarker = start;
        c.m_nEndMarker = end;
        Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
        // Kept so that a test can read the route back after the pass, which may rewrite it, and
        // can run the pass again on the same connector.
        last = &c;
        return Drawn(Record([&](Graphics& g) { c.DrawEndMarkers(g, pen); }));
    }
    CConnector* last = nullptr;
};

const std::vector<CPoint> kUpright = {{100, 100}, {100, 200}};
const std::vector<CPoint> kLevel = {{100, 100}, {200, 100}};
// The offsets 60 and 80 make a segment of length 100 with direction (0.6, 0.8), so rotated shapes
// have short decimal coordinates. For end code 7 the base lies 10 back from 160,180, at 154,172; 6
// to each side along (0.8, -0.6) gives 158.8,168.4 and 149.2,175.6.
const std::vector<CPoint> kSlanted = {{100, 100}, {160, 180}};
// The middle segment runs upright at x 50 from y 0 to 80, so its midpoint is 50,40, where code 15
// puts its tip and code 18 the base of its triangle.
const std::vector<CPoint> kElbow106 = {{0, 0}, {50, 0}, {50, 80}, {100, 80}};
// The same elbow with the axes swapped: the middle segment is level at y 50 and its midpoint is
// 40,50.
const std::vector<CPoint> kElbow107 = {{0, 0}, {0, 50}, {80, 50}, {80, 100}};
// Only the two ends are stored, so the type decides where a marker lands. Code 15 on 108 has its
// tip at 100,30, halfway down an upright leg at x 100, while code 18 sits at y 0 on 105 and at y
// 60 on 109.
const std::vector<CPoint> kBend = {{0, 0}, {100, 60}};

// One row of the table. The end that is not under test has code 1, which draws no shape, so the
// expected text belongs to one marker only.
struct MarkerCase {
    const char* what;
    int32_t type;
    std::vector<CPoint> route;
    int32_t start;
    int32_t end;
    // The expected calls in drawing order, joined by "; ". Order matters: a fill comes before its
    // outline, since the reverse would cover part of the line. An empty string means that the pass
    // draws nothing.
    const char* drawn;
};

// Upright and level segments have their own forms, but a slanted one does not always get a rotated
// shape. Codes 10, 11, 12 and 14 at the start fall back to the level form, and codes 10, 12 and 13
// at the end to the upright form. Codes 8 and 17 do turn with the segment: the circle of end code
// 17 is centred 5 back from 160,180, at 157,176.
TEST_F(ConnectorMarkers, EachCodeDrawsItsShapeOnEachKindOfSegment)
{
    const MarkerCase cases[] = {
        // Start markers sit at P0 and face P1.
        {"7 upright", 117, kUpright, 7, 1, "FillPolygon W 100,100 94,108 106,108; DrawPolygon 100,100 94,108 106,108"},
        {"7 level", 117, kLevel, 7, 1, "FillPolygon W 100,100 108,94 108,106; DrawPolygon 100,100 108,94 108,106"},
        {"7 slanted", 117, kSlanted, 7, 1, "FillPolygon W 100,100 106,94 106,106; DrawPolygon 100,100 106,94 106,106"},
        {"8 upright", 117, kUpright, 8, 1,
         "FillPolygon W 100,100 104,112 100,120 96,112; DrawPolygon 100,100 104,112 100,120 96,112"},
        {"8 level", 117, kLevel, 8, 1,
         "FillPolygon W 100,100 112,104 120,100 112,96; DrawPolygon 100,100 112,104 120,100 112,96"},
        {"8 slanted", 117, kSlanted, 8, 1,
         "FillPolygon W 109.2,105.6 100,100 102.8,110.4 112,116; DrawPolygon 109.2,105.6 100,100 102.8,110.4 112,116"},
        {"8 slanted one-bend", 108, kSlanted, 8, 1,
         "FillPolygon W 100,100 94,94 106,94; DrawPolygon 100,100 94,94 106,94"},
        {"9", 117, kSlanted, 9, 1, "FillEllipse W 96,96,8,8; DrawEllipse 96,96,8,8"},
        {"10 upright", 117, kUpright, 10, 1, "DrawLine 94,106 106,106"},
        {"10 level", 117, kLevel, 10, 1, "DrawLine 106,94 106,106"},
        {"10 slanted is upright bar", 117, kSlanted, 10, 1, "DrawLine 106,94 106,106"},
        {"11 upright", 117, kUpright, 11, 1, "DrawLine 100,106 94,100; DrawLine 100,106 106,100; DrawLine 94,109 106,109"},
        {"11 level", 117, kLevel, 11, 1, "DrawLine 106,100 100,94; DrawLine 106,100 100,106; DrawLine 109,94 109,106"},
        {"11 slanted is level", 117, kSlanted, 11, 1, "DrawLine 106,100 100,94; DrawLine 106,100 100,106; DrawLine 109,94 109,106"},
        {"12 upright", 117, kUpright, 12, 1, "DrawLine 94,106 106,106; DrawLine 94,109 106,109"},
        {"12 slanted is level", 117, kSlanted, 12, 1, "DrawLine 106,94 106,106; DrawLine 109,94 109,106"},
        {"13 level", 117, kLevel, 13, 1,
         "DrawLine 106,100 100,94; DrawLine 106,100 100,106; FillEllipse W 108,97,6,6; DrawEllipse 108,97,6,6"},
        {"14 slanted is level", 117, kSlanted, 14, 1, "DrawLine 105,94 105,106; FillEllipse W 108,97,6,6; DrawEllipse 108,97,6,6"},
        {"13 upright", 117, kUpright, 13, 1,
         "DrawLine 100,106 94,100; DrawLine 100,106 106,100; FillEllipse W 97,108,6,6; DrawEllipse 97,108,6,6"},
        {"14 upright", 117, kUpright, 14, 1, "DrawLine 94,105 106,105; FillEllipse W 97,108,6,6; DrawEllipse 97,108,6,6"},
        {"15 on 107", 107, kElbow107, 15, 1, "DrawLine 34,44 40,50; DrawLine 34,56 40,50"},
        {"15 on 106", 106, kElbow106, 15, 1, "DrawLine 44,34 50,40; DrawLine 56,34 50,40"},
        {"15 on 108", 108, kBend, 15, 1, "DrawLine 94,24 100,30; DrawLine 106,24 100,30"},
        {"15 elsewhere", 105, kBend, 15, 1, ""},
        {"16", 117, kUpright, 16, 1, "FillEllipse K 96,96,8,8; DrawEllipse 96,96,8,8"},
        {"17 never at the start", 117, kUpright, 17, 1, ""},
        {"18 four points", 106, kElbow106, 18, 1, "FillPolygon K 45,40 50,50 55,40"},
        {"18 two points", 105, kBend, 18, 1, "FillPolygon K 50,-5 60,0 50,5"},
        {"18 two points 109", 109, kBend, 18, 1, "FillPolygon K 50,55 60,60 50,65"},
        {"19 on 106", 106, kElbow106, 19, 1,
         "DrawLine 0,0 20,0; DrawEllipse 20,-5,10,10; DrawArc 25,-8 25,8; DrawLines 33,0 50,0 50,80 100,80"},
        {"19 on 107", 107, kElbow107, 19, 1,
         "DrawLine 0,0 0,20; DrawEllipse -5,20,10,10; DrawArc 8,25 -8,25; DrawLines 0,33 0,50 80,50 80,100"},
        {"19 elsewhere", 105, kBend, 19, 1, ""},
        // End markers sit at the last point and face the one before it.
        {"end 7 upright", 117, kUpright, 1, 7, "FillPolygon W 100,200 94,190 106,190; DrawPolygon 100,200 94,190 106,190"},
        {"end 7 level", 117, kLevel, 1, 7, "FillPolygon W 200,100 190,94 190,106; DrawPolygon 200,100 190,94 190,106"},
        {"end 7 slanted", 117, kSlanted, 1, 7,
         "FillPolygon W 160,180 158.8,168.4 149.2,175.6; DrawPolygon 160,180 158.8,168.4 149.2,175.6"},
        {"end 7 slanted one-bend", 108, kSlanted, 1, 7,
         "FillPolygon W 160,180 154,170 166,170; DrawPolygon 160,180 154,170 166,170"},
        {"end 7 slanted 187", 187, kSlanted, 1, 7,
         "FillPolygon W 160,180 150,174 150,186; DrawPolygon 160,180 150,174 150,186"},
        {"end 8 upright", 117, kUpright, 1, 8,
         "FillPolygon W 100,200 104,188 100,180 96,188; DrawPolygon 100,200 104,188 100,180 96,188"},
        {"end 8 level", 117, kLevel, 1, 8,
         "FillPolygon W 200,100 188,104 180,100 188,96; DrawPolygon 200,100 188,104 180,100 188,96"},
        {"end 8 slanted", 117, kSlanted, 1, 8,
         "FillPolygon W 157.2,169.6 160,180 150.8,174.4 148,164; DrawPolygon 157.2,169.6 160,180 150.8,174.4 148,164"},
        {"end 9", 117, kUpright, 1, 9, "FillEllipse W 96,196,8,8; DrawEllipse 96,196,8,8"},
        {"end 10 upright", 117, kUpright, 1, 10, "DrawLine 94,194 106,194"},
        {"end 10 level", 117, kLevel, 1, 10, "DrawLine 194,94 194,106"},
        {"end 10 slanted is level bar", 117, kSlanted, 1, 10, "DrawLine 154,174 166,174"},
        {"end 11 level", 117, kLevel, 1, 11, "DrawLine 194,100 200,94; DrawLine 194,100 200,106; DrawLine 191,94 191,106"},
        {"end 11 upright", 117, kUpright, 1, 11, "DrawLine 100,194 94,200; DrawLine 100,194 106,200; DrawLine 94,191 106,191"},
        {"end 12 slanted", 117, kSlanted, 1, 12, "DrawLine 154,174 166,174; DrawLine 154,171 166,171"},
        {"end 12 level", 117, kLevel, 1, 12, "DrawLine 194,94 194,106; DrawLine 191,94 191,106"},
        {"end 13 slanted is upright", 117, kSlanted, 1, 13,
         "DrawLine 160,174 154,180; DrawLine 160,174 166,180; FillEllipse W 157,166,6,6; DrawEllipse 157,166,6,6"},
        {"end 14 upright", 117, kUpright, 1, 14, "DrawLine 94,195 106,195; FillEllipse W 97,186,6,6; DrawEllipse 97,186,6,6"},
        {"end 9 slanted", 117, kSlanted, 1, 9, "FillEllipse W 156,176,8,8; DrawEllipse 156,176,8,8"},
        {"end 16 slanted", 117, kSlanted, 1, 16, "FillEllipse K 156,176,8,8; DrawEllipse 156,176,8,8"},
        {"end 13 upright", 117, kUpright, 1, 13,
         "DrawLine 100,194 94,200; DrawLine 100,194 106,200; FillEllipse W 97,186,6,6; DrawEllipse 97,186,6,6"},
        {"end 14 level", 117, kLevel, 1, 14, "DrawLine 195,94 195,106; FillEllipse W 186,97,6,6; DrawEllipse 186,97,6,6"},
        {"end 15 never", 107, kElbow107, 1, 15, ""},
        {"end 16", 117, kLevel, 1, 16, "FillEllipse K 196,96,8,8; DrawEllipse 196,96,8,8"},
        {"end 17 upright", 117, kUpright, 1, 17, "DrawEllipse 95,190,10,10; DrawLine 105,195 95,195"},
        {"end 17 level", 117, kLevel, 1, 17, "DrawEllipse 190,95,10,10; DrawLine 195,95 195,105"},
        {"end 17 slanted", 117, kSlanted, 1, 17, "DrawEllipse 152,171,10,10; DrawLine 161,173 153,179"},
        {"end 17 on 229 going down", 229, kUpright, 1, 17, "DrawEllipse 95,190,10,10; DrawLine 95,195 105,195"},
        {"end 17 on 230", 230, kLevel, 1, 17, "DrawEllipse 190,95,10,10; DrawLine 195,95 195,105"},
        {"end 18 on 108", 108, kBend, 1, 18, "DrawLine 0,0 50,0"},
        {"end 18 four points", 106, kElbow106, 1, 18, "DrawLine 50,0 50,40"},
        {"end 18 four level points", 106, {{0, 0}, {50, 0}, {50, 0}, {100, 0}}, 1, 18, "DrawLine 42,0 58,0"},
        {"end 18 elsewhere", 105, kBend, 1, 18, ""},
        {"end 19 never", 106, kElbow106, 1, 19, ""},
        {"unknown codes", 117, kLevel, 20, 0, ""},
    };
    for (const MarkerCase& c : cases)
        EXPECT_EQ(Markers(c.type, c.route, c.start, c.end), c.drawn) << c.what;
}

// A segment 2 or 3 units off an axis is corrected in the stored route during the pass. It is the
// second point that moves, even when the marker sits there: 102,180 becomes 100,180 under a first
// point of 100,100.
TEST_F(ConnectorMarkers, NearlyAxisSegmentsAreStraightenedAndShowNoMarkerThatPaint)
{
    struct Case {
        const char* what;
        int32_t start;
        int32_t end;
        std::vector<CPoint> route;
        std::vector<CPoint> stored;
    };
    const Case cases[] = {
        // The start diamond ends the pass: the end circle is not drawn either.
        {"start 8 off upright", 8, 9, {{100, 100}, {102, 180}}, {{100, 100}, {100, 180}}},
        {"start 8 off level", 8, 9, {{100, 100}, {180, 97}}, {{100, 100}, {180, 100}}},
        {"end 7 off upright", 1, 7, {{100, 100}, {102, 180}}, {{100, 100}, {100, 180}}},
        {"end 8 off level", 1, 8, {{100, 100}, {180, 103}}, {{100, 100}, {180, 100}}},
    };
    for (const Case& c : cases) {
        // This must run before the route is checked, because Markers sets the connector that last
        // points to.
        EXPECT_EQ(Markers(117, c.route, c.start, c.end), "") << c.what;
        EXPECT_EQ(Route(*last), c.stored) << c.what;
        // The next paint finds the segment upright or level and draws the marker.
        Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
        // The pass is repeated on the stored connector. Calling Markers again would copy the
        // crooked route back in, and the result would be empty once more.
        EXPECT_NE(Drawn(Record([&](Graphics& g) { last->DrawEndMarkers(g, pen); })), "") << c.what;
    }
}

// Both ends get the same width and length, so a difference between the two insets can only come
// from the end the cap is on.
TEST_F(ConnectorMarkers, ArrowCapsTakeTheirSizesAndInsetsFromEachEnd)
{
    struct Case {
        int32_t start, end, width, length;
        float startInset, endInset;
    };
    // For code 4 the insets equal a third of the length at the start, 8/3, and a third of the
    // width at the end, 4/3. For code 5 the odd size 9 tells the ends apart: -4 is its half cut to
    // a whole number, -4.5 the exact half.
    const Case cases[] = {
        {4, 4, 4, 8, 8.0f / 3.0f, 4.0f / 3.0f},
        {5, 5, 9, 9, -4.0f, -4.5f},
    };
    for (const Case& c : cases) {
        CConnector& line = *Line(105, {{0, 0}, {100, 0}});
        line.m_nStartMarker = c.start;
        line.m_nEndMarker = c.end;
        line.m_nStartMarkerWidth = line.m_nEndMarkerWidth = c.width;
        line.m_nStartMarkerLength = line.m_nEndMarkerLength = c.length;
        Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
        line.ApplyArrowCaps(pen);
        const auto* s = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(pen.GetCustomStartCap());
        const auto* e = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(pen.GetCustomEndCap());
        // The casts give null when a cap is absent or of another class, so the test has to stop
        // here before the pointers are used.
        ASSERT_TRUE(s && e);
        EXPECT_FLOAT_EQ(s->GetMiddleInset(), c.startInset);
        EXPECT_FLOAT_EQ(e->GetMiddleInset(), c.endInset);
        EXPECT_FLOAT_EQ(s->GetWidth(), float(c.width));
        EXPECT_FLOAT_EQ(s->GetHeight(), float(c.length));
    }
    // 1 installs a cap of no size, 3 an open one, 6 the round anchor; 7 and up leave the cap.
    CConnector& line = *Line(105, {{0, 0}, {100, 0}});
    Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
    line.m_nStartMarker = 1;
    line.m_nEndMarker = 3;
    line.ApplyArrowCaps(pen);
    const auto* none = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(pen.GetCustomStartCap());
    const auto* open = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(pen.GetCustomEndCap());
    ASSERT_TRUE(none && open);
    // Code 1 still leaves a custom cap on the pen, one with zero width and height. That differs
    // from having no custom cap, which reads as null.
    EXPECT_EQ(none->GetWidth(), 0.0f);
    EXPECT_EQ(none->GetHeight(), 0.0f);
    EXPECT_FALSE(open->IsFilled());
    // A new pen is needed because code 9 leaves the end cap untouched: on the earlier pen the open
    // cap of code 3 would still be there, and the null check below would fail.
    Pen anchored(Gdiplus::Color(0xFF000000u), 1.0f);
    line.m_nStartMarker = 6;
    line.m_nEndMarker = 9;
    line.ApplyArrowCaps(anchored);
    // Code 6 shows up as a built-in cap style, so it is read with GetStartCap and not through the
    // custom cap.
    EXPECT_EQ(anchored.GetStartCap(), Gdiplus::LineCapRoundAnchor);
    EXPECT_EQ(anchored.GetEndCap(), Gdiplus::LineCapFlat);
    EXPECT_EQ(anchored.GetCustomEndCap(), nullptr);
}

// The pass works on the caller's own pen and does not put the dash style back. Anything drawn with
// that pen after a shape marker comes out solid, so dashed parts must be drawn earlier or the
// style set again.
TEST_F(ConnectorMarkers, TheMarkerPassLeavesTheDashedPenSolid)
{
    // Code 2 stands for the codes handled by caps alone, code 9 for those that draw a shape.
    for (int32_t end : {2, 9}) {
        CConnector& line = *Line(117, {{0, 0}, {100, 0}});
        line.m_nEndMarker = end;
        Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
        pen.SetDashStyle(Gdiplus::DashStyleDash);
        const Gdiplus::GraphicsRecorder r = Record([&](Graphics& g) { line.DrawEndMarkers(g, pen); });
        // Caps only: the pass returns at once and the pen keeps its dashes.
        if (end == 2) {
            EXPECT_EQ(pen.GetDashStyle(), Gdiplus::DashStyleDash);
            continue;
        }
        EXPECT_EQ(pen.GetDashStyle(), Gdiplus::DashStyleSolid);
        // The size is asserted first because front() on an empty result is undefined.
        ASSERT_EQ(r.Named("DrawEllipse").size(), 1u);
        EXPECT_EQ(r.Named("DrawEllipse").front().dashStyle, Gdiplus::DashStyleSolid);
    }
}

// End code 18 on type 108 draws its arrow from the start to halfway along the first leg, with a
// pen that takes nothing from the connector or the caller.
TEST_F(ConnectorMarkers, TheMidRouteArrowHasItsOwnBlackPenAndOpenHead)
{
    CConnector& c = *Line(108, {{0, 0}, {100, 60}});
    c.m_nEndMarker = 18;
    c.m_clrLine = RGB(255, 0, 0);
    // The line colour and this pen are both red, and the pen is 3 wide. Black at width 1 in the
    // recorded call therefore cannot have come from either of them.
    Pen pen(Gdiplus::Color(0xFFFF0000u), 3.0f);
    const Gdiplus::GraphicsRecorder r = Record([&](Graphics& g) { c.DrawEndMarkers(g, pen); });
    ASSERT_EQ(r.Named("DrawLine").size(), 1u);
    const Gdiplus::GraphicsCall line = r.Named("DrawLine").front();
    EXPECT_EQ(line.penColor, 0xFF000000u);
    EXPECT_EQ(line.penWidth, 1.0f);
    // The head is a custom cap on the end of the line, not a separate polygon, so it has to be
    // checked through the pen of the recorded call.
    const auto* head = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(line.pen->GetCustomEndCap());
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->IsFilled());
    EXPECT_EQ(head->GetWidth(), 12.0f);
}

} // namespace
