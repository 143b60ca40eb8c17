// The list charts: item height and gaps, the markers past "Z", bar text alignment by kind, the
// bullets' fixed colour and face, and the row-heading flag each paint clears.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::GraphicsCall;

namespace {

// Paints list charts into a recorder and compares the recorded fills and strings with the expected
// geometry, text and colours. WithRows makes a one-column table 250 wide, charts::Record paints
// it, and Calls picks out the recorded calls of one name. Several tests index into those lists, so
// they depend on the order in which the parts of an item are drawn.
std::vector<GraphicsCall> Calls(const charts::Recorded& painted, const char* name)
{
    return painted.recorder.Named(QString::fromLatin1(name));
}

std::unique_ptr<CTableObject> WithRows(int32_t kind, int32_t rows, int32_t height = 200)
{
    auto t = charts::Placed(kind);
    t->ResizeArrays(rows, 1);
    t->m_rcBounds = CRect(0, 0, 250, height);
    return t;
}

} // namespace

TEST(ListCharts, ItemsShareTheHeightWithGapsOfTen)
{
    // An item's height t is (H − 10 * (rows − 1)) / rows with the fraction dropped: at H = 200,
    // four rows give 170 / 4 = 42.5, hence 42, and five give 160 / 5 = 32.
    const struct {
        int32_t rows;
        float t;
    } cases[] = {{4, 42}, {5, 32}, {2, 95}, {3, 60}};
    for (const auto& c : cases) {
        auto t = WithRows(859, c.rows);
        auto painted = charts::Record(*t);
        const auto fills = Calls(*painted, "FillPath");
        // Per item: the disc's shadow and fill, the bar's shadow and fill.
        ASSERT_EQ(fills.size(), 4u * size_t(c.rows));
        // With four fills per item, the first disc is at index 1, its bar at 3 and the second
        // item's disc at 5; for t = 42 that second disc starts at 52.
        const charts::Bounds disc = charts::BoundsOf(fills[1]);
        EXPECT_NEAR(disc.right - disc.left, c.t, 0.01f) << c.rows;
        const charts::Bounds bar = charts::BoundsOf(fills[3]);
        EXPECT_NEAR(bar.left, c.t + 5, 0.01f) << c.rows;
        EXPECT_NEAR(bar.right, 250 - c.t, 0.01f) << c.rows;
        EXPECT_NEAR(charts::BoundsOf(fills[5]).top, c.t + 10, 0.01f) << c.rows;
    }
}

TEST(ListCharts, MarkerFontsAreTwoThirdsOfTheItemUnrounded)
{
    for (int32_t kind : {859, 860}) {
        auto t = WithRows(kind, 2);
        auto painted = charts::Record(*t);
        const auto texts = Calls(*painted, "DrawString");
        ASSERT_FALSE(texts.empty()) << kind;
        // 0.67 t with t = 95.
        EXPECT_FLOAT_EQ(texts[0].fontSize, 0.67f * 95.0f) << kind;
        // 0.67 * 95 is 63.65; an exact two thirds would give 63.33 and a size cut to whole pixels
        // 63, both under this bound.
        EXPECT_GT(texts[0].fontSize, 63.6f) << kind;
    }
}

TEST(ListCharts, NoRowsDrawNothing)
{
    for (int32_t kind : {859, 860, 861}) {
        auto t = WithRows(kind, 1);
        // The arrays still have their one row, so the count alone has to stop the drawing.
        t->m_nRows = 0;
        auto painted = charts::Record(*t);
        EXPECT_TRUE(Calls(*painted, "FillPath").empty()) << kind;
        EXPECT_TRUE(Calls(*painted, "DrawString").empty()) << kind;
    }
}

TEST(ListCharts, MarkersCountOnPastZ)
{
    // The height grows with the rows because 27 gaps take 270: a height of 200 would leave nothing
    // for the items, while 840 leaves 570 / 28, cut to 20.
    auto t = WithRows(860, 28, 28 * 30);
    auto painted = charts::Record(*t);
    const auto texts = Calls(*painted, "DrawString");
    ASSERT_EQ(texts.size(), 28u);
    EXPECT_EQ(texts[0].text, QLatin1String("A"));
    EXPECT_EQ(texts[25].text, QLatin1String("Z"));
    // Markers go on by character code from "A" without wrapping: 65 + 26 = 91 is the bracket.
    EXPECT_EQ(texts[26].text, QLatin1String("["));
    EXPECT_EQ(texts[27].text, QLatin1String("\\"));
    auto numbers = WithRows(859, 12, 12 * 30);
    auto counted = charts::Record(*numbers);
    EXPECT_EQ(Calls(*counted, "DrawString").back().text, QLatin1String("12"));
}

TEST(ListCharts, BarTextAlignmentByKind)
{
    using Gdiplus::StringAlignmentCenter;
    using Gdiplus::StringAlignmentFar;
    using Gdiplus::StringAlignmentNear;
    // Horizontal code 0 depends on the kind: centred for 859, near for 860 and 875. Code 1 is
    // near, 2 is far, and 7 falls back to near. Vertically 1 centres, 2 is far, 0 and 3 are near.
    const struct {
        int32_t kind, align, valign;
        Gdiplus::StringAlignment h, v;
    } cases[] = {
        {859, 0, 1, StringAlignmentCenter, StringAlignmentCenter}, {859, 1, 1, StringAlignmentNear, StringAlignmentCenter},
        {859, 2, 2, StringAlignmentFar, StringAlignmentFar},       {859, 7, 0, StringAlignmentNear, StringAlignmentNear},
        {860, 0, 1, StringAlignmentNear, StringAlignmentCenter},   {860, 1, 3, StringAlignmentNear, StringAlignmentNear},
        {860, 2, 1, StringAlignmentFar, StringAlignmentCenter},    {875, 0, 2, StringAlignmentNear, StringAlignmentFar},
    };
    for (const auto& c : cases) {
        auto t = WithRows(c.kind, 4);
        t->SetCellText(0, 0, QStringLiteral("bar"));
        t->m_pCells[0].nAlign = c.align;
        t->m_pCells[0].nVAlign = c.valign;
        auto painted = charts::Record(*t);
        std::vector<GraphicsCall> texts;
        // Markers are drawn with DrawString too, so the bar's text is found by its content.
        for (const GraphicsCall& call : Calls(*painted, "DrawString"))
            if (call.text == QLatin1String("bar"))
                texts.push_back(call);
        ASSERT_EQ(texts.size(), 1u) << c.kind;
        const GraphicsCall& bar = texts[0];
        EXPECT_EQ(bar.alignment, c.h) << c.kind << " " << c.align;
        EXPECT_EQ(bar.lineAlignment, c.v) << c.kind << " " << c.valign;
        // t = 42: the text box starts at t/2 + t + 5 and is W − 3t wide.
        EXPECT_FLOAT_EQ(bar.layout.X, 68);
        EXPECT_FLOAT_EQ(bar.layout.Width, 124);
        EXPECT_FLOAT_EQ(bar.layout.Height, 42);
    }
}

TEST(ListCharts, BulletsKeepTheirFaceCodeAndColour)
{
    const struct {
        int32_t kind;
        char16_t code;
    } cases[] = {{861, 110}, {866, 178}, {871, 74}, {872, 159}, {875, 45}};
    for (const auto& c : cases) {
        auto t = WithRows(c.kind, 2);
        // None of these three colours is the expected one, so a bullet that took its colour from
        // the table would fail.
        t->m_clrLine = RGB(200, 0, 0);
        t->m_clrColHeadingText = RGB(0, 200, 0);
        t->m_clrCellText = RGB(0, 0, 200);
        auto painted = charts::Record(*t);
        const auto texts = Calls(*painted, "DrawString");
        ASSERT_EQ(texts.size(), 2u) << c.kind;
        for (const GraphicsCall& bullet : texts) {
            EXPECT_EQ(bullet.text, QString(QChar(c.code))) << c.kind;
            EXPECT_EQ(bullet.fontFamily, QLatin1String("Wingdings"));
            EXPECT_EQ(bullet.brushColor, 0xFF008080u) << c.kind;
            // 0.75 t with t = (200 − 20 + 10) / 2 = 95, not rounded to whole pixels.
            EXPECT_FLOAT_EQ(bullet.fontSize, 71.25f);
        }
        // No disc: only the bars and their shadows.
        EXPECT_EQ(Calls(*painted, "FillPath").size(), 4u);
    }
}

TEST(ListCharts, EveryPaintClearsTheRowHeadingFlag)
{
    for (int32_t kind : {859, 860, 861, 875}) {
        auto t = charts::Placed(kind);
        t->m_bRowHeadings = 1;
        charts::Record(*t);
        EXPECT_EQ(t->m_bRowHeadings, 0) << kind;
        // The first paint cleared the flag, so it is set again to check that a paint with no rows
        // clears it too.
        t->m_bRowHeadings = 1;
        t->m_nRows = 0;
        charts::Record(*t);
        EXPECT_EQ(t->m_bRowHeadings, 0) << kind;
    }
}
