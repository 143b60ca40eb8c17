/*
 * Builds the widgets and small conversions that the image dialogs share. Widgets are named by
 * control id, which is how the dialogs find them again later. They are created without a parent,
 * so the caller has to place them in a layout to have them owned.
 */
#include "images/dialogs/DialogControls.h"

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QBitmap>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace dialog_controls {

QDialogButtonBox* OkCancel(CDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The dialog is also the context object of both connections, so Qt drops them when it is
    // destroyed and the captured reference is not used after that.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { dialog.OnOK(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, [&dialog] { dialog.OnCancel(); });
    return buttons;
}

SpinEdit MakeSpinEdit(int editId, int spinId, int lower, int upper)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* edit = Named(new QLineEdit, editId);
    edit->setFixedWidth(56);
    auto* spin = Named(new CSpinButtonCtrl, spinId);
    spin->SetRange(lower, upper);
    spin->SetBuddy(edit);
    // Each step's handler copies the position into its member and refreshes the edits.
    spin->SetAutoBuddyInt(false);
    layout->addWidget(edit);
    layout->addWidget(spin);
    layout->addStretch();
    // Only the row needs placing by the caller: its layout has already made it the parent of the
    // edit and the spin.
    return {edit, spin, row};
}

QPushButton* PictureButton(int id, const QImage& picture, QRgb transparent)
{
    auto* button = Named(new QPushButton, id);
    QPixmap pixmap = QPixmap::fromImage(picture);
    // The mask matches the exact colour, so a pixel that is merely close to it, such as a blended
    // edge, stays visible.
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(transparent, Qt::MaskInColor)));
    button->setIcon(QIcon(pixmap));
    button->setIconSize(picture.size());
    button->setFixedSize(picture.width() + 10, picture.height() + 10);
    return button;
}

QListWidget* ThumbnailList(int id, QSize icon)
{
    auto* list = Named(new QListWidget, id);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(icon);
    list->setGridSize(QSize(100, 90));
    list->setResizeMode(QListView::Adjust);
    // Icon mode would let the user drag the items about; Static keeps them in their order.
    list->setMovement(QListView::Static);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

HBITMAP PreviewBitmap(Gdiplus::Image* picture, int w, int h, unsigned background)
{
    if (!picture)
        return nullptr;
    const std::unique_ptr<Gdiplus::Image> thumbnail(picture->GetThumbnailImage(UINT(w), UINT(h)));
    auto* bitmap = dynamic_cast<Gdiplus::Bitmap*>(thumbnail.get());
    HBITMAP preview = nullptr;
    // A missing thumbnail also makes the cast null, so one test covers both cases. On success the
    // bitmap belongs to the caller, who must release it with DeleteObject.
    if (!bitmap || bitmap->GetHBITMAP(Gdiplus::Color(background), &preview) != Gdiplus::Ok)
        return nullptr;
    return preview;
}

int LeadingInt(const QString& text)
{
    const QString t = text.trimmed();
    // Only a sign and the digits after it count: "12px" gives 12, while "px" or a lone "-" leaves
    // nothing to convert and gives 0.
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    bool ok = false;
    const long long value = t.left(end).toLongLong(&ok);
    if (!ok)
        return 0;
    // Values that do not fit an int stop at its limits, so 3000000000 becomes 2147483647.
    return int(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

} // namespace dialog_controls
