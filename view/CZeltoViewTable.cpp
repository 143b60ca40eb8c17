// The table commands of the page view: Create Chart, Table Color, the structural commands,
// moving rows, highlighting, the title style and merging and splitting form-table cells.
#include "view/CZeltoView.h"

#include "chart/CChartTYpeSelectionDlg.h"
#include "chart/CGraphObject.h"
#include "core/FloatToInt.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/NumberText.h"
#include "table/CTableObject.h"
#include "text/CInplaceEditor.h"
#include "table/dialogs/CCellSplitDlg.h"
#include "table/dialogs/CSelectDataDlg.h"
#include "table/dialogs/CTableColorDlg.h"
#include "table/templates/project/GanttExchange.h"
#include "view/SelectionSteps.h"
#include "core/ViewSettings.h"

#include <algorithm>

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool IsGanttKind(int32_t kind) { return InRange(kind, 1201, 1204); }

// The column names Create Chart offers: the form table's first row, else the column records
// (less the last one when a row-heading column takes a record's place).
QStringList ChartColumnNames(const CTableObject& t)
{
    QStringList names;
    const bool form = t.m_nTableKind == 752;
    const int32_t count = t.m_nColumns - (t.m_bRowHeadings && !form ? 1 : 0);
    for (int32_t j = 0; j < count; ++j)
        names.append(form ? FixedText(t.CellOrBlank(0, j).szText) : t.ColumnNameAt(j));
    return names;
}

} // namespace

CTableObject* CZeltoView::CurrentTable() const { return dynamic_cast<CTableObject*>(m_pCurrent); }

void CZeltoView::ModifyTable(CTableObject& table, const std::function<void(CTableObject&)>& change)
{
    // A cell open in the editor is written back first: rows and columns may move its record.
    if (g_pInplaceEditor && g_pInplaceEditor->View() == this && m_pCurrent == &table)
        g_pInplaceEditor->Commit();
    m_pUndoObject = &table;
    m_nUndoAction = 3;
    selection_steps::ModifyObjects(*this, {&table}, [&change](CDiagramObject& o) {
        auto& t = static_cast<CTableObject&>(o);
        change(t);
        t.NoteEdit();
    });
}

void CZeltoView::OnTableCreateChart()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->HasArrays())
        return;
    const QStringList names = ChartColumnNames(*t);
    CSelectDataDlg select;
    for (const QString& n : names)
        select.m_astrNames.Add(CString(n));
    if (select.DoModal() != IDOK)
        return;
    QStringList chosen;
    for (int i = 0; i < select.m_astrNames.GetSize(); ++i)
        chosen.append(select.m_astrNames.GetAt(i).ToQString());
    const int32_t series = std::min<int32_t>(int32_t(chosen.size()), CGraphObject::kMaxSeries);
    if (series <= 0)
        return;
    CChartTYpeSelectionDlg type;
    type.m_nChartType = 1;
    type.m_nSeries = series;
    type.m_nSegments = t->m_nRows - 1;
    if (type.DoModal() != IDOK)
        return;
    auto* chart = new CGraphObject;
    chart->m_nPage = m_nPageIndex;
    chart->m_nLayer = m_nCurrentLayer;
    const int32_t left = t->m_rcBounds.left + 10, top = t->m_rcBounds.top;
    chart->m_rcBounds = CRect(left, top, left + 300, top + 300);
    chart->m_nChartType = type.m_nChartType;
    chart->m_nCategories = t->m_nRows - 1;
    chart->m_nSeries = series;
    chart->CreateDefaultData();
    // Columns in table order, each at most once, until every series is filled.
    const int32_t s = t->m_nTableKind == 752 ? 1 : 0;
    int32_t k = 0;
    for (int32_t j = 0; j < int32_t(names.size()) && k < series; ++j) {
        if (!chosen.contains(names[j]))
            continue;
        for (int32_t i = 0; i < chart->m_nCategories; ++i)
            chart->SetValue(k, i, float(_wtof(FixedText(t->CellOrBlank(i + s, j).szText))));
        if (j < kSeriesColorCount)
            chart->m_series[k].clr = g_aSeriesColors[j].color;
        chart->m_series[k].nLineStyle = 0;
        ++k;
    }
    chart->m_pLinkedTable = nullptr;
    t->m_pLinkedChart = nullptr;
    m_objects.AddTail(chart);
    InvalidateClient();
}

void CZeltoView::OnTableColor()
{
    CTableObject* t = CurrentTable();
    if (!t)
        return;
    CTableColorDlg dlg;
    dlg.m_clrLine = t->m_clrLine;
    dlg.m_clrFill = t->m_clrFill;
    dlg.m_clrShadow = t->m_clrShadow;
    dlg.m_clrTitleFill = t->m_clrTitleFill;
    dlg.m_clrHorzLine = t->m_clrHorzLine;
    dlg.m_clrVertLine = t->m_clrVertLine;
    dlg.m_clrStripe1 = t->m_clrStripe1;
    dlg.m_clrStripe2 = t->m_clrStripe2;
    dlg.m_clrRowHeading = t->m_clrRowHeading;
    dlg.m_clrColHeading = t->m_clrColHeading;
    dlg.m_nGradientMode = t->m_nGradientMode;
    dlg.m_bStripeGradient = t->m_bStripeGradient;
    dlg.m_bColumnStripeGradient = t->m_bColumnStripeGradient;
    dlg.m_bGradientFill = t->m_bGradientFill;
    dlg.m_bShadow = t->m_bShadow;
    if (dlg.DoModal() != IDOK)
        return;
    std::vector<CDiagramObject*> tables;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        auto* o = dynamic_cast<CTableObject*>(m_objects.GetNext(pos));
        if (o && o->m_bSelected)
            tables.push_back(o);
    }
    if (tables.empty())
        return;
    m_pUndoObject = t;
    m_nUndoAction = 3;
    selection_steps::ModifyObjects(*this, tables, [&dlg](CDiagramObject& o) {
        auto& x = static_cast<CTableObject&>(o);
        x.m_clrLine = dlg.m_clrLine;
        x.m_clrFill = dlg.m_clrFill;
        x.m_clrShadow = dlg.m_clrShadow;
        x.m_clrTitleFill = dlg.m_clrTitleFill;
        x.m_clrHorzLine = dlg.m_clrHorzLine;
        x.m_clrVertLine = dlg.m_clrVertLine;
        x.m_clrStripe1 = dlg.m_clrStripe1;
        x.m_clrStripe2 = dlg.m_clrStripe2;
        x.m_clrRowHeading = dlg.m_clrRowHeading;
        x.m_clrColHeading = dlg.m_clrColHeading;
        x.m_nGradientMode = dlg.m_nGradientMode;
        x.m_bStripeGradient = dlg.m_bStripeGradient;
        x.m_bColumnStripeGradient = dlg.m_bColumnStripeGradient;
        x.m_bShadow = dlg.m_bShadow;
    });
}

void CZeltoView::OnTableInsertRow()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->CanInsertRow())
        return;
    const int32_t kind = t->m_nTableKind;
    const bool direct = kind == 476 || kind == 477 || kind == 516 || kind == 517 || InRange(kind, 526, 529) ||
                        kind == 612 || kind == 613 || kind == 721 || IsGanttKind(kind);
    if (!direct && !t->HasRowTarget())
        return;
    ModifyTable(*t, [kind](CTableObject& x) {
        if (kind == 612 || kind == 613 || kind == 721) {
            x.InsertRow(x.m_nClipFirst + 1, TRUE);
            x.m_nClipFirst += 1;
            x.m_rcBounds.bottom += 15;
        } else if (InRange(kind, 526, 535)) {
            x.InsertRow(x.m_nRows, TRUE);
            x.m_nClipFirst = x.m_nRows;
            x.m_rcBounds.bottom += 15;
        } else {
            const int32_t rows = x.m_nRows;
            x.InsertRow(x.m_nSelFirst, TRUE);
            if (x.m_nRows != rows)
                x.m_rcBounds.bottom += 25;
        }
    });
}

void CZeltoView::OnTableAddRow()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->CanInsertRow())
        return;
    if (InRange(t->m_nTableKind, 813, 827)) {
        OnTableAddColumn();
        return;
    }
    ModifyTable(*t, [](CTableObject& x) {
        x.InsertRow(x.m_nRows, TRUE);
        x.m_rcBounds.bottom += IsGanttKind(x.m_nTableKind) ? 25 : TruncToInt(x.RowHeightAt(x.m_nRows - 1));
    });
}

void CZeltoView::OnTableDeleteRow()
{
    CTableObject* t = CurrentTable();
    if (!t || InRange(t->m_nTableKind, 36, 751) || InRange(t->m_nTableKind, 918, 920) || t->m_nRows <= 1)
        return;
    if (InRange(t->m_nTableKind, 753, 917)) {
        ModifyTable(*t, [](CTableObject& x) { x.DeleteRow(x.m_nRows - 1); });
        return;
    }
    if (t->m_nSelFirst < 0 || t->m_nSelFirst >= t->m_nRows)
        return;
    ModifyTable(*t, [](CTableObject& x) {
        const bool gantt = IsGanttKind(x.m_nTableKind);
        // The tasks below the deleted one keep the names they show, not those of their new rows.
        if (gantt)
            KeepShownTaskNames(x);
        const int32_t shrink = gantt ? 25 : TruncToInt(x.RowHeightAt(x.m_nSelFirst));
        x.DeleteRow(x.m_nSelFirst);
        x.m_rcBounds.bottom -= shrink;
    });
}

void CZeltoView::OnTableInsertColumn()
{
    CTableObject* t = CurrentTable();
    if (!t || InRange(t->m_nTableKind, 36, 751) || InRange(t->m_nTableKind, 753, 920) || t->m_nSelType != 2 ||
        t->m_nSelFirst < 0 || t->m_nSelFirst >= t->m_nColumns)
        return;
    ModifyTable(*t, [](CTableObject& x) {
        x.InsertColumn(x.m_nSelFirst);
        x.m_rcBounds.right += TruncToInt(x.ColumnWidthAt(x.m_nSelFirst));
    });
}

void CZeltoView::OnTableAddColumn()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->HasArrays() || t->m_nTableKind == 36 || InRange(t->m_nTableKind, 903, 920))
        return;
    ModifyTable(*t, [](CTableObject& x) {
        x.InsertColumn(x.m_nColumns);
        x.m_rcBounds.right += TruncToInt(x.ColumnWidthAt(x.m_nColumns - 1));
    });
}

void CZeltoView::OnTableDeleteColumn()
{
    CTableObject* t = CurrentTable();
    if (!t || InRange(t->m_nTableKind, 36, 751) || InRange(t->m_nTableKind, 753, 920) || t->m_nColumns <= 1)
        return;
    const int32_t index = t->m_nSelFirst >= 0 ? t->m_nSelFirst : t->m_nColumns - 1;
    if (index >= t->m_nColumns)
        return;
    ModifyTable(*t, [index](CTableObject& x) {
        const int32_t shrink = TruncToInt(x.ColumnWidthAt(index));
        x.DeleteColumn(index);
        x.m_rcBounds.right -= shrink;
    });
}

void CZeltoView::OnTableMoveUp()
{
    CTableObject* t = CurrentTable();
    if (!t || t->m_nClipFirst <= 0 || t->m_nClipFirst >= t->m_nRows)
        return;
    ModifyTable(*t, [](CTableObject& x) {
        if (IsGanttKind(x.m_nTableKind))
            KeepShownTaskNames(x);
        x.SwapRows(x.m_nClipFirst - 1, x.m_nClipFirst);
        x.m_nClipFirst -= 1;
    });
}

void CZeltoView::OnTableMoveDown()
{
    CTableObject* t = CurrentTable();
    if (!t || t->m_nClipFirst < 0 || t->m_nClipFirst >= t->m_nRows - 1)
        return;
    ModifyTable(*t, [](CTableObject& x) {
        if (IsGanttKind(x.m_nTableKind))
            KeepShownTaskNames(x);
        x.SwapRows(x.m_nClipFirst + 1, x.m_nClipFirst);
        x.m_nClipFirst += 1;
    });
}

void CZeltoView::OnTableHighlight(BOOL fill, int32_t style, COLORREF color)
{
    CTableObject* t = CurrentTable();
    if (!t)
        return;
    const bool rows = t->m_nSelType == 1 || t->m_nHeaderEdit == 2;
    const bool columns = t->m_nSelType == 2 && t->m_nHeaderEdit == 1;
    if (!rows && !columns)
        return;
    ModifyTable(*t, [=](CTableObject& x) {
        if (rows)
            x.HighlightRow(x.m_nSelFirst, fill, style, color);
        else
            x.HighlightColumn(x.m_nSelFirst, fill, style, color);
    });
}

void CZeltoView::OnTableTextBold() { OnTableHighlight(FALSE, 1, 0); }
void CZeltoView::OnTableTextItalic() { OnTableHighlight(FALSE, 2, 0); }
void CZeltoView::OnTableTextBoldItalic() { OnTableHighlight(FALSE, 3, 0); }
void CZeltoView::OnTableTextRed() { OnTableHighlight(FALSE, 0, 255); }
void CZeltoView::OnTableFillHighlight() { OnTableHighlight(TRUE, 0, 0); }
void CZeltoView::OnTableRemoveHighlight() { OnTableHighlight(FALSE, 0, 0); }

void CZeltoView::OnTableTitleShape(int32_t shape)
{
    CTableObject* t = CurrentTable();
    if (!t || t->m_nTableKind >= 37 || t->m_nTitleShape == shape)
        return;
    t->m_nTitleShape = shape;
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

void CZeltoView::OnTableTitleTransparent() { OnTableTitleShape(0); }
void CZeltoView::OnTableTitleRectangle() { OnTableTitleShape(1); }
void CZeltoView::OnTableTitleRoundRectangle() { OnTableTitleShape(2); }

void CZeltoView::OnTableMergeCells()
{
    CTableObject* t = CurrentTable();
    if (!t || t->m_nTableKind != 752)
        return;
    const CRect selection = m_rcCellSelection;
    ModifyTable(*t, [selection](CTableObject& x) { x.MergeCells(selection); });
}

void CZeltoView::OnTableSplitCell()
{
    CTableObject* t = CurrentTable();
    if (!t || t->m_nTableKind != 752)
        return;
    CCellSplitDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    const CRect selection = m_rcCellSelection;
    const int32_t orientation = dlg.m_nOrientation, number = dlg.m_nNumber;
    ModifyTable(*t, [=](CTableObject& x) { x.SplitCell(orientation, number, selection); });
}
