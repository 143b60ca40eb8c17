// Node editing with the pointer (tool mode 26): a drag moves the held point or segment of the
// current curve, and the whole drag is one undo step.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "view/CommandTests.h"
#include "core/ObjectEditOps.h"

bool CZeltoView::DragCurveNode(CPoint page)
{
    CDiagramObject* curve = m_pCurrent;
    if (m_nToolMode != 26 || !curve || curve->m_nKind != OBJ_CURVE || CountSelected() != 1)
        return false;
    const auto drag = GetObjectEditOps(OBJ_CURVE).dragNode;
    const ObjectFacts facts = GetObjectFacts(*curve);
    if (!drag || (facts.nSelectedControlPoint < 0 && facts.nSelectedSegment < 0))
        return false;
    // The first move of the drag opens its step.
    if (!curve->m_bDragUndoOpen) {
        BeginUndoStep(3);
        RecordUndoBefore(curve, 3, FALSE);
        curve->m_bDragUndoOpen = 1;
    }
    drag(*curve, page, page.x - m_ptDragPrev.x, page.y - m_ptDragPrev.y);
    m_ptDragPrev = page;
    InvalidateClient();
    return true;
}

void CZeltoView::FinishCurveNodeDrag(CPoint page, BOOL keepControls)
{
    CDiagramObject* curve = m_pCurrent;
    // A click without a drag only picks; it moves nothing.
    if (m_nToolMode != 26 || !curve || curve->m_nKind != OBJ_CURVE || !curve->m_bDragUndoOpen)
        return;
    if (const auto release = GetObjectEditOps(OBJ_CURVE).releaseNode)
        release(*curve, page, keepControls);
    curve->m_bDragUndoOpen = 0;
    curve->FreeCachedBitmap();
    RecordUndoAfter(curve);
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}
