// The editing tools that are the page view's own: blend linking, crop, the interactive fill's
// handle drags, colour pick and the image selection gestures.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "images/CImageObject.h"
#include "view/CommandTests.h"
#include "core/ObjectEditOps.h"

#include <algorithm>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

bool IsFillDragKind(const CDiagramObject& o)
{
    return o.m_nKind == OBJ_SHAPE || o.m_nKind == OBJ_CURVE || o.m_nKind == OBJ_SYMBOL || o.m_nKind == OBJ_TEXTART;
}

bool IsBlendKind(const CDiagramObject& o)
{
    return o.m_nKind == OBJ_SHAPE || o.m_nKind == OBJ_CURVE || o.m_nKind == OBJ_TEXTART;
}
}

void CZeltoView::OnBlend()
{
    ResetToolState();
    m_nToolMode = 1;
    m_bBlend = TRUE;
}

void CZeltoView::LinkBlendObjects(CPoint press, CPoint release)
{
    const CString id = NewGuidString();
    bool first = true;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !IsBlendKind(*o) || !(o->m_rcBounds.PtInRect(press) || o->m_rcBounds.PtInRect(release)))
            continue;
        o->m_bNoOutline = TRUE;
        o->m_strLinkId = id;
        if (first)
            o->m_bLinkSource = TRUE;
        else
            o->m_bLinkTarget = TRUE;
        first = false;
    }
    InvalidateClient();
    m_bBlend = FALSE;
    m_nToolMode = 0;
}

void CZeltoView::OnCropObjects()
{
    m_nToolMode = 25;
    m_bPageClip = TRUE;
}

void CZeltoView::OnColorPick()
{
    // Only a bitmap picture that is not a PNG or GIF file gives its colours.
    const CDiagramObject* o = m_pCurrent;
    if (!o || o->m_nKind != OBJ_IMAGE || GetObjectFacts(*o).nImageType != 1)
        return;
    if (const auto* image = dynamic_cast<const CImageObject*>(o); image && image->m_bPngGif)
        return;
    m_nToolMode = 32;
}

// ---------------------------------------------------------------- interactive fill

bool CZeltoView::FillHandlePress(CPoint page)
{
    // A held handle is dragged from here; a miss goes on to the selection path.
    return m_pCurrent && m_pCurrent->HitTestGradientHandle(float(page.x), float(page.y)) != 0;
}

bool CZeltoView::DragFillHandle(CPoint page)
{
    CDiagramObject* o = m_pCurrent;
    if (m_nToolMode != 31 || !o || !IsFillDragKind(*o) || o->m_nGradientHandle == 0)
        return false;
    if (!o->m_bDragUndoOpen) {
        BeginUndoStep(3);
        RecordUndoBefore(o, 3, FALSE);
        o->m_bDragUndoOpen = 1;
    }
    m_bFillDrag = TRUE;
    o->DragGradientHandle(float(page.x), float(page.y));
    InvalidateClient();
    return true;
}

void CZeltoView::FinishFillDrag()
{
    CDiagramObject* o = m_pCurrent;
    if (m_nToolMode != 31 || !o || !IsFillDragKind(*o))
        return;
    if (o->m_bDragUndoOpen) {
        RecordUndoAfter(o);
        EndUndoStep();
        o->m_bDragUndoOpen = 0;
    }
    m_bFillDrag = FALSE;
    InvalidateClient();
}

// ---------------------------------------------------------------- colour pick

bool CZeltoView::ColorPickPress(CPoint page)
{
    CDiagramObject* o = m_pCurrent;
    if (!o || o->m_nKind != OBJ_IMAGE || !o->m_rcBounds.PtInRect(page))
        return false;
    const ObjectFacts facts = GetObjectFacts(*o);
    const auto pick = GetObjectEditOps(OBJ_IMAGE).pickColorAt;
    if (facts.nImageType != 1 || !facts.bHasPicture || !pick)
        return false;
    m_clrPicked = pick(*o, page.x - o->m_rcBounds.left, page.y - o->m_rcBounds.top);
    m_nToolMode = 33;
    return true;
}

// ---------------------------------------------------------------- image selection

void CZeltoView::TrackImageSelection(CPoint client)
{
    m_rubberBand = CRectTracker(CRect(), CRectTracker::dottedLine);
    m_rubberBand.BeginTrackRubberBand(client, true, TrackerCanvas(true));
    m_gesture = Gesture::RubberBand;
}

bool CZeltoView::ExtendFreehandSelection(CPoint page)
{
    if (!m_bImageSelect || m_nImageSelectShape != 2)
        return false;
    if (!m_rcFreeSel.IsRectEmpty())
        return true;
    m_pSelImage = ImageAtPoint(page.x, page.y);
    if (m_pSelImage && m_nPoints < kToolPointCapacity - 1) {
        m_aPoints[size_t(m_nPoints++)] = page;
        InvalidateClient();
    }
    return true;
}

void CZeltoView::FinishFreehandSelection()
{
    if (!m_bImageSelect || m_nImageSelectShape != 2 || !m_rcFreeSel.IsRectEmpty())
        return;
    // The outline closes on its first point.
    if (m_nPoints > 0 && m_nPoints < kToolPointCapacity)
        m_aPoints[size_t(m_nPoints++)] = m_aPoints[0];
    KillTimer(1);
    CloseFreehandSelection();
}
