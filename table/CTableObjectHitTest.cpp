// Which editable cell lies under a page point: the dispatch by kind and the tests of grid
// tables, the square-cell and strip designs, the templates hit by fixed regions and the form
// table. Every result is an element of the cell array, the heading or piece edit record, or
// null: never an address outside the rows x columns cells.
#include "table/CTableObject.h"
#include "table/TableHitProbe.h"

#include "core/FloatToInt.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace {

int32_t Trunc(float v) { return TruncToInt(v); }

bool Inside(const CRect& r, int32_t x, int32_t y) { return r.PtInRect(CPoint(x, y)); }

using namespace tablehit;
using enum Anchor;

constexpr Region kFrame{At(L), At(T), At(R), At(B), 0};

constexpr Region kRegions[] = {
    kFrame,                                                                         // 0 whole frame
    {At(L), At(T), At(L, 25), At(B), 0},                                            // 1 149, 150
    {At(L), At(T), At(R), At(T, 25), 0},                                            // 2 151, 152
    {Frac(L, Term::FracW, 0.8f), At(T), At(R), At(B), 0},                           // 3 391
    {At(L), At(T), Frac(L, Term::FracW, 0.6f), Frac(T, Term::FracH, 0.25f), 0},     // 4 392
    {At(L), Frac(T, Term::FracH, 0.75f), Frac(L, Term::FracW, 0.8f), At(B), 0},     // 5 393
    {At(L), At(T), At(R), Frac(T, Term::FracH, 0.5f), 0},                           // 6 394
    {At(L), At(T), Frac(L, Term::FracW, 0.6f), At(B), 0},                           // 7 395
    {Frac(L, Term::FracW, 0.4f), At(T), At(R), At(B), 0},                           // 8 396
    {At(L), At(T), Frac(L, Term::FracW, 0.6f), Frac(T, Term::FracH, 0.3f), 0},      // 9 397, 398
    {At(L), Frac(T, Term::FracH, 0.35f), At(R), Frac(T, Term::FracH, 0.65f), 0},    // 10 399, 402
    {At(L), Frac(T, Term::FracH, 0.65f), Frac(L, Term::FracW, 0.6f), At(B), 0},     // 11 400, 401
    {Frac(L, Term::GridW, 0.5f), At(T), Frac(R, Term::GridW, 0.5f), Frac(T, Term::GridH, 0.25f), 0}, // 12 403
    {Frac(L, Term::GridW, 0.5f), Frac(B, Term::GridH, -0.25f), Frac(R, Term::GridW, 0.5f), At(B), 0}, // 13 404
    {At(L), At(T), At(R), At(T, 20), 0},                                            // 14 431, 433
    {At(L), At(T, 20), At(R), At(B), 1},                                            // 15
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 2), 0},                             // 16 448, 449
    {At(L), At(T), Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 1, 2), 0},          // 17 450
    {Div(L, Term::DivW, 1, 2), At(T), At(R), Div(T, Term::DivH, 1, 2), 1},          // 18
    {Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 1, 2), At(R), At(B), 2},          // 19
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 4), 0},                             // 20 451
    {At(L), Div(T, Term::DivH, 1, 4), At(R), Div(T, Term::DivH, 1, 2), 1},          // 21
    {At(L), Div(T, Term::DivH, 1, 2), At(R), Div(T, Term::DivH, 3, 4), 2},          // 22
    {At(L), Div(T, Term::DivH, 3, 4), At(R), At(B), 3},                             // 23
    {Frac(L, Term::FracW, 0.25f), At(T), At(R), At(B), 1, true},                    // 24 903, 907
    {Frac(L, Term::FracW, 0.25f), At(T), At(R), Row(T, Term::H1), 1, true},         // 25 904, 908
    {Frac(L, Term::FracW, 0.25f), Row(T, Term::H1), At(R), At(B), 2, true},         // 26
    {At(L), Row(T, Term::H0), At(R), Row(T, Term::H01), 1, true},                   // 27 905, 909
    {At(L), Row(T, Term::H01), At(R), At(B), 2, true},                              // 28
    {At(L), At(T), At(R), Row(T, Term::H1), 1, true},                               // 29 906, 910
    {At(L), At(T), At(R), Frac(T, Term::FracH, 0.25f), 1, true},                    // 30 911
    {Frac(L, Term::FracH, 0.75f, 5), Frac(T, Term::FracH, 0.25f), At(R), At(B), 2, true}, // 31
};

// The kinds of the region test and the run of regions each tries in order.
constexpr KindRegions kKindRegions[] = {
    {37, 86, 0, 1},    {91, 143, 0, 1},   {146, 148, 0, 1},  {153, 153, 0, 1},  {155, 155, 0, 1},
    {157, 160, 0, 1},  {171, 223, 0, 1},  {251, 258, 0, 1},  {261, 290, 0, 1},  {295, 309, 0, 1},
    {313, 324, 0, 1},  {361, 385, 0, 1},  {413, 427, 0, 1},  {432, 432, 0, 1},  {434, 447, 0, 1},
    {452, 475, 0, 1},  {981, 983, 0, 1},  {986, 989, 0, 1},  {149, 150, 1, 1},  {151, 152, 2, 1},
    {391, 391, 3, 1},  {392, 392, 4, 1},  {393, 393, 5, 1},  {394, 394, 6, 1},  {395, 395, 7, 1},
    {396, 396, 8, 1},  {397, 398, 9, 1},  {399, 399, 10, 1}, {402, 402, 10, 1}, {400, 401, 11, 1},
    {403, 403, 12, 1}, {404, 404, 13, 1}, {431, 431, 14, 2}, {433, 433, 14, 2}, {448, 449, 16, 1},
    {450, 450, 17, 3}, {451, 451, 20, 4}, {903, 903, 24, 1}, {907, 907, 24, 1}, {904, 904, 25, 2},
    {908, 908, 25, 2}, {905, 905, 27, 2}, {909, 909, 27, 2}, {906, 906, 29, 1}, {910, 910, 29, 1},
    {911, 911, 30, 2},
};

// The kind dispatch, first matching row decides.
struct CellTestRow {
    int32_t lo, hi;
    CTableObject::CellTest test;
};

constexpr CellTestRow kCellTests[] = {
    {699, 702, &CTableObject::LifelineCellFromPoint},
    {19, 28, &CTableObject::SquareGridCellFromPoint},
    {31, 32, &CTableObject::StripCellFromPoint},
    {156, 156, &CTableObject::ChartCellFromPoint},
    {164, 166, &CTableObject::ChartCellFromPoint},
    {431, 475, &CTableObject::TemplateCellFromPoint},
    {476, 607, &CTableObject::ERDCellFromPoint},
    {611, 713, &CTableObject::UMLCellFromPoint},
    {715, 751, &CTableObject::SysMLCellFromPoint},
    {37, 752, &CTableObject::TemplateCellFromPoint},
    {981, 995, &CTableObject::TemplateCellFromPoint},
    {753, 902, &CTableObject::ChartCellFromPoint},
    {903, 911, &CTableObject::TemplateCellFromPoint},
    {912, 920, &CTableObject::RowItemCellFromPoint},
    {957, 980, &CTableObject::ChartCellFromPoint},
    {1031, 1190, &CTableObject::MockupCellFromPoint},
    {1201, 1203, &CTableObject::GanttChartCellFromPoint},
    {1210, 1220, &CTableObject::PertChartCellFromPoint},
    {1288, 1291, &CTableObject::PertChartCellFromPoint},
    {1231, 1260, &CTableObject::MoleculeCellFromPoint},
    {1311, 1346, &CTableObject::ChemicalFormulaCellFromPoint},
};

} // namespace

CTableObject::CellTest CTableObject::CellTestOf(int32_t kind)
{
    for (const CellTestRow& row : kCellTests)
        if (kind >= row.lo && kind <= row.hi)
            return row.test;
    return &CTableObject::GridCellFromPoint;
}

TableCellRecord* CTableObject::CellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    // A table without cells (a zero divisor for every layout) has nothing to edit.
    if (!HasArrays() || m_nRows <= 0 || m_nColumns <= 0) {
        if (m_nTableKind == 752)
            m_rcEditPiece = CRect();
        return nullptr;
    }
    return (this->*CellTestOf(m_nTableKind))(rcCell, x, y);
}

TableCellRecord* CTableObject::CellAtIndex(int64_t index)
{
    if (!HasArrays() || index < 0 || index >= int64_t(m_nRows) * int64_t(m_nColumns))
        return nullptr;
    return &m_pCells[index];
}

TableCellRecord* CTableObject::EditHeading(int32_t kind, const QString& name, int32_t row, int32_t column)
{
    m_nHeaderEdit = kind;
    m_editCell.szText[0] = 0;
    CopyToFixed(m_editCell.szText, name);
    m_editCell.nRow = row;
    m_editCell.nColumn = column;
    return &m_editCell;
}

TableCellRecord* CTableObject::GridCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    const CRect& b = m_rcBounds;
    if (!m_bNoTitle) {
        const CRect band(b.left, b.top, b.right, b.top + m_nTitleHeight);
        if (Inside(band, x, y)) {
            rcCell = band;
            m_nHeaderEdit = 3;
            return nullptr;
        }
    }
    if (!HasArrays() || m_nRows <= 0 || m_nColumns <= 0)
        return nullptr;
    int32_t r = 0, c = 0;
    if (!ShownCellAt(x, y, r, c, rcCell))
        return nullptr;
    return GridCellAt(r, c);
}

BOOL CTableObject::ShownCellAt(int32_t x, int32_t y, int32_t& row, int32_t& column, CRect& rc) const
{
    if (!HasArrays())
        return FALSE;
    // The rectangles are those of GetCellRect in its walk order. The row tops are summed as
    // GetCellRect sums them, once per edit of the table; every cell of a row shares its top
    // and height, and every row its column edges.
    const float top = GridTop();
    const bool same = m_nHitEditCount == m_nEditCount && m_pHitRows == m_pRows &&
                      m_hitRowTops.size() == size_t(m_nRows) &&
                      std::bit_cast<uint32_t>(m_fHitTop) == std::bit_cast<uint32_t>(top);
    if (!same) {
        m_hitRowHeights.resize(size_t(m_nRows));
        m_hitRowTops.resize(size_t(m_nRows));
        m_fHitTop = top;
        m_nHitEditCount = m_nEditCount;
        m_pHitRows = m_pRows;
        m_bHitRowsAscending = true;
        float sy = 0.0f;
        for (int32_t r = 0; r < m_nRows; ++r) {
            m_hitRowHeights[size_t(r)] = Trunc(m_pRows[r].fHeight);
            m_hitRowTops[size_t(r)] = Trunc(sy + top);
            m_bHitRowsAscending = m_bHitRowsAscending && m_pRows[r].fHeight >= 0.0f && top >= 0.0f;
            sy += m_pRows[r].fHeight;
        }
    }
    int32_t first = 0;
    if (m_bHitRowsAscending) {
        // Below a top at or under 0 and with no negative height, the rows follow one another
        // without overlapping: only the last row starting at or above the point can hold it.
        const auto after = std::upper_bound(m_hitRowTops.begin(), m_hitRowTops.end(), y);
        if (after == m_hitRowTops.begin())
            return FALSE;
        first = int32_t(after - m_hitRowTops.begin()) - 1;
    }
    for (int32_t r = first; r < m_nRows; ++r) {
        const int32_t y0 = m_hitRowTops[size_t(r)], h = m_hitRowHeights[size_t(r)];
        if (y < y0 || y >= y0 + h) {
            if (m_bHitRowsAscending)
                return FALSE;
            continue;
        }
        float sx = 0.0f;
        for (int32_t c = 0; c < m_nColumns; sx += m_pColumns[c].fWidth, ++c) {
            const int32_t x0 = Trunc(sx + float(m_rcBounds.left)), w = Trunc(m_pColumns[c].fWidth);
            if (x < x0 || x >= x0 + w)
                continue;
            rc = CRect(x0, y0, x0 + w, y0 + h);
            row = r;
            column = c;
            return TRUE;
        }
        // Every row has the same column edges: a point beside them is beside every row.
        return FALSE;
    }
    return FALSE;
}

TableCellRecord* CTableObject::GridCellAt(int32_t r, int32_t c)
{
    const int32_t h = m_bNoColumnHeadings ? 0 : 1;
    const int32_t k = m_bRowHeadings ? 1 : 0;
    if (r == 0 && c == 0 && h == 1 && k == 1) {
        m_nHeaderEdit = 0;
        return nullptr;
    }
    if (r < h && c >= k)
        return EditHeading(1, ColumnNameAt(c - k), 0, c - k);
    if (c < k && r >= h)
        return EditHeading(2, RowNameAt(r - h), r - h, 0);
    m_nHeaderEdit = 0;
    return CellAt(r - h, c - k);
}

TableCellRecord* CTableObject::SquareGridCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    const float L = float(m_rcBounds.left), T = float(m_rcBounds.top);
    const float dx = float(m_nGridWidth) - 40.0f * float(m_nColumns);
    const float dy = float(m_nGridHeight) - 40.0f * float(m_nRows);
    for (int32_t r = 0; r < m_nRows; ++r) {
        const CRect band(Trunc(L), Trunc(T + dy + 40.0f * r), Trunc(L + dx), Trunc(T + dy + 40.0f * (r + 1)));
        if (Inside(band, x, y)) {
            rcCell = band;
            return EditHeading(2, RowNameAt(r), r, 0);
        }
    }
    for (int32_t c = 0; c < m_nColumns; ++c) {
        const CRect band(Trunc(L + dx + 40.0f * c), Trunc(T), Trunc(L + dx + 40.0f * (c + 1)), Trunc(T + dy));
        if (Inside(band, x, y)) {
            // The labels are drawn turned, so the editor box is turned with them.
            const float X = L + dx + 40.0f * c + 20.0f, Y = T + 0.5f * dy;
            rcCell = CRect(Trunc(X - 0.5f * dy), Trunc(Y - 20.0f), Trunc(X + 0.5f * dy), Trunc(Y + 20.0f));
            return EditHeading(1, ColumnNameAt(c), 0, c);
        }
    }
    for (int32_t r = 0; r < m_nRows; ++r) {
        for (int32_t c = 0; c < m_nColumns; ++c) {
            m_nHeaderEdit = 0;
            const CRect cell(Trunc(L + dx + 40.0f * c), Trunc(T + dy + 40.0f * r), Trunc(L + dx + 40.0f * (c + 1)),
                             Trunc(T + dy + 40.0f * (r + 1)));
            if (Inside(cell, x, y)) {
                rcCell = cell;
                return CellAt(r, c);
            }
        }
    }
    return nullptr;
}

TableCellRecord* CTableObject::StripCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    const CRect& b = m_rcBounds;
    const bool column = m_nTableKind == 32;
    const int32_t d = column ? m_nGridHeight - 40 * m_nRows : m_nGridWidth - 40 * m_nColumns;
    const CRect label = column ? CRect(b.left, b.top, b.right, b.top + d) : CRect(b.left, b.top, b.left + d, b.bottom);
    if (Inside(label, x, y)) {
        rcCell = label;
        return column ? EditHeading(1, ColumnNameAt(0), 0, 0) : EditHeading(2, RowNameAt(0), 0, 0);
    }
    m_nHeaderEdit = 0;
    const int32_t count = column ? m_nRows : m_nColumns;
    for (int32_t i = 0; i < count; ++i) {
        const CRect cell = column ? CRect(b.left, b.top + d + 40 * i, b.right, b.top + d + 40 * (i + 1))
                                  : CRect(b.left + d + 40 * i, b.top, b.left + d + 40 * (i + 1), b.bottom);
        if (Inside(cell, x, y)) {
            rcCell = cell;
            return CellAtIndex(i);
        }
    }
    return nullptr;
}

TableCellRecord* CTableObject::TemplateCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    if (m_nTableKind == 752)
        return FormCellFromPoint(rcCell, x, y);
    Probe p(*this, x, y);
    TryKindRegions(*this, p, kKindRegions, kRegions);
    return TakeHit(p.Result(), rcCell, HitEdit::Leave);
}

TableCellRecord* CTableObject::TakeHit(const Hit& hit, CRect& rcCell, HitEdit edit)
{
    TableCellRecord* cell = nullptr;
    switch (hit.target) {
    case Target::None: return nullptr;
    case Target::Element: cell = CellAtIndex(hit.a); break;
    case Target::Cell:
        if (hit.a >= 0 && hit.a < m_nRows && hit.b >= 0 && hit.b < m_nColumns)
            cell = CellAt(int32_t(hit.a), int32_t(hit.b));
        break;
    case Target::ColumnHeading:
        if (!m_pColumns || hit.a < 0 || hit.a >= m_nColumns)
            return nullptr;
        rcCell = hit.rect;
        return EditHeading(1, ColumnNameAt(hit.a), 0, int32_t(hit.a));
    case Target::RowHeading:
        if (!m_pRows || hit.a < 0 || hit.a >= m_nRows)
            return nullptr;
        rcCell = hit.rect;
        return EditHeading(2, RowNameAt(hit.a), int32_t(hit.a), 0);
    }
    if (!cell)
        return nullptr;
    rcCell = hit.rect;
    if (edit != HitEdit::Leave)
        m_nHeaderEdit = 0;
    if (edit == HitEdit::CellClearingRowHeadings)
        m_bRowHeadings = FALSE;
    return cell;
}

TableCellRecord* CTableObject::EditPieceFrom(const CRect& r, CRect& rcCell)
{
    rcCell = r;
    m_rcEditPiece = r;
    m_nHeaderEdit = 0;
    if (!m_pEditPiece) {
        m_pEditPiece = new TableCellRecord;
        std::memset(static_cast<void*>(m_pEditPiece), 0, sizeof(TableCellRecord));
    }
    return m_pEditPiece;
}

TableCellRecord* CTableObject::FormCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    m_rcEditPiece = CRect();
    auto copy = [](TableCellRecord& e, const auto& piece) {
        e.szText[0] = 0;
        CopyToFixed(e.szText, piece.m_strText);
        e.nStyle = piece.m_nStyle;
        e.clrText = piece.m_clrText;
        e.clrFill = piece.m_clrFill;
        e.bFill = piece.m_bFill;
        e.nAlign = piece.m_nAlign;
        e.nVAlign = piece.m_nVAlign;
        e.bUnderline = piece.m_bUnderline;
        e.nSymbolSize = piece.m_nSymbolSize;
    };
    for (const ::SplitCell* p : SplitCells()) {
        if (!IsInGrid(p->m_nRow, p->m_nColumn))
            continue;
        const CRect r = GetSplitCellPageRect(*p);
        if (!Inside(r, x, y))
            continue;
        TableCellRecord* e = EditPieceFrom(r, rcCell);
        copy(*e, *p);
        e->nRow = p->m_nRow;
        e->nColumn = p->m_nColumn;
        return e;
    }
    for (const MergedCell* m : MergedCells()) {
        if (!IsValidMerge(*m))
            continue;
        const CRect r = GetMergedCellPageRect(*m);
        if (!Inside(r, x, y))
            continue;
        TableCellRecord* e = EditPieceFrom(r, rcCell);
        copy(*e, *m);
        e->nRow = m->m_nFirstRow;
        e->nColumn = m->m_nFirstColumn;
        return e;
    }
    int32_t r = 0, c = 0;
    if (!ShownCellAt(x, y, r, c, rcCell))
        return nullptr;
    return CellAt(r, c);
}
