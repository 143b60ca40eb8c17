// The Block Arrowhead outlines: the stored clamps, the worked points of the kinds, the
// figures they append, repeat builds, and finite outlines from hostile ratios and frames.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr int32_t kLastKind = 28;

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

// The area each figure encloses, flattened and taken by the shoelace rule, in path order.
std::vector<float> FigureAreas(const GraphicsPath& built)
{
    GraphicsPath path = built;
    path.Flatten();
    std::vector<float> areas;
    double figure = 0;
    const auto& pts = path.Points();
    const auto& types = path.Types();
    size_t start = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
            start = i;
        const bool bLast = i + 1 == pts.size() ||
                           (types[i + 1] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart;
        const PointF& a = pts[i];
        const PointF& b = bLast ? pts[start] : pts[i + 1];
        figure += double(a.X) * b.Y - double(b.X) * a.Y;
        if (bLast) {
            areas.push_back(float(std::fabs(figure) / 2));
            figure = 0;
        }
    }
    return areas;
}

float EnclosedArea(const GraphicsPath& path)
{
    float total = 0;
    for (float a : FigureAreas(path))
        total += a;
    return total;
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
        {13, 0.5f, 2.0f, 0.3f, 2.0f},  {15, 0.5f, 0.3f, 0.3f, 0.6f},  {15, 0.15f, 0.95f, 0.15f, 0.9f},
        {16, 0.4f, 0.3f, 0.3f, 0.6f},  {16, 0.1f, 0.95f, 0.1f, 0.9f},  {17, 0.4f, 0.3f, 0.3f, 0.5f},
        {18, 0.35f, 0.2f, 0.3f, 0.5f}, {18, 0.2f, 0.9f, 0.2f, 0.9f},  {21, 0.6f, 0.7f, 0.5f, 0.5f},
        {14, 3.0f, -2.0f, 3.0f, -2.0f}, {19, 0.9f, 0.1f, 0.9f, 0.1f}, {20, 0.9f, 0.9f, 0.9f, 0.9f},
        {22, 2.0f, 2.0f, 2.0f, 2.0f},  {24, -1.0f, -1.0f, -1.0f, -1.0f},
        // Not a number passes every comparison and stays; the builders read it as 0.
        {1, std::numeric_limits<float>::infinity(), -5.0f, 0.5f, -5.0f},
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
        // The swoosh's tail: fixed units at (0, h) and (3, h), the head's back at a2 w.
        {13, 0, 0, 100, 50, 0.2f, 0.8f, {{0, 50}, {88, 10}, {80, 0}, {100, 15}, {80, 30}, {88, 20}, {3, 50}}},
        {14, 0, 0, 80, 120, 0.5f, 0.5f, {{0, 120}, {0, 75}, {70, 22.5f}, {70, 45}, {80, 45}, {60, 75}, {40, 45},
                                          {50, 45}, {20, 27.5f}, {20, 45}, {20, 120}}},
        // On 2:1 the head's base lies at h - a2 w, above the frame.
        {15, 0, 0, 100, 50, 0.15f, 0.6f, {{92.5f, 50}, {0, 50}, {0, 42.5f}, {85, 42.5f}, {85, -10}, {77.5f, -10},
                                           {88.75f, 0}, {100, -10}, {92.5f, -10}}},
        {16, 0, 0, 100, 100, 0.1f, 0.6f, {{90, 90}, {30, 90}, {30, 100}, {0, 85}, {30, 70}, {30, 80}, {80, 80},
                                           {80, 30}, {70, 30}, {85, 0}, {100, 30}, {90, 30}}},
        // The crescent curls the tail down to (0, 3 a1 h); the second arc ends on the first point.
        {17, 0, 0, 100, 100, 0.2f, 0.75f, {{40, 20}, {75, 20}, {75, 4}, {100, 30}, {75, 56}, {75, 40}, {40, 40},
                                            {0, 60}}},
        // Both quarter ellipses pass through the bottom-left corner.
        {18, 0, 0, 100, 100, 0.2f, 0.6f, {{60, 70}, {60, 40}, {40, 40}, {70, 0}, {100, 40}, {80, 40}, {80, 70},
                                           {0, 100}}},
        {18, 0, 0, 120, 80, 0.3f, 0.9f, {{0, 80}}},
        {19, 0, 0, 100, 100, 0.1f, 0.8f, {{5, 20}, {0, 20}, {10, 0}, {20, 20}, {15, 20}, {15, 48}, {85, 48},
                                           {85, 20}, {80, 20}, {90, 0}, {100, 20}, {95, 20}, {95, 48}, {5, 48}}},
        // The outer arc ends at 260 degrees on the frame's circle, (41.318, 0.7596); the head
        // runs from there.
        {20, 0, 0, 100, 100, 0.15f, 0.15f, {{41.318f, 0.7596f}, {41.318f, -6.7404f}, {56.318f, 8.2596f},
                                             {41.318f, 23.2596f}}},
        // a1 0.6 kept at 0.5: the tail's half circle 0.5 h across, its top at (0.25 h, 0.25 h).
        {21, 0, 0, 100, 40, 0.6f, 0.25f, {{10, 30}, {10, 10}, {62, 10}, {62, 30}}},
        {22, 0, 0, 100, 40, 0.5f, 0.5f, {{0, 10}, {10, 10}, {20, 17.5f}, {55, 17.5f}, {50, 12}, {100, 20},
                                          {50, 28}, {10, 20}}},
        {23, 0, 0, 100, 40, 0.5f, 0.5f, {{0, 10}, {5, 10}, {10, 17.5f}, {12.5f, 17.5f}, {7.5f, 10}, {25, 17.5f},
                                          {55, 17.5f}, {100, 20}, {0, 30}, {5, 20}}},
        {24, 0, 0, 100, 40, 0.9f, 0.5f, {{20, 20}, {0, 0}, {55, 15}, {50, 0}, {100, 20}, {50, 40}, {55, 25},
                                          {0, 40}}},
        // 200 x 100: R = 30 about (100, 50), b = 5 at a2 0.5; the tip at -30 degrees, the barbs
        // 22.5 degrees behind it at R -+ 2b.
        {25, 0, 0, 200, 100, 0.5f, 0.5f, {{125.981f, 35}, {112.175f, 34.133f}, {124.351f, 18.266f}, {100, 80}}},
        // The same frame on end: the same radius about (50, 100).
        {25, 0, 0, 100, 200, 0.5f, 0.5f, {{75.981f, 85}, {62.175f, 84.133f}, {74.351f, 68.266f}, {50, 130}}},
        // a1 0: the barbs on the tip's radius.
        {25, 0, 0, 200, 100, 0.0f, 0.5f, {{125.981f, 35}, {117.321f, 40}, {134.641f, 30}}},
        // The outer barb at theta - 45 a1, the tip at theta + 45 a1 on R - b, the tail at theta - 120.
        {26, 0, 0, 200, 100, 1.0f, 0.5f,
         {{100 + 40 * 0.258819f, 50 - 40 * 0.965926f}, {124.148f, 56.4705f}, {69.689f, 32.5f}, {111.971f, 17.111f}}},
        // The recycling triangle's pieces: the band meets the top edge at 0.5 w -+ 1.1 b, the
        // bottom arrow's tip is the circle's lowest point and its tail reaches the right edge.
        {27, 0, 0, 200, 100, 0.5f, 0.5f, {{94.5f, 0}, {105.5f, 0}, {100, 80}, {200, 75}, {195, 85},
                                           {62.5f, 85}, {57.5f, 75}}},
        {28, 0, 0, 200, 100, 0.5f, 0.5f, {{94.5f, 0}, {105.5f, 0}, {100, 80}, {200, 75}, {200, 75},
                                           {62.5f, 85}, {57.5f, 75}, {100.75f, 9}}},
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
        {12, 0.25f, 0.65f, "c", true}, {13, 0.2f, 0.8f, "c", true},  {14, 0.0f, 0.0f, "c", true},
        {15, 0.15f, 0.65f, "c", true}, {16, 0.15f, 0.65f, "c", true}, {17, 0.2f, 0.75f, "c", true},
        {18, 0.2f, 0.75f, "c", true},  {19, 0.15f, 0.85f, "c", true}, {20, 0.15f, 0.15f, "c", true},
        {20, 0.15f, 0.0f, "c", false}, // the inner ellipse is the outer one, the head a point
        {21, 0.15f, 0.15f, "c", true}, {22, 0.7f, 0.7f, "c", true},  {23, 0.7f, 0.7f, "c", true},
        {24, 0.7f, 0.7f, "c", true},  {25, 0.5f, 0.5f, "ccc", true}, {26, 0.85f, 0.85f, "ccc", true},
        {27, 0.85f, 0.85f, "cccccccccccc", true}, {28, 0.85f, 0.85f, "cccccc", true},
        {25, 0.5f, 0.0f, "ccc", false},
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

TEST_F(BlockArrowheadOutlinesTest, TheSwooshTailKeepsThreeUnitsAtAnySize)
{
    for (float size : {30.0f, 120.0f, 4000.0f}) {
        CDrawObject shape = Arrow(13);
        const GraphicsPath path = Build(shape, 10, 20, size, size / 2);
        EXPECT_TRUE(HasPointNear(path, 10, 20 + size / 2)) << size;
        EXPECT_TRUE(HasPointNear(path, 13, 20 + size / 2, 0.05f)) << size;
    }
}

TEST_F(BlockArrowheadOutlinesTest, TheUTurnReadsNoRatio)
{
    CDrawObject plain = Arrow(14, 0.0f, 0.0f), odd = Arrow(14, 0.9f, -3.0f);
    EXPECT_TRUE(SamePath(Build(plain), Build(odd)));
}

TEST_F(BlockArrowheadOutlinesTest, TheHookedTailKeepsToTheTopThreeShaftWidths)
{
    // Kind, a1 -> the outline's lowest point, the frame being 100 high.
    for (auto [a1, bottom] : {std::pair{0.3f, 90.0f}, std::pair{0.1f, 30.0f}}) {
        CDrawObject shape = Arrow(17, a1, 0.75f);
        const Gdiplus::RectF b = BoundsOf(Build(shape, 0, 0, 100, 100));
        EXPECT_NEAR(b.Y + b.Height, bottom, 0.01f) << a1;
        EXPECT_GE(b.Y, 0.0f) << a1;
    }
}

TEST_F(BlockArrowheadOutlinesTest, TheRoundedArrowContinuesFromWhereItsTailEnded)
{
    // The tail has no size with a1 0, so its arc adds nothing: on an empty path the read-back
    // point stays (0, 0), on a path that holds a figure it is that figure's last point.
    CDrawObject shape = Arrow(21, 0.0f, 0.25f);
    const GraphicsPath empty = Build(shape, 30, 30, 100, 40);
    ASSERT_FALSE(empty.Points().empty());
    EXPECT_EQ(FigureStarts(empty).front(), PointF(0, 0));
    GraphicsPath held;
    held.AddLine(PointF(5, 7), PointF(9, 11));
    shape.BuildBlockArrowheadPath(&held, 30, 30, 100, 40);
    EXPECT_TRUE(HasPointNear(held, 80, 11)) << "the shaft runs level from the last point";
}

TEST_F(BlockArrowheadOutlinesTest, CircularArrowsAreSizedByTheSmallerSide)
{
    for (int32_t kind : {25, 26}) {
        CDrawObject shape = Arrow(kind);
        const Gdiplus::RectF wide = BoundsOf(Build(shape, 0, 0, 200, 100));
        const Gdiplus::RectF wider = BoundsOf(Build(shape, 0, 0, 400, 100));
        EXPECT_NEAR(wider.Width, wide.Width, 0.01f) << kind;
        EXPECT_NEAR(wider.Height, wide.Height, 0.01f) << kind;
        EXPECT_NEAR(wider.X - wide.X, 100, 0.01f) << kind << ": the centre follows the frame";
    }
}

TEST_F(BlockArrowheadOutlinesTest, RecyclingTrianglesReadNoA1AndOffsetOneStripeByTwoUnits)
{
    for (int32_t kind : {27, 28}) {
        CDrawObject plain = Arrow(kind, 0.0f, 0.85f), odd = Arrow(kind, 7.0f, 0.85f);
        EXPECT_TRUE(SamePath(Build(plain), Build(odd))) << kind;
    }
    // The third stripe of the first piece: (0.25 w + 1.1 b, y1 + 2), y1 the height of the
    // band's inner end at -37.5 degrees on R - b.
    for (float scale : {1.0f, 10.0f}) {
        CDrawObject shape = Arrow(27, 0.85f, 0.5f);
        const float R = 30 * scale, b = 5 * scale;
        const float y1 = 50 * scale - (R - b) * 0.6087614f;
        EXPECT_TRUE(HasPointNear(Build(shape, 0, 0, 200 * scale, 100 * scale), 50 * scale + 1.1f * b, y1 + 2, 0.02f))
            << scale;
    }
}

TEST_F(BlockArrowheadOutlinesTest, WithoutABandTheBandsAndFoldsCollapse)
{
    // a2 0: kind, then each figure's area in path order, '0' none, '+' some. The circular
    // arrows trace out and back; the recycling triangles keep area in their third arrow, whose
    // corners lie at fixed angles on the circle, and kind 27 in the first piece's stripes,
    // which still reach from the band's line out to 0.25 w.
    const struct {
        int32_t kind;
        const char* areas;
    } cases[] = {
        {25, "000"},
        {26, "+++"},  // the inner edge bows inside the circle the arc follows
        {27, "0+++0000+000"},
        {28, "0000+0"},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Arrow(c.kind, 0.85f, 0.0f);
        std::string got;
        for (float a : FigureAreas(Build(shape, 0, 0, 200, 100)))
            got += a > 0.01f ? '+' : '0';
        EXPECT_EQ(got, c.areas) << c.kind;
    }
    // Kind 27's stripe: from 0.3 to 0.39 of the way from the top centre to the band's end on R
    // at (100 + dx, 50 - dy), out to (0.25 w, y1 + 2) and (0.25 w, y1).
    const float dx = 23.8006f, dy = 18.2628f;
    const PointF quad[] = {PointF(100 + 0.3f * dx, 0.3f * (50 - dy)), PointF(50, 50 - dy + 2), PointF(50, 50 - dy),
                           PointF(100 + 0.39f * dx, 0.39f * (50 - dy))};
    GraphicsPath stripe;
    stripe.AddPolygon(quad, 4);
    CDrawObject shape = Arrow(27, 0.85f, 0.0f);
    EXPECT_NEAR(FigureAreas(Build(shape, 0, 0, 200, 100))[3], EnclosedArea(stripe), 0.05f);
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
