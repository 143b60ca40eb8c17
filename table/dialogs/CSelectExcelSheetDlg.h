#pragma once
// "Select Sheet": columns of a sheet of an Excel workbook (.xls, or .xlsx when the path ends
// in "x") into a new form table.
#include "table/dialogs/CTableSourceDlg.h"

class CSelectExcelSheetDlg : public CTableSourceDlg {
public:
    static constexpr int IDD = 1639;
    static constexpr int kColumnTableSize = 100;
    static constexpr int kColumnNameChars = 127;

    explicit CSelectExcelSheetDlg(QWidget* parent = nullptr);

    // One entry of the column table: a field's name (at most 127 characters) and its
    // position, -1 when the entry is empty or its column was not chosen.
    struct ColumnEntry {
        CString name;
        int position = -1;
    };
    ColumnEntry m_columns[kColumnTableSize];

protected:
    TableSource::Kind SourceKind() const override;
    void OnColumnsRead() override;
    bool PrepareRecords(const QStringList& chosen, QString* error) override;
};
