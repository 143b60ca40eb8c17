/*
 * Connects the fill requests of the page view to the shell's modal dialogs. The request-based
 * runners copy a request into a dialog and write back only after an accepted result, so a
 * cancelled dialog leaves the request as it was. Gradient stops travel through the global
 * g_editGradient. The gradient template dialog works on the active page's current object instead
 * and is not among the runners that InstallFillDialogs registers.
 */
#include "app/FillDialogHosts.h"

#include "app/CDirectSampleDlg.h"
#include "app/CFillOPatternSelDlg.h"
#include "app/CFillSelectionDlg.h"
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
    // The stops must be in the shared global before DoModal, and after OK they are read back from
    // there. Cancel leaves r.stops alone but does not restore the global.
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

bool RunPatternFillDialog(PatternFillRequest& r)
{
    // A tile never set (or damaged) opens at the gallery's tile instead of one that never ends.
    auto tile = [](int32_t t) {
        // Both limits are accepted as they are; only a value outside them becomes 20.
        return t < CFillOPatternSelDlg::kMinTile || t > CFillOPatternSelDlg::kMaxTile ? 20 : t;
    };
    CFillOPatternSelDlg dlg;
    dlg.m_nPattern = r.nPattern;
    // The colours cross over: front goes to m_clrFore2, back to m_clrFore1. The write-back after
    // OK has to mirror this, or the colours would change places whenever the dialog is accepted.
    dlg.m_clrFore2 = r.clrFront;
    dlg.m_clrFore1 = r.clrBack;
    dlg.m_clrBack = r.clrLine2;
    dlg.m_nTileWidth = tile(r.nTileW);
    dlg.m_nTileHeight = tile(r.nTileH);
    dlg.m_bTransform = r.bTransform;
    dlg.m_nRotate = r.nRotate;
    dlg.m_bMirror = r.bMirror;
    dlg.m_nOffset = r.nOffset;
    dlg.m_nOffsetMode = r.nOffsetDir;
    dlg.m_bSymbolOriginalSize = r.bSymbolSize;
    dlg.m_nSkew = r.nSkew;
    dlg.m_strSymbolFile = r.strSymbolFile;
    dlg.m_nSymbol = r.nSymbol;
    if (dlg.DoModal() != IDOK)
        return false;
    r.nPattern = dlg.m_nPattern;
    r.clrFront = dlg.m_clrFore2;
    r.clrBack = dlg.m_clrFore1;
    r.clrLine2 = dlg.m_clrBack;
    r.nTileW = dlg.m_nTileWidth;
    r.nTileH = dlg.m_nTileHeight;
    r.bTransform = dlg.m_bTransform;
    r.nRotate = dlg.m_nRotate;
    r.bMirror = dlg.m_bMirror;
    r.nOffset = dlg.m_nOffset;
    r.nOffsetDir = dlg.m_nOffsetMode;
    r.bSymbolSize = dlg.m_bSymbolOriginalSize;
    r.nSkew = dlg.m_nSkew;
    r.strSymbolFile = dlg.m_strSymbolFile;
    r.nSymbol = dlg.m_nSymbol;
    return true;
}

bool RunTextureFillDialog(TextureFillRequest& r)
{
    CFillSelectionDlg dlg;
    dlg.m_strResult = r.strFile;
    // Without a picture chosen or handed in there is nothing to give the objects.
    if (dlg.DoModal() != IDOK || dlg.m_strResult.IsEmpty())
        return false;
    r.strFile = dlg.m_strResult;
    return true;
}

bool RunGradientFillDialog()
{
    // Without an active view, or with one of another class, page is null and so is o.
    auto* page = dynamic_cast<CZeltoView*>(g_pActiveView);
    const CDiagramObject* o = page ? page->m_pCurrent : nullptr;
    // Meshes take the template but the dialog does not open on them.
    if (!CFillSettingDlg::StoresStyle(o) || o->m_nKind == OBJ_MESH)
        return false;
    CFillSettingDlg dlg;
    dlg.m_nFillType = o->m_nFillType;
    dlg.m_clrSolid = o->m_clrFill;
    // Colour 1 is the object's second fill colour and colour 2 its first. The alphas below cross
    // in the same way, so each stays with its colour.
    dlg.m_clrColour1 = o->m_clrFill2;
    dlg.m_clrColour2 = o->m_clrFill;
    dlg.m_nAlpha2 = o->m_byFill1Alpha;
    dlg.m_nAlpha1 = o->m_byFill2Alpha;
    dlg.m_nGradientStyle = o->m_nGradientStyle;
    dlg.m_nMidPoint = o->m_nGradientMid1;
    dlg.m_nIntensity = o->m_nGradientMid2;
    dlg.m_nOffsetX = int32_t(o->m_fGradientOffsetX);
    dlg.m_nOffsetY = int32_t(o->m_fGradientOffsetY);
    // The dialog counts the scale in tenths: 0.5 is shown as 5.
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
    // Starting from the installed set keeps the runners that are not replaced here; a fresh set
    // would drop them.
    FillDialogRunners runners = GetFillDialogRunners();
    runners.customFill = RunCustomFillDialog;
    runners.patternFill = RunPatternFillDialog;
    runners.textureFill = RunTextureFillDialog;
    SetFillDialogRunners(std::move(runners));
}
