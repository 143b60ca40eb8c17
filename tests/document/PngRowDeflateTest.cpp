// The page PNG coder: pictures of every kind of content decode to their own pixels, and the
// code lengths it makes stay within their limit as a complete code however skewed the counts.
#include "document/PagePngWriter.h"
#include "document/PngRowDeflate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <random>

namespace {

QImage Picture(int width, int height, QImage::Format format, const std::function<QRgb(int, int)>& pixel)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixel(x, y));
    return image;
}

TEST(PngRowDeflateTest, PicturesDecodeToTheirPixels)
{
    std::mt19937 random(7);
    std::vector<QRgb> noise(1 << 20);
    for (QRgb& n : noise)
        n = random();
    const auto noisy = [&](int x, int y) { return noise[size_t(y * 1031 + x) % noise.size()]; };
    const struct {
        const char* what;
        int width, height;
        std::function<QRgb(int, int)> pixel;
    } cases[] = {
        {"one pixel", 1, 1, [](int, int) { return qRgba(10, 20, 30, 40); }},
        {"one flat colour, runs longer than a copy", 700, 40, [](int, int) { return qRgba(200, 100, 50, 255); }},
        {"rows repeated from the one above", 300, 60, [](int x, int) { return qRgba(x * 7, x * 13, x, 255 - x % 50); }},
        {"noise over several blocks", 420, 400, noisy},
        {"noise in a single column", 1, 3000, noisy},
        {"rows too long to copy from", 11000, 3, [](int x, int y) { return qRgba(x / 40, y * 90, (x / 40) ^ y, 255); }},
        {"flat areas with edges", 257, 190,
         [&](int x, int y) { return (x / 17 + y / 11) % 5 ? qRgba(x / 17 * 9, y / 11 * 21, 60, 255) : noisy(x, y); }},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            const QImage image = Picture(c.width, c.height, format, c.pixel);
            const QString path = dir.filePath("picture.png");
            ASSERT_TRUE(WritePagePng(image, path)) << c.what;
            QImage back(path, "PNG");
            ASSERT_FALSE(back.isNull()) << c.what << " " << int(format);
            EXPECT_EQ(back.convertToFormat(format), image) << c.what << " " << int(format);
        }
    }
}

TEST(PngRowDeflateTest, CodeLengthsStayWithinTheLimitAndFormACompleteCode)
{
    std::vector<uint32_t> fibonacci(30);
    fibonacci[0] = fibonacci[1] = 1;
    for (size_t i = 2; i < fibonacci.size(); ++i)
        fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
    std::vector<uint32_t> flat(286, 5), two(19, 0), sparse(286, 0);
    two[3] = 1000000;
    two[17] = 1;
    sparse[0] = 9;
    sparse[256] = 1;
    sparse[285] = 70000;
    const struct {
        const char* what;
        std::vector<uint32_t> freq;
        int limit;
    } cases[] = {
        {"counts growing as Fibonacci's, limit 15", fibonacci, 15},
        {"counts growing as Fibonacci's, limit 7", std::vector<uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7},
        {"all alike", flat, 15},
        {"two symbols", two, 7},
        {"a few of many", sparse, 15},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> lengths = HuffmanCodeLengths(c.freq, c.limit);
        ASSERT_EQ(lengths.size(), c.freq.size()) << c.what;
        uint64_t kraft = 0;
        for (size_t s = 0; s < lengths.size(); ++s) {
            EXPECT_EQ(lengths[s] != 0, c.freq[s] != 0) << c.what << " symbol " << s;
            EXPECT_LE(int(lengths[s]), c.limit) << c.what << " symbol " << s;
            if (lengths[s])
                kraft += uint64_t(1) << (c.limit - lengths[s]);
        }
        EXPECT_EQ(kraft, uint64_t(1) << c.limit) << c.what;
    }
}

} // namespace
