#include "platform/gdiplus/ImageStamper.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Gdiplus {

namespace {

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

// One row: d = s + d * (255 - alpha of s) / 255, which leaves d under a clear source and puts
// an opaque one in its place, as Qt's own blend does.
void BlendRow(const uint32_t* __restrict src, uint32_t* __restrict dst, int n)
{
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at once in 16-bit lanes, the same sums as ByteMul's.
    const __m128i low = _mm_set1_epi32(0x00ff00ff), high = _mm_set1_epi32(int(0xff00ff00u));
    const __m128i half = _mm_set1_epi16(0x80), ones = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i a = _mm_srli_epi32(_mm_xor_si128(s, ones), 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, low), a);
        __m128i ag = _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(d, 8), low), a);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
        ag = _mm_and_si128(_mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half), high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi32(s, _mm_or_si128(rb, ag)));
    }
#endif
    for (; i < n; ++i)
        dst[i] = src[i] + ByteMul(dst[i], (~src[i]) >> 24);
}

} // namespace

ImageStamper::ImageStamper(QPainter& painter) : m_painter(painter)
{
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image)
        return;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied || image->devicePixelRatio() != 1.0 ||
        painter.hasClipping() || painter.opacity() != 1.0 || painter.viewTransformEnabled() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return;
    // The pixels the engine paints into: constBits does not detach the image from it.
    m_bits = const_cast<unsigned char*>(image->constBits());
    m_bytesPerLine = image->bytesPerLine();
    m_width = image->width();
    m_height = image->height();
}

ImageStamper::~ImageStamper()
{
    if (m_reset)
        m_painter.setTransform(m_transform);
}

void ImageStamper::Draw(const QImage& image, QPoint at)
{
    if (!m_bits || image.format() != QImage::Format_ARGB32_Premultiplied) {
        if (!m_reset)
            m_transform = m_painter.transform();
        if (m_reset || m_transform.type() > QTransform::TxTranslate) {
            if (!m_reset)
                m_painter.setTransform(QTransform());
            m_reset = true;
            m_painter.drawImage(at, image);
        } else {
            // The painter lands a translated image on the whole pixel it maps to.
            m_painter.drawImage(QPointF(at.x() - m_transform.dx(), at.y() - m_transform.dy()), image);
        }
        return;
    }
    const int x0 = std::max(at.x(), 0), y0 = std::max(at.y(), 0);
    const int x1 = int(std::min<int64_t>(int64_t(at.x()) + image.width(), m_width));
    const int y1 = int(std::min<int64_t>(int64_t(at.y()) + image.height(), m_height));
    for (int y = y0; y < y1; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(image.constScanLine(y - at.y())) + (x0 - at.x());
        auto* dst = reinterpret_cast<uint32_t*>(m_bits + y * m_bytesPerLine) + x0;
        BlendRow(src, dst, x1 - x0);
    }
}

} // namespace Gdiplus
