// Row and column editing: inserting and deleting with the subheading spans kept whole,
// swapping row contents, highlighting a row or column, and committing an edited heading.
#include "table/CTableObject.h"

#include <algorithm>
#include <utility>

namespace {

// RebuiltCells uses this for the cells of an inserted row or column. Both ends of the kind range
// count, so kinds 753 and 902 get the tinted fill colour and 752 gets white.
TableCellRecord NewCell(int32_t kind, int32_t row, int32_t column)
{
    TableCellRecord cell;
    cell.clrFill = kind >= 753 && kind <= 902 ? 0xF0CAA6 : 0xFFFFFF;
    cell.nAlign = 1;
    cell.nVAlign = 1;
    cell.nRow = row;
    cell.nColumn = column;
    return cell;
}

// The cell array of a table changed to rows x columns: cell (r, c) comes from the old cell
// (fromRow(r), fromColumn(c)) with its new position, or is a new cell where either is -1.
template <typename RowMap, typename ColumnMap>
TableCellRecord* RebuiltCells(const CTableObject& t, int32_t rows, int32_t columns, RowMap fromRow,
                              ColumnMap fromColumn)
{
    // The caller owns the returned array. The table's own array is only read here, so it has to
    // stay allocated, and the table's column count unchanged, until this returns.
    auto* cells = new TableCellRecord[size_t(rows) * size_t(columns)]();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            TableCellRecord& cell = cells[size_t(r) * size_t(columns) + size_t(c)];
            // The maps run from new positions to old ones, so each new cell is filled exactly once
            // and a deleted row or column is simply never asked for.
            const int32_t fr = fromRow(r), fc = fromColumn(c);
            if (fr < 0 || fc < 0) {
                cell = NewCell(t.m_nTableKind, r, c);
                continue;
            }
            // Old and new arrays have different row lengths when a column changes. Going from 4 to
            // 5 columns, cell (2, 1) moves from index 9 to index 11.
            cell = t.m_pCells[size_t(fr) * size_t(t.m_nColumns) + size_t(fc)];
            // The copy brings its old position along, so both fields are rewritten to match the
            // new slot.
            cell.nRow = r;
            cell.nColumn = c;
        }
    }
    return cells;
}

// A new row or column joins a span when the record it takes its place from lies inside the
// span or ends it.
template <typename Record> void JoinSpanOf(Record& added, const Record* reference)
{
    // In nSubType, 1 opens a span, 2 lies inside it, 3 closes it and 0 stands alone. The record
    // starts outside any span, and stays so when there is no reference.
    added.nSubType = 0;
    added.szMajor[0] = 0;
    // A record placed before one of type 1 stays outside, since the span only starts after it. One
    // placed before a 2 or a 3 becomes a 2. It also takes the major text, because the heading
    // passes read that text from the closing record and RepairSpanBeforeDelete may later turn this
    // one into it.
    if (reference && (reference->nSubType == 2 || reference->nSubType == 3)) {
        added.nSubType = 2;
        std::copy(std::begin(reference->szMajor), std::end(reference->szMajor), std::begin(added.szMajor));
    }
}

// The span markers around record i, which is about to go, are mended so no span is left
// without its first or last record.
template <typename Record> void RepairSpanBeforeDelete(Record* records, int32_t count, int32_t i)
{
    // Losing the opening record hands its role to the next one: 1, 2, 3 becomes 1, 3. If the next
    // record was the closing one, a single record remains and it leaves the span as 0. Deleting a
    // record of type 2 needs no repair, as both ends remain.
    if (records[i].nSubType == 1 && i + 1 < count) {
        int32_t& next = records[i + 1].nSubType;
        if (next == 3)
            next = 0;
        else if (next == 2)
            next = 1;
    } else if (records[i].nSubType == 3 && i > 0) {
        // The mirror case at the closing end: 1, 2, 3 without its last record becomes 1, 3, and 1,
        // 3 becomes a lone 0.
        int32_t& prev = records[i - 1].nSubType;
        if (prev == 1)
            prev = 0;
        else if (prev == 2)
            prev = 3;
    }
}

// Both bounds are included. For these kinds the Highlight methods return before they change any
// record.
BOOL IsTemplateIgnoringHighlight(int32_t kind) { return kind >= 37 && kind <= 914; }

// The toggle rule the Highlight commands share between a heading record and its cells.
struct Highlight {
    BOOL fill;
    int32_t style;
    COLORREF color;
    // All three values at zero mean "clear". A colour of 0 therefore cannot ask for black text:
    // next to a fill or a style it means that the text colour is left alone.
    bool Removal() const { return !fill && style == 0 && color == 0; }
    template <typename Record> void ApplyToHeading(Record& rec) const
    {
        if (Removal()) {
            rec.bHighlight = FALSE;
            rec.nHeadingStyle = 0;
            rec.clrHeadingText = 0;
            return;
        }
        // Each call that is not a removal flips this flag, whatever `fill` says, whereas style and
        // colour are only overwritten by values other than zero.
        rec.bHighlight = rec.bHighlight ? FALSE : TRUE;
        if (style != 0)
            rec.nHeadingStyle = style;
        if (color != 0)
            rec.clrHeadingText = color;
    }
    void ApplyToCell(TableCellRecord& cell) const
    {
        if (Removal()) {
            cell.nStyle = 0;
            cell.clrText = 0;
            cell.bFill = FALSE;
            return;
        }
        if (style != 0)
            cell.nStyle = style;
        if (color != 0)
            cell.clrText = color;
        // The fill of a cell does not flip: once on, it stays on until a removal. Two calls with
        // fill set leave the cell filled while the heading flag is back where it began.
        cell.bFill = cell.bFill || fill ? TRUE : FALSE;
    }
};

} // namespace

void CTableObject::InsertRow(int32_t index, BOOL bBefore)
{
    NoteEdit();
    // Before the row count appends; after needs a row to follow.
    if (!HasArrays() || index < 0 || index > m_nRows || (!bBefore && index == m_nRows))
        return;
    const int32_t rows = m_nRows + 1, columns = m_nColumns;
    // `added` is the new row's index in the enlarged array. Inserting after row 1 and inserting
    // before row 2 both give 2.
    const int32_t added = bBefore ? index : index + 1;
    auto* newRows = new TableRowRecord[size_t(rows)]();
    // Rows below the gap move down by one. With 4 rows and `added` at 2, new rows 0 and 1 come
    // from old 0 and 1, and new rows 3 and 4 from old 2 and 3.
    for (int32_t r = 0; r < rows; ++r)
        if (r != added)
            newRows[r] = m_pRows[r < added ? r : r - 1];
    TableRowRecord& row = newRows[added];
    // The row above gives the height; a new first row takes the height of the one it precedes.
    row.fHeight = m_pRows[std::max(0, added - 1)].fHeight;
    // This index refers to the new array, so the copy loop must have run first. An insert before
    // looks at the row pushed down, and an append has none, which yields the null reference.
    const int32_t reference = bBefore ? added + 1 : added - 1;
    JoinSpanOf(row, reference < rows ? &newRows[reference] : nullptr);
    auto* newCells = RebuiltCells(
        *this, rows, columns, [added](int32_t r) { return r == added ? -1 : r < added ? r : r - 1; },
        [](int32_t c) { return c; });
    // The old arrays can go only now, since the height, the copies and RebuiltCells all read them.
    // Arrays and count change together, because CellAt and the drawing passes index by them.
    delete[] m_pRows;
    delete[] m_pCells;
    m_pRows = newRows;
    m_pCells = newCells;
    m_nRows = rows;
}

void CTableObject::InsertColumn(int32_t index)
{
    if (!HasArrays() || index < 0 || index > m_nColumns)
        return;
    const int32_t rows = m_nRows, columns = m_nColumns + 1;
    auto* newColumns = new TableColumnRecord[size_t(columns)]();
    for (int32_t c = 0; c < columns; ++c)
        if (c != index)
            newColumns[c] = m_pColumns[c < index ? c : c - 1];
    TableColumnRecord& col = newColumns[index];
    // The width comes from the left neighbour, or from the old first column when the new one goes
    // in front of it.
    col.fWidth = m_pColumns[std::max(0, index - 1)].fWidth;
    col.nAlign = 1;
    // The reference is the column pushed to the right. Appending at the end passes null, so the
    // new column joins no span.
    JoinSpanOf(col, index + 1 < columns ? &newColumns[index + 1] : nullptr);
    auto* newCells = RebuiltCells(
        *this, rows, columns, [](int32_t r) { return r; },
        [index](int32_t c) { return c == index ? -1 : c < index ? c : c - 1; });
    delete[] m_pColumns;
    delete[] m_pCells;
    m_pColumns = newColumns;
    m_pCells = newCells;
    m_nColumns = columns;
}

void CTableObject::DeleteRow(int32_t index)
{
    NoteEdit();
    // The last remaining row cannot be deleted, so the arrays never shrink to nothing here.
    if (!HasArrays() || m_nRows <= 1 || index < 0 || index >= m_nRows)
        return;
    // The markers are mended in the old array before the copy, so that the surviving neighbour
    // carries its new type into the new one.
    RepairSpanBeforeDelete(m_pRows, m_nRows, index);
    const int32_t rows = m_nRows - 1, columns = m_nColumns;
    auto* newRows = new TableRowRecord[size_t(rows)]();
    for (int32_t r = 0; r < rows; ++r)
        newRows[r] = m_pRows[r < index ? r : r + 1];
    auto* newCells = RebuiltCells(
        *this, rows, columns, [index](int32_t r) { return r < index ? r : r + 1; }, [](int32_t c) { return c; });
    delete[] m_pRows;
    delete[] m_pCells;
    m_pRows = newRows;
    m_pCells = newCells;
    m_nRows = rows;
    // This runs last, when the arrays and the row count already describe the smaller table.
    DropStrayPieces();
}

void CTableObject::DeleteColumn(int32_t index)
{
    if (!HasArrays() || m_nColumns <= 1 || index < 0 || index >= m_nColumns)
        return;
    // As with rows, the repair has to precede the copy loop that leaves this column out.
    RepairSpanBeforeDelete(m_pColumns, m_nColumns, index);
    const int32_t rows = m_nRows, columns = m_nColumns - 1;
    auto* newColumns = new TableColumnRecord[size_t(columns)]();
    for (int32_t c = 0; c < columns; ++c)
        newColumns[c] = m_pColumns[c < index ? c : c + 1];
    auto* newCells = RebuiltCells(
        *this, rows, columns, [](int32_t r) { return r; }, [index](int32_t c) { return c < index ? c : c + 1; });
    delete[] m_pColumns;
    delete[] m_pCells;
    m_pColumns = newColumns;
    m_pCells = newCells;
    m_nColumns = columns;
    DropStrayPieces();
}

void CTableObject::SwapRows(int32_t a, int32_t b)
{
    if (!HasArrays() || a < 0 || b < 0 || a >= m_nRows || b >= m_nRows)
        return;
    // Only cell contents change places. nRow and nColumn stay with their slots, and the row
    // records with their heights, names and span markers are not touched. Equal indices leave the
    // row as it was.
    for (int32_t c = 0; c < m_nColumns; ++c) {
        TableCellRecord& x = *CellAt(a, c);
        TableCellRecord& y = *CellAt(b, c);
        std::swap(x.szText, y.szText);
        std::swap(x.clrText, y.clrText);
        std::swap(x.clrFill, y.clrFill);
        std::swap(x.bFill, y.bFill);
        std::swap(x.nAlign, y.nAlign);
        std::swap(x.bOwnAlign, y.bOwnAlign);
        std::swap(x.bUnderline, y.bUnderline);
        std::swap(x.bSymbol, y.bSymbol);
    }
}

void CTableObject::HighlightRow(int32_t row, BOOL fill, int32_t style, COLORREF color)
{
    if (IsTemplateIgnoringHighlight(m_nTableKind) || !HasArrays() || row < 0 || row >= m_nRows)
        return;
    const Highlight h{fill, style, color};
    // One index serves both the heading record and the cells, as in the drawing passes, where
    // record k names data row k even if a heading row is shown above it.
    h.ApplyToHeading(m_pRows[row]);
    for (int32_t c = 0; c < m_nColumns; ++c)
        h.ApplyToCell(*CellAt(row, c));
}

void CTableObject::HighlightColumn(int32_t column, BOOL fill, int32_t style, COLORREF color)
{
    if (IsTemplateIgnoringHighlight(m_nTableKind) || !HasArrays() || column < 0 || column >= m_nColumns)
        return;
    const Highlight h{fill, style, color};
    // The column's record and its cells likewise share one index, not shifted for a row heading
    // column.
    h.ApplyToHeading(m_pColumns[column]);
    for (int32_t r = 0; r < m_nRows; ++r)
        h.ApplyToCell(*CellAt(r, column));
}

void CTableObject::SetHeaderText(const QString& text, float size, int32_t column, int32_t row)
{
    NoteEdit();
    // The name is cut one short of kTableNameChars to leave a place for the closing zero.
    const QString name = text.left(kTableNameChars - 1);
    if (row == 0 && m_nHeaderEdit == 1 && !m_bNoColumnHeadings) {
        if (HasArrays() && column >= 0 && column < m_nColumns) {
            TableColumnRecord& rec = m_pColumns[column];
            CopyToFixed(rec.szName, name);
            // The column only grows: a size of 80 widens 60 to 80, while 40 leaves it at 60. Width
            // mode 2 keeps the width as it is.
            if (size > rec.fWidth && m_nColumnWidthMode != 2)
                rec.fWidth = size;
        }
    } else if (column == 0 && m_nHeaderEdit == 2 && m_bRowHeadings) {
        if (HasArrays() && row >= 0 && row < m_nRows) {
            TableRowRecord& rec = m_pRows[row];
            CopyToFixed(rec.szName, name);
            if (size > rec.fHeight)
                rec.fHeight = size;
        }
    }
    // The edit mode ends on every path, even when no heading matched, so the next call needs the
    // mode to be set again.
    m_nHeaderEdit = 0;
}
