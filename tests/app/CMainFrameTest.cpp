/*
 * Drives the main frame without a user: creation order, autosave, command routing, looks, panes,
 * stored layout and closing. Build() makes a document and a frame on a test profile; tests then
 * send command ids through OnCommand() and read the effect on page, ribbon or profile. The
 * autosave and layout settings are read while the frame is created, so they go into the profile
 * before Build(). Enabled states and check marks are settled by RunUpdatePass(), which belongs
 * between a change and its check. SavingDoc and RecordingView take the places of document and
 * active view to show what reaches them.
 */
#include "AppTestSupport.h"

#include "core/AppProfileKeys.h"
#include "app/CColorTableDlg.h"
#include "app/CMainFrame.h"
#include "app/CRulerView.h"
#include "app/CZeltoApp.h"
#include "app/UserToolBars.h"
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "libraries/CDragDropView.h"
#include "platform/mfc/Profile.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include <set>

namespace {
// A document whose Save clears the modified flag, or fails and keeps it.
class SavingDoc : public CZeltoDoc {
public:
    // Reached through the ID_SAVE_POST entry below. A failed save is counted too, and the flag
    // stays set, so the document still counts as modified when the frame decides whether to close.
    void OnSave()
    {
        ++saves;
        if (saveSucceeds)
            SetModifiedFlag(FALSE);
    }
    const MessageMap* GetMessageMap() const override { return &s_map; }
    static const MessageMap s_map;
    int saves = 0;
    bool saveSucceeds = true;
};
const MessageEntry kSavingDocEntries[] = {CommandEntry<&SavingDoc::OnSave>(ID_SAVE_POST)};
const MessageMap SavingDoc::s_map = MakeMessageMap(kSavingDocEntries, &CCmdTarget::s_messageMap);

// An active view that records what reaches it: two entries for one command (the first must
// win), an update entry that disables Zoom In.
class RecordingView : public CCmdTarget {
public:
    void OnFirst() { log.push_back("first"); }
    void OnSecond() { log.push_back("second"); }
    void OnUndo() { log.push_back("undo"); }
    void OnUpdateZoomIn(CCmdUI* ui) { ui->Enable(FALSE); }
    const MessageMap* GetMessageMap() const override { return &s_map; }
    static const MessageMap s_map;
    std::vector<std::string> log;
};
// Order matters: a search takes the first entry that fits, so OnSecond must stay silent. The
// update entry shares the id IDC_ZOOMIN but answers a different kind of message, so it does not
// clash.
const MessageEntry kRecordingEntries[] = {
    CommandEntry<&RecordingView::OnFirst>(IDC_ZOOMIN),
    CommandEntry<&RecordingView::OnSecond>(IDC_ZOOMIN),
    CommandEntry<&RecordingView::OnUndo>(ID_EDIT_UNDO),
    UpdateEntry<&RecordingView::OnUpdateZoomIn>(IDC_ZOOMIN),
};
const MessageMap RecordingView::s_map = MakeMessageMap(kRecordingEntries, &CCmdTarget::s_messageMap);

// A bare object for the selection tests, with a kind, bounds and an id of its own. Two boxes cover
// the same area, which does no harm as the tests select them by flag, not with the mouse.
class Box : public CDiagramObject {
public:
    Box()
    {
        m_nKind = 4;
        m_rcBounds = CRect(10, 10, 60, 60);
        m_strId = NewGuidString();
    }
    void Draw(CDC*) override {}
};

class FrameTest : public ::testing::Test {
protected:
    void Build()
    {
        // The document and its global pointer are in place before the frame is created, since the
        // frame builds its first page in it. An ASSERT in here ends Build() alone, not the calling
        // test.
        m_doc = std::make_unique<SavingDoc>();
        g_pDoc = m_doc.get();
        m_frame = std::make_unique<CMainFrame>(m_doc.get());
        ASSERT_TRUE(m_frame->OnCreate());
    }
    void TearDown() override
    {
        // The frame was given a plain pointer to the document, so it goes first. The autosave
        // period test also calls this between passes; a further call finds empty pointers and does
        // nothing.
        m_frame.reset();
        m_doc.reset();
    }
    CZeltoView* Page() const { return m_frame->GetTabView()->GetPageView(0); }
    QAction* Accelerator(UINT id) const
    {
        for (QAction* a : m_frame->Accelerators())
            if (a->data().toUInt() == id)
                return a;
        return nullptr;
    }
    // Members are destroyed from the last to the first, so the profile outlives the application,
    // the document and the frame, which may still use it.
    TestProfile m_profile;
    CZeltoApp m_app;  // the last target of routing, holding the look in force
    std::unique_ptr<SavingDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};
}

TEST_F(FrameTest, CreationBuildsTheClientAreaFirstThenRibbonStatusBarPanesAndTimer)
{
    Build();
    // The first page exists before the frame's global pointer is set.
    EXPECT_EQ(m_frame->CreationSteps(),
              QStringList({"client area", "tab view: Page 1", "global pointer", "look", "ribbon", "status bar",
                           "panes: Vector Library, Color Table, Layer Manager, Object Window", "autosave timer"}));
    EXPECT_EQ(g_pMainFrame, m_frame.get());
    CTabbedViewView* tabs = m_frame->GetTabView();
    EXPECT_EQ(g_pTabView, tabs);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Page 1"));
    // Document and tab view share one page object, so a change made through either is seen by
    // both.
    EXPECT_EQ(Page(), m_doc->GetPage(0));
    EXPECT_EQ(Page()->m_strPageName.ToQString(), QStringLiteral("Page 1"));
    EXPECT_EQ(Page()->m_nPageIndex, 0);
    EXPECT_EQ(g_pActiveView, Page());
    EXPECT_EQ(m_frame->GetActiveViewTarget(), tabs);
    EXPECT_EQ(m_frame->GetRuler(true)->m_nOrientation, 1);
    EXPECT_EQ(m_frame->GetRuler(false)->m_nOrientation, 0);

    // Only the shape library shows, on the left; the colour table waits on the right.
    struct PaneCase {
        QDockWidget* pane;
        const char* title;
        bool visible;
    } panes[] = {
        {m_frame->m_wndSymbolLibrary, "Vector Library", false},
        {m_frame->m_wndColorTable, "Color Table", false},
        {m_frame->m_wndLayerManager, "Layer Manager", false},
        // The shape library is created as "Object Window" and captioned by its first page.
        {m_frame->m_wndShapeLibrary, "Curve", true},
    };
    for (const PaneCase& c : panes) {
        ASSERT_NE(c.pane, nullptr);
        EXPECT_EQ(c.pane->windowTitle(), QString::fromLatin1(c.title));
        // The frame is not shown in this test, so isVisible() would be false for each pane;
        // isVisibleTo() asks whether the pane would show together with the frame.
        EXPECT_EQ(c.pane->isVisibleTo(m_frame.get()), c.visible) << c.title;
    }
    EXPECT_EQ(m_frame->dockWidgetArea(m_frame->m_wndShapeLibrary), Qt::LeftDockWidgetArea);
    EXPECT_EQ(m_frame->dockWidgetArea(m_frame->m_wndColorTable), Qt::RightDockWidgetArea);

    // Two status panes; the setters fill them.
    ASSERT_NE(m_frame->GetStatusPane(0), nullptr);
    ASSERT_NE(m_frame->GetStatusPane(1), nullptr);
    SetStatusCursorText(CString("120, 45"));
    SetStatusObjectText(CString("10, 10, 100 x 50"));
    EXPECT_EQ(m_frame->GetStatusPane(0)->text(), QStringLiteral("120, 45"));
    EXPECT_EQ(m_frame->GetStatusPane(1)->text(), QStringLiteral("10, 10, 100 x 50"));
    EXPECT_EQ(m_frame->menuWidget(), m_frame->GetRibbon());
}

TEST_F(FrameTest, AutosavePeriodIsClampedToOneDay)
{
    struct Case {
        const char* stored;  // nullptr: no value
        int minutes;
    } cases[] = {
        {nullptr, 5}, {"5", 5}, {"0", 1}, {"-30", 1}, {"1440", 1440}, {"1441", 1440}, {"2000000000", 1440}, {"abc", 5},
    };
    for (const Case& c : cases) {
        // The profile keeps a stored value from pass to pass, so the case without one must stay
        // first in the table. Text that is no number falls back to 5, while numbers are clamped to
        // 1 through 1440.
        if (c.stored)
            WriteProfileString(kSectionSetting, AppKey::AutoSaveTime, QString::fromLatin1(c.stored));
        Build();
        EXPECT_EQ(g_nAutoSaveMinutes, c.minutes) << (c.stored ? c.stored : "none");
        EXPECT_EQ(m_frame->AutoSavePeriodMs(), c.minutes * 60000);
        EXPECT_TRUE(m_frame->IsTimerActive(CMainFrame::kAutoSaveTimer));
        // The period is read at creation, so the frame has to be torn down for the next stored
        // value to count.
        TearDown();
    }
}

TEST_F(FrameTest, AutosaveTimerWritesTheDocumentIntoTheAutosaveFolder)
{
    WriteProfileString(kSectionSetting, AppKey::AutoSavePath, m_profile.Path("auto"));
    Build();
    // Calling OnTimer() by hand replaces a wait of minutes. The test does not make the auto folder
    // itself, so the frame has to create it.
    m_frame->OnTimer(CMainFrame::kAutoSaveTimer);
    EXPECT_TRUE(QFileInfo::exists(m_profile.Path("auto/Untitled.qzp")));
    // The title serves as the file name and already ends in .qzp, so the suffix is not added
    // twice; Untitled, which has none, gets it.
    m_doc->SetTitle(CString("plan.qzp"));
    m_doc->SetModifiedFlag(TRUE);
    m_frame->OnTimer(CMainFrame::kAutoSaveTimer);
    EXPECT_TRUE(QFileInfo::exists(m_profile.Path("auto/plan.qzp")));
    EXPECT_TRUE(m_doc->IsModified());  // an autosave copy does not count as saving
    m_frame->OnTimer(7);               // other timers are ignored
}

TEST_F(FrameTest, StartingKeepsTheUntitledBackupOfTheRunBeforeAside)
{
    // A run that ended without saving left its untitled work as the backup.
    WriteProfileString(kSectionSetting, AppKey::AutoSavePath, m_profile.Path("auto"));
    ASSERT_TRUE(QDir().mkpath(m_profile.Path("auto")));
    {
        // The inner block closes the file, which flushes the text to disk before Build() looks for
        // it.
        QFile left(m_profile.Path("auto/Untitled.qzp"));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("the work of the run before");
    }
    Build();
    EXPECT_FALSE(QFileInfo::exists(m_profile.Path("auto/Untitled.qzp")));
    // The pattern needs a hyphen after Untitled, so it finds the copy put aside but not a plain
    // Untitled.qzp.
    const QStringList kept = QDir(m_profile.Path("auto")).entryList({"Untitled-*.qzp"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile aside(m_profile.Path("auto/" + kept[0]));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "the work of the run before");
    // This run's backup takes the name again; the kept one stays.
    m_frame->OnTimer(CMainFrame::kAutoSaveTimer);
    EXPECT_TRUE(QFileInfo::exists(m_profile.Path("auto/Untitled.qzp")));
    EXPECT_TRUE(QFileInfo::exists(m_profile.Path("auto/" + kept[0])));
}

TEST_F(FrameTest, ZoomCommandsReachTheCurrentPageView)
{
    Build();
    // The steps build on each other from a zoom of 1: up to 2 and 3, back to 1, down to 0.75, back
    // to 1. Reordering them changes the expected values.
    struct Step {
        UINT id;
        double zoom;
    } steps[] = {
        {IDC_ZOOMIN, 2.0}, {IDC_ZOOMIN, 3.0}, {ID_ZOOM_ORIGINAL_PAGE, 1.0}, {IDC_ZOOMOUT, 0.75}, {IDC_ZOOMORG, 1.0},
    };
    for (const Step& s : steps) {
        m_frame->OnCommand(s.id);
        EXPECT_DOUBLE_EQ(Page()->m_dZoom, s.zoom) << s.id;
    }
    // The accelerator of Undo carries Ctrl+Z and Alt+Backspace.
    QAction* undo = Accelerator(ID_EDIT_UNDO);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))}));
}

TEST_F(FrameTest, ZoomKeepsThePointAtTheWindowsCentreAndThePageInView)
{
    Build();
    // The size the editor starts with.
    m_frame->resize(1280, 860);
    m_frame->show();
    // Sizes can be relied on once the window is shown and its pending layout events have run;
    // before that the client centre would come from provisional sizes.
    QApplication::processEvents();
    const CSize client = Page()->GetClientSize();
    const CPoint middle(client.cx / 2, client.cy / 2);
    const CPoint before = Page()->ClientToPage(middle);
    for (UINT id : {IDC_ZOOMIN, IDC_ZOOMIN, IDC_ZOOMIN}) {
        m_frame->OnCommand(id);
        QApplication::processEvents();
        const CPoint now = Page()->ClientToPage(middle);
        // Each zoom is compared with the point before the first one, so an error that adds up
        // would show. One unit is allowed for rounding to whole coordinates.
        EXPECT_NEAR(now.x, before.x, 1) << Page()->m_dZoom;
        EXPECT_NEAR(now.y, before.y, 1) << Page()->m_dZoom;
        CRect page = Page()->PageToClient(Page()->GetPageRect());
        CRect shown;
        EXPECT_TRUE(shown.IntersectRect(page, CRect(0, 0, client.cx, client.cy))) << Page()->m_dZoom;
    }
}

TEST_F(FrameTest, ActiveViewComesFirstAndItsFirstEntryWins)
{
    Build();
    RecordingView view;
    // view lives on the stack and the frame keeps a pointer to it, so the target is taken out
    // again at the end, before view is destroyed.
    m_frame->SetActiveViewTarget(&view);
    m_frame->OnCommand(IDC_ZOOMIN);
    Accelerator(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(view.log, (std::vector<std::string>{"first", "undo"}));
    EXPECT_DOUBLE_EQ(Page()->m_dZoom, 1.0);  // the frame's forwarder never ran
    // Commands the active view does not know go on to the frame.
    m_frame->OnCommand(IDC_ZOOMOUT);
    EXPECT_DOUBLE_EQ(Page()->m_dZoom, 0.75);
    // Its update handler decides before the frame's default.
    m_frame->RunUpdatePass();
    EXPECT_FALSE(m_frame->GetRibbon()->IsCommandEnabled(IDC_ZOOMIN));
    EXPECT_TRUE(m_frame->GetRibbon()->IsCommandEnabled(IDC_ZOOMOUT));
    m_frame->SetActiveViewTarget(nullptr);
}

TEST_F(FrameTest, UpdatePassDisablesCommandsWithoutHandlers)
{
    Build();
    m_frame->RunUpdatePass();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    struct Case {
        UINT id;
        bool enabled;
    } cases[] = {
        {IDC_ZOOMIN, true},        // forwarded to the page view
        {ID_EDIT_UNDO, true},      // forwarded, always enabled
        {IDC_LAYERMANAGER, true},  // a pane command of the frame
        {ID_APP_ABOUT, true},      // the application's
        {ID_APP_EXIT, true},
        {ID_LOOK_AQUA, true},
        {IDC_PDF, false},          // no handler anywhere yet
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ribbon->HasCommand(c.id)) << c.id;
        EXPECT_EQ(ribbon->IsCommandEnabled(c.id), c.enabled) << c.id;
    }
    // The pass treats accelerators like ribbon buttons: without a handler for ID_FILE_NEW its
    // shortcut is switched off as well.
    EXPECT_FALSE(Accelerator(ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(Accelerator(ID_EDIT_UNDO)->isEnabled());
    // The look in force carries the radio mark; choosing another moves it and stores it.
    EXPECT_EQ(ribbon->CommandCheck(ID_LOOK_AQUA), 0);
    m_frame->OnCommand(ID_LOOK_AQUA);
    m_frame->RunUpdatePass();
    EXPECT_EQ(ribbon->CommandCheck(ID_LOOK_AQUA), 1);
    EXPECT_EQ(ribbon->CommandCheck(ID_LOOK_SILVER), 0);
    EXPECT_EQ(GetProfileInt(AppKey::SectionWorkspace, AppKey::ApplicationLook, 0), int(ID_LOOK_AQUA));
}

// The window's own menu: the looks with their labels and a radio mark on the one in force,
// each choice a different colour set kept for the next start; "Customize..." beside them.
TEST_F(FrameTest, TheWindowsMenuChoosesALookWithItsRadioMark)
{
    Build();
    const struct {
        const char* label;
        UINT id;
    } looks[] = {
        {"Windows &2000", 2205}, {"Office &XP", 2206},   {"&Windows XP", 2207},    {"Office 200&3", 2208},
        {"Visual Studio 200&5", 2209}, {"Visual Studio 200&8", 2210}, {"&Blue Style", 2215}, {"B&lack Style", 2216},
        {"&Silver Style", 2217}, {"&Aqua Style", 2218},   {"Windows7", 2219},
    };
    // createPopupMenu() builds a new menu that the caller owns. reset() deletes the one before it
    // with its actions, so pointers taken from an earlier menu, sub included, must be fetched
    // again after each call.
    const auto lookMenu = [this](std::unique_ptr<QMenu>& menu) -> QMenu* {
        menu.reset(m_frame->createPopupMenu());
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Application Look"))
                return a->menu();
        return nullptr;
    };
    std::unique_ptr<QMenu> menu;
    QMenu* sub = lookMenu(menu);
    ASSERT_NE(sub, nullptr);
    bool customize = false;
    for (QAction* a : menu->actions())
        customize |= a->text() == QStringLiteral("Customize...") && a->data().toUInt() == 2126;
    EXPECT_TRUE(customize);
    QStringList labels;
    for (QAction* a : sub->actions())
        if (!a->isSeparator())
            labels << a->text();
    QStringList expected;
    for (const auto& look : looks)
        expected << QString::fromLatin1(look.label);
    EXPECT_EQ(labels, expected);

    std::set<QRgb> windows;
    for (const auto& look : looks) {
        sub = lookMenu(menu);
        QAction* item = nullptr;
        for (QAction* a : sub->actions())
            if (a->data().toUInt() == look.id)
                item = a;
        ASSERT_NE(item, nullptr) << look.label;
        item->trigger();
        EXPECT_EQ(m_app.m_nLookId, look.id);
        EXPECT_EQ(GetProfileInt(AppKey::SectionWorkspace, AppKey::ApplicationLook, 0), int(look.id));
        // A set of colours: its size matches the number of looks just when no two looks share a
        // window colour.
        windows.insert(m_frame->palette().color(QPalette::Window).rgb());
        // The next menu marks it, and only it, as one of a group of choices.
        sub = lookMenu(menu);
        for (QAction* a : sub->actions()) {
            if (a->isSeparator())
                continue;
            ASSERT_NE(a->actionGroup(), nullptr);
            EXPECT_TRUE(a->actionGroup()->isExclusive());
            EXPECT_EQ(a->isChecked(), a->data().toUInt() == look.id) << a->text().toStdString();
        }
    }
    EXPECT_EQ(windows.size(), std::size(looks)) << "every look has a window colour of its own";
}

// A right click on the ribbon or the status bar opens the window's menu, once, with each
// pane's switch once; a right click on the page area leaves it to the page.
TEST_F(FrameTest, ARightClickOnTheRibbonOrStatusBarOpensTheWindowsMenu)
{
    Build();
    m_frame->resize(1200, 800);
    m_frame->show();
    QApplication::processEvents();
    for (QWidget* target : {static_cast<QWidget*>(m_frame->GetRibbon()), static_cast<QWidget*>(m_frame->GetStatusBar())}) {
        const QPoint at(target->width() - 40, target->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // sendEvent() delivers at once, so the menu is already the active popup on the next line.
        // It is closed before the next target, or the second round could find the first menu.
        QApplication::sendEvent(target, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << target->metaObject()->className();
        EXPECT_EQ(menu->objectName(), QStringLiteral("&View"));
        QStringList switches;
        // A checkable action without a submenu is a switch. count() must give exactly 1, so a pane
        // listed twice fails just as a missing one does.
        for (QAction* a : menu->actions())
            if (a->isCheckable() && !a->menu())
                switches << a->text();
        for (const char* pane : {"Vector Library", "Color Table", "Layer Manager"})
            EXPECT_EQ(switches.count(QString::fromLatin1(pane)), 1) << pane;
        // No menu of its own shows inside it, over its items.
        for (QMenu* child : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(child->menuAction() && menu->actions().contains(child->menuAction()));
        menu->close();
        QApplication::processEvents();
    }
    QWidget* page = m_frame->GetTabView();
    const QPoint at(page->width() / 2, page->height() / 2);
    // The event goes to the frame itself at a position inside the page area, as happens when a
    // child leaves a context menu event unhandled and Qt passes it up to the parent.
    QContextMenuEvent click(QContextMenuEvent::Mouse, page->mapTo(m_frame.get(), at), page->mapToGlobal(at));
    QApplication::sendEvent(m_frame.get(), &click);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FrameTest, SelectionCommandsFollowThePageAndReachIt)
{
    Build();
    CZeltoView* page = Page();
    auto* a = new Box;
    auto* b = new Box;
    CRibbonBar* ribbon = m_frame->GetRibbon();
    // The page's state comes first, the expected buttons after it: grouping needs two selected
    // objects, ungrouping a current object that is in a group, locking and unlocking at least one
    // selected object.
    struct Fixture {
        const char* name;
        int objects;        // boxes on the page
        bool selectA, selectB;
        bool currentGrouped;
        bool group, ungroup, lock;
    } fixtures[] = {
        {"empty page", 0, false, false, false, false, false, false},
        {"nothing selected", 2, false, false, false, false, false, false},
        {"one selected", 2, true, false, false, false, false, true},
        {"two selected", 2, true, true, false, true, false, true},
        {"group member", 2, true, true, true, true, true, true},
    };
    for (const Fixture& f : fixtures) {
        // The boxes join the page once, at the first row that wants two, so the empty page has to
        // be tested before.
        if (f.objects == 2 && page->m_objects.GetCount() == 0) {
            page->AppendObject(a);
            page->AppendObject(b);
        }
        a->m_bSelected = f.selectA;
        b->m_bSelected = f.selectB;
        // b is current even in the row where nothing is selected, which shows that being current
        // is not enough to enable these commands.
        page->m_pCurrent = f.objects ? b : nullptr;
        b->m_bGrouped = f.currentGrouped;
        m_frame->RunUpdatePass();
        EXPECT_EQ(ribbon->IsCommandEnabled(IDC_GROUPOBJECTS), f.group) << f.name;
        EXPECT_EQ(ribbon->IsCommandEnabled(IDC_UNGROUPOBJECTS), f.ungroup) << f.name;
        EXPECT_EQ(ribbon->IsCommandEnabled(IDC_LOCKOBJECT), f.lock) << f.name;
        EXPECT_EQ(ribbon->IsCommandEnabled(IDC_UNLOCKOBJECT), f.lock) << f.name;
    }
    // Boxes that were appended are left to the page; deleting them here is for the case that none
    // got there.
    if (page->m_objects.GetCount() == 0) {
        delete a;
        delete b;
        return;
    }
    // Lock reaches the page: the selected objects are locked.
    b->m_bSelected = FALSE;
    m_frame->OnCommand(IDC_LOCKOBJECT);
    EXPECT_TRUE(a->m_bLocked);
    EXPECT_FALSE(b->m_bLocked);
}

TEST_F(FrameTest, PaneCommandsShowAndDockThePanes)
{
    Build();
    m_frame->show();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    m_frame->RunUpdatePass();
    EXPECT_EQ(ribbon->CommandCheck(ID_TOOLBOX_DRAGDROP), 0);
    m_frame->OnCommand(ID_TOOLBOX_DRAGDROP);
    EXPECT_TRUE(m_frame->m_wndSymbolLibrary->isVisible());
    EXPECT_TRUE(m_frame->tabifiedDockWidgets(m_frame->m_wndShapeLibrary).contains(m_frame->m_wndSymbolLibrary));
    m_frame->RunUpdatePass();
    EXPECT_EQ(ribbon->CommandCheck(ID_TOOLBOX_DRAGDROP), 1);

    m_frame->OnCommand(IDC_COLORTABLE);
    EXPECT_TRUE(m_frame->m_wndColorTable->isVisible());
    // The table sits inside a scroll area, so the dock widget's own widget is the scroller and the
    // CColorTableDlg is one level further in.
    auto* scroller = qobject_cast<QScrollArea*>(m_frame->m_wndColorTable->widget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_NE(dynamic_cast<CColorTableDlg*>(scroller->widget()), nullptr);

    m_frame->OnCommand(IDC_LAYERMANAGER);
    EXPECT_TRUE(m_frame->m_wndColorTable->isVisible());
    EXPECT_TRUE(m_frame->m_wndLayerManager->isVisible());
    EXPECT_TRUE(m_frame->tabifiedDockWidgets(m_frame->m_wndColorTable).contains(m_frame->m_wndLayerManager));

    // A toggle: the pane starts visible, so the first call hides it and the second brings it back.
    m_frame->OnCommand(ID_VIEW_DRAWINGPANE);
    EXPECT_FALSE(m_frame->m_wndShapeLibrary->isVisible());
    m_frame->OnCommand(ID_VIEW_DRAWINGPANE);
    EXPECT_TRUE(m_frame->m_wndShapeLibrary->isVisible());
}

TEST_F(FrameTest, PanesAndToolBarsComeBackWhereTheLastRunLeftThem)
{
    Build();
    // The default layout: the color table hidden on the right, the object window shown.
    EXPECT_EQ(m_frame->dockWidgetArea(m_frame->m_wndColorTable), Qt::RightDockWidgetArea);
    EXPECT_TRUE(m_frame->m_wndColorTable->isHidden());
    const std::vector<UserToolBar> bars = {{QStringLiteral("Mine"), {IDC_LAYERMANAGER}}};
    // Saving keeps the definition for the next run; showing builds the bar in the frame that is
    // open now. After the restart the bar must appear without a call to ShowUserToolBars() here.
    SaveUserToolBars(bars);
    m_frame->ShowUserToolBars(bars);
    ASSERT_EQ(m_frame->UserToolBars().size(), 1u);
    m_frame->addToolBar(Qt::BottomToolBarArea, m_frame->UserToolBars()[0]);
    m_frame->addDockWidget(Qt::LeftDockWidgetArea, m_frame->m_wndColorTable);
    m_frame->m_wndColorTable->show();
    m_frame->m_wndShapeLibrary->hide();
    // The layout is stored on closing, so without this call the next Build() would have no changed
    // layout to restore.
    ASSERT_TRUE(m_frame->OnClose());

    // Build() replaces the document before the frame, so the old frame has to go first or it would
    // be left with a pointer to a deleted document.
    m_frame.reset();
    Build();
    EXPECT_EQ(m_frame->dockWidgetArea(m_frame->m_wndColorTable), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(m_frame->m_wndColorTable->isHidden());
    EXPECT_TRUE(m_frame->m_wndShapeLibrary->isHidden());
    ASSERT_EQ(m_frame->UserToolBars().size(), 1u);
    EXPECT_EQ(m_frame->toolBarArea(m_frame->UserToolBars()[0]), Qt::BottomToolBarArea);

    // A damaged stored state leaves the layout as it is built.
    for (const QString& damaged : {QStringLiteral("not base64 at all!"), QStringLiteral("AAAA/wAAAAD9AAAAAQ=="),
                                   QString(2 << 20, QLatin1Char('A'))}) {
        m_frame.reset();
        // Written after the old frame is gone, so nothing that frame does can replace it. The last
        // value is 2 << 20 = 2097152 characters long, to show that sheer size does not upset the
        // layout either.
        WriteProfileString(AppKey::SectionGeneral, AppKey::DockState, damaged);
        Build();
        EXPECT_EQ(m_frame->dockWidgetArea(m_frame->m_wndColorTable), Qt::RightDockWidgetArea) << damaged.left(20).toStdString();
        EXPECT_TRUE(m_frame->m_wndColorTable->isHidden());
        EXPECT_FALSE(m_frame->m_wndShapeLibrary->isHidden());
    }
}

TEST_F(FrameTest, ClosingAsksAboutUnsavedChangesAndStaysOpenUntilSaved)
{
    Build();
    // Nothing changed: no question.
    EXPECT_TRUE(m_frame->OnClose());
    EXPECT_TRUE(m_profile.m_asked.empty());
    EXPECT_FALSE(GetProfileString(AppKey::SectionGeneral, AppKey::DockState).isEmpty());
    // A close that goes through stops the timer. Here and in each pass it is started again, so
    // that its state afterwards shows whether the window really closed.
    m_frame->SetTimer(CMainFrame::kAutoSaveTimer, 60000);

    // IDNO drops the changes: the flag is cleared without a save. For IDYES the outcome of the
    // save decides, so the call is counted in both rows but the window closes in one.
    struct Case {
        int answer;
        bool saveSucceeds;
        bool closes;
        bool modifiedAfter;
        int saves;
    } cases[] = {
        {IDCANCEL, true, false, true, 0},
        {IDNO, true, true, false, 0},
        {IDYES, true, true, false, 1},
        {IDYES, false, false, true, 1},  // the save failed or was cancelled: keep the window
    };
    for (const Case& c : cases) {
        m_doc->SetModifiedFlag(TRUE);
        m_doc->saves = 0;
        m_doc->saveSucceeds = c.saveSucceeds;
        m_profile.m_asked.clear();
        m_profile.m_answers = {c.answer};
        m_frame->SetTimer(CMainFrame::kAutoSaveTimer, 60000);
        EXPECT_EQ(m_frame->OnClose(), c.closes) << c.answer;
        ASSERT_EQ(m_profile.m_asked.size(), 1u);
        EXPECT_EQ(m_profile.m_asked[0], QStringLiteral("Save changes to Untitled ?"));
        EXPECT_EQ(bool(m_doc->IsModified()), c.modifiedAfter);
        EXPECT_EQ(m_doc->saves, c.saves);
        EXPECT_EQ(m_frame->IsTimerActive(CMainFrame::kAutoSaveTimer), !c.closes);
    }
}

TEST_F(FrameTest, RulersFollowTheCurrentPage)
{
    Build();
    m_frame->resize(1200, 900);
    m_frame->show();
    QApplication::processEvents();
    // The view may limit the position to its scroll range, so the rulers are compared with what it
    // reports, not with 300 and 400.
    Page()->ScrollToPosition(CPoint(300, 400));
    CRulerView* top = m_frame->GetRuler(true);
    CRulerView* left = m_frame->GetRuler(false);
    EXPECT_EQ(top->m_nScrollX, Page()->GetScrollPosition().x);
    EXPECT_EQ(left->m_nScrollY, Page()->GetScrollPosition().y);
    m_frame->OnCommand(IDC_ZOOMIN);
    EXPECT_FLOAT_EQ(top->m_fZoom, 2.0f);
    EXPECT_EQ(top->m_nPageWidth, 800);
    EXPECT_EQ(left->m_nPageHeight, 1100);
}

TEST_F(FrameTest, Screenshot)
{
    const QString target = qEnvironmentVariable("ZELTO_SCREENSHOT");
    if (target.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT to a file name to save the main window";
    Build();
    m_frame->resize(1400, 900);
    m_frame->show();
    QApplication::processEvents();
    EXPECT_TRUE(m_frame->grab().save(target));
}

TEST_F(FrameTest, TheSymbolLibraryIsReadWhenItsPaneFirstShows)
{
    Build();
    m_frame->show();
    QApplication::processEvents();
    EXPECT_EQ(dynamic_cast<CDragDropView*>(m_frame->m_wndSymbolLibrary->widget()), nullptr)
        << "hidden at start, not yet read";
    // Showing the pane swaps the view in for whatever the pane held before; a later
    // GetSymbolLibrary() returns that same object instead of a second one.
    m_frame->OnShowLibraryPane();
    QApplication::processEvents();
    auto* pane = dynamic_cast<CDragDropView*>(m_frame->m_wndSymbolLibrary->widget());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(m_frame->GetSymbolLibrary(), pane) << "made once";
    EXPECT_EQ(pane->m_nLibrary, CDragDropView::kLibrarySymbols);
}

TEST_F(FrameTest, SymbolFolderCommandsOpenTheLibraryPaneAtTheirFolder)
{
    Build();
    m_frame->show();
    // GetSymbolLibrary() makes the view even if the library pane has not been opened yet, so the
    // test can set it up before the command runs.
    ASSERT_TRUE(m_frame->GetSymbolLibrary());
    EXPECT_EQ(m_frame->m_wndSymbolLibrary->widget(), m_frame->GetSymbolLibrary());
    // Starts on the icons, so the command has to switch the library as well as the folder.
    m_frame->GetSymbolLibrary()->m_nLibrary = CDragDropView::kLibraryIcons;
    m_frame->OnCommand(IDC_RECREATIONSYMBOL);
    EXPECT_TRUE(m_frame->m_wndSymbolLibrary->isVisible());
    EXPECT_EQ(m_frame->GetSymbolLibrary()->m_nLibrary, CDragDropView::kLibrarySymbols);
    EXPECT_EQ(m_frame->GetSymbolLibrary()->m_strFolder.ToQString(), "\\Symbols\\Culture\\RecreationSymbol");
    EXPECT_EQ(m_frame->GetSymbolLibrary()->m_strFolderName.ToQString(), "RecreationSymbol");
}
