#pragma once
// How chart layouts turn fractions into coordinates: a fraction of a length truncated toward
// zero, with a zero or non-finite divisor giving fraction 0, so that no empty range, zero total
// or zero range ever reaches an integer conversion as infinity or NaN.
#include "core/FloatToInt.h"

#include <cmath>
#include <cstdint>

// num / den, or 0 when den is 0 or the quotient is not finite.
inline float ChartFraction(float num, float den)
{
    if (den == 0.0f)
        return 0.0f;
    const float f = num / den;
    return std::isfinite(f) ? f : 0.0f;
}

// trunc(num / den * length): the coordinate a value takes on a scale; 0 for a zero divisor.
inline int32_t ChartFractionToCoord(float num, float den, float length)
{
    return TruncToInt(ChartFraction(num, den) * length);
}

// The same in double precision, for the layouts whose heights are worked out in double.
inline double ChartRatio(double num, double den)
{
    if (den == 0.0)
        return 0.0;
    const double f = num / den;
    return std::isfinite(f) ? f : 0.0;
}
