#pragma once
// Small premultiplied images (glyphs, stamped fills) landed on whole device pixels of a raster
// painter, as QPainter::drawImage lands them: for an image of a few pixels the raster engine's
// per-call set-up costs many times the blending. Where the painter paints an ordinary
// premultiplied or RGB32 QImage without clip, opacity or view transform, the image is blended into the
// device's pixels here with the same source-over arithmetic; elsewhere drawImage does it.
#include <QPoint>
#include <QTransform>

#include <cstdint>

class QImage;
class QPainter;

namespace Gdiplus {

class ImageStamper {
public:
    // Looks once at what `painter` paints on; the painter's state must not change while the
    // stamper is in use, except through the stamper. The painter's transform is as it was
    // once the stamper is gone.
    explicit ImageStamper(QPainter& painter);
    ~ImageStamper();
    ImageStamper(const ImageStamper&) = delete;
    ImageStamper& operator=(const ImageStamper&) = delete;
    // Lands `image` (premultiplied ARGB) with its top left corner on device pixel `at`.
    void Draw(const QImage& image, QPoint at);
    // Lands `coverage` (an opaque white fill on a clear ground, as premultiplied ARGB) in the
    // opaque premultiplied `colour`: each pixel is the colour scaled by its coverage, which is
    // what the same fill in that colour leaves on a clear ground.
    void DrawTinted(const QImage& coverage, uint32_t colour, QPoint at);
    // Whether Draw blends into the device's pixels itself.
    bool Direct() const { return m_bits != nullptr; }

private:
    QPainter& m_painter;
    QTransform m_transform;      // the painter's own, put back when the stamper reset it
    bool m_reset = false;
    unsigned char* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace Gdiplus
