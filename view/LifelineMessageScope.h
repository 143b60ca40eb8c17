#pragma once
// One walk of a page's sequence messages shared by every lifeline painted from that page.
#include "view/CZeltoView.h"

#include <memory>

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
