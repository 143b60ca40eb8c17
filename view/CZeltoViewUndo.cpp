// The page view's undo history: a fixed array of steps holding copies taken before and after
// each edit; live objects are found again by identifier.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "shapes/CDrawObject.h"
#include "core/ObjectEditOps.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// A move of a shape or text art carries points that are not relative to its bounds: the
// corners and handles its rectangle moves, its rotation and gradient centres and a shape's
// callout anchor. Undoing the move must bring them back with the bounds.
void ReplayOutlinePoints(CDiagramObject& o, const CDiagramObject& r)
{
    std::copy(std::begin(r.m_ptPerspective), std::end(r.m_ptPerspective), std::begin(o.m_ptPerspective));
    std::copy(std::begin(r.m_ptEnvelope), std::end(r.m_ptEnvelope), std::begin(o.m_ptEnvelope));
    std::copy(std::begin(r.m_ptCorners), std::end(r.m_ptCorners), std::begin(o.m_ptCorners));
    o.m_ptRotateCenter = r.m_ptRotateCenter;
    o.m_ptGradientCenter = r.m_ptGradientCenter;
    auto* shape = dynamic_cast<CDrawObject*>(&o);
    const auto* was = dynamic_cast<const CDrawObject*>(&r);
    if (shape && was)
        shape->m_ptAnchor = was->m_ptAnchor;
}

bool SameId(const CDiagramObject* a, const CDiagramObject* b) { return a->m_strId.ToQString() == b->m_strId.ToQString(); }

int Limit() { return std::clamp(g_nUndoSteps, kMinUndoSteps, kUndoCapacity); }

// The edits that move, change or remove objects: connectors on them place their ends again.
bool MovesFollowers(int32_t action) { return action == 1 || action == 2 || action == 3; }
}

void FollowerWatch::Clear()
{
    for (CDiagramObject* o : before)
        delete o;
    before.clear();
    ids.clear();
    byEnd.clear();
    nStep = -1;
    bIndexed = false;
}

void CZeltoView::FreeList(std::vector<CDiagramObject*>& list)
{
    for (CDiagramObject* o : list)
        delete o;
    list.clear();
}

void CZeltoView::ClearStep(UndoStep& step)
{
    FreeList(step.pBefore);
    FreeList(step.pAfter);
    FreeList(step.aParked);
    step.aCreatedIds.clear();
    step.nAction = 0;
    step.bChained = FALSE;
    step.bFollowers = false;
}

CDiagramObject* CZeltoView::CopyForStep(const CDiagramObject& object, bool lightImage) const
{
    // Images are copied without pixels where the pixels are never needed; the image class
    // decides what its light copy keeps.
    CDiagramObject* copy = lightImage ? CopyObjectLight(object) : CopyObject(object);
    if (copy) {
        copy->m_strId = object.m_strId;
        // The page tabs renumber pages without touching their histories: a copy put back on
        // the page must carry the page's index now, not the one it had when it was recorded.
        copy->m_nPage = m_nPageIndex;
    }
    return copy;
}

void CZeltoView::BeginUndoStep()
{
    const int limit = Limit();
    if (m_nUndoIndex >= limit) {
        // Full: the oldest step goes, the others move down.
        ClearStep(m_undo[0]);
        for (int i = 1; i < kUndoCapacity; ++i)
            std::swap(m_undo[i - 1], m_undo[i]);
        ClearStep(m_undo[kUndoCapacity - 1]);
        DropOldestSavedStep();
        m_nUndoIndex = limit - 1;
    }
    // A new edit ends every redo, and with it a saved state that lay ahead.
    for (int i = m_nUndoIndex; i < kUndoCapacity; ++i)
        ClearStep(m_undo[i]);
    if (m_nSavedUndoIndex > m_nUndoIndex)
        m_nSavedUndoIndex = -1;
    m_followers.Clear();
    ++m_nUndoStepsBegun;
    m_nBegunStepIndex = m_nUndoIndex;
}

void CZeltoView::DropOldestSavedStep()
{
    // The steps moved down by one: so did the saved state, unless it was the one dropped.
    if (m_nSavedUndoIndex > 0)
        --m_nSavedUndoIndex;
    else
        m_nSavedUndoIndex = -1;
}

void CZeltoView::DropPartialImport(int32_t objectCount, int32_t stepsBegun)
{
    while (m_objects.GetCount() > std::max(objectCount, 0))
        delete AsObject(m_objects.RemoveTail());
    if (m_nUndoStepsBegun != stepsBegun && m_nBegunStepIndex >= 0 && m_nBegunStepIndex < kUndoCapacity) {
        ClearStep(m_undo[m_nBegunStepIndex]);
        m_nUndoIndex = m_nBegunStepIndex;
    }
    // Nothing kept of the page's picture may name an object that is gone.
    m_kept.ForgetExtents();
    m_kept.InvalidateAll();
}

void CZeltoView::BeginUndoStep(int32_t nAction)
{
    BeginUndoStep();
    m_nUndoAction = nAction;
}

void CZeltoView::RecordUndoBefore(CDiagramObject* pObject) { RecordUndoBefore(pObject, m_nUndoAction, FALSE); }

void CZeltoView::RecordUndoBefore(CDiagramObject* pObject, int32_t nAction, BOOL bChained)
{
    if (!pObject || m_nUndoIndex < 0 || m_nUndoIndex >= kUndoCapacity)
        return;
    UndoStep& step = m_undo[m_nUndoIndex];
    step.bChained = bChained;
    step.nAction = nAction;
    const bool light = nAction == 1 || nAction == 4;
    if (CDiagramObject* copy = CopyForStep(*pObject, light))
        step.pBefore.push_back(copy);
    if (MovesFollowers(nAction) && pObject->m_nKind != OBJ_CONNECTOR && !m_bRecordingFollowers)
        WatchFollowers(*pObject);
}

void CZeltoView::WatchFollowers(const CDiagramObject& object)
{
    FollowerWatch& w = m_followers;
    if (w.nStep != m_nUndoIndex) {
        w.Clear();
        w.nStep = m_nUndoIndex;
    }
    // One walk of the page a step finds every connector and what it is attached to.
    if (!w.bIndexed) {
        w.bIndexed = true;
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            const auto* c = o && o->m_nKind == OBJ_CONNECTOR ? dynamic_cast<const CConnector*>(o) : nullptr;
            if (!c)
                continue;
            if (!c->m_strStartObjectId.IsEmpty())
                w.byEnd[c->m_strStartObjectId.ToQString()].push_back(o);
            if (!c->m_strEndObjectId.IsEmpty() && c->m_strEndObjectId != c->m_strStartObjectId)
                w.byEnd[c->m_strEndObjectId.ToQString()].push_back(o);
        }
    }
    if (w.byEnd.isEmpty() || object.m_strId.IsEmpty())
        return;
    const auto it = w.byEnd.constFind(object.m_strId.ToQString());
    if (it == w.byEnd.constEnd())
        return;
    for (CDiagramObject* c : *it) {
        const QString id = c->m_strId.ToQString();
        if (w.ids.contains(id))
            continue;
        // The copy holds the ends as the page shows them: a connector not yet painted places
        // them first, as its first paint would, so that only what the edit moves is recorded.
        PlaceConnectorEnds(*c);
        if (CDiagramObject* copy = CopyForStep(*c, false)) {
            w.ids.insert(id);
            w.before.push_back(copy);
        }
    }
}

void CZeltoView::PlaceConnectorEnds(CDiagramObject& connector)
{
    auto* c = dynamic_cast<CConnector*>(&connector);
    if (!c)
        return;
    // The ends are looked up on the page being edited.
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = this;
    c->PlaceEndsForPaint();
    g_pActiveView = previous;
}

void CZeltoView::ForgetFollower(const CDiagramObject& connector)
{
    const auto* c = dynamic_cast<const CConnector*>(&connector);
    if (!c || m_followers.byEnd.isEmpty())
        return;
    for (const CString* id : {&c->m_strStartObjectId, &c->m_strEndObjectId}) {
        const auto it = m_followers.byEnd.find(id->ToQString());
        if (it != m_followers.byEnd.end())
            std::erase(*it, &connector);
    }
}

void CZeltoView::RecordFollowers()
{
    FollowerWatch& w = m_followers;
    const int ended = m_nUndoIndex - 1;
    if (w.before.empty() || w.nStep != ended || ended < 0 || ended >= kUndoCapacity) {
        w.Clear();
        return;
    }
    // A connector the step recorded itself is restored by the step.
    QSet<QString> own;
    for (const CDiagramObject* r : m_undo[ended].pBefore)
        own.insert(r->m_strId.ToQString());
    QHash<QString, CConnector*> before;
    for (CDiagramObject* copy : w.before)
        if (auto* c = dynamic_cast<CConnector*>(copy))
            before.insert(copy->m_strId.ToQString(), c);
    // The ends go where the next paint would put them, so the step after holds the route
    // the page shows.
    std::vector<std::pair<CConnector*, CConnector*>> changed;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || o->m_nKind != OBJ_CONNECTOR)
            continue;
        const QString id = o->m_strId.ToQString();
        const auto was = before.constFind(id);
        auto* c = dynamic_cast<CConnector*>(o);
        if (was == before.constEnd() || own.contains(id) || !c)
            continue;
        PlaceConnectorEnds(*c);
        if (!c->SameRoute(**was))
            changed.emplace_back(*was, c);
    }
    if (changed.empty()) {
        w.Clear();
        return;
    }
    // The copies stay alive until the chained step holds copies of its own.
    std::vector<CDiagramObject*> copies = std::move(w.before);
    w.Clear();
    const int32_t action = m_nUndoAction;
    m_bRecordingFollowers = true;
    BeginUndoStep();
    m_undo[m_nUndoIndex].bFollowers = true;
    for (const auto& [was, live] : changed) {
        RecordUndoBefore(was, 3, TRUE);
        RecordUndoAfter(live);
    }
    if (m_nUndoIndex < Limit())
        ++m_nUndoIndex;
    m_bRecordingFollowers = false;
    m_nUndoAction = action;
    FreeList(copies);
}

void CZeltoView::RecordUndoAfter(CDiagramObject* pObject)
{
    // A recorded edit changed the object: the kept picture paints it again where it was
    // and where it is, whatever area the caller repaints.
    m_kept.ObjectChanged(pObject);
    if (!pObject || m_nUndoIndex < 0 || m_nUndoIndex >= kUndoCapacity)
        return;
    UndoStep& step = m_undo[m_nUndoIndex];
    const bool light = step.nAction == 1 || step.nAction == 2;
    if (CDiagramObject* copy = CopyForStep(*pObject, light))
        step.pAfter.push_back(copy);
}

void CZeltoView::RecordUndoCreated(CDiagramObject* pObject)
{
    if (!pObject || m_nUndoIndex < 0 || m_nUndoIndex >= kUndoCapacity)
        return;
    UndoStep& step = m_undo[m_nUndoIndex];
    step.bChained = FALSE;
    step.nAction = m_nUndoAction;
    step.aCreatedIds.push_back(pObject->m_strId.ToQString());
}

void CZeltoView::EndUndoStep()
{
    if (m_nUndoIndex < Limit())
        ++m_nUndoIndex;
    RecordFollowers();
}

void CZeltoView::FreeUndoHistory()
{
    m_followers.Clear();
    for (int i = 0; i < m_nUndoIndex && i < kUndoCapacity; ++i) {
        FreeList(m_undo[i].pBefore);
        FreeList(m_undo[i].pAfter);
        FreeList(m_undo[i].aParked);
        m_undo[i].aCreatedIds.clear();
    }
}

void CZeltoView::ApplyUndoLimit()
{
    const int limit = Limit();
    // Lowering the limit frees the oldest steps so the index never passes it.
    while (m_nUndoIndex > limit) {
        ClearStep(m_undo[0]);
        for (int i = 1; i < kUndoCapacity; ++i)
            std::swap(m_undo[i - 1], m_undo[i]);
        DropOldestSavedStep();
        --m_nUndoIndex;
    }
    for (int i = std::max(limit, m_nUndoIndex); i < kUndoCapacity; ++i)
        ClearStep(m_undo[i]);
    if (m_nSavedUndoIndex > limit)
        m_nSavedUndoIndex = -1;
}

// ---------------------------------------------------------------- replay

void CZeltoView::ReplayGeometry(const std::vector<CDiagramObject*>& records)
{
    for (const CDiagramObject* r : records)
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (!SameId(o, r))
                continue;
            o->m_rcBounds = r->m_rcBounds;
            o->m_rcGroup = r->m_rcGroup;
            o->m_ptGradientStart = r->m_ptGradientStart;
            o->m_ptGradientEnd = r->m_ptGradientEnd;
            o->m_ptGradientMid1 = r->m_ptGradientMid1;
            o->m_ptGradientMid2 = r->m_ptGradientMid2;
            if (o->m_nKind == OBJ_SHAPE || o->m_nKind == OBJ_TEXTART)
                ReplayOutlinePoints(*o, *r);
            // A connector's route is in page units, apart from its bounds.
            auto* c = o->m_nKind == OBJ_CONNECTOR ? dynamic_cast<CConnector*>(o) : nullptr;
            if (const auto* rc = c ? dynamic_cast<const CConnector*>(r) : nullptr)
                c->RestoreRoute(*rc);
            InvalidateObject(o);
        }
}

CString CZeltoView::RestoreCopies(const std::vector<CDiagramObject*>& records, bool makeCurrent)
{
    CString topSelected;
    for (const CDiagramObject* r : records) {
        CDiagramObject* copy = CopyForStep(*r, false);
        if (!copy)
            continue;
        m_objects.AddTail(copy);
        InvalidateObject(copy);
        if (makeCurrent)
            m_pCurrent = copy;
        if (copy->m_bSelected)
            topSelected = copy->m_strId;
    }
    return topSelected;
}

void CZeltoView::RemoveByIds(const std::vector<CDiagramObject*>& records)
{
    for (const CDiagramObject* r : records)
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            POSITION at = pos;
            CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (!SameId(o, r))
                continue;
            NotifyObjectRemoved(o);
            m_objects.RemoveAt(at);
            delete o;
        }
}

void CZeltoView::ParkCreated(UndoStep& step)
{
    if (step.aCreatedIds.empty())
        return;
    // One walk of the page, however many objects the step created.
    const QSet<QString> ids(step.aCreatedIds.begin(), step.aCreatedIds.end());
    QSet<QString> parked;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        POSITION at = pos;
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        const QString id = o->m_strId.ToQString();
        if (!ids.contains(id))
            continue;
        NotifyObjectRemoved(o);
        m_objects.RemoveAt(at);
        if (parked.contains(id)) {
            delete o;
            continue;
        }
        parked.insert(id);
        step.aParked.push_back(o);
    }
}

void CZeltoView::UnparkCreated(UndoStep& step)
{
    for (CDiagramObject* o : step.aParked) {
        // The page tabs may have renumbered the page meanwhile.
        o->m_nPage = m_nPageIndex;
        m_objects.AddTail(o);
        InvalidateObject(o);
        m_pCurrent = o;
    }
    step.aParked.clear();
}

void CZeltoView::RetakeFromPage(std::vector<CDiagramObject*>& records)
{
    for (CDiagramObject*& r : records)
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            const CDiagramObject* o = AsObject(m_objects.GetNext(pos));
            if (!SameId(o, r))
                continue;
            if (CDiagramObject* copy = CopyForStep(*o, false)) {
                delete r;
                r = copy;
            }
            break;
        }
}

bool CZeltoView::ReplayModification(const std::vector<CDiagramObject*>& records, bool appendMeshAndConnectors,
                                    bool keepCurrent)
{
    if (m_objects.IsEmpty())
        return false;
    for (const CDiagramObject* r : records) {
        POSITION found = nullptr;
        for (POSITION pos = m_objects.GetHeadPosition(); pos && !found;) {
            POSITION at = pos;
            if (SameId(AsObject(m_objects.GetNext(pos)), r))
                found = at;
        }
        if (!found)
            continue;
        CDiagramObject* copy = CopyForStep(*r, false);
        if (!copy)
            continue;
        CDiagramObject* old = AsObject(m_objects.GetAt(found));
        if (appendMeshAndConnectors && (r->m_nKind == 10 || r->m_nKind == 11))
            m_objects.AddTail(copy);
        else
            m_objects.InsertAfter(found, copy);
        // A chart and its data table stay linked across the swap.
        MoveObjectLinks(*old, *copy);
        NotifyObjectRemoved(old);
        InvalidateObject(copy);
        if (!keepCurrent || m_pCurrent == old)
            m_pCurrent = copy;
        if (auto* curve = copy->m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(copy) : nullptr;
            curve && curve->m_bEditNodes)
            ReloadCurveToolPoints(*curve);
        m_objects.RemoveAt(found);
        delete old;
    }
    return true;
}

void CZeltoView::OnUndo()
{
    // The topmost selected object that a deletion's replay put back.
    CString restored;
    for (bool more = true; more;) {
        --m_nUndoIndex;
        if (m_nUndoIndex < 0) {
            m_nUndoIndex = 0;
            break;
        }
        UndoStep& step = m_undo[m_nUndoIndex];
        // Each replay named the objects it changed, added or removed.
        more = step.bChained;
        switch (step.nAction) {
        case 1: ReplayGeometry(step.pBefore); break;
        case 2:
            if (const CString top = RestoreCopies(step.pBefore, false); !top.IsEmpty())
                restored = top;
            break;
        case 3:
            if (!ReplayModification(step.pBefore, false, step.bFollowers))
                more = false;
            break;
        case 4:
            // Text typed into a new object is written back without a step of its own: Redo
            // must bring the object back as it is now, not as it was placed.
            RetakeFromPage(step.pAfter);
            RemoveByIds(step.pBefore);
            ParkCreated(step);
            break;
        default: break;
        }
    }
    // Undoing a deletion, or an operation that replaced its operands by its result, can leave
    // no current object while what it brought back is shown selected: the topmost of that
    // becomes current, so the commands on the selection are enabled for what is shown.
    if (!m_pCurrent && !restored.IsEmpty())
        for (POSITION pos = m_objects.GetTailPosition(); pos;) {
            CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
            if (o->m_bSelected && o->m_strId.ToQString() == restored.ToQString()) {
                m_pCurrent = o;
                break;
            }
        }
}

void CZeltoView::OnRedo()
{
    for (;;) {
        const int limit = Limit();
        if (m_nUndoIndex >= limit)
            return;
        UndoStep& step = m_undo[m_nUndoIndex];
        // Nothing was recorded here: there is nothing to redo, and passing over the step
        // would make the next Undo do nothing.
        if (step.nAction == 0)
            return;
        switch (step.nAction) {
        case 1: ReplayGeometry(step.pAfter); break;
        case 2: RemoveByIds(step.pAfter); break;
        case 3:
            if (!ReplayModification(step.pAfter, !step.bFollowers, step.bFollowers))
                return;
            break;
        case 4:
            RestoreCopies(step.pAfter, true);
            UnparkCreated(step);
            break;
        default: break;
        }
        ++m_nUndoIndex;
        if (m_nUndoIndex < limit && m_undo[m_nUndoIndex].bChained)
            continue;
        return;
    }
}
