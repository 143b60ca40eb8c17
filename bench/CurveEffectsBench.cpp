// Curve effects painted as the page view does, each against QPainter doing the same amount of
// plain work in the same run ("ratio"): a filled blend towards a curve 2,000 units away
// (target under 50 ms), the same blend outlined; and a tube line effect (style 1) of width 40
// on a 500-point curve against QPainter alone replaying what its paint drew.
#include "curves/CCurveObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPaintOnImage.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchReplay.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kBlendDistance = 2000;

// A closed freehand blob of 12 points in a 100 x 80 box at (x, y).
std::vector<Gdiplus::PointF> Blob(float x, float y)
{
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 3.14159265f / 6.0f;
        const float r = i % 2 ? 0.8f : 1.0f;
        p.emplace_back(x + 50.0f + 50.0f * r * std::cos(a), y + 40.0f + 40.0f * r * std::sin(a));
    }
    p.push_back(p.front());
    return p;
}

void BM_BlendTowardsACurve2000UnitsAway(benchmark::State& state)
{
    const bool filled = state.range(0) != 0;
    BenchPageView view;
    std::vector<std::unique_ptr<CCurveObject>> curves;
    for (const float x : {20.0f, 20.0f + float(kBlendDistance)}) {
        auto p = Blob(x, 60.0f);
        auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), CURVE_FREEHAND, 0, 1.0f, 0,
                                                RGB(20, 20, 60), RGB(200, 60, 40));
        c->m_strLinkId = CString("B");
        c->m_bFilled = filled;
        c->m_bNoOutline = filled;
        curves.push_back(std::move(c));
    }
    curves[0]->m_bLinkSource = TRUE;
    curves[1]->m_bLinkTarget = TRUE;
    curves[1]->m_clrFill = RGB(40, 60, 200);
    for (auto& c : curves)
        view.GetObjects().AddTail(c.get());
    // The same steps as plain paths: the blob moved one unit further each step.
    QPainterPath blob;
    {
        const auto p = Blob(20.0f, 60.0f);
        blob.moveTo(p[0].X, p[0].Y);
        for (size_t i = 1; i < p.size(); i += 3)
            blob.cubicTo(p[i].X, p[i].Y + 5, p[(i + 1) % p.size()].X, p[(i + 1) % p.size()].Y - 5,
                         p[(i + 2) % p.size()].X, p[(i + 2) % p.size()].Y);
        blob.closeSubpath();
    }
    auto plain = [&](QImage& image) {
        image.fill(0xFFFFFFFF);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(filled ? QPen(Qt::NoPen) : QPen(QColor(20, 20, 60), 1.0));
        for (int k = 0; k <= kBlendDistance; ++k) {
            if (filled)
                painter.setBrush(QColor(200 - k / 12, 60, 40 + k / 12));
            painter.drawPath(blob.translated(double(k), 0.0));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    };
    QImage image(kBlendDistance + 200, 200, QImage::Format_ARGB32_Premultiplied);
    PaintOnImage(curves, image);
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { PaintOnImage(curves, image); }, [&] { plain(image); });
    view.GetObjects().RemoveAll();
}
BENCHMARK(BM_BlendTowardsACurve2000UnitsAway)->Arg(1)->Arg(0)->ArgName("filled")->Unit(benchmark::kMillisecond);

constexpr int kTubePoints = 500;

void BM_TubeOfWidth40OnA500PointCurve(benchmark::State& state)
{
    BenchPageView view;
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < kTubePoints; ++i) {
        const float x = 900.0f * float(i) / float(kTubePoints - 1);
        p.emplace_back(50.0f + x, 400.0f + 150.0f * std::sin(x / 90.0f));
    }
    std::vector<std::unique_ptr<CCurveObject>> curves;
    auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), CURVE_POLYLINE, 0, 1.0f, 0,
                                            RGB(20, 20, 60), RGB(60, 90, 200));
    c->m_nBrushMode = 5;
    c->m_nStrokeStyle = 1;
    c->m_fBrushWidth = 40.0f;
    curves.push_back(std::move(c));
    TimeAgainstReplay(state, QSize(1000, 800), [&](CDC& dc) { curves[0]->Draw(&dc); });
}
BENCHMARK(BM_TubeOfWidth40OnA500PointCurve)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
