#include "platform/gdi/CBitmap.h"

namespace {

// Larger bitmaps are refused rather than risking an allocation the machine cannot make.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

bool SizeOk(int width, int height)
{
    return width > 0 && height > 0 && int64_t(width) * height <= kMaxPixels;
}

} // namespace

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*pDC*/, int width, int height)
{
    if (m_hObject || !SizeOk(width, height))
        return FALSE;
    // Screens, printers and bitmaps alike: premultiplied ARGB, the raster engine's own format.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return FALSE;
    image.fill(0u);
    return Adopt(new GdiBitmap(std::move(image)));
}

BOOL CBitmap::CreateDIBSection(int width, int height)
{
    if (m_hObject || !SizeOk(width, height))
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(0xFF000000u);
    return Adopt(new GdiBitmap(std::move(image)));
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    const QImage* pixels = GetImage();
    if (!pixels || !info)
        return 0;
    const QImage& image = *pixels;
    info->bmType = 0;
    info->bmWidth = image.width();
    info->bmHeight = image.height();
    info->bmWidthBytes = LONG(image.bytesPerLine());
    info->bmPlanes = 1;
    info->bmBitsPixel = WORD(image.depth());
    info->bmBits = const_cast<uchar*>(image.constBits());
    return int(sizeof(BITMAP));
}
