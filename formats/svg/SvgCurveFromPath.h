#pragma once
// A typed-path curve (kind 13) from page points and their types, with an element's look.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/WinTypes.h"

#include <vector>

class CCurveObject;
struct SvgPresentation;

// The bounds are the points' box, each side truncated; the fill and the presentation values
// are stored, and a gradient handed over with the path builder's geometry.
CCurveObject* MakeSvgTypedPath(const std::vector<Gdiplus::PointF>& points, const std::vector<BYTE>& types,
                               const SvgPresentation& values, float lineWidth);
struct Affine;
// Maps points by the element's transform, each coordinate kept within the import's world.
void MapImportedPoints(std::vector<Gdiplus::PointF>& points, const Affine& m);
// The mean scale of a map, by which line widths grow.
float SvgStrokeScale(double a, double b, double c, double d);
