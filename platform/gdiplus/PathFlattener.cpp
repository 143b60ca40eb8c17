#include "platform/gdiplus/PathFlattener.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

// Halvings of one Bezier at most: 4,096 line points, however far the curve reaches.
constexpr int kMaxDepth = 12;

struct Cubic {
    double x[4], y[4];
};

// Whether a control point strays farther than `f` from the chord p0 p3 (from its nearer end
// beyond the chord's ends). The curve lies within the hull of its four points, so within the
// farther of the two. Squared lengths throughout: this runs for every piece of every curve.
bool StraysBeyond(const Cubic& c, int i, double f)
{
    const double dx = c.x[3] - c.x[0], dy = c.y[3] - c.y[0];
    const double px = c.x[i] - c.x[0], py = c.y[i] - c.y[0];
    const double l2 = dx * dx + dy * dy, along = px * dx + py * dy;
    if (along <= 0 || l2 <= 0)
        return px * px + py * py > f * f;
    if (along >= l2)
        return (px - dx) * (px - dx) + (py - dy) * (py - dy) > f * f;
    const double cross = px * dy - py * dx;
    return cross * cross > f * f * l2;
}

// Halves the curve at t = 1/2 (de Casteljau) until both control points lie within the
// flatness of the chord, then keeps the chord's end. Coordinates that are not numbers compare
// false and end the halving at once.
void Subdivide(const Cubic& c, double flatness, int depth, std::vector<PointF>& out)
{
    if (depth >= kMaxDepth || !(StraysBeyond(c, 1, flatness) || StraysBeyond(c, 2, flatness))) {
        out.emplace_back(float(c.x[3]), float(c.y[3]));
        return;
    }
    Cubic left, right;
    auto split = [](const double* v, double* l, double* r) {
        const double a = (v[0] + v[1]) / 2, b = (v[1] + v[2]) / 2, d = (v[2] + v[3]) / 2;
        const double ab = (a + b) / 2, bd = (b + d) / 2, m = (ab + bd) / 2;
        l[0] = v[0], l[1] = a, l[2] = ab, l[3] = m;
        r[0] = m, r[1] = bd, r[2] = d, r[3] = v[3];
    };
    split(c.x, left.x, right.x);
    split(c.y, left.y, right.y);
    Subdivide(left, flatness, depth + 1, out);
    Subdivide(right, flatness, depth + 1, out);
}

} // namespace

void PathFlattener::FlattenCubic(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3, REAL flatness,
                                 std::vector<PointF>& out)
{
    const Cubic c{{p0.X, c1.X, c2.X, p3.X}, {p0.Y, c1.Y, c2.Y, p3.Y}};
    Subdivide(c, double(flatness), 0, out);
}

void PathFlattener::FlattenInto(const std::vector<PointF>& points, const std::vector<BYTE>& types, REAL flatness,
                                std::vector<PointF>& outPoints, std::vector<BYTE>& outTypes)
{
    outPoints.clear();
    outTypes.clear();
    // Curves become a few line points each: room for that, so the lists grow once.
    outPoints.reserve(points.size() * 4);
    outTypes.reserve(types.size() * 4);
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const BYTE kind = types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeBezier && i + 2 < n && !outPoints.empty()) {
            const PointF from = outPoints.back();
            FlattenCubic(from, points[i], points[i + 1], points[i + 2], flatness, outPoints);
            outTypes.resize(outPoints.size(), PathPointTypeLine);
            outTypes.back() |= types[i + 2] & BYTE(~PathPointTypePathTypeMask);
            i += 2;
            continue;
        }
        outPoints.push_back(points[i]);
        outTypes.push_back(kind == PathPointTypeBezier ? BYTE((types[i] & ~PathPointTypePathTypeMask) | PathPointTypeLine)
                                                       : types[i]);
    }
}

void PathFlattener::Flatten(std::vector<PointF>& points, std::vector<BYTE>& types, REAL flatness)
{
    std::vector<PointF> outPoints;
    std::vector<BYTE> outTypes;
    FlattenInto(points, types, flatness, outPoints, outTypes);
    points = std::move(outPoints);
    types = std::move(outTypes);
}

} // namespace Gdiplus
