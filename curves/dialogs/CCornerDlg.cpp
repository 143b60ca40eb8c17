/*
 * Lets the user choose the corner shape and radius through two public members. The caller sets
 * them before the dialog runs and reads them afterwards; OnInitDialog and DoDataExchange carry
 * them to and from the controls, and the radius is held to 0 to kMaxRadius.
 */
#include "curves/dialogs/CCornerDlg.h"

#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace dialog_controls;

CCornerDlg::CCornerDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Smooth Corner"));
    auto* grid = new QGridLayout(this);
    m_pRound = Named(new QRadioButton(QStringLiteral("Round")), kRound);
    m_pChamfer = Named(new QRadioButton(QStringLiteral("Chamfer")), kChamfer);
    grid->addWidget(m_pRound, 0, 0);
    grid->addWidget(m_pChamfer, 0, 1);
    const SpinEdit radius = MakeSpinEdit(kRadius, kRadiusSpin, 0, kMaxRadius);
    m_pRadius = radius.edit;
    m_pRadiusSpin = radius.spin;
    grid->addWidget(new QLabel(QStringLiteral("Radius:")), 1, 0);
    grid->addWidget(radius.row, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Click a corner of the curve to cut it.")), 2, 0, 1, 2);
    grid->addWidget(OkCancel(*this), 3, 0, 1, 2);
}

BOOL CCornerDlg::OnInitDialog()
{
    m_pRadiusSpin->SetPos(m_nRadius);
    return CDialog::OnInitDialog();
}

void CCornerDlg::DoDataExchange(CDataExchange* pDX)
{
    // The radio exchange works with the position in the button list, Round 0 and Chamfer 1, the
    // reverse of the flag, so it is converted before and after.
    int chamfer = m_bRounded ? 0 : 1;
    DDX_Radio(pDX, {m_pRound, m_pChamfer}, chamfer);
    m_bRounded = chamfer == 0 ? TRUE : FALSE;
    DDX_Text(pDX, m_pRadius, m_nRadius);
    DDV_MinMaxInt(pDX, m_nRadius, 0, kMaxRadius);
}
