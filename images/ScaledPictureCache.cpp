/*
 * Holds a single reduced copy of a picture, matched by pixel key and device size. Lookup works out
 * the device box, declines cases that gain nothing, and rescales only on a mismatch.
 */
#include "images/ScaledPictureCache.h"

#include "images/DevicePixels.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"

#include <QTransform>

#include <cmath>

ScaledPictureCache::ScaledPictureCache() = default;
ScaledPictureCache::~ScaledPictureCache() = default;

Gdiplus::Image* ScaledPictureCache::Lookup(const Gdiplus::Image& picture, const Gdiplus::Graphics& graphics,
                                           const Gdiplus::RectF& dest, Gdiplus::RectF* aligned)
{
    const QImage* pixels = picture.GetNativeImage();
    if (!pixels || pixels->isNull() || graphics.GetInterpolationMode() == Gdiplus::InterpolationModeNearestNeighbor)
        return nullptr;
    const QTransform t = graphics.WorldToDevice();
    QRectF device;
    // The negated comparisons also turn away NaN sizes.
    if (!(dest.Width > 0) || !(dest.Height > 0) || !AxisAlignedDeviceRect(t, dest, &device) ||
        device.width() > pixels->width() || device.height() > pixels->height())
        return nullptr;
    // A box of 400.4 by 300.2 pixels gives a copy of 400 by 300.
    const int w = int(std::lround(device.width())), h = int(std::lround(device.height()));
    if (w < 1 || h < 1 || (w == pixels->width() && h == pixels->height()))
        return nullptr;
    // Qt changes this key when the image's pixels are modified, so edits invalidate the copy.
    const qint64 key = pixels->cacheKey();
    if (!m_scaled || key != m_key || w != m_width || h != m_height) {
        m_scaled = std::make_unique<Gdiplus::Bitmap>(
            pixels->scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_key = key;
        m_width = w;
        m_height = h;
    }
    *aligned = WorldRectOfPixels(t, QRectF(std::round(device.left()), std::round(device.top()), w, h));
    // The cache keeps ownership; a later Lookup that rescales destroys this image.
    return m_scaled.get();
}
