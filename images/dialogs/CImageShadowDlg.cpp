#include "images/dialogs/CImageShadowDlg.h"

#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

using namespace dialog_controls;

namespace {
// A 24 x 24 picture: a white card with its grey shadow toward (dx, dy), or all round.
QImage ShadowPicture(int dx, int dy)
{
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(0xFF00FF00);
    QPainter p(&picture);
    const QRect card(6, 6, 12, 12);
    if (dx == 0 && dy == 0)
        p.fillRect(card.adjusted(-4, -4, 4, 4), QColor(96, 96, 96));
    else
        p.fillRect(card.translated(dx * 4, dy * 4), QColor(96, 96, 96));
    p.fillRect(card, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(card.adjusted(0, 0, -1, -1));
    return picture;
}
}

CImageShadowDlg::CImageShadowDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Shadow"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Shadow Color:")), 0, 0);
    m_pColor = new CColorPickerButton(kColor);
    grid->addWidget(m_pColor, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Shadow Size:")), 1, 0);
    const SpinEdit size = MakeSpinEdit(kSize, kSizeSpin, 0, 50);
    m_pSize = size.edit;
    m_pSpin = size.spin;
    grid->addWidget(size.row, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Pixels)")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Darkness:")), 2, 0);
    m_pDarkness = Named(new QSlider(Qt::Horizontal), kDarkness);
    grid->addWidget(m_pDarkness, 2, 1, 1, 2);
    auto* directions = new QHBoxLayout;
    for (const DirectionButton& d : kDirections) {
        QPushButton* button = PictureButton(d.id, ShadowPicture(d.dx, d.dy));
        const int direction = d.nDirection;
        connect(button, &QPushButton::clicked, this, [this, direction] { OnDirection(direction); });
        directions->addWidget(button);
    }
    grid->addLayout(directions, 3, 0, 1, 3);
    grid->addWidget(OkCancel(*this), 4, 0, 1, 3);

    m_pColor->onSelEndOk = [this](int) { OnColorChosen(); };
    m_pSpin->onPosChanged = [this](int pos) { OnSizeSpin(pos); };
    connect(m_pDarkness, &QSlider::sliderReleased, this, [this] { OnReleasedDarkness(); });
}

QPushButton* CImageShadowDlg::DirectionButtonOf(int id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

BOOL CImageShadowDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSpin->SetRange(0, 50);
    m_pSpin->SetPos(m_nSize);
    m_pDarkness->setRange(0, 255);
    m_pDarkness->setValue(m_nDarkness);
    m_pColor->SetColor(m_clrShadow);
    UpdateData(FALSE);
    return TRUE;
}

void CImageShadowDlg::OnColorChosen() { m_clrShadow = m_pColor->GetColor(); }

void CImageShadowDlg::OnReleasedDarkness() { m_nDarkness = m_pDarkness->value(); }

void CImageShadowDlg::OnSizeSpin(int pos)
{
    m_nSize = pos;
    UpdateData(FALSE);
}

void CImageShadowDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pSize, m_nSize);
    if (pDX->m_bSaveAndValidate)
        DDV_MinMaxInt(pDX, m_nDarkness, 0, 255);
}
