// A beaker of white liquid, whose liquid is hatched with grey dashes, filled at 300 and 3000
// units on a page of its own size, and at 300 units with the level 2e9 units above the page:
// the hatch covers only the vessel, so the time follows the vessel's area and not the level.
// A straight glass tube of the second library stroked at 300 and 3000 units: its hollow pen
// is as wide as the tube is thick, so the time follows the tube's area.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// state.range(0): the size; state.range(1): 1 for the far level.
void BM_HatchedBeakerFill(benchmark::State& state)
{
    BenchPageView view;
    const int size = int(state.range(0));
    CDrawObject beaker(8, 58, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 255, 255), 0, 0, size, size);
    beaker.m_rcBounds = beaker.m_rcShape = CRect(0, 0, size, size);
    beaker.InitAnchorPoint();
    if (state.range(1))
        beaker.m_ptAnchor.y = -2000000000;
    Gdiplus::Bitmap page(size + 20, size + 20);
    Gdiplus::Graphics g(&page);
    Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
    for (auto _ : state)
        beaker.FillLabEquipment1(&g, &white);
}
BENCHMARK(BM_HatchedBeakerFill)->Args({300, 0})->Args({3000, 0})->Args({300, 1})->Unit(benchmark::kMillisecond);

// state.range(0): the tube's length and thickness.
void BM_GlassTube(benchmark::State& state)
{
    BenchPageView view;
    const int size = int(state.range(0));
    CDrawObject tube(8, 57, 1, 1.0f, 0, RGB(0, 0, 0), FALSE, RGB(255, 255, 255), 0, 0, size, size);
    tube.m_rcBounds = tube.m_rcShape = CRect(0, 0, size, size);
    Gdiplus::Bitmap page(size + 20, size + 20);
    Gdiplus::Graphics g(&page);
    for (auto _ : state) {
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        tube.DrawLabEquipment2(&g, &pen);
    }
}
BENCHMARK(BM_GlassTube)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
