// The commands that enter the stroke tools on the current closed curve (the swept and crossing
// strokes and the node brush), corner cutting by a click, the revolve effect, and when Mesh
// Fill applies.
#include "view/CZeltoView.h"

#include "curves/CCurveObject.h"
#include "curves/dialogs/CCornerDlg.h"
#include "curves/dialogs/CRevolveDlg.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CCmdUI.h"

namespace {

// The kinds a closed outline is turned into a Bezier chain from before a stroke tool starts.
constexpr std::initializer_list<int32_t> kChainedKinds = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
// The kinds whose corners a click cuts.
bool CutsCorners(int32_t kind)
{
    return kind == CURVE_POLYLINE || kind == CURVE_BSPLINE || kind == CURVE_RECT3 || kind == CURVE_LINE ||
           kind == CURVE_PATH;
}

} // namespace

void CZeltoView::EnterStrokeTool(int32_t mode, bool typedPathsToo)
{
    CCurveObject* curve = typedPathsToo ? PrepareCurveForSegmentTool(kChainedKinds, {12}, true)
                                        : PrepareCurveForSegmentTool(kChainedKinds, {12, 13}, true);
    if (!curve || !curve->m_bClosed)
        return;
    curve->m_bSelected = TRUE;
    curve->m_bEditNodes = FALSE;
    m_nToolMode = mode;
    InvalidateClient();
}

// The swept stroke also reshapes typed paths; the crossing stroke and the node brush want a
// Bezier chain.
void CZeltoView::OnSweptStroke() { EnterStrokeTool(19, true); }
void CZeltoView::OnCrossingStroke() { EnterStrokeTool(20, false); }
void CZeltoView::OnNodeBrush() { EnterStrokeTool(21, false); }

void CZeltoView::OnUpdateReshapeTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrent && (m_pCurrent->m_nKind == OBJ_SHAPE || m_pCurrent->m_nKind == OBJ_CURVE));
}

void CZeltoView::OnUpdateMeshFill(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrent && (m_pCurrent->m_nKind == OBJ_SHAPE || m_pCurrent->m_nKind == OBJ_CURVE ||
                                  m_pCurrent->m_nKind == OBJ_MESH));
}

void CZeltoView::OnSmoothCorner()
{
    if (!m_pCurrent || (m_pCurrent->m_nKind != OBJ_SHAPE && m_pCurrent->m_nKind != OBJ_CURVE))
        return;
    CCornerDlg dialog;
    dialog.m_bRounded = m_bRoundedCorner;
    dialog.m_nRadius = m_nCornerRadius;
    if (dialog.DoModal() != IDOK)
        return;
    m_bRoundedCorner = dialog.m_bRounded;
    m_nCornerRadius = dialog.m_nRadius;
    ResetToolState();
    // A shape's corners are those of its outline as a typed path.
    if (m_pCurrent->m_nKind == OBJ_SHAPE)
        ConvertObjectToCurve(m_pCurrent);
    auto* curve = dynamic_cast<CCurveObject*>(m_pCurrent);
    if (!curve || !CutsCorners(curve->m_nCurveKind))
        return;
    // The nodes show, so that a click finds the corner.
    curve->m_bEditNodes = TRUE;
    m_nToolMode = 27;
    InvalidateClient();
}

void CZeltoView::On3DRevolve()
{
    if (!m_pCurrent || (m_pCurrent->m_nKind != OBJ_SHAPE && m_pCurrent->m_nKind != OBJ_CURVE))
        return;
    CRevolveDlg dialog;
    if (const auto* curve = dynamic_cast<const CCurveObject*>(m_pCurrent))
        dialog.ReadFrom(*curve);
    if (dialog.DoModal() != IDOK)
        return;
    // Only a curve revolves: a shape becomes the curve of its outline first.
    if (m_pCurrent->m_nKind == OBJ_SHAPE)
        ConvertCurrentToBezierCurve();
    auto* curve = dynamic_cast<CCurveObject*>(m_pCurrent);
    if (!curve)
        return;
    BeginUndoStep(3);
    RecordUndoBefore(curve, 3, FALSE);
    curve->FreeCachedBitmap();
    dialog.WriteTo(*curve);
    RecordUndoAfter(curve);
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}
