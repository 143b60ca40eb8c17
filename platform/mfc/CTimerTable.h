#pragma once
// The timers of one command target: one QBasicTimer per id, delivered through a callback.
// Starting an id that runs restarts it with the new period.
#include "platform/mfc/WinTypes.h"

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <map>

class CTimerTable : public QObject {
public:
    explicit CTimerTable(std::function<void(UINT)> onTimer);
    ~CTimerTable() override;

    void Start(UINT id, UINT elapseMs);
    bool Stop(UINT id);
    bool IsActive(UINT id) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void(UINT)> m_onTimer;
    std::map<UINT, QBasicTimer> m_timers;
};
