/*
 * Cuts polygon rings and open lines to an axis-parallel rectangle and turns Bezier curves and
 * ellipses into the point lists those cuts need. A caller can ask Test first, since a shape wholly
 * inside or outside needs no cutting. FlattenBeziers, PathFigures and EllipseRing supply
 * straight-edged figures, ClipRing treats a figure as closed and ClipLine as open. The functions
 * keep no state between calls.
 */
#include "formats/metafile/MetafileClipping.h"

#include <algorithm>
#include <cmath>

namespace MetafileClip {

namespace {

// Segments per Bezier and per ellipse: smooth at the sizes icons and clip art are drawn.
constexpr int kBezierSteps = 16;
constexpr int kEllipseSteps = 64;

enum Edge { Left, Top, Right, Bottom };

bool InsideEdge(const QPointF& p, const QRectF& c, Edge e)
{
    switch (e) {
    case Left: return p.x() >= c.left();
    case Top: return p.y() >= c.top();
    case Right: return p.x() <= c.right();
    case Bottom: return p.y() <= c.bottom();
    }
    return true;
}

// Needs a and b on opposite sides of the edge, as in ClipRing; then to differs from from and the
// division holds. The coordinate on the edge is set to the edge itself, so rounding cannot leave
// the point outside. From (0,0) to (10,5) with the right edge at 4, t is 0.4 and the result (4,2).
QPointF CrossEdge(const QPointF& a, const QPointF& b, const QRectF& c, Edge e)
{
    const bool vertical = e == Left || e == Right;
    const double at = e == Left ? c.left() : e == Right ? c.right() : e == Top ? c.top() : c.bottom();
    const double from = vertical ? a.x() : a.y(), to = vertical ? b.x() : b.y();
    const double t = (at - from) / (to - from);
    const QPointF p = a + (b - a) * t;
    return vertical ? QPointF(at, p.y()) : QPointF(p.x(), at);
}

QPointF Bezier(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace

Overlap Test(const QRectF& clip, const Figure& points)
{
    // A clip with a negative side lets nothing through, so this comes before the empty figure's
    // Inside.
    if (!(clip.left() <= clip.right() && clip.top() <= clip.bottom()))
        return Overlap::Outside;
    if (points.empty())
        return Overlap::Inside;
    double l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (const QPointF& p : points) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    if (l >= clip.left() && r <= clip.right() && t >= clip.top() && b <= clip.bottom())
        return Overlap::Inside;
    if (r < clip.left() || l > clip.right() || b < clip.top() || t > clip.bottom())
        return Overlap::Outside;
    // Only the boxes were compared: a diagonal line passing a corner of the clip can end here with
    // no point visible.
    return Overlap::Crosses;
}

// Cuts against one edge after another, each pass taking the ring the last one left. The index
// wraps, so the ring must not depend on a repeated start point to be closed.
Figure ClipRing(const Figure& ring, const QRectF& clip)
{
    Figure out = ring;
    for (Edge e : {Left, Top, Right, Bottom}) {
        if (out.empty())
            break;
        Figure in;
        in.swap(out);
        for (size_t i = 0; i < in.size(); ++i) {
            const QPointF& a = in[(i + in.size() - 1) % in.size()];
            const QPointF& b = in[i];
            const bool aIn = InsideEdge(a, clip, e), bIn = InsideEdge(b, clip, e);
            if (bIn) {
                if (!aIn)
                    out.push_back(CrossEdge(a, b, clip, e));
                out.push_back(b);
            } else if (aIn) {
                out.push_back(CrossEdge(a, b, clip, e));
            }
        }
    }
    return out;
}

// A line that leaves the clip and returns gives several pieces. With a clip from x 2 to 6, the
// segment (0,0) to (10,0) has t0 0.2 and t1 0.6 and becomes (2,0) to (6,0).
std::vector<Figure> ClipLine(const Figure& line, const QRectF& clip)
{
    std::vector<Figure> pieces;
    Figure piece;
    auto flush = [&] {
        if (piece.size() >= 2)
            pieces.push_back(piece);
        piece.clear();
    };
    for (size_t i = 1; i < line.size(); ++i) {
        // Liang-Barsky: the part of the segment inside the clip, as parameters t0..t1.
        const QPointF a = line[i - 1], d = line[i] - a;
        double t0 = 0, t1 = 1;
        const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
        const double q[4] = {a.x() - clip.left(), clip.right() - a.x(), a.y() - clip.top(), clip.bottom() - a.y()};
        bool visible = true;
        for (int k = 0; k < 4 && visible; ++k) {
            // A segment parallel to this edge pair has no crossing; it is dropped only if it lies
            // beyond the edge.
            if (p[k] == 0) {
                visible = q[k] >= 0;
            } else {
                const double t = q[k] / p[k];
                if (p[k] < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
                visible = t0 <= t1;
            }
        }
        if (!visible) {
            flush();
            continue;
        }
        const QPointF from = a + d * t0, to = a + d * t1;
        if (piece.empty() || piece.back() != from) {
            flush();
            piece.push_back(from);
        }
        piece.push_back(to);
        if (t1 < 1)
            flush();
    }
    flush();
    return pieces;
}

// Each triple starts at the point before it. Points left over after the last whole triple are
// ignored: six points give 1 + 16 = 17.
Figure FlattenBeziers(const Figure& chain)
{
    Figure out;
    if (chain.empty())
        return out;
    out.push_back(chain[0]);
    for (size_t i = 1; i + 2 < chain.size(); i += 3)
        for (int s = 1; s <= kBezierSteps; ++s)
            out.push_back(Bezier(chain[i - 1], chain[i], chain[i + 1], chain[i + 2], double(s) / kBezierSteps));
    return out;
}

std::vector<Figure> PathFigures(const Figure& points, const std::vector<int>& types)
{
    std::vector<Figure> figures;
    const size_t n = std::min(points.size(), types.size());
    for (size_t i = 0; i < n; ++i) {
        // Strips the close flag, so 131 counts as 3.
        const int type = types[i] & 0x7F;
        if (type == 0 || figures.empty()) {
            figures.emplace_back(1, points[i]);
        } else if (type == 3 && i + 2 < n && figures.back().size() > 0) {
            const QPointF start = figures.back().back();
            for (int s = 1; s <= kBezierSteps; ++s)
                figures.back().push_back(Bezier(start, points[i], points[i + 1], points[i + 2], double(s) / kBezierSteps));
            i += 2;
        } else {
            // Also takes the points of a Bezier run too short for a whole triple, as line points.
            figures.back().push_back(points[i]);
        }
    }
    return figures;
}

Figure EllipseRing(QPointF centre, double rx, double ry)
{
    Figure ring;
    ring.reserve(kEllipseSteps);
    for (int s = 0; s < kEllipseSteps; ++s) {
        const double a = 2 * M_PI * s / kEllipseSteps;
        ring.emplace_back(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a));
    }
    return ring;
}

} // namespace MetafileClip
