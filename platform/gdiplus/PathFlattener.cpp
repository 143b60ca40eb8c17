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

// Whether either control point strays farther than `f` from the chord p0 p3 (from its nearer
// end beyond the chord's ends). The curve lies within the hull of its four points, so within
// the farther of the two. Squared lengths throughout: this runs for every piece of every curve.
bool StraysBeyond(const Cubic& c, double f)
{
    const double dx = c.x[3] - c.x[0], dy = c.y[3] - c.y[0];
    const double l2 = dx * dx + dy * dy;
    for (int i = 1; i <= 2; ++i) {
        const double px = c.x[i] - c.x[0], py = c.y[i] - c.y[0];
        const double along = px * dx + py * dy;
        bool strays;
        if (along <= 0 || l2 <= 0) {
            strays = px * px + py * py > f * f;
        } else if (along >= l2) {
            strays = (px - dx) * (px - dx) + (py - dy) * (py - dy) > f * f;
        } else {
            const double cross = px * dy - py * dx;
            strays = cross * cross > f * f * l2;
        }
        if (strays)
            return true;
    }
    return false;
}

// Halves the curve at t = 1/2 (de Casteljau) until both control points lie within the
// flatness of the chord, then keeps the chord's end; the left half first, its right half
// waiting on a stack. Coordinates that are not numbers compare false and end the halving at
// once.
void Subdivide(const Cubic& whole, double flatness, std::vector<PointF>& out)
{
    struct Piece {
        Cubic c;
        int depth;
    };
    Piece stack[kMaxDepth + 1];
    int pending = 0;
    stack[pending++] = {whole, 0};
    const auto split = [](const double* v, double* l, double* r) {
        const double a = (v[0] + v[1]) / 2, b = (v[1] + v[2]) / 2, d = (v[2] + v[3]) / 2;
        const double ab = (a + b) / 2, bd = (b + d) / 2, m = (ab + bd) / 2;
        l[0] = v[0], l[1] = a, l[2] = ab, l[3] = m;
        r[0] = m, r[1] = bd, r[2] = d, r[3] = v[3];
    };
    while (pending > 0) {
        Piece piece = stack[--pending];
        while (piece.depth < kMaxDepth && StraysBeyond(piece.c, flatness)) {
            Piece& right = stack[pending++];
            Cubic left;
            split(piece.c.x, left.x, right.c.x);
            split(piece.c.y, left.y, right.c.y);
            right.depth = piece.depth + 1;
            piece = {left, piece.depth + 1};
        }
        out.emplace_back(float(piece.c.x[3]), float(piece.c.y[3]));
    }
}

} // namespace

void PathFlattener::FlattenCubic(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3, REAL flatness,
                                 std::vector<PointF>& out)
{
    const Cubic c{{p0.X, c1.X, c2.X, p3.X}, {p0.Y, c1.Y, c2.Y, p3.Y}};
    Subdivide(c, double(flatness), out);
}

namespace {

// The flattening of FlattenInto; without kinds when `outTypes` is null.
template <bool kKinds>
void FlattenPoints(const std::vector<PointF>& points, const std::vector<BYTE>& types, REAL flatness,
                   std::vector<PointF>& outPoints, std::vector<BYTE>* outTypes)
{
    outPoints.clear();
    // Curves become a few line points each: room for that, so the lists grow once.
    outPoints.reserve(points.size() * 4);
    if constexpr (kKinds) {
        outTypes->clear();
        outTypes->reserve(types.size() * 4);
    }
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const BYTE kind = types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeBezier && i + 2 < n && !outPoints.empty()) {
            // Halved here, not through FlattenCubic: an exported function is not inlined into
            // its own library, and a call per curve shows in the flattening of thousands.
            const PointF &from = outPoints.back(), &c1 = points[i], &c2 = points[i + 1], &to = points[i + 2];
            const Cubic c{{from.X, c1.X, c2.X, to.X}, {from.Y, c1.Y, c2.Y, to.Y}};
            Subdivide(c, double(flatness), outPoints);
            if constexpr (kKinds) {
                // A curve gives a few points: pushed into the room reserved, not a resize call each.
                while (outTypes->size() < outPoints.size())
                    outTypes->push_back(PathPointTypeLine);
                outTypes->back() |= types[i + 2] & BYTE(~PathPointTypePathTypeMask);
            }
            i += 2;
            continue;
        }
        outPoints.push_back(points[i]);
        if constexpr (kKinds)
            outTypes->push_back(kind == PathPointTypeBezier
                                    ? BYTE((types[i] & ~PathPointTypePathTypeMask) | PathPointTypeLine)
                                    : types[i]);
    }
}

} // namespace

void PathFlattener::FlattenInto(const std::vector<PointF>& points, const std::vector<BYTE>& types, REAL flatness,
                                std::vector<PointF>& outPoints, std::vector<BYTE>& outTypes)
{
    FlattenPoints<true>(points, types, flatness, outPoints, &outTypes);
}

void PathFlattener::FlattenPointsInto(const std::vector<PointF>& points, const std::vector<BYTE>& types,
                                      REAL flatness, std::vector<PointF>& outPoints)
{
    FlattenPoints<false>(points, types, flatness, outPoints, nullptr);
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
