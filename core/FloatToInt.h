#pragma once
// Float to int conversion as the painters and handles need it: toward zero, with the values no
// int holds (and NaN) pinned instead of being undefined behaviour.
#include <cstdint>

inline int32_t TruncToInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483648.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return int32_t(v);
}

// A sum or difference of ints worked out wide, pinned to what an int holds.
inline int32_t ClampToInt(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
}
