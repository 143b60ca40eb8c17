#pragma once
// What the chart painters share: opaque colours, the dash styles by number, truncation of a
// fraction to a coordinate, and the fonts and formats they make for one paint.
#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cmath>
#include <cstdint>

namespace Gdiplus {
class Graphics;
}

// A COLORREF as an opaque GDI+ colour.
inline Gdiplus::Color ChartColor(COLORREF c) { return Gdiplus::Color::FromCOLORREF(c, 255); }

// A fraction become a coordinate: toward zero, NaN as 0, the values no int holds pinned.
inline int32_t ChartTrunc(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return int32_t(v);
}

// A sum of coordinates worked out wide, pinned to what an int holds.
inline int32_t ChartClampSum(int64_t a, int64_t b) { return ClampToInt(a + b); }

// Grid and series line styles 0..4 (solid, dash, dash-dot, dash-dot-dot, dot); false for any
// other number (5 is "no grid lines").
bool ChartDashStyle(int32_t style, Gdiplus::DashStyle& dash);

// A chart font: the face at `size` pixels.
inline Gdiplus::Font ChartFont(const CString& face, int32_t size, Gdiplus::INT style = Gdiplus::FontStyleRegular)
{
    return Gdiplus::Font(face.ToQString(), Gdiplus::REAL(size), style, Gdiplus::UnitPixel);
}

// A string format aligned both ways as given.
Gdiplus::StringFormat ChartFormat(Gdiplus::StringAlignment both);

// The size `text` measures in `layout` with `font` and `format`.
Gdiplus::RectF MeasureChartText(Gdiplus::Graphics* pGraphics, const QString& text, const Gdiplus::Font& font,
                                const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format);
