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
#include <QList>
#include <QRect>
#include <QtGlobal>

class QColor;
class QPainter;
class QPainterPath;

namespace Gdiplus::HairlineSpans {

// Strokes the straight lines of `lines` (world units, no curves) in `colour` on `painter`'s
// image as the engine strokes them with a solid pen one device pixel wide and flat caps,
// keeping only the pixels inside `clip` (device pixels, the rectangle the painter's clip keeps).
// A pixel inside is written as the whole line writes it, whatever the clip cuts off, so an area
// painted again under its own clip matches the paint of the whole device. Draws nothing and
// returns false where the caller must stroke: a painter that is not an antialiased raster one
// on a 32-bit RGB or premultiplied image, opacity, a composition other than source over, a
// transform that turns or shears, a curve, an end too far off the device, or an empty `clip`
// (a clip that is not one rectangle).
bool Stroke(QPainter& painter, const QPainterPath& lines, const QColor& colour, const QRect& clip);

// The dashes of `lines` (world units, straight lines only) as straight lines of their own, for
// a pen the engine's line drawer would dash: its drawer restarts the pattern where the device's
// edge cuts a line, so dashes moved across that edge by a scroll would change. Here `pattern`
// gives the lengths on and off in device pixels, begun `offset` pixels into it at each figure's
// start and measured along the lines at `scale` device pixels to a world unit; each dash reaches
// `extend` pixels past both its ends (caps). Empty where `lines` holds a curve, the pattern has
// no length or the lines would make more than a million dashes: the caller leaves those to the
// engine.
QPainterPath Dashes(const QPainterPath& lines, qreal scale, const QList<qreal>& pattern, qreal offset, qreal extend);

} // namespace Gdiplus::HairlineSpans
