#pragma once
// Stroke outlines and winding-rule outlines of flattened GDI+ point and type arrays (line
// points only), producing closed figures.
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

namespace Gdiplus {

class PathWidener {
public:
    // Replaces the line figures by their stroke outline: per open figure one closed polygon
    // (left side, end cap, right side backwards, start cap), per closed figure two rings, the
    // left one forwards and the right one backwards. Square caps lengthen the end offsets by
    // half the width; triangle and round start caps end on the figure's first point again;
    // round caps are two quarter-circle Beziers, round joins are flattened to `flatness`. Points or a width beyond the path limits (PathLimits.h) leave the arrays
    // as they are and return ValueOverflow.
    static Status Widen(std::vector<PointF>& points, std::vector<BYTE>& types, const WidenStyle& stroke,
                        REAL flatness);
    // Replaces the line figures by the boundary of their union under the winding rule (open
    // figures count as closed). Each boundary starts at the vertex nearest the first point of
    // the figure it came from and keeps that figure's orientation. Points beyond the path
    // limits (ValueOverflow) or figures crossing too often to outline in bounded time
    // (OutOfMemory) leave the arrays as they are.
    static Status WindingOutline(std::vector<PointF>& points, std::vector<BYTE>& types);
};

} // namespace Gdiplus
