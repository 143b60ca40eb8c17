#include "app/CShapeParameterDlg.h"

#include "app/EffectDialogParts.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>

using namespace dialog_controls;

CShapeParameterDlg::CShapeParameterDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Shape Parameters"));
    auto* grid = new QGridLayout(this);
    const SpinEdit start = MakeSpinEdit(kStart, kStartSpin, kStartLower, kStartUpper);
    const SpinEdit sweep = MakeSpinEdit(kSweep, kSweepSpin, -kSweepLimit, kSweepLimit);
    m_pStart = start.edit, m_pStartSpin = start.spin;
    m_pSweep = sweep.edit, m_pSweepSpin = sweep.spin;
    // Typing takes digits only; the up-downs write any integer.
    for (QLineEdit* e : {m_pStart, m_pSweep})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    grid->addWidget(new QLabel(QStringLiteral("StartAngle:")), 0, 0);
    grid->addWidget(start.row, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("SweepAngle:")), 1, 0);
    grid->addWidget(sweep.row, 1, 1);
    m_pParameter1 = effect_dialog::Slider(kParameter1, 100);
    m_pParameter2 = effect_dialog::Slider(kParameter2, 100);
    grid->addWidget(new QLabel(QStringLiteral("Parameter1:")), 2, 0);
    grid->addWidget(m_pParameter1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Parameter2:")), 3, 0);
    grid->addWidget(m_pParameter2, 3, 1);
    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QString::number(IDOK));
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    grid->addWidget(buttons, 4, 0, 1, 2);

    m_pStartSpin->onPosChanged = [this](int pos) { OnSpin(m_nStartAngle, pos); };
    m_pSweepSpin->onPosChanged = [this](int pos) { OnSpin(m_nSweepAngle, pos); };
    for (QLineEdit* e : {m_pStart, m_pSweep})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!m_bQuiet)
                Apply();
        });
    connect(m_pParameter1, &QSlider::sliderReleased, this, [this] {
        m_nParameter1 = m_pParameter1->value();
        Apply();
    });
    connect(m_pParameter2, &QSlider::sliderReleased, this, [this] {
        m_nParameter2 = m_pParameter2->value();
        Apply();
    });
}

BOOL CShapeParameterDlg::OnInitDialog()
{
    m_pStartSpin->SetPos(m_nStartAngle);
    m_pSweepSpin->SetPos(m_nSweepAngle);
    m_bQuiet = true;
    const BOOL result = CDialog::OnInitDialog();
    m_bQuiet = false;
    return result;
}

void CShapeParameterDlg::OnSpin(int& member, int pos)
{
    member = pos;
    m_bQuiet = true;
    UpdateData(false);
    m_bQuiet = false;
    Apply();
}

void CShapeParameterDlg::Apply()
{
    if (!UpdateData(true))
        return;
    if (onApply)
        onApply(m_nStartAngle, m_nSweepAngle, m_nParameter2, m_nParameter1);
}

void CShapeParameterDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pStart, m_nStartAngle);
    DDX_Text(pDX, m_pSweep, m_nSweepAngle);
    const struct {
        QSlider* slider;
        int* member;
    } sliders[] = {{m_pParameter1, &m_nParameter1}, {m_pParameter2, &m_nParameter2}};
    for (const auto& s : sliders) {
        if (pDX->m_bSaveAndValidate)
            *s.member = s.slider->value();
        else
            s.slider->setValue(*s.member);
        DDV_MinMaxInt(pDX, *s.member, 0, 100);
    }
}
