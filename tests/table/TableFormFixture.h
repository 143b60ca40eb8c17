#pragma once
// A form table of `rows` x `columns` cells, 100 wide and 50 high, at (100, 50) with no title,
// so cell (r, c) covers (100 + 100c, 50 + 50r) to (200 + 100c, 100 + 50r).
#include "table/CTableObject.h"

#include <memory>

inline std::unique_ptr<CTableObject> FormTable(int rows = 4, int columns = 4, int kind = 752)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = kind;
    t->m_bNoTitle = TRUE;
    t->m_rcBounds = CRect(100, 50, 100 + 100 * columns, 50 + 50 * rows);
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->CreateDefaultCells();
    for (int c = 0; c < columns; ++c)
        t->m_pColumns[c].fWidth = 100.0f;
    for (int r = 0; r < rows; ++r)
        t->m_pRows[r].fHeight = 50.0f;
    return t;
}
