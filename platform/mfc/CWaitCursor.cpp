/*
 * Pushes a wait cursor on Qt's override stack and pops it on destruction, but only if a
 * QGuiApplication existed at construction.
 */
#include "platform/mfc/CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_bActive = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    if (m_bActive)
        QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (m_bActive)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}
