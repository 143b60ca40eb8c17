/*
 * Edits the freehand smoothing and the wall thickness: OnInitDialog loads and clamps them,
 * DoDataExchange links them to the spin edits, and OnOK writes them to the profile and to the
 * globals used while the program runs.
 */
#include "app/COptionPropertyPage13.h"

#include "core/CPageViewServices.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QGridLayout>
#include <QVBoxLayout>

COptionPropertyPage13::COptionPropertyPage13(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Curve Smoothing"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_smooth = AddSpinEdit(grid, 0, QStringLiteral("Freehand Smoothing:"), 1942, 1189, kBrushSmoothRange);
    m_wall = AddSpinEdit(grid, 1, QStringLiteral("Wall Thickness:"), 1941, 1190, kWallThicknessRange);
    BindSpinField(m_smooth, m_nBrushSmooth);
    BindSpinField(m_wall, m_nWallThickness);
    AddOkCancel(this, layout);
}

BOOL COptionPropertyPage13::OnInitDialog()
{
    // The current global stands in for a missing entry, and the clamp covers both sources, so a
    // stored number outside the range is corrected before it is shown.
    m_nBrushSmooth = kBrushSmoothRange.Clamp(GetProfileInt(kSectionSetting, ViewKey::BrushSmooth, g_nBrushSmooth));
    m_nWallThickness =
        kWallThicknessRange.Clamp(GetProfileInt(kSectionSetting, ViewKey::WallThickness, g_nWallThickness));
    CDialog::OnInitDialog();
    return TRUE;
}

void COptionPropertyPage13::DoDataExchange(CDataExchange* pDX)
{
    DDX_ClampedInt(pDX, m_smooth, m_nBrushSmooth);
    DDX_ClampedInt(pDX, m_wall, m_nWallThickness);
}

void COptionPropertyPage13::OnOK()
{
    if (!UpdateData(true))
        return;
    WriteProfileInt(kSectionSetting, ViewKey::BrushSmooth, m_nBrushSmooth);
    WriteProfileInt(kSectionSetting, ViewKey::WallThickness, m_nWallThickness);
    g_nBrushSmooth = m_nBrushSmooth;
    g_nWallThickness = m_nWallThickness;
    // The active page view holds its own smoothing step, which the global alone would not change.
    // The cast gives null when another kind of view is active.
    if (auto* view = dynamic_cast<CZeltoView*>(g_pActiveView))
        view->m_nSmoothStep = m_nBrushSmooth;
    EndDialog(IDOK);
}
