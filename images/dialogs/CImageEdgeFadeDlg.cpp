#include "images/dialogs/CImageEdgeFadeDlg.h"

#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace dialog_controls;

namespace {
struct BoxRow {
    int id;
    const char* text;
    int row;
    int column;
};
constexpr BoxRow kBoxes[] = {
    {CImageEdgeFadeDlg::kLeft, "Left Edge", 1, 0},  {CImageEdgeFadeDlg::kTop, "Top Edge", 1, 1},
    {CImageEdgeFadeDlg::kRight, "Right Edge", 2, 0}, {CImageEdgeFadeDlg::kBottom, "Bottom Edge", 2, 1},
    {CImageEdgeFadeDlg::kOval, "Show Image in Oval", 4, 0},
    {CImageEdgeFadeDlg::kRoundRect, "Show Image in Round Rectangle", 5, 0},
};
}

CImageEdgeFadeDlg::CImageEdgeFadeDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Fade Edge "));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Depath:")), 0, 0);
    const SpinEdit depth = MakeSpinEdit(kDepth, kDepthSpin, 0, 300);
    m_pDepth = depth.edit;
    m_pDepthSpin = depth.spin;
    grid->addWidget(depth.row, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Pixels)")), 0, 2);
    for (const BoxRow& b : kBoxes)
        grid->addWidget(Named(new QCheckBox(QString::fromLatin1(b.text)), b.id), b.row, b.column, 1,
                        b.id == kOval || b.id == kRoundRect ? 3 : 1);
    grid->addWidget(new QLabel(QStringLiteral("Intensity:")), 3, 0);
    const SpinEdit intensity = MakeSpinEdit(kIntensity, kIntensitySpin, 1, 4);
    m_pIntensity = intensity.edit;
    m_pIntensitySpin = intensity.spin;
    grid->addWidget(intensity.row, 3, 1);
    grid->addWidget(OkCancel(*this), 6, 0, 1, 3);
    m_pDepthSpin->onPosChanged = [this](int pos) { OnDepthSpin(pos); };
    m_pIntensitySpin->onPosChanged = [this](int pos) { OnIntensitySpin(pos); };
}

QCheckBox* CImageEdgeFadeDlg::Box(int id) const { return findChild<QCheckBox*>(QString::number(id)); }

BOOL CImageEdgeFadeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pDepthSpin->SetRange(0, 300);
    m_pDepthSpin->SetPos(60);
    m_pIntensitySpin->SetRange(1, 4);
    m_pIntensitySpin->SetPos(2);
    UpdateData(FALSE);
    return TRUE;
}

void CImageEdgeFadeDlg::OnDepthSpin(int pos)
{
    m_nDepth = pos;
    UpdateData(FALSE);
}

void CImageEdgeFadeDlg::OnIntensitySpin(int pos)
{
    m_nIntensity = pos;
    UpdateData(FALSE);
}

void CImageEdgeFadeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pDepth, m_nDepth);
    DDX_Check(pDX, Box(kLeft), m_bLeft);
    DDX_Check(pDX, Box(kTop), m_bTop);
    DDX_Check(pDX, Box(kRight), m_bRight);
    DDX_Check(pDX, Box(kBottom), m_bBottom);
    DDX_Check(pDX, Box(kOval), m_bOval);
    DDX_Check(pDX, Box(kRoundRect), m_bRoundRect);
    DDX_Text(pDX, m_pIntensity, m_nIntensity);
}
