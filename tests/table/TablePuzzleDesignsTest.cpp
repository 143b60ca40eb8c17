// Word Puzzle and SUDOKU on the recording graphics: lines every whole cell step, the texts a
// cell's first character decides, and the SUDOKU's thick lines after the third and sixth cell.
#include "TableDesignFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace design_test;

namespace {

// Gives outer and inner lines different colours, so that a test can pick them out by pen, and a
// line width of 3, by which the SUDOKU's thick lines are told from the thin ones.
std::unique_ptr<CTableObject> Puzzle(int32_t design, int32_t rows, int32_t columns, int32_t width, int32_t height)
{
    auto t = DesignTable(design, rows, columns, width, height);
    t->m_clrLine = kOuter;
    t->m_clrVertLine = kInner;
    t->m_nLineWidth = 3;
    return t;
}

// Finds the first recorded string with exactly this text, or null if there is none, so callers
// have to check before using it. The pointer leads into the caller's vector and is good only as
// long as that vector lives unchanged.
const Gdiplus::GraphicsCall* StringOf(const std::vector<Gdiplus::GraphicsCall>& strings, const QString& text)
{
    for (const auto& s : strings)
        if (s.text == text)
            return &s;
    return nullptr;
}

} // namespace

TEST(TablePuzzleDesigns, WordPuzzleLinesAndCells)
{
    // 300 x 200 with 10 columns and 5 rows: cells 30 wide and 40 high.
    auto t = Puzzle(35, 5, 10, 300, 200);
    // The first character decides. A digit from 1 up gives a clue of at most two characters (12,
    // and 7u from 7up), a letter is drawn alone (A from Apple), a full stop or a zero blackens the
    // cell, and a space draws nothing. The six texts thus give three strings and two black
    // squares.
    t->SetCellText(0, 0, QStringLiteral("12"));
    t->SetCellText(0, 1, QStringLiteral("Apple"));
    t->SetCellText(0, 2, QStringLiteral("."));
    t->SetCellText(1, 0, QStringLiteral("0"));
    t->SetCellText(1, 1, QStringLiteral(" "));
    t->SetCellText(1, 2, QStringLiteral("7up"));
    // Fills and styles of the cells play no part.
    t->m_pCells[1].bFill = TRUE;
    t->m_pCells[1].nStyle = 3;
    Painting p(*t);

    std::vector<float> xs, ys;
    // Sorts the lines by direction and keeps one position for each. Ten columns have nine inner
    // verticals, five rows four inner horizontals; the comparison below also fixes their order.
    for (const Segment& s : p.Lines(kInner))
        (Vertical(s) ? xs : ys).push_back(Vertical(s) ? float(s.a.x()) : float(s.a.y()));
    EXPECT_EQ(xs, (std::vector<float>{30, 60, 90, 120, 150, 180, 210, 240, 270}));
    EXPECT_EQ(ys, (std::vector<float>{40, 80, 120, 160}));

    const auto strings = p.Named("DrawString");
    ASSERT_EQ(strings.size(), 3u);
    const auto* clue = StringOf(strings, QStringLiteral("12"));
    ASSERT_TRUE(clue);
    EXPECT_EQ(QRectF(clue->layout.X, clue->layout.Y, clue->layout.Width, clue->layout.Height), QRectF(0, 0, 30, 40));
    EXPECT_EQ(clue->alignment, Gdiplus::StringAlignmentNear);
    EXPECT_EQ(clue->lineAlignment, Gdiplus::StringAlignmentNear);
    const auto* letter = StringOf(strings, QStringLiteral("A"));
    ASSERT_TRUE(letter);
    EXPECT_FLOAT_EQ(letter->layout.X, 30.0f);
    EXPECT_EQ(letter->alignment, Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(letter->lineAlignment, Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(letter->fontStyle, Gdiplus::FontStyleRegular);
    const auto* number = StringOf(strings, QStringLiteral("7u"));
    ASSERT_TRUE(number) << "a clue number keeps its first two characters";
    // The letter in column 1 is drawn before this clue, so the alignment has to be set back for
    // each cell and must not carry over from the one before.
    EXPECT_EQ(number->alignment, Gdiplus::StringAlignmentNear) << "after a centred letter";

    // The full stop and the zero are black squares; the space stays empty.
    std::vector<QRectF> black;
    for (const auto& f : p.Named("FillRectangle"))
        if (f.brushColor == 0xFF000000)
            black.push_back(Painting::Box(f));
    // The square of row 1, column 0 comes before that of row 0, column 2: the cells are painted
    // column by column, and this comparison depends on that order.
    EXPECT_EQ(black, (std::vector<QRectF>{QRectF(0, 40, 30, 40), QRectF(60, 0, 30, 40)}));
}

TEST(TablePuzzleDesigns, WordPuzzleCellsStartAtTheExactQuotients)
{
    // 100 / 3 columns: lines at whole steps of 33, texts at 33.33.
    auto t = Puzzle(35, 1, 3, 100, 30);
    t->SetCellText(0, 2, QStringLiteral("Z"));
    Painting p(*t);
    std::vector<float> xs;
    for (const Segment& s : p.Lines(kInner))
        xs.push_back(float(s.a.x()));
    // Lines and texts use different steps. Lines take the whole part of 100 / 3, giving 33 and 66,
    // while the text of column 2 starts at 66.67. With a single row there are no horizontals, so
    // each line's x can be taken as it is.
    EXPECT_EQ(xs, (std::vector<float>{33, 66}));
    const auto strings = p.Named("DrawString");
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_FLOAT_EQ(strings[0].layout.X, 2 * (100.0f / 3.0f));
}

TEST(TablePuzzleDesigns, SudokuDigitsAndThickLinesAfterTheThirdAndSixthCell)
{
    // Cells are 30 by 30, so the lines after the third and sixth cell are at 90 and 180. The table
    // is made 12 columns wide to show that the line after the ninth, at 270, stays thin.
    auto t = Puzzle(36, 9, 12, 360, 270);
    t->SetCellText(0, 0, QStringLiteral("45"));
    t->SetCellText(0, 1, QStringLiteral("0"));
    t->SetCellText(0, 2, QStringLiteral("x"));
    t->SetCellText(8, 11, QStringLiteral("9"));
    Painting p(*t);
    std::vector<float> thickX, thickY;
    size_t thin = 0;
    for (const Segment& s : p.Lines(kOuter)) {
        if (s.width == 3.0f)
            (Vertical(s) ? thickX : thickY).push_back(Vertical(s) ? float(s.a.x()) : float(s.a.y()));
        else
            ++thin;
    }
    EXPECT_EQ(thickX, (std::vector<float>{90, 180}));
    EXPECT_EQ(thickY, (std::vector<float>{90, 180}));
    // In this design the inner lines have the outer colour. There are 11 verticals and 8
    // horizontals, and two of each are thick, which leaves 15 thin ones.
    EXPECT_EQ(thin, size_t(11 - 2 + 8 - 2));
    std::vector<QString> texts;
    for (const auto& s : p.Named("DrawString"))
        texts.push_back(s.text);
    // Only the first digit of 45 is drawn, and neither the zero nor the letter leaves a text.
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("4"), QStringLiteral("9")}));
}
