#include "app/CCastShadowDlg.h"

#include "app/EffectDialogParts.h"
#include "images/dialogs/DialogControls.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

using namespace dialog_controls;
using effect_dialog::PositionOfProportion;
using effect_dialog::ProportionOfPosition;

namespace {
constexpr int kPictureSize = 36;

QImage Blank(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}
}

QImage CCastShadowDlg::DirectionPicture(int direction)
{
    QImage picture = Blank(kPictureSize);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A standing figure on a ground line; its shadow lies behind it (0), or falls to the
    // right (3, 9) or the left (4, 8), long (3, 4) or short (8, 9).
    const QPointF foot(18, 30);
    QPolygonF shadow;
    switch (direction) {
    case 0: shadow = {{12, 30}, {24, 30}, {21, 20}, {15, 20}}; break;
    case 3: shadow = {{14, 30}, {22, 30}, {35, 24}, {31, 22}}; break;
    case 4: shadow = {{14, 30}, {22, 30}, {5, 22}, {1, 24}}; break;
    case 8: shadow = {{14, 30}, {22, 30}, {10, 25}, {7, 27}}; break;
    case 9: shadow = {{14, 30}, {22, 30}, {29, 27}, {26, 25}}; break;
    default: break;
    }
    p.setBrush(QColor(0xB4, 0xB4, 0xB4));
    p.drawPolygon(shadow);
    p.setBrush(QColor(0x30, 0x60, 0xC0));
    p.drawRect(QRectF(foot.x() - 4, 8, 8, foot.y() - 8));
    p.setPen(QColor(90, 90, 90));
    p.drawLine(QPointF(2, 30.5), QPointF(34, 30.5));
    return picture;
}

QImage CCastShadowDlg::MovePicture(int index)
{
    QImage picture = Blank(20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const Move& m = kMoves[index];
    // An arrow head pointing along (dx, dy).
    const QPointF c(10, 10);
    const QPointF tip = c + QPointF(m.dx * 6, m.dy * 6);
    const QPointF side(m.dy * 6, m.dx * 6);
    const QPointF base = c - QPointF(m.dx * 5, m.dy * 5);
    p.drawPolygon(QPolygonF({tip, base + side, base - side}));
    return picture;
}

CCastShadowDlg::CCastShadowDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Cast Shadow Dialog"));
    auto* grid = new QGridLayout(this);
    auto* directions = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_pDirections[i] = effect_dialog::MaskedButton(kDirections[i].id, DirectionPicture(kDirections[i].direction));
        connect(m_pDirections[i], &QToolButton::clicked, this, [this, i] { OnDirection(i); });
        directions->addWidget(m_pDirections[i]);
    }
    directions->addStretch();
    grid->addLayout(directions, 0, 0, 1, 3);

    m_pDarkness = effect_dialog::Slider(kDarkness, 100);
    m_pScaleX = effect_dialog::Slider(kScaleX, 200);
    m_pScaleY = effect_dialog::Slider(kScaleY, 100);
    grid->addWidget(new QLabel(QStringLiteral("Darkness:")), 1, 0);
    grid->addWidget(m_pDarkness, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Horizontal\nProportion:")), 2, 0);
    grid->addWidget(m_pScaleX, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Vertical\nProportion:")), 3, 0);
    grid->addWidget(m_pScaleY, 3, 1, 1, 2);
    for (QSlider* s : {m_pDarkness, m_pScaleX, m_pScaleY})
        connect(s, &QSlider::sliderReleased, this, [this] { OnReleasedSlider(); });

    m_pColour = Named(new CColorPickerButton(kColour), kColour);
    grid->addWidget(new QLabel(QStringLiteral("Shadow Color:")), 4, 0);
    grid->addWidget(m_pColour, 4, 1);
    m_pColour->onSelEndOk = [this](int) { m_clrShadow = m_pColour->GetColor(); };

    grid->addWidget(new QLabel(QStringLiteral("Move Shadow:")), 5, 0);
    auto* moves = new QGridLayout;
    // Left and right beside each other, up above and down below them.
    const int cells[4][2] = {{1, 0}, {1, 2}, {0, 1}, {2, 1}};
    for (int i = 0; i < 4; ++i) {
        m_pMoves[i] = effect_dialog::MaskedButton(kMoves[i].id, MovePicture(i));
        connect(m_pMoves[i], &QToolButton::clicked, this, [this, i] { OnMove(i); });
        moves->addWidget(m_pMoves[i], cells[i][0], cells[i][1]);
    }
    grid->addLayout(moves, 5, 1);
    grid->addWidget(OkCancel(*this), 6, 0, 1, 3);
}

QSlider* CCastShadowDlg::Slider(int id) const
{
    return id == kDarkness ? m_pDarkness : id == kScaleX ? m_pScaleX : id == kScaleY ? m_pScaleY : nullptr;
}

void CCastShadowDlg::OnDirection(int index) { m_nDirection = kDirections[index].direction; }

void CCastShadowDlg::OnMove(int index)
{
    m_nMoveX += kMoves[index].dx;
    m_nMoveY += kMoves[index].dy;
}

void CCastShadowDlg::OnReleasedSlider() { UpdateData(true); }

void CCastShadowDlg::DoDataExchange(CDataExchange* pDX)
{
    const struct {
        QSlider* slider;
        float* member;
    } sliders[] = {{m_pDarkness, &m_fDarkness}, {m_pScaleX, &m_fScaleX}, {m_pScaleY, &m_fScaleY}};
    for (const auto& s : sliders) {
        if (pDX->m_bSaveAndValidate)
            *s.member = ProportionOfPosition(s.slider->value());
        else
            s.slider->setValue(PositionOfProportion(*s.member));
    }
    if (!pDX->m_bSaveAndValidate)
        m_pColour->SetColor(m_clrShadow);
}
