#include "view/CTGraphics.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <cmath>
#include <cstdlib>

using namespace Gdiplus;

COLORREF CTGraphics::Blend(COLORREF existing, COLORREF color, double f)
{
    auto mix = [f](int e, int c) { return int(f * e) + int((1.0 - f) * c); };
    return RGB(mix(GetRValue(existing), GetRValue(color)), mix(GetGValue(existing), GetGValue(color)),
               mix(GetBValue(existing), GetBValue(color)));
}

void CTGraphics::BlendPixel(CDC* pDC, int x, int y, COLORREF color, double f)
{
    pDC->SetPixelV(x, y, Blend(pDC->GetPixel(x, y), color, f));
}

void CTGraphics::DrawSmoothLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF color)
{
    if (!pDC)
        return;
    pDC->SetPixelV(x1, y1, color);
    pDC->SetPixelV(x2, y2, color);
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) >= std::abs(dy)) {
        const int step = dx >= 0 ? 1 : -1;
        for (int x = x1 + step; x != x2; x += step) {
            const double y = y1 + double(dy) * (x - x1) / dx;
            const double p = std::floor(y), f = y - p;
            BlendPixel(pDC, x, int(p), color, f);
            BlendPixel(pDC, x, int(p) + 1, color, 1.0 - f);
        }
    } else {
        const int step = dy >= 0 ? 1 : -1;
        for (int y = y1 + step; y != y2; y += step) {
            const double x = x1 + double(dx) * (y - y1) / dy;
            const double p = std::floor(x), f = x - p;
            BlendPixel(pDC, int(p), y, color, f);
            BlendPixel(pDC, int(p) + 1, y, color, 1.0 - f);
        }
    }
}

void CTGraphics::DrawSmoothEllipse(CDC* pDC, int left, int top, int right, int bottom)
{
    if (!pDC)
        return;
    const double a = (right - left) / 2.0, b = (bottom - top) / 2.0;
    if (a <= 0 || b <= 0)
        return;
    const double cx = left + a, cy = top + b;
    // Along x: the two rims above and below; along y: left and right.
    for (int x = int(std::ceil(cx - a)); x <= int(std::floor(cx + a)); ++x) {
        const double t = (x - cx) / a;
        const double h = b * std::sqrt(std::max(0.0, 1.0 - t * t));
        for (double y : {cy - h, cy + h}) {
            const double p = std::floor(y), f = y - p;
            BlendPixel(pDC, x, int(p), 0, f);
            BlendPixel(pDC, x, int(p) + 1, 0, 1.0 - f);
        }
    }
    for (int y = int(std::ceil(cy - b)); y <= int(std::floor(cy + b)); ++y) {
        const double t = (y - cy) / b;
        const double w = a * std::sqrt(std::max(0.0, 1.0 - t * t));
        for (double x : {cx - w, cx + w}) {
            const double p = std::floor(x), f = x - p;
            BlendPixel(pDC, int(p), y, 0, f);
            BlendPixel(pDC, int(p) + 1, y, 0, 1.0 - f);
        }
    }
}

void CTGraphics::DrawSmoothRect(CDC* pDC, const CRect& r, COLORREF color)
{
    DrawSmoothLine(pDC, r.left, r.top, r.right, r.top, color);
    DrawSmoothLine(pDC, r.right, r.top, r.right, r.bottom, color);
    DrawSmoothLine(pDC, r.right, r.bottom, r.left, r.bottom, color);
    DrawSmoothLine(pDC, r.left, r.bottom, r.left, r.top, color);
}

void CTGraphics::DrawBezierOutline(COLORREF color, const PointF& p1, const PointF& p2, const PointF& p3,
                                   const PointF& p4, CDC* pDC)
{
    if (!pDC)
        return;
    Graphics g(pDC);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    Pen pen(Color::FromCOLORREF(color), 0.5f);
    g.DrawBezier(&pen, p1, p2, p3, p4);
}

void CTGraphics::DrawXorCurve(COLORREF color, const PointF& p1, const PointF& p2, const PointF& p3, CDC* pDC)
{
    const PointF pts[] = {p1, p2, p3};
    DrawXorCurvePoints(color, 3, pDC, pts);
}

void CTGraphics::DrawXorCurvePoints(COLORREF color, int count, CDC* pDC, const PointF* points)
{
    if (!pDC || !points || count < 2)
        return;
    const int oldRop = pDC->SetROP2(R2_NOT);
    {
        Graphics g(pDC);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        Pen pen(Color::FromCOLORREF(color), color == RGB(255, 255, 255) ? 1.0f : 0.5f);
        g.DrawCurve(&pen, points, count);
    }
    pDC->SetROP2(oldRop);
}

void CTGraphics::DrawArrowCurves(CDC* pDC, const PointF* p)
{
    if (!pDC || !p)
        return;
    Graphics g(pDC);
    Pen pen(Color(0xFF000000u), 1.0f);
    AdjustableArrowCap cap(3.0f, 4.0f, TRUE);
    pen.SetCustomStartCap(&cap);
    pen.SetCustomEndCap(&cap);
    for (int i = 0; i < 16; i += 4)
        g.DrawBezier(&pen, p[i], p[i + 1], p[i + 2], p[i + 3]);
}
