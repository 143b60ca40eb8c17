// Every template kind that the business-chart dispatchers serve, painted with zero, one and
// many rows and columns over empty, one-unit and very large frames: no paint may hang, read a
// cell the table lacks or draw at a point that is not finite, whatever the stored counts say.
#include "tests/table/ChartFixture.h"
#include "table/templates/business/ChartKindMaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Paints `t` on the recorder; the calls must stay under `maxCalls` and at finite points.
void ExpectBoundedPaint(CTableObject& t, size_t maxCalls, const char* what)
{
    auto painted = charts::Record(t);
    const auto& calls = painted->recorder.Calls();
    EXPECT_LT(calls.size(), maxCalls) << what << " kind " << t.m_nTableKind;
    for (const Gdiplus::GraphicsCall& call : calls)
        for (const Gdiplus::PointF& p : call.points)
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y))
                << what << " kind " << t.m_nTableKind << " " << call.name.toStdString();
}

} // namespace

namespace {

const CRect kSweepFrames[] = {CRect(5, 5, 5, 5), CRect(5, 5, 6, 6), CRect(0, 0, 10000, 10000)};
const struct {
    int32_t rows, columns; // the arrays' size; 0 is a count that says there is nothing
} kSweepCounts[] = {{0, 0}, {0, 3}, {3, 0}, {1, 1}, {1, 8}, {40, 1}, {40, 12}};

// The kind as placed, with arrays of at least one record but the stored counts given, over
// `frame`.
std::unique_ptr<CTableObject> WithCounts(int32_t kind, int32_t rows, int32_t columns, const CRect& frame)
{
    auto t = charts::Placed(kind);
    t->ResizeArrays(std::max(1, rows), std::max(1, columns));
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->m_rcBounds = frame;
    return t;
}

} // namespace

TEST(TemplateKindSweep, CountsAndFramesOfEveryChartKind)
{
    for (int32_t kind = 753; kind <= 980; ++kind)
        for (const CRect& frame : kSweepFrames)
            for (const auto& c : kSweepCounts) {
                auto t = WithCounts(kind, c.rows, c.columns, frame);
                for (int32_t r = 0; r < c.rows; ++r)
                    t->m_pRows[r].fHeight = 20.0f;
                t->m_nTemplateStyle = 2;
                // A grid of boxes draws every cell it is given: the bound grows with the table.
                ExpectBoundedPaint(*t, 2000 + 30 * size_t(c.rows) * size_t(c.columns), "sweep");
            }
}

TEST(TemplateKindSweep, StoredValuesCannotHangAPaint)
{
    // More rows than a chart draws items, a first row far taller than any page, the widest
    // stored line and the largest faces: every chart paints a bounded number of calls.
    for (int32_t kind = 753; kind <= 980; ++kind) {
        if (!MarketingChartDrawerOf(kind) && !ChartShapeDrawerOf(kind))
            continue;
        auto t = charts::Placed(kind);
        t->ResizeArrays(5000, 1);
        t->m_pRows[0].fHeight = 1.0e7f;
        t->m_nLineWidth = 1000;
        t->m_nCellFontSize = 2000;
        t->m_nRowHeadingFontSize = 2000;
        t->m_pCells[100].nSymbolSize = INT32_MAX;
        t->m_nTemplateStyle = 1;
        ExpectBoundedPaint(*t, 10000, "huge");
    }
}

namespace {

// Whether a paint put anything on the page: a call with points, or a text.
bool PaintsSomething(const Gdiplus::GraphicsRecorder& recorder)
{
    for (const Gdiplus::GraphicsCall& call : recorder.Calls())
        if ((call.name != "SetClip" && !call.points.empty()) || (call.name == "DrawString" && !call.text.isEmpty()))
            return true;
    return false;
}

// The template kinds that show nothing as the pane places them (empty texts, default size):
// the gaps of every family, and the families whose painters are still to come. A family that
// lands takes its kinds out of this list.
struct KindSpan {
    int32_t first, last;
};
constexpr KindSpan kPaintsNothing[] = {
    {87, 90},     {107, 110},   {141, 145},   {169, 170},  {224, 250},  {259, 260},
    // The frameless EPC, FTA, TQM, mind-map, value-stream, database, UML and SysML kinds with
    // an empty cell and no placeholder.
    {291, 294},   {310, 312},   {325, 360},   {385, 390},  {405, 412},  {428, 430},
    {437, 437},   {439, 446},   {464, 465},   {473, 475},  {488, 490},  {502, 503},
    {505, 507},   {521, 525},   {541, 560},   {573, 580},  {596, 610},  {645, 646},
    {653, 653},   {682, 683},   {705, 705},   {709, 714},  {733, 734},  {749, 751},
    // Business-chart kinds whose drawers are still to come, and the map gaps.
    {771, 782},   {803, 812},   {842, 842},   {852, 852},   {879, 902},  {921, 923},
    // The chart-shape kinds between the 3D and the 2D shapes, the kinds between, the mock-up
    // kinds without a picture (their library items place plain shapes, or there is no item);
    // the gaps of the project and chemistry kinds.
    {942, 956},   {990, 995},   {1021, 1030}, {1055, 1058}, {1079, 1080}, {1115, 1116},
    {1133, 1135}, {1159, 1160}, {1166, 1167}, {1175, 1200}, {1204, 1209}, {1221, 1230},
    {1234, 1246}, {1260, 1280}, {1292, 1310},
};

bool ListedAsPaintingNothing(int32_t kind)
{
    for (const KindSpan& s : kPaintsNothing)
        if (kind >= s.first && kind <= s.last)
            return true;
    return false;
}

} // namespace

TEST(TemplateKindSweep, EveryTemplateKindAtItsSizeAndAtTheExtremes)
{
    // Each template kind at its pane size, 1 x 1, with no width or no height, and 10^4 wide or
    // high, with no rows or with one cell: no fault, a bounded number of figures, finite points.
    const auto frames = [](const CRect& placed) {
        const int w = placed.Width(), h = placed.Height();
        return std::vector<CRect>{placed,         CRect(0, 0, 1, 1), CRect(0, 0, 0, h),
                                  CRect(0, 0, w, 0), CRect(0, 0, 10000, h), CRect(0, 0, w, 10000)};
    };
    for (int32_t kind = 37; kind <= 1346; ++kind) {
        if (kind == 752)
            continue;
        const CRect placed = charts::Placed(kind)->m_rcBounds;
        for (const CRect& frame : frames(placed))
            for (int32_t rows : {0, 1}) {
                auto t = charts::Placed(kind);
                t->ResizeArrays(1, 1);
                t->m_nRows = rows;
                t->m_pRows[0].fHeight = 20.0f;
                t->m_rcBounds = frame;
                CopyToFixed(t->m_pCells[0].szText, QStringLiteral("Text"));
                ExpectBoundedPaint(*t, 20000, "extremes");
                // Scan-filled symbols build one stroke per unit only up to their limit.
                size_t points = 0;
                const auto painted = charts::Record(*t);
                for (const Gdiplus::GraphicsCall& call : painted->recorder.Calls())
                    points += call.points.size();
                EXPECT_LT(points, 40000u) << "kind " << kind << " at " << frame.Width() << " x " << frame.Height();
            }
    }
}

TEST(TemplateKindSweep, KindsThatPaintNothingAsPlaced)
{
    std::vector<int32_t> unexpected;
    for (int32_t kind = 37; kind <= 1346; ++kind) {
        if (kind == 752)
            continue;
        auto t = charts::Placed(kind);
        auto painted = charts::Record(*t);
        if (PaintsSomething(painted->recorder) == ListedAsPaintingNothing(kind))
            unexpected.push_back(kind);
    }
    QStringList kinds;
    for (int32_t kind : unexpected)
        kinds << QString::number(kind);
    EXPECT_TRUE(unexpected.empty()) << "kinds against the list: " << kinds.join(QStringLiteral(", ")).toStdString();
}

TEST(TemplateKindSweep, DiagramKindsWithZeroOneAndManyRowsAndColumns)
{
    // Every cell holds a text, so each text pass reads as far as its kind reads; the entity
    // tables list one line per row and the row lines of 528 follow the row count.
    std::vector<int32_t> kinds;
    for (int32_t kind = 295; kind <= 607; ++kind)
        kinds.push_back(kind);
    for (int32_t kind = 611; kind <= 751; ++kind)
        kinds.push_back(kind);
    for (int32_t kind = 981; kind <= 989; ++kind)
        kinds.push_back(kind);
    for (int32_t kind : kinds)
        for (const CRect& frame : kSweepFrames)
            for (const auto& c : kSweepCounts) {
                auto t = WithCounts(kind, c.rows, c.columns, frame);
                for (int32_t i = 0; i < std::max(1, c.rows) * std::max(1, c.columns); ++i)
                    CopyToFixed(t->m_pCells[i].szText, QStringLiteral("Text"));
                ExpectBoundedPaint(*t, 2000 + 4 * size_t(c.rows) * size_t(std::max(1, c.columns)), "diagram");
            }
}

TEST(TemplateKindSweep, ChemistryKindsWithAnyCountsFramesAndStoredSizes)
{
    // Molecules and formulas read a fixed number of cells whatever the grid holds, and take
    // their letters from the frame's height and the stored text size.
    for (int32_t kind = 1231; kind <= 1346; ++kind) {
        if (kind > 1260 && kind < 1311)
            continue;
        for (const CRect& frame : kSweepFrames)
            for (const auto& c : kSweepCounts)
                for (int32_t textSize : {0, 11, INT32_MAX}) {
                    auto t = WithCounts(kind, c.rows, c.columns, frame);
                    t->m_nCellFontSize = textSize;
                    t->m_nLineWidth = textSize;
                    ExpectBoundedPaint(*t, 100, "chemistry");
                    for (const auto& call : charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"))) {
                        EXPECT_GE(call.fontSize, 1.0f) << kind;
                        EXPECT_LE(call.fontSize, 10000.0f) << kind;
                    }
                }
    }
}

TEST(TemplateKindSweep, MockupKindsWithAnyCountsFramesAndStoredValues)
{
    // Lists, tabs, stars, rules and icon grids follow the stored counts; every cell holds a
    // text so each text pass reads as far as its kind reads.
    for (int32_t kind = 1031; kind <= 1190; ++kind)
        for (const CRect& frame : kSweepFrames)
            for (const auto& c : kSweepCounts) {
                auto t = WithCounts(kind, c.rows, c.columns, frame);
                for (int32_t i = 0; i < std::max(1, c.rows) * std::max(1, c.columns); ++i)
                    CopyToFixed(t->m_pCells[i].szText, QStringLiteral("Text"));
                ExpectBoundedPaint(*t, 400 + 8 * size_t(c.rows) * size_t(std::max(1, c.columns)), "mock-up");
            }
    // Counts far beyond any screen, the widest stored pen and the largest text size: each
    // kind stops at its item limit.
    for (int32_t kind = 1031; kind <= 1190; ++kind)
        for (const auto& grid : {std::pair{5000, 1}, std::pair{1, 5000}, std::pair{INT32_MIN, INT32_MIN}}) {
            auto t = charts::Placed(kind);
            t->ResizeArrays(std::max(1, grid.first), std::max(1, grid.second));
            t->m_nRows = grid.first;
            t->m_nColumns = grid.second;
            t->m_nLineWidth = INT32_MAX;
            t->m_nCellFontSize = INT32_MAX;
            ExpectBoundedPaint(*t, 8000, "mock-up huge");
            for (const auto& call : charts::Record(*t)->recorder.Named(QStringLiteral("DrawString")))
                EXPECT_LE(call.fontSize, 10000.0f) << kind;
        }
}
