/*
 * Edits the depth and the two colours of a 3D effect. Depth passes through DoDataExchange, while
 * the colours are moved by hand: OnInitDialog loads the pickers and OnOK reads them back. The "No
 * 3D Effect" button only calls onNo3DEffect and does not itself close the dialog.
 */
#include "app/CFancy3DDlg.h"

#include "app/EffectDialogParts.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dialog_controls;

CFancy3DDlg::CFancy3DDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("3D Fancy"));
    auto* grid = new QGridLayout(this);
    const SpinEdit depth = MakeSpinEdit(kDepth, kDepthSpin, 0, 200);
    m_pDepth = depth.edit;
    m_pDepthSpin = depth.spin;
    grid->addWidget(new QLabel(QStringLiteral("Depath:")), 0, 0);
    grid->addWidget(depth.row, 0, 1);
    m_pTop = Named(new CColorPickerButton(kTopColour), kTopColour);
    m_pBottom = Named(new CColorPickerButton(kBottomColour), kBottomColour);
    grid->addWidget(new QLabel(QStringLiteral("Top Color:")), 1, 0);
    grid->addWidget(m_pTop, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bottom Color:")), 2, 0);
    grid->addWidget(m_pBottom, 2, 1);
    m_pNo3D = Named(new QPushButton(QStringLiteral("No 3D Effect")), kNo3D);
    grid->addWidget(m_pNo3D, 3, 0);
    grid->addWidget(OkCancel(*this), 3, 1);

    effect_dialog::StoreSpinSteps(*this, m_pDepthSpin, m_nDepth);
    connect(m_pNo3D, &QPushButton::clicked, this, [this] {
        // The callback is optional; calling an empty one would throw.
        if (onNo3DEffect)
            onNo3DEffect();
    });
}

BOOL CFancy3DDlg::OnInitDialog()
{
    // Controls that the exchange does not fill are set first; the base call then writes the depth
    // edit.
    m_pDepthSpin->SetPos(m_nDepth);
    m_pTop->SetColor(m_clrTop);
    m_pBottom->SetColor(m_clrBottom);
    return CDialog::OnInitDialog();
}

void CFancy3DDlg::OnOK()
{
    // Read only here, so cancelling leaves both colour members as they were.
    m_clrTop = m_pTop->GetColor();
    m_clrBottom = m_pBottom->GetColor();
    CDialog::OnOK();
}

void CFancy3DDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pDepth, m_nDepth);
    // Same limits as the up-down in the constructor; change both together. A typed 250 is refused.
    DDV_MinMaxInt(pDX, m_nDepth, 0, 200);
}
