// What the chart dialogs and the data table cost where a user feels it. Each selection in the
// type list draws its preview from a sample chart: against painting an already built sample
// into an existing image, the ratio is what building the sample and its picture adds (no cache
// is kept while it stays small). A data-table edit pushes every cell into the chart: against
// reading the same texts as numbers alone, for the largest chart (12 series x 4,095 categories).
#include "chart/CGraphObject.h"
#include "chart/ChartPreview.h"
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "platform/mfc/NumberText.h"
#include "core/ViewSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_ChartTypePreview(benchmark::State& state)
{
    LoadSeriesColors();
    std::vector<std::unique_ptr<CGraphObject>> samples;
    std::vector<QImage> images;
    for (int type = 0; type < CGraphObject::kTypeCount; ++type) {
        const ChartPreviewArt* art = FindChartPreview(type);
        auto c = std::make_unique<CGraphObject>();
        c->m_rcBounds = CRect(0, 0, art->nWidth, art->nHeight);
        c->m_nChartType = type;
        c->m_nSeries = 3;
        c->m_nCategories = 4;
        c->CreateDefaultData();
        samples.push_back(std::move(c));
        images.emplace_back(art->nWidth, art->nHeight, QImage::Format_ARGB32_Premultiplied);
    }
    TimeAgainstPerIteration(
        state, "paint_us",
        [&] {
            for (int type = 0; type < CGraphObject::kTypeCount; ++type) {
                const QImage image = RenderChartPreview(type);
                benchmark::DoNotOptimize(image.constBits());
            }
        },
        [&] {
            for (size_t i = 0; i < samples.size(); ++i) {
                images[i].fill(0xFFFFFFFF);
                PaintChartImage(*samples[i], images[i]);
                benchmark::DoNotOptimize(images[i].constBits());
            }
        });
    state.SetItemsProcessed(state.iterations() * CGraphObject::kTypeCount);
}
BENCHMARK(BM_ChartTypePreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LinkedChartUpdate(benchmark::State& state)
{
    const int series = CGraphObject::kMaxSeries, categories = CGraphObject::kMaxCategories;
    CGraphObject chart;
    chart.m_nSeries = series;
    chart.m_nCategories = categories;
    chart.CreateDefaultData();
    auto* table = new CTableObject;
    table->m_nRows = categories + 1;
    table->m_nColumns = series + 1;
    table->m_rcBounds = CRect(0, 0, 60 * series + 60, 20 * categories + 22);
    table->CreateDefaultCells();
    for (int r = 0; r < categories; ++r)
        for (int c = 0; c < series; ++c)
            CopyToFixed(table->CellAt(r, c)->szText, QString::number(r * 0.25 + c, 'f', 2) + QStringLiteral(" kg"));
    chart.LinkTable(table);
    std::vector<float> values(size_t(series) * size_t(categories));
    TimeAgainstPerIteration(
        state, "parse_us", [&] { table->UpdateLinkedChart(); },
        [&] {
            for (int r = 0; r < categories; ++r)
                for (int c = 0; c < series; ++c)
                    values[size_t(r) * series + c] = float(_wtof(FixedText(table->CellAt(r, c)->szText)));
            benchmark::DoNotOptimize(values.data());
        });
    state.SetItemsProcessed(state.iterations() * series * categories);
    chart.UnlinkTable();
    delete table;
}
BENCHMARK(BM_LinkedChartUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
