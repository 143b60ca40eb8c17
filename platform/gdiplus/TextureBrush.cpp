/*
 * Copies an image, or a rectangle of it, into a premultiplied tile at construction, then turns
 * that tile into a QBrush in device coordinates on request. A request joins the brush transform to
 * the caller's world-to-device map and lays out a new brush only when the key of inputs differs
 * from the last one. Clamp paints one picture of the device area, unit-scale turns and flips are
 * resampled pixel by pixel, and other maps are left to Qt's brush transform.
 */
#include "platform/gdiplus/TextureBrush.h"

#include "platform/gdiplus/Image.h"

#include <QPainter>
#include <cmath>

namespace Gdiplus {

TextureBrush::TextureBrush(const Image* image, WrapMode wrapMode) : TransformedBrush(BrushTypeTextureFill)
{
    Init(image, wrapMode, nullptr);
}

TextureBrush::TextureBrush(const Image* image, WrapMode wrapMode, const RectF& srcRect) : TransformedBrush(BrushTypeTextureFill)
{
    Init(image, wrapMode, &srcRect);
}

TextureBrush::TextureBrush(const Image* image, WrapMode wrapMode, REAL x, REAL y, REAL w, REAL h)
    : TransformedBrush(BrushTypeTextureFill)
{
    const RectF r(x, y, w, h);
    Init(image, wrapMode, &r);
}

TextureBrush::TextureBrush(const Image* image, const RectF& srcRect) : TransformedBrush(BrushTypeTextureFill)
{
    Init(image, WrapModeTile, &srcRect);
}

// On failure m_tile stays null, so IsValid() is false and ToDeviceBrushSampledAt gives an empty
// brush.
void TextureBrush::Init(const Image* image, WrapMode wrapMode, const RectF* srcRect)
{
    m_wrap = wrapMode;
    const QImage* source = image ? image->GetNativeImage() : nullptr;
    if (!source || source->isNull()) {
        SetStatus(InvalidParameter);
        return;
    }
    // LayOut reads tile pixels as QRgb, which needs this 32-bit format.
    QImage tile = source->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (srcRect) {
        // The origin is floored and the size rounded: x 1.7 and width 2.5 take columns 1 to 3. An
        // x of -0.5 becomes -1 and is refused, since the rectangle must lie wholly inside the
        // image.
        const QRect r(int(std::floor(srcRect->X)), int(std::floor(srcRect->Y)), int(std::lround(srcRect->Width)),
                      int(std::lround(srcRect->Height)));
        if (r.isEmpty() || !tile.rect().contains(r)) {
            SetStatus(InvalidParameter);
            return;
        }
        tile = tile.copy(r);
    }
    m_tile = tile;
}

Status TextureBrush::SetWrapMode(WrapMode wrapMode)
{
    // Relies on the modes being numbered from Tile to Clamp. A refused value leaves the old mode
    // in place.
    if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp)
        return SetStatus(InvalidParameter);
    m_wrap = wrapMode;
    return Ok;
}




QBrush TextureBrush::ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const
{
    return ToDeviceBrushSampledAt(worldToDevice, deviceBounds, 0.5);
}

namespace {
// True when the map only swaps and mirrors the axes at unit scale (turns by quarter turns, flips).
bool IsAxisPermutation(const QTransform& t)
{
    // The tolerance absorbs the rounding left by sines and cosines, so a quarter turn still
    // counts. Translation is not tested.
    auto unit = [](qreal v) { return std::fabs(std::fabs(v) - 1) < 1e-6; };
    auto zero = [](qreal v) { return std::fabs(v) < 1e-6; };
    return t.isAffine() && ((unit(t.m11()) && unit(t.m22()) && zero(t.m12()) && zero(t.m21())) ||
                            (zero(t.m11()) && zero(t.m22()) && unit(t.m12()) && unit(t.m21())));
}

// Brings a coordinate into 0..n-1. The small nudge keeps a value just under a whole number from
// dropping to the pixel before. C++ remainders keep the sign: -2.5 with n = 4 floors to -3, and
// adding 4 gives 1.
int Wrap(qreal v, int n)
{
    const int i = int(std::floor(v + 1e-6)) % n;
    return i < 0 ? i + n : i;
}
}

QBrush TextureBrush::ToDeviceBrushSampledAt(const QTransform& worldToDevice, const QRectF& deviceBounds,
                                            qreal sample) const
{
    if (m_tile.isNull())
        return QBrush(Qt::NoBrush);
    // Qt maps row vectors, so the left factor, the brush's own transform, applies first.
    const QTransform toDevice = m_transform.ToQTransform() * worldToDevice;
    thread_local CacheKey key;
    key.Clear();
    key.Add(uint32_t(m_wrap));
    for (const double v : {toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), toDevice.dx(), toDevice.dy(),
                           sample})
        key.Add(v);
    // Only the clamp picture is cut to the device area; the tiled brushes do not depend on it and
    // stay valid when the bounds change.
    if (m_wrap == WrapModeClamp) {
        const QRect area = deviceBounds.toAlignedRect();
        for (const int v : {area.x(), area.y(), area.width(), area.height()})
            key.Add(uint32_t(v));
    }
    if (!(key == m_laidFor)) {
        m_laid = LayOut(toDevice, deviceBounds, sample);
        m_laidFor = key;
    }
    return m_laid;
}

QBrush TextureBrush::LayOut(const QTransform& toDevice, const QRectF& deviceBounds, qreal sample) const
{
    const int w = m_tile.width(), h = m_tile.height();
    if (m_wrap == WrapModeClamp) {
        // Qt only tiles: paint the single image into a transparent picture of the area.
        const QRect area = deviceBounds.toAlignedRect();
        if (area.isEmpty())
            return QBrush(Qt::NoBrush);
        QImage once(area.size(), QImage::Format_ARGB32_Premultiplied);
        once.fill(Qt::transparent);
        QPainter p(&once);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Shifts device coordinates to the picture's own, and the brush transform below shifts
        // them back: with the area at (100, 40), device point (110, 45) lands on picture pixel
        // (10, 5).
        p.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
        p.drawImage(0, 0, m_tile);
        p.end();
        QBrush brush(once);
        brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
        return brush;
    }
    QImage tile = m_tile;
    if (m_wrap != WrapModeTile) {
        // FlipXY sets both flags, so a 3x2 tile grows to a 6x4 block, while FlipX alone gives 6x2.
        const bool flipX = m_wrap == WrapModeTileFlipX || m_wrap == WrapModeTileFlipXY;
        const bool flipY = m_wrap == WrapModeTileFlipY || m_wrap == WrapModeTileFlipXY;
        tile = QImage(flipX ? 2 * w : w, flipY ? 2 * h : h, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&tile);
        p.drawImage(0, 0, m_tile);
        if (flipX)
            p.drawImage(w, 0, m_tile.mirrored(true, false));
        if (flipY)
            p.drawImage(0, h, m_tile.mirrored(false, true));
        if (flipX && flipY)
            p.drawImage(w, h, m_tile.mirrored(true, true));
    }
    if (IsAxisPermutation(toDevice)) {
        // Turned by quarter turns or mirrored at unit scale, every device pixel takes exactly the
        // image pixel under its sample point: no half-pixel shift and no blending of neighbours.
        const QTransform back = toDevice.inverted();
        const int tw = tile.width(), th = tile.height();
        // One entry of each row is near 0 and the other near 1 in size, so 0.5 separates them. A
        // quarter turn makes a 4x2 tile repeat as 2x4.
        const bool swapped = std::fabs(toDevice.m11()) < 0.5;
        QImage laid(swapped ? th : tw, swapped ? tw : th, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < laid.height(); ++y) {
            QRgb* out = reinterpret_cast<QRgb*>(laid.scanLine(y));
            for (int x = 0; x < laid.width(); ++x) {
                // The translation is already in this mapping, so the brush returned carries no
                // transform and repeats from the device origin.
                const QPointF b = back.map(QPointF(x + sample, y + sample));
                out[x] = reinterpret_cast<const QRgb*>(tile.constScanLine(Wrap(b.y(), th)))[Wrap(b.x(), tw)];
            }
        }
        return QBrush(laid);
    }
    QBrush brush(tile);
    brush.setTransform(toDevice);
    return brush;
}

} // namespace Gdiplus
