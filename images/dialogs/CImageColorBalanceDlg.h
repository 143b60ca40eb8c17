#pragma once
// "Image Color Balance": three colour sliders and a transparency slider that change the
// page while they move; each colour release starts again from the untouched picture. "RGB"
// sets a gamma per channel; "HSL" turns the hue, scales the saturation and the lightness, the
// middle of each slider (120) leaving the picture as it is.
#include "platform/mfc/CDialog.h"

#include <functional>

class CImageObject;
class QLabel;
class QRadioButton;
class QSlider;

class CImageColorBalanceDlg : public CDialog {
public:
    static constexpr int IDD = 1382;
    static constexpr int kHslMiddle = 120;
    enum ControlId { kRed = 1117, kGreen = 1118, kBlue = 1119, kTransparency = 1120, kRedLabel = 1883,
                     kGreenLabel = 1884, kBlueLabel = 1885, kRgb = 1111, kHsl = 1112 };

    explicit CImageColorBalanceDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnRgb();
    void OnHsl();
    // A colour slider let go: with an untouched bitmap copy, a fresh copy of it goes to the
    // page with the three gammas (position x 255 / 10000), or in "HSL" adjusted by the three
    // positions.
    void OnReleasedColor();
    void OnReleasedTransparency();

    // The gamma a slider position stands for.
    static float GammaOfPosition(int position) { return float(position * 255) / 10000.0f; }
    // The position that shows a gamma: its integer part of gamma / 2.55 x 100.
    static int PositionOfGamma(float gamma) { return int(gamma / 2.55f * 100.0f); }

    QSlider* Slider(int id) const;
    QLabel* Label(int id) const;
    QRadioButton* RgbRadio() const { return m_pRgb; }
    QRadioButton* HslRadio() const { return m_pHsl; }

    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nTransparency = 255;
    int m_bRgb = 1;
    // The "HSL" positions, 0 to 240.
    int m_nHue = kHslMiddle;
    int m_nSaturation = kHslMiddle;
    int m_nLightness = kHslMiddle;
    CImageObject* m_pBackup = nullptr;   // not owned
    // What the page does with a balanced copy (the view owns it from then) and with an alpha.
    std::function<void(CImageObject* copy, float r, float g, float b)> onBalance;
    std::function<void(int alpha)> onTransparency;
    std::function<void(CImageObject* copy)> onAdjusted;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void SetColorRange(int top);
    // The fields the three colour sliders stand for in the mode in force.
    int* ColorField(int i);
    QRadioButton* m_pRgb;
    QRadioButton* m_pHsl;
};
