#pragma once
// Points on ellipses by page angle, the way arcs of the path meet them.
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {

// The point of the rectangle's ellipse at a page angle (degrees clockwise from +x): where an
// arc from that angle starts. On an ellipse of no width or height the angle is taken as the
// ellipse's own parameter, so the point runs along its straight extent.
PointF ArcPoint(const RectF& rect, REAL angle);

} // namespace Gdiplus
