#pragma once
// The Microsoft C runtime's rand(): RAND_MAX 32767 and its linear congruential sequence.
// Painters scale results by 32767, and glibc's rand() reaches 2^31 - 1, so they call these.
#include <cstdint>

constexpr int MSVC_RAND_MAX = 32767;

// Next value in 0..32767; one process-wide state, 1 until seeded.
int MsvcRand();
// Sets the process-wide state.
void MsvcSrand(uint32_t seed);
