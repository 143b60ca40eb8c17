// The hatched ground of the Mechanics library, the grid of field crosses and the bar magnet's
// field rings of the ElectroMagnetism library painted on a page of 300 units, for a frame the
// page's size and for one a million units across (kind 16: a million units high) of which the
// page shows a corner: only the strokes, marks and rings that can show are drawn, so the time
// follows the page and not the frame.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPage = 300;

// state.range(0): the category; state.range(1): the kind; state.range(2): 1 for the far frame.
void BM_ScienceFigure(benchmark::State& state)
{
    BenchPageView view;
    const int32_t category = int32_t(state.range(0)), kind = int32_t(state.range(1));
    const bool bFar = state.range(2) != 0;
    CDrawObject shape(8, category, kind, 1.0f, 0, RGB(0, 0, 0), FALSE, RGB(40, 120, 200), 0, 0, kPage, kPage);
    const int32_t far = 1000000;
    shape.m_rcBounds = shape.m_rcShape =
        !bFar ? CRect(0, 0, kPage, kPage) : kind == 16 ? CRect(0, -far / 2, kPage, far / 2) : CRect(0, 0, far, kPage);
    shape.InitAnchorPoint();
    Gdiplus::Bitmap page(kPage, kPage);
    Gdiplus::Graphics g(&page);
    for (auto _ : state) {
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        if (category == 121)
            shape.DrawMechanics(&g, &pen);
        else
            shape.DrawElectroMagnetism(&g, &pen);
    }
}
BENCHMARK(BM_ScienceFigure)
    ->Args({121, 1, 0})
    ->Args({121, 1, 1})
    ->Args({52, 1, 0})
    ->Args({52, 1, 1})
    ->Args({52, 16, 0})
    ->Args({52, 16, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
