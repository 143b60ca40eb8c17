#pragma once
// The page tabs: one tab per page of the document, in page order, each showing its page view.
// The page of the active tab is the current page (g_pActiveView). Commands reach the tab
// view's own map, then the document.
#include "platform/mfc/CCmdTarget.h"

#include <QTabWidget>

#include <functional>

class CZeltoDoc;
class QPrinter;
class CDC;
class CZeltoView;
class CZeltoViewWidget;

class CTabbedViewView : public QTabWidget, public CCmdTarget {
    Q_OBJECT
public:
    CTabbedViewView(CZeltoDoc* document, QWidget* parent = nullptr);
    ~CTabbedViewView() override;

    // Creation: the document's first page becomes the tab "Page 1", page index 0, and the
    // current page. False when there is no document or page.
    bool OnCreate();
    // Makes the tabs follow the document's pages again (after the document replaced them):
    // one tab per page, labelled with the page's name; the active page stays when it still
    // exists, else tab 0 becomes active.
    void SyncTabs();

    // Stores the page of the activated tab as the current page.
    void OnActivateView(CZeltoView* view);
    // Tab index of the active page, 0 when it is not found.
    int GetActivePageIndex() const;
    int GetPageCount() const { return count(); }
    CZeltoView* GetPageView(int index) const;
    CZeltoViewWidget* GetPageWidget(int index) const;

    // Page-tab commands (the tab's context menu).
    void OnAddPage();
    void OnInsertPageBefore();
    void OnInsertPageAfter();
    void OnRenamePage();
    void OnDeletePage();
    // The "PageTab" menu at a global point.
    void OnContextMenu(const QPoint& globalPos);

    // Printing: every page on one job, in tab order, each drawn by its page view, after the
    // print dialog. PrintPagesTo prints onto `printer` without a dialog and returns the
    // number of pages printed (-1 when the job failed).
    void PrintAllPages();
    int PrintPagesTo(QPrinter& printer);
    // The preview shows every page as the PDF output draws it, without editing handles, one
    // page unit to a 96th of an inch, made smaller when it would not fit the paper.
    // PreviewPagesTo draws those pages onto `printer`; its result is PrintPagesTo's.
    void PrintPreview();
    int PreviewPagesTo(QPrinter& printer);

    bool OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui) override;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    static const MessageMap s_messageMap;

    CZeltoView* m_pActivePage = nullptr;

signals:
    // The current page changed (the frame's rulers and panes follow).
    void ActivePageChanged(CZeltoView* view);
    // The page of the active tab scrolled or zoomed.
    void ActivePageScrolled();
    // A page's status-bar text changed: pane 0 the pointer position, 1 the current object.
    void StatusTextChanged(int pane, const QString& text);

private:
    int PrintPagesWith(QPrinter& printer, const std::function<void(CZeltoView&, CDC&)>& drawPage);

    CZeltoViewWidget* AddPageTab(CZeltoView* view, int index);
    void OnCurrentChanged(int index);
    // A new page at `index`, named "new page", its tab active, scrolled to (650, 1050).
    void NewPageAt(int index);
    void ActivateTab(int index);

    CZeltoDoc* m_pDocument;
    bool m_bSyncQueued = false;
};

extern CTabbedViewView* g_pTabView;
