// Design presets and default sizes by kind.
#include "table/CTableObject.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

namespace {

// Builds a table of kind 1 with 5 rows and 8 columns unless told otherwise. ApplyDesign then
// starts from counts that differ from those of the presets that resize.
std::unique_ptr<CTableObject> Grid(int rows = 5, int columns = 8)
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = 1;
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->CreateDefaultCells();
    return t;
}

} // namespace

TEST(TablePresets, Design2TakesItsOwnRowHeadingColour)
{
    // The heading colour is global and outlives the test, so it is saved here and put back at the
    // end. The checks in between are all EXPECT, which carry on after a failure; an ASSERT would
    // leave the test early and skip the restoring.
    const COLORREF kept = g_clrTableRowHeading;
    g_clrTableRowHeading = RGB(1, 2, 3);
    auto t = Grid();
    t->ApplyDesign(2);
    // In this byte order 0x00FFFF is full red and full green, that is yellow. It differs from the
    // global colour set above, so design 2 cannot have taken that one.
    EXPECT_EQ(t->m_clrRowHeading, 0x00FFFFu);
    EXPECT_TRUE(t->m_bStripes);
    EXPECT_FALSE(t->m_bStripeGradient);
    EXPECT_EQ(t->m_clrStripe1, 0xFFEA9Eu);
    EXPECT_EQ(t->m_clrStripe2, 0xFFFFFFu);
    EXPECT_EQ(t->m_nHorzLineStyle, 5);
    EXPECT_EQ(t->m_nGradientMode, 4);
    // Applied to the same table, so the yellow that design 2 left behind has to be overwritten as
    // well.
    t->ApplyDesign(3);
    EXPECT_EQ(t->m_clrRowHeading, RGB(1, 2, 3)) << "other designs take the profile colour";
    EXPECT_FALSE(t->m_bBorder);
    g_clrTableRowHeading = kept;
}

TEST(TablePresets, KindsWithoutAPresetOnlyChangeTheKind)
{
    for (int kind : {33, 34, 87, 144, 1214, 1220}) {
        auto t = Grid();
        // These three values are set beforehand to recognise a change: a preset that wrote the
        // fill, the line width or the stripes would replace them.
        t->m_clrFill = RGB(9, 9, 9);
        t->m_nLineWidth = 7;
        t->m_bStripes = TRUE;
        t->ApplyDesign(kind);
        EXPECT_EQ(t->m_nTableKind, kind);
        EXPECT_EQ(t->m_clrFill, RGB(9, 9, 9)) << kind;
        EXPECT_EQ(t->m_nLineWidth, 7) << kind;
        EXPECT_TRUE(t->m_bStripes) << kind;
        EXPECT_EQ(t->m_nRows, 5) << kind;
    }
}

TEST(TablePresets, Design36ResizesTheArraysToNineByNine)
{
    // Both counts grow, from 5 to 9 and from 8 to 9, so cell (8, 8) lies outside the old array in
    // each direction. The new cells also need their own row numbers.
    auto t = Grid(5, 8);
    CopyToFixed(t->CellAt(1, 1)->szText, QStringLiteral("kept"));
    t->ApplyDesign(36);
    EXPECT_EQ(t->m_nRows, 9);
    EXPECT_EQ(t->m_nColumns, 9);
    EXPECT_TRUE(t->m_bNoFill);
    EXPECT_TRUE(t->m_bNoTitle);
    EXPECT_TRUE(t->m_bNoColumnHeadings);
    EXPECT_EQ(t->m_nGradientMode, 1) << "design 36 keeps the gradient mode";
    ASSERT_NE(t->CellAt(8, 8), nullptr);
    EXPECT_EQ(t->CellAt(8, 8)->nRow, 8);
    // A new column count changes where a cell sits in the array, so the resize has to carry texts
    // over by row and column.
    EXPECT_EQ(FixedText(t->CellAt(1, 1)->szText), "kept");
}

// Applies each kind to a newly built table that never had its default cells made, so ApplyDesign
// has to cope with that state too.
TEST(TablePresets, TemplateCountsAndCompartments)
{
    struct {
        int kind;
        int rows;
        int columns;
        int clipFirst;
        COLORREF fill;
    } const cases[] = {
        {611, 5, 1, 2, 0xF0CAA6},   {721, 5, 1, 1, 0xF0CAA6},  {613, 6, 1, 3, 0xF0CAA6}, {1201, 4, 15, 0, 0xF0CAA6},
        {528, 3, 3, 0, 0xF0CAA6},   {156, 3, 1, 0, 0xF7EEE8},  {164, 3, 1, 0, 0xF7EEE8}, {451, 4, 1, 0, 0x5BD9D2},
        {1256, 1, 3, 0, 0xFFFFFF},  {1314, 5, 4, 0, 0xFFFFFF}, {26, 6, 7, 0, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        auto t = std::make_unique<CTableObject>();
        // Setting the fill first makes the rows that expect 0xFFFFFF independent of what the
        // constructor chose.
        t->m_clrFill = 0xFFFFFF;
        t->ApplyDesign(c.kind);
        EXPECT_EQ(t->m_nRows, c.rows) << c.kind;
        EXPECT_EQ(t->m_nColumns, c.columns) << c.kind;
        EXPECT_EQ(t->m_nClipFirst, c.clipFirst) << c.kind;
        EXPECT_EQ(t->m_clrFill, c.fill) << c.kind;
    }
    auto black = std::make_unique<CTableObject>();
    black->ApplyDesign(120);
    EXPECT_EQ(black->m_clrLine, 0u);
    EXPECT_TRUE(black->m_bGradientFill);
    auto uml = std::make_unique<CTableObject>();
    uml->ApplyDesign(476);
    EXPECT_EQ(uml->m_clrColHeading, 0xD7D7D7u);
    EXPECT_EQ(uml->m_nCellFontSize, 11);
    EXPECT_EQ(uml->m_nBackgroundMode, 2);
}

TEST(TablePresets, DefaultSizes)
{
    struct {
        int kind;
        int rows;
        int columns;
        int width;
        int height;
    } const cases[] = {
        {23, 6, 6, 340, 390}, {1201, 4, 15, 1400, 140}, {1220, 1, 1, 50, 20},  {42, 1, 1, 40, 40},
        {43, 1, 1, 90, 45},   {171, 1, 1, 34, 34},      {1031, 1, 1, 200, 432}, {1036, 1, 1, 814, 536},
        {1110, 1, 1, 50, 20}, {1216, 1, 1, 80, 40},     {1215, 1, 1, 360, 30}, {30, 6, 4, 160, 125},
        {753, 1, 1, 300, 300}, {902, 1, 1, 100, 55},
    };
    for (const auto& c : cases) {
        CTableObject t;
        t.m_nTableKind = c.kind;
        t.m_nRows = c.rows;
        t.m_nColumns = c.columns;
        // The starting size, 50 by 20, has to be replaced while the top-left corner (10, 20)
        // stays. Kind 42 with its 40 by 40 ends as (10, 20, 50, 60).
        t.m_rcBounds = CRect(10, 20, 60, 40);
        t.SetDefaultSize();
        EXPECT_EQ(t.m_rcBounds, CRect(10, 20, 10 + c.width, 20 + c.height)) << c.kind;
    }
    CTableObject qfd;
    qfd.m_nTableKind = 23;
    qfd.m_nRows = qfd.m_nColumns = 6;
    // The bounds were not set for this table. For kind 23 the call also stores the size in the
    // grid's width and height, apart from the bounds.
    qfd.SetDefaultSize();
    EXPECT_EQ(qfd.m_nGridWidth, 340);
    EXPECT_EQ(qfd.m_nGridHeight, 390);
}

TEST(TablePresets, BusinessChartsAndChartShapes)
{
    struct Case {
        int kind;
        int rows, columns;
        COLORREF line, fill, colHeading, rowHeading;  // 0x1 = left as it was
        int noColumnHeadings, stripes, border, gradient, templateStyle, fillType, noTitle, horzLines;
    };
    constexpr COLORREF kept = 0x1;
    // Reading the first row: kind 753 turns the 5 by 8 table into 6 by 2, leaves line and fill
    // colour alone, sets both heading colours to 0xB9B9B9, hides column headings and title, and
    // switches the border and the horizontal lines off. Its -1 means that the gradient flag was
    // not touched.
    static constexpr Case kCases[] = {
        // L with its own counts and flags
        {753, 6, 2, kept, kept, 0xB9B9B9, 0xB9B9B9, 1, 0, 0, -1, 1, 0, 1, 0},
        {755, 6, 2, 0xBD814F, 0xF8E4C6, 0xB9B9B9, 0xB9B9B9, 1, 0, 1, 1, 0, 0, 1, 1},
        {759, 5, 1, kept, kept, 0xB9B9B9, 0xB9B9B9, 1, 0, 1, -1, 0, 0, 1, 1},
        {763, 8, 1, 0xBD814F, 0xF8E4C6, 0xF8E4D8, 0xB9B9B9, 0, 1, 1, 1, 2, 0, 1, 1},
        {768, 7, 3, kept, kept, 0xB9B9B9, 0xB9B9B9, 1, 1, 0, -1, 0, 0, 1, 1},
        // T with its own counts
        {770, 1, 1, kept, kept, 0xB9B9B9, 0xB9B9B9, 0, 0, 1, 0, 0, 0, 0, 1},
        {802, 2, 1, kept, 0x64E9FF, 0xB9B9B9, 0xB9B9B9, -1, 0, 1, 0, 0, 0, 0, 1},
        {833, 3, 3, kept, kept, 0xC0DCC0, 0xC0DCC0, 0, 0, 1, 0, 2, 0, 0, 1},
        {837, 1, 5, 0xBD814F, 0xF8E4C6, 0xF8E4D8, 0xB9B9B9, 1, 1, 1, 1, 2, 0, 1, 1},
        {860, 4, 1, kept, kept, 0xFFEA9E, 0xEA9EFF, 1, 0, 1, 0, 0, 0, 0, 1},
        // organisation boxes, then the rows without fill and heading colours
        {906, 2, 1, kept, 0xF7EEE8, 0x505000, kept, 0, 0, 1, -1, 0, 0, 1, 1},
        {915, 3, 1, kept, kept, kept, kept, 0, 0, 0, -1, 0, 0, 1, 1},
        {919, 1, 1, kept, kept, kept, kept, 0, 0, 1, -1, 0, 0, 1, 1},
        // chart shapes: T and F, gradients for 954..965
        {930, 1, 1, kept, 0xF0CAA6, 0xB9B9B9, 0xB9B9B9, -1, 0, 1, 0, 0, 0, 0, 1},
        {955, 2, 1, kept, 0xF0CAA6, 0xB9B9B9, 0xB9B9B9, -1, 0, 1, 1, 0, 2, 0, 1},
        {963, 3, 1, kept, 0xF0CAA6, 0xB9B9B9, 0xB9B9B9, -1, 0, 1, 1, 0, 2, 0, 1},
        // kind only
        {780, 5, 8, kept, kept, kept, kept, -1, 0, 1, -1, 0, 0, 0, 1},
    };
    for (const Case& k : kCases) {
        auto t = Grid();
        // 0x1 appears as no preset's colour in the table above, so finding it afterwards shows
        // that the preset did not write the field.
        t->m_clrLine = t->m_clrFill = t->m_clrColHeading = t->m_clrRowHeading = kept;
        // -1 is neither TRUE nor FALSE, so it marks these two flags as untouched in the same way.
        // The four flags after them start from ordinary values, and an expected value equal to the
        // start does not tell setting from leaving.
        t->m_bNoColumnHeadings = -1;
        t->m_bGradientFill = -1;
        t->m_bStripes = 0;
        t->m_bBorder = 1;
        t->m_bHorzLines = 1;
        t->m_bNoTitle = 0;
        t->ApplyDesign(k.kind);
        EXPECT_EQ(t->m_nTableKind, k.kind);
        EXPECT_EQ(t->m_nRows, k.rows) << k.kind;
        EXPECT_EQ(t->m_nColumns, k.columns) << k.kind;
        EXPECT_EQ(t->m_nRows * t->m_nColumns, k.rows * k.columns) << k.kind << ": the arrays follow";
        // Reaches for the last cell under the new counts. It is there with the right column number
        // only if the cells were made anew or moved along with the counts.
        EXPECT_EQ(t->CellAt(k.rows - 1, k.columns - 1)->nColumn, k.columns - 1) << k.kind;
        EXPECT_EQ(t->m_clrLine, k.line) << k.kind;
        EXPECT_EQ(t->m_clrFill, k.fill) << k.kind;
        EXPECT_EQ(t->m_clrColHeading, k.colHeading) << k.kind;
        EXPECT_EQ(t->m_clrRowHeading, k.rowHeading) << k.kind;
        EXPECT_EQ(t->m_bNoColumnHeadings, k.noColumnHeadings) << k.kind;
        EXPECT_EQ(t->m_bStripes, k.stripes) << k.kind;
        EXPECT_EQ(t->m_bBorder, k.border) << k.kind;
        EXPECT_EQ(t->m_bGradientFill, k.gradient) << k.kind;
        EXPECT_EQ(t->m_nTemplateStyle, k.templateStyle) << k.kind;
        EXPECT_EQ(t->m_nFillType, k.fillType) << k.kind;
        EXPECT_EQ(t->m_bNoTitle, k.noTitle) << k.kind;
        EXPECT_EQ(t->m_bHorzLines, k.horzLines) << k.kind;
    }
}
