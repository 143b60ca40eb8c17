// Outline distortions of the shape: pucker and bloat, twist, zigzag and wave. Each rewrites the
// built outline in place, before the envelope and the other path effects.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// A segment split into more zigzag or wave steps than this is drawn straight: a stored step
// of 1 on an outline millions of units long would otherwise exhaust memory.
constexpr int32_t kMaxSegmentSteps = 100000;

PointF Lerp(const PointF& a, const PointF& b, float t)
{
    return PointF(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t);
}

PointF Mid(const PointF& a, const PointF& b)
{
    return PointF((a.X + b.X) / 2.0f, (a.Y + b.Y) / 2.0f);
}

// The outline takes the figures of `result`, keeping its own fill mode.
void ReplaceContent(GraphicsPath* pPath, const GraphicsPath& result)
{
    const Gdiplus::FillMode mode = pPath->GetFillMode();
    pPath->Reset();
    pPath->AddPath(&result, FALSE);
    pPath->SetFillMode(mode);
}

} // namespace

void CDrawObject::ApplyPuckerBloat(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    const PointF c(float(m_rcBounds.left) + float(m_rcBounds.Width()) / 2.0f + float(m_nDistortionParam2),
                   float(m_rcBounds.top) + float(m_rcBounds.Height()) / 2.0f + float(m_nDistortionParam3));
    const float a = m_fDistortionParam4;
    const float b = m_fDistortionParam5;
    std::vector<PointF> pts = pPath->Points();
    // The ellipse repeats its first point at the end.
    if (m_nShapeKind == 4 && !pts.empty())
        pts.pop_back();
    const size_t n = pts.size();
    auto toward = [&c](const PointF& p, float f) { return PointF(c.X + f * (p.X - c.X), c.Y + f * (p.Y - c.Y)); };
    auto pushOut = [&c](const PointF& q) {
        return PointF(c.X + (q.X - c.X) / 0.65f, c.Y + (q.Y - c.Y) / 0.65f);
    };

    GraphicsPath result(pPath->GetFillMode());
    for (size_t i = 0; i < n; ++i) {
        const PointF& p = pts[i];
        const PointF& q = pts[(i + 1) % n];
        if (m_nDistortion == 1) {
            result.AddBezier(p, toward(p, a), toward(q, a), q);
            continue;
        }
        const PointF m = Mid(p, q);
        if (a > 0.0f) {
            result.AddBezier(toward(p, a), pushOut(Lerp(p, m, a)), pushOut(Lerp(q, m, a)), toward(q, a));
        } else if (b > 0.0f) {
            result.AddBezier(toward(p, b), pushOut(Lerp(m, p, b)), pushOut(Lerp(m, q, b)), toward(q, b));
        }
        // Neither factor positive: no segment, and the outline ends up empty.
    }
    result.CloseFigure();
    ReplaceContent(pPath, result);
    UpdateCornerPoints(pPath);
}

namespace {

// The twist's origin on the bounds by position 0..8; anything else is the centre.
PointF TwistOrigin(const CRect& rc, int32_t position)
{
    const float x = float(rc.left);
    const float y = float(rc.top);
    const float w = float(rc.Width());
    const float h = float(rc.Height());
    switch (position) {
    case 1: return PointF(x, y + h);
    case 2: return PointF(x + w / 2.0f, y + h);
    case 3: return PointF(x + w, y + h);
    case 4: return PointF(x + w, y + h / 2.0f);
    case 5: return PointF(x + w, y);
    case 6: return PointF(x + w / 2.0f, y);
    case 7: return PointF(x, y);
    case 8: return PointF(x, y + h / 2.0f);
    default: return PointF(x + w / 2.0f, y + h / 2.0f);
    }
}

// Every straight segment of the chain becomes two straight Beziers through its middle, so the
// twist has points along the edges to turn; Beziers are copied; the figures form one chain.
void SubdivideForTwist(const GraphicsPath& path, GraphicsPath& out)
{
    const std::vector<PointF>& pts = path.Points();
    const std::vector<BYTE>& types = path.Types();
    const size_t n = pts.size();
    for (size_t i = 1; i <= n;) {
        const PointF& p = pts[i - 1];
        if (i < n && types[i] == Gdiplus::PathPointTypeBezier && i + 2 < n) {
            out.AddBezier(p, pts[i], pts[i + 1], pts[i + 2]);
            i += 3;
            continue;
        }
        const PointF& q = (i == n) ? pts[0] : pts[i];
        if (!(p == q)) {
            const PointF m = Mid(p, q);
            const PointF c1 = Mid(p, m);
            const PointF c2 = Mid(m, q);
            out.AddBezier(p, c1, c1, m);
            out.AddBezier(m, c2, c2, q);
        }
        ++i;
    }
    out.CloseFigure();
}

bool Within5(const PointF& a, const PointF& b)
{
    return std::fabs(a.X - b.X) < 5.0f && std::fabs(a.Y - b.Y) < 5.0f;
}

} // namespace

void CDrawObject::ApplyTwist(GraphicsPath* pPath)
{
    if (!pPath || m_fDistortionParam4 == 0.0f)
        return;
    PointF o = TwistOrigin(m_rcBounds, m_nDistortionParam1);
    o.X += float(m_nDistortionParam2);
    o.Y += float(m_nDistortionParam3);

    GraphicsPath subdivided;
    SubdivideForTwist(*pPath, subdivided);
    const std::vector<PointF>& all = subdivided.Points();

    // Points crowding the one before them would make tiny, looping curves: drop them.
    // The closing segment ends on the first point, which the last point then repeats.
    std::vector<PointF> kept;
    const size_t count = all.size();
    for (size_t i = 0; i < count; ++i) {
        bool keep = i == 0 || !Within5(all[i], all[i - 1]);
        if (keep && i > 0 && i == count - 1 && Within5(all[i], all[0]))
            keep = false;
        if (keep)
            kept.push_back(all[i]);
    }

    struct Polar {
        float r;
        float a;
    };
    std::vector<Polar> polar;
    polar.reserve(kept.size());
    float maxR = 0.0f;
    for (const PointF& p : kept) {
        const float dx = p.X - o.X;
        const float dy = p.Y - o.Y;
        const float r = std::sqrt(dx * dx + dy * dy);
        polar.push_back({r, GetLineAngle(p.X, p.Y, o.X, o.Y, 10000.0f, o.Y)});
        maxR = std::max(maxR, r);
    }
    GraphicsPath result(pPath->GetFillMode());
    // Every kept point on the origin: nothing to turn about, and no outline to draw.
    if (!(maxR > 0.0f)) {
        ReplaceContent(pPath, result);
        return;
    }

    float t = m_fDistortionParam4 * 3.14159f / 180.0f;
    if (m_nDistortion == 4)
        t = -t;
    for (Polar& p : polar)
        p.a = p.a + t * (maxR - p.r) / maxR;

    const size_t n = polar.size();
    for (size_t k = 0; k < n; ++k) {
        const Polar& p1 = polar[k];
        const Polar& p2 = polar[(k + 1) % n];
        float a1 = p1.a;
        float a2 = p2.a;
        if (a1 > 6.2831802f)
            a1 -= 6.2831802f;
        if (a2 > 6.2831802f)
            a2 -= 6.2831802f;
        // Go the short way round through angle 0.
        if (a2 <= 1.570795f && a1 > 4.712385f)
            a1 -= 6.28318f;
        else if (a1 <= 1.570795f && a2 > 4.712385f)
            a1 += 6.28318f;
        PointF curve[11];
        curve[0] = PointF(o.X + p1.r * std::cos(p1.a), o.Y + p1.r * std::sin(p1.a));
        for (int j = 1; j <= 10; ++j) {
            const float f = float(j) * 0.1f;
            const float theta = a1 + f * (a2 - a1);
            const float rho = p1.r + f * (p2.r - p1.r);
            curve[j] = PointF(o.X + rho * std::cos(theta), o.Y + rho * std::sin(theta));
        }
        result.AddCurve(curve, 11);
    }
    ReplaceContent(pPath, result);
}

namespace {

// One zigzag segment P -> N of K steps: lines to points alternating from side to side.
void AddZigzagSegment(GraphicsPath& out, const PointF& p, const PointF& q, int32_t k, int32_t step, int32_t amp)
{
    const float dx = q.X - p.X;
    const float dy = q.Y - p.Y;
    float d = 0.0f;
    if (dx == 0.0f)
        d = 100000.0f;
    else if (dy == 0.0f)
        d = 0.0f;
    else
        d = dy / dx;
    const float theta = std::atan(d);
    const bool yDominant = std::fabs(dx) <= std::fabs(dy);
    float sideStart = 0.0f;
    float advance = 0.0f;
    if (yDominant) {
        advance = p.Y < q.Y ? 1.0f : -1.0f;
        if (p.Y < q.Y)
            sideStart = q.X < p.X ? 1.0f : -1.0f;
        else if (p.Y == q.Y)
            sideStart = 1.0f;
        else
            sideStart = p.X < q.X ? 1.0f : -1.0f;
    } else {
        advance = p.X < q.X ? 1.0f : -1.0f;
        sideStart = p.X > q.X ? 1.0f : -1.0f;
    }
    PointF prev = p;
    for (int32_t j = 0; j < k; ++j) {
        PointF pt;
        if (j == k - 1) {
            pt = q;
        } else {
            const float s = (j % 2 == 0) ? sideStart : -sideStart;
            const float along = float(j) * advance * float(step);
            const float frac = float(j) / float(k);
            if (yDominant)
                pt = PointF(p.X + frac * dx, p.Y + along);
            else
                pt = PointF(p.X + along, p.Y + frac * dy);
            pt.X += s * float(amp) * std::sin(theta);
            pt.Y += s * float(amp) * std::cos(theta);
        }
        out.AddLine(prev, pt);
        prev = pt;
    }
}

// One wave segment P -> N of K steps: three-point curves of two steps each, alternating sides.
// For an odd K the last curve covers the one step left and ends at N.
void AddWaveSegment(GraphicsPath& out, const PointF& p, const PointF& q, int32_t k, int32_t step, int32_t amp)
{
    const float dx = q.X - p.X;
    const float dy = q.Y - p.Y;
    const float d = (dx == 0.0f || dy == 0.0f) ? 100000.0f : dy / dx;
    const float g = std::sqrt(d * d + 1.0f);
    const bool yDominant = std::fabs(dx) < std::fabs(dy);
    const float dir = (yDominant ? p.Y > q.Y : p.X > q.X) ? -1.0f : 1.0f;
    const float fk = float(k);
    const float fstep = float(step);
    const float famp = float(amp);
    float side = 1.0f;
    PointF start = p;
    for (int32_t i = 2;; i += 2) {
        const bool last = i >= k;
        // The odd remainder is one step, so its middle lies half a step on.
        const float part = (i > k) ? 0.5f : 1.0f;
        PointF mid;
        PointF end;
        if (yDominant) {
            mid = PointF(start.X + part * dx / fk + side * famp * d / g, start.Y + part * dir * fstep + side * famp / g);
            end = PointF(p.X + dx * float(i) / fk, p.Y + float(i) * dir * fstep);
        } else {
            mid = PointF(start.X + part * dir * fstep - side * famp / g, start.Y + part * dy / fk + side * famp * d / g);
            end = PointF(p.X + float(i) * dir * fstep, p.Y + dy * float(i) / fk);
        }
        if (last)
            end = q;
        const PointF curve[3] = {start, mid, end};
        out.AddCurve(curve, 3);
        start = end;
        side = -side;
        if (last)
            break;
    }
}

} // namespace

void CDrawObject::ApplyZigzag(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    if (m_nShapeKind == 4) {
        ApplyZigzagEllipse(pPath);
        return;
    }
    const int32_t step = TruncToInt(m_fDistortionParam4);
    const int32_t amp = TruncToInt(m_fDistortionParam5);
    const std::vector<PointF> pts = pPath->Points();
    GraphicsPath result(pPath->GetFillMode());
    // A step below 1 gives every segment no steps at all: the outline becomes empty.
    const size_t n = step >= 1 ? pts.size() : 0;
    for (size_t i = 0; i < n; ++i) {
        const PointF& p = pts[i];
        const PointF& q = pts[(i + 1) % n];
        const float longest = std::max(std::fabs(q.X - p.X), std::fabs(q.Y - p.Y));
        const int32_t k = TruncToInt(longest / float(step));
        if (k <= 0)
            continue;
        if (k > kMaxSegmentSteps)
            result.AddLine(p, q);
        else if (m_nDistortion == 5)
            AddZigzagSegment(result, p, q, k, step, amp);
        else
            AddWaveSegment(result, p, q, k, step, amp);
    }
    result.CloseFigure();
    ReplaceContent(pPath, result);
    pPath->CloseFigure();
    UpdateCornerPoints(pPath);
}

void CDrawObject::ApplyZigzagEllipse(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    pPath->Outline(nullptr, 0.25f);
    const float h = m_fDistortionParam4 / 9.5f;
    const PointF c(float(m_rcBounds.left) + float(m_rcBounds.Width()) / 2.0f,
                   float(m_rcBounds.top) + float(m_rcBounds.Height()) / 2.0f);
    std::vector<PointF> pts = pPath->Points();
    for (size_t i = 1; i < pts.size(); i += 2)
        pts[i] = PointF(c.X + h * (pts[i].X - c.X), c.Y + h * (pts[i].Y - c.Y));
    GraphicsPath result(pPath->GetFillMode());
    const Gdiplus::INT count = Gdiplus::INT(pts.size());
    if (m_nDistortion == 5)
        result.AddLines(pts.data(), count);
    else
        result.AddCurve(pts.data(), count);
    result.CloseFigure();
    ReplaceContent(pPath, result);
    UpdateCornerPoints(pPath);
}
