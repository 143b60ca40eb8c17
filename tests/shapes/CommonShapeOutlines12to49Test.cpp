// The outlines of the common kinds 12 to 49 that are not figures of their own Part: explosion,
// math curve, no sign, polygon, scalloped frame, cloud, spiral, water drop and the three solids,
// with the parameters they correct and the counts stored values cannot blow up.
#include "shapes/CDrawObject.h"

#include "tests/shapes/CommonShapeFixture.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class CommonShapeOutlines12to49Test : public CommonShapeFixture {
protected:
    static float Distance(PointF a, PointF b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
    static float FarthestFrom(const GraphicsPath& path, PointF c)
    {
        float best = 0.0f;
        for (const PointF& p : path.Points())
            best = std::max(best, Distance(p, c));
        return best;
    }
};

TEST_F(CommonShapeOutlines12to49Test, ExplosionSpikesReachBeyondTheRectangle)
{
    // On 100 x 50: R 25; the 1.3 spikes at 60 and 240 degrees reach 32.5 from the centre.
    CDrawObject shape = Kind(16, 0, 0, 0.0f, 0.0f);
    GraphicsPath path = Build(shape, RectF(0, 0, 100, 50));
    ASSERT_EQ(path.Points().size(), 24u);
    const PointF c(50, 25);
    EXPECT_NEAR(FarthestFrom(path, c), 32.5f, 0.01f);
    const float d = 6.28318f / 360.0f;
    EXPECT_NEAR(path.Points()[4].X, 50 + 32.5f * std::cos(60 * d), 0.01f);
    EXPECT_NEAR(path.Points()[4].Y, 25 + 32.5f * std::sin(60 * d), 0.01f);
    EXPECT_GT(path.Points()[4].Y, 50.0f) << "beyond the rectangle's height";
    EXPECT_NEAR(path.Points()[16].Y, 25 - 32.5f * std::sin(60 * d), 0.01f);
    // The first inner point: 15 degrees on, at 4.5/6 of R.
    EXPECT_NEAR(Distance(path.Points()[1], c), 18.75f, 0.01f);
    // Inner points of spikes 3 to 7 are pulled in to 0.8.
    EXPECT_NEAR(Distance(path.Points()[7], c), 15.0f, 0.01f);
    EXPECT_EQ(shape.m_path, path);
}

TEST_F(CommonShapeOutlines12to49Test, MathCurvePetalCounts)
{
    const struct {
        int32_t step;
        int32_t stored;
        size_t petals;
    } cases[] = {
        {0, 30, 12},  // zero becomes 30 and stays
        {72, 72, 5},
        {30, 30, 12},
        {360, 360, 1},
        {400, 400, 0},  // above 360: nothing
        {-30, -30, 0},  // negative: nothing
    };
    for (const auto& c : cases) {
        CDrawObject shape = Kind(27, 0, c.step, 0.65f, 1.0f);
        GraphicsPath before;
        before.AddRectangle(RectF(1, 2, 3, 4));
        shape.m_path = before;
        GraphicsPath path = Build(shape, RectF(0, 0, 200, 100));
        EXPECT_EQ(shape.m_nShapeAngle, c.stored) << c.step;
        EXPECT_EQ(FigureStarts(path).size(), c.petals) << c.step;
        EXPECT_EQ(shape.m_path, before) << "the math curve leaves the stored outline alone";
    }

    // The angles go to cos and sin as radians: with step 30 and A2 0.5 the first petal starts
    // at angle 0 and the second at 30 radians, on the inner radius 25.
    CDrawObject shape = Kind(27, 0, 30, 0.65f, 0.5f);
    const auto starts = FigureStarts(Build(shape, RectF(0, 0, 200, 100)));
    ASSERT_EQ(starts.size(), 12u);
    EXPECT_NEAR(starts[0].X, 125, 0.01f);
    EXPECT_NEAR(starts[0].Y, 50, 0.01f);
    EXPECT_NEAR(starts[1].X, 100 + 25 * std::cos(30.0f), 0.01f);
    EXPECT_NEAR(starts[1].Y, 50 + 25 * std::sin(30.0f), 0.01f);
}

TEST_F(CommonShapeOutlines12to49Test, NoSignKeepsItsInnerRatioAtLeastAHalf)
{
    const struct {
        float a2, kept;
    } cases[] = {{0.3f, 0.5f}, {-1.0f, 0.5f}, {0.85f, 0.85f}};
    for (const auto& c : cases) {
        CDrawObject shape = Kind(25, 0, 0, 0.0f, c.a2);
        GraphicsPath path = Build(shape, RectF(0, 0, 200, 100));
        EXPECT_FLOAT_EQ(shape.m_fAdjust2, c.kept) << c.a2;
        EXPECT_EQ(FigureStarts(path).size(), 3u);
        // The square of side 100 is centred across the width: the ring from x 50 to 150.
        RectF b = BoundsOf(path);
        EXPECT_NEAR(b.X, 50, 0.01f);
        EXPECT_NEAR(b.Width, 100, 0.01f);
    }
}

TEST_F(CommonShapeOutlines12to49Test, PolygonCornersFromTheStoredCount)
{
    const struct {
        int32_t points;
        size_t expected;
    } cases[] = {{0, 0}, {-4, 0}, {3, 3}, {6, 6}, {100, 100}, {1000, 100}, {INT32_MAX, 100}};
    for (const auto& c : cases) {
        CDrawObject shape = Kind(47, 0, 0, 0.0f, 0.0f);
        shape.m_nPolygonPoints = c.points;
        GraphicsPath path;
        shape.BuildCommonShape47Path(&path, 0, 0, 200, 100);
        EXPECT_EQ(path.Points().size(), c.expected) << c.points;
    }
    // Three corners: the first points right, radius min(w, h)/2.5 = 40.
    CDrawObject triangle = Kind(47, 0, 0, 0.0f, 0.0f);
    triangle.m_nPolygonPoints = 3;
    GraphicsPath path;
    triangle.BuildCommonShape47Path(&path, 0, 0, 200, 100);
    EXPECT_NEAR(path.Points()[0].X, 140, 0.01f);
    EXPECT_NEAR(path.Points()[0].Y, 50, 0.01f);

    // The outline dispatcher gives kind 47 the lamp shade, not the polygon.
    CDrawObject common = Kind(47, 0, 60, 0.5f, 0.5f);
    common.m_nPolygonPoints = 3;
    EXPECT_EQ(FigureStarts(Build(common, RectF(0, 0, 200, 100))).size(), 6u);
}

TEST_F(CommonShapeOutlines12to49Test, ScallopedFrameCounts)
{
    // A2 0 gives no arcs at all, so the outline is empty.
    CDrawObject none = Kind(46, 0, 0, 0.0f, 0.0f);
    GraphicsPath path;
    none.BuildCommonShape46Path(&path, 0, 0, 200, 100);
    EXPECT_TRUE(path.Points().empty());
    EXPECT_TRUE(none.m_path.Points().empty());

    // A2 0.5 on 200 x 100: r = 5, the inner rectangle 190 x 90, nx = 19 and ny = 9, counted
    // inclusively: 20 + 10 + 20 + 10 half circles in one closed figure.
    CDrawObject frame = Kind(46, 0, 0, 0.0f, 0.5f);
    frame.BuildCommonShape46Path(&path, 0, 0, 200, 100);
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_EQ(frame.m_path, path);
    const RectF b = BoundsOf(path);
    EXPECT_NEAR(b.X, 0, 0.01f);
    EXPECT_NEAR(b.Y, 0, 0.01f);
    EXPECT_EQ(CDrawObject::ScallopCount(190, 5), 19);
    EXPECT_EQ(CDrawObject::ScallopCount(90, 5), 9);

    // A stored ratio near zero would ask for billions of half circles: the count stops.
    EXPECT_EQ(CDrawObject::ScallopCount(190, 1e-9f), 1000);
    EXPECT_EQ(CDrawObject::ScallopCount(190, 0.0f), -1);
    EXPECT_EQ(CDrawObject::ScallopCount(-10, 5), -1);
    CDrawObject tiny = Kind(46, 0, 0, 0.0f, 1e-9f);
    GraphicsPath many;
    tiny.BuildCommonShape46Path(&many, 0, 0, 200, 100);
    EXPECT_LE(many.Points().size(), 4u * 1001u * 7u);
}

TEST_F(CommonShapeOutlines12to49Test, CloudSpiralWaterDropAndNoteFigures)
{
    // The cloud is one closed figure of twelve arcs; its first arc starts at the left of
    // (x + u, y + v, u, 2v).
    CDrawObject cloud = Kind(45, 0, 0, 0.0f, 0.0f);
    GraphicsPath path = Build(cloud, RectF(0, 0, 160, 120));
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_NE(path.Types().back() & Gdiplus::PathPointTypeCloseSubpath, 0);
    EXPECT_NEAR(path.Points()[0].X, 20, 0.01f);
    EXPECT_NEAR(path.Points()[0].Y, 40, 0.01f);
    EXPECT_EQ(cloud.m_path, path);

    // The spiral: one open figure from the right end of the first arc.
    CDrawObject spiral = Kind(26, 0, 0, 0.0f, 0.06f);
    path = Build(spiral, RectF(0, 0, 200, 100));
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_EQ(path.Types().back() & Gdiplus::PathPointTypeCloseSubpath, 0);
    EXPECT_EQ(path.Points()[0], PointF(200, 50));
    const RectF b = BoundsOf(path);
    EXPECT_NEAR(b.Y, 0, 0.01f);
    EXPECT_NEAR(b.Width, 200, 0.01f);

    // The water drop's arc runs from -40 to 220 degrees, so the second Bezier ends exactly at
    // the arc's start, and the tip is at the top centre.
    CDrawObject drop = Kind(22, 0, 0, 0.0f, 0.0f);
    path = Build(drop, RectF(0, 0, 200, 300));
    const PointF start = path.Points().front();
    const PointF end = path.Points().back();
    EXPECT_NEAR(end.X, start.X, 0.01f);
    EXPECT_NEAR(end.Y, start.Y, 0.01f);
    EXPECT_TRUE(HasPointNear(path, 100, 0));

    // The note: one closed figure; the beam's upper edge starts over head A's stem.
    CDrawObject note = Kind(21, 0, 0, 0.0f, 0.0f);
    path = Build(note, RectF(0, 0, 350, 560));
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_NEAR(path.Points()[0].Y, 560.0f / 6.0f, 0.01f);
    // Head A's arc ends at 290 degrees on the ellipse (70, 448, 100, 100).
    const float d = 3.1415926f / 180.0f;
    EXPECT_NEAR(path.Points()[0].X, 120 + 50 * std::cos(290 * d), 0.05f);
}

TEST_F(CommonShapeOutlines12to49Test, SolidsOutlinesAndThePrismsForcedRatio)
{
    // The prism sets A1 to 0.5 each time it is built.
    for (float a1 : {0.0f, 0.9f, -3.0f, 0.5f}) {
        CDrawObject prism = Kind(36, 0, 0, a1, 0.5f);
        GraphicsPath path = Build(prism, RectF(0, 0, 200, 100));
        EXPECT_FLOAT_EQ(prism.m_fAdjust1, 0.5f) << a1;
        // Silhouette and three open edges from the front corner (50, 50).
        EXPECT_EQ(FigureStarts(path).size(), 4u);
        EXPECT_TRUE(HasPointNear(path, 50, 50));
        EXPECT_TRUE(HasPointNear(path, 150, 0));
    }

    // A cylinder with A2 0: both ends flat, the outline is the rectangle's and there is no top
    // ellipse to show.
    CDrawObject flat = Kind(34, 0, 0, 0.0f, 0.0f);
    GraphicsPath path = Build(flat, RectF(10, 20, 200, 100));
    RectF b = BoundsOf(path);
    EXPECT_NEAR(b.X, 10, 0.01f);
    EXPECT_NEAR(b.Y, 20, 0.01f);
    EXPECT_NEAR(b.Width, 200, 0.01f);
    EXPECT_NEAR(b.Height, 100, 0.01f);
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    CDrawObject round = Kind(34, 0, 0, 0.0f, 0.3f);
    EXPECT_EQ(FigureStarts(Build(round, RectF(10, 20, 200, 100))).size(), 2u);

    // The cube with A2 0.5: the silhouette and the three edges of the front face's corner.
    CDrawObject cube = Kind(35, 0, 0, 0.0f, 0.5f);
    path = Build(cube, RectF(0, 0, 200, 100));
    ASSERT_EQ(FigureStarts(path).size(), 4u);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(FigureStarts(path)[i], PointF(100, 50)) << i;
    EXPECT_EQ(cube.m_path, path);
}

} // namespace
