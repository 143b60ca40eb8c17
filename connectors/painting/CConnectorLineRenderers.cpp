// The renderers of the general connector types: straight, kinked, elbowed (sharp or rounded),
// quarter-round corners, Bezier, polylines and splines. Several first bring the stored route
// into line (nearly level ends levelled, bends recomputed, close points merged); the stored
// route keeps what they wrote, so later paints converge on the same geometry.
#include "connectors/CConnector.h"

#include "connectors/painting/RoutePaint.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::F;
using route_paint::Sign;

namespace {

void AddPolyline(GraphicsPath& path, const CPoint* points, int32_t count)
{
    PointF p[CConnector::kMaxRoutePoints];
    const int32_t n = std::clamp(count, 0, CConnector::kMaxRoutePoints);
    for (int32_t i = 0; i < n; ++i)
        p[i] = F(points[i]);
    path.AddLines(p, n);
}

void AddPolyline(GraphicsPath& path, std::initializer_list<CPoint> points)
{
    AddPolyline(path, points.begin(), int32_t(points.size()));
}

// The corner at b between the runs from a and toward c, rounded with radius r when one run is
// upright and the other level: the path goes on to the corner's start, a cubic Bezier turns it
// and `from` becomes the corner's end. Any other corner stays sharp.
void AddRoundedCorner(GraphicsPath& path, PointF& from, const CPoint& a, const CPoint& b, const CPoint& c, float r)
{
    const bool orthogonal = (b.x == a.x && b.y == c.y) || (b.y == a.y && b.x == c.x);
    if (!orthogonal) {
        path.AddLine(from, F(b));
        from = F(b);
        return;
    }
    const PointF in(float(Sign(b.x - a.x)), float(Sign(b.y - a.y)));
    const PointF out(float(Sign(c.x - b.x)), float(Sign(c.y - b.y)));
    const PointF B = F(b);
    const PointF start(B.X - r * in.X, B.Y - r * in.Y);
    const PointF end(B.X + r * out.X, B.Y + r * out.Y);
    path.AddLine(from, start);
    path.AddBezier(start, PointF(B.X - r / 2.0f * in.X, B.Y - r / 2.0f * in.Y),
                   PointF(B.X + r / 2.0f * out.X, B.Y + r / 2.0f * out.Y), end);
    from = end;
}

// A polyline through the points with every inner corner rounded.
void AddRoundedPolyline(GraphicsPath& path, const CPoint* p, int32_t n, float r)
{
    PointF from = F(p[0]);
    for (int32_t i = 0; i + 2 < n; ++i)
        AddRoundedCorner(path, from, p[i], p[i + 1], p[i + 2], r);
    path.AddLine(from, F(p[n - 1]));
}

void Stroke(CConnector& c, Graphics& graphics, Pen& pen, const GraphicsPath& path)
{
    c.ApplyArrowCaps(pen);
    graphics.DrawPath(&pen, &path);
}

} // namespace

void CConnector::DrawStraightLine(Graphics& graphics, Pen& pen)
{
    GraphicsPath path;
    path.AddLine(F(m_aRoute[0]), F(m_aRoute[1]));
    Stroke(*this, graphics, pen, path);
}

void CConnector::DrawKinkedLine(Graphics& graphics, Pen& pen)
{
    const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
    GraphicsPath path;
    if (m_nConnectorType == 119) {
        // A slanted run down to the end's height, then level.
        const int32_t k = int32_t(0.65f * float(p0.x) + 0.35f * float(p1.x));
        AddPolyline(path, {p0, CPoint(k, p1.y), p1});
    } else {
        path.AddLine(F(p0), F(p1));
    }
    Stroke(*this, graphics, pen, path);
}

void CConnector::DrawTwoSegmentElbow(Graphics& graphics, Pen& pen)
{
    const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
    GraphicsPath path;
    if (m_nConnectorType == 109)
        AddPolyline(path, {p0, CPoint(p0.x, p1.y), p1});
    else
        AddPolyline(path, {p0, CPoint(p1.x, p0.y), p1});
    Stroke(*this, graphics, pen, path);
    DrawEndMarkers(graphics, pen);
}

namespace {

enum class StraightRun : uint8_t { None, Upright, Level };

// P3 onto P0's vertical within 3 units, else onto its horizontal: the run that results.
StraightRun SnapStraight(CPoint* r)
{
    if (std::abs(r[0].x - r[3].x) <= 3) {
        r[3].x = r[0].x;
        return StraightRun::Upright;
    }
    if (std::abs(r[0].y - r[3].y) <= 3) {
        r[3].y = r[0].y;
        return StraightRun::Level;
    }
    return StraightRun::None;
}

// The bends of an elbow between P0 and P3, stored: a nearly upright or level pair becomes one
// straight run (false, with `path` holding it); otherwise the bends halve the longer extent.
// The bends of a straight run lie on it, so that the route's bounds, hit outline and label box
// are those of the line drawn and not of points an earlier route left (the page corner, for
// objects joined as they were placed).
bool StoreElbowBends(CPoint* r, GraphicsPath& path)
{
    const StraightRun run = SnapStraight(r);
    if (std::abs(r[0].x - r[3].x) < std::abs(r[0].y - r[3].y)) {
        const int32_t m = (r[0].y + r[3].y) / 2;
        r[1] = CPoint(r[0].x, m);
        r[2] = CPoint(r[3].x, m);
    } else {
        const int32_t m = (r[0].x + r[3].x) / 2;
        r[1] = CPoint(m, r[0].y);
        r[2] = CPoint(m, r[3].y);
    }
    switch (run) {
    case StraightRun::Upright: path.AddLine(F(r[0]), F(r[0].x, r[3].y)); return false;
    case StraightRun::Level: path.AddLine(F(r[0]), F(r[3].x, r[0].y)); return false;
    case StraightRun::None: break;
    }
    return true;
}

} // namespace

void CConnector::DrawThreeSegmentElbow(Graphics& graphics, Pen& pen)
{
    GraphicsPath path;
    if (StoreElbowBends(m_aRoute, path))
        AddPolyline(path, m_aRoute, 4);
    Stroke(*this, graphics, pen, path);
    DrawEndMarkers(graphics, pen);
}

void CConnector::DrawSmallRoundedElbow(Graphics& graphics, Pen& pen)
{
    GraphicsPath path;
    if (StoreElbowBends(m_aRoute, path))
        AddRoundedPolyline(path, m_aRoute, 4, 6.0f);
    Stroke(*this, graphics, pen, path);
}

namespace {

// Ends of a four-point elbow within 3 units of level (or of upright) are made so for good and
// joined straight: true, with `path` holding the line.
bool StraightenedEnds(CPoint* r, bool level, GraphicsPath& path)
{
    if (level && std::abs(r[0].y - r[3].y) <= 3) {
        r[3].y = r[0].y;
        path.AddLine(F(r[0]), F(r[3].x, r[0].y));
        return true;
    }
    if (!level && std::abs(r[0].x - r[3].x) <= 3) {
        r[3].x = r[0].x;
        path.AddLine(F(r[0]), F(r[0].x, r[3].y));
        return true;
    }
    return false;
}

// The elbows drawn through their four stored points. Both ends a ball and socket: that marker
// draws the line itself.
void DrawFourPointElbow(CConnector& c, Graphics& graphics, Pen& pen, bool levelEnds)
{
    CPoint* r = c.m_aRoute;
    GraphicsPath path;
    if (!StraightenedEnds(r, levelEnds, path))
        AddPolyline(path, r, 4);
    if (!(c.m_nStartMarker == 19 && c.m_nEndMarker == 19))
        Stroke(c, graphics, pen, path);
    c.DrawEndMarkers(graphics, pen);
}

} // namespace

void CConnector::DrawHorizontalStartPolyline(Graphics& graphics, Pen& pen)
{
    DrawFourPointElbow(*this, graphics, pen, true);
}

void CConnector::DrawVerticalStartPolyline(Graphics& graphics, Pen& pen)
{
    DrawFourPointElbow(*this, graphics, pen, false);
}

void CConnector::DrawRoundedElbow(Graphics& graphics, Pen& pen)
{
    GraphicsPath path;
    if (!StraightenedEnds(m_aRoute, m_nConnectorType == 110, path))
        AddRoundedPolyline(path, m_aRoute, 4, 10.0f);
    Stroke(*this, graphics, pen, path);
}

namespace {

// The quarter arc of radius 6 (a 12 by 12 box) that turns a one-bend route.
struct QuarterArc {
    float left, top, start, sweep;
};

} // namespace

void CConnector::DrawRoundCornerHorizontalFirst(Graphics& graphics, Pen& pen)
{
    const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
    const int32_t sx = Sign(p1.x - p0.x), sy = Sign(p1.y - p0.y);
    GraphicsPath path;
    if (sx == 0 || sy == 0) {
        // No bend to turn: the ends are joined straight.
        path.AddLine(F(p0), F(p1));
    } else {
        const QuarterArc arc{float(sx > 0 ? p1.x - 12 : p1.x), float(sy > 0 ? p0.y : p0.y - 12),
                             sy > 0 ? -90.0f : 90.0f, sx * sy > 0 ? 90.0f : -90.0f};
        path.AddLine(F(p0), F(p1.x - 6 * sx, p0.y));
        path.AddArc(arc.left, arc.top, 12.0f, 12.0f, arc.start, arc.sweep);
        path.AddLine(F(p1.x, p0.y + 6 * sy), F(p1));
    }
    Stroke(*this, graphics, pen, path);
}

void CConnector::DrawRoundCornerVerticalFirst(Graphics& graphics, Pen& pen)
{
    const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
    const int32_t sx = Sign(p1.x - p0.x), sy = Sign(p1.y - p0.y);
    GraphicsPath path;
    if (sx == 0 || sy == 0) {
        path.AddLine(F(p0), F(p1));
    } else {
        const QuarterArc arc{float(sx > 0 ? p0.x : p0.x - 12), float(sy > 0 ? p1.y - 12 : p1.y),
                             sx > 0 ? 180.0f : 0.0f, sx * sy > 0 ? -90.0f : 90.0f};
        path.AddLine(F(p0), F(p0.x, p1.y - 6 * sy));
        path.AddArc(arc.left, arc.top, 12.0f, 12.0f, arc.start, arc.sweep);
        path.AddLine(F(p0.x + 6 * sx, p1.y), F(p1));
    }
    ApplyArrowCaps(pen);
    // The flows that share this route end in a filled arrow sized from the end marker.
    if (m_nConnectorType != 203 && m_nConnectorType != 208) {
        const Gdiplus::AdjustableArrowCap head(float(m_nEndMarkerWidth), float(m_nEndMarkerLength), TRUE);
        pen.SetCustomEndCap(&head);
    }
    graphics.DrawPath(&pen, &path);
}

void CConnector::DrawBezier(Graphics& graphics, Pen& pen)
{
    GraphicsPath path;
    path.AddBezier(F(m_aRoute[0]), F(m_aRoute[1]), F(m_aRoute[2]), F(m_aRoute[3]));
    Stroke(*this, graphics, pen, path);
}

void CConnector::DrawSimplifiedPolyline(Graphics& graphics, Pen& pen)
{
    const int32_t n = RouteCount();
    CPoint kept[kMaxRoutePoints];
    int32_t m = 0;
    for (int32_t j = 0; j < n;) {
        const bool last = j == n - 1;
        if (last || std::abs(m_aRoute[j].x - m_aRoute[j + 1].x) > 10 || std::abs(m_aRoute[j].y - m_aRoute[j + 1].y) > 10) {
            kept[m++] = m_aRoute[j];
            j += 1;
        } else {
            kept[m++] = m_aRoute[j + 1];
            j += 2;
        }
    }
    // A route is never merged below its two ends.
    if (m >= 2) {
        std::copy(kept, kept + m, m_aRoute);
        m_nRoutePoints = m;
    }
    GraphicsPath path;
    AddPolyline(path, m_aRoute, RouteCount());
    Stroke(*this, graphics, pen, path);
    DrawEndMarkers(graphics, pen);
}

void CConnector::DrawRoundedPolyline(Graphics& graphics, Pen& pen)
{
    GraphicsPath path;
    int32_t n = RouteCount();
    if (n <= 2) {
        path.AddLine(F(m_aRoute[0]), F(m_aRoute[1]));
    } else {
        // A first point close to the second is dropped for good.
        if (std::abs(m_aRoute[1].x - m_aRoute[0].x) <= 5 && std::abs(m_aRoute[1].y - m_aRoute[0].y) <= 5) {
            std::copy(m_aRoute + 1, m_aRoute + n, m_aRoute);
            m_nRoutePoints = --n;
        }
        AddRoundedPolyline(path, m_aRoute, n, 6.0f);
    }
    Stroke(*this, graphics, pen, path);
}

void CConnector::DrawPolylineOrSpline(Graphics& graphics, Pen& pen)
{
    const int32_t n = RouteCount();
    GraphicsPath path;
    if (m_nConnectorType == 118) {
        PointF p[kMaxRoutePoints];
        for (int32_t i = 0; i < n; ++i)
            p[i] = F(m_aRoute[i]);
        path.AddCurve(p, n);
    } else {
        AddPolyline(path, m_aRoute, n);
    }
    Stroke(*this, graphics, pen, path);
}
