// Every molecule and chemical formula kind placed from its pane, at its default size and at
// twice the height, painted through the view's draw path on white paper and probed where the worked
// layouts put bonds, letters and arrowheads. Set ZELTO_GALLERY_PNG to a file name to get the
// sheet.
#include "tests/table/ChartFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kMargin = 12;
constexpr QRgb kPaper = 0xFFFFFFFF, kLine = 0xFFFF0000;

// The table painted by the view's draw path on white paper, the object at (kMargin, kMargin).
QImage PaintThroughDraw(CTableObject& t)
{
    const auto bitmap = charts::Paint(t, t.m_rcBounds.right + kMargin, t.m_rcBounds.bottom + kMargin);
    const QImage* pixels = bitmap->GetNativeImage();
    return pixels ? pixels->convertToFormat(QImage::Format_ARGB32) : QImage();
}

// The kind placed at (kMargin, kMargin), `tall` times its pane height, with a red pen.
std::unique_ptr<CTableObject> Placed(int32_t kind, int tall = 1, int32_t penWidth = 1)
{
    auto t = charts::Placed(kind, kMargin, kMargin);
    t->m_rcBounds.bottom = t->m_rcBounds.top + tall * t->m_rcBounds.Height();
    t->m_clrLine = RGB(255, 0, 0);
    t->m_nLineWidth = penWidth;
    return t;
}

bool IsInk(QRgb c) { return c != kPaper; }

bool HasInkIn(const QImage& image, QRect r)
{
    r = r.translated(kMargin, kMargin).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (IsInk(image.pixel(x, y)))
                return true;
    return false;
}

bool Reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 150 && qBlue(c) < 150; }

// The tallest run of ink in any column: an arrowhead's width across a horizontal arrow.
int TallestInkColumn(const QImage& image)
{
    int tallest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (IsInk(image.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        if (top >= 0)
            tallest = std::max(tallest, bottom - top + 1);
    }
    return tallest;
}

bool DrawsNothing(int32_t kind) { return (kind >= 1234 && kind <= 1246) || kind == 1260; }

void WriteSheet(const std::vector<std::pair<int32_t, QImage>>& cells)
{
    const char* file = std::getenv("ZELTO_GALLERY_PNG");
    if (!file || cells.empty())
        return;
    constexpr int columns = 12, w = 180, h = 200, label = 14;
    const int rows = int((cells.size() + columns - 1) / columns);
    QImage sheet(columns * w, rows * (h + label), QImage::Format_ARGB32);
    sheet.fill(0xFFE0E0E0);
    QPainter painter(&sheet);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QPoint at(int(i % columns) * w, int(i / columns) * (h + label));
        painter.drawText(at + QPoint(2, label - 3), QString::number(cells[i].first));
        painter.drawImage(at + QPoint(0, label), cells[i].second, QRect(0, 0, w - 2, h - 2));
    }
    painter.end();
    const QFileInfo info(QString::fromLocal8Bit(file));
    sheet.save(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-chemistry.") + info.suffix());
}

} // namespace

TEST(ChemistryGallery, EveryKindAtItsPaneSizeAndTwiceTheHeight)
{
    std::vector<std::pair<int32_t, QImage>> cells;
    for (int tall : {1, 2})
        for (int32_t kind = 1231; kind <= 1346; ++kind) {
            if (kind > 1260 && kind < 1311)
                continue;
            auto t = Placed(kind, tall);
            cells.emplace_back(kind, PaintThroughDraw(*t));
            EXPECT_NE(HasInkIn(cells.back().second, QRect(-kMargin, -kMargin, 1000, 1000)), DrawsNothing(kind))
                << kind << " x" << tall;
        }
    WriteSheet(cells);
}

TEST(ChemistryGallery, WorkedPointsOfBondsLettersAndSymbols)
{
    const struct {
        int32_t kind;
        int tall;
        float x, y; // in the object's units
        bool red;   // a bond or symbol stroke there, else no stroke there
    } probes[] = {
        // 1231 at 80 x 80: chord 0 runs from -75 to -45 degrees, its middle r cos 15 out at -60.
        {1231, 1, 40 + 40 * 0.9659f * 0.5f, 40 - 40 * 0.9659f * 0.8660f, true},
        // ... and its corners stay open for the labels.
        {1231, 1, 40, 0, false},
        // 1232 at 80 x 160: the radius is still 40, the ring centred on (40, 80); chord 0 runs
        // from 15 to 45 degrees.
        {1232, 2, 40 + 40 * 0.9659f * 0.8660f, 80 + 40 * 0.9659f * 0.5f, true},
        {1232, 2, 40 + 40, 80, false},
        // "Carbon": the bond to the left edge at the middle height, none through the label.
        {1250, 1, 10, 40, true},
        {1250, 1, 40, 40, false},
        // "Plus" crosses at its centre; "Line" runs along the middle.
        {1330, 1, 12, 12, true},
        {1329, 1, 50, 12, true},
        {1329, 1, 50, 3, false},
        // Square bracket: the left side of 1343 and nothing in the right half.
        {1343, 1, 0.5f, 40, true},
        {1344, 1, 5, 40, false},
    };
    for (const auto& p : probes) {
        auto t = Placed(p.kind, p.tall);
        const QImage image = PaintThroughDraw(*t);
        bool red = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                red = red || Reddish(image.pixel(kMargin + int(std::lround(p.x)) + dx, kMargin + int(std::lround(p.y)) + dy));
        EXPECT_EQ(red, p.red) << p.kind << " at " << p.x << ", " << p.y;
    }

    // The bold bond is black inside; the letters of a new H2SO4 stand in their groups.
    const QImage bold = PaintThroughDraw(*Placed(1340));
    EXPECT_EQ(bold.pixel(kMargin + 50, kMargin + 5), 0xFF000000u);
    const QImage acid = PaintThroughDraw(*Placed(1314, 2));
    EXPECT_TRUE(HasInkIn(acid, QRect(4, 4, 36, 36)));    // "H", 44 high
    EXPECT_TRUE(HasInkIn(acid, QRect(44, 4, 80, 36)));   // "SO"
    EXPECT_FALSE(HasInkIn(acid, QRect(140, 0, 30, 44))); // nothing after the last index
}

TEST(ChemistryGallery, ArrowheadsScaleWithThePen)
{
    for (int32_t kind : {1331, 1334}) {
        const int thin = TallestInkColumn(PaintThroughDraw(*Placed(kind, 1, 1)));
        const int thick = TallestInkColumn(PaintThroughDraw(*Placed(kind, 1, 3)));
        EXPECT_GE(thin, 5) << kind;
        EXPECT_NEAR(double(thick) / double(thin), 3.0, 0.5) << kind << ": " << thin << " and " << thick;
    }
}
