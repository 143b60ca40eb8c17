// A crossing stroke pulling a tongue out of a closed chain of 5,000 points (target: under
// 200 ms). The baseline in the same run is the crossing search alone done the plain way: every
// edge of the stroke shape against every edge of the flattened curve; "ratio" is ours over it.
#include "curves/CCurveObject.h"

#include "bench/BenchRatio.h"
#include "core/GeometryHelpers.h"
#include "curves/tools/StrokeOutlines.h"
#include "curves/tools/StrokePolygons.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Gdiplus::PointF;

// A closed chain around a circle of radius 400 centred on (500, 500) with `anchors` segments.
std::unique_ptr<CCurveObject> RoundChain(int32_t anchors)
{
    std::vector<PointF> points;
    const double step = 2.0 * 3.14159265358979 / anchors;
    const auto at = [&](double a) { return PointF(float(500 + 400 * std::cos(a)), float(500 + 400 * std::sin(a))); };
    for (int32_t k = 0; k < anchors; ++k) {
        points.push_back(at(k * step));
        points.push_back(at((k + 1.0 / 3.0) * step));
        points.push_back(at((k + 2.0 / 3.0) * step));
    }
    points.push_back(points.front());
    auto curve = std::make_unique<CCurveObject>();
    curve->m_nCurveKind = CURVE_BEZIER;
    curve->m_bClosed = TRUE;
    curve->SetPointsAndTypes(int32_t(points.size()), points.data(), nullptr);
    curve->RecalcBounds();
    return curve;
}

// From inside the circle to outside it, across its right side.
std::vector<PointF> Stroke(const CCurveObject& curve)
{
    std::vector<PointF> stroke;
    for (int32_t i = 0; i <= 10; ++i)
        stroke.emplace_back(float(curve.m_rcBounds.left + 700 + 30 * i), float(curve.m_rcBounds.top + 500 + 3 * i));
    return stroke;
}

void BM_CrossingStroke(benchmark::State& state)
{
    const auto original = RoundChain(1667);
    const std::vector<PointF> stroke = Stroke(*original);
    // What the plain search compares: the shape and curve outlines, local to the curve.
    std::vector<PointF> local = stroke;
    for (PointF& p : local) {
        p.X -= float(original->m_rcBounds.left);
        p.Y -= float(original->m_rcBounds.top);
    }
    Gdiplus::GraphicsPath shape;
    BuildStrokeShape(1, local.data(), &shape, int32_t(local.size()), 10.0f);
    const StrokePolygon shapePolygon = OutlinePolygon(shape);
    const StrokePolygon curvePolygon = ChainPolygon(original->m_pPoints, original->m_nPoints);
    int32_t points = 0;
    TimeAgainst(
        state,
        [&] {
            CCurveObject curve(*original);
            std::vector<PointF> s = stroke;
            curve.ReshapeByCrossingStroke(s, 1, 10.0f);
            points = curve.m_nPoints;
            benchmark::DoNotOptimize(points);
        },
        [&] {
            int32_t crossings = 0;
            const auto& a = shapePolygon.points;
            const auto& b = curvePolygon.points;
            for (size_t i = 0; i < a.size(); ++i)
                for (size_t j = 0; j < b.size(); ++j) {
                    PointF x;
                    IntersectLines(x, a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]);
                    crossings += std::isfinite(x.X) ? 1 : 0;
                }
            benchmark::DoNotOptimize(crossings);
        });
    state.counters["curve_points"] = double(original->m_nPoints);
    state.counters["points_after"] = double(points);
}

} // namespace

BENCHMARK(BM_CrossingStroke)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
