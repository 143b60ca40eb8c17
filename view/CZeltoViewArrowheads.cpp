// The marker commands of connectors: Arrowhead Style through its dialog on every selected
// connector (and, for the ends whose "Apply to Curve" box is ticked, every selected curve), Remove Arrowhead and Reverse Arrowhead on the current one, each one undo step.
// Remove and Reverse also serve the marketing and organisation charts' arrowhead mode.
#include "view/CZeltoView.h"

#include "connectors/CArrowStyleDlg.h"
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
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

namespace {

// A curve draws the first six marker codes at its ends; another code leaves that end as it is.
constexpr int32_t kLastCurveMarker = 6;

void SetCurveEnd(int32_t code, int32_t width, int32_t length, int32_t& style, int32_t& styleWidth,
                 int32_t& styleHeight, BOOL& on)
{
    if (code < 1 || code > kLastCurveMarker)
        return;
    style = code;
    styleWidth = width;
    styleHeight = length;
    on = code != 1 ? TRUE : FALSE;
}

} // namespace

void CZeltoView::OnEditArrowStyle()
{
    const auto* connector = dynamic_cast<const CConnector*>(m_pCurrent);
    const auto* curve = dynamic_cast<const CCurveObject*>(m_pCurrent);
    if (!connector && !curve)
        return;
    CArrowStyleDlg dialog;
    if (connector) {
        dialog.m_nStartCode = connector->m_nStartMarker;
        dialog.m_nEndCode = connector->m_nEndMarker;
        dialog.m_nStartWidth = connector->m_nStartMarkerWidth;
        dialog.m_nStartLength = connector->m_nStartMarkerLength;
        dialog.m_nEndWidth = connector->m_nEndMarkerWidth;
        dialog.m_nEndLength = connector->m_nEndMarkerLength;
    } else {
        // Opened on a curve, the dialog shows the curve's arrowheads and applies to curves.
        dialog.m_nStartCode = curve->m_bStartArrow ? curve->m_nStartArrow : 1;
        dialog.m_nEndCode = curve->m_bEndArrow ? curve->m_nEndArrow : 1;
        dialog.m_nStartWidth = curve->m_nStartArrowWidth;
        dialog.m_nStartLength = curve->m_nStartArrowHeight;
        dialog.m_nEndWidth = curve->m_nEndArrowWidth;
        dialog.m_nEndLength = curve->m_nEndArrowHeight;
        dialog.m_bApplyStartToCurve = TRUE;
        dialog.m_bApplyEndToCurve = TRUE;
    }
    if (dialog.DoModal() != IDOK)
        return;
    const bool toCurves = dialog.m_bApplyStartToCurve || dialog.m_bApplyEndToCurve;
    std::vector<CDiagramObject*> targets;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(m_objects.GetNext(pos));
        if (o->m_bSelected && (dynamic_cast<CConnector*>(o) || (toCurves && dynamic_cast<CCurveObject*>(o))))
            targets.push_back(o);
    }
    selection_steps::ModifyObjects(*this, targets, [&](CDiagramObject& o) {
        if (auto* c = dynamic_cast<CConnector*>(&o)) {
            c->m_nStartMarker = dialog.m_nStartCode;
            c->m_nEndMarker = dialog.m_nEndCode;
            c->m_nStartMarkerWidth = dialog.m_nStartWidth;
            c->m_nStartMarkerLength = dialog.m_nStartLength;
            c->m_nEndMarkerWidth = dialog.m_nEndWidth;
            c->m_nEndMarkerLength = dialog.m_nEndLength;
            return;
        }
        auto& curve = static_cast<CCurveObject&>(o);
        if (dialog.m_bApplyStartToCurve)
            SetCurveEnd(dialog.m_nStartCode, dialog.m_nStartWidth, dialog.m_nStartLength, curve.m_nStartArrow,
                        curve.m_nStartArrowWidth, curve.m_nStartArrowHeight, curve.m_bStartArrow);
        if (dialog.m_bApplyEndToCurve)
            SetCurveEnd(dialog.m_nEndCode, dialog.m_nEndWidth, dialog.m_nEndLength, curve.m_nEndArrow,
                        curve.m_nEndArrowWidth, curve.m_nEndArrowHeight, curve.m_bEndArrow);
        curve.FreeCachedBitmap();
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
