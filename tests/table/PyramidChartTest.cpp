// The pyramid charts: bands of 0.2 of the height whatever the rows (a sixth goes past the
// apex), 856's text rows, 854's side face above the top, 855's levels, and the split pieces
// outlined in their own colours.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::GraphicsCall;

namespace {

std::vector<GraphicsCall> Calls(const charts::Recorded& painted, const char* name)
{
    return painted.recorder.Named(QString::fromLatin1(name));
}

std::unique_ptr<CTableObject> WithRows(int32_t kind, int32_t rows)
{
    auto t = charts::Placed(kind);
    t->ResizeArrays(rows, t->m_nColumns);
    return t;
}

} // namespace

TEST(PyramidCharts, BandsAreAFifthOfTheHeightAndASixthGoesPastTheApex)
{
    // 250 x 200: band k from 200 − 40k up to 160 − 40k; band 5 from the apex to 40 above it.
    for (int32_t kind : {853, 854}) {
        auto t = WithRows(kind, 6);
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        ASSERT_EQ(fills.size(), 6u + (kind == 854)) << kind;
        for (int k = 0; k < 6; ++k) {
            const charts::Bounds b = charts::BoundsOf(fills[k]);
            EXPECT_NEAR(b.bottom, 200 - 40.0f * float(k), 0.01f) << kind << " " << k;
            EXPECT_NEAR(b.top, 160 - 40.0f * float(k), 0.01f) << kind << " " << k;
        }
    }
    // Fewer rows draw the lowest bands only.
    auto t = WithRows(853, 2);
    auto painted = charts::Record(*t);
    const auto fills = Calls(*painted, "FillPath");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NEAR(charts::BoundsOf(fills[1]).top, 120, 0.01f);
}

TEST(PyramidCharts, FunnelTextsStandInRowsOfHOverN)
{
    for (int32_t rows : {4, 5, 7}) {
        auto t = WithRows(856, rows);
        for (int32_t k = 0; k < rows; ++k)
            t->SetCellText(k, 0, QStringLiteral("f%1").arg(k));
        auto painted = charts::Record(*t);
        const auto texts = Calls(*painted, "DrawString");
        ASSERT_EQ(texts.size(), size_t(rows));
        const int hr = 200 / rows;
        for (int32_t k = 0; k < rows; ++k) {
            EXPECT_FLOAT_EQ(texts[k].layout.Y, float(k * hr)) << rows;
            EXPECT_FLOAT_EQ(texts[k].layout.Height, float(hr)) << rows;
            EXPECT_FLOAT_EQ(texts[k].layout.Width, 250.0f) << rows;
        }
    }
}

TEST(PyramidCharts, SideFaceReachesTenAboveTheTop)
{
    auto t = charts::Placed(854);
    auto painted = charts::Record(*t);
    const auto fills = Calls(*painted, "FillPath");
    ASSERT_FALSE(fills.empty());
    const GraphicsCall& side = fills.back();
    EXPECT_EQ(side.brushColor, Gdiplus::Color::FromCOLORREF(t->m_clrShadow).GetValue());
    const charts::Bounds b = charts::BoundsOf(side);
    EXPECT_NEAR(b.top, -10, 0.01f);
    EXPECT_NEAR(b.left, 117.5f, 0.01f);
    EXPECT_NEAR(b.right, 250, 0.01f);
    EXPECT_NEAR(b.bottom, 200, 0.01f);
    EXPECT_TRUE(Calls(*painted, "DrawPath").size() == 5u);
}

TEST(PyramidCharts, CornerViewLevels)
{
    // n − 1 levels on each face; one row or none draws nothing.
    const struct {
        int32_t rows;
        size_t pieces;
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {5, 8}};
    for (const auto& c : cases) {
        auto t = WithRows(855, c.rows);
        t->m_nRows = c.rows;
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        EXPECT_EQ(fills.size(), c.pieces) << c.rows;
        if (c.rows == 2) {
            // One level per face: from the apex to the front corner and a back corner.
            const charts::Bounds left = charts::BoundsOf(fills[0]), right = charts::BoundsOf(fills[1]);
            EXPECT_NEAR(left.left, 0, 0.01f);
            EXPECT_NEAR(left.right, 125, 0.01f);
            EXPECT_NEAR(right.right, 250, 0.01f);
            EXPECT_NEAR(left.top, 0, 0.01f);
            EXPECT_NEAR(left.bottom, 200, 0.01f);
        }
    }
}

TEST(PyramidCharts, CornerViewTextsAreTurnedOutlinesOfTheRowsPastTheHeading)
{
    auto t = charts::Placed(855);
    for (int32_t r = 0; r < t->m_nRows; ++r)
        for (int32_t c = 0; c < 2; ++c)
            t->SetCellText(r, c, QStringLiteral("W"));
    t->m_pCells[2 * 1 + 0].clrFill = RGB(1, 2, 3); // row 1, column 0: the first left level
    auto painted = charts::Record(*t);
    EXPECT_TRUE(Calls(*painted, "DrawString").empty());
    const auto fills = Calls(*painted, "FillPath");
    // Each level's fill, then its text outline.
    ASSERT_EQ(fills.size(), 16u);
    EXPECT_EQ(fills[0].brushColor, Gdiplus::Color::FromCOLORREF(RGB(1, 2, 3)).GetValue());
}

TEST(PyramidCharts, SplitPiecesLeaveGapsAndOutlineInTheirOwnColour)
{
    for (int32_t kind : {857, 858}) {
        auto t = charts::Placed(kind);
        for (int32_t k = 0; k < 4; ++k)
            t->m_pCells[k].clrFill = RGB(40 * k, 50, 60);
        t->m_nVertLineStyle = 1;
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        const auto strokes = Calls(*painted, "DrawPath");
        ASSERT_EQ(fills.size(), 4u);
        ASSERT_EQ(strokes.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(strokes[k].penColor, fills[k].brushColor) << kind << " " << k;
            EXPECT_EQ(strokes[k].dashStyle, Gdiplus::DashStyleDash) << kind;
        }
        // The corner at L spans 45 % of the base; the centre piece starts at its middle.
        EXPECT_NEAR(charts::BoundsOf(fills[0]).right, 112.5f, 0.01f);
        EXPECT_NEAR(charts::BoundsOf(fills[1]).left, 62.5f, 0.01f);
        EXPECT_NEAR(charts::BoundsOf(fills[3]).top, kind == 857 ? 0 : 110, 0.01f);
    }
}
