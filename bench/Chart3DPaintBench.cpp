// Painting the three-dimensional charts as the page view paints them, each against QPainter
// alone drawing what the same paint asked the graphics layer for, in the same iterations
// ("ratio" is ours over QPainter; the target is at most 1.2): a 3D bar chart of 12 series over
// 100 categories (1,200 blocks, each a front face and two gradient faces, filled and outlined)
// on 1200 x 600, and a spin plot, new and with four triples over 100 categories.
#include "chart/CGraphObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchReplay.h"
#include "platform/gdi/CDC.h"
#include "core/ViewSettings.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<CGraphObject> Chart(int type, int series, int categories, CRect bounds)
{
    auto c = std::make_unique<CGraphObject>();
    c->m_rcBounds = bounds;
    c->m_nChartType = type;
    c->m_nSeries = series;
    c->m_nCategories = categories;
    c->CreateDefaultData();
    c->m_nLegendPosition = 4;
    return c;
}

void RunAgainstQPainter(benchmark::State& state, CGraphObject& chart, int items)
{
    const QSize size(chart.m_rcBounds.right + 1, chart.m_rcBounds.bottom + 1);
    TimeAgainstReplay(state, size, [&](CDC& dc) { chart.Draw(&dc); });
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_Chart3DBarsOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    auto chart = Chart(27, 12, 100, CRect(0, 0, 1200, 600));
    RunAgainstQPainter(state, *chart, 1200);
}
BENCHMARK(BM_Chart3DBarsOverQPainter)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 0 a new 300 x 300 spin chart (one triple over 4 categories), 1 four triples
// over 100 categories on 600 x 600.
void BM_ChartSpinPlotOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    const bool large = state.range(0) == 1;
    auto chart = large ? Chart(46, 12, 100, CRect(0, 0, 600, 600)) : Chart(46, 3, 4, CRect(0, 0, 300, 300));
    chart->m_clrFill = RGB(120, 160, 220);
    RunAgainstQPainter(state, *chart, large ? 400 : 4);
}
BENCHMARK(BM_ChartSpinPlotOverQPainter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
