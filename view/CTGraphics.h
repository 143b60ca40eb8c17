#pragma once
// Previews the tools draw straight onto a DC while the mouse is dragged: anti-aliased lines,
// ellipses and rectangles blended pixel by pixel, and thin GDI+ curves.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"

class CDC;

class CTGraphics {
public:
    virtual ~CTGraphics() = default;

    // Both ends set to `color`; each step along the longer axis blends the two pixels that
    // straddle the exact position by its fraction.
    void DrawSmoothLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF color);
    // A black ellipse inscribed in the rectangle, in one sweep along each axis.
    void DrawSmoothEllipse(CDC* pDC, int left, int top, int right, int bottom);
    void DrawSmoothRect(CDC* pDC, const CRect& rect, COLORREF color);
    void DrawBezierOutline(COLORREF color, const Gdiplus::PointF& p1, const Gdiplus::PointF& p2,
                           const Gdiplus::PointF& p3, const Gdiplus::PointF& p4, CDC* pDC);
    void DrawXorCurve(COLORREF color, const Gdiplus::PointF& p1, const Gdiplus::PointF& p2, const Gdiplus::PointF& p3,
                      CDC* pDC);
    void DrawXorCurvePoints(COLORREF color, int count, CDC* pDC, const Gdiplus::PointF* points);
    // Four Beziers (points 0-3, 4-7, 8-11, 12-15) with arrow heads at both ends.
    void DrawArrowCurves(CDC* pDC, const Gdiplus::PointF* points16);

    // The blend of one pixel: fraction f of the existing colour, 1 - f of `color`, each
    // channel product truncated.
    static COLORREF Blend(COLORREF existing, COLORREF color, double f);

private:
    void BlendPixel(CDC* pDC, int x, int y, COLORREF color, double f);
};
