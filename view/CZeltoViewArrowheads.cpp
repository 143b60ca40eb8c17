// The marker commands of connectors: Arrowhead Style through its dialog on every selected
// connector, Remove Arrowhead and Reverse Arrowhead on the current one, each one undo step.
// Remove and Reverse also serve the marketing and organisation charts' arrowhead mode.
#include "view/CZeltoView.h"

#include "app/CArrowStyleDlg.h"
#include "connectors/CConnector.h"
#include "document/CZeltoDoc.h"
#include "view/SelectionSteps.h"

#include <vector>

namespace {

// One modification step around `change` of the current connector; nothing without one.
template <class Change>
void ChangeCurrentConnector(CZeltoView& view, Change change)
{
    auto* connector = dynamic_cast<CConnector*>(view.m_pCurrent);
    if (!connector)
        return;
    selection_steps::ModifyObjects(view, {connector}, [&](CDiagramObject&) { change(*connector); });
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

} // namespace

void CZeltoView::OnEditArrowStyle()
{
    const auto* current = dynamic_cast<const CConnector*>(m_pCurrent);
    if (!current)
        return;
    CArrowStyleDlg dialog;
    dialog.m_nStartCode = current->m_nStartMarker;
    dialog.m_nEndCode = current->m_nEndMarker;
    dialog.m_nStartWidth = current->m_nStartMarkerWidth;
    dialog.m_nStartLength = current->m_nStartMarkerLength;
    dialog.m_nEndWidth = current->m_nEndMarkerWidth;
    dialog.m_nEndLength = current->m_nEndMarkerLength;
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CDiagramObject*> connectors;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(m_objects.GetNext(pos));
        if (dynamic_cast<CConnector*>(o) && o->m_bSelected)
            connectors.push_back(o);
    }
    selection_steps::ModifyObjects(*this, connectors, [&](CDiagramObject& o) {
        auto& c = static_cast<CConnector&>(o);
        c.m_nStartMarker = dialog.m_nStartCode;
        c.m_nEndMarker = dialog.m_nEndCode;
        c.m_nStartMarkerWidth = dialog.m_nStartWidth;
        c.m_nStartMarkerLength = dialog.m_nStartLength;
        c.m_nEndMarkerWidth = dialog.m_nEndWidth;
        c.m_nEndMarkerLength = dialog.m_nEndLength;
    });
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

void CZeltoView::OnRemoveArrowhead()
{
    if (ArrowheadTemplate()) {
        SetTemplateArrowheads([](int32_t) { return 0; });
        return;
    }
    const auto* current = dynamic_cast<const CConnector*>(m_pCurrent);
    // The dimension lines made from the measuring symbols keep their ticks.
    if (!current || current->m_nSourceShape == 120 || current->m_nSourceShape == 121)
        return;
    ChangeCurrentConnector(*this, [](CConnector& c) { c.RemoveArrowhead(); });
}

void CZeltoView::OnReverseArrowhead()
{
    if (ArrowheadTemplate()) {
        SetTemplateArrowheads([](int32_t) { return 3; });
        return;
    }
    const auto* current = dynamic_cast<const CConnector*>(m_pCurrent);
    if (!current || current->m_nConnectorType == 120 || current->m_nConnectorType == 121)
        return;
    ChangeCurrentConnector(*this, [](CConnector& c) { c.ReverseArrowheads(); });
}
