#pragma once
// The primitive SVG elements the table and chart exports draw with, each with explicit
// presentation attributes, and the number formats every SVG writer uses: "%d", "%f" (six
// decimals) and "#%02x%02x%02x", always in the C locale.
#include "formats/CElement.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <QString>
#include <memory>

class CGraphObject;

QString SvgInt(int64_t value);
QString SvgFloat(double value);
// "#rrggbb" of a COLORREF, lower case.
QString SvgColor(COLORREF color);
// The same of an ARGB value's red, green and blue bytes.
QString SvgArgbColor(uint32_t argb);

// Each factory returns a new element owned by the caller; attributes in the order listed.
// "rect": id, x, y, width, height, stroke, stroke-width, then fill and fill-opacity, or fill none.
std::unique_ptr<CElement> MakeSvgRect(const QString& id, int x, int y, int width, int height, COLORREF stroke,
                                      int strokeWidth, COLORREF fill, float fillOpacity, BOOL filled);
// "line": id, x1, y1, x2, y2, stroke, stroke-width.
std::unique_ptr<CElement> MakeSvgLine(const QString& id, int x1, int y1, int x2, int y2, COLORREF stroke,
                                      int strokeWidth);
// "polyline": id, points, stroke, stroke-width, fill none.
std::unique_ptr<CElement> MakeSvgPolyline(const QString& id, const QString& points, COLORREF stroke, int strokeWidth);
// "polygon": id, points, stroke, stroke-width, fill (colour or none; no opacity).
std::unique_ptr<CElement> MakeSvgPolygon(const QString& id, const QString& points, COLORREF stroke, int strokeWidth,
                                         COLORREF fill, BOOL filled);
// "circle": id, cx, cy, r, stroke, stroke-width, fill (colour or none; no opacity).
std::unique_ptr<CElement> MakeSvgCircle(const QString& id, int cx, int cy, int r, COLORREF stroke, int strokeWidth,
                                        COLORREF fill, BOOL filled);
// "path": id, d, stroke, stroke-width, then fill and fill-opacity, or fill none.
std::unique_ptr<CElement> MakeSvgPath(const QString& id, const QString& pathData, COLORREF stroke, int strokeWidth,
                                      COLORREF fill, float fillOpacity, BOOL filled);
// "text" with the text: id, font-family, font-size, x, text-anchor (0 start, 1 middle, other
// end), y = y + height, textLength = width, and for a rotation above 0 a "transform" turning
// about the box's middle (anchor 0) or its bottom-left corner.
std::unique_ptr<CElement> MakeSvgText(const QString& id, const QString& text, const QString& fontFamily, int fontSize,
                                      int anchor, int rotation, int x, int y, int width, int height);
// The same "text" with its lines laid into the box as the table painters lay a cell: centred
// in its height and started, centred or ended by the anchor, x, text-anchor and y those of
// the first line, a "tspan" per line when there are more, and no "textLength", which readers
// would stretch the lines to; without a line laid (an empty text, no font size), x at the
// box's side or middle by the anchor and y at its bottom.
std::unique_ptr<CElement> MakeSvgBoxText(const QString& id, const QString& text, const QString& fontFamily,
                                         int fontSize, int anchor, int rotation, int x, int y, int width, int height);

// The chart's value range: the largest value of every series and category (from 0) and at
// least the axis maximum setting; the minimum setting, or 0 when it is below 0.001.
void GetChartValueRange(const CGraphObject& chart, float* maximum, float* minimum);
