#pragma once
// "Shadow Dialog": a drop shadow's colour, darkness, offsets, soft edge and all-round flags,
// with a preview. It starts from the profile's shadow settings, not from an object. "No
// Shadow" takes the shadows off the selection at once and stays open.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <functional>

class CColorPickerButton;
class CShadowSettingSampleButton;
class CSpinButtonCtrl;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

class CEffectSettingDlg : public CDialog {
public:
    static constexpr int IDD = 734;
    enum ControlId {
        kColour = 716, kDarkness = 1285, kSoftEdge = 1835, kAllRound = 1834, kOffsetX = 1133, kOffsetXSpin = 1189,
        kOffsetY = 1283, kOffsetYSpin = 1026, kNoShadow = 1629, kPreview = 1284,
    };
    // OK accepts offsets within kOffsetLimit; the up-downs run wider and start at kSpinStart.
    static constexpr int kOffsetLimit = 50;
    static constexpr int kSpinLimit = 150;
    static constexpr int kSpinStart = 5;

    explicit CEffectSettingDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // The darkness bar has stopped scrolling: its position is stored and the preview redrawn.
    void OnEndScroll();
    void RedrawPreview();

    CColorPickerButton* Colour() const { return m_pColour; }
    QScrollBar* DarknessBar() const { return m_pDarkness; }
    QCheckBox* SoftEdge() const { return m_pSoft; }
    QCheckBox* AllRound() const { return m_pAllRound; }
    QLineEdit* OffsetEdit(bool horizontal) const { return horizontal ? m_pOffsetX : m_pOffsetY; }
    CSpinButtonCtrl* OffsetSpin(bool horizontal) const { return horizontal ? m_pOffsetXSpin : m_pOffsetYSpin; }
    QPushButton* NoShadowButton() const { return m_pNoShadow; }
    CShadowSettingSampleButton* Preview() const { return m_pPreview; }

    COLORREF m_clrShadow = 0x00404040;
    int m_nDarkness = 50;
    BOOL m_bSoftEdge = TRUE;
    BOOL m_bAllRound = FALSE;
    int m_nOffsetX = 3;
    int m_nOffsetY = 3;
    std::function<void()> onNoShadow;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void WireOffset(QLineEdit* edit, CSpinButtonCtrl* spin, int& member);

    CColorPickerButton* m_pColour;
    QScrollBar* m_pDarkness;
    QCheckBox* m_pSoft;
    QCheckBox* m_pAllRound;
    QLineEdit* m_pOffsetX;
    CSpinButtonCtrl* m_pOffsetXSpin;
    QLineEdit* m_pOffsetY;
    CSpinButtonCtrl* m_pOffsetYSpin;
    QPushButton* m_pNoShadow;
    CShadowSettingSampleButton* m_pPreview;
    bool m_bQuiet = false;
};
