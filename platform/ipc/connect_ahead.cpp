// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/connect_ahead.h"

#include "platform/ipc/connection_p.h"
#include "platform/ipc/remote_classes_p.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <deque>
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
    /// Questions handed to the thread while it serves them, and whether its end is waited for.
    std::condition_variable changed;
    std::deque<std::function<void()>> questions;
    /// From the thread's start until its work has returned or no more questions come.
    bool accepting = false;
    bool finishing = false;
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
    s.finishing = false;
    s.accepting = true;
    s.questions.clear();
    s.thread.reset(QThread::create([work = std::move(work), main] {
        setStartThread(true);
        try {
            work();
        } catch (...) {
            // the work keeps its own errors; nothing may leave the thread
        }
        {
            // Questions its work did not serve are dropped.
            StartThread& s = startThread();
            std::lock_guard lock(s.mutex);
            s.accepting = false;
            s.questions.clear();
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
    {
        std::lock_guard lock(s.mutex);
        // A thread that serves questions ends with the one under way.
        s.finishing = true;
        s.questions.clear();
        s.changed.notify_all();
        thread = std::move(s.thread);
    }
    if (thread) {
        thread->wait();
        takeOverSharedConnections();
    }
}

bool connectingAhead()
{
    StartThread& s = startThread();
    std::lock_guard lock(s.mutex);
    return s.thread && !s.thread->isFinished();
}

void serveStartThreadQuestions()
{
    if (!isStartThread())
        return;
    StartThread& s = startThread();
    std::unique_lock lock(s.mutex);
    while (!s.finishing) {
        s.changed.wait(lock, [&s] { return s.finishing || !s.questions.empty() || !s.accepting; });
        if (s.finishing || s.questions.empty())
            break;
        std::function<void()> question = std::move(s.questions.front());
        s.questions.pop_front();
        lock.unlock();
        try {
            question();
        } catch (...) {
            // a question keeps its own errors, as the start's work does
        }
        lock.lock();
    }
    s.questions.clear();
}

bool askOnStartThread(std::function<void()> question)
{
    StartThread& s = startThread();
    std::lock_guard lock(s.mutex);
    if (!s.accepting || s.finishing || !question)
        return false;
    s.questions.push_back(std::move(question));
    s.changed.notify_all();
    return true;
}

void endStartThreadQuestions()
{
    StartThread& s = startThread();
    std::lock_guard lock(s.mutex);
    s.accepting = false;
    s.changed.notify_all();
}

} // namespace platform::ipc
