// Hyphenated left alignment and hyphenation justify with the fixed-advance measurer: widths
// chosen to hit each splitting rule, the words no rule may split, and where the pieces go.
#include "TextLayoutFixture.h"

#include <gtest/gtest.h>

using namespace textfixture;

namespace {

// Builds a frame 400 high, so that in these tests the width decides where lines end. Hyphenation
// of left-aligned text is switched on through m_bHyphenate; for other alignments the flag stays
// off, so the justify test gets its split from the alignment value 73 alone.
std::unique_ptr<CTextObject> Hyphenated(const char* text, int width, int align = 0)
{
    auto t = std::make_unique<CTextObject>();
    t->m_strText = CString(text);
    t->m_strFontFace = CString("Arial");
    t->m_rcBounds = CRect(0, 0, width, 400);
    t->m_nAlign = align;
    t->m_bHyphenate = align == 0;
    return t;
}

// Keeps the drawing order and drops the positions. Trailing spaces stay in the strings, so the
// expectations below can tell "gh " from "gh".
std::vector<QString> Lines(CTextObject& t)
{
    std::vector<QString> lines;
    for (const Drawn& d : DrawnStrings(t))
        lines.push_back(d.text);
    return lines;
}

}

// In the first row 20 < 35 < 40 keeps two letters and the rest goes through the rules again:
// "cdefgh" gives "cd-", "efgh" gives "ef-", and "gh" at 20 fits. In the row for rule 13 "abcdef"
// loses its "a", then rule 12 takes "b" from the five letters left (10 < 15 < 30) and "cdef"
// stands alone. The remainder of a split word is expected with a space even when the text ended
// there, but not when a line break followed.
TEST(Hyphenation, EachRuleSplitsWhereItsWidthsSay)
{
    FixedMeasurer measurer;
    // Characters are 10 wide: P(k) = 10k, the whole word 10n.
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<QString> lines;
    } cases[] = {
        {"rule 1: the first two fit, the first four do not", "abcdefgh", 35, {"ab-", "cd-", "ef-", "gh "}},
        {"rule 2: three kept", "abcdefgh", 46, {"abc-", "defgh "}},
        {"rule 10: eleven kept", "abcdefghijklmn", 125, {"abcdefghijk-", "lmn "}},
        {"rule 12: split before the last four", "abcde", 15, {"a-", "bcde "}},
        {"rule 13: split before the last five", "abcdef", 15, {"a-", "b-", "cdef "}},
        {"no rule: the word moves whole, no hyphen", "aaaaaaaaaa bcd", 115, {"aaaaaaaaaa ", "bcd"}},
        {"the rest keeps its space, whatever white space followed", "abcdefgh  \r\n kl", 35,
         {"ab-", "cd-", "ef-", "gh ", "kl"}},
        {"the rest of a paragraph's last word still ends it", "abcdefgh\r\nkl", 35,
         {"ab-", "cd-", "ef-", "gh", "kl"}},
        {"rule 12 never keeps nothing of a 4-character word", "bcde", 15, {"bcde"}},
        {"rule 13 never keeps nothing of a 5-character word", "abcde", 8, {"abcde"}},
        {"a word too wide for any rule stands alone", "WWWWWWWW next", 40, {"WWWWWWWW ", "next"}},
    };
    for (const Case& c : cases) {
        auto t = Hyphenated(c.text, c.width);
        EXPECT_EQ(Lines(*t), c.lines) << c.name;
    }
}

TEST(Hyphenation, JustifyPutsTheHyphenatedPieceAtTheRightEdge)
{
    FixedMeasurer measurer;
    // "aa" leaves 45; rule 2 keeps "abc" (30), so 15 is spread over the line's one gap.
    auto t = Hyphenated("aa abcdefgh", 65, 73);
    const auto calls = Record([&](Gdiplus::Graphics* g) { t->DrawParagraphText(g); }, "DrawString");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "aa");
    EXPECT_EQ(calls[0].layout.X, 0.0f);
    EXPECT_EQ(calls[1].text, "abc-");
    // The box starts at 25 because the hyphen counts here: "abc-" is 40 wide, though the rule
    // weighed only the 30 of "abc".
    EXPECT_EQ(calls[1].layout.X, 65.0f - 40.0f);
    EXPECT_EQ(calls[1].alignment, Gdiplus::StringAlignmentFar);
    EXPECT_EQ(calls[2].text, "defgh");
    EXPECT_EQ(calls[2].layout.X, 0.0f);
    EXPECT_EQ(calls[2].layout.Y, 20.0f);
}

TEST(Hyphenation, ChoosesByMeasuredWidthsAlone)
{
    FixedMeasurer measurer;
    CTextObject t;
    // The frame is 400 wide while the widths passed in stop at 135, so the expected results follow
    // the argument and not the frame.
    t.m_rcBounds = CRect(0, 0, 400, 100);
    const Gdiplus::Font font(QStringLiteral("Arial"), 16.0f, 0, Gdiplus::UnitPixel);
    const Gdiplus::StringFormat format;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 100, 100);
    struct Case {
        const char* word;
        float available;
        int kept;
        float keptWidth;
    } cases[] = {
        {"abcdefgh", 35, 2, 20},       // 20 < 35 < 40
        {"abcdefgh", 40, 3, 30},       // rule 1 needs A < 40 strictly
        {"abcdefghijklmn", 125, 11, 110},
        {"abcdefghijklmno", 135, 11, 110}, // rule 10 before rule 11
        {"abcde", 15, 1, 10},          // rule 12: 50 - 40 < 15 < 50 - 20
        {"abcdef", 15, 1, 10},         // rule 13: 60 - 50 < 15 < 60 - 30
        {"abcd", 15, 0, 0},
        {"ab", 25, 0, 0},              // two characters: nothing to keep but the word
        {"abcdefgh", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a call that leaves the width unset fails even in
        // the rows that expect 0.
        float width = -1;
        EXPECT_EQ(t.ChooseHyphenation(graphics, c.word, font, format, c.available, width), c.kept)
            << c.word << " in " << c.available;
        EXPECT_EQ(width, c.keptWidth) << c.word << " in " << c.available;
    }
}
