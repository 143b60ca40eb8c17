/*
 * Drives the tracker through a drag without a window: BeginTrack takes the grab point, MoveTrack
 * the steps between and EndTrack the final point that settles m_rect. Along the way m_rcOriginal
 * keeps the rectangle from before the drag, and m_bResized tells a handle drag from a plain move.
 * The remaining tests cover the handle mask, the measurement text and the condition under which a
 * drag passes that text to the view.
 */
#include "TestObjects.h"

#include "core/CMyRectTracker.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

namespace {

CPoint HandleCentre(const CRectTracker& t, int handle)
{
    return t.GetHandleRect(handle).CenterPoint();
}

} // namespace

TEST(CMyRectTracker, ConstructedEmptyOrOnARectangle)
{
    const CMyRectTracker empty;
    EXPECT_EQ(empty.m_rect, CRect());
    EXPECT_EQ(empty.m_nStyle, 0u);
    EXPECT_EQ(empty.m_nHandleStyle, 4);
    EXPECT_EQ(empty.m_nHandleMask, 0);
    EXPECT_EQ(empty.m_rcOriginal, CRect());
    EXPECT_FALSE(empty.m_bResized);
    EXPECT_EQ(empty.m_aPoints[0], CPoint(0, 0));
    EXPECT_EQ(empty.m_aPoints[CMyRectTracker::kMaxPoints - 1], CPoint(0, 0));

    const CMyRectTracker t(CRect(1, 2, 30, 40), CRectTracker::resizeOutside);
    EXPECT_EQ(t.m_rect, CRect(1, 2, 30, 40));
    EXPECT_EQ(t.m_nStyle, UINT(CRectTracker::resizeOutside));
    EXPECT_EQ(t.m_nHandleStyle, 4);
}

TEST(CMyRectTracker, DraggingTheInsideMovesWithoutResizing)
{
    CMyRectTracker t(CRect(10, 10, 110, 60), CRectTracker::resizeOutside);
    ASSERT_TRUE(t.BeginTrack(CPoint(50, 30)));
    t.MoveTrack(CPoint(60, 35));
    EXPECT_EQ(t.m_rcOriginal, CRect(10, 10, 110, 60));
    // The shift is measured from the grab point, not added up step by step: (70, 40) less (50, 30)
    // moves the rectangle by (20, 10), whatever MoveTrack did before.
    EXPECT_TRUE(t.EndTrack(CPoint(70, 40)));
    EXPECT_EQ(t.m_rect, CRect(30, 20, 130, 70));
    EXPECT_FALSE(t.m_bResized);
    EXPECT_EQ(t.m_rcOriginal, CRect(10, 10, 110, 60));  // the first rectangle stays
}

TEST(CMyRectTracker, DraggingAHandleResizes)
{
    CMyRectTracker t(CRect(10, 10, 110, 60), CRectTracker::resizeOutside);
    // Must precede HandleCentre, since the handle's place depends on its size. With resizeOutside
    // the centre lies outside the corner (110, 60), so the drag points are given relative to the
    // grab.
    t.m_nHandleSize = 6;
    const CPoint grab = HandleCentre(t, CRectTracker::hitBottomRight);
    ASSERT_EQ(t.HitTest(grab), CRectTracker::hitBottomRight);
    ASSERT_TRUE(t.BeginTrack(grab));
    t.MoveTrack(CPoint(grab.x + 10, grab.y + 5));
    EXPECT_TRUE(t.m_bResized);
    EXPECT_TRUE(t.EndTrack(CPoint(grab.x + 20, grab.y + 10)));
    EXPECT_EQ(t.m_rect, CRect(10, 10, 130, 70));
    EXPECT_TRUE(t.m_bResized);
    EXPECT_EQ(t.m_rcOriginal, CRect(10, 10, 110, 60));
}

TEST(CMyRectTracker, ResizeIsNotHeldToAMinimumSize)
{
    CMyRectTracker t(CRect(10, 10, 110, 60), CRectTracker::resizeOutside);
    t.m_sizeMin = CSize(8, 8);
    const CPoint grab = HandleCentre(t, CRectTracker::hitRight);
    ASSERT_EQ(t.HitTest(grab), CRectTracker::hitRight);
    ASSERT_TRUE(t.BeginTrack(grab));
    // The right edge goes from 110 to 12 while the left stays at 10; a tracker that honoured
    // m_sizeMin would stop at 18.
    EXPECT_TRUE(t.EndTrack(CPoint(grab.x - 98, grab.y)));
    EXPECT_EQ(t.m_rect, CRect(10, 10, 12, 60));  // 2 wide, below the framework minimum
}

TEST(CMyRectTracker, HandleMaskOfStyleFive)
{
    CMyRectTracker t(CRect(0, 0, 200, 200), CRectTracker::resizeOutside);
    // The qualified call bypasses the override and gives the framework's mask for comparison.
    const UINT framework = t.CRectTracker::GetHandleMask();
    EXPECT_EQ(t.GetHandleMask(), framework);
    t.m_nHandleStyle = 5;
    t.m_nHandleMask = 0x05;
    EXPECT_EQ(t.GetHandleMask(), 0x05u);
    // In style 5 the value 8 is a special case, not a bit pattern; taken as bits it would leave a
    // single handle.
    t.m_nHandleMask = 8;  // all eight: the framework's own mask
    EXPECT_EQ(t.GetHandleMask(), framework);
    t.m_nHandleStyle = 7;
    t.m_nHandleMask = 0x05;
    EXPECT_EQ(t.GetHandleMask(), framework);
}

// Pixels are converted at 96 to the inch, so a height of 48 is 0.500 inch or 12.700 mm. Units
// outside 0 to 2 give an empty text, not a default unit.
TEST(CMyRectTracker, TrackerTextInEveryUnit)
{
    struct Case {
        int32_t nUnit;
        const char* expected;
    };
    // At (96, 0), 96 wide and 48 high: one inch across, 25.4 mm.
    const Case cases[] = {
        {0, "Left:1.000 x Top:0.000   Width:1.000 x Height:0.500, Unit:Inch"},
        {1, "Left:25.400 x Top:0.000   Width:25.400 x Height:12.700, Unit:Millimeter"},
        {2, "Left:96 x Top:0   Width:96 x Height:48, Unit:Pixel"},
        {3, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMyRectTracker::FormatTrackerText(CRect(96, 0, 192, 48), c.nUnit), CString(c.expected)) << c.nUnit;
}

TEST(CMyRectTracker, TrackingWritesTheTextOnlyWithACurrentObject)
{
    FakePageView view;
    view.m_nMeasureUnit = 2;
    view.m_strTrackerText = "before";
    CMyRectTracker t(CRect(0, 0, 50, 40), CRectTracker::resizeOutside);
    ASSERT_TRUE(t.BeginTrack(CPoint(10, 10)));
    t.MoveTrack(CPoint(15, 12));
    EXPECT_EQ(view.m_strTrackerText, CString("before"));
    t.EndTrack(CPoint(15, 12));

    TestObject current;
    view.m_pCurrent = &current;
    ASSERT_TRUE(t.BeginTrack(CPoint(10, 10)));
    t.MoveTrack(CPoint(20, 30));
    // The first drag moved the rectangle by (5, 2) although no text was written. This one adds
    // (10, 20), which makes left 15 and top 22.
    EXPECT_EQ(view.m_strTrackerText, CString("Left:15 x Top:22   Width:50 x Height:40, Unit:Pixel"));
    t.EndTrack(CPoint(20, 30));
}
