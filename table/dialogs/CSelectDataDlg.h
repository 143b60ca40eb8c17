#pragma once
// "Select Columns": picks some of a table's column names, in order, for a chart.
#include "table/dialogs/CColumnPickerDlg.h"

class CSelectDataDlg : public CColumnPickerDlg {
public:
    static constexpr int IDD = 1611;

    explicit CSelectDataDlg(QWidget* parent = nullptr);

    // Shows the caller's candidate names.
    BOOL OnInitDialog() override;
    // The name array becomes the chosen names, in target-list order.
    void OnOK() override;
};
