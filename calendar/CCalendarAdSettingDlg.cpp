/*
 * Builds a dialog for a calendar's bar colours, holiday marking, weekday style and layout options,
 * and previews edits on a private copy of that calendar. Settings travel from a calendar through
 * LoadFrom into the public members, through DoDataExchange into the controls, back the same way on
 * saving, and through ApplyTo into a calendar. The preview takes a separate path: UpdateSample
 * reads the controls straight into the copy and leaves the members alone. A caller therefore loads
 * the values and the sample before the dialog runs and applies the members afterwards.
 */
#include "calendar/CCalendarAdSettingDlg.h"

#include "calendar/CCalendarObject.h"
#include "calendar/CCalendarSampleButton.h"
#include "platform/mfc/DataExchange.h"
#include "platform/ui/CColorPickerButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Reduces a BOOL to exactly 0 or 1 for DDX_Check, since a BOOL may carry another nonzero number: 5
// becomes 1.
int Bool(BOOL b) { return b ? 1 : 0; }

}

// The widgets are created without parents; the layouts hand them to their group box or to the
// dialog, which then deletes them, so the raw member pointers need no cleanup.
CCalendarAdSettingDlg::CCalendarAdSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Calendar Advanced Settings"));
    auto* colours = new QGroupBox(QStringLiteral("Background Color"));
    auto* cg = new QGridLayout(colours);
    m_pTitleColor = new CColorPickerButton(IDC_TITLE_COLOR);
    m_pWeekdayColor = new CColorPickerButton(IDC_WEEKDAY_COLOR);
    m_pHolidayColor = new CColorPickerButton(IDC_HOLIDAY_COLOR);
    m_pTitleTransparent = new QCheckBox(QStringLiteral("Transparent"));
    m_pWeekdayTransparent = new QCheckBox(QStringLiteral("Transparent"));
    m_pHolidayAsText = new QCheckBox(QStringLiteral("as Font Color"));
    // Pairs each picker with its check box so that one loop can lay out the rows.
    const struct {
        const char* label;
        CColorPickerButton* picker;
        QCheckBox* box;
    } rows[] = {{"Month Title", m_pTitleColor, m_pTitleTransparent},
                {"Weekday Bar", m_pWeekdayColor, m_pWeekdayTransparent},
                {"Public Holiday", m_pHolidayColor, m_pHolidayAsText}};
    int r = 0;
    for (const auto& row : rows) {
        cg->addWidget(new QLabel(QString::fromLatin1(row.label)), r, 0);
        cg->addWidget(row.picker, r, 1);
        cg->addWidget(row.box, r, 2);
        // The callback's argument is dropped because UpdateSample reads the colours back from the
        // pickers itself.
        row.picker->onSelEndOk = [this](int) { UpdateSample(); };
        ++r;
    }

    auto* names = new QGroupBox(QStringLiteral("Weekday Name"));
    auto* ng = new QVBoxLayout(names);
    const char* styleNames[] = {"One Letter", "Three Letters", "Full Name"};
    for (int i = 0; i < 3; ++i) {
        m_pStyles[i] = new QRadioButton(QString::fromLatin1(styleNames[i]));
        ng->addWidget(m_pStyles[i]);
        // The radio buttons exclude each other because they share one parent. The clicked signal
        // answers a click but not setChecked, so loading the controls does not run UpdateSample.
        connect(m_pStyles[i], &QRadioButton::clicked, this, [this] { UpdateSample(); });
    }
    m_pSundayFirst = new QCheckBox(QStringLiteral("Sunday First"));
    ng->addWidget(m_pSundayFirst);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* og = new QVBoxLayout(options);
    m_pTitleWithYear = new QCheckBox(QStringLiteral("Title: Month and Year"));
    m_pTitleOutside = new QCheckBox(QStringLiteral("Month Title outside Grid"));
    m_pTextUpLeft = new QCheckBox(QStringLiteral("Text Position: UpLeft"));
    for (QCheckBox* box : {m_pTitleWithYear, m_pTitleOutside, m_pTextUpLeft}) {
        og->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this] { UpdateSample(); });
    }

    m_pSampleButton = new CCalendarSampleButton;
    m_pSampleButton->setFixedSize(220, 170);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(colours, 0, 0);
    grid->addWidget(names, 1, 0);
    grid->addWidget(options, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Sample")), 0, 1, Qt::AlignTop);
    // Spans the three group-box rows; the "Sample" label shares the first of these cells and stays
    // at its top.
    grid->addWidget(m_pSampleButton, 0, 1, 3, 1, Qt::AlignCenter);
    grid->addWidget(buttons, 3, 0, 1, 2);
}

// Defined here, where CCalendarObject is a complete type, because the unique_ptr member must be
// able to delete it and the header only forward-declares the class.
CCalendarAdSettingDlg::~CCalendarAdSettingDlg() = default;

// The dialog owns the copy and the button gets a raw pointer, so the pointer must be handed over
// again each time the sample is replaced.
void CCalendarAdSettingDlg::SetSampleFrom(const CCalendarObject& calendar)
{
    m_pSample = std::make_unique<CCalendarObject>(calendar);
    m_pSampleButton->SetSample(m_pSample.get());
}

// Fills the members only; the controls follow when DoDataExchange runs in its loading direction.
void CCalendarAdSettingDlg::LoadFrom(const CCalendarObject& c)
{
    m_clrTitleBar = c.m_clrTitleBar;
    m_bTitleBarTransparent = c.m_bTitleBarTransparent;
    m_clrWeekdayBar = c.m_clrWeekdayBar;
    m_bWeekdayBarTransparent = c.m_bWeekdayBarTransparent;
    m_clrHoliday = c.m_clrHoliday;
    m_bHolidayAsTextColor = c.m_bHolidayAsTextColor;
    m_nWeekdayNameStyle = c.m_nWeekdayNameStyle;
    m_bSundayFirst = c.m_bSundayFirst;
    m_bTitleWithYear = c.m_bTitleWithYear;
    m_bTitleOutsideGrid = c.m_bTitleOutsideGrid;
    m_bDayTextUpLeft = c.m_bDayTextUpLeft;
}

// Writes the members, not the controls or the sample, so edits arrive here only after a saving
// DoDataExchange.
void CCalendarAdSettingDlg::ApplyTo(CCalendarObject& c) const
{
    c.m_clrTitleBar = m_clrTitleBar;
    c.m_bTitleBarTransparent = m_bTitleBarTransparent;
    c.m_clrWeekdayBar = m_clrWeekdayBar;
    c.m_bWeekdayBarTransparent = m_bWeekdayBarTransparent;
    c.m_clrHoliday = m_clrHoliday;
    c.m_bHolidayAsTextColor = m_bHolidayAsTextColor;
    c.m_nWeekdayNameStyle = m_nWeekdayNameStyle;
    c.m_bSundayFirst = m_bSundayFirst;
    c.m_bTitleWithYear = m_bTitleWithYear;
    c.m_bTitleOutsideGrid = m_bTitleOutsideGrid;
    c.m_bDayTextUpLeft = m_bDayTextUpLeft;
}

BOOL CCalendarAdSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSampleButton->update();
    return TRUE;
}

void CCalendarAdSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        m_pTitleColor->SetColor(m_clrTitleBar);
        m_pWeekdayColor->SetColor(m_clrWeekdayBar);
        m_pHolidayColor->SetColor(m_clrHoliday);
        // Any value other than 0 or 1 selects the last button, which keeps the index inside
        // m_pStyles: 7 gives 2.
        const int style = m_nWeekdayNameStyle == 0 ? 0 : m_nWeekdayNameStyle == 1 ? 1 : 2;
        m_pStyles[style]->setChecked(true);
    } else {
        m_clrTitleBar = m_pTitleColor->GetColor();
        m_clrWeekdayBar = m_pWeekdayColor->GetColor();
        m_clrHoliday = m_pHolidayColor->GetColor();
        // With no button checked the member keeps its earlier value.
        for (int i = 0; i < 3; ++i)
            if (m_pStyles[i]->isChecked())
                m_nWeekdayNameStyle = i;
    }
    // Pointers to the members let one loop serve both directions; a new check box option needs a
    // row here as well as lines in LoadFrom and ApplyTo.
    const struct {
        QCheckBox* box;
        BOOL* value;
    } checks[] = {{m_pTitleTransparent, &m_bTitleBarTransparent}, {m_pWeekdayTransparent, &m_bWeekdayBarTransparent},
                  {m_pHolidayAsText, &m_bHolidayAsTextColor},     {m_pSundayFirst, &m_bSundayFirst},
                  {m_pTitleWithYear, &m_bTitleWithYear},          {m_pTitleOutside, &m_bTitleOutsideGrid},
                  {m_pTextUpLeft, &m_bDayTextUpLeft}};
    for (const auto& c : checks) {
        // DDX_Check works on an int, so the value passes through v. On loading, the write-back
        // leaves the setting as it was, merely reduced to 0 or 1; on saving, it stores the state
        // of the box.
        int v = Bool(*c.value);
        DDX_Check(pDX, c.box, v);
        *c.value = v != 0;
    }
}

// Edits touch only the private copy, so cancelling the dialog needs nothing undone in the caller's
// calendar.
void CCalendarAdSettingDlg::UpdateSample()
{
    // There is no sample until SetSampleFrom has been called, and the controls must still work
    // without one.
    if (!m_pSample)
        return;
    CCalendarObject& s = *m_pSample;
    for (int i = 0; i < 3; ++i)
        if (m_pStyles[i]->isChecked())
            s.m_nWeekdayNameStyle = i;
    s.m_bSundayFirst = m_pSundayFirst->isChecked();
    s.m_bDayTextUpLeft = m_pTextUpLeft->isChecked();
    s.m_bTitleOutsideGrid = m_pTitleOutside->isChecked();
    s.m_bTitleWithYear = m_pTitleWithYear->isChecked();
    s.m_clrTitleBar = m_pTitleColor->GetColor();
    s.m_clrWeekdayBar = m_pWeekdayColor->GetColor();
    s.m_clrHoliday = m_pHolidayColor->GetColor();
    m_pSampleButton->update();
}

// Finds a picker by its control id; an unknown id gives null, so callers must check the result.
CColorPickerButton* CCalendarAdSettingDlg::Picker(int id) const
{
    switch (id) {
    case IDC_TITLE_COLOR: return m_pTitleColor;
    case IDC_WEEKDAY_COLOR: return m_pWeekdayColor;
    case IDC_HOLIDAY_COLOR: return m_pHolidayColor;
    default: return nullptr;
    }
}

QCheckBox* CCalendarAdSettingDlg::Check(int id) const
{
    switch (id) {
    case IDC_TITLE_TRANSPARENT: return m_pTitleTransparent;
    case IDC_WEEKDAY_TRANSPARENT: return m_pWeekdayTransparent;
    case IDC_HOLIDAY_AS_TEXT: return m_pHolidayAsText;
    case IDC_SUNDAY_FIRST: return m_pSundayFirst;
    case IDC_TITLE_WITH_YEAR: return m_pTitleWithYear;
    case IDC_TITLE_OUTSIDE: return m_pTitleOutside;
    case IDC_TEXT_UPLEFT: return m_pTextUpLeft;
    default: return nullptr;
    }
}

// Relies on the three style ids being consecutive: 1652 - 1651 = 1 gives "Three Letters".
// Renumbering them apart would break the index.
QRadioButton* CCalendarAdSettingDlg::Radio(int id) const
{
    return id >= IDC_ONE_LETTER && id <= IDC_FULL_NAME ? m_pStyles[id - IDC_ONE_LETTER] : nullptr;
}
