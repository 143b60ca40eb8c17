// What every business-chart drawer shares, and the two kind maps: the dash table, HLS shades
// that wrap, the arrow ends by mode, the cell index rule and its bounds, the drawers the maps
// name, the gaps, and the body each range paints in.
#include "table/templates/business/ChartConventions.h"
#include "table/templates/business/ChartKindMaps.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <string>

TEST(BusinessChartConventions, DashStylesFromTheColumnLineStyle)
{
    const struct {
        int32_t style;
        Gdiplus::DashStyle dash;
    } cases[] = {
        {0, Gdiplus::DashStyleSolid},      {1, Gdiplus::DashStyleDash},       {2, Gdiplus::DashStyleDashDot},
        {3, Gdiplus::DashStyleDashDotDot}, {4, Gdiplus::DashStyleDot},
        // The value the chart presets store draws solid, though the table dialog shows "Dot".
        {5, Gdiplus::DashStyleSolid},      {-1, Gdiplus::DashStyleSolid},     {1000, Gdiplus::DashStyleSolid},
    };
    CTableObject t;
    t.m_clrLine = RGB(10, 20, 30);
    t.m_nLineWidth = 3;
    for (const auto& c : cases) {
        EXPECT_EQ(ChartDashStyle(c.style), c.dash) << c.style;
        t.m_nVertLineStyle = c.style;
        Gdiplus::Pen pen(Gdiplus::Color(0));
        SetChartLinePen(pen, t, true);
        EXPECT_EQ(pen.GetDashStyle(), c.dash) << c.style;
        EXPECT_FLOAT_EQ(pen.GetWidth(), 3.0f);
        SetChartLinePen(pen, t);
        EXPECT_EQ(pen.GetDashStyle(), Gdiplus::DashStyleSolid) << "the plain line pen is solid";
    }
    Gdiplus::Color c;
    Gdiplus::Pen pen(Gdiplus::Color(0));
    SetChartLinePen(pen, t);
    pen.GetColor(&c);
    EXPECT_EQ(c.GetValue(), 0xFF0A141Eu) << "opaque, red first";
}

TEST(BusinessChartConventions, ShadesWrapTheLightnessByte)
{
    // Lightness by hand: ((max + min) 255 + 255) / 510.
    const struct {
        COLORREF color;
        int amount;
        int lightness; // of the shade
    } cases[] = {
        {RGB(255, 255, 255), 60, 59},  // 255 + 60 wraps to 59: white turns dark grey
        {RGB(255, 255, 224), 60, 44},  // light yellow: 240 + 60 wraps to 44
        {RGB(200, 200, 200), 60, 4},   // 200 + 60 wraps to 4: any lightness above 195 turns dark
        {RGB(100, 100, 100), 60, 160}, // darker colours simply lighten
        {RGB(100, 100, 100), -2, 98},  // lowering by 2 per ring
        {RGB(1, 1, 1), -2, 255},       // and lowering wraps too
    };
    for (const auto& c : cases) {
        const Gdiplus::Color shade = ChartShade(c.color, c.amount);
        EXPECT_EQ(shade.GetA(), 255);
        const int32_t rgb = (int32_t(shade.GetR()) << 16) | (int32_t(shade.GetG()) << 8) | shade.GetB();
        EXPECT_NEAR(RGBToHLS(rgb) & 0xFF, c.lightness, 1) << std::hex << c.color << std::dec << " " << c.amount;
    }
}

TEST(BusinessChartConventions, ArrowheadsByMode)
{
    const struct {
        int32_t mode;
        bool start, end;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, true, false},
                 {4, false, false}, {-1, false, false}, {99, false, false}};
    const Gdiplus::AdjustableArrowCap cap(kChartArrowHeight, kChartArrowWidth, TRUE);
    for (const auto& c : cases) {
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000));
        SetChartArrowheads(pen, cap, c.mode);
        EXPECT_EQ(pen.GetCustomStartCap() != nullptr, c.start) << c.mode;
        EXPECT_EQ(pen.GetCustomEndCap() != nullptr, c.end) << c.mode;
    }
    EXPECT_FLOAT_EQ(cap.GetHeight(), 6.0f);
    EXPECT_FLOAT_EQ(cap.GetWidth(), 4.0f);
}

TEST(BusinessChartConventions, CellIndexRuleAndItsBounds)
{
    CTableObject t;
    t.m_nRows = 4;
    t.m_nColumns = 3;
    t.CreateEmptyCells();
    const struct {
        BOOL noColumnHeadings;
        BOOL rowHeadings;
        int row, column;
        int64_t index;
    } cases[] = {
        {TRUE, FALSE, 2, 1, 7},  // plain row-major
        {FALSE, FALSE, 2, 1, 4}, // the shown heading row is not counted
        {TRUE, TRUE, 2, 1, 6},   // a row-heading column shifts by one
        {FALSE, TRUE, 0, 0, -4}, // before the first cell: no cell
    };
    for (const auto& c : cases) {
        t.m_bNoColumnHeadings = c.noColumnHeadings;
        t.m_bRowHeadings = c.rowHeadings;
        EXPECT_EQ(ChartCellIndex(t, c.row, c.column), c.index) << c.row << "," << c.column;
    }
    EXPECT_EQ(ChartCell(t, 11), &t.m_pCells[11]);
    EXPECT_EQ(ChartCell(t, 12), nullptr);
    EXPECT_EQ(ChartCell(t, -1), nullptr);
    EXPECT_EQ(ChartRow(t, 3), &t.m_pRows[3]);
    EXPECT_EQ(ChartRow(t, 4), nullptr);
    t.m_nRows = 0; // a table emptied of rows reads no cell and no row
    EXPECT_EQ(ChartCell(t, 0), nullptr);
    EXPECT_EQ(ChartRow(t, 0), nullptr);
    EXPECT_TRUE(ChartCellText(t, 0).isEmpty());
    t.m_nRows = 4;

    EXPECT_EQ(ChartItemCount(-5), 0);
    EXPECT_EQ(ChartItemCount(7), 7);
    EXPECT_EQ(ChartItemCount(INT32_MAX), kMaxChartItems);
}

TEST(BusinessChartMaps, EveryKindHasTheDrawerItsFamilyNames)
{
    // Kind -> drawer name, null for the gaps that paint nothing.
    const struct {
        int32_t kind;
        const char* name;
    } marketing[] = {
        {753, "DrawCircularChart753"}, {770, "DrawCircularChart770"}, {771, nullptr},
        {782, nullptr},                {783, "DrawMatrixChart783"},   {795, "DrawMatrixChart795"},
        {802, "DrawMatrixChart802"},   {803, nullptr},                {812, nullptr},
        {813, "DrawStepChart813"},     {832, "DrawStepChart832"},     {833, "DrawSegmentChart833"},
        {841, "DrawSegmentChart841"},  {842, nullptr},                {843, "DrawVennChart843"},
        {851, "DrawVennChart851"},     {852, nullptr},                {853, "DrawPyramidChart853"},
        {858, "DrawPyramidChart858"},  {859, "DrawNumberListChart"},  {860, "DrawAlphabetListChart"},
        {861, "DrawSymbolListChart"},  {875, "DrawSymbolListChart"},  {876, "DrawMarketingCurve876"},
        {878, "DrawMarketingCurve878"}, {879, nullptr},               {902, nullptr},
        {903, "DrawOrganizationChart903"}, {920, "DrawOrganizationChart920"},
    };
    for (const auto& c : marketing) {
        const ChartKindRow* row = MarketingChartRowOf(c.kind);
        ASSERT_NE(row, nullptr) << c.kind;
        EXPECT_EQ(row->name ? std::string(row->name) : std::string(), c.name ? std::string(c.name) : std::string())
            << c.kind;
        if (!c.name) {
            EXPECT_EQ(MarketingChartDrawerOf(c.kind), nullptr) << c.kind;
        }
    }
    const struct {
        int32_t kind;
        const char* name;
    } shapes[] = {{924, "DrawMatrixChart801"}, {925, "Draw3DShape925"}, {941, "Draw3DShape941"},
                  {942, nullptr},              {956, nullptr},           {957, "Draw2DShape"},
                  {980, "Draw2DShape"}};
    for (const auto& c : shapes) {
        const ChartKindRow* row = ChartShapeRowOf(c.kind);
        ASSERT_NE(row, nullptr) << c.kind;
        EXPECT_EQ(row->name ? std::string(row->name) : std::string(), c.name ? std::string(c.name) : std::string())
            << c.kind;
    }
    EXPECT_EQ(MarketingChartRowOf(752), nullptr);
    EXPECT_EQ(MarketingChartRowOf(921), nullptr);
    EXPECT_EQ(ChartShapeRowOf(923), nullptr);
    EXPECT_EQ(ChartShapeRowOf(981), nullptr);

    // 924 is drawn by whatever draws matrix kind 801.
    EXPECT_EQ(ChartShapeRowOf(924)->sameAs, 801);
    EXPECT_EQ(ChartShapeDrawerOf(924), MarketingChartDrawerOf(801));

    // The drawers built so far are the ones named.
    EXPECT_EQ(MarketingChartDrawerOf(876), &CTableObject::DrawMarketingCurve876);
    EXPECT_EQ(MarketingChartDrawerOf(878), &CTableObject::DrawMarketingCurve878);
    EXPECT_EQ(MarketingChartDrawerOf(903), &CTableObject::DrawOrganizationChart903);
    EXPECT_EQ(MarketingChartDrawerOf(911), &CTableObject::DrawOrganizationChart911);
    EXPECT_EQ(MarketingChartDrawerOf(915), &CTableObject::DrawOrganizationChart915);
    EXPECT_EQ(MarketingChartDrawerOf(920), &CTableObject::DrawOrganizationChart920);
}

TEST(BusinessChartMaps, ChartsPaintOverTheWholeObjectAndShapesBelowTheTitleBand)
{
    const struct {
        int32_t kind;
        BOOL noTitle;
        float y;
        int32_t height;
    } cases[] = {
        {753, FALSE, 0, 200}, {876, FALSE, 0, 200}, {920, FALSE, 0, 200},
        {924, FALSE, 30, 170}, {980, FALSE, 30, 170}, {924, TRUE, 0, 200},
    };
    for (const auto& c : cases) {
        CTableObject t;
        t.m_nTableKind = c.kind;
        t.m_rcBounds = CRect(40, 50, 340, 250);
        t.m_nRows = 3;
        t.m_nColumns = 1;
        t.CreateEmptyCells();
        t.m_bNoTitle = c.noTitle;
        t.m_nTitleHeight = 30;
        charts::Record(t);
        EXPECT_FLOAT_EQ(t.m_fGridX, 0.0f) << c.kind;
        EXPECT_FLOAT_EQ(t.m_fGridY, c.y) << c.kind;
        EXPECT_EQ(t.m_nGridWidth, 300) << c.kind;
        EXPECT_EQ(t.m_nGridHeight, c.height) << c.kind;
    }
}

TEST(BusinessChartMaps, GapsPaintNothingAtAll)
{
    for (const auto& range : {std::pair{771, 782}, {803, 812}, {842, 842}, {852, 852}, {879, 902}, {942, 956}})
        for (int32_t kind = range.first; kind <= range.second; ++kind) {
            auto t = charts::Placed(kind);
            t->m_bNoTitle = FALSE;
            auto painted = charts::Record(*t);
            for (const Gdiplus::GraphicsCall& call : painted->recorder.Calls())
                EXPECT_TRUE(call.name.startsWith("Set") || call.name.startsWith("Translate") ||
                            call.name.startsWith("Reset") || call.name == "Save" || call.name == "Restore")
                    << kind << " " << call.name.toStdString();
        }
}

TEST(BusinessChartConventions, LabelSquaresAndCellStyledTexts)
{
    CTableObject t;
    t.m_strCellFont = CString(QStringLiteral("Liberation Sans"));
    t.m_nCellFontSize = 12;
    t.m_bCellItalic = TRUE;
    t.m_clrCellText = RGB(0, 0, 255);
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 200, 200);
    // The square of side 2h on the point, centred both ways, no format flags: it wraps and cuts.
    DrawChartLabelSquare(g, QStringLiteral("Q1"), ChartContentFont(t), Gdiplus::PointF(50, 40), 15);
    DrawChartLabelSquare(g, QString(), ChartContentFont(t), Gdiplus::PointF(50, 40), 15);
    TableCellRecord cell;
    cell.nStyle = 7; // not a style code: regular
    cell.nSymbolSize = 1 << 30;
    DrawCellStyledText(g, QStringLiteral("big"), &cell, QStringLiteral("Arial"), 10, RGB(1, 1, 1),
                       Gdiplus::RectF(0, 0, 10, 10));
    const auto texts = recorder.Named("DrawString");
    ASSERT_EQ(texts.size(), 2u) << "an empty label draws nothing";
    EXPECT_EQ(texts[0].layout.X, 35.0f);
    EXPECT_EQ(texts[0].layout.Y, 25.0f);
    EXPECT_EQ(texts[0].layout.Width, 30.0f);
    EXPECT_EQ(texts[0].layout.Height, 30.0f);
    EXPECT_EQ(texts[0].alignment, Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(texts[0].lineAlignment, Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(texts[0].formatFlags, 0);
    EXPECT_EQ(texts[0].fontStyle, Gdiplus::FontStyleItalic);
    EXPECT_FLOAT_EQ(texts[0].fontSize, 12.0f);
    EXPECT_EQ(texts[0].brushColor, 0xFF0000FFu);
    EXPECT_EQ(texts[1].fontStyle, Gdiplus::FontStyleRegular);
    EXPECT_FLOAT_EQ(texts[1].fontSize, float(kMaxChartFontSize)) << "a stored size addend cannot make a giant face";
    EXPECT_EQ(texts[1].alignment, Gdiplus::StringAlignmentNear) << "the cell's own alignment, 0 near";
    EXPECT_EQ(texts[1].lineAlignment, Gdiplus::StringAlignmentCenter) << "1 centre";
}
