#include "document/CalendarRecord.h"

#include "calendar/CCalendarObject.h"
#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "view/CZeltoView.h"

namespace {

// The offset of every stored field. The record names the calendar's own fields by their word
// (a text or a list counting one word, in the class's declared order):
//   word 18 (668)  m_clrDayText             words 19, 20 (1360)  m_clrTitleText, m_clrWeekdayText
//   word 21 (1816) m_clrWeekdayBar          word 22 (1812)       m_clrHoliday
//   words 23-26 (1820) m_clrTitleBar, m_bTitleBarTransparent, m_bWeekdayBarTransparent,
//                      m_bHolidayAsTextColor
//   word 27 (1844) m_bCustomNames           words 29, 30 (1836)  m_nWeekdayNameStyle, m_bSundayFirst
//   words 31, 32 (1804) m_bDayTextUpLeft, m_bTitleOutsideGrid
//   word 33 (1340) m_bTitleItalic           word 34 (1336)       m_bTitleBold
//   words 35, 36 (1344) m_bWeekdayItalic, m_bWeekdayBold
//   words 37, 38 (680)  m_bDayItalic, m_bDayBold
//   word 39 (1204) m_strDayFont             words 40, 41 (1368, 1568) m_strTitleFont, m_strWeekdayFont
//   words 42, 43 (1352) m_nTitleFontSize, m_nWeekdayFontSize
//   word 44 (1768) m_nDayFontSize           word 45 (652)        m_nFrameShape
// and the base fields named by position: 676 next after m_nPerspective m_fReflectionSlant,
// 1316 next after m_byFillAlpha m_nGradientDirection (the path-gradient layout). Word 28,
// m_bTitleWithYear, is kept after the records (ObjectSupplements.h). Bytes 24 to 543, 1308 to 1311 and 1772 to 1775 are unused.
template <class Io, class Calendar>
void MapCalendarRecord(Io& io, Calendar& s)
{
    io.Rect(0, s.m_rcBounds);
    io.Int(16, s.m_nPage);
    io.Int(20, s.m_nLayer);
    io.Text(544, s.m_strName, 50);
    io.Int(644, s.m_nYear);
    io.Int(648, s.m_nMonth);
    io.Int(652, s.m_nFrameShape);
    io.Int(656, s.m_bSelected);
    io.Color(660, s.m_clrFill);
    io.Color(664, s.m_clrFill2);
    io.Color(668, s.m_clrDayText);
    io.Int(672, s.m_nPerspective);
    io.Float(676, s.m_fReflectionSlant);
    io.Int(680, s.m_bDayItalic);
    io.Int(684, s.m_bDayBold);
    io.Int(688, s.m_bFilled);
    io.Text(692, s.m_strTextureFile, 256);
    io.Text(1204, s.m_strDayFont, 50);
    io.Int(1304, s.m_nRotation);
    io.Int(1312, s.m_nFillType);
    io.Int(1316, s.m_nGradientDirection);
    io.Int(1320, s.m_nGradientStyle);
    io.Color(1324, s.m_clrShadow);
    io.Float(1328, s.m_fLineWidth);
    io.Color(1332, s.m_clrLine);
    io.Int(1336, s.m_bTitleBold);
    io.Int(1340, s.m_bTitleItalic);
    io.Int(1344, s.m_bWeekdayItalic);
    io.Int(1348, s.m_bWeekdayBold);
    io.Int(1352, s.m_nTitleFontSize);
    io.Int(1356, s.m_nWeekdayFontSize);
    io.Color(1360, s.m_clrTitleText);
    io.Color(1364, s.m_clrWeekdayText);
    io.Text(1368, s.m_strTitleFont, 100);
    io.Text(1568, s.m_strWeekdayFont, 100);
    io.Int(1768, s.m_nDayFontSize);
    io.Int(1776, s.m_bNoOutline);
    io.Int(1780, s.m_bLocked);
    io.Int(1784, s.m_bGrouped);
    io.Rect(1788, s.m_rcGroup);
    io.Int(1804, s.m_bDayTextUpLeft);
    io.Int(1808, s.m_bTitleOutsideGrid);
    io.Color(1812, s.m_clrHoliday);
    io.Color(1816, s.m_clrWeekdayBar);
    io.Color(1820, s.m_clrTitleBar);
    io.Int(1824, s.m_bTitleBarTransparent);
    io.Int(1828, s.m_bWeekdayBarTransparent);
    io.Int(1832, s.m_bHolidayAsTextColor);
    io.Int(1836, s.m_nWeekdayNameStyle);
    io.Int(1840, s.m_bSundayFirst);
    io.Int(1844, s.m_bCustomNames);
}

using namespace StoredRange;

// Font sizes beyond this take the text layout seconds per paint.
constexpr double kMaxFontSize = 1000.0;

// The stored numbers the painter is driven by, with their ranges, in the layout's order.
static constexpr StoredFieldLimit kCalendarLimits[] = {
    Coordinates(0, 4),                                          // m_rcBounds
    Factors(676, 1),                                            // m_fReflectionSlant
    LineWidth(1328, StoredNumber::Float),                       // m_fLineWidth
    {1352, 2, StoredNumber::Int32, 0.0, kMaxFontSize},          // title and weekday font sizes
    {1768, 1, StoredNumber::Int32, 0.0, kMaxFontSize},          // day font size
    Coordinates(1788, 4),                                       // m_rcGroup
};

}

namespace CalendarRecord {

void Write(const CCalendarObject& calendar, RecordWriter& record)
{
    RecordOut out{record};
    MapCalendarRecord(out, calendar);
}

std::span<const StoredFieldLimit> FieldLimits() { return kCalendarLimits; }

bool Read(const RecordView& record, CCalendarObject& calendar, QString& error)
{
    return ReadRecordFields(record, kSize, "calendar", error, [&](RecordIn& in) { MapCalendarRecord(in, calendar); });
}

void AfterPlaced(CDiagramObject& object, CZeltoView& page)
{
    auto* calendar = dynamic_cast<CCalendarObject*>(&object);
    if (!calendar)
        return;
    if (page.m_astrHolidays.GetSize() == 0)
        page.LoadPublicHolidays();
    calendar->m_astrHolidays.RemoveAll();
    calendar->m_astrHolidays.Append(page.m_astrHolidays);
    if (calendar->m_bCustomNames)
        page.AddCalendarNames(calendar);
}

}
