#include "app/CFillSettingDlg.h"

#include "app/CSampleButton11.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "view/CZeltoView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

using namespace dialog_controls;

namespace {
QSlider* Trackbar(int id)
{
    auto* s = Named(new QSlider(Qt::Horizontal), id);
    s->setRange(0, 100);
    return s;
}

QScrollBar* TransparencyScroll(int id)
{
    auto* s = Named(new QScrollBar(Qt::Horizontal), id);
    s->setRange(0, 100);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setMinimumWidth(120);
    return s;
}
}

CFillSettingDlg::CFillSettingDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Gradient Fill Dialog"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Select a fill type:")), 0, 0, 1, 4);
    auto* samples = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_pSamples[i] = Named(new CSampleButton11(*this), kSamples[i].id);
        m_pSamples[i]->setFixedSize(44, 42);
        connect(m_pSamples[i], &QAbstractButton::clicked, this, [this, i] { OnSample(i); });
        samples->addWidget(m_pSamples[i]);
    }
    samples->addStretch();
    grid->addLayout(samples, 1, 0, 1, 4);

    m_pColour1 = Named(new CColorPickerButton(kColour1), kColour1);
    m_pColour2 = Named(new CColorPickerButton(kColour2), kColour2);
    grid->addWidget(new QLabel(QStringLiteral("Color one:")), 2, 0);
    grid->addWidget(m_pColour1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Color two:")), 2, 2);
    grid->addWidget(m_pColour2, 2, 3);
    m_pIntensity = Trackbar(kIntensity);
    m_pMidPoint = Trackbar(kMidPoint);
    grid->addWidget(new QLabel(QStringLiteral("Intensity:")), 3, 0);
    grid->addWidget(m_pIntensity, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Mid-Point:")), 4, 0);
    grid->addWidget(m_pMidPoint, 4, 1, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("Transparency:")), 5, 0, 1, 4);
    m_pBar1 = TransparencyScroll(kTransparencyBar1);
    m_pBar2 = TransparencyScroll(kTransparencyBar2);
    m_pTransparency1 = Named(new QLineEdit, kTransparency1);
    m_pTransparency2 = Named(new QLineEdit, kTransparency2);
    m_pTransparency1->setFixedWidth(48);
    m_pTransparency2->setFixedWidth(48);
    grid->addWidget(new QLabel(QStringLiteral("Color One:")), 6, 0);
    grid->addWidget(m_pBar1, 6, 1, 1, 2);
    grid->addWidget(m_pTransparency1, 6, 3);
    grid->addWidget(new QLabel(QStringLiteral("Color Two:")), 7, 0);
    grid->addWidget(m_pBar2, 7, 1, 1, 2);
    grid->addWidget(m_pTransparency2, 7, 3);

    const SpinEdit angle = MakeSpinEdit(kAngle, kAngleSpin, 0, 360);
    const SpinEdit step = MakeSpinEdit(kStep, kStepSpin, 0, 300);
    const SpinEdit ox = MakeSpinEdit(kOffsetX, kOffsetXSpin, -100, 100);
    const SpinEdit oy = MakeSpinEdit(kOffsetY, kOffsetYSpin, -100, 100);
    const SpinEdit sx = MakeSpinEdit(kScaleX, kScaleXSpin, 0, 10);
    const SpinEdit sy = MakeSpinEdit(kScaleY, kScaleYSpin, 0, 10);
    m_pAngle = angle.edit, m_pAngleSpin = angle.spin;
    m_pStep = step.edit, m_pStepSpin = step.spin;
    m_pOffsetX = ox.edit, m_pOffsetXSpin = ox.spin;
    m_pOffsetY = oy.edit, m_pOffsetYSpin = oy.spin;
    m_pScaleX = sx.edit, m_pScaleXSpin = sx.spin;
    m_pScaleY = sy.edit, m_pScaleYSpin = sy.spin;
    grid->addWidget(new QLabel(QStringLiteral("Angle:")), 8, 0);
    grid->addWidget(angle.row, 8, 1);
    grid->addWidget(new QLabel(QStringLiteral("Step:")), 8, 2);
    grid->addWidget(step.row, 8, 3);
    grid->addWidget(new QLabel(QStringLiteral("Center offset:")), 9, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Center scale:")), 9, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("X-Offset:")), 10, 0);
    grid->addWidget(ox.row, 10, 1);
    grid->addWidget(new QLabel(QStringLiteral("X-Scale:")), 10, 2);
    grid->addWidget(sx.row, 10, 3);
    grid->addWidget(new QLabel(QStringLiteral("Y-Offset:")), 11, 0);
    grid->addWidget(oy.row, 11, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y-Scale:")), 11, 2);
    grid->addWidget(sy.row, 11, 3);
    grid->addWidget(OkCancel(*this), 12, 0, 1, 4);

    m_pColour1->onSelEndOk = [this](int) { OnColourChanged(); };
    m_pColour2->onSelEndOk = [this](int) { OnColourChanged(); };
    connect(m_pIntensity, &QSlider::sliderReleased, this, [this] { OnReleasedCaptureSlider(); });
    connect(m_pMidPoint, &QSlider::sliderReleased, this, [this] { OnReleasedCaptureSlider(); });
    for (int bar : {1, 2}) {
        QScrollBar* b = TransparencyBar(bar);
        // A thumb drag ends at the release; every other scroll ends with its step.
        connect(b, &QScrollBar::valueChanged, this, [this, b, bar] {
            if (!b->isSliderDown())
                OnEndScroll(bar);
        });
        connect(b, &QScrollBar::sliderReleased, this, [this, bar] { OnEndScroll(bar); });
        connect(TransparencyEdit(bar), &QLineEdit::textChanged, this, [this, bar] { OnChangeTransparency(bar); });
    }
    WireNumber(m_pAngle, m_pAngleSpin, m_nAngle);
    WireNumber(m_pStep, m_pStepSpin, m_nSteps);
    WireNumber(m_pOffsetX, m_pOffsetXSpin, m_nOffsetX);
    WireNumber(m_pOffsetY, m_pOffsetYSpin, m_nOffsetY);
    WireNumber(m_pScaleX, m_pScaleXSpin, m_nScaleX);
    WireNumber(m_pScaleY, m_pScaleYSpin, m_nScaleY);
}

void CFillSettingDlg::WireNumber(QLineEdit* edit, CSpinButtonCtrl* spin, int32_t& value)
{
    connect(edit, &QLineEdit::textChanged, this, [this, edit, spin, &value] {
        if (m_bQuiet)
            return;
        value = LeadingInt(edit->text());
        spin->SetPos(value);
        RedrawSamples();
    });
    spin->onPosChanged = [this, &value](int pos) {
        value = pos;
        m_bQuiet = true;
        UpdateData(FALSE);
        m_bQuiet = false;
        RedrawSamples();
    };
}

BOOL CFillSettingDlg::OnInitDialog()
{
    m_bQuiet = true;
    m_nChosenStyle = m_nGradientStyle;
    m_nTransparency1 = PercentOfAlpha(m_nAlpha1);
    m_nTransparency2 = PercentOfAlpha(m_nAlpha2);
    CDialog::OnInitDialog();
    m_pOffsetXSpin->SetRange(-100, 100);
    m_pOffsetYSpin->SetRange(-100, 100);
    m_pScaleXSpin->SetRange(0, 10);
    m_pScaleYSpin->SetRange(0, 10);
    m_pAngleSpin->SetRange(0, 360);
    m_pStepSpin->SetRange(0, 300);
    m_pMidPoint->setValue(m_nMidPoint);
    m_pIntensity->setValue(m_nIntensity);
    for (int i = 0; i < 5; ++i) {
        m_pSamples[i]->m_nGradientStyle = kSamples[i].nDrawStyle;
        m_pSamples[i]->m_nSelectedStyle = 0;
    }
    UpdateData(FALSE);
    m_pOffsetXSpin->SetPos(m_nOffsetX);
    m_pOffsetYSpin->SetPos(m_nOffsetY);
    m_pScaleXSpin->SetPos(m_nScaleX);
    m_pScaleYSpin->SetPos(m_nScaleY);
    m_pAngleSpin->SetPos(m_nAngle);
    m_pStepSpin->SetPos(m_nSteps);
    InitControls();
    m_bQuiet = false;
    return TRUE;
}

void CFillSettingDlg::InitControls()
{
    for (int bar : {1, 2}) {
        QScrollBar* b = TransparencyBar(bar);
        const QSignalBlocker quiet(b);
        b->setEnabled(true);
        b->setRange(0, 100);
        b->setValue(bar == 1 ? m_nTransparency1 : m_nTransparency2);
    }
    m_pColour1->SetColor(m_clrColour1);
    m_pColour2->SetColor(m_clrColour2);
    m_pColour1->repaint();
    m_pColour2->repaint();
    m_pMidPoint->setValue(m_nMidPoint);
    m_pIntensity->setValue(m_nIntensity);
    RedrawSamples();
}

void CFillSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pTransparency1, m_nTransparency1);
    DDV_MinMaxInt(pDX, m_nTransparency1, 0, 100);
    DDX_Text(pDX, m_pTransparency2, m_nTransparency2);
    DDV_MinMaxInt(pDX, m_nTransparency2, 0, 100);
    DDX_Text(pDX, m_pOffsetX, m_nOffsetX);
    DDX_Text(pDX, m_pOffsetY, m_nOffsetY);
    DDX_Text(pDX, m_pScaleX, m_nScaleX);
    DDX_Text(pDX, m_pScaleY, m_nScaleY);
    DDX_Text(pDX, m_pAngle, m_nAngle);
    DDX_Text(pDX, m_pStep, m_nSteps);
}

void CFillSettingDlg::OnSample(int index)
{
    if (index < 0 || index >= 5)
        return;
    m_nChosenStyle = kSamples[index].nChosenStyle;
    m_nFillType = kSamples[index].nFillType;
    for (int i = 0; i < 5; ++i)
        m_pSamples[i]->m_nSelectedStyle = i == index ? kSamples[i].nDrawStyle : 0;
    RedrawSamples();
}

void CFillSettingDlg::OnEndScroll(int bar)
{
    if (m_bQuiet)
        return;
    TransparencyEdit(bar)->setText(QString::number(TransparencyBar(bar)->value()));
    ReadControls();
}

void CFillSettingDlg::OnChangeTransparency(int bar)
{
    if (m_bQuiet)
        return;
    QScrollBar* b = TransparencyBar(bar);
    const int value = LeadingInt(TransparencyEdit(bar)->text());
    if (value != b->value()) {
        const QSignalBlocker quiet(b);
        b->setValue(value);
    }
    ReadControls();
}

void CFillSettingDlg::ReadControls()
{
    if (m_bQuiet)
        return;
    m_clrColour1 = m_pColour1->GetColor();
    m_clrColour2 = m_pColour2->GetColor();
    m_nAlpha1 = AlphaOfPercent(m_pBar1->value());
    m_nAlpha2 = AlphaOfPercent(m_pBar2->value());
    m_nMidPoint = m_pMidPoint->value();
    m_nIntensity = m_pIntensity->value();
    RedrawSamples();
}

void CFillSettingDlg::RedrawSamples()
{
    for (CSampleButton11* s : m_pSamples)
        s->repaint();
}

bool CFillSettingDlg::StoresStyle(const CDiagramObject* o)
{
    if (!o)
        return false;
    switch (o->m_nKind) {
    case OBJ_CALENDAR:
    case OBJ_SHAPE:
    case OBJ_CURVE:
    case OBJ_SYMBOL:
    case OBJ_TEXTART:
    case OBJ_MESH: return true;
    default: return false;
    }
}

void CFillSettingDlg::StoreStyle()
{
    auto* page = dynamic_cast<CZeltoView*>(g_pActiveView);
    if (!page || !StoresStyle(page->m_pCurrent))
        return;
    StyleTemplate& t = page->m_style;
    t.nFillType = m_nFillType;
    t.clrFill = m_clrSolid;     // the solid colour, kept by a solid fill
    t.clrFill2 = m_clrColour1;
    t.clrFill = m_clrColour2;
    t.byFill2Alpha = BYTE(m_nAlpha1);
    t.byFill1Alpha = BYTE(m_nAlpha2);
    t.nGradientStyle = m_nChosenStyle;
    t.nGradientMid1 = m_nMidPoint;
    t.nGradientMid2 = m_nIntensity;
    t.nEffect = page->m_pCurrent->m_nEffect;
    t.fGradientOffsetX = float(m_nOffsetX);
    t.fGradientOffsetY = float(m_nOffsetY);
    t.fFocusScaleX = float(m_nScaleX) / 10.0f;
    t.fFocusScaleY = float(m_nScaleY) / 10.0f;
    t.nGradientAngle = m_nAngle;
    t.nGradientSteps = m_nFillType == 7 && m_nSteps < 3 ? 3 : m_nSteps;
    t.gradient = m_gradient;
}

void CFillSettingDlg::OnOK()
{
    // A value out of range keeps the dialog open with the exchange's message.
    if (!UpdateData(TRUE))
        return;
    StoreStyle();
    CDialog::OnOK();
}
