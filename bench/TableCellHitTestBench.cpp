// 10,000 clicks hit-tested against a grid table of 1,000 rows and 20 columns, at points spread
// over the whole table, as the page's press and double click ask for the cell under the
// pointer. The baseline sums the row heights and column widths once per click, the least any
// walk of the grid does.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "table/CTableObject.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRows = 1000, kColumns = 20, kClicks = 10000;

std::unique_ptr<CTableObject> BigGrid()
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_rcBounds = CRect(0, 0, 20 * 60, 30 + kRows * 20);
    t->m_nRows = kRows;
    t->m_nColumns = kColumns;
    t->CreateDefaultCells();
    return t;
}

std::vector<CPoint> Clicks(const CTableObject& t)
{
    std::vector<CPoint> points;
    const int w = t.m_rcBounds.Width(), h = t.m_rcBounds.Height();
    for (int i = 0; i < kClicks; ++i)
        points.emplace_back(int((i * 7919LL) % w), int((i * 104729LL) % h));
    return points;
}

int HitAll(CTableObject& t, const std::vector<CPoint>& points)
{
    int hits = 0;
    CRect rc;
    for (const CPoint& p : points)
        hits += t.CellFromPoint(rc, p.x, p.y) ? 1 : 0;
    return hits;
}

float SumsOnly(const CTableObject& t, const std::vector<CPoint>& points)
{
    float total = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        for (int r = 0; r < kRows; ++r)
            total += t.m_pRows[r].fHeight;
        for (int c = 0; c < kColumns; ++c)
            total += t.m_pColumns[c].fWidth;
    }
    return total;
}

void BM_TenThousandClicksOnAThousandRowGrid(benchmark::State& state)
{
    auto t = BigGrid();
    const std::vector<CPoint> points = Clicks(*t);
    TimeAgainstPerIteration(state, "sums_us", [&] { benchmark::DoNotOptimize(HitAll(*t, points)); },
                            [&] { benchmark::DoNotOptimize(SumsOnly(*t, points)); });
}
BENCHMARK(BM_TenThousandClicksOnAThousandRowGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
