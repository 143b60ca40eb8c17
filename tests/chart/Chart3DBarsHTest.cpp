// The three-dimensional horizontal bar charts on the recording Graphics at 300 x 300 with the
// default data (3 series, 4 categories, value 10 s + 10 c): the grid, the blocks' lengths and
// faces, the category ticks, the percentage labels and the user maximum.
#include "ChartFixture.h"
#include "chart/ChartPaint.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using chart_fixture::Bounds;
using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;

namespace {

Gdiplus::ARGB Argb(COLORREF c) { return ChartColor(c).GetValue(); }

void Paint(CGraphObject& c, Recording& r) { c.DrawPlot(&r.graphics); }

// The x of every vertical line in this colour.
std::set<int> VerticalXs(const Recording& r, COLORREF color)
{
    std::set<int> xs;
    for (const GraphicsCall& c : r.Named("DrawLine"))
        if (c.penColor == Argb(color) && c.points.size() == 2 && c.points[0].X == c.points[1].X)
            xs.insert(int(c.points[0].X));
    return xs;
}

std::vector<QRectF> Fronts(const Recording& r)
{
    std::vector<QRectF> out;
    for (const GraphicsCall& c : r.Named("FillRectangle"))
        out.push_back(Bounds(c));
    return out;
}

} // namespace

TEST(Chart3DBarsH, GridLinesStandAtTheirFractionsOfThePlotWidth)
{
    LoadSeriesColors();
    // xLeft 54, plotW 240: a line at xLeft + trunc(f plotW) + 1.
    struct Case {
        int type;
        BOOL minor;
        std::set<int> xs;
    } cases[] = {
        {29, FALSE, {93, 131, 170, 208}},
        {31, FALSE, {93, 131, 170, 208}},
        {33, TRUE, {74, 93, 112, 131, 151, 170, 189, 208, 227}},
    };
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        c->m_bShowMinorGrid = k.minor;
        Recording r;
        Paint(*c, r);
        EXPECT_EQ(VerticalXs(r, c->m_clrGridline), k.xs) << k.type;
    }
}

TEST(Chart3DBarsH, BlocksRunFromTheAxisWithTheirFacesAndTicks)
{
    LoadSeriesColors();
    auto c = Chart(29);
    Recording r;
    Paint(*c, r);
    // Category 0 at the bottom with series 0 (value 0, no front face) lowest; series 2 in
    // category 3 is the longest, trunc(fullW) = trunc(0.8 plotW).
    const std::vector<QRectF> fronts = Fronts(r);
    ASSERT_EQ(fronts.size(), 11u);
    EXPECT_EQ(fronts.back().width(), std::trunc(0.8f * 240));
    EXPECT_EQ(fronts.back().left(), 56);
    EXPECT_LT(fronts.back().top(), fronts.front().top());
    // Each block: front face, then its top and end faces filled with gradients and outlined.
    int gradients = 0;
    for (const GraphicsCall& k : r.Named("FillPolygon"))
        gradients += k.brushType == Gdiplus::BrushTypeLinearGradient ? 1 : 0;
    EXPECT_EQ(gradients, 2 * 12);   // a block of length 0 still shows its top and end faces
    // Type 31 ticks every category, the last one too, at the middle of its block.
    auto s = Chart(31);
    Recording rs;
    Paint(*s, rs);
    int ticks = 0;
    for (const GraphicsCall& k : rs.Named("DrawLine"))
        if (k.points.size() == 2 && k.points[0].X == 54 && k.points[1].X == 57 && k.points[0].Y == k.points[1].Y)
            ++ticks;
    EXPECT_EQ(ticks, 4);
}

TEST(Chart3DBarsH, PercentageBarsWriteTheirScaleAndShares)
{
    LoadSeriesColors();
    auto c = Chart(33);
    c->m_bShowValues = TRUE;
    Recording r;
    Paint(*c, r);
    const std::vector<QString> texts = r.Texts();
    for (const char* t : {"100%", "80%", "60%", "40%", "20%", "0%", "0.00%", "33.33%", "66.67%"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString(t)), texts.end()) << t;
    // Every category's segments together reach fullW.
    const std::vector<QRectF> fronts = Fronts(r);
    double right = 0;
    for (const QRectF& f : fronts)
        right = std::max(right, f.right());
    EXPECT_NEAR(right, 56 + 0.8 * 240, 3.0);
}

TEST(Chart3DBarsH, AUserMaximumBelowTheDataChangesNothingAndAnEmptyScaleStaysFinite)
{
    LoadSeriesColors();
    for (int type : {29, 31}) {
        auto plain = Chart(type), low = Chart(type);
        low->m_fMaxValue = 5.0f;
        Recording a, b;
        Paint(*plain, a);
        Paint(*low, b);
        EXPECT_EQ(Fronts(a), Fronts(b)) << type;
    }
    for (int type : {29, 31, 33}) {
        auto z = Chart(type);
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 4; ++j)
                z->SetValue(s, j, 0.0f);
        Recording r;
        Paint(*z, r);
        for (const GraphicsCall& k : r.Calls())
            for (const Gdiplus::PointF& p : k.points)
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << type;
        EXPECT_TRUE(Fronts(r).empty()) << type;
    }
}
