#pragma once
// The conical gradient of fill type 7 as a fan of narrow pie slices, shared by shapes and
// curves: the colour steps, one fan about a centre direction, and the sector layouts of
// gradient styles 19 to 21. GDI+ has no angular brush.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

namespace Gdiplus {
class Graphics;
}

// Most colour steps one fan paints, whatever count a file gives.
inline constexpr int32_t kMaxConicalSteps = 300;

// A stored step count as the fan uses it: 1 to kMaxConicalSteps, read unsigned.
int32_t ConicalFanSteps(int32_t stored);

// The colour steps from the fill colour to the second fill colour, opaque; step 0 is the fill
// colour itself, also when there is a single step; each channel wraps past 255.
class ConicalSteps {
public:
    ConicalSteps(COLORREF from, COLORREF to, int32_t n);
    Gdiplus::Color At(int32_t k) const;

private:
    COLORREF m_from;
    float m_dr = 0.0f;
    float m_dg = 0.0f;
    float m_db = 0.0f;
};

// The sectors of gradient styles 19 to 21: each sector's width and the centres in painting
// order, in degrees.
struct ConicalSectorLayout {
    int32_t nStyle;
    float fWidth;
    int32_t nCount;
    float aCentres[4];
};
// The layout of a gradient style, or null for a style without sectors.
const ConicalSectorLayout* FindConicalSectorLayout(int32_t style);

// One fan in `circle` centred on the direction `centre`: the fill colour astride it, then each
// step on both sides, growing away from it. On a raster surface the slices are worked out per
// pixel; elsewhere (vector output, recording) each slice is filled as its own pie.
void PaintConicalFan(Gdiplus::Graphics& graphics, const Gdiplus::RectF& circle, float centre, float slice, int32_t n,
                     const ConicalSteps& steps);
