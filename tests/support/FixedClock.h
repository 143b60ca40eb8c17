#pragma once
// Today held at one date for as long as the object lives: the project charts, their dialogs
// and commands read today from the local clock.
#include "platform/mfc/SystemTime.h"

#include <QDateTime>

#include <functional>

class FixedClock {
public:
    explicit FixedClock(QDate today)
        : m_previous(SetLocalTimeSource([today] { return QDateTime(today, QTime(9, 30)); }))
    {
    }
    ~FixedClock() { SetLocalTimeSource(m_previous); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    std::function<QDateTime()> m_previous;
};
