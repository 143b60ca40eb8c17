/*
 * Runs the chart commands and writes their accepted values into the chart. The dialog commands
 * that take the view share one helper, which puts the change between a before and an after record
 * inside a single undo step. The label command writes straight to the chart, and the data table
 * command opens no dialog: it builds a table from the chart's values, links it and hands it to the
 * page's object list.
 */
#include "chart/ChartEditSteps.h"

#include "chart/CChartColorSelectionDlg.h"
#include "chart/CChartDataEditDlg.h"
#include "chart/CChartFontSettingDlg.h"
#include "chart/CChartLineSettingDlg.h"
#include "chart/CChartOptionsDlg.h"
#include "chart/CChartPositionDlg.h"
#include "chart/CChartTYpeSelectionDlg.h"
#include "chart/CGraphObject.h"
#include "core/CPageViewServices.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/FormatText.h"
#include "table/CTableObject.h"

namespace {

// Runs a dialog loaded from the chart; on OK one modification step around `apply`.
template <class Dialog, class Apply>
BOOL RunModifyStep(CPageViewServices& view, CGraphObject& chart, Dialog& dlg, Apply apply)
{
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // Cancel has returned by now, so no empty step is opened. The before record must precede
    // `apply` and the after record follow it, or both would hold the same state.
    view.BeginUndoStep(3);
    view.RecordUndoBefore(&chart);
    apply();
    view.RecordUndoAfter(&chart);
    view.EndUndoStep();
    return TRUE;
}

template <class Dialog>
BOOL RunLookStep(CPageViewServices& view, CGraphObject& chart)
{
    Dialog dlg;
    dlg.LoadFrom(chart);
    return RunModifyStep(view, chart, dlg, [&] { dlg.ApplyTo(chart); });
}

} // namespace

BOOL EditChartStyle(CPageViewServices& view, CGraphObject& chart)
{
    CChartTYpeSelectionDlg dlg;
    dlg.LoadFrom(chart);
    return RunModifyStep(view, chart, dlg, [&] {
        chart.m_nChartType = dlg.m_nChartType;
        chart.m_nBackgroundFill = dlg.m_nFillType;
        // One changed count is enough to replace all the data: going from 3 series over 4
        // categories to 4 over 4 drops the old values. With both counts equal, only the type and
        // fill change.
        if (dlg.m_nSeries != chart.m_nSeries || dlg.m_nSegments != chart.m_nCategories) {
            // The old data is freed while the old counts still describe it, and the new counts
            // stand before the default data is made.
            chart.FreeData();
            chart.m_nSeries = dlg.m_nSeries;
            chart.m_nCategories = dlg.m_nSegments;
            chart.CreateDefaultData();
        }
    });
}

BOOL EditChartColors(CPageViewServices& view, CGraphObject& chart)
{
    return RunLookStep<CChartColorSelectionDlg>(view, chart);
}

BOOL EditChartFonts(CPageViewServices& view, CGraphObject& chart)
{
    return RunLookStep<CChartFontSettingDlg>(view, chart);
}

BOOL EditChartLineStyle(CPageViewServices& view, CGraphObject& chart)
{
    return RunLookStep<CChartLineSettingDlg>(view, chart);
}

BOOL EditChartOptions(CPageViewServices& view, CGraphObject& chart)
{
    return RunLookStep<CChartOptionsDlg>(view, chart);
}

BOOL EditChartPosition(CPageViewServices& view, CGraphObject& chart)
{
    return RunLookStep<CChartPositionDlg>(view, chart);
}

BOOL EditChartLabels(CGraphObject& chart)
{
    CChartDataEditDlg dlg;
    dlg.LoadFrom(chart);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    dlg.ApplyTo(chart);
    return TRUE;
}

// The caller receives a new table that nothing holds yet, and must place it in an object list or
// delete it.
CTableObject* MakeChartDataTable(const CGraphObject& chart, int32_t page)
{
    const int32_t series = chart.SeriesInUse(), categories = chart.CategoriesInUse();
    auto* table = new CTableObject;
    table->m_nPage = page;
    table->m_nColumns = series + 1;
    table->m_nRows = categories + 1;
    const CRect& b = chart.m_rcBounds;
    // Each column gets 60 and each row 20, with the table starting 2 below the chart: 3 series
    // over 4 categories give 4 columns and 5 rows, so 240 by 100.
    table->m_rcBounds = CRect(b.left, b.bottom + 2, b.left + 60 * series + 60, b.bottom + 20 * categories + 22);
    table->m_bNoTitle = TRUE;
    table->m_bNoColumnHeadings = FALSE;
    table->m_bTotalRow = FALSE;
    table->m_bTotalColumn = FALSE;
    table->m_nColumnWidthMode = 0;
    table->m_nRowHeightMode = 0;
    table->m_bNoFill = FALSE;
    // The cells are made from the row and column counts set above, and the fill colour comes after
    // the design so that it has the last word.
    table->CreateDefaultCells();
    table->ApplyDesign(13);
    table->m_clrFill = 0xFFFFFF;
    // The extra row and column are where the user adds a category or a series: unnamed.
    for (int32_t r = 0; r < table->m_nRows; ++r)
        CopyToFixed(table->m_pRows[r].szName, r < categories ? chart.GetCategoryLabel(r) : CString());
    for (int32_t c = 0; c < table->m_nColumns; ++c)
        CopyToFixed(table->m_pColumns[c].szName, c < series ? chart.GetSeriesName(c) : CString());
    // Table rows are categories and columns are series, so the indexes swap: cell (r, c) takes
    // GetValue(c, r).
    for (int32_t r = 0; r < categories; ++r)
        for (int32_t c = 0; c < series; ++c)
            if (TableCellRecord* cell = table->CellAt(r, c))
                CopyToFixed(cell->szText, FormatString(QStringLiteral("%0.2f"), chart.GetValue(c, r)));
    return table;
}

CTableObject* EditChartData(CPageViewServices& view, CGraphObject& chart)
{
    if (chart.m_pLinkedTable)
        return nullptr;
    CTableObject* table = MakeChartDataTable(chart, view.GetPageIndex());
    chart.LinkTable(table);
    view.GetObjects().AddTail(table);
    return table;
}
