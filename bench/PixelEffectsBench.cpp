// The pixel effects on a 4,000 x 3,000 ARGB picture, each against a plain scan-line loop doing
// the same per-pixel work on a raw QImage in the same run. The "ratio" counter is ours / raw.
// All run on one thread.
#include "bench/BenchRatio.h"
#include "images/CImageObject.h"
#include "images/effects/ConvolutionKernels.h"
#include "platform/gdiplus/Bitmap.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

// Against builds one picture, gives it to both an image object and a raw QImage, and times an
// effect on the first against RawLoop with a per-pixel function on the second. The raw picture is
// not reset between rounds, so each round works on the result of the one before. The convolution
// needs neighbouring pixels and so brings its own loop in place of RawLoop. Oil paint and smoke
// are timed alone, with fixed iteration counts.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

QImage Picture()
{
    QImage pixels(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        // Each channel wraps at 256, so the picture is a repeating set of opaque ramps. Pixel
        // (300, 10) gets red 44, green 10 and blue 54.
        for (int x = 0; x < kWidth; ++x)
            row[x] = qRgba(x & 0xFF, y & 0xFF, (x + y) & 0xFF, 255);
    }
    return pixels;
}

std::unique_ptr<CImageObject> ImageOf(const QImage& pixels)
{
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(pixels);
    image->m_nImageType = 1;
    return image;
}

// fn receives the pixel with its column and row and returns the replacement, which is written
// straight back. Being a template parameter, it can be inlined into the loop.
template <typename Fn>
void RawLoop(QImage& pixels, Fn&& fn)
{
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            row[x] = fn(row[x], x, y);
    }
}

template <typename Ours, typename Raw>
void Against(benchmark::State& state, Ours&& ours, Raw&& raw)
{
    const QImage source = Picture();
    auto image = ImageOf(source);
    // This shares its pixels with source until the first non-const scanLine call in RawLoop
    // detaches it, so source itself stays unchanged.
    QImage plain = source;
    TimeAgainst(state, [&] { ours(*image); }, [&] { RawLoop(plain, raw); });
}

std::array<uint8_t, 256> Table(int brightness)
{
    std::array<uint8_t, 256> t{};
    // The clamp has to come before the cast: with -10, the value 5 becomes 0, where a bare cast of
    // -5 would wrap to 251.
    for (int v = 0; v < 256; ++v)
        t[size_t(v)] = uint8_t(std::clamp(v + brightness, 0, 255));
    return t;
}

void BM_BrightnessContrast(benchmark::State& state)
{
    const auto t = Table(-10);
    Against(state, [](CImageObject& i) { i.AdjustBrightnessContrast(-10, 0); }, [&](QRgb p, int, int) {
        // Alpha goes through the table as well, so an opaque 255 comes out as 245.
        return qRgba(t[qRed(p)], t[qGreen(p)], t[qBlue(p)], t[qAlpha(p)]);
    });
}
BENCHMARK(BM_BrightnessContrast)->Unit(benchmark::kMillisecond);

void BM_Grayscale(benchmark::State& state)
{
    Against(state, [](CImageObject& i) { i.ConvertToGrayscale(); }, [](QRgb p, int, int) {
        const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
        return qRgba(g, g, g, qAlpha(p));
    });
}
BENCHMARK(BM_Grayscale)->Unit(benchmark::kMillisecond);

void BM_Sepia(benchmark::State& state)
{
    Against(state, [](CImageObject& i) { i.Sepia(40); }, [](QRgb p, int, int) {
        // The weights add up to 255 but the divisor is 256, so white gives 254. Red and green are
        // raised by 80 and 40 and need the cap at 255; blue takes l as it is.
        const int l = (76 * qRed(p) + 150 * qGreen(p) + 29 * qBlue(p)) / 256;
        return qRgba(std::min(l + 80, 255), std::min(l + 40, 255), l, 255);
    });
}
BENCHMARK(BM_Sepia)->Unit(benchmark::kMillisecond);

void BM_Posterize(benchmark::State& state)
{
    Against(state, [](CImageObject& i) { i.Posterize(6); }, [](QRgb p, int, int) {
        // Six levels, 0 to 210 in steps of 42. 100 becomes 84; 255 / 42 is 6, and without the cap
        // at 5 it would open a seventh level.
        auto level = [](int c) { return std::min(c / 42, 5) * 42; };
        return qRgba(level(qRed(p)), level(qGreen(p)), level(qBlue(p)), 255);
    });
}
BENCHMARK(BM_Posterize)->Unit(benchmark::kMillisecond);

void BM_Invert(benchmark::State& state)
{
    // The complement also flips alpha, so it is masked off and replaced by 255: 0xFF102030 becomes
    // 0xFFEFDFCF.
    Against(state, [](CImageObject& i) { i.Invert(); }, [](QRgb p, int, int) { return 0xFF000000 | (~p & 0xFFFFFF); });
}
BENCHMARK(BM_Invert)->Unit(benchmark::kMillisecond);

void BM_EdgeFade(benchmark::State& state)
{
    Against(state, [](CImageObject& i) { i.FadeEdges(1, 1, 1, 1, 200, 2); }, [](QRgb p, int x, int) {
        if (x >= 200)
            return p;
        // Alpha rises with the square of the distance from the left edge: 0 at x = 0 and 63 at x =
        // 100. The old alpha is replaced, not scaled.
        const double r = x / 200.0;
        return (p & 0xFFFFFF) | (QRgb(int(255 * r * r) & 0xFF) << 24);
    });
}
BENCHMARK(BM_EdgeFade)->Unit(benchmark::kMillisecond);

void BM_CircleFade(benchmark::State& state)
{
    Against(state, [](CImageObject& i) { i.CircleFade(); }, [](QRgb p, int x, int y) {
        // The distance is taken from the picture's middle. The farthest corner is 2,500 away,
        // which gives alpha 95, so the value cannot go negative before the cast. The constants
        // depend on kWidth and kHeight.
        const float d = std::sqrt(float((x - 2000.0) * (x - 2000.0) + (y - 1500.0) * (y - 1500.0)));
        return (p & 0xFFFFFF) | (QRgb(int((1.0f - d / 4000.0f) * 255.0f)) << 24);
    });
}
BENCHMARK(BM_CircleFade)->Unit(benchmark::kMillisecond);

void BM_InnerFade(benchmark::State& state)
{
    Against(state, [](CImageObject& i) { i.InnerFade(2000, 1500, 1400, 2); }, [](QRgb p, int x, int y) {
        // Pixels at 1,400 or more from the middle stay as they are. Inside, alpha grows from 0 at
        // the middle with the square of the distance, so 700 away gives 63.
        const float d = std::sqrt(float((x - 2000.0) * (x - 2000.0) + (y - 1500.0) * (y - 1500.0)));
        if (d >= 1400)
            return p;
        const double r = d / 1400.0;
        return (p & 0xFFFFFF) | (QRgb(int(255 * r * r) & 0xFF) << 24);
    });
}
BENCHMARK(BM_InnerFade)->Unit(benchmark::kMillisecond);

// The soften kernel against a plain 3 x 3 loop over a copy of the picture, border included.
void BM_Convolve3x3(benchmark::State& state)
{
    const QImage source = Picture();
    auto image = ImageOf(source);
    QImage plain = source;
    const int* k = kSoftenKernel.weights;
    TimeAgainst(state, [&] { image->Convolve3x3(k, kSoftenKernel.divisor, kSoftenKernel.bias); }, [&] {
        // The result goes to a separate image because each pixel still needs its neighbours'
        // unfiltered values; writing in place would mix in pixels already softened.
        const QImage in = plain;
        QImage out(in.size(), QImage::Format_ARGB32);
        const int w = in.width(), h = in.height();
        for (int y = 0; y < h; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int r = 0, g = 0, b = 0, weight = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    // Neighbours outside the picture are left out, and weight adds up only the
                    // kernel entries really used, so border pixels are divided by a smaller sum.
                    if (y + dy < 0 || y + dy >= h)
                        continue;
                    const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y + dy));
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (x + dx < 0 || x + dx >= w)
                            continue;
                        const int kk = k[(dy + 1) * 3 + dx + 1];
                        const QRgb p = row[x + dx];
                        r += kk * qRed(p);
                        g += kk * qGreen(p);
                        b += kk * qBlue(p);
                        weight += kk;
                    }
                }
                // The full sum of 16 gets a constant divisor. Otherwise the division is by the
                // weight found: r = 1200 with weight 12 gives 19200 / 192 = 100. qRgb makes the
                // result opaque.
                dst[x] = weight == 16 ? qRgb(r / 16, g / 16, b / 16) : qRgb(r * 16 / (weight * 16), g * 16 / (weight * 16), b * 16 / (weight * 16));
            }
        }
        plain = out;
    });
}
BENCHMARK(BM_Convolve3x3)->Unit(benchmark::kMillisecond);

void BM_OilPaint(benchmark::State& state)
{
    const QImage source = Picture();
    for (auto _ : state) {
        // A new image is made with the clock stopped, so each iteration paints from the same
        // untouched picture and making it is not timed.
        state.PauseTiming();
        auto image = ImageOf(source);
        state.ResumeTiming();
        image->OilPaint(10);
    }
}
BENCHMARK(BM_OilPaint)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Smoke(benchmark::State& state)
{
    const QImage source = Picture();
    // One image made before the loop is enough, because the registration below fixes the run at a
    // single iteration.
    auto image = ImageOf(source);
    for (auto _ : state)
        image->Smoke(1);
}
BENCHMARK(BM_Smoke)->Unit(benchmark::kMillisecond)->Iterations(1);

}

BENCHMARK_MAIN();
