#include "platform/mfc/CIdleUpdateQueue.h"

#include <QTimerEvent>

CIdleUpdateQueue::CIdleUpdateQueue(std::function<void()> pass) : m_pass(std::move(pass)) {}

void CIdleUpdateQueue::Request()
{
    if (!m_timer.isActive())
        m_timer.start(0, this);
}

void CIdleUpdateQueue::RunNow()
{
    m_timer.stop();
    // A pass that requests another one (a handler changing state) does not recurse.
    if (m_running)
        return;
    m_running = true;
    m_pass();
    m_running = false;
}

void CIdleUpdateQueue::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    RunNow();
}
