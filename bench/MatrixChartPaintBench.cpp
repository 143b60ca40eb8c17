// Painting the shaded matrix charts through the table's Draw as the page view paints them: a
// sheet of 100 shaded grids (792, four boxes of nineteen clipped rings each) and one of 100
// shaded quarter pies (793), each against QPainter alone replaying what the paint drew (clipped
// rings, outlines, label squares, diamonds and texts). The ratio is ours over QPainter.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchReplay.h"
#include "bench/BenchTables.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSheetColumns = 10;
constexpr int kObjects = 100;

std::vector<std::unique_ptr<CTableObject>> Sheet(int32_t kind)
{
    std::vector<std::unique_ptr<CTableObject>> tables;
    for (int i = 0; i < kObjects; ++i) {
        tables.push_back(PlacedTemplate(kind, 10 + (i % kSheetColumns) * 320, 10 + (i / kSheetColumns) * 180));
    }
    return tables;
}

void RunAgainstQPainter(benchmark::State& state, int32_t kind)
{
    BenchPageView view;
    const auto tables = Sheet(kind);
    constexpr int kWidth = kSheetColumns * 320 + 20, kHeight = (kObjects / kSheetColumns) * 180 + 20;
    TimeAgainstReplay(state, QSize(kWidth, kHeight), [&](CDC& dc) {
        for (const auto& t : tables)
            t->Draw(&dc);
    });
}

void BM_ShadedGridsOverQPainter(benchmark::State& state) { RunAgainstQPainter(state, 792); }
BENCHMARK(BM_ShadedGridsOverQPainter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ShadedQuartersOverQPainter(benchmark::State& state) { RunAgainstQPainter(state, 793); }
BENCHMARK(BM_ShadedQuartersOverQPainter)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
