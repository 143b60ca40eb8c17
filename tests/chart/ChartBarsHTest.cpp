// Horizontal bar charts on the recording Graphics at 300 x 300 with the default data: band
// positions and bar lengths of types 7, 11, 10 and 15, the frame's lines and ticks by style.
#include "ChartFixture.h"
#include "chart/CGraphObject.h"
#include "chart/ChartPaint.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <vector>

using chart_fixture::Bounds;
using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;

namespace {

std::vector<QRectF> Bars(const Recording& r, COLORREF color)
{
    std::vector<QRectF> out;
    for (const GraphicsCall& c : r.Named("FillRectangle"))
        if (c.brushColor == ChartColor(color).GetValue())
            out.push_back(Bounds(c));
    return out;
}

// Vertical lines of this pen colour rising from the value axis (y 236), by how far they rise.
int Rising(const Recording& r, Gdiplus::ARGB color, int height)
{
    int n = 0;
    for (const GraphicsCall& c : r.Named("DrawLine"))
        if (c.penColor == color && c.points.size() == 2 && c.points[0].X == c.points[1].X && c.points[0].Y == 236 &&
            c.points[1].Y == 236 - height)
            ++n;
    return n;
}

} // namespace

// Plot 240 x 225 at (30, 225): category axis x 54, value axis y 236, bands 27 high and 8
// apart, bars 8 thick and 1 apart, full length 192 from x 56.
TEST(ChartBarsH, ClusteredBarsRiseBandByBand)
{
    LoadSeriesColors();
    auto c = Chart(7);
    Recording r;
    c->DrawPlot(&r.graphics);
    // Series 0's bar of band 0 has length 0; series 2's of band 3 is the full length.
    EXPECT_EQ(Bars(r, c->m_series[0].clr).size(), 3u);
    const auto s2 = Bars(r, c->m_series[2].clr);
    ASSERT_EQ(s2.size(), 4u);
    EXPECT_EQ(s2[0], QRectF(56, 196, 76, 8));
    EXPECT_EQ(s2[3], QRectF(56, 91, 192, 8));
    EXPECT_EQ(Bars(r, c->m_series[1].clr)[0], QRectF(56, 205, 38, 8));
    // The default category texts, not generated numbers.
    std::vector<QString> texts;
    for (const GraphicsCall& t : r.Named("DrawString"))
        if (t.text.size() == 1 && t.text != "0" && t.layout.X < 54)
            texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<QString>{"1", "2", "3", "4"}));

    // One category: the first bar starts 2 bar gaps above the axis line.
    auto one = Chart(7, 3, 1);
    Recording r1;
    one->DrawPlot(&r1.graphics);
    ASSERT_FALSE(Bars(r1, one->m_series[1].clr).empty());
    // Gap 33, bar gap 5, bars 41 thick: series 1 ends 2 gaps and one bar step above 226.
    EXPECT_EQ(Bars(r1, one->m_series[1].clr)[0].bottom(), 226 - 2 * 5 - 46);
}

TEST(ChartBarsH, StackedAndPercentageBarsSpanTheirShare)
{
    LoadSeriesColors();
    struct Case {
        int type;
        float band0Length, band3Length;
    } cases[] = {{11, 48, 192}, {10, 191, 191}};
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        c->m_bShowValues = TRUE;
        Recording r;
        c->DrawPlot(&r.graphics);
        const auto last = Bars(r, c->m_series[2].clr);
        ASSERT_EQ(last.size(), 4u) << k.type;
        EXPECT_NEAR(last[0].right() - 56, k.band0Length, 1.01) << k.type;
        EXPECT_NEAR(last[3].right() - 56, k.band3Length, 1.01) << k.type;
        EXPECT_EQ(last[0].top(), 202) << k.type;   // band 0's top
        EXPECT_EQ(last[3].top(), 202 - 3 * 35) << k.type;
        EXPECT_EQ(last[0].height(), 27) << k.type;
    }
    auto c = Chart(10);
    c->m_bShowValues = TRUE;
    Recording r;
    c->DrawPlot(&r.graphics);
    const auto texts = r.Texts();
    for (const char* t : {"100%", "80%", "60%", "40%", "20%", "0%", "0.00%", "33.33%", "66.67%"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString(t)), texts.end()) << t;
}

TEST(ChartBarsH, AUserMaximumOnlyWidensTheScale)
{
    LoadSeriesColors();
    for (int type : {7, 11, 15}) {
        for (auto [max, widens] : {std::pair{30.0f, false}, {800.0f, true}}) {
            auto plain = Chart(type);
            auto user = Chart(type);
            user->m_fMaxValue = max;
            Recording a, b;
            plain->DrawPlot(&a.graphics);
            user->DrawPlot(&b.graphics);
            const QRectF pa = Bars(a, plain->m_series[2].clr).back(), pb = Bars(b, user->m_series[2].clr).back();
            EXPECT_EQ(pb.width() < pa.width(), widens) << type << " " << max;
        }
    }
}

TEST(ChartBarsH, MiddleZeroBarsGrowBothWaysAndBoxThePlot)
{
    LoadSeriesColors();
    auto c = Chart(15, 1, 2);
    c->m_nCoordinateStyle = 0;
    c->SetValue(0, 0, -20.0f);
    c->SetValue(0, 1, 10.0f);
    c->m_bShowValues = TRUE;
    Recording r;
    c->DrawPlot(&r.graphics);
    EXPECT_EQ(c->m_nCoordinateStyle, 1);
    const auto bars = Bars(r, c->m_series[0].clr);
    ASSERT_EQ(bars.size(), 2u);
    // Zero line at 54 + trunc(98.4) = 152: 96 to the left, 48 to the right.
    EXPECT_EQ(bars[0].left(), 152 - 96);
    EXPECT_EQ(bars[0].width(), 96);
    EXPECT_EQ(bars[1].left(), 152);
    EXPECT_EQ(bars[1].width(), 48);
    // The negative bar's label ends where the bar begins.
    for (const GraphicsCall& t : r.Named("DrawString")) {
        if (t.text == "-20.00") {
            EXPECT_LT(t.layout.X, 56.0f);
        }
    }
}

TEST(ChartBarsH, FrameLinesAndTicksByStyle)
{
    LoadSeriesColors();
    struct Case {
        int style, grid;
        BOOL minor;
        int lines, ticks;
    } cases[] = {
        {1, 0, FALSE, 4, 0},   // grid lines at 0.64 .. 0.16, none at 0.8
        {1, 0, TRUE, 9, 0},
        {1, 5, FALSE, 0, 5},   // no grid: a tick at every value
        {1, 5, TRUE, 0, 10},
        {0, 0, FALSE, 0, 6},   // plain axes: the five value ticks and the end tick
        {0, 0, TRUE, 0, 11},
    };
    for (const Case& k : cases) {
        auto c = Chart(7);
        c->m_nCoordinateStyle = k.style;
        c->m_nGridlineStyle = k.grid;
        c->m_bShowMinorGrid = k.minor;
        Recording r;
        c->DrawPlot(&r.graphics);
        EXPECT_EQ(Rising(r, ChartColor(c->m_clrGridline).GetValue(), 168), k.lines) << k.style << k.grid << k.minor;
        EXPECT_EQ(Rising(r, ChartColor(c->m_clrAxis).GetValue(), 3), k.ticks) << k.style << k.grid << k.minor;
    }
    // The middle-zero chart: nine value lines a tenth of the box apart.
    auto c = Chart(15);
    Recording r;
    c->DrawPlot(&r.graphics);
    int lines = 0;
    for (const GraphicsCall& l : r.Named("DrawLine"))
        lines += l.penColor == ChartColor(c->m_clrGridline).GetValue() ? 1 : 0;
    EXPECT_EQ(lines, 9);
}
