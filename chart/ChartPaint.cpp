/*
 * Holds the small helpers the chart painters call for line dashes, text alignment and text
 * measurement; they keep no state between calls.
 */
#include "chart/ChartPaint.h"

#include "platform/gdiplus/Graphics.h"

namespace {
// The position is the style number held in charts, so reordering the entries would change how
// existing lines look.
constexpr Gdiplus::DashStyle kDashStyles[] = {Gdiplus::DashStyleSolid, Gdiplus::DashStyleDash,
                                               Gdiplus::DashStyleDashDot, Gdiplus::DashStyleDashDotDot,
                                               Gdiplus::DashStyleDot};
}

bool ChartDashStyle(int32_t style, Gdiplus::DashStyle& dash)
{
    // A refused number leaves `dash` as the caller set it, which lets callers preload their
    // fallback.
    if (style < 0 || style >= int32_t(std::size(kDashStyles)))
        return false;
    dash = kDashStyles[style];
    return true;
}

Gdiplus::StringFormat ChartFormat(Gdiplus::StringAlignment both)
{
    Gdiplus::StringFormat format;
    format.SetAlignment(both);
    format.SetLineAlignment(both);
    return format;
}

Gdiplus::RectF MeasureChartText(Gdiplus::Graphics* pGraphics, const QString& text, const Gdiplus::Font& font,
                                const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format)
{
    Gdiplus::RectF box;
    // Without a graphics object nothing is measured and the box is returned as constructed.
    if (pGraphics)
        pGraphics->MeasureString(text, &font, layout, format, &box);
    return box;
}
