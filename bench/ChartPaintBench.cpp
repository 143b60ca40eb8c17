// Painting charts as the page view paints them (each chart's own Draw on a 320 x 320 image):
// a default 300 x 300 chart of every one of the 47 types (3 series over 4 categories, legend on
// top), and a chart with every shared part a plot uses (title, row legend, axes with grid and
// numbers, category label row, value labels, axis titles). The target is 2 ms per chart. The
// third case paints 240 value labels at once, the text load of a large labelled chart.
#include "chart/CGraphObject.h"
#include "chart/CategoryLabelRow.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "core/ViewSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<CGraphObject> DefaultChart(int type)
{
    auto c = std::make_unique<CGraphObject>();
    c->m_rcBounds = CRect(10, 10, 310, 310);
    c->m_nChartType = type;
    c->m_nSeries = type == 13 ? 2 : 3;
    c->m_nCategories = 4;
    c->CreateDefaultData();
    return c;
}

void BM_ChartEveryType(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    std::vector<std::unique_ptr<CGraphObject>> charts;
    for (int type = 0; type < CGraphObject::kTypeCount; ++type)
        charts.push_back(DefaultChart(type));
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (auto& c : charts) {
            image.fill(0xFFFFFFFF);
            CDC dc;
            dc.AttachImage(&image);
            c->Draw(&dc);
            dc.EndPainting();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(charts.size()));
}
BENCHMARK(BM_ChartEveryType)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartSharedParts(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    auto c = DefaultChart(0);
    c->m_bHideTitle = FALSE;
    c->m_strTitle = CString("Quarterly results");
    c->m_strXTitle = CString("Quarter");
    c->m_strYTitle = CString("Units");
    c->m_bShowValues = TRUE;
    c->m_bShowMinorGrid = TRUE;
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    const Gdiplus::Pen tick(Gdiplus::Color(255, 127, 127, 127), 1.0f);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        CDC dc;
        dc.AttachImage(&image);
        c->Draw(&dc);
        {
            Gdiplus::Graphics g(&dc);
            g.TranslateTransform(10.0f, 10.0f);
            const ChartPlot p = c->GetPlotRect();
            c->DrawAxes(&g, p.x0, p.y0, p.nWidth, p.nHeight);
            c->DrawCategoryLabelRow(&g, CategoryLabelRow::BarForm(55.0f, 251.0f, 249, 43, 6, 1, &tick));
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 4; ++k)
                    c->DrawValueLabelIn(&g, CString("10.00"), Gdiplus::RectF(55.0f + 47 * k + 14 * s, 100, 13, 20));
        }
        dc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartSharedParts)->Unit(benchmark::kMillisecond)->UseRealTime();

// The value labels of a 12-series chart over 20 categories: 240 labels in one paint.
void BM_ChartValueLabels(benchmark::State& state)
{
    BenchPageView view;
    auto c = DefaultChart(0);
    c->m_bShowValues = TRUE;
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        CDC dc;
        dc.AttachImage(&image);
        {
            Gdiplus::Graphics g(&dc);
            for (int k = 0; k < 240; ++k)
                c->DrawValueLabelIn(&g, CString("10.00"), Gdiplus::RectF(10.0f + k % 20 * 14, 20.0f + k / 20 * 20, 13, 20));
        }
        dc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartValueLabels)->Unit(benchmark::kMillisecond)->UseRealTime();


// The plots of large charts against raw QPainter drawing the same lines, markers, rectangles
// and texts in the same iterations ("ratio" is ours / raw): a marked line chart of 3 series
// over 1,000 categories with value labels on (segments, markers, category labels with their
// ticks, and the value axis' frame, grid lines and numbers), and a bar chart of 12 series over
// 100 categories.
std::unique_ptr<CGraphObject> LargeChart(int type, int series, int categories)
{
    auto c = std::make_unique<CGraphObject>();
    c->m_rcBounds = CRect(0, 0, 1200, 600);
    c->m_nChartType = type;
    c->m_nSeries = series;
    c->m_nCategories = categories;
    c->CreateDefaultData();
    c->m_bShowValues = TRUE;
    c->m_nLegendPosition = 4;
    return c;
}

// The baseline's painter on a cleared image, with the chart's 10-pixel Arial.
struct RawPainter {
    QPainter painter;
    explicit RawPainter(QImage& image)
    {
        image.fill(0xFFFFFFFF);
        painter.begin(&image);
        QFont font("Arial");
        font.setPixelSize(10);
        painter.setFont(font);
    }
};

void PaintPlot(CGraphObject& c, QImage& image)
{
    image.fill(0xFFFFFFFF);
    Gdiplus::Graphics g(&image, true);
    c.DrawPlot(&g);
}

void BM_ChartMarkedLine1000Categories(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    auto c = LargeChart(12, 3, 1000);
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(
        state, "raw_us", [&] { PaintPlot(*c, image); },
        [&] {
            RawPainter raw(image);
            QPainter& p = raw.painter;
            for (int j = 0; j + 1 < 1000; ++j)
                for (int s = 0; s < 3; ++s) {
                    const QColor color(40 * s, 80, 160);
                    p.setPen(QPen(color, 1));
                    p.drawLine(100 + j, 500 - s * 50 - j / 4, 101 + j, 500 - s * 50 - (j + 1) / 4);
                    // Both ends' markers: a square, a circle or a triangle by series, as the chart draws.
                    p.setPen(Qt::NoPen);
                    p.setBrush(color);
                    for (int end = 0; end < 2; ++end) {
                        const int x = 98 + j + end, y = 498 - s * 50 - (j + end) / 4;
                        if (s == 0) {
                            p.fillRect(x, y, 4, 4, color);
                        } else if (s == 1) {
                            p.drawEllipse(x, y, 4, 4);
                        } else {
                            const QPoint up[] = {{x + 2, y}, {x, y + 4}, {x + 4, y + 4}};
                            p.drawPolygon(up, 3);
                        }
                    }
                }
            // The frame, grid and numbers of the value axis, and a tick above each category label.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(153, 168, 172), 1));
            for (int k = 1; k < 5; ++k)
                p.drawLine(100, 500 - 90 * k, 1100, 500 - 90 * k);
            // Texts take the pen's colour: under the markers' Qt::NoPen QPainter would draw none.
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(100, 50, 1000, 450);
            for (int k = 0; k < 6; ++k)
                p.drawText(QPointF(60, 505 - 90 * k), QString::number(2002 * k));
            for (int j = 0; j < 1000; ++j) {
                p.drawText(QRectF(100 + j, 560, 1, 10), Qt::AlignCenter, QString::number(j + 1));
                p.drawLine(100 + j, 557, 100 + j, 555);
            }
        });
}
BENCHMARK(BM_ChartMarkedLine1000Categories)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartBars12x100(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    auto c = LargeChart(0, 12, 100);
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(
        state, "raw_us", [&] { PaintPlot(*c, image); },
        [&] {
            RawPainter raw(image);
            QPainter& p = raw.painter;
            for (int j = 0; j < 100; ++j)
                for (int s = 0; s < 12; ++s) {
                    const QRect bar(100 + 9 * j + s / 2, 500 - 2 * (s + j), 1, 2 * (s + j));
                    p.fillRect(bar, QColor(20 * s, 80, 160));
                    p.setPen(QPen(QColor(127, 127, 127), 1));
                    p.drawRect(bar);
                    p.drawText(QRectF(bar.x(), bar.y() - 20, 1, 20), Qt::AlignCenter, QString::number(10 * (s + j)) + ".00");
                }
            for (int j = 0; j < 100; ++j)
                p.drawText(QRectF(100 + 9 * j, 560, 9, 10), Qt::AlignCenter, QString::number(j + 1));
        });
}
BENCHMARK(BM_ChartBars12x100)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
