#include "app/FillDialogHosts.h"

#include "app/CDirectSampleDlg.h"
#include "app/CFillSettingDlg.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/CZeltoView.h"

bool RunCustomFillDialog(CustomFillRequest& r)
{
    CDirectSampleDlg dlg;
    dlg.m_nGradientStyle = r.nGradientStyle;
    dlg.m_nFillType = r.nFillType;
    dlg.m_clrFill = r.clrFill;
    dlg.m_clrFill2 = r.clrFill2;
    dlg.m_nAngle = r.nGradientAngle;
    dlg.m_fOffsetX = r.fOffsetX;
    dlg.m_fOffsetY = r.fOffsetY;
    dlg.m_nOffsetX = int32_t(r.fOffsetX10);
    dlg.m_nOffsetY = int32_t(r.fOffsetY10);
    g_editGradient = r.stops;
    if (dlg.DoModal() != IDOK)
        return false;
    r.nFillType = dlg.m_nFillType;
    r.nGradientStyle = dlg.m_nGradientStyle;
    r.clrFill = dlg.m_clrFill;
    r.clrFill2 = dlg.m_clrFill2;
    r.nGradientAngle = dlg.m_nAngle;
    r.fOffsetX = dlg.m_fOffsetX;
    r.fOffsetY = dlg.m_fOffsetY;
    r.stops = g_editGradient;
    return true;
}

bool RunGradientFillDialog()
{
    auto* page = dynamic_cast<CZeltoView*>(g_pActiveView);
    const CDiagramObject* o = page ? page->m_pCurrent : nullptr;
    // Meshes take the template but the dialog does not open on them.
    if (!CFillSettingDlg::StoresStyle(o) || o->m_nKind == OBJ_MESH)
        return false;
    CFillSettingDlg dlg;
    dlg.m_nFillType = o->m_nFillType;
    dlg.m_clrSolid = o->m_clrFill;
    dlg.m_clrColour1 = o->m_clrFill2;
    dlg.m_clrColour2 = o->m_clrFill;
    dlg.m_nAlpha2 = o->m_byFill1Alpha;
    dlg.m_nAlpha1 = o->m_byFill2Alpha;
    dlg.m_nGradientStyle = o->m_nGradientStyle;
    dlg.m_nMidPoint = o->m_nGradientMid1;
    dlg.m_nIntensity = o->m_nGradientMid2;
    dlg.m_nOffsetX = int32_t(o->m_fGradientOffsetX);
    dlg.m_nOffsetY = int32_t(o->m_fGradientOffsetY);
    dlg.m_nScaleX = int32_t(o->m_fFocusScaleX * 10.0f);
    dlg.m_nScaleY = int32_t(o->m_fFocusScaleY * 10.0f);
    dlg.m_nAngle = o->m_nGradientAngle;
    dlg.m_nSteps = o->m_nGradientSteps;
    if (dlg.DoModal() != IDOK)
        return false;
    page->ApplyStyleToSelection();
    return true;
}

void InstallFillDialogs()
{
    FillDialogRunners runners = GetFillDialogRunners();
    runners.customFill = RunCustomFillDialog;
    SetFillDialogRunners(std::move(runners));
}
