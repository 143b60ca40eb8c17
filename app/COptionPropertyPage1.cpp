/*
 * Lets the user set the ruler unit, the drawing scale and the grid. OnInitDialog gathers the
 * values from different places: globals for ruler and scale, the active view or the profile for
 * the grid flag, the profile for the grid size. DoDataExchange moves the grid and ruler values
 * between controls and fields, and OnOK stores them. The scale stays outside that exchange,
 * because its combo box writes the global directly.
 */
#include "app/COptionPropertyPage1.h"

#include "app/CMainFrame.h"
#include "app/CRulerView.h"
#include "core/CPageViewServices.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Null when no view is active or the active one is not a page view, so callers test the result.
CZeltoView* CurrentView() { return dynamic_cast<CZeltoView*>(g_pActiveView); }
}

COptionPropertyPage1::COptionPropertyPage1(QWidget* parent)
    : CDialog(parent), m_pGrid(MakeCheckBox(QStringLiteral("Show Gridline"), 1985)), m_pRuler(new QComboBox(this)),
      m_pScale(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Ruler & Grid"));
    m_pRuler->setObjectName(QStringLiteral("1973"));
    m_pScale->setObjectName(QStringLiteral("1982"));
    // The order of the entries matters: the row index itself is stored as the ruler type, so
    // "inch", in the fourth row, is saved as 3.
    for (const char* unit : kRulerUnits)
        m_pRuler->addItem(QString::fromLatin1(unit));
    for (int scale : kScales)
        m_pScale->addItem(QString::number(scale));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Ruler:"), this), 0, 0);
    grid->addWidget(m_pRuler, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Scale:"), this), 1, 0);
    grid->addWidget(m_pScale, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(m_pGrid);
    auto* sizeGrid = new QGridLayout;
    layout->addLayout(sizeGrid);
    m_gridSize = AddSpinEdit(sizeGrid, 0, QStringLiteral("Size:"), 1133, 1189, kGridSizeRange);
    BindSpinField(m_gridSize, m_nGridSize);
    AddOkCancel(this, layout);

    // Qt sends activated only for a user's choice, so rows selected from code while the page opens
    // do not run these handlers.
    connect(m_pRuler, &QComboBox::activated, this, [this](int index) { m_nRulerType = index; });
    // The scale takes effect as soon as it is chosen, even if the page is then cancelled.
    connect(m_pScale, &QComboBox::activated, this, [](int index) {
        if (index >= 0 && index < int(std::size(kScales)))
            g_nScale = kScales[index];
    });
}

BOOL COptionPropertyPage1::OnInitDialog()
{
    m_nGridSize = kGridSizeRange.Clamp(GetProfileInt(kSectionSetting, ViewKey::GridSize, 20));
    const CZeltoView* view = CurrentView();
    // The active page's own flag wins; the profile counts only when there is no page view, and a
    // missing entry means the grid is on.
    m_bGrid = view ? (view->m_bGrid ? 1 : 0) : (GetProfileInt(kSectionSetting, ViewKey::Grid, 1) ? 1 : 0);
    m_nRulerType = kRulerTypeRange.Clamp(g_nRulerType);
    // A scale that is not in the list, such as 30, leaves -1 and so an empty selection; 100
    // selects row 5.
    int scaleIndex = -1;
    for (int i = 0; i < int(std::size(kScales)); ++i)
        if (kScales[i] == g_nScale)
            scaleIndex = i;
    m_pScale->setCurrentIndex(scaleIndex);
    CDialog::OnInitDialog();
    return TRUE;
}

void COptionPropertyPage1::DoDataExchange(CDataExchange* pDX)
{
    DDX_ClampedInt(pDX, m_gridSize, m_nGridSize);
    DDX_Check(pDX, m_pGrid, m_bGrid);
    DDX_CBIndex(pDX, m_pRuler, m_nRulerType);
    // A combo box without a selection has index -1, so the value is brought into range before OnOK
    // stores it.
    if (pDX->m_bSaveAndValidate)
        m_nRulerType = kRulerTypeRange.Clamp(m_nRulerType);
}

void COptionPropertyPage1::OnOK()
{
    if (!UpdateData(true))
        return;
    WriteProfileInt(kSectionSetting, ViewKey::RulerType, m_nRulerType);
    WriteProfileInt(kSectionSetting, ViewKey::Grid, m_bGrid);
    WriteProfileInt(kSectionSetting, ViewKey::GridSize, m_nGridSize);
    g_nRulerType = m_nRulerType;
    // The rulers show the new unit when they next paint.
    if (g_pMainFrame) {
        for (bool horizontal : {true, false})
            if (CRulerView* ruler = g_pMainFrame->GetRuler(horizontal))
                ruler->update();
    }
    g_nScale = kScaleRange.Clamp(g_nScale);
    WriteProfileInt(kSectionSetting, ViewKey::Scale, g_nScale);
    if (CZeltoView* view = CurrentView()) {
        view->m_bGrid = m_bGrid;
        view->InvalidateClient();
    }
    EndDialog(IDOK);
}
