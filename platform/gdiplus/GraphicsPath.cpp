/*
 * Builds and edits a vector path held as two parallel lists, m_points and m_types. Shapes are
 * reduced to a first point, laid down by AppendFirst, followed by lines or cubic Beziers, while
 * integer and coordinate overloads convert their input and forward it. m_newFigure carries the
 * figure state from one call to the next. Whole-path operations rewrite the lists with
 * PathFlattener and PathWidener. Hit tests and Qt output read QPainterPath forms that are built on
 * demand and kept until an edit, announced by Changed(), makes them stale.
 */
#include "platform/gdiplus/GraphicsPath.h"

#include "platform/gdiplus/ArcPoint.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/PathLimits.h"
#include "platform/gdiplus/PathWidener.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextLayout.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>

// Emission rules. Every add either continues the open figure or starts a new one. A figure is
// open when the path is not empty, its last point does not close a figure and no StartFigure
// came since. A continuing add joins the last point to its own first point by a line, even a
// zero-length one, so that point is then stored twice.

namespace Gdiplus {

namespace {

// A type byte holds the kind in its low bits and the close and marker flags above them. Kinds are
// compared after masking, since a line point that also closes its figure would otherwise equal no
// kind.
constexpr BYTE kTypeMask = PathPointTypePathTypeMask;
constexpr BYTE kClose = PathPointTypeCloseSubpath;
// Figures of fewer lines take lineTo point by point.
constexpr size_t kLineRunPoints = 8;
constexpr BYTE kMarker = PathPointTypePathMarker;

// Null or a count below one gives an empty list while the caller's own count stays as it was, so
// callers that pass list and count on must test the pointer first.
std::vector<PointF> ToFloat(const Point* points, INT count)
{
    std::vector<PointF> out;
    if (points && count > 0) {
        out.reserve(size_t(count));
        for (INT i = 0; i < count; ++i)
            out.emplace_back(points[i]);
    }
    return out;
}

// Only the kinds GDI+ knows are accepted. Odd Bezier runs and a first point that is not a
// start are kept as stored (files carry them); every reader of the arrays copes with them.
bool ValidTypes(const BYTE* types, INT count)
{
    for (INT i = 0; i < count; ++i) {
        const BYTE t = types[i] & kTypeMask;
        if (t != PathPointTypeStart && t != PathPointTypeLine && t != PathPointTypeBezier)
            return false;
    }
    return true;
}

// Geometric angle (degrees, clockwise on the y-down page) to the parametric angle (radians)
// of the ellipse with half-axes a and b, kept in the same turn as the geometric angle.
double ParametricAngle(double degrees, double a, double b)
{
    // A point of the ellipse is (a cos t, b sin t), so t differs from the geometric angle off the
    // axes unless a equals b. With a = 2, b = 1 and 45 degrees, atan2(0.707 / 1, 0.707 / 2) gives
    // t = 63.4 degrees, whose point (0.894, 0.894) does lie on the 45 degree ray.
    const double rad = degrees * 3.14159265358979323846 / 180.0;
    const double s = std::sin(rad), c = std::cos(rad);
    // On an axis both angles agree. Leaving here also keeps the zero axis of a flat ellipse out of
    // the division below: AddEllipse asks for 0 and 360 degrees, and both return at this point.
    if (std::fabs(s) < 1e-5 || std::fabs(c) < 1e-5)
        return rad;
    // The absolute values keep t in the quadrant of the given angle when a size is negative; the
    // sign then mirrors the point where the caller scales by a and b.
    double t = std::atan2(s / std::fabs(b), c / std::fabs(a));
    const double twoPi = 2.0 * 3.14159265358979323846;
    // atan2 answers within half a turn of zero, so whole turns are added back. For 405 degrees
    // with a = 2, b = 1 it gives 63.4; (405 - 63.4) / 360 rounds to 1 and t becomes 423.4. Without
    // this an arc's end could fall before its start.
    t += std::round((rad - t) / twoPi) * twoPi;
    return t;
}

} // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : m_fillMode(fillMode) {}

// Rejected arrays leave both lists empty and are reported through SetStatus. A count of 0 is
// accepted even with null pointers and gives an empty path.
GraphicsPath::GraphicsPath(const PointF* points, const BYTE* types, INT count, FillMode fillMode) : m_fillMode(fillMode)
{
    if (count < 0 || (count > 0 && (!points || !types)) || (count > 0 && !ValidTypes(types, count))) {
        SetStatus(InvalidParameter);
        return;
    }
    m_points.assign(points, points + count);
    m_types.assign(types, types + count);
    // Loaded points behave like drawn ones: unless the last closes its figure, the next add goes
    // on from it. An empty path waits for a start.
    m_newFigure = m_points.empty();
}

GraphicsPath::GraphicsPath(const Point* points, const BYTE* types, INT count, FillMode fillMode) : m_fillMode(fillMode)
{
    if (count < 0 || (count > 0 && (!points || !types)) || (count > 0 && !ValidTypes(types, count))) {
        SetStatus(InvalidParameter);
        return;
    }
    m_points = ToFloat(points, count);
    m_types.assign(types, types + count);
    m_newFigure = m_points.empty();
}

GraphicsPath* GraphicsPath::Clone() const
{
    return new GraphicsPath(*this);
}

Status GraphicsPath::Reset()
{
    Changed();
    m_points.clear();
    m_types.clear();
    m_fillMode = FillModeAlternate;
    m_newFigure = true;
    return Ok;
}

// The Qt forms carry the fill rule within them, so a new mode makes them stale just as a new point
// would.
Status GraphicsPath::SetFillMode(FillMode fillMode)
{
    Changed();
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding)
        return SetStatus(InvalidParameter);
    m_fillMode = fillMode;
    return Ok;
}

// The empty test comes first, since back() needs an element. The flag and the close bit are both
// needed: StartFigure ends a figure without closing it, and a path loaded from arrays can end in a
// closing point with the flag down.
bool GraphicsPath::FigureOpen() const
{
    return !m_points.empty() && !m_newFigure && !(m_types.back() & kClose);
}


void GraphicsPath::ReserveMore(size_t count)
{
    // Long runs (splines through many points) grow the lists once; still at least doubling,
    // so many runs on one path stay linear.
    const size_t need = m_points.size() + count;
    if (need <= m_points.capacity())
        return;
    // With 100 points in a list of room 100, a request for 4 more reserves 200, not 104. Reserving
    // the exact need would copy the whole list on each small add.
    const size_t room = std::max(need, 2 * m_points.capacity());
    m_points.reserve(room);
    m_types.reserve(room);
}

// Callers that must begin a new figure set m_newFigure before calling; the flag drops here so that
// the points after this one continue it. Changed() runs here once on behalf of the points the
// caller then appends.
void GraphicsPath::AppendFirst(const PointF& p)
{
    Changed();
    Append(p, FigureOpen() ? BYTE(PathPointTypeLine) : BYTE(PathPointTypeStart));
    m_newFigure = false;
}

// The flag on the last point stands for the edge back to the start, so no extra point is stored
// for it.
void GraphicsPath::CloseLast()
{
    Changed();
    if (!m_types.empty())
        m_types.back() |= kClose;
    m_newFigure = true;
}

// No point is stored, so repeated calls count as one and leave no empty figure behind.
Status GraphicsPath::StartFigure()
{
    Changed();
    m_newFigure = true;
    return Ok;
}

Status GraphicsPath::CloseFigure()
{
    Changed();
    // The last figure closes even after a StartFigure: only the flag says a figure is closed.
    if (!m_types.empty())
        m_types.back() |= kClose;
    m_newFigure = true;
    return Ok;
}

Status GraphicsPath::CloseAllFigures()
{
    Changed();
    const size_t n = m_types.size();
    for (size_t i = 0; i < n; ++i) {
        // A figure ends where the next point is a start or the list ends. For the kinds start,
        // line, line, start, line, indexes 2 and 4 get the flag.
        const bool lastOfFigure = i + 1 == n || (m_types[i + 1] & kTypeMask) == PathPointTypeStart;
        if (lastOfFigure)
            m_types[i] |= kClose;
    }
    m_newFigure = true;
    return Ok;
}

Status GraphicsPath::SetMarker()
{
    Changed();
    if (!m_types.empty())
        m_types.back() |= kMarker;
    return Ok;
}

Status GraphicsPath::ClearMarkers()
{
    Changed();
    for (BYTE& t : m_types)
        t &= BYTE(~kMarker);
    return Ok;
}

// Puts the figures in opposite order and runs each from its old end to its old start. A kind
// belongs to the segment that ends at its point, so kinds shift by one, while markers stay with
// their points and the close flag moves to the new last point.
Status GraphicsPath::Reverse()
{
    Changed();
    const size_t n = m_points.size();
    std::vector<PointF> points(n);
    std::vector<BYTE> types(n);
    // Walk the figures from the last; each figure's points come out backwards.
    size_t out = 0;
    size_t end = n;
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && (m_types[start] & kTypeMask) != PathPointTypeStart)
            --start;
        const bool closed = (m_types[end - 1] & kClose) != 0;
        // Take a start P0, a line to P1 and a Bezier P2 P3 P4 that closes. P4 becomes the start,
        // P3, P2 and P1 take the Bezier kind, and P0 takes the line kind of P1 plus the close
        // flag.
        for (size_t j = end; j-- > start;) {
            points[out] = m_points[j];
            // The point old j now ends the segment that old j + 1 ended before.
            BYTE t = j + 1 == end ? BYTE(PathPointTypeStart) : BYTE(m_types[j + 1] & kTypeMask);
            t |= m_types[j] & kMarker;
            if (j == start && closed)
                t |= kClose;
            types[out] = t;
            ++out;
        }
        end = start;
    }
    m_points = std::move(points);
    m_types = std::move(types);
    return Ok;
}

Status GraphicsPath::GetLastPoint(PointF* lastPoint) const
{
    if (!lastPoint || m_points.empty())
        return SetStatus(InvalidParameter);
    *lastPoint = m_points.back();
    return Ok;
}

// ---- lines and Beziers ----

Status GraphicsPath::AddLine(const PointF& pt1, const PointF& pt2)
{
    // Lines (0,0)-(10,0) and (10,0)-(10,10) store four points, the corner twice. Only a repeat
    // within one call is dropped: equal pt1 and pt2 store one point.
    ReserveMore(2);
    AppendFirst(pt1);
    if (!(pt2 == pt1))
        Append(pt2, PathPointTypeLine);
    return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2)
{
    return AddLine(PointF(x1, y1), PointF(x2, y2));
}

Status GraphicsPath::AddLine(const Point& pt1, const Point& pt2)
{
    return AddLine(PointF(pt1), PointF(pt2));
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2)
{
    return AddLine(PointF(REAL(x1), REAL(y1)), PointF(REAL(x2), REAL(y2)));
}

Status GraphicsPath::AddLines(const PointF* points, INT count)
{
    if (!points || count < 1)
        return SetStatus(InvalidParameter);
    AppendFirst(points[0]);
    for (INT i = 1; i < count; ++i)
        Append(points[i], PathPointTypeLine);
    return Ok;
}

Status GraphicsPath::AddLines(const Point* points, INT count)
{
    if (!points || count < 1)
        return SetStatus(InvalidParameter);
    const std::vector<PointF> p = ToFloat(points, count);
    return AddLines(p.data(), count);
}

Status GraphicsPath::AddBezier(const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4)
{
    AppendFirst(pt1);
    Append(pt2, PathPointTypeBezier);
    Append(pt3, PathPointTypeBezier);
    Append(pt4, PathPointTypeBezier);
    return Ok;
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4)
{
    return AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status GraphicsPath::AddBezier(const Point& pt1, const Point& pt2, const Point& pt3, const Point& pt4)
{
    return AddBezier(PointF(pt1), PointF(pt2), PointF(pt3), PointF(pt4));
}

Status GraphicsPath::AddBezier(INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4)
{
    return AddBezier(PointF(REAL(x1), REAL(y1)), PointF(REAL(x2), REAL(y2)), PointF(REAL(x3), REAL(y3)),
                     PointF(REAL(x4), REAL(y4)));
}

// The first point is followed by threes of handle, handle, end, so valid counts are 4, 7, 10 and
// so on. Seven points make two curves that share points[3].
Status GraphicsPath::AddBeziers(const PointF* points, INT count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return SetStatus(InvalidParameter);
    AppendFirst(points[0]);
    for (INT i = 1; i < count; ++i)
        Append(points[i], PathPointTypeBezier);
    return Ok;
}

Status GraphicsPath::AddBeziers(const Point* points, INT count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return SetStatus(InvalidParameter);
    const std::vector<PointF> p = ToFloat(points, count);
    return AddBeziers(p.data(), count);
}

// ---- arcs, ellipses, pies ----

namespace {

// The cosines and sines an arc's Bezier pieces are made of, the same for every arc of one
// start, sweep and proportion: an end and its two handles per piece.
struct ArcTerms {
    // The start and pieces are for the unit circle; AddArcPoints scales them by the half-axes a
    // and b and moves them to the centre. pieces stays 0 until the terms are worked out, which
    // marks an unused slot.
    REAL startAngle = 0, sweep = 0;
    double a = 0, b = 0;
    double startX = 0, startY = 0;
    int pieces = 0;
    struct Piece {
        double h0x, h0y, h1x, h1y, endX, endY;
    } piece[4];
};

void WorkOutArcTerms(ArcTerms& terms)
{
    const double a = terms.a, b = terms.b;
    const double t0 = ParametricAngle(double(terms.startAngle), a, b);
    const double t1 = ParametricAngle(double(terms.startAngle) + double(terms.sweep), a, b);
    terms.startX = std::cos(t0);
    terms.startY = std::sin(t0);
    // Quarter turns from the start, the last piece the remainder.
    const double quarter = 3.14159265358979323846 / 2.0;
    const double dir = terms.sweep >= 0 ? 1.0 : -1.0;
    // Pieces are the parametric sweep in quarter turns, rounded up: 100 degrees on a circle is
    // 1.11 quarters and gives pieces of 90 and 10 degrees. The small subtraction keeps rounding
    // noise on an exact 90 from adding a nearly empty second piece. A span that is not finite must
    // not reach the conversion to int, so it falls back to one piece.
    const double span = std::ceil(std::fabs(t1 - t0) / quarter - 1e-9);
    terms.pieces = std::isfinite(span) ? int(std::clamp(span, 1.0, 4.0)) : 1;
    double from = t0;
    for (int i = 0; i < terms.pieces; ++i) {
        const double to = i + 1 == terms.pieces ? t1 : from + dir * quarter;
        // The handle length that makes a cubic follow a circle; for a quarter turn it is 4/3 x
        // tan(22.5 degrees) = 0.5523. Handles lie along the tangents, (-y0, x0) forward from the
        // start and (y1, -x1) back from the end. A negative sweep makes k negative and turns them
        // round.
        const double k = 4.0 / 3.0 * std::tan((to - from) / 4.0);
        const double x0 = std::cos(from), y0 = std::sin(from), x1 = std::cos(to), y1 = std::sin(to);
        terms.piece[i] = {x0 - k * y0, y0 + k * x0, x1 + k * y1, y1 - k * x1, x1, y1};
        from = to;
    }
}

} // namespace

// Shared by arcs, ellipses and pies; the state of the current figure decides whether the arc's
// start is joined by a line. Sizes and angles are not checked here, so AddArc and AddPie turn away
// empty boxes and angles that are not finite beforehand.
Status GraphicsPath::AddArcPoints(const RectF& rect, REAL startAngle, REAL sweepAngle)
{
    const double a = double(rect.Width) / 2.0, b = double(rect.Height) / 2.0;
    const double cx = double(rect.X) + a, cy = double(rect.Y) + b;
    // A sweep beyond a full turn is cut to one: 720 draws the same as 360.
    const REAL sweep = std::clamp(sweepAngle, -360.0f, 360.0f);
    // Markers and handles are many ellipses of one or two sizes (a shape and its outline, a
    // ball and its shading): the last two arcs' terms are kept.
    struct KeptArcs {
        ArcTerms terms[2];
        int next = 0;
    };
    thread_local KeptArcs threadArcs;
    KeptArcs& kept = threadArcs;
    // Bits are compared, not values, so a NaN size matches itself and 0 and -0 stay apart.
    // Position is not part of the key, so equal ellipses in different places share one entry.
    const auto same = [&](const ArcTerms& t) {
        return t.pieces != 0 && std::bit_cast<uint32_t>(t.startAngle) == std::bit_cast<uint32_t>(startAngle) &&
               std::bit_cast<uint32_t>(t.sweep) == std::bit_cast<uint32_t>(sweep) &&
               std::bit_cast<uint64_t>(t.a) == std::bit_cast<uint64_t>(a) && std::bit_cast<uint64_t>(t.b) == std::bit_cast<uint64_t>(b);
    };
    const ArcTerms* found = same(kept.terms[0]) ? &kept.terms[0] : same(kept.terms[1]) ? &kept.terms[1] : nullptr;
    if (!found) {
        ArcTerms& fresh = kept.terms[kept.next];
        // Misses overwrite the two slots in turn, and a hit leaves that order alone. The inputs
        // must all be set before WorkOutArcTerms, which reads them from the slot.
        kept.next ^= 1;
        fresh.startAngle = startAngle;
        fresh.sweep = sweep;
        fresh.a = a;
        fresh.b = b;
        WorkOutArcTerms(fresh);
        found = &fresh;
    }
    const ArcTerms& terms = *found;
    ReserveMore(13);
    AppendFirst(PointF(REAL(cx + a * terms.startX), REAL(cy + b * terms.startY)));
    for (int i = 0; i < terms.pieces; ++i) {
        const ArcTerms::Piece& p = terms.piece[i];
        Append(PointF(REAL(cx + a * p.h0x), REAL(cy + b * p.h0y)), PathPointTypeBezier);
        Append(PointF(REAL(cx + a * p.h1x), REAL(cy + b * p.h1y)), PathPointTypeBezier);
        Append(PointF(REAL(cx + a * p.endX), REAL(cy + b * p.endY)), PathPointTypeBezier);
    }
    return Ok;
}

// Gives a direction on the unit circle, still to be scaled by the half-axes. A flat box could
// divide by zero in ParametricAngle, so its angle is only turned into radians.
void ArcDirection(REAL angle, REAL width, REAL height, double& cosine, double& sine)
{
    const double a = double(width) / 2.0, b = double(height) / 2.0;
    const double t = a == 0.0 || b == 0.0 ? double(angle) * 3.14159265358979323846 / 180.0
                                          : ParametricAngle(double(angle), a, b);
    cosine = std::cos(t);
    sine = std::sin(t);
}

// Uses the angle conversion of AddArcPoints, so for a box with both sizes non-zero the result lies
// where an arc's end at that angle does. For the box (0, 0, 100, 50), 0 degrees gives (100, 25)
// and 90 gives (50, 50), the bottom.
PointF ArcPoint(const RectF& rect, REAL angle)
{
    double c = 0, s = 0;
    ArcDirection(angle, rect.Width, rect.Height, c, s);
    const double a = double(rect.Width) / 2.0, b = double(rect.Height) / 2.0;
    return PointF(REAL(double(rect.X) + a + a * c), REAL(double(rect.Y) + b + b * s));
}

Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle)
{
    if (rect.Width == 0 || rect.Height == 0 || !std::isfinite(startAngle) || !std::isfinite(sweepAngle))
        return SetStatus(InvalidParameter);
    // An arc that sweeps nothing adds no point, not even its start.
    if (sweepAngle == 0)
        return Ok;
    return AddArcPoints(rect, startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle)
{
    return AddArc(RectF(rect), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return AddArc(RectF(REAL(x), REAL(y), REAL(width), REAL(height)), startAngle, sweepAngle);
}

Status GraphicsPath::AddEllipse(const RectF& rect)
{
    // A flat box still gives the 13 points, all on its one axis; a negative size is used as
    // given, so the figure starts at x + width.
    m_newFigure = true;
    // The flag set above makes the first point a start instead of a line from an open figure. The
    // full sweep comes back to that point, so the close flag adds no visible edge.
    AddArcPoints(rect, 0, 360);
    CloseLast();
    return Ok;
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height)
{
    return AddEllipse(RectF(x, y, width, height));
}

Status GraphicsPath::AddEllipse(const Rect& rect)
{
    return AddEllipse(RectF(rect));
}

Status GraphicsPath::AddEllipse(INT x, INT y, INT width, INT height)
{
    return AddEllipse(RectF(REAL(x), REAL(y), REAL(width), REAL(height)));
}

Status GraphicsPath::AddPie(const RectF& rect, REAL startAngle, REAL sweepAngle)
{
    if (rect.Width == 0 || rect.Height == 0 || !std::isfinite(startAngle) || !std::isfinite(sweepAngle))
        return SetStatus(InvalidParameter);
    m_newFigure = true;
    // The centre opens the figure, so AddArcPoints joins the arc's start to it by a line, the
    // first straight side; the close flag gives the second. A zero sweep leaves the centre alone
    // as a closed figure of one point.
    AppendFirst(PointF(rect.X + rect.Width / 2, rect.Y + rect.Height / 2));
    if (sweepAngle != 0)
        AddArcPoints(rect, startAngle, sweepAngle);
    CloseLast();
    return Ok;
}

Status GraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    return AddPie(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddPie(const Rect& rect, REAL startAngle, REAL sweepAngle)
{
    return AddPie(RectF(rect), startAngle, sweepAngle);
}

Status GraphicsPath::AddPie(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return AddPie(RectF(REAL(x), REAL(y), REAL(width), REAL(height)), startAngle, sweepAngle);
}

// ---- cardinal splines ----

namespace {

// The handle at P[i] is tension / 3 x (P[i+1] - P[i-1]): added after the point, subtracted
// before it. Open curves repeat their end points as neighbours; closed ones wrap.
// Splines run through thousands of points: the callers reserve the room and drop the Qt forms
// once, with the figure's first point, and the three points go straight onto the lists.
inline void PushCardinalSegment(std::vector<PointF>& points, std::vector<BYTE>& types, const PointF& before,
                                const PointF& a, const PointF& b, const PointF& after, REAL f)
{
    // For points at x = 0, 10, 20, 30 and tension 0.5, f is 0.1667 and both differences are 20, so
    // the handles between 10 and 20 fall at 13.33 and 16.67, evenly spaced. A tension of 0 puts
    // the handles on the ends and gives straight segments.
    const PointF d0 = b - before, d1 = after - a;
    points.push_back(PointF(a.X + f * d0.X, a.Y + f * d0.Y));
    points.push_back(PointF(b.X - f * d1.X, b.Y - f * d1.Y));
    points.push_back(b);
    types.insert(types.end(), 3, BYTE(PathPointTypeBezier));
}

} // namespace

void GraphicsPath::AppendCardinalSegment(const PointF& before, const PointF& a, const PointF& b, const PointF& after,
                                         REAL f)
{
    PushCardinalSegment(m_points, m_types, before, a, b, after, f);
}

// Neighbours come from the whole array, so part of a curve keeps the shape it has in the full one.
// Four points have three segments; offset 1 with one segment runs from points[1] to points[2] and
// uses points[0] and points[3] for its handles.
Status GraphicsPath::AddCurve(const PointF* points, INT count, INT offset, INT numberOfSegments, REAL tension)
{
    if (!points || count < 2 || offset < 0 || numberOfSegments < 1 || offset + numberOfSegments > count - 1 ||
        !std::isfinite(tension))
        return SetStatus(InvalidParameter);
    const REAL f = tension / 3.0f;
    auto p = [&](INT i) { return points[std::clamp(i, 0, count - 1)]; };
    ReserveMore(1 + 3 * size_t(numberOfSegments));
    AppendFirst(points[offset]);
    for (INT i = offset; i < offset + numberOfSegments; ++i)
        PushCardinalSegment(m_points, m_types, p(i - 1), p(i), p(i + 1), p(i + 2), f);
    return Ok;
}

Status GraphicsPath::AddCurve(const PointF* points, INT count)
{
    return AddCurve(points, count, 0.5f);
}

Status GraphicsPath::AddCurve(const PointF* points, INT count, REAL tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    return AddCurve(points, count, 0, count - 1, tension);
}

Status GraphicsPath::AddCurve(const Point* points, INT count)
{
    return AddCurve(points, count, 0.5f);
}

Status GraphicsPath::AddCurve(const Point* points, INT count, REAL tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    const std::vector<PointF> p = ToFloat(points, count);
    return AddCurve(p.data(), count, 0, count - 1, tension);
}

Status GraphicsPath::AddCurve(const Point* points, INT count, INT offset, INT numberOfSegments, REAL tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    const std::vector<PointF> p = ToFloat(points, count);
    return AddCurve(p.data(), count, offset, numberOfSegments, tension);
}

Status GraphicsPath::AddClosedCurve(const PointF* points, INT count, REAL tension)
{
    if (!points || count < 2 || !std::isfinite(tension))
        return SetStatus(InvalidParameter);
    const REAL f = tension / 3.0f;
    // A C++ remainder keeps the sign, so count is added before the second one: with three points
    // p(-1) is (-1 + 3) % 3 = 2, the last point, and p(3) wraps to the first.
    auto p = [&](INT i) { return points[((i % count) + count) % count]; };
    m_newFigure = true;
    ReserveMore(1 + 3 * size_t(count));
    AppendFirst(points[0]);
    // One segment per point, the last running back to points[0]. That end is stored again, so
    // three points give 1 + 9 = 10 stored points.
    for (INT i = 0; i < count; ++i)
        AppendCardinalSegment(p(i - 1), p(i), p(i + 1), p(i + 2), f);
    CloseLast();
    return Ok;
}

Status GraphicsPath::AddClosedCurve(const PointF* points, INT count)
{
    return AddClosedCurve(points, count, 0.5f);
}

Status GraphicsPath::AddClosedCurve(const Point* points, INT count)
{
    return AddClosedCurve(points, count, 0.5f);
}

Status GraphicsPath::AddClosedCurve(const Point* points, INT count, REAL tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    const std::vector<PointF> p = ToFloat(points, count);
    return AddClosedCurve(p.data(), count, tension);
}

// ---- closed figures ----

Status GraphicsPath::AddRectangle(const RectF& rect)
{
    // Four points are stored and the close flag is the fourth side. A zero or negative size is not
    // refused but stored as given.
    ReserveMore(4);
    m_newFigure = true;
    AppendFirst(PointF(rect.X, rect.Y));
    Append(PointF(rect.X + rect.Width, rect.Y), PathPointTypeLine);
    Append(PointF(rect.X + rect.Width, rect.Y + rect.Height), PathPointTypeLine);
    Append(PointF(rect.X, rect.Y + rect.Height), PathPointTypeLine);
    CloseLast();
    return Ok;
}

Status GraphicsPath::AddRectangle(const Rect& rect)
{
    return AddRectangle(RectF(rect));
}

Status GraphicsPath::AddRectangles(const RectF* rects, INT count)
{
    if (!rects || count < 1)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        AddRectangle(rects[i]);
    return Ok;
}

Status GraphicsPath::AddRectangles(const Rect* rects, INT count)
{
    if (!rects || count < 1)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        AddRectangle(RectF(rects[i]));
    return Ok;
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    ReserveMore(size_t(count));
    m_newFigure = true;
    AppendFirst(points[0]);
    for (INT i = 1; i < count; ++i)
        Append(points[i], PathPointTypeLine);
    CloseLast();
    return Ok;
}

Status GraphicsPath::AddPolygon(const Point* points, INT count)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    const std::vector<PointF> p = ToFloat(points, count);
    return AddPolygon(p.data(), count);
}

Status GraphicsPath::AddPath(const GraphicsPath* addingPath, BOOL connect)
{
    Changed();
    if (!addingPath)
        return SetStatus(InvalidParameter);
    if (addingPath->m_points.empty())
        return Ok;
    // Inserting a list into itself would read through iterators that its own growth invalidates,
    // so a path added to itself is copied first. The copy is another object, so the second call
    // does not come back here.
    if (addingPath == this) {
        const GraphicsPath copy(*this);
        return AddPath(&copy, connect);
    }
    // Worked out before the insert, because FigureOpen() looks at the last point and the insert
    // puts another one there.
    const bool join = connect && FigureOpen();
    const size_t first = m_points.size();
    m_points.insert(m_points.end(), addingPath->m_points.begin(), addingPath->m_points.end());
    m_types.insert(m_types.end(), addingPath->m_types.begin(), addingPath->m_types.end());
    // The added path's start becomes a line point and keeps its marker and close bits, so the join
    // is a line from the old last point.
    if (join)
        m_types[first] = BYTE((m_types[first] & ~kTypeMask) | PathPointTypeLine);
    m_newFigure = false;
    return Ok;
}

// ---- text ----

Status GraphicsPath::AddStringLaidOut(const QString& text, const FontFamily* family, INT style, REAL emSize,
                                      const RectF& layoutRect, bool atPoint, const StringFormat* format)
{
    // Whatever is reported as an error comes before the first point is stored, so a refused call
    // leaves the points as they were. The family is tested before the text, so an empty string
    // without a family is still an error. With atPoint, only X and Y of layoutRect are used.
    Changed();
    if (!family)
        return SetStatus(InvalidParameter);
    if (!family->IsAvailable())
        return SetStatus(FontFamilyNotFound);
    if (text.isEmpty())
        return Ok;
    TextLayout layout;
    const Status s = atPoint ? layout.LayAtPoint(text, family, style, emSize, PointF(layoutRect.X, layoutRect.Y), format)
                             : layout.Lay(text, family, style, emSize, layoutRect, format);
    if (s != Ok)
        return SetStatus(s);
    const QPainterPath outlines = layout.GlyphOutlines();
    // Each contour becomes its own closed figure of lines and cubic Beziers; a closing line
    // back onto the start is dropped, the close flag stands for it.
    m_newFigure = true;
    size_t figureStart = m_points.size();
    auto closeContour = [&] {
        // Nothing of the string yet: an open figure before it stays open.
        if (m_points.size() == figureStart)
            return;
        // The contour (0,0) (10,0) (10,10) (0,10) (0,0) arrives as five points and is kept as
        // four. One that ends on its start in a curve keeps that point, because the curve needs
        // its end. Contours of one or two points are left alone.
        if (m_points.size() > figureStart + 2 && m_points.back() == m_points[figureStart] &&
            (m_types.back() & kTypeMask) == PathPointTypeLine) {
            m_points.pop_back();
            m_types.pop_back();
        }
        CloseFigure();
    };
    for (int i = 0; i < outlines.elementCount(); ++i) {
        const QPainterPath::Element e = outlines.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // The previous contour is closed while figureStart still marks its first point.
            // Closing also raises m_newFigure, so AppendFirst stores a start and not a joining
            // line.
            closeContour();
            figureStart = m_points.size();
            AppendFirst(PointF(REAL(e.x), REAL(e.y)));
            break;
        case QPainterPath::LineToElement:
            Append(PointF(REAL(e.x), REAL(e.y)), PathPointTypeLine);
            break;
        // Qt holds a cubic as one curve element and two data elements of one point each, which
        // match the three Bezier points stored here one for one.
        case QPainterPath::CurveToElement:
        case QPainterPath::CurveToDataElement:
            Append(PointF(REAL(e.x), REAL(e.y)), PathPointTypeBezier);
            break;
        }
    }
    closeContour();
    // Underline and strike-out bars are part of the outline, as when the text is drawn.
    for (const RectF& bar : layout.Decorations())
        AddRectangle(bar);
    return Ok;
}

Status GraphicsPath::AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                               const PointF& origin, const StringFormat* format)
{
    if (!string)
        return SetStatus(InvalidParameter);
    // A negative length reads up to the terminating zero; otherwise exactly length units are
    // taken.
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    return AddStringLaidOut(text, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), true, format);
}

Status GraphicsPath::AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                               const RectF& layoutRect, const StringFormat* format)
{
    if (!string)
        return SetStatus(InvalidParameter);
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    return AddStringLaidOut(text, family, style, emSize, layoutRect, false, format);
}

Status GraphicsPath::AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                               const Point& origin, const StringFormat* format)
{
    return AddString(string, length, family, style, emSize, PointF(origin), format);
}

Status GraphicsPath::AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                               const Rect& layoutRect, const StringFormat* format)
{
    return AddString(string, length, family, style, emSize, RectF(layoutRect), format);
}

Status GraphicsPath::AddString(const QString& string, const FontFamily* family, INT style, REAL emSize,
                               const PointF& origin, const StringFormat* format)
{
    return AddStringLaidOut(string, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), true, format);
}

Status GraphicsPath::AddString(const QString& string, const FontFamily* family, INT style, REAL emSize,
                               const RectF& layoutRect, const StringFormat* format)
{
    return AddStringLaidOut(string, family, style, emSize, layoutRect, false, format);
}

// ---- whole-path operations ----

Status GraphicsPath::Transform(const Matrix* matrix)
{
    Changed();
    // Null stands for no transform and is not an error; Flatten, Widen and Warp rely on this when
    // they pass their optional matrix on.
    if (!matrix)
        return Ok;
    for (PointF& p : m_points)
        p = matrix->Map(p);
    return Ok;
}

// The box covers the stored points, Bezier handles included, so it can be larger than the curve
// itself. An empty path gives an empty box and Ok.
Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix) const
{
    if (!bounds)
        return SetStatus(InvalidParameter);
    if (m_points.empty()) {
        *bounds = RectF();
        return Ok;
    }
    REAL l = m_points[0].X, t = m_points[0].Y, r = l, b = t;
    for (const PointF& p : m_points) {
        l = std::min(l, p.X);
        r = std::max(r, p.X);
        t = std::min(t, p.Y);
        b = std::max(b, p.Y);
    }
    if (matrix) {
        // Through a matrix: the box of the four mapped corners of the box above, not the
        // tight box of the mapped points.
        const PointF corners[4] = {matrix->Map(PointF(l, t)), matrix->Map(PointF(r, t)), matrix->Map(PointF(l, b)),
                                   matrix->Map(PointF(r, b))};
        // A 10 x 10 box turned by 45 degrees comes out 14.14 on each side, even if the path inside
        // it is a circle.
        l = r = corners[0].X;
        t = b = corners[0].Y;
        for (const PointF& p : corners) {
            l = std::min(l, p.X);
            r = std::max(r, p.X);
            t = std::min(t, p.Y);
            b = std::max(b, p.Y);
        }
    }
    *bounds = RectF(l, t, r - l, b - t);
    return Ok;
}

// Half the width is added on each side after the matrix, which therefore does not scale it. A
// negative width counts by its size, and an empty path keeps its empty box.
Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const WidenStyle& stroke) const
{
    const Status s = GetBounds(bounds, matrix);
    if (s == Ok && !m_points.empty()) {
        const REAL half = std::fabs(stroke.width) / 2;
        bounds->Inflate(half, half);
    }
    return s;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix) const
{
    if (!bounds)
        return SetStatus(InvalidParameter);
    RectF f;
    const Status s = GetBounds(&f, matrix);
    *bounds = Rect(RoundToInt(f.X), RoundToInt(f.Y), RoundToInt(f.Width), RoundToInt(f.Height));
    return s;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const WidenStyle& stroke) const
{
    if (!bounds)
        return SetStatus(InvalidParameter);
    RectF f;
    const Status s = GetBounds(&f, matrix, stroke);
    *bounds = Rect(RoundToInt(f.X), RoundToInt(f.Y), RoundToInt(f.Width), RoundToInt(f.Height));
    return s;
}

// Coordinates are checked together with the matrix before anything is changed, so an error leaves
// the points alone. The matrix comes first, so flatness is measured in transformed units. Written
// as !(flatness > 0), the test refuses NaN too.
Status GraphicsPath::Flatten(const Matrix* matrix, REAL flatness)
{
    Changed();
    if (!(flatness > 0) || !std::isfinite(flatness))
        return SetStatus(InvalidParameter);
    if (const Status s = CheckPathCoordinates(m_points, matrix); s != Ok)
        return SetStatus(s);
    Transform(matrix);
    PathFlattener::Flatten(m_points, m_types, flatness);
    return Ok;
}

Status GraphicsPath::Widen(const WidenStyle& stroke, const Matrix* matrix, REAL flatness)
{
    Changed();
    if (!(flatness > 0) || !std::isfinite(flatness) || !std::isfinite(stroke.width))
        return SetStatus(InvalidParameter);
    if (CheckPathValue(stroke.width) != Ok || CheckPathCoordinates(m_points, matrix) != Ok)
        return SetStatus(ValueOverflow);
    Transform(matrix);
    PathFlattener::Flatten(m_points, m_types, flatness);
    // The lists now hold a stroke's outline, so a later add must start afresh and not run a line
    // from it.
    m_newFigure = true;
    return SetStatus(PathWidener::Widen(m_points, m_types, stroke, flatness));
}

Status GraphicsPath::Widen(REAL width, const Matrix* matrix, REAL flatness)
{
    WidenStyle stroke;
    stroke.width = width;
    return Widen(stroke, matrix, flatness);
}

Status GraphicsPath::Outline(const Matrix* matrix, REAL flatness)
{
    Changed();
    if (!(flatness > 0) || !std::isfinite(flatness))
        return SetStatus(InvalidParameter);
    if (const Status s = CheckPathCoordinates(m_points, matrix); s != Ok)
        return SetStatus(s);
    // The work is done on copies that are moved in only after success, since WindingOutline can
    // fail after the points have been mapped and flattened.
    std::vector<PointF> points = m_points;
    std::vector<BYTE> types = m_types;
    if (matrix)
        for (PointF& p : points)
            p = matrix->Map(p);
    PathFlattener::Flatten(points, types, flatness);
    // A path whose outline cannot be computed in bounded time stays as it was.
    if (const Status s = PathWidener::WindingOutline(points, types); s != Ok)
        return SetStatus(s);
    m_points = std::move(points);
    m_types = std::move(types);
    m_newFigure = true;
    return Ok;
}

Status GraphicsPath::Warp(const PointF* destPoints, INT count, const RectF& srcRect, const Matrix* matrix,
                          WarpMode warpMode, REAL flatness)
{
    Changed();
    if (!destPoints || (count != 3 && count != 4) || !(flatness > 0))
        return SetStatus(InvalidParameter);
    if (srcRect.Width == 0 || srcRect.Height == 0)
        return SetStatus(InvalidParameter);
    // Corners come as top left, top right, bottom left, bottom right. With (0,0), (10,0) and (3,5)
    // the missing one is (13,5).
    const PointF tl = destPoints[0], tr = destPoints[1], bl = destPoints[2];
    // Three points: the fourth corner completes the parallelogram.
    const PointF br = count == 4 ? destPoints[3] : PointF(tr.X + bl.X - tl.X, tr.Y + bl.Y - tl.Y);

    QTransform perspective;
    const bool bilinear = warpMode == WarpModeBilinear && count == 4;
    // Bilinear needs four given corners; with three, the perspective branch is used whatever the
    // mode.
    if (!bilinear) {
        const QPolygonF src({QPointF(srcRect.X, srcRect.Y), QPointF(srcRect.X + srcRect.Width, srcRect.Y),
                             QPointF(srcRect.X + srcRect.Width, srcRect.Y + srcRect.Height),
                             QPointF(srcRect.X, srcRect.Y + srcRect.Height)});
        // Both polygons go round their corners, so br stands before bl here, in contrast to
        // destPoints.
        const QPolygonF dst({QPointF(tl.X, tl.Y), QPointF(tr.X, tr.Y), QPointF(br.X, br.Y), QPointF(bl.X, bl.Y)});
        // A degenerate quad (points on one line, or all in one place) leaves the path as it is.
        if (!QTransform::quadToQuad(src, dst, perspective) || !perspective.isInvertible())
            return Ok;
    }
    // The points change only after the quad has been found usable, so the early return above
    // leaves them alone. Curves become lines first, because a perspective map does not carry a
    // Bezier's handles to handles of the mapped curve.
    Transform(matrix);
    PathFlattener::Flatten(m_points, m_types, flatness);
    for (PointF& p : m_points) {
        if (bilinear) {
            // u and v give the point's place in srcRect, 0 to 1 inside it and beyond that outside;
            // u = v = 0.5 lands on the mean of the four corners. Zero sizes were refused above
            // because they divide here.
            const REAL u = (p.X - srcRect.X) / srcRect.Width, v = (p.Y - srcRect.Y) / srcRect.Height;
            const REAL x = (1 - v) * ((1 - u) * tl.X + u * tr.X) + v * ((1 - u) * bl.X + u * br.X);
            const REAL y = (1 - v) * ((1 - u) * tl.Y + u * tr.Y) + v * ((1 - u) * bl.Y + u * br.Y);
            p = PointF(x, y);
        } else {
            const QPointF q = perspective.map(QPointF(p.X, p.Y));
            p = PointF(REAL(q.x()), REAL(q.y()));
        }
    }
    return Ok;
}

// ---- queries ----

Status GraphicsPath::GetPathData(PathData* pathData) const
{
    if (!pathData)
        return SetStatus(InvalidParameter);
    // Points and Types must be null or arrays from new[], since they are deleted before being
    // replaced; the caller owns the new ones. An empty path sets both to null.
    delete[] pathData->Points;
    delete[] pathData->Types;
    const size_t n = m_points.size();
    pathData->Count = INT(n);
    pathData->Points = n ? new PointF[n] : nullptr;
    pathData->Types = n ? new BYTE[n] : nullptr;
    std::copy(m_points.begin(), m_points.end(), pathData->Points);
    std::copy(m_types.begin(), m_types.end(), pathData->Types);
    return Ok;
}

// A short buffer gets what fits: with 10 points stored and count 4, the first 4 types are written
// and InsufficientBuffer is returned. A negative count is refused before the cast to size_t, which
// would make it huge.
Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const
{
    if (!types || count < 0)
        return SetStatus(InvalidParameter);
    const size_t n = std::min(size_t(count), m_types.size());
    std::copy(m_types.begin(), m_types.begin() + std::ptrdiff_t(n), types);
    return n < m_types.size() ? SetStatus(InsufficientBuffer) : Ok;
}

Status GraphicsPath::GetPathPoints(PointF* points, INT count) const
{
    if (!points || count < 0)
        return SetStatus(InvalidParameter);
    const size_t n = std::min(size_t(count), m_points.size());
    std::copy(m_points.begin(), m_points.begin() + std::ptrdiff_t(n), points);
    return n < m_points.size() ? SetStatus(InsufficientBuffer) : Ok;
}

Status GraphicsPath::GetPathPoints(Point* points, INT count) const
{
    if (!points || count < 0)
        return SetStatus(InvalidParameter);
    const size_t n = std::min(size_t(count), m_points.size());
    for (size_t i = 0; i < n; ++i)
        points[i] = Point(RoundToInt(m_points[i].X), RoundToInt(m_points[i].Y));
    return n < m_points.size() ? SetStatus(InsufficientBuffer) : Ok;
}

// The answer follows the fill mode, which the Qt form carries; the Graphics argument is not used.
BOOL GraphicsPath::IsVisible(const PointF& point, const Graphics*) const
{
    if (m_points.empty())
        return FALSE;
    return ToQPainterPath().contains(QPointF(point.X, point.Y)) ? TRUE : FALSE;
}

BOOL GraphicsPath::IsVisible(REAL x, REAL y, const Graphics* g) const
{
    return IsVisible(PointF(x, y), g);
}

BOOL GraphicsPath::IsVisible(const Point& point, const Graphics* g) const
{
    return IsVisible(PointF(point), g);
}

BOOL GraphicsPath::IsVisible(INT x, INT y, const Graphics* g) const
{
    return IsVisible(PointF(REAL(x), REAL(y)), g);
}

BOOL GraphicsPath::IsOutlineVisible(const PointF& point, const WidenStyle& stroke, const Graphics*) const
{
    if (m_points.empty())
        return FALSE;
    // Widening replaces the points, so it runs on a copy. If it fails, the point counts as not
    // hit.
    GraphicsPath widened(*this);
    if (widened.Widen(stroke) != Ok)
        return FALSE;
    // The stroke's pieces overlap; any of them covering the point is a hit.
    widened.SetFillMode(FillModeWinding);
    return widened.IsVisible(point);
}

BOOL GraphicsPath::IsOutlineVisible(REAL x, REAL y, const WidenStyle& stroke, const Graphics* g) const
{
    return IsOutlineVisible(PointF(x, y), stroke, g);
}

GraphicsPath::QtForms& GraphicsPath::Forms() const
{
    if (!m_qtForms)
        m_qtForms = std::make_shared<QtForms>();
    return *m_qtForms;
}

namespace {
QPainterPath QtFormOf(const std::vector<PointF>& points, const std::vector<BYTE>& types, FillMode fillMode);
bool FlatFigureForm(const std::vector<PointF>& points, const std::vector<BYTE>& types, FillMode fillMode,
                    REAL flatness, std::vector<PointF>& flat, QPainterPath& form);
} // namespace

QPainterPath GraphicsPath::ToQPainterPath() const
{
    QtForms& forms = Forms();
    // The exact form is built once per set of points, and callers get a copy of it, whose data Qt
    // shares until one side is written to.
    if (!forms.bExact) {
        forms.exact = MakeQPainterPath();
        forms.bExact = true;
    }
    return forms.exact;
}

QPainterPath GraphicsPath::ToFlatQPainterPath(REAL flatness) const
{
    // Without Bezier points there is nothing to flatten, so the exact form serves for every
    // flatness and no second one is kept.
    const bool curved = std::any_of(m_types.begin(), m_types.end(), [](BYTE t) {
        return (t & kTypeMask) == PathPointTypeBezier;
    });
    if (!curved)
        return ToQPainterPath();
    QtForms& forms = Forms();
    // A single flat form is kept, for the flatness last asked for; another value replaces it.
    if (forms.flatness != flatness) {
        // The thread's lists are flattened into and reused: a thin outline is flattened on
        // every stroke of a path made for one paint.
        struct Flat {
            std::vector<PointF> points;
            std::vector<BYTE> types;
        };
        thread_local Flat threadFlat;
        Flat& flat = threadFlat;
        // The direct way is tried first. When it declines, forms.flat is still untouched, and the
        // flattened points and kinds are made in full for QtFormOf.
        if (!FlatFigureForm(m_points, m_types, m_fillMode, flatness, flat.points, forms.flat)) {
            PathFlattener::FlattenInto(m_points, m_types, flatness, flat.points, flat.types);
            forms.flat = ValidTypes(flat.types.data(), INT(flat.types.size()))
                             ? QtFormOf(flat.points, flat.types, m_fillMode)
                             : QPainterPath();
        }
        forms.flatness = flatness;
    }
    return forms.flat;
}

namespace {

// Adds the figure of lines from `first` to `last` as moveTo and lineTo would, element for
// element: lineTo checks, detaches and compares every point, which for the thousands of points
// of a flattened curve costs more than the stroke of them. The points in between are handed to
// addPolygon as lineTo would keep them (finite, no repeat of the point before); the last one
// takes lineTo itself, which leaves the path's own flags as a run of lineTo leaves them. False,
// with nothing added, when a point is not finite.
bool AddLineRun(QPainterPath& path, const std::vector<PointF>& points, size_t first, size_t last, QPolygonF& run)
{
    // Written in place: an append per point checks the list's sharing and room every time.
    run.resize(qsizetype(last - first));
    // Room is taken for the most points the run can hold and cut to length afterwards. For A, A, B
    // with C as the last point, three places are taken, A and B are written, and C goes in by
    // lineTo.
    QPointF* const begin = run.data();
    QPointF* out = begin;
    for (size_t j = first; j < last; ++j) {
        const QPointF q(points[j].X, points[j].Y);
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            return false;
        if (out == begin || q != out[-1])
            *out++ = q;
    }
    run.resize(qsizetype(out - begin));
    // Tested before addPolygon, so a refusal leaves the path as it was and the caller can add the
    // figure another way.
    if (!std::isfinite(points[last].X) || !std::isfinite(points[last].Y))
        return false;
    path.addPolygon(run);
    path.lineTo(points[last].X, points[last].Y);
    return true;
}

} // namespace

namespace {

// The Qt form of points and kinds as a path holds them.
QPainterPath QtFormOf(const std::vector<PointF>& points, const std::vector<BYTE>& types, FillMode fillMode)
{
    QPainterPath path;
    const size_t n = points.size();
    path.reserve(int(n));
    path.setFillRule(fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    QPolygonF run;
    for (size_t i = 0; i < n; ++i) {
        const PointF& p = points[i];
        const BYTE t = types[i] & kTypeMask;
        // Index 0 counts as a start whatever its kind, so a loaded list with an odd first point
        // still opens its figure at that point.
        if (t == PathPointTypeStart || i == 0) {
            // A figure that goes on in lines: up to its first curve, next figure or close.
            size_t last = i;
            while (last + 1 < n && (types[last + 1] & kTypeMask) == PathPointTypeLine && !(types[last] & kClose))
                ++last;
            // With eight lines after the start, last is i + 8 and the run is taken; seven lines,
            // or a point that is not finite, go through moveTo and lineTo below. After a run, i
            // stands on its last point and the loop steps on from there.
            if (last >= i + kLineRunPoints && AddLineRun(path, points, i, last, run)) {
                i = last;
                if (types[i] & kClose)
                    path.closeSubpath();
                continue;
            }
            path.moveTo(p.X, p.Y);
        } else if (t == PathPointTypeBezier && i + 2 < n) {
            // p and the next two points make the cubic. i moves to the last of them, so the close
            // test below reads the flag of the curve's end. Bezier points at the end of the list
            // with fewer than three left are drawn as lines.
            const PointF& c2 = points[i + 1];
            const PointF& e = points[i + 2];
            path.cubicTo(p.X, p.Y, c2.X, c2.Y, e.X, e.Y);
            i += 2;
        } else {
            path.lineTo(p.X, p.Y);
        }
        if (types[i] & kClose)
            path.closeSubpath();
    }
    return path;
}

} // namespace

QPainterPath GraphicsPath::MakeQPainterPath() const { return QtFormOf(m_points, m_types, m_fillMode); }

namespace {

// QtFormOf of the flattened path, made without the flattened kinds: true for one figure of at
// least a line run's points, closed at its end if at all, whose flattened points are a start
// and lines. False, with `form` untouched, for any other path.
bool FlatFigureForm(const std::vector<PointF>& points, const std::vector<BYTE>& types, FillMode fillMode,
                    REAL flatness, std::vector<PointF>& flat, QPainterPath& form)
{
    const size_t n = points.size();
    if (n < 2 || (types[0] & kTypeMask) != PathPointTypeStart)
        return false;
    // A second start, an unknown kind or a close before the end cannot be expressed as one run of
    // lines, so such paths are declined before any flattening.
    for (size_t i = 0; i < n; ++i) {
        const BYTE t = types[i] & kTypeMask;
        if ((i > 0 && t != PathPointTypeLine && t != PathPointTypeBezier) || (i + 1 < n && (types[i] & kClose)))
            return false;
    }
    PathFlattener::FlattenPointsInto(points, types, flatness, flat);
    // The index of the last point is also the number of lines. The limit is the one QtFormOf uses,
    // so shorter figures are left to it.
    const size_t last = flat.size() - 1;
    if (last < kLineRunPoints)
        return false;
    thread_local QPolygonF run;
    QPainterPath path;
    path.reserve(int(flat.size()));
    path.setFillRule(fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    if (!AddLineRun(path, flat, 0, last, run))
        return false;
    // The flattened list comes without kinds, so the close flag is read from the last point of the
    // unflattened path.
    if (types[n - 1] & kClose)
        path.closeSubpath();
    form = std::move(path);
    return true;
}

} // namespace

} // namespace Gdiplus
