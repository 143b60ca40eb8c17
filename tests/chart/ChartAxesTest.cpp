// The shared parts of the chart plots on the recording Graphics, at the numbers of a 300 x 300
// chart with the default data (plot origin (30, 36), 240 by 225): axes, grid and value numbers,
// the 3D box, value labels, legends, axis titles, markers and the category label row; then a
// sweep of every type over degenerate data.
#include "ChartFixture.h"
#include "chart/CGraphObject.h"
#include "chart/CategoryLabelRow.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using Gdiplus::GraphicsCall;
using chart_fixture::Bounds;
using chart_fixture::Chart;
using chart_fixture::Recording;

namespace {

using Line = std::vector<int>;   // x1, y1, x2, y2
// Reduces a recorded call to its two ends, whatever lies between. The casts cut fractions toward
// zero, so 209.9 compares as 209, and a call without points must not be passed in because front()
// and back() need at least one.
Line LineOf(const GraphicsCall& c)
{
    return {int(c.points.front().X), int(c.points.front().Y), int(c.points.back().X), int(c.points.back().Y)};
}
// Collects the ends of the recorded DrawLine calls into one list, so comparing it whole checks the
// count and the sequence of the lines as well as their places.
std::vector<Line> Lines(const Recording& r)
{
    std::vector<Line> out;
    for (const GraphicsCall& c : r.Named("DrawLine"))
        out.push_back(LineOf(c));
    return out;
}
// Unlike LineOf this keeps all points, since polygons and wall paths are compared corner by
// corner. Coordinates are cut to int in the same way.
std::vector<std::vector<int>> PointsOf(const GraphicsCall& c)
{
    std::vector<std::vector<int>> out;
    for (const Gdiplus::PointF& p : c.points)
        out.push_back({int(p.X), int(p.Y)});
    return out;
}
// Passes the plot as fixed numbers instead of asking GetPlotRect, so the axis tests do not depend
// on how the chart computes its plot.
void DrawDefaultAxes(CGraphObject& c, Recording& r) { c.DrawAxes(&r.graphics, 30, 36, 240, 225); }

} // namespace

// ---------------------------------------------------------------- axes and grid

TEST(ChartAxes, TheGridStyleDecidesGridLinesOrTicks)
{
    // With the box, the lines step up by 40 from 209 to 89. Grid style 0 carries them across to
    // 246, the box's right edge (54 + 192), and style 5 stops them after 3. Without the box the
    // list begins with the category axis and its end tick, then the value axis and its top tick,
    // then four ticks reaching 3 to the left.
    struct Case {
        int coordinate, grid;
        std::vector<Line> lines;
        bool box;
    } cases[] = {
        {1, 0, {{54, 209, 246, 209}, {54, 169, 246, 169}, {54, 129, 246, 129}, {54, 89, 246, 89}}, true},
        {1, 5, {{54, 209, 57, 209}, {54, 169, 57, 169}, {54, 129, 57, 129}, {54, 89, 57, 89}}, true},
        {0, 0,
         {{54, 249, 240, 249},
          {240, 246, 240, 249},
          {54, 249, 54, 47},
          {51, 47, 54, 47},
          {54, 209, 51, 209},
          {54, 169, 51, 169},
          {54, 129, 51, 129},
          {54, 89, 51, 89}},
         false},
    };
    for (const Case& k : cases) {
        auto c = Chart(0);
        c->m_nCoordinateStyle = k.coordinate;
        c->m_nGridlineStyle = k.grid;
        // A width of 2 lets the box's pen be checked against this setting further down.
        c->m_nAxisLineWidth = 2;
        Recording r;
        DrawDefaultAxes(*c, r);
        // The whole list is compared, so an extra line or a changed drawing order fails here too.
        EXPECT_EQ(Lines(r), k.lines) << k.coordinate << " " << k.grid;
        const auto box = r.Named("DrawRectangle");
        // ASSERT leaves the test on a mismatch, which keeps box[0] below from being read out of an
        // empty list.
        ASSERT_EQ(box.size(), k.box ? 1u : 0u);
        if (k.box) {
            EXPECT_EQ(Bounds(box[0]), QRectF(54, 46, 192, 202));
            EXPECT_EQ(box[0].penWidth, 2.0f);
        }
    }
    // Dash styles by number: 0 solid, 1 dash, 2 dash-dot, 3 dash-dot-dot, 4 dot.
    const int dashes[] = {0, 1, 3, 4, 2};
    // Style 5 is left out because it draws ticks instead of grid lines. GDI+ numbers dot as 2,
    // dash-dot as 3 and dash-dot-dot as 4, so chart styles 2, 3 and 4 map to 3, 4 and 2.
    for (int style = 0; style < 5; ++style) {
        auto c = Chart(0);
        c->m_nGridlineStyle = style;
        Recording r;
        DrawDefaultAxes(*c, r);
        // at(0) throws when no line was recorded, so a missing grid shows up as a failed test and
        // not as a read past the end.
        EXPECT_EQ(r.Named("DrawLine").at(0).dashStyle, dashes[style]);
        EXPECT_EQ(r.Named("DrawLine").at(0).penColor, 0xFFACA899u);
    }
}

TEST(ChartAxes, TheMinorGridAddsFiveLinesAndFiveNumbers)
{
    auto c = Chart(0);
    c->m_bShowMinorGrid = TRUE;
    Recording r;
    DrawDefaultAxes(*c, r);
    std::vector<int> heights;
    for (const Line& l : Lines(r))
        heights.push_back(l[1]);
    // The four main lines come first, then the five minor ones, each 20 away from a main line: 229
    // lies below 209, and 69 above 89.
    EXPECT_EQ(heights, (std::vector<int>{209, 169, 129, 89, 229, 189, 149, 109, 69}));
    // Main and minor numbers alternate downward from 50, except at the end, where 0 is drawn
    // before 5.
    EXPECT_EQ(r.Texts(), (std::vector<QString>{"50", "45", "40", "35", "30", "25", "20", "15", "10", "0", "5"}));
}

TEST(ChartAxes, ValueNumbersShareOneLeftEdgeAndStandAtTheirHeights)
{
    auto c = Chart(0);
    Recording r;
    DrawDefaultAxes(*c, r);
    const auto texts = r.Named("DrawString");
    ASSERT_EQ(r.Texts(), (std::vector<QString>{"50", "40", "30", "20", "10", "0"}));
    // The inner numbers sit 7 or 8 above their grid lines (121 for the line at 129). The ends
    // leave the even step of 40: the top number is 42 above the next one, and the zero only 37
    // below the one before it.
    const float tops[] = {40, 82, 121, 161, 201, 238};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].layout.Y, tops[i]) << i;
        EXPECT_EQ(texts[i].layout.X, texts[0].layout.X);
        // Near alignment makes layout.X the left edge of the text, so equal X values mean the
        // numbers really line up on the left.
        EXPECT_EQ(texts[i].alignment, Gdiplus::StringAlignmentNear);
    }
    // The value axis is at 54, so the numbers begin more than 10 to the left of it.
    EXPECT_LT(texts[0].layout.X, 44.0f);
}

TEST(ChartAxes, NumbersAreWholeOnlyForWholeDataAndCarryPrefixAndSuffix)
{
    // The numbers are fifths of the largest value. One fractional value gives all of them two
    // decimals: 20.5 steps by 4.10 although the other value is 10. Whole data cuts the fraction
    // off without rounding, so 37 * 0.8 = 29.6 prints as 29. A small fractional user minimum
    // leaves the numbers whole, and data entirely below zero prints only zeros.
    struct Case {
        float a, b;
        const char* prefix;
        const char* suffix;
        float userMin;
        std::vector<QString> texts;
    } cases[] = {
        {10, 20.5f, "", "", 0, {"20.50", "16.40", "12.30", "8.20", "4.10", "0.00"}},
        {10, 20, "", "", 0, {"20", "16", "12", "8", "4", "0"}},
        {10, 40, "$", "", 0, {"$40", "$32", "$24", "$16", "$8", "$0"}},
        {10, 37, "", "%", 0, {"37%", "29%", "22%", "14%", "7%", "0%"}},
        {10, 80, "", "", 0.0005f, {"80", "64", "48", "32", "16", "0"}},
        {-10, -80, "", "", 0, {"0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& k : cases) {
        // One series with two categories, so a and b are the chart's entire data and nothing from
        // the fixture's defaults reaches the scale.
        auto c = Chart(0, 1, 2);
        c->SetValue(0, 0, k.a);
        c->SetValue(0, 1, k.b);
        c->m_strValuePrefix = CString(k.prefix);
        c->m_strValueSuffix = CString(k.suffix);
        c->m_fMinValue = k.userMin;
        Recording r;
        DrawDefaultAxes(*c, r);
        EXPECT_EQ(r.Texts(), k.texts) << k.b;
    }
    // A user maximum below the data maximum is ignored by the axis.
    auto c = Chart(0, 1, 2);
    c->SetValue(0, 1, 80.0f);
    c->m_fMaxValue = 50.0f;
    Recording r;
    DrawDefaultAxes(*c, r);
    EXPECT_EQ(r.Texts().front(), "80");
}

TEST(ChartAxes, PercentageAndMiddleZeroTypesDrawTheirOwnNumbers)
{
    // For these types DrawAxes still draws the box and four grid lines but writes no numbers.
    for (int type : {9, 20, 32, 33, 38}) {
        auto c = Chart(type);
        Recording r;
        DrawDefaultAxes(*c, r);
        EXPECT_TRUE(r.Texts().empty()) << type;
        EXPECT_EQ(r.Named("DrawRectangle").size(), 1u);
        EXPECT_EQ(r.Named("DrawLine").size(), 4u) << type;
    }
    // Here DrawAxes leaves out the grid lines as well as the numbers. The numbers of type 16 are
    // tested through DrawMidZeroValueLabels below.
    for (int type : {16, 17, 18}) {
        auto c = Chart(type);
        Recording r;
        DrawDefaultAxes(*c, r);
        EXPECT_TRUE(r.Texts().empty()) << type;
        EXPECT_TRUE(r.Named("DrawLine").empty()) << type;
    }
    // The stacked types scale to the largest category sum: 30 + 40 + 50.
    auto stacked = Chart(8);
    Recording r;
    DrawDefaultAxes(*stacked, r);
    EXPECT_EQ(r.Texts().front(), "120");
}

TEST(ChartAxes, ThreeDLinesAndAreasStandOnAGreyFloor)
{
    auto c = Chart(34);
    c->m_nCoordinateStyle = 0;
    Recording r;
    DrawDefaultAxes(*c, r);
    const auto floor = r.Named("FillPolygon");
    ASSERT_EQ(floor.size(), 1u);
    // The floor is a parallelogram whose back edge is the front edge moved 45 right and 45 up:
    // (54, 249) goes to (99, 204) and (195, 249) to (240, 204).
    EXPECT_EQ(PointsOf(floor[0]), (std::vector<std::vector<int>>{{54, 249}, {195, 249}, {240, 204}, {99, 204}}));
    EXPECT_EQ(floor[0].brushColor, 0xFFA8A8A8u);
    // The value axis and its top tick are the first lines here, whereas type 0 without the box
    // begins with the category axis.
    EXPECT_EQ(Lines(r).at(0), (Line{54, 249, 54, 47}));
    EXPECT_EQ(Lines(r).at(1), (Line{54, 47, 51, 47}));
}

TEST(ChartAxes, TheMiddleZeroAndHorizontalNumbersRunAboutTheirReference)
{
    auto c = Chart(16);
    Recording mid;
    // The top value is mirrored to the negative side, which gives eleven numbers from 50 to -50.
    // With the whole-number flag FALSE they carry one decimal, apart from the zero.
    c->DrawMidZeroValueLabels(&mid.graphics, 249, 50.0f, 0.0f, FALSE);
    EXPECT_EQ(mid.Texts(), (std::vector<QString>{"50.0", "40.0", "30.0", "20.0", "10.0", "0", "-10.0", "-20.0",
                                                  "-30.0", "-40.0", "-50.0"}));
    const auto m = mid.Named("DrawString");
    // yr = 249 - 101 = 148: the top 105 above it, the zero 4 above, the last negative 101.25 below.
    EXPECT_EQ(m[0].layout.Y, 148.0f - 105.0f);
    EXPECT_EQ(m[5].layout.Y, 144.0f);
    EXPECT_EQ(m[10].layout.Y, 148.0f + 101.25f);
    // Negative numbers start 5 further left than the positive ones.
    EXPECT_EQ(m[6].layout.X, m[0].layout.X - 5.0f);

    auto h = Chart(15);
    Recording horizontal;
    h->DrawHorizontalMidZeroValueLabels(&horizontal.graphics, 225, 50.0f, TRUE);
    const auto hz = horizontal.Named("DrawString");
    // The zero is drawn last in this horizontal form, so back() finds it; the vertical form above
    // has it in the middle, at index 5.
    ASSERT_EQ(hz.size(), 11u);
    // Zero at 30 + 24 + 98.4 - 3; every number on the row 225 + 9 + 10.
    EXPECT_EQ(hz.back().text, "0");
    // 98.4 has no exact float value, so this compares within a few units in the last place, while
    // the whole and quarter positions above can be compared exactly.
    EXPECT_FLOAT_EQ(hz.back().layout.X, 149.4f);
    for (const GraphicsCall& t : hz)
        EXPECT_EQ(t.layout.Y, 244.0f);

    auto bars = Chart(7, 1);
    Recording values;
    bars->DrawHorizontalValueLabels(&values.graphics, 225, 50.0f, 0.0f, TRUE);
    EXPECT_EQ(values.Texts(), (std::vector<QString>{"50", "40", "30", "20", "10", "0"}));
    const auto v = values.Named("DrawString");
    // 0.1 of the height 225 is 22.5, cut to 22, so the row stands at 257.
    EXPECT_EQ(v[0].layout.Y, 225.0f + 22.0f + 10.0f);   // one series: 0.1 of the plot height
    EXPECT_FLOAT_EQ(v[0].layout.X, 54.0f + 187.2f - 5.0f);
    // The zero starts 3 to the left of the axis at 54.
    EXPECT_EQ(v[5].layout.X, 51.0f);
}

// ---------------------------------------------------------------- the 3D box

TEST(ChartAxes, TheOpenBoxStandsOnThePlotWithItsDepthOffset)
{
    // The back wall is the left wall's far edge carried to the right. Types 40 and 43 have a depth
    // of 20 across and 15 up, so (66, 249) goes to (86, 234); type 44 uses 45 both ways and
    // reaches (111, 204). Type 43 has the same walls as type 40 but no numbers.
    struct Case {
        int type;
        std::vector<std::vector<int>> leftWall, backWall;
        bool numbers;
    } cases[] = {
        {40, {{66, 46}, {66, 249}, {86, 234}, {86, 31}}, {{86, 31}, {246, 31}, {246, 234}, {86, 234}}, true},
        {43, {{66, 46}, {66, 249}, {86, 234}, {86, 31}}, {{86, 31}, {246, 31}, {246, 234}, {86, 234}}, false},
        {44, {{66, 46}, {66, 249}, {111, 204}, {111, 1}}, {{111, 1}, {266, 1}, {266, 204}, {111, 204}}, true},
    };
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        Recording r;
        c->DrawBoxAxes(&r.graphics, 30, 36, 240, 225);
        const auto walls = r.Named("FillPath");
        // The walls are recorded in a fixed order, which the indices below rely on. The second one
        // is checked by its colour only.
        ASSERT_EQ(walls.size(), 3u);
        EXPECT_EQ(PointsOf(walls[0]), k.leftWall) << k.type;
        EXPECT_EQ(PointsOf(walls[2]), k.backWall) << k.type;
        EXPECT_EQ(walls[0].brushColor, 0xFFC4C4C4u);
        EXPECT_EQ(walls[1].brushColor, 0xFF808080u);
        EXPECT_EQ(walls[2].brushColor, 0xFFE1E1E1u);
        EXPECT_EQ(r.Texts().empty(), !k.numbers) << k.type;
        if (k.numbers) {
            EXPECT_EQ(r.Named("DrawString").front().layout.Y, 44.0f);
        }
    }
    // Grid style 5: stubs instead of lines across the back wall.
    auto c = Chart(40);
    c->m_nGridlineStyle = 5;
    Recording r;
    c->DrawBoxAxes(&r.graphics, 30, 36, 240, 225);
    const std::vector<Line> lines = Lines(r);
    // Three lines come first, then two for each of the four values: one along the left wall and
    // one on the back wall.
    ASSERT_EQ(lines.size(), 3u + 8u);
    // The line along the left wall follows the depth offset, 20 right and 15 up, from (66, 209) to
    // (86, 194).
    EXPECT_EQ(lines[3], (Line{66, 209, 86, 194}));
    EXPECT_EQ(lines[4], (Line{86, 194, 69, 194}));
}

TEST(ChartAxes, TheScatterCubeStaysCentredInTheChart)
{
    for (int legend : {1, 2, 3}) {
        auto c = Chart(39);
        c->m_nLegendPosition = legend;
        // The plot is asked for after the legend position is set, so each pass hands DrawBoxAxes
        // the plot belonging to that position. The expected corners are nevertheless the same for
        // all three.
        const ChartPlot p = c->GetPlotRect();
        Recording r;
        c->DrawBoxAxes(&r.graphics, p.x0, p.y0, p.nWidth, p.nHeight);
        const auto walls = r.Named("FillPath");
        ASSERT_EQ(walls.size(), 3u);
        // The corners run from x 30 to x 270, which centres the cube on 150 in a chart 300 wide.
        // This wall and the one checked next share the edge from (30, 168) to (150, 132).
        EXPECT_EQ(PointsOf(walls[0]), (std::vector<std::vector<int>>{{30, 75}, {30, 168}, {150, 132}, {150, 38}}));
        EXPECT_EQ(PointsOf(walls[2]), (std::vector<std::vector<int>>{{30, 168}, {150, 132}, {270, 187}, {130, 243}}));
        EXPECT_TRUE(r.Texts().empty());
        const auto lines = r.Named("DrawLine");
        ASSERT_EQ(lines.size(), 8u + 16u + 3u);
        // Only the first and the last line are checked for style: the drawing starts with a dashed
        // line and ends with a solid one.
        EXPECT_EQ(lines[0].dashStyle, Gdiplus::DashStyleDash);
        EXPECT_EQ(lines.back().dashStyle, Gdiplus::DashStyleSolid);
    }
}

// ---------------------------------------------------------------- value labels, legends, titles

TEST(ChartLabels, ValueLabelsShowOnlyWithShowValues)
{
    auto c = Chart(0);
    // The font size is set because it enters the position: DrawValueLabelAt places the text one
    // font size above the given y, so 50 becomes 40.
    c->m_nValueFontSize = 10;
    Recording off;
    c->DrawValueLabelAt(&off.graphics, CString("12"), 100.0f, 50.0f);
    c->DrawValueLabelIn(&off.graphics, CString("12"), Gdiplus::RectF(0, 0, 20, 20));
    EXPECT_TRUE(off.Named("DrawString").empty());
    c->m_bShowValues = TRUE;
    Recording on;
    c->DrawValueLabelAt(&on.graphics, CString("12"), 100.0f, 50.0f);
    c->DrawValueLabelIn(&on.graphics, CString("34"), Gdiplus::RectF(5, 6, 20, 30));
    c->DrawValueLabelAt(&on.graphics, CString(), 10.0f, 10.0f);
    const auto t = on.Named("DrawString");
    // At least two, not exactly two: the test leaves open whether the empty label records a call
    // of its own.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].layout.X, 100.0f);
    EXPECT_EQ(t[0].layout.Y, 40.0f);
    EXPECT_EQ(t[0].alignment, Gdiplus::StringAlignmentNear);
    EXPECT_EQ(t[1].layout.X, 5.0f);
    EXPECT_EQ(t[1].layout.Height, 30.0f);
    // DrawValueLabelIn centres the text both ways inside the given rectangle, while
    // DrawValueLabelAt starts it at the given x.
    EXPECT_EQ(t[1].alignment, Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(t[1].lineAlignment, Gdiplus::StringAlignmentCenter);
}

TEST(ChartLabels, APieMovesItsRowLegendBelowForGood)
{
    auto c = Chart(2);
    c->m_nLegendPosition = 2;
    Recording r;
    c->DrawLegendRow(&r.graphics);
    // Drawing changes the chart's own setting, so whatever reads the legend position afterwards
    // sees 3. Code that needs the old value must save it before this call.
    EXPECT_EQ(c->m_nLegendPosition, 3);
    const auto swatches = r.Named("FillRectangle");
    ASSERT_EQ(swatches.size(), 3u);
    // Row at 0.85 H = 255; swatches 6 by 9, 1 below the text line.
    EXPECT_GT(Bounds(swatches[0]).top(), 255.0);
    EXPECT_EQ(Bounds(swatches[0]).width(), 6.0);
    EXPECT_EQ(Bounds(swatches[0]).height(), 9.0);
}

TEST(ChartLabels, ScatterLegendsListEverySecondSeries)
{
    auto c = Chart(13, 4);
    Recording r;
    c->DrawLegendRow(&r.graphics);
    // The entries are the series at index 0 and 2.
    EXPECT_EQ(r.Texts(), (std::vector<QString>{"S1", "S3"}));
    auto cube = Chart(39, 7);
    Recording threes;
    cube->DrawLegendColumn(&threes.graphics);
    // Type 39 lists every third series. With seven series the last group holds only one, and its
    // first series S7 is still listed.
    EXPECT_EQ(threes.Texts(), (std::vector<QString>{"S1", "S4", "S7"}));
}

TEST(ChartLabels, ARowLegendWiderThanTheChartStartsAtItsLeftEdge)
{
    auto c = Chart(0, 5);
    for (int s = 0; s < 5; ++s)
        c->SetSeriesName(s, CString(QString("A very long series name %1").arg(s)));
    Recording r;
    c->DrawLegendRow(&r.graphics);
    // Centring a row wider than the chart would give a negative left edge, so 0 shows that the
    // start is limited. The short legend below it stays centred and begins beyond 100.
    EXPECT_EQ(Bounds(r.Named("FillRectangle").at(0)).left(), 0.0);
    auto narrow = Chart(0, 2);
    Recording centred;
    narrow->DrawLegendRow(&centred.graphics);
    EXPECT_GT(Bounds(centred.Named("FillRectangle").at(0)).left(), 100.0);
}

TEST(ChartLabels, TheColumnLegendHasABoxOnlyOnAVisibleBackground)
{
    for (int fill : {0, 1}) {
        auto c = Chart(0, 3);
        c->m_nBackgroundFill = fill;
        Recording r;
        c->DrawLegendColumn(&r.graphics);
        const auto rects = r.Named("FillRectangle");
        // The visible background adds one rectangle in front of the three swatches, so rects[0] is
        // the box only when fill is set.
        ASSERT_EQ(rects.size(), fill ? 4u : 3u);
        if (fill) {
            EXPECT_EQ(Bounds(rects[0]).topLeft(), QPointF(240, 59));
            EXPECT_EQ(Bounds(rects[0]).width(), 54.0);
        }
        // back() is a swatch with or without the box. Its left edge at 243 is 3 inside the box's
        // edge at 240, and showing the box does not move it.
        EXPECT_EQ(Bounds(rects.back()).left(), 243.0);
    }
    // Without the plot box and on other types the column stands further left and higher.
    auto c = Chart(0, 2);
    c->m_nCoordinateStyle = 0;
    Recording r;
    c->DrawLegendColumn(&r.graphics);
    EXPECT_EQ(Bounds(r.Named("FillRectangle").at(0)).topLeft(), QPointF(216, 45));
}

TEST(ChartLabels, AxisTitlesStandByTheirPositionAndNotOnPies)
{
    auto c = Chart(0);
    c->m_strYTitle = CString("Units");
    c->m_strXTitle = CString("Month");
    // Position 2 puts the value title level above the plot; position 1, used further down, turns
    // it along the left side.
    c->m_nYTitlePosition = 2;
    Recording top;
    c->DrawAxisTitles(&top.graphics);
    auto t = top.Named("DrawString");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "Units");
    EXPECT_EQ(t[0].layout.X, 30.0f);
    EXPECT_EQ(t[0].layout.Y, 21.0f);
    EXPECT_TRUE(t[0].worldToDevice.isIdentity());
    // The right edge of the category title meets the plot's right edge, 30 + 240 = 270.
    EXPECT_FLOAT_EQ(t[1].layout.X + t[1].layout.Width, 270.0f);
    EXPECT_FLOAT_EQ(t[1].layout.Y + t[1].layout.Height, 267.0f);

    c->m_nYTitlePosition = 1;
    Recording left;
    c->DrawAxisTitles(&left.graphics);
    t = left.Named("DrawString");
    ASSERT_EQ(t.size(), 2u);
    // Turned by -90 degrees about the strip's centre (30, 150); the transform goes back after.
    EXPECT_EQ(t[0].worldToDevice.map(QPointF(30, 150)), QPointF(30, 150));
    // In a QTransform m12 is the sine of the angle, so -1 means -90 degrees. Together with the
    // centre staying in place above, this fixes both the turn and the point it is made about.
    EXPECT_NEAR(t[0].worldToDevice.m12(), -1.0, 1e-6);
    EXPECT_TRUE(t[1].worldToDevice.isIdentity());

    // Both titles are set, so it is the chart type and not an empty text that keeps them from
    // being drawn.
    auto pie = Chart(22);
    pie->m_strYTitle = CString("Units");
    pie->m_strXTitle = CString("Month");
    Recording none;
    pie->DrawAxisTitles(&none.graphics);
    EXPECT_TRUE(none.Named("DrawString").empty());
}

TEST(ChartLabels, MarkersFillTheFourByFourBoxAroundThePoint)
{
    // The boxes span 10 - 2 to 10 + 2 on both axes. As y grows downward, kind 2 points up with its
    // tip at (10, 8), kind 4 points down with its tip at (10, 12), and kind 3 is a diamond.
    struct Case {
        int kind;
        const char* call;
        std::vector<std::vector<int>> points;
    } cases[] = {
        {0, "FillRectangle", {{8, 8}, {12, 8}, {12, 12}, {8, 12}}},
        {2, "FillPolygon", {{10, 8}, {8, 12}, {12, 12}}},
        {3, "FillPolygon", {{10, 8}, {12, 10}, {10, 12}, {8, 10}}},
        {4, "FillPolygon", {{8, 8}, {12, 8}, {10, 12}}},
    };
    for (const Case& k : cases) {
        Recording r;
        DrawChartMarker(&r.graphics, k.kind, 0xFF102030, 10, 10);
        const auto calls = r.Named(k.call);
        ASSERT_EQ(calls.size(), 1u) << k.kind;
        EXPECT_EQ(PointsOf(calls[0]), k.points) << k.kind;
        EXPECT_EQ(calls[0].brushColor, 0xFF102030u);
    }
    Recording circle;
    DrawChartMarker(&circle.graphics, 1, 0xFF102030, 10, 10);
    EXPECT_EQ(Bounds(circle.Named("FillEllipse").at(0)), QRectF(8, 8, 4, 4));
    Recording none;
    DrawChartMarker(&none.graphics, 5, 0xFF102030, 10, 10);
    // A kind outside 0 to 4 must record no call at all, so the whole recording is checked and not
    // just the fills.
    EXPECT_TRUE(none.recorder.Calls().empty());
}

// A run of markers painted with one brush shows what each painted with its own colour shows.
TEST(ChartLabels, MarkersWithTheSeriesBrushPaintAsWithTheirColour)
{
    // Paints the same markers through either overload of DrawChartMarker, with a ready brush or
    // with a colour, on a fresh white image each time, so the two results can be compared pixel by
    // pixel.
    const auto paint = [](bool shared) {
        QImage image(64, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        {
            // The inner scope ends the Graphics before the image is returned, so nothing is still
            // attached to the image when it leaves the lambda.
            Gdiplus::Graphics g(&image, true);
            g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
            const Gdiplus::SolidBrush brush{Gdiplus::Color(0xFF3080C0)};
            // Kind 5 takes part although it draws nothing, so both overloads must agree on that as
            // well. Its centre at x 55 still lies within the 64 pixels.
            for (int kind = 0; kind < 6; ++kind)
                for (int y : {6, 15}) {
                    if (shared)
                        DrawChartMarker(&g, kind, brush, 5 + 10 * kind, y);
                    else
                        DrawChartMarker(&g, kind, 0xFF3080C0, 5 + 10 * kind, y);
                }
        }
        return image;
    };
    const QImage own = paint(false);
    // The centre of the first marker must not be white. Without this check two blank images would
    // pass as equal.
    EXPECT_NE(own.pixel(5, 6), 0xFFFFFFFFu);
    EXPECT_EQ(paint(true), own);
}

// ---------------------------------------------------------------- the category label row

TEST(ChartCategoryRow, TheBarAndStackFormsPlaceSlotsAndTicks)
{
    const Gdiplus::Pen tick(Gdiplus::Color(255, 127, 127, 127), 1.0f);
    // A slot advances by catW + gap: the bar form goes from 55 by 49 to 104, the stack form from
    // 66 by 48 to 114. Ticks stand half a catW into the slot, cut to int, so bars get 55 + 21 = 76
    // and stacks 66 + 12 = 78.
    struct Case {
        const char* form;
        // labelStart is the first number. At 0 the bar form leaves its first slot without text or
        // tick, while the stack form writes the 0. A step of 0 or less acts as 1, and an angle of
        // -1 drops the texts but keeps the ticks.
        int start, catW, gap, labelStart, step, angle;
        std::vector<QString> texts;
        // In the bar form a step of 2 advances by two widths and one gap, 55 + 2 * 43 + 6 = 147,
        // not by two full slots. The closing number then follows one slot later at 196 and has no
        // tick.
        std::vector<float> textX;
        std::vector<int> tickX;
    } cases[] = {
        {"bar", 55, 43, 6, 1, 1, 0, {"1", "2", "3", "4"}, {55, 104, 153, 202}, {76, 125, 174, 223}},
        {"stack", 66, 24, 24, 1, 1, 0, {"1", "2", "3", "4"}, {66, 114, 162, 210}, {78, 126, 174, 222}},
        // A step of 2: "1" and "3", then the closing number centred on the cursor.
        {"bar", 55, 43, 6, 1, 2, 0, {"1", "3", "4"}, {55, 147, 196}, {76, 168}},
        {"bar", 55, 43, 6, 0, 1, 0, {"1", "2", "3"}, {104, 153, 202}, {125, 174, 223}},
        {"stack", 66, 24, 24, 0, 1, 0, {"0", "1", "2", "3"}, {66, 114, 162, 210}, {78, 126, 174, 222}},
        {"bar", 55, 43, 6, 1, 1, -1, {}, {}, {76, 125, 174, 223}},
        {"bar", 55, 43, 6, 1, 0, 0, {"1", "2", "3", "4"}, {55, 104, 153, 202}, {76, 125, 174, 223}},
        {"stack", 66, 24, 24, 1, -1, 0, {"1", "2", "3", "4"}, {66, 114, 162, 210}, {78, 126, 174, 222}},
    };
    for (const Case& k : cases) {
        auto c = Chart(0);
        c->m_nLabelStart = k.labelStart;
        c->m_nLabelStep = k.step;
        c->m_nXLabelAngle = k.angle;
        // A std::string makes the comparison with "bar" below compare characters; two const char
        // pointers would compare addresses.
        const std::string form = k.form;
        const CategoryLabelRow row =
            form == "bar" ? CategoryLabelRow::BarForm(float(k.start), 251.0f, 249, k.catW, k.gap, k.step, &tick)
                          : CategoryLabelRow::StackForm(float(k.start), 251.0f, 249, k.catW, k.gap, k.step, &tick);
        Recording r;
        c->DrawCategoryLabelRow(&r.graphics, row);
        EXPECT_EQ(r.Texts(), k.texts) << form << " step " << k.step << " start " << k.labelStart;
        std::vector<float> xs;
        for (const GraphicsCall& t : r.Named("DrawString")) {
            xs.push_back(t.layout.X);
            EXPECT_EQ(t.layout.Y, 251.0f);
        }
        EXPECT_EQ(xs, k.textX) << form << " step " << k.step;
        std::vector<int> ticks;
        for (const Line& l : Lines(r)) {
            ticks.push_back(l[0]);
            // Ticks start 1 above the axis line at 249 and end 3 above it.
            EXPECT_EQ(l[1], 248);
            EXPECT_EQ(l[3], 246);
        }
        EXPECT_EQ(ticks, k.tickX) << form << " step " << k.step;
    }
}

TEST(ChartCategoryRow, TextLabelsAndTheLineFormsLevelShift)
{
    auto c = Chart(1);
    c->m_bTextLabels = TRUE;
    c->SetCategoryLabels(CString("Jan,Feb,Mar,Apr,"));
    Recording texts;
    // With no pen the row draws its texts but no ticks.
    c->DrawCategoryLabelRow(&texts.graphics, CategoryLabelRow::LineForm(60.0f, 251.0f, 249, 40, 1, nullptr));
    EXPECT_EQ(texts.Texts(), (std::vector<QString>{"Jan", "Feb", "Mar", "Apr"}));
    EXPECT_EQ(texts.Named("DrawString")[1].layout.X, 100.0f);
    EXPECT_TRUE(texts.Named("DrawLine").empty());

    c->m_bTextLabels = FALSE;
    c->m_nLabelStep = 2;
    CategoryLabelRow row = CategoryLabelRow::LineForm(60.0f, 251.0f, 249, 40, 2, nullptr);
    // The level shift moves each text box back by one category width: the first starts at 60 - 40
    // = 20, is 80 wide for the step of 2, and so the next starts at 100.
    row.bLevelShift = true;
    Recording shifted;
    c->DrawCategoryLabelRow(&shifted.graphics, row);
    const auto t = shifted.Named("DrawString");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].layout.X, 20.0f);
    EXPECT_EQ(t[0].layout.Width, 80.0f);
    EXPECT_EQ(t[1].layout.X, 100.0f);
}

TEST(ChartCategoryRow, TurnedLabelsAreFilledPathsBelowTheAxis)
{
    const Gdiplus::Pen tick(Gdiplus::Color(255, 127, 127, 127), 1.0f);
    for (int angle : {-90, -60}) {
        auto c = Chart(0);
        c->m_nXLabelAngle = angle;
        c->m_bTextLabels = TRUE;
        c->SetCategoryLabels(CString("January,B,C,D,"));
        Recording r;
        c->DrawCategoryLabelRow(&r.graphics, CategoryLabelRow::BarForm(55.0f, 251.0f, 249, 43, 6, 1, &tick));
        // Turned labels are filled as outlines, so tests that look for DrawString calls or use
        // Texts() cannot see them.
        EXPECT_TRUE(r.Named("DrawString").empty());
        const auto paths = r.Named("FillPath");
        ASSERT_EQ(paths.size(), 4u);
        const QRectF january = Bounds(paths[0]);
        EXPECT_GT(january.top(), 251.0);
        // Only a full quarter turn is checked for a label taller than wide; at -60 the test asks
        // no more than that it lies below 251.
        if (angle == -90) {
            EXPECT_GT(january.height(), january.width());
        }
        EXPECT_EQ(r.Named("DrawLine").size(), 4u);
    }
}

// ---------------------------------------------------------------- degenerate data

namespace {

// True when neither the points nor the layout rectangle contain NaN or infinity. The layout is
// tested for every call, so one without points still has to carry a finite rectangle.
bool Finite(const GraphicsCall& c)
{
    for (const Gdiplus::PointF& p : c.points)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return false;
    const Gdiplus::RectF& l = c.layout;
    return std::isfinite(l.X) && std::isfinite(l.Y) && std::isfinite(l.Width) && std::isfinite(l.Height);
}

struct Degenerate {
    const char* name;
    int series, categories;
    // Runs after the sweep's common settings, so a case can override them, as the twelve series do
    // with the legend position.
    std::function<void(CGraphObject&)> apply;
};

} // namespace

TEST(ChartSweep, EveryTypePaintsDegenerateDataWithFiniteCoordinates)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Takes the counts from the chart itself, so it fills the whole grid at whatever size the case
    // was built with.
    const auto setAll = [](CGraphObject& c, float v) {
        for (int s = 0; s < c.m_nSeries; ++s)
            for (int k = 0; k < c.m_nCategories; ++k)
                c.SetValue(s, k, v);
    };
    // The lambdas that use setAll, nan and inf hold references to them, so those must be declared
    // before the table and live as long as it does.
    const Degenerate cases[] = {
        {"defaults", 3, 4, [](CGraphObject&) {}},
        {"zeros", 3, 4, [&](CGraphObject& c) { setAll(c, 0.0f); }},
        {"negatives", 3, 4, [&](CGraphObject& c) { setAll(c, -25.0f); }},
        {"one series", 1, 4, [](CGraphObject&) {}},
        {"one category", 3, 1, [](CGraphObject&) {}},
        {"twelve series", 12, 5, [](CGraphObject& c) { c.m_nLegendPosition = 1; }},
        {"600 categories", 2, 600, [](CGraphObject& c) { c.m_bTextLabels = TRUE; }},
        {"step 0", 3, 4, [](CGraphObject& c) { c.m_nLabelStep = 0; }},
        {"step -1", 3, 4,
         [](CGraphObject& c) {
             // The negative step is combined with turned labels, so it also reaches the code that
             // draws texts as paths.
             c.m_nLabelStep = -1;
             c.m_nXLabelAngle = -90;
         }},
        {"NaN values", 3, 4, [&](CGraphObject& c) { setAll(c, nan); }},
        {"infinite values", 3, 4, [&](CGraphObject& c) { setAll(c, inf); }},
        {"hostile settings", 3, 4,
         [&](CGraphObject& c) {
             c.m_fMaxValue = nan;
             c.m_fMinValue = inf;
             c.m_fGrowX = 1e6f;
             c.m_fMoveY = -1e9f;
             // Start and step are both the largest int, so adding one to the other in int would
             // overflow. Drawing has to cope with such settings as well as with odd data.
             c.m_nLabelStart = INT32_MAX;
             c.m_nLabelStep = INT32_MAX;
             c.m_bHideTitle = FALSE;
             c.m_strTitle = CString("T");
             c.m_strYTitle = CString("Y");
             c.m_strXTitle = CString("X");
         }},
        {"empty chart", 3, 4, [](CGraphObject& c) { c.m_rcBounds = CRect(10, 10, 10, 10); }},
    };
    const Gdiplus::Pen tick(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    // The range begins at -1 to cover a type number below zero.
    for (int type = -1; type <= 47; ++type) {
        for (const Degenerate& d : cases) {
            auto c = Chart(type, d.series, d.categories);
            // Spreads the legend positions 1 to 4 over the types. For type -1 the remainder is -1
            // in C++, which gives position 0.
            c->m_nLegendPosition = type % 4 + 1;
            c->m_bShowValues = TRUE;
            c->m_bShowMinorGrid = TRUE;
            d.apply(*c);
            Recording r;
            // The whole chart is painted first; the parts are then called one by one, so each type
            // also meets helpers its own drawing may not use.
            c->PaintChart(&r.graphics, TRUE);
            c->DrawToGraphics(&r.graphics);
            // Read after painting, because drawing can change the chart's settings, as a pie's row
            // legend does with its position.
            const ChartPlot p = c->GetPlotRect();
            c->DrawAxes(&r.graphics, p.x0, p.y0, p.nWidth, p.nHeight);
            c->DrawBoxAxes(&r.graphics, p.x0, p.y0, p.nWidth, p.nHeight);
            const ChartValueScale s = c->GetValueScale(TRUE);
            c->DrawMidZeroValueLabels(&r.graphics, p.y0, s.fTop, s.fBottom, s.bInteger);
            c->DrawHorizontalMidZeroValueLabels(&r.graphics, p.y0, s.fTop, s.bInteger);
            c->DrawHorizontalValueLabels(&r.graphics, p.y0, s.fTop, s.fBottom, s.bInteger);
            c->DrawLegendRow(&r.graphics);
            c->DrawLegendColumn(&r.graphics);
            c->DrawAxisTitles(&r.graphics);
            c->DrawValueLabelIn(&r.graphics, CString("1"), Gdiplus::RectF(0, 0, 10, 10));
            // Limits only the case of 600 categories, which draws its label rows for the types
            // divisible by 8; the other cases have at most 5 categories.
            if (d.categories <= 5 || type % 8 == 0) {
                // max keeps the divisor from being zero. The division is in whole numbers, so 600
                // categories on a narrower plot give a slot width of 0, which the label row must
                // handle too.
                const int catW = p.nWidth / std::max(1, c->m_nCategories);
                c->DrawCategoryLabelRow(&r.graphics, CategoryLabelRow::BarForm(float(p.x0), float(p.y0), p.y0, catW,
                                                                               4, c->m_nLabelStep, &tick));
                c->DrawCategoryLabelRow(&r.graphics, CategoryLabelRow::LineForm(float(p.x0), float(p.y0), p.y0, catW,
                                                                                c->m_nLabelStep, &tick));
            }
            // One recording has gathered all the calls of this chart. ASSERT ends the sweep at the
            // first bad coordinate, and its message names the type, the case and the call.
            for (const GraphicsCall& call : r.recorder.Calls())
                ASSERT_TRUE(Finite(call)) << "type " << type << ", " << d.name << ": " << call.name.toStdString();
        }
    }
}
