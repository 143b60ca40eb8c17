// Path-gradient fill of a 500 x 500 ellipse against Qt's radial gradient on the same ellipse, in
// the same run; the report ends with the ratio of the two. Qt's raster engine spreads large fills
// over a thread pool, so the times compared are wall-clock times.
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace Gdiplus;

namespace {

constexpr int Side = 520;
const QRectF EllipseRect(10, 10, 500, 500);

QPainterPath EllipsePath()
{
    QPainterPath path;
    path.addEllipse(EllipseRect);
    return path;
}

GraphicsPath EllipseGraphicsPath()
{
    GraphicsPath path;
    path.AddEllipse(REAL(EllipseRect.x()), REAL(EllipseRect.y()), REAL(EllipseRect.width()), REAL(EllipseRect.height()));
    return path;
}

// Red at the centre, blue at the rim, as the Qt gradient below.
PathGradientBrush RedToBlueBrush(const GraphicsPath& path)
{
    PathGradientBrush brush(&path);
    brush.SetCenterColor(Color(255, 255, 0, 0));
    Color blue(255, 0, 0, 255);
    INT one = 1;
    brush.SetSurroundColors(&blue, &one);
    return brush;
}

void FillWith(QImage& image, const QBrush& brush, const QPainterPath& path)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void BM_QtRadialGradient(benchmark::State& state)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    const QPainterPath path = EllipsePath();
    for (auto _ : state) {
        QRadialGradient gradient(EllipseRect.center(), 250);
        gradient.setColorAt(0, QColor(255, 0, 0));
        gradient.setColorAt(1, QColor(0, 0, 255));
        FillWith(image, QBrush(gradient), path);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QtRadialGradient)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PathGradient(benchmark::State& state)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    const QPainterPath path = EllipsePath();
    const GraphicsPath ellipse = EllipseGraphicsPath();
    const PathGradientBrush brush = RedToBlueBrush(ellipse);
    for (auto _ : state) {
        FillWith(image, brush.ToDeviceBrush(QTransform(), path.boundingRect()), path);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PathGradient)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The way painters fill: Graphics::FillPath on a bitmap, anti-aliased.
void BM_PathGradientGraphics(benchmark::State& state)
{
    Bitmap bitmap(Side, Side, PixelFormat32bppPARGB);
    const GraphicsPath ellipse = EllipseGraphicsPath();
    const PathGradientBrush brush = RedToBlueBrush(ellipse);
    for (auto _ : state) {
        Graphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.FillPath(&brush, &ellipse);
    }
}
BENCHMARK(BM_PathGradientGraphics)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The brush's own share: rendering the gradient image, without the fill. A brush equal to one
// painted before reuses its image, so each round's centre colour differs from the last ones.
void BM_PathGradientImageOnly(benchmark::State& state)
{
    const QPainterPath path = EllipsePath();
    PathGradientBrush brush = RedToBlueBrush(EllipseGraphicsPath());
    int round = 0;
    for (auto _ : state) {
        brush.SetCenterColor(Color(255, 255, BYTE(round % 256), BYTE(round / 256 % 256)));
        ++round;
        const QBrush device = brush.ToDeviceBrush(QTransform(), path.boundingRect());
        benchmark::DoNotOptimize(device.textureImage().constBits());
    }
}
BENCHMARK(BM_PathGradientImageOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A figure a hundred million units wide filled on an 800 x 1000 page through a 64 x 64 clip,
// as a page with a crop rectangle paints it: the gradient is laid out over the clip only.
void BM_PathGradientHugeFigureClipped(benchmark::State& state)
{
    Bitmap bitmap(800, 1000, PixelFormat32bppPARGB);
    GraphicsPath huge;
    huge.AddEllipse(-5e7f, -5e7f, 1e8f, 1e8f);
    const PathGradientBrush brush = RedToBlueBrush(huge);
    for (auto _ : state) {
        Graphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.SetClip(RectF(0, 0, 64, 64));
        g.FillPath(&brush, &huge);
    }
}
BENCHMARK(BM_PathGradientHugeFigureClipped)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Remembers each benchmark's time per iteration so main can print the ratio: the median when
// the runs are repeated, never the spread aggregates (their "time" is a deviation or a ratio).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double qt = reporter.times["BM_QtRadialGradient"];
    for (const char* name : {"BM_PathGradient", "BM_PathGradientGraphics"}) {
        const double ours = reporter.times[name];
        if (qt > 0 && ours > 0)
            std::printf("%s / BM_QtRadialGradient on a 500 x 500 ellipse: %.2f\n", name, ours / qt);
    }
    benchmark::Shutdown();
    return 0;
}
