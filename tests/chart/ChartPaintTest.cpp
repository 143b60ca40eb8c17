// The chart painted on the recording Graphics: the frame by background fill and drop shadow,
// the title, the handles at every zoom, what the screen and an image show of the spin plot, the plot
// origin and value scale, the axes and grid, the 3D box, value labels, legends, the category
// label row and the point markers, each at the numbers of its layout on a 300 x 300 chart.
#include "ChartFixture.h"
#include "chart/CGraphObject.h"
#include "chart/CategoryLabelRow.h"
#include "chart/ChartGeometry.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "support/FakePageView.h"
#include "core/ViewSettings.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using Gdiplus::GraphicsCall;
using chart_fixture::Bounds;
using chart_fixture::Chart;
using chart_fixture::Recording;
using Gdiplus::PointF;

namespace {

// The first point of a call as the device sees it (world transform applied).
QPointF DevicePoint(const GraphicsCall& c, size_t i = 0)
{
    // Calls keep their points as passed, with the transform beside them, so a device position has
    // to be mapped here. at() throws if the call has too few points.
    return c.worldToDevice.map(QPointF(c.points.at(i).X, c.points.at(i).Y));
}

bool Has(const std::vector<QString>& v, const QString& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

} // namespace

// ---------------------------------------------------------------- frame, title, handles

TEST(ChartFrame, TheBackgroundFillDecidesTheFrameAndItsBorder)
{
    // Fill 1 paints a solid body with a border, 2 a gradient without one, and 0 and 7 paint
    // nothing. brushType is -1 where there is no fill to compare.
    struct Case {
        int fill;
        int fills, borders;
        int brushType;
    } cases[] = {{0, 0, 0, -1}, {1, 1, 1, Gdiplus::BrushTypeSolidColor}, {2, 1, 0, Gdiplus::BrushTypeLinearGradient},
                 {7, 0, 0, -1}};
    for (const Case& k : cases) {
        CGraphObject c;
        c.m_rcBounds = CRect(100, 50, 400, 350);
        c.m_nBorderWidth = 4;
        c.m_nBackgroundFill = k.fill;
        Recording r;
        c.PaintChart(&r.graphics, FALSE);
        const auto fills = r.Named("FillPath");
        ASSERT_EQ(int(fills.size()), k.fills) << k.fill;
        EXPECT_EQ(int(r.Named("DrawPath").size()), k.borders) << k.fill;
        if (!fills.empty()) {
            EXPECT_EQ(fills[0].brushType, k.brushType);
            EXPECT_EQ(Bounds(fills[0]), QRectF(100, 50, 300, 300));
        }
        if (k.borders) {
            EXPECT_EQ(r.Named("DrawPath")[0].penWidth, 4.0f);
        }
        // A chart that was never given a type paints no plot: the frame is all.
        int painted = 0;
        // Counts paint calls of every name, so a Draw or Fill beyond the expected path calls fails
        // the test; the prefix leaves out calls that only change state, such as transforms.
        for (const GraphicsCall& call : r.Calls())
            painted += call.name.startsWith("Draw") || call.name.startsWith("Fill") ? 1 : 0;
        EXPECT_EQ(painted, k.fills + k.borders) << k.fill;
    }
}

// The shadow keeps the chart's bounds and the body moves, for directions 1 to 4 by 5 units on both
// axes. Direction 1 puts the body at (95, 45), baring the shadow at the right and bottom.
// Direction 5 shrinks the body by 3 on each side, 300 to 294, so a rim shows all round; 0 leaves
// the body exactly over the shadow.
TEST(ChartFrame, TheDropShadowShowsByTheShadowDirection)
{
    struct Case {
        int direction;
        QRectF body;
    } cases[] = {{1, {95, 45, 300, 300}}, {2, {105, 55, 300, 300}}, {3, {105, 45, 300, 300}},
                 {4, {95, 55, 300, 300}}, {5, {103, 53, 294, 294}}, {0, {100, 50, 300, 300}}};
    for (const Case& k : cases) {
        CGraphObject c;
        c.m_rcBounds = CRect(100, 50, 400, 350);
        c.m_nEffect = 2;
        c.m_nShadowDirection = k.direction;
        c.m_clrBarBorder = RGB(10, 20, 30);
        Recording r;
        c.PaintChart(&r.graphics, FALSE);
        const auto shadow = r.Named("FillRectangle");
        ASSERT_EQ(shadow.size(), 1u);
        EXPECT_EQ(Bounds(shadow[0]), QRectF(100, 50, 300, 300));
        // RGB keeps red in its low byte, ARGB in its third: 10, 20, 30 become 0A, 14, 1E behind an
        // opaque FF.
        EXPECT_EQ(shadow[0].brushColor, 0xFF0A141Eu);
        EXPECT_EQ(Bounds(r.Named("FillPath").at(0)), k.body) << k.direction;
    }
}

TEST(ChartFrame, TheTitleIsCentredFiveUnitsBelowTheTopUnlessHidden)
{
    // With type -1 and one series neither plot nor legend writes text, so the title is the only
    // DrawString.
    auto c = Chart(-1, 1, 4, CRect(40, 60, 340, 360));
    c->m_strTitle = CString("Results");
    c->m_nTitleFontSize = 18;
    c->m_bTitleBold = TRUE;
    c->m_bHideTitle = FALSE;
    Recording r;
    c->PaintChart(&r.graphics, FALSE);
    const auto texts = r.Named("DrawString");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Results");
    // The layout box is relative to the chart's corner and spans its full width of 300; centring
    // comes from the alignment, and the transform adds the corner (40, 60).
    EXPECT_EQ(texts[0].layout.X, 0.0f);
    EXPECT_EQ(texts[0].layout.Y, 5.0f);
    EXPECT_EQ(texts[0].layout.Width, 300.0f);
    EXPECT_GT(texts[0].layout.Height, 0.0f);
    EXPECT_EQ(texts[0].fontSize, 18.0f);
    EXPECT_EQ(texts[0].fontStyle, Gdiplus::FontStyleBold);
    EXPECT_EQ(texts[0].fontUnit, Gdiplus::UnitPixel);
    EXPECT_EQ(texts[0].alignment, Gdiplus::StringAlignmentCenter);
    EXPECT_EQ(texts[0].worldToDevice.map(QPointF(0, 5)), QPointF(40, 65));

    c->m_bHideTitle = TRUE;
    Recording hidden;
    c->PaintChart(&hidden.graphics, FALSE);
    EXPECT_TRUE(hidden.Named("DrawString").empty());
}

// DrawToGraphics must not add to a transform already on the target: with 500, 500 set beforehand
// the frame still starts at (40, 60), not at (540, 560).
TEST(ChartFrame, AnImageGetsTheChartAtItsPagePositionWhateverTheTransform)
{
    auto c = Chart(-1, 1, 4, CRect(40, 60, 340, 360));
    Recording r;
    r.graphics.TranslateTransform(500.0f, 500.0f);
    c->DrawToGraphics(&r.graphics);
    EXPECT_EQ(DevicePoint(r.Named("FillPath").at(0)), QPointF(40, 60));
}

// One chart goes through two paths: PaintChart with TRUE writes the title alone, while
// DrawToGraphics adds the series names and the axis title.
TEST(ChartFrame, TheSpinPlotOnTheScreenHasNoLegendNorAxisTitlesAnImageHasThem)
{
    auto c = Chart(46);
    c->m_strYTitle = CString("Height");
    c->m_bHideTitle = FALSE;
    c->m_strTitle = CString("Spin");
    Recording screen;
    c->PaintChart(&screen.graphics, TRUE);
    EXPECT_EQ(screen.Texts(), std::vector<QString>{"Spin"});
    EXPECT_TRUE(screen.Named("FillRectangle").empty());
    Recording image;
    c->DrawToGraphics(&image.graphics);
    const std::vector<QString> texts = image.Texts();
    EXPECT_TRUE(Has(texts, "Spin") && Has(texts, "S1") && Has(texts, "S3") && Has(texts, "Height"));
}

// A legend needs a second series and a position of 1, 2 or 3; position 4 hides it even with two
// series. Finding "S1" is proof of a legend, as a type -1 chart writes it nowhere else.
TEST(ChartFrame, OneSeriesOrAHiddenLegendShowsNoLegend)
{
    struct Case {
        int series, position;
        bool legend;
    } cases[] = {{1, 2, false}, {1, 1, false}, {2, 4, false}, {2, 2, true}, {2, 1, true}, {2, 3, true}};
    for (const Case& k : cases) {
        auto c = Chart(-1, k.series);
        c->m_nLegendPosition = k.position;
        Recording r;
        c->PaintChart(&r.graphics, FALSE);
        EXPECT_EQ(Has(r.Texts(), "S1"), k.legend) << k.series << " " << k.position;
    }
}

TEST(ChartFrame, HandlesShowAtEveryZoomOutsideOutputRenders)
{
    struct Case {
        double zoom;
        BOOL output, selected;
        bool handles;
    } cases[] = {{1.0, FALSE, TRUE, true},  {1.5, FALSE, TRUE, true}, {2.0, FALSE, TRUE, true},
                 {0.5, FALSE, TRUE, true}, {1.0, TRUE, TRUE, false},  {1.0, FALSE, FALSE, false}};
    for (const Case& k : cases) {
        // Draw is not given the view, yet the output flag changes what it paints, so the view has
        // to exist and be set up before the call.
        FakePageView view;
        view.m_dZoom = k.zoom;
        view.m_bOutputRender = k.output;
        auto c = Chart(-1, 1, 4, CRect(20, 20, 220, 220));
        // With no background fill and a transparent image, only a handle can colour pixel (18,
        // 18), which lies outside the corner at (20, 20).
        c->m_nBackgroundFill = 0;
        c->m_bSelected = k.selected;
        QImage image(260, 260, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        CDC dc;
        dc.AttachImage(&image);
        c->Draw(&dc);
        dc.EndPainting();
        // The top-left handle is a square centred on the corner.
        EXPECT_EQ(qAlpha(image.pixel(18, 18)) != 0, k.handles) << k.zoom << " " << k.output << " " << k.selected;
    }
}

// ---------------------------------------------------------------- plot area and value scale

TEST(ChartPlotArea, TheOriginFollowsLegendTitleTypeAndCategories)
{
    // For type 0 with legend 2, showing the title lowers y from 36 to 60, and eleven categories
    // instead of four pull x from 30 to 15. Legend 0 puts x at 0. Types 7 and 29 have y at 225 in
    // each of their rows.
    struct Case {
        int type, legend;
        BOOL hideTitle;
        int categories;
        CPoint origin;
    } cases[] = {
        {0, 2, TRUE, 4, {30, 36}},  {0, 2, FALSE, 4, {30, 60}}, {0, 1, TRUE, 4, {15, 30}},
        {0, 3, FALSE, 4, {30, 30}}, {0, 3, TRUE, 4, {30, 21}},  {0, 4, TRUE, 4, {30, 36}},
        {0, 4, FALSE, 4, {30, 45}}, {0, 0, TRUE, 4, {0, 0}},    {0, 2, TRUE, 11, {15, 36}},
        {0, 1, TRUE, 11, {15, 30}}, {7, 2, TRUE, 4, {30, 225}}, {29, 3, FALSE, 11, {15, 225}},
        {2, 3, TRUE, 4, {30, 36}},  {2, 1, TRUE, 4, {15, 45}},  {25, 2, TRUE, 4, {15, 36}},
        {7, 0, TRUE, 4, {0, 225}},
    };
    for (const Case& k : cases) {
        auto c = Chart(k.type, 3, k.categories);
        c->m_nLegendPosition = k.legend;
        c->m_bHideTitle = k.hideTitle;
        EXPECT_EQ(c->GetPlotOrigin(), k.origin) << k.type << " " << k.legend << " " << k.hideTitle;
    }
}

TEST(ChartPlotArea, ThePlotGrowsAndMovesByThePositionSettings)
{
    auto c = Chart(0);
    ChartPlot p = c->GetPlotRect();
    EXPECT_EQ(std::vector<int>({p.x0, p.y0, p.nWidth, p.nHeight}), std::vector<int>({30, 36, 240, 225}));
    c->m_fGrowX = 1.0f;
    c->m_fGrowY = 0.4f;
    c->m_fMoveX = -7.5f;
    c->m_fMoveY = 12.0f;
    p = c->GetPlotRect();
    // The width is 300 x (0.8 + 1 x 0.2) = 300 and the height 300 x (0.75 + 0.4 x 0.25) = 255. x
    // is 30 - 7.5 = 22.5, cut to 22, and y is 36 + 12 = 48.
    EXPECT_EQ(std::vector<int>({p.x0, p.y0, p.nWidth, p.nHeight}), std::vector<int>({22, 48, 300, 255}));
    // No origin from the table: the default one.
    c->m_nLegendPosition = 9;
    // The moves are cleared so that x0 and y0 show the bare default origin.
    c->m_fMoveX = c->m_fMoveY = 0.0f;
    p = c->GetPlotRect();
    EXPECT_EQ(std::vector<int>({p.x0, p.y0}), std::vector<int>({15, 60}));
}

// Data of 80 beats a user maximum of 50, but data of 30 leaves it at 50. The lowest value plays no
// part, so 5 still gives a bottom of 0; a user minimum of 2 is taken, while 0.0005 counts as 0.
// All-negative data tops out at 0.
TEST(ChartPlotArea, TheValueScaleTakesTheLargerMaximumAndAPositiveMinimum)
{
    struct Case {
        std::vector<float> values;   // series 0 over the categories
        float userMax, userMin;
        BOOL stacked;
        float top, bottom;
        BOOL integer;
    } cases[] = {
        {{10, 37, 5}, 0, 0, FALSE, 37, 0, TRUE},
        {{10, 80, 5}, 50, 0, FALSE, 80, 0, TRUE},
        {{10, 30, 5}, 50, 0, FALSE, 50, 0, TRUE},
        {{10, 20.5f, 5}, 0, 0.0005f, FALSE, 20.5f, 0, FALSE},
        {{10, 20, 5}, 0, 2, FALSE, 20, 2, TRUE},
        {{-10, -20, -5}, 0, 0, FALSE, 0, 0, TRUE},
        {{10, 20, 30}, 0, 0, TRUE, 60, 0, TRUE},   // two series: category sums 20, 40, 60
    };
    for (const Case& k : cases) {
        auto c = Chart(0, k.stacked ? 2 : 1, int(k.values.size()));
        for (size_t i = 0; i < k.values.size(); ++i) {
            // Each cell of the series is overwritten, so the fixture's default values cannot enter
            // the scale.
            c->SetValue(0, int(i), k.values[i]);
            if (k.stacked)
                c->SetValue(1, int(i), k.values[i]);
        }
        c->m_fMaxValue = k.userMax;
        c->m_fMinValue = k.userMin;
        const ChartValueScale s = c->GetValueScale(k.stacked);
        EXPECT_EQ(s.fTop, k.top) << k.values[1];
        EXPECT_EQ(s.fBottom, k.bottom) << k.values[1];
        EXPECT_EQ(s.fRange, k.top - k.bottom);
        EXPECT_EQ(s.bInteger, k.integer) << k.values[1];
    }
}

// The helper computes value / range x length as an integer. Zero ranges and results that are no
// usable number must give 0, because converting infinity or NaN to an int is undefined.
TEST(ChartPlotArea, AFractionOfAZeroRangeIsZero)
{
    // 30 / 60 x 202.5 is 101.25, cut to 101.
    EXPECT_EQ(ChartFractionToCoord(30.0f, 60.0f, 202.5f), 101);
    EXPECT_EQ(ChartFractionToCoord(30.0f, 0.0f, 202.5f), 0);
    EXPECT_EQ(ChartFractionToCoord(0.0f, 0.0f, 202.5f), 0);
    EXPECT_EQ(ChartFractionToCoord(std::numeric_limits<float>::quiet_NaN(), 5.0f, 10.0f), 0);
    // This quotient is far past the largest float, so checking the range for zero alone would not
    // be enough.
    EXPECT_EQ(ChartFractionToCoord(3e38f, 1e-30f, 10.0f), 0);
    // -3.5 becomes -3: the cut goes toward zero, not down.
    EXPECT_EQ(ChartFractionToCoord(-5.0f, 10.0f, 7.0f), -3);
}
