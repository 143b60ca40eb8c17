/*
 * Hands the table name and chosen columns to the source's Select and returns its result unchanged.
 */
#include "table/dialogs/CSelectTableDataDlg.h"

CSelectTableDataDlg::CSelectTableDataDlg(QWidget* parent)
    : CTableSourceDlg(QStringLiteral("Select Data"), QStringLiteral("Table"), parent)
{
}

bool CSelectTableDataDlg::PrepareRecords(const QStringList& chosen, QString* error)
{
    return Source()->Select(m_strTable.ToQString(), chosen, error);
}
