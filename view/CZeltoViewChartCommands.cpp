// The chart commands of the page view: each opens its chart dialog on the current chart and
// repaints when the dialog changed it (the dialogs' steps record the undo).
#include "view/CZeltoView.h"

#include "chart/CGraphObject.h"
#include "chart/ChartEditSteps.h"
#include "document/CZeltoDoc.h"

namespace {

CGraphObject* CurrentChart(const CZeltoView& view) { return dynamic_cast<CGraphObject*>(view.m_pCurrent); }

// Runs one of the chart steps on the current chart; a repaint when it changed something. A
// step that records undo leaves its raised undo index as the page's mark; one that records
// none marks the document.
enum class ChartUndo { Step, None };
template <class Step>
void EditCurrentChart(CZeltoView& view, Step step, ChartUndo undo = ChartUndo::Step)
{
    CGraphObject* chart = CurrentChart(view);
    if (!chart || !step(*chart))
        return;
    if (undo == ChartUndo::None && g_pDoc)
        g_pDoc->SetModifiedFlag();
    view.InvalidateClient();
}

} // namespace

void CZeltoView::OnChartStyle()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartStyle(*this, c); });
}

void CZeltoView::OnChartColor()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartColors(*this, c); });
}

void CZeltoView::OnChartLineStyle()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartLineStyle(*this, c); });
}

void CZeltoView::OnChartOptions()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartOptions(*this, c); });
}

void CZeltoView::OnChartPosition()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartPosition(*this, c); });
}

void CZeltoView::OnChartFont()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartFonts(*this, c); });
}

void CZeltoView::OnChartEditLabel()
{
    EditCurrentChart(*this, [](CGraphObject& c) { return EditChartLabels(c); }, ChartUndo::None);
}

void CZeltoView::OnChartEditData()
{
    EditCurrentChart(*this, [this](CGraphObject& c) { return EditChartData(*this, c) != nullptr; }, ChartUndo::None);
}
