// Pixels moved about the centre, a random jitter, and a smoke overlay from a noise volume.
// The distortions and the jitter read the copy they write, so earlier results show through.
#include "images/CImageObject.h"

#include "images/effects/PixelEffect.h"
#include "images/effects/SmokeNoise.h"
#include "platform/mfc/MsvcRand.h"

#include <cmath>
#include <new>

using namespace PixelEffect;

namespace {

// Computes a source point for each target pixel, or lays a noise volume over the picture. Each
// method first asks Pixels for the bitmap and returns without a change when there is none. Distort
// and Jitter scan from the top row down and write a working copy that replaces the picture only at
// the end, so the scan order is part of the result. Smoke writes to the picture directly and keeps
// an untouched copy as its source.
constexpr QRgb kOpaqueBlack = 0xFF000000;

QRgb ReadOrBlack(const QImage& image, int64_t x, int64_t y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return kOpaqueBlack;
    return reinterpret_cast<const QRgb*>(image.constScanLine(int(y)))[x];
}

// Converting a non-finite or out-of-range float to an integer is undefined, hence the test and the
// clamp ahead of the cast.
int64_t TruncWide(float v) { return std::isfinite(v) ? int64_t(std::clamp(v, -1e15f, 1e15f)) : -1; }

} // namespace

void CImageObject::Distort(int32_t nType, float fParameter)
{
    QImage* pixels = Pixels(*this, Op::Distort);
    if (!pixels)
        return;
    QImage copy = *pixels;
    const int w = copy.width(), h = copy.height();
    const int cx = w / 2, cy = h / 2;
    // Half the diagonal, cut to a whole number: 100 x 100 gives 70. Pixels at R or beyond turn
    // black, and r < R implies R > 0, so the divisions by R below never meet zero.
    const float R = float(int64_t(std::sqrt(float(int64_t(cx) * cx + int64_t(cy) * cy))));
    const float p = fParameter == 0 ? 1.0f : fParameter;
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float dx = float(cx - x), dy = float(cy - y);
            const float r = std::sqrt(dx * dx + dy * dy);
            int64_t sx = -1, sy = -1;
            if (r < R) {
                float theta = std::atan2(dy, dx);
                if (nType <= 2) {
                    float rr = r;
                    // With R = 70 and r = 35, type 0 reads at radius 17.5 and enlarges the middle,
                    // while type 1 reads at 49.5 and shrinks it.
                    if (nType == 0)
                        rr = r * r / R;
                    else if (nType == 1)
                        rr = std::sqrt(R * r);
                    else
                        theta += r / p;
                    sx = cx + TruncWide(std::cos(theta) * rr);
                    sy = cy - TruncWide(std::sin(theta) * rr);
                } else if (nType == 3) {
                    sx = TruncWide(std::fabs(theta * float(w) / 6.2831852f));
                    sy = TruncWide(std::fabs(float(h) * r / R));
                } else {
                    // Strips of 32 columns, each read at double step: x = 40 takes column 40 + 8 -
                    // 16 = 32.
                    sx = x + (x % 32) - 16;
                    sy = y;
                }
            }
            row[x] = ReadOrBlack(copy, sx, sy);
        }
    }
    *pixels = std::move(copy);
}

void CImageObject::Jitter(int32_t nAmount)
{
    QImage* pixels = Pixels(*this, Op::Distort);
    if (!pixels)
        return;
    QImage copy = *pixels;
    const int w = copy.width(), h = copy.height();
    const double span = 2.0 * double(nAmount);
    auto offset = [span](int r) {
        // The draw spreads over -nAmount to +nAmount: for 5, a draw of 0 gives -5 and 32767 gives
        // +5.
        const double d = (double(r) / 32767.0 - 0.5) * span;
        return int64_t(std::clamp(d, -1e15, 1e15));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Both numbers are drawn for every pixel.
            const int r1 = MsvcRand();
            const int r2 = MsvcRand();
            int64_t rx = x + offset(r1), ry = y + offset(r2);
            // One coordinate outside is enough to drop both offsets, and the pixel then keeps its
            // own colour.
            if (rx < 0 || rx >= w || ry < 0 || ry >= h) {
                rx = x;
                ry = y;
            }
            reinterpret_cast<QRgb*>(copy.scanLine(y))[x] = reinterpret_cast<const QRgb*>(copy.constScanLine(int(ry)))[rx];
        }
    *pixels = std::move(copy);
}

void CImageObject::Smoke(int32_t nPasses)
{
    QImage* pixels = Pixels(*this, Op::Smoke);
    if (!pixels)
        return;
    const QImage source = *pixels;
    std::vector<float> noise;
    try {
        noise.resize(size_t(kSmokeRows) * kSmokeColumns * kSmokeDepth);
    } catch (const std::bad_alloc&) {
        return; // no room for the volume: the picture stays as it was
    }
    MsvcSrand(TickCount());
    for (float& v : noise)
        v = float(MsvcRand()) / 32768.0f;
    // With nPasses at zero or below the picture stays unchanged, though the generator has been
    // reseeded by then.
    for (int32_t i = 0; i < nPasses; ++i)
        ApplySmokePass(noise, *pixels, source);
}
