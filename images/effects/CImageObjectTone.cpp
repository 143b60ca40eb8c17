// Tone and colour adjustments: brightness and contrast, saturation, colour balance, grayscale,
// transparency, invert, sepia and colorize.
#include "images/CImageObject.h"

#include "core/ColorHelpers.h"
#include "images/effects/PixelEffect.h"
#include "images/effects/RgbToHsi.h"
#include "platform/gdiplus/Bitmap.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

using namespace PixelEffect;

namespace {

using ChannelTable = std::array<uint8_t, 256>;

QRgb ThroughTables(QRgb p, const ChannelTable& a, const ChannelTable& r, const ChannelTable& g, const ChannelTable& b)
{
    return Argb(a[qAlpha(p)], r[qRed(p)], g[qGreen(p)], b[qBlue(p)]);
}

} // namespace

// One table serves all four channels. A contrast of -100 makes the factor 0, so every channel ends
// at 128 plus the brightness, limited to 0..255.
BOOL CImageObject::AdjustBrightnessContrast(int32_t nBrightness, int32_t nContrast)
{
    QImage* pixels = Pixels(*this, Op::BrightnessContrast);
    if (!pixels)
        return FALSE;
    const float f = float(int64_t(nContrast) + 100) / 100.0f;
    const float o = float(int64_t(nBrightness) + 128);
    ChannelTable t;
    // Contrast stretches around 128. With brightness 10 and contrast 50, 100 becomes -28 * 1.5 +
    // 138.5 = 96.5, stored as 96. The inner clamp keeps huge values within int range before the
    // conversion.
    for (int v = 0; v < 256; ++v)
        t[size_t(v)] = uint8_t(Clamp255(int(std::trunc(std::clamp(float(v - 128) * f + o + 0.5f, -1e6f, 1e6f)))));
    // The alpha goes through the same table: a darkening step also lowers the opacity.
    MapEach(*pixels, [&](QRgb p) { return ThroughTables(p, t, t, t, t); });
    return TRUE;
}

void CImageObject::AdjustSaturation(int32_t nAmount)
{
    QImage* pixels = Pixels(*this, Op::Saturation);
    if (!pixels)
        return;
    ChannelTable s;
    for (int v = 0; v < 256; ++v)
        s[size_t(v)] = uint8_t(Clamp255(int(std::clamp<int64_t>(int64_t(v) + nAmount, -1, 256))));
    MapEach(*pixels, [&](QRgb p) {
        const int32_t hls = RGBToHLS(int32_t(p & 0xFFFFFF));
        // Only bits 8 to 15 go through the table; the other two HLS bytes stay, and the alpha
        // comes back from the source pixel.
        const int32_t saturated = (hls & ~0xFF00) | (int32_t(s[size_t((hls >> 8) & 0xFF)]) << 8);
        return (p & 0xFF000000) | (QRgb(HLSToRGB(saturated)) & 0xFFFFFF);
    });
}

void CImageObject::SetColorBalance(float fRed, float fGreen, float fBlue)
{
    if (m_nImageType == 2 || m_bPngGif)
        return;
    m_fGammaR = fRed;
    m_fGammaG = fGreen;
    m_fGammaB = fBlue;
    ApplyColorBalance(fRed, fGreen, fBlue);
}

void CImageObject::AdjustHueSaturationLightness(int32_t nHue, int32_t nSaturation, int32_t nLightness)
{
    constexpr float kMiddle = 120.0f;
    QImage* pixels = Pixels(*this, Op::ColorBalance);
    if (!pixels)
        return;
    // All three settings run from 0 to 240 with 120 as neutral. A hue setting of 180 gives 60 *
    // 1.5 / 360, a quarter turn.
    const float turn = (float(std::clamp(nHue, 0, 240)) - kMiddle) * 1.5f / 360.0f;
    const float saturation = float(std::clamp(nSaturation, 0, 240)) / kMiddle;
    const float lightness = (float(std::clamp(nLightness, 0, 240)) - kMiddle) / kMiddle;
    MapEach(*pixels, [&](QRgb p) {
        float h = 0, s = 0, l = 0, a = 0;
        QColor::fromRgba(p).getHslF(&h, &s, &l, &a);
        // Qt reports a hue of -1 for a colour without one. The turn is at least -0.5, so adding 1
        // keeps the fmod argument from going negative.
        if (h >= 0)
            h = std::fmod(h + turn + 1.0f, 1.0f);
        else
            h = 0;   // a grey has no hue to turn
        s = std::clamp(s * saturation, 0.0f, 1.0f);
        // Below neutral the lightness shrinks towards 0; above it, part of the gap to 1 is closed:
        // setting 180 gives 0.5 and moves 0.4 to 0.7.
        l = lightness < 0 ? l * (1.0f + lightness) : l + (1.0f - l) * lightness;
        return QColor::fromHslF(h, s, std::clamp(l, 0.0f, 1.0f), a).rgba();
    });
    m_bImageModified = TRUE;
}

void CImageObject::ApplyColorBalance(float fRed, float fGreen, float fBlue)
{
    // NaN fails the test too.
    if (!(fRed > 0) || !(fGreen > 0) || !(fBlue > 0))
        return;
    auto table = [](float gamma) {
        ChannelTable t;
        const double p = 1.0 / double(gamma);
        const double s = std::pow(255.0, p) / 255.0;
        for (int v = 0; v < 256; ++v) {
            // This equals 255 * (v / 255) ^ (1 / gamma): a gamma of 1 changes nothing and 2 lifts
            // 64 to 127. A tiny gamma can overflow the powers, and a non-finite result is stored
            // as 0.
            const double value = std::pow(double(v), p) / s;
            t[size_t(v)] = uint8_t(Clamp255(std::isfinite(value) ? int(std::trunc(std::clamp(value, -1.0, 256.0))) : 0));
        }
        return t;
    };
    const ChannelTable r = table(fRed), g = table(fGreen), b = table(fBlue);
    ApplyChannelTables(r.data(), g.data(), b.data());
}

// Each table needs 256 entries, since the channel value is the index. The result is opaque
// whatever alpha came in.
void CImageObject::ApplyChannelTables(const uint8_t* red, const uint8_t* green, const uint8_t* blue)
{
    QImage* pixels = Pixels(*this, Op::ColorBalance);
    if (!pixels)
        return;
    MapEach(*pixels, [&](QRgb p) { return Argb(255, red[qRed(p)], green[qGreen(p)], blue[qBlue(p)]); });
}

void CImageObject::ConvertToGrayscale()
{
    QImage* pixels = Pixels(*this, Op::Grayscale);
    if (!pixels)
        return;
    MapEach(*pixels, [](QRgb p) {
        const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
        return Argb(qAlpha(p), g, g, g);
    });
}

void CImageObject::ApplyTransparency()
{
    QImage* pixels = Pixels(*this, Op::Transparency);
    if (!pixels)
        return;
    const QRgb alpha = QRgb(m_byFillAlpha) << 24;
    // The alpha is replaced, not scaled, so a second call with the same m_byFillAlpha changes
    // nothing more.
    MapEach(*pixels, [alpha](QRgb p) { return (p & 0xFFFFFF) | alpha; });
}

void CImageObject::Invert()
{
    QImage* pixels = Pixels(*this, Op::Invert);
    if (!pixels)
        return;
    MapEach(*pixels, [](QRgb p) { return 0xFF000000 | (~p & 0xFFFFFF); });
}

void CImageObject::Sepia(int32_t nStrength)
{
    QImage* pixels = Pixels(*this, Op::Sepia);
    if (!pixels)
        return;
    const int a = std::clamp(nStrength, 0, 100);
    MapEach(*pixels, [a](QRgb p) {
        // The weights add up to 255 over a divisor of 256, so white gives 254 and blue needs no
        // upper limit. With l = 100 and a strength of 20 the pixel becomes 140, 120, 100.
        const int l = (76 * qRed(p) + 150 * qGreen(p) + 29 * qBlue(p)) / 256;
        return Argb(255, std::min(l + 2 * a, 255), std::min(l + a, 255), l);
    });
}

void CImageObject::Colorize(COLORREF colour)
{
    QImage* pixels = Pixels(*this, Op::Colorize);
    if (!pixels)
        return;
    const int intensity = (RgbToHsi(colour) >> 16) & 0xFF;
    // Scaling to 0..256 lets an intensity of 255 reach full weight, where pull returns exactly c.
    // An intensity of 128 gives w = 128 and pulls 200 towards 100 as far as 150.
    const int w = intensity * 256 / 255;
    const int cr = int(colour & 0xFF), cg = int((colour >> 8) & 0xFF), cb = int((colour >> 16) & 0xFF);
    // floor of a signed quotient: the arithmetic shift by 8 is the division by 256.
    auto pull = [w](int p, int c) { return p + (((c - p) * w) >> 8); };
    MapEach(*pixels, [&](QRgb p) { return Argb(255, pull(qRed(p), cr), pull(qGreen(p), cg), pull(qBlue(p), cb)); });
}

COLORREF CImageObject::PickColorAt(int32_t x, int32_t y) const
{
    const Gdiplus::Bitmap* bitmap = GetBitmap();
    const QImage* pixels = bitmap ? bitmap->GetNativeImage() : nullptr;
    // A position outside the picture returns 0, which is also the value of a black pixel.
    if (!pixels || x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height())
        return 0;
    const QRgb p = pixels->pixel(x, y);
    if (pixels->format() == QImage::Format_ARGB32_Premultiplied) {
        // Straight colour of a premultiplied pixel.
        const QRgb straight = qUnpremultiply(p);
        return RGB(qRed(straight), qGreen(straight), qBlue(straight));
    }
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
