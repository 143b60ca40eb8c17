#pragma once
// What every part of the revolve effect shares: the profile moved right of the turning axis,
// the tilted ring each profile point sweeps about it, points on those rings at page angles, the
// turn of the whole figure and the angles and shades of the bands the painters lay down.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/Matrix.h"

#include <cstdint>
#include <vector>

class CCurveObject;

namespace Gdiplus {
class GraphicsPath;
}

// A hostile file can ask for angle ranges of billions of degrees: past this many bands a loop of
// the painters stops (ten full turns at one degree), and past this many band pieces the outline
// stays the plain profile.
inline constexpr int32_t kMaxRevolveBands = 3600;
inline constexpr double kMaxRevolvePieces = 500000.0;

class RevolveGeometry {
public:
    // The profile is the path's points in order (control points included) and their types.
    RevolveGeometry(const CCurveObject& curve, const Gdiplus::GraphicsPath& profile);

    int32_t Count() const { return int32_t(m_points.size()); }
    // The profile point moved right of the axis (x + offset + axis), and its type.
    const Gdiplus::PointF& Shifted(int32_t i) const { return m_points[size_t(i)]; }
    const std::vector<Gdiplus::PointF>& ShiftedPoints() const { return m_points; }
    const std::vector<BYTE>& Types() const { return m_types; }
    // The ellipse point i sweeps at spread factor p: centred on the axis at the point's height,
    // half as wide as the point's distance from the axis plus half the spread, tilted to the
    // tilt's share of that in height. A point left of the axis sweeps the ring of its distance.
    Gdiplus::RectF Ring(int32_t i, float p) const;
    // The point of the ring at a page angle (degrees clockwise from +x), as arcs meet it; on a
    // ring of no height or width the end of its straight extent.
    static Gdiplus::PointF RingPoint(const Gdiplus::RectF& ring, float angle);
    // The rings at spread p and every ring's point at a page angle; every ring has the
    // proportion of the tilt, so the angle is worked out once for all.
    void Rings(float p, std::vector<Gdiplus::RectF>& rings) const;
    void RingPoints(const std::vector<Gdiplus::RectF>& rings, float angle, std::vector<Gdiplus::PointF>& points) const;
    // Appends the ring's arc from `angle` sweeping `sweep`, joined to the figure; a flat ring
    // gives the straight line between the arc's ends.
    static void AddRingArc(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& ring, float angle, float sweep);
    // The turn of the whole figure about (axis + offset, half the highest y).
    const Gdiplus::Matrix& Turn() const { return m_turn; }
    bool Turns() const { return m_rotation != 0; }
    // The spread factor after one more band.
    float NextSpread(float p) const { return p + float(int64_t(m_growth) * int64_t(m_spread)) / 10.0f; }
    float Spread() const { return float(m_spread); }

private:
    std::vector<Gdiplus::PointF> m_points;
    std::vector<BYTE> m_types;
    float m_axis = 0.0f;
    float m_tilt = 0.0f;
    int32_t m_spread = 0;
    int32_t m_growth = 0;
    int32_t m_rotation = 0;
    Gdiplus::Matrix m_turn;
};
