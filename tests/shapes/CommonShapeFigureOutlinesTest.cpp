// The outlines of the common figure kinds and shields 1 to 5: the points the kinds are drawn
// through, the parameters they correct and keep, and the counts a stored value cannot blow up.
#include "shapes/CDrawObject.h"

#include "tests/shapes/CommonShapeFixture.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class CommonShapeFigureOutlinesTest : public CommonShapeFixture {
protected:
    static bool AllFiguresClosed(const GraphicsPath& path)
    {
        const auto& t = path.Types();
        for (size_t i = 0; i < t.size(); ++i) {
            const bool bLastOfFigure = i + 1 == t.size() || (t[i + 1] & Gdiplus::PathPointTypePathTypeMask) == 0;
            if (bLastOfFigure && (t[i] & Gdiplus::PathPointTypeCloseSubpath) == 0)
                return false;
        }
        return !t.empty();
    }
};

// Shields on (100, 200, 400, 300), A1 0.5 and A2 0.8: t = 240, y0 = 260, u = 60, bottom point
// (300, 500).
TEST_F(CommonShapeFigureOutlinesTest, ShieldsShareTheirSidesAndDifferInTheTop)
{
    using Builder = void (CDrawObject::*)(GraphicsPath*, float, float, float, float);
    const struct {
        Builder build;
        std::vector<PointF> top;  // points only that shield's top passes through or is pulled to
        PointF first;
    } cases[] = {
        {&CDrawObject::BuildShield1Path, {{200, 230}, {400, 230}}, {500, 260}},
        {&CDrawObject::BuildShield2Path, {{150, 215}, {200, 245}, {300, 200}, {400, 245}, {450, 215}}, {500, 260}},
        {&CDrawObject::BuildShield3Path, {{150, 260}, {200, 245}, {300, 200}, {400, 245}, {450, 260}}, {500, 260}},
        {&CDrawObject::BuildShield4Path, {{150, 260}, {200, 215}, {200, 200}, {400, 200}, {400, 215}, {450, 260}}, {500, 260}},
        {&CDrawObject::BuildShield5Path, {{100, 200}, {150, 245}, {200, 215}, {300, 200}, {400, 215}, {450, 245}, {500, 200}}, {500, 260}},
    };
    int shield = 1;
    for (const auto& c : cases) {
        CDrawObject shape = Kind(38, 0, 0, 0.5f, 0.8f);
        GraphicsPath path;
        (shape.*c.build)(&path, 100, 200, 400, 300);
        EXPECT_EQ(FigureStarts(path).size(), 1u) << "shield " << shield;
        EXPECT_TRUE(AllFiguresClosed(path)) << "shield " << shield;
        EXPECT_EQ(path.Points().front(), c.first) << "shield " << shield;
        // Both sides: their controls at the rectangle's edges and the bottom point.
        for (const PointF& p : {PointF(500, 320), PointF(500, 440), PointF(300, 500), PointF(100, 440), PointF(100, 320)})
            EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.01f)) << "shield " << shield << " side " << p.X << "," << p.Y;
        for (const PointF& p : c.top)
            EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.01f)) << "shield " << shield << " top " << p.X << "," << p.Y;
        EXPECT_EQ(shape.m_path, path) << "shield " << shield;
        ++shield;
    }

    // Kinds 38 and 39 are shields 1 and 2.
    for (int32_t kind : {38, 39}) {
        CDrawObject common = Kind(kind, 0, 0, 0.5f, 0.8f);
        CDrawObject shield1 = Kind(kind, 0, 0, 0.5f, 0.8f);
        GraphicsPath expected;
        if (kind == 38)
            shield1.BuildShield1Path(&expected, 100, 200, 400, 300);
        else
            shield1.BuildShield2Path(&expected, 100, 200, 400, 300);
        EXPECT_EQ(Build(common, RectF(100, 200, 400, 300)), expected) << kind;
    }

    // Shield 2 starts and turns with zero-length lines.
    CDrawObject two = Kind(39, 0, 0, 0.5f, 0.8f);
    GraphicsPath path;
    two.BuildShield2Path(&path, 100, 200, 400, 300);
    ASSERT_GE(path.Points().size(), 2u);
    EXPECT_EQ(path.Points()[0], path.Points()[1]);
}

TEST_F(CommonShapeFigureOutlinesTest, CrossBarsAndNotchedPlaque)
{
    // Cross, A1 0.4 and A2 0.65 on (100, 200, 400, 300): bars 60 thick, the vertical one from
    // x 280 to 340, the horizontal one from y 245 to 305.
    CDrawObject cross = Kind(23, 0, 0, 0.4f, 0.65f);
    GraphicsPath path = Build(cross, RectF(100, 200, 400, 300));
    const std::vector<PointF> expected = {{340, 500}, {280, 500}, {280, 305}, {100, 305}, {100, 245}, {280, 245},
                                          {280, 200}, {340, 200}, {340, 245}, {500, 245}, {500, 305}, {340, 305}};
    ASSERT_EQ(path.Points().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.Points()[i].X, expected[i].X, 0.01f) << i;
        EXPECT_NEAR(path.Points()[i].Y, expected[i].Y, 0.01f) << i;
    }
    EXPECT_TRUE(AllFiguresClosed(path));

    // Plaque on 400 x 300 with A2 0.25: notches of 75 on both axes, turning 37.5 inside.
    CDrawObject plaque = Kind(18, 0, 0, 0.0f, 0.25f);
    path = Build(plaque, RectF(0, 0, 400, 300));
    for (const PointF& p : {PointF(0, 75), PointF(37.5f, 37.5f), PointF(75, 0), PointF(325, 0), PointF(362.5f, 37.5f),
                            PointF(400, 75), PointF(400, 225), PointF(362.5f, 262.5f), PointF(325, 300),
                            PointF(75, 300), PointF(37.5f, 262.5f), PointF(0, 225)})
        EXPECT_TRUE(HasPointNear(path, p.X, p.Y)) << p.X << "," << p.Y;
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_TRUE(AllFiguresClosed(path));
}

TEST_F(CommonShapeFigureOutlinesTest, WirelessArcCounts)
{
    const struct {
        float a2;
        int32_t asked;  // arcs the ratio asks for
        size_t drawn;   // arcs that have a size
    } cases[] = {
        {0.25f, 4, 4},
        {0.2f, 4, 4},  // 1/0.2 truncates to 4
        {0.5f, 2, 2},
        {1.0f, 1, 1},
        {2.0f, 0, 0},
        {0.0f, 10, 5},  // ten asked; from the sixth on they would have no size
        {0.1f, 9, 5},  // 1/0.1 truncates to 9
        {1e-30f, 10, 5},  // a stored ratio near zero cannot ask for more
        {-0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDrawObject::WirelessArcCount(c.a2), c.asked) << c.a2;
        CDrawObject shape = Kind(19, -45, 90, 0.0f, c.a2);
        GraphicsPath path = Build(shape, RectF(0, 0, 100, 100));
        EXPECT_EQ(FigureStarts(path).size(), c.drawn) << c.a2;
        EXPECT_EQ(shape.m_path, path);
    }

    // The default opens to the right: arcs from -45 to 45 degrees, the k-th inset by 0.1·k.
    CDrawObject shape = Kind(19, -45, 90, 0.0f, 0.25f);
    GraphicsPath path = Build(shape, RectF(0, 0, 100, 100));
    const auto starts = FigureStarts(path);
    ASSERT_EQ(starts.size(), 4u);
    const float c45 = std::cos(3.1415926f / 4.0f);
    for (size_t k = 0; k < 4; ++k) {
        const float r = 50.0f - 10.0f * float(k);
        EXPECT_NEAR(starts[k].X, 50.0f + r * c45, 0.01f) << k;
        EXPECT_NEAR(starts[k].Y, 50.0f - r * c45, 0.01f) << k;
    }
}

TEST_F(CommonShapeFigureOutlinesTest, QuatrefoilLobesAndWaists)
{
    // Three lobes on a 200 square: lobe tips at 0, 120 and 240 degrees on R = 100; with A2 1
    // the waist points lie at R and 0.6·R.
    CDrawObject shape = Kind(13, 0, 120, 0.7f, 1.0f);
    GraphicsPath path = Build(shape, RectF(0, 0, 200, 200));
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_TRUE(AllFiguresClosed(path));
    const float d = 3.1415926f / 180.0f;
    for (float a : {0.0f, 120.0f, 240.0f})
        EXPECT_TRUE(HasPointNear(path, 100 + 100 * std::cos(a * d), 100 + 100 * std::sin(a * d), 0.01f)) << a;
    for (float a : {60.0f, 180.0f, 300.0f})
        EXPECT_TRUE(HasPointNear(path, 100 + 60 * std::cos(a * d), 100 + 60 * std::sin(a * d), 0.01f)) << a;
    // A1 0.7 of half a lobe: 42 degrees in, on R.
    EXPECT_TRUE(HasPointNear(path, 100 + 100 * std::cos(42 * d), 100 + 100 * std::sin(42 * d), 0.01f));

    // A zero step becomes 45 (eight lobes) and stays; a step that leaves fewer than two lobes
    // draws eight but stays as stored.
    const struct {
        int32_t step;
        int32_t stored;
        float lobeDegrees;
    } steps[] = {{0, 45, 45.0f}, {90, 90, 90.0f}, {200, 200, 45.0f}, {-30, -30, 45.0f}};
    for (const auto& c : steps) {
        CDrawObject q = Kind(13, 0, c.step, 0.7f, 0.7f);
        GraphicsPath p = Build(q, RectF(0, 0, 200, 200));
        EXPECT_EQ(q.m_nShapeAngle, c.stored) << c.step;
        const float a = c.lobeDegrees * d;
        EXPECT_TRUE(HasPointNear(p, 100 + 100 * std::cos(a), 100 + 100 * std::sin(a), 0.01f)) << c.step;
    }
}

TEST_F(CommonShapeFigureOutlinesTest, ParametersCorrectedAndKept)
{
    const struct {
        int32_t kind;
        int32_t nStart, nShape;
        float a1, a2;
        int32_t keptStart, keptShape;
        float keptA2;
    } cases[] = {
        {30, 0, 200, 0.0f, 0.15f, 0, 270, 0.15f},  // circular tag sweep up to 270
        {30, 0, 400, 0.0f, 0.15f, 0, 340, 0.15f},  // and down to 340
        {30, 0, 300, 0.0f, 0.15f, 0, 300, 0.15f},
        {31, 0, 0, 0.5f, 0.1f, 0, 0, 0.2f},        // box base depth 0.2..0.5
        {31, 0, 0, 0.5f, 0.9f, 0, 0, 0.5f},
        {33, 0, 0, 0.3f, 0.1f, 0, 0, 0.2f},        // cone base depth 0.2..0.5
        {33, 0, 0, 0.3f, 0.7f, 0, 0, 0.5f},
        {32, 90, 0, 0.0f, 0.4f, 180, 0, 0.4f},     // bowl seen from 0 or 180 only
        {32, 0, 0, 0.0f, 0.4f, 0, 0, 0.4f},
        {37, 0, 0, 0.5f, 0.5f, 0, 60, 0.5f},       // lamp shade's zero step
    };
    for (const auto& c : cases) {
        CDrawObject shape = Kind(c.kind, c.nStart, c.nShape, c.a1, c.a2);
        Build(shape, RectF(0, 0, 200, 100));
        EXPECT_EQ(shape.m_nStartAngle, c.keptStart) << c.kind;
        EXPECT_EQ(shape.m_nShapeAngle, c.keptShape) << c.kind;
        EXPECT_FLOAT_EQ(shape.m_fAdjust2, c.keptA2) << c.kind;
    }
}

TEST_F(CommonShapeFigureOutlinesTest, CircularTagPeelOnlyWhenUnfilled)
{
    CDrawObject unfilled = Kind(30, 0, 280, 0.0f, 0.15f);
    GraphicsPath path = Build(unfilled, RectF(0, 0, 200, 100));
    ASSERT_EQ(FigureStarts(path).size(), 2u);
    EXPECT_TRUE(AllFiguresClosed(path));
    EXPECT_EQ(unfilled.m_path, path);
    // The rim runs from -13.5 degrees back by 280 to 66.5 degrees; the peel starts at its end.
    const float d = 3.1415926f / 180.0f;
    const PointF P(100 + 50 * std::cos(66.5f * d), 50 + 50 * std::sin(66.5f * d));
    EXPECT_NEAR(FigureStarts(path)[1].X, P.X, 0.01f);
    EXPECT_NEAR(FigureStarts(path)[1].Y, P.Y, 0.01f);

    CDrawObject filled = Kind(30, 0, 280, 0.0f, 0.15f);
    filled.m_bFilled = TRUE;
    GraphicsPath before;
    before.AddRectangle(RectF(1, 2, 3, 4));
    filled.m_path = before;
    path = Build(filled, RectF(0, 0, 200, 100));
    EXPECT_EQ(FigureStarts(path).size(), 1u);
    EXPECT_EQ(filled.m_path, before) << "a filled tag leaves the stored outline as it was";
}

TEST_F(CommonShapeFigureOutlinesTest, FaceMouthByTheSecondRatio)
{
    // On (0, 0, 200, 100) the mouth's middle point sits at 70 plus 13 down (smile), 0 or up.
    const struct {
        float a2;
        float middleY;
    } cases[] = {{0.5f, 70.0f}, {0.4f, 83.0f}, {0.6f, 57.0f}, {0.55f, 83.0f}, {0.45f, 83.0f}, {0.0f, 83.0f}};
    for (const auto& c : cases) {
        CDrawObject face = Kind(44, 0, 0, 1.0f, c.a2);
        GraphicsPath path = Build(face, RectF(0, 0, 200, 100));
        ASSERT_EQ(FigureStarts(path).size(), 4u) << c.a2;
        EXPECT_TRUE(HasPointNear(path, 100, c.middleY, 0.01f)) << c.a2;
    }
    // Eyes of diameter 0.2·h·A1, their top-left corners 0.275·w either side of the centre.
    CDrawObject face = Kind(44, 0, 0, 1.0f, 0.5f);
    GraphicsPath path = Build(face, RectF(0, 0, 200, 100));
    const auto starts = FigureStarts(path);
    EXPECT_NEAR(starts[1].X, 45 + 20, 0.01f);  // an ellipse starts at its right-hand point
    EXPECT_NEAR(starts[2].X, 155, 0.01f);
}

TEST_F(CommonShapeFigureOutlinesTest, ArcKindLeavesTheStoredOutlineAlone)
{
    CDrawObject arc = Kind(43, 0, 90, 0.0f, 0.0f);
    GraphicsPath before;
    before.AddRectangle(RectF(1, 2, 3, 4));
    arc.m_path = before;
    GraphicsPath path = Build(arc, RectF(0, 0, 200, 100));
    EXPECT_EQ(arc.m_path, before);
    EXPECT_EQ(path.Points().front(), PointF(200, 50));
    EXPECT_NEAR(path.Points().back().X, 100, 0.01f);
    EXPECT_NEAR(path.Points().back().Y, 100, 0.01f);
}

TEST_F(CommonShapeFigureOutlinesTest, BoxBowlConeAndLampShadeFigures)
{
    const struct {
        int32_t kind;
        int32_t nStart, nShape;
        float a1, a2;
        size_t figures;
        std::vector<PointF> mustHave;
    } cases[] = {
        // Box on (0, 0, 200, 100), A1 0.5, A2 0.25: yb 75, d 30; outline, top face, front edge.
        {31, 0, 0, 0.5f, 0.25f, 3, {{0, 100}, {150, 100}, {200, 75}, {150, 22.5f}, {137.5f, 30}, {50, 30}, {62.5f, 22.5f}}},
        // Bowl: the lower half circle of R 50 and the rim ellipse of height 20, then the rim.
        {32, 0, 0, 0.0f, 0.4f, 2, {{150, 50}, {100, 100}, {50, 50}, {100, 40}, {100, 60}}},
        // Cone, A1 0.3, A2 0.45: base 45 high, top 0.8·55·0.3 = 13.2 high and 60 wide.
        {33, 0, 0, 0.3f, 0.45f, 2, {{200, 77.5f}, {0, 77.5f}, {70, 4.6f}, {130, 6.6f}}},
        // Lamp shade with six segments, each its own closed quadrilateral.
        {37, 0, 60, 0.5f, 0.5f, 6, {}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Kind(c.kind, c.nStart, c.nShape, c.a1, c.a2);
        GraphicsPath path = Build(shape, RectF(0, 0, 200, 100));
        EXPECT_EQ(FigureStarts(path).size(), c.figures) << c.kind;
        for (const PointF& p : c.mustHave)
            EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.02f)) << c.kind << ": " << p.X << "," << p.Y;
    }

    // The lamp shade's segments: bottom ellipse about (100, 80) with radii 100 and 12.5, top
    // about (100, 20) with radii 50 and 6.25; segment 0 from 30 to 90 degrees.
    CDrawObject lamp = Kind(37, 0, 60, 0.5f, 0.5f);
    GraphicsPath path = Build(lamp, RectF(0, 0, 200, 100));
    const float d = 3.1415926f / 180.0f;
    EXPECT_TRUE(HasPointNear(path, 100 + 100 * std::cos(30 * d), 80 + 12.5f * std::sin(30 * d), 0.01f));
    EXPECT_TRUE(HasPointNear(path, 100, 26.25f, 0.01f));
    EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeAlternate);
    lamp.m_nFillMode = 1;
    EXPECT_EQ(Build(lamp, RectF(0, 0, 200, 100)).GetFillMode(), Gdiplus::FillModeWinding);
}

TEST_F(CommonShapeFigureOutlinesTest, DocumentsFoldAndCurlAsOpenFiguresAfterThePage)
{
    CDrawObject doc = Kind(28, 0, 0, 0.0f, 0.7f);
    GraphicsPath path = Build(doc, RectF(0, 0, 200, 100));
    ASSERT_EQ(FigureStarts(path).size(), 2u);
    EXPECT_FALSE(AllFiguresClosed(path));
    // Page corners cut at (165, 0) and (200, 35); the fold turns at (151, 14).
    for (const PointF& p : {PointF(165, 0), PointF(200, 35), PointF(151, 14)})
        EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.01f)) << p.X << "," << p.Y;
    EXPECT_NEAR(path.Points().back().X, 165, 0.01f);
    EXPECT_NEAR(path.Points().back().Y, 0, 0.01f);

    CDrawObject curl = Kind(29, 0, 0, 0.2f, 0.15f);
    path = Build(curl, RectF(0, 0, 200, 100));
    ASSERT_EQ(FigureStarts(path).size(), 2u);
    for (const PointF& p : {PointF(200, 80), PointF(160, 100)})
        EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.01f)) << p.X << "," << p.Y;
}

} // namespace
