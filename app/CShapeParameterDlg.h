#pragma once
// "Shape Parameters": the start and sweep angles and the two adjust ratios of a basic shape.
// Every change goes to the shape at once, so the dialog only closes.
#include "app/CSampleDrawButton.h"
#include "platform/mfc/CDialog.h"

#include <functional>

class CSpinButtonCtrl;
class QLineEdit;
class QSlider;

class CShapeParameterDlg : public CDialog {
public:
    static constexpr int IDD = 715;
    enum ControlId {
        kStart = 1433, kStartSpin = 1189, kSweep = 1134, kSweepSpin = 1190, kParameter1 = 1118, kParameter2 = 1117,
    };
    static constexpr int kStartLower = -90, kStartUpper = 270;
    static constexpr int kSweepLimit = 359;

    explicit CShapeParameterDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Reads the controls and hands the four values to the shape.
    void Apply();

    QLineEdit* StartEdit() const { return m_pStart; }
    QLineEdit* SweepEdit() const { return m_pSweep; }
    CSpinButtonCtrl* StartSpin() const { return m_pStartSpin; }
    CSpinButtonCtrl* SweepSpin() const { return m_pSweepSpin; }
    QSlider* Parameter(int n) const { return n == 1 ? m_pParameter1 : m_pParameter2; }
    // The sample button the dialog keeps; it stands for no control.
    CSampleDrawButton& Sample() { return m_sample; }

    int m_nStartAngle = 0;
    int m_nSweepAngle = 0;
    int m_nParameter1 = 0;  // the second adjust ratio times 100
    int m_nParameter2 = 0;  // the first adjust ratio times 100
    // Receives (start, sweep, parameter 2, parameter 1) at each change.
    std::function<void(int, int, int, int)> onApply;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSpin(int& member, int pos);

    QLineEdit* m_pStart;
    CSpinButtonCtrl* m_pStartSpin;
    QLineEdit* m_pSweep;
    CSpinButtonCtrl* m_pSweepSpin;
    QSlider* m_pParameter1;
    QSlider* m_pParameter2;
    CSampleDrawButton m_sample;
    bool m_bQuiet = false;
};
