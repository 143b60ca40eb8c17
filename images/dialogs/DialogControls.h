#pragma once
// The controls the image dialogs build alike: OK and Cancel, a number edit with its spin
// control, a picture button and a titled grid.
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/CDialog.h"

#include <QDialogButtonBox>
#include <QImage>

class CSpinButtonCtrl;
class QListWidget;
namespace Gdiplus {
class Image;
}
class QLineEdit;
class QPushButton;

namespace dialog_controls {

// OK and Cancel wired to the dialog's OnOK and OnCancel.
QDialogButtonBox* OkCancel(CDialog& dialog);
// A number edit named `editId` with a spin control named `spinId` beside it, its buddy, over
// `lower` to `upper`. The spin limits only its own steps: a typed value passes as it is.
struct SpinEdit {
    QLineEdit* edit;
    CSpinButtonCtrl* spin;
    QWidget* row;   // the edit and the spin side by side
};
SpinEdit MakeSpinEdit(int editId, int spinId, int lower, int upper);
// A push button named `id` that shows `picture`, `transparent` pixels left out.
QPushButton* PictureButton(int id, const QImage& picture, QRgb transparent = 0xFF00FF00);
// An icon list of thumbnails of `icon` size on a 100 x 90 grid, always with its vertical bar.
QListWidget* ThumbnailList(int id, QSize icon);
// A preview: `picture` stretched to exactly `w` x `h` (the thumbnail keeps no ratio) as a
// bitmap whose transparent parts show `background` (light grey unless given); null when
// there is none.
HBITMAP PreviewBitmap(Gdiplus::Image* picture, int w, int h, unsigned background = 0xFFC0C0C0);
// The number a text begins with, as the run-time library reads it; 0 without one.
int LeadingInt(const QString& text);
// A widget named by its control id.
template <class W>
W* Named(W* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace dialog_controls
