#pragma once
// "Gradient Fill Dialog": a two-colour gradient of one of five kinds with its colours and their
// transparency, intensity and mid-point, centre offset and focus scale, angle and conical steps.
// OK stores it into the current page view's style template.
#include "core/GradientStops.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

class CColorPickerButton;
class CDiagramObject;
class CSampleButton11;
class CSpinButtonCtrl;
class QLineEdit;
class QScrollBar;
class QSlider;

class CFillSettingDlg : public CDialog {
public:
    static constexpr int IDD = 733;
    enum ControlId {
        kColour1 = 1281, kColour2 = 1282, kIntensity = 1118, kMidPoint = 1117,
        kTransparencyBar1 = 1031, kTransparency1 = 1133, kTransparencyBar2 = 1032, kTransparency2 = 1277,
        kAngle = 1793, kAngleSpin = 1190, kStep = 1722, kStepSpin = 1191,
        kOffsetX = 1791, kOffsetXSpin = 1189, kOffsetY = 1789, kOffsetYSpin = 1026,
        kScaleX = 1790, kScaleXSpin = 1337, kScaleY = 1792, kScaleYSpin = 1338,
    };

    // The five samples, left to right: control, the style it draws, and what a click chooses.
    struct Sample {
        int id;
        int32_t nDrawStyle;
        int32_t nChosenStyle;
        int32_t nFillType;
    };
    static constexpr Sample kSamples[5] = {
        {1025, 1, 1, 2}, {1513, 9, 9, 2}, {1514, 12, 17, 4}, {1516, 17, 15, 3}, {1519, 18, 18, 7},
    };

    explicit CFillSettingDlg(QWidget* parent = nullptr);

    // Percent of transparency from an alpha and back, as the dialog shows and reads them.
    static int32_t PercentOfAlpha(int32_t alpha) { return int32_t((1.0 - double(alpha) / 255.0) * 100.0); }
    static int32_t AlphaOfPercent(int32_t percent) { return (100 - percent) * 255 / 100; }

    // The objects whose fill the template carries: calendars, shapes, curves, symbols, text
    // art and meshes.
    static bool StoresStyle(const CDiagramObject* o);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitControls();
    void OnSample(int index);
    void OnSampleLinear() { OnSample(0); }
    void OnSampleReflected() { OnSample(1); }
    void OnSampleRadial() { OnSample(2); }
    void OnSamplePath() { OnSample(3); }
    void OnSampleConical() { OnSample(4); }
    void OnColourChanged() { ReadControls(); }
    void OnReleasedCaptureSlider() { ReadControls(); }
    // The end of a scroll of transparency bar 1 or 2.
    void OnEndScroll(int bar);
    void OnChangeTransparency(int bar);
    void ReadControls();
    void RedrawSamples();
    void StoreStyle();

    CSampleButton11* SampleButton(int index) const { return m_pSamples[index]; }
    CColorPickerButton* Colour1() const { return m_pColour1; }
    CColorPickerButton* Colour2() const { return m_pColour2; }
    QScrollBar* TransparencyBar(int bar) const { return bar == 1 ? m_pBar1 : m_pBar2; }
    QLineEdit* TransparencyEdit(int bar) const { return bar == 1 ? m_pTransparency1 : m_pTransparency2; }
    QSlider* IntensitySlider() const { return m_pIntensity; }
    QSlider* MidPointSlider() const { return m_pMidPoint; }
    QLineEdit* StepEdit() const { return m_pStep; }
    CSpinButtonCtrl* StepSpin() const { return m_pStepSpin; }

    GradientStops m_gradient;
    int32_t m_nFillType = 0;
    COLORREF m_clrSolid = 0xFF8040;
    COLORREF m_clrColour1 = 0xF8E4D8;
    COLORREF m_clrColour2 = 0;
    int32_t m_nAlpha2 = 255;
    int32_t m_nAlpha1 = 255;
    int32_t m_nTransparency1 = 0;
    int32_t m_nTransparency2 = 0;
    int32_t m_nGradientStyle = 1;
    int32_t m_nMidPoint = 50;
    int32_t m_nIntensity = 50;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
    int32_t m_nScaleX = 0;
    int32_t m_nScaleY = 0;
    int32_t m_nAngle = 0;
    int32_t m_nSteps = 256;
    int32_t m_nChosenStyle = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // An edit and its spin: a typed value moves the spin, a step writes the edits.
    void WireNumber(QLineEdit* edit, CSpinButtonCtrl* spin, int32_t& value);

    CSampleButton11* m_pSamples[5];
    CColorPickerButton* m_pColour1;
    CColorPickerButton* m_pColour2;
    QSlider* m_pIntensity;
    QSlider* m_pMidPoint;
    QScrollBar* m_pBar1;
    QLineEdit* m_pTransparency1;
    QScrollBar* m_pBar2;
    QLineEdit* m_pTransparency2;
    QLineEdit* m_pAngle;
    CSpinButtonCtrl* m_pAngleSpin;
    QLineEdit* m_pStep;
    CSpinButtonCtrl* m_pStepSpin;
    QLineEdit* m_pOffsetX;
    CSpinButtonCtrl* m_pOffsetXSpin;
    QLineEdit* m_pOffsetY;
    CSpinButtonCtrl* m_pOffsetYSpin;
    QLineEdit* m_pScaleX;
    CSpinButtonCtrl* m_pScaleXSpin;
    QLineEdit* m_pScaleY;
    CSpinButtonCtrl* m_pScaleYSpin;
    bool m_bQuiet = true;   // the set-up writes controls without reading them back
};
