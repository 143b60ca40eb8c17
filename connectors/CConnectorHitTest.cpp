// Hit testing: the outline of each type, widened by a 5-unit pen, and what a click records of
// the point, segment or label box under it for the drag that may follow.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"

#include <cmath>
#include <cstdlib>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415925f;
// Half of this lies on either side of the line, so a click counts up to 2.5 units away.
constexpr float kHitPenWidth = 5.0f;
// How far the straight pieces that replace a curve may stray from it when the path is widened.
constexpr float kFlatness = 0.25f;

// Whole numbers stay exact in a float up to 16777216; larger coordinates are rounded.
PointF F(const CPoint& p) { return PointF(float(p.x), float(p.y)); }

// One separate line of an outline.
void AddSeparateLine(GraphicsPath& path, PointF a, PointF b)
{
    // Without a new figure GDI+ would connect this line to the end of the previous one.
    path.StartFigure();
    path.AddLine(a, b);
}
void AddSeparateLine(GraphicsPath& path, const CPoint& a, const CPoint& b) { AddSeparateLine(path, F(a), F(b)); }

// Adds the points as one connected figure. The buffer has kMaxRoutePoints places and the count is
// not checked, so a list must not be longer; the callers pass three or four points.
void AddPolyline(GraphicsPath& path, std::initializer_list<CPoint> points)
{
    PointF p[CConnector::kMaxRoutePoints];
    int n = 0;
    for (const CPoint& q : points)
        p[n++] = F(q);
    path.StartFigure();
    path.AddLines(p, n);
}

// Does (x, y) lie on the segment a-b widened by the hit pen.
bool SegmentHit(const CPoint& a, const CPoint& b, int32_t x, int32_t y)
{
    GraphicsPath path;
    path.AddLine(F(a), F(b));
    // Replaces the line by the outline of its 5-unit stroke, which can then be tested as an area.
    // For a line from (0,0) to (100,0), a click at (50,2) hits and one at (50,4) misses.
    path.Widen(kHitPenWidth, nullptr, kFlatness);
    path.SetFillMode(Gdiplus::FillModeWinding);
    return path.IsVisible(float(x), float(y));
}

float Distance(const CPoint& a, const CPoint& b)
{
    // Squaring is done in float because the squares of large differences would overflow 32-bit
    // integers.
    const float dx = float(b.x - a.x), dy = float(b.y - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

// The tick direction of an aligned dimension, perpendicular to r0-r1; false for a run of no
// length.
bool TickDirection(const CPoint& r0, const CPoint& r1, PointF& u)
{
    const int32_t dx = r1.x - r0.x, dy = r1.y - r0.y;
    if (dx == 0 && dy == 0)
        return false;
    // y grows downwards, so equal signs mean a run that falls to the right or rises to the left.
    // For (30,40), theta is atan(30/40) and u becomes (0.8, -0.6), whose product with the run is
    // 24 - 24 = 0.
    if (dx != 0 && dy != 0 && (dx > 0) == (dy > 0)) {
        const float theta = std::atan(float(std::abs(dx)) / float(std::abs(dy)));
        u = PointF(std::cos(theta), -std::sin(theta));
    } else {
        // Covers opposite signs and the two straight directions. A level run gives theta 0 and u
        // (0,1). For an upright run the float division yields infinity, whose arctangent is a
        // right angle, so u is (1,0). The case 0/0 has already returned.
        const float theta = std::atan(float(std::abs(dy)) / float(std::abs(dx)));
        u = PointF(std::sin(theta), std::cos(theta));
    }
    return true;
}

// u has length 1, so a and b are plain distances: a along u, b against it. At (100,50) with u
// (0,1) and 12 for both, the tick runs from (100,62) to (100,38).
void AddTick(GraphicsPath& path, const CPoint& p, const PointF& u, float a, float b)
{
    AddSeparateLine(path, PointF(float(p.x) + u.X * a, float(p.y) + u.Y * a),
                    PointF(float(p.x) - u.X * b, float(p.y) - u.Y * b));
}

// Degrees of atan(q).
float AtanDegrees(float q) { return std::atan(q) * 180.0f / kPi; }

// The shape drawn for a type. DrawToGraphics and HitTest both go through BuildOutlinePath, so what
// can be clicked follows what is painted.
enum class Outline : uint8_t {
    None,
    AutoElbow,       // 102, 151..157
    StraightLine,
    ElbowH,          // 106, 110
    ElbowV,          // 107, 111
    OneBendH,        // two lines, horizontal first
    OneBendV,        // two lines, vertical first
    PolyBendV,       // 113, 174
    PolyBendH,       // 158..164, 173
    Bezier,
    Polyline,
    Spline,
    Level,           // 119
    Aligned,
    AlignedShortStart,
    Linear,
    Gap,
    LeaderElbow,
    Leader,
    Angle,
    OffsetVertical,
    OffsetFromEnd,
    Offset,
    RelationElbow,
    NoteLeader,
};

struct OutlineRow {
    std::span<const TypeSpan> types;
    Outline outline;
};

constexpr TypeSpan kAutoElbow[] = {102, {151, 157}};
constexpr TypeSpan kStraight[] = {{103, 105}, 172, 280, 180, 184, 188, 192, 196, 200, 209, 213, 217, {221, 224},
                                  226, 227, {289, 292}};
constexpr TypeSpan kElbowH[] = {106, 110};
constexpr TypeSpan kElbowV[] = {107, 111};
constexpr TypeSpan kOneBendH[] = {108, 112, 182, 186, 190, 194, 198, 202, 207, 211, 215, 219, 229, 232, 235, 253,
                                  256, 259, 262, 265, 268, 271, 274, 277};
constexpr TypeSpan kOneBendV[] = {109, 208, 183, 187, 191, 195, 199, 203, 212, 216, 220, 230, 233, 236};
constexpr TypeSpan kPolyBendV[] = {113, 174};
constexpr TypeSpan kPolyBendH[] = {{158, 164}, 173};
constexpr TypeSpan kBezier[] = {114};
constexpr TypeSpan kPolyline[] = {{115, 117}, {165, 171}};
constexpr TypeSpan kSpline[] = {118};
constexpr TypeSpan kLevel[] = {119};
constexpr TypeSpan kAligned[] = {120};
constexpr TypeSpan kAlignedShort[] = {121};
constexpr TypeSpan kLinear[] = {{122, 125}};
constexpr TypeSpan kGap[] = {126};
constexpr TypeSpan kLeaderElbow[] = {127, 129, 130, 132};
constexpr TypeSpan kLeader[] = {128, 131};
constexpr TypeSpan kAngle[] = {{133, 135}};
constexpr TypeSpan kOffsetVertical[] = {136};
constexpr TypeSpan kOffsetFromEnd[] = {137};
constexpr TypeSpan kOffset[] = {{138, 140}};
// After the one-bend entity-relationship types, which are named first.
constexpr TypeSpan kRelationElbow[] = {181, 185, 189, 193, 197, 201, 206, 210, 214, 218, 228, 231, 234, {251, 279}};
constexpr TypeSpan kNoteLeader[] = {{281, 288}};

// The first matching row wins, and kRelationElbow overlaps kOneBendH from 253 to 277. Type 265
// must reach the OneBendH row first; 266 is only in the range.
static constexpr OutlineRow kOutlines[] = {
    {kAutoElbow, Outline::AutoElbow},       {kStraight, Outline::StraightLine},
    {kElbowH, Outline::ElbowH},             {kElbowV, Outline::ElbowV},
    {kOneBendH, Outline::OneBendH},         {kOneBendV, Outline::OneBendV},
    {kPolyBendV, Outline::PolyBendV},       {kPolyBendH, Outline::PolyBendH},
    {kBezier, Outline::Bezier},             {kPolyline, Outline::Polyline},
    {kSpline, Outline::Spline},             {kLevel, Outline::Level},
    {kAligned, Outline::Aligned},           {kAlignedShort, Outline::AlignedShortStart},
    {kLinear, Outline::Linear},             {kGap, Outline::Gap},
    {kLeaderElbow, Outline::LeaderElbow},   {kLeader, Outline::Leader},
    {kAngle, Outline::Angle},               {kOffsetVertical, Outline::OffsetVertical},
    {kOffsetFromEnd, Outline::OffsetFromEnd}, {kOffset, Outline::Offset},
    {kRelationElbow, Outline::RelationElbow}, {kNoteLeader, Outline::NoteLeader},
};

// A type in no row, such as 225, gets None and an empty outline. HitTest can then still find it by
// its label box or its route points.
Outline FindOutline(int32_t type)
{
    for (const OutlineRow& row : kOutlines)
        if (InSpans(row.types, type))
            return row.outline;
    return Outline::None;
}

// How FindSegmentAt tests a type.
enum class SegmentRule : uint8_t {
    // The default for a type without a row: legs are tried in route order, and at a shared corner
    // the earlier one is held.
    EveryFirstWins,
    // No geometry is tested, because the drag rules of these types ignore the segment number. A
    // number must still be recorded, since DragSegment does nothing at -1. FixedOne serves the
    // same purpose.
    FixedZero,
    FixedOne,
    Linear,
    AngleArea,
    ElbowLevelH,   // one segment when the ends are level, else the last hit wins
    ElbowLevelV,
    Flow,
    OneBendH,
    OneBendV,
};

struct SegmentRow {
    std::span<const TypeSpan> types;
    SegmentRule rule;
};

constexpr TypeSpan kSegFixedZero[] = {{136, 140}, 280};
constexpr TypeSpan kSegFixedOne[] = {114};
constexpr TypeSpan kSegLinear[] = {{122, 125}};
constexpr TypeSpan kSegAngle[] = {{133, 135}};
constexpr TypeSpan kSegElbowH[] = {106, 110, 181, 185, 189, 193, 197, 201, 206, 210, 214};
constexpr TypeSpan kSegElbowV[] = {107, 111};
constexpr TypeSpan kSegFlow[] = {{151, 157}};
constexpr TypeSpan kSegOneBendH[] = {108, 112, {158, 164}, 173, 182, 186, 190, 194, 198, 202, 211, 215, 219, 229,
                                     232, 235, 253, 256, 259, 262, 265, 268, 271, 274, 277};
constexpr TypeSpan kSegOneBendV[] = {109, 113, 174, 183, 187, 191, 195, 199, 203, 208, 212, 216, 220, 230, 233, 236};

// No type occurs in two of these rows, so their order is free. The numbers that a rule records
// must match the cases of the type's SegmentDrag rule.
static constexpr SegmentRow kSegmentRows[] = {
    {kSegFixedZero, SegmentRule::FixedZero}, {kSegFixedOne, SegmentRule::FixedOne},
    {kSegLinear, SegmentRule::Linear},       {kSegAngle, SegmentRule::AngleArea},
    {kSegElbowH, SegmentRule::ElbowLevelH},  {kSegElbowV, SegmentRule::ElbowLevelV},
    {kSegFlow, SegmentRule::Flow},           {kSegOneBendH, SegmentRule::OneBendH},
    {kSegOneBendV, SegmentRule::OneBendV},
};

SegmentRule FindSegmentRule(int32_t type)
{
    for (const SegmentRow& row : kSegmentRows)
        if (InSpans(row.types, type))
            return row.rule;
    return SegmentRule::EveryFirstWins;
}

} // namespace

// ---------------------------------------------------------------- outline

void CConnector::BuildOutlinePath(GraphicsPath* pPath)
{
    // Appends the outline to the caller's path without clearing it first. This is not a pure read:
    // it may cut the point count, and the offset and relation-elbow types write r[3] back to the
    // route, during painting as well as hit testing.
    if (!pPath)
        return;
    // Comes before RouteCount() is read, because the polyline case copies that many points into an
    // array of kMaxRoutePoints.
    if (m_nRoutePoints > kMaxRoutePoints)
        m_nRoutePoints = kMaxRoutePoints;
    GraphicsPath& path = *pPath;
    CPoint* r = m_aRoute;
    const int32_t n = RouteCount();
    switch (FindOutline(m_nConnectorType)) {
    case Outline::None: break;
    // Ends that share an x or a y are joined directly, and whatever r[1] and r[2] hold is ignored.
    case Outline::AutoElbow:
        if (r[3].x == r[0].x || r[3].y == r[0].y)
            AddSeparateLine(path, r[0], r[3]);
        else
            AddPolyline(path, {r[0], r[1], r[2], r[3]});
        break;
    case Outline::StraightLine: AddSeparateLine(path, r[0], r[1]); break;
    // Up to 3 units of height difference are drawn as one line, slightly slanted, in place of an
    // elbow with a tiny step. The route itself is not changed. ElbowV does the same for x.
    case Outline::ElbowH:
        if (std::abs(r[0].y - r[3].y) <= 3)
            AddSeparateLine(path, r[0], r[3]);
        else
            AddPolyline(path, {r[0], r[1], r[2], r[3]});
        break;
    case Outline::ElbowV:
        if (std::abs(r[0].x - r[3].x) <= 3)
            AddSeparateLine(path, r[0], r[3]);
        else
            AddPolyline(path, {r[0], r[1], r[2], r[3]});
        break;
    // The bend is computed, not stored: for r[0] (0,0) and r[1] (50,30) it is (50,0). The drag
    // rules and FindSegmentAt count on this same corner.
    case Outline::OneBendH:
        AddSeparateLine(path, r[0], CPoint(r[1].x, r[0].y));
        AddSeparateLine(path, CPoint(r[1].x, r[0].y), r[1]);
        break;
    case Outline::OneBendV:
        AddSeparateLine(path, r[0], CPoint(r[0].x, r[1].y));
        AddSeparateLine(path, CPoint(r[0].x, r[1].y), r[1]);
        break;
    // One figure, so the pen joins the legs at the bend; OneBendV adds the same two legs as
    // separate lines.
    case Outline::PolyBendV: AddPolyline(path, {r[0], CPoint(r[0].x, r[1].y), r[1]}); break;
    case Outline::PolyBendH: AddPolyline(path, {r[0], CPoint(r[1].x, r[0].y), r[1]}); break;
    case Outline::Bezier:
        path.StartFigure();
        path.AddBezier(F(r[0]), F(r[1]), F(r[2]), F(r[3]));
        break;
    case Outline::Polyline:
    case Outline::Spline: {
        PointF p[kMaxRoutePoints];
        for (int32_t i = 0; i < n; ++i)
            p[i] = F(r[i]);
        path.StartFigure();
        // Neither a polyline nor a curve can be made from fewer than two points, so such a route
        // adds nothing.
        if (n >= 2) {
            if (FindOutline(m_nConnectorType) == Outline::Spline)
                path.AddCurve(p, n);
            else
                path.AddLines(p, n);
        }
        break;
    }
    case Outline::Level: {
        // The knee lies 35 percent of the way from r[0] to r[1] and is cut to a whole number: x
        // values 10 and 31 give 6.5 + 10.85 = 17.35, so 17. The first line slants to it and the
        // second runs level to r[1].
        const int32_t k = int32_t(0.65f * float(r[0].x) + 0.35f * float(r[1].x));
        AddSeparateLine(path, r[0], CPoint(k, r[1].y));
        AddSeparateLine(path, CPoint(k, r[1].y), r[1]);
        break;
    }
    case Outline::Aligned: AddAlignedDimensionOutline(pPath); break;
    case Outline::AlignedShortStart: AddAlignedDimensionShortStartOutline(pPath); break;
    case Outline::Linear: {
        AddSeparateLine(path, r[2], r[0]);
        if (m_nConnectorType == 122 || m_nConnectorType == 124) {
            // The dimension line lies 8 units back from r[2] towards r[0], so the extension lines
            // run past it. With r[2].y 20 and r[0].y 100 it is at 28; at equal heights it goes 8
            // units up. HitTestLinearDimension repeats this sum, so both must change together.
            const int32_t y = r[2].y + 8 * (r[2].y < r[0].y ? 1 : -1);
            AddSeparateLine(path, CPoint(r[2].x, y), CPoint(r[3].x, y));
        } else {
            const int32_t x = r[2].x + 8 * (r[2].x < r[0].x ? 1 : -1);
            AddSeparateLine(path, CPoint(x, r[2].y), CPoint(x, r[3].y));
        }
        AddSeparateLine(path, r[1], r[3]);
        break;
    }
    case Outline::Gap: {
        PointF u;
        // Scales the ticks with the gap. For r[0] (100,50) and r[1] (120,50) the half length is 8,
        // so ticks run from 42 to 58, and the outer lines reach (80,50) and (140,50). The gap
        // itself gets no line, and two equal points get no ticks.
        const float l = Distance(r[0], r[1]) / 2.5f;
        if (TickDirection(r[0], r[1], u)) {
            AddTick(path, r[1], u, l, l);
            AddTick(path, r[0], u, l, l);
        }
        AddSeparateLine(path, r[0], CPoint(2 * r[0].x - r[1].x, 2 * r[0].y - r[1].y));
        AddSeparateLine(path, r[1], CPoint(2 * r[1].x - r[0].x, 2 * r[1].y - r[0].y));
        break;
    }
    case Outline::LeaderElbow: AddLeaderElbowOutline(pPath); break;
    case Outline::Leader: AddLeaderOutline(pPath); break;
    case Outline::Angle: AddAngleOutline(pPath); break;
    case Outline::OffsetVertical: AddOffsetDimensionVerticalOutline(pPath); break;
    case Outline::OffsetFromEnd: AddOffsetDimensionFromEndOutline(pPath); break;
    case Outline::Offset: AddOffsetDimensionOutline(pPath); break;
    // Ends that differ by 3 units or less are really aligned here, unlike in ElbowH: with r[0].y
    // 100 and r[3].y 102, r[3].y becomes 100 in the route. Height is tried first, so ends close in
    // both directions are levelled and not made upright.
    case Outline::RelationElbow:
        // The levelled end is kept in the route.
        if (std::abs(r[0].y - r[3].y) <= 3) {
            r[3].y = r[0].y;
            AddSeparateLine(path, r[0], CPoint(r[3].x, r[0].y));
        } else if (std::abs(r[0].x - r[3].x) <= 3) {
            r[3].x = r[0].x;
            AddSeparateLine(path, r[0], CPoint(r[0].x, r[3].y));
        }
        AddPolyline(path, {r[0], r[1], r[2], r[3]});
        break;
    case Outline::NoteLeader:
        AddSeparateLine(path, r[0], r[1]);
        AddSeparateLine(path, r[1], r[2]);
        break;
    }
}

void CConnector::AddAlignedDimensionOutline(GraphicsPath* pPath)
{
    const CPoint r0 = m_aRoute[0], r1 = m_aRoute[1], r2 = m_aRoute[2];
    AddSeparateLine(*pPath, r0, r1);
    PointF u;
    if (!TickDirection(r0, r1, u))
        return;
    // Ticks reach 12 units each way unless a third point sets one side. Its distance from r1 is
    // the length, and its x picks the side: r1 (100,0) and r2 (130,40) give a = 50 and leave b at
    // 12. An equal x changes nothing.
    float a = 12.0f, b = 12.0f;
    if (RouteCount() == 3) {
        if (r2.x > r1.x)
            a = Distance(r1, r2);
        else if (r2.x < r1.x)
            b = Distance(r1, r2);
    }
    AddTick(*pPath, r1, u, a, b);
    AddTick(*pPath, r0, u, a, b);
}

// Differs from AddAlignedDimensionOutline in that the ticks at r1 and r0 have their own lengths,
// with one part at r1 cut to half the distance of the third point.
void CConnector::AddAlignedDimensionShortStartOutline(GraphicsPath* pPath)
{
    const CPoint r0 = m_aRoute[0], r1 = m_aRoute[1], r2 = m_aRoute[2];
    AddSeparateLine(*pPath, r0, r1);
    PointF u;
    if (!TickDirection(r0, r1, u))
        return;
    // Part lengths (positive direction first) of the ticks through r1 and r0.
    float a1 = 12.0f, b1 = 12.0f, a0 = 12.0f, b0 = 12.0f;
    const int32_t dx = r1.x - r0.x, dy = r1.y - r0.y;
    // The same split that TickDirection makes, needed because the direction of u depends on it and
    // the positive and negative parts are set accordingly.
    const bool sameSigns = dx != 0 && dy != 0 && (dx > 0) == (dy > 0);
    if (RouteCount() == 3 && r2.x != r1.x) {
        const float d = Distance(r1, r2);
        const bool right = r2.x > r1.x;
        // On a level run with the third point 40 units away to the right, a1 is 20 and a0 is 40,
        // while both negative parts keep 12.
        if (!sameSigns && right) {
            a1 = d / 2.0f;
            a0 = d;
        } else if (!sameSigns) {
            a1 = d / 2.0f;
            b1 = d;
            b0 = d;
        } else if (!right) {
            b1 = d / 2.0f;
            b0 = d;
        } else {
            a1 = d;
            b1 = d / 2.0f;
            a0 = d;
        }
    }
    AddTick(*pPath, r1, u, a1, b1);
    AddTick(*pPath, r0, u, a0, b0);
}

void CConnector::AddLeaderOutline(GraphicsPath* pPath) { AddSeparateLine(*pPath, m_aRoute[0], m_aRoute[1]); }

// Draws the first three points. Types 129 and 132 also have a fourth, which DragPoint slides along
// the first leg, but it adds no line here.
void CConnector::AddLeaderElbowOutline(GraphicsPath* pPath)
{
    AddSeparateLine(*pPath, m_aRoute[0], m_aRoute[1]);
    AddSeparateLine(*pPath, m_aRoute[1], m_aRoute[2]);
}

// Returns the direction of r0-r2 minus that of r0-r1, in degrees. y grows downwards, so positive
// is clockwise: for r0 (0,0), r1 (100,0) and r2 (0,100) the result is 90 - 0 = 90. Swapping r1 and
// r2 does not simply flip the sign, since the two directions use different ranges.
float CConnector::AngleSweep() const
{
    const CPoint r0 = m_aRoute[0], r1 = m_aRoute[1], r2 = m_aRoute[2];
    // A leg of no length has no direction: such an angle measures nothing.
    if (r0 == r1 || r0 == r2)
        return 0.0f;
    const float x0 = float(r0.x), y0 = float(r0.y);
    float g;
    if (r0.y == r1.y && r1.x > r0.x)
        g = 0.0f;
    else if (r0.y == r1.y && r1.x < r0.x)
        g = -180.0f;
    else if (r1.x == r0.x && r0.y > r1.y)
        g = -90.0f;
    else if (r1.x == r0.x && r0.y < r1.y)
        g = 90.0f;
    else {
        // The x values differ at this point, because equal points have returned and upright legs
        // were handled above, so the divisor is not zero.
        g = AtanDegrees((float(r1.y) - y0) / (float(r1.x) - x0));
        // The arctangent covers only the right half, so a leg pointing left needs half a turn
        // more. For r1 at (-100,-100) from r0 it gives 45, then 225, and the fold below makes that
        // -135.
        if (r1.x < r0.x)
            g += 180.0f;
        if (g >= 180.0f)
            g -= 360.0f;
    }
    float m;
    if (r0.y == r2.y && r2.x > r0.x)
        m = 0.0f;
    else if (r0.y == r2.y && r2.x < r0.x)
        m = 180.0f;
    else if (r2.x == r0.x && r0.y > r2.y)
        m = -90.0f;
    else if (r2.x == r0.x && r0.y < r2.y)
        m = 90.0f;
    else {
        // Computed like g but not folded, so m runs from -90 to just under 270 while g stays from
        // -180 to just under 180.
        m = AtanDegrees((float(r2.y) - y0) / (float(r2.x) - x0));
        if (r2.x < r0.x)
            m += 180.0f;
    }
    return m - g;
}

void CConnector::AddAngleOutline(GraphicsPath* pPath)
{
    const CPoint r0 = m_aRoute[0], r1 = m_aRoute[1];
    // r0 is the centre and r1 sets the radius; r2 contributes its direction alone. Equal points
    // would make an arc box of no size, so nothing is added. With r0 (100,100) and r1 (150,100)
    // the box starts at (50,50) and is 100 wide.
    const float radius = Distance(r0, r1);
    if (radius <= 0.0f)
        return;
    pPath->StartFigure();
    pPath->AddArc(float(r0.x) - radius, float(r0.y) - radius, 2.0f * radius, 2.0f * radius, AngleStart(), AngleSweep());
}

// The direction of r0-r1 for the start of the arc. It can differ from g in AngleSweep by a full
// turn, 180 against -180 for a leg pointing left, which is the same place on the circle.
float CConnector::AngleStart() const
{
    const CPoint r0 = m_aRoute[0], r1 = m_aRoute[1];
    if (r0.y == r1.y && r0.x < r1.x)
        return 0.0f;
    if (r0.y == r1.y && r0.x > r1.x)
        return 180.0f;
    if (r0.x == r1.x && r0.y > r1.y)
        return -90.0f;
    if (r0.x == r1.x && r0.y < r1.y)
        return 90.0f;
    // Equal points pass the strict comparisons above and must stop here, before the division.
    if (r0 == r1)
        return 0.0f;
    const float start = AtanDegrees(float(r1.y - r0.y) / float(r1.x - r0.x));
    return r0.x > r1.x ? start + 180.0f : start;
}

namespace {
// The three lines of an offset dimension once its fourth point is derived.
void AddOffsetLines(GraphicsPath& path, const CPoint* r)
{
    AddSeparateLine(path, r[0], r[3]);
    AddSeparateLine(path, r[1], r[2]);
    // The dimension line crosses both extension lines three quarters of the way out from the
    // measured points: between heights 0 and 40 it lies at 30. The same weights at both ends keep
    // it parallel to r[3]-r[2].
    const PointF a(float(int32_t(0.25f * float(r[0].x) + 0.75f * float(r[3].x))),
                   float(int32_t(0.25f * float(r[0].y) + 0.75f * float(r[3].y))));
    const PointF b(float(int32_t(0.75f * float(r[2].x) + 0.25f * float(r[1].x))),
                   float(int32_t(0.75f * float(r[2].y) + 0.25f * float(r[1].y))));
    AddSeparateLine(path, a, b);
}
}

void CConnector::AddOffsetDimensionVerticalOutline(GraphicsPath* pPath)
{
    CPoint* r = m_aRoute;
    // r[3] is a result stored in the route, so a value set earlier is lost. It takes the x of r[2]
    // and the height difference of the measured points: r[0] (0,0), r[1] (0,100) and r[2] (60,100)
    // give (60,0).
    r[3] = CPoint(r[2].x, r[0].y + r[2].y - r[1].y);
    AddOffsetLines(*pPath, r);
}

void CConnector::AddOffsetDimensionFromEndOutline(GraphicsPath* pPath)
{
    CPoint* r = m_aRoute;
    // Here the height of r[2] is shared and the horizontal difference is kept: r[0] (0,0), r[1]
    // (100,0) and r[2] (100,50) give (0,50).
    r[3] = CPoint(r[2].x + r[0].x - r[1].x, r[2].y);
    AddOffsetLines(*pPath, r);
}

void CConnector::AddOffsetDimensionOutline(GraphicsPath* pPath)
{
    CPoint* r = m_aRoute;
    // r[3] is r[0] moved by the step from r[1] to r[2], so the four points form a parallelogram
    // and the extension lines stay parallel at any slope.
    r[3] = CPoint(r[2].x + r[0].x - r[1].x, r[2].y + r[0].y - r[1].y);
    AddOffsetLines(*pPath, r);
}

// ---------------------------------------------------------------- hit tests

BOOL CConnector::HitTest(int32_t x, int32_t y, double zoom)
{
    // Both selections are cleared first, so a miss leaves nothing for DragSegment or DragPoint to
    // move. The line is tried before the label box, and the route points come last.
    m_nSelectedSegment = -1;
    m_nSelectedPoint = -1;
    GraphicsPath outline;
    BuildOutlinePath(&outline);
    // m_path keeps the thin outline, so it must be copied before Widen, which changes the path in
    // place.
    m_path.Reset();
    m_path.AddPath(&outline, FALSE);
    outline.Widen(kHitPenWidth, nullptr, kFlatness);
    // The widened pieces overlap where the line folds back: any of them covering the point
    // is a hit.
    outline.SetFillMode(Gdiplus::FillModeWinding);
    if (outline.IsVisible(float(x), float(y))) {
        // The line is held, not the label box behind it.
        m_bLabelGrabbed = FALSE;
        // A click on the line may record a segment and a point together. Their results do not
        // affect the return value, as the outline has already been hit.
        FindSegmentAt(x, y);
        FindPointAt(x, y, zoom);
        return TRUE;
    }
    // A label box with nothing in it is invisible: a click there belongs to whatever lies
    // under it, such as the text of a box beside a short connector.
    m_bLabelGrabbed = ShowsLabel() && x >= m_rcLabel.left && x < m_rcLabel.right && y >= m_rcLabel.top &&
                      y < m_rcLabel.bottom;
    if (m_bLabelGrabbed)
        return TRUE;
    // Reaches points that lie off the line, such as the control points of a curve.
    return FindPointAt(x, y, zoom);
}

// Records the first route point whose square holds the position. A zoom of 0.5 gives a reach of 8
// and 0.3 gives 14, rounded up; a zoom of zero or less, or of 1 and more, uses 4.
BOOL CConnector::FindPointAt(int32_t x, int32_t y, double zoom)
{
    m_nSelectedPoint = -1;
    // Four units round the point, and below full size as far as the handle's 6 pixels reach.
    const int32_t reach = zoom > 0.0 && zoom < 1.0 ? int32_t(std::ceil(4.0 / zoom)) : 4;
    for (int32_t i = 0; i < RouteCount(); ++i) {
        const CPoint& p = m_aRoute[i];
        // The upper edges are excluded, so a reach of 4 covers 8 units, from p.x - 4 to p.x + 3.
        if (p.x - reach <= x && x < p.x + reach && p.y - reach <= y && y < p.y + reach) {
            m_nSelectedPoint = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Records which leg lies under the position, using the numbers that DragSegment switches on. It
// expects HitTest to have found the outline first, as the fixed rules accept any position.
BOOL CConnector::FindSegmentAt(int32_t x, int32_t y)
{
    m_nSelectedSegment = -1;
    const CPoint* r = m_aRoute;
    const int32_t n = RouteCount();
    // Leg i runs from r[i] to r[i + 1]. Near a corner two legs can be hit, and lastWins decides
    // whether the later or the earlier one is kept.
    const auto everySegment = [&](bool lastWins) {
        for (int32_t i = 0; i + 1 < n; ++i)
            if (SegmentHit(r[i], r[i + 1], x, y)) {
                m_nSelectedSegment = i;
                if (!lastWins)
                    break;
            }
    };
    switch (FindSegmentRule(m_nConnectorType)) {
    case SegmentRule::FixedZero: m_nSelectedSegment = 0; break;
    case SegmentRule::FixedOne: m_nSelectedSegment = 1; break;
    case SegmentRule::Linear: return HitTestLinearDimension(x, y);
    case SegmentRule::AngleArea: return HitTestAngleArea(x, y);
    case SegmentRule::ElbowLevelH:
    case SegmentRule::ElbowLevelV: {
        const bool level = FindSegmentRule(m_nConnectorType) == SegmentRule::ElbowLevelH ? r[0].y == r[3].y
                                                                                         : r[0].x == r[3].x;
        // Level ends make one straight run, recorded as 0, so that a drag moves it as the first
        // leg.
        if (level) {
            if (SegmentHit(r[0], r[3], x, y))
                m_nSelectedSegment = 0;
        } else {
            everySegment(true);
        }
        break;
    }
    case SegmentRule::Flow:
        // The same test that makes BuildOutlinePath draw a single line. Otherwise the two outer
        // legs are tested and the middle one is left out, since the Flow drag has no case for it;
        // if both are hit, 2 remains.
        if (r[3].x == r[0].x || r[3].y == r[0].y) {
            if (SegmentHit(r[0], r[3], x, y))
                m_nSelectedSegment = 0;
        } else {
            if (SegmentHit(r[0], r[1], x, y))
                m_nSelectedSegment = 0;
            if (SegmentHit(r[2], r[3], x, y))
                m_nSelectedSegment = 2;
        }
        break;
    case SegmentRule::OneBendH: {
        // Rebuilds the corner that the outline uses. The two-point route thus still has legs 0 and
        // 1, and the level leg is held when the click is on the bend.
        const CPoint bend(r[1].x, r[0].y);
        if (SegmentHit(r[0], bend, x, y))
            m_nSelectedSegment = 0;
        else if (SegmentHit(bend, r[1], x, y))
            m_nSelectedSegment = 1;
        break;
    }
    case SegmentRule::OneBendV: {
        const CPoint bend(r[0].x, r[1].y);
        if (SegmentHit(r[0], bend, x, y))
            m_nSelectedSegment = 0;
        else if (SegmentHit(bend, r[1], x, y))
            m_nSelectedSegment = 1;
        break;
    }
    case SegmentRule::EveryFirstWins: everySegment(false); break;
    }
    return m_nSelectedSegment != -1;
}

BOOL CConnector::HitTestLinearDimension(int32_t x, int32_t y)
{
    const CPoint* r = m_aRoute;
    CPoint a, b;
    if (m_nConnectorType == 122 || m_nConnectorType == 124) {
        // Must equal the position in the Linear case of BuildOutlinePath, or clicks would miss the
        // drawn dimension line.
        const int32_t ly = r[2].y + 8 * (r[2].y < r[0].y ? 1 : -1);
        a = CPoint(r[2].x, ly);
        b = CPoint(r[3].x, ly);
    } else {
        const int32_t lx = r[2].x + 8 * (r[2].x < r[0].x ? 1 : -1);
        a = CPoint(lx, r[2].y);
        b = CPoint(lx, r[3].y);
    }
    // Extension lines are tried first, so they win where they cross the dimension line.
    // FindSegmentAt has already set -1, which stays if none is hit.
    if (SegmentHit(r[0], r[2], x, y))
        m_nSelectedSegment = 0;
    else if (SegmentHit(r[3], r[1], x, y))
        m_nSelectedSegment = 1;
    else if (SegmentHit(a, b, x, y))
        m_nSelectedSegment = 2;
    return m_nSelectedSegment != -1;
}

BOOL CConnector::HitTestAngleArea(int32_t x, int32_t y)
{
    // The path is built afresh and not widened, because the filled area is what is tested here.
    GraphicsPath outline;
    BuildOutlinePath(&outline);
    // Filled, the open arc closes with its chord: the area between them is hit.
    if (!outline.IsVisible(float(x), float(y)))
        return FALSE;
    // The number only marks the angle as held: FirstThree moves all three points whatever it is.
    m_nSelectedSegment = 0;
    return TRUE;
}
