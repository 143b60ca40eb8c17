// The revolve effect (3D mode 2): the curve taken as a profile and turned about a vertical
// axis. The outline builder replaces the curve's outline by the band pieces between
// neighbouring profile points over each angle step; the paint entry picks one of the six band
// painters by spread and curve kind.
#include "curves/CCurveObject.h"

#include "curves/brushes/RevolveGeometry.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

void CCurveObject::BuildRevolvedOutline(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    const RevolveGeometry g(*this, *pPath);
    const int32_t n = g.Count();
    // The outline needs no finer step than 2 degrees.
    const int64_t step = std::max<int64_t>(m_nRevolveAngleStep, 2);
    const int64_t start = m_nRevolveStartAngle, end = m_nRevolveEndAngle;
    const double angles = std::ceil(double(end - start) / double(step));
    if (angles * double(n) > kMaxRevolvePieces)
        return;
    std::vector<float> ys;
    for (const PointF& q : pPath->Points())
        ys.push_back(q.Y);
    pPath->Reset();
    const bool arcs = m_bRevolveArcEdge != FALSE;
    const float sweep = -float(step);
    std::vector<RectF> rings;
    std::vector<PointF> starts, ends;
    float p = 1.0f;
    for (int64_t a = -start; a > -end; a -= step) {
        const float angle = float(a);
        g.Rings(p, rings);
        if (!arcs) {
            g.RingPoints(rings, angle, starts);
            g.RingPoints(rings, angle + sweep, ends);
        }
        // A figure of the previous kept point's ring and point i's edge.
        auto addBand = [&](int32_t from, int32_t to) {
            const RectF& r0 = rings[size_t(from)];
            const RectF& r1 = rings[size_t(to)];
            if (arcs) {
                pPath->StartFigure();
                RevolveGeometry::AddRingArc(*pPath, r0, angle, sweep);
                RevolveGeometry::AddRingArc(*pPath, r1, angle + sweep, -sweep);
                pPath->CloseFigure();
            } else {
                const PointF quad[4] = {starts[size_t(from)], ends[size_t(from)], ends[size_t(to)], starts[size_t(to)]};
                pPath->AddPolygon(quad, 4);
            }
        };
        int32_t ring = 0;
        for (int32_t i = 1; i < n; ++i) {
            // An open profile keeps its first third and then only the points that go down.
            if (!m_bClosed && i > n / 3 && ys[size_t(i)] - ys[size_t(i - 1)] < 1.0f)
                continue;
            addBand(ring, i);
            ring = i;
        }
        if (m_bClosed && n > 0) {
            const PointF& first = g.Shifted(0);
            const PointF& last = g.Shifted(n - 1);
            if (first.X != last.X || first.Y != last.Y)
                addBand(ring, 0);
        }
        p = g.NextSpread(p);
    }
    pPath->Transform(&g.Turn());
    UpdateCornerPoints(pPath);
}

void CCurveObject::BuildRevolvedTypedOutline(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    pPath->Outline(nullptr, 0.25f);
    // A long outline stays plain: its revolve would be too many pieces to be of use.
    if (pPath->GetPointCount() <= 100)
        BuildRevolvedOutline(pPath);
}

void CCurveObject::DrawRevolved(Gdiplus::Graphics& graphics)
{
    const bool spread = m_nRevolveSpread != 0;
    if (m_nCurveKind == CURVE_POLYLINE || m_nCurveKind == CURVE_LINE)
        spread ? DrawSpreadPolyline(graphics) : DrawRevolvedPolyline(graphics);
    else if (m_nCurveKind == CURVE_PATH)
        spread ? DrawSpreadTypedPath(graphics) : DrawRevolvedTypedPath(graphics);
    else
        spread ? DrawSpreadCurve(graphics) : DrawRevolvedCurve(graphics);
}
