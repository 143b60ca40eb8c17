// The 3D scatter and the spin plot on the recording Graphics at 300 x 300: points from whole
// triples of series only, tick label formats, axes from 0, the spin angle that turns once a
// paint and comes back after 360, the ball stops the chart keeps, and images without the plot.
#include "ChartFixture.h"
#include "chart/ChartPaint.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;



namespace {

void Paint(CGraphObject& c, Recording& r) { c.DrawPlot(&r.graphics); }

// The 4 x 4 markers of the first two triples (squares and circles).
size_t Markers(const Recording& r)
{
    size_t n = 0;
    for (const GraphicsCall& c : r.Calls())
        if ((c.name == "FillRectangle" || c.name == "FillEllipse") && chart_fixture::Bounds(c).width() <= 4.5)
            ++n;
    return n;
}

std::vector<QPointF> AllPoints(const Recording& r)
{
    std::vector<QPointF> out;
    for (const GraphicsCall& c : r.Calls())
        for (const Gdiplus::PointF& p : c.points)
            out.push_back(QPointF(p.X, p.Y));
    return out;
}

} // namespace

TEST(Chart3DScatter, OnlyWholeTriplesArePlotted)
{
    LoadSeriesColors();
    struct Case {
        int series;
        size_t markers;
    } cases[] = {{2, 0}, {3, 4}, {4, 4}, {5, 4}, {6, 8}};
    for (const Case& k : cases) {
        auto c = Chart(39, k.series, 4);
        Recording r;
        Paint(*c, r);
        EXPECT_EQ(Markers(r), k.markers) << k.series;
        EXPECT_FALSE(r.Named("FillPath").empty()) << "the box is always drawn";
    }
}

TEST(Chart3DScatter, TickLabelsFollowTheFirstSeriesAndStartAtZero)
{
    LoadSeriesColors();
    struct Case {
        float first, second;
        bool integers;
    } cases[] = {{20.0f, 12.5f, true}, {20.25f, 12.0f, false}};
    for (const Case& k : cases) {
        auto c = Chart(39);
        c->SetValue(0, 2, k.first);
        c->SetValue(1, 2, k.second);
        Recording r;
        Paint(*c, r);
        const std::vector<QString> texts = r.Texts();
        ASSERT_EQ(texts.size(), 6u + 6u + 5u + 6u);
        for (const QString& t : texts)
            EXPECT_EQ(!t.contains('.'), k.integers) << t.toStdString();
        // Positive data: the height and depth axes start at 0, not at the smallest value.
        EXPECT_EQ(texts[0], k.integers ? "0" : "0.00");
        EXPECT_EQ(texts.back(), k.integers ? "50" : "50.00");   // the depth series' largest value
    }
    // All values 0: every range is empty, and nothing non-finite is drawn.
    auto z = Chart(39);
    for (int s = 0; s < 3; ++s)
        for (int j = 0; j < 4; ++j)
            z->SetValue(s, j, 0.0f);
    Recording r;
    Paint(*z, r);
    for (const QPointF& p : AllPoints(r))
        ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
}

TEST(Chart3DSpin, TheAngleTurnsOncePerPaintAndComesBackAfter360)
{
    LoadSeriesColors();
    auto c = Chart(46);
    g_nSpinAngle = 0;
    Recording first;
    Paint(*c, first);
    EXPECT_EQ(g_nSpinAngle, 1);
    for (int k = 1; k < 360; ++k) {
        Recording r;
        Paint(*c, r);
    }
    EXPECT_EQ(g_nSpinAngle, 0);
    Recording again;
    Paint(*c, again);
    EXPECT_EQ(AllPoints(again), AllPoints(first));
    // Three arrow axes, then a ball per point clipped to its circle and outlined.
    const std::vector<GraphicsCall> axes = first.Named("DrawLine");
    ASSERT_EQ(axes.size(), 3u);
    EXPECT_NE(axes[0].pen->GetCustomEndCap(), nullptr);
    EXPECT_EQ(first.Named("FillEllipse").size(), 4u);
    EXPECT_EQ(first.Named("FillEllipse")[0].brushType, Gdiplus::BrushTypePathGradient);
    // Fewer than three series: nothing, and the angle stays.
    auto two = Chart(46, 2, 4);
    Recording none;
    Paint(*two, none);
    EXPECT_TRUE(none.Calls().empty());
    EXPECT_EQ(g_nSpinAngle, 1);
}

TEST(Chart3DSpin, TheBallStopsStayInTheChartAndImagesShowNoPlot)
{
    LoadSeriesColors();
    auto c = Chart(46);
    c->m_clrFill = RGB(120, 160, 220);
    Recording r;
    Paint(*c, r);
    const float positions[] = {0.0f, 0.157f, 0.4124f, 0.716f, 1.0f};
    EXPECT_EQ(c->m_gradient.nCount, 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(c->m_gradient.aPositions[k], positions[k]);
    // The last ball is of the triple's first series colour at its centre.
    EXPECT_EQ(c->m_gradient.aColors[4], ChartColor(c->m_series[0].clr).GetValue());

    const int32_t angle = g_nSpinAngle;
    Recording image;
    c->DrawToGraphics(&image.graphics);
    EXPECT_TRUE(image.Named("FillEllipse").empty());
    for (const GraphicsCall& k : image.Named("DrawLine"))
        EXPECT_EQ(k.pen->GetCustomEndCap(), nullptr);
    EXPECT_EQ(g_nSpinAngle, angle);
}
