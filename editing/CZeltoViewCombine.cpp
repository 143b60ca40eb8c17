// The page view's boolean operations, Combine and the clip-group commands. The operations
// replace their operands by one new curve: its creation, then the operands' removal chained
// to it, so one undo restores the operands.
#include "view/CZeltoView.h"

#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "editing/OutlineOperations.h"

#include <algorithm>
#include <vector>

namespace {

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

constexpr size_t kMaxOperands = 99;

// The selected shapes and curves in list order, at most 99; empty unless at least two
// objects are selected.
std::vector<CDiagramObject*> CollectOperands(const CZeltoView& view)
{
    std::vector<CDiagramObject*> operands;
    if (view.CountSelected() < 2)
        return operands;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos && operands.size() < kMaxOperands;) {
        CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
        if (o->m_bSelected == 1 && (o->m_nKind == OBJ_SHAPE || o->m_nKind == OBJ_CURVE))
            operands.push_back(o);
    }
    return operands;
}

using PairOperation = CCurveObject* (*)(CDiagramObject*, CDiagramObject*, CZeltoView*);

// The running result through every operand; intermediate results are destroyed once used.
// Null when fewer than two operands or any step gives nothing.
CCurveObject* Fold(CZeltoView& view, const std::vector<CDiagramObject*>& operands, PairOperation operation)
{
    if (operands.size() < 2)
        return nullptr;
    CDiagramObject* running = operands[0];
    CCurveObject* result = nullptr;
    for (size_t k = 1; k < operands.size(); ++k) {
        result = operation(running, operands[k], &view);
        if (k >= 2)
            delete running;
        if (!result)
            return nullptr;
        running = result;
    }
    return result;
}

void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// The operands' removal, chained to the step before.
void RemoveOperands(CZeltoView& view, const std::vector<CDiagramObject*>& operands)
{
    view.BeginUndoStep(2);
    std::vector<CDiagramObject*> removed;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
        if (o->m_bSelected && std::find(operands.begin(), operands.end(), o) != operands.end())
            removed.push_back(o);
    }
    for (CDiagramObject* o : removed) {
        view.RecordUndoBefore(o, 2, TRUE);
        view.RecordUndoAfter(o);
        view.DeleteObject(o);
    }
}

// The result's creation, then the operands' removal; the result goes on top and is current.
void ReplaceByResult(CZeltoView& view, CCurveObject* result, const std::vector<CDiagramObject*>& operands,
                     BOOL selectResult)
{
    view.RecordCreation(result);
    RemoveOperands(view, operands);
    view.m_objects.AddTail(result);
    result->m_bSelected = selectResult;
    view.EndUndoStep();
    view.m_pCurrent = result;
    MarkModified();
    view.InvalidateClient();
}

void FoldAndReplace(CZeltoView& view, PairOperation operation, BOOL selectResult)
{
    const std::vector<CDiagramObject*> operands = CollectOperands(view);
    if (CCurveObject* result = Fold(view, operands, operation))
        ReplaceByResult(view, result, operands, selectResult);
}

using Difference = BOOL (*)(CDiagramObject*, CDiagramObject*, CZeltoView*);

void RunDifference(CZeltoView& view, Difference difference)
{
    if (view.CountSelected() != 2)
        return;
    const std::vector<CDiagramObject*> operands = CollectOperands(view);
    if (operands.size() != 2 || !difference(operands[0], operands[1], &view))
        return;
    RemoveOperands(view, operands);
    view.EndUndoStep();
    MarkModified();
    view.InvalidateClient();
}

void MakeClipGroup(CZeltoView& view, int32_t clipMode)
{
    const CString id = NewGuidString();
    const CRect bounds = view.GetSelectionBounds();
    bool first = true;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
        if (!o->m_bSelected)
            continue;
        o->m_bGrouped = TRUE;
        o->m_bClipByObject = TRUE;
        o->m_rcGroup = bounds;
        o->m_strGroupId = id;
        o->m_nClipMode = clipMode;
        // The lowest member is the outline the others are clipped to.
        o->m_bClipMask = first ? TRUE : FALSE;
        first = false;
    }
    if (!first)
        MarkModified();
    view.InvalidateClient();
}

} // namespace

void CZeltoView::OnCombineAsIntersection() { FoldAndReplace(*this, &IntersectOutlines, FALSE); }

void CZeltoView::OnCombineAsAdd() { FoldAndReplace(*this, &UniteOutlines, FALSE); }

void CZeltoView::OnCombineAsSubtract() { RunDifference(*this, &SubtractOutlines); }

void CZeltoView::OnCombineAsExclude() { RunDifference(*this, &ExcludeOutlines); }

void CZeltoView::OnCombineObject() { FoldAndReplace(*this, &CombineOutlines, TRUE); }

void CZeltoView::OnCombineAsReplace() { MakeClipGroup(*this, 0); }

void CZeltoView::OnCombineAsClipMode3() { MakeClipGroup(*this, 3); }

void CZeltoView::OnCombineAsRelease()
{
    CDiagramObject* current = m_pCurrent;
    if (!current || !current->m_bClipByObject)
        return;
    const QString id = current->m_strGroupId.ToQString();
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o->m_bClipByObject || (o != current && o->m_strGroupId.ToQString() != id))
            continue;
        o->m_rcGroup = CRect(0, 0, 0, 0);
        o->m_bGrouped = FALSE;
        o->m_bClipByObject = FALSE;
        o->m_bClipMask = FALSE;
        o->m_strGroupId = CString();
        o->m_nClipMode = -1;
    }
    MarkModified();
    InvalidateClient();
}
