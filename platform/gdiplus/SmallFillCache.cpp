#include "platform/gdiplus/SmallFillCache.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <bit>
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
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, key.antialias);
            p.fillPath(relative, QColor::fromRgba(key.colour));
        }
        return *m_images.insert(key, std::move(image));
    }

private:
    static constexpr qsizetype kMaxImages = 4096;
    QHash<StampKey, QImage> m_images;
};

} // namespace

bool SmallFillCache::Fill(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    const QPaintEngine* engine = painter.paintEngine();
    const int count = path.elementCount();
    if (!engine || engine->type() != QPaintEngine::Raster || count == 0 || count > kMaxElements ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter.transform();
    // Under a scale Qt flattens curves by a measure of their own, which a figure laid out in
    // device pixels would not repeat: such figures keep the fill.
    const bool scaled = t.type() > QTransform::TxTranslate;
    QPointF device[kMaxElements];
    qreal left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (scaled && e.type == QPainterPath::CurveToElement)
            return false;
        const QPointF d = t.map(QPointF(e.x, e.y));
        if (!(std::fabs(d.x()) < 1e8) || !(std::fabs(d.y()) < 1e8))
            return false;
        device[i] = d;
        left = i == 0 ? d.x() : std::min(left, d.x());
        right = i == 0 ? d.x() : std::max(right, d.x());
        top = i == 0 ? d.y() : std::min(top, d.y());
        bottom = i == 0 ? d.y() : std::max(bottom, d.y());
    }
    if (right - left > kMaxSide || bottom - top > kMaxSide)
        return false;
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
                    return false;
                relative.cubicTo(r, device[i + 1] - origin, device[i + 2] - origin);
                i += 2;
                break;
            case QPainterPath::CurveToDataElement: return false;
            }
        }
        const int width = int(std::ceil(right)) - originX + 2, height = int(std::ceil(bottom)) - originY + 2;
        image = &stamps.Make(key, relative, width, height);
    }
    if (t.type() <= QTransform::TxTranslate) {
        // The painter lands a translated image on the whole pixel it maps to.
        painter.drawImage(QPointF(originX - t.dx(), originY - t.dy()), *image);
    } else {
        painter.setTransform(QTransform());
        painter.drawImage(QPoint(originX, originY), *image);
        painter.setTransform(t);
    }
    return true;
}

} // namespace Gdiplus
