// The selection handles as the page objects paint them, with GDI+.
#include "core/CMyRectTracker.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

void CMyRectTracker::DrawHandles(Gdiplus::Graphics* pGraphics) const
{
    if (!pGraphics || (m_nHandleStyle == 5 && m_nHandleMask != 8))
        return;
    const CRect& r = m_rect;
    const int32_t midX = (r.left + r.right) / 2;
    const int32_t midY = (r.top + r.bottom) / 2;
    // Clockwise from the top-left corner.
    const CPoint handles[8] = {{r.left, r.top},     {midX, r.top},    {r.right, r.top}, {r.right, midY},
                               {r.right, r.bottom}, {midX, r.bottom}, {r.left, r.bottom}, {r.left, midY}};
    Gdiplus::SolidBrush fill(Gdiplus::Color(0xFF369847));
    Gdiplus::Pen outline(Gdiplus::Color(0xFF0B3718), 1.0f);
    for (const CPoint& p : handles) {
        pGraphics->FillRectangle(&fill, p.x - 3, p.y - 3, 6, 6);
        pGraphics->DrawRectangle(&outline, p.x - 3, p.y - 3, 6, 6);
    }
}
