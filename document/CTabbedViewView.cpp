#include "document/CTabbedViewView.h"

#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QTabBar>
#include <QTimer>

CTabbedViewView* g_pTabView = nullptr;

namespace {
const char* const kFirstPageName = "Page 1";
}

CTabbedViewView::CTabbedViewView(CZeltoDoc* document, QWidget* parent) : QTabWidget(parent), m_pDocument(document)
{
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
    connect(this, &QTabWidget::currentChanged, this, &CTabbedViewView::OnCurrentChanged);
}

CTabbedViewView::~CTabbedViewView()
{
    if (g_pTabView == this)
        g_pTabView = nullptr;
}

bool CTabbedViewView::OnCreate()
{
    CZeltoView* first = m_pDocument ? m_pDocument->GetPage(0) : nullptr;
    if (!first)
        return false;
    first->m_strPageName = CString(kFirstPageName);
    first->m_nPageIndex = 0;
    AddPageTab(first, count());
    m_pActivePage = first;
    g_pActiveView = first;
    m_pDocument->SetActivePage(0);
    return true;
}

CZeltoViewWidget* CTabbedViewView::AddPageTab(CZeltoView* view, int index)
{
    auto* widget = new CZeltoViewWidget(view);
    // The document may replace its pages (open, reset); the tabs follow once it is done.
    connect(widget, &CZeltoViewWidget::ViewGone, this, [this] {
        if (m_bSyncQueued)
            return;
        m_bSyncQueued = true;
        QTimer::singleShot(0, this, [this] { SyncTabs(); });
    });
    connect(widget, &CZeltoViewWidget::ScrollChanged, this, [this, widget] {
        if (currentWidget() == widget)
            emit ActivePageScrolled();
    });
    insertTab(index, widget, view->m_strPageName.ToQString());
    return widget;
}

void CTabbedViewView::SyncTabs()
{
    m_bSyncQueued = false;
    if (!m_pDocument)
        return;
    const QSignalBlocker blocker(this);
    for (int i = count() - 1; i >= 0; --i) {
        QWidget* w = widget(i);
        removeTab(i);
        delete w;
    }
    for (int i = 0; i < m_pDocument->GetPageCount(); ++i)
        AddPageTab(m_pDocument->GetPage(i), i);
    int active = m_pDocument->GetActivePageIndex();
    if (active < 0 || active >= count())
        active = 0;
    setCurrentIndex(active);
    OnActivateView(GetPageView(active));
}

CZeltoView* CTabbedViewView::GetPageView(int index) const
{
    CZeltoViewWidget* w = GetPageWidget(index);
    return w ? w->GetView() : nullptr;
}

CZeltoViewWidget* CTabbedViewView::GetPageWidget(int index) const
{
    return qobject_cast<CZeltoViewWidget*>(widget(index));
}

int CTabbedViewView::GetActivePageIndex() const
{
    for (int i = 0; i < count(); ++i)
        if (GetPageView(i) == m_pActivePage)
            return i;
    return 0;
}

void CTabbedViewView::OnCurrentChanged(int index) { OnActivateView(GetPageView(index)); }

void CTabbedViewView::OnActivateView(CZeltoView* view)
{
    m_pActivePage = view;
    if (!view)
        return;
    g_pActiveView = view;
    if (m_pDocument)
        for (int i = 0; i < m_pDocument->GetPageCount(); ++i)
            if (m_pDocument->GetPage(i) == view)
                m_pDocument->SetActivePage(i);
    emit ActivePageChanged(view);
}

bool CTabbedViewView::OnCmdMsg(UINT id, CmdMsgKind kind, CCmdUI* ui)
{
    if (DispatchOwn(id, kind, ui))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, kind, ui);
}
