#pragma once
// Options page "Guideline": the dynamic guidelines shown while objects are dragged.
#include "platform/mfc/CDialog.h"

class QCheckBox;

class COptionPropertyPage17 : public CDialog {
public:
    static constexpr int IDD = 1500;
    explicit COptionPropertyPage17(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    QCheckBox* DynamicCheck() const { return m_pDynamic; }
    QCheckBox* AngleCheck() const { return m_pAngle; }
    QCheckBox* DistanceCheck() const { return m_pDistance; }

    int m_bDynamicGuideline = 0;
    int m_nScreenAngle = 0;
    int m_nScreenDistance = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QCheckBox* m_pDynamic;
    QCheckBox* m_pAngle;
    QCheckBox* m_pDistance;
};
