// One click hit-tested against a page of 1,000 connectors of the common families (straight
// lines, elbows, one-bend lines, multi-segment routes, relation elbows): every connector's
// outline is built, widened and asked for the point, as the page's hit test does. The baseline
// only builds the outlines; "ours_us" is the time of the whole pass.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "connectors/CConnector.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Page {
    std::vector<std::unique_ptr<CConnector>> connectors;
    explicit Page(int count)
    {
        static constexpr int32_t kTypes[] = {104, 106, 108, 115, 181};
        for (int i = 0; i < count; ++i) {
            const int x = int((i * 7919LL) % 3900), y = int((i * 104729LL) % 5400);
            std::vector<CPoint> p = {{x, y}, {x + 60 + i % 80, y + 30 + i % 50}};
            if (i % 5 == 3)
                p = {{x, y}, {x + 40, y}, {x + 40, y + 40}, {x + 90, y + 40}};
            auto c = std::make_unique<CConnector>(p.data(), int32_t(p.size()), 0, kTypes[i % 5], nullptr, nullptr);
            connectors.push_back(std::move(c));
        }
    }
};

// The topmost connector under the point, from the tail, as the page's press looks for it.
int HitAll(Page& page, CPoint p)
{
    for (auto it = page.connectors.rbegin(); it != page.connectors.rend(); ++it)
        if ((*it)->HitTest(p.x, p.y))
            return 1;
    return 0;
}

int OutlinesOnly(Page& page)
{
    int points = 0;
    for (auto& c : page.connectors) {
        Gdiplus::GraphicsPath path;
        c->BuildOutlinePath(&path);
        points += path.GetPointCount();
    }
    return points;
}

void BM_ClickOnThousandConnectors(benchmark::State& state)
{
    Page page(1000);
    // Empty space: every connector is tested.
    const CPoint at(3999, 5499);
    TimeAgainstPerIteration(state, "outlines_us", [&] { benchmark::DoNotOptimize(HitAll(page, at)); },
                            [&] { benchmark::DoNotOptimize(OutlinesOnly(page)); });
}
BENCHMARK(BM_ClickOnThousandConnectors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
