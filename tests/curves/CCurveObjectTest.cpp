// The curve object: defaults, the closing rules of the constructors and setters, bounds, the
// rescale to a rectangle and the deep copy.
#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::PointF;
using namespace curvetest;

TEST(CCurveObject, DefaultsOfTheDefaultConstructor)
{
    const CCurveObject c;
    EXPECT_EQ(c.m_nKind, 5);
    EXPECT_EQ(c.m_nCurveKind, CURVE_FREEHAND);
    // Count and pointer agree: without points there is no array either.
    EXPECT_EQ(c.m_nPoints, 0);
    EXPECT_EQ(c.m_pPoints, nullptr);
    EXPECT_EQ(c.m_clrFill, RGB(127, 127, 127));
    EXPECT_EQ(c.m_clrFill2, RGB(216, 228, 248));
    EXPECT_EQ(c.m_clrLine2, RGB(255, 255, 255));
    EXPECT_EQ(c.m_fLineWidth, 1.0f);
    EXPECT_EQ(c.m_fLine2Width, 2.0f);
    EXPECT_EQ(c.m_nPatternSymbol, -1);
    EXPECT_EQ(c.m_nBrushStep, 1);
    EXPECT_EQ(c.m_nGradientMid1, 50);
    EXPECT_EQ(c.m_nPatternTileW, 40);
    EXPECT_EQ(c.m_n3DPreset, 1);
    EXPECT_EQ(c.m_nRevolveEndAngle, 360);
    EXPECT_EQ(c.m_nRevolveTilt, 35);
    EXPECT_EQ(c.m_nStartArrowHeight, 8);
    EXPECT_EQ(c.m_nArtisticWidthPercent, 100);
    EXPECT_EQ(c.m_fToolWidth, 10.0f);
    EXPECT_EQ(c.m_nSelectedNode, -1);
    EXPECT_TRUE(c.m_bRepeatEvenSteps);
    EXPECT_FALSE(c.m_strId.IsEmpty());
    // The temporary is built while c still exists, so two default-constructed curves must have
    // different identifiers.
    EXPECT_NE(CCurveObject().m_strId, c.m_strId);
}

TEST(CCurveObject, ConstructorClosesWithinLessThanFourUnits)
{
    struct Case {
        int32_t kind;
        float gap;
        bool closed;
        // Points left after construction. A closed polyline drops its last point, which would
        // repeat the first, so 4 become 3; a closed Bezier keeps all 4, its last point moved onto
        // the first.
        int32_t points;
    } cases[] = {
        {CURVE_POLYLINE, 3.9f, true, 3},
        {CURVE_BEZIER, 3.9f, true, 4},
        {CURVE_POLYLINE, 4.0f, false, 4},
        {CURVE_BEZIER, 4.0f, false, 4},
    };
    for (const Case& t : cases) {
        // Built anew for every case because the constructor writes the closing point back into
        // this array; a shared array would carry the closed end into the next case.
        PointF p[4] = {{100, 100}, {200, 100}, {200, 200}, {100 + t.gap, 100 + t.gap}};
        const CCurveObject c(p, 4, t.kind, 0, 1.0f, 0, 0, 0);
        EXPECT_EQ(bool(c.m_bClosed), t.closed) << t.kind << " " << t.gap;
        EXPECT_EQ(c.m_nPoints, t.points) << t.kind << " " << t.gap;
        if (t.closed) {
            EXPECT_EQ(p[3], p[0]) << "the caller's array is closed too";
            if (t.kind == CURVE_BEZIER) {
                EXPECT_EQ(c.m_pPoints[3], c.m_pPoints[0]);
            }
        }
        EXPECT_EQ(c.m_rcBounds.left, 100);
        EXPECT_EQ(c.m_pPoints[0], PointF(0, 0)) << "points are local to the bounds";
    }
    // Three points whose ends coincide stay open.
    PointF three[3] = {{0, 0}, {50, 50}, {0, 0}};
    // Four points are enough to close, three are not, even with a gap of 0.
    EXPECT_FALSE(CCurveObject(three, 3, CURVE_POLYLINE, 0, 1.0f, 0, 0, 0).m_bClosed);
}

TEST(CCurveObject, ConstructorPlacesTheCurveOnTruncatedBounds)
{
    PointF p[3] = {{10.7f, 20.2f}, {50.9f, -5.5f}, {30.0f, 60.8f}};
    const CCurveObject c(p, 3, CURVE_SPLINE, 4, 2.5f, 2, RGB(1, 2, 3), RGB(4, 5, 6));
    // Truncation goes towards zero: 10.7 becomes 10 and -5.5 becomes -5, not -6. A point can
    // therefore lie slightly outside the bounds.
    EXPECT_EQ(c.m_rcBounds, CRect(10, -5, 50, 60));
    // The middle of the truncated bounds in whole numbers: (10 + 50) / 2 = 30 and (-5 + 60) / 2 =
    // 27.
    EXPECT_EQ(c.m_ptRotateCenter, CPoint(30, 27));
    // Local points keep their fractions, as only the truncated corner is subtracted: 50.9 - 10 =
    // 40.9 and -5.5 + 5 = -0.5.
    EXPECT_EQ(c.m_pPoints[1], PointF(40.9f, -0.5f));
    // The last perspective corner is the local bottom right, that is the width 40 and the height
    // 65 of the bounds.
    EXPECT_EQ(c.m_ptPerspective[3], PointF(40, 65));
    // This constructor takes no types, so the entries hold the marker for none.
    EXPECT_EQ(c.m_pTypes[2], kNoPointType);
    EXPECT_EQ(c.m_nStrokeStyle, 4);
    EXPECT_EQ(c.m_clrFill, RGB(4, 5, 6));
}

TEST(CCurveObject, TypedPathConstructor)
{
    const PointF p[3] = {{110, 220}, {150, 220}, {150, 260}};
    const BYTE t[3] = {0, 1, 0x81};
    // The last four arguments are left, top, right and bottom. They are taken as given, although
    // the points span only 110 to 150 by 220 to 260.
    const CCurveObject c(p, t, 3, 2.0f, 1, RGB(9, 9, 9), 100, 200, 160, 270);
    EXPECT_EQ(c.m_nCurveKind, CURVE_PATH);
    EXPECT_EQ(c.m_rcBounds, CRect(100, 200, 160, 270));
    EXPECT_EQ(c.m_ptRotateCenter, CPoint(130, 235));
    // Local to the given corner, not to the points' own minimum: 110 - 100 = 10 and 220 - 200 =
    // 20.
    EXPECT_EQ(c.m_pPoints[0], PointF(10, 20));
    // 0x81 is a line point with the GDI+ close-subpath flag; the flag has to survive the copy.
    EXPECT_EQ(c.m_pTypes[2], 0x81);
    // Differs from the default constructor, which sets this colour to white.
    EXPECT_EQ(c.m_clrLine2, RGB(255, 255, 0));
}

TEST(CCurveObject, SetPointsClosesWithinFourUnitsAndKeepsTheRotationCentre)
{
    CCurveObject c;
    c.m_nCurveKind = CURVE_POLYLINE;
    c.m_ptRotateCenter = CPoint(7, 7);
    // The gap is exactly 4 on both axes, which the constructor would leave open.
    const CPoint p[4] = {{100, 100}, {200, 100}, {200, 200}, {104, 104}};
    c.SetPoints(4, p);
    EXPECT_TRUE(c.m_bClosed) << "at most 4 units closes here";
    EXPECT_EQ(c.m_nPoints, 3);
    EXPECT_EQ(c.m_rcBounds, CRect(100, 100, 200, 200));
    // Unlike the constructors, SetPoints does not move the centre to the middle of the new bounds.
    EXPECT_EQ(c.m_ptRotateCenter, CPoint(7, 7));

    CCurveObject empty;
    empty.SetPoints(0, nullptr);
    // No point narrows the starting extremes, so the result is an inverted box with left beyond
    // right. Code that reads the bounds of an empty curve has to expect this.
    EXPECT_EQ(empty.m_rcBounds, CRect(60000, 60000, -10000, -10000));
    EXPECT_EQ(empty.m_nPoints, 0);

    CCurveObject three;
    const CPoint q[3] = {{0, 0}, {50, 50}, {0, 0}};
    three.SetPoints(3, q);
    EXPECT_FALSE(three.m_bClosed);
}

TEST(CCurveObject, SetPointsAndTypesKeepsOneTypePerPoint)
{
    const PointF p[2] = {{1, 2}, {3, 4}};
    auto bezier = CurveOf(CURVE_BEZIER, {{0, 0}});
    // A null type array is accepted. For a Bezier an array is still made and filled with the
    // marker, while for CURVE_PATH the pointer stays null, so readers of m_pTypes must allow for
    // both.
    bezier->SetPointsAndTypes(2, p, nullptr);
    ASSERT_NE(bezier->m_pTypes, nullptr);
    EXPECT_EQ(bezier->m_pTypes[1], kNoPointType);
    auto typed = CurveOf(CURVE_PATH, {{0, 0}});
    typed->SetPointsAndTypes(2, p, nullptr);
    EXPECT_EQ(typed->m_pTypes, nullptr) << "a typed path given no types has none";
    const BYTE t[2] = {0, 1};
    // Types can be supplied later on the same object and replace the missing array.
    typed->SetPointsAndTypes(2, p, t);
    EXPECT_EQ(typed->m_pTypes[1], 1);
}

TEST(CCurveObject, RecalcBoundsStartsItsMaximaAtZero)
{
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {20, 10}});
    c->m_rcBounds = CRect(-100, -50, -80, -40);
    c->RecalcBounds();
    // The points lie at x -100 and -80 and at y -50 and -40, all below the starting maximum of 0,
    // so right and bottom come out as 0.
    EXPECT_EQ(c->m_rcBounds, CRect(-100, -50, 0, 0));
    EXPECT_EQ(c->m_pPoints[1], PointF(20, 10));

    auto d = CurveOf(CURVE_POLYLINE, {{5.5f, 3}, {20, 10}});
    d->m_rcBounds = CRect(100, 100, 150, 150);
    d->RecalcBounds();
    // The first point lies at (105.5, 103) and the second at (120, 110); left is truncated to 105.
    // The old right and bottom of 150 play no part.
    EXPECT_EQ(d->m_rcBounds, CRect(105, 103, 120, 110));
    // The points are rebased to the new corner so that they stay in place: 105 + 0.5 is still
    // 105.5.
    EXPECT_EQ(d->m_pPoints[0], PointF(0.5f, 0));
    EXPECT_EQ(d->m_ptPerspective[3], PointF(15, 7));
}

TEST(CCurveObject, ScaleToRect)
{
    // A curve without outline effects answers its box grown by 2 on every side.
    auto c = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 50}});
    c->m_rcBounds = CRect(10, 10, 110, 60);
    Gdiplus::GraphicsPath path;
    c->BuildPath(&path);
    const CRect r = c->GetBoundingRect();
    ASSERT_EQ(r, CRect(8, 8, 112, 62));

    // Same size: only the bounds move.
    c->ScaleToRect(r.left + 5, r.top + 7, r.right + 5, r.bottom + 7);
    EXPECT_EQ(c->m_rcBounds, CRect(15, 17, 115, 67));
    EXPECT_EQ(c->m_pPoints[1], PointF(100, 50));

    // Only the height changes: left and right stay whatever the new left says.
    auto h = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 50}});
    h->m_rcBounds = CRect(10, 10, 110, 60);
    h->BuildPath(&path);
    // The centres used below are half of each outer height: 54 / 2 = 27 before and 104 / 2 = 52
    // after.
    h->ScaleToRect(40, 8, 144, 112);   // 104 wide as before, 104 high instead of 54
    EXPECT_EQ(h->m_rcBounds.left, 10);
    EXPECT_EQ(h->m_rcBounds.right, 110);
    // sy = 104/54; old centre y 27, new 52: y 50 -> 52 + trunc(23 sy) = 52 + 44 = 96.
    EXPECT_EQ(h->m_pPoints[1].Y, 96.0f);
    EXPECT_EQ(h->m_pPoints[1].X, 100.0f);
    // Bounds: cy = 8 + 52 = 60, top = trunc(60 - sy * 50 / 2) = 11, bottom = trunc(60 + 48.1) = 108.
    EXPECT_EQ(h->m_rcBounds.top, 11);
    EXPECT_EQ(h->m_rcBounds.bottom, 108);
}

TEST(CCurveObject, CopyOwnsItsArrays)
{
    auto c = CurveOf(CURVE_POLYLINE, {{1, 2}, {3, 4}});
    // Give the source values that differ from the defaults, so that the checks can tell copied
    // members from reset ones.
    c->m_nToolStrokePoints = 3;
    c->m_aToolStroke[0] = PointF(9, 9);
    c->m_fToolWidth = 33.0f;
    c->m_nBrushNodes = 2;
    CCurveObject copy(*c);
    // Writing through the copy must leave the source unchanged, which holds only if both arrays
    // were duplicated and not just their pointers.
    copy.m_pPoints[0] = PointF(50, 50);
    copy.m_pTypes[0] = 0;
    EXPECT_EQ(c->m_pPoints[0], PointF(1, 2));
    EXPECT_EQ(c->m_pTypes[0], kNoPointType);
    EXPECT_NE(copy.m_strId, c->m_strId);
    // The counts are carried over, while the stroke's coordinates and the tool width return to
    // their defaults.
    EXPECT_EQ(copy.m_nToolStrokePoints, 3);
    EXPECT_EQ(copy.m_nBrushNodes, 2);
    EXPECT_EQ(copy.m_aToolStroke[0], PointF(0, 0)) << "the tool stroke starts empty";
    EXPECT_EQ(copy.m_fToolWidth, 10.0f);
    EXPECT_EQ(copy.m_path.GetPointCount(), 0);
}
