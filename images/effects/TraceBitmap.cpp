#include "images/effects/TraceBitmap.h"

#include <QImage>

#include <algorithm>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A pixel is set when its red byte is not 255.
inline potrace_word IsSet(QRgb p) { return potrace_word((p & 0x00FF0000u) != 0x00FF0000u); }

#if defined(__SSE2__)
uint64_t ReverseBits(uint64_t v)
{
    v = ((v >> 1) & 0x5555555555555555u) | ((v & 0x5555555555555555u) << 1);
    v = ((v >> 2) & 0x3333333333333333u) | ((v & 0x3333333333333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((v & 0x0F0F0F0F0F0F0F0Fu) << 4);
    return __builtin_bswap64(v);
}

// 64 straight pixels four at a time: bit i of the mask is pixel i, then reversed so that the
// leftmost pixel is the top bit.
potrace_word PackWord64(const QRgb* in)
{
    const __m128i red = _mm_set1_epi32(0x00FF0000);
    uint64_t set = 0;
    for (int k = 0; k < 64; k += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k));
        const __m128i white = _mm_cmpeq_epi32(_mm_and_si128(px, red), red);
        set |= uint64_t(~_mm_movemask_ps(_mm_castsi128_ps(white)) & 0xF) << k;
    }
    return potrace_word(ReverseBits(set));
}
#endif

// One row of `count` pixels into words, the leftmost pixel of each word in its top bit.
template <bool kPremultiplied>
void PackRow(const QRgb* in, int count, potrace_word* out)
{
    constexpr int kBits = TraceBitmap::kBitsPerWord;
    for (int x0 = 0; x0 < count; x0 += kBits) {
        const int n = std::min(count - x0, kBits);
#if defined(__SSE2__)
        if constexpr (!kPremultiplied && kBits == 64) {
            if (n == kBits) {
                out[x0 / kBits] = PackWord64(in + x0);
                continue;
            }
        }
#endif
        potrace_word word = 0;
        for (int b = 0; b < n; ++b)
            word |= IsSet(kPremultiplied ? qUnpremultiply(in[x0 + b]) : in[x0 + b]) << (kBits - 1 - b);
        out[x0 / kBits] = word;
    }
}

} // namespace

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
        if (y >= readH) {
            bitmap->SetRun(y, 0, bitmap->m_w - 1);
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        if (premultiplied)
            PackRow<true>(in, readW, bitmap->RowMut(y));
        else
            PackRow<false>(in, readW, bitmap->RowMut(y));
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
