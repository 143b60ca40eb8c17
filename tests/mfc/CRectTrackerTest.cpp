/*
 * Checks hit testing, cursors, drawing and mouse gestures of a rectangle tracker using plain
 * coordinates. A gesture starts with BeginTrack or BeginTrackRubberBand, goes through MoveTrack
 * and finishes with EndTrack or CancelTrack, while a recording canvas collects what would be
 * drawn. Hit codes 0 to 3 are the corners clockwise from the top left, 4 to 7 the sides clockwise
 * from the top, 8 the inside and -1 a miss. Right and bottom edges are exclusive.
 */
#include "platform/mfc/CRectTracker.h"

#include <QWidget>
#include <map>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace {
// A std::map key needs an ordering, so the four edges become a tuple, which compares element by
// element.
auto Key(const CRect& r) { return std::make_tuple(r.left, r.top, r.right, r.bottom); }

// Keeps the rectangles of each kind of call and paints nothing. The dotted flag holds only the
// style of the latest Outline call.
class RecordingCanvas : public CTrackerCanvas {
public:
    std::vector<CRect> outlines, hatches, handles, feedback;
    bool dotted = false;
    void Outline(const CRect& r, bool d) override { outlines.push_back(r); dotted = d; }
    void Hatch(const CRect& r) override { hatches.push_back(r); }
    void Handle(const CRect& r) override { handles.push_back(r); }
    void Feedback(const CRect& r) override { feedback.push_back(r); }
    // Feedback is self-inverting: after a whole gesture every rectangle was drawn an even number of times.
    bool AllErased() const
    {
        std::map<std::tuple<int, int, int, int>, int> count;
        for (const CRect& r : feedback)
            ++count[Key(r)];
        for (const auto& [k, n] : count)
            if (n % 2)
                return false;
        return true;
    }
};

// A tracker whose constraint does nothing, as the page object's tracker overrides it.
class FreeTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    std::vector<CRect> oldRects, newRects;

protected:
    void AdjustRect(int, CRect&) override {}
    // m_rect already holds the new rectangle when this runs; the old one comes only as the
    // argument. Both vectors grow together, so equal indexes describe the same change.
    void OnChangedRect(const CRect& old) override
    {
        oldRects.push_back(old);
        newRects.push_back(m_rect);
    }
};

constexpr UINT kInsideSolid = CRectTracker::resizeInside | CRectTracker::solidLine;
}

TEST(CRectTracker, HitTestInsideHandles)
{
    const CRectTracker t({100, 100, 200, 160}, kInsideSolid);
    struct Case { CPoint p; int hit; };
    // Handles are 4 units square and lie within the rectangle: the top-left one covers 100 to 103,
    // so (103,103) gives 0 and (104,104) gives 8. The top middle one covers x from 148 to 151,
    // which leaves 147 inside.
    const Case cases[] = {
        {{100, 100}, 0}, {{103, 103}, 0}, {{104, 104}, 8}, {{199, 100}, 1}, {{199, 159}, 2},
        {{100, 159}, 3}, {{150, 101}, 4}, {{198, 130}, 5}, {{150, 158}, 6}, {{101, 130}, 7},
        {{147, 101}, 8}, {{200, 130}, -1}, {{150, 160}, -1}, {{50, 50}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.HitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST(CRectTracker, HitTestOutsideHandles)
{
    CRectTracker t({100, 100, 200, 160}, CRectTracker::resizeOutside);
    t.m_nHandleSize = 6;
    CRect trueRect;
    t.GetTrueRect(trueRect);
    EXPECT_EQ(trueRect, CRect(94, 94, 206, 166));
    struct Case { CPoint p; int hit; };
    // Handles of size 6 move the outer edge to 94 and 206. The band between handles belongs to
    // nothing: (146,96) misses, while (147,94), the first point of the top middle handle, gives 4.
    const Case cases[] = {
        {{95, 95}, 0}, {{100, 100}, 8}, {{203, 163}, 2}, {{150, 96}, 4}, {{147, 94}, 4},
        {{146, 96}, -1}, {{120, 96}, -1}, {{206, 100}, -1}, {{203, 130}, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.HitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
    EXPECT_EQ(t.GetHandleRect(4), CRect(147, 94, 153, 100));
    EXPECT_EQ(t.GetHandleRect(9), CRect());
}

TEST(CRectTracker, SideHandlesNeedThreeHandleSizes)
{
    struct Case { CRect r; UINT mask; };
    // Bit n of the mask stands for handle n. A side needs 3 * 4 = 12 units to show its middle
    // handles: at 11 wide bits 4 and 6 go (0xFF - 0x50 = 0xAF), at 11 high bits 5 and 7 go (0xFF -
    // 0xA0 = 0x5F). The corners stay even at 5 by 5.
    const Case cases[] = {
        {{0, 0, 12, 40}, 0xFF}, {{0, 0, 11, 40}, 0xAF}, {{0, 0, 40, 11}, 0x5F},
        {{0, 0, 5, 5}, 0x0F},   {{40, 40, 0, 0}, 0xFF}, // measured on the normalised rectangle
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRectTracker(c.r, kInsideSolid).GetHandleMask(), c.mask) << c.r.Width() << "x" << c.r.Height();
    // A hidden side handle is not hit: the point counts as inside.
    EXPECT_EQ(CRectTracker({0, 0, 11, 40}, kInsideSolid).HitTest({5, 1}), 8);
}

TEST(CRectTracker, InvertedRectanglesAndCursors)
{
    // Hit codes name the stored corners: the visual top-left of (200,160)-(100,100) is its
    // right/bottom corner.
    const CRectTracker both({200, 160, 100, 100}, CRectTracker::resizeInside);
    EXPECT_EQ(both.HitTest({100, 100}), 2);
    EXPECT_EQ(both.HitTest({150, 101}), 6);
    // Only left and right are swapped, so the visual top-left is the stored top-right, code 1. The
    // cursor follows what is seen: code 1 gets the shape that code 0 has on an upright rectangle.
    const CRectTracker mirrored({200, 100, 100, 160}, CRectTracker::resizeInside);
    EXPECT_EQ(mirrored.HitTest({100, 100}), 1);
    Qt::CursorShape shape{};
    ASSERT_TRUE(mirrored.GetCursorShape(1, shape));
    EXPECT_EQ(shape, Qt::SizeFDiagCursor); // at the visual top-left

    const CRectTracker t({0, 0, 50, 50}, kInsideSolid);
    struct Case { int hit; Qt::CursorShape shape; };
    const Case cases[] = {{0, Qt::SizeFDiagCursor}, {1, Qt::SizeBDiagCursor}, {2, Qt::SizeFDiagCursor},
                          {3, Qt::SizeBDiagCursor}, {4, Qt::SizeVerCursor},   {5, Qt::SizeHorCursor},
                          {6, Qt::SizeVerCursor},   {7, Qt::SizeHorCursor},   {8, Qt::SizeAllCursor}};
    for (const Case& c : cases) {
        ASSERT_TRUE(t.GetCursorShape(c.hit, shape));
        EXPECT_EQ(shape, c.shape) << c.hit;
    }
    EXPECT_FALSE(t.GetCursorShape(-1, shape));

    QWidget window;
    window.setCursor(Qt::CrossCursor);
    // A miss returns false and leaves the window's cursor as it was.
    EXPECT_FALSE(t.SetCursor(&window, {80, 80}));
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(t.SetCursor(&window, {49, 0}));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeBDiagCursor);
}

TEST(CRectTracker, MoveAndResize)
{
    RecordingCanvas canvas;
    CRectTracker t({100, 100, 200, 160}, kInsideSolid);
    ASSERT_TRUE(t.BeginTrack({150, 130}, false, &canvas));
    t.MoveTrack({160, 140});
    t.MoveTrack({170, 125});
    // From press to release is (30,-10), and the whole rectangle shifts by that. The release point
    // counts although no MoveTrack reported it.
    EXPECT_TRUE(t.EndTrack({180, 120}));
    EXPECT_EQ(t.m_rect, CRect(130, 90, 230, 150));
    EXPECT_EQ(canvas.feedback.size(), 6u); // draw, 2 x (erase, draw), final erase
    EXPECT_TRUE(canvas.AllErased());

    // The grabbed point keeps its offset from the corner: pressed 2 units inside it.
    ASSERT_TRUE(t.BeginTrack({228, 148}));
    t.MoveTrack({250, 200});
    EXPECT_TRUE(t.EndTrack({250, 200}));
    EXPECT_EQ(t.m_rect, CRect(130, 90, 252, 202));

    // Back where it started: no change.
    ASSERT_TRUE(t.BeginTrack({140, 100}));
    t.MoveTrack({170, 130});
    // The result tells of a net change since the press, so the detour through (170,130) doesn't
    // count.
    EXPECT_FALSE(t.EndTrack({140, 100}));
    EXPECT_EQ(t.m_rect, CRect(130, 90, 252, 202));
    ASSERT_TRUE(t.BeginTrack({140, 100}));
    EXPECT_FALSE(t.EndTrack({140, 100}));
    EXPECT_FALSE(t.BeginTrack({10, 10}));
    EXPECT_FALSE(t.IsTracking());
    EXPECT_FALSE(t.EndTrack({20, 20}));
}

TEST(CRectTracker, DraggingPastTheOppositeCorner)
{
    struct Case { bool freeTracker; bool allowInvert; CPoint release; CRect result; };
    // The press is 2 units inside the corner, so a release at (50,50) puts the corner at (52,52).
    // The plain tracker keeps at least 8 units per side: without inversion 52 becomes 100 + 8 =
    // 108. With inversion, 95 + 2 = 97 is only 3 past 100 and is pushed to 100 - 8 = 92. In the
    // last row a width of 6 grows to 8 while the height of 32 stands.
    const Case cases[] = {
        {false, false, {50, 50}, {100, 100, 108, 108}}, // the minimum size on the dragged side
        {true, false, {50, 50}, {52, 52, 100, 100}},    // no constraint: normalised on release
        {true, true, {50, 50}, {100, 100, 52, 52}},     // inversion allowed: kept
        {false, true, {95, 95}, {100, 100, 92, 92}},    // inverted but at least the minimum
        {false, false, {104, 130}, {100, 100, 108, 132}},
    };
    for (const Case& c : cases) {
        FreeTracker free({100, 100, 200, 160}, kInsideSolid);
        CRectTracker plain({100, 100, 200, 160}, kInsideSolid);
        CRectTracker& t = c.freeTracker ? free : plain;
        ASSERT_TRUE(t.BeginTrack({198, 158}, c.allowInvert)); // 2 inside the bottom-right corner
        t.MoveTrack({150, 150});
        EXPECT_TRUE(t.EndTrack(c.release));
        EXPECT_EQ(t.m_rect, c.result) << c.release.x << "," << c.release.y;
    }
}

TEST(CRectTracker, ChangesReportTheOldRectangle)
{
    FreeTracker t({0, 0, 20, 20}, kInsideSolid);
    ASSERT_TRUE(t.BeginTrack({10, 10}));
    t.MoveTrack({15, 10});
    t.MoveTrack({15, 10}); // no change, no call
    // The release moves (0,8) beyond the last MoveTrack and so makes the second report, whose old
    // rectangle is the one after the first move, not the one at the press.
    EXPECT_TRUE(t.EndTrack({15, 18}));
    ASSERT_EQ(t.oldRects.size(), 2u);
    EXPECT_EQ(t.oldRects[0], CRect(0, 0, 20, 20));
    EXPECT_EQ(t.newRects[0], CRect(5, 0, 25, 20));
    EXPECT_EQ(t.oldRects[1], CRect(5, 0, 25, 20));
    EXPECT_EQ(t.newRects[1], CRect(5, 8, 25, 28));
}

TEST(CRectTracker, CancelLeavesTheRectangle)
{
    RecordingCanvas canvas;
    CRectTracker t({0, 0, 50, 50}, kInsideSolid);
    ASSERT_TRUE(t.BeginTrack({25, 25}, false, &canvas));
    t.MoveTrack({40, 40});
    t.MoveTrack({60, 45});
    t.CancelTrack();
    EXPECT_EQ(t.m_rect, CRect(0, 0, 50, 50));
    EXPECT_FALSE(t.IsTracking());
    // Cancelling already ended the gesture, so a late release returns false.
    EXPECT_FALSE(t.EndTrack({60, 45}));
    EXPECT_TRUE(canvas.AllErased());
    EXPECT_FALSE(canvas.feedback.empty());
}

TEST(CRectTracker, RubberBand)
{
    struct Case { bool allowInvert; CPoint release; bool result; CRect rect; };
    // The band runs from the press at (50,60) to the release. EndTrack returns false when width or
    // height is zero, yet m_rect still takes that band. Without inversion the result is stored
    // normalised.
    const Case cases[] = {
        {true, {120, 70}, true, {50, 60, 120, 70}},
        {true, {20, 30}, true, {50, 60, 20, 30}}, // inverted, not empty once normalised
        {false, {20, 30}, true, {20, 30, 50, 60}},
        {true, {50, 60}, false, {50, 60, 50, 60}}, // a click
        {true, {90, 60}, false, {50, 60, 90, 60}}, // no height
        {true, {51, 61}, true, {50, 60, 51, 61}},  // no minimum size for a band
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        CRectTracker t({0, 0, 5, 5}, CRectTracker::dottedLine);
        t.BeginTrackRubberBand({50, 60}, c.allowInvert, &canvas);
        t.MoveTrack({80, 90});
        EXPECT_EQ(t.EndTrack(c.release), c.result) << c.release.x << "," << c.release.y;
        EXPECT_EQ(t.m_rect, c.rect);
        EXPECT_TRUE(canvas.AllErased());
    }
}

TEST(CRectTracker, DrawsBorderAndHandlesByStyle)
{
    RecordingCanvas a;
    CRectTracker t({0, 0, 40, 40}, kInsideSolid | CRectTracker::hatchInside);
    t.Draw(a);
    EXPECT_EQ(a.hatches.size(), 1u);
    ASSERT_EQ(a.outlines.size(), 1u);
    EXPECT_FALSE(a.dotted);
    EXPECT_EQ(a.handles.size(), 8u);
    EXPECT_EQ(a.handles[4], CRect(18, 0, 22, 4)); // the top middle

    RecordingCanvas b;
    CRectTracker narrow({40, 0, 30, 40}, CRectTracker::dottedLine | CRectTracker::hatchedBorder | CRectTracker::resizeOutside);
    narrow.Draw(b);
    ASSERT_EQ(b.outlines.size(), 1u);
    EXPECT_EQ(b.outlines[0], CRect(30, 0, 40, 40));
    EXPECT_TRUE(b.dotted);
    // The border is made of four strips, 4 units thick, around the normalised (30,0)-(40,40); the
    // top one spans 26 to 44 and so includes both corners.
    ASSERT_EQ(b.hatches.size(), 4u);
    EXPECT_EQ(b.hatches[0], CRect(26, -4, 44, 0));
    EXPECT_EQ(b.handles.size(), 6u); // 10 wide: no top and bottom middles
    EXPECT_EQ(b.handles[0], CRect(26, -4, 30, 0));
    // The hatched border moves the rectangle.
    EXPECT_EQ(narrow.HitTest({35, -2}), 8);
}
