// The block of kept object details after the last object entry: the records before it stay as
// they are, a file without it reads as its records say, a damaged block is refused like a
// damaged record, and its numbers are held in their ranges.
#include "calendar/CCalendarObject.h"
#include "chart/ChartFixture.h"
#include "chart/CGraphObject.h"
#include "document/CZeltoDoc.h"
#include "editing/CMeshObject.h"
#include "libraries/CSymbolObject.h"
#include "text/CTextArtObject.h"
#include "tools/SeedDocuments.h"
#include "document/ObjectSupplements.h"
#include "platform/io/RecordWindow.h"
#include "platform/io/RecordWriter.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "view/CZeltoView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using Status = DocumentReadResult::Status;

namespace {

// Sizes of the leading part of a saved document: the objects start at 8 + 6324 = 6332, and an
// entry is 4 bytes plus its record. The chart, calendar and shape of FillPage therefore end at
// 6332 + 15008 + 1852 + 3368 = 26560. The table and then the block of details follow, and the
// tests find that block by counting back from the end of the file.
constexpr qsizetype kObjectsAt = 8 + 6324;
constexpr qsizetype kChartEntry = 4 + 15004;
constexpr qsizetype kCalendarEntry = 4 + 1848;
constexpr qsizetype kShapeEntry = 4 + 3364;

// A chart of 2 series and 3 categories with values of its own, a calendar whose title shows
// its year, a shape and a table with its own title settings, in that order.
void FillPage(CZeltoView& page)
{
    CGraphObject* chart = chart_fixture::Chart(0, 2, 3, CRect(10, 10, 310, 310)).release();
    // Series 1, category 2 gets 102.5, where the default would be 30, so a chart that lost its
    // values is easy to tell.
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 3; ++c)
            chart->SetValue(s, c, 100.0f * float(s) + 0.5f + float(c));
    page.m_objects.AddTail(chart);
    auto* calendar = new CCalendarObject;
    calendar->m_bTitleWithYear = TRUE;
    calendar->m_byFillAlpha = 128;
    calendar->m_nGradientMid1 = 30;
    calendar->m_nShadowDir = 3;
    calendar->m_nShadowOffsetX = 9;
    page.m_objects.AddTail(calendar);
    // The plain shape has no entry in the block. It makes a gap in the indices, so the table's
    // entry must carry 3, its place among the objects, and not a running number.
    page.m_objects.AddTail(new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(1, 2, 3), 0, 0, 50, 50));
    auto* table = new CTableObject;
    table->m_nRows = 2;
    table->m_nColumns = 2;
    // The cells are made after the row and column counts are set.
    table->CreateDefaultCells();
    table->m_clrTitleText = 0x0000FF;
    table->m_nTextAlign = 2;
    table->m_nTitleHeight = 44;
    page.m_objects.AddTail(table);
}

QByteArray Document()
{
    CZeltoDoc doc;
    FillPage(*doc.GetPage(0));
    return doc.BuildDocumentData();
}

// The payload of Document(): the entry count, then per entry index, key and size before the
// chart's counts and six values, its four settings, the calendar's eight and the table's three.
constexpr qsizetype kPayload = 4 + (12 + 8 + 6 * 4) + (12 + 16) + (12 + 32) + (12 + 12);
// Where the block starts: after the table's arrays, which end the objects.
qsizetype BlockAt(const QByteArray& data) { return data.size() - ObjectSupplements::kHeaderSize - kPayload; }

// Counts from 0 on the first page. Gives null both when the list is too short and when the object
// there is of another kind, so callers assert the result before using it.
template <class Kind>
Kind* Nth(CZeltoDoc& doc, int n)
{
    POSITION pos = doc.GetPage(0)->m_objects.GetHeadPosition();
    for (int i = 0; pos && i < n; ++i)
        doc.GetPage(0)->m_objects.GetNext(pos);
    return pos ? dynamic_cast<Kind*>(doc.GetPage(0)->m_objects.GetAt(pos)) : nullptr;
}

// A block of the given version holding `entries` (object index, key, bytes).
struct Entry {
    // Place of the object on the page, counted from 0; the tests also pass values outside the
    // list.
    int32_t index;
    // Says what the bytes hold. The tests use 1 for chart values, 2 for chart settings, 3 for
    // calendar settings and 4 for table settings.
    int32_t key;
    QByteArray bytes;
};
// The payload is built first because the header, which is tag, version and length, needs its size.
// Nothing is checked here, so the tests can build damaged blocks with the same function.
QByteArray Block(const std::vector<Entry>& entries, int32_t version = ObjectSupplements::kVersion)
{
    RecordWriter payload;
    payload.AppendInt32(int32_t(entries.size()));
    for (const Entry& e : entries) {
        payload.AppendInt32(e.index);
        payload.AppendInt32(e.key);
        payload.AppendInt32(int32_t(e.bytes.size()));
        payload.Append(e.bytes);
    }
    RecordWriter block;
    block.AppendInt32(ObjectSupplements::kTag);
    block.AppendInt32(version);
    block.AppendInt32(int32_t(payload.Size()));
    block.Append(payload);
    return block.Data();
}

QByteArray Words(std::initializer_list<int32_t> words)
{
    RecordWriter w;
    for (const int32_t v : words)
        w.AppendInt32(v);
    return w.Data();
}

// The counts are written as given and not compared with the number of values, which lets a test
// claim 2 x 4 values and supply six.
QByteArray ChartValues(int32_t series, int32_t categories, std::initializer_list<float> values)
{
    RecordWriter w;
    w.AppendInt32(series);
    w.AppendInt32(categories);
    for (const float v : values)
        w.AppendFloat(v);
    return w.Data();
}

} // namespace

TEST(ObjectSupplements, TheRecordsStayAndTheBlockFollowsThemWithEverythingTheyCannotHold)
{
    const QByteArray data = Document();
    const qsizetype blockAt = BlockAt(data);
    // The strict comparison leaves room for the table's entry, which stands between the shape and
    // the block.
    ASSERT_GT(blockAt, kObjectsAt + kChartEntry + kCalendarEntry + kShapeEntry);
    RecordView block(data.constData() + blockAt, data.size() - blockAt);
    EXPECT_EQ(block.Int32(0), ObjectSupplements::kTag);
    EXPECT_EQ(block.Int32(4), ObjectSupplements::kVersion);
    // The payload is 4 + 44 + 28 + 44 + 24 = 144 bytes: the entry count, chart values, chart
    // settings, calendar and table.
    EXPECT_EQ(block.Int32(8), kPayload);
    // Offset 12 is the first word after the header. The chart has two entries, the calendar and
    // the table one each.
    EXPECT_EQ(block.Int32(12), 4) << "entries";

    CZeltoDoc back;
    const DocumentReadResult result = back.ReadDocumentData(data);
    ASSERT_EQ(result.status, Status::Ok) << result.detail.toStdString();
    ASSERT_EQ(back.GetPage(0)->m_objects.GetCount(), 4);
    const CGraphObject* chart = Nth<CGraphObject>(back, 0);
    const CCalendarObject* calendar = Nth<CCalendarObject>(back, 1);
    const CTableObject* table = Nth<CTableObject>(back, 3);
    ASSERT_TRUE(chart && calendar && table);
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(chart->GetValue(s, c), 100.0f * float(s) + 0.5f + float(c));
    EXPECT_TRUE(calendar->m_bTitleWithYear);
    EXPECT_EQ(calendar->m_byFillAlpha, 128);
    EXPECT_EQ(calendar->m_nGradientMid1, 30);
    EXPECT_EQ(calendar->m_nShadowDir, 3);
    EXPECT_EQ(calendar->m_nShadowOffsetX, 9);
    EXPECT_EQ(table->m_clrTitleText, 0x0000FFu);
    EXPECT_EQ(table->m_nTextAlign, 2);
    EXPECT_EQ(table->m_nTitleHeight, 44);
    // Saved again, the same bytes.
    EXPECT_TRUE(back.BuildDocumentData() == data);

    // A file written before the block existed: the records alone, read as they say.
    CZeltoDoc old;
    // Cut exactly where the block starts, so the objects are complete and the missing details take
    // their defaults.
    ASSERT_EQ(old.ReadDocumentData(data.left(blockAt)).status, Status::Ok);
    EXPECT_EQ(Nth<CGraphObject>(old, 0)->GetValue(1, 2), 30.0f) << "the default values 10 s + 10 c";
    EXPECT_FALSE(Nth<CCalendarObject>(old, 1)->m_bTitleWithYear);
    EXPECT_EQ(Nth<CTableObject>(old, 3)->m_nTitleHeight, 30);
}

TEST(ObjectSupplements, ADamagedBlockIsRefusedAndAnUnknownPartPassedOver)
{
    const QByteArray document = Document();
    const QByteArray records = document.left(BlockAt(document));
    // Stored series by series: series 1, category 2 is at 1 * 3 + 2 = 5, the sixth value, hence
    // the 6.0 expected when the block is applied.
    const QByteArray values = ChartValues(2, 3, {1, 2, 3, 4, 5, 6});
    struct Case {
        const char* what;
        QByteArray block;
        bool damaged;
        float value12;   // series 1, category 2 once read
    };
    // Takes away part of the last value while the header still gives the full length.
    QByteArray cut = Block({{0, 1, values}});
    cut.chop(3);
    QByteArray lengthPast = Block({{0, 1, values}});
    // Byte 8 belongs to the payload length, which is 48 for this one entry; the change makes it
    // larger than what follows.
    lengthPast[8] = char(0x7F);
    // Within the block, the entry count is at 12 and the first entry has its index at 16, key at
    // 20 and size at 24; the replace calls aim at these. The size lets a reader step over an
    // unknown key and still apply the next entry, so that case gives 6. A later version is passed
    // over as a whole without being damage, so the value stays at the default 30.
    const Case cases[] = {
        {"sound", Block({{0, 1, values}}), false, 6.0f},
        {"cut inside", cut, true, 30.0f},
        {"length past the file", lengthPast, true, 30.0f},
        {"header cut", Words({ObjectSupplements::kTag, 1}), true, 30.0f},
        {"entry count past the payload", Block({{0, 1, values}}).replace(12, 4, Words({1000})), true, 30.0f},
        {"entry longer than the payload", Block({{0, 1, values}}).replace(24, 4, Words({10000})), true, 30.0f},
        {"object index past the objects", Block({{4, 1, values}}), true, 30.0f},
        {"negative object index", Block({{-1, 1, values}}), true, 30.0f},
        {"values for a calendar", Block({{1, 1, values}}), true, 30.0f},
        {"values count more than they hold", Block({{0, 1, ChartValues(2, 4, {1, 2, 3, 4, 5, 6})}}), true, 30.0f},
        {"thirteen series", Block({{0, 1, ChartValues(13, 1, {})}}), true, 30.0f},
        {"no categories", Block({{0, 1, ChartValues(1, 0, {})}}), true, 30.0f},
        {"settings of the wrong size", Block({{1, 3, Words({1, 2})}}), true, 30.0f},
        {"a key not known yet", Block({{0, 99, Words({7})}, {0, 1, values}}), false, 6.0f},
        {"a later version", Block({{0, 1, values}}, 2), false, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZeltoDoc doc;
        const DocumentReadResult result = doc.ReadDocumentData(records + c.block);
        EXPECT_EQ(result.status, c.damaged ? Status::Damaged : Status::Ok) << result.detail.toStdString();
        // Without the second argument, a damaged file must not take the place of the open
        // document.
        EXPECT_EQ(result.bReplacedDocument, !c.damaged);
        CZeltoDoc kept;
        // Read once more with true, which brings in the objects even when the block is damaged.
        // This shows that the records survive and that no part of a refused block was applied.
        kept.ReadDocumentData(records + c.block, true);
        const CGraphObject* chart = Nth<CGraphObject>(kept, 0);
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->GetValue(1, 2), c.value12) << "a damaged block changes no object";
        EXPECT_EQ(kept.GetPage(0)->m_objects.GetCount(), 4);
    }
}

TEST(ObjectSupplements, StoredNumbersOpenWithinTheirRanges)
{
    const QByteArray document = Document();
    const QByteArray records = document.left(BlockAt(document));
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four entries for three objects, their fields in stored order. The calendar's eight words are
    // title with year, fill alpha, second fill alpha, two gradient middles, shadow direction and
    // the two shadow offsets.
    const QByteArray block =
        Block({{0, 1, ChartValues(2, 3, {nan, inf, -inf, 1e38f, -2.5f, 0})},
               {0, 2, Words({50000, 1, -7, 45})},
               {1, 3, Words({1, 999, -4, 250, -1, 2, 100000, -100000})},
               {3, 4, Words({0x00FF00, 1, -30})}});
    CZeltoDoc doc;
    // Numbers out of range are brought into it and do not make the file damaged.
    ASSERT_EQ(doc.ReadDocumentData(records + block).status, Status::Ok);
    const CGraphObject* chart = Nth<CGraphObject>(doc, 0);
    // Not a number becomes 0 and the infinities become plus or minus 3.4e38, while the finite 1e38
    // is kept as it is.
    EXPECT_EQ(chart->GetValue(0, 0), 0.0f);
    EXPECT_EQ(chart->GetValue(0, 1), 3.4e38f);
    EXPECT_EQ(chart->GetValue(0, 2), -3.4e38f);
    EXPECT_EQ(chart->GetValue(1, 0), 1e38f);
    // 50000 is cut to 1000, but the thickness of -7 below is left alone: not all settings have a
    // lower bound of zero.
    EXPECT_EQ(chart->m_nAxisLineWidth, 1000);
    EXPECT_EQ(chart->m_nPieThickness, -7);
    EXPECT_EQ(chart->m_nXLabelAngle, 45) << "angles stay as stored";
    const CCalendarObject* calendar = Nth<CCalendarObject>(doc, 1);
    // 999 is held to 255 and -4 to 0. In the same way the gradient middles stay within 0 to 100,
    // and the shadow offsets within -200 to 200.
    EXPECT_EQ(calendar->m_byFillAlpha, 255);
    EXPECT_EQ(calendar->m_byFill2Alpha, 0);
    EXPECT_EQ(calendar->m_nGradientMid1, 100);
    EXPECT_EQ(calendar->m_nGradientMid2, 0);
    EXPECT_EQ(calendar->m_nShadowOffsetX, 200);
    EXPECT_EQ(calendar->m_nShadowOffsetY, -200);
    EXPECT_EQ(Nth<CTableObject>(doc, 3)->m_nTitleHeight, 0);
}

TEST(ObjectSupplements, ABlockLargerThanTheReadingWindowReadsFromDisk)
{
    // Six charts of twelve series of 4,095 values: the block alone is over the window.
    CZeltoDoc doc;
    for (int k = 0; k < 6; ++k) {
        auto* chart = new CGraphObject;
        chart->m_nSeries = CGraphObject::kMaxSeries;
        chart->m_nCategories = CGraphObject::kMaxCategories;
        // Called once both counts are set and before SetValue, so that there are values of the
        // right number to overwrite.
        chart->CreateDefaultData();
        // The formula gives a different number for each chart, series and category. The largest,
        // 500000 + 55000 + 4094 + 0.25 = 559094.25, still fits a float exactly, so the values can
        // be compared with ==.
        for (int s = 0; s < chart->m_nSeries; ++s)
            for (int c = 0; c < chart->m_nCategories; ++c)
                chart->SetValue(s, c, float(k * 100000 + s * 5000 + c) + 0.25f);
        doc.GetPage(0)->m_objects.AddTail(chart);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("big.qzp");
    ASSERT_TRUE(doc.WriteDocumentFile(CString(path)));
    // Taking off the start of the file and the six chart entries leaves the block: 6 x 12 x 4095
    // values of 4 bytes, about 1.18 million bytes. Asserted so that a larger window cannot quietly
    // turn this into a test of the ordinary case.
    ASSERT_GT(QFile(path).size() - kObjectsAt - 6 * kChartEntry, RecordWindow::kWindow);
    CZeltoDoc back;
    const DocumentReadResult result = back.ReadDocumentFile(CString(path));
    ASSERT_EQ(result.status, Status::Ok) << result.detail.toStdString();
    for (int k = 0; k < 6; ++k) {
        const CGraphObject* chart = Nth<CGraphObject>(back, k);
        ASSERT_TRUE(chart);
        // The last value of the chart, and below it one from further inside. Checking all six
        // charts covers places in the block both before and after the window has to move.
        EXPECT_EQ(chart->GetValue(11, 4094), float(k * 100000 + 11 * 5000 + 4094) + 0.25f);
        EXPECT_EQ(chart->GetValue(3, 17), float(k * 100000 + 3 * 5000 + 17) + 0.25f);
    }
}

TEST(ObjectSupplements, TextArtSymbolAndMeshSettingsComeBack)
{
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    // The global active view is set to this page while the seed meshes are made and put back at
    // once, so it does not outlive the document.
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    seeds::AddMeshes(page, 0);
    g_pActiveView = previous;
    // The last mesh added is the one changed here, and it must be fetched before other objects go
    // to the tail.
    auto* mesh = dynamic_cast<CMeshObject*>(static_cast<CDiagramObject*>(page.m_objects.GetTail()));
    ASSERT_TRUE(mesh);
    // The mesh record does not hold the line settings, so these can come back only through the
    // block.
    mesh->m_clrLine = RGB(10, 20, 30);
    mesh->m_fLineWidth = 3.5f;
    mesh->m_byLineAlpha = 100;
    mesh->m_byFillAlpha = 150;
    auto* art = new CTextArtObject;
    art->m_byLineAlpha = 90;
    art->m_nGradientAngle = 30;
    art->m_nGradientMid1 = 40;
    art->m_nLightAngle = 135;
    art->m_nLightIntensity = 70;
    art->m_nPatternTileW = 25;
    page.m_objects.AddTail(art);
    const Gdiplus::PointF pts[] = {{0, 40}, {20, 0}, {60, 0}};
    // 0x81 is a line point (1) with the close-subpath flag (0x80), which closes the triangle.
    const BYTE types[] = {Gdiplus::PathPointTypeStart, Gdiplus::PathPointTypeLine, 0x81};
    auto* symbol = new CSymbolObject(pts, types, 3);
    symbol->m_nDashStyle = 2;
    symbol->m_nLineCap = 1;
    symbol->m_nGradientMid2 = 60;
    symbol->m_nLightGradient = 1;
    page.m_objects.AddTail(symbol);

    CZeltoDoc back;
    const DocumentReadResult result = back.ReadDocumentData(doc.BuildDocumentData());
    ASSERT_EQ(result.status, Status::Ok) << result.detail.toStdString();
    // Counted from the end, so the test does not depend on how many meshes the seed adds: the
    // changed mesh, the text art and the symbol are the last three.
    const int count = back.GetPage(0)->m_objects.GetCount();
    const auto* m = Nth<CMeshObject>(back, count - 3);
    const auto* a = Nth<CTextArtObject>(back, count - 2);
    const auto* y = Nth<CSymbolObject>(back, count - 1);
    ASSERT_TRUE(m && a && y);
    EXPECT_EQ(m->m_clrLine, RGB(10, 20, 30));
    EXPECT_EQ(m->m_fLineWidth, 3.5f);
    EXPECT_EQ(m->m_byLineAlpha, 100);
    EXPECT_EQ(m->m_byFillAlpha, 150);
    EXPECT_EQ(a->m_byLineAlpha, 90);
    EXPECT_EQ(a->m_nGradientAngle, 30);
    EXPECT_EQ(a->m_nGradientMid1, 40);
    EXPECT_EQ(a->m_nLightAngle, 135);
    EXPECT_EQ(a->m_nLightIntensity, 70);
    EXPECT_EQ(a->m_nPatternTileW, 25);
    EXPECT_EQ(y->m_nDashStyle, 2);
    EXPECT_EQ(y->m_nLineCap, 1);
    EXPECT_EQ(y->m_nGradientMid2, 60);
    EXPECT_EQ(y->m_nLightGradient, 1);
}
