#include "table/dialogs/CSelectExcelSheetDlg.h"

CSelectExcelSheetDlg::CSelectExcelSheetDlg(QWidget* parent)
    : CTableSourceDlg(QStringLiteral("Select Sheet"), QStringLiteral("Sheet"), parent)
{
}

TableSource::Kind CSelectExcelSheetDlg::SourceKind() const { return TableSource::WorkbookKind(m_strPath.ToQString()); }

void CSelectExcelSheetDlg::OnColumnsRead()
{
    for (ColumnEntry& e : m_columns)
        e = ColumnEntry();
    // The first hundred fields have an entry; the source list shows them all.
    for (int i = 0; i < m_astrNames.GetSize() && i < kColumnTableSize; ++i) {
        m_columns[i].name = CString(m_astrNames.GetAt(i).ToQString().left(kColumnNameChars));
        m_columns[i].position = i;
    }
}

bool CSelectExcelSheetDlg::PrepareRecords(const QStringList& chosen, QString* error)
{
    for (ColumnEntry& e : m_columns) {
        bool wanted = false;
        for (const QString& name : chosen)
            wanted = wanted || e.name.ToQString().compare(name, Qt::CaseInsensitive) == 0;
        if (!wanted)
            e.position = -1;
    }
    // The sheet's records keep their fields; the chosen ones are taken in the chosen order.
    return Source()->Select(m_strTable.ToQString(), chosen, error);
}
