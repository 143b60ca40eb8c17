/*
 * Lays a profile out for turning about a vertical axis and answers where its points go. The
 * constructor moves the points and fixes the axis, tilt and turn; the const methods work from
 * those values. Ring gives one point's ellipse, and RingPoints and AddRingArc take such ellipses
 * back, so a caller asks for rings first and for points or arcs on them afterwards.
 */
#include "curves/brushes/RevolveGeometry.h"

#include "core/FloatToInt.h"
#include "curves/CCurveObject.h"
#include "platform/gdiplus/ArcPoint.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

RevolveGeometry::RevolveGeometry(const CCurveObject& curve, const GraphicsPath& profile)
    : m_points(profile.Points()), m_types(profile.Types()), m_spread(curve.m_nRevolveSpread),
      m_growth(curve.m_nRevolveSpreadGrowth), m_rotation(curve.m_nRevolveRotation)
{
    // The highest whole x and y, never below 0.
    int32_t maxX = 0, maxY = 0;
    for (const PointF& q : m_points) {
        if (q.X > float(maxX))
            maxX = TruncToInt(q.X);
        if (q.Y > float(maxY))
            maxY = TruncToInt(q.Y);
    }
    const float off = float(curve.m_nRevolveAxisOffset);
    m_axis = float(maxX) + off;
    // The axis already holds the offset, so a point ends up x + offset away from it. With a
    // highest x of 100 and an offset of 10 the axis is 110, and x = 100 moves to 220, a distance
    // of 110.
    for (PointF& q : m_points)
        q.X += off + m_axis;
    m_tilt = float(curve.m_nRevolveTilt) / 100.0f;
    // Matrix calls prepend by default, so the last one reaches a point first: centre to origin,
    // rotate, move back.
    m_turn.Translate(m_axis + off, float(maxY) / 2.0f);
    m_turn.Rotate(float(m_rotation));
    m_turn.Translate(-(m_axis + off), -float(maxY) / 2.0f);
}

RectF RevolveGeometry::Ring(int32_t i, float p) const
{
    const PointF& q = m_points[size_t(i)];
    const float half = std::fabs(q.X - m_axis + float(m_spread) * p / 2.0f);
    return RectF(m_axis - half, q.Y - half * m_tilt, 2.0f * half, 2.0f * m_tilt * half);
}

void RevolveGeometry::Rings(float p, std::vector<RectF>& rings) const
{
    rings.resize(m_points.size());
    for (size_t i = 0; i < m_points.size(); ++i)
        rings[i] = Ring(int32_t(i), p);
}

void RevolveGeometry::RingPoints(const std::vector<RectF>& rings, float angle, std::vector<PointF>& points) const
{
    double c = 0, s = 0;
    Gdiplus::ArcDirection(angle, 2.0f, 2.0f * m_tilt, c, s);
    points.resize(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        const RectF& r = rings[i];
        const double a = double(r.Width) / 2.0, b = double(r.Height) / 2.0;
        points[i] = PointF(float(double(r.X) + a + a * c), float(double(r.Y) + b + b * s));
    }
}

PointF RevolveGeometry::RingPoint(const RectF& ring, float angle)
{
    return Gdiplus::ArcPoint(ring, angle);
}

void RevolveGeometry::AddRingArc(GraphicsPath& path, const RectF& ring, float angle, float sweep)
{
    // A tilt of 0 makes each ring flat, and a point on the axis without spread gives an empty one.
    if (ring.Width > 0.0f && ring.Height > 0.0f)
        path.AddArc(ring, angle, sweep);
    else
        path.AddLine(RingPoint(ring, angle), RingPoint(ring, angle + sweep));
}
