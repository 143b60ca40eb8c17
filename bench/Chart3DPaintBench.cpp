// Painting the three-dimensional charts as the page view paints them: a 3D bar chart of 12
// series over 100 categories (1,200 blocks, each a front face and two gradient faces, filled
// and outlined) on 1200 x 600 against raw QPainter filling and outlining the same rectangles
// and polygons with plain QLinearGradient brushes in the same iterations ("ratio" is ours /
// raw; the target is at most 2 and under 15 ms a paint), and one paint of a spin plot, new
// and with four triples over 100 categories (target under 5 ms).
#include "chart/CGraphObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "core/ViewSettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// One face as the raw painter fills it: the polygon, a solid colour or a plain linear
// gradient between the brush's two colours along its rectangle, and the outline.
struct RawFace {
    QPolygonF polygon;
    bool gradient = false;
    QColor color;
    QLinearGradient ramp;
    bool outline = false;
    QColor pen;
};

std::vector<RawFace> FacesOf(CGraphObject& chart)
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 2000, 1000);
    chart.DrawPlot(&g);
    std::vector<RawFace> faces;
    for (const Gdiplus::GraphicsCall& c : recorder.Calls()) {
        RawFace f;
        for (const Gdiplus::PointF& p : c.points)
            f.polygon << QPointF(p.X, p.Y);
        if (c.name == "FillRectangle" || c.name == "FillPolygon") {
            if (const auto* b = dynamic_cast<const Gdiplus::LinearGradientBrush*>(c.brush.get())) {
                Gdiplus::RectF r;
                b->GetRectangle(&r);
                Gdiplus::Color colors[2];
                b->GetLinearColors(colors);
                const QTransform t = b->RampToWorld() * b->TransformRef().ToQTransform();
                f.gradient = true;
                f.ramp = QLinearGradient(t.map(QPointF(0, 0)), t.map(QPointF(1, 0)));
                f.ramp.setColorAt(0, QColor::fromRgba(colors[0].GetValue()));
                f.ramp.setColorAt(1, QColor::fromRgba(colors[1].GetValue()));
                f.ramp.setSpread(QGradient::RepeatSpread);
            } else {
                f.color = QColor::fromRgba(c.brushColor);
            }
            faces.push_back(f);
        } else if (c.name == "DrawRectangle" || c.name == "DrawPolygon") {
            f.outline = true;
            f.pen = QColor::fromRgba(c.penColor);
            faces.push_back(f);
        }
    }
    return faces;
}

void BM_Chart3DBarsAgainstRawGradients(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    const CRect bounds(0, 0, 1200, 600);
    auto chart = Chart(27, 12, 100, bounds);
    const std::vector<RawFace> faces = FacesOf(*chart);
    QImage image(bounds.Width(), bounds.Height(), QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(
        state, "raw_us",
        [&] {
            image.fill(0xFFFFFFFF);
            CDC dc;
            dc.AttachImage(&image);
            chart->Draw(&dc);
            dc.EndPainting();
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] {
            image.fill(0xFFFFFFFF);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            for (const RawFace& f : faces) {
                if (f.outline) {
                    p.setPen(QPen(f.pen, 1.0));
                    p.setBrush(Qt::NoBrush);
                    p.drawPolygon(f.polygon);
                    continue;
                }
                p.setPen(Qt::NoPen);
                if (f.gradient)
                    p.setBrush(QBrush(f.ramp));
                else
                    p.setBrush(f.color);
                p.drawPolygon(f.polygon);
            }
            p.end();
            benchmark::DoNotOptimize(image.constBits());
        });
    state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_Chart3DBarsAgainstRawGradients)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 0 a new 300 x 300 spin chart (one triple over 4 categories), 1 four triples
// over 100 categories on 600 x 600.
void BM_ChartSpinPlotPaint(benchmark::State& state)
{
    BenchPageView view;
    LoadSeriesColors();
    const bool large = state.range(0) == 1;
    auto chart = large ? Chart(46, 12, 100, CRect(0, 0, 600, 600)) : Chart(46, 3, 4, CRect(0, 0, 300, 300));
    chart->m_clrFill = RGB(120, 160, 220);
    QImage image(chart->m_rcBounds.Width(), chart->m_rcBounds.Height(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0xFFFFFFFF);
        CDC dc;
        dc.AttachImage(&image);
        chart->Draw(&dc);
        dc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * (large ? 400 : 4));
}
BENCHMARK(BM_ChartSpinPlotPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
