/*
 * Turns mouse events of a list into a drag driven through callbacks: a press on an item prepares
 * it, enough movement begins it, and the left button's release ends it. Filter returns true for
 * the events the drag uses up. PageUnder finds the page view that a global point falls on.
 */
#include "libraries/ListDragGesture.h"

#include "view/CZeltoView.h"

#include <QAbstractScrollArea>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

bool ListDragGesture::Filter(QListWidget* list, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // A drag whose release never came ends with the next press.
            m_cancel();
            // itemAt expects viewport coordinates, so the events must come from the list's
            // viewport.
            m_ptPress = e->position().toPoint();
            m_bPressOnItem = list->itemAt(m_ptPress) != nullptr;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Distance is the sum of both axes: 6 across and 4 down count as 10.
        if (!m_dragging() && m_bPressOnItem && (e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - m_ptPress).manhattanLength() >= QApplication::startDragDistance()) {
            m_begin();
            return true;
        }
        return m_dragging();
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        // Cleared even without a drag, so later moves need a new press on an item.
        m_bPressOnItem = false;
        if (!m_dragging())
            return false;
        m_release(e->globalPosition().toPoint());
        return true;
    }
    default: return false;
    }
}

CZeltoView* ListDragGesture::PageUnder(const QWidget& pane, QPoint global, QPoint& client)
{
    if (pane.rect().contains(pane.mapFromGlobal(global)))
        return nullptr;
    auto* page = dynamic_cast<CZeltoView*>(g_pActiveView);
    auto* window = page ? dynamic_cast<QAbstractScrollArea*>(page->GetWindow()) : nullptr;
    if (!window || !window->isVisible())
        return nullptr;
    // `client` is written even if the point proves to be outside the viewport; use it only with a
    // non-null result.
    client = window->viewport()->mapFromGlobal(global);
    return window->viewport()->rect().contains(client) ? page : nullptr;
}
