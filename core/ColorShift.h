#pragma once
// Lightness shifts that wrap, for painters that shade band after band from one colour.
#include <cstdint>

// A 0x00RRGGBB colour with its packed-HLS lightness byte moved by `amount` in 8-bit
// arithmetic: it wraps instead of stopping at black or white.
int32_t WrapLightness(int32_t rgb, int32_t amount);
