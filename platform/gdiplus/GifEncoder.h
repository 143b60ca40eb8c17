#pragma once
// Single-frame GIF89a writer over giflib. Colours map to a fixed palette by the nearest
// colour (a 6 x 6 x 6 cube and a grey ramp); pixels with alpha below 128 get the
// transparent index.
#include <QImage>
#include <QIODevice>
#include <QRgb>

namespace Gdiplus {

class GifEncoder {
public:
    static constexpr int kPaletteSize = 256;
    static constexpr int kTransparentIndex = 255;

    // Writes the image; false when it is empty, larger than 65535 on a side, or the
    // device refuses the bytes.
    static bool Write(const QImage& image, QIODevice* device);
    // Palette entry `index` as opaque RGB (the transparent entry is black).
    static QRgb PaletteColor(int index);
    // The palette index nearest to an opaque colour (never the transparent index).
    static int NearestIndex(QRgb color);
};

} // namespace Gdiplus
