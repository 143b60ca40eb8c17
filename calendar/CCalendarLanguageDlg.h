#pragma once
// "Calendar Language Settings": the page's own month and weekday names, added and updated one
// at a time. OK needs twelve month names and seven weekday names.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStringArray.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

class CCalendarLanguageDlg : public CDialog {
public:
    static constexpr int IDD = 1269;

    explicit CCalendarLanguageDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // "Add": the edit's text as a new last row (empty texts too).
    void OnAddMonth();
    void OnAddWeekday();
    // "Update": the first selected row takes the edit's text; nothing without a selection.
    void OnUpdateMonth();
    void OnUpdateWeekday();

    QLineEdit* MonthEdit() const { return m_pMonthEdit; }
    QLineEdit* WeekdayEdit() const { return m_pWeekdayEdit; }
    QTreeWidget* MonthList() const { return m_pMonthList; }
    QTreeWidget* WeekdayList() const { return m_pWeekdayList; }
    QPushButton* Button(int id) const;

    CStringArray m_astrMonths;
    CStringArray m_astrWeekdays;

private:
    static void Fill(QTreeWidget* list, const CStringArray& names);
    static void Add(QTreeWidget* list, CStringArray& names, const QString& text);
    static void Update(QTreeWidget* list, CStringArray& names, const QString& text);

    QLineEdit* m_pMonthEdit;
    QLineEdit* m_pWeekdayEdit;
    QTreeWidget* m_pMonthList;
    QTreeWidget* m_pWeekdayList;
    QPushButton* m_pAddMonth;
    QPushButton* m_pUpdateMonth;
    QPushButton* m_pAddWeekday;
    QPushButton* m_pUpdateWeekday;
};
