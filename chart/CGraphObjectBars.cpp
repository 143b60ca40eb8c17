// Vertical bar charts: clustered bars (type 0), stacked bars (type 8) and percentage bars
// (type 9), and the percentage scale the percentage charts write beside their plot.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"

#include <algorithm>

using Gdiplus::RectF;

namespace {

// The percentage scale's levels, top down: the odd tens show with the minor grid only.
struct PercentageLevel {
    int32_t nPercent;
    double fFraction;
    bool bMinor;
};
// The fractions match those of the ordinary value axis in DrawAxisNumbers, so both kinds of scale
// are spaced alike. They give the top edge of each text: at a plot height of 200, 50 % starts 94
// units above the base.
constexpr PercentageLevel kPercentageLevels[] = {
    {100, 0.92, false}, {90, 0.824, true}, {80, 0.736, false}, {70, 0.648, true},
    {60, 0.56, false},  {50, 0.472, true}, {40, 0.384, false}, {30, 0.296, true},
    {20, 0.208, false}, {10, 0.128, true}, {0, 0.04, false},
};

} // namespace

// Supplies the numbers that DrawAxes leaves out for the percentage types. The stacked bars and the
// areas both call it after DrawFlatAxes, with the frame that call returned.
void CGraphObject::DrawPercentageScale(Gdiplus::Graphics* pGraphics, int32_t xLeft, int32_t baseY, int32_t plotH)
{
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisLabel));
    // The longest text sets the shared left edge, so no other level comes nearer the axis than
    // this one.
    const float w = MeasureChartText(pGraphics, QStringLiteral("100%"), font, RectF(0.0f, 0.0f, 200.0f, 200.0f),
                                     &format).Width;
    const float lx = float(xLeft) - w - 10.0f;
    for (const PercentageLevel& level : kPercentageLevels) {
        if (level.bMinor && !m_bShowMinorGrid)
            continue;
        const float top = float(ChartClampSum(baseY, -int64_t(ChartTrunc(level.fFraction * plotH))));
        pGraphics->DrawString(FormatString(QStringLiteral("%d%%"), level.nPercent), &font, Gdiplus::PointF(lx, top),
                              &format, &brush);
    }
}

// Draws one bar of a group and returns its top, from which the callers place the value label. With
// a scale of 0 to 50, a full height of 180 and the base at 300, the value 25 gives a height of 90
// and a top of 210.
float CGraphObject::FillClusteredBar(Gdiplus::Graphics* pGraphics, int32_t series, float v, const ChartBarScale& scale,
                                     int64_t x, int32_t barW, const Gdiplus::Pen* outline, bool footShort)
{
    const int32_t h = ChartTrunc(double(ChartFraction(v - scale.fMin, scale.fMax - scale.fMin)) * scale.fFullH);
    const float top = float(int64_t(scale.nBaseY) - h), fx = float(x), bw = float(barW);
    // The plain bar chart fills and outlines its solid and tube bars one unit short of the foot.
    const RectF bar(fx, top, bw, float(h)), shortBar(fx, top, bw, float(h - 1));
    const RectF& edged = footShort ? shortBar : bar;
    // The second rectangle is 2 units wider on either side: a bar from 100 to 120 gets one from 98
    // to 122. The fill style decides which of the four rectangles is used.
    FillChartBar(pGraphics, m_nBarFillStyle, series, m_series[series].clr,
                 {edged, RectF(fx - 2.0f, top, bw + 4.0f, float(h)), bar, edged}, outline, false);
    return top;
}

void CGraphObject::Draw2DBar(Gdiplus::Graphics* pGraphics)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    // A span of 480 with four categories and two series gives a gap of 15, a category width of
    // 108, a bar gap of 3 and bars 52 wide. Every division rounds down, so the groups stay within
    // the span.
    const int32_t gap = f.span / (8 * nC);
    const int32_t catW = int32_t((int64_t(f.span) - int64_t(nC - 1) * gap) / nC);
    const int32_t barGap = ChartTrunc(gap / (2 * nS) + 0.5);
    const int32_t barW = int32_t((int64_t(catW) - int64_t(nS - 1) * barGap) / nS);
    const float fullH = float(0.9 * f.plotH);
    // A user maximum of 0.001 or more replaces the data maximum even when it is lower; the area
    // charts instead take the larger of the two.
    const float max = m_fMaxValue >= 0.001f ? m_fMaxValue : LargestValue(false);
    const float min = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;

    const Gdiplus::Pen tick(ChartColor(m_clrBarBorder), 1.0f);
    const Gdiplus::Pen separator(ChartColor(m_clrAxis), 1.0f);
    int64_t x = f.xLeft + (nC == 1 ? 2 * barGap : barGap);
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::BarForm(float(x), float(f.textTop), f.axisY, catW, gap,
                                                              m_nLabelStep, &tick));
    // Short marks between the groups, left out in coordinate style 1 unless gridline style 5 asks
    // for ticks.
    const bool separators = m_nCoordinateStyle != 1 || m_nGridlineStyle == 5;
    for (int32_t j = 0; j < nC; ++j) {
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const float top = FillClusteredBar(pGraphics, i, v, {min, max, fullH, f.baseY}, x, barW, &tick, true);
            if (m_bShowValues)
                DrawValueLabelIn(pGraphics, ChartValueText(v, m_bIntegerValues),
                                 RectF(float(x), top - 20.0f, float(barW), 20.0f));
            x += barW + barGap;
        }
        if (separators && j < nC - 1) {
            const float sx = float(x + gap / 2);
            pGraphics->DrawLine(&separator, sx, float(f.baseY), sx, float(f.baseY - 3));
        }
        // The inner loop has already added a bar gap after the last bar; taking it off here leaves
        // exactly one category gap between groups.
        x += gap - barGap;
    }
}

void CGraphObject::Draw2DStackBar(Gdiplus::Graphics* pGraphics) { DrawStackedBars(pGraphics, false); }

void CGraphObject::Draw2DPercentageBar(Gdiplus::Graphics* pGraphics) { DrawStackedBars(pGraphics, true); }

// Draws both stacked forms; they differ in what a segment is divided by. Stacked bars share one
// maximum, so their heights can be compared, while percentage bars use each category's own sum and
// so all rise to about the full height.
void CGraphObject::DrawStackedBars(Gdiplus::Graphics* pGraphics, bool percentage)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    if (percentage)
        DrawPercentageScale(pGraphics, f.xLeft, f.baseY, f.plotH);
    // Half the span goes to gaps: 400 units and four categories give gaps of 50 and bars of 50,
    // the first starting 25 in. A single category starts at the left edge instead.
    const int32_t gap = f.span / (2 * nC);
    const int32_t catW = int32_t((int64_t(f.span) - int64_t(nC) * gap) / nC);
    const float fullH = float(0.9 * f.plotH);
    // The stacked chart's own threshold for a user maximum is 0.01.
    const float max = m_fMaxValue >= 0.01f ? m_fMaxValue : LargestValue(true);

    const Gdiplus::Pen tick(ChartColor(m_clrBarBorder), 1.0f);
    int64_t x = nC == 1 ? f.xLeft : ChartTrunc(f.xLeft + 0.5 * gap);
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::StackForm(float(x), float(f.textTop), f.axisY, catW, gap,
                                                                m_nLabelStep, &tick));
    const float bw = float(catW);
    for (int32_t j = 0; j < nC; ++j) {
        const float total = percentage ? CategorySum(j) : max;
        int64_t y = f.baseY;
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            // Each height is cut to whole units on its own, so a stack can end slightly low: three
            // equal shares of a full height of 100 come to 33 each, 99 in all.
            const int32_t h = ChartTrunc(double(ChartFraction(v, total)) * fullH);
            const int64_t top = y - h;
            const RectF bar(float(x), float(top), bw, float(h));
            FillChartBar(pGraphics, m_nBarFillStyle, i, m_series[i].clr, ChartBarRects::Same(bar), &tick, false);
            if (m_bShowValues) {
                // The label shows the share, not the value: 25 in a category totalling 200 reads
                // as 12.5 %.
                const float value = percentage ? ChartFraction(v * 100.0f, total) : v;
                const float lx = m_bIntegerValues ? float(double(x) + 0.3 * catW) : float(x);
                DrawValueLabelIn(pGraphics, ChartValueText(value, m_bIntegerValues, percentage),
                                 RectF(lx, float(top), bw, float(h)));
            }
            // The top of this segment is the foot of the next, so series 0 lies at the bottom.
            y = top;
        }
        x += int64_t(catW) + gap;
    }
}

void CGraphObject::Draw2DBarAndLine(Gdiplus::Graphics* pGraphics)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t n = f.nS, nC = f.nC;
    if (nC <= 0 || n <= 0)
        return;
    // Every series but the last is a bar; the last is a line through the bar groups.
    const int32_t gap = f.span / (6 * nC);
    const int32_t barGap = ChartTrunc(gap / (2 * n) + 0.5);
    const int32_t catW = int32_t((int64_t(f.span) - int64_t(nC - 1) * gap) / nC);
    // The last series takes no bar, so the category width is shared among n - 1. With one series
    // there are no bars, and the test avoids a division by zero.
    const int32_t barW = n >= 2 ? int32_t((int64_t(catW) - int64_t(n - 2) * barGap) / (n - 1)) : 0;
    const float fullH = float(0.9 * f.plotH);
    const float max = m_fMaxValue >= 0.001f ? m_fMaxValue : LargestValue(false);
    const float min = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;

    const COLORREF lineColor = m_series[n - 1].clr;
    const Gdiplus::Pen line(ChartColor(lineColor), float(m_nSeriesLineWidth));
    const Gdiplus::Pen border(ChartColor(m_clrBarBorder), 1.0f);
    int64_t x = f.xLeft + (nC == 1 ? 2 * barGap : barGap);
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::StackForm(float(x), float(f.textTop), f.axisY, catW, gap,
                                                                m_nLabelStep, &line));
    const bool separators = m_nCoordinateStyle != 1 || m_nGridlineStyle == 5;
    // Uses the same range and full height as the bars, so a line point and a bar of equal value
    // reach the same level, apart from the bar's rounding to whole units.
    const auto lineY = [&](float v) { return float(f.baseY - double(ChartFraction(v - min, max - min)) * fullH); };
    for (int32_t j = 0; j < nC; ++j) {
        for (int32_t i = 0; i + 1 < n; ++i) {
            const float v = GetValue(i, j);
            const float top = FillClusteredBar(pGraphics, i, v, {min, max, fullH, f.baseY}, x, barW, &border, false);
            if (m_bShowValues)
                DrawValueLabelAt(pGraphics, ChartValueText(v, m_bIntegerValues), float(x), top - 2.0f);
            x += barW + barGap;
        }
        // Each segment joins this group's middle to the previous one's, over both groups' bars.
        if (j >= 1) {
            // By now x has passed the whole group, so its middle lies half a group back. Two bars
            // of 51 with gaps of 3 make 108, which puts the point at x - 54.
            const double groups = double(n - 1) * (barW + barGap);
            const float xCur = float(double(x) - 0.5 * groups);
            const float xPrev = float(double(x) - 1.5 * groups - gap);
            const float vCur = GetValue(n - 1, j), vPrev = GetValue(n - 1, j - 1);
            const float yCur = lineY(vCur), yPrev = lineY(vPrev);
            pGraphics->DrawLine(&line, xPrev, yPrev, xCur, yCur);
            if (m_bShowValues) {
                DrawValueLabelAt(pGraphics, ChartValueText(vCur, m_bIntegerValues), xCur - 5.0f, yCur - 2.0f);
                // Later passes label only their own end point; the first segment must also label
                // its start, or the first category's value would be missing.
                if (j == 1)
                    DrawValueLabelAt(pGraphics, ChartValueText(vPrev, m_bIntegerValues), xPrev - 5.0f, yPrev - 2.0f);
            }
        }
        if (separators && j < nC - 1) {
            const float sx = float(x + gap / 2);
            pGraphics->DrawLine(&border, sx, float(f.baseY), sx, float(f.baseY - 3));
        }
        x += gap - barGap;
    }
}
