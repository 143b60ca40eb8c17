// Painting chart shapes through the table's Draw as the page view paints them, against raw
// QPainter drawing the same figures: 100 push buttons (the square, rounded and round kinds in
// turn), each a clipped fill, sixteen fading inner-shadow strokes and a 1-pixel outline.
// The ratio is ours over QPainter.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchTables.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kButtons = 100;
constexpr int kPitch = 110;

std::vector<std::unique_ptr<CTableObject>> PushButtons()
{
    std::vector<std::unique_ptr<CTableObject>> tables;
    for (int i = 0; i < kButtons; ++i)
        tables.push_back(PlacedTemplate(972 + i % 3, 10 + (i % 10) * kPitch, 10 + (i / 10) * kPitch));
    return tables;
}

// The button's outline as QPainter draws it: the rectangle, the rounded rectangle of quarter
// arcs in 25-pixel corner squares, or the ellipse.
QPainterPath OutlineOf(const CTableObject& t)
{
    const QRectF box(t.m_rcBounds.left, t.m_rcBounds.top, t.m_rcBounds.Width(), t.m_rcBounds.Height());
    QPainterPath path;
    switch (t.m_nTableKind) {
    case 972: path.addRect(box); break;
    case 973: path.addRoundedRect(box, 12.5, 12.5); break;
    default: path.addEllipse(box); break;
    }
    return path;
}

void BM_PushButtonsOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    const auto tables = PushButtons();
    const int side = 20 + 10 * kPitch;
    QImage ours(side, side, QImage::Format_ARGB32_Premultiplied);
    QImage qt(side, side, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPainterPath> outlines;
    for (const auto& t : tables)
        outlines.push_back(OutlineOf(*t));
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        for (size_t b = 0; b < tables.size(); ++b) {
            const QPainterPath& outline = outlines[b];
            p.setClipPath(outline);
            p.fillPath(outline, QColor(166, 202, 240));
            for (int i = 0; i < 16; ++i) {
                QPen pen(QColor(96, 96, 96, 2 * i), 2 * (16 - i));
                pen.setJoinStyle(Qt::RoundJoin);
                p.strokePath(outline, pen);
            }
            p.setClipping(false);
            p.strokePath(outline, QPen(QColor(96, 96, 96), 1));
        }
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}
BENCHMARK(BM_PushButtonsOverQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
