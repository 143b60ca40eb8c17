/*
 * Walks the active view's object list and gathers the outlines of an object's group mates, leaving
 * them unmoved and handing the bounds' corner back beside them.
 */
#include "editing/GroupClipPath.h"

#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "platform/mfc/CObList.h"

void CollectGroupClipPath(CDiagramObject* pObject, const CString& groupId, Gdiplus::GraphicsPath* pPath,
                          int32_t* pKind, int32_t* pLeft, int32_t* pTop)
{
    // When no mate is found the out-parameters also keep the caller's values, so the caller must
    // set them beforehand.
    if (!pObject || groupId.IsEmpty() || !pPath || !pKind || !pLeft || !pTop || !g_pActiveView)
        return;
    const bool bAll = pObject->m_nClipMode == 5;
    CObList& objects = g_pActiveView->GetObjects();
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(objects.GetNext(pos));
        if (!o || o == pObject || !(o->m_strGroupId == groupId))
            continue;
        if (o->m_nKind == OBJ_TEXTART) {
            pPath->AddPath(&o->m_path, FALSE);
        } else {
            // A separate path keeps the outlines already gathered out of the rebuild's reach.
            Gdiplus::GraphicsPath outline;
            o->RebuildPath(&outline);
            pPath->AddPath(&outline, FALSE);
        }
        *pKind = o->m_nKind;
        *pLeft = o->m_rcBounds.left;
        *pTop = o->m_rcBounds.top;
        if (!bAll)
            return;
    }
}
