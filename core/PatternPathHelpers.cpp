/*
 * Moves the points of existing paths, adds a chamfered figure and computes perspective corners.
 * The mirror and scale functions share one route: measure the bounds, copy points and types out
 * with ReadPath, move the points, then let Rebuild replace the path's contents in place. Only
 * coordinates change on that route, so curves, figure starts and closings survive.
 * MapPerspectiveToBox touches no path.
 */
#include "core/PatternPathHelpers.h"

#include "core/CDiagramObject.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

struct PathCopy {
    std::vector<PointF> points;
    std::vector<BYTE> types;
};

PathCopy ReadPath(const GraphicsPath& path)
{
    PathCopy copy;
    const Gdiplus::INT count = path.GetPointCount();
    copy.points.resize(size_t(count));
    copy.types.resize(size_t(count));
    if (count > 0) {
        path.GetPathPoints(copy.points.data(), count);
        path.GetPathTypes(copy.types.data(), count);
    }
    return copy;
}

// The path emptied and the moved points appended as a path of their own, unconnected.
void Rebuild(GraphicsPath& path, const PathCopy& copy)
{
    // Reset puts the fill mode back to alternate, so the mode is read first and set again
    // afterwards; without that a winding path would fill differently.
    const Gdiplus::FillMode mode = path.GetFillMode();
    GraphicsPath rebuilt(copy.points.data(), copy.types.data(), Gdiplus::INT(copy.points.size()), mode);
    path.Reset();
    path.SetFillMode(mode);
    path.AddPath(&rebuilt, FALSE);
}

// x (or y) becomes trunc(m - v) + m - extent, m the largest value truncated.
void Mirror(GraphicsPath& path, bool horizontally)
{
    PathCopy copy = ReadPath(path);
    if (copy.points.empty())
        return;
    Gdiplus::RectF bounds;
    path.GetBounds(&bounds);
    float largest = horizontally ? copy.points[0].X : copy.points[0].Y;
    for (const PointF& p : copy.points)
        largest = (horizontally ? p.X : p.Y) > largest ? (horizontally ? p.X : p.Y) : largest;
    const float m = float(int32_t(largest));
    const float extent = horizontally ? bounds.Width : bounds.Height;
    for (PointF& p : copy.points) {
        float& v = horizontally ? p.X : p.Y;
        // The distance from the far edge is cut to whole units and laid off from the near one. For
        // x from 10 to 30, m is 30 and extent 20, so 10 becomes 20 + 30 - 20 = 30 and 30 becomes
        // 10.
        v = float(int32_t(m - v)) + m - extent;
    }
    Rebuild(path, copy);
}

} // namespace

void AddChamferedRectangle(GraphicsPath& path, const Gdiplus::RectF& rect)
{
    const float x = rect.X;
    const float y = rect.Y;
    const float w = rect.Width;
    const float h = rect.Height;
    // Clockwise from the left edge just below the top-left corner; CloseFigure supplies the last
    // side, up the left edge. The cuts stay apart only if both sides measure at least 3 units.
    const PointF points[8] = {{x, y + 1.5f},         {x + 1.5f, y},         {x + w - 1.5f, y},
                              {x + w, y + 1.5f},     {x + w, y + h - 1.5f}, {x + w - 1.5f, y + h},
                              {x + 1.5f, y + h},     {x, y + h - 1.5f}};
    path.StartFigure();
    path.AddLines(points, 8);
    path.CloseFigure();
}

void MirrorPathHorizontally(GraphicsPath& path)
{
    Mirror(path, true);
}

void MirrorPathVertically(GraphicsPath& path)
{
    Mirror(path, false);
}

void ScalePathToSize(GraphicsPath& path, float width, float height)
{
    Gdiplus::RectF bounds;
    path.GetBounds(&bounds);
    if ((width == bounds.Width && height == bounds.Height) || bounds.Width == 0.0f)
        return;
    PathCopy copy = ReadPath(path);
    const float ox = bounds.X + bounds.Width / 2.0f;
    const float oy = bounds.Y + bounds.Height / 2.0f;
    // The height counts only in the test above: bounds of 20 x 10 with 40 x 10 requested give 40 x
    // 20.
    const float f = width / bounds.Width;
    for (PointF& p : copy.points)
        p = PointF(ox + f * (p.X - ox), oy + f * (p.Y - oy));
    Rebuild(path, copy);
}

void ScalePathToWidth(GraphicsPath& path, float cx, float cy, float width)
{
    Gdiplus::Rect bounds;
    path.GetBounds(&bounds);
    if (width == float(bounds.Width) || bounds.Width == 0)
        return;
    PathCopy copy = ReadPath(path);
    const float ox = float(bounds.X) + float(bounds.Width) / 2.0f;
    const float oy = float(bounds.Y) + float(bounds.Height) / 2.0f;
    const float f = width / float(bounds.Width);
    // With bounds 0, 0, 20, 10, width 40 and centre (100, 50), f is 2 and (20, 10) becomes (120,
    // 60).
    for (PointF& p : copy.points)
        p = PointF(cx + f * (p.X - ox), cy + f * (p.Y - oy));
    Rebuild(path, copy);
}

void MapPerspectiveToBox(PointF out[4], const CDiagramObject& object, float cx, float cy, float boxWidth,
                         float boxHeight)
{
    const CRect rc = object.GetBoundingRect();
    const float bw = float(rc.right - rc.left);
    const float bh = float(rc.bottom - rc.top);
    const float mx = float(rc.left) + bw / 2.0f;
    const float my = float(rc.top) + bh / 2.0f;
    // A bounding box without area has no perspective to give: the box keeps its own shape.
    if (bw == 0.0f || bh == 0.0f) {
        out[0] = PointF(cx - boxWidth / 2.0f, cy - boxHeight / 2.0f);
        out[1] = PointF(cx + boxWidth / 2.0f, cy - boxHeight / 2.0f);
        out[2] = PointF(cx - boxWidth / 2.0f, cy + boxHeight / 2.0f);
        out[3] = PointF(cx + boxWidth / 2.0f, cy + boxHeight / 2.0f);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        const PointF& p = object.m_ptPerspective[k];
        // Each axis scales on its own. For a rectangle of 200 x 100 at the origin and a 20 x 10
        // box centred on (50, 50), the corner (200, 0) becomes (60, 45).
        out[k] = PointF(cx + (p.X - mx) * boxWidth / bw, cy + (p.Y - my) * boxHeight / bh);
    }
}
