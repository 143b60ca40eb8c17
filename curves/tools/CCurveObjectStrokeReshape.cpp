// Reshaping a closed curve with a dragged stroke: the band a swept stroke covers is added as a
// hole or merged into the hole it starts in; a tapered crossing stroke pulls a pointed tongue
// out of the outline or pushes a notch into it.
#include "curves/CCurveObject.h"

#include "core/GeometryHelpers.h"
#include "curves/PathArrays.h"
#include "curves/tools/StrokeOutlines.h"
#include "curves/tools/StrokePolygons.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

PointF Mix(float a, const PointF& p, float b, const PointF& q) { return PointF(a * p.X + b * q.X, a * p.Y + b * q.Y); }
PointF Mirror(const PointF& at, const PointF& p) { return PointF(2.0f * at.X - p.X, 2.0f * at.Y - p.Y); }

// A point put into a figure takes the type of the anchor it joins, as a plain Bezier point: a
// figure start or a closing flag there would break the figure apart.
BYTE JoinedType(BYTE anchorType)
{
    const BYTE plain = BYTE(anchorType & Gdiplus::PathPointTypePathTypeMask);
    return plain == Gdiplus::PathPointTypeStart ? BYTE(Gdiplus::PathPointTypeBezier) : plain;
}

} // namespace

void CCurveObject::MakeStrokeLocal(std::vector<PointF>& stroke) const
{
    for (PointF& p : stroke) {
        p.X -= float(m_rcBounds.left);
        p.Y -= float(m_rcBounds.top);
    }
}

void CCurveObject::ReshapeByStroke(std::vector<PointF>& stroke, float width)
{
    if (!m_bClosed || stroke.empty())
        return;
    MakeStrokeLocal(stroke);
    GraphicsPath band;
    BuildSweptStrokeArea(int32_t(stroke.size()), stroke.data(), &band, width);
    const StrokePolygon bandPolygon = OutlinePolygon(band);
    GraphicsPath outline;
    BuildPath(&outline);
    if (m_nCurveKind != CURVE_PATH) {
        const std::vector<PointF> p = PathPointsOf(outline);
        const std::vector<BYTE> t = PathTypesOf(outline);
        SetPointsAndTypes(int32_t(p.size()), p.data(), t.data());
        m_nCurveKind = CURVE_PATH;
    }
    const StrokePolygon curvePolygon = OutlinePolygon(outline);
    if (bandPolygon.points.empty() ||
        !PolygonContainsPoints(curvePolygon.types.data(), curvePolygon.points.data(), int32_t(curvePolygon.points.size()),
                               bandPolygon.points.data(), int32_t(bandPolygon.points.size())))
        return;
    if (!m_pPoints || !m_pTypes)
        return;
    const std::vector<PointF> points(m_pPoints, m_pPoints + m_nPoints);
    const std::vector<BYTE> types(m_pTypes, m_pTypes + m_nPoints);
    const int32_t n = m_nPoints;
    std::vector<PointF> crossings;
    for (int32_t f0 = 0, figure = 0; f0 < n; ++figure) {
        int32_t f1 = f0 + 1;
        while (f1 < n && !(types[size_t(f1)] == Gdiplus::PathPointTypeStart && f1 - f0 >= 3))
            ++f1;
        GraphicsPath own(points.data() + f0, types.data() + f0, f1 - f0);
        const StrokePolygon figurePolygon = OutlinePolygon(own);
        const int32_t k = IntersectPolygons(bandPolygon.points.data(), int32_t(bandPolygon.points.size()),
                                            figurePolygon.points.data(), int32_t(figurePolygon.points.size()),
                                            crossings, 2);
        if (k > 2)
            return;
        if (k == 2) {
            // Crossing the outer outline changes nothing.
            if (figure == 0)
                return;
            if (!HitTestPathPoint(&own, crossings[0].X, crossings[0].Y) ||
                !HitTestPathPoint(&own, crossings[1].X, crossings[1].Y))
                return;
            MergeStrokeIntoFigure(band, own, crossings[0], crossings[1]);
            std::vector<PointF> p(points.begin(), points.begin() + f0);
            std::vector<BYTE> t(types.begin(), types.begin() + f0);
            const std::vector<PointF> mp = PathPointsOf(own);
            const std::vector<BYTE> mt = PathTypesOf(own);
            p.insert(p.end(), mp.begin(), mp.end());
            t.insert(t.end(), mt.begin(), mt.end());
            p.insert(p.end(), points.begin() + f1, points.end());
            t.insert(t.end(), types.begin() + f1, types.end());
            SetPointsAndTypes(int32_t(p.size()), p.data(), t.data());
            RecalcBounds();
            return;
        }
        f0 = f1;
    }
    // Inside and crossing nothing: the band becomes a figure of its own.
    std::vector<PointF> p = points;
    std::vector<BYTE> t = types;
    const std::vector<PointF> bp = PathPointsOf(band);
    const std::vector<BYTE> bt = PathTypesOf(band);
    p.insert(p.end(), bp.begin(), bp.end());
    t.insert(t.end(), bt.begin(), bt.end());
    SetPointsAndTypes(int32_t(p.size()), p.data(), t.data());
    RecalcBounds();
}

void CCurveObject::MergeStrokeIntoFigure(const GraphicsPath& band, GraphicsPath& figure, const PointF& x0,
                                         const PointF& x1)
{
    const std::vector<PointF> c = PathPointsOf(band);
    const size_t nC = c.size();
    std::vector<PointF> run;
    for (size_t j = 0; nC > 0 && j + 3 < nC - 1; j += 3) {
        if (figure.IsVisible(c[j]))
            continue;
        if (!figure.IsVisible(c[j + 3]))
            run.insert(run.end(), c.begin() + std::ptrdiff_t(j), c.begin() + std::ptrdiff_t(j + 3));
        else
            run.push_back(c[j]);
    }
    const std::vector<PointF> a = PathPointsOf(figure);
    const std::vector<BYTE> t = PathTypesOf(figure);
    int32_t i0 = -1, i1 = -1;
    for (size_t i = 0; i < a.size(); i += 3) {
        if (SameWholePoint(a[i], x0))
            i0 = int32_t(i);
        else if (SameWholePoint(a[i], x1))
            i1 = int32_t(i);
    }
    const size_t m = run.size();
    if (i0 < 0 || i1 < 0 || m < 2)
        return;
    // Each end of the run joins the crossing nearer to it, so the outline never crosses itself
    // whichever way round the crossings were found.
    const auto gap = [](const PointF& p, const PointF& q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    if (gap(a[size_t(i0)], run[0]) + gap(a[size_t(i1)], run[m - 1]) >
        gap(a[size_t(i1)], run[0]) + gap(a[size_t(i0)], run[m - 1]))
        std::swap(i0, i1);
    // The figure leaves its outline at the lower anchor, follows the band's outside run (taken
    // backwards when the run meets the figure the other way round) and rejoins at the other.
    const bool forward = i0 < i1;
    const size_t lo = size_t(std::min(i0, i1)), hi = size_t(std::max(i0, i1));
    if (!forward)
        std::reverse(run.begin(), run.end());
    const BYTE loType = JoinedType(t[lo]), hiType = JoinedType(t[hi]);
    std::vector<PointF> p(a.begin(), a.begin() + std::ptrdiff_t(lo + 1));
    std::vector<BYTE> pt(t.begin(), t.begin() + std::ptrdiff_t(lo + 1));
    p.push_back(Mix(0.75f, a[lo], 0.25f, run[0]));
    p.push_back(Mirror(run[0], run[1]));
    p.insert(p.end(), run.begin(), run.end());
    pt.insert(pt.end(), m + 2, loType);
    p.push_back(Mirror(run[m - 1], run[m - 2]));
    p.push_back(Mix(0.75f, a[hi], 0.25f, run[m - 1]));
    pt.insert(pt.end(), 2, hiType);
    p.insert(p.end(), a.begin() + std::ptrdiff_t(hi), a.end());
    pt.insert(pt.end(), t.begin() + std::ptrdiff_t(hi), t.end());
    const GraphicsPath merged(p.data(), pt.data(), Gdiplus::INT(p.size()));
    figure.Reset();
    figure.AddPath(&merged, FALSE);
}

void CCurveObject::ReshapeByCrossingStroke(std::vector<PointF>& stroke, int32_t shape, float width)
{
    GraphicsPath strokeShape;
    std::vector<PointF> crossings;
    if (!FindStrokeCrossings(stroke, shape, width, strokeShape, crossings))
        return;
    const PointF x0 = crossings[0], x1 = crossings[1];
    if (!HitTestSegmentLocal(x0.X, x0.Y))
        return;
    const int32_t g0 = m_nSelectedSegment;
    if (!HitTestSegmentLocal(x1.X, x1.Y))
        return;
    const int32_t g1 = m_nSelectedSegment;
    // The node on the later segment goes in first, so the earlier segment keeps its number.
    if (g0 < g1) {
        InsertNodeAtLocalPoint(x1.X, x1.Y);
        InsertNodeAtLocalPoint(x0.X, x0.Y);
    } else {
        InsertNodeAtLocalPoint(x0.X, x0.Y);
        InsertNodeAtLocalPoint(x1.X, x1.Y);
    }
    if (!HitTestPathPoint(&strokeShape, x0.X, x0.Y) || !HitTestPathPoint(&strokeShape, x1.X, x1.Y))
        return;
    SpliceStrokeOutline(strokeShape, x0, x1);
    m_bClosed = TRUE;
    RecalcBounds();
}

bool CCurveObject::FindStrokeCrossings(std::vector<PointF>& stroke, int32_t shape, float width,
                                       GraphicsPath& strokeShape, std::vector<PointF>& crossings)
{
    if (!m_bClosed || stroke.size() < 2 || !m_pPoints)
        return false;
    MakeStrokeLocal(stroke);
    const StrokePolygon curvePolygon = ChainPolygon(m_pPoints, m_nPoints);
    // One end inside the curve and the other outside.
    if (curvePolygon.Contains(stroke.front()) == curvePolygon.Contains(stroke.back()))
        return false;
    BuildStrokeShape(shape, stroke.data(), &strokeShape, int32_t(stroke.size()), width);
    const StrokePolygon shapePolygon = OutlinePolygon(strokeShape);
    if (shapePolygon.points.empty() ||
        !PolygonContainsPoints(curvePolygon.types.data(), curvePolygon.points.data(), int32_t(curvePolygon.points.size()),
                               shapePolygon.points.data(), int32_t(shapePolygon.points.size())))
        return false;
    return IntersectPolygons(shapePolygon.points.data(), int32_t(shapePolygon.points.size()),
                             curvePolygon.points.data(), int32_t(curvePolygon.points.size()), crossings, 2) == 2;
}

void CCurveObject::SpliceStrokeOutline(const GraphicsPath& strokeShape, const PointF& x0, const PointF& x1)
{
    const std::vector<PointF> tp = PathPointsOf(strokeShape);
    if (!m_pPoints || tp.empty())
        return;
    const int32_t n = m_nPoints;
    const std::vector<PointF> p(m_pPoints, m_pPoints + n);
    const auto isCrossing = [&](const PointF& q) { return SameWholePoint(q, x0) || SameWholePoint(q, x1); };
    // The first two anchors at a crossing, on the curve and on the shape.
    const auto crossingAnchors = [&](const std::vector<PointF>& q) {
        std::vector<int32_t> found;
        for (size_t j = 0; j < q.size() && found.size() < 2; j += 3)
            if (isCrossing(q[j]))
                found.push_back(int32_t(j));
        return found;
    };
    const std::vector<int32_t> c = crossingAnchors(p), d = crossingAnchors(tp);
    if (c.size() < 2 || d.size() < 2)
        return;
    // The shape's anchor at the place of a curve anchor, one of its two crossing anchors.
    const auto shapeAnchorOf = [&](const PointF& q) {
        for (int32_t k : d)
            if (SameWholePoint(tp[size_t(k)], q))
                return k;
        return -1;
    };
    const int32_t c0 = c[0], c1 = c[1];
    const int32_t atC0 = shapeAnchorOf(p[size_t(c0)]), atC1 = shapeAnchorOf(p[size_t(c1)]);
    if (atC0 < 0 || atC1 < 0 || atC0 == atC1)
        return;
    // The curve's start is cut away when its first anchor lies inside the shape.
    const bool startInside = !isCrossing(p[0]) && strokeShape.IsVisible(p[0]);
    // The run of the shape from one anchor to another, both included, backwards when needed.
    const auto shapeRun = [&](int32_t from, int32_t to, std::vector<PointF>& out, bool includeLast) {
        const int32_t step = from <= to ? 1 : -1;
        for (int32_t i = from; i != to; i += step)
            out.push_back(tp[size_t(i)]);
        if (includeLast)
            out.push_back(tp[size_t(to)]);
    };
    std::vector<PointF> result;
    if (startInside) {
        result.assign(p.begin() + c0, p.begin() + c1);
        shapeRun(atC1, atC0, result, true);
    } else {
        result.assign(p.begin(), p.begin() + c0);
        shapeRun(atC0, atC1, result, false);
        result.insert(result.end(), p.begin() + c1, p.end());
    }
    SetPointsAndTypes(int32_t(result.size()), result.data(), nullptr);
}
