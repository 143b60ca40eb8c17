// Clicks into the templates that write their texts away from a grid: the cell (or heading)
// whose text is drawn under the point and the rectangle the editor opens over, for diagrams,
// mock-ups, project charts, chemistry, business charts, matrices and steps. Counts too small
// for a layout give no cell, and no click ever names an element outside the cells.
#include "table/CTableObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A template of `kind` with `rows` x `columns` empty cells over `frame`, the grid area as the
// last paint leaves it, and no heading row or column shown (S(r, q) is cell (r, q)).
std::unique_ptr<CTableObject> Template(int32_t kind, int32_t rows, int32_t columns, CRect frame)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = kind;
    t->m_rcBounds = frame;
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->m_bNoTitle = TRUE;
    t->m_bRowHeadings = FALSE;
    t->m_bNoColumnHeadings = TRUE;
    t->CreateEmptyCells();
    t->ComputeGridArea();
    return t;
}

constexpr int64_t kNone = -1;
constexpr int64_t kHeading = -2;

// The element a hit returned, kNone for null, kHeading for the heading edit record.
int64_t ElementOf(const CTableObject& t, const TableCellRecord* cell)
{
    if (!cell)
        return kNone;
    if (cell == &t.m_editCell)
        return kHeading;
    return cell - t.m_pCells;
}

struct Click {
    Click(int px, int py, int64_t e, CRect r = CRect()) : x(px), y(py), element(e), rc(r) {}
    int x, y;
    int64_t element;
    CRect rc; // checked when not empty
};

void ExpectClicks(CTableObject& t, std::initializer_list<Click> clicks, const char* what)
{
    for (const Click& k : clicks) {
        const CRect sentinel(-7, -7, -7, -7);
        CRect rc = sentinel;
        const int64_t got = ElementOf(t, t.CellFromPoint(rc, k.x, k.y));
        EXPECT_EQ(got, k.element) << what << " kind " << t.m_nTableKind << " at " << k.x << ", " << k.y;
        if (got == kNone) {
            EXPECT_EQ(rc, sentinel) << what << ": a miss leaves the caller's rectangle";
        } else if (!k.rc.IsRectEmpty()) {
            EXPECT_EQ(rc, k.rc) << what << " kind " << t.m_nTableKind << " at " << k.x << ", " << k.y;
        }
    }
}

} // namespace

TEST(TemplateCellHit, LifelineColumnsAreAsWideAsTheirColumns)
{
    auto t = Template(699, 2, 3, CRect(100, 50, 400, 150));
    t->m_pColumns[0].fWidth = 40.0f;
    t->m_pColumns[1].fWidth = 100.5f;
    t->m_pColumns[2].fWidth = 60.0f;
    t->m_pRows[0].fHeight = 30.0f;
    t->m_pRows[1].fHeight = 40.0f;
    t->m_nHeaderEdit = 3;
    ExpectClicks(*t,
                 {
                     {120, 140, 0, CRect(100, 50, 140, 150)}, // the caption band down the left
                     {239, 60, 1, CRect(140, 50, 240, 80)},
                     {240, 60, 2, CRect(240, 50, 300, 80)}, // column 1 ends where column 2 begins
                     {150, 100, 4, CRect(140, 80, 240, 120)},
                     {150, 125, kNone, CRect()},
                 },
                 "lifeline");
    EXPECT_EQ(t->m_nHeaderEdit, 0) << "a hit edits a cell";

    auto band = Template(700, 1, 3, CRect(0, 0, 300, 100));
    band->m_pColumns[0].fWidth = 100.0f;
    ExpectClicks(*band, {{150, 24, kNone, CRect()}, {150, 25, 1, CRect(100, 25, 200, 75)}, {150, 75, kNone, CRect()}},
                 "state band");
}

TEST(TemplateCellHit, DatabaseUmlAndSysMLBoxes)
{
    auto entity = Template(476, 1, 1, CRect(0, 0, 200, 100));
    ExpectClicks(*entity, {{10, 10, 0, CRect(0, 0, 200, 25)}, {10, 30, kNone, CRect()}}, "entity of one row");
    auto keyed = Template(477, 3, 2, CRect(0, 0, 200, 100));
    ExpectClicks(*keyed, {{10, 30, 3, CRect(0, 25, 40, 40)}, {50, 30, 2, CRect(40, 25, 200, 40)}, {50, 45, 4, CRect()}, {50, 55, kNone}},
                 "the key column edits column 1");
    auto ends = Template(586, 1, 4, CRect(0, 0, 300, 100));
    ExpectClicks(*ends, {{150, 60, 0, CRect(0, 50, 300, 100)}, {150, 10, 2, CRect(100, 0, 200, 50)}, {250, 10, 3}},
                 "586");

    auto uml = Template(611, 3, 1, CRect(0, 0, 200, 100));
    uml->m_nHeaderEdit = 2;
    ExpectClicks(*uml,
                 {{50, 29, 0, CRect(0, 0, 200, 30)},
                  {50, 30, 1, CRect(0, 30, 200, 45)},
                  {50, 45, 2, CRect(0, 45, 200, 60)},
                  {50, 60, kNone, CRect()}},
                 "class of three rows");
    EXPECT_EQ(uml->m_nHeaderEdit, 2) << "UML hits leave the edit state";

    auto block = Template(730, 2, 1, CRect(100, 100, 300, 200));
    ExpectClicks(*block, {{60, 110, 0, CRect(50, 100, 350, 120)}, {200, 125, 1, CRect(100, 115, 300, 130)}},
                 "SysML 730");
}

TEST(TemplateCellHit, ListAndBarItemsEditTheirRowNames)
{
    auto t = Template(913, 5, 1, CRect(0, 0, 300, 200));
    for (int r = 0; r < 5; ++r)
        t->m_pRows[r].fHeight = 40.0f;
    CopyToFixed(t->m_pRows[0].szName, QStringLiteral("First"));
    // d = 30: the first item reaches 0.8 d below the bottom edge.
    ExpectClicks(*t, {{150, 223, kHeading, CRect(100, 194, 300, 224)}, {150, 224, kNone, CRect()}}, "913");
    EXPECT_EQ(t->m_nHeaderEdit, 2);
    EXPECT_EQ(FixedText(t->m_editCell.szText), QStringLiteral("First"));
    EXPECT_EQ(t->m_editCell.nRow, 0);
    CRect rc;
    ASSERT_EQ(t->CellFromPoint(rc, 150, 180), &t->m_editCell);
    EXPECT_EQ(t->m_editCell.nRow, 1);
    EXPECT_EQ(t->CellFromPoint(rc, 99, 180), nullptr) << "the items start a third of the width in";
}

TEST(TemplateCellHit, GanttTaskColumnsAndTheirGaps)
{
    auto t = Template(1201, 2, 15, CRect(0, 0, 900, 200));
    ExpectClicks(*t,
                 {{225, 50, kNone, CRect()},
                  {250, 50, 1, CRect(250, 40, 330, 65)},
                  {250, 70, 16, CRect()},
                  {800, 50, 6, CRect(700, 40, 900, 65)},
                  {10, 50, kNone, CRect()},
                  {100, 39, kNone, CRect()},
                  {100, 90, kNone, CRect()}},
                 "Gantt");
}

TEST(TemplateCellHit, FormulasMeasureEmptyCellsByTheirDefaultsAndMoleculesUseTheSmallerSide)
{
    auto water = Template(1313, 1, 3, CRect(0, 0, 300, 30));
    ExpectClicks(*water, {{10, 5, 0, CRect(0, 0, 20, 30)}, {69, 5, 2, CRect(40, 0, 70, 30)}, {70, 5, kNone, CRect()}},
                 "1313 with H and O");
    water->SetCellText(0, 0, QStringLiteral("Na"));
    ExpectClicks(*water, {{99, 5, 2, CRect(70, 0, 100, 30)}}, "a typed run is measured by its text");

    auto ring = Template(1233, 1, 5, CRect(0, 0, 400, 200));
    ExpectClicks(*ring, {{200, 210, 0, CRect(180, 185, 220, 215)}, {105, 131, 1, CRect()}, {200, 300, kNone, CRect()}},
                 "molecule 1233");
}

TEST(TemplateCellHit, MockupsWithoutCellTextsNeverGiveACell)
{
    static const int32_t kKinds[] = {1031, 1039, 1042, 1043, 1050, 1051, 1054, 1061, 1062, 1066, 1068, 1072,
                                     1078, 1081, 1086, 1093, 1097, 1103, 1104, 1107, 1109, 1114, 1116, 1118,
                                     1133, 1136, 1145, 1147, 1148, 1150, 1158};
    for (int32_t kind : kKinds) {
        auto t = Template(kind, 3, 3, CRect(0, 0, 300, 300));
        for (int x = 0; x < 300; x += 37)
            for (int y = 0; y < 300; y += 37) {
                CRect rc;
                EXPECT_EQ(t->CellFromPoint(rc, x, y), nullptr) << kind;
            }
    }
    auto tabs = Template(1092, 1, 3, CRect(0, 0, 300, 100));
    ExpectClicks(*tabs, {{70, 10, 0, CRect(0, 0, 91, 20)}, {95, 10, 1, CRect(91, 0, 182, 20)}}, "tabs");
    auto tree = Template(1146, 8, 1, CRect(0, 0, 300, 200));
    ExpectClicks(*tree, {{40, 90, 4}, {40, 110, kNone}, {60, 110, 5, CRect(50, 100, 300, 120)}}, "tree rows");
}

TEST(TemplateCellHit, RingItemsAndHubs)
{
    auto ring = Template(753, 4, 2, CRect(0, 0, 300, 300));
    ExpectClicks(*ring, {{200, 50, 1, CRect(191, 32, 266, 107)}}, "753, 4 rows, 300 x 300");
    ring->m_nHeaderEdit = 1;
    CRect rc;
    ring->CellFromPoint(rc, 200, 50);
    EXPECT_EQ(ring->m_nHeaderEdit, 0);
    // With the heading row shown, item 0 names the row above the cells.
    ring->m_bNoColumnHeadings = FALSE;
    ExpectClicks(*ring, {{200, 50, kNone}}, "753 item 0 under the heading row");

    auto hub = Template(754, 3, 2, CRect(0, 0, 300, 300));
    ExpectClicks(*hub, {{150, 150, 0, CRect(110, 110, 190, 190)}, {250, 150, 3, CRect(60, 30, 300, 270)}},
                 "the 80 x 80 hub before the ring");
}

TEST(TemplateCellHit, SegmentRingsStartUpOrHalfAStepOnAndTheInnerRingEditsTheNextColumn)
{
    // Five rows start straight up: a point right of the top is in segment 1, not segment 4.
    ExpectClicks(*Template(765, 5, 3, CRect(0, 0, 400, 400)), {{210, 60, 4}}, "765 five rows");
    ExpectClicks(*Template(766, 7, 3, CRect(0, 0, 400, 400)), {{340, 170, 4}}, "766 seven rows");
    auto rings = Template(768, 9, 3, CRect(0, 0, 400, 400));
    ExpectClicks(*rings, {{314, 85, 4}, {300, 100, 4}, {280, 125, 5}, {200, 200, 0, CRect(150, 150, 250, 250)}},
                 "768 outer, overlap, inner, hub");
}

TEST(TemplateCellHit, PiecesCirclesAndPyramids)
{
    ExpectClicks(*Template(834, 1, 5, CRect(0, 0, 420, 420)),
                 {{200, 200, 0, CRect(160, 160, 260, 260)},
                  {400, 200, 1, CRect(320, 160, 420, 260)},
                  {200, 400, 2, CRect(160, 320, 260, 420)}},
                 "834 at 420 x 420");

    auto circles = Template(845, 1, 5, CRect(0, 0, 400, 400));
    for (int x = 0; x < 400; x += 10)
        for (int y = 0; y < 400; y += 10) {
            CRect rc;
            EXPECT_NE(circles->CellFromPoint(rc, x, y), &circles->m_pCells[0]) << x << ", " << y;
        }
    ExpectClicks(*Template(884, 1, 2, CRect(0, 0, 400, 400)), {{200, 200, 1, CRect(165, 165, 235, 235)}}, "884 centre");

    // 858 is 857 upside down: the same low point is the middle of one and the top corner of
    // the other.
    ExpectClicks(*Template(857, 1, 4, CRect(0, 0, 300, 200)), {{150, 190, 1, CRect(75, 100, 225, 200)}}, "857");
    ExpectClicks(*Template(858, 1, 4, CRect(0, 0, 300, 200)), {{150, 190, 3, CRect(82, 110, 217, 200)}}, "858");
}

TEST(TemplateCellHit, ListAndStepHitsStopTreatingColumnZeroAsRowHeadings)
{
    auto list = Template(859, 3, 1, CRect(0, 0, 300, 200));
    list->m_bRowHeadings = TRUE;
    ExpectClicks(*list, {{100, 80, 1, CRect(60, 70, 240, 130)}, {100, 65, kNone}}, "list");
    EXPECT_FALSE(list->m_bRowHeadings);
    list->m_bRowHeadings = TRUE;
    ExpectClicks(*list, {{100, 80, 1}}, "the items go by element number, not through the headings");

    auto steps = Template(813, 1, 4, CRect(0, 0, 400, 200));
    steps->m_bRowHeadings = TRUE;
    ExpectClicks(*steps, {{250, 100, 2, CRect(200, 0, 300, 200)}}, "813");
    EXPECT_FALSE(steps->m_bRowHeadings);

    auto banded = Template(819, 1, 4, CRect(0, 0, 400, 200));
    banded->m_bRowHeadings = TRUE;
    ExpectClicks(*banded, {{250, 20, kHeading, CRect(100, 0, 400, 40)}}, "819 band");
    EXPECT_EQ(banded->m_nHeaderEdit, 1);
    EXPECT_EQ(banded->m_editCell.nColumn, 0) << "the band edits column 0's name whatever lies under it";
    ExpectClicks(*banded, {{250, 100, 2, CRect(200, 40, 300, 200)}}, "819 item");
    EXPECT_TRUE(banded->m_bRowHeadings);
    EXPECT_EQ(banded->m_nHeaderEdit, 0);

    ExpectClicks(*Template(832, 3, 1, CRect(0, 0, 300, 200)),
                 {{10, 80, kNone}, {20, 80, 1, CRect(20, 73, 320, 126)}, {39, 150, kNone}, {40, 150, 2}},
                 "832 rows start 20 further right each");
}

TEST(TemplateCellHit, BandsUseIntegerQuartersOfTheHeight)
{
    ExpectClicks(*Template(959, 2, 1, CRect(0, 0, 100, 10)), {{50, 1, 0, CRect(0, 0, 100, 2)}, {50, 2, 1}}, "959");
    auto header = Template(802, 2, 1, CRect(0, 0, 100, 10));
    header->m_nHeaderEdit = 2;
    ExpectClicks(*header, {{50, 23, 0, CRect(0, 22, 100, 24)}}, "802");
    EXPECT_EQ(header->m_nHeaderEdit, 2) << "802 leaves the edit state";
    ExpectClicks(*Template(156, 3, 1, CRect(0, 0, 100, 10)), {{50, 7, 2, CRect(0, 7, 100, 10)}}, "156");
}

TEST(TemplateCellHit, MatrixBoxesHeadingsAndTheExchangedMapping)
{
    auto matrix = Template(783, 3, 3, CRect(0, 0, 400, 400));
    matrix->m_pColumns[0].fWidth = 60.0f;
    matrix->m_pRows[0].fHeight = 40.0f;
    for (int i = 1; i < 3; ++i)
        matrix->m_pColumns[i].fWidth = matrix->m_pRows[i].fHeight = 100.0f;
    CopyToFixed(matrix->m_pColumns[1].szName, QStringLiteral("Cost"));
    ExpectClicks(*matrix, {{70, 0, kHeading, CRect(70, 0, 165, 35)}}, "783 first column heading");
    EXPECT_EQ(FixedText(matrix->m_editCell.szText), QStringLiteral("Cost"));
    // Item (1, 2) shows the cell at row 2, column 1.
    ExpectClicks(*matrix, {{70, 50, 4, CRect(70, 50, 165, 145)}, {200, 100, 7, CRect(165, 50, 260, 145)}}, "783 items");

    // 786 maps item (1, 2) straight to row 1, column 2; its bands come after the items.
    ExpectClicks(*Template(786, 3, 3, CRect(0, 0, 400, 400)),
                 {{300, 75, 5, CRect(220, 0, 380, 150)}, {300, 350, kHeading}, {20, 100, kHeading}}, "786");

    auto low = Template(797, 3, 3, CRect(0, 0, 400, 400));
    low->m_pColumns[0].fWidth = 60.0f;
    low->m_pRows[0].fHeight = 40.0f;
    for (int i = 1; i < 3; ++i)
        low->m_pColumns[i].fWidth = low->m_pRows[i].fHeight = 100.0f;
    ExpectClicks(*low, {{100, 90, kHeading, CRect(60, 80, 160, 120)}, {100, 50, 4, CRect(60, 0, 160, 100)}},
                 "797 headings before the items they overlap");
    EXPECT_EQ(low->m_nHeaderEdit, 0);
}

TEST(TemplateCellHit, HeadAndBodyStepsSizeTheirTwoRowsOnEveryCall)
{
    for (int32_t kind : {822, 823}) {
        auto t = Template(kind, 2, 3, CRect(0, 0, 300, 210));
        CRect rc;
        EXPECT_EQ(t->CellFromPoint(rc, 1000, 1000), nullptr);
        EXPECT_FLOAT_EQ(t->m_pRows[0].fHeight, 40.0f) << kind;
        EXPECT_FLOAT_EQ(t->m_pRows[1].fHeight, 160.0f) << kind;
        ExpectClicks(*t, {{10, 39, 0}, {10, 60, 3}}, "head, then body");
        // One row: the head is sized as for two, and nothing is written past the row record.
        auto one = Template(kind, 1, 3, CRect(0, 0, 300, 210));
        one->m_pRows[0].fHeight = 7.0f;
        ExpectClicks(*one, {{10, 39, 0}, {10, 60, kNone}}, "one row");
        EXPECT_EQ(one->m_pRows[0].fHeight, 7.0f);
    }
}

TEST(TemplateCellHit, CountsTooSmallForALayoutGiveNoCell)
{
    const struct {
        int32_t kind, rows, columns;
    } kSmall[] = {
        {796, 2, 3}, {789, 2, 3}, {800, 2, 3}, {785, 3, 1}, {786, 1, 3}, {753, 1, 2},
        {759, 1, 2}, {765, 1, 2}, {855, 1, 3}, {792, 3, 1},
    };
    for (const auto& k : kSmall) {
        auto t = Template(k.kind, k.rows, k.columns, CRect(0, 0, 400, 400));
        for (int x = 0; x < 400; x += 20)
            for (int y = 0; y < 400; y += 20) {
                CRect rc;
                EXPECT_EQ(t->CellFromPoint(rc, x, y), nullptr) << k.kind << " at " << x << ", " << y;
            }
    }
}

// Every kind with none, one and two rows and columns, over a placed and an empty frame, at
// points in and round the frame: through the dispatch and through the kind's own test called
// directly, every result is null, an edit record or a cell of the array, and every rectangle
// handed back lies near the frame.
TEST(TemplateCellHit, EveryKindWithFewRowsAndColumnsAndAnEmptyFrame)
{
    const CRect kFrames[] = {CRect(100, 100, 400, 300), CRect(50, 50, 50, 50)};
    for (int32_t kind = -1; kind <= 1350; ++kind)
        for (int32_t rows = 0; rows <= 2; ++rows)
            for (int32_t columns = 0; columns <= 2; ++columns)
                for (const CRect& frame : kFrames) {
                    auto t = Template(kind, std::max(rows, 1), std::max(columns, 1), frame);
                    t->m_nRows = rows;
                    t->m_nColumns = columns;
                    t->m_bRowHeadings = (kind & 1) != 0;
                    t->m_bNoColumnHeadings = (kind & 2) != 0;
                    const CTableObject::CellTest own = CTableObject::CellTestOf(kind);
                    for (int i = 0; i < 7; ++i)
                        for (int j = 0; j < 7; ++j) {
                            const int x = frame.left - 60 + i * (frame.Width() + 120) / 6;
                            const int y = frame.top - 60 + j * (frame.Height() + 120) / 6;
                            for (int pass = 0; pass < 2; ++pass) {
                                CRect rc;
                                TableCellRecord* cell =
                                    pass == 0 ? t->CellFromPoint(rc, x, y) : ((*t).*own)(rc, x, y);
                                if (!cell)
                                    continue;
                                const bool record = cell == &t->m_editCell || cell == t->m_pEditPiece;
                                const int64_t e = cell - t->m_pCells;
                                ASSERT_TRUE(record || (e >= 0 && e < int64_t(rows) * columns))
                                    << kind << " " << rows << "x" << columns << " at " << x << ", " << y;
                                ASSERT_TRUE(std::abs(rc.left) < 100000 && std::abs(rc.right) < 100000 &&
                                            std::abs(rc.top) < 100000 && std::abs(rc.bottom) < 100000)
                                    << kind;
                            }
                        }
                }
}

TEST(TemplateCellHit, TitleStripsQuadrantsAndPiecesEditTheNamesTheirPlaceNames)
{
    // 796: a strip in the first item row edits its column's name, in a later row the row name
    // whose index is the box's column.
    auto strips = Template(796, 4, 3, CRect(0, 0, 400, 400));
    CRect rc;
    ASSERT_EQ(strips->CellFromPoint(rc, 10, 10), &strips->m_editCell);
    EXPECT_EQ(rc, CRect(0, 0, 45, 120));
    EXPECT_EQ(strips->m_nHeaderEdit, 1);
    EXPECT_EQ(strips->m_editCell.nColumn, 1);
    ASSERT_EQ(strips->CellFromPoint(rc, 210, 150), &strips->m_editCell);
    EXPECT_EQ(rc, CRect(200, 140, 245, 260));
    EXPECT_EQ(strips->m_nHeaderEdit, 2);
    EXPECT_EQ(strips->m_editCell.nRow, 2);
    ExpectClicks(*strips, {{300, 200, 8, CRect(245, 140, 380, 260)}}, "796 body");

    // 833: the piece angle runs on across rows: 0, 180, then 450 and 630.
    ExpectClicks(*Template(833, 3, 3, CRect(0, 0, 420, 420)),
                 {{200, 170, kHeading, CRect(160, 160, 260, 185)},
                  {200, 200, 0, CRect(160, 185, 260, 260)},
                  {400, 200, 4, CRect(320, 185, 420, 260)},
                  {50, 170, kHeading, CRect(0, 160, 100, 185)},
                  {200, 330, kHeading, CRect(160, 320, 260, 345)},
                  // 630 degrees in single precision lies a hair left of straight up.
                  {200, 50, 8, CRect(159, 25, 259, 100)}},
                 "833");

    ExpectClicks(*Template(790, 3, 3, CRect(0, 0, 400, 400)),
                 {{100, 100, 4, CRect(22, 22, 178, 178)},
                  {300, 100, 5, CRect(224, 22, 378, 178)},
                  {100, 195, kHeading, CRect(22, 188, 178, 212)},
                  {200, 180, kHeading, CRect(188, 22, 212, 188)},
                  {10, 10, kNone}},
                 "790");

    // 879: four sections across the width less 10 each side, the first in the lower half.
    ExpectClicks(*Template(879, 5, 2, CRect(0, 0, 300, 200)),
                 {{50, 50, kNone}, {50, 150, 3, CRect(10, 100, 80, 200)}, {289, 50, 9, CRect(234, 0, 290, 200)},
                  {290, 50, kNone}},
                 "879");
}

TEST(TemplateCellHit, PyramidFacesBarsNodeFieldsAndNestedBands)
{
    // 855: every left face before any right face, each tried as its quadrilateral's bounds.
    ExpectClicks(*Template(855, 3, 3, CRect(0, 0, 400, 300)),
                 {{150, 50, 4, CRect(100, 0, 200, 150)},
                  {150, 130, 4},
                  {50, 250, 7, CRect(0, 112, 200, 300)},
                  {250, 50, 5, CRect(200, 0, 300, 150)}},
                 "855");

    // 912: bars 75 wide, half a bar apart, as tall as row 0 along the bottom.
    auto bars = Template(912, 3, 1, CRect(0, 0, 300, 100));
    bars->m_pRows[0].fHeight = 30.0f;
    ExpectClicks(*bars, {{80, 80, kNone}, {120, 80, kHeading, CRect(111, 70, 186, 100)}, {120, 60, kNone}}, "912");
    EXPECT_EQ(bars->m_editCell.nRow, 1);

    ExpectClicks(*Template(1210, 1, 7, CRect(0, 0, 300, 300)),
                 {{150, 150, 3, CRect(0, 100, 300, 200)}, {250, 250, 6, CRect(200, 200, 300, 300)}}, "PERT 1210");

    // 849: the innermost band is tried first.
    ExpectClicks(*Template(849, 1, 4, CRect(0, 0, 400, 200)),
                 {{350, 60, 2, CRect(200, 50, 400, 150)}, {350, 100, 3, CRect(300, 75, 400, 150)}, {50, 100, 0}},
                 "849");
}
