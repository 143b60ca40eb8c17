// Painting user-interface mock-ups through the table's Draw as the page view paints them, each
// against raw QPainter drawing comparable figures: a sheet of every mock-up kind at its pane
// size (the gallery of the four library pages), and a list box at the most rows a mock-up
// draws, one text and one rule a row. The ratio is ours over QPainter.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchTables.h"
#include "platform/gdi/CDC.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QFont PixelFont(const CString& face, int32_t size)
{
    QFont font(face.ToQString());
    font.setPixelSize(size);
    return font;
}

// Every kind of the four pages laid out in rows 840 wide, the tallest of a row setting its height.
std::vector<std::unique_ptr<CTableObject>> MockupSheet(int& width, int& height)
{
    std::vector<std::unique_ptr<CTableObject>> tables;
    int x = 10, y = 10, rowHeight = 0;
    width = 0;
    for (int32_t kind = 1031; kind <= 1174; ++kind) {
        auto t = PlacedTemplate(kind, 0, 0);
        const int w = t->m_rcBounds.Width(), h = t->m_rcBounds.Height();
        if (x + w > 850) {
            x = 10;
            y += rowHeight + 20;
            rowHeight = 0;
        }
        t->m_rcBounds = CRect(x, y, x + w, y + h);
        x += w + 20;
        rowHeight = std::max(rowHeight, h);
        width = std::max(width, x);
        tables.push_back(std::move(t));
    }
    height = y + rowHeight + 20;
    return tables;
}

void BM_MockupSheetOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    int width = 0, height = 0;
    const auto tables = MockupSheet(width, height);
    QImage ours(width, height, QImage::Format_ARGB32_Premultiplied);
    QImage qt(width, height, QImage::Format_ARGB32_Premultiplied);
    // The baseline fills and outlines each object's rectangle, five inner boxes and one label.
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto& t : tables) {
            const QRectF box(t->m_rcBounds.left, t->m_rcBounds.top, t->m_rcBounds.Width(), t->m_rcBounds.Height());
            p.setPen(QPen(Qt::black, t->m_nLineWidth));
            p.setBrush(ToQColor(t->m_clrFill));
            p.drawRoundedRect(box, 6, 6);
            p.setBrush(QColor(222, 222, 222));
            for (int i = 0; i < 5; ++i)
                p.drawRect(box.adjusted(4 + i, 4 + i, -4 - i, -4 - i));
            p.setFont(PixelFont(t->m_strCellFont, t->m_nCellFontSize));
            p.drawText(box, Qt::AlignCenter, QStringLiteral("Item1"));
        }
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}
BENCHMARK(BM_MockupSheetOverQPainter)->Unit(benchmark::kMillisecond);

void BM_LongListboxOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    constexpr int kRows = 1000;
    std::vector<std::unique_ptr<CTableObject>> tables;
    auto t = PlacedTemplate(1131, 10, 10);
    t->ResizeArrays(kRows, 1);
    t->m_rcBounds = CRect(10, 10, 10 + 200, 10 + 20 * kRows);
    tables.push_back(std::move(t));
    const CTableObject& list = *tables[0];
    QImage ours(220, 20 * kRows + 20, QImage::Format_ARGB32_Premultiplied);
    QImage qt(220, 20 * kRows + 20, QImage::Format_ARGB32_Premultiplied);
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(10, 10);
        p.setPen(QColor(128, 128, 128));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0, 0, 200, 20 * kRows));
        p.fillRect(QRectF(0, 40, 200, 20), QColor(0, 162, 232));
        p.setPen(ToQColor(list.m_clrCellText));
        p.setFont(PixelFont(list.m_strCellFont, list.m_nCellFontSize));
        for (int i = 0; i < kRows; ++i)
            p.drawText(QRectF(10, 20 * i, 190, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Item%1").arg(i + 1));
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}
BENCHMARK(BM_LongListboxOverQPainter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
