// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/arbeiter_pool.h"

#include <QtGlobal>

#include <chrono>

namespace platform::server
{

namespace
{

/// How long a thread waits for the next work before it sleeps: 100 µs, or the microseconds in
/// TESSARO_ARBEITER_WARTEN_US (0: it sleeps at once).
std::chrono::microseconds kurzeWartezeit()
{
    static const std::chrono::microseconds zeit = [] {
        bool gesetzt = false;
        const int us = qEnvironmentVariableIntValue("TESSARO_ARBEITER_WARTEN_US", &gesetzt);
        return std::chrono::microseconds(gesetzt && us >= 0 ? us : 100);
    }();
    return zeit;
}

void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

ArbeiterPool::ArbeiterPool(int anzahl)
{
    for (int i = 0; i < std::max(1, anzahl); ++i)
        m_schläfer.push_back(std::make_unique<Schläfer>());
    for (const auto& s : m_schläfer)
        m_threads.emplace_back([this, ich = s.get()] { schleife(*ich); });
}

ArbeiterPool::~ArbeiterPool()
{
    std::vector<Schläfer*> wecken;
    {
        const std::lock_guard sperre(m_sperre);
        m_ende = true;
        wecken.swap(m_schlafend);
    }
    for (Schläfer* s : wecken)
        s->wecker.release();
    for (std::thread& t : m_threads)
        t.join();
}

int ArbeiterPool::vorgabeAnzahl()
{
    return std::max(4, int(std::thread::hardware_concurrency()));
}

void ArbeiterPool::ausführen(std::function<void()> arbeit)
{
    Schläfer* wecken = nullptr;
    {
        const std::lock_guard sperre(m_sperre);
        m_arbeit.push_back(std::move(arbeit));
        m_wartend.store(m_arbeit.size(), std::memory_order_release);
        // A thread waiting a moment takes the work without being woken; a busy one takes it
        // when it is done; a sleeping one is woken only for work nobody else will take.
        if (m_arbeit.size() > size_t(m_kreisend) && !m_schlafend.empty()) {
            wecken = m_schlafend.back();
            m_schlafend.pop_back();
        }
    }
    if (wecken)
        wecken->wecker.release();
}

bool ArbeiterPool::kurzWarten()
{
    const auto wartezeit = kurzeWartezeit();
    if (wartezeit.count() == 0)
        return false;
    const auto bis = std::chrono::steady_clock::now() + wartezeit;
    for (int i = 1;; ++i) {
        if (m_wartend.load(std::memory_order_acquire) > 0)
            return true;
        pause();
        if (i % 16 == 0 && std::chrono::steady_clock::now() >= bis)
            return false;
    }
}

void ArbeiterPool::schleife(Schläfer& ich)
{
    std::unique_lock sperre(m_sperre);
    for (;;) {
        if (!m_arbeit.empty()) {
            std::function<void()> arbeit = std::move(m_arbeit.front());
            m_arbeit.pop_front();
            m_wartend.store(m_arbeit.size(), std::memory_order_release);
            sperre.unlock();
            arbeit();
            arbeit = nullptr; // what the work held ends before the thread waits again
            sperre.lock();
            if (!m_arbeit.empty())
                continue;
            ++m_kreisend;
            sperre.unlock();
            kurzWarten();
            sperre.lock();
            --m_kreisend;
            continue;
        }
        if (m_ende)
            return;
        m_schlafend.push_back(&ich);
        sperre.unlock();
        ich.wecker.acquire();
        sperre.lock();
    }
}

} // namespace platform::server
