// Painting diagram templates through the table's Draw as the page view paints them, against
// raw QPainter drawing the same figures: the "Check" symbol shaded by one stroke per unit of a
// 2,000-unit height (target 20 ms), the same symbol far beyond the stroke limit, a sheet of
// flowchart and BPMN symbols, and 50 sequence participants on a page of 2,000 objects, their
// activation bars found among the page's message connectors (target 10 ms). The ratio is ours
// over QPainter.
#include "connectors/CConnector.h"
#include "table/CTableObject.h"
#include "core/LifelineMessages.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchReplay.h"
#include "bench/BenchTables.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// QPainter filling and stroking the zig-zag of a w x h "Check" symbol at (x, y).
void PaintCheckOverQt(QImage& screen, int x, int y, int w, int h, COLORREF fill, COLORREF line)
{
    screen.fill(0xFFFFFFFF);
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x, y);
    QPainterPath zigzag;
    zigzag.moveTo(0, 0);
    for (int k = 0; k < h; ++k) {
        zigzag.lineTo(0, k);
        zigzag.lineTo(w, k);
        zigzag.lineTo(w, k + 1);
        zigzag.lineTo(0, k + 1);
    }
    zigzag.setFillRule(Qt::WindingFill);
    p.fillPath(zigzag, ToQColor(fill));
    p.strokePath(zigzag, QPen(ToQColor(line), 1.0));
}

void BM_TallCheckSymbolOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    const int height = int(state.range(0));
    std::vector<std::unique_ptr<CTableObject>> tables;
    tables.push_back(PlacedTemplate(286, 10, 10));
    tables[0]->m_rcBounds = CRect(10, 10, 50, 10 + height);
    QImage ours(60, std::min(height, 4000) + 20, QImage::Format_ARGB32_Premultiplied);
    QImage theirs(ours.size(), QImage::Format_ARGB32_Premultiplied);
    const COLORREF fill = tables[0]->m_clrFill, line = tables[0]->m_clrLine;
    const int drawn = std::min(height, 4096);
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { PaintTables(tables, ours); },
        [&] { PaintCheckOverQt(theirs, 10, 10, 40, drawn, fill, line); });
}
// 2,000 units: one stroke per unit. 10^6 units: past the stroke limit, painted as its area
// (the baseline strokes only as many units as the limit allows).
BENCHMARK(BM_TallCheckSymbolOverQPainter)->Arg(2000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SymbolSheetOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CTableObject>> tables;
    int i = 0;
    for (int32_t kind = 37; kind <= 290; ++kind, ++i)
        tables.push_back(PlacedTemplate(kind, 10 + (i % 16) * 110, 10 + (i / 16) * 70));
    QImage ours(1780, 1200, QImage::Format_ARGB32_Premultiplied);
    QImage theirs(ours.size(), QImage::Format_ARGB32_Premultiplied);
    // The baseline draws a filled, stroked rounded box in each symbol's place.
    const auto paintQt = [&] {
        theirs.fill(0xFFFFFFFF);
        QPainter p(&theirs);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto& t : tables) {
            const CRect& r = t->m_rcBounds;
            QPainterPath box;
            box.addRoundedRect(QRectF(r.left, r.top, r.Width(), r.Height()), 6, 6);
            p.fillPath(box, ToQColor(t->m_clrFill));
            p.strokePath(box, QPen(ToQColor(t->m_clrLine), 1.0));
        }
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}
BENCHMARK(BM_SymbolSheetOverQPainter)->Unit(benchmark::kMillisecond);

void BM_SequenceParticipantsOnABusyPageOverQPainter(benchmark::State& state)
{
    // 50 participants side by side and 1,950 messages between neighbours, calls and replies
    // in turn, each 15 below the last: about 78 message ends on every lifeline.
    BenchPageView view;
    constexpr int kParticipants = 50;
    const int kMessages = int(state.range(0));
    std::vector<std::unique_ptr<CTableObject>> tables;
    for (int i = 0; i < kParticipants; ++i) {
        tables.push_back(PlacedTemplate(685, 10 + 110 * i, 10));
        view.GetObjects().AddTail(tables.back().get());
    }
    std::vector<std::unique_ptr<CConnector>> messages;
    for (int m = 0; m < kMessages; ++m) {
        const int from = m % (kParticipants - 1), y = 90 + 15 * (m / (kParticipants - 1)) + (m % 2) * 5;
        CPoint route[] = {{60 + 110 * from, y}, {170 + 110 * from, y}};
        const bool reply = m % 2 == 1;
        CTableObject* start = tables[size_t(reply ? from + 1 : from)].get();
        CTableObject* end = tables[size_t(reply ? from : from + 1)].get();
        messages.push_back(std::make_unique<CConnector>(route, 2, 0, reply ? 222 : 221, start, end));
        messages.back()->m_aRoute[0] = route[0];
        messages.back()->m_aRoute[1] = route[1];
        view.GetObjects().AddTail(messages.back().get());
    }
    // As a page paint does, one walk of the page's messages serves every lifeline; the baseline
    // replays with QPainter alone what that paint drew (heads, texts, dashed lifelines, bars).
    TimeAgainstReplay(state, QSize(10 + 110 * kParticipants, 640), [&](CDC& dc) {
        const LifelineMessageScope lifelines(view.GetObjects());
        for (const auto& t : tables)
            t->Draw(&dc);
    });
    view.GetObjects().RemoveAll();
}
// 1,950 messages make the page of 2,000 objects; with none, the same participants paint their
// lifelines without bars.
BENCHMARK(BM_SequenceParticipantsOnABusyPageOverQPainter)->Arg(1950)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
