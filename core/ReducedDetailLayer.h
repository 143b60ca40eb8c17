// Fills that overlap thousands of times (a damaged file's mesh spots or repeat copies, each as
// large as the page) are painted into one picture at a lower resolution and laid over the
// target in one draw, so that a paint ends in reasonable time; up to a budget nothing changes.
#pragma once

#include "platform/gdiplus/GdiplusTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Gdiplus {
class Graphics;
class GraphicsPath;
}

namespace ReducedDetail {

// The resolution, 1 for full, at which fills covering `pixels` device pixels (counted with
// overlaps) over an area of `areaPixels` are painted: 1 up to 64 times the area (at least
// 16 M and at most 1 G pixels), then what keeps them within that, never below 1/64.
double DetailFor(double pixels, double areaPixels);

// The work, in device pixels (counted with overlaps), one paint may spend on such fills over an
// area of `areaPixels`: 64 times the area, at least 16 M and at most 1 G.
double WorkBudget(double areaPixels);

// How many copies of a nested series (repeat copies) to step over between two filled ones: 1
// unless filling every copy of `copies` (world rectangles, first to last), each outlined by
// about `corners` points, inside `visible` would cost more than the work budget.
int32_t CopyStride(const std::vector<Gdiplus::RectF>& copies, double corners, const Gdiplus::RectF& visible,
                   double pixelsPerUnit);

// Device pixels per world unit of area under the graphics' transform; 0 when degenerate.
double PixelsPerUnit(const Gdiplus::Graphics& graphics);

// The area of `box` inside `visible`, in world units.
double AreaWithin(const Gdiplus::RectF& box, const Gdiplus::RectF& visible);

// Paints `paint` into a picture of the world area `visible` at `detail` resolution, clipped to
// `clip` (world units) when given, and draws the picture over `graphics`. Painting over
// transparent and then over the target blends as painting each fill on the target does.
void PaintLayer(Gdiplus::Graphics& graphics, const Gdiplus::RectF& visible, double detail, const Gdiplus::GraphicsPath* clip,
                const std::function<void(Gdiplus::Graphics&)>& paint);

} // namespace ReducedDetail
