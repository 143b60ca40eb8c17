#pragma once
// The smoke overlay: a 192 x 192 x 64 volume of noise (rows, columns, depth) sampled as a
// turbulence of eight octaves, with offsets taken from the millisecond clock.
#include <QImage>

#include <cstdint>
#include <vector>

inline constexpr int kSmokeRows = 192;
inline constexpr int kSmokeColumns = 192;
inline constexpr int kSmokeDepth = 64;

// The millisecond clock the smoke reads (32-bit, wrapping); tests put a fixed one in place.
using TickClock = uint32_t (*)();
TickClock SetTickClock(TickClock clock);
uint32_t TickCount();

// One pass: every pixel of `target` is `source`'s pulled toward the turbulence's gray. The
// noise is read with the fractions weighing each grid point and their complements the point
// one below it.
void ApplySmokePass(const std::vector<float>& noise, QImage& target, const QImage& source);
