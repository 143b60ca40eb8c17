// HTML text as recorded DrawString calls, measured by a font-scaled fixed advance (5/8 em a
// character, lines 5/4 em high, no padding): so at 16 pixels a character is 10 wide and a
// line 20 high, and the small script font (9.6) takes 6 a character.
#include "HtmlTestSupport.h"
#include "TextLayoutFixture.h"

#include "platform/gdi/CDC.h"
#include "platform/mfc/AfxMessageBox.h"
#include "text/CXHtmlDraw.h"
#include "text/CXNamedColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace htmltest;
using namespace textfixture;

namespace {

// The size of the rectangle and the format are ignored, so nothing is wrapped or clipped while
// measuring and each line break in these tests comes from the renderer. A space is as wide as a
// letter. At 16 pixels "aa " measures 30 x 20, and at 9.6 a single character measures 6 x 12.
Gdiplus::RectF ScaledAdvance(Gdiplus::Graphics&, const QString& text, const Gdiplus::Font& font,
                             const Gdiplus::RectF& rect, const Gdiplus::StringFormat&)
{
    const float em = font.GetSize();
    return Gdiplus::RectF(rect.X, rect.Y, float(text.size()) * em * 0.625f, em * 1.25f);
}

// Holds the measurer in place for one scope. The destructor sets it to null and not to the one
// before, so two of these must not be nested: the end of the inner one would take the measurer
// away from the outer one as well.
struct ScaledMeasurer {
    ScaledMeasurer() { SetTextMeasurer(&ScaledAdvance); }
    ~ScaledMeasurer() { SetTextMeasurer(nullptr); }
};


// Runs fills this by position, so the order of the fields has to match the order of the values
// there.
struct DrawnRun {
    QString text;
    float x;
    float y;
    float size;
    int style;
    Gdiplus::ARGB color;
    QString face;
};

// Wraps the body in upper-case tags, because nothing outside them is drawn. The frame starts at
// (0, 0), so recorded positions are plain offsets, and the 16 pixel font gives the advance of 10
// on which the expected numbers rest. The line colour is the one that shows up as kGreen.
std::unique_ptr<CTextObject> HtmlText(const QString& body, int width = 400)
{
    auto t = std::make_unique<CTextObject>();
    t->m_nTextMode = 3;
    t->m_strText = CString(QStringLiteral("<HTML><HEAD></HEAD><BODY>") + body + QStringLiteral("</BODY></HTML>"));
    t->m_strFontFace = CString("Liberation Serif");
    t->m_nFontSize = 16;
    t->m_clrLine = RGB(0, 128, 0);
    t->m_rcBounds = CRect(0, 0, width, 400);
    return t;
}

// Calls DrawHtmlText directly, so no other drawing of the object is recorded. The object is not
// const because painting may change it: a narrow frame comes back wider.
std::vector<DrawnRun> Runs(CTextObject& t)
{
    std::vector<DrawnRun> runs;
    for (const Gdiplus::GraphicsCall& c : Record([&](Gdiplus::Graphics* g) { t.DrawHtmlText(g); }, "DrawString"))
        runs.push_back({c.text, c.layout.X, c.layout.Y, c.fontSize, c.fontStyle, c.brushColor, c.fontFamily});
    return runs;
}

// The setup runs after the defaults of HtmlText and before the drawing, so a case states only what
// it changes. An empty function is skipped, as calling one would throw.
std::vector<DrawnRun> Runs(const QString& body, const std::function<void(CTextObject&)>& setup = {})
{
    auto t = HtmlText(body);
    if (setup)
        setup(*t);
    return Runs(*t);
}

// The bars show where one run ends and the next begins, so a text split at the wrong place fails
// even if its characters are right.
QString Texts(const std::vector<DrawnRun>& runs)
{
    QStringList texts;
    for (const DrawnRun& r : runs)
        texts << r.text;
    return texts.join(u'|');
}

constexpr Gdiplus::ARGB kGreen = 0xFF008000;

}

TEST(HtmlText, EveryEntityInEitherCaseDrawsItsCharacter)
{
    ScaledMeasurer measurer;
    // Walks the renderer's own table, so an entity added there is tested without a change here.
    // The name is used as it stands in the table, and it has to come out as a single run of a
    // single character.
    for (const CXHtmlDraw::Entity& e : CXHtmlDraw::Entities()) {
        const QString name = QString::fromUtf16(e.name);
        for (const QString& spelled : {name, name.toUpper()}) {
            const std::vector<DrawnRun> runs = Runs(spelled);
            ASSERT_EQ(runs.size(), 1u) << spelled.toStdString();
            EXPECT_EQ(runs[0].text, QString(QChar(e.character))) << spelled.toStdString();
        }
    }
    // Decimal numbers are replaced, while the hexadecimal form, an empty number and 1114112 stay
    // as written. The last is one more than the highest Unicode code point, 1114111.
    EXPECT_EQ(Texts(Runs(u"5&#8364; &#65;&#x41;&#;&#1114112;"_qs)), u"5\u20AC A&#x41;&#;&#1114112;"_qs);
}

TEST(HtmlText, TagsSwitchStylesAndColours)
{
    ScaledMeasurer measurer;
    struct Case {
        const char* name;
        QString body;
        QString texts;
        std::vector<int> styles;
        std::vector<Gdiplus::ARGB> colors;
    };
    // An empty list of styles or colours means that the row does not check them. Styles add up as
    // bold 1, italic 2 and underline 4, so the "b" inside both STRONG and EM has 3. The quoted hex
    // value follows from the limit of 7 characters: the opening quote takes one place, which
    // leaves #0000F, read as 0x00000F.
    const Case cases[] = {
        {"escaped tags are text", u"&lt;B&gt;x"_qs, u"<B>x"_qs, {0}, {kGreen}},
        {"bold, italic, underline; strike changes nothing",
         u"<STRONG>a<em>b</EM></strong><U>c</U><S>d</S>e"_qs, u"a|b|c|d|e"_qs, {1, 3, 4, 0, 0}, {}},
        {"closing more than was opened stays at none", u"</STRONG></STRONG><STRONG>a</STRONG>b"_qs, u"a|b"_qs,
         {1, 0}, {}},
        {"color=#FF0000 and color=Red are red", u"<FONT color=#FF0000>a</FONT><FONT color=Red>b</FONT>c"_qs,
         u"a|b|c"_qs, {}, {0xFFFF0000, 0xFFFF0000, kGreen}},
        {"a quoted hex value loses its last digit", u"<FONT color=\"#0000FF\">a</FONT>"_qs, u"a"_qs, {},
         {0xFF00000F}},
        {"a quoted name matches nothing: black", u"<FONT color=\"Red\">a</FONT>"_qs, u"a"_qs, {}, {0xFF000000}},
        {"r,g,b values", u"<FONT color=0,0,255>a</FONT>"_qs, u"a"_qs, {}, {0xFF0000FF}},
        {"a value cut by the tag's end takes what is there", u"<FONT color=#F>a<FONT color=>b"_qs, u"a|b"_qs, {},
         {0xFF000000, 0xFF000000}},
        {"a link takes the anchor colour until it closes", u"<A HREF=\"x.htm\">a</A>b"_qs, u"a|b"_qs, {},
         {0xFF0000FF, kGreen}},
        {"an A without an address is two characters skipped", u"<ABBR>a"_qs, u"BBR>a"_qs, {}, {}},
        {"BR and everything after it are text", u"a<BR>b<STRONG>c</STRONG>"_qs,
         u"a|<BR>b<STRONG>c</STRONG>"_qs, {0, 0}, {}},
        {"paragraph and span markers are skipped", u"<P align=left>a</P><SPAN class=x>b</SPAN>"_qs, u"a|b"_qs, {},
         {}},
    };
    for (const Case& c : cases) {
        const std::vector<DrawnRun> runs = Runs(c.body);
        EXPECT_EQ(Texts(runs), c.texts) << c.name;
        // Bounded by both lengths, so a missing run is reported by the text comparison above and
        // not by reading past the end of the list.
        for (size_t i = 0; i < c.styles.size() && i < runs.size(); ++i)
            EXPECT_EQ(runs[i].style, c.styles[i]) << c.name << " run " << i;
        for (size_t i = 0; i < c.colors.size() && i < runs.size(); ++i)
            EXPECT_EQ(runs[i].color, c.colors[i]) << c.name << " run " << i;
    }
}

TEST(HtmlText, UnclosedTagsEndTheWalkAsText)
{
    ScaledMeasurer measurer;
    const QString longFace(60, u'F');
    // In each row the text before the open tag is already a run of its own. From the bracket on,
    // the rest is drawn as one more run, with nothing dropped.
    const struct {
        QString body;
        QString texts;
    } cases[] = {
        {u"ab<FONT color=#FF0000"_qs, u"ab|<FONT color=#FF0000"_qs},
        {u"ab<P class=x"_qs, u"ab|<P class=x"_qs},
        {u"ab<SPAN style=x"_qs, u"ab|<SPAN style=x"_qs},
        {u"ab<A HREF=\"x.htm"_qs, u"ab|<A HREF=\"x.htm"_qs},
        {u"ab<"_qs, u"ab|<"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts(Runs(c.body)), c.texts) << c.body.toStdString();
    // A face longer than any fixed buffer reaches the font whole.
    const std::vector<DrawnRun> runs = Runs(u"<FONT face=\""_qs + longFace + u"\">a</FONT>b"_qs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, longFace);
    // The closing tag brings back the face of the object, which HtmlText has set.
    EXPECT_EQ(runs[1].face, u"Liberation Serif"_qs);
}

TEST(HtmlText, OnlyTheUpperCaseBodyIsDrawn)
{
    ScaledMeasurer measurer;
    // The rows are lower-case tags, no tags at all, an end without a start, an end before the
    // start and a body with nothing in it. The object is built by hand because HtmlText would add
    // a proper body around each of them.
    const QString texts[] = {u"<html><body>a</body></html>"_qs, u"plain words"_qs, u"a</BODY>"_qs,
                             u"</BODY><BODY>a"_qs, u"<BODY></BODY>"_qs};
    for (const QString& text : texts) {
        CTextObject t;
        t.m_nTextMode = 3;
        t.m_strText = CString(text);
        t.m_rcBounds = CRect(0, 0, 300, 300);
        EXPECT_TRUE(Runs(t).empty()) << text.toStdString();
    }
}

TEST(HtmlText, RunsFlowIntoTheFrame)
{
    ScaledMeasurer measurer;
    struct Case {
        const char* name;
        QString body;
        std::function<void(CTextObject&)> setup;
        std::vector<std::tuple<QString, float, float>> expected;
    };
    // Each expected run is its text, x and y. In "runs continue at the pen", "aa " takes 30, so
    // "bb" starts at 30 and " cc" at 50, spaces counted like letters.
    const Case cases[] = {
        // 150 wide: "dddd" (40, less 4 is 36) no longer fits the 30 left.
        {"words wrap at the frame's width", u"<P>aaaa bbbb cccc dddd</P>\r\n<P>eeee</P>\r\n"_qs,
         [](CTextObject& t) { t.m_rcBounds.right = 150; },
         {{u"aaaa bbbb cccc "_qs, 0, 0}, {u"dddd"_qs, 0, 20}, {u"eeee"_qs, 0, 40}}},
        // The first-line indent is "hq" less 8 = 12; paragraph spacing adds one line height.
        {"a new paragraph is indented and spaced", u"<P>aa</P>\r\n<P>bb</P>\r\n"_qs,
         [](CTextObject& t) {
             t.m_bFirstLineIndent = TRUE;
             // The second paragraph starts at 40: one line of 20 for the first, and 1.0 x 20 of
             // spacing. The first paragraph gets neither the spacing nor the indent and stays at
             // (0, 0).
             t.m_fParagraphSpacing = 1.0f;
         },
         {{u"aa"_qs, 0, 0}, {u"bb"_qs, 12, 40}}},
        {"the paragraph indent moves every line", u"aa\r\nbb"_qs,
         [](CTextObject& t) {
             t.m_bParagraphIndent = TRUE;
             t.m_nParagraphIndent = 30;
             // Twice the line height of 20 puts the second line at 40. Both lines start at 30,
             // unlike with the first-line indent.
             t.m_fLineSpacing = 2.0f;
         },
         {{u"aa\r\n"_qs, 30, 0}, {u"bb"_qs, 30, 40}}},
        {"runs continue at the pen", u"aa <STRONG>bb</STRONG> cc"_qs, {},
         {{u"aa "_qs, 0, 0}, {u"bb"_qs, 30, 0}, {u" cc"_qs, 50, 0}}},
        {"the object's alignment is ignored", u"aa <EM>bb</EM>"_qs, [](CTextObject& t) { t.m_nAlign = 2; },
         {{u"aa "_qs, 0, 0}, {u"bb"_qs, 30, 0}}},
        // Arial runs holding a space move the pen 26 further; a single word does not.
        {"Arial", u"aa bb<STRONG>c</STRONG>dd<STRONG>e</STRONG>"_qs,
         [](CTextObject& t) { t.m_strFontFace = CString("Arial"); },
         {{u"aa bb"_qs, 0, 0}, {u"c"_qs, 76, 0}, {u"dd"_qs, 86, 0}, {u"e"_qs, 106, 0}}},
        {"another face", u"aa bb<STRONG>c</STRONG>"_qs, {}, {{u"aa bb"_qs, 0, 0}, {u"c"_qs, 50, 0}}},
        {"a word wider than the frame stands alone on its line", u"aa "_qs + QString(40, u'w') + u" bb"_qs,
         [](CTextObject& t) { t.m_rcBounds.right = 150; },
         {{u"aa "_qs, 0, 0}, {QString(40, u'w') + u" "_qs, 0, 20}, {u"bb"_qs, 0, 40}}},
    };
    for (const Case& c : cases) {
        const std::vector<DrawnRun> runs = Runs(c.body, c.setup);
        // Line ends are taken out on both sides, so that a row may show them where its source has
        // them. The last loop then looks at the untouched runs, so a line end that is really drawn
        // still fails.
        std::vector<std::tuple<QString, float, float>> got;
        for (const DrawnRun& r : runs)
            got.emplace_back(QString(r.text).remove(u'\r').remove(u'\n'), r.x, r.y);
        std::vector<std::tuple<QString, float, float>> expected;
        // Taken by copy, since remove() changes the string it is called on and the table is const.
        for (auto [text, x, y] : c.expected)
            expected.emplace_back(text.remove(u'\r').remove(u'\n'), x, y);
        EXPECT_EQ(got, expected) << c.name;
        for (const DrawnRun& r : runs)
            EXPECT_EQ(r.text.contains(u'\n') || r.text.contains(u'\r'), false) << c.name;
    }
}

TEST(HtmlText, ScriptsDrawSmallAtTheLineTopOrLowered)
{
    ScaledMeasurer measurer;
    // W1 = 10 and W2 = 6: the pen goes back trunc(0.7 x 4) = 2 and on by W1, so the next
    // text starts 8 further (0.3 W1 + 0.7 W2 = 7.2 before the cut).
    for (const auto& [tag, dy] : {std::pair{u"SUP"_qs, 0.0f}, std::pair{u"SUB"_qs, 9.6f}}) {
        // For both tags "x" ends at 10, where the small "2" starts, and "y" follows at 10 + 10 - 2
        // = 18. Only the height differs: the superscript stays at the top of the line and the
        // subscript is 9.6 lower.
        const std::vector<DrawnRun> runs = Runs(u"x<"_qs + tag + u">2</"_qs + tag + u">y"_qs);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[1].text, u"2"_qs);
        EXPECT_FLOAT_EQ(runs[1].size, 9.6f);
        EXPECT_FLOAT_EQ(runs[1].x, 10.0f);
        EXPECT_FLOAT_EQ(runs[1].y, dy);
        EXPECT_FLOAT_EQ(runs[0].size, 16.0f);
        EXPECT_FLOAT_EQ(runs[2].x, 18.0f);
    }
    // The small font takes the object's bold and italic, not the run's.
    const std::vector<DrawnRun> runs = Runs(u"<STRONG><SUP>2</SUB></STRONG>y"_qs, [](CTextObject& t) { t.m_bItalic = TRUE; });
    ASSERT_EQ(runs.size(), 2u);
    // Italic from the object gives 2; the bold of the surrounding STRONG would have made it 3.
    EXPECT_EQ(runs[0].style, 2);
    EXPECT_FLOAT_EQ(runs[1].size, 16.0f); // "</SUB>" with no subscript open closed the superscript
}

TEST(HtmlText, ANarrowFrameIsWidenedOnItsFirstPaint)
{
    ScaledMeasurer measurer;
    auto t = HtmlText(u"a"_qs);
    t->m_rcBounds = CRect(10, 20, 110, 60);
    // Called for its side effect alone: painting writes the new width into the object's bounds.
    // The frame grows from 100 to 150 by its right edge, while the left edge and the height stay
    // as they were.
    Runs(*t);
    EXPECT_EQ(t->m_rcBounds, CRect(10, 20, 160, 60));
    t->m_rcBounds = CRect(10, 20, 300, 60);
    Runs(*t);
    // A frame of 290 is already wide enough and is left as it is, so painting never narrows a
    // frame here.
    EXPECT_EQ(t->m_rcBounds, CRect(10, 20, 300, 60));
}

TEST(HtmlText, ATooLongTextDrawsNothingAndIsReportedOnceWhenSet)
{
    ScaledMeasurer measurer;
    Messages log;
    const QString head = u"<BODY>"_qs, tail = u"</BODY>"_qs;
    auto t = HtmlText(u""_qs);
    // The limit counts the tags too: they take 6 + 7 = 13 characters, so 4082 letters make 4095,
    // the longest text that is still drawn. The next call adds one letter and goes over it.
    t->SetHtmlText(CString(head + QString(4095 - head.size() - tail.size(), u'a') + tail));
    EXPECT_TRUE(log.texts.empty());
    EXPECT_FALSE(Runs(*t).empty());
    t->SetHtmlText(CString(head + QString(4096 - head.size() - tail.size(), u'a') + tail));
    // The object stays an HTML text after the report and does not turn into a plain one.
    EXPECT_EQ(t->m_nTextMode, 3);
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], u"The text is too long to be drawn in HTML format, please make it shorter."_qs);
    // A window is painted again and again, so a message raised while painting would keep coming
    // back. Three paints that draw nothing must leave the count at the one message from
    // SetHtmlText.
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_TRUE(Runs(*t).empty());
    EXPECT_EQ(log.texts.size(), 1u);
}

// Every truncation of a document that uses every tag, entity and attribute form draws
// without reading past its end or stalling, and never draws more characters than it holds.
TEST(HtmlText, EveryTruncationDrawsSafely)
{
    ScaledMeasurer measurer;
    // A construct added to the renderer should be added here as well, since the loop below then
    // cuts it at each of its characters. The long word is there to be wider than the frame.
    const QString doc = QStringLiteral("<P align=left><STRONG>Bold <EM>both</EM></STRONG> <U>under</U> <S>s</S>"
                        "<FONT color=#FF0000 face=\"Liberation Sans\">red &amp; &LT;tag&gt; &#65;&#8364;</FONT>"
                        "<FONT color=\"Red\">q</FONT><FONT color=255,0,0>c</FONT><SPAN class=x>span</SPAN>"
                        "x<SUP>2</SUP>y<SUB>3</SUB> <A HREF=\"http://a.b/?c=1&amp;d\">link</A> <A>x</A>"
                        "</P>\r\n<P>") + QString(30, u'w') + u" tail&nbsp;&copy;&trade;</P>\r\n<BR>end"_qs;
    // An ordinary frame, one with hardly any room and one whose right edge lies left of its left
    // edge. In the last two a wrapping loop that waits for a word to fit would never end.
    for (int width : {150, 2, -40}) {
        // Runs to the full length inclusive, so both the empty text and the whole document are
        // drawn.
        for (qsizetype k = 0; k <= doc.size(); ++k) {
            HtmlDrawSettings settings;
            settings.m_rcDraw = CRect(0, 0, width, 300);
            settings.m_pszFontFace = u"Arial"_qs;
            settings.m_bTransparent = FALSE;
            const QString text = doc.left(k);
            qsizetype drawn = 0;
            for (const Gdiplus::GraphicsCall& c : Record(
                     [&](Gdiplus::Graphics* g) {
                         // The renderer is called directly because the object would widen the
                         // narrow frames before drawing, and its text would need a body around it.
                         CXHtmlDraw renderer;
                         renderer.DrawHtml(settings, *g, text);
                     },
                     "DrawString"))
                drawn += c.text.size();
            // Tags draw nothing and an entity shrinks to one character, so the count can only
            // reach the length of the text. A higher count means that something was drawn twice or
            // read from beyond the cut.
            EXPECT_LE(drawn, k) << width << " " << k;
        }
    }
}

TEST(NamedColors, TheKeywordColoursAreTheCssListSaveThree)
{
    // The CSS colour keywords without the "grey" spellings, A to Z.
    static constexpr struct {
        const char* name;
        uint32_t rgb;
    } kCss[] = {
        {"AliceBlue", 0xF0F8FF}, {"AntiqueWhite", 0xFAEBD7}, {"Aqua", 0x00FFFF}, {"Aquamarine", 0x7FFFD4},
        {"Azure", 0xF0FFFF}, {"Beige", 0xF5F5DC}, {"Bisque", 0xFFE4C4}, {"Black", 0x000000},
        {"BlanchedAlmond", 0xFFEBCD}, {"Blue", 0x0000FF}, {"BlueViolet", 0x8A2BE2}, {"Brown", 0xA52A2A},
        {"BurlyWood", 0xDEB887}, {"CadetBlue", 0x5F9EA0}, {"Chartreuse", 0x7FFF00}, {"Chocolate", 0xD2691E},
        {"Coral", 0xFF7F50}, {"CornflowerBlue", 0x6495ED}, {"Cornsilk", 0xFFF8DC}, {"Crimson", 0xDC143C},
        {"Cyan", 0x00FFFF}, {"DarkBlue", 0x00008B}, {"DarkCyan", 0x008B8B}, {"DarkGoldenRod", 0xB8860B},
        {"DarkGray", 0xA9A9A9}, {"DarkGreen", 0x006400}, {"DarkKhaki", 0xBDB76B}, {"DarkMagenta", 0x8B008B},
        {"DarkOliveGreen", 0x556B2F}, {"DarkOrange", 0xFF8C00}, {"DarkOrchid", 0x9932CC}, {"DarkRed", 0x8B0000},
        {"DarkSalmon", 0xE9967A}, {"DarkSeaGreen", 0x8FBC8F}, {"DarkSlateBlue", 0x483D8B},
        {"DarkSlateGray", 0x2F4F4F}, {"DarkTurquoise", 0x00CED1}, {"DarkViolet", 0x9400D3},
        {"DeepPink", 0xFF1493}, {"DeepSkyBlue", 0x00BFFF}, {"DimGray", 0x696969}, {"DodgerBlue", 0x1E90FF},
        {"FireBrick", 0xB22222}, {"FloralWhite", 0xFFFAF0}, {"ForestGreen", 0x228B22}, {"Fuchsia", 0xFF00FF},
        {"Gainsboro", 0xDCDCDC}, {"GhostWhite", 0xF8F8FF}, {"Gold", 0xFFD700}, {"GoldenRod", 0xDAA520},
        {"Gray", 0x808080}, {"Green", 0x008000}, {"GreenYellow", 0xADFF2F}, {"HoneyDew", 0xF0FFF0},
        {"HotPink", 0xFF69B4}, {"IndianRed", 0xCD5C5C}, {"Indigo", 0x4B0082}, {"Ivory", 0xFFFFF0},
        {"Khaki", 0xF0E68C}, {"Lavender", 0xE6E6FA}, {"LavenderBlush", 0xFFF0F5}, {"LawnGreen", 0x7CFC00},
        {"LemonChiffon", 0xFFFACD}, {"LightBlue", 0xADD8E6}, {"LightCoral", 0xF08080}, {"LightCyan", 0xE0FFFF},
        {"LightGoldenRodYellow", 0xFAFAD2}, {"LightGray", 0xD3D3D3}, {"LightGreen", 0x90EE90},
        {"LightPink", 0xFFB6C1}, {"LightSalmon", 0xFFA07A}, {"LightSeaGreen", 0x20B2AA},
        {"LightSkyBlue", 0x87CEFA}, {"LightSlateGray", 0x778899}, {"LightSteelBlue", 0xB0C4DE},
        {"LightYellow", 0xFFFFE0}, {"Lime", 0x00FF00}, {"LimeGreen", 0x32CD32}, {"Linen", 0xFAF0E6},
        {"Magenta", 0xFF00FF}, {"Maroon", 0x800000}, {"MediumAquaMarine", 0x66CDAA}, {"MediumBlue", 0x0000CD},
        {"MediumOrchid", 0xBA55D3}, {"MediumPurple", 0x9370DB}, {"MediumSeaGreen", 0x3CB371},
        {"MediumSlateBlue", 0x7B68EE}, {"MediumSpringGreen", 0x00FA9A}, {"MediumTurquoise", 0x48D1CC},
        {"MediumVioletRed", 0xC71585}, {"MidnightBlue", 0x191970}, {"MintCream", 0xF5FFFA},
        {"MistyRose", 0xFFE4E1}, {"Moccasin", 0xFFE4B5}, {"NavajoWhite", 0xFFDEAD}, {"Navy", 0x000080},
        {"OldLace", 0xFDF5E6}, {"Olive", 0x808000}, {"OliveDrab", 0x6B8E23}, {"Orange", 0xFFA500},
        {"OrangeRed", 0xFF4500}, {"Orchid", 0xDA70D6}, {"PaleGoldenRod", 0xEEE8AA}, {"PaleGreen", 0x98FB98},
        {"PaleTurquoise", 0xAFEEEE}, {"PaleVioletRed", 0xDB7093}, {"PapayaWhip", 0xFFEFD5},
        {"PeachPuff", 0xFFDAB9}, {"Peru", 0xCD853F}, {"Pink", 0xFFC0CB}, {"Plum", 0xDDA0DD},
        {"PowderBlue", 0xB0E0E6}, {"Purple", 0x800080}, {"Red", 0xFF0000}, {"RosyBrown", 0xBC8F8F},
        {"RoyalBlue", 0x4169E1}, {"SaddleBrown", 0x8B4513}, {"Salmon", 0xFA8072}, {"SandyBrown", 0xF4A460},
        {"SeaGreen", 0x2E8B57}, {"SeaShell", 0xFFF5EE}, {"Sienna", 0xA0522D}, {"Silver", 0xC0C0C0},
        {"SkyBlue", 0x87CEEB}, {"SlateBlue", 0x6A5ACD}, {"SlateGray", 0x708090}, {"Snow", 0xFFFAFA},
        {"SpringGreen", 0x00FF7F}, {"SteelBlue", 0x4682B4}, {"Tan", 0xD2B48C}, {"Teal", 0x008080},
        {"Thistle", 0xD8BFD8}, {"Tomato", 0xFF6347}, {"Turquoise", 0x40E0D0}, {"Violet", 0xEE82EE},
        {"Wheat", 0xF5DEB3}, {"White", 0xFFFFFF}, {"WhiteSmoke", 0xF5F5F5}, {"Yellow", 0xFFFF00},
        {"YellowGreen", 0x9ACD32},
    };
    static_assert(std::size(kCss) == 140);
    const auto table = CXNamedColors::Table();
    // The CSS names have to be the first 140 entries and in the same order, because both lists are
    // walked with one index. The other 39 are merely counted here.
    ASSERT_EQ(table.size(), 179u);
    int deviations = 0;
    for (size_t i = 0; i < std::size(kCss); ++i) {
        EXPECT_EQ(QString::fromLatin1(table[i].name).toLower(), QString::fromLatin1(kCss[i].name).toLower());
        // The list above is written with red in the highest byte and a COLORREF has it in the
        // lowest, so the bytes are taken apart and put together again.
        const COLORREF css = RGB(kCss[i].rgb >> 16, (kCss[i].rgb >> 8) & 0xFF, kCss[i].rgb & 0xFF);
        if (table[i].value != css)
            ++deviations;
        // Found by name in any case.
        EXPECT_EQ(CXNamedColors(QString::fromLatin1(kCss[i].name).toUpper()).m_color, table[i].value) << i;
    }
    // The next three lines name the deviations. CSS has 255, 235, 205 for BlanchedAlmond, 128 in
    // each part for Gray and 154, 205, 50 for YellowGreen. Correcting one of them in the table
    // means changing this count too.
    EXPECT_EQ(deviations, 3);
    EXPECT_EQ(CXNamedColors(u"BlanchedAlmond"_qs).m_color, RGB(255, 255, 205));
    EXPECT_EQ(CXNamedColors(u"gray"_qs).m_color, RGB(127, 127, 127));
    EXPECT_EQ(CXNamedColors(u"YellowGreen"_qs).m_color, RGB(139, 205, 50));
    // The "grey" spelling is not in the table, and an unknown name gives 0, which is black.
    EXPECT_EQ(CXNamedColors(u"grey"_qs).m_color, 0u);
}

TEST(NamedColors, SystemColoursFollowThePalette)
{
    // The palette belongs to the whole application, so it is kept here and put back after each
    // part; otherwise later tests would paint with these colours.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Highlight, QColor(10, 20, 30));
    palette.setColor(QPalette::Base, QColor(40, 50, 60));
    QGuiApplication::setPalette(palette);
    const struct {
        const char* name;
        // MenuHilight follows the same palette entry as Highlight, and "window" in lower case
        // shows that case does not matter here either.
        COLORREF expected;
    } cases[] = {{"Highlight", RGB(10, 20, 30)}, {"window", RGB(40, 50, 60)}, {"MenuHilight", RGB(10, 20, 30)}};
    for (const auto& c : cases) {
        const CXNamedColors color(QString::fromLatin1(c.name));
        EXPECT_TRUE(color.IsSystemColor()) << c.name;
        EXPECT_EQ(color.GetRGB(), c.expected) << c.name;
    }
    QGuiApplication::setPalette(saved);
    ScaledMeasurer measurer;
    // The tag's value is 7 characters at most, so only the short names reach the table.
    palette.setColor(QPalette::Base, QColor(200, 0, 0));
    QGuiApplication::setPalette(palette);
    const std::vector<DrawnRun> runs = Runs(u"<FONT color=Window>a</FONT><FONT color=Highlight>b</FONT>"_qs);
    // Put back before the ASSERT, which would leave the test at once on a failure and so skip the
    // restoring.
    QGuiApplication::setPalette(saved);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, 0xFFC80000);
    // "Highlight" has 9 characters and is cut to 7, which matches no name, so the run is black.
    // "Window" has 6 and gets through: 200 is 0xC8.
    EXPECT_EQ(runs[1].color, 0xFF000000);
}

// On a page with the real fonts: the red run paints red ink, the rest the text colour, all
// inside the frame.
TEST(HtmlText, PaintsItsRunsInTheirColours)
{
    // No measurer is set here, so the fonts decide the widths. The checks therefore count pixels
    // by colour instead of expecting exact positions.
    auto t = HtmlText(u"<P>Green <FONT color=#FF0000><STRONG>RED</STRONG></FONT></P>\r\n<P>more</P>\r\n"_qs, 200);
    t->m_rcBounds = CRect(20, 20, 220, 120);
    QImage target(300, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(0xFFFFFFFF);
    CDC dc;
    dc.AttachImage(&target);
    t->DrawContent(&dc);
    dc.EndPainting();
    int red = 0, green = 0, outside = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QColor c = target.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            // The same area as the bounds: 20 to 220 across and 20 to 120 down, given as width and
            // height.
            if (!QRect(20, 20, 200, 100).contains(x, y))
                ++outside;
            // Each comparison adds 0 or 1. Smoothed edge pixels are mixed with white and mostly
            // match neither colour, so the counts hold the solid cores of the strokes, and more
            // than 20 of each is enough.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            green += c.green() > 90 && c.red() < 60 && c.blue() < 60;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(green, 20);
    EXPECT_EQ(outside, 0);
}
