// The calendar's date rules, names, holidays and copies, and the calendar tool's months and
// years on a page.
#include "calendar/CCalendarObject.h"

#include "support/FakePageView.h"
#include "view/CZeltoView.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Appends the first `months` and `weekdays` names, at most 12 and 7, since larger counts would
// read past the arrays. Nothing is cleared first, so a second call on the same calendar would
// lengthen its lists. The flag is set even when the lists are short, which the fallback test
// relies on.
void SetOwnNames(CCalendarObject& c, int months, int weekdays)
{
    const char* m[] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                       "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
    const char* d[] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    for (int i = 0; i < months; ++i)
        c.m_astrMonthNames.Add(CString(m[i]));
    for (int i = 0; i < weekdays; ++i)
        c.m_astrWeekdayNames.Add(CString(d[i]));
    c.m_bCustomNames = TRUE;
}

}

TEST(CalendarObject, DaysInMonth)
{
    struct Case {
        int year, month, days;
    } cases[] = {
        {2012, 2, 29}, {2000, 2, 29}, {2400, 2, 29}, {2100, 2, 28}, {2013, 2, 28}, {2009, 1, 31},
        {2009, 4, 30}, {2009, 6, 30}, {2009, 9, 30}, {2009, 11, 30}, {2009, 12, 31}, {2009, 0, 0},
        {2009, 13, 0}, {2009, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCalendarObject::GetDaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// Weekdays count from 1 for Sunday to 7 for Saturday, columns from 1 at the left. With Sunday
// first the two agree; with Monday first Thursday (5) lands in column 4 and Sunday (1) moves to
// column 7. The years 50 and 10000 and month 13 give -1, and the column passes that on instead of
// computing with it.
TEST(CalendarObject, FirstWeekdayAndColumn)
{
    struct Case {
        int year, month;
        BOOL sundayFirst;
        int weekday, column;
    } cases[] = {
        {2009, 1, FALSE, 5, 4},   // Thursday 1 January 2009
        {2015, 2, TRUE, 1, 1},    // Sunday 1 February 2015
        {2015, 2, FALSE, 1, 7},
        {2026, 12, FALSE, 3, 2},  // Tuesday
        {10000, 1, FALSE, -1, -1},
        {50, 1, FALSE, -1, -1},
        {2009, 13, FALSE, -1, -1},
    };
    for (const Case& c : cases) {
        CCalendarObject cal;
        cal.m_nYear = c.year;
        cal.m_nMonth = c.month;
        cal.m_bSundayFirst = c.sundayFirst;
        EXPECT_EQ(CCalendarObject::GetFirstWeekday(c.year, c.month), c.weekday) << c.year << "-" << c.month;
        EXPECT_EQ(cal.GetFirstColumn(), c.column) << c.year << "-" << c.month;
    }
}

// An entry matches when it equals the month's name, a hyphen and the plain day number, ignoring
// case. "January-01" therefore fails. Own names replace the English ones rather than adding to
// them, so "January-1" stops matching once January is called Janvier.
TEST(CalendarObject, HolidayKeys)
{
    struct Case {
        const char* entry;
        bool ownNames;
        int day, month;
        bool holiday;
    } cases[] = {
        {"january-1", false, 1, 1, true},
        {"JANUARY-1", false, 1, 1, true},
        {"January-01", false, 1, 1, false},
        {"January-1", false, 1, 2, false},
        {"Janvier-1", false, 1, 1, false},
        {"Janvier-1", true, 1, 1, true},
        {"January-1", true, 1, 1, false},
        {"December-25", true, 25, 12, false},
    };
    for (const Case& c : cases) {
        CCalendarObject cal;
        // The entry goes in before the own names are set, which makes no difference here: the
        // month's name is looked up when IsHoliday is asked.
        cal.m_astrHolidays.Add(CString(c.entry));
        if (c.ownNames)
            SetOwnNames(cal, 12, 7);
        EXPECT_EQ(bool(cal.IsHoliday(c.day, c.month)), c.holiday) << c.entry << " own " << c.ownNames;
    }
    CCalendarObject none;
    EXPECT_FALSE(none.IsHoliday(1, 1));
}

TEST(CalendarObject, TitleAndWeekdayNames)
{
    CCalendarObject c;
    c.m_nMonth = 3;
    EXPECT_EQ(c.GetTitle().ToQString(), "March");
    c.m_bTitleWithYear = TRUE;
    EXPECT_EQ(c.GetTitle().ToQString(), "March 2009");
    // Style 0, the default, gives a single letter, style 1 three letters and style 2 the full
    // name.
    EXPECT_EQ(c.GetWeekdayName(0).ToQString(), "M");
    EXPECT_EQ(c.GetWeekdayName(6).ToQString(), "S");
    c.m_nWeekdayNameStyle = 1;
    EXPECT_EQ(c.GetWeekdayName(0).ToQString(), "Mon");
    // The index means a column, not a fixed weekday: with Sunday first, column 0 turns from Monday
    // to Sunday and column 6 from Sunday to Saturday.
    c.m_bSundayFirst = TRUE;
    EXPECT_EQ(c.GetWeekdayName(0).ToQString(), "Sun");
    c.m_nWeekdayNameStyle = 2;
    EXPECT_EQ(c.GetWeekdayName(6).ToQString(), "Saturday");
    SetOwnNames(c, 12, 7);
    EXPECT_EQ(c.GetTitle().ToQString(), "Mars 2009");
    // Own names are stored Monday first. With Sunday first, column 0 therefore reads the last
    // entry, index 6, and column 1 reads index 0.
    EXPECT_EQ(c.GetWeekdayName(0).ToQString(), "dimanche");
    EXPECT_EQ(c.GetWeekdayName(1).ToQString(), "lundi");
    c.m_bSundayFirst = FALSE;
    EXPECT_EQ(c.GetWeekdayName(0).ToQString(), "lundi");
    // An index past the seven columns gives an empty string.
    EXPECT_EQ(c.GetWeekdayName(7).ToQString(), "");
}

TEST(CalendarObject, ShortOwnListsFallBackToEnglishNames)
{
    // A flag from a file or a short Language entry: missing names are the built-in ones.
    CCalendarObject c;
    // Only Janvier and Fevrier, and lundi to mercredi, are present. The fallback works name by
    // name: weekday 2 is still an own name while weekday 6 is the English one.
    SetOwnNames(c, 2, 3);
    c.m_nMonth = 12;
    c.m_nWeekdayNameStyle = 2;
    EXPECT_EQ(c.GetTitle().ToQString(), "December");
    EXPECT_EQ(c.GetWeekdayName(2).ToQString(), "mercredi");
    EXPECT_EQ(c.GetWeekdayName(6).ToQString(), "Sunday");
    c.m_astrHolidays.Add(CString("December-25"));
    // Holiday matching uses the same fallback as the title, so the missing twelfth month is
    // matched by its English name.
    EXPECT_TRUE(c.IsHoliday(25, 12));
    // The own-names flag stays on while the list is emptied, so even month 2, which had an own
    // name until now, goes back to English.
    c.m_astrMonthNames.RemoveAll();
    c.m_nMonth = 2;
    EXPECT_EQ(c.GetTitle().ToQString(), "February");
}

// The source gets values that differ from a new calendar's where it matters, so a field forgotten
// by the copy constructor shows its default and fails. A new field on the calendar needs a line
// here in both halves.
TEST(CalendarObject, CopyEqualsItsSourceExceptTheIdentifier)
{
    CCalendarObject src;
    src.m_rcBounds = CRect(1, 2, 303, 404);
    src.m_strName = CString("Wall");
    src.m_nYear = 2031;
    src.m_nMonth = 8;
    SetOwnNames(src, 12, 7);
    src.m_astrHolidays.Add(CString("August-15"));
    // Six different small numbers, so that two colours swapped in the copy are noticed. The array
    // of colours below lists the fields in this same order and expects 1 to 6.
    src.m_clrDayText = 1;
    src.m_clrTitleText = 2;
    src.m_clrWeekdayText = 3;
    src.m_clrWeekdayBar = 4;
    src.m_clrHoliday = 5;
    src.m_clrTitleBar = 6;
    // A new calendar has this flag on, so off is the value that proves copying. That is why it
    // appears negated among the flags below.
    src.m_bTitleBarTransparent = FALSE;
    src.m_bWeekdayBarTransparent = TRUE;
    src.m_bHolidayAsTextColor = TRUE;
    src.m_bTitleWithYear = TRUE;
    src.m_nWeekdayNameStyle = 2;
    src.m_bSundayFirst = TRUE;
    src.m_bDayTextUpLeft = TRUE;
    src.m_bTitleOutsideGrid = TRUE;
    src.m_bTitleItalic = TRUE;
    src.m_bTitleBold = TRUE;
    src.m_bWeekdayItalic = TRUE;
    src.m_bWeekdayBold = TRUE;
    src.m_bDayItalic = TRUE;
    src.m_bDayBold = TRUE;
    src.m_strDayFont = CString("Verdana");
    src.m_strTitleFont = CString("Georgia");
    src.m_strWeekdayFont = CString("Tahoma");
    src.m_nTitleFontSize = 31;
    src.m_nWeekdayFontSize = 21;
    src.m_nDayFontSize = 17;
    src.m_nFrameShape = 4;
    src.m_nFillType = 3;
    src.m_nGradientDirection = 2;
    src.m_nRotation = 12;
    src.m_bSelected = TRUE;
    const CCalendarObject copy(src);
    // The identifier must be fresh and not empty, otherwise two calendars on a page could not be
    // told apart by it.
    EXPECT_NE(copy.m_strId.ToQString(), src.m_strId.ToQString());
    EXPECT_FALSE(copy.m_strId.IsEmpty());
    EXPECT_EQ(copy.m_rcBounds, src.m_rcBounds);
    EXPECT_EQ(copy.m_strName.ToQString(), "Wall");
    EXPECT_EQ(copy.m_nKind, 3);
    EXPECT_EQ(copy.m_nFillType, 3);
    EXPECT_EQ(copy.m_nGradientDirection, 2);
    EXPECT_EQ(copy.m_nRotation, 12);
    EXPECT_TRUE(copy.m_bSelected);
    // The own fields, compared as the bytes between the first and the last of them would be
    // fragile; compare each.
    EXPECT_EQ(copy.m_nYear, 2031);
    EXPECT_EQ(copy.m_nMonth, 8);
    // ASSERT rather than EXPECT for the sizes, because an entry is read by index right after.
    ASSERT_EQ(copy.m_astrMonthNames.GetSize(), 12);
    ASSERT_EQ(copy.m_astrWeekdayNames.GetSize(), 7);
    ASSERT_EQ(copy.m_astrHolidays.GetSize(), 1);
    EXPECT_EQ(copy.m_astrHolidays.GetAt(0).ToQString(), "August-15");
    const COLORREF colours[] = {copy.m_clrDayText,    copy.m_clrTitleText, copy.m_clrWeekdayText,
                                copy.m_clrWeekdayBar, copy.m_clrHoliday,   copy.m_clrTitleBar};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(colours[i], COLORREF(i + 1));
    const BOOL flags[] = {!copy.m_bTitleBarTransparent, copy.m_bWeekdayBarTransparent, copy.m_bHolidayAsTextColor,
                          copy.m_bCustomNames,          copy.m_bTitleWithYear,          copy.m_bSundayFirst,
                          copy.m_bDayTextUpLeft,        copy.m_bTitleOutsideGrid,       copy.m_bTitleItalic,
                          copy.m_bTitleBold,            copy.m_bWeekdayItalic,          copy.m_bWeekdayBold,
                          copy.m_bDayItalic,            copy.m_bDayBold};
    for (BOOL f : flags)
        EXPECT_TRUE(f);
    EXPECT_EQ(copy.m_nWeekdayNameStyle, 2);
    EXPECT_EQ(copy.m_strDayFont.ToQString(), "Verdana");
    EXPECT_EQ(copy.m_strTitleFont.ToQString(), "Georgia");
    EXPECT_EQ(copy.m_strWeekdayFont.ToQString(), "Tahoma");
    EXPECT_EQ(copy.m_nTitleFontSize, 31);
    EXPECT_EQ(copy.m_nWeekdayFontSize, 21);
    EXPECT_EQ(copy.m_nDayFontSize, 17);
    EXPECT_EQ(copy.m_nFrameShape, 4);
    // The page's copier makes the same copy, for undo, paste and duplicate.
    std::unique_ptr<CDiagramObject> viaView(CZeltoView::CopyObject(src));
    // The copier returns a base pointer that the caller owns. The cast shows that a whole calendar
    // was made and not just its base part.
    auto* c2 = dynamic_cast<CCalendarObject*>(viaView.get());
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->m_nFrameShape, 4);
    EXPECT_EQ(c2->m_astrHolidays.GetSize(), 1);
}

// Other tests lean on these values without setting them, such as the title test, which expects
// "March 2009" after changing only the month.
TEST(CalendarObject, DefaultsOfANewCalendar)
{
    CCalendarObject c;
    EXPECT_EQ(c.m_nKind, 3);
    EXPECT_EQ(c.m_nYear, 2009);
    EXPECT_EQ(c.m_nMonth, 1);
    EXPECT_EQ(c.m_nFrameShape, 2);
    EXPECT_EQ(c.m_clrWeekdayBar, RGB(209, 218, 229));
    EXPECT_EQ(c.m_clrTitleBar, RGB(214, 228, 248));
    EXPECT_TRUE(c.m_bTitleBarTransparent);
    EXPECT_EQ(c.m_nTitleFontSize, 14);
    EXPECT_EQ(c.m_nWeekdayFontSize, 11);
    EXPECT_EQ(c.m_nDayFontSize, 10);
    EXPECT_EQ(c.m_strDayFont.ToQString(), "Arial");
    EXPECT_EQ(c.m_fLineWidth, 1.0f);
    EXPECT_EQ(c.m_clrFill, RGB(255, 255, 255));
    EXPECT_EQ(c.m_nGradientStyle, 1);
    EXPECT_EQ(c.m_nShadowOffsetX, 5);
}

// ---------------------------------------------------------------- the calendar tool

namespace {

// Returns the calendars in the order of the page's list, which the year test takes as January to
// December. GetNext moves `pos` on and leaves it null after the last object. The pointers still
// belong to the view, so tests collect them again after an undo or redo.
std::vector<CCalendarObject*> Calendars(CZeltoView& v)
{
    std::vector<CCalendarObject*> out;
    for (POSITION pos = v.m_objects.GetHeadPosition(); pos;)
        if (auto* c = dynamic_cast<CCalendarObject*>(static_cast<CDiagramObject*>(v.m_objects.GetNext(pos))))
            out.push_back(c);
    return out;
}

}

// Each month is 150 by 120, starting at the clicked point (100, 80). Layouts 2, 1 and 3 are grids
// of three, four and six columns, layout 4 steps 10 right and down per month, and layout 0 is a
// single row. With three columns, month 12 is in column 2, row 3: 100 + 300 = 400 and 80 + 360 =
// 440.
TEST(CalendarTool, AWholeYearLaysOutItsMonthsAsOneUndoStep)
{
    struct Case {
        int layout;
        CPoint month2, month4, month12;
    } cases[] = {
        {2, {250, 80}, {100, 200}, {400, 440}},
        {1, {250, 80}, {550, 80}, {550, 320}},
        {3, {250, 80}, {550, 80}, {850, 200}},
        {4, {110, 90}, {130, 110}, {210, 190}},
        {0, {250, 80}, {550, 80}, {1750, 80}},
    };
    for (const Case& c : cases) {
        CZeltoView v;
        v.m_nNewCalendarYear = 2030;
        // Month 0 asks for the whole year; 1 to 12 would ask for one month.
        v.m_nNewCalendarMonth = 0;
        v.m_nToolKind = c.layout;
        v.m_nToolMode = 12;
        v.PlaceCalendarTool(100, 80);
        const std::vector<CCalendarObject*> months = Calendars(v);
        ASSERT_EQ(months.size(), 12u) << c.layout;
        // Placing ends the tool, so the next click does not place another year.
        EXPECT_EQ(v.m_nToolMode, 0);
        EXPECT_EQ(months[0]->m_rcBounds, CRect(100, 80, 250, 200));
        EXPECT_EQ(months[1]->m_rcBounds.TopLeft(), c.month2) << c.layout;
        EXPECT_EQ(months[3]->m_rcBounds.TopLeft(), c.month4) << c.layout;
        // Month 12 is the check that separates all five layouts; month 2 is in the same place in
        // four of them.
        EXPECT_EQ(months[11]->m_rcBounds.TopLeft(), c.month12) << c.layout;
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(months[size_t(m)]->m_nMonth, m + 1);
            EXPECT_EQ(months[size_t(m)]->m_nYear, 2030);
            // Months of a year get frame shape 1, unlike the single month below, which keeps shape
            // 2.
            EXPECT_EQ(months[size_t(m)]->m_nFrameShape, 1);
        }
        EXPECT_EQ(v.m_pCurrent, months[11]);
        // One Undo takes all twelve away.
        v.OnUndo();
        EXPECT_TRUE(Calendars(v).empty()) << c.layout;
    }
}

TEST(CalendarTool, ASingleMonthTakesThePagesHolidaysAndItsPosterStyle)
{
    CZeltoView v;
    v.m_nNewCalendarYear = 2031;
    v.m_nNewCalendarMonth = 5;
    v.m_nToolKind = 2;
    // The holiday is put on the page, not on a calendar; the IsHoliday check at the end shows that
    // the new calendar received it.
    v.m_astrHolidays.Add(CString("May-1"));
    v.CreateCalendars(2031, 5, FALSE, 2, 40, 50);
    const std::vector<CCalendarObject*> made = Calendars(v);
    ASSERT_EQ(made.size(), 1u);
    const CCalendarObject& c = *made[0];
    // A single month is 860 by 560 from its corner: 40 + 860 = 900 and 50 + 560 = 610.
    EXPECT_EQ(c.m_rcBounds, CRect(40, 50, 900, 610));
    EXPECT_EQ(c.m_nMonth, 5);
    EXPECT_EQ(c.m_nFrameShape, 2);
    EXPECT_EQ(c.m_strTitleFont.ToQString(), "Georgia");
    EXPECT_EQ(c.m_nTitleFontSize, 50);
    // COLORREF keeps red in the lowest byte, so 0x00D7FF is red 255, green 215, blue 0.
    EXPECT_EQ(c.m_clrWeekdayBar, COLORREF(0x00D7FF));
    EXPECT_FALSE(c.m_bWeekdayBarTransparent);
    EXPECT_TRUE(c.m_bSundayFirst);
    EXPECT_TRUE(c.IsHoliday(1, 5));
}

TEST(CalendarTool, AddCalendarNamesGivesOwnNamesOnlyToCalendars)
{
    CZeltoView v;
    v.m_astrMonths.Add(CString("Janvier"));
    v.m_astrWeekdays.Add(CString("lundi"));
    CCalendarObject c;
    v.AddCalendarNames(&c);
    // One name each arrives, so a short list is handed over as it is, without being padded to
    // twelve or seven.
    EXPECT_EQ(c.m_astrMonthNames.GetSize(), 1);
    EXPECT_EQ(c.m_astrWeekdayNames.GetSize(), 1);
    // A null object must be accepted and ignored.
    v.AddCalendarNames(nullptr);
}

TEST(CalendarTool, APlacedCalendarIsHitByItsBoundsAndUndoneWhole)
{
    CZeltoView v;
    v.CreateCalendars(2030, 3, FALSE, 2, 40, 50);
    const std::vector<CCalendarObject*> made = Calendars(v);
    ASSERT_EQ(made.size(), 1u);
    // The point lies inside (40, 50) to (900, 610), the second one outside it, where the answer is
    // null.
    EXPECT_EQ(v.ObjectAtPoint(500, 300), made[0]);
    EXPECT_EQ(v.ObjectAtPoint(10, 10), nullptr);
    v.OnUndo();
    EXPECT_TRUE(Calendars(v).empty());
    v.OnRedo();
    // Collected afresh, since the pointers in `made` may no longer be valid after the undo.
    const std::vector<CCalendarObject*> back = Calendars(v);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->m_rcBounds, CRect(40, 50, 900, 610));
    EXPECT_EQ(back[0]->m_nMonth, 3);
}
