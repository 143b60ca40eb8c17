#pragma once
// The blurs that soften shadow, glow and soft-style bitmaps, in place. The Gaussian blur is
// separable with a sampled kernel and works on the bits directly; the box blur keeps running
// window sums over the pixels as the pixel accessors give them.
#include "platform/gdiplus/Bitmap.h"

#include <cstdint>
#include <vector>

// Direct access to an image's bits: rows `stride` bytes apart, `bytesPerPixel` bytes per
// pixel, channels blurred byte by byte whatever their order.
class GdiBitmap;

struct PixelView {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int bytesPerPixel = 0;
};

// The view of a bitmap's own pixels (empty for a bitmap without pixels).
PixelView PixelViewOf(Gdiplus::Bitmap& bitmap);
// The same for a GDI bitmap of 32 bits a pixel (empty for any other).
PixelView PixelViewOf(GdiBitmap& bitmap);

// The normalised kernel for `radius` (standard deviation |radius| / 2 + 0.25) in `kernel`;
// returns its length, odd and at least 1. A radius that is not finite counts as 0.
int MakeGaussianKernel(float radius, std::vector<float>& kernel);
// kernel[i] * v for every tap i and byte value v, at index i * 256 + v.
std::vector<float> MakeKernelLookup(int length, const float* kernel);
// Blurs `count` pixels of `bytesPerPixel` bytes from `source` into `dest`. Edge pixels use
// only the taps that fall on the line, renormalised; nothing is mirrored or clamped.
void BlurLine(int bytesPerPixel, const float* lookup, const float* kernel, int length, const BYTE* source, BYTE* dest,
              int count);
// Copies the pixel bytes of column x, top row first, into `buffer` (height x bytes per pixel).
void GetImageColumn(BYTE* buffer, const PixelView& image, int x);
// Copies `buffer` back into column x.
void SetImageColumn(const BYTE* buffer, const PixelView& image, int x);

// Blurs rows, then columns; direction codes 2 and 8 blur columns only, 4 and 6 rows only.
void GaussianBlurBitmap(const PixelView& image, float radius, int direction);
void GaussianBlurBitmap(Gdiplus::Bitmap& image, float radius, int direction);

// Replaces every pixel, in row order, by the mean of its window of int(radius) pixels
// (AveragePixel); with `skipOpaque` fully opaque pixels stay. Windows reach pixels already
// replaced. Running sums keep the cost per pixel independent of the radius.
void BoxBlurImage(Gdiplus::Bitmap& bitmap, float radius, BOOL skipOpaque);
// The mean ARGB of the pixels x - k/2 <= i < x + k/2, y - k/2 <= j < y + k/2 that lie in the
// bitmap. False, *out unchanged, when the window holds no pixel (k below 2).
bool AveragePixel(Gdiplus::ARGB* out, const Gdiplus::Bitmap& bitmap, int k, int x, int y);
