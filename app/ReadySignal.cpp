#include "app/ReadySignal.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <ctime>

bool ReadySignal::WatchIfAsked(QWidget* window)
{
    if (!window || qEnvironmentVariableIsEmpty(kVariable))
        return false;
    new ReadySignal(window);
    return true;
}

ReadySignal::ReadySignal(QWidget* window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
    // The dispatcher is about to block: every event queued so far, the paint included, is done.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &ReadySignal::OnIdle);
}

bool ReadySignal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_window && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_window)
        m_bPainted = true;
    return QObject::eventFilter(watched, event);
}

void ReadySignal::OnIdle()
{
    if (m_bDone || !m_bPainted || !m_window || !m_window->isVisible() || !m_window->windowHandle() ||
        !m_window->windowHandle()->isExposed())
        return;
    m_bDone = true;
    const qint64 now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The process's processor time so far, which a loaded machine does not stretch.
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const qint64 cpuUs = qint64(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000;
    const QByteArray line = "ready " + QByteArray::number(now) + " " + QByteArray::number(cpuUs) + "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    qApp->removeEventFilter(this);
    // Straight out of the loop: an unmodified document has nothing to ask about.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
