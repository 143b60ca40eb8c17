/*
 * Edits three parallel string lists, holding names, major-subheading texts and markers, for either
 * the columns or the rows. m_nMode picks the set through Names(), Spans() and Markers(), and
 * FillList shows it with one item per name, so a list position is also the array index. OnAdd and
 * OnRemove change the shown items and the arrays as soon as a button is pressed, without waiting
 * for OK. Only the typed text and the check box go through DoDataExchange.
 */
#include "table/dialogs/CTableDataInputDialog.h"

#include "platform/mfc/AfxMessageBox.h"
#include "table/dialogs/TableDialogControls.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Sets entry `index` of `list`, growing it with empty entries when it is shorter.
void Put(CStringArray& list, int index, const QString& text)
{
    // A list of size 1 and index 3 gets three empty entries, so its size is 4 when SetAt runs.
    while (list.GetSize() <= index)
        list.Add(CString());
    list.SetAt(index, CString(text));
}

}

CTableDataInputDialog::CTableDataInputDialog(QWidget* parent)
    : CDialog(parent),
      m_pList(MakeReportList({{QStringLiteral("Subheading "), {200, false}},
                              {QStringLiteral("Major Subheading"), {190, false}},
                              {QStringLiteral("Subheading Type"), {10, false}}},
                             true)),
      m_pSpan(new QLineEdit), m_pMajorOnly(new QCheckBox(QStringLiteral("Show major subheading only"))),
      m_pAdd(new QPushButton(QStringLiteral("Add"))), m_pRemove(new QPushButton(QStringLiteral("Remove")))
{
    setWindowTitle(QStringLiteral("Edit Table Subheadings"));
    m_pList->setAlternatingRowColors(true);
    auto* grid = new QGridLayout(this);
    m_pModes[0] = new QRadioButton(QStringLiteral("Column"));
    m_pModes[1] = new QRadioButton(QStringLiteral("Row"));
    grid->addWidget(m_pModes[0], 0, 0);
    grid->addWidget(m_pModes[1], 0, 1);
    grid->addWidget(m_pList, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Major Subheading:")), 2, 0);
    grid->addWidget(m_pSpan, 2, 1, 1, 3);
    grid->addWidget(m_pMajorOnly, 3, 0, 1, 2);
    grid->addWidget(m_pAdd, 3, 2);
    grid->addWidget(m_pRemove, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Note: Select consective rows or columns to merge")), 4, 0, 1, 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 5, 0, 1, 4);
    // The mode number is captured by value, since the loop variable is gone when the click comes.
    for (int m = 0; m < 2; ++m)
        connect(m_pModes[m], &QRadioButton::clicked, this, [this, m] { OnMode(m); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
}

BOOL CTableDataInputDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillList();
    return TRUE;
}

void CTableDataInputDialog::OnMode(int mode)
{
    // Stored first, because FillList picks its arrays by the mode. Marks made in the set being
    // left are already in that set's own arrays.
    m_nMode = mode;
    FillList();
}

void CTableDataInputDialog::FillList()
{
    m_pList->clear();
    const CStringArray& names = Names();
    // The names decide how many items there are; the other two lists are read at the same indexes.
    for (int i = 0; i < names.GetSize(); ++i)
        new QTreeWidgetItem(m_pList, {names.GetAt(i).ToQString(), Spans().GetAt(i).ToQString(),
                                      Markers().GetAt(i).ToQString()});
}

QList<int> CTableDataInputDialog::SelectedIndexes() const
{
    QList<int> indexes;
    // Walking by position gives ascending indexes whatever order the items were clicked in; OnAdd
    // relies on this to start a run at its topmost item.
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->isSelected())
            indexes.append(i);
    return indexes;
}

void CTableDataInputDialog::SetMarker(int index, const QString& marker)
{
    // An index without an item is dropped before either side is touched, so the shown marker and
    // the stored one stay equal. With an empty list that applies to 0 as well.
    if (index < 0 || index >= m_pList->topLevelItemCount())
        return;
    m_pList->topLevelItem(index)->setText(2, marker);
    Put(Markers(), index, marker);
}

void CTableDataInputDialog::OnAdd()
{
    // Brings the typed text and the check box into m_strSpan and m_bMajorOnly, which are read
    // below.
    UpdateData(true);
    const QList<int> selected = SelectedIndexes();
    const QString span = m_strSpan.ToQString();
    // With items 2, 3 and 4 selected the loop marks them 1, 2, 2, and the call after it turns the
    // last one into 3.
    for (int n = 0; n < selected.size(); ++n) {
        const int i = selected[n];
        SetMarker(i, n == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        m_pList->topLevelItem(i)->setText(1, span);
        Put(Spans(), i, span);
        // The name shown in the list stays until the list is filled again.
        if (m_bMajorOnly)
            Put(Names(), i, span);
    }
    SetMarker(selected.isEmpty() ? 0 : selected.back(), QStringLiteral("3"));
    m_pList->clearSelection();
}

void CTableDataInputDialog::OnRemove()
{
    const QList<int> selected = SelectedIndexes();
    for (int i : selected) {
        m_pList->topLevelItem(i)->setText(1, QString());
        Put(Spans(), i, QString());
        SetMarker(i, QStringLiteral("0"));
    }
    SetMarker(selected.isEmpty() ? 0 : selected.back(), QStringLiteral("0"));
    // No exchange runs in this method, so the flag and the box are both cleared by hand; a box
    // left checked would set the flag again at the next OnAdd.
    m_bMajorOnly = FALSE;
    m_pMajorOnly->setChecked(false);
}

void CTableDataInputDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pSpan, m_strSpan);
    // DDX_Check works on an int, so the flag makes a round trip through one; when the controls are
    // being loaded it comes back as it was.
    int majorOnly = m_bMajorOnly ? 1 : 0;
    DDX_Check(pDX, m_pMajorOnly, majorOnly);
    m_bMajorOnly = majorOnly != 0;
}
