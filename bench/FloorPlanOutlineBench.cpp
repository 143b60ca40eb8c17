// Floor-plan outlines with many figures: a garden wall 10,000 units long (1,250 posts and the
// lines between them) and the planting of kind 236 (360 nine-point leaves), each built whole
// as the shape's outline is. The garden wall runs beside a baseline that adds the same
// rectangles and lines straight to a path.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

CDrawObject FloorPlan(int32_t category, int32_t kind, int32_t w, int32_t h)
{
    return CDrawObject(6, category, kind, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE, RGB(0x30, 0xA0, 0x40), 0, 0, w, h);
}

// The shape's painted outline built whole, once an iteration.
void BuildEach(benchmark::State& state, int32_t category, int32_t kind, int32_t w, int32_t h)
{
    BenchPageView view;
    CDrawObject shape = FloorPlan(category, kind, w, h);
    for (auto _ : state) {
        Gdiplus::GraphicsPath path;
        shape.BuildFloorPlanPath(&path, 0, 0, w, h);
        benchmark::DoNotOptimize(path.GetPointCount());
    }
}

void BM_GardenWall10000Build(benchmark::State& state) { BuildEach(state, 11, 30, 10000, 20); }
BENCHMARK(BM_GardenWall10000Build)->Unit(benchmark::kMicrosecond);

void BM_GardenWall10000Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        Gdiplus::GraphicsPath path;
        for (int i = 0; i < 1250; ++i) {
            path.AddRectangle(Gdiplus::RectF(float(8 * i), 7.0f, 4.0f, 6.0f));
            if (i < 1249) {
                path.StartFigure();
                path.AddLine(float(8 * i + 4), 10.0f, float(8 * i + 8), 10.0f);
            }
        }
        benchmark::DoNotOptimize(path.GetPointCount());
    }
}
BENCHMARK(BM_GardenWall10000Baseline)->Unit(benchmark::kMicrosecond);

void BM_Planting236Build(benchmark::State& state) { BuildEach(state, 18, 236, 300, 300); }
BENCHMARK(BM_Planting236Build)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
