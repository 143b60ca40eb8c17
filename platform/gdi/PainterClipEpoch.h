#pragma once
// Setting a clip path on a painter makes Qt rasterise it again, which costs far more than the
// fill that follows. A Graphics therefore applies its clip only when it changed, and everyone
// else who sets a clip on a painter steps this counter so that the Graphics applies its own
// clip again. Painters belong to one thread, so the counter does too.
#include <cstdint>

namespace PainterClipEpoch {

inline uint64_t& Counter()
{
    thread_local uint64_t epoch = 0;
    return epoch;
}

inline uint64_t Current() { return Counter(); }

// Call after any change to a painter's clip made outside a Graphics' own clip set-up.
inline uint64_t Step() { return ++Counter(); }

} // namespace PainterClipEpoch
