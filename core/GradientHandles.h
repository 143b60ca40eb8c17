#pragma once
// Geometry of the interactive gradient handles: the squares drawn and hit-tested around the
// handle points and the place of a custom stop on the guide line, all in page units.
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
}

// Start, end and custom-stop handles are 16-unit squares (painted with a 12-unit square
// inside); the two middle handles of a two-colour gradient are 8-unit squares.
inline constexpr float kGradientHandleSize = 16.0f;
inline constexpr float kGradientHandleInnerSize = 12.0f;
inline constexpr float kGradientMiddleHandleSize = 8.0f;
// A dragged start or end this close to the other's x (or y) makes the guide line upright
// (or level).
inline constexpr float kGradientSnapDistance = 3.0f;

// The square of side `size` centred on `centre`.
Gdiplus::RectF GradientHandleSquare(Gdiplus::PointF centre, float size);

// True when `point` lies in the square of side `size` centred on `centre` (the path test of
// the square).
bool GradientHandleContains(Gdiplus::PointF centre, float size, Gdiplus::PointF point);

// Where the custom stop at `position` (0..1) sits: position 0 at the start of a linear fill,
// at the end for the other fills (whose centre is the start).
Gdiplus::PointF GradientStopPoint(Gdiplus::PointF start, Gdiplus::PointF end, float position, bool linear);

// The distance between two points, in float.
float GradientPointDistance(Gdiplus::PointF a, Gdiplus::PointF b);
