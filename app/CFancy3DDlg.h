#pragma once
// "3D Fancy": the depth of the stepped copies and the colours they run between. "No 3D
// Effect" takes the effect off the page at once and stays open.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <functional>

class CColorPickerButton;
class CSpinButtonCtrl;
class QLineEdit;
class QPushButton;

class CFancy3DDlg : public CDialog {
public:
    static constexpr int IDD = 1387;
    enum ControlId { kDepth = 1789, kDepthSpin = 1189, kTopColour = 1446, kBottomColour = 1447, kNo3D = 1908 };

    explicit CFancy3DDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    QLineEdit* DepthEdit() const { return m_pDepth; }
    CSpinButtonCtrl* DepthSpin() const { return m_pDepthSpin; }
    CColorPickerButton* TopColour() const { return m_pTop; }
    CColorPickerButton* BottomColour() const { return m_pBottom; }
    QPushButton* No3DButton() const { return m_pNo3D; }

    int m_nDepth = 0;
    COLORREF m_clrTop = 0x00626200;
    COLORREF m_clrBottom = 0x00FFFF00;
    std::function<void()> onNo3DEffect;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pDepth;
    CSpinButtonCtrl* m_pDepthSpin;
    CColorPickerButton* m_pTop;
    CColorPickerButton* m_pBottom;
    QPushButton* m_pNo3D;
};
