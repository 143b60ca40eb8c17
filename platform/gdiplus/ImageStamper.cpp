/*
 * Lands small images on device pixels, either by blending rows straight into the painter's QImage
 * or by handing them to drawImage. The constructor makes that choice once: m_bits stays null
 * unless the painter's target and state allow direct blending. Draw and DrawTinted both branch on
 * it, and the destructor puts back a transform that the drawImage route had to reset.
 */
#include "platform/gdiplus/ImageStamper.h"

#include "platform/gdiplus/PixelBlend.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdint>

namespace Gdiplus {

using PixelBlend::BlendRow;
using PixelBlend::ByteMul;

ImageStamper::ImageStamper(QPainter& painter) : m_painter(painter)
{
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image)
        return;
    auto* image = static_cast<QImage*>(device);
    // The raster engine blends a premultiplied image onto RGB32 pixels with the same
    // arithmetic as onto premultiplied ones: an opaque pixel stays opaque.
    const QImage::Format format = image->format();
    // Each of these conditions would make drawImage do more than a plain source-over of whole
    // rows, so one of them is enough to leave m_bits null.
    if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) ||
        image->devicePixelRatio() != 1.0 ||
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
    // The painter is held by reference and written here, so it must outlive the stamper.
    if (m_reset)
        m_painter.setTransform(m_transform);
}

void ImageStamper::Draw(const QImage& image, QPoint at)
{
    if (!m_bits || image.format() != QImage::Format_ARGB32_Premultiplied) {
        if (!m_reset)
            m_transform = m_painter.transform();
        // A scale or rotation would distort the image, so it is replaced by the identity once and
        // stays so for later calls; m_reset then stops m_transform being overwritten with that
        // identity.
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
    // Clips to the device: a 10-pixel-wide image at x = -3 gives x0 = 0 and x1 = 7, and its source
    // rows start at column 3. The far edges are summed in 64 bits so that a large position cannot
    // overflow int.
    const int x0 = std::max(at.x(), 0), y0 = std::max(at.y(), 0);
    const int x1 = int(std::min<int64_t>(int64_t(at.x()) + image.width(), m_width));
    const int y1 = int(std::min<int64_t>(int64_t(at.y()) + image.height(), m_height));
    for (int y = y0; y < y1; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(image.constScanLine(y - at.y())) + (x0 - at.x());
        auto* dst = reinterpret_cast<uint32_t*>(m_bits + y * m_bytesPerLine) + x0;
        BlendRow(src, dst, x1 - x0);
    }
}

void ImageStamper::DrawTinted(const QImage& coverage, uint32_t colour, QPoint at)
{
    if (coverage.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const auto tint = [colour](const uint32_t* from, uint32_t* to, int n) {
        // White premultiplied coverage has its coverage in the alpha byte, so 0x80808080 scales
        // the colour by 128.
        for (int i = 0; i < n; ++i)
            to[i] = ByteMul(colour, from[i] >> 24);
    };
    if (!m_bits) {
        QImage tinted(coverage.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < coverage.height(); ++y)
            tint(reinterpret_cast<const uint32_t*>(coverage.constScanLine(y)),
                 reinterpret_cast<uint32_t*>(tinted.scanLine(y)), coverage.width());
        // With m_bits null, Draw takes its drawImage route for the tinted copy.
        Draw(tinted, at);
        return;
    }
    const int x0 = std::max(at.x(), 0), y0 = std::max(at.y(), 0);
    const int x1 = int(std::min<int64_t>(int64_t(at.x()) + coverage.width(), m_width));
    const int y1 = int(std::min<int64_t>(int64_t(at.y()) + coverage.height(), m_height));
    // A row of tinted pixels at a time: glyphs are far narrower than this.
    constexpr int kRow = 256;
    uint32_t row[kRow];
    for (int y = y0; y < y1; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(coverage.constScanLine(y - at.y())) + (x0 - at.x());
        auto* dst = reinterpret_cast<uint32_t*>(m_bits + y * m_bytesPerLine) + x0;
        // Wider rows go through the stack buffer in pieces: 600 pixels are blended as 256, 256 and
        // 88.
        for (int x = x0; x < x1; x += kRow) {
            const int n = std::min(kRow, x1 - x);
            tint(src + (x - x0), row, n);
            BlendRow(row, dst + (x - x0), n);
        }
    }
}

} // namespace Gdiplus
