#pragma once
// Options page "Chart Series Color": the twelve default colours of chart series.
#include "platform/mfc/CDialog.h"
#include "core/ViewSettings.h"

class CColorPickerButton;

class COptionPropertyPage5 : public CDialog {
public:
    static constexpr int IDD = 1334;
    static constexpr int kFirstPickerId = 1850;
    // Building the page reads the stored colours into the page and the series colours.
    explicit COptionPropertyPage5(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CColorPickerButton* Picker(int series) const { return m_pPickers[series]; }

    COLORREF m_clrSeries[kSeriesColorCount] = {};
    BOOL m_bChanged = FALSE;

private:
    void OnColorChanged();

    CColorPickerButton* m_pPickers[kSeriesColorCount];
};
