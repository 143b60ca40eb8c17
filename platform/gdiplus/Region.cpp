#include "platform/gdiplus/Region.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

namespace Gdiplus {

namespace {
QPainterPath RectPath(const RectF& r)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    if (r.Width > 0 && r.Height > 0)
        p.addRect(QRectF(r.X, r.Y, r.Width, r.Height));
    return p;
}

QPainterPath PathOf(const GraphicsPath* path)
{
    QPainterPath p = path ? path->ToQPainterPath() : QPainterPath();
    return p;
}
}

QRectF Region::InfiniteRect() { return QRectF(-4194304.0, -4194304.0, 8388608.0, 8388608.0); }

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
Region::Region(const GraphicsPath* path) : m_infinite(false), m_path(PathOf(path))
{
    if (!path)
        SetStatus(InvalidParameter);
}

Region Region::FromPath(const QPainterPath& area)
{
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

BOOL Region::IsVisible(const PointF& point, const Graphics*) const
{
    return m_infinite || m_path.contains(QPointF(point.X, point.Y));
}

BOOL Region::IsVisible(const RectF& rect, const Graphics*) const
{
    return m_infinite || m_path.intersects(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
}

Status Region::GetBounds(RectF* rect, const Graphics*) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    const QRectF b = m_infinite ? InfiniteRect() : m_path.boundingRect();
    *rect = RectF(REAL(b.x()), REAL(b.y()), REAL(b.width()), REAL(b.height()));
    return Ok;
}

Status Region::GetBounds(Rect* rect, const Graphics* g) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    RectF r;
    GetBounds(&r, g);
    const QRect a = QRectF(r.X, r.Y, r.Width, r.Height).toAlignedRect();
    *rect = Rect(a.x(), a.y(), a.width(), a.height());
    return Ok;
}

BOOL Region::IsEmpty(const Graphics*) const
{
    return !m_infinite && (m_path.isEmpty() || m_path.boundingRect().isEmpty());
}

BOOL Region::IsInfinite(const Graphics*) const { return m_infinite; }

BOOL Region::Equals(const Region* region, const Graphics*) const
{
    if (!region)
        return FALSE;
    if (m_infinite || region->m_infinite)
        return m_infinite == region->m_infinite;
    const QPainterPath diff = m_path.subtracted(region->m_path).united(region->m_path.subtracted(m_path));
    return diff.boundingRect().isEmpty();
}

} // namespace Gdiplus
