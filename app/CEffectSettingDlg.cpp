/*
 * Edits a drop shadow's settings and shows them in a preview. Colour, darkness and offsets are
 * stored in the members as soon as the user changes them, before OK, and RedrawPreview copies them
 * to the preview. The two check boxes reach their members only through DoDataExchange. While
 * m_bQuiet is set, during the opening exchange, edit and scroll bar changes are not treated as the
 * user's.
 */
#include "app/CEffectSettingDlg.h"

#include "app/CShadowSettingSampleButton.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/Profile.h"
#include "platform/ui/CColorPickerButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace dialog_controls;

CEffectSettingDlg::CEffectSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Shadow Dialog"));
    const QString section = QStringLiteral("SETTING");
    // The last argument applies when the profile has no such entry. Colour and darkness are not
    // read here and keep their member defaults.
    m_bSoftEdge = GetProfileInt(section, QStringLiteral("DROPSHADOW_SOFTEDGE"), 1);
    m_bAllRound = GetProfileInt(section, QStringLiteral("DROPSHADOW_ALLROUND"), 0);
    m_nOffsetX = GetProfileInt(section, QStringLiteral("DROPSHADOW_WIDTH"), 3);
    m_nOffsetY = GetProfileInt(section, QStringLiteral("DROPSHADOW_HEIGHT"), 3);

    auto* grid = new QGridLayout(this);
    m_pColour = Named(new CColorPickerButton(kColour), kColour);
    grid->addWidget(new QLabel(QStringLiteral("Shadow color:")), 0, 0);
    grid->addWidget(m_pColour, 0, 1);
    m_pDarkness = Named(new QScrollBar(Qt::Horizontal), kDarkness);
    m_pDarkness->setRange(0, 255);
    m_pDarkness->setSingleStep(1);
    m_pDarkness->setPageStep(10);
    m_pDarkness->setMinimumWidth(140);
    grid->addWidget(new QLabel(QStringLiteral("Darkness:")), 1, 0);
    grid->addWidget(m_pDarkness, 1, 1);
    m_pSoft = Named(new QCheckBox(QStringLiteral("Soft edge")), kSoftEdge);
    m_pAllRound = Named(new QCheckBox(QStringLiteral("All round")), kAllRound);
    grid->addWidget(m_pSoft, 2, 0);
    grid->addWidget(m_pAllRound, 2, 1);
    const SpinEdit h = MakeSpinEdit(kOffsetX, kOffsetXSpin, -kSpinLimit, kSpinLimit);
    const SpinEdit v = MakeSpinEdit(kOffsetY, kOffsetYSpin, -kSpinLimit, kSpinLimit);
    m_pOffsetX = h.edit, m_pOffsetXSpin = h.spin;
    m_pOffsetY = v.edit, m_pOffsetYSpin = v.spin;
    grid->addWidget(new QLabel(QStringLiteral("H:")), 3, 0);
    grid->addWidget(h.row, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("V:")), 4, 0);
    grid->addWidget(v.row, 4, 1);
    m_pPreview = Named(new CShadowSettingSampleButton, kPreview);
    grid->addWidget(m_pPreview, 0, 2, 5, 1);
    m_pNoShadow = Named(new QPushButton(QStringLiteral("No Shadow")), kNoShadow);
    grid->addWidget(m_pNoShadow, 5, 0);
    grid->addWidget(OkCancel(*this), 5, 1, 1, 2);

    // A thumb drag ends at the release; every other scroll ends with its step.
    connect(m_pDarkness, &QScrollBar::valueChanged, this, [this] {
        // The opening exchange also moves the bar, and m_bQuiet keeps that from counting as a
        // scroll. During a thumb drag the value is left to sliderReleased.
        if (!m_bQuiet && !m_pDarkness->isSliderDown())
            OnEndScroll();
    });
    connect(m_pDarkness, &QScrollBar::sliderReleased, this, [this] { OnEndScroll(); });
    m_pColour->onSelEndOk = [this](int) {
        m_clrShadow = m_pColour->GetColor();
        RedrawPreview();
    };
    WireOffset(m_pOffsetX, m_pOffsetXSpin, m_nOffsetX);
    WireOffset(m_pOffsetY, m_pOffsetYSpin, m_nOffsetY);
    connect(m_pNoShadow, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so the button does nothing until a handler
        // is set.
        if (onNoShadow)
            onNoShadow();
    });
}

void CEffectSettingDlg::WireOffset(QLineEdit* edit, CSpinButtonCtrl* spin, int& member)
{
    // Serves both axes. The lambda keeps a reference to `member` after this function returns, so
    // it must be a field of this dialog and not a local variable.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, spin, &member] {
        if (m_bQuiet)
            return;
        member = LeadingInt(edit->text());
        spin->SetPos(member);
        RedrawPreview();
    });
    // The up-down writes its edit, whose change stores the number.
    spin->onPosChanged = [edit](int pos) { edit->setText(QString::number(pos)); };
}

BOOL CEffectSettingDlg::OnInitDialog()
{
    m_bQuiet = true;
    // Placed before the base call, whose exchange writes the real offsets, so the edits end up
    // showing m_nOffsetX and m_nOffsetY.
    m_pOffsetXSpin->SetPos(kSpinStart);
    m_pOffsetYSpin->SetPos(kSpinStart);
    m_pColour->SetColor(m_clrShadow);
    const BOOL result = CDialog::OnInitDialog();
    m_bQuiet = false;
    // The handlers were silent during the exchange, so the preview has to be given its first
    // values here.
    RedrawPreview();
    return result;
}

void CEffectSettingDlg::OnEndScroll()
{
    m_nDarkness = m_pDarkness->value();
    RedrawPreview();
}

void CEffectSettingDlg::RedrawPreview()
{
    // The preview draws from its own copies, so a change to the members shows only after this
    // call.
    m_pPreview->m_clrShadow = m_clrShadow;
    m_pPreview->m_nDarkness = m_nDarkness;
    m_pPreview->m_nOffsetX = m_nOffsetX;
    m_pPreview->m_nOffsetY = m_nOffsetY;
    m_pPreview->update();
}

void CEffectSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    // The scroll bar is exchanged by hand. Its range of 0 to 255 already bounds the value, so no
    // check follows.
    if (pDX->m_bSaveAndValidate) {
        m_nDarkness = m_pDarkness->value();
    } else {
        m_pDarkness->setValue(m_nDarkness);
    }
    DDX_Check(pDX, m_pSoft, m_bSoftEdge);
    DDX_Check(pDX, m_pAllRound, m_bAllRound);
    DDX_Text(pDX, m_pOffsetX, m_nOffsetX);
    // Each range check directly follows the exchange of its own edit, as MFC requires. The up-down
    // can reach 150, but an offset of 60 is refused on OK.
    DDV_MinMaxInt(pDX, m_nOffsetX, -kOffsetLimit, kOffsetLimit);
    DDX_Text(pDX, m_pOffsetY, m_nOffsetY);
    DDV_MinMaxInt(pDX, m_nOffsetY, -kOffsetLimit, kOffsetLimit);
}
