// The Brush gallery on a page: the selected curves, locked ones too, that can follow a brush take the calligraphy
// style and width as one modification step, and Undo gives their strokes back.
#include "curves/CCurveObject.h"
#include "support/PointerPageFixture.h"

namespace {

class CurveBrushGallery : public PointerPageTest {
public:
    CCurveObject* AddCurve(int32_t kind, bool selected)
    {
        Gdiplus::PointF p[4] = {{10, 10}, {60, 10}, {60, 60}, {90, 80}};
        auto* c = new CCurveObject(p, 4, kind, 0, 1.0f, 0, 0, 0);
        c->m_bSelected = selected;
        c->m_bConvertToShape = TRUE;
        m_view.m_objects.AddTail(c);
        return c;
    }
};

} // namespace

TEST_F(CurveBrushGallery, SelectedSplineFreehandPolylineAndBezierCurvesTakeTheBrush)
{
    struct Row {
        int32_t kind;
        bool selected;
        bool takes;
        bool locked = false;
    };
    const Row rows[] = {
        {CURVE_SPLINE, true, true},    {CURVE_FREEHAND, true, true}, {CURVE_POLYLINE, true, true},
        {CURVE_BEZIER, true, true},    {CURVE_CLOUD, true, false},   {CURVE_BSPLINE, true, false},
        {CURVE_PATH, true, false},     {CURVE_FREEHAND, false, false},
        // A locked curve takes the brush like the others.
        {CURVE_FREEHAND, true, true, true},
    };
    std::vector<CCurveObject*> curves;
    for (const Row& row : rows) {
        curves.push_back(AddCurve(row.kind, row.selected));
        curves.back()->m_bLocked = row.locked;
    }
    m_view.m_pCurrent = curves[0];
    const int steps = m_view.GetUndoIndex();
    m_view.SetSelectedCurveBrush(7, 12);
    EXPECT_EQ(m_view.GetUndoIndex(), steps + 1) << "one step";
    EXPECT_EQ(m_view.GetUndoStep(steps).nAction, 3);
    EXPECT_EQ(m_view.GetUndoStep(steps).pBefore.size(), 5u) << "only the changed curves are recorded";
    for (size_t i = 0; i < curves.size(); ++i) {
        const CCurveObject& c = *curves[i];
        EXPECT_EQ(c.m_nBrushMode, rows[i].takes ? 1 : 0) << i;
        EXPECT_EQ(c.m_nStrokeStyle, rows[i].takes ? 7 : 0) << i;
        EXPECT_EQ(c.m_fBrushWidth, rows[i].takes ? 12.0f : 8.0f) << i;
        EXPECT_EQ(c.m_bConvertToShape, rows[i].takes ? FALSE : TRUE) << i;
    }
    m_view.OnUndo();
    const auto after = ObjectsOf<CCurveObject>();
    ASSERT_EQ(after.size(), curves.size());
    for (const CCurveObject* c : after)
        EXPECT_EQ(c->m_nBrushMode, 0) << "undone";
}

TEST_F(CurveBrushGallery, NothingHappensWithoutACurrentObjectOrASelection)
{
    CCurveObject* c = AddCurve(CURVE_FREEHAND, true);
    const int steps = m_view.GetUndoIndex();
    m_view.m_pCurrent = nullptr;
    m_view.SetSelectedCurveBrush(3, 9);
    c->m_bSelected = FALSE;
    m_view.m_pCurrent = c;
    m_view.SetSelectedCurveBrush(3, 9);
    EXPECT_EQ(c->m_nBrushMode, 0);
    EXPECT_EQ(m_view.GetUndoIndex(), steps);
}
