#pragma once
// Dates of the project charts as their cells hold them: today from the one local clock (which
// tests replace), texts read in a cell's date style, and the checks that keep a damaged or
// odd date from reaching the drawing arithmetic.
#include "platform/mfc/SystemTime.h"

#include <QString>

#include <cstdint>

// Today's date from the local clock, the time of day cleared.
SYSTEMTIME ProjectToday();

// A date of the given year, month and day (not checked).
SYSTEMTIME MakeDate(int32_t year, int32_t month, int32_t day);

// Whether the year, month and day name a day of the Gregorian calendar (years 1..65535).
bool IsRealDate(const SYSTEMTIME& date);

// The date a cell's text holds in `style`, read over today as ParseDateText reads it. An empty
// text, and one that does not give a real date (month 13, 31 April, day 0), counts as empty:
// false, `date` unchanged.
bool ReadDateCell(const QString& text, int32_t style, SYSTEMTIME& date);

// A date style stored as "%d" in a cell, `whenEmpty` for an empty cell.
int32_t DateStyleCell(const QString& text, int32_t whenEmpty);

// A date as FormatDateText writes it in `style`.
QString DateText(int32_t style, const SYSTEMTIME& date);

// Days from `from` to `to` (negative when `to` is earlier); both must be real dates.
int64_t DaysFrom(const SYSTEMTIME& from, const SYSTEMTIME& to);

// The real date `days` after `date` (before it for negative counts); `date` itself when the
// result would leave the years 1..65535.
SYSTEMTIME AddDays(const SYSTEMTIME& date, int64_t days);

// Whether a year has 29 February (the Gregorian rule).
bool IsLeapYear(int32_t year);
