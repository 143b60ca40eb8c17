#pragma once
// What the three-dimensional bar, area and box charts share: the shade of a series colour, the
// front face of a block, and the oblique faces filled with a gradient or a solid colour and
// outlined.
#include "core/FloatToInt.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

namespace Gdiplus {
class Brush;
class Graphics;
class Pen;
}

// The shade of a face colour: its lightness lowered by `amount` with hue and saturation kept.
// These choices hold for every three-dimensional chart:
// - a lightness below `amount` goes to 0 (black in that hue) instead of wrapping round to a
//   light shade, so a dark series keeps dark side and top faces;
// - a scale whose maximum equals its minimum, a category total of 0 and a count of 0 give
//   every block the height (or length) 0: its faces collapse onto the floor;
// - a block of negative height is drawn downwards from its floor: its front face is the
//   rectangle between the floor and the value, as the other faces' corner formulas draw it.
COLORREF ChartFaceShade(COLORREF color, int32_t amount = 20);

// A point of a face from coordinates worked out wide, pinned to what an int holds.
inline Gdiplus::Point FacePoint(int64_t x, int64_t y) { return Gdiplus::Point(ClampToInt(x), ClampToInt(y)); }

// The front rectangle (x, top, w, h) of a block; a negative height or width becomes the same
// rectangle measured the other way.
Gdiplus::RectF FrontRect(int64_t x, int64_t top, int64_t w, int64_t h);

// Fills and outlines the front face.
void DrawFrontFace(Gdiplus::Graphics* pGraphics, const Gdiplus::RectF& rect, Gdiplus::Color fill,
                   const Gdiplus::Pen& outline);

// Fills the four-cornered face with a linear gradient laid over `on` from `from` to `to`
// (top to bottom when `vertical`, else left to right), repeated as tiles beyond it, then
// outlines the face.
void DrawGradientFace(Gdiplus::Graphics* pGraphics, const Gdiplus::Point (&face)[4], const Gdiplus::RectF& on,
                      Gdiplus::Color from, Gdiplus::Color to, bool vertical, bool gamma, const Gdiplus::Pen& outline);

// Fills the face with `fill` and outlines it.
void DrawSolidFace(Gdiplus::Graphics* pGraphics, const Gdiplus::Point (&face)[4], Gdiplus::Color fill,
                   const Gdiplus::Pen& outline);

// Top face and side face of an upright block of width w and depth d whose front face spans
// x..x + w and top..foot: the top face's gradient lies over `topOn` from `back` at its upper
// edge to `c`, the side face's over its own band from `c` to `back`.
void DrawBlockTopAndSide(Gdiplus::Graphics* pGraphics, int64_t x, int64_t top, int64_t foot, int64_t w, int64_t d,
                         const Gdiplus::RectF& topOn, Gdiplus::Color c, Gdiplus::Color back, const Gdiplus::Pen& outline);

// A square column of width w turned 45 degrees, its front edge at the middle: a left face from
// the shade to the colour, a diamond top in the colour and a right face from the colour to the
// shade, the two side faces sharing one gradient rectangle that the left face lies outside of,
// so it shows the ramp's repeated tile.
void DrawTurnedColumn(Gdiplus::Graphics* pGraphics, int64_t x, int64_t top, int64_t foot, int32_t w, Gdiplus::Color c,
                      Gdiplus::Color shade, const Gdiplus::Pen& outline);
