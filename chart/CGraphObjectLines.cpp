// Line charts: straight segments (type 1), a cardinal spline per series (type 14), segments
// with point markers (type 12), and the XY scatter chart (type 13).
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"

#include <vector>

using Gdiplus::RectF;

namespace {

// What a line chart's scale maps: the larger of the data and the user maximum, and the
// user minimum when it is at least 0.001.
struct LineScale {
    float max;
    float min;
    // Where v lies between the two ends: with min = 20 and max = 120 a value of 70 is half way.
    // The charts turn this into a height through bands.Y.
    float Fraction(float v) const { return ChartFraction(v - min, max - min); }
};

LineScale LineValueScale(const CGraphObject& chart, bool categorySums)
{
    const float data = chart.LargestValue(categorySums);
    // The user's maximum can only raise the scale: with data up to 80, a setting of 100 gives 100
    // and a setting of 50 still gives 80. A minimum below 0.001, negative ones included, counts as
    // 0.
    return {chart.m_fMaxValue > data ? chart.m_fMaxValue : data, chart.m_fMinValue >= 0.001f ? chart.m_fMinValue : 0.0f};
}

} // namespace

void CGraphObject::Draw2DLine(Gdiplus::Graphics* pGraphics) { DrawLineSegments(pGraphics, false); }

void CGraphObject::Draw2DMarkedLine(Gdiplus::Graphics* pGraphics) { DrawLineSegments(pGraphics, true); }

// Serves both straight-line charts. The flag decides band width, tick pen, the shift of the
// numbers, line caps and markers; the scale and the segments are common to both.
void CGraphObject::DrawLineSegments(Gdiplus::Graphics* pGraphics, bool marked)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    // One category makes no segment, so the chart stops at its axes, without category labels.
    if (nC < 2 || nS < 1)
        return;
    // The plain line chart keeps its bands at least one unit wide.
    const ChartLineBands bands(f, nC, !marked);
    const LineScale scale = LineValueScale(*this, false);

    // The row stores only this pen's address, so the pen has to outlive the DrawCategoryLabelRow
    // call.
    const Gdiplus::Pen tick = marked ? Gdiplus::Pen(Gdiplus::Color(255, 0, 0, 0), float(m_nAxisLineWidth))
                                     : Gdiplus::Pen(ChartColor(m_clrAxis), 1.0f);
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(bands.sx0), float(f.textTop), f.axisY, bands.catW,
                                                      m_nLabelStep, &tick);
    row.bSkipZero = true;
    row.bClosingLabel = true;
    row.bLevelShift = !marked;
    DrawCategoryLabelRow(pGraphics, row);

    // Each series' pen and marker brush, made once for all its segments.
    std::vector<Gdiplus::Pen> pens;
    std::vector<Gdiplus::SolidBrush> brushes;
    // Reserving the full count keeps the vectors from reallocating and moving pens and brushes as
    // they fill.
    pens.reserve(size_t(nS));
    brushes.reserve(size_t(nS));
    for (int32_t i = 0; i < nS; ++i) {
        const Gdiplus::Color color = ChartColor(m_series[i].clr);
        Gdiplus::Pen& pen = pens.emplace_back(color, float(m_nSeriesLineWidth));
        pen.SetDashStyle(ChartSeriesDash(m_series[i].nLineStyle));
        // Each segment is a separate DrawLine call, so GDI+ makes no join between them. Round caps
        // close the notch that would show at a bend in a thick line.
        if (!marked) {
            pen.SetStartCap(Gdiplus::LineCapRound);
            pen.SetEndCap(Gdiplus::LineCapRound);
        }
        brushes.emplace_back(color);
    }
    // Segment by segment across the series: a later segment covers an earlier one.
    for (int32_t j = 0; j + 1 < nC; ++j) {
        const int32_t xa = bands.Centre(j), xb = bands.Centre(j + 1);
        for (int32_t i = 0; i < nS; ++i) {
            const int32_t ya = bands.Y(scale.Fraction(GetValue(i, j)));
            const int32_t yb = bands.Y(scale.Fraction(GetValue(i, j + 1)));
            pGraphics->DrawLine(&pens[size_t(i)], xa, ya, xb, yb);
            if (marked) {
                // Four kinds repeat, so the fifth series gets the square again. Both ends are
                // marked because the next segment's line starts on top of this end's marker;
                // drawing the marker again there puts it back above the line.
                DrawChartMarker(pGraphics, i % 4, brushes[size_t(i)], xa, ya);
                DrawChartMarker(pGraphics, i % 4, brushes[size_t(i)], xb, yb);
            }
        }
    }
}

void CGraphObject::Draw2DCurve(Gdiplus::Graphics* pGraphics)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC < 2 || nS < 1)
        return;
    const ChartLineBands bands(f, nC, false);
    const LineScale scale = LineValueScale(*this, false);

    const Gdiplus::Pen tick(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::LineForm(float(bands.sx0), float(f.textTop), f.axisY,
                                                               bands.catW, m_nLabelStep, &tick));
    // One point per category, however many categories the chart holds.
    std::vector<Gdiplus::Point> points(static_cast<size_t>(nC));
    // Series by series, so a later curve lies wholly over an earlier one, unlike the segment order
    // of DrawLineSegments.
    for (int32_t i = 0; i < nS; ++i) {
        for (int32_t j = 0; j < nC; ++j)
            points[size_t(j)] = Gdiplus::Point(bands.Centre(j), bands.Y(scale.Fraction(GetValue(i, j))));
        Gdiplus::Pen pen(ChartColor(m_series[i].clr), float(m_nSeriesLineWidth));
        pen.SetDashStyle(ChartSeriesDash(m_series[i].nLineStyle));
        // The spline passes through every point but may swing beyond them in between. It needs at
        // least two points, which the early return on nC ensures.
        pGraphics->DrawCurve(&pen, points.data(), nC);
    }
}

void CGraphObject::Draw2DXYScatter(Gdiplus::Graphics* pGraphics)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC < 1 || nS < 2)
        return;
    // An odd last series has no partner and is left out.
    const int32_t pairs = nS / 2;
    // Starting from 0 keeps zero inside the x range: values from 5 to 10 give 0 to 10, and values
    // from -8 to -2 give -8 to 0. As xmin is never above xmax, one value cannot move both, and the
    // else below loses nothing.
    float xmax = 0.0f, xmin = 0.0f, ymax = 0.0f;
    bool allWhole = true;
    for (int32_t i = 0; i < nC; ++i)
        for (int32_t p = 0; p < pairs; ++p) {
            const float x = GetValue(2 * p, i), y = GetValue(2 * p + 1, i);
            if (x > xmax)
                xmax = x;
            else if (x < xmin)
                xmin = x;
            if (y > ymax)
                ymax = y;
            // Wholeness is judged on the two decimals that would be printed: 3.001 reads "3.00"
            // and counts as whole, 3.25 does not. One such x switches all x labels to decimals,
            // and the test is then skipped.
            if (allWhole && !FormatString(QStringLiteral("%0.2f"), x).endsWith(QLatin1String(".00")))
                allWhole = false;
        }
    if (m_fMaxValue > ymax)
        ymax = m_fMaxValue;
    const float ymin = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    const float xrange = xmax - xmin;

    const Gdiplus::Pen tickPen(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentCenter);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisLabel));
    const float textY = float(f.axisY + 5);
    const auto number = [&](float value, double x) {
        const QString text = allWhole ? FormatString(QStringLiteral("%d"), TruncToInt(value))
                                      : FormatString(QStringLiteral("%0.2f"), value);
        // A rectangle of zero size sets no bounds in GDI+, so the text is neither wrapped nor
        // clipped and is centred on x.
        pGraphics->DrawString(text, &font, RectF(float(x), textY, 0.0f, 0.0f), &format, &brush);
    };
    const auto tick = [&](int64_t x) {
        pGraphics->DrawLine(&tickPen, float(x), float(f.axisY), float(x), float(f.axisY - 3));
    };
    // The x range fills three quarters of the plot in five steps: a plot 400 wide gives steps of
    // 60.
    const int32_t step = ChartTrunc(0.75 * f.plotW / 5);
    const int64_t left = int64_t(f.xLeft) - 10;
    // The maximum is placed from the full width, not from five truncated steps: a plot 403 wide
    // puts it at 302, where the steps would reach only 300. That is why the loop leaves out the
    // main tick for k = 5 and uses that round only for the minor one.
    tick(left + ChartTrunc(0.75 * f.plotW));
    number(xmax, double(left) + 0.75 * f.plotW - 2);
    for (int32_t k = 1; k <= 5; ++k) {
        const int64_t xs = left + int64_t(k) * step;
        if (k < 5) {
            tick(xs);
            number(xmin + float(k) * xrange / 5.0f, double(xs - 2));
        }
        if (m_bShowMinorGrid) {
            tick(ChartTrunc(double(xs) - 0.5 * step));
            // Half a step back in both position and value: with x from 0 to 100 the first minor
            // label reads 10.
            number(xmin + float(k) * xrange / 5.0f - xrange / 10.0f, double(xs) - 0.5 * step - 2);
        }
    }

    // Point by point across the pairs; the sixth pair's kind draws no marker.
    for (int32_t i = 0; i < nC; ++i)
        for (int32_t p = 0; p < pairs; ++p) {
            const float xv = GetValue(2 * p, i), yv = GetValue(2 * p + 1, i);
            // Mirrors the axis: the minimum lands 10 left of xLeft, like the ticks. At the
            // maximum, with a plot 400 wide, the inner sum is -300 + 10 = -290, and subtracting it
            // gives xLeft + 290.
            const int32_t x = ChartClampSum(f.xLeft, -int64_t(ChartTrunc(double(ChartFraction(xv - xmin, xrange)) *
                                                                             f.plotW * -0.75 + 10)));
            const int32_t y =
                ChartClampSum(f.axisY, -int64_t(ChartTrunc(double(ChartFraction(yv - ymin, ymax - ymin)) * f.plotH * 0.9)));
            // The pair takes the colour of its x series, the same entry the legend shows.
            DrawChartMarker(pGraphics, p, ChartColor(m_series[2 * p].clr).GetValue(), x, y);
        }
}
