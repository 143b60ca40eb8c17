// The standard painter of text art (style 1, the extruded styles and warped sub-style 11):
// the text path filled by any fill type and outlined, with its shadow, rotation, flips,
// perspective, 3D modes and group clip; and the shadow and hatch fill the warp painters share.
#include "text/CTextArtObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/HatchBrush.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <vector>

using Gdiplus::Color;

namespace {

// The stops of a custom gradient as GDI+ colours and positions.
struct PresetStops {
    std::vector<Color> colors;
    std::vector<Gdiplus::REAL> positions;
    explicit PresetStops(const GradientStops& g)
    {
        for (int32_t i = 0; i < g.UsedCount(); ++i) {
            colors.push_back(Color(g.aColors[i]));
            positions.push_back(g.aPositions[i]);
        }
    }
    Gdiplus::INT Count() const { return Gdiplus::INT(colors.size()); }
};

// The centre of the object's box, where its shadows turn.
Gdiplus::PointF BoundsCentre(const CRect& rc)
{
    return Gdiplus::PointF((float(rc.left) + float(rc.right)) / 2.0f, (float(rc.top) + float(rc.bottom)) / 2.0f);
}

} // namespace

void CTextArtObject::FillTexture(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath& path)
{
    // Without a texture file the text stays unfilled.
    if (Gdiplus::TextureBrush* texture = TextureBrushForFill())
        graphics.FillPath(texture, &path);
}

int32_t CTextArtObject::PresetLean() const
{
    switch (m_n3DPreset) {
    case 4: case 6: case 9: case 14: case 17: return 1;
    case 5: case 10: case 13: case 18: return -1;
    default: return 0;
    }
}

Gdiplus::LinearGradientBrush CTextArtObject::StandardGradient(const Gdiplus::RectF& box) const
{
    const Gdiplus::PointF* c = m_ptPerspective;
    const float left = std::min(c[0].X, c[2].X);
    const float top = std::min(c[0].Y, c[1].Y);
    const float right = std::max(c[1].X, c[3].X);
    const float bottom = std::max(c[2].Y, c[3].Y);
    Gdiplus::LinearGradientBrush brush(Gdiplus::RectF(left, top, right - left, bottom - top),
                                       Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha),
                                       Color::FromCOLORREF(m_clrFill, m_byFill1Alpha),
                                       float(uint32_t(m_nGradientAngle)), FALSE);
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    brush.SetGammaCorrection(TRUE);
    Gdiplus::REAL factors[3] = {0.0f, 0.5f, 1.0f};
    Gdiplus::REAL positions[3] = {0.0f, 0.5f, 1.0f};
    if (m_nGradientStyle == 12)
        factors[2] = 0.0f;
    else if (m_nGradientStyle == 9)
        factors[0] = factors[2] = 1.0f;
    if (m_nGradientMid1 >= 1)
        positions[1] = float(m_nGradientMid1) / 100.0f;
    if (m_nGradientMid2 != 50)
        factors[1] = float(m_nGradientMid2) / 100.0f;
    brush.SetBlend(factors, positions, 3);
    if (m_nFillType == FILL_LINEAR_GRADIENT && m_nGradientStyle == 15) {
        const PresetStops stops(m_gradient);
        if (stops.Count() > 0)
            brush.SetInterpolationColors(stops.colors.data(), stops.positions.data(), stops.Count());
    }
    if (m_nRotation != 0) {
        Gdiplus::Matrix turn;
        turn.RotateAt(float(m_nRotation), Gdiplus::PointF(box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f));
        brush.SetTransform(&turn);
    }
    if (m_n3DMode != 0) {
        if (const int32_t lean = PresetLean()) {
            Gdiplus::Matrix shear;
            shear.Shear(0.0f, 0.1f * float(lean));
            brush.SetTransform(&shear);
        }
    }
    return brush;
}

void CTextArtObject::DrawStandard(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Gdiplus::Pen mainPen = TextArtRoundPen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    const Gdiplus::Pen secondPen = TextArtRoundPen(Color::FromCOLORREF(m_clrLine2, 255), m_fLine2Width * m_fLineWidth);
    const Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    const TextArtFace face(*this, m_nAlign);
    const Gdiplus::RectF box = MeasureLayoutBox(g, face.family, face.format);
    StoreMeasuredBox(box);
    if (m_nPerspective == 0)
        ResetPerspectiveCorners(box.X, box.Y, box.Width, box.Height);

    Gdiplus::GraphicsPath path;
    AddTextToPath(path, face.family, FontStyleWord(true), box, face.format);
    DrawShadow(pGraphics, &path);
    RotateAndFlip(path, box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f, true);

    // The extruded and stepped 3D modes paint the whole body themselves.
    if (m_n3DMode == 1) {
        Draw3DModel(pGraphics);
        return;
    }
    if (m_n3DMode == 3) {
        Draw3DStyle(pGraphics);
        return;
    }
    ApplyTextPathEffects(&path);
    const Gdiplus::LinearGradientBrush linear = StandardGradient(box);
    Gdiplus::PathGradientBrush radial(&path);
    if (m_nFillType == FILL_PATH_GRADIENT) {
        const PresetStops stops(m_gradient);
        if (stops.Count() > 0)
            radial.SetInterpolationColors(stops.colors.data(), stops.positions.data(), stops.Count());
    }
    ApplyClipByGroup(pGraphics);

    switch (m_nFillType) {
    case FILL_LINEAR_GRADIENT: g.FillPath(&linear, &path); break;
    case FILL_PATH_GRADIENT: g.FillPath(&radial, &path); break;
    case FILL_RADIAL_GRADIENT: FillRadialGradient(pGraphics, &path); break;
    case FILL_TEXTURE:
        FillTexture(g, path);
        break;
    case FILL_PATTERN: FillHatch(&path, pGraphics); break;
    default:
        if (m_bFilled)
            g.FillPath(&solid, &path);
        break;
    }
    DrawBlend(pGraphics, &path);

    if (!m_bNoOutline) {
        // A wide second pen under the main one gives a halo outline.
        if (m_bOverlayLine)
            g.DrawPath(&secondPen, &path);
        g.DrawPath(&mainPen, &path);
    }
}

void CTextArtObject::DrawPresetStyle(Gdiplus::Graphics* pGraphics)
{
    if (m_nArtStyle >= 4 && m_nArtStyle <= 16 && m_nArtStyle != 6)
        DrawStandard(pGraphics);
}

void CTextArtObject::DrawShadow(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath)
{
    if (!pGraphics || !pPath)
        return;
    if (m_nEffect == 1) {
        DrawSoftShadow(pGraphics, pPath);
        return;
    }
    if (m_nEffect != 2)
        return;
    Gdiplus::GraphicsPath shadow(*pPath);
    if (m_bFlipH || m_bFlipV)
        FlipPath(&shadow);
    const float ox = float(m_nShadowOffsetX), oy = float(m_nShadowOffsetY);
    Gdiplus::Matrix move;
    switch (m_nShadowDir) {
    case 2: move.Translate(-ox, -oy); break;
    case 3: move.Translate(-ox, oy); break;
    case 4: move.Translate(ox, -oy); break;
    case 5: break;
    default: move.Translate(ox, oy); break;
    }
    move.RotateAt(float(m_nRotation), BoundsCentre(m_rcBounds), Gdiplus::MatrixOrderAppend);
    shadow.Transform(&move);
    const Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha));
    pGraphics->FillPath(&brush, &shadow);
}

void CTextArtObject::DrawSoftShadow(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath)
{
    if (!pGraphics || !pPath)
        return;
    Gdiplus::GraphicsPath shadow(*pPath);
    if (m_bFlipH || m_bFlipV)
        FlipPath(&shadow);
    // A stored offset can ask for any number of strokes: a paint must end.
    const int32_t n = std::min(std::min(m_nShadowOffsetX, m_nShadowOffsetY), kMaxSoftShadowStrokes);
    const float e = float(n) * 0.25f;
    Gdiplus::Matrix move;
    switch (m_nShadowDir) {
    case 2: move.Translate(-e, -e); break;
    case 3: move.Translate(-e, e); break;
    case 4: move.Translate(e, -e); break;
    case 5: break;
    default: move.Translate(e, e); break;
    }
    move.RotateAt(float(m_nRotation), BoundsCentre(m_rcBounds), Gdiplus::MatrixOrderAppend);
    shadow.Transform(&move);
    for (int32_t k = n; k >= 1; --k) {
        const BYTE alpha = BYTE((int32_t(m_byShadowAlpha) + 2 * (n - k)) & 0xFF);
        const Gdiplus::Pen pen = TextArtRoundPen(Color::FromCOLORREF(m_clrShadow, alpha), float(2 * k));
        pGraphics->DrawPath(&pen, &shadow);
    }
}

int32_t CTextArtObject::HatchStyleOfPattern(int32_t nPattern)
{
    if (nPattern < 55)
        return -1;
    // 55 to 63: the 20-percent up to the 80-percent dots; beyond, 30 percent.
    if (nPattern <= 63)
        return Gdiplus::HatchStyle20Percent + (nPattern - 55);
    return Gdiplus::HatchStyle30Percent;
}

void CTextArtObject::FillHatch(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics)
{
    if (!pPath || !pGraphics)
        return;
    const int32_t style = HatchStyleOfPattern(m_nPattern);
    if (style < 0)
        return;
    const Gdiplus::HatchBrush brush(Gdiplus::HatchStyle(style), Color::FromCOLORREF(m_clrFill2, 255),
                                    Color::FromCOLORREF(m_clrFill, 255));
    pGraphics->FillPath(&brush, pPath);
}
