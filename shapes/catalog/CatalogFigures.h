#pragma once
// What the catalogue builders share in their construction: points as fractions of the frame,
// retraced segments, and groups appended as figures of their own.
#include "core/FloatToInt.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <initializer_list>
#include <vector>

namespace catalog {

// The geometry rectangle; (a, b) is the point a of the width and b of the height in.
struct Frame {
    float x, y, w, h;
    Gdiplus::PointF operator()(float a, float b) const { return {x + a * w, y + b * h}; }
};

// A line out and back in a figure of its own: it strokes once and encloses nothing.
inline void AddRetraced(Gdiplus::GraphicsPath& group, Gdiplus::PointF p, Gdiplus::PointF q)
{
    group.StartFigure();
    group.AddLine(p, q);
    group.AddLine(q, p);
}

inline void AddClosed(Gdiplus::GraphicsPath& group, std::initializer_list<Gdiplus::PointF> points)
{
    group.AddPolygon(points.begin(), int(points.size()));
}

// Appends the group to the output as figures of their own and empties it for the next.
inline void AppendGroup(Gdiplus::GraphicsPath* pOut, Gdiplus::GraphicsPath& group)
{
    if (group.GetPointCount() > 0)
        pOut->AddPath(&group, FALSE);
    group.Reset();
}

// A coordinate as the whole-unit figures take it: truncated toward zero, pinned to what an int
// holds.
inline int32_t WholeUnit(float v)
{
    return TruncToInt(v);
}

inline Gdiplus::Rect WholeBox(float x, float y, float w, float h)
{
    return Gdiplus::Rect(WholeUnit(x), WholeUnit(y), WholeUnit(w), WholeUnit(h));
}

} // namespace catalog
