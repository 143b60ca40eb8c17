#pragma once
// Lines one device pixel wide, antialiased, written into the image pixel by pixel instead of
// through the raster engine's line drawer. That drawer spends some 150 ns a pixel on a level
// line through pixel centres, which is where every level side of a shape lies once smooth
// painting moves the grid half a pixel; the outlines of a crowded page cost it several times
// their fills. The pixels are the drawer's own: each end held to 1/64 of a pixel, the line
// drawn column by column along its longer axis (or row by row), the two pixels about its
// centre sharing the coverage, the end pixels covered by the part of the line inside them,
// every line of a path drawn whole over the ones before. They match the drawer's to within
// one level on a few pixels in a thousand, where its own rounding of the slope differs.
#include <QRect>

class QColor;
class QPainter;
class QPainterPath;

namespace Gdiplus::HairlineSpans {

// Strokes the straight lines of `lines` (world units, no curves) in `colour` on `painter`'s
// image as the engine strokes them with a solid pen one device pixel wide and flat caps.
// Draws nothing and returns false where the caller must stroke: a painter that is not an
// antialiased raster one on a 32-bit RGB or premultiplied image, opacity, a composition other
// than source over, a transform that turns or shears, a curve, or a line reaching to within a
// pixel of the edge of `clear` (the device area no clip edge cuts).
bool Stroke(QPainter& painter, const QPainterPath& lines, const QColor& colour, const QRect& clear);

} // namespace Gdiplus::HairlineSpans
