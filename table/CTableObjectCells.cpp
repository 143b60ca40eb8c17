// Bounds-checked reads of the row, column and cell arrays for the painters: the counts may
// come from a damaged file, so every index is checked against them before it is used.
#include "table/CTableObject.h"

namespace {

// Answers lookups into the record arrays with something usable: a shared blank cell, a zero or an
// empty string stands in when the index is out of range or the array is missing, so painters can
// add up sizes without tests of their own. Two methods differ: RowAt hands back null and
// SetCellText drops the text. Cells lie row by row in one array.
const TableCellRecord& BlankCell()
{
    static const TableCellRecord blank;
    return blank;
}

bool Within(int64_t index, int64_t count) { return index >= 0 && index < count; }

} // namespace

const TableCellRecord& CTableObject::CellOrBlank(int64_t index) const
{
    // Two negative counts would multiply to a positive total, -2 by -3 to 6, and let an index
    // through.
    if (!m_pCells || m_nRows < 1 || m_nColumns < 1)
        return BlankCell();
    return Within(index, int64_t(m_nRows) * int64_t(m_nColumns)) ? m_pCells[index] : BlankCell();
}

const TableCellRecord& CTableObject::CellOrBlank(int64_t row, int64_t column) const
{
    // The column needs its own test: with 5 columns, row 0 column 7 would otherwise read row 1
    // column 2.
    if (!Within(row, m_nRows) || !Within(column, m_nColumns))
        return BlankCell();
    return CellOrBlank(row * int64_t(m_nColumns) + column);
}

QString CTableObject::CellTextAt(int64_t index) const { return FixedText(CellOrBlank(index).szText); }

float CTableObject::RowHeightAt(int64_t row) const
{
    return m_pRows && Within(row, m_nRows) ? m_pRows[row].fHeight : 0.0f;
}

float CTableObject::ColumnWidthAt(int64_t column) const
{
    return m_pColumns && Within(column, m_nColumns) ? m_pColumns[column].fWidth : 0.0f;
}

int32_t CTableObject::ColumnAlignAt(int64_t column) const
{
    return m_pColumns && Within(column, m_nColumns) ? m_pColumns[column].nAlign : 0;
}

QString CTableObject::RowNameAt(int64_t row) const
{
    return m_pRows && Within(row, m_nRows) ? FixedText(m_pRows[row].szName) : QString();
}

QString CTableObject::ColumnNameAt(int64_t column) const
{
    return m_pColumns && Within(column, m_nColumns) ? FixedText(m_pColumns[column].szName) : QString();
}

TableRowRecord* CTableObject::RowAt(int64_t row)
{
    return m_pRows && Within(row, m_nRows) ? &m_pRows[row] : nullptr;
}

void CTableObject::SetCellText(int64_t row, int64_t column, const QString& text)
{
    if (!m_pCells || !Within(row, m_nRows) || !Within(column, m_nColumns))
        return;
    CopyToFixed(m_pCells[row * int64_t(m_nColumns) + column].szText, text);
}
