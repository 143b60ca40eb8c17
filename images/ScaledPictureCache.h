#pragma once
// A picture scaled once to the device pixels it covers, so that repainting a large picture at
// the same size and zoom copies pixels instead of resampling the whole picture every time.
// The entry is made again when the picture's pixels, the device size or the zoom change.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QtGlobal>

#include <memory>

namespace Gdiplus {
class Bitmap;
class Graphics;
class Image;
}

class ScaledPictureCache {
public:
    ScaledPictureCache();
    ~ScaledPictureCache();
    ScaledPictureCache(const ScaledPictureCache&) = delete;
    ScaledPictureCache& operator=(const ScaledPictureCache&) = delete;

    // The picture scaled to the device pixels that `dest` (world units) covers on `graphics`,
    // with `aligned` set to the world rectangle that lays it pixel on pixel. Null, leaving
    // `aligned` alone, when the graphics turns, mirrors or smooths nothing (nearest neighbour),
    // when the picture would not become smaller, or when it has no pixels.
    Gdiplus::Image* Lookup(const Gdiplus::Image& picture, const Gdiplus::Graphics& graphics,
                           const Gdiplus::RectF& dest, Gdiplus::RectF* aligned);

private:
    qint64 m_key = 0;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<Gdiplus::Bitmap> m_scaled;
};
