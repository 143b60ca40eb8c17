#include "table/dialogs/CFormTableDesignDlg.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/DataExchange.h"
#include "table/dialogs/CTableDesignDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CFormTableDesignDlg::CFormTableDesignDlg(QWidget* parent)
    : CDialog(parent), m_pClose(new QPushButton(QStringLiteral("Close"))),
      m_pFormated(new QPushButton(QStringLiteral("Formated Table")))
{
    setWindowTitle(QStringLiteral("Table Design"));
    m_rows = MakeSpinEdit(1, 100, 5, [this](int pos) {
        m_nRows = pos;
        RefreshEdits();
    });
    m_columns = MakeSpinEdit(1, 50, 5, [this](int pos) {
        m_nColumns = pos;
        RefreshEdits();
    });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Rows:")), 0, 0);
    grid->addWidget(SpinEditBox(m_rows), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Columns:")), 1, 0);
    grid->addWidget(SpinEditBox(m_columns), 1, 1);
    grid->addWidget(m_pClose, 2, 1);
    grid->addWidget(m_pFormated, 2, 0);
    m_pFormated->setVisible(false);
    m_pClose->setDefault(true);
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pFormated, &QPushButton::clicked, this, [this] { OnFormatedTable(); });
}

BOOL CFormTableDesignDlg::OnInitDialog()
{
    m_rows.spin->SetPos(5);
    m_columns.spin->SetPos(5);
    UpdateData(false);
    return TRUE;
}

void CFormTableDesignDlg::OnFormatedTable()
{
    CTableDesignDlg design(this);
    design.m_nRows = m_nRows;
    design.m_nColumns = m_nColumns;
    if (design.DoModal() != IDOK)
        return;
    m_nDesign = design.m_nDesign;
    m_nRows = design.m_nRows;
    m_nColumns = design.m_nColumns;
    m_bNoTitle = design.m_bNoTitle;
    m_bNoColumnHeadings = design.m_bNoColumnHeadings;
    m_bTotalRow = design.m_bTotalRow;
    m_bTotalColumn = design.m_bTotalColumn;
    m_nColumnWidthMode = design.m_nColumnWidthMode;
    m_nRowHeightMode = design.m_nRowHeightMode;
    RefreshEdits();
}

void CFormTableDesignDlg::RefreshEdits()
{
    m_rows.edit->setText(DDX_FormatInt(m_nRows));
    m_columns.edit->setText(DDX_FormatInt(m_nColumns));
}

void CFormTableDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_rows.edit, m_nRows);
    DDX_Text(pDX, m_columns.edit, m_nColumns);
}
