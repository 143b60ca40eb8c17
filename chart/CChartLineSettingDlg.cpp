/*
 * Edits line styles and widths in two different ways. A style combo stores its row in a member as
 * soon as the user picks one, while the widths pass through DoDataExchange and their up-downs. The
 * list row is itself the stored style number, so the order of kLineStyles is part of the chart's
 * data. LoadFrom comes before the dialog is initialised and ApplyTo after it has been accepted.
 */
#include "chart/CChartLineSettingDlg.h"

#include "platform/mfc/CSpinButtonCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Adds the first rows names of kLineStyles, so row i stands for style i. The series take five and
// the gridline list six, which brings in "NoGridLine"; rows must not go beyond the table.
QComboBox* NewStyleCombo(int rows)
{
    auto* combo = new QComboBox;
    for (int i = 0; i < rows; ++i)
        combo->addItem(QString::fromLatin1(CChartLineSettingDlg::kLineStyles[i]));
    return combo;
}

// Selects the row of a stored style; a value no row has selects none and stays stored.
void SelectStyle(QComboBox* combo, int32_t style)
{
    const QSignalBlocker block(combo);
    // The combo's own length sets the limit: a stored 5 selects "NoGridLine" in the six-row grid
    // list but nothing in a five-row series list.
    combo->setCurrentIndex(style >= 0 && style < combo->count() ? style : -1);
}

} // namespace

CChartLineSettingDlg::CChartLineSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Chart Line Style Settings"));
    auto* outer = new QVBoxLayout(this);
    auto* series = new QGroupBox(QStringLiteral("Series Line Style"));
    auto* sg = new QGridLayout(series);
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s) {
        m_apSeries[s] = NewStyleCombo(kSeriesStyleCount);
        connect(m_apSeries[s], &QComboBox::activated, this, [this, s](int) { OnSelchangeStyle(s); });
        // Six series stand in each column pair, label then combo. For s = 7 the label "Series 8:"
        // goes to row 1, column 2, and its combo to column 3.
        sg->addWidget(new QLabel(QStringLiteral("Series %1:").arg(s + 1)), s % 6, (s / 6) * 2);
        sg->addWidget(m_apSeries[s], s % 6, (s / 6) * 2 + 1);
    }
    outer->addWidget(series);

    auto* grid = new QGridLayout;
    m_pGrid = NewStyleCombo(kSeriesStyleCount + 1);
    // The grid combo shares the series handler and passes -1, which no series index can be.
    connect(m_pGrid, &QComboBox::activated, this, [this](int) { OnSelchangeStyle(-1); });
    grid->addWidget(new QLabel(QStringLiteral("Gridline:")), 0, 0);
    grid->addWidget(m_pGrid, 0, 1);
    for (int r = 0; r < 3; ++r) {
        m_aWidths[r] = chart_dialog::NewSpinEdit(true);
        m_aWidths[r].spin->onPosChanged = [this, r](int) { OnDeltaposWidth(r); };
        grid->addWidget(new QLabel(QString::fromLatin1(kWidths[r].pszCaption)), r + 1, 0);
        grid->addLayout(m_aWidths[r].row, r + 1, 1);
    }
    outer->addLayout(grid);
    chart_dialog::AddOkCancel(*this, outer);
}

CChartLineSettingDlg::~CChartLineSettingDlg() = default;

// The order must match kWidths, as one row number picks the caption, the range and the member. It
// returns a reference so that callers can assign through it; row must be 0, 1 or 2.
int32_t& CChartLineSettingDlg::WidthOf(int row)
{
    int32_t* widths[] = {&m_nSeriesLineWidth, &m_nAxisLineWidth, &m_nPieThickness};
    return *widths[row];
}

void CChartLineSettingDlg::LoadFrom(const CGraphObject& chart)
{
    // Every series slot is copied, without regard to how many the chart uses, and ApplyTo does the
    // same.
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s)
        m_anLineStyle[s] = chart.m_series[s].nLineStyle;
    m_nGridlineStyle = chart.m_nGridlineStyle;
    m_nSeriesLineWidth = chart.m_nSeriesLineWidth;
    m_nAxisLineWidth = chart.m_nAxisLineWidth;
    m_nPieThickness = chart.m_nPieThickness;
}

void CChartLineSettingDlg::ApplyTo(CGraphObject& chart) const
{
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s)
        chart.m_series[s].nLineStyle = m_anLineStyle[s];
    chart.m_nGridlineStyle = m_nGridlineStyle;
    chart.m_nSeriesLineWidth = m_nSeriesLineWidth;
    chart.m_nAxisLineWidth = m_nAxisLineWidth;
    chart.m_nPieThickness = m_nPieThickness;
}

BOOL CChartLineSettingDlg::OnInitDialog()
{
    for (int r = 0; r < 3; ++r)
        chart_dialog::SetUpSpin(m_aWidths[r], kWidths[r].nLower, kWidths[r].nUpper, kWidths[r].nStart);
    // The combos are selected here because the exchange covers only the widths.
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s)
        SelectStyle(m_apSeries[s], m_anLineStyle[s]);
    SelectStyle(m_pGrid, m_nGridlineStyle);
    // The edits show the widths, whatever the up-downs start at.
    return CDialog::OnInitDialog();
}

void CChartLineSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int r = 0; r < 3; ++r) {
        int width = WidthOf(r);
        if (DDX_Text(pDX, m_aWidths[r].edit, width))
            WidthOf(r) = width;
    }
}

void CChartLineSettingDlg::OnSelchangeStyle(int series)
{
    QComboBox* combo = series < 0 ? m_pGrid : m_apSeries[series];
    const int row = combo->currentIndex();
    // With no row selected there is nothing to store, and the member keeps its value.
    if (row < 0)
        return;
    (series < 0 ? m_nGridlineStyle : m_anLineStyle[series]) = row;
}

// Stores the position first, then refreshes the edits from the members.
void CChartLineSettingDlg::OnDeltaposWidth(int row)
{
    WidthOf(row) = m_aWidths[row].spin->GetPos();
    UpdateData(false);
}
