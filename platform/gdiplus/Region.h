#pragma once
// An area as a winding path plus an infinite flag, combined with path booleans. Graphics keeps
// its clip the same way, in device space.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QPainterPath>

namespace Gdiplus {

class GraphicsPath;
class Graphics;
class Matrix;

class Region : public StatusHolder {
public:
    Region(); // infinite
    explicit Region(const RectF& rect);
    explicit Region(const Rect& rect);
    explicit Region(const GraphicsPath* path);
    Region* Clone() const { return new Region(*this); }
    // A finite region of exactly this area.
    static Region FromPath(const QPainterPath& area);

    Status MakeInfinite();
    Status MakeEmpty();
    Status Intersect(const RectF& rect);
    Status Intersect(const GraphicsPath* path);
    Status Intersect(const Region* region);
    Status Union(const RectF& rect);
    Status Union(const GraphicsPath* path);
    Status Union(const Region* region);
    Status Xor(const RectF& rect);
    Status Xor(const GraphicsPath* path);
    Status Xor(const Region* region);
    // This minus the other.
    Status Exclude(const RectF& rect);
    Status Exclude(const GraphicsPath* path);
    Status Exclude(const Region* region);
    // The other minus this.
    Status Complement(const RectF& rect);
    Status Complement(const GraphicsPath* path);
    Status Complement(const Region* region);
    Status Translate(REAL dx, REAL dy);
    Status Transform(const Matrix* matrix);

    // A point is rounded to the nearest device pixel (halves up) and that pixel is tested; a
    // rectangle is visible when it overlaps the region with area (touching an edge is not).
    // Without a Graphics, region units are device pixels.
    BOOL IsVisible(const PointF& point, const Graphics* g = nullptr) const;
    BOOL IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const { return IsVisible(PointF(x, y), g); }
    BOOL IsVisible(const RectF& rect, const Graphics* g = nullptr) const;
    // The bounds of the area itself, whatever was combined to make it.
    Status GetBounds(RectF* rect, const Graphics* g = nullptr) const;
    Status GetBounds(Rect* rect, const Graphics* g = nullptr) const;
    BOOL IsEmpty(const Graphics* g = nullptr) const;
    BOOL IsInfinite(const Graphics* g = nullptr) const;
    // Equal when the two cover the same device pixels.
    BOOL Equals(const Region* region, const Graphics* g = nullptr) const;

    // The area for painting; meaningless while infinite.
    const QPainterPath& Path() const { return m_path; }
    bool Infinite() const { return m_infinite; }
    // Combines two areas by a clip combine mode (replace, intersect, union, xor, exclude, complement).
    static void Combine(bool& infinite, QPainterPath& area, bool otherInfinite, const QPainterPath& other,
                        CombineMode mode);
    // The rectangle that stands for "everything" when an infinite area must become a path.
    static QRectF InfiniteRect();
    // The bounds of an area's own outline (empty when it holds no area).
    static QRectF AreaBounds(const QPainterPath& area);
    // Whether the device pixel nearest the point (halves up) lies in the area, by its centre.
    static bool CoversPixel(const QPainterPath& deviceArea, const QPointF& devicePoint);
    // Whether any device pixel's centre lies in the area.
    static bool CoversAnyPixel(const QPainterPath& deviceArea);

private:
    static QTransform ToDevice(const Graphics* g);
    Status CombineWith(bool otherInfinite, const QPainterPath& other, CombineMode mode);
    bool m_infinite = true;
    QPainterPath m_path;
};

} // namespace Gdiplus
