// The stroke tools of the page view: a stroke dragged over the current curve (the swept stroke,
// mode 19; the crossing stroke, 20; the roughen brush, 23) is collected and applied as one undo
// step when the button comes up; the node brush (21) pushes nodes while the button is held and
// corner rounding (27) cuts the clicked corner.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns presses and drags into changes of the current curve. A stroke is kept twice: the view's
// m_aPoints holds the thinned points that the change uses, and the curve's m_aToolStroke holds the
// denser trail for its preview. ApplyStroke picks the change by tool mode and then empties both.
// Strokes and corner rounding run in one closed undo step, whereas the node brush opens its step
// in StartNodeBrush and needs FinishNodeBrush to close it.
CCurveObject* AsCurve(CDiagramObject* o) { return o && o->m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(o) : nullptr; }

// The preview the curve paints of the stroke in each mode.
int32_t StrokePreviewKind(int32_t mode) { return mode == 20 ? 1 : mode == 19 ? 2 : 4; }

void AppendToolStroke(CCurveObject& curve, CPoint page)
{
    // When the array is full, further points are dropped, so the preview stops growing while
    // AppendStrokePoint goes on replacing its last point.
    if (curve.m_nToolStrokePoints < CCurveObject::kToolStrokeCapacity)
        curve.m_aToolStroke[curve.m_nToolStrokePoints++] = Gdiplus::PointF(float(page.x), float(page.y));
}

} // namespace

void CZeltoView::AppendStrokePoint(CPoint page)
{
    // Past the last free slot each point takes the last one.
    const int32_t slot = std::clamp(m_nPoints, 0, kToolPointCapacity - 2);
    m_aPoints[size_t(slot)] = page;
    // The count therefore never exceeds kToolPointCapacity - 1, and a long stroke still ends where
    // the pointer last was.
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
    // A click without a drag leaves one point behind, because StrokeToolRelease does not apply it.
    // The next press makes it two, and the straight stroke between both clicks is applied at once.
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
    // With no points yet, page itself stands in, which keeps the index from becoming -1.
    const CPoint last = m_nPoints > 0 ? m_aPoints[size_t(m_nPoints - 1)] : page;
    // Thins the stroke: a point counts once it is more than m_nSmoothStep from the last one on
    // either axis. With a step of 5 and the last point at 100,100, 105,103 is skipped and 106,100
    // is kept.
    if (m_nPoints == 0 || std::abs(page.x - last.x) > m_nSmoothStep || std::abs(page.y - last.y) > m_nSmoothStep)
        AppendStrokePoint(page);
    InvalidateClient();
}

void CZeltoView::StrokeToolRelease(CPoint page)
{
    // A release on the spot of the press is a click, and its point has to survive as the first end
    // of a two-click stroke.
    if (!AsCurve(m_pCurrent) || page == m_ptDown)
        return;
    ApplyStroke();
    InvalidateClient();
}

void CZeltoView::ApplyStroke()
{
    switch (m_nToolMode) {
    case 19: ApplySweptStroke(); break;
    case 20: ApplyCrossingStroke(); break;
    case 23: RoughenCurveByStroke(); break;
    default: break;
    }
    // Cleared only now, since the calls above read the points. It happens in every mode, so a
    // leftover stroke cannot run into the next one.
    m_nPoints = 0;
    if (CCurveObject* curve = AsCurve(m_pCurrent))
        curve->m_nToolStrokePoints = 0;
}

std::vector<Gdiplus::PointF> CZeltoView::CollectedStroke() const
{
    std::vector<Gdiplus::PointF> stroke;
    const int32_t n = std::min(m_nPoints, int32_t(m_aPoints.size()));
    stroke.reserve(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i)
        stroke.emplace_back(float(m_aPoints[size_t(i)].x), float(m_aPoints[size_t(i)].y));
    return stroke;
}

// The frame shared by the curve changes: it records the state before and after, closes the step
// and marks the document. Without a current curve, change is not called and no step is opened.
template <typename Change>
void CZeltoView::ChangeCurrentCurve(Change change)
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    BeginUndoStep(3);
    RecordUndoBefore(curve, 3, FALSE);
    change(*curve);
    RecordUndoAfter(curve);
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

void CZeltoView::ApplySweptStroke()
{
    std::vector<Gdiplus::PointF> stroke = CollectedStroke();
    ChangeCurrentCurve([&](CCurveObject& curve) {
        curve.ReshapeByStroke(stroke, m_fSmearWidth);
        // Kind and closed flag are set inside the change, so the record taken beforehand still
        // holds their old values and Undo brings them back.
        curve.m_nCurveKind = CURVE_PATH;
        curve.m_bClosed = TRUE;
    });
}

void CZeltoView::ApplyCrossingStroke()
{
    std::vector<Gdiplus::PointF> stroke = CollectedStroke();
    const float width = m_nStrokeShape == 1 ? float(m_nCrossingStrokeWidth) : m_fSmearWidth;
    ChangeCurrentCurve([&](CCurveObject& curve) {
        curve.ReshapeByCrossingStroke(stroke, m_nStrokeShape, width);
        curve.m_bClosed = TRUE;
    });
}

// ---------------------------------------------------------------- node brush

void CZeltoView::StartNodeBrush(CPoint page)
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    // The step stays open until the release.
    BeginUndoStep(3);
    RecordUndoBefore(curve, 3, FALSE);
    m_bNodeBrushUndoOpen = TRUE;
    const float size = float(m_nNodeBrushSize);
    Gdiplus::GraphicsPath circle;
    circle.AddEllipse(Gdiplus::RectF(float(page.x) - size / 2.0f, float(page.y) - size / 2.0f, size, size));
    // Replaces the ellipse's Bezier segments with short lines at most 0.25 off, so the points read
    // next lie along the circle and are not control points.
    circle.Flatten(nullptr, 0.25f);
    std::vector<Gdiplus::PointF> points(size_t(circle.GetPointCount()));
    if (!points.empty())
        circle.GetPathPoints(points.data(), Gdiplus::INT(points.size()));
    // The tool centre is relative to the corner of the curve's bounds: a press at 130,90 on bounds
    // starting at 100,50 gives 30,40. The circle's points stay in page units.
    curve->m_ptToolCenter = Gdiplus::PointF(float(page.x - curve->m_rcBounds.left), float(page.y - curve->m_rcBounds.top));
    curve->m_fToolWidth = size;
    curve->InsertNodesAtCircle(points);
    curve->m_nToolPreview = 3;
    curve->m_bEditNodes = FALSE;
    m_ptDragPrev = page;
    InvalidateClient();
}

void CZeltoView::DragNodeBrush(CPoint page)
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    // Without nodes under the brush there is nothing to push, and an unmoved pointer would be a
    // push by zero.
    if (!curve || curve->m_nBrushNodes == 0 || page == m_ptDragPrev)
        return;
    curve->m_ptToolCenter = Gdiplus::PointF(float(page.x - curve->m_rcBounds.left), float(page.y - curve->m_rcBounds.top));
    // Passes only the movement since the last call, from 100,100 to 104,98 as 4,-2; m_ptDragPrev
    // has to advance afterwards or the same distance would be pushed again.
    curve->DragNodesInBrush(float(page.x - m_ptDragPrev.x), float(page.y - m_ptDragPrev.y));
    m_ptDragPrev = page;
    InvalidateClient();
}

void CZeltoView::FinishNodeBrush()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    // Ends only a step that StartNodeBrush opened. The flag is cleared first, so a second call
    // does nothing.
    if (!m_bNodeBrushUndoOpen)
        return;
    m_bNodeBrushUndoOpen = FALSE;
    if (curve) {
        curve->m_nBrushNodes = 0;
        RecordUndoAfter(curve);
    }
    // Runs even if no curve is current any more, as the step would otherwise stay open and take in
    // later changes.
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

// ---------------------------------------------------------------- corner rounding

void CZeltoView::RoundCornerPress(CPoint page)
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    // m_nHitPoint is read only after a successful hit test, so a press beside the nodes rounds
    // nothing.
    if (curve && curve->HitTestNode(page.x, page.y) && curve->m_nHitPoint >= 0)
        RoundCurveCorner();
}

void CZeltoView::RoundCurveCorner()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    switch (curve->m_nCurveKind) {
    case CURVE_POLYLINE:
    case CURVE_BSPLINE:
    case CURVE_RECT3:
    case CURVE_LINE:
    case CURVE_PATH:
        break;
    // Other kinds leave before ChangeCurrentCurve, so they neither gain an undo step nor mark the
    // document as modified.
    default:
        return;
    }
    ChangeCurrentCurve([&](CCurveObject& c) {
        c.FreeCachedBitmap();
        c.RoundCorner(m_bRoundedCorner, float(m_nCornerRadius));
    });
}
