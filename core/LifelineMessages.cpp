// The sequence messages of a page as its lifelines see them, walked once per page paint.
#include "core/LifelineMessages.h"

#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "core/ObjectEditOps.h"
#include "core/ObjectStyleTypes.h"

#include <unordered_map>
#include <unordered_set>

namespace {
// The cast is unchecked, so the lists walked here must hold only CDiagramObject entries or null.
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }
}

int CollectLifelineMessageYs(const CDiagramObject* lifeline, std::vector<LifelineMessageEnd>& out)
{
    out.clear();
    if (!g_pActiveView)
        return 0;
    return CollectLifelineMessageYs(lifeline, g_pActiveView->GetObjects(), out);
}

namespace {
// One sequence message as the lifelines see it: its ends' owners, by identifier or object.
struct SequenceMessage {
    // Tells which pair below is filled: the identifiers when true, the object pointers when false.
    // The other pair stays null.
    bool bByIds = false;
    const CString* pStartId = nullptr;
    const CString* pEndId = nullptr;
    const CDiagramObject* pStart = nullptr;
    const CDiagramObject* pEnd = nullptr;
    LifelineMessageEnd start, end;
};

// Calls `take` with every sequence message (types 221 to 225) of `objects`, in list order.
template <typename Take>
void ForEachSequenceMessage(const CObList& objects, Take take)
{
    const ObjectEditOps& ops = GetObjectEditOps(OBJ_CONNECTOR);
    if (!ops.connectorEndIds && !ops.connectorEnds)
        return;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        const CDiagramObject* c = AsObject(objects.GetNext(pos));
        if (!c || c->m_nKind != OBJ_CONNECTOR)
            continue;
        SequenceMessage m;
        int32_t type = 0;
        CPoint first, second;
        if (ops.connectorEndIds) {
            const ConnectorEndIds e = ops.connectorEndIds(*c);
            type = e.nType;
            m.bByIds = true;
            m.pStartId = e.pStartId;
            m.pEndId = e.pEndId;
            first = e.ptFirst;
            second = e.ptSecond;
        } else {
            const ConnectorEnds e = ops.connectorEnds(*c);
            type = e.nType;
            m.pStart = e.pStart;
            m.pEnd = e.pEnd;
            first = e.ptFirst;
            second = e.ptSecond;
        }
        if (type < 221 || type > 225)
            continue;
        // Only a start can carry flag 1. A type 222 message whose first two route points lie at y
        // 140 and 150 gives start {1, 140} and end {0, 150}; type 221 gives {0, 140} and {0, 150}.
        m.start = {type == 222 || type == 224 ? 1 : 0, first.y};
        m.end = {0, second.y};
        take(m);
    }
}

// An empty identifier matches nothing; otherwise a lifeline without one would collect every free
// end, whose identifier is empty too.
bool NamesId(const CString* end, const CString& id) { return !id.IsEmpty() && end && *end == id; }

thread_local LifelineMessageScope* t_pLifelineScope = nullptr;
}

int CollectLifelineMessageYs(const CDiagramObject* lifeline, const CObList& objects, std::vector<LifelineMessageEnd>& out)
{
    out.clear();
    if (!lifeline)
        return 0;
    // A true result with an empty vector is still an answer, so the page is not walked again for a
    // lifeline without messages.
    if (LifelineMessageScope::Collect(lifeline, objects, out))
        return int(out.size());
    // Ends are matched by the identifiers they keep, so no connector is looked up on the
    // current page, which need not be the lifeline's. A message to itself counts once.
    const CString& id = lifeline->m_strId;
    ForEachSequenceMessage(objects, [&](const SequenceMessage& m) {
        if (m.bByIds ? NamesId(m.pStartId, id) : m.pStart == lifeline)
            out.push_back(m.start);
        else if (m.bByIds ? NamesId(m.pEndId, id) : m.pEnd == lifeline)
            out.push_back(m.end);
    });
    return int(out.size());
}

// A walk fills byId or byObject, not both, as the connector accessor is chosen once for all
// connectors. The listed set takes every entry of the page, not just connectors, for PageListing.
struct LifelineMessageScope::Ends {
    std::unordered_map<QString, std::vector<LifelineMessageEnd>> byId;
    std::unordered_map<const CDiagramObject*, std::vector<LifelineMessageEnd>> byObject;
    std::unordered_set<const CObject*> listed;
};

// The page is kept by reference and must outlive the scope. m_pOuter takes the previous scope
// before the body replaces it.
LifelineMessageScope::LifelineMessageScope(const CObList& page) : m_page(page), m_pOuter(t_pLifelineScope)
{
    t_pLifelineScope = this;
}

// Scopes must close in reverse order of opening and on the thread that opened them, or
// t_pLifelineScope would point to the wrong one.
LifelineMessageScope::~LifelineMessageScope() { t_pLifelineScope = m_pOuter; }

const LifelineMessageScope::Ends& LifelineMessageScope::Built()
{
    if (m_pEnds)
        return *m_pEnds;
    m_pEnds = std::make_unique<Ends>();
    Ends& e = *m_pEnds;
    for (POSITION pos = m_page.GetHeadPosition(); pos;)
        e.listed.insert(m_page.GetNext(pos));
    // Each message goes to its start's lifeline, and to its end's when that is another one,
    // as the walk of one lifeline takes it.
    ForEachSequenceMessage(m_page, [&](const SequenceMessage& m) {
        if (m.bByIds) {
            const bool startNamed = m.pStartId && !m.pStartId->IsEmpty();
            if (startNamed)
                e.byId[*m.pStartId].push_back(m.start);
            // A message from A to A is stored once under A with its start values; one from A to B
            // puts the start under A and the end under B. When the start is free, a named end is
            // still stored.
            if (m.pEndId && !m.pEndId->IsEmpty() && !(startNamed && *m.pEndId == *m.pStartId))
                e.byId[*m.pEndId].push_back(m.end);
            return;
        }
        if (m.pStart)
            e.byObject[m.pStart].push_back(m.start);
        if (m.pEnd && m.pEnd != m.pStart)
            e.byObject[m.pEnd].push_back(m.end);
    });
    return e;
}

bool LifelineMessageScope::Collect(const CDiagramObject* lifeline, const CObList& objects, std::vector<LifelineMessageEnd>& out)
{
    LifelineMessageScope* scope = t_pLifelineScope;
    // Pages are compared by address, and only the innermost scope is asked. On false, out is left
    // untouched here and the caller walks the list itself.
    if (!scope || &objects != &scope->m_page || !lifeline)
        return false;
    const Ends& e = scope->Built();
    out.clear();
    if (!lifeline->m_strId.IsEmpty())
        if (const auto it = e.byId.find(lifeline->m_strId); it != e.byId.end())
            out = it->second;
    // Adds nothing after a walk by identifiers, which leaves byObject empty.
    if (const auto it = e.byObject.find(lifeline); it != e.byObject.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    return true;
}

const CObList* LifelineMessageScope::PageListing(const CDiagramObject* object)
{
    LifelineMessageScope* scope = t_pLifelineScope;
    if (!scope || !object)
        return nullptr;
    return scope->Built().listed.count(object) ? &scope->m_page : nullptr;
}

namespace {
// Shared by all threads, unlike the scope pointer above, and null until a finder is registered.
PageListingFinder s_pageListingFinder = nullptr;
}

void SetPageListingFinder(PageListingFinder finder) { s_pageListingFinder = finder; }

const CObList* FindDocumentPageListing(const CDiagramObject* object)
{
    return s_pageListingFinder && object ? s_pageListingFinder(object) : nullptr;
}
