// Outline warps of a curve: pucker and inflate, twirl, zigzag and wave. Each reshapes the
// built outline on every paint and never the curve's own points; every outline point counts
// as a vertex, Bezier controls included.
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.14159f;
constexpr float kTwoPi = 6.28318f;
constexpr float kHalfPi = 1.570795f;
constexpr float kThreeHalfPi = 4.712385f;

// The segments of the outline: each point to the next, and the last back to the first on a
// closed curve.
template <class Visit>
void ForEachSegment(const std::vector<PointF>& p, bool closed, Visit visit)
{
    for (size_t i = 0; i + 1 < p.size(); ++i)
        visit(p[i], p[i + 1]);
    if (closed && p.size() >= 2)
        visit(p.back(), p.front());
}

PointF Lerp(const PointF& from, const PointF& to, float f)
{
    return PointF(from.X + f * (to.X - from.X), from.Y + f * (to.Y - from.Y));
}

// The warped outline replaces the path's content; the corners follow it.
void ReplacePath(GraphicsPath* pPath, const GraphicsPath& warped, CCurveObject& curve)
{
    pPath->Reset();
    pPath->AddPath(&warped, FALSE);
    curve.UpdateCornerPoints(pPath);
}

PointF TwirlCentre(const CCurveObject& curve)
{
    const float w = float(curve.m_rcBounds.Width()), h = float(curve.m_rcBounds.Height());
    static constexpr struct {
        float fx, fy;
    } kAnchors[] = {
        {0.5f, 0.5f}, {0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.5f},
        {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f},
    };
    const int32_t anchor = curve.m_nWarpAnchor >= 1 && curve.m_nWarpAnchor <= 8 ? curve.m_nWarpAnchor : 0;
    return PointF(kAnchors[anchor].fx * w + float(curve.m_nWarpOffsetX),
                  kAnchors[anchor].fy * h + float(curve.m_nWarpOffsetY));
}

} // namespace

void CCurveObject::WarpPucker(GraphicsPath* pPath, CCurveObject* pCurve)
{
    if (!pPath || !pCurve)
        return;
    const CCurveObject& c = *pCurve;
    const std::vector<PointF> p = PathPointsOf(*pPath);
    if (p.size() < 2)
        return;
    const float a = c.m_fWarpAmount, b = c.m_fWarpAmount2;
    const PointF centre(float(c.m_rcBounds.Width()) / 2.0f + float(c.m_nWarpOffsetX),
                        float(c.m_rcBounds.Height()) / 2.0f + float(c.m_nWarpOffsetY));
    const bool inflate = c.m_nWarpMode == 2;
    std::vector<PointF> chain;
    ForEachSegment(p, c.m_bClosed != FALSE, [&](const PointF& s, const PointF& e) {
        if (!inflate) {
            if (chain.empty())
                chain.push_back(s);
            chain.push_back(Lerp(centre, s, a));
            chain.push_back(Lerp(centre, e, a));
            chain.push_back(e);
            return;
        }
        const float f = a > 0.0f ? a : b;
        const PointF m((s.X + e.X) / 2.0f, (s.Y + e.Y) / 2.0f);
        const PointF x1 = a > 0.0f ? Lerp(s, m, a) : Lerp(m, s, b);
        const PointF x2 = a > 0.0f ? Lerp(e, m, a) : Lerp(m, e, b);
        const auto control = [&](const PointF& x) {
            return PointF((x.X - 0.35f * centre.X) / 0.65f, (x.Y - 0.35f * centre.Y) / 0.65f);
        };
        if (chain.empty())
            chain.push_back(Lerp(centre, s, f));
        chain.push_back(control(x1));
        chain.push_back(control(x2));
        chain.push_back(Lerp(centre, e, f));
    });
    GraphicsPath warped;
    warped.AddBeziers(chain.data(), INT(chain.size()));
    if (c.m_bClosed)
        warped.CloseFigure();
    ReplacePath(pPath, warped, *pCurve);
}

void CCurveObject::WarpTwirl(CCurveObject* pCurve, GraphicsPath* pPath)
{
    if (!pPath || !pCurve || pCurve->m_fWarpAmount == 0.0f)
        return;
    const CCurveObject& c = *pCurve;
    const std::vector<PointF> p = PathPointsOf(*pPath);
    if (p.empty())
        return;
    const PointF centre = TwirlCentre(c);
    // Points closer than 5 units to their predecessor in both axes add no turn of their own.
    const auto near = [](const PointF& u, const PointF& v) {
        return std::fabs(u.X - v.X) < 5.0f && std::fabs(u.Y - v.Y) < 5.0f;
    };
    struct Polar {
        float r, theta;
    };
    std::vector<Polar> kept;
    float maxRadius = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0 && (near(p[i], p[i - 1]) || (i + 1 == p.size() && near(p[i], p[0]))))
            continue;
        const float r = std::hypot(p[i].X - centre.X, p[i].Y - centre.Y);
        kept.push_back({r, GetLineAngle(p[i].X, p[i].Y, centre.X, centre.Y, 10000.0f, centre.Y)});
        maxRadius = std::max(maxRadius, r);
    }
    // Every point on the centre: no turn is defined, so the outline stays.
    if (maxRadius <= 0.0f)
        return;
    float turn = c.m_fWarpAmount * kPi / 180.0f;
    if (c.m_nWarpMode == 4)
        turn = -turn;
    for (Polar& q : kept)
        q.theta += turn * (maxRadius - q.r) / maxRadius;

    const auto at = [&](float r, float theta) {
        return PointF(centre.X + r * std::cos(theta), centre.Y + r * std::sin(theta));
    };
    GraphicsPath warped;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Polar& from = kept[i];
        const Polar& to = kept[(i + 1) % kept.size()];
        float ta = from.theta, tb = to.theta;
        if (ta > kTwoPi)
            ta -= kTwoPi;
        if (tb > kTwoPi)
            tb -= kTwoPi;
        // Take the short way across the zero direction.
        if (tb <= kHalfPi && ta > kThreeHalfPi)
            ta -= kTwoPi;
        if (ta <= kHalfPi && tb > kThreeHalfPi)
            ta += kTwoPi;
        const float dTheta = tb - ta, dr = to.r - from.r;
        PointF spiral[11];
        spiral[0] = at(from.r, from.theta);
        for (int32_t s = 1; s <= 10; ++s) {
            const float f = 0.1f * float(s);
            spiral[s] = at(from.r + f * dr, ta + f * dTheta);
        }
        warped.AddCurve(spiral, 11);
    }
    ReplacePath(pPath, warped, *pCurve);
}

void CCurveObject::WarpZipper(GraphicsPath* pPath, CCurveObject* pCurve)
{
    if (!pPath || !pCurve || pCurve->m_nCurveKind != CURVE_POLYLINE)
        return;
    const CCurveObject& c = *pCurve;
    const std::vector<PointF> p = PathPointsOf(*pPath);
    const int32_t step = TruncToInt(c.m_fWarpAmount), amplitude = TruncToInt(c.m_fWarpAmount2);
    const float s = float(step), amp = float(amplitude);
    const bool wave = c.m_nWarpMode == 6;
    GraphicsPath warped;
    std::vector<PointF> zigzag;
    ForEachSegment(p, c.m_bClosed != FALSE, [&](const PointF& start, const PointF& end) {
        const float dx = end.X - start.X, dy = end.Y - start.Y;
        const float adx = std::fabs(dx), ady = std::fabs(dy);
        const float slope = dx != 0.0f && dy != 0.0f ? ady / adx : 100000.0f;
        const int32_t n = step != 0 ? TruncToInt(std::max(adx, ady) / s) : 0;
        if (n <= 0)
            return;
        const float v = std::sqrt(slope * slope + 1.0f);
        // Zigzag counts a 45-degree segment as steep, the wave as flat.
        const bool steep = wave ? adx < ady : adx <= ady;
        const float sign = (steep ? dy : dx) < 0.0f ? -1.0f : 1.0f;
        const float along = sign * s, across = amp / v, acrossT = slope * amp / v;
        const float stepX = dx / float(n), stepY = dy / float(n);
        float m = 1.0f;
        PointF x = start;
        if (!wave) {
            if (zigzag.empty() || !(zigzag.back() == start))
                zigzag.push_back(start);
            for (int32_t i = 1; i <= n; ++i) {
                if (steep)
                    x = PointF(x.X + stepX + m * acrossT, x.Y + along + m * across);
                else
                    x = PointF(x.X + along + m * across, x.Y + stepY + m * acrossT);
                zigzag.push_back(i == n ? end : x);
                m = -m;
            }
            return;
        }
        for (int32_t j = 2;; j += 2) {
            PointF middle, next;
            if (steep) {
                middle = PointF(x.X + stepX + m * acrossT, x.Y + along + m * across);
                next = PointF(start.X + dx * float(j) / float(n), start.Y + float(j) * along);
            } else {
                middle = PointF(x.X + along + m * across, x.Y + stepY + m * acrossT);
                next = PointF(start.X + float(j) * along, start.Y + dy * float(j) / float(n));
            }
            if (j == n)
                next = end;
            const PointF piece[3] = {x, middle, next};
            warped.AddCurve(piece, 3);
            x = next;
            m = -m;
            if (j >= n)
                break;
        }
    });
    if (!zigzag.empty())
        warped.AddLines(zigzag.data(), INT(zigzag.size()));
    if (c.m_bClosed)
        warped.CloseFigure();
    ReplacePath(pPath, warped, *pCurve);
}
