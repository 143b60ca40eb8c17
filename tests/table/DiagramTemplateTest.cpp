// The diagram templates' shape and text passes and the outlines of the flowchart, BPMN and QFD
// families: what each pass paints or leaves out by kind, the stored values painting writes,
// the worked outline points, and the tall scan-filled symbols that must not stall a paint.
#include "tests/table/ChartFixture.h"
#include "table/templates/diagrams/DiagramKindMaps.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

// A placed template resized to w x h at the origin.
std::unique_ptr<CTableObject> Sized(int32_t kind, int32_t w, int32_t h)
{
    auto t = charts::Placed(kind);
    t->m_rcBounds = CRect(0, 0, w, h);
    t->ComputeGridArea();
    return t;
}

std::vector<PointF> Points(const Gdiplus::GraphicsPath& path)
{
    std::vector<PointF> points(size_t(path.GetPointCount()));
    if (!points.empty())
        path.GetPathPoints(points.data(), int32_t(points.size()));
    return points;
}

std::vector<BYTE> Types(const Gdiplus::GraphicsPath& path)
{
    std::vector<BYTE> types(size_t(path.GetPointCount()));
    if (!types.empty())
        path.GetPathTypes(types.data(), int32_t(types.size()));
    return types;
}

int Figures(const Gdiplus::GraphicsPath& path)
{
    const auto types = Types(path);
    return int(std::count_if(types.begin(), types.end(), [](BYTE t) { return (t & 0x07) == 0; }));
}

int ClosedFigures(const Gdiplus::GraphicsPath& path)
{
    const auto types = Types(path);
    return int(std::count_if(types.begin(), types.end(), [](BYTE t) { return (t & 0x80) != 0; }));
}

bool HasSegment(const std::vector<PointF>& points, PointF a, PointF b)
{
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].Equals(a) && points[i + 1].Equals(b))
            return true;
    return false;
}

// The calls that put some of a symbol's shape on the page: an empty outline shows nothing.
size_t ShapeCalls(const Gdiplus::GraphicsRecorder& recorder)
{
    static const std::set<QString> kShape = {"FillPath", "DrawPath", "FillEllipse", "DrawEllipse", "FillRectangle",
                                             "DrawRectangle", "DrawLine", "DrawLines"};
    return size_t(std::count_if(recorder.Calls().begin(), recorder.Calls().end(),
                                [](const GraphicsCall& c) { return kShape.count(c.name) != 0 && !c.points.empty(); }));
}

const DiagramTextRow* TextRowOf(int32_t kind)
{
    for (const DiagramTextRow& row : DiagramTextRows())
        if (row.kinds.Holds(kind))
            return &row;
    return nullptr;
}

} // namespace

TEST(DiagramPasses, WhatEachKindPaints)
{
    const struct {
        int32_t kind;
        bool frame;          // the shape pass paints
        const char* textPass; // the text pass named for the kind, null for none
    } cases[] = {
        // Text without a frame: the shape pass stops once the outline is built.
        {494, false, "DrawERDText"},
        {986, false, "DrawDecisionTreeText"},
        // In a builder's range, in no text pass's range, and no figures: nothing at all.
        {385, false, nullptr},
        {390, false, nullptr},
        {596, false, nullptr},
        {607, false, nullptr},
        // In no range at all.
        {259, false, nullptr},
        {294, false, nullptr},
        {386, false, nullptr},
        {429, false, nullptr},
        {609, false, nullptr},
        {714, false, nullptr},
        // The BPMN kinds without a frame still have their text pass.
        {141, false, "DrawBPMNText"},
        {145, false, "DrawBPMNText"},
        {224, false, "DrawBPMNText"},
        {250, false, "DrawBPMNText"},
        {87, false, "DrawFlowchartText"},
        {37, true, "DrawFlowchartText"},
        {111, true, "DrawBPMNText"},
        {210, true, "DrawBPMNText"},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        auto painted = charts::Record(*t);
        EXPECT_EQ(ShapeCalls(painted->recorder) != 0, c.frame) << c.kind;
        const DiagramTextRow* row = TextRowOf(c.kind);
        if (c.textPass) {
            ASSERT_NE(row, nullptr) << c.kind;
            EXPECT_STREQ(row->name, c.textPass) << c.kind;
        } else {
            EXPECT_EQ(row, nullptr) << c.kind;
        }
    }
}

TEST(DiagramPasses, TheFirstCellIsCentredAndStored)
{
    for (int32_t kind : {37, 111, 494, 986, 259}) {
        auto t = charts::Placed(kind);
        TableCellRecord& first = *t->CellAt(0, 0);
        first.nAlign = 0;
        first.nVAlign = 2;
        first.bOwnAlign = FALSE;
        CopyToFixed(first.szText, QStringLiteral("Label"));
        auto painted = charts::Record(*t);
        EXPECT_EQ(first.nAlign, 1) << kind;
        EXPECT_EQ(first.nVAlign, 1) << kind;
        EXPECT_EQ(first.bOwnAlign, TRUE) << kind;
        if (kind == 37) {
            const auto strings = painted->recorder.Named("DrawString");
            ASSERT_EQ(strings.size(), 1u);
            EXPECT_EQ(strings[0].alignment, Gdiplus::StringAlignmentCenter);
            EXPECT_EQ(strings[0].lineAlignment, Gdiplus::StringAlignmentCenter);
            EXPECT_EQ(strings[0].layout.Height, 45.0f) << "row 0 spans the symbol";
        }
    }
}

TEST(DiagramPasses, TheShadowFollowsTheEffectAndTheSpecialPens)
{
    const auto paint = [](int32_t kind, int32_t effect) {
        auto t = charts::Placed(kind);
        t->m_bShadow = effect == 0; // the table's own flag is rewritten on every paint
        t->m_nEffect = effect;
        t->m_clrShadow = RGB(0, 0, 255);
        return charts::Record(*t);
    };
    const auto shadowFills = [](const Gdiplus::GraphicsRecorder& r) {
        const auto fills = r.Named("FillPath");
        return std::count_if(fills.begin(), fills.end(), [](const GraphicsCall& c) { return c.brushColor == 0xFF0000FF; });
    };
    EXPECT_EQ(shadowFills(paint(37, 0)->recorder), 0);
    EXPECT_EQ(shadowFills(paint(37, 2)->recorder), 1);
    // An event circle's shadow is the ellipse of the whole object, moved (3, 3).
    auto event = paint(212, 1);
    const auto fills = event->recorder.Named("FillPath");
    ASSERT_FALSE(fills.empty());
    const charts::Bounds b = charts::BoundsOf(fills[0]);
    EXPECT_FLOAT_EQ(b.left, 3.0f);
    EXPECT_FLOAT_EQ(b.right, 37.0f);
    EXPECT_FLOAT_EQ(b.bottom, 37.0f);
    // Its rings: dashed 8, 4, the odd kinds twice.
    for (int32_t kind : {212, 213}) {
        const auto ellipses = paint(kind, 0)->recorder.Named("DrawEllipse");
        ASSERT_EQ(ellipses.size(), kind == 212 ? 1u : 2u) << kind;
        float dashes[2] = {};
        ASSERT_EQ(ellipses[0].pen->GetDashPatternCount(), 2);
        ellipses[0].pen->GetDashPattern(dashes, 2);
        EXPECT_EQ(dashes[0], 8.0f);
        EXPECT_EQ(dashes[1], 4.0f);
    }
    // The group's pen dashes 5, 2; a call activity gets a 2.5-wide border last.
    const auto group = paint(154, 0)->recorder.Named("DrawPath");
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(group[0].pen->GetDashStyle(), Gdiplus::DashStyleCustom);
    const auto call = paint(134, 0)->recorder.Named("DrawPath");
    ASSERT_EQ(call.size(), 2u);
    EXPECT_EQ(call.back().penWidth, 2.5f);
}

TEST(DiagramPasses, InsertRowByKind)
{
    const struct {
        int32_t kind;
        BOOL allowed;
    } cases[] = {{612, TRUE}, {620, FALSE}, {981, TRUE},  {36, FALSE},  {37, FALSE}, {476, TRUE}, {478, FALSE},
                 {529, TRUE}, {530, FALSE}, {662, TRUE},  {699, TRUE},  {700, FALSE}, {729, TRUE}, {730, FALSE},
                 {751, FALSE}, {752, TRUE}, {753, TRUE},  {917, TRUE},  {918, FALSE}, {920, FALSE}, {921, TRUE},
                 {1, TRUE},   {35, TRUE},  {1346, TRUE}};
    for (const auto& c : cases) {
        CTableObject t;
        t.m_nTableKind = c.kind;
        EXPECT_EQ(t.CanInsertRow(), c.allowed) << c.kind;
    }
}

TEST(FlowchartFrames, WorkedOutlinePoints)
{
    // The cloud's first segment at 200 x 100.
    auto cloud = Sized(102, 200, 100);
    Gdiplus::GraphicsPath path;
    cloud->BuildFlowchartPath(&path);
    const auto p = Points(path);
    ASSERT_GE(p.size(), 4u);
    const PointF first[] = {{0, 50}, {-30, 26}, {10, -24}, {40, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[size_t(i)].X, first[i].X, 1e-3f) << i;
        EXPECT_NEAR(p[size_t(i)].Y, first[i].Y, 1e-3f) << i;
    }
    // Internal storage keeps its horizontal line at an eighth of the width, however tall.
    auto storage = Sized(62, 80, 200);
    Gdiplus::GraphicsPath lines;
    storage->BuildFlowchartPath(&lines);
    const auto q = Points(lines);
    EXPECT_TRUE(HasSegment(q, {10, 0}, {10, 200}));
    EXPECT_TRUE(HasSegment(q, {0, 10}, {80, 10}));
    // Row 0 takes the object's height at every paint.
    EXPECT_EQ(storage->m_pRows[0].fHeight, 200.0f);
}

TEST(FlowchartFrames, CheckSymbolsCountTheirStrokes)
{
    // 100 high: 51 nested diamonds, and one zig-zag of 100 strokes.
    auto diamonds = Sized(284, 40, 100);
    Gdiplus::GraphicsPath d;
    diamonds->BuildFlowchartPath(&d);
    EXPECT_EQ(Figures(d), 51);
    EXPECT_EQ(ClosedFigures(d), 51);
    auto zigzag = Sized(286, 40, 100);
    Gdiplus::GraphicsPath z;
    zigzag->BuildFlowchartPath(&z);
    EXPECT_EQ(Figures(z), 1);
    EXPECT_EQ(z.GetPointCount(), 4 * 100);
    // No height, no strokes.
    auto flat = Sized(286, 40, 0);
    Gdiplus::GraphicsPath none;
    flat->BuildFlowchartPath(&none);
    EXPECT_EQ(none.GetPointCount(), 0);
}

TEST(FlowchartFrames, TallScanFilledSymbolsPaintTheirAreaSolid)
{
    const struct {
        int32_t kind;
        int32_t w, h;
    } cases[] = {{284, 40, 1000000}, {286, 40, 1000000}, {158, 100000, 100000}, {179, 50, 1000000}, {175, 50, 1000000}};
    for (const auto& c : cases) {
        auto t = Sized(c.kind, c.w, c.h);
        t->m_clrLine = RGB(255, 0, 0);
        auto painted = charts::Record(*t);
        size_t points = 0;
        bool solid = false;
        for (const GraphicsCall& call : painted->recorder.Calls()) {
            points += call.points.size();
            solid |= call.name == "FillPath" && call.brushColor == 0xFFFF0000;
        }
        EXPECT_LT(points, 2000u) << c.kind;
        EXPECT_TRUE(solid) << c.kind << ": the area in the line colour";
    }
    // Below the limit the strokes are built one by one, with no solid area.
    auto check = Sized(286, 40, 4000);
    check->m_clrLine = RGB(255, 0, 0);
    auto painted = charts::Record(*check);
    for (const GraphicsCall& call : painted->recorder.Named("FillPath"))
        EXPECT_NE(call.brushColor, 0xFFFF0000u);
}

namespace {

// A one-cell symbol with `text` and the cell's own addend and style.
struct TextCase {
    const char* what;
    int32_t style;
    COLORREF color;
    BOOL symbol;
    int32_t symbolSize;
    int32_t expectedStrings;
    float expectedSize;
    int32_t expectedStyle;
};

} // namespace

TEST(FlowchartTexts, OwnSizesStylesAndSymbols)
{
    static constexpr TextCase cases[] = {
        {"plain: the table's font, bold included", 0, 0, FALSE, 0, 1, 13.0f, Gdiplus::FontStyleBold},
        {"black only is not an own format", 0, RGB(0, 0, 0), FALSE, 0, 1, 13.0f, Gdiplus::FontStyleBold},
        {"a colour switches to the cell's style", 0, RGB(0, 0, 1), FALSE, 0, 1, 13.0f, Gdiplus::FontStyleRegular},
        {"italic of its own", 2, 0, FALSE, 0, 1, 13.0f, Gdiplus::FontStyleItalic},
        {"an own size below 6 is drawn at 6", 1, 0, FALSE, -10, 1, 6.0f, Gdiplus::FontStyleBold},
        {"a symbol is not clamped", 0, 0, TRUE, -11, 1, 2.0f, Gdiplus::FontStyleRegular},
        {"a symbol of size 0 is not drawn", 0, 0, TRUE, -13, 0, 0.0f, 0},
        {"nor one below 0", 0, 0, TRUE, -40, 0, 0.0f, 0},
    };
    for (const TextCase& c : cases) {
        auto t = charts::Placed(37);
        t->m_bCellBold = TRUE;
        TableCellRecord& cell = *t->CellAt(0, 0);
        CopyToFixed(cell.szText, QStringLiteral("Step"));
        cell.nStyle = c.style;
        cell.clrText = c.color;
        cell.bSymbol = c.symbol;
        cell.nSymbolFont = c.symbol ? 2 : 0;
        cell.nCharCode = 0x6C;
        cell.nSymbolSize = c.symbolSize;
        auto painted = charts::Record(*t);
        const auto strings = painted->recorder.Named("DrawString");
        ASSERT_EQ(int32_t(strings.size()), c.expectedStrings) << c.what;
        if (strings.empty())
            continue;
        EXPECT_EQ(strings[0].fontSize, c.expectedSize) << c.what;
        EXPECT_EQ(strings[0].fontStyle, c.expectedStyle) << c.what;
        EXPECT_EQ(strings[0].fontFamily, c.symbol ? QStringLiteral("Wingdings") : QStringLiteral("Arial")) << c.what;
    }
}

TEST(FlowchartTexts, AFilledLastRowReachesTheBottomOfTheBody)
{
    auto t = charts::Placed(752);
    t->m_rcBounds = CRect(0, 0, 100, 100);
    t->ResizeArrays(2, 1);
    t->m_pRows[0].fHeight = 20.0f;
    t->m_pRows[1].fHeight = 20.0f;
    t->m_pColumns[0].fWidth = 100.0f;
    t->CellAt(1, 0)->bFill = TRUE;
    t->CellAt(1, 0)->clrFill = RGB(0, 255, 0);
    auto painted = charts::Record(*t);
    bool reached = false;
    for (const GraphicsCall& c : painted->recorder.Named("FillRectangle"))
        if (c.brushColor == 0xFF00FF00) {
            const charts::Bounds b = charts::BoundsOf(c);
            EXPECT_EQ(b.top, 20.0f);
            reached = b.bottom == 100.0f;
        }
    EXPECT_TRUE(reached);
}

TEST(BPMNFrames, EventsAndGatewaysInWideBodies)
{
    // An event wider than high keeps its circle of diameter H, centred.
    auto event = Sized(171, 100, 34);
    Gdiplus::GraphicsPath circle;
    event->BuildBPMNPath(&circle);
    Gdiplus::RectF bounds;
    circle.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, 33.0f, 1e-3f);
    EXPECT_NEAR(bounds.Width, 34.0f, 1e-3f);
    EXPECT_NEAR(bounds.Height, 34.0f, 1e-3f);
    // The compensation marker is sized from the width: (W/4 - 3, H/4, W/2, H/2).
    auto compensation = Sized(191, 100, 34);
    Gdiplus::GraphicsPath marked;
    compensation->BuildBPMNPath(&marked);
    const auto m = Points(marked);
    float left = 1e9f, right = -1e9f;
    for (size_t i = 13; i < m.size(); ++i) {
        left = std::min(left, m[i].X);
        right = std::max(right, m[i].X);
    }
    EXPECT_NEAR(left, 22.0f, 1e-3f);
    EXPECT_NEAR(right, 72.0f, 1e-3f);
    // The event-based gateways keep their pentagon centred in the inner circle.
    for (int32_t kind : {256, 257}) {
        auto gateway = Sized(kind, 120, 40);
        Gdiplus::GraphicsPath path;
        gateway->BuildBPMNPath(&path);
        const auto p = Points(path);
        // The pentagon is the last figure: five corners and the return to the first.
        ASSERT_GE(p.size(), 6u);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (size_t i = p.size() - 6; i < p.size(); ++i) {
            left = std::min(left, p[i].X);
            right = std::max(right, p[i].X);
            top = std::min(top, p[i].Y);
            bottom = std::max(bottom, p[i].Y);
        }
        EXPECT_NEAR((left + right) / 2, 60.0f, 1e-3f) << kind;
        EXPECT_NEAR(top, 14.0f, 1e-3f) << kind;
        EXPECT_NEAR(bottom, 26.0f, 1e-3f) << kind;
    }
}

TEST(BPMNTexts, LabelRectanglesByKind)
{
    const struct {
        int32_t kind;
        float x, y, w, h; // expected layout of cell 0's text, for a body of cw x rh
    } cases[] = {
        {111, 0, 0, 100, 50},    // inside the activity
        {117, 0, 0, 100, 42},    // clear of the bottom markers
        {141, 0, 0, 100, 50},    // text only
        {171, -54, 50, 208, 50}, // below an event, twice as wide
        {157, -4, 50, 108, 50},  // below a message
        {151, 0, 0, 100, 25},    // a vertical pool's top band
        {155, 0, 20, 100, 30},   // under the cylinder's top
    };
    for (const auto& c : cases) {
        auto t = Sized(c.kind, 100, 50);
        t->m_pColumns[0].fWidth = 100.0f;
        t->m_pRows[0].fHeight = 50.0f;
        CopyToFixed(t->CellAt(0, 0)->szText, QStringLiteral("Label"));
        auto painted = charts::Record(*t);
        const auto strings = painted->recorder.Named("DrawString");
        ASSERT_EQ(strings.size(), 1u) << c.kind;
        const Gdiplus::RectF& r = strings[0].layout;
        EXPECT_EQ(r.X, c.x) << c.kind;
        EXPECT_EQ(r.Y, c.y) << c.kind;
        EXPECT_EQ(r.Width, c.w) << c.kind;
        EXPECT_EQ(r.Height, c.h) << c.kind;
    }
    // Choreographies: three bands, the empty middle cell still laid out but not drawn.
    auto choreography = Sized(156, 100, 80);
    choreography->ResizeArrays(1, 3);
    choreography->m_pColumns[0].fWidth = 100.0f;
    CopyToFixed(choreography->m_pCells[0].szText, QStringLiteral("top"));
    CopyToFixed(choreography->m_pCells[2].szText, QStringLiteral("bottom"));
    auto bands = charts::Record(*choreography);
    const auto strings = bands->recorder.Named("DrawString");
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0].layout.Y, 0.0f);
    EXPECT_EQ(strings[0].layout.Height, 16.0f);
    EXPECT_EQ(strings[1].layout.Y, 64.0f);
    // A horizontal pool's label is a filled outline turned upward in its left band.
    auto pool = Sized(149, 760, 160);
    pool->m_pRows[0].fHeight = 160.0f;
    CopyToFixed(pool->CellAt(0, 0)->szText, QStringLiteral("Pool"));
    pool->m_clrCellText = RGB(0, 0, 255);
    auto turned = charts::Record(*pool);
    EXPECT_TRUE(turned->recorder.Named("DrawString").empty());
    bool label = false;
    for (const GraphicsCall& c : turned->recorder.Named("FillPath"))
        if (c.brushColor == 0xFF0000FF) {
            const charts::Bounds b = charts::BoundsOf(c);
            EXPECT_GE(b.left, 0.0f);
            EXPECT_LE(b.right, 25.0f);
            EXPECT_GT(b.bottom - b.top, b.right - b.left) << "it runs upward";
            label = true;
        }
    EXPECT_TRUE(label);
}

TEST(QFDSymbols, GlyphWidthAndTheStoredFace)
{
    for (int32_t width : {4, 3, 0}) {
        auto t = Sized(1000, width, 60);
        t->m_strCellFont = CString(QStringLiteral("Arial"));
        Gdiplus::GraphicsPath glyph;
        t->BuildQFDSymbolPath(&glyph);
        EXPECT_EQ(glyph.GetPointCount(), 0) << width;
        EXPECT_EQ(t->m_strCellFont.ToQString(), QStringLiteral("Wingdings")) << width;
    }
    // Wide: the glyph hangs from the top, centred across; a gradient fill type keeps it solid.
    auto t = Sized(1000, 60, 200);
    t->m_nFillType = 2;
    t->m_clrFill = RGB(0, 255, 0);
    auto painted = charts::Record(*t);
    const auto fills = painted->recorder.Named("FillPath");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brushColor, 0xFF00FF00u);
    const charts::Bounds b = charts::BoundsOf(fills[0]);
    EXPECT_GT(b.right, b.left);
    EXPECT_NEAR((b.left + b.right) / 2, 30.0f, 3.0f);
    EXPECT_LT(b.bottom, 100.0f) << "the glyph sits at the top of a tall body";
}

TEST(DiagramPasses, CellReadsOutsideTheArraysAreBlank)
{
    CTableObject t;
    t.m_nTableKind = 37;
    t.m_rcBounds = CRect(0, 0, 90, 45);
    t.m_nRows = 2;
    t.m_nColumns = 3;
    t.CreateEmptyCells();
    for (int i = 0; i < 6; ++i) {
        CopyToFixed(t.m_pCells[i].szText, QStringLiteral("x"));
        t.m_pCells[i].clrFill = RGB(1, 2, 3);
    }
    t.m_pRows[1].fHeight = 7.0f;
    t.m_pColumns[2].fWidth = 9.0f;
    const struct {
        int64_t row, column;
        bool inside;
    } cells[] = {{0, 0, true}, {1, 2, true}, {-1, 0, false}, {0, -1, false}, {2, 0, false}, {0, 3, false},
                 {int64_t(1) << 40, 0, false}};
    for (const auto& c : cells) {
        const TableCellRecord& cell = t.CellOrBlank(c.row, c.column);
        EXPECT_EQ(FixedText(cell.szText).isEmpty(), !c.inside) << c.row << "," << c.column;
        EXPECT_EQ(cell.clrFill, c.inside ? RGB(1, 2, 3) : 0xFFFFFFu) << c.row << "," << c.column;
    }
    for (int64_t index : {int64_t(-1), int64_t(6), int64_t(-6), INT64_MAX})
        EXPECT_TRUE(t.CellTextAt(index).isEmpty()) << index;
    EXPECT_EQ(t.CellTextAt(5), QStringLiteral("x"));
    EXPECT_EQ(t.RowHeightAt(1), 7.0f);
    EXPECT_EQ(t.ColumnWidthAt(2), 9.0f);
    for (int64_t index : {int64_t(-1), int64_t(3), INT64_MIN}) {
        EXPECT_EQ(t.RowHeightAt(index), 0.0f) << index;
        EXPECT_EQ(t.ColumnWidthAt(index), 0.0f) << index;
        EXPECT_EQ(t.ColumnAlignAt(index), 0) << index;
        EXPECT_TRUE(t.RowNameAt(index).isEmpty()) << index;
        EXPECT_EQ(t.RowAt(index), nullptr) << index;
    }
    // Counts that say less than the arrays hold, or are negative, read nothing past them.
    t.m_nRows = 0;
    EXPECT_TRUE(t.CellTextAt(0).isEmpty());
    t.m_nRows = -4;
    t.m_nColumns = -2;
    EXPECT_TRUE(t.CellTextAt(0).isEmpty());
    EXPECT_EQ(t.RowHeightAt(0), 0.0f);
    t.m_nRows = 2;
    t.m_nColumns = 3;
}

TEST(DiagramPasses, NegativeStoredCountsPaintWithoutAFault)
{
    for (int32_t kind : {37, 102, 149, 156, 171, 286, 752, 1000}) {
        auto t = charts::Placed(kind);
        t->ResizeArrays(2, 2);
        t->m_nRows = -3;
        t->m_nColumns = -1;
        auto painted = charts::Record(*t);
        EXPECT_TRUE(painted->recorder.Named("DrawString").empty()) << kind;
        t->m_nRows = 2;
        t->m_nColumns = 2;
    }
}

TEST(DiagramPasses, ExportsPaintTheSymbolsToo)
{
    // Printing and the image exports draw through DrawToGraphics: the same passes run.
    for (int32_t kind : {37, 133, 286, 1000}) {
        auto t = charts::Placed(kind);
        CopyToFixed(t->CellAt(0, 0)->szText, QStringLiteral("Label"));
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics g(&recorder, 400, 400);
        t->DrawToGraphics(&g);
        EXPECT_NE(ShapeCalls(recorder), 0u) << kind;
    }
}

TEST(FlowchartFrames, SeparateLinesAtTheirWholeUnits)
{
    // At 100 x 60 the integer lines truncate toward zero: 100 / 8 = 12, 700 / 8 = 87,
    // 100 / 6 = 16.7 -> 16, 500 / 6 = 83.3 -> 83, 0.2 x 60 = 12.
    const struct {
        int32_t kind;
        PointF a, b;
    } cases[] = {
        {50, {12, 0}, {12, 60}},  {50, {87, 0}, {87, 60}},   {65, {12, 0}, {12, 60}},  {69, {0, 10}, {100, 10}},
        {69, {0, 50}, {100, 50}}, {84, {0, 10}, {100, 10}},  {272, {0, 10}, {100, 10}}, {85, {0, 12}, {100, 12}},
        {66, {16, 0}, {16, 60}},  {66, {83, 0}, {83, 60}},   {66, {0, 0}, {16, 60}},   {66, {0, 60}, {16, 0}},
        {75, {10, 0}, {10, 60}},  {274, {8, 0}, {8, 60}},    {275, {8, 0}, {8, 48}},   {93, {0, 0}, {100, 0}},
        {93, {0, 60}, {100, 60}}, {149, {25, 0}, {25, 60}},  {151, {0, 25}, {100, 25}}, {156, {0, 16}, {100, 16}},
        {156, {0, 44}, {100, 44}}, {164, {0, 42}, {100, 42}},
    };
    for (const auto& c : cases) {
        auto t = Sized(c.kind, 100, 60);
        Gdiplus::GraphicsPath path;
        if (c.kind >= 111 && c.kind <= 258)
            t->BuildBPMNPath(&path);
        else
            t->BuildFlowchartPath(&path);
        EXPECT_TRUE(HasSegment(Points(path), c.a, c.b))
            << c.kind << ": (" << c.a.X << ", " << c.a.Y << ") -> (" << c.b.X << ", " << c.b.Y << ")";
    }
    // The data store is those two lines and nothing else.
    auto store = Sized(93, 100, 60);
    Gdiplus::GraphicsPath lines;
    store->BuildFlowchartPath(&lines);
    EXPECT_EQ(lines.GetPointCount(), 4);
    EXPECT_EQ(Figures(lines), 2);
}
