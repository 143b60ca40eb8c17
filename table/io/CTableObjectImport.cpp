/*
 * Checks, creates and places tables for the importers. Callers fill the cells between
 * CreateImportedTable and AppendImportedTable, and the latter takes over the pointer whether or
 * not it succeeds.
 */
#include "table/CTableObject.h"

#include "core/CPageViewServices.h"

BOOL CTableObject::FitsImportLimits(int64_t rows, int64_t columns)
{
    // Each factor is bounded before the product is formed; zero rows or columns fail.
    return rows >= 1 && columns >= 1 && rows <= kImportMaxRows && columns <= kImportMaxColumns &&
           rows * columns <= kImportMaxCells;
}

CTableObject* CTableObject::CreateImportedTable(int32_t rows, int32_t columns)
{
    if (!FitsImportLimits(rows, columns))
        return nullptr;
    auto* table = new CTableObject;
    // Three columns and five rows give 120 by 100 units at (200, 200).
    table->m_rcBounds = CRect(200, 200, 200 + 40 * columns, 200 + 20 * rows);
    table->m_nColumns = columns;
    table->m_nRows = rows;
    table->m_nTableKind = 752;
    table->CreateDefaultCells();
    table->ApplyDesign(752);
    return table;
}

BOOL CTableObject::AppendImportedTable(CTableObject* pTable)
{
    if (!pTable)
        return FALSE;
    // Without a view nothing can own the table, so it is deleted and the caller must drop its
    // pointer.
    if (!g_pActiveView) {
        delete pTable;
        return FALSE;
    }
    // The table lands where the user is looking: a default layer 0 may be hidden or locked.
    pTable->m_nPage = g_pActiveView->GetPageIndex();
    pTable->m_nLayer = g_pActiveView->GetCurrentLayer();
    g_pActiveView->GetObjects().AddTail(pTable);
    g_pActiveView->SetCurrent(pTable);
    return TRUE;
}
