// The render styles of the shape: the reflection under it (effect 5) and the styles that
// replace its body (effects 7, 8, 9 on circles and ellipses, 10, 11, 13 and 14).
#include "shapes/CDrawObject.h"

#include "core/BevelLight.h"
#include "core/BlurFilters.h"
#include "core/BlurredPicture.h"
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/SavedClip.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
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

// Reflection presets by effect style: the gap below the shape and the fade's blend.
enum class ReflectionFade { Plain, Short, Long };
struct ReflectionPreset {
    int32_t nStyle;
    float fGap;
    ReflectionFade fade;
};
constexpr ReflectionPreset kReflectionPresets[] = {
    {1, 2.0f, ReflectionFade::Short}, {2, 2.0f, ReflectionFade::Long}, {3, 2.0f, ReflectionFade::Plain},
    {4, 4.0f, ReflectionFade::Short}, {5, 4.0f, ReflectionFade::Long}, {6, 4.0f, ReflectionFade::Plain},
    {7, 6.0f, ReflectionFade::Short}, {8, 6.0f, ReflectionFade::Long}, {9, 6.0f, ReflectionFade::Plain},
};
constexpr ReflectionPreset kOtherReflection = {0, 2.0f, ReflectionFade::Plain};
constexpr float kFadeFactors[4] = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr float kShortFade[4] = {0.0f, 0.125f, 0.35f, 1.0f};
constexpr float kLongFade[4] = {0.0f, 0.25f, 0.55f, 1.0f};
constexpr BYTE kReflectionAlpha = 186;

// The gradient button's focus scales by effect style; other styles keep the shape's own.
struct ButtonFocus {
    int32_t nStyle;
    float fScale;
};
constexpr ButtonFocus kButtonFocus[] = {{10, 0.85f}, {11, 0.75f}, {12, 0.65f}};

// The bevel's raised sides and the round bevel's ring take this many 2-degree steps from the
// light angle each way.
constexpr int32_t kRoundBevelSteps = 91;

// A picture larger than this many pixels is not made: the blurred styles then paint nothing
// rather than exhaust memory on a huge shape.
constexpr int64_t kMaxStylePixels = int64_t(8192) * 8192;

Color Opaque(COLORREF c)
{
    return Color::FromCOLORREF(c, 255);
}

RectF Inset(const RectF& r, float dx, float dy)
{
    return RectF(r.X + dx, r.Y + dy, r.Width - 2.0f * dx, r.Height - 2.0f * dy);
}

} // namespace

ARGB CDrawObject::LightenedArgb(ARGB color, int step)
{
    return 0xFF000000u | LightenColor(Color(color).ToCOLORREF(), step);
}

void CDrawObject::BuildStyleOutline(GraphicsPath* pPath, RectF rect, bool bOwnRect)
{
    BuildPath(pPath, rect, 0.0f);
    ApplyPathEffects(pPath, bOwnRect ? &rect : nullptr);
}

void CDrawObject::FillBevelTopFace(Graphics* pGraphics, GraphicsPath* pFace, const RectF& gradientRect)
{
    const ARGB fill = Opaque(m_clrFill).GetValue();
    if (m_nEffectStyle == 8) {
        SolidBrush flat{Color(fill)};
        pGraphics->FillPath(&flat, pFace);
    } else {
        LinearGradientBrush lit(gradientRect, Color(fill), Color(LightenedArgb(fill, 40)), float(m_nLightAngle),
                                FALSE);
        lit.SetGammaCorrection(TRUE);
        // Light edges and the fill colour in the middle; style 9 the other way round.
        const float light[3] = {1.0f, 0.0f, 1.0f};
        const float dark[3] = {0.0f, 1.0f, 0.0f};
        const float positions[3] = {0.0f, 0.5f, 1.0f};
        lit.SetBlend(m_nEffectStyle == 9 ? dark : light, positions, 3);
        pGraphics->FillPath(&lit, pFace);
    }
    Pen edge{Color(fill), 1.0f};
    pGraphics->DrawPath(&edge, pFace);
}

void CDrawObject::DrawReflection(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const RectF r = ShapeRectF();
    GraphicsPath outline;
    BuildPath(&outline, r, 0.0f);
    if (outline.GetPointCount() == 0)
        return;
    if (m_nRotation != 0) {
        Matrix turn;
        turn.RotateAt(float(m_nRotation), PointF(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f));
        outline.Transform(&turn);
    }

    // Mirror inside the unrotated rectangle, noting how far the lowest point lies above its
    // bottom edge.
    const float bottom = r.Y + r.Height;
    std::vector<PointF> points = outline.Points();
    float d = bottom - points[0].Y;
    for (PointF& p : points) {
        d = std::min(d, bottom - p.Y);
        p.Y = r.Y + bottom - p.Y;
    }
    const ReflectionPreset* preset = &kOtherReflection;
    for (const ReflectionPreset& p : kReflectionPresets)
        if (p.nStyle == m_nEffectStyle)
            preset = &p;
    // The mirror image starts `gap` below the shape's lowest point.
    const float drop = r.Height - 2.0f * d + preset->fGap;
    for (PointF& p : points)
        p.Y += drop;
    GraphicsPath mirrored(points.data(), outline.Types().data(), int(points.size()));

    RectF bounds;
    mirrored.GetBounds(&bounds);
    bounds.Inflate(2.0f, 2.0f);
    LinearGradientBrush fade(bounds, Color::FromCOLORREF(m_clrFill, kReflectionAlpha), Color(0x00FFFFFFu),
                             Gdiplus::LinearGradientModeVertical);
    fade.SetWrapMode(Gdiplus::WrapModeTile);
    if (preset->fade != ReflectionFade::Plain)
        fade.SetBlend(kFadeFactors, preset->fade == ReflectionFade::Short ? kShortFade : kLongFade, 4);
    pGraphics->FillPath(&fade, &mirrored);
}

void CDrawObject::DrawBevelBands(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const float s = float(m_nShadowOffsetX), t = float(m_nShadowOffsetY);
    const RectF rectA = ToRectF(m_rcBounds);
    const RectF rectB = Inset(rectA, s, t);
    const RectF rectC = Inset(ShapeRectF(), 2.0f * s, 2.0f * t);
    // The insets first: the outline built last stays in `m_path` for hit tests, so the
    // shape is found by its whole outline.
    GraphicsPath a, b, c;
    BuildStyleOutline(&c, rectC, true);
    BuildStyleOutline(&b, rectB, true);
    b.Reverse();
    BuildStyleOutline(&a, rectA, true);

    const Color fill = Opaque(m_clrFill), shadow = Opaque(m_clrShadow);
    // The outer band: from the fill colour at the lit side to the shadow colour.
    GraphicsPath band1;
    band1.AddPath(&a, FALSE);
    band1.AddPath(&b, TRUE);
    LinearGradientBrush outer(rectB, fill, shadow, float(m_nLightAngle), FALSE);
    outer.SetWrapMode(Gdiplus::WrapModeTile);
    outer.SetGammaCorrection(TRUE);
    pGraphics->FillPath(&outer, &band1);

    // The inner band: the shadow colour at both ends, the fill colour in the middle.
    GraphicsPath band2;
    band2.AddPath(&b, FALSE);
    band2.AddPath(&c, TRUE);
    LinearGradientBrush inner(rectB, shadow, fill, float(m_nLightAngle), FALSE);
    inner.SetWrapMode(Gdiplus::WrapModeTile);
    inner.SetGammaCorrection(TRUE);
    const float factors[3] = {0.0f, 1.0f, 0.0f};
    const float positions[3] = {0.0f, 0.5f, 1.0f};
    inner.SetBlend(factors, positions, 3);
    pGraphics->FillPath(&inner, &band2);
}

bool CDrawObject::FillFromStylePicture(Graphics* pGraphics, GraphicsPath* pPath, bool bBlurredEdge)
{
    const int32_t s = m_nShadowOffsetX;
    CRect target = GetBoundingRect();
    target.InflateRect(6, 6);
    const int32_t width = target.Width(), height = target.Height();
    if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxStylePixels)
        return false;

    // The outline as it lies in the picture.
    GraphicsPath local;
    local.AddPath(pPath, FALSE);
    Matrix toPicture;
    toPicture.Translate(-float(target.left), -float(target.top));
    local.Transform(&toPicture);

    RenderStyleCacheKey key;
    key.nEffect = m_nEffect;
    key.nOffset = s;
    key.nLightAngle = m_nLightAngle;
    key.nLightIntensity = m_nLightIntensity;
    key.nFillType = m_nFillType;
    key.clrFill = m_clrFill;
    key.clrLine = m_clrLine;
    key.clrShadow = m_clrShadow;
    key.strTextureFile = m_nFillType == FILL_TEXTURE ? m_strTextureFile : CString();
    key.points = local.Points();
    key.types = local.Types();

    const bool made = KeepBlurredPicture(m_hCacheBitmap, m_renderStyleKey, std::move(key), width, height,
                                         Opaque(m_clrLine), s, 5, [&](Graphics& g) {
        Gdiplus::Brush* texture = m_nFillType == FILL_TEXTURE ? TextureBrushForFill() : nullptr;
        SolidBrush face(Opaque(m_clrFill));
        Gdiplus::Brush* faceBrush = texture ? static_cast<Gdiplus::Brush*>(texture) : &face;
        Pen rim(Opaque(m_clrShadow), 4.0f);
        if (bBlurredEdge) {
            SolidBrush ground(Opaque(m_clrShadow));
            g.FillRectangle(&ground, 0, 0, width, height);
            g.FillPath(faceBrush, &local);
            g.DrawPath(&rim, &local);
            g.SetClip(&local);
            g.DrawPath(&rim, &local);
        } else {
            LinearGradientBrush ground(RectF(0.0f, 0.0f, float(width), float(height)), Color(0xFF000000u),
                                       Opaque(m_clrFill), float(m_nLightAngle), FALSE);
            g.FillRectangle(&ground, 0, 0, width, height);
            const float level = float(m_nLightIntensity) / 100.0f * 255.0f;
            const BYTE alpha = BYTE(std::clamp(TruncToInt(level), 0, 255));
            SolidBrush highlight(Color(alpha, 255, 255, 255));
            g.FillPath(&highlight, &local);
            g.SetClip(&local);
            const auto [sx, sy] = BevelLightShiftOf(m_nLightAngle);
            GraphicsPath lit;
            lit.AddPath(&local, FALSE);
            Matrix shift;
            shift.Translate(float(sx) * float(s), float(sy) * float(s));
            lit.Transform(&shift);
            g.FillPath(faceBrush, &lit);
            g.DrawPath(&rim, &lit);
        }
    });
    if (!made)
        return false;
    FillWithPicture(*pGraphics, m_hCacheBitmap, float(target.left), float(target.top), *pPath);
    return true;
}

void CDrawObject::DrawSoftBevel(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    GraphicsPath outline;
    BuildStyleOutline(&outline, ShapeRectF(), false);
    FillFromStylePicture(pGraphics, &outline, false);
}

void CDrawObject::DrawBlurredEdge(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    GraphicsPath outline;
    BuildStyleOutline(&outline, ShapeRectF(), false);
    FillFromStylePicture(pGraphics, &outline, true);
}

void CDrawObject::DrawSoftBevelInset(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const RectF r = ShapeRectF();
    const float half = float(m_nShadowOffsetX / 2);
    const float s = float(m_nShadowOffsetX);
    GraphicsPath outline, face;
    BuildStyleOutline(&face, RectF(r.X + half, r.Y + half, r.Width - s, r.Height - s), true);
    BuildStyleOutline(&outline, r, false);
    FillFromStylePicture(pGraphics, &outline, false);
    SolidBrush flat(Opaque(m_clrFill));
    pGraphics->FillPath(&flat, &face);
    Pen edge(Opaque(m_clrLine), 1.0f);
    pGraphics->DrawPath(&edge, &face);
}

void CDrawObject::DrawGradientButton(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const RectF r = ShapeRectF();
    const bool round = m_nShapeKind == 3 || m_nShapeKind == 4;
    // Circles and ellipses become a ring whose hole is inset by the offsets. The hole is built
    // first so that `m_path` keeps the whole outline.
    GraphicsPath hole;
    if (round) {
        BuildPath(&hole, Inset(r, float(m_nShadowOffsetX), float(m_nShadowOffsetY)), 0.0f);
        hole.Reverse();
    }
    GraphicsPath button;
    BuildStyleOutline(&button, r, false);
    if (round)
        button.AddPath(&hole, FALSE);

    // The button keeps these settings: they are the path gradient it now shows.
    for (const ButtonFocus& f : kButtonFocus)
        if (f.nStyle == m_nEffectStyle)
            m_fFocusScaleX = m_fFocusScaleY = f.fScale;
    m_fGradientOffsetX = 0.0f;
    m_fGradientOffsetY = 0.0f;
    m_nFillType = FILL_PATH_GRADIENT;
    m_nGradientStyle = round ? 17 : 23;

    if (button.GetPointCount() == 0)
        return;
    Gdiplus::PathGradientBrush gradient(&button);
    if (round)
        SetupPathGradient(&gradient, nullptr, nullptr, 0);
    pGraphics->FillPath(&gradient, &button);
    Pen edge(Opaque(m_clrLine), 1.0f);
    pGraphics->DrawPath(&edge, &button);
}

void CDrawObject::DrawRoundBevel(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const RectF outer = ToRectF(m_rcBounds);
    const RectF inner = Inset(outer, float(m_nShadowOffsetX), float(m_nShadowOffsetY));
    ARGB side = Opaque(m_clrShadow).GetValue();
    const float light = float(m_nLightAngle);

    // Each 2-degree piece of the ring on both sides of the light angle, one lightness step
    // lighter than the pair before; the edges take the next step's colour.
    GraphicsPath segments;
    for (int32_t i = 0; i < kRoundBevelSteps; ++i) {
        const float h = float(2 * i);
        segments.AddArc(outer, light + h, 2.0f);
        segments.AddArc(inner, light + h + 2.0f, -2.0f);
        segments.CloseFigure();
        segments.AddArc(outer, light - h, -2.0f);
        segments.AddArc(inner, light - h - 2.0f, 2.0f);
        segments.CloseFigure();
        SolidBrush brush{Color(side)};
        pGraphics->FillPath(&brush, &segments);
        side = LightenedArgb(side, 1);
        Pen edge{Color(side), 1.0f};
        pGraphics->DrawPath(&edge, &segments);
        segments.Reset();
    }

    GraphicsPath top;
    top.AddEllipse(inner);
    FillBevelTopFace(pGraphics, &top, outer);
}

void CDrawObject::DrawInnerShadowPanel(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const int32_t s = m_nShadowOffsetX;
    const RectF rectA = ToRectF(m_rcBounds);
    GraphicsPath panel, face;
    BuildStyleOutline(&face, Inset(rectA, float(s), float(s)), false);
    BuildStyleOutline(&panel, rectA, false);

    SolidBrush brush(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    Gdiplus::Brush* texture = m_nFillType == FILL_TEXTURE ? TextureBrushForFill() : nullptr;

    // Within the caller's clip, which the panel hands back before its edge.
    SavedClip clip(*pGraphics);
    clip.ClipTo(&panel);
    if (m_nFillType != FILL_TEXTURE)
        pGraphics->FillPath(&brush, &panel);
    else if (texture)
        pGraphics->FillPath(texture, &panel);
    DrawInwardShadowStrokes(pGraphics, &panel, s);
    clip.Restore();

    Pen edge(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), 1.0f);
    pGraphics->DrawPath(&edge, &panel);
    pGraphics->FillPath(&brush, &face);
    pGraphics->DrawPath(&edge, &face);
}
