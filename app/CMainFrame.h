#pragma once
// The main window: the client area (ruler corner, rulers, page tabs), the ribbon, the status
// bar with its two panes, the four docking panes and the autosave timer. Commands from the
// ribbon and the accelerators are routed active view -> its document -> frame -> application;
// the update pass sets every command's state when the loop idles and before a menu opens.
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CIdleUpdateQueue.h"
#include "platform/mfc/CString.h"

#include "platform/ui/CToolBarsCustomizeDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <vector>

class CDragDropView;
class CDrawToolPageDlg;
class CFlatSplitterWnd;
class CPresetTargets;
class CRibbonBar;
class CRulerCornerView;
class CRulerView;
class CTabbedViewView;
class CZeltoDoc;
class CZeltoView;
class QAction;
class CHelpWindow;
class QDockWidget;
class QLabel;
class QStatusBar;
class QToolBar;

class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CZeltoDoc* document);
    ~CMainFrame() override;

    // Builds the window in its fixed order; false when a step fails (start-up then ends).
    bool OnCreate();
    // The client area: corner, rulers and the page tabs with the first page.
    bool OnCreateClient();

    // Routing: the active view (which passes on to its document), the frame's own map,
    // then the application.
    bool OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui) override;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    static const MessageMap s_messageMap;
    // Runs a command from the ribbon or an accelerator; the update pass follows on idle.
    void OnCommand(UINT id);
    // Sets the state of every command the ribbon and the accelerators carry.
    void RunUpdatePass();
    void RequestUpdatePass() { m_updates.Request(); }

    // The tab view until a page view takes the focus, then that page view.
    CCmdTarget* GetActiveViewTarget() const;
    void SetActiveViewTarget(CCmdTarget* target);

    // Closing: the docking state is stored, unsaved changes are asked about. True when the
    // window may close.
    bool OnClose();
    void OnTimer(UINT id) override;

    // The visual look 2205..2219: a colour set of our own, stored for the next start.
    void OnApplicationLook(UINT id);
    void OnUpdateApplicationLook(CCmdUI* pCmdUI);

    // Command handlers.
    void OnForwardToPage(UINT id);
    void OnForwardAsOther(UINT id);
    // Mirror goes to the page only when it has a current object; Search goes to the tabs.
    void OnMirrorObject();
    void OnSearch();
    // "Custom" of the gradient gallery: the gradient fill dialog on the current object.
    void OnCustomGradientFill();
    // "Option" of the application menu: the "Options" sheet with the ribbon customisation.
    void ShowRibbonCustomizeDialog();
    // "Customize..." (2126): the tool bar customisation dialog, modeless; the user's own tool
    // bars follow each change in it and are kept in the profile.
    void OnViewCustomize();
    CToolBarsCustomizeDialog* GetToolBarsDialog() const { return m_pToolBarsDialog; }
    // The user's own tool bars, shown in the window in their order: each command's button,
    // then "Customize...".
    void ShowUserToolBars(const std::vector<CToolBarsCustomizeDialog::ToolBar>& bars);
    const std::vector<QToolBar*>& UserToolBars() const { return m_userToolBars; }
    // Whether the route can carry command `id` out: a forwarded command by the page view it
    // is sent to, any other by the route's command maps.
    bool CanCarryOut(UINT id) const;
    void OnLayerManager();
    void OnToggleDrawingPane();
    void OnShowLibraryPane();
    // The symbol library pane, shown, at `folder` of `library` (the symbol folder commands).
    void ShowSymbolFolder(int32_t library, const CString& folder, const CString& name);
    void OnColorTable();
    // The commands that open a page of the shape-library pane.
    void OnLibraryPage(UINT id);
    CDrawToolPageDlg* GetShapeLibrary() const { return m_pShapeLibrary; }
    // The symbol library pane's content, made when the pane first shows or is first asked for:
    // the pane starts hidden, and reading its folders is no part of start-up.
    CDragDropView* GetSymbolLibrary() const;
    void OnUpdateLibraryPane(CCmdUI* pCmdUI);
    // Enables by a test on the current page: its selection or its current object.
    void OnUpdateByTest(CCmdUI* pCmdUI);
    // Galleries, colour buttons, boxes, bullets, form-table cells and symbol folders: the
    // value of the ribbon control goes to the current page's setters.
    void OnPresetCommand(UINT id);
    // The ribbon gallery "Brush": the selected calligraphy brush, at the "Width" edit's width,
    // on the selected curves.
    void OnBrushGallery();
    // The effect dialogs (shadow, bevel, cast shadow, 3D, shape parameters) on the current page.
    void OnEffectDialog(UINT id);
    // Enabled when the page carries out every setter of the command and its test holds.
    void OnUpdatePreset(CCmdUI* pCmdUI);
    void OnOptionPage(UINT id);
    // The default fill colour of new objects, from colour button 34601.
    void OnDefaultFillColor();
    // Commands the frame takes and does nothing with (the page view carries out those of
    // them it has when it is the active view).
    void OnNothing(UINT id);
    // A menu button of the ribbon (bullets and numbering, cell appearance): opens its menu.
    void OnCommandMenu(UINT id);
    // Insert Symbol and the cell colours: the dialogs of the in-place editor open on a cell.
    void OnCellEditorDialog(UINT id);
    // F6 and Shift+F6: the keyboard focus to the next or previous visible pane.
    void OnNextPane(UINT id);
    // The help commands: the manual at its beginning, heading list, search box, or at the
    // section of the ribbon category in view.
    void OnHelp(UINT id);
    CHelpWindow* GetHelpWindow() const { return m_pHelpWindow; }
    // What the presets act on; null (the default) is the current page view.
    void SetPresetTargets(CPresetTargets* targets) { m_pPresetTargets = targets; }

    // The rulers follow the current page's scroll position, page size and zoom.
    void UpdateRulers();
    // A client point of `page`'s window in the rulers' pixels (x along the top ruler, y along
    // the left one).
    QPoint PageClientToRulers(const CZeltoView* page, QPoint client) const;
    void SetStatusText(int pane, const CString& text);
    // The status-bar text of a command while a button or menu item of it is highlighted: its
    // prompt up to the tooltip part; empty for a command without one.
    QString GetMessageString(UINT id) const;
    // Gives every command of the ribbon its prompt, shown in the status bar while one of its
    // controls is highlighted and under its tooltip.
    void ApplyCommandPrompts();
    // The window's own menu (a right click on the ribbon, the status bar or a pane's title): the
    // "&View" menu's "Toolbox" with "Drawing", which shows or hides the shape library, the
    // looks with a radio mark on the one in force, "Customize...", then the panes' and tool
    // bars' switches.
    QMenu* createPopupMenu() override;

    // The autosave period in minutes for a stored value: kept to 1..1,440.
    static int ClampAutoSaveMinutes(int minutes);
    static constexpr UINT kAutoSaveTimer = 401;
    int AutoSavePeriodMs() const { return m_nAutoSavePeriodMs; }

    CTabbedViewView* GetTabView() const { return m_pTabView; }
    CRibbonBar* GetRibbon() const { return m_wndRibbonBar; }
    QStatusBar* GetStatusBar() const { return m_wndStatusBar; }
    QLabel* GetStatusPane(int pane) const { return pane == 0 ? m_paneCursor : pane == 1 ? m_paneObject : nullptr; }
    CFlatSplitterWnd* GetSplitter() const { return m_pSplitter; }
    CRulerView* GetRuler(bool horizontal) const { return horizontal ? m_pTopRuler : m_pLeftRuler; }
    const std::vector<QAction*>& Accelerators() const { return m_accelerators; }
    // The steps of creation in the order they ran.
    const QStringList& CreationSteps() const { return m_creationSteps; }

    QDockWidget* m_wndSymbolLibrary = nullptr;
    QDockWidget* m_wndLayerManager = nullptr;
    QDockWidget* m_wndShapeLibrary = nullptr;
    QDockWidget* m_wndColorTable = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A right click on the ribbon, the status bar, a pane's title or a tool bar: the window's
    // own menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CreateRibbon();
    bool CreateStatusBar();
    bool CreateDockingWindows();
    void CreateAccelerators();
    // Puts the panes and tool bars back where the last run left them.
    void RestoreDockState();
    void AddToolBarButton(QToolBar& bar, UINT id, const QString& label);
    // Puts `content` into the pane inside a scroller, so its size never forces the window's.
    void SetPaneContent(QDockWidget* pane, QWidget* content);
    QDockWidget* CreatePane(const char* caption, UINT id);
    void OnFocusChanged(QWidget* now);
    // Whether `watched` is a menu opened over this window (a popup, a ribbon drop-down).
    bool IsOwnMenu(const QObject* watched) const;
    CZeltoView* CurrentPage() const;

    CZeltoDoc* m_pDocument;
    CCmdTarget* m_pActiveView = nullptr;
    CZeltoView* m_pFocusedPage = nullptr;
    CHelpWindow* m_pHelpWindow = nullptr;
    CTabbedViewView* m_pTabView = nullptr;
    CFlatSplitterWnd* m_pSplitter = nullptr;
    CRulerCornerView* m_pCorner = nullptr;
    CRulerView* m_pTopRuler = nullptr;
    CRulerView* m_pLeftRuler = nullptr;
    CRibbonBar* m_wndRibbonBar = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    QLabel* m_paneCursor = nullptr;
    QLabel* m_paneObject = nullptr;
    std::vector<QAction*> m_accelerators;
    CIdleUpdateQueue m_updates;
    QStringList m_creationSteps;
    int m_nAutoSavePeriodMs = 0;
    CPresetTargets* m_pPresetTargets = nullptr;
    CDrawToolPageDlg* m_pShapeLibrary = nullptr;
    mutable CDragDropView* m_pSymbolLibrary = nullptr;
    std::vector<CToolBarsCustomizeDialog::ToolBar> m_userToolBarDescs;
    std::vector<QToolBar*> m_userToolBars;
    QPointer<CToolBarsCustomizeDialog> m_pToolBarsDialog;
};

extern CMainFrame* g_pMainFrame;
// The autosave period read when the frame was built, in minutes.
extern int g_nAutoSaveMinutes;

// Status pane 0 (2120): the pointer position; pane 1 (2121): the current object's position
// and size. Each pane is as wide as its text.
void SetStatusCursorText(CString text);
void SetStatusObjectText(CString text);
