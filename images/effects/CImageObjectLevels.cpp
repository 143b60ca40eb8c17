// Threshold, posterize, solarize, dither, decrease colour and noise.
#include "images/CImageObject.h"

#include "images/effects/PixelEffect.h"
#include "platform/mfc/MsvcRand.h"

#include <array>
#include <cmath>

using namespace PixelEffect;

namespace {

// Recolours pixels by level, mostly one at a time. Threshold and dither first turn the picture
// gray, then read red as the gray value and leave only black and white. Posterize and solarize
// build a table of 256 entries and send each channel through it. DecreaseColor alone passes values
// between pixels, so its result depends on the scan order, and AddNoise depends on the state of
// the random generator.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Rows by y mod 4, columns by x mod 4.
constexpr int kDitherMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The shares of a pixel's departure from gray that its neighbours receive, in sixteenths.
struct Share {
    int dx, dy, sixteenths;
};
// All targets lie to the right or below, so a pixel has received all its shares by the time the
// scan reaches it. The shares add up to 14, and the remaining two sixteenths are dropped.
constexpr Share kShares[] = {{1, 0, 7}, {-1, 1, 2}, {0, 1, 4}, {1, 1, 1}};

} // namespace

void CImageObject::ApplyThreshold(int32_t nLevel)
{
    if (!Pixels(*this, Op::Threshold))
        return;
    ConvertToGrayscale();
    // Asked for again, so that no pointer from before the conversion is used.
    QImage* pixels = Pixels(*this, Op::Threshold);
    // Only the low byte counts: 256 acts as 0 and -1 as 255. At 255 nothing is greater, and the
    // picture turns black.
    const int level = nLevel & 0xFF;
    MapEach(*pixels, [level](QRgb p) { return qRed(p) > level ? kWhite : kBlack; });
}

void CImageObject::Posterize(int32_t nLevels)
{
    QImage* pixels = Pixels(*this, Op::Posterize);
    if (!pixels)
        return;
    const int n = std::clamp(nLevels, 2, 16);
    // For n = 3 the step is 85 and the levels are 0, 85 and 170. White has quotient 3, is held to
    // index 2 and becomes 170, so the top level stays below 255.
    const int step = 256 / n;
    std::array<int, 16> levels{};
    for (int i = 0; i < n; ++i)
        levels[size_t(i)] = step * i;
    // Where n does not divide 256 the brightest values reach quotient n: they take the top level.
    std::array<uint8_t, 256> level{};
    for (int c = 0; c < 256; ++c)
        level[size_t(c)] = uint8_t(levels[size_t(std::min(c / step, n - 1))]);
    MapEach(*pixels, [&](QRgb p) { return Argb(255, level[size_t(qRed(p))], level[size_t(qGreen(p))], level[size_t(qBlue(p))]); });
}

void CImageObject::Solarize(int32_t nLevel)
{
    QImage* pixels = Pixels(*this, Op::Solarize);
    if (!pixels)
        return;
    const int a = std::clamp(nLevel, 0, 255);
    std::array<uint8_t, 256> curve{};
    // Starts at 1 because v divides; black stays black. With a = 128, values up to 64 become 255,
    // 100 becomes 70, and 128 or more become 0.
    for (int v = 1; v < 256; ++v) {
        const int x = (a - v) * 256 / v;
        curve[size_t(v)] = uint8_t(Clamp255(int(std::floor(double(x) * 255.0 / 256.0))));
    }
    MapEach(*pixels, [&](QRgb p) { return Argb(255, curve[size_t(qRed(p))], curve[size_t(qGreen(p))], curve[size_t(qBlue(p))]); });
}

void CImageObject::Dither()
{
    if (!Pixels(*this, Op::Dither))
        return;
    ConvertToGrayscale();
    QImage* pixels = Pixels(*this, Op::Dither);
    InPlace(*pixels, [](QRgb& p, int x, int y) {
        // q counts how many of the 16 cells turn white: gray 128 gives 8, so thresholds 0 to 7
        // pass and half of a flat area is white.
        const int q = 16 * qRed(p) / 255;
        p = q == 16 || kDitherMatrix[y % 4][x % 4] < q ? kWhite : kBlack;
    });
}

void CImageObject::DecreaseColor()
{
    QImage* picture = Pixels(*this, Op::DecreaseColor);
    if (!picture)
        return;
    // The copy starts as the gray of the untouched picture; the picture itself takes the
    // diffused errors as the scan goes on.
    QImage copy = *picture;
    MapEach(copy, [](QRgb p) {
        const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
        return Argb(qAlpha(p), g, g, g);
    });
    const int w = picture->width(), h = picture->height();
    for (int y = 0; y < h; ++y) {
        QRgb* grayRow = reinterpret_cast<QRgb*>(copy.scanLine(y));
        const QRgb* row = reinterpret_cast<const QRgb*>(picture->constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb m = grayRow[x];
            const QRgb c = row[x];
            // The output is the colour with the errors received so far, not the gray; the gray
            // only serves to measure the departure.
            grayRow[x] = c;
            // Pure red has gray 85, so the errors are 170, -85 and -85, and the right neighbour
            // gets +74 red and -37 green and blue.
            const int er = qRed(c) - qRed(m), eg = qGreen(c) - qGreen(m), eb = qBlue(c) - qBlue(m);
            for (const Share& s : kShares) {
                const int nx = x + s.dx, ny = y + s.dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                QRgb& n = reinterpret_cast<QRgb*>(picture->scanLine(ny))[nx];
                n = Argb(255, Clamp255(qRed(n) + s.sixteenths * er / 16), Clamp255(qGreen(n) + s.sixteenths * eg / 16),
                         Clamp255(qBlue(n) + s.sixteenths * eb / 16));
            }
        }
    }
    *picture = std::move(copy);
}

void CImageObject::AddNoise()
{
    QImage* pixels = Pixels(*this, Op::AddNoise);
    if (!pixels)
        return;
    auto noisy = [](int channel) {
        // Shifts the channel by -25 to 25, cut toward zero.
        const int d = int((double(MsvcRand()) / 32767.0 - 0.5) * 50.0);
        return Clamp255(channel + d);
    };
    // Red, green, blue: three draws per pixel in scan order.
    MapEach(*pixels, [&](QRgb p) {
        // Separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified.
        const int r = noisy(qRed(p));
        const int g = noisy(qGreen(p));
        const int b = noisy(qBlue(p));
        return Argb(255, r, g, b);
    });
    m_bImageModified = TRUE;
}
