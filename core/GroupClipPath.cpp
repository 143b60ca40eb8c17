#include "core/GroupClipPath.h"

#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/mfc/CObList.h"

bool ClipCombineMode(int32_t nClipMode, Gdiplus::CombineMode& mode)
{
    switch (nClipMode) {
    case 0: mode = Gdiplus::CombineModeReplace; return true;
    case 1: mode = Gdiplus::CombineModeIntersect; return true;
    case 2: mode = Gdiplus::CombineModeUnion; return true;
    case 4:
    case 5: mode = Gdiplus::CombineModeExclude; return true;
    default: return false;
    }
}

void CollectGroupClipPath(CDiagramObject* pObject, const CString& groupId, Gdiplus::GraphicsPath* pPath,
                          int32_t* pKind, int32_t* pLeft, int32_t* pTop)
{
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

void ClipByGroupPartner(CDiagramObject& object, Gdiplus::Graphics& graphics)
{
    if (!object.m_bClipByObject)
        return;
    // The mask of a replace-mode group is drawn whole.
    if (object.m_nClipMode == 0 && object.m_bClipMask)
        return;
    Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace;
    if (!ClipCombineMode(object.m_nClipMode, mode))
        return;
    Gdiplus::GraphicsPath partner;
    int32_t nKind = 0;
    int32_t left = 0;
    int32_t top = 0;
    CollectGroupClipPath(&object, object.m_strGroupId, &partner, &nKind, &left, &top);
    // Curves and symbols keep their points relative to their bounds.
    if (nKind == OBJ_CURVE || nKind == OBJ_SYMBOL) {
        Gdiplus::Matrix m;
        m.Translate(float(left), float(top));
        partner.Transform(&m);
    }
    if (partner.GetPointCount() >= 2)
        graphics.SetClip(&partner, mode);
}
