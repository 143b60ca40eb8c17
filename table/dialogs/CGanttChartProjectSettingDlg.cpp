/*
 * Edits one GanttProject through plain member variables that stand between the struct and the Qt
 * controls. The caller runs LoadFrom before the dialog opens, OnInitDialog puts the members into
 * the controls, and Project builds a new struct from the members afterwards. Dates and the date
 * format are written to their members as soon as the user changes them, while the text fields move
 * only when DoDataExchange runs. Members can therefore change in a dialog that is later cancelled,
 * so Project is meant to be read after OK.
 */
#include "table/dialogs/CGanttChartProjectSettingDlg.h"

#include "platform/mfc/CDataExchange.h"
#include "table/dialogs/ProjectDatePicker.h"
#include "table/templates/project/ProjectDates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Style 0 (month and year) has no caption of its own: it shows the first numeric one's.
static constexpr const char* kDateFormats[] = {"Month/Day/Year", "Month/Day/Year", "Day/Month/Year",
                                               "Year-Month-Day", "Day-Month-Year", "Month-Day-Year",
                                               "Year.Month.Day", "Day.Month.Year", "Month.Day.Year"};

} // namespace

CGanttChartProjectSettingDlg::CGanttChartProjectSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Project Settings"));
    // The callback's SYSTEMTIME is ignored; the handler goes back to the picker and splits its
    // date into the three int members.
    m_dtStart = MakeProjectDatePicker(this, [this](const SYSTEMTIME&) { OnDatetimechangeStart(); });
    m_dtEnd = MakeProjectDatePicker(this, [this](const SYSTEMTIME&) { OnDatetimechangeEnd(); });
    m_cbDateFormat = new QComboBox;
    // Qt emits activated only for a user's choice, so the setCurrentIndex call in OnInitDialog
    // does not write back into m_nDateFormat.
    connect(m_cbDateFormat, &QComboBox::activated, this, [this] { OnSelchangeDateFormat(); });
    m_pStartTime = new QLineEdit;
    m_pEndTime = new QLineEdit;
    for (QLineEdit* time : {m_pStartTime, m_pEndTime})
        time->setMaximumWidth(60);
    m_pBudget = new QLineEdit;
    m_pCurrency = new QLineEdit;
    m_pName = new QLineEdit;
    m_pDescription = new QPlainTextEdit;
    // Tab moves on to the next control instead of inserting a tab character into the description.
    m_pDescription->setTabChangesFocus(true);
    // The layout is installed on the dialog, so widgets created without a parent become its
    // children when added and are deleted with it.
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Start Date:"), m_dtStart);
    form->addRow(QStringLiteral("End Date:"), m_dtEnd);
    form->addRow(QStringLiteral("Date Format:"), m_cbDateFormat);
    form->addRow(QStringLiteral("Start Time:"), m_pStartTime);
    form->addRow(QStringLiteral("End Time:"), m_pEndTime);
    form->addRow(QStringLiteral("Budget:"), m_pBudget);
    form->addRow(QStringLiteral("Currency:"), m_pCurrency);
    form->addRow(QStringLiteral("Project Name:"), m_pName);
    form->addRow(QStringLiteral("Description:"), m_pDescription);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    form->addRow(buttons);
    resize(340, 380);
}

BOOL CGanttChartProjectSettingDlg::OnInitDialog()
{
    // Emptied first so that a second initialisation does not append the nine captions again. An
    // index outside 0 to 8 shows no selection, and the stored value stays until the user picks an
    // entry.
    m_cbDateFormat->clear();
    for (const char* entry : kDateFormats)
        m_cbDateFormat->addItem(QString::fromLatin1(entry));
    m_cbDateFormat->setCurrentIndex(m_nDateFormat >= 0 && m_nDateFormat < m_cbDateFormat->count() ? m_nDateFormat : -1);
    // The six values are all ints, so the compiler would not notice a swap: start year, month,
    // day, then end year, month, day.
    ShowOrTakeDates(m_dtStart, m_dtEnd,
                    {m_nStartYear, m_nStartMonth, m_nStartDay, m_nEndYear, m_nEndMonth, m_nEndDay});
    UpdateData(false);
    return TRUE;
}

void CGanttChartProjectSettingDlg::OnSelchangeDateFormat()
{
    if (m_cbDateFormat->currentIndex() >= 0)
        m_nDateFormat = m_cbDateFormat->currentIndex();
}

void CGanttChartProjectSettingDlg::OnDatetimechangeStart()
{
    CopyPickerDate(m_dtStart, m_nStartYear, m_nStartMonth, m_nStartDay);
}

void CGanttChartProjectSettingDlg::OnDatetimechangeEnd()
{
    CopyPickerDate(m_dtEnd, m_nEndYear, m_nEndMonth, m_nEndDay);
}

void CGanttChartProjectSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    // One list serves both directions, with pDX deciding whether members go to the controls or
    // come back. Dates and the format are absent because their handlers store them.
    DDX_Text(pDX, m_pStartTime, m_nStartTime);
    DDX_Text(pDX, m_pEndTime, m_nEndTime);
    DDX_Text(pDX, m_pBudget, m_nBudget);
    DDX_Text(pDX, m_pCurrency, m_strCurrency);
    DDX_Text(pDX, m_pName, m_strProjectName);
    DDX_Text(pDX, m_pDescription, m_strDescription);
}

// Fills members only and touches no control, so it has to run before OnInitDialog for the values
// to be shown.
void CGanttChartProjectSettingDlg::LoadFrom(const GanttProject& p)
{
    m_nStartYear = p.start.wYear;
    m_nStartMonth = p.start.wMonth;
    m_nStartDay = p.start.wDay;
    m_nEndYear = p.end.wYear;
    m_nEndMonth = p.end.wMonth;
    m_nEndDay = p.end.wDay;
    m_nDateFormat = p.dateFormat;
    m_nStartTime = p.startTime;
    m_nEndTime = p.endTime;
    m_nBudget = p.budget;
    m_strCurrency = CString(p.currency);
    m_strProjectName = CString(p.name);
    m_strDescription = CString(p.description);
}

GanttProject CGanttChartProjectSettingDlg::Project() const
{
    GanttProject p;
    // Only year, month and day were kept by LoadFrom, so a time of day in the original start or
    // end does not survive the round trip.
    p.start = MakeDate(m_nStartYear, m_nStartMonth, m_nStartDay);
    p.end = MakeDate(m_nEndYear, m_nEndMonth, m_nEndDay);
    p.dateFormat = m_nDateFormat;
    p.startTime = m_nStartTime;
    p.endTime = m_nEndTime;
    p.budget = m_nBudget;
    p.currency = m_strCurrency.ToQString();
    p.name = m_strProjectName.ToQString();
    p.description = m_strDescription.ToQString();
    return p;
}
