#pragma once
// "Chart Line Style Settings": the dash style of each of the twelve series and of the grid
// lines, the series and axis line widths and the pie thickness.
#include "chart/CGraphObject.h"
#include "chart/ChartDialogControls.h"
#include "platform/mfc/CDialog.h"

#include <cstdint>

class QComboBox;

class CChartLineSettingDlg : public CDialog {
public:
    static constexpr int IDD = 117;
    static constexpr int IDC_GRIDLINE = 1185;
    // The combos of "Series 1:" to "Series 12:".
    static constexpr int kSeriesCombos[CGraphObject::kMaxSeries] = {1183, 1014, 1015, 1016, 1017, 1018,
                                                                    1019, 1020, 1021, 1022, 1023, 1024};
    // The series styles by list row; the grid's list adds "NoGridLine" (5, no grid lines).
    static constexpr const char* kLineStyles[] = {"Solid", "Dash", "DashDot", "DashDotDot", "DotDot", "NoGridLine"};
    static constexpr int kSeriesStyleCount = 5;

    // A width with its edit, up-down, range and start.
    struct WidthRow {
        const char* pszCaption;
        int nEdit, nSpin, nLower, nUpper, nStart;
    };
    static constexpr WidthRow kWidths[3] = {
        {"Series Linewidth:", 1133, 1189, 1, 6, 1},
        {"Axis Linewidth:", 1134, 1026, 1, 6, 1},
        {"Pie Thickness:", 1632, 1337, 5, 50, 10},
    };

    explicit CChartLineSettingDlg(QWidget* parent = nullptr);
    ~CChartLineSettingDlg() override;

    // The twelve series styles, the grid style, the two widths and the pie thickness.
    void LoadFrom(const CGraphObject& chart);
    void ApplyTo(CGraphObject& chart) const;

    BOOL OnInitDialog() override;
    // Series combo `series` (0..11) or, for -1, the grid combo: its row into its member.
    void OnSelchangeStyle(int series);
    void OnDeltaposWidth(int row);

    QComboBox* SeriesCombo(int series) const { return m_apSeries[series]; }
    QComboBox* GridCombo() const { return m_pGrid; }
    const chart_dialog::SpinEdit& Width(int row) const { return m_aWidths[row]; }

    int32_t m_anLineStyle[CGraphObject::kMaxSeries] = {};
    int32_t m_nGridlineStyle = 0;
    int32_t m_nSeriesLineWidth = 1;
    int32_t m_nAxisLineWidth = 1;
    int32_t m_nPieThickness = 10;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int32_t& WidthOf(int row);

    QComboBox* m_apSeries[CGraphObject::kMaxSeries] = {};
    QComboBox* m_pGrid;
    chart_dialog::SpinEdit m_aWidths[3];
};
