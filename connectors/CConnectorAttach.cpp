// Attachment and following: ends attached automatically after a drag, and attached ends that
// follow their objects when those move.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"
#include "core/CPageViewServices.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/CObList.h"

namespace {
// Tables that never take a connector end from the automatic attachment.
bool IsSkippedByAutoAttach(const CDiagramObject& o)
{
    if (o.m_nKind == OBJ_CONNECTOR)
        return true;
    if (o.m_nKind != OBJ_TABLE)
        return false;
    // Among tables the kind word decides: 152 and 154 are passed over, while 153 may take an end.
    const int32_t k = o.GetKindWord();
    return (k >= 149 && k <= 152) || IsOneOf(k, {154, 161, 162, 619, 654, 665, 666}) || (k >= 689 && k <= 692);
}

// PtInRect leaves out the right and bottom edges, so the margin also lets an end lying exactly on
// those borders count. A span of 100..200 accepts 97..202.
CRect Grown(const CRect& r)
{
    CRect g = r;
    g.InflateRect(3, 3);
    return g;
}
}

// Fills free ends only. The topmost object whose grown bounds hold the end gets it, and when the
// setter refuses that object the end stays free and the search goes on below it.
void CConnector::AutoAttach()
{
    if (IsOneOf(m_nConnectorType, {103, 120, 122, 123, 126, 127, 133}) || !g_pActiveView || RouteCount() < 1)
        return;
    const CObList& objects = g_pActiveView->GetObjects();
    const CPoint first = m_aRoute[0];
    const CPoint last = Last();
    // From the topmost object down: an end that got its object keeps it.
    for (POSITION pos = objects.GetTailPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(objects.GetPrev(pos));
        if (!o || o == this || IsSkippedByAutoAttach(*o))
            continue;
        const CRect area = Grown(o->m_rcBounds);
        // Because of the else, an object that is offered the start in this pass is not offered the
        // end as well.
        if (area.PtInRect(first) && !GetStartObject()) {
            SetStartObject(o);
        } else if (area.PtInRect(last) && !GetEndObject()) {
            // Kinds 1281..1290 can take the start of a connector here but not its end.
            const int32_t k = o->GetKindWord();
            if (k < 1281 || k > 1290)
                SetEndObject(o);
        }
    }
}

// Expects the objects to have moved already: an end still within the grown bounds of its object is
// left alone, which keeps it from being shifted twice.
void CConnector::FollowAttachedObjects(int32_t dx, int32_t dy)
{
    const int32_t t = m_nConnectorType;
    const int32_t n = RouteCount();
    if (n >= 2) {
        if (CDiagramObject* s = GetStartObject(); s && s->m_bSelected && !Grown(s->m_rcBounds).PtInRect(m_aRoute[0])) {
            CPoint& r0 = m_aRoute[0];
            CPoint& r1 = m_aRoute[1];
            const CPoint old = r0;
            r0.Offset(dx, dy);
            if (IsOneOf(t, {108, 109, 112, 115, 116, 203, 208})) {
                // The old position tells which way the first leg ran, since r0 has already moved.
                // With r0 (10,20), r1 (10,60) and dx 5 the leg is upright, so r1.x becomes 15 and
                // the leg stays upright.
                if (old.x == r1.x)
                    r1.x = r0.x;
                else if (old.y == r1.y)
                    r1.y = r0.y;
            } else if (t == 106) {
                r1.y = r0.y;
            }
        }
        if (CDiagramObject* e = GetEndObject(); e && e->m_bSelected && !Grown(e->m_rcBounds).PtInRect(Last())) {
            CPoint& pl = Last();
            CPoint& pp = BeforeLast();
            const CPoint old = pl;
            pl.Offset(dx, dy);
            if (IsOneOf(t, {108, 109, 112, 115, 116})) {
                if (old.x == pp.x)
                    pp.x = pl.x;
                else if (old.y == pp.y)
                    pp.y = pl.y;
            } else if (t == 106) {
                pp.y = pl.y;
            }
        }
    }
    PlaceEndsOnBorders();
}

// Unlike FollowAttachedObjects, this shifts the end without asking whether the object is selected
// or still under it. An object attached at both ends moves just the start.
void CConnector::MoveEndWithObject(CDiagramObject* object, int32_t dx, int32_t dy)
{
    if (!object)
        return;
    const int32_t t = m_nConnectorType;
    if (RouteCount() >= 2) {
        if (object == GetStartObject()) {
            CPoint& r0 = m_aRoute[0];
            CPoint& r1 = m_aRoute[1];
            const CPoint old = r0;
            r0.Offset(dx, dy);
            if (t == 106 || t == 110)
                r1.y = r0.y;
            else if (t == 107 || t == 111)
                r1.x = r0.x;
            // These types may begin with a leg in either direction, so the old position decides
            // which coordinate of the bend follows.
            if (t == 115 || t == 116 || (t >= 165 && t <= 171)) {
                if (r1.x == old.x)
                    r1.x = r0.x;
                else if (r1.y == old.y)
                    r1.y = r0.y;
            }
        } else if (object == GetEndObject()) {
            CPoint& pl = Last();
            CPoint& pp = BeforeLast();
            const CPoint old = pl;
            pl.Offset(dx, dy);
            if (t == 106 || t == 110)
                pp.y = pl.y;
            else if (t == 107 || t == 111)
                pp.x = pl.x;
            else if (t == 115 || t == 116 || (t >= 165 && t <= 171)) {
                if (pp.x == old.x)
                    pp.x = pl.x;
                else if (pp.y == old.y)
                    pp.y = pl.y;
            }
        }
    }
    PlaceEndsOnBorders();
}
