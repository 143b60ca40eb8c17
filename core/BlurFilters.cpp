#include "core/BlurFilters.h"

#include "platform/gdi/GdiBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

BYTE RoundToByte(float v)
{
    // The taps sum to one within float error; keep a rounded 255.5 from wrapping to 0.
    return BYTE(std::min(255, int(v + 0.5f)));
}

// Output pixel p from the taps first..last (inclusive) of the kernel, tap j lying on source
// pixel p - m + j, renormalised by the weight of those taps.
void BlurPixelScaled(int bytesPerPixel, const float* kernel, int first, int last, int m, const BYTE* source, int p,
                     BYTE* dest)
{
    float scale = 0;
    for (int j = first; j <= last; ++j)
        scale += kernel[j];
    for (int c = 0; c < bytesPerPixel; ++c) {
        float sum = 0;
        for (int j = first; j <= last; ++j)
            sum += source[(p - m + j) * bytesPerPixel + c] * kernel[j];
        dest[p * bytesPerPixel + c] = RoundToByte(sum / scale);
    }
}

}

PixelView PixelViewOf(Gdiplus::Bitmap& bitmap)
{
    PixelView view;
    BYTE* bits = bitmap.GetRow(0);
    if (!bits)
        return view;
    view.bits = bits;
    view.width = int(bitmap.GetWidth());
    view.height = int(bitmap.GetHeight());
    view.stride = bitmap.GetStride();
    view.bytesPerPixel = ((bitmap.GetPixelFormat() >> 8) & 0xFF) / 8;
    return view;
}

int MakeGaussianKernel(float radius, std::vector<float>& kernel)
{
    if (!std::isfinite(radius))
        radius = 0;
    const float s = std::fabs(0.5f * radius) + 0.25f;
    const float reach = 2 * s;
    const int length = std::max(1, 2 * int(std::ceil(reach - 0.5f)) + 1);
    const int m = length / 2;
    const float twoS2 = 2 * s * s;
    kernel.assign(size_t(length), 0.0f);

    for (int i = m + 1; i < length; ++i) {
        const float b = float(i - m) - 0.5f;
        float sum = 0;
        for (int j = 1; j <= 50; ++j) {
            const float x = b + 0.02f * float(j);
            if (x <= reach)
                sum += std::exp(-x * x / twoS2);
        }
        kernel[size_t(i)] = (1.0f / 50) * sum;
    }
    for (int i = 0; i < m; ++i)
        kernel[size_t(i)] = kernel[size_t(length - 1 - i)];
    float centre = 0;
    for (int j = 0; j <= 50; ++j) {
        const float x = 0.5f + 0.02f * float(j);
        centre += std::exp(-x * x / twoS2);
    }
    kernel[size_t(m)] = (1.0f / 51) * centre;

    float total = 0;
    for (float k : kernel)
        total += k;
    for (float& k : kernel)
        k /= total;
    return length;
}

std::vector<float> MakeKernelLookup(int length, const float* kernel)
{
    std::vector<float> lookup(size_t(std::max(0, length)) * 256);
    for (int i = 0; i < length; ++i) {
        for (int v = 0; v < 256; ++v)
            lookup[size_t(i) * 256 + size_t(v)] = kernel[i] * float(v);
    }
    return lookup;
}

void BlurLine(int bytesPerPixel, const float* lookup, const float* kernel, int length, const BYTE* source, BYTE* dest,
              int count)
{
    const int m = length / 2;
    const int bpp = bytesPerPixel;
    if (count < length) {
        // Short line: the taps that land on the line, for every pixel.
        for (int p = 0; p < count; ++p) {
            const int first = std::max(0, m - p);
            const int last = std::min(length - 1, count - 1 + m - p);
            BlurPixelScaled(bpp, kernel, first, last, m, source, p, dest);
        }
        return;
    }
    for (int p = 0; p < m; ++p)
        BlurPixelScaled(bpp, kernel, m - p, length - 1, m, source, p, dest);
    for (int p = m; p < count - m; ++p) {
        const BYTE* window = source + (p - m) * bpp;
        for (int c = 0; c < bpp; ++c) {
            float sum = 0;
            for (int j = 0; j < length; ++j)
                sum += lookup[j * 256 + window[j * bpp + c]];
            dest[p * bpp + c] = RoundToByte(sum);
        }
    }
    for (int p = count - m; p < count; ++p)
        BlurPixelScaled(bpp, kernel, 0, count - p + m - 1, m, source, p, dest);
}

void GetImageColumn(BYTE* buffer, const PixelView& image, int x)
{
    for (int y = 0; y < image.height; ++y)
        std::memcpy(buffer + y * image.bytesPerPixel,
                    image.bits + qsizetype(y) * image.stride + x * image.bytesPerPixel, size_t(image.bytesPerPixel));
}

void SetImageColumn(const BYTE* buffer, const PixelView& image, int x)
{
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.bits + qsizetype(y) * image.stride + x * image.bytesPerPixel,
                    buffer + y * image.bytesPerPixel, size_t(image.bytesPerPixel));
}

void GaussianBlurBitmap(const PixelView& image, float radius, int direction)
{
    if (!image.bits || image.width <= 0 || image.height <= 0 || image.bytesPerPixel <= 0)
        return;
    std::vector<float> kernel;
    const int length = MakeGaussianKernel(radius, kernel);
    const std::vector<float> lookup = MakeKernelLookup(length, kernel.data());
    const int bpp = image.bytesPerPixel;

    if (direction != 2 && direction != 8) {
        std::vector<BYTE> line(size_t(image.width) * bpp);
        for (int y = 0; y < image.height; ++y) {
            BYTE* row = image.bits + qsizetype(y) * image.stride;
            std::memcpy(line.data(), row, line.size());
            BlurLine(bpp, lookup.data(), kernel.data(), length, line.data(), row, image.width);
        }
    }
    if (direction != 4 && direction != 6) {
        std::vector<BYTE> column(size_t(image.height) * bpp);
        std::vector<BYTE> blurred(column.size());
        for (int x = 0; x < image.width; ++x) {
            GetImageColumn(column.data(), image, x);
            BlurLine(bpp, lookup.data(), kernel.data(), length, column.data(), blurred.data(), image.height);
            SetImageColumn(blurred.data(), image, x);
        }
    }
}

void GaussianBlurBitmap(Gdiplus::Bitmap& image, float radius, int direction)
{
    GaussianBlurBitmap(PixelViewOf(image), radius, direction);
}

bool AveragePixel(Gdiplus::ARGB* out, const Gdiplus::Bitmap& bitmap, int k, int x, int y)
{
    const int64_t h = k / 2;
    // The window clipped to the bitmap: the same pixels as testing each one.
    const int64_t left = std::max<int64_t>(0, x - h), right = std::min<int64_t>(bitmap.GetWidth(), x + h);
    const int64_t top = std::max<int64_t>(0, y - h), bottom = std::min<int64_t>(bitmap.GetHeight(), y + h);
    if (left >= right || top >= bottom)
        return false;
    uint64_t a = 0, r = 0, g = 0, b = 0, visited = 0;
    Gdiplus::Color last(0xFF000000);
    for (int64_t i = left; i < right; ++i) {
        for (int64_t j = top; j < bottom; ++j) {
            Gdiplus::Color c;
            if (bitmap.GetPixel(int(i), int(j), &c) == Gdiplus::Ok)
                last = c;
            a += last.GetA();
            r += last.GetR();
            g += last.GetG();
            b += last.GetB();
            ++visited;
        }
    }
    *out = Gdiplus::Color::MakeARGB(BYTE(a / visited), BYTE(r / visited), BYTE(g / visited), BYTE(b / visited));
    return true;
}

namespace {

// The channel sums of a run of pixels.
struct ChannelSums {
    uint64_t a = 0, r = 0, g = 0, b = 0;
    void Add(Gdiplus::ARGB v)
    {
        a += (v >> 24) & 0xFF;
        r += (v >> 16) & 0xFF;
        g += (v >> 8) & 0xFF;
        b += v & 0xFF;
    }
    void Remove(Gdiplus::ARGB v)
    {
        a -= (v >> 24) & 0xFF;
        r -= (v >> 16) & 0xFF;
        g -= (v >> 8) & 0xFF;
        b -= v & 0xFF;
    }
    void Add(const ChannelSums& o)
    {
        a += o.a;
        r += o.r;
        g += o.g;
        b += o.b;
    }
    void Remove(const ChannelSums& o)
    {
        a -= o.a;
        r -= o.r;
        g -= o.g;
        b -= o.b;
    }
};

} // namespace

void BoxBlurImage(Gdiplus::Bitmap& bitmap, float radius, BOOL skipOpaque)
{
    // A radius that is not finite or does not fit an int gives no window at all.
    if (!(radius > -2147483648.0f && radius < 2147483648.0f))
        return;
    const int64_t h = int64_t(int(radius)) / 2;
    const int width = int(bitmap.GetWidth());
    const int height = int(bitmap.GetHeight());
    if (h <= 0 || width <= 0 || height <= 0)
        return;
    // The means AveragePixel gives over each window as it stands when its pixel is reached
    // (rows above and pixels to the left already replaced), kept as running sums so that a
    // wide glow costs the same per pixel as a narrow one: one sum per column over the
    // window's rows, and their sum over the window's columns.
    std::vector<Gdiplus::ARGB> pixels(size_t(width) * size_t(height));
    auto at = [&](int64_t x, int64_t y) -> Gdiplus::ARGB& { return pixels[size_t(y) * size_t(width) + size_t(x)]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Gdiplus::Color c(0xFF000000);
            bitmap.GetPixel(x, y, &c);
            at(x, y) = c.GetValue();
        }
    std::vector<ChannelSums> columns(static_cast<size_t>(width));
    int64_t top = 0, bottom = 0;  // the rows the column sums hold
    for (int y = 0; y < height; ++y) {
        const int64_t newTop = std::max<int64_t>(0, y - h), newBottom = std::min<int64_t>(height, y + h);
        for (int x = 0; x < width; ++x) {
            ChannelSums& column = columns[size_t(x)];
            for (int64_t j = top; j < newTop; ++j)
                column.Remove(at(x, j));
            for (int64_t j = bottom; j < newBottom; ++j)
                column.Add(at(x, j));
        }
        top = newTop;
        bottom = newBottom;
        const uint64_t rows = uint64_t(bottom - top);
        ChannelSums window;
        int64_t left = 0, right = 0;  // the columns the window sum holds
        for (int x = 0; x < width; ++x) {
            const int64_t newLeft = std::max<int64_t>(0, x - h), newRight = std::min<int64_t>(width, x + h);
            for (int64_t i = left; i < newLeft; ++i)
                window.Remove(columns[size_t(i)]);
            for (int64_t i = right; i < newRight; ++i)
                window.Add(columns[size_t(i)]);
            left = newLeft;
            right = newRight;
            Gdiplus::ARGB& p = at(x, y);
            if (skipOpaque && ((p >> 24) & 0xFF) == 255)
                continue;
            const uint64_t n = rows * uint64_t(right - left);
            const Gdiplus::ARGB mean = Gdiplus::Color::MakeARGB(BYTE(window.a / n), BYTE(window.r / n),
                                                                BYTE(window.g / n), BYTE(window.b / n));
            bitmap.SetPixel(x, y, Gdiplus::Color(mean));
            Gdiplus::Color stored(p);
            bitmap.GetPixel(x, y, &stored);
            // From now on the pixel counts with the value the bitmap holds.
            columns[size_t(x)].Remove(p);
            window.Remove(p);
            p = stored.GetValue();
            columns[size_t(x)].Add(p);
            window.Add(p);
        }
    }
}

PixelView PixelViewOf(GdiBitmap& bitmap)
{
    QImage& image = bitmap.Image();
    if (image.isNull() || image.depth() != 32)
        return {};
    return {image.bits(), image.width(), image.height(), int(image.bytesPerLine()), 4};
}
