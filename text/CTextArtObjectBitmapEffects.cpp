// The text-art effects painted through a blurred picture of the text: the lit, shaded and
// inset bevels, the blurred fill and the inner glow (one kept picture, a texture for the
// text's fill), and the glow image drawn around the text.
#include "text/CTextArtObject.h"

#include "core/BevelLight.h"
#include "core/BlurFilters.h"
#include "core/BlurredPicture.h"
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

Color Opaque(COLORREF c)
{
    return Color::FromCOLORREF(c, 255);
}

// White with the light intensity as alpha: 0 to 100 gives 0 to 255, the low byte of larger
// values.
Color LightWhite(int32_t nIntensity)
{
    const BYTE alpha = BYTE(TruncToInt(float(nIntensity) / 100.0f * 255.0f) & 0xFF);
    return Color(alpha, 255, 255, 255);
}

void Move(GraphicsPath& path, float dx, float dy)
{
    Gdiplus::Matrix m;
    m.Translate(dx, dy);
    path.Transform(&m);
}

bool IsBevel(int32_t nEffect)
{
    return nEffect == 8 || nEffect == 13 || nEffect == 14;
}

} // namespace

// ---------------------------------------------------------------------------- blurred picture

bool CTextArtObject::PaintThroughEffectPicture(Gdiplus::Graphics& g, int32_t nEffect)
{
    const TextArtFace face(*this, m_nAlign);
    const Gdiplus::RectF box = MeasureLayoutBox(g, face.family, face.format);
    const int32_t W = TruncToInt(box.Width), H = TruncToInt(box.Height);
    StoreMeasuredBox(box);
    // The bevels take their rim colour from the fill on every paint; later painters keep it.
    if (nEffect == 8)
        m_clrShadow = m_clrFill;
    else if (nEffect == 13)
        m_clrShadow = Color(0xFF000000u | DarkenColor(m_clrFill, 65)).ToCOLORREF();

    // The text in the layout box at (x, y), flipped within its stored size and turned about
    // its centre.
    auto textAt = [&](float x, float y) {
        GraphicsPath path;
        AddTextToPath(path, face.family, FontStyleWord(true), Gdiplus::RectF(x, y, box.Width, box.Height),
                      face.format);
        if (m_bFlipH || m_bFlipV) {
            std::vector<PointF> points = path.Points();
            for (PointF& p : points) {
                if (m_bFlipH)
                    p.X = 2.0f * x + float(W) - p.X;
                if (m_bFlipV)
                    p.Y = 2.0f * y + float(H) - p.Y;
            }
            path = GraphicsPath(points.data(), path.Types().data(), Gdiplus::INT(points.size()));
        }
        if (m_nRotation != 0) {
            Gdiplus::Matrix turn;
            turn.RotateAt(float(m_nRotation), PointF(x + box.Width / 2.0f, y + box.Height / 2.0f));
            path.Transform(&turn);
        }
        return path;
    };
    const GraphicsPath path = textAt(box.X, box.Y);
    // An empty text has nothing to paint; a huge one would ask for gigabytes.
    if (W <= 0 || H <= 0)
        return true;
    if (int64_t(W) * int64_t(H) > kMaxEffectPixels)
        return false;

    // The picture's text is laid out at its own origin, so a moved text keeps its picture.
    GraphicsPath local = textAt(0.0f, 0.0f);
    RenderStyleCacheKey key;
    key.nEffect = nEffect;
    key.nOffset = m_nShadowOffsetX;
    key.nLightAngle = IsBevel(nEffect) ? m_nLightAngle : 0;
    key.nLightIntensity = IsBevel(nEffect) ? m_nLightIntensity : 0;
    key.nFillType = m_nFillType;
    key.clrFill = m_clrFill;
    key.clrLine = m_clrLine;
    key.clrShadow = m_clrShadow;
    key.fLineWidth = IsBevel(nEffect) ? 0.0f : m_fLineWidth;
    key.strTextureFile = m_nFillType == FILL_TEXTURE ? m_strTextureFile : CString();
    key.points = local.Points();
    key.types = local.Types();

    if (!KeepBlurredPicture(m_hCacheBitmap, m_effectPictureKey, std::move(key), W, H, Opaque(m_clrLine),
                            m_nShadowOffsetX, IsBevel(nEffect) ? 5 : 1,
                            [&](Gdiplus::Graphics& pg) { DrawEffectPicture(pg, local, nEffect, W, H); }))
        return false;
    // The text itself is filled where it stands: a bevel's lit copy shows only inside it.
    FillWithPicture(g, m_hCacheBitmap, box.X, box.Y, path);
    return true;
}

void CTextArtObject::DrawEffectPicture(Gdiplus::Graphics& g, GraphicsPath& local, int32_t nEffect, int32_t W,
                                       int32_t H)
{
    Gdiplus::Brush* texture = m_nFillType == FILL_TEXTURE ? TextureBrushForFill() : nullptr;
    const Gdiplus::SolidBrush fill(Opaque(m_clrFill));
    const Gdiplus::Brush* face = texture ? static_cast<const Gdiplus::Brush*>(texture) : &fill;
    const Gdiplus::SolidBrush shadow(Opaque(m_clrShadow));
    const Gdiplus::SolidBrush white(LightWhite(m_nLightIntensity));

    if (!IsBevel(nEffect)) {
        // The inner glow leaves the ground in the line colour, as the picture's background
        // shows through where nothing is drawn.
        const Gdiplus::SolidBrush ground(nEffect == 11 ? Opaque(m_clrShadow) : Opaque(m_clrLine));
        g.FillRectangle(&ground, 0, 0, W, H);
        g.FillPath(face, &local);
        const Gdiplus::Pen rim(Opaque(m_clrShadow), m_fLineWidth);
        g.DrawPath(&rim, &local);
        return;
    }

    const BevelLightShift shift = BevelLightShiftOf(m_nLightAngle);
    const float o = float(m_nShadowOffsetX);
    GraphicsPath lit(local);
    Move(lit, float(shift.sx) * o, float(shift.sy) * o);
    const Gdiplus::Pen rim(Opaque(m_clrShadow), 2.0f);
    if (nEffect == 14) {
        g.FillRectangle(&white, 0, 0, W, H);
        g.FillPath(&white, &local);
        g.FillPath(face, &lit);
        // Only the inner half of the rim shows.
        g.SetClip(&lit);
        g.DrawPath(&rim, &lit);
        return;
    }
    g.FillRectangle(&shadow, 0, 0, W, H);
    g.FillPath(&white, &local);
    g.SetClip(&local);
    g.FillPath(face, &lit);
    g.DrawPath(&rim, &lit);
}

void CTextArtObject::DrawLitBevel(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics && !PaintThroughEffectPicture(*pGraphics, 8))
        DrawStandard(pGraphics);
}

void CTextArtObject::DrawShadedBevel(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics && !PaintThroughEffectPicture(*pGraphics, 13))
        DrawStandard(pGraphics);
}

void CTextArtObject::DrawInsetBevel(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics && !PaintThroughEffectPicture(*pGraphics, 14))
        DrawStandard(pGraphics);
}

void CTextArtObject::DrawBlurredFill(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics && !PaintThroughEffectPicture(*pGraphics, 11))
        DrawStandard(pGraphics);
}

void CTextArtObject::DrawInnerGlow(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics && !PaintThroughEffectPicture(*pGraphics, 12))
        DrawStandard(pGraphics);
}

// ---------------------------------------------------------------------------- glow image

namespace {

// The glow's margin around the text: the larger shadow offset.
int32_t GlowMargin(int32_t ox, int32_t oy)
{
    return std::max(ox, oy);
}

} // namespace

void CTextArtObject::BuildGlowImage(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    pGraphics->ResetTransform();
    GraphicsPath path;
    BuildMeasuredTextPath(pGraphics, &path);
    ApplyTextPathEffects(&path);

    // The radius is raised before the margin is taken, so the picture holds the whole glow.
    if (m_nShadowOffsetX < 4)
        m_nShadowOffsetX = 4;
    const int32_t m = GlowMargin(m_nShadowOffsetX, m_nShadowOffsetY);
    const float left = float(m_rcBounds.left), top = float(m_rcBounds.top);
    Gdiplus::RectF bounds;
    path.GetBounds(&bounds);
    // The picture covers the text from the box's corner on, grown by the margin each side,
    // and is drawn unscaled.
    const double textW = std::max(0.0, std::ceil(double(bounds.X) + double(bounds.Width) - double(left)));
    const double textH = std::max(0.0, std::ceil(double(bounds.Y) + double(bounds.Height) - double(top)));
    const double width = textW + 2.0 * double(m), height = textH + 2.0 * double(m);
    Move(path, float(m) - left, float(m) - top);

    BitmapShadowKey key;
    key.outline = path;
    key.nMargin = m;
    key.nBlurRadius = m_nShadowOffsetX;
    key.nEffectStyle = m_nEffectStyle;
    key.bFilled = m_bFilled;
    key.clrFill = m_clrFill;
    key.clrLine = m_clrLine;
    key.byFillAlpha = m_byFillAlpha;
    key.byLineAlpha = m_byLineAlpha;
    key.fLineWidth = m_fLineWidth;
    const bool fits = bounds.Width > 0.0f && bounds.Height > 0.0f && width * height <= double(kMaxEffectPixels);
    key.rcBounding = fits ? CRect(0, 0, int32_t(width), int32_t(height)) : CRect();
    if (m_pCacheImage && key == CacheImageKey())
        return;
    CreateEffectBitmap(0, 0);
    KeepCacheImageKey(key);
    if (!fits)
        return;
    CreateEffectBitmap(int32_t(width), int32_t(height));
    auto* image = static_cast<Gdiplus::Bitmap*>(m_pCacheImage);
    if (!image)
        return;

    // Straight alpha: the blur fades towards the text's own colour, not towards black.
    const Gdiplus::ARGB ground = Color::FromCOLORREF(m_bFilled ? m_clrFill : m_clrLine, 0).GetValue();
    for (int32_t row = 0; row < int32_t(image->GetHeight()); ++row) {
        auto* px = reinterpret_cast<Gdiplus::ARGB*>(image->GetRow(row));
        std::fill(px, px + image->GetWidth(), ground);
    }
    Gdiplus::Graphics g(image);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    const Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    const Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    if (m_bFilled)
        g.FillPath(&brush, &path);
    g.DrawPath(&pen, &path);
    const BOOL sharp = m_nEffectStyle > 1 ? TRUE : FALSE;
    BoxBlurImage(*image, float(m_nShadowOffsetX), sharp);
    if (sharp)
        g.DrawPath(&pen, &path);
}

void CTextArtObject::DrawGlowImage(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    BuildGlowImage(pGraphics);
    if (!m_pCacheImage) {
        // Too large (or empty) for a picture: the text paints plainly.
        DrawStandard(pGraphics);
        return;
    }
    const int32_t m = GlowMargin(m_nShadowOffsetX, m_nShadowOffsetY);
    const Gdiplus::RectF dest(float(m_rcBounds.left) - float(m), float(m_rcBounds.top) - float(m),
                              float(m_pCacheImage->GetWidth()), float(m_pCacheImage->GetHeight()));
    pGraphics->DrawImage(m_pCacheImage, dest);
}
