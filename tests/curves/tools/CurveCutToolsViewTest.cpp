// The knife and Delete Segment on a page, driven by commands and synthetic presses, moves and
// releases: the cut-off piece becomes a curve and one undo brings the curve back.
#include "curves/CCurveObject.h"
#include "platform/mfc/VirtualKey.h"
#include "resources/CommandIds.h"
#include "view/DocumentPageFixture.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;

namespace {

using Points = std::vector<PointF>;

Points LocalPoints(const CCurveObject& c) { return Points(c.m_pPoints, c.m_pPoints + c.m_nPoints); }

class CurveCutTools : public DocumentPage {
public:
    CCurveObject* AddCurve(int32_t kind, Points page, bool closed)
    {
        auto* c = new CCurveObject(page.data(), int32_t(page.size()), kind, 0, 2.0f, 0, RGB(10, 20, 30),
                                   RGB(200, 100, 50));
        c->m_bClosed = closed;
        c->m_bSelected = TRUE;
        m_view->AppendObject(c);
        return c;
    }
    // A closed chain around the square (100,200)-(200,300).
    CCurveObject* AddSquare()
    {
        return AddCurve(CURVE_BEZIER,
                        {{100, 200}, {125, 200}, {175, 200}, {200, 200}, {200, 225}, {200, 275}, {200, 300},
                         {175, 300}, {125, 300}, {100, 300}, {100, 275}, {100, 225}, {100, 200}},
                        true);
    }
    void Command(UINT id) { m_view->OnCmdMsg(id, CmdMsgKind::Execute, nullptr); }
    CPoint Client(CPoint page) const { return m_view->PageToClient(CRect(page, page)).TopLeft(); }
    void Press(CPoint p) { m_view->OnLButtonDown(MK_LBUTTON, Client(p)); }
    void Move(CPoint p) { m_view->OnMouseMove(MK_LBUTTON, Client(p)); }
    void Release(CPoint p) { m_view->OnLButtonUp(0, Client(p)); }
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
    }
    int Objects() const { return int(m_view->m_objects.GetCount()); }
    CCurveObject* First() const { return dynamic_cast<CCurveObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetHead())); }
    CCurveObject* Last() const { return dynamic_cast<CCurveObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetTail())); }
};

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
