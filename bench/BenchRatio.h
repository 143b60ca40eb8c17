#pragma once
// Runs ours and a baseline one after the other in every iteration, so the two compare like
// with like, and reports ours over the baseline as the "ratio" (processor time of the whole
// process: Qt fills on helper threads too) and "ratio_wall" (wall time) counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

template <typename Ours, typename Baseline>
void RunAgainstBaseline(benchmark::State& state, Ours&& ours, Baseline&& baseline)
{
    double oursCpu = 0, baseCpu = 0, oursWall = 0, baseWall = 0;
    for (auto _ : state) {
        const std::clock_t c0 = std::clock();
        const auto t0 = std::chrono::steady_clock::now();
        ours();
        const std::clock_t c1 = std::clock();
        const auto t1 = std::chrono::steady_clock::now();
        baseline();
        const std::clock_t c2 = std::clock();
        const auto t2 = std::chrono::steady_clock::now();
        oursCpu += double(c1 - c0);
        baseCpu += double(c2 - c1);
        oursWall += std::chrono::duration<double>(t1 - t0).count();
        baseWall += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = baseCpu > 0 ? oursCpu / baseCpu : 0;
    state.counters["ratio_wall"] = baseWall > 0 ? oursWall / baseWall : 0;
}
