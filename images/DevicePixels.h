#pragma once
// Laying a picture pixel on pixel: the device rectangle a world rectangle covers when the
// graphics only scales and moves, and the world rectangle of whole device pixels.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QRectF>
#include <QTransform>

#include <cmath>

// The device rectangle of `world` under `t`; false when `t` turns or mirrors, or the result
// is not finite.
inline bool AxisAlignedDeviceRect(const QTransform& t, const Gdiplus::RectF& world, QRectF* device)
{
    if (t.type() > QTransform::TxScale || t.m11() <= 0.0 || t.m22() <= 0.0)
        return false;
    *device = t.mapRect(QRectF(world.X, world.Y, world.Width, world.Height));
    return std::isfinite(device->left()) && std::isfinite(device->top()) && std::isfinite(device->right()) &&
           std::isfinite(device->bottom());
}

// The world rectangle that `t` maps onto the device pixels `pixels`.
inline Gdiplus::RectF WorldRectOfPixels(const QTransform& t, const QRectF& pixels)
{
    const QRectF world = t.inverted().mapRect(pixels);
    return Gdiplus::RectF(Gdiplus::REAL(world.x()), Gdiplus::REAL(world.y()), Gdiplus::REAL(world.width()),
                          Gdiplus::REAL(world.height()));
}
