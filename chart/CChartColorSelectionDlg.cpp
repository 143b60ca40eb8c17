/*
 * Edits a copy of a chart's colours and bar fill style. LoadFrom copies them out of the chart and
 * must run before OnInitDialog, which shows them in the controls. Each user choice is written
 * straight to the dialog's members, and the chart changes only when ApplyTo is called. The
 * kPickers table ties it together: its row index is also the index into m_apPickers and the
 * argument of ColorOf.
 */
#include "chart/CChartColorSelectionDlg.h"

#include "chart/ChartDialogControls.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CChartColorSelectionDlg::CChartColorSelectionDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Chart Color Selection"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGridLayout;
    auto* series = new QGroupBox(QStringLiteral("Series Color:"));
    auto* seriesGrid = new QGridLayout(series);
    for (int i = 0; i < kPickerCount; ++i) {
        const PickerRow& row = kPickers[i];
        auto* picker = new CColorPickerButton(row.nId);
        picker->setFixedWidth(60);
        picker->onSelEndOk = [this](int id) { OnSelEndOk(id); };
        m_apPickers[i] = picker;
        auto* label = new QLabel(QString::fromLatin1(row.pszCaption));
        if (row.nSeries < 0) {
            // Two pairs of label and picker to a row: index 3 lands in row 1, columns 2 and 3.
            frame->addWidget(label, i / 2, (i % 2) * 2);
            frame->addWidget(picker, i / 2, (i % 2) * 2 + 1);
        } else {
            // Series 1 to 6 in the left column, 7 to 12 in the right.
            const int r = row.nSeries % 6, c = row.nSeries / 6;
            seriesGrid->addWidget(label, r, c * 2);
            seriesGrid->addWidget(picker, r, c * 2 + 1);
        }
    }
    outer->addLayout(frame);
    outer->addWidget(series);

    auto* fill = new QGroupBox(QStringLiteral("BarChart Fill Style"));
    auto* fillRow = new QHBoxLayout(fill);
    m_pSolid = chart_dialog::NewRadio(QStringLiteral("Solid Fill"), [this] { OnSolidFill(); });
    m_pGradient = chart_dialog::NewRadio(QStringLiteral("Gradient Fill"), [this] { OnGradientFill(); });
    m_pTube = chart_dialog::NewRadio(QStringLiteral("Tube Fill"), [this] { OnTubeFill(); });
    fillRow->addWidget(m_pSolid);
    fillRow->addWidget(m_pGradient);
    fillRow->addWidget(m_pTube);
    outer->addWidget(fill);
    chart_dialog::AddOkCancel(*this, outer);
}

CChartColorSelectionDlg::~CChartColorSelectionDlg() = default;

void CChartColorSelectionDlg::LoadFrom(const CGraphObject& chart)
{
    m_clrBorder = chart.m_clrBorder;
    m_clrBackground = chart.m_clrBackground;
    m_clrBarBorder = chart.m_clrBarBorder;
    m_clrLegend = chart.m_clrLegend;
    m_clrAxis = chart.m_clrAxis;
    m_clrGridline = chart.m_clrGridline;
    m_nBarFillStyle = chart.m_nBarFillStyle;
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s)
        m_aclrSeries[s] = chart.m_series[s].clr;
}

void CChartColorSelectionDlg::ApplyTo(CGraphObject& chart) const
{
    chart.m_clrBorder = m_clrBorder;
    chart.m_clrBackground = m_clrBackground;
    chart.m_clrBarBorder = m_clrBarBorder;
    chart.m_clrLegend = m_clrLegend;
    chart.m_clrAxis = m_clrAxis;
    chart.m_clrGridline = m_clrGridline;
    chart.m_nBarFillStyle = m_nBarFillStyle;
    // Only the colour of a series is written; its other data stays as it is.
    for (int s = 0; s < CGraphObject::kMaxSeries; ++s)
        chart.m_series[s].clr = m_aclrSeries[s];
}

COLORREF& CChartColorSelectionDlg::ColorOf(int index)
{
    // The order here must match the first six rows of kPickers, as the same index is used for
    // both: 3 is the legend in each. Series rows go by nSeries instead, so index 6 gives series 0.
    // Returning a reference lets one lookup serve reading and writing.
    COLORREF* frame[] = {&m_clrBorder, &m_clrBackground, &m_clrBarBorder, &m_clrLegend, &m_clrAxis, &m_clrGridline};
    const int series = kPickers[index].nSeries;
    return series < 0 ? *frame[index] : m_aclrSeries[series];
}

BOOL CChartColorSelectionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < kPickerCount; ++i)
        m_apPickers[i]->SetColor(ColorOf(i));
    switch (m_nBarFillStyle) {
    case 1: m_pGradient->setChecked(true); break;
    case 2: m_pTube->setChecked(true); break;
    // An unknown style shows as solid, but the member keeps its value until a fill button is
    // chosen, so ApplyTo would pass it on unchanged.
    default: m_pSolid->setChecked(true); break;
    }
    return TRUE;
}

// Finds the row by control id and copies the picker's colour into the matching member; an id not
// in the table changes nothing.
void CChartColorSelectionDlg::OnSelEndOk(int id)
{
    for (int i = 0; i < kPickerCount; ++i)
        if (kPickers[i].nId == id)
            ColorOf(i) = m_apPickers[i]->GetColor();
}

void CChartColorSelectionDlg::OnSolidFill() { m_nBarFillStyle = 0; }

void CChartColorSelectionDlg::OnGradientFill() { m_nBarFillStyle = 1; }

void CChartColorSelectionDlg::OnTubeFill() { m_nBarFillStyle = 2; }

// Returns null for an id that is not in the table, so callers have to check.
CColorPickerButton* CChartColorSelectionDlg::Picker(int id) const
{
    for (int i = 0; i < kPickerCount; ++i)
        if (kPickers[i].nId == id)
            return m_apPickers[i];
    return nullptr;
}

QRadioButton* CChartColorSelectionDlg::FillButton(int id) const
{
    switch (id) {
    case IDC_SOLID_FILL: return m_pSolid;
    case IDC_GRADIENT_FILL: return m_pGradient;
    case IDC_TUBE_FILL: return m_pTube;
    default: return nullptr;
    }
}
