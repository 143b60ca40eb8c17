#pragma once
// A built path's points and point types as arrays, for the curve code that stores them.
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

inline std::vector<Gdiplus::PointF> PathPointsOf(const Gdiplus::GraphicsPath& path)
{
    std::vector<Gdiplus::PointF> points(static_cast<size_t>(path.GetPointCount()));
    if (!points.empty())
        path.GetPathPoints(points.data(), Gdiplus::INT(points.size()));
    return points;
}

inline std::vector<BYTE> PathTypesOf(const Gdiplus::GraphicsPath& path)
{
    std::vector<BYTE> types(static_cast<size_t>(path.GetPointCount()));
    if (!types.empty())
        path.GetPathTypes(types.data(), Gdiplus::INT(types.size()));
    return types;
}
