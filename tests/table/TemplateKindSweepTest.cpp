// Every template kind that the business-chart dispatchers serve, painted with zero, one and
// many rows and columns over empty, one-unit and very large frames: no paint may hang, read a
// cell the table lacks or draw at a point that is not finite, whatever the stored counts say.
#include "tests/table/ChartFixture.h"
#include "table/templates/business/ChartKindMaps.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(TemplateKindSweep, CountsAndFramesOfEveryChartKind)
{
    const CRect frames[] = {CRect(5, 5, 5, 5), CRect(5, 5, 6, 6), CRect(0, 0, 10000, 10000)};
    const struct {
        int32_t rows, columns; // the arrays' size; 0 is a count that says there is nothing
    } counts[] = {{0, 0}, {0, 3}, {3, 0}, {1, 1}, {1, 8}, {40, 1}, {40, 12}};
    for (int32_t kind = 753; kind <= 980; ++kind)
        for (const CRect& frame : frames)
            for (const auto& c : counts) {
                auto t = charts::Placed(kind);
                t->ResizeArrays(std::max(1, c.rows), std::max(1, c.columns));
                t->m_nRows = c.rows;
                t->m_nColumns = c.columns;
                for (int32_t r = 0; r < c.rows; ++r)
                    t->m_pRows[r].fHeight = 20.0f;
                t->m_rcBounds = frame;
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
