// The cell under a page point: grid tables with their title and heading bands, the kinds that
// never give a cell, the region templates, the square-cell and strip designs and the form
// table's pieces. No result is ever an address outside the rows x columns cells.
#include "TableFormFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Design 1 at (0, 0, 400, 230): a title of 30, five rows of 40 and four columns of 100; shown
// row 0 holds the column names and shown column 0 the row names.
std::unique_ptr<CTableObject> TitledGrid(BOOL noTitle = FALSE, BOOL noColumnHeadings = FALSE)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_rcBounds = CRect(0, 0, 400, 230);
    t->m_nRows = 5;
    t->m_nColumns = 4;
    t->m_bNoTitle = noTitle;
    t->m_bNoColumnHeadings = noColumnHeadings;
    t->CreateDefaultCells();
    for (int r = 0; r < 5; ++r)
        t->m_pRows[r].fHeight = 40.0f;
    return t;
}

enum class Hit { None, Data, Heading };

} // namespace

TEST(TableCellHit, GridTitleHeadingsCornerAndBoundaries)
{
    struct Case {
        const char* what;
        BOOL noTitle;
        int x, y;
        Hit hit;
        int headerEdit;
        int row, column; // the data cell, or the heading's indices
        CRect rc;
    };
    static const Case kCases[] = {
        {"title band", FALSE, 10, 10, Hit::None, 3, 0, 0, CRect(0, 0, 400, 30)},
        {"no title: the same point is in the first row", TRUE, 10, 10, Hit::None, 0, 0, 0, CRect(0, 0, 100, 40)},
        {"the corner of the two heading bands", FALSE, 50, 40, Hit::None, 0, 0, 0, CRect(0, 30, 100, 70)},
        {"right of the corner: column 0's heading", FALSE, 150, 40, Hit::Heading, 1, 0, 0, CRect(100, 30, 200, 70)},
        {"below the corner: row 0's heading", FALSE, 50, 80, Hit::Heading, 2, 0, 0, CRect(0, 70, 100, 110)},
        {"shown (1, 1) is data (0, 0)", FALSE, 150, 80, Hit::Data, 0, 0, 0, CRect(100, 70, 200, 110)},
        {"on a shared corner: the cell right and below", FALSE, 200, 110, Hit::Data, 0, 1, 1, CRect(200, 110, 300, 150)},
        {"the right edge", FALSE, 400, 100, Hit::None, -1, 0, 0, CRect()},
        {"the bottom edge", FALSE, 150, 230, Hit::None, -1, 0, 0, CRect()},
    };
    for (const Case& k : kCases) {
        auto t = TitledGrid(k.noTitle);
        t->m_nHeaderEdit = -1;
        CRect rc;
        TableCellRecord* cell = t->CellFromPoint(rc, k.x, k.y);
        EXPECT_EQ(t->m_nHeaderEdit, k.headerEdit) << k.what;
        EXPECT_EQ(rc, k.rc) << k.what;
        switch (k.hit) {
        case Hit::None: EXPECT_EQ(cell, nullptr) << k.what; break;
        case Hit::Data: EXPECT_EQ(cell, t->CellAt(k.row, k.column)) << k.what; break;
        case Hit::Heading:
            ASSERT_EQ(cell, &t->m_editCell) << k.what;
            EXPECT_EQ(cell->nRow, k.row) << k.what;
            EXPECT_EQ(cell->nColumn, k.column) << k.what;
            EXPECT_EQ(FixedText(cell->szText), k.headerEdit == 1 ? "C1" : "R1") << k.what;
            break;
        }
    }
}

TEST(TableCellHit, ACellAfterATitleHitIsEditedAsACell)
{
    auto t = TitledGrid(FALSE, TRUE);
    CRect rc;
    EXPECT_EQ(t->CellFromPoint(rc, 10, 10), nullptr);
    EXPECT_EQ(t->m_nHeaderEdit, 3);
    EXPECT_EQ(t->CellFromPoint(rc, 150, 40), t->CellAt(0, 0));
    EXPECT_EQ(t->m_nHeaderEdit, 0);
}

TEST(TableCellHit, KindsDispatchToTheirTest)
{
    struct Case {
        int kind;
        int rows;
        int x, y;
        int element; // -1: null
    };
    // A frame of (0, 0, 400, 200); rows of 50; three columns.
    static const Case kCases[] = {
        {40, 4, 100, 100, 0},    // a whole-frame template
        {608, 4, 100, 100, -1},  {610, 4, 100, 100, -1}, {714, 4, 100, 100, -1}, {984, 4, 100, 100, -1},
        {985, 4, 100, 100, -1},  {990, 4, 100, 100, -1}, {995, 4, 100, 100, -1},
        {921, 4, 150, 60, 0},    // tested as a grid: shown (1, 1) is data (0, 0)
        {1000, 4, 150, 60, 0},
        {911, 4, 154, 100, -1},  // 0.75 of the height plus 4: nothing
        {911, 4, 155, 100, 6},   // plus 5: row 2
        {911, 4, 10, 10, 3},     // the top quarter: row 1
        {911, 1, 155, 100, -1},  // row 2 of a one-row table is no cell
        {450, 4, 50, 150, -1},   // the lower left quarter is not editable
        {450, 4, 250, 150, 2},
        {451, 4, 10, 160, 3},
        {391, 4, 330, 10, 0},    {391, 4, 310, 10, -1},
    };
    for (const Case& k : kCases) {
        auto t = std::make_unique<CTableObject>();
        t->m_nTableKind = k.kind;
        t->m_bNoTitle = TRUE;
        t->m_rcBounds = CRect(0, 0, 400, 200);
        t->m_nRows = k.rows;
        t->m_nColumns = 3;
        t->CreateDefaultCells();
        for (int r = 0; r < k.rows; ++r)
            t->m_pRows[r].fHeight = 50.0f;
        CRect rc;
        TableCellRecord* cell = t->CellFromPoint(rc, k.x, k.y);
        if (k.element < 0)
            EXPECT_EQ(cell, nullptr) << k.kind << " at " << k.x << "," << k.y;
        else
            EXPECT_EQ(cell, &t->m_pCells[k.element]) << k.kind << " at " << k.x << "," << k.y;
    }
}

TEST(TableCellHit, SquareCellLabelsGiveATurnedEditorBox)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 19;
    t->m_bNoTitle = TRUE;
    t->m_rcBounds = CRect(0, 0, 200, 160);
    t->m_nRows = 3;
    t->m_nColumns = 4;
    t->CreateDefaultCells();
    t->m_nGridWidth = 200; // label band 40 wide on the left
    t->m_nGridHeight = 160; // 40 high on top
    CRect rc;
    ASSERT_EQ(t->CellFromPoint(rc, 50, 10), &t->m_editCell);
    EXPECT_EQ(t->m_nHeaderEdit, 1);
    EXPECT_EQ(rc, CRect(40, 0, 80, 40));
    t->m_nGridHeight = 200; // labels 80 high: the box is 80 wide and 40 high on their centre
    ASSERT_EQ(t->CellFromPoint(rc, 50, 10), &t->m_editCell);
    EXPECT_EQ(rc, CRect(20, 20, 100, 60));
    EXPECT_EQ(t->CellFromPoint(rc, 10, 90), &t->m_editCell);
    EXPECT_EQ(t->m_nHeaderEdit, 2);
    EXPECT_EQ(t->m_editCell.nRow, 0);
    EXPECT_EQ(t->CellFromPoint(rc, 130, 130), t->CellAt(1, 2));
    EXPECT_EQ(t->m_nHeaderEdit, 0);
}

TEST(TableCellHit, FormTableFindsPiecesBeforeRangesBeforeCells)
{
    auto t = FormTable();
    t->MergeCells(CRect(100, 50, 300, 150));
    t->SplitCell(0, 2, CRect(100, 50, 200, 100));
    CRect rc;
    ASSERT_EQ(t->CellFromPoint(rc, 160, 60), t->m_pEditPiece) << "the piece inside the range";
    EXPECT_EQ(t->m_rcEditPiece, CRect(150, 50, 200, 100));
    EXPECT_EQ(t->m_pEditPiece->nColumn, 0);
    t->MergedCells().front()->m_strText = CString(QStringLiteral("range"));
    ASSERT_EQ(t->CellFromPoint(rc, 250, 120), t->m_pEditPiece);
    EXPECT_EQ(t->m_rcEditPiece, CRect(100, 50, 300, 150));
    EXPECT_EQ(rc, t->m_rcEditPiece);
    EXPECT_EQ(FixedText(t->m_pEditPiece->szText), "range");
    EXPECT_EQ(t->CellFromPoint(rc, 350, 120), t->CellAt(1, 2));
    EXPECT_TRUE(t->m_rcEditPiece.IsRectEmpty());
    // Counts that leave no cell give nothing.
    t->m_nRows = 0;
    EXPECT_EQ(t->CellFromPoint(rc, 350, 120), nullptr);
    t->m_nRows = 4;
}

TEST(TableCellHit, EveryEditBetweenClicksIsSeenByTheNextClick)
{
    // After each edit the remembered row tops must give what a table that never answered a
    // click gives at every probe point.
    struct Case {
        const char* what;
        std::function<void(CTableObject&)> edit;
    };
    const Case kCases[] = {
        {"a row inserted at the top", [](CTableObject& t) { t.InsertRow(0, TRUE); }},
        {"the first row deleted", [](CTableObject& t) { t.DeleteRow(0); }},
        {"a row line dragged down", [](CTableObject& t) { t.DragGridLine(50, 110, 25, 2); }},
        {"the frame made taller", [](CTableObject& t) { t.SetRect(0, 0, 400, 330); }},
        {"the frame moved up", [](CTableObject& t) { t.SetRect(0, -15, 400, 215); }},
        {"the title hidden", [](CTableObject& t) { t.m_bNoTitle = TRUE; }},
        {"a height written by its record and noted", [](CTableObject& t) {
             t.m_pRows[1].fHeight = 70.0f;
             t.NoteEdit();
         }},
        {"a negative height noted", [](CTableObject& t) {
             t.m_pRows[2].fHeight = -30.0f;
             t.NoteEdit();
         }},
    };
    for (const Case& k : kCases) {
        auto t = TitledGrid();
        CRect rc;
        for (int y = -20; y < 360; y += 7)
            t->CellFromPoint(rc, 150, y);
        k.edit(*t);
        CTableObject fresh(*t);
        for (int y = -20; y < 360; y += 3) {
            CRect ours(1, 2, 3, 4), theirs(1, 2, 3, 4);
            int r1 = -1, c1 = -1, r2 = -1, c2 = -1;
            const BOOL a = t->ShownCellAt(250, y, r1, c1, ours);
            const BOOL b = fresh.ShownCellAt(250, y, r2, c2, theirs);
            ASSERT_EQ(a, b) << k.what << " y " << y;
            EXPECT_EQ(ours, theirs) << k.what << " y " << y;
            EXPECT_EQ(r1, r2) << k.what << " y " << y;
        }
    }
}
