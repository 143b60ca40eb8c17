#pragma once
// "3D Revolve": turns the current curve about a vertical axis into a lathe-turned solid and
// sets how: the sweep, its step, the tilt of the rings, the turn of the whole figure, the
// axis, the light, the shading, the spread of the rings and their edges.
#include "platform/mfc/CDialog.h"

#include <array>
#include <cstdint>

class CCurveObject;
class CSpinButtonCtrl;
class QCheckBox;
class QLineEdit;

class CRevolveDlg : public CDialog {
public:
    enum ControlId {
        kRevolve = 2001,
        kStartAngle = 2002,
        kEndAngle,
        kAngleStep,
        kTilt,
        kRotation,
        kAxisOffset,
        kLight,
        kSpread,
        kSpreadGrowth,
        kShaded = 2020,
        kArcEdge,
        kFirstSpin = 2030,
    };
    static constexpr int kNumberCount = kSpreadGrowth - kStartAngle + 1;

    explicit CRevolveDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;

    // The settings of `curve`, and whether it is revolved.
    void ReadFrom(const CCurveObject& curve);
    // Writes the settings into `curve` and turns the effect on or off.
    void WriteTo(CCurveObject& curve) const;

    QLineEdit* NumberEdit(int id) const;
    QCheckBox* RevolveBox() const { return m_pRevolve; }
    QCheckBox* ShadedBox() const { return m_pShaded; }
    QCheckBox* ArcEdgeBox() const { return m_pArcEdge; }

    int m_bRevolve = TRUE;
    // Start and end angle, angle step, tilt, rotation, axis offset, light, spread, growth.
    std::array<int, kNumberCount> m_aNumbers{0, 360, 1, 35, 0, 1, 0, 0, 1};
    int m_bShaded = TRUE;
    int m_bArcEdge = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QCheckBox* m_pRevolve;
    std::array<QLineEdit*, kNumberCount> m_apEdits{};
    std::array<CSpinButtonCtrl*, kNumberCount> m_apSpins{};
    QCheckBox* m_pShaded;
    QCheckBox* m_pArcEdge;
};
