// The stroke tools, the node brush and corner rounding on a page, entered by their commands,
// through synthetic pointer input: each gesture changes the current curve and one undo brings
// it back. The revolve effect through its dialog.
#include "tests/curves/tools/CurveToolPage.h"

#include "curves/dialogs/CCornerDlg.h"
#include "curves/dialogs/CRevolveDlg.h"
#include "platform/mfc/CDialog.h"
#include "shapes/CDrawObject.h"
#include "support/DialogScreenshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

void Type(QLineEdit* edit, const char* text)
{
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

class StrokeTools : public CurveToolPage {
public:
    void TearDown() override
    {
        SetDialogRunner({});
        CurveToolPage::TearDown();
    }
    // Runs `id` with `steps` acting on its dialog, which then ends with OK or Cancel.
    template <class Dialog>
    void CommandWithDialog(UINT id, const std::function<void(Dialog&)>& steps, bool ok = true)
    {
        SetDialogRunner([&](CDialog& d) {
            auto& dialog = static_cast<Dialog&>(d);
            steps(dialog);
            ok ? dialog.OnOK() : dialog.OnCancel();
        });
        Command(id);
        SetDialogRunner({});
    }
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
        UINT command;
        int32_t mode;
        std::vector<CPoint> stroke; // press, moves, release
        int32_t kindAfter;
    } cases[] = {
        {"swept stroke inside makes a hole", ID_SWEPTSTROKE, 19, {{120, 250}, {150, 250}, {180, 250}}, CURVE_PATH},
        {"crossing stroke pulls a tongue", ID_CROSSINGSTROKE, 20, {{150, 280}, {150, 320}, {150, 360}}, CURVE_BEZIER},
        {"roughen brush across the outline", ID_ROUGHENBRUSH, 23, {{180, 250}, {220, 250}, {260, 250}}, CURVE_BEZIER},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        m_view->ClearPage();
        CCurveObject* curve = AddSquare();
        const Points before = LocalPoints(*curve);
        curve->m_bEditNodes = TRUE;
        Command(k.command);
        EXPECT_EQ(m_view->m_nToolMode, k.mode);
        EXPECT_FALSE(curve->m_bEditNodes);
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

// The commands take a closed curve, or a shape as the closed chain of its outline; an open
// curve, and a typed path for the tools that want a chain, stay out of the tool.
TEST_F(StrokeTools, TheStrokeCommandsReadyClosedCurvesAndShapesOnly)
{
    struct {
        const char* what;
        UINT command;
        int32_t mode;
    } tools[] = {
        {"swept stroke", ID_SWEPTSTROKE, 19},
        {"crossing stroke", ID_CROSSINGSTROKE, 20},
        {"node brush", ID_NODEBRUSH, 21},
        {"roughen brush", ID_ROUGHENBRUSH, 23},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.what);
        m_view->ClearPage();
        AddCurve(CURVE_POLYLINE, {{100, 100}, {200, 100}, {200, 200}}, false);
        Command(t.command);
        EXPECT_EQ(m_view->m_nToolMode, 0) << "an open curve";

        m_view->ClearPage();
        auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), 100, 200, 200, 300);
        shape->m_bSelected = TRUE;
        m_view->AppendObject(shape);
        Command(t.command);
        EXPECT_EQ(m_view->m_nToolMode, t.mode) << "a shape";
        ASSERT_NE(First(), nullptr);
        EXPECT_EQ(First()->m_nCurveKind, CURVE_BEZIER);
        EXPECT_TRUE(First()->m_bClosed);

        m_view->ClearPage();
        CCurveObject* typed = AddSquare();
        typed->m_nCurveKind = CURVE_PATH;
        Command(t.command);
        EXPECT_EQ(m_view->m_nToolMode, t.command == ID_SWEPTSTROKE ? 19 : 0) << "a typed path";
    }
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
    Command(ID_NODEBRUSH);
    ASSERT_EQ(m_view->m_nToolMode, 21);
    Drag(CPoint(150, 200), {CPoint(153, 196), CPoint(156, 192)}, CPoint(160, 190));
    EXPECT_EQ(curve->m_nBrushNodes, 0) << "the release lets go";
    EXPECT_EQ(curve->m_nToolPreview, 3);
    EXPECT_EQ(curve->m_nPoints, 16);
    EXPECT_EQ(curve->m_pPoints[3].X + float(curve->m_rcBounds.left), 160.0f);
    EXPECT_EQ(curve->m_pPoints[3].Y + float(curve->m_rcBounds.top), 190.0f);
    ExpectUndoRestores(before, CURVE_BEZIER);
}

// Smooth Corner asks how to cut and how far; then a click on a corner cuts it.
TEST_F(StrokeTools, SmoothCornerCutsTheClickedCornerAsTheDialogSays)
{
    struct {
        const char* what;
        bool round;
        const char* radius;
        int32_t points;
        int32_t kind;
        float cutX;   // where the cut begins on the arm toward the first point
    } cases[] = {
        {"round", true, "10", 6, CURVE_PATH, 180.0f},
        {"chamfer", false, "25", 4, CURVE_POLYLINE, 150.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->ClearPage();
        CCurveObject* curve = AddCurve(CURVE_POLYLINE, {{100, 100}, {200, 100}, {200, 200}}, false);
        const Points before = LocalPoints(*curve);
        CommandWithDialog<CCornerDlg>(ID_SMOOTHCORNER, [&](CCornerDlg& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Smooth Corner"));
            (c.round ? d.RoundButton() : d.ChamferButton())->click();
            Type(d.RadiusEdit(), c.radius);
            if (!c.round)
                SaveDialogScreenshot(d, "smooth-corner.png");
        });
        ASSERT_EQ(m_view->m_nToolMode, 27);
        EXPECT_TRUE(curve->m_bEditNodes) << "the nodes show for the click";
        Click(CPoint(200, 100));
        ASSERT_EQ(curve->m_nPoints, c.points);
        EXPECT_EQ(curve->m_nCurveKind, c.kind);
        EXPECT_NEAR(curve->m_pPoints[1].X + float(curve->m_rcBounds.left), c.cutX, 0.5f);
        ExpectUndoRestores(before, CURVE_POLYLINE);
    }
    // Cancel keeps the tool and the settings as they were.
    m_view->ClearPage();
    AddCurve(CURVE_POLYLINE, {{100, 100}, {200, 100}, {200, 200}}, false);
    CommandWithDialog<CCornerDlg>(ID_SMOOTHCORNER, [](CCornerDlg& d) {
        EXPECT_TRUE(d.ChamferButton()->isChecked()) << "the last choice shows again";
        EXPECT_EQ(d.RadiusEdit()->text(), QStringLiteral("25"));
        d.RoundButton()->click();
    }, false);
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_FALSE(m_view->m_bRoundedCorner);
}

// 3D Revolve writes its settings into the current curve and turns the effect on, one step;
// its box takes the effect off again, and Cancel changes nothing.
TEST_F(StrokeTools, RevolveSetsTheEffectOfTheCurrentCurve)
{
    CCurveObject* curve = AddCurve(CURVE_POLYLINE, {{100, 100}, {140, 150}, {120, 220}}, false);
    CommandWithDialog<CRevolveDlg>(ID_3DREVOLVE, [](CRevolveDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("3D Revolve"));
        EXPECT_TRUE(d.RevolveBox()->isChecked());
        EXPECT_EQ(d.NumberEdit(CRevolveDlg::kEndAngle)->text(), QStringLiteral("360"));
        EXPECT_EQ(d.NumberEdit(CRevolveDlg::kTilt)->text(), QStringLiteral("35"));
        Type(d.NumberEdit(CRevolveDlg::kEndAngle), "180");
        Type(d.NumberEdit(CRevolveDlg::kAngleStep), "10");
        Type(d.NumberEdit(CRevolveDlg::kTilt), "50");
        Type(d.NumberEdit(CRevolveDlg::kRotation), "-30");
        Type(d.NumberEdit(CRevolveDlg::kSpread), "2");
        d.ShadedBox()->setChecked(false);
        d.ArcEdgeBox()->setChecked(true);
        SaveDialogScreenshot(d, "3d-revolve.png");
    });
    ASSERT_EQ(First(), curve);
    EXPECT_EQ(curve->m_n3DMode, 2);
    EXPECT_EQ(curve->m_nRevolveEndAngle, 180);
    EXPECT_EQ(curve->m_nRevolveAngleStep, 10);
    EXPECT_EQ(curve->m_nRevolveTilt, 50);
    EXPECT_EQ(curve->m_nRevolveRotation, -30);
    EXPECT_EQ(curve->m_nRevolveSpread, 2);
    EXPECT_EQ(curve->m_nRevolveFillMode, 0);
    EXPECT_TRUE(curve->m_bRevolveArcEdge);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);

    // The dialog opens on the curve's settings; Cancel leaves them.
    CommandWithDialog<CRevolveDlg>(ID_3DREVOLVE, [](CRevolveDlg& d) {
        EXPECT_EQ(d.NumberEdit(CRevolveDlg::kAngleStep)->text(), QStringLiteral("10"));
        EXPECT_FALSE(d.ShadedBox()->isChecked());
        Type(d.NumberEdit(CRevolveDlg::kTilt), "90");
    }, false);
    EXPECT_EQ(curve->m_nRevolveTilt, 50);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);

    // Without the box the effect goes.
    CommandWithDialog<CRevolveDlg>(ID_3DREVOLVE, [](CRevolveDlg& d) {
        d.RevolveBox()->setChecked(false);
    });
    EXPECT_EQ(curve->m_n3DMode, 0);
    m_view->OnUndo();
    EXPECT_EQ(First()->m_n3DMode, 2);
    m_view->OnUndo();
    EXPECT_EQ(First()->m_n3DMode, 0);
    EXPECT_EQ(First()->m_nRevolveEndAngle, 360);
}

} // namespace
