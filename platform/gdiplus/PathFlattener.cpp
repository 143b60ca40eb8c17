#include "platform/gdiplus/PathFlattener.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

// Uniform steps in t: a chord over a parameter step h strays at most h^2 / 8 x max|B''| from
// the curve, and |B''| <= 6 x max(|P0 - 2 P1 + P2|, |P1 - 2 P2 + P3|), so that many steps keep
// every chord within the flatness.
void PathFlattener::FlattenCubic(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3, REAL flatness,
                                 std::vector<PointF>& out)
{
    const double ax = double(p0.X) - 2.0 * c1.X + c2.X, ay = double(p0.Y) - 2.0 * c1.Y + c2.Y;
    const double bx = double(c1.X) - 2.0 * c2.X + p3.X, by = double(c1.Y) - 2.0 * c2.Y + p3.Y;
    const double m = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
    double steps = std::ceil(std::sqrt(0.75 * m / double(flatness)));
    if (!std::isfinite(steps) || steps < 1)
        steps = 1;
    const int n = int(std::min(steps, 4096.0));
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        out.emplace_back(float(w0 * p0.X + w1 * c1.X + w2 * c2.X + w3 * p3.X),
                         float(w0 * p0.Y + w1 * c1.Y + w2 * c2.Y + w3 * p3.Y));
    }
    out.push_back(p3);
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
