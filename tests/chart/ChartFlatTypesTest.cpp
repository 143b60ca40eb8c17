// The flat two-axis chart types on the recording Graphics at 300 x 300 with the default data
// (3 series, 4 categories, value 10 s + 10 c): vertical bars, middle-zero charts, bar and line,
// lines and curves, scatter and areas, each at the numbers of its worked layout.
#include "ChartFixture.h"
#include "chart/CGraphObject.h"
#include "chart/ChartPaint.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using chart_fixture::Bounds;
using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::GraphicsCall;

namespace {

// A COLORREF keeps red in its low byte and has no alpha, while an ARGB keeps blue there, so the
// two cannot be compared raw. The conversion goes through ChartColor to get the number a recorded
// brush or pen holds.
Gdiplus::ARGB Argb(COLORREF c) { return ChartColor(c).GetValue(); }

// The calls of one name painted with a brush (or pen) of this colour.
std::vector<GraphicsCall> Filled(const Recording& r, const char* name, COLORREF color)
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : r.Named(name))
        if (c.brushColor == Argb(color))
            out.push_back(c);
    return out;
}
// Takes a finished ARGB, unlike Filled, so that a test can also ask for plain black as 0xFF000000.
// Calls without a pen are left out before their colour is looked at.
std::vector<GraphicsCall> Stroked(const Recording& r, const char* name, Gdiplus::ARGB color)
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : r.Named(name))
        if (c.hasPen && c.penColor == color)
            out.push_back(c);
    return out;
}

// The x of every short vertical line of this pen from y0 to y1.
std::vector<int> TickXs(const Recording& r, Gdiplus::ARGB color, float y0, float y1)
{
    // Direction counts: y0 is where the line starts and y1 where it ends, so a tick drawn the
    // other way round is not found. The comparison is exact, without a tolerance.
    std::vector<int> xs;
    for (const GraphicsCall& c : Stroked(r, "DrawLine", color))
        if (c.points.size() == 2 && c.points[0].X == c.points[1].X && c.points[0].Y == y0 && c.points[1].Y == y1)
            xs.push_back(int(c.points[0].X));
    return xs;
}

// The DrawString layouts of a text, in order.
std::vector<Gdiplus::RectF> TextAt(const Recording& r, const QString& text)
{
    // A text drawn at a point is logged with a layout of width 0, one centred in a rectangle with
    // that rectangle's width. Some tests tell scale texts from value labels by this.
    std::vector<Gdiplus::RectF> out;
    for (const GraphicsCall& c : r.Named("DrawString"))
        if (c.text == text)
            out.push_back(c.layout);
    return out;
}

// A path's points with repeats of the same point dropped.
std::vector<QPointF> Corners(const GraphicsCall& c)
{
    // Compares with the last point kept, so a point that comes back later in the path stays in the
    // list. The indices used by the area tests count on this.
    std::vector<QPointF> out;
    for (const Gdiplus::PointF& p : c.points)
        if (out.empty() || out.back() != QPointF(p.X, p.Y))
            out.push_back(QPointF(p.X, p.Y));
    return out;
}

void Paint(CGraphObject& c, Recording& r) { c.DrawPlot(&r.graphics); }

} // namespace

// ---------------------------------------------------------------- vertical bars

TEST(ChartBars, ClusteredBarsFollowTheWorkedLayout)
{
    LoadSeriesColors();
    auto c = Chart(0);
    Recording r;
    Paint(*c, r);
    // Category starts 55, 102, 149, 196; the bars of a category 14 apart, 13 wide.
    const int starts[] = {55, 102, 149, 196};
    for (int s = 0; s < 3; ++s) {
        // Fills come in category order. Series 0 is 0 in category 0 and so has three fills, which
        // is why the position is checked on the last fill, present for all three series.
        const auto fills = Filled(r, "FillRectangle", c->m_series[s].clr);
        ASSERT_EQ(int(fills.size()), s == 0 ? 3 : 4) << s;   // the zero bar fills nothing
        const QRectF last = Bounds(fills.back());
        // In category 3 the bars start at 196, 210 and 224; being 13 wide, they leave one unit
        // between neighbours.
        EXPECT_EQ(last.left(), starts[3] + 14 * s) << s;
        EXPECT_EQ(last.width(), 13) << s;
    }
    // The tallest bar stands for 50, the largest default value. From top 45, 201 filled units end
    // at 246, one above the foot at 247.
    const QRectF tallest = Bounds(Filled(r, "FillRectangle", c->m_series[2].clr).back());
    EXPECT_EQ(tallest.top(), 45);
    EXPECT_EQ(tallest.height(), 201);   // 202 high, filled one short of the foot
    // Ticks step by 49 from 76 while the categories step by 47 from 55, so neither list can be
    // worked out from the other.
    EXPECT_EQ(TickXs(r, Argb(c->m_clrBarBorder), 248, 246), (std::vector<int>{76, 125, 174, 223}));
    for (const char* label : {"1", "2", "3", "4"})
        EXPECT_EQ(TextAt(r, label).size(), 1u) << label;
    // Boxed plot with grid lines: no separators between categories.
    EXPECT_TRUE(TickXs(r, Argb(c->m_clrAxis), 247, 244).empty());
}

TEST(ChartBars, ClusteredBarsAtTheirLimits)
{
    // Each case changes one setting of the plain chart: the category count, the user maximum, the
    // label step or the label angle.
    LoadSeriesColors();
    struct Case {
        const char* name;
        int categories;
        float max;
        int step, angle;
        int firstBarX;           // series 1's bar of category 0
        int tallestHeight;       // series 2 in the last category, as filled
        std::vector<QString> labels;
    } cases[] = {
        {"one category", 1, 0.0f, 1, 0, 54 + 2 * 4 + 61, 0, {"1"}},
        {"user maximum below the data", 4, 30.0f, 1, 0, 55 + 14, 336, {"1", "2", "3", "4"}},
        {"label step 2", 4, 0.0f, 2, 0, 55 + 14, 201, {"1", "3", "4"}},
        {"hidden labels", 4, 0.0f, 1, -1, 55 + 14, 201, {}},
    };
    for (const Case& k : cases) {
        // A user maximum does not clip the bars. 50 is 202 high on its own scale, so against a
        // maximum of 30 it becomes 202 * 50 / 30, about 337, filled as 336 and running out over
        // the top of the box.
        auto c = Chart(0, 3, k.categories);
        c->m_fMaxValue = k.max;
        c->m_nLabelStep = k.step;
        c->m_nXLabelAngle = k.angle;
        Recording r;
        Paint(*c, r);
        // Series 1 is used for the first bar's place because its value in category 0 is 10; series
        // 0 has 0 there and fills nothing.
        const auto s1 = Filled(r, "FillRectangle", c->m_series[1].clr);
        ASSERT_FALSE(s1.empty()) << k.name;
        // The empty bar of series 0 still keeps its place: 54 + 8 is where it would start, and 61
        // + 4 further on, at 127, series 1 begins.
        if (k.categories == 1) {
            // One category: gap 24, bar gap 4, the first bar 2 gaps in; series 0 has value 0.
            EXPECT_EQ(Bounds(s1[0]).left(), 54 + 8 + 61 + 4) << k.name;
        } else {
            EXPECT_EQ(Bounds(s1[0]).left(), k.firstBarX) << k.name;
            EXPECT_EQ(Bounds(Filled(r, "FillRectangle", c->m_series[2].clr).back()).height(), k.tallestHeight)
                << k.name;
        }
        // The label row's texts stand at the row's top, 251.
        std::vector<QString> labels;
        // Picking by the row's Y leaves out the numbers of the value scale, which are drawn with
        // the same call.
        for (const GraphicsCall& t : r.Named("DrawString"))
            if (t.layout.Y == 251)
                labels.push_back(t.text);
        // With step 2 the labels are 1 and 3, and the last category gets its label although it is
        // off the step. Angle -1 removes the texts but not the ticks.
        EXPECT_EQ(labels, k.labels) << k.name;
        // Rounds up: 4 categories at step 2 give 5 / 2 = 2 ticks. The extra label of the last
        // category brings no tick with it.
        EXPECT_EQ(TickXs(r, Argb(c->m_clrBarBorder), 248, 246).size(), size_t(k.categories + k.step - 1) / k.step)
            << k.name;
    }
}

TEST(ChartBars, StackedAndPercentageBarsFollowTheWorkedLayout)
{
    LoadSeriesColors();
    // The full height of 202 is shared by value and each part cut to whole units. Type 8, category
    // 3 holds 30, 40 and 50 of 120: 50.5, 67.3 and 84.2 become 50, 67 and 84. Stacked up from the
    // foot at 247 the tops are 197, 130 and 46. Type 9, category 1 shares the same height as 10,
    // 20 and 30 of 60.
    struct Case {
        int type;
        int category;
        int heights[3];
        int tops[3];
    } cases[] = {{8, 3, {50, 67, 84}, {197, 130, 46}}, {9, 1, {33, 67, 101}, {214, 147, 46}}};
    for (const Case& k : cases) {
        auto c = Chart(k.type);
        Recording r;
        Paint(*c, r);
        // Four categories share the 192 units of the plot, 48 each, and a bar 24 wide stands 12 in
        // from 54. Its middle gives the tick: 66 + 12 = 78.
        const int xs[] = {66, 114, 162, 210};
        for (int s = 0; s < 3; ++s) {
            // Without this flag a segment drawn at another x, or not drawn, would pass unnoticed,
            // as the checks run on a match.
            bool found = false;
            for (const GraphicsCall& f : Filled(r, "FillRectangle", c->m_series[s].clr)) {
                const QRectF b = Bounds(f);
                EXPECT_EQ(b.width(), 24);
                if (b.left() == xs[k.category]) {
                    EXPECT_EQ(b.height(), k.heights[s]) << k.type << " " << s;
                    EXPECT_EQ(b.top(), k.tops[s]) << k.type << " " << s;
                    found = true;
                }
            }
            EXPECT_TRUE(found) << k.type << " " << s;
        }
        // Every segment is outlined in the bar border colour (the empty one draws nothing).
        EXPECT_EQ(Stroked(r, "DrawRectangle", Argb(c->m_clrBarBorder)).size(), 11u) << k.type;
        EXPECT_EQ(TickXs(r, Argb(c->m_clrBarBorder), 248, 246), (std::vector<int>{78, 126, 174, 222})) << k.type;
    }
}

TEST(ChartBars, PercentageBarsWriteTheirScaleAndPercentLabels)
{
    LoadSeriesColors();
    // Category 0 holds 0, 10 and 20, hence 0, 33.33 and 66.67 percent. The scale has six texts in
    // steps of 20, and eleven in steps of 10 when the minor grid is on.
    struct Case {
        BOOL integer, minor;
        std::vector<QString> labels;
        int scaleTexts;
        float labelShift;
    } cases[] = {{FALSE, FALSE, {"0.00%", "33.33%", "66.67%"}, 6, 0.0f}, {TRUE, TRUE, {"0%", "33%", "67%"}, 11, 7.2f}};
    for (const Case& k : cases) {
        auto c = Chart(9);
        c->m_bShowValues = TRUE;
        c->m_bIntegerValues = k.integer;
        c->m_bShowMinorGrid = k.minor;
        Recording r;
        Paint(*c, r);
        // Value labels are centred in their segment's rectangle; scale texts stand at a point.
        for (const QString& label : k.labels) {
            // The same text can occur several times. "0%" is also a scale text, and series 1 is a
            // third of the total in all four categories. The first match 24 wide has to be the
            // label of category 0, whose segment starts at 66.
            const auto at = TextAt(r, label);
            const auto inSegment =
                std::find_if(at.begin(), at.end(), [](const Gdiplus::RectF& b) { return b.Width == 24.0f; });
            ASSERT_NE(inSegment, at.end()) << label.toStdString();
            EXPECT_FLOAT_EQ(inSegment->X, 66.0f + k.labelShift) << label.toStdString();
        }
        int scale = 0;
        for (const GraphicsCall& t : r.Named("DrawString"))
            scale += t.text.endsWith('%') && t.layout.Width == 0 ? 1 : 0;
        EXPECT_EQ(scale, k.scaleTexts);
        // The scale's texts share one left edge, taken here from "100%", which no value label in
        // this chart can read.
        const float left = TextAt(r, "100%")[0].X;
        for (auto [text, top] : {std::pair{"100%", 40.0f}, {"80%", 82.0f}, {"0%", 238.0f}}) {
            bool found = false;
            for (const Gdiplus::RectF& at : TextAt(r, text))
                if (at.Width == 0 && at.Y == top && at.X == left)
                    found = true;
            EXPECT_TRUE(found) << text;
        }
    }
}

// ---------------------------------------------------------------- middle zero

TEST(ChartMidZero, GridZeroLineAndBarsFollowTheWorkedLayout)
{
    LoadSeriesColors();
    // Steps of 20.25 on either side of the middle line at 147, in whole units: four below, the
    // middle, four above. The half height is five steps, 101.25.
    const int levels[] = {228, 208, 188, 168, 147, 127, 107, 87, 66};
    for (int type : {16, 17, 18}) {
        auto c = Chart(type);
        Recording r;
        Paint(*c, r);
        std::vector<int> grid;
        for (const GraphicsCall& l : Stroked(r, "DrawLine", Argb(c->m_clrGridline)))
            if (l.points[0].X == 54 && l.points[1].X == 246)
                grid.push_back(int(l.points[0].Y));
        EXPECT_EQ(grid, std::vector<int>(std::begin(levels), std::end(levels))) << type;
    }
    // Type 16: the bar of 50 is 101.25 high on the zero line 146; categories start 56, 105...
    auto c = Chart(16);
    Recording r;
    Paint(*c, r);
    const auto s2 = Filled(r, "FillRectangle", c->m_series[2].clr);
    ASSERT_EQ(s2.size(), 4u);
    EXPECT_FLOAT_EQ(float(Bounds(s2[3]).top()), 44.75f);
    EXPECT_FLOAT_EQ(float(Bounds(s2[3]).bottom()), 146.0f);
    // Series 2 stands two bar places of 13 to the right of the category start; the starts are 49
    // apart, so category 3 begins at 56 + 3 * 49 = 203.
    EXPECT_EQ(Bounds(s2[0]).left(), 56 + 26);
    EXPECT_EQ(Bounds(s2[3]).left(), 203 + 26);
    EXPECT_EQ(TickXs(r, Argb(c->m_clrBarBorder), 248, 246), (std::vector<int>{75, 126, 177, 228}));
}

TEST(ChartMidZero, NegativeBarsHangBelowTheZeroLine)
{
    LoadSeriesColors();
    auto c = Chart(16, 1, 3);
    // The largest magnitude, 20, fills the half height of 101.25, and -10 gets half of that,
    // 50.625. Positive bars end at 146 and negative ones start at 148, which leaves the zero line
    // at 147 uncovered.
    c->SetValue(0, 0, 20.0f);
    c->SetValue(0, 1, -10.0f);
    c->SetValue(0, 2, 0.0f);
    c->m_bShowValues = TRUE;
    Recording r;
    Paint(*c, r);
    const auto bars = Filled(r, "FillRectangle", c->m_series[0].clr);
    ASSERT_EQ(bars.size(), 2u);   // the zero bar has no height
    EXPECT_FLOAT_EQ(float(Bounds(bars[0]).height()), 101.25f);
    EXPECT_FLOAT_EQ(float(Bounds(bars[1]).top()), 148.0f);
    EXPECT_FLOAT_EQ(float(Bounds(bars[1]).height()), 50.625f);
    // The negative bar's label sits below it.
    ASSERT_EQ(TextAt(r, "-10.00").size(), 1u);
    EXPECT_GT(TextAt(r, "-10.00")[0].Y, 146.0f);
}

TEST(ChartMidZero, TheGrowthRateScaleWithAndWithoutDecimals)
{
    LoadSeriesColors();
    // The scale runs to 50 in both cases. What switches it to one decimal is the fraction in 12.7,
    // a data value; the middle text stays a bare "0" either way.
    struct Case {
        float extra;   // a value put in series 0, category 0
        std::vector<QString> texts;
    } cases[] = {
        {0.0f, {"50%", "40%", "30%", "20%", "10%", "0", "-10%", "-20%", "-30%", "-40%", "-50%"}},
        {12.7f, {"50.0%", "40.0%", "30.0%", "20.0%", "10.0%", "0", "-10.0%", "-20.0%", "-30.0%", "-40.0%", "-50.0%"}},
    };
    const float tops[] = {41, 61, 81, 101, 124, 142, 157.25f, 179.75f, 202.25f, 224.75f, 247.25f};
    for (const Case& k : cases) {
        auto c = Chart(17);
        c->SetValue(0, 0, k.extra);
        Recording r;
        Paint(*c, r);
        for (size_t i = 0; i < k.texts.size(); ++i) {
            const auto at = TextAt(r, k.texts[i]);
            ASSERT_FALSE(at.empty()) << k.texts[i].toStdString();
            EXPECT_FLOAT_EQ(at[0].Y, tops[i]) << k.texts[i].toStdString();
        }
    }
    auto c = Chart(17);
    c->m_bShowValues = TRUE;
    // Value labels keep two decimals and a percent sign, although the scale beside them shows one
    // decimal.
    c->SetValue(0, 1, 12.7f);
    Recording r;
    Paint(*c, r);
    EXPECT_EQ(TextAt(r, "12.70%").size(), 1u);
}

TEST(ChartMidZero, LinesRunPitchApartAboutTheirZeroLine)
{
    LoadSeriesColors();
    auto c = Chart(18);
    Recording r;
    Paint(*c, r);
    // Series 0 holds 0, 10, 20, 30; series 2 20, 30, 40, 50.
    const auto s0 = Stroked(r, "DrawLine", Argb(c->m_series[0].clr));
    const auto s2 = Stroked(r, "DrawLine", Argb(c->m_series[2].clr));
    // Four points are joined by three segments, and segment j runs from category j to j + 1.
    // Checking starts on series 0 and ends on series 2 covers both ends of a segment.
    ASSERT_EQ(s0.size(), 3u);
    ASSERT_EQ(s2.size(), 3u);
    const int xs[] = {85, 128, 171, 214};
    const int y0[] = {148, 128, 108, 88}, y2[] = {108, 88, 68, 47};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(QPointF(s0[j].points[0].X, s0[j].points[0].Y), QPointF(xs[j], y0[j]));
        EXPECT_EQ(QPointF(s2[j].points[1].X, s2[j].points[1].Y), QPointF(xs[j + 1], y2[j + 1]));
    }
    // The zero line is the last black line painted, so it lies over the grid; it spans the plot
    // from 54 to 246 at 147.
    const auto black = Stroked(r, "DrawLine", 0xFF000000);
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(Bounds(black.back()), QRectF(54, 147, 192, 0));
    // One category: axes and grid only.
    auto one = Chart(18, 3, 1);
    Recording r1;
    Paint(*one, r1);
    EXPECT_TRUE(Stroked(r1, "DrawLine", Argb(one->m_series[0].clr)).empty());
}

// ---------------------------------------------------------------- bar and line

TEST(ChartBarAndLine, TheLastSeriesIsALineOverTheBars)
{
    LoadSeriesColors();
    auto c = Chart(21);
    Recording r;
    Paint(*c, r);
    EXPECT_TRUE(Filled(r, "FillRectangle", c->m_series[2].clr).empty());
    // Series 1 is the second bar of each category, 21 to the right of its start at 55. Its first
    // value, 10, is 40 units high on the foot at 247.
    const auto bars1 = Filled(r, "FillRectangle", c->m_series[1].clr);
    ASSERT_EQ(bars1.size(), 4u);
    EXPECT_EQ(Bounds(bars1[0]), QRectF(55 + 21, 247 - 40, 20, 40));
    std::vector<QLineF> segments;
    for (const GraphicsCall& l : Stroked(r, "DrawLine", Argb(c->m_series[2].clr)))
        if (l.points[0].Y != 248)   // not a label tick
            segments.emplace_back(l.points[0].X, l.points[0].Y, l.points[1].X, l.points[1].Y);
    // Ten units of value are 40.5 high here, and the fraction is kept: 20 lies at 247 - 81 = 166
    // and 30 at 125.5. Each later segment starts one unit left of where the one before ended.
    const QLineF expected[] = {{75, 166, 125, 125.5}, {124, 125.5, 174, 85}, {173, 85, 223, 44.5}};
    ASSERT_EQ(segments.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR((segments[size_t(i)].p1() - expected[i].p1()).manhattanLength(), 0.0, 1e-4) << i;
        EXPECT_NEAR((segments[size_t(i)].p2() - expected[i].p2()).manhattanLength(), 0.0, 1e-4) << i;
    }
    // Each segment comes after the bars of its right-hand category.
    size_t lastBar = 0, firstSegment = 0;
    // Paint order is what counts: a bar painted after the segment that ends in its category would
    // cover the line. If no segment is found, firstSegment stays 0 and the check fails.
    const auto& calls = r.Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "FillRectangle" && calls[i].brushColor == Argb(c->m_series[1].clr) &&
            Bounds(calls[i]).left() == 104 + 21)
            lastBar = i;
        if (!firstSegment && calls[i].name == "DrawLine" && calls[i].points[0].X == 75)
            firstSegment = i;
    }
    EXPECT_GT(firstSegment, lastBar);
}

// ---------------------------------------------------------------- lines and curves

TEST(ChartLines, PointsFollowTheWorkedLayoutSegmentBySegment)
{
    LoadSeriesColors();
    auto c = Chart(1);
    Recording r;
    Paint(*c, r);
    const int xs[] = {85, 128, 171, 214};
    // 50 rises 198 units from the foot at 245, and the rise is cut to whole units: 10 gives 39.6,
    // so 245 - 39 = 206, and 40 gives 158.4, so 245 - 158 = 87.
    const int y0[] = {245, 206, 166, 127}, y2[] = {166, 127, 87, 47};
    std::vector<GraphicsCall> segments;
    for (const GraphicsCall& l : r.Named("DrawLine"))
        for (int s = 0; s < 3; ++s)
            if (l.penColor == Argb(c->m_series[s].clr))
                segments.push_back(l);
    // The segments are logged category by category with the series inside, so segment j of series
    // s is at 3 * j + s. More than nine would mean that something else uses a series colour.
    ASSERT_EQ(segments.size(), 9u);
    for (int j = 0; j < 3; ++j) {
        // All first segments, then all second ones.
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(segments[size_t(3 * j + s)].penColor, Argb(c->m_series[s].clr));
        const GraphicsCall& a = segments[size_t(3 * j)];
        const GraphicsCall& b = segments[size_t(3 * j + 2)];
        EXPECT_EQ(QPointF(a.points[0].X, a.points[0].Y), QPointF(xs[j], y0[j]));
        EXPECT_EQ(QPointF(a.points[1].X, a.points[1].Y), QPointF(xs[j + 1], y0[j + 1]));
        EXPECT_EQ(QPointF(b.points[1].X, b.points[1].Y), QPointF(xs[j + 1], y2[j + 1]));
        EXPECT_EQ(a.pen->GetStartCap(), Gdiplus::LineCapRound);
    }
    EXPECT_EQ(TickXs(r, Argb(c->m_clrAxis), 248, 246), (std::vector<int>{85, 128, 171, 214}));
}

TEST(ChartLines, MarkedLinesMarkBothEndsByTheSeriesKind)
{
    LoadSeriesColors();
    // Six series reach past the four marker kinds, and four categories give three segments. With a
    // marker at both ends of each, a series has 3 * 2 = 6 markers, the inner points being marked
    // twice.
    auto c = Chart(12, 6, 4);
    Recording r;
    Paint(*c, r);
    // Kinds 0 square, 1 circle, 2 and 3 polygons; series 4 and 5 take kinds 0 and 1 again.
    const struct {
        int series;
        const char* call;
    } kinds[] = {{0, "FillRectangle"}, {1, "FillEllipse"}, {2, "FillPolygon"}, {3, "FillPolygon"},
                 {4, "FillRectangle"}, {5, "FillEllipse"}};
    for (const auto& k : kinds)
        EXPECT_EQ(Filled(r, k.call, c->m_series[k.series].clr).size(), 6u) << k.series;
}

TEST(ChartLines, TheCurvePassesThroughItsPoints)
{
    LoadSeriesColors();
    auto c = Chart(14);
    Recording r;
    Paint(*c, r);
    const auto curves = r.Named("DrawCurve");
    ASSERT_EQ(curves.size(), 3u);
    const int xs[] = {85, 128, 171, 214};
    const int y2[] = {166, 127, 87, 47};
    const GraphicsCall& s2 = curves[2];
    // Three pieces share their end points, 3 * 3 + 1 = 10. The data points are at 0, 3, 6 and 9,
    // and the points between them steer the curve.
    ASSERT_EQ(s2.points.size(), 10u);   // three Bezier pieces
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(QPointF(s2.points[size_t(3 * j)].X, s2.points[size_t(3 * j)].Y), QPointF(xs[j], y2[j]));
}

TEST(ChartLines, ManyCategoriesPaintCleanly)
{
    // 600 categories across a plot of about 200 units leave less than one unit for each, so a
    // spacing cut to whole units would be 0. The check is that painting ends and logs plenty of
    // calls, not where they lie.
    LoadSeriesColors();
    for (int type : {1, 12, 14, 19, 20}) {
        auto c = Chart(type, 3, 600);
        Recording r;
        Paint(*c, r);
        EXPECT_GT(r.Calls().size(), 600u) << type;
    }
}

// ---------------------------------------------------------------- scatter

TEST(ChartScatter, TheHorizontalScaleAndThePoints)
{
    LoadSeriesColors();
    auto c = Chart(13, 2, 4);
    Recording r;
    Paint(*c, r);
    // Series 0 gives the horizontal values, up to 30, and series 1 the vertical ones, up to 40. 30
    // lies 180 units right of the start at 44, so 6 is at 44 + 36 = 80 and the ticks follow 36
    // apart.
    const std::vector<int> ticks = TickXs(r, 0xFF000000, 249, 246);
    for (int x : {80, 116, 152, 188, 224})
        EXPECT_NE(std::find(ticks.begin(), ticks.end(), x), ticks.end()) << x;
    for (const char* n : {"6", "12", "18", "24", "30"})
        EXPECT_FALSE(TextAt(r, n).empty()) << n;
    const auto points = Filled(r, "FillRectangle", c->m_series[0].clr);
    ASSERT_EQ(points.size(), 4u);
    // Series 1 holds 10, 20, 30 and 40, each step of ten about 51 units higher than the one
    // before. The marker's centre is compared, since its box reaches out around the point.
    const int ys[] = {199, 148, 98, 47};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Bounds(points[size_t(i)]).center().y(), ys[i]) << i;
    EXPECT_EQ(Bounds(points[0]).center().x(), 44);
    EXPECT_EQ(Bounds(points[3]).center().x(), 224);

    // An odd series is ignored; the sixth pair draws no marker.
    auto odd = Chart(13, 3, 4);
    Recording ro;
    Paint(*odd, ro);
    // The third series has no partner for its vertical values. As the first of a second pair it
    // would be drawn with circles.
    EXPECT_TRUE(Filled(ro, "FillEllipse", odd->m_series[2].clr).empty());
    auto twelve = Chart(13, 12, 4);
    Recording rt;
    Paint(*twelve, rt);
    int sixth = 0;
    for (const GraphicsCall& call : rt.Calls())
        sixth += call.name.startsWith("Fill") && call.brushColor == Argb(twelve->m_series[10].clr) ? 1 : 0;
    // A pair is painted in the colour of its first series, so series 10 stands for the sixth pair
    // and series 8 for the fifth, which has one polygon for each of the four categories.
    EXPECT_EQ(sixth, 0);
    EXPECT_EQ(Filled(rt, "FillPolygon", twelve->m_series[8].clr).size(), 4u);   // kind 4
}

// ---------------------------------------------------------------- areas

TEST(ChartAreas, LayersArePaintedTopFirstAndCloseAtTheLeft)
{
    LoadSeriesColors();
    auto c = Chart(19);
    Recording r;
    Paint(*c, r);
    std::vector<GraphicsCall> areas;
    for (const GraphicsCall& f : r.Named("FillPath"))
        for (int s = 0; s < 3; ++s)
            if (f.brushColor == Argb(c->m_series[s].clr))
                areas.push_back(f);
    // Each layer reaches down to the foot, so the highest total has to be painted first; in the
    // other order it would cover the layers below it.
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].brushColor, Argb(c->m_series[2].clr));
    EXPECT_EQ(areas[2].brushColor, Argb(c->m_series[0].clr));
    // The totals 30, 60, 90 and 120 share 198 units: 30 gives 49.5, cut to 49, so 245 - 49 = 196.
    // The outline then drops to the foot at the last point and closes at 75, ten left of the first
    // point.
    EXPECT_EQ(Corners(areas[0]), (std::vector<QPointF>{{85, 196}, {128, 146}, {171, 97}, {214, 47}, {214, 245},
                                                       {75, 245}}));
    EXPECT_EQ(Corners(areas[1])[3], QPointF(214, 130));
    EXPECT_EQ(Corners(areas[2])[0], QPointF(85, 245));
    EXPECT_EQ(Stroked(r, "DrawPath", Argb(c->m_clrBarBorder)).size(), 3u);

    // The percentage chart: every category's top layer level, a third of category 0 for series 1.
    auto p = Chart(20);
    Recording rp;
    Paint(*p, rp);
    // Each category is scaled to its own total, so the top layer is flat at 198 units. In category
    // 0 series 0 and 1 add up to 10 of 30, which is 66 units.
    const auto top = Filled(rp, "FillPath", p->m_series[2].clr);
    ASSERT_EQ(top.size(), 1u);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(Corners(top[0])[size_t(j)].y(), 245 - 198) << j;
    EXPECT_EQ(Corners(Filled(rp, "FillPath", p->m_series[1].clr)[0])[0].y(), 245 - 66);
    EXPECT_EQ(TextAt(rp, "100%").size(), 1u);
    EXPECT_EQ(TickXs(rp, Argb(p->m_series[2].clr), 248, 245), (std::vector<int>{85, 128, 171, 214}));
}

// ---------------------------------------------------------------- limits

TEST(ChartFlatLimits, AnEmptyRangeDrawsNothingNonFinite)
{
    LoadSeriesColors();
    // With all values 0 the largest value and each category's total are 0, and dividing by either
    // would give infinity or NaN. The types listed are the flat ones that take this data, without
    // the pies 2 to 6.
    for (int type : {0, 1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
        auto c = Chart(type);
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 4; ++j)
                c->SetValue(s, j, 0.0f);
        // Value labels are switched on so that their texts and positions are worked out from the
        // empty range as well.
        c->m_bShowValues = TRUE;
        Recording r;
        c->DrawPlot(&r.graphics);
        for (const GraphicsCall& call : r.Calls()) {
            for (const Gdiplus::PointF& p : call.points)
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << type << " " << call.name.toStdString();
            // A text's place is kept in the layout and not in the points, so it needs its own
            // check.
            ASSERT_TRUE(std::isfinite(call.layout.X) && std::isfinite(call.layout.Y)) << type;
        }
    }
}

TEST(ChartFlatLimits, ALabelStepBelowOneCountsAsOne)
{
    LoadSeriesColors();
    for (int type : {0, 1, 8, 12, 14, 16, 17, 18, 19, 21}) {
        // A loop that advances by the step would stand still at 0 and run backwards at -3, so the
        // painting has to raise the step to 1 before using it. All four labels must then appear,
        // as with step 1.
        for (int step : {0, -3}) {
            auto c = Chart(type);
            c->m_nLabelStep = step;
            Recording r;
            c->DrawPlot(&r.graphics);
            std::vector<QString> labels;
            for (const GraphicsCall& t : r.Named("DrawString"))
                if (t.layout.Y == 251)
                    labels.push_back(t.text);
            EXPECT_EQ(labels, (std::vector<QString>{"1", "2", "3", "4"})) << type << " " << step;
        }
    }
}
