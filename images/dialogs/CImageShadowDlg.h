#pragma once
// "Image Shadow": the colour, size, darkness and direction of a picture's soft shadow.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

class CColorPickerButton;
class CSpinButtonCtrl;
class QLineEdit;
class QPushButton;
class QSlider;

class CImageShadowDlg : public CDialog {
public:
    static constexpr int IDD = 1262;
    enum ControlId { kColor = 1010, kSize = 1595, kSizeSpin = 1191, kDarkness = 1120 };

    // The direction buttons, left to right, with the direction each sets and where its
    // picture shows the shadow (x and y: -1, 0 or 1; 0 and 0 all round).
    struct DirectionButton {
        int id;
        int nDirection;
        int dx;
        int dy;
    };
    static constexpr DirectionButton kDirections[] = {
        {1603, 2, -1, -1}, {1604, 3, 1, -1}, {1621, 4, 0, 0}, {1606, 1, -1, 1}, {1605, 0, 1, 1},
    };

    explicit CImageShadowDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnColorChosen();
    void OnDirection(int direction) { m_nDirection = direction; }
    void OnReleasedDarkness();
    void OnSizeSpin(int pos);

    CColorPickerButton* ColorPicker() const { return m_pColor; }
    QLineEdit* SizeEdit() const { return m_pSize; }
    CSpinButtonCtrl* SizeSpin() const { return m_pSpin; }
    QSlider* DarknessSlider() const { return m_pDarkness; }
    // The direction button of control `id`, or null.
    QPushButton* DirectionButtonOf(int id) const;

    COLORREF m_clrShadow = 0;
    int m_nSize = 8;
    int m_nDarkness = 100;
    int m_nDirection = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CColorPickerButton* m_pColor;
    CSpinButtonCtrl* m_pSpin;
    QLineEdit* m_pSize;
    QSlider* m_pDarkness;
};
