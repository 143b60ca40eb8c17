#pragma once
// Image objects over synthetic pictures for the pixel-effect tests.
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"

#include <QImage>

#include <memory>

// An image object holding `pixels` as a 32-bit ARGB bitmap over bounds at the origin.
inline std::unique_ptr<CImageObject> ImageOf(const QImage& pixels)
{
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(pixels.convertToFormat(QImage::Format_ARGB32));
    image->m_nImageType = 1;
    image->m_rcBounds = CRect(0, 0, pixels.width(), pixels.height());
    return image;
}

inline std::unique_ptr<CImageObject> Filled(int w, int h, QRgb colour)
{
    QImage pixels(w, h, QImage::Format_ARGB32);
    pixels.fill(colour);
    return ImageOf(pixels);
}

// The raw pixel, read without conversion.
inline QRgb At(const CImageObject& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.m_pImage->GetNativeImage()->constScanLine(y))[x];
}
