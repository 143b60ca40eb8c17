// Ten revolved curves of 20 profile points at the default revolve settings (a band a degree),
// repainted as the page view paints them (target under 150 ms a repaint), smooth and straight
// profiles; against QPainter filling and outlining as many bands of the same size in the same
// run ("ratio").
#include "curves/CCurveObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPaintOnImage.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kProfiles = 10;
constexpr int kProfilePoints = 20;

// A vase profile of 20 points, 60 wide and 160 high, at (x, y).
std::vector<Gdiplus::PointF> Profile(float x, float y)
{
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < kProfilePoints; ++i) {
        const float t = float(i) / float(kProfilePoints - 1);
        p.emplace_back(x + 30.0f + 25.0f * std::sin(t * 5.0f), y + 160.0f * t);
    }
    return p;
}

void BM_TenRevolvedProfiles(benchmark::State& state)
{
    const int32_t kind = int32_t(state.range(0));
    BenchPageView view;
    std::vector<std::unique_ptr<CCurveObject>> curves;
    std::vector<QPainterPath> bands;
    std::vector<std::vector<QPolygonF>> pieces;
    for (int k = 0; k < kProfiles; ++k) {
        const float x = 20.0f + float(k % 5) * 150.0f, y = 20.0f + float(k / 5) * 220.0f;
        auto p = Profile(x, y);
        auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), kind, 0, 1.0f, 0, RGB(20, 20, 60),
                                                RGB(60, 90, 200));
        c->m_n3DMode = 2;
        c->m_bFilled = TRUE;
        curves.push_back(std::move(c));
        // A band as large as the revolved one: the profile and its mirror about the axis.
        QPainterPath band;
        band.moveTo(p[0].X, p[0].Y);
        for (const auto& q : p)
            band.lineTo(q.X, q.Y);
        for (auto it = p.rbegin(); it != p.rend(); ++it)
            band.lineTo(2.0f * x + 120.0f - it->X, it->Y);
        band.closeSubpath();
        bands.push_back(band);
        // A straight profile's band is a quad a point, with its edge and its chord.
        std::vector<QPolygonF> quads;
        for (int i = 1; i < kProfilePoints; ++i)
            quads.push_back(QPolygonF({QPointF(p[i - 1].X, p[i - 1].Y), QPointF(p[i].X, p[i].Y),
                                       QPointF(p[i].X + 3.0, p[i].Y + 1.0), QPointF(p[i - 1].X + 3.0, p[i - 1].Y + 1.0)}));
        pieces.push_back(quads);
    }
    // The revolved curve paints 360 (smooth) or 362 (straight) bands, each filled and outlined
    // or filled piece by piece.
    const int perProfile = kind == CURVE_POLYLINE ? 362 : 360;
    auto plain = [&](QImage& image) {
        image.fill(0xFFFFFFFF);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t k = 0; k < bands.size(); ++k) {
            for (int b = 0; b < perProfile; ++b) {
                const QColor color(60, 90, 100 + (b % 150));
                if (kind != CURVE_POLYLINE) {
                    painter.setPen(QPen(color, 1.0));
                    painter.setBrush(color);
                    painter.drawPath(bands[k]);
                    continue;
                }
                for (const QPolygonF& quad : pieces[k]) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(color);
                    painter.drawPolygon(quad);
                    painter.setPen(QPen(color, 1.0));
                    painter.drawLine(quad[1], quad[2]);
                    painter.drawLine(quad[2], quad[3]);
                }
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    };
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    PaintOnImage(curves, image);
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { PaintOnImage(curves, image); }, [&] { plain(image); });
}
BENCHMARK(BM_TenRevolvedProfiles)->Arg(CURVE_FREEHAND)->Arg(CURVE_POLYLINE)->ArgName("kind")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
