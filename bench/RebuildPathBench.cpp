// Rebuilding the outlines of 1,000 shapes through the whole pipeline: plain, with an envelope
// (arcs and straight lines), with perspective, and with both. The plain run is the baseline:
// each effect run reports its time per shape and its ratio against plain shapes in the same
// run as the "ratio" counter.
#include "shapes/CDrawObject.h"

#include "bench/BenchPageView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 1000;

enum Effects { kPlain = 0, kEnvelopeArcs = 1, kEnvelopeLines = 2, kPerspective = 4 };

// 1,000 shapes on a grid of 40 x 25, outlined by rectangles and balloons (lines and
// Beziers), with the effects asked for.
std::vector<std::unique_ptr<CDrawObject>> MakeShapes(int effects)
{
    std::vector<std::unique_ptr<CDrawObject>> shapes;
    shapes.reserve(kShapes);
    for (int i = 0; i < kShapes; ++i) {
        const int32_t l = (i % 40) * 50, t = (i / 40) * 40;
        const int32_t category = i % 2 ? 124 : 1;
        const int32_t kind = i % 2 ? 1 : 15;
        auto s = std::make_unique<CDrawObject>(4, category, kind, 1.0f, 0, 0, TRUE, 0xF0CAA6, l, t, l + 45, t + 35);
        if (effects & (kEnvelopeArcs | kEnvelopeLines)) {
            s->m_nEnvelopeMode = effects & kEnvelopeArcs ? 1 : 4;
            const float L = float(l), T = float(t), R = float(l + 45), B = float(t + 35);
            const Gdiplus::PointF h[8] = {{L, T}, {(L + R) / 2, T - 8}, {R, T}, {R + 6, (T + B) / 2},
                                          {R, B}, {(L + R) / 2, B + 8}, {L, B}, {L - 6, (T + B) / 2}};
            for (int k = 0; k < 8; ++k)
                s->m_ptEnvelope[k] = h[k];
        }
        if (effects & kPerspective) {
            s->m_nPerspective = 1;
            s->m_ptPerspective[0].X += 5.0f;
            s->m_ptPerspective[1].X -= 5.0f;
        }
        shapes.push_back(std::move(s));
    }
    return shapes;
}

double RebuildAll(std::vector<std::unique_ptr<CDrawObject>>& shapes)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (auto& s : shapes) {
        Gdiplus::GraphicsPath path;
        s->RebuildPath(&path);
        benchmark::DoNotOptimize(path.GetPointCount());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_RebuildPath(benchmark::State& state)
{
    BenchPageView view;
    auto plain = MakeShapes(kPlain);
    auto shapes = MakeShapes(int(state.range(0)));
    double ours = 0.0, base = 0.0;
    for (auto _ : state) {
        const double t = RebuildAll(shapes);
        state.SetIterationTime(t);
        ours += t;
        state.PauseTiming();
        base += RebuildAll(plain);
        state.ResumeTiming();
    }
    state.counters["us_per_shape"] = benchmark::Counter(ours * 1e6 / kShapes, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = base > 0.0 ? ours / base : 0.0;
    shapes.clear();
    plain.clear();
}

} // namespace

BENCHMARK(BM_RebuildPath)
    ->Arg(kPlain)
    ->Arg(kEnvelopeArcs)
    ->Arg(kEnvelopeLines)
    ->Arg(kPerspective)
    ->Arg(kEnvelopeArcs | kPerspective)
    ->ArgName("effects")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
