// The curve outline per kind and the outline effects: point sequences compared point by point
// against the rules.
#include "CurveTestSupport.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using namespace curvetest;

namespace {

// A piece that continues the figure from its last point may repeat that point; the figure
// drawn is the same, so the comparisons take each run of equal points once.
std::vector<PointF> Distinct(const std::vector<PointF>& points)
{
    std::vector<PointF> out;
    for (const PointF& p : points)
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    return out;
}

// Every point as built, repeated control points included.
void ExpectEvery(const std::vector<PointF>& got, const std::vector<PointF>& want, float tolerance = 1e-3f)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, tolerance) << "point " << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, tolerance) << "point " << i;
    }
}

void ExpectPoints(const std::vector<PointF>& all, const std::vector<PointF>& want, float tolerance = 1e-3f)
{
    ExpectEvery(Distinct(all), want, tolerance);
}

}

TEST(CurveOutline, CloudMakesOneBumpPerSegment)
{
    auto open = CurveOf(CURVE_CLOUD, {{0, 0}, {20, 0}});
    // The bump bulges half the segment to the left of travel: up the page for +x.
    ExpectPoints(Outline(*open), {{0, 0}, {0, -10}, {20, -10}, {20, 0}});
    auto closed = CurveOf(CURVE_CLOUD, {{0, 0}, {20, 0}}, true);
    GraphicsPath path;
    closed->BuildPath(&path);
    ExpectPoints(PointsOf(path), {{0, 0}, {0, -10}, {20, -10}, {20, 0}, {20, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(TypesOf(path).back() & 0x80, 0x80);
    EXPECT_TRUE(Outline(*CurveOf(CURVE_CLOUD, {{5, 5}})).empty());
}

TEST(CurveOutline, BezierChainDrawsWholeSegmentsOnly)
{
    struct Case {
        int n;
        size_t drawn;
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {4, 4}, {5, 4}, {6, 4}, {7, 7}};
    for (const Case& c : cases) {
        std::vector<PointF> p;
        for (int i = 0; i < c.n; ++i)
            p.emplace_back(float(10 * i), float(i % 2 ? 10 : 0));
        auto curve = CurveOf(CURVE_BEZIER, p);
        const std::vector<PointF> got = Outline(*curve);
        ASSERT_EQ(got.size(), c.drawn) << c.n;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], p[i]) << c.n << " point " << i;
    }
}

TEST(CurveOutline, TwoPointSplinesAndArcsAreStraightLines)
{
    for (int32_t kind : {CURVE_SPLINE, CURVE_BEZIER, CURVE_BSPLINE, CURVE_ARC_CW, CURVE_ANGLE, CURVE_RECT3}) {
        auto c = CurveOf(kind, {{3, 4}, {40, 50}});
        ExpectPoints(Outline(*c), {{3, 4}, {40, 50}});
    }
}

TEST(CurveOutline, AngleSnapsItsThirdPointForGood)
{
    auto c = CurveOf(CURVE_ANGLE, {{0, 0}, {50, 50}, {52, 100}});
    ExpectPoints(Outline(*c), {{0, 0}, {50, 50}, {50, 100}});
    EXPECT_EQ(c->m_pPoints[2], PointF(50, 100));
    auto row = CurveOf(CURVE_ANGLE, {{0, 0}, {50, 50}, {100, 47}});
    Outline(*row);
    EXPECT_EQ(row->m_pPoints[2], PointF(100, 50));
}

TEST(CurveOutline, StraightLineIsAnIntegerLineSnappedToTheAxes)
{
    auto c = CurveOf(CURVE_LINE, {{10.7f, 20}, {12.9f, 80}});
    ExpectPoints(Outline(*c), {{10, 20}, {10, 80}});
    EXPECT_EQ(c->m_pPoints[1], PointF(12.9f, 80)) << "the stored points stay";
    auto level = CurveOf(CURVE_LINE, {{0, 0}, {100, 4.9f}});
    ExpectPoints(Outline(*level), {{0, 0}, {100, 0}});
}

TEST(CurveOutline, ArcSweepsByKind)
{
    // Start at 90 degrees (straight down the page), end direction at 60 degrees.
    const PointF centre(0, 0), start(0, 50);
    const PointF end(50.0f * std::cos(60.0f * 3.1415925f / 180.0f), 50.0f * std::sin(60.0f * 3.1415925f / 180.0f));
    auto cw = CurveOf(CURVE_ARC_CW, {centre, start, end});
    auto ccw = CurveOf(CURVE_ARC_CCW, {centre, start, end});
    EXPECT_NEAR(cw->GetArcSweep(centre, start, end), 330.0f, 1e-3f);
    EXPECT_NEAR(ccw->GetArcSweep(centre, start, end), -30.0f, 1e-3f);
    const std::vector<PointF> a = Outline(*cw);
    ASSERT_FALSE(a.empty());
    EXPECT_NEAR(a.front().X, 0.0f, 1e-3f);
    EXPECT_NEAR(a.front().Y, 50.0f, 1e-3f);
    EXPECT_NEAR(a.back().X, end.X, 1e-2f);
    EXPECT_NEAR(a.back().Y, end.Y, 1e-2f);
    EXPECT_EQ(a.size(), 13u) << "330 degrees take four Bezier runs";
    EXPECT_EQ(Outline(*ccw).size(), 4u) << "30 degrees take one";
    // A zero sweep stays zero.
    EXPECT_EQ(cw->GetArcSweep(centre, start, start), 0.0f);
}

TEST(CurveOutline, ClosedArcIsAPie)
{
    auto c = CurveOf(CURVE_ARC_CCW, {{0, 0}, {50, 0}, {0, -50}}, true);
    GraphicsPath path;
    c->BuildPath(&path);
    const std::vector<PointF> p = Distinct(PointsOf(path));
    const std::vector<BYTE> t = TypesOf(path);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_NEAR(p[3].X, 0.0f, 1e-3f);
    EXPECT_NEAR(p[3].Y, -50.0f, 1e-3f);
    EXPECT_EQ(p[4], PointF(0, 0)) << "back to the centre";
    EXPECT_EQ(p.back(), PointF(50, 0)) << "and out to the start";
    EXPECT_EQ(t.back(), 0x81);
}

TEST(CurveOutline, ThreePointRectangleOnBothSides)
{
    const float w = std::sqrt(20.0f * 20.0f + 50.0f * 50.0f);
    auto below = CurveOf(CURVE_RECT3, {{0, 0}, {100, 0}, {120, 50}});
    GraphicsPath path;
    below->BuildPath(&path);
    ExpectPoints(PointsOf(path), {{0, 0}, {0, w}, {100, w}, {100, 0}});
    EXPECT_EQ(TypesOf(path).back() & 0x80, 0x80);
    EXPECT_TRUE(below->m_bClosed);
    auto above = CurveOf(CURVE_RECT3, {{0, 0}, {100, 0}, {80, 50}});
    ExpectPoints(Outline(*above), {{0, 0}, {0, -w}, {100, -w}, {100, 0}});
    // A slanted first side: the far side lies toward the third point's x.
    auto slant = CurveOf(CURVE_RECT3, {{0, 0}, {30, 40}, {70, 10}});   // side 50 long, w = 50
    ExpectPoints(Outline(*slant), {{0, 0}, {40, -30}, {70, 10}, {30, 40}});
}

TEST(CurveOutline, ThreePointEllipseRunsThroughTheSideMidpoints)
{
    auto c = CurveOf(CURVE_ELLIPSE3, {{0, 0}, {100, 0}, {100, 40}});
    GraphicsPath path;
    c->BuildPath(&path);
    const std::vector<PointF> p = PointsOf(path);
    ASSERT_EQ(p.size(), 13u);
    // C0 = (0, 40), C1 = (100, 40).
    EXPECT_EQ(p[0], PointF(100, 20));
    EXPECT_EQ(p[3], PointF(50, 0));
    EXPECT_EQ(p[6], PointF(0, 20));
    EXPECT_EQ(p[9], PointF(50, 40));
    EXPECT_EQ(p[12], PointF(100, 20));
    EXPECT_NEAR(p[1].X, 100.0f, 1e-4f);
    EXPECT_NEAR(p[1].Y, 8.0f, 1e-4f);
    EXPECT_NEAR(p[2].X, 75.0f, 1e-4f);
    EXPECT_TRUE(c->m_bClosed);
}

TEST(CurveOutline, BSplineChainsMidpoints)
{
    auto five = CurveOf(CURVE_BSPLINE, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}});
    // m0 = (25, 10); 5 + 1 is divisible by 3, so P3 is appended and stands before the end.
    ExpectEvery(Outline(*five), {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {30, 10}, {30, 10}, {40, 0}});
    auto six = CurveOf(CURVE_BSPLINE, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}, {50, 5}});
    ExpectEvery(Outline(*six), {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {30, 10}, {40, 0}, {50, 5}});
    auto three = CurveOf(CURVE_BSPLINE, {{0, 0}, {10, 20}, {30, 0}});
    ExpectEvery(Outline(*three), {{0, 0}, {10, 20}, {10, 20}, {30, 0}});
    auto closed = CurveOf(CURVE_BSPLINE, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}, {50, 5}}, true);
    const std::vector<PointF> c = Outline(*closed);
    ASSERT_EQ(c.size(), 10u);
    EXPECT_NEAR(c[7].X, 1.34f * 50 - 0.34f * 40, 1e-3f);
    EXPECT_NEAR(c[8].X, -0.34f * 10, 1e-3f);
    EXPECT_EQ(c[9], PointF(0, 0));
}

TEST(CurveOutline, TypedPathAndReversal)
{
    auto typed = CurveOf(CURVE_PATH, {{0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(Outline(*typed).empty()) << "no types, no outline";
    const PointF p[3] = {{0, 0}, {10, 0}, {10, 10}};
    const BYTE t[3] = {0, 1, 0x81};
    typed->SetPointsAndTypes(3, p, t);
    GraphicsPath path;
    path.AddLine(90, 90, 95, 95);
    typed->BuildPath(&path);
    // The typed path replaces what was there.
    ExpectPoints(PointsOf(path), {{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(TypesOf(path), (std::vector<BYTE>{0, 1, 0x81}));

    auto back = CurveOf(CURVE_POLYLINE, {{0, 0}, {10, 0}, {10, 10}});
    back->m_bReversed = TRUE;
    ExpectPoints(Outline(*back), {{10, 10}, {10, 0}, {0, 0}});
}

TEST(CurveOutline, StoredOutlineIsInPageUnits)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {10, 5}});
    c->m_rcBounds = CRect(100, 200, 110, 205);
    GraphicsPath path;
    c->BuildPath(&path);
    // The build leaves a local copy.
    ExpectPoints(PointsOf(c->m_path), {{0, 0}, {10, 5}});
    c->ApplyPathEffects(&path);
    ExpectPoints(PointsOf(c->m_path), {{100, 200}, {110, 205}});
    ExpectPoints(PointsOf(path), {{0, 0}, {10, 5}});
    c->m_nFillMode = 1;
    c->ApplyPathEffects(&path);
    EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeWinding);
}

TEST(CurveOutline, JoinedPivotCopiesBecomeTheCurve)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}});
    c->m_rcBounds = CRect(0, 0, 40, 0);
    c->m_nCopyPreset = 0;
    c->m_bCopyConnect = TRUE;
    c->m_nCopyAngleStep = 90;
    c->m_nCopyTotalAngle = 270;
    GraphicsPath path;
    c->BuildPath(&path);
    c->ApplyPathEffects(&path);
    EXPECT_EQ(c->m_nCurveKind, CURVE_PATH);
    EXPECT_TRUE(c->m_bClosed);
    EXPECT_EQ(c->m_nCopyPreset, -1);
    const int32_t stored = c->m_nPoints;
    EXPECT_GT(stored, 2);
    ASSERT_NE(c->m_pTypes, nullptr);
    // The second pass adds no copies.
    GraphicsPath again;
    c->BuildPath(&again);
    c->ApplyPathEffects(&again);
    EXPECT_EQ(again.GetPointCount(), stored);
}

TEST(CurveOutline, GroupMaskWithoutClipModeClipsNothing)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {40, 0}});
    c->m_bClipByObject = TRUE;
    c->m_bClipMask = TRUE;
    c->m_nClipMode = 0;
    Gdiplus::Bitmap bitmap(20, 20);
    Gdiplus::Graphics g(&bitmap);
    c->ApplyClipByGroup(&g);
    EXPECT_TRUE(g.IsClipEmpty() == FALSE);
    EXPECT_TRUE(g.IsVisible(5, 5));
}

TEST(CurveOutline, ExtrusionFacesJoinTheOutlineToItsMovedCopy)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {10, 0}, {10, 10}});
    c->m_n3DScale = 10;
    c->m_n3DAxisX = 5;
    c->m_n3DAxisY = 5;
    GraphicsPath path;
    c->BuildExtrudedPath(&path);
    // Two side faces (one per straight piece), no closing face for an open curve, the front.
    ExpectEvery(PointsOf(path), {{0, 0}, {10, 0}, {15, 5}, {5, 5},
                                 {10, 0}, {10, 10}, {15, 15}, {15, 5},
                                 {0, 0}, {10, 0}, {10, 10}});
    const std::vector<BYTE> t = TypesOf(path);
    EXPECT_EQ(t[3], 0x81);
    EXPECT_EQ(t[8], 0);
    c->BuildExtrudedPath(nullptr);
}

TEST(CurveOutline, RepeatCopiesShrinkTowardTheOffsetCorner)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true);
    c->m_rcBounds = CRect(0, 0, 100, 50);
    c->m_fRepeatStep = 1.0f;
    c->m_nRepeatCount = 2;
    GraphicsPath path;
    c->AddRepeatCopies(&path);
    const std::vector<PointF> p = PointsOf(path);
    ASSERT_EQ(p.size(), 8u);
    // Copy i: e = 0.1 i, scale 1 - 0.1 e, moved by 0.05 e (100, 50).
    EXPECT_NEAR(p[2].X, 99.5f, 1e-4f);
    EXPECT_NEAR(p[2].Y, 49.75f, 1e-4f);
    EXPECT_NEAR(p[6].X, 99.0f, 1e-4f);
    EXPECT_NEAR(p[6].Y, 49.5f, 1e-4f);
    EXPECT_NEAR(p[4].X, 1.0f, 1e-4f);
    c->m_bRepeatFilled = TRUE;
    GraphicsPath none;
    c->AddRepeatCopies(&none);
    EXPECT_EQ(none.GetPointCount(), 0) << "filled repeats are the fill painter's";
}
