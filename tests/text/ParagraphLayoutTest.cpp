// Paragraph layout with the fixed-advance measurer (10 a character, lines 20 high): where
// each line, bullet, number and drop-cap letter is drawn, one case per row.
#include "TextLayoutFixture.h"

#include <gtest/gtest.h>

using namespace textfixture;

namespace {

// The size of 16 set here is what the bullet test expects back as the font size of the symbol.
// Text comes in as UTF-16 so that rows can hold wide characters and the paragraph separator.
std::unique_ptr<CTextObject> Frame(const char16_t* text, int width, int height = 400)
{
    auto t = std::make_unique<CTextObject>();
    t->m_strText = CString(QString::fromUtf16(text));
    t->m_strFontFace = CString("Arial");
    t->m_nFontSize = 16;
    t->m_rcBounds = CRect(0, 0, width, height);
    return t;
}

// Used only in failure messages, where it lists what was drawn with its positions.
std::string Describe(const std::vector<Drawn>& drawn)
{
    std::string s;
    for (const Drawn& d : drawn)
        s += "(\"" + d.text.toStdString() + "\", " + std::to_string(d.x) + ", " + std::to_string(d.y) + ") ";
    return s;
}

// The expected strings are in drawing order, so a bullet or number comes before the line it
// labels. An empty setup leaves the frame as Frame built it.
struct LayoutCase {
    const char* name;
    const char16_t* text;
    int width;
    std::function<void(CTextObject&)> setup;
    std::vector<Drawn> expected;
};

}

// Lines fill up by the widths of their words, without the spaces: "a1 b1 c1 d1 e1 " has 15
// characters, yet its five words of 20 fit a width of 100. In the justify row three words take 60
// of 75, and the 15 left make two gaps of 7.5, so the words after the first are expected at 27 and
// 55. A paragraph's last line gets no extra width, and its words then follow each other without a
// gap, as "bb" at 20 shows.
TEST(ParagraphLayout, LinesLandWhereTheRulesPutThem)
{
    FixedMeasurer measurer;
    // With h = 20 this is 96 - 16.67, about 79.33. It leaves 65.67 of the 145 in that row, enough
    // for three words of 20 on each of the four indented lines; the fifth line has the full width
    // and takes all five words.
    const float cap = 96.0f - 20.0f / 1.2f; // drop-cap indent of 3 rows: s - h / 1.2, s = 4h + 16
    const LayoutCase cases[] = {
        {"two paragraphs with spacing", u"One two\r\nthree", 200,
         [](CTextObject& t) { t.m_fParagraphSpacing = 1.0f; },
         {{"One two", 0, 0}, {"three", 0, 40}}},
        {"line spacing 2 puts line n at 2nh", u"aaaa bbbb cccc", 50,
         [](CTextObject& t) { t.m_fLineSpacing = 2.0f; },
         {{"aaaa ", 0, 0}, {"bbbb ", 0, 40}, {"cccc", 0, 80}}},
        {"numbering style 3 on first lines only", u"one\r\ntwo\r\nthree four five", 100,
         [](CTextObject& t) {
             // The label stands at 4 and the text at 20. The wrapped line "five" also starts at 20
             // but has no label of its own.
             t.m_bBullets = TRUE;
             t.m_nBulletKind = 1;
             t.m_nBulletStyle = 3;
         },
         {{"A.", 4, 0}, {"one", 20, 0}, {"B.", 4, 20}, {"two", 20, 20}, {"C.", 4, 40}, {"three four ", 20, 40},
          {"five", 20, 60}}},
        {"justify spreads all but the last line", u"aa bb cc dd", 75, [](CTextObject& t) { t.m_nAlign = 72; },
         {{"aa", 0, 0}, {"bb", 27, 0}, {"cc", 55, 0}, {"dd", 0, 20}}},
        {"justify with extra width 0 draws plain words", u"aa bb\r\ncc", 200,
         [](CTextObject& t) { t.m_nAlign = 72; },
         {{"aa", 0, 0}, {"bb", 20, 0}, {"cc", 0, 20}}},
        {"middle alignment lays out as left", u"aaaa bbbb cccc", 50, [](CTextObject& t) { t.m_nAlign = 4; },
         {{"aaaa ", 0, 0}, {"bbbb ", 0, 20}, {"cccc", 0, 40}}},
        {"bottom alignment lays out as left", u"aaaa bbbb cccc", 50, [](CTextObject& t) { t.m_nAlign = 8; },
         {{"aaaa ", 0, 0}, {"bbbb ", 0, 20}, {"cccc", 0, 40}}},
        {"a 3-row drop cap skips its letter and indents lines 0 to 3",
         u"Xa1 b1 c1 a2 b2 c2 a3 b3 c3 a4 b4 c4 a5 b5 c5 d5 e5", 145,
         [](CTextObject& t) { t.m_nDropCapRows = 3; },
         {{"X", -20.0f / 1.5f, -20.0f / 1.5f},
          {"a1 b1 c1 ", cap, 0},
          {"a2 b2 c2 ", cap, 20},
          {"a3 b3 c3 ", cap, 40},
          {"a4 b4 c4 ", cap, 60},
          {"a5 b5 c5 d5 e5", 0, 80}}},
        {"picture wrap 2 leaves the lines beside the picture empty",
         u"a1 b1 c1 d1 e1 a2 b2 c2 d2 e2 a7 b7", 100,
         [](CTextObject& t) {
             // The picture spans 40 to 100 in height, but the text is expected to resume only at
             // 140, so the five lines from 40 to 120 stay empty.
             t.m_nWrapPicture = 2;
             t.m_rcWrapPicture = CRect(50, 40, 150, 100);
         },
         {{"a1 b1 c1 d1 e1 ", 0, 0}, {"a2 b2 c2 d2 e2 ", 0, 20}, {"a7 b7", 0, 140}}},
        {"wide characters break between any two", u"\u4e2d\u6587\u5b57", 25, nullptr,
         {{QString::fromUtf16(u"\u4e2d\u6587"), 0, 0}, {QString::fromUtf16(u"\u5b57"), 0, 20}}},
        {"repeated line breaks end one paragraph", u"one\r\n\r\n\r\n   two", 200,
         [](CTextObject& t) { t.m_fParagraphSpacing = 1.0f; },
         {{"one", 0, 0}, {"two", 0, 40}}},
        {"a word wider than an empty line stands alone", u"aaaaaaaaaa bb", 50, nullptr,
         {{"aaaaaaaaaa ", 0, 0}, {"bb", 0, 20}}},
    };
    for (const LayoutCase& c : cases) {
        auto t = Frame(c.text, c.width);
        if (c.setup)
            c.setup(*t);
        const std::vector<Drawn> drawn = DrawnStrings(*t);
        EXPECT_EQ(drawn, c.expected) << c.name << ": " << Describe(drawn);
    }
}

// A line break stays attached to the word before it, even across a space, and a run of breaks
// shrinks to one "\r\n". Spaces are dropped, and a wide character is a word by itself.
TEST(ParagraphLayout, TakeNextWordBreaksAtSpacesLineBreaksAndWideCharacters)
{
    struct Case {
        const char16_t* text;
        std::vector<QString> words;
    } cases[] = {
        {u"  one two", {"one", "two"}},
        {u"one\r\n\r\ntwo", {"one\r\n", "two"}},
        {u"one \r\ntwo", {"one\r\n", "two"}},
        {u"a\u2029b", {QString::fromUtf16(u"a\u2029"), "b"}},
        {u"\u4e2dx", {QString::fromUtf16(u"\u4e2d"), "x"}},
        {u"single", {"single"}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        // Each call takes its word off the front of this string, and an empty result ends the
        // loop. The failure message therefore converts c.text again, as this copy has been used up
        // by then.
        QString text = QString::fromUtf16(c.text);
        std::vector<QString> words;
        for (QString w = TakeNextWord(text); !w.isEmpty(); w = TakeNextWord(text))
            words.push_back(w);
        EXPECT_EQ(words, c.words) << QString::fromUtf16(c.text).toStdString();
    }
}

// Kind 2 draws a symbol where kind 1 draws a number. Style 99 is expected to give the same symbol
// as style 2, which pins the fallback for an unlisted style. The two rows in the Symbol face also
// expect font style 1, bold in GDI+.
TEST(ParagraphLayout, BulletSymbolsComeFromTheirFaces)
{
    FixedMeasurer measurer;
    struct Case {
        int style;
        char16_t code;
        const char* face;
        int fontStyle;
    } cases[] = {
        {1, 0x6E, "Wingdings", 0}, {2, 0x6C, "Wingdings", 0}, {7, 0xD8, "Wingdings", 0},
        {14, 0x74, "Wingdings", 0}, {15, 0x2D, "Symbol", 1},  {16, 0x3E, "Symbol", 1},
        {99, 0x6C, "Wingdings", 0},
    };
    for (const Case& c : cases) {
        auto t = Frame(u"one", 200);
        t->m_bBullets = TRUE;
        t->m_nBulletKind = 2;
        t->m_nBulletStyle = c.style;
        const auto calls = Record([&](Gdiplus::Graphics* g) { t->DrawParagraphText(g); }, "DrawString");
        // One call for the symbol and one for the word; stopping here keeps the indexing below in
        // range.
        ASSERT_EQ(calls.size(), 2u) << c.style;
        EXPECT_EQ(calls[0].text, QString(QChar(c.code))) << c.style;
        EXPECT_EQ(calls[0].fontFamily, c.face) << c.style;
        EXPECT_EQ(calls[0].fontStyle, c.fontStyle) << c.style;
        EXPECT_EQ(calls[0].fontSize, 16.0f) << c.style;
    }
}

TEST(ParagraphLayout, DropCapLettersAndFacesMoveTheirBox)
{
    FixedMeasurer measurer;
    // h = 20; s = (r + 1) h + (r + 1) 4, less 4 for one row.
    struct Case {
        const char16_t* text;
        int rows;
        const char* face;
        // The size is s from the formula above: 2 rows give 3 * 20 + 3 * 4 = 72, and 1 row gives
        // 40 + 8 - 4 = 44. The offsets are negative because the box hangs out over the frame's
        // top-left corner. Tahoma, found here in lower case, and Verdana move it further up,
        // Verdana by 3 more at 3 rows.
        float x, y, size;
    } cases[] = {
        {u"Abc", 1, "Arial", -20.0f / 3, -5.0f, 44.0f},
        {u"Abc", 2, "Arial", -10.0f, -10.0f, 72.0f},
        {u"Abc", 4, "Arial", -20.0f, -18.0f, 120.0f},
        {u"Abc", 5, "Arial", -20.0f, -20.0f, 144.0f},
        {u"Abc", 2, "tahoma", -10.0f, -10.0f - 5.0f - 0.0f, 72.0f},
        {u"Abc", 3, "Verdana", -20.0f / 1.5f, -20.0f / 1.5f - 5.0f - 3.0f, 96.0f},
    };
    for (const Case& c : cases) {
        auto t = Frame(c.text, 400);
        t->m_nDropCapRows = c.rows;
        t->m_strFontFace = CString(c.face);
        const auto calls = Record([&](Gdiplus::Graphics* g) { t->DrawParagraphText(g); }, "DrawString");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].text, "A");
        EXPECT_FLOAT_EQ(calls[0].layout.X, c.x) << c.rows << c.face;
        EXPECT_FLOAT_EQ(calls[0].layout.Y, c.y) << c.rows << c.face;
        EXPECT_FLOAT_EQ(calls[0].fontSize, c.size) << c.rows << c.face;
    }
    // "W" widens its box to its indent; the lines beside it start there (plus offset and gap).
    auto w = Frame(u"Wa", 400);
    w->m_nDropCapRows = 1;
    w->m_nDropCapOffsetX = 3;
    w->m_nDropCapGap = 2;
    const auto calls = Record([&](Gdiplus::Graphics* g) { w->DrawParagraphText(g); }, "DrawString");
    ASSERT_EQ(calls.size(), 2u);
    // One row gives s = 44, and "W" adds 10 to that. The text beside it then starts at 3 + 54 + 2
    // = 59.
    EXPECT_FLOAT_EQ(calls[0].layout.Width, 44.0f + 10.0f);
    EXPECT_FLOAT_EQ(calls[1].layout.X, 3.0f + 54.0f + 2.0f);
    EXPECT_EQ(calls[1].text, "a");
}

TEST(ParagraphLayout, AHugePictureLeavesItsLinesEmptyAtOnce)
{
    FixedMeasurer measurer;
    // A picture 2,000,000,000 high beside the top-left corner reserves 100,000,000 lines too
    // narrow for any word: they are skipped in one step, and the text goes on below them.
    auto t = Frame(u"one two", 100);
    t->m_nWrapPicture = 1;
    // The top lies far above the frame so that the height reaches 2,000,000,000 while both edges,
    // and their difference, still fit a 32-bit int.
    t->m_rcWrapPicture = CRect(0, -1000000000, 100, 1000000000);
    const std::vector<Drawn> drawn = DrawnStrings(*t);
    ASSERT_EQ(drawn.size(), 1u) << Describe(drawn);
    EXPECT_EQ(drawn[0].text, "one two");
    // Floats of this size are 128 apart, so the comparison holds the position to within some 25
    // lines, not to the exact one.
    EXPECT_FLOAT_EQ(drawn[0].y, 100000001.0f * 20.0f);
}
