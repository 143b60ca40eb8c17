/*
 * Holds an area of the plane as a path, with a flag for the unbounded plane, and answers whether
 * points, rectangles or other areas meet it. The set operations turn their argument into a path
 * and go through CombineWith to Combine, which changes flag and path together. While the flag is
 * set the path is kept empty, so code that reads the path looks at the flag first. Visibility and
 * equality are judged after mapping to device pixels, while bounds and emptiness stay in the
 * region's own units.
 */
#include "platform/gdiplus/Region.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {
// A width or height that is zero, negative or not a number gives an empty path, so intersecting
// with such a rectangle empties a region and uniting with it adds nothing.
QPainterPath RectPath(const RectF& r)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    if (r.Width > 0 && r.Height > 0)
        p.addRect(QRectF(r.X, r.Y, r.Width, r.Height));
    return p;
}

// Null gives an empty path, which lets the constructor call this in its initialiser list before it
// reports the bad argument; the set operations test for null themselves.
QPainterPath PathOf(const GraphicsPath* path)
{
    QPainterPath p = path ? path->ToQPainterPath() : QPainterPath();
    return p;
}
}

// Reaches 2^22 units to each side of the origin. Powers of two pass through REAL unchanged, so
// GetBounds reports these numbers exactly.
QRectF Region::InfiniteRect() { return QRectF(-4194304.0, -4194304.0, 8388608.0, 8388608.0); }

QRectF Region::AreaBounds(const QPainterPath& area)
{
    // Combined areas keep their pieces overlaid (a rectangle excluded from another stays as the
    // two rectangles, one turned back): only the simplified outline has the area's own bounds.
    int starts = 0;
    // Counting stops at the second figure, since one figure needs no simplifying and two already
    // do.
    for (int i = 0; i < area.elementCount() && starts < 2; ++i)
        starts += area.elementAt(i).isMoveTo() ? 1 : 0;
    const QRectF b = starts < 2 ? area.boundingRect() : area.simplified().boundingRect();
    // An outline without width or without height comes back as the null rectangle, so callers can
    // test for area with isEmpty alone.
    return b.width() > 0 && b.height() > 0 ? b : QRectF();
}

namespace {
// Pixel i is tested a hair right of and below its centre i (more than the rasteriser rounds
// edges by), so an area's left and top edges hold their pixels and its right and bottom edges
// do not.
constexpr qreal kInside = 1.0 / 32;
}

bool Region::CoversPixel(const QPainterPath& deviceArea, const QPointF& devicePoint)
{
    // The pixel whose centre is nearest, halves up.
    const QPointF pixel(std::floor(devicePoint.x() + 0.5) + kInside, std::floor(devicePoint.y() + 0.5) + kInside);
    // For example, x = 2.5 picks pixel 3 and tests 3.03125. An area from 3 to 5 holds pixels 3 and
    // 4, but not 5, because 5.03125 lies past its right edge.
    return deviceArea.contains(pixel);
}

bool Region::CoversAnyPixel(const QPainterPath& deviceArea)
{
    const QRectF bounds = AreaBounds(deviceArea);
    if (bounds.isEmpty())
        return false;
    // Pixel i is in when its centre is, as CoversPixel tests it: rasterise without smoothing with
    // the image's pixel centres there, tile by tile over the bounds so a long thin area costs no
    // huge image.
    constexpr int kTile = 512;
    constexpr long long kMaxTiles = 4096;
    // Clamped before the conversion to int, which could not hold every double. Both corners belong
    // to the QRect, hence the <= in the loops below.
    const QRect span(QPoint(int(std::floor(std::max(bounds.left(), -4194304.0))), int(std::floor(std::max(bounds.top(), -4194304.0)))),
                     QPoint(int(std::ceil(std::min(bounds.right(), 4194304.0))), int(std::ceil(std::min(bounds.bottom(), 4194304.0)))));
    long long tiles = 0;
    QImage mask(kTile, kTile, QImage::Format_Alpha8);
    for (int ty = span.top(); ty <= span.bottom(); ty += kTile) {
        for (int tx = span.left(); tx <= span.right(); tx += kTile) {
            // Pixel tx owns the half pixel to either side of its centre, so the tile runs from tx
            // - 0.5 to tx + 511.5. Tiles the area misses are neither painted nor counted towards
            // the limit.
            const QRectF tile(tx - 0.5, ty - 0.5, kTile, kTile);
            if (!deviceArea.intersects(tile))
                continue;
            if (++tiles > kMaxTiles)
                return true;  // an area that large holds pixels somewhere
            mask.fill(0);
            {
                // The painter lives only in this block, so it has finished before the mask is read
                // and before the next tile clears it.
                QPainter p(&mask);
                p.setRenderHint(QPainter::Antialiasing, false);
                // Mask pixel x has its centre at x + 0.5, which this shift takes from device
                // position tx + x + kInside, the same spot CoversPixel tests.
                p.setTransform(QTransform::fromTranslate(0.5 - kInside - tx, 0.5 - kInside - ty));
                p.fillPath(deviceArea, QColor(0, 0, 0, 255));
            }
            for (int y = 0; y < kTile; ++y) {
                const uchar* line = mask.constScanLine(y);
                for (int x = 0; x < kTile; ++x)
                    if (line[x])
                        return true;
            }
        }
    }
    return false;
}

// The other area may be this very one, as when a region is combined with itself: its flag comes by
// value, and each path result is complete before it is assigned to the area.
void Region::Combine(bool& infinite, QPainterPath& area, bool otherInfinite, const QPainterPath& other, CombineMode mode)
{
    auto full = [] {
        QPainterPath p;
        p.addRect(InfiniteRect());
        return p;
    };
    // The plane stands in as a huge rectangle only where a mode needs a finite shape.
    auto a = [&] { return infinite ? full() : area; };
    auto b = [&] { return otherInfinite ? full() : other; };
    switch (mode) {
    case CombineModeReplace:
        infinite = otherInfinite;
        area = otherInfinite ? QPainterPath() : other;
        return;
    case CombineModeIntersect:
        // Intersecting with the plane keeps the finite side's path as it is, so no boolean with
        // the huge rectangle is run.
        if (infinite) {
            infinite = otherInfinite;
            area = otherInfinite ? QPainterPath() : other;
        } else if (!otherInfinite) {
            area = area.intersected(other);
        }
        return;
    case CombineModeUnion:
        if (infinite || otherInfinite) {
            infinite = true;
            area = QPainterPath();
        } else {
            area = area.united(other);
        }
        return;
    // The last three modes always leave a finite area. The plane without a shape becomes the huge
    // rectangle with a hole, and IsInfinite then says no.
    case CombineModeXor: {
        const QPainterPath pa = a(), pb = b();
        area = pa.united(pb).subtracted(pa.intersected(pb));
        infinite = false;
        return;
    }
    case CombineModeExclude:
        area = a().subtracted(b());
        infinite = false;
        return;
    case CombineModeComplement:
        area = b().subtracted(a());
        infinite = false;
        return;
    }
}

Region::Region() = default;
Region::Region(const RectF& rect) : m_infinite(false), m_path(RectPath(rect)) {}
Region::Region(const Rect& rect) : Region(RectF(rect)) {}
// A null path leaves a finite, empty region with its status set, not an infinite one.
Region::Region(const GraphicsPath* path) : m_infinite(false), m_path(PathOf(path))
{
    if (!path)
        SetStatus(InvalidParameter);
}

Region Region::FromPath(const QPainterPath& area)
{
    // The default region is infinite, so the flag has to be cleared along with setting the path.
    Region r;
    r.m_infinite = false;
    r.m_path = area;
    return r;
}

Status Region::MakeInfinite()
{
    m_infinite = true;
    m_path = QPainterPath();
    return Ok;
}

Status Region::MakeEmpty()
{
    m_infinite = false;
    m_path = QPainterPath();
    return Ok;
}

Status Region::CombineWith(bool otherInfinite, const QPainterPath& other, CombineMode mode)
{
    Combine(m_infinite, m_path, otherInfinite, other, mode);
    return Ok;
}

Status Region::Intersect(const RectF& r) { return CombineWith(false, RectPath(r), CombineModeIntersect); }
Status Region::Intersect(const GraphicsPath* p) { return p ? CombineWith(false, PathOf(p), CombineModeIntersect) : SetStatus(InvalidParameter); }
Status Region::Intersect(const Region* r) { return r ? CombineWith(r->m_infinite, r->m_path, CombineModeIntersect) : SetStatus(InvalidParameter); }
Status Region::Union(const RectF& r) { return CombineWith(false, RectPath(r), CombineModeUnion); }
Status Region::Union(const GraphicsPath* p) { return p ? CombineWith(false, PathOf(p), CombineModeUnion) : SetStatus(InvalidParameter); }
Status Region::Union(const Region* r) { return r ? CombineWith(r->m_infinite, r->m_path, CombineModeUnion) : SetStatus(InvalidParameter); }
Status Region::Xor(const RectF& r) { return CombineWith(false, RectPath(r), CombineModeXor); }
Status Region::Xor(const GraphicsPath* p) { return p ? CombineWith(false, PathOf(p), CombineModeXor) : SetStatus(InvalidParameter); }
Status Region::Xor(const Region* r) { return r ? CombineWith(r->m_infinite, r->m_path, CombineModeXor) : SetStatus(InvalidParameter); }
Status Region::Exclude(const RectF& r) { return CombineWith(false, RectPath(r), CombineModeExclude); }
Status Region::Exclude(const GraphicsPath* p) { return p ? CombineWith(false, PathOf(p), CombineModeExclude) : SetStatus(InvalidParameter); }
Status Region::Exclude(const Region* r) { return r ? CombineWith(r->m_infinite, r->m_path, CombineModeExclude) : SetStatus(InvalidParameter); }
Status Region::Complement(const RectF& r) { return CombineWith(false, RectPath(r), CombineModeComplement); }
Status Region::Complement(const GraphicsPath* p) { return p ? CombineWith(false, PathOf(p), CombineModeComplement) : SetStatus(InvalidParameter); }
Status Region::Complement(const Region* r) { return r ? CombineWith(r->m_infinite, r->m_path, CombineModeComplement) : SetStatus(InvalidParameter); }

Status Region::Translate(REAL dx, REAL dy)
{
    // The plane moved is still the plane, and its path must stay empty.
    if (!m_infinite)
        m_path.translate(dx, dy);
    return Ok;
}

Status Region::Transform(const Matrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    if (!m_infinite)
        m_path = matrix->ToQTransform().map(m_path);
    return Ok;
}

QTransform Region::ToDevice(const Graphics* g)
{
    return g ? g->WorldToDevice() : QTransform();
}

BOOL Region::IsVisible(const PointF& point, const Graphics* g) const
{
    const QTransform toDevice = ToDevice(g);
    // Area and point are both mapped before the point is rounded: at a scale of two, x = 1.3
    // becomes 2.6 and tests device pixel 3.
    return m_infinite || CoversPixel(toDevice.map(m_path), toDevice.map(QPointF(point.X, point.Y)));
}

BOOL Region::IsVisible(const RectF& rect, const Graphics* g) const
{
    // Only an overlap with area counts: a rectangle touching the edge shows nothing of it.
    QPainterPath box;
    box.addRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    const QTransform toDevice = ToDevice(g);
    if (m_infinite)
        return !AreaBounds(toDevice.map(box)).isEmpty();
    return !AreaBounds(toDevice.map(m_path).intersected(toDevice.map(box))).isEmpty();
}

// The Graphics is not used: the bounds are in region units, whatever its transform.
Status Region::GetBounds(RectF* rect, const Graphics*) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    const QRectF b = m_infinite ? InfiniteRect() : AreaBounds(m_path);
    *rect = RectF(REAL(b.x()), REAL(b.y()), REAL(b.width()), REAL(b.height()));
    return Ok;
}

Status Region::GetBounds(Rect* rect, const Graphics* g) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    RectF r;
    GetBounds(&r, g);
    // Rounds outwards to whole units: x = 0.5 with width 2 ends at 2.5 and gives x = 0, width 3.
    const QRect a = QRectF(r.X, r.Y, r.Width, r.Height).toAlignedRect();
    *rect = Rect(a.x(), a.y(), a.width(), a.height());
    return Ok;
}

BOOL Region::IsEmpty(const Graphics*) const
{
    // Measures area, not pixels. A strip from 0.2 to 0.8 is not empty here, though it holds no
    // pixel centre and Equals without a Graphics finds it equal to an empty region.
    return !m_infinite && (m_path.isEmpty() || AreaBounds(m_path).isEmpty());
}

BOOL Region::IsInfinite(const Graphics*) const { return m_infinite; }

BOOL Region::Equals(const Region* region, const Graphics* g) const
{
    if (!region)
        return FALSE;
    if (m_infinite && region->m_infinite)
        return TRUE;
    // Equal when no device pixel lies in one and not the other.
    QPainterPath a = m_infinite ? QPainterPath() : m_path, b = region->m_infinite ? QPainterPath() : region->m_path;
    if (m_infinite)
        a.addRect(InfiniteRect());
    if (region->m_infinite)
        b.addRect(InfiniteRect());
    const QTransform toDevice = ToDevice(g);
    a = toDevice.map(a);
    b = toDevice.map(b);
    // Both differences are needed, as either is empty when one area lies inside the other.
    // Rectangles starting at 0 and at 0.02 are equal in pixels: the strip between them ends short
    // of the tested 0.03125.
    return CoversAnyPixel(a.subtracted(b)) || CoversAnyPixel(b.subtracted(a)) ? FALSE : TRUE;
}

} // namespace Gdiplus
