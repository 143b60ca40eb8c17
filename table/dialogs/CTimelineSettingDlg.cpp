/*
 * Edits a start date, an end date and a date style held in public members. OnInitDialog carries
 * the members into the controls, and the change handlers carry each later change straight back. No
 * copying is left for OK: the members already hold the latest choices while the dialog is open.
 * The constructor must build the pickers and combo before either path can run.
 */
#include "table/dialogs/CTimelineSettingDlg.h"

#include "platform/mfc/AfxMessageBox.h"
#include "table/dialogs/ProjectDatePicker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace {

// The styles in their numbers' order; the last two have no date style behind them.
static constexpr const char* kTimelineFormats[] = {
    "Month,Year",     "Month/Day/Year", "Day/Month/Year", "Year-Month-Day", "Day-Month-Year",  "Month-Day-Year",
    "Year.Month.Day", "Day.Month.Year", "Month.Day.Year", "Month.Day.Year", "Year",            "     NULL      ",
};

} // namespace

CTimelineSettingDlg::CTimelineSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Timeline Setting"));
    // The handler reads m_dtStart, which is assigned only when this call returns. That works
    // because MakeProjectDatePicker sets its first date before connecting the callback.
    m_dtStart = MakeProjectDatePicker(this, [this](const SYSTEMTIME&) { OnDatetimechangeStart(); });
    m_dtEnd = MakeProjectDatePicker(this, [this](const SYSTEMTIME&) { OnDatetimechangeEnd(); });
    m_cbDateFormat = new QComboBox;
    connect(m_cbDateFormat, &QComboBox::activated, this, [this] { OnSelchangeDateFormat(); });
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Start Date:"), m_dtStart);
    form->addRow(QStringLiteral("End Date:"), m_dtEnd);
    form->addRow(QStringLiteral("Date Format:"), m_cbDateFormat);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    form->addRow(buttons);
}

BOOL CTimelineSettingDlg::OnInitDialog()
{
    // Emptied first so that a second initialisation does not double the styles.
    m_cbDateFormat->clear();
    for (const char* entry : kTimelineFormats)
        m_cbDateFormat->addItem(QString::fromLatin1(entry));
    // The twelve styles have indexes 0 to 11. A stored 12 selects nothing, and m_nDateStyle stays
    // 12 until the user picks a style.
    m_cbDateFormat->setCurrentIndex(m_nDateStyle >= 0 && m_nDateStyle < m_cbDateFormat->count() ? m_nDateStyle : -1);
    // The pickers tell of their changes only once both dates are in place.
    const QSignalBlocker start(m_dtStart), end(m_dtEnd);
    // Members left at 0, 0, 0 form no valid date, so the message appears and the picker goes on
    // showing today. The members keep their zeros until the picker's date changes.
    if (!SetPickerDate(m_dtStart, m_nStartYear, m_nStartMonth, m_nStartDay))
        AfxMessageBox(QStringLiteral("Not Successful"), MB_OK);
    if (!SetPickerDate(m_dtEnd, m_nEndYear, m_nEndMonth, m_nEndDay))
        AfxMessageBox(QStringLiteral("Not Successful"), MB_OK);
    return TRUE;
}

void CTimelineSettingDlg::OnDatetimechangeStart() { CopyPickerDate(m_dtStart, m_nStartYear, m_nStartMonth, m_nStartDay); }

void CTimelineSettingDlg::OnDatetimechangeEnd() { CopyPickerDate(m_dtEnd, m_nEndYear, m_nEndMonth, m_nEndDay); }

void CTimelineSettingDlg::OnSelchangeDateFormat()
{
    // An index of -1 means no selection and must not replace the stored style.
    if (m_cbDateFormat->currentIndex() >= 0)
        m_nDateStyle = m_cbDateFormat->currentIndex();
}
