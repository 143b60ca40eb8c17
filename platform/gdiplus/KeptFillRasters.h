#pragma once
// Fills painted again from the pixels their earlier painting left. A page repainted fills the
// same outlines again, solid ones moved at most by whole pixels (a scroll, another update box),
// and the raster engine's set-up, scan conversion and texture sampling cost many times the
// blending of what they find. The engine fills a figure once on a clear canvas, by the same
// scale and whole pixels away (textures laid out between device pixels: at the same place),
// so the pixels are the engine's own to the bit, and only covered pixels are kept. A kept fill
// lands only where no clip edge and no device edge cuts it, or under a clip path it was kept
// with. One-off paints (an export) keep nothing.
#include <QRect>

#include <functional>

class QBrush;
class QPainter;
class QPainterPath;

namespace Gdiplus {

class GraphicsPath;

class KeptFillRasters {
public:
    // Fills `path` (world units) with `brush` (solid or texture) on `painter` from kept
    // pixels, keeping them the first time.
    // `clear` is the device area no clip edge crosses. Draws nothing and returns false where
    // the caller must fill: a figure larger than kMaxSide device pixels or reaching outside
    // `clear`, a painter that is not a raster one on a premultiplied image, a transform that
    // turns or shears, opacity, a composition other than source over, another brush, or inside a
    // OneOffPaint. `makePath` gives the figure as a QPainterPath, asked for only when pixels are
    // to be kept.
    // `clip`, when given, is the device path the fill is clipped to instead (a clip the painter
    // does not hold yet): the fill is kept clipped by it where it lies inside the figure's box.
    static bool Fill(QPainter& painter, const GraphicsPath& path, const QBrush& brush, const QRect& clear,
                     const std::function<QPainterPath()>& makePath, const QPainterPath* clip = nullptr);
    // As above for a figure already made as a QPainterPath (world units), kept from its second
    // fill on: the outline of a line being dragged is filled once.
    static bool Fill(QPainter& painter, const QPainterPath& path, const QBrush& brush, const QRect& clear);

    // Forgets every kept fill of the calling thread.
    static void Forget();
    // How many fills the calling thread keeps.
    static int KeptCount();

    // While one lives on a thread, that thread's fills are neither kept nor looked up.
    class OneOffPaint {
    public:
        OneOffPaint();
        ~OneOffPaint();
        OneOffPaint(const OneOffPaint&) = delete;
        OneOffPaint& operator=(const OneOffPaint&) = delete;
        static bool Active();
    };

    static constexpr int kMaxSide = 512;
    // Fills kept at their own place are filled on a canvas as large as the device up to here.
    static constexpr int kMaxCanvasSide = 4096;
};

} // namespace Gdiplus
