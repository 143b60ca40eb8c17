// Unite of two overlapping outlines of 4,000 flattened points each: the crossing search, the
// node insertion, the inside tests, the stitching of the two Bezier chains and its check
// against the clipped areas. The baseline is
// QPainterPath's own union of the same two polygons in the same run ("ratio" is ours / Qt's).
#include "bench/BenchRatio.h"
#include "editing/BooleanOutlines.h"

#include <QPainterPath>
#include <QPolygonF>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kPoints = 4000;

// A closed polygon of `kPoints` points round an ellipse.
Gdiplus::GraphicsPath Ring(float cx, float cy, float rx, float ry)
{
    std::vector<Gdiplus::PointF> points;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 6.28318f * float(i) / float(kPoints);
        points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    Gdiplus::GraphicsPath path;
    path.AddPolygon(points.data(), Gdiplus::INT(points.size()));
    return path;
}

QPainterPath AsQt(const Gdiplus::GraphicsPath& path)
{
    QPolygonF polygon;
    for (const Gdiplus::PointF& p : path.Points())
        polygon << QPointF(p.X, p.Y);
    QPainterPath qt;
    qt.addPolygon(polygon);
    qt.closeSubpath();
    return qt;
}

void BM_UniteOutlinesOf4000Points(benchmark::State& state)
{
    const Gdiplus::GraphicsPath a = Ring(1000, 1000, 600, 400);
    const Gdiplus::GraphicsPath b = Ring(1500, 1100, 500, 450);
    const QPainterPath qa = AsQt(a), qb = AsQt(b);
    size_t points = 0;
    TimeAgainst(
        state,
        [&] {
            // Building the operands belongs to the command: each one converts and flattens.
            const BooleanOperand first = BooleanOperandOfPath(a);
            const BooleanOperand second = BooleanOperandOfPath(b);
            const std::vector<BooleanFigure> united = CombineBooleanOutlines(BooleanOp::Unite, first, second);
            points = 0;
            for (const BooleanFigure& figure : united)
                points += figure.size();
            benchmark::DoNotOptimize(united.data());
        },
        [&] {
            const QPainterPath united = qa.united(qb);
            benchmark::DoNotOptimize(united.elementCount());
        });
    state.counters["result_points"] = double(points);
}
BENCHMARK(BM_UniteOutlinesOf4000Points)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
