// The three shaded faces of the box-shaped solids of the 3D Geometry page.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::PointF;

namespace {

// The lighter and darker faces: the fill's lightness moved by this much, wrapping.
constexpr int kFaceShade = 40;

} // namespace

bool CDrawObject::CubeFacesOf(CubeFaces* pFaces) const
{
    const float L = float(m_rcBounds.left), T = float(m_rcBounds.top);
    const float W = float(int64_t(m_rcBounds.right) - m_rcBounds.left);
    const float H = float(int64_t(m_rcBounds.bottom) - m_rcBounds.top);
    const float R = L + W, B = T + H;
    const float a = CatalogRatio(m_fAdjust2);
    const float e = CatalogRatio(m_fAdjust1);
    auto set = [pFaces](int i, PointF p0, PointF p1, PointF p2, PointF p3) {
        pFaces->face[i][0] = p0;
        pFaces->face[i][1] = p1;
        pFaces->face[i][2] = p2;
        pFaces->face[i][3] = p3;
    };
    switch (m_nShapeKind) {
    case 2: {
        // Front, right side and top of a box seen from the front.
        const float yTop = T + (1.0f - a) * H, xFront = L + a * W;
        set(0, {L, B}, {L, yTop}, {xFront, yTop}, {xFront, B});
        set(1, {xFront, B}, {xFront, yTop}, {R, T}, {R, T + a * H});
        set(2, {L, yTop}, {xFront, yTop}, {R, T}, {L + (1.0f - a) * W, T});
        return true;
    }
    case 3: {
        // Left, top and right of a prism seen corner-on, its near edge at a W / 2.
        const float xEdge = L + a * W / 2.0f;
        set(0, {xEdge, B}, {L, T + (1.0f - e / 2.0f) * H}, {L, T + e * H / 2.0f}, {xEdge, T + (1.0f - e) * H});
        set(1, {L + (1.0f - a / 2.0f) * W, T}, {L, T + e * H / 2.0f}, {xEdge, T + (1.0f - e) * H}, {R, T + e * H / 2.0f});
        set(2, {R, T + e * H / 2.0f}, {R, T + (1.0f - e / 2.0f) * H}, {xEdge, B}, {xEdge, T + (1.0f - e) * H});
        return true;
    }
    case 4: {
        // A cube seen corner-on: the near edge down the middle.
        const float xMid = L + W / 2.0f;
        set(0, {L, T + a * H / 2.0f}, {xMid, T + a * H}, {xMid, B}, {L, B - a * H / 2.0f});
        set(1, {L, T + a * H / 2.0f}, {xMid, T + a * H}, {R, T + a * H / 2.0f}, {xMid, T});
        set(2, {xMid, T + a * H}, {xMid, B}, {R, B - a * H / 2.0f}, {R, T + a * H / 2.0f});
        return true;
    }
    default: return false;
    }
}

void CDrawObject::Fill3DGeometryCube(Gdiplus::SolidBrush* pBrush, Gdiplus::Graphics* pGraphics)
{
    CubeFaces faces;
    if (!pBrush || !pGraphics || !CubeFacesOf(&faces))
        return;
    Gdiplus::Color base;
    pBrush->GetColor(&base);
    const Gdiplus::ARGB shades[3] = {base.GetValue() | 0xFF000000u, 0xFF000000u | LightenColor(m_clrFill, kFaceShade),
                                     0xFF000000u | DarkenColor(m_clrFill, kFaceShade)};
    for (int i = 0; i < 3; ++i) {
        Gdiplus::GraphicsPath face;
        face.AddPolygon(faces.face[i], 4);
        // The faces turn and flip with the outline; the shape keeps its outline for hit tests.
        ApplyPathEffectsToPart(&face);
        Gdiplus::SolidBrush brush{Gdiplus::Color(shades[i])};
        pGraphics->FillPath(&brush, &face);
    }
}
