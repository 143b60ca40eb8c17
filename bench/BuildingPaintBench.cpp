// The default corner tower (building kind 7: 37 rows of 8 windows on each face) at 400 x 600:
// building its outline, and painting it through the shape's own Draw, stroked and filled (the
// filled one paints every window solid on its own), against filling and stroking the same
// finished outline with raw QPainter in the same run. Target: under 3 ms a paint.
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

namespace {

CDrawObject CornerTower(BOOL bFilled)
{
    return CDrawObject(4, 9, 7, 1.0f, 0, RGB(0x20, 0x30, 0x40), bFilled, RGB(0x30, 0x70, 0xC0), 10, 10, 410, 610);
}

void BM_CornerTowerBuild(benchmark::State& state)
{
    BenchPageView view;
    CDrawObject shape = CornerTower(FALSE);
    for (auto _ : state) {
        Gdiplus::GraphicsPath path;
        shape.BuildBuildingPath(&path, 10, 10, 400, 600);
        benchmark::DoNotOptimize(path.GetPointCount());
    }
}
BENCHMARK(BM_CornerTowerBuild)->Unit(benchmark::kMicrosecond);

void PaintTower(CDrawObject& shape, QImage& screen)
{
    CDC dc;
    dc.AttachImage(&screen);
    shape.Draw(&dc);
    dc.EndPainting();
}

void PaintRaw(const QPainterPath& outline, QImage& screen)
{
    const QPen pen(QColor(0x20, 0x30, 0x40), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0.5, 0.5);
    p.fillPath(outline, QColor(0x30, 0x70, 0xC0));
    p.strokePath(outline, pen);
}

QPainterPath Outline(CDrawObject& shape)
{
    Gdiplus::GraphicsPath path;
    shape.BuildPath(&path, shape.ShapeRectF(), 0.0f);
    return path.ToQPainterPath();
}

void BM_CornerTowerPaint(benchmark::State& state)
{
    BenchPageView view;
    CDrawObject shape = CornerTower(state.range(0) ? TRUE : FALSE);
    QImage screen(420, 620, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintTower(shape, screen);
}
BENCHMARK(BM_CornerTowerPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CornerTowerStrokedOverRawRatio(benchmark::State& state)
{
    BenchPageView view;
    CDrawObject shape = CornerTower(FALSE);
    const QPainterPath outline = Outline(shape);
    QImage screen(420, 620, QImage::Format_ARGB32_Premultiplied);
    RunAgainstBaseline(state, [&] { PaintTower(shape, screen); }, [&] { PaintRaw(outline, screen); });
}
BENCHMARK(BM_CornerTowerStrokedOverRawRatio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
