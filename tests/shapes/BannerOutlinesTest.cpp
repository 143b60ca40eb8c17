// The Banner outlines: the dispatcher's copy in `m_path`, the figures of every kind, the shared
// builders, kind 9's stored clamp, the collapsing tails and the worked crease positions.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

class BannerOutlinesTest : public ::testing::Test {
protected:
    // A banner of the kind with its default ratios.
    static CDrawObject Banner(int32_t kind)
    {
        return CDrawObject(4, 4, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 120, 80);
    }
    static CDrawObject Banner(int32_t kind, float a1, float a2)
    {
        CDrawObject shape = Banner(kind);
        shape.m_fAdjust1 = a1;
        shape.m_fAdjust2 = a2;
        return shape;
    }
    static GraphicsPath Build(CDrawObject& shape, float x = 0, float y = 0, float w = 120, float h = 80)
    {
        GraphicsPath path;
        shape.BuildBannerPath(&path, x, y, w, h);
        return path;
    }
    FakePageView m_view;
};

TEST_F(BannerOutlinesTest, FiguresOfEveryKind)
{
    // Bodies and rolls closed, creases closed or open as each kind draws them.
    const struct {
        int32_t kind;
        const char* figures;
    } cases[] = {
        {1, "cccoo"}, {2, "cccoo"}, {3, "ccc"},   {4, "ccc"},   {5, "ccc"},   {6, "ccc"},   {7, "coooo"},
        {8, "coooo"}, {9, "coooo"}, {10, "coooo"}, {11, "coooo"}, {12, "coooo"}, {13, "ccccc"}, {14, "ccccc"},
        {15, "ccccc"}, {16, "ccccc"}, {17, "ccccc"}, {18, "ccccc"}, {19, "c"},  {20, "c"},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Banner(c.kind);
        EXPECT_EQ(FigureShapes(Build(shape)), c.figures) << c.kind;
    }
}

TEST_F(BannerOutlinesTest, KindsWithoutAnOutlineEmptyTheKeptOutline)
{
    for (int32_t kind : {0, 21, -3, 1000}) {
        CDrawObject shape = Banner(kind);
        shape.m_path.AddRectangle(Gdiplus::RectF(1, 1, 5, 5));
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(path.GetPointCount(), 0) << kind;
        EXPECT_EQ(shape.m_path.GetPointCount(), 0) << kind;
    }
    // A kind that builds leaves the whole output path in `m_path`, what it held before included.
    CDrawObject shape = Banner(20);
    GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(500, 500, 5, 5));
    shape.BuildBannerPath(&path, 0, 0, 120, 80);
    EXPECT_TRUE(SamePath(path, shape.m_path));
    EXPECT_EQ(path.Points()[0].X, 500.0f) << "appended, never emptied";
}

TEST_F(BannerOutlinesTest, KindsThatShareABuilderGiveTheSameOutline)
{
    for (auto [kind, same] : {std::pair{12, 7}, std::pair{11, 10}})
        for (float a1 : {0.7f, 0.3f})
            for (float a2 : {0.95f, 0.4f}) {
                CDrawObject a = Banner(kind, a1, a2), b = Banner(same, a1, a2);
                EXPECT_TRUE(SamePath(Build(a, 3, 7, 150, 60), Build(b, 3, 7, 150, 60))) << kind << " " << a1 << " " << a2;
            }
}

TEST_F(BannerOutlinesTest, Kind9RaisesItsDepthAndKeepsIt)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float stored, kept;
    } cases[] = {{0.1f, 0.2f}, {0.0f, 0.2f}, {-2.0f, 0.2f}, {nan, 0.2f}, {0.2f, 0.2f}, {0.5f, 0.5f}, {0.95f, 0.95f}};
    for (const auto& c : cases) {
        CDrawObject shape = Banner(9, 0.7f, c.stored);
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(shape.m_fAdjust2, c.kept) << c.stored;
        CDrawObject reference = Banner(9, 0.7f, c.kept);
        EXPECT_TRUE(SamePath(path, Build(reference))) << "the outline of the kept depth";
    }
    // The other kinds write nothing.
    for (int32_t kind = 1; kind <= 20; ++kind) {
        if (kind == 9)
            continue;
        CDrawObject shape = Banner(kind, 0.05f, 0.05f);
        Build(shape);
        EXPECT_EQ(shape.m_fAdjust1, 0.05f) << kind;
        EXPECT_EQ(shape.m_fAdjust2, 0.05f) << kind;
    }
}

TEST_F(BannerOutlinesTest, FullWidthPanelCollapsesTheTailsOntoItsEdges)
{
    // A1 = 1 makes L = 0: every point measured from an edge by a multiple of L lies on it.
    const struct {
        int32_t kind;
        PointF point;  // a tail point, on (0, 0, 120, 80) with A2 0.5 (q 40)
    } cases[] = {
        {7, {120.0f, 40.0f + 0.12f * 40.0f}},  // the right notch, X + W - 0.4 L
        {7, {0.0f, 0.22f * 40.0f}},            // the left tail's top, X + L / 4
        {8, {0.0f, 48.0f}},                    // the notch X + 0.6 L at 0.6 h
        {8, {120.0f, 48.0f}},
        {13, {120.0f, 44.0f}},  // the tail's inner point X + W - 0.55 L at 0.55 h
        {13, {0.0f, 44.0f}},    // and its mirror
        {16, {120.0f, 48.0f}},
        {19, {0.0f, 40.0f}},    // the notch X + 0.2 L at 0.5 h
        {19, {120.0f, 40.0f}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Banner(c.kind, 1.0f, 0.5f);
        EXPECT_TRUE(HasPointNear(Build(shape), c.point.X, c.point.Y, 0.01f))
            << c.kind << " " << c.point.X << "," << c.point.Y;
    }
    // The angular ribbon is all lines: nothing strays past the frame.
    CDrawObject angular = Banner(8, 1.0f, 0.5f);
    const GraphicsPath lines = Build(angular);
    for (const PointF& p : lines.Points()) {
        EXPECT_GE(p.X, 0.0f);
        EXPECT_LE(p.X, 120.0f);
    }
}

TEST_F(BannerOutlinesTest, CreasesWhereTheFoldsAre)
{
    // On (0, 0, 120, 80) with the defaults: c 60, p 84 (A1 0.7), q 4 for kind 1 (A2 0.05) and
    // 76 for the curved ribbons (A2 0.95); kind 8's tails are L = 18 wide.
    const struct {
        int32_t kind;
        int figure;  // counted from 0, the body first
        float x, y1, y2;
    } cases[] = {
        {1, 1, 14.0f, 4.0f, 74.0f},           // c - p/2 - q, from q to 0.925 h
        {1, 2, 106.0f, 4.0f, 74.0f},
        {1, 3, 52.0f, 78.0f, 72.0f},          // 0.4 w + q, from h - q/2 to 0.925 h - q/2
        {1, 4, 68.0f, 78.0f, 72.0f},
        {2, 1, 14.0f, 4.0f, 74.0f},           // c - (p/2 + 0.05 h)
        {2, 3, 48.0f, 80.0f, 74.0f},          // 0.4 w, from the bottom
        {7, 1, 18.0f, 0.16f * 76, 80 - 0.22f * 76},  // c - p/2 from b0 to h - h0
        {7, 3, 39.0f, 80 - 0.075f * 76, 80 - 0.32f * 76},
        {9, 2, 102.0f, 0.32f * 76, 80 - 0.44f * 76},
        {10, 4, 81.0f, 80 - 0.15f * 76, 80 - 0.32f * 76},
        {8, 1, 18.0f, 72.0f, 0.0f},
        {8, 3, 13.5f, 76.0f, 8.0f},           // X + 0.75 L
        {13, 3, 60 - 0.326f * 84, 1.6f, 20.8f},
        {18, 4, 60 + 0.326f * 24, 8.0f, 36.8f},  // kind 18 starts with A1 0.2: p 24
    };
    for (const auto& c : cases) {
        CDrawObject shape = Banner(c.kind);
        const GraphicsPath path = Build(shape);
        // The figure's points: out to the far end and back.
        std::vector<PointF> figure;
        int index = -1;
        for (size_t i = 0; i < path.Types().size(); ++i) {
            if ((path.Types()[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
                ++index;
            if (index == c.figure)
                figure.push_back(path.Points()[i]);
        }
        ASSERT_EQ(figure.size(), 3u) << c.kind << " figure " << c.figure;
        for (const PointF& p : figure)
            EXPECT_NEAR(p.X, c.x, 1e-3f) << c.kind;
        EXPECT_NEAR(figure[0].Y, c.y1, 1e-3f) << c.kind;
        EXPECT_NEAR(figure[1].Y, c.y2, 1e-3f) << c.kind;
        EXPECT_NEAR(figure[2].Y, c.y1, 1e-3f) << c.kind;
    }
}

TEST_F(BannerOutlinesTest, ScrollRollsAndAngularRibbonPoints)
{
    // Kind 3 on (0, 0, 200, 100): the left roll's twelve corners, the right one 190 further.
    CDrawObject scroll = Banner(3);
    const GraphicsPath path = Build(scroll, 0, 0, 200, 100);
    const PointF left[12] = {{0, 5},    {2.5f, 5},   {2.5f, 0},   {7.5f, 0},  {7.5f, 5},   {10, 5},
                             {10, 95},  {7.5f, 95},  {7.5f, 100}, {2.5f, 100}, {2.5f, 95}, {0, 95}};
    ASSERT_EQ(path.GetPointCount(), 12 + 12 + 4);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(path.Points()[i].X, left[i].X, 1e-4f) << i;
        EXPECT_NEAR(path.Points()[i].Y, left[i].Y, 1e-4f) << i;
        EXPECT_NEAR(path.Points()[12 + i].X, left[i].X + 190, 1e-3f) << i;
    }
    EXPECT_TRUE(HasPointNear(path, 10, 5) && HasPointNear(path, 190, 95)) << "the sheet between them";

    // Kind 8's body is one polyline of 34 points.
    CDrawObject angular = Banner(8);
    const GraphicsPath body = Build(angular);
    ASSERT_EQ(FigureStarts(body).size(), 5u);
    int n = 1;
    while ((body.Types()[size_t(n)] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeStart)
        ++n;
    EXPECT_EQ(n, 34);

    // Kind 20's waves start q down the left edge and end q up from the bottom.
    CDrawObject flag = Banner(20, 0.2f, 0.25f);
    const GraphicsPath wave = Build(flag);
    EXPECT_EQ(wave.Points().front(), PointF(0, 20));
    EXPECT_EQ(wave.Points()[3], PointF(120, 20));
    EXPECT_EQ(wave.Points()[4], PointF(120, 60));
    EXPECT_EQ(wave.Points().back(), PointF(0, 60));
}

} // namespace
