// Grouping and locking of the selected objects. A group is the set of grouped objects with
// equal group rectangles; none of these commands records an undo step, but each changes what
// Save writes and so marks the document modified.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "core/ObjectEditOps.h"
#include "document/CZeltoDoc.h"

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// Only a selected object whose flag differs counts as a change, so locking a selection that is
// already locked leaves the document's modified state alone.
void SetSelectedLocked(CObList& objects, BOOL locked)
{
    bool changed = false;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(objects.GetNext(pos)); o && o->m_bSelected && o->m_bLocked != locked) {
            o->m_bLocked = locked;
            changed = true;
        }
    if (changed)
        MarkModified();
}

// Other kinds are left untouched, and so is a curve when GetCurvePointShifter gives null.
void ShiftCurvePoints(CDiagramObject& o, int32_t dx, int32_t dy)
{
    if (o.m_nKind == OBJ_CURVE)
        if (const CurvePointShifter shift = GetCurvePointShifter())
            shift(o, dx, dy);
}
}

void CZeltoView::OnGroup()
{
    const CRect r = GetSelectionBounds();
    // All members share one id and one rectangle: OnUngroup finds them by the rectangle,
    // ResizeGroup by the id.
    const CString id = NewGuidString();
    bool first = true;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected)
            continue;
        o->m_bGrouped = TRUE;
        o->m_rcGroup = r;
        o->m_strGroupId = id;
        // The group's centre in whole numbers: edges 10 and 21 give 15.
        o->m_ptRotateCenter = CPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2);
        if (first) {
            m_pCurrent = o;
            first = false;
        }
        // A grouped curve keeps its points relative to the group's corner.
        ShiftCurvePoints(*o, o->m_rcBounds.left - r.left, o->m_rcBounds.top - r.top);
    }
    // Still true when nothing was selected, and then the document is not marked.
    if (!first)
        MarkModified();
    InvalidateClient();
}

void CZeltoView::OnUngroup()
{
    if (!m_pCurrent)
        return;
    // A copy, not a reference: the loop zeroes m_rcGroup of the current object too, and the
    // members after it must still be compared with the old rectangle.
    const CRect r = m_pCurrent->m_rcGroup;
    bool dissolved = false;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bGrouped || !(o->m_rcGroup == r))
            continue;
        o->m_bGrouped = FALSE;
        o->m_rcGroup = CRect(0, 0, 0, 0);
        o->m_strGroupId = CString();
        // Reverses the shift made by OnGroup: with the curve at left 30 and the group at left 10,
        // grouping adds 20 and this adds -20.
        ShiftCurvePoints(*o, r.left - o->m_rcBounds.left, r.top - o->m_rcBounds.top);
        dissolved = true;
    }
    if (dissolved)
        MarkModified();
    InvalidateClient();
}

void CZeltoView::OnLock()
{
    if (!m_pCurrent)
        return;
    SetSelectedLocked(m_objects, TRUE);
}

void CZeltoView::OnUnlock()
{
    if (!m_pCurrent)
        return;
    SetSelectedLocked(m_objects, FALSE);
}


void CZeltoView::ResizeGroup(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!m_pCurrent)
        return;
    const CRect g = m_pCurrent->m_rcGroup;
    const CRect n(left, top, right, bottom);
    const CString id = m_pCurrent->m_strGroupId;
    // The edge that did not move stays put.
    const int32_t ax = (n.left != g.left && n.right == g.right) ? g.right : g.left;
    // Moving the top from 100 to 50 with the bottom still at 200 scales by 1.5 about 200, so an
    // edge at 150 goes to 125. When both edges move, the old top is the anchor.
    const int32_t ay = (n.top != g.top && n.bottom == g.bottom) ? g.bottom : g.top;
    // A group without width or height keeps that axis: there is nothing to scale it by.
    const float sx = g.right != g.left ? float(n.right - n.left) / float(g.right - g.left) : 1.0f;
    const float sy = g.bottom != g.top ? float(n.bottom - n.top) / float(g.bottom - g.top) : 1.0f;
    BeginUndoStep(3);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bGrouped || o->m_strGroupId.ToQString() != id.ToQString())
            continue;
        RecordUndoBefore(o, 3, FALSE);
        if (o->m_nKind == OBJ_SHAPE) {
            CRect& b = o->m_rcBounds;
            b.top = int32_t((b.top - ay) * sy + ay);
            b.bottom = int32_t(ay + sy * (b.bottom - ay));
            b.left = int32_t((b.left - ax) * sx + ax);
            b.right = int32_t(ax + sx * (b.right - ax));
        } else if (o->m_nKind == OBJ_CURVE) {
            // No anchor is passed, since a grouped curve's points count from the group's corner.
            if (const auto scale = GetObjectEditOps(OBJ_CURVE).scalePoints)
                scale(*o, sx, sy);
        }
        // Every member must get the same rectangle, or OnUngroup would no longer find them as one
        // group.
        o->m_rcGroup = n;
        if (o->m_nRotation != 0)
            o->m_ptRotateCenter = CPoint(n.left + (n.right - n.left) / 2, n.top + (n.bottom - n.top) / 2);
        RecordUndoAfter(o);
    }
    EndUndoStep();
    InvalidateClient();
}
