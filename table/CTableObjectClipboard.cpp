// The table's own clipboard: whole rows or columns copied as their names and cell texts, and
// written back into another selection of the same orientation.
#include "table/CTableObject.h"

#include <algorithm>

namespace {

// The selected indices clamped to the table's `count` rows or columns; empty when none lies
// inside.
struct IndexRange {
    int32_t first;
    int32_t last;
};

IndexRange SelectedRange(int32_t first, int32_t last, int32_t count)
{
    return {std::max(first, 0), std::min(last, count - 1)};
}

} // namespace

void CTableObject::CopySelection(BOOL bCut)
{
    m_astrClipCells.RemoveAll();
    m_astrClipHeaders.RemoveAll();
    if (!HasArrays() || !HasRowOrColumnSelection())
        return;
    const bool rows = m_nSelType == 1;
    const IndexRange sel = SelectedRange(m_nSelFirst, m_nSelLast, rows ? m_nRows : m_nColumns);
    const int32_t across = rows ? m_nColumns : m_nRows;
    for (int32_t k = sel.first; k <= sel.last; ++k) {
        char16_t* name = rows ? m_pRows[k].szName : m_pColumns[k].szName;
        m_astrClipHeaders.Add(CString(FixedText(name, kTableNameChars)));
        if (bCut)
            name[0] = 0;
        for (int32_t m = 0; m < across; ++m) {
            TableCellRecord& cell = rows ? *CellAt(k, m) : *CellAt(m, k);
            m_astrClipCells.Add(CString(FixedText(cell.szText)));
            if (bCut)
                cell.szText[0] = 0;
        }
    }
}

void CTableObject::PasteSelection()
{
    if (!HasArrays() || !HasRowOrColumnSelection())
        return;
    const bool rows = m_nSelType == 1;
    const IndexRange sel = SelectedRange(m_nSelFirst, m_nSelLast, rows ? m_nRows : m_nColumns);
    const int32_t across = rows ? m_nColumns : m_nRows;
    for (int32_t k = sel.first, i = 0; k <= sel.last && i < m_astrClipHeaders.GetSize(); ++k, ++i) {
        if (rows)
            CopyToFixed(m_pRows[k].szName, m_astrClipHeaders.GetAt(i));
        else
            CopyToFixed(m_pColumns[k].szName, m_astrClipHeaders.GetAt(i));
        // Texts past the clipboard's end (the table changed shape since the copy) paste empty.
        for (int32_t m = 0; m < across; ++m) {
            TableCellRecord& cell = rows ? *CellAt(k, m) : *CellAt(m, k);
            CopyToFixed(cell.szText, m_astrClipCells.GetAt(i * across + m));
        }
    }
}
