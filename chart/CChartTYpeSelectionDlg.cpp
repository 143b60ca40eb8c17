/*
 * Lets the user pick a chart type, the two counts and a background fill, and holds the choices in
 * plain members for the caller to read. LoadFrom copies a chart's settings into those members, and
 * OnInitDialog turns them into the list selection, picture, ranges and checked button, so LoadFrom
 * has to come first. List and fill choices write their member directly, an up-down step writes its
 * count and refreshes the edits, and typed counts reach the members only through a saving
 * DoDataExchange. The chart passed to LoadFrom is only read.
 */
#include "chart/CChartTYpeSelectionDlg.h"

#include "chart/CGraphObject.h"
#include "chart/ChartPreview.h"
#include "chart/ChartTypes.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using chart_dialog::NewRadio;
using chart_dialog::NewSpinEdit;

CChartTYpeSelectionDlg::CChartTYpeSelectionDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Chart Type Selection"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    grid->addWidget(new QLabel(QStringLiteral("Chart Type:")), 0, 0);
    m_pTypeList = new QListWidget;
    m_pTypeList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTypeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pTypeList->setFixedWidth(170);
    // currentRowChanged also fires when code moves the current row, so FillTypeList and
    // OnInitDialog block the list's signals while they work on it.
    connect(m_pTypeList, &QListWidget::currentRowChanged, this, [this](int) { OnSelchangeTypeList(); });
    grid->addWidget(m_pTypeList, 1, 0, 3, 1);

    grid->addWidget(new QLabel(QStringLiteral("Preview")), 0, 1);
    // The picture sits in a frame of the largest preview's size, so the dialog keeps its size.
    auto* previewArea = new QWidget;
    previewArea->setFixedSize(291, 200);
    // The label is placed by hand inside its frame, not by a layout, so ShowPreview can resize it
    // to each picture without a layout undoing that.
    m_pPreview = new QLabel(previewArea);
    m_pPreview->move(0, 0);
    grid->addWidget(previewArea, 1, 1);

    auto* counts = new QGridLayout;
    m_series = NewSpinEdit(false);
    m_segments = NewSpinEdit(false);
    counts->addWidget(new QLabel(QStringLiteral("Number of Series:")), 0, 0);
    counts->addLayout(m_series.row, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("Number of Segments:")), 1, 0);
    counts->addLayout(m_segments.row, 1, 1);
    m_series.spin->onPosChanged = [this](int) { OnDeltaposSeries(); };
    m_segments.spin->onPosChanged = [this](int) { OnDeltaposSegments(); };
    grid->addLayout(counts, 2, 1);

    auto* fill = new QGroupBox(QStringLiteral("Chart Background Fill Type"));
    auto* fillRow = new QHBoxLayout(fill);
    m_pSolid = NewRadio(QStringLiteral("Solid Fill"), [this] { OnSolidFill(); });
    m_pLinear = NewRadio(QStringLiteral("Linear Gradient Fill"), [this] { OnLinearGradientFill(); });
    m_pTransparent = NewRadio(QStringLiteral("Transparent"), [this] { OnTransparent(); });
    fillRow->addWidget(m_pSolid);
    fillRow->addWidget(m_pLinear);
    fillRow->addWidget(m_pTransparent);
    grid->addWidget(fill, 3, 1);

    chart_dialog::AddOkCancel(*this, outer);
}

CChartTYpeSelectionDlg::~CChartTYpeSelectionDlg() = default;

void CChartTYpeSelectionDlg::LoadFrom(const CGraphObject& chart)
{
    m_nChartType = chart.m_nChartType;
    m_nSeries = chart.m_nSeries;
    m_nSegments = chart.m_nCategories;
    m_nFillType = chart.m_nBackgroundFill;
}

// The segment limit is settled before the base call at the end, whose data exchange fills the
// edits. For example, 250 stored categories give a limit of 250, while 40 give the list's 100.
BOOL CChartTYpeSelectionDlg::OnInitDialog()
{
    // A chart (or a table handed to Create Chart) with more categories than the list offers may
    // keep them; no chart holds more than its most.
    m_nMaxSegments = std::clamp(m_nSegments, int32_t(kMaxSegments), CGraphObject::kMaxCategories);
    FillTypeList();
    {
        // Selecting the stored row is no user's choice: the type stays as handed in.
        const QSignalBlocker block(m_pTypeList);
        // A type with no row, such as the -1 of a new chart, leaves the list without a selection.
        m_pTypeList->setCurrentRow(m_nChartType >= 0 && m_nChartType < m_pTypeList->count() ? m_nChartType : -1);
    }
    ShowPreview(m_nChartType);
    chart_dialog::SetUpSpin(m_segments, 1, kMaxSegments, 6);
    chart_dialog::SetUpSpin(m_series, 1, kMaxSeries, 3);
    // 0 and every value other than 1 and 2 show as transparent.
    switch (m_nFillType) {
    case 1: m_pSolid->setChecked(true); break;
    case 2: m_pLinear->setChecked(true); break;
    default: m_pTransparent->setChecked(true); break;
    }
    // The edits show the counts, whatever the up-downs start at.
    return CDialog::OnInitDialog();
}

void CChartTYpeSelectionDlg::DoDataExchange(CDataExchange* pDX)
{
    // The exchange works on local copies, so a refused count leaves both members as they were: 5
    // series with 0 segments stores neither.
    int series = m_nSeries, segments = m_nSegments;
    // The chart holds 1 to 12 series and needs a segment: counts outside are refused.
    DDX_Text(pDX, m_series.edit, series);
    // Each range check directly follows the exchange of its own edit, the order MFC expects so
    // that a refusal concerns the right control.
    DDV_MinMaxInt(pDX, series, 1, kMaxSeries);
    DDX_Text(pDX, m_segments.edit, segments);
    DDV_MinMaxInt(pDX, segments, 1, m_nMaxSegments);
    if (pDX->m_bSaveAndValidate && !pDX->m_bFailed) {
        m_nSeries = series;
        m_nSegments = segments;
    }
}

void CChartTYpeSelectionDlg::FillTypeList()
{
    // Clearing the list can change its current row, which would otherwise run OnSelchangeTypeList
    // in the middle of the refill.
    const QSignalBlocker block(m_pTypeList);
    m_pTypeList->clear();
    for (const ChartTypeInfo& t : ChartTypes())
        m_pTypeList->addItem(QString::fromLatin1(t.pszName));
}

void CChartTYpeSelectionDlg::ShowPreview(int32_t type)
{
    const ChartPreviewArt* art = FindChartPreview(type);
    // A type without art keeps the picture already shown, and m_nPreviewBitmap keeps matching it.
    if (!art)
        return;
    const QPoint topLeft = m_pPreview->pos();
    m_pPreview->setGeometry(QRect(topLeft, QSize(art->nWidth, art->nHeight)));
    m_pPreview->setPixmap(QPixmap::fromImage(RenderChartPreview(type)));
    m_nPreviewBitmap = art->nBitmap;
    m_pPreview->show();
    m_pPreview->update();
}

void CChartTYpeSelectionDlg::OnSelchangeTypeList()
{
    const QListWidgetItem* item = m_pTypeList->currentItem();
    if (!item)
        return;
    // The type is looked up by the row's text, not its index, so the texts from FillTypeList must
    // stay names that ChartTypeFromName knows. An unknown text changes neither type nor preview.
    const int32_t type = ChartTypeFromName(item->text(), Qt::CaseInsensitive);
    if (type < 0)
        return;
    m_nChartType = type;
    ShowPreview(type);
}

void CChartTYpeSelectionDlg::OnDeltaposSegments()
{
    // The member must take the new position first, because UpdateData(false) rewrites the edits
    // from the members and would otherwise show the old count.
    m_nSegments = m_segments.spin->GetPos();
    UpdateData(false);
}

void CChartTYpeSelectionDlg::OnDeltaposSeries()
{
    m_nSeries = m_series.spin->GetPos();
    UpdateData(false);
}

// The numbers set by the three fill handlers must match the cases in OnInitDialog, which choose
// the button to check.
void CChartTYpeSelectionDlg::OnSolidFill() { m_nFillType = 1; }

void CChartTYpeSelectionDlg::OnLinearGradientFill() { m_nFillType = 2; }

void CChartTYpeSelectionDlg::OnTransparent() { m_nFillType = 0; }

QRadioButton* CChartTYpeSelectionDlg::FillButton(int id) const
{
    switch (id) {
    case IDC_SOLID_FILL: return m_pSolid;
    case IDC_LINEAR_GRADIENT_FILL: return m_pLinear;
    case IDC_TRANSPARENT: return m_pTransparent;
    default: return nullptr;
    }
}
