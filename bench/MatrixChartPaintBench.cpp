// Painting the shaded matrix charts through the table's Draw as the page view paints them: a
// sheet of 100 shaded grids (792, four boxes of nineteen clipped rings each) and one of 100
// shaded quarter pies (793), each against raw QPainter drawing the same clipped rings. The
// ratio is ours over QPainter.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchTables.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSheetColumns = 10;
constexpr int kObjects = 100;

std::vector<std::unique_ptr<CTableObject>> Sheet(int32_t kind)
{
    std::vector<std::unique_ptr<CTableObject>> tables;
    for (int i = 0; i < kObjects; ++i) {
        tables.push_back(PlacedTemplate(kind, 10 + (i % kSheetColumns) * 320, 10 + (i / kSheetColumns) * 180));
    }
    return tables;
}

// The nineteen rings of a shaded edge, each 1 narrower and a little darker.
template <typename Stroke>
void Rings(QPainter& p, QColor colour, Stroke stroke)
{
    for (int ring = 0; ring < 19; ++ring) {
        colour = colour.darker(102);
        p.setPen(QPen(colour, 20 - ring));
        stroke();
    }
}

void RunAgainstQPainter(benchmark::State& state, int32_t kind)
{
    BenchPageView view;
    const auto tables = Sheet(kind);
    constexpr int kWidth = kSheetColumns * 320 + 20, kHeight = (kObjects / kSheetColumns) * 180 + 20;
    QImage ours(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QImage qt(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const QColor fill(143, 214, 232);
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto& t : tables) {
            const QRectF area(t->m_rcBounds.left, t->m_rcBounds.top, t->m_rcBounds.Width(), t->m_rcBounds.Height());
            if (kind == 792) {
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 2; ++c) {
                        const QRectF box(area.x() + c * 155, area.y() + r * 85, 135, 65);
                        p.fillRect(box.translated(5, 5), Qt::gray);
                        p.save();
                        p.setClipRect(box);
                        p.fillRect(box, fill);
                        Rings(p, fill, [&] { p.drawRect(box); });
                        p.restore();
                    }
            } else {
                for (int i = 0; i < 4; ++i) {
                    QPainterPath pie(area.center());
                    pie.arcTo(area, 90 - 90 * i, -90);
                    pie.closeSubpath();
                    p.save();
                    p.setClipPath(pie);
                    p.fillPath(pie, fill);
                    Rings(p, fill, [&] { p.drawArc(area, (90 - 90 * i) * 16, -90 * 16); });
                    p.restore();
                    p.strokePath(pie, p.pen());
                }
            }
        }
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}

void BM_ShadedGridsOverQPainter(benchmark::State& state) { RunAgainstQPainter(state, 792); }
BENCHMARK(BM_ShadedGridsOverQPainter)->Unit(benchmark::kMillisecond);

void BM_ShadedQuartersOverQPainter(benchmark::State& state) { RunAgainstQPainter(state, 793); }
BENCHMARK(BM_ShadedQuartersOverQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
