// The calendar record: every field at its offset (a record built by hand from the layout),
// the writer's bytes, the steps after placing (holidays and own names from the page), the
// clamps of damaged values, and damaged documents holding calendars.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "calendar/CCalendarObject.h"
#include "document/CZeltoDoc.h"
#include "document/CalendarRecord.h"
#include "document/ObjectRecordCodec.h"
#include "view/CZeltoView.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/Profile.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CCalendarObject>;

// Builds one table row. The lambda captures nothing and returns the member as double, which holds
// each 32-bit integer and float exactly, so one getter type serves both kinds and nested members
// such as m_rcBounds.left.
#define F(off, type, value, member) {off, Stored::type, value, [](const CCalendarObject& s) { return double(s.member); }}

// A distinct value for every numeric field of the layout, by offset.
const std::vector<Field>& CalendarFields()
{
    // Flags carry values such as 3, 8 or 16 instead of 1, so a reader that reduced them to true or
    // false, or swapped two of them, would fail. The float values 0.375 and 2.5 are exact in
    // binary, which lets the test compare with plain equality. The last row ends at 1844 + 4 =
    // 1848, the record size.
    static const std::vector<Field> fields = {
        F(0, Int, 11, m_rcBounds.left),
        F(4, Int, 12, m_rcBounds.top),
        F(8, Int, 213, m_rcBounds.right),
        F(12, Int, 314, m_rcBounds.bottom),
        F(16, Int, 2, m_nPage),
        F(20, Int, 5, m_nLayer),
        F(644, Int, 2031, m_nYear),
        F(648, Int, 7, m_nMonth),
        F(652, Int, 4, m_nFrameShape),
        F(656, Int, 1, m_bSelected),
        F(660, Int, 0x00010203, m_clrFill),
        F(664, Int, 0x00040506, m_clrFill2),
        F(668, Int, 0x00070809, m_clrDayText),
        F(672, Int, 3, m_nPerspective),
        F(676, Float, 0.375, m_fReflectionSlant),
        F(680, Int, 1, m_bDayItalic),
        F(684, Int, 2, m_bDayBold),
        F(688, Int, 3, m_bFilled),
        F(1304, Int, 33, m_nRotation),
        F(1312, Int, 3, m_nFillType),
        F(1316, Int, 2, m_nGradientDirection),
        F(1320, Int, 4, m_nGradientStyle),
        F(1324, Int, 0x000A0B0C, m_clrShadow),
        F(1328, Float, 2.5, m_fLineWidth),
        F(1332, Int, 0x000D0E0F, m_clrLine),
        F(1336, Int, 4, m_bTitleBold),
        F(1340, Int, 5, m_bTitleItalic),
        F(1344, Int, 6, m_bWeekdayItalic),
        F(1348, Int, 7, m_bWeekdayBold),
        F(1352, Int, 41, m_nTitleFontSize),
        F(1356, Int, 23, m_nWeekdayFontSize),
        F(1360, Int, 0x00101112, m_clrTitleText),
        F(1364, Int, 0x00131415, m_clrWeekdayText),
        F(1768, Int, 17, m_nDayFontSize),
        F(1776, Int, 8, m_bNoOutline),
        F(1780, Int, 9, m_bLocked),
        F(1784, Int, 10, m_bGrouped),
        F(1788, Int, 21, m_rcGroup.left),
        F(1792, Int, 22, m_rcGroup.top),
        F(1796, Int, 423, m_rcGroup.right),
        F(1800, Int, 524, m_rcGroup.bottom),
        F(1804, Int, 11, m_bDayTextUpLeft),
        F(1808, Int, 12, m_bTitleOutsideGrid),
        F(1812, Int, 0x00161718, m_clrHoliday),
        F(1816, Int, 0x00191A1B, m_clrWeekdayBar),
        F(1820, Int, 0x001C1D1E, m_clrTitleBar),
        F(1824, Int, 13, m_bTitleBarTransparent),
        F(1828, Int, 14, m_bWeekdayBarTransparent),
        F(1832, Int, 15, m_bHolidayAsTextColor),
        F(1836, Int, 2, m_nWeekdayNameStyle),
        F(1840, Int, 16, m_bSundayFirst),
        F(1844, Int, 0, m_bCustomNames),
    };
    return fields;
}
#undef F

// The pointer to member lets one loop fill and check the texts, whichever CString they belong to.
struct TextField {
    int offset;
    const char* text;
    CString CCalendarObject::*member;
};
// Each text has to fit before the next field: the name at 544 has 100 bytes, because the year
// follows at 644.
const TextField kTexts[] = {
    {544, "Wall calendar", &CCalendarObject::m_strName},
    {692, "/textures/linen.png", &CCalendarObject::m_strTextureFile},
    {1204, "Verdana", &CCalendarObject::m_strDayFont},
    {1368, "Georgia", &CCalendarObject::m_strTitleFont},
    {1568, "Tahoma", &CCalendarObject::m_strWeekdayFont},
};

QByteArray CalendarFixture()
{
    // Starts from zeros, so bytes that neither table names, such as the words at 1308 and 1772,
    // stay zero. The byte comparison then also requires the writer to leave zeros there.
    QByteArray r(1848, '\0');
    PutFields(r, CalendarFields());
    for (const TextField& t : kTexts)
        PutText(r, t.offset, t.text);
    return r;
}

// Reads by way of the kind table, using the record's tag, instead of calling the calendar reader
// directly. The result can be null, so callers check it before use.
std::unique_ptr<CCalendarObject> ReadCalendar(const QByteArray& record, QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CCalendarObject>(CalendarRecord::kTag, record, {}, error);
}

// Writes just the record, with no document around it, so its offsets line up with those of the
// fixture.
QByteArray WriteCalendar(const CCalendarObject& calendar)
{
    RecordWriter record(CalendarRecord::kSize);
    CalendarRecord::Write(calendar, record);
    return record.Data();
}

}

TEST(CalendarRecord, TheKindTableFindsIt)
{
    // The kind number and the size are written out here instead of taken from CalendarRecord.
    // Changing either constant would change the stored layout, and this test would then fail.
    const ObjectRecordCodec* codec = FindObjectRecordCodec(3);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->recordSize, 1848);
    // The step after placing is needed because holidays and own names come from the page, which a
    // record does not hold.
    EXPECT_TRUE(codec->afterPlaced);
}

TEST(CalendarRecord, EveryFieldReadsFromItsOffsetAndWritesBackByteForByte)
{
    CurrentPage current;
    QString error;
    const QByteArray fixture = CalendarFixture();
    const std::unique_ptr<CCalendarObject> s = ReadCalendar(fixture, &error);
    ASSERT_TRUE(s) << error.toStdString();
    // EXPECT lets the loop go on after a mismatch, so one run lists each field that was read
    // wrongly.
    for (const Field& f : CalendarFields())
        EXPECT_EQ(f.get(*s), f.value) << "field at offset " << f.offset;
    for (const TextField& t : kTexts)
        EXPECT_EQ(((*s).*t.member).ToQString(), t.text) << "text at offset " << t.offset;
    EXPECT_EQ(s->m_nKind, 3);

    const QByteArray written = WriteCalendar(*s);
    ASSERT_EQ(written.size(), 1848);
    // Compares 1848 / 4 = 462 words. The size check above keeps the reads inside the written
    // bytes, and ASSERT stops at the first differing word.
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

TEST(CalendarRecord, ADocumentKeepsItsCalendarsWithTheirSelectionAndTakesThePagesLists)
{
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    auto* own = new CCalendarObject();
    own->m_rcBounds = CRect(10, 20, 310, 260);
    own->m_nMonth = 5;
    own->m_bSelected = TRUE;
    own->m_bCustomNames = TRUE;
    own->m_bTitleWithYear = TRUE;   // kept after the records
    auto* plain = new CCalendarObject();
    plain->m_nFrameShape = 4;
    page.m_objects.AddTail(own);
    page.m_objects.AddTail(plain);
    // The data is built before the profile is replaced, so the French names found later can only
    // have been picked up while reading.
    const QByteArray data = doc.BuildDocumentData();

    // The pages the reader builds take their lists from the profile.
    QTemporaryDir dir;
    SetProfileFile(dir.filePath("profile.ini"));
    const QString setting = QStringLiteral("SETTING");
    const char* months[] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                            "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
    const char* weekdays[] = {"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"};
    // Profile keys count from 1 while the array counts from 0: index 4, "Mai", is stored as
    // MONTH_5 and so belongs to month number 5.
    for (int i = 0; i < 12; ++i)
        WriteProfileString(setting, QStringLiteral("MONTH_%1").arg(i + 1), months[i]);
    for (int i = 0; i < 7; ++i)
        WriteProfileString(setting, QStringLiteral("WEEKDAY_%1").arg(i + 1), weekdays[i]);
    WriteProfileInt(setting, QStringLiteral("PUBLICHOLIDAYS"), 1);
    // A holiday is stored as month name, hyphen and day. The English "May" matters for the two
    // IsHoliday checks at the end.
    WriteProfileString(setting, QStringLiteral("PUBLICHOLIDAY_1"), QStringLiteral("May-1"));
    CZeltoDoc back;
    const Status status = back.ReadDocumentData(data).status;
    // Put back before the first ASSERT, since a failing ASSERT returns at once and would leave
    // later tests with a profile path inside the removed temporary directory.
    SetProfileFile(QString());
    ASSERT_EQ(status, Status::Ok);
    CZeltoView& read = *back.GetPage(0);
    ASSERT_EQ(read.m_objects.GetCount(), 2);
    // The entry is first cast to the common base, from which dynamic_cast can check the real type.
    // An object of another kind gives null and fails the check below.
    auto* a = dynamic_cast<CCalendarObject*>(static_cast<CDiagramObject*>(read.m_objects.GetHead()));
    auto* b = dynamic_cast<CCalendarObject*>(static_cast<CDiagramObject*>(read.m_objects.GetTail()));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->m_rcBounds, CRect(10, 20, 310, 260));
    EXPECT_EQ(a->m_nMonth, 5);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_TRUE(a->m_bTitleWithYear);
    EXPECT_EQ(b->m_nFrameShape, 4);
    // Every calendar takes the page's holidays; only the one with own names its name lists.
    EXPECT_EQ(a->m_astrHolidays.GetSize(), 1);
    EXPECT_EQ(b->m_astrHolidays.GetSize(), 1);
    EXPECT_EQ(a->m_astrMonthNames.GetSize(), 12);
    EXPECT_EQ(a->m_astrWeekdayNames.GetSize(), 7);
    // The year is taken from the object itself, so the expected title does not depend on which
    // year a new calendar starts with.
    EXPECT_EQ(a->GetTitle().ToQString(), QString("Mai %1").arg(a->m_nYear));
    // The list does hold "May-1", but with own names the key for 1 May starts with "Mai" and
    // matches nothing.
    EXPECT_TRUE(a->IsHoliday(1, 5) == FALSE) << "the key uses the own name Mai";
    EXPECT_EQ(b->m_astrMonthNames.GetSize(), 0);
    // With no own names the key uses the built-in "May", so the same date and the same holiday
    // list give a match.
    EXPECT_TRUE(b->IsHoliday(1, 5));
}

TEST(CalendarRecord, DamagedValuesAreHeldInRange)
{
    CurrentPage current;
    // Each row gives an offset, the damaged value to store, a getter and the value expected after
    // reading. Font sizes show both ends of their range: -5 becomes 0 and 99999 becomes 1000.
    // Coordinates stop at one thousand million either way.
    const std::vector<ClampCase<CCalendarObject>> cases = {
        {0, Stored::Int, -2000000000, [](const CCalendarObject& s) { return double(s.m_rcBounds.left); }, -1e9},
        {1800, Stored::Int, 2000000000, [](const CCalendarObject& s) { return double(s.m_rcGroup.bottom); }, 1e9},
        {1328, Stored::Float, std::numeric_limits<double>::infinity(),
         [](const CCalendarObject& s) { return double(s.m_fLineWidth); }, 1e3},
        {1352, Stored::Int, 2000000000, [](const CCalendarObject& s) { return double(s.m_nTitleFontSize); }, 1000},
        {1356, Stored::Int, -5, [](const CCalendarObject& s) { return double(s.m_nWeekdayFontSize); }, 0},
        {1768, Stored::Int, 99999, [](const CCalendarObject& s) { return double(s.m_nDayFontSize); }, 1000},
        {644, Stored::Int, -7, [](const CCalendarObject& s) { return double(s.m_nYear); }, -7},   // kept: drawn as nothing
    };
    // The lambda is needed because ReadCalendar has a second, defaulted parameter, and default
    // arguments are lost when a function is passed as a value.
    ExpectClampedOnReading(CalendarRecord::kTag, CalendarFixture(), cases,
                           [](const QByteArray& r) { return ReadCalendar(r); });
}

TEST(CalendarRecord, DamagedDocumentsWithCalendarsReadAndPaintSafely)
{
    CZeltoDoc doc;
    // The four calendars differ in frame shape, fill type and own names, so damage can reach
    // different reading and drawing paths. Each is 140 wide and 120 high, and shape 4 starts at x
    // = 40.
    for (int shape : {0, 1, 2, 4}) {
        auto* c = new CCalendarObject();
        c->m_rcBounds = CRect(10 * shape, 10, 10 * shape + 140, 130);
        c->m_nFrameShape = shape;
        c->m_nFillType = shape == 4 ? 3 : 2;
        c->m_bFilled = TRUE;
        c->m_bCustomNames = shape == 2;
        doc.GetPage(0)->m_objects.AddTail(c);
    }
    const QByteArray valid = doc.BuildDocumentData();
    // A fixed seed repeats the same flips on each run, so the flip number and position in a
    // failure message are enough to reproduce it.
    QRandomGenerator random(20261227);
    int opened = 0, painted = 0;
    for (int i = 0; i < 250; ++i) {
        // A fresh copy each time keeps the damage to a single byte per trial.
        QByteArray damaged = valid;
        // Most flips land in the calendar records, past the header and page record.
        const qsizetype at = 8 + 6324 + qsizetype(random.bounded(quint32(valid.size() - 8 - 6324)));
        // The mask runs from 1 to 255 and is never 0, so the XOR always changes the byte.
        damaged[at] = char(damaged[at] ^ char(1 + random.bounded(255)));
        CZeltoDoc open;
        const DocumentReadResult r = open.ReadDocumentData(damaged);
        // Refusing a damaged file is an accepted result; just the documents that open go on to be
        // painted.
        if (r.status != Status::Ok)
            continue;
        ++opened;
        // The image is declared before the Graphics that draws on it, so it is destroyed after it.
        QImage surface(64, 64, QImage::Format_ARGB32_Premultiplied);
        Gdiplus::Graphics graphics(&surface, false);
        CZeltoView& page = *open.GetPage(0);
        for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
            if (auto* o = static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))) {
                // Painting what was read leaves it where it was read.
                const CRect read = o->m_rcBounds;
                // Drawing must not normalise or move the stored rectangle, or merely showing a
                // page would alter what is saved next. The copy taken above is what the check
                // compares with.
                o->DrawToGraphics(&graphics);
                EXPECT_EQ(o->m_rcBounds, read) << "flip " << i << " at " << at;
                ++painted;
            }
    }
    // The flips reach documents that still open, so their calendars are painted.
    EXPECT_GT(opened, 0);
    // Counted apart from the opened documents, because a file can open and still have no objects
    // on its page.
    EXPECT_GT(painted, 0);
}
