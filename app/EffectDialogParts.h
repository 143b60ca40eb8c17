#pragma once
// Pieces the effect dialogs build alike: an up-down that stores its position in a member and
// rewrites the dialog's controls, a 0..100 slider standing for 0.00..1.00, and labelled rows.
#include "platform/mfc/CDialog.h"

#include <QImage>

#include <functional>

class CSpinButtonCtrl;
class QSlider;
class QToolButton;

namespace effect_dialog {

// Each step of `spin` stores its position in `member`, writes the members into the controls
// and then runs `after` (when given).
void StoreSpinSteps(CDialog& dialog, CSpinButtonCtrl* spin, int& member, std::function<void()> after = {});
// A horizontal slider named `id` over 0..`upper`.
QSlider* Slider(int id, int upper);
// The slider position that shows a proportion, and the proportion a position stands for.
int PositionOfProportion(float value);
inline float ProportionOfPosition(int position) { return float(position) / 100.0f; }

// A tool button named `id` showing `picture`; its transparent pixels show the button face.
QToolButton* MaskedButton(int id, const QImage& picture);

} // namespace effect_dialog
