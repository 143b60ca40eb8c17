/*
 * Paints the crop rectangle as a translucent fill, then an opaque frame, then the grips on top,
 * after bringing the tracker base's rectangle into line with it.
 */
#include "core/MyClipRectObject.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

MyClipRectObject::MyClipRectObject() : CRectTracker(CRect(), dottedLine) {}

void MyClipRectObject::Draw(CDC* pDC)
{
    if (!pDC || m_rcClip.Width() <= 0 || m_rcClip.Height() <= 0)
        return;
    // The base's m_rect is refreshed only at a paint that gets this far; an empty crop rectangle
    // leaves its old value.
    m_rect = m_rcClip;
    const int32_t l = m_rcClip.left, t = m_rcClip.top, r = m_rcClip.right, b = m_rcClip.bottom;
    const int32_t w = r - l, h = b - t;
    Gdiplus::Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::SolidBrush area(Gdiplus::Color(0x50009C9C));
    graphics.FillRectangle(&area, l, t, w, h);
    Gdiplus::Pen frame(Gdiplus::Color(0xFF009C9C), 1.0f);
    graphics.DrawRectangle(&frame, l, t, w, h);
    // Grips at the corners and side middles, flush with the sides, inside the rectangle.
    const int32_t midX = (l + r) / 2 - 4, midY = (t + b) / 2 - 4;
    // With l = 100 and r = 200, midX is 146 and the grips start at 100, 146 and 192, the last
    // ending at 200.
    const int32_t grips[8][2] = {{l, t}, {midX, t}, {r - 8, t}, {r - 8, midY}, {r - 8, b - 8}, {midX, b - 8},
                                 {l, b - 8}, {l, midY}};
    Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000));
    for (const auto& g : grips)
        graphics.FillRectangle(&black, g[0], g[1], 8, 8);
}
