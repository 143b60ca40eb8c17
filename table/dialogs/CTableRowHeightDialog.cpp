/*
 * Sets up the shared size list for row heights, with a capacity of 500 and even distribution on at
 * first.
 */
#include "table/dialogs/CTableRowHeightDialog.h"

CTableRowHeightDialog::CTableRowHeightDialog(QWidget* parent)
    : CTableSizeListDlg(kCapacity, QStringLiteral("Table Row Height Setting"), QStringLiteral("Row Subheading"), 250,
                        QStringLiteral("Row Height"), QStringLiteral("Row Height:"),
                        QStringLiteral("Distribute Row Evenly"), parent)
{
    m_bDistribute = TRUE;
}
