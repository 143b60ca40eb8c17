/*
 * Holds the shared pointer to the current page view, a link lookup over a page's objects, and a
 * clip helper that works through that pointer.
 */
#include "core/CPageViewServices.h"

#include "core/CDiagramObject.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/CObList.h"

CPageViewServices* g_pActiveView = nullptr;

CDiagramObject* CPageViewServices::FindLinkTarget(const CString& id)
{
    // Otherwise an empty id would match a link target whose own identifier is empty.
    if (id.IsEmpty())
        return nullptr;
    CObList& objects = GetObjects();
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(objects.GetNext(pos));
        // Blend painters link by the target's link identifier.
        if (o && o->m_bLinkTarget && o->m_strLinkId == id)
            return o;
    }
    return nullptr;
}

void ClipToPageClip(Gdiplus::Graphics& graphics, const CRect& bounds)
{
    if (!g_pActiveView)
        return;
    // The overlap only decides whether to clip; the clip set is the whole page rectangle.
    const CRect clip = g_pActiveView->GetPageClipRect();
    CRect overlap;
    if (!clip.IsRectEmpty() && overlap.IntersectRect(clip, bounds))
        graphics.SetClip(Gdiplus::Rect(clip.left, clip.top, clip.Width(), clip.Height()));
}
