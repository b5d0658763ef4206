// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/arbeiter_pool.h"

#include <latch>
#include <utility>

namespace platform::server
{

ArbeiterPool::ArbeiterPool(int anzahl, const std::function<void()>& beimStart)
{
    const int threads = std::max(1, anzahl);
    std::latch gestartet(threads);
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this, &beimStart, &gestartet] {
            if (beimStart)
                beimStart();
            gestartet.count_down();
            schleife();
        });
    gestartet.wait();
}

ArbeiterPool::~ArbeiterPool()
{
    {
        const std::lock_guard sperre(m_sperre);
        m_ende = true;
        for (Schläfer* s : std::exchange(m_schlafend, {})) {
            s->geweckt = true;
            s->wecker.notify_one();
        }
    }
    for (std::thread& t : m_threads)
        t.join();
}

int ArbeiterPool::vorgabeAnzahl()
{
    return std::max(4, int(std::thread::hardware_concurrency()));
}

int ArbeiterPool::schlafende()
{
    const std::lock_guard sperre(m_sperre);
    return int(m_schlafend.size());
}

void ArbeiterPool::ausführen(std::function<void()> arbeit)
{
    const std::lock_guard sperre(m_sperre);
    m_arbeit.push_back(std::move(arbeit));
    // A thread that is busy takes the work when it is done; only a sleeping one is woken, the
    // one that went to sleep last. Woken in turn, a client's calls went round all threads one
    // by one, each with its database connection's pages dropped since its last call (any
    // write of another connection drops them) and its caches cold; the thread that served the
    // last call has them warm. Notified under the lock, as the sleeper's wake-up lives on its
    // thread.
    if (!m_schlafend.empty()) {
        Schläfer* s = m_schlafend.back();
        m_schlafend.pop_back();
        s->geweckt = true;
        s->wecker.notify_one();
    }
}

void ArbeiterPool::schleife()
{
    Schläfer ich;
    std::unique_lock sperre(m_sperre);
    for (;;) {
        while (!m_ende && m_arbeit.empty()) {
            ich.geweckt = false;
            m_schlafend.push_back(&ich);
            // Whoever wakes the thread takes it off the sleepers first.
            ich.wecker.wait(sperre, [&ich] { return ich.geweckt; });
        }
        if (m_arbeit.empty())
            return;
        std::function<void()> arbeit = std::move(m_arbeit.front());
        m_arbeit.pop_front();
        sperre.unlock();
        arbeit();
        // The work's captures are freed before the lock is taken again.
        arbeit = nullptr;
        sperre.lock();
    }
}

} // namespace platform::server
