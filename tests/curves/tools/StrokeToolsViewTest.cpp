// The stroke tools, the node brush and corner rounding on a page through synthetic pointer
// input: each gesture changes the current curve and one undo brings it back.
#include "tests/curves/tools/CurveToolPage.h"

#include <gtest/gtest.h>

namespace {

class StrokeTools : public CurveToolPage {
public:
    // The curve as the page has it after an undo: the same points as before the gesture.
    void ExpectUndoRestores(const Points& before, int32_t kind)
    {
        m_view->OnUndo();
        ASSERT_EQ(Objects(), 1);
        CCurveObject* restored = First();
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(LocalPoints(*restored), before);
        EXPECT_EQ(restored->m_nCurveKind, kind);
    }
};

TEST_F(StrokeTools, EachStrokeToolReshapesTheCurveInOneUndoStep)
{
    struct {
        const char* name;
        int32_t mode;
        std::vector<CPoint> stroke; // press, moves, release
        int32_t kindAfter;
    } cases[] = {
        {"swept stroke inside makes a hole", 19, {{120, 250}, {150, 250}, {180, 250}}, CURVE_PATH},
        {"crossing stroke pulls a tongue", 20, {{150, 280}, {150, 320}, {150, 360}}, CURVE_BEZIER},
        {"roughen brush across the outline", 23, {{180, 250}, {220, 250}, {260, 250}}, CURVE_BEZIER},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m_view->ClearPage();
        CCurveObject* curve = AddSquare();
        const Points before = LocalPoints(*curve);
        m_view->m_nToolMode = k.mode;
        m_view->m_nSmoothStep = 15;
        const std::vector<CPoint> through(k.stroke.begin() + 1, k.stroke.end() - 1);
        Drag(k.stroke.front(), through, k.stroke.back());
        EXPECT_NE(LocalPoints(*curve), before);
        EXPECT_EQ(curve->m_nCurveKind, k.kindAfter);
        EXPECT_TRUE(curve->m_bClosed);
        EXPECT_EQ(curve->m_nToolStrokePoints, 0);
        EXPECT_EQ(m_view->m_nPoints, 0);
        EXPECT_EQ(m_view->m_nToolMode, k.mode) << "the tool stays";
        ExpectUndoRestores(before, CURVE_BEZIER);
    }
}

TEST_F(StrokeTools, RoughenBrushCommandReadiesTheCurve)
{
    CCurveObject* curve = AddSquare();
    curve->m_bEditNodes = TRUE;
    Command(143);
    EXPECT_EQ(m_view->m_nToolMode, 23);
    EXPECT_FALSE(curve->m_bEditNodes);
    Drag(CPoint(180, 250), {CPoint(220, 250)}, CPoint(260, 250));
    EXPECT_EQ(curve->m_nPoints, 13 + 6);
}

TEST_F(StrokeTools, TheNodeBrushPushesTheNodeItHoldsUntilTheRelease)
{
    // The top side has a smooth node at (150, 200), which the press leaves in place.
    CCurveObject* curve = AddCurve(CURVE_BEZIER,
                                   {{100, 200}, {112.5f, 200}, {137.5f, 200}, {150, 200}, {162.5f, 200}, {187.5f, 200},
                                    {200, 200}, {200, 225}, {200, 275}, {200, 300}, {175, 300}, {125, 300},
                                    {100, 300}, {100, 275}, {100, 225}, {100, 200}},
                                   true);
    const Points before = LocalPoints(*curve);
    m_view->m_nToolMode = 21;
    Drag(CPoint(150, 200), {CPoint(153, 196), CPoint(156, 192)}, CPoint(160, 190));
    EXPECT_EQ(curve->m_nBrushNodes, 0) << "the release lets go";
    EXPECT_EQ(curve->m_nToolPreview, 3);
    EXPECT_EQ(curve->m_nPoints, 16);
    EXPECT_EQ(curve->m_pPoints[3].X + float(curve->m_rcBounds.left), 160.0f);
    EXPECT_EQ(curve->m_pPoints[3].Y + float(curve->m_rcBounds.top), 190.0f);
    ExpectUndoRestores(before, CURVE_BEZIER);
}

TEST_F(StrokeTools, CornerRoundingRoundsTheClickedCorner)
{
    CCurveObject* curve = AddCurve(CURVE_POLYLINE, {{100, 100}, {200, 100}, {200, 200}}, false);
    const Points before = LocalPoints(*curve);
    curve->m_bEditNodes = TRUE;
    m_view->m_nToolMode = 27;
    Click(CPoint(200, 100));
    EXPECT_EQ(curve->m_nCurveKind, CURVE_PATH);
    EXPECT_EQ(curve->m_nPoints, 6);
    ExpectUndoRestores(before, CURVE_POLYLINE);
}

} // namespace
