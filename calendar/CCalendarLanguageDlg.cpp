/*
 * Lets the user build and correct lists of month and weekday names in another language. Each tree
 * widget mirrors one string array: row i shows entry i, numbered i + 1, and Add and Update change
 * both sides together. The caller fills the arrays before the dialog opens, and OnInitDialog
 * builds the rows from them. Edits reach the arrays at once rather than on OK, so a caller that
 * honours Cancel must use them only after OK.
 */
#include "calendar/CCalendarLanguageDlg.h"

#include "platform/mfc/AfxMessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Makes a flat two-column list, number and name, without a parent; the dialog's layout takes
// ownership when the list is added.
QTreeWidget* NewReportList(const char* nameColumn)
{
    auto* list = new QTreeWidget;
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("No."), QString::fromLatin1(nameColumn)});
    list->setColumnWidth(0, 40);
    list->setColumnWidth(1, 150);
    list->setRootIsDecorated(false);
    // With single selection selectedItems holds at most one row, which is why Update looks only at
    // the first.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setMouseTracking(true);
    return list;
}

}

CCalendarLanguageDlg::CCalendarLanguageDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Calendar Language Settings"));
    m_pMonthEdit = new QLineEdit;
    m_pWeekdayEdit = new QLineEdit;
    m_pMonthEdit->setMinimumWidth(120);
    m_pWeekdayEdit->setMinimumWidth(120);
    m_pMonthList = NewReportList("Month Name");
    m_pWeekdayList = NewReportList("Weekday Name");
    m_pAddMonth = new QPushButton(QStringLiteral("Add"));
    m_pUpdateMonth = new QPushButton(QStringLiteral("Update"));
    m_pAddWeekday = new QPushButton(QStringLiteral("Add"));
    m_pUpdateWeekday = new QPushButton(QStringLiteral("Update"));
    connect(m_pAddMonth, &QPushButton::clicked, this, [this] { OnAddMonth(); });
    connect(m_pUpdateMonth, &QPushButton::clicked, this, [this] { OnUpdateMonth(); });
    connect(m_pAddWeekday, &QPushButton::clicked, this, [this] { OnAddWeekday(); });
    connect(m_pUpdateWeekday, &QPushButton::clicked, this, [this] { OnUpdateWeekday(); });
    // Selecting a row copies its name into the edit.
    connect(m_pMonthList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // There may be no current row, as in an empty list; the edit then keeps its text.
        if (item)
            m_pMonthEdit->setText(item->text(1));
    });
    connect(m_pWeekdayList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            m_pWeekdayEdit->setText(item->text(1));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Input month name and weekday name in another language ")), 0, 0, 1, 8);
    grid->addWidget(new QLabel(QStringLiteral("Month Name:")), 1, 0);
    grid->addWidget(m_pMonthEdit, 1, 1);
    grid->addWidget(m_pAddMonth, 1, 2);
    grid->addWidget(m_pUpdateMonth, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Weekday:")), 1, 4);
    grid->addWidget(m_pWeekdayEdit, 1, 5);
    grid->addWidget(m_pAddWeekday, 1, 6);
    grid->addWidget(m_pUpdateWeekday, 1, 7);
    grid->addWidget(m_pMonthList, 2, 0, 1, 4);
    grid->addWidget(m_pWeekdayList, 2, 4, 1, 4);
    grid->addWidget(buttons, 3, 0, 1, 8);
}

// Shows whatever the arrays hold at this moment; names put into them later by a caller would not
// appear in the lists.
BOOL CCalendarLanguageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Fill(m_pMonthList, m_astrMonths);
    Fill(m_pWeekdayList, m_astrWeekdays);
    return TRUE;
}

void CCalendarLanguageDlg::OnOK()
{
    // The calendars and the profile index twelve months and seven weekdays.
    if (m_astrMonths.GetSize() < 12 || m_astrWeekdays.GetSize() < 7) {
        // Returning without the base call keeps the dialog open. Only the counts are tested: 12
        // months with 6 weekdays are refused, while longer lists and blank names pass.
        AfxMessageBox(QStringLiteral("Please give 12 month names and 7 weekday names."));
        return;
    }
    CDialog::OnOK();
}

void CCalendarLanguageDlg::Fill(QTreeWidget* list, const CStringArray& names)
{
    // Old rows go first, so that filling again does not double the list.
    list->clear();
    for (int i = 0; i < names.GetSize(); ++i)
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(i + 1), names.GetAt(i).ToQString()}));
}

// The array grows before the row is made, so its new size is the row's number: adding to 11 names
// gives row 12.
void CCalendarLanguageDlg::Add(QTreeWidget* list, CStringArray& names, const QString& text)
{
    names.Add(CString(text));
    list->addTopLevelItem(new QTreeWidgetItem({QString::number(names.GetSize()), text}));
}

void CCalendarLanguageDlg::Update(QTreeWidget* list, CStringArray& names, const QString& text)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // The row position doubles as the array index, which holds only while the list stays in
    // insertion order; sorting it would break the match.
    const int row = list->indexOfTopLevelItem(selected.first());
    // The array is changed first, and if it refuses the index the visible row keeps its old name
    // too.
    if (!names.SetAt(row, CString(text)))
        return;
    selected.first()->setText(1, text);
}

void CCalendarLanguageDlg::OnAddMonth() { Add(m_pMonthList, m_astrMonths, m_pMonthEdit->text()); }
void CCalendarLanguageDlg::OnAddWeekday() { Add(m_pWeekdayList, m_astrWeekdays, m_pWeekdayEdit->text()); }
void CCalendarLanguageDlg::OnUpdateMonth() { Update(m_pMonthList, m_astrMonths, m_pMonthEdit->text()); }
void CCalendarLanguageDlg::OnUpdateWeekday() { Update(m_pWeekdayList, m_astrWeekdays, m_pWeekdayEdit->text()); }

// Finds a button by its control id; any id not listed gives null.
QPushButton* CCalendarLanguageDlg::Button(int id) const
{
    switch (id) {
    case 1008: return m_pAddMonth;
    case 1004: return m_pUpdateMonth;
    case 1009: return m_pAddWeekday;
    case 1010: return m_pUpdateWeekday;
    default: return nullptr;
    }
}
