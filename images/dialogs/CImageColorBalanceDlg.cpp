/*
 * Runs four sliders whose first three serve two modes, RGB gammas or HSL positions, with separate
 * fields for each. m_bRgb decides through ColorField which fields DoDataExchange reads and writes,
 * so a mode switch has to save under the old mode before changing it. Releasing a colour slider
 * copies the untouched backup, and the result goes out through onBalance or onAdjusted;
 * transparency goes out by itself through onTransparency.
 */
#include "images/dialogs/CImageColorBalanceDlg.h"

#include "images/CImageObject.h"
#include "images/dialogs/DialogControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

using namespace dialog_controls;

namespace {
struct SliderRow {
    int slider;
    int label;
    const char* rgb;
    const char* hsl;
};
// The row order is relied on by DoDataExchange, which pairs rows with fields by index. A label id
// of 0 marks a caption that stays the same in both modes.
constexpr SliderRow kSliders[] = {
    {CImageColorBalanceDlg::kRed, CImageColorBalanceDlg::kRedLabel, "Red:", "Hue:"},
    {CImageColorBalanceDlg::kGreen, CImageColorBalanceDlg::kGreenLabel, "Green:", "Saturation:"},
    {CImageColorBalanceDlg::kBlue, CImageColorBalanceDlg::kBlueLabel, "Blue:", "Lightness:"},
    {CImageColorBalanceDlg::kTransparency, 0, "Transparency:", "Transparency:"},
};
constexpr int kRgbTop = 255;
constexpr int kHslTop = 240;
}

CImageColorBalanceDlg::CImageColorBalanceDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Color Balance"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const SliderRow& s : kSliders) {
        auto* label = new QLabel(QString::fromLatin1(s.rgb));
        if (s.label)
            Named(label, s.label);
        grid->addWidget(label, row, 0);
        auto* slider = Named(new QSlider(Qt::Horizontal), s.slider);
        slider->setMinimumWidth(200);
        grid->addWidget(slider, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("0~255")), row, 2);
        // sliderReleased comes when the user lets go of a dragged handle, so setting values in
        // code starts no picture work.
        if (s.slider == kTransparency)
            connect(slider, &QSlider::sliderReleased, this, [this] { OnReleasedTransparency(); });
        else
            connect(slider, &QSlider::sliderReleased, this, [this] { OnReleasedColor(); });
        ++row;
    }
    m_pRgb = Named(new QRadioButton(QStringLiteral("RGB")), kRgb);
    m_pHsl = Named(new QRadioButton(QStringLiteral("HSL")), kHsl);
    auto* group = new QButtonGroup(this);
    group->addButton(m_pRgb);
    group->addButton(m_pHsl);
    grid->addWidget(m_pRgb, row, 0);
    grid->addWidget(m_pHsl, row, 1);
    connect(m_pRgb, &QRadioButton::clicked, this, [this] { OnRgb(); });
    connect(m_pHsl, &QRadioButton::clicked, this, [this] { OnHsl(); });
    grid->addWidget(OkCancel(*this), row + 1, 0, 1, 3);
}

QSlider* CImageColorBalanceDlg::Slider(int id) const { return findChild<QSlider*>(QString::number(id)); }
QLabel* CImageColorBalanceDlg::Label(int id) const { return findChild<QLabel*>(QString::number(id)); }

void CImageColorBalanceDlg::SetColorRange(int top)
{
    for (const SliderRow& s : kSliders)
        if (s.slider != kTransparency)
            Slider(s.slider)->setRange(0, top);
}

BOOL CImageColorBalanceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Ranges come before values, because a slider clamps what it is given to its current range.
    SetColorRange(kRgbTop);
    Slider(kTransparency)->setRange(0, kRgbTop);
    m_pRgb->setChecked(true);
    m_bRgb = 1;
    UpdateData(FALSE);
    return TRUE;
}

// i runs from 0 to 2 in the order of the colour sliders; in HSL mode 1 is the saturation.
int* CImageColorBalanceDlg::ColorField(int i)
{
    int* const rgb[] = {&m_nRed, &m_nGreen, &m_nBlue};
    int* const hsl[] = {&m_nHue, &m_nSaturation, &m_nLightness};
    return m_bRgb ? rgb[i] : hsl[i];
}

void CImageColorBalanceDlg::OnRgb()
{
    for (const SliderRow& s : kSliders)
        if (s.label)
            Label(s.label)->setText(QString::fromLatin1(s.rgb));
    if (m_bRgb)
        return;
    // Each mode keeps its own positions; switching shows them and changes no picture.
    UpdateData(TRUE);
    // Up to here the exchange saved the positions into the HSL fields; from here on it works on
    // the RGB ones.
    m_bRgb = 1;
    // The range has to grow before the values are shown, or a stored red of 250 would be cut to
    // 240.
    SetColorRange(kRgbTop);
    UpdateData(FALSE);
}

void CImageColorBalanceDlg::OnHsl()
{
    for (const SliderRow& s : kSliders)
        if (s.label)
            Label(s.label)->setText(QString::fromLatin1(s.hsl));
    if (!m_bRgb)
        return;
    // Saving precedes the smaller range, which would otherwise pull a red of 250 down to 240
    // before it was stored.
    UpdateData(TRUE);
    m_bRgb = 0;
    SetColorRange(kHslTop);
    UpdateData(FALSE);
}

void CImageColorBalanceDlg::OnReleasedColor()
{
    if (!UpdateData(TRUE))
        return;
    if (!m_pBackup || m_pBackup->m_nImageType != 1)
        return;
    // The callback of the current mode is tested before the copy is made, so a copy is created
    // only when there is a receiver to hand it to.
    if (m_bRgb ? !onBalance : !onAdjusted)
        return;
    // Starting from the backup each time keeps successive adjustments from adding up.
    auto* copy = new CImageObject(*m_pBackup, TRUE);
    copy->m_strId = m_pBackup->m_strId;
    if (m_bRgb) {
        // Position 100 becomes gamma 2.55 and position 40 becomes 1.02.
        onBalance(copy, GammaOfPosition(m_nRed), GammaOfPosition(m_nGreen), GammaOfPosition(m_nBlue));
        return;
    }
    copy->AdjustHueSaturationLightness(m_nHue, m_nSaturation, m_nLightness);
    onAdjusted(copy);
}

void CImageColorBalanceDlg::OnReleasedTransparency()
{
    // The exchange fetches all four sliders, although only the transparency is passed on.
    if (!UpdateData(TRUE))
        return;
    if (onTransparency)
        onTransparency(m_nTransparency);
}

void CImageColorBalanceDlg::DoDataExchange(CDataExchange* pDX)
{
    // The sliders are exchanged through their positions.
    int* const fields[] = {ColorField(0), ColorField(1), ColorField(2), &m_nTransparency};
    for (int i = 0; i < 4; ++i) {
        QSlider* slider = Slider(kSliders[i].slider);
        if (pDX->m_bSaveAndValidate) {
            *fields[i] = slider->value();
            // The limit follows the mode for the colour sliders, 240 in HSL and 255 in RGB;
            // transparency is checked against 255 in both.
            DDV_MinMaxInt(pDX, *fields[i], 0, i < 3 && !m_bRgb ? kHslTop : kRgbTop);
        } else {
            slider->setValue(*fields[i]);
        }
    }
}
