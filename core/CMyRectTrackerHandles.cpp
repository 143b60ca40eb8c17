// The selection handles as the page objects paint them, with GDI+.
#include "core/CMyRectTracker.h"

#include "platform/gdi/CDC.h"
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

void CMyRectTracker::DrawHandlesOnDevice(CDC* pDC) const
{
    if (!pDC)
        return;
    CRect device = m_rect;
    pDC->LPtoDP(&device);
    device.NormalizeRect();
    CMyRectTracker onDevice(device, m_nStyle);
    onDevice.m_nHandleStyle = m_nHandleStyle;
    onDevice.m_nHandleMask = m_nHandleMask;
    // One logical unit is one device pixel while the handles paint; the clip is the DC's own.
    pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    {
        Gdiplus::Graphics graphics(pDC);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        onDevice.DrawHandles(&graphics);
    }
    pDC->RestoreDC(-1);
}
