/*
 * Holds a calendar's construction and copying, and the date and naming rules that decide what it
 * shows. GetFirstColumn turns the weekday from GetFirstWeekday into a grid position, while
 * GetWeekdayName labels the columns; both depend on m_bSundayFirst and must agree on the column
 * order. MonthNameOf chooses between own and English names for the title and also for the holiday
 * keys, so changing a month's name affects which holidays match.
 */
#include "calendar/CCalendarObject.h"

#include "core/ObjectId.h"
#include "platform/gdiplus/TextureBrush.h"
#include "platform/mfc/SystemTime.h"

namespace {

constexpr const char16_t* kMonthNames[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                          u"July",    u"August",   u"September", u"October", u"November", u"December"};

// Built-in weekday names, Sunday first, by name style: 1 three letters, 2 full, else one letter.
constexpr const char16_t* kWeekdayShort[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
constexpr const char16_t* kWeekdayFull[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                           u"Thursday", u"Friday", u"Saturday"};
constexpr const char16_t* kWeekdayLetter[] = {u"S", u"M", u"T", u"W", u"T", u"F", u"S"};

}

// Sets the fields inherited from the base class; the calendar's own fields get their defaults in
// the header.
CCalendarObject::CCalendarObject()
{
    m_nKind = OBJ_CALENDAR;
    m_strId = NewGuidString();
    m_clrLine = 0;
    m_fLineWidth = 1.0f;
    m_clrFill = RGB(255, 255, 255);
    m_byFillAlpha = 255;
    m_clrFill2 = RGB(255, 255, 255);
    m_byFill2Alpha = 255;
    m_nGradientStyle = 1;
    m_clrShadow = RGB(127, 127, 127);
    m_nShadowDir = 1;
    m_nShadowOffsetX = 5;
    m_nShadowOffsetY = 5;
}

// Written out by hand, so a new field must be added here too, or copies silently get its default.
// The texture key path and time are left out, so a copy starts with empty keys.
CCalendarObject::CCalendarObject(const CCalendarObject& src)
    : CDiagramObject(src), m_nYear(src.m_nYear), m_nMonth(src.m_nMonth), m_clrDayText(src.m_clrDayText),
      m_clrTitleText(src.m_clrTitleText), m_clrWeekdayText(src.m_clrWeekdayText), m_clrWeekdayBar(src.m_clrWeekdayBar),
      m_clrHoliday(src.m_clrHoliday), m_clrTitleBar(src.m_clrTitleBar), m_bTitleBarTransparent(src.m_bTitleBarTransparent),
      m_bWeekdayBarTransparent(src.m_bWeekdayBarTransparent), m_bHolidayAsTextColor(src.m_bHolidayAsTextColor),
      m_bCustomNames(src.m_bCustomNames), m_bTitleWithYear(src.m_bTitleWithYear),
      m_nWeekdayNameStyle(src.m_nWeekdayNameStyle), m_bSundayFirst(src.m_bSundayFirst),
      m_bDayTextUpLeft(src.m_bDayTextUpLeft), m_bTitleOutsideGrid(src.m_bTitleOutsideGrid),
      m_bTitleItalic(src.m_bTitleItalic), m_bTitleBold(src.m_bTitleBold), m_bWeekdayItalic(src.m_bWeekdayItalic),
      m_bWeekdayBold(src.m_bWeekdayBold), m_bDayItalic(src.m_bDayItalic), m_bDayBold(src.m_bDayBold),
      m_strDayFont(src.m_strDayFont), m_strTitleFont(src.m_strTitleFont), m_strWeekdayFont(src.m_strWeekdayFont),
      m_nTitleFontSize(src.m_nTitleFontSize), m_nWeekdayFontSize(src.m_nWeekdayFontSize),
      m_nDayFontSize(src.m_nDayFontSize), m_nFrameShape(src.m_nFrameShape)
{
    m_nKind = OBJ_CALENDAR;
    // A copy is an object of its own and must not share the source's identifier.
    m_strId = NewGuidString();
    // The lists start empty, so appending yields an exact copy.
    m_astrMonthNames.Append(src.m_astrMonthNames);
    m_astrWeekdayNames.Append(src.m_astrWeekdayNames);
    m_astrHolidays.Append(src.m_astrHolidays);
}

CCalendarObject::~CCalendarObject() = default;

int32_t CCalendarObject::GetDaysInMonth(int32_t year, int32_t month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // Century years are leap years only when divisible by 400: 2000 has 29 days, 1900 has 28,
        // and 2024 has 29.
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
        return month >= 1 && month <= 12 ? 31 : 0;
    }
}

CString CCalendarObject::GetMonthName(int32_t month)
{
    return month >= 1 && month <= 12 ? CString(kMonthNames[month - 1]) : CString();
}

// Gets the weekday by converting the date to a variant time and back, since the conversion fills
// in wDayOfWeek.
int32_t CCalendarObject::GetFirstWeekday(int32_t year, int32_t month)
{
    SYSTEMTIME in{};
    in.wYear = WORD(year);
    in.wMonth = WORD(month);
    in.wDay = 1;
    in.wHour = 1;
    in.wMinute = 1;
    in.wSecond = 1;
    // WORD(year) keeps only the low 16 bits, so 67545 would otherwise pass as 2009.
    if (year < 0 || year > 0xFFFF)
        return -1;
    double variant = 0.0;
    SYSTEMTIME out{};
    if (!SystemTimeToVariantTime(in, &variant) || !VariantTimeToSystemTime(variant, &out))
        return -1;
    // Every field must survive the round trip; a date the conversion had shifted to another one
    // would give the weekday of the wrong day.
    if (out.wYear != in.wYear || out.wMonth != in.wMonth || out.wDay != in.wDay || out.wHour != in.wHour ||
        out.wMinute != in.wMinute || out.wSecond != in.wSecond)
        return -1;
    // wDayOfWeek counts from 0 for Sunday, so the result runs from 1 to 7.
    return int32_t(out.wDayOfWeek) + 1;
}

int32_t CCalendarObject::GetFirstColumn() const
{
    const int32_t weekday = GetFirstWeekday(m_nYear, m_nMonth);
    if (weekday < 1)
        return -1;
    if (m_bSundayFirst)
        return weekday;
    // In a Monday-first grid Sunday moves to the end. January 2009 starts on a Thursday, weekday
    // 5, so column 4; February 2009 starts on a Sunday, so column 7.
    return weekday == 1 ? 7 : weekday - 1;
}

CString CCalendarObject::MonthNameOf(int32_t month) const
{
    // A short own list (a file's flag, a partial Language entry) falls back to English.
    if (m_bCustomNames && month >= 1 && month <= m_astrMonthNames.GetSize())
        return m_astrMonthNames.GetAt(month - 1);
    return GetMonthName(month);
}

// Builds a key from the displayed month name and the unpadded day, such as "January-1", and
// compares it without regard to case. With own names in use the holiday entries must carry those
// names.
BOOL CCalendarObject::IsHoliday(int32_t day, int32_t month) const
{
    if (m_astrHolidays.GetSize() == 0)
        return FALSE;
    CString key = MonthNameOf(month);
    key.AppendFormat(CString("-%d"), day);
    for (int i = 0; i < m_astrHolidays.GetSize(); ++i)
        if (m_astrHolidays.GetAt(i).CompareNoCase(key) == 0)
            return TRUE;
    return FALSE;
}

CString CCalendarObject::GetTitle() const
{
    CString title = MonthNameOf(m_nMonth);
    if (m_bTitleWithYear)
        title.AppendFormat(CString(" %d"), m_nYear);
    return title;
}

CString CCalendarObject::GetWeekdayName(int32_t column) const
{
    if (column < 0 || column > 6)
        return CString();
    // Own names start with Monday; the built-in tables with Sunday.
    const int32_t own = m_bSundayFirst ? (column == 0 ? 6 : column - 1) : column;
    // Own names ignore the name style, and a list too short for this column falls back to the
    // built-in tables.
    if (m_bCustomNames && own < m_astrWeekdayNames.GetSize())
        return m_astrWeekdayNames.GetAt(own);
    // Monday-first columns shift by one and wrap: column 0 gives 1, Monday, and column 6 gives 7 %
    // 7 = 0, Sunday.
    const int32_t sundayBased = m_bSundayFirst ? column : (column + 1) % 7;
    switch (m_nWeekdayNameStyle) {
    case 1: return CString(kWeekdayShort[sundayBased]);
    case 2: return CString(kWeekdayFull[sundayBased]);
    default: return CString(kWeekdayLetter[sundayBased]);
    }
}
