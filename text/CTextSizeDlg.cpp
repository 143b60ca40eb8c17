/*
 * Lets the user pick a font size from a list or type one. The constructor builds the controls,
 * OnInitDialog fills the list and then shows m_strSize, and DoDataExchange links that string with
 * the box.
 */
#include "text/CTextSizeDlg.h"

#include "platform/ui/EditableCombo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CTextSizeDlg::CTextSizeDlg(QWidget* parent) : CDialog(parent), m_pSizeList(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Font Size Selection"));
    m_pSizeList->setObjectName(QString::number(IDC_SIZE_LIST));
    // A typed size stays what it is: the list neither completes it nor takes it in.
    MakeEditableWithoutCompletion(*m_pSizeList);
    m_pSizeList->setInsertPolicy(QComboBox::NoInsert);
    m_pSizeList->setMaxVisibleItems(12);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Font Size:"), this);
    label->setBuddy(m_pSizeList);
    row->addWidget(label);
    row->addWidget(m_pSizeList, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTextSizeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTextSizeDlg::reject);
    layout->addWidget(buttons);
}

BOOL CTextSizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Emptied first, so that running the dialog again does not double the entries.
    m_pSizeList->clear();
    for (int32_t size : kSizes)
        m_pSizeList->addItem(QString::number(size));
    // Must come after the filling: the first item added to an empty combo box becomes current and
    // would replace the text shown.
    UpdateData(false);
    m_pSizeList->setFocus();
    return TRUE;
}

void CTextSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_pSizeList, m_strSize);
}
