#pragma once
// The tiled motifs of the pattern fill: one tile of a numbered pattern drawn into the fill's
// scratch path with its motif pen and its Front2 brush.
#include <cstdint>

namespace Gdiplus {
class Brush;
class Graphics;
class GraphicsPath;
class Pen;
}

struct PatternTile {
    Gdiplus::Graphics& graphics;
    Gdiplus::GraphicsPath& path; // scratch, left empty after every paint
    Gdiplus::Pen& pen;           // the motif pen; pattern 43 dashes it for the rest of the fill
    const Gdiplus::Brush& fill;  // Front2, for the closed figures
    int32_t x;                   // tile origin
    int32_t y;
    uint32_t w;                  // tile size
    uint32_t h;
};

// Paints one tile of `pattern`. False, painting nothing, for the numbers that have no tiled
// motif of their own (the rosettes 18..26, the symbol 53, the hatches 55..63, 64 and numbers
// outside 0..73).
bool PaintTileMotif(int32_t pattern, PatternTile& tile);
