// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/seiten_einlesen.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <thread>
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

/// The bytes written in by one call: about 0.1 ms of the kernel's work.
constexpr std::uintptr_t Stückgröße = 256 * 1024;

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

} // namespace

bool SeitenEinlesen(const void* anfang, std::size_t länge)
{
    if (anfang == nullptr || länge == 0)
        return false;
    // madvise takes whole pages: those lying wholly inside the range.
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto von = (reinterpret_cast<std::uintptr_t>(anfang) + seite - 1) & ~(seite - 1);
    const auto bis = (reinterpret_cast<std::uintptr_t>(anfang) + länge) & ~(seite - 1);
    if (bis <= von)
        return false;
    for (std::uintptr_t stück = von; stück < bis; stück += Stückgröße)
        if (::madvise(
                reinterpret_cast<void*>(stück), std::min<std::uintptr_t>(Stückgröße, bis - stück), MADV_POPULATE_WRITE)
            != 0)
            return false;
    return true;
}

void SeitenImHintergrundEinlesen(const void* anfang, std::size_t länge)
{
    if (anfang == nullptr || länge == 0)
        return;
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
}

void SeitenEinlesenAbwarten()
{
    einleser().abwarten();
}

} // namespace platform::os
