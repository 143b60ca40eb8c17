#pragma once
// "Smooth Corner": how the corners clicked next are cut, a round joint or a straight chamfer,
// and how far from the corner the cut begins.
#include "platform/mfc/CDialog.h"

class CSpinButtonCtrl;
class QLineEdit;
class QRadioButton;

class CCornerDlg : public CDialog {
public:
    enum ControlId { kRound = 2101, kChamfer = 2102, kRadius = 2103, kRadiusSpin = 2104 };
    static constexpr int kMaxRadius = 500;

    explicit CCornerDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;

    QRadioButton* RoundButton() const { return m_pRound; }
    QRadioButton* ChamferButton() const { return m_pChamfer; }
    QLineEdit* RadiusEdit() const { return m_pRadius; }

    int m_bRounded = TRUE;
    int m_nRadius = 10;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QRadioButton* m_pRound;
    QRadioButton* m_pChamfer;
    QLineEdit* m_pRadius;
    CSpinButtonCtrl* m_pRadiusSpin;
};
