#pragma once
// Plain text on a raster device drawn from glyph images: filling a text's outlines as one
// path costs many times what it takes to stamp each glyph from an image made once by the same
// antialiased fill. Images are kept per face, glyph, device size, eighth-pixel position and,
// for translucent colours only, colour (opaque ones share one coverage image); a glyph lands
// within a sixteenth of a pixel of where the outline would.
#include "platform/gdiplus/TextLayout.h"

#include <QColor>

class QPainter;

namespace Gdiplus {

class GlyphImageCache {
public:
    // Draws the glyphs of `layout` in `colour` through `painter`, whose transform maps world
    // units to device pixels. Draws nothing and returns false where stamped images would not
    // look like the outline fill: a vector or printing device, a transform that turns, shears
    // or mirrors, turned glyphs, glyphs over kMaxDeviceEm pixels, no antialiasing, or a
    // composition mode other than source over.
    static bool Draw(QPainter& painter, const TextLayout& layout, const QColor& colour);

    static constexpr double kMaxDeviceEm = 160;
};

} // namespace Gdiplus
