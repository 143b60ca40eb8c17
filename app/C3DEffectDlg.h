#pragma once
// "3D Extrude Effect": depth, outline, side colour and fill, and the three rotation angles of
// an extruded object. "No 3D Effect" takes the effect off the page at once and stays open.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <functional>

class CColorPickerButton;
class CSpinButtonCtrl;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

class C3DEffectDlg : public CDialog {
public:
    static constexpr int IDD = 498;
    enum ControlId {
        kDepth = 1133, kDepthSpin = 1189, kOutline = 1136, kSideColour = 1891, kUniform = 1893, kGradient = 1892,
        kAxisX = 1914, kAxisY = 1915, kAxisZ = 1916, kCamera = 1917, kNo3D = 1908,
    };

    explicit C3DEffectDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnNo3DEffect();

    QLineEdit* DepthEdit() const { return m_pDepth; }
    CSpinButtonCtrl* DepthSpin() const { return m_pDepthSpin; }
    QSlider* Axis(int i) const { return m_pAxes[i]; }
    QRadioButton* SideFill(int fill) const { return fill == 1 ? m_pUniform : m_pGradient; }
    CColorPickerButton* SideColour() const { return m_pSideColour; }
    QCheckBox* Outline() const { return m_pOutline; }
    QPushButton* No3DButton() const { return m_pNo3D; }

    int m_nDepth = 15;
    BOOL m_bOutline = FALSE;
    COLORREF m_clrSide = 0;
    int m_nSideFill = 0;   // 1 uniform, 2 gradient; the radio buttons start unchecked
    int m_nPreset = 1;
    int m_nAxisX = 0, m_nAxisY = 0, m_nAxisZ = 0;
    int m_nCamera = 1000;
    std::function<void()> onNo3DEffect;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pDepth;
    CSpinButtonCtrl* m_pDepthSpin;
    QCheckBox* m_pOutline;
    CColorPickerButton* m_pSideColour;
    QRadioButton* m_pUniform;
    QRadioButton* m_pGradient;
    QSlider* m_pAxes[3];
    QSlider* m_pCamera;
    QPushButton* m_pNo3D;
};
