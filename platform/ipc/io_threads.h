// SPDX-License-Identifier: GPL-3.0-or-later
// The threads a server reads, decodes and answers its connections on, instead of the GUI thread.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QThread;

namespace platform::ipc
{

/// A few threads with an event loop each; every connection of a server lives on one of them
/// (its socket, its timers, its requests and answers), so that many clients are not served
/// by one thread's reading and writing.
class IoThreads
{
public:
    /// Starts count threads (at least one).
    explicit IoThreads(int count);
    /// Ends the threads (see stop()).
    ~IoThreads();
    IoThreads(const IoThreads&) = delete;
    IoThreads& operator=(const IoThreads&) = delete;

    /// An object living on the thread the next connection goes to, by turns: the context of
    /// what is posted to that thread.
    QObject* next();
    /// Runs what was posted to the threads up to now, then ends them, and drops what was posted
    /// to threads that had ended; called on the thread that made them. Their contexts stay
    /// (worker threads may still post answers to them) until the destructor; next() starts a
    /// thread again.
    void stop();

private:
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<std::unique_ptr<QObject>> m_contexts;
    size_t m_next = 0;
};

} // namespace platform::ipc
