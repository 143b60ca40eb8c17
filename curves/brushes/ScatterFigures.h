#pragma once
// The twenty built-in stamps of the scatter brush, as data: dots, leaves, flowers, a fir tree,
// grass and two font glyphs, each a list of parts in multiples of the stamp size.
#include "platform/gdiplus/GdiplusTypes.h"

#include <cstdint>
#include <span>

namespace Gdiplus {
class GraphicsPath;
}

namespace scatter {

enum class PartKind : uint8_t {
    Circle,      // diameter `size` centred at points[0]
    Ellipse,     // `size` x `size2` centred on the sample
    Rectangle,   // top-left points[0], `size` x `size2`
    Beziers,     // cubic Beziers of four points each, one figure
    Spline,      // cardinal spline through the points (default tension)
    SplineBezier,// cardinal spline through all but the last four points, then that Bezier
    Petals,      // `petals` closed splines through polar points (r, degrees from the petal's angle)
    Bubbles,     // seven circles rising above the sample, their spacing in the unshrunk size
    Glyph,       // the "Wingdings" character `glyph`
};

struct FigurePart {
    PartKind kind;
    const Gdiplus::PointF* points = nullptr;
    int32_t count = 0;
    bool closed = false;
    float size = 0.0f;
    float size2 = 0.0f;
    int32_t petals = 0;
    float theta0 = 0.0f;
    float thetaStep = 0.0f;
    // Turned by (sample mod turnEvery) * turnStep degrees about turnCentre (0: not turned).
    int32_t turnEvery = 0;
    float turnStep = 0.0f;
    Gdiplus::PointF turnCentre = {};
    bool heightUnshrunk = false; // y in multiples of the unshrunk brush width
    bool mirrored = false;       // x becomes 1 - x
    int32_t glyph = 0;
};

struct ScatterFigure {
    int32_t style;
    std::span<const FigurePart> parts;
    int32_t firstSample; // the figure is made from this sample on
};

// The figure of style 1..20; null for any other style.
const ScatterFigure* FindScatterFigure(int32_t style);

// Appends the figure for sample `index` at `at`: `w` the current stamp size, `w0` the brush
// width. Each part is its own figure.
void AddScatterFigure(Gdiplus::GraphicsPath& out, const ScatterFigure& figure, Gdiplus::PointF at, float w, float w0,
                      uint32_t index);

} // namespace scatter
