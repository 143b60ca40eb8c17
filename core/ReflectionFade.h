#pragma once
// What the reflections of curves and symbols share: the gap below the object and the fade of
// the mirrored outline, both by effect style.
#include "platform/gdiplus/LinearGradientBrush.h"

#include <cstdint>

// The reflection's gap below the object: 2, 4 for styles 4 to 6, 6 for styles 7 to 9.
inline int32_t ReflectionGap(int32_t style)
{
    if (style >= 4 && style <= 6)
        return 4;
    if (style >= 7 && style <= 9)
        return 6;
    return 2;
}

// The blend of the fade: short for styles 1, 4 and 7, long for 2, 5 and 8, plain otherwise.
inline void SetReflectionFade(Gdiplus::LinearGradientBrush& brush, int32_t style)
{
    static constexpr float kFactors[4] = {0.0f, 0.5f, 1.0f, 1.0f};
    static constexpr float kShort[4] = {0.0f, 0.125f, 0.35f, 1.0f};
    static constexpr float kLong[4] = {0.0f, 0.25f, 0.55f, 1.0f};
    if (style == 1 || style == 4 || style == 7)
        brush.SetBlend(kFactors, kShort, 4);
    else if (style == 2 || style == 5 || style == 8)
        brush.SetBlend(kFactors, kLong, 4);
}
