#include "platform/gdiplus/PathFlattener.h"

#include <cmath>

namespace Gdiplus {

namespace {

// Distance from p to the segment a-b, in double to keep deep subdivisions stable.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

struct Cubic {
    double x0, y0, x1, y1, x2, y2, x3, y3;
};

// The curve lies in the hull of its control points, so when both inner points are within the
// flatness of the chord the chord is within the flatness of the curve.
void Subdivide(const Cubic& c, double flatness, int depth, std::vector<PointF>& out)
{
    const double d1 = SegmentDistance(c.x1, c.y1, c.x0, c.y0, c.x3, c.y3);
    const double d2 = SegmentDistance(c.x2, c.y2, c.x0, c.y0, c.x3, c.y3);
    if (depth >= 16 || (d1 <= flatness && d2 <= flatness) || !std::isfinite(d1 + d2)) {
        out.emplace_back(float(c.x3), float(c.y3));
        return;
    }
    const double ax = (c.x0 + c.x1) / 2, ay = (c.y0 + c.y1) / 2;
    const double bx = (c.x1 + c.x2) / 2, by = (c.y1 + c.y2) / 2;
    const double cx = (c.x2 + c.x3) / 2, cy = (c.y2 + c.y3) / 2;
    const double abx = (ax + bx) / 2, aby = (ay + by) / 2;
    const double bcx = (bx + cx) / 2, bcy = (by + cy) / 2;
    const double mx = (abx + bcx) / 2, my = (aby + bcy) / 2;
    Subdivide({c.x0, c.y0, ax, ay, abx, aby, mx, my}, flatness, depth + 1, out);
    Subdivide({mx, my, bcx, bcy, cx, cy, c.x3, c.y3}, flatness, depth + 1, out);
}

} // namespace

void PathFlattener::FlattenCubic(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3, REAL flatness,
                                 std::vector<PointF>& out)
{
    const size_t first = out.size();
    Subdivide({p0.X, p0.Y, c1.X, c1.Y, c2.X, c2.Y, p3.X, p3.Y}, double(flatness), 0, out);
    // The end point is stored exactly, whatever the rounding of the subdivision.
    if (out.size() > first)
        out.back() = p3;
}

void PathFlattener::Flatten(std::vector<PointF>& points, std::vector<BYTE>& types, REAL flatness)
{
    std::vector<PointF> outPoints;
    std::vector<BYTE> outTypes;
    outPoints.reserve(points.size());
    outTypes.reserve(types.size());
    std::vector<PointF> piece;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const BYTE kind = types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeBezier && i + 2 < n && !outPoints.empty()) {
            piece.clear();
            FlattenCubic(outPoints.back(), points[i], points[i + 1], points[i + 2], flatness, piece);
            const BYTE flags = types[i + 2] & BYTE(~PathPointTypePathTypeMask);
            for (size_t k = 0; k < piece.size(); ++k) {
                outPoints.push_back(piece[k]);
                outTypes.push_back(k + 1 == piece.size() ? BYTE(PathPointTypeLine | flags) : BYTE(PathPointTypeLine));
            }
            i += 2;
            continue;
        }
        outPoints.push_back(points[i]);
        outTypes.push_back(kind == PathPointTypeBezier ? BYTE((types[i] & ~PathPointTypePathTypeMask) | PathPointTypeLine)
                                                       : types[i]);
    }
    points = std::move(outPoints);
    types = std::move(outTypes);
}

} // namespace Gdiplus
