#pragma once
// Where the soft bevels of shapes and text art move the lit copy of the outline, in multiples
// of the offset, by the light angle: 0 lights from the right, 180 from the left, 225, 270 and
// 315 from above; any other angle lights from the top left.
#include <cstdint>

struct BevelLightShift {
    int32_t sx;
    int32_t sy;
};

inline BevelLightShift BevelLightShiftOf(int32_t nLightAngle)
{
    struct Row {
        int32_t nAngle;
        BevelLightShift shift;
    };
    static constexpr Row kRows[] = {{0, {-1, 0}}, {180, {1, 0}}, {225, {1, 1}}, {270, {0, 1}}, {315, {-1, 1}}};
    for (const Row& r : kRows)
        if (r.nAngle == nLightAngle)
            return r.shift;
    return {1, 1};
}
