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

/// Writes the pages of `vorrat` in (MADV_POPULATE_WRITE, in pieces of `stück` bytes:
/// `SeitenEinlesen`): the kernel zeroes them, which costs about half of a page fault per page; the
/// contents stay as they are. False where the kernel cannot (before Linux 5.14) or the range is
/// empty.
TESSARO_OS_EXPORT bool HeapVorratEinlesen(const HeapVorrat& vorrat, std::size_t stück = SeitenStück);

} // namespace platform::os
