#pragma once
// The polygons the stroke tools compare: a path flattened to the outline of its area, and the
// crossings of two such outlines.
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

struct StrokePolygon {
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;
    bool Contains(const Gdiplus::PointF& p) const;
};

// The outline of the area the path fills (winding rule, flatness 0.25); a path too tangled
// for that is flattened as it is.
StrokePolygon OutlinePolygon(const Gdiplus::GraphicsPath& path);

// The polygon of a closed Bezier chain's points.
StrokePolygon ChainPolygon(const Gdiplus::PointF* points, int32_t count);
