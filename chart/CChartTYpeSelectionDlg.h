#pragma once
// "Chart Type Selection": one of the 47 chart types from a list with its preview, the number
// of series and of segments (the chart's categories), and how the background is filled.
#include "chart/ChartDialogControls.h"
#include "platform/mfc/CDialog.h"

#include <cstdint>

class CGraphObject;
class QLabel;
class QListWidget;
class QRadioButton;

class CChartTYpeSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 304;
    static constexpr int IDC_TYPE_LIST = 1095, IDC_PREVIEW = 1164;
    static constexpr int IDC_SERIES = 1133, IDC_SERIES_SPIN = 1165, IDC_SEGMENTS = 1163, IDC_SEGMENTS_SPIN = 1026;
    static constexpr int IDC_SOLID_FILL = 1111, IDC_LINEAR_GRADIENT_FILL = 1112, IDC_TRANSPARENT = 1023;
    // The counts a chart holds: typed counts outside them are refused at OK.
    static constexpr int kMaxSeries = 12, kMaxSegments = 100;

    explicit CChartTYpeSelectionDlg(QWidget* parent = nullptr);
    ~CChartTYpeSelectionDlg() override;

    // The chart's type, counts and fill, as the Style command hands them in.
    void LoadFrom(const CGraphObject& chart);

    BOOL OnInitDialog() override;
    // The 47 row texts in type order.
    void FillTypeList();
    // The preview of `type`, sized to its picture, its top-left corner kept.
    void ShowPreview(int32_t type);
    void OnSelchangeTypeList();
    void OnDeltaposSegments();
    void OnDeltaposSeries();
    void OnSolidFill();
    void OnLinearGradientFill();
    void OnTransparent();

    QListWidget* TypeList() const { return m_pTypeList; }
    QLabel* Preview() const { return m_pPreview; }
    const chart_dialog::SpinEdit& Series() const { return m_series; }
    const chart_dialog::SpinEdit& Segments() const { return m_segments; }
    QRadioButton* FillButton(int id) const;
    // The picture the preview shows: the number of its type's art, 0 for none.
    int PreviewBitmap() const { return m_nPreviewBitmap; }

    int32_t m_nSeries = 3;
    int32_t m_nSegments = 4;
    int32_t m_nChartType = 0;
    int32_t m_nFillType = 1;   // 1 solid, 2 linear gradient, 0 transparent
    // The most segments OK accepts: the list's 100, or the count the dialog opened with when
    // larger (set when it opens).
    int32_t m_nMaxSegments = kMaxSegments;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QListWidget* m_pTypeList;
    QLabel* m_pPreview;
    chart_dialog::SpinEdit m_series;
    chart_dialog::SpinEdit m_segments;
    QRadioButton* m_pSolid;
    QRadioButton* m_pLinear;
    QRadioButton* m_pTransparent;
    int m_nPreviewBitmap = 0;
};
