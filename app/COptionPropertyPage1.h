#pragma once
// Options page "Ruler & Grid": the ruler unit, the drawing scale and the page grid.
#include "app/OptionPageControls.h"
#include "platform/mfc/CDialog.h"

#include <iterator>

class QCheckBox;
class QComboBox;

class COptionPropertyPage1 : public CDialog {
public:
    static constexpr int IDD = 1330;
    // The scale entries, each standing for the number it shows.
    static constexpr int kScales[] = {1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    static constexpr const char* kRulerUnits[] = {"pixel", "millimeter", "centimeter", "inch", "meter"};

    explicit COptionPropertyPage1(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const SpinEdit& GridSize() const { return m_gridSize; }
    QCheckBox* GridCheck() const { return m_pGrid; }
    QComboBox* RulerCombo() const { return m_pRuler; }
    QComboBox* ScaleCombo() const { return m_pScale; }

    int m_nGridSize = 20;
    int m_bGrid = 1;
    int m_nRulerType = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    SpinEdit m_gridSize;
    QCheckBox* m_pGrid;
    QComboBox* m_pRuler;
    QComboBox* m_pScale;
};
