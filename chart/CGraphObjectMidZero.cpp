// Charts about a middle zero line: clustered bars (type 16), growth-rate bars with their own
// percentage scale (type 17) and lines (type 18), over a grid the renderer draws itself.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"

#include <cmath>

using Gdiplus::RectF;

namespace {

constexpr int32_t kBarD = 16, kGrowthRate = 17, kLineD = 18;

// The growth-rate scale, top down: the value in fifths of the maximum and where its text's
// top lies as a fraction of the plot height from the zero line (upper rows truncated).
struct RateRow {
    int32_t nFifths;
    // Negative is above the line, as y grows downwards. In a plot 300 high, -0.47 puts the text's
    // top 141 above the zero line and 0.45 puts it 135 below.
    double fOffset;
};
constexpr RateRow kRateRows[] = {
    {5, -0.47}, {4, -0.38}, {3, -0.29}, {2, -0.2}, {1, -0.1}, {0, -0.02},
    {-1, 0.05}, {-2, 0.15}, {-3, 0.25}, {-4, 0.35}, {-5, 0.45},
};

const Gdiplus::Color kBlack(255, 0, 0, 0);

} // namespace

void CGraphObject::Draw2DBarD(Gdiplus::Graphics* pGraphics) { DrawMidZero(pGraphics, kBarD); }

void CGraphObject::Draw2DBarGrowthRate(Gdiplus::Graphics* pGraphics) { DrawMidZero(pGraphics, kGrowthRate); }

void CGraphObject::Draw2DLineD(Gdiplus::Graphics* pGraphics) { DrawMidZero(pGraphics, kLineD); }

void CGraphObject::DrawMidZero(Gdiplus::Graphics* pGraphics, int32_t type)
{
    // One pen serves the whole chart and is restyled on the way: first for the grid, then for bar
    // borders and category ticks, or for the line chart's ticks and zero line. The order of these
    // changes therefore matters.
    Gdiplus::Pen pen(ChartColor(m_clrAxis), float(m_nAxisLineWidth));
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);

    // Nine grid levels a tenth of the value height apart: lines in the grid style when the
    // plot is boxed, ticks on the value axis otherwise.
    const float gridStep = float(0.9 * f.plotH / 10);
    const int32_t gridRight = ChartTrunc(f.xLeft + 0.8 * f.plotW);
    Gdiplus::DashStyle dash = Gdiplus::DashStyleSolid;
    // Outside the boxed style the && skips ChartDashStyle, so dash keeps its solid default for the
    // ticks.
    const bool lines = m_nCoordinateStyle == 1 && ChartDashStyle(m_nGridlineStyle, dash);
    if (m_nCoordinateStyle == 1) {
        pen.SetColor(lines ? ChartColor(m_clrGridline) : ChartColor(m_clrAxis));
        pen.SetWidth(1.0f);
    } else {
        pen.SetColor(kBlack);
    }
    pen.SetDashStyle(dash);
    for (int32_t k = 1; k <= 9; ++k) {
        const int32_t y = ChartTrunc(double(f.axisY) - double(k * gridStep));
        if (lines)
            pGraphics->DrawLine(&pen, f.xLeft, y, gridRight, y);
        else
            pGraphics->DrawLine(&pen, f.xLeft, y, f.xLeft + 3, y);
    }
    // The bar chart keeps the grid's dash for its outlines; the others draw solid.
    if (type == kLineD) {
        pen.SetColor(kBlack);
        pen.SetDashStyle(Gdiplus::DashStyleSolid);
    } else {
        pen.SetColor(ChartColor(m_clrBarBorder));
        if (type == kGrowthRate)
            pen.SetDashStyle(Gdiplus::DashStyleSolid);
    }

    const int32_t nS = f.nS, nC = f.nC;
    // Comes after the grid, so a chart without enough data still shows it. It also keeps nC and nS
    // above zero for the divisions below; a line or growth-rate chart needs two categories.
    if (nS <= 0 || nC < (type == kBarD ? 1 : 2))
        return;
    const float maxAbs = LargestMagnitude();
    // Here the user's maximum replaces the data's even when it is smaller: 50 set against data of
    // 80 gives 50. Using the largest magnitude gives both sides of the zero line the same scale.
    const float max = m_fMaxValue >= 0.01f ? m_fMaxValue : maxAbs;
    const BOOL whole = AllValuesWhole();
    if (type != kGrowthRate)
        DrawMidZeroValueLabels(pGraphics, f.baseY, max, 0.0f, whole);
    if (type == kLineD) {
        DrawMidZeroLines(pGraphics, f, max, pen);
        return;
    }

    // Splits the span into categories, gaps and bars. With span = 400, four categories and two
    // series: gap = 400 / 16 = 25, barGap = 6, catW = (400 - 75) / 4 = 81.25, and barW = (81.25 -
    // 6) / 2, cut to 37. The growth-rate chart cuts catW to 81 first.
    const int32_t gap = f.span / (4 * nC);
    const int32_t barGap = ChartTrunc(gap / (2 * nS) + 0.5);
    float catW = float(double(int64_t(f.span) - int64_t(nC - 1) * gap) / nC);
    if (type == kGrowthRate)
        catW = float(ChartTrunc(catW));
    const int32_t barW = ChartTrunc((double(catW) - double(nS - 1) * barGap) / nS);
    const int32_t zeroY = ChartClampSum(f.baseY, -int64_t(ChartTrunc(0.45 * f.plotH)));
    const float half = float(0.45 * f.plotH);
    if (type == kGrowthRate)
        DrawGrowthRateScale(pGraphics, f, zeroY, max, whole);

    // 64 bits, because x adds up over all bars. A single category starts two bar gaps in,
    // otherwise one.
    int64_t x = f.xLeft + (nC == 1 ? 2 * barGap : barGap);
    const int32_t step = CategoryLabelRow::UsableStep(m_nLabelStep);
    CategoryLabelRow row = CategoryLabelRow::StackForm(float(x), float(f.textTop), f.axisY, ChartTrunc(catW), gap,
                                                       step, &pen);
    // StackForm was given the truncated category width, so slot and cursor are set again from the
    // exact one: catW = 81.25, gap = 25 and step 2 give a slot of 162.5 and a cursor step of
    // 187.5.
    row.fSlotWidth = float(step) * catW;
    row.fCursorStep = float(step) * catW + float(gap);
    row.bTruncCursor = true;
    row.fTickOffset = type == kBarD ? 0.5f * catW : float(ChartTrunc(catW) / 2);
    DrawCategoryLabelRow(pGraphics, row);

    const Gdiplus::Font valueFont = ChartFont(m_strValueFont, m_nValueFontSize);
    const Gdiplus::StringFormat centred = ChartFormat(Gdiplus::StringAlignmentCenter);
    const float bw = float(barW), z = float(zeroY);
    for (int32_t j = 0; j < nC; ++j) {
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            // Signed height: with max = 80 and half = 135 a value of -40 gives -67.5.
            const float h = ChartFraction(v, max) * half;
            const float fx = float(x);
            // A rectangle needs a positive height, so a bar below the line hangs from its top and
            // takes the absolute value. It starts 2 lower to leave the zero line visible. A zero
            // value gives a bar of no height.
            const RectF bar = h > 0.0f ? RectF(fx, z - h, bw, h) : RectF(fx, z + 2.0f, bw, std::fabs(h));
            const RectF gradient = h >= 0.0f ? RectF(fx - 2.0f, z - h, bw + 4.0f, h) : bar;
            FillChartBar(pGraphics, m_nBarFillStyle, i, m_series[i].clr, {bar, gradient, bar, bar}, &pen, false);
            if (m_bShowValues) {
                const CString text = ChartValueText(v, m_bIntegerValues, type == kGrowthRate);
                // A label of a bar below the line goes under the bar.
                float y = z - h - 2.0f;
                // DrawValueLabelAt raises the text by the font size, so its measured height is
                // added first. With z = 200, h = -67.5, a text height of 16 and font size 12, y is
                // 283.5 and the text starts at 271.5, just under the bar's end at 269.5.
                if (h <= 0.0f)
                    y = z - h + MeasureChartText(pGraphics, text.ToQString(), valueFont,
                                                 RectF(0.0f, 0.0f, 200.0f, 200.0f), &centred).Height;
                DrawValueLabelAt(pGraphics, text, fx, y);
            }
            x += barW + barGap;
        }
        // The bar loop has already added a gap after the last bar, which is taken back here. Two
        // bars of 37 with gaps of 6 and 25 make each category 86 + 19 = 105 wide.
        x += gap - barGap;
    }
}

void CGraphObject::DrawGrowthRateScale(Gdiplus::Graphics* pGraphics, const ChartFlatFrame& f, int32_t zeroY,
                                       float max, BOOL whole)
{
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisLabel));
    const auto text = [&](float value) {
        return whole ? FormatString(QStringLiteral("%d%%"), TruncToInt(value))
                     : FormatString(QStringLiteral("%0.1f%%"), value);
    };
    // The width of the maximum's text sets one left edge for the column, so every row has to be
    // placed after this measurement.
    const float w = MeasureChartText(pGraphics, text(max), font, RectF(0.0f, 0.0f, 200.0f, 200.0f), &format).Width;
    for (const RateRow& r : kRateRows) {
        // The end rows use max itself, so no rounding from multiplying and dividing can alter the
        // printed limit.
        const float value = r.nFifths == 5 ? max : r.nFifths == -5 ? -max : max * float(r.nFifths) / 5.0f;
        // Negative rows start 5 further left to make room for the minus sign: with xLeft = 60 and
        // w = 30 they start at 15, the others at 20.
        const float left = float(f.xLeft) - w - (r.nFifths < 0 ? 15.0f : 10.0f);
        const float top = r.fOffset < 0.0 ? float(int64_t(zeroY) - ChartTrunc(-r.fOffset * f.plotH))
                                          : float(zeroY + r.fOffset * f.plotH);
        const QString s = r.nFifths == 0 ? FormatString(QStringLiteral("%d"), 0) : text(value);
        pGraphics->DrawString(s, &font, Gdiplus::PointF(left, top), &format, &brush);
    }
}

void CGraphObject::DrawMidZeroLines(Gdiplus::Graphics* pGraphics, const ChartFlatFrame& f, float max,
                                    const Gdiplus::Pen& black)
{
    const int32_t nS = f.nS, nC = f.nC;
    // Leaves a margin of 10 at either end: a span of 420 with five categories gives a pitch of 80.
    // DrawMidZero has already returned for fewer than two categories, so nC is not zero here.
    const int32_t pitch = (f.span - 20) / nC;
    const int32_t zeroY = ChartClampSum(f.y0, ChartTrunc(0.5 * f.plotH));
    // Half of the value height, the reach on either side of the zero line: 135 for a plot 300
    // high.
    const double amp = ChartTrunc(0.9 * f.plotH) * 0.5;
    const int64_t left = int64_t(f.xLeft) + 10;
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::LineForm(float(left), float(f.textTop), f.axisY, pitch,
                                                               m_nLabelStep, &black));
    // The middle of category j's band, 40 into a pitch of 80. The sum is made in 64 bits and
    // brought back into the int range for drawing.
    const auto px = [&](int32_t j) { return ClampToInt(left + int64_t(j) * pitch + pitch / 2); };
    // A negative value yields a negative offset, which subtracting turns into a point below the
    // line: -40 with max = 80 and amp = 135 ends 67 lower.
    const auto py = [&](float v) { return ChartClampSum(zeroY, -int64_t(ChartTrunc(double(ChartFraction(v, max)) * amp))); };
    for (int32_t j = 0; j + 1 < nC; ++j)
        for (int32_t i = 0; i < nS; ++i) {
            Gdiplus::Pen pen(ChartColor(m_series[i].clr), float(m_nSeriesLineWidth));
            pen.SetDashStyle(ChartSeriesDash(m_series[i].nLineStyle));
            pGraphics->DrawLine(&pen, px(j), py(GetValue(i, j)), px(j + 1), py(GetValue(i, j + 1)));
        }
    // Drawn last, so the zero line stays visible over the series. It has the height of the fifth
    // grid level and the same right end as the grid.
    const int32_t y = ChartTrunc(f.axisY - 0.45 * f.plotH);
    pGraphics->DrawLine(&black, f.xLeft, y, ChartTrunc(f.xLeft + 0.8 * f.plotW), y);
}
