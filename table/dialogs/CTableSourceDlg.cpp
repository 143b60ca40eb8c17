/*
 * Imports a table picked from a data source. OnInitDialog opens the source and reads its first
 * table, each choice in the combo goes through ReadChosenTable again, and OnOK copies the chosen
 * columns of the records into a new CTableObject. m_pSource is shared by all these steps and stays
 * null when opening fails, so later handlers test it first. IDOK alone does not mean a table was
 * made; m_pImported tells that.
 */
#include "table/dialogs/CTableSourceDlg.h"

#include "platform/mfc/AfxMessageBox.h"
#include "table/CTableObject.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

CTableSourceDlg::CTableSourceDlg(const QString& caption, const QString& comboLabel, QWidget* parent)
    : CColumnPickerDlg(caption, QStringLiteral("Source Field"), QStringLiteral("Target Field"), parent),
      m_pCombo(new QComboBox)
{
    Layout()->addWidget(new QLabel(comboLabel), 0, 0);
    Layout()->addWidget(m_pCombo, 0, 1);
    Layout()->setColumnStretch(1, 1);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the first table
    // needs its own read in OnInitDialog.
    connect(m_pCombo, &QComboBox::activated, this, [this](int) { OnSelChangeSource(); });
}

CTableSourceDlg::~CTableSourceDlg() = default;

void CTableSourceDlg::Report(const QString& error) const
{
    AfxMessageBox(CString(error.isEmpty() ? QStringLiteral("The data cannot be read.") : error), MB_OK | MB_ICONWARNING);
}

BOOL CTableSourceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    QString error;
    m_pSource = TableSource::Open(SourceKind(), m_strPath.ToQString(), &error);
    if (!m_pSource) {
        Report(error);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const QSignalBlocker quiet(m_pCombo);
    m_pCombo->addItems(m_pSource->ListTables());
    if (m_pCombo->count() > 0)
        m_pCombo->setCurrentIndex(0);
    // With no tables the text is empty and nothing is read.
    m_strTable = CString(m_pCombo->currentText());
    if (!m_strTable.IsEmpty() && !ReadChosenTable(&error))
        Report(error);
    return TRUE;
}

bool CTableSourceDlg::ReadChosenTable(QString* error)
{
    // Cleared before opening, so a failed read leaves no names of the previous table behind; the
    // two calls below run in either case.
    m_astrNames.RemoveAll();
    const bool ok = m_pSource->OpenTable(m_strTable.ToQString(), error);
    if (ok)
        for (const QString& name : m_pSource->ColumnNames())
            m_astrNames.Add(CString(name));
    FillSourceList();
    OnColumnsRead();
    return ok;
}

void CTableSourceDlg::OnSelChangeSource()
{
    if (!m_pSource)
        return;
    m_strTable = CString(m_pCombo->currentText());
    QString error;
    if (!ReadChosenTable(&error))
        Report(error);
}

void CTableSourceDlg::OnOK()
{
    const QStringList chosen = TargetNames();
    m_nColumns = int(chosen.size());
    m_nRecords = 0;
    m_pImported = nullptr;
    // Nothing to import still closes with IDOK, with m_nRecords 0 and m_pImported null.
    if (!m_pSource || chosen.isEmpty() || m_strTable.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    QString error;
    if (!PrepareRecords(chosen, &error)) {
        Report(error);
        return;
    }
    TableSource& source = *m_pSource;
    m_nRecords = source.RecordCount();
    if (m_nRecords > 0) {
        // The extra row is the heading. Adding it in 64 bits keeps the largest int count from
        // overflowing before the limits are tested.
        if (!CTableObject::FitsImportLimits(int64_t(m_nRecords) + 1, m_nColumns)) {
            Report(QStringLiteral("%1 holds more than a table can take (%2 rows, %3 columns, %4 cells).")
                       .arg(m_strTable.ToQString())
                       .arg(CTableObject::kImportMaxRows)
                       .arg(CTableObject::kImportMaxColumns)
                       .arg(CTableObject::kImportMaxCells));
            EndDialog(IDOK);
            return;
        }
        // The same limits passed just above, so this does not return null.
        CTableObject* table = CTableObject::CreateImportedTable(m_nRecords + 1, m_nColumns);
        for (int j = 0; j < m_nColumns; ++j)
            CopyToFixed(table->CellAt(0, j)->szText, chosen[j]);
        int k = 1;
        // Two bounds: a source yielding more records than it counted cannot write past the last
        // row, and one yielding fewer leaves the remaining rows as created.
        for (source.MoveFirst(); !source.AtEnd() && k <= m_nRecords; source.Next(), ++k)
            for (int j = 0; j < m_nColumns; ++j)
                CopyToFixed(table->CellAt(k, j)->szText, source.ValueText(j));
        // A refused table has already been deleted by the call, so its pointer is kept only on
        // success.
        if (CTableObject::AppendImportedTable(table))
            m_pImported = table;
    }
    EndDialog(IDOK);
}
