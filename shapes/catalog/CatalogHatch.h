#pragma once
// Families of evenly spaced strokes (hatching, field marks, rows of arrows) as the science
// painters draw them: how many a rule allows, and only those that can reach the visible area,
// so that a frame of any size paints in bounded time.
#include "platform/gdiplus/GdiplusTypes.h"

#include <cstdint>

namespace Gdiplus {
class Graphics;
class Pen;
} // namespace Gdiplus

namespace catalog {

// The indices first..last (empty when last < first).
struct Span {
    int64_t first, last;
};

// How many i = 0, 1, 2, ... keep pitch·(i + offset) < limit, for pitch > 0; none for a limit
// that is not a number.
int64_t CountWhile(double limit, double pitch, double offset = 0.0);

// The visible area of the Graphics in world units; very large when it cannot tell.
Gdiplus::RectF VisibleArea(Gdiplus::Graphics* pGraphics);

// The indices 0..count-1 whose position origin + i·pitch lies within lo - reach .. hi + reach.
Span VisibleSpan(double origin, double pitch, int64_t count, double lo, double hi, double reach);

// A family of strokes: stroke i runs from start + i·step to that point plus delta. The step
// runs along one axis.
struct Hatch {
    Gdiplus::PointF start, delta, step;
};

// Strokes 0..count-1 of the family with the pen, those that can show.
void DrawHatch(Gdiplus::Graphics* pGraphics, const Gdiplus::Pen* pPen, const Hatch& hatch, int64_t count);

} // namespace catalog
