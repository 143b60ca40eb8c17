/*
 * Turns a colour into packed hue, saturation and intensity by geometry: hue is an angle in the
 * plane across the grey axis, saturation the angle away from that axis. AngleOfVector serves both.
 */
#include "images/effects/RgbToHsi.h"

#include <cmath>

float AngleOfVector(float x, float y)
{
    constexpr float kPi = 3.1415925f;
    constexpr float kHalfPi = 1.5707963f;
    // Taken first, since the divisions by x below need it non-zero.
    if (x == 0)
        return y >= 0 ? kHalfPi : -kHalfPi;
    if (y == 0 && x < 0)
        return kPi;
    if (x > 0)
        return std::atan(y / x);
    if (y >= 0)
        return kPi - std::atan(-y / x);
    return std::atan(y / x) - kPi;
}

int32_t RgbToHsi(COLORREF colour)
{
    const int r = int(colour & 0xFF), g = int((colour >> 8) & 0xFF), b = int((colour >> 16) & 0xFF);
    const int e = (r + g + b) / 3;
    const float sqrt2 = std::sqrt(2.0f), sqrt6 = std::sqrt(6.0f);
    // The 150 degrees put red near 0, green near 120 and blue near 240.
    float hue = AngleOfVector(float(g - r) / sqrt2, float(2 * b - r - g) / sqrt6) * 57.295784f + 150.0f;
    if (hue >= 360.0f)
        hue -= 360.0f;
    else if (hue < 0.0f)
        hue += 360.0f;
    const float fe = float(e);
    const float spread = std::sqrt((float(r) - fe) * (float(r) - fe) + (float(g) - fe) * (float(g) - fe) +
                                   (float(b) - fe) * (float(b) - fe));
    const float saturation = AngleOfVector(fe, spread) * 100.0f / std::atan(sqrt6);
    const float intensity = fe / 2.55f;
    // Grey has no direction; without this its zero vector would read as 90 + 150 = 240 degrees.
    if (saturation == 0 || intensity == 0)
        hue = 0;
    // The bytes are scaled in double from the float values.
    const int32_t i = int32_t(double(intensity) / 100.0 * 255.0);
    // Black reaches about 132.8 %, so 338, which the mask below turns into 82.
    const int32_t s = int32_t(double(saturation) / 100.0 * 255.0);
    const int32_t h = int32_t(double(hue) / 360.0 * 255.0);
    return ((i & 0xFF) << 16) | ((s & 0xFF) << 8) | (h & 0xFF);
}
