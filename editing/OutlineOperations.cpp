#include "editing/OutlineOperations.h"

#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"
#include "editing/BooleanOutlines.h"
#include "editing/DrawnOutline.h"
#include "view/CZeltoView.h"

#include <optional>
#include <vector>

using Gdiplus::PointF;

namespace {

using Points = std::vector<PointF>;

CCurveObject* AsCurve(CDiagramObject* o) { return o && o->m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(o) : nullptr; }

// A curve's points on the page, its point types alongside.
struct PageOutline {
    Points points;
    std::vector<BYTE> types;
};

PageOutline PageOutlineOf(const CCurveObject& curve)
{
    PageOutline outline;
    for (int32_t i = 0; i < curve.m_nPoints; ++i)
        outline.points.emplace_back(curve.m_pPoints[i].X + float(curve.m_rcBounds.left),
                                    curve.m_pPoints[i].Y + float(curve.m_rcBounds.top));
    if (curve.m_pTypes)
        outline.types.assign(curve.m_pTypes, curve.m_pTypes + curve.m_nPoints);
    return outline;
}

// The operand's outline as a chain; a curve of another kind is converted on a copy, so the
// page keeps it as it is whatever the operation gives.
std::optional<BooleanOperand> OperandOf(CDiagramObject* o)
{
    if (CCurveObject* curve = AsCurve(o)) {
        if (curve->m_nCurveKind == CURVE_BEZIER)
            return BooleanOperandOfChain(PageOutlineOf(*curve).points);
        CCurveObject copy(*curve);
        copy.ConvertToBezier();
        return BooleanOperandOfChain(PageOutlineOf(copy).points);
    }
    if (o && o->m_nKind == OBJ_SHAPE)
        return BooleanOperandOfPath(DrawnOutlineOf(*o));
    return std::nullopt;
}

CCurveObject* BooleanCurve(BooleanOp op, CDiagramObject* first, CDiagramObject* second, const CDiagramObject* style,
                           const CZeltoView& view)
{
    const std::optional<BooleanOperand> a = OperandOf(first), b = OperandOf(second);
    if (!a || !b)
        return nullptr;
    Points chain = CombineBooleanOutlines(op, *a, *b);
    if (chain.empty())
        return nullptr;
    auto* curve = new CCurveObject(chain.data(), int32_t(chain.size()), CURVE_BEZIER, 0, style->m_fLineWidth,
                                   style->m_nDashStyle, style->m_clrLine, style->m_clrFill);
    curve->m_nPage = view.m_nPageIndex;
    curve->m_nLayer = view.m_nCurrentLayer;
    curve->m_bClosed = TRUE;
    curve->m_bFilled = style->m_bFilled;
    return curve;
}

BOOL AppendDifference(CCurveObject* curve, CZeltoView& view)
{
    if (!curve)
        return FALSE;
    view.m_objects.AddTail(curve);
    curve->m_bSelected = TRUE;
    view.m_pCurrent = curve;
    view.RecordCreation(curve);
    view.InvalidateClient();
    return TRUE;
}

PageOutline TypedOutlineOf(CDiagramObject& o)
{
    if (CCurveObject* curve = AsCurve(&o)) {
        if (curve->m_nCurveKind == CURVE_PATH && curve->m_pTypes)
            return PageOutlineOf(*curve);
        CCurveObject copy(*curve);
        copy.ConvertToTypedPath();
        return PageOutlineOf(copy);
    }
    const Gdiplus::GraphicsPath path = DrawnOutlineOf(o);
    return {PathPointsOf(path), PathTypesOf(path)};
}

} // namespace

CCurveObject* IntersectOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view)
{
    return view ? BooleanCurve(BooleanOp::Intersect, first, second, first, *view) : nullptr;
}

CCurveObject* UniteOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view)
{
    return view ? BooleanCurve(BooleanOp::Unite, first, second, first, *view) : nullptr;
}

BOOL SubtractOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view)
{
    return view ? AppendDifference(BooleanCurve(BooleanOp::Subtract, first, second, second, *view), *view) : FALSE;
}

BOOL ExcludeOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view)
{
    return view ? AppendDifference(BooleanCurve(BooleanOp::Exclude, first, second, first, *view), *view) : FALSE;
}

CCurveObject* CombineOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view)
{
    if (!first || !second || !view)
        return nullptr;
    PageOutline outline = TypedOutlineOf(*first);
    PageOutline more = TypedOutlineOf(*second);
    // A curve without types counts its first point as a figure start and the rest as lines.
    for (PageOutline* part : {&outline, &more})
        if (part->types.size() != part->points.size()) {
            part->types.assign(part->points.size(), Gdiplus::PathPointTypeLine);
            if (!part->types.empty())
                part->types[0] = Gdiplus::PathPointTypeStart;
        }
    outline.points.insert(outline.points.end(), more.points.begin(), more.points.end());
    outline.types.insert(outline.types.end(), more.types.begin(), more.types.end());
    CRect bounds = first->m_rcBounds;
    bounds.UnionRect(CRect(bounds), first->GetBoundingRect());
    bounds.UnionRect(CRect(bounds), second->GetBoundingRect());
    auto* curve = new CCurveObject(outline.points.data(), outline.types.data(), int32_t(outline.points.size()),
                                   first->m_fLineWidth, first->m_nDashStyle, first->m_clrLine, bounds.left, bounds.top,
                                   bounds.right, bounds.bottom);
    curve->m_nPage = view->m_nPageIndex;
    curve->m_nLayer = view->m_nCurrentLayer;
    curve->m_bClosed = TRUE;
    if (first->m_bFilled) {
        curve->m_bFilled = TRUE;
        curve->m_clrFill = first->m_clrFill;
    }
    return curve;
}
