/*
 * Builds small controls the effect dialogs share and wires their up-downs so that the stored
 * number and the display stay in step.
 */
#include "app/EffectDialogParts.h"

#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QIcon>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace effect_dialog {

void StoreSpinSteps(CDialog& dialog, CSpinButtonCtrl* spin, int& member, std::function<void()> after)
{
    // The callback keeps references to the dialog and the member, so both must live as long as it
    // can be called.
    spin->onPosChanged = [&dialog, &member, after = std::move(after)](int pos) {
        member = pos;
        dialog.UpdateData(false);
        if (after)
            after();
    };
}

QSlider* Slider(int id, int upper)
{
    auto* s = dialog_controls::Named(new QSlider(Qt::Horizontal), id);
    s->setRange(0, upper);
    s->setPageStep(1);
    s->setMinimumWidth(160);
    return s;
}

// Rounding keeps 0.29f, stored as slightly less than 0.29, at 29 where truncation would give 28.
int PositionOfProportion(float value) { return int(std::lround(double(value) * 100.0)); }

QToolButton* MaskedButton(int id, const QImage& picture)
{
    auto* button = dialog_controls::Named(new QToolButton, id);
    // The picture's alpha is its mask: what it leaves out shows the button face.
    const QPixmap pixmap = QPixmap::fromImage(picture);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
    return button;
}

} // namespace effect_dialog
