#pragma once
// What the curve tests share: a curve of a kind with local points, and a built path's points
// and types.
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <memory>
#include <vector>

namespace curvetest {

inline std::unique_ptr<CCurveObject> CurveOf(int32_t kind, std::vector<Gdiplus::PointF> points, bool closed = false)
{
    auto curve = std::make_unique<CCurveObject>();
    curve->m_nCurveKind = kind;
    curve->m_bClosed = closed ? TRUE : FALSE;
    curve->SetPointsAndTypes(int32_t(points.size()), points.data(), nullptr);
    return curve;
}

inline std::vector<Gdiplus::PointF> PointsOf(const Gdiplus::GraphicsPath& path) { return PathPointsOf(path); }
inline std::vector<BYTE> TypesOf(const Gdiplus::GraphicsPath& path) { return PathTypesOf(path); }

inline std::vector<Gdiplus::PointF> Outline(CCurveObject& curve)
{
    Gdiplus::GraphicsPath path;
    curve.BuildPath(&path);
    return PointsOf(path);
}

}
