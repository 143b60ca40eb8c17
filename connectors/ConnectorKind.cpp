/*
 * Adapts connectors to the page view's generic object interface: small functions take a plain
 * diagram object, cast it to a connector and read it or forward the call. Their addresses fill one
 * constant table, which is registered for the connector kind together with a reader of connector
 * facts. An object that is not a connector gets a neutral answer or is left unchanged. The
 * selection fields on the connector link the edit functions, since they decide what a drag moves.
 */
#include "connectors/ConnectorKind.h"

#include "connectors/CConnector.h"
#include "core/CPageViewServices.h"
#include "core/ObjectStyleTypes.h"
#include "core/ObjectFacts.h"
#include "core/ObjectEditOps.h"

#include <algorithm>

namespace {

// Yields null when the object is of another class, so callers test the result before using it.
CConnector* AsConnector(CDiagramObject& o) { return dynamic_cast<CConnector*>(&o); }
const CConnector* AsConnector(const CDiagramObject& o) { return dynamic_cast<const CConnector*>(&o); }

BOOL HitConnector(CPageViewServices& view, CDiagramObject& object, CPoint page)
{
    CConnector* c = AsConnector(object);
    return c ? c->HitTest(page.x, page.y, view.GetZoom()) : FALSE;
}

// A selection move takes the route and the label box along.
void OffsetConnector(CDiagramObject& object, int32_t dx, int32_t dy)
{
    if (CConnector* c = AsConnector(object)) {
        c->OffsetPoints(dx, dy);
        c->m_rcLabel.OffsetRect(dx, dy);
    }
}

// Resets the three fields DragBy tests; after this a drag moves nothing until one of them is set
// again.
void ClearConnectorEditState(CDiagramObject& object)
{
    if (CConnector* c = AsConnector(object)) {
        c->m_nSelectedPoint = -1;
        c->m_nSelectedSegment = -1;
        c->m_bLabelGrabbed = FALSE;
    }
}

// The second point is the one next to the start, not the far end of the route.
ConnectorEnds EndsOf(const CDiagramObject& object)
{
    ConnectorEnds ends;
    if (const CConnector* c = AsConnector(object)) {
        ends.pStart = c->GetStartObject();
        ends.pEnd = c->GetEndObject();
        ends.nType = c->m_nConnectorType;
        ends.ptFirst = c->m_aRoute[0];
        ends.ptSecond = c->m_aRoute[1];
    }
    return ends;
}

// The ids are handed out as pointers into the connector, so the result must not outlive it.
ConnectorEndIds EndIds(const CDiagramObject& object)
{
    ConnectorEndIds ends;
    if (const CConnector* c = AsConnector(object)) {
        ends.nType = c->m_nConnectorType;
        ends.ptFirst = c->m_aRoute[0];
        ends.ptSecond = c->m_aRoute[1];
        ends.pStartId = &c->m_strStartObjectId;
        ends.pEndId = &c->m_strEndObjectId;
    }
    return ends;
}

void MoveEnd(CDiagramObject& connector, CDiagramObject& object, int32_t dx, int32_t dy)
{
    if (CConnector* c = AsConnector(connector))
        c->MoveEndWithObject(&object, dx, dy);
}

void Follow(CDiagramObject& connector, int32_t dx, int32_t dy)
{
    if (CConnector* c = AsConnector(connector))
        c->FollowAttachedObjects(dx, dy);
}

void Detach(CDiagramObject& connector, const CDiagramObject& object)
{
    if (CConnector* c = AsConnector(connector))
        c->DetachFrom(object);
}

// At most one part moves per call: a selected point wins over a selected segment, and that over a
// grabbed label.
void DragBy(CDiagramObject& connector, int32_t dx, int32_t dy)
{
    CConnector* c = AsConnector(connector);
    if (!c)
        return;
    if (c->m_nSelectedPoint != -1)
        c->DragPoint(dx, dy);
    else if (c->m_nSelectedSegment != -1)
        c->DragSegment(dx, dy);
    else if (c->m_bLabelGrabbed)
        c->m_rcLabel.OffsetRect(dx, dy);
}

ObjectFacts ConnectorFacts(const CDiagramObject& object)
{
    ObjectFacts facts;
    if (const CConnector* c = AsConnector(object)) {
        facts.nConnectorType = c->m_nConnectorType;
        facts.nSourceShape = c->m_nSourceShape;
        facts.nSelectedBend = c->m_nSelectedPoint;
        facts.nRoutePoints = c->m_nRoutePoints;
    }
    return facts;
}

// The route as it is now (a follow moves its points, not its bounds), the label and the
// arrowheads and end markers around the route's ends.
CRect PaintedBounds(const CDiagramObject& object)
{
    const CConnector* c = AsConnector(object);
    if (!c)
        return object.m_rcBounds;
    CRect r = c->m_rcBounds;
    // The minimum and maximum steps below need left <= right and top <= bottom.
    r.NormalizeRect();
    // A stored count out of range must not take the loop past the route's limit.
    const int n = std::clamp(c->m_nRoutePoints, 0, CConnector::kMaxRoutePoints);
    for (int i = 0; i < n; ++i) {
        const CPoint& p = c->m_aRoute[i];
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        // Right and bottom edges are exclusive, so a point at x = 50 needs right to be at least
        // 51.
        r.right = std::max(r.right, p.x + 1);
        r.bottom = std::max(r.bottom, p.y + 1);
    }
    // Added on all four sides: a span of 10 to 51 becomes -14 to 75. The label joins afterwards
    // and gets no such margin.
    constexpr int kMarkerReach = 24;
    r.InflateRect(kMarkerReach, kMarkerReach);
    CRect label = c->m_rcLabel;
    label.NormalizeRect();
    if (!label.IsRectEmpty())
        r.UnionRect(r, label);
    return r;
}

// Lives for the whole program, so the pointer handed over at registration stays valid.
constexpr ObjectEditOps kConnectorOps = [] {
    ObjectEditOps ops;
    ops.hitTest = &HitConnector;
    ops.offset = &OffsetConnector;
    ops.clearEditState = &ClearConnectorEditState;
    ops.connectorEnds = &EndsOf;
    ops.connectorEndIds = &EndIds;
    ops.moveEndWithObject = &MoveEnd;
    ops.followAttached = &Follow;
    ops.detachFrom = &Detach;
    ops.dragBy = &DragBy;
    ops.paintedBounds = &PaintedBounds;
    return ops;
}();

} // namespace

// A set connectorEnds marks the kind as registered, which makes repeated calls harmless; the facts
// reader is then left alone too.
void RegisterConnectorKind()
{
    // An entry someone else registered for the kind (a stand-in) is left in place.
    if (GetObjectEditOps(OBJ_CONNECTOR).connectorEnds)
        return;
    SetObjectEditOps(OBJ_CONNECTOR, &kConnectorOps);
    SetObjectFactsReader(OBJ_CONNECTOR, &ConnectorFacts);
}
