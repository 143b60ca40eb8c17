#pragma once
// "Custom Bevel Dialog": one of eight bevel styles, its size, shade colour and light.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <QImage>

class CColorPickerButton;
class CSpinButtonCtrl;
class QLineEdit;
class QToolButton;

class CBevelShadow : public CDialog {
public:
    static constexpr int IDD = 633;
    enum ControlId {
        kSize = 1024, kSizeSpin = 1338, kColour = 1897, kIntensity = 1898, kIntensitySpin = 1190,
        kAngle = 1022, kAngleSpin = 1191, kGradient = 1023, kGradientSpin = 1192,
    };
    // The style buttons, first row then second, left to right, and what each selects.
    struct Style {
        int id;
        int effect;
        int style;
    };
    static constexpr Style kStyles[8] = {
        {1430, 9, 8}, {1431, 9, 9}, {1427, 7, 5}, {1423, 11, 1}, {1424, 8, 2}, {1425, 12, 3}, {1428, 13, 6}, {1429, 14, 7},
    };
    // The edits with their up-downs, ranges and where each up-down starts, whatever its edit
    // shows.
    struct Number {
        int editId;
        int spinId;
        int upper;
        int spinStart;
    };
    static constexpr Number kNumbers[4] = {
        {kSize, kSizeSpin, 100, 15},
        {kIntensity, kIntensitySpin, 100, 100},
        {kAngle, kAngleSpin, 360, 225},
        {kGradient, kGradientSpin, 100, 50},
    };

    explicit CBevelShadow(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnStyle(int index);
    // The picture of a style button: a panel painted with that style's bevel.
    static QImage StylePicture(int index);

    QToolButton* StyleButton(int index) const { return m_pStyles[index]; }
    QLineEdit* NumberEdit(int index) const { return m_pEdits[index]; }
    CSpinButtonCtrl* NumberSpin(int index) const { return m_pSpins[index]; }
    CColorPickerButton* Colour() const { return m_pColour; }

    int m_nEffect = 7;
    int m_nStyle = 1;
    int m_nSize = 10;
    int m_nSize2 = 10;
    COLORREF m_clrShadow = 0x00565656;
    int m_nIntensity = 100;
    int m_nAngle = 225;
    int m_nGradient = 50;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int* Member(int index);

    QToolButton* m_pStyles[8];
    QLineEdit* m_pEdits[4];
    CSpinButtonCtrl* m_pSpins[4];
    CColorPickerButton* m_pColour;
};
