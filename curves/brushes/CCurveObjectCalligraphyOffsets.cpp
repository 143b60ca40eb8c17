// The calligraphy offset routines: half widths along the stroke turned into two offset point
// lists, one on each side of the curve's points.
#include "curves/CCurveObject.h"
#include "curves/brushes/CalligraphyGeometry.h"

#include <cmath>

using Gdiplus::PointF;

namespace {

// first = p + h·d, second its mirror through p.
void Offset(const PointF& p, const PointF& d, float h, PointF& first, PointF& second)
{
    first = PointF(p.X + h * d.X, p.Y + h * d.Y);
    second = PointF(2.0f * p.X - first.X, 2.0f * p.Y - first.Y);
}

} // namespace

void CCurveObject::ComputeTaperOffsets(PointF* first, PointF* second, float taper, float width) const
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (!first || !second || n < 2)
        return;
    const PointF* p = m_pPoints;
    float h = 0.0f;
    PointF d;
    for (int32_t i = 0; i <= n - 2; ++i) {
        h = width / 2.0f * (1.0f - taper * float(i) / float(n - 1));
        d = calligraphy::OffsetDirection(p[i], p[i + 1]);
        Offset(p[i], d, h, first[i], second[i]);
    }
    Offset(p[n - 1], d, h, first[n - 1], second[n - 1]);
}

void CCurveObject::ComputeSwellOffsets(int32_t peak, PointF* first, PointF* second) const
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (!first || !second || n < 1)
        return;
    const PointF* p = m_pPoints;
    const float w = m_fBrushWidth;
    const int32_t k = peak == 0 ? int32_t(float(n - 1) * 0.5f) : peak;
    first[0] = second[0] = p[0];
    first[n - 1] = second[n - 1] = p[n - 1];
    for (int32_t i = 1; i <= n - 2; ++i) {
        const float h = i <= k ? w / 2.0f * float(i) / float(k) : w / 2.0f * float(n - i) / (float(n) * 0.5f);
        Offset(p[i], calligraphy::OffsetDirection(p[i], p[i + 1]), h, first[i], second[i]);
    }
}

void CCurveObject::ComputeGrowOffsets(PointF* first, PointF* second, float growth) const
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (!first || !second || n < 1)
        return;
    const PointF* p = m_pPoints;
    first[0] = second[0] = p[0];
    for (int32_t i = 1; i <= n - 1; ++i) {
        const float h = m_fBrushWidth / 2.0f * growth * float(i) / float(n - 1);
        Offset(p[i], calligraphy::OffsetDirection(p[i - 1], p[i]), h, first[i], second[i]);
    }
}

void CCurveObject::ComputeWaistOffsets(PointF* first, PointF* second) const
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (!first || !second || n < 2)
        return;
    const PointF* p = m_pPoints;
    const float half = m_fBrushWidth / 2.0f;
    PointF d;
    for (int32_t i = 0; i <= n - 2; ++i) {
        const float h = float(i) <= float(n) * 0.5f - 1.0f ? half * (1.0f - float(i) / (0.8f * float(n) - 1.0f))
                                                           : half * float(i) / float(n - 1);
        d = calligraphy::OffsetDirection(p[i], p[i + 1]);
        Offset(p[i], d, h, first[i], second[i]);
    }
    Offset(p[n - 1], d, half, first[n - 1], second[n - 1]);
}

void CCurveObject::ComputeBeadOffsets(PointF* first, PointF* second) const
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (!first || !second || n < 2)
        return;
    const PointF* p = m_pPoints;
    const float half = m_fBrushWidth / 2.0f;
    float h = 0.0f;
    PointF d;
    for (int32_t i = 0; i <= n - 2; ++i) {
        h = i % 2 == 0 ? half : 0.6f * half;
        d = calligraphy::OffsetDirection(p[i], p[i + 1]);
        Offset(p[i], d, h, first[i], second[i]);
    }
    Offset(p[n - 1], d, h, first[n - 1], second[n - 1]);
}

BOOL CCurveObject::ComputeSegmentOffsets(float width, const PointF& start, const PointF& end, PointF* upperStart,
                                         PointF* lowerStart, PointF* upperEnd, PointF* lowerEnd) const
{
    if (!upperStart || !lowerStart || !upperEnd || !lowerEnd)
        return FALSE;
    const float dx = end.X - start.X, dy = end.Y - start.Y;
    const float h = width / 2.0f;
    const float l = m_bBrushShrink ? 0.45f * h : h;
    if ((dy <= 0.0f && dx > 0.0f) || (dy > 0.0f && dx <= 0.0f) || (dx == 0.0f && dy < 0.0f)) {
        const float theta = dx == 0.0f ? 1.5707964f : std::atan(std::fabs(dy) / std::fabs(dx));
        const float s = std::sin(theta), c = std::cos(theta);
        *upperEnd = PointF(end.X + s * l, end.Y + c * l);
        *lowerEnd = PointF(end.X - s * l, end.Y - c * l);
        *upperStart = PointF(start.X + s * h, start.Y + c * h);
        *lowerStart = PointF(start.X - s * h, start.Y - c * h);
        return TRUE;
    }
    if ((dy < 0.0f && dx < 0.0f) || (dy > 0.0f && dx > 0.0f)) {
        const float theta = std::atan(std::fabs(dx) / std::fabs(dy));
        const float s = std::sin(theta), c = std::cos(theta);
        *upperEnd = PointF(end.X + c * l, end.Y - s * l);
        *lowerEnd = PointF(end.X - c * l, end.Y + s * l);
        *upperStart = PointF(start.X + c * h, start.Y - s * h);
        *lowerStart = PointF(start.X - c * h, start.Y + s * h);
        return TRUE;
    }
    return FALSE;
}
