// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/connect_ahead.h"

#include "platform/ipc/connection_p.h"
#include "platform/ipc/remote_classes_p.h"
#include "platform/os/event_log.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <mutex>

namespace platform::ipc
{

namespace
{

struct StartThread
{
    std::mutex mutex;
    std::unique_ptr<QThread> thread;
    /// The work for the main thread's wait for the thread (StartWartenNutzen), and that thread.
    std::function<void()> warten;
    QThread* wartender = nullptr;
};

StartThread& startThread()
{
    // Never destroyed: its end is waited for before the application goes.
    static auto* s = new StartThread;
    return *s;
}

} // namespace

void connectAhead(std::function<void()> work)
{
    finishConnectingAhead();
    // The main thread is known to Qt before the other thread exists.
    QThread* main = QThread::currentThread();
    StartThread& s = startThread();
    std::lock_guard lock(s.mutex);
    s.thread.reset(QThread::create([work = std::move(work), main] {
        setStartThread(true);
        try {
            work();
        } catch (...) {
            platform::os::ausnahmeProtokollieren(QStringLiteral("Arbeit im Voraus"));
            // the work keeps its own errors; nothing may leave the thread
        }
        handOverSharedConnections(main);
        setStartThread(false);
    }));
    s.thread->setObjectName(QStringLiteral("Tessaro Anmeldung"));
    s.thread->start();
    // The application's end waits for the thread too, also when nobody asked for a connection.
    qAddPostRoutine(finishConnectingAhead);
}

void finishConnectingAhead()
{
    if (isStartThread())
        return;
    StartThread& s = startThread();
    std::unique_ptr<QThread> thread;
    std::function<void()> warten;
    {
        std::lock_guard lock(s.mutex);
        thread = std::move(s.thread);
        if (s.wartender == QThread::currentThread()) {
            warten = std::exchange(s.warten, nullptr);
            s.wartender = nullptr;
        }
    }
    if (thread) {
        // The thread still runs: its end is waited for anyway, the work is done meanwhile.
        if (warten && !thread->isFinished())
            warten();
        thread->wait();
        takeOverSharedConnections();
    }
}

void StartWartenNutzen(std::function<void()> arbeit)
{
    StartThread& s = startThread();
    std::lock_guard lock(s.mutex);
    s.warten = std::move(arbeit);
    s.wartender = s.warten ? QThread::currentThread() : nullptr;
}

bool connectingAhead()
{
    StartThread& s = startThread();
    std::lock_guard lock(s.mutex);
    return s.thread && !s.thread->isFinished();
}

} // namespace platform::ipc
