// The selection handles as the page objects paint them, with GDI+.
#include "core/CMyRectTracker.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QTransform>

#include <cmath>

void CMyRectTracker::DrawHandles(Gdiplus::Graphics* pGraphics) const
{
    if (!pGraphics || (m_nHandleStyle == 5 && m_nHandleMask != 8))
        return;
    const CRect& r = m_rect;
    // Integer division drops the half: edges 0 and 5 give a middle of 2.
    const int32_t midX = (r.left + r.right) / 2;
    const int32_t midY = (r.top + r.bottom) / 2;
    // Clockwise from the top-left corner.
    const CPoint handles[8] = {{r.left, r.top},     {midX, r.top},    {r.right, r.top}, {r.right, midY},
                               {r.right, r.bottom}, {midX, r.bottom}, {r.left, r.bottom}, {r.left, midY}};
    PaintHandleSquares(*pGraphics, handles);
}

void CMyRectTracker::PaintHandleSquares(Gdiplus::Graphics& graphics, std::span<const CPoint> centres, bool framed)
{
    Gdiplus::SolidBrush fill(Gdiplus::Color(0xFF369847));
    Gdiplus::Pen outline(Gdiplus::Color(0xFF0B3718), 1.0f);
    for (const CPoint& p : centres) {
        // A centre at 10 fills from 7 to 13, in whatever units the graphics' current transform
        // sets.
        graphics.FillRectangle(&fill, p.x - 3, p.y - 3, 6, 6);
        if (framed)
            graphics.DrawRectangle(&outline, p.x - 3, p.y - 3, 6, 6);
    }
}

void CMyRectTracker::DrawHandlesOnDevice(CDC* pDC) const
{
    if (!pDC)
        return;
    Gdiplus::Graphics graphics(pDC);
    DrawHandlesOnDevice(&graphics);
}

void CMyRectTracker::DrawHandlesOnDevice(Gdiplus::Graphics* pGraphics) const
{
    PaintInDevicePixels(pGraphics, [this](Gdiplus::Graphics& graphics, const PixelMapper& toPixel) {
        // Only the two corners are mapped; DrawHandles then takes the side middles from these
        // rounded pixels, so the handles line up with the device rectangle.
        CRect device(toPixel(m_rect.TopLeft()), toPixel(m_rect.BottomRight()));
        // A mirroring transform swaps the corners; this puts left before right and top before
        // bottom again.
        device.NormalizeRect();
        CMyRectTracker onDevice(device, m_nStyle);
        // A new tracker starts with handle style 4 and mask 0, so without these copies a style 5
        // tracker with a partial mask would paint all eight handles.
        onDevice.m_nHandleStyle = m_nHandleStyle;
        onDevice.m_nHandleMask = m_nHandleMask;
        onDevice.DrawHandles(&graphics);
    });
}

void CMyRectTracker::PaintInDevicePixels(
    Gdiplus::Graphics* pGraphics, const std::function<void(Gdiplus::Graphics&, const PixelMapper& toPixel)>& paint)
{
    if (!pGraphics)
        return;
    // Read before the reset below, because the mapper must describe the caller's transform; the
    // lambda keeps its own copy.
    const QTransform toDevice = pGraphics->WorldToDevice();
    const PixelMapper toPixel = [toDevice](CPoint p) {
        // Halves away from zero, as the DC maps the rectangles the page's hit test uses; the
        // nudge keeps a half that double arithmetic lands just short of.
        const auto round = [](double v) { return int32_t(std::lround(v + std::copysign(1e-7, v))); };
        const QPointF d = toDevice.map(QPointF(p.x, p.y));
        return CPoint(round(d.x()), round(d.y()));
    };
    const Gdiplus::GraphicsState state = pGraphics->Save();
    // The reset clears only the world transform, so WorldToDevice now reports what the page unit
    // and scale still add. Its inverse, set as the world transform, cancels that: a remaining
    // scale of 2 gets 0.5, and one unit becomes one pixel.
    pGraphics->ResetTransform();
    bool invertible = false;
    const QTransform fromDevice = pGraphics->WorldToDevice().inverted(&invertible);
    // With no inverse nothing is painted, but the saved state is still restored.
    if (invertible) {
        const Gdiplus::Matrix pixels(Gdiplus::REAL(fromDevice.m11()), Gdiplus::REAL(fromDevice.m12()),
                                     Gdiplus::REAL(fromDevice.m21()), Gdiplus::REAL(fromDevice.m22()),
                                     Gdiplus::REAL(fromDevice.dx()), Gdiplus::REAL(fromDevice.dy()));
        pGraphics->SetTransform(&pixels);
        pGraphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        paint(*pGraphics, toPixel);
    }
    pGraphics->Restore(state);
}
