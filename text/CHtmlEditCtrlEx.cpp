#include "text/CHtmlEditCtrlEx.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>

void CHtmlEditCtrlEx::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_bContextMenu) {
        CHtmlEditCtrl::contextMenuEvent(event);
        return;
    }
    event->accept();
}

void CHtmlEditCtrlEx::mousePressEvent(QMouseEvent* event)
{
    if (!m_bContextMenu && event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    CHtmlEditCtrl::mousePressEvent(event);
}

void CHtmlEditCtrlEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bContextMenu && event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    CHtmlEditCtrl::mouseDoubleClickEvent(event);
}

void CHtmlEditCtrlEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bContextMenu || event->button() != Qt::RightButton) {
        CHtmlEditCtrl::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (QWidget* parent = parentWidget()) {
        const QPoint global = event->globalPosition().toPoint();
        QContextMenuEvent request(QContextMenuEvent::Mouse, parent->mapFromGlobal(global), global);
        QCoreApplication::sendEvent(parent, &request);
    }
}
