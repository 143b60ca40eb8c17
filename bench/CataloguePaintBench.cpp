// Painting a 1920 x 1080 page of 1,000 banners, swirls and star shapes (kinds 5, 21, 22, 24:
// their facets, ray fans and pies) through each shape's own Draw, the shapes painting again
// with the outlines they kept against fresh copies that build every outline, in the same
// iterations. rotated/1: every third shape turned by 20 degrees. The counters are the kept
// page's and the rebuilt page's milliseconds an iteration and their ratio.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 1000;

struct Kind {
    int32_t nCategory;
    int32_t nKind;
};

std::vector<Kind> Kinds()
{
    std::vector<Kind> kinds;
    for (int32_t k = 1; k <= 20; ++k)
        kinds.push_back({4, k});
    for (int32_t k = 1; k <= 28; ++k)
        kinds.push_back({5, k});
    for (int32_t k : {5, 21, 22, 24})
        kinds.push_back({3, k});
    return kinds;
}

// The shapes on a grid of 40 x 25 cells of 48 x 43.
std::vector<std::unique_ptr<CDrawObject>> MakePage(bool bRotated)
{
    const std::vector<Kind> kinds = Kinds();
    std::vector<std::unique_ptr<CDrawObject>> shapes;
    for (int i = 0; i < kShapes; ++i) {
        const int32_t l = (i % 40) * 48 + 4, t = (i / 40) * 43 + 4;
        const Kind& k = kinds[size_t(i) % kinds.size()];
        auto s = std::make_unique<CDrawObject>(4, k.nCategory, k.nKind, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE,
                                               RGB(0x80, 0xA0, 0xC0), l, t, l + 40, t + 35);
        s->ApplyKindDefaults();
        s->m_clrFill2 = RGB(0xF0, 0xE0, 0x40);
        if (bRotated && i % 3 == 0) {
            s->m_nRotation = 20;
            s->m_ptRotateCenter = s->m_rcBounds.CenterPoint();
        }
        shapes.push_back(std::move(s));
    }
    return shapes;
}

void Paint(const std::vector<std::unique_ptr<CDrawObject>>& shapes, QImage& screen)
{
    CDC dc;
    dc.AttachImage(&screen);
    for (const auto& s : shapes)
        s->Draw(&dc);
    dc.EndPainting();
}

void BM_CataloguePageKeptOverRebuilt(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    BenchPageView view;
    const bool bRotated = state.range(0) != 0;
    const std::vector<std::unique_ptr<CDrawObject>> kept = MakePage(bRotated);
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    // The first paints keep the outlines (and store what the builders correct).
    Paint(kept, screen);
    Paint(kept, screen);
    double keptNs = 0, rebuiltNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Copies keep no outlines: each builds its own on this paint.
        std::vector<std::unique_ptr<CDrawObject>> fresh;
        for (const auto& s : kept)
            fresh.push_back(std::make_unique<CDrawObject>(*s));
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        Paint(kept, screen);
        const Clock::time_point t1 = Clock::now();
        Paint(fresh, screen);
        const Clock::time_point t2 = Clock::now();
        keptNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        rebuiltNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["kept_ms"] = keptNs / n / 1e6;
    state.counters["rebuilt_ms"] = rebuiltNs / n / 1e6;
    state.counters["ratio"] = rebuiltNs > 0 ? keptNs / rebuiltNs : 0.0;
}
BENCHMARK(BM_CataloguePageKeptOverRebuilt)->ArgName("rotated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
