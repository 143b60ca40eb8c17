/*
 * Lets the user pick one of six torn-edge types by picture and set the depth of the tear. The
 * kButtons table drives the constructor, which draws each button's picture from its side letters
 * and ties the click to its type. The size lives in m_nSize, and DoDataExchange carries it to and
 * from the edit.
 */
#include "images/dialogs/CTronEdgeDlg.h"

#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>

#include <cstring>

using namespace dialog_controls;

namespace {
// A 32 x 32 picture of a card whose named sides are torn in zigzags.
QImage TornPicture(const char* sides)
{
    QImage picture(32, 32, QImage::Format_RGB32);
    // This green is the colour PictureButton leaves out by default, so only the card shows on the
    // button.
    picture.fill(0xFF00FF00);
    const auto has = [sides](char c) { return std::strchr(sides, c) != nullptr; };
    // The points run clockwise along the top, right, bottom and left; drawPolygon joins them in
    // this order, so the loops cannot be swapped.
    QPolygon outline;
    const int lo = 4, hi = 28;
    // From 4 in steps of 3, x / 3 runs 1, 2, 3 up to 9, so every other point is odd and moves in
    // by 3 pixels when the side is torn.
    for (int x = lo; x <= hi; x += 3)
        outline << QPoint(x, has('t') && (x / 3) % 2 ? lo + 3 : lo);
    for (int y = lo; y <= hi; y += 3) {
        int x = hi;
        if (has('r') && (y / 3) % 2)
            x = hi - 3;
        // The slant moves in one pixel per step and 2 more on odd steps: x is 26 at y = 4, 27 at y
        // = 7 and 18 at y = 28.
        if (has('s'))
            x = hi - (y - lo) / 3 - ((y / 3) % 2) * 2;
        outline << QPoint(x, y);
    }
    for (int x = hi; x >= lo; x -= 3)
        outline << QPoint(x, has('b') && (x / 3) % 2 ? hi - 3 : hi);
    for (int y = hi; y >= lo; y -= 3)
        outline << QPoint(has('l') && (y / 3) % 2 ? lo + 3 : lo, y);
    QPainter p(&picture);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(90, 140, 210));
    p.drawPolygon(outline);
    return picture;
}
}

CTronEdgeDlg::CTronEdgeDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Torn Edge"));
    auto* grid = new QGridLayout(this);
    // Each row counts its own columns, so buttons stand from left to right in table order.
    int column[2] = {0, 0};
    for (const TornButton& b : kButtons) {
        QPushButton* button = PictureButton(b.id, TornPicture(b.sides));
        const int type = b.nType;
        connect(button, &QPushButton::clicked, this, [this, type] { OnType(type); });
        grid->addWidget(button, b.row, column[b.row]++);
    }
    grid->addWidget(new QLabel(QStringLiteral("Size:")), 2, 0);
    const SpinEdit size = MakeSpinEdit(kSize, kSizeSpin, 0, 20);
    m_pSize = size.edit;
    m_pSpin = size.spin;
    grid->addWidget(size.row, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Pixels)")), 2, 2);
    grid->addWidget(OkCancel(*this), 3, 0, 1, 3);
    m_pSpin->onPosChanged = [this](int pos) { OnSizeSpin(pos); };
}

QPushButton* CTronEdgeDlg::TypeButton(int id) const { return findChild<QPushButton*>(QString::number(id)); }

BOOL CTronEdgeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSpin->SetRange(0, 20);
    m_pSpin->SetPos(10);
    // The edit shows the size, not the spin's position.
    UpdateData(FALSE);
    return TRUE;
}

void CTronEdgeDlg::OnSizeSpin(int pos)
{
    // MakeSpinEdit turns off the spin's own writing to its edit, so the new position shows only
    // through this refresh.
    m_nSize = pos;
    UpdateData(FALSE);
}

void CTronEdgeDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, m_pSize, m_nSize); }
