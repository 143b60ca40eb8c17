// Painting Gantt charts through the table's Draw as the page view paints them: 200 tasks
// spread over three years (target 20 ms) on a window 1,000 high and on an image holding the
// whole chart, against raw QPainter drawing the same visible rows, bars, grid and texts; and a chart whose one task ends in the year 9999 (target 5 ms) against the
// same chart ending a month after it starts, so the far date is seen to cost nothing.
#include "table/CTableObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchTables.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString Mdy(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

// A 1201 chart of `rows` tasks, each starting `spacing` days after the one before from
// 1 January 2024 and lasting two weeks.
std::unique_ptr<CTableObject> GanttOf(int rows, int spacing)
{
    auto t = PlacedTemplate(1201, 0, 0);
    t->ResizeArrays(rows, 15);
    t->m_rcBounds.bottom = 40 + 25 * rows;
    for (int r = 0; r < rows; ++r) {
        t->RowAt(r)->fHeight = 25.0f;
        const QDate start = QDate(2024, 1, 1).addDays(qint64(r) * spacing);
        t->SetCellText(r, 0, QStringLiteral("Task %1").arg(r + 1));
        t->SetCellText(r, 2, Mdy(start));
        t->SetCellText(r, 3, Mdy(start.addDays(14)));
        t->SetCellText(r, 4, QStringLiteral(" 40.0"));
        t->SetCellText(r, 5, QStringLiteral("Team"));
        t->SetCellText(r, 6, QStringLiteral("note"));
    }
    t->SetCellText(0, 9, QStringLiteral("01/01/2024"));
    return t;
}

// QPainter doing the chart's work for the rows the image shows (the chart leaves out the
// others too): the frame, the caption band, the grid, a scale of day numbers, and per row
// seven texts, a bar and a completion bar.
void PaintGanttOverQt(QImage& screen, int rows, int dayColumns)
{
    rows = std::min(rows, (screen.height() - 40) / 25 + 1);
    screen.fill(0xFFFFFFFF);
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    const int W = 1400, H = 40 + 25 * rows, xc = 680;
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, W, H);
    QLinearGradient band(0, 0, 0, 40);
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, QColor(0xC4, 0xC4, 0xC4));
    p.fillRect(0, 0, W, 40, band);
    p.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    for (int r = 0; r <= rows; ++r)
        p.drawLine(0, 40 + 25 * r, W, 40 + 25 * r);
    for (int x : {30, 250, 330, 410, 490, 560, 680})
        p.drawLine(x, 0, x, H);
    for (int k = 0; k < dayColumns; ++k) {
        p.drawLine(xc + 20 * (k + 1), 20, xc + 20 * (k + 1), 40);
        p.drawText(QRectF(xc + 20 * k, 20, 20, 20), Qt::AlignCenter, QString::number(k % 31 + 1));
    }
    for (int r = 0; r < rows; ++r) {
        const int top = 40 + 25 * r;
        static const int lefts[] = {0, 30, 250, 330, 410, 490, 560};
        static const int widths[] = {30, 220, 80, 80, 80, 70, 120};
        const QString texts[] = {QString::number(r + 1), QStringLiteral("Task %1").arg(r + 1), QStringLiteral("10"),
                                 QStringLiteral("01/01/2024"), QStringLiteral("01/15/2024"), QStringLiteral(" 40.0%"),
                                 QStringLiteral("Team")};
        for (int j = 0; j < 7; ++j)
            p.drawText(QRectF(lefts[j], top, widths[j], 25), Qt::AlignCenter, texts[j]);
        const int x = xc + 20 * ((r * 5) % 36);
        p.fillRect(QRectF(x, top + 6, 300, 13), QColor(0, 162, 232));
        p.drawRect(QRectF(x, top + 6, 300, 13));
        p.fillRect(QRectF(x, top + 6, 120, 13), QColor(0, 255, 0));
        p.drawText(QRectF(x + 305, top + 5, 120, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("note"));
    }
}

void BM_GanttOfTwoHundredTasksOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CTableObject>> tables;
    tables.push_back(GanttOf(200, 5)); // 200 starts 5 days apart: three years of tasks
    QImage ours(1400, int(state.range(0)), QImage::Format_ARGB32_Premultiplied);
    QImage theirs(ours.size(), QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { PaintTables(tables, ours); }, [&] { PaintGanttOverQt(theirs, 200, 36); });
}
// A window 1,000 high, and an image of the whole chart (40 + 200 x 25 units).
BENCHMARK(BM_GanttOfTwoHundredTasksOverQPainter)->Arg(1000)->Arg(5042)->Unit(benchmark::kMillisecond);

void BM_GanttTaskEndingInTheYear9999(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CTableObject>> far, near;
    far.push_back(GanttOf(1, 0));
    far[0]->SetCellText(0, 3, QStringLiteral("12/31/9999"));
    near.push_back(GanttOf(1, 0));
    QImage ours(1400, 70, QImage::Format_ARGB32_Premultiplied);
    QImage theirs(ours.size(), QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(
        state, "month_long_us", [&] { PaintTables(far, ours); }, [&] { PaintTables(near, theirs); });
}
BENCHMARK(BM_GanttTaskEndingInTheYear9999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
