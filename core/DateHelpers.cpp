#include "core/DateHelpers.h"

#include "platform/mfc/NumberText.h"

#include <QDate>

namespace {

constexpr const char16_t* kMonthAbbrevs[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                               u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

enum class StyleKind { MonthYear, Numeric, MonthDayYear, YearOnly, Empty };
enum class Field { Year, Month, Day };

struct DateStyle {
    int32_t style;
    StyleKind kind;
    const char16_t* format; // numeric styles: the three fields in `order`
    char16_t separator;
    Field order[3];
};

// The date styles, the same numbers for writing and reading.
static constexpr DateStyle kDateStyles[] = {
    {0, StyleKind::MonthYear, u"%s, %d", u',', {Field::Month, Field::Year, Field::Day}},
    {1, StyleKind::Numeric, u"%02d/%02d/%d", u'/', {Field::Month, Field::Day, Field::Year}},
    {2, StyleKind::Numeric, u"%02d/%02d/%d", u'/', {Field::Day, Field::Month, Field::Year}},
    {3, StyleKind::Numeric, u"%d-%02d-%02d", u'-', {Field::Year, Field::Month, Field::Day}},
    {4, StyleKind::Numeric, u"%02d-%02d-%d", u'-', {Field::Day, Field::Month, Field::Year}},
    {5, StyleKind::Numeric, u"%02d-%02d-%d", u'-', {Field::Month, Field::Day, Field::Year}},
    {6, StyleKind::Numeric, u"%d.%02d.%02d", u'.', {Field::Year, Field::Month, Field::Day}},
    {7, StyleKind::Numeric, u"%02d.%02d.%d", u'.', {Field::Day, Field::Month, Field::Year}},
    {8, StyleKind::Numeric, u"%02d.%02d.%d", u'.', {Field::Month, Field::Day, Field::Year}},
    {9, StyleKind::MonthDayYear, u"%s %d, %d", u',', {Field::Month, Field::Day, Field::Year}},
    {10, StyleKind::YearOnly, u"%d", 0, {Field::Year, Field::Month, Field::Day}},
    {11, StyleKind::Empty, u"", 0, {Field::Year, Field::Month, Field::Day}},
};

const DateStyle* FindStyle(int32_t style)
{
    for (const DateStyle& s : kDateStyles) {
        if (s.style == style)
            return &s;
    }
    return nullptr;
}

CString MonthName(int month)
{
    return month >= 1 && month <= 12 ? CString(kMonthAbbrevs[month - 1]) : CString();
}

int FieldOf(const SYSTEMTIME& date, Field field)
{
    switch (field) {
    case Field::Year:
        return date.wYear;
    case Field::Month:
        return date.wMonth;
    case Field::Day:
        return date.wDay;
    }
    return 0;
}

void SetField(SYSTEMTIME& date, Field field, int32_t value)
{
    // Stored as the 16-bit fields hold it.
    const WORD v = WORD(uint32_t(value));
    switch (field) {
    case Field::Year:
        date.wYear = v;
        break;
    case Field::Month:
        date.wMonth = v;
        break;
    case Field::Day:
        date.wDay = v;
        break;
    }
}

// A date of the unsigned 16-bit years that exists in the Gregorian calendar.
QDate ExistingDate(int32_t year, int32_t month, int32_t day)
{
    if (year < 1 || year > 65535)
        return {};
    return QDate(year, month, day);
}

// Splits at the first and the second separator; a missing part is empty.
void SplitThree(const CString& text, char16_t separator, CString parts[3])
{
    const int first = text.Find(separator);
    if (first < 0) {
        parts[0] = text;
        return;
    }
    parts[0] = text.Left(first);
    const int second = text.Find(separator, first + 1);
    if (second < 0) {
        parts[1] = text.Mid(first + 1);
        return;
    }
    parts[1] = text.Mid(first + 1, second - first - 1);
    parts[2] = text.Mid(second + 1);
}

}

int32_t GetDayOfWeek(int32_t year, int32_t month, int32_t day)
{
    const QDate date = ExistingDate(year, month, day);
    if (!date.isValid() || year < 2010)
        return 5;
    // The Gregorian weekday, Monday 1 .. Sunday 7, is what counting from 1 January 2010 gives.
    return date.dayOfWeek();
}

int32_t CountDaysBetween(int32_t year1, int32_t month1, int32_t day1, int32_t year2, int32_t month2, int32_t day2,
                         int32_t* weekendDays)
{
    const QDate first = ExistingDate(year1, month1, day1);
    const QDate second = ExistingDate(year2, month2, day2);
    if (!first.isValid() || !second.isValid() || second <= first)
        return 0;
    const int64_t days = first.daysTo(second);
    // Weekday of the first date as 0 Sunday .. 6 Saturday; day k after it is (start + k) % 7.
    const int start = GetDayOfWeek(year1, month1, day1) % 7;
    int64_t weekend = days / 7 * 2;
    for (int64_t k = 1; k <= days % 7; ++k) {
        const int weekday = int((start + k) % 7);
        if (weekday == 0 || weekday == 6)
            ++weekend;
    }
    if (weekendDays)
        *weekendDays = int32_t(weekend);
    return int32_t(days);
}

int32_t MonthFromAbbrev(const CString& text)
{
    for (int i = 0; i < 12; ++i) {
        if (text.Compare(CString(kMonthAbbrevs[i])) == 0)
            return i + 1;
    }
    return 1;
}

void FormatDateText(int32_t style, const SYSTEMTIME* date, CString& text)
{
    text.Empty();
    const DateStyle* s = FindStyle(style);
    if (!date || !s)
        return;
    const int year = date->wYear, month = date->wMonth, day = date->wDay;
    switch (s->kind) {
    case StyleKind::MonthYear:
        text.Format(s->format, MonthName(month), year);
        break;
    case StyleKind::Numeric:
        text.Format(s->format, FieldOf(*date, s->order[0]), FieldOf(*date, s->order[1]), FieldOf(*date, s->order[2]));
        break;
    case StyleKind::MonthDayYear:
        text.Format(s->format, MonthName(month), day, year);
        break;
    case StyleKind::YearOnly:
        text.Format(s->format, year);
        break;
    case StyleKind::Empty:
        break;
    }
}

void ParseDateText(const CString& text, int32_t style, SYSTEMTIME* date)
{
    const DateStyle* s = FindStyle(style);
    if (text.IsEmpty() || !date || !s)
        return;
    switch (s->kind) {
    case StyleKind::Numeric: {
        CString parts[3];
        SplitThree(text, s->separator, parts);
        for (int i = 0; i < 3; ++i)
            SetField(*date, s->order[i], _wtoi(parts[i]));
        break;
    }
    case StyleKind::MonthYear: {
        const int comma = text.Find(u',');
        const CString name = comma < 0 ? text : text.Left(comma);
        SetField(*date, Field::Month, MonthFromAbbrev(name));
        SetField(*date, Field::Year, comma < 0 ? 0 : _wtoi(text.Mid(comma + 1)));
        SetField(*date, Field::Day, 1);
        break;
    }
    case StyleKind::MonthDayYear: {
        const int comma = text.Find(u',');
        const CString head = comma < 0 ? text : text.Left(comma);
        SetField(*date, Field::Month, MonthFromAbbrev(head.Left(3)));
        SetField(*date, Field::Day, _wtoi(head.Mid(3)));
        SetField(*date, Field::Year, comma < 0 ? 0 : _wtoi(text.Mid(comma + 1)));
        break;
    }
    case StyleKind::YearOnly:
        SetField(*date, Field::Year, _wtoi(text));
        SetField(*date, Field::Month, 1);
        SetField(*date, Field::Day, 1);
        break;
    case StyleKind::Empty:
        break;
    }
}
