/*
 * Checks the blur code from the inside out: first the Gaussian kernel and its lookup table, then
 * single lines of bytes, then whole bitmaps and raw pixel views, and last the box blur. Kernel
 * weights are held against a slower double-precision reference, and the box blur against a
 * pixel-by-pixel run of AveragePixel. Small helpers build a bitmap from a function of x and y and
 * flatten it again, so before and after can be compared as vectors. Many expected bytes are exact,
 * so a change in rounding or edge handling shows up here.
 */
#include "core/BlurFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;

namespace {

// The kernel by the rule, in double precision.
std::vector<double> ReferenceKernel(double r)
{
    // Radius 4 gives s = 2.25 and reach = 4.5, so the length is 2 * ceil(4) + 1 = 9 with the
    // centre at m = 4. The absolute value makes -4 give the same kernel.
    const double s = std::fabs(0.5 * r) + 0.25, reach = 2 * s;
    const int length = std::max(1, 2 * int(std::ceil(reach - 0.5)) + 1), m = length / 2;
    std::vector<double> k(size_t(length), 0.0);
    for (int i = m + 1; i < length; ++i) {
        // Tap i averages 50 samples from just above b to b + 1. Samples past the reach add nothing
        // but still count in the divisor, which lowers the outermost tap: at radius 0.5 the reach
        // is 1, so tap m + 1 keeps about half of its samples.
        const double b = i - m - 0.5;
        for (int j = 1; j <= 50; ++j) {
            const double x = b + 0.02 * j;
            if (x <= reach)
                k[size_t(i)] += std::exp(-x * x / (2 * s * s)) / 50;
        }
        k[size_t(length - 1 - i)] = k[size_t(i)];
    }
    // These 51 samples include x = 0.5, the highest point of the range, which the neighbours' 50
    // samples leave out.
    for (int j = 0; j <= 50; ++j) {
        const double x = 0.5 + 0.02 * j;
        k[size_t(m)] += std::exp(-x * x / (2 * s * s)) / 51;
    }
    double total = 0;
    for (double v : k)
        total += v;
    for (double& v : k)
        v /= total;
    return k;
}

std::vector<BYTE> Blur(float radius, std::vector<BYTE> line, int bytesPerPixel = 1)
{
    std::vector<float> kernel;
    const int length = MakeGaussianKernel(radius, kernel);
    const std::vector<float> lookup = MakeKernelLookup(length, kernel.data());
    // The filler makes a byte that BlurLine failed to write stand out from a blurred 0.
    std::vector<BYTE> out(line.size(), 0xEE);
    BlurLine(bytesPerPixel, lookup.data(), kernel.data(), length, line.data(), out.data(),
             int(line.size()) / bytesPerPixel);
    return out;
}

ARGB PixelAt(const Bitmap& b, int x, int y)
{
    Color c;
    b.GetPixel(x, y, &c);
    return c.GetValue();
}

// A bitmap whose pixel (x, y) is f(x, y).
template <class F> Bitmap Filled(int w, int h, F f, Gdiplus::PixelFormat format = Gdiplus::PixelFormat32bppARGB)
{
    Bitmap b(w, h, format);
    // f runs once per pixel in row order, which keeps a picture drawn from a stateful generator
    // repeatable.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, Color(f(x, y)));
    }
    return b;
}

std::vector<ARGB> Pixels(const Bitmap& b)
{
    std::vector<ARGB> all;
    for (int y = 0; y < int(b.GetHeight()); ++y) {
        for (int x = 0; x < int(b.GetWidth()); ++x)
            all.push_back(PixelAt(b, x, y));
    }
    return all;
}

} // namespace

TEST(BlurFilters, KernelLengthsAndWeights)
{
    struct Case {
        float radius;
        int length;
    };
    const Case cases[] = {{0, 1}, {1, 3}, {4, 9}, {-4, 9}, {2, 5}, {0.5f, 3}};
    for (const Case& c : cases) {
        std::vector<float> kernel;
        ASSERT_EQ(MakeGaussianKernel(c.radius, kernel), c.length) << c.radius;
        ASSERT_EQ(kernel.size(), size_t(c.length));
        const std::vector<double> expected = ReferenceKernel(c.radius);
        for (int i = 0; i < c.length; ++i) {
            EXPECT_NEAR(kernel[size_t(i)], expected[size_t(i)], 1e-6) << c.radius << " tap " << i;
            // Mirrored taps must match to the bit, not merely within the tolerance.
            EXPECT_EQ(kernel[size_t(i)], kernel[size_t(c.length - 1 - i)]);
        }
    }
    std::vector<float> kernel;
    MakeGaussianKernel(0, kernel);
    EXPECT_EQ(kernel[0], 1.0f);
    // The centre is sampled over 0.5..1.5 like its neighbours, so it is barely the largest.
    MakeGaussianKernel(1, kernel);
    EXPECT_NEAR(kernel[0], 0.331421, 1e-6);
    EXPECT_NEAR(kernel[1], 0.337158, 1e-6);
    EXPECT_EQ(MakeGaussianKernel(std::numeric_limits<float>::quiet_NaN(), kernel), 1);
}

TEST(BlurFilters, LookupHoldsTapTimesValue)
{
    // These weights are exact in binary, so the products can be compared without a tolerance.
    // Entry tap * 256 + value holds the product: 0.5 * 255 = 127.5.
    const float kernel[] = {0.25f, 0.5f, 0.25f};
    const std::vector<float> lookup = MakeKernelLookup(3, kernel);
    ASSERT_EQ(lookup.size(), 3u * 256);
    EXPECT_EQ(lookup[0 * 256 + 0], 0.0f);
    EXPECT_EQ(lookup[1 * 256 + 255], 127.5f);
    EXPECT_EQ(lookup[2 * 256 + 4], 1.0f);
}

TEST(BlurFilters, LinesRenormaliseAtTheEdges)
{
    // Radius 1: taps a = 0.331421, c = 0.337158, a.
    struct Case {
        const char* what;
        float radius;
        std::vector<BYTE> line, expected;
    };
    // In the middle 255 * a = 84.5 rounds to 85 and 255 * c = 85.97 to 86. At the start, one tap
    // falls off the line and the rest are divided by their sum: 255 * c / (c + a) = 128.6, so 129.
    // Without that division the ends of the flat line would drop below 77.
    const Case cases[] = {
        {"impulse in the middle", 1, {0, 0, 255, 0, 0}, {0, 85, 86, 85, 0}},
        {"impulse at the start", 1, {255, 0, 0, 0, 0}, {129, 85, 0, 0, 0}},
        {"impulse at the end", 1, {0, 0, 0, 0, 255}, {0, 0, 0, 85, 129}},
        // Two pixels under a 9-tap kernel: only taps 4, 5 and 3, 4 fall on the line.
        {"short line", 4, {255, 0}, {128, 127}},
        {"flat line", 4, std::vector<BYTE>(12, 77), std::vector<BYTE>(12, 77)},
        {"radius 0", 0, {1, 2, 250, 3}, {1, 2, 250, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blur(c.radius, c.line), c.expected) << c.what;
    // Channels of a multi-byte pixel are blurred apart.
    EXPECT_EQ(Blur(1, {0, 9, 0, 9, 255, 9, 0, 9, 0, 9}, 2), (std::vector<BYTE>{0, 9, 85, 9, 86, 9, 85, 9, 0, 9}));
}

TEST(BlurFilters, DirectionCodesChooseRowsOrColumns)
{
    // Horizontal stripes: every row uniform, rows alternating.
    auto stripes = [](int, int y) { return y % 2 ? 0xFFFFFFFFu : 0xFF000000u; };
    auto columns = [](int x, int) { return x % 2 ? 0xFFFFFFFFu : 0xFF000000u; };
    struct Case {
        int code;
        bool rowsChange; // a blur across rows changes horizontal stripes
        bool columnsChange;
    };
    // Each picture is uniform along one axis, and a blur along that axis leaves it as it was, so
    // the two flags tell which passes ran. Codes 2 and 8 blur down the columns, 4 and 6 along the
    // rows, 0 and 5 both ways.
    const Case cases[] = {{0, true, true}, {2, true, false}, {8, true, false}, {4, false, true},
                          {6, false, true}, {5, true, true}};
    for (const Case& c : cases) {
        Bitmap h = Filled(6, 6, stripes);
        const std::vector<ARGB> before = Pixels(h);
        GaussianBlurBitmap(h, 2, c.code);
        EXPECT_EQ(Pixels(h) != before, c.rowsChange) << "code " << c.code;

        Bitmap v = Filled(6, 6, columns);
        const std::vector<ARGB> beforeV = Pixels(v);
        GaussianBlurBitmap(v, 2, c.code);
        EXPECT_EQ(Pixels(v) != beforeV, c.columnsChange) << "code " << c.code;
    }
}

TEST(BlurFilters, GaussianBlurOfBitmaps)
{
    // Radius 0 changes nothing.
    Bitmap noise = Filled(7, 5, [](int x, int y) { return ARGB(0x80000000u | ((x * 37 + y * 91) * 2654435761u >> 8)); });
    const std::vector<ARGB> before = Pixels(noise);
    GaussianBlurBitmap(noise, 0, 0);
    EXPECT_EQ(Pixels(noise), before);

    // A 2-pixel-wide image under radius 4 blurs every row by the short-line rule.
    Bitmap narrow = Filled(2, 3, [](int x, int) { return x == 0 ? 0xFFFF0000u : 0xFF000000u; });
    // Red 255, 0 becomes 128, 127, which is 0x80 and 0x7F. Alpha is 255 in both pixels and stays
    // so.
    GaussianBlurBitmap(narrow, 4, 4);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(PixelAt(narrow, 0, y), 0xFF800000u) << y;
        EXPECT_EQ(PixelAt(narrow, 1, y), 0xFF7F0000u) << y;
    }

    // 24-bit pixels: three bytes each, a column impulse blurred vertically.
    Bitmap column = Filled(1, 5, [](int, int y) { return y == 2 ? 0xFF00FF00u : 0xFF000000u; },
                           Gdiplus::PixelFormat24bppRGB);
    GaussianBlurBitmap(column, 1, 2);
    // 0x55 and 0x56 are the 85 and 86 of the impulse in the middle of a line.
    const ARGB expected[] = {0xFF000000u, 0xFF005500u, 0xFF005600u, 0xFF005500u, 0xFF000000u};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(PixelAt(column, 0, y), expected[y]) << y;
}

TEST(BlurFilters, RowPaddingIsLeftAlone)
{
    // Three one-byte pixels per row, rows 5 bytes apart.
    std::vector<BYTE> bits = {255, 0, 0, 0xAB, 0xAB, 0, 0, 0, 0xAB, 0xAB, 0, 0, 0, 0xAB, 0xAB};
    // The stride of 5 exceeds the 3 bytes of pixels, so the last two bytes of each row belong to
    // no pixel.
    const PixelView view{bits.data(), 3, 3, 5, 1};
    GaussianBlurBitmap(view, 1, 0);
    // Row 0 becomes 129, 85, 0; the column blur then spreads 129 into 65, 43 and 85 into 43, 28.
    const BYTE expected[] = {65, 43, 0, 43, 28, 0, 0, 0, 0};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bits[size_t(5 * y + x)], expected[3 * y + x]) << x << "," << y;
    }
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(bits[size_t(5 * y + 3)], 0xAB);
        EXPECT_EQ(bits[size_t(5 * y + 4)], 0xAB);
    }
    GaussianBlurBitmap(PixelView{}, 3, 0); // no bits: nothing happens
}

// The window reaches half = window / 2 pixels, in whole numbers, to the left and up but only half
// - 1 to the right and down, and is clipped to the bitmap. Windows 2 and 3 therefore cover the
// same pixels, and window 1 covers none.
TEST(BlurFilters, AverageWindowIsOneWiderOnTheTopLeft)
{
    // Pixel (x, y) has red 10 x + y, alpha 200.
    const Bitmap b = Filled(8, 8, [](int x, int y) { return Color::MakeARGB(200, BYTE(10 * x + y), 0, 0); });
    ARGB mean = 0;
    // Window 4 at the corner: pixels 0..1 x 0..1, red 0, 1, 10, 11.
    ASSERT_TRUE(AveragePixel(&mean, b, 4, 0, 0));
    EXPECT_EQ(mean, Color::MakeARGB(200, 5, 0, 0));
    // Window 4 at (3, 3): pixels 1..4 x 1..4, mean red 10 * 2.5 + 2.5 = 27.5, truncated.
    ASSERT_TRUE(AveragePixel(&mean, b, 4, 3, 3));
    EXPECT_EQ(mean, Color::MakeARGB(200, 27, 0, 0));
    // Window 3 is two pixels wide: (0..1) x (0..1) around (1, 1).
    ASSERT_TRUE(AveragePixel(&mean, b, 3, 1, 1));
    EXPECT_EQ(mean, Color::MakeARGB(200, 5, 0, 0));
    // Windows below 2 hold no pixel.
    mean = 0x12345678;
    // On failure the output keeps the value it had, which the last check relies on.
    EXPECT_FALSE(AveragePixel(&mean, b, 1, 3, 3));
    EXPECT_FALSE(AveragePixel(&mean, b, 0, 3, 3));
    EXPECT_EQ(mean, 0x12345678u);
}

TEST(BlurFilters, BoxBlurReadsPixelsAlreadyReplaced)
{
    // Window 2 covers the pixel and its left neighbour, which already holds its new value.
    Bitmap row = Filled(3, 1, [](int x, int) { return Color::MakeARGB(255, BYTE(100 * x), 0, 0); });
    // 2.9 is cut to a window of 2. Red 0, 100, 200 turns into 0, then (0 + 100) / 2 = 50, then (50
    // + 200) / 2 = 125; reading the old neighbour would give 150.
    BoxBlurImage(row, 2.9f, FALSE);
    EXPECT_EQ(PixelAt(row, 0, 0), Color::MakeARGB(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(row, 1, 0), Color::MakeARGB(255, 50, 0, 0));
    EXPECT_EQ(PixelAt(row, 2, 0), Color::MakeARGB(255, 125, 0, 0));
}

TEST(BlurFilters, BoxBlurCanSkipOpaquePixels)
{
    Bitmap b = Filled(2, 1, [](int x, int) { return x == 0 ? Color::MakeARGB(255, 200, 0, 0) : 0u; });
    // The opaque pixel is kept but still counts in its neighbour's mean: alpha (255 + 0) / 2 = 127
    // and red (200 + 0) / 2 = 100. The channels are averaged as they stand, not weighted by alpha.
    BoxBlurImage(b, 2, TRUE);
    EXPECT_EQ(PixelAt(b, 0, 0), Color::MakeARGB(255, 200, 0, 0));
    EXPECT_EQ(PixelAt(b, 1, 0), Color::MakeARGB(127, 100, 0, 0));

    // No window, or a radius that is no number: nothing changes.
    for (float radius : {1.5f, 0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()}) {
        Bitmap c = Filled(3, 3, [](int x, int y) { return Color::MakeARGB(BYTE(40 * x), BYTE(30 * y), 7, 9); });
        const std::vector<ARGB> before = Pixels(c);
        BoxBlurImage(c, radius, FALSE);
        EXPECT_EQ(Pixels(c), before) << radius;
    }
}

TEST(BlurFilters, BoxBlurGivesTheMeansOfItsWindowsAsTheyStand)
{
    // Each pixel in row order against AveragePixel over the bitmap as it stands then, for
    // straight and premultiplied pictures, windows wider than the picture and opaque pixels
    // kept.
    const struct {
        int w, h;
        float radius;
        BOOL skipOpaque;
        Gdiplus::PixelFormat format;
    } cases[] = {
        {17, 11, 2.0f, FALSE, Gdiplus::PixelFormat32bppARGB},  {17, 11, 5.5f, TRUE, Gdiplus::PixelFormat32bppARGB},
        {9, 23, 8.0f, FALSE, Gdiplus::PixelFormat32bppPARGB},  {6, 4, 40.0f, TRUE, Gdiplus::PixelFormat32bppPARGB},
        {1, 12, 3.0f, FALSE, Gdiplus::PixelFormat32bppARGB},
    };
    for (const auto& c : cases) {
        uint32_t seed = 12345u + uint32_t(c.w * 31 + c.h);
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after a short cycle, so they are dropped.
            return seed >> 8;
        };
        Bitmap ours = Filled(c.w, c.h, [&](int, int) {
            const uint32_t v = next();
            // About one pixel in four is forced opaque, giving the skipOpaque cases pixels to
            // keep.
            return (v & 3u) == 0 ? (0xFF000000u | v) : ARGB(v * 2654435761u);
        }, c.format);
        // Copied from the finished picture, not generated again, because the generator has moved
        // on. The assertion below confirms that both start equal, even where a premultiplied
        // format has rounded the colours.
        Bitmap expected = Filled(c.w, c.h, [&](int x, int y) { return PixelAt(ours, x, y); }, c.format);
        ASSERT_EQ(Pixels(expected), Pixels(ours));
        // The order matters: windows reach up and left into pixels already replaced, so another
        // order would give other means.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // A pixel changes only at its own turn, so the alpha tested here is still the
                // starting one.
                if (c.skipOpaque && (PixelAt(expected, x, y) >> 24) == 255)
                    continue;
                ARGB mean = 0;
                // The radius is cut to a whole number, so 5.5 means window 5. At 40 the window
                // covers the whole 6 x 4 picture from every pixel.
                if (AveragePixel(&mean, expected, int(c.radius), x, y))
                    expected.SetPixel(x, y, Color(mean));
            }
        BoxBlurImage(ours, c.radius, c.skipOpaque);
        EXPECT_EQ(Pixels(ours), Pixels(expected)) << c.w << "x" << c.h << " radius " << c.radius;
    }
}
