// SPDX-License-Identifier: GPL-3.0-or-later
// The heap a program's start grows into, prepared at once: its top grown in one step and kept,
// and its pages written in by one system call instead of a page fault each.
#pragma once

#include "platform/os/os_export.h"
#include "platform/os/seiten_einlesen.h"

#include <cstddef>

namespace platform::os
{

/// The part of the heap `HeapVorratAnlegen` added: free memory at its top that the next
/// allocations are served from.
struct HeapVorrat
{
    char* anfang = nullptr;
    std::size_t länge = 0;
};

/// Grows the top of the heap by about `bytes` in one step and keeps it there: the trim
/// threshold is raised above it, so that a free at the top does not hand it back and a later
/// allocation fault the same pages in anew. Empty where `bytes` is 0 or the heap did not grow.
TESSARO_OS_EXPORT HeapVorrat HeapVorratAnlegen(std::size_t bytes);

/// Grows the top of the heap so that about `frei` bytes lie free there, if less does (a store
/// `HeapVorratAnlegen` made that the program has used up); the part it added, or empty.
TESSARO_OS_EXPORT HeapVorrat HeapVorratAuffüllen(std::size_t frei);

/// Grows the top of the heap by about `bytes` for one large block the program is about to
/// allocate (a window's picture), so that it comes from pages that can be written in ahead:
/// malloc's mmap threshold is raised above the block (to twice its size, for a window that grows
/// before its first paint), which would else get a mapping of its own whose pages its first
/// writes fault in one by one, and the trim threshold above what the top then holds free, so
/// that a free at the top does not hand the room back. Empty where `bytes` is 0, the block is
/// too large for the heap (`GrößterHeapBlock`) or the heap did not grow.
TESSARO_OS_EXPORT HeapVorrat HeapVorratFürBlock(std::size_t bytes);

/// The largest mmap threshold malloc takes (32 MiB on 64-bit systems): a block from that size on
/// always gets a mapping of its own.
inline constexpr std::size_t GrößterHeapBlock = 32 * 1024 * 1024;

/// Writes the pages of `vorrat` in (MADV_POPULATE_WRITE, in pieces of `stück` bytes:
/// `SeitenEinlesen`): the kernel zeroes them, which costs about half of a page fault per page; the
/// contents stay as they are. False where the kernel cannot (before Linux 5.14) or the range is
/// empty.
TESSARO_OS_EXPORT bool HeapVorratEinlesen(const HeapVorrat& vorrat, std::size_t stück = SeitenStück);

} // namespace platform::os
