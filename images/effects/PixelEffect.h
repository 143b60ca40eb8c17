#pragma once
// What every pixel effect of an image shares: which pictures it takes, the picture as
// straight 32-bit ARGB rows, reads that may fall outside the picture, the three ways of
// working (in place, on a working copy, into a new bitmap) and the page-to-pixel mapping.
// Effects work row by row on the pixels; none reads or writes a pixel through the bitmap's
// single-pixel calls.
#include "platform/mfc/CPoint.h"

#include <QImage>

#include <cstdint>
#include <functional>

class CImageObject;

namespace PixelEffect {

// The guard of an operation: what it refuses before touching anything.
enum Guard : uint8_t {
    kNeedsPicture = 1,        // no picture (or one of size 0): nothing
    kRefusesMetafile = 2,     // a metafile picture: nothing
    kRefusesPngGif = 4,       // a PNG or GIF source: nothing
};

enum class Op {
    BrightnessContrast, Saturation, ColorBalance, Grayscale, Transparency, Invert, Sepia, Colorize,
    Threshold, Dither, Posterize, Solarize, DecreaseColor, AddNoise,
    FadeEdges, CircleFade, InnerFade, SelectiveFade, Bevel, Frame,
    Convolve, OilPaint, Crop, Erase, EraseRegion, Pixelate, Distort, Smoke, Mix,
};

struct OpGuard {
    Op op;
    uint8_t guard;
};

// Operations whose callers ensure a bitmap still refuse a missing one here.
inline constexpr uint8_t kBitmapOnly = kNeedsPicture | kRefusesMetafile;
inline constexpr uint8_t kBitmapNotPngGif = kNeedsPicture | kRefusesMetafile | kRefusesPngGif;

inline constexpr OpGuard kGuards[] = {
    {Op::BrightnessContrast, kBitmapOnly}, {Op::Saturation, kBitmapOnly},
    {Op::ColorBalance, kBitmapNotPngGif},  {Op::Grayscale, kBitmapOnly},
    {Op::Transparency, kBitmapOnly},       {Op::Invert, kBitmapOnly},
    {Op::Sepia, kBitmapOnly},              {Op::Colorize, kBitmapOnly},
    {Op::Threshold, kBitmapOnly},          {Op::Dither, kBitmapOnly},
    {Op::Posterize, kBitmapOnly},          {Op::Solarize, kBitmapOnly},
    {Op::DecreaseColor, kBitmapOnly},      {Op::AddNoise, kBitmapNotPngGif},
    {Op::FadeEdges, kBitmapNotPngGif},     {Op::CircleFade, kBitmapNotPngGif},
    {Op::InnerFade, kBitmapNotPngGif},     {Op::SelectiveFade, kBitmapNotPngGif},
    {Op::Bevel, kBitmapOnly},              {Op::Frame, kBitmapOnly},
    {Op::Convolve, kBitmapOnly},           {Op::OilPaint, kBitmapOnly},
    {Op::Crop, kBitmapOnly},               {Op::Erase, kBitmapOnly},
    {Op::EraseRegion, kBitmapNotPngGif},   {Op::Pixelate, kBitmapNotPngGif},
    {Op::Distort, kBitmapOnly},            {Op::Smoke, kBitmapOnly},
    {Op::Mix, kBitmapOnly},
};

uint8_t GuardOf(Op op);

// The picture of `image` as straight (not premultiplied) 32-bit ARGB pixels, converted in
// place the first time, or null when the operation's guard refuses the image.
QImage* Pixels(CImageObject& image, Op op);

// Reads of a pass that may fall outside the picture: such a read gives the colour the pass
// last read, or opaque black before any read.
class Reader {
public:
    explicit Reader(const QImage& pixels) : m_pixels(pixels) {}
    QRgb At(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_pixels.width() && y < m_pixels.height())
            m_last = reinterpret_cast<const QRgb*>(m_pixels.constScanLine(y))[x];
        return m_last;
    }

private:
    const QImage& m_pixels;
    QRgb m_last = 0xFF000000;
};

// Writes outside the picture are ignored.
inline void Put(QImage& pixels, int x, int y, QRgb value)
{
    if (x >= 0 && y >= 0 && x < pixels.width() && y < pixels.height())
        reinterpret_cast<QRgb*>(pixels.scanLine(y))[x] = value;
}

// In place: `fn(pixel, x, y)` may change each pixel in scan order; a later pixel sees what
// earlier ones wrote.
template <typename Fn>
void InPlace(QImage& pixels, Fn&& fn)
{
    const int w = pixels.width(), h = pixels.height();
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < w; ++x)
            fn(row[x], x, y);
    }
}

// On a working copy: every output pixel is `fn(untouched, x, y)` computed from the picture as
// it was, then the copy becomes the picture; the scan order cannot show in the result.
template <typename Fn>
void OnWorkingCopy(QImage& pixels, Fn&& fn)
{
    QImage copy(pixels.size(), QImage::Format_ARGB32);
    const int w = pixels.width(), h = pixels.height();
    const QImage& untouched = pixels;
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = fn(untouched, x, y);
    }
    pixels = std::move(copy);
}

// Each pixel mapped from its own value alone: in place and on a working copy give the same
// picture, so these run in place without a copy.
template <typename Fn>
void MapEach(QImage& pixels, Fn&& fn)
{
    InPlace(pixels, [&](QRgb& p, int, int) { p = fn(p); });
}

// A new 32-bit ARGB bitmap of `size` (transparent black) that `fill` writes and that then
// replaces the image's picture.
void IntoNewBitmap(CImageObject& image, QSize size, const std::function<void(QImage&)>& fill);

// The pixel a page point stands for: the picture is shown one pixel per page unit from the
// top-left corner of the bounds.
QPoint PageToPixel(const CImageObject& image, CPoint page);

// Which pixels (x, y) of a `size` picture have the point (x + offset.x, y + offset.y) inside
// `box` (left and top edges in, right and bottom out) or inside the ellipse inscribed in it,
// tested exactly at each point: 255 inside, 0 outside.
QImage InsideMask(const QRectF& box, bool ellipse, QSize size, QPointF offset);

inline int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
inline QRgb Argb(int a, int r, int g, int b) { return (QRgb(a) << 24) | (QRgb(r) << 16) | (QRgb(g) << 8) | QRgb(b); }

} // namespace PixelEffect
