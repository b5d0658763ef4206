// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/heap_vorrat.h"

#include "platform/os/seiten_einlesen.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace platform::os
{

namespace
{

/// glibc's padding of each growth of the heap top, put back once the store has been made.
constexpr int ÜblicherZuschlag = 128 * 1024;

/// Blocks below glibc's smallest mmap threshold (128 KiB), so that they come from the top of the
/// heap.
constexpr std::size_t Block = 64 * 1024;

char* seitenAnfang(void* p)
{
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + seite - 1) & ~(seite - 1));
}

/// Grows the top of the heap by `zuwachs` in one step: the first block the top cannot serve
/// grows it by the padding; the blocks before came from the top and go back to it.
HeapVorrat obenAnfügen(std::size_t zuwachs)
{
    char* const vorher = static_cast<char*>(::sbrk(0));
    if (vorher == reinterpret_cast<char*>(-1))
        return {};
    ::mallopt(M_TOP_PAD, int(zuwachs));
    std::array<void*, 64> blöcke {};
    std::size_t genommen = 0;
    while (genommen < blöcke.size() && ::sbrk(0) == vorher) {
        blöcke[genommen] = std::malloc(Block);
        if (blöcke[genommen] == nullptr)
            break;
        ++genommen;
    }
    for (std::size_t i = genommen; i > 0; --i)
        std::free(blöcke[i - 1]);
    ::mallopt(M_TOP_PAD, ÜblicherZuschlag);
    char* const nachher = static_cast<char*>(::sbrk(0));
    char* const anfang = seitenAnfang(vorher);
    if (nachher == reinterpret_cast<char*>(-1) || nachher <= anfang)
        return {};
    return {anfang, std::size_t(nachher - anfang)};
}

} // namespace

HeapVorrat HeapVorratAnlegen(std::size_t bytes)
{
    if (bytes == 0)
        return {};
    // The threshold well above the store: a free that leaves it at the top keeps it.
    ::mallopt(M_TRIM_THRESHOLD, int(2 * bytes + std::size_t(ÜblicherZuschlag)));
    return obenAnfügen(bytes);
}

HeapVorrat HeapVorratAuffüllen(std::size_t frei)
{
    const std::size_t oben = ::mallinfo2().keepcost;
    if (frei == 0 || oben >= frei)
        return {};
    return obenAnfügen(frei - oben);
}

bool HeapVorratEinlesen(const HeapVorrat& vorrat, std::size_t stück)
{
    return SeitenEinlesen(vorrat.anfang, vorrat.länge, stück);
}

} // namespace platform::os
