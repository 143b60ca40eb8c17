// Cell rectangles, rows and columns under a point, refitting and the grid-line drag.
#include "table/CTableObject.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<CTableObject> Table(int rows, int columns, CRect bounds, BOOL noTitle = TRUE)
{
    // Counts and bounds go in before CreateDefaultCells, because the tests count on it sharing the
    // bounds out evenly: 400 x 80 with four rows and four columns gives rows of 20 and columns of
    // 100.
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_rcBounds = bounds;
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->m_bNoTitle = noTitle;
    t->CreateDefaultCells();
    return t;
}
} // namespace

TEST(TableGeometry, CellRectanglesTruncateTheFloatRectangle)
{
    auto t = Table(2, 1, CRect(0, 100, 50, 140));
    t->m_rcBounds.top = 100;
    t->m_pRows[0].fHeight = 0.4f;
    t->m_pRows[1].fHeight = 19.6f;
    const Gdiplus::RectF f = t->GetCellRectF(1, 0);
    EXPECT_FLOAT_EQ(f.Y, 100.4f);
    EXPECT_FLOAT_EQ(f.Height, 19.6f);
    const CRect r = t->GetCellRect(1, 0);
    // Top and height are cut to whole numbers separately: 100.4 gives 100 and 19.6 gives 19, so
    // the bottom is 119, although the float rectangle ends at 120.
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.bottom, 119);
}

TEST(TableGeometry, RowAndColumnUnderAPoint)
{
    // With headings on, the heading row and column give -1 and data indexes start after them, so y
    // = 25 in the second row is row 0. A point exactly on a border, such as 20 or 40, belongs to
    // no row.
    auto t = Table(4, 4, CRect(0, 0, 400, 80));   // rows of 20, columns of 100
    t->m_bNoColumnHeadings = FALSE;
    t->m_bRowHeadings = TRUE;
    struct {
        int y;
        int row;
    } const rows[] = {{10, -1}, {20, -1}, {25, 0}, {40, -1}, {45, 1}, {79, 2}, {85, -1}};
    for (const auto& c : rows)
        EXPECT_EQ(t->RowFromY(c.y), c.row) << c.y;
    struct {
        int x;
        int column;
    } const columns[] = {{50, -1}, {100, -1}, {150, 0}, {350, 2}, {400, -1}};
    for (const auto& c : columns)
        EXPECT_EQ(t->ColumnFromX(c.x), c.column) << c.x;
    t->m_bNoColumnHeadings = TRUE;
    EXPECT_EQ(t->RowFromY(10), 0);
    t->m_nSelType = 1;
    EXPECT_EQ(t->GetRowOrColumnRect(0), CRect(0, 0, 400, 20));
    t->m_nSelType = 2;
    // Row headings are still on here, so column 0 starts at x = 100.
    EXPECT_EQ(t->GetRowOrColumnRect(0), CRect(100, 0, 200, 80));
    t->m_nSelType = 0;
    EXPECT_EQ(t->GetRowOrColumnRect(0), CRect());
}

TEST(TableGeometry, RefitKeepsSharesAndAnExactSum)
{
    auto t = Table(1, 4, CRect(0, 0, 300, 40));
    t->SetRect(0, 0, 400, 40);
    float sum = 0;
    for (int c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(t->m_pColumns[c].fWidth, 100.0f);
        sum += t->m_pColumns[c].fWidth;
    }
    // Compared exactly: the widths must add up to the new width with no rounding remainder.
    EXPECT_EQ(sum, 400.0f);
    t->m_pColumns[0].fWidth = 200;   // a column widened by the dialog keeps its share
    t->m_pColumns[1].fWidth = 100;
    t->m_pColumns[2].fWidth = 50;
    t->m_pColumns[3].fWidth = 50;
    t->SetRect(0, 0, 800, 40);
    EXPECT_FLOAT_EQ(t->m_pColumns[0].fWidth, 400.0f);
    EXPECT_FLOAT_EQ(t->m_pColumns[3].fWidth, 100.0f);
}

TEST(TableGeometry, OneRowOfKind913KeepsItsHeight)
{
    for (int kind : {912, 913, 914, 1}) {
        // The single row starts 50 high and SetRect asks for 90: kinds 912 to 914 keep the 50,
        // kind 1 takes the 90.
        auto t = Table(1, 2, CRect(0, 0, 100, 50));
        t->m_nTableKind = kind;
        t->SetRect(0, 0, 100, 90);
        EXPECT_FLOAT_EQ(t->m_pRows[0].fHeight, kind == 1 ? 90.0f : 50.0f) << kind;
    }
}

TEST(TableGeometry, GridLineTolerance)
{
    auto t = Table(2, 2, CRect(0, 0, 100, 40));   // row border at 20
    // The reach is 3 to either side, ends included: 17 and 23 hit the border at 20, 16 and 24
    // miss. The bottom edge at 40 counts as a line too.
    struct {
        int y;
        BOOL on;
    } const cases[] = {{17, TRUE}, {20, TRUE}, {23, TRUE}, {16, FALSE}, {24, FALSE}, {40, TRUE}};
    for (const auto& c : cases)
        EXPECT_EQ(t->IsOnGridLine(5, c.y, TRUE), c.on) << c.y;
    EXPECT_TRUE(t->IsOnGridLine(47, 5, FALSE));
    EXPECT_FALSE(t->IsOnGridLine(46, 5, FALSE));
}

TEST(TableGeometry, DraggingBorders)
{
    auto t = Table(2, 4, CRect(0, 0, 400, 40));
    // The drags build on each other. An inner column border moves width between its two
    // neighbours, 100 + 5 and 100 - 5, so the table's right edge stays put.
    t->DragGridLine(302, 5, 5, 1);   // the border between columns 2 and 3, moved right
    EXPECT_FLOAT_EQ(t->m_pColumns[2].fWidth, 105.0f);
    EXPECT_FLOAT_EQ(t->m_pColumns[3].fWidth, 95.0f);
    EXPECT_EQ(t->m_rcBounds.right, 400);
    t->DragGridLine(402, 5, 5, 1);   // the right edge of the last column
    EXPECT_FLOAT_EQ(t->m_pColumns[3].fWidth, 100.0f);
    EXPECT_EQ(t->m_rcBounds.right, 405);
    // An inner row border works differently: row 0 goes from 20 to 17, row 1 keeps its 20 and the
    // table's bottom edge moves up by 3.
    t->DragGridLine(5, 19, -3, 0);   // shrinking row 0 from inside it
    EXPECT_FLOAT_EQ(t->m_pRows[0].fHeight, 17.0f);
    EXPECT_EQ(t->m_rcBounds.bottom, 37);
    EXPECT_FLOAT_EQ(t->m_pRows[1].fHeight, 20.0f);
}

TEST(TableGeometry, CornerArrowOnlyForTemplatesWithTheMarker)
{
    auto t = Table(1, 1, CRect(0, 0, 100, 40));
    // (110, 5) lies within the arrow's area, x 108 to 114 and y 0 to 14, so this miss is due to
    // the flag alone.
    EXPECT_FALSE(t->HitTestCornerArrow(110, 5));
    t->m_bShowArrow = TRUE;
    EXPECT_TRUE(t->HitTestCornerArrow(108, 0));
    EXPECT_TRUE(t->HitTestCornerArrow(114, 14));
    EXPECT_FALSE(t->HitTestCornerArrow(115, 5));
    EXPECT_FALSE(t->HitTestCornerArrow(110, 15));
}
