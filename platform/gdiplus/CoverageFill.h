#pragma once
// Translucent solid fills of any figure blended into the image as spans. The raster engine
// hands the spans of a large translucent fill to Qt's thread pool and waits for them: on one
// core, or for the thousands of fills of a page, the hand-overs cost more than the pixels. The
// engine here only finds the figure's coverage, filling it in opaque white on a clear canvas
// by the same scale and whole pixels away (where its coverage is the same), which it does on
// the calling thread; each covered pixel is then blended with the colour as the engine blends
// a pixel of that coverage. The pixels are the engine's own to the bit.
#include <QRect>

#include <functional>

class QColor;
class QPainter;
class QPainterPath;

namespace Gdiplus {

class GraphicsPath;

class CoverageFill {
public:
    // Fills `path` (world units) in the translucent `colour` on `painter`; `makePath` gives it
    // as a QPainterPath. Draws nothing and returns false where the caller must fill: an opaque
    // colour (the engine fills those on the calling thread), a painter that is not a raster
    // one on a 32-bit RGB or premultiplied image, opacity, a composition other than source over,
    // a transform that turns or shears, device coordinates the shift would not keep exact, or
    // a figure larger than kMaxSide or reaching outside `clear` (the device area no clip edge
    // cuts).
    static bool Fill(QPainter& painter, const GraphicsPath& path, const QColor& colour, const QRect& clear,
                     const std::function<QPainterPath()>& makePath);

    static constexpr int kMaxSide = 2048;
};

} // namespace Gdiplus
