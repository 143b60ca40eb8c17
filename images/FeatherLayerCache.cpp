/*
 * Keeps one feather layer and copies it to the target for as long as its key still matches. Draw
 * first turns the outline's bounds into a box of whole device pixels, then builds a key from the
 * outline, depth, clipping, scale and sub-pixel position. Only a missing layer or a changed key
 * runs the caller's strokes. A false return comes before anything reaches the target, so the
 * caller can stroke directly.
 */
#include "images/FeatherLayerCache.h"

#include "images/DevicePixels.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

#include <QTransform>

#include <cmath>

namespace {
// Larger layers are not kept: their memory would outweigh the strokes they save.
constexpr double kMaxLayerPixels = 32.0 * 1024 * 1024;
}

FeatherLayerCache::FeatherLayerCache() = default;
FeatherLayerCache::~FeatherLayerCache() = default;

bool FeatherLayerCache::Draw(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& outline, int32_t depth,
                             bool clipped, const std::function<void(Gdiplus::Graphics&)>& strokes)
{
    if (!graphics.Painter())
        return false;
    const QTransform t = graphics.WorldToDevice();
    Gdiplus::RectF bounds;
    outline.GetBounds(&bounds);
    // Unclipped, the widest stroke reaches `depth` beyond the outline.
    const float reach = clipped ? 1.0f : float(depth) + 1.0f;
    QRectF device;
    if (!AxisAlignedDeviceRect(t, Gdiplus::RectF(bounds.X - reach, bounds.Y - reach, bounds.Width + 2 * reach,
                                                 bounds.Height + 2 * reach),
                               &device) ||
        device.width() * device.height() > kMaxLayerPixels)
        return false;
    // Rounding outward takes in partly covered pixels: a box from 10.3 to 20.6 starts at 10 and is
    // 11 wide.
    const double left = std::floor(device.left()), top = std::floor(device.top());
    const int width = int(std::ceil(device.right()) - left), height = int(std::ceil(device.bottom()) - top);
    if (width < 1 || height < 1)
        return false;
    // Only the fraction of the offset is kept, so scrolling by whole pixels, say from 10.25 to
    // 12.25, reuses the layer.
    const Key key{bounds, depth, clipped, t.m11(), t.m22(), t.dx() - std::floor(t.dx()), t.dy() - std::floor(t.dy()),
                  width, height};
    // The layer is laid in device pixels, its origin at the device box's corner.
    const Gdiplus::Matrix toLayer(Gdiplus::REAL(t.m11()), 0, 0, Gdiplus::REAL(t.m22()), Gdiplus::REAL(t.dx() - left),
                                  Gdiplus::REAL(t.dy() - top));
    if (!m_layer || !(key == m_key)) {
        m_layer = std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat32bppPARGB);
        if (!m_layer->IsValid()) {
            // A failed bitmap must not stay behind, or the next call could take it for a finished
            // layer.
            m_layer.reset();
            return false;
        }
        Gdiplus::Graphics layer(m_layer.get());
        layer.SetSmoothingMode(graphics.GetSmoothingMode());
        layer.SetTransform(&toLayer);
        // The clip follows the transform because the outline is given in world units.
        if (clipped)
            layer.SetClip(&outline);
        strokes(layer);
        m_key = key;
    }
    graphics.DrawImage(m_layer.get(), WorldRectOfPixels(t, QRectF(left, top, width, height)));
    return true;
}
