// The Arrange commands of the page view: drawing order, alignment, spacing, flips and the
// rotate tool.
#include "view/EditCommandsFixture.h"

#include <functional>

namespace {
// Gives objects one-letter names so that the drawing order can be compared as a string. The first
// letter is the start of the list and the last letter the front of the page: bringing b to the
// front of "abcd" gives "acdb".
class ArrangeTest : public EditCommandsTest {
public:
    // Objects named by letters, in list order, on the given layers.
    void Build(const std::string& names, const std::vector<int>& layers = {})
    {
        // Object i spans x from 10i to 10i + 5, so neighbours stay 5 apart and never overlap. When
        // layers is shorter than names, the remaining objects keep the layer that Add gave them.
        for (size_t i = 0; i < names.size(); ++i) {
            ToolObject* o = Add(OBJ_SHAPE, CRect(int(i) * 10, 0, int(i) * 10 + 5, 5));
            o->m_strName = CString(QString(QChar(names[i])));
            if (i < layers.size())
                o->m_nLayer = layers[i];
        }
    }
    std::string Order() const
    {
        std::string s;
        for (int i = 0; i < Count(); ++i)
            s += At(i)->m_strName.ToQString().toStdString();
        return s;
    }
    void MakeCurrent(char name)
    {
        // The loop runs on after a match, so with duplicate names the last one wins; a name that
        // is not found leaves m_pCurrent as it was.
        for (int i = 0; i < Count(); ++i)
            if (At(i)->m_strName.ToQString() == QString(QChar(name)))
                m_view->m_pCurrent = At(i);
        // The drawing order commands need this flag as well as m_pCurrent; without it the order
        // stays unchanged.
        m_view->m_bObjectHit = TRUE;
    }
};

TEST_F(ArrangeTest, DrawingOrderCommands)
{
    using Command = void (CZeltoView::*)();
    struct Case {
        const char* name;
        Command command;
        std::string page;
        std::vector<int> layers;
        char current;
        std::string expected;
    };
    // The layer commands move the object just past its layer mates, not to the end of the page:
    // with layers 0, 1, 1, 0, b lands right after c, giving "acbd". An object alone on its layer
    // is still expected to move one place, c before b for layer front and b after c for layer
    // back.
    const Case cases[] = {
        {"page front", &CZeltoView::OnBringToPageFront, "abcd", {}, 'b', "acdb"},
        {"page back", &CZeltoView::OnSendToPageBack, "abcd", {}, 'c', "cabd"},
        {"forward", &CZeltoView::OnBringForward, "abcd", {}, 'b', "acbd"},
        {"forward on the last", &CZeltoView::OnBringForward, "abcd", {}, 'd', "abcd"},
        {"backward", &CZeltoView::OnSendBackward, "abcd", {}, 'c', "acbd"},
        {"backward on the first", &CZeltoView::OnSendBackward, "abcd", {}, 'a', "abcd"},
        {"layer front", &CZeltoView::OnBringToLayerFront, "abcd", {0, 1, 1, 0}, 'b', "acbd"},
        {"layer front alone on its layer", &CZeltoView::OnBringToLayerFront, "abcd", {0, 0, 1, 0}, 'c', "acbd"},
        {"layer back", &CZeltoView::OnSendToLayerBack, "abcd", {0, 1, 0, 1}, 'd', "adbc"},
        {"layer back alone on its layer", &CZeltoView::OnSendToLayerBack, "abcd", {0, 1, 0, 0}, 'b', "acbd"},
        {"layer front as the only object", &CZeltoView::OnBringToLayerFront, "a", {}, 'a', "a"},
    };
    for (const Case& c : cases) {
        m_view->FreeContents();
        Build(c.page, c.layers);
        MakeCurrent(c.current);
        (m_view.get()->*c.command)();
        EXPECT_EQ(Order(), c.expected) << c.name;
        // Reordering is expected to leave no trace in the undo history or the modified flag,
        // unlike alignment, which adds a step.
        EXPECT_EQ(m_view->GetUndoIndex(), 0) << c.name;
        EXPECT_FALSE(m_doc->IsModified()) << c.name;
    }
}

TEST_F(ArrangeTest, DrawingOrderNeedsAnObjectMadeCurrentByAHit)
{
    Build("abc");
    // Set by hand because MakeCurrent would also raise the hit flag. With the flag raised, the
    // command would give "bca".
    m_view->m_pCurrent = At(0);
    m_view->m_bObjectHit = FALSE;
    m_view->OnBringToPageFront();
    EXPECT_EQ(Order(), "abc");
}

TEST_F(ArrangeTest, AlignmentsMoveEverySelectedObjectOntoTheCurrentOne)
{
    using Command = void (CZeltoView::*)();
    struct Case {
        const char* name;
        Command command;
        CRect current;
        CRect other;
        CRect expected;
    };
    // The size is kept unless the page edge clamps it: for "bottom", 200 - 50 puts the top at 150.
    // In the clamped case 20 - 50 = -30 becomes 0, and the height drops from 50 to 20. "Centre
    // vertically" shifts x, here by 25 - 115 = -90, while "centre horizontally" shifts y, by 50 -
    // 220 = -170.
    const Case cases[] = {
        {"bottom", &CZeltoView::OnAlignBottom, CRect(0, 100, 50, 200), CRect(100, 0, 130, 50), CRect(100, 150, 130, 200)},
        // A top above the page is held at 0: the object gets shorter.
        {"bottom clamped", &CZeltoView::OnAlignBottom, CRect(0, 0, 50, 20), CRect(100, 40, 130, 90), CRect(100, 0, 130, 20)},
        {"top", &CZeltoView::OnAlignTop, CRect(0, 100, 50, 200), CRect(100, 0, 130, 50), CRect(100, 100, 130, 150)},
        {"left", &CZeltoView::OnAlignLeft, CRect(40, 0, 50, 10), CRect(100, 20, 130, 50), CRect(40, 20, 70, 50)},
        {"right", &CZeltoView::OnAlignRight, CRect(40, 0, 50, 10), CRect(100, 20, 130, 50), CRect(20, 20, 50, 50)},
        // Halves truncate: (0 + 51) / 2 = 25 and (100 + 131) / 2 = 115.
        {"centre vertically", &CZeltoView::OnCenterVertically, CRect(0, 0, 51, 10), CRect(100, 20, 131, 50), CRect(10, 20, 41, 50)},
        {"centre horizontally", &CZeltoView::OnCenterHorizontally, CRect(0, 0, 10, 100), CRect(100, 200, 130, 240), CRect(100, 30, 130, 70)},
        {"centre", &CZeltoView::OnAlignCenter, CRect(0, 0, 100, 100), CRect(200, 200, 220, 240), CRect(40, 30, 60, 70)},
    };
    for (const Case& c : cases) {
        m_view->FreeContents();
        ToolObject* other = Add(OBJ_SHAPE, c.other, true);
        other->m_bLocked = TRUE; // alignment moves locked objects too
        ToolObject* current = Add(OBJ_SHAPE, c.current, true);
        ToolObject* unselected = Add(OBJ_SHAPE, CRect(300, 300, 310, 310), false);
        // The reference is m_pCurrent and not the first selected object in the list, which here is
        // the one that must move.
        m_view->m_pCurrent = current;
        const int steps = m_view->GetUndoIndex();
        (m_view.get()->*c.command)();
        EXPECT_EQ(other->m_rcBounds, c.expected) << c.name;
        EXPECT_EQ(current->m_rcBounds, c.current) << c.name;
        EXPECT_EQ(unselected->m_rcBounds, CRect(300, 300, 310, 310)) << c.name;
        EXPECT_EQ(m_view->GetUndoIndex(), steps + 1) << c.name;
        EXPECT_EQ(LastStep().nAction, 1) << c.name;
    }
}

TEST_F(ArrangeTest, AlignLeftMovesTheGradientCentreOfAShape)
{
    ToolObject* other = Add(OBJ_SHAPE, CRect(100, 0, 150, 50), true);
    // The gradient centre is held in page coordinates, so it has to travel with the bounds: the
    // shape moves by 40 - 100 = -60, which takes X from 125 to 65 and leaves Y alone.
    other->m_ptGradientCenter = Gdiplus::PointF(125.0f, 25.0f);
    m_view->m_pCurrent = Add(OBJ_SHAPE, CRect(40, 0, 50, 10), true);
    m_view->OnAlignLeft();
    EXPECT_FLOAT_EQ(other->m_ptGradientCenter.X, 65.0f);
    EXPECT_FLOAT_EQ(other->m_ptGradientCenter.Y, 25.0f);
}

TEST_F(ArrangeTest, SpacingSpreadsTheMiddleObjectsAtEqualGaps)
{
    struct Case {
        const char* name;
        std::function<void(CZeltoView&)> command;
        std::vector<int> lows;
        std::vector<int> expected;
    };
    const auto across = [](CZeltoView& v) { v.OnCrossSpacing(); };
    const auto down = [](CZeltoView& v) { v.OnDownSpacing(); };
    // The gap is truncated: 0 + 50 + 83 = 133, then 133 + 50 + 83 = 266, and the last gap takes
    // the remainder, 400 - 316 = 84. Neighbours are found by position, while the expected values
    // stay in list order. With no room, the span 80 - 50 = 30 is less than the 100 that the middle
    // objects need, so nothing moves.
    const Case cases[] = {
        // Span 400 - 50 = 350, gap (350 - 100) / 3 = 83.
        {"cross", across, {0, 100, 150, 400}, {0, 133, 266, 400}},
        {"cross in another list order", across, {150, 400, 0, 100}, {266, 400, 0, 133}},
        {"down", down, {0, 100, 150, 400}, {0, 133, 266, 400}},
        {"two selected", across, {0, 400}, {0, 400}},
        // Objects overlapping the outer two leave no gap.
        {"no room", across, {0, 40, 60, 80}, {0, 40, 60, 80}},
    };
    for (const Case& c : cases) {
        m_view->FreeContents();
        std::vector<ToolObject*> objects;
        for (int low : c.lows) {
            const bool downwards = std::string(c.name) == "down";
            objects.push_back(Add(OBJ_SHAPE, downwards ? CRect(7, low, 57, low + 50) : CRect(low, 7, low + 50, 57), true));
        }
        // Being current does not anchor an object: in the second case this is the one at 100, and
        // it still moves to 133.
        m_view->m_pCurrent = objects.back();
        const int steps = m_view->GetUndoIndex();
        c.command(*m_view);
        for (size_t i = 0; i < objects.size(); ++i) {
            const CRect& b = objects[i]->m_rcBounds;
            const bool downwards = std::string(c.name) == "down";
            EXPECT_EQ(downwards ? b.top : b.left, c.expected[i]) << c.name << " " << i;
            EXPECT_EQ(downwards ? b.Height() : b.Width(), 50) << c.name;
            // The fixed 7 on the other axis shows that spacing changes one coordinate and leaves
            // the other.
            EXPECT_EQ(downwards ? b.left : b.top, 7) << c.name;
        }
        // A command that moves nothing must not add an undo step.
        const bool moved = c.lows != c.expected;
        EXPECT_EQ(m_view->GetUndoIndex(), steps + (moved ? 1 : 0)) << c.name;
    }
}

TEST_F(ArrangeTest, FlipsToggleTheFlagsOfAShapeAsOneStep)
{
    ToolObject* shape = Add(OBJ_SHAPE, CRect(0, 0, 10, 10), true);
    m_view->m_pCurrent = shape;
    // A nonzero mode, so that a flip that keeps the tool can be told from one that resets it to 0.
    m_view->m_nToolMode = 31;
    m_view->OnFlipHorizontal();
    EXPECT_TRUE(shape->m_bFlipH);
    EXPECT_EQ(m_view->m_nToolMode, 31) << "Flip Horizontally keeps the tool";
    m_view->OnFlipVertical();
    EXPECT_TRUE(shape->m_bFlipV);
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_EQ(m_view->GetUndoIndex(), 2);
    EXPECT_EQ(LastStep().nAction, 3);
    // Undo puts the recorded copy back in the shape's place.
    m_view->OnUndo();
    ASSERT_EQ(Count(), 1);
    // Read through At(0) because undo has put another object in the list, so the shape pointer
    // must not be used any more. One undo takes back the vertical flip alone; the horizontal one
    // stays.
    EXPECT_FALSE(At(0)->m_bFlipV);
    EXPECT_TRUE(At(0)->m_bFlipH);
}

TEST_F(ArrangeTest, FlipsLeaveCalendarsChartsAndTablesAlone)
{
    for (int kind : {OBJ_CALENDAR, OBJ_CHART, OBJ_TABLE}) {
        m_view->FreeContents();
        ToolObject* o = Add(kind, CRect(0, 0, 10, 10), true);
        m_view->m_pCurrent = o;
        // Both flips run before the checks, so an undo index of 0 shows that neither recorded a
        // step.
        m_view->OnFlipVertical();
        m_view->OnFlipHorizontal();
        EXPECT_FALSE(o->m_bFlipV) << kind;
        EXPECT_FALSE(o->m_bFlipH) << kind;
        EXPECT_EQ(m_view->GetUndoIndex(), 0) << kind;
    }
}

TEST_F(ArrangeTest, RotateAngleEntersTheRotateToolAboutTheObjectOrItsGroup)
{
    ToolObject* single = Add(OBJ_SHAPE, CRect(0, 0, 100, 50), true);
    m_view->m_pCurrent = single;
    m_view->OnRotateAngle();
    EXPECT_EQ(m_view->m_nToolMode, 28);
    // The centre of the object's own bounds: (0 + 100) / 2 = 50 and (0 + 50) / 2 = 25.
    EXPECT_EQ(single->m_ptRotateCenter, CPoint(50, 25));
    ASSERT_FALSE(m_view->GetFeedback().empty());
    EXPECT_EQ(m_view->GetFeedback().front().shape, CZeltoView::FeedbackItem::Shape::RotateMarkers);

    std::vector<ToolObject*> members;
    for (int i = 0; i < 2; ++i) {
        ToolObject* m = Add(OBJ_SHAPE, CRect(200 + i * 50, 0, 240 + i * 50, 40));
        m->m_bGrouped = TRUE;
        m->m_strGroupId = CString(QStringLiteral("g1"));
        // Both members carry the same group rectangle, the union of 200 to 240 and 250 to 290. Its
        // centre, (200 + 290) / 2 = 245, differs from the members' own centres at 220 and 270, so
        // the check shows which rectangle was used.
        m->m_rcGroup = CRect(200, 0, 290, 40);
        members.push_back(m);
    }
    // Making one member current is enough for both to receive the shared centre.
    m_view->m_pCurrent = members[0];
    m_view->OnRotateAngle();
    for (ToolObject* m : members)
        EXPECT_EQ(m->m_ptRotateCenter, CPoint(245, 20));

    ToolObject* table = Add(OBJ_TABLE, CRect(0, 0, 10, 10));
    m_view->m_pCurrent = table;
    // The earlier calls left the rotate tool active, so the mode is cleared first to show that a
    // table does not enter it.
    m_view->m_nToolMode = 0;
    m_view->OnRotateAngle();
    EXPECT_EQ(m_view->m_nToolMode, 0);
}
}
