#pragma once
// "Table Design" for a new grid table: its rows and columns, closed with "Close". A hidden
// "Formated Table" button opens the full design dialog and takes its choices back.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinTypes.h"
#include "table/dialogs/TableDialogControls.h"

class QPushButton;

class CFormTableDesignDlg : public CDialog {
public:
    static constexpr int IDD = 1267;

    explicit CFormTableDesignDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // The hidden button: the design dialog with this dialog's counts; its OK brings back the
    // design, counts, flags and size modes.
    void OnFormatedTable();

    const SpinEdit& RowsEdit() const { return m_rows; }
    const SpinEdit& ColumnsEdit() const { return m_columns; }
    QPushButton* CloseButton() const { return m_pClose; }
    QPushButton* FormatedTableButton() const { return m_pFormated; }

    int m_nRows = 5;
    int m_nColumns = 5;
    int m_nDesign = 752;
    BOOL m_bNoTitle = TRUE;
    BOOL m_bNoColumnHeadings = TRUE;
    BOOL m_bTotalRow = FALSE;
    BOOL m_bTotalColumn = FALSE;
    int m_nColumnWidthMode = 0;
    int m_nRowHeightMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void RefreshEdits();

    SpinEdit m_rows, m_columns;
    QPushButton* m_pClose;
    QPushButton* m_pFormated;
};
