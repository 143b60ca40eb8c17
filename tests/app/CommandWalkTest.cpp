// Every command of the program, walked through the main window's routing on pages that hold
// each kind of object: each must reach a handler and be enabled on at least one of them, or be
// named with its reason (in the README, or as waiting for work still under way); and every
// handled command must have a way in: a ribbon control, a popup item, a key, the window's menu
// or the customisation lists (and so the user's tool bars).
#include "AppTestSupport.h"

#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/COptionsSheet.h"
#include "app/RibbonHiddenCommands.h"
#include "app/FrameCommandTables.h"
#include "app/CZeltoApp.h"
#include "calendar/CCalendarObject.h"
#include "chart/CGraphObject.h"
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "document/LayerOperations.h"
#include "editing/CMeshObject.h"
#include "images/CImageObject.h"
#include "libraries/CSymbolObject.h"
#include "document/ObjectRecordCodec.h"
#include "document/PageImage.h"
#include "platform/gdi/PrintDialogs.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CFontDialog.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/CCommandRouter.h"
#include "platform/ui/CRibbonBar.h"
#include "platform/ui/CRibbonCustomizePage.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "table/TableRecords.h"
#include "text/CInplaceEditor.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"
#include "view/PageContextMenu.h"
#include "tools/SeedDocuments.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QTimer>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#ifndef ZELTO_SOURCE_DIR
#error "the walk reads the README of the source tree"
#endif

namespace {
// Commands that nothing in this program can carry out; the README's section "Commands that
// do nothing here" names each with its reason.
constexpr UINT kNamedInReadme[] = {
    ID_RIBBON_APPBUTTON,
    33001,  // Copy Image to Clipboard
};

// Commands whose handlers are being built elsewhere: empty this table as they land.
constexpr UINT kWaiting[] = {
    0,              // keeps the table valid when it is empty
};

// Commands with a handler and, by design, no menu item, ribbon control or key of their own.
struct NoWayIn {
    UINT first, last;
    const char* why;
};
constexpr NoWayIn kNoWayIn[] = {
    {33347, 33349, "template text alignment: the in-place editor carries its own commands for these"},
    {33422, 33422, "clears a template's arrowheads: Remove Arrowhead offers the same"},
    {33525, 33525, "a clip group of another clip mode, built by no menu"},
    {34029, 34029, "records a photo-effect step and changes no pixel"},
    {34031, 34031, "records a photo-effect step and changes no pixel"},
    {325, 325, "a second identifier of Copy Picture, which 324 offers"},
    {551, 551, "the find and replace dialog's own button sends it"},
    {2211, 2214, "looks without a label: each keeps the current style"},
};

// The command of every item of the page's and the page tabs' context menus.
void AddContextMenuCommands(std::set<UINT>& ids)
{
    const std::function<void(std::span<const ContextMenuItem>)> add = [&](std::span<const ContextMenuItem> items) {
        for (const ContextMenuItem& item : items) {
            if (item.id)
                ids.insert(item.id);
            add(item.items);
        }
    };
    for (int position = 0; position <= kMenuTimeline; ++position)
        if (const ContextMenuPopup* popup = FindContextMenuPopup(position))
            add(popup->items);
}


// The commands of the window's own menu (a right click on a pane's title, the ribbon or the
// status bar), sub-menus included.
void AddWindowMenuCommands(CMainFrame& frame, std::set<UINT>& ids)
{
    const std::function<void(const QMenu&)> add = [&](const QMenu& menu) {
        for (const QAction* a : menu.actions()) {
            if (a->menu())
                add(*a->menu());
            else if (a->data().isValid())
                ids.insert(a->data().toUInt());
        }
    };
    const std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    add(*menu);
}

// What the ribbon customisation lists: a user puts any of it on the quick access toolbar.
void AddCustomizeListCommands(const CRibbonBar& ribbon, std::set<UINT>& ids)
{
    for (const CRibbonCustomizePage::Category& category : COptionsSheet::Categories(ribbon))
        for (const CRibbonCustomizePage::Command& command : category.commands)
            ids.insert(command.id);
}

bool Contains(std::span<const UINT> ids, UINT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

CDrawObject* AddShape(CZeltoView& page, int left, bool selected)
{
    auto* shape = new CDrawObject(4, 1, 1, 2.0f, 0, RGB(20, 20, 20), TRUE, RGB(200, 120, 40), left, 40, left + 120,
                                  130);
    shape->m_nPage = page.m_nPageIndex;
    shape->m_bSelected = selected ? TRUE : FALSE;
    page.m_objects.AddTail(shape);
    return shape;
}

CCurveObject* AddBezier(CZeltoView& page, int left, bool selected)
{
    Gdiplus::PointF points[] = {{float(left), 200}, {float(left) + 40, 150}, {float(left) + 100, 250},
                                {float(left) + 140, 200}};
    auto* curve = new CCurveObject(points, 4, CURVE_BEZIER, 0, 2.0f, 0, RGB(0, 0, 0), RGB(200, 220, 255));
    curve->m_nPage = page.m_nPageIndex;
    curve->m_bSelected = selected ? TRUE : FALSE;
    page.m_objects.AddTail(curve);
    return curve;
}

template <class T>
T* Add(CZeltoView& page, T* object, const CRect& bounds)
{
    object->m_rcBounds = bounds;
    object->m_nPage = page.m_nPageIndex;
    object->m_bSelected = TRUE;
    page.m_objects.AddTail(object);
    return object;
}

struct PageState {
    const char* name;
    std::function<void(CZeltoView&, const QString& folder)> build;
};

// Each state leaves its object current and selected, the way a click leaves it.
const std::vector<PageState>& PageStates()
{
    static const std::vector<PageState> states = {
        {"empty page", [](CZeltoView&, const QString&) {}},
        {"shape", [](CZeltoView& p, const QString&) { p.m_pCurrent = AddShape(p, 40, true); }},
        {"two shapes",
         [](CZeltoView& p, const QString&) {
             p.m_pCurrent = AddShape(p, 40, true);
             AddShape(p, 300, true);
         }},
        {"three shapes",
         [](CZeltoView& p, const QString&) {
             p.m_pCurrent = AddShape(p, 40, true);
             AddShape(p, 300, true);
             AddShape(p, 500, true);
         }},
        {"grouped and clipped shape",
         [](CZeltoView& p, const QString&) {
             CDrawObject* shape = AddShape(p, 40, true);
             shape->m_bGrouped = TRUE;
             shape->m_bClipByObject = TRUE;
             p.m_pCurrent = shape;
         }},
        {"curve", [](CZeltoView& p, const QString&) { p.m_pCurrent = AddBezier(p, 40, true); }},
        {"two open curves",
         [](CZeltoView& p, const QString&) {
             p.m_pCurrent = AddBezier(p, 40, true);
             AddBezier(p, 300, true);
         }},
        {"curve and shape",
         [](CZeltoView& p, const QString&) {
             p.m_pCurrent = AddBezier(p, 40, true);
             AddShape(p, 300, true);
         }},
        {"curve node",
         [](CZeltoView& p, const QString&) {
             CCurveObject* curve = AddBezier(p, 40, true);
             curve->m_bEditNodes = TRUE;
             curve->m_nSelectedNode = 0;
             curve->m_nHitPoint = 0;
             p.m_pCurrent = curve;
         }},
        {"connector bend",
         [](CZeltoView& p, const QString&) {
             CPoint route[] = {{20, 300}, {120, 300}, {120, 400}, {220, 400}};
             auto* c = new CConnector(route, 4, 103, 108, nullptr, nullptr);
             c->m_nPage = p.m_nPageIndex;
             c->m_bSelected = TRUE;
             c->m_nSelectedPoint = 1;
             p.m_objects.AddTail(c);
             p.m_pCurrent = c;
         }},
        {"text",
         [](CZeltoView& p, const QString&) {
             auto* text = Add(p, new CTextObject, CRect(20, 20, 320, 120));
             text->m_strText = CString("A paragraph");
             p.m_pCurrent = text;
         }},
        {"text art",
         [](CZeltoView& p, const QString&) {
             auto* art = Add(p, new CTextArtObject, CRect(20, 20, 260, 100));
             art->m_strText = CString("Art");
             art->m_nFontSize = 40;
             p.m_pCurrent = art;
         }},
        {"grid table",
         [](CZeltoView& p, const QString&) {
             auto* grid = Add(p, new CTableObject, CRect(20, 20, 320, 145));
             grid->m_nTableKind = 3;
             grid->m_nRows = 3;
             grid->m_nColumns = 4;
             grid->CreateDefaultCells();
             p.m_pCurrent = grid;
         }},
        {"form table cell in the editor",
         [](CZeltoView& p, const QString&) {
             auto* form = Add(p, new CTableObject, CRect(20, 200, 320, 300));
             form->m_nTableKind = 752;
             form->m_nRows = 2;
             form->m_nColumns = 2;
             form->CreateEmptyCells();
             p.m_pCurrent = form;
             p.OpenTableCellEditor(form, form->CellAt(0, 0), CRect(20, 200, 170, 250), false);
         }},
        {"chart",
         [](CZeltoView& p, const QString&) {
             auto* chart = Add(p, new CGraphObject, CRect(20, 20, 320, 320));
             chart->m_nSeries = 2;
             chart->m_nCategories = 3;
             chart->CreateDefaultData();
             p.m_pCurrent = chart;
         }},
        {"bitmap image",
         [](CZeltoView& p, const QString& folder) {
             const QString file = folder + QStringLiteral("/walk.bmp");
             QImage picture(40, 30, QImage::Format_RGB32);
             picture.fill(Qt::darkCyan);
             picture.save(file);
             auto* image = Add(p, new CImageObject, CRect(10, 10, 210, 160));
             image->TakePictureFile(CString(file));
             p.m_pCurrent = image;
         }},
        {"image area",
         [](CZeltoView& p, const QString& folder) {
             const QString file = folder + QStringLiteral("/walk.bmp");
             auto* image = Add(p, new CImageObject, CRect(10, 10, 210, 160));
             image->TakePictureFile(CString(file));
             p.m_pCurrent = image;
             p.m_bImageSelect = TRUE;
             // A rectangle marked inside the picture.
             p.m_nImageSelectShape = 1;
             p.m_rcImageSel = CRect(20, 20, 60, 50);
         }},
        {"two bitmap images",
         [](CZeltoView& p, const QString& folder) {
             const QString file = folder + QStringLiteral("/walk.bmp");
             auto* second = Add(p, new CImageObject, CRect(220, 10, 420, 160));
             second->TakePictureFile(CString(file));
             auto* image = Add(p, new CImageObject, CRect(10, 10, 210, 160));
             image->TakePictureFile(CString(file));
             p.m_pCurrent = image;
         }},
        {"calendar",
         [](CZeltoView& p, const QString&) {
             auto* month = Add(p, new CCalendarObject, CRect(20, 20, 320, 260));
             month->m_nYear = 2026;
             month->m_nMonth = 12;
             p.m_pCurrent = month;
         }},
        {"symbol",
         [](CZeltoView& p, const QString&) {
             p.m_pCurrent = Add(p, new CSymbolObject(CString("Wingdings"), 0x4A), CRect(200, 20, 300, 120));
         }},
        {"mesh",
         [](CZeltoView& p, const QString&) {
             p.m_pCurrent = AddShape(p, 40, true);
             p.OnMeshFill();
         }},
        {"shape on a page of three layers",
         [](CZeltoView& p, const QString&) {
             AddLayer(p);
             AddLayer(p);
             p.m_pCurrent = AddShape(p, 40, true);
         }},
    };
    return states;
}

class CommandWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_frame = OpenShownMainFrame(m_doc, 1280, 860);
        ASSERT_NE(m_frame, nullptr);
        m_page = m_frame->GetTabView()->GetPageView(0);
    }
    void TearDown() override
    {
        Clear();
        QApplication::clipboard()->clear();
        m_frame.reset();
        g_pDoc = nullptr;
    }
    void Clear()
    {
        if (g_pInplaceEditor) {
            CInplaceEditor* editor = g_pInplaceEditor;
            g_pInplaceEditor = nullptr;
            delete editor;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_page->ResetToolState();
        m_page->m_pCurrent = nullptr;
        m_page->m_bImageSelect = FALSE;
        for (POSITION pos = m_page->m_objects.GetHeadPosition(); pos;)
            delete static_cast<CDiagramObject*>(m_page->m_objects.GetNext(pos));
        m_page->m_objects.RemoveAll();
    }
    void Build(const std::string& name)
    {
        Clear();
        for (const PageState& state : PageStates())
            if (name == state.name)
                state.build(*m_page, m_profile.m_dir.path());
    }
    // Whether `id` reaches a handler on the route and shows enabled.
    bool Enabled(UINT id)
    {
        const CCommandRouter router([this] { return std::vector<CCmdTarget*>{m_frame.get()}; });
        if (!router.IsHandled(id))
            return false;
        CCmdUI ui(id);
        router.Update(ui);
        return ui.m_bEnabled;
    }

    TestProfile m_profile;
    CZeltoApp m_app;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    CZeltoView* m_page = nullptr;
};

TEST_F(CommandWalk, EveryCommandIsEnabledOnSomePageOrNamedWithItsReason)
{
    std::set<UINT> ids;
    for (const CommandIdName& c : kCommandIdNames)
        ids.insert(c.id);
    for (UINT id : m_frame->GetRibbon()->CommandIds())
        ids.insert(id);
    // And every item of the page's and the page tabs' context menus, of the window's menu and
    // of the customisation lists.
    AddContextMenuCommands(ids);
    AddWindowMenuCommands(*m_frame, ids);
    AddCustomizeListCommands(*m_frame->GetRibbon(), ids);

    // The first page state, and whether the page or the tabs were the active view, on which
    // each command is enabled.
    std::map<UINT, std::string> enabledOn;
    const auto walk = [&](const char* state) {
        for (const bool pageActive : {false, true}) {
            m_frame->SetActiveViewTarget(pageActive ? static_cast<CCmdTarget*>(m_page) : nullptr);
            for (UINT id : ids)
                if (!enabledOn.count(id) && Enabled(id))
                    enabledOn[id] = std::string(state) + (pageActive ? " (page active)" : "");
        }
        m_frame->SetActiveViewTarget(nullptr);
    };
    for (const PageState& state : PageStates()) {
        Clear();
        state.build(*m_page, m_profile.m_dir.path());
        walk(state.name);
    }
    // With something to paste: a shape on the object clipboard and a picture on the system's.
    Clear();
    m_page->m_pCurrent = AddShape(*m_page, 40, true);
    m_page->SendCommand(32996);  // Copy
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    walk("clipboard");
    // A second page, for the commands that move between pages.
    Clear();
    m_doc.AddPage();
    walk("two pages");

    QFile readme(QStringLiteral(ZELTO_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype section = text.indexOf(QStringLiteral("## Commands that do nothing here"));
    const QString named = section < 0 ? QString() : text.mid(section, text.indexOf(QStringLiteral("\n## "), section + 1) - section);

    std::string neither;
    for (UINT id : ids) {
        const bool reached = enabledOn.count(id) != 0;
        const bool listed = Contains(kNamedInReadme, id);
        const bool waiting = Contains(kWaiting, id);
        if (listed) {
            EXPECT_TRUE(named.contains(QString::number(id))) << id << " is not named in the README's section";
        }
        // A command named in the README that starts working leaves the README. A waiting one
        // may start working as its work lands beside this test; it leaves its table then.
        EXPECT_FALSE(reached && listed) << id << " works now (on " << enabledOn[id] << ")";
        if (reached && waiting)
            std::cout << "waiting command " << id << " works now: take it out of kWaiting\n";
        if (!reached && !listed && !waiting)
            neither += ' ' + std::to_string(id);
    }
    EXPECT_EQ(neither, "") << "commands neither enabled on any page nor named";
}

// Every identifier a command handler in the maps of `target` answers to.
void CollectHandled(const CCmdTarget& target, std::set<UINT>& ids)
{
    for (const MessageMap* map = target.GetMessageMap(); map; map = map->base)
        for (size_t i = 0; i < map->count; ++i) {
            const MessageEntry& e = map->entries[i];
            if (e.kind != MessageEntryKind::Command && e.kind != MessageEntryKind::CommandRange &&
                e.kind != MessageEntryKind::CommandEx)
                continue;
            for (UINT id = e.firstId; id <= e.lastId; ++id)
                ids.insert(id);
        }
}

TEST_F(CommandWalk, EveryHandledCommandHasAWayIn)
{
    std::set<UINT> handled;
    for (const CCmdTarget* target : std::initializer_list<const CCmdTarget*>{
             m_page, &m_doc, &m_app, m_frame->GetTabView()})
        CollectHandled(*target, handled);
    // A frame entry that hands a command to the page, or takes it and does nothing, handles it
    // only when the page carries it out.
    std::set<UINT> frame;
    CollectHandled(*m_frame, frame);
    const auto pageHandles = [this](UINT id) { return m_page->OnCmdMsg(id, CmdMsgKind::Query, nullptr); };
    for (UINT id : frame) {
        const std::optional<UINT> sentAs = FrameForwardedAs(id);
        if (sentAs ? pageHandles(*sentAs) : !Contains(FrameEmptyHandlerIds(), id) || pageHandles(id))
            handled.insert(id);
    }

    std::set<UINT> reachable;
    for (UINT id : m_frame->GetRibbon()->CommandIds())
        reachable.insert(id);
    AddContextMenuCommands(reachable);
    for (const QAction* key : m_frame->Accelerators())
        reachable.insert(key->data().toUInt());
    for (UINT id : CZeltoView::KeyTableCommands())
        reachable.insert(id);
    AddWindowMenuCommands(*m_frame, reachable);
    AddCustomizeListCommands(*m_frame->GetRibbon(), reachable);
    // A control the frame hands on under another identifier reaches that one's handler.
    for (const FrameForwardAs& row : FrameForwardOther())
        if (reachable.count(row.command))
            reachable.insert(row.sentAs);

    std::string without, offeredNow;
    for (UINT id : handled) {
        const bool byDesign = std::any_of(std::begin(kNoWayIn), std::end(kNoWayIn),
                                          [id](const NoWayIn& n) { return id >= n.first && id <= n.last; });
        if (!reachable.count(id) && !byDesign)
            without += ' ' + std::to_string(id);
        if (reachable.count(id) && byDesign)
            offeredNow += ' ' + std::to_string(id);
    }
    EXPECT_EQ(without, "") << "commands with a handler and no menu item, ribbon control, key or customisation entry";
    EXPECT_EQ(offeredNow, "") << "commands offered now: take them out of their table";
}

// Each command the customisation lists alone offer, put on a tool bar of the user's, is enabled
// there on some page: its button is a way in that works.
TEST_F(CommandWalk, EveryHiddenCommandIsEnabledOnAToolBarButtonOnSomePage)
{
    CToolBarsCustomizeDialog::ToolBar bar{QStringLiteral("All hidden"), {}};
    for (const RibbonHiddenCommand& c : RibbonHiddenCommands())
        bar.commands.push_back(c.id);
    m_frame->ShowUserToolBars({bar});
    ASSERT_EQ(m_frame->UserToolBars().size(), 1u);
    std::set<UINT> enabled;
    const auto look = [&] {
        for (const bool pageActive : {false, true}) {
            m_frame->SetActiveViewTarget(pageActive ? static_cast<CCmdTarget*>(m_page) : nullptr);
            m_frame->RunUpdatePass();
            for (const QAction* a : m_frame->UserToolBars()[0]->actions())
                if (a->isEnabled() && a->data().isValid())
                    enabled.insert(a->data().toUInt());
        }
        m_frame->SetActiveViewTarget(nullptr);
    };
    for (const PageState& state : PageStates()) {
        Clear();
        state.build(*m_page, m_profile.m_dir.path());
        look();
    }
    Clear();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    look();
    std::string never;
    for (const RibbonHiddenCommand& c : RibbonHiddenCommands())
        if (!enabled.count(c.id))
            never += ' ' + std::to_string(c.id);
    EXPECT_EQ(never, "") << "hidden commands whose tool bar button is never enabled";
}

using ShellCommands = CommandWalk;

TEST_F(ShellCommands, HelpOpensTheManualAtTheStartTheSearchOrTheRibbonCategoryInView)
{
    InitAppFolders(QStringLiteral(ZELTO_SOURCE_DIR "/resources/data"), m_profile.Path(QStringLiteral("user")));
    ASSERT_TRUE(Enabled(ID_HELP));
    m_frame->OnCommand(ID_HELP);
    CHelpWindow* help = m_frame->GetHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Message()->text().isEmpty());
    // Context help finds a section for every ribbon category.
    CRibbonBar* ribbon = m_frame->GetRibbon();
    for (int i = 0; i < ribbon->CategoryCount(); ++i) {
        ribbon->SetActiveCategory(i);
        m_frame->OnCommand(ID_CONTEXT_HELP);
        ASSERT_NE(help->Headings()->currentItem(), nullptr) << ribbon->CategoryLabel(i).toStdString();
        EXPECT_EQ(help->Headings()->currentItem()->text(), ribbon->CategoryLabel(i));
    }
    // Search finds each place of a word in turn, then starts again at the top.
    m_frame->OnCommand(57667);
    help->SearchBox()->setText(QStringLiteral("Layer Manager"));
    ASSERT_TRUE(help->FindNext());
    const int first = help->Browser()->textCursor().position();
    EXPECT_EQ(help->Browser()->textCursor().selectedText(), QStringLiteral("Layer Manager"));
    ASSERT_TRUE(help->FindNext());
    ASSERT_TRUE(help->FindNext());
    EXPECT_EQ(help->Browser()->textCursor().position(), first);
    help->SearchBox()->setText(QStringLiteral("no such words here"));
    EXPECT_FALSE(help->FindNext());

    if (const QString shot = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR"); !shot.isEmpty()) {
        help->Headings()->setCurrentRow(3);
        QApplication::processEvents();
        EXPECT_TRUE(help->grab().save(shot + QStringLiteral("/help-window.png")));
    }

    // Without the manual the window says so.
    InitAppFolders(m_profile.Path(QStringLiteral("empty")), m_profile.Path(QStringLiteral("user")));
    CHelpWindow missing;
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(missing.Message()->text(), QString::fromLatin1(CHelpWindow::kMissingText));
    InitAppFolders(QString(), m_profile.Path(QStringLiteral("user")));
}

TEST_F(ShellCommands, PrintSetupSetsUpThePrinterThatPrintingStartsFrom)
{
    ASSERT_TRUE(Enabled(ID_FILE_PRINT_SETUP));
    QPrinter* shown = nullptr;
    const PrinterDialogRunner previous = SetPageSetupDialogRunner([&](QPrinter& printer) {
        shown = &printer;
        return true;
    });
    m_frame->OnCommand(ID_FILE_PRINT_SETUP);
    SetPageSetupDialogRunner(previous);
    EXPECT_EQ(shown, &AppPrinter());
}

TEST_F(ShellCommands, CellCommandsChangeTheFormCellUnderEditOnly)
{
    Build("form table cell in the editor");
    ASSERT_NE(g_pInplaceEditor, nullptr);
    TableCellRecord& cell = *g_pInplaceEditor->m_pCell;
    cell.bFill = TRUE;
    const ColorDialogRunner previous = SetColorDialogRunner([](QColor& c, bool) {
        c = QColor(10, 20, 30);
        return true;
    });
    const struct {
        UINT id;
        std::function<bool(const TableCellRecord&)> holds;
    } steps[] = {
        {ID_CELLFONTCOLOR, [](const TableCellRecord& c) { return c.clrText == RGB(10, 20, 30); }},
        {ID_CELLFONTBOLD, [](const TableCellRecord& c) { return c.nStyle == 1; }},
        {ID_CELLFONTUNDERLINE, [](const TableCellRecord& c) { return c.bUnderline == TRUE; }},
        {ID_CELLTEXTALIGNRIGHT, [](const TableCellRecord& c) { return c.nAlign == 2 && c.bOwnAlign; }},
        {IDC_FORMTABLETEXTALIGNBOTTOM, [](const TableCellRecord& c) { return c.nVAlign == 2; }},
        {IDC_INCREASECELLFONTSIZE, [](const TableCellRecord& c) { return c.nSymbolSize == 2; }},
        {ID_CELLFONTINDEFAULT,
         [](const TableCellRecord& c) {
             return c.clrText == 0 && c.nStyle == 0 && !c.bFill && !c.bUnderline && c.nAlign == 0 && !c.bOwnAlign &&
                    c.nVAlign == 1 && c.nSymbolSize == 0;
         }},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(Enabled(step.id)) << step.id;
        m_frame->OnCommand(step.id);
        EXPECT_TRUE(step.holds(cell)) << step.id;
    }
    SetColorDialogRunner(previous);
    // A table without a cell under edit offers none of them.
    Build("grid table");
    for (const auto& step : steps)
        EXPECT_FALSE(Enabled(step.id)) << step.id;
}

TEST_F(ShellCommands, MenuButtonsOpenTheirMenusWithoutWaiting)
{
    Build("text");
    CRibbonBar* ribbon = m_frame->GetRibbon();
    auto* button = qobject_cast<QToolButton*>(ribbon->ControlWidget(IDC_BULLETANDNUMBERING));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    for (int i = 0; i < ribbon->CategoryCount() && !button->isVisible(); ++i)
        ribbon->SetActiveCategory(i);
    m_frame->RunUpdatePass();
    EXPECT_TRUE(button->isEnabled());
    m_frame->OnCommand(IDC_BULLETANDNUMBERING);
    EXPECT_TRUE(button->menu()->isVisible());
    button->menu()->close();
}

TEST_F(ShellCommands, NextAndPreviousPaneMoveTheFocusBetweenPagesAndPanes)
{
    m_frame->m_wndColorTable->show();
    QApplication::setActiveWindow(m_frame.get());
    QApplication::processEvents();
    const auto focusIn = [](QWidget* pane) {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == pane)
                return true;
        return false;
    };
    m_frame->GetTabView()->GetPageWidget(0)->setFocus();
    ASSERT_TRUE(focusIn(m_frame->GetTabView()));
    m_frame->OnCommand(ID_NEXT_PANE);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(focusIn(m_frame->GetTabView()));
    EXPECT_NE(qobject_cast<QDockWidget*>(QApplication::focusWidget()->parentWidget()), nullptr);
    m_frame->OnCommand(ID_PREV_PANE);
    EXPECT_TRUE(focusIn(m_frame->GetTabView()));
}
}

// ---------------------------------------------------------------- what a command changes

namespace {

// Stored fields that only the view holds: left out when the pages' contents are compared (kind tag, byte offset in the kind's record, size).
struct ViewField {
    int32_t tag;
    int32_t offset, size;
    const char* what;
};
constexpr ViewField kViewFields[] = {
    {OBJ_CALENDAR, 656, 4, "selected"},
    {OBJ_SYMBOL, 656, 4, "selected"},
    {OBJ_CURVE, 1488, 4, "its nodes shown for editing"},
};

// Commands the walk does not run, each with its reason.
struct NotRun {
    UINT id;
    const char* why;
};
constexpr NotRun kNotRun[] = {
    {ID_APP_EXIT, "closes the window the walk runs in"},
    {ID_NEW_POST, "starts a new document, which nothing has changed yet"},
    {ID_FILE_NEW, "starts a new document, which nothing has changed yet"},
};

// One object's stored record and arrays, or one layer slot, with where it stands.
struct StoredPart {
    std::string where;
    QByteArray bytes;
    bool operator==(const StoredPart&) const = default;
};

void AppendLayers(const CZeltoView& page, int p, std::vector<StoredPart>& parts)
{
    RecordWriter count;
    count.AppendInt32(page.m_nLayers);
    parts.push_back({"page " + std::to_string(p) + " layer count", count.Data()});
    for (int j = 0; j < kLayerSlots; ++j) {
        const LayerRecord& l = page.m_layers[j];
        RecordWriter slot;
        slot.AppendInt32(l.bInUse);
        slot.AppendInt32(l.bVisible);
        slot.AppendInt32(l.bLocked);
        slot.Append(l.szName.ToQString().toUtf8());
        parts.push_back({"page " + std::to_string(p) + " layer " + std::to_string(j), slot.Data()});
    }
}

// What Save writes of every page's objects and layers, view state left out.
std::vector<StoredPart> StoredContents(const CZeltoDoc& doc)
{
    std::vector<StoredPart> parts;
    for (int p = 0; p < doc.GetPageCount(); ++p) {
        const CZeltoView& page = *doc.GetPage(p);
        AppendLayers(page, p, parts);
        ObjectWriteContext context;
        context.pPageObjects = &page.m_objects;
        int index = 0;
        for (POSITION pos = page.m_objects.GetHeadPosition(); pos; ++index) {
            const auto* object = static_cast<const CDiagramObject*>(page.m_objects.GetNext(pos));
            const ObjectRecordCodec* codec = FindObjectRecordCodec(object->m_nKind);
            const std::string where = "page " + std::to_string(p) + " object " + std::to_string(index) + " (kind " +
                                      std::to_string(object->m_nKind) + ")";
            if (!codec) {
                parts.push_back({where, QByteArray("no record")});
                continue;
            }
            RecordWriter record(codec->recordSize);
            RecordWriter arrays;
            codec->write(*object, record, arrays, context);
            QByteArray bytes = record.Data();
            for (const ViewField& f : kViewFields)
                if (f.tag == codec->tag && f.offset + f.size <= bytes.size())
                    bytes.replace(f.offset, f.size, QByteArray(f.size, '\0'));
            parts.push_back({where, bytes + arrays.Data()});
        }
    }
    return parts;
}

// Where two contents first differ: the part and the byte offset in it.
std::string FirstDifference(const std::vector<StoredPart>& before, const std::vector<StoredPart>& after)
{
    if (before.size() != after.size())
        return std::to_string(before.size()) + " stored parts became " + std::to_string(after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        const QByteArray& a = before[i].bytes;
        const QByteArray& b = after[i].bytes;
        qsizetype at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        return before[i].where + " at byte " + std::to_string(at);
    }
    return {};
}

// The walk's pages, and the seed documents' themes, each with every object selected and the
// first one current.
struct WalkPage {
    std::string name;
    std::function<void(CZeltoView&, const QString& folder)> build;
};
std::vector<WalkPage> WalkPages()
{
    std::vector<WalkPage> pages;
    for (const PageState& s : PageStates())
        if (std::string(s.name) != "empty page")
            pages.push_back({s.name, s.build});
    pages.push_back({"two locked shapes", [](CZeltoView& p, const QString&) {
                         p.m_pCurrent = AddShape(p, 40, true);
                         AddShape(p, 300, true);
                         for (POSITION pos = p.m_objects.GetHeadPosition(); pos;)
                             static_cast<CDiagramObject*>(p.m_objects.GetNext(pos))->m_bLocked = TRUE;
                     }});
    using Theme = void (*)(CZeltoView&, int);
    const std::pair<const char*, Theme> themes[] = {
        {"seed solids", seeds::AddSolids},       {"seed fills", seeds::AddFills},
        {"seed effects", seeds::AddEffects},     {"seed tables", seeds::AddTables},
        {"seed texts", seeds::AddTexts},         {"seed curves", seeds::AddCurves},
        {"seed charts", seeds::AddCharts},       {"seed text art", seeds::AddTextArts},
        {"seed symbols", seeds::AddSymbols},     {"seed connectors", seeds::AddConnectors},
        {"seed business charts", seeds::AddBusinessCharts}, {"seed meshes", seeds::AddMeshes},
    };
    for (const auto& [name, theme] : themes)
        pages.push_back({name, [theme](CZeltoView& page, const QString&) {
                             theme(page, 0);
                             for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
                                 static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))->m_bSelected = TRUE;
                             page.m_pCurrent = page.m_objects.IsEmpty()
                                                   ? nullptr
                                                   : static_cast<CDiagramObject*>(page.m_objects.GetHead());
                         }});
    return pages;
}

class CommandsThatChange : public CommandWalk, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override
    {
        CommandWalk::SetUp();
        m_dialogs = SetDialogRunner([](CDialog& d) { d.accept(); });
        m_files = SetFileDialogRunner([](FileDialogRequest&) { return false; });
        m_colors = SetColorDialogRunner([](QColor&, bool) { return true; });
        m_fonts = SetFontDialogRunner([](QFont&) { return true; });
        m_print = SetPrintDialogRunner([](QPrinter&) { return false; });
        m_setup = SetPageSetupDialogRunner([](QPrinter&) { return false; });
        m_preview = SetPrintPreviewRunner([](QPrinter&, const std::function<void(QPrinter*)>&) { return false; });
        m_nLayers = m_page->m_nLayers;
        std::copy(std::begin(m_page->m_layers), std::end(m_page->m_layers), std::begin(m_layers));
        // A window that runs its own loop outside the dialog runners is answered by its
        // default button, or closed when it has none; a menu is closed.
        m_answer.setInterval(20);
        QObject::connect(&m_answer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault() && button->isEnabled()) {
                    button->click();
                    return;
                }
            dialog->reject();
        });
        m_answer.start();
    }
    void TearDown() override
    {
        SetDialogRunner(m_dialogs);
        SetFileDialogRunner(m_files);
        SetColorDialogRunner(m_colors);
        SetFontDialogRunner(m_fonts);
        SetPrintDialogRunner(m_print);
        SetPageSetupDialogRunner(m_setup);
        SetPrintPreviewRunner(m_preview);
        while (m_doc.GetPageCount() > 1)
            m_doc.DeletePage(m_doc.GetPageCount() - 1);
        CommandWalk::TearDown();
    }
    // The page as the walk's page `walk` builds it, on a document of that page alone.
    void Rebuild(const WalkPage& walk)
    {
        while (m_doc.GetPageCount() > 1)
            m_doc.DeletePage(m_doc.GetPageCount() - 1);
        m_page = m_frame->GetTabView()->GetPageView(0);
        Clear();
        m_page->m_nLayers = m_nLayers;
        std::copy(std::begin(m_layers), std::end(m_layers), std::begin(m_page->m_layers));
        m_page->m_nCurrentLayer = 0;
        walk.build(*m_page, m_profile.m_dir.path());
        m_frame->SetActiveViewTarget(m_page);
    }

    // What a paint lays out (a text's lines, a connector's ends and bounds) is laid out before
    // and after, for the whole page and not only the part in the window.
    void Paint()
    {
        QApplication::processEvents();
        m_frame->GetTabView()->GetPageWidget(m_doc.GetActivePageIndex())->viewport()->repaint();
        RenderPageImage(*m_doc.GetActivePage());
    }

    DialogRunner m_dialogs;
    FileDialogRunner m_files;
    ColorDialogRunner m_colors;
    FontDialogRunner m_fonts;
    PrinterDialogRunner m_print, m_setup;
    PrintPreviewRunner m_preview;
    QTimer m_answer;
    int32_t m_nLayers = 1;
    LayerRecord m_layers[kLayerSlots];
};

// Every handled command, run wherever it is enabled on the walk's pages: a command that
// changes what Save writes of the objects or layers marks the document modified, so closing
// asks before the change is lost.
TEST_P(CommandsThatChange, MarkTheDocumentModified)
{
    const WalkPage walk = WalkPages()[GetParam()];
    std::set<UINT> handled;
    for (const CCmdTarget* target : std::initializer_list<const CCmdTarget*>{
             m_page, &m_doc, &m_app, m_frame->GetTabView(), m_frame.get()})
        CollectHandled(*target, handled);
    for (const NotRun& n : kNotRun)
        handled.erase(n.id);

    std::string unmarked;
    int ran = 0;
    // Where `id`, run on the page as built, changed what Save writes and left the document
    // unmarked; empty when it did not.
    const auto run = [&](UINT id, bool painted) {
        if (painted)
            Paint();
        const std::vector<StoredPart> before = StoredContents(m_doc);
        m_doc.SetModifiedFlag(FALSE);
        m_frame->OnCommand(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_page = m_frame->GetTabView()->GetPageView(0);
        if (painted)
            Paint();
        const std::string changed = FirstDifference(before, StoredContents(m_doc));
        return m_doc.IsModified() ? std::string() : changed;
    };
    for (UINT id : handled) {
        Rebuild(walk);
        if (!Enabled(id))
            continue;
        ++ran;
        // A change found is looked at again with the page painted before and after: a paint
        // lays out what it shows (a text's lines, a connector's ends), which is no edit.
        if (run(id, false).empty())
            continue;
        Rebuild(walk);
        if (const std::string changed = run(id, true); !changed.empty())
            unmarked += "\n  " + std::to_string(id) + ": " + changed;
    }
    EXPECT_GT(ran, 0);
    EXPECT_EQ(unmarked, "") << "on " << walk.name << ", commands that change the document and leave it unmarked";
    m_doc.SetModifiedFlag(FALSE);
}

INSTANTIATE_TEST_SUITE_P(OnEveryWalkPage, CommandsThatChange, ::testing::Range(size_t(0), WalkPages().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = WalkPages()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
