#include "images/ScaledPictureCache.h"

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
    if (t.type() > QTransform::TxScale || t.m11() <= 0.0 || t.m22() <= 0.0 || !(dest.Width > 0) || !(dest.Height > 0))
        return nullptr;
    const QRectF device = t.mapRect(QRectF(dest.X, dest.Y, dest.Width, dest.Height));
    if (!std::isfinite(device.left()) || !std::isfinite(device.top()) || !std::isfinite(device.width()) ||
        !std::isfinite(device.height()) || device.width() > pixels->width() || device.height() > pixels->height())
        return nullptr;
    const int w = int(std::lround(device.width())), h = int(std::lround(device.height()));
    if (w < 1 || h < 1 || (w == pixels->width() && h == pixels->height()))
        return nullptr;
    const qint64 key = pixels->cacheKey();
    if (!m_scaled || key != m_key || w != m_width || h != m_height) {
        m_scaled = std::make_unique<Gdiplus::Bitmap>(
            pixels->scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_key = key;
        m_width = w;
        m_height = h;
    }
    const QRectF onPixels(std::round(device.left()), std::round(device.top()), w, h);
    const QRectF world = t.inverted().mapRect(onPixels);
    *aligned = Gdiplus::RectF(Gdiplus::REAL(world.x()), Gdiplus::REAL(world.y()), Gdiplus::REAL(world.width()),
                              Gdiplus::REAL(world.height()));
    return m_scaled.get();
}
