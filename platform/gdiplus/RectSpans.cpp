#include "platform/gdiplus/RectSpans.h"

#include "platform/gdiplus/PixelBlend.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRgba64>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Gdiplus::RectSpans {

QImage* SpanImage(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    // An opaque image blends as a premultiplied one whose every alpha is full.
    if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) ||
        image->devicePixelRatio() != 1.0 || painter.opacity() != 1.0 || painter.viewTransformEnabled() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

uint32_t EnginePixel(const QColor& colour) { return colour.rgba64().premultiplied().toArgb32(); }

uint32_t* PixelRow(const QImage& image, int y) { return PixelRows(image)[y]; }

PixelRows::PixelRows(const QImage& image)
    : m_bits(const_cast<uchar*>(image.constBits())), m_stride(image.bytesPerLine())
{
}

namespace {

// The coverage the engine gives the pixels of a rectangle by their place: [row][column], each
// 0 for the first pixel (the top or left side), 1 inside, 2 for the last.
using Coverage = std::array<std::array<uint8_t, 3>, 3>;

// A rectangle's sides as the engine's coverage depends on them: the fractions of a pixel at
// which they lie and how many pixels they span across, up to three (first, inside, last).
struct Sides {
    double left, top;  // from the first pixel's left or top, 0 <= f < 1
    double right, bottom; // from the last pixel's, 0 < f <= 1
    int columns, rows;               // 1 to 3
    bool antialias;
    Like like;
    bool operator==(const Sides&) const = default;
};

size_t qHash(const Sides& s, size_t seed)
{
    const std::array<uint64_t, 5> words = {std::bit_cast<uint64_t>(s.left), std::bit_cast<uint64_t>(s.top),
                                           std::bit_cast<uint64_t>(s.right), std::bit_cast<uint64_t>(s.bottom),
                                           uint64_t(s.columns) | uint64_t(s.rows) << 8 | uint64_t(s.antialias) << 16 |
                                               uint64_t(s.like) << 17};
    return qHashBits(words.data(), sizeof(words), seed);
}

// The probe lies one pixel in from its corner; a side of three pixels or more spans five, its
// inside three.
constexpr int kProbeFirst = 1, kProbeSide = 7;
constexpr int ProbeLast(int span) { return span >= 3 ? kProbeFirst + 4 : kProbeFirst + span - 1; }

// Reads the coverage from the engine's fill of a small rectangle with the same fractions in
// opaque white on a clear image, where each pixel's alpha is its coverage; false when the
// probe does not show one value for each side, corner and the inside.
bool Probe(const Sides& sides, Coverage& out)
{
    QImage probe(kProbeSide, kProbeSide, QImage::Format_ARGB32_Premultiplied);
    probe.fill(0u);
    {
        QPainter p(&probe);
        p.setRenderHint(QPainter::Antialiasing, sides.antialias);
        const int lastX = ProbeLast(sides.columns), lastY = ProbeLast(sides.rows);
        const QPointF from(kProbeFirst + sides.left, kProbeFirst + sides.top), to(lastX + sides.right, lastY + sides.bottom);
        if (sides.like == Like::FillRect) {
            p.fillRect(QRectF(from, to), QColor(255, 255, 255));
        } else {
            // Made as a path's outline of four lines is made for the engine.
            QPainterPath path;
            path.moveTo(from);
            path.lineTo(to.x(), from.y());
            path.lineTo(to);
            path.lineTo(from.x(), to.y());
            path.closeSubpath();
            p.fillPath(path, QColor(255, 255, 255));
        }
    }
    const int lastX = ProbeLast(sides.columns), lastY = ProbeLast(sides.rows);
    // Place 0 is the first pixel, 2 the last, 1 the inside; a side of one pixel has only the first.
    const auto placeOf = [](int i, int last) { return i == kProbeFirst ? 0 : i == last ? 2 : 1; };
    const auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(probe.constScanLine(y))[x]; };
    out = Coverage{};
    for (int y = kProbeFirst; y <= lastY; ++y)
        for (int x = kProbeFirst; x <= lastX; ++x)
            out[size_t(placeOf(y, lastY))][size_t(placeOf(x, lastX))] = uint8_t(at(x, y) >> 24);
    for (int y = 0; y < kProbeSide; ++y)
        for (int x = 0; x < kProbeSide; ++x) {
            const bool outside = x < kProbeFirst || x > lastX || y < kProbeFirst || y > lastY;
            const uint32_t c = outside ? 0u : out[size_t(placeOf(y, lastY))][size_t(placeOf(x, lastX))];
            if (at(x, y) != c * 0x01010101u)
                return false;
        }
    return sides.columns < 3 || sides.rows < 3 || out[1][1] == 255;
}

// The thread's probed coverages; a page holds few kinds of fractions.
const Coverage* CoverageOf(const Sides& sides)
{
    struct Entry {
        bool ok = false;
        Coverage coverage{};
    };
    thread_local QHash<Sides, Entry> probed;
    auto it = probed.find(sides);
    if (it == probed.end()) {
        if (probed.size() >= 4096)
            probed.clear();
        Entry e;
        e.ok = Probe(sides, e.coverage);
        it = probed.insert(sides, e);
    }
    return it->ok ? &it->coverage : nullptr;
}

uint32_t Covered(uint32_t pixel, uint8_t coverage)
{
    return coverage == 255 ? pixel : PixelBlend::ByteMul(pixel, coverage);
}

// Whether whole pixels [x0, x1] x [y0, y1] lie inside `clear` and the image.
bool Inside(const QImage& image, const QRect& clear, int x0, int y0, int x1, int y1)
{
    return clear.intersected(image.rect()).contains(QRect(QPoint(x0, y0), QPoint(x1, y1)));
}

} // namespace

bool Fill(QPainter& painter, const QRectF& device, const QColor& colour, const QRect& clear, Like like)
{
    QImage* image = SpanImage(painter);
    if (!image || !colour.isValid())
        return false;
    const double l = device.left(), t = device.top(), r = device.right(), b = device.bottom();
    // Coordinates the engine holds exactly in its fixed point, whatever whole pixel they lie on.
    for (const double v : {l, t, r, b})
        if (!(v >= 0 && v < 65536) || v * 256 != std::floor(v * 256))
            return false;
    // The pixels from the one the first side lies in to the one before the last side ends.
    const int x0 = int(l), y0 = int(t), x1 = int(std::ceil(r)) - 1, y1 = int(std::ceil(b)) - 1;
    if (r <= l || b <= t || !Inside(*image, clear, x0, y0, x1, y1))
        return false;
    const Coverage* coverage = CoverageOf(Sides{l - x0, t - y0, r - x1, b - y1, std::min(x1 - x0 + 1, 3),
                                                std::min(y1 - y0 + 1, 3), painter.testRenderHint(QPainter::Antialiasing), like});
    if (!coverage)
        return false;
    const uint32_t pixel = EnginePixel(colour);
    if (pixel == 0)
        return true;
    const PixelRows rows(*image);
    for (int y = y0; y <= y1; ++y) {
        const auto& c = (*coverage)[size_t(y == y0 ? 0 : y == y1 ? 2 : 1)];
        uint32_t* row = rows[y];
        if (c[0])
            PixelBlend::BlendSolid(Covered(pixel, c[0]), row + x0, 1);
        if (x1 - x0 >= 2 && c[1])
            PixelBlend::BlendSolid(Covered(pixel, c[1]), row + x0 + 1, x1 - x0 - 1);
        if (x1 > x0 && c[2])
            PixelBlend::BlendSolid(Covered(pixel, c[2]), row + x1, 1);
    }
    return true;
}

} // namespace Gdiplus::RectSpans
