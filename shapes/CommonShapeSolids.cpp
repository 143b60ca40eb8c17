// Common Shape kinds 34 to 36, solids in an oblique view: cylinder, cube and prism, with their
// outlines and painters. The 3D Geometry science shapes reuse the three outlines.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Brush;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Opaque ARGB of a 0x00RRGGBB value.
Gdiplus::ARGB OpaqueRgb(DWORD rgb)
{
    return 0xFF000000u | rgb;
}

// 0x00RRGGBB back to a COLORREF.
COLORREF ColorrefOfRgb(DWORD rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

void CDrawObject::BuildCommonShape34Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2, e = a2 * h;
    // Flat ends (A2 0) are straight edges: an arc of no height is refused by the path.
    const bool bFlat = !(e > 0.0f);
    if (bFlat)
        pPath->AddLine(x, y, x + w, y);
    else
        pPath->AddArc(x, y, w, e, 180.0f, -180.0f);
    PointF last;
    pPath->GetLastPoint(&last);
    pPath->AddLine(last, PointF(last.X, last.Y + h * (1.0f - a2)));
    if (bFlat)
        pPath->AddLine(x + w, y + h, x, y + h);
    else
        pPath->AddArc(x, y + h * (1.0f - a2), w, e, 0.0f, 180.0f);
    pPath->GetLastPoint(&last);
    pPath->AddLine(last, PointF(x, y + e));
    pPath->CloseFigure();
    // The whole top ellipse, open, so the stroke shows its back half too.
    if (!bFlat)
        pPath->AddArc(x, y, w, e, 180.0f, 360.0f);
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShape35Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2;
    const PointF corner(x + a2 * w, y + (1.0f - a2) * h);
    GraphicsPath scratch;
    const PointF silhouette[6] = {{x, y + h},     {x, y + (1.0f - a2) * h}, {x + (1.0f - a2) * w, y},
                                  {x + w, y},     {x + w, y + a2 * h},      {x + a2 * w, y + h}};
    scratch.AddLines(silhouette, 6);
    scratch.CloseFigure();
    scratch.AddLine(corner, PointF(x, y + (1.0f - a2) * h));
    scratch.StartFigure();
    scratch.AddLine(corner, PointF(x + a2 * w, y + h));
    scratch.StartFigure();
    scratch.AddLine(corner, PointF(x + w, y));
    pPath->AddPath(&scratch, FALSE);
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShape36Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    m_fAdjust1 = 0.5f;
    const float a1 = m_fAdjust1, a2 = m_fAdjust2, q = a1 / 2.0f;
    const float c = x + a2 * w / 2.0f;
    const PointF front(c, y + (1.0f - a1) * h);
    const PointF silhouette[6] = {{c, y + h},
                                  {x, y + 0.75f * h},
                                  {x, y + q * h},
                                  {x + w * (1.0f - a2 / 2.0f), y},
                                  {x + w, y + q * h},
                                  {x + w, y + (1.0f - q) * h}};
    pPath->AddLines(silhouette, 6);
    pPath->CloseFigure();
    pPath->AddLine(PointF(c, y + h), front);
    pPath->StartFigure();
    pPath->AddLine(front, PointF(x + w, y + q * h));
    pPath->StartFigure();
    pPath->AddLine(front, PointF(x, y + q * h));
    KeepOutlineCopy(pPath);
}

void CDrawObject::DrawCommonShape34(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape34Path, false);
}

void CDrawObject::DrawCommonShape35(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape35Path, false);
}

void CDrawObject::DrawCommonShape36(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape36Path, false);
}

void CDrawObject::FillCommonShape34(Graphics* pGraphics, Brush* pBrush)
{
    const RectF r = ShapeRectF();
    GraphicsPath path(Gdiplus::FillModeAlternate);
    BuildCommonShape34Path(&path, r.X, r.Y, r.Width, r.Height);
    // The copies are added before the effects, so they are warped and turned with the body.
    AddRepeatCopies(&path);
    ApplyPathEffects(&path, nullptr);
    DrawShadow(pGraphics, &path);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);

    path.Reset();
    path.AddArc(r.X, r.Y, r.Width, m_fAdjust2 * r.Height, 180.0f, 360.0f);
    ApplyPathEffects(&path, nullptr);
    Gdiplus::SolidBrush top{Color(OpaqueRgb(LightenColor(m_clrFill, 30)))};
    ApplyClipByGroup(pGraphics);
    pGraphics->FillPath(&top, &path);
    FillRepeatCopies(pGraphics, &path);
    FillBlendSteps(pGraphics, &path);
}

void CDrawObject::FillSolidFaces(Graphics* pGraphics, const PointF (&faces)[3][4])
{
    // The fill colour and two shades, each 30 lighter than the one before; the fill alpha is
    // not used.
    const DWORD side = LightenColor(m_clrFill, 30);
    const DWORD top = LightenColor(ColorrefOfRgb(side), 30);
    const Gdiplus::ARGB shades[3] = {Color::FromCOLORREF(m_clrFill).GetValue(), OpaqueRgb(side), OpaqueRgb(top)};
    GraphicsPath face(Gdiplus::FillModeAlternate);
    for (int32_t i = 0; i < 3; ++i) {
        face.AddLines(faces[i], 4);
        face.CloseFigure();
        ApplyPathEffects(&face, nullptr);
        Gdiplus::SolidBrush brush{Color(shades[i])};
        pGraphics->FillPath(&brush, &face);
        face.Reset();
    }
}

void CDrawObject::FillSolidOutline(Graphics* pGraphics, Brush* pBrush, OutlineBuilder build)
{
    FillSteps steps;
    steps.fill = FillSteps::Fill::RadialOrBrush;
    steps.bBlendSteps = false;
    FillCommonShapeSteps(pGraphics, pBrush, build, steps);
}

void CDrawObject::FillCommonShape35(Graphics* pGraphics, Brush* pBrush)
{
    if (m_nFillType != 1) {
        FillSolidOutline(pGraphics, pBrush, &CDrawObject::BuildCommonShape35Path);
        return;
    }
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height, a2 = m_fAdjust2;
    const PointF faces[3][4] = {
        {{x, y + h}, {x, y + (1.0f - a2) * h}, {x + a2 * w, y + (1.0f - a2) * h}, {x + a2 * w, y + h}},
        {{x + a2 * w, y + h}, {x + a2 * w, y + (1.0f - a2) * h}, {x + w, y}, {x + w, y + a2 * h}},
        {{x, y + (1.0f - a2) * h}, {x + a2 * w, y + (1.0f - a2) * h}, {x + w, y}, {x + (1.0f - a2) * w, y}},
    };
    FillSolidFaces(pGraphics, faces);
}

void CDrawObject::FillCommonShape36(Graphics* pGraphics, Brush* pBrush)
{
    if (m_nFillType != 1) {
        FillSolidOutline(pGraphics, pBrush, &CDrawObject::BuildCommonShape36Path);
        return;
    }
    // The three faces of the prism's own outline round its front corner: the left face in the
    // fill colour, the right one lighter, the top lighter still.
    m_fAdjust1 = 0.5f;
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float a1 = m_fAdjust1, a2 = m_fAdjust2, q = a1 / 2.0f;
    const float c = x + a2 * w / 2.0f;
    const PointF front(c, y + (1.0f - a1) * h);
    const PointF faces[3][4] = {
        {{x, y + q * h}, front, {c, y + h}, {x, y + 0.75f * h}},
        {front, {x + w, y + q * h}, {x + w, y + (1.0f - q) * h}, {c, y + h}},
        {{x, y + q * h}, {x + w * (1.0f - a2 / 2.0f), y}, {x + w, y + q * h}, front},
    };
    FillSolidFaces(pGraphics, faces);
}
