#include "app/C3DEffectDlg.h"

#include "app/EffectDialogParts.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace dialog_controls;

C3DEffectDlg::C3DEffectDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("3D Extrude Effect"));
    auto* grid = new QGridLayout(this);
    const SpinEdit depth = MakeSpinEdit(kDepth, kDepthSpin, -500, 500);
    m_pDepth = depth.edit;
    m_pDepthSpin = depth.spin;
    grid->addWidget(new QLabel(QStringLiteral("Depath:")), 0, 0);
    grid->addWidget(depth.row, 0, 1);
    m_pOutline = Named(new QCheckBox(QStringLiteral("Draw Outline")), kOutline);
    grid->addWidget(m_pOutline, 0, 2);

    auto* side = new QGroupBox(QStringLiteral("Side Face"));
    auto* sideGrid = new QGridLayout(side);
    m_pSideColour = Named(new CColorPickerButton(kSideColour), kSideColour);
    m_pUniform = Named(new QRadioButton(QStringLiteral("Uniform Fill")), kUniform);
    m_pGradient = Named(new QRadioButton(QStringLiteral("Gradient Fill")), kGradient);
    sideGrid->addWidget(new QLabel(QStringLiteral("Fill Color")), 0, 0);
    sideGrid->addWidget(m_pSideColour, 0, 1);
    sideGrid->addWidget(m_pUniform, 1, 0);
    sideGrid->addWidget(m_pGradient, 1, 1);
    grid->addWidget(side, 1, 0, 1, 3);

    auto* rotation = new QGroupBox(QStringLiteral("Rotation"));
    auto* rotGrid = new QGridLayout(rotation);
    const char* axisLabels[3] = {"X-axis", "Y-axis", "Z-axis"};
    for (int i = 0; i < 3; ++i) {
        m_pAxes[i] = effect_dialog::Slider(kAxisX + i, 360);
        rotGrid->addWidget(new QLabel(QString::fromLatin1(axisLabels[i])), i, 0);
        rotGrid->addWidget(m_pAxes[i], i, 1);
    }
    // The camera distance is kept but not offered.
    m_pCamera = effect_dialog::Slider(kCamera, 2000);
    m_pCamera->setMinimum(500);
    auto* cameraLabel = new QLabel(QStringLiteral("Camera"));
    rotGrid->addWidget(cameraLabel, 3, 0);
    rotGrid->addWidget(m_pCamera, 3, 1);
    cameraLabel->hide();
    m_pCamera->hide();
    grid->addWidget(rotation, 2, 0, 1, 3);

    m_pNo3D = Named(new QPushButton(QStringLiteral("No 3D Effect")), kNo3D);
    grid->addWidget(m_pNo3D, 3, 0);
    QDialogButtonBox* buttons = OkCancel(*this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    grid->addWidget(buttons, 3, 1, 1, 2);

    effect_dialog::StoreSpinSteps(*this, m_pDepthSpin, m_nDepth);
    m_pSideColour->onSelEndOk = [this](int) { m_clrSide = m_pSideColour->GetColor(); };
    connect(m_pUniform, &QRadioButton::clicked, this, [this] { m_nSideFill = 1; });
    connect(m_pGradient, &QRadioButton::clicked, this, [this] { m_nSideFill = 2; });
    connect(m_pAxes[0], &QSlider::sliderReleased, this, [this] { m_nAxisX = m_pAxes[0]->value(); });
    connect(m_pAxes[1], &QSlider::sliderReleased, this, [this] { m_nAxisY = m_pAxes[1]->value(); });
    connect(m_pAxes[2], &QSlider::sliderReleased, this, [this] { m_nAxisZ = m_pAxes[2]->value(); });
    connect(m_pNo3D, &QPushButton::clicked, this, [this] { OnNo3DEffect(); });
}

BOOL C3DEffectDlg::OnInitDialog()
{
    // The up-down starts at the depth shown, within the range OK accepts.
    m_pDepthSpin->SetPos(m_nDepth);
    m_pSideColour->SetColor(m_clrSide);
    return CDialog::OnInitDialog();
}

void C3DEffectDlg::OnNo3DEffect()
{
    if (onNo3DEffect)
        onNo3DEffect();
}

void C3DEffectDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pDepth, m_nDepth);
    DDV_MinMaxInt(pDX, m_nDepth, -500, 500);
    DDX_Check(pDX, m_pOutline, m_bOutline);
    int* axes[3] = {&m_nAxisX, &m_nAxisY, &m_nAxisZ};
    for (int i = 0; i < 3; ++i) {
        if (pDX->m_bSaveAndValidate)
            *axes[i] = m_pAxes[i]->value();
        else
            m_pAxes[i]->setValue(*axes[i]);
        DDV_MinMaxInt(pDX, *axes[i], 0, 360);
    }
    if (pDX->m_bSaveAndValidate)
        m_nCamera = m_pCamera->value();
    else
        m_pCamera->setValue(m_nCamera);
}
