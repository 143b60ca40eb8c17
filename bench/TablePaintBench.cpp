// Painting tables through their own Draw as the page view paints them: a 50 x 50 grid table of
// design 1 with styled cells (bold, red, filled) against raw QPainter drawing the same lines,
// fills and texts with its fonts made once per pass (the ratio is ours over QPainter, target
// 1.5), and the screenful on show of a 1,000 x 20 form table scrolled to its middle (target
// 30 ms).
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kGrid = 50;
constexpr float kCellW = 40.0f, kCellH = 20.0f;

bool Bold(int r, int c) { return (r * kGrid + c) % 7 == 0; }
bool Red(int r, int c) { return (r * kGrid + c) % 11 == 0; }
bool Filled(int r, int c) { return (r * kGrid + c) % 13 == 0; }

std::unique_ptr<CTableObject> StyledGrid()
{
    auto t = std::make_unique<CTableObject>();
    t->m_nRows = t->m_nColumns = kGrid;
    t->m_rcBounds = CRect(10, 10, 10 + int(kCellW) * kGrid, 10 + int(kCellH) * kGrid);
    t->m_bNoTitle = TRUE;
    t->CreateDefaultCells();
    t->ApplyDesign(1);
    t->m_bNoTitle = TRUE;
    for (int r = 0; r < kGrid; ++r) {
        t->m_pRows[r].fHeight = kCellH;
        for (int c = 0; c < kGrid; ++c) {
            TableCellRecord& cell = *t->CellAt(r, c);
            CopyToFixed(cell.szText, QString::number(r * kGrid + c));
            cell.nStyle = Bold(r, c) ? 1 : 0;
            cell.clrText = Red(r, c) ? RGB(255, 0, 0) : 0;
            cell.bFill = Filled(r, c);
            cell.clrFill = RGB(255, 240, 200);
        }
    }
    for (int c = 0; c < kGrid; ++c)
        t->m_pColumns[c].fWidth = kCellW;
    return t;
}

void PaintTable(CTableObject& t, QImage& screen, CPoint scroll = CPoint(0, 0))
{
    screen.fill(0xFFFFFFFF);
    CDC dc;
    dc.AttachImage(&screen);
    dc.SetWindowOrg(scroll);
    t.Draw(&dc);
    dc.EndPainting();
}

// The same grid with QPainter: border, heading row fill and line, row lines, the heading
// texts and every data cell's fill and text, in the table's places.
void PaintGridQt(const CTableObject& t, QImage& screen)
{
    screen.fill(0xFFFFFFFF);
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(10, 10);
    QFont plain(QStringLiteral("Arial"));
    plain.setPixelSize(t.m_nCellFontSize);
    QFont bold = plain;
    bold.setBold(true);
    const QColor line(Qt::black);
    const QRectF grid(0, 0, kCellW * kGrid, kCellH * kGrid);
    p.setPen(QPen(line, 1));
    p.drawRect(grid);
    p.fillRect(QRectF(0, 0, grid.width(), kCellH), QColor(0xB0, 0xE0, 0xE6));
    for (int r = 1; r <= kGrid; ++r)
        p.drawLine(QPointF(0, r * kCellH), QPointF(grid.width(), r * kCellH));
    p.drawRect(grid);
    p.setFont(plain);
    for (int c = 1; c < kGrid; ++c)
        p.drawText(QRectF(c * kCellW, 0, kCellW, kCellH), Qt::AlignCenter, FixedText(t.m_pColumns[c - 1].szName));
    for (int r = 1; r < kGrid; ++r)
        p.drawText(QRectF(0, r * kCellH, kCellW, kCellH), Qt::AlignVCenter, FixedText(t.m_pRows[r - 1].szName));
    for (int c = 1; c < kGrid; ++c)
        for (int r = 1; r < kGrid; ++r) {
            const QRectF cell(c * kCellW, r * kCellH, kCellW, kCellH);
            const int dr = r - 1, dc = c - 1;
            if (Filled(dr, dc)) {
                p.fillRect(cell.toRect(), QColor(255, 240, 200));
                p.drawRect(cell.toRect());
            }
            p.setFont(Bold(dr, dc) ? bold : plain);
            p.setPen(Red(dr, dc) ? QColor(Qt::red) : QColor(Qt::black));
            p.drawText(cell, Qt::AlignCenter, FixedText(t.CellAt(dr, dc)->szText));
            p.setPen(line);
        }
}

void BM_StyledGridOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    auto t = StyledGrid();
    QImage ours(2040, 1040, QImage::Format_ARGB32_Premultiplied);
    QImage qt(2040, 1040, QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTable(*t, ours); }, [&] { PaintGridQt(*t, qt); });
}
BENCHMARK(BM_StyledGridOverQPainter)->Unit(benchmark::kMillisecond);

void BM_LongFormTableScreenful(benchmark::State& state)
{
    BenchPageView view;
    auto t = std::make_unique<CTableObject>();
    t->ApplyDesign(752);
    t->m_nRows = 1000;
    t->m_nColumns = 20;
    t->m_rcBounds = CRect(10, 10, 10 + 60 * 20, 10 + 20 * 1000);
    t->CreateEmptyCells();
    for (int r = 0; r < 1000; ++r) {
        t->m_pRows[r].fHeight = 20.0f;
        for (int c = 0; c < 20; ++c)
            CopyToFixed(t->CellAt(r, c)->szText, QStringLiteral("Item %1.%2").arg(r).arg(c));
    }
    for (int c = 0; c < 20; ++c)
        t->m_pColumns[c].fWidth = 60.0f;
    QImage screen(1220, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintTable(*t, screen, CPoint(0, 10000));
}
BENCHMARK(BM_LongFormTableScreenful)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
