#pragma once
// What the workbook and database dialogs share: the file's sheets or tables in a combo, the
// chosen one's columns in the source list, and OK building a form table on the current page
// from the chosen columns of every record under a heading row of their names. A file or
// table that cannot be read gives one message and adds nothing.
#include "platform/db/TableSource.h"
#include "table/dialogs/CColumnPickerDlg.h"

#include <memory>

class CTableObject;
class QComboBox;

class CTableSourceDlg : public CColumnPickerDlg {
public:
    static constexpr int IDC_SOURCE_COMBO = 1012;
    ~CTableSourceDlg() override;

    // Opens the file, lists its tables, chooses the first and shows its columns; a file that
    // cannot be opened is reported and the dialog ends with IDCANCEL.
    BOOL OnInitDialog() override;
    // The combo's selection change: the chosen table is read again and its columns shown;
    // the target list stays.
    void OnSelChangeSource();
    // Builds the table when the source has records; ends with IDOK. A chosen name the
    // current table lacks is reported and the dialog stays open.
    void OnOK() override;

    QComboBox* SourceCombo() const { return m_pCombo; }

    // Set by the caller before the dialog runs.
    CString m_strPath;
    // The chosen sheet or table.
    CString m_strTable;
    int m_nColumns = 0;
    int m_nRecords = 0;
    // The table OK appended to the page (owned by it), null when none was made.
    CTableObject* m_pImported = nullptr;

protected:
    CTableSourceDlg(const QString& caption, const QString& comboLabel, QWidget* parent);
    virtual TableSource::Kind SourceKind() const = 0;
    // Called after the chosen table's columns were read into m_astrNames.
    virtual void OnColumnsRead() {}
    // Makes the source's current table hold the chosen columns in order; false with a
    // message when it cannot.
    virtual bool PrepareRecords(const QStringList& chosen, QString* error) = 0;

    TableSource* Source() const { return m_pSource.get(); }

private:
    bool ReadChosenTable(QString* error);
    // The error of the source, once, in the dialog's words.
    void Report(const QString& error) const;

    QComboBox* m_pCombo;
    std::unique_ptr<TableSource> m_pSource;
};
