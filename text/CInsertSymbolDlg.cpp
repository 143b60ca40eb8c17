#include "text/CInsertSymbolDlg.h"

#include "libraries/CXCharGrid.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CInsertSymbolDlg::CInsertSymbolDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    m_pGridPlace = new QWidget(this);
    m_pGridPlace->setMinimumSize(16 * 28 + 4, 8 * 28 + 4);
    layout->addWidget(m_pGridPlace);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    m_pInsert = new QPushButton(QStringLiteral("Insert"), this);
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(m_pInsert);
    buttons->addWidget(m_pCancel);
    layout->addLayout(buttons);
    connect(m_pInsert, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
}

BOOL CInsertSymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pGrid) {
        m_pGrid = new CXCharGrid(m_pGridPlace);
        m_pGrid->m_bCompact = TRUE;
        m_pGrid->CreateGridWindow(QPoint(0, 0), [this](int notification, int row, int column) {
            if (notification == CXCharGrid::kLeftClicked || notification == CXCharGrid::kRightClicked)
                OnGridClicked(row, column);
        });
        m_pGrid->SetFontName(CString(QStringLiteral("Arial")));
    }
    return TRUE;
}

void CInsertSymbolDlg::OnGridClicked(int32_t row, int32_t column) { m_nChar = kFirstCode + 16 * row + column; }
