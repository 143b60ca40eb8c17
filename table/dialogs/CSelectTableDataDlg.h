#pragma once
// "Select Data": columns of a table of an Access database (.mdb) into a new form table.
#include "table/dialogs/CTableSourceDlg.h"

class CSelectTableDataDlg : public CTableSourceDlg {
public:
    static constexpr int IDD = 1638;

    explicit CSelectTableDataDlg(QWidget* parent = nullptr);

protected:
    TableSource::Kind SourceKind() const override { return TableSource::Kind::Access; }
    bool PrepareRecords(const QStringList& chosen, QString* error) override;
};
