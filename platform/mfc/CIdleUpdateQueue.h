#pragma once
// Runs the update pass once the event loop is idle: any number of requests before it runs
// make one pass. RunNow serves the pass right away (before a menu or drop-down opens).
#include <QBasicTimer>
#include <QObject>
#include <functional>

class CIdleUpdateQueue : public QObject {
public:
    explicit CIdleUpdateQueue(std::function<void()> pass);

    void Request();
    void RunNow();
    bool IsPending() const { return m_timer.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> m_pass;
    QBasicTimer m_timer;
    bool m_running = false;
};
