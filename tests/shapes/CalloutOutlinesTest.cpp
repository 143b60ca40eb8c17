// The callout outlines: the tail rules by where the anchor lies, the bodies of each kind and
// what the builder leaves in the shape.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Gdiplus::GraphicsPath;
using Gdiplus::Point;
using Gdiplus::PointF;
using Side = CDrawObject::CalloutSide;

namespace {

// The frame the tables use: 200 x 100 at (100, 100), centre line x = 200, bottom 200, right 300.
constexpr float kX = 100.0f, kY = 100.0f, kW = 200.0f, kH = 100.0f;

CDrawObject Callout(int32_t kind, CPoint anchor)
{
    CDrawObject shape = gallery::CatalogShape(72, kind, 200, 100);
    shape.m_ptAnchor = anchor;
    return shape;
}

GraphicsPath Built(CDrawObject& shape)
{
    GraphicsPath path;
    shape.BuildCalloutPath(&path, kX, kY, kW, kH);
    return path;
}

TEST(CalloutOutlines, TheFirstTailRuleThatHoldsDecidesStrictly)
{
    struct Case {
        PointF anchor;
        Side side;
        Point r1, r2;
        float fGap;
        const char* what;
    };
    const Case cases[] = {
        {{200, 250}, Side::None, {0, 0}, {0, 0}, 0.0f, "straight below the centre line"},
        {{150, 250}, Side::Bottom, {180, 200}, {150, 200}, 135.0f, "below, left of centre"},
        {{250, 250}, Side::Bottom, {250, 200}, {220, 200}, 75.0f, "below, right of centre"},
        {{350, 250}, Side::Bottom, {250, 200}, {220, 200}, 75.0f, "below right: the bottom rule comes first"},
        {{350, 150}, Side::Right, {300, 140}, {300, 170}, 15.0f, "right, between top and bottom"},
        {{350, 50}, Side::Top, {220, 100}, {250, 100}, 330.0f, "right and above the top: the top rule"},
        {{150, 50}, Side::Top, {150, 100}, {180, 100}, 240.0f, "above, left of centre"},
        {{50, 150}, Side::Left, {100, 170}, {100, 140}, 195.0f, "left, above the bottom"},
        {{50, 250}, Side::Bottom, {180, 200}, {150, 200}, 135.0f, "below left: the bottom rule"},
        {{200, 150}, Side::None, {0, 0}, {0, 0}, 0.0f, "inside the body"},
        {{300, 150}, Side::None, {0, 0}, {0, 0}, 0.0f, "on the right edge"},
        {{50, 200}, Side::None, {0, 0}, {0, 0}, 0.0f, "left, level with the bottom"},
        {{200, 50}, Side::None, {0, 0}, {0, 0}, 0.0f, "straight above the centre line"},
    };
    for (const Case& c : cases) {
        const CDrawObject::CalloutTail t = CDrawObject::CalloutTailFor(kX, kY, kW, kH, c.anchor);
        EXPECT_EQ(t.side, c.side) << c.what;
        EXPECT_EQ(t.root1, c.r1) << c.what;
        EXPECT_EQ(t.root2, c.r2) << c.what;
        EXPECT_EQ(t.fGapAngle, c.fGap) << c.what;
    }
    // Roots are whole units: 0.4 of 101 is 40.4.
    const CDrawObject::CalloutTail t = CDrawObject::CalloutTailFor(0.0f, 0.0f, 101.0f, 50.0f, PointF(10, 90));
    EXPECT_EQ(t.root1, Point(40, 50));
    EXPECT_EQ(t.root2, Point(25, 50));
}

TEST(CalloutOutlines, BalloonTailsFollowTheRules)
{
    FakePageView view;
    // Straight below: the rounded box has no tail, the ellipse opens at 0 degrees.
    CDrawObject box = Callout(1, CPoint(200, 250));
    const GraphicsPath noTail = Built(box);
    EXPECT_FALSE(HasPointNear(noTail, 200, 250));
    EXPECT_EQ(FigureShapes(noTail), "c");
    CDrawObject ellipse = Callout(2, CPoint(200, 250));
    const GraphicsPath opened = Built(ellipse);
    ASSERT_FALSE(opened.Points().empty());
    EXPECT_NEAR(opened.Points().front().X, 300.0f, 0.01f);
    EXPECT_NEAR(opened.Points().front().Y, 150.0f, 0.01f);
    EXPECT_EQ(opened.Points().back(), PointF(200, 250));

    // Right of the body: the rounded box's tail leaves the right side at its roots.
    CDrawObject right = Callout(1, CPoint(350, 150));
    const GraphicsPath r = Built(right);
    EXPECT_TRUE(HasPointNear(r, 300, 140));
    EXPECT_TRUE(HasPointNear(r, 350, 150));
    EXPECT_TRUE(HasPointNear(r, 300, 170));
    // Its corners lie in boxes of 0.3 of the smaller side.
    EXPECT_TRUE(HasPointNear(r, 100, 115));
    EXPECT_TRUE(HasPointNear(r, 115, 100));

    // An anchor inside: no tail on kind 1; kinds 2, 4 and 5 still point at it.
    for (int32_t kind : {1, 2, 4, 5}) {
        CDrawObject inside = Callout(kind, CPoint(220, 160));
        const GraphicsPath p = Built(inside);
        EXPECT_EQ(HasPointNear(p, 220, 160), kind != 1) << kind;
    }
    // The curved tails meet at the anchor, one Bezier in and one out.
    CDrawObject curved = Callout(4, CPoint(150, 250));
    const GraphicsPath c = Built(curved);
    EXPECT_TRUE(HasPointNear(c, 150, 250));
    EXPECT_EQ(FigureShapes(c), "c");
}

TEST(CalloutOutlines, CloudStoresItsBubbleScaleAndTrailsThreeBubbles)
{
    FakePageView view;
    CDrawObject cloud = Callout(3, CPoint(150, 250));
    cloud.m_fAdjust2 = 0.9f;
    const GraphicsPath p = Built(cloud);
    EXPECT_EQ(cloud.m_fAdjust2, 0.55f);
    EXPECT_EQ(FigureShapes(p), "cccc");
    // Roots (180, 200) and (150, 200): M = (165, 200); B3 = 0.9 A + 0.1 M = (151.5, 245), an
    // ellipse 0.55 qw by 0.55 qh (27.5 x 13.75).
    EXPECT_TRUE(HasPointNear(p, 151.5f + 13.75f, 245.0f, 0.02f));
    // The cloud starts at (1.3, 3.5) quarters.
    EXPECT_TRUE(HasPointNear(p, 100.0f + 1.3f * 50.0f, 100.0f + 3.5f * 25.0f));
}

TEST(CalloutOutlines, BubblesMoveWithTheAnchorAndTheEllipseStaysWhole)
{
    FakePageView view;
    CDrawObject a = Callout(6, CPoint(150, 250));
    CDrawObject b = Callout(6, CPoint(260, 320));
    const GraphicsPath pa = Built(a), pb = Built(b);
    EXPECT_EQ(FigureShapes(pa), "cccc");
    // The body's 13 points are the same; the bubbles moved.
    ASSERT_GE(pa.Points().size(), 13u);
    EXPECT_TRUE(std::equal(pa.Points().begin(), pa.Points().begin() + 13, pb.Points().begin()));
    EXPECT_FALSE(SamePath(pa, pb));
    // The last bubble is the whole-unit box (A.x - 4, A.y - 3, 8, 6).
    const Gdiplus::RectF last = BoundsOf(pa);
    EXPECT_EQ(last.GetBottom(), 253.0f);
}

TEST(CalloutOutlines, BodiesByKind)
{
    FakePageView view;
    struct Case {
        int32_t kind;
        const char* figures;
        size_t points;
    };
    const Case cases[] = {
        {7, "c", 4},  {17, "c", 4}, {19, "c", 4}, {33, "c", 4}, {45, "c", 4}, {49, "c", 4}, {50, "c", 4},
        {47, "c", 13}, {48, "c", 13}, {51, "c", 4}, {18, "c", 40}, {46, "", 0}, {52, "", 0}, {0, "", 0},
    };
    for (const Case& c : cases) {
        CDrawObject shape = Callout(c.kind, CPoint(150, 250));
        shape.m_path.AddRectangle(Gdiplus::RectF(0, 0, 5, 5));
        const GraphicsPath p = Built(shape);
        EXPECT_EQ(FigureShapes(p), c.figures) << c.kind;
        EXPECT_EQ(p.Points().size(), c.points) << c.kind;
        // The stored outline is replaced, even by nothing.
        EXPECT_TRUE(SamePath(shape.m_path, p)) << c.kind;
    }
    // The seal: a tip straight up on the outer ellipse, a valley 9 degrees on at 0.375.
    CDrawObject seal = Callout(18, CPoint(150, 250));
    const GraphicsPath s = Built(seal);
    EXPECT_NEAR(s.Points()[0].X, 200.0f, 0.01f);
    EXPECT_NEAR(s.Points()[0].Y, 100.0f, 0.01f);
    EXPECT_NEAR(s.Points()[1].X, 200.0f + 75.0f * std::sin(9.0f * 3.1415925f / 180.0f), 0.01f);
    EXPECT_NEAR(s.Points()[1].Y, 150.0f - 37.5f * std::cos(9.0f * 3.1415925f / 180.0f), 0.01f);
    // The diamond's corners.
    CDrawObject diamond = Callout(51, CPoint(150, 250));
    const GraphicsPath d = Built(diamond);
    for (const PointF& corner : {PointF(200, 100), PointF(300, 150), PointF(200, 200), PointF(100, 150)})
        EXPECT_TRUE(HasPointNear(d, corner.X, corner.Y));
}

TEST(CalloutOutlines, AnyFrameOrAnchorGivesFiniteOutlines)
{
    FakePageView view;
    const float kHuge = 1e9f;
    const Gdiplus::RectF frames[] = {{0, 0, 0, 0}, {10, 10, -40, -20}, {-kHuge, -kHuge, 2 * kHuge, kHuge},
                                     {5, 5, 1, 1e6f}};
    const CPoint anchors[] = {CPoint(0, 0), CPoint(INT32_MAX, INT32_MIN), CPoint(INT32_MIN, INT32_MAX)};
    for (int32_t kind = -1; kind <= 53; ++kind)
        for (const Gdiplus::RectF& f : frames)
            for (const CPoint& a : anchors) {
                CDrawObject shape = Callout(kind, a);
                GraphicsPath p;
                shape.BuildCalloutPath(&p, f.X, f.Y, f.Width, f.Height);
                for (const PointF& pt : p.Points())
                    ASSERT_TRUE(std::isfinite(pt.X) && std::isfinite(pt.Y)) << kind;
            }
}

} // namespace
