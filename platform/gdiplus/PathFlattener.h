#pragma once
// Turns the Bezier runs of GDI+ point and type arrays into line points, never farther than a
// flatness from the curve. Each Bezier is halved until its control points lie within the
// flatness of the chord, so the points fall where the native library puts them. Figure starts,
// closing flags and markers stay where they were.
#include "platform/gdiplus/GdiplusTypes.h"

#include <vector>

namespace Gdiplus {

class PathFlattener {
public:
    static void Flatten(std::vector<PointF>& points, std::vector<BYTE>& types, REAL flatness);
    // As Flatten, into `outPoints` and `outTypes` (emptied first, their room kept).
    static void FlattenInto(const std::vector<PointF>& points, const std::vector<BYTE>& types, REAL flatness,
                            std::vector<PointF>& outPoints, std::vector<BYTE>& outTypes);
    // The points of FlattenInto alone, for a caller that knows the kinds they take.
    static void FlattenPointsInto(const std::vector<PointF>& points, const std::vector<BYTE>& types, REAL flatness,
                                  std::vector<PointF>& outPoints);
    // Appends the points after `p0` that approximate the cubic p0 c1 c2 p3, ending at p3.
    static void FlattenCubic(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3, REAL flatness,
                             std::vector<PointF>& out);
};

} // namespace Gdiplus
