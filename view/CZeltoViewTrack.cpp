// The select mode's gestures: the press that picks and tracks, the tracker move and resize of
// one object or a group, the drag of a multiple selection, the rubber band, the rotate tool
// and the feedback overlay they draw on. A tracker runs from press to release: the press
// starts it, every move moves it and the release applies what it reports.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "view/CTGraphics.h"
#include "view/CommandTests.h"
#include "core/ObjectEditOps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// Envelope handles are picked within this many page units.
constexpr int kHandlePick = 4;

// The handle-drag state that makes a press edit handles instead of tracking the object.
bool HoldsHandles(const CDiagramObject& o)
{
    if (o.m_bEditPerspective || o.m_bEditEnvelope)
        return true;
    const auto* shape = o.m_nKind == OBJ_SHAPE ? dynamic_cast<const CDrawObject*>(&o) : nullptr;
    return shape && shape->m_bAnchorDragging;
}

// The shape whose callout anchor the press holds, null when none.
CDrawObject* HeldAnchorShape(CDiagramObject* o)
{
    auto* shape = o && o->m_nKind == OBJ_SHAPE ? dynamic_cast<CDrawObject*>(o) : nullptr;
    return shape && shape->m_bAnchorDragging ? shape : nullptr;
}

// The envelope handle of `o` under the page point, -1 when none.
int32_t EnvelopeHandleAt(const CDiagramObject& o, CPoint p)
{
    if (!o.m_bEditEnvelope || o.m_nEnvelopeMode == 0)
        return -1;
    const float ox = o.m_nKind == OBJ_CURVE ? float(o.m_rcBounds.left) : 0.0f;
    const float oy = o.m_nKind == OBJ_CURVE ? float(o.m_rcBounds.top) : 0.0f;
    for (int32_t i = 0; i < 8; ++i) {
        const float hx = o.m_ptEnvelope[i].X + ox, hy = o.m_ptEnvelope[i].Y + oy;
        if (std::fabs(hx - float(p.x)) <= kHandlePick && std::fabs(hy - float(p.y)) <= kHandlePick)
            return i;
    }
    return -1;
}
}

// The trackers draw their rubber rectangles on the page's overlay.
class ViewTrackerCanvas : public CTrackerCanvas {
public:
    ViewTrackerCanvas(CZeltoView& view, bool dotted) : m_view(view), m_bDotted(dotted) {}
    void Outline(const CRect& rect, bool dotted) override { Toggle(rect, dotted); }
    void Hatch(const CRect& rect) override { Toggle(rect, true); }
    void Handle(const CRect& rect) override { Toggle(rect, false); }
    void Feedback(const CRect& rect) override { Toggle(rect, m_bDotted); }

private:
    void Toggle(const CRect& rect, bool dotted)
    {
        CZeltoView::FeedbackItem item;
        item.shape = dotted ? CZeltoView::FeedbackItem::Shape::DottedFrame : CZeltoView::FeedbackItem::Shape::Rectangle;
        item.rect = rect;
        item.bDevice = true;
        m_view.ToggleTrackFeedback(item);
    }
    CZeltoView& m_view;
    bool m_bDotted;
};

CTrackerCanvas* CZeltoView::TrackerCanvas(bool dotted)
{
    std::unique_ptr<CTrackerCanvas>& canvas = dotted ? m_pBandCanvas : m_pTrackCanvas;
    if (!canvas)
        canvas = std::make_unique<ViewTrackerCanvas>(*this, dotted);
    return canvas.get();
}

// ---------------------------------------------------------------- press in select mode

void CZeltoView::SelectionPress(CPoint page, CPoint client)
{
    const bool shift = m_bShiftDown, ctrl = m_bCtrlDown;
    // The crop rectangle of the crop tool is tracked by itself.
    if (m_bPageClip && m_rcPageClip.PtInRect(page)) {
        m_tracker.m_rect = PageToClient(m_rcPageClip);
        m_tracker.m_rect.NormalizeRect();
        if (m_tracker.BeginTrack(client, false, TrackerCanvas(false))) {
            m_gesture = Gesture::CropTrack;
            return;
        }
    }
    CDC dc;
    OnPrepareDC(&dc);
    // Deselect pass, head to tail: a plain press drops what it does not hit. The anchors it
    // finds are let go below unless their shape becomes current.
    std::vector<CDrawObject*> anchorsFound;
    // How many stay selected after the pass; -1 when it did not run. A press on nothing
    // with none left needs no further walk of the page.
    int keptSelected = -1;
    if (!shift && !ctrl && !m_bMultiSelected) {
        keptSelected = 0;
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (!o || !o->m_bSelected)
                continue;
            if (!IsOnActiveLayer(*o)) {
                ++keptSelected;
                continue;
            }
            if (!HitTestObject(o, &dc, page.x, page.y)) {
                DeselectObject(o);
                continue;
            }
            ++keptSelected;
            if (CDrawObject* shape = HeldAnchorShape(o))
                anchorsFound.push_back(shape);
        }
    }
    // Pick pass, topmost first.
    CDiagramObject* hit = nullptr;
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
        if (!o || !IsOnActiveLayer(*o) || !HitTestObject(o, &dc, page.x, page.y))
            continue;
        hit = o;
        m_bObjectHit = TRUE;
        m_pCurrent = o;
        if (!o->m_bSelected) {
            if (shift) {
                SelectObject(o);
            } else if (!m_bMultiSelected) {
                DeselectActiveLayers();
                SelectObject(o);
            }
            break;
        }
        if (o->m_nKind == OBJ_TABLE) {
            // The corner arrow's hit has started a connector from the table.
            const auto* table = dynamic_cast<const CTableObject*>(o);
            if (table && table->HitTestCornerArrow(page.x, page.y)) {
                ShowObjectStatus();
                return;
            }
            // A press the table takes (a line, a heading, a cell) ends here.
            if (ClickTable(&dc, page.x, page.y)) {
                m_bTablePress = TRUE;
                ShowObjectStatus();
                return;
            }
            // A selected table lets Shift reach the objects below it.
            if (!shift)
                break;
            continue;
        }
        if (!shift)
            break;
        DeselectObject(o);
        m_pCurrent = nullptr;
        ShowObjectStatus();
        return;
    }
    const bool noneSelected = !hit && keptSelected == 0;
    if (noneSelected)
        ForgetSelection();
    else if (!hit && !shift && !ctrl)
        DeselectActiveLayers();
    for (CDrawObject* shape : anchorsFound)
        if (shape != m_pCurrent)
            shape->m_bAnchorDragging = FALSE;

    ShowObjectStatus();
    if (!noneSelected && HasSeveralSelected()) {
        // A multiple selection moves by dragging.
        m_bMultiSelected = TRUE;
        return;
    }
    if (m_pCurrent && m_pCurrent->m_nKind == OBJ_CONNECTOR)
        return;

    if (hit && m_pCurrent) {
        CDiagramObject& current = *m_pCurrent;
        const CRect track = TrackRectOf(current);
        m_tracker.m_rect = PageToClient(track);
        m_tracker.m_rect.NormalizeRect();
        if (CDrawObject* shape = HeldAnchorShape(&current)) {
            // A locked shape keeps its anchor as it keeps its place.
            if (!current.m_bLocked) {
                BeginAnchorDrag(current);
                return;
            }
            shape->m_bAnchorDragging = FALSE;
        }
        if (HoldsHandles(current)) {
            current.m_nEnvelopeHandle = EnvelopeHandleAt(current, page);
            current.m_bEnvelopeDragging = current.m_nEnvelopeHandle >= 0;
            return;
        }
        // Mesh edit mode picks the mesh's nodes, handles and outline points instead.
        if (current.m_nKind == OBJ_MESH && m_nToolMode == 30) {
            if (const auto pick = GetObjectEditOps(OBJ_MESH).selectPartAt)
                pick(current, page);
            InvalidateClient();
            return;
        }
        // Node editing picks nodes and segments instead of moving the curve.
        if (current.m_nKind == OBJ_CURVE && m_nToolMode == 26 && GetObjectFacts(current).bNodeEdit) {
            if (const auto pick = GetObjectEditOps(OBJ_CURVE).selectHitNode)
                pick(current);
            InvalidateClient();
            return;
        }
        m_rcTrackStart = track;
        m_rcTrackStartDevice = m_tracker.m_rect;
        if (m_tracker.BeginTrack(client, false, TrackerCanvas(false)))
            m_gesture = Gesture::ObjectTrack;
        return;
    }

    m_pCurrent = nullptr;
    m_bObjectHit = FALSE;
    // A plain press on nothing has deselected already.
    if (shift || ctrl)
        DeselectActiveLayers();
    if (m_bLButtonDown && !shift && !ctrl && !m_bDrawing && !m_bImageSelect) {
        m_rubberBand = CRectTracker(CRect(), CRectTracker::dottedLine);
        m_rubberBand.BeginTrackRubberBand(client, true, TrackerCanvas(true));
        m_gesture = Gesture::RubberBand;
    }
}

// ---------------------------------------------------------------- releases of the trackers

void CZeltoView::FinishObjectTrack(CPoint client)
{
    const bool changed = m_tracker.EndTrack(client);
    // The last drag frame goes with the feedback.
    InvalidateFeedback(m_trackFeedback);
    m_trackFeedback.clear();
    if (!changed || !m_pCurrent)
        return;
    CDiagramObject& o = *m_pCurrent;
    // A locked object stays selectable but does not move.
    if (o.m_bLocked)
        return;
    DeselectObject(&o);

    CRect device = m_tracker.m_rect;
    device.NormalizeRect();
    const CRect& start = m_rcTrackStartDevice;
    const bool keptHeight = device.Height() == start.Height(), keptWidth = device.Width() == start.Width();
    // A move that left the window stops at its top or left edge.
    if (keptHeight && device.top < 0)
        device.OffsetRect(0, -device.top);
    if (keptWidth && device.left < 0)
        device.OffsetRect(-device.left, 0);

    const CRect old = m_rcTrackStart;
    CPoint topLeft = ClientToPage(device.TopLeft()), bottomRight = ClientToPage(device.BottomRight());
    // An edge the drag left where it was keeps its place exactly, whatever the zoom rounds.
    CRect kept = old;
    kept.NormalizeRect();
    if (device.left == start.left)
        topLeft.x = kept.left;
    if (device.top == start.top)
        topLeft.y = kept.top;
    if (device.right == start.right)
        bottomRight.x = kept.right;
    if (device.bottom == start.bottom)
        bottomRight.y = kept.bottom;
    // An axis the drag only moved keeps its size exactly, whatever the zoom rounds.
    if (keptWidth)
        bottomRight.x = topLeft.x + old.Width();
    if (keptHeight)
        bottomRight.y = topLeft.y + old.Height();
    CRect rect(topLeft, bottomRight);
    rect.NormalizeRect();
    const int32_t dx = rect.left - old.left, dy = rect.top - old.top;

    if (o.m_bGrouped) {
        if (rect.Width() != old.Width() || rect.Height() != old.Height())
            ResizeGroup(rect.left, rect.top, rect.right, rect.bottom);
        else
            MoveGroupBy(o, dx, dy);
        if (g_pDoc)
            g_pDoc->SetModifiedFlag();
        // A move names each member it moved; a resize may change any of them.
        if (rect.Width() != old.Width() || rect.Height() != old.Height())
            InvalidateClient();
        SelectObject(&o);
        ShowObjectStatus();
        return;
    }
    ApplyTrackedRect(o, old, rect);
}

void CZeltoView::ApplyTrackedRect(CDiagramObject& o, const CRect& oldRect, const CRect& rect)
{
    const int32_t dx = rect.left - oldRect.left, dy = rect.top - oldRect.top;
    const ObjectEditOps& ops = GetObjectEditOps(o.m_nKind);
    int32_t action = 1;
    switch (o.m_nKind) {
    case OBJ_CURVE:
    case OBJ_TABLE:
    case OBJ_SYMBOL:
        action = 3;
        break;
    default:
        break;
    }
    BeginUndoStep(action);
    RecordUndoBefore(&o, action, FALSE);
    InvalidateObject(&o);
    switch (o.m_nKind) {
    case OBJ_IMAGE: {
        const int32_t dw = rect.Width() - oldRect.Width(), dh = rect.Height() - oldRect.Height();
        if (dw == 0 && dh == 0) {
            o.m_rcBounds.OffsetRect(dx, dy);
        } else {
            // A resized picture stays centred where it was, whichever handle was dragged.
            o.m_rcBounds.left -= dw / 2;
            o.m_rcBounds.right += dw / 2;
            o.m_rcBounds.top -= dh / 2;
            o.m_rcBounds.bottom += dh / 2;
        }
        break;
    }
    case OBJ_SHAPE:
    case OBJ_TEXTART:
        o.SetRect(rect.left, rect.top, rect.right, rect.bottom);
        o.MoveAnchor(dx, dy);
        // The tracker and the next hit test read the corners of the new outline.
        if (o.m_nKind == OBJ_SHAPE && o.HasOutlineEffects()) {
            Gdiplus::GraphicsPath path;
            o.RebuildPath(&path);
            o.UpdateCornerPoints(&path);
        }
        break;
    case OBJ_CURVE:
    case OBJ_TABLE:
    case OBJ_SYMBOL:
        if (ops.setRect)
            ops.setRect(o, rect);
        else
            o.m_rcBounds = rect;
        break;
    default:
        o.m_rcBounds = rect;
        o.MoveAnchor(dx, dy);
        break;
    }
    if (o.m_nRotation != 0)
        o.m_ptRotateCenter.Offset(dx, dy);
    OffsetGradientHandles(o, dx, dy);
    RecordUndoAfter(&o);
    // The connectors on the object are recorded with its move, so one Undo takes both back.
    MoveConnectorsWithObject(&o, dx, dy);
    EndUndoStep();
    o.FreeCachedBitmap();
    if (o.m_nKind == OBJ_SHAPE && o.m_n3DMode == 1)
        o.Build3DModel();
    InvalidateObject(&o);
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    SelectObject(&o);
    ShowObjectStatus();
}

void CZeltoView::FinishMultiTrack(CPoint client)
{
    const bool changed = m_multiTracker.EndTrack(client);
    // The last drag frame goes with the feedback.
    InvalidateFeedback(m_trackFeedback);
    m_trackFeedback.clear();
    if (!changed)
        return;
    const CPoint from = ClientToPage(m_rcTrackStartDevice.TopLeft());
    const CPoint to = ClientToPage(m_multiTracker.m_rect.TopLeft());
    MoveSelection(to.x - from.x, to.y - from.y);
    m_bMultiSelected = TRUE;
    ShowObjectStatus();
}

void CZeltoView::FinishRubberBand(CPoint client)
{
    const bool any = m_rubberBand.EndTrack(client);
    // The last drag frame goes with the feedback.
    InvalidateFeedback(m_trackFeedback);
    m_trackFeedback.clear();
    if (any) {
        CRect band = m_rubberBand.m_rect;
        band.NormalizeRect();
        const CRect page(ClientToPage(band.TopLeft()), ClientToPage(band.BottomRight()));
        if (m_bImageSelect) {
            SetImageSelectionRect(page);
            InvalidateClient();
        } else {
            SelectObjectsInRect(page);
            ShowObjectStatus();
        }
    }
}

// ---------------------------------------------------------------- callout anchor

void CZeltoView::BeginAnchorDrag(CDiagramObject& shape)
{
    m_pAnchorBefore.reset(CopyForStep(shape, false));
    if (auto* before = dynamic_cast<CDrawObject*>(m_pAnchorBefore.get()))
        before->m_bAnchorDragging = FALSE; // undo must not bring back a held anchor
    m_gesture = Gesture::AnchorDrag;
}

bool CZeltoView::DragAnchor(CPoint page)
{
    CDrawObject* shape = HeldAnchorShape(m_pCurrent);
    if (!shape)
        return false;
    shape->SetAnchorPoint(page.x, page.y);
    shape->FreeCachedBitmap();
    InvalidateObject(shape);
    return true;
}

void CZeltoView::FinishAnchorDrag(CPoint page)
{
    const std::unique_ptr<CDiagramObject> before = std::move(m_pAnchorBefore);
    CDrawObject* shape = HeldAnchorShape(m_pCurrent);
    if (!shape)
        return;
    shape->SetAnchorPoint(page.x, page.y);
    shape->m_bAnchorDragging = FALSE;
    shape->FreeCachedBitmap();
    // A drag that put the anchor back where it was leaves no step.
    const auto* was = dynamic_cast<const CDrawObject*>(before.get());
    if (was && !(was->m_ptAnchor == shape->m_ptAnchor)) {
        BeginUndoStep(3);
        RecordUndoBefore(before.get(), 3, FALSE);
        RecordUndoAfter(shape);
        EndUndoStep();
        if (g_pDoc)
            g_pDoc->SetModifiedFlag();
    }
    InvalidateObject(shape);
}

void CZeltoView::CancelAnchorDrag()
{
    const std::unique_ptr<CDiagramObject> before = std::move(m_pAnchorBefore);
    CDrawObject* shape = HeldAnchorShape(m_pCurrent);
    if (!shape)
        return;
    if (const auto* was = dynamic_cast<const CDrawObject*>(before.get()))
        shape->m_ptAnchor = was->m_ptAnchor;
    shape->m_bAnchorDragging = FALSE;
    shape->FreeCachedBitmap();
    InvalidateObject(shape);
}

// ---------------------------------------------------------------- drags of held handles

bool CZeltoView::DragHeldHandles(CPoint page, CPoint client)
{
    CDiagramObject* current = m_pCurrent;
    // Envelope and perspective handles.
    if (current && (current->m_bEditEnvelope || current->m_bEditPerspective) && current->m_nEnvelopeHandle >= 0) {
        current->MoveEnvelopeHandle(float(page.x), float(page.y));
        InvalidateClient();
        return true;
    }
    // A connector drags its selected point, segment or label.
    if (current && current->m_nKind == OBJ_CONNECTOR && CountSelected() == 1) {
        if (const auto drag = GetObjectEditOps(OBJ_CONNECTOR).dragBy) {
            drag(*current, page.x - m_ptDown.x, page.y - m_ptDown.y);
            m_ptDown = page;
            InvalidateClient();
        }
        return true;
    }
    if (DragCurveNode(page) || DragMeshNode(page))
        return true;
    // A multiple selection is tracked from here to the release.
    if (HasSeveralSelected()) {
        m_multiTracker = CMyRectTracker();
        m_multiTracker.m_rect = PageToClient(GetSelectionBounds());
        m_multiTracker.m_rect.NormalizeRect();
        m_multiTracker.m_nHandleStyle = 2;
        m_rcTrackStartDevice = m_multiTracker.m_rect;
        // From the press, so that the selection keeps its distance from the pointer.
        if (m_multiTracker.BeginTrack(m_ptDownClient, false, TrackerCanvas(false))) {
            m_gesture = Gesture::MultiTrack;
            m_multiTracker.MoveTrack(client);
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- rotate tool

bool CZeltoView::RotatePress(CPoint page)
{
    if (!m_pCurrent)
        return false;
    CDiagramObject& o = *m_pCurrent;
    const CRect box = o.GetBoundingRect();
    BeginUndoStep(3);
    if (o.m_bGrouped) {
        const QString id = o.m_strGroupId.ToQString();
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* m = AsObject(m_objects.GetNext(pos));
            if (m && m->m_bGrouped && m->m_strGroupId.ToQString() == id)
                RecordUndoBefore(m, 3, FALSE);
        }
    } else {
        RecordUndoBefore(&o, 3, FALSE);
    }
    if (box.PtInRect(page)) {
        m_gesture = Gesture::Rotate;
        return true;
    }
    // A press outside leaves the tool; the opened step is never counted.
    m_nToolMode = 0;
    return false;
}

void CZeltoView::RotateRelease()
{
    if (!m_pCurrent)
        return;
    CDiagramObject& o = *m_pCurrent;
    if (!o.m_bGrouped) {
        Gdiplus::GraphicsPath path;
        o.RebuildPath(&path);
        o.UpdateCornerPoints(&path);
        RecordUndoAfter(&o);
    } else {
        o.UpdateGroupBounds();
        const QString id = o.m_strGroupId.ToQString();
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* m = AsObject(m_objects.GetNext(pos));
            if (m && m->m_bGrouped && m->m_strGroupId.ToQString() == id)
                RecordUndoAfter(m);
        }
    }
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    DrawRotateMarkers();
}

void CZeltoView::DrawRotateMarkers()
{
    if (!m_pCurrent)
        return;
    CRect r = m_pCurrent->m_bGrouped ? m_pCurrent->m_rcGroup : m_pCurrent->GetBoundingRect();
    r.InflateRect(10, 10);
    FeedbackItem markers;
    markers.shape = FeedbackItem::Shape::RotateMarkers;
    markers.rect = r;
    SetFeedback({markers});
}

// ---------------------------------------------------------------- drag feedback

void CZeltoView::DrawDragFeedback(int32_t x, int32_t y)
{
    const CPoint down = m_ptDown, now(x, y);
    const auto line = [&](CPoint a, CPoint b) {
        FeedbackItem item;
        item.shape = FeedbackItem::Shape::Line;
        item.rect = CRect(a.x, a.y, b.x, b.y);
        return item;
    };
    std::vector<FeedbackItem> items;
    if (m_bDrawing) {
        // The pending segment of the curve or connector being drawn.
        int n = 0;
        while (n < int(m_aPoints.size()) && n < kToolPointCapacity && m_aPoints[n].x != -1)
            ++n;
        if (m_nToolGroup == 3 && m_nToolKind == 3 && m_nRawPoints >= 1) {
            // The freehand stroke as the pointer drew it.
            FeedbackItem stroke;
            stroke.shape = FeedbackItem::Shape::Polyline;
            stroke.points.assign(m_aRawPoints.begin(), m_aRawPoints.begin() + std::min(m_nRawPoints, kToolPointCapacity));
            stroke.points.push_back(now);
            items.push_back(stroke);
        } else if (m_nToolGroup == 3 && m_nToolKind == 5 && n >= 1) {
            FeedbackItem curve;
            curve.shape = FeedbackItem::Shape::Polyline;
            curve.points.assign(m_aPoints.begin() + std::max(0, n - 3), m_aPoints.begin() + n);
            curve.points.push_back(now);
            items.push_back(curve);
        } else if (m_nToolKind == 103 || m_nToolKind == 120 || (m_nToolKind >= 133 && m_nToolKind <= 135)) {
            items.push_back(line(down, now));
        }
    } else if (m_nToolMode == 23) {
        if (now == down) {
            const int32_t r = int32_t(m_fBrushWidth / 2.0f);
            FeedbackItem circle;
            circle.shape = FeedbackItem::Shape::Circle;
            circle.rect = CRect(x - r, y - r, x + r, y + r);
            items.push_back(circle);
        } else {
            items.push_back(line(down, now));
        }
    } else if (m_nToolMode == 26 && m_pCurrent && m_pCurrent->m_nKind == OBJ_CURVE) {
        const ObjectFacts f = GetObjectFacts(*m_pCurrent);
        if (f.nSelectedControlPoint >= 0 && f.nSelectedNode < 0) {
            FeedbackItem square;
            square.shape = FeedbackItem::Shape::Rectangle;
            square.rect = CRect(x - 3, y - 3, x + 3, y + 3);
            items.push_back(square);
        }
    } else if (m_nToolMode == 25) {
        FeedbackItem band;
        band.shape = FeedbackItem::Shape::Rectangle;
        band.rect = CRect(down.x, down.y, x, y);
        items.push_back(band);
    } else if (m_bImageSelect || m_nToolMode == 18 || m_bBlend) {
        items.push_back(line(down, now));
    }
    SetFeedback(std::move(items));
}

CRect CZeltoView::FeedbackArea(const FeedbackItem& item)
{
    CRect r = item.rect;
    if (item.shape == FeedbackItem::Shape::Polyline && !item.points.empty()) {
        r = CRect(item.points[0], item.points[0]);
        for (const CPoint& p : item.points) {
            r.left = std::min(r.left, p.x);
            r.top = std::min(r.top, p.y);
            r.right = std::max(r.right, p.x);
            r.bottom = std::max(r.bottom, p.y);
        }
    }
    r.NormalizeRect();
    if (!item.bDevice) {
        r = PageToClient(r);
        r.NormalizeRect();
    }
    const int32_t grow = item.shape == FeedbackItem::Shape::RotateMarkers ? 12 : 3;
    r.InflateRect(grow, grow);
    return r;
}

void CZeltoView::InvalidateFeedback(const std::vector<FeedbackItem>& items)
{
    for (const FeedbackItem& item : items) {
        const CRect area = FeedbackArea(item);
        InvalidateClient(&area);
    }
}

void CZeltoView::SetFeedback(std::vector<FeedbackItem> items)
{
    if (items == m_feedback)
        return;
    InvalidateFeedback(m_feedback);
    m_feedback = std::move(items);
    InvalidateFeedback(m_feedback);
}

void CZeltoView::ToggleTrackFeedback(const FeedbackItem& item)
{
    const auto it = std::find(m_trackFeedback.begin(), m_trackFeedback.end(), item);
    if (it != m_trackFeedback.end())
        m_trackFeedback.erase(it);
    else
        m_trackFeedback.push_back(item);
    InvalidateFeedback({item});
}

void CZeltoView::DrawFeedback(CDC* pDC)
{
    if (!pDC || (m_feedback.empty() && m_trackFeedback.empty()))
        return;
    CDC client;
    OnPrepareDC(&client);
    CPen solid(PS_SOLID, 1, RGB(0, 0, 0)), dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen* oldPen = pDC->SelectObject(&solid);
    const int oldRop = pDC->SetROP2(R2_NOT);
    const auto frame = [&](const CRect& r) {
        const CPoint corners[5] = {r.TopLeft(), CPoint(r.right, r.top), r.BottomRight(), CPoint(r.left, r.bottom),
                                   r.TopLeft()};
        pDC->Polyline(corners, 5);
    };
    const auto draw = [&](const FeedbackItem& item) {
        CRect r = item.rect;
        if (item.bDevice) {
            client.DPtoLP(&r);
            r.NormalizeRect();
        }
        pDC->SelectObject(item.shape == FeedbackItem::Shape::DottedFrame ? &dotted : &solid);
        switch (item.shape) {
        case FeedbackItem::Shape::Line:
            pDC->MoveTo(r.left, r.top);
            pDC->LineTo(r.right, r.bottom);
            break;
        case FeedbackItem::Shape::Rectangle:
        case FeedbackItem::Shape::DottedFrame:
            frame(r);
            break;
        case FeedbackItem::Shape::Circle: {
            constexpr int kSteps = 32;
            CPoint ring[kSteps + 1];
            const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
            const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
            for (int i = 0; i <= kSteps; ++i) {
                const double a = 2.0 * 3.14159265358979 * i / kSteps;
                ring[i] = CPoint(int32_t(std::lround(cx + rx * std::cos(a))), int32_t(std::lround(cy + ry * std::sin(a))));
            }
            pDC->Polyline(ring, kSteps + 1);
            break;
        }
        case FeedbackItem::Shape::Polyline:
            if (item.points.size() >= 2)
                pDC->Polyline(item.points.data(), int(item.points.size()));
            break;
        case FeedbackItem::Shape::RotateMarkers: {
            pDC->SetROP2(R2_COPYPEN);
            const float l = float(r.left), t = float(r.top), rr = float(r.right), b = float(r.bottom);
            const Gdiplus::PointF arrows[16] = {
                {l, t + 20}, {l + 3, t + 3}, {l + 3, t + 3}, {l + 20, t},
                {rr - 20, t}, {rr - 3, t + 3}, {rr - 3, t + 3}, {rr, t + 20},
                {rr, b - 20}, {rr - 3, b - 3}, {rr - 3, b - 3}, {rr - 20, b},
                {l + 20, b}, {l + 3, b - 3}, {l + 3, b - 3}, {l, b - 20},
            };
            CTGraphics g;
            g.DrawArrowCurves(pDC, arrows);
            const int32_t cx = r.left + (r.right - r.left) / 2 - 5, cy = r.top + (r.bottom - r.top) / 2 - 5;
            g.DrawSmoothEllipse(pDC, cx, cy, cx + 10, cy + 10);
            pDC->SetROP2(R2_NOT);
            break;
        }
        }
    };
    for (const FeedbackItem& item : m_feedback)
        draw(item);
    for (const FeedbackItem& item : m_trackFeedback)
        draw(item);
    pDC->SetROP2(oldRop);
    pDC->SelectObject(oldPen);
}
