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
