// A data table pushing its names and numbers into its linked chart: numbers read as the C
// runtime reads them, headings renaming series, and only what both the chart and the table
// hold being copied.
#include "chart/CGraphObject.h"
#include "table/CTableObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Links a chart and a table of chosen sizes and checks what UpdateLinkedChart copies between them.
// The tests change cells or headings first, run the update, then read the chart back. Columns feed
// series and rows feed categories, so cell (r, c) lands in series c, category r.
struct Link {
    std::unique_ptr<CGraphObject> chart = std::make_unique<CGraphObject>();
    std::unique_ptr<CTableObject> table = std::make_unique<CTableObject>();

    Link(int series, int categories, int rows, int columns)
    {
        chart->m_nSeries = series;
        chart->m_nCategories = categories;
        // The counts must be set before this call. The default value for series s and category c
        // is 10 * s + 10 * c, which is how the tests recognise values the update left alone.
        chart->CreateDefaultData();
        table->m_rcBounds = CRect(0, 0, 60 * columns, 20 * rows + 30);
        table->m_nRows = rows;
        table->m_nColumns = columns;
        table->CreateDefaultCells();
        chart->LinkTable(table.get());
    }
    void Cell(int r, int c, const char* text) { CopyToFixed(table->CellAt(r, c)->szText, QString::fromUtf8(text)); }
};

} // namespace

TEST(LinkedChart, CellsAreReadAsTheLongestNumberAtTheirStart)
{
    // Reading stops at the first character that cannot continue a decimal number: "0x10" gives 0
    // at the x and "1,5" gives 1 at the comma.
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"12.5 kg", 12.5f}, {"", 0.0f},       {"kg", 0.0f},     {"  -3e2x", -300.0f},
        {"7", 7.0f},        {"0x10", 0.0f},   {"inf", 0.0f},    {"1,5", 1.0f},
        {".25", 0.25f},     {"+4.", 4.0f},
    };
    for (const Case& k : cases) {
        Link link(1, 1, 2, 2);
        link.Cell(0, 0, k.text);
        link.table->UpdateLinkedChart();
        EXPECT_EQ(link.chart->GetValue(0, 0), k.value) << k.text;
    }
}

TEST(LinkedChart, HeadingsRenameCategoriesAndSeriesOnTheNextUpdate)
{
    Link link(2, 3, 4, 3);
    CopyToFixed(link.table->m_pColumns[1].szName, QStringLiteral("Costs"));
    CopyToFixed(link.table->m_pRows[2].szName, QStringLiteral("March"));
    EXPECT_EQ(link.chart->GetSeriesName(1).ToQString(), "S2") << "nothing moves before the update";
    link.table->UpdateLinkedChart();
    EXPECT_EQ(link.chart->GetSeriesName(1).ToQString(), "Costs");
    EXPECT_EQ(link.chart->GetSeriesName(0).ToQString(), "C1");
    EXPECT_EQ(link.chart->GetCategoryLabel(2).ToQString(), "March");
    // A heading longer than a series name is cut to the name's 149 characters.
    CopyToFixed(link.table->m_pColumns[0].szName, QString(200, u'x'));
    link.table->UpdateLinkedChart();
    EXPECT_EQ(link.chart->GetSeriesName(0).ToQString(), QString(149, u'x'));
}

TEST(LinkedChart, OnlyWhatBothTheChartAndTheTableHoldIsCopied)
{
    struct Case {
        const char* what;
        int series, categories, rows, columns;
    } cases[] = {
        {"fewer categories than rows", 2, 2, 6, 3},
        {"more series than columns", 12, 3, 4, 2},
        {"more categories than rows", 3, 40, 2, 4},
        {"one cell", 12, 4095, 1, 1},
    };
    for (const Case& k : cases) {
        Link link(k.series, k.categories, k.rows, k.columns);
        // The row goes in the tens and the column in the units, so swapped axes would show: row 2,
        // column 1 holds 1021.
        for (int r = 0; r < k.rows; ++r)
            for (int c = 0; c < k.columns; ++c)
                link.Cell(r, c, QByteArray::number(1000 + 10 * r + c).constData());
        link.table->UpdateLinkedChart();
        for (int s = 0; s < k.series; ++s)
            for (int c = 0; c < k.categories; ++c) {
                // With 12 series, 3 categories, 4 rows and 2 columns, series 1 at category 2 reads
                // 1021, while series 2 has no column and keeps 20 + 20 = 40.
                const bool inTable = c < k.rows && s < k.columns;
                const float expected = inTable ? float(1000 + 10 * c + s) : float(10 * s + 10 * c);
                ASSERT_EQ(link.chart->GetValue(s, c), expected) << k.what << " " << s << " " << c;
            }
        EXPECT_EQ(link.chart->m_astrCategories.GetSize(), k.categories) << k.what;
        // Two categories against six rows end in "R2"; 40 against two rows keep their own label
        // "40".
        EXPECT_EQ(link.chart->GetCategoryLabel(k.categories - 1).ToQString(),
                  k.categories <= k.rows ? QString("R%1").arg(k.categories) : QString::number(k.categories))
            << k.what;
    }
}

TEST(LinkedChart, ATableWithoutItsChartOrArraysChangesNothing)
{
    Link link(2, 2, 3, 3);
    link.Cell(0, 0, "5");
    link.chart->UnlinkTable();
    link.table->UpdateLinkedChart();
    EXPECT_EQ(link.chart->GetValue(0, 0), 0.0f);
    link.chart->LinkTable(link.table.get());
    // The link is back but the table's arrays are gone, so the update must leave the default 10 +
    // 10 = 20 in place.
    link.table->FreeArrays();
    link.table->UpdateLinkedChart();
    EXPECT_EQ(link.chart->GetValue(1, 1), 20.0f);
}
