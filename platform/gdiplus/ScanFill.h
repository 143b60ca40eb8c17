#pragma once
// Opaque solid fills of any figure scan-converted here and written into the image as spans.
// The raster engine's rasteriser is slow on slanted edges and its span set-up costs more than
// the pixels of a large fill; here each edge leaves signed cover and area in the few cells it
// crosses on each row, and a sweep along each row's cells gives every edge pixel its exact
// covered area (of the outline on the engine's 1/64 pixel grid, curves flattened about as
// finely as the engine flattens them) while a run of full coverage is written as one colour.
// Inside the figure the pixels are the colour itself, as the engine's are; an edge pixel may
// differ from the engine's by a few levels.
#include <QRect>

class QColor;
class QPainter;

namespace Gdiplus {

class GraphicsPath;

class ScanFill {
public:
    // Fills `path` (world units, under its fill mode) in the opaque `colour` on `painter`.
    // Draws nothing and returns false where the caller must fill: a translucent colour, a
    // painter that is not an antialiased raster one on a 32-bit RGB or premultiplied image,
    // opacity, a composition other than source over, a transform that turns or shears, a
    // point not finite or far off the device, a figure reaching outside `clear` (the device
    // area no clip edge cuts) or the image, or a figure going on past a close without a start.
    static bool Fill(QPainter& painter, const GraphicsPath& path, const QColor& colour, const QRect& clear);

    // While one lives on a thread, that thread's Graphics fills opaque colours here. Its edge
    // pixels are not the engine's, so it serves only a picture painted whole at once (an
    // output): a view repaints parts of its picture under clips the fill leaves to the engine,
    // and those must meet what a whole repaint shows.
    class WholePicture {
    public:
        WholePicture();
        ~WholePicture();
        WholePicture(const WholePicture&) = delete;
        WholePicture& operator=(const WholePicture&) = delete;
        static bool Active();
    };

    // The flatness of curves in device pixels (each control point within it of its chord):
    // where the engine's own flattening mostly puts the same points.
    static constexpr double kFlatness = 0.16;
};

} // namespace Gdiplus
