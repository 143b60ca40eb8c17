// The shadows of page objects: the soft shadow, the blurred bitmap shadow and the cast
// shadow warped onto the ground.
#include "core/BlurFilters.h"
#include "core/CDiagramObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

#include "core/GeometryHelpers.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The soft shadow's move of the outline copy by `m_nShadowDir`.
struct ShadowDirection {
    int32_t nDir;
    int32_t sx;
    int32_t sy;
};
static constexpr ShadowDirection kShadowDirections[] = {
    {1, +1, +1},
    {2, -1, -1},
    {3, -1, +1},
    {4, +1, -1},
    {5, 0, 0},
};

ShadowDirection ShadowDirectionOf(int32_t nDir)
{
    for (const ShadowDirection& d : kShadowDirections)
        if (d.nDir == nDir)
            return d;
    return kShadowDirections[0];
}

bool IsRelativeKind(int32_t nKind) { return nKind == OBJ_CURVE || nKind == OBJ_SYMBOL || nKind == OBJ_MESH; }

// The cast shadow's four destination points per style, as multiples of the source width
// and height added to (X + ox, Y + oy): top-left x, top-right x, top y, bottom-left x,
// bottom-right x, bottom y. A column that reads a cast scale is computed in CastPoints.
struct CastShadowStyle {
    int32_t nStyle;
    float tlx, trx, ty, blx, brx, by;
};
static constexpr CastShadowStyle kCastShadowStyles[] = {
    {0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},  // top row scaled by the cast scales
    {1, 0.5f, 1.5f, 0.65f, 0.0f, 1.0f, 1.0f},
    {2, -0.7f, -0.05f, 0.65f, 0.0f, 1.0f, 1.0f},
    {3, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},  // top-right and top scaled
    {4, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f},  // bottom row scaled
    {5, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.5f},
    {6, 0.0f, 1.0f, 1.0f, 1.0f, 1.65f, 1.5f},
    {7, 0.0f, 1.0f, 1.0f, -1.5f, -1.0f, 1.5f},
    {8, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.75f},
    {9, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f},  // bottom row scaled
    {10, -1.7f, -1.15f, 0.65f, 0.0f, 1.0f, 1.0f},
    {11, 1.5f, 2.2f, 0.65f, 0.0f, 1.0f, 1.0f},
};

// What the rings of a soft shadow may stroke together, in outline points times ring width:
// a ring's cost grows with both (each corner gets a round join as wide as the ring).
constexpr int64_t kMaxShadowRingWork = 2000000;

} // namespace

void CDiagramObject::DrawSoftShadow(Gdiplus::Graphics* pGraphics, GraphicsPath* pPath)
{
    if (!pGraphics || !pPath)
        return;
    const bool filled = m_bFilled != FALSE;
    const int32_t x = filled ? m_nShadowOffsetX / 2 : m_nShadowOffsetX;
    const int32_t y = filled ? m_nShadowOffsetY / 2 : m_nShadowOffsetY;
    const ShadowDirection dir = ShadowDirectionOf(m_nShadowDir);

    GraphicsPath copy = *pPath;
    Gdiplus::Matrix move;
    move.Translate(float(dir.sx * x), float(dir.sy * y));
    copy.Transform(&move);

    const int32_t n = filled ? 2 * m_nShadowOffsetX : m_nShadowOffsetX;
    const BYTE rise = filled ? 2 : 1;
    BYTE alpha = m_byShadowAlpha;
    BYTE lastAlpha = m_byShadowAlpha;
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrShadow, alpha), 1.0f);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    // Every ring strokes the whole outline at its own width: an outline of many points (repeat
    // copies, blend steps) or a wide shadow draws every few rings only, with the alpha of the
    // rings between, so the shadow's work stays bounded. The rings' widths 2k sum to n (n + 1).
    const int64_t points = std::max<int64_t>(1, copy.GetPointCount());
    const int64_t work = points * int64_t(std::max(n, 0)) * (int64_t(std::max(n, 0)) + 1);
    const int32_t stride =
        n < 1 ? 1 : int32_t(std::clamp<int64_t>((work + kMaxShadowRingWork - 1) / kMaxShadowRingWork, 1, n));
    for (int32_t k = n; k >= 1; k -= stride) {
        pen.SetColor(Color::FromCOLORREF(m_clrShadow, alpha));
        pen.SetWidth(float(2 * k));
        pGraphics->DrawPath(&pen, &copy);
        lastAlpha = alpha;
        for (int32_t s = 0; s < stride; ++s)
            alpha = BYTE(alpha + rise);
    }
    if (filled) {
        Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrShadow, lastAlpha));
        pGraphics->FillPath(&brush, &copy);
    }
}

void CDiagramObject::CreateEffectBitmap(int32_t width, int32_t height)
{
    delete m_pCacheImage;
    m_pCacheImage = nullptr;
    if (width <= 0 || height <= 0)
        return;
    auto* bitmap = new Gdiplus::Bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
    if (!bitmap->IsValid()) {
        delete bitmap;
        return;
    }
    m_pCacheImage = bitmap;
}

namespace {

int32_t ShadowMargin(int32_t ox, int32_t oy) { return std::max(ox, oy); }

} // namespace

void CDiagramObject::BuildBitmapShadow()
{
    GraphicsPath outline;
    RectF bounds = ToRectF(m_rcBounds);
    BuildPath(&outline, bounds, 0.0f);
    ApplyPathEffects(&outline, &bounds);

    const CRect rcBounding = GetBoundingRect();
    const int32_t m = ShadowMargin(m_nShadowOffsetX, m_nShadowOffsetY);
    const int64_t width = int64_t(rcBounding.Width()) + 2 * int64_t(m);
    const int64_t height = int64_t(rcBounding.Height()) + 2 * int64_t(m);
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) {
        CreateEffectBitmap(0, 0);
        return;
    }
    CreateEffectBitmap(int32_t(width), int32_t(height));
    auto* bitmap = static_cast<Gdiplus::Bitmap*>(m_pCacheImage);
    if (!bitmap)
        return;

    // Straight alpha: the blur fades towards this colour, not towards black.
    const Gdiplus::ARGB prefill = Color::FromCOLORREF(m_bFilled ? m_clrFill : m_clrLine, 0).GetValue();
    for (int32_t row = 0; row < int32_t(height); ++row) {
        auto* px = reinterpret_cast<Gdiplus::ARGB*>(bitmap->GetRow(row));
        std::fill(px, px + width, prefill);
    }

    Gdiplus::Graphics g(bitmap);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // Moving the world rather than the points keeps the radial disc and the gradients, which
    // are placed in page units, on the moved outline.
    if (IsRelativeKind(m_nKind))
        g.TranslateTransform(float(m), float(m));
    else
        g.TranslateTransform(float(m - rcBounding.left), float(m - rcBounding.top));

    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    if (m_bFilled) {
        if (m_nFillType == FILL_PATH_GRADIENT) {
            Gdiplus::PathGradientBrush brush(&outline);
            SetupPathGradient(&brush, nullptr, nullptr, 0);
            g.FillPath(&brush, &outline);
        } else if (m_nFillType == FILL_RADIAL_GRADIENT) {
            FillRadialGradient(&g, &outline);
        } else {
            Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
            g.FillPath(&brush, &outline);
        }
    }
    if (!m_bNoOutline)
        g.DrawPath(&pen, &outline);

    if (m_nShadowOffsetX < 4)
        m_nShadowOffsetX = 4;
    BoxBlurImage(*bitmap, float(m_nShadowOffsetX), m_nEffectStyle > 1 ? TRUE : FALSE);
    if (m_nEffectStyle > 1)
        g.DrawPath(&pen, &outline);
}

void CDiagramObject::DrawBitmapShadow(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    // The key is taken after a build, which may raise the offset; an unchanged object then
    // compares equal on the next paint.
    auto currentKey = [this] {
        BitmapShadowKey key;
        RectF bounds = ToRectF(m_rcBounds);
        BuildPath(&key.outline, bounds, 0.0f);
        ApplyPathEffects(&key.outline, &bounds);
        key.rcBounding = GetBoundingRect();
        key.nMargin = ShadowMargin(m_nShadowOffsetX, m_nShadowOffsetY);
        key.nBlurRadius = m_nShadowOffsetX;
        key.nEffectStyle = m_nEffectStyle;
        key.bFilled = m_bFilled;
        key.bNoOutline = m_bNoOutline;
        key.nFillType = m_nFillType;
        key.clrFill = m_clrFill;
        key.clrFill2 = m_clrFill2;
        key.clrLine = m_clrLine;
        key.byFillAlpha = m_byFillAlpha;
        key.byFill1Alpha = m_byFill1Alpha;
        key.byFill2Alpha = m_byFill2Alpha;
        key.byLineAlpha = m_byLineAlpha;
        key.fLineWidth = m_fLineWidth;
        key.nGradientStyle = m_nGradientStyle;
        key.fFocusScaleX = m_fFocusScaleX;
        key.fFocusScaleY = m_fFocusScaleY;
        key.fGradientOffsetX = m_fGradientOffsetX;
        key.fGradientOffsetY = m_fGradientOffsetY;
        key.ptGradientCenter = m_ptGradientCenter;
        key.fGradientRadius = m_fGradientRadius;
        key.gradient = m_gradient;
        return key;
    };
    if (m_pCacheImage && !(currentKey() == CacheImageKey())) {
        delete m_pCacheImage;
        m_pCacheImage = nullptr;
    }
    if (!m_pCacheImage) {
        BuildBitmapShadow();
        KeepCacheImageKey(currentKey());
    }
    if (!m_pCacheImage)
        return;
    const int32_t m = ShadowMargin(m_nShadowOffsetX, m_nShadowOffsetY);
    const RectF dest(float(m_rcBounds.left) - float(m), float(m_rcBounds.top) - float(m),
                     float(m_rcBounds.Width()) + 2.0f * float(m), float(m_rcBounds.Height()) + 2.0f * float(m));
    pGraphics->DrawImage(m_pCacheImage, dest);
}

namespace {

void CastPoints(int32_t nStyle, float X, float Y, float W, float H, float ox, float oy, float sx, float sy,
                PointF* pts)
{
    for (int i = 0; i < 4; ++i)
        pts[i] = PointF(0.0f, 0.0f);
    const CastShadowStyle* style = nullptr;
    for (const CastShadowStyle& s : kCastShadowStyles)
        if (s.nStyle == nStyle)
            style = &s;
    if (!style)
        return;
    const float x0 = X + ox;
    const float y0 = Y + oy;
    float tlx = x0 + W * style->tlx;
    float trx = x0 + W * style->trx;
    float ty = y0 + H * style->ty;
    float blx = x0 + W * style->blx;
    float brx = x0 + W * style->brx;
    float by = y0 + H * style->by;
    switch (nStyle) {
    case 0:
        tlx = x0 - W * sx;
        trx = x0 + W * sx;
        ty = y0 + H * sy;
        break;
    case 3:
        trx = x0 + W * sx;
        ty = y0 + H * sy;
        break;
    case 4:
        blx = x0 - W * sx;
        brx = x0 - W * (sx - 1.0f);
        by = y0 + H * (1.0f + sy);
        break;
    case 9:
        blx = x0 + (sx - 0.5f) * W;
        brx = x0 + (sx + 0.5f) * W;
        by = y0 + H * (1.0f + sy);
        break;
    default:
        break;
    }
    pts[0] = PointF(tlx, ty);
    pts[1] = PointF(trx, ty);
    pts[2] = PointF(blx, by);
    pts[3] = PointF(brx, by);
}

RectF BoundsOfPoints(const PointF* pts, int n)
{
    float l = pts[0].X, r = pts[0].X, t = pts[0].Y, b = pts[0].Y;
    for (int i = 1; i < n; ++i) {
        l = std::min(l, pts[i].X);
        r = std::max(r, pts[i].X);
        t = std::min(t, pts[i].Y);
        b = std::max(b, pts[i].Y);
    }
    return RectF(l, t, r - l, b - t);
}

} // namespace

void CDiagramObject::DrawCastShadow(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const Color shadow = Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha);
    Gdiplus::SolidBrush brush(shadow);
    Gdiplus::Pen pen(shadow, m_fLineWidth);

    GraphicsPath outline;
    BuildPath(&outline,
              ToRectF(m_rcBounds),
              0.0f);
    ApplyPathEffects(&outline, nullptr);

    float X = float(m_rcBounds.left);
    float Y = float(m_rcBounds.top);
    const float W = float(m_rcBounds.Width());
    const float H = float(m_rcBounds.Height());
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL || m_nKind == OBJ_MESH) {
        pGraphics->TranslateTransform(X, Y);
        X = 0.0f;
        Y = 0.0f;
    }
    if (m_nEffectStyle >= 4 && m_nEffectStyle <= 9) {
        // A vertical flip alone, the object's own flags untouched.
        const BOOL flipH = m_bFlipH;
        const BOOL flipV = m_bFlipV;
        m_bFlipH = FALSE;
        m_bFlipV = TRUE;
        FlipPath(&outline);
        m_bFlipH = flipH;
        m_bFlipV = flipV;
    }
    RectF before;
    outline.GetBounds(&before);

    PointF dest[4];
    CastPoints(m_nEffectStyle, X, Y, W, H, float(m_nShadowOffsetX), float(m_nShadowOffsetY), m_fCastScaleX,
               m_fCastScaleY, dest);
    outline.Warp(dest, 4, RectF(X, Y, W, H), nullptr, Gdiplus::WarpModePerspective, 0.25f);

    if (!m_bFilled) {
        pGraphics->DrawPath(&pen, &outline);
        return;
    }
    if (m_nEffectStyle == 8) {
        GraphicsPath ellipse;
        const float ew = before.Width;
        ellipse.AddEllipse(before.X + float(m_nShadowOffsetX), before.Y + before.Height + float(m_nShadowOffsetY), ew,
                           ew / 4.0f);
        Gdiplus::PathGradientBrush ground(&ellipse);
        ground.SetCenterColor(shadow);
        Color clear(0, 0, 0, 0);
        Gdiplus::INT count = 1;
        ground.SetSurroundColors(&clear, &count);
        ground.SetFocusScales(m_fShadowDarkness, m_fShadowDarkness);
        pGraphics->FillPath(&ground, &ellipse);
        return;
    }
    Gdiplus::LinearGradientBrush fade(BoundsOfPoints(dest, 4), Color(0, 0, 0, 0), shadow, 30.0f);
    const float factors[] = {0.0f, m_fShadowDarkness, 1.0f};
    const float positions[] = {0.0f, 0.5f, 1.0f};
    fade.SetBlend(factors, positions, 3);
    pGraphics->FillPath(&fade, &outline);
}
