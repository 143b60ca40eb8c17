#pragma once
// "Edit Chart Labels": the chart's title, axis titles, value-axis range, prefix and suffix,
// the numbering of the category labels, and the category and series-name texts.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <cstdint>

class CGraphObject;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class CChartDataEditDlg : public CDialog {
public:
    static constexpr int IDD = 309;
    static constexpr int IDC_TITLE = 1133, IDC_X_TITLE = 1134, IDC_Y_TITLE = 1135, IDC_SEGMENT_TEXT = 1136,
                         IDC_SERIES_NAMES = 1138, IDC_MAX_VALUE = 1403, IDC_MIN_VALUE = 1404, IDC_PREFIX = 1635,
                         IDC_SUFFIX = 1636, IDC_LABEL_START = 1348, IDC_LABEL_STEP = 1405, IDC_TEXT_LABELS = 1972;

    explicit CChartDataEditDlg(QWidget* parent = nullptr);
    ~CChartDataEditDlg() override;

    // The chart's texts and numbers, the category text and, unless the chart is a pie or a
    // doughnut, the series-name text.
    void LoadFrom(const CGraphObject& chart);
    // The texts and numbers back into the chart; the category text into its labels and, unless
    // it is a pie or a doughnut, the series-name text into its series names.
    void ApplyTo(CGraphObject& chart) const;

    QLineEdit* Edit(int id) const;
    QPlainTextEdit* SegmentText() const { return m_pSegmentText; }
    QPlainTextEdit* SeriesNames() const { return m_pSeriesNames; }
    QCheckBox* TextLabels() const { return m_pTextLabels; }

    CString m_strTitle;
    CString m_strXTitle;
    CString m_strYTitle;
    CString m_strSegmentText;
    CString m_strSeriesNames;
    float m_fMaxValue = 0.0f;
    float m_fMinValue = 0.0f;
    CString m_strValuePrefix;
    CString m_strValueSuffix;
    int32_t m_nLabelStart = 1;
    int32_t m_nLabelStep = 1;
    BOOL m_bTextLabels = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pTitle;
    QLineEdit* m_pXTitle;
    QLineEdit* m_pYTitle;
    QPlainTextEdit* m_pSegmentText;
    QPlainTextEdit* m_pSeriesNames;
    QLineEdit* m_pMaxValue;
    QLineEdit* m_pMinValue;
    QLineEdit* m_pPrefix;
    QLineEdit* m_pSuffix;
    QLineEdit* m_pLabelStart;
    QLineEdit* m_pLabelStep;
    QCheckBox* m_pTextLabels;
};
