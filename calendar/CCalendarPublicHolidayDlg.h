#pragma once
// " Public Holidays": the page's holiday list, a month name, "-" and a day number each.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStringArray.h"

class CCalendarObject;
class QComboBox;
class QListWidget;
class QPushButton;

class CCalendarPublicHolidayDlg : public CDialog {
public:
    static constexpr int IDD = 1275;

    explicit CCalendarPublicHolidayDlg(QWidget* parent = nullptr);

    // The month combo offers the calendar's own names when it uses them, else the English ones.
    void SetMonthsFrom(const CCalendarObject& calendar);
    BOOL OnInitDialog() override;

    // "Add": month text, "-" and day text, when both combos have a selection.
    void OnAdd();
    // "Delete": the selected line goes, and the list is rebuilt from the remaining lines.
    void OnDelete();
    void RebuildHolidayList();

    QComboBox* MonthCombo() const { return m_pMonth; }
    QComboBox* DayCombo() const { return m_pDay; }
    QListWidget* HolidayList() const { return m_pList; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* DeleteButton() const { return m_pDelete; }

    CStringArray m_astrHolidays;

private:
    QComboBox* m_pMonth;
    QComboBox* m_pDay;
    QListWidget* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pDelete;
};
