#pragma once
// "Chart Color Selection": the chart's border, background, bar border, legend, axis and
// gridline colours, the twelve series colours and the bar fill style.
#include "chart/CGraphObject.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

class CColorPickerButton;
class QRadioButton;

class CChartColorSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 308;
    static constexpr int IDC_BORDER = 1166, IDC_BACKGROUND = 1167, IDC_BAR_BORDER = 1168, IDC_LEGEND = 1171,
                         IDC_AXIS = 1179, IDC_GRIDLINE = 1180;
    static constexpr int IDC_SOLID_FILL = 1131, IDC_GRADIENT_FILL = 1178, IDC_TUBE_FILL = 1023;
    static constexpr int kPickerCount = 6 + CGraphObject::kMaxSeries;

    // One picker: its control id and caption; series pickers name their series.
    struct PickerRow {
        int nId;
        const char* pszCaption;
        int nSeries;   // -1 for the six frame colours
    };
    // In the dialog's order: the six frame colours, then "Series 1:" to "Series 12:".
    static constexpr PickerRow kPickers[kPickerCount] = {
        {1166, "Border:", -1},     {1167, "Background:", -1}, {1168, "Bar Border:", -1}, {1171, "Legend:", -1},
        {1179, "Axis:", -1},       {1180, "Gridline:", -1},   {1172, "Series 1:", 0},    {1173, "Series 2:", 1},
        {1174, "Series 3:", 2},    {1175, "Series 4:", 3},    {1176, "Series 5:", 4},    {1177, "Series 6:", 5},
        {1181, "Series 7:", 6},    {1182, "Series 8:", 7},    {1183, "Series 9:", 8},    {1184, "Series 10:", 9},
        {1185, "Series 11:", 10},  {1186, "Series 12:", 11},
    };

    explicit CChartColorSelectionDlg(QWidget* parent = nullptr);
    ~CChartColorSelectionDlg() override;

    // The six colours, the twelve series colours and the bar fill style, in and out.
    void LoadFrom(const CGraphObject& chart);
    void ApplyTo(CGraphObject& chart) const;

    BOOL OnInitDialog() override;
    // A picker's choice: its colour into its member.
    void OnSelEndOk(int id);
    void OnSolidFill();
    void OnGradientFill();
    void OnTubeFill();

    CColorPickerButton* Picker(int id) const;
    QRadioButton* FillButton(int id) const;

    COLORREF m_clrBorder = 0;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrBarBorder = 0;
    COLORREF m_clrLegend = 0;
    COLORREF m_clrAxis = 0;
    COLORREF m_clrGridline = 0;
    COLORREF m_aclrSeries[CGraphObject::kMaxSeries] = {};
    int32_t m_nBarFillStyle = 0;   // 0 solid, 1 gradient, 2 tube

private:
    // The member a picker shows and sets.
    COLORREF& ColorOf(int index);

    CColorPickerButton* m_apPickers[kPickerCount] = {};
    QRadioButton* m_pSolid;
    QRadioButton* m_pGradient;
    QRadioButton* m_pTube;
};
