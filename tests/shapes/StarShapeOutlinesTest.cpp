// The Star Shape outlines: default steps and point counts kept in the shape, the step
// spacing across 0 degrees, over-long and negative steps, the beads, the emptied path of
// kind 11, the mirrored rings and the snowflakes that read no parameter.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Star makes a shape with nothing tuned, a test sets the step, ratios or count it cares about, and
// Build runs the outline code on it. Building is also what writes the default step and the point
// count into the shape, so checks on those fields have to come after Build.
class StarShapeOutlinesTest : public ::testing::Test {
protected:
    static CDrawObject Star(int32_t kind)
    {
        return CDrawObject(4, 3, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 100, 100);
    }
    // Takes the shape by non-const reference because the build stores values back into it; a copy
    // would hide them from the test. The path starts empty, so every point returned comes from
    // this one build.
    static GraphicsPath Build(CDrawObject& shape, float x = 0, float y = 0, float w = 100, float h = 100)
    {
        GraphicsPath path;
        shape.BuildStarShapeKindPath(&path, x, y, w, h);
        return path;
    }
    FakePageView m_view;
};

// Counts closed or open runs rather than points, so a circle made of many curve points still
// counts as one.
int Figures(const GraphicsPath& path) { return int(FigureStarts(path).size()); }

TEST_F(StarShapeOutlinesTest, ANewShapeStoresItsDefaultStepAndPointCount)
{
    struct Case {
        int32_t nKind, nStep, nCount;
    };
    // Kinds 7, 12, 16, 19 and 24 keep the count they had; 25 to 28 keep the step; 7, 19 and 24
    // start with a step of their own.
    constexpr int32_t kKept = -7;
    // Where both are stored, the count is 360 divided by the step: 45 gives 8, 72 gives 5, 10
    // gives 36. Kind 19 would show 24 if it stored a count for its step of 15. Kinds 25 and 28
    // store a count of 6 although their step stays 0.
    const Case cases[] = {{1, 45, 8},     {2, 45, 8},      {5, 72, 5},      {6, 45, 8},  {7, 45, kKept},
                          {11, 45, 8},    {12, 45, kKept}, {13, 45, 8},     {14, 45, 8}, {17, 90, 4},
                          {19, 15, kKept}, {20, 45, 8},     {23, 10, 36},    {24, 6, kKept},
                          {25, 0, 6},     {28, 0, 6}};
    for (const Case& c : cases) {
        CDrawObject shape = Star(c.nKind);
        // A negative count cannot come out of the division, so finding it afterwards proves that
        // the build left the field alone.
        shape.m_nPointCount = kKept;
        Build(shape);
        EXPECT_EQ(shape.m_nShapeAngle, c.nStep) << c.nKind;
        EXPECT_EQ(shape.m_nPointCount, c.nCount) << c.nKind;
    }
}

TEST_F(StarShapeOutlinesTest, ANewFivePointedStarHasItsInnerPointsAtTheInnerRadius)
{
    CDrawObject shape = Star(1);
    const GraphicsPath path = Build(shape);
    ASSERT_EQ(path.GetPointCount(), 16);
    // The first point straight up at R = 50, the first inner point 22.5 degrees on at 0.65 R.
    EXPECT_NEAR(path.Points()[0].X, 50.0f, 1e-3f);
    EXPECT_NEAR(path.Points()[0].Y, 0.0f, 1e-3f);
    const float a = (-90.0f + 22.5f) * 3.1415925f / 180.0f;
    EXPECT_NEAR(path.Points()[1].X, 50.0f + 32.5f * std::cos(a), 1e-3f);
    EXPECT_NEAR(path.Points()[1].Y, 50.0f + 32.5f * std::sin(a), 1e-3f);
}

TEST_F(StarShapeOutlinesTest, AStepOfSevenGivesFiftyOnePointsAndFiftyTwoPies)
{
    for (int32_t kind : {1, 2, 3, 4, 6, 24}) {
        CDrawObject shape = Star(kind);
        shape.m_nShapeAngle = 7;
        const GraphicsPath path = Build(shape);
        // Pies start at every multiple of 7 below 360, from 0 to 357, which makes 52. The other
        // kinds use the whole quotient, 360 / 7 = 51.
        if (kind == 24) {
            EXPECT_EQ(Figures(path), 52);
            continue;
        }
        EXPECT_EQ(shape.m_nPointCount, 51) << kind;
        if (kind == 1)
            EXPECT_EQ(path.GetPointCount(), 102);
        else if (kind != 4) {
            // Step spacing: the last ray at 350 degrees, not spread round the circle.
            const float a = 350.0f * 3.1415925f / 180.0f;
            // Ray 50 lies at 50 * 7 = 350 degrees, near (99.24, 41.32). Spread evenly, 51 rays
            // would end near 352.9 degrees, about 2.5 units away and far outside the tolerance.
            EXPECT_TRUE(HasPointNear(path, 50 + 50 * std::cos(a), 50 + 50 * std::sin(a), 1e-2f)) << kind;
        }
    }
}

TEST_F(StarShapeOutlinesTest, AStepBeyondAFullTurnKeepsOnlyCirclesAndFrames)
{
    struct Case {
        int32_t nKind;
        int nFigures;
    };
    // Kind 9 keeps its hole, 3 its disc, 23 the frame, 24 one pie, 19 its hub.
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {5, 0}, {9, 1}, {10, 0}, {19, 1}, {23, 1}, {24, 1}};
    // 360 / 400 is 0 in whole numbers, so nothing that repeats per point is drawn, while the pie
    // at 0 degrees still is. The step stays 400: too large a step is not replaced by the default.
    for (const Case& c : cases) {
        CDrawObject shape = Star(c.nKind);
        shape.m_nShapeAngle = 400;
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(shape.m_nShapeAngle, 400) << c.nKind;
        EXPECT_EQ(Figures(path), c.nFigures) << c.nKind;
    }
}

TEST_F(StarShapeOutlinesTest, NegativeStepsTakeTheKindsDefault)
{
    for (int32_t kind : {1, 5, 17, 23, 24}) {
        CDrawObject fresh = Star(kind);
        fresh.m_nShapeAngle = 0;
        // This build must come first, as it turns the 0 in fresh into the kind's default, which
        // the loop then compares against.
        const GraphicsPath expected = Build(fresh);
        for (int32_t step : {-1, -359}) {
            CDrawObject shape = Star(kind);
            shape.m_nShapeAngle = step;
            const GraphicsPath path = Build(shape);
            EXPECT_EQ(shape.m_nShapeAngle, fresh.m_nShapeAngle) << kind << " " << step;
            EXPECT_EQ(path.Points(), expected.Points()) << kind << " " << step;
        }
    }
}

TEST_F(StarShapeOutlinesTest, BeadsStartAtTwentyUnitsAndVanishWhenTheyWouldStartOutside)
{
    // Ratio 1.0 puts the first bead's centre on the rim, at 50 of 50, and that is already too far
    // out.
    for (float a2 : {1.0f, 1.5f}) {
        CDrawObject none = Star(4);
        none.m_fAdjust2 = a2;
        EXPECT_EQ(Build(none).GetPointCount(), 0) << a2;
    }
    // One row only, pointing right: its first circle, centred 0.4 R = 20 from c, spans 60
    // to 80 whatever the shape's size.
    CDrawObject one = Star(4);
    // A step of 360 leaves 360 / 360 = 1 row. The left edge is 50 + 20 - 10 = 60.
    one.m_nShapeAngle = 360;
    const GraphicsPath path = Build(one);
    EXPECT_NEAR(BoundsOf(path).X, 60.0f, 1e-2f);
    EXPECT_NEAR(BoundsOf(path).Height, 20.0f, 1e-2f);
}

TEST_F(StarShapeOutlinesTest, SpiralArmsEmptyThePathTheyAreGiven)
{
    CDrawObject shape = Star(11);
    GraphicsPath path;
    // A marker far from the star. Had it survived, there would be 9 figures instead of one for
    // each of the 8 arms.
    path.AddRectangle(RectF(-500, -500, 10, 10));
    shape.BuildStarShapeKindPath(&path, 0, 0, 100, 100);
    EXPECT_EQ(Figures(path), 8);
    EXPECT_FALSE(HasPointNear(path, -500, -500));
}

TEST_F(StarShapeOutlinesTest, TheTwoSawtoothRingsAreMirrorImages)
{
    CDrawObject left = Star(13), right = Star(14);
    const GraphicsPath a = Build(left), b = Build(right);
    ASSERT_EQ(a.GetPointCount(), b.GetPointCount());
    for (const PointF& p : a.Points())
        EXPECT_TRUE(HasPointNear(b, 100 - p.X, p.Y, 1e-2f)) << p.X << "," << p.Y;
    // Without this, two identical rings that are symmetric in themselves would pass the mirror
    // check.
    EXPECT_NE(a.Points(), b.Points());
}

TEST_F(StarShapeOutlinesTest, SnowflakesReadNoParameter)
{
    for (int32_t kind = 25; kind <= 28; ++kind) {
        CDrawObject plain = Star(kind);
        const GraphicsPath expected = Build(plain);
        EXPECT_GT(expected.GetPointCount(), 0);
        CDrawObject shape = Star(kind);
        shape.m_nShapeAngle = 7;
        shape.m_fAdjust1 = 0.9f;
        // NaN spreads through any arithmetic it enters, so even a slight use of the ratio would
        // disturb the points.
        shape.m_fAdjust2 = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EQ(Build(shape).Points(), expected.Points()) << kind;
        EXPECT_EQ(shape.m_nShapeAngle, 7);
    }
}

TEST_F(StarShapeOutlinesTest, KindsWithoutAnOutlineAppendNothing)
{
    // 21 and 22 are real kinds, but their rays come from DrawStarShape, not from this builder; the
    // others lie outside 1 to 28.
    for (int32_t kind : {0, 21, 22, 29, -3}) {
        CDrawObject shape = Star(kind);
        EXPECT_EQ(Build(shape).GetPointCount(), 0) << kind;
    }
}

TEST_F(StarShapeOutlinesTest, AnyStepRatioOrFrameGivesABoundedOutline)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int32_t steps[] = {-359, -1, 0, 1, 7, 359, 360, 361, 1000000000};
    const float ratios[] = {nan, -1e30f, 0.0f, 0.5f, 1e30f};
    const RectF frames[] = {RectF(0, 0, 100, 100), RectF(-1e7f, -1e7f, 2e7f, 2e7f), RectF(0, 0, 0, 0)};
    for (int32_t kind = 1; kind <= 28; ++kind)
        for (int32_t step : steps)
            for (float ratio : ratios)
                for (const RectF& f : frames) {
                    CDrawObject shape = Star(kind);
                    shape.m_nShapeAngle = step;
                    shape.m_fAdjust1 = ratio;
                    shape.m_fAdjust2 = ratio;
                    const GraphicsPath path = Build(shape, f.X, f.Y, f.Width, f.Height);
                    // 360 points of 21 beads of 13 points each is the largest outline.
                    EXPECT_LE(path.GetPointCount(), 360 * 21 * 13) << kind << " " << step;
                    // Kinds 21, 22 and 25 to 28 are left out because this builder does not store a
                    // step for them, so a 0 or negative one stays as set.
                    if (kind < 21 || (kind > 22 && kind < 25)) {
                        EXPECT_GE(shape.m_nShapeAngle, 1) << kind;
                    }
                    EXPECT_LE(shape.m_nPointCount, 360);
                }
}

} // namespace
