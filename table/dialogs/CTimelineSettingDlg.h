#pragma once
// "Timeline Setting": a timeline's start and end dates and the style its dates are written in.
#include "platform/mfc/CDialog.h"

class QComboBox;
class QDateEdit;

class CTimelineSettingDlg : public CDialog {
public:
    static constexpr int IDD = 1651;

    explicit CTimelineSettingDlg(QWidget* parent = nullptr);

    // Fills the style list and selects the style; each picker shows its date, and a date it
    // refuses is reported with "Not Successful" (the dialog stays, the picker keeps today).
    BOOL OnInitDialog() override;
    void OnDatetimechangeStart();
    void OnDatetimechangeEnd();
    void OnSelchangeDateFormat();

    QDateEdit* StartPicker() const { return m_dtStart; }
    QDateEdit* EndPicker() const { return m_dtEnd; }
    QComboBox* DateFormatCombo() const { return m_cbDateFormat; }

    int m_nStartYear = 0, m_nStartMonth = 0, m_nStartDay = 0;
    int m_nEndYear = 0, m_nEndMonth = 0, m_nEndDay = 0;
    int m_nDateStyle = 0;

private:
    QDateEdit* m_dtStart;
    QDateEdit* m_dtEnd;
    QComboBox* m_cbDateFormat;
};
