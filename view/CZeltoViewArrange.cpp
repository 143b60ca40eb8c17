// The Arrange commands of the page view: drawing order, the layer of the current object,
// alignment on the current object, equal spacing, flips and the rotate tool.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/CCmdUI.h"
#include "resources/CommandIds.h"
#include "core/ObjectEditOps.h"

#include <vector>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

bool IsCalendarChartOrTable(const CDiagramObject& o)
{
    return o.m_nKind == OBJ_CALENDAR || o.m_nKind == OBJ_CHART || o.m_nKind == OBJ_TABLE;
}

// Moves an aligned or spaced object: its bounds and its gradient handles; the points kept
// beside the bounds follow in the step (AlignSelection, SpaceSelection).
void MoveBoundsAndHandles(CDiagramObject& o, int32_t dx, int32_t dy)
{
    o.m_rcBounds.OffsetRect(dx, dy);
    OffsetGradientHandles(o, dx, dy);
}

// The outline, envelope and warp corners follow the move of the bounds' top-left corner.
void FollowBoundsMove(CDiagramObject& o, const CRect& before)
{
    o.OffsetOutlinePoints(o.m_rcBounds.left - before.left, o.m_rcBounds.top - before.top);
}

// One axis of the spacing commands: the low and high edges and a move along it.
struct SpacingAxis {
    int32_t (*low)(const CDiagramObject&);
    int32_t (*high)(const CDiagramObject&);
    void (*move)(CDiagramObject&, int32_t);
};

constexpr SpacingAxis kAcross{
    [](const CDiagramObject& o) { return o.m_rcBounds.left; },
    [](const CDiagramObject& o) { return o.m_rcBounds.right; },
    [](CDiagramObject& o, int32_t d) { MoveBoundsAndHandles(o, d, 0); },
};
constexpr SpacingAxis kDown{
    [](const CDiagramObject& o) { return o.m_rcBounds.top; },
    [](const CDiagramObject& o) { return o.m_rcBounds.bottom; },
    [](CDiagramObject& o, int32_t d) { MoveBoundsAndHandles(o, 0, d); },
};
}

// ---------------------------------------------------------------- drawing order

void CZeltoView::OnBringToPageFront()
{
    if (!m_bObjectHit || !m_pCurrent)
        return;
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        const POSITION at = pos;
        if (AsObject(m_objects.GetPrev(pos)) == m_pCurrent) {
            m_objects.RemoveAt(at);
            m_objects.AddTail(m_pCurrent);
            break;
        }
    }
    InvalidateClient();
}

void CZeltoView::OnSendToPageBack()
{
    if (!m_bObjectHit || !m_pCurrent)
        return;
    if (const POSITION at = m_objects.Find(m_pCurrent)) {
        m_objects.RemoveAt(at);
        m_objects.AddHead(m_pCurrent);
    }
    InvalidateClient();
}

void CZeltoView::OnBringForward()
{
    if (!m_bObjectHit || !m_pCurrent)
        return;
    const POSITION at = m_objects.Find(m_pCurrent);
    if (!at)
        return;
    POSITION next = at;
    m_objects.GetNext(next);
    // The last object is in front already.
    if (next) {
        m_objects.RemoveAt(at);
        m_objects.InsertAfter(next, m_pCurrent);
    }
    InvalidateClient();
}

void CZeltoView::OnSendBackward()
{
    if (!m_bObjectHit || !m_pCurrent)
        return;
    POSITION at = nullptr;
    for (POSITION pos = m_objects.GetTailPosition(); pos && !at;) {
        const POSITION here = pos;
        if (AsObject(m_objects.GetPrev(pos)) == m_pCurrent)
            at = here;
    }
    if (!at)
        return;
    POSITION previous = at;
    m_objects.GetPrev(previous);
    if (previous) {
        m_objects.RemoveAt(at);
        m_objects.InsertBefore(previous, m_pCurrent);
    }
    InvalidateClient();
}

namespace {
// Takes the object out and puts it back next to the outermost object of its layer: after the
// topmost one (front) or before the bottom one (back); with none, next to the far end.
void PlaceAtLayerEdge(CObList& list, CDiagramObject* object, bool front)
{
    list.RemoveAt(list.Find(object));
    POSITION place = front ? list.GetHeadPosition() : list.GetTailPosition();
    for (POSITION pos = front ? list.GetTailPosition() : list.GetHeadPosition(); pos;) {
        const POSITION here = pos;
        const CDiagramObject* other = AsObject(front ? list.GetPrev(pos) : list.GetNext(pos));
        if (other->m_nLayer == object->m_nLayer) {
            place = here;
            break;
        }
    }
    if (front)
        list.InsertAfter(place, object);
    else
        list.InsertBefore(place, object);
}
}

void CZeltoView::OnBringToLayerFront()
{
    if (!m_bObjectHit || !m_pCurrent || !m_objects.Find(m_pCurrent) || m_objects.GetCount() < 2)
        return;
    PlaceAtLayerEdge(m_objects, m_pCurrent, true);
    InvalidateClient();
}

void CZeltoView::OnSendToLayerBack()
{
    if (!m_bObjectHit || !m_pCurrent || !m_objects.Find(m_pCurrent) || m_objects.GetCount() < 2)
        return;
    PlaceAtLayerEdge(m_objects, m_pCurrent, false);
    InvalidateClient();
}

namespace {
// The layer slot a Place in Layer command names, when the page uses it.
int PlacedLayer(const CZeltoView& view, UINT id)
{
    const int slot = int(id) - int(ID_PLACEINLAYER1);
    if (slot < 0 || slot >= kLayerSlots || !view.m_layers[slot].bInUse)
        return -1;
    return slot;
}
}

void CZeltoView::OnPlaceInLayer(UINT id)
{
    const int layer = PlacedLayer(*this, id);
    if (!m_pCurrent || layer < 0 || m_pCurrent->m_nLayer == layer)
        return;
    CDiagramObject& o = *m_pCurrent;
    BeginUndoStep(3);
    RecordUndoBefore(&o);
    o.m_nLayer = layer;
    RecordUndoAfter(&o);
    EndUndoStep();
    InvalidateClient();
}

void CZeltoView::OnUpdatePlaceInLayer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrent && PlacedLayer(*this, pCmdUI->m_nID) >= 0);
}

// ---------------------------------------------------------------- alignment

namespace {
// One geometry step over the selected objects (locked ones too), with or without the
// current one.
template <class Align>
void AlignSelection(CZeltoView& view, bool withCurrent, Align align)
{
    CDiagramObject* current = view.m_pCurrent;
    if (!current)
        return;
    view.BeginUndoStep(1);
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || (!withCurrent && o == current))
            continue;
        view.RecordUndoBefore(o, 1, FALSE);
        const CRect before = o->m_rcBounds;
        align(*o, *current);
        FollowBoundsMove(*o, before);
        view.RecordUndoAfter(o);
    }
    view.EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    view.InvalidateClient();
}
}

void CZeltoView::OnAlignBottom()
{
    AlignSelection(*this, true, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t h = o.m_rcBounds.Height();
        o.m_rcBounds.bottom = c.m_rcBounds.bottom;
        // Kept on the page: the object gets shorter instead.
        o.m_rcBounds.top = std::max(o.m_rcBounds.bottom - h, 0);
    });
}

void CZeltoView::OnAlignTop()
{
    AlignSelection(*this, true, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t h = o.m_rcBounds.Height();
        o.m_rcBounds.top = c.m_rcBounds.top;
        o.m_rcBounds.bottom = o.m_rcBounds.top + h;
    });
}

void CZeltoView::OnAlignLeft()
{
    AlignSelection(*this, true, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t w = o.m_rcBounds.Width(), old = o.m_rcBounds.left;
        o.m_rcBounds.left = c.m_rcBounds.left;
        o.m_rcBounds.right = o.m_rcBounds.left + w;
        OffsetGradientHandles(o, o.m_rcBounds.left - old, 0);
    });
}

void CZeltoView::OnAlignRight()
{
    AlignSelection(*this, true, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t w = o.m_rcBounds.Width(), old = o.m_rcBounds.right;
        o.m_rcBounds.right = c.m_rcBounds.right;
        o.m_rcBounds.left = o.m_rcBounds.right - w;
        OffsetGradientHandles(o, o.m_rcBounds.right - old, 0);
    });
}

void CZeltoView::OnCenterVertically()
{
    AlignSelection(*this, false, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t dx = (c.m_rcBounds.left + c.m_rcBounds.right) / 2 - (o.m_rcBounds.left + o.m_rcBounds.right) / 2;
        MoveBoundsAndHandles(o, dx, 0);
    });
}

void CZeltoView::OnCenterHorizontally()
{
    AlignSelection(*this, false, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t dy = (c.m_rcBounds.top + c.m_rcBounds.bottom) / 2 - (o.m_rcBounds.top + o.m_rcBounds.bottom) / 2;
        MoveBoundsAndHandles(o, 0, dy);
    });
}

void CZeltoView::OnAlignCenter()
{
    AlignSelection(*this, false, [](CDiagramObject& o, const CDiagramObject& c) {
        const int32_t dx = (c.m_rcBounds.left + c.m_rcBounds.right) / 2 - (o.m_rcBounds.left + o.m_rcBounds.right) / 2;
        const int32_t dy = (c.m_rcBounds.top + c.m_rcBounds.bottom) / 2 - (o.m_rcBounds.top + o.m_rcBounds.bottom) / 2;
        MoveBoundsAndHandles(o, dx, dy);
    });
}

// ---------------------------------------------------------------- spacing

namespace {
void SpaceSelection(CZeltoView& view, const SpacingAxis& axis)
{
    std::vector<CDiagramObject*> selected;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(view.m_objects.GetNext(pos)); o && o->m_bSelected == 1)
            selected.push_back(o);
    if (selected.size() < 3)
        return;
    // The first object with the smallest low edge and the last with the largest; an object
    // at 0 or before is never the last.
    CDiagramObject* first = nullptr;
    CDiagramObject* last = nullptr;
    int32_t minLow = 65535, maxLow = 0;
    for (CDiagramObject* o : selected) {
        if (axis.low(*o) < minLow) {
            minLow = axis.low(*o);
            first = o;
        }
        if (axis.low(*o) > maxLow) {
            maxLow = axis.low(*o);
            last = o;
        }
    }
    if (!first || !last)
        return;
    const int32_t span = axis.low(*last) - axis.high(*first);
    if (span <= 0)
        return;
    int32_t n = 0, sum = 0;
    for (CDiagramObject* o : selected) {
        if (o == first || o == last)
            continue;
        ++n;
        sum += axis.high(*o) - axis.low(*o);
    }
    const int32_t gap = (span - sum) / (n + 1);
    if (gap <= 0)
        return;
    view.BeginUndoStep(1);
    int32_t cursor = axis.high(*first), threshold = axis.low(*first);
    const CDiagramObject* placed = first;
    for (int32_t i = 0; i < n; ++i) {
        CDiagramObject* next = nullptr;
        int32_t nearest = 65535;
        for (CDiagramObject* o : selected) {
            if (o == last || o == placed)
                continue;
            const int32_t d = axis.low(*o) - threshold;
            if (d > 0 && d < nearest) {
                nearest = d;
                next = o;
            }
        }
        if (!next)
            break;
        view.RecordUndoBefore(next, 1, FALSE);
        const CRect before = next->m_rcBounds;
        axis.move(*next, cursor + gap - axis.low(*next));
        FollowBoundsMove(*next, before);
        view.RecordUndoAfter(next);
        threshold = axis.low(*next);
        cursor = axis.high(*next);
        placed = next;
    }
    view.EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    view.InvalidateClient();
}
}

void CZeltoView::OnCrossSpacing() { SpaceSelection(*this, kAcross); }

void CZeltoView::OnDownSpacing() { SpaceSelection(*this, kDown); }

// ---------------------------------------------------------------- flips and rotation

namespace {
// One modification step around a flip of the current object.
template <class Flip>
void FlipCurrent(CZeltoView& view, Flip flip)
{
    CDiagramObject* o = view.m_pCurrent;
    view.BeginUndoStep(3);
    view.RecordUndoBefore(o, 3, FALSE);
    flip(*o);
    view.RecordUndoAfter(o);
    view.EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    view.InvalidateClient();
}

// The current object as an image that holds bitmap pixels, else null.
CImageObject* BitmapImage(CDiagramObject* o)
{
    auto* image = dynamic_cast<CImageObject*>(o);
    return image && image->HasBitmapPixels() ? image : nullptr;
}

// Mirrors the pixels and toggles the image's own flag, with which a reopened document
// mirrors the reloaded picture again.
void FlipImagePixels(CImageObject& image, Gdiplus::RotateFlipType flip, BOOL& flag)
{
    image.GetBitmap()->RotateFlip(flip);
    flag = !flag;
    image.m_bImageModified = TRUE;
}
}

void CZeltoView::OnFlipVertical()
{
    ResetToolState();
    if (!m_pCurrent || IsCalendarChartOrTable(*m_pCurrent))
        return;
    if (m_pCurrent->m_nKind == OBJ_IMAGE) {
        // The pixels of a bitmap are mirrored; a metafile stays as it is.
        if (BitmapImage(m_pCurrent))
            FlipCurrent(*this, [](CDiagramObject& o) {
                auto& image = static_cast<CImageObject&>(o);
                FlipImagePixels(image, Gdiplus::RotateNoneFlipY, image.m_bFlipY);
            });
        return;
    }
    FlipCurrent(*this, [](CDiagramObject& o) {
        o.m_bFlipV = !o.m_bFlipV;
        o.FreeCachedBitmap();
    });
}

void CZeltoView::OnFlipHorizontal()
{
    if (!m_pCurrent || IsCalendarChartOrTable(*m_pCurrent))
        return;
    if (m_pCurrent->m_nKind == OBJ_IMAGE) {
        FlipImageHorizontally();
        return;
    }
    FlipCurrent(*this, [](CDiagramObject& o) {
        o.m_bFlipH = !o.m_bFlipH;
        o.FreeCachedBitmap();
    });
}

void CZeltoView::FlipImageHorizontally()
{
    if (!BitmapImage(m_pCurrent))
        return;
    FlipCurrent(*this, [](CDiagramObject& o) {
        auto& image = static_cast<CImageObject&>(o);
        FlipImagePixels(image, Gdiplus::RotateNoneFlipX, image.m_bFlipX);
    });
}

void CZeltoView::OnRotateAngle()
{
    if (!m_pCurrent || IsCalendarChartOrTable(*m_pCurrent))
        return;
    ResetToolState();
    m_nToolMode = 28;
    // The centre the turn goes about is stored with the object: moving it is an edit.
    bool moved = false;
    const auto centre = [&moved](CDiagramObject& o, CPoint c) {
        moved = moved || o.m_ptRotateCenter != c;
        o.m_ptRotateCenter = c;
    };
    if (m_pCurrent->m_bGrouped) {
        const QString group = m_pCurrent->m_strGroupId.ToQString();
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (o && o->m_strGroupId.ToQString() == group)
                centre(*o, o->m_rcGroup.CenterPoint());
        }
    } else {
        centre(*m_pCurrent, m_pCurrent->m_rcBounds.CenterPoint());
    }
    if (moved && g_pDoc)
        g_pDoc->SetModifiedFlag();
    DrawRotateMarkers();
}
