// The blurs on bitmaps of the sizes shadows and glows use, each against a baseline in the
// same run: the Gaussian blur against a plain separable float convolution with the same
// kernel (no lookup table), the box blur against reading the same windows straight from a
// QImage. The "ratio" counter is ours / baseline.
#include "bench/BenchRatio.h"
#include "core/BlurFilters.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

QImage Noise(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    uint32_t state = 1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            state = state * 214013u + 2531011u;
            row[x] = state;
        }
    }
    return image;
}

// The baseline blur: every tap multiplied out, edges clamped.
void PlainConvolution(QImage& image, const std::vector<float>& kernel)
{
    const int m = int(kernel.size()) / 2, w = image.width(), h = image.height();
    std::vector<uchar> line;
    for (int pass = 0; pass < 2; ++pass) {
        const int lines = pass ? w : h, n = pass ? h : w;
        line.resize(size_t(n) * 4);
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) { return pass ? image.scanLine(i) + 4 * l : image.scanLine(l) + 4 * i; };
            for (int i = 0; i < n; ++i)
                std::copy_n(at(i), 4, line.data() + 4 * i);
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < 4; ++c) {
                    float sum = 0;
                    for (int j = -m; j <= m; ++j)
                        sum += kernel[size_t(j + m)] * line[size_t(4 * std::clamp(i + j, 0, n - 1) + c)];
                    at(i)[c] = uchar(sum + 0.5f);
                }
            }
        }
    }
}

void BM_GaussianBlur(benchmark::State& state)
{
    const float radius = float(state.range(0));
    const QImage source = Noise(800, 600);
    std::vector<float> kernel;
    MakeGaussianKernel(radius, kernel);
    TimeAgainstPerIteration(
        state, "base_us",
        [&] {
            Gdiplus::Bitmap bitmap(source);
            GaussianBlurBitmap(bitmap, radius, 0);
            benchmark::DoNotOptimize(bitmap.GetRow(0));
        },
        [&] {
            QImage copy = source.copy();
            PlainConvolution(copy, kernel);
            benchmark::DoNotOptimize(copy.constBits());
        });
}

void BM_BoxBlur(benchmark::State& state)
{
    const int k = int(state.range(0));
    const QImage source = Noise(128, 128);
    TimeAgainstPerIteration(
        state, "base_us",
        [&] {
            Gdiplus::Bitmap bitmap(source);
            BoxBlurImage(bitmap, float(k), FALSE);
            benchmark::DoNotOptimize(bitmap.GetRow(0));
        },
        [&] {
            uint64_t sum = 0;
            for (int y = 0; y < source.height(); ++y) {
                for (int x = 0; x < source.width(); ++x) {
                    for (int i = std::max(0, x - k / 2); i < std::min(source.width(), x + k / 2); ++i) {
                        for (int j = std::max(0, y - k / 2); j < std::min(source.height(), y + k / 2); ++j)
                            sum += source.pixel(i, j);
                    }
                }
            }
            benchmark::DoNotOptimize(sum);
        });
}

} // namespace

BENCHMARK(BM_GaussianBlur)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxBlur)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
