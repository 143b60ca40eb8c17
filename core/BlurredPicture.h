#pragma once
// The kept blurred picture of an effect (the soft bevels of shapes, the bevels and blurred
// fills of text art): made again only when its size or what it was made from changes, then
// laid over the object's outline as a texture.
#include "core/RenderStyleCacheKey.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdiplus/GdiplusTypes.h"

#include <cstdint>
#include <functional>

namespace Gdiplus {
class Graphics;
class GraphicsPath;
}

// Keeps `hCache` a `width` x `height` picture made from `key`: when it is not, `draw` paints
// a new one on opaque black, which is turned into a GDI bitmap over `background` and blurred
// in place (radius |radius|, bounded by the picture, and the blur's direction code); `kept`
// then takes the key. False, with no picture kept, when one cannot be made.
bool KeepBlurredPicture(HBITMAP& hCache, RenderStyleCacheKey& kept, RenderStyleCacheKey key, int32_t width,
                        int32_t height, const Gdiplus::Color& background, int32_t radius, int direction,
                        const std::function<void(Gdiplus::Graphics&)>& draw);

// Fills `path` with the picture tiled from (x, y).
void FillWithPicture(Gdiplus::Graphics& graphics, HBITMAP hPicture, float x, float y,
                     const Gdiplus::GraphicsPath& path);
