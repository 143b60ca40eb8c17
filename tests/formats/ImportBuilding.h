#pragma once
// One element handed to an importer's builders on a test page, as the import frame hands it.
#include "core/CDiagramObject.h"
#include "document/ImportFrame.h"
#include "support/FakePageView.h"

#include <utility>
#include <vector>

using ImportAttrs = std::vector<std::pair<const char*, const char*>>;

// Builds one element of `tag` with `attributes` in order; what it made, or null.
template <class Page, size_t N>
CDiagramObject* BuildOneElement(FakePageView& view, Page& page, const ImportTagRow<Page> (&rows)[N], const char* tag,
                                const ImportAttrs& attributes)
{
    CElementList list;
    list.push_back(std::make_unique<CElement>(QLatin1String(tag)));
    for (const auto& [name, value] : attributes)
        list.back()->AddAttribute(QLatin1String(name), QString::fromUtf8(value));
    const qsizetype before = view.m_objects.GetCount();
    RunImportFrame(view, page, list, rows);
    return view.m_objects.GetCount() == before ? nullptr : static_cast<CDiagramObject*>(view.m_objects.GetTail());
}

// Deletes what the builders put on the page.
inline void ClearImportedObjects(FakePageView& view)
{
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;)
        delete view.m_objects.GetNext(pos);
    view.m_objects.RemoveAll();
}
