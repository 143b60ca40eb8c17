// Bitmap tracing on thresholded 4,000 x 3,000 pictures. The whole-picture trace (packing the
// bitmap, potrace, the path-tree walk and the curve objects) runs against potrace_trace alone
// on the same packed bitmap in the same run: the "ratio" counter is ours / potrace. The region
// trace of the flood-fill tool is timed on a page picture of many outlined shapes, clicked
// inside the largest.
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "images/CImageObject.h"
#include "curves/CCurveObject.h"
#include "images/effects/ImageTracer.h"
#include "platform/gdiplus/Bitmap.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// The picture thresholded at 100 by the image object, as the trace command does it.
std::unique_ptr<CImageObject> Thresholded(const QImage& pixels)
{
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(pixels);
    image->m_nImageType = 1;
    image->m_rcBounds = CRect(0, 0, pixels.width(), pixels.height());
    image->ApplyThreshold(100);
    return image;
}

// A smooth photo-like field: thresholded, about two thousand blobs, many with holes.
QImage Photo()
{
    QImage pixels(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double v = 128.0 + 70.0 * std::sin(x / 41.0) * std::cos(y / 57.0) + 45.0 * std::sin((x + 2 * y) / 133.0);
            const int gray = int(std::clamp(v, 0.0, 255.0));
            row[x] = qRgb(gray, gray, gray);
        }
    }
    return pixels;
}

// A page of outlined rectangles and ellipses drawn with a one-pixel pen inside one large frame.
QImage Page()
{
    QImage pixels(kWidth, kHeight, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(100, 100, 3800, 2800);
    for (int i = 0; i < 300; ++i) {
        const int x = 200 + (i * 397) % 3400, y = 200 + (i * 211) % 2500;
        if (i % 2)
            painter.drawRect(x, y, 80 + i % 90, 60 + i % 70);
        else
            painter.drawEllipse(x, y, 90 + i % 80, 70 + i % 60);
    }
    return pixels;
}

void DeleteCurves(CObList& objects)
{
    while (!objects.IsEmpty())
        delete static_cast<CDiagramObject*>(objects.RemoveHead());
}

void BM_TraceWholePicture(benchmark::State& state)
{
    BenchPageView view;
    const std::unique_ptr<CImageObject> image = Thresholded(Photo());
    const Gdiplus::Bitmap* picture = image->GetBitmap();
    const potrace_param_t param = DefaultTraceParameters();
    std::optional<TraceBitmap> packed = TraceBitmap::FromPixels(*picture->GetNativeImage(), QSize(kWidth, kHeight));
    const potrace_bitmap_t bitmap = packed->View();
    size_t figures = 0;
    TimeAgainstPerIteration(
        state, "potrace_us",
        [&] {
            ImageTracer tracer;
            tracer.m_bSingleObject = TRUE;
            tracer.m_rcImage = image->m_rcBounds;
            TraceImage(picture, tracer);
            figures = size_t(std::count(tracer.m_aTypes.begin(), tracer.m_aTypes.end(), BYTE(0)));
            EmitTracedCurve(tracer);
            ClearTracedOutline(tracer);
            DeleteCurves(view.GetObjects());
        },
        [&] {
            potrace_state_t* result = potrace_trace(&param, &bitmap);
            benchmark::DoNotOptimize(result);
            potrace_state_free(result);
        });
    state.counters["figures"] = double(figures);
}
BENCHMARK(BM_TraceWholePicture)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TraceRegionOfAPage(benchmark::State& state)
{
    BenchPageView view;
    const std::unique_ptr<CImageObject> image = Thresholded(Page());
    const Gdiplus::Bitmap* picture = image->GetBitmap();
    size_t points = 0;
    for (auto _ : state) {
        ImageTracer tracer;
        tracer.m_rcImage = image->m_rcBounds;
        TraceImageRegion(picture, tracer, 150, 1500);
        ClearTracedOutline(tracer);
        points = view.GetObjects().IsEmpty()
                     ? 0
                     : size_t(static_cast<CCurveObject*>(view.GetObjects().GetHead())->m_nPoints);
        DeleteCurves(view.GetObjects());
    }
    state.counters["curve_points"] = double(points);
}
BENCHMARK(BM_TraceRegionOfAPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
