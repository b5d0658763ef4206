// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of memory written in ahead of their first use, in one system call instead of a page
// fault each, here or on a thread of their own.
#pragma once

#include "platform/os/os_export.h"

#include <cstddef>

namespace platform::os
{

/// Writes the whole pages inside `länge` bytes from `anfang` in (MADV_POPULATE_WRITE): the kernel
/// maps and zeroes them in one call, and what the pages hold stays as it is. False where the
/// kernel cannot (before Linux 5.14), no whole page lies in the range or part of it is not
/// writable memory.
TESSARO_OS_EXPORT bool SeitenEinlesen(const void* anfang, std::size_t länge);

/// The same on a thread of its own, which ends when it is done; the caller goes on at once.
/// Since writing pages in never changes what they hold, a range given back meanwhile (and
/// mapped anew for something else) comes to no harm. False where no thread was started (no
/// whole page in the range).
TESSARO_OS_EXPORT bool SeitenImHintergrundEinlesen(const void* anfang, std::size_t länge);

} // namespace platform::os
