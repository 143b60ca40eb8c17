#include "platform/gdiplus/GlyphImageCache.h"

#include "platform/gdiplus/ImageStamper.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <bit>
#include <cmath>
#include <vector>

namespace Gdiplus {

namespace {

constexpr int kPhases = 8; // positions per pixel on each axis: a glyph lands within 1/16 pixel

struct GlyphKey {
    QString face;
    quint32 glyph = 0;
    uint64_t scaleX = 0, scaleY = 0; // design units to device pixels, by bit pattern: the scale
                                     // the image is made at, not a rounding of it
    int phaseX = 0, phaseY = 0;
    QRgb colour = 0;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.face, k.glyph, k.scaleX, k.scaleY, k.phaseX, k.phaseY, k.colour);
}

struct GlyphImage {
    QImage image; // null for a glyph without ink
    QPoint offset;
};

// A glyph's image as the antialiased outline fill paints it on a transparent ground, placed
// relative to the pixel that holds its origin.
GlyphImage MakeGlyphImage(const QPainterPath& design, qreal sx, qreal sy, qreal phaseX, qreal phaseY,
                          const QColor& colour)
{
    GlyphImage out;
    if (design.isEmpty())
        return out;
    const QPainterPath glyph = QTransform(sx, 0, 0, sy, phaseX, phaseY).map(design);
    const QRectF box = glyph.boundingRect();
    const int left = int(std::floor(box.left())) - 1;
    const int top = int(std::floor(box.top())) - 1;
    const int width = int(std::ceil(box.right())) + 1 - left;
    const int height = int(std::ceil(box.bottom())) + 1 - top;
    if (width <= 0 || height <= 0)
        return out;
    out.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);
    out.offset = QPoint(left, top);
    QPainter p(&out.image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.translate(-left, -top);
    QPainterPath filled = glyph;
    filled.setFillRule(Qt::WindingFill);
    p.fillPath(filled, colour);
    return out;
}

class GlyphImages {
public:
    const GlyphImage& Get(const GlyphKey& key, const TextLayout& layout, qreal sx, qreal sy, const QColor& colour)
    {
        auto it = m_images.constFind(key);
        if (it != m_images.constEnd())
            return *it;
        if (m_images.size() >= kMaxImages || m_bytes > kMaxBytes) {
            m_images.clear();
            m_bytes = 0;
        }
        GlyphImage made = MakeGlyphImage(layout.DesignGlyphOutline(key.glyph), sx, sy, qreal(key.phaseX) / kPhases,
                                         qreal(key.phaseY) / kPhases, colour);
        m_bytes += made.image.sizeInBytes();
        return *m_images.insert(key, std::move(made));
    }

private:
    static constexpr qsizetype kMaxImages = 20000;
    static constexpr qsizetype kMaxBytes = 64 << 20;
    QHash<GlyphKey, GlyphImage> m_images;
    qsizetype m_bytes = 0;
};

// The whole pixel at or left of `v` and the eighth past it, carried into the next pixel
// when it rounds up to a whole one.
void SplitPosition(qreal v, int& whole, int& phase)
{
    const qreal f = std::floor(v);
    whole = int(f);
    phase = int(std::lround((v - f) * kPhases));
    if (phase == kPhases) {
        ++whole;
        phase = 0;
    }
}

} // namespace

bool GlyphImageCache::Draw(QPainter& painter, const TextLayout& layout, const QColor& colour)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter.transform();
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || !(t.m22() > 0))
        return false;
    const qreal em = qreal(layout.EmSize());
    if (!(em * t.m11() <= kMaxDeviceEm) || !(em * t.m22() <= kMaxDeviceEm))
        return false;
    // Device positions must fit an int with room for the image offsets.
    std::vector<QPointF> positions;
    positions.reserve(layout.Glyphs().size());
    for (const TextLayout::Glyph& g : layout.Glyphs()) {
        const QPointF p = t.map(QPointF(g.position.X, g.position.Y));
        if (g.turned || !(std::fabs(p.x()) < 1e9) || !(std::fabs(p.y()) < 1e9))
            return false;
        positions.push_back(p);
    }

    thread_local GlyphImages images;
    const qreal sx = qreal(layout.DesignScale()) * t.m11();
    const qreal sy = qreal(layout.DesignScale()) * t.m22();
    GlyphKey key;
    key.face = layout.FaceKey();
    key.scaleX = std::bit_cast<uint64_t>(sx);
    key.scaleY = std::bit_cast<uint64_t>(sy);
    // An opaque colour is stamped from the glyph's coverage, made once in white for every
    // colour: the fill in any opaque colour on a clear ground is that colour scaled by the same
    // coverage. A translucent one keeps images of its own.
    const uint32_t device = colour.rgba64().premultiplied().toArgb32();
    const bool opaque = (device >> 24) == 0xff;
    const QColor ink = opaque ? QColor(Qt::white) : colour;
    key.colour = ink.rgba();
    ImageStamper stamper(painter);
    for (size_t i = 0; i < positions.size(); ++i) {
        const TextLayout::Glyph& g = layout.Glyphs()[i];
        const QPointF& p = positions[i];
        int x = 0, y = 0;
        SplitPosition(p.x(), x, key.phaseX);
        SplitPosition(p.y(), y, key.phaseY);
        key.glyph = g.index;
        const GlyphImage& image = images.Get(key, layout, sx, sy, ink);
        if (image.image.isNull())
            continue;
        if (opaque)
            stamper.DrawTinted(image.image, device, QPoint(x, y) + image.offset);
        else
            stamper.Draw(image.image, QPoint(x, y) + image.offset);
    }
    return true;
}

} // namespace Gdiplus
