/*
 * Checks how commands, update requests, timers and idle updates travel through command targets. A
 * target searches its own message map, then its base maps; a router asks a list of targets in
 * order until one handles the id. Handlers append to one shared log, so the tests compare the
 * exact order of calls and clear the log before each sequence. The timer and idle queue tests
 * instead count callbacks while pumping the event loop.
 */
#include "platform/mfc/CCommandRouter.h"
#include "platform/mfc/CIdleUpdateQueue.h"

#include <QAction>
#include <QCoreApplication>
#include <string>
#include <gtest/gtest.h>

namespace {
// Shared by all handlers here; a test that compares it must clear it first, or it sees entries of
// earlier calls.
std::string g_log;

// A base target with entries a derived class may shadow.
class BaseTarget : public CCmdTarget {
public:
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    static const MessageMap s_messageMap;

protected:
    void OnBaseShared() { g_log += "base-shared "; }
    void OnBaseOnly() { g_log += "base-only "; }
    static const MessageEntry s_messageEntries[];
};

const MessageEntry BaseTarget::s_messageEntries[] = {
    CommandEntry<&BaseTarget::OnBaseShared>(10),
    CommandEntry<&BaseTarget::OnBaseOnly>(11),
};
// The second argument links to the parent map, which is searched after these entries. Without that
// link in Target, id 11 would not be found there.
const MessageMap BaseTarget::s_messageMap = MakeMessageMap(s_messageEntries, &CCmdTarget::s_messageMap);

// A target whose public members steer its handlers: the result of the extended command, the check
// state, whether an update goes on, and where a command is forwarded.
class Target : public BaseTarget {
public:
    explicit Target(std::string name) : m_name(std::move(name)) {}
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    static const MessageMap s_messageMap;

    bool m_exResult = false;
    int m_check = 1;
    bool m_continue = false;
    CCmdTarget* m_forwardTo = nullptr;

protected:
    void Log(const char* what) { g_log += m_name + ":" + what + " "; }
    void OnFirst() { Log("first"); }
    void OnSecond() { Log("second"); }
    void OnLook(UINT id) { Log(("look" + std::to_string(id)).c_str()); }
    BOOL OnEx(UINT) { Log("ex"); return m_exResult ? TRUE : FALSE; }
    void OnShadow() { Log("shadow"); }
    // Sends id 40 to the other target directly rather than through the router, so the search
    // starts at that target's own map.
    void OnForward() { Log("forward"); if (m_forwardTo) m_forwardTo->SendCommand(40); }
    void OnOwn40() { Log("own40"); }
    void OnUpdateFirst(CCmdUI* ui) { Log("update-first"); ui->Enable(FALSE); }
    void OnUpdateSecond(CCmdUI* ui) { Log("update-second"); ui->Enable(TRUE); }
    void OnUpdateCheck(CCmdUI* ui)
    {
        Log("update-check");
        ui->SetCheck(m_check);
        ui->SetText(u"Checked");
        if (m_continue)
            ui->ContinueRouting();
    }
    void OnUpdateLooks(CCmdUI* ui) { Log("update-looks"); ui->SetRadio(ui->m_nID == 2207); }
    static const MessageEntry s_messageEntries[];

private:
    std::string m_name;
};

// Ids: 1 doubled command, 2 doubled update, 2205..2219 looks, 30 extended, 10 shadowed, 40 forwarded.
const MessageEntry Target::s_messageEntries[] = {
    CommandEntry<&Target::OnFirst>(1),
    CommandEntry<&Target::OnSecond>(1),
    UpdateEntry<&Target::OnUpdateFirst>(2),
    UpdateEntry<&Target::OnUpdateSecond>(2),
    CommandEntry<&Target::OnSecond>(2),
    CommandRangeEntry<&Target::OnLook>(2205, 2219),
    UpdateRangeEntry<&Target::OnUpdateLooks>(2205, 2219),
    CommandExEntry<&Target::OnEx>(30),
    CommandEntry<&Target::OnShadow>(10),
    UpdateEntry<&Target::OnUpdateCheck>(50),
    CommandEntry<&Target::OnForward>(60),
};
const MessageMap Target::s_messageMap = MakeMessageMap(s_messageEntries, &BaseTarget::s_messageMap);

// A target with one command and no update handlers, as a document or application might be.
class Plain : public CCmdTarget {
public:
    explicit Plain(UINT id) : m_id(id) {}
    bool OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui) override
    {
        // Updates go to the base even for the own id, so this target never decides an update. Any
        // other kind of request for the id is claimed, but only Execute is logged, so asking
        // whether a command is handled leaves no trace.
        if (id != m_id || kind == CmdMsgKind::Update)
            return CCmdTarget::OnCmdMsg(id, kind, ui);
        if (kind == CmdMsgKind::Execute)
            g_log += "plain" + std::to_string(id) + " ";
        return true;
    }

private:
    UINT m_id;
};

// A view that routes on to its document after its own map.
class View : public Target {
public:
    View() : Target("view") {}
    CCmdTarget* m_document = nullptr;
    bool OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui) override
    {
        // The document is asked only when the view's own maps did not handle the message, and a
        // view without a document just reports false.
        return Target::OnCmdMsg(id, kind, ui) || (m_document && m_document->OnCmdMsg(id, kind, ui));
    }
};
}

TEST(CCmdTarget, FirstMatchingEntryWinsAndDerivedBeforeBase)
{
    Target t("t");
    g_log.clear();
    EXPECT_TRUE(t.SendCommand(1));
    EXPECT_TRUE(t.SendCommand(10));
    EXPECT_TRUE(t.SendCommand(11));
    EXPECT_FALSE(t.SendCommand(12));
    // Id 1 has two entries and only the first runs. Id 10 exists in both maps and the derived one
    // hides the base. Id 12 has no entry in the chain and leaves no log.
    EXPECT_EQ(g_log, "t:first t:shadow base-only ");

    CCmdUI ui(2);
    EXPECT_TRUE(t.OnCmdMsg(2, CmdMsgKind::Update, &ui));
    EXPECT_TRUE(ui.m_bEnableSet);
    // The second update entry for id 2 would enable the item; staying disabled proves that it was
    // not called.
    EXPECT_FALSE(ui.m_bEnabled);
}

TEST(CCmdTarget, RangesCoverBothEndsOnly)
{
    Target t("t");
    g_log.clear();
    for (UINT id : {2204u, 2205u, 2212u, 2219u, 2220u})
        t.SendCommand(id);
    // 2204 and 2220 lie just outside the range 2205 to 2219 and leave no log, while both end
    // values do.
    EXPECT_EQ(g_log, "t:look2205 t:look2212 t:look2219 ");
    CCmdUI on(2207), off(2208);
    t.OnCmdMsg(2207, CmdMsgKind::Update, &on);
    t.OnCmdMsg(2208, CmdMsgKind::Update, &off);
    EXPECT_TRUE(on.m_bRadio);
    EXPECT_EQ(on.m_nCheck, 1);
    EXPECT_EQ(off.m_nCheck, 0);
}

TEST(CCommandRouter, ChainOrderForCommands)
{
    View view;
    Plain document(70), frame(1), app(80);
    view.m_document = &document;
    CCmdTarget* active = &view;
    // The lambda reads active by reference and runs again for each routing, so changing the
    // variable later changes the chain. A null entry is skipped.
    CCommandRouter router([&] { return std::vector<CCmdTarget*>{active, &frame, &app}; });

    g_log.clear();
    EXPECT_TRUE(router.Execute(1));  // the view comes before the frame
    EXPECT_TRUE(router.Execute(70)); // the view's document
    EXPECT_TRUE(router.Execute(80));
    EXPECT_FALSE(router.Execute(99));
    EXPECT_EQ(g_log, "view:first plain70 plain80 ");

    // Without an active view the frame is asked first.
    active = nullptr;
    g_log.clear();
    EXPECT_TRUE(router.Execute(1));
    // The document is reachable only through the view, so without the view nobody handles id 70.
    EXPECT_FALSE(router.Execute(70));
    EXPECT_EQ(g_log, "plain1 ");

    // An extended handler that answers FALSE passes the command on.
    active = &view;
    Plain fallback(30);
    CCommandRouter exRouter([&] { return std::vector<CCmdTarget*>{&view, &fallback}; });
    g_log.clear();
    EXPECT_TRUE(exRouter.Execute(30));
    view.m_exResult = true;
    EXPECT_TRUE(exRouter.Execute(30));
    // With FALSE the view logs and the fallback still runs; with TRUE the search ends at the view.
    EXPECT_EQ(g_log, "view:ex plain30 view:ex ");
}

TEST(CCommandRouter, UpdateRules)
{
    View view;
    Target frame("frame");
    Plain app(90);
    CCommandRouter router([&] { return std::vector<CCmdTarget*>{&view, &frame, &app}; });

    struct Case { UINT id; bool decided; bool enabled; };
    const Case cases[] = {
        {2, true, false},   // the view's first update handler decides, not the frame's
        {90, false, true},  // no update handler, the application handles it: enabled
        {11, false, true},  // a base-class map handles it
        {99, false, false}, // nobody handles it: disabled
    };
    for (const Case& c : cases) {
        CCmdUI ui(c.id);
        // The result tells whether an update handler decided. The enable state is set in either
        // case: without a decision it follows from whether some target handles the command.
        EXPECT_EQ(router.Update(ui), c.decided) << c.id;
        EXPECT_TRUE(ui.m_bEnableSet) << c.id;
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id;
    }
    EXPECT_TRUE(router.IsHandled(90));
    EXPECT_FALSE(router.IsHandled(99));

    // A handler that continues routing lets the next one speak; with no one deciding, the
    // enable state falls back to "is there a command handler".
    view.m_continue = true;
    view.m_check = 2;
    g_log.clear();
    CCmdUI ui(50);
    frame.m_check = 0;
    // Both handlers run for id 50: the view sets 2 and continues, then the frame sets 0 and stops
    // the search. The last value stands.
    EXPECT_TRUE(router.Update(ui));
    EXPECT_EQ(g_log, "view:update-check frame:update-check ");
    EXPECT_EQ(ui.m_nCheck, 0);
}

TEST(CCommandRouter, ForwardingReentersRoutingAtTheTarget)
{
    View view;
    Plain document(40);
    view.m_document = &document;
    Target frame("frame");
    frame.m_forwardTo = &view;
    CCommandRouter router([&] { return std::vector<CCmdTarget*>{&frame}; });
    g_log.clear();
    // The router knows only the frame. Its handler sends 40 to the view, whose map has no such
    // entry, so the view passes it on to its document.
    EXPECT_TRUE(router.Execute(60));
    EXPECT_EQ(g_log, "frame:forward plain40 ");
}

TEST(CCommandRouter, UpdateActionSetsTheAction)
{
    Target t("t");
    CCommandRouter router([&] { return std::vector<CCmdTarget*>{&t}; });
    QAction check, unhandled, doubled;
    // m_check is 1 and the handler also sets a text, so the action must become checkable, checked
    // and renamed.
    router.UpdateAction(50, check);
    EXPECT_TRUE(check.isCheckable());
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(check.text(), QStringLiteral("Checked"));
    router.UpdateAction(12345, unhandled);
    EXPECT_FALSE(unhandled.isEnabled());
    // No handler set a check state, so the action is disabled without being made checkable.
    EXPECT_FALSE(unhandled.isCheckable());
    router.UpdateAction(2, doubled);
    EXPECT_FALSE(doubled.isEnabled());
}

namespace {
class TimerTarget : public CCmdTarget {
public:
    std::vector<UINT> fired;
    bool killInHandler = false;
    void OnTimer(UINT id) override
    {
        fired.push_back(id);
        if (killInHandler)
            KillTimer(id);
    }
};

// Goes round the event loop many times, so a timer of period 0 that was not stopped would fire
// more than once.
void Pump(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}
}

TEST(CCmdTarget, TimersStartRestartAndStop)
{
    TimerTarget t;
    // Id 0 is refused, and 0 as the result means that no timer was started.
    EXPECT_EQ(t.SetTimer(0, 10), 0u);
    EXPECT_EQ(t.SetTimer(401, 60000), 401u);
    EXPECT_EQ(t.SetTimer(401, 0), 401u); // the same id restarts with the new period
    EXPECT_TRUE(t.IsTimerActive(401));
    t.killInHandler = true;
    Pump();
    ASSERT_FALSE(t.fired.empty());
    EXPECT_EQ(t.fired.front(), 401u);
    EXPECT_EQ(t.fired.size(), 1u); // killed inside its own handler
    EXPECT_FALSE(t.IsTimerActive(401));
    // The timer is already gone, so a second kill reports false.
    EXPECT_FALSE(t.KillTimer(401));
    EXPECT_EQ(t.SetTimer(1, 60000), 1u);
    EXPECT_TRUE(t.KillTimer(1));
    EXPECT_FALSE(t.IsTimerActive(1));
}

TEST(CIdleUpdateQueue, RequestsCoalesce)
{
    int passes = 0;
    CIdleUpdateQueue queue([&] { ++passes; });
    queue.Request();
    queue.Request();
    queue.Request();
    EXPECT_TRUE(queue.IsPending());
    Pump();
    EXPECT_EQ(passes, 1);
    queue.Request();
    queue.RunNow(); // served now, nothing left for the idle loop
    Pump();
    // The three requests gave one pass and RunNow the second; a third would mean the request was
    // left pending.
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(queue.IsPending());
}
