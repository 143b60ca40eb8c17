/*
 * Paints hatch brushes onto small white bitmaps and compares single pixels, channel for channel,
 * with tiles read from a text file and with fixed blended colours; it also checks that style
 * numbers outside the table give an invalid brush. Each character of a recorded tile becomes a
 * grey level, and that grey is what black hatched on white must show. Both painting tests get
 * their bitmaps from one helper, so they share the same ground and origin. A missing data file
 * yields an empty map, which stops the first test at its count.
 */
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/HatchBrush.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace Gdiplus;

namespace {
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kWhite = 0xFFFFFFFF;

struct RecordedStyle {
    QString name;
    QStringList rows;
};

// The recorded tiles, by style number: a line "<number> <name>" and then 8 rows of 8 pixels.
std::map<int, RecordedStyle> ReadRecordedPatterns()
{
    std::map<int, RecordedStyle> styles;
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/data/gdiplus/hatch-patterns.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return styles;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString head = lines[i].trimmed();
        if (head.isEmpty() || !head[0].isDigit())
            continue;
        const int space = head.indexOf(QLatin1Char(' '));
        bool ok = false;
        // A head without a space gives left(-1), which is the whole string, so a bare number still
        // parses; the test for a negative space turns it away.
        const int style = head.left(space).toInt(&ok);
        if (!ok || space < 0 || i + 8 >= lines.size())
            continue;
        // A style number listed twice would append to the same entry and leave 16 rows, which the
        // test's row count catches.
        RecordedStyle& s = styles[style];
        s.name = head.mid(space + 1);
        for (int r = 1; r <= 8; ++r)
            s.rows << lines[i + r].trimmed();
        // Together with the loop's own step this moves past the tile, so none of its rows is taken
        // for a head.
        i += 8;
    }
    return styles;
}

// Black hatched on white, as the file records it.
int ExpectedGrey(QChar pixel)
{
    // The grey is the background's share: 'x' at 0x15 leaves 0xEA for the hatch colour, '+' at
    // 0xBF leaves 0x40.
    switch (pixel.toLatin1()) {
    case '#': return 0x00;
    case 'x': return 0x15;
    case '+': return 0xBF;
    default: return 0xFF;
    }
}

Bitmap Hatched(int style, const Color& fore, const Color& back, int side)
{
    // The white ground matters for a background with alpha below 255, which lets it show through.
    Bitmap bmp(side, side);
    Graphics g(&bmp);
    g.Clear(Color(kWhite));
    HatchBrush brush(HatchStyle(style), fore, back);
    g.FillRectangle(&brush, 0, 0, side, side);
    return bmp;
}

ARGB At(const Bitmap& b, int x, int y)
{
    Color c;
    EXPECT_EQ(b.GetPixel(x, y, &c), Ok);
    return c.GetValue();
}
}

TEST(HatchBrush, EveryStylePaintsTheRecordedTile)
{
    const std::map<int, RecordedStyle> recorded = ReadRecordedPatterns();
    ASSERT_EQ(recorded.size(), size_t(HatchStyleTotal)) << "data/gdiplus/hatch-patterns.txt beside the test program";
    for (const auto& [style, expected] : recorded) {
        ASSERT_EQ(expected.rows.size(), 8) << style;
        // Two tiles each way: the pattern repeats from the device origin.
        const Bitmap b = Hatched(style, Color(kBlack), Color(kWhite), 16);
        // Counts every mismatch but prints only the first three, so a wholly wrong tile does not
        // flood the log.
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const ARGB got = At(b, x, y);
                const int grey = ExpectedGrey(expected.rows[y % 8][x % 8]);
                const ARGB want = 0xFF000000u | ARGB(grey) << 16 | ARGB(grey) << 8 | ARGB(grey);
                if (got != want && wrong++ < 3)
                    ADD_FAILURE() << style << " " << expected.name.toStdString() << " at " << x << "," << y << ": "
                                  << std::hex << got << " instead of " << want;
            }
        EXPECT_EQ(wrong, 0) << style << " " << expected.name.toStdString();
    }
}

TEST(HatchBrush, BlendedLevelsMixTheTwoColours)
{
    // Forward diagonal: (0, 0) is 'x', (1, 0) is '+', (2, 0) background, (0, 1) '+'.
    struct Case { const char* name; Color fore, back; int x, y; ARGB expected; };
    // For 'x', red gets 0xFF - 0x15 = 0xEA and blue 0x15, hence 0xFFEA0015.
    const Case cases[] = {
        {"red on blue, mostly red", Color(0xFFFF0000), Color(0xFF0000FF), 0, 0, 0xFFEA0015},
        {"red on blue, a quarter red", Color(0xFFFF0000), Color(0xFF0000FF), 1, 0, 0xFF4000BF},
        {"red on blue, background", Color(0xFFFF0000), Color(0xFF0000FF), 2, 0, 0xFF0000FF},
        // A transparent background lets the white under it through the blend.
        {"black on nothing, a quarter black", Color(kBlack), Color(0x00000000), 0, 1, 0xFFBFBFBF},
    };
    for (const Case& c : cases) {
        const Bitmap b = Hatched(HatchStyleForwardDiagonal, c.fore, c.back, 8);
        EXPECT_EQ(At(b, c.x, c.y), c.expected) << c.name;
    }
}

TEST(HatchBrush, StylesOutsideTheTableAreRefused)
{
    // The nearest numbers on either side of the valid range.
    for (int style : {-1, int(HatchStyleTotal)}) {
        const HatchBrush brush{HatchStyle(style), Color(kBlack), Color(kWhite)};
        EXPECT_FALSE(brush.IsValid()) << style;
        EXPECT_EQ(brush.GetLastStatus(), InvalidParameter) << style;
        EXPECT_TRUE(HatchBrush::PatternRows(style)[0].empty()) << style;
    }
}
