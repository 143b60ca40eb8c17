#include "platform/gdiplus/PathLimits.h"

#include "platform/gdiplus/Matrix.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

bool InRange(REAL v) { return std::isfinite(v) && std::fabs(v) <= kMaxPathCoordinate; }

// Box comparisons past this many stop the count: they cost more than any sound path needs.
constexpr size_t kMaxBoxComparisons = 4000000;

struct SegmentBox {
    REAL x0, x1, y0, y1;
};

void AddSegment(std::vector<SegmentBox>& boxes, const PointF& a, const PointF& b)
{
    boxes.push_back({std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
}

} // namespace

Status CheckPathCoordinates(const std::vector<PointF>& points, const Matrix* matrix)
{
    for (const PointF& p : points) {
        const PointF q = matrix ? matrix->Map(p) : p;
        if (!InRange(q.X) || !InRange(q.Y))
            return ValueOverflow;
    }
    return Ok;
}

Status CheckPathValue(REAL value) { return InRange(value) ? Ok : ValueOverflow; }

Status CheckWindingOutlineWork(const std::vector<PointF>& points, const std::vector<BYTE>& types)
{
    if (points.size() > kMaxOutlinePoints)
        return OutOfMemory;
    // Every segment of every figure, its closing one included.
    std::vector<SegmentBox> boxes;
    boxes.reserve(points.size());
    size_t figureStart = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool last = i + 1 == points.size() || (types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
        if (!last)
            AddSegment(boxes, points[i], points[i + 1]);
        else {
            AddSegment(boxes, points[i], points[figureStart]);
            figureStart = i + 1;
        }
    }
    std::sort(boxes.begin(), boxes.end(), [](const SegmentBox& a, const SegmentBox& b) { return a.x0 < b.x0; });
    // Each segment meets its neighbours (one pair per segment); the pairs beyond are where
    // crossings may be.
    const size_t budget = boxes.size() + kMaxOutlineSegmentPairs;
    size_t pairs = 0, comparisons = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size() && boxes[j].x0 <= boxes[i].x1; ++j) {
            if (++comparisons > kMaxBoxComparisons)
                return OutOfMemory;
            if (boxes[j].y0 <= boxes[i].y1 && boxes[i].y0 <= boxes[j].y1 && ++pairs > budget)
                return OutOfMemory;
        }
    }
    return Ok;
}

} // namespace Gdiplus
