/*
 * Edits m_astrHolidays through a sorted list widget. OnInitDialog fills the widget from the array,
 * so the array has to be set before that. Adding writes to both, while deleting takes the line
 * from the widget and copies the remaining lines back. The array is thus up to date after each
 * edit, not only on OK.
 */
#include "calendar/CCalendarPublicHolidayDlg.h"

#include "calendar/CCalendarObject.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

CCalendarPublicHolidayDlg::CCalendarPublicHolidayDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral(" Public Holidays"));
    m_pMonth = new QComboBox;
    m_pDay = new QComboBox;
    for (int d = 1; d <= 31; ++d)
        m_pDay->addItem(QString::number(d));
    // Adding to an empty combo selects its first item; -1 undoes that, so OnAdd does nothing until
    // a day and a month are picked.
    m_pDay->setCurrentIndex(-1);
    for (int m = 1; m <= 12; ++m)
        m_pMonth->addItem(CCalendarObject::GetMonthName(m).ToQString());
    m_pMonth->setCurrentIndex(-1);
    m_pList = new QListWidget;
    // Lines sort as text, so "May-10" comes before "May-2".
    m_pList->setSortingEnabled(true);
    m_pAdd = new QPushButton(QStringLiteral("Add"));
    m_pDelete = new QPushButton(QStringLiteral("Delete"));
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Month:")), 0, 0);
    grid->addWidget(m_pMonth, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Day:")), 1, 0);
    grid->addWidget(m_pDay, 1, 1);
    grid->addWidget(m_pAdd, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Public Holidays")), 0, 2);
    grid->addWidget(m_pList, 1, 2, 3, 1);
    grid->addWidget(m_pDelete, 4, 2);
    grid->addWidget(buttons, 5, 0, 1, 3);
}

void CCalendarPublicHolidayDlg::SetMonthsFrom(const CCalendarObject& calendar)
{
    m_pMonth->clear();
    for (int m = 1; m <= 12; ++m)
        m_pMonth->addItem(calendar.MonthNameOf(m).ToQString());
    m_pMonth->setCurrentIndex(-1);
}

BOOL CCalendarPublicHolidayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pList->clear();
    for (int i = 0; i < m_astrHolidays.GetSize(); ++i)
        m_pList->addItem(m_astrHolidays.GetAt(i).ToQString());
    return TRUE;
}

void CCalendarPublicHolidayDlg::OnAdd()
{
    if (m_pMonth->currentIndex() < 0 || m_pDay->currentIndex() < 0)
        return;
    const QString entry = m_pMonth->currentText() + QLatin1Char('-') + m_pDay->currentText();
    m_pList->addItem(entry);
    // Appended at the end, while the widget sorts the line in, so a widget row is not an index
    // into the array. OnDelete therefore rebuilds the array.
    m_astrHolidays.Add(CString(entry));
}

void CCalendarPublicHolidayDlg::OnDelete()
{
    const int row = m_pList->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, which has to delete it.
    delete m_pList->takeItem(row);
    RebuildHolidayList();
}

void CCalendarPublicHolidayDlg::RebuildHolidayList()
{
    m_astrHolidays.RemoveAll();
    for (int i = 0; i < m_pList->count(); ++i)
        if (!m_pList->item(i)->text().isEmpty())
            m_astrHolidays.Add(CString(m_pList->item(i)->text()));
}
