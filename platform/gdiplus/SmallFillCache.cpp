#include "platform/gdiplus/SmallFillCache.h"

#include "platform/gdiplus/ImageStamper.h"
#include "platform/gdiplus/KeptFillRasters.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTransform>

#include <bit>
#include <memory>
#include <optional>
#include <cmath>
#include <algorithm>
#include <vector>

namespace Gdiplus {

namespace {

struct StampKey {
    std::vector<uint32_t> outline; // element type and the device offsets' float bits, per element
    QRgb colour = 0;
    bool winding = false;
    bool antialias = false;
    bool operator==(const StampKey&) const = default;
};

size_t qHash(const StampKey& k, size_t seed = 0)
{
    return qHashMulti(seed, qHashRange(k.outline.begin(), k.outline.end()), k.colour, k.winding, k.antialias);
}

class Stamps {
public:
    const QImage* Find(const StampKey& key) const
    {
        auto it = m_images.constFind(key);
        return it == m_images.constEnd() ? nullptr : &*it;
    }
    const QImage& Make(const StampKey& key, const QPainterPath& relative, int width, int height)
    {
        if (m_images.size() >= kMaxImages)
            m_images.clear();
        return *m_images.insert(
            key, m_canvas.Paint(relative, QColor::fromRgba(key.colour), key.antialias, width, height).copy());
    }
    // The same stamp left on the canvas, not kept: valid until the next stamp is made.
    QImage MakeUnkept(const StampKey& key, const QPainterPath& relative, int width, int height)
    {
        return m_canvas.Paint(relative, QColor::fromRgba(key.colour), key.antialias, width, height);
    }
    // Whether a one-off paint meets `key` for the first time (then it is noted).
    bool FirstSighting(const StampKey& key)
    {
        const size_t hash = qHash(key);
        if (m_seen.contains(hash))
            return false;
        if (m_seen.size() >= kMaxSeen)
            m_seen.clear();
        m_seen.insert(hash);
        return true;
    }
    void Put(const StampKey& key, const QImage& image)
    {
        if (m_images.size() >= kMaxImages)
            m_images.clear();
        m_images.insert(key, image);
    }

private:
    // One transparent canvas with its painter kept open: a painter begun on a new image for
    // every stamp costs many times the fill.
    class Canvas {
    public:
        // The stamp painted on the canvas, as a view of its top-left corner.
        QImage Paint(const QPainterPath& relative, const QColor& colour, bool antialias, int width, int height)
        {
            if (width > m_image.width() || height > m_image.height()) {
                m_painter.reset();
                m_image = QImage(std::max(width, m_image.width()), std::max(height, m_image.height()),
                                 QImage::Format_ARGB32_Premultiplied);
            }
            for (int y = 0; y < height; ++y)
                std::fill_n(reinterpret_cast<QRgb*>(m_image.scanLine(y)), width, QRgb(0));
            if (!m_painter)
                m_painter = std::make_unique<QPainter>(&m_image);
            m_painter->setRenderHint(QPainter::Antialiasing, antialias);
            m_painter->fillPath(relative, colour);
            return QImage(m_image.constBits(), width, height, m_image.bytesPerLine(), m_image.format());
        }

    private:
        QImage m_image{SmallFillCache::kMaxSide + 4, SmallFillCache::kMaxSide + 4, QImage::Format_ARGB32_Premultiplied};
        std::unique_ptr<QPainter> m_painter; // ends before its image goes
    };

    static constexpr qsizetype kMaxImages = 4096;
    static constexpr qsizetype kMaxSeen = 65536;
    QHash<StampKey, QImage> m_images;
    QSet<size_t> m_seen;
    Canvas m_canvas;
};

bool Stampable(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void DrawStamp(QPainter& painter, const QImage& image, QPoint at) { ImageStamper(painter).Draw(image, at); }

// Room for a figure's device points, left unset: clearing it cost more than the lookup.
class DevicePoints {
public:
    QPointF& operator[](int i) { return data()[i]; }
    QPointF* data() { return reinterpret_cast<QPointF*>(m_storage); }

private:
    alignas(QPointF) unsigned char m_storage[sizeof(QPointF) * SmallFillCache::kMaxElements];
};

// The least and greatest device coordinates of a figure, exactly as mapped.
struct Extent {
    qreal left, top, right, bottom;
};

// Maps the `count` points `pointAt(i)` gives (null where the figure cannot be stamped) to
// device pixels into `device` and their bounds into `box`; false where a stamp would not do.
template <typename PointAt>
bool MapFigure(const QTransform& t, int count, PointAt pointAt, QPointF* device, Extent* box)
{
    qreal left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const std::optional<QPointF> world = pointAt(i);
        if (!world)
            return false;
        const QPointF d = t.map(*world);
        if (!(std::fabs(d.x()) < 1e8) || !(std::fabs(d.y()) < 1e8))
            return false;
        device[i] = d;
        left = i == 0 ? d.x() : std::min(left, d.x());
        right = i == 0 ? d.x() : std::max(right, d.x());
        top = i == 0 ? d.y() : std::min(top, d.y());
        bottom = i == 0 ? d.y() : std::max(bottom, d.y());
    }
    if (right - left > SmallFillCache::kMaxSide || bottom - top > SmallFillCache::kMaxSide)
        return false;
    *box = {left, top, right, bottom};
    return true;
}

// The stamp of `path` in `colour` and the device pixel its image lands on, or null where a stamp
// would not do. `kept` says whether the image is kept (else it lasts until the next stamp).
const QImage* StampOf(QPainter& painter, const QPainterPath& path, const QColor& colour, QPoint* at, bool* kept)
{
    const int count = path.elementCount();
    if (!Stampable(painter) || count == 0 || count > SmallFillCache::kMaxElements)
        return nullptr;
    const QTransform t = painter.transform();
    // Under a scale Qt flattens curves by a measure of their own, which a figure laid out in
    // device pixels would not repeat: such figures keep the fill.
    const bool scaled = t.type() > QTransform::TxTranslate;
    DevicePoints device;
    Extent box{};
    const auto element = [&](int i) -> std::optional<QPointF> {
        const QPainterPath::Element& e = path.elementAt(i);
        if (scaled && e.type == QPainterPath::CurveToElement)
            return std::nullopt;
        return QPointF(e.x, e.y);
    };
    if (!MapFigure(t, count, element, device.data(), &box))
        return nullptr;
    const qreal left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    // One spare pixel on each side for antialiased edges.
    const int originX = int(std::floor(left)) - 1, originY = int(std::floor(top)) - 1;
    const QPointF origin(originX, originY);
    thread_local StampKey key; // reused, so that a lookup allocates nothing
    key.outline.clear();
    for (int i = 0; i < count; ++i) {
        const QPointF r = device[i] - origin;
        key.outline.push_back(uint32_t(path.elementAt(i).type));
        key.outline.push_back(std::bit_cast<uint32_t>(float(r.x())));
        key.outline.push_back(std::bit_cast<uint32_t>(float(r.y())));
    }
    key.colour = colour.rgba();
    key.winding = path.fillRule() == Qt::WindingFill;
    key.antialias = painter.testRenderHint(QPainter::Antialiasing);
    thread_local Stamps stamps;
    const QImage* image = stamps.Find(key);
    if (!image) {
        QPainterPath relative;
        relative.setFillRule(path.fillRule());
        for (int i = 0; i < count; ++i) {
            const QPointF r = device[i] - origin;
            switch (path.elementAt(i).type) {
            case QPainterPath::MoveToElement: relative.moveTo(r); break;
            case QPainterPath::LineToElement: relative.lineTo(r); break;
            case QPainterPath::CurveToElement:
                if (i + 2 >= count)
                    return nullptr;
                relative.cubicTo(r, device[i + 1] - origin, device[i + 2] - origin);
                i += 2;
                break;
            case QPainterPath::CurveToDataElement: return nullptr;
            }
        }
        const int width = int(std::ceil(right)) - originX + 2, height = int(std::ceil(bottom)) - originY + 2;
        // A one-off paint (an export) keeps a stamp only for a figure it meets again: it lands
        // the same pixels either way, and most of its figures are met once.
        if (KeptFillRasters::OneOffPaint::Active() && stamps.FirstSighting(key)) {
            thread_local QImage unkept;
            unkept = stamps.MakeUnkept(key, relative, width, height);
            *at = QPoint(originX, originY);
            *kept = false;
            return &unkept;
        }
        image = &stamps.Make(key, relative, width, height);
    }
    *at = QPoint(originX, originY);
    *kept = true;
    return image;
}

} // namespace

bool SmallFillCache::Fill(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    QPoint at;
    bool kept = false;
    const QImage* image = StampOf(painter, path, colour, &at, &kept);
    if (!image)
        return false;
    DrawStamp(painter, *image, at);
    return true;
}

bool SmallFillCache::Fill(QPainter& painter, const PointF* points, const BYTE* types, int count, bool winding,
                          const QColor& colour, const std::function<QPainterPath()>& makePath)
{
    if (!Stampable(painter) || count <= 0 || count > kMaxElements)
        return false;
    const QTransform t = painter.transform();
    const bool scaled = t.type() > QTransform::TxTranslate;
    DevicePoints device;
    Extent box{};
    const auto point = [&](int i) -> std::optional<QPointF> {
        if (scaled && (types[i] & PathPointTypePathTypeMask) == PathPointTypeBezier)
            return std::nullopt;
        return QPointF(points[i].X, points[i].Y);
    };
    if (!MapFigure(t, count, point, device.data(), &box))
        return false;
    const qreal left = box.left, top = box.top;
    const QPoint origin(int(std::floor(left)) - 1, int(std::floor(top)) - 1);
    thread_local StampKey key;
    key.outline.clear();
    for (int i = 0; i < count; ++i) {
        const QPointF r = device[i] - QPointF(origin);
        key.outline.push_back(uint32_t(types[i]));
        key.outline.push_back(std::bit_cast<uint32_t>(float(r.x())));
        key.outline.push_back(std::bit_cast<uint32_t>(float(r.y())));
    }
    key.colour = colour.rgba();
    key.winding = winding;
    key.antialias = painter.testRenderHint(QPainter::Antialiasing);
    // Kept apart from the stamps of QPainterPath figures: the words of the two keys mean
    // different things.
    thread_local Stamps byPoints;
    if (const QImage* image = byPoints.Find(key)) {
        DrawStamp(painter, *image, origin);
        return true;
    }
    QPoint at;
    bool kept = false;
    const QImage* image = StampOf(painter, makePath(), colour, &at, &kept);
    if (!image)
        return false;
    if (kept && at == origin)
        byPoints.Put(key, *image);
    DrawStamp(painter, *image, at);
    return true;
}

} // namespace Gdiplus
