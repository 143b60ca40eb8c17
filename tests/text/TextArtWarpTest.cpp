// Warped text art: the sixteen column rules on synthetic point grids, the perspective
// envelopes' hold on the 3D axis, sub-styles without text, the dropped underline and boxes
// without area.
#include "TextArtFixture.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace textart;
using Gdiplus::PointF;

namespace {

// The box every grid is warped in: (0, 0, 200, 100), centre column 100, middle line 50.
constexpr float kX = 0.0f, kY = 0.0f, kW = 200.0f, kH = 100.0f;

std::vector<PointF> Warped(int32_t sub, std::vector<PointF> points, float X = kX, float Y = kY, float W = kW,
                           float H = kH)
{
    CTextArtObject art;
    art.m_nArtSubStyle = sub;
    art.WarpColumns(points.data(), int32_t(points.size()), X, Y, W, H);
    return points;
}

float WarpedY(int32_t sub, float x, float y) { return Warped(sub, {PointF(x, y)})[0].Y; }

// Every point of the box's columns 0, 50, 100, 150 and 199 at heights 0 to 100 by 12.5.
std::vector<PointF> Grid()
{
    std::vector<PointF> grid;
    for (float x : {0.25f, 50.5f, 100.75f, 150.5f, 199.5f})
        for (float y = 0.0f; y <= 100.0f; y += 12.5f)
            grid.emplace_back(x, y);
    return grid;
}

} // namespace

TEST(TextArtWarp, EachColumnRuleMovesAPointOfItsColumn)
{
    // Column 50 of the box: e = sqrt(3)/2, edge distance 50, tent factor 3/4; the point at 80.
    const struct {
        int32_t sub;
        float expected;
    } cases[] = {
        {15, 60.0f},      {16, 85.0f},      {17, 75.9808f},   {18, 84.0192f}, {19, 69.2820f}, {20, 45.3590f},
        {21, 82.6795f},   {22, 88.6603f},   {23, 82.2798f},   {24, 83.8598f}, {25, 78.1854f}, {26, 51.8146f},
        {27, 60.0f},      {28, 85.0f},      {29, 70.7143f},   {30, 82.6795f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(WarpedY(c.sub, 50.9f, 80.0f), c.expected, 2e-3) << c.sub;
        // x never changes.
        EXPECT_EQ(Warped(c.sub, {PointF(50.9f, 80.0f)})[0].X, 50.9f);
    }
    // The right half measures its edge distance in whole pixels: column 150 mirrors column 50.
    EXPECT_NEAR(WarpedY(15, 150.5f, 80.0f), 60.0f, 1e-4);
}

TEST(TextArtWarp, EnvelopesOfTheColumnRules)
{
    const std::vector<PointF> grid = Grid();
    for (size_t k = 0; k < grid.size(); ++k) {
        const PointF p = grid[k];
        const int column = int(p.X);
        // 19: the centre column keeps its height, the first column lies on the top line.
        const float e19 = Warped(19, {p})[0].Y;
        if (column == 100) {
            EXPECT_NEAR(e19, p.Y, 1e-4) << p.Y;
        }
        if (column == 0) {
            EXPECT_EQ(e19, kY) << p.Y;
        }
        // 17: points on the middle line stay; the first column collapses onto it.
        const float e17 = Warped(17, {p})[0].Y;
        if (p.Y == 50.0f) {
            EXPECT_EQ(e17, 50.0f) << p.X;
        }
        if (column == 0) {
            EXPECT_EQ(e17, 50.0f) << p.Y;
        }
        // 21 keeps the bottom line.
        if (p.Y == 100.0f) {
            EXPECT_NEAR(Warped(21, {p})[0].Y, 100.0f, 1e-4) << p.X;
        }
    }
    // 30 is 21.
    EXPECT_EQ(Warped(30, grid), Warped(21, grid));
    // 27 and 28 keep every column 3H/4 high and move its baseline along one sine period.
    for (int32_t sub : {27, 28})
        for (float x : {0.25f, 50.5f, 100.75f, 150.5f, 199.5f}) {
            const std::vector<PointF> column = Warped(sub, {PointF(x, 0.0f), PointF(x, 100.0f)});
            EXPECT_NEAR(column[1].Y - column[0].Y, 75.0f, 1e-3) << sub << " " << x;
            EXPECT_GE(column[1].Y, 75.0f - 1e-3);
            EXPECT_LE(column[1].Y, 100.0f + 1e-3);
        }
}

TEST(TextArtWarp, PointsOutsideTheColumnsBoxesWithoutAreaAndOtherSubStylesStay)
{
    // x truncates toward zero: -0.5 lies in column 0, -1 outside.
    const std::vector<PointF> outside = {{-1.0f, 10.0f}, {-3.0f, 40.0f}, {200.0f, 90.0f}, {1e9f, 5.0f}};
    EXPECT_NE(Warped(19, {PointF(-0.5f, 10.0f)})[0].Y, 10.0f);
    for (int32_t sub = 15; sub <= 30; ++sub)
        EXPECT_EQ(Warped(sub, outside), outside) << sub;
    const std::vector<PointF> grid = Grid();
    // A box of zero width or height is not warped; nor by a sub-style without a rule.
    for (int32_t sub : {15, 19, 23, 27, 29}) {
        EXPECT_EQ(Warped(sub, grid, 0.0f, 0.0f, 0.0f, 100.0f), grid) << sub;
        EXPECT_EQ(Warped(sub, grid, 0.0f, 0.0f, 200.0f, 0.0f), grid) << sub;
        EXPECT_EQ(Warped(sub, grid, 0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 100.0f), grid) << sub;
    }
    for (int32_t sub : {0, 11, 12, 14, 31})
        EXPECT_EQ(Warped(sub, grid), grid) << sub;
    // Every rule keeps every point of a box finite, first and last columns included.
    for (float X : {0.0f, 0.5f, -37.25f}) {
        std::vector<PointF> edge;
        for (float x = X; x < X + 201.0f; x += 0.5f)
            edge.emplace_back(x, 37.0f);
        for (int32_t sub = 15; sub <= 30; ++sub)
            for (const PointF& p : Warped(sub, edge, X, 10.0f, 200.0f, 100.0f))
                ASSERT_TRUE(std::isfinite(p.Y)) << sub << " at " << p.X;
    }
}

TEST(TextArtWarp, PerspectiveEnvelopesSetTheLeanOfTheExtrusion)
{
    FakePageView page;
    const struct {
        int32_t sub;
        int32_t before;
        int32_t after;
    } cases[] = {{12, -15, 15}, {12, 15, 15}, {12, 0, 0}, {13, 15, -15}, {13, -15, -15}, {13, 0, 0},
                 {14, -15, -15}, {13, INT32_MIN, INT32_MIN}, {12, INT32_MIN, INT32_MAX}};
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = 22;
        art.m_nArtSubStyle = c.sub;
        art.m_n3DAxisX = c.before;
        PaintsOf(art);
        EXPECT_EQ(art.m_n3DAxisX, c.after) << c.sub << " " << c.before;
    }
}

TEST(TextArtWarp, SubStylesWithoutTextPaintNothing)
{
    FakePageView page;
    for (int32_t sub : {5, 0, 10, 31}) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = 22;
        art.m_nArtSubStyle = sub;
        art.m_nEffect = 2;
        art.m_nShadowOffsetX = art.m_nShadowOffsetY = 4;
        for (const GraphicsCall& c : PaintsOf(art))
            EXPECT_TRUE(c.points.empty()) << sub << " " << c.name.toStdString();
    }
}

TEST(TextArtWarp, TheWarpPaintersDropTheUnderline)
{
    FakePageView page;
    for (int32_t sub : {19, 27, 12, 13, 14}) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = 22;
        art.m_nArtSubStyle = sub;
        const auto plain = PaintsOf(art);
        art.m_bUnderline = TRUE;
        const auto underlined = PaintsOf(art);
        ASSERT_EQ(plain.size(), underlined.size()) << sub;
        ASSERT_FALSE(plain.empty());
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(plain[i].points, underlined[i].points) << sub;
    }
}

TEST(TextArtWarp, ColumnWarpsCentreTheTextAndPerspectiveOnesLayItOutNear)
{
    FakePageView page;
    // The warped outline is the text centred in the measured no-wrap box, moved by the rule.
    CTextArtObject art;
    Prepare(art, "Wave");
    art.m_nArtStyle = 22;
    art.m_nArtSubStyle = 19;
    art.m_bNoOutline = TRUE;
    art.m_nAlign = 0;
    const Gdiplus::RectF box = LayoutBox(art, Gdiplus::StringFormatFlagsNoWrap);
    const TextArtFace face(art, 1);
    Gdiplus::StringFormat centred(&face.format);
    centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::GraphicsPath text;
    art.AddTextToPath(text, face.family, 0, box, centred);
    std::vector<PointF> expected = text.Points();
    art.WarpColumns(expected.data(), int32_t(expected.size()), box.X, box.Y, box.Width, box.Height);
    const auto paints = PaintsOf(art);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_TRUE(SamePoints(paints[0].points, expected));
    EXPECT_EQ(art.m_rcBounds.right, 20 + int(box.Width));
    EXPECT_EQ(art.m_ptPerspective[3].X, box.X + box.Width);
}

TEST(TextArtWarp, PerspectiveEnvelopesOfABoxWithoutAreaStayFinite)
{
    FakePageView page;
    for (int32_t sub : {12, 13, 14}) {
        for (const Gdiplus::RectF& box : {Gdiplus::RectF(20, 30, 0, 40), Gdiplus::RectF(20, 30, 90, 0)}) {
            CTextArtObject art;
            Prepare(art);
            const auto paints = PaintCalls(Record([&](Gdiplus::Graphics& g) {
                art.DrawPerspectiveWarp(&g, sub, CString(), 0, box.X, box.Y, box.Width, box.Height);
            }));
            ASSERT_FALSE(paints.empty()) << sub;
            for (const GraphicsCall& c : paints)
                for (const PointF& p : c.points)
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << sub;
        }
    }
}
