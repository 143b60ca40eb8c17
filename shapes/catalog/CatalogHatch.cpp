/*
 * Reduces a family of evenly spaced strokes to the index range that can touch the visible area,
 * and draws that range. DrawHatch picks the axis the step runs along, gets the clip bounds from
 * VisibleArea and the indices from VisibleSpan, then loops over them. CountWhile stands apart: it
 * turns a limit into a stroke count of the kind DrawHatch takes. Positions are worked out in
 * double and narrowed to float only for drawing.
 */
#include "shapes/catalog/CatalogHatch.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cmath>

namespace catalog {

int64_t CountWhile(double limit, double pitch, double offset)
{
    // Both tests are negated so that a NaN pitch or limit fails them and gives 0.
    if (!(pitch > 0.0) || !(limit > pitch * offset))
        return 0;
    // A count beyond what a frame of page units allows is never needed.
    const double guess = std::min(std::ceil(limit / pitch - offset), 4e18);
    int64_t n = std::max<int64_t>(0, int64_t(guess));
    // The division may round to either side, so both loops settle n with the product itself. For
    // limit 10, pitch 3, offset 0 the guess is ceil(3.33) = 4; 3·3 is below 10 and 3·4 is not, so
    // 4 stays.
    while (n > 0 && pitch * (double(n - 1) + offset) >= limit)
        --n;
    while (pitch * (double(n) + offset) < limit)
        ++n;
    return n;
}

Gdiplus::RectF VisibleArea(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::RectF visible;
    if (!pGraphics || pGraphics->GetVisibleClipBounds(&visible) != Gdiplus::Ok)
        return Gdiplus::RectF(-4e9f, -4e9f, 8e9f, 8e9f);
    return visible;
}

Span VisibleSpan(double origin, double pitch, int64_t count, double lo, double hi, double reach)
{
    if (count <= 0 || !(hi >= lo))
        return {0, -1};
    // With no pitch the strokes coincide, so all show or none do, and the division below is
    // avoided.
    if (pitch == 0.0) {
        const bool bSeen = origin >= lo - reach && origin <= hi + reach;
        return bSeen ? Span{0, count - 1} : Span{0, -1};
    }
    // A negative pitch turns the bounds round, hence the swap. Origin 0, pitch 10, lo 25, hi 60
    // and reach 5 give 2 and 6.5, so indices 2 to 6.
    double a = (lo - reach - origin) / pitch, b = (hi + reach - origin) / pitch;
    if (a > b)
        std::swap(a, b);
    a = std::ceil(a);
    b = std::floor(b);
    // Compared and clamped as doubles, because a quotient beyond int64_t must not reach the cast.
    if (!(a <= b) || b < 0.0 || a > double(count - 1))
        return {0, -1};
    return {int64_t(std::max(0.0, a)), int64_t(std::min(b, double(count - 1)))};
}

void DrawHatch(Gdiplus::Graphics* pGraphics, const Gdiplus::Pen* pPen, const Hatch& hatch, int64_t count)
{
    if (!pGraphics)
        return;
    const Gdiplus::RectF v = VisibleArea(pGraphics);
    const bool bAcross = hatch.step.X != 0.0f;
    const double origin = bAcross ? hatch.start.X : hatch.start.Y;
    const double pitch = bAcross ? hatch.step.X : hatch.step.Y;
    const double lo = bAcross ? v.X : v.Y, hi = lo + (bAcross ? v.Width : v.Height);
    const double slack = 4.0 + (pPen ? double(pPen->GetWidth()) : 0.0);
    // A stroke may start outside the area and still run into it, so the reach covers its whole
    // extent along the step, in either direction, plus the pen's width.
    const double reach = std::fabs(double(bAcross ? hatch.delta.X : hatch.delta.Y)) + slack;
    // Across the step the strokes share one run, which the visible area may miss altogether.
    const double from = bAcross ? hatch.start.Y : hatch.start.X;
    const double to = from + (bAcross ? hatch.delta.Y : hatch.delta.X);
    const double crossLo = bAcross ? v.Y : v.X, crossHi = crossLo + (bAcross ? v.Height : v.Width);
    if (std::max(from, to) < crossLo - slack || std::min(from, to) > crossHi + slack)
        return;
    const Span s = VisibleSpan(origin, pitch, count, lo, hi, reach);
    for (int64_t i = s.first; i <= s.last; ++i) {
        // Computed from the index instead of summed up, so rounding does not build up along the
        // family.
        const float X = float(double(hatch.start.X) + double(i) * hatch.step.X);
        const float Y = float(double(hatch.start.Y) + double(i) * hatch.step.Y);
        pGraphics->DrawLine(pPen, X, Y, X + hatch.delta.X, Y + hatch.delta.Y);
    }
}

} // namespace catalog
