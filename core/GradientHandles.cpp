#include "core/GradientHandles.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <cmath>

using Gdiplus::PointF;

Gdiplus::RectF GradientHandleSquare(PointF centre, float size)
{
    const float half = size * 0.5f;
    return Gdiplus::RectF(centre.X - half, centre.Y - half, size, size);
}

bool GradientHandleContains(PointF centre, float size, PointF point)
{
    Gdiplus::GraphicsPath square;
    square.AddRectangle(GradientHandleSquare(centre, size));
    return square.IsVisible(point) != FALSE;
}

PointF GradientStopPoint(PointF start, PointF end, float position, bool linear)
{
    const PointF from = linear ? start : end;
    const PointF to = linear ? end : start;
    return PointF(position * to.X + (1.0f - position) * from.X, position * to.Y + (1.0f - position) * from.Y);
}

float GradientPointDistance(PointF a, PointF b)
{
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    return std::sqrt(dx * dx + dy * dy);
}
