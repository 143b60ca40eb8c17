// Blend steps: the outline of a link source carried step by step onto its link target, one
// step per unit of distance between their centres, moving, resizing and turning as it goes.
#include "shapes/CDrawObject.h"

#include "core/BlendSteps.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The scaling centre follows the running box and each step is turned by its share of the
// shape's rotation.
template <class Visit>
void WalkShapeSteps(const CDrawObject& source, const BlendPlan& plan, const GraphicsPath& outline, Visit&& visit)
{
    const CRect& a = source.m_rcBounds;
    WalkBlendSteps(plan, outline, Gdiplus::RectF(float(a.left), float(a.top), float(a.Width()), float(a.Height())),
                   BlendStepper::Centre::FollowsMove, outline.GetFillMode(), float(source.m_nRotation), visit);
}

} // namespace

void CDrawObject::AddBlendSteps(GraphicsPath* pPath)
{
    if (!pPath || m_bFilled || !m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    CDiagramObject* pTarget = FindBlendTarget(*this);
    if (!pTarget)
        return;
    const GraphicsPath outline(*pPath);
    const BlendPlan plan = BlendPlan::Between(m_rcBounds, pTarget->m_rcBounds);
    WalkShapeSteps(*this, plan, outline, [pPath](int32_t, GraphicsPath& step) { pPath->AddPath(&step, FALSE); });
}

void CDrawObject::FillBlendSteps(Gdiplus::Graphics* pGraphics, GraphicsPath* pPath)
{
    if (!pGraphics || !pPath || !m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    // The steps carry the outline; the source's own is drawn only as the target asks.
    m_bNoOutline = 1;
    CDiagramObject* pTarget = FindBlendTarget(*this);
    if (!pTarget)
        return;
    const bool bOutlined = !pTarget->m_bNoOutline;
    if (bOutlined) {
        Gdiplus::Pen pen(Gdiplus::Color::FromCOLORREF(pTarget->m_clrLine), 1.0f);
        pGraphics->DrawPath(&pen, pPath);
    }
    const BlendPlan plan = BlendPlan::Between(m_rcBounds, pTarget->m_rcBounds);
    Gdiplus::Pen black(Gdiplus::Color(Gdiplus::Color::Black), 1.0f);
    const GraphicsPath outline(*pPath);
    WalkShapeSteps(*this, plan, outline, [&](int32_t i, GraphicsPath& step) {
        const Gdiplus::SolidBrush brush(Gdiplus::Color(BlendStepColor(m_clrFill, pTarget->m_clrFill, plan.steps, i)));
        pGraphics->FillPath(&brush, &step);
        if (bOutlined)
            pGraphics->DrawPath(&black, &step);
    });
}
