// The knife and Delete Segment on a page, driven by commands and synthetic presses, moves and
// releases: the cut-off piece becomes a curve and one undo brings the curve back.
#include "tests/curves/tools/CurveToolPage.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;

namespace {

class CurveCutTools : public CurveToolPage {};

TEST_F(CurveCutTools, KnifeClicksOnTwoNodesCutStraightAndOneUndoRestores)
{
    CCurveObject* curve = AddSquare();
    const Points before = LocalPoints(*curve);
    Command(IDC_SPLITCURVEOBJECT);
    ASSERT_EQ(m_view->m_nToolMode, 18);
    EXPECT_TRUE(curve->m_bEditNodes);
    Click(CPoint(200, 200));
    EXPECT_EQ(Objects(), 1) << "one pick cuts nothing";
    Click(CPoint(100, 300));
    ASSERT_EQ(Objects(), 2);
    CCurveObject* piece = Last();
    ASSERT_NE(piece, curve);
    EXPECT_EQ(piece->m_nCurveKind, CURVE_BEZIER);
    EXPECT_TRUE(piece->m_bClosed);
    EXPECT_EQ(piece->m_nPoints, 10);
    EXPECT_EQ(piece->m_clrFill, RGB(200, 100, 50));
    EXPECT_EQ(piece->m_rcBounds, CRect(100, 200, 200, 300));
    EXPECT_EQ(curve->m_nPoints, 10);
    EXPECT_EQ(curve->m_rcBounds, CRect(100, 200, 200, 300));
    EXPECT_EQ(m_view->m_nToolMode, 0);

    m_view->OnUndo();
    ASSERT_EQ(Objects(), 1);
    CCurveObject* restored = First();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(LocalPoints(*restored), before);
}

TEST_F(CurveCutTools, KnifeDragCutsAlongThePath)
{
    CCurveObject* curve = AddSquare();
    Command(IDC_SPLITCURVEOBJECT);
    Press(CPoint(200, 200));
    for (CPoint p : {CPoint(180, 230), CPoint(160, 250), CPoint(140, 270), CPoint(120, 280)})
        Move(p);
    Move(CPoint(100, 300));
    Release(CPoint(100, 300));
    ASSERT_EQ(Objects(), 2);
    EXPECT_EQ(m_view->m_nToolMode, 0) << "the knife ends with its cut";
    // The press, five moves and the release pick: seven points, whose five inner ones become
    // the cut in both pieces.
    const Points kept = LocalPoints(*curve);
    ASSERT_EQ(kept.size(), size_t(4 + 5 + 4));
    EXPECT_EQ(kept[4].X + float(curve->m_rcBounds.left), 180.0f);
    EXPECT_EQ(kept[4].Y + float(curve->m_rcBounds.top), 230.0f);
    EXPECT_EQ(Last()->m_nPoints, 7 + 5 + 1);
}

TEST_F(CurveCutTools, AFailedKnifeKeepsItsInsertedNodesUntilUndo)
{
    CCurveObject* curve = AddSquare();
    Command(IDC_SPLITCURVEOBJECT);
    // Both presses on one place of a segment: two nodes go in, then the picks meet.
    Click(CPoint(150, 200));
    Click(CPoint(150, 200));
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(curve->m_nPoints, 19);
    m_view->OnUndo();
    CCurveObject* restored = First();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->m_nPoints, 13);
}

TEST_F(CurveCutTools, DeleteSegmentSplitsALongFreehandCurveWhole)
{
    // Longer than any fixed buffer the tool ever had.
    Points page;
    for (int i = 0; i < 3000; ++i)
        page.emplace_back(float(100 + i / 10), float(200 + (i % 2) * 3 + i / 20));
    CCurveObject* curve = AddCurve(CURVE_FREEHAND, page, false);
    const Points before = LocalPoints(*curve);
    Command(IDC_CUTOFFSEGMENT);
    ASSERT_EQ(m_view->m_nToolMode, 24);
    // A press on segment 2000 (its first end is point 2000).
    Press(CPoint(300, 300));
    ASSERT_EQ(Objects(), 2);
    CCurveObject* piece = Last();
    const int32_t cut = curve->m_nPoints;
    EXPECT_EQ(piece->m_nPoints + cut, 3000) << "no point is lost";
    EXPECT_GT(piece->m_nPoints, 1000);
    EXPECT_EQ(piece->m_nCurveKind, CURVE_FREEHAND);
    EXPECT_EQ(piece->m_fLineWidth, 2.0f);
    EXPECT_EQ(m_view->m_pCurrent, curve);
    EXPECT_EQ(m_view->m_nToolMode, 24);

    m_view->OnUndo();
    ASSERT_EQ(Objects(), 1);
    CCurveObject* restored = First();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(LocalPoints(*restored), before);
}

TEST_F(CurveCutTools, DeleteSegmentOpensAClosedCurveAndAMissEndsTheTool)
{
    CCurveObject* curve = AddSquare();
    Command(IDC_CUTOFFSEGMENT);
    Press(CPoint(150, 300));
    EXPECT_FALSE(curve->m_bClosed);
    EXPECT_EQ(curve->m_nPoints, 10);
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(m_view->m_nToolMode, 24);
    Press(CPoint(500, 500));
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_FALSE(curve->m_bEditNodes);
    m_view->OnUndo();
    CCurveObject* restored = First();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->m_bClosed);
    EXPECT_EQ(restored->m_nPoints, 13);
}

TEST_F(CurveCutTools, DeleteSegmentOnASingleSegmentDeletesTheCurve)
{
    AddCurve(CURVE_POLYLINE, {{100, 100}, {200, 150}}, false);
    Command(IDC_CUTOFFSEGMENT);
    Press(CPoint(150, 125));
    EXPECT_EQ(Objects(), 0);
    m_view->OnUndo();
    EXPECT_EQ(Objects(), 1);
}

} // namespace
