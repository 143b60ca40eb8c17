#include "images/effects/SmokeNoise.h"

#include <chrono>
#include <cmath>

namespace {

uint32_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TickClock g_clock = &SteadyMilliseconds;

inline float At(const std::vector<float>& noise, int row, int column, int depth)
{
    return noise[(size_t(row) * kSmokeColumns + size_t(column)) * kSmokeDepth + size_t(depth)];
}

} // namespace

TickClock SetTickClock(TickClock clock)
{
    const TickClock previous = g_clock;
    g_clock = clock ? clock : &SteadyMilliseconds;
    return previous;
}

uint32_t TickCount() { return g_clock(); }

double SmoothNoise(const std::vector<float>& noise, float u, float v, float q)
{
    const int64_t iu = int64_t(u), iv = int64_t(v), iq = int64_t(q);
    const double fu = double(u) - double(iu), fv = double(v) - double(iv), fq = double(q) - double(iq);
    auto wrap = [](int64_t i, int n) { return int(((i % n) + n) % n); };
    const int r1 = wrap(iu + kSmokeRows, kSmokeRows), c1 = wrap(iv + kSmokeColumns, kSmokeColumns);
    const int d1 = wrap(iq, kSmokeDepth);
    const int r0 = (r1 + kSmokeRows - 1) % kSmokeRows, c0 = (c1 + kSmokeColumns - 1) % kSmokeColumns;
    const int d0 = (d1 + kSmokeDepth - 1) % kSmokeDepth;
    auto layer = [&](int d) {
        return fu * fv * At(noise, r1, c1, d) + (1 - fu) * fv * At(noise, r0, c1, d) + fu * (1 - fv) * At(noise, r1, c0, d) +
               (1 - fu) * (1 - fv) * At(noise, r0, c0, d);
    };
    return fq * layer(d1) + (1 - fq) * layer(d0);
}

void ApplySmokePass(const std::vector<float>& noise, QImage& target, const QImage& source)
{
    if (noise.size() < size_t(kSmokeRows) * kSmokeColumns * kSmokeDepth || target.size() != source.size())
        return;
    const uint32_t z0 = TickCount() / 40;
    const uint32_t ro = TickCount() / 400;
    const uint32_t co = TickCount() / 40;
    static constexpr int kSizes[] = {128, 64, 32, 16, 8, 4, 2, 1};
    for (int y = 0; y < target.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            double t = 0;
            for (int s : kSizes)
                t += s * SmoothNoise(noise, float(double(int64_t(y) + ro) / s), float(double(int64_t(x) + co) / s),
                                     float(double(z0) / s));
            const int l = int(256.0f * float(t));
            const int o = l / 255;
            const int gray = (o * l) >> 8;
            auto mix = [&](int c) { return ((c * (256 - o) + gray) >> 8) & 0xFF; };
            const QRgb c = in[x];
            out[x] = 0xFF000000u | (QRgb(mix(qRed(c))) << 16) | (QRgb(mix(qGreen(c))) << 8) | QRgb(mix(qBlue(c)));
        }
    }
}
