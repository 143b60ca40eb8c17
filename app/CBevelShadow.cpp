#include "app/CBevelShadow.h"

#include "app/EffectDialogParts.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QToolButton>

using namespace dialog_controls;

namespace {
constexpr int kPictureSize = 40;

const char* const kNumberLabels[4] = {"Shadow Size:", "Light Intensity:", "Light Angle:", "Light Gradient:"};

QColor Light() { return QColor(255, 255, 255); }
QColor Shade() { return QColor(0x56, 0x56, 0x56); }
QColor Face() { return QColor(0x5B, 0x9B, 0xD5); }

// Bands of light on the top left and shade on the bottom right, `depth` wide, in `steps`.
void Bands(QPainter& p, QRect r, int depth, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const int inset = i * depth / steps;
        const QRect band = r.adjusted(inset, inset, -inset, -inset);
        const int tone = 255 - i * 160 / steps;
        QPolygon upper({band.topLeft(), band.topRight(), band.bottomLeft()});
        p.setBrush(QColor(tone, tone, 255));
        p.drawPolygon(upper);
        QPolygon lower({band.topRight(), band.bottomRight(), band.bottomLeft()});
        p.setBrush(Face().darker(100 + (steps - i) * 40 / steps + 20));
        p.drawPolygon(lower);
    }
    p.setBrush(Face());
    p.drawRect(r.adjusted(depth, depth, -depth, -depth));
}
}

QImage CBevelShadow::StylePicture(int index)
{
    QImage picture(kPictureSize, kPictureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    const QRect r(4, 4, kPictureSize - 8, kPictureSize - 8);
    const int effect = index >= 0 && index < 8 ? kStyles[index].effect : 0;
    switch (effect) {
    case 7: // bevel bands
        Bands(p, r, 10, 5);
        break;
    case 8: { // soft bevel
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, Light());
        g.setColorAt(0.5, Face());
        g.setColorAt(1, Shade());
        p.setBrush(g);
        p.drawRoundedRect(r, 6, 6);
        p.setBrush(Face());
        p.drawRoundedRect(r.adjusted(7, 7, -7, -7), 4, 4);
        break;
    }
    case 9: // bevel: a narrow (style 8) or a wide (style 9) edge
        Bands(p, r, kStyles[index].style == 8 ? 6 : 12, 1);
        break;
    case 11: { // blurred edge
        QRadialGradient g(r.center(), r.width() / 2.0);
        g.setColorAt(0, Face());
        g.setColorAt(0.7, Face());
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(r);
        break;
    }
    case 12: { // inner glow
        p.setBrush(Face());
        p.drawRect(r);
        QRadialGradient g(r.center(), r.width() / 1.4);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.6, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(255, 255, 190, 230));
        p.setBrush(g);
        p.drawRect(r);
        break;
    }
    case 13: // soft bevel with an inset face
        Bands(p, r, 8, 3);
        p.setBrush(Face().darker(130));
        p.drawRect(r.adjusted(9, 9, -9, -9));
        p.setBrush(Face());
        p.drawRect(r.adjusted(11, 11, -9, -9));
        break;
    case 14: // inner-shadow panel
        p.setBrush(Face());
        p.drawRect(r);
        p.setBrush(Shade());
        p.drawRect(QRect(r.left(), r.top(), r.width(), 5));
        p.drawRect(QRect(r.left(), r.top(), 5, r.height()));
        break;
    default:
        break;
    }
    return picture;
}

CBevelShadow::CBevelShadow(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Custom Bevel Dialog"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Style:")), 0, 0, 1, 4);
    for (int i = 0; i < 8; ++i) {
        auto* button = effect_dialog::MaskedButton(kStyles[i].id, StylePicture(i));
        button->setFixedSize(kPictureSize + 10, kPictureSize + 8);
        connect(button, &QToolButton::clicked, this, [this, i] { OnStyle(i); });
        m_pStyles[i] = button;
        grid->addWidget(button, 1 + i / 4, i % 4);
    }
    for (int i = 0; i < 4; ++i) {
        const SpinEdit number = MakeSpinEdit(kNumbers[i].editId, kNumbers[i].spinId, 0, kNumbers[i].upper);
        m_pEdits[i] = number.edit;
        m_pSpins[i] = number.spin;
        grid->addWidget(new QLabel(QString::fromLatin1(kNumberLabels[i])), 3 + i, 0, 1, 2);
        grid->addWidget(number.row, 3 + i, 2, 1, 2);
        effect_dialog::StoreSpinSteps(*this, number.spin, *Member(i));
    }
    m_pColour = Named(new CColorPickerButton(kColour), kColour);
    grid->addWidget(new QLabel(QStringLiteral("Shadow Color:")), 7, 0, 1, 2);
    grid->addWidget(m_pColour, 7, 2, 1, 2);
    m_pColour->onSelEndOk = [this](int) { m_clrShadow = m_pColour->GetColor(); };
    grid->addWidget(OkCancel(*this), 8, 0, 1, 4);
}

int* CBevelShadow::Member(int index)
{
    int* members[4] = {&m_nSize, &m_nIntensity, &m_nAngle, &m_nGradient};
    return members[index];
}

BOOL CBevelShadow::OnInitDialog()
{
    for (int i = 0; i < 4; ++i)
        m_pSpins[i]->SetPos(kNumbers[i].spinStart);
    m_pColour->SetColor(m_clrShadow);
    return CDialog::OnInitDialog();
}

void CBevelShadow::OnStyle(int index)
{
    m_nEffect = kStyles[index].effect;
    m_nStyle = kStyles[index].style;
}

void CBevelShadow::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, m_pEdits[i], *Member(i));
        DDV_MinMaxInt(pDX, *Member(i), 0, kNumbers[i].upper);
    }
}
