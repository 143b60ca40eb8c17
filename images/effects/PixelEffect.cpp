/*
 * Refuses, fetches, replaces and masks pictures for the effects. An effect calls Pixels with its
 * Op, which looks up the guard and hands back writable 32-bit rows owned by the image's bitmap, or
 * null when nothing may be touched. An effect that changes the picture's size goes through
 * IntoNewBitmap instead, which replaces the bitmap, so row pointers taken earlier are dead
 * afterwards.
 */
#include "images/effects/PixelEffect.h"

#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"


namespace PixelEffect {

uint8_t GuardOf(Op op)
{
    for (const OpGuard& g : kGuards)
        if (g.op == op)
            return g.guard;
    // An operation missing from kGuards gets the strictest guard.
    return kBitmapNotPngGif;
}

QImage* Pixels(CImageObject& image, Op op)
{
    // kNeedsPicture is not tested as a bit: a missing or empty picture is refused below whatever
    // the guard.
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
    // QImage leaves new pixels uninitialised.
    made.fill(0);
    fill(made);
    // Freed only after fill has run, so fill can still read the old picture.
    delete image.m_pImage;
    image.m_pImage = new Gdiplus::Bitmap(made);
}

QPoint PageToPixel(const CImageObject& image, CPoint page)
{
    // Not clamped: a point left of or above the bounds gives negative coordinates.
    return QPoint(page.x - image.m_rcBounds.left, page.y - image.m_rcBounds.top);
}

QImage InsideMask(const QRectF& box, bool ellipse, QSize size, QPointF offset)
{
    QImage mask(size, QImage::Format_Grayscale8);
    if (mask.isNull())
        return mask;
    const double cx = box.center().x(), cy = box.center().y();
    const double a = box.width() / 2, b = box.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = mask.scanLine(y);
        const double py = y + offset.y();
        // A box without height gets 2, whose square already exceeds 1, so no point counts as
        // inside.
        const double dy = b > 0 ? (py - cy) / b : 2;
        for (int x = 0; x < size.width(); ++x) {
            const double px = x + offset.x();
            bool inside;
            if (ellipse) {
                const double dx = a > 0 ? (px - cx) / a : 2;
                inside = dx * dx + dy * dy < 1;
            } else {
                inside = px >= box.left() && px < box.right() && py >= box.top() && py < box.bottom();
            }
            row[x] = inside ? 255 : 0;
        }
    }
    return mask;
}

} // namespace PixelEffect
