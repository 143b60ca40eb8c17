/*
 * Keeps the four edges as plain integers and works out size, corners and tests from them on each
 * call, so no derived value can go stale. The changing operations work in place and accept edges
 * in either order; a caller that needs left <= right, for instance before PtInRect, calls
 * NormalizeRect first. The BOOL from IntersectRect and UnionRect tells whether the stored result
 * has an area.
 */
#pragma once
// Rectangle as (left, top, right, bottom) with MFC's rules: widths may be negative, the
// right and bottom edges lie outside, and a non-normalised rectangle contains nothing.
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/WinTypes.h"

struct CRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    // The size is added to the corner, so (5, 5) with size (10, 20) gives right 15 and bottom 25.
    // A negative size gives a reversed rectangle.
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Integer halves, as MFC computes them.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Reversed edges count as empty too, because their width or height is negative.
    constexpr BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // Stricter than IsRectEmpty: (5, 5, 5, 5) is empty but not null.
    constexpr BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The half-open test means two rectangles sharing an edge never both contain a point: with
    // left 0 and right 10, x = 9 is inside and x = 10 is not.
    constexpr BOOL PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr BOOL EqualRect(const CRect& o) const { return *this == o; }
    constexpr bool operator==(const CRect&) const = default;

    constexpr void SetRect(int32_t l, int32_t t, int32_t r, int32_t b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { left = top = right = bottom = 0; }
    // Swaps each axis on its own, so (10, 0, 4, 8) becomes (4, 0, 10, 8).
    constexpr void NormalizeRect()
    {
        if (left > right) { int32_t t = left; left = right; right = t; }
        if (top > bottom) { int32_t t = top; top = bottom; bottom = t; }
    }
    constexpr void InflateRect(int32_t dx, int32_t dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    constexpr void InflateRect(int32_t l, int32_t t, int32_t r, int32_t b) { left -= l; top -= t; right += r; bottom += b; }
    // Deflating by more than half the width reverses the edges: 0..10 deflated by 6 becomes 6..4.
    constexpr void DeflateRect(int32_t dx, int32_t dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(int32_t l, int32_t t, int32_t r, int32_t b) { InflateRect(-l, -t, -r, -b); }
    constexpr void OffsetRect(int32_t dx, int32_t dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void OffsetRect(CPoint p) { OffsetRect(p.x, p.y); }

    // The overlap of a and b; (0,0,0,0) and FALSE when they do not overlap.
    constexpr BOOL IntersectRect(const CRect& a, const CRect& b)
    {
        // Built in a local, so a or b may be this same rectangle. Rectangles that only touch, such
        // as 0..10 and 10..20, give 10..10, which is empty.
        CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
        if (a.IsRectEmpty() || b.IsRectEmpty() || r.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        *this = r;
        return TRUE;
    }
    // The bounding rectangle of a and b; an operand without width or height is ignored.
    constexpr BOOL UnionRect(const CRect& a, const CRect& b)
    {
        const bool ea = a.IsRectEmpty(), eb = b.IsRectEmpty();
        if (ea && eb) { SetRectEmpty(); return FALSE; }
        if (ea) { *this = b; return TRUE; }
        if (eb) { *this = a; return TRUE; }
        *this = CRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                      a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
        return TRUE;
    }
};
