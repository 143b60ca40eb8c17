// The 3D Structure library, the heaviest user of path gradients in the catalogue: the salt
// crystal's 27 shaded balls and 26 lattice lines at 1000 x 1000 units, and a page of 50 shaded
// balls timed against the same 50 ellipses filled plainly.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBalls = 50;
constexpr float kBall = 80.0f;

CDrawObject Structure(int32_t kind, int size)
{
    CDrawObject shape(8, 124, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(200, 200, 200), 0, 0, size, size);
    shape.m_rcBounds = shape.m_rcShape = CRect(0, 0, size, size);
    return shape;
}

void BM_SodiumChloride(benchmark::State& state)
{
    BenchPageView view;
    CDrawObject salt = Structure(1, 1000);
    Gdiplus::Bitmap page(1040, 1040);
    Gdiplus::Graphics g(&page);
    for (auto _ : state)
        salt.Draw3DStructure(&g);
}
BENCHMARK(BM_SodiumChloride)->Unit(benchmark::kMillisecond);

// Fifty balls of 80 units on a 10 x 5 grid, shaded against plain filled and outlined ellipses.
void BM_ShadedBallsAgainstEllipses(benchmark::State& state)
{
    BenchPageView view;
    CDrawObject shape = Structure(25, 100);
    Gdiplus::Bitmap page(1000, 500);
    Gdiplus::Graphics g(&page);
    const auto at = [](int i) { return Gdiplus::PointF(float(i % 10) * 100 + 10, float(i / 10) * 100 + 10); };
    TimeAgainstPerIteration(
        state, "ellipses_us",
        [&] {
            for (int i = 0; i < kBalls; ++i)
                shape.Draw3DStructureSphereDeep(&g, 0xFFC8C8C8, at(i).X, at(i).Y, kBall, kBall);
        },
        [&] {
            Gdiplus::SolidBrush brush(Gdiplus::Color(0xFFC8C8C8));
            Gdiplus::Pen pen(Gdiplus::Color(0xFFC8C8C8), 1.0f);
            for (int i = 0; i < kBalls; ++i) {
                g.FillEllipse(&brush, at(i).X, at(i).Y, kBall, kBall);
                g.DrawEllipse(&pen, at(i).X, at(i).Y, kBall, kBall);
            }
        });
}
BENCHMARK(BM_ShadedBallsAgainstEllipses)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
