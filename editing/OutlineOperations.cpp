/*
 * Makes one new curve out of the outlines of two objects. The four boolean operations turn both
 * objects into operands, combine them into figures and wrap the figures in a curve; combining
 * instead joins the two point lists without computing any geometry. Intersect, unite and combine
 * return a curve that is not yet on the page, so the caller must take it over. Subtract and
 * exclude put theirs on the page themselves and report only success. The source objects stay in
 * the page's list in every case.
 */
#include "editing/OutlineOperations.h"

#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"
#include "editing/BooleanOutlines.h"
#include "editing/DrawnOutline.h"
#include "view/CZeltoView.h"

#include <algorithm>
#include <cmath>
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

// Curve points are relative to the bounds: (5, 5) in bounds at (100, 40) becomes (105, 45). The
// types stay empty when the curve has none, so they may be fewer than the points.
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

// The operand's outline; a curve of another kind gives its chain from a converted copy, so
// the page keeps it as it is whatever the operation gives, and its area from the path it draws.
std::optional<BooleanOperand> OperandOf(CDiagramObject* o)
{
    if (CCurveObject* curve = AsCurve(o)) {
        const Gdiplus::GraphicsPath drawn = DrawnOutlineOf(*curve);
        if (curve->m_nCurveKind == CURVE_BEZIER)
            return BooleanOperandOfChain(PageOutlineOf(*curve).points, drawn);
        CCurveObject copy(*curve);
        copy.ConvertToBezier();
        return BooleanOperandOfChain(PageOutlineOf(copy).points, drawn);
    }
    if (o && o->m_nKind == OBJ_SHAPE)
        return BooleanOperandOfPath(DrawnOutlineOf(*o));
    // Null and every kind other than curve and shape end here, which makes the whole operation
    // give no curve.
    return std::nullopt;
}

// One figure is a Bezier chain; several are the figures of one typed path, each a run of
// Bezier pieces closed at its end.
CCurveObject* NewResultCurve(const std::vector<BooleanFigure>& figures, const CDiagramObject& style)
{
    // Expects at least one figure, and at least one point in each: the code below reads
    // `points[0]` and `types.back()` unchecked.
    if (figures.size() == 1) {
        Points chain = figures.front();
        return new CCurveObject(chain.data(), int32_t(chain.size()), CURVE_BEZIER, 0, style.m_fLineWidth,
                                style.m_nDashStyle, style.m_clrLine, style.m_clrFill);
    }
    Points points;
    std::vector<BYTE> types;
    for (const BooleanFigure& figure : figures) {
        for (size_t i = 0; i < figure.size(); ++i) {
            points.push_back(figure[i]);
            types.push_back(i == 0 ? BYTE(Gdiplus::PathPointTypeStart) : BYTE(Gdiplus::PathPointTypeBezier));
        }
        // The flag is added to the last type, which stays a Bezier point. Two figures of four
        // points give start, Bezier, Bezier, Bezier with close, and then the same again.
        types.back() |= Gdiplus::PathPointTypeCloseSubpath;
    }
    // The extremes include control points, so the box can be larger than the drawn curve.
    float minX = points[0].X, minY = points[0].Y, maxX = minX, maxY = minY;
    for (const PointF& p : points) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    // Rounding goes outwards so that no point falls outside the whole-number bounds: 10.3 to 20.6
    // becomes 10 to 21.
    auto* curve = new CCurveObject(points.data(), types.data(), int32_t(points.size()), style.m_fLineWidth,
                                   style.m_nDashStyle, style.m_clrLine, int32_t(std::floor(minX)),
                                   int32_t(std::floor(minY)), int32_t(std::ceil(maxX)), int32_t(std::ceil(maxY)));
    // Unlike the chain constructor, this one takes no fill colour.
    curve->m_clrFill = style.m_clrFill;
    return curve;
}

CCurveObject* BooleanCurve(BooleanOp op, CDiagramObject* first, CDiagramObject* second, const CDiagramObject* style,
                           const CZeltoView& view)
{
    const std::optional<BooleanOperand> a = OperandOf(first), b = OperandOf(second);
    // Also guards `style`: callers pass one of the two operands for it, and a null operand has
    // returned before it is dereferenced.
    if (!a || !b)
        return nullptr;
    const std::vector<BooleanFigure> figures = CombineBooleanOutlines(op, *a, *b);
    if (figures.empty())
        return nullptr;
    CCurveObject* curve = NewResultCurve(figures, *style);
    curve->m_nPage = view.m_nPageIndex;
    curve->m_nLayer = view.m_nCurrentLayer;
    curve->m_bClosed = TRUE;
    curve->m_bFilled = style->m_bFilled;
    return curve;
}

// Puts the result on the page as the selected, current object and records its creation for undo. A
// null curve leaves the page untouched.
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
        // Only a typed path can be read directly; other curves are converted in a copy, so the
        // source keeps its kind and points.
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

// The result takes its line and fill from the second object, where the other operations take them
// from the first.
BOOL SubtractOutlines(CDiagramObject* first, CDiagramObject* second, CZeltoView* view)
{
    return view ? AppendDifference(BooleanCurve(BooleanOp::Subtract, first, second, second, *view), *view) : FALSE;
}

// In `ClippedArea::Combine` this operation is the second area less the first, the reverse of
// subtract, and not the symmetric difference.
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
            // Types and points must match index by index before the lists are joined, or the
            // second outline's types would slide onto the first's points.
            part->types.assign(part->points.size(), Gdiplus::PathPointTypeLine);
            if (!part->types.empty())
                part->types[0] = Gdiplus::PathPointTypeStart;
        }
    // The second outline keeps its own start type, so it remains a separate figure within the
    // joined path.
    outline.points.insert(outline.points.end(), more.points.begin(), more.points.end());
    outline.types.insert(outline.types.end(), more.types.begin(), more.types.end());
    // Grows to enclose both objects: spans of 0 to 50 and 40 to 90 give 0 to 90. The temporary
    // copies keep the rectangle being read apart from the one being written.
    CRect bounds = first->m_rcBounds;
    bounds.UnionRect(CRect(bounds), first->GetBoundingRect());
    bounds.UnionRect(CRect(bounds), second->GetBoundingRect());
    auto* curve = new CCurveObject(outline.points.data(), outline.types.data(), int32_t(outline.points.size()),
                                   first->m_fLineWidth, first->m_nDashStyle, first->m_clrLine, bounds.left, bounds.top,
                                   bounds.right, bounds.bottom);
    curve->m_nPage = view->m_nPageIndex;
    curve->m_nLayer = view->m_nCurrentLayer;
    curve->m_bClosed = TRUE;
    // With an unfilled first object the curve keeps the fill settings its constructor gave it.
    if (first->m_bFilled) {
        curve->m_bFilled = TRUE;
        curve->m_clrFill = first->m_clrFill;
    }
    return curve;
}
