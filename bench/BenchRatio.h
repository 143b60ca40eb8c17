#pragma once
// Times our code against a baseline in the same iterations of one benchmark, so that the
// figures compare like with like whatever the machine's load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

// What the two sides took over all iterations: wall time in nanoseconds and, when asked for,
// processor time of the whole process in clock ticks.
struct AgainstTimes {
    double oursNs = 0, baseNs = 0;
    double oursCpu = 0, baseCpu = 0;
};

// Runs `ours`, then `base`, in every iteration and sums each side's time. With `kCpu` the
// process's processor time is summed too (Qt fills on helper threads).
template <bool kCpu, typename Ours, typename Base>
AgainstTimes TimeBothSides(benchmark::State& state, Ours& ours, Base& base)
{
    using Clock = std::chrono::steady_clock;
    AgainstTimes t;
    for (auto _ : state) {
        std::clock_t c0 = 0, c1 = 0, c2 = 0;
        if constexpr (kCpu)
            c0 = std::clock();
        const Clock::time_point t0 = Clock::now();
        ours();
        if constexpr (kCpu)
            c1 = std::clock();
        const Clock::time_point t1 = Clock::now();
        base();
        if constexpr (kCpu)
            c2 = std::clock();
        const Clock::time_point t2 = Clock::now();
        t.oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        t.baseNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        t.oursCpu += double(c1 - c0);
        t.baseCpu += double(c2 - c1);
    }
    return t;
}

// Reports ours / base wall time as the "ratio" counter.
template <typename Ours, typename Base>
AgainstTimes TimeAgainst(benchmark::State& state, Ours&& ours, Base&& base)
{
    const AgainstTimes t = TimeBothSides<false>(state, ours, base);
    state.counters["ratio"] = t.baseNs > 0 ? t.oursNs / t.baseNs : 0.0;
    return t;
}

// As TimeAgainst, and each side's microseconds an iteration as "ours_us" and `baseCounter`.
template <typename Ours, typename Base>
void TimeAgainstPerIteration(benchmark::State& state, const char* baseCounter, Ours&& ours, Base&& base)
{
    const AgainstTimes t = TimeAgainst(state, ours, base);
    const double n = double(state.iterations());
    state.counters["ours_us"] = t.oursNs / n / 1000.0;
    state.counters[baseCounter] = t.baseNs / n / 1000.0;
}

// Reports ours / base processor time as "ratio" and wall time as "ratio_wall".
template <typename Ours, typename Baseline>
void RunAgainstBaseline(benchmark::State& state, Ours&& ours, Baseline&& baseline)
{
    const AgainstTimes t = TimeBothSides<true>(state, ours, baseline);
    state.counters["ratio"] = t.baseCpu > 0 ? t.oursCpu / t.baseCpu : 0;
    state.counters["ratio_wall"] = t.baseNs > 0 ? t.oursNs / t.baseNs : 0;
}
