// The charts in the open three-dimensional box on the recording Graphics at 300 x 300 with the
// default data (3 series, 4 categories, value 10 s + 10 c): where the box stands, where the
// first bar starts, the user scale's thresholds, value label formats, flat bars, the empty
// ribbon chart and the coordinate style the deep types leave behind.
#include "ChartDialogSupport.h"
#include "ChartFixture.h"
#include "chart/CChartOptionsDlg.h"
#include "chart/ChartEditSteps.h"
#include "chart/ChartPaint.h"
#include "support/FakePageView.h"
#include "core/ViewSettings.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;

namespace {

void Paint(CGraphObject& c, Recording& r) { c.DrawPlot(&r.graphics); }

// Every filled shape's points, in order: what the chart painted.
std::vector<QPointF> FilledPoints(const Recording& r)
{
    std::vector<QPointF> out;
    for (const GraphicsCall& c : r.Calls())
        if (c.name == "FillRectangle" || c.name == "FillPolygon")
            for (const Gdiplus::PointF& p : c.points)
                out.push_back(QPointF(p.X, p.Y));
    return out;
}

float FirstLabelX(const Recording& r, const QString& text)
{
    for (const GraphicsCall& c : r.Named("DrawString"))
        if (c.text == text)
            return c.layout.X;
    return -1.0f;
}

} // namespace

TEST(ChartBoxTypes, TheBoxStandsAtItsOrigin)
{
    LoadSeriesColors();
    // The left wall's foot is (x0 + trunc(0.15 W'), y0 + trunc(0.95 H')) = (x0 + 36, y0 + 213).
    struct Case {
        int type, legend;
        QPointF foot;
    } cases[] = {
        {40, 2, {66, 249}}, {43, 2, {66, 249}}, {44, 2, {66, 269}}, {45, 2, {66, 269}},
        {40, 0, {51, 273}}, {42, 0, {51, 273}}, {44, 0, {51, 293}}, {45, 0, {51, 293}},
    };
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        c->m_nLegendPosition = k.legend;
        Recording r;
        Paint(*c, r);
        const std::vector<GraphicsCall> polygons = r.Named("FillPath");   // the left wall first
        ASSERT_FALSE(polygons.empty()) << k.type;
        ASSERT_GE(polygons[0].points.size(), 2u);
        EXPECT_EQ(QPointF(polygons[0].points[1].X, polygons[0].points[1].Y), k.foot) << k.type << " " << k.legend;
    }
}

TEST(ChartBoxTypes, OneCategoryStartsTwoBarGapsAfterTheBox)
{
    LoadSeriesColors();
    // Type 40: D 144; one category g 36, b 6; four g 9, b 2; the box edge is 30 + 10 + 36.
    // Type 41: D 192, g = D / 8n; one category g 24, b 4; four g 6, b 1; edge 30 + 10 + 24.
    struct Case {
        int type, categories;
        float x;
    } cases[] = {{40, 1, 76 + 12}, {40, 4, 76 + 8}, {41, 1, 64 + 8}, {41, 4, 64 + 4}, {42, 1, 76 + 12}};
    for (const Case& k : cases) {
        auto c = Chart(k.type, 3, k.categories);
        Recording r;
        Paint(*c, r);
        EXPECT_EQ(FirstLabelX(r, "1"), k.x) << k.type << " " << k.categories;
    }
}

TEST(ChartBoxTypes, UserMaximaCountFromTheirThresholds)
{
    LoadSeriesColors();
    struct Case {
        int type;
        float max;
        bool unset;
    } cases[] = {{40, 0.0005f, true}, {41, 0.0005f, true}, {44, 0.0005f, true}, {42, 0.005f, true},
                 {40, 0.005f, false}, {44, 0.005f, false}, {42, 0.05f, false}};
    for (const Case& k : cases) {
        auto plain = Chart(k.type), user = Chart(k.type);
        user->m_fMaxValue = k.max;
        Recording a, b;
        Paint(*plain, a);
        Paint(*user, b);
        EXPECT_EQ(FilledPoints(a) == FilledPoints(b), k.unset) << k.type << " " << k.max;
    }
}

TEST(ChartBoxTypes, ValueLabelsAndFlatBars)
{
    LoadSeriesColors();
    struct Case {
        BOOL integer;
        const char* text;
    } cases[] = {{FALSE, "50.00"}, {TRUE, "50"}};
    for (const Case& k : cases) {
        auto c = Chart(40);
        c->m_bShowValues = TRUE;
        c->m_bIntegerValues = k.integer;
        Recording r;
        Paint(*c, r);
        const std::vector<QString> texts = r.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString(k.text)), texts.end()) << k.text;
    }
    // Series 0 in category 0 equals the bottom: no front face, but its top face lies on the
    // floor F = 36 + 213 - 2 and its side face still shows.
    auto c = Chart(40);
    Recording r;
    Paint(*c, r);
    EXPECT_EQ(r.Named("FillRectangle").size(), 11u);
    int onFloor = 0;
    for (const GraphicsCall& k : r.Named("FillPolygon"))
        if (k.points.size() >= 4 && k.points[0].Y == 247 && k.points[1].Y == 247 && k.points[2].Y == 237)
            ++onFloor;
    EXPECT_EQ(onFloor, 1);
}

TEST(ChartBoxTypes, RibbonsNeedTwoCategoriesAndASeries)
{
    LoadSeriesColors();
    auto full = Chart(45);
    Recording rf;
    Paint(*full, rf);
    const size_t box = [] {
        auto b = Chart(45);
        Recording rb;
        b->DrawBoxAxes(&rb.graphics, 30, 56, 240, 225);
        return rb.Calls().size();
    }();
    EXPECT_EQ(rf.Named("FillPolygon").size(), 3u * 3u);   // 3 segments of 3 series
    for (int variant = 0; variant < 2; ++variant) {
        auto c = Chart(45, 3, variant == 0 ? 1 : 4);
        if (variant == 1)
            c->m_nSeries = 0;
        Recording r;
        Paint(*c, r);
        EXPECT_EQ(r.Calls().size(), box) << variant;
        EXPECT_TRUE(r.Texts().size() <= 11u) << variant;   // the value axis numbers at most
    }
}

TEST(ChartBoxTypes, DeepTypesLeaveTheOptionsOnStyleOne)
{
    LoadSeriesColors();
    for (int type : {44, 45}) {
        FakePageView view;
        auto chart = Chart(type);
        chart->m_nCoordinateStyle = 1;
        Recording r;
        Paint(*chart, r);
        chart_dialogs::Driver<CChartOptionsDlg> driver([](CChartOptionsDlg& dlg) {
            EXPECT_TRUE(dlg.Radio(1186)->isChecked()) << "Style One";
            dlg.reject();
        });
        EditChartOptions(view, *chart);
        EXPECT_EQ(chart->m_nCoordinateStyle, 0) << type;
    }
}
