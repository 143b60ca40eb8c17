// Painting business charts through the table's Draw as the page view paints them, each against
// raw QPainter drawing the same shapes and texts: a sheet of 40 photo cards whose photo is
// decoded once and then drawn from the cache, a branch level of as many items as a chart draws,
// and a marketing curve with its clipped slices. The ratio is ours over QPainter.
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
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Each benchmark sets up tables from numbered templates, then times PaintTables against a lambda
// that draws the same picture with bare QPainter calls. The lambdas read colours, fonts and line
// widths from the tables themselves, so both sides use the same styling, while the geometry is
// worked out again by hand. That geometry has to be kept in step with what the tables draw, or the
// ratio compares different pictures. Each side paints into an image of its own with the same size
// and format.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The size is in pixels, not points, and must be above 0, as Qt refuses other pixel sizes.
QFont PixelFont(const CString& face, int32_t size)
{
    QFont font(face.ToQString());
    font.setPixelSize(size);
    return font;
}

// A photo with a transparent half, the cards' picture.
QString WritePhoto(const QTemporaryDir& dir)
{
    QImage photo(64, 64, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the left half becomes transparent only through this
    // fill; the loop then makes columns 32 to 63 opaque.
    photo.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            photo.setPixel(x, y, qRgb(200, 60, 60));
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    photo.save(path, "PNG");
    return path;
}

void BM_PhotoCardsOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    QTemporaryDir dir;
    const QString path = WritePhoto(dir);
    std::vector<std::unique_ptr<CTableObject>> cards;
    for (int i = 0; i < 40; ++i) {
        // Five cards to a row, 200 apart across and 80 down: card 7 sits at (410, 90). The eight
        // rows of the grid end at y = 650, inside the 660 of the image.
        auto t = PlacedTemplate(904, 10 + (i % 5) * 200, 10 + (i / 5) * 80);
        // The picture is given as a file path in the text of the first cell, so `dir` must live
        // until the cards have loaded it.
        CopyToFixed(t->CellAt(0, 0)->szText, path);
        cards.push_back(std::move(t));
    }
    QImage ours(1020, 660, QImage::Format_ARGB32_Premultiplied);
    QImage qt(1020, 660, QImage::Format_ARGB32_Premultiplied);
    PaintTables(cards, ours); // decodes each card's photo once
    // Loaded outside the timed lambda, as the cards' photos are by the paint above, and converted
    // to the format of the target so that drawing needs no conversion each time.
    const QImage photo = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& t : cards) {
            const QRectF box(t->m_rcBounds.left, t->m_rcBounds.top, t->m_rcBounds.Width(), t->m_rcBounds.Height());
            const qreal h = box.height();
            // Set again for each card, because the text below leaves its own colour in the pen.
            p.setPen(QPen(ToQColor(t->m_clrLine), t->m_nLineWidth));
            p.setBrush(ToQColor(t->m_clrFill));
            p.drawRect(box);
            // The photo is a square inset by 8, and the texts start one card height from the left:
            // a card 80 high would get a 64 x 64 photo and texts from x = 80.
            p.drawImage(QRectF(box.x() + 8, box.y() + 8, h - 16, h - 16), photo);
            p.setPen(ToQColor(t->m_clrRowHeadingText));
            p.setFont(PixelFont(t->m_strRowHeadingFont, t->m_nRowHeadingFontSize));
            p.drawText(QRectF(box.x() + h, box.y(), box.width() - h, h / 2), Qt::AlignCenter,
                       QStringLiteral("Name and Title"));
            p.setFont(PixelFont(t->m_strCellFont, t->m_nCellFontSize));
            p.drawText(QRectF(box.x() + h, box.y() + h / 2, box.width() - h, h / 2), Qt::AlignCenter,
                       QStringLiteral("Department"));
        }
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(cards, ours); }, paintQt);
}
BENCHMARK(BM_PhotoCardsOverQPainter)->Unit(benchmark::kMillisecond);

void BM_BranchLevelOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    constexpr int kItems = 1000;
    std::vector<std::unique_ptr<CTableObject>> tables;
    auto t = PlacedTemplate(918, 10, 10);
    t->m_rcBounds = CRect(10, 10, 10 + 3000, 10 + 200);
    // The rows must exist before their height and names are written below.
    t->ResizeArrays(kItems, 1);
    // The baseline repeats this height as h0.
    t->m_pRows[0].fHeight = 40.0f;
    for (int i = 0; i < kItems; ++i)
        CopyToFixed(t->m_pRows[i].szName, QStringLiteral("R%1").arg(i + 1));
    tables.push_back(std::move(t));
    const CTableObject& level = *tables[0];
    QImage ours(3020, 220, QImage::Format_ARGB32_Premultiplied);
    QImage qt(3020, 220, QImage::Format_ARGB32_Premultiplied);
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(10, 10);
        // n boxes of width b with gaps of b / 2 fill the width: n * b + (n - 1) * b / 2 = W. For
        // 1,000 items b is about 2.0, so a box starts every 3 pixels or so.
        const qreal W = 3000, H = 200, h0 = 40, b = W / (1.5 * kItems - 0.5);
        const QPen pen(ToQColor(level.m_clrLine), level.m_nLineWidth);
        p.setFont(PixelFont(level.m_strRowHeadingFont, level.m_nRowHeadingFontSize));
        for (int i = 0; i < kItems; ++i) {
            const qreal cx = b / 2 + 1.5 * b * i;
            p.setPen(pen);
            // From the top centre down to y = 80, across to the middle of the item, and down to
            // its box at y = 160. Every item draws the shared upper stem again.
            const QPointF elbow[] = {{W / 2, 0}, {W / 2, (H - h0) / 2}, {cx, (H - h0) / 2}, {cx, H - h0}};
            p.drawPolyline(elbow, 4);
            // Left edge and width are cut to whole pixels: item 1 starts at 3.001 and becomes 3,
            // with a width of 2.
            const QRectF box(int(1.5 * b * i), H - h0, int(b), h0);
            p.fillRect(box, ToQColor(level.m_clrStripe1));
            p.drawRect(box);
            p.setPen(ToQColor(level.m_clrRowHeadingText));
            p.drawText(box.adjusted(-2, -2, 2, 2), Qt::AlignCenter, QStringLiteral("R%1").arg(i + 1));
        }
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}
BENCHMARK(BM_BranchLevelOverQPainter)->Unit(benchmark::kMillisecond);

void BM_MarketingCurveOverQPainter(benchmark::State& state)
{
    BenchPageView view;
    std::vector<std::unique_ptr<CTableObject>> tables;
    tables.push_back(PlacedTemplate(877, 10, 10));
    const CTableObject& curve = *tables[0];
    QImage ours(320, 180, QImage::Format_ARGB32_Premultiplied);
    QImage qt(320, 180, QImage::Format_ARGB32_Premultiplied);
    auto paintQt = [&] {
        qt.fill(0xFFFFFFFF);
        QPainter p(&qt);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(10, 10);
        const qreal W = 280, H = 130, u = W / 5;
        // With u = 56 the bell rises from (0, 130) to its top at (168, 0) and falls to (336, 130).
        // That is beyond W = 280, so the tail runs off the image while the slices stop at W.
        QPainterPath path(QPointF(0, H));
        path.cubicTo(1.5 * u, H, 2 * u, 0, 3 * u, 0);
        path.cubicTo(4 * u, 0, 4.5 * u, H, 6 * u, H);
        const QPen pen(ToQColor(curve.m_clrLine), curve.m_nLineWidth);
        p.strokePath(path, pen);
        // Closed only after the first stroke; the clip and the second stroke use the closed
        // outline, with its base line.
        path.closeSubpath();
        p.save();
        p.setClipPath(path);
        // Left, top, width and height as fractions of W and H. The widths add up to 1; the first
        // slice covers only the lower half: x 0 to 42, y 65 to 130.
        static constexpr qreal kSlices[][4] = {
            {0, 0.5, 0.15, 0.5}, {0.15, 0, 0.15, 1}, {0.3, 0, 0.2, 1}, {0.5, 0, 0.2, 1}, {0.7, 0, 0.3, 1}};
        for (int k = 0; k < 5; ++k) {
            const QRectF slice(kSlices[k][0] * W, kSlices[k][1] * H, kSlices[k][2] * W, kSlices[k][3] * H);
            // One colour per slice from rows 0 to 4 of the first column, so the template needs at
            // least five rows.
            p.fillRect(slice, ToQColor(curve.CellAt(k, 0)->clrFill));
            p.setPen(pen);
            p.drawRect(slice);
        }
        // Drops the clip before the outline is stroked again, since the clip would cut off the
        // outer half of the line.
        p.restore();
        p.strokePath(path, pen);
        // restore() also brought back the pen from before save(), and strokePath takes its pen as
        // an argument without setting it, so the axes need it set here.
        p.setPen(pen);
        p.drawLine(QPointF(0, H), QPointF(300, H));
        p.drawLine(QPointF(0, H), QPointF(0, 0));
    };
    TimeAgainstPerIteration(state, "qpainter_us", [&] { PaintTables(tables, ours); }, paintQt);
}
BENCHMARK(BM_MarketingCurveOverQPainter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
