#pragma once
// Hue, saturation and intensity of a colour, as the Colorize effect weighs a colour by its
// intensity. Angles, spreads and percentages in 32-bit floats with the constants as written;
// a black colour's saturation reads past 100 % and is kept to its byte.
#include "platform/mfc/Colorref.h"

#include <cstdint>

// The quadrant-aware angle of (x, y) in radians; pi / 2 for the zero vector.
float AngleOfVector(float x, float y);
// Intensity in bits 16 to 23, saturation in 8 to 15 and hue in 0 to 7, each 0 to 255.
int32_t RgbToHsi(COLORREF colour);
