// Filling and stroking 1,000 mixed paths through Graphics against raw QPainter on the same
// paths, in the same run; the last row's counter is the ratio of the two.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Gdiplus;

namespace {
std::vector<std::unique_ptr<GraphicsPath>> MakePaths()
{
    std::vector<std::unique_ptr<GraphicsPath>> paths;
    for (int i = 0; i < 1000; ++i) {
        auto p = std::make_unique<GraphicsPath>();
        const REAL x = REAL((i * 37) % 1800), y = REAL((i * 53) % 1000), s = REAL(20 + i % 60);
        switch (i % 4) {
        case 0: p->AddRectangle(RectF(x, y, s, s * 0.7f)); break;
        case 1: p->AddEllipse(RectF(x, y, s, s)); break;
        case 2: {
            const PointF pts[] = {PointF(x, y), PointF(x + s, y + s / 3), PointF(x + s / 2, y + s), PointF(x - s / 4, y + s / 2)};
            p->AddClosedCurve(pts, 4);
            break;
        }
        default: p->AddPie(RectF(x, y, s, s), 30, 250); break;
        }
        paths.push_back(std::move(p));
    }
    return paths;
}

struct Scene {
    std::vector<std::unique_ptr<GraphicsPath>> paths = MakePaths();
    std::vector<QPainterPath> qpaths;
    Scene()
    {
        for (const auto& p : paths)
            qpaths.push_back(p->ToQPainterPath());
    }
};

void PaintThroughGraphics(const Scene& scene, Bitmap& bmp)
{
    static const Pen pen(Color(0xFF203040), 2);
    static const SolidBrush solid(Color(0xFF80A0C0));
    static const LinearGradientBrush ramp(RectF(0, 0, 1920, 1080), Color(0xFFFF0000), Color(0xFF0000FF), 30.0f);
    Graphics g(&bmp);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    for (size_t i = 0; i < scene.paths.size(); ++i) {
        g.FillPath(i % 2 ? static_cast<const Brush*>(&solid) : &ramp, scene.paths[i].get());
        g.DrawPath(&pen, scene.paths[i].get());
    }
}

void PaintThroughQPainter(const Scene& scene, QImage& img)
{
    static const QPen pen(QColor(0x20, 0x30, 0x40), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QLinearGradient grad(0, 0, 1920, 1080);
    grad.setColorAt(0, Qt::red);
    grad.setColorAt(1, Qt::blue);
    const QBrush solid(QColor(0x80, 0xA0, 0xC0)), ramp(grad);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < scene.qpaths.size(); ++i) {
        p.fillPath(scene.qpaths[i], i % 2 ? solid : ramp);
        p.strokePath(scene.qpaths[i], pen);
    }
}

void BM_GraphicsFillStroke(benchmark::State& state)
{
    const Scene scene;
    Bitmap bmp(1920, 1080, PixelFormat32bppPARGB);
    for (auto _ : state)
        PaintThroughGraphics(scene, bmp);
}
BENCHMARK(BM_GraphicsFillStroke)->Unit(benchmark::kMillisecond);

void BM_QPainterFillStroke(benchmark::State& state)
{
    const Scene scene;
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintThroughQPainter(scene, img);
}
BENCHMARK(BM_QPainterFillStroke)->Unit(benchmark::kMillisecond);

// Both in every iteration, alternating, so the ratio counter compares like with like.
void BM_GraphicsOverQPainterRatio(benchmark::State& state)
{
    const Scene scene;
    Bitmap bmp(1920, 1080, PixelFormat32bppPARGB);
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    RunAgainstBaseline(state, [&] { PaintThroughGraphics(scene, bmp); }, [&] { PaintThroughQPainter(scene, img); });
}
BENCHMARK(BM_GraphicsOverQPainterRatio)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
