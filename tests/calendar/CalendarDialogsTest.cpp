// The four calendar dialogs driven through their controls, headless: the style dialog's
// sample, the font rows, the language lists and their OK rule, the holiday list. With
// ZELTO_SCREENSHOT_DIR set, each dialog is saved there as a picture.
#include "calendar/CCalendarAdSettingDlg.h"
#include "calendar/CCalendarFontDlg.h"
#include "calendar/CCalendarLanguageDlg.h"
#include "calendar/CCalendarObject.h"
#include "calendar/CCalendarPublicHolidayDlg.h"
#include "calendar/CCalendarSampleButton.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/ui/CColorPickerButton.h"
#include "platform/ui/CHotFontCombo.h"
#include "support/DialogScreenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `dialog` modally with `steps` acting on it in place of a user; returns the result.
int RunWith(CDialog& dialog, const std::function<void()>& steps)
{
    // SetDialogRunner hands back the runner it replaces, and that one is put back once DoModal
    // returns, so a later dialog does not call into `steps` after its captures are gone. The
    // lambda ignores its argument because each test captures its own concrete dialog.
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

void Screenshot(QWidget& dialog, const char* name) { SaveDialogScreenshot(dialog, name); }

// Weekdays are stored Monday first, the order the calendar expects whatever its Sunday First flag
// says.
CCalendarObject OwnNamed()
{
    CCalendarObject c;
    for (const char* m : {"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre",
                          "Octobre", "Novembre", "Decembre"})
        c.m_astrMonthNames.Add(CString(m));
    for (const char* d : {"lu", "ma", "me", "je", "ve", "sa", "di"})
        c.m_astrWeekdayNames.Add(CString(d));
    c.m_bCustomNames = TRUE;
    return c;
}

}

// LoadFrom fills the controls and SetSampleFrom fills the sample, so the two can differ while the
// dialog is open. The test tracks which control changes reach the sample at once, which wait, and
// which are seen only by ApplyTo.
TEST(CalendarStyleDialog, SundayFirstAloneLeavesTheSampleUntilTheNextChange)
{
    CCalendarObject c;
    c.m_rcBounds = CRect(0, 0, 300, 240);
    c.m_nWeekdayNameStyle = 7;   // any other value shows "Full Name"
    CCalendarAdSettingDlg dlg;
    dlg.LoadFrom(c);
    dlg.SetSampleFrom(c);
    const int result = RunWith(dlg, [&] {
        EXPECT_TRUE(dlg.Radio(1653)->isChecked());
        dlg.Check(1654)->click();
        EXPECT_FALSE(dlg.Sample()->m_bSundayFirst) << "Sunday First alone does not reach the sample";
        // This box pushes its own change and also the Sunday First click that was still waiting.
        dlg.Check(1441)->click();
        EXPECT_TRUE(dlg.Sample()->m_bSundayFirst);
        EXPECT_TRUE(dlg.Sample()->m_bTitleOutsideGrid);
        // A colour pick reaches the sample; the transparent boxes do not.
        dlg.Picker(1655)->ChooseColor(RGB(1, 2, 3));
        EXPECT_EQ(dlg.Sample()->m_clrTitleBar, RGB(1, 2, 3));
        // The radio click that follows does update the sample, yet the sample's transparency stays
        // as loaded. So this flag is not merely late like Sunday First; it shows up only in
        // ApplyTo below.
        dlg.Check(1656)->click();
        dlg.Radio(1651)->click();
        EXPECT_EQ(dlg.Sample()->m_bTitleBarTransparent, c.m_bTitleBarTransparent);
        EXPECT_EQ(dlg.Sample()->m_nWeekdayNameStyle, 0);
        // The sample is fitted into the button and painted there.
        QImage image(220, 170, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        dlg.SampleButton()->DrawSample(image);
        EXPECT_EQ(dlg.Sample()->m_rcBounds.TopLeft(), CPoint(0, 0));
        // 300 wide in 220: each side shrunk by half the difference less 1.
        EXPECT_EQ(dlg.Sample()->m_rcBounds.Width(), 222);
        // The same rule for the height: 240 - 170 = 70, half of it less 1 is 34, and 240 - 2 * 34
        // = 172.
        EXPECT_EQ(dlg.Sample()->m_rcBounds.Height(), 172);
        Screenshot(dlg, "calendar-style.png");
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    // A fresh calendar receives the result, so the values checked come from the dialog's controls
    // and not from `c`.
    CCalendarObject out;
    dlg.ApplyTo(out);
    EXPECT_TRUE(out.m_bSundayFirst);
    EXPECT_TRUE(out.m_bTitleOutsideGrid);
    EXPECT_EQ(out.m_clrTitleBar, RGB(1, 2, 3));
    EXPECT_EQ(out.m_bTitleBarTransparent, !c.m_bTitleBarTransparent);
    EXPECT_EQ(out.m_nWeekdayNameStyle, 0);
}

// Rows are addressed by index: 0 is the title, 1 the weekday names, 2 the day numbers. The size
// limits differ by row, 10 to 60 for the title but at most 40 for the weekdays.
TEST(CalendarFontDialog, RowsCarryFaceStyleSizeAndColour)
{
    CCalendarObject c;
    c.m_strTitleFont = CString("DejaVu Sans");
    c.m_nTitleFontSize = 33;
    c.m_bDayItalic = TRUE;
    c.m_clrWeekdayText = RGB(9, 8, 7);
    CCalendarFontDlg dlg;
    dlg.LoadFrom(c);
    const int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.SizeEdit(0)->text(), "33");
        EXPECT_TRUE(dlg.ItalicBox(2)->isChecked());
        EXPECT_EQ(dlg.ColourPicker(1)->GetColor(), RGB(9, 8, 7));
        EXPECT_EQ(dlg.SizeSpin(0)->minimum(), 10);
        EXPECT_EQ(dlg.SizeSpin(0)->maximum(), 60);
        EXPECT_EQ(dlg.SizeSpin(1)->maximum(), 40);
        // A spin click puts its position into the edit.
        dlg.SizeSpin(1)->setValue(25);
        EXPECT_EQ(dlg.SizeEdit(1)->text(), "25");
        dlg.BoldBox(0)->click();
        // The face is typed rather than picked from the list, and ApplyTo must return it as typed.
        dlg.FaceCombo(2)->setEditText("Liberation Serif");
        Screenshot(dlg, "calendar-font.png");
        dlg.accept();
    });
    ASSERT_EQ(result, IDOK);
    CCalendarObject out;
    dlg.ApplyTo(out);
    // Face and size of the title were never touched in the dialog, so these two lines check that
    // loading and applying alone lose nothing.
    EXPECT_EQ(out.m_strTitleFont.ToQString(), "DejaVu Sans");
    EXPECT_EQ(out.m_nTitleFontSize, 33);
    EXPECT_TRUE(out.m_bTitleBold);
    EXPECT_EQ(out.m_nWeekdayFontSize, 25);
    EXPECT_EQ(out.m_strDayFont.ToQString(), "Liberation Serif");
    EXPECT_TRUE(out.m_bDayItalic);
    EXPECT_EQ(out.m_clrWeekdayText, RGB(9, 8, 7));
}

TEST(CalendarLanguageDialog, AddUpdateAndOkNeedsTwelveMonthsAndSevenWeekdays)
{
    int messages = 0;
    // The sink answers in place of a real message box, which would otherwise wait for a user. It
    // captures a local counter by reference, so it must be taken out again before the test
    // returns.
    const MessageBoxSink previous = SetMessageBoxSink([&](const MessageBoxRequest&) {
        ++messages;
        return IDOK;
    });
    CCalendarLanguageDlg dlg;
    // One month short of twelve on purpose, while the weekdays are complete, so the months alone
    // cause the first refusal.
    for (int i = 1; i <= 11; ++i)
        dlg.m_astrMonths.Add(CString(QString("M%1").arg(i)));
    for (int i = 1; i <= 7; ++i)
        dlg.m_astrWeekdays.Add(CString(QString("D%1").arg(i)));
    const int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.MonthList()->topLevelItemCount(), 11);
        // The first column is the row's position counted from 1, so index 10 reads "11".
        EXPECT_EQ(dlg.MonthList()->topLevelItem(10)->text(0), "11");
        // Update without a selection does nothing.
        dlg.MonthEdit()->setText("X");
        dlg.Button(1004)->click();
        EXPECT_EQ(dlg.m_astrMonths.GetAt(0).ToQString(), "M1");
        // Eleven months: OK is refused with a message.
        dlg.accept();
        EXPECT_EQ(messages, 1);
        dlg.MonthEdit()->setText("Decembre");
        // Add appends the edit's text, making the twelfth month; the second accept() depends on
        // it.
        dlg.Button(1008)->click();
        EXPECT_EQ(dlg.MonthList()->topLevelItem(11)->text(0), "12");
        // Selecting a row copies its name; Update replaces it.
        dlg.WeekdayList()->setCurrentItem(dlg.WeekdayList()->topLevelItem(2));
        EXPECT_EQ(dlg.WeekdayEdit()->text(), "D3");
        dlg.WeekdayEdit()->setText("mercredi");
        dlg.Button(1010)->click();
        // Column 0 holds the number and column 1 the name, so Update changes the second column
        // only.
        EXPECT_EQ(dlg.WeekdayList()->topLevelItem(2)->text(1), "mercredi");
        Screenshot(dlg, "calendar-language.png");
        dlg.accept();
    });
    SetMessageBoxSink(previous);
    EXPECT_EQ(result, IDOK);
    // Still one message: the second accept() found twelve months and seven weekdays and raised no
    // objection.
    EXPECT_EQ(messages, 1);
    ASSERT_EQ(dlg.m_astrMonths.GetSize(), 12);
    EXPECT_EQ(dlg.m_astrMonths.GetAt(11).ToQString(), "Decembre");
    EXPECT_EQ(dlg.m_astrWeekdays.GetAt(2).ToQString(), "mercredi");
}

TEST(CalendarHolidayDialog, MonthNamesFollowTheCalendarAndTheLastDeleteEmptiesTheList)
{
    struct Case {
        bool ownNames;
        const char* first;
    } cases[] = {{false, "January"}, {true, "Janvier"}};
    for (const Case& k : cases) {
        CCalendarObject c = k.ownNames ? OwnNamed() : CCalendarObject();
        CCalendarPublicHolidayDlg dlg;
        dlg.SetMonthsFrom(c);
        EXPECT_EQ(dlg.MonthCombo()->itemText(0), k.first);
        EXPECT_EQ(dlg.MonthCombo()->count(), 12);
    }
    CCalendarPublicHolidayDlg dlg;
    // The temporary calendar is gone after this statement, yet "February" is still used below, so
    // the dialog must not rely on the calendar outliving the call.
    dlg.SetMonthsFrom(CCalendarObject());
    dlg.m_astrHolidays.Add(CString("May-1"));
    const int result = RunWith(dlg, [&] {
        // The day list offers 31 days whichever month is chosen, which is why February-31 can be
        // entered further down.
        EXPECT_EQ(dlg.DayCombo()->count(), 31);
        // Without a day chosen, Add does nothing.
        dlg.MonthCombo()->setCurrentIndex(1);
        dlg.AddButton()->click();
        EXPECT_EQ(dlg.m_astrHolidays.GetSize(), 1);
        dlg.DayCombo()->setCurrentIndex(30);
        // The entry is the month's name, a hyphen and the day without padding: month index 1 and
        // day index 30 give "February-31", added behind "May-1".
        dlg.AddButton()->click();
        // ASSERT leaves only this lambda, not the test; the checks after RunWith still run.
        ASSERT_EQ(dlg.m_astrHolidays.GetSize(), 2);
        EXPECT_EQ(dlg.m_astrHolidays.GetAt(1).ToQString(), "February-31");
        Screenshot(dlg, "calendar-holidays.png");
        // The row is selected again before each Delete, since the list has just changed. The loop
        // ends only because every Delete removes a row; one that did nothing would make it run
        // forever.
        while (dlg.HolidayList()->count() > 0) {
            dlg.HolidayList()->setCurrentRow(0);
            dlg.DeleteButton()->click();
        }
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_astrHolidays.GetSize(), 0);
}
