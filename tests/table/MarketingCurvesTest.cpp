// The marketing curves at their pane size (300 x 160, five rows): where each curve ends and
// peaks, the slices each fills, the axes of 877 and 878, and tables with fewer or no rows.
#include "tests/table/ChartFixture.h"

#include "platform/gdiplus/AdjustableArrowCap.h"

#include <gtest/gtest.h>

#include <algorithm>

using Gdiplus::GraphicsCall;

namespace {

charts::Bounds ExtentOf(const GraphicsCall& call) { return charts::BoundsOf(call); }

// The curve's outline: the one path stroked after the slices.
GraphicsCall Outline(const Gdiplus::GraphicsRecorder& r)
{
    const auto paths = r.Named("DrawPath");
    EXPECT_EQ(paths.size(), 1u);
    return paths.empty() ? GraphicsCall{} : paths.back();
}

void ColourRows(CTableObject& t)
{
    for (int32_t r = 0; r < t.m_nRows; ++r) {
        t.CellAt(r, 0)->clrFill = RGB(10 * r, 100, 200);
        CopyToFixed(t.CellAt(r, 0)->szText, QStringLiteral("S%1").arg(r));
    }
}

} // namespace

TEST(MarketingCurves, WhereTheCurvesEndWithFiveRows)
{
    // 876: u = 300 / 5 = 60, the end at 6u = 360 (1.2 W), the peak plateau from 2u to 4u.
    // 877: W' = 280, u = 56, end 336 (1.2 W'). 878: u = 280 / 6, end 6u = W' exactly.
    const struct {
        int32_t kind;
        float end, top, baseline;
    } cases[] = {{876, 360.0f, 0.0f, 160.0f}, {877, 336.0f, 0.0f, 130.0f}, {878, 280.0f, 0.0f, 130.0f}};
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        ASSERT_EQ(t->m_nRows, 5);
        ASSERT_EQ(t->m_rcBounds.Width(), 300);
        ASSERT_EQ(t->m_rcBounds.Height(), 160);
        auto painted = charts::Record(*t);
        const GraphicsCall outline = Outline(painted->recorder);
        const auto e = ExtentOf(outline);
        EXPECT_FLOAT_EQ(e.left, 0.0f) << c.kind;
        EXPECT_NEAR(e.right, c.end, 1e-3) << c.kind;
        EXPECT_FLOAT_EQ(e.top, c.top) << c.kind;
        EXPECT_FLOAT_EQ(outline.points.front().Y, c.baseline) << c.kind;
    }
    // With six rows 876 spans the width exactly and peaks in the middle.
    auto t = charts::Placed(876);
    t->ResizeArrays(6, 1);
    t->m_nRows = 6;
    auto painted = charts::Record(*t);
    const GraphicsCall outline = Outline(painted->recorder);
    EXPECT_NEAR(ExtentOf(outline).right, 300.0f, 1e-3);
    EXPECT_FLOAT_EQ(outline.points[3].X, 150.0f) << "P3, the peak";
}

TEST(MarketingCurves, SlicesTakeTheirRowsColoursAndLabels)
{
    // Fill rectangles (x, y, w, h) of 876 on 300 x 160 and of 878 on W' 280, H' 130.
    const struct {
        int32_t kind;
        int slices;
        float x[5], y0, h0;
    } cases[] = {{876, 5, {0, 45, 90, 150, 210}, 80, 80}, {877, 5, {0, 42, 84, 140, 196}, 65, 65},
                 {878, 4, {0, 70, 154, 224}, 65, 65}};
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        ColourRows(*t);
        auto painted = charts::Record(*t);
        const auto fills = painted->recorder.Named("FillRectangle");
        ASSERT_EQ(int(fills.size()), c.slices) << c.kind;
        for (int k = 0; k < c.slices; ++k) {
            EXPECT_EQ(fills[size_t(k)].brushColor, Gdiplus::Color::FromCOLORREF(RGB(10 * k, 100, 200)).GetValue());
            EXPECT_NEAR(ExtentOf(fills[size_t(k)]).left, c.x[k], 1e-3) << c.kind << " slice " << k;
            EXPECT_FALSE(fills[size_t(k)].clipBounds.isNull()) << "the curve clips the slices";
        }
        EXPECT_NEAR(ExtentOf(fills[0]).top, c.y0, 1e-3) << "slice 0 fills the lower half only";
        const auto texts = painted->recorder.Named("DrawString");
        // 876 draws the first label twice: once clipped, once over the curve.
        ASSERT_EQ(int(texts.size()), c.slices + (c.kind == 876 ? 1 : 0)) << c.kind;
        EXPECT_EQ(texts.back().text, c.kind == 876 ? "S0" : QStringLiteral("S%1").arg(c.slices - 1));
        if (c.kind != 876) {
            EXPECT_FLOAT_EQ(texts[0].layout.Y, 130.0f) << "labels in the band on the baseline";
            EXPECT_FLOAT_EQ(texts[0].layout.Height, 30.0f);
        } else {
            EXPECT_EQ(texts[4].alignment, Gdiplus::StringAlignmentNear) << "the last label of 876 is left-aligned";
            EXPECT_FLOAT_EQ(texts[2].layout.Width, 45.0f) << "slice 2's label is 0.15 W wide";
        }
    }
}

TEST(MarketingCurves, AxesRunTheFullWidthWithOpenHeads)
{
    for (int32_t kind : {877, 878}) {
        auto t = charts::Placed(kind);
        auto painted = charts::Record(*t);
        const auto lines = painted->recorder.Named("DrawLine");
        ASSERT_EQ(lines.size(), 2u) << kind;
        EXPECT_FLOAT_EQ(lines[0].points[1].X, 300.0f) << "to X + W, 20 beyond W'";
        EXPECT_FLOAT_EQ(lines[0].points[1].Y, 130.0f);
        EXPECT_FLOAT_EQ(lines[1].points[1].Y, 0.0f);
        ASSERT_TRUE(lines[0].pen && lines[0].pen->GetCustomEndCap());
        const auto* cap = dynamic_cast<const Gdiplus::AdjustableArrowCap*>(lines[0].pen->GetCustomEndCap());
        ASSERT_NE(cap, nullptr);
        EXPECT_FALSE(cap->IsFilled());
        EXPECT_FLOAT_EQ(cap->GetHeight(), 8.0f);
        EXPECT_FLOAT_EQ(cap->GetWidth(), 8.0f);
    }
}

TEST(MarketingCurves, FewerRowsThanSlicesAndNoRows)
{
    // Two rows: the curve is 3 W wide for 876 and slices 2 to 4 have no cell, so no fill and no
    // label; no row: the curves draw the axes only.
    for (int32_t kind : {876, 877, 878}) {
        auto t = charts::Placed(kind);
        t->ResizeArrays(2, 1);
        t->m_nRows = 2;
        ColourRows(*t);
        auto painted = charts::Record(*t);
        EXPECT_EQ(painted->recorder.Named("FillRectangle").size(), 2u) << kind;
        EXPECT_EQ(painted->recorder.Named("DrawString").size(), kind == 876 ? 3u : 2u) << kind;

        t->m_nRows = 0;
        auto none = charts::Record(*t);
        EXPECT_TRUE(none->recorder.Named("FillRectangle").empty()) << kind;
        EXPECT_TRUE(none->recorder.Named("DrawPath").empty()) << kind;
        EXPECT_EQ(none->recorder.Named("DrawLine").size(), kind == 876 ? 0u : 2u) << kind;
    }
}
