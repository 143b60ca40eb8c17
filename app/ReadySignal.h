#pragma once
// A start-up probe for benchmarks and scripts: with ZELTO_QUIT_WHEN_READY set, the program
// prints "ready <microseconds since the epoch> <processor microseconds of the process>" on
// standard output the first time its event loop waits for input with the main window shown
// and painted, then quits. Unset, nothing is watched.
#include <QObject>
#include <QPointer>

class QWidget;

class ReadySignal : public QObject {
public:
    // Watches `window` when the variable is set; returns whether it is.
    static bool WatchIfAsked(QWidget* window);

    static constexpr const char* kVariable = "ZELTO_QUIT_WHEN_READY";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReadySignal(QWidget* window);
    void OnIdle();

    QPointer<QWidget> m_window;
    bool m_bPainted = false;
    bool m_bDone = false;
};
