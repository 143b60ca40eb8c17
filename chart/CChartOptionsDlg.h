#pragma once
// "Options": whether the chart shows its title, its values, whole-number values and minor grid
// lines; where its legend and its value-axis title stand; the coordinate style.
#include "platform/mfc/CDialog.h"

#include <cstdint>
#include <iterator>

class CGraphObject;
class QCheckBox;
class QRadioButton;

class CChartOptionsDlg : public CDialog {
public:
    static constexpr int IDD = 310;
    static constexpr int IDC_HIDE_TITLE = 1136, IDC_SHOW_VALUES = 1184, IDC_INTEGER_VALUES = 1190,
                         IDC_MINOR_GRID = 1634;

    // A radio: its control id, caption, the member it sets (0 legend, 1 title, 2 coordinate)
    // and the value.
    struct RadioRow {
        int nId;
        const char* pszCaption;
        int nGroup;
        int32_t nValue;
    };
    static constexpr RadioRow kRadios[] = {
        {1111, "Top", 0, 2},       {1112, "Right", 0, 1}, {1180, "Bottom", 0, 3},    {1275, "Hide", 0, 4},
        {1181, "Left", 1, 1},      {1182, "Top", 1, 2},   {1186, "Style One", 2, 0}, {1187, "Style Two", 2, 1},
    };

    explicit CChartOptionsDlg(QWidget* parent = nullptr);
    ~CChartOptionsDlg() override;

    // The seven options, in and out.
    void LoadFrom(const CGraphObject& chart);
    void ApplyTo(CGraphObject& chart) const;

    BOOL OnInitDialog() override;
    void OnRadio(int id);

    QCheckBox* Check(int id) const;
    QRadioButton* Radio(int id) const;

    BOOL m_bHideTitle = FALSE;
    BOOL m_bShowValues = FALSE;
    BOOL m_bIntegerValues = FALSE;
    BOOL m_bShowMinorGrid = FALSE;
    int32_t m_nLegendPosition = 2;   // 2 top, 1 right, 3 bottom, 4 hide
    int32_t m_nYTitlePosition = 1;   // 1 left, 2 top
    int32_t m_nCoordinateStyle = 0;  // 0 style one, 1 style two

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int32_t& GroupValue(int group);

    QCheckBox* m_pHideTitle;
    QCheckBox* m_pShowValues;
    QCheckBox* m_pIntegerValues;
    QCheckBox* m_pMinorGrid;
    QRadioButton* m_apRadios[std::size(kRadios)] = {};
};
