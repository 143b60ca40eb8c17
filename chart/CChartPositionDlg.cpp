/*
 * Edits a chart's growth and offset as whole numbers and shows the effect on a private copy.
 * LoadFrom takes the numbers and makes the copy; each up-down step or accepted edit then goes
 * through the members to the copy and the preview is redrawn. The caller's chart changes only when
 * ApplyTo is called with it.
 */
#include "chart/CChartPositionDlg.h"

#include "chart/CGraphObject.h"
#include "chart/CSampleChartButton.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// What a size value stands for in the chart: a tenth, computed in single precision.
float GrowFactor(int32_t value) { return float(value) * 0.1f; }

// Cuts toward zero, so 12.7 gives 12 and -12.7 gives -12. NaN and infinity give 0. The clamp keeps
// the value within int32_t, since converting a float outside that range is undefined.
int32_t Trunc(float value) { return std::isfinite(value) ? int32_t(std::trunc(std::clamp(value, -2.0e9f, 2.0e9f))) : 0; }

} // namespace

CChartPositionDlg::CChartPositionDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Adjust Chart's Size and Position "));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    const char* groups[] = {"Increase Size", "Move Position"};
    const char* units[] = {"(%)", "(pixels)"};
    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(QString::fromLatin1(groups[g]));
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < 2; ++i) {
            // Rows 0 and 1 are growth and 2 and 3 movement, horizontal before vertical; kValues
            // and ValueOf follow the same order.
            const int row = g * 2 + i;
            m_aValues[row] = chart_dialog::NewSpinEdit(kValues[row].bDigitsOnly);
            m_aValues[row].spin->onPosChanged = [this, row](int) { OnDeltapos(row); };
            // QLineEdit sends textEdited only for the user's typing, so text set by
            // UpdateData(false) does not come back here as a change.
            connect(m_aValues[row].edit, &QLineEdit::textEdited, this, [this] { OnChangeEdit(); });
            grid->addWidget(new QLabel(i == 0 ? QStringLiteral("Horizontally") : QStringLiteral("Vertically")), i, 0);
            grid->addLayout(m_aValues[row].row, i, 1);
            grid->addWidget(new QLabel(QString::fromLatin1(units[g])), i, 2);
        }
        left->addWidget(box);
    }
    left->addStretch(1);
    chart_dialog::AddOkCancel(*this, left);
    outer->addLayout(left);

    auto* preview = new QGroupBox(QStringLiteral("Preview"));
    auto* pl = new QVBoxLayout(preview);
    m_pPreview = new CSampleChartButton;
    m_pPreview->setFixedSize(330, 300);
    pl->addWidget(m_pPreview);
    outer->addWidget(preview);
}

CChartPositionDlg::~CChartPositionDlg()
{
    // The dialog owns the copied chart, which is no widget and so is not freed with the dialog's
    // children.
    delete m_pPreviewChart;
    m_pPreviewChart = nullptr;
}

void CChartPositionDlg::LoadFrom(const CGraphObject& chart)
{
    // Growth is held in tenths: 1.5 becomes 15. Finer steps are cut, so 1.25 becomes 12 and
    // ApplyTo writes back about 1.2.
    m_nGrowX = Trunc(chart.m_fGrowX * 10.0f);
    m_nGrowY = Trunc(chart.m_fGrowY * 10.0f);
    m_nMoveX = Trunc(chart.m_fMoveX);
    m_nMoveY = Trunc(chart.m_fMoveY);
    // The earlier copy is freed first, which allows LoadFrom to be called again.
    delete m_pPreviewChart;
    m_pPreviewChart = new CGraphObject(chart);
}

void CChartPositionDlg::ApplyTo(CGraphObject& chart) const
{
    chart.m_fGrowX = GrowFactor(m_nGrowX);
    chart.m_fGrowY = GrowFactor(m_nGrowY);
    chart.m_fMoveX = float(m_nMoveX);
    chart.m_fMoveY = float(m_nMoveY);
}

int32_t& CChartPositionDlg::ValueOf(int row)
{
    int32_t* values[] = {&m_nGrowX, &m_nGrowY, &m_nMoveX, &m_nMoveY};
    return *values[row];
}

BOOL CChartPositionDlg::OnInitDialog()
{
    // The move rows first, as the dialog sets them up; each starts at its member.
    for (int row : {2, 3, 0, 1})
        chart_dialog::SetUpSpin(m_aValues[row], kValues[row].nLower, kValues[row].nUpper, ValueOf(row));
    CDialog::OnInitDialog();
    m_pPreview->update();
    return TRUE;
}

void CChartPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int row = 0; row < 4; ++row) {
        int value = ValueOf(row);
        if (DDX_Text(pDX, m_aValues[row].edit, value))
            ValueOf(row) = value;
    }
}

// Order matters: the member is set first, as both the edits and the preview are then filled from
// it.
void CChartPositionDlg::OnDeltapos(int row)
{
    ValueOf(row) = m_aValues[row].spin->GetPos();
    UpdateData(false);
    UpdatePreview();
}

void CChartPositionDlg::OnChangeEdit()
{
    // If the text cannot be read, the preview keeps its last state.
    if (UpdateData(true))
        UpdatePreview();
}

void CChartPositionDlg::UpdatePreview()
{
    // Before LoadFrom there is no copy to draw.
    if (!m_pPreviewChart)
        return;
    ApplyTo(*m_pPreviewChart);
    // In Qt repaint draws at once, where update would wait for the event loop.
    m_pPreview->repaint();
}
