/*
 * Builds date pickers and moves dates between them and plain year, month and day integers. Reads
 * go through PickerDate, and SetPickerDate checks a date before showing it. ShowOrTakeDates
 * combines both directions, so a dialog's members and its pickers start out equal.
 */
#include "table/dialogs/ProjectDatePicker.h"

#include "table/templates/project/ProjectDates.h"

#include <QDateEdit>

QDateEdit* MakeProjectDatePicker(QWidget* parent, std::function<void(const SYSTEMTIME&)> changed)
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    picker->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    const SYSTEMTIME today = ProjectToday();
    picker->setDate(QDate(today.wYear, today.wMonth, today.wDay));
    // Connected after the first setDate, so showing today does not call back. The picker as
    // context ends the connection when it is destroyed.
    QObject::connect(picker, &QDateEdit::dateChanged, picker, [picker, changed] {
        changed(PickerDate(picker));
    });
    return picker;
}

bool SetPickerDate(QDateEdit* picker, int year, int month, int day)
{
    const QDate date(year, month, day);
    // A refusal, such as February 30 or the year 1600, leaves the picker's date as it was.
    if (!date.isValid() || date < picker->minimumDate() || date > picker->maximumDate())
        return false;
    picker->setDate(date);
    return true;
}

SYSTEMTIME PickerDate(const QDateEdit* picker)
{
    const QDate d = picker->date();
    SYSTEMTIME out;
    out.wYear = WORD(d.year());
    out.wMonth = WORD(d.month());
    out.wDay = WORD(d.day());
    // Qt counts Monday 1 to Sunday 7, SYSTEMTIME Sunday 0 to Saturday 6: 7 % 7 gives 0 and the
    // other days keep their number.
    out.wDayOfWeek = WORD(d.dayOfWeek() % 7);
    return out;
}

void CopyPickerDate(const QDateEdit* picker, int& year, int& month, int& day)
{
    const SYSTEMTIME d = PickerDate(picker);
    year = d.wYear;
    month = d.wMonth;
    day = d.wDay;
}

void ShowOrTakeDates(QDateEdit* start, QDateEdit* end, const ProjectDateMembers& m)
{
    // One zero among the six skips both dates.
    if (m.startYear && m.startMonth && m.startDay && m.endYear && m.endMonth && m.endDay) {
        SetPickerDate(start, m.startYear, m.startMonth, m.startDay);
        SetPickerDate(end, m.endYear, m.endMonth, m.endDay);
    }
    // Runs in both cases, so a date the picker refused is replaced by the one it shows. The struct
    // holds references, so this writes the dialog's own members.
    CopyPickerDate(start, m.startYear, m.startMonth, m.startDay);
    CopyPickerDate(end, m.endYear, m.endMonth, m.endDay);
}
