// Repainting pictures at zoom 1: ten 4000 x 3000 images stretched into 400 x 300 bounds,
// against raw QPainter::drawImage of the same pictures already scaled to that size (the
// baseline); and one image in an ellipse with a feather 300 deep (its 300 wide strokes laid
// once by the first paint, as the pictures are scaled once). "ratio" is ours / raw.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "images/CImageObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPictureWidth = 4000, kPictureHeight = 3000;
constexpr int kBoundsWidth = 400, kBoundsHeight = 300;
constexpr int kImages = 10;

QImage Picture(int seed)
{
    QImage pixels(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kPictureHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < kPictureWidth; ++x)
            row[x] = qRgb((x + seed * 40) & 0xFF, (y + seed * 17) & 0xFF, (x ^ y) & 0xFF);
    }
    return pixels;
}

std::unique_ptr<CImageObject> ImageOf(const QImage& pixels, const CRect& bounds)
{
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(pixels);
    image->m_nImageType = 1;
    image->PlaceAt(bounds);
    return image;
}

CRect BoundsOf(int i)
{
    const int left = (i % 5) * kBoundsWidth, top = (i / 5) * kBoundsHeight;
    return CRect(left, top, left + kBoundsWidth, top + kBoundsHeight);
}

// Paints the images as the page view paints them, into its back buffer.
void PaintOurs(std::vector<std::unique_ptr<CImageObject>>& images, QImage& target)
{
    CDC dc;
    dc.AttachImage(&target);
    for (auto& image : images)
        image->Draw(&dc);
    dc.EndPainting();
}

void PaintRaw(const std::vector<QImage>& scaled, QImage& target, int count)
{
    QPainter p(&target);
    for (int i = 0; i < count; ++i)
        p.drawImage(BoundsOf(i).left, BoundsOf(i).top, scaled[size_t(i)]);
}

void BM_TenLargeImagesAtZoom1(benchmark::State& state)
{
    std::vector<std::unique_ptr<CImageObject>> images;
    std::vector<QImage> scaled;
    for (int i = 0; i < kImages; ++i) {
        const QImage pixels = Picture(i);
        images.push_back(ImageOf(pixels, BoundsOf(i)));
        scaled.push_back(pixels.scaled(kBoundsWidth, kBoundsHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QImage ours(5 * kBoundsWidth, 2 * kBoundsHeight, QImage::Format_ARGB32_Premultiplied);
    QImage raw(ours.size(), ours.format());
    ours.fill(0xFFFFFFFF);
    raw.fill(0xFFFFFFFF);
    // The first paint scales each picture once; the repaints are what is timed.
    PaintOurs(images, ours);
    TimeAgainstPerIteration(
        state, "raw_us", [&] { PaintOurs(images, ours); }, [&] { PaintRaw(scaled, raw, kImages); });
}
BENCHMARK(BM_TenLargeImagesAtZoom1)->Unit(benchmark::kMillisecond);

void BM_FeatherDepth300(benchmark::State& state)
{
    const QImage pixels = Picture(3);
    std::vector<std::unique_ptr<CImageObject>> images;
    images.push_back(ImageOf(pixels, CRect(0, 0, 800, 600)));
    images.front()->m_nClipShape = 2;
    images.front()->m_edgeFade.nDepth = 300;
    const std::vector<QImage> scaled{pixels.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    QImage ours(800, 600, QImage::Format_ARGB32_Premultiplied);
    QImage raw(ours.size(), ours.format());
    ours.fill(0xFFFFFFFF);
    raw.fill(0xFFFFFFFF);
    PaintOurs(images, ours);
    TimeAgainstPerIteration(
        state, "raw_us", [&] { PaintOurs(images, ours); }, [&] { PaintRaw(scaled, raw, 1); });
}
BENCHMARK(BM_FeatherDepth300)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
