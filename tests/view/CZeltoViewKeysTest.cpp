// Keyboard input of the page view: synthetic key events on the page's window, nudging,
// resizing by key, the crop rectangle and deleting the selection.
#include "platform/mfc/VirtualKey.h"
#include "view/CZeltoViewWidget.h"
#include "view/EditCommandsFixture.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
class KeysTest : public EditCommandsTest {
public:
    void SetUp() override
    {
        EditCommandsTest::SetUp();
        // The widget works on the view through a plain pointer, which sets the order of TearDown:
        // widget first, then the base class with the page.
        m_widget = std::make_unique<CZeltoViewWidget>(m_view.get());
        m_widget->resize(1000, 800);
    }
    void TearDown() override
    {
        m_widget.reset();
        EditCommandsTest::TearDown();
    }
    void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        // sendEvent delivers before it returns, so a test can check the result on the next line,
        // and the event may live on the stack.
        QApplication::sendEvent(m_widget.get(), &event);
    }
    ToolObject* AddCurrent(int kind, CRect bounds)
    {
        // Selected and current are separate states. Add with `true` gives the first, and the
        // second is set by hand, because the keys consult both.
        ToolObject* o = Add(kind, bounds, true);
        m_view->m_pCurrent = o;
        return o;
    }
    std::unique_ptr<CZeltoViewWidget> m_widget;
};

TEST_F(KeysTest, ArrowKeysNudgeOrResizeTheCurrentObject)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        CRect expected;
        bool modified;
    };
    // The last column is the document's modified flag. Each key records an undo step, but a plain
    // nudge leaves the flag clear while a resize sets it.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, CRect(99, 50, 199, 100), false},
        {Qt::Key_Right, Qt::NoModifier, CRect(101, 50, 201, 100), false},
        {Qt::Key_Up, Qt::NoModifier, CRect(100, 49, 200, 99), false},
        {Qt::Key_Down, Qt::NoModifier, CRect(100, 51, 200, 101), false},
        // Shift or Ctrl moves the right or bottom edge; the left and top stay.
        {Qt::Key_Left, Qt::ShiftModifier, CRect(100, 50, 199, 100), true},
        {Qt::Key_Right, Qt::ControlModifier, CRect(100, 50, 201, 100), true},
        {Qt::Key_Up, Qt::ControlModifier, CRect(100, 50, 200, 99), true},
        {Qt::Key_Down, Qt::ShiftModifier, CRect(100, 50, 200, 101), true},
    };
    for (const Case& c : cases) {
        // Each row starts on an emptied page with the flag cleared, since the previous row may
        // have set it. The undo index is then read anew, so only the key press is counted.
        m_view->FreeContents();
        m_doc->SetModifiedFlag(FALSE);
        ToolObject* image = AddCurrent(OBJ_IMAGE, CRect(100, 50, 200, 100));
        const int steps = m_view->GetUndoIndex();
        const CPoint scroll = m_view->GetScrollPosition();
        Press(c.key, c.mods);
        EXPECT_EQ(image->m_rcBounds, c.expected) << c.key << " " << int(c.mods);
        EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
        // Nudging and resizing share action 1. Compare 2 for deletion, 3 for modification and 4
        // for creation elsewhere in the view tests.
        EXPECT_EQ(LastStep().nAction, 1);
        EXPECT_EQ(bool(m_doc->IsModified()), c.modified) << c.key;
        // The keys act on the page, never on the scroll bars.
        EXPECT_EQ(m_view->GetScrollPosition(), scroll);
    }
}

TEST_F(KeysTest, NudgeMovesEverySelectedObjectAndOnlyTheCurrentLockCounts)
{
    // Selected and locked but not current: it still moves, because the lock is checked on the
    // current object alone.
    ToolObject* locked = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    locked->m_bLocked = TRUE;
    ToolObject* other = Add(OBJ_SHAPE, CRect(20, 0, 30, 10), false);
    ToolObject* current = AddCurrent(OBJ_SHAPE, CRect(40, 0, 50, 10));
    Press(Qt::Key_Down);
    EXPECT_EQ(locked->m_rcBounds, CRect(0, 1, 10, 11));
    EXPECT_EQ(current->m_rcBounds, CRect(40, 1, 50, 11));
    EXPECT_EQ(other->m_rcBounds, CRect(20, 0, 30, 10));
    // The step keeps one earlier state for each moved object, here the locked one and the current
    // one, so a single Undo returns both.
    EXPECT_EQ(LastStep().pBefore.size(), 2u);
    // Undone in one step.
    m_view->OnUndo();
    EXPECT_EQ(locked->m_rcBounds, CRect(0, 0, 10, 10));
    EXPECT_EQ(current->m_rcBounds, CRect(40, 0, 50, 10));
}

TEST_F(KeysTest, ALockedCurrentObjectGivesTheTwoLockMessages)
{
    ToolObject* current = AddCurrent(OBJ_SHAPE, CRect(0, 0, 10, 10));
    current->m_bLocked = TRUE;
    // Nudge, resize and delete are tried in that order, and the messages are compared in the same
    // order. A refused key also records no step.
    Press(Qt::Key_Left);
    Press(Qt::Key_Left, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    EXPECT_EQ(m_messages, QStringList({QStringLiteral("The Object is currently locked!"),
                                       QStringLiteral("The Object is currecntly locked!"),
                                       QStringLiteral("The Object is currently locked!")}));
    EXPECT_EQ(current->m_rcBounds, CRect(0, 0, 10, 10));
    EXPECT_TRUE(OnPage(current));
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
}

TEST_F(KeysTest, KeysActOnTheCropRectangleWhileItIsActive)
{
    // A selected, current object is present on purpose: it would be Delete's target if the crop
    // rectangle did not come first.
    AddCurrent(OBJ_SHAPE, CRect(0, 0, 10, 10));
    m_view->m_bPageClip = TRUE;
    m_view->m_nToolMode = 25;
    m_view->m_rcPageClip = CRect(10, 20, 110, 120);
    Press(Qt::Key_Up, Qt::ControlModifier);
    // Ctrl+Up pulls the bottom edge from 120 to 119. The plain Up that follows moves the whole
    // rectangle, so top goes 20 to 19 and bottom 119 to 118. Neither is an undo step.
    EXPECT_EQ(m_view->m_rcPageClip, CRect(10, 20, 110, 119));
    Press(Qt::Key_Up);
    EXPECT_EQ(m_view->m_rcPageClip, CRect(10, 19, 110, 118));
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
    // Delete ends the crop and deletes nothing.
    Press(Qt::Key_Delete);
    EXPECT_FALSE(m_view->m_bPageClip);
    EXPECT_EQ(m_view->m_rcPageClip, CRect(0, 0, 0, 0));
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(KeysTest, SelectAllAndDeselectAnswerToTheLettersAndTheKeypadAliases)
{
    Add(OBJ_SHAPE, CRect(0, 0, 10, 10));
    ToolObject* last = Add(OBJ_SHAPE, CRect(20, 0, 30, 10));
    Press(Qt::Key_A);
    EXPECT_EQ(m_view->CountSelected(), 0) << "A needs Ctrl";
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_view->CountSelected(), 2);
    // Select All makes the last object in the list the current one.
    EXPECT_EQ(m_view->m_pCurrent, last);
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(m_view->CountSelected(), 0);
    // Ctrl with keypad 1 (code 0x61, the alias of A) selects all too.
    Press(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(m_view->CountSelected(), 2);
}

TEST_F(KeysTest, DeleteRemovesTheUnlockedSelectionAsOneDeletionStep)
{
    ToolObject* locked = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    locked->m_bLocked = TRUE;
    ToolObject* doomed = AddCurrent(OBJ_SHAPE, CRect(20, 0, 30, 10));
    // Set so that the check below can see deletion clear it together with the current pointer,
    // which would otherwise refer to an object no longer on the page.
    m_view->m_bObjectHit = TRUE;
    Press(Qt::Key_Delete);
    EXPECT_TRUE(OnPage(locked));
    // The locked object is selected too, yet stays. Deletion passes over it without refusing the
    // rest, because the current object is not locked.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(m_view->m_pCurrent, nullptr);
    EXPECT_FALSE(m_view->m_bObjectHit);
    EXPECT_EQ(LastStep().nAction, 2);
    EXPECT_TRUE(m_doc->IsModified());
    Q_UNUSED(doomed);
    m_view->OnUndo();
    EXPECT_EQ(Count(), 2);
}

TEST_F(KeysTest, DeleteOnAGroupedObjectRemovesTheWholeGroup)
{
    const CRect group(0, 0, 100, 100);
    for (int i = 0; i < 3; ++i) {
        // Just the first member is selected. The others are tied to it by the grouped flag and the
        // same group rectangle, and the outsider has neither, so it must survive.
        ToolObject* member = Add(OBJ_SHAPE, CRect(i * 30, 0, i * 30 + 20, 20), i == 0);
        member->m_bGrouped = TRUE;
        member->m_rcGroup = group;
    }
    ToolObject* outsider = Add(OBJ_SHAPE, CRect(200, 0, 220, 20));
    m_view->m_pCurrent = At(0);
    Press(Qt::Key_Delete);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0), outsider);
}

TEST_F(KeysTest, AConnectorOfADeletedObjectKeepsItsRouteAndLosesTheReference)
{
    ToolObject* a = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    ToolObject* b = Add(OBJ_SHAPE, CRect(50, 0, 60, 10));
    StandInConnector* c = AddConnector(a, b);
    // A route point away from the default, so a connector that was rerouted or reset by the
    // deletion would show.
    c->ptRoute = CPoint(12, 7);
    m_view->m_pCurrent = a;
    Press(Qt::Key_Delete);
    ASSERT_TRUE(OnPage(c));
    // The end at the deleted object becomes null, so the connector does not point at an object
    // that has left the page. The other end is kept.
    EXPECT_EQ(c->pStart, nullptr);
    EXPECT_EQ(c->pEnd, b);
    EXPECT_EQ(c->ptRoute, CPoint(12, 7));
}

TEST_F(KeysTest, DeleteWithTheImageSelectionToolAppliesTheSelectionInstead)
{
    ToolObject* image = AddCurrent(OBJ_IMAGE, CRect(0, 0, 100, 100));
    // With this tool active Delete belongs to the selection inside the image, even though the
    // image itself is selected and current and would otherwise be removed.
    m_view->m_bImageSelect = TRUE;
    m_view->m_nImageSelectShape = 1;
    Press(Qt::Key_Delete);
    // No picture, no stored selection: nothing happens, and the image is not deleted.
    EXPECT_TRUE(OnPage(image));
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
}

TEST_F(KeysTest, KeysWithoutARowGoToTheScrollArea)
{
    AddCurrent(OBJ_SHAPE, CRect(0, 0, 10, 10));
    // Called on the view directly, because the return value matters here: false passes the key on
    // to the scroll area, true means the view has used it.
    EXPECT_FALSE(m_view->OnKeyDown(0x5A, 1, 0)); // Z has no row
    EXPECT_TRUE(m_view->OnKeyDown(VK_LEFT, 1, 0));
}
}
