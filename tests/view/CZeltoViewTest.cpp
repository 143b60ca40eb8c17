/*
 * Checks the settings a new view loads, its helpers for the object list and, above all, its undo
 * history. Create, Modify and Delete record an edit in a fixed order: open a step, record the
 * object before and after the change, close the step. Apart from geometry steps, undo and redo may
 * replace the objects in the list with copies, so tests fetch pointers again through Objects().
 * The profile file, the object copier and the undo limit are shared by all views, which is why the
 * fixture sets up the first two before a view exists and tests that call SetUndoSteps end by
 * setting 10 again.
 */
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {
// A page object of any kind with one value that edits change.
class FakeObject : public CDiagramObject {
public:
    explicit FakeObject(int kind, int value = 0) : value(value)
    {
        m_nKind = kind;
        // Gives each fake its own identifier, so that two live objects with the same one point to
        // a mistake in the history.
        m_strId = NewGuidString();
    }
    // A copy gets a new identifier too. When an undone object has its old identifier again, the
    // view must therefore have restored it; the copy did not bring it along.
    FakeObject(const FakeObject& o) : CDiagramObject(o), value(o.value) { m_strId = NewGuidString(); }
    void Draw(CDC*) override {}
    int value;
};

// The cast is unchecked, so only FakeObjects may be put in the view's list.
CDiagramObject* CopyFake(const CDiagramObject& o) { return new FakeObject(static_cast<const FakeObject&>(o)); }

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the first view, whose constructor reads the settings. The temporary
        // file starts out empty, so tests see the defaults unless they write keys.
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        CZeltoView::SetObjectCopier(&CopyFake);
    }
    void TearDown() override
    {
        // The view goes first, while the copier and the profile file it was built with are still
        // in place.
        m_view.reset();
        CZeltoView::SetObjectCopier(nullptr);
        SetProfileFile(QString());
        g_pActiveView = nullptr;
    }
    // Builds the view on first use, so a test can write profile keys before calling it. After
    // m_view.reset() the next call builds a new view with an empty history.
    CZeltoView& View()
    {
        if (!m_view) {
            m_view = std::make_unique<CZeltoView>();
            m_view->OnInitialUpdate();
            g_pActiveView = m_view.get();
        }
        return *m_view;
    }
    // One creation step, as the creators record it.
    FakeObject* Create(int kind = 4, int value = 0)
    {
        CZeltoView& v = View();
        auto* o = new FakeObject(kind, value);
        v.AppendObject(o);
        // 4 is the action code of a creation; 3 stands for a modification, 2 for a deletion and 1
        // for a geometry change. The code can be given here or with RecordUndoBefore, as the other
        // helpers do.
        v.BeginUndoStep(4);
        v.RecordUndoBefore(o);
        v.RecordUndoAfter(o);
        v.EndUndoStep();
        return o;
    }
    void Modify(FakeObject* o, int value, bool chained = false)
    {
        CZeltoView& v = View();
        v.BeginUndoStep();
        // Must run before the value changes, since it keeps the state that undo brings back. The
        // chained flag ties this step to the one before it, so both are undone together.
        v.RecordUndoBefore(o, 3, chained ? TRUE : FALSE);
        o->value = value;
        v.RecordUndoAfter(o);
        v.EndUndoStep();
    }
    void Delete(FakeObject* o, bool chained = false)
    {
        CZeltoView& v = View();
        v.BeginUndoStep();
        v.RecordUndoBefore(o, 2, chained ? TRUE : FALSE);
        v.RecordUndoAfter(o);
        v.EndUndoStep();
        // Deleted only after the step is closed, because both recording calls still need the live
        // object. The caller's pointer is dead from here on.
        v.DeleteObject(o);
    }
    // Lists the objects from head to tail, which is bottom to top on the page: the last entry is
    // the topmost object.
    std::vector<FakeObject*> Objects()
    {
        std::vector<FakeObject*> out;
        CObList& list = View().m_objects;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            out.push_back(static_cast<FakeObject*>(list.GetNext(pos)));
        return out;
    }
    QTemporaryDir m_dir;
    std::unique_ptr<CZeltoView> m_view;
};
}

TEST_F(ViewTest, NewViewHasOneLayerAndProfileDefaults)
{
    CZeltoView& v = View();
    EXPECT_EQ(v.m_layers[0].szName.ToQString(), QStringLiteral("Layer 1"));
    EXPECT_TRUE(v.m_layers[0].bInUse);
    for (int i = 0; i < kLayerSlots; ++i) {
        EXPECT_TRUE(v.m_layers[i].bVisible) << i;
        EXPECT_FALSE(v.m_layers[i].bLocked) << i;
        if (i > 0) {
            EXPECT_FALSE(v.m_layers[i].bInUse) << i;
        }
    }
    EXPECT_EQ(g_nUndoSteps, 10);
    EXPECT_EQ(g_nPasteOffsetX, 10);
    EXPECT_EQ(g_strFontFace.ToQString(), QStringLiteral("Arial"));
    EXPECT_EQ(v.m_clrNewFill, 0xF0CAA6u);
    EXPECT_EQ(v.m_clrBackground, RGB(255, 255, 255));
    EXPECT_EQ(v.GetPageSize(), CSize(800, 1100));
    EXPECT_EQ(v.m_nSmoothStep, 30);
}

TEST_F(ViewTest, SettingsComeFromTheProfileAndAreClamped)
{
    struct Case { int stored; int loaded; };
    // The limit is held to 2..20: 50 becomes 20, 1 and -4 become 2, and 7 stays as it is.
    for (const Case& c : {Case{50, 20}, Case{1, 2}, Case{-4, 2}, Case{7, 7}}) {
        WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("UNDOSTEPS"), c.stored);
        WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("COPYPASTEOFFSETX"), 20);
        WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("COPYPASTEOFFSETY"), 30);
        WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("BG_COLORGREEN"), 0x1280);
        // A local view, since the constructor alone loads the settings and each case needs a fresh
        // load.
        CZeltoView v;
        EXPECT_EQ(g_nUndoSteps, c.loaded) << c.stored;
        EXPECT_EQ(g_nPasteOffsetX, 20);
        EXPECT_EQ(g_nPasteOffsetY, 30);
        // 0x1280 gives green 0x80; the red and blue keys are not written and keep their default of
        // 255.
        EXPECT_EQ(v.m_clrBackground, RGB(255, 0x80, 255)); // the low byte of each key is its channel
    }
}

TEST_F(ViewTest, SeriesShadesWrapPastTheLightnessLimit)
{
    // White has lightness 255: +60 wraps to a dark grey.
    WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("COLOR_SERIES1"), 0xFFFFFF);
    // The series colours are loaded with the view, so the key had to be written first.
    View();
    EXPECT_EQ(g_aSeriesColors[0].color, 0xFFFFFFu);
    // 255 + 60 = 315, which wraps in a byte to 59, a dark grey below the 70 allowed here.
    EXPECT_LT(GetRValue(g_aSeriesColors[0].lighter), 70);
    // A mid colour gets lighter, not darker.
    const COLORREF c = g_aSeriesColors[1].color, l = g_aSeriesColors[1].lighter;
    EXPECT_EQ(c, 0x61C100u);
    EXPECT_GT(GetRValue(l) + GetGValue(l) + GetBValue(l), GetRValue(c) + GetGValue(c) + GetBValue(c));
}

TEST_F(ViewTest, HelpersCountFindAndLink)
{
    CZeltoView& v = View();
    auto* a = new FakeObject(4);
    auto* b = new FakeObject(5);
    auto* c = new FakeObject(2);
    a->m_bSelected = 1;
    b->m_bSelected = 2; // only exactly 1 counts
    c->m_bLinkTarget = TRUE;
    c->m_strLinkId = CString("L7");
    c->m_rcBounds = CRect(1, 2, 3, 4);
    for (CDiagramObject* o : {static_cast<CDiagramObject*>(a), static_cast<CDiagramObject*>(b), static_cast<CDiagramObject*>(c)})
        v.AppendObject(o);
    EXPECT_EQ(v.CountSelected(), 1);
    // An empty identifier matches nothing, so objects without a link are not taken for targets.
    EXPECT_EQ(v.FindLinkTarget(CString()), nullptr);
    EXPECT_EQ(v.FindLinkTarget(CString("L7")), c);
    // Identifiers are compared with regard to case.
    EXPECT_EQ(v.FindLinkTarget(CString("l7")), nullptr);
    EXPECT_EQ(v.FindObjectByBounds(CRect(1, 2, 3, 4), 0), c);
    EXPECT_EQ(v.FindObjectByBounds(CRect(1, 2, 3, 4), 1), nullptr);
    EXPECT_TRUE(v.HasShapeOrCurveObjects());
    // AppendObject makes the object it adds the current one, so the last of the three is current.
    EXPECT_EQ(v.m_pCurrent, c);
    v.m_pSecondObject = c;
    v.m_nEditRow = 2;
    v.m_nEditColumn = 3;
    v.DeleteObject(c);
    EXPECT_EQ(v.m_pCurrent, nullptr); // no reference outlives the object
    EXPECT_EQ(v.m_pSecondObject, nullptr);
    // Deleting the object also ends any cell editing: -1 means no row or column.
    EXPECT_EQ(v.m_nEditRow, -1);
    EXPECT_EQ(v.m_nEditColumn, -1);
}

TEST_F(ViewTest, CalendarNamesSkipEmptyEntries)
{
    for (int i = 1; i <= 12; ++i)
        WriteProfileString(QStringLiteral("SETTING"), QStringLiteral("MONTH_%1").arg(i), i == 3 ? QString() : QStringLiteral("M%1").arg(i));
    WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("PUBLICHOLIDAYS"), 2);
    WriteProfileString(QStringLiteral("SETTING"), QStringLiteral("PUBLICHOLIDAY_2"), QStringLiteral("12/25"));
    CZeltoView& v = View();
    v.LoadCalendarNames();
    // Month 3 is empty and dropped, not kept as a gap, so later names move up: index 2 holds M4.
    // An index is therefore not a month number.
    ASSERT_EQ(v.m_astrMonths.GetSize(), 11);
    EXPECT_EQ(v.m_astrMonths.GetAt(1).ToQString(), QStringLiteral("M2"));
    EXPECT_EQ(v.m_astrMonths.GetAt(2).ToQString(), QStringLiteral("M4"));
    v.LoadPublicHolidays();
    // The stored count of 2 tells how many keys to read. Just the second has text, so one entry is
    // loaded.
    ASSERT_EQ(v.m_astrHolidays.GetSize(), 1);
    v.m_astrHolidays.Add(CString("1/1"));
    v.SavePublicHolidays();
    // Saving also writes the count: one loaded holiday plus the added one.
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("PUBLICHOLIDAYS"), 0), 2);
}

// Values 0 to 10 are created. The eleventh step pushes out the oldest, so ten undos remove 10 down
// to 1 and leave the object with value 0.
TEST_F(ViewTest, ElevenEditsWithLimitTenKeepTheLastTen)
{
    for (int i = 0; i < 11; ++i)
        Create(4, i);
    CZeltoView& v = View();
    EXPECT_EQ(v.GetUndoIndex(), 10);
    for (int i = 0; i < 10; ++i)
        v.OnUndo();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->value, 0); // the first creation can no longer be undone
    // With the index at 0 a further undo does nothing; it must not go below zero.
    v.OnUndo();
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(v.GetUndoIndex(), 0);
}

TEST_F(ViewTest, ANewEditEndsRedo)
{
    FakeObject* o = Create();
    Modify(o, 1);
    Modify(o, 2);
    CZeltoView& v = View();
    v.OnUndo();
    v.OnUndo();
    EXPECT_EQ(Objects()[0]->value, 0);
    // The object is fetched again because the two undos have replaced it, which leaves o stale.
    // The index goes from 1 to 2 here, and the steps for values 1 and 2 are dropped.
    Modify(Objects()[0], 9);
    v.OnRedo();
    v.OnRedo();
    EXPECT_EQ(Objects()[0]->value, 9);
    // Redo with nothing to redo leaves the index, so the next Undo still undoes the edit.
    EXPECT_EQ(v.GetUndoIndex(), 2);
    v.OnUndo();
    EXPECT_EQ(Objects()[0]->value, 0);
}

TEST_F(ViewTest, ChainedStepsUndoAndRedoTogether)
{
    FakeObject* whole = Create(4, 1);
    const QString wholeId = whole->m_strId.ToQString();
    Delete(whole);
    // The replacement pieces belong to the same user action.
    CZeltoView& v = View();
    auto* piece = new FakeObject(4, 2);
    v.AppendObject(piece);
    v.BeginUndoStep();
    // TRUE chains this step to the deletion before it. Although two steps were recorded, one undo
    // removes the piece and restores the whole, and one redo does the reverse.
    v.RecordUndoBefore(piece, 4, TRUE);
    v.RecordUndoAfter(piece);
    v.EndUndoStep();

    v.OnUndo();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->m_strId.ToQString(), wholeId); // the identifier survives the round trip
    v.OnRedo();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->value, 2);
}

// The object was at the bottom, but undoing its deletion appends it at the end of the list; its
// former place is not restored.
TEST_F(ViewTest, UndoneDeletionComesBackOnTop)
{
    FakeObject* below = Create(4, 1);
    Create(4, 2);
    Delete(below);
    View().OnUndo();
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Objects()[1]->value, 1);
}

TEST_F(ViewTest, UndoingACreationClearsTheCurrentObject)
{
    Create(4, 5);
    CZeltoView& v = View();
    v.OnUndo();
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(v.m_pCurrent, nullptr);
    v.OnRedo();
    ASSERT_EQ(Objects().size(), 1u);
    // Redo makes the recreated object current. It is compared with the list because the pointer
    // returned by Create is no longer valid.
    EXPECT_EQ(v.m_pCurrent, Objects()[0]);
}

TEST_F(ViewTest, RedoneModificationMovesOnlyMeshesAndConnectorsToTheTop)
{
    struct Case { int kind; bool onTop; };
    for (const Case& c : {Case{11, true}, Case{10, true}, Case{4, false}}) {
        // Starts each case with an empty list and history; otherwise index 0 would be an object of
        // the case before.
        m_view.reset();
        FakeObject* o = Create(c.kind, 1);
        Create(4, 2);
        Modify(o, 3);
        CZeltoView& v = View();
        v.OnUndo();
        EXPECT_EQ(Objects()[0]->value, 1); // undo replaces in place
        v.OnRedo();
        const std::vector<FakeObject*> objs = Objects();
        ASSERT_EQ(objs.size(), 2u);
        // The changed object began at the bottom. Kinds 11 and 10 are expected at index 1 after
        // redo, kind 4 still at index 0.
        EXPECT_EQ((c.onTop ? objs[1] : objs[0])->value, 3) << "kind " << c.kind;
    }
}

// A geometry step, action 1, stores values instead of copies of the object and writes them back
// into it. This is the one kind of step after which o stays usable.
TEST_F(ViewTest, GeometryStepsChangeOnlyBoundsGroupAndGradientPoints)
{
    FakeObject* o = Create(4, 1);
    o->m_rcBounds = CRect(0, 0, 10, 10);
    CZeltoView& v = View();
    v.BeginUndoStep();
    v.RecordUndoBefore(o, 1, FALSE);
    o->m_rcBounds = CRect(5, 5, 20, 20);
    o->m_ptGradientStart = Gdiplus::PointF(3, 3);
    o->value = 42; // not part of a geometry step
    v.RecordUndoAfter(o);
    v.EndUndoStep();
    v.OnUndo();
    EXPECT_EQ(o->m_rcBounds, CRect(0, 0, 10, 10));
    // (-1, -1) is what the point held when the step began, so the default comes back.
    EXPECT_EQ(o->m_ptGradientStart, Gdiplus::PointF(-1, -1));
    EXPECT_EQ(o->value, 42);
    EXPECT_EQ(Objects()[0], o); // the same live object, not a copy
    v.OnRedo();
    EXPECT_EQ(o->m_rcBounds, CRect(5, 5, 20, 20));
}

TEST_F(ViewTest, LoweringTheLimitFreesTheOldestSteps)
{
    for (int i = 0; i < 8; ++i)
        Create(4, i);
    CZeltoView& v = View();
    SetUndoSteps(3);
    // Setting the limit is one thing, trimming the recorded history to it another, so both calls
    // are made. The index drops from 8 to 3.
    v.ApplyUndoLimit();
    EXPECT_EQ(v.GetUndoIndex(), 3);
    for (int i = 0; i < 5; ++i)
        v.OnUndo();
    // Only the three newest creations can still be undone: 8 - 3 = 5 objects remain, and the last
    // two undos do nothing.
    EXPECT_EQ(Objects().size(), 5u);
    Create(4, 99); // recording past the new limit stays inside the step array
    EXPECT_LE(v.GetUndoIndex(), 3);
    SetUndoSteps(10);
}

TEST_F(ViewTest, RandomEditsKeepTheHistoryConsistent)
{
    // The fixed seed gives the same sequence of edits in every run, so a failure can be repeated.
    QRandomGenerator rng(1234);
    CZeltoView& v = View();
    for (int round = 0; round < 600; ++round) {
        // Read anew in each round, since any of the edits below may delete or replace objects. On
        // an empty list, modifying and deleting are skipped.
        const std::vector<FakeObject*> objs = Objects();
        switch (rng.bounded(7)) {
        // Kinds 4 to 11, so that 10 and 11, which redo moves to the top, are among them.
        case 0: Create(4 + int(rng.bounded(8)), round); break;
        // One edit in four is chained to the step before it, so undo often has to cross several
        // steps at once.
        case 1: if (!objs.empty()) Modify(objs[rng.bounded(int(objs.size()))], round, rng.bounded(4) == 0); break;
        case 2: if (!objs.empty()) Delete(objs[rng.bounded(int(objs.size()))], rng.bounded(4) == 0); break;
        // Undo gets two of the seven numbers and redo one, which keeps the index moving back and
        // new edits cutting off redo.
        case 3: case 4: v.OnUndo(); break;
        case 5: v.OnRedo(); break;
        // Limits from 2 to 20, the range the settings allow, applied while steps are waiting to be
        // undone or redone.
        case 6: SetUndoSteps(2 + int(rng.bounded(19))); v.ApplyUndoLimit(); break;
        }
        ASSERT_GE(v.GetUndoIndex(), 0);
        ASSERT_LE(v.GetUndoIndex(), g_nUndoSteps);
        const std::vector<FakeObject*> now = Objects();
        if (v.m_pCurrent) {
            // The current object must be in the list; a pointer left over from a replaced or
            // deleted object would fail here.
            ASSERT_NE(std::find(now.begin(), now.end(), v.m_pCurrent), now.end());
        }
        std::set<QString> ids;
        for (FakeObject* o : now)
            ids.insert(o->m_strId.ToQString());
        // The set drops duplicates, so a smaller size means that an undo or redo brought back an
        // object whose identifier is still in use.
        ASSERT_EQ(ids.size(), now.size()) << "two live objects share an identifier";
    }
    SetUndoSteps(10);
}

TEST_F(ViewTest, ToolResetLetsGoOfTheInteractiveFillHandle)
{
    CZeltoView& v = View();
    auto* o = new FakeObject(4);
    v.AppendObject(o);
    o->m_bInteractiveFill = TRUE;
    o->m_nGradientHandle = 2;
    // Mode 31 is the interactive fill tool. Leaving it has to clear the object's flag and its
    // grabbed handle as well as the view's mode, or the object would still show as being edited.
    v.m_nToolMode = 31;
    v.ResetToolState();
    EXPECT_EQ(v.m_nToolMode, 0);
    EXPECT_FALSE(o->m_bInteractiveFill);
    EXPECT_EQ(o->m_nGradientHandle, 0);
}
