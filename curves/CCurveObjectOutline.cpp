// The curve's outline: one builder per curve kind, the outline effects in their fixed order,
// the stored page copy, the group clip, the extrusion outline, path gradients and repeat copies.
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"

#include "core/FloatToInt.h"
#include "core/GroupClipPath.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kPi = 3.1415925f;

PointF Add(const PointF& a, const PointF& b) { return PointF(a.X + b.X, a.Y + b.Y); }
PointF Scale(const PointF& a, float s) { return PointF(a.X * s, a.Y * s); }
// a·p + b·q
PointF Mix(float a, const PointF& p, float b, const PointF& q) { return PointF(a * p.X + b * q.X, a * p.Y + b * q.Y); }
PointF Mid(const PointF& p, const PointF& q) { return PointF((p.X + q.X) / 2.0f, (p.Y + q.Y) / 2.0f); }

// The angle of a vector in degrees, 0 to 360, from +x toward +y (clockwise on the page).
float VectorAngle(float dx, float dy)
{
    const float toDegrees = 180.0f / kPi;
    if (dy == 0.0f)
        return dx < 0.0f ? 180.0f : 0.0f;
    if (dx == 0.0f)
        return dy < 0.0f ? 270.0f : 90.0f;
    if (dx > 0.0f && dy > 0.0f)
        return std::atan(std::fabs(dy / dx)) * toDegrees;
    if (dx < 0.0f && dy > 0.0f)
        return 90.0f + std::atan(std::fabs(dx / dy)) * toDegrees;
    if (dx < 0.0f && dy < 0.0f)
        return 180.0f + std::atan(std::fabs(dy / dx)) * toDegrees;
    return 270.0f + std::atan(std::fabs(dx / dy)) * toDegrees;
}

} // namespace

// ---------------------------------------------------------------- building

void CCurveObject::BuildPath(GraphicsPath* pPath, RectF, float)
{
    if (!pPath)
        return;
    AppendOutline(pPath, 0.8f, true);
    m_path.Reset();
    m_path.AddPath(pPath, FALSE);
}

void CCurveObject::BuildKindPath(GraphicsPath* pPath)
{
    if (pPath)
        AppendOutline(pPath, 0.5f, false);
}

void CCurveObject::AppendOutline(GraphicsPath* pPath, float splineTension, bool revolve)
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    const PointF* p = m_pPoints;
    switch (m_nCurveKind) {
    case CURVE_CLOUD: BuildCloudPath(pPath); break;
    case CURVE_SPLINE:
        if (n == 2)
            pPath->AddLine(p[0], p[1]);
        else if (m_bClosed)
            pPath->AddClosedCurve(p, n, splineTension);
        else
            pPath->AddCurve(p, n, splineTension);
        break;
    case CURVE_FREEHAND:
        if (m_bClosed)
            pPath->AddClosedCurve(p, n);
        else
            pPath->AddCurve(p, n);
        break;
    case CURVE_POLYLINE:
        pPath->AddLines(p, n);
        if (m_bClosed)
            pPath->CloseFigure();
        break;
    case CURVE_BEZIER: BuildBezierChainPath(pPath); break;
    case CURVE_BSPLINE: BuildBSplinePath(pPath); break;
    case CURVE_ARC_CW:
    case CURVE_ARC_CCW: BuildArcPath(pPath); break;
    case CURVE_ANGLE: BuildAnglePath(pPath); break;
    case CURVE_RECT3:
    case CURVE_ELLIPSE3: BuildThreePointPath(pPath); break;
    case CURVE_LINE: BuildStraightLinePath(pPath); break;
    case CURVE_PATH: BuildTypedPath(pPath); break;
    default: break;
    }
    if (m_bReversed)
        pPath->Reverse();
    if (revolve && m_n3DMode == 2) {
        if (m_nCurveKind == CURVE_PATH) {
            BuildRevolvedTypedOutline(pPath);
        } else {
            if (m_nCurveKind != CURVE_POLYLINE)
                pPath->Outline(nullptr, 0.25f);
            BuildRevolvedOutline(pPath);
        }
    }
    if (m_n3DMode != 1)
        UpdateCornerPoints(pPath);
}

bool CCurveObject::BuildShortOutline(GraphicsPath* pPath)
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (n == 2)
        pPath->AddLine(m_pPoints[0], m_pPoints[1]);
    return n <= 2;
}

void CCurveObject::BuildCloudPath(GraphicsPath* pPath)
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (n < 2)
        return;
    for (int32_t i = 0; i < n; ++i) {
        if (i == n - 1 && !m_bClosed)
            break;
        const PointF start = m_pPoints[i];
        const PointF end = m_pPoints[i == n - 1 ? 0 : i + 1];
        const float dx = end.X - start.X, dy = end.Y - start.Y;
        if (dx == 0.0f && dy == 0.0f)
            continue;
        // Both controls lie half the segment to the left of travel: one bump per segment.
        const PointF bulge(0.5f * dy, -0.5f * dx);
        pPath->AddBezier(start, Add(start, bulge), Add(end, bulge), end);
    }
    if (m_bClosed)
        pPath->CloseFigure();
}

void CCurveObject::BuildBezierChainPath(GraphicsPath* pPath)
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    const PointF* p = m_pPoints;
    if (n < 2)
        return;
    if (n == 2)
        pPath->AddLine(p[0], p[1]);
    else if (n == 3)
        pPath->AddCurve(p, 3);
    else
        pPath->AddBeziers(p, (n - 4) / 3 * 3 + 4);
}

void CCurveObject::BuildBSplinePath(GraphicsPath* pPath)
{
    if (BuildShortOutline(pPath))
        return;
    const int32_t n = m_nPoints;
    const PointF* p = m_pPoints;
    if (n == 3) {
        pPath->AddBezier(p[0], p[1], p[1], p[2]);
        return;
    }
    if (n == 4) {
        pPath->AddBezier(p[0], p[1], p[2], p[3]);
        return;
    }
    std::vector<PointF> mids;
    for (int32_t k = 0; 2 * k + 2 < n - 2; ++k)
        mids.push_back(Mid(p[2 * k + 2], p[2 * k + 3]));
    const bool extra = (n + int32_t(mids.size())) % 3 == 0;
    if (extra)
        mids.push_back(p[n - 2]);
    const size_t total = size_t(n) + mids.size();
    std::vector<PointF> list(total);
    size_t at = 0;
    const auto put = [&](const PointF& q) {
        if (at < total)
            list[at++] = q;
    };
    put(p[0]);
    put(p[1]);
    put(p[2]);
    // Groups of (previous midpoint, next two points) until the points run out.
    for (int32_t j = 1; j - 1 < int32_t(mids.size()); ++j) {
        put(mids[size_t(j - 1)]);
        put(p[2 * j + 1]);
        put(p[2 * j + 2]);
        if (2 * j + 2 >= n - 2)
            break;
    }
    list[total - 1] = p[n - 1];
    if (extra)
        list[total - 2] = p[n - 2];
    if (m_bClosed) {
        const PointF last = list[total - 1], before = list[total - 2];
        list.push_back(Mix(1.34f, last, -0.34f, before));
        list.push_back(Mix(1.34f, p[0], -0.34f, p[1]));
        list.push_back(p[0]);
    }
    pPath->AddBeziers(list.data(), INT(list.size()));
}

float CCurveObject::GetArcSweep(const PointF& centre, const PointF& start, const PointF& end) const
{
    const float startAngle = VectorAngle(start.X - centre.X, start.Y - centre.Y);
    float sweep = VectorAngle(end.X - centre.X, end.Y - centre.Y) - startAngle;
    if (m_nCurveKind == CURVE_ARC_CW && sweep < 0.0f)
        sweep += 360.0f;
    else if (m_nCurveKind == CURVE_ARC_CCW && sweep > 0.0f)
        sweep -= 360.0f;
    return sweep;
}

void CCurveObject::BuildArcPath(GraphicsPath* pPath)
{
    if (BuildShortOutline(pPath))
        return;
    const PointF* p = m_pPoints;
    const PointF c = p[0], s = p[1], e = p[2];
    const float r = std::sqrt((s.X - c.X) * (s.X - c.X) + (s.Y - c.Y) * (s.Y - c.Y));
    const float startAngle = VectorAngle(s.X - c.X, s.Y - c.Y);
    pPath->AddArc(c.X - r, c.Y - r, 2.0f * r, 2.0f * r, startAngle, GetArcSweep(c, s, e));
    if (m_bClosed) {
        // A pie: back to the centre and out to the start.
        PointF last;
        if (pPath->GetLastPoint(&last) == Gdiplus::Ok)
            pPath->AddLine(last, c);
        pPath->AddLine(c, s);
        pPath->CloseFigure();
    }
}

void CCurveObject::BuildAnglePath(GraphicsPath* pPath)
{
    if (BuildShortOutline(pPath))
        return;
    PointF* p = m_pPoints;
    // The third point snaps onto the corner's column or row, and stays there.
    if (std::fabs(p[2].X - p[1].X) <= 3.0f)
        p[2].X = p[1].X;
    else if (std::fabs(p[2].Y - p[1].Y) <= 3.0f)
        p[2].Y = p[1].Y;
    pPath->AddLine(p[0], p[1]);
    pPath->AddLine(p[1], p[2]);
}

void CCurveObject::BuildThreePointPath(GraphicsPath* pPath)
{
    if (BuildShortOutline(pPath))
        return;
    const PointF* p = m_pPoints;
    const PointF p0 = p[0], p1 = p[1], p2 = p[2];
    const float w = std::sqrt((p2.X - p1.X) * (p2.X - p1.X) + (p2.Y - p1.Y) * (p2.Y - p1.Y));
    const float dx = p1.X - p0.X, dy = p1.Y - p0.Y;
    const float len = std::sqrt(dx * dx + dy * dy);
    PointF u(0.0f, 0.0f);
    if (len > 0.0f) {
        const PointF left(-dy / len, dx / len);   // (0, 1) for a side toward +x
        const float side = p2.X > p1.X ? 1.0f : p2.X < p1.X ? -1.0f : 0.0f;
        if (left.X != 0.0f && side != 0.0f) {
            u = (left.X > 0.0f) == (side > 0.0f) ? left : Scale(left, -1.0f);
        } else if (left.X == 0.0f && dx > 0.0f && side != 0.0f) {
            u = Scale(left, side);
        } else {
            // Undecided by the rule (a side toward -x, or the third point straight above or
            // below the second): the rectangle lies on the third point's side.
            const float cross = dx * (p2.Y - p0.Y) - dy * (p2.X - p0.X);
            u = cross >= 0.0f ? left : Scale(left, -1.0f);
        }
    }
    const PointF c0 = Add(p0, Scale(u, w)), c1 = Add(p1, Scale(u, w));
    if (m_nCurveKind == CURVE_RECT3) {
        pPath->AddLine(p0, c0);
        pPath->AddLine(c1, p1);
    } else {
        const PointF ring[13] = {
            Mid(p1, c1),           Mix(0.8f, p1, 0.2f, c1),   Mix(0.75f, p1, 0.25f, p0), Mid(p0, p1),
            Mix(0.75f, p0, 0.25f, p1), Mix(0.8f, p0, 0.2f, c0), Mid(p0, c0),          Mix(0.8f, c0, 0.2f, p0),
            Mix(0.75f, c0, 0.25f, c1), Mid(c0, c1),           Mix(0.75f, c1, 0.25f, c0), Mix(0.8f, c1, 0.2f, p1),
            Mid(p1, c1),
        };
        pPath->AddBeziers(ring, 13);
    }
    pPath->CloseFigure();
    m_bClosed = TRUE;
}

void CCurveObject::BuildStraightLinePath(GraphicsPath* pPath)
{
    if (!m_pPoints || m_nPoints < 2)
        return;
    const int32_t x0 = TruncToInt(m_pPoints[0].X), y0 = TruncToInt(m_pPoints[0].Y);
    int32_t x1 = TruncToInt(m_pPoints[1].X), y1 = TruncToInt(m_pPoints[1].Y);
    // Nearly level or upright lines are drawn exactly so.
    if (std::abs(x0 - x1) <= 4)
        x1 = x0;
    if (std::abs(y0 - y1) <= 4)
        y1 = y0;
    pPath->AddLine(x0, y0, x1, y1);
}

void CCurveObject::BuildTypedPath(GraphicsPath* pPath)
{
    pPath->Reset();
    if (!m_pPoints || !m_pTypes || m_nPoints <= 0)
        return;
    GraphicsPath typed(m_pPoints, m_pTypes, m_nPoints, Gdiplus::FillModeAlternate);
    pPath->AddPath(&typed, FALSE);
}

// ---------------------------------------------------------------- effects and storage

void CCurveObject::ApplyPathEffects(GraphicsPath* pPath, RectF*)
{
    if (!pPath)
        return;
    switch (m_nWarpMode) {
    case 1:
    case 2: WarpPucker(pPath, this); break;
    case 3:
    case 4: WarpTwirl(this, pPath); break;
    case 5:
    case 6: WarpZipper(pPath, this); break;
    default: break;
    }
    if (m_nEnvelopeMode != 0)
        ApplyEnvelope(pPath);
    if (m_nRotation != 0)
        ApplyRotation(pPath);
    if (m_nPerspective != 0)
        ApplyPerspective(pPath);
    if (m_bFlipH || m_bFlipV)
        FlipPath(pPath);
    switch (m_nCopyPreset) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: AddArrayCopies(pPath); break;
    case 6: AddSpiralCopies(pPath); break;
    case 0:
        AddPivotRotatedCopies(pPath);
        if (m_bCopyConnect == 1 && !m_bClosed) {
            // Joined copies become the curve itself, so the next pass adds none.
            pPath->CloseFigure();
            const std::vector<PointF> points = PathPointsOf(*pPath);
            const std::vector<BYTE> types = PathTypesOf(*pPath);
            m_nCurveKind = CURVE_PATH;
            SetPointsAndTypes(int32_t(points.size()), points.data(), types.data());
            m_nCopyPreset = -1;
            m_bClosed = TRUE;
        }
        break;
    default: break;
    }
    if (m_nFillMode != 0)
        pPath->SetFillMode(Gdiplus::FillModeWinding);
    SetPath(pPath);
}

void StoreRelativeOutline(CDiagramObject& object, const GraphicsPath* pLocal)
{
    if (!pLocal)
        return;
    object.m_path.Reset();
    object.m_path.AddPath(pLocal, FALSE);
    object.m_path.SetFillMode(pLocal->GetFillMode());
    Gdiplus::Matrix move;
    move.Translate(float(object.m_rcBounds.left), float(object.m_rcBounds.top));
    object.m_path.Transform(&move);
}

void CCurveObject::SetPath(GraphicsPath* pPath) { StoreRelativeOutline(*this, pPath); }

void CCurveObject::ApplyClipByGroup(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics || !m_bClipByObject || (m_nClipMode == 0 && m_bClipMask))
        return;
    GraphicsPath clip;
    int32_t kind = 0, x = 0, y = 0;
    CollectGroupClipPath(this, m_strGroupId, &clip, &kind, &x, &y);
    Gdiplus::Matrix move;
    if (kind == 4 || kind == 9)
        move.Translate(float(-m_rcBounds.left), float(-m_rcBounds.top));
    else if (kind == 5 || kind == 8)
        move.Translate(float(x - m_rcBounds.left), float(y - m_rcBounds.top));
    clip.Transform(&move);
    pGraphics->SetClip(&clip, Gdiplus::CombineModeReplace);
}

void CCurveObject::BuildExtrudedPath(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    pPath->Reset();
    BuildPath(pPath);
    ApplyPathEffects(pPath);
    const std::vector<PointF> p = PathPointsOf(*pPath);
    const std::vector<BYTE> types = PathTypesOf(*pPath);
    const int32_t count = int32_t(p.size());
    std::vector<PointF> q(p.size());
    const float s = float(m_n3DScale) / 10.0f;
    for (size_t i = 0; i < p.size(); ++i)
        q[i] = PointF(p[i].X * s + float(m_n3DAxisX), p[i].Y * s + float(m_n3DAxisY));
    pPath->Reset();
    for (int32_t i = 1; i < count; ++i) {
        if ((types[size_t(i)] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeBezier &&
            i + 2 < count) {
            pPath->StartFigure();
            pPath->AddBezier(p[i - 1], p[i], p[i + 1], p[i + 2]);
            pPath->AddBezier(q[i + 2], q[i + 1], q[i], q[i - 1]);
            pPath->CloseFigure();
            i += 2;
        } else {
            const PointF face[4] = {p[i - 1], p[i], q[i], q[i - 1]};
            pPath->AddPolygon(face, 4);
        }
    }
    if (m_bClosed && count > 0) {
        const PointF face[4] = {p[count - 1], p[0], q[0], q[count - 1]};
        pPath->AddPolygon(face, 4);
    }
    if (count > 0) {
        GraphicsPath front(p.data(), types.data(), count);
        pPath->AddPath(&front, FALSE);
    }
}

void CCurveObject::SetupPathGradient(Gdiplus::PathGradientBrush* pBrush, RectF* pRect, Gdiplus::ARGB* pSurround,
                                     int32_t count)
{
    if (!pBrush || (m_nFillType != 3 && m_nFillType != 4))
        return;
    const RectF r = pRect ? *pRect
                          : RectF(float(m_rcBounds.left), float(m_rcBounds.top), float(m_rcBounds.Width()),
                                  float(m_rcBounds.Height()));
    if (m_nGradientStyle == 15) {
        pBrush->SetCenterPoint(m_ptGradientCenter);
        const int32_t stops = std::clamp(m_gradient.nCount, 0, int32_t(GradientStops::kMaxStops));
        std::vector<Gdiplus::Color> colors;
        for (int32_t i = 0; i < stops; ++i)
            colors.emplace_back(m_gradient.aColors[i]);
        if (stops > 0)
            pBrush->SetInterpolationColors(colors.data(), m_gradient.aPositions, stops);
        return;
    }
    if (m_nGradientStyle != 12 && m_nGradientStyle != 17)
        return;
    pBrush->SetCenterColor(Gdiplus::Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha));
    Gdiplus::Color surround = Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFill1Alpha);
    if (pSurround && count > 0)
        surround = Gdiplus::Color(pSurround[0]);
    INT one = 1;
    pBrush->SetSurroundColors(&surround, &one);
    PointF centre(r.Width / 2.0f, r.Height / 2.0f);
    if (m_nFillType == 4) {
        centre.X += r.X;
        centre.Y += r.Y;
    }
    centre.X += m_fGradientOffsetX;
    centre.Y += m_fGradientOffsetY;
    pBrush->SetCenterPoint(centre);
    pBrush->SetFocusScales(m_fFocusScaleX, m_fFocusScaleY);
}

void CCurveObject::AddRepeatCopies(GraphicsPath* pPath)
{
    if (!pPath || m_fRepeatStep == 0.0f || m_nRepeatCount == 0 || m_bRepeatFilled)
        return;
    GraphicsPath base;
    BuildPath(&base);
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    const float ax = float(TruncToInt((1.0f - 0.01f * float(m_nRepeatOffsetX)) * w));
    const float ay = float(TruncToInt((1.0f - 0.01f * float(m_nRepeatOffsetY)) * h));
    const float step = m_fRepeatStep;
    const int32_t copies = std::clamp(m_nRepeatCount, 0, kMaxCopyCount);
    for (int32_t i = 1; i <= copies; ++i) {
        const float e = m_bRepeatEvenSteps ? 0.1f * float(i) * step : float(i) * (0.5f * float(i)) / (step * step);
        GraphicsPath copy;
        copy.AddPath(&base, FALSE);
        ApplyPathEffects(&copy);
        const float k = 1.0f - 0.1f * e;
        Gdiplus::Matrix m(k, 0.0f, 0.0f, k, 0.05f * e * ax, 0.05f * e * ay);
        copy.Transform(&m);
        pPath->AddPath(&copy, FALSE);
    }
}
