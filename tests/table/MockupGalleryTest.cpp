// Every mock-up kind placed from its pane at its default size, with a fixed clock, painted
// through the view's draw path on white paper and probed where the worked layouts put the
// bodies, bars, knobs, slices and stripes. Set ZELTO_GALLERY_PNG to a file name to get the
// sheet.
#include "tests/table/ChartFixture.h"

#include "platform/mfc/SystemTime.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Objects are placed at (kMargin, kMargin), so a probe adds it to a point in object units to get
// the pixel. It also keeps strokes that overhang the bounds a little inside the image.
constexpr int kMargin = 12;
// Opaque white. HasInk compares whole pixels with it, alpha included.
constexpr QRgb kPaper = 0xFFFFFFFF;

// Holds local time at 9:05 on 24 December for its lifetime, so that clocks and pickers paint the
// same on any day. It must be alive while the objects are painted.
class GalleryClock {
public:
    GalleryClock()
    {
        const QDateTime at(QDate(2026, 12, 24), QTime(9, 5));
        // The lambda keeps its own copy of the time, so it stays valid once the constructor has
        // returned. The source it replaces is kept for the destructor to put back.
        m_previous = SetLocalTimeSource([at] { return at; });
    }
    ~GalleryClock() { SetLocalTimeSource(m_previous); }

private:
    std::function<QDateTime()> m_previous;
};

QImage PaintThroughDraw(CTableObject& t)
{
    // An object placed at 12 and 300 wide has its right edge at 312 and gets an image 324 wide:
    // the same margin on both sides, with 10 more pixels below.
    const auto bitmap = charts::Paint(t, t.m_rcBounds.right + kMargin, t.m_rcBounds.bottom + kMargin + 10);
    const QImage* pixels = bitmap->GetNativeImage();
    // Without pixels the result is a null image, which HasInk reports as blank, so a kind that
    // should draw then fails the gallery test.
    return pixels ? pixels->convertToFormat(QImage::Format_ARGB32) : QImage();
}

bool HasInk(const QImage& image)
{
    // The comparison is exact: one faintly tinted pixel is enough to count as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPaper)
                return true;
    return false;
}

bool DrawsNothing(int32_t kind)
{
    // The kinds that must leave the paper blank. The last range is open upwards; the gallery loop
    // ends it at 1190.
    return (kind >= 1055 && kind <= 1058) || kind == 1079 || kind == 1080 || kind == 1115 || kind == 1116 ||
           (kind >= 1133 && kind <= 1135) || kind == 1159 || kind == 1160 || kind == 1166 || kind == 1167 ||
           kind >= 1175;
}

// Sheets of five rows of eight kinds, so each can be looked at whole.
void WriteSheet(const std::vector<std::pair<int32_t, QImage>>& cells)
{
    // Without the variable no sheet is written, and the tests' results are the same either way.
    const char* file = std::getenv("ZELTO_GALLERY_PNG");
    if (!file || cells.empty())
        return;
    constexpr int columns = 8, perSheet = 40, w = 280, h = 300, label = 14;
    const QFileInfo info(QString::fromLocal8Bit(file));
    // The 160 kinds from 1031 to 1190 fill four sheets of 40.
    for (size_t first = 0; first < cells.size(); first += perSheet) {
        const size_t count = std::min<size_t>(perSheet, cells.size() - first);
        // Rounds up, so a last sheet of 9 cells would get (9 + 7) / 8 = 2 rows.
        const int rows = int((count + columns - 1) / columns);
        QImage sheet(columns * w, rows * (h + label), QImage::Format_ARGB32);
        sheet.fill(0xFFE0E0E0);
        QPainter painter(&sheet);
        for (size_t i = 0; i < count; ++i) {
            const QPoint at(int(i % columns) * w, int(i / columns) * (h + label));
            const auto& cell = cells[first + i];
            painter.drawText(at + QPoint(2, label - 3), QString::number(cell.first));
            // Pictures are shrunk to fit but not enlarged, so small mock-ups stay at their true
            // pixel size.
            const QImage fitted = cell.second.width() > w - 2 || cell.second.height() > h - 2
                                      ? cell.second.scaled(w - 2, h - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                      : cell.second;
            painter.drawImage(at + QPoint(0, label), fitted);
        }
        painter.end();
        // With out/gallery.png the first sheet becomes out/gallery-mockups-1.png. The suffix is
        // carried over because QImage picks the file format from it.
        sheet.save(QStringLiteral("%1/%2-mockups-%3.%4")
                       .arg(info.path(), info.completeBaseName(), QString::number(first / perSheet + 1), info.suffix()));
    }
}

// Whether two colours are within a few steps of each other in every channel.
bool Near(QRgb a, QRgb b, int tolerance = 12)
{
    // Alpha is not compared. With the default tolerance a red of 166 matches 178 but not 179.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

TEST(MockupGallery, EveryKindAtItsPaneSize)
{
    GalleryClock clock;
    std::vector<std::pair<int32_t, QImage>> cells;
    for (int32_t kind = 1031; kind <= 1190; ++kind) {
        auto t = charts::Placed(kind, kMargin, kMargin);
        cells.emplace_back(kind, PaintThroughDraw(*t));
        // The two must differ, which checks both ways: a kind with a picture has to leave ink, and
        // a kind without one has to leave none.
        EXPECT_NE(HasInk(cells.back().second), DrawsNothing(kind)) << kind;
    }
    WriteSheet(cells);
}

TEST(MockupGallery, WorkedPointsOfBodiesBarsKnobsSlicesAndStripes)
{
    GalleryClock clock;
    // The fill colour that newly placed mock-ups have; probes on filled bodies expect it
    // unchanged.
    const QRgb fill = qRgb(166, 202, 240);
    const struct {
        int32_t kind;
        float x, y; // in the object's units
        QRgb colour;
        const char* what;
    } probes[] = {
        {1031, 100, 20, fill, "the phone body in the fill colour"},
        {1031, 100, 200, qRgb(222, 222, 222), "the grey screen"},
        {1031, 190, 66, qRgb(0, 0, 0), "the black status bar under its marks"},
        {1081, 124, 20, qRgb(0, 0, 0), "the Android body is black whatever the fill"},
        {1081, 124, 500, qRgb(0, 0, 0), "the Android body at the bottom bulge"},
        {1052, 25, 11, qRgb(255, 255, 255), "an empty switch is off: white at the left"},
        {1093, 5, 10, qRgb(96, 96, 96), "the off knob at the left"},
        {1094, 95, 10, qRgb(0, 162, 232), "the on knob at the right"},
        {1111, 100, 150, qRgb(235, 235, 235), "the dialog's face-grey client area"},
        {1111, 100, 15, fill, "the dialog's caption in the fill colour"},
        {1112, 100, 150, qRgb(255, 255, 255), "the window's white client area"},
        {1155, 25, 47, qRgb(225, 204, 0), "the yellow warning triangle"},
        {1130, 50, 50, qRgb(0, 162, 232), "the listbox's selected third row"},
        {1173, 50, 10, qRgb(153, 217, 234), "the first stripe"},
        {1173, 50, 30, qRgb(239, 228, 176), "the second stripe"},
        {1171, 20, 80, qRgb(255, 0, 0), "the red column"},
        {1097, 60, 5, qRgb(0, 162, 232), "the progress band up to two thirds"},
        {1097, 180, 5, qRgb(196, 196, 196), "the empty track beyond it"},
    };
    // Each probe paints a fresh object, so no probe depends on an earlier one.
    for (const auto& p : probes) {
        auto t = charts::Placed(p.kind, kMargin, kMargin);
        const QImage image = PaintThroughDraw(*t);
        const QRgb seen = image.pixel(int(p.x) + kMargin, int(p.y) + kMargin);
        EXPECT_TRUE(Near(seen, p.colour)) << p.kind << " " << p.what << ": " << std::hex << seen;
    }
}

TEST(MockupGallery, PieRedShowsAsAThirtyDegreeSlice)
{
    // Red runs from -45 to 30 degrees, and the blue slice painted last covers it up to 0.
    auto t = charts::Placed(1170, kMargin, kMargin);
    const QImage image = PaintThroughDraw(*t);
    // Reads the pixel 50 from the pie's centre at (75, 75). Since y grows downwards, positive
    // angles run clockwise: 25 degrees is 45 right and 21 down.
    auto at = [&](double degrees) {
        const double a = degrees * 3.14159265358979 / 180.0;
        return image.pixel(kMargin + 75 + int(std::lround(50 * std::cos(a))), kMargin + 75 + int(std::lround(50 * std::sin(a))));
    };
    // The samples stay 5 degrees, about 4 pixels at this radius, off the slice edges, so blended
    // edge pixels do not decide the result.
    EXPECT_TRUE(Near(at(5), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(at(25), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(at(-5), qRgb(0, 0, 255)));
    // This angle is inside red's own span, so blue here shows that the blue slice was painted over
    // it.
    EXPECT_TRUE(Near(at(-40), qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(at(35), qRgb(255, 255, 0)));
}

TEST(MockupGallery, SwitchWithAnyTextIsGreenAtTheLeft)
{
    auto t = charts::Placed(1052, kMargin, kMargin);
    // The word itself does not matter: a cell reading OFF still switches the control on. The probe
    // table covers the empty cell, which leaves the left side white.
    CopyToFixed(t->m_pCells[0].szText, QStringLiteral("OFF"));
    const QImage image = PaintThroughDraw(*t);
    EXPECT_TRUE(Near(image.pixel(kMargin + 8, kMargin + 4), qRgb(0, 255, 0)));
    EXPECT_TRUE(Near(image.pixel(kMargin + 92, kMargin + 4), qRgb(255, 255, 255)));
}
