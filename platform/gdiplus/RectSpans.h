#pragma once
// Solid fills of rectangles whose sides run along the device axes, written into the image as
// rows of spans instead of through the raster engine: its rasteriser, its span set-up and its
// hand-over of large fills to other threads cost more than the pixels of a large rectangle.
// The pixels are the engine's own to the bit: the coverage of each side, of each corner and of
// the inside is read once from the engine's fill of a small rectangle whose sides lie at the
// same fractions of a pixel (a whole-pixel move leaves the engine's coverage as it is), and
// each pixel is blended with the engine's rounding.
#include <QColor>
#include <QRect>
#include <QRectF>

#include <cstdint>

class QImage;
class QPainter;

namespace Gdiplus::RectSpans {

// The image `painter` paints on where spans can be written into it directly: a raster painter
// on a 32-bit RGB or premultiplied image, at full opacity, composing source over; else null.
QImage* SpanImage(QPainter& painter);
// `colour` premultiplied as the engine blends it (through sixteen bits a channel).
uint32_t EnginePixel(const QColor& colour);
// Row `y` of a 32-bit image, written in place without detaching it.
uint32_t* PixelRow(const QImage& image, int y);

// The rows of a 32-bit image as PixelRow gives them, its bits and stride read once: for
// writers that reach a row for every few pixels.
class PixelRows {
public:
    explicit PixelRows(const QImage& image);
    uint32_t* operator[](int y) const { return reinterpret_cast<uint32_t*>(m_bits + qsizetype(y) * m_stride); }

private:
    uchar* m_bits;
    qsizetype m_stride;
};

// Fills `device` (device pixels, sides at any fraction) in `colour` on `painter`'s image as
// the engine's fill of the rectangle would (antialiased as the painter is). Draws
// nothing and returns false where the caller must fill: a painter that is not a raster one on
// a 32-bit RGB or premultiplied image, opacity, a composition other than source over, a
// side off the engine's fixed-point grid or a rectangle reaching outside `clear` (the device
// area no clip edge cuts).
// The engine rasterises a rectangle given to fillRect and a path of four lines apart: `like`
// says which of the two the pixels must be.
enum class Like { Path, FillRect };
bool Fill(QPainter& painter, const QRectF& device, const QColor& colour, const QRect& clear, Like like);

} // namespace Gdiplus::RectSpans
