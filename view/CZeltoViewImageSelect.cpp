// The image selection tools: a rectangle, ellipse or freehand outline over a bitmap image,
// erased or trimmed off by Delete.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "view/CommandTests.h"
#include "core/ObjectEditOps.h"

#include <algorithm>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

bool IsBitmapImage(const CDiagramObject* o)
{
    if (!o || o->m_nKind != OBJ_IMAGE)
        return false;
    const ObjectFacts facts = GetObjectFacts(*o);
    return facts.nImageType == 1 && facts.bHasPicture;
}

// How many edges of `part` lie on the edges of `whole`.
int SharedEdges(const CRect& part, const CRect& whole)
{
    return int(part.left == whole.left) + int(part.top == whole.top) + int(part.right == whole.right) +
           int(part.bottom == whole.bottom);
}
}

// The list is walked from its tail, so where images overlap the later one in the list wins. Only
// the bounds are tested, and their right and bottom edges do not count as inside.
CDiagramObject* CZeltoView::ImageAtPoint(int32_t x, int32_t y) const
{
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
        if (o && o->m_nKind == OBJ_IMAGE && o->m_rcBounds.PtInRect(CPoint(x, y)))
            return o;
    }
    return nullptr;
}

// Clips the given rectangle to the images it touches. A later image in the list replaces an
// earlier one's selection, unless a strip is found, which ends the search. If no image is touched,
// the previous selection stays.
void CZeltoView::SetImageSelectionRect(const CRect& rect)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || o->m_nKind != OBJ_IMAGE)
            continue;
        CRect part;
        if (!part.IntersectRect(o->m_rcBounds, rect))
            continue;
        m_rcImageSel = part;
        m_pSelImage = o;
        m_bImageSelValid = TRUE;
        m_rcImageTrim.SetRectEmpty();
        m_bImageTrim = FALSE;
        // A rectangle wholly inside the image is for erasing, not trimming, even if it lies on
        // three of the edges.
        if (part == rect) {
            m_rcImageTrim = rect;
            continue;
        }
        // A selection that keeps three of the image's edges cuts a strip off it.
        if (SharedEdges(part, o->m_rcBounds) == 3) {
            // With an image of (0, 0, 100, 100) and a rectangle of (-10, -10, 110, 30), the part
            // is (0, 0, 100, 30), which shares left, top and right.
            m_rcImageTrim = part;
            m_bImageTrim = TRUE;
            break;
        }
    }
}

void CZeltoView::CloseFreehandSelection()
{
    // The count may not run past the stored points. Fewer than three enclose no area and leave the
    // previous selection alone.
    const int n = std::min<int>(m_nPoints, int(m_aPoints.size()));
    if (n < 3)
        return;
    m_aFreeSel.assign(m_aPoints.begin(), m_aPoints.begin() + n);
    CRect box(m_aFreeSel[0], m_aFreeSel[0]);
    for (const CPoint& p : m_aFreeSel) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    m_rcFreeSel = box;
    m_rcFreeSelDevice = PageToClient(box);
    m_bImageSelValid = TRUE;
}

void CZeltoView::ApplyImageSelection()
{
    CDiagramObject* image = m_pSelImage;
    if (!IsBitmapImage(image) ||
        (m_rcImageSel.IsRectEmpty() && m_rcImageTrim.IsRectEmpty() && m_rcFreeSel.IsRectEmpty()))
        return;
    const ObjectEditOps& ops = GetObjectEditOps(OBJ_IMAGE);
    BeginUndoStep(3);
    // The before state must be taken ahead of the pixel operations, and the after state once they
    // are done, or undo would have no difference to restore.
    RecordUndoBefore(image, 3, FALSE);
    if (m_nImageSelectShape == 2 && !m_rcFreeSel.IsRectEmpty()) {
        // An entry in the operation table may be null, so each is tested before its call; the
        // selection is used up either way.
        if (ops.eraseRegion)
            ops.eraseRegion(*image, m_aFreeSel, m_rcFreeSel);
        // The outline is used up: the next drag draws a new one.
        m_aFreeSel.clear();
        m_rcFreeSel.SetRectEmpty();
        m_rcFreeSelDevice.SetRectEmpty();
    } else {
        // For a strip, SetImageSelectionRect stores the same rectangle in m_rcImageSel and
        // m_rcImageTrim, so the selection names the part to cut.
        if (m_bImageTrim) {
            if (ops.trimOffStrip)
                ops.trimOffStrip(*image, m_rcImageSel);
        } else if (ops.eraseRectOrEllipse) {
            ops.eraseRectOrEllipse(*image, m_nImageSelectShape == 3, m_rcImageSel);
        }
        m_rcImageTrim.SetRectEmpty();
        m_rcImageSel.SetRectEmpty();
    }
    m_bImageSelValid = FALSE;
    m_pCurrent = image;
    RecordUndoAfter(image);
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    ResetToolState();
    InvalidateClient();
}
