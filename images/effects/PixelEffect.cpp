#include "images/effects/PixelEffect.h"

#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"

#include <QPainter>

namespace PixelEffect {

uint8_t GuardOf(Op op)
{
    for (const OpGuard& g : kGuards)
        if (g.op == op)
            return g.guard;
    return kBitmapNotPngGif;
}

QImage* Pixels(CImageObject& image, Op op)
{
    const uint8_t guard = GuardOf(op);
    if ((guard & kRefusesMetafile) && image.m_nImageType == 2)
        return nullptr;
    if ((guard & kRefusesPngGif) && image.m_bPngGif)
        return nullptr;
    Gdiplus::Bitmap* bitmap = image.GetBitmap();
    QImage* pixels = bitmap ? bitmap->GetNativeImage() : nullptr;
    if (!pixels || pixels->isNull() || pixels->width() <= 0 || pixels->height() <= 0)
        return nullptr;
    // Effects read and write straight colours: a premultiplied or alpha-less picture is
    // brought to 32-bit ARGB once, and stays so.
    if (pixels->format() != QImage::Format_ARGB32)
        *pixels = pixels->convertToFormat(QImage::Format_ARGB32);
    return pixels->isNull() ? nullptr : pixels;
}

void IntoNewBitmap(CImageObject& image, QSize size, const std::function<void(QImage&)>& fill)
{
    QImage made(size, QImage::Format_ARGB32);
    if (made.isNull())
        return;
    made.fill(0);
    fill(made);
    delete image.m_pImage;
    image.m_pImage = new Gdiplus::Bitmap(made);
}

QPoint PageToPixel(const CImageObject& image, CPoint page)
{
    return QPoint(page.x - image.m_rcBounds.left, page.y - image.m_rcBounds.top);
}

QImage InsideMask(const QPainterPath& area, QSize size, QPointF offset)
{
    QImage mask(size, QImage::Format_Grayscale8);
    if (mask.isNull())
        return mask;
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Pixel (x, y) is filled when its centre is inside; the centre stands for the point
    // (x + offset.x, y + offset.y).
    p.translate(0.5 - offset.x(), 0.5 - offset.y());
    QPainterPath filled = area;
    filled.setFillRule(Qt::WindingFill);
    p.fillPath(filled, Qt::white);
    return mask;
}

} // namespace PixelEffect
