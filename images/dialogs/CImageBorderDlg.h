#pragma once
// "Dialog": the border of a picture, its style (a coloured band with a white line, or a white
// band with a coloured outline), width and colour, with a sample drawn as they change.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

class CColorPickerButton;
class CImageBorederSample;
class CSpinButtonCtrl;
class QLineEdit;
class QRadioButton;

class CImageBorderDlg : public CDialog {
public:
    static constexpr int IDD = 242;
    enum ControlId { kStyle1 = 1111, kStyle2 = 1112, kWidth = 1010, kWidthSpin = 1189, kColor = 1008, kSample = 999 };

    explicit CImageBorderDlg(QWidget* parent = nullptr);

    // The spin at 0 to 20 and 10, the radio of the style, the picker's colour, the sample.
    BOOL OnInitDialog() override;
    // "Style 1" sets style 2, "Style 2" style 1; either takes the picker's colour.
    void OnStyle1();
    void OnStyle2();
    void OnColorChosen();
    // The width edit's text changed: its leading number (0 without one) is the width.
    void OnWidthChanged();
    void OnWidthSpin(int pos);

    QRadioButton* Style1Radio() const { return m_pStyle1; }
    QRadioButton* Style2Radio() const { return m_pStyle2; }
    QLineEdit* WidthEdit() const { return m_pWidth; }
    CSpinButtonCtrl* WidthSpin() const { return m_pSpin; }
    CColorPickerButton* ColorPicker() const { return m_pColor; }
    CImageBorederSample* Sample() const { return m_pSample; }

    int m_nStyle = 0;      // 1 coloured band, 2 white band, 0 none
    int m_nWidth = 10;
    COLORREF m_clrBorder = 0xFFFFFF;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void TakePickerColor();
    CColorPickerButton* m_pColor;
    CImageBorederSample* m_pSample;
    CSpinButtonCtrl* m_pSpin;
    QLineEdit* m_pWidth;
    QRadioButton* m_pStyle1;
    QRadioButton* m_pStyle2;
};
