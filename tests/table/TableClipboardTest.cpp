// The table's own clipboard of whole rows and columns through the hooks the page view calls
// for Copy, Cut and Paste.
#include "core/ObjectStyleTypes.h"
#include "table/CTableObject.h"
#include "core/ObjectEditOps.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 3 table whose cell (r, c) reads "rc" and whose names are R1.. and C1...
std::unique_ptr<CTableObject> Lettered()
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_nRows = 4;
    t->m_nColumns = 3;
    t->CreateDefaultCells();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            CopyToFixed(t->CellAt(r, c)->szText, QString("%1%2").arg(r).arg(c));
    return t;
}

QString Cell(const CTableObject& t, int r, int c) { return FixedText(t.CellAt(r, c)->szText); }

void Select(CTableObject& t, int type, int first, int last)
{
    t.m_nSelType = type;
    t.m_nSelFirst = first;
    t.m_nSelLast = last;
}

} // namespace

TEST(TableClipboard, CopyCutAndPasteWholeRowsAndColumns)
{
    struct Case {
        const char* what;
        int type;
        int first, last;   // copied
        bool cut;
        int to, toLast;    // pasted into
        int r, c;          // a cell to look at after the paste
        const char* cell;  // its text
        const char* name;  // the name of the pasted row or column `to`
        int emptied;       // cells left empty by the cut
    };
    static constexpr Case kCases[] = {
        {"row 1 copied onto row 3", 1, 1, 1, false, 3, 3, 3, 2, "12", "R2", 0},
        {"rows 0-1 cut onto rows 2-3", 1, 0, 1, true, 2, 3, 3, 0, "10", "R1", 6},
        {"column 2 copied onto column 0", 2, 2, 2, false, 0, 0, 1, 0, "12", "C3", 0},
        {"column 0 cut onto columns 1-2: the second has nothing to take", 2, 0, 0, true, 1, 2, 2, 2, "22", "C1", 4},
        {"a selection past the table is clamped", 1, 3, 9, false, 0, 5, 0, 1, "31", "R4", 0},
    };
    for (const Case& k : kCases) {
        auto t = Lettered();
        const ObjectEditOps& ops = GetObjectEditOps(OBJ_TABLE);
        ASSERT_TRUE(ops.tableCopySelection && ops.tablePasteSelection);
        Select(*t, k.type, k.first, k.last);
        EXPECT_EQ(ops.tableSelection(*t), k.type) << k.what;
        ops.tableCopySelection(*t, k.cut);
        EXPECT_EQ(t->m_nClipState, k.cut ? 2 : 1) << k.what;
        EXPECT_EQ(t->m_nClipFirst, k.first) << k.what;
        EXPECT_EQ(t->m_nClipLast, k.last) << k.what;
        int empty = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                empty += Cell(*t, r, c).isEmpty();
        EXPECT_EQ(empty, k.emptied) << k.what;
        Select(*t, k.type, k.to, k.toLast);
        ops.tablePasteSelection(*t);
        EXPECT_EQ(t->m_nSelType, 0) << k.what << ": the paste ends the selection";
        EXPECT_EQ(Cell(*t, k.r, k.c), k.cell) << k.what;
        const char16_t* name = k.type == 1 ? t->m_pRows[k.to].szName : t->m_pColumns[k.to].szName;
        EXPECT_EQ(FixedText(name, kTableNameChars), k.name) << k.what;
    }
}

TEST(TableClipboard, AnotherSelectionTypeCopiesAndPastesNothing)
{
    auto t = Lettered();
    Select(*t, 1, 0, 0);
    t->CopySelection(FALSE);
    ASSERT_EQ(t->m_astrClipCells.GetSize(), 3);
    Select(*t, 0, 2, 2);
    t->PasteSelection();
    EXPECT_EQ(Cell(*t, 2, 0), "20");
    t->CopySelection(TRUE);
    EXPECT_EQ(t->m_astrClipCells.GetSize(), 0);
    EXPECT_EQ(Cell(*t, 0, 0), "00");
}
