// The blend of text art: copies of the filled text carried step by step onto the linked text
// art, moving, resizing, turning and recolouring as they go.
#include "text/CTextArtObject.h"

#include "core/BlendSteps.h"
#include "core/CPageViewServices.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Color;

void CTextArtObject::DrawBlend(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath)
{
    if (!pGraphics || !pPath || !m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    // The copies carry the outline: a blend source never shows its own.
    m_bNoOutline = TRUE;
    CDiagramObject* pTarget = g_pActiveView ? g_pActiveView->FindLinkTarget(m_strLinkId) : nullptr;
    if (!pTarget || pTarget == this || pTarget->m_nKind != OBJ_TEXTART)
        return;
    const BlendPlan plan = BlendPlan::Between(m_rcBounds, pTarget->m_rcBounds);
    const bool outlined = !pTarget->m_bNoOutline;
    // The copies show the target's line colour, opaque like the source's stroke.
    const Gdiplus::Pen pen(Color::FromCOLORREF(pTarget->m_clrLine, 255), 1.0f);
    if (outlined)
        pGraphics->DrawPath(&pen, pPath);
    const COLORREF from = m_clrFill;
    const COLORREF to = pTarget->m_clrFill;
    // The target's own rotation is not read: the copies turn by the source's.
    WalkBlendSteps(plan, *pPath, ToRectF(m_rcBounds), BlendStepper::Centre::FollowsMove, pPath->GetFillMode(),
                   float(m_nRotation), [&](int32_t i, Gdiplus::GraphicsPath& step) {
                       const Gdiplus::SolidBrush brush(Color(BlendStepColor(from, to, plan.steps, i)));
                       pGraphics->FillPath(&brush, &step);
                       if (outlined)
                           pGraphics->DrawPath(&pen, &step);
                   });
}
