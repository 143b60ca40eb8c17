// Painting circular charts through the table's Draw as the page view paints them: a sheet of 60
// rings of shaded balls (762, five balls lit from their middle each) and a sheet of 60 arrow
// rings (753), each against raw QPainter drawing the same balls with a radial gradient or the
// same ring of arrows as plain paths. The ratio is ours over QPainter.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchTables.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kSheetColumns = 10;
constexpr int kObjects = 60;
constexpr int kPitch = 310;
constexpr int kWidth = kSheetColumns * kPitch + 20, kHeight = (kObjects / kSheetColumns) * kPitch + 20;

std::vector<std::unique_ptr<CTableObject>> Sheet(int32_t kind)
{
    std::vector<std::unique_ptr<CTableObject>> tables;
    for (int i = 0; i < kObjects; ++i)
        tables.push_back(PlacedTemplate(kind, 10 + (i % kSheetColumns) * kPitch, 10 + (i / kSheetColumns) * kPitch));
    return tables;
}

QPointF At(const QPointF& c, double degrees, double R)
{
    const double a = degrees * 3.14159265358979 / 180.0;
    return c + QPointF(R * std::cos(a), R * std::sin(a));
}

// Five balls of radius 51.7 on the circle of radius 98.3, lit from the middle.
void PaintBallsQt(QPainter& p, const QRectF& area)
{
    const QColor colour(142, 214, 232), light(247, 252, 253);
    const QPointF c = area.center();
    for (int i = 0; i < 5; ++i) {
        const QPointF at = At(c, 72.0 * (i + 1) - 90, 98.3);
        QRadialGradient lit(at, 51.7);
        lit.setColorAt(0, light);
        lit.setColorAt(1, colour);
        p.setBrush(lit);
        p.setPen(QPen(colour, 1));
        p.drawEllipse(at, 51.7, 51.7);
    }
}

// Six arrows between the radii 102 and 150 with barbs 15 beyond.
void PaintArrowsQt(QPainter& p, const QRectF& area)
{
    const QColor colour(142, 214, 232);
    const QPointF c = area.center();
    const QRectF inner(c.x() - 102, c.y() - 102, 204, 204), outer(c.x() - 150, c.y() - 150, 300, 300);
    p.setBrush(colour);
    p.setPen(QPen(QColor(0, 128, 128), 1));
    for (int i = 0; i < 6; ++i) {
        const double theta = 60.0 * i - 30, e = theta - 15;
        QPainterPath arrow(At(c, theta, 126));
        arrow.lineTo(At(c, e, 87));
        arrow.arcTo(inner, -e, 53);
        arrow.lineTo(At(c, theta - 60, 126));
        arrow.arcTo(outer, -(theta - 71), -56);
        arrow.lineTo(At(c, e, 165));
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
}

template <typename PaintQt>
void RunAgainstQPainter(benchmark::State& state, int32_t kind, PaintQt paintQt)
{
    BenchPageView view;
    const auto tables = Sheet(kind);
    QImage ours(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QImage qt(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    auto paintSheetQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto& t : tables)
            paintQt(p, QRectF(t->m_rcBounds.left, t->m_rcBounds.top, t->m_rcBounds.Width(), t->m_rcBounds.Height()));
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintSheetQt);
}

void BM_ShadedBallRingsOverQPainter(benchmark::State& state) { RunAgainstQPainter(state, 762, PaintBallsQt); }
BENCHMARK(BM_ShadedBallRingsOverQPainter)->Unit(benchmark::kMillisecond);

void BM_ArrowRingsOverQPainter(benchmark::State& state) { RunAgainstQPainter(state, 753, PaintArrowsQt); }
BENCHMARK(BM_ArrowRingsOverQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
