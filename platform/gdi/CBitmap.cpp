#include "platform/gdi/CBitmap.h"

#include "platform/gdi/CDC.h"

namespace {

// Larger bitmaps are refused rather than risking an allocation the machine cannot make.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

bool SizeOk(int width, int height)
{
    return width > 0 && height > 0 && int64_t(width) * height <= kMaxPixels;
}

} // namespace

CBitmap::~CBitmap()
{
    DeleteObject();
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height)
{
    if (m_hBitmap || !SizeOk(width, height))
        return FALSE;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (pDC) {
        const QImage* target = pDC->GetTargetImage();
        if (target && !target->hasAlphaChannel())
            format = QImage::Format_RGB32;
    }
    QImage image(width, height, format);
    if (image.isNull())
        return FALSE;
    image.fill(format == QImage::Format_RGB32 ? 0xFF000000u : 0u);
    m_hBitmap = new GdiBitmap(std::move(image));
    return TRUE;
}

BOOL CBitmap::CreateDIBSection(int width, int height)
{
    if (m_hBitmap || !SizeOk(width, height))
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(0xFF000000u);
    m_hBitmap = new GdiBitmap(std::move(image));
    return TRUE;
}

BOOL CBitmap::Attach(HBITMAP bitmap)
{
    if (m_hBitmap || !bitmap)
        return FALSE;
    m_hBitmap = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach()
{
    HBITMAP h = m_hBitmap;
    m_hBitmap = nullptr;
    return h;
}

BOOL CBitmap::DeleteObject()
{
    if (!m_hBitmap)
        return FALSE;
    ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_hBitmap || !info)
        return 0;
    const QImage& image = m_hBitmap->Image();
    info->bmType = 0;
    info->bmWidth = image.width();
    info->bmHeight = image.height();
    info->bmWidthBytes = LONG(image.bytesPerLine());
    info->bmPlanes = 1;
    info->bmBitsPixel = WORD(image.depth());
    info->bmBits = const_cast<uchar*>(image.constBits());
    return int(sizeof(BITMAP));
}
