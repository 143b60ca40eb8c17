// Painting of the shape: the graphics set-up, the effect switch, the drawing tools made from
// the style fields, the lens and the bevel.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "core/ObjectStyleTypes.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/ObjectGraphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::LinearGradientBrush;
using Gdiplus::Matrix;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SolidBrush;

namespace {

// The 3D presets whose gradient is sheared with the extrusion's slant, and which way.
struct PresetShear {
    int32_t nPreset;
    float fShearY;
};
constexpr PresetShear kPresetShears[] = {
    {4, 0.1f}, {5, -0.1f}, {6, 0.1f}, {9, 0.1f}, {10, -0.1f}, {13, -0.1f}, {14, 0.1f}, {17, 0.1f}, {18, -0.1f},
};

} // namespace

RectF CDrawObject::ShapeRectF() const
{
    return ToRectF(m_rcShape);
}

void CDrawObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    m_rcShape = m_rcBounds;
    const Gdiplus::ObjectGraphics objectGraphics(pDC);
    Graphics& graphics = *objectGraphics;
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    graphics.SetPageUnit(Gdiplus::UnitWorld);
    ClipToPageClip(graphics, m_rcBounds);

    // The body's painters may leave a transform or clip behind; the handles never see it.
    const Gdiplus::GraphicsState state = graphics.Save();
    if (m_bLens)
        DrawLens(&graphics);
    switch (m_nEffect) {
    case 3: DrawBitmapShadow(&graphics); break;
    case 4:
        DrawCastShadow(&graphics);
        DrawBody(&graphics);
        break;
    case 5:
        DrawReflection(&graphics);
        DrawBody(&graphics);
        break;
    case 6: DrawInnerGlow(&graphics); break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        DrawRenderStyle(&graphics);
        break;
    case 15: DrawGlossEffect(&graphics); break;
    case 16: DrawDoubleLine(&graphics); break;
    default:
        // 0, 1 and 2: the soft and drop shadows come from the painters, under the body.
        DrawBody(&graphics);
        break;
    }
    graphics.Restore(state);

    DrawTracker(&graphics);
    if (m_bSelected && m_bInteractiveFill) {
        if (m_nGradientStyle == 15)
            DrawCustomGradientHandles(&graphics);
        else
            DrawGradientHandles(&graphics);
    }
}

void CDrawObject::DrawToGraphics(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const Gdiplus::GraphicsState state = pGraphics->Save();
    pGraphics->ResetTransform();
    PaintBodyWithTools(pGraphics, true);
    pGraphics->Restore(state);
}

void CDrawObject::DrawBody(Graphics* pGraphics)
{
    if (pGraphics)
        PaintBodyWithTools(pGraphics, false);
}

void CDrawObject::PaintBodyWithTools(Graphics* pGraphics, bool bOutput)
{
    Pen linePen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    ApplyLineStyle(&linePen);
    // The second pen and the hatch brush would reach no painter: they are not made.
    SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));

    if (!m_pTextureBrush && m_nFillType == 5 && !m_strTextureFile.IsEmpty()) {
        // Loading is slow: the brush stays with the shape. A file that cannot be read gives a
        // brush that paints nothing.
        // A callout's field holds its text, which is never opened as a file.
        Gdiplus::Image* image = TextureFileHoldsText() ? nullptr : Gdiplus::Image::FromFile(m_strTextureFile);
        m_pTextureBrush = new Gdiplus::TextureBrush(image);
        delete image;
    }

    // The gradient spans the turned outline's corners, which only building the outline works
    // out: built first, a new or changed shape paints as every later paint of it does.
    if (m_nFillType == FILL_LINEAR_GRADIENT || m_nFillType == FILL_PATH_GRADIENT)
        SettleOutlineCorners();
    const RectF gradientRect = GetGradientRect();
    LinearGradientBrush gradient(gradientRect, Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha),
                                 Color::FromCOLORREF(m_clrFill, m_byFill1Alpha),
                                 float(static_cast<uint32_t>(m_nGradientAngle)), FALSE);
    gradient.SetGammaCorrection(TRUE);
    SetupGradientBlend(&gradient);

    if (m_n3DMode == 1) {
        Draw3DModel(pGraphics);
        return;
    }
    if (m_n3DMode == 3) {
        Draw3DStyle(pGraphics);
        return;
    }

    Matrix brushTransform;
    bool bTransformed = false;
    if (m_nRotation != 0) {
        const RectF about = bOutput ? ShapeRectF() : gradientRect;
        brushTransform.RotateAt(float(m_nRotation),
                                PointF(about.X + about.Width / 2.0f, about.Y + about.Height / 2.0f));
        bTransformed = true;
    }
    if (bOutput && m_n3DMode != 0) {
        for (const PresetShear& s : kPresetShears)
            if (s.nPreset == m_n3DPreset) {
                brushTransform.Shear(0.0f, s.fShearY, Gdiplus::MatrixOrderAppend);
                bTransformed = true;
            }
    }
    if (bTransformed)
        gradient.SetTransform(&brushTransform);

    PaintByGroup(&linePen, &gradient, &solid, pGraphics);
}

void CDrawObject::SettleOutlineCorners()
{
    // Without effects the bounds read no corners.
    if (!HasOutlineEffects())
        return;
    GraphicsPath outline;
    RebuildPath(&outline);
}

RectF CDrawObject::GetGradientRect() const
{
    // The union is worked out wide: the bounds of hostile corner points reach the int limits,
    // where a width no longer fits an int. A side without width or height is left out.
    const CRect a = GetBoundingRect(), b = GetEnvelopeBounds();
    const auto empty = [](const CRect& rc) {
        return int64_t(rc.right) - rc.left <= 0 || int64_t(rc.bottom) - rc.top <= 0;
    };
    CRect area;
    if (empty(a) != empty(b))
        area = empty(a) ? b : a;
    else if (!empty(a))
        area = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom));
    RectF r = ToRectF(area);
    const float dx = float(m_nShadowOffsetX), dy = float(m_nShadowOffsetY);
    if (m_nEffect == 2 && m_nShadowDir != 0) {
        switch (m_nShadowDir) {
        case 1: r.Offset(-dx, -dy); break;
        case 2: r.Offset(dx, dy); break;
        case 3: r.Offset(dx, -dy); break;
        case 4: r.Offset(-dx, dy); break;
        case 5: r.Inflate(-dx, -dy); break;
        default: break;
        }
    }
    r.Inflate(dx + 5.0f, dy + 5.0f);
    return r;
}

void CDrawObject::SetupGradientBlend(LinearGradientBrush* pBrush) const
{
    if (m_nGradientStyle == 15) {
        const int32_t count = m_gradient.UsedCount();
        if (count < 2)
            return;
        Color colors[GradientStops::kMaxStops];
        for (int32_t i = 0; i < count; ++i)
            colors[i] = Color(m_gradient.aColors[i]);
        pBrush->SetInterpolationColors(colors, m_gradient.aPositions, count);
        return;
    }
    if (m_nFillType != 2 || m_nGradientStyle >= 15)
        return;
    float factors[3] = {0.0f, 0.5f, 1.0f};
    float positions[3] = {0.0f, 0.5f, 1.0f};
    switch (m_nGradientStyle) {
    case 10:
    case 12:
    case 14:
        factors[2] = 0.0f;
        break;
    case 9:
    case 11:
    case 13:
        factors[0] = 1.0f;
        break;
    default: break;
    }
    if (m_nGradientMid1 > 0)
        positions[1] = float(m_nGradientMid1) / 100.0f;
    if (m_nGradientMid2 != 50)
        factors[1] = float(m_nGradientMid2) / 100.0f;
    pBrush->SetBlend(factors, positions, 3);
}

void CDrawObject::DrawRenderStyle(Graphics* pGraphics)
{
    if (m_nDistortion != 0) {
        DrawBody(pGraphics);
        return;
    }
    switch (m_nEffect) {
    case 7: DrawBevelBands(pGraphics); break;
    case 8: DrawSoftBevel(pGraphics); break;
    case 9:
        if (m_nShapeKind == 3 || m_nShapeKind == 4)
            DrawRoundBevel(pGraphics);
        else
            DrawBevel(pGraphics);
        break;
    case 10: DrawGradientButton(pGraphics); break;
    case 11: DrawBlurredEdge(pGraphics); break;
    case 12: DrawInnerGlow(pGraphics); break;
    case 13: DrawSoftBevelInset(pGraphics); break;
    case 14: DrawInnerShadowPanel(pGraphics); break;
    default: break;
    }
}

void CDrawObject::DrawBevel(Graphics* pGraphics)
{
    const RectF r = ToRectF(m_rcBounds);
    const float ox = float(m_nShadowOffsetX), oy = float(m_nShadowOffsetY);
    ARGB side = Color::FromCOLORREF(m_clrShadow).GetValue();

    SolidBrush sideBrush{Color(side)};

    GraphicsPath outer;
    BuildPath(&outer, r, 0.0f);
    ApplyPathEffects(&outer, nullptr);
    RectF insetRect(r.X + ox, r.Y + oy, r.Width - 2.0f * ox, r.Height - 2.0f * oy);
    GraphicsPath inset;
    BuildPath(&inset, insetRect, 0.0f);
    ApplyPathEffects(&inset, &insetRect);

    // The faces pair the outer and inset points one to one, as many as both outlines have:
    // an inset too small for a corner's arc has fewer points than the outline. Outlines of
    // any length are walked whole.
    const int32_t n = std::min(outer.GetPointCount(), inset.GetPointCount());
    const std::vector<PointF> P(outer.Points().begin(), outer.Points().begin() + n);
    const std::vector<BYTE> types(outer.Types().begin(), outer.Types().begin() + n);
    const std::vector<PointF> Q(inset.Points().begin(), inset.Points().begin() + n);

    GraphicsPath face;
    for (int32_t i = 1; i < n;) {
        if ((types[size_t(i)] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart) {
            ++i;
            continue;
        }
        const bool bBezier = types[size_t(i)] == Gdiplus::PathPointTypeBezier && i + 2 < n;
        if (bBezier) {
            face.AddBezier(P[size_t(i - 1)], P[size_t(i)], P[size_t(i + 1)], P[size_t(i + 2)]);
            face.AddBezier(Q[size_t(i + 2)], Q[size_t(i + 1)], Q[size_t(i)], Q[size_t(i - 1)]);
            face.CloseFigure();
        } else {
            const PointF quad[4] = {P[size_t(i - 1)], P[size_t(i)], Q[size_t(i)], Q[size_t(i - 1)]};
            face.AddPolygon(quad, 4);
        }
        pGraphics->FillPath(&sideBrush, &face);
        Pen sidePen{Color(side), 1.0f};
        const BYTE type = types[size_t(i)];
        const int step = (type == 1 || type == 129) ? m_nLightGradient : TruncToInt(float(m_nLightGradient) * 0.5f);
        const ARGB next = LightenedArgb(side, step);
        if (((next >> 16) & 0xFF) < 192)
            side = next;
        sideBrush.SetColor(Color(side));
        i += bBezier ? 3 : 1;
        pGraphics->DrawPath(&sidePen, &face);
        face.Reset();
    }
    if (n > 0) {
        const PointF quad[4] = {P[size_t(n - 1)], P[0], Q[0], Q[size_t(n - 1)]};
        face.AddPolygon(quad, 4);
        pGraphics->FillPath(&sideBrush, &face);
        Pen sidePen{Color(side), 1.0f};
        pGraphics->DrawPath(&sidePen, &face);
    }

    FillBevelTopFace(pGraphics, &inset, insetRect);
}

void CDrawObject::DrawLens(Graphics* pGraphics)
{
    if (!m_pLensImage && g_pActiveView)
        g_pActiveView->BuildLensMetafile(this);

    GraphicsPath outline;
    BuildPath(&outline, ToRectF(m_rcBounds), 0.0f);
    // The clip is the caller's again afterwards, so a clipped page stays clipped.
    const Gdiplus::GraphicsState state = pGraphics->Save();
    pGraphics->SetClip(&outline, Gdiplus::CombineModeIntersect);
    if (m_pLensImage) {
        const float cx = float(m_rcBounds.left + m_rcBounds.right) / 2.0f;
        const float cy = float(m_rcBounds.top + m_rcBounds.bottom) / 2.0f;
        const float iw = float(m_pLensImage->GetWidth()), ih = float(m_pLensImage->GetHeight());
        const float z = m_fLensZoom;
        pGraphics->DrawImage(m_pLensImage, cx - z * iw / 2.0f - z * m_fGradientOffsetX,
                             cy - z * ih / 2.0f - z * m_fGradientOffsetY, z * iw, z * ih);
    }
    pGraphics->Restore(state);
    Pen pen(Color::FromCOLORREF(m_clrLine), m_fLineWidth);
    pGraphics->DrawPath(&pen, &outline);
}
