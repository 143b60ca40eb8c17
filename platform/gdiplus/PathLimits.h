#pragma once
// What the path algorithms (flattening, widening, the winding outline) can compute: finite
// coordinates within a fixed range, and a winding outline whose figures cross a bounded
// number of times. A path beyond these is left as it is, with the status saying why.
#include "platform/gdiplus/GdiplusTypes.h"

#include <vector>

namespace Gdiplus {

class Matrix;

// The largest coordinate, in either direction, the path algorithms take. Page coordinates
// and anchors of whole-number points fit with room to spare.
inline constexpr REAL kMaxPathCoordinate = 1.0e10f;

// The most pairs of outline segments whose boxes meet that the winding outline examines,
// beyond one per segment and its neighbour: the work of the union grows with their crossings.
inline constexpr size_t kMaxOutlineSegmentPairs = 20000;
// The most line points the winding outline takes: coinciding figures of many points (repeat
// copies of a large curved outline) take the union seconds even without crossings.
inline constexpr size_t kMaxOutlinePoints = 10000;

// Ok when every point (mapped by `matrix`, if any) is finite and within kMaxPathCoordinate,
// else ValueOverflow.
Status CheckPathCoordinates(const std::vector<PointF>& points, const Matrix* matrix = nullptr);

// Ok when `value` (a pen width, a flatness) is finite and within kMaxPathCoordinate, else
// ValueOverflow.
Status CheckPathValue(REAL value);

// Ok when the line figures can be outlined within the budget, else OutOfMemory.
Status CheckWindingOutlineWork(const std::vector<PointF>& points, const std::vector<BYTE>& types);

} // namespace Gdiplus
