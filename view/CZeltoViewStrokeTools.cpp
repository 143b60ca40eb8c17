// The stroke tools of the page view: a stroke dragged over the current curve (the roughen brush,
// mode 23) is collected and applied as one undo step when the button comes up.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"

#include <algorithm>
#include <cstdlib>

namespace {

CCurveObject* AsCurve(CDiagramObject* o) { return o && o->m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(o) : nullptr; }

// The preview the curve paints of the stroke in each mode.
int32_t StrokePreviewKind(int32_t mode) { return mode == 20 ? 1 : mode == 19 ? 2 : 4; }

void AppendToolStroke(CCurveObject& curve, CPoint page)
{
    if (curve.m_nToolStrokePoints < CCurveObject::kToolStrokeCapacity)
        curve.m_aToolStroke[curve.m_nToolStrokePoints++] = Gdiplus::PointF(float(page.x), float(page.y));
}

} // namespace

void CZeltoView::AppendStrokePoint(CPoint page)
{
    // Past the last free slot each point takes the last one.
    const int32_t slot = std::clamp(m_nPoints, 0, kToolPointCapacity - 2);
    m_aPoints[size_t(slot)] = page;
    m_nPoints = slot + 1;
}

void CZeltoView::StrokeToolPress(CPoint page)
{
    DrawDragFeedback(page.x, page.y);
    AppendStrokePoint(page);
    if (CCurveObject* curve = AsCurve(m_pCurrent)) {
        curve->m_nToolPreview = StrokePreviewKind(m_nToolMode);
        curve->m_fToolWidth = m_nToolMode == 20 ? float(m_nCrossingStrokeWidth) : m_fSmearWidth;
        AppendToolStroke(*curve, page);
    }
    if (m_nPoints == 2)
        ApplyStroke();
    InvalidateClient();
}

void CZeltoView::StrokeToolDrag(CPoint page)
{
    DrawDragFeedback(page.x, page.y);
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    AppendToolStroke(*curve, page);
    const CPoint last = m_nPoints > 0 ? m_aPoints[size_t(m_nPoints - 1)] : page;
    if (m_nPoints == 0 || std::abs(page.x - last.x) > m_nSmoothStep || std::abs(page.y - last.y) > m_nSmoothStep)
        AppendStrokePoint(page);
    InvalidateClient();
}

void CZeltoView::StrokeToolRelease(CPoint page)
{
    if (!AsCurve(m_pCurrent) || page == m_ptDown)
        return;
    ApplyStroke();
    InvalidateClient();
}

void CZeltoView::ApplyStroke()
{
    if (m_nToolMode == 23)
        RoughenCurveByStroke();
    m_nPoints = 0;
    if (CCurveObject* curve = AsCurve(m_pCurrent))
        curve->m_nToolStrokePoints = 0;
}
