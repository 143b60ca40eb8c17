#include "platform/gdiplus/CoverageFill.h"

#include "platform/gdiplus/ExactSums.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PixelBlend.h"
#include "platform/gdiplus/RectSpans.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Gdiplus {

namespace {

// The calling thread's clear canvas and its painter; every fill leaves it clear again. It
// grows by 64 pixels at a time to the largest figure filled.
struct CoverageCanvas {
    QImage image;
    std::optional<QPainter> painter; // ends before its image goes

    bool Cover(QSize need)
    {
        if (!image.isNull() && image.width() >= need.width() && image.height() >= need.height())
            return true;
        painter.reset();
        const QSize size = need.expandedTo(image.size());
        image = QImage((size.width() + 63) & ~63, (size.height() + 63) & ~63, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        image.fill(0u);
        painter.emplace(&image);
        return true;
    }
};

[[gnu::noinline]] CoverageCanvas& ThreadCanvas()
{
    thread_local CoverageCanvas canvas;
    return canvas;
}

// The end of the run of `value` from `x` on, before `end`; four pixels at a time where it can.
int RunEnd(const uint32_t* row, int x, int end, uint32_t value)
{
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(value));
    while (x + 4 <= end &&
           _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), v)) == 0xffff)
        x += 4;
#endif
    while (x < end && row[x] == value)
        ++x;
    return x;
}

// Blends the canvas's coverage in [1, 1 + width) x [1, 1 + height) into `target` from `origin`
// in `pixel`, leaving the canvas clear: a fully covered run as one colour, each edge pixel by
// its own coverage.
void Land(const QImage& canvas, int width, int height, QImage& target, QPoint origin, uint32_t pixel)
{
    const int end = width + 1;
    for (int y = 1; y <= height; ++y) {
        uint32_t* from = RectSpans::PixelRow(canvas, y);
        uint32_t* to = RectSpans::PixelRow(target, origin.y() + y) + origin.x();
        int x = RunEnd(from, 1, end, 0u);
        const int first = x;
        int last = x;
        while (x < end) {
            const int run = RunEnd(from, x, end, 0xffffffffu);
            if (run > x) {
                PixelBlend::BlendSolid(pixel, to + x, run - x);
                x = run;
            } else if (from[x] != 0) {
                // White covered by c reads c in every channel.
                PixelBlend::BlendSolid(PixelBlend::ByteMul(pixel, from[x] >> 24), to + x, 1);
                ++x;
            } else {
                x = RunEnd(from, x, end, 0u);
                continue;
            }
            last = x;
        }
        if (last > first)
            std::fill(from + first, from + last, 0u);
    }
}

} // namespace

bool CoverageFill::Fill(QPainter& painter, const GraphicsPath& path, const QColor& colour, const QRect& clear,
                        const std::function<QPainterPath()>& makePath)
{
    if (colour.alpha() == 255 || !colour.isValid())
        return false;
    QImage* image = RectSpans::SpanImage(painter);
    const QTransform& t = painter.transform();
    const int count = path.GetPointCount();
    if (!image || t.type() > QTransform::TxScale || count <= 0 || !ShortScale(t.m11()) || !ShortScale(t.m22()))
        return false;
    // Every device coordinate exact, so that the figure moved by whole pixels is the same
    // figure to the engine's fixed point.
    DeviceBox bounds;
    for (int i = 0; i < count; ++i) {
        const PointF& w = path.Points()[size_t(i)];
        double x = 0, y = 0;
        if (!ExactDevicePoint(w.X, w.Y, t.m11(), t.m22(), t.dx(), t.dy(), &x, &y) || !bounds.Add(x, y))
            return false;
    }
    const QRect box = bounds.Box();
    if (box.width() > kMaxSide || box.height() > kMaxSide || !clear.intersected(image->rect()).contains(box))
        return false;
    // On the canvas the box lies one pixel in from the corner.
    const QPoint origin(box.left() - 1, box.top() - 1);
    double dx = 0, dy = 0;
    if (!ExactSum(t.dx(), -double(origin.x()), &dx) || !ExactSum(t.dy(), -double(origin.y()), &dy))
        return false;
    CoverageCanvas& canvas = ThreadCanvas();
    if (!canvas.Cover(QSize(box.width() + 2, box.height() + 2)))
        return false;
    QPainter& p = *canvas.painter;
    p.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::Antialiasing));
    p.setTransform(QTransform(t.m11(), 0, 0, t.m22(), dx, dy));
    p.fillPath(makePath(), Qt::white);
    Land(canvas.image, box.width(), box.height(), *image, origin, RectSpans::EnginePixel(colour));
    return true;
}

} // namespace Gdiplus
