// The measuring connectors: aligned and linear dimensions with their ticks and extension
// lines, radius leaders, angle arcs and offset dimensions. They draw geometry only; the value
// they measure is their label. Ticks and extension lines are stroked before the arrow caps go
// on the pen, so only the measuring line carries the end markers.
#include "connectors/CConnector.h"

#include "connectors/painting/RoutePaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <cmath>
#include <cstdlib>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::F;

namespace {

constexpr float kTick = 12.0f;
// The dimension line of a linear dimension sits this far inside the extension lines' ends.
constexpr int32_t kOverrun = 8;

float Length(const CPoint& a, const CPoint& b)
{
    const float dx = float(b.x - a.x), dy = float(b.y - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

// The unit perpendicular of a to b, its x never negative: (|dy|, -|dx|) when the run goes down
// to the right or up to the left, else (|dy|, |dx|). Zero for a run of no length.
PointF Perpendicular(const CPoint& a, const CPoint& b)
{
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    const float len = Length(a, b);
    if (len <= 0.0f)
        return PointF(0.0f, 0.0f);
    const float ax = float(std::abs(dx)), ay = float(std::abs(dy));
    const bool sameSigns = (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
    return PointF(ay / len, (sameSigns ? -ax : ax) / len);
}

// A tick through p from p + a*n to p - b*n.
void Tick(Graphics& g, Pen& pen, const CPoint& p, const PointF& n, float a, float b)
{
    g.DrawLine(&pen, PointF(float(p.x) + a * n.X, float(p.y) + a * n.Y),
               PointF(float(p.x) - b * n.X, float(p.y) - b * n.Y));
}

void Line(Graphics& g, Pen& pen, const CPoint& a, const CPoint& b) { g.DrawLine(&pen, F(a), F(b)); }

// Both ticks of an aligned dimension, then the line with its caps. With three route points
// the side of P2 (right: +n, left: -n) reaches |P2 - P1|; at P0 that part is scaled by
// `startShare`.
void PaintAligned(CConnector& c, Graphics& g, Pen& pen, float startShare)
{
    const CPoint p0 = c.m_aRoute[0], p1 = c.m_aRoute[1], p2 = c.m_aRoute[2];
    const PointF n = Perpendicular(p0, p1);
    float a = kTick, b = kTick;
    bool plusSide = false, minusSide = false;
    if (c.m_nRoutePoints == 3) {
        plusSide = p2.x > p1.x;
        minusSide = p2.x < p1.x;
    }
    const float reach = Length(p1, p2);
    if (plusSide)
        a = reach;
    if (minusSide)
        b = reach;
    Tick(g, pen, p0, n, plusSide ? reach * startShare : a, minusSide ? reach * startShare : b);
    Tick(g, pen, p1, n, a, b);
    c.ApplyArrowCaps(pen);
    Line(g, pen, p0, p1);
}

// +1 when the dimension line lies above (horizontal) or left of (vertical) the first point.
int32_t LinearSide(const CConnector& c, bool horizontal)
{
    const CPoint p0 = c.m_aRoute[0], p2 = c.m_aRoute[2];
    return (horizontal ? p2.y < p0.y : p2.x < p0.x) ? 1 : -1;
}

// The dimension line between the extension lines P0-P2 and P3-P1.
void DimensionLine(const CConnector& c, bool horizontal, CPoint& from, CPoint& to)
{
    const CPoint p2 = c.m_aRoute[2], p3 = c.m_aRoute[3];
    const int32_t m = LinearSide(c, horizontal) * kOverrun;
    from = horizontal ? CPoint(p2.x, p2.y + m) : CPoint(p2.x + m, p2.y);
    to = horizontal ? CPoint(p3.x, p2.y + m) : CPoint(p2.x + m, p3.y);
}

// The arc of an angle dimension: radius the first leg, start along it.
void Arc(Graphics& g, Pen& pen, const CConnector& c, float start, float sweep)
{
    const CPoint p0 = c.m_aRoute[0];
    const float r = Length(p0, c.m_aRoute[1]);
    g.DrawArc(&pen, float(p0.x) - r, float(p0.y) - r, 2.0f * r, 2.0f * r, start, sweep);
}

// A stroke through each leg end Q, a fifth of the leg long on either side.
void AngleExtensions(const CConnector& c, Graphics& g, Pen& pen)
{
    const CPoint p0 = c.m_aRoute[0];
    for (const CPoint& q : {c.m_aRoute[1], c.m_aRoute[2]}) {
        const PointF e(0.2f * float(p0.x) + 0.8f * float(q.x), 0.2f * float(p0.y) + 0.8f * float(q.y));
        g.DrawLine(&pen, e, PointF(2.0f * float(q.x) - e.X, 2.0f * float(q.y) - e.Y));
    }
}

// An offset dimension once P3 is stored: P0-P3 and P1-`far` plain, then the measuring line
// three quarters of the way out, with its caps.
void PaintOffset(CConnector& c, Graphics& g, Pen& pen, const CPoint& far)
{
    const CPoint p0 = c.m_aRoute[0], p1 = c.m_aRoute[1], p3 = c.m_aRoute[3];
    Line(g, pen, p0, p3);
    Line(g, pen, p1, far);
    c.ApplyArrowCaps(pen);
    const CPoint a(int32_t(0.25f * float(p0.x) + 0.75f * float(p3.x)), int32_t(0.25f * float(p0.y) + 0.75f * float(p3.y)));
    const CPoint b(int32_t(0.25f * float(p1.x) + 0.75f * float(far.x)), int32_t(0.25f * float(p1.y) + 0.75f * float(far.y)));
    Line(g, pen, a, b);
}

} // namespace

void CConnector::DrawAlignedDimension(Graphics& graphics, Pen& pen) { PaintAligned(*this, graphics, pen, 1.0f); }

void CConnector::DrawAlignedDimensionShortStart(Graphics& graphics, Pen& pen) { PaintAligned(*this, graphics, pen, 0.5f); }

void CConnector::DrawTickedDimension(Graphics& graphics, Pen& pen)
{
    const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
    const PointF n = Perpendicular(p0, p1);
    Tick(graphics, pen, p0, n, kTick, kTick);
    Tick(graphics, pen, p1, n, kTick, kTick);
    ApplyArrowCaps(pen);
    if (Length(p0, p1) < 20.0f) {
        // Too short for arrows inside: they come in from outside onto the ends.
        Line(graphics, pen, CPoint(2 * p0.x - p1.x, 2 * p0.y - p1.y), p0);
        Line(graphics, pen, CPoint(2 * p1.x - p0.x, 2 * p1.y - p0.y), p1);
        return;
    }
    m_nStartMarker = 3;
    m_nEndMarker = 3;
    ApplyArrowCaps(pen);
    Line(graphics, pen, p0, p1);
}

void CConnector::DrawLinearDimension(Graphics& graphics, Pen& pen)
{
    const CPoint* r = m_aRoute;
    Line(graphics, pen, r[0], r[2]);
    Line(graphics, pen, r[3], r[1]);
    ApplyArrowCaps(pen);
    CPoint from, to;
    DimensionLine(*this, m_nConnectorType == 122, from, to);
    Line(graphics, pen, from, to);
}

void CConnector::DrawLinearDimensionOutside(Graphics& graphics, Pen& pen)
{
    const CPoint* r = m_aRoute;
    const bool horizontal = m_nConnectorType == 124;
    CPoint from, to;
    DimensionLine(*this, horizontal, from, to);
    GraphicsPath lines;
    lines.AddLine(F(r[0]), F(r[2]));
    lines.StartFigure();
    lines.AddLine(F(r[3]), F(r[1]));
    lines.StartFigure();
    lines.AddLine(F(from), F(to));
    graphics.DrawPath(&pen, &lines);
    ApplyArrowCaps(pen);
    // The arrows come in onto the extension lines from outside.
    const int32_t m = LinearSide(*this, horizontal) * kOverrun;
    if (horizontal) {
        Line(graphics, pen, CPoint(r[2].x - 15, r[2].y + m), CPoint(r[2].x, r[2].y + m));
        Line(graphics, pen, CPoint(r[3].x + 30, r[3].y + m), CPoint(r[3].x, r[3].y + m));
    } else {
        Line(graphics, pen, CPoint(r[2].x + m, r[2].y - 30), CPoint(r[2].x + m, r[2].y));
        Line(graphics, pen, CPoint(r[3].x + m, r[3].y + 15), CPoint(r[3].x + m, r[3].y));
    }
}

void CConnector::DrawRadiusLeader(Graphics& graphics, Pen& pen)
{
    ApplyArrowCaps(pen);
    Line(graphics, pen, m_aRoute[0], m_aRoute[1]);
}

void CConnector::DrawRadiusLeaderElbow(Graphics& graphics, Pen& pen)
{
    ApplyArrowCaps(pen);
    const PointF p[] = {F(m_aRoute[0]), F(m_aRoute[1]), F(m_aRoute[2])};
    graphics.DrawLines(&pen, p, 3);
}

void CConnector::DrawRadiusLeaderShelf(Graphics& graphics, Pen& pen)
{
    const PointF shelf[] = {F(m_aRoute[2]), F(m_aRoute[1]), F(m_aRoute[3])};
    graphics.DrawLines(&pen, shelf, 3);
    ApplyArrowCaps(pen);
    Line(graphics, pen, m_aRoute[3], m_aRoute[0]);
}

void CConnector::DrawAngleArc(Graphics& graphics, Pen& pen)
{
    const float sweep = UpdateAngleText();
    ApplyArrowCaps(pen);
    Arc(graphics, pen, *this, AngleStart(), sweep);
}

void CConnector::DrawAngleWithExtensions(Graphics& graphics, Pen& pen)
{
    AngleExtensions(*this, graphics, pen);
    DrawAngleArc(graphics, pen);
}

void CConnector::DrawAngleWithOutsideArrows(Graphics& graphics, Pen& pen)
{
    AngleExtensions(*this, graphics, pen);
    const float sweep = UpdateAngleText();
    ApplyArrowCaps(pen);
    const float start = AngleStart();
    Arc(graphics, pen, *this, start - 10.0f, 10.0f);
    Arc(graphics, pen, *this, start + sweep + 10.0f, -10.0f);
}

void CConnector::DrawOffsetDimensionVertical(Graphics& graphics, Pen& pen)
{
    CPoint* r = m_aRoute;
    r[3] = CPoint(r[2].x, r[0].y + r[2].y - r[1].y);
    PaintOffset(*this, graphics, pen, r[2]);
}

void CConnector::DrawOffsetDimensionFromEnd(Graphics& graphics, Pen& pen)
{
    CPoint* r = m_aRoute;
    r[3] = CPoint(r[0].x + r[2].x - r[1].x, r[2].y);
    PaintOffset(*this, graphics, pen, r[2]);
}

void CConnector::DrawOffsetDimensionLevel(Graphics& graphics, Pen& pen)
{
    CPoint* r = m_aRoute;
    r[3] = CPoint(r[0].x + r[2].x - r[1].x, r[0].y);
    PaintOffset(*this, graphics, pen, CPoint(r[2].x, r[1].y));
}

void CConnector::DrawOffsetDimension(Graphics& graphics, Pen& pen)
{
    CPoint* r = m_aRoute;
    r[3] = CPoint(r[0].x + r[2].x - r[1].x, r[0].y + r[2].y - r[1].y);
    PaintOffset(*this, graphics, pen, r[2]);
}
