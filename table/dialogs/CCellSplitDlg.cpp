#include "table/dialogs/CCellSplitDlg.h"

#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/DataExchange.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

CCellSplitDlg::CCellSplitDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Cell Split Dialog"));
    m_number = MakeSpinEdit(2, 20, 2, [this](int pos) {
        m_nNumber = pos;
        m_number.edit->setText(DDX_FormatInt(m_nNumber));
    });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Number:")), 0, 0);
    grid->addWidget(SpinEditBox(m_number), 0, 1);
    const char* names[] = {"Split to Number of Columns", "Split to Number of Rows"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(names[i]));
        m_orientation.append(radio);
        grid->addWidget(radio, 1 + i, 0, 1, 2);
        connect(radio, &QRadioButton::clicked, this, [this, i] { m_nOrientation = i; });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 3, 0, 1, 2);
}

BOOL CCellSplitDlg::OnInitDialog()
{
    m_number.spin->SetRange(2, 20);
    m_number.spin->SetPos(2);
    UpdateData(false);
    return TRUE;
}

void CCellSplitDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_number.edit, m_nNumber);
    DDX_Radio(pDX, m_orientation, m_nOrientation);
}
