/*
 * Offers the candidate column names as the source list and, on OK, replaces them in m_astrNames
 * with the names in the target list.
 */
#include "table/dialogs/CSelectDataDlg.h"

#include "platform/mfc/AfxMessageBox.h"

#include <QGridLayout>
#include <QLabel>

CSelectDataDlg::CSelectDataDlg(QWidget* parent)
    : CColumnPickerDlg(QStringLiteral("Select Columns"), QStringLiteral("Source"), QStringLiteral("Target"), parent)
{
    Layout()->addWidget(new QLabel(QStringLiteral("Note: You must select numerical columns")), 0, 0);
}

BOOL CSelectDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillSourceList();
    return TRUE;
}

void CSelectDataDlg::OnOK()
{
    // Cleared first so the candidates do not remain among the results; an empty target list gives
    // an empty array and still ends with IDOK.
    m_astrNames.RemoveAll();
    for (const QString& name : TargetNames())
        m_astrNames.Add(CString(name));
    EndDialog(IDOK);
}
