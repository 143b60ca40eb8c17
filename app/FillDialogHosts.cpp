#include "app/FillDialogHosts.h"

#include "app/CDirectSampleDlg.h"
#include "platform/mfc/AfxMessageBox.h"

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

void InstallFillDialogs()
{
    FillDialogRunners runners = GetFillDialogRunners();
    runners.customFill = RunCustomFillDialog;
    SetFillDialogRunners(std::move(runners));
}
