/*
 * Edits the fonts of five text roles through one table of member pointers, so that loading,
 * applying, setting up and exchanging are loops and not five copies of the same code. LoadFrom
 * must run before the dialog is initialised, because OnInitDialog fills the controls from the
 * members. Faces, sizes and the two title styles pass through DoDataExchange. Colours stay in
 * their pickers until OnOK collects them, and the label angle is stored as soon as a radio reports
 * it. ApplyTo then copies the members to the chart.
 */
#include "chart/CChartFontSettingDlg.h"

#include "chart/CGraphObject.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "platform/ui/CHotFontCombo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Dlg = CChartFontSettingDlg;

// The dialog's members and the chart's fields of each role, in the dialog's order.
struct RoleFields {
    // These are pointers to members, not to data: each names a field and is joined with an object
    // at the point of use, as in this->*f.face or chart.*f.chartFace.
    CString Dlg::*face;
    int32_t Dlg::*size;
    COLORREF Dlg::*colour;
    CString CGraphObject::*chartFace;
    int32_t CGraphObject::*chartSize;
    COLORREF CGraphObject::*chartColour;
};
// One index runs through this table, kRoles and m_aRows, so all three must keep the same order.
// Index 3, for example, is "Series Value:" in kRoles and must be the value font here. A new role
// needs a row in both tables and a higher kRoleCount; a row left out here would hold null member
// pointers.
constexpr RoleFields kFields[Dlg::kRoleCount] = {
    {&Dlg::m_strTitleFont, &Dlg::m_nTitleFontSize, &Dlg::m_clrTitle, &CGraphObject::m_strTitleFont,
     &CGraphObject::m_nTitleFontSize, &CGraphObject::m_clrTitle},
    {&Dlg::m_strAxisTitleFont, &Dlg::m_nAxisTitleFontSize, &Dlg::m_clrAxisTitle, &CGraphObject::m_strAxisTitleFont,
     &CGraphObject::m_nAxisTitleFontSize, &CGraphObject::m_clrAxisTitle},
    {&Dlg::m_strAxisLabelFont, &Dlg::m_nAxisLabelFontSize, &Dlg::m_clrAxisLabel, &CGraphObject::m_strAxisLabelFont,
     &CGraphObject::m_nAxisLabelFontSize, &CGraphObject::m_clrAxisLabel},
    {&Dlg::m_strValueFont, &Dlg::m_nValueFontSize, &Dlg::m_clrValueText, &CGraphObject::m_strValueFont,
     &CGraphObject::m_nValueFontSize, &CGraphObject::m_clrValueText},
    {&Dlg::m_strLegendFont, &Dlg::m_nLegendFontSize, &Dlg::m_clrLegendText, &CGraphObject::m_strLegendFont,
     &CGraphObject::m_nLegendFontSize, &CGraphObject::m_clrLegendText},
};

} // namespace

CChartFontSettingDlg::CChartFontSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Chart Font Settings"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    m_pBold = new QCheckBox(QStringLiteral("Bold"));
    m_pItalic = new QCheckBox(QStringLiteral("Italic"));
    int line = 0;
    for (int r = 0; r < kRoleCount; ++r) {
        const RoleRow& role = kRoles[r];
        Row& row = m_aRows[r];
        row.combo = new CHotFontCombo;
        row.combo->setMinimumWidth(160);
        row.size = chart_dialog::NewSpinEdit(true);
        row.picker = new CColorPickerButton(role.nPicker);
        row.picker->setFixedWidth(60);
        // QComboBox sends activated only for a choice made by the user, so filling the list or
        // selecting a face in code does not call the handler. The role is captured by value
        // because r changes with the loop.
        connect(row.combo, &QComboBox::activated, this, [this, r](int) { OnSelchangeFace(r); });
        row.size.spin->onPosChanged = [this, r](int) { OnDeltaposSize(r); };
        grid->addWidget(new QLabel(QString::fromLatin1(role.pszCaption)), line, 0);
        grid->addWidget(row.combo, line, 1);
        grid->addLayout(row.size.row, line, 2);
        grid->addWidget(row.picker, line, 3);
        ++line;
        if (r == 0) {
            // Bold and italic stand under the title's row: they are the title's.
            auto* styles = new QHBoxLayout;
            styles->addWidget(m_pBold);
            styles->addWidget(m_pItalic);
            styles->addStretch(1);
            grid->addLayout(styles, line++, 1, 1, 3);
        }
    }
    auto* angleRow = new QHBoxLayout;
    angleRow->addWidget(new QLabel(QStringLiteral("Rotate X-Axis\n Label:")));
    // Each radio carries the value that is stored in m_nXLabelAngle; -1 is not an angle but the
    // mark for hidden labels.
    m_pAngle0 = chart_dialog::NewRadio(QStringLiteral("0"), [this] { OnAngle(0); });
    m_pAngle90 = chart_dialog::NewRadio(QStringLiteral("-90"), [this] { OnAngle(-90); });
    m_pAngle60 = chart_dialog::NewRadio(QStringLiteral("-60"), [this] { OnAngle(-60); });
    m_pAngleHidden = chart_dialog::NewRadio(QStringLiteral("Hidden"), [this] { OnAngle(-1); });
    for (QRadioButton* b : {m_pAngle0, m_pAngle90, m_pAngle60, m_pAngleHidden})
        angleRow->addWidget(b);
    outer->addLayout(angleRow);
    chart_dialog::AddOkCancel(*this, outer);
}

CChartFontSettingDlg::~CChartFontSettingDlg() = default;

void CChartFontSettingDlg::LoadFrom(const CGraphObject& chart)
{
    // A role is copied whole, face, size and colour together. ApplyTo walks the same table the
    // other way, so the two cannot differ in the fields they cover.
    for (const RoleFields& f : kFields) {
        this->*f.face = chart.*f.chartFace;
        this->*f.size = chart.*f.chartSize;
        this->*f.colour = chart.*f.chartColour;
    }
    m_bTitleBold = chart.m_bTitleBold;
    m_bTitleItalic = chart.m_bTitleItalic;
    m_nXLabelAngle = chart.m_nXLabelAngle;
}

void CChartFontSettingDlg::ApplyTo(CGraphObject& chart) const
{
    for (const RoleFields& f : kFields) {
        chart.*f.chartFace = this->*f.face;
        chart.*f.chartSize = this->*f.size;
        chart.*f.chartColour = this->*f.colour;
    }
    chart.m_bTitleBold = m_bTitleBold;
    chart.m_bTitleItalic = m_bTitleItalic;
    chart.m_nXLabelAngle = m_nXLabelAngle;
}

// Sets up what the exchange does not carry: picker colours, font lists, up-down ranges and the
// angle radio. The base call comes last because it runs the exchange that puts the members into
// the controls.
BOOL CChartFontSettingDlg::OnInitDialog()
{
    for (int r = 0; r < kRoleCount; ++r) {
        Row& row = m_aRows[r];
        const RoleRow& role = kRoles[r];
        row.picker->SetColor(this->*kFields[r].colour);
        row.combo->m_strFace = this->*kFields[r].face;
        row.combo->FillFontList();
        // The start value comes from the table and may differ from the member: the value role
        // starts at 10 while its member defaults to 12.
        chart_dialog::SetUpSpin(row.size, role.nLower, role.nUpper, role.nStart);
    }
    // A value that has no radio of its own, -1 among them, checks Hidden.
    switch (m_nXLabelAngle) {
    case 0: m_pAngle0->setChecked(true); break;
    case -90: m_pAngle90->setChecked(true); break;
    case -60: m_pAngle60->setChecked(true); break;
    default: m_pAngleHidden->setChecked(true); break;
    }
    // The edits and combos show the members, whatever the up-downs start at.
    return CDialog::OnInitDialog();
}

void CChartFontSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int r = 0; r < kRoleCount; ++r)
        DDX_CBString(pDX, m_aRows[r].combo, this->*kFields[r].face);
    for (int r = 0; r < kRoleCount; ++r) {
        // The size is handed over in a local and stored only when DDX_Text reports success, so a
        // failed read leaves the member alone.
        int size = this->*kFields[r].size;
        if (DDX_Text(pDX, m_aRows[r].size.edit, size))
            this->*kFields[r].size = size;
    }
    int bold = m_bTitleBold ? 1 : 0, italic = m_bTitleItalic ? 1 : 0;
    if (DDX_Check(pDX, m_pBold, bold))
        m_bTitleBold = bold != 0;
    if (DDX_Check(pDX, m_pItalic, italic))
        m_bTitleItalic = italic != 0;
}

// The edits are read first; if that fails the dialog stays open and no colour is taken. The
// pickers are read here because DoDataExchange leaves them out. The chart is not touched: that is
// left to ApplyTo.
void CChartFontSettingDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    for (int r = 0; r < kRoleCount; ++r)
        this->*kFields[r].colour = m_aRows[r].picker->GetColor();
    EndDialog(IDOK);
}

// The face must be stored at once. OnDeltaposSize refreshes the controls from the members, and
// without this line a click on an up-down would put the old face back into the combo.
void CChartFontSettingDlg::OnSelchangeFace(int role) { this->*kFields[role].face = CString(m_aRows[role].combo->currentText()); }

// The member is set before the refresh, since UpdateData(false) writes the edit from the member
// and would otherwise show the old size.
void CChartFontSettingDlg::OnDeltaposSize(int role)
{
    this->*kFields[role].size = m_aRows[role].size.spin->GetPos();
    UpdateData(false);
}

// The radios take no part in the exchange, so this is where a choice reaches the member.
void CChartFontSettingDlg::OnAngle(int32_t angle) { m_nXLabelAngle = angle; }

QRadioButton* CChartFontSettingDlg::AngleButton(int id) const
{
    switch (id) {
    case IDC_ANGLE_0: return m_pAngle0;
    case IDC_ANGLE_90: return m_pAngle90;
    case IDC_ANGLE_60: return m_pAngle60;
    case IDC_ANGLE_HIDDEN: return m_pAngleHidden;
    default: return nullptr;
    }
}
