// The text pass: headings, cell texts and symbols, and the sums of the total row and column.
#include "support/FakePageView.h"
#include "table/CTableObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <gtest/gtest.h>

using Gdiplus::GraphicsCall;

namespace {

// A design-1 table of 4 rows (a heading row, three data rows) and 3 columns (a heading
// column, two data columns), no title.
std::unique_ptr<CTableObject> Table(int rows = 4, int columns = 3)
{
    // The counts include the heading row and column, and a total row and column if there are any,
    // but CellAt and Put count data cells from 0: cell (0, 0) is the one right of and below the
    // headings. The bounds give 40 a row, and 300 / columns a column.
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_rcBounds = CRect(0, 0, 300, 40 * rows);
    t->m_bNoTitle = TRUE;
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->CreateDefaultCells();
    return t;
}

void Put(CTableObject& t, int r, int c, const QString& text) { CopyToFixed(t.CellAt(r, c)->szText, text); }

std::vector<GraphicsCall> Strings(CTableObject& t)
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    t.DrawOnView(&g);
    return recorder.Named("DrawString");
}

// The strings drawn whose layout rectangle starts at (x, y).
QStringList At(const std::vector<GraphicsCall>& calls, float x, float y)
{
    QStringList out;
    // Exact float comparison works because the positions looked for, such as 100 or 225, are exact
    // in a float. All matches are returned, so comparing with a one-entry list also shows that no
    // other string starts there.
    for (const GraphicsCall& c : calls)
        if (c.layout.X == x && c.layout.Y == y)
            out << c.text;
    return out;
}

} // namespace

TEST(TableText, TotalsFormat)
{
    // A total has two decimals unless they would be 00. 2.005 is stored as slightly less than
    // that, rounds to 2.00 and so shows as 2.
    struct {
        double sum;
        const char* text;
    } const cases[] = {{15.5, "15.50"}, {5, "5"}, {0, "0"}, {2.005, "2"}, {-3, "-3"}, {1234.567, "1234.57"}};
    for (const auto& c : cases)
        EXPECT_EQ(CTableObject::FormatTotal(c.sum), c.text) << c.sum;
}

TEST(TableText, NumericLines)
{
    auto t = Table();
    // Digits and points are what counts: an empty text passes, and so does 1.2.3, while a sign or
    // a decimal comma does not.
    struct {
        const char* text;
        BOOL numeric;
    } const cases[] = {{"12", TRUE}, {"3.5", TRUE}, {"", TRUE}, {"1.2.3", TRUE}, {"-4", FALSE}, {"1,5", FALSE}, {"x", FALSE}};
    for (const auto& c : cases) {
        // Cell (1, 0) lies in both column 0 and row 1, so one text serves the two calls below; the
        // other cells are empty, which counts as numeric.
        Put(*t, 1, 0, QString::fromUtf8(c.text));
        EXPECT_EQ(t->IsNumericLine(0, TRUE), c.numeric) << c.text;
        EXPECT_EQ(t->IsNumericLine(1, FALSE), c.numeric) << c.text;
    }
}

TEST(TableText, TotalRowSumsNumericColumnsAndKeepsTheOthersText)
{
    FakePageView view;
    auto t = Table(5, 3);   // heading row, data rows 0..2, total row (data row 3)
    t->m_bTotalRow = TRUE;
    Put(*t, 0, 0, "12");
    Put(*t, 1, 0, "3.5");
    Put(*t, 0, 1, "-4");
    // Data row 3 is the total row itself. Its text is drawn where the column has no sum; in column
    // 0 the sum 12 + 3.5 is drawn there.
    Put(*t, 3, 1, "own");
    const auto calls = Strings(*t);
    // Columns are 100 wide, rows 40 high: data column 0 is at x 100, the total row at y 160.
    EXPECT_EQ(At(calls, 100, 160), QStringList{"15.50"});
    EXPECT_EQ(At(calls, 200, 160), QStringList{"own"}) << "a column with -4 is not summed";
    EXPECT_EQ(At(calls, 0, 160), QStringList{"Total"});
}

TEST(TableText, TotalColumnAndGrandTotal)
{
    FakePageView view;
    auto t = Table(4, 4);   // heading row, data rows 0..1, total row; heading column, data 0..1, total column
    t->m_bTotalRow = TRUE;
    t->m_bTotalColumn = TRUE;
    Put(*t, 0, 0, "2");
    Put(*t, 0, 1, "3");
    Put(*t, 1, 0, "1");
    Put(*t, 1, 1, "x");   // row 1 is not numeric
    const auto calls = Strings(*t);
    // Four columns share 300, 75 each, so the total column starts at x 225. Row 0 gives 2 + 3 = 5.
    EXPECT_EQ(At(calls, 225, 40), QStringList{"5"});
    EXPECT_TRUE(At(calls, 225, 80).isEmpty()) << "a row that is not numeric shows no sum";
    // Row 1 is left out whole, its 1 included. Adding up the column sums would give 3 instead (2 +
    // 1, with the column of the x left out), so the 5 comes from the rows.
    EXPECT_EQ(At(calls, 225, 120), QStringList{"5"}) << "the grand total of the numeric rows";
    EXPECT_EQ(At(calls, 225, 0), QStringList{"Total"});
    EXPECT_EQ(At(calls, 0, 120), QStringList{"Total"});
}

TEST(TableText, HeadingsAndCellStyles)
{
    FakePageView view;
    auto t = Table();
    t->m_clrCellText = RGB(0, 128, 0);
    Put(*t, 0, 0, "plain");
    Put(*t, 1, 0, "sized");
    // Giving a size is enough to make the cell a styled one: it no longer takes the table's
    // m_clrCellText but draws in its own black, at 15 where the plain cell has 13.
    t->CellAt(1, 0)->nSymbolSize = 2;
    TableCellRecord& symbol = *t->CellAt(2, 0);
    symbol.bSymbol = TRUE;
    symbol.nSymbolFont = 2;
    symbol.nCharCode = 0x4A;
    TableCellRecord& fallback = *t->CellAt(2, 1);
    fallback.bSymbol = TRUE;
    Put(*t, 2, 1, "text");
    const auto calls = Strings(*t);
    // The pointer leads into calls and is good as long as that vector is. Null means not drawn,
    // hence an ASSERT_TRUE before a result is dereferenced.
    auto find = [&](const QString& text) -> const GraphicsCall* {
        for (const GraphicsCall& c : calls)
            if (c.text == text)
                return &c;
        return nullptr;
    };
    ASSERT_TRUE(find("C1"));
    EXPECT_EQ(find("C1")->layout.X, 100.0f) << "column record 0 names data column 0";
    ASSERT_TRUE(find("R1"));
    EXPECT_EQ(find("R1")->layout.Y, 40.0f);
    EXPECT_FALSE(find("C3")) << "the last column record is not displayed";
    ASSERT_TRUE(find("plain"));
    EXPECT_EQ(find("plain")->brushColor, 0xFF008000u);
    EXPECT_EQ(find("plain")->fontSize, 13.0f);
    ASSERT_TRUE(find("sized"));
    EXPECT_EQ(find("sized")->brushColor, 0xFF000000u) << "a styled cell draws in its own colour";
    EXPECT_EQ(find("sized")->fontSize, 15.0f);
    ASSERT_TRUE(find("J"));
    EXPECT_EQ(find("J")->fontFamily, "Wingdings");
    EXPECT_TRUE(find("text")) << "symbol font 0 falls back to the text";
}

TEST(TableText, SpanWhoseMajorEqualsTheNameFillsTheHeading)
{
    FakePageView view;
    auto t = Table(4, 4);
    // Column records 0 and 1 share one major text under sub types 1 and 3 and are drawn as a
    // single heading: two columns of 75 make the 150 checked below.
    for (int e = 0; e < 2; ++e) {
        t->m_pColumns[e].nSubType = e == 0 ? 1 : 3;
        CopyToFixed(t->m_pColumns[e].szMajor, QStringLiteral("Span"));
    }
    CopyToFixed(t->m_pColumns[1].szName, QStringLiteral("Span"));
    const auto calls = Strings(*t);
    int major = 0;
    for (const GraphicsCall& c : calls) {
        if (c.text == "Span") {
            ++major;
            EXPECT_EQ(c.layout.Height, 40.0f);
            EXPECT_EQ(c.layout.Width, 150.0f);
        }
    }
    EXPECT_EQ(major, 1) << "a name equal to its major text is not drawn";
}

namespace {

// A form table of `rows` x 2 cells of 100 x 20 at (10, 10).
std::unique_ptr<CTableObject> Form(int rows)
{
    auto t = std::make_unique<CTableObject>();
    t->ApplyDesign(752);
    t->m_rcBounds = CRect(10, 10, 210, 10 + 20 * rows);
    t->m_nRows = rows;
    t->m_nColumns = 2;
    t->CreateEmptyCells();
    // Row heights and column widths are written after CreateEmptyCells, and they must agree with
    // the bounds set above: 20 a row and 2 x 100 across.
    for (int r = 0; r < rows; ++r)
        t->m_pRows[r].fHeight = 20.0f;
    for (int c = 0; c < 2; ++c)
        t->m_pColumns[c].fWidth = 100.0f;
    return t;
}

} // namespace

TEST(TableText, FormTableCellsShowTheirFillSymbolOrText)
{
    FakePageView view;
    auto t = Form(3);
    Put(*t, 0, 0, "plain");
    Put(*t, 0, 1, "bold red");
    t->CellAt(0, 1)->nStyle = 1;
    t->CellAt(0, 1)->clrText = RGB(255, 0, 0);
    t->CellAt(1, 0)->bFill = TRUE;
    t->CellAt(1, 0)->clrFill = RGB(0, 0, 255);
    Put(*t, 1, 0, "on blue");
    t->CellAt(2, 1)->bSymbol = TRUE;
    t->CellAt(2, 1)->nSymbolFont = 2;
    t->CellAt(2, 1)->nCharCode = 0x4A;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    t->DrawOnView(&g);
    struct Expect {
        const char* text;
        float x, y;
        const char* face;
        int style;
        Gdiplus::ARGB color;
    };
    // Positions are relative to the table's corner, so its place at (10, 10) does not show in
    // them. The order is that of drawing, row by row, and the two empty cells of the six draw no
    // string.
    static constexpr Expect kTexts[] = {
        {"plain", 0, 0, "Arial", 0, 0xFF000000},
        {"bold red", 100, 0, "Arial", 1, 0xFFFF0000},
        {"on blue", 0, 20, "Arial", 0, 0xFF000000},
        {"J", 100, 40, "Wingdings", 0, 0xFF000000},
    };
    const auto strings = recorder.Named("DrawString");
    ASSERT_EQ(strings.size(), std::size(kTexts));
    for (size_t i = 0; i < strings.size(); ++i) {
        const Expect& e = kTexts[i];
        EXPECT_EQ(strings[i].text, e.text);
        EXPECT_EQ(strings[i].layout.X, e.x) << e.text;
        EXPECT_EQ(strings[i].layout.Y, e.y) << e.text;
        EXPECT_EQ(strings[i].fontStyle, e.style) << e.text;
        EXPECT_EQ(strings[i].brushColor, e.color) << e.text;
        EXPECT_EQ(strings[i].fontFamily, e.face) << e.text;
    }
    // The rectangle is recorded in table coordinates, so its corner goes through the world
    // transform: (0, 20) for row 1 becomes (10, 30) on the device.
    bool blue = false;
    for (const GraphicsCall& c : recorder.Named("FillRectangle"))
        blue |= c.brushColor == 0xFF0000FF && c.worldToDevice.map(QPointF(c.points.at(0).X, c.points.at(0).Y)) == QPointF(10, 30);
    EXPECT_TRUE(blue) << "the filled cell under its text";
}

TEST(TableText, ALongFormPaintsTheRowsOnShow)
{
    FakePageView view;
    auto t = Form(1000);
    for (int r = 0; r < 1000; ++r)
        Put(*t, r, 0, QString::number(r));
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    // Scrolled down to rows 500..519.
    g.TranslateTransform(0.0f, -10010.0f);
    // Row 500 starts at 10 + 500 x 20 = 10010, so the shift brings it to the top edge, and a
    // height of 400 holds 20 rows of 20.
    t->DrawOnView(&g);
    QStringList texts;
    for (const GraphicsCall& c : recorder.Named("DrawString"))
        texts << c.text;
    ASSERT_FALSE(texts.isEmpty());
    // One text a row, since column 1 is empty: 20 rows on show and up to four at the edges.
    EXPECT_LE(texts.size(), 24) << "a screenful and its edges";
    for (int r = 500; r < 520; ++r)
        EXPECT_TRUE(texts.contains(QString::number(r))) << r;
    // Lines are limited to the rows on show as well; one for each of the 1000 rows would be far
    // past 30.
    EXPECT_LE(recorder.Named("DrawLine").size(), 30u);
}
