/*
 * Keeps one QBasicTimer per id with this object as receiver, and turns the Qt timer number of an
 * arriving event back into the caller's id for the callback.
 */
#include "platform/mfc/CTimerTable.h"

#include <QTimerEvent>
#include <climits>

CTimerTable::CTimerTable(std::function<void(UINT)> onTimer) : m_onTimer(std::move(onTimer)) {}

CTimerTable::~CTimerTable()
{
    for (auto& [id, timer] : m_timers)
        timer.stop();
}

void CTimerTable::Start(UINT id, UINT elapseMs)
{
    // QBasicTimer takes a signed count of milliseconds, so longer periods are capped at INT_MAX,
    // about 24.8 days, instead of turning negative.
    const int ms = elapseMs > UINT(INT_MAX) ? INT_MAX : int(elapseMs);
    m_timers[id].start(ms, this);
}

bool CTimerTable::Stop(UINT id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    it->second.stop();
    m_timers.erase(it);
    return true;
}

bool CTimerTable::IsActive(UINT id) const
{
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second.isActive();
}

void CTimerTable::timerEvent(QTimerEvent* event)
{
    for (const auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            // The handler may kill or restart timers, so nothing of the table is used after it.
            const UINT fired = id;
            m_onTimer(fired);
            return;
        }
    }
    QObject::timerEvent(event);
}
