#pragma once
// What the flat two-axis charts share: the plot frame under the category axis, the bar fills
// (solid with outline, gradient, tube), the value label texts and the percentage scale.
#include "chart/CGraphObject.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CString.h"

#include <cstdint>

namespace Gdiplus {
class Graphics;
class Pen;
}

// The plot frame of the vertical bar, line and area charts.
struct ChartFlatFrame {
    int32_t x0 = 0, y0 = 0;
    int32_t plotW = 0, plotH = 0;
    int32_t span = 0;      // the width the categories share
    int32_t xLeft = 0;     // the value axis
    int32_t axisY = 0;     // the category axis
    int32_t baseY = 0;     // the foot of every bar
    int32_t textTop = 0;   // top of the category label row
    int32_t nS = 0, nC = 0;   // the series and categories in use
    ChartFlatFrame(const ChartPlot& plot, int32_t series, int32_t categories);
};

// The plot frame of the horizontal bar charts: categories up the value axis, bands from the
// bottom.
struct ChartHorizontalFrame {
    int32_t x0 = 0, y0 = 0;
    int32_t plotW = 0, plotH = 0;
    int32_t nS = 0, nC = 0;
    int32_t xLeft = 0;    // the category axis
    int32_t axisY = 0;    // the value axis lies 10 below
    int32_t yTop = 0;     // the category axis's upper end
    int32_t span = 0;     // the height the bands share
    int32_t gap = 0, barGap = 0, catH = 0, barH = 0;
    float fullW = 0.0f;   // a bar's length at the scale maximum
    int32_t xBar = 0;     // where the bars start
};

// The category bands of the line and area charts: the points of category j sit at cx(j).
struct ChartLineBands {
    int32_t catW = 0;
    int32_t sx0 = 0;      // left edge of the first band
    int32_t valueH = 0;
    int32_t zeroY = 0;    // the y of the scale minimum
    ChartLineBands(const ChartFlatFrame& f, int32_t categories, bool atLeastOne);
    int32_t Centre(int32_t j) const { return ClampToInt(int64_t(sx0) + catW / 2 + int64_t(j) * catW); }
    // zeroY - trunc(fraction * valueH * 1.1): the y of a value at `fraction` of the scale.
    int32_t Y(float fraction) const;
};

// How a clustered bar's value becomes its height above the foot.
struct ChartBarScale {
    float fMin;
    float fMax;
    float fFullH;
    int32_t nBaseY;
};

// Where one bar's fill styles paint: style 0 fills and outlines `solid`, style 1 lays its
// gradient on `gradientBrush` and fills `gradientFill`, style 2 lays its tube on `tube` and
// fills it.
struct ChartBarRects {
    Gdiplus::RectF solid;
    Gdiplus::RectF gradientBrush;
    Gdiplus::RectF gradientFill;
    Gdiplus::RectF tube;
    static ChartBarRects Same(const Gdiplus::RectF& r) { return {r, r, r, r}; }
};

// A bar of series `series` in `color` by fill style (any style but 1 and 2 is solid). The
// gradient runs from the series' default shade to its colour, left to right (vertical bars)
// or top to bottom (horizontal bars).
void FillChartBar(Gdiplus::Graphics* pGraphics, int32_t style, int32_t series, COLORREF color,
                  const ChartBarRects& rects, const Gdiplus::Pen* outline, bool topToBottom);

// A value label: "%.0f" or "%.2f", with a percent sign when `percent`.
CString ChartValueText(float value, BOOL bInteger, bool percent = false);
// The series pen's dash style by line style; any other number is solid.
Gdiplus::DashStyle ChartSeriesDash(int32_t lineStyle);
