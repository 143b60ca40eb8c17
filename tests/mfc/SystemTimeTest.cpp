#include "platform/mfc/SystemTime.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
SYSTEMTIME Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    SYSTEMTIME t;
    t.wYear = WORD(y);
    t.wMonth = WORD(mo);
    t.wDay = WORD(d);
    t.wHour = WORD(h);
    t.wMinute = WORD(mi);
    t.wSecond = WORD(s);
    return t;
}
}

TEST(SystemTime, OleDatesBothWays)
{
    struct Case { SYSTEMTIME t; double ole; WORD dayOfWeek; };
    const Case cases[] = {
        {Make(1899, 12, 30), 0.0, 6},
        {Make(1900, 1, 1), 2.0, 1},
        {Make(2000, 1, 1), 36526.0, 6},
        {Make(2023, 3, 15, 12), 45000.5, 3},
        {Make(1899, 12, 29, 6), -1.25, 5},
        {Make(100, 1, 1), -657434.0, 5},
        {Make(9999, 12, 31, 23, 59, 59), 2958465.0 + 86399.0 / 86400.0, 5},
    };
    for (const Case& c : cases) {
        double ole = 0;
        ASSERT_TRUE(SystemTimeToVariantTime(c.t, &ole)) << c.t.wYear;
        EXPECT_DOUBLE_EQ(ole, c.ole) << c.t.wYear;
        SYSTEMTIME back;
        ASSERT_TRUE(VariantTimeToSystemTime(c.ole, &back)) << c.ole;
        SYSTEMTIME expected = c.t;
        expected.wDayOfWeek = c.dayOfWeek;
        EXPECT_EQ(back, expected) << c.ole;
    }
}

TEST(SystemTime, OleDateFailuresAndRounding)
{
    double ole = 0;
    const SYSTEMTIME bad[] = {Make(99, 12, 31), Make(10000, 1, 1), Make(2020, 13, 1), Make(2021, 2, 29),
                              Make(2020, 1, 0), Make(2020, 1, 1, 24), Make(2020, 1, 1, 0, 60)};
    for (const SYSTEMTIME& t : bad)
        EXPECT_FALSE(SystemTimeToVariantTime(t, &ole)) << t.wYear << "-" << t.wMonth << "-" << t.wDay;
    SYSTEMTIME t;
    EXPECT_FALSE(VariantTimeToSystemTime(2958466.0, &t));
    EXPECT_FALSE(VariantTimeToSystemTime(-657435.0, &t));
    EXPECT_FALSE(VariantTimeToSystemTime(std::nan(""), &t));
    EXPECT_FALSE(VariantTimeToSystemTime(1e300, &t));

    ASSERT_TRUE(VariantTimeToSystemTime(0.5 + 0.4 / 86400.0, &t));
    EXPECT_EQ(t, (SYSTEMTIME{1899, 12, 6, 30, 12, 0, 0, 0}));
    ASSERT_TRUE(VariantTimeToSystemTime(1.0 - 1e-8, &t)); // rounds up into the next day
    EXPECT_EQ(t, (SYSTEMTIME{1899, 12, 0, 31, 0, 0, 0, 0}));
    // The first of a month at 01:01:01 survives the round trip.
    double first = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(Make(2024, 2, 1, 1, 1, 1), &first));
    ASSERT_TRUE(VariantTimeToSystemTime(first, &t));
    EXPECT_EQ(t, (SYSTEMTIME{2024, 2, 4, 1, 1, 1, 1, 0}));
}

TEST(SystemTime, ReplaceableClock)
{
    auto oldTime = SetLocalTimeSource([] { return QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30, 250)); });
    SYSTEMTIME t;
    GetLocalTime(&t);
    EXPECT_EQ(t, (SYSTEMTIME{2024, 2, 4, 29, 13, 45, 30, 250}));
    SetLocalTimeSource([] { return QDateTime(QDate(2026, 12, 20), QTime(0, 0)); });
    EXPECT_EQ(GetLocalTime().wDayOfWeek, 0); // Sunday
    SetLocalTimeSource(oldTime);
    EXPECT_GE(GetLocalTime().wYear, 2024);

    auto oldTicks = SetTickCountSource([] { return DWORD(0xFFFFFFFF); });
    EXPECT_EQ(GetTickCount(), 0xFFFFFFFFu);
    SetTickCountSource(oldTicks);
    const DWORD a = GetTickCount();
    const DWORD b = GetTickCount();
    EXPECT_LE(DWORD(b - a), 1000u);
}
