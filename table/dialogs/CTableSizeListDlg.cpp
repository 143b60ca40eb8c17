/*
 * Shows a vector of named sizes as list rows and parses the rows back on OK. The constructor fixes
 * the vector's length and wires the controls; entries and m_nCount must be filled before
 * OnInitDialog builds the rows. From then on the size column's text is the working copy:
 * OnSelectItem and OnSet move text between it and the edit, and m_entries changes only when OnOK
 * reads the column. Row index and entry index stay equal for sizes, so rows must not be sorted or
 * removed.
 */
#include "table/dialogs/CTableSizeListDlg.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/NumberText.h"
#include "table/dialogs/TableDialogControls.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Six decimals: 20.5 becomes "20.500000". OnOK parses this same text, so even a size nobody edited
// comes back rounded to it.
QString SizeText(float size) { return QString::asprintf("%f", double(size)); }

}

CTableSizeListDlg::CTableSizeListDlg(int capacity, const QString& caption, const QString& nameCaption, int nameWidth,
                                     const QString& sizeCaption, const QString& editLabel,
                                     const QString& distributeLabel, QWidget* parent)
    : CDialog(parent), m_entries(size_t(capacity)),
      m_pList(MakeReportList({{nameCaption, {nameWidth, false}}, {sizeCaption, {100, true}}})), m_pEdit(new QLineEdit),
      m_pSet(new QPushButton(QStringLiteral("Set"))), m_pDistribute(new QCheckBox(distributeLabel))
{
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pList, 0, 0, 1, 3);
    grid->addWidget(new QLabel(editLabel), 1, 0);
    grid->addWidget(m_pEdit, 1, 1);
    grid->addWidget(m_pSet, 1, 2);
    grid->addWidget(m_pDistribute, 2, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The lambdas call virtual handlers, so an override in a derived dialog runs for these buttons
    // too.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 3, 0, 1, 3);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectItem(); });
    connect(m_pSet, &QPushButton::clicked, this, [this] { OnSet(); });
}

BOOL CTableSizeListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pList->clear();
    // A count outside the vector is cut to fit: 300 with 256 entries lists 256, and a negative
    // count lists none.
    const int count = std::clamp(m_nCount, 0, int(m_entries.size()));
    const int shift = HasHeadingItem() ? 1 : 0;
    if (shift && count > 0)
        new QTreeWidgetItem(m_pList, {HeadingCaption(), SizeText(m_entries[0].size)});
    // With a heading and a count of 3, the rows pair the heading with size 0, name 0 with size 1
    // and name 1 with size 2; name 2 is not shown.
    for (int k = shift; k < count; ++k)
        new QTreeWidgetItem(m_pList,
                            {m_entries[size_t(k - shift)].name.ToQString().left(kNameChars - 1), SizeText(m_entries[size_t(k)].size)});
    return TRUE;
}

void CTableSizeListDlg::OnSelectItem()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (!selected.isEmpty())
        m_pEdit->setText(selected.front()->text(1));
}

void CTableSizeListDlg::OnSet()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (!selected.isEmpty())
        selected.front()->setText(1, m_pEdit->text());
}

void CTableSizeListDlg::OnOK()
{
    // A failed exchange leaves the dialog open before an entry has been touched.
    if (!UpdateData(true))
        return;
    const int count = std::min(m_pList->topLevelItemCount(), int(m_entries.size()));
    // Row 0 writes entry 0 even when it is the heading. _wtof gives 0 for text that does not start
    // with a number.
    for (int i = 0; i < count; ++i)
        m_entries[size_t(i)].size = float(_wtof(m_pList->topLevelItem(i)->text(1)));
    EndDialog(IDOK);
}

void CTableSizeListDlg::DoDataExchange(CDataExchange* pDX)
{
    // The check is exchanged through an int that starts as exactly 0 or 1, whatever nonzero value
    // the BOOL held.
    int distribute = m_bDistribute ? 1 : 0;
    DDX_Check(pDX, m_pDistribute, distribute);
    m_bDistribute = distribute != 0;
    DDX_Text(pDX, m_pEdit, m_strSize);
}
