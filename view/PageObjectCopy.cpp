// Deep copies of page objects by kind, for the undo history.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "shapes/CDrawObject.h"

namespace {
CDiagramObject* CopyByKind(const CDiagramObject& object)
{
    switch (object.m_nKind) {
    case OBJ_SHAPE:
        return new CDrawObject(static_cast<const CDrawObject&>(object));
    default:
        // Kinds whose classes this build does not have are never on a page.
        return nullptr;
    }
}

CZeltoView::ObjectCopier g_copier = &CopyByKind;
}

void CZeltoView::SetObjectCopier(ObjectCopier copier) { g_copier = copier ? copier : &CopyByKind; }

CDiagramObject* CZeltoView::CopyObject(const CDiagramObject& object) { return g_copier(object); }
