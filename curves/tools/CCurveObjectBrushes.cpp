// The roughen brush and the node brush on a closed Bezier chain: new nodes where a stroke or
// the brush circle crosses the outline, their controls bent, smoothed or dragged along.
#include "curves/CCurveObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "curves/tools/StrokePolygons.h"

#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kNearestStart = 60000.0f;  // the nearest-anchor search starts this far away
constexpr float kSubdivideBeyond = 150.0f; // farther neighbours get a node halfway first
// m_aBrushNodes holds at most this many indices, in slots 0 to 98. m_nBrushNodes can run past it,
// so a loop over the array has to stop here.
constexpr int32_t kBrushNodesKept = 99;

PointF Midpoint(const PointF& p, const PointF& q) { return PointF((p.X + q.X) / 2.0f, (p.Y + q.Y) / 2.0f); }
float Distance(const PointF& p, const PointF& q) { return std::hypot(p.X - q.X, p.Y - q.Y); }

} // namespace

// FindStrokeCrossings shifts the caller's stroke to local coordinates in place and succeeds only
// with two crossings. Both nodes go in before either is bent, because bending moves controls and
// so changes the outline on which the second crossing was found.
void CCurveObject::RoughenByStroke(std::vector<PointF>& stroke, float width)
{
    GraphicsPath strokeShape;
    std::vector<PointF> crossings;
    if (!FindStrokeCrossings(stroke, 0, width, strokeShape, crossings))
        return;
    const int32_t before = m_nPoints;
    InsertNodeAtLocalPoint(crossings[0].X, crossings[0].Y);
    // A placed node adds three points, an anchor and two controls; any other growth ends the
    // stroke before a control is bent.
    if (m_nPoints != before + 3)
        return;
    InsertNodeAtLocalPoint(crossings[1].X, crossings[1].Y);
    if (m_nPoints != before + 6)
        return;
    RoughenNode(crossings[0].X, crossings[0].Y);
    RoughenNode(crossings[1].X, crossings[1].Y);
    m_bClosed = TRUE;
    RecalcBounds();
}

void CCurveObject::RoughenNode(float x, float y)
{
    const int32_t n = m_nPoints;
    if (!m_pPoints || n < 4)
        return;
    int32_t i = -1;
    for (int32_t j = 0; j < n && i < 0; j += 3)
        if (SameWholePoint(m_pPoints[j], PointF(x, y)))
            i = j;
    if (i < 0)
        return;
    // Points are kept relative to the top left of the bounds, so half the size is the centre.
    const PointF c(float(m_rcBounds.Width()) / 2.0f, float(m_rcBounds.Height()) / 2.0f);
    // The control pulled toward the centre and the one pushed away from it.
    int32_t pulled = i - 1, pushed = i + 1;
    // An end anchor has a segment on one side only. Both controls come from that segment, as i - 1
    // or i + 1 would leave the array.
    if (i == 0)
        pulled = 1, pushed = 2;
    else if (i == n - 1)
        pulled = n - 2, pushed = n - 3;
    PointF& q = m_pPoints[pulled];
    // The weights add up to one: a control at 40 with the centre at 100 goes to 15 + 34 = 49.
    q = PointF(0.15f * c.X + 0.85f * q.X, 0.15f * c.Y + 0.85f * q.Y);
    PointF& r = m_pPoints[pushed];
    r = PointF(1.1f * r.X - 0.015f * c.X, 1.1f * r.Y - 0.015f * c.Y);
}

void CCurveObject::RecordBrushNode(int32_t index)
{
    // Only the first ones are kept; the count goes on, so a crowded brush still drags.
    if (m_nBrushNodes < kBrushNodesKept)
        m_aBrushNodes[m_nBrushNodes] = index;
    ++m_nBrushNodes;
}

// Anchors under the circle are smoothed and recorded; if there are none, a circle that crosses the
// outline at exactly two places gets one new node. The count restarts from zero here, and
// DragNodesInBrush does nothing while it is zero.
void CCurveObject::InsertNodesAtCircle(std::vector<PointF>& circle)
{
    if (!m_bClosed || circle.empty() || !m_pPoints)
        return;
    MakeStrokeLocal(circle);
    GraphicsPath brush;
    brush.AddPolygon(circle.data(), Gdiplus::INT(circle.size()));
    m_nBrushNodes = 0;
    m_nToolStrokePoints = 0;
    const int32_t n = m_nPoints;
    PointF* p = m_pPoints;
    for (int32_t j = 0; j < n; j += 3) {
        if (!brush.IsVisible(p[j]))
            continue;
        RecordBrushNode(j);
        if (j == 0 || j == n - 1) {
            // The first and last anchors are one node of the closed chain.
            const PointF smooth = Midpoint(p[1], p[n - 2]);
            p[0] = smooth;
            p[n - 1] = smooth;
        } else {
            // Halfway between its controls the anchor lies in line with them, which takes the
            // corner out: controls at (10, 0) and (30, 4) give (20, 2).
            p[j] = Midpoint(p[j - 1], p[j + 1]);
        }
    }
    if (m_nBrushNodes > 0)
        return;
    GraphicsPath outline;
    // AddBeziers needs 3k + 1 points; the expression drops a remainder, so n = 12 would give 10.
    outline.AddBeziers(p, (n - 1) / 3 * 3 + 1);
    outline.CloseFigure();
    bool touches = false;
    for (const PointF& q : circle)
        touches = touches || outline.IsVisible(q);
    if (!touches)
        return;
    const StrokePolygon outlinePolygon = OutlinePolygon(outline);
    std::vector<PointF> crossings;
    if (IntersectPolygons(circle.data(), int32_t(circle.size()), outlinePolygon.points.data(),
                          int32_t(outlinePolygon.points.size()), crossings, 2) != 2)
        return;
    if (!HitTestSegmentLocal(crossings[0].X, crossings[0].Y) || !HitTestSegmentLocal(crossings[1].X, crossings[1].Y))
        return;
    const PointF m = Midpoint(crossings[0], crossings[1]);
    InsertNodeAtLocalPoint(m.X, m.Y);
    // The insertion changes the count and may replace the array, so the members are read afresh
    // instead of n and p.
    for (int32_t i = 0; i < m_nPoints; ++i)
        if (brush.IsVisible(m_pPoints[i]))
            RecordBrushNode(i);
}

// The recorded nodes serve only as a gate: what moves is the one anchor nearest to m_ptToolCenter,
// and only if it lies within half the tool width.
void CCurveObject::DragNodesInBrush(float dx, float dy)
{
    if (m_nBrushNodes == 0)
        return;
    const int32_t n = m_nPoints;
    int32_t j = -1;
    float nearest = kNearestStart;
    for (int32_t k = 0; m_pPoints && k < n; k += 3) {
        const float d = Distance(m_pPoints[k], m_ptToolCenter);
        if (d < nearest) {
            nearest = d;
            j = k;
        }
    }
    const int32_t last = n - 1;
    if (j >= 0 && n >= 4 && nearest <= m_fToolWidth / 2.0f) {
        PointF* p = m_pPoints;
        const bool end = j == 0 || j == last;
        const float dNext = end ? Distance(p[0], p[3]) : Distance(p[j], p[j + 3]);
        const float dPrev = end ? Distance(p[last], p[last - 3]) : Distance(p[j], p[j - 3]);
        const auto move = [&](std::initializer_list<int32_t> indices) {
            for (int32_t i : indices) {
                m_pPoints[i].X += dx;
                m_pPoints[i].Y += dy;
            }
        };
        // A node halfway to a neighbour, placed in the segment it splits.
        const auto insertHalfway = [&](int32_t segment, int32_t a, int32_t b) {
            const PointF mid = Midpoint(m_pPoints[a], m_pPoints[b]);
            m_nSelectedSegment = segment;
            InsertNode(mid.X + float(m_rcBounds.left), mid.Y + float(m_rcBounds.top));
        };
        // One near neighbour is enough to move the node with its controls as it is; splitting
        // needs both neighbours farther away than the limit.
        if (dNext <= kSubdivideBeyond || dPrev <= kSubdivideBeyond) {
            if (end)
                move({0, 1, last, last - 1});
            else
                move({j - 1, j, j + 1});
        } else if (end) {
            // The last segment is split before segment 0, whose number and indices therefore stay
            // valid. With n = 13 the last segment is 13 / 3 - 1 = 3.
            insertHalfway(n / 3 - 1, 0, last - 3);
            insertHalfway(0, 0, 3);
            move({0, m_nPoints - 1});
        } else {
            // The later segment goes first for the same reason. The second split puts three points
            // ahead of the node: an anchor at 6 is then at 9, with its controls at 8 and 10, hence
            // j + 2 to j + 4.
            insertHalfway(j / 3, j, j + 3);
            insertHalfway(j / 3 - 1, j, j - 3);
            move({j + 2, j + 3, j + 4});
        }
    }
    RecalcBounds();
}
