// Common Shape outlines of the corner tag, the concave rectangle, explosion, heart, danger
// sign, music note, water drop, crescent, no sign, spiral, math curve, the polygon of kind 47,
// the cloud and the scalloped frame.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Radians for std::cos and std::sin, used by the explosion and the kind-47 polygon. The GDI+ arc
// calls take degrees instead, so this constant must not be mixed into their angles.
constexpr float kTwoPi = 6.28318f;

// The explosion's spikes: outer and inner radius factors, spike i at 30·i degrees.
struct ExplosionSpike {
    // Scales R, half the shorter side. Factors above 1 can carry a spike outside the rectangle: in
    // a 100 by 100 shape the 1.3 spike at 60 degrees reaches 65 from the centre.
    float fOuter;
    // Scales the smaller radius r, which is 0.75 of R, for the valley 15 degrees after the spike.
    float fInner;
};
constexpr ExplosionSpike kExplosionSpikes[12] = {
    {1.0f, 1.0f}, {1.1f, 1.0f}, {1.3f, 1.0f}, {1.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.8f},
    {0.9f, 0.8f}, {1.1f, 0.8f}, {1.3f, 1.0f}, {1.1f, 1.0f}, {1.0f, 1.0f}, {1.1f, 1.0f},
};

// The lightning bolt's corners as fractions of the rectangle.
constexpr PointF kDangerCorners[11] = {
    {0.0f, 0.2f},  {0.4f, 0.0f},   {0.6f, 0.3f}, {0.5f, 1.0f / 3.0f}, {0.75f, 0.6f}, {0.7f, 0.62f},
    {1.0f, 1.0f},  {0.5f, 0.7f},   {0.6f, 0.67f}, {0.25f, 0.45f},     {0.4f, 0.4f},
};

// The cloud's arcs in units u = w/8 and v = h/6: left and top from the rectangle's left or
// right and top or bottom edge, size, start and sweep.
struct CloudArc {
    // Negative where bFromRight is set: -2 with a width of 2 ends exactly on the right edge.
    float fLeft;
    bool bFromRight;
    float fTop;
    bool bFromBottom;
    float fWidth, fHeight;
    float fStart, fSweep;
};
// The order runs clockwise from the upper left. AddArc joins each arc to the end of the one before
// by a straight line, so a row out of place would draw lines across the cloud.
constexpr CloudArc kCloudArcs[12] = {
    {1, false, 1, false, 1, 2, 180, 135},      {2, false, 0.5f, false, 1, 1.6f, 180, 180},
    {3, false, 0, false, 2, 2, 180, 180},      {5, false, 0.5f, false, 1, 1.6f, 180, 180},
    {6, false, 1, false, 1, 2, -135, 135},     {-2, true, 2, false, 2, 2, -90, 180},
    {-3, true, -3, true, 2, 2, 0, 90},         {-3, true, -1.5f, true, 1, 1, 0, 180},
    {-5, true, -2, true, 2, 2, 0, 180},        {-6, true, -1.5f, true, 1, 1, 0, 180},
    {1, false, -3, true, 2, 2, 90, 90},        {0, false, 2, false, 2, 2, 90, 180},
};

// Most corners of the kind-47 polygon and half circles per edge of the scalloped frame: the
// builders' fixed buffers, and a bound on stored values that would otherwise stall a paint.
constexpr int32_t kMaxPolygonCorners = 100;
constexpr int32_t kMaxScallopsPerEdge = 1000;

// Callers add their arc first, because the status of GetLastPoint is dropped here.
PointF LastPoint(const GraphicsPath& path)
{
    PointF p;
    path.GetLastPoint(&p);
    return p;
}

} // namespace

// Makes a diagonal band over the top left corner, not a clipped rectangle: the closing edge runs
// from top right to bottom left. With A2 at 1 in a 100 by 60 shape the cut goes from (0, 30) to
// (50, 0); with A2 at 0 the band fills the whole upper left triangle.
void CDrawObject::BuildCommonShapeCornerTagPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2;
    const PointF pts[4] = {{x, y + h}, {x, y + a2 * h / 2.0f}, {x + a2 * w / 2.0f, y}, {x + w, y}};
    pPath->AddLines(pts, 4);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShape14Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2;
    // Full size of the corner ellipses. Each is centred on a corner of the rectangle, so its radii
    // are a2 * w and a2 * h and it meets the edges where the straight lines stop.
    const float ew = 2.0f * a2 * w, eh = 2.0f * a2 * h;
    pPath->AddLine(x + a2 * w, y, x + (1.0f - a2) * w, y);
    // The negative sweep takes the quarter inside the rectangle, which makes the corner concave.
    // With w 100 and A2 0.2 the box spans 80 to 120, and the arc runs from (80, 0) to the right
    // edge.
    pPath->AddArc(x + (1.0f - a2) * w, y - a2 * h, ew, eh, 180.0f, -90.0f);
    pPath->AddLine(x + w, y + a2 * h, x + w, y + (1.0f - a2) * h);
    pPath->AddArc(x + (1.0f - a2) * w, y + (1.0f - a2) * h, ew, eh, -90.0f, -90.0f);
    pPath->AddLine(x + (1.0f - a2) * w, y + h, x + a2 * w, y + h);
    pPath->AddArc(x - a2 * w, y + (1.0f - a2) * h, ew, eh, 0.0f, -90.0f);
    pPath->AddLine(x, y + (1.0f - a2) * h, x, y + a2 * h);
    pPath->AddArc(x - a2 * w, y - a2 * h, ew, eh, 90.0f, -90.0f);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeExplosionPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Both radii come from the shorter side, so a long rectangle centres the star and does not
    // stretch it.
    const float R = std::min(w, h) / 2.0f, r = R * 4.5f / 6.0f;
    const float cx = x + w / 2.0f, cy = y + h / 2.0f;
    PointF pts[24];
    for (int32_t i = 0; i < 12; ++i) {
        const float outer = kTwoPi * float(i) / 12.0f, inner = kTwoPi * (float(i) + 0.5f) / 12.0f;
        const float ro = R * kExplosionSpikes[i].fOuter, ri = r * kExplosionSpikes[i].fInner;
        // Spikes take the even slots and valleys the odd ones, so joining the points in array
        // order gives the zigzag.
        pts[2 * i] = PointF(cx + ro * std::cos(outer), cy + ro * std::sin(outer));
        pts[2 * i + 1] = PointF(cx + ri * std::cos(inner), cy + ri * std::sin(inner));
    }
    pPath->AddLines(pts, 24);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeHeartPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1, a2 = m_fAdjust2, cx = x + w / 2.0f;
    const PointF notch(cx, y + 1.2f * a2 * h), tip(cx, y + h);
    // The left half runs down from notch to tip and the next curve climbs back with mirrored
    // control points. Both share the exact notch and tip, so the halves meet without a gap.
    pPath->AddBezier(notch, PointF(x + a1 * w / 2.0f, y + a2 * h / 4.0f), PointF(x + a1 * w, y + (1.0f - a2) * h), tip);
    pPath->AddBezier(tip, PointF(x + w - a1 * w, y + (1.0f - a2) * h), PointF(x + w - a1 * w / 2.0f, y + a2 * h / 4.0f),
                     notch);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeDangerPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    PointF pts[11];
    for (size_t i = 0; i < 11; ++i)
        pts[i] = PointF(x + kDangerCorners[i].X * w, y + kDangerCorners[i].Y * h);
    pPath->AddLines(pts, 11);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeMusicNotePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const RectF headA(x + w / 5.0f, y + 0.8f * h, w / 3.5f, h / 5.6f);
    const RectF headB(x + 0.6f * w, y + 0.7f * h, w / 3.5f, h / 5.6f);
    // Where each head's arc starts (S, at its right) and ends (E): the stems run up from them.
    auto ends = [](const RectF& head, PointF& S, PointF& E) {
        // GetLastPoint gives only the end of a path, so the arc is measured once as drawn and once
        // reversed to get its start.
        GraphicsPath scratch;
        scratch.AddArc(head, 0.0f, 290.0f);
        E = LastPoint(scratch);
        scratch.Reverse();
        S = LastPoint(scratch);
    };
    PointF SA, EA, SB, EB;
    ends(headA, SA, EA);
    ends(headB, SB, EB);
    // Order matters: the beam's top edge ends above SB, and AddArc then draws the right stem's
    // outer side down to it. The line after that arc likewise adds the inner side up from EB, and
    // the beam's lower edge leads to SA and the left head.
    pPath->AddLine(EA.X, y + h / 6.0f, SB.X, y + h / 9.0f);
    pPath->AddArc(headB, 0.0f, 290.0f);
    pPath->AddLine(EB.X, y + h / 4.0f, SA.X, y + h / 3.6f);
    pPath->AddArc(headA, 0.0f, 290.0f);
    pPath->AddLine(EA, PointF(EA.X, y + h / 6.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeWaterDropPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Runs clockwise from the upper right through the bottom to the upper left, ending at 220
    // degrees. The ellipse fills the lower two thirds, leaving the top third for the tip.
    pPath->AddArc(x, y + h / 3.0f, w, 2.0f * h / 3.0f, -40.0f, 260.0f);
    const PointF E = LastPoint(*pPath);
    // E lies left of the centre, so dx is negative: adding it stays on the left side, subtracting
    // it mirrors to the right, where the arc began.
    const float cx = x + w / 2.0f, dx = E.X - cx, dy = E.Y - y;
    // The two sides bend by different factors.
    pPath->AddBezier(E, PointF(cx + 0.55f * dx, y + 0.75f * dy), PointF(cx, y + 0.25f * dy), PointF(cx, y));
    pPath->AddBezier(PointF(cx, y), PointF(cx, y + 0.25f * dy), PointF(cx - 0.5f * dx, y + 0.75f * dy),
                     PointF(cx - dx, E.Y));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeCrescentPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    const float k = 0.1f * a1 * h;
    // The inner ellipse touches the right edge, and its arc runs back against the outer one. With
    // A1 0.5 it goes from -45 degrees by -270 to 45, where the outer arc starts and sweeps 270
    // back. With A2 0.8 and w 100 the crescent is 20 thick at the left.
    pPath->AddArc(x + (1.0f - a2) * w, y + k, a2 * w, h - 2.0f * k, a1 * 90.0f - 90.0f, (1.0f - a1) * 180.0f - 360.0f);
    pPath->AddArc(x, y, w, h, 90.0f - a1 * 90.0f, 360.0f - (1.0f - a1) * 180.0f);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeNoSignPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float d = std::min(w, h);
    float sx = x, sy = y;
    if (h >= w)
        sy += (h - w) / 2.0f;
    else
        sx += (w - h) / 2.0f;
    // The floor is written back to the member, so later readers see it too. It limits the ring's
    // thickness to a quarter of d.
    if (m_fAdjust2 < 0.5f)
        m_fAdjust2 = 0.5f;
    const float inset = d * (1.0f - m_fAdjust2) / 2.0f, side = d * m_fAdjust2;
    const RectF inner(sx + inset, sy + inset, side, side);
    pPath->AddEllipse(sx, sy, d, d);
    pPath->CloseFigure();
    // The closed arc forms one segment of the inner circle, with its chord from 232 to 38 degrees.
    // The other segment's chord runs from 218 to 52, parallel to it, and the strip between them is
    // the bar from upper left to lower right.
    pPath->AddArc(inner, 38.0f, -166.0f);
    pPath->CloseFigure();
    pPath->AddArc(inner, 52.0f, 166.0f);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeSpiralPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a = m_fAdjust2, b = m_fAdjust1;
    RectF r(x, y, w, h);
    pPath->AddArc(r, 0.0f, -180.0f);
    // Arcs 2 to 20 take steps L and U in turn, starting with L: L keeps the left edge and
    // draws the lower half, U keeps the right edge and draws the upper half.
    for (int32_t i = 2; i <= 20; ++i) {
        const bool bLower = (i % 2) == 0;
        // With A2 0.05 and w 100, arc 2 spans 0 to 90 and arc 3 spans 9 to 90. The height shrinks
        // about its middle, and A1 moves each turn down by that share of the current height.
        const RectF next(bLower ? r.X : r.X + 2.0f * a * r.Width, r.Y + a * r.Height + b * r.Height,
                         r.Width * (1.0f - 2.0f * a), r.Height * (1.0f - 2.0f * a));
        r = next;
        if (bLower)
            pPath->AddArc(r, i == 2 ? -180.0f : 180.0f, -180.0f);
        else
            pPath->AddArc(r, 0.0f, -180.0f);
    }
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeMathCurvePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float d = std::min(w, h);
    const float R = d / 2.0f, r = d / 2.0f * (1.0f - m_fAdjust2);
    const float cx = x + w / 2.0f, cy = y + h / 2.0f;
    // Stores the default in the member and keeps the division below from dividing by zero.
    if (m_nShapeAngle == 0)
        m_nShapeAngle = 30;
    const int32_t step = m_nShapeAngle;
    // A step of 50 gives 7 petals and leaves the remainder undrawn. Negative steps and steps above
    // 360 give no positive count, so nothing is added.
    const int32_t n = 360 / step;
    if (n <= 0)
        return;
    const float o = m_fAdjust1 * float(step);
    // The angles go to cos and sin as they are, in radians: the petals scatter round the centre.
    auto at = [&](float angle, float radius) {
        return PointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    };
    for (int32_t i = 0; i < n; ++i) {
        const float a0 = float(i * step), a1 = float((i + 1) * step);
        const PointF pts[4] = {at(a0, r), at(a0 + o, R), at(a1 - o, R), at(a1, r)};
        GraphicsPath petal;
        petal.AddCurve(pts, 4);
        // FALSE keeps the petals as separate figures; TRUE would join each to the one before.
        pPath->AddPath(&petal, FALSE);
    }
}

void CDrawObject::BuildCommonShape47Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The cap protects the fixed array below. A count of zero or less adds no polygon, but
    // KeepOutlineCopy still runs.
    const int32_t n = std::min(m_nPolygonPoints, kMaxPolygonCorners);
    if (n > 0) {
        const float radius = std::min(w, h) / 2.5f;
        const float cx = x + w / 2.0f, cy = y + h / 2.0f;
        PointF corners[kMaxPolygonCorners];
        for (int32_t i = 0; i < n; ++i) {
            // Corner 0 lies to the right of the centre and the rest follow clockwise, so four
            // corners give a diamond, not an upright square.
            const float a = kTwoPi * float(i) / float(n);
            corners[i] = PointF(cx + radius * std::cos(a), cy + radius * std::sin(a));
        }
        pPath->AddLines(corners, n);
        pPath->CloseFigure();
    }
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeCloudPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float u = w / 8.0f, v = h / 6.0f;
    for (const CloudArc& arc : kCloudArcs) {
        const float left = (arc.bFromRight ? x + w : x) + arc.fLeft * u;
        const float top = (arc.bFromBottom ? y + h : y) + arc.fTop * v;
        pPath->AddArc(left, top, arc.fWidth * u, arc.fHeight * v, arc.fStart, arc.fSweep);
    }
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

// Returns -1 when no scallops fit. The negated tests also catch NaN, which a plain comparison
// would let through.
int32_t CDrawObject::ScallopCount(float length, float r)
{
    // Half circles of diameter 2r along an edge, counted inclusively by the builder.
    if (!(r > 0.0f))
        return -1;
    const float n = length / (2.0f * r);
    if (!(n >= 0.0f))
        return -1;
    // The limit is tested as a float, before truncation, so a huge quotient is never converted to
    // an integer.
    return n >= float(kMaxScallopsPerEdge) ? kMaxScallopsPerEdge : TruncToInt(n);
}

void CDrawObject::BuildCommonShape46Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float r = 0.1f * m_fAdjust2 * std::min(w, h);
    // The centre line is inset by r so the outward half circles just touch the rectangle. In a 100
    // by 100 shape with r 5, W is 90 and nx is 9, which puts ten arcs from corner to corner.
    const float X = x + r, Y = y + r, W = w - 2.0f * r, H = h - 2.0f * r;
    const int32_t nx = ScallopCount(W, r), ny = ScallopCount(H, r);
    GraphicsPath frame;
    if (nx >= 0 && ny >= 0) {
        const float d = 2.0f * r;
        // The four loops go round clockwise: top, right, bottom, left. Each side starts near where
        // the last one ended, so the joining lines stay short.
        for (int32_t i = 0; i <= nx; ++i)
            frame.AddArc(X + d * float(i) - r, Y - r, d, d, 180.0f, 180.0f);
        for (int32_t i = 0; i <= ny; ++i)
            frame.AddArc(X + W - r, Y + d * float(i) - r, d, d, -90.0f, 180.0f);
        for (int32_t i = 0; i <= nx; ++i)
            frame.AddArc(X + W - r - d * float(i), Y + H - r, d, d, 0.0f, 180.0f);
        for (int32_t i = 0; i <= ny; ++i)
            frame.AddArc(X - r, Y + H - r - d * float(i), d, d, 90.0f, 180.0f);
        frame.CloseFigure();
    }
    pPath->AddPath(&frame, FALSE);
    KeepOutlineCopy(pPath);
}
