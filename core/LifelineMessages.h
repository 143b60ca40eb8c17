#pragma once
// The messages of a sequence diagram (connector types 221 to 225) that end on its lifelines.
#include "platform/mfc/CObList.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDiagramObject;

// One message end on a sequence-diagram lifeline: 1 for the starts of types 222 and 224.
struct LifelineMessageEnd {
    int32_t nFlag = 0;
    int32_t y = 0;
    bool operator==(const LifelineMessageEnd&) const = default;
};
// The ends of the current page's sequence connectors (types 221 to 225) on `lifeline`, in list
// order: a start gives its first route point's y, an end its second's. Returns the count.
int CollectLifelineMessageYs(const CDiagramObject* lifeline, std::vector<LifelineMessageEnd>& out);
// The same over the object list of a given page: the page a lifeline lies on, whichever page
// is current.
int CollectLifelineMessageYs(const CDiagramObject* lifeline, const CObList& objects, std::vector<LifelineMessageEnd>& out);

// The document's page that lists `object`, for a lifeline drawn from a page that is not the
// current one: the document registers the finder; null when there is none or no page lists it.
using PageListingFinder = const CObList* (*)(const CDiagramObject* object);
void SetPageListingFinder(PageListingFinder finder);
const CObList* FindDocumentPageListing(const CDiagramObject* object);

// One walk of a page's sequence messages shared by every lifeline painted from that page.
// While one is open on this thread, the lifelines drawn from its page read their message ends
// from one walk of the page's connectors, made when the first lifeline asks, instead of each
// lifeline walking the whole page. A page paint opens one around its objects; the page must
// not change while it is open.
class LifelineMessageScope {
public:
    explicit LifelineMessageScope(const CObList& page);
    ~LifelineMessageScope();
    LifelineMessageScope(const LifelineMessageScope&) = delete;
    LifelineMessageScope& operator=(const LifelineMessageScope&) = delete;

    // The ends on `lifeline` when `objects` is the open scope's page (true), else false.
    static bool Collect(const CDiagramObject* lifeline, const CObList& objects, std::vector<LifelineMessageEnd>& out);
    // The open scope's page when it lists `object`, else null.
    static const CObList* PageListing(const CDiagramObject* object);

private:
    struct Ends;
    const Ends& Built();

    const CObList& m_page;
    LifelineMessageScope* m_pOuter;
    std::unique_ptr<Ends> m_pEnds;
};
