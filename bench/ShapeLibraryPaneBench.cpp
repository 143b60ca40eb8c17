// The shape-library pane: opening the largest page (138 items from five strips) and the
// rebuild every resize of the pane makes. Strips are decoded once per run, as in the editor.
#include "BenchMain.h"

#include "libraries/CDrawToolPageDlg.h"
#include "view/CZeltoView.h"

#include <QApplication>

namespace {
void BM_OpenAllInOnePage(benchmark::State& state)
{
    CZeltoView view;
    g_pActiveView = &view;
    CDrawToolPageDlg pane;
    pane.resize(220, 700);
    pane.show();
    QApplication::processEvents();
    for (auto _ : state) {
        pane.OpenPage(12, 27);
        // The list lays its items out and paints them.
        pane.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(pane.ItemCount());
        // Going back to the small start page keeps every opening a full one.
        state.PauseTiming();
        pane.OpenPage(3, 3);
        state.ResumeTiming();
    }
    g_pActiveView = nullptr;
}
BENCHMARK(BM_OpenAllInOnePage)->Unit(benchmark::kMillisecond);

// Thirty resizes of the pane while it shows the all-in-one page.
void BM_ThirtyResizes(benchmark::State& state)
{
    CZeltoView view;
    g_pActiveView = &view;
    CDrawToolPageDlg pane;
    pane.resize(220, 700);
    pane.show();
    pane.OpenPage(12, 27);
    QApplication::processEvents();
    for (auto _ : state)
        for (int i = 0; i < 30; ++i) {
            pane.resize(220 + (i % 2 ? 40 : 0), 700);
            QApplication::processEvents();
        }
    benchmark::DoNotOptimize(pane.ItemCount());
    g_pActiveView = nullptr;
}
BENCHMARK(BM_ThirtyResizes)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QApplication>(argc, argv); }
