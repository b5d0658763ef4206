// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/arbeiter_pool.h"

namespace platform::server
{

ArbeiterPool::ArbeiterPool(int anzahl)
{
    for (int i = 0; i < std::max(1, anzahl); ++i)
        m_threads.emplace_back([this] { schleife(); });
}

ArbeiterPool::~ArbeiterPool()
{
    {
        const std::lock_guard sperre(m_sperre);
        m_ende = true;
    }
    m_wecker.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

int ArbeiterPool::vorgabeAnzahl()
{
    return std::max(4, int(std::thread::hardware_concurrency()));
}

void ArbeiterPool::ausführen(std::function<void()> arbeit)
{
    bool wecken = false;
    {
        const std::lock_guard sperre(m_sperre);
        m_arbeit.push_back(std::move(arbeit));
        // A thread that is busy takes the work when it is done; only a sleeping one is woken.
        wecken = m_schlafend > 0;
    }
    if (wecken)
        m_wecker.notify_one();
}

void ArbeiterPool::schleife()
{
    for (;;) {
        std::function<void()> arbeit;
        {
            std::unique_lock sperre(m_sperre);
            ++m_schlafend;
            m_wecker.wait(sperre, [this] { return m_ende || !m_arbeit.empty(); });
            --m_schlafend;
            if (m_arbeit.empty())
                return;
            arbeit = std::move(m_arbeit.front());
            m_arbeit.pop_front();
        }
        arbeit();
    }
}

} // namespace platform::server
