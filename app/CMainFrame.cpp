/*
 * Builds the main window and routes commands from the ribbon, shortcuts, menus and tool bars to
 * whatever can carry them out. OnCreate makes the parts in a fixed order, because later steps use
 * the tab view, the ribbon and the named panes of earlier ones. A command enters at OnCommand and
 * is offered to the active view, then to the frame's chain of message maps, then to the
 * application; update passes use the same route to enable and check controls. Page changes,
 * scrolling and mouse movement become ruler and status bar updates. Closing stores the layout and
 * asks about unsaved changes.
 */
#include "app/CMainFrame.h"

#include "text/CMaskWindow.h"

#include "core/AppProfileKeys.h"
#include "app/CColorTableDlg.h"
#include "app/COptionsSheet.h"
#include "app/CRulerCornerView.h"
#include "app/FillDialogHosts.h"
#include "app/CRulerView.h"
#include "app/CFlatSplitterWnd.h"
#include "app/CPagePresetTargets.h"
#include "app/CZeltoApp.h"
#include "app/FrameCommandTables.h"
#include "app/FramePageCommands.h"
#include "app/FramePresets.h"
#include "app/EffectDialogOpeners.h"
#include "app/OptionPages.h"
#include "app/RibbonLayout.h"
#include "app/UserToolBars.h"
#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CLayerManagerDlg.h"
#include "editing/EditCommands.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "libraries/CDragDropView.h"
#include "libraries/CDrawToolPageDlg.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CCommandRouter.h"
#include "platform/mfc/CWaitCursor.h"
#include "platform/mfc/Profile.h"
#include "platform/ui/CRibbonBar.h"
#include "platform/ui/CToolBarsCustomizeDialog.h"
#include "resources/CommandIds.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"
#include "view/CommandTests.h"
#include "view/PageContextMenu.h"
#include "core/ViewProfileKeys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMenu>
#include <QScrollArea>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <functional>
#include <span>

// Set by OnCreate once the client area exists and cleared by the destructor. SetStatusCursorText
// and SetStatusObjectText test it, so status text sent outside that span is dropped.
CMainFrame* g_pMainFrame = nullptr;
int g_nAutoSaveMinutes = 5;

namespace {
constexpr int kDefaultAutoSaveMinutes = 5;
constexpr UINT kDefaultLook = 2210;
constexpr UINT kFirstLook = 2205;
constexpr UINT kLastLook = 2219;

// Handlers that serve several commands take the identifier as an argument, so their entries are
// ranges even where first and last are the same. OnOptionPage and OnEffectDialog tell their
// commands apart in this way.
const MessageEntry kPaneEntries[] = {
    CommandEntry<&CMainFrame::OnLayerManager>(IDC_LAYERMANAGER),
    CommandEntry<&CMainFrame::OnToggleDrawingPane>(ID_VIEW_DRAWINGPANE),
    CommandEntry<&CMainFrame::OnShowLibraryPane>(ID_TOOLBOX_DRAGDROP),
    CommandEntry<&CMainFrame::OnColorTable>(IDC_COLORTABLE),
    CommandRangeEntry<&CMainFrame::OnApplicationLook>(kFirstLook, kLastLook),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_CANVAS, IDC_CANVAS),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_RULERGRIDVALUE, IDC_RULERGRIDVALUE),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_GUIDELINEVALUE, IDC_GUIDELINEVALUE),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_BACKUPVALUE, IDC_BACKUPVALUE),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_DEFAULTCHARTCOLOR, IDC_DEFAULTCHARTCOLOR),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_UNDOREDOVALUE, IDC_UNDOREDOVALUE),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_FREEHANDVALUE, IDC_FREEHANDVALUE),
    CommandRangeEntry<&CMainFrame::OnOptionPage>(IDC_ARROWHEADVALUE, IDC_ARROWHEADVALUE),
    CommandEntry<&CMainFrame::OnDefaultFillColor>(IDC_DEFAULTFILLCOLOR),
    CommandEntry<&CMainFrame::OnMirrorObject>(IDC_MIRROROBJECT),
    CommandEntry<&CMainFrame::OnCustomGradientFill>(IDC_CUSTOMGRADIENTFILL),
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(IDC_DRAWSOFTSHADOW, IDC_DRAWSOFTSHADOW),
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(722, 722),  // Shadow
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(IDC_BEVELSHADOWCUSTOM, IDC_BEVELSHADOWCUSTOM),
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(IDC_3DEXTRUDE, IDC_3DEXTRUDE),
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(IDC_3DFANCY, IDC_3DFANCY),
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(IDC_DRAWCASTSHADOW, IDC_DRAWCASTSHADOW),
    CommandRangeEntry<&CMainFrame::OnEffectDialog>(IDC_PARAMETERS, IDC_PARAMETERS),
    CommandEntry<&CMainFrame::OnSearch>(IDC_SEARCH),
    CommandEntry<&CMainFrame::ShowRibbonCustomizeDialog>(ID_TOOLS_OPTIONS),
    CommandEntry<&CMainFrame::OnViewCustomize>(ID_VIEW_CUSTOMIZE),
    CommandRangeEntry<&CMainFrame::OnCommandMenu>(IDC_BULLETANDNUMBERING, IDC_BULLETANDNUMBERING),
    CommandRangeEntry<&CMainFrame::OnCommandMenu>(IDC_CELLAPPEARANCE, IDC_CELLAPPEARANCE),
    CommandRangeEntry<&CMainFrame::OnCellEditorDialog>(ID_INSERTSYMBOL, ID_INSERTSYMBOL),
    CommandRangeEntry<&CMainFrame::OnCellEditorDialog>(ID_CELLFONTCOLOR, ID_CELLFONTCOLOR),
    CommandRangeEntry<&CMainFrame::OnCellEditorDialog>(IDC_FORMTABLECELLFILLED, IDC_FORMTABLECELLFILLED),
    CommandRangeEntry<&CMainFrame::OnNextPane>(ID_NEXT_PANE, ID_PREV_PANE),
    CommandRangeEntry<&CMainFrame::OnHelp>(57666, 57667),  // help index, help topics
    CommandRangeEntry<&CMainFrame::OnHelp>(ID_CONTEXT_HELP, 57671),  // context help, help, the framework's help
};
const MessageEntry kUpdateEntries[] = {
    UpdateEntry<&CMainFrame::OnUpdateLibraryPane>(ID_TOOLBOX_DRAGDROP),
    UpdateRangeEntry<&CMainFrame::OnUpdateApplicationLook>(kFirstLook, kLastLook),
};

// One entry per identifier of a table, built once.
template <auto Handler, class Rows, class IdOf>
std::vector<MessageEntry> EntriesOf(const Rows& rows, IdOf idOf, bool update)
{
    // idOf picks the identifier out of a row, so tables with different row types share this code.
    // An entry covers one identifier, as a range whose ends are equal, and update chooses between
    // an update entry and a command entry.
    std::vector<MessageEntry> out;
    for (const auto& row : rows) {
        const UINT id = idOf(row);
        out.push_back(update ? UpdateRangeEntry<Handler>(id, id) : CommandRangeEntry<Handler>(id, id));
    }
    return out;
}
const std::vector<MessageEntry>& ForwardSameEntries()
{
    // The message maps below keep a pointer into this vector and its size. A function static is
    // built on the first call, lasts until the program ends and is not changed afterwards, so that
    // pointer stays good; a plain local would leave the map pointing at freed memory.
    static const std::vector<MessageEntry> entries =
        EntriesOf<&CMainFrame::OnForwardToPage>(FrameForwardSameIds(), [](UINT id) { return id; }, false);
    return entries;
}
const std::vector<MessageEntry>& ForwardOtherEntries()
{
    static const std::vector<MessageEntry> entries = EntriesOf<&CMainFrame::OnForwardAsOther>(
        FrameForwardOther(), [](const FrameForwardAs& row) { return row.command; }, false);
    return entries;
}
// Every command with an enabling test and every forwarded command: a forwarder whose page
// cannot carry the command out shows disabled.
const std::vector<MessageEntry>& EnableTestEntries()
{
    static const std::vector<MessageEntry> entries = [] {
        // Three sources feed this list: the enable rules, the commands forwarded unchanged and
        // those forwarded under another identifier. An identifier found in more than one does no
        // harm, since all these entries lead to OnUpdateByTest.
        auto out = EntriesOf<&CMainFrame::OnUpdateByTest>(
            FrameEnableRules(), [](const FrameEnableRule& rule) { return rule.id; }, true);
        for (auto more : {EntriesOf<&CMainFrame::OnUpdateByTest>(FrameForwardSameIds(), [](UINT id) { return id; }, true),
                          EntriesOf<&CMainFrame::OnUpdateByTest>(
                              FrameForwardOther(), [](const FrameForwardAs& row) { return row.command; }, true)})
            out.insert(out.end(), more.begin(), more.end());
        out.push_back(UpdateEntry<&CMainFrame::OnUpdateByTest>(IDC_MIRROROBJECT));
        out.push_back(UpdateEntry<&CMainFrame::OnUpdateByTest>(IDC_SEARCH));
        return out;
    }();
    return entries;
}

// The last of the frame's maps, joined to CCmdTarget's. Each map below names the one before it as
// its base, so the definitions run from the end of the search to its start.
const MessageMap kEnableTestMap = {EnableTestEntries().data(), EnableTestEntries().size(), &CCmdTarget::s_messageMap};
const MessageMap kUpdateMap = MakeMessageMap(kUpdateEntries, &kEnableTestMap);

// The preset commands: one command and one update entry each.
const std::vector<MessageEntry>& PresetEntries()
{
    static const std::vector<MessageEntry> entries = [] {
        std::vector<MessageEntry> out;
        const std::vector<UINT> ids = FramePresetIds();
        for (UINT id : ids)
            out.push_back(id == IDC_BRUSH ? CommandEntry<&CMainFrame::OnBrushGallery>(id)
                                          : CommandRangeEntry<&CMainFrame::OnPresetCommand>(id, id));
        for (UINT id : ids)
            out.push_back(UpdateEntry<&CMainFrame::OnUpdatePreset>(id));
        return out;
    }();
    return entries;
}
const MessageMap kPresetMap = {PresetEntries().data(), PresetEntries().size(), &kUpdateMap};
const std::vector<MessageEntry>& LibraryPageEntries()
{
    static const std::vector<MessageEntry> entries = EntriesOf<&CMainFrame::OnLibraryPage>(
        LibraryPageCommands(), [](const LibraryPageCommand& row) { return row.id; }, false);
    return entries;
}
const MessageMap kLibraryPageMap = {LibraryPageEntries().data(), LibraryPageEntries().size(), &kPresetMap};
// Taken here and left to the page view when it is the active view.
const std::vector<MessageEntry>& EmptyHandlerEntries()
{
    static const std::vector<MessageEntry> entries =
        EntriesOf<&CMainFrame::OnNothing>(FrameEmptyHandlerIds(), [](UINT id) { return id; }, false);
    return entries;
}
const MessageMap kEmptyHandlerMap = {EmptyHandlerEntries().data(), EmptyHandlerEntries().size(), &kLibraryPageMap};
const MessageMap kPaneMap = MakeMessageMap(kPaneEntries, &kEmptyHandlerMap);
const MessageMap kForwardOtherMap = {ForwardOtherEntries().data(), ForwardOtherEntries().size(), &kPaneMap};


// Keys that become commands before the focused window sees them.
struct Accelerator {
    const char* keys;  // one or two sequences, ';' between
    UINT id;
};
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+Z;Alt+Backspace", ID_EDIT_UNDO},
    // The Redo caption promises Ctrl+Y.
    {"Ctrl+Y", ID_EDIT_REDO},
    {"Ctrl+X;Shift+Del", ID_EDIT_CUT},
    {"Ctrl+C;Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+V;Shift+Ins", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
    {"F1", ID_HELP},
    {"Shift+F1", ID_CONTEXT_HELP},
};

// The looks as colour sets: window, button and the highlight of the tabs and panes.
struct Look {
    UINT id;
    QRgb window;
    QRgb button;
    QRgb highlight;
};
constexpr Look kLooks[] = {
    {2205, 0xD4D0C8, 0xD4D0C8, 0x0A246A}, {2206, 0xF7F6F3, 0xEEEDE8, 0x316AC5},
    {2207, 0xECE9D8, 0xF0EFE6, 0x316AC5}, {2208, 0xE3EFFF, 0xC4DAFA, 0xFFC669},
    {2209, 0xF0EEE5, 0xE9E7DE, 0x316AC5}, {2210, 0xE9ECEE, 0xF1F3F5, 0x3399FF},
    {2215, 0xDFE9F5, 0xC9DBEF, 0xFFD55A}, {2216, 0x535353, 0x6A6A6A, 0xFFA63C},
    {2217, 0xE8EAEF, 0xD6DAE2, 0xFFD55A}, {2218, 0xD9E3EE, 0xC2D2E2, 0xFFC85A},
    {2219, 0xF0F0F0, 0xFAFAFA, 0x3399FF},
};
// Any other look identifier keeps the blue style of the 2007 family.
constexpr Look kOtherLook = {0, 0xDFE9F5, 0xC9DBEF, 0xFFD55A};

// The look range runs from 2205 to 2219, but 2211 to 2214 have no row. Such an identifier, or a
// damaged stored one, gets kOtherLook, whose colours equal those of 2215, so the caller has a
// palette to apply whatever the number.
const Look& LookFor(UINT id)
{
    for (const Look& look : kLooks)
        if (look.id == id)
            return look;
    return kOtherLook;
}

// QMainWindow saves and restores dock places by object name; identifier 2134 becomes Pane2134.
// Changing the pattern or a pane's identifier would cut a user's stored layout off from its pane.
QString PaneName(UINT id) { return QStringLiteral("Pane%1").arg(id); }

bool IsOneOfKinds(const CZeltoView* page, std::initializer_list<int32_t> kinds)
{
    if (!page || !page->m_pCurrent)
        return false;
    return std::find(kinds.begin(), kinds.end(), page->m_pCurrent->m_nKind) != kinds.end();
}

bool PresetConditionHolds(PresetCondition condition, const CZeltoView* page, CPresetTargets& targets)
{
    switch (condition) {
    case PresetCondition::None: return true;
    case PresetCondition::CurrentNotImage: return page && page->m_pCurrent && page->m_pCurrent->m_nKind != OBJ_IMAGE;
    case PresetCondition::CurrentOrSelection: return page && (page->m_pCurrent || page->CountSelected() > 0);
    case PresetCondition::GradientFill: return page && CanApplyGradientFill(*page);
    case PresetCondition::PatternFill: return page && CanApplyPatternFill(*page);
    case PresetCondition::TextureFill: return page && CanApplyTextureFill(*page);
    case PresetCondition::Shadow: return page && CanApplyShadow(*page);
    case PresetCondition::ShapeCurveSymbolTextArt: return IsOneOfKinds(page, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART});
    case PresetCondition::TextOrShape: return IsOneOfKinds(page, {OBJ_TEXT, OBJ_SHAPE});
    case PresetCondition::FormCellEdited: return IsOneOfKinds(page, {OBJ_TABLE}) && targets.EditedFormCell();
    }
    return false;
}
}

// The head of the map chain, where a lookup starts: commands forwarded unchanged, those forwarded
// under another identifier, the pane entries, the empty handlers, library pages, presets, update
// entries and, at the end, the enabling tests.
const MessageMap CMainFrame::s_messageMap = {ForwardSameEntries().data(), ForwardSameEntries().size(), &kForwardOtherMap};

// The window's parts are not made here but in OnCreate, which can report failure. The stored look
// is read into the application object now because OnCreate applies whatever m_nLookId holds.
CMainFrame::CMainFrame(CZeltoDoc* document) : m_pDocument(document), m_updates([this] { RunUpdatePass(); })
{
    if (g_pApp)
        g_pApp->m_nLookId = UINT(GetProfileInt(AppKey::SectionWorkspace, AppKey::ApplicationLook, int(kDefaultLook)));
    setWindowTitle(QStringLiteral("Zelto"));
    InstallFillDialogs();
}

CMainFrame::~CMainFrame()
{
    // The children go after this part of the frame: nothing they send may reach it.
    qApp->removeEventFilter(this);
    // The application outlives the frame, so the focus connection goes before the children do.
    // Otherwise a focus change caused by deleting them could still call OnFocusChanged on a
    // half-destroyed frame.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    if (CZeltoViewWidget::GetCommandTarget() == this) {
        CZeltoViewWidget::SetCommandTarget(nullptr);
        CZeltoViewWidget::SetPromptSource({});
    }
    if (m_pTabView)
        QObject::disconnect(m_pTabView, nullptr, this, nullptr);
    if (m_wndRibbonBar)
        QObject::disconnect(m_wndRibbonBar, nullptr, this, nullptr);
    // The splitter and its tab view are deleted while the frame's members still exist; left to the
    // base class destructor, they would go after those members. g_pMainFrame is cleared later
    // still, so status text sent meanwhile finds a frame whose labels are alive.
    delete takeCentralWidget();
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

// Turns 0 into 1 and 2,000 into 1,440, which keeps the period in OnCreate within 1,440 * 60,000 =
// 86,400,000 milliseconds, well inside an int.
int CMainFrame::ClampAutoSaveMinutes(int minutes) { return kAutoSaveMinutesRange.Clamp(minutes); }

bool CMainFrame::OnCreate()
{
    m_creationSteps.clear();
    // The client area comes before g_pMainFrame is set, so status text sent through the free
    // functions while the first page is built is dropped instead of looking for labels that do not
    // exist yet. After a false return the destructor clears up the parts made so far.
    if (!OnCreateClient())
        return false;
    g_pMainFrame = this;
    // The page's context menu routes its commands as the ribbon does.
    CZeltoViewWidget::SetCommandTarget(this);
    CZeltoViewWidget::SetPromptSource([](UINT id) { return FrameCommandStatusText(id); });
    m_creationSteps << QStringLiteral("global pointer");
    OnApplicationLook(g_pApp ? g_pApp->m_nLookId : kDefaultLook);
    m_creationSteps << QStringLiteral("look");
    if (!CreateRibbon() || !CreateStatusBar() || !CreateDockingWindows())
        return false;
    CreateAccelerators();
    // The ribbon has to exist by now: the test passed to LoadUserToolBars looks a command's label
    // up on it, and the buttons take their labels and images from it.
    ShowUserToolBars(LoadUserToolBars(
        [this](UINT id) { return !COptionsSheet::CommandLabel(*m_wndRibbonBar, id).isEmpty(); }));
    // restoreState matches stored places to objects by name, so it comes after the panes and the
    // user's tool bars are made; a bar created later would stay where it was first added.
    RestoreDockState();
    // A stored period outside 1..1,440 minutes would fire the timer constantly (0) or
    // overflow the milliseconds.
    g_nAutoSaveMinutes = ClampAutoSaveMinutes(GetProfileInt(kSectionSetting, AppKey::AutoSaveTime, kDefaultAutoSaveMinutes));
    m_nAutoSavePeriodMs = g_nAutoSaveMinutes * 60000;
    // This editor's untitled backup gets a name no other running editor writes; one left by a
    // run that ended without saving must outlive this run's first backup.
    if (m_pDocument)
        m_pDocument->ClaimUntitledBackup();
    SetTimer(kAutoSaveTimer, UINT(m_nAutoSavePeriodMs));
    m_creationSteps << QStringLiteral("autosave timer");

    // Focus changes and application events are watched from here on, when the ribbon, panes and
    // status bar that the handlers touch are in place. The filter sits on the application object,
    // so eventFilter sees events of other windows too, not just those of the frame's children.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    qApp->installEventFilter(this);
    RunUpdatePass();
    return true;
}

bool CMainFrame::OnCreateClient()
{
    m_pSplitter = new CFlatSplitterWnd(this);
    m_pCorner = m_pSplitter->GetCorner();
    m_pTopRuler = m_pSplitter->GetRuler(true);
    m_pLeftRuler = m_pSplitter->GetRuler(false);
    m_pTabView = new CTabbedViewView(m_pDocument, m_pSplitter);
    m_pSplitter->SetTabView(m_pTabView);
    m_creationSteps << QStringLiteral("client area");
    // The first page is built here, before the frame's global pointer exists.
    if (!m_pTabView->OnCreate())
        return false;
    m_creationSteps << QStringLiteral("tab view: ") + m_pTabView->tabText(0);
    g_pTabView = m_pTabView;
    m_pActiveView = m_pTabView;
    // These connections are made after the first page exists, so a signal sent during its creation
    // is not received; the UpdateRulers call at the end makes up for that. On a tab change the
    // page's remembered object text goes back into status pane 1.
    connect(m_pTabView, &CTabbedViewView::ActivePageChanged, this, [this](CZeltoView* page) {
        UpdateRulers();
        if (page)
            SetStatusText(1, page->m_strObjectStatus);
        RequestUpdatePass();
    });
    connect(m_pTabView, &CTabbedViewView::ActivePageScrolled, this, &CMainFrame::UpdateRulers);
    connect(m_pTabView, &CTabbedViewView::StatusTextChanged, this,
            [this](int pane, const QString& text) { SetStatusText(pane, CString(text)); });
    setCentralWidget(m_pSplitter);
    UpdateRulers();
    return true;
}

bool CMainFrame::CreateRibbon()
{
    m_wndRibbonBar = BuildRibbon(this);
    if (!m_wndRibbonBar)
        return false;
    setMenuWidget(m_wndRibbonBar);
    connect(m_wndRibbonBar, &CRibbonBar::CommandTriggered, this, &CMainFrame::OnCommand);
    connect(m_wndRibbonBar, &CRibbonBar::UpdateRequested, this, [this] { m_updates.RunNow(); });
    connect(m_wndRibbonBar, &CRibbonBar::RecentDocumentChosen, this, [](int, const QString& path) {
        if (g_pApp)
            g_pApp->OpenDocumentFile(CString(path));
    });
    if (g_pApp)
        g_pApp->ShowRecentFiles();
    COptionsSheet::RestoreQuickAccess(*m_wndRibbonBar);
    ApplyCommandPrompts();
    m_creationSteps << QStringLiteral("ribbon");
    return true;
}

bool CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new QStatusBar(this);
    m_paneCursor = new QLabel(m_wndStatusBar);
    m_paneCursor->setObjectName(QStringLiteral("Pane2120"));
    m_paneObject = new QLabel(m_wndStatusBar);
    m_paneObject->setObjectName(QStringLiteral("Pane2121"));
    m_wndStatusBar->addWidget(m_paneCursor);
    m_wndStatusBar->addWidget(m_paneObject);
    setStatusBar(m_wndStatusBar);
    m_creationSteps << QStringLiteral("status bar");
    return true;
}

QDockWidget* CMainFrame::CreatePane(const char* caption, UINT id)
{
    auto* pane = new QDockWidget(QString::fromLatin1(caption), this);
    pane->setObjectName(PaneName(id));
    pane->setAllowedAreas(Qt::AllDockWidgetAreas);
    pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // An empty widget holds the place until the real content comes. The code that fills a pane
    // deletes pane->widget() first and then sets its own.
    pane->setWidget(new QWidget(pane));
    pane->setMinimumWidth(200);
    return pane;
}

void CMainFrame::SetPaneContent(QDockWidget* pane, QWidget* content)
{
    // A pane taller than the room left scrolls instead of growing the main window.
    auto* scroller = new QScrollArea(pane);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    // QDockWidget::setWidget does not delete the widget it replaces, so the old one is deleted
    // here. The scroll area owns the content from now on.
    delete pane->widget();
    pane->setWidget(scroller);
}

bool CMainFrame::CreateDockingWindows()
{
    m_wndSymbolLibrary = CreatePane("Vector Library", 2134);
    // The symbol library is built the first time its pane becomes visible, whether a command, the
    // window's menu or a restored layout shows it. Start-up is spared that work while the pane
    // stays hidden.
    connect(m_wndSymbolLibrary, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            GetSymbolLibrary();
    });
    m_wndColorTable = CreatePane("Color Table", 2205);
    SetPaneContent(m_wndColorTable, new CColorTableDlg);
    m_wndLayerManager = CreatePane("Layer Manager", 2207);
    SetPaneContent(m_wndLayerManager, new CLayerManagerDlg);
    m_wndShapeLibrary = CreatePane("Object Window", 2211);
    delete m_wndShapeLibrary->widget();
    m_pShapeLibrary = new CDrawToolPageDlg(m_wndShapeLibrary);
    m_wndShapeLibrary->setWidget(m_pShapeLibrary);
    m_creationSteps << QStringLiteral("panes: Vector Library, Color Table, Layer Manager, Object Window");
    // All four panes are docked in a known arrangement before RestoreDockState runs. With no
    // stored state, or one that is refused, this is what the user gets: the object window open and
    // the other three hidden.
    addDockWidget(Qt::LeftDockWidgetArea, m_wndShapeLibrary);
    addDockWidget(Qt::RightDockWidgetArea, m_wndColorTable);
    // The symbol library and the layer pane wait, hidden, for the commands that show them.
    addDockWidget(Qt::LeftDockWidgetArea, m_wndSymbolLibrary);
    addDockWidget(Qt::RightDockWidgetArea, m_wndLayerManager);
    m_wndSymbolLibrary->hide();
    m_wndLayerManager->hide();
    m_wndColorTable->hide();
    m_wndShapeLibrary->show();
    m_wndShapeLibrary->raise();
    return true;
}

void CMainFrame::RestoreDockState()
{
    // A state Qt writes for a few panes and bars is a few KB; anything far larger is not ours.
    constexpr qsizetype kMaxStoredChars = 1 << 20;
    const QString stored = GetProfileString(AppKey::SectionGeneral, AppKey::DockState);
    if (stored.isEmpty() || stored.size() > kMaxStoredChars)
        return;
    // Decoding fails at a character that is not Base64, so a partly decoded state is not handed
    // on.
    const QByteArray::FromBase64Result state =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A damaged or foreign state is refused whole by restoreState: the layout just built stays.
    if (state)
        restoreState(*state);
}

void CMainFrame::CreateAccelerators()
{
    // The shortcuts are actions of the frame, so RunUpdatePass can enable and disable them like
    // buttons, and Qt does not trigger a disabled one.
    for (const Accelerator& a : kAccelerators) {
        auto* action = new QAction(this);
        QList<QKeySequence> keys;
        // For Undo the split gives Ctrl+Z and Alt+Backspace, two shortcuts on one action, so both
        // send the same command and are enabled together.
        for (const QString& k : QString::fromLatin1(a.keys).split(QLatin1Char(';')))
            keys << QKeySequence(k);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(a.id);
        const UINT id = a.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action);
        m_accelerators.push_back(action);
    }
}

// ---------------------------------------------------------------- routing

CCmdTarget* CMainFrame::GetActiveViewTarget() const
{
    // A page view that took the focus is the active view while its tab exists.
    if (m_pFocusedPage && m_pTabView)
        for (int i = 0; i < m_pTabView->GetPageCount(); ++i)
            if (m_pTabView->GetPageView(i) == m_pFocusedPage)
                return m_pFocusedPage;
    // The loop compares addresses and does not follow m_pFocusedPage, so a page whose tab has been
    // closed is passed over without being touched. Then the view set last applies, and without one
    // the tab view.
    return m_pActiveView ? m_pActiveView : m_pTabView;
}

// The focused page is forgotten as well; GetActiveViewTarget prefers it and would otherwise go on
// returning it instead of target.
void CMainFrame::SetActiveViewTarget(CCmdTarget* target)
{
    m_pActiveView = target;
    m_pFocusedPage = nullptr;
}

// The first object to handle the message ends the search. The view is asked before the frame, so a
// page or tab view can take over a command the frame also has an entry for. kind is passed on
// unchanged, so a query asks the same objects in the same order as an execution would.
bool CMainFrame::OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui)
{
    CCmdTarget* view = GetActiveViewTarget();
    if (view && view->OnCmdMsg(id, kind, ui))
        return true;
    if (DispatchOwn(id, kind, ui))
        return true;
    return g_pApp && g_pApp->OnCmdMsg(id, kind, ui);
}

void CMainFrame::OnCommand(UINT id)
{
    OnCmdMsg(id, CmdMsgKind::Execute, nullptr);
    // A command can end with the frame deleted. The destructor clears g_pMainFrame, so this
    // comparison tells whether the frame is still there without reading a member.
    if (g_pMainFrame == this)
        RequestUpdatePass();
}

void CMainFrame::RunUpdatePass()
{
    // The router is given the frame alone because OnCmdMsg already passes messages on to the view
    // and the application.
    const CCommandRouter router([this] { return std::vector<CCmdTarget*>{this}; });
    if (m_wndRibbonBar) {
        for (UINT id : m_wndRibbonBar->CommandIds()) {
            CCmdUI ui(id);
            router.Update(ui);
            // What no handler set is left as the ribbon has it: an unset enable flag, a negative
            // check and an unset text change nothing.
            if (ui.m_bEnableSet)
                m_wndRibbonBar->SetCommandEnabled(id, ui.m_bEnabled);
            if (ui.m_nCheck >= 0)
                m_wndRibbonBar->SetCommandCheck(id, ui.m_nCheck);
            if (ui.m_bTextSet)
                m_wndRibbonBar->SetCommandText(id, ui.m_strText.ToQString());
        }
    }
    for (QAction* action : m_accelerators)
        router.UpdateAction(action->data().toUInt(), *action);
    // Separators carry no data and are skipped; buttons got theirs in AddToolBarButton.
    for (QToolBar* bar : m_userToolBars)
        for (QAction* action : bar->actions())
            if (action->data().isValid())
                router.UpdateAction(action->data().toUInt(), *action);
}

// Null when no view is active or the active one is not a CZeltoView, so callers test it. It goes
// by the global active view, not by the focus that GetActiveViewTarget prefers.
CZeltoView* CMainFrame::CurrentPage() const { return dynamic_cast<CZeltoView*>(g_pActiveView); }

void CMainFrame::OnForwardToPage(UINT id)
{
    if (CZeltoView* page = CurrentPage())
        page->SendCommand(id);
}

void CMainFrame::OnForwardAsOther(UINT id)
{
    if (const std::optional<UINT> sentAs = FrameForwardedAs(id))
        OnForwardToPage(*sentAs);
}

void CMainFrame::OnMirrorObject()
{
    CZeltoView* page = CurrentPage();
    if (page && page->m_pCurrent)
        page->SendCommand(IDC_MIRROROBJECT);
}

void CMainFrame::OnCustomGradientFill() { RunGradientFillDialog(); }

void CMainFrame::OnSearch()
{
    if (g_pTabView)
        g_pTabView->SendCommand(IDC_SEARCH);
}

bool CMainFrame::CanCarryOut(UINT id) const
{
    // Search and forwarded commands are asked of the object that would receive them. Asking the
    // whole route would find the frame's own forwarding entry and answer yes even when no page can
    // do the work.
    if (id == IDC_SEARCH)
        return g_pTabView && g_pTabView->OnCmdMsg(id, CmdMsgKind::Query, nullptr);
    // Mirror goes to the page under its own identifier, so it stands for itself here; for the rest
    // FrameForwardedAs gives the identifier the page would see.
    const std::optional<UINT> sentAs = id == IDC_MIRROROBJECT ? std::optional<UINT>(id) : FrameForwardedAs(id);
    if (sentAs) {
        CZeltoView* page = CurrentPage();
        return page && page->OnCmdMsg(*sentAs, CmdMsgKind::Query, nullptr);
    }
    return const_cast<CMainFrame*>(this)->OnCmdMsg(id, CmdMsgKind::Query, nullptr);
}

// Focus moving to the ribbon or a pane finds no page widget on the way up, so m_pFocusedPage stays
// and commands still go to the page the user last worked in. The same holds for a null now, when
// the program loses the focus.
void CMainFrame::OnFocusChanged(QWidget* now)
{
    // Clicking into a page makes its page view the active view.
    for (QWidget* w = now; w; w = w->parentWidget())
        if (auto* page = qobject_cast<CZeltoViewWidget*>(w)) {
            if (page->GetView())
                m_pFocusedPage = page->GetView();
            break;
        }
    RequestUpdatePass();
}

// Submenus count too, since a submenu's parent is the menu above it. For an object that is not a
// menu the walk starts at null and the answer is false.
bool CMainFrame::IsOwnMenu(const QObject* watched) const
{
    // A popup is a window of its own, so its owner is found along its parents.
    const auto* menu = qobject_cast<const QMenu*>(watched);
    for (const QWidget* w = menu ? menu->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

// Watches without consuming: the cases do their side work and break, and the result comes from the
// base class, so the widget still gets its event.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // The rulers mark the pointer over a page, in the page window's client pixels.
        if (m_pSplitter && watched->isWidgetType())
            if (auto* page = qobject_cast<CZeltoViewWidget*>(static_cast<QWidget*>(watched)->parentWidget())) {
                const QPoint client = static_cast<QMouseEvent*>(event)->position().toPoint();
                // The position is relative to the watched widget, so it is a page client position
                // only if that widget is the viewport; other children of the page widget are left
                // out.
                if (static_cast<QWidget*>(watched) == page->viewport()) {
                    const QPoint at = PageClientToRulers(page->GetView(), client);
                    m_pSplitter->UpdateRulers(3, 0, 0, at.x(), at.y(), 0, 0, 0.0f);
                }
            }
        break;
    // An application filter runs before the target widget gets the event, which is what makes the
    // commit come first.
    case QEvent::MouseButtonPress:
        // The open editor commits before the press can change the current object.
        if (watched->isWidgetType() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            KillFocusBeforePress(watched);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        RequestUpdatePass();
        break;
    case QEvent::StatusTip:
        // A menu is a window of its own: the prompt of its highlighted item stops there
        // instead of reaching this window's status bar.
        if (IsOwnMenu(watched) && m_wndStatusBar)
            m_wndStatusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        break;
    case QEvent::Hide:
        if (IsOwnMenu(watched) && m_wndStatusBar)
            m_wndStatusBar->clearMessage();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- panes

void CMainFrame::OnLayerManager()
{
    // The layer pane is kept as a tab beside the colour table, so that pane is shown as well. If
    // the user had moved the layer pane elsewhere, the command brings it back to the tab group.
    m_wndColorTable->show();
    m_wndLayerManager->show();
    if (!tabifiedDockWidgets(m_wndColorTable).contains(m_wndLayerManager))
        tabifyDockWidget(m_wndColorTable, m_wndLayerManager);
    m_wndLayerManager->raise();
    RefreshLayerPane();
}

namespace {
constexpr ContextMenuItem kToolboxItems[] = {{"Drawing", ID_VIEW_DRAWINGPANE}};
// The looks with a label; the others keep the current style and have no item.
constexpr ContextMenuItem kLookItems[] = {
    {"Windows &2000", 2205},
    {"Office &XP", 2206},
    {"&Windows XP", 2207},
    {"Office 200&3", 2208},
    {"Visual Studio 200&5", 2209},
    {"Visual Studio 200&8", 2210},
    {nullptr, 0},
    {"&Blue Style", 2215},
    {"B&lack Style", 2216},
    {"&Silver Style", 2217},
    {"&Aqua Style", 2218},
    {"Windows7", 2219},
};
constexpr UINT kCustomize = ID_VIEW_CUSTOMIZE;
// An entry without text is a separator, one with items of its own opens a submenu and needs no
// identifier, and the rest are commands. createPopupMenu tests for them in that order.
constexpr ContextMenuItem kViewMenu[] = {
    {"Toolbox", 0, kToolboxItems},
    {"Application Look", 0, kLookItems},
    {nullptr, 0},
    {"Customize...", kCustomize},
};
}

// Replaces QMainWindow's own menu. Item states are taken while the menu is built, so
// contextMenuEvent makes a new one for each opening, and whoever calls this has to see that the
// menu is deleted.
QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("&View"));
    const CCommandRouter router([this] { return std::vector<CCmdTarget*>{this}; });
    const std::function<void(QMenu&, std::span<const ContextMenuItem>)> add = [&](QMenu& into,
                                                                                   std::span<const ContextMenuItem> items) {
        // One group serves one menu level and is made when the first radio item turns up.
        // ExclusiveOptional permits no mark at all, as when the current look is 2212, which has no
        // item here.
        QActionGroup* radios = nullptr;
        for (const ContextMenuItem& item : items) {
            if (!item.text) {
                into.addSeparator();
                continue;
            }
            if (!item.items.empty()) {
                add(*into.addMenu(QString::fromLatin1(item.text)), item.items);
                continue;
            }
            QAction* action = into.addAction(QString::fromLatin1(item.text));
            action->setData(item.id);
            action->setStatusTip(GetMessageString(item.id));
            CCmdUI ui(item.id);
            router.Update(ui);
            ui.ApplyTo(*action);
            // A radio mark shows as one of a group of choices.
            if (ui.m_bRadio) {
                if (!radios) {
                    radios = new QActionGroup(&into);
                    radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                }
                radios->addAction(action);
            }
            const UINT id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        }
    };
    add(*menu, kViewMenu);
    // The panes' and tool bars' own show and hide switches, as the window offers them. The
    // switches belong to their panes and bars, so the window's own menu goes at once: kept as
    // a child, it would show inside this one, over its first items.
    if (QMenu* panes = QMainWindow::createPopupMenu()) {
        menu->addSeparator();
        for (QAction* action : panes->actions()) {
            // A separator belongs to the menu deleted below, so a new one is added; the switches
            // themselves are shared.
            if (action->isSeparator())
                menu->addSeparator();
            else
                menu->addAction(action);
        }
        delete panes;
    }
    return menu;
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // The ribbon, the status bar, the panes' title bars and tabs and the tool bars offer the
    // window's menu; the pages and the panes' contents have menus of their own or none.
    event->ignore();
    // The event starts out ignored and is accepted once a menu is shown, so the early returns let
    // it pass on. A request from the keyboard gets no menu.
    if (event->reason() != QContextMenuEvent::Mouse)
        return;
    // The walk goes from the widget under the pointer up to the frame and gives up on meeting the
    // central widget or a pane's content. A title bar lies outside the geometry of the pane's
    // content, which is how the two are told apart.
    for (QWidget* w = childAt(event->pos()); w && w != this; w = w->parentWidget()) {
        if (w == centralWidget())
            return;
        if (auto* pane = qobject_cast<QDockWidget*>(w); pane && pane->widget() &&
            pane->widget()->geometry().contains(pane->mapFrom(this, event->pos())))
            return;
    }
    QMenu* menu = createPopupMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void CMainFrame::OnToggleDrawingPane()
{
    if (m_wndShapeLibrary->isVisible()) {
        m_wndShapeLibrary->hide();
    } else {
        m_wndShapeLibrary->show();
        m_wndShapeLibrary->raise();
    }
}

void CMainFrame::OnShowLibraryPane()
{
    m_wndSymbolLibrary->show();
    if (!tabifiedDockWidgets(m_wndShapeLibrary).contains(m_wndSymbolLibrary))
        tabifyDockWidget(m_wndShapeLibrary, m_wndSymbolLibrary);
    m_wndSymbolLibrary->raise();
}

// The preset handlers pass this on as a callback, so that a preset can open a symbol folder.
// GetSymbolLibrary builds the view if the pane has not been visible yet.
void CMainFrame::ShowSymbolFolder(int32_t library, const CString& folder, const CString& name)
{
    CDragDropView* pane = GetSymbolLibrary();
    if (!pane)
        return;
    OnShowLibraryPane();
    pane->ShowFolder(library, folder, name);
}

// Built on demand in place of the pane's empty widget, and the same view is returned from then on.
// Null until CreateDockingWindows has made the pane. The method is const and yet stores the view,
// so that member has to stay mutable.
CDragDropView* CMainFrame::GetSymbolLibrary() const
{
    if (!m_pSymbolLibrary && m_wndSymbolLibrary) {
        delete m_wndSymbolLibrary->widget();
        m_pSymbolLibrary = new CDragDropView(m_wndSymbolLibrary);
        m_wndSymbolLibrary->setWidget(m_pSymbolLibrary);
    }
    return m_pSymbolLibrary;
}

void CMainFrame::OnColorTable()
{
    addDockWidget(Qt::RightDockWidgetArea, m_wndColorTable);
    m_wndColorTable->show();
    m_wndColorTable->raise();
}

void CMainFrame::OnLibraryPage(UINT id)
{
    const LibraryPageCommand* row = FindLibraryPageCommand(id);
    CDrawToolPageDlg* pane = m_pShapeLibrary;
    if (!row || !pane)
        return;
    const auto show = [this] {
        m_wndShapeLibrary->show();
        m_wndShapeLibrary->raise();
    };
    const auto open = [&] {
        pane->OpenPage(row->nGroup, row->nPage);
        show();
    };
    // The cases differ in when they open a page and show the pane. If the row's group is already
    // open, UnlessGroupShown does nothing, even with the pane hidden, while
    // UnlessGroupShownAndShow still brings the pane forward. The two Reset cases first reset the
    // page's tool state, whether or not anything opens.
    switch (row->opening) {
    case LibraryOpening::Plain:
        open();
        break;
    case LibraryOpening::UnlessGroupShown:
        if (pane->m_nGroup != row->nGroup)
            open();
        break;
    case LibraryOpening::UnlessGroupShownAndShow:
        if (pane->m_nGroup != row->nGroup)
            open();
        show();
        break;
    case LibraryOpening::ResetUnlessGroupShown:
        if (CZeltoView* page = CurrentPage())
            page->ResetToolState();
        if (pane->m_nGroup != row->nGroup)
            open();
        break;
    case LibraryOpening::ResetToFirstPage:
        if (CZeltoView* page = CurrentPage())
            page->ResetToolState();
        // The group stays; only its page changes.
        if (pane->m_nPage != row->nPage) {
            // With group 3 on page 2 and a row that names page 0, this opens page 0 of group 3;
            // row->nGroup plays no part.
            pane->OpenPage(pane->m_nGroup, row->nPage);
            show();
        }
        break;
    }
}

void CMainFrame::OnUpdateByTest(CCmdUI* pCmdUI)
{
    // What nothing on the route can carry out stays disabled, whatever its test says.
    if (!CanCarryOut(pCmdUI->m_nID)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const FrameEnableRule* rule = FindFrameEnableRule(pCmdUI->m_nID);
    const EnableResult result = rule ? EvaluateEnableTest(rule->test, CurrentPage()) : EnableResult{};
    // A command without a rule gets an empty result and is enabled here, since the test above has
    // shown that something can carry it out.
    pCmdUI->Enable(result.enable.value_or(true));
    if (result.check >= 0)
        pCmdUI->SetCheck(result.check);
}

void CMainFrame::OnPresetCommand(UINT id)
{
    // The page targets live on the stack for the length of the call; targets refers to them unless
    // m_pPresetTargets names others. OnUpdatePreset chooses in the same way, so a preset is
    // enabled for the same targets it will act on.
    CPagePresetTargets pageTargets(CurrentPage(), [this](int32_t library, const CString& folder, const CString& name) {
        ShowSymbolFolder(library, folder, name);
    });
    CPresetTargets& targets = m_pPresetTargets ? *m_pPresetTargets : pageTargets;
    const std::optional<PresetCommandInfo> info = FramePresetInfo(id);
    if (!info || !targets.Supports(info->setters) || !m_wndRibbonBar)
        return;
    RunFramePreset(id, ReadPresetInput(id, *m_wndRibbonBar), targets);
}

void CMainFrame::OnBrushGallery() { OnPresetCommand(IDC_BRUSH); }

void CMainFrame::OnEffectDialog(UINT id)
{
    CZeltoView* page = CurrentPage();
    CPagePresetTargets pageTargets(page);
    CPresetTargets& targets = m_pPresetTargets ? *m_pPresetTargets : pageTargets;
    const CDiagramObject* current = page ? page->m_pCurrent : nullptr;
    EffectDialogActions actions;
    actions.clear3DEffect = [] { ClearCurrent3DEffect(); };
    actions.noShadow = [page] {
        if (page)
            page->SendCommand(32983);
    };
    switch (id) {
    case IDC_DRAWSOFTSHADOW: OpenShadowDialog(targets, current, false, actions); break;
    case 722: OpenShadowDialog(targets, current, true, actions); break;
    case IDC_BEVELSHADOWCUSTOM: OpenBevelDialog(targets, current); break;
    case IDC_3DEXTRUDE: OpenExtrudeDialog(targets, current, actions); break;
    case IDC_3DFANCY: OpenFancy3DDialog(targets, current, actions); break;
    case IDC_DRAWCASTSHADOW: OpenCastShadowDialog(targets, current); break;
    case IDC_PARAMETERS:
        OpenShapeParameterDialog(current, [page](int32_t start, int32_t sweep, int32_t p2, int32_t p1) {
            page->SetShapeParameters(start, sweep, p2, p1);
        });
        break;
    default: break;
    }
}

void CMainFrame::OnUpdatePreset(CCmdUI* pCmdUI)
{
    CPagePresetTargets pageTargets(CurrentPage(), [this](int32_t library, const CString& folder, const CString& name) {
        ShowSymbolFolder(library, folder, name);
    });
    CPresetTargets& targets = m_pPresetTargets ? *m_pPresetTargets : pageTargets;
    const std::optional<PresetCommandInfo> info = FramePresetInfo(pCmdUI->m_nID);
    // info is tested first, so a preset without a table row is disabled and its setters are not
    // read.
    pCmdUI->Enable(info && targets.Supports(info->setters) && PresetConditionHolds(info->condition, CurrentPage(), targets));
}

void CMainFrame::ShowRibbonCustomizeDialog()
{
    if (!m_wndRibbonBar)
        return;
    COptionsSheet sheet(*m_wndRibbonBar, this);
    if (sheet.DoModal() == IDOK) {
        ApplyCommandPrompts();
        RunUpdatePass();
    }
}

void CMainFrame::OnViewCustomize()
{
    if (!m_wndRibbonBar)
        return;
    if (!m_pToolBarsDialog) {
        m_pToolBarsDialog = new CToolBarsCustomizeDialog(COptionsSheet::Categories(*m_wndRibbonBar), m_userToolBarDescs, this);
        m_pToolBarsDialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pToolBarsDialog, &CToolBarsCustomizeDialog::ToolBarsChanged, this, [this] {
            ShowUserToolBars(m_pToolBarsDialog->ToolBars());
            // ShowUserToolBars has just copied the dialog's bars into m_userToolBarDescs, so the
            // new set is what gets stored.
            SaveUserToolBars(m_userToolBarDescs);
        });
    }
    m_pToolBarsDialog->show();
    m_pToolBarsDialog->raise();
    m_pToolBarsDialog->activateWindow();
}

void CMainFrame::ShowUserToolBars(const std::vector<UserToolBar>& bars)
{
    m_userToolBarDescs = bars;
    // Bars that stay keep their place in the window; they are filled again.
    while (m_userToolBars.size() > bars.size()) {
        // Going from three bars to two deletes UserToolbar3. Bars are dropped from the end so that
        // the remaining names keep counting from 1, as the stored dock state knows them by name.
        QToolBar* bar = m_userToolBars.back();
        m_userToolBars.pop_back();
        removeToolBar(bar);
        delete bar;
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        if (i == m_userToolBars.size()) {
            auto* bar = new QToolBar(this);
            bar->setObjectName(QStringLiteral("UserToolbar%1").arg(i + 1));
            addToolBar(Qt::TopToolBarArea, bar);
            // A bar added to a window already shown stays hidden until told otherwise.
            bar->show();
            m_userToolBars.push_back(bar);
        }
        QToolBar* bar = m_userToolBars[i];
        bar->setWindowTitle(bars[i].name);
        // clear takes the actions off the bar without deleting them. They are the bar's children
        // and would pile up at each refill, so they are listed beforehand and deleted afterwards.
        const QList<QAction*> old = bar->actions();
        bar->clear();
        qDeleteAll(old);
        for (UINT id : bars[i].commands)
            AddToolBarButton(*bar, id, COptionsSheet::CommandLabel(*m_wndRibbonBar, id));
        // Every bar of the user's carries the way back to its customisation.
        if (!bars[i].commands.empty())
            bar->addSeparator();
        AddToolBarButton(*bar, ID_VIEW_CUSTOMIZE, QStringLiteral("Customize..."));
    }
    RequestUpdatePass();
}

void CMainFrame::AddToolBarButton(QToolBar& bar, UINT id, const QString& label)
{
    QAction* action = bar.addAction(QString(label).remove(QLatin1Char('&')));
    action->setData(id);
    // The image the command has on the ribbon, if any; without one the button shows its label.
    if (m_wndRibbonBar)
        for (const QAction* other : m_wndRibbonBar->Actions(id))
            if (!other->icon().isNull()) {
                action->setIcon(other->icon());
                break;
            }
    if (const QString prompt = GetMessageString(id); !prompt.isEmpty()) {
        action->setStatusTip(prompt);
        // The tool tip is rich text, so label and prompt are escaped; an angle bracket in either
        // would otherwise be taken for a tag.
        action->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(action->text().toHtmlEscaped(), prompt.toHtmlEscaped()));
    }
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
}

void CMainFrame::OnOptionPage(UINT id)
{
    RunOptionPage(id, this);
    // A new ruler unit moves the page onto the unit's ticks.
    UpdateRulers();
}

void CMainFrame::OnDefaultFillColor()
{
    // Without a ribbon or a chosen colour the stored default stays untouched. Otherwise the colour
    // goes to the current page at once and into the profile, even when no page is open.
    const std::optional<COLORREF> color = m_wndRibbonBar ? m_wndRibbonBar->Color(IDC_DEFAULTFILLCOLOR) : std::nullopt;
    if (!color)
        return;
    if (CZeltoView* page = CurrentPage())
        page->m_clrNewFill = *color;
    WriteProfileInt(kSectionSetting, ViewKey::DefaultFillColor, int(*color));
}

void CMainFrame::OnUpdateLibraryPane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_wndSymbolLibrary && m_wndSymbolLibrary->isVisible() ? 1 : 0);
}

// ---------------------------------------------------------------- look, rulers, status

void CMainFrame::OnApplicationLook(UINT id)
{
    CWaitCursor wait;
    if (g_pApp)
        g_pApp->m_nLookId = id;
    const Look& look = LookFor(id);
    // Starting from the application's palette rather than the frame's own keeps colours of the
    // previous look from carrying over.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(look.window));
    palette.setColor(QPalette::Button, QColor(look.button));
    palette.setColor(QPalette::Highlight, QColor(look.highlight));
    // qGray weighs red, green and blue 11, 16 and 5 out of 32. Look 2216 has the window colour
    // 0x535353, grey 83, so its text turns white; the other looks lie above 128 and get black.
    const bool dark = qGray(look.window) < 128;
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    palette.setColor(QPalette::ButtonText, dark ? Qt::white : Qt::black);
    setPalette(palette);
    update();
    WriteProfileInt(AppKey::SectionWorkspace, AppKey::ApplicationLook, int(id));
}

void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(g_pApp && g_pApp->m_nLookId == pCmdUI->m_nID);
}

void CMainFrame::UpdateRulers()
{
    CZeltoView* page = m_pTabView ? m_pTabView->m_pActivePage : nullptr;
    if (!page || !m_pTopRuler || !m_pLeftRuler)
        return;
    const CPoint scroll = page->GetScrollPosition();
    const CSize size = page->GetPageSize();
    const float zoom = float(page->m_dZoom);
    // The page's logical origin through the page view's own mapping, in ruler pixels.
    const CPoint origin = page->PageToClient(CRect(0, 0, 0, 0)).TopLeft();
    const QPoint at = PageClientToRulers(page, QPoint(origin.x, origin.y));
    m_pSplitter->UpdateRulers(2, scroll.x, scroll.y, 0, 0, size.cx, size.cy, zoom, at.x(), at.y());
    m_pSplitter->UpdateRulers(1, scroll.x, scroll.y, 0, 0, size.cx, size.cy, zoom, at.x(), at.y());
}

// The result mixes two coordinate systems: x counts along the top ruler and y along the left one,
// with the splitter as the common ground between them. The rulers start 1 + 16 + 1 = 18 pixels
// into it, so with a viewport at (20, 45) the client point (10, 10) lies at (30, 55) and gives 12
// on the top ruler and 37 on the left.
QPoint CMainFrame::PageClientToRulers(const CZeltoView* page, QPoint client) const
{
    QWidget* port = nullptr;
    for (int i = 0; m_pTabView && i < m_pTabView->count() && !port; ++i)
        if (CZeltoViewWidget* w = m_pTabView->GetPageWidget(i); w && w->GetView() == page)
            port = w->viewport();
    // Without a widget for the page there is nothing to map through, and the point comes back
    // unchanged.
    if (!port || !m_pSplitter)
        return client;
    const QPoint inSplitter = port->mapTo(m_pSplitter, client);
    return QPoint(m_pTopRuler->mapFrom(m_pSplitter, inSplitter).x(), m_pLeftRuler->mapFrom(m_pSplitter, inSplitter).y());
}

QString CMainFrame::GetMessageString(UINT id) const { return FrameCommandStatusText(id); }

void CMainFrame::ApplyCommandPrompts()
{
    if (!m_wndRibbonBar)
        return;
    for (UINT id : m_wndRibbonBar->CommandIds())
        if (const QString prompt = GetMessageString(id); !prompt.isEmpty())
            m_wndRibbonBar->SetCommandDescription(id, prompt);
}

void CMainFrame::SetStatusText(int pane, const CString& text)
{
    QLabel* label = GetStatusPane(pane);
    if (!label)
        return;
    label->setText(text.ToQString());
    label->setMinimumWidth(label->sizeHint().width());
}

void SetStatusCursorText(CString text)
{
    if (g_pMainFrame)
        g_pMainFrame->SetStatusText(0, text);
}

void SetStatusObjectText(CString text)
{
    if (g_pMainFrame)
        g_pMainFrame->SetStatusText(1, text);
}

// ---------------------------------------------------------------- closing and timer

bool CMainFrame::OnClose()
{
    // The layout is stored before the question, so it is kept even if the user then cancels.
    WriteProfileString(AppKey::SectionGeneral, AppKey::DockState, QString::fromLatin1(saveState().toBase64()));
    if (m_pDocument && m_pDocument->IsModified()) {
        const CString question = CString("Save changes to ") + m_pDocument->GetTitle() + CString(" ?");
        switch (AfxMessageBox(question, MB_YESNOCANCEL)) {
        case IDCANCEL:
            return false;
        case IDYES:
            if (CZeltoView* page = CurrentPage())
                page->SendCommand(ID_SAVE_POST);
            // A cancelled Save As or a failed save leaves the changes unsaved: stay open.
            if (m_pDocument->IsModified())
                return false;
            break;
        default:
            // After No the document counts as unmodified, so a second close does not ask again.
            m_pDocument->SetModifiedFlag(FALSE);
            break;
        }
    }
    // Reached once the close is going ahead; a cancelled one leaves the autosave timer running.
    KillTimer(kAutoSaveTimer);
    return true;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URLs are let in here; dropEvent then opens the local files and passes over the rest.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Each dropped file, in order, as if it were opened.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && g_pApp)
            g_pApp->OpenDocumentFile(CString(url.toLocalFile()));
    event->acceptProposedAction();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (OnClose())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::OnTimer(UINT id)
{
    if (id == kAutoSaveTimer && m_pDocument)
        m_pDocument->AutoSave();
}
