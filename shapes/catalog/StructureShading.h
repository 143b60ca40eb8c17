#pragma once
// What the 3D Structure pieces and models share: shades of an ARGB colour and the bond width
// taken from a stored line width.
#include "core/ColorHelpers.h"
#include "platform/gdiplus/GdiplusTypes.h"

#include <algorithm>
#include <cmath>

namespace structure {

// Tubes wider than this would only repeat strokes nobody can tell apart.
constexpr int32_t kMaxBondWidth = 64;

// A COLORREF (0x00BBGGRR) as 0x00RRGGBB.
inline uint32_t Rgb(COLORREF c)
{
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The opaque colour with its lightness raised (or lowered, for a negative shift), held at
// black or white rather than wrapping round into a light ring between dark ones.
inline Gdiplus::ARGB ShiftLightness(Gdiplus::ARGB color, int32_t shift)
{
    const int32_t hls = RGBToHLS(int32_t(color & 0x00FFFFFFu));
    const int32_t lightness = std::clamp((hls & 0xFF) + shift, 0, 255);
    return 0xFF000000u | uint32_t(HLSToRGB((hls & 0xFFFF00) | lightness));
}

// The whole-unit bond width of a stored line width: 0 for a width that is not a number.
inline int32_t BondWidth(float fLineWidth)
{
    if (!std::isfinite(fLineWidth))
        return 0;
    return int32_t(std::clamp(std::trunc(fLineWidth), 0.0f, float(kMaxBondWidth)));
}

} // namespace structure
