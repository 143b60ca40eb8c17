#include "view/CPageTitleDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CPageTitleDialog::CPageTitleDialog(QWidget* parent) : CDialog(parent), m_pEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Input Page Title"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Page Title:"), this));
    m_pEdit->setObjectName(QStringLiteral("1133"));
    layout->addWidget(m_pEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPageTitleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPageTitleDialog::reject);
    layout->addWidget(buttons);
}

BOOL CPageTitleDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return TRUE;
}

void CPageTitleDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pEdit, m_strText);
}
