#pragma once
// Calendar arithmetic and date texts for the project charts and the table commands. No
// locale: month names are the fixed English abbreviations, weekdays count from a fixed day.
// Weekdays are 1 Monday .. 7 Sunday.
#include "platform/mfc/CString.h"
#include "platform/mfc/SystemTime.h"

#include <cstdint>

// The weekday of the date, counted from Friday 1 January 2010 over the Gregorian calendar.
// Dates before 2010, and dates that do not exist (month 0 or 13, day 0, 30 February), give 5.
int32_t GetDayOfWeek(int32_t year, int32_t month, int32_t day);

// Days after the first date up to and including the second, 0 when the second is not later
// or either date does not exist (then *weekendDays is left as it was). Of those days, the
// Saturdays and Sundays go to *weekendDays (may be null).
int32_t CountDaysBetween(int32_t year1, int32_t month1, int32_t day1, int32_t year2, int32_t month2, int32_t day2,
                         int32_t* weekendDays);

// 1..12 for "Jan".."Dec" (exact, case-sensitive); 1 for any other text.
int32_t MonthFromAbbrev(const CString& text);

// The date's text in style 0..11 ("Mar, 2010", "03/05/2010", ... "Mar 5, 2010", "2010", "");
// empty for a null date or another style. Months outside 1..12 have an empty name.
void FormatDateText(int32_t style, const SYSTEMTIME* date, CString& text);

// Reads year, month and day back from a text in the style; fields are read like _wtoi, a
// missing part as 0. An empty text, style 11 or another style leaves the date unchanged.
void ParseDateText(const CString& text, int32_t style, SYSTEMTIME* date);
