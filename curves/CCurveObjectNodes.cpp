// Node editing of a curve: which point, handle or segment a press hits, how nodes and segments
// move, and the node operations (corner, straight, smooth, symmetrical, delete, insert).
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"

#include "core/FloatToInt.h"

#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kNodeRadius = 4.0f;      // points are hit within a circle of diameter 8
constexpr float kHandleHalfSide = 5.0f;  // handles within a square of side 10
constexpr float kSegmentBand = 5.0f;     // segments within the band of a 5-unit pen

bool IsChainAnchor(int32_t index) { return index >= 0 && index % 3 == 0; }

PointF Mix(float a, const PointF& p, float b, const PointF& q) { return PointF(a * p.X + b * q.X, a * p.Y + b * q.Y); }

// The band a 5-unit pen sweeps along the piece, flattened at 0.25, contains the point.
bool BandContains(GraphicsPath& piece, const PointF& at)
{
    if (piece.Widen(kSegmentBand, nullptr, 0.25f) != Gdiplus::Ok)
        return false;
    piece.SetFillMode(Gdiplus::FillModeWinding);
    return piece.IsVisible(at);
}

bool BezierGroupHit(const std::vector<PointF>& q, size_t k, const PointF& at)
{
    GraphicsPath piece;
    piece.AddBezier(q[3 * k], q[3 * k + 1], q[3 * k + 2], q[3 * k + 3]);
    return BandContains(piece, at);
}

bool LineHit(const PointF& a, const PointF& b, const PointF& at)
{
    GraphicsPath piece;
    piece.AddLine(a, b);
    return BandContains(piece, at);
}

bool UsesBezierGroups(int32_t kind)
{
    return kind == CURVE_SPLINE || kind == CURVE_FREEHAND || kind == CURVE_BEZIER || kind == CURVE_PATH;
}

} // namespace

bool CCurveObject::IsTypedAnchor(int32_t index) const
{
    if (!m_pTypes || index < 0 || index >= m_nPoints)
        return false;
    const BYTE type = m_pTypes[index];
    if (type == 0 && index + 1 < m_nPoints && m_pTypes[index + 1] == 3)
        return true;
    if (type == 1)
        return false;
    // Three points after the last figure start or line point ends a Bezier run.
    for (int32_t r = index; r >= 0; --r)
        if (m_pTypes[r] == 0 || m_pTypes[r] == 1)
            return (index - r) % 3 == 0;
    return false;
}

// ---------------------------------------------------------------- hit tests

BOOL CCurveObject::HitTestNode(int32_t x, int32_t y)
{
    m_nHitPoint = -1;
    m_bPointHit = FALSE;
    const float lx = float(x) - float(m_rcBounds.left), ly = float(y) - float(m_rcBounds.top);
    if (m_bEditNodes) {
        for (int32_t i = 0; m_pPoints && i < m_nPoints; ++i) {
            const float dx = m_pPoints[i].X - lx, dy = m_pPoints[i].Y - ly;
            if (dx * dx + dy * dy > kNodeRadius * kNodeRadius)
                continue;
            m_nHitPoint = i;
            m_nSelectedSegment = -1;
            // A control lying on its anchor is picked first, or it could never be dragged out.
            if (m_nCurveKind == CURVE_BEZIER && i + 1 < m_nPoints && m_pPoints[i + 1] == m_pPoints[i])
                m_nHitPoint = i + 1;
            m_bPointHit = TRUE;
            return TRUE;
        }
        return FALSE;
    }
    // The first handle whose square holds the point, or -1.
    const auto handleAt = [&](const PointF* handles, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (std::fabs(handles[i].X - lx) <= kHandleHalfSide && std::fabs(handles[i].Y - ly) <= kHandleHalfSide)
                return i;
        return -1;
    };
    if (m_bEditPerspective) {
        m_nHitPoint = handleAt(m_ptPerspective, 4);
        m_bPointHit = m_nHitPoint >= 0;
        return m_bPointHit;
    }
    if (m_bEditEnvelope) {
        const int32_t handle = handleAt(m_ptEnvelope, 8);
        if (handle >= 0) {
            m_nEnvelopeHandle = handle;
            m_bEnvelopeDragging = TRUE;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CCurveObject::HitTestSegment(int32_t x, int32_t y)
{
    if (m_nCurveKind == CURVE_ARC_CW || m_nCurveKind == CURVE_ARC_CCW || m_nCurveKind == CURVE_ANGLE ||
        m_nCurveKind == CURVE_LINE) {
        // The whole curve is its one segment; nothing is reported as hit.
        m_nSelectedSegment = 0;
        return FALSE;
    }
    m_nSelectedSegment = -1;
    GraphicsPath outline;
    BuildPath(&outline);
    ApplyPathEffects(&outline);
    const std::vector<PointF> q = PathPointsOf(outline);
    const PointF at(float(x) - float(m_rcBounds.left), float(y) - float(m_rcBounds.top));
    const int32_t n = m_nPoints;
    if (UsesBezierGroups(m_nCurveKind)) {
        for (size_t k = 0; 3 * k + 3 < q.size(); ++k) {
            if (BezierGroupHit(q, k, at)) {
                m_nSelectedSegment = int32_t(k);
                break;
            }
        }
    } else if (m_nCurveKind == CURVE_POLYLINE || m_nCurveKind == CURVE_BSPLINE) {
        for (int32_t i = 0; i + 1 < n && size_t(i + 1) < q.size(); ++i) {
            if (LineHit(q[size_t(i)], q[size_t(i + 1)], at)) {
                m_nSelectedSegment = i;
                break;
            }
        }
    }
    // The closing segment, from point n - 1 back to the first.
    if (m_nSelectedSegment == -1 && n >= 1 && q.size() >= size_t(n) && LineHit(q[size_t(n - 1)], q[0], at))
        m_nSelectedSegment = n - 1;
    if (m_nSelectedSegment == -1)
        return FALSE;
    m_nSelectedNode = -1;
    return TRUE;
}

BOOL CCurveObject::HitTestSegmentLocal(float x, float y)
{
    if (m_nCurveKind >= CURVE_ARC_CW && m_nCurveKind <= CURVE_ELLIPSE3)
        return FALSE;
    m_nSelectedSegment = -1;
    GraphicsPath outline;
    BuildPath(&outline);
    ApplyPathEffects(&outline);
    const std::vector<PointF> q = PathPointsOf(outline);
    const PointF at(x, y);
    if (UsesBezierGroups(m_nCurveKind)) {
        for (size_t k = 0; 3 * k + 3 < q.size(); ++k) {
            if (BezierGroupHit(q, k, at)) {
                m_nSelectedSegment = int32_t(k);
                return TRUE;
            }
        }
    } else if (m_nCurveKind == CURVE_POLYLINE || m_nCurveKind == CURVE_BSPLINE || m_nCurveKind == CURVE_LINE) {
        for (size_t i = 0; i + 1 < q.size(); ++i) {
            if (LineHit(q[i], q[i + 1], at)) {
                m_nSelectedSegment = int32_t(i);
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CCurveObject::SelectAnchorNode()
{
    const int32_t candidate = m_nHitPoint;
    if (candidate < 0 || candidate >= m_nPoints)
        return FALSE;
    if (m_nCurveKind == CURVE_BEZIER) {
        if (!IsChainAnchor(candidate))
            return FALSE;
        m_nSelectedNode = candidate;
        m_nSelectedSegment = -1;
        return TRUE;
    }
    if (m_nCurveKind == CURVE_PATH && IsTypedAnchor(candidate)) {
        m_nSelectedNode = candidate;
        return TRUE;
    }
    return FALSE;
}

// ---------------------------------------------------------------- moves

void CCurveObject::MoveSelectedNode(float x, float y, BOOL keepControls)
{
    const int32_t p = m_nHitPoint, n = m_nPoints;
    if (p < 0 || p >= n || !m_pPoints)
        return;
    PointF* pts = m_pPoints;
    const PointF moved(x - float(m_rcBounds.left), y - float(m_rcBounds.top));
    const PointF d(moved.X - pts[p].X, moved.Y - pts[p].Y);
    pts[p] = moved;
    const auto shift = [&](int32_t i) {
        if (i >= 0 && i < n && i != p) {
            pts[i].X += d.X;
            pts[i].Y += d.Y;
        }
    };
    if (m_nCurveKind == CURVE_BEZIER) {
        if (p >= 2 && p % 3 == 0) {
            if (!keepControls) {
                shift(p - 1);
                shift(p + 1);
            }
        } else if (p == 0) {
            shift(1);
            // The closing anchor repeats the first one.
            if (m_bClosed && n >= 2) {
                pts[n - 1] = moved;
                shift(n - 2);
            }
        }
        return;
    }
    if (m_nCurveKind != CURVE_PATH || !m_pTypes)
        return;
    const BYTE type = m_pTypes[p];
    const BYTE lastType = m_pTypes[n - 1];
    if (type == 0 || type == 1 || type == 0x81 || type == 0x83) {
        if (p == n - 1 && type == 0x83 && m_bClosed) {
            shift(0);
            shift(1);
            shift(n - 2);
        } else if (p == 0 && lastType == 0x83 && m_bClosed) {
            shift(1);
            shift(n - 1);
            shift(n - 2);
        }
        return;
    }
    int32_t r = p;
    while (r >= 0 && m_pTypes[r] != 0 && m_pTypes[r] != 1)
        --r;
    if (r >= 0 && (p - r) % 3 == 0) {
        shift(p - 1);
        if (p + 1 < n && m_pTypes[p + 1] == 3)
            shift(p + 1);
    }
    if (p == n - 1 && m_bClosed)
        shift(0);
    else if (p == 0 && m_bClosed)
        shift(n - 1);
}

void CCurveObject::MoveSelectedSegment(int32_t dx, int32_t dy)
{
    const int32_t s = m_nSelectedSegment, n = m_nPoints;
    if (s < 0 || !m_pPoints || (m_nCurveKind >= CURVE_ARC_CW && m_nCurveKind <= CURVE_ELLIPSE3))
        return;
    const auto shift = [&](int32_t i) {
        m_pPoints[i].X += float(dx);
        m_pPoints[i].Y += float(dy);
    };
    if (m_nCurveKind == CURVE_BEZIER || m_nCurveKind == CURVE_PATH) {
        if (3 * s + 2 < n) {
            shift(3 * s + 1);
            shift(3 * s + 2);
        }
        return;
    }
    if (s >= n)
        return;
    shift(s);
    shift(s + 1 < n ? s + 1 : 0);
}

// ---------------------------------------------------------------- node operations

void CCurveObject::MakeCornerNode()
{
    const int32_t k = m_nSelectedNode, n = m_nPoints;
    if (k < 0 || k >= n || n < 2 || !m_pPoints || (k == 0 && !m_bClosed))
        return;
    PointF* pts = m_pPoints;
    if (k == 0) {
        pts[n - 1] = pts[0];
        pts[1] = pts[0];
    } else if (k == n - 1) {
        // Only a closed chain's end shares its place with point 0; an open chain's first point
        // is not a control of its last node.
        if (m_bClosed)
            pts[0] = pts[n - 1];
        pts[n - 2] = pts[n - 1];
    } else {
        pts[k - 1] = pts[k];
        pts[k + 1] = pts[k];
    }
}

void CCurveObject::MakeStraightSegment()
{
    if (m_nCurveKind != CURVE_BEZIER)
        return;
    const int32_t k = m_nSelectedNode, n = m_nPoints;
    // Only an anchor with a segment after it has one to straighten.
    if (m_pPoints && IsChainAnchor(k) && k + 3 < n) {
        m_pPoints[k + 1] = m_pPoints[k];
        m_pPoints[k + 2] = m_pPoints[k + 3];
    }
    m_nHitPoint = -1;
    m_bPointHit = FALSE;
}

void CCurveObject::MakeSmoothNode()
{
    const int32_t k = m_nSelectedNode;
    if (m_nCurveKind != CURVE_BEZIER || !m_pPoints || k <= 0 || k >= m_nPoints - 1 || k % 3 != 0)
        return;
    m_pPoints[k] = Mix(0.25f, m_pPoints[k - 1], 0.75f, m_pPoints[k + 1]);
}

void CCurveObject::MakeSymmetricalNode()
{
    const int32_t k = m_nSelectedNode;
    if (m_nCurveKind != CURVE_BEZIER || !m_pPoints || k <= 0 || k >= m_nPoints - 1 || k % 3 != 0)
        return;
    m_pPoints[k] = Mix(0.5f, m_pPoints[k - 1], 0.5f, m_pPoints[k + 1]);
}

void CCurveObject::DeleteNode()
{
    if (!m_pPoints || m_nCurveKind >= CURVE_ARC_CW)
        return;
    // Removes `count` points from `first` in place; the arrays keep their allocation.
    const auto removeRun = [this](int32_t first, int32_t count) {
        for (int32_t i = first; i + count < m_nPoints; ++i) {
            m_pPoints[i] = m_pPoints[i + count];
            if (m_pTypes)
                m_pTypes[i] = m_pTypes[i + count];
        }
        m_nPoints -= count;
    };
    if (m_nCurveKind == CURVE_BEZIER) {
        const int32_t k = m_nSelectedNode, n = m_nPoints;
        if (k == 0)
            return;
        // A chain keeps at least one segment: the last anchor of a four-point chain stays.
        if (k >= 3 && k < n && k % 3 == 0 && n >= 7) {
            if (k + 1 < n)
                removeRun(k - 1, 3);
            else
                removeRun(k - 2, 3);   // the last node goes with its segment
        }
        m_bPointHit = FALSE;
        return;
    }
    const int32_t p = m_nHitPoint;
    // A line keeps its two ends.
    if (p < 0 || p >= m_nPoints || m_nPoints <= 2)
        return;
    removeRun(p, 1);
    m_nHitPoint = -1;
    m_bPointHit = FALSE;
}

void CCurveObject::InsertNode(float x, float y)
{
    const int32_t s = m_nSelectedSegment, n = m_nPoints;
    if (s == -1)
        return;
    m_nSelectedSegment = -1;
    if (s < 0 || !m_pPoints)
        return;
    const float left = float(m_rcBounds.left), top = float(m_rcBounds.top);
    const PointF a(x - left, y - top);
    std::vector<PointF> pts(m_pPoints, m_pPoints + n);
    std::vector<BYTE> types;
    if (m_pTypes)
        types.assign(m_pTypes, m_pTypes + n);
    if (m_nCurveKind == CURVE_BEZIER || m_nCurveKind == CURVE_PATH) {
        if (3 * s + 3 >= n)
            return;
        const size_t c1 = size_t(3 * s + 1), c2 = c1 + 1;
        const PointF start = pts[c1 - 1], end = pts[c2 + 1];
        PointF inserted[3];
        if (m_nCurveKind == CURVE_BEZIER) {
            const PointF m = Mix(0.5f, pts[c1], 0.5f, a);
            inserted[0] = m;
            inserted[1] = a;
            inserted[2] = PointF(2.0f * a.X - m.X, 2.0f * a.Y - m.Y);
        } else {
            if (types.empty())
                return;
            const PointF c1New = Mix(0.75f, pts[c1], 0.25f, start);
            const PointF c2New = Mix(0.75f, pts[c2], 0.25f, end);
            pts[c1] = c1New;
            pts[c2] = c2New;
            inserted[0] = Mix(0.75f, a, 0.25f, c1New);
            inserted[1] = a;
            inserted[2] = Mix(0.75f, a, 0.25f, c2New);
        }
        pts.insert(pts.begin() + std::ptrdiff_t(c2), inserted, inserted + 3);
        if (!types.empty())
            types.insert(types.begin() + std::ptrdiff_t(c2), 3,
                         m_nCurveKind == CURVE_PATH ? types[c1] : kNoPointType);
    } else {
        if (s >= n)
            return;
        const PointF p(float(TruncToInt(x)) - left, float(TruncToInt(y)) - top);
        pts.insert(pts.begin() + s + 1, p);
        if (!types.empty())
            types.insert(types.begin() + s + 1, kNoPointType);
    }
    SetPointsAndTypes(int32_t(pts.size()), pts.data(), types.empty() ? nullptr : types.data());
}

void CCurveObject::InsertNodeAtLocalPoint(float x, float y)
{
    if (HitTestSegmentLocal(x, y))
        InsertNode(x + float(m_rcBounds.left), y + float(m_rcBounds.top));
}
