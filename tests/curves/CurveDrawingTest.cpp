// Drawing curves with the pointer on a headless page: presses, moves and releases per tool
// kind, closing, the polyline's axis snap, the Bezier tool's mirrored handles, continuing an
// open curve and one undo step per curve.
#include "curves/CCurveObject.h"
#include "support/PointerPageFixture.h"

#include <memory>
#include <vector>

namespace {

// Drives the view's pointer handlers with page positions and reads the outcome from the page's
// objects, the tool's own point buffer and the undo list.
class CurveDrawing : public PointerPageTest {
public:
    // Has to run before the first press of a stroke. Mode and group are the same for all the curve
    // tools used here, and only the kind selects between them.
    void Arm(int32_t kind)
    {
        m_view.m_nToolMode = 2;
        m_view.m_nToolGroup = 3;
        m_view.m_nToolKind = kind;
    }
    // The move stays on the pressed point, so the tool sees a pointer position before the release
    // but no drag.
    void Click(CPoint p)
    {
        Press(p);
        Move(p);
        Release(p);
    }
    // Follows the order in which Windows sends a double-click: a complete click, then the
    // double-click message in place of the second press, then its release. The tool therefore
    // handles an ordinary click at p before it is told to end the curve.
    void DoubleClick(CPoint p)
    {
        Click(p);
        m_view.OnLButtonDblClk(MK_LBUTTON, Client(p));
        Release(p);
    }
    std::vector<CCurveObject*> Curves() { return ObjectsOf<CCurveObject>(); }
    // Curve points are stored relative to the top left of the bounds, so that corner is added
    // back. The casts cut off fractions, which suits the whole-number positions these tests use.
    std::vector<CPoint> PagePoints(const CCurveObject& c)
    {
        std::vector<CPoint> points;
        for (int i = 0; i < c.m_nPoints; ++i)
            points.emplace_back(int(c.m_pPoints[i].X) + c.m_rcBounds.left, int(c.m_pPoints[i].Y) + c.m_rcBounds.top);
        return points;
    }
    int Steps() const { return m_view.GetUndoIndex(); }
};

}

TEST_F(CurveDrawing, FreehandStrokeIsThinnedAndCloses)
{
    Arm(CURVE_FREEHAND);
    m_view.m_nSmoothStep = 15;
    Press({100, 100});
    // Moves come every 2 units, far closer than the smoothing step of 15, so most of them have to
    // be dropped.
    for (int x = 102; x <= 200; x += 2)
        Move({x, 100});
    for (int y = 102; y <= 200; y += 2)
        Move({200, y});
    Move({150, 200});
    Move({102, 102});   // within 3 of the start
    Release({102, 102});
    const std::vector<CCurveObject*> curves = Curves();
    ASSERT_EQ(curves.size(), 1u);
    const CCurveObject& c = *curves[0];
    EXPECT_EQ(c.m_nCurveKind, CURVE_FREEHAND);
    EXPECT_TRUE(c.m_bClosed) << "the stroke ends on its start";
    const std::vector<CPoint> p = PagePoints(c);
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(p[0], CPoint(100, 100));
    // Kept points lie more than 15 apart along the run: 100 -> 116 -> 132 ...
    EXPECT_EQ(p[1], CPoint(116, 100));
    EXPECT_EQ(p[2], CPoint(132, 100));
    EXPECT_TRUE(c.m_bSelected);
    EXPECT_EQ(m_view.m_pCurrent, &c);
    EXPECT_EQ(Steps(), 1) << "one creation step";
    EXPECT_EQ(m_view.GetUndoStep(0).nAction, 4);
}

TEST_F(CurveDrawing, FreehandLastPointReplacesANearKeptOne)
{
    Arm(CURVE_FREEHAND);
    m_view.m_nSmoothStep = 15;
    Press({100, 100});
    Move({120, 100});
    Move({140, 100});
    Move({149, 100});   // 9 from the last kept point
    Release({149, 100});
    // 149 is less than 15 from 140, so it takes that point's place instead of being added. The
    // stroke still ends where the pointer was released.
    ASSERT_EQ(Curves().size(), 1u);
    EXPECT_EQ(PagePoints(*Curves()[0]), (std::vector<CPoint>{{100, 100}, {120, 100}, {149, 100}}));
    // A click without a drag draws nothing.
    Click({400, 400});
    EXPECT_EQ(Curves().size(), 1u);
}

TEST_F(CurveDrawing, PolylineSnapsItsSegmentsAndEndsByDoubleClick)
{
    Arm(CURVE_POLYLINE);
    Press({100, 100});
    Move({103, 200});
    Release({103, 200});
    ASSERT_EQ(Curves().size(), 1u);
    CCurveObject* c = Curves()[0];
    EXPECT_EQ(PagePoints(*c), (std::vector<CPoint>{{100, 100}, {100, 200}})) << "x snaps within 5";
    EXPECT_EQ(Steps(), 0) << "nothing recorded while the curve is drawn";
    // The snap works on either axis and against the previous point: y 203 is 3 off the 200 of the
    // last corner and becomes 200.
    Click({300, 203});
    EXPECT_EQ(PagePoints(*c), (std::vector<CPoint>{{100, 100}, {100, 200}, {300, 200}}));
    // The click inside the double-click would normally add a corner. At 1 and 2 units from (300,
    // 200) it adds none, so the count stays at 3.
    DoubleClick({301, 202});   // within 2 of the last point: no new point
    EXPECT_EQ(c->m_nPoints, 3);
    EXPECT_FALSE(c->m_bClosed);
    EXPECT_TRUE(c->m_bSelected);
    EXPECT_FALSE(c->m_bEditNodes);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(m_view.GetUndoStep(0).nAction, 4);
    EXPECT_FALSE(m_view.m_bObjectStarted);
}

TEST_F(CurveDrawing, PolylineClosesBackAtItsStart)
{
    Arm(CURVE_POLYLINE);
    Press({100, 100});
    Move({200, 100});
    Release({200, 100});
    Click({200, 200});
    Click({100, 200});
    // 3 units off the start on both axes: this click closes the curve and adds no point, which
    // leaves the four corners. No double-click is needed to finish.
    Click({103, 103});
    ASSERT_EQ(Curves().size(), 1u);
    CCurveObject* c = Curves()[0];
    EXPECT_TRUE(c->m_bClosed);
    EXPECT_EQ(c->m_nPoints, 4);
    EXPECT_FALSE(m_view.m_bDrawing);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(CurveDrawing, TwoAndThreePointKindsFinishByThemselves)
{
    struct Case {
        int32_t kind;
        int points;
    } cases[] = {{CURVE_LINE, 2}, {CURVE_ARC_CW, 3}, {CURVE_ANGLE, 3}, {CURVE_RECT3, 3}, {CURVE_ELLIPSE3, 3}};
    int made = 0;
    for (const Case& t : cases) {
        Arm(t.kind);
        // Each curve is drawn 150 lower than the one before, well away from its end, because a
        // press near the last point of an open curve would continue that curve.
        const int y = 100 + 150 * made;
        Press({100, y});
        Move({200, y});
        Release({200, y});
        // Two-point kinds are complete at the release of the first drag; the others need one more
        // click for their third point.
        if (t.points == 3)
            Click({220, y + 60});
        ++made;
        const std::vector<CCurveObject*> curves = Curves();
        ASSERT_EQ(int(curves.size()), made) << t.kind;
        EXPECT_EQ(curves.back()->m_nPoints, t.points) << t.kind;
        EXPECT_EQ(curves.back()->m_nCurveKind, t.kind);
        EXPECT_FALSE(m_view.m_bObjectStarted) << t.kind;
        EXPECT_EQ(Steps(), made) << "one creation step each";
    }
}

TEST_F(CurveDrawing, BezierHandlesMirrorAboutTheirAnchor)
{
    Arm(CURVE_BEZIER);
    Press({100, 100});
    Move({150, 60});
    Release({150, 60});
    ASSERT_EQ(Curves().size(), 1u);
    CCurveObject* c = Curves()[0];
    // The chain's creation, then the anchor's change chained to it.
    ASSERT_EQ(Steps(), 2);
    EXPECT_EQ(m_view.GetUndoStep(0).nAction, 4);
    EXPECT_EQ(m_view.GetUndoStep(1).nAction, 3);
    EXPECT_TRUE(m_view.GetUndoStep(1).bChained);
    EXPECT_TRUE(c->m_bBezierHandles);
    // The next anchor, dragged out: its outgoing handle follows the pointer, the incoming one
    // mirrors it about the anchor.
    Press({300, 100});
    Move({340, 130});
    EXPECT_EQ(m_view.m_aPoints[4], CPoint(340, 130));
    // The pointer is (40, 30) from the anchor (300, 100), so the incoming handle is (300 - 40, 100
    // - 30) = (260, 70). The anchor lies between the two in the buffer, at index 3.
    EXPECT_EQ(m_view.m_aPoints[2], CPoint(260, 70));
    Release({340, 130});
    // The curve ends at the anchor. The outgoing handle (340, 130) is not among its points yet and
    // is held only in the tool's buffer, as it belongs to the next segment.
    EXPECT_EQ(PagePoints(*c), (std::vector<CPoint>{{100, 100}, {150, 60}, {260, 70}, {300, 100}}));
    // A double-click ends the chain without a creation step of its own.
    const int before = Steps();
    // The message is sent directly because the DoubleClick helper would first press and release
    // once more, which is input to the chain itself.
    m_view.OnLButtonDblClk(MK_LBUTTON, Client({340, 130}));
    EXPECT_EQ(Steps(), before);
    EXPECT_FALSE(c->m_bBezierHandles);
    EXPECT_EQ(c->m_nCurveKind, CURVE_BEZIER);
}

TEST_F(CurveDrawing, BezierClosesOnItsFirstAnchor)
{
    Arm(CURVE_BEZIER);
    Press({100, 100});
    Move({150, 60});
    Release({150, 60});
    Press({300, 100});
    Move({320, 140});
    Release({320, 140});
    // 2 units from the first anchor, near enough to close the chain instead of placing a new
    // anchor.
    Press({102, 102});
    Move({90, 140});
    Release({90, 140});
    ASSERT_EQ(Curves().size(), 1u);
    CCurveObject* c = Curves()[0];
    EXPECT_TRUE(c->m_bClosed);
    // Two segments, out to (300, 100) and back: 1 + 3 * 2 points. The last one is the first anchor
    // exactly, not the pressed (102, 102).
    EXPECT_EQ(c->m_nPoints, 7);
    EXPECT_EQ(c->m_pPoints[6], c->m_pPoints[0]);
    EXPECT_FALSE(m_view.m_bDrawing);
}

TEST_F(CurveDrawing, OpenCurveIsContinuedFromItsLastPoint)
{
    Arm(CURVE_POLYLINE);
    Press({100, 100});
    Move({200, 100});
    Release({200, 100});
    DoubleClick({200, 100});
    ASSERT_EQ(Curves().size(), 1u);
    CCurveObject* c = Curves()[0];
    ASSERT_EQ(c->m_nPoints, 2);
    // A new stroke from the end goes on with the same curve, recorded as a change.
    Press({202, 101});
    Move({200, 250});
    Release({200, 250});
    DoubleClick({200, 250});
    EXPECT_EQ(Curves().size(), 1u);
    EXPECT_EQ(PagePoints(*c), (std::vector<CPoint>{{100, 100}, {200, 100}, {200, 250}}));
    EXPECT_EQ(Steps(), 2);
    // Action 3 is a change, against the 4 recorded when the curve was created, so the continuation
    // can be undone on its own.
    EXPECT_EQ(m_view.GetUndoStep(1).nAction, 3);
}

TEST_F(CurveDrawing, CurveLongerThanTheToolBufferIsNotContinued)
{
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < 8100; ++i)
        p.emplace_back(float(i % 1000), float(i / 1000) * 10.0f);
    auto* long_ = new CCurveObject(p.data(), int32_t(p.size()), CURVE_POLYLINE, 0, 1.0f, 0, 0, 0);
    m_view.m_objects.AddTail(long_);
    // Makes the long curve the current one, and the press below lands exactly on its last point,
    // (99, 80), so only its length keeps it from being continued.
    m_view.m_pCurrent = long_;
    const Gdiplus::PointF last = p.back();
    Arm(CURVE_POLYLINE);
    Press({int(last.X), int(last.Y)});
    EXPECT_FALSE(m_view.m_bObjectStarted);
    // The buffer holds just the pressed point; none of the 8100 points were loaded into it.
    EXPECT_EQ(m_view.m_nPoints, 1);
}

TEST_F(CurveDrawing, GetAndApplyStyleCarryTheBrushAndTheArrowSwitchesFromCurveToCurve)
{
    Gdiplus::PointF a[3] = {{10, 10}, {60, 10}, {60, 60}};
    // The fourth argument is the stroke style, 2 here and 0 on the target, so the copy of
    // m_nStrokeStyle shows as well.
    auto* source = new CCurveObject(a, 3, CURVE_FREEHAND, 2, 1.0f, 0, 0, 0);
    auto* target = new CCurveObject(a, 3, CURVE_FREEHAND, 0, 1.0f, 0, 0, 0);
    source->m_nBrushMode = 3;
    source->m_fBrushWidth = 12.5f;
    source->m_strPatternSymbolFile = "brushes.lib";
    source->m_nPatternSymbol = 4;
    source->m_nArtisticScaleType = 2;
    source->m_nArtisticWidthPercent = 70;
    source->m_nBristleRings = 5;
    source->m_fBristleCount = 12.0f;
    source->m_bScatterRotate = TRUE;
    source->m_nBrushStep = 9;
    source->m_bStartArrow = TRUE;
    source->m_bEndArrow = FALSE;
    // Set against the source's FALSE, so the test also proves that a switch is turned off by the
    // copy and not only on.
    target->m_bEndArrow = TRUE;
    m_view.m_objects.AddTail(source);
    m_view.m_objects.AddTail(target);
    // OnGetStyle takes no argument and reads from the current object, so the source has to be
    // current first. The target is passed to ApplyCopiedStyle directly and need not be selected.
    m_view.m_pCurrent = source;
    m_view.OnGetStyle();
    m_view.ApplyCopiedStyle(target);

    EXPECT_EQ(target->m_nBrushMode, 3);
    EXPECT_EQ(target->m_nStrokeStyle, 2);
    EXPECT_EQ(target->m_fBrushWidth, 12.5f);
    EXPECT_EQ(target->m_strPatternSymbolFile, CString("brushes.lib"));
    EXPECT_EQ(target->m_nPatternSymbol, 4);
    EXPECT_EQ(target->m_nArtisticScaleType, 2);
    EXPECT_EQ(target->m_nArtisticWidthPercent, 70);
    EXPECT_EQ(target->m_nBristleRings, 5);
    EXPECT_EQ(target->m_fBristleCount, 12.0f);
    EXPECT_TRUE(target->m_bScatterRotate);
    EXPECT_EQ(target->m_nBrushStep, 9);
    // The extra settings of a curve's style are its arrowhead switches.
    EXPECT_TRUE(target->m_bStartArrow);
    EXPECT_FALSE(target->m_bEndArrow);
}
