#pragma once
// "Fade Edge ": the depth, edges and intensity of a picture's faded border, or a clip to an
// oval or a rounded rectangle instead.
#include "platform/mfc/CDialog.h"

class CSpinButtonCtrl;
class QCheckBox;
class QLineEdit;

class CImageEdgeFadeDlg : public CDialog {
public:
    static constexpr int IDD = 574;
    enum ControlId {
        kDepth = 1133, kDepthSpin = 1189, kLeft = 1136, kTop = 1390, kRight = 1391, kBottom = 1392,
        kOval = 1394, kRoundRect = 1393, kIntensity = 1403, kIntensitySpin = 1026
    };

    explicit CImageEdgeFadeDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnDepthSpin(int pos);
    void OnIntensitySpin(int pos);

    QLineEdit* DepthEdit() const { return m_pDepth; }
    QLineEdit* IntensityEdit() const { return m_pIntensity; }
    CSpinButtonCtrl* DepthSpin() const { return m_pDepthSpin; }
    CSpinButtonCtrl* IntensitySpin() const { return m_pIntensitySpin; }
    QCheckBox* Box(int id) const;

    int m_nDepth = 60;
    int m_bLeft = 0;
    int m_bTop = 0;
    int m_bRight = 0;
    int m_bBottom = 0;
    int m_bOval = 0;
    int m_bRoundRect = 0;
    int m_nIntensity = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSpinButtonCtrl* m_pDepthSpin;
    QLineEdit* m_pDepth;
    CSpinButtonCtrl* m_pIntensitySpin;
    QLineEdit* m_pIntensity;
};
