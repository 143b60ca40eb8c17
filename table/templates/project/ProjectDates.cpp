#include "table/templates/project/ProjectDates.h"

#include "core/DateHelpers.h"
#include "platform/mfc/NumberText.h"

#include <QDate>

namespace {

QDate ToQDate(const SYSTEMTIME& d) { return QDate(int(d.wYear), int(d.wMonth), int(d.wDay)); }

}

SYSTEMTIME ProjectToday()
{
    SYSTEMTIME now = GetLocalTime();
    SYSTEMTIME today;
    today.wYear = now.wYear;
    today.wMonth = now.wMonth;
    today.wDay = now.wDay;
    today.wDayOfWeek = now.wDayOfWeek;
    return today;
}

SYSTEMTIME MakeDate(int32_t year, int32_t month, int32_t day)
{
    SYSTEMTIME d;
    d.wYear = WORD(year);
    d.wMonth = WORD(month);
    d.wDay = WORD(day);
    return d;
}

bool IsRealDate(const SYSTEMTIME& date) { return date.wYear >= 1 && ToQDate(date).isValid(); }

bool ReadDateCell(const QString& text, int32_t style, SYSTEMTIME& date)
{
    if (text.isEmpty())
        return false;
    SYSTEMTIME read = ProjectToday();
    ParseDateText(CString(text), style, &read);
    if (!IsRealDate(read))
        return false;
    date = read;
    return true;
}

int32_t DateStyleCell(const QString& text, int32_t whenEmpty) { return text.isEmpty() ? whenEmpty : _wtoi(text); }

QString DateText(int32_t style, const SYSTEMTIME& date)
{
    CString text;
    FormatDateText(style, &date, text);
    return text.ToQString();
}

int64_t DaysFrom(const SYSTEMTIME& from, const SYSTEMTIME& to) { return ToQDate(from).daysTo(ToQDate(to)); }

SYSTEMTIME AddDays(const SYSTEMTIME& date, int64_t days)
{
    const QDate moved = ToQDate(date).addDays(days);
    if (!moved.isValid() || moved.year() < 1 || moved.year() > 65535)
        return date;
    SYSTEMTIME out = date;
    out.wYear = WORD(moved.year());
    out.wMonth = WORD(moved.month());
    out.wDay = WORD(moved.day());
    out.wDayOfWeek = WORD(moved.dayOfWeek() % 7);
    return out;
}

bool IsLeapYear(int32_t year) { return QDate::isLeapYear(year); }
