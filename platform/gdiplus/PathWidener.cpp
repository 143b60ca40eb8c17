#include "platform/gdiplus/PathWidener.h"

#include "platform/gdiplus/PathLimits.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

struct V {
    double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, double k) { return {a.x * k, a.y * k}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double Cross(V a, V b) { return a.x * b.y - a.y * b.x; }
double Length(V a) { return std::sqrt(Dot(a, a)); }
V Unit(V a)
{
    const double l = Length(a);
    return l > 0 ? V{a.x / l, a.y / l} : V{0, 0};
}
// The left of a direction on the y-down page.
V Left(V d) { return {d.y, -d.x}; }

// 4/3 tan(22.5 degrees): the handle of a quarter-circle Bezier per unit radius.
constexpr double kQuarterHandle = 0.55228474983079;

// One closed figure of the outline: line points, and the Bezier runs of round caps.
struct Ring {
    std::vector<V> points;
    std::vector<BYTE> types;
    size_t size() const { return points.size(); }
    void push_back(V p)
    {
        points.push_back(p);
        types.push_back(PathPointTypeLine);
    }
    void Bezier(V c1, V c2, V end)
    {
        for (V p : {c1, c2, end}) {
            points.push_back(p);
            types.push_back(PathPointTypeBezier);
        }
    }
};

struct Figure {
    std::vector<V> points;
    bool closed = false;
    LineCap startCap = LineCapFlat;
    LineCap endCap = LineCapFlat;
};

std::vector<Figure> SplitFigures(const std::vector<PointF>& points, const std::vector<BYTE>& types)
{
    std::vector<Figure> figures;
    for (size_t i = 0; i < points.size(); ++i) {
        if ((types[i] & PathPointTypePathTypeMask) == PathPointTypeStart || figures.empty())
            figures.emplace_back();
        Figure& f = figures.back();
        const V p{points[i].X, points[i].Y};
        // Repeated points carry no direction.
        if (f.points.empty() || Length(p - f.points.back()) > 1e-9)
            f.points.push_back(p);
        if (types[i] & PathPointTypeCloseSubpath)
            f.closed = true;
    }
    for (Figure& f : figures)
        if (f.closed && f.points.size() > 1 && Length(f.points.back() - f.points.front()) <= 1e-9)
            f.points.pop_back();
    return figures;
}

class Outliner {
public:
    Outliner(const WidenStyle& stroke, double flatness)
        // A width of 0 is a hairline: it is widened as one unit, as it draws one pixel wide.
        : m_half(stroke.width == 0 ? 0.5 : std::fabs(double(stroke.width)) / 2), m_stroke(stroke),
          m_flatness(std::max(flatness, 1e-3))
    {
    }

    double Half() const { return m_half; }

    // Points of an arc about `c` from direction `from` turning by `sweep` radians, both ends
    // excluded.
    void Arc(V c, V from, double sweep, Ring& out) const
    {
        const double step = m_half > m_flatness ? 2 * std::acos(1 - m_flatness / m_half) : 3.14159265358979 / 2;
        const double pieces = std::ceil(std::fabs(sweep) / step);
        const int n = std::isfinite(pieces) ? int(std::clamp(pieces, 1.0, 1024.0)) : 1;
        const double a0 = std::atan2(from.y, from.x);
        for (int k = 1; k < n; ++k) {
            const double a = a0 + sweep * k / n;
            out.push_back(c + V{std::cos(a), std::sin(a)} * m_half);
        }
    }

    // The offset points at vertex p, where direction d1 arrives and d2 leaves, on the side
    // whose normal is `side` times the left normal.
    void Join(V p, V d1, V d2, double side, double len1, double len2, Ring& out) const
    {
        const V n1 = Left(d1) * (side * m_half), n2 = Left(d2) * (side * m_half);
        const double turn = Cross(d1, d2) * side; // > 0: this side is the outside of the turn
        if (std::fabs(Cross(d1, d2)) < 1e-9 && Dot(d1, d2) > 0) {
            out.push_back(p + n1);
            return;
        }
        if (turn < 0) {
            // Inside of the turn: where the two offset lines meet when that lies on both
            // segments, else through the vertex.
            const double denom = Cross(d1, d2);
            if (std::fabs(denom) > 1e-12) {
                const V a = p + n1, b = p + n2;
                const double t = Cross(b - a, d2) / denom, s = Cross(b - a, d1) / denom;
                if (t <= 0 && -t <= len1 && s >= 0 && s <= len2) {
                    out.push_back(a + d1 * t);
                    return;
                }
            }
            out.push_back(p + n1);
            out.push_back(p);
            out.push_back(p + n2);
            return;
        }
        switch (m_stroke.join) {
        case LineJoinRound: {
            out.push_back(p + n1);
            // A full reversal turns half a circle round the front of the arriving segment.
            const double sweep = std::fabs(Cross(n1, n2)) < 1e-12 ? 3.14159265358979 : std::atan2(Cross(n1, n2), Dot(n1, n2));
            Arc(p, n1, sweep, out);
            out.push_back(p + n2);
            return;
        }
        case LineJoinBevel:
            out.push_back(p + n1);
            out.push_back(p + n2);
            return;
        case LineJoinMiter:
        case LineJoinMiterClipped: {
            const V bis = Unit(Unit(n1) + Unit(n2));
            const double cosHalf = Dot(bis, Unit(n1));
            const double limit = std::max(double(m_stroke.miterLimit), 1.0) * m_half;
            if (cosHalf > 1e-9 && m_half / cosHalf <= limit) {
                out.push_back(p + bis * (m_half / cosHalf));
                return;
            }
            out.push_back(p + n1);
            if (m_stroke.join == LineJoinMiter && cosHalf > -1) {
                // Clipped at the limit: cut the miter square to the bisector at the limit distance.
                const double along = cosHalf > 1e-9 ? (limit - cosHalf * m_half) / std::sqrt(1 - cosHalf * cosHalf) : limit;
                out.push_back(p + n1 + d1 * along);
                out.push_back(p + n2 - d2 * along);
            }
            out.push_back(p + n2);
            return;
        }
        }
    }

    // How far a cap lengthens the offset lines beyond the end point: a square cap is the
    // rectangle carried on by half the width.
    double Extension(LineCap cap) const
    {
        return cap == LineCapSquare || cap == LineCapSquareAnchor ? m_half : 0;
    }

    // Caps that add points beyond the end: triangles and round caps.
    static bool Shaped(LineCap cap)
    {
        return cap == LineCapRound || cap == LineCapRoundAnchor || cap == LineCapTriangle ||
               cap == LineCapDiamondAnchor || cap == LineCapArrowAnchor;
    }

    // The cap at end point p leaving in direction d (outwards), after the left offset: its
    // points up to and including the right offset (lengthened for a square cap). A triangle
    // has its apex half the width beyond the end; a round cap is two quarter-circle Beziers.
    void Cap(V p, V d, LineCap cap, Ring& out) const
    {
        const V l = Left(d) * m_half, ahead = d * m_half;
        switch (cap) {
        case LineCapRound:
        case LineCapRoundAnchor: {
            const double k = kQuarterHandle;
            out.Bezier(p + l + ahead * k, p + ahead + l * k, p + ahead);
            out.Bezier(p + ahead - l * k, p - l + ahead * k, p - l);
            return;
        }
        case LineCapTriangle:
        case LineCapDiamondAnchor:
        case LineCapArrowAnchor:
            out.push_back(p + ahead);
            out.push_back(p - l);
            return;
        default:
            out.push_back(p - l + d * Extension(cap));
            return;
        }
    }

private:
    double m_half;
    WidenStyle m_stroke;
    double m_flatness;
};

void Emit(const Ring& ring, std::vector<PointF>& points, std::vector<BYTE>& types)
{
    if (ring.size() < 2)
        return;
    for (size_t i = 0; i < ring.size(); ++i) {
        points.emplace_back(REAL(ring.points[i].x), REAL(ring.points[i].y));
        const BYTE kind = i == 0 ? BYTE(PathPointTypeStart) : ring.types[i];
        types.push_back(i + 1 == ring.size() ? BYTE(kind | PathPointTypeCloseSubpath) : kind);
    }
}

void Emit(const std::vector<V>& polygon, std::vector<PointF>& points, std::vector<BYTE>& types)
{
    Ring ring;
    for (V p : polygon)
        ring.push_back(p);
    Emit(ring, points, types);
}

void WidenOpen(const Outliner& o, const Figure& f, Ring& ring)
{
    const std::vector<V>& p = f.points;
    const size_t n = p.size();
    std::vector<V> dir(n - 1);
    std::vector<double> len(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        dir[i] = Unit(p[i + 1] - p[i]);
        len[i] = Length(p[i + 1] - p[i]);
    }
    const double h = o.Half();
    const V back = dir[0] * o.Extension(f.startCap);
    // Left side forwards.
    ring.push_back(p[0] + Left(dir[0]) * h - back);
    for (size_t i = 1; i + 1 < n; ++i)
        o.Join(p[i], dir[i - 1], dir[i], 1, len[i - 1], len[i], ring);
    ring.push_back(p[n - 1] + Left(dir[n - 2]) * h + dir[n - 2] * o.Extension(f.endCap));
    o.Cap(p[n - 1], dir[n - 2], f.endCap, ring);
    // Right side backwards: walking back, the right side is the left of the reversed path.
    for (size_t i = n - 2; i >= 1; --i)
        o.Join(p[i], dir[i] * -1, dir[i - 1] * -1, 1, len[i], len[i - 1], ring);
    ring.push_back(p[0] - Left(dir[0]) * h - back);
    // A triangle or round start cap ends on the figure's first point again, which closes it;
    // flat and square ends close on the right offset.
    if (Outliner::Shaped(f.startCap))
        o.Cap(p[0], dir[0] * -1, f.startCap, ring);
}

void WidenClosed(const Outliner& o, const std::vector<V>& p, Ring& outer, Ring& inner)
{
    const size_t n = p.size();
    std::vector<V> dir(n);
    std::vector<double> len(n);
    for (size_t i = 0; i < n; ++i) {
        dir[i] = Unit(p[(i + 1) % n] - p[i]);
        len[i] = Length(p[(i + 1) % n] - p[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t prev = (i + n - 1) % n;
        o.Join(p[i], dir[prev], dir[i], 1, len[prev], len[i], outer);
    }
    // The right side, walked backwards from the first vertex.
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (n - k) % n;
        const size_t prev = (i + n - 1) % n;
        o.Join(p[i], dir[i] * -1, dir[prev] * -1, 1, len[i], len[prev], inner);
    }
}

// Cuts a figure into its dashes: `pattern` holds absolute on/off lengths, `offset` how far
// into the pattern the figure starts. The figure's own ends keep the start and end caps;
// every other dash end takes the dash cap.
void Dash(const Figure& f, const std::vector<double>& pattern, double offset, LineCap dashCap,
          std::vector<Figure>& out)
{
    double total = 0;
    for (double d : pattern)
        total += d;
    size_t index = 0;
    double left = pattern[0];
    offset = std::fmod(offset, total);
    if (offset < 0)
        offset += total;
    while (offset > 0) {
        const double step = std::min(offset, left);
        offset -= step;
        left -= step;
        if (left <= 0) {
            index = (index + 1) % pattern.size();
            left = pattern[index];
        }
    }
    const size_t n = f.points.size();
    const size_t segments = f.closed ? n : n - 1;
    bool on = index % 2 == 0;
    Figure dash;
    auto startDash = [&](V at, bool atFigureStart) {
        dash = Figure();
        dash.points.push_back(at);
        dash.startCap = atFigureStart && !f.closed ? f.startCap : dashCap;
        dash.endCap = dashCap;
    };
    auto endDash = [&](bool atFigureEnd) {
        if (atFigureEnd && !f.closed)
            dash.endCap = f.endCap;
        if (dash.points.size() > 1)
            out.push_back(dash);
        dash = Figure();
    };
    if (on)
        startDash(f.points[0], true);
    for (size_t s = 0; s < segments; ++s) {
        const V a = f.points[s], b = f.points[(s + 1) % n];
        const double len = Length(b - a);
        const V d = Unit(b - a);
        double t = 0;
        while (len - t > 1e-9) {
            const double step = std::min(left, len - t);
            t += step;
            left -= step;
            const V at = a + d * t;
            if (left <= 1e-9) {
                if (on) {
                    dash.points.push_back(at);
                    endDash(false);
                } else {
                    startDash(at, false);
                }
                on = !on;
                index = (index + 1) % pattern.size();
                left = pattern[index];
            } else if (on) {
                dash.points.push_back(at);
            }
        }
    }
    if (on)
        endDash(true);
}

double SignedArea(const std::vector<V>& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += Cross(p[i], p[(i + 1) % p.size()]);
    return a / 2;
}

} // namespace

Status PathWidener::Widen(std::vector<PointF>& points, std::vector<BYTE>& types, const WidenStyle& stroke,
                          REAL flatness)
{
    if (const Status s = CheckPathCoordinates(points); s != Ok)
        return s;
    if (const Status s = CheckPathValue(stroke.width); s != Ok)
        return s;
    std::vector<Figure> figures = SplitFigures(points, types);
    points.clear();
    types.clear();
    const Outliner outliner(stroke, double(flatness));
    if (!(outliner.Half() > 0))
        return Ok;
    for (Figure& f : figures) {
        f.startCap = stroke.startCap;
        f.endCap = stroke.endCap;
    }
    // Dash lengths are multiples of the width; a pattern without length is drawn solid.
    std::vector<double> pattern;
    double total = 0;
    for (REAL d : stroke.dashPattern) {
        pattern.push_back(std::max(0.0, double(d)) * outliner.Half() * 2);
        total += pattern.back();
    }
    // Dashes far finer than the path cannot be seen: past a million of them draw solid.
    double pathLength = 0;
    if (!pattern.empty())
        for (const Figure& f : figures)
            for (size_t i = 1; i < f.points.size(); ++i)
                pathLength += Length(f.points[i] - f.points[i - 1]);
    if (!pattern.empty() && total > 1e-9 && std::isfinite(total) && pathLength / total < 1e6) {
        if (pattern.size() % 2)
            pattern.push_back(pattern.back());
        std::vector<Figure> dashes;
        for (const Figure& f : figures)
            if (f.points.size() >= 2)
                Dash(f, pattern, double(stroke.dashOffset) * outliner.Half() * 2, LineCap(stroke.dashCap), dashes);
        figures = std::move(dashes);
    }
    for (const Figure& f : figures) {
        if (f.points.size() < 2)
            continue;
        if (f.closed && f.points.size() > 2) {
            Ring outer, inner;
            WidenClosed(outliner, f.points, outer, inner);
            Emit(outer, points, types);
            Emit(inner, points, types);
        } else {
            Ring ring;
            WidenOpen(outliner, f, ring);
            Emit(ring, points, types);
        }
    }
    return Ok;
}

Status PathWidener::WindingOutline(std::vector<PointF>& points, std::vector<BYTE>& types)
{
    if (const Status s = CheckPathCoordinates(points); s != Ok)
        return s;
    if (const Status s = CheckWindingOutlineWork(points, types); s != Ok)
        return s;
    const std::vector<Figure> figures = SplitFigures(points, types);
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    for (const Figure& f : figures) {
        if (f.points.size() < 3)
            continue;
        QPolygonF poly;
        for (const V& v : f.points)
            poly << QPointF(v.x, v.y);
        area.addPolygon(poly);
        area.closeSubpath();
    }
    const QList<QPolygonF> boundaries = area.simplified().toSubpathPolygons();
    points.clear();
    types.clear();
    std::vector<std::vector<V>> rings;
    std::vector<bool> sourceTurn;
    for (const QPolygonF& b : boundaries) {
        std::vector<V> ring;
        for (const QPointF& q : b)
            if (ring.empty() || Length(V{q.x(), q.y()} - ring.back()) > 1e-9)
                ring.push_back({q.x(), q.y()});
        if (ring.size() > 1 && Length(ring.back() - ring.front()) <= 1e-9)
            ring.pop_back();
        if (ring.size() < 3)
            continue;
        // Find the source figure whose first point lies nearest a vertex of this boundary.
        double best = -1;
        size_t bestVertex = 0;
        const Figure* source = nullptr;
        for (const Figure& f : figures) {
            if (f.points.size() < 3)
                continue;
            for (size_t i = 0; i < ring.size(); ++i) {
                const double d = Length(ring[i] - f.points.front());
                if (best < 0 || d < best) {
                    best = d;
                    bestVertex = i;
                    source = &f;
                }
            }
        }
        std::rotate(ring.begin(), ring.begin() + std::ptrdiff_t(bestVertex), ring.end());
        rings.push_back(std::move(ring));
        sourceTurn.push_back(source ? SignedArea(source->points) > 0 : SignedArea(rings.back()) > 0);
    }
    // Outer boundaries turn as their figure does; a hole turns against the boundary around it.
    const size_t count = rings.size();
    std::vector<int> depth(count, 0);
    std::vector<int> container(count, -1);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
            if (i == j)
                continue;
            QPolygonF other;
            for (const V& v : rings[j])
                other << QPointF(v.x, v.y);
            if (other.containsPoint(QPointF(rings[i][0].x, rings[i][0].y), Qt::OddEvenFill)) {
                ++depth[i];
                if (container[i] < 0 || depth[size_t(container[i])] < depth[j])
                    container[i] = int(j);
            }
        }
    }
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] < depth[b]; });
    std::vector<bool> turn(count, true);
    for (size_t i : order) {
        turn[i] = depth[i] % 2 == 0 || container[i] < 0 ? sourceTurn[i] : !turn[size_t(container[i])];
        if ((SignedArea(rings[i]) > 0) != turn[i])
            std::reverse(rings[i].begin() + 1, rings[i].end());
    }
    for (const std::vector<V>& ring : rings)
        Emit(ring, points, types);
    return Ok;
}

} // namespace Gdiplus
