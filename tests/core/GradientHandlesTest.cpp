// The interactive gradient handles: placement, painting, hit order, drags with their snap
// and clamps, and recolouring.
#include "core/GradientHandles.h"
#include "core/CDiagramObject.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "tests/core/TestObjects.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

// The default tolerance suits plain arithmetic; callers pass a wider one where trigonometry or
// curves add rounding.
void ExpectPoint(PointF actual, float x, float y, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

// The centre of the box of a recorded call's points.
PointF CentreOf(const GraphicsCall& call)
{
    // The first point seeds the box, so the call must have at least one. Control points of an
    // upright ellipse stay within its box, so this finds the centre of circles as well as squares.
    float minX = call.points[0].X, maxX = minX, minY = call.points[0].Y, maxY = minY;
    for (const PointF& p : call.points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return PointF((minX + maxX) / 2, (minY + maxY) / 2);
}

// An object with a two-colour gradient whose handles are placed by hand.
TestObject TwoColour(int32_t fillType, PointF start, PointF end)
{
    TestObject obj;
    obj.m_nFillType = fillType;
    obj.m_nGradientStyle = 1;
    obj.m_ptGradientStart = start;
    obj.m_ptGradientEnd = end;
    obj.m_ptGradientMid1 = PointF((start.X + end.X) / 2, (start.Y + end.Y) / 2);
    obj.m_ptGradientMid2 = obj.m_ptGradientMid1;
    // Dragging an end places the middles anew from these percentages, so 50 fits the midpoint
    // stored above.
    obj.m_nGradientMid1 = 50;
    obj.m_nGradientMid2 = 50;
    return obj;
}

// Three custom stops at 0, 0.5 and 1, red, green, blue.
void SetThreeStops(CDiagramObject& obj)
{
    // Style 15 makes the hit test and the drag work on the stop list; with style 1 from TwoColour
    // the same calls work on start, end and two middle handles.
    obj.m_nGradientStyle = 15;
    obj.m_gradient.nCount = 3;
    obj.m_gradient.aColors[0] = 0xFFFF0000;
    obj.m_gradient.aColors[1] = 0xFF00FF00;
    obj.m_gradient.aColors[2] = 0xFF0000FF;
    obj.m_gradient.aPositions[0] = 0.0f;
    obj.m_gradient.aPositions[1] = 0.5f;
    obj.m_gradient.aPositions[2] = 1.0f;
}

// An object with the three stops on the guide line from `start` to `end`.
TestObject Custom(int32_t fillType, PointF start, PointF end, int32_t kind = OBJ_SHAPE)
{
    // The kind matters only for how the gradient centre is stored after a drag; the other tests
    // keep the default.
    TestObject obj(kind);
    SetThreeStops(obj);
    obj.m_nFillType = fillType;
    obj.m_ptGradientStart = start;
    obj.m_ptGradientEnd = end;
    return obj;
}

} // namespace

TEST(GradientHandlesTest, RadialFillStartsAtTheCentreWithTheEndOutsideTheRight)
{
    TestObject obj;
    obj.m_rcBounds = CRect(0, 0, 200, 100);
    obj.m_nFillType = 4;
    // The start is the centre of the 200 x 100 box. The end lies 8 beyond the right edge, 200 + 8
    // = 208, the radius is 208 - 100 = 108, and both middles sit half way, (100 + 208) / 2 = 154.
    obj.InitGradientHandles();
    ExpectPoint(obj.m_ptGradientStart, 100, 50);
    ExpectPoint(obj.m_ptGradientEnd, 208, 50);
    EXPECT_FLOAT_EQ(obj.m_fGradientRadius, 108.0f);
    ExpectPoint(obj.m_ptGradientMid1, 154, 50);
    ExpectPoint(obj.m_ptGradientMid2, 154, 50);
    ExpectPoint(obj.m_ptGradientCenter, 100, 50);
}

TEST(GradientHandlesTest, PathFillStartIsMovedByTheOffsets)
{
    // Offsets are fractions of the half size; only shapes and text art take the centre.
    TestObject curve(OBJ_CURVE);
    curve.m_rcBounds = CRect(100, 100, 300, 200);
    curve.m_nFillType = 3;
    curve.m_fGradientOffsetX = 0.5f;
    curve.m_fGradientOffsetY = -1.0f;
    // The box centre is (200, 150) and the half size (100, 50), so the start is 200 + 0.5 * 100 =
    // 250 and 150 - 1 * 50 = 100. The end ignores the offsets: 300 + 8 = 308 at the centre's
    // height. The gradient centre of a curve stays at -1.
    curve.InitGradientHandles();
    ExpectPoint(curve.m_ptGradientStart, 250, 100);
    ExpectPoint(curve.m_ptGradientEnd, 308, 150);
    ExpectPoint(curve.m_ptGradientCenter, -1, -1);
}

TEST(GradientHandlesTest, LinearFillPlacesTheHandlesAcrossTheCentre)
{
    struct Case {
        int32_t angle;
        PointF start, end;
    };
    // 300 x 400: half the diagonal is 250, plus 8.
    const Case cases[] = {{0, {150 - 258, 200}, {150 + 258, 200}}, {90, {150, 200 - 258}, {150, 200 + 258}}};
    for (const Case& c : cases) {
        TestObject obj;
        obj.m_rcBounds = CRect(0, 0, 300, 400);
        obj.m_nFillType = 2;
        obj.m_nGradientAngle = c.angle;
        // The diagonal of 300 x 400 is 500, so each handle is 500 / 2 + 8 = 258 from the centre
        // (150, 200), whatever the angle. At 90 degrees the start is above and the end below,
        // because angles turn clockwise on screen.
        obj.InitGradientHandles();
        ExpectPoint(obj.m_ptGradientStart, c.start.X, c.start.Y, 0.01f);
        ExpectPoint(obj.m_ptGradientEnd, c.end.X, c.end.Y, 0.01f);
        ExpectPoint(obj.m_ptGradientMid1, 150, 200, 0.01f);
        // Placing the handles of a linear fill leaves the radius at 0; a later drag does set it.
        EXPECT_FLOAT_EQ(obj.m_fGradientRadius, 0.0f);
    }
}

TEST(GradientHandlesTest, PlacedHandlesAreLeftAlone)
{
    TestObject obj;
    obj.m_rcBounds = CRect(0, 0, 200, 100);
    obj.m_nFillType = 2;
    obj.m_ptGradientStart = PointF(3, 4);
    obj.m_ptGradientEnd = PointF(30, 40);
    obj.m_ptGradientMid1 = PointF(7, 7);
    // The middle at (7, 7) is off the guide line and still stays, so nothing is recomputed once
    // the handles are placed.
    obj.InitGradientHandles();
    ExpectPoint(obj.m_ptGradientStart, 3, 4);
    ExpectPoint(obj.m_ptGradientEnd, 30, 40);
    ExpectPoint(obj.m_ptGradientMid1, 7, 7);

    // One coordinate still at -1 places them all again.
    obj.m_ptGradientEnd.Y = -1;
    // A coordinate of -1 marks a handle as not yet placed. Only the end was reset, yet the start
    // leaves x = 3 too, because the handles are placed as a group.
    obj.InitGradientHandles();
    EXPECT_NE(obj.m_ptGradientStart.X, 3.0f);
}

TEST(GradientHandlesTest, CustomStopPointsRunFromStartOrEnd)
{
    // The last argument picks the end that position 0 belongs to: a quarter of 200 is 50, giving
    // 100 + 50 = 150 from the start or 300 - 50 = 250 from the end.
    const PointF start(100, 100), end(300, 100);
    ExpectPoint(GradientStopPoint(start, end, 0.0f, true), 100, 100);
    ExpectPoint(GradientStopPoint(start, end, 0.25f, true), 150, 100);
    ExpectPoint(GradientStopPoint(start, end, 0.0f, false), 300, 100);
    ExpectPoint(GradientStopPoint(start, end, 0.25f, false), 250, 100);
}

TEST(GradientHandlesTest, TwoColourHitOrder)
{
    struct Case {
        const char* what;
        int32_t fillType;
        PointF start, end, mid1, mid2, mouse;
        int32_t handle;
    };
    // Start and end squares reach 8 units each way, so (107, 93) hits; the middle squares reach 4,
    // so (205, 100) misses the one at 200. Where squares overlap, the order is start, end, first
    // middle, second middle: (105, 100) is 5 from both ends and goes to the start.
    const Case cases[] = {
        {"start", 2, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {107, 93}, 1},
        {"end", 2, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {295, 105}, 2},
        {"first middle", 2, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {203, 97}, 3},
        {"second middle", 2, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {252, 102}, 4},
        {"outside the 8-unit middle square", 2, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {205, 100}, 0},
        {"start over an overlapping end", 2, {100, 100}, {110, 100}, {200, 100}, {250, 100}, {105, 100}, 1},
        {"end over the middle squares", 2, {100, 100}, {200, 100}, {200, 100}, {200, 100}, {200, 100}, 2},
        {"first middle over the second", 2, {100, 100}, {300, 100}, {200, 100}, {200, 100}, {200, 100}, 3},
        {"second middle of a radial fill too", 4, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {250, 100}, 4},
        {"nothing", 2, {100, 100}, {300, 100}, {200, 100}, {250, 100}, {150, 150}, 0},
    };
    for (const Case& c : cases) {
        TestObject obj = TwoColour(c.fillType, c.start, c.end);
        obj.m_ptGradientMid1 = c.mid1;
        obj.m_ptGradientMid2 = c.mid2;
        // A value that is no handle, so that a miss must really write 0 and not just leave the old
        // one.
        obj.m_nGradientHandle = 9;
        EXPECT_EQ(obj.HitTestGradientHandle(c.mouse.X, c.mouse.Y), c.handle) << c.what;
        EXPECT_EQ(obj.m_nGradientHandle, c.handle) << c.what;
    }
}

TEST(GradientHandlesTest, CustomHitOrderFollowsTheStops)
{
    struct Case {
        const char* what;
        int32_t fillType;
        PointF mouse;
        int32_t handle;
    };
    // A handle number is the stop index plus 1, which keeps 0 free for a miss. A linear fill
    // counts its stops from the start, a path fill from the end, so the same point gives a
    // different number for each.
    const Case cases[] = {
        {"linear stop 0 at the start", 2, {100, 100}, 1},
        {"linear last stop at the end", 2, {300, 100}, 3},
        {"path stop 0 at the end", 3, {300, 100}, 1},
        {"path last stop at the start", 3, {100, 100}, 3},
        {"middle stop", 3, {205, 95}, 2},
        {"between stops", 3, {250, 100}, 0},
    };
    for (const Case& c : cases) {
        TestObject obj = Custom(c.fillType, PointF(100, 100), PointF(300, 100));
        EXPECT_EQ(obj.HitTestGradientHandle(c.mouse.X, c.mouse.Y), c.handle) << c.what;
    }

    // Overlapping stop squares: the lower stop wins. No stops: nothing to hit.
    TestObject obj = Custom(2, PointF(100, 100), PointF(300, 100));
    // Stop 2 now lies at 100 + 0.52 * 200 = 204 and stop 1 at 200. The mouse at 203 is within both
    // squares, and stop 1, handle 2, wins.
    obj.m_gradient.aPositions[2] = 0.52f;
    EXPECT_EQ(obj.HitTestGradientHandle(203, 100), 2);
    obj.m_gradient.nCount = 0;
    EXPECT_EQ(obj.HitTestGradientHandle(100, 100), 0);
    // A negative count is treated like an empty list.
    obj.m_gradient.nCount = -3;
    EXPECT_EQ(obj.HitTestGradientHandle(100, 100), 0);
}

TEST(GradientHandlesTest, DraggingStartOrEndSnapsToALevelOrUprightGuideLine)
{
    struct Case {
        const char* what;
        int32_t handle;
        PointF mouse;
        PointF start, end;
    };
    // Start (0, 0), end (200, 300) before each drag.
    const Case cases[] = {
        {"start within 3 of the end's x", 1, {202.5f, 100}, {200, 100}, {200, 300}},
        {"start exactly 3 off", 1, {197, 100}, {200, 100}, {200, 300}},
        {"start 3.5 off stays", 1, {203.5f, 100}, {203.5f, 100}, {200, 300}},
        {"start within 3 of the end's y", 1, {50, 297}, {50, 300}, {200, 300}},
        {"end within 3 of the start's x", 2, {-2, 150}, {0, 0}, {0, 150}},
        {"end within 3 of the start's y", 2, {120, 1}, {0, 0}, {120, 0}},
        {"end free", 2, {120, 40}, {0, 0}, {120, 40}},
    };
    for (const Case& c : cases) {
        TestObject obj = TwoColour(2, PointF(0, 0), PointF(200, 300));
        obj.m_nGradientHandle = c.handle;
        obj.DragGradientHandle(c.mouse.X, c.mouse.Y);
        SCOPED_TRACE(c.what);
        ExpectPoint(obj.m_ptGradientStart, c.start.X, c.start.Y);
        ExpectPoint(obj.m_ptGradientEnd, c.end.X, c.end.Y);
        // Centre and radius follow the guide line.
        ExpectPoint(obj.m_ptGradientCenter, c.start.X, c.start.Y);
        // The drag sets the radius for a linear fill as well, measured between the points after
        // snapping.
        EXPECT_NEAR(obj.m_fGradientRadius, std::hypot(c.end.X - c.start.X, c.end.Y - c.start.Y), 1e-3) << c.what;
    }
}

TEST(GradientHandlesTest, MovingAnEndKeepsTheMiddlesAtTheirPercentages)
{
    TestObject obj = TwoColour(2, PointF(0, 0), PointF(100, 0));
    obj.m_nGradientMid1 = 25;
    obj.m_nGradientMid2 = 80;
    obj.m_nGradientHandle = 2;
    // The percentages are what is kept and the points follow from them: 25 per cent of (400, 200)
    // is (100, 50) and 80 per cent is (320, 160). The middles set by TwoColour play no part.
    obj.DragGradientHandle(400, 200);
    ExpectPoint(obj.m_ptGradientMid1, 100, 50);
    ExpectPoint(obj.m_ptGradientMid2, 320, 160);
    EXPECT_EQ(obj.m_nGradientMid1, 25);
    EXPECT_EQ(obj.m_nGradientMid2, 80);
}

TEST(GradientHandlesTest, MiddleHandleSlidesAlongTheGuideLine)
{
    struct Case {
        const char* what;
        int32_t handle;
        PointF start, end, mouse;
        PointF mid;
        int32_t percent;
    };
    // The share is 1 minus the distance to the end over the length. From (550, 400) to (300, 400)
    // is 250, and 1 - 250 / 500 = 50 per cent; from (240, 320) it is 100, which gives 80. On an
    // upright line only y counts: (130, 50) is 150 from the end at y = 200, and 1 - 150 / 200 = 25
    // per cent. A level line uses x alone in the same way.
    const Case cases[] = {
        // Slanted 300-400-500 line: the mouse is taken by its distance from the end.
        {"half way", 3, {0, 0}, {300, 400}, {150, 200}, {150, 200}, 50},
        {"off the line, 250 from the end", 3, {0, 0}, {300, 400}, {550, 400}, {150, 200}, 50},
        {"second middle", 4, {0, 0}, {300, 400}, {240, 320}, {240, 320}, 80},
        {"upright line", 3, {100, 0}, {100, 200}, {130, 50}, {100, 50}, 25},
        {"level line", 4, {0, 100}, {200, 100}, {150, 130}, {150, 100}, 75},
    };
    for (const Case& c : cases) {
        TestObject obj = TwoColour(2, c.start, c.end);
        obj.m_nGradientHandle = c.handle;
        obj.DragGradientHandle(c.mouse.X, c.mouse.Y);
        // The references read the object after the drag, so they see the new places.
        const PointF& mid = c.handle == 3 ? obj.m_ptGradientMid1 : obj.m_ptGradientMid2;
        SCOPED_TRACE(c.what);
        ExpectPoint(mid, c.mid.X, c.mid.Y);
        EXPECT_EQ(c.handle == 3 ? obj.m_nGradientMid1 : obj.m_nGradientMid2, c.percent) << c.what;
        // The other middle handle does not move.
        const PointF& other = c.handle == 3 ? obj.m_ptGradientMid2 : obj.m_ptGradientMid1;
        // TwoColour put both middles half way, so the one not held must still be there.
        ExpectPoint(other, (c.start.X + c.end.X) / 2, (c.start.Y + c.end.Y) / 2);
    }
}

TEST(GradientHandlesTest, MiddleHandlePastTheStartStopsJustShortOfIt)
{
    // 1,000 units from the end on a 500-unit line: 0.99 of the way from the end to the start.
    TestObject obj = TwoColour(2, PointF(0, 0), PointF(300, 400));
    obj.m_nGradientHandle = 3;
    // The distance to the end is 1,000 on a line of 500, a ratio of 2, which is cut to 0.99. From
    // the end that gives 300 - 0.99 * 300 = 3 and 400 - 0.99 * 400 = 4.
    obj.DragGradientHandle(-300, -400);
    ExpectPoint(obj.m_ptGradientMid1, 3, 4, 1e-3f);
    // 1 - 0.99 may fall just under 0.01 in float arithmetic, so the whole percentage may be 1 or
    // 0.
    EXPECT_LE(obj.m_nGradientMid1, 1);
    EXPECT_GE(obj.m_nGradientMid1, 0);
}

TEST(GradientHandlesTest, MiddleHandleOfCoincidingStartAndEndStays)
{
    for (int32_t handle : {3, 4}) {
        TestObject obj = TwoColour(2, PointF(50, 50), PointF(50, 50));
        obj.m_ptGradientMid1 = PointF(10, 20);
        obj.m_ptGradientMid2 = PointF(30, 40);
        obj.m_nGradientMid1 = 33;
        obj.m_nGradientMid2 = 66;
        obj.m_nGradientHandle = handle;
        // With no length there is no ratio to work out, so both middles and both percentages must
        // come through unchanged instead of turning into NaN.
        obj.DragGradientHandle(80, 90);
        ExpectPoint(obj.m_ptGradientMid1, 10, 20);
        ExpectPoint(obj.m_ptGradientMid2, 30, 40);
        EXPECT_EQ(obj.m_nGradientMid1, 33);
        EXPECT_EQ(obj.m_nGradientMid2, 66);
        EXPECT_EQ(obj.m_fGradientRadius, 0.0f);
    }
}

TEST(GradientHandlesTest, DragSetsTheAngleOfTheGuideLine)
{
    struct Case {
        PointF start, end;
        int32_t angle;
    };
    const Case cases[] = {{{0, 0}, {100, 100}, 45}, {{0, 0}, {100, 0}, 0}, {{50, 50}, {50, 50}, 0}};
    for (const Case& c : cases) {
        // The end begins far away at (500, 500), so the angle tested comes from the drag and not
        // from the set-up.
        TestObject obj = TwoColour(2, c.start, PointF(500, 500));
        obj.m_nGradientHandle = 2;
        obj.DragGradientHandle(c.end.X, c.end.Y);
        // y grows downward, so a line to (100, 100) gives 45 and not -45 or 315. Coinciding points
        // have no direction and give 0.
        EXPECT_EQ(obj.m_nGradientAngle, c.angle) << c.end.X << "," << c.end.Y;
    }
    // Without a held handle nothing moves.
    TestObject idle = TwoColour(2, PointF(0, 0), PointF(100, 100));
    // The line from (0, 0) to (100, 100) has an angle of 45, so a 17 that stays proves that
    // nothing was worked out again.
    idle.m_nGradientAngle = 17;
    idle.DragGradientHandle(400, 400);
    EXPECT_EQ(idle.m_nGradientAngle, 17);
    ExpectPoint(idle.m_ptGradientEnd, 100, 100);
}

TEST(GradientHandlesTest, CustomDragMovesTheStopsHandle)
{
    struct Case {
        const char* what;
        int32_t fillType;
        int32_t handle;
        PointF mouse;
        PointF start, end;
    };
    // Start (0, 0), end (200, 0), three stops.
    const Case cases[] = {
        {"linear stop 0 moves the start", 2, 1, {-50, 30}, {-50, 30}, {200, 0}},
        {"linear stop 0 snaps to the end's x", 2, 1, {198, 80}, {200, 80}, {200, 0}},
        {"path stop 0 moves the end", 3, 1, {250, 60}, {0, 0}, {250, 60}},
        {"path stop 0 snapping moves the start", 3, 1, {2, 60}, {2, 0}, {2, 60}},
        {"linear last stop moves the end", 2, 3, {300, 2}, {0, 0}, {300, 0}},
        {"path last stop moves the start", 3, 3, {20, 30}, {20, 30}, {200, 0}},
    };
    for (const Case& c : cases) {
        TestObject obj = Custom(c.fillType, PointF(0, 0), PointF(200, 0));
        obj.m_nGradientHandle = c.handle;
        obj.DragGradientHandle(c.mouse.X, c.mouse.Y);
        SCOPED_TRACE(c.what);
        ExpectPoint(obj.m_ptGradientStart, c.start.X, c.start.Y);
        ExpectPoint(obj.m_ptGradientEnd, c.end.X, c.end.Y);
        // The middle stop keeps its fraction of the line; its place on screen follows from that
        // when it is needed.
        EXPECT_FLOAT_EQ(obj.m_gradient.aPositions[1], 0.5f) << c.what;
    }
}

TEST(GradientHandlesTest, CustomMiddleStopPositionIsClamped)
{
    struct Case {
        const char* what;
        int32_t fillType;
        PointF mouse;
        float position;
    };
    // The position is a distance over the length of 200: 50 from the start gives 0.25 for a linear
    // fill, and 150 from the end gives 0.75 for a path fill. A distance has no sign, so (-300, 0)
    // counts as 300 / 200 = 1.5 and is cut to 0.99. Exactly 1.0 is not above the limit and stays.
    const Case cases[] = {
        {"linear: from the start", 2, {50, 0}, 0.25f},
        {"path: from the end", 3, {50, 0}, 0.75f},
        {"past the far end", 2, {-300, 0}, 0.99f},
        {"exactly at the far end", 2, {200, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        TestObject obj = Custom(c.fillType, PointF(0, 0), PointF(200, 0));
        obj.m_nGradientHandle = 2;
        obj.DragGradientHandle(c.mouse.X, c.mouse.Y);
        EXPECT_FLOAT_EQ(obj.m_gradient.aPositions[1], c.position) << c.what;
        // Dragging a middle stop changes its position only; the guide line must not move.
        ExpectPoint(obj.m_ptGradientStart, 0, 0);
        ExpectPoint(obj.m_ptGradientEnd, 200, 0);
    }

    // Coinciding start and end: the stop keeps its position.
    TestObject same = Custom(2, PointF(40, 40), PointF(40, 40));
    // A guide line without length offers nothing to divide by, so the drag leaves the position
    // alone.
    same.m_nGradientHandle = 2;
    same.DragGradientHandle(90, 90);
    EXPECT_FLOAT_EQ(same.m_gradient.aPositions[1], 0.5f);
}

TEST(GradientHandlesTest, CustomDragKeepsTheCentreOfCurvesAndSymbolsRelative)
{
    struct Case {
        int32_t kind;
        PointF centre;
    };
    // Handle 3 of a path fill moves the start to (30, 40). Shapes and text art store that point as
    // it is; curves and symbols store it relative to the top-left of their bounds, (30 - 10, 40 -
    // 20) = (20, 20).
    const Case cases[] = {{OBJ_SHAPE, {30, 40}}, {OBJ_CURVE, {20, 20}}, {OBJ_SYMBOL, {20, 20}}, {OBJ_TEXTART, {30, 40}}};
    for (const Case& c : cases) {
        TestObject obj = Custom(3, PointF(0, 0), PointF(200, 0), c.kind);
        obj.m_rcBounds = CRect(10, 20, 110, 120);
        obj.m_nGradientHandle = 3;
        obj.DragGradientHandle(30, 40);
        ExpectPoint(obj.m_ptGradientCenter, c.centre.X, c.centre.Y);
        // The radius runs from the new start (30, 40) to the end (200, 0), so it is the same for
        // all kinds: 170 across and 40 up.
        EXPECT_NEAR(obj.m_fGradientRadius, std::hypot(170.0f, 40.0f), 1e-3);
    }
}

TEST(GradientHandlesTest, RecolouringTheHeldHandle)
{
    const COLORREF colour = RGB(0x12, 0x34, 0x56);
    TestObject custom;
    SetThreeStops(custom);
    custom.m_nGradientHandle = 2;
    custom.SetGradientHandleColor(colour, 128);
    // The COLORREF has to be turned round into ARGB order with the alpha on top: 128 is 0x80. The
    // factor of the stop keeps the same alpha as a plain number.
    EXPECT_EQ(custom.m_gradient.aColors[1], 0x80123456u);
    EXPECT_FLOAT_EQ(custom.m_gradient.aFactors[1], 128.0f);
    EXPECT_EQ(custom.m_gradient.aColors[0], 0xFFFF0000u);

    // Beyond the stops, or in a damaged count past the arrays: nothing.
    custom.m_nGradientHandle = 4;
    custom.SetGradientHandleColor(colour, 10);
    // With the count raised to 12, a check against the count alone would let handle 12 through, so
    // the size of the arrays has to be a limit too.
    custom.m_gradient.nCount = 12;
    custom.m_nGradientHandle = 12;
    custom.SetGradientHandleColor(colour, 10);
    // Slots from 3 on must still be opaque black, which shows that neither call wrote past the
    // stops.
    for (int i = 3; i < GradientStops::kMaxStops; ++i)
        EXPECT_EQ(custom.m_gradient.aColors[i], 0xFF000000u) << i;

    struct Case {
        int32_t handle;
        COLORREF fill, fill2;
        BYTE alpha1, alpha2;
    };
    // The ends are crossed: handle 1, the start, sets the second fill colour and handle 2, the
    // end, sets the first, matching the way the squares are painted. A middle handle has no
    // colour, so handle 3 changes nothing.
    const Case cases[] = {{1, 0, colour, 0, 200}, {2, colour, 0, 200, 0}, {3, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        TestObject obj = TwoColour(2, PointF(0, 0), PointF(100, 0));
        obj.m_nGradientHandle = c.handle;
        obj.SetGradientHandleColor(colour, 200);
        EXPECT_EQ(obj.m_clrFill, c.fill) << c.handle;
        EXPECT_EQ(obj.m_clrFill2, c.fill2) << c.handle;
        EXPECT_EQ(obj.m_byFill1Alpha, c.alpha1) << c.handle;
        EXPECT_EQ(obj.m_byFill2Alpha, c.alpha2) << c.handle;
    }
}

TEST(GradientHandlesTest, TwoColourHandlesPaintInOrder)
{
    TestObject obj = TwoColour(2, PointF(100, 100), PointF(300, 100));
    obj.m_ptGradientMid2 = PointF(250, 100);
    obj.m_clrFill = RGB(0x10, 0x20, 0x30);
    obj.m_byFill1Alpha = 0x40;
    obj.m_clrFill2 = RGB(0x50, 0x60, 0x70);
    obj.m_byFill2Alpha = 0x80;
    // Holds the end, so that one of the four squares has to differ in its outline.
    obj.m_nGradientHandle = 2;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    obj.DrawGradientHandles(&g);
    const auto& calls = recorder.Calls();
    // One guide line, then a fill and a stroke for each of the four handles, 9 calls in all. The
    // checks below index into them, so the count must be right first.
    ASSERT_EQ(calls.size(), 1u + 4u * 2u);
    EXPECT_EQ(calls[0].name, "DrawLine");
    EXPECT_EQ(calls[0].penColor, 0xFF0000FFu);
    // The guide line is drawn from the end to the start.
    ExpectPoint(calls[0].points.front(), 300, 100);
    ExpectPoint(calls[0].points.back(), 100, 100);
    struct Expected {
        PointF centre;
        uint32_t fill;
        uint32_t pen;
        float width;
        size_t points;
    };
    // Colours are ARGB with the alpha of the matching fill, so the start shows 0x80 with the
    // second colour. A large handle has 12 points, three squares of 4 corners; a middle one has a
    // single square.
    const Expected handles[] = {
        {{100, 100}, 0x80506070u, 0xFF0000FFu, 1.0f, 12},  // start, in the second colour
        {{300, 100}, 0x40102030u, 0xFF000000u, 2.0f, 12},  // end, held
        {{200, 100}, 0xFF0000FFu, 0xFF0000FFu, 1.0f, 4},   // first middle
        {{250, 100}, 0xFFFF0000u, 0xFF0000FFu, 1.0f, 4},   // second middle, linear only
    };
    // Call 0 is the guide line, so handle i has its fill at 1 + 2 * i and its stroke at 2 + 2 * i;
    // the last pair is 7 and 8.
    for (size_t i = 0; i < 4; ++i) {
        const GraphicsCall& fill = calls[1 + 2 * i];
        const GraphicsCall& stroke = calls[2 + 2 * i];
        EXPECT_EQ(fill.name, "FillPath") << i;
        EXPECT_EQ(fill.brushColor, handles[i].fill) << i;
        EXPECT_EQ(fill.points.size(), handles[i].points) << i;
        ExpectPoint(CentreOf(fill), handles[i].centre.X, handles[i].centre.Y);
        EXPECT_EQ(stroke.name, "DrawPath") << i;
        EXPECT_EQ(stroke.penColor, handles[i].pen) << i;
        EXPECT_FLOAT_EQ(stroke.penWidth, handles[i].width) << i;
    }
    // The large squares are 16 units wide with two 12-unit squares inside.
    EXPECT_FLOAT_EQ(calls[1].points[0].X, 92.0f);
    // The outer square starts at 100 - 8 = 92 and the first inner one, from point 4 on, at 100 - 6
    // = 94. Call 5 is the first middle, which starts at 200 - 4 = 196.
    EXPECT_FLOAT_EQ(calls[1].points[4].X, 94.0f);
    EXPECT_FLOAT_EQ(calls[5].points[0].X, 196.0f);
}

TEST(GradientHandlesTest, RadialHandlesShowTheCircleAndNoSecondMiddle)
{
    TestObject obj = TwoColour(4, PointF(100, 100), PointF(130, 140));
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    obj.DrawGradientHandles(&g);
    // The three fills are the start, the end and the first middle.
    EXPECT_EQ(recorder.Named("FillPath").size(), 3u);
    const auto circles = recorder.Named("DrawEllipse");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].penColor, 0xFF606060u);
    EXPECT_FLOAT_EQ(circles[0].penWidth, 0.5f);
    // 1 is the GDI+ dash style for plain dashes.
    EXPECT_EQ(circles[0].dashStyle, 1);
    ExpectPoint(CentreOf(circles[0]), 100, 100, 0.01f);
    float maxX = circles[0].points[0].X;
    for (const PointF& p : circles[0].points)
        maxX = std::max(maxX, p.X);
    // The circle is centred on the start and passes through the end: the offset (30, 40) gives a
    // radius of 50, so its right edge is at 100 + 50 = 150.
    EXPECT_NEAR(maxX, 150.0f, 0.01f);
}

TEST(GradientHandlesTest, CustomHandlesOfAPathFillShowStopZeroAtTheEnd)
{
    TestObject obj = Custom(3, PointF(100, 100), PointF(300, 100));
    obj.m_nGradientHandle = 1;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    obj.DrawCustomGradientHandles(&g);
    const auto fills = recorder.Named("FillPath");
    const auto strokes = recorder.Named("DrawPath");
    // The order is start square, end square, then the stops between them, which is why index 2
    // below is the green middle stop.
    ASSERT_EQ(fills.size(), 3u);
    ASSERT_EQ(strokes.size(), 3u);
    // Start square: the last stop's colour; end square: stop 0's, outlined black as held.
    ExpectPoint(CentreOf(fills[0]), 100, 100);
    EXPECT_EQ(fills[0].brushColor, 0xFF0000FFu);
    EXPECT_EQ(strokes[0].penColor, 0xFF0000FFu);
    ExpectPoint(CentreOf(fills[1]), 300, 100);
    EXPECT_EQ(fills[1].brushColor, 0xFFFF0000u);
    EXPECT_EQ(strokes[1].penColor, 0xFF000000u);
    ExpectPoint(CentreOf(fills[2]), 200, 100);
    EXPECT_EQ(fills[2].brushColor, 0xFF00FF00u);
    // Unlike the middles of a two-colour gradient, a middle stop gets the full figure of three
    // squares.
    EXPECT_EQ(fills[2].points.size(), 12u);
    // A path fill shows no circle, although it has a radius too.
    EXPECT_TRUE(recorder.Named("DrawEllipse").empty());

    // Without stops nothing is painted.
    obj.m_gradient.nCount = 0;
    // Empties the record first; otherwise the calls of the first painting would still be counted.
    recorder.Clear();
    obj.DrawCustomGradientHandles(&g);
    EXPECT_TRUE(recorder.Calls().empty());
}
