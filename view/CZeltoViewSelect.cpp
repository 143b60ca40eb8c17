// Selection of the page view: hit testing by kind, selecting and deselecting, the bounds and
// moves of the selection, rotation by dragging, and the queries other subsystems make of it.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/GeometryHelpers.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "view/CommandTests.h"
#include "core/LifelineMessages.h"
#include "core/ObjectEditOps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace {
// Answers what lies under a point, keeps the selection and applies moves and rotations to it. The
// selection lives in three places that have to agree: the m_bSelected flag of each object,
// m_pCurrent as the one that tools act on, and m_bMultiSelected. A press goes through
// HitTestObject, SelectObject then sets flag and current object and places the shared tracker, and
// the Deselect methods undo this. Moves walk the object list inside one undo step. Behaviour that
// depends on the object kind comes from the GetObjectEditOps table, whose entries may be null and
// are tested before use.
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// The shape class of a shape-kind object; null for anything else that carries the kind tag.
// Most are plain shapes: their type is told without a search of the class tree.
CDrawObject* AsShape(CDiagramObject& o)
{
    if (o.m_nKind != OBJ_SHAPE)
        return nullptr;
    if (typeid(o) == typeid(CDrawObject))
        return static_cast<CDrawObject*>(&o);
    return dynamic_cast<CDrawObject*>(&o);
}

// Shape kinds that are hit anywhere inside their bounds.
bool IsBoxHitShapeKind(int32_t kind)
{
    switch (kind) {
    case 11: case 12: case 18: case 19: case 21: case 22: case 25: case 26: case 27: case 28:
        return true;
    default:
        return false;
    }
}

// The resize handle of the tracker under a press that reached the page rounded to a whole
// unit: above one pixel a unit, any pixel of that unit may be the one pressed. -1 for none.
int HandleUnderUnit(const CRectTracker& tracker, CPoint device, int32_t unitPixels)
{
    const int32_t before = -(unitPixels / 2), after = (unitPixels - 1) / 2;
    for (const int32_t dy : {0, before, after}) {
        for (const int32_t dx : {0, before, after}) {
            const int hit = tracker.HitTest(CPoint(device.x + dx, device.y + dy));
            // Only 0 to 7 are resize handles. The tracker also reports its interior as a hit, with
            // 8, and that must not pass for a handle.
            if (hit >= 0 && hit <= 7)
                return hit;
        }
    }
    return -1;
}

// Tables that carry connectors rather than being their ends.
bool IsConnectorCarrierTable(int32_t kind)
{
    return (kind >= 149 && kind <= 152) || kind == 154 || kind == 619 || kind == 654 || kind == 665 ||
           kind == 666 || (kind >= 689 && kind <= 692);
}

// Where a shape can be hit: its box with rotation room, the corners its last outline left and
// the box around its callout anchor. A point outside it needs no path.
CRect ShapeReach(const CDrawObject& shape)
{
    CRect r = shape.m_rcBounds;
    r.NormalizeRect();
    if (shape.m_nRotation != 0) {
        // Half the longer side covers any angle. A box of 100 by 40 grows by 51, so it reaches 71
        // above and below its centre, while a corner is only about 54 away from the centre.
        const int32_t grow = std::max(r.Width(), r.Height()) / 2 + 1;
        r.InflateRect(grow, grow);
    }
    CRect outline = shape.GetBoundingRect();
    outline.NormalizeRect();
    CRect all;
    all.UnionRect(r, outline);
    // The anchor is hit within 4 units of it.
    const CPoint a = shape.m_ptAnchor;
    all.left = std::min(all.left, a.x - 4);
    all.top = std::min(all.top, a.y - 4);
    all.right = std::max(all.right, a.x + 4);
    all.bottom = std::max(all.bottom, a.y + 4);
    all.InflateRect(2, 2);
    return all;
}

// Goes from the cheapest answer to the dearest: anchor, plain box for the listed kinds and for 3D
// shapes, the reach box, and only then a path built for this one test. The reach test must never
// be tighter than the path, or visible parts of a shape could not be clicked.
BOOL ShapeHit(CDrawObject& shape, CPoint p)
{
    // The callout anchor counts first.
    if (shape.HitTestAnchorPoint(p.x, p.y))
        return TRUE;
    if (IsBoxHitShapeKind(shape.m_nShapeKind))
        return shape.m_rcBounds.PtInRect(p);
    if (shape.m_n3DMode != 0)
        return shape.GetBoundingRect().PtInRect(p);
    if (!ShapeReach(shape).PtInRect(p))
        return FALSE;
    const CRect& b = shape.m_rcBounds;
    Gdiplus::RectF rect = ToRectF(b);
    Gdiplus::GraphicsPath path;
    shape.BuildPath(&path, rect, 0.0f);
    shape.ApplyPathEffects(&path, &rect);
    // With winding fill, a point where figures running the same way overlap is inside; the default
    // alternate mode would treat that overlap as a hole.
    path.SetFillMode(Gdiplus::FillModeWinding);
    return path.IsVisible(p.x, p.y);
}

// Runs for objects of every kind: a shape lets go of its callout anchor, and the kind's own hook,
// if there is one, clears the rest.
void ClearShapeEditState(CDiagramObject& o)
{
    if (CDrawObject* shape = AsShape(o))
        shape->m_bAnchorDragging = FALSE;
    if (const auto clear = GetObjectEditOps(o.m_nKind).clearEditState)
        clear(o);
}

// Pulls an angle within 2 degrees of a right angle onto it: 88 becomes 90, while 87 stays.
// StepRotation applies this after each step, so an object resting at 90 leaves it only by a step
// of 3 degrees or more.
int32_t SnapRightAngle(int32_t r)
{
    for (int32_t a : {0, 90, 180, 270})
        if (std::abs(r - a) <= 2)
            return a;
    return r;
}
}

// Gradient points are page positions, so they have to travel with the object. The centre moves for
// every shape and text art; the other four points move only while the interactive fill is on.
void OffsetGradientHandles(CDiagramObject& o, int32_t dx, int32_t dy)
{
    if (o.m_nKind != OBJ_SHAPE && o.m_nKind != OBJ_TEXTART)
        return;
    o.m_ptGradientCenter.X += float(dx);
    o.m_ptGradientCenter.Y += float(dy);
    if (!o.m_bInteractiveFill)
        return;
    for (Gdiplus::PointF* p : {&o.m_ptGradientStart, &o.m_ptGradientEnd, &o.m_ptGradientMid1, &o.m_ptGradientMid2}) {
        // A coordinate of -1 means not set. It is tested for each axis on its own and kept, since
        // shifting it would turn the mark into an ordinary position.
        if (p->X != -1.0f)
            p->X += float(dx);
        if (p->Y != -1.0f)
            p->Y += float(dy);
    }
}

int32_t CZeltoView::MeasureUnitForRulerType(int32_t rulerType)
{
    switch (rulerType) {
    case 3: return 0;
    case 1: case 2: case 4: return 1;
    default: return 2;
    }
}

// Counts the flags of the objects themselves instead of reading m_bMultiSelected, and stops at the
// second one found.
bool CZeltoView::HasSeveralSelected() const
{
    int n = 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (o && o->m_bSelected && ++n > 1)
            return true;
    }
    return false;
}

bool CZeltoView::IsOnActiveLayer(const CDiagramObject& object) const
{
    // The visibility test has to come first: it also checks the layer number, which then serves as
    // an index into m_layers.
    return IsOnVisibleLayer(object) && !m_layers[object.m_nLayer].bLocked;
}

bool CZeltoView::IsOnVisibleLayer(const CDiagramObject& object) const
{
    const int32_t layer = object.m_nLayer;
    // A layer number outside the slots counts as hidden, so such an object is skipped by
    // SelectObjectsInRect and keeps its flag in DeselectActiveLayers.
    return layer >= 0 && layer < kLayerSlots && m_layers[layer].bVisible;
}

// ---------------------------------------------------------------- hit testing

BOOL CZeltoView::HitTestObject(CDiagramObject* object, CDC* pDC, int32_t x, int32_t y)
{
    if (!object)
        return FALSE;
    const CPoint p(x, y);
    // Each test decides afresh whether this press holds a callout anchor.
    CDrawObject* const shape = AsShape(*object);
    if (shape && shape->m_bAnchorDragging)
        shape->m_bAnchorDragging = FALSE;
    // Most presses miss most shapes: those whose outline cannot reach the point build none.
    if (shape && object != m_pCurrent && !object->m_bSelected && !ShapeReach(*shape).PtInRect(p))
        return FALSE;
    // The node tools place no tracker on a curve: its nodes may lie on the tracker's handles.
    const bool nodeTool = object->m_nKind == OBJ_CURVE && (m_nToolMode == 18 || m_nToolMode == 24 || m_nToolMode == 26);
    if (object == m_pCurrent && object->m_nKind != OBJ_CONNECTOR && !nodeTool && !m_tracker.IsTracking()) {
        // The resize handles stick out of the object: they count as the object.
        CDC own;
        CDC* dc = pDC ? pDC : &own;
        OnPrepareDC(dc);
        CRect device = TrackRectOf(*object);
        dc->LPtoDP(&device);
        device.NormalizeRect();
        // The tracker is tested in device pixels, so its rectangle is derived again here with the
        // current mapping. This is left out while a drag is tracking, because that drag owns the
        // rectangle.
        m_tracker.m_rect = device;
        CPoint dp = p, next(p.x + 1, p.y + 1);
        dc->LPtoDP(&dp);
        dc->LPtoDP(&next);
        // Measures how many pixels one page unit spans by converting two neighbouring points: 400
        // and 404 give 4. When zoomed out both may land on the same pixel, and the result is held
        // at 1.
        const int32_t unit = std::max<int32_t>(1, std::abs(next.x - dp.x));
        if (HandleUnderUnit(m_tracker, dp, unit) >= 0)
            return TRUE;
    }
    switch (object->m_nKind) {
    case OBJ_IMAGE:
    case OBJ_TEXT:
    case OBJ_CALENDAR:
    case OBJ_CHART:
    case OBJ_TEXTART:
        return object->m_rcBounds.PtInRect(p);
    case OBJ_SHAPE:
        if (shape)
            return ShapeHit(*shape, p);
        return object->m_rcBounds.PtInRect(p);
    case OBJ_TABLE:
        // An object tagged as a table but of another class falls back to its bounds.
        if (auto* table = dynamic_cast<CTableObject*>(object))
            return HitTestTable(*table, p);
        return object->m_rcBounds.PtInRect(p);
    default:
        // Kinds without a case above, such as curves and connectors, bring their own test through
        // the table; without one the bounds decide.
        if (const auto hit = GetObjectEditOps(object->m_nKind).hitTest)
            return hit(*this, *object, p);
        return object->m_rcBounds.PtInRect(p);
    }
}

// Walks from the tail, so of two overlapping objects the later one in the list wins. It compares
// bounds only, without paths or layers, and passes over connectors and the tables that carry them.
CDiagramObject* CZeltoView::ObjectAtPoint(int32_t x, int32_t y) const
{
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
        if (!o || o->m_nKind == OBJ_CONNECTOR)
            continue;
        if (o->m_nKind == OBJ_TABLE && IsConnectorCarrierTable(GetObjectFacts(*o).nTableKind))
            continue;
        CRect r = o->m_rcBounds;
        // Three units of slack make thin objects reachable: a level line with no height still
        // answers to a point up to 3 units above it.
        r.InflateRect(3, 3);
        if (r.PtInRect(CPoint(x, y)))
            return o;
    }
    return nullptr;
}

// ---------------------------------------------------------------- selecting

CRect CZeltoView::TrackRectOf(const CDiagramObject& object)
{
    if (object.m_bGrouped)
        return object.m_rcGroup;
    if (object.m_nEnvelopeMode != 0)
        return object.GetEnvelopeBounds();
    return object.GetBoundingRect();
}

void CZeltoView::PlaceTrackerOn(const CDiagramObject& object)
{
    m_tracker.m_rect = PageToClient(TrackRectOf(object));
    m_tracker.m_rect.NormalizeRect();
    // A resize of text art changes nothing: its tracker only moves it and offers no handles.
    if (object.m_nKind == OBJ_TEXTART)
        m_tracker.m_nStyle &= ~UINT(CRectTracker::resizeInside | CRectTracker::resizeOutside);
    else
        m_tracker.m_nStyle |= CRectTracker::resizeOutside;
    m_tracker.m_nHandleMask = 8;
    m_tracker.m_nHandleSize = 8;
    m_tracker.m_nHandleStyle = object.m_nKind;
}

// Adds to the selection without clearing it: a caller that wants this object alone deselects the
// others first. The object becomes current even when it gets no tracker. Null changes nothing.
void CZeltoView::SelectObject(CDiagramObject* object)
{
    if (!object)
        return;
    object->m_bSelected = TRUE;
    m_pCurrent = object;
    // Node and mesh editing and connectors keep their own handles: the tracker stays.
    if (object->m_nKind == OBJ_CURVE && m_nToolMode == 26) {
        if (const auto start = GetObjectEditOps(OBJ_CURVE).startNodeEditing)
            start(*object);
        InvalidateObject(object);
        return;
    }
    if (object->m_nKind == OBJ_MESH && m_nToolMode == 30) {
        if (const auto start = GetObjectEditOps(OBJ_MESH).startNodeEditing)
            start(*object);
        InvalidateObject(object);
        return;
    }
    if (object->m_nKind == OBJ_CONNECTOR) {
        InvalidateObject(object);
        return;
    }
    PlaceTrackerOn(*object);
    InvalidateObject(object);
}

// Changes only the object. m_pCurrent and m_bMultiSelected stay as they are, even if this object
// was the current one; ForgetSelection resets those two.
void CZeltoView::DeselectObject(CDiagramObject* object)
{
    if (!object)
        return;
    object->m_bSelected = FALSE;
    object->m_bEditPerspective = FALSE;
    object->m_bEditEnvelope = FALSE;
    ClearShapeEditState(*object);
    InvalidateObject(object);
}

// Takes objects lying wholly within rect, which must be normalized, and leaves earlier selections
// standing. The last one found becomes current; if none is found, m_pCurrent becomes null. No
// tracker is placed here.
void CZeltoView::SelectObjectsInRect(const CRect& rect)
{
    CDiagramObject* last = nullptr;
    int found = 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !IsOnActiveLayer(*o))
            continue;
        // Members of a group are judged by the shared group rectangle, so those on active layers
        // are taken together or not at all.
        const CRect box = o->m_bGrouped ? o->m_rcGroup : o->m_rcBounds;
        bool inside;
        if (box.Width() == 0 || box.Height() == 0) {
            // A level or upright line has an empty intersection: its corners decide.
            inside = rect.PtInRect(box.TopLeft()) && rect.PtInRect(box.BottomRight()) &&
                     rect.PtInRect(CPoint(box.left, box.bottom)) && rect.PtInRect(CPoint(box.right, box.top));
        } else {
            CRect common;
            common.IntersectRect(box, rect);
            // The intersection equals the box only if nothing sticks out. In a rect from 0 to 100,
            // a box from 10 to 50 comes back unchanged, while one from 80 to 120 is cut to 80 to
            // 100 and is refused.
            inside = common == box;
        }
        if (!inside)
            continue;
        o->m_bSelected = TRUE;
        InvalidateObject(o);
        m_bObjectHit = TRUE;
        last = o;
        ++found;
    }
    // Counts objects, not groups: one group with two members already sets the flag.
    if (found > 1)
        m_bMultiSelected = TRUE;
    m_pCurrent = last;
}

// Selects regardless of layer and lock, unlike SelectObjectsInRect. The last object in the list
// becomes current, and an empty document ends with none.
void CZeltoView::SelectAllObjects()
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(m_objects.GetNext(pos)))
            o->m_bSelected = TRUE;
    m_pCurrent = m_objects.IsEmpty() ? nullptr : AsObject(m_objects.GetTail());
    if (m_pCurrent)
        m_bObjectHit = TRUE;
    InvalidateClient();
    if (m_pWindow)
        m_pWindow->UpdateNow();
}

void CZeltoView::DeselectAll() { DeselectAll(false); }

void CZeltoView::DeselectActiveLayers() { DeselectAll(true); }

void CZeltoView::DeselectAll(bool activeLayersOnly)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        // In the active-layer form, objects on hidden or locked layers keep their flag.
        // ForgetSelection still runs, so afterwards flags can be set while m_pCurrent is null.
        if (!o || !o->m_bSelected || (activeLayersOnly && !IsOnActiveLayer(*o)))
            continue;
        o->m_bSelected = FALSE;
        o->m_bEditPerspective = FALSE;
        o->m_bEditEnvelope = FALSE;
        o->m_nEnvelopeHandle = -1;
        ClearShapeEditState(*o);
        InvalidateObject(o);
    }
    ForgetSelection();
}

void CZeltoView::ForgetSelection()
{
    // The object that was current paints again as not current.
    InvalidateObject(m_pCurrent);
    m_pCurrent = nullptr;
    m_bMultiSelected = FALSE;
}

// Joins the outlines of the selected objects, or of all objects if all is set. With nothing to
// join the result is the zero rectangle.
CRect CZeltoView::GetSelectionBounds(BOOL all) const
{
    CRect r(0, 0, 0, 0);
    bool any = false;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || (!all && !o->m_bSelected))
            continue;
        const CRect b = o->GetBoundingRect();
        // The first outline replaces the starting rectangle instead of being joined to it.
        // Otherwise a single object at 100,100 would yield bounds that stretch back to 0,0.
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

// ---------------------------------------------------------------- moving

void CZeltoView::MoveSelection(int32_t dx, int32_t dy)
{
    BeginUndoStep(1);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        // A locked object stays selected but does not move, and it gets no undo record.
        if (!o || !o->m_bSelected || o->m_bLocked)
            continue;
        // The two records must enclose the change: the first keeps the old position for Undo, the
        // second the new one.
        RecordUndoBefore(o, 1, FALSE);
        OffsetObjectByKind(*o, dx, dy);
        RecordUndoAfter(o);
        InvalidateObject(o);
    }
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    // The connectors that follow are recorded with the move, so one Undo takes both back.
    FollowConnectors(dx, dy);
    EndUndoStep();
}

// Moves every member of the group, selected or not. Members are known only by holding equal group
// rectangles, so all of them have to shift by the same amount or the group falls apart.
void CZeltoView::MoveGroupBy(CDiagramObject& current, int32_t dx, int32_t dy)
{
    // A copy is needed. The loop also shifts the rectangle of current, and a comparison against
    // the live value would miss the members that come after it.
    const CRect group = current.m_rcGroup;
    BeginUndoStep(1);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bGrouped || !(o->m_rcGroup == group))
            continue;
        RecordUndoBefore(o, 1, FALSE);
        o->OffsetPoints(dx, dy);
        o->m_rcGroup.OffsetRect(dx, dy);
        if (o->m_nKind == OBJ_SHAPE)
            o->MoveAnchor(dx, dy);
        // The centre is a page position; left behind, the object would turn about its old place.
        if (o->m_nRotation != 0)
            o->m_ptRotateCenter.Offset(dx, dy);
        RecordUndoAfter(o);
        InvalidateObject(o);
    }
    EndUndoStep();
}

// Serves the move of a single object and expects its undo step to be open. Only connectors with an
// end on the object are touched, and the object is passed along so that the right end moves.
void CZeltoView::MoveConnectorsWithObject(CDiagramObject* object, int32_t dx, int32_t dy)
{
    if (!object || (dx == 0 && dy == 0))
        return;
    const ObjectEditOps& ops = GetObjectEditOps(OBJ_CONNECTOR);
    if (!ops.connectorEnds || !ops.moveEndWithObject)
        return;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* c = AsObject(m_objects.GetNext(pos));
        if (!c || c->m_nKind != OBJ_CONNECTOR)
            continue;
        const ConnectorEnds ends = ops.connectorEnds(*c);
        if (ends.pStart != object && ends.pEnd != object)
            continue;
        // The open step of the object's move records the connector with it.
        InvalidateObject(c);
        ops.moveEndWithObject(*c, *object, dx, dy);
        InvalidateObject(c);
    }
}

// Looks at every connector, whatever was moved, and passes on those with both ends attached. One
// with a free end is left alone here.
void CZeltoView::FollowConnectors(int32_t dx, int32_t dy)
{
    const ObjectEditOps& ops = GetObjectEditOps(OBJ_CONNECTOR);
    if (ops.connectorEnds && ops.followAttached) {
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* c = AsObject(m_objects.GetNext(pos));
            if (!c || c->m_nKind != OBJ_CONNECTOR)
                continue;
            const ConnectorEnds ends = ops.connectorEnds(*c);
            if (ends.pStart && ends.pEnd) {
                InvalidateObject(c);
                ops.followAttached(*c, dx, dy);
                InvalidateObject(c);
            }
        }
    }
}

// ---------------------------------------------------------------- rotating

int32_t CZeltoView::StepRotation(int32_t rotation, int32_t step)
{
    int32_t r = rotation + step;
    if (r > 360)
        r -= 360;
    return SnapRightAngle(r);
}

void CZeltoView::RotateByDrag()
{
    if (!m_pCurrent)
        return;
    const CPoint prev = m_ptDragPrev, now = m_ptMouse;
    // Too small a move leaves m_ptDragPrev unchanged, so slow dragging adds up until 3 units of
    // height are reached. A purely level drag does not turn the object.
    if (std::abs(now.y - prev.y) < 3)
        return;
    const CRect b = m_pCurrent->GetBoundingRect();
    // The centre, truncated: the slopes are taken from whole units.
    const int32_t cx = int32_t((float(b.left) + float(b.right)) / 2.0f);
    const int32_t cy = int32_t((float(b.top) + float(b.bottom)) / 2.0f);
    // A point straight above or below the centre has no finite slope; a very large number stands
    // in for it and avoids a division by zero.
    const auto slope = [&](CPoint p) { return p.x == cx ? 100000.0 : double(p.y - cy) / double(p.x - cx); };
    const double s1 = slope(prev), s2 = slope(now);
    constexpr double kPi = 3.1415926;
    // The angle between two lines follows from their slopes. With the centre at 100,100, a drag
    // from 200,100 to 200,120 gives slopes 0 and 0.2, an arctangent of 11.3 degrees and a step of
    // 11. The result lies between -90 and 90, and the fraction is dropped.
    const int32_t step = int32_t(std::atan((s2 - s1) / (1.0 + s1 * s2)) * 180.0 / kPi);
    const bool grouped = m_pCurrent->m_bGrouped;
    const CRect group = m_pCurrent->m_rcGroup;
    m_pCurrent->m_nRotation = StepRotation(m_pCurrent->m_nRotation, step);
    InvalidateObject(m_pCurrent);
    if (grouped) {
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (o && o != m_pCurrent && o->m_bGrouped && o->m_rcGroup == group) {
                // Each member turns by the same step from its own angle, so differing rotations
                // within a group are kept apart from snapping.
                o->m_nRotation = StepRotation(o->m_nRotation, step);
                InvalidateObject(o);
            }
        }
    }
    m_ptDragPrev = now;
}

// ---------------------------------------------------------------- curve strokes

void CZeltoView::RoughenCurveByStroke()
{
    if (!m_pCurrent || m_pCurrent->m_nKind != OBJ_CURVE)
        return;
    const auto roughen = GetObjectEditOps(OBJ_CURVE).roughenByStroke;
    if (!roughen)
        return;
    BeginUndoStep(3);
    RecordUndoBefore(m_pCurrent, 3, FALSE);
    std::vector<Gdiplus::PointF> stroke = CollectedStroke();
    roughen(*m_pCurrent, stroke, m_fSmearWidth);
    RecordUndoAfter(m_pCurrent);
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}
