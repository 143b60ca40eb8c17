/*
 * Builds the parts of a thick stroke's outline: normals for offsetting points, half-circle end
 * caps, and the joining of sides and caps into one path. No state is kept here; the outline passed
 * in carries the result. Its last point decides which way round JoinCap attaches a cap, so pieces
 * must be added in order around the stroke.
 */
#include "curves/brushes/CalligraphyGeometry.h"

#include "curves/CCurveObject.h"
#include "curves/brushes/BrushRecordMapping.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace calligraphy {

int32_t PointCount(const CCurveObject& curve) { return curve.m_pPoints ? curve.m_nPoints : 0; }

// Unit normal of a to b, (-dy, dx) over the length: (0,0) to (10,0) gives (0, 1). Swapping the
// points flips it.
PointF OffsetDirection(const PointF& a, const PointF& b)
{
    const float m = a.X == b.X ? 10000.0f : (b.Y - a.Y) / (b.X - a.X);
    const float theta = std::atan(std::fabs(m));
    const float s = std::sin(theta), c = std::cos(theta);
    if (a.X <= b.X)
        return a.Y >= b.Y ? PointF(s, c) : PointF(-s, c);
    return a.Y < b.Y ? PointF(-s, -c) : PointF(s, -c);
}

int32_t QuarterTurnedAngle(const PointF& a, const PointF& b)
{
    const double dx = double(b.X) - double(a.X), dy = double(b.Y) - double(a.Y);
    if (dx == 0.0 && dy == 0.0)
        return 90;
    const double degrees = std::atan(dx == 0.0 ? (dy > 0.0 ? HUGE_VAL : -HUGE_VAL) : dy / dx) * 180.0 / 3.14159;
    // Truncation plus 90 gives 0 to 180: dx 10, dy -10 becomes -45, then 45. Except for verticals,
    // swapped points give the same angle, so callers pick the sweep's sign.
    return int32_t(std::trunc(degrees)) + 90;
}

// Needs two points in p; the half circle has diameter d and is centred on p[0].
void AddStartCap(GraphicsPath& cap, const PointF* p, const PointF* first, const PointF* second, float d)
{
    const Gdiplus::RectF square(p[0].X - d / 2.0f, p[0].Y - d / 2.0f, d, d);
    if (p[0].X == p[1].X)
        cap.AddArc(square, 0.0f, first[0].Y < second[1].Y ? -180.0f : 180.0f);
    else if (p[0].Y == p[1].Y) {
        if (first[0].X < second[1].X)
            cap.AddArc(square, -90.0f, -180.0f);
        else
            cap.AddArc(square, 90.0f, 180.0f);
    } else
        cap.AddArc(square, float(QuarterTurnedAngle(p[0], p[1])), p[0].X < p[1].X ? 180.0f : -180.0f);
}

void AddEndCap(GraphicsPath& cap, const PointF* p, int32_t n, float d)
{
    const PointF& a = p[n - 2];
    const PointF& b = p[n - 1];
    const Gdiplus::RectF square(b.X - d / 2.0f, b.Y - d / 2.0f, d, d);
    if (a.X == b.X)
        cap.AddArc(square, 0.0f, a.Y < b.Y ? 180.0f : -180.0f);
    else if (a.Y == b.Y)
        cap.AddArc(square, a.X < b.X ? -90.0f : 90.0f, 180.0f);
    else
        cap.AddArc(square, float(QuarterTurnedAngle(a, b)), a.X < b.X ? -180.0f : 180.0f);
}

namespace {

float Distance2(const PointF& a, const PointF& b)
{
    const float dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

} // namespace

void JoinCap(GraphicsPath& outline, GraphicsPath& cap)
{
    PointF a, b, c;
    outline.GetLastPoint(&a);
    cap.GetLastPoint(&b);
    cap.Reverse();
    cap.GetLastPoint(&c);
    // The cap is reversed by now, so c is its original start; if that end is nearer, the original
    // direction is restored.
    if (Distance2(a, c) < Distance2(a, b))
        cap.Reverse();
    outline.AddPath(&cap, TRUE);
}

void AddSide(GraphicsPath& outline, const PointF* side, int32_t n, bool bezier, bool connect, bool reversed)
{
    GraphicsPath piece;
    // AddBeziers needs 3k + 1 points, while AddCurve passes a spline through every point.
    if (bezier)
        piece.AddBeziers(side, n);
    else
        piece.AddCurve(side, n);
    if (reversed)
        piece.Reverse();
    outline.AddPath(&piece, connect ? TRUE : FALSE);
}

Gdiplus::Color Shade(const Gdiplus::Color& color, int amount)
{
    return Gdiplus::Color(brushmap::ShadeWrapped(color.GetValue(), amount, 255));
}

} // namespace calligraphy
