#pragma once
// A typed-path curve (kind 13) from page points and their types, with an element's look.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/WinTypes.h"

#include <vector>

class CCurveObject;

// Most points one imported curve keeps; the rest of a longer outline is dropped.
inline constexpr size_t kMaxSvgCurvePoints = 1000000;
struct SvgPresentation;
struct SvgGradientFrame;

// The bounds are the points' box, each side truncated; the fill and the presentation values
// are stored, and a gradient handed over with the path builder's geometry.
CCurveObject* MakeSvgTypedPath(const std::vector<Gdiplus::PointF>& points, const std::vector<BYTE>& types,
                               const SvgPresentation& values, float lineWidth, const SvgGradientFrame& frame);
struct Affine;
// Maps points by the element's transform, each coordinate kept within the import's world.
void MapImportedPoints(std::vector<Gdiplus::PointF>& points, const Affine& m);
// The mean scale of a map, by which line widths grow.
float SvgStrokeScale(double a, double b, double c, double d);
