// A pixel effect (invert the colour, keep alpha) over a 1,000 x 1,000 straight-ARGB bitmap:
// through GetPixel/SetPixel, through the row accessor, and, as the baseline in the same run,
// on a raw QImage's scan lines. The "ratio" counter is ours / raw.
#include "bench/BenchRatio.h"
#include "platform/gdiplus/Bitmap.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace Gdiplus;

namespace {

constexpr int kSize = 1000;

void InvertRaw(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}

template <typename Effect>
void RunAgainstRaw(benchmark::State& state, Effect&& effect)
{
    Bitmap bitmap(kSize, kSize);
    QImage raw(kSize, kSize, QImage::Format_ARGB32);
    raw.fill(0u);
    TimeAgainst(
        state,
        [&] {
            effect(bitmap);
            benchmark::DoNotOptimize(bitmap.GetRow(0));
        },
        [&] {
            InvertRaw(raw);
            benchmark::DoNotOptimize(raw.constBits());
        });
}

void BM_InvertThroughGetSetPixel(benchmark::State& state)
{
    RunAgainstRaw(state, [](Bitmap& bitmap) {
        Color c;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                bitmap.GetPixel(x, y, &c);
                bitmap.SetPixel(x, y, Color(c.GetValue() ^ 0x00FFFFFFu));
            }
    });
}

void BM_InvertThroughRows(benchmark::State& state)
{
    RunAgainstRaw(state, [](Bitmap& bitmap) {
        for (int y = 0; y < kSize; ++y) {
            auto* row = reinterpret_cast<ARGB*>(bitmap.GetRow(y));
            for (int x = 0; x < kSize; ++x)
                row[x] ^= 0x00FFFFFFu;
        }
    });
}

} // namespace

BENCHMARK(BM_InvertThroughGetSetPixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvertThroughRows)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
