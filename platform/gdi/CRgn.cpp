#include "platform/gdi/CRgn.h"

#include <QPolygon>

namespace {

int KindOf(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QRect PixelRect(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

BOOL CRgn::Create(QRegion region)
{
    return Adopt(new GdiRegion(std::move(region)));
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Create(QRegion(PixelRect(left, top, right, bottom)));
}

BOOL CRgn::CreateRectRgnIndirect(const CRect& rect)
{
    return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Create(QRegion(PixelRect(left, top, right, bottom), QRegion::Ellipse));
}

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode)
{
    if (!points || count < 2 || (fillMode != ALTERNATE && fillMode != WINDING))
        return FALSE;
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon.append(QPoint(points[i].x, points[i].y));
    return Create(QRegion(polygon, fillMode == ALTERNATE ? Qt::OddEvenFill : Qt::WindingFill));
}

const QRegion* CRgn::GetQRegion() const
{
    const HRGN r = GetRegion();
    return r ? &r->Region() : nullptr;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    HRGN target = GetRegion();
    const QRegion* ra = a ? a->GetQRegion() : nullptr;
    const QRegion* rb = b ? b->GetQRegion() : nullptr;
    if (!target || !ra || (mode != RGN_COPY && !rb))
        return ERROR;
    QRegion result;
    switch (mode) {
    case RGN_AND: result = ra->intersected(*rb); break;
    case RGN_OR: result = ra->united(*rb); break;
    case RGN_XOR: result = ra->xored(*rb); break;
    case RGN_DIFF: result = ra->subtracted(*rb); break;
    case RGN_COPY: result = *ra; break;
    default: return ERROR;
    }
    target->Region() = std::move(result);
    return KindOf(target->Region());
}

int CRgn::CopyRgn(const CRgn* source)
{
    return CombineRgn(source, nullptr, RGN_COPY);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    HRGN r = GetRegion();
    if (!r)
        return ERROR;
    r->Region().translate(dx, dy);
    return KindOf(r->Region());
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    if (HRGN r = GetRegion())
        r->Region() = QRegion(PixelRect(left, top, right, bottom));
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    const QRegion* r = GetQRegion();
    return r && r->contains(QPoint(x, y));
}

BOOL CRgn::RectInRegion(const CRect& rect) const
{
    const QRegion* r = GetQRegion();
    return r && r->intersects(PixelRect(rect.left, rect.top, rect.right, rect.bottom));
}

int CRgn::GetRgnBox(CRect* rect) const
{
    const QRegion* r = GetQRegion();
    if (!r)
        return ERROR;
    if (rect) {
        const QRect b = r->boundingRect();
        *rect = r->isEmpty() ? CRect() : CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    }
    return KindOf(*r);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    const QRegion* a = GetQRegion();
    const QRegion* b = other ? other->GetQRegion() : nullptr;
    return a && b && *a == *b;
}
