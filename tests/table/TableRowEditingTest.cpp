// Row and column editing: span markers kept whole on insert and delete, the last row or
// column kept, checked indices, swapping, the highlight toggle and committing a heading.
#include "TableFormFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects the span marker of each row: 1 starts a span, 2 is inside it, 3 ends it and 0 belongs
// to none. Rows 0 and 1 joined in a table of four read 1, 3, 0, 0.
std::vector<int> RowSpans(const CTableObject& t)
{
    std::vector<int> out;
    for (int r = 0; r < t.m_nRows; ++r)
        out.push_back(t.m_pRows[r].nSubType);
    return out;
}

// Sets the markers and names every row of a span, leaving the others without a name, so that a row
// joining a span can be seen to take the name too. The vector needs an entry for each row of the
// table.
void SetRowSpans(CTableObject& t, const std::vector<int>& spans)
{
    for (int r = 0; r < t.m_nRows; ++r) {
        t.m_pRows[r].nSubType = spans[size_t(r)];
        CopyToFixed(t.m_pRows[r].szMajor, spans[size_t(r)] ? QStringLiteral("Span") : QString());
    }
}

} // namespace

TEST(TableRowEditing, SpanMarkersAreRepairedOnInsertAndDelete)
{
    enum Op { InsertBefore, InsertAfter, Delete };
    struct Case {
        const char* what;
        std::vector<int> before;
        Op op;
        int index;
        std::vector<int> after;
    };
    // An inserted row's marker follows from the row it is placed against: before a 2 or a 3 it
    // becomes 2, before a 1 it stays 0. On delete the neighbour takes over the lost end, so 1, 2,
    // 3 without its first row becomes 1, 3; a span cut to one row is no span and its marker goes
    // to 0.
    const Case kCases[] = {
        {"before a row inside a span joins it", {1, 2, 3, 0}, InsertBefore, 1, {1, 2, 2, 3, 0}},
        {"before a span's last row joins it", {1, 3, 0, 0}, InsertBefore, 1, {1, 2, 3, 0, 0}},
        {"before a span's first row stays out", {0, 1, 3, 0}, InsertBefore, 1, {0, 0, 1, 3, 0}},
        {"after a span's last row joins it", {1, 3, 0, 0}, InsertAfter, 1, {1, 3, 2, 0, 0}},
        {"appended after the last row stays out", {0, 0, 1, 3}, InsertBefore, 4, {0, 0, 1, 3, 0}},
        {"first of a two-row span: the other has none", {1, 3, 0, 0}, Delete, 0, {0, 0, 0}},
        {"first of a longer span: the next starts it", {1, 2, 3, 0}, Delete, 0, {1, 3, 0}},
        {"last of a two-row span", {0, 1, 3, 0}, Delete, 2, {0, 0, 0}},
        {"last of a longer span: the one before ends it", {1, 2, 3, 0}, Delete, 2, {1, 3, 0}},
    };
    for (const Case& k : kCases) {
        auto t = FormTable(4, 3, 1);
        SetRowSpans(*t, k.before);
        // This text in the last row shows whether the cells move along with their rows.
        CopyToFixed(t->CellAt(3, 2)->szText, QStringLiteral("last"));
        if (k.op == Delete)
            t->DeleteRow(k.index);
        else
            t->InsertRow(k.index, k.op == InsertBefore);
        EXPECT_EQ(RowSpans(*t), k.after) << k.what;
        for (int r = 0; r < t->m_nRows; ++r)
            for (int c = 0; c < t->m_nColumns; ++c)
                ASSERT_EQ(t->CellAt(r, c)->nRow, r) << k.what;
        if (k.op != Delete) {
            // The new row takes the given index when inserted before it, and the next one when
            // inserted after it. An index equal to the row count, 4 here, is accepted before and
            // appends.
            const int added = k.op == InsertBefore ? k.index : k.index + 1;
            EXPECT_EQ(QString::fromUtf16(t->m_pRows[added].szMajor), k.after[size_t(added)] ? "Span" : "") << k.what;
            EXPECT_FLOAT_EQ(t->m_pRows[added].fHeight, 50.0f) << k.what;
            EXPECT_EQ(t->CellAt(added, 0)->nAlign, 1) << k.what;
            // The old last row ends up at row 4 after an insert, with its text. In the appended
            // case row 4 is the new row itself, which has to be empty.
            EXPECT_EQ(FixedText(t->CellAt(4, 2)->szText), added == 4 ? "" : "last") << k.what;
        }
    }
}

TEST(TableRowEditing, ColumnsMoveTheirCellsAndTheLastRowOrColumnStays)
{
    auto t = FormTable(2, 3, 800);
    CopyToFixed(t->CellAt(1, 2)->szText, QStringLiteral("x"));
    // The text starts in column 2 and follows its column to 3. Deleting the inserted column
    // further down brings it back to 2.
    t->InsertColumn(1);
    ASSERT_EQ(t->m_nColumns, 4);
    EXPECT_EQ(FixedText(t->CellAt(1, 3)->szText), "x");
    EXPECT_EQ(t->CellAt(1, 3)->nColumn, 3);
    EXPECT_EQ(t->CellAt(0, 1)->clrFill, 0xF0CAA6u) << "a chart kind's new cell fill";
    t->InsertColumn(4);
    EXPECT_EQ(t->m_nColumns, 5) << "the count appends";
    t->DeleteColumn(1);
    EXPECT_EQ(FixedText(t->CellAt(1, 2)->szText), "x");

    auto one = FormTable(1, 1);
    // A table keeps at least one row and one column, so both calls on a 1 by 1 table have to leave
    // it as it is.
    one->DeleteRow(0);
    one->DeleteColumn(0);
    EXPECT_EQ(one->m_nRows, 1);
    EXPECT_EQ(one->m_nColumns, 1);
}

TEST(TableRowEditing, IndicesOutsideTheTableChangeNothing)
{
    auto t = FormTable(3, 3, 1);
    // 3 is the count of rows and columns, one past the last index. Inserting before it is a valid
    // append, so those two calls replace it with -1 and 4; inserting after row 3 stays invalid,
    // since there is no such row.
    for (const int bad : {-1, 3, 1000}) {
        t->DeleteRow(bad);
        t->DeleteColumn(bad);
        t->HighlightRow(bad, TRUE, 1, 255);
        t->HighlightColumn(bad, TRUE, 1, 255);
        // Both positions are tried, because one good index does not make the swap valid.
        t->SwapRows(bad, 0);
        t->SwapRows(0, bad);
        t->InsertRow(bad, FALSE);
        t->InsertRow(bad == 3 ? -1 : bad, TRUE);
        t->InsertColumn(bad == 3 ? 4 : bad);
    }
    EXPECT_EQ(t->m_nRows, 3);
    EXPECT_EQ(t->m_nColumns, 3);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(t->m_pCells[i].bFill);
}

TEST(TableRowEditing, HighlightTogglesAndTemplatesIgnoreIt)
{
    auto t = FormTable(3, 3, 1);
    // The arguments after the index are the fill flag, the cell style and the text colour. Only
    // the highlight flag of the row toggles; style and fill of the cells are set to whatever is
    // passed, each time.
    t->HighlightRow(1, FALSE, 1, 0);
    EXPECT_TRUE(t->m_pRows[1].bHighlight);
    EXPECT_EQ(t->CellAt(1, 2)->nStyle, 1);
    t->HighlightRow(1, FALSE, 1, 0);
    EXPECT_FALSE(t->m_pRows[1].bHighlight) << "twice toggles the flag off";
    EXPECT_EQ(t->CellAt(1, 2)->nStyle, 1) << "and leaves the cells bold";
    // A column passes the text colour on to its heading as well as to its cells. The later call
    // with FALSE and 0 takes fill and both colours back.
    t->HighlightColumn(2, TRUE, 0, 255);
    EXPECT_TRUE(t->CellAt(0, 2)->bFill);
    EXPECT_EQ(t->CellAt(0, 2)->clrText, 255u);
    EXPECT_EQ(t->m_pColumns[2].clrHeadingText, 255u);
    t->HighlightRow(1, FALSE, 0, 0);
    t->HighlightColumn(2, FALSE, 0, 0);
    EXPECT_EQ(t->CellAt(1, 2)->nStyle, 0);
    EXPECT_FALSE(t->CellAt(0, 2)->bFill);
    EXPECT_EQ(t->m_pColumns[2].clrHeadingText, 0u);

    // For these kinds both calls have to return before they change anything, the row or column
    // flag as well as the cells.
    for (const int kind : {37, 500, 914}) {
        auto tpl = FormTable(3, 3, kind);
        tpl->HighlightRow(0, TRUE, 3, 255);
        tpl->HighlightColumn(0, TRUE, 3, 255);
        EXPECT_FALSE(tpl->m_pRows[0].bHighlight) << kind;
        EXPECT_FALSE(tpl->m_pColumns[0].bHighlight) << kind;
        EXPECT_EQ(tpl->CellAt(0, 0)->nStyle, 0) << kind;
    }
}

TEST(TableRowEditing, SwapExchangesCellContentsButNotRowRecords)
{
    auto t = FormTable(3, 2, 1);
    CopyToFixed(t->CellAt(0, 1)->szText, QStringLiteral("top"));
    t->CellAt(0, 1)->nStyle = 2;
    t->CellAt(0, 1)->bFill = TRUE;
    CopyToFixed(t->m_pRows[0].szName, QStringLiteral("First"));
    // Text and fill change places, while the style stays with the position and the row keeps its
    // name. The text from (0, 1) therefore arrives in row 1 without its style 2.
    t->SwapRows(0, 1);
    EXPECT_EQ(FixedText(t->CellAt(1, 1)->szText), "top");
    EXPECT_TRUE(t->CellAt(1, 1)->bFill);
    EXPECT_EQ(t->CellAt(0, 1)->nStyle, 2) << "the style stays in place";
    EXPECT_EQ(FixedText(t->m_pRows[0].szName, kTableNameChars), "First");
}

TEST(TableRowEditing, ClipboardCutPastesIntoTheFirstRowsAndTheLastCopyWins)
{
    auto t = FormTable(5, 2, 1);
    for (int r = 0; r < 5; ++r)
        CopyToFixed(t->CellAt(r, 0)->szText, QString::number(r));
    t->m_nSelType = 1;
    t->m_nSelFirst = 0;
    t->m_nSelLast = 1;
    // Selection type 1 means rows and TRUE cuts, so rows 0 and 1 are taken and emptied.
    t->CopySelection(TRUE);
    EXPECT_EQ(FixedText(t->CellAt(0, 0)->szText), "");
    t->m_nSelFirst = 2;
    t->m_nSelLast = 4;
    // Two copied rows meet three selected ones. The paste fills the selection from its first row,
    // 2 and 3, and stops when the copied rows run out; it does not repeat them.
    t->PasteSelection();
    EXPECT_EQ(FixedText(t->CellAt(2, 0)->szText), "0");
    EXPECT_EQ(FixedText(t->CellAt(3, 0)->szText), "1");
    EXPECT_EQ(FixedText(t->CellAt(4, 0)->szText), "4") << "the third selected row keeps its text";

    // A column copied after the rows: the paste writes what the last copy took.
    t->m_nSelType = 2;
    t->m_nSelFirst = t->m_nSelLast = 0;
    // Selection type 2 means columns. After the cut and the paste column 0 reads empty, empty, 0,
    // 1, 4, so pasting it into column 1 puts 1 into row 3. Had the earlier row copy still been
    // used, the result would differ.
    t->CopySelection(FALSE);
    t->m_nSelType = 2;
    t->m_nSelFirst = t->m_nSelLast = 1;
    t->PasteSelection();
    EXPECT_EQ(FixedText(t->CellAt(3, 1)->szText), "1");
}

// The size passed with the text is the space the heading needs, a width for a column and a height
// for a row. It can enlarge the column or row but not shrink it.
TEST(TableRowEditing, EditedHeadingsWidenTheirColumnOrRow)
{
    struct Case {
        const char* what;
        int headerEdit, widthMode;
        BOOL noColumnHeadings;
        int column, row;
        float size;
        float width, height; // of column 1 and row 1 after
    };
    // Columns start 100 wide and rows 50 high. A needed width of 140 gives 140, a needed height of
    // 20 leaves 50. Width mode 2, hidden column headings or an index beyond the columns leave
    // everything as it was.
    static const Case kCases[] = {
        {"a longer column heading widens", 1, 0, FALSE, 1, 0, 140.0f, 140.0f, 50.0f},
        {"specified widths stay", 1, 2, FALSE, 1, 0, 140.0f, 100.0f, 50.0f},
        {"no column headings: nothing", 1, 0, TRUE, 1, 0, 140.0f, 100.0f, 50.0f},
        {"a row heading can grow its row", 2, 0, FALSE, 0, 1, 70.0f, 100.0f, 70.0f},
        {"a shorter one keeps it", 2, 0, FALSE, 0, 1, 20.0f, 100.0f, 50.0f},
        {"a stale column index", 1, 0, FALSE, 9, 0, 140.0f, 100.0f, 50.0f},
    };
    for (const Case& k : kCases) {
        auto t = FormTable(3, 3, 1);
        t->m_nHeaderEdit = k.headerEdit;
        t->m_nColumnWidthMode = k.widthMode;
        t->m_bNoColumnHeadings = k.noColumnHeadings;
        t->SetHeaderText(QStringLiteral("Heading"), k.size, k.column, k.row);
        EXPECT_FLOAT_EQ(t->m_pColumns[1].fWidth, k.width) << k.what;
        EXPECT_FLOAT_EQ(t->m_pRows[1].fHeight, k.height) << k.what;
        // Committing ends the heading edit in every case, also when the size is ignored or the
        // column no longer exists; otherwise the table would stay in edit mode.
        EXPECT_EQ(t->m_nHeaderEdit, 0) << k.what;
    }
}
