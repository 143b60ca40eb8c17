#include "images/effects/TraceBitmap.h"

#include <QImage>

#include <algorithm>
#include <new>

std::optional<TraceBitmap> TraceBitmap::Cleared(int w, int h)
{
    if (w < 1 || h < 1 || int64_t(w) * int64_t(h) > kMaxPixels)
        return std::nullopt;
    const int dy = (w + kBitsPerWord - 1) / kBitsPerWord;
    TraceBitmap bitmap(w, h, dy);
    try {
        bitmap.m_words.assign(size_t(dy) * size_t(h), 0);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<TraceBitmap> TraceBitmap::FromPixels(const QImage& pixels, QSize size)
{
    std::optional<TraceBitmap> bitmap = Cleared(size.width(), size.height());
    if (!bitmap)
        return std::nullopt;
    // Straight 32-bit rows let each red byte be read as it is stored.
    const bool straight = pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGB32;
    const bool premultiplied = pixels.format() == QImage::Format_ARGB32_Premultiplied;
    QImage converted;
    if (!straight && !premultiplied && !pixels.isNull())
        converted = pixels.convertToFormat(QImage::Format_ARGB32);
    const QImage& source = straight || premultiplied ? pixels : converted;
    const int readW = std::min(source.width(), bitmap->m_w);
    const int readH = std::min(source.height(), bitmap->m_h);
    for (int y = 0; y < bitmap->m_h; ++y) {
        potrace_word* row = bitmap->RowMut(y);
        if (y >= readH) {
            bitmap->SetRun(y, 0, bitmap->m_w - 1);
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x0 = 0; x0 < readW; x0 += kBitsPerWord) {
            const int end = std::min(readW, x0 + kBitsPerWord);
            potrace_word word = 0;
            for (int x = x0; x < end; ++x) {
                const QRgb p = premultiplied ? qUnpremultiply(in[x]) : in[x];
                if (qRed(p) != 255)
                    word |= Mask(x);
            }
            row[x0 / kBitsPerWord] = word;
        }
        if (readW < bitmap->m_w)
            bitmap->SetRun(y, readW, bitmap->m_w - 1);
    }
    return bitmap;
}

void TraceBitmap::SetRun(int y, int x0, int x1)
{
    if (y < 0 || y >= m_h)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_w - 1);
    potrace_word* row = RowMut(y);
    for (int x = x0; x <= x1;) {
        const int word = x / kBitsPerWord;
        const int last = std::min(x1, (word + 1) * kBitsPerWord - 1);
        // The bits from x to last of this word, the leftmost pixel highest.
        const int high = kBitsPerWord - 1 - x % kBitsPerWord;
        const int low = kBitsPerWord - 1 - last % kBitsPerWord;
        const potrace_word upTo = high == kBitsPerWord - 1 ? ~potrace_word(0) : (potrace_word(1) << (high + 1)) - 1;
        const potrace_word below = (potrace_word(1) << low) - 1;
        row[word] |= upTo & ~below;
        x = last + 1;
    }
}

potrace_bitmap_t TraceBitmap::View()
{
    potrace_bitmap_t view;
    view.w = m_w;
    view.h = m_h;
    view.dy = m_dy;
    view.map = m_words.data();
    return view;
}
