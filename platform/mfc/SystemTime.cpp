#include "platform/mfc/SystemTime.h"

#include "platform/mfc/ReplaceableHook.h"

#include <chrono>
#include <cmath>

namespace {
const QDate kOleEpoch(1899, 12, 30);
constexpr int kSecondsPerDay = 86400;

bool InOleRange(const QDate& d) { return d.isValid() && d.year() >= 100 && d.year() <= 9999; }
}

SYSTEMTIME SystemTimeFromDateTime(const QDateTime& dateTime)
{
    SYSTEMTIME t;
    const QDate d = dateTime.date();
    const QTime tm = dateTime.time();
    t.wYear = WORD(d.year());
    t.wMonth = WORD(d.month());
    t.wDay = WORD(d.day());
    t.wDayOfWeek = WORD(d.dayOfWeek() % 7);
    t.wHour = WORD(tm.hour());
    t.wMinute = WORD(tm.minute());
    t.wSecond = WORD(tm.second());
    t.wMilliseconds = WORD(tm.msec());
    return t;
}

QDateTime DateTimeFromSystemTime(const SYSTEMTIME& t)
{
    const QDate d(t.wYear, t.wMonth, t.wDay);
    const QTime tm(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    if (!d.isValid() || !tm.isValid())
        return {};
    return QDateTime(d, tm);
}

void GetLocalTime(SYSTEMTIME* time)
{
    if (time)
        *time = GetLocalTime();
}

SYSTEMTIME GetLocalTime()
{
    const auto& source = HookSlot<std::function<QDateTime()>>();
    return SystemTimeFromDateTime(source ? source() : QDateTime::currentDateTime());
}

DWORD GetTickCount()
{
    if (const auto& source = HookSlot<std::function<DWORD()>>())
        return source();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return DWORD(uint64_t(ms.count()));
}

std::function<QDateTime()> SetLocalTimeSource(std::function<QDateTime()> source) { return ReplaceHook(std::move(source)); }

std::function<DWORD()> SetTickCountSource(std::function<DWORD()> source) { return ReplaceHook(std::move(source)); }

BOOL SystemTimeToVariantTime(const SYSTEMTIME& t, double* variantTime)
{
    const QDate d(t.wYear, t.wMonth, t.wDay);
    if (!variantTime || !InOleRange(d) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59)
        return FALSE;
    const double days = double(kOleEpoch.daysTo(d));
    const double fraction = double(t.wHour * 3600 + t.wMinute * 60 + t.wSecond) / kSecondsPerDay;
    // Before the epoch the fraction still runs forward through the day: -1.25 is 29 Dec 1899, 06:00.
    *variantTime = days >= 0 ? days + fraction : days - fraction;
    return TRUE;
}

BOOL VariantTimeToSystemTime(double variantTime, SYSTEMTIME* time)
{
    if (!time || !std::isfinite(variantTime) || std::fabs(variantTime) > 3.0e6)
        return FALSE;
    double whole = std::trunc(variantTime);
    double seconds = std::round(std::fabs(variantTime - whole) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        whole += variantTime < 0 ? -1.0 : 1.0;
    }
    const QDate d = kOleEpoch.addDays(qint64(whole));
    if (!InOleRange(d))
        return FALSE;
    const int s = int(seconds);
    // UTC fields, so a local daylight-saving gap cannot shift the hour.
    *time = SystemTimeFromDateTime(QDateTime(d, QTime(s / 3600, s / 60 % 60, s % 60), Qt::UTC));
    return TRUE;
}
