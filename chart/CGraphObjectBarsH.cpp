// Horizontal bar charts: clustered bars (type 7), stacked bars (type 11), percentage bars
// (type 10) and bars about a vertical zero line (type 15). Category 0 is the lowest band.
#include "chart/CGraphObject.h"

#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"

#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Lays out and paints the horizontal bar charts, with y growing downward and the categories
// climbing from the axis. HorizontalFrame turns the plot rectangle and the counts in use into one
// set of measures, which both drawing methods fetch before they paint. The axes, grid lines and
// scale come first, so the bars are painted over them. One pen serves the whole chart: it starts
// in the axis colour and width and is switched to the bar border colour before the first bar. The
// four Draw2D methods merely pick a mode of DrawClusteredBarsH or DrawStackedBarsH.
constexpr int32_t kBarH = 7, kBarHD = 15;

// The value lines' fractions of the plot width: the major ones (the last only as a tick)
// and the minor ones between them.
constexpr double kMajorFractions[] = {0.8, 0.64, 0.48, 0.32, 0.16};
// Each fraction lies midway between two major ones, or between the axis and the first: 0.24 is
// halfway from 0.16 to 0.32. A major step of 0.16 is a fifth of the bars' full width of 0.8, so
// the line at 0.48 marks 60 % of the scale. Changing the 0.8 means changing both arrays.
constexpr double kMinorFractions[] = {0.24, 0.40, 0.56, 0.72, 0.08};

// The percentage scale of type 10: the percent and its x as a fraction of the plot width
// (the 0 stands 3 units left of the category axis).
struct PercentTick {
    int32_t nPercent;
    double fFraction;
};
// The -1.0 is a marker, not a position: DrawHorizontalPercentScale takes a negative fraction as
// the place left of the axis.
constexpr PercentTick kPercentTicks[] = {{100, 0.78}, {80, 0.63}, {60, 0.47}, {40, 0.32}, {20, 0.16}, {0, -1.0}};

} // namespace

// The plot frame of the horizontal bars: origin at the plot's lower left.
ChartHorizontalFrame CGraphObject::HorizontalFrame() const
{
    ChartHorizontalFrame f;
    const ChartPlot plot = GetPlotRect();
    f.plotW = plot.nWidth;
    f.plotH = plot.nHeight;
    f.x0 = plot.x0;
    f.y0 = plot.y0;
    const CPoint origin = GetPlotOrigin();
    // An origin of exactly (0, 0) means that no position was set. The frame then stands at 5 % of
    // the chart's width and 80 % of its height, shifted by the move offsets, while the plot's size
    // stays as GetPlotRect gave it.
    if (origin.x == 0 && origin.y == 0) {
        const double W = m_rcBounds.Width(), H = m_rcBounds.Height();
        f.x0 = ChartTrunc(ChartTrunc(0.05 * W) + double(m_fMoveX));
        f.y0 = ChartTrunc(ChartTrunc(0.8 * H) + double(m_fMoveY));
    }
    f.nS = SeriesInUse();
    f.nC = CategoriesInUse();
    f.xLeft = ChartClampSum(f.x0, ChartTrunc(0.1 * f.plotW));
    // The 10 units taken off here are added back wherever the axis line is drawn, at axisY + 10.
    // Both places have to change together.
    f.axisY = ChartClampSum(int64_t(f.y0) + ChartTrunc(0.05 * f.plotH), -10);
    f.yTop = ChartClampSum(int64_t(f.y0) - ChartTrunc(0.75 * f.plotH), 10);
    f.span = ChartTrunc(0.6 * f.plotH);
    // The counts are divisors below. With no category or no series the sizes stay at their initial
    // values, and the drawing methods return before using them.
    if (f.nC > 0 && f.nS > 0) {
        // Example: plotH 400, three categories and two series give span 240, gap 240 / 12 = 20 and
        // barGap 5. Then catH is (240 - 2 * 20) / 3 = 66 and barH is (66 - 5) / 2 = 30. The
        // divisions round down, so the bars may fill slightly less than the span.
        f.gap = f.span / (4 * f.nC);
        f.barGap = ChartTrunc(f.gap / (2 * f.nS) + 0.5);
        f.catH = int32_t((int64_t(f.span) - int64_t(f.nC - 1) * f.gap) / f.nC);
        f.barH = int32_t((int64_t(f.catH) - int64_t(f.nS - 1) * f.barGap) / f.nS);
    }
    // The full bar width matches the outermost major fraction, 0.8, which is what ties the bar
    // lengths to the value lines.
    f.fullW = float(0.8 * f.plotW);
    f.xBar = ChartClampSum(f.xLeft, 2);
    return f;
}

// Draws the axes or the box with the value lines, using P as the caller set it up. On return P is
// solid and in the bar border colour. Its width is 1 after the boxed style but still the axis line
// width after the open one, and the caller outlines its bars with it.
void CGraphObject::DrawHorizontalFrame(Gdiplus::Graphics* pGraphics, const ChartHorizontalFrame& f, Gdiplus::Pen& P)
{
    const auto xAt = [&](double fraction) { return ChartClampSum(f.xLeft, int64_t(ChartTrunc(fraction * f.plotW)) + 1); };
    const int32_t axis = f.axisY + 10;
    Gdiplus::DashStyle dash = Gdiplus::DashStyleSolid;
    // Draws with P as it stands at the time of the call, so colour, width and dash must be set
    // first. With full set the lines cross the plot; otherwise they are ticks of 3 units. withEnd
    // tells whether the outermost value is included.
    const auto lines = [&](bool full, bool withEnd) {
        // The exact comparison with 0.8 below works because the array holds the same literal.
        // Writing one of them differently could bring the last line back into the grid.
        for (double fraction : kMajorFractions)
            if (withEnd || fraction != 0.8) {
                const int32_t x = xAt(fraction);
                pGraphics->DrawLine(&P, x, axis, x, full ? axis - ChartTrunc(0.75 * f.plotH) : axis - 3);
            }
        if (m_bShowMinorGrid)
            for (double fraction : kMinorFractions) {
                const int32_t x = xAt(fraction);
                pGraphics->DrawLine(&P, x, axis, x, full ? axis - ChartTrunc(0.75 * f.plotH) : axis - 3);
            }
    };
    if (m_nCoordinateStyle == 1) {
        // The box reaches from 0.7 of the plot height above y0 to 0.05 below it, so its bottom
        // edge coincides with the axis line.
        pGraphics->DrawRectangle(&P, f.xLeft, f.y0 - ChartTrunc(0.7 * f.plotH), ChartTrunc(0.82 * f.plotW),
                                 ChartTrunc(0.75 * f.plotH));
        const bool grid = ChartDashStyle(m_nGridlineStyle, dash);
        P.SetColor(ChartColor(grid ? m_clrGridline : m_clrAxis));
        P.SetWidth(1.0f);
        P.SetDashStyle(dash);
        // Grid lines stop short of the box's right edge; without them every value gets a tick.
        lines(grid, !grid);
    } else {
        // The open style has no box: a value axis 0.85 of the plot wide, a little past the last
        // tick at 0.8, and a category axis up to yTop, each closed by a tick of 3 units.
        const int32_t xEnd = ChartClampSum(f.xLeft, ChartTrunc(0.85 * f.plotW));
        pGraphics->DrawLine(&P, f.xLeft, axis, xEnd, axis);
        pGraphics->DrawLine(&P, xEnd, axis, xEnd, axis - 3);
        pGraphics->DrawLine(&P, f.xLeft, axis, f.xLeft, f.yTop);
        pGraphics->DrawLine(&P, f.xLeft, f.yTop, f.xLeft + 3, f.yTop);
        lines(false, true);
    }
    P.SetColor(ChartColor(m_clrBarBorder));
    P.SetDashStyle(Gdiplus::DashStyleSolid);
}

void CGraphObject::DrawHorizontalPercentScale(Gdiplus::Graphics* pGraphics, const ChartHorizontalFrame& f, float top)
{
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisLabel));
    for (const PercentTick& t : kPercentTicks) {
        // Shifts the text 5 units left of its position. With plotW 500 the 60 % label starts at
        // xLeft + 235 - 5 = xLeft + 230.
        const float x = t.fFraction < 0 ? float(f.xLeft - 3) : float(f.xLeft + t.fFraction * f.plotW - 5);
        pGraphics->DrawString(FormatString(QStringLiteral("%d%%"), t.nPercent), &font, PointF(x, top), &format, &brush);
    }
}

void CGraphObject::Draw2DBarH(Gdiplus::Graphics* pGraphics) { DrawClusteredBarsH(pGraphics, kBarH); }

void CGraphObject::Draw2DBarHD(Gdiplus::Graphics* pGraphics) { DrawClusteredBarsH(pGraphics, kBarHD); }

void CGraphObject::Draw2DStackedBarH(Gdiplus::Graphics* pGraphics) { DrawStackedBarsH(pGraphics, false); }

void CGraphObject::Draw2DPercentageBarH(Gdiplus::Graphics* pGraphics) { DrawStackedBarsH(pGraphics, true); }

void CGraphObject::DrawClusteredBarsH(Gdiplus::Graphics* pGraphics, int32_t type)
{
    const bool midZero = type == kBarHD;
    // The middle-zero chart is always boxed, and stays so.
    if (midZero)
        m_nCoordinateStyle = 1;
    const ChartHorizontalFrame f = HorizontalFrame();
    Gdiplus::Pen P(ChartColor(m_clrAxis), float(m_nAxisLineWidth));
    const int32_t boxTop = ChartTrunc(f.y0 - 0.7 * f.plotH);
    if (midZero) {
        pGraphics->DrawRectangle(&P, f.xLeft, boxTop, ChartTrunc(0.82 * f.plotW), ChartTrunc(0.75 * f.plotH));
        Gdiplus::DashStyle dash = Gdiplus::DashStyleSolid;
        const bool grid = ChartDashStyle(m_nGridlineStyle, dash);
        P.SetColor(ChartColor(grid ? m_clrGridline : m_clrAxis));
        P.SetWidth(1.0f);
        P.SetDashStyle(dash);
        for (int32_t k = 1; k <= 9; ++k) {
            // Ten steps of 0.082 make up the box width of 0.82, and the nine inner lines lie
            // between them. The fifth falls at 0.41, the middle, where the zero line is drawn
            // later.
            const int32_t x = ChartTrunc(f.xLeft + k * 0.082 * f.plotW);
            if (grid)
                pGraphics->DrawLine(&P, x, boxTop, x, f.axisY + 10);
            else
                pGraphics->DrawLine(&P, x, f.axisY + 10, x, f.axisY + 7);
        }
        P.SetColor(ChartColor(m_clrBarBorder));
        P.SetDashStyle(Gdiplus::DashStyleSolid);
        P.SetWidth(1.0f);
    } else {
        DrawHorizontalFrame(pGraphics, f, P);
    }
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    // Bars about a middle zero need the largest magnitude, since a negative value may be the
    // longest bar and both sides share one scale.
    const float dataMax = midZero ? LargestMagnitude() : LargestValue(false);
    // The user's maximum takes effect only when it exceeds the data, so it can lengthen the scale
    // but not cut it below the largest value.
    const float max = m_fMaxValue > dataMax ? m_fMaxValue : dataMax;
    // A user minimum below 0.001, negative ones included, counts as zero. The middle-zero chart
    // ignores it, because its bars must start at zero.
    const float min = !midZero && m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    // This is the bottom edge of the lowest bar. Positions are summed in 64 bits and narrowed with
    // ClampToInt only where an int32_t is needed.
    const int64_t yStart = int64_t(f.axisY) - (nC == 1 ? 2 : 4) * int64_t(f.barGap);
    const BOOL whole = AllValuesWhole();
    if (midZero)
        DrawHorizontalMidZeroValueLabels(pGraphics, ClampToInt(yStart), max, whole);
    else
        DrawHorizontalValueLabels(pGraphics, ClampToInt(yStart), max, min, whole);

    const Gdiplus::Pen Q(ChartColor(m_clrAxis), 1.0f);
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat near = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush labelBrush(ChartColor(m_clrAxisLabel));
    const Gdiplus::Font valueFont = ChartFont(m_strValueFont, m_nValueFontSize);
    Gdiplus::StringFormat valueFormat = ChartFormat(Gdiplus::StringAlignmentCenter);
    valueFormat.SetAlignment(Gdiplus::StringAlignmentFar);
    const int32_t xMid = ChartTrunc(f.xLeft + 0.41 * f.plotW);
    const double xRight = f.xLeft + 0.82 * f.plotW;
    // These small ticks separate neighbouring categories on the axis. The middle-zero chart has
    // none, and a boxed chart gets them only with gridline style 5.
    const bool separators = !midZero && (m_nCoordinateStyle != 1 || m_nGridlineStyle == 5);
    const float barH = float(f.barH);
    int64_t y = yStart;
    for (int32_t j = 0; j < nC; ++j) {
        // The label stands level with the band's middle, left of the axis (and right of the box).
        const QString text = GetCategoryLabel(j).ToQString();
        const RectF size = MeasureChartText(pGraphics, text, font, RectF(0.0f, 0.0f, 400.0f, 400.0f), &near);
        const int64_t yLabel = y - (int64_t(nS) * f.barH - m_nAxisLabelFontSize) / 2;
        const float ly = float(yLabel - (int64_t(nS) * f.barGap + f.barH));
        // Subtracting the measured width makes the text end at the axis, although the format
        // itself aligns it to the near side.
        pGraphics->DrawString(text, &font, PointF(float(f.xLeft) - size.Width, ly), &near, &labelBrush);
        if (midZero) {
            pGraphics->DrawString(text, &font, PointF(float(xRight), ly), &near, &labelBrush);
            const int32_t yk = ClampToInt(yLabel - ChartTrunc(size.Height / 2));
            pGraphics->DrawLine(&P, f.xLeft, yk, f.xLeft + 3, yk);
            pGraphics->DrawLine(&P, ChartTrunc(xRight), yk, ChartTrunc(xRight - 3), yk);
        }
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const float top = float(y) - barH;
            RectF bar;
            float labelX = 0.0f;
            const CString label = m_bShowValues ? ChartValueText(v, m_bIntegerValues) : CString();
            if (midZero) {
                // The width is signed: its sign picks the side of the zero line. With plotW 1000,
                // max 50 and v -25 it is -0.5 * 0.4 * 1000 = -200. The factor 0.4 keeps the
                // longest bar 0.01 of the plot width inside the box edge, which lies 0.41 from the
                // middle.
                const int32_t w = ChartTrunc(double(ChartFraction(v, max)) * 0.4 * f.plotW);
                // A rectangle needs a width that is not negative, so a bar to the left starts at
                // its far end: a w of -200 gives left edge xMid - 200 and width 200.
                bar = w > 0 ? RectF(float(xMid), top, float(w), barH) : RectF(float(xMid + w), top, float(-w), barH);
                labelX = float(xMid + w);
                // A label of a bar to the left ends at the bar's left end.
                if (w <= 0 && m_bShowValues)
                    labelX -= MeasureChartText(pGraphics, label.ToQString(), valueFont, RectF(0.0f, 0.0f, 200.0f, 200.0f),
                                               &valueFormat).Width;
            } else {
                // The scale starts at min, so a value equal to min gets no length. With min 20,
                // max 100 and fullW 400 a value of 60 gives 40 / 80 * 400 = 200.
                const int32_t w = ChartTrunc(double(ChartFraction(v - min, max - min)) * f.fullW);
                bar = RectF(float(f.xBar), top, float(w), barH);
                labelX = float(f.xBar + w);
            }
            FillChartBar(pGraphics, m_nBarFillStyle, i, m_series[i].clr, ChartBarRects::Same(bar), &P, true);
            if (m_bShowValues)
                DrawValueLabelAt(pGraphics, label, labelX, float(y));
            // Moves up to the bottom edge of the next bar. The last bar of a category adds its
            // barGap too, so categories repeat at nS * (barH + barGap) + gap: with two bars of 30,
            // barGap 5 and gap 20, that is 90 units.
            y -= f.barH + f.barGap;
        }
        if (separators && j < nC - 1) {
            const float sy = float(y - f.gap / 2);
            pGraphics->DrawLine(&Q, float(f.xBar), sy, float(f.xBar + 3), sy);
        }
        y -= f.gap;
    }
    if (midZero) {
        // The zero line comes last so that the bars meeting at it don't paint over it.
        const float zx = float(f.xLeft + 0.41 * f.plotW);
        pGraphics->DrawLine(&P, zx, float(f.y0 - 0.7 * f.plotH), zx, float(f.y0 + 0.05 * f.plotH));
    }
}

void CGraphObject::DrawStackedBarsH(Gdiplus::Graphics* pGraphics, bool percentage)
{
    const ChartHorizontalFrame f = HorizontalFrame();
    Gdiplus::Pen P(ChartColor(m_clrAxis), float(m_nAxisLineWidth));
    DrawHorizontalFrame(pGraphics, f, P);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    // Here yt is the top edge of a category's bar, unlike y in DrawClusteredBarsH, which is a
    // bottom edge.
    const int64_t yt0 = int64_t(f.axisY) - f.catH / 2 - ChartTrunc(0.05 * f.plotH);
    const float dataMax = LargestValue(true);
    const float max = m_fMaxValue > dataMax ? m_fMaxValue : dataMax;
    const float min = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;

    const Gdiplus::Pen Q(ChartColor(m_clrAxis), 1.0f);
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush labelBrush(ChartColor(m_clrAxisLabel));
    // The percent scale sets up its own format. The one chosen in this branch is for the category
    // labels, and it must be settled before the loop, which both measures and draws with it.
    if (percentage) {
        DrawHorizontalPercentScale(pGraphics, f, float(yt0 + ChartTrunc(0.12 * f.plotH) + 10));
        format = ChartFormat(Gdiplus::StringAlignmentCenter);
    } else {
        DrawHorizontalValueLabels(pGraphics, ClampToInt(yt0), max, min, AllValuesWhole());
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }
    const float catH = float(f.catH);
    int64_t yt = yt0;
    for (int32_t j = 0; j < nC; ++j) {
        const QString text = GetCategoryLabel(j).ToQString();
        const float tw = MeasureChartText(pGraphics, text, font, RectF(0.0f, 0.0f, 400.0f, 400.0f), &format).Width;
        pGraphics->DrawString(text, &font, RectF(float(f.xLeft) - tw, float(yt + m_nAxisLabelFontSize), 0.0f, 0.0f),
                              &format, &labelBrush);
        const float total = percentage ? CategorySum(j) : 0.0f;
        // Segments are laid end to end: x grows by the truncated width just drawn, so no gap opens
        // between them. A full percentage bar can therefore end a little short: three equal values
        // over a fullW of 400 give 133 each, 399 in all.
        int64_t x = f.xBar;
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const int32_t w = percentage ? ChartTrunc(double(ChartFraction(v, total)) * f.fullW)
                                         : ChartTrunc(double(ChartFraction(v - min, max - min)) * f.fullW);
            const RectF segment(float(x), float(yt), float(w), catH);
            const Gdiplus::SolidBrush fill(ChartColor(m_series[i].clr));
            pGraphics->FillRectangle(&fill, segment);
            pGraphics->DrawRectangle(&P, segment);
            if (m_bShowValues) {
                // Value labels are placed from the middle of the segment; the percentage form
                // starts them 10 units further left.
                const float mid = float(double(x) + w / 2.0);
                if (percentage)
                    DrawValueLabelAt(pGraphics, ChartValueText(ChartFraction(v * 100.0f, total), m_bIntegerValues, true),
                                     mid - 10.0f, float(yt) + catH / 2.0f);
                else
                    DrawValueLabelAt(pGraphics, ChartValueText(v, m_bIntegerValues), mid, float(yt) + catH / 2.0f);
            }
            x += w;
        }
        const float ty = float(yt + f.catH / 2);
        pGraphics->DrawLine(&Q, float(f.xLeft), ty, float(f.xLeft + 3), ty);
        // The next category lies one bar height and one gap higher, which keeps category 0 at the
        // bottom.
        yt -= int64_t(f.catH) + f.gap;
    }
}
