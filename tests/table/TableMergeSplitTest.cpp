// Merged ranges and split pieces of the form table: which selections make them, their
// rectangles and painting, the stores of the edited piece, and ranges or pieces that name
// rows or columns the table no longer has.
#include "TableFormFixture.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <gtest/gtest.h>

namespace {

// Pairs a recorder with a graphics object that draws into it, so that a test can read back the
// calls of one paint. The recorder is declared first because members are built in declaration
// order and the graphics object takes its address.
struct Painted {
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics{&recorder, 800, 600};
};

} // namespace

// A selection becomes a range only when its top-left and bottom-right corners both fall on cell
// corners and it spans more than one cell. Anything else leaves the list of ranges as it was.
TEST(TableMergeSplit, MergeNeedsBothCornersToBeCellCorners)
{
    struct Case {
        const char* what;
        CRect selection;
        int merged;
        int firstRow, firstColumn, lastRow, lastColumn;
    };
    // The cells are 100 wide and 50 high and the table starts at page position (100, 50). For the
    // second case, left 200 gives column 1, right 500 gives last column 3, and top 100 to bottom
    // 150 is row 1 alone.
    static const Case kCases[] = {
        {"two by two from the corner", CRect(100, 50, 300, 150), 1, 0, 0, 1, 1},
        {"a row of three cells", CRect(200, 100, 500, 150), 1, 1, 1, 1, 3},
        {"bottom-right not a cell corner", CRect(100, 50, 290, 150), 0, 0, 0, 0, 0},
        {"top-left not a cell corner", CRect(110, 50, 300, 150), 0, 0, 0, 0, 0},
        {"a single cell", CRect(200, 100, 300, 150), 0, 0, 0, 0, 0},
        {"an empty selection", CRect(), 0, 0, 0, 0, 0},
    };
    for (const Case& k : kCases) {
        auto t = FormTable();
        t->MergeCells(k.selection);
        ASSERT_EQ(t->m_mergedCells.GetCount(), k.merged) << k.what;
        // Without a range the list is empty, so the checks that read its front element have to be
        // passed over.
        if (!k.merged)
            continue;
        const MergedCell& m = *t->MergedCells().front();
        EXPECT_EQ(m.m_nFirstRow, k.firstRow) << k.what;
        EXPECT_EQ(m.m_nFirstColumn, k.firstColumn) << k.what;
        EXPECT_EQ(m.m_nLastRow, k.lastRow) << k.what;
        EXPECT_EQ(m.m_nLastColumn, k.lastColumn) << k.what;
        EXPECT_EQ(m.m_nFontSize, t->m_nCellFontSize) << k.what;
        // Turning the stored row and column indices back into a page rectangle has to give the
        // very selection that made the range.
        EXPECT_EQ(t->GetMergedCellPageRect(m), k.selection) << k.what;
    }
}

TEST(TableMergeSplit, ThreeWaySplitGivesThirdsWithTwoDividers)
{
    auto t = FormTable();
    // A first argument of 0 puts the pieces side by side, 1 stacks them. The rectangle is cell (1,
    // 1) in page coordinates.
    t->SplitCell(0, 3, CRect(200, 100, 300, 150));
    const auto pieces = t->SplitCells();
    ASSERT_EQ(pieces.size(), 3u);
    // Piece rectangles are relative to the table: the cell starts at 100, and thirds of its width
    // of 100 cut down to whole numbers give 133 and 166. Each piece is 33 wide, so the last one
    // ends at 199 and not at 200.
    static const int kLeft[] = {100, 133, 166};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(pieces[size_t(k)]->m_dStart, k / 3.0);
        EXPECT_EQ(pieces[size_t(k)]->m_bLast, k == 2);
        const Gdiplus::Rect r = t->GetSplitCellRect(*pieces[size_t(k)]);
        EXPECT_EQ(r.X, kLeft[k]) << k;
        EXPECT_EQ(r.Y, 50) << k;
        EXPECT_EQ(r.Width, 33) << k;
        EXPECT_EQ(r.Height, 50) << k;
        // The page rectangle is the same piece moved by the table's corner (100, 50). The middle
        // piece runs from 133 to 166 in the table and so from 233 to 266 on the page.
        EXPECT_EQ(t->GetSplitCellPageRect(*pieces[size_t(k)]), CRect(200 + kLeft[k] - 100, 100, 233 + kLeft[k] - 100, 150));
    }
    Painted p;
    t->DrawSplitCells(&p.graphics);
    // Each divider lies on the right edge of its piece: 100 + 33 = 133 and 133 + 33 = 166. The
    // piece marked as last draws none.
    const auto lines = p.recorder.Named("DrawLine");
    ASSERT_EQ(lines.size(), 2u) << "a divider after every piece but the last";
    EXPECT_FLOAT_EQ(lines[0].points.at(0).X, 133.0f);
    EXPECT_FLOAT_EQ(lines[1].points.at(0).X, 166.0f);

    // The same cell again: a second, overlapping set; stacked pieces divide along the bottom.
    t->SplitCell(1, 2, CRect(200, 100, 300, 150));
    // Splitting a cell again adds to the list and does not replace the earlier pieces: 3 + 2 = 5.
    // Index 3 is therefore the first stacked piece, the upper half of the cell, from 100 to 125.
    ASSERT_EQ(t->m_splitCells.GetCount(), 5);
    EXPECT_EQ(t->GetSplitCellPageRect(*t->SplitCells()[3]), CRect(200, 100, 300, 125));
    // Nothing for a corner that is no cell's, a count of 0 or an empty selection.
    t->SplitCell(0, 2, CRect(210, 100, 300, 150));
    t->SplitCell(0, 0, CRect(200, 100, 300, 150));
    t->SplitCell(0, 2, CRect());
    EXPECT_EQ(t->m_splitCells.GetCount(), 5);
}

TEST(TableMergeSplit, MergedRangePaintsOverTheGridInItsOwnOrTheTableColour)
{
    // The range's own colour counts only while its fill flag is set. The own colour is assigned in
    // both rounds, so the first round shows that the colour alone changes nothing.
    for (const BOOL own : {FALSE, TRUE}) {
        auto t = FormTable();
        t->m_clrFill = 0x123456;
        t->MergeCells(CRect(100, 50, 300, 150));
        MergedCell& m = *t->MergedCells().front();
        m.m_bFill = own;
        m.m_clrFill = 0x00FF00;
        m.m_strText = CString(QStringLiteral("joined"));
        Painted p;
        t->DrawMergedCells(&p.graphics);
        const auto fills = p.recorder.Named("FillRectangle");
        ASSERT_EQ(fills.size(), 1u);
        // Table colours keep red in the lowest byte, while the brush wants alpha, red, green,
        // blue. 0x123456 has red 0x56, green 0x34 and blue 0x12 and so turns into 0xFF563412.
        EXPECT_EQ(fills[0].brushColor, own ? 0xFF00FF00u : 0xFF563412u) << own;
        EXPECT_EQ(fills[0].points.at(0).X, 0.0f);
        EXPECT_EQ(p.recorder.Named("DrawRectangle").size(), 1u);
        const auto texts = p.recorder.Named("DrawString");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QStringLiteral("joined"));
        // The text is laid out over the whole range, two columns of 100, and not over its first
        // cell.
        EXPECT_FLOAT_EQ(texts[0].layout.Width, 200.0f);
    }
}

// The edit commands have two targets. While a split piece is under edit they change that piece and
// its edit copy; otherwise they change the cell named by their row and column.
TEST(TableMergeSplit, SymbolAndColoursGoToTheEditedPieceElseTheCell)
{
    auto t = FormTable();
    t->SplitCell(1, 2, CRect(200, 100, 300, 150));
    CRect rc;
    // The lower piece, as a click on it makes it the edited one.
    ASSERT_EQ(t->CellFromPoint(rc, 250, 130), t->m_pEditPiece);
    t->SetEditedCellSymbol(1, 1, 2, 0x4A);
    t->SetEditedCellTextColor(1, 1, 0x0000FF);
    t->SetEditedCellFillColor(1, 1, 0x00FF00);
    // This reference is to the piece in the table's list, not to the edit copy. It is read again
    // after StoreEditedCell, which therefore has to write into the same object.
    const ::SplitCell& lower = *t->SplitCells()[1];
    EXPECT_TRUE(lower.m_bSymbol);
    EXPECT_EQ(lower.m_clrText, 0x0000FFu);
    EXPECT_TRUE(lower.m_bFill);
    // Size choice 2 is stored as 10, and painting adds that amount to the table's cell font size.
    EXPECT_EQ(t->m_pEditPiece->nSymbolSize, 10);
    EXPECT_EQ(t->m_pEditPiece->clrFill, 0x00FF00u);
    EXPECT_FALSE(t->CellAt(1, 1)->bSymbol) << "the host cell keeps its own";
    EXPECT_FALSE(t->SplitCells()[0]->m_bSymbol);
    Painted p;
    t->DrawSplitCells(&p.graphics);
    const auto texts = p.recorder.Named("DrawString");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].fontFamily, QStringLiteral("Wingdings"));
    EXPECT_FLOAT_EQ(texts[0].fontSize, float(t->m_nCellFontSize + 10));
    EXPECT_EQ(texts[0].text, QString(QChar(0x4A)));

    // The edited text goes back into the piece, not into the cell.
    CopyToFixed(t->m_pEditPiece->szText, QStringLiteral("typed"));
    // Typing changes only the buffer of the edit copy. This call carries the text over to the
    // piece it was loaded from.
    t->StoreEditedCell();
    EXPECT_EQ(lower.m_strText.ToQString(), QStringLiteral("typed"));

    // With a plain cell under edit the commands change that cell; outside the grid nothing.
    ASSERT_EQ(t->CellFromPoint(rc, 150, 60), t->CellAt(0, 0));
    EXPECT_TRUE(t->m_rcEditPiece.IsRectEmpty());
    // The text colour command takes the column first, while the fill and symbol commands take the
    // row first. All three calls here mean row 3, column 2.
    t->SetEditedCellTextColor(2, 3, 0x0000FF);
    t->SetEditedCellFillColor(3, 2, 0x00FF00);
    t->SetEditedCellSymbol(3, 2, 1, 0x41);
    EXPECT_EQ(t->CellAt(3, 2)->clrText, 0x0000FFu);
    EXPECT_TRUE(t->CellAt(3, 2)->bFill);
    EXPECT_TRUE(t->CellAt(3, 2)->bSymbol);
    // Rows and columns run from 0 to 3, so each pair is just outside on one side. The commands
    // have to check both indices before they reach for a cell.
    for (const auto& [r, c] : {std::pair{4, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
        t->SetEditedCellTextColor(c, r, 1);
        t->SetEditedCellFillColor(r, c, 1);
        t->SetEditedCellSymbol(r, c, 1, 0x41);
    }
}

TEST(TableMergeSplit, RangesAndPiecesNamingMissingCellsAreDroppedOrPassedOver)
{
    auto t = FormTable();
    t->MergeCells(CRect(300, 150, 500, 250)); // rows 2..3, columns 2..3
    t->SplitCell(0, 2, CRect(400, 200, 500, 250)); // cell (3, 3)
    t->SplitCell(0, 2, CRect(100, 50, 200, 100));  // cell (0, 0)
    // Deleting row 3 leaves rows 0 to 2. The range ended in row 3 and is dropped whole, not
    // shortened; of the four pieces the two in cell (3, 3) go and the two in (0, 0) stay.
    t->DeleteRow(3);
    EXPECT_EQ(t->m_mergedCells.GetCount(), 0) << "its last row is gone";
    EXPECT_EQ(t->m_splitCells.GetCount(), 2) << "the pieces of (3, 3) are gone";
    // Pieces are kept or dropped by their column number alone. Column 0 exists again once its
    // neighbour has moved up, so its two pieces remain.
    t->DeleteColumn(0);
    EXPECT_EQ(t->m_splitCells.GetCount(), 2) << "column 0 still exists after the shift";

    // A piece read from a file that names a row the table never had paints and hits nothing.
    auto* stray = new ::SplitCell;
    stray->m_nRow = 40;
    stray->m_nColumn = 0;
    stray->m_dEnd = 1.0;
    stray->m_strText = CString(QStringLiteral("x"));
    t->m_splitCells.AddTail(stray);
    // The first corner of this range is a real cell, but its last row and column lie beyond the
    // table. Painting passes over the whole range and does not cut it down to the cells that
    // exist.
    auto* wide = new MergedCell;
    wide->m_nFirstRow = 0;
    wide->m_nFirstColumn = 0;
    wide->m_nLastRow = 9;
    wide->m_nLastColumn = 9;
    t->m_mergedCells.AddTail(wide);
    Painted p;
    t->DrawMergedCells(&p.graphics);
    t->DrawSplitCells(&p.graphics);
    EXPECT_TRUE(p.recorder.Named("FillRectangle").empty());
    EXPECT_TRUE(p.recorder.Named("DrawString").empty());
    CRect rc;
    // The point lies inside the area the oversized range would cover, so hit testing has to skip
    // that range as painting does. Column 1 is at 200 to 300 and row 0 at 50 to 100.
    EXPECT_EQ(t->CellFromPoint(rc, 250, 60), t->CellAt(0, 1)) << "falls through to the plain cell";
}
