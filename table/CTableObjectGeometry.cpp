// Cell rectangles, the row and column under a point, refitting and the grid-line drag, in
// page units. Sums of widths and heights run in single precision in index order.
#include "core/FloatToInt.h"
#include "table/CTableObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the frame, column widths and row heights into rectangles, hit tests and resizes. No border
// positions are stored here: each lookup adds up the sizes again, so a changed size or frame shows
// in the next call. SetRect stores a new frame and scales the sizes to fill it, while DragGridLine
// changes one or two sizes and moves the frame edge when their total changes. RowFromY and
// ColumnFromX leave a shown heading out of their indices and GetRowOrColumnRect adds it back,
// whereas the cell rectangles take plain array indices.
bool IsGantt(int32_t kind) { return kind >= 1201 && kind <= 1203; }

// The title offset of the mouse operations on row borders.
int32_t RowBorderTop(const CTableObject& t)
{
    // These kinds use 40 even when m_bNoTitle is set. IsOnGridLine and DragGridLine both start
    // here, so a border is found and moved from the same offset.
    if (IsGantt(t.m_nTableKind))
        return 40;
    return t.m_bNoTitle ? 0 : t.m_nTitleHeight;
}

int32_t Trunc(float v) { return TruncToInt(v); }

} // namespace

float CTableObject::GridTop() const
{
    return float(m_rcBounds.top) + (m_bNoTitle ? 0.0f : float(m_nTitleHeight));
}

Gdiplus::RectF CTableObject::GetCellRectF(int32_t row, int32_t column) const
{
    if (!HasArrays() || row < 0 || column < 0 || row >= m_nRows || column >= m_nColumns)
        return {};
    float x = float(m_rcBounds.left);
    for (int32_t c = 0; c < column; ++c)
        x += m_pColumns[c].fWidth;
    float y = GridTop();
    for (int32_t r = 0; r < row; ++r)
        y += m_pRows[r].fHeight;
    return Gdiplus::RectF(x, y, m_pColumns[column].fWidth, m_pRows[row].fHeight);
}

CRect CTableObject::GetCellRect(int32_t row, int32_t column) const
{
    if (!HasArrays() || row < 0 || column < 0 || row >= m_nRows || column >= m_nColumns)
        return {};
    float sx = 0.0f;
    for (int32_t c = 0; c < column; ++c)
        sx += m_pColumns[c].fWidth;
    float sy = 0.0f;
    for (int32_t r = 0; r < row; ++r)
        sy += m_pRows[r].fHeight;
    const int32_t x0 = Trunc(sx + float(m_rcBounds.left));
    const int32_t y0 = Trunc(sy + GridTop());
    // Position and size are truncated separately, so neighbours need not touch: three widths of
    // 10.6 from left 0 give 0..10, 10..20 and 21..31.
    return CRect(x0, y0, x0 + Trunc(m_pColumns[column].fWidth), y0 + Trunc(m_pRows[row].fHeight));
}

CRect CTableObject::GetRowOrColumnRect(int32_t index) const
{
    if (!HasArrays() || (m_nSelType != 1 && m_nSelType != 2))
        return {};
    Gdiplus::RectF u;
    bool any = false;
    auto add = [&](int32_t r, int32_t c) {
        if (r < 0 || c < 0 || r >= m_nRows || c >= m_nColumns)
            return;
        const Gdiplus::RectF f = GetCellRectF(r, c);
        // The first valid cell seeds the union; otherwise the empty rectangle at 0,0 would stretch
        // it to the page origin.
        if (!any) {
            u = f;
            any = true;
            return;
        }
        const float l = std::min(u.X, f.X), t = std::min(u.Y, f.Y);
        const float rr = std::max(u.X + u.Width, f.X + f.Width), b = std::max(u.Y + u.Height, f.Y + f.Height);
        u = Gdiplus::RectF(l, t, rr - l, b - t);
    };
    if (m_nSelType == 1) {
        // With column headings shown, index 0 means array row 1.
        const int32_t r = m_bNoColumnHeadings ? index : index + 1;
        for (int32_t c = 0; c < m_nColumns; ++c)
            add(r, c);
    } else {
        const int32_t c = m_bRowHeadings ? index + 1 : index;
        for (int32_t r = 0; r < m_nRows; ++r)
            add(r, c);
    }
    if (!any)
        return {};
    const int32_t left = Trunc(u.X), top = Trunc(u.Y);
    return CRect(left, top, left + Trunc(u.Width), top + Trunc(u.Height));
}

// Returns the row counted without the heading row, or -1. Both comparisons are strict, so a point
// on the top edge of the first row belongs to no row.
int32_t CTableObject::RowFromY(int32_t y) const
{
    if (!HasArrays())
        return -1;
    const float t = (m_bNoTitle || m_nTableKind == 752) ? 0.0f : float(m_nTitleHeight);
    const float top = float(m_rcBounds.top);
    const float fy = float(y);
    if (m_bNoColumnHeadings) {
        float o = t;
        for (int32_t i = 0; i < m_nRows; ++i) {
            const float h = m_pRows[i].fHeight;
            if (top + o < fy && fy < top + o + h)
                return i;
            // The offset loses its fraction after each row. Heights of 20.6 start at 0, 20 and 40,
            // not 41.2, so hits can differ slightly from the summed rectangles.
            o = float(Trunc(o + h));
        }
        return -1;
    }
    float o = float(Trunc(t + m_pRows[0].fHeight));
    for (int32_t i = 0; i + 1 < m_nRows; ++i) {
        const float h = m_pRows[i + 1].fHeight;
        if (top + o < fy && fy < top + o + h)
            return i;
        o = float(Trunc(o + h));
    }
    return -1;
}

// Works like RowFromY, across. With row headings 30 wide and a next column of 50, an offset of 40
// gives 0 and a point inside the headings gives -1.
int32_t CTableObject::ColumnFromX(int32_t x) const
{
    if (!HasArrays())
        return -1;
    const float left = float(m_rcBounds.left);
    const float fx = float(x);
    const int32_t first = m_bRowHeadings ? 1 : 0;
    float o = m_bRowHeadings ? float(Trunc(m_pColumns[0].fWidth)) : 0.0f;
    for (int32_t i = first; i < m_nColumns; ++i) {
        const float w = m_pColumns[i].fWidth;
        if (left + o < fx && fx < left + o + w)
            return i - first;
        o = float(Trunc(o + w));
    }
    return -1;
}

void CTableObject::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    NoteEdit();
    const bool widthChanges = right - left != m_rcBounds.right - m_rcBounds.left;
    const bool heightChanges = bottom - top != m_rcBounds.bottom - m_rcBounds.top;
    // The frame must be stored before refitting, because RefitWidths and RefitHeights read their
    // totals from it. A pure move returns below with all sizes untouched.
    m_rcBounds = CRect(left, top, right, bottom);
    if (!widthChanges && !heightChanges)
        return;
    if (widthChanges)
        RefitWidths();
    if (!heightChanges)
        return;
    const bool keepsOneRow = m_nRows == 1 && (m_nTableKind == 912 || m_nTableKind == 913 || m_nTableKind == 914);
    if (!keepsOneRow)
        RefitHeights();
}

namespace {
// Scales `n` sizes so that they add up to `total` exactly: the last takes what is left.
template <class Get>
void Refit(int32_t n, float total, Get size)
{
    if (n <= 0)
        return;
    float sum = 0.0f;
    for (int32_t i = 0; i < n; ++i)
        sum += size(i);
    // All-zero sizes have no share to scale: they stay.
    if (sum == 0.0f)
        return;
    // Sizes 30, 50 and 20 refitted to 200 have sum 100 and factor 2: the first two become 60 and
    // 100, and the last gets 200 - 160 = 40, absorbing any rounding.
    const float factor = 1.0f + (total - sum) / sum;
    float running = 0.0f;
    for (int32_t i = 0; i + 1 < n; ++i) {
        size(i) *= factor;
        running += size(i);
    }
    size(n - 1) = total - running;
}
} // namespace

void CTableObject::RefitWidths()
{
    if (!m_pColumns)
        return;
    Refit(m_nColumns, float(m_rcBounds.right - m_rcBounds.left),
          [this](int32_t i) -> float& { return m_pColumns[i].fWidth; });
}

void CTableObject::RefitHeights()
{
    NoteEdit();
    if (!m_pRows)
        return;
    // The title is not part of the rows' share, matching GridTop.
    const int32_t height = m_rcBounds.bottom - m_rcBounds.top - (m_bNoTitle ? 0 : m_nTitleHeight);
    Refit(m_nRows, float(height), [this](int32_t i) -> float& { return m_pRows[i].fHeight; });
}

BOOL CTableObject::IsOnGridLine(int32_t x, int32_t y, BOOL bRows) const
{
    if (!HasArrays())
        return FALSE;
    if (bRows) {
        const float d = float(y - m_rcBounds.top);
        float f = float(RowBorderTop(*this));
        for (int32_t i = 0; i < m_nRows; ++i) {
            f += m_pRows[i].fHeight;
            // The reach is strictly under 4 units: a border at 50 is hit from 47 to 53. The sum
            // already includes row i, so the top edge of the first row is not a grid line.
            if (std::fabs(d - f) < 4.0f)
                return TRUE;
        }
        return FALSE;
    }
    const float d = float(x - m_rcBounds.left);
    float f = 0.0f;
    for (int32_t i = 0; i < m_nColumns; ++i) {
        f += m_pColumns[i].fWidth;
        if (std::fabs(d - f) < 4.0f)
            return TRUE;
    }
    return FALSE;
}

namespace {
// The border a drag moves: for a shrinking drag the first edge beyond the point, for a
// growing one the edge just before it; -1 when none.
template <class Size>
int32_t DraggedBorder(int32_t n, float d, float start, int32_t delta, Size size)
{
    float e = start;
    for (int32_t i = 0; i < n; ++i) {
        e += size(i);
        if (delta < 0) {
            // The point must lie inside item i, whose far edge is then taken. Item 0 accepts any
            // positive offset, including the title area above the first row.
            const bool after = i == 0 ? d > 0.0f : d > e - float(TruncToInt(size(i)));
            if (d < e && after)
                return i;
        } else if (delta > 0) {
            // Growing looks one item past the edge, and 1000 units past the last one. With edges
            // at 50 and 120, offset 55 gives border 0 for either a growing drag or, when
            // shrinking, border 1.
            const float next = i + 1 < n ? float(TruncToInt(size(i + 1))) : 1000.0f;
            if (e < d && d < e + next)
                return i;
        }
    }
    return -1;
}
} // namespace

void CTableObject::DragGridLine(int32_t x, int32_t y, int32_t delta, int32_t orientation)
{
    NoteEdit();
    if (!HasArrays() || delta == 0)
        return;
    if (orientation == 1) {
        const int32_t i = DraggedBorder(m_nColumns, float(x - m_rcBounds.left), 0.0f, delta,
                                        [this](int32_t k) { return m_pColumns[k].fWidth; });
        if (i < 0)
            return;
        // The neighbour gives up what this column gains, so the total width holds: 50 and 70
        // dragged by 5 become 55 and 65. The last column has no neighbour, so the frame's right
        // edge moves instead.
        m_pColumns[i].fWidth += float(delta);
        if (i + 1 < m_nColumns)
            m_pColumns[i + 1].fWidth -= float(delta);
        else
            m_rcBounds.right += delta;
        return;
    }
    const int32_t i = DraggedBorder(m_nRows, float(y - m_rcBounds.top), float(RowBorderTop(*this)), delta,
                                    [this](int32_t k) { return m_pRows[k].fHeight; });
    if (i < 0)
        return;
    // Rows take nothing from their neighbour: the rows below shift and the frame grows or shrinks
    // by delta. Going through SetRect instead would rescale every row.
    m_pRows[i].fHeight += float(delta);
    m_rcBounds.bottom += delta;
}

BOOL CTableObject::HitTestCornerArrow(int32_t x, int32_t y) const
{
    if (!m_bShowArrow)
        return FALSE;
    // The far edges are exclusive: with right 200 and top 100, x runs from 208 to 214 and y from
    // 100 to 114.
    return x >= m_rcBounds.right + 8 && x < m_rcBounds.right + 15 && y >= m_rcBounds.top && y < m_rcBounds.top + 15;
}
