#pragma once
// Small solid fills on a raster device stamped from an image made once by the same fill: for a
// figure of a few pixels (a chart marker, an arrowhead, a handle) the raster engine's set-up
// costs many times the pixels it paints. Images are kept per outline relative to its whole
// device pixel, fill rule, antialiasing and colour; an integer shift leaves the rasterised
// coverage unchanged, so a stamp paints what the fill would.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QColor>
#include <Qt>

#include <functional>

class QPainter;
class QPainterPath;
class QTransform;

namespace Gdiplus {

class SmallFillCache {
public:
    // Fills `path` (world units; `painter`'s transform maps it to device pixels) in `colour`.
    // Draws nothing and returns false where a stamp would not do: a figure larger than
    // kMaxSide device pixels or with more than kMaxElements elements, curves under a scaling
    // transform, a non-raster device, or a composition mode other than source over.
    static bool Fill(QPainter& painter, const QPainterPath& path, const QColor& colour);
    // The same for a figure given as its points and point types (`makePath` builds the
    // equivalent QPainterPath, asked for only when no stamp is kept yet): a figure painted
    // again at another whole pixel is stamped without building a QPainterPath.
    static bool Fill(QPainter& painter, const PointF* points, const BYTE* types, int count, bool winding,
                     const QColor& colour, const std::function<QPainterPath()>& makePath);

    static constexpr int kMaxSide = 24;
    static constexpr int kMaxElements = 48;
};

} // namespace Gdiplus
