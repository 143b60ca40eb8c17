// The Plant outlines: the stored petal angle, the petal counts and places of the parametric
// flowers, the parts the filled flag leaves out, and bounded, finite outlines from hostile
// angles, ratios and frames.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415925f;

class PlantOutlinesTest : public ::testing::Test {
protected:
    // A plant of the kind with the shape tool's ratios.
    static CDrawObject Plant(int32_t kind, int32_t angle = 0, bool bFilled = false)
    {
        CDrawObject shape(4, 6, kind, 1.0f, 0, RGB(0, 0, 0), bFilled ? TRUE : FALSE, RGB(40, 120, 200), 0, 0, 120, 80);
        shape.m_bFilled = bFilled ? TRUE : FALSE;
        shape.m_nShapeAngle = angle;
        shape.m_fAdjust1 = kind == 3 ? 0.85f : 0.55f;
        shape.m_fAdjust2 = kind == 3 ? 0.25f : 0.55f;
        return shape;
    }
    static GraphicsPath Build(CDrawObject& shape, float x = 0, float y = 0, float w = 120, float h = 80)
    {
        GraphicsPath path;
        shape.BuildPlantKindPath(&path, x, y, w, h);
        return path;
    }
    static PointF Polar(PointF c, float r, float degrees)
    {
        const float t = degrees * kPi / 180;
        return PointF(c.X + r * std::cos(t), c.Y + r * std::sin(t));
    }
    static bool Near(const GraphicsPath& path, PointF p, float tol = 0.01f) { return HasPointNear(path, p.X, p.Y, tol); }
    static bool AllFinite(const GraphicsPath& path)
    {
        return std::all_of(path.Points().begin(), path.Points().end(),
                           [](const PointF& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
    }
    FakePageView m_view;
};

TEST_F(PlantOutlinesTest, PetalAngleZeroIsStoredAsFortyFiveAndGivesEightPetals)
{
    for (int32_t kind = 1; kind <= 6; ++kind) {
        CDrawObject shape = Plant(kind);
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(shape.m_nShapeAngle, 45) << kind;
        // Kind 3 adds as many inner petals, kinds 4 and 5 twice as many small ones.
        const size_t petals = kind == 3 ? 16 : kind == 4 || kind == 5 ? 24 : 8;
        EXPECT_EQ(FigureShapes(path), std::string(petals, 'c')) << kind;
    }
}

TEST_F(PlantOutlinesTest, PetalCountsAndTipsFollowTheAngle)
{
    const PointF c(60, 40);
    // Kind, angle -> petals; the tips lie at the outer radius every `step` degrees.
    const struct {
        int32_t kind, angle;
        size_t figures, petals;
        float radius, step;
    } cases[] = {
        {1, 50, 7, 7, 40, 360.0f / 7}, {2, 50, 7, 7, 40, 360.0f / 7}, {6, 7, 51, 51, 40, 360.0f / 51},
        {4, 50, 21, 7, 60, 50},        {4, 7, 153, 51, 60, 7},        {5, 50, 21, 7, 60, 50},
        {1, 360, 1, 1, 40, 360},       {1, 1, 360, 360, 40, 1},
    };
    for (const auto& k : cases) {
        CDrawObject shape = Plant(k.kind, k.angle);
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(FigureShapes(path), std::string(k.figures, 'c')) << k.kind << " at " << k.angle;
        for (size_t i = 0; i < k.petals; ++i)
            EXPECT_TRUE(Near(path, Polar(c, k.radius, float(i) * k.step), 0.05f)) << k.kind << " petal " << i;
    }
}

TEST_F(PlantOutlinesTest, SteppedPetalsLeaveAGapAndSmallPetalsStepByHalfTheAngle)
{
    const PointF c(60, 40);
    CDrawObject shape = Plant(4, 50);
    const GraphicsPath path = Build(shape);
    // Seven petals reach 300 degrees; none stands at 350.
    EXPECT_TRUE(Near(path, Polar(c, 60, 300), 0.05f));
    EXPECT_FALSE(Near(path, Polar(c, 60, 350), 0.5f));
    // Fourteen small petals 25 degrees apart, reaching a quarter of the width.
    for (int j = 0; j < 14; ++j)
        EXPECT_TRUE(Near(path, Polar(c, 30, 25.0f * float(j)), 0.05f)) << j;
    // On a frame wider than high the petals reach w / 2 above and below the centre.
    EXPECT_LT(BoundsOf(path).Y, -15.0f);
    CDrawObject five = Plant(5, 50);
    EXPECT_TRUE(SamePath(path, Build(five)));
}

TEST_F(PlantOutlinesTest, FlowerThreeHasOuterPetalsOnTheStepAndInnerOnesBetween)
{
    const PointF c(60, 40);
    CDrawObject shape = Plant(3);
    const GraphicsPath path = Build(shape);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Near(path, Polar(c, 40, 45.0f * float(i)), 0.05f)) << i;
        EXPECT_TRUE(Near(path, Polar(c, 24, 22.5f + 45.0f * float(i)), 0.05f)) << i;
        // Each outer petal starts at the inner radius.
        EXPECT_TRUE(Near(path, Polar(c, 10, 45.0f * float(i)), 0.05f)) << i;
    }
}

TEST_F(PlantOutlinesTest, FilledDrawnFlowersHaveTheBloomAlone)
{
    // Kind -> whether the stem reaches the bottom edge at 3 units left of the centre line.
    for (int32_t kind = 7; kind <= 12; ++kind) {
        CDrawObject open = Plant(kind, 0, false), filled = Plant(kind, 0, true);
        const GraphicsPath full = Build(open), bloom = Build(filled);
        EXPECT_LT(bloom.GetPointCount(), full.GetPointCount()) << kind;
        if (kind == 7 || kind == 8 || kind == 10) {
            EXPECT_TRUE(HasPointNear(full, 57, 80)) << kind;
            EXPECT_FALSE(HasPointNear(bloom, 57, 80)) << kind;
        }
        // Nothing of the bloom is lost: the filled outline is where the full one begins.
        const std::vector<PointF> head(full.Points().begin(), full.Points().begin() + bloom.GetPointCount());
        EXPECT_EQ(head, bloom.Points()) << kind;
    }
    CDrawObject lotus = Plant(12, 0, false), bud = Plant(12, 0, true);
    EXPECT_EQ(FigureShapes(Build(lotus)), "ccccccc");
    EXPECT_EQ(FigureShapes(Build(bud)), "c");
}

TEST_F(PlantOutlinesTest, SunFlowerHeadsStayRoundOnANonSquareFrame)
{
    // Kind, frame height -> head centre; the radius w / 4 comes from the width.
    const struct {
        int32_t kind;
        float h, cy;
    } cases[] = {{10, 80, 20}, {10, 200, 50}, {11, 80, 24}, {11, 200, 60}};
    for (const auto& k : cases) {
        CDrawObject shape = Plant(k.kind);
        const GraphicsPath path = Build(shape, 0, 0, 120, k.h);
        const PointF c(60, k.cy);
        EXPECT_TRUE(Near(path, Polar(c, 30, k.kind == 10 ? 15.0f : 30.0f), 0.05f)) << k.kind << " " << k.h;
        // The disc is w / 7 wide and h / 7 high from w / 14 above the head's centre.
        EXPECT_TRUE(HasPointNear(path, 60, k.cy - 120.0f / 14, 0.05f)) << k.kind;
        EXPECT_TRUE(HasPointNear(path, 60, k.cy - 120.0f / 14 + k.h / 7, 0.05f)) << k.kind;
    }
}

TEST_F(PlantOutlinesTest, HostileAnglesRatiosAndFramesGiveBoundedFiniteOutlines)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Angle -> how many petals kind 1 draws; no angle draws more than 360.
    const struct {
        int32_t angle;
        int petals;
    } angles[] = {{-359, 0}, {-1, 0}, {0, 8}, {1, 360}, {360, 1}, {361, 0}, {1000000000, 0},
                  {std::numeric_limits<int32_t>::min(), 0}, {std::numeric_limits<int32_t>::max(), 0}};
    for (const auto& a : angles)
        for (int32_t kind = 1; kind <= 6; ++kind) {
            CDrawObject shape = Plant(kind, a.angle);
            const GraphicsPath path = Build(shape);
            const int perPetal = kind == 3 ? 2 : kind == 4 || kind == 5 ? 3 : 1;
            EXPECT_EQ(int(FigureStarts(path).size()), a.petals * perPetal) << kind << " at " << a.angle;
            EXPECT_LE(path.GetPointCount(), 360 * 3 * 30) << kind;
        }
    // Ratios that are not finite give no figure; huge finite ones give finite points.
    const struct {
        float a1, a2;
        bool bDrawn;
    } ratios[] = {{kNaN, 0.5f, false}, {0.5f, kNaN, false}, {kInf, 0.5f, false}, {0.5f, -kInf, false}, {1e30f, -1e30f, true}};
    for (const auto& r : ratios)
        for (int32_t kind = 1; kind <= 6; ++kind) {
            CDrawObject shape = Plant(kind);
            shape.m_fAdjust1 = r.a1;
            shape.m_fAdjust2 = r.a2;
            const GraphicsPath path = Build(shape);
            EXPECT_EQ(path.GetPointCount() > 0, r.bDrawn) << kind;
            EXPECT_TRUE(AllFinite(path)) << kind;
        }
    // Every kind over frames without area, reversed or huge stays finite and bounded.
    const float frames[][4] = {{0, 0, 0, 0}, {10, 10, -50, -30}, {-2e9f, -2e9f, 4e9f, 4e9f}, {5, 5, 1, 1e6f}};
    for (int32_t kind = 0; kind <= 31; ++kind)
        for (const auto& f : frames) {
            CDrawObject shape = Plant(kind);
            const GraphicsPath path = Build(shape, f[0], f[1], f[2], f[3]);
            EXPECT_TRUE(AllFinite(path)) << kind;
            EXPECT_LE(path.GetPointCount(), 360 * 30) << kind;
        }
}

TEST_F(PlantOutlinesTest, KindsOutsideTheCategoryAppendNothing)
{
    for (int32_t kind : {-1, 0, 30, 31, 1000}) {
        CDrawObject shape = Plant(kind);
        EXPECT_EQ(Build(shape).GetPointCount(), 0) << kind;
    }
    // The shared flower builder draws kinds 1 and 2 only.
    CDrawObject shape = Plant(3);
    GraphicsPath path;
    shape.BuildPlantFlower1Path(&path, 0, 0, 120, 80);
    EXPECT_EQ(path.GetPointCount(), 0);
}

TEST_F(PlantOutlinesTest, LeafAndPlantKindsAppendTheirFigures)
{
    // Kind -> each figure closed ('c') or open ('o'), in order.
    const struct {
        int32_t kind;
        std::string figures;
    } cases[] = {
        {13, std::string(20, 'c')},  {14, std::string(5, 'c')},  {15, std::string(360, 'c')},
        {16, std::string(45, 'c')},  {17, std::string(360, 'c')}, {18, std::string(72, 'c')},
        {19, std::string(60, 'c')},  {20, std::string(72, 'c')},  {21, "c"},
        {22, "c"},                   {23, std::string(8, 'c') + "o"}, {24, "co"},
        {25, std::string(10, 'c') + "o"}, {26, "cccc"},           {27, "cc"},
        {28, "c"},                   {29, "cc"},
    };
    for (const auto& k : cases) {
        CDrawObject shape = Plant(k.kind);
        EXPECT_EQ(FigureShapes(Build(shape)), k.figures) << k.kind;
    }
    CDrawObject tree = Plant(27), tree29 = Plant(29);
    EXPECT_TRUE(SamePath(Build(tree), Build(tree29)));
}

TEST_F(PlantOutlinesTest, NinePointLeafRunsThroughItsPointsWithASharpTip)
{
    GraphicsPath path;
    const PointF base(10, 20);
    CDrawObject::AddPlantLeaf(&path, base, 90, 100, CDrawObject::kPlantLeafNarrow);
    // Nine cardinal segments of three points after the start, closed.
    ASSERT_EQ(path.GetPointCount(), 28);
    const auto& pts = path.Points();
    const PointF tip = Polar(base, 100, 90);
    EXPECT_NEAR(pts[0].X, base.X, 1e-4f);
    EXPECT_NEAR(pts[3].X, Polar(base, 12, 55).X, 1e-3f);
    EXPECT_NEAR(pts[3].Y, Polar(base, 12, 55).Y, 1e-3f);
    EXPECT_NEAR(pts[12].Y, tip.Y, 1e-3f);
    EXPECT_NEAR(pts[15].Y, tip.Y, 1e-3f);
    // The chord between the doubled tip has no length, its tangents do: a sharp, not a flat, end.
    const PointF before = Polar(base, 75, 80), after = Polar(base, 75, 100);
    const float f = 0.5f / 3;
    EXPECT_NEAR(pts[13].X, tip.X + (tip.X - before.X) * f, 1e-3f);
    EXPECT_NEAR(pts[14].X, tip.X - (after.X - tip.X) * f, 1e-3f);
    EXPECT_GT(std::fabs(pts[13].X - pts[14].X), 1.0f);
}

TEST_F(PlantOutlinesTest, TreeAndGridLeavesScaleAsDrawn)
{
    // The tree: crown tip h/2 - 0.5 w and trunk foot h/2 + 0.62 w below the top edge.
    for (const float h : {80.0f, 120.0f, 200.0f}) {
        CDrawObject tree = Plant(27);
        const Gdiplus::RectF b = BoundsOf(Build(tree, 0, 0, 80, h));
        EXPECT_NEAR(b.Y, h / 2 - 40, 0.01f) << h;
        EXPECT_NEAR(b.Y + b.Height, h / 2 + 0.62f * 80, 0.01f) << h;
    }
    // Leaf1 and Leaf8: twice as wide gives twice the width at the same height.
    for (int32_t kind : {21, 28}) {
        CDrawObject leaf = Plant(kind);
        const Gdiplus::RectF one = BoundsOf(Build(leaf, 0, 0, 120, 80));
        const Gdiplus::RectF two = BoundsOf(Build(leaf, 0, 0, 240, 80));
        EXPECT_NEAR(two.Width, 2 * one.Width, 0.01f) << kind;
        EXPECT_NEAR(two.Height, one.Height, 0.01f) << kind;
        EXPECT_NEAR(two.Y, one.Y, 0.01f) << kind;
    }
    // Leaf8's tip at the top edge on the centre line.
    CDrawObject leaf8 = Plant(28);
    EXPECT_TRUE(HasPointNear(Build(leaf8, 0, 0, 120, 80), 60, 0));
}

} // namespace
