#pragma once
// What the science painters read of the shape in every paint: the geometry rectangle with its
// middle, the anchor and the flip flags by their meaning, and the anchor marker they show
// while the shape is selected.
#include <cstdint>
#include <span>

class CDrawObject;
namespace Gdiplus {
class Graphics;
class GraphicsPath;
class Pen;
} // namespace Gdiplus

namespace catalog {

struct PaintFrame {
    float x = 0, y = 0, w = 0, h = 0, cx = 0, cy = 0, ax = 0, ay = 0;
    bool bMirrored = false;    // left to right
    bool bUpsideDown = false;  // top to bottom

    void Take(const CDrawObject& shape);
};

// Whether the kind is one of `kinds`.
bool IsListed(std::span<const int32_t> kinds, int32_t kind);

// The shape's outline built into `path` by the category's builder over its rectangle, passed
// through the path effects (so it becomes the shape's outline) and stroked with the pen unless
// the kind is one of `unstroked`.
using OutlineBuilder = void (CDrawObject::*)(Gdiplus::GraphicsPath*, float, float, float, float);
void BuildAndStrokeOutline(CDrawObject& shape, OutlineBuilder build, Gdiplus::Graphics* pGraphics,
                           Gdiplus::Pen* pPen, Gdiplus::GraphicsPath& path, std::span<const int32_t> unstroked);

// While the shape is selected and its kind is one of `kinds`, the anchor marker outlined with
// a 1-unit pen of its own in the line colour, whatever the outline pen has become.
void DrawSelectedAnchor(CDrawObject& shape, Gdiplus::Graphics* pGraphics, std::span<const int32_t> kinds);

} // namespace catalog
