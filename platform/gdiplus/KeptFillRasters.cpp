#include "platform/gdiplus/KeptFillRasters.h"

#include "platform/gdiplus/ExactSums.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PixelBlend.h"
#include "platform/gdiplus/RecentCache.h"
#include "platform/gdiplus/RectSpans.h"

#include <QBrush>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Gdiplus {

namespace {

// The covered pixels of a figure as runs, each a header word (canvas row and column, length,
// and whether one pixel stands for all) followed by that pixel or by all of them. Compact,
// because landing reads it all again on every paint.
struct Raster {
    std::vector<uint32_t> words;
    size_t Bytes() const { return words.size() * sizeof(uint32_t); }
};

constexpr uint32_t kSolidFlag = 1u << 30;
constexpr uint32_t Header(int y, int x, int n, bool solid)
{
    return uint32_t(y) | uint32_t(x) << 10 | uint32_t(n - 1) << 20 | (solid ? kSolidFlag : 0u);
}

struct Entry {
    size_t check = 0; // a second hash of the key, with another seed
    Raster raster;
};

// A run of equal pixels this long is kept as one pixel.
constexpr int kSolidRun = 8;
constexpr size_t kMaxBytes = size_t(64) << 20;
// A kept figure's pixels lie from one pixel in, and a run's row, column and length take ten bits.
static_assert(KeptFillRasters::kMaxSide + 4 <= 1024, "a kept figure's runs must fit their header");

// The canvas the engine fills a figure on once more; cleared after each use. It grows to the
// device's size for the fills kept at their own place.
class Canvas {
public:
    bool Cover(int width, int height)
    {
        if (width > KeptFillRasters::kMaxCanvasSide || height > KeptFillRasters::kMaxCanvasSide)
            return false;
        if (width > m_image.width() || height > m_image.height()) {
            m_painter.reset();
            const auto grown = [](int need, int had) {
                return std::min((std::max(need, had) + 255) & ~255, KeptFillRasters::kMaxCanvasSide);
            };
            QImage image(grown(width, m_image.width()), grown(height, m_image.height()), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return false;
            image.fill(0u);
            m_image = std::move(image);
        }
        if (!m_painter)
            m_painter = std::make_unique<QPainter>(&m_image);
        return true;
    }
    QPainter& Painter() { return *m_painter; }
    // constBits leaves the painter's buffer attached to the image.
    uint32_t* Row(int y) { return RectSpans::PixelRow(m_image, y); }

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter; // ends before its image goes
};

class Kept {
public:
    const Raster* Find(size_t hash, size_t check) const
    {
        const auto it = m_entries.constFind(hash);
        return it != m_entries.constEnd() && it->check == check ? &it->raster : nullptr;
    }
    const Raster& Keep(size_t hash, size_t check, Raster raster)
    {
        if (const auto it = m_entries.constFind(hash); it != m_entries.constEnd())
            m_bytes -= std::min(m_bytes, it->raster.Bytes());
        m_bytes += raster.Bytes();
        if (m_bytes > kMaxBytes) {
            m_entries.clear();
            m_bytes = raster.Bytes();
        }
        return m_entries.insert(hash, Entry{check, std::move(raster)})->raster;
    }
    void Forget()
    {
        m_entries.clear();
        m_bytes = 0;
        m_seen.clear();
    }
    // Whether a figure was looked up before; the first look-up notes it.
    bool SeenBefore(size_t id)
    {
        if (m_seen.size() >= kMaxSeen)
            m_seen.clear();
        const qsizetype before = m_seen.size();
        m_seen.insert(id);
        return m_seen.size() == before;
    }
    Canvas& Paper() { return m_canvas; }
    int Count() const { return int(m_entries.size()); }

private:
    static constexpr qsizetype kMaxSeen = 1 << 16;
    QHash<size_t, Entry> m_entries;
    size_t m_bytes = 0;
    QSet<size_t> m_seen;
    Canvas m_canvas;
};

[[gnu::noinline]] Kept& ThreadKept()
{
    thread_local Kept kept;
    return kept;
}

thread_local int t_oneOffDepth = 0;

// The image `painter` paints on, where pixels can be landed into it directly.
// Only a premultiplied one: the kept rasters land with their own alpha.
QImage* DirectImage(QPainter& painter)
{
    QImage* image = RectSpans::SpanImage(painter);
    return image && image->format() == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

void AddPoint(CacheKey& key, const QPointF& p)
{
    key.Add(p.x());
    key.Add(p.y());
}

// The words of a brush whose pixels depend only on the device place they are painted at: false
// for a kind not kept. Gradients are not: the engine blends their edges more finely than eight
// bits a channel, which kept pixels cannot repeat.
bool AddBrush(CacheKey& key, const QBrush& brush)
{
    key.Add(uint32_t(brush.style()));
    const QTransform& t = brush.transform();
    for (const double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        key.Add(v);
    switch (brush.style()) {
    case Qt::SolidPattern: key.Add(std::bit_cast<double>(brush.color().rgba64())); return true;
    case Qt::TexturePattern: key.Add(std::bit_cast<double>(brush.textureImage().cacheKey())); return true;
    default: return false;
    }
}

// The covered pixels of the canvas inside `box`, placed from `origin`; leaves the box clear.
Raster Collect(Canvas& canvas, const QRect& box, QPoint origin)
{
    Raster r;
    const int x0 = box.left(), y0 = box.top(), x1 = box.right() + 1, y1 = box.bottom() + 1;
    // A figure's rows mostly hold an edge, an inside of one colour and another edge.
    r.words.reserve(size_t(box.height()) * 12);
    const auto loose = [&](int y, const uint32_t* row, int from, int to) {
        r.words.push_back(Header(y - origin.y(), from - origin.x(), to - from, false));
        r.words.insert(r.words.end(), row + from, row + to);
    };
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = canvas.Row(y);
        int x = x0;
        while (x < x1) {
            // A thin figure's box is mostly clear: four pixels at a time there.
            while (x + 4 <= x1 && (row[x] | row[x + 1] | row[x + 2] | row[x + 3]) == 0)
                x += 4;
            if (x >= x1)
                break;
            if (row[x] == 0) {
                ++x;
                continue;
            }
            int end = x;
            while (end < x1 && row[end] != 0)
                ++end;
            // Split the covered stretch into runs of one pixel value and the pixels between.
            int from = x;
            for (int i = x; i < end;) {
                int same = i + 1;
                while (same < end && row[same] == row[i])
                    ++same;
                if (same - i >= kSolidRun) {
                    if (i > from)
                        loose(y, row, from, i);
                    r.words.push_back(Header(y - origin.y(), i - origin.x(), same - i, true));
                    r.words.push_back(row[i]);
                    from = same;
                }
                i = same;
            }
            if (end > from)
                loose(y, row, from, end);
            std::fill(row + x, row + end, 0u);
            x = end;
        }
    }
    r.words.shrink_to_fit();
    return r;
}

void Land(QImage& image, const Raster& r, int shiftX, int shiftY)
{
    uchar* bits = const_cast<uchar*>(image.constBits()); // the engine's buffer, not a copy
    const qsizetype stride = image.bytesPerLine();
    const auto at = [&](uint32_t header) {
        const int y = int(header & 1023u), x = int(header >> 10 & 1023u);
        return reinterpret_cast<uint32_t*>(bits + qsizetype(y + shiftY) * stride) + (x + shiftX);
    };
    const uint32_t* w = r.words.data();
    const uint32_t* const end = w + r.words.size();
    // The rows lie far apart in the device: ask for all of them before blending any.
    for (const uint32_t* p = w; p < end;) {
        __builtin_prefetch(at(*p), 1);
        p += (*p & kSolidFlag) ? 2 : 2 + (*p >> 20 & 1023u);
    }
    while (w < end) {
        const uint32_t header = *w++;
        const int n = int(header >> 20 & 1023u) + 1;
        if (header & kSolidFlag) {
            PixelBlend::BlendSolid(*w++, at(header), n);
        } else {
            PixelBlend::BlendRow(w, at(header), n);
            w += n;
        }
    }
}

// The figure as Fill reads it: its points in world units, its point kinds and its fill rule,
// and where it came from (a GraphicsPath's kinds and a QPainterPath's are told apart).
struct FigureView {
    const std::vector<QPointF>& points;
    const std::vector<uint8_t>& types;
    uint32_t source = 0;
    bool winding = false;
    bool keepWhenSeenBefore = false; // kept from its second fill on
};

// Where a texture laid out by whole device pixels lies on the canvas: the brush's device
// translation as the engine works it out for `t` and for the canvas transform `onCanvas`, when
// both are whole translations that differ by exactly `origin` and nothing else moves the
// texture. The engine then samples each pixel from the texture at its place less that
// translation, so the fill moves with the figure by whole pixels.
std::optional<QPointF> WholePixelTexture(const QPainter& painter, const QBrush& brush, const QTransform& t,
                                         const QTransform& onCanvas, QPoint origin)
{
    if (brush.style() != Qt::TexturePattern || painter.brushOrigin() != QPoint(0, 0))
        return std::nullopt;
    const QTransform device = brush.transform() * t, canvas = brush.transform() * onCanvas;
    const auto whole = [](double v) { return v == std::floor(v) && std::fabs(v) < 1e7; };
    if (device.type() > QTransform::TxTranslate || canvas.type() > QTransform::TxTranslate || !whole(device.dx())
        || !whole(device.dy()) || canvas.dx() != device.dx() - origin.x() || canvas.dy() != device.dy() - origin.y())
        return std::nullopt;
    return QPointF(canvas.dx(), canvas.dy());
}

// The clip's elements moved by -`origin` into `key`, and false unless every coordinate moves
// exactly and the clip lies inside `box`, where the canvas holds it as the device does.
bool AddClip(CacheKey& key, const QPainterPath& clip, const QRect& box, QPoint origin, bool shifted)
{
    const int n = clip.elementCount();
    if (n == 0)
        return false;
    key.Add(uint32_t(n) | uint32_t(clip.fillRule() == Qt::WindingFill) << 31);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = clip.elementAt(i);
        if (!(e.x >= box.left() && e.x <= box.right() + 1 && e.y >= box.top() && e.y <= box.bottom() + 1))
            return false;
        double x = e.x, y = e.y;
        if (shifted && !(ExactSum(e.x, -double(origin.x()), &x) && ExactSum(e.y, -double(origin.y()), &y)))
            return false;
        key.Add(uint32_t(e.type));
        key.Add(x);
        key.Add(y);
    }
    return true;
}

// The figure's points and kinds as FillFigure reads them, reused by the thread's fills.
struct FigureScratch {
    std::vector<QPointF> points;
    std::vector<uint8_t> types;
    std::vector<QPointF> device;
};

// Out of line, as ThreadKey is.
[[gnu::noinline]] FigureScratch& ThreadScratch()
{
    thread_local FigureScratch scratch;
    return scratch;
}

bool FillFigure(QPainter& painter, const FigureView& figure, const QBrush& brush, const QRect& clear,
                const std::function<QPainterPath()>& makePath, const QPainterPath* clip)
{
    const int count = int(figure.points.size());
    if (t_oneOffDepth > 0 || count <= 0 || brush.style() == Qt::NoBrush || clear.isEmpty())
        return false;
    QImage* image = DirectImage(painter);
    const QTransform& t = painter.transform();
    if (!image || t.type() > QTransform::TxScale)
        return false;
    // A solid colour is the same wherever it lands. Where every device coordinate is exact,
    // the engine's fixed-point outline moves by whole pixels with the figure, so its coverage
    // does too: a solid fill kept at one place lands at any other whole-pixel shift, and so
    // does a texture laid out by whole device pixels, which moves with it. Other textures
    // are worked out from the device place of each pixel: those, and fills mapped inexactly,
    // are kept for the same place only, filled on a canvas laid out as the device.
    const bool solid = brush.style() == Qt::SolidPattern;
    bool shifts = (solid || brush.style() == Qt::TexturePattern) && ShortScale(t.m11()) && ShortScale(t.m22());
    // The device pixels the fill can touch: its control points' bounds and one pixel round.
    std::vector<QPointF>& device = ThreadScratch().device;
    device.resize(size_t(count));
    DeviceBox bounds;
    for (int i = 0; i < count; ++i) {
        double x = 0, y = 0;
        const QPointF& w = figure.points[size_t(i)];
        shifts = ExactDevicePoint(w.x(), w.y(), t.m11(), t.m22(), t.dx(), t.dy(), &x, &y) && shifts;
        if (!bounds.Add(x, y))
            return false;
        device[size_t(i)] = QPointF(x, y);
    }
    const QRect box = bounds.Box();
    // Inside the device, so every coordinate is positive and the engine's truncation to fixed
    // point is a floor, which whole-pixel shifts leave alone.
    if (box.width() > KeptFillRasters::kMaxSide || box.height() > KeptFillRasters::kMaxSide
        || !clear.intersected(image->rect()).contains(box))
        return false;
    // A shifted fill is filled on the canvas with its box one pixel in from the corner.
    const QPoint origin(box.left() - 1, box.top() - 1);
    // A failed check leaves the fill at its own place, the canvas laid out as the device.
    double canvasDx = t.dx(), canvasDy = t.dy();
    if (shifts) {
        double dx = 0, dy = 0;
        shifts = ExactSum(t.dx(), -double(origin.x()), &dx) && ExactSum(t.dy(), -double(origin.y()), &dy);
        if (shifts) {
            canvasDx = dx;
            canvasDy = dy;
        }
    }
    const QTransform onCanvas(t.m11(), 0, 0, t.m22(), canvasDx, canvasDy);
    std::optional<QPointF> texture;
    if (shifts && !solid) {
        texture = WholePixelTexture(painter, brush, t, onCanvas, origin);
        if (!texture) {
            shifts = false;
            canvasDx = t.dx();
            canvasDy = t.dy();
        }
    }

    CacheKey& key = ThreadKey<KeptFillRasters>();
    key.Clear();
    key.Add(uint32_t(count));
    key.Add(uint32_t(figure.winding) | uint32_t(painter.testRenderHint(QPainter::Antialiasing)) << 1 |
            uint32_t(painter.testRenderHint(QPainter::SmoothPixmapTransform)) << 2 | uint32_t(shifts) << 3 |
            uint32_t(clip != nullptr) << 4 | figure.source << 5);
    key.Add(t.m11());
    key.Add(t.m22());
    if (shifts) {
        if (solid) {
            key.Add(uint32_t(brush.color().rgba()));
        } else {
            key.Add(std::bit_cast<double>(brush.textureImage().cacheKey()));
            AddPoint(key, *texture);
        }
        for (const QPointF& d : device)
            AddPoint(key, d - QPointF(origin)); // exact: a smaller positive value of the same grid
    } else {
        if (!AddBrush(key, brush))
            return false;
        AddPoint(key, QPointF(painter.brushOrigin())); // whole pixels: only device contexts set it
        key.Add(t.dx());
        key.Add(t.dy());
        for (const QPointF& w : figure.points)
            AddPoint(key, w);
    }
    for (int i = 0; i < count; i += 4) {
        uint32_t w = 0;
        for (int j = 0; j < 4 && i + j < count; ++j)
            w |= uint32_t(figure.types[size_t(i + j)]) << (8 * j);
        key.Add(w);
    }
    if (clip && !AddClip(key, *clip, box, origin, shifts))
        return false;
    // Two hashes of the key with different seeds stand for it: 128 bits leave no room for a
    // figure to be taken for another.
    const size_t hash = HashOf(key), check = HashOf(key, 0x9e3779b97f4a7c15u);
    Kept& kept = ThreadKept();
    const Raster* raster = kept.Find(hash, check);
    if (!raster && figure.keepWhenSeenBefore && !kept.SeenBefore(hash ^ check))
        return false;
    if (!raster) {
        Canvas& canvas = kept.Paper();
        // The engine fills the figure as on the device: by the same scale, whole pixels away
        // or at the same place.
        const QRect on = shifts ? QRect(1, 1, box.width(), box.height()) : box;
        if (!canvas.Cover(on.right() + 2, on.bottom() + 2))
            return false;
        QPainter& p = canvas.Painter();
        p.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::Antialiasing));
        p.setRenderHint(QPainter::SmoothPixmapTransform, painter.testRenderHint(QPainter::SmoothPixmapTransform));
        if (clip) {
            p.setTransform(QTransform());
            p.setClipPath(shifts ? clip->translated(-origin.x(), -origin.y()) : *clip);
        }
        p.setTransform(QTransform(t.m11(), 0, 0, t.m22(), canvasDx, canvasDy));
        p.setBrushOrigin(shifts ? QPoint() : painter.brushOrigin());
        p.fillPath(makePath(), brush);
        if (clip)
            p.setClipping(false);
        Raster made = Collect(canvas, on, shifts ? QPoint(0, 0) : origin);
        raster = &kept.Keep(hash, check, std::move(made));
    }
    Land(*image, *raster, origin.x(), origin.y());
    return true;
}

} // namespace

bool KeptFillRasters::Fill(QPainter& painter, const GraphicsPath& path, const QBrush& brush, const QRect& clear,
                           const std::function<QPainterPath()>& makePath, const QPainterPath* clip)
{
    FigureScratch& scratch = ThreadScratch();
    std::vector<QPointF>& points = scratch.points;
    std::vector<uint8_t>& types = scratch.types;
    const int count = path.GetPointCount();
    points.resize(size_t(std::max(count, 0)));
    types.resize(points.size());
    for (int i = 0; i < count; ++i) {
        const PointF& p = path.Points()[size_t(i)];
        points[size_t(i)] = QPointF(p.X, p.Y);
        types[size_t(i)] = path.Types()[size_t(i)];
    }
    return FillFigure(painter, FigureView{points, types, 0, path.GetFillMode() == FillModeWinding}, brush, clear,
                      makePath, clip);
}

bool KeptFillRasters::Fill(QPainter& painter, const QPainterPath& path, const QBrush& brush, const QRect& clear)
{
    FigureScratch& scratch = ThreadScratch();
    std::vector<QPointF>& points = scratch.points;
    std::vector<uint8_t>& types = scratch.types;
    const int count = path.elementCount();
    points.resize(size_t(count));
    types.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        points[size_t(i)] = QPointF(e.x, e.y);
        types[size_t(i)] = uint8_t(e.type);
    }
    return FillFigure(painter, FigureView{points, types, 1, path.fillRule() == Qt::WindingFill, true}, brush, clear,
                      [&] { return path; }, nullptr);
}

void KeptFillRasters::Forget() { ThreadKept().Forget(); }

int KeptFillRasters::KeptCount() { return ThreadKept().Count(); }

KeptFillRasters::OneOffPaint::OneOffPaint() { ++t_oneOffDepth; }
KeptFillRasters::OneOffPaint::~OneOffPaint() { --t_oneOffDepth; }
bool KeptFillRasters::OneOffPaint::Active() { return t_oneOffDepth > 0; }

} // namespace Gdiplus
