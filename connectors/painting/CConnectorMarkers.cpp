// End markers: codes 1 to 6 become the stroking pen's caps, so they follow the line exactly;
// codes 7 and up are drawn as shapes of fixed sizes after the line (entity-relationship ends,
// hollow triangles and diamonds, dots, circle-plus, mid-route symbols).
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"
#include "connectors/painting/RoutePaint.h"
#include "core/ArrowCaps.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

using Gdiplus::AdjustableArrowCap;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::INT;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::Dir;
using route_paint::F;
using route_paint::kHalfPi;

namespace {

// Lets offsets be written as a distance times a direction, which is how the frames and rotated
// shapes below build their corners.
PointF operator*(float k, PointF a) { return PointF(k * a.X, k * a.Y); }

// An end point with the unit direction along its segment (toward the neighbouring point) and
// the one across it: the frame the axis-aligned shapes are measured in.
struct Frame {
    PointF origin;
    PointF along;
    PointF across;
    // Distance a runs along the segment and c sideways. With origin (100, 50), along (0, 1) and
    // across (1, 0), At(12, 4) is (104, 62). A negative a lies beyond the end point, away from the
    // neighbour.
    PointF At(float a, float c) const { return origin + a * along + c * across; }
};

// Uses only the sign of the y difference, so a slanted segment still gets an upright shape.
// `across` does not turn with `along`; the shapes are symmetric about the segment, so its sign
// does not matter.
Frame Upright(const CPoint& e, const CPoint& toward)
{
    return Frame{F(e), PointF(0.0f, float(Dir(toward.y - e.y))), PointF(1.0f, 0.0f)};
}
Frame Level(const CPoint& e, const CPoint& toward)
{
    return Frame{F(e), PointF(float(Dir(toward.x - e.x)), 0.0f), PointF(0.0f, 1.0f)};
}

// The unit vector from a to b (zero for one point).
PointF Unit(const CPoint& a, const CPoint& b)
{
    const float dx = float(b.x - a.x), dy = float(b.y - a.y);
    const float len = std::sqrt(dx * dx + dy * dy);
    // For coinciding points the zero vector avoids a division by zero, and a shape built on it
    // collapses onto the point.
    return len > 0.0f ? PointF(dx / len, dy / len) : PointF(0.0f, 0.0f);
}

// Lives for one DrawEndMarkers call, as it holds references to the connector, graphics and pen.
// Start runs before End, and End only if Start returned true.
class MarkerPass {
public:
    MarkerPass(CConnector& c, Graphics& g, Pen& pen) : m_c(c), m_g(g), m_pen(pen) {}

    // False when a nearly upright or level segment was straightened instead: the pass ends
    // and the next paint draws the marker in its axis form.
    bool Start();
    void End();

private:
    // A reference into the stored route, with no range check: the caller keeps i within the array,
    // and a write through it changes the geometry of later paints.
    CPoint& R(int32_t i) { return m_c.m_aRoute[i]; }
    // Clamped to the array's size, so that R(Count() - 1) cannot run past its end.
    int32_t Count() const { return std::clamp(m_c.m_nRoutePoints, 0, CConnector::kMaxRoutePoints); }
    int32_t Type() const { return m_c.m_nConnectorType; }

    // The white fill goes first: it hides the line already drawn underneath, and the outline then
    // keeps its full width.
    void Hollow(std::initializer_list<PointF> points)
    {
        const PointF* p = points.begin();
        m_g.FillPolygon(&m_white, p, INT(points.size()));
        m_g.DrawPolygon(&m_pen, p, INT(points.size()));
    }
    void HollowCircle(PointF c, float d)
    {
        m_g.FillEllipse(&m_white, c.X - d / 2.0f, c.Y - d / 2.0f, d, d);
        m_g.DrawEllipse(&m_pen, c.X - d / 2.0f, c.Y - d / 2.0f, d, d);
    }
    // The inside is black whatever the line's colour; only the outline follows the pen.
    void FilledCircle(PointF c, float d)
    {
        m_g.FillEllipse(&m_black, c.X - d / 2.0f, c.Y - d / 2.0f, d, d);
        m_g.DrawEllipse(&m_pen, c.X - d / 2.0f, c.Y - d / 2.0f, d, d);
    }
    void Line(PointF a, PointF b) { m_g.DrawLine(&m_pen, a, b); }
    void Bar(const Frame& f, float at) { Line(f.At(at, -6.0f), f.At(at, 6.0f)); }
    void Triangle(const Frame& f, float base) { Hollow({f.origin, f.At(base, -6.0f), f.At(base, 6.0f)}); }
    // Measured from the end point, the diamond is 20 long and 8 wide, and widest at 12, not
    // halfway as in RotatedDiamond.
    void Diamond(const Frame& f) { Hollow({f.origin, f.At(12.0f, 4.0f), f.At(20.0f, 0.0f), f.At(12.0f, -4.0f)}); }
    void RotatedDiamond(const CPoint& tip, const CPoint& toward);
    void RotatedTriangle(const CPoint& apex, const CPoint& toward);
    // Codes 10..14 in the frame of their segment.
    void EntityEnd(int32_t code, const Frame& f);
    // Straightens a nearly upright or level segment ending in `moved`; false when it was.
    bool Straightened(CPoint& moved, const CPoint& fixed);
    void Chevron();
    void DirectionTriangle();
    void BallAndSocket();
    void CirclePlus();
    void DirectionArrow();

    CConnector& m_c;
    Graphics& m_g;
    Pen& m_pen;
    Gdiplus::SolidBrush m_white{Color(route_paint::kWhite)};
    Gdiplus::SolidBrush m_black{Color(route_paint::kBlack)};
};

// For a slanted segment. From tip (0, 0) toward (30, 40) the unit vector is (0.6, 0.8), so the far
// corner is (12, 16), the middle (6, 8) and the side corners (9.2, 5.6) and (2.8, 10.4).
void MarkerPass::RotatedDiamond(const CPoint& tip, const CPoint& toward)
{
    // atan cannot tell a direction from its opposite, but that only swaps the two side corners.
    // The callers try Straightened first, so the x difference is more than 3 here and the division
    // is sound.
    const float theta = std::atan(float(toward.y - tip.y) / float(toward.x - tip.x));
    const PointF u = Unit(tip, toward);
    const PointF p = F(tip);
    const PointF a = p + 20.0f * u, m = p + 10.0f * u;
    const PointF s1 = m + 4.0f * PointF(std::cos(theta - kHalfPi), std::sin(theta - kHalfPi));
    const PointF s2 = m + 4.0f * PointF(std::cos(theta + kHalfPi), std::sin(theta + kHalfPi));
    // The corners are given in order around the outline; listing both side corners next to each
    // other would make it cross itself.
    Hollow({s1, p, s2, a});
}

void MarkerPass::RotatedTriangle(const CPoint& apex, const CPoint& toward)
{
    const PointF u = Unit(apex, toward);
    // The unit vector turned by a quarter, which gives the base its direction without any angle.
    // The result is 10 long and 12 wide, like Triangle with a base of 10.
    const PointF across(-u.Y, u.X);
    const PointF base = F(apex) + 10.0f * u;
    Hollow({F(apex), base + 6.0f * across, base - 6.0f * across});
}

// True means `moved` was written to the stored route; `fixed` stays. With fixed (100, 50), a moved
// point of (103, 200) becomes (100, 200). The x test comes first, so a pair close in both
// directions becomes upright.
bool MarkerPass::Straightened(CPoint& moved, const CPoint& fixed)
{
    if (std::abs(moved.x - fixed.x) <= 3) {
        moved.x = fixed.x;
        return true;
    }
    if (std::abs(moved.y - fixed.y) <= 3) {
        moved.y = fixed.y;
        return true;
    }
    return false;
}

void MarkerPass::EntityEnd(int32_t code, const Frame& f)
{
    switch (code) {
    case 10: Bar(f, 6.0f); break;
    // Two strokes spread from the line, 6 out, to 6 on either side of the end point. Code 11 adds
    // a bar at 9; code 13 a circle of diameter 6 centred at 11, which covers the line from 8 to
    // 14.
    case 11:
    case 13:
        Line(f.At(6.0f, 0.0f), f.At(0.0f, -6.0f));
        Line(f.At(6.0f, 0.0f), f.At(0.0f, 6.0f));
        if (code == 11)
            Bar(f, 9.0f);
        else
            HollowCircle(f.At(11.0f, 0.0f), 6.0f);
        break;
    case 12:
        Bar(f, 6.0f);
        Bar(f, 9.0f);
        break;
    case 14:
        Bar(f, 5.0f);
        HollowCircle(f.At(11.0f, 0.0f), 6.0f);
        break;
    default: break;
    }
}

// An open chevron at the middle of one segment of the elbow types, pointing along the route.
void MarkerPass::Chevron()
{
    const CPoint p0 = R(0), p1 = R(1), p2 = R(2);
    Frame f;
    switch (Type()) {
    case 107: f = Level(CPoint((p1.x + p2.x) / 2, p1.y), p2); break;
    case 106: f = Upright(CPoint(p1.x, (p1.y + p2.y) / 2), p2); break;
    // Types 108 and 109 store only their two ends, so the upright run is worked out as
    // DrawTwoSegmentElbow draws it: at p1.x for 108, at p0.x for 109.
    case 108: f = Frame{F(p1.x, (p0.y + p1.y) / 2), PointF(0.0f, float(Dir(p1.y - p0.y))), PointF(1.0f, 0.0f)}; break;
    case 109: f = Frame{F(p0.x, (p0.y + p1.y) / 2), PointF(0.0f, float(Dir(p1.y - p0.y))), PointF(1.0f, 0.0f)}; break;
    default: return;
    }
    // The frame points ahead; the strokes come from behind the apex.
    Line(f.At(-6.0f, -6.0f), f.origin);
    // With the apex at (50, 50) and along (0, 1), the strokes come from (44, 44) and (56, 44).
    Line(f.At(-6.0f, 6.0f), f.origin);
}

// A black triangle at the middle of the route pointing the way the route runs.
void MarkerPass::DirectionTriangle()
{
    const CPoint p0 = R(0), p1 = R(1), p2 = R(2), p3 = R(3);
    Frame f;
    if (Count() == 4) {
        // Aligned ends are tested before the bends, because such a route is drawn as one straight
        // line and its middle is halfway between the ends. Otherwise the triangle sits on the
        // middle run, p1 to p2.
        if (p3.y == p0.y)
            f = Level(CPoint((p0.x + p3.x) / 2, p0.y), p3);
        else if (p3.x == p0.x)
            f = Upright(CPoint(p0.x, (p0.y + p3.y) / 2), p3);
        else if (p1.x == p2.x)
            f = Upright(CPoint(p1.x, (p1.y + p2.y) / 2), p2);
        else if (p1.y == p2.y)
            f = Level(CPoint((p1.x + p2.x) / 2, p1.y), p2);
        else
            return;
    } else {
        // The height of the level run: 109 goes upright first, so its level run lies at p1.y.
        const int32_t y = IsOneOf(Type(), {109, 183}) ? p1.y : p0.y;
        f = Frame{F((p0.x + p1.x) / 2, y), PointF(p1.x > p0.x ? 1.0f : -1.0f, 0.0f), PointF(0.0f, 1.0f)};
    }
    const PointF corners[] = {f.At(0.0f, -5.0f), f.At(10.0f, 0.0f), f.At(0.0f, 5.0f)};
    m_g.FillPolygon(&m_black, corners, 3);
}

// A ball on the first segment of the elbows 106 and 107 and a socket around it; the route
// beyond the socket is drawn here too.
void MarkerPass::BallAndSocket()
{
    // End has no case for code 19, so this one call from Start covers the whole route. When both
    // markers are 19, DrawFourPointElbow skips its own stroke and the line comes from here.
    if (!IsOneOf(Type(), {106, 107}) || Count() < 4)
        return;
    // An empty cap replaces the one ApplyArrowCaps may have set, or the pieces drawn below would
    // each carry an arrowhead. It stays on the pen afterwards.
    const AdjustableArrowCap none(0.0f, 0.0f, FALSE);
    m_pen.SetCustomEndCap(&none);
    const CPoint p0 = R(0), p1 = R(1), p2 = R(2), p3 = R(3);
    const bool level = Type() == 106;
    const PointF from = route_paint::PaintBallAndSocket(m_g, m_pen, p0, p1, level);
    // The same alignment StraightenedEnds leaves behind; the stored bends may lie off that line,
    // so they are left out.
    const bool straight = level ? p3.y == p0.y : p3.x == p0.x;
    if (straight) {
        Line(from, F(p3));
    } else {
        const PointF rest[] = {from, F(p1), F(p2), F(p3)};
        m_g.DrawLines(&m_pen, rest, 4);
    }
}

bool MarkerPass::Start()
{
    // References, not copies: Straightened moves p1 in the stored route while the start point
    // stays put.
    CPoint& p0 = R(0);
    CPoint& p1 = R(1);
    const bool upright = p1.x == p0.x, level = p1.y == p0.y;
    switch (m_c.m_nStartMarker) {
    case 7:
        if (upright)
            Triangle(Upright(p0, p1), 8.0f);
        else if (level)
            Triangle(Level(p0, p1), 8.0f);
        else
            Triangle(Level(p0, p1), 6.0f);
        break;
    // Types 108, 109 and 112 are handled before Straightened; for 108 and 109 the two points are
    // the ends of a bent route, not one segment. Their triangle opens away from p1: from p0 (40,
    // 40) with p1 lower, the base runs from (34, 34) to (46, 34).
    case 8:
        if (upright || Type() == 233)
            Diamond(Upright(p0, p1));
        else if (level || Type() == 232)
            Diamond(Level(p0, p1));
        else if (IsOneOf(Type(), {108, 109, 112}))
            Hollow({F(p0), F(p0.x - 6, p1.y > p0.y ? p0.y - 6 : p0.y + 6),
                    F(p0.x + 6, p1.y > p0.y ? p0.y - 6 : p0.y + 6)});
        else if (Straightened(p1, p0))
            return false;
        else
            RotatedDiamond(p0, p1);
        break;
    case 9: HollowCircle(F(p0), 8.0f); break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: EntityEnd(m_c.m_nStartMarker, upright ? Upright(p0, p1) : Level(p0, p1)); break;
    case 15: Chevron(); break;
    case 16: FilledCircle(F(p0), 8.0f); break;
    case 18: DirectionTriangle(); break;
    case 19: BallAndSocket(); break;
    default: break;
    }
    return true;
}

void MarkerPass::End()
{
    const int32_t n = Count();
    // Here the end point itself is the one Straightened moves, onto the line of its neighbour.
    // Both need a route of at least two points, which DrawEndMarkers checks first.
    CPoint& pl = R(n - 1);
    const CPoint& pp = R(n - 2);
    const bool upright = pl.x == pp.x, level = pl.y == pp.y;
    switch (m_c.m_nEndMarker) {
    case 7:
        if (upright || (!level && IsOneOf(Type(), {108, 109, 112, 186, 198})))
            Triangle(Upright(pl, pp), 10.0f);
        else if (level || IsOneOf(Type(), {187, 199}))
            Triangle(Level(pl, pp), 10.0f);
        else if (!Straightened(pl, pp))
            RotatedTriangle(pl, pp);
        break;
    // Type 233 takes the upright frame even when the segment is level; the types listed after it
    // do so only when it is not.
    case 8:
        if (upright || Type() == 233 || (!level && IsOneOf(Type(), {108, 109, 112, 190, 194})))
            Diamond(Upright(pl, pp));
        else if (level || IsOneOf(Type(), {232, 191, 195}))
            Diamond(Level(pl, pp));
        else if (!Straightened(pl, pp))
            RotatedDiamond(pl, pp);
        break;
    case 9: HollowCircle(F(pl), 8.0f); break;
    case 10:
    case 11:
    case 12:
    case 13:
    // A slanted segment falls back to the upright frame here, but to the level one in Start.
    case 14: EntityEnd(m_c.m_nEndMarker, level ? Level(pl, pp) : Upright(pl, pp)); break;
    case 16: FilledCircle(F(pl), 8.0f); break;
    case 17: CirclePlus(); break;
    case 18: DirectionArrow(); break;
    default: break;
    }
}

// A circle with the bar of a plus across the end of the route; the route is the other bar.
void MarkerPass::CirclePlus()
{
    const int32_t n = Count();
    const CPoint pl = R(n - 1), pp = R(n - 2), p0 = R(0), p1 = R(1);
    if (Type() == 229) {
        // The circle lies back from the end and touches it with its rim. Going down to (50, 80),
        // it spans y 70 to 80 with the bar at 75. The direction is read from the first segment.
        const int32_t top = p0.y < p1.y ? pl.y - 10 : pl.y;
        m_g.DrawEllipse(&m_pen, pl.x - 5, top, 10, 10);
        Line(F(pl.x - 5, top + 5), F(pl.x + 5, top + 5));
        return;
    }
    if (Type() == 230) {
        const int32_t left = p0.x < p1.x ? pl.x - 10 : pl.x;
        m_g.DrawEllipse(&m_pen, left, pl.y - 5, 10, 10);
        Line(F(left + 5, pl.y - 5), F(left + 5, pl.y + 5));
        return;
    }
    float theta;
    // Testing for equal x first keeps the division below from meeting zero, also when both points
    // coincide.
    if (pp.x == pl.x)
        theta = kHalfPi;
    else if (pp.y == pl.y)
        theta = 0.0f;
    else
        theta = std::atan(float(pl.y - pp.y) / float(pl.x - pp.x));
    const PointF c = F(pl) + 5.0f * Unit(pl, pp);
    m_g.DrawEllipse(&m_pen, c.X - 5.0f, c.Y - 5.0f, 10.0f, 10.0f);
    Line(c + 5.0f * PointF(std::cos(theta - kHalfPi), std::sin(theta - kHalfPi)),
         c + 5.0f * PointF(std::cos(theta + kHalfPi), std::sin(theta + kHalfPi)));
}

// An open arrowhead at the middle of the route, on a short line of its own.
void MarkerPass::DirectionArrow()
{
    const CPoint p0 = R(0), p1 = R(1), p3 = R(3);
    PointF a, b;
    if (Count() == 2) {
        if (Type() == 108) {
            a = F(p0);
            b = F((p0.x + p1.x) / 2, p0.y);
        } else if (Type() == 109) {
            a = F(p0.x, p1.y);
            b = F((p0.x + p1.x) / 2, p1.y);
        } else {
            return;
        }
    } else if (Count() == 4) {
        if (p3.x == p0.x && p3.y == p0.y)
            return;
        if (p3.x == p0.x) {
            // On a straight route the arrow is 16 long and centred: from y 0 to 100 it runs from
            // 42 to 58.
            const int32_t c = (p0.y + p3.y) / 2, d = Dir(p3.y - p0.y);
            a = F(p0.x, c - 8 * d);
            b = F(p0.x, c + 8 * d);
        } else if (p3.y == p0.y) {
            const int32_t c = (p0.x + p3.x) / 2, d = Dir(p3.x - p0.x);
            a = F(c - 8 * d, p0.y);
            b = F(c + 8 * d, p0.y);
        } else if (std::abs(p0.x - p3.x) < std::abs(p0.y - p3.y)) {
            // A route taller than wide has its middle run level at p1.y, as StoreElbowBends lays
            // it out; the arrow ends halfway along it. The wider case below mirrors this on the
            // upright run at p1.x.
            a = F(p0.x, p1.y);
            b = F((p0.x + p3.x) / 2, p1.y);
        } else if (std::abs(p0.y - p3.y) < std::abs(p0.x - p3.x)) {
            a = F(p1.x, p0.y);
            b = F(p1.x, (p0.y + p3.y) / 2);
        } else {
            return;
        }
    } else {
        return;
    }
    // A pen of its own leaves the line's caps alone. GDI+ scales an adjustable cap by the pen
    // width, so width 1 keeps the head at 12 by 12.
    Pen arrow(Color(route_paint::kBlack), 1.0f);
    const AdjustableArrowCap head(12.0f, 12.0f, FALSE);
    arrow.SetCustomEndCap(&head);
    m_g.DrawLine(&arrow, a, b);
}

} // namespace

namespace {

// A stored size outside what the Arrowhead Style dialog offers draws no cap at all.
int32_t CapCode(int32_t code, int32_t width, int32_t length)
{
    const bool sized = width >= 0 && width <= CConnector::kMaxMarkerSize && length >= 0 && length <= CConnector::kMaxMarkerSize;
    return sized ? code : 1;
}

} // namespace

void CConnector::ApplyArrowCaps(Pen& pen)
{
    // The start sizes its last two arguments from the length and halves in integers, the end from
    // the width and halves in floats: a size of 5 gives -2 and -2.5.
    ApplyArrowCapCode(pen, true, CapCode(m_nStartMarker, m_nStartMarkerWidth, m_nStartMarkerLength), m_nStartMarkerWidth,
                      m_nStartMarkerLength, float(m_nStartMarkerLength) / 3.0f, -float(m_nStartMarkerLength / 2));
    ApplyArrowCapCode(pen, false, CapCode(m_nEndMarker, m_nEndMarkerWidth, m_nEndMarkerLength), m_nEndMarkerWidth,
                      m_nEndMarkerLength, float(m_nEndMarkerWidth) / 3.0f, -(float(m_nEndMarkerWidth) * 0.5f));
}

// Call this after the line is stroked, since the shapes paint over it, and last of all, since the
// pen may come back solid and with another cap.
void CConnector::DrawEndMarkers(Graphics& graphics, Pen& pen)
{
    // Codes up to 6 were already drawn as caps by the stroke; if only one end has such a code, the
    // pass skips it by its default case.
    if (m_nStartMarker <= 6 && m_nEndMarker <= 6)
        return;
    pen.SetDashStyle(Gdiplus::DashStyleSolid);
    if (RouteCount() < 2)
        return;
    MarkerPass pass(*this, graphics, pen);
    if (pass.Start())
        pass.End();
}
