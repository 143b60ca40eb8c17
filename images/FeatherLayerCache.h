#pragma once
// The white feather of a clip-shape painter, laid once into a layer at device resolution and
// copied on every repaint. Its hundreds of wide strokes take a large part of a second; the
// strokes composite in order, so laying them onto a clear layer first and the layer over the
// picture gives the same pixels. The layer is laid again when the outline, the depth, the
// clipping or the zoom changes.
#include "platform/gdiplus/GdiplusTypes.h"

#include <functional>
#include <memory>

namespace Gdiplus {
class Bitmap;
class Graphics;
class GraphicsPath;
}

class FeatherLayerCache {
public:
    FeatherLayerCache();
    ~FeatherLayerCache();
    FeatherLayerCache(const FeatherLayerCache&) = delete;
    FeatherLayerCache& operator=(const FeatherLayerCache&) = delete;

    // Draws the feather of `depth` along `outline` on `graphics` from the layer, laying it
    // with `strokes` first when needed (clipped to the outline when `clipped`). False, having
    // drawn nothing, when the graphics has no pixels of its own, turns or mirrors, or the
    // layer would be too large: the caller then strokes directly.
    bool Draw(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& outline, int32_t depth, bool clipped,
              const std::function<void(Gdiplus::Graphics&)>& strokes);

private:
    struct Key {
        Gdiplus::RectF outline;
        int32_t depth = 0;
        bool clipped = false;
        double scaleX = 0, scaleY = 0, phaseX = 0, phaseY = 0;
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    Key m_key;
    std::unique_ptr<Gdiplus::Bitmap> m_layer;
};
