// The Gantt task and project dialogs and the timeline dialog, offscreen through their controls:
// defaults, the priority list, the pickers' dates, refused numbers, the headless row exchange
// and one picture each when screenshots are asked for.
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "support/DialogScreenshot.h"
#include "support/FixedClock.h"
#include "table/CTableObject.h"
#include "table/dialogs/CGanttChartProjectSettingDlg.h"
#include "table/dialogs/CGanttChartTaskDlg.h"
#include "table/dialogs/CTimelineSettingDlg.h"
#include "table/templates/project/GanttExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives each test a fixed today, 15 March 2024, so the dates the dialogs start with can be
// compared with constants.
class ProjectDialogs : public ::testing::Test {
protected:
    // The runner and the sink are global, and the lambdas set by the tests hold references to
    // local variables. gtest calls TearDown after a failed ASSERT too, so no later test runs with
    // a lambda whose locals are gone.
    void TearDown() override
    {
        SetDialogRunner(nullptr);
        SetMessageBoxSink(nullptr);
    }
    FixedClock m_clock{QDate(2024, 3, 15)};
};

// A Gantt chart of four empty task rows.
std::unique_ptr<CTableObject> Chart()
{
    auto t = std::make_unique<CTableObject>();
    t->m_rcBounds = CRect(0, 0, 1400, 140);
    t->m_nTableKind = 1201;
    t->m_bNoTitle = TRUE;
    t->ApplyDesign(1201);
    // Rows 0 to 3 exist from here on, so the first task added to this chart gets row 4.
    t->CreateEmptyCells();
    return t;
}

} // namespace

TEST_F(ProjectDialogs, TaskDialogStartsOnTodayWithMediumPriority)
{
    CGanttChartTaskDlg dlg;
    int priorityIndex = -1;
    QDate start;
    // DoModal hands the open dialog to this runner in place of a user. The lambda works the
    // controls and must end the dialog itself; `d` is the same object as `dlg`.
    SetDialogRunner([&](CDialog& d) {
        // Read before the loop below selects other entries, as the starting priority would be lost
        // afterwards.
        priorityIndex = dlg.PriorityCombo()->currentIndex();
        start = dlg.StartPicker()->date();
        SaveDialogScreenshot(dlg, "GanttChartTaskDlg.png");
        // The list from the top: High 3, Medium 2, Low 1.
        const int codes[] = {kPriorityHigh, kPriorityMedium, kPriorityLow};
        for (int i = 0; i < 3; ++i) {
            dlg.PriorityCombo()->setCurrentIndex(i);
            // The handler is called directly, so m_nPriority can be checked right after each
            // choice.
            dlg.OnSelchangePriority();
            EXPECT_EQ(dlg.m_nPriority, codes[i]) << i;
        }
        dlg.EndPicker()->setDate(QDate(2024, 4, 2));
        d.accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Gant Chart Task Property"));
    EXPECT_EQ(priorityIndex, 1);
    EXPECT_EQ(start, QDate(2024, 3, 15));
    // Packs the three fields into one number for a single comparison: 2024 * 10000 + 3 * 100 + 15
    // = 20240315. The start picker was not touched, so today has to come through.
    EXPECT_EQ(dlg.m_nStartYear * 10000 + dlg.m_nStartMonth * 100 + dlg.m_nStartDay, 20240315);
    EXPECT_EQ(dlg.m_nEndYear * 10000 + dlg.m_nEndMonth * 100 + dlg.m_nEndDay, 20240402) << "a picker change is copied";
}

TEST_F(ProjectDialogs, MalformedNumbersKeepTheDialogOpen)
{
    // Answers the message of a refused OK at once, as nobody is there to close a message box.
    SetMessageBoxSink([](const MessageBoxRequest&) { return IDOK; });
    // Completion may have a fraction, but neither field may be empty: the last two cases each
    // clear one of them.
    const struct {
        const char* complete;
        const char* cost;
        bool accepted;
    } cases[] = {{"12.5", "300", true}, {"abc", "300", false}, {"", "300", false}, {"50", "", false}};
    for (const auto& c : cases) {
        CGanttChartTaskDlg dlg;
        SetDialogRunner([&](CDialog& d) {
            dlg.CompleteEdit()->setText(QString::fromLatin1(c.complete));
            dlg.CostEdit()->setText(QString::fromLatin1(c.cost));
            d.accept();
            // A refused OK leaves the dialog open: Cancel ends it.
            if (!c.accepted)
                d.reject();
        });
        EXPECT_EQ(dlg.DoModal() == IDOK, c.accepted) << c.complete << " " << c.cost;
    }
    // Cost takes digits only.
    CGanttChartTaskDlg dlg;
    // keyClicks sends single key events, so the field can turn each character away: "a" and "-"
    // are dropped, and 1 and 2 remain.
    QTest::keyClicks(dlg.CostEdit(), QStringLiteral("1a-2"));
    EXPECT_EQ(dlg.CostEdit()->text(), QStringLiteral("12"));
}

TEST_F(ProjectDialogs, TaskRowsAndProjectFieldsGoThroughTheExchange)
{
    auto t = Chart();
    GanttTask task;
    task.name = QString(600, u'n');
    // An empty row reads back with a usable date, which saves filling in a date structure by hand.
    task.start = ReadGanttTask(*t, 0).start;
    task.end = task.start;
    task.complete = 42.26f;
    task.cost = 12;
    task.priority = kPriorityLow;
    task.description = QString(700, u'd');
    // -1 adds the task at the end, and the result is the index of the new row: 4 after the rows 0
    // to 3. Fatal, because the checks below read that row.
    ASSERT_EQ(AddGanttTask(*t, -1, task, SubtaskMark::FromTask), 4);
    EXPECT_EQ(FixedText(t->CellOrBlank(4, 0).szText).size(), 511) << "cut to what a cell holds";
    EXPECT_EQ(FixedText(t->CellOrBlank(4, 8).szText).size(), 511);
    // 42.26 is rounded to one decimal and padded with a leading space to five characters.
    EXPECT_EQ(FixedText(t->CellOrBlank(4, 4).szText), QStringLiteral(" 42.3"));
    // COLORREF is laid out as 0x00BBGGRR, so this is yellow and not cyan.
    EXPECT_EQ(t->CellOrBlank(4, 6).clrFill, COLORREF(0x00FFFF));
    const GanttTask back = ReadGanttTask(*t, 4);
    EXPECT_EQ(back.priority, kPriorityLow);
    EXPECT_EQ(back.cost, 12);
    // Only rows 0 to 4 exist, so row 9 is refused, and the row count checked next stays at 5.
    EXPECT_EQ(AddGanttTask(*t, 9, task, SubtaskMark::FromTask), -1) << "after a row the chart lacks";
    EXPECT_EQ(t->m_nRows, 5);

    // The fields are joined as budget;start;end;currency, and an empty one falls back to 2000, 8,
    // 17 or US Dollar. Text without a semicolon is taken as the currency, as with "Yen". The
    // currency is the rest after the third semicolon, so "1;2;3;a;b" keeps "a;b".
    const struct {
        const char* joined;
        int budget, start, end;
        const char* currency;
    } cases[] = {
        {"", 2000, 8, 17, "US Dollar"},
        {"5000;9;18;Euro", 5000, 9, 18, "Euro"},
        {";9;18;Euro", 2000, 9, 18, "Euro"},
        {"5000;;;", 5000, 8, 17, "US Dollar"},
        {"Yen", 2000, 8, 17, "Yen"},
        {"1;2;3;a;b", 1, 2, 3, "a;b"},
    };
    for (const auto& c : cases) {
        t->SetCellText(0, 12, QString::fromLatin1(c.joined));
        const GanttProject p = ReadGanttProject(*t);
        EXPECT_EQ(p.budget, c.budget) << c.joined;
        EXPECT_EQ(p.startTime, c.start) << c.joined;
        EXPECT_EQ(p.endTime, c.end) << c.joined;
        EXPECT_EQ(p.currency, QString::fromLatin1(c.currency)) << c.joined;
    }
    GanttProject p = ReadGanttProject(*t);
    p.currency = QString(600, u'c');
    // The joined text, now over 600 characters, is cut to 511 and written to column 12 of each
    // row, not only to row 0, from which the cases above were read.
    WriteGanttProject(*t, p);
    for (int row = 0; row < t->m_nRows; ++row)
        EXPECT_EQ(FixedText(t->CellOrBlank(row, 12).szText).size(), 511) << row;
}

TEST_F(ProjectDialogs, ProjectDialogShowsItsFieldsAndNineFormats)
{
    CGanttChartProjectSettingDlg dlg;
    GanttProject p;
    p.start = ReadGanttProject(*Chart()).start;
    p.end = p.start;
    // Only the year changes, so the end becomes 15 March 2025 and differs from the start: a dialog
    // that mixed up the two pickers would fail.
    p.end.wYear = 2025;
    p.dateFormat = 3;
    dlg.LoadFrom(p);
    SetDialogRunner([&](CDialog& d) {
        SaveDialogScreenshot(dlg, "GanttChartProjectSettingDlg.png");
        EXPECT_EQ(dlg.DateFormatCombo()->count(), 9);
        EXPECT_EQ(dlg.DateFormatCombo()->currentIndex(), 3);
        EXPECT_EQ(dlg.EndPicker()->date(), QDate(2025, 3, 15));
        // The test never sets a currency, so this is the default of a new GanttProject passing
        // through LoadFrom.
        EXPECT_EQ(dlg.CurrencyEdit()->text(), QStringLiteral("US Dollar"));
        dlg.BudgetEdit()->setText(QStringLiteral("750"));
        d.accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Project Settings"));
    EXPECT_EQ(dlg.Project().budget, 750);
}

TEST_F(ProjectDialogs, TimelineDialogListsItsStylesAndReportsARefusedDate)
{
    QStringList messages;
    SetMessageBoxSink([&messages](const MessageBoxRequest& r) {
        messages << r.text.ToQString();
        return IDOK;
    });
    CTimelineSettingDlg dlg;
    dlg.m_nStartYear = 2024, dlg.m_nStartMonth = 1, dlg.m_nStartDay = 15;
    // A year the picker cannot take. The dialog still has to open, with the start date set, and
    // report the refusal by message.
    dlg.m_nEndYear = 20000, dlg.m_nEndMonth = 1, dlg.m_nEndDay = 1;
    // Entries 8 and 9 have the same text, so the style has to be selected by index: a search by
    // text would stop at 8.
    dlg.m_nDateStyle = 9;
    SetDialogRunner([&](CDialog& d) {
        SaveDialogScreenshot(dlg, "TimelineSettingDlg.png");
        EXPECT_EQ(dlg.StartPicker()->date(), QDate(2024, 1, 15));
        EXPECT_EQ(dlg.DateFormatCombo()->count(), 12);
        EXPECT_EQ(dlg.DateFormatCombo()->itemText(8), QStringLiteral("Month.Day.Year"));
        EXPECT_EQ(dlg.DateFormatCombo()->itemText(9), QStringLiteral("Month.Day.Year"));
        EXPECT_EQ(dlg.DateFormatCombo()->currentIndex(), 9);
        d.accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Exactly one message: the valid start date must not cause another.
    EXPECT_EQ(messages, QStringList{"Not Successful"}) << "the end picker refused the year 20000";
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Timeline Setting"));
}
