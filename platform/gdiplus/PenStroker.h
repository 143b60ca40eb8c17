#pragma once
// The area a pen covers along a path, for the pens a single QPen cannot draw: a dash cap
// unlike the line caps, triangle and anchor caps, custom and arrow caps (the line shortened
// under a filled head), compound bands, inset alignment and a nib transform. Graphics strokes
// the other pens natively (IsQtNative) and fills this outline for these.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <QPainterPath>

namespace Gdiplus {

class PenStroker {
public:
    // True when a QPen of the pen's width, join, miter limit, dash pattern and one cap style
    // draws exactly what the pen draws.
    static bool IsQtNative(const Pen& pen);
    // As IsQtNative for a path whose figures are all closed: no line cap shows there, custom
    // and arrow caps included, so only the dash ends need a cap Qt has.
    static bool IsQtNativeOnClosedFigures(const Pen& pen);
    static bool AllFiguresClosed(const GraphicsPath& path);
    // The covered area in the path's units, to fill with the path's own fill rule; curves are
    // flattened to `flatness`. A width of 0 or less is taken as 1 (Graphics draws width 0 as
    // one device pixel itself).
    static QPainterPath Outline(const Pen& pen, const GraphicsPath& path, REAL flatness = 0.25f);
    // As Outline, kept by everything Outline reads for the next call with the same: a page
    // repaints the same lines, and the outline of one with heads or anchors is a union of parts.
    static QPainterPath KeptOutline(const Pen& pen, const GraphicsPath& path, REAL flatness = 0.25f);
};

} // namespace Gdiplus
