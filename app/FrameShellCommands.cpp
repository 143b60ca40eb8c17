// The frame's own shell commands: empty handlers, ribbon menu buttons, the in-place editor's
// cell dialogs, moving between panes and the help window.
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/FrameCommandTables.h"
#include "document/CTabbedViewView.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "text/CInplaceEditor.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QToolButton>

void CMainFrame::OnNothing(UINT) {}

void CMainFrame::OnCommandMenu(UINT id)
{
    auto* button = m_wndRibbonBar ? qobject_cast<QToolButton*>(m_wndRibbonBar->ControlWidget(id)) : nullptr;
    if (!button || !button->menu() || !button->isVisible())
        return;
    // Not exec: the menu's items come back as commands while the frame goes on.
    button->menu()->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

void CMainFrame::OnCellEditorDialog(UINT id)
{
    // The editor marks the document itself when a command changes the cell.
    if (EvaluateEnableTest(EnableTest::FormCellUnderEdit, CurrentPage()).enable.value_or(false))
        g_pInplaceEditor->OnCommand(int32_t(id));
}

void CMainFrame::OnNextPane(UINT id)
{
    // The page tabs first, then the docked panes in the order they were made.
    std::vector<QWidget*> panes;
    if (m_pTabView && m_pTabView->isVisible())
        panes.push_back(m_pTabView);
    for (QDockWidget* dock : {m_wndShapeLibrary, m_wndSymbolLibrary, m_wndColorTable, m_wndLayerManager})
        if (dock && dock->isVisible())
            panes.push_back(dock);
    if (panes.empty())
        return;
    int current = -1;
    for (QWidget* w = QApplication::focusWidget(); w && current < 0; w = w->parentWidget())
        for (size_t i = 0; i < panes.size(); ++i)
            if (panes[i] == w)
                current = int(i);
    const int count = int(panes.size());
    const int next = current < 0 ? 0 : (current + (id == ID_PREV_PANE ? count - 1 : 1)) % count;
    QWidget* target = panes[size_t(next)];
    if (auto* dock = qobject_cast<QDockWidget*>(target)) {
        dock->raise();
        target = dock->widget() ? dock->widget() : dock;
    } else if (m_pTabView->currentWidget()) {
        target = m_pTabView->currentWidget();
    }
    target->setFocus(Qt::TabFocusReason);
}

void CMainFrame::OnHelp(UINT id)
{
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(this);
    switch (id) {
    case 57666: m_pHelpWindow->Open(CHelpWindow::Start::Index); break;
    case 57667: m_pHelpWindow->Open(CHelpWindow::Start::Search); break;
    case ID_CONTEXT_HELP:
        if (m_wndRibbonBar && m_wndRibbonBar->ActiveCategory() >= 0) {
            m_pHelpWindow->OpenTopic(m_wndRibbonBar->CategoryLabel(m_wndRibbonBar->ActiveCategory()));
            break;
        }
        [[fallthrough]];
    default: m_pHelpWindow->Open(CHelpWindow::Start::Contents); break;
    }
}
