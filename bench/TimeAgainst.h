#pragma once
// Times our code against a baseline in the same iterations of one benchmark, so that the
// figures compare like with like whatever the machine's load.
#include <benchmark/benchmark.h>

#include <chrono>

// Runs `ours`, then `base`, in every iteration and reports ours / base as the "ratio" counter.
template <typename Ours, typename Base>
void TimeAgainst(benchmark::State& state, Ours ours, Base base)
{
    using Clock = std::chrono::steady_clock;
    double oursNs = 0, baseNs = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        ours();
        const Clock::time_point t1 = Clock::now();
        base();
        const Clock::time_point t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        baseNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
}
