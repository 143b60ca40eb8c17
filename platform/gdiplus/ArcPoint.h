#pragma once
// Points on ellipses by page angle, the way arcs of the path meet them.
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {

// The point of the rectangle's ellipse at a page angle (degrees clockwise from +x): where an
// arc from that angle starts. On an ellipse of no width or height the angle is taken as the
// ellipse's own parameter, so the point runs along its straight extent.
PointF ArcPoint(const RectF& rect, REAL angle);
// The ellipse parameter of that point as its cosine and sine: the same for every ellipse of
// one proportion of height to width, so many such ellipses need it worked out once.
void ArcDirection(REAL angle, REAL width, REAL height, double& cosine, double& sine);

} // namespace Gdiplus
