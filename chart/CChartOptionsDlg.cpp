/*
 * Edits the chart's switches and its three choices of one value from a group. The check boxes pass
 * through DoDataExchange, while the radios are driven by the table kRadios: a click looks up the
 * id and stores that row's value in the member of its group. Going the other way, OnInitDialog
 * turns each stored value back into a radio id. LoadFrom must therefore come before
 * initialisation, and ApplyTo copies the members out afterwards.
 */
#include "chart/CChartOptionsDlg.h"

#include "chart/CGraphObject.h"
#include "chart/ChartDialogControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The radio each stored value checks; any other value checks the fallback.
int CheckedRadio(int group, int32_t value)
{
    // This is kRadios read backwards, so the ids and values must be kept in step with that table.
    // A legend value of 3 gives 1180, "Bottom", while 7 gives the fallback 1275, "Hide".
    switch (group) {
    case 0: return value == 1 ? 1112 : value == 2 ? 1111 : value == 3 ? 1180 : 1275;
    case 1: return value == 1 ? 1181 : 1182;
    default: return value == 0 ? 1186 : 1187;
    }
}

} // namespace

CChartOptionsDlg::CChartOptionsDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    auto* outer = new QVBoxLayout(this);
    m_pHideTitle = new QCheckBox(QStringLiteral("Suppress Chart Title"));
    m_pShowValues = new QCheckBox(QStringLiteral("Show Series Value"));
    m_pIntegerValues = new QCheckBox(QStringLiteral("Show as Integer"));
    m_pMinorGrid = new QCheckBox(QStringLiteral("Show Minor Gridline"));
    for (QCheckBox* box : {m_pHideTitle, m_pShowValues, m_pIntegerValues, m_pMinorGrid})
        outer->addWidget(box);
    const char* groups[] = {"Legend Position", "Y-Axis Title Position", "Coordinate"};
    QHBoxLayout* rows[3] = {};
    for (int g = 0; g < 3; ++g) {
        // Each group has its own box because Qt makes radios exclusive among those with the same
        // parent. In a single box, choosing a legend position would clear the coordinate style.
        auto* box = new QGroupBox(QString::fromLatin1(groups[g]));
        rows[g] = new QHBoxLayout(box);
        outer->addWidget(box);
    }
    // Radio i is built from row i of kRadios, and Radio relies on the two arrays sharing that
    // index.
    for (size_t i = 0; i < std::size(kRadios); ++i) {
        const RadioRow& r = kRadios[i];
        const int id = r.nId;
        m_apRadios[i] = chart_dialog::NewRadio(QString::fromLatin1(r.pszCaption), [this, id] { OnRadio(id); });
        rows[r.nGroup]->addWidget(m_apRadios[i]);
    }
    chart_dialog::AddOkCancel(*this, outer);
}

CChartOptionsDlg::~CChartOptionsDlg() = default;

void CChartOptionsDlg::LoadFrom(const CGraphObject& chart)
{
    m_bHideTitle = chart.m_bHideTitle;
    m_bShowValues = chart.m_bShowValues;
    m_bIntegerValues = chart.m_bIntegerValues;
    m_bShowMinorGrid = chart.m_bShowMinorGrid;
    m_nLegendPosition = chart.m_nLegendPosition;
    m_nYTitlePosition = chart.m_nYTitlePosition;
    m_nCoordinateStyle = chart.m_nCoordinateStyle;
}

void CChartOptionsDlg::ApplyTo(CGraphObject& chart) const
{
    chart.m_bHideTitle = m_bHideTitle;
    chart.m_bShowValues = m_bShowValues;
    chart.m_bIntegerValues = m_bIntegerValues;
    chart.m_bShowMinorGrid = m_bShowMinorGrid;
    chart.m_nLegendPosition = m_nLegendPosition;
    chart.m_nYTitlePosition = m_nYTitlePosition;
    chart.m_nCoordinateStyle = m_nCoordinateStyle;
}

// The order is that of nGroup in kRadios: 0 legend, 1 axis title, 2 coordinate. The reference lets
// OnRadio assign through it; group must be within 0 to 2.
int32_t& CChartOptionsDlg::GroupValue(int group)
{
    int32_t* values[] = {&m_nLegendPosition, &m_nYTitlePosition, &m_nCoordinateStyle};
    return *values[group];
}

BOOL CChartOptionsDlg::OnInitDialog()
{
    // The result of Radio is used without a null test, so each id that CheckedRadio can return
    // must have a row in kRadios.
    for (int g = 0; g < 3; ++g)
        Radio(CheckedRadio(g, GroupValue(g)))->setChecked(true);
    return CDialog::OnInitDialog();
}

void CChartOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Pairs each box with its member, so a new check box needs one more pair here besides its
    // lines in LoadFrom and ApplyTo.
    const std::pair<QCheckBox*, BOOL*> checks[] = {{m_pHideTitle, &m_bHideTitle},
                                                   {m_pShowValues, &m_bShowValues},
                                                   {m_pIntegerValues, &m_bIntegerValues},
                                                   {m_pMinorGrid, &m_bShowMinorGrid}};
    for (const auto& [box, member] : checks) {
        // Any nonzero member is shown as 1, and it is written back only when DDX_Check reports
        // success.
        int value = *member ? 1 : 0;
        if (DDX_Check(pDX, box, value))
            *member = value != 0;
    }
}

// Id 1180, for example, finds group 0 with value 3 and sets m_nLegendPosition to 3. An id without
// a row changes nothing.
void CChartOptionsDlg::OnRadio(int id)
{
    for (const RadioRow& r : kRadios)
        if (r.nId == id)
            GroupValue(r.nGroup) = r.nValue;
}

QCheckBox* CChartOptionsDlg::Check(int id) const
{
    switch (id) {
    case IDC_HIDE_TITLE: return m_pHideTitle;
    case IDC_SHOW_VALUES: return m_pShowValues;
    case IDC_INTEGER_VALUES: return m_pIntegerValues;
    case IDC_MINOR_GRID: return m_pMinorGrid;
    default: return nullptr;
    }
}

// Searches by control id and gives null when no row has it.
QRadioButton* CChartOptionsDlg::Radio(int id) const
{
    for (size_t i = 0; i < std::size(kRadios); ++i)
        if (kRadios[i].nId == id)
            return m_apRadios[i];
    return nullptr;
}
