// Building, flattening and widening a 1,000-segment path with GraphicsPath against the same
// work done directly with QPainterPath in the same run. Each benchmark times both sides per
// iteration and reports their ratio (ours / Qt) as the "ratio" counter.
#include "bench/BenchRatio.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace Gdiplus;

namespace {

// Both libraries are fed from one cached list of control points, so the two sides of each ratio
// work on the same curve. BuildOurs and BuildQt turn that list into a path. BM_Build times just
// that step, while BM_Flatten and BM_Widen build both paths before the timing starts and measure
// only the later work.
constexpr int kSegments = 1000;

// A wavy chain of Bezier segments, 3 x 1000 + 1 points.
const std::vector<PointF>& ChainPoints()
{
    static const std::vector<PointF> points = [] {
        std::vector<PointF> p;
        p.reserve(3 * kSegments + 1);
        p.emplace_back(0.0f, 0.0f);
        // Each segment starts where the one before it ended, so it adds three points, not four.
        // For i = 1 the controls are (13, -40) and (17, -40) and the end is (20, 4.2).
        for (int i = 0; i < kSegments; ++i) {
            const float x = float(i) * 10.0f;
            const float s = (i % 2) ? -1.0f : 1.0f;
            p.emplace_back(x + 3.0f, 40.0f * s);
            p.emplace_back(x + 7.0f, 40.0f * s);
            p.emplace_back(x + 10.0f, float(std::sin(double(i))) * 5.0f);
        }
        return p;
    }();
    return points;
}

GraphicsPath BuildOurs()
{
    const std::vector<PointF>& p = ChainPoints();
    GraphicsPath path;
    path.AddBeziers(p.data(), INT(p.size()));
    return path;
}

QPainterPath BuildQt()
{
    const std::vector<PointF>& p = ChainPoints();
    QPainterPath path;
    path.moveTo(p[0].X, p[0].Y);
    // Point 0 went into moveTo. With 3,001 points i runs 1, 4, ... 2998, and the last cubic uses
    // points 2998 to 3000.
    for (size_t i = 1; i + 2 < p.size(); i += 3)
        path.cubicTo(p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, p[i + 2].X, p[i + 2].Y);
    return path;
}

void BM_Build(benchmark::State& state)
{
    TimeAgainstPerIteration(
        state, "qt_us", [] { benchmark::DoNotOptimize(BuildOurs()); }, [] { benchmark::DoNotOptimize(BuildQt()); });
}

void BM_Flatten(benchmark::State& state)
{
    const GraphicsPath ours = BuildOurs();
    const QPainterPath qt = BuildQt();
    TimeAgainstPerIteration(
        state, "qt_us",
        [&] {
            // Flatten changes the path in place, so without a fresh copy later iterations would
            // find only straight lines left. The copy is part of the measured time.
            GraphicsPath copy(ours);
            copy.Flatten(nullptr, 0.25f);
            benchmark::DoNotOptimize(copy.GetPointCount());
        },
        [&] { benchmark::DoNotOptimize(qt.toSubpathPolygons()); });
}

void BM_Widen(benchmark::State& state)
{
    const GraphicsPath ours = BuildOurs();
    const QPainterPath qt = BuildQt();
    QPainterPathStroker stroker;
    // A new stroker has width 1 and bevel joins, so the width must be set to the 5 given to Widen.
    stroker.setWidth(5);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    TimeAgainstPerIteration(
        state, "qt_us",
        [&] {
            // Widen replaces the path by its outline, so reusing one path would widen an outline
            // again. The Qt side ends in toSubpathPolygons because createStroke may return curves.
            GraphicsPath copy(ours);
            copy.Widen(5.0f, nullptr, 0.25f);
            benchmark::DoNotOptimize(copy.GetPointCount());
        },
        [&] { benchmark::DoNotOptimize(stroker.createStroke(qt).toSubpathPolygons()); });
}

} // namespace

BENCHMARK(BM_Build);
BENCHMARK(BM_Flatten);
BENCHMARK(BM_Widen);

BENCHMARK_MAIN();
