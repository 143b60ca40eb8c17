/*
 * Blends drifting grey smoke over a picture from a three-dimensional noise table. The clock
 * chooses where in the table a pass samples, so successive passes show the smoke moving, and
 * SetTickClock can substitute a clock to make a pass repeatable. Each pass sums eight octaves of
 * interpolated noise per pixel, then uses the sum both as grey level and as opacity.
 */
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
    // Depth varies fastest, then column, then row; a table filled in another order would be read
    // scrambled.
    return noise[(size_t(row) * kSmokeColumns + size_t(column)) * kSmokeDepth + size_t(depth)];
}

} // namespace

TickClock SetTickClock(TickClock clock)
{
    const TickClock previous = g_clock;
    // Null restores the steady clock, so g_clock can be called without a test.
    g_clock = clock ? clock : &SteadyMilliseconds;
    return previous;
}

uint32_t TickCount() { return g_clock(); }

void ApplySmokePass(const std::vector<float>& noise, QImage& target, const QImage& source)
{
    if (noise.size() < size_t(kSmokeRows) * kSmokeColumns * kSmokeDepth || target.size() != source.size())
        return;
    // Depth and column offsets advance one step every 40 ms, the row offset one every 400 ms, so
    // the pattern drifts sideways ten times faster than vertically.
    const uint32_t z0 = TickCount() / 40;
    const uint32_t ro = TickCount() / 400;
    const uint32_t co = TickCount() / 40;
    // Each size is also its octave's weight; they add up to 255, so noise between 0 and 1 gives a
    // sum between 0 and 255.
    static constexpr int kSizes[] = {128, 64, 32, 16, 8, 4, 2, 1};
    // What each octave keeps for the whole pass (the depth) and for a row (the grid row), so
    // that a pixel works out only its column; the arithmetic is SmoothNoise's, term by term.
    struct Octave {
        int s;
        int d1, d0;
        double fq;
        int r1, r0;
        double fu;
    };
    Octave octaves[8];
    for (int i = 0; i < 8; ++i) {
        const int s = kSizes[i];
        const float q = float(double(z0) / s);
        const int64_t iq = int64_t(q);
        octaves[i].s = s;
        octaves[i].d1 = int(((iq % kSmokeDepth) + kSmokeDepth) % kSmokeDepth);
        octaves[i].d0 = (octaves[i].d1 + kSmokeDepth - 1) % kSmokeDepth;
        // Share of layer d1, the rest going to the layer before it: z0 = 200 at size 128 gives q =
        // 1.5625 and a share of 0.5625.
        octaves[i].fq = double(q) - double(iq);
    }
    for (int y = 0; y < target.height(); ++y) {
        for (Octave& o : octaves) {
            const float u = float(double(int64_t(y) + ro) / o.s);
            const int64_t iu = int64_t(u);
            o.r1 = int(((iu + kSmokeRows) % kSmokeRows + kSmokeRows) % kSmokeRows);
            // Adding kSmokeRows - 1 steps back one row without going negative; row 0 pairs with
            // the last, so the noise tiles.
            o.r0 = (o.r1 + kSmokeRows - 1) % kSmokeRows;
            o.fu = double(u) - double(iu);
        }
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            double t = 0;
            for (const Octave& o : octaves) {
                const float v = float(double(int64_t(x) + co) / o.s);
                const int64_t iv = int64_t(v);
                const double fv = double(v) - double(iv);
                const int c1 = int(((iv + kSmokeColumns) % kSmokeColumns + kSmokeColumns) % kSmokeColumns);
                const int c0 = c1 == 0 ? kSmokeColumns - 1 : c1 - 1;
                const double fu = o.fu;
                // Bilinear blend of four grid points at one depth; the weights add up to 1.
                auto layer = [&](int d) {
                    return fu * fv * At(noise, o.r1, c1, d) + (1 - fu) * fv * At(noise, o.r0, c1, d) +
                           fu * (1 - fv) * At(noise, o.r1, c0, d) + (1 - fu) * (1 - fv) * At(noise, o.r0, c0, d);
                };
                t += o.s * (o.fq * layer(o.d1) + (1 - o.fq) * layer(o.d0));
            }
            // For t = 100, l is 25600, o is 100 and gray is 10000; a channel of 200 becomes (200 *
            // 156 + 10000) >> 8 = 160. With t = 0 the channel is unchanged.
            const int l = int(256.0f * float(t));
            const int o = l / 255;
            const int gray = (o * l) >> 8;
            auto mix = [&](int c) { return ((c * (256 - o) + gray) >> 8) & 0xFF; };
            const QRgb c = in[x];
            // The source's alpha is dropped: the result is opaque.
            out[x] = 0xFF000000u | (QRgb(mix(qRed(c))) << 16) | (QRgb(mix(qGreen(c))) << 8) | QRgb(mix(qBlue(c)));
        }
    }
}
