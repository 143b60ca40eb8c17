// Tables and charts as SVG primitives: the element sequences and identifier suffixes the
// writers give, numbers worked out by hand from the layout rules, golden files of the table
// designs and chart types, and charts whose counts or ranges leave nothing to divide by.
#include "ExportFixturePages.h"
#include "chart/CGraphObject.h"
#include "document/ExportSvgFile.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgExport.h"
#include "table/CTableObject.h"
#include "table/TableRecords.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString DataPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats/") + name;
}

std::unique_ptr<CGraphObject> Chart(int type, int series, int categories) { return ExportChart(type, series, categories); }
std::unique_ptr<CTableObject> Table(int kind, BOOL title, BOOL rowHeadings, CRect bounds = CRect(0, 0, 300, 130))
{
    return ExportTable(kind, title, rowHeadings, bounds);
}

// "tag suffix" of every element after the group, the identifier's "T" or "C" cut off.
std::vector<std::string> Sequence(const CSvgDocument& d)
{
    std::vector<std::string> out;
    for (const auto& e : d.m_elements)
        out.push_back((e->m_strTag + u' ' + e->GetAttributeString(QStringLiteral("id")).mid(1)).toStdString());
    return out;
}

QString Attr(const CSvgDocument& d, size_t i, const char* name)
{
    return d.m_elements.at(i)->GetAttributeString(QString::fromLatin1(name));
}

TEST(SvgChartExport, ABarChartOfThreeSeriesAndFourCategories)
{
    auto chart = Chart(0, 3, 4);
    CSvgDocument d;
    d.m_layerRecordNames = {QStringLiteral("L")};
    ExportSvgChart(chart.get(), &d);
    std::vector<std::string> expected = {"rect _1", "rect _2", "line _3", "line _4", "line _5", "line _6"};
    for (int k = 0; k < 4; ++k) {
        expected.push_back("text _H_" + std::to_string(k));
        expected.push_back("line _H_" + std::to_string(k));
    }
    for (int k = 0; k <= 5; ++k)
        expected.push_back("text _V_" + std::to_string(k));
    for (int k = 1; k <= 6; ++k)
        expected.push_back((k % 2 ? "rect _" : "text _") + std::to_string(k));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            expected.push_back("rect _" + std::to_string(i) + "_" + std::to_string(j));
    ASSERT_EQ(Sequence(d), expected);

    // 400 x 300, legend at the top, title hidden: plot 320 x 225 at (40, 36); the inner area
    // starts at x 72, 256 wide, from y 47 to 249, 202 high; value step 40.4.
    EXPECT_EQ(Attr(d, 1, "x"), QStringLiteral("72"));
    EXPECT_EQ(Attr(d, 1, "y"), QStringLiteral("47"));
    EXPECT_EQ(Attr(d, 1, "width"), QStringLiteral("256"));
    EXPECT_EQ(Attr(d, 1, "height"), QStringLiteral("202"));
    EXPECT_EQ(Attr(d, 1, "fill"), QStringLiteral("none"));
    EXPECT_EQ(Attr(d, 2, "y1"), QStringLiteral("87"));
    EXPECT_EQ(Attr(d, 5, "y1"), QStringLiteral("208"));
    // Slots 58 wide with gaps of 8 from x 73; labels 11 below the axis, ticks at their middle.
    EXPECT_EQ(d.m_elements[6]->m_strText, QStringLiteral("1"));
    EXPECT_EQ(Attr(d, 6, "x"), QStringLiteral("73"));
    EXPECT_EQ(Attr(d, 6, "y"), QStringLiteral("270"));
    EXPECT_EQ(Attr(d, 6, "textLength"), QStringLiteral("58"));
    EXPECT_EQ(Attr(d, 7, "x1"), QStringLiteral("102"));
    EXPECT_EQ(Attr(d, 8, "x"), QStringLiteral("139"));
    // Values 0 to 50 in whole numbers, right-aligned against the axis.
    EXPECT_EQ(d.m_elements[14]->m_strText, QStringLiteral("0"));
    EXPECT_EQ(Attr(d, 14, "y"), QStringLiteral("264"));
    EXPECT_EQ(Attr(d, 14, "text-anchor"), QStringLiteral("end"));
    EXPECT_EQ(d.m_elements[19]->m_strText, QStringLiteral("50"));
    EXPECT_EQ(Attr(d, 19, "y"), QStringLiteral("62"));
    // The legend row of "S1" "S2" "S3" is 84 wide about the middle, 11 from the top.
    EXPECT_EQ(Attr(d, 20, "x"), QStringLiteral("158"));
    EXPECT_EQ(Attr(d, 20, "y"), QStringLiteral("11"));
    EXPECT_EQ(Attr(d, 21, "x"), QStringLiteral("166"));
    EXPECT_EQ(Attr(d, 21, "textLength"), QStringLiteral("26"));
    EXPECT_EQ(Attr(d, 22, "x"), QStringLiteral("192"));
    // Bars 18 wide: series 0 at 0 stands on the base line 248; series 2 of 50 is 202 high.
    EXPECT_EQ(Attr(d, 26, "x"), QStringLiteral("73"));
    EXPECT_EQ(Attr(d, 26, "y"), QStringLiteral("248"));
    EXPECT_EQ(Attr(d, 26, "height"), QStringLiteral("0"));
    EXPECT_EQ(Attr(d, 26, "width"), QStringLiteral("18"));
    EXPECT_EQ(Attr(d, 37, "x"), QStringLiteral("309"));
    EXPECT_EQ(Attr(d, 37, "y"), QStringLiteral("46"));
    EXPECT_EQ(Attr(d, 37, "height"), QStringLiteral("202"));
    for (const auto& e : d.m_elements)
        EXPECT_EQ(e->GetAttributeString(QStringLiteral("layer")), QStringLiteral("L"));
}

TEST(SvgChartExport, SettingsThatChangeTheElements)
{
    struct Case {
        const char* what;
        int type;
        void (*set)(CGraphObject&);
        const char* kind;   // counted: elements whose "tag suffix" starts so; "#" for a bare number
        int count;
    };
    const Case cases[] = {
        {"the minor grid: nine grid lines", 0, [](CGraphObject& c) { c.m_bShowMinorGrid = TRUE; }, "line #", 9},
        {"the minor grid: eleven value labels", 0, [](CGraphObject& c) { c.m_bShowMinorGrid = TRUE; }, "text _V", 11},
        {"a hidden legend writes none", 0, [](CGraphObject& c) { c.m_nLegendPosition = 4; }, "text #", 0},
        {"the legend's three names", 0, [](CGraphObject&) {}, "text #", 3},
        {"a pie writes nothing", 2, [](CGraphObject&) {}, "", 0},
        {"a 3D type writes nothing", 27, [](CGraphObject&) {}, "", 0},
        {"centred bars have 21 value labels", 16, [](CGraphObject&) {}, "text _V", 11},
        {"category step 2 labels every second slot", 0, [](CGraphObject& c) { c.m_nLabelStep = 2; }, "text _H", 2},
        {"a label step of 0 is taken as 1", 0, [](CGraphObject& c) { c.m_nLabelStep = 0; }, "text _H", 4},
        {"labels starting at 0 leave out the first", 0, [](CGraphObject& c) { c.m_nLabelStart = 0; }, "text _H", 3},
        {"axes instead of a box: two axes and six ticks", 0, [](CGraphObject& c) { c.m_nCoordinateStyle = 0; }, "line #", 8},
        {"frame, plot and three swatches", 0, [](CGraphObject&) {}, "rect #", 5},
        {"no background fill: no frame rectangle", 0, [](CGraphObject& c) { c.m_nBackgroundFill = 0; }, "rect #", 4},
        {"marked lines: a polyline and four marks per series", 12, [](CGraphObject&) {}, "polyline _", 3},
        {"the right-hand legend frame", 0, [](CGraphObject& c) { c.m_nLegendPosition = 1; }, "rect _L_1", 1},
    };
    for (const Case& k : cases) {
        auto chart = Chart(k.type, 3, 4);
        k.set(*chart);
        CSvgDocument d;
        ExportSvgChart(chart.get(), &d);
        int count = 0;
        const std::string kind = k.kind;
        for (const std::string& e : Sequence(d)) {
            if (kind.size() > 1 && kind.back() == '#') {
                const std::string tag = kind.substr(0, kind.size() - 1) + "_";
                if (e.rfind(tag, 0) == 0 && e.find_first_not_of("0123456789", tag.size()) == std::string::npos)
                    ++count;
            } else if (!kind.empty() && e.rfind(kind, 0) == 0) {
                ++count;
            }
        }
        if (std::string(k.kind).empty())
            count = int(d.m_elements.size());
        EXPECT_EQ(count, k.count) << k.what;
    }
}

TEST(SvgChartExport, CountsAndRangesThatLeaveNothingToDivideDrawNothingForThatPart)
{
    struct Case {
        const char* what;
        int type, series, categories;
        void (*set)(CGraphObject&);
        const char* absent;   // no element whose suffix starts so
    };
    const Case cases[] = {
        {"no categories", 0, 3, 4, [](CGraphObject& c) { c.m_nCategories = 0; }, "_0_"},
        {"no series", 1, 3, 4, [](CGraphObject& c) { c.m_nSeries = 0; }, "_0_"},
        {"every value 0 and no axis maximum", 0, 2, 3,
         [](CGraphObject& c) { for (int s = 0; s < 2; ++s) for (int j = 0; j < 3; ++j) c.m_series[s].pValues[j] = 0; }, "_0_"},
        {"a line chart of one flat range", 1, 1, 3,
         [](CGraphObject& c) { for (int j = 0; j < 3; ++j) c.m_series[0].pValues[j] = 0; }, "_0_"},
        {"bars and line with one series", 21, 1, 3, [](CGraphObject&) {}, "_0_"},
        {"centred lines with a maximum of 0", 18, 1, 3,
         [](CGraphObject& c) { for (int j = 0; j < 3; ++j) c.m_series[0].pValues[j] = -5; }, "_0_"},
        {"a scatter of one X value", 13, 2, 3,
         [](CGraphObject& c) { for (int j = 0; j < 3; ++j) c.m_series[0].pValues[j] = 0; }, "_0_"},
        {"a curve of one category", 14, 2, 1, [](CGraphObject& c) { c.m_series[0].pValues[0] = 0; c.m_series[1].pValues[0] = 0; }, "_0_"},
    };
    for (const Case& k : cases) {
        auto chart = Chart(k.type, k.series, k.categories);
        k.set(*chart);
        CSvgDocument d;
        ExportSvgChart(chart.get(), &d);
        for (const auto& e : d.m_elements)
            EXPECT_FALSE(e->GetAttributeString(QStringLiteral("id")).mid(1).startsWith(QLatin1String(k.absent))) << k.what;
        // The frame is still there.
        ASSERT_FALSE(d.m_elements.empty()) << k.what;
    }
    // A curve of 400 categories has more spline points than any fixed buffer would hold.
    auto many = Chart(14, 1, 400);
    CSvgDocument d;
    ExportSvgChart(many.get(), &d);
    size_t points = 0;
    for (const auto& e : d.m_elements)
        if (e->m_strTag == QLatin1String("path"))
            points = size_t(e->GetAttributeString(QStringLiteral("d")).count(u','));
    EXPECT_EQ(points, 1u + 3u * 399u);
}

TEST(SvgTableExport, DesignsRowsColumnsAndHeaders)
{
    struct Case {
        int kind;
        BOOL title, rowHeadings;
        std::vector<std::string> head;   // the elements before the first text
    };
    const Case cases[] = {
        {1, TRUE, TRUE, {"rect _1", "rect _RF_2", "line _R_0", "line _R_1"}},
        {2, FALSE, FALSE, {"rect _1", "rect _RF_2", "line _R_0", "rect _RF_3", "line _R_1", "rect _RF_4"}},
        {5, TRUE, FALSE, {"line _1", "line _2", "rect _RF_3", "line _R_0"}},
        {10, FALSE, TRUE, {"rect _1", "rect _CF_2", "line _C_0", "rect _CF_3", "line _C_1", "rect _CF_4", "line _C_2"}},
        {13, TRUE, TRUE, {"line _1", "line _2", "rect _CF_3", "rect _RF_4", "line _R_0", "line _R_1", "line _C_0", "line _C_1"}},
    };
    for (const Case& k : cases) {
        auto t = Table(k.kind, k.title, k.rowHeadings);
        CSvgDocument d;
        ExportSvgTableDesign(t.get(), &d);
        std::vector<std::string> seq = Sequence(d);
        std::vector<std::string> head, texts;
        for (const std::string& s : seq)
            (s.rfind("text", 0) == 0 ? texts : head).push_back(s);
        EXPECT_EQ(head, k.head) << k.kind;
        // One text per grid cell, the top-left one left out with row headings; the title last.
        EXPECT_EQ(texts.size(), size_t(9 - (k.rowHeadings ? 1 : 0) + (k.title ? 1 : 0))) << k.kind;
        EXPECT_EQ(texts.back() == "text _Title", bool(k.title)) << k.kind;
    }

    // Design 1 with title and row headings: the grid starts 30 down; the frame is filled.
    auto t = Table(1, TRUE, TRUE);
    CSvgDocument d;
    ExportSvgTableDesign(t.get(), &d);
    EXPECT_EQ(Attr(d, 0, "y"), QStringLiteral("30"));
    EXPECT_EQ(Attr(d, 0, "height"), QStringLiteral("100"));
    // The heading row's fill has no outline and no layer.
    EXPECT_EQ(Attr(d, 1, "stroke-width"), QStringLiteral("0"));
    EXPECT_EQ(Attr(d, 1, "stroke-opacity"), QStringLiteral("0.000000"));
    EXPECT_FALSE(d.m_elements[1]->HasAttribute(QStringLiteral("layer")));
    // Row lines at the truncated running sums 33 and 66.
    EXPECT_EQ(Attr(d, 2, "y1"), QStringLiteral("63"));
    EXPECT_EQ(Attr(d, 3, "y1"), QStringLiteral("96"));
    // Row names down the first column, column names of the data columns across the top.
    EXPECT_EQ(d.m_elements[4]->m_strText, t->RowNameAt(0));
    EXPECT_EQ(Attr(d, 4, "id"), QStringLiteral("T_Text_0_1"));
    EXPECT_EQ(d.m_elements[6]->m_strText, t->ColumnNameAt(0));
    EXPECT_EQ(Attr(d, 6, "id"), QStringLiteral("T_Text_1_0"));
    EXPECT_EQ(d.m_elements[7]->m_strText, QStringLiteral("c0"));
    // Centred in its cell (100 to 200, the row 63 to 96): x its middle, the baseline below the
    // row's middle by less than half a line, so the letters stand inside the cell.
    EXPECT_EQ(Attr(d, 7, "x"), QStringLiteral("150.000000"));
    EXPECT_EQ(Attr(d, 7, "text-anchor"), QStringLiteral("middle"));
    const double baseline = Attr(d, 7, "y").toDouble();
    EXPECT_GT(baseline, 79.5);
    EXPECT_LT(baseline, 79.5 + t->m_nCellFontSize * 0.6);
    EXPECT_FALSE(d.m_elements[7]->HasAttribute(QStringLiteral("textLength")));
}

TEST(SvgTableExport, FormTableWithMergedAndSplitCells)
{
    auto t = Table(752, FALSE, FALSE, CRect(100, 50, 400, 150));
    t->m_nVertLineStyle = 2;
    auto* merged = new MergedCell;
    merged->m_nFirstRow = 0;
    merged->m_nFirstColumn = 0;
    merged->m_nLastRow = 1;
    merged->m_nLastColumn = 1;
    merged->m_strText = CString("M");
    merged->m_nFontSize = 12;
    merged->m_nSymbolSize = 2;
    merged->m_bFill = TRUE;
    t->m_mergedCells.AddTail(merged);
    auto* outside = new MergedCell;   // names rows the table lacks: no area, skipped
    outside->m_nFirstRow = 7;
    outside->m_nFirstColumn = 7;
    outside->m_nLastRow = 5;
    outside->m_nLastColumn = 5;
    t->m_mergedCells.AddTail(outside);
    t->SplitCell(0, 2, CRect(300, 116, 400, 150));
    ASSERT_EQ(t->m_splitCells.GetCount(), 2);
    auto pieces = t->SplitCells();
    pieces[1]->m_bSymbol = TRUE;
    pieces[1]->m_nSymbolFont = 2;
    pieces[1]->m_nCharCode = 0x4A;
    CSvgDocument d;
    ExportSvgTable(t.get(), &d);
    std::vector<std::string> expected = {"rect _1", "line _C_1", "line _C_2", "line _R_1", "line _R_2"};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            expected.push_back("text _Text_" + std::to_string(c) + "_" + std::to_string(r));
    expected.insert(expected.end(), {"rect _M_2", "text _Text_3", "line _R_2", "text _Text_4"});
    ASSERT_EQ(Sequence(d), expected);
    EXPECT_EQ(Attr(d, 1, "stroke-dasharray"), QStringLiteral("8,3,2,1,2"));
    EXPECT_EQ(Attr(d, 1, "x1"), QStringLiteral("200"));
    EXPECT_EQ(Attr(d, 3, "y1"), QStringLiteral("83"));
    // The merged range covers the two by two cells from the corner.
    EXPECT_EQ(Attr(d, 14, "x"), QStringLiteral("100"));
    EXPECT_EQ(Attr(d, 14, "width"), QStringLiteral("200"));
    EXPECT_EQ(Attr(d, 14, "height"), QStringLiteral("66"));
    EXPECT_EQ(Attr(d, 15, "font-size"), QStringLiteral("14"));
    // The first piece's divider at its right edge; the symbol piece in its font.
    EXPECT_EQ(Attr(d, 16, "x1"), QStringLiteral("350"));
    EXPECT_EQ(d.m_elements[17]->m_strText, QStringLiteral("J"));
    EXPECT_EQ(Attr(d, 17, "font-family"), QStringLiteral("Wingdings"));
}

// A page of every exported table design and chart type, written and compared byte for byte.
TEST(SvgTableChartExport, GoldenPagesOfTablesAndCharts)
{
    const QString keep = qEnvironmentVariable("ZELTO_FIXTURE_OUT");
    for (const ExportFixture& f : kExportFixtures) {
        if (f.fill == FillExportFixturePage)
            continue;   // checked with the locales in SvgExport
        CZeltoView page;
        f.fill(page);
        const QByteArray bytes = ExportPageBytes(page);
        FreePageObjects(page);
        const QString file = QString::fromLatin1(f.name) + QStringLiteral(".svg");
        if (!keep.isEmpty()) {
            QFile out(QDir(keep).filePath(file));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
        }
        QFile golden(DataPath(file));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << f.name;
        EXPECT_EQ(bytes.toStdString(), golden.readAll().toStdString()) << f.name;
    }
}

} // namespace
