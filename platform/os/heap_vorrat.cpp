// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/heap_vorrat.h"

#include "platform/os/seiten_einlesen.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace platform::os
{

namespace
{

/// glibc's padding of each growth of the heap top, put back once the store has been made.
constexpr int ÜblicherZuschlag = 128 * 1024;

/// Blocks below glibc's smallest mmap threshold (128 KiB), so that they come from the top of the
/// heap.
constexpr std::size_t Block = 64 * 1024;

/// The thresholds set so far, which malloc does not report: each is only ever raised, by one
/// thread at a time (the start's preparation, then the start heap's lock).
std::size_t trimSchwelle = 0;
std::size_t mmapSchwelle = 0;

void schwelleHeben(int parameter, std::size_t& stand, std::size_t wert)
{
    if (wert <= stand)
        return;
    stand = wert;
    ::mallopt(parameter, int(wert));
}

char* seitenAnfang(void* p)
{
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + seite - 1) & ~(seite - 1));
}

/// Grows the top of the heap by `zuwachs` in one step: the first block the top cannot serve
/// grows it by the padding; the blocks before came from the free memory below and from the top
/// (however much it holds: a window's room may lie free there still) and go back to it.
HeapVorrat obenAnfügen(std::size_t zuwachs)
{
    char* const vorher = static_cast<char*>(::sbrk(0));
    if (vorher == reinterpret_cast<char*>(-1))
        return {};
    const std::size_t höchstens = ::mallinfo2().keepcost / Block + 64;
    ::mallopt(M_TOP_PAD, int(zuwachs));
    std::vector<void*> blöcke;
    blöcke.reserve(höchstens);
    while (blöcke.size() < höchstens && ::sbrk(0) == vorher) {
        void* block = std::malloc(Block);
        if (block == nullptr)
            break;
        blöcke.push_back(block);
    }
    for (auto b = blöcke.rbegin(); b != blöcke.rend(); ++b)
        std::free(*b);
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
    schwelleHeben(M_TRIM_THRESHOLD, trimSchwelle, 2 * bytes + std::size_t(ÜblicherZuschlag));
    return obenAnfügen(bytes);
}

HeapVorrat HeapVorratAuffüllen(std::size_t frei)
{
    const std::size_t oben = ::mallinfo2().keepcost;
    if (frei == 0 || oben >= frei)
        return {};
    return obenAnfügen(frei - oben);
}

HeapVorrat HeapVorratFürBlock(std::size_t bytes)
{
    if (bytes == 0 || bytes >= GrößterHeapBlock)
        return {};
    schwelleHeben(M_MMAP_THRESHOLD, mmapSchwelle, std::min(2 * bytes, GrößterHeapBlock));
    // What the top holds free now and the block's room both stay through frees at the top.
    const std::size_t oben = ::mallinfo2().keepcost + bytes;
    schwelleHeben(M_TRIM_THRESHOLD, trimSchwelle, 2 * oben + std::size_t(ÜblicherZuschlag));
    return obenAnfügen(bytes);
}

bool HeapVorratEinlesen(const HeapVorrat& vorrat, std::size_t stück)
{
    return SeitenEinlesen(vorrat.anfang, vorrat.länge, stück);
}

} // namespace platform::os
