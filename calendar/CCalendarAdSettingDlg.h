#pragma once
// "Calendar Advanced Settings": the colours of the title bar, weekday bar and holidays, the
// weekday-name style and the display options of a calendar, with a live sample made from a
// copy of the calendar.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <memory>

class CCalendarObject;
class CCalendarSampleButton;
class CColorPickerButton;
class QCheckBox;
class QRadioButton;

class CCalendarAdSettingDlg : public CDialog {
public:
    static constexpr int IDD = 725;
    static constexpr int IDC_TITLE_COLOR = 1655;
    static constexpr int IDC_TITLE_TRANSPARENT = 1656;
    static constexpr int IDC_WEEKDAY_COLOR = 1443;
    static constexpr int IDC_WEEKDAY_TRANSPARENT = 1657;
    static constexpr int IDC_HOLIDAY_COLOR = 1442;
    static constexpr int IDC_HOLIDAY_AS_TEXT = 1658;
    static constexpr int IDC_ONE_LETTER = 1651;
    static constexpr int IDC_THREE_LETTERS = 1652;
    static constexpr int IDC_FULL_NAME = 1653;
    static constexpr int IDC_SUNDAY_FIRST = 1654;
    static constexpr int IDC_TITLE_WITH_YEAR = 1819;
    static constexpr int IDC_TITLE_OUTSIDE = 1441;
    static constexpr int IDC_TEXT_UPLEFT = 1390;
    static constexpr int IDC_SAMPLE = 1009;

    explicit CCalendarAdSettingDlg(QWidget* parent = nullptr);
    ~CCalendarAdSettingDlg() override;

    // The sample becomes a copy of `calendar`; call before DoModal.
    void SetSampleFrom(const CCalendarObject& calendar);
    // Copies the eleven values from and into a calendar.
    void LoadFrom(const CCalendarObject& calendar);
    void ApplyTo(CCalendarObject& calendar) const;

    BOOL OnInitDialog() override;
    // Copies the name style, the options and the colours of the controls into the sample and
    // repaints it; the two "Transparent" boxes and "as Font Color" stay as copied.
    void UpdateSample();

    CCalendarObject* Sample() const { return m_pSample.get(); }
    CCalendarSampleButton* SampleButton() const { return m_pSampleButton; }
    CColorPickerButton* Picker(int id) const;
    QCheckBox* Check(int id) const;
    QRadioButton* Radio(int id) const;

    COLORREF m_clrTitleBar = 0;
    BOOL m_bTitleBarTransparent = FALSE;
    COLORREF m_clrWeekdayBar = 0;
    BOOL m_bWeekdayBarTransparent = FALSE;
    COLORREF m_clrHoliday = 0;
    BOOL m_bHolidayAsTextColor = FALSE;
    int m_nWeekdayNameStyle = 0;
    BOOL m_bSundayFirst = FALSE;
    BOOL m_bTitleWithYear = FALSE;
    BOOL m_bTitleOutsideGrid = FALSE;
    BOOL m_bDayTextUpLeft = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::unique_ptr<CCalendarObject> m_pSample;
    CCalendarSampleButton* m_pSampleButton;
    CColorPickerButton* m_pTitleColor;
    CColorPickerButton* m_pWeekdayColor;
    CColorPickerButton* m_pHolidayColor;
    QCheckBox* m_pTitleTransparent;
    QCheckBox* m_pWeekdayTransparent;
    QCheckBox* m_pHolidayAsText;
    QRadioButton* m_pStyles[3];
    QCheckBox* m_pSundayFirst;
    QCheckBox* m_pTitleWithYear;
    QCheckBox* m_pTitleOutside;
    QCheckBox* m_pTextUpLeft;
};
