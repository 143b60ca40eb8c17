// Building the outlines of 1,000 freehand curves of 200 points (the cardinal spline through the
// points and the outline-effects pass that stores the page copy) against building the same
// polylines directly as QPainterPath in the same run; "ratio" is ours over the baseline.
#include "curves/CCurveObject.h"

#include "bench/BenchRatio.h"

#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kCurves = 1000;
constexpr int kPointsPerCurve = 200;

std::vector<Gdiplus::PointF> StrokePoints(int seed)
{
    std::vector<Gdiplus::PointF> p;
    p.reserve(kPointsPerCurve);
    for (int i = 0; i < kPointsPerCurve; ++i)
        p.emplace_back(float(i * 3 + seed % 40), 100.0f + 40.0f * std::sin(float(i + seed) * 0.1f));
    return p;
}

void BM_FreehandOutlineAgainstQPainterPath(benchmark::State& state)
{
    std::vector<std::unique_ptr<CCurveObject>> curves;
    std::vector<std::vector<Gdiplus::PointF>> strokes;
    for (int i = 0; i < kCurves; ++i) {
        std::vector<Gdiplus::PointF> p = StrokePoints(i);
        strokes.push_back(p);
        curves.push_back(std::make_unique<CCurveObject>(p.data(), kPointsPerCurve, CURVE_FREEHAND, 0, 1.0f, 0, 0, 0));
    }
    TimeAgainstPerIteration(
        state, "qpainterpath_us",
        [&] {
            for (auto& c : curves) {
                Gdiplus::GraphicsPath path;
                c->BuildPath(&path);
                c->ApplyPathEffects(&path);
                benchmark::DoNotOptimize(path.GetPointCount());
            }
        },
        [&] {
            for (const auto& s : strokes) {
                QPainterPath path;
                path.moveTo(s[0].X, s[0].Y);
                for (size_t k = 1; k < s.size(); ++k)
                    path.lineTo(s[k].X, s[k].Y);
                benchmark::DoNotOptimize(path.elementCount());
            }
        });
}
BENCHMARK(BM_FreehandOutlineAgainstQPainterPath)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
