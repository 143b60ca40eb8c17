/*
 * Declares a dialog whose public members are its data and whose private pointers are the controls
 * showing them. LoadFrom and Project convert between those members and a GanttProject, and the
 * accessors hand out the live widgets, whose text can differ from the members until the next data
 * exchange.
 */
#pragma once
// "Project Settings": the project's start and end, the date format of every date the chart
// writes, working hours, budget and currency, name and description.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "table/templates/project/GanttExchange.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

class CGanttChartProjectSettingDlg : public CDialog {
public:
    static constexpr int IDD = 1647;

    explicit CGanttChartProjectSettingDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnSelchangeDateFormat();
    void OnDatetimechangeStart();
    void OnDatetimechangeEnd();

    void LoadFrom(const GanttProject& project);
    GanttProject Project() const;

    QDateEdit* StartPicker() const { return m_dtStart; }
    QDateEdit* EndPicker() const { return m_dtEnd; }
    QComboBox* DateFormatCombo() const { return m_cbDateFormat; }
    QLineEdit* StartTimeEdit() const { return m_pStartTime; }
    QLineEdit* EndTimeEdit() const { return m_pEndTime; }
    QLineEdit* BudgetEdit() const { return m_pBudget; }
    QLineEdit* CurrencyEdit() const { return m_pCurrency; }
    QLineEdit* NameEdit() const { return m_pName; }
    QPlainTextEdit* DescriptionEdit() const { return m_pDescription; }

    // Zeros are no calendar date, since months and days count from 1.
    int m_nStartYear = 0, m_nStartMonth = 0, m_nStartDay = 0;
    int m_nEndYear = 0, m_nEndMonth = 0, m_nEndDay = 0;
    // Position in the date format list, 0 to 8; the default 1 is "Month/Day/Year".
    int m_nDateFormat = 1;
    int m_nStartTime = 8;
    int m_nEndTime = 17;
    int m_nBudget = 0;
    CString m_strCurrency = CString("US Dollar");
    CString m_strProjectName;
    CString m_strDescription;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Created in the constructor and owned by the dialog through Qt's parent link, so nothing here
    // deletes them.
    QDateEdit* m_dtStart;
    QDateEdit* m_dtEnd;
    QComboBox* m_cbDateFormat;
    QLineEdit* m_pStartTime;
    QLineEdit* m_pEndTime;
    QLineEdit* m_pBudget;
    QLineEdit* m_pCurrency;
    QLineEdit* m_pName;
    QPlainTextEdit* m_pDescription;
};
