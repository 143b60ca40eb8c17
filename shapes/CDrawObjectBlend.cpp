// Blend steps: the outline of a link source carried step by step onto its link target, one
// step per unit of distance between their centres, moving, resizing and turning as it goes.
#include "shapes/CDrawObject.h"

#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Shapes millions of units apart would otherwise make millions of steps, each as large as the
// outline: the steps get coarser instead, and the blend still ends on the target.
constexpr int32_t kMaxBlendSteps = 10000;

// The link target of a blend source and the number of steps towards it; null (no steps) when
// the page has no such target or it is of another object kind. The target takes the source's
// rotation.
CDiagramObject* FindBlendTarget(CDrawObject& source, int32_t& nSteps)
{
    nSteps = 0;
    CDiagramObject* pTarget = g_pActiveView ? g_pActiveView->FindLinkTarget(source.m_strLinkId) : nullptr;
    if (!pTarget || pTarget == &source || pTarget->m_nKind != source.m_nKind)
        return nullptr;
    pTarget->m_nRotation = source.m_nRotation;
    const CRect& a = source.m_rcBounds;
    const CRect& b = pTarget->m_rcBounds;
    const float dcx = (float(b.left) + float(b.right)) / 2.0f - (float(a.left) + float(a.right)) / 2.0f;
    const float dcy = (float(b.top) + float(b.bottom)) / 2.0f - (float(a.top) + float(a.bottom)) / 2.0f;
    nSteps = std::min(TruncToInt(std::max(std::fabs(dcx), std::fabs(dcy))), kMaxBlendSteps);
    return pTarget;
}

// Hands each of the `nSteps` step paths, in order from the source, to `visit(k, path)`.
template <class Visit>
void WalkBlendSteps(const CDrawObject& source, const CDiagramObject& target, int32_t nSteps,
                    const GraphicsPath& outline, Visit&& visit)
{
    if (nSteps <= 0)
        return;
    const CRect& a = source.m_rcBounds;
    const CRect& b = target.m_rcBounds;
    const float n = float(nSteps);
    const float dcx = ((float(b.left) + float(b.right)) / 2.0f - (float(a.left) + float(a.right)) / 2.0f) / n;
    const float dcy = ((float(b.top) + float(b.bottom)) / 2.0f - (float(a.top) + float(a.bottom)) / 2.0f) / n;
    const float dw = (float(b.Width()) - float(a.Width())) / n;
    const float dh = (float(b.Height()) - float(a.Height())) / n;

    std::vector<PointF> points = outline.Points();
    const std::vector<BYTE> types = outline.Types();
    float left = float(a.left);
    float top = float(a.top);
    float w = float(a.Width());
    float h = float(a.Height());
    for (int32_t k = 1; k <= nSteps; ++k) {
        left += dcx;
        top += dcy;
        const PointF c(left + w / 2.0f, top + h / 2.0f);
        // A side of no length cannot be scaled: it only moves.
        const float sx = w != 0.0f ? (w + dw) / w : 1.0f;
        const float sy = h != 0.0f ? (h + dh) / h : 1.0f;
        for (PointF& p : points) {
            p.X += dcx;
            p.Y += dcy;
            p.X = c.X + (p.X - c.X) * sx;
            p.Y = c.Y + (p.Y - c.Y) * sy;
        }
        left -= dw / 2.0f;
        top -= dh / 2.0f;
        w += dw;
        h += dh;
        GraphicsPath stepPath(points.data(), types.data(), Gdiplus::INT(points.size()), outline.GetFillMode());
        if (source.m_nRotation != 0) {
            Gdiplus::Matrix m;
            m.RotateAt(float(source.m_nRotation) * float(nSteps - k + 1) / n, PointF(left + w / 2.0f, top + h / 2.0f));
            stepPath.Transform(&m);
        }
        visit(k, stepPath);
    }
}

} // namespace

void CDrawObject::AddBlendSteps(GraphicsPath* pPath)
{
    if (!pPath || m_bFilled || !m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    int32_t nSteps = 0;
    CDiagramObject* pTarget = FindBlendTarget(*this, nSteps);
    if (!pTarget)
        return;
    const GraphicsPath outline(*pPath);
    WalkBlendSteps(*this, *pTarget, nSteps, outline, [pPath](int32_t, GraphicsPath& step) {
        pPath->AddPath(&step, FALSE);
    });
}

void CDrawObject::FillBlendSteps(Gdiplus::Graphics* pGraphics, GraphicsPath* pPath)
{
    if (!pGraphics || !pPath || !m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    // The steps carry the outline; the source's own is drawn only as the target asks.
    m_bNoOutline = 1;
    int32_t nSteps = 0;
    CDiagramObject* pTarget = FindBlendTarget(*this, nSteps);
    if (!pTarget)
        return;
    const bool bOutlined = !pTarget->m_bNoOutline;
    if (bOutlined) {
        Gdiplus::Pen pen(Gdiplus::Color::FromCOLORREF(pTarget->m_clrLine), 1.0f);
        pGraphics->DrawPath(&pen, pPath);
    }
    if (nSteps <= 0)
        return;
    const BYTE r = GetRValue(m_clrFill);
    const BYTE g = GetGValue(m_clrFill);
    const BYTE b = GetBValue(m_clrFill);
    const float n = float(nSteps);
    const float dr = float(int32_t(GetRValue(pTarget->m_clrFill)) - int32_t(r)) / n;
    const float dg = float(int32_t(GetGValue(pTarget->m_clrFill)) - int32_t(g)) / n;
    const float db = float(int32_t(GetBValue(pTarget->m_clrFill)) - int32_t(b)) / n;
    Gdiplus::Pen black(Gdiplus::Color(Gdiplus::Color::Black), 1.0f);
    const GraphicsPath outline(*pPath);
    WalkBlendSteps(*this, *pTarget, nSteps, outline, [&](int32_t k, GraphicsPath& step) {
        const float j = float(k - 1);
        const Gdiplus::SolidBrush brush(Gdiplus::Color(BYTE(int32_t(r) + TruncToInt(j * dr)),
                                                       BYTE(int32_t(g) + TruncToInt(j * dg)),
                                                       BYTE(int32_t(b) + TruncToInt(j * db))));
        pGraphics->FillPath(&brush, &step);
        if (bOutlined)
            pGraphics->DrawPath(&black, &step);
    });
}
