#include "document/ImportFrame.h"

#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/CObList.h"
#include "view/CZeltoView.h"

void BeginImportStep(CPageViewServices& view) { view.BeginUndoStep(4); }

void EndImportStep(CPageViewServices& view) { view.EndUndoStep(); }

void PlaceImportedObject(CPageViewServices& view, CDiagramObject* object)
{
    PlaceImportedObject(view, object, view.GetCurrentLayer());
}

void PlaceImportedObject(CPageViewServices& view, CDiagramObject* object, int32_t layer)
{
    if (!object)
        return;
    object->m_nPage = view.GetPageIndex();
    object->m_nLayer = layer;
    view.GetObjects().AddTail(object);
    // An import may build a million objects: the step keeps none of them twice.
    view.RecordUndoCreated(object);
}

void ImportOntoActivePage(const CString& path, BOOL (*importInto)(CZeltoView& view, const CString& path))
{
    CZeltoView* page = g_pDoc ? g_pDoc->GetActivePage() : nullptr;
    if (!page)
        return;
    importInto(*page, path);
    page->InvalidateClient();
}
