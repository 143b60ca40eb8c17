// The chart label dialog and the data table the Edit Data command puts under a chart: what
// each opens with, what OK hands back, and that neither records an undo step.
#include "chart/CChartDataEditDlg.h"
#include "chart/CGraphObject.h"
#include "chart/ChartEditSteps.h"
#include "chart/ChartFixture.h"
#include "chart/ChartDialogSupport.h"
#include "support/FakePageView.h"
#include "table/CTableObject.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using chart_dialogs::Driver;
using chart_dialogs::Messages;
using chart_fixture::Chart;
using Dlg = CChartDataEditDlg;

// The comma-terminated lists depend on the chart type. Type 0 puts the category labels in one
// field and the series names in the other. Types 2 and 26 pair each label with its value at two
// decimals, as in "1:0.00,", and leave the names field empty.
TEST(ChartLabelDialog, OpensWithTheLabelTextsOfTheChartsKind)
{
    struct Case {
        int type;
        const char* segments;
        const char* names;
    } cases[] = {
        {0, "1,2,3,4,", "S1,S2,S3,"},
        {2, "1:0.00,2:0.00,3:0.00,4:0.00,", ""},
        {26, "1:0.00,2:0.00,3:0.00,4:0.00,", ""},
    };
    for (const Case& k : cases) {
        auto chart = Chart(k.type);
        // The driver has to exist before EditChartLabels opens the dialog, and its steps must end
        // by closing it, because the call only returns with the dialog's result.
        Driver<Dlg> driver([&](Dlg& dlg) {
            EXPECT_EQ(dlg.SegmentText()->toPlainText(), k.segments) << k.type;
            EXPECT_EQ(dlg.SeriesNames()->toPlainText(), k.names) << k.type;
            EXPECT_EQ(dlg.Edit(Dlg::IDC_LABEL_START)->text(), "1");
            EXPECT_EQ(dlg.Edit(Dlg::IDC_MAX_VALUE)->text(), "0");
            if (k.type == 0)
                chart_dialogs::Screenshot(dlg, "chart-labels.png");
            dlg.accept();
        });
        FakePageView view;
        // OK with nothing changed still asks for a repaint, and there is no undo step.
        EXPECT_TRUE(EditChartLabels(*chart));
        EXPECT_TRUE(view.m_undoActions.empty());
        // The unchanged text is read back on OK, so the fourth entry, "4," or "4:0.00,", must give
        // the label "4" again.
        EXPECT_EQ(chart->GetCategoryLabel(3).ToQString(), "4");
        EXPECT_EQ(chart->GetSeriesName(0).ToQString(), "S1") << "a pie's empty field leaves its names";
    }
}

// Numbers, titles, the label switch and both lists go through one OK, so a field written to the
// wrong member shows up here.
TEST(ChartLabelDialog, OkHandsTextsNumbersLabelsAndNamesBack)
{
    auto chart = Chart(0);
    // Starts from a fixed maximum so that typing 0 below is a real change. If the 500 survived,
    // the scale's top would stay there instead of falling to 50.
    chart->m_fMaxValue = 500.0f;
    Driver<Dlg> driver([&](Dlg& dlg) {
        dlg.Edit(Dlg::IDC_TITLE)->setText("Sales");
        dlg.Edit(Dlg::IDC_Y_TITLE)->setText("Units");
        dlg.Edit(Dlg::IDC_PREFIX)->setText("$");
        // Back to automatic scaling.
        dlg.Edit(Dlg::IDC_MAX_VALUE)->setText("0");
        dlg.Edit(Dlg::IDC_MIN_VALUE)->setText("2.5");
        dlg.Edit(Dlg::IDC_LABEL_START)->setText("1990");
        dlg.Edit(Dlg::IDC_LABEL_STEP)->setText("5");
        dlg.TextLabels()->click();
        dlg.SegmentText()->setPlainText("Q1,Q2,Q3,Q4,Q5,");
        dlg.SeriesNames()->setPlainText("North,South");
        dlg.accept();
    });
    EXPECT_TRUE(EditChartLabels(*chart));
    EXPECT_EQ(chart->m_strTitle.ToQString(), "Sales");
    EXPECT_EQ(chart->m_strYTitle.ToQString(), "Units");
    EXPECT_EQ(chart->m_strValuePrefix.ToQString(), "$");
    EXPECT_EQ(chart->m_fMaxValue, 0.0f);
    EXPECT_EQ(chart->m_fMinValue, 2.5f);
    EXPECT_EQ(chart->GetValueScale(FALSE).fTop, 50.0f) << "the data maximum";
    // Start and step are stored as typed even though text labels are switched on, while label 3
    // below comes from the typed text.
    EXPECT_EQ(chart->m_nLabelStart, 1990);
    EXPECT_EQ(chart->m_nLabelStep, 5);
    EXPECT_TRUE(chart->m_bTextLabels);
    // The surplus label is dropped; a name without its comma is not taken.
    EXPECT_EQ(chart->m_astrCategories.GetSize(), 4);
    EXPECT_EQ(chart->GetCategoryLabel(3).ToQString(), "Q4");
    EXPECT_EQ(chart->GetSeriesName(0).ToQString(), "North");
    EXPECT_EQ(chart->GetSeriesName(1).ToQString(), "S2");
}

// The bounds differ by field: a step must be an integer of at least 1, the start may be any
// integer, and the maximum only has to be a number. Hence "1.5" fails for the start and "0" only
// for the step.
TEST(ChartLabelDialog, NumbersThatAreNoneAndAStepBelowOneAreRefused)
{
    struct Case {
        int edit;
        const char* text;
        const char* message;
    } cases[] = {
        {Dlg::IDC_LABEL_STEP, "0", "Please enter an integer between 1 and 2147483647."},
        {Dlg::IDC_LABEL_STEP, "-2", "Please enter an integer between 1 and 2147483647."},
        {Dlg::IDC_MAX_VALUE, "lots", "Please enter a number."},
        {Dlg::IDC_LABEL_START, "1.5", "Please enter an integer."},
    };
    for (const Case& k : cases) {
        Messages messages;
        auto chart = Chart(0);
        Driver<Dlg> driver([&](Dlg& dlg) {
            // A valid title goes in beside the bad number. It must not reach the chart, which
            // shows that a refused OK stores nothing at all.
            dlg.Edit(Dlg::IDC_TITLE)->setText("Typed");
            dlg.Edit(k.edit)->setText(QString::fromLatin1(k.text));
            dlg.accept();
            // The refused accept leaves the dialog open, so the steps must cancel it. The single
            // message expected below also shows that cancelling does not validate again.
            dlg.reject();
        });
        EXPECT_FALSE(EditChartLabels(*chart)) << k.text;
        EXPECT_EQ(messages.texts, std::vector<QString>{QString::fromLatin1(k.message)}) << k.text;
        EXPECT_TRUE(chart->m_strTitle.IsEmpty());
        EXPECT_EQ(chart->m_nLabelStep, 1);
    }
}

TEST(ChartDataTable, EditDataPlacesOneLinkedTableOfTheChartsDataUnderIt)
{
    FakePageView view;
    view.m_nPageIndex = 2;
    auto chart = Chart(0, 2, 3, CRect(10, 20, 310, 320));
    // As a float 12.345 is slightly more than 12.345, about 12.34500027, so two decimals give
    // "12.35" and not "12.34".
    chart->SetValue(1, 2, 12.345f);
    chart->SetSeriesName(0, CString("North"));
    CTableObject* table = EditChartData(view, *chart);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(view.m_objects.GetCount(), 1);
    EXPECT_EQ(view.m_objects.GetTail(), table);
    EXPECT_TRUE(view.m_undoActions.empty());
    EXPECT_EQ(chart->m_pLinkedTable, table);
    EXPECT_EQ(table->m_pLinkedChart, chart.get());
    EXPECT_EQ(table->m_nPage, 2);
    EXPECT_EQ(table->m_nTableKind, 13);
    EXPECT_EQ(table->m_clrFill, 0xFFFFFFu);
    // The left edges align and the table starts 2 below the chart's bottom at 320. Three columns
    // of 60 end at 190 and four rows of 20 end at 402.
    EXPECT_EQ(table->m_rcBounds, CRect(10, 322, 10 + 60 * 2 + 60, 320 + 20 * 3 + 22));
    // Categories become rows and series become columns, each with one spare: 3 + 1 rows and 2 + 1
    // columns. CellAt therefore takes category then series, the reverse of SetValue, and spare
    // cells hold empty text rather than "0.00".
    ASSERT_EQ(table->m_nRows, 4);
    ASSERT_EQ(table->m_nColumns, 3);
    EXPECT_EQ(FixedText(table->m_pRows[2].szName), "3");
    EXPECT_EQ(FixedText(table->m_pColumns[0].szName), "North");
    EXPECT_EQ(FixedText(table->m_pColumns[2].szName), "");
    EXPECT_EQ(FixedText(table->CellAt(2, 1)->szText), "12.35");
    EXPECT_EQ(FixedText(table->CellAt(0, 0)->szText), "0.00");
    EXPECT_EQ(FixedText(table->CellAt(3, 0)->szText), "");
    // A chart with its table ignores the command.
    EXPECT_EQ(EditChartData(view, *chart), nullptr);
    EXPECT_EQ(view.m_objects.GetCount(), 1);
    // The chart goes first: its destruction must clear the table's back pointer, since the table
    // outlives it. The test then frees the table itself.
    chart.reset();
    EXPECT_EQ(table->m_pLinkedChart, nullptr);
    delete table;
}
