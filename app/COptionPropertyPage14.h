/*
 * Declares a dialog that works on field copies of the arrowhead settings, so cancelling leaves the
 * globals as they were.
 */
#pragma once
// Options page "ArrowHead Style": the size of new arrowheads and automatic connectors.
#include "app/OptionPageControls.h"
#include "platform/mfc/CDialog.h"

class QCheckBox;

class COptionPropertyPage14 : public CDialog {
public:
    static constexpr int IDD = 1497;
    explicit COptionPropertyPage14(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const SpinEdit& HeadWidth() const { return m_width; }
    const SpinEdit& HeadHeight() const { return m_height; }
    QCheckBox* AutoConnectorCheck() const { return m_pAutoConnector; }

    int m_nArrowHeadWidth = 8;
    int m_nArrowHeadHeight = 4;
    // An int used as a switch, 0 or 1, in the form the check box exchange takes.
    int m_bAutoConnector = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    SpinEdit m_width;
    SpinEdit m_height;
    QCheckBox* m_pAutoConnector;
};
