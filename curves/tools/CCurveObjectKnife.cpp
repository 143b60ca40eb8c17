// The knife and Delete Segment: a closed Bezier chain cut in two along a straight or drawn cut,
// and one segment of a curve removed, opening it or splitting it in two. The cut-off piece goes
// back to the view, which makes it a curve of its own.
#include "curves/CCurveObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"

#include <cmath>
#include <vector>

using Gdiplus::PointF;

namespace {

constexpr float kKnifeSnap = 4.0f;   // a pick this close to an anchor on both axes is that anchor

// The points placed between the anchors `from` and `to` of a piece: two straight controls, or
// the drawn cut's inner points, backwards when the cut is walked from its far end.
void AppendCut(std::vector<PointF>& piece, const PointF& from, const PointF& to, const std::vector<PointF>& stroke,
               bool forward)
{
    if (stroke.size() == 2) {
        piece.emplace_back(0.75f * from.X + 0.25f * to.X, 0.75f * from.Y + 0.25f * to.Y);
        piece.emplace_back(0.25f * from.X + 0.75f * to.X, 0.25f * from.Y + 0.75f * to.Y);
        return;
    }
    if (forward)
        piece.insert(piece.end(), stroke.begin() + 1, stroke.end() - 1);
    else
        piece.insert(piece.end(), stroke.rbegin() + 1, stroke.rend() - 1);
}

// The last anchor whose whole-unit position is that of `at`, or -1.
int32_t LastAnchorAt(const PointF* points, int32_t count, const PointF& at)
{
    int32_t found = -1;
    for (int32_t j = 0; j < count; j += 3)
        if (SameWholePoint(points[j], at))
            found = j;
    return found;
}

} // namespace

BOOL CCurveObject::SplitWithKnife(int32_t firstKind, int32_t secondKind, std::vector<PointF>& stroke,
                                  int32_t& pieceCount)
{
    if (firstKind == 0 || secondKind == 0 || stroke.size() < 2 || !m_bClosed || !m_pPoints)
        return FALSE;
    const float left = float(m_rcBounds.left), top = float(m_rcBounds.top);
    for (PointF& p : stroke) {
        p.X -= left;
        p.Y -= top;
    }
    PointF& first = stroke.front();
    PointF& last = stroke.back();
    for (int32_t j = 0; j < m_nPoints; j += 3) {
        const PointF a = m_pPoints[j];
        if (std::fabs(first.X - a.X) < kKnifeSnap && std::fabs(first.Y - a.Y) < kKnifeSnap) {
            first = a;
            firstKind = 1;
        }
        if (std::fabs(last.X - a.X) < kKnifeSnap && std::fabs(last.Y - a.Y) < kKnifeSnap) {
            last = a;
            secondKind = 1;
        }
    }
    // A segment pick becomes a node of its own first.
    const auto makeNode = [&](const PointF& at) {
        const int32_t before = m_nPoints;
        if (HitTestSegmentLocal(at.X, at.Y))
            InsertNode(at.X + left, at.Y + top);
        return m_nPoints == before + 3;
    };
    if (firstKind == 2 && !makeNode(first))
        return FALSE;
    if (secondKind == 2 && !makeNode(last))
        return FALSE;
    const int32_t n = m_nPoints;
    const PointF* p = m_pPoints;
    const int32_t iS = LastAnchorAt(p, n, first), iE = LastAnchorAt(p, n, last);
    if (iS < 0 || iE < 0 || iS == iE)
        return FALSE;
    const int32_t lo = std::min(iS, iE), hi = std::max(iS, iE);
    // The cut walked from the low anchor to the high one runs forward when the stroke starts
    // at the low anchor.
    const bool strokeFromLow = iS < iE;
    std::vector<PointF> kept(p, p + lo + 1);
    AppendCut(kept, p[lo], p[hi], stroke, strokeFromLow);
    kept.insert(kept.end(), p + hi, p + n);
    std::vector<PointF> piece(p + lo, p + hi + 1);
    AppendCut(piece, p[hi], p[lo], stroke, !strokeFromLow);
    piece.push_back(p[lo]);
    SetPointsAndTypes(int32_t(kept.size()), kept.data(), nullptr);
    for (PointF& q : piece) {
        q.X += left;
        q.Y += top;
    }
    stroke = std::move(piece);
    pieceCount = int32_t(stroke.size());
    return TRUE;
}

void CCurveObject::DeleteSegment(int32_t& returnedCount, std::vector<CPoint>& returned)
{
    returnedCount = 0;
    returned.clear();
    const int32_t a = m_nSelectedSegment, n = m_nPoints;
    switch (m_nCurveKind) {
    case CURVE_CLOUD:
    case CURVE_ARC_CW:
    case CURVE_ARC_CCW:
    case CURVE_ELLIPSE3:
    case CURVE_LINE:
    case CURVE_PATH:
        return;
    default:
        break;
    }
    const bool bezier = m_nCurveKind == CURVE_BEZIER;
    const bool polylineLike = m_nCurveKind == CURVE_SPLINE || m_nCurveKind == CURVE_FREEHAND ||
                              m_nCurveKind == CURVE_POLYLINE || m_nCurveKind == CURVE_BSPLINE;
    if (!m_pPoints || a < 0)
        return;
    if (!bezier && !polylineLike) {
        RecalcBounds();
        return;
    }
    const int32_t segments = bezier ? (n - 1) / 3 : (m_bClosed ? n : n - 1);
    if (a >= segments)
        return;
    const PointF* p = m_pPoints;
    const float left = float(m_rcBounds.left), top = float(m_rcBounds.top);
    std::vector<PointF> kept;
    // The first `count` points go back as whole page units.
    const auto giveBack = [&](int32_t count) {
        returned.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i)
            returned.emplace_back(TruncToInt(p[i].X + left), TruncToInt(p[i].Y + top));
        returnedCount = count;
    };
    size_t minKept = 2;
    if (polylineLike) {
        if (m_bClosed) {
            if (a + 1 >= n) {
                kept.assign(p, p + n);
            } else {
                kept.assign(p + a + 1, p + n);
                kept.insert(kept.end(), p, p + a + 1);
            }
            if (kept.size() > 1)
                m_bClosed = FALSE;
        } else if (a == 0) {
            kept.assign(p + 1, p + n);
        } else if (a + 2 == n) {
            kept.assign(p, p + a + 1);
        } else {
            kept.assign(p + a + 1, p + n);
            giveBack(a + 1);
        }
    } else if (m_bClosed) {
        kept.assign(p + 3 * a + 3, p + n);
        kept.insert(kept.end(), p + 1, p + 3 * a + 1);
        if (kept.size() > 1)
            m_bClosed = FALSE;
    } else {
        minKept = 4;
        if (a == 0)
            kept.assign(p + 3, p + n);
        else if (n == 3 * a + 4)
            kept.assign(p, p + n - 3);
        else {
            kept.assign(p + 3 * a + 3, p + n);
            giveBack(3 * a + 1);
        }
    }
    if (kept.size() >= minKept)
        SetPointsAndTypes(int32_t(kept.size()), kept.data(), nullptr);
    RecalcBounds();
}
