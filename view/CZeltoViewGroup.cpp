// Grouping and locking of the selected objects. A group is the set of grouped objects with
// equal group rectangles; neither command records an undo step.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

CZeltoView::PointShifter& CurvePointShifter()
{
    static CZeltoView::PointShifter shifter = nullptr;
    return shifter;
}

void ShiftCurvePoints(CDiagramObject& o, int32_t dx, int32_t dy)
{
    if (o.m_nKind == OBJ_CURVE && CurvePointShifter())
        CurvePointShifter()(o, dx, dy);
}
}

void CZeltoView::SetCurvePointShifter(PointShifter shifter) { CurvePointShifter() = shifter; }

CRect CZeltoView::GetSelectionBounds() const
{
    CRect r(0, 0, 0, 0);
    bool any = false;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected)
            continue;
        const CRect& b = o->m_rcBounds;
        if (!any) {
            r = b;
            any = true;
            continue;
        }
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
        r.right = std::max(r.right, b.right);
        r.bottom = std::max(r.bottom, b.bottom);
    }
    return r;
}

void CZeltoView::OnGroup()
{
    const CRect r = GetSelectionBounds();
    const CString id = NewGuidString();
    bool first = true;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected)
            continue;
        o->m_bGrouped = TRUE;
        o->m_rcGroup = r;
        o->m_strGroupId = id;
        o->m_ptRotateCenter = CPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2);
        if (first) {
            m_pCurrent = o;
            first = false;
        }
        // A grouped curve keeps its points relative to the group's corner.
        ShiftCurvePoints(*o, o->m_rcBounds.left - r.left, o->m_rcBounds.top - r.top);
    }
    InvalidateClient();
}

void CZeltoView::OnUngroup()
{
    if (!m_pCurrent)
        return;
    const CRect r = m_pCurrent->m_rcGroup;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bGrouped || !(o->m_rcGroup == r))
            continue;
        o->m_bGrouped = FALSE;
        o->m_rcGroup = CRect(0, 0, 0, 0);
        o->m_strGroupId = CString();
        ShiftCurvePoints(*o, r.left - o->m_rcBounds.left, r.top - o->m_rcBounds.top);
    }
    InvalidateClient();
}

void CZeltoView::OnLock()
{
    if (!m_pCurrent)
        return;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(m_objects.GetNext(pos)); o && o->m_bSelected)
            o->m_bLocked = TRUE;
}

void CZeltoView::OnUnlock()
{
    if (!m_pCurrent)
        return;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(m_objects.GetNext(pos)); o && o->m_bSelected)
            o->m_bLocked = FALSE;
}
