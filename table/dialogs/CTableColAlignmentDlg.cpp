/*
 * Lets the user set alignments in a two-column list, where the text in the second column is the
 * working state. Selecting a row sets the radios from that text, clicking a radio rewrites it, and
 * only OnOK turns the texts back into numbers in the members. OnInitDialog and OnOK both rely on
 * the same row order: title, then the row subheading if there is one, then the columns.
 * m_bRowHeadings must therefore not change while the dialog is open.
 */
#include "table/dialogs/CTableColAlignmentDlg.h"

#include "platform/mfc/AfxMessageBox.h"
#include "table/dialogs/TableDialogControls.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

CTableColAlignmentDlg::CTableColAlignmentDlg(QWidget* parent)
    : CDialog(parent),
      m_pList(MakeReportList({{QStringLiteral("Column Name"), {200, false}}, {QStringLiteral("Alignment"), {100, true}}}))
{
    setWindowTitle(QStringLiteral("Column Aligment Setting"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pList, 0, 0);
    auto* radios = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_pRadios[i] = new QRadioButton(AlignmentName(i));
        radios->addWidget(m_pRadios[i]);
        // clicked comes only from user action, so the setChecked calls elsewhere do not trigger
        // OnRadio.
        connect(m_pRadios[i], &QRadioButton::clicked, this, [this, i] { OnRadio(i); });
    }
    grid->addLayout(radios, 1, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 2, 0);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectItem(); });
}

QString CTableColAlignmentDlg::AlignmentName(int alignment)
{
    return alignment == 0 ? QStringLiteral("Left") : alignment == 1 ? QStringLiteral("Center") : QStringLiteral("Right");
}

int CTableColAlignmentDlg::AlignmentFromName(const QString& name)
{
    return name == QLatin1String("Left") ? 0 : name == QLatin1String("Center") ? 1 : 2;
}

BOOL CTableColAlignmentDlg::OnInitDialog()
{
    m_pList->clear();
    // Passing the list as parent appends the item at the end and gives the tree ownership, so the
    // order of the calls is the order of the rows.
    auto add = [this](const QString& name, int alignment) {
        new QTreeWidgetItem(m_pList, {name, AlignmentName(alignment)});
    };
    add(QStringLiteral("Title"), m_nTitleAlign);
    if (m_bRowHeadings)
        add(QStringLiteral("RowSubheading"), m_nTextAlign);
    // With row headings one column is taken up by the "RowSubheading" row, so 5 columns list 4
    // entries. The clamp turns 0 columns into 0 rather than -1 and keeps the loop inside
    // m_entries.
    const int listed = std::clamp(m_bRowHeadings ? m_nColumns - 1 : m_nColumns, 0, kCapacity);
    for (int i = 0; i < listed; ++i)
        add(m_entries[i].name.ToQString().left(kNameChars - 1), m_entries[i].alignment);
    for (QRadioButton* r : m_pRadios) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // while all three are cleared and then restored.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    return TRUE;
}

void CTableColAlignmentDlg::OnSelectItem()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    const int alignment = AlignmentFromName(selected.front()->text(1));
    // Each button is set with exclusivity off, so the previously checked one can be cleared in its
    // own turn whatever the order.
    for (int i = 0; i < 3; ++i) {
        m_pRadios[i]->setAutoExclusive(false);
        m_pRadios[i]->setChecked(i == alignment);
        m_pRadios[i]->setAutoExclusive(true);
    }
}

void CTableColAlignmentDlg::OnRadio(int alignment)
{
    // With no row selected, a click changes the radios but no alignment.
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (!selected.isEmpty())
        selected.front()->setText(1, AlignmentName(alignment));
}

void CTableColAlignmentDlg::OnOK()
{
    const int count = m_pList->topLevelItemCount();
    // One index walks the rows in the order they were added. With headings, row 0 is the title,
    // row 1 the subheading and row 2 goes to m_entries[0]; without them, row 1 does. Names are not
    // written back, and a value such as 7, shown as "Right", comes back as 2.
    int index = 0;
    if (index < count)
        m_nTitleAlign = AlignmentFromName(m_pList->topLevelItem(index++)->text(1));
    if (m_bRowHeadings && index < count)
        m_nTextAlign = AlignmentFromName(m_pList->topLevelItem(index++)->text(1));
    for (int e = 0; index < count && e < kCapacity; ++index, ++e)
        m_entries[e].alignment = AlignmentFromName(m_pList->topLevelItem(index)->text(1));
    EndDialog(IDOK);
}
