// Tool modes, pointer dispatch, creation, grouping, locking and the command-enabling tests of
// the page view, driven by synthetic presses and moves on a headless view.
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/Profile.h"
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "resources/CommandIds.h"
#include "view/CZeltoView.h"
#include "view/CommandTests.h"
#include "view/NewShapeExtents.h"
#include "view/ToolModes.h"
#include "view/ToolsFixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

CString FormatPointerStatus(int32_t unit, CPoint p);
CString FormatObjectStatus(int32_t unit, const CRect& bounds);


// ---------------------------------------------------------------- mode table

TEST(ToolModeTable, ThirtyFiveModesInOrderWithTheUnusedOnesMarked)
{
    for (int m = 0; m <= 34; ++m) {
        ASSERT_NE(FindToolMode(m), nullptr);
        EXPECT_EQ(FindToolMode(m)->nMode, m);
    }
    EXPECT_EQ(FindToolMode(-1), nullptr);
    EXPECT_EQ(FindToolMode(35), nullptr);
    for (int m : {7, 19, 20, 21, 22, 27})
        EXPECT_EQ(FindToolMode(m)->press, ToolPress::Unused) << m;
    for (int m : {0, 26, 29, 30})
        EXPECT_EQ(FindToolMode(m)->press, ToolPress::Selection) << m;
    for (int m : {8, 9, 25, 28, 31, 32})
        EXPECT_EQ(FindToolMode(m)->press, ToolPress::OwnThenSelection) << m;
    EXPECT_EQ(FindToolMode(1)->press, ToolPress::Nothing);
    EXPECT_EQ(FindToolMode(4)->end, ToolEnd::Stays);
    EXPECT_EQ(FindToolMode(32)->end, ToolEnd::ToApplyStyle);
    EXPECT_STREQ(FindToolMode(3)->pszTool, "shape");
}

// ---------------------------------------------------------------- default extents

TEST(NewShapeExtentTable, CategoriesAndKinds)
{
    EXPECT_EQ(sizeof(kNewShapeExtents) / sizeof(kNewShapeExtents[0]), 23u);
    struct Case {
        int category, kind, w, h;
    };
    const Case cases[] = {
        {11, 20, 50, 50},   // the row's other kinds
        {1, 4, 100, 60},    {1, 5, 100, 100}, {1, 39, 20, 240}, {1, 52, 200, 20},
        {2, 1, 100, 20},    {4, 6, 100, 400}, {4, 5, 400, 100},
        {11, 0, 400, 200},  {11, 15, 20, 50}, {11, 35, 200, 10}, {11, 34, 50, 50},
        {12, 60, 30, 30},   {12, 56, 100, 100},
        {13, 107, 30, 60},  {13, 90, 40, 40},
        {15, 146, 30, 30},  {16, 177, 15, 15}, {17, 201, 50, 50},
        {18, 3, 50, 50},    {31, 19, 250, 150}, {48, 15, 20, 20}, {50, 26, 260, 200},
        {52, 25, 200, 200}, {53, 31, 50, 24}, {54, 20, 170, 100}, {55, 1, 80, 80},
        {57, 28, 10, 150},  {58, 45, 40, 25}, {59, 1, 100, 150}, {72, 51, 30, 30},
        {121, 46, 25, 60},  {124, 24, 400, 280}, {124, 6, 100, 100},
        {3, 1, 100, 100},   {99, 4, 100, 100}, // categories the table does not list
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        NewShapeExtent(c.category, c.kind, w, h);
        EXPECT_EQ(w, c.w) << c.category << "/" << c.kind;
        EXPECT_EQ(h, c.h) << c.category << "/" << c.kind;
    }
}

TEST_F(ToolsTest, AdjustNewShapeExtentSetsRightAndBottomFromTheTool)
{
    View().m_nToolCategory = 1;
    View().m_nToolKind = 4;
    CRect box(30, 40, 130, 140);
    View().AdjustNewShapeExtent(box);
    EXPECT_EQ(box, CRect(30, 40, 130, 100));
}

// ---------------------------------------------------------------- creation

TEST_F(ToolsTest, CreationIsAppendedCurrentStampedAndRecordedOnceForTheNewObject)
{
    ToolObject* before = Add(OBJ_SHAPE);
    View().m_pCurrent = before;
    View().m_nPageIndex = 2;
    View().m_nCurrentLayer = 3;
    const int steps = View().GetUndoIndex();
    auto* created = new ToolObject(OBJ_SHAPE, CRect(5, 5, 50, 50));
    View().AddCreatedObject(created);

    EXPECT_EQ(View().m_objects.GetTail(), created);
    EXPECT_EQ(View().m_pCurrent, created);
    EXPECT_EQ(created->m_nPage, 2);
    EXPECT_EQ(created->m_nLayer, 3);
    ASSERT_EQ(View().GetUndoIndex(), steps + 1);
    const UndoStep& step = View().GetUndoStep(steps);
    EXPECT_EQ(step.nAction, 4);
    ASSERT_EQ(step.pBefore.size(), 1u);
    ASSERT_EQ(step.pAfter.size(), 1u);
    EXPECT_EQ(step.pBefore[0]->m_strId.ToQString(), created->m_strId.ToQString());
    EXPECT_GT(m_window.invalidations, 0);

    // Undo removes exactly the new object.
    View().OnUndo();
    EXPECT_EQ(View().m_objects.GetCount(), 1);
    EXPECT_EQ(View().m_objects.GetHead(), before);
}

TEST_F(ToolsTest, CreationNotMadeCurrentStillRecordsTheCreatedObject)
{
    ToolObject* previous = Add(OBJ_TABLE);
    View().m_pCurrent = previous;
    auto* connector = new ToolObject(OBJ_CONNECTOR);
    const int steps = View().GetUndoIndex();
    View().AddCreatedObject(connector, false);
    EXPECT_EQ(View().m_pCurrent, previous);
    ASSERT_EQ(View().GetUndoIndex(), steps + 1);
    ASSERT_EQ(View().GetUndoStep(steps).pBefore.size(), 1u);
    EXPECT_EQ(View().GetUndoStep(steps).pBefore[0]->m_strId.ToQString(), connector->m_strId.ToQString());
}

TEST_F(ToolsTest, ShapeToolClickInsertsTheDefaultBoxAdjustedToTheKind)
{
    struct Case {
        int category, kind;
        CRect expected; // pressed at page (30, 40)
    };
    const Case cases[] = {
        {1, 1, CRect(30, 40, 130, 140)},
        {1, 4, CRect(30, 40, 130, 100)},
        {11, 20, CRect(30, 40, 80, 90)},
        {200, 1, CRect(30, 40, 130, 140)},
    };
    for (const Case& c : cases) {
        ToolObject* other = Add(OBJ_TEXT);
        View().m_pCurrent = other;
        View().m_nToolMode = 3;
        View().m_nToolGroup = 4;
        View().m_nToolCategory = c.category;
        View().m_nToolKind = c.kind;
        View().m_nCurrentLayer = 2;
        const int steps = View().GetUndoIndex();
        const int count = View().m_objects.GetCount();
        View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 30, kPageOriginInClient.y + 40));

        ASSERT_EQ(View().m_objects.GetCount(), count + 1) << c.category;
        auto* shape = dynamic_cast<CDrawObject*>(static_cast<CDiagramObject*>(View().m_objects.GetTail()));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->m_rcBounds, c.expected) << c.category << "/" << c.kind;
        EXPECT_EQ(shape->m_nGroup, 4);
        EXPECT_EQ(shape->m_nCategory, c.category);
        EXPECT_EQ(shape->m_nShapeKind, c.kind);
        EXPECT_EQ(shape->m_nLayer, 2);
        EXPECT_EQ(View().m_pCurrent, shape);
        EXPECT_EQ(View().m_nToolMode, 0);
        ASSERT_EQ(View().GetUndoIndex(), steps + 1);
        const UndoStep& step = View().GetUndoStep(steps);
        EXPECT_EQ(step.nAction, 4);
        ASSERT_EQ(step.pBefore.size(), 1u);
        EXPECT_EQ(step.pBefore[0]->m_strId.ToQString(), shape->m_strId.ToQString());
    }
}

TEST_F(ToolsTest, PlainTextArmsTheTextToolAndThePressPlacesAFrame)
{
    View().SendCommand(IDC_TEXT);
    EXPECT_EQ(View().m_nToolMode, 6);
    View().m_nCurrentLayer = 1;
    const int steps = View().GetUndoIndex();
    View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 30, kPageOriginInClient.y + 40));
    ASSERT_EQ(View().m_objects.GetCount(), 1);
    auto* text = dynamic_cast<CTextObject*>(static_cast<CDiagramObject*>(View().m_objects.GetTail()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_rcBounds, CRect(30, 40, 330, 140));
    EXPECT_EQ(text->m_nTextMode, 1);
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_EQ(text->m_nLayer, 1);
    EXPECT_EQ(View().m_pCurrent, text);
    EXPECT_EQ(View().m_nToolMode, 0);
    ASSERT_EQ(View().GetUndoIndex(), steps + 1);
    EXPECT_EQ(View().GetUndoStep(steps).nAction, 4);
    // The next press selects again instead of placing another frame.
    View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 500, kPageOriginInClient.y + 500));
    EXPECT_EQ(View().m_objects.GetCount(), 1);
}

TEST_F(ToolsTest, ShapeDraggedToTwoByTwoBecomesFiveWide)
{
    View().m_nToolGroup = 4;
    View().m_nToolCategory = 1;
    View().m_nToolKind = 1;
    View().CreateShape(10, 10, 12, 12);
    EXPECT_EQ(View().m_pCurrent->m_rcBounds, CRect(10, 10, 15, 12));
    View().CreateShape(10, 10, 50, 11);
    EXPECT_EQ(View().m_pCurrent->m_rcBounds, CRect(10, 10, 50, 15));
    EXPECT_EQ(View().m_objects.GetCount(), 2);
}

TEST_F(ToolsTest, DroppedShapeItemsAreCreatedAtThePageAndOthersAreNot)
{
    struct Case {
        int group, category;
        bool creates;
        bool shape; // a 100-unit shape box at the point; a connector item makes its connector
    };
    const Case cases[] = {{4, 1, true, true},   {6, 1, true, true},    {8, 1, true, true},
                          {15, 68, true, true}, {15, 67, false, false}, {2, 1, true, false}};
    for (const Case& c : cases) {
        View().m_nToolGroup = c.group;
        View().m_nToolCategory = 1;
        View().m_nToolKind = 4;
        const int count = View().m_objects.GetCount();
        View().DropShapeAt(c.category, kPageOriginInClient.x + 5, kPageOriginInClient.y + 6);
        ASSERT_EQ(View().m_objects.GetCount(), count + (c.creates ? 1 : 0)) << c.group;
        if (c.shape) {
            EXPECT_EQ(View().m_pCurrent->m_rcBounds, CRect(5, 6, 105, 66)) << c.group;
        }
    }
}

// ---------------------------------------------------------------- press dispatch

TEST_F(ToolsTest, PressStoresThePagePointAndArmsDrawingForConnectorAndCurveTools)
{
    View().m_nToolMode = 2;
    View().m_nToolGroup = 3;
    View().m_nToolKind = 3;
    View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 40, kPageOriginInClient.y + 25));
    EXPECT_EQ(View().m_ptDown, CPoint(40, 25));
    EXPECT_EQ(View().m_ptDragPrev, CPoint(40, 25));
    EXPECT_TRUE(View().m_bDrawing);

    View().m_bDrawing = FALSE;
    View().m_nToolGroup = 1; // a group-1 item draws as a connector, but is not armed here
    View().OnLButtonDown(MK_LBUTTON | MK_SHIFT, kPageOriginInClient);
    EXPECT_FALSE(View().m_bDrawing);
    EXPECT_TRUE(View().m_bShiftDown);
    EXPECT_FALSE(View().m_bCtrlDown);
}

TEST_F(ToolsTest, OnlySelectionPressesEmptyTheCellRange)
{
    struct Case {
        int mode;
        bool empties;
    };
    const Case cases[] = {{0, true}, {26, true}, {8, true}, {32, true}, {1, false}, {4, false}, {7, false}, {34, false}};
    for (const Case& c : cases) {
        View().m_nToolMode = c.mode;
        View().m_rcCellSelection = CRect(1, 1, 5, 5);
        View().OnLButtonDown(MK_LBUTTON, kPageOriginInClient);
        EXPECT_EQ(View().m_rcCellSelection.IsRectEmpty() != 0, c.empties) << c.mode;
    }
}

TEST_F(ToolsTest, RightPressStoresItsPagePoint)
{
    View().OnRButtonDown(0, CPoint(kPageOriginInClient.x - 10, kPageOriginInClient.y + 300));
    EXPECT_EQ(View().m_ptRightDown, CPoint(-10, 300));
}

// ---------------------------------------------------------------- status bar

TEST(StatusTexts, PointerPositionInEveryUnit)
{
    struct Case {
        int unit;
        const char* text;
    };
    // (100, 200) page units: 26.4583 / 52.9167 mm, 1.0417 / 2.0833 in.
    const Case cases[] = {
        {0, "X:100  Y:200          "},
        {1, "X:26.458  Y:52.917        "},
        {2, "X:2.646 Y:5.292          "},
        {3, "X:1.042  Y:2.083          "},
        {4, "X:0.026  Y:0.053           "},
        {5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPointerStatus(c.unit, CPoint(100, 200)).ToQString(), QString::fromUtf8(c.text)) << c.unit;
}

TEST(StatusTexts, ObjectPositionAndSizeInEveryUnit)
{
    struct Case {
        int unit;
        const char* text;
    };
    const CRect bounds(10, 20, 110, 70);
    const Case cases[] = {
        {0, "Left:10 x Top:20   Width:100 x Height:50, Unit:pixel"},
        {1, "Left:2.646 x Top:5.292   Width:26.458 x Height:13.229, Unit:millimeter"},
        {2, "Left:0.265 x Top:0.529   Width:2.646 x Height:1.323, Unit:centimeter"},
        {3, "Left:0.104 x Top:0.208   Width:1.042 x Height:0.521, Unit:inch"},
        {4, "Left:0.003 x Top:0.005   Width:0.026 x Height:0.013, Unit:meter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatObjectStatus(c.unit, bounds).ToQString(), QString::fromUtf8(c.text)) << c.unit;
}

TEST_F(ToolsTest, MoveShowsThePointerInTheRulerUnitAndObjectStatusFollowsTheCurrentObject)
{
    // In centimetres the page origin snaps to 70 units: (770, 1050), so client (130, 10).
    g_nRulerType = 2;
    View().OnMouseMove(0, CPoint(130 + 100, 10 + 200));
    EXPECT_EQ(View().m_ptMouse, CPoint(100, 200));
    EXPECT_EQ(m_window.cursorText, QStringLiteral("X:2.646 Y:5.292          "));

    g_nRulerType = 0;
    View().ShowObjectStatus();
    EXPECT_TRUE(m_window.objectText.isEmpty());
    View().m_pCurrent = Add(OBJ_SHAPE, CRect(10, 20, 110, 70));
    View().ShowObjectStatus();
    EXPECT_EQ(m_window.objectText, QStringLiteral("Left:10 x Top:20   Width:100 x Height:50, Unit:pixel"));
    EXPECT_EQ(View().m_strObjectStatus.ToQString(), m_window.objectText);
}

// ---------------------------------------------------------------- cursor

TEST_F(ToolsTest, CursorByMode)
{
    using S = ViewCursor::Source;
    struct Case {
        int mode, group, category, kind;
        bool current;
        BOOL set;
        S source;
        int id;
    };
    const Case cases[] = {
        {2, 1, 0, 0, false, TRUE, S::Program, 1483},
        {2, 2, 5, 9, false, TRUE, S::Program, 1483},
        {2, 3, 3, 3, false, TRUE, S::Program, 34140},
        {2, 3, 3, 2, false, TRUE, S::Program, 1483},
        {2, 3, 0, 3, false, FALSE, S::Default, 0},   // no category: nothing to show
        {32, 4, 0, 0, false, TRUE, S::Program, 1539},
        {33, 4, 0, 0, false, TRUE, S::Program, 290},
        {34, 4, 0, 0, true, TRUE, S::Program, 290},
        {0, 4, 0, 0, false, FALSE, S::Default, 0},
        {18, 4, 0, 0, true, TRUE, S::Program, 726},
        {26, 4, 0, 0, true, TRUE, S::Program, 726},
    };
    ToolObject* shape = Add(OBJ_SHAPE, CRect(0, 0, 100, 100));
    for (const Case& c : cases) {
        View().m_nToolMode = c.mode;
        View().m_nToolGroup = c.group;
        View().m_nToolCategory = c.category;
        View().m_nToolKind = c.kind;
        View().m_pCurrent = c.current ? shape : nullptr;
        ViewCursor cursor;
        EXPECT_EQ(View().OnSetCursor(CPoint(5000, 5000), true, cursor), c.set) << c.mode;
        EXPECT_EQ(cursor.source, c.source) << c.mode;
        EXPECT_EQ(cursor.nId, c.id) << c.mode;
    }
}

TEST_F(ToolsTest, CursorOverTheCurrentObjectComesFromTheTracker)
{
    View().m_pCurrent = Add(OBJ_SHAPE, CRect(0, 0, 100, 100));
    View().m_nToolMode = 0;
    ViewCursor cursor;
    const CPoint inside(kPageOriginInClient.x + 50, kPageOriginInClient.y + 50);
    ASSERT_TRUE(View().OnSetCursor(inside, true, cursor));
    EXPECT_EQ(cursor.source, ViewCursor::Source::Standard);
    EXPECT_EQ(cursor.shape, Qt::SizeAllCursor);
    // For another window over the view the default applies; far away nothing is hit.
    EXPECT_FALSE(View().OnSetCursor(inside, false, cursor));
    EXPECT_FALSE(View().OnSetCursor(CPoint(kPageOriginInClient.x + 400, kPageOriginInClient.y + 400), true, cursor));
    // The mesh tool shows the plain arrow.
    View().m_nToolMode = 30;
    ASSERT_TRUE(View().OnSetCursor(inside, true, cursor));
    EXPECT_EQ(cursor.shape, Qt::ArrowCursor);
}

TEST_F(ToolsTest, ImageSelectionCursorOnlyOverBitmaps)
{
    ToolObject* image = Add(OBJ_IMAGE, CRect(0, 0, 100, 100));
    View().m_pCurrent = image;
    View().m_bImageSelect = TRUE;
    image->facts.nImageType = 1;
    ViewCursor cursor;
    ASSERT_TRUE(View().OnSetCursor(CPoint(5000, 5000), true, cursor));
    EXPECT_EQ(cursor.nId, 726);
    image->facts.nImageType = 2;
    EXPECT_FALSE(View().OnSetCursor(CPoint(5000, 5000), true, cursor));
}

// ---------------------------------------------------------------- marching ants and timer

TEST_F(ToolsTest, MarchingAntsDrawFourWhiteThenFourBlackPixels)
{
    QImage image(40, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 0));
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    View().m_aPoints[0] = CPoint(0, 2);
    View().m_aPoints[1] = CPoint(20, 2);
    View().m_aPoints[2] = CPoint(20, 8);
    View().m_nPoints = 3;
    View().DrawMarchingAnts(&dc);
    for (int x = 0; x < 20; ++x) {
        const bool black = (x % 8) >= 4;
        EXPECT_EQ(image.pixelColor(x, 2), black ? QColor(0, 0, 0) : QColor(255, 255, 255)) << x;
    }
    // The phase starts the count: with phase 2 the first two pixels are white, four black.
    View().m_nAntsPhase = 2;
    View().DrawMarchingAnts(&dc);
    EXPECT_EQ(image.pixelColor(1, 2), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(6, 2), QColor(255, 255, 255));
    // The second segment goes on down the right side.
    EXPECT_NE(image.pixelColor(20, 5), QColor(255, 0, 0));

    // Fewer than three points draw nothing.
    image.fill(QColor(255, 0, 0));
    View().m_nPoints = 2;
    View().DrawMarchingAnts(&dc);
    EXPECT_EQ(image.pixelColor(0, 2), QColor(255, 0, 0));
}

TEST_F(ToolsTest, TimerOneAdvancesTheAntsPhaseAndWraps)
{
    View().m_nAntsPhase = 7;
    View().OnTimer(1);
    EXPECT_EQ(View().m_nAntsPhase, 0);
    View().OnTimer(1);
    EXPECT_EQ(View().m_nAntsPhase, 1);
    View().OnTimer(2); // not the view's timer
    EXPECT_EQ(View().m_nAntsPhase, 1);
}

// ---------------------------------------------------------------- grouping and locking

TEST_F(ToolsTest, GroupSetsTheUnionRectangleCentreAndOneIdentifier)
{
    ToolObject* outside = Add(OBJ_SHAPE, CRect(500, 500, 510, 510));
    ToolObject* a = Add(OBJ_SHAPE, CRect(10, 20, 60, 100), true);
    ToolObject* curve = Add(OBJ_CURVE, CRect(40, 150, 110, 220), true);
    GiveCurveOutline(*curve);
    View().m_pCurrent = outside;
    const int steps = View().GetUndoIndex();
    View().OnGroup();

    for (ToolObject* o : {a, curve}) {
        EXPECT_TRUE(o->m_bGrouped);
        EXPECT_EQ(o->m_rcGroup, CRect(10, 20, 110, 220));
        EXPECT_EQ(o->m_ptRotateCenter, CPoint(60, 120));
        EXPECT_FALSE(o->m_strGroupId.IsEmpty());
    }
    EXPECT_EQ(a->m_strGroupId.ToQString(), curve->m_strGroupId.ToQString());
    EXPECT_FALSE(outside->m_bGrouped);
    EXPECT_EQ(View().m_pCurrent, a);
    // Only the curve's points move: by its corner's offset from the group's.
    EXPECT_EQ(curve->shifted, CPoint(30, 130));
    EXPECT_EQ(a->shifted, CPoint(0, 0));
    EXPECT_EQ(View().GetUndoIndex(), steps);
}

TEST_F(ToolsTest, GroupWithNothingSelectedChangesNothing)
{
    ToolObject* o = Add(OBJ_SHAPE, CRect(10, 10, 20, 20));
    View().m_pCurrent = o;
    View().OnGroup();
    EXPECT_FALSE(o->m_bGrouped);
    EXPECT_EQ(View().m_pCurrent, o);
    EXPECT_TRUE(View().GetSelectionBounds().IsRectEmpty());
}

TEST_F(ToolsTest, UngroupDissolvesEveryGroupWithTheCurrentRectangleAndRecordsNothing)
{
    ToolObject* a = Add(OBJ_SHAPE, CRect(10, 20, 60, 100), true);
    ToolObject* curve = Add(OBJ_CURVE, CRect(40, 150, 110, 220), true);
    GiveCurveOutline(*curve);
    View().OnGroup();
    // Another group with the same rectangle but its own identifier, and a different group.
    ToolObject* twin = Add(OBJ_SHAPE, CRect(20, 30, 40, 50));
    twin->m_bGrouped = TRUE;
    twin->m_rcGroup = CRect(10, 20, 110, 220);
    twin->m_strGroupId = CString("other");
    ToolObject* other = Add(OBJ_SHAPE, CRect(300, 300, 310, 310));
    other->m_bGrouped = TRUE;
    other->m_rcGroup = CRect(300, 300, 400, 400);
    const int steps = View().GetUndoIndex();

    View().m_pCurrent = a;
    View().OnUngroup();
    for (ToolObject* o : {a, curve, twin}) {
        EXPECT_FALSE(o->m_bGrouped);
        EXPECT_TRUE(o->m_rcGroup.IsRectEmpty());
        EXPECT_TRUE(o->m_strGroupId.IsEmpty());
    }
    EXPECT_TRUE(other->m_bGrouped);
    EXPECT_EQ(curve->shifted, CPoint(0, 0)); // moved back by the same offset
    EXPECT_EQ(View().GetUndoIndex(), steps);
}

TEST_F(ToolsTest, LockAndUnlockNeedACurrentObjectAndTouchOnlyTheSelection)
{
    ToolObject* a = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    ToolObject* b = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), false);
    View().m_pCurrent = nullptr;
    View().OnLock();
    EXPECT_FALSE(a->m_bLocked);

    View().m_pCurrent = b;
    View().OnLock();
    EXPECT_TRUE(a->m_bLocked);
    EXPECT_FALSE(b->m_bLocked);
    const int paints = m_window.invalidations;
    View().OnUnlock();
    EXPECT_FALSE(a->m_bLocked);
    EXPECT_EQ(m_window.invalidations, paints);
}

// ---------------------------------------------------------------- command-enabling tests

using CommandTest = BOOL (*)(const CZeltoView&);


class EnablingTest : public ToolsTest {
public:
    ToolObject* MakeCurrent(int kind, bool selected = false)
    {
        ToolObject* o = Add(kind, CRect(0, 0, 10, 10), selected);
        View().m_pCurrent = o;
        return o;
    }
    ToolObject* AddSelected(int kind) { return Add(kind, CRect(0, 0, 10, 10), true); }
};

TEST_F(EnablingTest, EveryTestOnPageFixtures)
{
    using Build = std::function<void(EnablingTest&)>;
    struct Case {
        const char* name;
        CommandTest test;
        Build build;
        BOOL expected;
    };
    const auto current = [](int kind) { return [kind](EnablingTest& t) { t.MakeCurrent(kind); }; };
    const auto closedCurve = [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->facts.bClosed = TRUE; };
    const auto onlySelected = [](EnablingTest& t) { t.AddSelected(OBJ_IMAGE); };
    const Case cases[] = {
        {"convert shape", &CanConvertToCurve, current(OBJ_SHAPE), TRUE},
        {"convert symbol", &CanConvertToCurve, current(OBJ_SYMBOL), TRUE},
        {"convert text art", &CanConvertToCurve, current(OBJ_TEXTART), TRUE},
        {"convert image", &CanConvertToCurve, current(OBJ_IMAGE), FALSE},
        {"convert plain curve", &CanConvertToCurve, current(OBJ_CURVE), FALSE},
        {"convert repeated curve", &CanConvertToCurve,
         [](EnablingTest& t) {
             ToolObject* c = t.MakeCurrent(OBJ_CURVE);
             c->m_fRepeatStep = 2.0f;
             c->m_nRepeatCount = 3;
         },
         TRUE},
        {"convert curve step without count", &CanConvertToCurve,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->m_fRepeatStep = 2.0f; }, FALSE},
        {"convert curve with copies", &CanConvertToCurve,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->m_nCopyPreset = 0; }, TRUE},
        {"convert curve second copies", &CanConvertToCurve,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->facts.nSecondCopies = 1; }, TRUE},
        {"convert nothing current", &CanConvertToCurve, [](EnablingTest&) {}, FALSE},

        {"bend in the middle", &CanDeleteConnectorBend,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CONNECTOR)->facts;
             f.nConnectorType = 109;
             f.nSelectedBend = 2;
             f.nRoutePoints = 5;
         },
         TRUE},
        {"bend is the last route point", &CanDeleteConnectorBend,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CONNECTOR)->facts;
             f.nConnectorType = 112;
             f.nSelectedBend = 4;
             f.nRoutePoints = 5;
         },
         FALSE},
        {"bend is the first point", &CanDeleteConnectorBend,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CONNECTOR)->facts;
             f.nConnectorType = 108;
             f.nSelectedBend = 0;
             f.nRoutePoints = 5;
         },
         FALSE},
        {"bend on a straight connector", &CanDeleteConnectorBend,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CONNECTOR)->facts;
             f.nConnectorType = 102;
             f.nSelectedBend = 2;
             f.nRoutePoints = 5;
         },
         FALSE},

        {"wide plain curve", &IsWidePlainCurve, [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->m_fLineWidth = 2.0f; },
         TRUE},
        {"thin curve", &IsWidePlainCurve, [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->m_fLineWidth = 1.5f; }, FALSE},
        {"wide brush curve", &IsWidePlainCurve,
         [](EnablingTest& t) {
             ToolObject* c = t.MakeCurrent(OBJ_CURVE);
             c->m_fLineWidth = 4.0f;
             c->m_nBrushMode = 1;
         },
         FALSE},
        {"wide 3D curve", &IsWidePlainCurve,
         [](EnablingTest& t) {
             ToolObject* c = t.MakeCurrent(OBJ_CURVE);
             c->m_fLineWidth = 4.0f;
             c->m_n3DMode = 1;
         },
         FALSE},
        {"wide shape", &IsWidePlainCurve, [](EnablingTest& t) { t.MakeCurrent(OBJ_SHAPE)->m_fLineWidth = 4.0f; }, FALSE},

        {"selected node", &HasSelectedCurveNode,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CURVE)->facts;
             f.bNodeEdit = f.bNodeEditPoints = TRUE;
             f.nSelectedNode = 0;
         },
         TRUE},
        {"node editing half on", &HasSelectedCurveNode,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CURVE)->facts;
             f.bNodeEdit = TRUE;
             f.nSelectedNode = 3;
         },
         FALSE},
        {"no node selected", &HasSelectedCurveNode,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_CURVE)->facts;
             f.bNodeEdit = f.bNodeEditPoints = TRUE;
         },
         FALSE},

        {"twirl shape", &CanTwirl, current(OBJ_SHAPE), TRUE},
        {"twirl curve", &CanTwirl, current(OBJ_CURVE), TRUE},
        {"twirl table", &CanTwirl, current(OBJ_TABLE), FALSE},
        {"twirl copies", &CanTwirl, [](EnablingTest& t) { t.MakeCurrent(OBJ_SHAPE)->m_nCopyPreset = 2; }, FALSE},
        {"twirl link source", &CanTwirl, [](EnablingTest& t) { t.MakeCurrent(OBJ_SHAPE)->m_bLinkSource = TRUE; }, FALSE},
        {"twirl link target", &CanTwirl, [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->m_bLinkTarget = TRUE; }, FALSE},
        {"twirl repeat", &CanTwirl, [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->m_fRepeatStep = 1.0f; }, FALSE},
        {"twirl perspective", &CanTwirl, [](EnablingTest& t) { t.MakeCurrent(OBJ_SHAPE)->m_nPerspective = 1; }, FALSE},

        {"shadow mesh", &CanApplyShadow, current(OBJ_MESH), TRUE},
        {"shadow table", &CanApplyShadow, current(OBJ_TABLE), TRUE},
        {"shadow image", &CanApplyShadow, current(OBJ_IMAGE), FALSE},
        {"shadow selection", &CanApplyShadow, onlySelected, TRUE},
        {"shadow empty page", &CanApplyShadow, [](EnablingTest&) {}, FALSE},

        {"gradient chart", &CanApplyGradientFill, current(OBJ_CHART), TRUE},
        {"gradient calendar", &CanApplyGradientFill, current(OBJ_CALENDAR), TRUE},
        {"gradient closed curve", &CanApplyGradientFill, closedCurve, TRUE},
        {"gradient open curve", &CanApplyGradientFill, current(OBJ_CURVE), FALSE},
        {"gradient text", &CanApplyGradientFill, current(OBJ_TEXT), FALSE},
        {"gradient selection", &CanApplyGradientFill, onlySelected, TRUE},

        {"pattern shape", &CanApplyPatternFill, current(OBJ_SHAPE), TRUE},
        {"pattern closed curve", &CanApplyPatternFill, closedCurve, TRUE},
        {"pattern table", &CanApplyPatternFill, current(OBJ_TABLE), FALSE},
        {"pattern selection only", &CanApplyPatternFill, onlySelected, FALSE},

        {"texture calendar", &CanApplyTextureFill, current(OBJ_CALENDAR), TRUE},
        {"texture closed curve", &CanApplyTextureFill, closedCurve, TRUE},
        {"texture chart", &CanApplyTextureFill, current(OBJ_CHART), FALSE},

        {"weld two open curves", &CanWeldCurves,
         [](EnablingTest& t) {
             t.AddSelected(OBJ_CURVE);
             t.AddSelected(OBJ_CURVE);
         },
         TRUE},
        {"weld with a closed curve", &CanWeldCurves,
         [](EnablingTest& t) {
             t.AddSelected(OBJ_CURVE);
             t.AddSelected(OBJ_CURVE)->facts.bClosed = TRUE;
         },
         FALSE},
        {"weld one curve", &CanWeldCurves, [](EnablingTest& t) { t.AddSelected(OBJ_CURVE); }, FALSE},
        {"weld a closed curve not selected", &CanWeldCurves,
         [](EnablingTest& t) {
             t.AddSelected(OBJ_SHAPE);
             t.AddSelected(OBJ_CURVE);
             t.Add(OBJ_CURVE)->facts.bClosed = TRUE;
         },
         TRUE},

        {"line connector", &IsLineConnectorOrNodeSelected,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_CONNECTOR)->facts.nSourceShape = 126; }, TRUE},
        {"other connector", &IsLineConnectorOrNodeSelected,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_CONNECTOR)->facts.nSourceShape = 102; }, FALSE},
        {"curve control point", &IsLineConnectorOrNodeSelected,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_CURVE)->facts.nSelectedControlPoint = 0; }, TRUE},
        {"curve without control point", &IsLineConnectorOrNodeSelected, current(OBJ_CURVE), FALSE},

        {"page with a curve", &HasShapeOrCurveObjects, [](EnablingTest& t) { t.Add(OBJ_CURVE); }, TRUE},
        {"page with a table", &HasShapeOrCurveObjects, [](EnablingTest& t) { t.Add(OBJ_TABLE); }, FALSE},

        {"bitmap loaded", &IsCurrentImageLoaded,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_IMAGE)->facts;
             f.bHasPicture = TRUE;
             f.nImageType = 1;
         },
         TRUE},
        {"metafile loaded", &IsCurrentImageLoaded,
         [](EnablingTest& t) {
             ObjectFacts& f = t.MakeCurrent(OBJ_IMAGE)->facts;
             f.bHasPicture = TRUE;
             f.nImageType = 2;
         },
         FALSE},
        {"bitmap without picture", &IsCurrentImageLoaded,
         [](EnablingTest& t) { t.MakeCurrent(OBJ_IMAGE)->facts.nImageType = 1; }, FALSE},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.build(*this);
        EXPECT_EQ(c.test(View()), c.expected) << c.name;
    }
}

TEST_F(EnablingTest, CompatibleTableKinds)
{
    struct Case {
        int current, second;
        BOOL expected;
    };
    const Case cases[] = {
        {5, 270, TRUE},  {40, 50, TRUE},  {37, 110, TRUE}, {300, 385, TRUE}, {111, 258, TRUE},
        {40, 150, FALSE}, {36, 50, FALSE}, {5, 650, TRUE},  {5, 681, TRUE},   {5, 291, FALSE},
        {270, 5, FALSE}, // only the second (previous) table's kind counts alone
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        MakeCurrent(OBJ_TABLE)->facts.nTableKind = c.current;
        ToolObject* second = Add(OBJ_TABLE);
        second->facts.nTableKind = c.second;
        View().m_pSecondObject = second;
        EXPECT_EQ(View().IsCompatibleTableKind(), c.expected) << c.current << "/" << c.second;
    }
    // Not both tables.
    TearDown();
    SetUp();
    MakeCurrent(OBJ_TABLE)->facts.nTableKind = 40;
    ToolObject* shape = Add(OBJ_SHAPE);
    View().m_pSecondObject = shape;
    EXPECT_FALSE(View().IsCompatibleTableKind());
}

// ---------------------------------------------------------------- the widget's mouse input

#include "view/CZeltoViewWidget.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, mods);
    QApplication::sendEvent(target, &e);
}
}

TEST(ViewWidgetMouse, FlagsFromButtonsAndModifiers)
{
    EXPECT_EQ(CZeltoViewWidget::MouseFlags(Qt::LeftButton, Qt::NoModifier), MK_LBUTTON);
    EXPECT_EQ(CZeltoViewWidget::MouseFlags(Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier),
              MK_LBUTTON | MK_RBUTTON | MK_SHIFT);
    EXPECT_EQ(CZeltoViewWidget::MouseFlags(Qt::NoButton, Qt::ControlModifier), MK_CONTROL);
    EXPECT_EQ(CZeltoViewWidget::MouseFlags(Qt::MiddleButton, Qt::AltModifier), MK_MBUTTON);
}

TEST_F(ToolsTest, WidgetForwardsPressesMovesAndCursorsToThePage)
{
    auto widget = std::make_unique<CZeltoViewWidget>(&View());
    widget->resize(900, 700);
    widget->show();
    QApplication::processEvents();
    QStringList status;
    QObject::connect(widget.get(), &CZeltoViewWidget::StatusCursorTextChanged,
                     [&status](const QString& text) { status << text; });
    QWidget* port = widget->viewport();

    const QPoint at(300, 200);
    const CPoint page = View().ClientToPage(CPoint(at.x(), at.y()));
    SendMouse(port, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(View().m_ptMouse, page);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.takeFirst(), FormatPointerStatus(g_nRulerType, page).ToQString());

    View().m_nToolMode = 3;
    View().m_nToolGroup = 4;
    View().m_nToolCategory = 1;
    View().m_nToolKind = 4;
    SendMouse(port, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    ASSERT_NE(View().m_pCurrent, nullptr);
    EXPECT_EQ(View().m_pCurrent->m_rcBounds, CRect(page.x, page.y, page.x + 100, page.y + 60));
    EXPECT_TRUE(View().m_bShiftDown);
    EXPECT_EQ(View().m_nToolMode, 0);

    SendMouse(port, QEvent::MouseButtonPress, QPoint(10, 20), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(View().m_ptRightDown, View().ClientToPage(CPoint(10, 20)));

    View().m_nToolMode = 32;
    SendMouse(port, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(port->cursor().shape(), LoadAppCursor(1539).shape());
    widget.reset();
}

TEST_F(ToolsTest, WidgetDragMovesTheShapeUnderThePressAndPaintsTheRubberBand)
{
    auto widget = std::make_unique<CZeltoViewWidget>(&View());
    widget->resize(900, 700);
    widget->show();
    QApplication::processEvents();
    QWidget* port = widget->viewport();
    const CPoint origin = View().ClientToPage(CPoint(0, 0));
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, 0xFFFFFF, origin.x + 100, origin.y + 100, origin.x + 200,
                                  origin.y + 160);
    View().m_objects.AddTail(shape);

    SendMouse(port, QEvent::MouseButtonPress, QPoint(150, 130), Qt::LeftButton, Qt::LeftButton);
    SendMouse(port, QEvent::MouseMove, QPoint(170, 150), Qt::NoButton, Qt::LeftButton);
    SendMouse(port, QEvent::MouseMove, QPoint(190, 170), Qt::NoButton, Qt::LeftButton);
    SendMouse(port, QEvent::MouseButtonRelease, QPoint(190, 170), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shape->m_rcBounds, CRect(origin.x + 140, origin.y + 140, origin.x + 240, origin.y + 200));
    EXPECT_TRUE(shape->m_bSelected);

    // A rubber band from empty space is painted over the page while it is dragged.
    SendMouse(port, QEvent::MouseButtonPress, QPoint(500, 400), Qt::LeftButton, Qt::LeftButton);
    SendMouse(port, QEvent::MouseMove, QPoint(600, 480), Qt::NoButton, Qt::LeftButton);
    const QImage during = port->grab().toImage();
    SendMouse(port, QEvent::MouseButtonRelease, QPoint(600, 480), Qt::LeftButton, Qt::NoButton);
    const QImage after = port->grab().toImage();
    EXPECT_NE(during.pixel(550, 400), after.pixel(550, 400));
    EXPECT_FALSE(shape->m_bSelected);
    widget.reset();
}
