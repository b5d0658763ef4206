// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/seiten_einlesen.h"

#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace platform::os
{

namespace
{

/// The whole pages inside the range: their start, and their length (0 where there is none).
struct Seiten
{
    void* anfang = nullptr;
    std::size_t länge = 0;
};

Seiten ganzeSeiten(const void* anfang, std::size_t länge)
{
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto von = reinterpret_cast<std::uintptr_t>(anfang);
    if (anfang == nullptr || länge == 0 || von + länge < von)
        return {};
    const std::uintptr_t erste = (von + seite - 1) & ~(seite - 1);
    const std::uintptr_t ende = (von + länge) & ~(seite - 1);
    if (ende <= erste)
        return {};
    return {reinterpret_cast<void*>(erste), std::size_t(ende - erste)};
}

} // namespace

bool SeitenEinlesen(const void* anfang, std::size_t länge)
{
    const Seiten s = ganzeSeiten(anfang, länge);
    return s.länge > 0 && ::madvise(s.anfang, s.länge, MADV_POPULATE_WRITE) == 0;
}

bool SeitenImHintergrundEinlesen(const void* anfang, std::size_t länge)
{
    const Seiten s = ganzeSeiten(anfang, länge);
    if (s.länge == 0)
        return false;
    try {
        std::thread([s] { ::madvise(s.anfang, s.länge, MADV_POPULATE_WRITE); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the pages are faulted in where they are first written.
        return false;
    }
    return true;
}

} // namespace platform::os
