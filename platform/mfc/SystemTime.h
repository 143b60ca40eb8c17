#pragma once
// SYSTEMTIME (Sunday = 0), the local time and tick count behind one replaceable source, and
// OLE automation dates: days since 30 December 1899 with the time of day as the fraction,
// valid for the years 100 to 9999.
#include "platform/mfc/WinTypes.h"

#include <QDateTime>
#include <functional>

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;     // 1..12
    WORD wDayOfWeek = 0; // 0 Sunday .. 6 Saturday
    WORD wDay = 0;       // 1..31
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
    bool operator==(const SYSTEMTIME&) const = default;
};

// The local date and time (from the installed source).
void GetLocalTime(SYSTEMTIME* time);
SYSTEMTIME GetLocalTime();
// Milliseconds since an arbitrary start, wrapping at 2^32 (from the installed source).
DWORD GetTickCount();

// Replace the sources (tests, reproducible runs); an empty function restores the system's.
// Each returns the previous source.
std::function<QDateTime()> SetLocalTimeSource(std::function<QDateTime()> source);
std::function<DWORD()> SetTickCountSource(std::function<DWORD()> source);

// Field-by-field conversions; the day of week is derived from the date.
SYSTEMTIME SystemTimeFromDateTime(const QDateTime& dateTime);
// An invalid QDateTime when the fields do not form a date and time.
QDateTime DateTimeFromSystemTime(const SYSTEMTIME& time);

// The OLE date of the time (milliseconds ignored); FALSE for fields that are no date and time
// or a year outside 100..9999.
BOOL SystemTimeToVariantTime(const SYSTEMTIME& time, double* variantTime);
// The fields of an OLE date, rounded to the second, with the day of week; FALSE outside the range.
BOOL VariantTimeToSystemTime(double variantTime, SYSTEMTIME* time);
