// The connector marker commands of the page view: Arrowhead Style through its dialog on every
// selected connector, Remove and Reverse Arrowhead on the current one, each one undo step.
#include "connectors/CArrowStyleDlg.h"
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "view/CZeltoView.h"
#include "view/DocumentPageFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Start and end code, start width and length, end width and length.
using Markers = std::array<int32_t, 6>;

Markers MarkersOf(const CConnector& c)
{
    return {c.m_nStartMarker, c.m_nEndMarker, c.m_nStartMarkerWidth, c.m_nStartMarkerLength, c.m_nEndMarkerWidth,
            c.m_nEndMarkerLength};
}

void SetMarkers(CConnector& c, const Markers& m)
{
    c.m_nStartMarker = m[0], c.m_nEndMarker = m[1], c.m_nStartMarkerWidth = m[2];
    c.m_nStartMarkerLength = m[3], c.m_nEndMarkerWidth = m[4], c.m_nEndMarkerLength = m[5];
}

class ArrowheadCommands : public DocumentPage {
public:
    void TearDown() override
    {
        SetDialogRunner({});
        DocumentPage::TearDown();
    }
    CConnector* Add(int32_t type, int32_t sourceShape = 0, bool selected = false)
    {
        CPoint p[] = {{100, 100}, {300, 180}};
        auto* c = new CConnector(p, 2, sourceShape, type, nullptr, nullptr);
        c->m_bSelected = selected;
        m_view->m_objects.AddTail(c);
        return c;
    }
    // Runs Arrowhead Style with `steps` acting on its dialog in place of the user.
    void RunArrowStyle(const std::function<void(CArrowStyleDlg&)>& steps)
    {
        SetDialogRunner([&](CDialog& d) { steps(static_cast<CArrowStyleDlg&>(d)); });
        m_view->OnEditArrowStyle();
    }
};

TEST_F(ArrowheadCommands, OkAppliesTheSixValuesToEverySelectedConnectorInOneStep)
{
    CConnector* current = Add(105, 0, true);
    CConnector* second = Add(186, 0, true);
    CConnector* third = Add(257, 0, true);
    CConnector* unselected = Add(105);
    SetMarkers(*current, {1, 2, 6, 6, 8, 4});
    const Markers untouched = MarkersOf(*unselected);
    const Markers secondBefore = MarkersOf(*second);
    m_view->m_pCurrent = current;
    const int steps = m_view->GetUndoIndex();
    RunArrowStyle([](CArrowStyleDlg& dialog) {
        // It opens on the current connector's values.
        EXPECT_EQ(dialog.SizeEdit(CArrowStyleDlg::kEndWidth)->text(), "8");
        EXPECT_EQ(dialog.m_nEndCode, 2);
        QTest::mouseClick(dialog.MarkerButton(1010), Qt::LeftButton);
        QTest::mouseClick(dialog.MarkerButton(1039), Qt::LeftButton);
        dialog.SizeEdit(CArrowStyleDlg::kBeginWidth)->selectAll();
        QTest::keyClicks(dialog.SizeEdit(CArrowStyleDlg::kBeginWidth), QStringLiteral("14"));
        dialog.OnOK();
    });
    const Markers applied{3, 12, 14, 6, 8, 4};
    for (CConnector* c : {current, second, third})
        EXPECT_EQ(MarkersOf(*c), applied) << c->m_nConnectorType;
    EXPECT_EQ(MarkersOf(*unselected), untouched);
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    m_view->OnUndo();
    EXPECT_EQ(MarkersOf(*static_cast<CConnector*>(m_view->m_objects.GetAt(m_view->m_objects.FindIndex(1)))),
              secondBefore);
}

TEST_F(ArrowheadCommands, CancelLeavesEverythingAsItWas)
{
    CConnector* current = Add(105, 0, true);
    CConnector* other = Add(152, 0, true);
    const Markers a = MarkersOf(*current), b = MarkersOf(*other);
    m_view->m_pCurrent = current;
    const int steps = m_view->GetUndoIndex();
    RunArrowStyle([](CArrowStyleDlg& dialog) {
        QTest::mouseClick(dialog.MarkerButton(1024), Qt::LeftButton);
        dialog.OnCancel();
    });
    EXPECT_EQ(MarkersOf(*current), a);
    EXPECT_EQ(MarkersOf(*other), b);
    EXPECT_EQ(m_view->GetUndoIndex(), steps);
}

// A curve's ends: style, width, height and whether the arrowhead is on.
using CurveEnds = std::array<int32_t, 8>;
CurveEnds EndsOf(const CCurveObject& c)
{
    return {c.m_nStartArrow, c.m_nStartArrowWidth, c.m_nStartArrowHeight, c.m_bStartArrow,
            c.m_nEndArrow,   c.m_nEndArrowWidth,   c.m_nEndArrowHeight,   c.m_bEndArrow};
}

// The "Apply to Curve" boxes give their end's marker to every selected curve; a marker that a
// curve cannot draw leaves that end. Opened on a curve, the dialog shows its arrowheads.
TEST_F(ArrowheadCommands, ApplyToCurveGivesTheTickedEndsToTheSelectedCurves)
{
    const auto addCurve = [&](bool selected) {
        Gdiplus::PointF p[] = {{10, 10}, {60, 40}, {120, 20}};
        auto* curve = new CCurveObject(p, 3, CURVE_POLYLINE, 0, 2.0f, 0, RGB(0, 0, 0), RGB(255, 255, 255));
        curve->m_bSelected = selected;
        m_view->m_objects.AddTail(curve);
        return curve;
    };
    CConnector* connector = Add(105, 0, true);
    SetMarkers(*connector, {1, 1, 6, 6, 6, 6});
    CCurveObject* curve = addCurve(true);
    CCurveObject* unselected = addCurve(false);
    const CurveEnds untouched = EndsOf(*curve);
    m_view->m_pCurrent = connector;
    struct Case {
        const char* what;
        int beginButton, endButton;
        bool beginBox, endBox;
        CurveEnds expected;
    };
    const Case cases[] = {
        {"no box ticked", 1010, 1016, false, false, untouched},
        {"the begin box", 1010, 1016, true, false, {3, 6, 6, TRUE, 1, 4, 8, FALSE}},
        {"both boxes", 1009, 1017, true, true, {2, 6, 6, TRUE, 4, 6, 6, TRUE}},
        // Code 7 (the hollow triangle) is the connector's alone; "none" takes the end off.
        {"a connector's own marker and none", 1021, 1014, true, true, {7, 6, 6, TRUE, 1, 0, 0, FALSE}},
    };
    CurveEnds before = untouched;
    for (const Case& c : cases) {
        RunArrowStyle([&](CArrowStyleDlg& dialog) {
            QTest::mouseClick(dialog.MarkerButton(c.beginButton), Qt::LeftButton);
            QTest::mouseClick(dialog.MarkerButton(c.endButton), Qt::LeftButton);
            dialog.ApplyToCurve(1)->setChecked(c.beginBox);
            dialog.ApplyToCurve(2)->setChecked(c.endBox);
            dialog.OnOK();
        });
        CurveEnds expected = c.expected;
        if (c.expected[0] == 7) {
            // The begin end keeps what the case before gave it.
            for (int i = 0; i < 4; ++i)
                expected[size_t(i)] = before[size_t(i)];
        }
        EXPECT_EQ(EndsOf(*curve), expected) << c.what;
        EXPECT_EQ(EndsOf(*unselected), untouched) << c.what;
        before = EndsOf(*curve);
    }
    EXPECT_EQ(connector->m_nStartMarker, 7);

    // On a curve the dialog opens with its arrowheads and both boxes ticked.
    connector->m_bSelected = FALSE;
    m_view->m_pCurrent = curve;
    const int steps = m_view->GetUndoIndex();
    RunArrowStyle([&](CArrowStyleDlg& dialog) {
        EXPECT_EQ(dialog.m_nStartCode, 2);
        EXPECT_EQ(dialog.m_nEndCode, 1);
        EXPECT_TRUE(dialog.ApplyToCurve(1)->isChecked());
        EXPECT_TRUE(dialog.ApplyToCurve(2)->isChecked());
        QTest::mouseClick(dialog.MarkerButton(1018), Qt::LeftButton);
        dialog.OnOK();
    });
    EXPECT_EQ(curve->m_nEndArrow, 5);
    EXPECT_TRUE(curve->m_bEndArrow);
    EXPECT_EQ(connector->m_nStartMarker, 7) << "an unselected connector keeps its markers";
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    m_view->OnUndo();
    auto* undone = dynamic_cast<CCurveObject*>(m_view->m_objects.GetAt(m_view->m_objects.FindIndex(1)));
    ASSERT_NE(undone, nullptr);
    EXPECT_FALSE(undone->m_bEndArrow);
}

TEST_F(ArrowheadCommands, ArrowheadStyleWantsAConnector)
{
    bool opened = false;
    SetDialogRunner([&](CDialog&) { opened = true; });
    m_view->m_pCurrent = nullptr;
    m_view->OnEditArrowStyle();
    EXPECT_FALSE(opened);
}

// Remove clears the marker at the selected end, or both; Reverse swaps codes and sizes. On
// connectors of every marker family; the measuring symbols refuse.
TEST_F(ArrowheadCommands, RemoveAndReverseOnEveryFamily)
{
    struct Case {
        const char* what;
        int32_t type;
        int32_t sourceShape;
        int32_t selectedPoint;
        Markers removed;
        Markers reversed;
    };
    const Markers given{2, 7, 8, 4, 6, 6};
    const Case cases[] = {
        {"straight, start point", 105, 0, 0, {1, 7, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"straight, end point", 105, 0, 1, {2, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"straight, no point", 105, 0, -1, {1, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"elbow, inner point", 102, 0, 1, {1, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"flow", 152, 0, -1, {1, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"UML", 186, 0, 0, {1, 7, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"entity-relationship", 257, 0, -1, {1, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"marker leader", 283, 0, -1, {1, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"angle", 133, 0, -1, {1, 1, 8, 4, 6, 6}, {7, 2, 6, 6, 8, 4}},
        {"aligned dimension refuses Reverse", 120, 0, -1, {1, 1, 8, 4, 6, 6}, given},
        {"measuring symbol refuses Remove", 105, 120, -1, given, {7, 2, 6, 6, 8, 4}},
        {"second measuring symbol", 105, 121, 0, given, {7, 2, 6, 6, 8, 4}},
    };
    for (const Case& c : cases) {
        for (bool reverse : {false, true}) {
            CConnector* line = Add(c.type, c.sourceShape, true);
            SetMarkers(*line, given);
            line->m_nSelectedPoint = c.selectedPoint;
            m_view->m_pCurrent = line;
            const int steps = m_view->GetUndoIndex();
            reverse ? m_view->OnReverseArrowhead() : m_view->OnRemoveArrowhead();
            const Markers expected = reverse ? c.reversed : c.removed;
            EXPECT_EQ(MarkersOf(*line), expected) << c.what << (reverse ? " reverse" : " remove");
            EXPECT_EQ(m_view->GetUndoIndex(), steps + (expected == given ? 0 : 1)) << c.what;
            // Undone at once, so the history never fills up.
            if (m_view->GetUndoIndex() > steps)
                m_view->OnUndo();
        }
    }
}

} // namespace
