/*
 * Gives an effect one cached blurred picture and paints it as a texture. KeepBlurredPicture reuses
 * the caller's bitmap while size and key match; otherwise it draws into a temporary GDI+ bitmap,
 * converts that to a GDI bitmap and blurs it there. FillWithPicture then only reads the handle,
 * which stays the caller's to free.
 */
#include "core/BlurredPicture.h"

#include "core/BlurFilters.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <cstdlib>

// Changes in `background`, `radius`, `direction` or `draw` are not detected by themselves, so
// `key` must reflect them.
bool KeepBlurredPicture(HBITMAP& hCache, RenderStyleCacheKey& kept, RenderStyleCacheKey key, int32_t width,
                        int32_t height, const Gdiplus::Color& background, int32_t radius, int direction,
                        const std::function<void(Gdiplus::Graphics&)>& draw)
{
    if (hCache && hCache->Image().width() == width && hCache->Image().height() == height && key == kept)
        return true;
    // Dropped before anything can fail, so a false return leaves a null handle and the next call
    // tries again.
    if (hCache) {
        DeleteObject(hCache);
        hCache = nullptr;
    }
    if (width <= 0 || height <= 0)
        return false;
    Gdiplus::Bitmap picture(width, height, Gdiplus::PixelFormat32bppRGB);
    if (!picture.IsValid())
        return false;
    {
        Gdiplus::Graphics g(&picture);
        draw(g);
    }
    HBITMAP hbm = nullptr;
    if (picture.GetHBITMAP(background, &hbm) != Gdiplus::Ok || !hbm)
        return false;
    hCache = hbm;
    kept = std::move(key);
    // A blur wider than the picture changes nothing more, and an offset from a damaged file
    // must not size the kernel beyond memory.
    const int32_t r = int32_t(std::min<int64_t>(std::abs(int64_t(radius)), std::max(width, height)));
    // Radius -500 on a 120 x 40 picture gives r = 120.
    GaussianBlurBitmap(PixelViewOf(*hCache), float(r), direction);
    return true;
}

void FillWithPicture(Gdiplus::Graphics& graphics, HBITMAP hPicture, float x, float y,
                     const Gdiplus::GraphicsPath& path)
{
    if (!hPicture)
        return;
    Gdiplus::Bitmap blurred(hPicture, nullptr);
    Gdiplus::TextureBrush brush(&blurred, Gdiplus::WrapModeTile);
    brush.TranslateTransform(x, y);
    graphics.FillPath(&brush, &path);
}
