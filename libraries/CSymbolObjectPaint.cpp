// Painting of the symbol: the effect pass, the body by face and fill type, the shadows, the
// reflection and the bevel, then the handles.
#include "libraries/CSymbolObject.h"

#include "core/BlurFilters.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "core/ReflectionFade.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/ObjectGraphics.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/HatchBrush.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Where the shadow lies by its direction, in units of the offsets; other directions do not
// move it.
struct ShadowShift {
    int32_t dir, sx, sy;
};
constexpr ShadowShift kShadowShifts[] = {{1, 1, 1}, {2, -1, -1}, {3, -1, 1}, {4, 1, -1}};

// Most soft-shadow strokes, whatever offsets a file gives.
constexpr int32_t kMaxShadowStrokes = 1000;

Color Opaque(COLORREF c) { return Color::FromCOLORREF(c, 255); }

} // namespace

void CSymbolObject::TranslateToCorner(Graphics& graphics) const
{
    graphics.TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top));
}

void CSymbolObject::BuildPaintedPath(GraphicsPath& path)
{
    BuildPath(&path);
    ApplyPathTransforms(&path);
    if (m_nFillMode != 0)
        path.SetFillMode(Gdiplus::FillModeWinding);
}

void CSymbolObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    const Gdiplus::ObjectGraphics objectGraphics(pDC);
    Graphics& graphics = *objectGraphics;
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    ClipToPageClip(graphics, m_rcBounds);
    const Gdiplus::GraphicsState state = graphics.Save();
    switch (m_nEffect) {
    case 6:
        if (m_bFilled)
            DrawInnerGlow(&graphics);
        else
            PaintBody(graphics);
        break;
    case 3: DrawBitmapShadow(&graphics); break;
    case 4:
        DrawCastShadow(&graphics);
        graphics.ResetTransform();
        PaintBody(graphics);
        break;
    case 11: DrawBevel(graphics); break;
    case 15: DrawGlossEffect(&graphics); break;
    case 5:
        if (m_bFilled) {
            DrawReflection(graphics);
            graphics.ResetTransform();
        }
        PaintBody(graphics);
        break;
    case 16: DrawDoubleLine(&graphics); break;
    default: PaintBody(graphics); break;
    }
    graphics.Restore(state);
    if (m_bSelected && m_bInteractiveFill) {
        if (m_nGradientStyle == 15)
            DrawCustomGradientHandles(&graphics);
        else
            DrawGradientHandles(&graphics);
    } else {
        DrawTracker(&graphics);
    }
}

void CSymbolObject::DrawToGraphics(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    pGraphics->ResetTransform();
    const Gdiplus::GraphicsState state = pGraphics->Save();
    PaintBody(*pGraphics);
    pGraphics->Restore(state);
}

void CSymbolObject::PaintBody(Graphics& graphics)
{
    if (PaintsAsCharacter())
        DrawFontCharacter(graphics);
    else if (m_nFillType == 0 || m_nFillType == 1)
        PaintPlain(graphics);
    else
        PaintFilled(graphics);
}

void CSymbolObject::DrawFontCharacter(Graphics& graphics)
{
    TranslateToCorner(graphics);
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    const Gdiplus::FontFamily family(QStringLiteral("Symbol"));
    const Gdiplus::Font font(&family, std::min(w, h), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::SolidBrush brush(Opaque(m_clrFill));
    const char16_t ch = char16_t(m_nCharCode & 0xFFFF);
    graphics.DrawString(&ch, 1, &font, RectF(0.0f, 0.0f, w, h), &format, &brush);
    graphics.ResetTransform();
}

bool CSymbolObject::PaintOutlineAnd3D(Graphics& graphics, GraphicsPath& path)
{
    TranslateToCorner(graphics);
    BuildPaintedPath(path);
    DrawShadow(graphics, path);
    ApplyClipByGroup(&graphics);
    if (m_n3DMode == 1) {
        Draw3DModel(&graphics);
        return true;
    }
    if (m_n3DMode == 3) {
        Draw3DStyle(&graphics);
        return true;
    }
    return false;
}

void CSymbolObject::PaintPlain(Graphics& graphics)
{
    GraphicsPath path;
    if (PaintOutlineAnd3D(graphics, path))
        return;
    Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    if (m_nFillType == 1)
        graphics.FillPath(&brush, &path);
    if (!m_bNoOutline)
        graphics.DrawPath(&pen, &path);
    graphics.ResetTransform();
}

void CSymbolObject::ApplyPathGradientStops(Gdiplus::PathGradientBrush& brush) const
{
    const int32_t n = m_gradient.UsedCount();
    if (n <= 0)
        return;
    std::vector<Color> colors;
    for (int32_t i = 0; i < n; ++i)
        colors.emplace_back(m_gradient.aColors[i]);
    brush.SetInterpolationColors(colors.data(), m_gradient.aPositions, n);
}

void CSymbolObject::PaintFilled(Graphics& graphics)
{
    GraphicsPath path;
    if (PaintOutlineAnd3D(graphics, path))
        return;
    Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    const Color c1 = Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha);
    const Color c2 = Color::FromCOLORREF(m_clrFill, m_byFill1Alpha);
    Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    Gdiplus::LinearGradientBrush linear(RectF(-w / 3.0f, -h / 3.0f, w + 2.0f * w / 3.0f, h + 2.0f * h / 3.0f), c1, c2,
                                        float(uint32_t(m_nGradientAngle)), FALSE);
    linear.SetWrapMode(Gdiplus::WrapModeTile);
    linear.SetGammaCorrection(TRUE);
    const float p = float(m_nGradientMid1) / 100.0f;
    const float f = m_nGradientMid2 == 50 ? 0.0f : float(m_nGradientMid2) / 100.0f;
    const float factors[3] = {m_nGradientStyle == 1 ? 0.0f : 1.0f, f, 1.0f};
    const float positions[3] = {0.0f, p, 1.0f};
    if (m_nFillType == 2 && m_nGradientStyle == 15 && m_gradient.UsedCount() > 0) {
        std::vector<Color> colors;
        for (int32_t i = 0; i < m_gradient.UsedCount(); ++i)
            colors.emplace_back(m_gradient.aColors[i]);
        linear.SetInterpolationColors(colors.data(), m_gradient.aPositions, m_gradient.UsedCount());
    } else {
        linear.SetBlend(factors, positions, 3);
    }
    if (m_nRotation != 0) {
        linear.TranslateTransform(w / 2.0f, h / 2.0f, Gdiplus::MatrixOrderAppend);
        linear.RotateTransform(float(m_nRotation), Gdiplus::MatrixOrderPrepend);
        linear.TranslateTransform(-w / 2.0f, -h / 2.0f, Gdiplus::MatrixOrderPrepend);
    }
    switch (m_nFillType) {
    case 2: graphics.FillPath(&linear, &path); break;
    case 3: {
        Gdiplus::PathGradientBrush radial(&path);
        radial.SetCenterPoint(m_ptGradientCenter);
        ApplyPathGradientStops(radial);
        graphics.FillPath(&radial, &path);
        break;
    }
    case 4: FillRadialGradient(&graphics, &path); break;
    case 5: {
        // The picture is read once and kept with the object; the texture offset picks where
        // its tiles start.
        if (Gdiplus::TextureBrush* texture = TextureBrushForFill()) {
            texture->ResetTransform();
            texture->TranslateTransform(float(-m_nTextureX), float(-m_nTextureY));
            graphics.FillPath(texture, &path);
        }
        break;
    }
    case 6: {
        Gdiplus::HatchBrush hatch(Gdiplus::HatchStyle(m_nPattern), c1, c2);
        graphics.FillPath(&hatch, &path);
        break;
    }
    default: graphics.FillPath(&solid, &path); break;
    }
    if (!m_bNoOutline)
        graphics.DrawPath(&pen, &path);
    graphics.ResetTransform();
}

void CSymbolObject::DrawShadow(Graphics& graphics, const GraphicsPath& path)
{
    if (m_nEffect != 1 && m_nEffect != 2)
        return;
    const int32_t dx = m_nShadowOffsetX, dy = m_nShadowOffsetY;
    GraphicsPath copy(path);
    for (const ShadowShift& s : kShadowShifts) {
        if (s.dir != m_nShadowDir)
            continue;
        Gdiplus::Matrix move;
        move.Translate(float(s.sx * dx), float(s.sy * dy));
        copy.Transform(&move);
    }
    if (m_nEffect == 2) {
        const Color shade = Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha);
        if (m_bFilled) {
            Gdiplus::SolidBrush brush(shade);
            graphics.FillPath(&brush, &copy);
        } else {
            Pen pen(shade, m_fLineWidth);
            graphics.DrawPath(&pen, &copy);
        }
        return;
    }
    const int32_t n = std::min(std::min(dx, dy), kMaxShadowStrokes);
    BYTE alpha = m_byShadowAlpha;
    for (int32_t i = n; i >= 1; --i) {
        Pen pen(Color::FromCOLORREF(m_clrShadow, alpha), float(2 * i));
        graphics.DrawPath(&pen, &copy);
        alpha = BYTE(alpha + 2);
    }
}

void CSymbolObject::DrawReflection(Graphics& graphics)
{
    if (m_nPerspective == 5)
        return;
    // Both kinds of symbol build their outline in their own space.
    TranslateToCorner(graphics);
    const Color colour = Color::FromCOLORREF(m_clrFill, 186);
    GraphicsPath built;
    BuildPath(&built);
    ApplyPathTransforms(&built);
    std::vector<PointF> pts = built.Points();
    if (pts.empty()) {
        graphics.ResetTransform();
        return;
    }
    // Local coordinates: the bottom edge is the height.
    const float h = float(m_rcBounds.Height()), bottom = h;
    float d = bottom - pts[0].Y;
    for (PointF& p : pts) {
        d = std::min(d, bottom - p.Y);
        p.Y = 2.0f * bottom - p.Y - h;
    }
    const float shift = h - 2.0f * d + float(ReflectionGap(m_nEffectStyle));
    for (PointF& p : pts)
        p.Y += shift;
    GraphicsPath mirrored(pts.data(), built.Types().data(), int32_t(pts.size()), built.GetFillMode());
    RectF b;
    mirrored.GetBounds(&b);
    RectF ramp(b.X - 2.0f, b.Y - 2.0f, b.Width + 4.0f, b.Height + 4.0f);
    const float s = m_fReflectionSlant;
    if (m_nPerspective == 3 || m_nPerspective == 4) {
        PointF to[4];
        if (m_nPerspective == 3) {
            to[0] = PointF(b.X + s * b.Width, b.Y - 0.65f * s * b.Height);
            to[1] = PointF(b.X + b.Width, b.Y);
            to[2] = PointF(b.X + s * b.Width, b.Y + b.Height * (1.0f - 1.95f * s));
            to[3] = PointF(b.X + b.Width, b.Y + b.Height);
        } else {
            to[0] = PointF(b.X, b.Y);
            to[1] = PointF(b.X + (1.0f - s) * b.Width, b.Y - 0.65f * s * b.Height);
            to[2] = PointF(b.X, b.Y + b.Height);
            to[3] = PointF(b.X + (1.0f - s) * b.Width, b.Y + b.Height * (1.0f - 1.95f * s));
        }
        mirrored.Warp(to, 4, b, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        ramp = RectF(b.X - 2.0f, b.Y - 2.0f - b.Height / 2.0f, b.Width + 4.0f, 2.0f * b.Height + 4.0f);
    }
    Gdiplus::LinearGradientBrush fade(ramp, colour, Color(0, 255, 255, 255), 90.0f, FALSE);
    SetReflectionFade(fade, m_nEffectStyle);
    graphics.FillPath(&fade, &mirrored);
}

void CSymbolObject::DrawBevel(Graphics& graphics)
{
    TranslateToCorner(graphics);
    GraphicsPath path;
    BuildPath(&path);
    RectF box;
    path.GetBounds(&box);
    const int32_t w = TruncToInt(box.Width), h = TruncToInt(box.Height);
    if (m_hCacheBitmap) {
        const QImage& kept = m_hCacheBitmap->Image();
        if (kept.width() == w && kept.height() == h) {
            Gdiplus::Bitmap picture(kept);
            Gdiplus::TextureBrush brush(&picture, Gdiplus::WrapModeTile);
            graphics.FillPath(&brush, &path);
            graphics.ResetTransform();
            return;
        }
        DeleteObject(m_hCacheBitmap);
        m_hCacheBitmap = nullptr;
    }
    // No area, no picture to blur; a picture larger than any page is not made either.
    if (w < 1 || h < 1 || int64_t(w) * h > int64_t(64) << 20) {
        graphics.ResetTransform();
        return;
    }
    Gdiplus::Bitmap picture(w, h, Gdiplus::PixelFormat32bppRGB);
    if (!picture.IsValid()) {
        graphics.ResetTransform();
        return;
    }
    {
        Graphics g(&picture);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush face(Opaque(m_clrFill));
        const Gdiplus::Brush* faceBrush = &face;
        if (m_nFillType == 5 && !m_strTextureFile.IsEmpty())
            if (Gdiplus::TextureBrush* texture = TextureBrushForFill())
                faceBrush = texture;
        g.FillPath(faceBrush, &path);
        Pen rim(Opaque(m_clrShadow), 2.0f);
        g.DrawPath(&rim, &path);
        g.SetClip(&path);
        Pen edge(Opaque(m_clrLine), float(m_nShadowOffsetY));
        g.DrawPath(&edge, &path);
    }
    HBITMAP hbm = nullptr;
    if (picture.GetHBITMAP(Opaque(m_clrLine), &hbm) != Gdiplus::Ok || !hbm) {
        graphics.ResetTransform();
        return;
    }
    m_hCacheBitmap = hbm;
    ++m_nBevelBuilds;
    // A blur wider than the picture changes nothing more.
    const int32_t radius = std::min(std::abs(m_nShadowOffsetX), std::max(w, h));
    GaussianBlurBitmap(PixelViewOf(*m_hCacheBitmap), float(radius), m_nEffectStyle);
    Gdiplus::Bitmap blurred(m_hCacheBitmap->Image());
    Gdiplus::TextureBrush brush(&blurred, Gdiplus::WrapModeTile);
    graphics.FillPath(&brush, &path);
    graphics.ResetTransform();
}
