/*
 * Works out the shared geometry of the flat charts and paints their bar fills. DrawFlatAxes draws
 * the axes and returns a frame made from the same plot rectangle, so bars and labels line up with
 * them; ChartLineBands then derives its category bands and value scale from that frame.
 * Coordinates are pinned to the int range instead of overflowing.
 */
#include "chart/ChartFlatLayout.h"

#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"
#include "core/ViewSettings.h"

ChartFlatFrame::ChartFlatFrame(const ChartPlot& plot, int32_t series, int32_t categories)
    : x0(plot.x0), y0(plot.y0), plotW(plot.nWidth), plotH(plot.nHeight), nS(series), nC(categories)
{
    // For a plot at 0, 0 of 400 by 300: span 320, xLeft 40, axisY 285, baseY 282 and textTop 288.
    span = ChartTrunc(0.8 * plotW);
    xLeft = ChartClampSum(x0, ChartTrunc(0.1 * plotW));
    axisY = ChartClampSum(y0, ChartTrunc(0.95 * plotH));
    baseY = ChartClampSum(axisY, -int64_t(ChartTrunc(0.01 * plotH)));
    textTop = ChartClampSum(axisY, ChartTrunc(0.01 * plotH));
}

void FillChartBar(Gdiplus::Graphics* pGraphics, int32_t style, int32_t series, COLORREF color,
                  const ChartBarRects& rects, const Gdiplus::Pen* outline, bool topToBottom)
{
    const Gdiplus::Color fill = ChartColor(color);
    // Only the solid style uses `outline`, which may be null.
    if (style != 1 && style != 2) {
        const Gdiplus::SolidBrush brush(fill);
        pGraphics->FillRectangle(&brush, rects.solid);
        if (outline)
            pGraphics->DrawRectangle(outline, rects.solid);
        return;
    }
    // The shade is the default colour's, whatever colour the series was given.
    const COLORREF shade = series >= 0 && series < kSeriesColorCount ? g_aSeriesColors[series].lighter : color;
    // The brush rectangle sets where the ramp lies, not what is painted; where the fill reaches
    // beyond it, the tile wrap mode repeats the ramp.
    const Gdiplus::RectF& on = style == 1 ? rects.gradientBrush : rects.tube;
    Gdiplus::LinearGradientBrush brush(on, ChartColor(shade), fill,
                                       topToBottom ? Gdiplus::LinearGradientModeVertical
                                                   : Gdiplus::LinearGradientModeHorizontal);
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    brush.SetGammaCorrection(TRUE);
    // Factor 1 is the end colour and 0 the start colour, so the tube has the series colour at both
    // edges and the shade in the middle.
    if (style == 2) {
        static constexpr Gdiplus::REAL kFactors[] = {1.0f, 0.0f, 1.0f};
        static constexpr Gdiplus::REAL kPositions[] = {0.0f, 0.5f, 1.0f};
        brush.SetBlend(kFactors, kPositions, 3);
    }
    pGraphics->FillRectangle(&brush, style == 1 ? rects.gradientFill : rects.tube);
}

// `percent` only adds the sign and does not scale: 12.5 becomes "12.50%", so the caller passes a
// value already in percent.
CString ChartValueText(float value, BOOL bInteger, bool percent)
{
    const char16_t* format = percent ? (bInteger ? u"%.0f%%" : u"%.2f%%") : (bInteger ? u"%.0f" : u"%.2f");
    return CString(FormatString(QStringView(format), double(value)));
}

Gdiplus::DashStyle ChartSeriesDash(int32_t lineStyle)
{
    // ChartDashStyle leaves `dash` untouched for a number it does not know, so this start value is
    // the fallback.
    Gdiplus::DashStyle dash = Gdiplus::DashStyleSolid;
    ChartDashStyle(lineStyle, dash);
    return dash;
}

ChartLineBands::ChartLineBands(const ChartFlatFrame& f, int32_t categories, bool atLeastOne)
{
    // A span of 320 over 4 categories gives bands 75 wide. A narrow span can give 0 or less, which
    // `atLeastOne` raises to 1 so that the points still advance.
    catW = categories > 0 ? (f.span - 20) / categories : 0;
    if (atLeastOne && catW < 1)
        catW = 1;
    sx0 = ChartClampSum(f.xLeft, 10);
    valueH = ChartTrunc(0.8 * f.plotH);
    zeroY = ChartClampSum(f.y0, ChartTrunc(0.93 * f.plotH));
}

int32_t ChartLineBands::Y(float fraction) const
{
    // With plotH 300 and y0 0, valueH is 240 and zeroY 279: fraction 0.5 lies at 147 and fraction
    // 1 at 15.
    return ChartClampSum(zeroY, -int64_t(ChartTrunc(double(fraction) * valueH * 1.1)));
}

ChartFlatFrame CGraphObject::DrawFlatAxes(Gdiplus::Graphics* pGraphics)
{
    const ChartPlot plot = GetPlotRect();
    DrawAxes(pGraphics, plot.x0, plot.y0, plot.nWidth, plot.nHeight);
    return ChartFlatFrame(plot, SeriesInUse(), CategoriesInUse());
}
