#pragma once
// What the chart shapes share: the drawing area, shades of the fill colour by its lightness
// byte, the five shading stops kept in `m_gradient`, the buttons' rounded rectangle and the
// caption from cell 0. Drawers create every GDI+ object per paint; these only build or fill.
#include "platform/gdiplus/GraphicsPath.h"
#include "table/CTableObject.h"

#include <algorithm>
#include <cstdint>

// The drawing area of the object, relative to its top-left corner.
struct ShapeArea {
    float x = 0, y = 0, w = 0, h = 0;
    float Min() const { return std::min(w, h); }
    Gdiplus::RectF Rect() const { return Gdiplus::RectF(x, y, w, h); }
};
ShapeArea ShapeAreaOf(const CTableObject& table);

// The fill colour with `amount` added to its HLS lightness byte, wrapping modulo 256 (a
// negative amount lowers it, so a dark fill lowered turns light); opaque.
Gdiplus::Color FillShade(const CTableObject& table, int amount);

// One shading stop: the lightness change of the fill colour and the stop's position.
struct ShadeStop {
    int16_t amount;
    float position;
};
// The five stops a shaded shape paints with, as they now stand in `m_gradient`.
struct ShapeStops {
    Gdiplus::Color colors[5];
    float positions[5];
};
// Writes the five stops into entries 0..4 of the object's gradient block with the count 5 (the
// other entries stay) and returns them read back from the block, which the brush is built from.
ShapeStops StoreShadeStops(CTableObject& table, const ShadeStop (&stops)[5]);

// Fills `boundary` with a path gradient of the stops: position 0 at the boundary, 1 at its
// centre point.
void FillWithRadialStops(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& boundary, const ShapeStops& stops);
// A circle of whole-pixel centre and radius, as a figure of its own.
void AddWholePixelCircle(Gdiplus::GraphicsPath& path, int32_t cx, int32_t cy, int32_t r);

// The buttons' rounded rectangle: quarter arcs in whole-pixel squares of side trunc(m/4) at
// the four corners of the area, joined by straight edges, closed.
void AddButtonRoundRect(Gdiplus::GraphicsPath& path, const ShapeArea& area);

// Cell 0's text centred both ways in `layout`, in the table's text font and colour; an empty
// text draws nothing.
void DrawShapeCaption(Gdiplus::Graphics& g, const CTableObject& table, const Gdiplus::RectF& layout);
