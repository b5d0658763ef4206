// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::server
{

/// The server's worker threads: database work and password hashing of the served calls run
/// here, each thread with a database connection of its own (see Server::db()), so that one slow
/// request or login does not hold up the others.
class TESSARO_SERVER_EXPORT ArbeiterPool
{
public:
    /// Starts anzahl threads (at least one). `beimStart` runs once on every thread before it
    /// takes work (the thread's database connection opened ahead of the first call); the
    /// constructor returns when every thread has run it. It must not throw.
    explicit ArbeiterPool(int anzahl, const std::function<void()>& beimStart = {});
    /// Finishes the work handed in and ends the threads.
    ~ArbeiterPool();
    ArbeiterPool(const ArbeiterPool&) = delete;
    ArbeiterPool& operator=(const ArbeiterPool&) = delete;

    void ausführen(std::function<void()> arbeit);
    int anzahl() const { return int(m_threads.size()); }
    /// The threads waiting for work now.
    int schlafende();
    /// The number of threads when none is given: the cores, at least four.
    static int vorgabeAnzahl();

private:
    /// A thread waiting for work, woken by its own signal.
    struct Schläfer
    {
        std::condition_variable wecker;
        bool geweckt = false;
    };
    void schleife();

    std::mutex m_sperre;
    std::deque<std::function<void()>> m_arbeit;
    bool m_ende = false;
    std::vector<Schläfer*> m_schlafend; ///< threads waiting for work, the last to sleep at the end
    std::vector<std::thread> m_threads;
};

} // namespace platform::server
