// Indoor plant 3 (kind 15), the heaviest plant outline at 360 nine-point leaves: building it
// at 300 x 300, and painting a page of 50 of them through each shape's own Draw against
// filling and stroking the same finished outlines with raw QPainter in the same run. The
// ratio row's counters are ours over raw, by processor time and by wall time.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPlants = 50;

CDrawObject IndoorPlant(int32_t l, int32_t t, int32_t size)
{
    return CDrawObject(4, 6, 15, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE, RGB(0x30, 0xA0, 0x40), l, t, l + size,
                       t + size);
}

void BM_IndoorPlantBuild(benchmark::State& state)
{
    BenchPageView view;
    CDrawObject shape = IndoorPlant(0, 0, 300);
    for (auto _ : state) {
        Gdiplus::GraphicsPath path;
        shape.BuildPlantKindPath(&path, 0, 0, 300, 300);
        benchmark::DoNotOptimize(path.GetPointCount());
    }
}
BENCHMARK(BM_IndoorPlantBuild)->Unit(benchmark::kMicrosecond);

// Ten by five plants of 180 x 200 on a 1920 x 1080 page, and their finished outlines.
struct Page {
    BenchPageView view;
    std::vector<std::unique_ptr<CDrawObject>> plants;
    std::vector<QPainterPath> outlines;

    Page()
    {
        for (int i = 0; i < kPlants; ++i) {
            auto s = std::make_unique<CDrawObject>(IndoorPlant((i % 10) * 190 + 4, (i / 10) * 212 + 4, 180));
            Gdiplus::GraphicsPath path;
            s->BuildPath(&path, s->ShapeRectF(), 0.0f);
            s->ApplyPathEffects(&path, nullptr);
            outlines.push_back(path.ToQPainterPath());
            plants.push_back(std::move(s));
        }
    }
};

void PaintPlants(Page& page, QImage& screen)
{
    CDC dc;
    dc.AttachImage(&screen);
    for (auto& s : page.plants)
        s->Draw(&dc);
    dc.EndPainting();
}

void PaintRaw(const Page& page, QImage& screen)
{
    const QPen pen(QColor(0x20, 0x30, 0x40), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QBrush fill(QColor(0x30, 0xA0, 0x40));
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0.5, 0.5);
    for (const QPainterPath& outline : page.outlines) {
        p.fillPath(outline, fill);
        p.strokePath(outline, pen);
    }
}

void BM_IndoorPlantPage(benchmark::State& state)
{
    Page page;
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintPlants(page, screen);
}
BENCHMARK(BM_IndoorPlantPage)->Unit(benchmark::kMillisecond);

void BM_RawQPainterIndoorPlantPage(benchmark::State& state)
{
    Page page;
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintRaw(page, screen);
}
BENCHMARK(BM_RawQPainterIndoorPlantPage)->Unit(benchmark::kMillisecond);

void BM_IndoorPlantPageOverRawRatio(benchmark::State& state)
{
    Page page;
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    RunAgainstBaseline(state, [&] { PaintPlants(page, screen); }, [&] { PaintRaw(page, screen); });
}
BENCHMARK(BM_IndoorPlantPageOverRawRatio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
