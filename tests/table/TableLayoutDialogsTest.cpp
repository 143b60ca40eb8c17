// The table layout dialogs driven through their controls, headless: which items the lists
// show for the heading flags, what selecting, the radios, "Set" and OK write, the span
// markers of "Add" and "Remove", and the split spinner's range. With ZELTO_SCREENSHOT_DIR set,
// the subheading dialog is saved there as a picture.
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "support/DialogDriver.h"
#include "table/dialogs/CCellSplitDlg.h"
#include "table/dialogs/CTableColAlignmentDlg.h"
#include "table/dialogs/CTableColumnWidthDlg.h"
#include "table/dialogs/CTableDataInputDialog.h"
#include "table/dialogs/CTableRowHeightDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Reads the displayed texts, which can differ from the dialog's arrays, as the renaming by "Add"
// further down shows.
QStringList Column(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}

void SelectItems(QTreeWidget* list, std::initializer_list<int> rows)
{
    // Cleared first so that a selection from an earlier step is not added to; an empty rows list
    // then leaves nothing selected.
    list->clearSelection();
    for (int r : rows)
        list->topLevelItem(r)->setSelected(true);
}

QStringList Texts(const CStringArray& a)
{
    QStringList texts;
    for (int i = 0; i < a.GetSize(); ++i)
        texts.append(a.GetAt(i).ToQString());
    return texts;
}

} // namespace

TEST(TableAlignmentDialog, ItemsFollowTheRowHeadingFlagAndOkWritesThemBack)
{
    struct Case {
        BOOL rowHeadings;
        QStringList names;
    };
    // Both cases show six items for five columns. With row headings the item "RowSubheading" takes
    // a place, and the last column, C5, is not listed.
    const Case cases[] = {
        {TRUE, {"Title", "RowSubheading", "C1", "C2", "C3", "C4"}},
        {FALSE, {"Title", "C1", "C2", "C3", "C4", "C5"}},
    };
    for (const Case& c : cases) {
        CTableColAlignmentDlg dlg;
        dlg.m_nColumns = 5;
        dlg.m_bRowHeadings = c.rowHeadings;
        dlg.m_nTitleAlign = 0;
        dlg.m_nTextAlign = 2;
        for (int i = 0; i < 5; ++i) {
            dlg.m_entries[i].name = CString(QStringLiteral("C%1").arg(i + 1));
            // i % 3 gives 0, 1, 2, 0, 1, which is left, centre, right, left, centre for C1 to C5.
            dlg.m_entries[i].alignment = i % 3;
        }
        // List index of C1: the title and the row subheading come before it, or the title alone.
        const int first = c.rowHeadings ? 2 : 1;
        const int result = RunWith(dlg, [&] {
            EXPECT_EQ(Column(dlg.List(), 0), c.names);
            EXPECT_EQ(dlg.List()->topLevelItem(0)->text(1), "Left");
            // Entry 1 is centred: selecting it checks "Center" only.
            dlg.List()->setCurrentItem(dlg.List()->topLevelItem(first + 1));
            EXPECT_TRUE(dlg.Radio(1)->isChecked());
            EXPECT_FALSE(dlg.Radio(0)->isChecked());
            // A click on a radio changes the text of the selected item at once, here C2 from
            // centre to right; the members are compared after OK.
            dlg.Radio(2)->click();
            EXPECT_EQ(dlg.List()->topLevelItem(first + 1)->text(1), "Right");
            dlg.List()->setCurrentItem(dlg.List()->topLevelItem(0));
            dlg.Radio(1)->click();
            if (c.rowHeadings)
                SaveDialogScreenshot(dlg, "table-alignment.png");
            dlg.accept();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_nTitleAlign, 1);
        EXPECT_EQ(dlg.m_nTextAlign, 2);
        EXPECT_EQ(dlg.m_entries[1].alignment, 2);
        EXPECT_EQ(dlg.m_entries[0].alignment, 0);
        EXPECT_EQ(dlg.m_entries[4].alignment, 1) << "an entry not listed keeps its value";
    }
    // In lower case the name is not taken for centre (1) but gives 2, the value of right.
    EXPECT_EQ(CTableColAlignmentDlg::AlignmentFromName("center"), 2) << "names compare exactly";
}

TEST(TableSizeDialogs, TheHeadingItemShiftsTheNamesAndOkTakesEveryItem)
{
    CTableColumnWidthDlg widths;
    widths.m_nCount = 3;
    for (int i = 0; i < 3; ++i) {
        widths.m_entries[size_t(i)].name = CString(QStringLiteral("Col %1").arg(i));
        widths.m_entries[size_t(i)].size = 10.0f * float(i + 1);
    }
    const int result = RunWith(widths, [&] {
        // The heading item uses entry 0, so the names move down by one while the sizes stay at
        // their index: item 1 is named after entry 0 but shows the 20 of entry 1. "Col 2" is not
        // listed.
        EXPECT_EQ(Column(widths.List(), 0), QStringList({"Row Title", "Col 0", "Col 1"}));
        EXPECT_EQ(Column(widths.List(), 1), QStringList({"10.000000", "20.000000", "30.000000"}));
        widths.List()->setCurrentItem(widths.List()->topLevelItem(2));
        EXPECT_EQ(widths.SizeEdit()->text(), "30.000000");
        // "Set" puts the edit's number into the selected item, so the item has to be chosen before
        // each click.
        widths.SizeEdit()->setText("wide");
        widths.SetButton()->click();
        widths.List()->setCurrentItem(widths.List()->topLevelItem(1));
        widths.SizeEdit()->setText("25.5");
        widths.SetButton()->click();
        widths.DistributeCheck()->setChecked(true);
        SaveDialogScreenshot(widths, "table-column-width.png");
        widths.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FLOAT_EQ(widths.m_entries[0].size, 10.0f);
    EXPECT_FLOAT_EQ(widths.m_entries[1].size, 25.5f);
    EXPECT_FLOAT_EQ(widths.m_entries[2].size, 0.0f) << "a width that is not a number becomes 0";
    EXPECT_TRUE(widths.m_bDistribute);

    // For rows the flag is negative: FALSE puts the heading item first and leaves R2 out, TRUE
    // lists both entries under their own names.
    for (const BOOL noHeadings : {FALSE, TRUE}) {
        CTableRowHeightDialog heights;
        EXPECT_TRUE(heights.m_bDistribute);
        heights.m_bNoColumnHeadings = noHeadings;
        heights.m_nCount = 2;
        heights.m_entries[0] = {CString("R1"), 25.0f};
        heights.m_entries[1] = {CString("R2"), 30.0f};
        RunWith(heights, [&] {
            const QStringList expected = noHeadings ? QStringList({"R1", "R2"}) : QStringList({"Column Subheading", "R1"});
            EXPECT_EQ(Column(heights.List(), 0), expected);
            if (!noHeadings)
                SaveDialogScreenshot(heights, "table-row-height.png");
            heights.reject();
        });
    }
}

TEST(TableSubheadingDialog, AddAndRemoveMarkRunsOfSubheadings)
{
    // Five columns and five rows, each with an empty span and the marker "0", which means that the
    // entry belongs to no subheading.
    auto fill = [](CTableDataInputDialog& dlg) {
        for (int i = 0; i < 5; ++i) {
            dlg.m_astrColumnNames.Add(CString(QStringLiteral("C%1").arg(i + 1)));
            dlg.m_astrColumnSpans.Add(CString());
            dlg.m_astrColumnMarkers.Add(CString("0"));
            dlg.m_astrRowNames.Add(CString(QStringLiteral("R%1").arg(i + 1)));
            dlg.m_astrRowSpans.Add(CString());
            dlg.m_astrRowMarkers.Add(CString("0"));
        }
    };
    struct Case {
        const char* what;
        int mode;
        std::initializer_list<int> selected;
        bool remove;
        QStringList markers;
    };
    // Markers describe a run: "1" opens it, "2" is inside, "3" ends it, and a run of one entry is
    // just "3". With nothing selected both buttons fall back to the first entry, so "Remove" turns
    // 1, 2, 3 into 0, 2, 3 and leaves the rest of the run.
    const Case cases[] = {
        {"rows 2, 3 and 4", 0, {1, 2, 3}, false, {"0", "1", "2", "3", "0"}},
        {"row 2 alone", 1, {1}, false, {"0", "3", "0", "0", "0"}},
        {"nothing selected", 0, {}, false, {"3", "0", "0", "0", "0"}},
        {"remove with nothing selected", 0, {}, true, {"0", "2", "3", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTableDataInputDialog dlg;
        fill(dlg);
        // "Remove" needs a run to work on, so the first three columns get 1, 2, 3.
        if (c.remove)
            for (int i = 0; i < 3; ++i)
                dlg.m_astrColumnMarkers.SetAt(i, CString(QString::number(i + 1)));
        const int result = RunWith(dlg, [&] {
            // The radio for mode 0 is not checked at the start, yet the list shows the columns, so
            // just the row case has to click a radio.
            EXPECT_FALSE(dlg.ModeRadio(0)->isChecked());
            EXPECT_EQ(Column(dlg.List(), 0).front(), "C1");
            if (c.mode == 1)
                dlg.ModeRadio(1)->click();
            dlg.SpanEdit()->setText("Q1");
            SelectItems(dlg.List(), c.selected);
            (c.remove ? dlg.RemoveButton() : dlg.AddButton())->click();
            EXPECT_EQ(Column(dlg.List(), 2), c.markers);
            // "Add" clears the selection; "Remove" is exempt from this check.
            EXPECT_TRUE(dlg.List()->selectedItems().isEmpty() || c.remove);
            if (c.selected.size() == 3)
                SaveDialogScreenshot(dlg, "table-subheadings.png");
            dlg.accept();
        });
        EXPECT_EQ(result, IDOK);
        // Mode 1 edits the row arrays and mode 0 the column arrays.
        const CStringArray& markers = c.mode == 1 ? dlg.m_astrRowMarkers : dlg.m_astrColumnMarkers;
        EXPECT_EQ(Texts(markers), c.markers);
        if (c.selected.size() == 3) {
            EXPECT_EQ(Texts(dlg.m_astrColumnSpans), QStringList({"", "Q1", "Q1", "Q1", ""}));
        }
    }

    // "Show major subheading only" also renames the entries, though the list still shows the old
    // names; "Remove" clears the spans and the check.
    CTableDataInputDialog dlg;
    fill(dlg);
    RunWith(dlg, [&] {
        dlg.SpanEdit()->setText("Total");
        // "Add" uses the check and the edit as they stand at the click, so both are filled in
        // beforehand.
        dlg.MajorOnlyCheck()->setChecked(true);
        SelectItems(dlg.List(), {0, 1});
        dlg.AddButton()->click();
        EXPECT_EQ(dlg.List()->topLevelItem(0)->text(0), "C1");
        SelectItems(dlg.List(), {1});
        dlg.RemoveButton()->click();
        EXPECT_FALSE(dlg.MajorOnlyCheck()->isChecked());
        dlg.accept();
    });
    // Removing the second entry clears its span and marker but does not bring back its name: both
    // names stay "Total", and the first entry keeps the "1" that opened the run.
    EXPECT_EQ(Texts(dlg.m_astrColumnNames).mid(0, 2), QStringList({"Total", "Total"}));
    EXPECT_EQ(Texts(dlg.m_astrColumnSpans).mid(0, 2), QStringList({"Total", ""}));
    EXPECT_EQ(Texts(dlg.m_astrColumnMarkers).mid(0, 2), QStringList({"1", "0"}));
    EXPECT_FALSE(dlg.m_bMajorOnly);
}

TEST(TableCellSplitDialog, TheSpinnerStopsAtTwoAndTwentyButATypedNumberIsTaken)
{
    CCellSplitDlg dlg;
    EXPECT_EQ(dlg.m_nNumber, 2);
    // Set before the run to show that the dialog takes its checked radio from the member.
    dlg.m_nOrientation = 1;
    int result = RunWith(dlg, [&] {
        EXPECT_TRUE(dlg.OrientationRadio(1)->isChecked());
        dlg.Number().spin->Step(-1);
        EXPECT_EQ(dlg.m_nNumber, 2);
        // 18 steps lead from 2 to 20; the other 12 must have no effect.
        for (int i = 0; i < 30; ++i)
            dlg.Number().spin->Step(+1);
        EXPECT_EQ(dlg.Number().edit->text(), "20");
        dlg.OrientationRadio(0)->click();
        SaveDialogScreenshot(dlg, "table-cell-split.png");
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nNumber, 20);
    EXPECT_EQ(dlg.m_nOrientation, 0);
    result = RunWith(dlg, [&] {
        // The limits bind the spin button, not the edit, so 50 passes although it is above 20.
        dlg.Number().edit->setText("50");
        dlg.accept();
    });
    EXPECT_EQ(dlg.m_nNumber, 50);
}
