// The chart's data and lifecycle: the chart tool's new charts, the default data, copies with
// their own arrays, the data-table link (cleared both ways, carried across undo and redo), the
// two label-text parsers and the bounds-safe getters.
#include "chart/CGraphObject.h"
#include "chart/ChartTypes.h"
#include "table/CTableObject.h"
#include "view/CZeltoView.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The length comes from the label array and not from m_nCategories, so a comparison with this list
// also catches an array that is too short or too long.
std::vector<QString> Labels(const CGraphObject& c)
{
    std::vector<QString> out;
    for (int i = 0; i < c.m_astrCategories.GetSize(); ++i)
        out.push_back(c.GetCategoryLabel(i).ToQString());
    return out;
}

// Follows m_nCategories, and GetValue answers 0 outside the data, so a missing value shows up here
// as 0 and not as a shorter list.
std::vector<float> Values(const CGraphObject& c, int s)
{
    std::vector<float> out;
    for (int i = 0; i < c.m_nCategories; ++i)
        out.push_back(c.GetValue(s, i));
    return out;
}

// The counts have to be set before CreateDefaultData, which makes the values, labels and names to
// match them.
std::unique_ptr<CGraphObject> DefaultChart(int type, int series, int categories)
{
    auto c = std::make_unique<CGraphObject>();
    c->m_nChartType = type;
    c->m_nSeries = series;
    c->m_nCategories = categories;
    c->CreateDefaultData();
    return c;
}

// A wrong object count is reported without stopping the caller, and the result is null when the
// list is empty or its last object is not a chart, so callers have to test it before use.
CGraphObject* OnlyChart(CZeltoView& v)
{
    EXPECT_EQ(v.m_objects.GetCount(), 1);
    return v.m_objects.IsEmpty() ? nullptr
                                 : dynamic_cast<CGraphObject*>(static_cast<CDiagramObject*>(v.m_objects.GetTail()));
}

} // namespace

TEST(ChartData, TheChartToolPlacesA300SquareChartWithDefaultData)
{
    // The colour checks below compare with g_aSeriesColors, so the table is loaded before a chart
    // is created.
    LoadSeriesColors();
    // A click at (40, 50) becomes the top left corner. When either coordinate is negative both go
    // to 0: (-5, 70) does not keep its 70. Type 13 starts with two series, as a scatter chart
    // reads its series in pairs.
    struct Case {
        int type;
        CPoint at;
        int series;
        CRect bounds;
    } cases[] = {
        {0, {40, 50}, 3, {40, 50, 340, 350}},
        {13, {40, 50}, 2, {40, 50, 340, 350}},
        {46, {-5, 70}, 3, {0, 0, 300, 300}},
        {22, {70, -1}, 3, {0, 0, 300, 300}},
    };
    for (const Case& k : cases) {
        CZeltoView v;
        v.m_nNewChartType = k.type;
        v.m_nToolMode = 16;
        EXPECT_TRUE(v.PlaceChart(k.at.x, k.at.y));
        CGraphObject* c = OnlyChart(v);
        ASSERT_TRUE(c) << k.type;
        EXPECT_EQ(c->m_rcBounds, k.bounds) << k.type;
        EXPECT_EQ(c->m_nChartType, k.type);
        EXPECT_EQ(c->m_nSeries, k.series) << k.type;
        EXPECT_EQ(c->m_nCategories, 4);
        EXPECT_EQ(Labels(*c), (std::vector<QString>{"1", "2", "3", "4"}));
        for (int s = 0; s < k.series; ++s) {
            EXPECT_EQ(c->GetSeriesName(s).ToQString(), QString("S%1").arg(s + 1));
            EXPECT_EQ(c->m_series[s].clr, g_aSeriesColors[s].color);
            EXPECT_EQ(c->m_series[s].nLineStyle, 0);
        }
        EXPECT_EQ(Values(*c, 1), (std::vector<float>{10, 20, 30, 40}));
        EXPECT_EQ(v.m_nToolMode, 0);
        // The creation is one undo step: Undo takes the chart away again.
        v.OnUndo();
        EXPECT_TRUE(v.m_objects.IsEmpty());
    }
}

TEST(ChartData, DefaultsFollowTheSettingsTable)
{
    // Built by the constructor alone: type -1 has no entry in the type table, and there are no
    // series until counts are set and data is created.
    const CGraphObject c;
    EXPECT_EQ(c.m_nKind, 6);
    EXPECT_EQ(c.m_rcBounds, CRect(0, 0, 200, 200));
    EXPECT_EQ(c.m_nChartType, -1);
    EXPECT_EQ(c.m_clrShadow, 0x7F7F7Fu);
    EXPECT_EQ(c.m_nShadowOffsetX, 5);
    EXPECT_EQ(c.m_nShadowOffsetY, 5);
    EXPECT_EQ(c.m_clrGridline, 0x99A8ACu);
    EXPECT_EQ(c.m_nLegendPosition, 2);
    EXPECT_EQ(c.m_bHideTitle, TRUE);
    EXPECT_EQ(c.m_nPieThickness, 40);
    EXPECT_EQ(c.m_nTitleFontSize, 15);
    EXPECT_EQ(c.m_strLegendFont.ToQString(), "Arial");
    EXPECT_EQ(c.m_nSeries, 0);
    EXPECT_EQ(c.m_pLinkedTable, nullptr);
    EXPECT_FALSE(c.m_strId.IsEmpty());
}

TEST(ChartData, DefaultValuesRiseByTenPerSeriesAndCategory)
{
    // A value is 10 * series + 10 * category, so series 2 runs from 20 to 50.
    const auto c = DefaultChart(0, 3, 4);
    EXPECT_EQ(Values(*c, 0), (std::vector<float>{0, 10, 20, 30}));
    EXPECT_EQ(Values(*c, 2), (std::vector<float>{20, 30, 40, 50}));
    // New counts: the old data goes and every value, label and name returns to its default.
    c->SetValue(0, 0, 99.0f);
    c->m_astrCategories.SetAt(0, CString("Jan"));
    c->FreeData();
    EXPECT_EQ(c->m_series[0].pValues, nullptr);
    c->m_nSeries = 2;
    c->m_nCategories = 6;
    c->CreateDefaultData();
    EXPECT_EQ(Labels(*c).front(), "1");
    EXPECT_EQ(Labels(*c).size(), 6u);
    EXPECT_EQ(c->GetValue(0, 0), 0.0f);
    EXPECT_EQ(c->GetValue(1, 5), 60.0f);
}

TEST(ChartData, GettersOutsideTheDataGiveNothing)
{
    const auto c = DefaultChart(0, 3, 4);
    EXPECT_EQ(c->GetValue(3, 0), 0.0f);
    EXPECT_EQ(c->GetValue(0, 4), 0.0f);
    EXPECT_EQ(c->GetValue(-1, 0), 0.0f);
    EXPECT_FALSE(c->SetValue(0, 4, 1.0f));
    EXPECT_TRUE(c->GetCategoryLabel(4).IsEmpty());
    EXPECT_TRUE(c->GetCategoryLabel(-1).IsEmpty());
    EXPECT_TRUE(c->GetSeriesName(12).IsEmpty());
    // Counts set past the arrays read nothing that is not there.
    c->m_nCategories = 100;
    // 50 is below the new count but past the four values held, so a check against m_nCategories
    // alone would not stop this read.
    EXPECT_EQ(c->GetValue(0, 50), 0.0f);
}

TEST(ChartData, ACopyHasANewIdentifierItsOwnValuesAndNoTable)
{
    auto src = DefaultChart(1, 3, 4);
    CTableObject table;
    src->LinkTable(&table);
    src->m_astrCategories.SetAt(1, CString("Feb"));
    src->SetSeriesName(2, CString("Costs"));
    src->m_nLegendPosition = 3;
    src->m_nGradientDirection = 4;
    src->m_bSelected = TRUE;
    const CGraphObject copy(*src);
    EXPECT_NE(copy.m_strId.ToQString(), src->m_strId.ToQString());
    EXPECT_EQ(copy.m_pLinkedTable, nullptr);
    // The link stays with the original: the copy starts without one and the table goes on pointing
    // at src.
    EXPECT_EQ(table.m_pLinkedChart, src.get());
    EXPECT_EQ(copy.m_nLegendPosition, 3);
    EXPECT_EQ(copy.m_nGradientDirection, 4);
    EXPECT_EQ(copy.m_bSelected, TRUE);
    EXPECT_EQ(copy.GetCategoryLabel(1).ToQString(), "Feb");
    EXPECT_EQ(copy.GetSeriesName(2).ToQString(), "Costs");
    EXPECT_NE(copy.m_series[0].pValues, src->m_series[0].pValues);
    // Changing the source after the copy shows whether the arrays are shared: the copy must still
    // hold 10 * 1 + 10 * 2 = 30.
    src->SetValue(1, 2, -7.0f);
    EXPECT_EQ(copy.GetValue(1, 2), 30.0f);

    // A source with fewer labels than categories gives the copy empty ones.
    src->m_astrCategories.SetSize(2);
    // The copy's label array is as long as its four categories, though the source holds two labels
    // by now.
    const CGraphObject shortCopy(*src);
    EXPECT_EQ(Labels(shortCopy), (std::vector<QString>{"1", "Feb", "", ""}));
}

TEST(ChartData, TheTableLinkIsClearedBothWaysWhenEitherGoes)
{
    {
        auto chart = DefaultChart(0, 3, 4);
        auto table = std::make_unique<CTableObject>();
        chart->LinkTable(table.get());
        EXPECT_EQ(table->m_pLinkedChart, chart.get());
        // The chart goes first here and the table first in the next block. Whichever dies has to
        // clear the other's pointer, which would otherwise dangle.
        chart.reset();
        EXPECT_EQ(table->m_pLinkedChart, nullptr);
    }
    {
        auto chart = DefaultChart(0, 3, 4);
        auto table = std::make_unique<CTableObject>();
        chart->LinkTable(table.get());
        table.reset();
        EXPECT_EQ(chart->m_pLinkedTable, nullptr);
        // A new table can be linked afterwards.
        CTableObject second;
        chart->LinkTable(&second);
        EXPECT_EQ(second.m_pLinkedChart, chart.get());
        chart->UnlinkTable();
        EXPECT_EQ(second.m_pLinkedChart, nullptr);
    }
}

TEST(ChartData, UndoAndRedoOfAnEditKeepTheChartAndItsTableLinked)
{
    for (const bool editTable : {false, true}) {
        CZeltoView v;
        auto* chart = DefaultChart(0, 3, 4).release();
        auto* table = new CTableObject;
        v.m_objects.AddTail(chart);
        v.m_objects.AddTail(table);
        chart->LinkTable(table);
        CDiagramObject* edited = editTable ? static_cast<CDiagramObject*>(table) : chart;
        v.BeginUndoStep(3);
        // The change has to lie between the before and after records, and both inside the step, so
        // that undo and redo have the two states to switch between.
        v.RecordUndoBefore(edited);
        edited->m_rcBounds.OffsetRect(10, 0);
        v.RecordUndoAfter(edited);
        v.EndUndoStep();

        for (int round = 0; round < 2; ++round) {
            if (round == 0)
                v.OnUndo();
            else
                v.OnRedo();
            // The objects are looked up afresh in the list, so the checks also hold if undo or
            // redo swaps in other instances than chart and table.
            CGraphObject* c = nullptr;
            CTableObject* t = nullptr;
            for (POSITION pos = v.m_objects.GetHeadPosition(); pos;) {
                CObject* o = v.m_objects.GetNext(pos);
                c = c ? c : dynamic_cast<CGraphObject*>(o);
                t = t ? t : dynamic_cast<CTableObject*>(o);
            }
            ASSERT_TRUE(c && t);
            // The message joins two digits: "10" means the table was edited and the step undone,
            // "01" the chart edited and the step redone.
            EXPECT_EQ(c->m_pLinkedTable, t) << editTable << round;
            EXPECT_EQ(t->m_pLinkedChart, c) << editTable << round;
        }
    }
}

TEST(ChartData, CategoryLabelTextsSetTheLabelsTheirCommasClose)
{
    // Each chart starts with the labels 1, 2, 3. A comma closes a piece and stores it, so the
    // unclosed c of "a,b,c" leaves the 3 in place, while an empty closed piece stores an empty
    // label. In pie type 2 the label ends at the colon and the number after it is dropped; type 1
    // keeps a colon as text.
    struct Case {
        int type;
        const char* text;
        std::vector<QString> labels;
    } cases[] = {
        {0, "a,b,c", {"a", "b", "3"}},
        {0, "a,b,c,", {"a", "b", "c"}},
        {0, "a,b,c,d,e,", {"a", "b", "c"}},   // surplus pieces stop at the last label
        {0, "", {"1", "2", "3"}},
        {0, ",,", {"", "", "3"}},
        {2, "x:0.00,y:0.00,", {"x", "y", "3"}},
        {2, "x,y:12.5,", {"", "y", "3"}},     // a pie piece without ":" gives an empty label
        {1, "p:q,", {"p:q", "2", "3"}},
    };
    for (const Case& k : cases) {
        const auto c = DefaultChart(k.type, 3, 3);
        c->SetCategoryLabels(CString(k.text));
        EXPECT_EQ(Labels(*c), k.labels) << k.text;
    }
}

TEST(ChartData, SeriesNameTextsNameTheSeriesInUseOnly)
{
    const QString longName(200, u'n');
    struct Case {
        int series;
        QString text;
        std::vector<QString> names;
    } cases[] = {
        {3, "A,B,C,", {"A", "B", "C"}},
        {3, "A,B", {"A", "S2", "S3"}},
        {2, "A,B,C,D,", {"A", "B"}},
        {3, longName + ",", {QString(149, u'n'), "S2", "S3"}},
    };
    for (const Case& k : cases) {
        const auto c = DefaultChart(0, k.series, 4);
        c->SetSeriesNames(CString(k.text));
        for (int s = 0; s < k.series; ++s)
            EXPECT_EQ(c->GetSeriesName(s).ToQString(), k.names[size_t(s)]) << k.text.toStdString();
        // Nothing is written past the series in use.
        EXPECT_TRUE(c->GetSeriesName(k.series).IsEmpty());
    }
    // Twelve series and more pieces: the parse stops inside the table.
    const auto full = DefaultChart(0, 12, 2);
    // Twenty pieces, N0 to N19, for twelve series: counting from 0, the last series gets N11.
    QString many;
    for (int i = 0; i < 20; ++i)
        many += QString("N%1,").arg(i);
    full->SetSeriesNames(CString(many));
    EXPECT_EQ(full->GetSeriesName(11).ToQString(), "N11");
}

TEST(ChartData, TheLabelDialogTextsHaveTheFormsTheParsersRead)
{
    const auto bars = DefaultChart(0, 2, 3);
    // The closing comma matters: the parser stores a label at its comma, so without it the last
    // label would be lost on the way back.
    EXPECT_EQ(bars->GetCategoryText().ToQString(), "1,2,3,");
    EXPECT_EQ(bars->GetSeriesNamesText().ToQString(), "S1,S2,");
    const auto pie = DefaultChart(2, 2, 2);
    EXPECT_EQ(pie->GetCategoryText().ToQString(), "1:0.00,2:0.00,");
    EXPECT_TRUE(pie->GetSeriesNamesText().IsEmpty());
    // A round trip: the text written for a pie is read again, and its ":0.00" parts must not end
    // up in the labels.
    pie->SetCategoryLabels(pie->GetCategoryText());
    EXPECT_EQ(Labels(*pie), (std::vector<QString>{"1", "2"}));
}

TEST(ChartData, TheTypeTableNamesEveryTypeAsTheDialogSpellsIt)
{
    // The table is indexed by type number, so entry i must carry nType i, and 47 entries mean
    // types 0 to 46.
    ASSERT_EQ(ChartTypes().size(), 47u);
    for (size_t i = 0; i < ChartTypes().size(); ++i)
        EXPECT_EQ(ChartTypes()[i].nType, int(i));
    struct Case {
        int type;
        const char* name;
    } cases[] = {{0, "2DBar"}, {5, "2DDonaut"}, {19, "2DStakedArea"}, {26, "3DCutDonaut"}, {46, "3DPlotSpin"}};
    for (const Case& k : cases) {
        EXPECT_STREQ(FindChartType(k.type)->pszName, k.name);
        EXPECT_EQ(ChartTypeFromName(k.name), k.type);
    }
    EXPECT_EQ(FindChartType(47), nullptr);
    EXPECT_EQ(FindChartType(-1), nullptr);
    // Names are matched by the table's own spelling, "2DDonaut", so the usual spelling finds
    // nothing and gives -1.
    EXPECT_EQ(ChartTypeFromName("2DDonut"), -1);
    int pies = 0;
    // Runs one number past both ends of the table. The total of ten fits the two runs 2 to 6 and
    // 22 to 26, five types each.
    for (int t = -1; t <= 47; ++t)
        pies += CGraphObject::IsPieType(t) ? 1 : 0;
    EXPECT_EQ(pies, 10);
    EXPECT_TRUE(CGraphObject::IsPieType(2) && CGraphObject::IsPieType(6) && CGraphObject::IsPieType(22) &&
                CGraphObject::IsPieType(26));
    EXPECT_FALSE(CGraphObject::IsPieType(7) || CGraphObject::IsPieType(21) || CGraphObject::IsPieType(27));
}
