// Painting curves as the page view does: a page of 500 filled and stroked freehand curves of
// 200 points against the same polylines drawn with QPainter in the same run ("ratio", target
// at most 1.5); the first paint and a cached repaint of a 1,000 x 1,000 soft-bevel curve
// (targets 300 ms and 5 ms); 20 conical fills of 256 steps (target 100 ms).
#include "curves/CCurveObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPaintOnImage.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kCurves = 500;
constexpr int kPoints = 200;

std::vector<Gdiplus::PointF> Stroke(int seed)
{
    std::vector<Gdiplus::PointF> p;
    const float cx = float(60 + (seed % 20) * 45), cy = float(60 + (seed / 20) * 30);
    for (int i = 0; i < kPoints; ++i) {
        const float a = float(i) * 6.2831853f / float(kPoints);
        const float r = 30.0f + 6.0f * std::sin(float(i + seed) * 0.5f);
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

std::unique_ptr<CCurveObject> FilledCurve(std::vector<Gdiplus::PointF> p, COLORREF fill)
{
    auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), CURVE_FREEHAND, 0, 1.5f, 0, RGB(20, 20, 60),
                                            fill);
    c->m_bClosed = TRUE;
    c->m_bFilled = TRUE;
    c->m_nFillType = 1;
    return c;
}

void BM_FreehandPageAgainstQPainter(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CCurveObject>> curves;
    std::vector<QPainterPath> polylines;
    for (int i = 0; i < kCurves; ++i) {
        const auto p = Stroke(i);
        curves.push_back(FilledCurve(p, RGB(80 + i % 100, 140, 200)));
        QPainterPath path;
        path.moveTo(p[0].X, p[0].Y);
        for (const auto& q : p)
            path.lineTo(q.X, q.Y);
        path.closeSubpath();
        polylines.push_back(path);
    }
    QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(
        state, "qpainter_us",
        [&] { PaintOnImage(curves, image); },
        [&] {
            image.fill(0xFFFFFFFF);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(QColor(20, 20, 60), 1.5);
            for (size_t i = 0; i < polylines.size(); ++i) {
                painter.setPen(pen);
                painter.setBrush(QColor(80 + int(i) % 100, 140, 200));
                painter.drawPath(polylines[i]);
            }
            painter.end();
            benchmark::DoNotOptimize(image.constBits());
        });
}
BENCHMARK(BM_FreehandPageAgainstQPainter)->Unit(benchmark::kMillisecond);

std::unique_ptr<CCurveObject> BigBevel()
{
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < 60; ++i) {
        const float a = float(i) * 6.2831853f / 60.0f;
        p.emplace_back(510.0f + 490.0f * std::cos(a), 510.0f + 490.0f * std::sin(a));
    }
    auto c = FilledCurve(p, RGB(90, 150, 220));
    c->m_nEffect = 8;
    c->m_nShadowOffsetX = 12;
    c->m_nEffectStyle = 1;
    c->m_nLightIntensity = 60;
    c->m_nLightAngle = 225;
    return c;
}

void PaintOnce(CCurveObject& curve, QImage& image)
{
    CDC dc;
    dc.AttachImage(&image);
    curve.Draw(&dc);
    dc.EndPainting();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_SoftBevelFirstPaint(benchmark::State& state)
{
    BenchPageView view;
    auto curve = BigBevel();
    QImage image(1040, 1040, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        curve->FreeCachedBitmap();
        state.ResumeTiming();
        PaintOnce(*curve, image);
    }
}
BENCHMARK(BM_SoftBevelFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoftBevelCachedRepaint(benchmark::State& state)
{
    BenchPageView view;
    auto curve = BigBevel();
    QImage image(1040, 1040, QImage::Format_ARGB32_Premultiplied);
    PaintOnce(*curve, image);
    for (auto _ : state)
        PaintOnce(*curve, image);
}
BENCHMARK(BM_SoftBevelCachedRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TwentyConicalFills(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CCurveObject>> curves;
    for (int i = 0; i < 20; ++i) {
        const float x = float(20 + (i % 5) * 190), y = float(20 + (i / 5) * 190);
        std::vector<Gdiplus::PointF> p = {{x, y}, {x + 170, y}, {x + 170, y + 170}, {x, y + 170}};
        auto c = std::make_unique<CCurveObject>(p.data(), 4, CURVE_POLYLINE, 0, 1.0f, 0, 0, RGB(255, 0, 0));
        c->m_bClosed = TRUE;
        c->m_nFillType = 7;
        c->m_nGradientSteps = 256;
        c->m_clrFill2 = RGB(0, 0, 255);
        curves.push_back(std::move(c));
    }
    QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintOnImage(curves, image);
}
BENCHMARK(BM_TwentyConicalFills)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
