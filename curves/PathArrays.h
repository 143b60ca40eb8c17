#pragma once
// A built path's points and point types as arrays, for the curve code that stores them.
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <vector>

class CDiagramObject;

// Stores an outline built relative to the object's top-left corner as the object's outline
// path in page units, fill mode included (curves and meshes); a null path changes nothing.
void StoreRelativeOutline(CDiagramObject& object, const Gdiplus::GraphicsPath* pLocal);

inline std::vector<Gdiplus::PointF> PathPointsOf(const Gdiplus::GraphicsPath& path)
{
    std::vector<Gdiplus::PointF> points(static_cast<size_t>(std::max(path.GetPointCount(), 0)));
    if (!points.empty())
        path.GetPathPoints(points.data(), Gdiplus::INT(points.size()));
    return points;
}

inline std::vector<BYTE> PathTypesOf(const Gdiplus::GraphicsPath& path)
{
    std::vector<BYTE> types(static_cast<size_t>(std::max(path.GetPointCount(), 0)));
    if (!types.empty())
        path.GetPathTypes(types.data(), Gdiplus::INT(types.size()));
    return types;
}

// Appends the straight piece from `a` to `b` to a Bezier chain that ends at `a`: controls at one
// and three quarters, then `b`.
inline void AppendStraightBezier(std::vector<Gdiplus::PointF>& chain, const Gdiplus::PointF& a,
                                 const Gdiplus::PointF& b)
{
    chain.emplace_back(0.75f * a.X + 0.25f * b.X, 0.75f * a.Y + 0.25f * b.Y);
    chain.emplace_back(0.25f * a.X + 0.75f * b.X, 0.25f * a.Y + 0.75f * b.Y);
    chain.push_back(b);
}
