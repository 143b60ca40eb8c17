#pragma once
// The frame's effect dialog commands: each fills its dialog from the current object, runs it
// and on OK hands the dialog's values to one setter; Cancel changes nothing. What "No 3D
// Effect" and "No Shadow" did while a dialog was open stays.
#include <cstdint>
#include <functional>

class CDiagramObject;
class CPresetTargets;

struct EffectDialogActions {
    std::function<void()> clear3DEffect;  // "No 3D Effect": the current object loses its 3D mode
    std::function<void()> noShadow;       // "No Shadow": the selection loses its shadows
};

// Each returns true when the dialog ended with OK and its setter was called.
// 3D Extrude Effect and 3D Fancy, on any current object.
bool OpenExtrudeDialog(CPresetTargets& targets, const CDiagramObject* current, const EffectDialogActions& actions);
bool OpenFancy3DDialog(CPresetTargets& targets, const CDiagramObject* current, const EffectDialogActions& actions);
// Custom Bevel and Cast Shadow, on a current shape, curve, symbol or text art.
bool OpenBevelDialog(CPresetTargets& targets, const CDiagramObject* current);
bool OpenCastShadowDialog(CPresetTargets& targets, const CDiagramObject* current);
// The Shadow Dialog; with `needsTarget` only on a current shape, curve, symbol or text art.
bool OpenShadowDialog(CPresetTargets& targets, const CDiagramObject* current, bool needsTarget,
                      const EffectDialogActions& actions);
// Shape Parameters on a current shape: each change goes to `apply` (start, sweep, parameter 2,
// parameter 1) at once. False when the current object is no shape.
bool OpenShapeParameterDialog(const CDiagramObject* current, const std::function<void(int32_t, int32_t, int32_t, int32_t)>& apply);
