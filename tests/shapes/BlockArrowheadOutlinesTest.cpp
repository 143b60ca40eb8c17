// The Block Arrowhead outlines: the stored clamps, the worked points of the kinds, the
// figures they append, repeat builds, and finite outlines from hostile ratios and frames.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr int32_t kLastKind = 12;

class BlockArrowheadOutlinesTest : public ::testing::Test {
protected:
    // A block arrowhead of the kind with its default ratios.
    static CDrawObject Arrow(int32_t kind)
    {
        return CDrawObject(4, 2, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 120, 80);
    }
    static CDrawObject Arrow(int32_t kind, float a1, float a2)
    {
        CDrawObject shape = Arrow(kind);
        shape.m_fAdjust1 = a1;
        shape.m_fAdjust2 = a2;
        return shape;
    }
    static GraphicsPath Build(CDrawObject& shape, float x = 0, float y = 0, float w = 120, float h = 80)
    {
        GraphicsPath path;
        shape.BuildBlockArrowheadPath(&path, x, y, w, h);
        return path;
    }
    FakePageView m_view;
};

// The area the figures enclose, each figure flattened and taken by the shoelace rule.
float EnclosedArea(const GraphicsPath& built)
{
    GraphicsPath path = built;
    path.Flatten();
    double total = 0, figure = 0;
    const auto& pts = path.Points();
    const auto& types = path.Types();
    size_t start = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart) {
            total += std::fabs(figure);
            figure = 0;
            start = i;
        }
        const bool bLast = i + 1 == pts.size() ||
                           (types[i + 1] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart;
        const PointF& a = pts[i];
        const PointF& b = bLast ? pts[start] : pts[i + 1];
        figure += double(a.X) * b.Y - double(b.X) * a.Y;
    }
    total += std::fabs(figure);
    return float(total / 2);
}

TEST_F(BlockArrowheadOutlinesTest, ClampsAreStoredBeforeTheBuild)
{
    // Kind, given a1, a2 -> the values the object holds after one build.
    const struct {
        int32_t kind;
        float a1, a2;
        float storedA1, storedA2;
    } cases[] = {
        {1, 0.7f, 0.8f, 0.5f, 0.5f},  {1, 0.4f, 0.4f, 0.4f, 0.4f},  {2, 0.6f, 0.9f, 0.5f, 0.5f},
        {3, 0.25f, 0.2f, 0.25f, 0.5f}, {3, 0.6f, 1.5f, 0.5f, 1.5f},  {4, 0.25f, 0.2f, 0.25f, 0.5f},
        {4, 0.25f, 1.5f, 0.25f, 1.5f}, {5, 0.45f, 0.65f, 0.4f, 0.65f}, {5, 0.35f, 0.3f, 0.35f, 0.5f},
        {7, 0.45f, 0.75f, 0.4f, 0.75f}, {8, 0.45f, 0.6f, 0.4f, 0.5f},  {8, 0.5f, 0.5f, 0.4f, 0.5f},
        {6, 2.0f, -1.0f, 2.0f, -1.0f}, {9, 2.0f, 3.0f, 2.0f, 3.0f},   {12, -1.0f, 5.0f, -1.0f, 5.0f},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Arrow(c.kind, c.a1, c.a2);
        Build(shape);
        EXPECT_FLOAT_EQ(shape.m_fAdjust1, c.storedA1) << c.kind << " " << c.a1;
        EXPECT_FLOAT_EQ(shape.m_fAdjust2, c.storedA2) << c.kind << " " << c.a2;
    }
}

TEST_F(BlockArrowheadOutlinesTest, ANewFourWayArrowHoldsItsLoweredRatioAfterTheFirstBuild)
{
    CDrawObject shape = Arrow(8);
    EXPECT_FLOAT_EQ(shape.m_fAdjust1, 0.5f);
    Build(shape);
    EXPECT_FLOAT_EQ(shape.m_fAdjust1, 0.4f);
    EXPECT_FLOAT_EQ(shape.m_fAdjust2, 0.5f);
}

TEST_F(BlockArrowheadOutlinesTest, KeyPointsOfTheWorkedExamples)
{
    // Kind, frame, ratios -> points the outline passes through (page coordinates).
    const struct {
        int32_t kind;
        float x, y, w, h;
        float a1, a2;
        std::vector<PointF> points;
    } cases[] = {
        // Shaft 0.2 h thick, head from 0.8 w, tip at the right edge's middle.
        {1, 0, 0, 100, 50, 0.4f, 0.4f, {{0, 20}, {80, 20}, {80, 0}, {100, 25}, {80, 50}, {80, 30}, {0, 30}}},
        // The slant's offsets come from the height.
        {2, 0, 0, 100, 50, 0.4f, 0.4f, {{10, 20}, {80, 20}, {90, 3}, {100, 25}, {60, 50}, {70, 30}, {0, 30}}},
        // a2 1.5 kept: the head bases cross over.
        {3, 0, 0, 100, 40, 0.25f, 1.5f, {{-25, 10}, {125, 10}, {125, 0}, {100, 20}, {0, 20}, {-25, 40}}},
        {4, 0, 0, 40, 100, 0.25f, 0.2f, {{15, 75}, {15, 25}, {0, 25}, {20, 0}, {25, 75}, {20, 100}}},
        {5, 0, 0, 100, 100, 0.45f, 0.6f, {{60, 30}, {80, 30}, {80, 10}, {100, 50}, {80, 90}, {60, 100}}},
        {6, 0, 0, 100, 100, 0.2f, 0.4f, {{30, 100}, {30, 60}, {15, 60}, {15, 70}, {0, 50}, {85, 30}, {100, 50}}},
        {7, 0, 0, 100, 100, 0.2f, 0.6f, {{20, 90}, {0, 80}, {20, 60}, {40, 50}, {30, 50}, {50, 0}, {80, 100}}},
        // k = 0.4 (1 - 0.5) = 0.2 of each side.
        {8, 0, 0, 100, 100, 0.5f, 0.5f, {{25, 75}, {25, 60}, {12.5f, 60}, {12.5f, 80}, {0, 50}, {40, 12.5f},
                                          {50, 0}, {100, 50}, {50, 100}, {40, 75}}},
        // Bars at 2.5 and w / 14 + 5, widths 5 and 10; the arrow starts at x 25.
        {9, 0, 0, 100, 40, 0.35f, 0.35f, {{2.5f, 13}, {7.5f, 13}, {100.0f / 14 + 5, 13}, {100.0f / 14 + 15, 27},
                                            {25, 13}, {60, 13}, {60, 0}, {100, 20}}},
        {10, 0, 0, 100, 40, 0.5f, 0.5f, {{0, 5}, {50, 10}, {50, 0}, {100, 20}, {0, 35}, {10, 20}}},
        {11, 0, 0, 100, 40, 0.2f, 0.5f, {{0, 0}, {50, 0}, {100, 20}, {0, 40}, {10, 20}}},
        {12, 0, 0, 100, 40, 0.5f, 0.5f, {{50, 0}, {70, 0}, {100, 20}, {70, 30}, {0, 30}, {0, 10}}},
        // The frame's corner moves every point.
        {1, 30, -20, 100, 50, 0.4f, 0.4f, {{30, 0}, {110, 0}, {110, -20}, {130, 5}}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Arrow(c.kind, c.a1, c.a2);
        const GraphicsPath path = Build(shape, c.x, c.y, c.w, c.h);
        for (const PointF& p : c.points)
            EXPECT_TRUE(HasPointNear(path, p.X, p.Y, 0.01f)) << c.kind << " misses " << p.X << "," << p.Y;
    }
}

TEST_F(BlockArrowheadOutlinesTest, FiguresAndAreas)
{
    // Kind, ratios -> figures ("c" closed) and whether the outline encloses any area.
    const struct {
        int32_t kind;
        float a1, a2;
        const char* figures;
        bool bArea;
    } cases[] = {
        {1, 0.7f, 0.8f, "c", false},  // the shaft a line on the middle, the head base on the right edge
        {1, 0.4f, 0.4f, "c", true},   {2, 0.4f, 0.4f, "c", true},   {3, 0.25f, 0.6f, "c", true},
        {4, 0.25f, 0.6f, "c", true},  {5, 0.35f, 0.65f, "c", true}, {6, 0.35f, 0.65f, "c", true},
        {7, 0.35f, 0.75f, "c", true}, {8, 0.5f, 0.5f, "c", true},   {9, 0.35f, 0.35f, "ccc", true},
        {9, 0.0f, 0.35f, "ccc", true}, {10, 0.35f, 0.35f, "c", true}, {11, 0.25f, 0.65f, "c", true},
        {12, 0.25f, 0.65f, "c", true},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Arrow(c.kind, c.a1, c.a2);
        const GraphicsPath path = Build(shape);
        EXPECT_EQ(FigureShapes(path), c.figures) << c.kind;
        EXPECT_EQ(EnclosedArea(path) > 0.5f, c.bArea) << c.kind << " area " << EnclosedArea(path);
    }
}

TEST_F(BlockArrowheadOutlinesTest, ThePentagonWithoutANotch)
{
    CDrawObject shape = Arrow(11, 0.0f, 0.5f);
    const GraphicsPath path = Build(shape, 0, 0, 100, 40);
    // The notch point falls on the left edge: a plain pentagon of 0.5 w x h plus the point.
    EXPECT_NEAR(EnclosedArea(path), 100 * 40 * 0.5f + 0.5f * 50 * 40, 0.01f);
    EXPECT_TRUE(HasPointNear(path, 0, 20));
}

TEST_F(BlockArrowheadOutlinesTest, RepeatBuildsAndKindsWithoutAnOutline)
{
    for (int32_t kind = 1; kind <= kLastKind; ++kind) {
        CDrawObject shape = Arrow(kind);
        const GraphicsPath first = Build(shape);
        const GraphicsPath second = Build(shape);
        EXPECT_TRUE(SamePath(first, second)) << kind;
        GraphicsPath twice;
        shape.BuildBlockArrowheadPath(&twice, 0, 0, 120, 80);
        shape.BuildBlockArrowheadPath(&twice, 0, 0, 120, 80);
        EXPECT_EQ(twice.GetPointCount(), 2 * first.GetPointCount()) << kind;
        EXPECT_EQ(FigureShapes(twice), FigureShapes(first) + FigureShapes(first)) << kind;
        EXPECT_TRUE(SamePath(shape.m_path, twice)) << kind << ": the kept outline is the last build";
    }
    for (int32_t kind : {0, 29, 30, 35, 36, -1}) {
        CDrawObject shape = Arrow(kind);
        shape.m_path.AddRectangle(Gdiplus::RectF(1, 1, 2, 2));
        EXPECT_EQ(Build(shape).GetPointCount(), 0) << kind;
        EXPECT_EQ(shape.m_path.GetPointCount(), 0) << kind << ": the kept outline is emptied";
    }
}

TEST_F(BlockArrowheadOutlinesTest, HostileRatiosAndFramesGiveFiniteOutlines)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float ratios[] = {nan, inf, -inf, 1e9f, -1e9f, 0.0f, 1e-30f};
    const struct {
        float w, h;
    } frames[] = {{0, 0}, {1, 1}, {-50, 20}, {100000, 10}, {120, 80}};
    for (int32_t kind = 1; kind <= 35; ++kind)
        for (float a1 : ratios)
            for (float a2 : ratios)
                for (const auto& f : frames) {
                    CDrawObject shape = Arrow(kind, a1, a2);
                    const GraphicsPath path = Build(shape, 5, 5, f.w, f.h);
                    for (const PointF& p : path.Points())
                        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y))
                            << kind << " " << a1 << " " << a2 << " " << f.w << "x" << f.h;
                }
}

} // namespace
