// The conical gradient and the soft bevel of a 400 x 400 shape. The conical fan (511 pie
// slices at 256 steps) and sector style 19 (2,044 slices) are timed against QPainter filling
// the same pies clipped to the same square; the soft bevel's build (picture, lit copy, blur)
// against the paint that reuses its cached picture. The "ratio" counter is ours / baseline.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSize = 400;

CDrawObject Shape()
{
    CDrawObject shape(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 0, 0), 0, 0, kSize, kSize);
    shape.m_clrFill2 = RGB(0, 0, 255);
    shape.m_clrShadow = RGB(40, 40, 40);
    shape.m_nFillType = FILL_CONICAL_GRADIENT;
    shape.m_nGradientSteps = 256;
    return shape;
}

// The same fan through QPainter: `sectors` fans of 2n - 1 pies of `width` / (2n - 1) degrees
// each, one solid fill per pie, clipped to the square. Qt's angles run counter-clockwise.
void FanByQPainter(QImage& image, int sectors, double width, double radius, int n)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(0, 0, kSize, kSize);
    p.setPen(Qt::NoPen);
    const double slice = width / (2 * n - 1);
    const QRectF circle(kSize / 2.0 - radius, kSize / 2.0 - radius, 2 * radius, 2 * radius);
    for (int s = 0; s < sectors; ++s) {
        const double centre = 45.0 + 90.0 * s;
        for (int k = 0; k < 2 * n - 1; ++k) {
            QPainterPath pie;
            pie.moveTo(circle.center());
            pie.arcTo(circle, -(centre + slice * (k - n + 0.5)), -slice);
            pie.closeSubpath();
            p.fillPath(pie, QColor(255 - k / 2, 0, k / 2));
        }
    }
}

void ConicalFill(CDrawObject& shape, Gdiplus::Bitmap& bitmap)
{
    Gdiplus::Graphics g(&bitmap);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::GraphicsPath outline;
    outline.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, float(kSize), float(kSize)));
    shape.FillConicalGradient(&outline, &g);
}

void BM_ConicalFan(benchmark::State& state)
{
    CDrawObject shape = Shape();
    Gdiplus::Bitmap bitmap(kSize, kSize);
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    TimeAgainst(state, [&] { ConicalFill(shape, bitmap); }, [&] { FanByQPainter(image, 1, 360.0, kSize, 256); });
}
BENCHMARK(BM_ConicalFan)->Unit(benchmark::kMillisecond);

void BM_ConicalSectorStyle19(benchmark::State& state)
{
    CDrawObject shape = Shape();
    shape.m_nGradientStyle = 19;
    Gdiplus::Bitmap bitmap(kSize, kSize);
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    TimeAgainst(state, [&] { ConicalFill(shape, bitmap); }, [&] { FanByQPainter(image, 4, 90.0, 2 * kSize, 256); });
}
BENCHMARK(BM_ConicalSectorStyle19)->Unit(benchmark::kMillisecond);

// Each iteration drops the picture and builds it again (offset 8: an 8-unit blur), against a
// paint that finds it cached.
void BM_SoftBevelBuild(benchmark::State& state)
{
    CDrawObject shape = Shape();
    shape.m_nFillType = FILL_SOLID;
    shape.m_nEffect = EFFECT_SOFT_BEVEL;
    shape.m_nShadowOffsetX = shape.m_nShadowOffsetY = 8;
    shape.m_nLightIntensity = 60;
    shape.m_nLightAngle = 225;
    Gdiplus::Bitmap bitmap(kSize + 20, kSize + 20);
    TimeAgainst(
        state,
        [&] {
            shape.FreeCachedBitmap();
            Gdiplus::Graphics g(&bitmap);
            shape.DrawSoftBevel(&g);
        },
        [&] {
            Gdiplus::Graphics g(&bitmap);
            shape.DrawSoftBevel(&g);
        });
}
BENCHMARK(BM_SoftBevelBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
