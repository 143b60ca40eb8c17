// The neighbourhood filters on small synthetic pictures: flat pictures, one odd pixel, and
// the border rules.
#include "images/CImageObject.h"
#include "images/PixelFixtures.h"
#include "images/effects/ConvolutionKernels.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {


// The alpha of 200 feeds the filters translucent pixels; the table's probes read red alone, so
// their expected values do not involve it.
QImage Flat(int w, int h, int gray)
{
    QImage pixels(w, h, QImage::Format_ARGB32);
    pixels.fill(qRgba(gray, gray, gray, 200));
    return pixels;
}

// Reads the raw scan line as QRgb, so the picture must be in a 32-bit format and (x, y) must lie
// inside it: nothing here checks the range.
int Red(const CImageObject& image, int x, int y)
{
    return qRed(reinterpret_cast<const QRgb*>(image.m_pImage->GetNativeImage()->constScanLine(y))[x]);
}

void Convolve(CImageObject& image, const ConvolutionKernel& k) { image.Convolve3x3(k.weights, k.divisor, k.bias); }

} // namespace

TEST(NeighbourhoodFilters, CasesOnSmallPictures)
{
    struct Probe {
        int x, y, red;
    };
    struct Case {
        const char* name;
        QImage picture;
        std::function<void(CImageObject&)> filter;
        std::vector<Probe> probes;
    };
    // A flat area comes out of the edge kernel at 255. A centre 10 darker than its eight
    // neighbours loses 8 * 10, hence the expected 255 - 80 = 175.
    QImage darker = Flat(5, 5, 100);
    darker.setPixel(2, 2, qRgba(90, 90, 90, 255));
    // The two odd pixels sit on opposite corners of (2, 2): 200 - 100 plus the 127 that a flat
    // area yields gives 227. With the direction reversed it would be 27.
    QImage embossed = Flat(5, 5, 150);
    embossed.setPixel(1, 3, qRgb(200, 200, 200)); // p(x - 1, y + 1) of (2, 2)
    embossed.setPixel(3, 1, qRgb(100, 100, 100)); // p(x + 1, y - 1)
    // One white pixel exposes the weights of each blur, with fractions cut off. The box gives 255
    // / 9 = 28 over the whole 3 x 3 block; the weighted blur gives 255 * 4 / 16 = 63 at the
    // centre, 255 * 2 / 16 = 31 beside it and 255 / 16 = 15 on the diagonal.
    QImage dot = Flat(5, 5, 0);
    dot.setPixel(2, 2, qRgb(255, 255, 255));
    // The row reads 0, 40, 80, 120, 160, 200, so a result tells which column it came from. Erode 3
    // at x = 3 takes the minimum of columns 2 to 4, which is 80; dilate 4 there takes the maximum
    // of columns 1 to 4, which is 160. At x = 0 only columns 0 and 1 of that window exist, hence
    // 40.
    QImage ramp(6, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 6; ++x)
        ramp.setPixel(x, 0, qRgb(x * 40, x * 40, x * 40));
    const std::vector<Case> cases = {
        {"edge on flat", Flat(4, 4, 80), [](CImageObject& i) { Convolve(i, kEdgeKernel); }, {{0, 0, 255}, {1, 1, 255}, {3, 2, 255}}},
        {"edge, a pixel 10 darker", darker, [](CImageObject& i) { Convolve(i, kEdgeKernel); }, {{2, 2, 175}}},
        {"emboss on flat", Flat(4, 4, 80), [](CImageObject& i) { Convolve(i, kEmbossKernel); }, {{0, 0, 127}, {2, 1, 127}, {3, 3, 127}}},
        {"emboss interior", embossed, [](CImageObject& i) { Convolve(i, kEmbossKernel); }, {{2, 2, 227}}},
        {"sharpen on flat", Flat(4, 4, 100), [](CImageObject& i) { Convolve(i, kSharpenKernel); }, {{1, 1, 100}, {0, 0, 100}, {3, 1, 100}}},
        {"soften on flat", Flat(4, 4, 60), [](CImageObject& i) { Convolve(i, kSoftenKernel); }, {{0, 0, 60}, {1, 2, 60}}},
        {"box blur of a white dot", dot, [](CImageObject& i) { i.BoxBlur(); }, {{2, 2, 28}, {1, 1, 28}, {3, 3, 28}, {0, 0, 0}}},
        {"weighted blur of a white dot", dot, [](CImageObject& i) { i.WeightedBlur(); }, {{2, 2, 63}, {1, 2, 31}, {1, 1, 15}}},
        {"erode 1 copies", ramp, [](CImageObject& i) { i.Erode(1); }, {{0, 0, 0}, {5, 0, 200}}},
        {"erode 0 whitens", ramp, [](CImageObject& i) { i.Erode(0); }, {{2, 0, 255}}},
        {"dilate 0 blackens", ramp, [](CImageObject& i) { i.Dilate(0); }, {{2, 0, 0}}},
        {"erode 3", ramp, [](CImageObject& i) { i.Erode(3); }, {{0, 0, 0}, {3, 0, 80}, {5, 0, 160}}},
        {"dilate 4 runs from -2 to +1", ramp, [](CImageObject& i) { i.Dilate(4); }, {{0, 0, 40}, {3, 0, 160}, {5, 0, 200}}},
        {"relief on flat", Flat(4, 4, 33), [](CImageObject& i) { i.GrayRelief(); }, {{0, 0, 127}, {2, 2, 127}}},
        {"sketch on flat", Flat(4, 4, 90), [](CImageObject& i) { i.SketchEdges(); }, {{1, 1, 255}}},
        {"sketch beside a brighter pixel", dot, [](CImageObject& i) { i.SketchEdges(); }, {{1, 1, 0}, {2, 2, 255}, {0, 0, 255}}},
        {"oil paint on one colour", Flat(6, 6, 70), [](CImageObject& i) { i.OilPaint(10); }, {{2, 2, 70}, {0, 0, 70}, {5, 5, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filters write their result back into the object, so each case starts from a new one;
        // dot and ramp serve several cases.
        auto image = ImageOf(c.picture);
        c.filter(*image);
        for (const Probe& p : c.probes)
            EXPECT_EQ(Red(*image, p.x, p.y), p.red) << p.x << "," << p.y;
    }
}

TEST(NeighbourhoodFilters, BordersAndAlpha)
{
    // The oil paint keeps its border exactly, alpha included; the others write opaque pixels.
    QImage picture(5, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgba(x * 50, y * 50, 7, 100));
    auto oil = ImageOf(picture);
    oil->OilPaint(10);
    const QImage* painted = oil->m_pImage->GetNativeImage();
    // Comparing whole QRgb values covers the alpha of 100 as well as the colour.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(painted->pixel(i, 0), picture.pixel(i, 0));
        EXPECT_EQ(painted->pixel(0, i), picture.pixel(0, i));
        EXPECT_EQ(painted->pixel(4, i), picture.pixel(4, i));
    }
    // Off the border the oil paint does write opaque pixels, although the source alpha is 100.
    EXPECT_EQ(qAlpha(painted->pixel(2, 2)), 255);
    auto blurred = ImageOf(picture);
    blurred->BoxBlur();
    EXPECT_EQ(qAlpha(blurred->m_pImage->GetNativeImage()->pixel(0, 0)), 255);
    // A zero divisor is refused rather than divided by.
    auto refused = ImageOf(picture);
    // The untouched pixel still has alpha 100, so the refusal also comes before anything is made
    // opaque.
    refused->Convolve3x3(kSoftenKernel.weights, 0, 0);
    EXPECT_EQ(refused->m_pImage->GetNativeImage()->pixel(2, 2), picture.pixel(2, 2));
}

TEST(NeighbourhoodFilters, OilPaintBinsTheUnroundedMean)
{
    // Red 77 has the mean 25.67, in bin 1 of 10 levels (a whole-number mean of 25 would give
    // bin 0); blue 60 is in bin 0. Five of the nine lie in bin 1, so the centre takes their
    // colour; with one bin for all nine it would be the mix (42, 0, 26).
    QImage picture(3, 3, QImage::Format_ARGB32);
    // Even indices are the four corners and the centre: five red pixels against four blue ones.
    for (int i = 0; i < 9; ++i)
        picture.setPixel(i % 3, i / 3, i % 2 == 0 ? qRgb(77, 0, 0) : qRgb(0, 0, 60));
    auto image = ImageOf(picture);
    image->OilPaint(10);
    // In a 3 x 3 picture only (1, 1) is off the border, so it is the one pixel that gets painted.
    EXPECT_EQ(image->m_pImage->GetNativeImage()->pixel(1, 1), qRgb(77, 0, 0));
}
