/*
 * Checks fonts, string formats, text layout and glyph outlines against numbers worked out from
 * Arial's design metrics. TextLayout places glyphs either in a rectangle (Lay) or about a point
 * (LayAtPoint) and reports lines, fitted characters and the measured box; GraphicsPath::AddString
 * turns text into closed contours in the same coordinates. Most layout tests use one em size, so
 * expected positions are sums of a few advances, the line height and the side padding. The results
 * depend on the Liberation and DejaVu fonts being installed, because the Windows face names
 * resolve to them.
 */
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace Gdiplus;

namespace {

// Liberation Sans carries Arial's metrics: 2048 units per em, advances H 1479, q 1139,
// space 569, ascent 1854, descent 434, line gap 67. At an em of 20.48 world units one design
// unit is 0.01, so the numbers below read straight off those tables.
constexpr REAL kEm = 20.48f;
constexpr REAL kH = 14.79f;
constexpr REAL kQ = 11.39f;
constexpr REAL kSpace = 5.69f;
constexpr REAL kAscent = 18.54f;
// Ascent, descent and line gap together: 1854 + 434 + 67 = 2355 units.
constexpr REAL kLine = 23.55f;
// The default format pads each side of a line by a sixth of an em, about 3.4133 here. The two
// sides together make the third of an em that measured widths include; the typographic format has
// none.
constexpr REAL kPad = kEm / 6;

// Built on first use and kept for the rest of the run, so the pointers that the tests take from it
// stay valid.
const FontFamily& Arial()
{
    static const FontFamily family(QStringLiteral("Arial"));
    return family;
}

} // namespace

TEST(TextTest, WindowsFacesResolveToInstalledTwins)
{
    struct Case {
        const char* face;
        const char* installed;
    };
    static constexpr Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Georgia", "DejaVu Serif"},
        {"arial", "Liberation Sans"},
        {"DejaVu Sans Mono", "DejaVu Sans Mono"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        FontFamily family{QString::fromLatin1(c.face)};
        EXPECT_TRUE(family.IsAvailable());
        EXPECT_EQ(family.ResolvedFamily(), QString::fromLatin1(c.installed));
        QString name;
        family.GetFamilyName(name);
        // GetFamilyName returns the name that was asked for, not the installed twin: "Arial" stays
        // "Arial" although it resolves to "Liberation Sans".
        EXPECT_EQ(name, QString::fromLatin1(c.face));
    }
    char16_t buffer[32];
    ASSERT_EQ(Arial().GetFamilyName(buffer), Ok);
    EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("Arial"));
    // The buffer holds 32 units including the terminator, so a name of 40 characters is cut to 31
    // and still ends in a zero.
    FontFamily longName(QString(40, QLatin1Char('x')));
    longName.GetFamilyName(buffer);
    EXPECT_EQ(QString::fromUtf16(buffer).size(), 31);

    // Any other face still resolves through fontconfig; only an empty name fails.
    EXPECT_TRUE(FontFamily(QStringLiteral("No Such Face Anywhere")).IsAvailable());
    // The braces matter: with parentheses around QString() this line would declare a function
    // instead of a family.
    FontFamily none{QString()};
    EXPECT_FALSE(none.IsAvailable());
    EXPECT_EQ(none.GetLastStatus(), FontFamilyNotFound);
    EXPECT_TRUE(FontFamily(QStringLiteral("Wingdings")).IsSymbolFace());
}

TEST(TextTest, DesignMetricsOfArial)
{
    EXPECT_EQ(Arial().GetEmHeight(FontStyleRegular), 2048);
    EXPECT_EQ(Arial().GetCellAscent(FontStyleRegular), 1854);
    EXPECT_EQ(Arial().GetCellDescent(FontStyleRegular), 434);
    // Line spacing is more than ascent plus descent (2288), the difference being the line gap of
    // 67.
    EXPECT_EQ(Arial().GetLineSpacing(FontStyleRegular), 2355);
}

TEST(TextTest, FontsWithoutASizeAreInvalid)
{
    EXPECT_TRUE(Font(&Arial(), 12).IsAvailable());
    EXPECT_FALSE(Font(&Arial(), 0).IsAvailable());
    EXPECT_FALSE(Font(&Arial(), -3).IsAvailable());
    // Infinity is greater than zero, so a test for a positive size alone would let it through.
    EXPECT_FALSE(Font(&Arial(), std::numeric_limits<float>::infinity()).IsAvailable());
    EXPECT_FALSE(Font(QString(), 12).IsAvailable());
    // Points convert by dpi / 72, so 12 points at 96 dpi are 16 pixels. Pixel sizes ignore the
    // dpi, and an inch is 96 pixels.
    EXPECT_FLOAT_EQ(Font(&Arial(), 12, 0, UnitPoint).EmSizeInPixels(96), 16);
    EXPECT_FLOAT_EQ(Font(&Arial(), 12, 0, UnitPixel).EmSizeInPixels(96), 12);
    EXPECT_FLOAT_EQ(Font(&Arial(), 1, 0, UnitInch).EmSizeInPixels(96), 96);
    // 2355 / 2048 of the em: 20.48 pixels give 23.55.
    EXPECT_NEAR(Font(&Arial(), kEm, 0, UnitPixel).GetHeight(96), kLine, 1e-4f);
    // 15.36 points are 20.48 pixels at 96 dpi, so the height must equal that of the pixel font
    // above.
    EXPECT_NEAR(Font(&Arial(), 15.36f, 0, UnitPoint).GetHeight(96), kLine, 1e-4f);
}

TEST(TextTest, MeasureAddsAThirdOfAnEmWithTheDefaultFormatOnly)
{
    struct Case {
        const char* text;
        const StringFormat* format;
        REAL width;
        REAL height;
    };
    // In the last row "\r\n" counts as one break, and the final "\n" opens an empty third line
    // that adds to the height, giving 70.65. The width is that of the widest line, not of the last
    // one.
    const Case cases[] = {
        {"Hq", nullptr, kH + kQ + kEm / 3, kLine},
        {"Hq", StringFormat::GenericDefault(), kH + kQ + kEm / 3, kLine},
        {"Hq", StringFormat::GenericTypographic(), kH + kQ, kLine},
        // Trailing spaces count only when asked for.
        {"H ", nullptr, kH + kEm / 3, kLine},
        {"H\nH", nullptr, kH + kEm / 3, 2 * kLine},
        {"H\r\nHq\n", StringFormat::GenericTypographic(), kH + kQ, 3 * kLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout;
        ASSERT_EQ(layout.LayAtPoint(QString::fromLatin1(c.text), &Arial(), 0, kEm, PointF(10, 20), c.format), Ok);
        const RectF box = layout.MeasuredBox();
        EXPECT_NEAR(box.Width, c.width, 1e-3f);
        EXPECT_NEAR(box.Height, c.height, 1e-3f);
        // The box starts at the given point itself; the padding lies inside the box and does not
        // shift it.
        EXPECT_NEAR(box.X, 10, 1e-4f);
        EXPECT_NEAR(box.Y, 20, 1e-4f);
        // Layout about a point has no rectangle to cut the text off at, whereas Lay with a
        // rectangle and no flags does clip.
        EXPECT_FALSE(layout.Clips());
    }
    StringFormat spaces(StringFormatFlagsMeasureTrailingSpaces);
    TextLayout layout;
    layout.LayAtPoint(QStringLiteral("H "), &Arial(), 0, kEm, PointF(0, 0), &spaces);
    // The same "H " as in the table, now 14.79 + 5.69 + 6.83 = 27.31 wide because the flag makes
    // the trailing space count.
    EXPECT_NEAR(layout.MeasuredBox().Width, kH + kSpace + kEm / 3, 1e-3f);
}

TEST(TextTest, WrappingAtSpacesAndInsideLongWords)
{
    struct Case {
        const char* text;
        INT flags;
        int lines;
        REAL width;
    };
    // Width 60 leaves 60 - 2 x 3.4133 = 53.17 for ink: three H (44.37) fit, four do not.
    static constexpr Case cases[] = {
        {"HHH HHH", 0, 2, 3 * kH + 2 * kPad},
        {"HHHHHH", 0, 2, 3 * kH + 2 * kPad},
        // Without wrapping the box is as wide as the line, past the layout width.
        {"HHH HHH", StringFormatFlagsNoWrap, 1, 6 * kH + kSpace + 2 * kPad},
        {"H H", 0, 1, 2 * kH + kSpace + 2 * kPad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StringFormat format(c.flags);
        TextLayout layout;
        ASSERT_EQ(layout.Lay(QString::fromLatin1(c.text), &Arial(), 0, kEm, RectF(0, 0, 60, 200), &format), Ok);
        EXPECT_EQ(layout.LinesFilled(), c.lines);
        EXPECT_NEAR(layout.MeasuredBox().Width, c.width, 1e-3f);
        EXPECT_NEAR(layout.MeasuredBox().Height, c.lines * kLine, 1e-3f);
        EXPECT_TRUE(layout.Clips());
        // Characters are counted as fitted even when they take up no width, such as the space at
        // which a line was broken. strlen serves as the count because the texts are plain ASCII.
        EXPECT_EQ(layout.CodepointsFitted(), INT(strlen(c.text)));
    }
}

TEST(TextTest, AlignmentInTheBoxAndAboutThePoint)
{
    struct Case {
        StringAlignment align, lineAlign;
        bool atPoint;
        REAL left;     // where the first glyph starts
        REAL baseline;
    };
    const REAL ink = kH + kQ;
    // Near and far alignment keep the padding on their own side; centring cancels it, as it is
    // equal on both sides. With ink 26.18 wide, the centred text in the box starts at 86.91 with
    // its baseline at 56.765, and about a point it starts at -13.09.
    const Case cases[] = {
        {StringAlignmentNear, StringAlignmentNear, false, kPad, kAscent},
        {StringAlignmentCenter, StringAlignmentCenter, false, (200 - ink) / 2, (100 - kLine) / 2 + kAscent},
        {StringAlignmentFar, StringAlignmentFar, false, 200 - kPad - ink, 100 - kLine + kAscent},
        {StringAlignmentNear, StringAlignmentNear, true, kPad, kAscent},
        {StringAlignmentCenter, StringAlignmentCenter, true, -ink / 2, -kLine / 2 + kAscent},
        {StringAlignmentFar, StringAlignmentFar, true, -kPad - ink, -kLine + kAscent},
    };
    for (const Case& c : cases) {
        // The trace packs the case into one number: 122 is far, far, about a point.
        SCOPED_TRACE(int(c.align) * 10 + int(c.lineAlign) + (c.atPoint ? 100 : 0));
        StringFormat format;
        format.SetAlignment(c.align);
        format.SetLineAlignment(c.lineAlign);
        TextLayout layout;
        const QString text = QStringLiteral("Hq");
        ASSERT_EQ(c.atPoint ? layout.LayAtPoint(text, &Arial(), 0, kEm, PointF(0, 0), &format)
                            : layout.Lay(text, &Arial(), 0, kEm, RectF(0, 0, 200, 100), &format), Ok);
        ASSERT_EQ(layout.Glyphs().size(), 2u);
        // A glyph's position is its pen origin on the baseline, not the corner of its ink, so the
        // next glyph starts exactly one advance further on.
        EXPECT_NEAR(layout.Glyphs()[0].position.X, c.left, 1e-3f);
        EXPECT_NEAR(layout.Glyphs()[0].position.Y, c.baseline, 1e-3f);
        EXPECT_NEAR(layout.Glyphs()[1].position.X, c.left + kH, 1e-3f);
    }
}

TEST(TextTest, LineLimitKeepsWholeLines)
{
    // A height of 50 holds two whole lines of 23.55 (47.1), and the flag drops the third. The
    // fitted count of 4 is "a", "b" and the line break after each.
    StringFormat format(StringFormatFlagsLineLimit);
    TextLayout layout;
    layout.Lay(QStringLiteral("a\nb\nc"), &Arial(), 0, kEm, RectF(0, 0, 100, 50), &format);
    EXPECT_EQ(layout.LinesFilled(), 2);
    EXPECT_EQ(layout.CodepointsFitted(), 4);
    StringFormat plain;
    layout.Lay(QStringLiteral("a\nb\nc"), &Arial(), 0, kEm, RectF(0, 0, 100, 50), &plain);
    // Without the flag the third line is kept because it starts at 47.1, above the bottom edge.
    // The measured height is then cut to the rectangle's 50 instead of the full 70.65.
    EXPECT_EQ(layout.LinesFilled(), 3);
    EXPECT_NEAR(layout.MeasuredBox().Height, 50, 1e-4f);
}

TEST(TextTest, AddStringPlacesClosedGlyphContoursInTheBox)
{
    StringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    GraphicsPath path;
    // A length of -1 means that the text runs up to its terminating zero.
    ASSERT_EQ(path.AddString(u"Hq", -1, &Arial(), FontStyleRegular, kEm, RectF(0, 0, 200, 100), &format), Ok);
    ASSERT_GT(path.GetPointCount(), 8);
    RectF bounds;
    path.GetBounds(&bounds);
    // The ink lies within the two advances, centred within a unit, inside the line's cell.
    const REAL left = (200 - kH - kQ) / 2;
    EXPECT_GE(bounds.X, left);
    EXPECT_LE(bounds.GetRight(), left + kH + kQ);
    EXPECT_NEAR(bounds.X + bounds.Width / 2, 100, 1.0f);
    const REAL cellTop = (100 - kLine) / 2;
    EXPECT_GE(bounds.Y, cellTop);
    EXPECT_LE(bounds.GetBottom(), cellTop + kLine);
    // "H" has a flat top at the cap height (1409 units).
    EXPECT_NEAR(bounds.Y, cellTop + kAscent - 14.09f, 0.05f);

    const auto& types = path.Types();
    int figures = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        // The low three bits hold the point kind: 0 starts a figure, 1 is a line point and 3 a
        // Bezier point. The 0x80 bit marks the last point of a closed figure, so it has to be
        // masked off before comparing.
        const int kind = types[i] & 0x07;
        EXPECT_TRUE(kind == 0 || kind == 1 || kind == 3);
        if (kind == 0) {
            ++figures;
            // A figure can only be seen to end when the next one starts, so the first start has
            // nothing to check, and the last figure is checked after the loop.
            if (i > 0) {
                EXPECT_TRUE(types[i - 1] & 0x80) << "figure before " << i << " not closed";
            }
        }
    }
    EXPECT_TRUE(types.back() & 0x80);
    // H is one contour, q two.
    EXPECT_EQ(figures, 3);
}

TEST(TextTest, AddStringFailures)
{
    GraphicsPath path;
    FontFamily none{QString()};
    EXPECT_EQ(path.AddString(u"abc", -1, &none, 0, 12, PointF(0, 0), nullptr), FontFamilyNotFound);
    EXPECT_EQ(path.AddString(u"abc", -1, &Arial(), 0, 0, PointF(0, 0), nullptr), InvalidParameter);
    EXPECT_EQ(path.AddString(u"abc", 0, &Arial(), 0, 12, PointF(0, 0), nullptr), Ok);
    // All three calls above worked on this path, so a count of zero also shows that the two
    // failing ones added nothing. The length test further down relies on it still being empty.
    EXPECT_EQ(path.GetPointCount(), 0);
    // An open figure before the string stays open.
    GraphicsPath after;
    after.AddLine(0, 0, 5, 0);
    ASSERT_EQ(after.AddString(u"H", -1, &Arial(), 0, kEm, PointF(0, 0), nullptr), Ok);
    // The line gives points 0 and 1. Type 1 without the 0x80 bit means that the figure was not
    // closed, and the glyph begins a figure of its own at point 2.
    EXPECT_EQ(after.Types()[1], 1);
    EXPECT_EQ(after.Types()[2], 0);
    // The length limits the text.
    ASSERT_EQ(path.AddString(u"Hq", 1, &Arial(), 0, kEm, PointF(0, 0), StringFormat::GenericTypographic()), Ok);
    RectF bounds;
    path.GetBounds(&bounds);
    // H alone ends short of its own advance; had q been added too, the ink would reach past kH.
    EXPECT_LT(bounds.GetRight(), kH);
}

TEST(TextTest, SymbolFacesDrawThroughTheirCodeTables)
{
    // A unicode value of 0 stands for a code with no mapping. Codes from 0xF000 up are the
    // private-use form of the same table, so 0xF061 gives the same alpha as 'a' (0x61). A face
    // that is not a symbol face returns the code unchanged.
    struct Case {
        const char* face;
        char32_t code;
        char32_t unicode;
    };
    static constexpr Case cases[] = {
        {"Symbol", 'a', U'\u03B1'},      {"Symbol", 'W', U'\u03A9'},   {"Symbol", '1', '1'},
        {"Symbol", 0xB7, U'\u2022'},     {"Symbol", 0xF061, U'\u03B1'}, {"Wingdings", 0xFC, U'\u2714'},
        {"Wingdings", 0x6C, U'\u25CF'},  {"Wingdings", 0x8C, U'\u2776'}, {"Wingdings", 0x21, 0},
        {"Webdings", 115, '?'},          {"Arial", 'a', 'a'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.face << " " << uint32_t(c.code));
        EXPECT_EQ(uint32_t(FontFamily(QString::fromLatin1(c.face)).MapSymbolCode(c.code)), uint32_t(c.unicode));
    }
    // A mapped bullet gives an outline; an unmapped code adds nothing.
    const FontFamily wingdings(QStringLiteral("Wingdings"));
    GraphicsPath bullet;
    // The arrays end in a zero because they are passed with length -1.
    const char16_t disc[] = {0x6C, 0};
    ASSERT_EQ(bullet.AddString(disc, -1, &wingdings, 0, 100, PointF(0, 0), StringFormat::GenericTypographic()), Ok);
    RectF box;
    bullet.GetBounds(&box);
    EXPECT_GT(box.Width, 20);
    // Equal width and height, within a unit at an em of 100, show that the outline is a round disc
    // and not some other glyph.
    EXPECT_NEAR(box.Width, box.Height, 1.0f);
    GraphicsPath nothing;
    const char16_t pencil[] = {0x21, 0};
    // An unmapped code is not an error: the call succeeds and the path stays empty.
    EXPECT_EQ(nothing.AddString(pencil, -1, &wingdings, 0, 100, PointF(0, 0), nullptr), Ok);
    EXPECT_EQ(nothing.GetPointCount(), 0);
}

TEST(TextTest, UnderlinedStringsCarryTheirBar)
{
    GraphicsPath plain, underlined;
    plain.AddString(u"Hq", -1, &Arial(), FontStyleRegular, kEm, PointF(0, 0), StringFormat::GenericTypographic());
    underlined.AddString(u"Hq", -1, &Arial(), FontStyleUnderline, kEm, PointF(0, 0), StringFormat::GenericTypographic());
    // One more closed four-point figure, spanning both advances below the baseline.
    ASSERT_EQ(underlined.GetPointCount(), plain.GetPointCount() + 4);
    const auto& pts = underlined.Points();
    // The bar is the last figure appended, so its four points are the final four, starting at the
    // top left and going on to the top right. The typographic format has no padding, so the bar
    // runs from 0 to 26.18.
    const PointF topLeft = pts[pts.size() - 4], topRight = pts[pts.size() - 3];
    EXPECT_NEAR(topLeft.X, 0, 1e-3f);
    EXPECT_NEAR(topRight.X, kH + kQ, 1e-3f);
    EXPECT_GT(topLeft.Y, kAscent);
    EXPECT_LT(topLeft.Y, kLine);
}

TEST(TextTest, VerticalTextRunsDownColumnsFromTheRight)
{
    // Flags 7: right-to-left, vertical, no-fit-black-box. Glyphs turn clockwise, so a glyph's
    // ascent points right and the first column's baseline lies the ascent left of the right edge.
    StringFormat format(StringFormatFlagsDirectionRightToLeft | StringFormatFlagsDirectionVertical |
                        StringFormatFlagsNoFitBlackBox);
    TextLayout layout;
    ASSERT_EQ(layout.Lay(QStringLiteral("Hq\nH"), &Arial(), 0, kEm, RectF(0, 0, 100, 200), &format), Ok);
    // Three glyphs for four characters: the line break ends the column without producing a glyph.
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_TRUE(layout.Glyphs()[0].turned);
    EXPECT_NEAR(layout.Glyphs()[0].position.X, 100 - kAscent, 1e-3f);
    EXPECT_NEAR(layout.Glyphs()[0].position.Y, kPad, 1e-3f);
    EXPECT_NEAR(layout.Glyphs()[1].position.Y, kPad + kH, 1e-3f);
    // The second column lies one line spacing further left.
    EXPECT_NEAR(layout.Glyphs()[2].position.X, 100 - kLine - kAscent, 1e-3f);
    const RectF box = layout.MeasuredBox();
    // The axes swap for vertical text: width grows by one line spacing per column, and height is
    // the longest column's advances plus the padding at both ends, 33.01 here.
    EXPECT_NEAR(box.Width, 2 * kLine, 1e-3f);
    EXPECT_NEAR(box.Height, kH + kQ + 2 * kPad, 1e-3f);
    EXPECT_NEAR(box.GetRight(), 100, 1e-3f);

    GraphicsPath path;
    ASSERT_EQ(path.AddString(u"H", -1, &Arial(), 0, kEm, RectF(0, 0, 100, 200), &format), Ok);
    RectF ink;
    path.GetBounds(&ink);
    // The cap height (1409 units) now extends to the right of the baseline.
    EXPECT_NEAR(ink.GetRight(), 100 - kAscent + 14.09f, 0.05f);
    EXPECT_NEAR(ink.X, 100 - kAscent, 0.05f);
    EXPECT_GE(ink.Y, kPad);
    EXPECT_LE(ink.GetBottom(), kPad + kH);
}

TEST(TextTest, GlyphContoursEndWithTheCloseFlagNotARepeatedPoint)
{
    // "H" is one straight-sided contour of twelve corners.
    GraphicsPath path;
    ASSERT_EQ(path.AddString(u"H", -1, &Arial(), 0, kEm, PointF(0, 0), StringFormat::GenericTypographic()), Ok);
    // Twelve points for twelve corners: the edge back to the start is implied by the close flag,
    // and a repeated start would make thirteen.
    ASSERT_EQ(path.GetPointCount(), 12);
    EXPECT_EQ(path.Types().front(), 0);
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(path.Types()[size_t(i)], 1);
    // 0x81 is a line point (1) with the close bit (0x80), so the last real corner carries the flag
    // itself.
    EXPECT_EQ(path.Types().back(), 0x81);
    EXPECT_FALSE(path.Points().back() == path.Points().front());
}

TEST(TextTest, TabStopsAreKeptAndReadBack)
{
    StringFormat format;
    EXPECT_EQ(format.GetTabStopCount(), 0);
    const REAL stops[] = {20, 30, 40};
    // Here stored is the count expected after the call under test, made on a format that already
    // holds three stops.
    struct Case { const char* name; REAL offset; INT count; const REAL* stops; Status expected; INT stored; };
    const Case cases[] = {
        {"three stops", 5, 3, stops, Ok, 3},
        {"none from an array", 0, 0, stops, Ok, 0},
        {"a null array", 5, 2, nullptr, InvalidParameter, 3},
        {"a null array of none", 5, 0, nullptr, InvalidParameter, 3},
        {"a negative count", 5, -1, stops, InvalidParameter, 3},
    };
    for (const Case& c : cases) {
        StringFormat f;
        // Each case starts again from three stops, so a rejected call shows that it left them
        // alone, while an accepted count of 0 shows that it cleared them. A null array is rejected
        // even when the count is 0.
        ASSERT_EQ(f.SetTabStops(5, 3, stops), Ok);
        EXPECT_EQ(f.SetTabStops(c.offset, c.count, c.stops), c.expected) << c.name;
        EXPECT_EQ(f.GetTabStopCount(), c.stored) << c.name;
    }
    ASSERT_EQ(format.SetTabStops(5, 3, stops), Ok);
    REAL offset = 0, got[3] = {};
    ASSERT_EQ(format.GetTabStops(3, &offset, got), Ok);
    EXPECT_FLOAT_EQ(offset, 5);
    EXPECT_FLOAT_EQ(got[0], 20);
    EXPECT_FLOAT_EQ(got[2], 40);
    // The pitch here equals the first stop, 20, without the initial offset of 5.
    EXPECT_FLOAT_EQ(format.TabPitch(), 20);
    // Both outputs are required: a null offset is refused even though the stops themselves could
    // be written.
    EXPECT_EQ(format.GetTabStops(3, nullptr, got), InvalidParameter);
}
