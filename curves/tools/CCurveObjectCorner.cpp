// Corner rounding: the clicked corner of a polyline or typed path becomes a Bezier joint or a
// straight chamfer, its arms first made equally long.
#include "curves/CCurveObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::PointF;

namespace {

// GDI+ point types; the 0x80 bit marks the point that closes its figure.
constexpr BYTE kStart = 0, kLine = 1, kBezier = 3, kClosingLine = 0x81, kClosingBezier = 0x83;
constexpr int32_t kArmSteps = 999;        // the blend factor runs 0.999, 0.998, ... 0.001
constexpr int32_t kCutStepsMax = 10000000; // past the arm's far end, but never for ever

float Distance(const PointF& p, const PointF& q) { return std::hypot(p.X - q.X, p.Y - q.Y); }
PointF Blend(float t, const PointF& p, const PointF& q) { return PointF(t * p.X + (1 - t) * q.X, t * p.Y + (1 - t) * q.Y); }
// Step 0 gives 0.999 and step 999 gives 0. Later steps turn negative, which makes Blend run beyond
// its second point.
float StepFactor(int32_t step) { return float(999 - step) / 1000.0f; }

// The longer arm end moved toward the corner until it is no longer than `length`.
PointF ShortenArm(const PointF& end, const PointF& corner, float length)
{
    // An end 200 units away with a length of 50.1 stops at step 749, where the factor 0.25 leaves
    // 50 units.
    for (int32_t k = 0; k < kArmSteps; ++k) {
        const PointF moved = Blend(StepFactor(k), end, corner);
        if (Distance(moved, corner) <= length)
            return moved;
    }
    return corner;
}

} // namespace

// Works on the point in m_nHitPoint, which must be set beforehand. The corner is replaced by two
// cut points, with two controls between them when rounded, and the whole outline is then stored
// again.
void CCurveObject::RoundCorner(BOOL rounded, float radius)
{
    const int32_t p = m_nHitPoint, n = m_nPoints;
    if (p < 0 || p >= n || n < 2 || !m_pPoints)
        return;
    // B-spline and straight-line points carry no types that describe their outline.
    if (m_nCurveKind == CURVE_BSPLINE || m_nCurveKind == CURVE_LINE)
        return;
    std::vector<BYTE> types;
    if (m_nCurveKind == CURVE_POLYLINE || m_nCurveKind == CURVE_RECT3) {
        // These kinds get their types made up here: a start, then lines, the last one closing the
        // figure.
        types.assign(size_t(n), kLine);
        types.front() = kStart;
        types.back() = kClosingLine;
    } else if (m_pTypes) {
        types.assign(m_pTypes, m_pTypes + n);
    }
    if (types.empty() || std::find(types.begin(), types.end(), kNoPointType) != types.end())
        return;
    const BYTE cornerType = types[size_t(p)];
    if (cornerType == kBezier || cornerType == kClosingBezier)
        return;
    const PointF corner = m_pPoints[p];
    // The neighbours wrap round, so the first and last points are corners like the others.
    PointF a = p == 0 ? m_pPoints[n - 1] : m_pPoints[p - 1];
    PointF b = p == n - 1 ? m_pPoints[0] : m_pPoints[p + 1];
    const float dA = Distance(a, corner), dB = Distance(b, corner);
    // An arm without length gives no direction to cut along.
    if (dA == 0 || dB == 0)
        return;
    // With equal arms one factor t cuts both sides at the same distance from the corner.
    if (dA > dB)
        a = ShortenArm(a, corner, dB);
    else if (dB > dA)
        b = ShortenArm(b, corner, dA);
    PointF q1 = corner, q2 = corner;
    // The cuts move outward until they are twice the radius from the corner: arms of 100 and a
    // radius of 10 stop near t = 0.8. Arms of 10 need about t = -1, past their far ends. A radius
    // of 0 stops at step 0.
    for (int32_t k = 0; k < kCutStepsMax; ++k) {
        const float t = StepFactor(k);
        q1 = Blend(t, corner, a);
        q2 = Blend(t, corner, b);
        if (Distance(q1, corner) >= 2.0f * radius)
            break;
    }
    const bool last = p == n - 1;
    std::vector<PointF> newPoints;
    std::vector<BYTE> newTypes;
    if (rounded) {
        // The controls sit halfway to the old corner: for a corner at (0, 0) and cuts at (20, 0)
        // and (0, 20) they are (10, 0) and (0, 10).
        newPoints = {q1, PointF((corner.X + q1.X) / 2, (corner.Y + q1.Y) / 2),
                     PointF((corner.X + q2.X) / 2, (corner.Y + q2.Y) / 2), q2};
        newTypes = {kLine, kBezier, kBezier, last ? kClosingBezier : kBezier};
    } else {
        newPoints = {q1, q2};
        newTypes = {kLine, last ? kClosingLine : kLine};
    }
    // The first point of the path has to stay a figure start after it is replaced.
    if (p == 0)
        newTypes.front() = kStart;
    std::vector<PointF> points(m_pPoints, m_pPoints + n);
    points.erase(points.begin() + p);
    points.insert(points.begin() + p, newPoints.begin(), newPoints.end());
    types.erase(types.begin() + p);
    types.insert(types.begin() + p, newTypes.begin(), newTypes.end());
    // A polyline kind has no Bezier points, so the rounded outline becomes a path; a chamfer keeps
    // its kind.
    if (rounded)
        m_nCurveKind = CURVE_PATH;
    SetPointsAndTypes(int32_t(points.size()), points.data(), types.data());
    // The corner is gone and later indices have shifted, so the old hit must not be used again.
    m_nHitPoint = -1;
}
