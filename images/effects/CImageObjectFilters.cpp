// Neighbourhood filters: the 3 x 3 convolution and its kernels, the two blurs, erode and
// dilate, the edge sketch, the gray relief and the oil paint.
#include "images/CImageObject.h"

#include "images/effects/PixelEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace PixelEffect;

namespace {

// Derives each new colour from a small window around the pixel and writes it with alpha 255,
// whatever the alpha was. The filters differ in how they treat the picture's edge: the convolution
// rescales by the weights that lie inside, the blurs and the relief repeat the edge pixels, erode,
// dilate and the sketch skip outside neighbours, and the oil paint leaves a one pixel border
// alone. The convolution reads a frozen copy, while the oil paint reads its own output, so its
// scan order matters. Shared helpers supply the clamped sums and the running extremes.
inline const QRgb* RowOf(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

int Channel(QRgb p, int c) { return c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p); }

// Per channel, the minimum (erode) or maximum (dilate) over a window from -half to n - half - 1
// on one axis, only where it lies inside: a rectangle's extreme is the extreme of its rows'.
template <bool kErode>
void ExtremeAlong(const QImage& in, QImage& out, int n, bool horizontal)
{
    const int w = in.width(), h = in.height();
    // n = 3 covers -1 to 1; an even size reaches one further to the left or up, so n = 4 covers -2
    // to 1.
    const int half = n / 2;
    const int from = -half, to = n - half - 1;
    for (int y = 0; y < h; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Each channel starts at the value that any pixel can replace. If n is zero or less
            // the window is empty and this start value is the result: white for erode, black for
            // dilate.
            int m[3] = {kErode ? 255 : 0, kErode ? 255 : 0, kErode ? 255 : 0};
            const int centre = horizontal ? x : y, limit = horizontal ? w : h;
            const int lo = std::max(centre + from, 0), hi = std::min(centre + to, limit - 1);
            for (int k = lo; k <= hi; ++k) {
                const QRgb p = horizontal ? RowOf(in, y)[k] : RowOf(in, k)[x];
                for (int c = 0; c < 3; ++c)
                    m[c] = kErode ? std::min(m[c], Channel(p, c)) : std::max(m[c], Channel(p, c));
            }
            dst[x] = Argb(255, m[0], m[1], m[2]);
        }
    }
}

template <bool kErode>
void Extreme(QImage& pixels, int n)
{
    // The column pass needs the finished row pass, so the two write to separate images. Two passes
    // of n reads replace one of n * n for each pixel.
    QImage across(pixels.size(), QImage::Format_ARGB32);
    ExtremeAlong<kErode>(pixels, across, n, true);
    QImage result(pixels.size(), QImage::Format_ARGB32);
    ExtremeAlong<kErode>(across, result, n, false);
    pixels = std::move(result);
}

// Per channel, the nine neighbours' sum with coordinates clamped into the picture, weighted
// row by row.
void ClampedWeightedSums(const QImage& in, int x, int y, const int (&weights)[9], int (&s)[3])
{
    const int w = in.width(), h = in.height();
    s[0] = s[1] = s[2] = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        // Clamping repeats the edge pixels, so all nine weights count everywhere and the callers
        // can divide by a constant. At the corner (0, 0) the pixel itself is read four times, its
        // two side neighbours twice each and the diagonal one once.
        const QRgb* row = RowOf(in, std::clamp(y + dy, 0, h - 1));
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb p = row[std::clamp(x + dx, 0, w - 1)];
            const int k = weights[(dy + 1) * 3 + (dx + 1)];
            s[0] += k * qRed(p);
            s[1] += k * qGreen(p);
            s[2] += k * qBlue(p);
        }
    }
}

} // namespace

void CImageObject::Convolve3x3(const int32_t* kernel, int32_t nDivisor, int32_t nBias)
{
    QImage* pixels = Pixels(*this, Op::Convolve);
    // Every caller passes a divisor; none of zero is ever divided by.
    if (!pixels || !kernel || nDivisor == 0)
        return;
    // Widened before adding, so large weights cannot overflow the sum.
    const int64_t total = int64_t(kernel[0]) + kernel[1] + kernel[2] + kernel[3] + kernel[4] + kernel[5] + kernel[6] +
                          kernel[7] + kernel[8];
    const int w = pixels->width(), h = pixels->height();
    // Scales a sum by the share of the kernel that was really used. With nine ones, divisor 9 and
    // a flat colour of 90, a corner sees four neighbours: 360 * 9 / (4 * 9) = 90, the same as
    // inside. A weight of 0 skips the division. If the whole kernel sums to 0 but the part inside
    // does not, the product is 0 and only the bias remains.
    auto channelOut = [&](int64_t s, int64_t weight) {
        int64_t v;
        if (weight == 0)
            v = s + nBias;
        else if (weight == total)
            v = s / nDivisor + nBias;
        else
            v = s * total / (weight * nDivisor) + nBias;
        // Narrowing a large 64-bit value first could change its sign; -1 and 256 are enough to
        // show Clamp255 which side was passed.
        return Clamp255(int(std::clamp<int64_t>(v, -1, 256)));
    };
    // The border renormalises by the weights of the neighbours inside; inside the picture all
    // nine count, so the rule there is fixed for the whole pass.
    auto border = [&](const QImage& in, int x, int y) {
        int64_t s[3] = {0, 0, 0};
        int64_t weight = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            const int ny = y + dy;
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* row = RowOf(in, ny);
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                if (nx < 0 || nx >= w)
                    continue;
                const int64_t k = kernel[(dy + 1) * 3 + dx + 1];
                const QRgb p = row[nx];
                s[0] += k * qRed(p);
                s[1] += k * qGreen(p);
                s[2] += k * qBlue(p);
                weight += k;
            }
        }
        return Argb(255, channelOut(s[0], weight), channelOut(s[1], weight), channelOut(s[2], weight));
    };
    // This copy keeps the old pixels while the rows of the picture are overwritten; without it,
    // finished rows would feed into the next ones.
    const QImage in = *pixels;
    QImage& out = *pixels;
    int32_t k[9];
    std::copy_n(kernel, 9, k);
    // Channel sums stay within 32 bits for kernels of moderate weights; others take the
    // 64-bit border path everywhere.
    int64_t absSum = 0;
    for (int32_t v : k)
        absSum += v < 0 ? -int64_t(v) : int64_t(v);
    // A channel sum cannot exceed absSum * 255 in size. Weights of absolute sum 16 give at most
    // 4080, far below the limit that keeps the int sums from overflowing.
    const bool fast = absSum * 255 < (int64_t(1) << 30);
    // The 32-bit twin of channelOut for a full window. Both must round and add the bias alike, or
    // a seam would show between border and interior.
    auto inner = [&](int sum) {
        const int v = total == 0 ? sum + nBias : sum / nDivisor + nBias;
        return v < 0 ? 0 : v > 255 ? 255 : v;
    };
    for (int y = 0; y < h; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The first and last rows lack neighbours above or below, so they go through border pixel
        // by pixel, as do all rows when the kernel is too heavy.
        const bool rowInterior = fast && y > 0 && y < h - 1;
        if (!rowInterior) {
            for (int x = 0; x < w; ++x)
                dst[x] = border(in, x, y);
            continue;
        }
        const QRgb* rows[3] = {RowOf(in, y - 1), RowOf(in, y), RowOf(in, y + 1)};
        dst[0] = border(in, 0, y);
        for (int x = 1; x < w - 1; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < 3; ++j) {
                const QRgb* row = rows[j] + x - 1;
                for (int i = 0; i < 3; ++i) {
                    const int kk = k[j * 3 + i];
                    const QRgb p = row[i];
                    r += kk * int((p >> 16) & 0xFF);
                    g += kk * int((p >> 8) & 0xFF);
                    b += kk * int(p & 0xFF);
                }
            }
            dst[x] = Argb(255, inner(r), inner(g), inner(b));
        }
        // In a picture one pixel wide, the call for column 0 has already covered the last column.
        if (w > 1)
            dst[w - 1] = border(in, w - 1, y);
    }
}

void CImageObject::BoxBlur()
{
    QImage* pixels = Pixels(*this, Op::Convolve);
    if (!pixels)
        return;
    // Static, so that the lambda can use it without capturing it.
    static constexpr int kOnes[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    OnWorkingCopy(*pixels, [](const QImage& in, int x, int y) {
        int s[3];
        ClampedWeightedSums(in, x, y, kOnes, s);
        // Integer division rounds down: a black window with a white centre gives 255 / 9 = 28.
        return Argb(255, s[0] / 9, s[1] / 9, s[2] / 9);
    });
}

void CImageObject::WeightedBlur()
{
    // The weights add up to 16, the divisor below, so flat areas keep their colour. A black window
    // with a white centre gives 4 * 255 / 16 = 63.
    static constexpr int kWeights[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    QImage* pixels = Pixels(*this, Op::Convolve);
    if (!pixels)
        return;
    OnWorkingCopy(*pixels, [](const QImage& in, int x, int y) {
        int s[3];
        ClampedWeightedSums(in, x, y, kWeights, s);
        return Argb(255, s[0] / 16, s[1] / 16, s[2] / 16);
    });
}

void CImageObject::Erode(int32_t nSize)
{
    // nSize is the side of the square window in pixels. A size of 1 keeps the colours and only
    // makes the picture opaque.
    if (QImage* pixels = Pixels(*this, Op::Convolve))
        Extreme<true>(*pixels, nSize);
}

void CImageObject::Dilate(int32_t nSize)
{
    if (QImage* pixels = Pixels(*this, Op::Convolve))
        Extreme<false>(*pixels, nSize);
}

void CImageObject::SketchEdges()
{
    QImage* pixels = Pixels(*this, Op::Convolve);
    if (!pixels)
        return;
    const int w = pixels->width(), h = pixels->height();
    OnWorkingCopy(*pixels, [w, h](const QImage& in, int x, int y) {
        const QRgb p = RowOf(in, y)[x];
        const int own[3] = {qRed(p), qGreen(p), qBlue(p)};
        int m[3] = {0, 0, 0};
        // Column by column, each from the row above to the row below, the pixel included.
        for (int nx = x - 1; nx <= x + 1; ++nx)
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const QRgb n = RowOf(in, ny)[nx];
                const int value[3] = {qRed(n), qGreen(n), qBlue(n)};
                // The difference is compared with the stored neighbour value, not with a stored
                // difference, so the visiting order counts. For an own value of 100, a neighbour
                // of 180 is taken since 80 > 0; a later 250 is not, since 150 is below 180.
                for (int c = 0; c < 3; ++c)
                    if (value[c] - own[c] > m[c])
                        m[c] = value[c];
            }
        // With no brighter neighbour m stays 0 and the channel turns white; a stored 180 gives 75.
        return Argb(255, 255 - m[0], 255 - m[1], 255 - m[2]);
    });
}

void CImageObject::GrayRelief()
{
    // The weights cancel out, so flat areas sum to 0. Brightness toward the upper left raises the
    // result, brightness toward the lower right lowers it.
    static constexpr int kKernel[9] = {1, 1, 0, 1, 0, -1, 0, -1, -1};
    QImage* pixels = Pixels(*this, Op::Convolve);
    if (!pixels)
        return;
    OnWorkingCopy(*pixels, [](const QImage& in, int x, int y) {
        int s[3];
        ClampedWeightedSums(in, x, y, kKernel, s);
        // Values carry eight fraction bits around a middle of 32768, which is 128. A flat area
        // ends as gray 127, because the channel weights 150, 76 and 29 add up to 255 instead of
        // 256.
        auto v = [](int sum) { return std::clamp(256 * sum + 32768, 0, 65280); };
        const int g = ((v(s[1]) * 150) / 256 + (v(s[0]) * 76) / 256 + (v(s[2]) * 29) / 256) / 256;
        return Argb(255, g & 0xFF, g & 0xFF, g & 0xFF);
    });
}

void CImageObject::OilPaint(float fLevels)
{
    QImage* pixels = Pixels(*this, Op::OilPaint);
    if (!pixels)
        return;
    const int w = pixels->width(), h = pixels->height();
    // Between windows all four tables are zero; the clearing at the end of each step keeps it so.
    std::array<int, 256> count{}, red{}, green{}, blue{};
    // The window must fit, so the outermost pixels stay as they are, and a picture under 3 pixels
    // in either direction is not changed at all.
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x) {
            // In place: the window reads the picture as earlier pixels left it.
            int touched[9];
            for (int dy = -1, i = 0; dy <= 1; ++dy) {
                const QRgb* row = RowOf(*pixels, y + dy);
                for (int dx = -1; dx <= 1; ++dx, ++i) {
                    const QRgb p = row[x + dx];
                    // The mean brightness scaled to fLevels: with 20 levels, a mean of 128 gives
                    // 10.04 and falls into bin 10. The clamp on the next line keeps the index
                    // inside the tables for any fLevels.
                    const double level = double(qRed(p) + qGreen(p) + qBlue(p)) / 3.0 * double(fLevels) / 255.0;
                    const int bin = std::isfinite(level) ? int(std::clamp(std::trunc(level), 0.0, 255.0)) : 0;
                    touched[i] = bin;
                    ++count[size_t(bin)];
                    red[size_t(bin)] += qRed(p);
                    green[size_t(bin)] += qGreen(p);
                    blue[size_t(bin)] += qBlue(p);
                }
            }
            // The fullest bin wins, and on a tie the darker one with the lower number. Starting
            // from a touched bin guarantees a count of at least 1, so the division by n is
            // defined.
            int best = touched[0];
            for (int b : touched)
                if (count[size_t(b)] > count[size_t(best)] || (count[size_t(b)] == count[size_t(best)] && b < best))
                    best = b;
            const int n = count[size_t(best)];
            reinterpret_cast<QRgb*>(pixels->scanLine(y))[x] =
                Argb(255, red[size_t(best)] / n, green[size_t(best)] / n, blue[size_t(best)] / n);
            // Only the bins this window touched need clearing.
            for (int b : touched)
                count[size_t(b)] = red[size_t(b)] = green[size_t(b)] = blue[size_t(b)] = 0;
        }
}
