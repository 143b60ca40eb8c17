// The table's model: the array builders and their per-kind specials, the deep copy, the
// resize that keeps content and the truncating writes into fixed texts.
#include "table/CTableObject.h"

#include <gtest/gtest.h>

namespace {

// Bounds and counts are set before CreateDefaultCells, because the column widths and row heights
// are worked out from them.
std::unique_ptr<CTableObject> GridTable(int rows, int columns, CRect bounds = CRect(0, 0, 300, 125))
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_rcBounds = bounds;
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->CreateDefaultCells();
    return t;
}

// Goes through CreateEmptyCells instead, whose fills, arrow flag and first sizes depend on the
// kind, so the kind has to be set before the call.
std::unique_ptr<CTableObject> Template(int kind, int rows = 3, int columns = 2)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = kind;
    t->m_rcBounds = CRect(0, 0, 200, 100);
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->CreateEmptyCells();
    return t;
}

} // namespace

TEST(TableModel, DefaultConstructedHasNoArraysAndTheDefaults)
{
    CTableObject t;
    EXPECT_FALSE(t.HasArrays());
    EXPECT_EQ(t.m_nKind, 7);
    EXPECT_EQ(t.m_rcBounds, CRect(0, 0, 300, 125));
    EXPECT_EQ(t.m_clrShadow, 0xA8A8A8u);
    EXPECT_EQ(t.m_strTitle.ToQString(), "Double click to add table title");
    EXPECT_FALSE(t.m_strId.IsEmpty());
}

// The grid starts 30 below the top, so five rows share 125 - 30 = 95, 19 each, while eight columns
// share the whole width, 300 / 8 = 37.5. Names count from 1, the stored nRow and nColumn from 0.
TEST(TableModel, DefaultCellsOfAFiveByEightTable)
{
    auto t = GridTable(5, 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_FLOAT_EQ(t->m_pColumns[c].fWidth, 37.5f) << c;
        EXPECT_EQ(FixedText(t->m_pColumns[c].szName), QString("C%1").arg(c + 1));
    }
    for (int r = 0; r < 5; ++r) {
        EXPECT_FLOAT_EQ(t->m_pRows[r].fHeight, 19.0f) << r;
        EXPECT_EQ(FixedText(t->m_pRows[r].szName), QString("R%1").arg(r + 1));
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 8; ++c) {
            const TableCellRecord* cell = t->CellAt(r, c);
            EXPECT_EQ(cell->clrFill, 0xFFFFFFu);
            EXPECT_EQ(cell->szText[0], 0);
            EXPECT_EQ(cell->nRow, r);
            EXPECT_EQ(cell->nColumn, c);
            EXPECT_EQ(cell->nVAlign, 1);
        }
    EXPECT_EQ(t->m_nGridHeight, 95);
    EXPECT_FLOAT_EQ(t->m_fGridY, 30.0f);
}

// A COLORREF holds red in its low byte, so 0xE8D68E is RGB(142, 214, 232). Cell and object fill
// are listed apart because they can differ within a kind, as for 800.
TEST(TableModel, EmptyCellSpecialsByKind)
{
    struct Case {
        int kind;
        COLORREF cellFill;
        COLORREF objectFill;
        BOOL arrow;
    } const cases[] = {
        {996, 0xFFFFFF, 0, FALSE},       {1020, 0xFFFFFF, 0, FALSE},     {833, 0xFFFFFF, 0xFFFFFF, FALSE},
        {836, 0xFFFFFF, 0xFFFFFF, FALSE}, {800, 0xE8D68E, 0xFFFFFF, FALSE}, {500, 0xD8E9D8, 0xD8E9D8, TRUE},
        {960, 0xE8D68E, 0xFFFFFF, FALSE}, {752, 0xFFFFFF, 0xFFFFFF, FALSE}, {685, 0xD8E9D8, 0xD8E9D8, FALSE},
        {40, 0xFFFFFF, 0xFFFFFF, TRUE},
    };
    for (const Case& c : cases) {
        auto t = Template(c.kind);
        EXPECT_EQ(t->CellAt(0, 0)->clrFill, c.cellFill) << c.kind;
        EXPECT_EQ(t->m_clrFill, c.objectFill) << c.kind;
        EXPECT_EQ(t->m_bShowArrow, c.arrow) << c.kind;
        EXPECT_EQ(t->m_clrLine, 0x808000u) << c.kind;
        EXPECT_EQ(t->CellAt(0, 0)->nAlign, 1) << c.kind;
    }
}

// Neither layout shares its space evenly. Fifteen even columns of 1400 would be about 93 wide, yet
// columns 1 and 7 get 220 and 700 and the last gets 0; the rows are 25 high, not 140 / 4 = 35. The
// box of kind 905 is 100 high and gives 40 to its first row and 30 to its last.
TEST(TableModel, GanttAndOrganisationFirstSizes)
{
    auto gantt = std::make_unique<CTableObject>();
    gantt->m_nTableKind = 1201;
    gantt->m_rcBounds = CRect(0, 0, 1400, 140);
    gantt->m_nRows = 4;
    gantt->m_nColumns = 15;
    gantt->CreateEmptyCells();
    EXPECT_FLOAT_EQ(gantt->m_pColumns[1].fWidth, 220.0f);
    EXPECT_FLOAT_EQ(gantt->m_pColumns[7].fWidth, 700.0f);
    EXPECT_FLOAT_EQ(gantt->m_pColumns[14].fWidth, 0.0f);
    EXPECT_FLOAT_EQ(gantt->m_pRows[3].fHeight, 25.0f);

    auto box = Template(905, 3, 1);
    EXPECT_FLOAT_EQ(box->m_pRows[0].fHeight, 40.0f);
    EXPECT_FLOAT_EQ(box->m_pRows[2].fHeight, 30.0f);
}

// Differing pointers show that the copy has its own cells and list items, equal values that the
// content came along. The copy also gets an id of its own.
TEST(TableModel, CopyIsDeepAndLeavesTheLinkAndSelection)
{
    auto t = GridTable(3, 4);
    auto* merged = new MergedCell;
    merged->m_strText = CString(QStringLiteral("span"));
    merged->m_nLastColumn = 2;
    t->m_mergedCells.AddTail(merged);
    auto* piece = new SplitCell;
    piece->m_bSymbol = TRUE;
    piece->m_nCharCode = 0x41;
    piece->m_dEnd = 0.5;
    t->m_splitCells.AddTail(piece);
    CopyToFixed(t->CellAt(1, 1)->szText, QStringLiteral("x"));
    t->m_nSelType = 2;
    t->m_pLinkedChart = reinterpret_cast<CGraphObject*>(t.get());   // never dereferenced without an unlinker
    CTableObject copy(*t);
    EXPECT_EQ(copy.m_pLinkedChart, nullptr);
    EXPECT_EQ(copy.m_nSelType, 0);
    EXPECT_NE(copy.m_strId, t->m_strId);
    ASSERT_NE(copy.m_pCells, t->m_pCells);
    EXPECT_EQ(FixedText(copy.CellAt(1, 1)->szText), "x");
    ASSERT_EQ(copy.m_mergedCells.GetCount(), 1);
    const auto* m = dynamic_cast<const MergedCell*>(copy.m_mergedCells.GetHead());
    ASSERT_NE(m, merged);
    EXPECT_EQ(m->m_strText.ToQString(), "span");
    EXPECT_EQ(m->m_nLastColumn, 2);
    const auto* s = dynamic_cast<const SplitCell*>(copy.m_splitCells.GetHead());
    ASSERT_NE(s, piece);
    EXPECT_TRUE(s->m_bSymbol);
    EXPECT_EQ(s->m_nCharCode, 0x41);
    EXPECT_EQ(s->m_dEnd, 0.5);
    // Cleared before t is destroyed, since the destructor passes a set link to the installed
    // unlinker and this one points at no chart.
    t->m_pLinkedChart = nullptr;
}

TEST(TableModel, DestructorUnlinksTheChart)
{
    // Static, so that the lambda can write it without a capture.
    static const CTableObject* unlinked = nullptr;
    CTableObject::SetChartUnlinker([](CGraphObject*, const CTableObject* table) { unlinked = table; });
    auto t = GridTable(2, 2);
    const CTableObject* address = t.get();
    // The lambda ignores its chart argument, so a made-up address that is never read will do.
    t->m_pLinkedChart = reinterpret_cast<CGraphObject*>(0x1000);
    {
        // The copy dies at the end of this block. Had it taken over the link, its destructor would
        // unlink the chart while the original table still uses it.
        CTableObject copy(*t);
    }
    EXPECT_EQ(unlinked, nullptr) << "the copy has no link to clear";
    t.reset();
    EXPECT_EQ(unlinked, address);
    // The unlinker is shared by all tables, so it is removed before other tests run.
    CTableObject::SetChartUnlinker(nullptr);
}

TEST(TableModel, ResizeArraysKeepsContentAndPositions)
{
    auto t = GridTable(5, 8);
    CopyToFixed(t->CellAt(4, 7)->szText, QStringLiteral("corner"));
    CopyToFixed(t->CellAt(1, 2)->szText, QStringLiteral("kept"));
    // Growing has to keep each text at its row and column, although every row becomes one cell
    // longer.
    t->ResizeArrays(9, 9);
    EXPECT_EQ(t->m_nRows, 9);
    EXPECT_EQ(t->m_nColumns, 9);
    EXPECT_EQ(FixedText(t->CellAt(1, 2)->szText), "kept");
    EXPECT_EQ(FixedText(t->CellAt(4, 7)->szText), "corner");
    EXPECT_EQ(FixedText(t->m_pColumns[7].szName), "C8");
    // The added column's name stays blank rather than becoming "C9", while an added row takes the
    // height of 19 the others have.
    EXPECT_EQ(t->m_pColumns[8].szName[0], 0);
    EXPECT_FLOAT_EQ(t->m_pRows[8].fHeight, 19.0f);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(t->CellAt(r, c)->nRow, r);
            EXPECT_EQ(t->CellAt(r, c)->nColumn, c);
        }
    // Shrinking to 2 x 3 keeps (1, 2), now the last cell; row 2 is out of range, for which CellAt
    // returns null.
    t->ResizeArrays(2, 3);
    EXPECT_EQ(FixedText(t->CellAt(1, 2)->szText), "kept");
    EXPECT_EQ(t->CellAt(2, 0), nullptr);
}

TEST(TableModel, FixedTextWritesTruncate)
{
    TableCellRecord cell;
    CopyToFixed(cell.szText, QString(600, QChar('a')));
    EXPECT_EQ(FixedText(cell.szText).size(), 511);
    EXPECT_EQ(cell.szText[511], 0);
    TableRowRecord row;
    CopyToFixed(row.szName, QString(300, QChar('b')));
    EXPECT_EQ(FixedText(row.szName).size(), 254);
    // The shorter name goes over 254 old characters. Index 5 lies beyond the new terminator at 2
    // and would still hold 'b' if the tail were not cleared.
    CopyToFixed(row.szName, QStringLiteral("R1"));
    EXPECT_EQ(FixedText(row.szName), "R1");
    EXPECT_EQ(row.szName[5], 0) << "the rest of the field is cleared";
}
