#include "images/dialogs/CImageFrameDlg.h"

#include "images/dialogs/DialogControls.h"
#include "images/effects/FrameTiles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace dialog_controls;

namespace {
constexpr int kColumns = 5;
constexpr int kButtonPicture = 40;
}

CImageFrameDlg::CImageFrameDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Photo Frame Materials"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Select a frame:")), 0, 0, 1, kColumns);
    for (int i = 0; i < kButtonCount; ++i) {
        // The tiles run from 9 to 50 pixels: each shows at one size.
        QImage tile = FrameTile(kFirstFrameTile + i);
        if (!tile.isNull())
            tile = tile.scaled(kButtonPicture, kButtonPicture);
        else
            tile = QImage(kButtonPicture, kButtonPicture, QImage::Format_RGB32);
        QPushButton* button = PictureButton(kButtonIds[i], tile.convertToFormat(QImage::Format_RGB32));
        connect(button, &QPushButton::clicked, this, [this, i] { OnMaterial(i); });
        grid->addWidget(button, 1 + i / kColumns, i % kColumns);
    }
    grid->addWidget(OkCancel(*this), 1 + kButtonCount / kColumns, 0, 1, kColumns);
}

void CImageFrameDlg::OnMaterial(int index) { m_nFrameBitmap = kFirstFrameTile + index; }

QPushButton* CImageFrameDlg::MaterialButton(int index) const
{
    return index >= 0 && index < kButtonCount ? findChild<QPushButton*>(QString::number(kButtonIds[index])) : nullptr;
}
