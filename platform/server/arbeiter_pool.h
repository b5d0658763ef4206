// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace platform::server
{

/// The server's worker threads: database work and password hashing of the served calls run
/// here, each thread with a database connection of its own (see Server::db()), so that one slow
/// request or login does not hold up the others.
///
/// A thread that has done its work waits a moment for the next before it sleeps (a client's
/// next call comes within some tens of microseconds), and work goes to the thread that slept
/// last: waking a sleeping thread was a good part of a short call's time.
class TESSARO_SERVER_EXPORT ArbeiterPool
{
public:
    /// Starts anzahl threads (at least one).
    explicit ArbeiterPool(int anzahl);
    /// Finishes the work handed in and ends the threads.
    ~ArbeiterPool();
    ArbeiterPool(const ArbeiterPool&) = delete;
    ArbeiterPool& operator=(const ArbeiterPool&) = delete;

    void ausführen(std::function<void()> arbeit);
    int anzahl() const { return int(m_threads.size()); }
    /// The number of threads when none is given: the cores, at least four.
    static int vorgabeAnzahl();

private:
    struct Schläfer
    {
        std::binary_semaphore wecker {0};
    };

    void schleife(Schläfer& ich);
    /// Waits up to the wait time for work without sleeping; true when some may be there.
    bool kurzWarten();

    std::mutex m_sperre;
    std::deque<std::function<void()>> m_arbeit;
    /// The work waiting, read without the lock by the threads that wait a moment.
    std::atomic<size_t> m_wartend {0};
    bool m_ende = false;
    int m_kreisend = 0; ///< threads waiting a moment for work, not asleep
    std::vector<Schläfer*> m_schlafend; ///< the last to fall asleep at the end
    std::vector<std::unique_ptr<Schläfer>> m_schläfer;
    std::vector<std::thread> m_threads;
};

} // namespace platform::server
