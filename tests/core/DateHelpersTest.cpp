#include "core/DateHelpers.h"

#include <gtest/gtest.h>

namespace {
SYSTEMTIME Date(int year, int month, int day)
{
    SYSTEMTIME t;
    t.wYear = WORD(year);
    t.wMonth = WORD(month);
    t.wDay = WORD(day);
    return t;
}
}

TEST(DateHelpers, WeekdaysCountFromFirstJanuary2010)
{
    struct Case {
        int year, month, day, weekday;
    };
    const Case cases[] = {
        {2010, 1, 1, 5}, {2010, 1, 3, 7}, {2010, 1, 4, 1}, {2012, 2, 29, 3}, {2010, 12, 31, 5},
        {2011, 1, 1, 6}, {2100, 3, 1, 1}, {2000, 1, 1, 5}, // 2100 is no leap year
        {2009, 6, 15, 5},                                    // before 2010: always 5
        {2010, 1, 32, 5}, {2010, 13, 1, 5}, {2010, 0, 1, 5}, {2011, 2, 29, 5}, {2010, 4, 0, 5}, // no such date
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDayOfWeek(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateHelpers, DaysAndWeekendDaysBetween)
{
    struct Case {
        int y1, m1, d1, y2, m2, d2;
        int days, weekend; // weekend -1: left as it was
    };
    const Case cases[] = {
        {2010, 1, 1, 2010, 1, 4, 3, 2},      // Saturday and Sunday after a Friday
        {2010, 1, 1, 2010, 1, 1, 0, -1},     // the same date
        {2010, 1, 4, 2010, 1, 1, 0, -1},     // the second earlier
        {2010, 1, 4, 2010, 1, 9, 5, 1},      // Monday to Saturday
        {2010, 1, 4, 2010, 1, 18, 14, 4},    // two whole weeks
        {2012, 2, 28, 2012, 3, 1, 2, 0},     // over 29 February
        {2010, 12, 31, 2011, 1, 1, 1, 1},    // into the next year, onto a Saturday
        {2010, 1, 1, 2011, 1, 1, 365, 105}, // 52 weeks and Saturday 1 January 2011
        {2010, 1, 1, 2010, 1, 32, 0, -1},    // no such second date: no endless stepping
        {2010, 2, 30, 2010, 3, 5, 0, -1},    // no such first date
        {2010, 13, 1, 2011, 1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        int32_t weekend = -1;
        EXPECT_EQ(CountDaysBetween(c.y1, c.m1, c.d1, c.y2, c.m2, c.d2, &weekend), c.days)
            << c.y1 << "-" << c.m1 << "-" << c.d1 << " to " << c.y2 << "-" << c.m2 << "-" << c.d2;
        EXPECT_EQ(weekend, c.weekend) << c.y1 << "-" << c.m1 << "-" << c.d1;
    }
    EXPECT_EQ(CountDaysBetween(2010, 1, 1, 2010, 1, 4, nullptr), 3);
    // Before 2010 every start counts as a Friday: after Monday 1 June 2009 the Tuesday and
    // Wednesday are taken for a Saturday and a Sunday.
    int32_t weekend = 0;
    EXPECT_EQ(CountDaysBetween(2009, 6, 1, 2009, 6, 3, &weekend), 2);
    EXPECT_EQ(weekend, 2);
}

TEST(DateHelpers, MonthAbbreviationsAreExact)
{
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(MonthFromAbbrev(CString(months[i])), i + 1);
    for (const char* other : {"mar", "MAR", "March", " Mar", "", "Xyz"})
        EXPECT_EQ(MonthFromAbbrev(CString(other)), 1) << other;
}

TEST(DateHelpers, EveryStyleFormatsFifthOfMarch2010)
{
    const SYSTEMTIME date = Date(2010, 3, 5);
    const char* expected[] = {"Mar, 2010",  "03/05/2010", "05/03/2010", "2010-03-05",  "05-03-2010", "03-05-2010",
                              "2010.03.05", "05.03.2010", "03.05.2010", "Mar 5, 2010", "2010",       ""};
    for (int style = 0; style < 12; ++style) {
        CString text("junk");
        FormatDateText(style, &date, text);
        EXPECT_EQ(text, CString(expected[style])) << style;
    }
    for (int style : {12, -1, 100}) {
        CString text("junk");
        FormatDateText(style, &date, text);
        EXPECT_TRUE(text.IsEmpty()) << style;
    }
    CString text("junk");
    FormatDateText(1, nullptr, text);
    EXPECT_TRUE(text.IsEmpty());

    // Month 13 has no name.
    const SYSTEMTIME odd = Date(2010, 13, 25);
    FormatDateText(0, &odd, text);
    EXPECT_EQ(text, CString(", 2010"));
    FormatDateText(9, &odd, text);
    EXPECT_EQ(text, CString(" 25, 2010"));
    FormatDateText(3, &odd, text);
    EXPECT_EQ(text, CString("2010-13-25"));
}

TEST(DateHelpers, EveryStyleReadsBackItsOwnText)
{
    const SYSTEMTIME date = Date(2010, 3, 5);
    for (int style = 1; style <= 9; ++style) {
        CString text;
        FormatDateText(style, &date, text);
        SYSTEMTIME read = Date(1999, 9, 9);
        ParseDateText(text, style, &read);
        EXPECT_EQ(read, date) << style << " " << text.ToQString().toStdString();
    }
    struct Case {
        const char* text;
        int style;
        int year, month, day;
    };
    const Case cases[] = {
        {"Mar, 2010", 0, 2010, 3, 1},
        {"Mar 5, 2010", 9, 2010, 3, 5},
        {"Dec12, 1999", 9, 1999, 12, 12},
        {"2010", 10, 2010, 1, 1},
        {"05/03/2010", 2, 2010, 3, 5},
        {" 7/ 8/2011x", 1, 2011, 7, 8}, // blanks before a number, junk after it
        {"2010-03", 3, 2010, 3, 0},     // a missing part reads as 0
        {"12", 7, 0, 0, 12},
        {"a.b.c", 8, 0, 0, 0},
        {"Foo, 2010", 0, 2010, 1, 1},   // an unknown month name is January
    };
    for (const Case& c : cases) {
        SYSTEMTIME read = Date(1999, 9, 9);
        ParseDateText(CString(c.text), c.style, &read);
        EXPECT_EQ(read, Date(c.year, c.month, c.day)) << c.text << " style " << c.style;
    }
    // An empty text, style 11 and unknown styles change nothing.
    for (int style : {1, 11, 12, -1}) {
        SYSTEMTIME read = Date(1999, 9, 9);
        ParseDateText(CString(style == 1 ? "" : "2010"), style, &read);
        EXPECT_EQ(read, Date(1999, 9, 9)) << style;
    }
}
