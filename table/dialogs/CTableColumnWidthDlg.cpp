/*
 * Sets up the shared size list for column widths, with a capacity of 100 and even distribution off
 * at first.
 */
#include "table/dialogs/CTableColumnWidthDlg.h"

CTableColumnWidthDlg::CTableColumnWidthDlg(QWidget* parent)
    : CTableSizeListDlg(kCapacity, QStringLiteral("Column Width Settings"), QStringLiteral("Column Name"), 200,
                        QStringLiteral("Column Width"), QStringLiteral("Column width:"),
                        QStringLiteral("Distribute Column Evenly"), parent)
{
    m_bDistribute = FALSE;
}
