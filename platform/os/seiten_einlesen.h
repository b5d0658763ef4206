// SPDX-License-Identifier: GPL-3.0-or-later
// Memory a program is about to write for the first time, its pages written in on a thread
// beforehand, so that the writing thread does not fault them in one by one.
#pragma once

#include "platform/os/os_export.h"

#include <cstddef>

namespace platform::os
{

/// Writes the pages lying wholly inside the `länge` bytes from `anfang` in on a thread of its own
/// (MADV_POPULATE_WRITE) and returns at once: a page the thread reaches first costs the caller's
/// first write there no fault. The contents stay as they are, also where the caller writes
/// meanwhile or the range is freed and handed out anew. A thread that is done is joined at the
/// next call, those still at work when the program ends are waited for there. Nothing happens
/// for a range without a whole page or before Linux 5.14, and no thread is started for a range
/// whose pages are all in memory already (`SeitenDa`: memory the heap hands out again after it
/// was used and freed). True when a thread was started.
TESSARO_OS_EXPORT bool SeitenImHintergrundEinlesen(const void* anfang, std::size_t länge);

/// Whether the range holds a whole page and every page lying wholly inside it is in memory
/// (mincore); false also for a range not mapped.
TESSARO_OS_EXPORT bool SeitenDa(const void* anfang, std::size_t länge);

/// The bytes `SeitenEinlesen` writes in by one call unless told otherwise: about 0.1 ms of the
/// kernel's work.
inline constexpr std::size_t SeitenStück = 256 * 1024;

/// Writes the pages lying wholly inside the `länge` bytes from `anfang` in now, in pieces of
/// `stück` bytes (at least a page) with a pause of 40 µs between them (MADV_POPULATE_WRITE holds
/// the process's memory map for each call: a thread that maps or unmaps meanwhile, loading a
/// library, growing the heap or making an arena, takes the map in the pause and so waits for one
/// piece, not for the whole range; smaller pieces shorten that wait and lengthen the whole).
/// Meant for a thread beside the program's work. The contents stay as they are. False where the
/// range holds no whole page or a piece failed (before Linux 5.14, or a part not mapped).
TESSARO_OS_EXPORT bool SeitenEinlesen(const void* anfang, std::size_t länge, std::size_t stück = SeitenStück);

/// Waits until every range asked for so far has been written in (for tests).
TESSARO_OS_EXPORT void SeitenEinlesenAbwarten();

} // namespace platform::os
