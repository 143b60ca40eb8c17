// Outline warps of curves: pucker and inflate, twirl, zigzag and wave, point by point.
#include "curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using curvetest::CurveOf;
using curvetest::PointsOf;

namespace {

using Points = std::vector<PointF>;

GraphicsPath OutlineOf(CCurveObject& c)
{
    GraphicsPath path;
    c.BuildPath(&path);
    return path;
}

bool Near(const PointF& a, const PointF& b, float tolerance = 1e-3f)
{
    return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance;
}

bool PathHasPoint(const GraphicsPath& path, const PointF& p, float tolerance = 1e-3f)
{
    for (const PointF& q : PointsOf(path))
        if (Near(q, p, tolerance))
            return true;
    return false;
}

std::unique_ptr<CCurveObject> Square(int32_t mode, float a, float b = 0.0f)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    c->m_rcBounds = CRect(0, 0, 100, 100);
    c->m_nWarpMode = mode;
    c->m_fWarpAmount = a;
    c->m_fWarpAmount2 = b;
    return c;
}

TEST(CurveWarps, PuckerAndInflate)
{
    // a = 1 keeps every side straight: its controls are its ends.
    auto same = Square(1, 1.0f);
    GraphicsPath path = OutlineOf(*same);
    CCurveObject::WarpPucker(&path, same.get());
    EXPECT_EQ(PointsOf(path), (Points{{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 100}, {100, 100},
                                      {100, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 0}, {0, 0}}));
    EXPECT_EQ(curvetest::TypesOf(path).back(), 0x83);

    struct {
        const char* name;
        int32_t mode;
        float a, b;
        PointF c1, c2, end;   // the first side's Bezier
    } cases[] = {
        {"pucker toward the centre", 1, 0.5f, 0.0f, {25, 25}, {75, 25}, {100, 0}},
        {"bloat away from it", 1, 1.5f, 0.0f, {-25, -25}, {125, -25}, {100, 0}},
        // Inflate by a: the ends scale about the centre, the controls pass 1/0.65 beyond the
        // side's points a of the way to its middle.
        {"inflate by a", 2, 0.5f, 0.0f, {(25 - 17.5f) / 0.65f, -17.5f / 0.65f}, {(75 - 17.5f) / 0.65f, -17.5f / 0.65f},
         {75, 25}},
        {"inflate by b", 2, 0.0f, 2.0f, {(-50 - 17.5f) / 0.65f, -17.5f / 0.65f}, {(150 - 17.5f) / 0.65f, -17.5f / 0.65f},
         {150, -50}},
    };
    for (const auto& k : cases) {
        auto c = Square(k.mode, k.a, k.b);
        GraphicsPath p = OutlineOf(*c);
        CCurveObject::WarpPucker(&p, c.get());
        const Points pts = PointsOf(p);
        ASSERT_EQ(pts.size(), 13u) << k.name;
        EXPECT_TRUE(Near(pts[1], k.c1)) << k.name << " " << pts[1].X << "," << pts[1].Y;
        EXPECT_TRUE(Near(pts[2], k.c2)) << k.name << " " << pts[2].X << "," << pts[2].Y;
        EXPECT_TRUE(Near(pts[3], k.end)) << k.name;
    }
}

TEST(CurveWarps, TwirlTurnsInnerPointsMostAndJoinsBackToTheStart)
{
    auto none = Square(3, 0.0f);
    GraphicsPath untouched = OutlineOf(*none);
    const GraphicsPath before = untouched;
    CCurveObject::WarpTwirl(none.get(), &untouched);
    EXPECT_EQ(untouched, before);

    // About the centre (50, 50): the outermost point stays, one at a fifth of the radius turns
    // by four fifths of 90 degrees, and the open curve still closes back to its first point.
    auto open = CurveOf(CURVE_POLYLINE, {{100, 50}, {60, 50}, {50, 10}});
    open->m_rcBounds = CRect(0, 0, 100, 100);
    open->m_nWarpMode = 3;
    open->m_fWarpAmount = 90.0f;
    GraphicsPath path = OutlineOf(*open);
    CCurveObject::WarpTwirl(open.get(), &path);
    const float turned = 0.8f * 1.570795f;
    EXPECT_TRUE(PathHasPoint(path, PointF(100, 50)));
    EXPECT_TRUE(PathHasPoint(path, PointF(50 + 10 * std::cos(turned), 50 + 10 * std::sin(turned))));
    EXPECT_TRUE(Near(PointsOf(path).back(), PointF(100, 50)));

    // Backwards in mode 4.
    open->m_nWarpMode = 4;
    GraphicsPath back = OutlineOf(*open);
    CCurveObject::WarpTwirl(open.get(), &back);
    EXPECT_TRUE(PathHasPoint(back, PointF(50 + 10 * std::cos(-turned), 50 + 10 * std::sin(-turned))));

    // A point 3 across and 4 down from the one before it adds nothing.
    auto withNear = CurveOf(CURVE_POLYLINE, {{100, 50}, {60, 50}, {63, 54}, {50, 10}});
    withNear->m_rcBounds = open->m_rcBounds;
    withNear->m_nWarpMode = 3;
    withNear->m_fWarpAmount = 90.0f;
    GraphicsPath a = OutlineOf(*withNear);
    CCurveObject::WarpTwirl(withNear.get(), &a);
    open->m_nWarpMode = 3;
    GraphicsPath b = OutlineOf(*open);
    CCurveObject::WarpTwirl(open.get(), &b);
    EXPECT_EQ(PointsOf(a), PointsOf(b));
}

TEST(CurveWarps, TwirlOfPointsAllOnTheCentreLeavesTheOutline)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {2, 1}, {1, 2}});
    c->m_nWarpMode = 3;
    c->m_fWarpAmount = 45.0f;
    GraphicsPath path = OutlineOf(*c);
    const GraphicsPath before = path;
    CCurveObject::WarpTwirl(c.get(), &path);
    EXPECT_EQ(path, before);
}

TEST(CurveWarps, ZigzagAndWave)
{
    const auto line = [](float length, int32_t mode, int32_t kind = CURVE_POLYLINE) {
        auto c = CurveOf(kind, {{0, 0}, {length, 0}});
        c->m_rcBounds = CRect(0, 0, int(length), 0);
        c->m_nWarpMode = mode;
        c->m_fWarpAmount = 10.0f;
        c->m_fWarpAmount2 = 5.0f;
        return c;
    };
    // Zigzag: ten lines whose ends step 10 along and alternately 5 toward +y and back.
    auto zig = line(100, 5);
    GraphicsPath path = OutlineOf(*zig);
    CCurveObject::WarpZipper(&path, zig.get());
    const Points pts = PointsOf(path);
    ASSERT_EQ(pts.size(), 11u);
    for (size_t i = 0; i < pts.size(); ++i)
        EXPECT_TRUE(Near(pts[i], PointF(10.0f * float(i), i % 2 ? 5.0f : 0.0f))) << i;
    EXPECT_EQ(pts.back(), PointF(100, 0));

    // Wave: each half-wave starts on the line, its middle alternately 5 toward +y and -y.
    auto wave = line(100, 6);
    GraphicsPath waved = OutlineOf(*wave);
    CCurveObject::WarpZipper(&waved, wave.get());
    for (int j = 0; j < 5; ++j) {
        EXPECT_TRUE(PathHasPoint(waved, PointF(10.0f + 20.0f * float(j), j % 2 ? -5.0f : 5.0f))) << j;
        EXPECT_TRUE(PathHasPoint(waved, PointF(20.0f + 20.0f * float(j), 0.0f))) << j;
    }
    EXPECT_EQ(PointsOf(waved).back(), PointF(100, 0));

    // An odd step count ends one step beyond the end.
    auto odd = line(90, 6);
    GraphicsPath overshoot = OutlineOf(*odd);
    CCurveObject::WarpZipper(&overshoot, odd.get());
    EXPECT_TRUE(Near(PointsOf(overshoot).back(), PointF(100, 0)));

    // Only polylines zigzag; a zero step leaves nothing of a segment.
    for (const auto& c : {line(100, 5, CURVE_LINE), line(100, 6, CURVE_SPLINE)}) {
        GraphicsPath other = OutlineOf(*c);
        const GraphicsPath before = other;
        CCurveObject::WarpZipper(&other, c.get());
        EXPECT_EQ(other, before);
    }
    auto zeroStep = line(100, 5);
    zeroStep->m_fWarpAmount = 0.5f;
    GraphicsPath empty = OutlineOf(*zeroStep);
    CCurveObject::WarpZipper(&empty, zeroStep.get());
    EXPECT_EQ(empty.GetPointCount(), 0);
}

TEST(CurveWarps, TheOutlineEffectsApplyTheWarpFirst)
{
    auto c = Square(1, 0.5f);
    GraphicsPath path = OutlineOf(*c);
    c->ApplyPathEffects(&path);
    EXPECT_EQ(path.GetPointCount(), 13);
    EXPECT_TRUE(PathHasPoint(c->m_path, PointF(25, 25)));
    // The curve's own points are never warped.
    EXPECT_EQ(c->m_pPoints[1], PointF(100, 0));
}

} // namespace
