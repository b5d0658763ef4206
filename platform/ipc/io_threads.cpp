// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/io_threads.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace platform::ipc
{

IoThreads::IoThreads(int count)
{
    count = std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("tessaro-io-%1").arg(i + 1));
        auto context = std::make_unique<QObject>();
        context->moveToThread(thread.get());
        thread->start();
        m_threads.push_back(std::move(thread));
        m_contexts.push_back(std::move(context));
    }
}

IoThreads::~IoThreads()
{
    stop();
    m_contexts.clear();
    m_threads.clear();
}

QObject* IoThreads::next()
{
    const size_t i = m_next;
    m_next = (m_next + 1) % m_contexts.size();
    if (!m_threads[i]->isRunning())
        m_threads[i]->start(); // the server listens again after a close
    return m_contexts[i].get();
}

void IoThreads::stop()
{
    for (size_t i = 0; i < m_threads.size(); ++i) {
        QThread& thread = *m_threads[i];
        if (!thread.isRunning())
            continue;
        // Events are delivered in the order they were posted: once this one has run, so has
        // everything posted before it (the connections' last deletions among them).
        QMetaObject::invokeMethod(
            m_contexts[i].get(), [] {}, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    // What came for a thread after its end (answers of calls that were still running) goes
    // here: its connection is gone.
    for (const auto& context : m_contexts)
        QCoreApplication::removePostedEvents(context.get());
}

} // namespace platform::ipc
