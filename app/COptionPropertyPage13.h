/*
 * Declares a dialog that keeps two numbers as plain fields, each shown and edited through its own
 * spin edit.
 */
#pragma once
// Options page "Curve Smoothing": freehand point spacing and the floor-plan wall thickness.
#include "app/OptionPageControls.h"
#include "platform/mfc/CDialog.h"

class COptionPropertyPage13 : public CDialog {
public:
    static constexpr int IDD = 1496;
    explicit COptionPropertyPage13(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const SpinEdit& Smoothing() const { return m_smooth; }
    const SpinEdit& WallThickness() const { return m_wall; }

    // These starting values give way to the profile or the globals in OnInitDialog.
    int m_nBrushSmooth = 30;
    int m_nWallThickness = 6;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    SpinEdit m_smooth;
    SpinEdit m_wall;
};
