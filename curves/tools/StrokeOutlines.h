#pragma once
// The areas the stroke tools make of a dragged stroke (points local to the curve being edited):
// the band a stroke of constant width sweeps, the stroke widened by a round pen, and a tapered
// outline that is full width at the first point and ends in a point at the last. Each is
// appended to the path as one closed figure whose points are a Bezier sequence.
#include "platform/gdiplus/GraphicsPath.h"

#include <cstdint>

// The swept band of width `width`: a square for one point, a quadrilateral for two, else the
// splines through both side lines; every side is a Bezier.
void BuildSweptStrokeArea(int32_t n, const Gdiplus::PointF* points, Gdiplus::GraphicsPath* out, float width);

// Shape 0: the spline through the points widened by a round pen of `width`, cut to 3k+1
// points; shape 1: the tapered outline of `width`, whose two sides meet once at the tip.
void BuildStrokeShape(int32_t shape, const Gdiplus::PointF* points, Gdiplus::GraphicsPath* out, int32_t n,
                      float width);
