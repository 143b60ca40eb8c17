// The Venn charts: 843's outer labels, 844's cell rule under both flags, 845's lit centre
// painted last, the outline-only kinds, and which side of the frame sizes the circles.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::GraphicsCall;

namespace {

std::vector<GraphicsCall> Calls(const charts::Recorded& painted, const char* name)
{
    // The name must be Latin-1, and the result is a vector of its own, so callers can keep
    // references into it as long as they hold the vector.
    return painted.recorder.Named(QString::fromLatin1(name));
}

// Cell k gets the text "vk" and a fill of its own.
void MarkCells(CTableObject& t)
{
    // Cells are numbered row by row through the whole table, so a test that resizes the table must
    // do it before marking. The red part alone tells the cells apart: cell 3 is "v3" on RGB(30,
    // 20, 30).
    for (int32_t k = 0; k < t.m_nRows * t.m_nColumns; ++k) {
        CopyToFixed(t.m_pCells[k].szText, QStringLiteral("v%1").arg(k));
        t.m_pCells[k].clrFill = RGB(10 * k, 20, 30);
    }
}

} // namespace

TEST(VennCharts, TwoCirclesLabelTheirOuterSides)
{
    auto t = charts::Placed(843);
    MarkCells(*t);
    auto painted = charts::Record(*t);
    const auto texts = Calls(*painted, "DrawString");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QLatin1String("v0"));
    EXPECT_EQ(texts[0].alignment, Gdiplus::StringAlignmentNear);
    EXPECT_EQ(texts[1].alignment, Gdiplus::StringAlignmentFar);
    // Radius H/2 around W/3 and 2W/3 of the 200 x 100 frame.
    EXPECT_NEAR(texts[0].layout.X, 200.0f / 3 - 50, 0.01f);
    EXPECT_NEAR(texts[1].layout.X + texts[1].layout.Width, 400.0f / 3 + 50, 0.01f);
    for (const GraphicsCall& text : texts)
        EXPECT_EQ(text.lineAlignment, Gdiplus::StringAlignmentCenter);
}

TEST(VennCharts, ThreeCirclesTakeTheirCellsByTheHitTestRule)
{
    const struct {
        bool bNoHeadingRow, bRowHeadings;
        int cells[3]; // -1: a cell outside the table, white and empty
    } cases[] = {{false, true, {0, 1, 2}}, {true, true, {1, 2, 3}}, {false, false, {-1, 0, 1}}, {true, false, {0, 1, 2}}};
    for (const auto& c : cases) {
        auto t = charts::Placed(844);
        // Five rows of one column hold the highest cell read here, 3, so only the -1 case falls
        // outside the table.
        t->ResizeArrays(5, 1);
        MarkCells(*t);
        t->m_bNoColumnHeadings = c.bNoHeadingRow;
        t->m_bRowHeadings = c.bRowHeadings;
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        ASSERT_EQ(fills.size(), 3u);
        std::vector<QString> texts;
        for (const GraphicsCall& call : Calls(*painted, "DrawString"))
            texts.push_back(call.text);
        std::vector<QString> want;
        for (int i = 0; i < 3; ++i) {
            const COLORREF fill = c.cells[i] < 0 ? RGB(255, 255, 255) : RGB(10 * c.cells[i], 20, 30);
            // The circles are filled with alpha 100 of 255, so the expected colour carries that
            // alpha too; an opaque one would not match.
            const Gdiplus::Color translucent(100, GetRValue(fill), GetGValue(fill), GetBValue(fill));
            EXPECT_EQ(fills[i].brushColor, translucent.GetValue())
                << c.bNoHeadingRow << c.bRowHeadings << " circle " << i;
            // A circle without a cell is still filled, in white, but draws no text, so that case
            // expects two texts for three fills.
            if (c.cells[i] >= 0)
                want.push_back(QStringLiteral("v%1").arg(c.cells[i]));
        }
        EXPECT_EQ(texts, want) << c.bNoHeadingRow << c.bRowHeadings;
    }
}

TEST(VennCharts, FiveCirclesPaintTheLitCentreLast)
{
    auto t = charts::Placed(845);
    MarkCells(*t);
    auto painted = charts::Record(*t);
    const auto fills = Calls(*painted, "FillPath");
    ASSERT_EQ(fills.size(), 6u);
    const GraphicsCall& lit = fills.back();
    EXPECT_EQ(lit.brushType, Gdiplus::BrushTypePathGradient);
    // The centre circle of radius m/8 on (100, 100).
    const charts::Bounds b = charts::BoundsOf(lit);
    EXPECT_NEAR(b.left, 75, 0.01f);
    EXPECT_NEAR(b.right, 125, 0.01f);
    // Cell 0 gives the fifth flat fill, and the gradient comes after it as a sixth. Its text is
    // also the last call of the whole painting, so no later fill can cover it.
    EXPECT_EQ(fills[4].brushColor, Gdiplus::Color::FromCOLORREF(t->m_pCells[0].clrFill).GetValue());
    const auto texts = Calls(*painted, "DrawString");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.back().text, QLatin1String("v0"));
    EXPECT_EQ(painted->recorder.Calls().back().name, QLatin1String("DrawString"));
}

TEST(VennCharts, OutlineKindsIgnoreCellFills)
{
    // The cells are marked first so that they do have fills to ignore; three outlines must remain.
    for (int32_t kind : {846, 848}) {
        auto t = charts::Placed(kind);
        MarkCells(*t);
        auto painted = charts::Record(*t);
        EXPECT_TRUE(Calls(*painted, "FillPath").empty()) << kind;
        EXPECT_EQ(Calls(*painted, "DrawPath").size(), 3u) << kind;
    }
}

TEST(VennCharts, WhichSideSizesTheCircles)
{
    // The first circle's diameter on frames of the same height and the same shorter side.
    const struct {
        int32_t kind, w, h;
        float diameter;
    } cases[] = {
        {843, 200, 100, 100}, {843, 800, 100, 100}, {843, 100, 300, 300}, {846, 200, 100, 100},
        {846, 900, 100, 100}, {847, 200, 200, 140}, {847, 600, 200, 140}, {848, 50, 200, 140},
        {844, 200, 200, 100}, {844, 800, 200, 100}, {844, 200, 800, 100}, {845, 200, 200, 100},
        {845, 200, 600, 100}, {845, 600, 200, 100},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        t->m_rcBounds = CRect(0, 0, c.w, c.h);
        auto painted = charts::Record(*t);
        const auto outlines = Calls(*painted, "DrawPath");
        ASSERT_FALSE(outlines.empty()) << c.kind;
        const charts::Bounds b = charts::BoundsOf(outlines[0]);
        EXPECT_NEAR(b.bottom - b.top, c.diameter, 0.01f) << c.kind << " " << c.w << "x" << c.h;
        EXPECT_NEAR(b.right - b.left, c.diameter, 0.01f) << c.kind << " " << c.w << "x" << c.h;
    }
}
