// The table that feeds a chart: after each edit its names and numbers go into the chart.
#include "table/CTableObject.h"

#include "chart/CGraphObject.h"
#include "platform/mfc/NumberText.h"

#include <algorithm>

void CTableObject::UpdateLinkedChart()
{
    CGraphObject* chart = m_pLinkedChart;
    if (!chart || !HasArrays())
        return;
    // A chart and its table drift apart when either changes its counts: only what both
    // hold is copied.
    const int32_t categories = std::min({chart->CategoriesInUse(), m_nRows, chart->m_astrCategories.GetSize()});
    const int32_t series = std::min(chart->SeriesInUse(), m_nColumns);
    for (int32_t j = 0; j < categories; ++j)
        chart->m_astrCategories.SetAt(j, CString(FixedText(m_pRows[j].szName)));
    for (int32_t k = 0; k < series; ++k)
        chart->SetSeriesName(k, CString(FixedText(m_pColumns[k].szName)));
    for (int32_t j = 0; j < categories; ++j)
        for (int32_t k = 0; k < series; ++k)
            if (const TableCellRecord* cell = CellAt(j, k))
                chart->SetValue(k, j, float(_wtof(FixedText(cell->szText))));
}
