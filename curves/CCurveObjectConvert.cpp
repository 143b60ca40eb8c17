// Conversions of a curve from its own outline or from other curves: to a Bezier chain, to a
// typed path, its line to a closed band shape, and welding open curves into one chain.
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"

#include "platform/gdiplus/Matrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::PointF;

namespace {

float Distance(const PointF& a, const PointF& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The chain as one figure of Beziers, closed when asked.
void StoreChain(CCurveObject& curve, const std::vector<PointF>& chain, bool closed)
{
    GraphicsPath path;
    if (chain.size() >= 4)
        path.AddBeziers(chain.data(), INT(chain.size()));
    if (closed)
        path.CloseFigure();
    const std::vector<PointF> points = PathPointsOf(path);
    const std::vector<BYTE> types = PathTypesOf(path);
    curve.m_nCurveKind = CURVE_BEZIER;
    curve.SetPointsAndTypes(int32_t(points.size()), points.data(), types.empty() ? nullptr : types.data());
}

} // namespace

void CCurveObject::ConvertToBezier()
{
    GraphicsPath outline;
    BuildPath(&outline);
    const std::vector<PointF> q = PathPointsOf(outline);
    switch (m_nCurveKind) {
    case CURVE_CLOUD:
    case CURVE_SPLINE:
    case CURVE_FREEHAND:
    case CURVE_BSPLINE:
    case CURVE_ARC_CW:
    case CURVE_ARC_CCW:
    case CURVE_ANGLE:
    case CURVE_ELLIPSE3:
        m_nCurveKind = CURVE_BEZIER;
        SetPointsAndTypes(int32_t(q.size()), q.data(), nullptr);
        break;
    case CURVE_POLYLINE:
    case CURVE_RECT3: {
        if (q.empty())
            break;
        std::vector<PointF> chain{q[0]};
        for (size_t i = 0; i + 1 < q.size(); ++i)
            AppendStraightBezier(chain, q[i], q[i + 1]);
        // A figure that does not end on its start is closed by one more piece.
        if (!(q.back() == q[0]) && m_bClosed)
            AppendStraightBezier(chain, q.back(), q[0]);
        StoreChain(*this, chain, m_bClosed != FALSE);
        break;
    }
    default:
        break;   // Bezier chains, straight lines and typed paths stay as they are
    }
}

void CCurveObject::ConvertToTypedPath()
{
    if (m_nCurveKind == CURVE_PATH)
        return;
    GraphicsPath outline;
    BuildPath(&outline);
    const std::vector<PointF> points = PathPointsOf(outline);
    const std::vector<BYTE> types = PathTypesOf(outline);
    m_nCurveKind = CURVE_PATH;
    SetPointsAndTypes(int32_t(points.size()), points.data(), types.empty() ? nullptr : types.data());
}

void CCurveObject::ConvertOutlineToShape()
{
    GraphicsPath path;
    BuildPath(&path);
    ApplyPathEffects(&path);
    const std::vector<PointF> a = PathPointsOf(path);
    std::vector<BYTE> ta = PathTypesOf(path);
    path.Reverse();
    const float w = std::max(5.0f, m_fLineWidth);
    const float width = float(m_rcBounds.Width()), height = float(m_rcBounds.Height());
    // The inner edge: the box inset by the band's width. An axis without extent keeps its
    // coordinates, since no inset box exists along it.
    const float sx = width != 0.0f ? 1.0f - 2.0f * w / width : 1.0f;
    const float sy = height != 0.0f ? 1.0f - 2.0f * w / height : 1.0f;
    Gdiplus::Matrix inset(sx, 0.0f, 0.0f, sy, width != 0.0f ? w : 0.0f, height != 0.0f ? w : 0.0f);
    path.Transform(&inset);
    const std::vector<PointF> b = PathPointsOf(path);
    std::vector<BYTE> tb = PathTypesOf(path);
    const auto markClosed = [](std::vector<BYTE>& t) {
        if (t.empty())
            return;
        if (t.back() == 3)
            t.back() = 0x83;
        else if (t.back() == 0x80)
            t.back() = 0x81;
    };
    if (m_bClosed) {
        markClosed(ta);
        markClosed(tb);
    }
    std::vector<PointF> points = a;
    points.insert(points.end(), b.begin(), b.end());
    std::vector<BYTE> types(ta.size() + tb.size());
    std::copy(tb.begin(), tb.end(), std::copy(ta.begin(), ta.end(), types.begin()));
    SetPointsAndTypes(int32_t(points.size()), points.data(), types.empty() ? nullptr : types.data());
    m_fLineWidth = 1.0f;
    m_bClosed = TRUE;
}

void CCurveObject::WeldCurves(CCurveObject** others, int32_t count)
{
    if (!others || count <= 0)
        return;
    GraphicsPath joined;
    joined.AddPath(&m_path, FALSE);
    PointF last;
    joined.GetLastPoint(&last);
    CRect bounds = m_rcBounds;
    for (int32_t i = 0; i < count; ++i) {
        CCurveObject* other = others[i];
        if (!other || other == this || other->m_path.GetPointCount() == 0)
            continue;
        const std::vector<PointF> p = PathPointsOf(other->m_path);
        GraphicsPath piece;
        piece.AddPath(&other->m_path, FALSE);
        // Each curve joins at its nearer end.
        if (Distance(p.front(), last) > Distance(p.back(), last))
            piece.Reverse();
        joined.AddPath(&piece, TRUE);
        // Level or upright curves have empty bounds that still count.
        const CRect& r = other->m_rcBounds;
        bounds = CRect(std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                       std::max(bounds.bottom, r.bottom));
        joined.GetLastPoint(&last);
    }
    m_rcBounds = bounds;
    // Grown as far as the joined outline needs: no fixed buffer limits a weld.
    std::vector<PointF> p = PathPointsOf(joined);
    const std::vector<BYTE> t = PathTypesOf(joined);
    for (PointF& q : p) {
        q.X -= float(bounds.left);
        q.Y -= float(bounds.top);
    }
    const size_t n = p.size();
    if (n == 0)
        return;
    std::vector<PointF> chain{p[0]};
    for (size_t j = 1; j < n; ++j) {
        if (j == n - 1 && p[j] == p[0])
            break;
        if ((t[j] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeBezier && j + 2 < n) {
            chain.push_back(p[j]);
            chain.push_back(p[j + 1]);
            chain.push_back(p[j + 2]);
            j += 2;
        } else {
            AppendStraightBezier(chain, p[j - 1], p[j]);
        }
    }
    const PointF end = chain.back();
    const bool closes = std::fabs(end.X - chain[0].X) < 4.0f && std::fabs(end.Y - chain[0].Y) < 4.0f;
    if (closes)
        m_bClosed = TRUE;
    StoreChain(*this, chain, closes);
}
