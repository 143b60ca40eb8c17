#pragma once
// Colour helpers every painter uses to derive shades, and the SVG colour keywords.
// RGB values here are 0x00RRGGBB (a GDI+ colour without alpha); packed HLS values hold
// lightness in byte 0, saturation in byte 1 and hue (0..255 for 0..360 degrees) in byte 2.
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

// One RGB component (0..1) of a hue in degrees between the HLS helper values m1 and m2.
// The hue is wrapped once into range.
float HueToRgbComponent(float m1, float m2, float hue);

// Integer conversion of 0x00RRGGBB to packed HLS; a grey gets hue 170.
int32_t RGBToHLS(int32_t rgb);
// Packed HLS back to 0x00RRGGBB (not lossless: pure red comes back as 255, 1, 1).
int32_t HLSToRGB(int32_t hls);

// The colour with its lightness lowered or raised by the low 8 bits of `amount`; the
// lightness byte wraps and is not clamped. Takes a COLORREF, returns 0x00RRGGBB.
DWORD DarkenColor(COLORREF color, int amount);
DWORD LightenColor(COLORREF color, int amount);

// The COLORREF of an SVG 1.1 colour keyword, compared without case and without trimming;
// 0 (black) when no keyword matches.
COLORREF ColorFromName(CString name);
