#include "core/WindingOutlineBox.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/PathLimits.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::PointF;

namespace {

struct V {
    double x, y;
};

// The outline merges points nearer than this; farther ones carry a direction.
constexpr double kSamePoint = 1e-9;
// A corner whose sides turn by less than this (as a sine) may be lost as a straight run.
constexpr double kMinTurn = 1e-3;

BYTE KindOf(BYTE type) { return type & Gdiplus::PathPointTypePathTypeMask; }

bool Distinct(const V& a, const V& b)
{
    const double d2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    // Far apart is clear without the root; near the limit it is compared as the outline does.
    return d2 > 4 * kSamePoint * kSamePoint || std::sqrt(d2) > kSamePoint;
}

// Apart by far more than the outline merges: three such ends keep three points when flattened.
bool WellApart(const PointF& a, const PointF& b)
{
    const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y;
    return dx * dx + dy * dy > 1e-12;
}

bool InRange(const PointF& p)
{
    return std::fabs(p.X) <= Gdiplus::kMaxPathCoordinate && std::fabs(p.Y) <= Gdiplus::kMaxPathCoordinate;
}

// Points nearer a side than this count as holding it too.
double Margin(double extent) { return std::max(1e-3, 1e-6 * extent); }

struct Box {
    double x0, x1, y0, y1;

    void Add(const PointF& p)
    {
        x0 = std::min(x0, double(p.X)), x1 = std::max(x1, double(p.X));
        y0 = std::min(y0, double(p.Y)), y1 = std::max(y1, double(p.Y));
    }
    bool Holds(const PointF& p) const { return p.X > x0 && p.X < x1 && p.Y > y0 && p.Y < y1; }
};

// The box of the figures' own points (the ends of their pieces, which the flattened figures
// keep, so it lies within the outline's box). False when a point is out of the outline's range
// (it refuses those) or a figure's first three ends do not differ (whether such a figure fills
// anything only its flattening tells). Pieces are read as the flattening reads them.
bool FindEndBox(const std::vector<PointF>& raw, const std::vector<BYTE>& types, Box& box)
{
    const size_t n = raw.size();
    if (n == 0 || !InRange(raw[0]))
        return false;
    box = {raw[0].X, raw[0].X, raw[0].Y, raw[0].Y};
    PointF ends[3];
    int seen = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && KindOf(types[i]) == Gdiplus::PathPointTypeStart) {
            if (seen < 3)
                return false;
            seen = 0;
        }
        if (KindOf(types[i]) == Gdiplus::PathPointTypeBezier && i + 2 < n && i > 0) {
            if (!InRange(raw[i]) || !InRange(raw[i + 1]))
                return false;
            i += 2;
        }
        const PointF& p = raw[i];
        if (!InRange(p))
            return false;
        box.Add(p);
        if (seen < 3) {
            if (seen > 0 && !WellApart(p, ends[seen - 1]))
                continue;
            if (seen == 2 && !WellApart(p, ends[0]))
                continue;
            ends[seen++] = p;
        }
    }
    return seen == 3;
}

// The flattened figures the outline fills, as it takes them: repeats dropped, a closed
// figure's closing repeat dropped. Beziers wholly inside an interior box stand for their
// chords: none of their points comes near a side of the outline's box.
class FilledFigures {
public:
    std::vector<V> points;
    std::vector<size_t> starts;  // first point of each figure, then one past the last

    // False when a figure has fewer than three points (only the outline tells what it fills).
    bool Build(const std::vector<PointF>& raw, const std::vector<BYTE>& types, float flatness, const Box& interior)
    {
        points.clear();
        starts.clear();
        m_dropped = false;
        const size_t n = raw.size();
        PointF last;
        for (size_t i = 0; i < n; ++i) {
            if (i == 0 || KindOf(types[i]) == Gdiplus::PathPointTypeStart)
                Finish(), Begin();
            BYTE flags = types[i];
            if (KindOf(types[i]) == Gdiplus::PathPointTypeBezier && i + 2 < n && i > 0) {
                if (interior.Holds(last) && interior.Holds(raw[i]) && interior.Holds(raw[i + 1]) &&
                    interior.Holds(raw[i + 2])) {
                    Add(raw[i + 2]);
                } else {
                    m_curve.clear();
                    Gdiplus::PathFlattener::FlattenCubic(last, raw[i], raw[i + 1], raw[i + 2], flatness, m_curve);
                    for (const PointF& p : m_curve)
                        Add(p);
                }
                last = raw[i + 2];
                flags = types[i + 2];
                i += 2;
            } else {
                Add(raw[i]);
                last = raw[i];
            }
            if (flags & Gdiplus::PathPointTypeCloseSubpath)
                m_closed = true;
        }
        Finish();
        starts.push_back(points.size());
        return !m_dropped && !points.empty();
    }

private:
    std::vector<PointF> m_curve;
    size_t m_start = 0;
    bool m_closed = false;
    bool m_open = false;
    bool m_dropped = false;

    void Begin()
    {
        m_start = points.size();
        m_closed = false;
        m_open = true;
    }
    void Add(const PointF& p)
    {
        const V v{p.X, p.Y};
        if (points.size() == m_start || Distinct(v, points.back()))
            points.push_back(v);
    }
    void Finish()
    {
        if (!m_open)
            return;
        m_open = false;
        size_t count = points.size() - m_start;
        if (m_closed && count > 1 && !Distinct(points.back(), points[m_start]))
            points.pop_back(), --count;
        if (count < 3) {
            m_dropped = true;
            return;
        }
        // An open figure ending on its start closes with no length: the corner is the start.
        if (!Distinct(points.back(), points[m_start]))
            points.pop_back();
        starts.push_back(m_start);
    }
};

bool Turns(const V& a, const V& c, const V& b)
{
    const double ax = a.x - c.x, ay = a.y - c.y, bx = b.x - c.x, by = b.y - c.y;
    const double cross = ax * by - ay * bx;
    return std::fabs(cross) > kMinTurn * std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
}

double SquaredDistanceToSegment(const V& p, const V& a, const V& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// One side of the box: its extreme coordinate, the corner found holding it and how many
// points lie within the margin of it.
struct Side {
    bool alongY;
    double extreme, margin;
    size_t corner = 0;
    bool found = false;
    size_t near = 0;

    double Coord(const V& v) const { return alongY ? v.y : v.x; }
};

// Each side looks for a point holding it exactly at a corner that truly turns, and counts the
// points near it.
void FindCorners(const FilledFigures& f, Side* sides, int count)
{
    const size_t figures = f.starts.size() - 1;
    for (size_t k = 0; k < figures; ++k) {
        const size_t begin = f.starts[k], end = f.starts[k + 1];
        for (size_t i = begin; i < end; ++i) {
            const V& v = f.points[i];
            for (int s = 0; s < count; ++s) {
                Side& side = sides[s];
                const double c = side.Coord(v);
                if (std::fabs(c - side.extreme) > side.margin)
                    continue;
                ++side.near;
                if (side.found || c != side.extreme || end - begin < 3)
                    continue;
                const size_t prev = i == begin ? end - 1 : i - 1, next = i + 1 == end ? begin : i + 1;
                if (Turns(f.points[prev], v, f.points[next])) {
                    side.corner = i;
                    side.found = true;
                }
            }
        }
    }
}

// A side is certain when its corner was found and no other piece of the path comes within
// the margin of it: just outside the corner nothing winds, just inside one side winds once,
// so the filled area reaches it. A piece can only come that near through a point within the
// margin of the side, so only those are checked.
bool SideIsCertain(const FilledFigures& f, const Side& side)
{
    if (!side.found)
        return false;
    if (side.near == 1)
        return true;
    const V& c = f.points[side.corner];
    const double m2 = side.margin * side.margin;
    const size_t figures = f.starts.size() - 1;
    for (size_t k = 0; k < figures; ++k) {
        const size_t begin = f.starts[k], end = f.starts[k + 1];
        for (size_t i = begin; i < end; ++i) {
            if (i == side.corner || std::fabs(side.Coord(f.points[i]) - side.extreme) > side.margin)
                continue;
            const size_t prev = i == begin ? end - 1 : i - 1, next = i + 1 == end ? begin : i + 1;
            // The corner's own sides meet it by right.
            if (prev != side.corner && SquaredDistanceToSegment(c, f.points[i], f.points[prev]) <= m2)
                return false;
            if (next != side.corner && SquaredDistanceToSegment(c, f.points[i], f.points[next]) <= m2)
                return false;
        }
    }
    return true;
}

} // namespace

bool FindWindingOutlineBox(const Gdiplus::GraphicsPath& path, Gdiplus::REAL flatness, OutlineBox& box)
{
    const std::vector<PointF>& raw = path.Points();
    const std::vector<BYTE>& types = path.Types();
    Box ends;
    if (!(flatness > 0) || !std::isfinite(flatness) || !FindEndBox(raw, types, ends))
        return false;
    // The margin grows with the box; twice the end box's margin leaves room for the growth.
    const double innerX = 2 * Margin(ends.x1 - ends.x0), innerY = 2 * Margin(ends.y1 - ends.y0);
    const Box interior{ends.x0 + innerX, ends.x1 - innerX, ends.y0 + innerY, ends.y1 - innerY};
    thread_local FilledFigures figures;
    if (!figures.Build(raw, types, flatness, interior))
        return false;
    double minX = figures.points[0].x, maxX = minX, minY = figures.points[0].y, maxY = minY;
    for (const V& v : figures.points) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const double marginX = Margin(maxX - minX), marginY = Margin(maxY - minY);
    if (marginX > innerX || marginY > innerY)
        return false;
    Side sides[4] = {{false, minX, marginX}, {false, maxX, marginX}, {true, minY, marginY}, {true, maxY, marginY}};
    FindCorners(figures, sides, 4);
    for (const Side& side : sides)
        if (!SideIsCertain(figures, side))
            return false;
    box = {float(minX), float(minY), float(maxX), float(maxY)};
    return true;
}
