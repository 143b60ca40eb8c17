/*
 * Computes the area a pen covers along a path, as a QPainterPath to be filled, and tells which
 * pens need no such outline. Outline undoes the nib transform on the path, splits it into figures,
 * flattens them and collects open and closed ones in separate arrays. These are widened through
 * PathWidener, band by band for a compound pen, while anchors and custom heads gather in a path of
 * their own that is united with the strokes before the nib is applied. KeptOutline puts a
 * per-thread cache before Outline; its key must hold every input Outline reads, or a stale outline
 * is returned.
 */
#include "platform/gdiplus/PenStroker.h"

#include "platform/gdiplus/CustomLineCap.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/PathWidener.h"
#include "platform/gdiplus/RecentCache.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Gdiplus {

namespace {

// Anchor caps are centred on the line's end and larger than the pen: their size across, in
// pen widths.
struct AnchorRow {
    LineCap cap;
    REAL size;
};
// IsAnchor and AnchorSize both read this table. A cap added here also needs a case in AnchorShape:
// CoreStyle already flattens the line's end for it, and without a shape nothing would be drawn
// there.
static constexpr AnchorRow AnchorSizes[] = {
    {LineCapSquareAnchor, 2.0f},
    {LineCapRoundAnchor, 2.0f},
    {LineCapDiamondAnchor, 2.0f},
    {LineCapArrowAnchor, 2.0f},
};

bool IsAnchor(LineCap cap)
{
    return std::any_of(std::begin(AnchorSizes), std::end(AnchorSizes), [cap](const AnchorRow& r) { return r.cap == cap; });
}

REAL AnchorSize(LineCap cap)
{
    for (const AnchorRow& r : AnchorSizes)
        if (r.cap == cap)
            return r.size;
    // A cap without a row has size 0.
    return 0;
}

// A figure of the source path: its own points and types, and whether it is closed.
struct Figure {
    std::vector<PointF> points;
    std::vector<BYTE> types;
    bool closed = false;
};

// Cuts the path at its start points. Of the type bytes only the kind and the close bit are kept,
// so marker and dash flags do not reach the later steps.
std::vector<Figure> SplitFigures(const GraphicsPath& path)
{
    std::vector<Figure> figures;
    const auto& pts = path.Points();
    const auto& types = path.Types();
    for (size_t i = 0; i < pts.size(); ++i) {
        // The empty test opens a figure even when the first point is not marked as a start, so
        // that back() below has something to refer to.
        if ((types[i] & PathPointTypePathTypeMask) == PathPointTypeStart || figures.empty())
            figures.emplace_back();
        Figure& f = figures.back();
        f.points.push_back(pts[i]);
        f.types.push_back(BYTE((types[i] & PathPointTypePathTypeMask) | (types[i] & PathPointTypeCloseSubpath)));
        if (types[i] & PathPointTypeCloseSubpath)
            f.closed = true;
    }
    // Makes each figure stand alone as a valid path. A figure of one closed point loses its close
    // bit here, which is why closedness is also kept in `closed`.
    for (Figure& f : figures)
        if (!f.types.empty())
            f.types[0] = PathPointTypeStart;
    return figures;
}

double Dist(const PointF& a, const PointF& b)
{
    return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
}

// The outward direction at the figure's start (end): away from the nearest distinct point
// of the figure as given, so a Bezier end uses its control point.
bool EndDirection(const std::vector<PointF>& pts, bool atEnd, double* dx, double* dy)
{
    const int n = int(pts.size());
    const PointF& e = atEnd ? pts[n - 1] : pts[0];
    // Points that coincide with the end give no direction and are skipped. For (0,0), (10,0) the
    // start yields (-1,0) and the end (1,0).
    for (int k = 1; k < n; ++k) {
        const PointF& q = atEnd ? pts[n - 1 - k] : pts[k];
        const double d = Dist(e, q);
        if (d > 1e-9) {
            *dx = (double(e.X) - q.X) / d;
            *dy = (double(e.Y) - q.Y) / d;
            return true;
        }
    }
    // All points coincide: the outputs are untouched and the caller draws no head.
    return false;
}

// Removes `length` from the start (or the end) of a polyline.
void Trim(std::vector<PointF>& line, double length, bool fromEnd)
{
    if (length <= 0 || line.size() < 2)
        return;
    // Reversing lets one loop serve both ends; the second reversal below restores the direction.
    if (fromEnd)
        std::reverse(line.begin(), line.end());
    double left = length;
    size_t i = 0;
    while (i + 1 < line.size()) {
        const double seg = Dist(line[i], line[i + 1]);
        // The cut falls inside this segment. Taking 4 from (0,0)-(10,0) gives t = 0.4 and moves
        // the first point to (4,0).
        if (seg >= left) {
            const double t = seg > 0 ? left / seg : 0;
            line[i] = PointF(REAL(line[i].X + (line[i + 1].X - line[i].X) * t), REAL(line[i].Y + (line[i + 1].Y - line[i].Y) * t));
            break;
        }
        left -= seg;
        ++i;
    }
    line.erase(line.begin(), line.begin() + std::ptrdiff_t(std::min(i, line.size() - 1)));
    if (i + 1 >= line.size() && left > 0)
        line.clear(); // the head swallows the whole line
    if (fromEnd)
        std::reverse(line.begin(), line.end());
}

// The polyline moved `d` along its left normal (y down), corners mitred; a corner sharper
// than the limit is bevelled.
std::vector<PointF> Offset(const std::vector<PointF>& line, bool closed, double d)
{
    // Repeated points go first, because a segment of length 0 would divide by zero in `normal`.
    // For a closed line the last point is compared with the first as well.
    std::vector<PointF> p;
    for (const PointF& q : line)
        if (p.empty() || Dist(p.back(), q) > 1e-9)
            p.push_back(q);
    if (closed && p.size() > 1 && Dist(p.front(), p.back()) <= 1e-9)
        p.pop_back();
    const int n = int(p.size());
    if (n < 2 || d == 0)
        return p;
    // Left of walking direction (1,0) is (0,-1), which is up on the page. The index wraps, so the
    // last segment of a closed line runs back to point 0.
    auto normal = [&](int i) {
        const PointF& a = p[i];
        const PointF& b = p[(i + 1) % n];
        const double l = Dist(a, b);
        return std::pair<double, double>((b.Y - a.Y) / l, -(b.X - a.X) / l);
    };
    std::vector<PointF> out;
    // An open line has one segment fewer than points. `prev` and `next` are segment indices:
    // segment i runs from point i to the next one.
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i < n - 1;
        const int prev = (i - 1 + segs) % segs, next = i % segs;
        // The ends of an open line have one neighbouring segment and move straight along its
        // normal.
        if (!hasPrev || !hasNext) {
            const auto nn = normal(hasNext ? next : prev);
            out.emplace_back(REAL(p[i].X + nn.first * d), REAL(p[i].Y + nn.second * d));
            continue;
        }
        const auto n1 = normal(prev), n2 = normal(next);
        const double cx = n1.first + n2.first, cy = n1.second + n2.second;
        const double c = (cx * n1.first + cy * n1.second); // 1 + cos(turn)
        // The sum of both normals divided by 1 + cos(turn) reaches the corner where the moved
        // sides meet. Walking right, then down the page at (10,0) with d = 2 gives normals (0,-1)
        // and (1,0), c = 1 and the corner (12,-2). As c nears 0 the line doubles back and the
        // corner would run off without bound, so from 0.25 down two points are used.
        if (c > 0.25) {
            const double k = d / c;
            out.emplace_back(REAL(p[i].X + cx * k), REAL(p[i].Y + cy * k));
        } else {
            out.emplace_back(REAL(p[i].X + n1.first * d), REAL(p[i].Y + n1.second * d));
            out.emplace_back(REAL(p[i].X + n2.first * d), REAL(p[i].Y + n2.second * d));
        }
    }
    return out;
}

// The pen's geometry for PathWidener; anchors and custom caps are drawn here instead.
WidenStyle CoreStyle(const Pen& pen, REAL width)
{
    WidenStyle s = pen.GetWidenStyle();
    s.width = width;
    // Under a custom head the line ends with the head's base cap; a cap with no shape (an
    // arrow of size 0) leaves the line's end flat.
    auto plain = [](LineCap c, const CustomLineCap* custom) {
        // The base cap is put in before the next test, so a base cap that is itself an anchor or
        // custom also ends up flat.
        if (c == LineCapCustom && custom && custom->IsValid() &&
            !(custom->FillShape().isEmpty() && custom->StrokeShape().isEmpty()))
            c = custom->GetBaseCap();
        if (IsAnchor(c) || c == LineCapCustom || c == LineCapNoAnchor)
            return LineCapFlat;
        return c;
    };
    s.startCap = plain(s.startCap, pen.GetCustomStartCap());
    s.endCap = plain(s.endCap, pen.GetCustomEndCap());
    return s;
}

// A cap shape in cap space (+y outward) placed at `end` looking along (dx, dy), scaled by `k`.
QTransform CapPlacement(const PointF& end, double dx, double dy, double k)
{
    // Cap x is the outward direction turned a quarter clockwise on the page: (-dy, dx).
    return QTransform(-dy * k, dx * k, dx * k, dy * k, end.X, end.Y);
}

QPainterPath AnchorShape(LineCap cap, const PointF& end, double dx, double dy, double w)
{
    // The shapes below span -1 to 1, so they are scaled by half the size. A width of 3 gives r = 3
    // and an anchor 6 across.
    const double r = AnchorSize(cap) * w / 2;
    QPainterPath shape;
    switch (cap) {
    case LineCapSquareAnchor:
        shape.addPolygon(QPolygonF({QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}));
        break;
    case LineCapRoundAnchor:
        shape.addEllipse(QPointF(0, 0), 1, 1);
        break;
    case LineCapDiamondAnchor:
        shape.addPolygon(QPolygonF({QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)}));
        break;
    case LineCapArrowAnchor:
        shape.addPolygon(QPolygonF({QPointF(0, 1), QPointF(1, -1), QPointF(-1, -1)}));
        break;
    // Not an anchor: the empty shape adds nothing to the area.
    default:
        return shape;
    }
    shape.closeSubpath();
    // Cap +y lands on the outward direction: for a line running right to (10,0) with r = 2, the
    // arrow's tip (0,1) maps to (12,0).
    return CapPlacement(end, dx, dy, r).map(shape);
}

void AppendLineFigure(const std::vector<PointF>& line, bool closed, std::vector<PointF>& pts, std::vector<BYTE>& types)
{
    // A lone point counts only when its figure is closed. An empty line returns here too, so
    // types.back() below has an element.
    if (line.size() < 2 && !(line.size() == 1 && closed))
        return;
    for (size_t i = 0; i < line.size(); ++i) {
        pts.push_back(line[i]);
        types.push_back(i == 0 ? BYTE(PathPointTypeStart) : BYTE(PathPointTypeLine));
    }
    if (closed)
        types.back() |= PathPointTypeCloseSubpath;
}

QPainterPath WidenLines(const std::vector<PointF>& pts, const std::vector<BYTE>& types, const WidenStyle& style,
                        REAL flatness)
{
    // Widen replaces its arrays in place, so it gets copies. If it fails, the result is an empty
    // path and this part of the stroke is left out.
    std::vector<PointF> p = pts;
    std::vector<BYTE> t = types;
    if (p.empty() || PathWidener::Widen(p, t, style, flatness) != Ok || p.empty())
        return QPainterPath();
    GraphicsPath widened(p.data(), t.data(), INT(p.size()), FillModeWinding);
    QPainterPath out = widened.ToQPainterPath();
    // A closed figure yields two rings running opposite ways; under the winding rule they cancel
    // inside the inner ring and leave the hole, while overlapping strokes stay filled.
    out.setFillRule(Qt::WindingFill);
    return out;
}

} // namespace

bool PenStroker::IsQtNative(const Pen& pen)
{
    if (!pen.CompoundBands().empty() || pen.GetAlignment() != PenAlignmentCenter || !pen.Transform().IsIdentity())
        return false;
    // A custom cap without an object counts as flat; one with an object is refused two lines
    // below. Qt has a single cap style for both ends, hence start != end is refused too.
    auto plain = [](LineCap c) { return c == LineCapCustom || c == LineCapNoAnchor ? LineCapFlat : c; };
    const LineCap start = plain(pen.GetStartCap()), end = plain(pen.GetEndCap());
    if (pen.GetCustomStartCap() || pen.GetCustomEndCap() || start != end)
        return false;
    // Triangle and anchor caps have no Qt counterpart and fall out here.
    if (pen.DashLengths().empty())
        return start == LineCapFlat || start == LineCapSquare || start == LineCapRound;
    // One Qt cap style serves the line ends and every dash end.
    return (start == LineCapFlat && pen.GetDashCap() == DashCapFlat)
           || (start == LineCapRound && pen.GetDashCap() == DashCapRound);
}

// Closed figures have no line ends, so start and end caps are not looked at, and for a solid line
// neither is the dash cap. The answer holds only for paths that pass AllFiguresClosed.
bool PenStroker::IsQtNativeOnClosedFigures(const Pen& pen)
{
    if (!pen.CompoundBands().empty() || pen.GetAlignment() != PenAlignmentCenter || !pen.Transform().IsIdentity())
        return false;
    return pen.DashLengths().empty() || pen.GetDashCap() == DashCapFlat || pen.GetDashCap() == DashCapRound;
}

bool PenStroker::AllFiguresClosed(const GraphicsPath& path)
{
    const std::vector<BYTE>& types = path.Types();
    for (size_t i = 0; i < types.size(); ++i) {
        // The close bit sits on a figure's last point, which is the one before the next start or
        // at the end of the array.
        const bool last = i + 1 == types.size() || (types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
        if (last && !(types[i] & PathPointTypeCloseSubpath))
            return false;
    }
    // An empty path has no closed figure and gives false.
    return !types.empty();
}

QPainterPath PenStroker::Outline(const Pen& pen, const GraphicsPath& source, REAL flatness)
{
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(flatness > 0) || !std::isfinite(flatness))
        flatness = 0.25f;
    const double w = pen.GetWidth() > 0 ? double(pen.GetWidth()) : 1.0;

    // A nib transform strokes the path as seen through its inverse, then maps the area back.
    const QTransform nib = pen.Transform().ToQTransform();
    const bool hasNib = !nib.isIdentity() && nib.isInvertible();
    GraphicsPath path(source);
    if (hasNib) {
        const Matrix inverse = Matrix::FromQTransform(nib.inverted());
        path.Transform(&inverse);
    }

    // Open and closed figures are kept apart because inset alignment applies to closed ones alone.
    std::vector<PointF> openPts, closedPts;
    std::vector<BYTE> openTypes, closedTypes;
    // Heads are united with the stroke at the end, not appended: a head wound against the line
    // would cancel where they overlap under the winding rule.
    QPainterPath extras;
    extras.setFillRule(Qt::WindingFill);
    QPainterPath closedArea;
    const bool inset = pen.GetAlignment() == PenAlignmentInset;

    for (Figure& f : SplitFigures(path)) {
        std::vector<PointF> line = f.points;
        std::vector<BYTE> types = f.types;
        PathFlattener::Flatten(line, types, flatness);
        if (f.closed) {
            AppendLineFigure(line, true, closedPts, closedTypes);
            if (inset) {
                // The clip area takes the figure's own points, curves included, not the flattened
                // line.
                GraphicsPath figure(f.points.data(), f.types.data(), INT(f.points.size()), source.GetFillMode());
                closedArea.addPath(figure.ToQPainterPath());
            }
            continue;
        }
        // Ends of an open figure: anchors and custom heads sit at the end points as given.
        for (int atEnd = 0; atEnd < 2; ++atEnd) {
            const LineCap cap = atEnd ? pen.GetEndCap() : pen.GetStartCap();
            const CustomLineCap* custom = atEnd ? pen.GetCustomEndCap() : pen.GetCustomStartCap();
            double dx = 0, dy = 0;
            // Direction and end point come from f.points, not from `line`, which trimming for the
            // start head may already have shortened when the end's turn comes.
            if (!EndDirection(f.points, atEnd != 0, &dx, &dy))
                continue;
            const PointF end = atEnd ? f.points.back() : f.points.front();
            if (IsAnchor(cap)) {
                extras.addPath(AnchorShape(cap, end, dx, dy, w));
            } else if (cap == LineCapCustom && custom && custom->IsValid()) {
                // The head shape and its inset are both in cap units. With w = 2 and a width scale
                // of 1.5, k is 3, and an inset of 2 shortens the line by 6.
                const double k = w * double(custom->GetWidthScale());
                const QTransform place = CapPlacement(end, dx, dy, k);
                if (!custom->FillShape().isEmpty())
                    extras.addPath(place.map(custom->FillShape()));
                if (!custom->StrokeShape().isEmpty()) {
                    const QPainterPath barbs = place.map(custom->StrokeShape());
                    std::vector<PointF> bp;
                    std::vector<BYTE> bt;
                    for (const QPolygonF& poly : barbs.toSubpathPolygons()) {
                        std::vector<PointF> seg;
                        for (const QPointF& q : poly)
                            seg.emplace_back(REAL(q.x()), REAL(q.y()));
                        AppendLineFigure(seg, false, bp, bt);
                    }
                    WidenStyle barbStyle;
                    // The barbs' shape grows with k, but their stroke is as wide as the pen.
                    barbStyle.width = REAL(w);
                    barbStyle.join = custom->GetStrokeJoin();
                    custom->GetStrokeCaps(&barbStyle.startCap, &barbStyle.endCap);
                    extras.addPath(WidenLines(bp, bt, barbStyle, flatness));
                }
                // Pulls the line back so that its blunt end does not show beside the head's tip.
                Trim(line, double(custom->LineInset()) * k, atEnd != 0);
            }
        }
        // A line trimmed away entirely adds nothing here, and its heads remain.
        AppendLineFigure(line, false, openPts, openTypes);
    }

    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    auto stroke = [&](const std::vector<PointF>& pts, const std::vector<BYTE>& types, double width) {
        QPainterPath out;
        out.setFillRule(Qt::WindingFill);
        const auto& bands = pen.CompoundBands();
        // Without bands the whole width is one stroke.
        if (bands.empty()) {
            out.addPath(WidenLines(pts, types, CoreStyle(pen, REAL(width)), flatness));
            return out;
        }
        // Band [a, b] lies between the offsets (1/2 - a) w and (1/2 - b) w to the left.
        for (size_t i = 0; i + 1 < bands.size(); i += 2) {
            const double a = bands[i], b = bands[i + 1];
            // A band without width draws nothing and would make the divisions by b - a below
            // divide by zero.
            if (b <= a)
                continue;
            // For bands {0, 0.25, 0.75, 1} and width 8, the first is centred 3 to the left and 2
            // wide, covering offsets 4 to 2; the second is centred at -3.
            const double centre = (0.5 - (a + b) / 2) * width;
            std::vector<PointF> op;
            std::vector<BYTE> ot;
            for (size_t s = 0; s < pts.size();) {
                // [s, e) is one figure. Each is moved on its own, so corners never join across
                // figures.
                size_t e = s + 1;
                while (e < pts.size() && (types[e] & PathPointTypePathTypeMask) != PathPointTypeStart)
                    ++e;
                const bool closed = (types[e - 1] & PathPointTypeCloseSubpath) != 0;
                AppendLineFigure(Offset(std::vector<PointF>(pts.begin() + std::ptrdiff_t(s), pts.begin() + std::ptrdiff_t(e)),
                                        closed, centre),
                                 closed, op, ot);
                s = e;
            }
            // Each band is widened as a line of its own, so its caps and joins are sized by the
            // band's width. The dash lengths are rescaled to match: length 3 on a quarter band
            // becomes 12 band widths, the same distance as 3 pen widths.
            WidenStyle style = CoreStyle(pen, REAL((b - a) * width));
            // Dash lengths stay in widths of the whole pen.
            for (REAL& d : style.dashPattern)
                d = REAL(d / (b - a));
            style.dashOffset = REAL(style.dashOffset / (b - a));
            out.addPath(WidenLines(op, ot, style, flatness));
        }
        return out;
    };

    area.addPath(stroke(openPts, openTypes, w));
    if (!closedPts.empty()) {
        if (inset) {
            // Inset: the stroke lies wholly inside the figure, so draw it twice as wide and keep the inside.
            closedArea.setFillRule(source.GetFillMode() == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
            // Half of the doubled stroke falls outside the figure and is cut off by the
            // intersection, which leaves w inside.
            area = area.united(stroke(closedPts, closedTypes, 2 * w).intersected(closedArea));
        } else {
            area.addPath(stroke(closedPts, closedTypes, w));
        }
    }
    // Boolean results come with their own (odd-even) fill rule, which must stay.
    if (!extras.isEmpty())
        area = area.united(extras);
    return hasNib ? nib.map(area) : area;
}

namespace {

void AddShape(CacheKey& key, const QPainterPath& shape)
{
    // The count goes ahead of the elements, so the end of one shape cannot be taken for the start
    // of the next. The fill rule takes the top bit, since it changes the area of an otherwise
    // equal shape.
    key.Add(uint32_t(shape.elementCount()) | uint32_t(shape.fillRule() == Qt::WindingFill) << 31);
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element& e = shape.elementAt(i);
        key.Add(uint32_t(e.type));
        key.Add(e.x);
        key.Add(e.y);
    }
}

// What Outline reads of a custom head.
void AddCap(CacheKey& key, const CustomLineCap* cap)
{
    if (!cap) {
        // A single 0 stands for no cap. A present cap starts with 1 or 3, as bit 0 is set and bit
        // 1 tells validity, so the two cannot be confused.
        key.Add(0u);
        return;
    }
    LineCap start = LineCapFlat, end = LineCapFlat;
    cap->GetStrokeCaps(&start, &end);
    key.Add(1u | uint32_t(cap->IsValid()) << 1);
    key.Add(uint32_t(cap->GetBaseCap()));
    key.Add(uint32_t(start));
    key.Add(uint32_t(end));
    key.Add(uint32_t(cap->GetStrokeJoin()));
    key.Add(cap->GetWidthScale());
    key.Add(cap->LineInset());
    AddShape(key, cap->FillShape());
    AddShape(key, cap->StrokeShape());
}

// Everything Outline reads: the pen's width, nib, alignment, caps and heads, join, dashes
// and bands, the path's points, kinds and fill mode, and the flatness.
void AddOutlineInputs(CacheKey& key, const Pen& pen, const GraphicsPath& path, REAL flatness)
{
    // When Outline starts reading another property of pen, cap or path, add it here as well.
    key.Add(flatness);
    key.Add(pen.GetWidth());
    // The nib is keyed by its six elements, so equal matrices match however they were built up.
    REAL nib[6] = {};
    pen.Transform().GetElements(nib);
    for (const REAL v : nib)
        key.Add(v);
    const WidenStyle style = pen.GetWidenStyle();
    key.Add(uint32_t(pen.GetAlignment()));
    key.Add(uint32_t(style.join));
    key.Add(uint32_t(style.startCap));
    key.Add(uint32_t(style.endCap));
    key.Add(uint32_t(style.dashCap));
    key.Add(style.miterLimit);
    key.Add(style.dashOffset);
    key.AddAll(style.dashPattern);
    key.AddAll(pen.CompoundBands());
    AddCap(key, pen.GetCustomStartCap());
    AddCap(key, pen.GetCustomEndCap());
    // The fill mode matters for inset pens, whose clip area depends on it.
    key.Add(uint32_t(path.GetFillMode()));
    key.Add(uint32_t(path.GetPointCount()));
    for (int i = 0; i < path.GetPointCount(); ++i) {
        key.Add(path.Points()[size_t(i)].X);
        key.Add(path.Points()[size_t(i)].Y);
        key.Add(uint32_t(path.Types()[size_t(i)]));
    }
}

// Weighs an outline by its elements alone, so an empty one counts as 0 bytes.
size_t OutlineBytes(const QPainterPath& outline) { return size_t(outline.elementCount()) * sizeof(QPainterPath::Element); }

using KeptOutlines = KeyedCache<QPainterPath, size_t(8) << 20, OutlineBytes>;

} // namespace

QPainterPath PenStroker::KeptOutline(const Pen& pen, const GraphicsPath& path, REAL flatness)
{
    // One cache per thread, so no lock is needed; the same outline may be kept once in each
    // thread.
    thread_local KeptOutlines threadKept;
    CacheKey& key = ThreadKey<PenStroker>();
    KeptOutlines& kept = threadKept;
    // The key object is reused between calls and still holds the last call's inputs.
    key.Clear();
    AddOutlineInputs(key, pen, path, flatness);
    const size_t hash = HashOf(key);
    if (const QPainterPath* outline = kept.Find(hash, key))
        return *outline;
    // Outline runs while `key` is still needed by Keep, so it must not call KeptOutline itself:
    // the nested call would overwrite the same per-thread key.
    return kept.Keep(hash, key, Outline(pen, path, flatness));
}

} // namespace Gdiplus
