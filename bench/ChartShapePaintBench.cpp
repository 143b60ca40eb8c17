// Painting chart shapes through the table's Draw as the page view paints them, against QPainter
// alone replaying what the paint drew: 100 push buttons (the square, rounded and round kinds in
// turn), each a clipped fill, sixteen fading inner-shadow strokes and a 1-pixel outline.
// The ratio is ours over QPainter.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchReplay.h"
#include "bench/BenchTables.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kButtons = 100;
constexpr int kPitch = 110;

std::vector<std::unique_ptr<CTableObject>> PushButtons()
{
    std::vector<std::unique_ptr<CTableObject>> tables;
    for (int i = 0; i < kButtons; ++i)
        tables.push_back(PlacedTemplate(972 + i % 3, 10 + (i % 10) * kPitch, 10 + (i / 10) * kPitch));
    return tables;
}

void BM_PushButtonsOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    const auto tables = PushButtons();
    const int side = 20 + 10 * kPitch;
    TimeAgainstReplay(state, QSize(side, side), [&](CDC& dc) {
        for (const auto& t : tables)
            t->Draw(&dc);
    });
}
BENCHMARK(BM_PushButtonsOverQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
