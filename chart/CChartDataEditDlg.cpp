/*
 * Holds a working copy of a chart's labels while the user edits them, so the chart itself changes
 * only when ApplyTo is called. LoadFrom fills the members, DoDataExchange moves them to and from
 * the controls, and ApplyTo writes them back. ApplyTo reads the members and not the controls, so
 * an exchange out of the controls must have succeeded first.
 */
#include "chart/CChartDataEditDlg.h"

#include "chart/CGraphObject.h"
#include "chart/ChartDialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <climits>

CChartDataEditDlg::CChartDataEditDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Edit Chart Labels"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    // The edit is taken by reference, so the call itself sets the member pointer. Each call uses
    // one grid row and moves row on, which makes the order of the calls the order on screen.
    auto addLine = [&](const char* caption, QLineEdit*& edit, const char* hint = nullptr) {
        edit = new QLineEdit;
        grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        grid->addWidget(edit, row, 1);
        if (hint)
            grid->addWidget(new QLabel(QString::fromLatin1(hint)), row, 2);
        ++row;
    };
    addLine("Chart Title:", m_pTitle);
    addLine("X-axis Title:", m_pXTitle);
    addLine("Y-axis Title:", m_pYTitle);
    addLine("Y-axis Max Value:", m_pMaxValue);
    addLine("Y-axis Min Value:", m_pMinValue);
    addLine("Y-axis Pre-label:", m_pPrefix, "(e.g. $)");
    addLine("Y-axis Post-label:", m_pSuffix);

    auto* segment = new QGroupBox(QStringLiteral("Segment"));
    auto* sg = new QGridLayout(segment);
    m_pSegmentText = new QPlainTextEdit;
    m_pSegmentText->setFixedHeight(60);
    m_pLabelStart = new QLineEdit;
    m_pLabelStep = new QLineEdit;
    m_pTextLabels = new QCheckBox(QStringLiteral("Text Segment"));
    sg->addWidget(new QLabel(QStringLiteral("Segment\ntext:")), 0, 0);
    sg->addWidget(m_pSegmentText, 0, 1, 1, 3);
    sg->addWidget(new QLabel(QStringLiteral("Initial value:")), 1, 0);
    sg->addWidget(m_pLabelStart, 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("Step:")), 1, 2);
    sg->addWidget(m_pLabelStep, 1, 3);
    sg->addWidget(m_pTextLabels, 2, 1, 1, 3);
    // The group takes the row after the seven lines and spans the caption, edit and hint columns.
    grid->addWidget(segment, row++, 0, 1, 3);

    m_pSeriesNames = new QPlainTextEdit;
    m_pSeriesNames->setFixedHeight(60);
    grid->addWidget(new QLabel(QStringLiteral("Series Name:")), row, 0);
    grid->addWidget(m_pSeriesNames, row++, 1, 1, 2);

    chart_dialog::AddOkCancel(*this, outer);
}

CChartDataEditDlg::~CChartDataEditDlg() = default;

// Everything is copied, so later changes to the chart do not reach an open dialog. The category
// and series texts come from getters because each is one block of text here, not a plain field of
// the chart.
void CChartDataEditDlg::LoadFrom(const CGraphObject& chart)
{
    m_strTitle = chart.m_strTitle;
    m_strXTitle = chart.m_strXTitle;
    m_strYTitle = chart.m_strYTitle;
    m_strValuePrefix = chart.m_strValuePrefix;
    m_strValueSuffix = chart.m_strValueSuffix;
    m_fMaxValue = chart.m_fMaxValue;
    m_fMinValue = chart.m_fMinValue;
    m_nLabelStart = chart.m_nLabelStart;
    m_nLabelStep = chart.m_nLabelStep;
    m_bTextLabels = chart.m_bTextLabels;
    m_strSegmentText = chart.GetCategoryText();
    m_strSeriesNames = chart.GetSeriesNamesText();
}

void CChartDataEditDlg::ApplyTo(CGraphObject& chart) const
{
    chart.m_strTitle = m_strTitle;
    chart.m_strXTitle = m_strXTitle;
    chart.m_strYTitle = m_strYTitle;
    chart.m_strValuePrefix = m_strValuePrefix;
    chart.m_strValueSuffix = m_strValueSuffix;
    chart.m_fMaxValue = m_fMaxValue;
    chart.m_fMinValue = m_fMinValue;
    chart.m_nLabelStart = m_nLabelStart;
    chart.m_nLabelStep = m_nLabelStep;
    chart.m_bTextLabels = m_bTextLabels;
    chart.SetCategoryLabels(m_strSegmentText);
    // A pie's field is empty: its series keep their names.
    if (!chart.IsPieType())
        chart.SetSeriesNames(m_strSeriesNames);
}

// The same calls serve both directions, and pDX decides which. A new field needs its line here as
// well as in LoadFrom and ApplyTo.
void CChartDataEditDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pTitle, m_strTitle);
    DDX_Text(pDX, m_pXTitle, m_strXTitle);
    DDX_Text(pDX, m_pYTitle, m_strYTitle);
    DDX_Text(pDX, m_pSegmentText, m_strSegmentText);
    DDX_Text(pDX, m_pSeriesNames, m_strSeriesNames);
    DDX_Text(pDX, m_pMaxValue, m_fMaxValue);
    DDX_Text(pDX, m_pMinValue, m_fMinValue);
    DDX_Text(pDX, m_pPrefix, m_strValuePrefix);
    DDX_Text(pDX, m_pSuffix, m_strValueSuffix);
    DDX_Text(pDX, m_pLabelStart, m_nLabelStart);
    // The category axis counts in steps of at least one.
    int step = m_nLabelStep;
    // The step goes through a local because the range is checked only after the read. If the user
    // types 0, step becomes 0, the check fails and m_nLabelStep keeps its old value.
    DDX_Text(pDX, m_pLabelStep, step);
    // A range check belongs directly after the exchange of its own control, as is the rule for DDV
    // calls.
    DDV_MinMaxInt(pDX, step, 1, INT_MAX);
    if (!pDX->m_bFailed)
        m_nLabelStep = step;
    int text = m_bTextLabels ? 1 : 0;
    DDX_Check(pDX, m_pTextLabels, text);
    // This tests the whole exchange and not just the check box, so a rejected step also leaves the
    // text flag as it was.
    if (!pDX->m_bFailed)
        m_bTextLabels = text != 0;
}

// Finds only the single-line edits. The ids of the two multi-line texts and of the check box give
// null, as those controls have accessors of their own.
QLineEdit* CChartDataEditDlg::Edit(int id) const
{
    switch (id) {
    case IDC_TITLE: return m_pTitle;
    case IDC_X_TITLE: return m_pXTitle;
    case IDC_Y_TITLE: return m_pYTitle;
    case IDC_MAX_VALUE: return m_pMaxValue;
    case IDC_MIN_VALUE: return m_pMinValue;
    case IDC_PREFIX: return m_pPrefix;
    case IDC_SUFFIX: return m_pSuffix;
    case IDC_LABEL_START: return m_pLabelStart;
    case IDC_LABEL_STEP: return m_pLabelStep;
    default: return nullptr;
    }
}
