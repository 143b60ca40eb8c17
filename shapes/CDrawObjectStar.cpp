// Painters of the Block Arrowhead (2) and Star Shape (3) categories, and the faceted star of
// Star Shape kind 5 whose points are split into two differently shaded halves.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The direction of the faceted star's gradient halves by gradient style; other styles run
// horizontally.
struct StarGradientMode {
    int32_t nStyles[4];
    Gdiplus::LinearGradientMode mode;
};
constexpr StarGradientMode kStarGradientModes[] = {
    {{1, 2, 9, 10}, Gdiplus::LinearGradientModeHorizontal},
    {{3, 4, 11, 12}, Gdiplus::LinearGradientModeVertical},
    {{5, 6, 13, 14}, Gdiplus::LinearGradientModeForwardDiagonal},
    {{7, 8, 15, 16}, Gdiplus::LinearGradientModeBackwardDiagonal},
};

constexpr float kPi = 3.1415926f;
constexpr float kDegree = 3.1415925f / 180.0f;
// A fan never holds more ray pairs than this, whatever its start angle.
constexpr int64_t kMostRayPairs = 360;

} // namespace

Gdiplus::LinearGradientMode CDrawObject::StarShape5GradientMode(int32_t nGradientStyle)
{
    for (const StarGradientMode& m : kStarGradientModes)
        if (std::find(std::begin(m.nStyles), std::end(m.nStyles), nGradientStyle) != std::end(m.nStyles))
            return m.mode;
    return Gdiplus::LinearGradientModeHorizontal;
}

void CDrawObject::FillBlockArrowhead(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSteps steps;
    steps.bBlendSteps = false;
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildBlockArrowheadPath, steps);
}

void CDrawObject::DrawBlockArrowhead(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildBlockArrowheadPath, false);
}

void CDrawObject::DrawStarShape(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    switch (m_nShapeKind) {
    case 21: DrawStarShape21(pGraphics, pPen); break;
    case 22: DrawStarShape22(pGraphics, pPen); break;
    default: DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildStarShapePath, true); break;
    }
}

void CDrawObject::DrawStarShape21(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    GraphicsPath frame, rays;
    BuildKeptParts(&frame, &rays, &CDrawObject::BuildStarShape21Fan, true);
    StrokeStarShapeFan(pGraphics, pPen, frame, rays);
}

void CDrawObject::DrawStarShape22(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    GraphicsPath frame, rays;
    BuildKeptParts(&frame, &rays, &CDrawObject::BuildStarShape22Fan, true);
    StrokeStarShapeFan(pGraphics, pPen, frame, rays);
}

void CDrawObject::StrokeStarShapeFan(Graphics* pGraphics, Gdiplus::Pen* pPen, const GraphicsPath& frame,
                                     const GraphicsPath& rays)
{
    // The rays are stroked whole, cut off by the frame they were given; the caller's clip
    // comes back after.
    const Gdiplus::GraphicsState state = pGraphics->Save();
    pGraphics->SetClip(&frame, Gdiplus::CombineModeIntersect);
    pGraphics->DrawPath(pPen, &rays);
    pGraphics->Restore(state);
}

void CDrawObject::FillStarShape(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    switch (m_nShapeKind) {
    case 5: FillStarShape5(pGraphics, pBrush); break;
    case 21:
    case 22:
        break;  // only ever stroked
    case 24: FillStarShape24(pGraphics); break;
    default: FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildStarShapePath, true); break;
    }
}

void CDrawObject::BuildStarShape5Facets(GraphicsPath* pBrushHalves, GraphicsPath* pLighterHalves)
{
    const RectF r = ShapeRectF();
    const float R = std::min(r.Width, r.Height) / 2.0f;
    const float inner = m_fAdjust2 * R;
    const PointF c(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f);
    // A step of at least one degree gives at most 360 points; an over-long step gives none.
    const int32_t n = 360 / StarAngleStep(72);
    m_nPointCount = n;
    auto at = [&](float angle, float radius) {
        return PointF(c.X + radius * std::cos(angle), c.Y + radius * std::sin(angle));
    };
    for (int32_t i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * float(i) / float(n);
        const PointF p = at(a - kPi / 2.0f, R);
        const PointF q = at(a - kPi / float(n) - kPi / 2.0f, inner);
        pBrushHalves->AddLine(c, q);
        pBrushHalves->AddLine(q, p);
        pBrushHalves->AddLine(p, c);
    }
    for (int32_t i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * float(i) / float(n);
        const PointF p = at(a - kPi / 2.0f, R);
        const PointF q = at(a + kPi / float(n) - kPi / 2.0f, inner);
        pLighterHalves->AddLine(c, p);
        pLighterHalves->AddLine(p, q);
        pLighterHalves->AddLine(q, c);
    }
}

void CDrawObject::FillStarShape5(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    GraphicsPath path, lighterHalves;
    BuildKeptParts(&path, &lighterHalves, &CDrawObject::BuildStarShape5Facets, false);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);

    const RectF r = ShapeRectF();
    Gdiplus::SolidBrush lighter(Gdiplus::Color(0xFF000000 | LightenColor(m_clrFill, 30)));
    Gdiplus::LinearGradientBrush gradient(r, Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFill1Alpha),
                                          Gdiplus::Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha),
                                          StarShape5GradientMode(m_nGradientStyle));
    gradient.SetWrapMode(Gdiplus::WrapModeTile);
    if (m_nFillType == 2)
        pGraphics->FillPath(&gradient, &lighterHalves);
    else
        pGraphics->FillPath(&lighter, &lighterHalves);
    FillRepeatCopies(pGraphics, &lighterHalves);
    FillBlendSteps(pGraphics, &lighterHalves);
}

void CDrawObject::BuildStarShape21Fan(GraphicsPath* pFrame, GraphicsPath* pRays)
{
    const RectF r = ShapeRectF();
    pFrame->AddEllipse(r.X, r.Y, r.Width, r.Height);
    AddStarShapeRays(pFrame, pRays,
                     PointF(r.X + CatalogRatio(m_fAdjust1) * r.Width, r.Y + CatalogRatio(m_fAdjust2) * r.Height));
}

void CDrawObject::BuildStarShape22Fan(GraphicsPath* pFrame, GraphicsPath* pRays)
{
    const RectF r = ShapeRectF();
    BuildCommonShape46Path(pFrame, r.X, r.Y, r.Width, r.Height);
    AddStarShapeRays(pFrame, pRays, PointF(r.X + r.Width / 2, r.Y + r.Height / 2));
}

void CDrawObject::AddStarShapeRays(GraphicsPath* pFrame, GraphicsPath* pRays, PointF centre)
{
    const RectF r = ShapeRectF();
    ApplyPathEffects(pFrame, nullptr);
    const float fLength = std::max(r.Width, r.Height);
    const int64_t s = StarAngleStep(10);
    const int64_t a = m_nStartAngle;
    const int64_t count = std::min((90 - a) * 2 / s, kMostRayPairs);
    auto end = [&](float degrees) {
        return PointF(centre.X + fLength * std::cos(degrees * kDegree), centre.Y + fLength * std::sin(degrees * kDegree));
    };
    for (int64_t i = 0; i <= count; ++i) {
        const float m = float(s * i + a - 90);
        pRays->AddLine(centre, end(m));
        pRays->AddLine(centre, end(m + 180.0f));
    }
    ApplyPathEffects(pRays, nullptr);
}

void CDrawObject::BuildStarShape24Pies(GraphicsPath* pEven, GraphicsPath* pOdd)
{
    // The sectors come from the geometry rectangle as it stands, not turned with the shape.
    const float x = float(m_rcShape.left), y = float(m_rcShape.top);
    const float w = float(int64_t(m_rcShape.right) - m_rcShape.left), h = float(int64_t(m_rcShape.bottom) - m_rcShape.top);
    AddStarPies(pEven, pOdd, x, y, w, h, StarAngleStep(10));
}

void CDrawObject::FillStarShape24(Graphics* pGraphics)
{
    const Gdiplus::Color second = Gdiplus::Color::FromCOLORREF(m_clrFill2, 0xFF);
    const Gdiplus::Color first = Gdiplus::Color::FromCOLORREF(m_clrFill, 0xFF);
    GraphicsPath even, odd;
    BuildKeptParts(&even, &odd, &CDrawObject::BuildStarShape24Pies, false);
    if (m_nFillType == 1) {
        Gdiplus::SolidBrush brushA(second), brushB(first);
        pGraphics->FillPath(&brushA, &even);
        pGraphics->FillPath(&brushB, &odd);
        return;
    }
    // Each sector shades from white at the middle of the bounds to its colour, the colours
    // swapped against the solid form.
    const PointF mid(float(m_rcBounds.left) + float(int64_t(m_rcBounds.right) - m_rcBounds.left) * 0.5f,
                     float(m_rcBounds.top) + float(int64_t(m_rcBounds.bottom) - m_rcBounds.top) * 0.5f);
    auto shade = [&](GraphicsPath* pPies, const Gdiplus::Color& edge) {
        if (pPies->GetPointCount() == 0)
            return;
        Gdiplus::PathGradientBrush brush(pPies);
        brush.SetCenterColor(Gdiplus::Color(0xFFFFFFFF));
        Gdiplus::INT one = 1;
        brush.SetSurroundColors(&edge, &one);
        brush.SetCenterPoint(mid);
        pGraphics->FillPath(&brush, pPies);
    };
    shade(&even, first);
    shade(&odd, second);
}
