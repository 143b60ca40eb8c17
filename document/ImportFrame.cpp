#include "document/ImportFrame.h"

#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "platform/mfc/CObList.h"

void BeginImportStep(CPageViewServices& view) { view.BeginUndoStep(4); }

void EndImportStep(CPageViewServices& view) { view.EndUndoStep(); }

void PlaceImportedObject(CPageViewServices& view, CDiagramObject* object)
{
    if (!object)
        return;
    object->m_nPage = view.GetPageIndex();
    object->m_nLayer = view.GetCurrentLayer();
    view.GetObjects().AddTail(object);
    view.RecordUndoBefore(object);
    view.RecordUndoAfter(object);
}
