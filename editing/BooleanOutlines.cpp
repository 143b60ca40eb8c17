#include "editing/BooleanOutlines.h"

#include "core/GeometryHelpers.h"
#include "curves/PathArrays.h"
#include "editing/ConvertPathToBeziers.h"
#include "editing/OutlineClipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

using Points = std::vector<PointF>;

// Square page units two areas must share, and each must keep of its own, to overlap.
constexpr double kLeastOverlap = 1.0;

// The path's figures, each taken as a closed polygon: a new figure begins at every start point.
std::vector<Points> FiguresOf(const GraphicsPath& path)
{
    const Points points = PathPointsOf(path);
    const std::vector<BYTE> types = PathTypesOf(path);
    std::vector<Points> figures;
    for (size_t i = 0; i < points.size() && i < types.size(); ++i) {
        if (figures.empty() || (types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
            figures.emplace_back();
        figures.back().push_back(points[i]);
    }
    return figures;
}

std::vector<Points> WindingOutlineFigures(const GraphicsPath& path)
{
    GraphicsPath outline(path);
    outline.SetFillMode(Gdiplus::FillModeWinding);
    if (outline.Outline(nullptr, 0.25f) != Gdiplus::Ok)
        return {};
    return FiguresOf(outline);
}

std::vector<Points> FlattenedFigures(const GraphicsPath& path)
{
    GraphicsPath flat(path);
    if (flat.Flatten(nullptr, 0.25f) != Gdiplus::Ok)
        return {};
    return FiguresOf(flat);
}

GraphicsPath ChainPath(const Points& chain)
{
    GraphicsPath path;
    if (chain.size() >= 4) {
        path.AddBeziers(chain.data(), Gdiplus::INT(chain.size()));
        path.CloseFigure();
    }
    return path;
}

bool IsChain(const Points& chain) { return chain.size() >= 7 && (chain.size() - 1) % 3 == 0; }

// Inside the closed chain's filled area (alternate rule), tested on the chain flattened once.
class InsideTest {
public:
    explicit InsideTest(const Points& chain)
    {
        GraphicsPath flat = ChainPath(chain);
        flat.Flatten(nullptr, 0.25f);
        m_polygon = PathPointsOf(flat);
    }
    bool operator()(const PointF& p) const
    {
        bool inside = false;
        const size_t n = m_polygon.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const PointF& a = m_polygon[i];
            const PointF& b = m_polygon[j];
            if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
                inside = !inside;
        }
        return inside;
    }

private:
    Points m_polygon;
};

// One chain with its two crossing nodes and the removal marks of its anchors.
struct MarkedChain {
    Points points;
    int32_t crossing[2] = {-1, -1}; // the node index of each crossing
    std::vector<bool> removed;      // by anchor number (index / 3)
    bool removeInside = false;      // anchors inside the other outline are removed, else outside

    int32_t Cycle() const { return int32_t(points.size()) - 1; }
    bool IsCrossing(int32_t index) const
    {
        const int32_t i = index % Cycle();
        return i == crossing[0] || i == crossing[1];
    }
    bool IsRemoved(int32_t index) const { return removed[size_t((index % Cycle()) / 3)]; }
    // The point of the cycle, the start taken as the last point as the chain stores it.
    const PointF& At(int32_t index) const { return index == 0 ? points.back() : points[size_t(index)]; }
};

PointF SegmentMiddle(const Points& c, int32_t k)
{
    const PointF &p0 = c[size_t(k)], &p1 = c[size_t(k) + 1], &p2 = c[size_t(k) + 2], &p3 = c[size_t(k) + 3];
    return PointF((p0.X + 3.0f * p1.X + 3.0f * p2.X + p3.X) / 8.0f, (p0.Y + 3.0f * p1.Y + 3.0f * p2.Y + p3.Y) / 8.0f);
}

// Whether the arc that leaves crossing node `from` forward is kept: told by the next anchor,
// or by the middle of the segment when the next anchor is the other crossing.
bool ForwardArcKept(const MarkedChain& c, int32_t from, const InsideTest& insideOther)
{
    const int32_t next = from + 3;
    if (!c.IsCrossing(next))
        return !c.IsRemoved(next);
    return insideOther(SegmentMiddle(c.points, from)) != c.removeInside;
}

// Appends the cycle's points from node `from` to node `to`, forward or backward, the last one
// only when `inclusive`. Passing the start gives the chain's last point, as it is stored.
void AppendArc(Points& out, const MarkedChain& c, int32_t from, int32_t to, bool forward, bool inclusive)
{
    const int32_t cycle = c.Cycle();
    for (int32_t i = from; i != to; i = forward ? (i + 1) % cycle : (i + cycle - 1) % cycle)
        out.push_back(c.At(i));
    if (inclusive)
        out.push_back(c.At(to));
}

PointF Lerp(const PointF& a, const PointF& b, float t) { return PointF(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t); }

PointF BezierAt(const Points& c, size_t k, float t)
{
    const PointF a = Lerp(c[k], c[k + 1], t), b = Lerp(c[k + 1], c[k + 2], t), d = Lerp(c[k + 2], c[k + 3], t);
    return Lerp(Lerp(a, b, t), Lerp(b, d, t), t);
}

float Distance(const PointF& a, const PointF& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Makes the point of the chain nearest to `p` a node, splitting its piece where it lies so the
// chain keeps its exact shape; a node already within half a unit of that point serves as it
// is. The node's point, or none when `p` lies more than 2.5 units off the chain.
std::optional<PointF> InsertNode(Points& chain, const PointF& p)
{
    size_t best = 0;
    float bestT = 0.0f, bestD = std::numeric_limits<float>::max();
    constexpr int kSamples = 64;
    for (size_t k = 0; k + 3 < chain.size(); k += 3)
        for (int i = 0; i <= kSamples; ++i) {
            const float t = float(i) / kSamples;
            const float d = Distance(BezierAt(chain, k, t), p);
            if (d < bestD)
                best = k, bestT = t, bestD = d;
        }
    // Narrow the parameter down between the samples either side.
    float lo = std::max(0.0f, bestT - 1.0f / kSamples), hi = std::min(1.0f, bestT + 1.0f / kSamples);
    for (int i = 0; i < 40; ++i) {
        const float t1 = lo + (hi - lo) / 3.0f, t2 = hi - (hi - lo) / 3.0f;
        if (Distance(BezierAt(chain, best, t1), p) < Distance(BezierAt(chain, best, t2), p))
            hi = t2;
        else
            lo = t1;
    }
    const float t = 0.5f * (lo + hi);
    PointF on = BezierAt(chain, best, t);
    if (Distance(on, p) > 2.5f)
        return std::nullopt;
    for (size_t k = 0; k < chain.size(); k += 3)
        if (Distance(chain[k], on) < 0.5f)
            return chain[k];
    // A straight piece passes through the crossing itself: the node goes there.
    if (Distance(on, p) < 0.05f)
        on = p;
    const PointF p0 = chain[best], c1 = chain[best + 1], c2 = chain[best + 2], p3 = chain[best + 3];
    const PointF a = Lerp(p0, c1, t), b = Lerp(c1, c2, t), c = Lerp(c2, p3, t);
    const PointF d = Lerp(a, b, t), e = Lerp(b, c, t);
    chain[best + 1] = a;
    chain[best + 2] = d;
    chain.insert(chain.begin() + std::ptrdiff_t(best) + 3, {on, e, c});
    return on;
}

// The index of the node at exactly `p`, not counting the repeated last point; -1 when none.
int32_t NodeAt(const Points& chain, const PointF& p)
{
    for (size_t i = 0; i + 1 < chain.size(); i += 3)
        if (chain[i] == p)
            return int32_t(i);
    return -1;
}

// Inserts the crossings as nodes and finds them again; false when one cannot be placed.
bool PlaceCrossings(MarkedChain& c, const Points& chain, const PointF (&crossings)[2])
{
    c.points = chain;
    std::optional<PointF> nodes[2];
    for (int k = 0; k < 2; ++k)
        if (!(nodes[k] = InsertNode(c.points, crossings[k])))
            return false;
    for (int k = 0; k < 2; ++k)
        c.crossing[k] = NodeAt(c.points, *nodes[k]);
    return c.crossing[0] >= 0 && c.crossing[1] >= 0 && c.crossing[0] != c.crossing[1];
}

void MarkAnchors(MarkedChain& c, const InsideTest& insideOther)
{
    const int32_t cycle = c.Cycle();
    c.removed.assign(size_t(cycle / 3), false);
    for (int32_t i = 0; i < cycle; i += 3)
        if (!c.IsCrossing(i))
            c.removed[size_t(i / 3)] = insideOther(c.points[size_t(i)]) == c.removeInside;
}

// The kept arc of `p` followed by the kept arc of `q` back to where it began.
Points Stitch(const MarkedChain& p, const MarkedChain& q, const InsideTest& insideP, const InsideTest& insideQ)
{
    const int32_t a = std::min(p.crossing[0], p.crossing[1]);
    const int32_t b = std::max(p.crossing[0], p.crossing[1]);
    // Whether p keeps its arc from a to b: its start tells, unless the start is a crossing.
    const bool innerKept = p.IsCrossing(0) ? ForwardArcKept(p, a, insideQ) : p.IsRemoved(0);
    Points out;
    const auto qArc = [&](int32_t fromNode, int32_t toNode, bool inclusive) {
        const int32_t from = q.crossing[p.crossing[0] == fromNode ? 0 : 1];
        const int32_t to = q.crossing[p.crossing[0] == toNode ? 0 : 1];
        AppendArc(out, q, from, to, ForwardArcKept(q, from, insideP), inclusive);
    };
    if (!innerKept) {
        for (int32_t i = 0; i < a; ++i)
            out.push_back(p.points[size_t(i)]);
        qArc(a, b, false);
        for (int32_t i = b; i < int32_t(p.points.size()); ++i)
            out.push_back(p.points[size_t(i)]);
    } else {
        for (int32_t i = a; i < b; ++i)
            out.push_back(p.points[size_t(i)]);
        qArc(b, a, true);
    }
    if (!IsChain(out))
        return {};
    // Each chain has its own node at a crossing, on its own curve a hair from the other's: the
    // chain ends where it starts.
    out.back() = out.front();
    return out;
}

// Every crossing of an edge of the closed polygons `a` with an edge of the closed polygons
// `b`, the edges of `a` in the outer loop. Worked out in double from each edge's own start, so that the
// short edges of a finely flattened outline far from the origin still meet where they cross;
// each edge holds its start but not its end, so a crossing at a vertex is found once.
Points CrossingsOf(const std::vector<Points>& a, const std::vector<Points>& b)
{
    struct Edge {
        double x0, y0, dx, dy;
        float minX, minY, maxX, maxY;
    };
    const auto edgesOf = [](const std::vector<Points>& figures) {
        std::vector<Edge> edges;
        for (const Points& p : figures)
            for (size_t i = 0; i < p.size(); ++i) {
                const PointF& s = p[i];
                const PointF& e = p[(i + 1) % p.size()];
                edges.push_back({s.X, s.Y, double(e.X) - s.X, double(e.Y) - s.Y, std::min(s.X, e.X),
                                 std::min(s.Y, e.Y), std::max(s.X, e.X), std::max(s.Y, e.Y)});
            }
        return edges;
    };
    const std::vector<Edge> ea = edgesOf(a), eb = edgesOf(b);
    Points found;
    for (const Edge& p : ea)
        for (const Edge& q : eb) {
            if (p.maxX < q.minX || q.maxX < p.minX || p.maxY < q.minY || q.maxY < p.minY)
                continue;
            const double d = p.dx * q.dy - p.dy * q.dx;
            if (d == 0.0)
                continue;
            const double ox = q.x0 - p.x0, oy = q.y0 - p.y0;
            const double t = (ox * q.dy - oy * q.dx) / d;
            const double u = (ox * p.dy - oy * p.dx) / d;
            if (t >= 0.0 && t < 1.0 && u >= 0.0 && u < 1.0)
                found.emplace_back(float(p.x0 + t * p.dx), float(p.y0 + t * p.dy));
        }
    return found;
}

// The crossings of the two outlines, each once: a crossing met twice (at a vertex of a
// polygon) is one crossing, also where rounding puts its two finds on either side of a whole unit.
Points DistinctCrossings(const BooleanOperand& first, const BooleanOperand& second)
{
    const auto samePlace = [](const PointF& p, const PointF& q) {
        return SameWholePoint(p, q) || (std::fabs(p.X - q.X) < 0.01f && std::fabs(p.Y - q.Y) < 0.01f);
    };
    Points crossings;
    for (const PointF& p : CrossingsOf(first.outline, second.outline))
        if (std::none_of(crossings.begin(), crossings.end(), [&](const PointF& q) { return samePlace(p, q); }))
            crossings.push_back(p);
    return crossings;
}

// The two chains joined at their two crossings; empty when a crossing cannot be placed on
// both chains.
Points StitchChains(BooleanOp op, const BooleanOperand& first, const BooleanOperand& second,
                    const std::array<PointF, 2>& crossings)
{
    if (!IsChain(first.chain) || !IsChain(second.chain))
        return {};
    const PointF pair[2] = {crossings[0], crossings[1]};
    MarkedChain one, two;
    if (!PlaceCrossings(one, first.chain, pair) || !PlaceCrossings(two, second.chain, pair))
        return {};
    one.removeInside = op == BooleanOp::Unite || op == BooleanOp::Subtract;
    two.removeInside = op == BooleanOp::Unite || op == BooleanOp::Exclude;
    const InsideTest insideOne(one.points), insideTwo(two.points);
    MarkAnchors(one, insideTwo);
    MarkAnchors(two, insideOne);
    // The difference that keeps the second outline starts on the second chain.
    if (op == BooleanOp::Exclude)
        return Stitch(two, one, insideTwo, insideOne);
    return Stitch(one, two, insideOne, insideTwo);
}

// The path's outline and area; its chain is left to the caller.
BooleanOperand OutlineAndAreaOf(const GraphicsPath& path)
{
    BooleanOperand operand;
    operand.outline = WindingOutlineFigures(path);
    operand.area = FlattenedFigures(path);
    operand.evenOdd = path.GetFillMode() == Gdiplus::FillModeAlternate;
    return operand;
}

} // namespace

BooleanOperand BooleanOperandOfPath(const GraphicsPath& path)
{
    BooleanOperand operand = OutlineAndAreaOf(path);
    GraphicsPath chain(path);
    ConvertPathToBeziers(&chain);
    operand.chain = PathPointsOf(chain);
    return operand;
}

BooleanOperand BooleanOperandOfChain(Points chain, const GraphicsPath& drawn)
{
    BooleanOperand operand = OutlineAndAreaOf(drawn);
    operand.chain = std::move(chain);
    return operand;
}

std::vector<Points> CombineBooleanOutlines(BooleanOp op, const BooleanOperand& first, const BooleanOperand& second)
{
    const std::optional<ClippedArea> a = ClippedArea::Of(first.area, first.evenOdd);
    const std::optional<ClippedArea> b = ClippedArea::Of(second.area, second.evenOdd);
    if (!a || !b)
        return {};
    // Operands that share no area, or one of which holds the other, are left as they are.
    ClippedArea shared = a->Combine(BooleanOp::Intersect, *b);
    ClippedArea firstOnly = a->Combine(BooleanOp::Subtract, *b);
    ClippedArea secondOnly = a->Combine(BooleanOp::Exclude, *b);
    if (shared.Area() < kLeastOverlap || firstOnly.Area() < kLeastOverlap || secondOnly.Area() < kLeastOverlap)
        return {};
    // Every operation but Unite gives one of the three parts just clipped.
    const ClippedArea result = op == BooleanOp::Intersect ? std::move(shared)
                               : op == BooleanOp::Subtract ? std::move(firstOnly)
                               : op == BooleanOp::Exclude  ? std::move(secondOnly)
                                                           : a->Combine(op, *b);
    // Single outlines that overlap so cross at two places at least; an operand of several
    // figures may overlap the other with some figures and cross it nowhere.
    const Points crossings = DistinctCrossings(first, second);
    if (crossings.size() == 2) {
        Points chain = StitchChains(op, first, second, {crossings[0], crossings[1]});
        // The joined arcs stand for the result only when they fill what the clipped areas do,
        // but for the flattening of their curves along the edge.
        if (!chain.empty()) {
            const std::optional<ClippedArea> stitched = ClippedArea::Of(FlattenedFigures(ChainPath(chain)), true);
            if (stitched && stitched->SymmetricDifference(result).Area() <= 0.15 * result.Perimeter() + 2.0)
                return {std::move(chain)};
        }
    }
    std::vector<Points> figures;
    for (const Points& polygon : result.Figures()) {
        Points figure{polygon.front()};
        for (size_t i = 1; i <= polygon.size(); ++i) {
            const PointF from = figure.back();
            AppendStraightBezier(figure, from, polygon[i % polygon.size()]);
        }
        figures.push_back(std::move(figure));
    }
    return figures;
}
