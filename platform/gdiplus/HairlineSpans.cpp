#include "platform/gdiplus/HairlineSpans.h"

#include "platform/gdiplus/PixelBlend.h"
#include "platform/gdiplus/RectSpans.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Gdiplus::HairlineSpans {

namespace {

// A point in 1/64 of a device pixel, as the line drawer holds the ends.
struct Fixed {
    int x, y;
};

class LineWriter {
public:
    LineWriter(const QImage& image, uint32_t pixel) : m_image(image), m_pixel(pixel) {}

    void Draw(Fixed from, Fixed to) const
    {
        int dx = to.x - from.x, dy = to.y - from.y;
        if (dx == 0 && dy == 0)
            return;
        // Along the longer axis: `major` runs along it, `minor` across.
        const bool across = std::abs(dx) >= std::abs(dy);
        int major0 = across ? from.x : from.y, minor0 = across ? from.y : from.x;
        int major1 = across ? to.x : to.y;
        if (!across)
            std::swap(dx, dy);
        if (major0 > major1) {
            std::swap(major0, major1);
            minor0 = across ? to.y : to.x;
            dx = -dx;
            dy = -dy;
        }
        // The slope in 16.16; the centre line's place (16.16) at the first column's centre.
        const int64_t slope = (int64_t(dy) << 16) / dx;
        const int first = major0 >> 6, last = (major1 - 1) >> 6;
        int64_t centre = (int64_t(minor0) << 10) + ((int64_t(first * 64 + 32 - major0) * slope + 32) >> 6);
        for (int i = first; i <= last; ++i, centre += slope) {
            // The part of the line inside this column, 0 to 256.
            const int length = (std::min(major1, (i + 1) * 64) - std::max(major0, i * 64)) * 4;
            const int64_t top = centre - 0x8000;
            const int near = int(top >> 16), share = int((top >> 8) & 0xff);
            const int nearCoverage = ((255 - share) * length) >> 8, farCoverage = (share * length) >> 8;
            if (across) {
                Blend(i, near, nearCoverage);
                Blend(i, near + 1, farCoverage);
            } else {
                Blend(near, i, nearCoverage);
                Blend(near + 1, i, farCoverage);
            }
        }
    }

private:
    void Blend(int x, int y, int coverage) const
    {
        if (coverage <= 0)
            return;
        const uint32_t source = coverage >= 255 ? m_pixel : PixelBlend::ByteMul(m_pixel, uint32_t(coverage));
        uint32_t& d = RectSpans::PixelRow(m_image, y)[x];
        d = source + PixelBlend::ByteMul(d, (~source) >> 24);
    }

    const QImage& m_image;
    uint32_t m_pixel;
};

} // namespace

bool Stroke(QPainter& painter, const QPainterPath& lines, const QColor& colour, const QRect& clear)
{
    QImage* image = RectSpans::SpanImage(painter);
    if (!image || !colour.isValid() || !painter.testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform& t = painter.transform();
    if (t.type() > QTransform::TxScale || std::fabs(t.m11()) != std::fabs(t.m22()))
        return false;
    // A pixel of room inside the area: the drawer reaches half a pixel across a line's centre.
    const QRect area = clear.intersected(image->rect());
    const double left = area.left() + 1, top = area.top() + 1, right = area.right() - 1, bottom = area.bottom() - 1;
    const int count = lines.elementCount();
    std::vector<Fixed> points;
    std::vector<bool> starts;
    points.reserve(size_t(count));
    starts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = lines.elementAt(i);
        if (!e.isMoveTo() && !e.isLineTo())
            return false;
        const QPointF p = t.map(QPointF(e.x, e.y));
        if (!(p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom))
            return false;
        points.push_back({int(p.x() * 64), int(p.y() * 64)});
        starts.push_back(e.isMoveTo());
    }
    const uint32_t pixel = RectSpans::EnginePixel(colour);
    if (pixel == 0)
        return true;
    const LineWriter writer(*image, pixel);
    for (size_t i = 1; i < points.size(); ++i)
        if (!starts[i])
            writer.Draw(points[i - 1], points[i]);
    return true;
}

} // namespace Gdiplus::HairlineSpans
