// The Brush gallery's setter: the selected curves take a calligraphy brush style and width.
#include "view/CZeltoView.h"

#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "view/SelectionSteps.h"

#include <vector>

namespace {

// The curve kinds a brush can follow: spline, freehand, polyline and Bezier chain.
bool TakesBrush(const CDiagramObject& o)
{
    if (o.m_nKind != OBJ_CURVE)
        return false;
    const auto* curve = dynamic_cast<const CCurveObject*>(&o);
    return curve && curve->m_nCurveKind >= CURVE_SPLINE && curve->m_nCurveKind <= CURVE_BEZIER;
}

} // namespace

void CZeltoView::SetSelectedCurveBrush(int32_t style, int32_t width)
{
    if (!HasCurrentAndSelection())
        return;
    // Locked curves take the brush too: the lock keeps a curve in place, not its stroke.
    std::vector<CDiagramObject*> curves;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(m_objects.GetNext(pos));
        if (o && o->m_bSelected && TakesBrush(*o))
            curves.push_back(o);
    }
    selection_steps::ModifyObjects(*this, curves, [&](CDiagramObject& o) {
        auto& curve = static_cast<CCurveObject&>(o);
        curve.m_nStrokeStyle = style;
        curve.m_fBrushWidth = float(width);
        curve.m_nBrushMode = 1;
        curve.m_bConvertToShape = FALSE;
    });
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}
