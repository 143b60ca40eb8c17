#pragma once
// a x b / c in 64 bits, rounded to the nearest integer with halves away from zero, as the
// Windows call computes it; -1 when c is 0 or the result does not fit in 32 bits.
#include <cstdint>

// num / den rounded to the nearest integer, halves away from zero; den must not be 0.
constexpr int64_t RoundedDivide(int64_t num, int64_t den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return (num >= 0 ? num + den / 2 : num - den / 2) / den;
}

constexpr int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t q = RoundedDivide(int64_t(a) * b, c);
    return q > INT32_MAX || q < INT32_MIN ? -1 : int32_t(q);
}
