// Painting a year of twelve 150 x 120 calendars with path-gradient bodies (the whole-year
// layout of three months to a row) on a 600 x 500 page, through each calendar's own Draw as
// the page view paints it. The target is 30 ms for the year.
#include "calendar/CCalendarObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_CalendarYearPathGradient(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CCalendarObject>> months;
    for (int m = 1; m <= 12; ++m) {
        auto c = std::make_unique<CCalendarObject>();
        const int32_t l = 10 + ((m - 1) % 3) * 150, t = 10 + ((m - 1) / 3) * 120;
        c->m_rcBounds = CRect(l, t, l + 150, t + 120);
        c->m_nYear = 2030;
        c->m_nMonth = m;
        c->m_nFrameShape = 1;
        c->m_bFilled = TRUE;
        c->m_nFillType = FILL_PATH_GRADIENT;
        c->m_nGradientDirection = 1;
        c->m_clrFill = RGB(0xF3, 0xEC, 0xC5);
        c->m_clrLine = RGB(0x40, 0x40, 0x40);
        c->m_astrHolidays.Add(CString("January-1"));
        months.push_back(std::move(c));
    }
    QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        CDC dc;
        dc.AttachImage(&image);
        for (auto& c : months)
            c->Draw(&dc);
        dc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CalendarYearPathGradient)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
