#pragma once
// Plays an enhanced metafile onto a Graphics: the picture's frame is mapped onto a
// destination rectangle in the Graphics' world units, and each record draws as GDI would
// under the metafile's mapping mode, world transform and saved states. Pens, brushes and
// fonts are the created and the stock objects; lines, poly records (16- and 32-bit),
// rectangles, ellipses, arcs, chords, pies, paths and clip paths, pictures (STRETCHDIBITS,
// BITBLT, ALPHABLEND) and EXTTEXTOUTW draw; other records are skipped. The Graphics' own
// state (transform, clip) is as before afterwards.
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}

namespace Emf {

// InvalidParameter for a null Graphics or a destination that is not finite.
Gdiplus::Status PlayEnhMetaFile(Gdiplus::Graphics* graphics, const EnhMetaFile& metafile,
                                const Gdiplus::RectF& destination);

} // namespace Emf
