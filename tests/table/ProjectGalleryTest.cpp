// Every Gantt, PERT and timeline kind placed from its pane on a fixed clock, painted through
// the view's draw path on white paper and probed where the worked layouts put the header
// shade, bars, completion, rules, ticks and tubes. Set ZELTO_GALLERY_PNG to a file name to get
// the sheet.
#include "tests/table/ChartFixture.h"

#include "support/FixedClock.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kMargin = 48;

// The sheet's kinds in pane order.
std::vector<int32_t> GalleryKinds()
{
    std::vector<int32_t> kinds;
    for (int32_t k = 1201; k <= 1203; ++k)
        kinds.push_back(k);
    for (int32_t k = 1210; k <= 1220; ++k)
        kinds.push_back(k);
    for (int32_t k = 1281; k <= 1291; ++k)
        kinds.push_back(k);
    return kinds;
}

// The kind at (kMargin, kMargin) with the tasks of the worked examples in the Gantt charts.
std::unique_ptr<CTableObject> Placed(int32_t kind)
{
    auto t = charts::Placed(kind, kMargin, kMargin);
    if (kind <= 1203) {
        t->SetCellText(0, 9, QStringLiteral("03/11/2024"));
        t->SetCellText(0, 2, QStringLiteral("03/15/2024"));
        t->SetCellText(0, 3, QStringLiteral("03/18/2024"));
        t->SetCellText(0, 4, kind == 1202 ? QString() : QStringLiteral("100.0"));
        t->SetCellText(0, 6, QStringLiteral("Design"));
        t->CellAt(0, 6)->clrFill = 0xE8A200;
        t->CellAt(1, 0)->bSymbol = TRUE;
        t->SetCellText(1, 2, QStringLiteral("03/19/2024"));
        t->SetCellText(1, 3, QStringLiteral("03/22/2024"));
        t->CellAt(1, 6)->clrFill = 0x0000FF;
        if (kind == 1203) {
            t->SetCellText(0, 2, QStringLiteral("11/15/2023"));
            t->SetCellText(0, 3, QStringLiteral("02/15/2024"));
            t->SetCellText(0, 9, QStringLiteral("09/01/2023"));
        }
    }
    return t;
}

QImage PaintThroughDraw(CTableObject& t)
{
    const auto bitmap = charts::Paint(t, t.m_rcBounds.right + kMargin + 40, t.m_rcBounds.bottom + kMargin + 40);
    const QImage* pixels = bitmap->GetNativeImage();
    return pixels ? pixels->convertToFormat(QImage::Format_ARGB32) : QImage();
}

void WriteSheet(const std::vector<std::pair<int32_t, QImage>>& cells)
{
    const char* file = std::getenv("ZELTO_GALLERY_PNG");
    if (!file || cells.empty())
        return;
    constexpr int label = 14, width = 1460;
    int height = 0, x = 0, rowHeight = 0;
    std::vector<QPoint> at;
    for (const auto& [kind, image] : cells) {
        if (x + image.width() > width) {
            height += rowHeight + label;
            x = 0;
            rowHeight = 0;
        }
        at.emplace_back(x, height);
        x += image.width() + 4;
        rowHeight = std::max(rowHeight, image.height());
    }
    height += rowHeight + label;
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(0xFFE0E0E0);
    QPainter painter(&sheet);
    for (size_t i = 0; i < cells.size(); ++i) {
        painter.drawText(at[i] + QPoint(2, label - 3), QString::number(cells[i].first));
        painter.drawImage(at[i] + QPoint(0, label), cells[i].second);
    }
    painter.end();
    const QFileInfo info(QString::fromLocal8Bit(file));
    sheet.save(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-project.") + info.suffix());
}

class ProjectGallery : public ::testing::Test {
protected:
    FixedClock m_clock{QDate(2024, 3, 15)};
};

bool Near(QRgb c, QRgb expected, int tolerance = 24)
{
    return std::abs(qRed(c) - qRed(expected)) <= tolerance && std::abs(qGreen(c) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(c) - qBlue(expected)) <= tolerance;
}

} // namespace

TEST_F(ProjectGallery, EveryKindAsPlacedWithProbes)
{
    std::vector<std::pair<int32_t, QImage>> cells;
    for (int32_t kind : GalleryKinds()) {
        auto t = Placed(kind);
        cells.emplace_back(kind, PaintThroughDraw(*t));
    }
    WriteSheet(cells);
    auto image = [&](int32_t kind) -> const QImage& {
        for (const auto& c : cells)
            if (c.first == kind)
                return c.second;
        return cells.front().second;
    };
    const struct {
        int32_t kind;
        int x, y; // in the object's units
        QRgb colour;
        const char* what;
    } probes[] = {
        // The caption band fades from white to grey; the chart area starts at 680.
        {1201, 300, 1, 0xFFFFFFFF, "top of the caption band"},
        {1201, 300, 38, 0xFFC4C4C4, "foot of the caption band"},
        // Task 1 from Friday 15 March, four days after the project start of 11 March: columns
        // 4..7 of the scale; 100 % done, so green below the gloss.
        {1201, 680 + 4 * 20 + 10, 40 + 17, 0xFF00FF00, "completion bar"},
        {1201, 680 + 3 * 20 + 10, 40 + 17, 0xFFFFFFFF, "before the task's start"},
        // Task 1 is a summary (task 2 is its subtask): on the week scale, not done, its bracket
        // shows the medium priority's blue.
        {1202, 680 + 6 * 20, 40 + 7, 0xFF00A2E8, "the summary bracket"},
        // The subtask: a red bar from 19 to 22 March.
        {1201, 680 + 8 * 20 + 10, 65 + 12, 0xFFFF0000, "subtask bar in its priority colour"},
        {1202, 680 + 8 * 20 + 10, 65 + 12, 0xFFFF0000, "the same bar on the week scale"},
        // 1203 from September 2023: November to February are columns 2..5, drawn blue.
        {1203, 680 + 2 * 20 + 10, 40 + 17, 0xFF00FF00, "month completion"},
        {1203, 680 + 1 * 20 + 10, 40 + 12, 0xFFFFFFFF, "October is empty"},
        // PERT1: white field, teal rules at 66 and 133 over the top third.
        {1210, 20, 38, 0xFFFFFFFF, "task name field"},
        {1210, 66, 15, 0xFF008080, "first rule"},
        {1210, 133, 75, 0xFF008080, "second rule, bottom third"},
        {1218, 15, 0, 0xFF40A0A0, "top of the node ellipse, smoothed"},
        {1219, 1, 20, 0xFF40A0A0, "left corner of the diamond, smoothed"},
        // Timelines: the light blue fill, the ticks below the bar.
        {1281, 400, 20, 0xFFA6CAF0, "timeline fill"},
        {1281, 0, 45, 0xFF000000, "start tick"},
        {1281, 800, 45, 0xFF000000, "end tick"},
        {1282, 400, 20, 0xFFA6CAF0, "month timeline fill"},
        {1291, 90, 67, 0xFFA6CAF0, "chevron body near its foot"},
    };
    for (const auto& p : probes) {
        const QImage& img = image(p.kind);
        const QRgb c = img.pixel(kMargin + p.x, kMargin + p.y);
        EXPECT_TRUE(Near(c, p.colour)) << p.kind << " " << p.what << ": " << std::hex << c;
    }
    // The tube is darker at its top edge than a third of the way down.
    const QImage& tube = image(1285);
    EXPECT_LT(qGray(tube.pixel(kMargin + 400, kMargin + 2)), qGray(tube.pixel(kMargin + 400, kMargin + 13)));
    // The month timeline ticks one month on from the start: today to a year later, 12 months
    // over 800 units gives a step of 66.
    const QImage& months = image(1282);
    EXPECT_TRUE(Near(months.pixel(kMargin + 66, kMargin + 45), 0xFF000000, 90));
    EXPECT_TRUE(Near(months.pixel(kMargin + 33, kMargin + 45), 0xFFFFFFFF));
}
