// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/seiten_einlesen.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace platform::os
{

namespace
{

/// The pause between two pieces. Each call holds the process's memory map for reading, and a
/// thread that changes the map (malloc growing the heap, a library loaded) waits for it; Linux
/// lets a reader take the map again ahead of a writer that waits, until the writer has waited
/// some milliseconds, so pieces called back to back kept the main thread waiting for whole
/// ranges (up to 2.7 ms for one mmap). Woken when a piece ends, the writer takes the map within
/// the pause.
constexpr long PauseNs = 40'000;

/// A pause of about `PauseNs`: timers of the calling thread may end late by its timer slack
/// (50 µs unless set), which is made 1 µs for the pause.
class Pause
{
public:
    Pause()
        : m_schlupf(::prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL))
    {
        if (m_schlupf > 0)
            ::prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
    }
    ~Pause()
    {
        if (m_schlupf > 0)
            ::prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(m_schlupf), 0UL, 0UL, 0UL);
    }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    void machen() const
    {
        const timespec dauer {0, PauseNs};
        ::clock_nanosleep(CLOCK_MONOTONIC, 0, &dauer, nullptr);
    }

private:
    int m_schlupf;
};

/// A thread writing one range in, and whether it is done.
struct Auftrag
{
    std::thread faden;
    std::shared_ptr<std::atomic<bool>> fertig;
};

/// The threads writing ranges in; those done are joined at the next range, the rest when the
/// program ends.
struct Einleser
{
    std::mutex sperre;
    std::vector<Auftrag> aufträge;
    ~Einleser() { abwarten(); }
    void abwarten()
    {
        std::vector<Auftrag> laufend;
        {
            const std::lock_guard<std::mutex> gesperrt(sperre);
            laufend.swap(aufträge);
        }
        for (Auftrag& a : laufend)
            a.faden.join();
    }
};

Einleser& einleser()
{
    static Einleser e;
    return e;
}

/// The pages lying wholly inside the range: [von, bis) and the page size; bis <= von for none.
struct GanzeSeiten
{
    std::uintptr_t von;
    std::uintptr_t bis;
    std::uintptr_t seite;
};

GanzeSeiten ganzeSeiten(const void* anfang, std::size_t länge)
{
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    if (anfang == nullptr || länge == 0)
        return {0, 0, seite};
    const auto von = (reinterpret_cast<std::uintptr_t>(anfang) + seite - 1) & ~(seite - 1);
    const auto bis = (reinterpret_cast<std::uintptr_t>(anfang) + länge) & ~(seite - 1);
    return {von, bis, seite};
}

} // namespace

bool SeitenDa(const void* anfang, std::size_t länge)
{
    const auto [von, bis, seite] = ganzeSeiten(anfang, länge);
    if (bis <= von)
        return false;
    // One byte a page; a window's drawing memory of a few MB has some hundred pages.
    std::vector<unsigned char> karte((bis - von) / seite);
    if (::mincore(reinterpret_cast<void*>(von), bis - von, karte.data()) != 0)
        return false;
    return std::all_of(karte.begin(), karte.end(), [](unsigned char c) { return (c & 1) != 0; });
}

bool SeitenEinlesen(const void* anfang, std::size_t länge, std::size_t stück)
{
    // madvise takes whole pages: those lying wholly inside the range.
    const auto [von, bis, seite] = ganzeSeiten(anfang, länge);
    if (bis <= von)
        return false;
    // Whole pages a piece, at least one.
    const std::uintptr_t stückGröße = std::max<std::uintptr_t>(seite, stück & ~(seite - 1));
    if (bis - von <= stückGröße)
        return ::madvise(reinterpret_cast<void*>(von), bis - von, MADV_POPULATE_WRITE) == 0;
    const Pause pause;
    for (std::uintptr_t teil = von; teil < bis; teil += stückGröße) {
        if (teil != von)
            pause.machen();
        if (::madvise(
                reinterpret_cast<void*>(teil), std::min<std::uintptr_t>(stückGröße, bis - teil), MADV_POPULATE_WRITE)
            != 0)
            return false;
    }
    return true;
}

bool SeitenImHintergrundEinlesen(const void* anfang, std::size_t länge)
{
    // A range without a whole page has nothing to write in; one whose pages are all there
    // already (the heap hands out memory again that was written before) needs no thread.
    const GanzeSeiten ganze = ganzeSeiten(anfang, länge);
    if (ganze.bis <= ganze.von || SeitenDa(anfang, länge))
        return false;
    Einleser& e = einleser();
    const std::lock_guard<std::mutex> gesperrt(e.sperre);
    const auto erledigt = std::stable_partition(
        e.aufträge.begin(), e.aufträge.end(), [](const Auftrag& a) { return !a.fertig->load(); });
    for (auto a = erledigt; a != e.aufträge.end(); ++a)
        a->faden.join();
    e.aufträge.erase(erledigt, e.aufträge.end());
    auto fertig = std::make_shared<std::atomic<bool>>(false);
    std::thread faden([anfang, länge, fertig] {
        // A range freed meanwhile answers ENOMEM; one handed out anew keeps its contents.
        SeitenEinlesen(anfang, länge);
        fertig->store(true);
    });
    e.aufträge.push_back({std::move(faden), std::move(fertig)});
    return true;
}

void SeitenEinlesenAbwarten()
{
    einleser().abwarten();
}

} // namespace platform::os
