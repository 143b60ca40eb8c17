// The chart record: every field at its offset (a record built by hand from the layout), the
// series entries and the joined category text, the writer's bytes, the fields the record does
// not keep, the clamped counts of damaged records, and a document round trip.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "chart/CGraphObject.h"
#include "chart/ChartFixture.h"
#include "document/ChartRecord.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "document/PageImage.h"
#include "document/StoredFieldLimits.h"
#include "table/CTableObject.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CGraphObject>;

// The type argument is joined to Stored::, so rows can say just Int or Float. The macro is removed
// after the table to keep its short name from leaking into later code.
#define F(off, type, value, member) {off, Stored::type, value, [](const CGraphObject& s) { return double(s.member); }}

const std::vector<Field>& ChartFields()
{
    // The counts at 616 and 620 must agree with the rest of the fixture: 3 series for the entries
    // in kSeries and 4 categories for the labels in the joined text. The floats, such as 120.5 and
    // -12.5, are exact in binary, so they compare equal after storage in four bytes.
    static const std::vector<Field> fields = {
        F(0, Int, 11, m_rcBounds.left),
        F(4, Int, 12, m_rcBounds.top),
        F(8, Int, 313, m_rcBounds.right),
        F(12, Int, 314, m_rcBounds.bottom),
        F(16, Int, 2, m_nPage),
        F(20, Int, 5, m_nLayer),
        F(544, Int, 27, m_nChartType),
        F(548, Int, 3, m_nBorderWidth),
        F(552, Int, 0, m_nCoordinateStyle),
        F(556, Int, 0x00010203, m_clrBorder),
        F(560, Int, 0x00040506, m_clrBackground),
        F(564, Int, 0x00070809, m_clrBarBorder),
        F(568, Int, 0x000A0B0C, m_clrAxis),
        F(572, Int, 0x000D0E0F, m_clrGridline),
        F(576, Int, 4, m_nPerspective),
        F(580, Float, 0.25, m_fReflectionSlant),
        F(584, Int, 3, m_nGridlineStyle),
        F(588, Int, 4, m_nGradientDirection),
        F(592, Int, 5, m_nShadowDirection),
        F(596, Int, 2, m_nBackgroundFill),
        F(600, Int, 7, m_nSpare1),
        F(604, Int, 4, m_nSeriesLineWidth),
        F(608, Int, 9, m_nSpare2),
        F(612, Int, 2, m_nBarFillStyle),
        F(616, Int, 3, m_nSeries),
        F(620, Int, 4, m_nCategories),
        F(624, Int, 1, m_bShowValues),
        F(628, Int, 3, m_nLegendPosition),
        F(632, Int, 0, m_bHideTitle),
        F(636, Int, 5, m_nLabelStart),
        F(640, Int, 2, m_nLabelStep),
        F(644, Int, 1, m_bTextLabels),
        F(648, Int, 2, m_nYTitlePosition),
        F(652, Int, 1, m_bIntegerValues),
        F(656, Int, 1, m_bLocked),
        F(660, Float, 120.5, m_fMaxValue),
        F(664, Float, 2.5, m_fMinValue),
        F(668, Float, 0.5, m_fGrowX),
        F(672, Float, 0.75, m_fGrowY),
        F(676, Float, -12.5, m_fMoveX),
        F(680, Float, 8.25, m_fMoveY),
        F(14132, Int, 21, m_nTitleFontSize),
        F(14136, Int, 0x00101112, m_clrTitle),
        F(14140, Int, 1, m_bTitleBold),
        F(14144, Int, 1, m_bTitleItalic),
        F(14348, Int, 0x00131415, m_clrAxisTitle),
        F(14352, Int, 13, m_nAxisTitleFontSize),
        F(14356, Int, 0x00161718, m_clrAxisLabel),
        F(14360, Int, 9, m_nAxisLabelFontSize),
        F(14564, Int, 0x00191A1B, m_clrValueText),
        F(14568, Int, 11, m_nValueFontSize),
        F(14972, Int, 0x001C1D1E, m_clrLegendText),
        F(14976, Int, 0x001F2021, m_clrLegend),
        F(14980, Int, 12, m_nLegendFontSize),
        F(14984, Int, 1, m_bGrouped),
        F(14988, Int, 21, m_rcGroup.left),
        F(14992, Int, 22, m_rcGroup.top),
        F(14996, Int, 423, m_rcGroup.right),
        F(15000, Int, 524, m_rcGroup.bottom),
    };
    return fields;
}
#undef F

struct TextField {
    int offset;
    const char* text;
    CString CGraphObject::*member;
};
// The room for a text is the distance to the next field. The title runs from 684 to 1194, which is
// 510 bytes or 255 UTF-16 units.
const TextField kTexts[] = {
    {684, "Sales by quarter", &CGraphObject::m_strTitle},
    {1194, "Quarter", &CGraphObject::m_strXTitle},
    {1394, "Units", &CGraphObject::m_strYTitle},
    {1594, "$", &CGraphObject::m_strValuePrefix},
    {1794, "k", &CGraphObject::m_strValueSuffix},
    {13932, "Georgia", &CGraphObject::m_strTitleFont},
    {14148, "Tahoma", &CGraphObject::m_strAxisTitleFont},
    {14364, "Verdana", &CGraphObject::m_strAxisLabelFont},
    {14572, "Courier New", &CGraphObject::m_strValueFont},
    {14772, "Times New Roman", &CGraphObject::m_strLegendFont},
};

// Holds the values for the start of one stored series entry: colour at 0, line style at 4 and name
// at 8.
struct SeriesEntry {
    uint32_t clr;
    int32_t style;
    const char* name;
};
const SeriesEntry kSeries[] = {{0x000000EA, 1, "North"}, {0x0061C100, 3, "South"}, {0x0000E6E6, 4, "East"}};

// Entries are 312 bytes apart. Twelve of them, the highest count the reader accepts, take 3744
// bytes and end at 1996 + 3744 = 5740, exactly where the category text starts.
constexpr int kSeriesAt = 1996;
// The text has 13932 - 5740 = 8192 bytes, or 4096 UTF-16 units. With one unit for the terminator,
// 4095 separators fit, which agrees with the upper clamp on categories tested below.
constexpr int kCategoriesAt = 5740;

QByteArray ChartFixture()
{
    QByteArray r(15004, '\0');
    PutFields(r, ChartFields());
    for (const TextField& t : kTexts)
        PutText(r, t.offset, t.text);
    // Fills the three series in use. The other nine entries stay zero and must also come back as
    // zero in the byte comparison.
    for (int s = 0; s < 3; ++s) {
        const int at = kSeriesAt + 312 * s;
        Put32(r, at, kSeries[s].clr);
        Put32(r, at + 4, uint32_t(kSeries[s].style));
        PutText(r, at + 8, kSeries[s].name);
    }
    // A separator ends each label, including the last, so four separators mean four labels. The
    // second is empty on purpose, to show that an empty label keeps its place.
    PutText(r, kCategoriesAt, "Q1||Q3|Q4|");
    return r;
}

// Hands the bytes to the reader as they are, without the validation step, so the reader's own
// clamps can be tested separately.
std::unique_ptr<CGraphObject> ReadChart(const QByteArray& record, QString* error = nullptr)
{
    return fixture::ReadThroughKindTable<CGraphObject>(ChartRecord::kTag, record, {}, error);
}

// Through the file frame's validation step first, as a document read does.
std::unique_ptr<CGraphObject> ReadValidated(const QByteArray& record)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(6);
    // Validation returns its own byte array and leaves the input alone; the reader is given the
    // checked bytes.
    const QByteArray checked = ValidateObjectRecord(*codec, RecordView(record.constData(), record.size()));
    return ReadChart(checked);
}

// Writes a bare record, so offsets in the result can be compared directly with the layout.
QByteArray WriteChart(const CGraphObject& chart)
{
    RecordWriter record(ChartRecord::kSize);
    ChartRecord::Write(chart, record);
    return record.Data();
}

} // namespace

TEST(ChartRecord, TheKindTableFindsIt)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(6);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->recordSize, 15004);
    // The codec is what ValidateObjectRecord receives, so this shows that the chart kind brings
    // number limits with it.
    EXPECT_FALSE(codec->limits.empty());
}

TEST(ChartRecord, EveryFieldReadsFromItsOffsetAndWritesBackByteForByte)
{
    CurrentPage current;
    QString error;
    const QByteArray fixture = ChartFixture();
    const std::unique_ptr<CGraphObject> c = ReadChart(fixture, &error);
    ASSERT_TRUE(c) << error.toStdString();
    for (const Field& f : ChartFields())
        EXPECT_EQ(f.get(*c), f.value) << "field at offset " << f.offset;
    for (const TextField& t : kTexts)
        EXPECT_EQ(((*c).*t.member).ToQString(), t.text) << "text at offset " << t.offset;
    // Series entries are an array with a fixed stride, so they are checked here and not through
    // the field table.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(c->m_series[s].clr, kSeries[s].clr);
        EXPECT_EQ(c->m_series[s].nLineStyle, kSeries[s].style);
        EXPECT_EQ(c->GetSeriesName(s).ToQString(), kSeries[s].name);
    }
    // The count includes the empty label. If it were dropped, "Q3" would move to index 1 and "Q4"
    // would no longer be at index 3.
    EXPECT_EQ(c->m_astrCategories.GetSize(), 4);
    EXPECT_EQ(c->GetCategoryLabel(0).ToQString(), "Q1");
    EXPECT_EQ(c->GetCategoryLabel(1).ToQString(), "");
    EXPECT_EQ(c->GetCategoryLabel(3).ToQString(), "Q4");
    EXPECT_EQ(c->m_nKind, 6);

    // Not in the record: these are back at their defaults, and there is no table.
    EXPECT_EQ(c->m_nAxisLineWidth, 1);
    EXPECT_EQ(c->m_bShowMinorGrid, FALSE);
    EXPECT_EQ(c->m_nPieThickness, 40);
    EXPECT_EQ(c->m_nXLabelAngle, 0);
    EXPECT_EQ(c->m_pLinkedTable, nullptr);
    // Nor are the values: every series in use has the default ones.
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c->GetValue(s, k), float(10 * s + 10 * k));
    // Only series in use own a values array. With three series, index 3 is the first one past them
    // and must stay null.
    EXPECT_EQ(c->m_series[3].pValues, nullptr);

    const QByteArray written = WriteChart(*c);
    ASSERT_EQ(written.size(), 15004);
    // Compares 15004 / 4 = 3751 words, which also covers the unused series entries and the rest of
    // the category text.
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

TEST(ChartRecord, DamagedCountsAndShortCategoryTextsReadClamped)
{
    CurrentPage current;
    // Counts are unsigned here so that patterns with the high bit set can be stored, while the
    // expected results are signed. Series end up in 1 to 12, so 0 gives 1 and 13 gives 12.
    // Categories end up in 1 to 4095, so 0x80000000, read as a negative number, gives 1.
    struct Case {
        uint32_t series, categories;
        const char* text;
        int wantSeries, wantCategories;
    } cases[] = {
        {0, 4, "a|b|c|d|", 1, 4},
        {13, 2, "a|b|", 12, 2},
        {3, 0x80000000u, "a|", 3, 1},          // 2^31 in the word: the smallest int
        {3, 0x7FFFFFFFu, "a|b|", 3, 4095},
        {3, 0, "", 3, 1},
        {2, 5, "only|", 2, 5},                 // fewer labels than categories
        {2, 3, "no separator", 2, 3},
    };
    for (const Case& k : cases) {
        QByteArray r = ChartFixture();
        Put32(r, 616, k.series);
        Put32(r, 620, k.categories);
        PutText(r, kCategoriesAt, k.text);
        const std::unique_ptr<CGraphObject> c = ReadValidated(r);
        ASSERT_TRUE(c) << k.text;
        EXPECT_EQ(c->m_nSeries, k.wantSeries) << k.series;
        EXPECT_EQ(c->m_nCategories, k.wantCategories) << k.categories;
        // The list follows the clamped count, not the number of labels found: "only|" with 5
        // categories still gives five entries.
        EXPECT_EQ(c->m_astrCategories.GetSize(), k.wantCategories) << k.text;
        // Code that walks the categories indexes these arrays, so each must be as long as the
        // clamped count and not the damaged one.
        for (int s = 0; s < c->m_nSeries; ++s) {
            ASSERT_TRUE(c->m_series[s].pValues);
            EXPECT_EQ(c->m_series[s].nValues, c->m_nCategories);
        }
        // The index equal to the count is one past the last label; it must give an empty text and
        // not read beyond the list.
        EXPECT_TRUE(c->GetCategoryLabel(c->m_nCategories).IsEmpty());
    }
    // Read directly, without the validation step, the reader clamps as well.
    QByteArray r = ChartFixture();
    Put32(r, 616, 40);
    // Stored as 0xFFFFFFFD and read back as -3, which is raised to 1; the 40 series above are cut
    // to 12.
    Put32(r, 620, uint32_t(-3));
    const std::unique_ptr<CGraphObject> c = ReadChart(r);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m_nSeries, 12);
    EXPECT_EQ(c->m_nCategories, 1);
}

TEST(ChartRecord, AShortRecordIsRefused)
{
    QString error;
    // 15000 bytes is one word short of the full 15004. The reader must return null and also give a
    // message, not read a partial chart.
    EXPECT_FALSE(ReadChart(QByteArray(15000, '\0'), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ChartRecord, LabelsAndLongTextsAreWrittenAsTheFormatHoldsThem)
{
    CurrentPage current;
    CGraphObject c;
    c.m_nSeries = 2;
    c.m_nCategories = 3;
    // Creates the labels and values from the two counts, so the counts are set first. SetAt below
    // replaces existing entries and needs indexes 0 to 2 to be there.
    c.CreateDefaultData();
    c.m_astrCategories.SetAt(0, CString("Jan"));
    c.m_astrCategories.SetAt(1, CString("Feb"));
    c.m_astrCategories.SetAt(2, CString("Mar"));
    // Longer than the field on purpose: of 300 characters, 254 are kept, and the 255th unit is
    // left for the terminator.
    c.m_strTitle = CString(QString(300, u't'));
    const QByteArray r = WriteChart(c);
    const RecordView view(r.constData(), r.size());
    EXPECT_EQ(view.Utf16(kCategoriesAt, 4096), "Jan|Feb|Mar|");
    EXPECT_EQ(view.Utf16(684, 255).size(), 254);
    // Entries past the series in use are written too, and the value place is always zero.
    EXPECT_EQ(view.Utf16(kSeriesAt + 312 + 8, 150), "S2");
    // The value place is the last word of the 312-byte entry. The name starts at 8 and has 150
    // units of two bytes, so it ends at 308.
    EXPECT_EQ(view.Int32(kSeriesAt + 308), 0);
}

TEST(ChartRecord, ADocumentKeepsItsChartsWithTheirValuesButNotTheirTables)
{
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    // The smart pointer gives up the chart because the page list takes a raw pointer.
    CGraphObject* chart = chart_fixture::Chart(12, 3, 5, CRect(10, 20, 310, 320)).release();
    chart->m_series[1].nLineStyle = 2;
    chart->m_series[2].clr = 0x123456;
    chart->SetSeriesName(0, CString("Revenue"));
    chart->m_strYTitle = CString("EUR");
    chart->m_nAxisLineWidth = 3;
    chart->m_bShowMinorGrid = TRUE;
    chart->m_nPieThickness = 12;
    chart->m_nXLabelAngle = -90;
    // Each value is different and is a multiple of 0.25, so it is exact in a float and a swapped
    // series or category would show. Series 2, category 4 gives 3 - 29 = -26.
    for (int32_t s = 0; s < 3; ++s)
        for (int32_t k = 0; k < 5; ++k)
            chart->SetValue(s, k, 1.5f * float(s) - 7.25f * float(k));
    auto* table = new CTableObject;
    // Linked before saving, so the null pointers checked after reading show that the link is not
    // carried over, not that it never existed.
    chart->LinkTable(table);
    page.m_objects.AddTail(chart);
    page.m_objects.AddTail(table);
    const QByteArray data = doc.BuildDocumentData();

    CZeltoDoc back;
    const DocumentReadResult result = back.ReadDocumentData(data);
    ASSERT_EQ(result.status, Status::Ok) << result.detail.toStdString();
    CZeltoView& read = *back.GetPage(0);
    ASSERT_EQ(read.m_objects.GetCount(), 2);
    auto* c = dynamic_cast<CGraphObject*>(static_cast<CDiagramObject*>(read.m_objects.GetHead()));
    auto* t = dynamic_cast<CTableObject*>(static_cast<CDiagramObject*>(read.m_objects.GetTail()));
    ASSERT_TRUE(c && t);
    EXPECT_EQ(c->m_rcBounds, CRect(10, 20, 310, 320));
    EXPECT_EQ(c->m_nChartType, 12);
    EXPECT_EQ(c->m_nCategories, 5);
    EXPECT_EQ(c->m_series[1].nLineStyle, 2);
    EXPECT_EQ(c->m_series[2].clr, 0x123456u);
    EXPECT_EQ(c->GetSeriesName(0).ToQString(), "Revenue");
    EXPECT_EQ(c->m_strYTitle.ToQString(), "EUR");
    // Default labels count from 1, so index 4 reads "5".
    EXPECT_EQ(c->GetCategoryLabel(4).ToQString(), "5");
    // The bare record test finds this field and the next three at their defaults, so here they
    // must come from data the document stores outside the chart record.
    EXPECT_EQ(c->m_nAxisLineWidth, 3);
    EXPECT_EQ(c->m_bShowMinorGrid, TRUE);
    EXPECT_EQ(c->m_nPieThickness, 12);
    EXPECT_EQ(c->m_nXLabelAngle, -90);
    for (int32_t s = 0; s < 3; ++s)
        for (int32_t k = 0; k < 5; ++k)
            EXPECT_EQ(c->GetValue(s, k), 1.5f * float(s) - 7.25f * float(k)) << s << " " << k;
    EXPECT_EQ(c->m_pLinkedTable, nullptr);
    EXPECT_EQ(t->m_pLinkedChart, nullptr);
}

TEST(ChartRecord, HostileNumbersOpenPaintAndSaveWithinTheirRanges)
{
    // The document: one page with a chart filling its visible part.
    CZeltoDoc doc;
    auto* chart = new CGraphObject;
    chart->m_rcBounds = CRect(0, 0, 200, 200);
    chart->m_nChartType = 0;
    chart->m_nSeries = 3;
    chart->m_nCategories = 4;
    chart->CreateDefaultData();
    // The title is shown and the texts are not empty, so damaged title sizes and colours are put
    // to use when the page is painted.
    chart->m_bHideTitle = FALSE;
    chart->m_strTitle = CString("T");
    chart->m_strXTitle = CString("X");
    doc.GetPage(0)->m_objects.AddTail(chart);
    const QByteArray valid = doc.BuildDocumentData();
    constexpr qsizetype kChartAt = 8 + 6324 + 4;
    // The word just before the record must be the chart's kind. If the header or page record
    // changed size, this would fail here before the loop wrote its numbers into the wrong place.
    ASSERT_EQ(Get32(valid, kChartAt - 4), 6u);

    const float inf = std::numeric_limits<float>::infinity();
    // Covers both infinities, NaN, finite values close to the float limit, zero, and a value so
    // small that dividing by it gives a huge result.
    const float kFloats[] = {inf, -inf, std::numeric_limits<float>::quiet_NaN(), 3.39e38f, -3.39e38f, 0.0f, 1e-30f};
    const int32_t kInts[] = {INT32_MAX, INT32_MIN, 0, -1};
    // Tries each limited field with each extreme value in its own copy of the file, so a failure
    // points to one field and one value.
    for (const StoredFieldLimit& limit : ChartRecord::FieldLimits()) {
        const bool isFloat = limit.type == StoredNumber::Float;
        const int count = isFloat ? int(std::size(kFloats)) : int(std::size(kInts));
        for (int v = 0; v < count; ++v) {
            QByteArray file = valid;
            // A limit can cover several neighbouring four-byte words; all of them get the same
            // extreme value at once.
            for (int32_t w = 0; w < limit.words; ++w) {
                if (isFloat)
                    PutFloat(file, kChartAt + limit.offset + 4 * w, kFloats[v]);
                else
                    Put32(file, kChartAt + limit.offset + 4 * w, uint32_t(kInts[v]));
            }
            const std::string what = "offset " + std::to_string(limit.offset) + " value " + std::to_string(v);
            CZeltoDoc back;
            const DocumentReadResult r = back.ReadDocumentData(file);
            // An out-of-range number must be brought into range on reading; it is not a reason to
            // refuse the document.
            ASSERT_EQ(r.status, Status::Ok) << what << ": " << r.detail.toStdString();
            EXPECT_FALSE(RenderPageImage(*back.GetPage(0)).isNull()) << what;
            // Saving comes after painting, so the checks below cover the numbers after reading,
            // drawing and writing, and would also catch drawing that pushed one out of range.
            const QByteArray saved = back.BuildDocumentData();
            for (int32_t w = 0; w < limit.words; ++w) {
                const qsizetype at = kChartAt + limit.offset + 4 * w;
                // The word is made signed before it becomes a double; otherwise a stored -1 would
                // count as 4294967295 and fail the upper limit.
                double stored = double(int32_t(Get32(saved, at)));
                if (isFloat) {
                    const uint32_t bits = Get32(saved, at);
                    float f;
                    // Copying the bits gives the float they stand for, without converting the
                    // integer's value and without breaking the aliasing rules.
                    std::memcpy(&f, &bits, 4);
                    stored = f;
                }
                // NaN compares false with any number, so the range checks would fail as well; this
                // one names the cause. Both limits are inclusive.
                EXPECT_FALSE(std::isnan(stored)) << what;
                EXPECT_GE(stored, limit.minimum) << what;
                EXPECT_LE(stored, limit.maximum) << what;
            }
        }
    }
}
