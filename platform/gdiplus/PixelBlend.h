#pragma once
// Source-over blending of premultiplied ARGB pixels with the raster engine's own rounding, for
// the places that land kept pixels into an image themselves.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Gdiplus::PixelBlend {

// x * a / 255 per channel, rounded as Qt's raster blends round it.
inline uint32_t ByteMul(uint32_t x, uint32_t a)
{
    uint32_t t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

#if defined(__SSE2__)
// Four pixels at once in 16-bit lanes, the same sums as ByteMul's: d = s + d * a / 255, `a`
// in every 16-bit lane of its pixel.
inline void BlendFour(__m128i s, __m128i a, uint32_t* dst)
{
    const __m128i low = _mm_set1_epi32(0x00ff00ff), high = _mm_set1_epi32(int(0xff00ff00u));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, low), a);
    __m128i ag = _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), low), a);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_and_si128(_mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half), high);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_add_epi32(s, _mm_or_si128(rb, ag)));
}
#endif

// One row: d = s + d * (255 - alpha of s) / 255, which leaves d under a clear source and puts
// an opaque one in its place, as Qt's own blend does.
inline void BlendRow(const uint32_t* __restrict src, uint32_t* __restrict dst, int n)
{
    int i = 0;
#if defined(__SSE2__)
    // Each pixel's 255 - alpha in both lanes of the pixel.
    const __m128i ones = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i a = _mm_srli_epi32(_mm_xor_si128(s, ones), 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        BlendFour(s, a, dst + i);
    }
#endif
    for (; i < n; ++i)
        dst[i] = src[i] + ByteMul(dst[i], (~src[i]) >> 24);
}

// `n` pixels of one colour: an opaque one is written, a translucent one blended.
inline void BlendSolid(uint32_t colour, uint32_t* dst, int n)
{
    if ((colour >> 24) == 0xff) {
        for (int i = 0; i < n; ++i)
            dst[i] = colour;
        return;
    }
    const uint32_t keep = (~colour) >> 24;
    int i = 0;
#if defined(__SSE2__)
    // One source for every four: no pixel is unpacked or converted on its own.
    const __m128i s = _mm_set1_epi32(int(colour)), a = _mm_set1_epi16(short(keep));
    for (; i + 4 <= n; i += 4)
        BlendFour(s, a, dst + i);
#endif
    for (; i < n; ++i)
        dst[i] = colour + ByteMul(dst[i], keep);
}

} // namespace Gdiplus::PixelBlend
