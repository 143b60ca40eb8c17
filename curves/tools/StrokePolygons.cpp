#include "curves/tools/StrokePolygons.h"

#include "curves/PathArrays.h"

bool StrokePolygon::Contains(const Gdiplus::PointF& p) const
{
    if (points.empty())
        return false;
    const Gdiplus::GraphicsPath area(points.data(), types.data(), Gdiplus::INT(points.size()));
    return area.IsVisible(p);
}

StrokePolygon OutlinePolygon(const Gdiplus::GraphicsPath& path)
{
    Gdiplus::GraphicsPath flat;
    flat.AddPath(&path, FALSE);
    if (flat.Outline(nullptr, 0.25f) != Gdiplus::Ok) {
        flat.Reset();
        flat.AddPath(&path, FALSE);
        flat.Flatten(nullptr, 0.25f);
    }
    return {PathPointsOf(flat), PathTypesOf(flat)};
}

StrokePolygon ChainPolygon(const Gdiplus::PointF* points, int32_t count)
{
    Gdiplus::GraphicsPath chain;
    if (points && count >= 4)
        chain.AddBeziers(points, (count - 1) / 3 * 3 + 1);
    chain.CloseFigure();
    return OutlinePolygon(chain);
}
