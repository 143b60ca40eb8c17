#pragma once
// What the calligraphy styles share: the offset direction of a segment, the round caps with
// their orientation rule and the joining of two offset sides into one figure.
#include "platform/gdiplus/GdiplusTypes.h"

#include <algorithm>
#include <cmath>
#include <vector>

class CCurveObject;

namespace Gdiplus {
class GraphicsPath;
}

namespace calligraphy {

using Points = std::vector<Gdiplus::PointF>;

// The curve's point count, 0 without a point array.
int32_t PointCount(const CCurveObject& curve);

// The unit normal of the segment from a to b, on the same side for every direction; a vertical
// segment takes a slope of 10,000.
Gdiplus::PointF OffsetDirection(const Gdiplus::PointF& a, const Gdiplus::PointF& b);

// Whole degrees of the line from a to b turned by a quarter, as the caps and the rounded bar take it.
int32_t QuarterTurnedAngle(const Gdiplus::PointF& a, const Gdiplus::PointF& b);

// Half circles of diameter d: behind p[0] (p[1] the next point) and ahead of p[n-1].
void AddStartCap(Gdiplus::GraphicsPath& cap, const Gdiplus::PointF* p, const Gdiplus::PointF* first,
                 const Gdiplus::PointF* second, float d);
void AddEndCap(Gdiplus::GraphicsPath& cap, const Gdiplus::PointF* p, int32_t n, float d);

// Appends the cap to the outline's current figure starting from its end nearer the outline's
// last point (on a tie, from where the cap as built ends).
void JoinCap(Gdiplus::GraphicsPath& outline, Gdiplus::GraphicsPath& cap);

// Adds a side as a Bezier chain or a cardinal spline, as a new figure or connected (reversed
// when asked) to the current figure.
void AddSide(Gdiplus::GraphicsPath& outline, const Gdiplus::PointF* side, int32_t n, bool bezier, bool connect,
             bool reversed);

// The most passes a multi-pass style paints. Stored widths stay within this many units; a
// wider brush from elsewhere spreads its passes over its width instead of running on.
inline constexpr int32_t kMaxPasses = 1000;

// pass(d) for d = start, start - step, ... while d > 0, at most kMaxPasses times; nothing for
// a width that is no finite number or a step that is not positive.
template <class Pass>
void ForEachPass(float start, float step, Pass&& pass)
{
    if (!std::isfinite(start) || !(step > 0.0f))
        return;
    step = std::max(step, start / float(kMaxPasses));
    int32_t passes = 0;
    for (float d = start; d > 0.0f && passes < kMaxPasses; d -= step, ++passes)
        pass(d);
}

// The colour, opaque, with its lightness byte moved by `amount` (wrapping).
Gdiplus::Color Shade(const Gdiplus::Color& color, int amount);

} // namespace calligraphy
