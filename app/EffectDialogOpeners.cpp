/*
 * Runs the effect dialogs modally between a diagram object and the preset targets. An opener first
 * turns down an unsuitable object, then copies values into a dialog on the stack, and after IDOK
 * passes the edited values to one CPresetTargets setter; the object is const here and is not
 * written directly. Shape parameters take another path: their values go out through a callback
 * while the dialog runs.
 */
#include "app/EffectDialogOpeners.h"

#include "app/C3DEffectDlg.h"
#include "app/CBevelShadow.h"
#include "app/CCastShadowDlg.h"
#include "app/CEffectSettingDlg.h"
#include "app/CFancy3DDlg.h"
#include "app/CPresetTargets.h"
#include "app/CShapeParameterDlg.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/AfxMessageBox.h"
#include "shapes/CDrawObject.h"

namespace {
bool ShapeCurveSymbolOrTextArt(const CDiagramObject* o)
{
    // The null test comes first, so callers may pass a missing current object and get false.
    return o && (o->m_nKind == OBJ_SHAPE || o->m_nKind == OBJ_CURVE || o->m_nKind == OBJ_SYMBOL || o->m_nKind == OBJ_TEXTART);
}
}

bool OpenExtrudeDialog(CPresetTargets& targets, const CDiagramObject* current, const EffectDialogActions& actions)
{
    if (!current)
        return false;
    C3DEffectDlg dialog;
    dialog.m_nAxisX = current->m_n3DAxisX;
    dialog.m_nAxisY = current->m_n3DAxisY;
    dialog.m_nAxisZ = current->m_n3DAxisZ;
    // The dialog works in whole units, so the fraction is dropped: a depth of 12.7 opens as 12.
    dialog.m_nDepth = int(current->m_f3DDepth);
    dialog.m_nSideFill = current->m_n3DFill;
    dialog.m_nPreset = current->m_n3DPreset;
    dialog.m_clrSide = current->m_clrFill2;
    dialog.m_bOutline = current->m_b3DOutline;
    dialog.onNo3DEffect = actions.clear3DEffect;
    if (dialog.DoModal() != IDOK)
        return false;
    targets.SetExtrudeEffect(dialog.m_nDepth, dialog.m_nAxisX, dialog.m_nAxisY, dialog.m_nAxisZ, dialog.m_nSideFill,
                             dialog.m_nPreset, dialog.m_clrSide, dialog.m_bOutline);
    return true;
}

bool OpenFancy3DDialog(CPresetTargets& targets, const CDiagramObject* current, const EffectDialogActions& actions)
{
    if (!current)
        return false;
    CFancy3DDlg dialog;
    dialog.m_nDepth = int(current->m_f3DDepth);
    dialog.m_clrTop = current->m_clrFill;
    // The second fill colour serves as the bottom colour here and as the side colour in
    // OpenExtrudeDialog, so both dialogs start from the same stored value.
    dialog.m_clrBottom = current->m_clrFill2;
    dialog.onNo3DEffect = actions.clear3DEffect;
    if (dialog.DoModal() != IDOK)
        return false;
    targets.SetFancy3DEffect(dialog.m_nDepth, dialog.m_clrTop, dialog.m_clrBottom);
    return true;
}

bool OpenBevelDialog(CPresetTargets& targets, const CDiagramObject* current)
{
    if (!ShapeCurveSymbolOrTextArt(current))
        return false;
    CBevelShadow dialog;
    dialog.m_nEffect = current->m_nEffect;
    dialog.m_nStyle = current->m_nEffectStyle;
    dialog.m_nSize = current->m_nShadowOffsetX;
    dialog.m_nSize2 = current->m_nShadowOffsetY;
    dialog.m_clrShadow = current->m_clrShadow;
    dialog.m_nIntensity = current->m_nLightIntensity;
    dialog.m_nAngle = current->m_nLightAngle;
    dialog.m_nGradient = current->m_nLightGradient;
    if (dialog.DoModal() != IDOK)
        return false;
    targets.SetBevelShadow(dialog.m_nEffect, dialog.m_nStyle, dialog.m_clrShadow, dialog.m_nSize, dialog.m_nIntensity,
                           dialog.m_nAngle, dialog.m_nGradient);
    return true;
}

bool OpenCastShadowDialog(CPresetTargets& targets, const CDiagramObject* current)
{
    if (!ShapeCurveSymbolOrTextArt(current))
        return false;
    CCastShadowDlg dialog;
    // The direction comes from m_nEffectStyle, the field that OpenBevelDialog reads as its style.
    dialog.m_nDirection = current->m_nEffectStyle;
    dialog.m_fDarkness = current->m_fShadowDarkness;
    dialog.m_clrShadow = current->m_clrShadow;
    dialog.m_nMoveX = current->m_nShadowOffsetX;
    dialog.m_nMoveY = current->m_nShadowOffsetY;
    dialog.m_fScaleX = current->m_fCastScaleX;
    dialog.m_fScaleY = current->m_fCastScaleY;
    if (dialog.DoModal() != IDOK)
        return false;
    // The darkness goes as the fraction it is: a whole number would make 0.75 nothing.
    targets.SetCastShadow(dialog.m_nDirection, dialog.m_fDarkness, dialog.m_clrShadow, dialog.m_nMoveX, dialog.m_nMoveY,
                          dialog.m_fScaleX, dialog.m_fScaleY);
    return true;
}

bool OpenShadowDialog(CPresetTargets& targets, const CDiagramObject* current, bool needsTarget,
                      const EffectDialogActions& actions)
{
    // Without needsTarget the dialog opens even when current is null, since nothing below reads
    // it.
    if (needsTarget && !ShapeCurveSymbolOrTextArt(current))
        return false;
    CEffectSettingDlg dialog;
    dialog.onNoShadow = actions.noShadow;
    if (dialog.DoModal() != IDOK)
        return false;
    targets.SetSelectionShadow(dialog.m_clrShadow, dialog.m_nOffsetX, dialog.m_nOffsetY, dialog.m_nDarkness,
                               dialog.m_bSoftEdge, dialog.m_bAllRound);
    return true;
}

bool OpenShapeParameterDialog(const CDiagramObject* current, const std::function<void(int32_t, int32_t, int32_t, int32_t)>& apply)
{
    // The cast confirms what the kind says, so an object marked OBJ_SHAPE that is no CDrawObject
    // also ends with false.
    const auto* shape = current && current->m_nKind == OBJ_SHAPE ? dynamic_cast<const CDrawObject*>(current) : nullptr;
    if (!shape)
        return false;
    CShapeParameterDlg dialog;
    dialog.m_nStartAngle = shape->m_nStartAngle;
    dialog.m_nSweepAngle = shape->m_nShapeAngle;
    // The dialog counts in hundredths and takes the adjustments crosswise: m_fAdjust2 = 0.5
    // appears as 50 in m_nParameter1. As apply receives parameter 2 before parameter 1, it gets
    // them in the object's own order again.
    dialog.m_nParameter1 = int(shape->m_fAdjust2 * 100.0f);
    dialog.m_nParameter2 = int(shape->m_fAdjust1 * 100.0f);
    dialog.onApply = apply;
    // The result is ignored because changes have already gone out through onApply; true means the
    // dialog was shown, even if it was cancelled.
    dialog.DoModal();
    return true;
}
