/*
 * Edits the arrowhead size and the automatic connector switch. The page opens from the globals,
 * not from the profile, and OK writes both, so the running program and the next start agree.
 */
#include "app/COptionPropertyPage14.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/Profile.h"
#include "core/ViewProfileKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

COptionPropertyPage14::COptionPropertyPage14(QWidget* parent)
    : CDialog(parent), m_pAutoConnector(MakeCheckBox(QStringLiteral("Use auto connectors"), 1136))
{
    setWindowTitle(QStringLiteral("ArrowHead Style"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_width = AddSpinEdit(grid, 0, QStringLiteral("Arrowhead width:"), 1945, 1189, kArrowHeadWidthRange);
    m_height = AddSpinEdit(grid, 1, QStringLiteral("Arrowhead height:"), 1946, 1026, kArrowHeadHeightRange);
    BindSpinField(m_width, m_nArrowHeadWidth);
    BindSpinField(m_height, m_nArrowHeadHeight);
    layout->addWidget(m_pAutoConnector);
    AddOkCancel(this, layout);
}

BOOL COptionPropertyPage14::OnInitDialog()
{
    // The fields must be set before the base call, which loads the controls from them through
    // DoDataExchange; set afterwards, they would not appear in the page.
    m_nArrowHeadWidth = kArrowHeadWidthRange.Clamp(g_nArrowHeadWidth);
    m_nArrowHeadHeight = kArrowHeadHeightRange.Clamp(g_nArrowHeadHeight);
    // The check box exchange works with 0 and 1, so any nonzero value is reduced to 1.
    m_bAutoConnector = g_bAutoConnector ? 1 : 0;
    CDialog::OnInitDialog();
    return TRUE;
}

void COptionPropertyPage14::DoDataExchange(CDataExchange* pDX)
{
    DDX_ClampedInt(pDX, m_width, m_nArrowHeadWidth);
    DDX_ClampedInt(pDX, m_height, m_nArrowHeadHeight);
    DDX_Check(pDX, m_pAutoConnector, m_bAutoConnector);
}

void COptionPropertyPage14::OnOK()
{
    if (!UpdateData(true))
        return;
    // Kept where the page view reads them when it is built.
    WriteProfileInt(kSectionSetting, ViewKey::ArrowHeadWidth, m_nArrowHeadWidth);
    WriteProfileInt(kSectionSetting, ViewKey::ArrowHeadHeight, m_nArrowHeadHeight);
    WriteProfileInt(kSectionSetting, ViewKey::AutoConnector, m_bAutoConnector);
    // OnInitDialog reads these globals, so without the assignments the page would show the old
    // values when opened again.
    g_nArrowHeadWidth = m_nArrowHeadWidth;
    g_nArrowHeadHeight = m_nArrowHeadHeight;
    g_bAutoConnector = m_bAutoConnector;
    EndDialog(IDOK);
}
