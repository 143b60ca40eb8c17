#pragma once
// "Adjust Chart's Size and Position ": enlarges and moves the plot inside the chart's
// rectangle, with a preview of a copy of the chart that follows every change.
#include "chart/ChartDialogControls.h"
#include "platform/mfc/CDialog.h"

#include <cstdint>

class CGraphObject;
class CSampleChartButton;

class CChartPositionDlg : public CDialog {
public:
    static constexpr int IDD = 1326;
    static constexpr int IDC_PREVIEW = 999;

    // An edit with its up-down and range, in the order grow x, grow y, move x, move y.
    struct ValueRow {
        int nEdit, nSpin, nLower, nUpper;
        bool bDigitsOnly;
    };
    static constexpr ValueRow kValues[4] = {
        {1135, 1191, 0, 20, true},
        {1136, 1192, 0, 10, true},
        {1133, 1189, -200, 200, false},
        {1134, 1190, -100, 100, false},
    };

    explicit CChartPositionDlg(QWidget* parent = nullptr);
    // Frees the preview copy.
    ~CChartPositionDlg() override;

    // The chart's size factors (as ten times their value) and offsets, and a copy of it for the
    // preview, which the dialog owns.
    void LoadFrom(const CGraphObject& chart);
    // The size factors (0.1 times the values, in single precision) and offsets into `chart`.
    void ApplyTo(CGraphObject& chart) const;

    BOOL OnInitDialog() override;
    // An up-down moved: its value into its member, then the preview.
    void OnDeltapos(int row);
    // An edit changed: all four members from the edits, then the preview.
    void OnChangeEdit();

    const chart_dialog::SpinEdit& Value(int row) const { return m_aValues[row]; }
    CSampleChartButton* PreviewButton() const { return m_pPreview; }

    int32_t m_nGrowX = 0;
    int32_t m_nGrowY = 0;
    int32_t m_nMoveX = 0;
    int32_t m_nMoveY = 0;
    CGraphObject* m_pPreviewChart = nullptr;   // owned

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int32_t& ValueOf(int row);
    // The members into the preview copy, then a repaint of the preview.
    void UpdatePreview();

    chart_dialog::SpinEdit m_aValues[4];
    CSampleChartButton* m_pPreview;
};
