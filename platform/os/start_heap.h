// SPDX-License-Identifier: GPL-3.0-or-later
// The heap a program's start grows into: made in one step before the other threads start, its
// pages written in on a thread of its own, and topped up once when the first form is loaded.
#pragma once

#include "platform/os/os_export.h"

#include <cstddef>

namespace platform::os
{

/// Makes the store (`StartHeapBytes`) and starts the thread that writes its pages in, so that
/// the main thread does not fault them in one by one. Call it once, before any other thread; a
/// second call does nothing.
TESSARO_OS_EXPORT void StartHeapVorbereiten();

/// The size of the store: what a message dialog allocates up to its first paint, or
/// TESSARO_START_HEAP_KB (0: none).
TESSARO_OS_EXPORT std::size_t StartHeapBytes();

/// Where the start made a store: once, when the first form is loaded, grows the heap's top again
/// so that `StartHeapBytes` lie free there for the load and the first paint, written in on the
/// store's thread.
TESSARO_OS_EXPORT void StartHeapAuffüllen();

/// Where the start made a store: makes room at the heap's top for the picture of a window about
/// to be loaded and shown (`bytes`: what its drawing memory holds), its pages written in on a
/// thread of their own while the window loads (`HeapVorratFürBlock`, `SeitenImHintergrundEinlesen`).
/// The first paint then draws into pages that are there instead of a fresh mapping that it
/// faults in page by page. A program that shows no window pays nothing for it.
TESSARO_OS_EXPORT void StartHeapFensterBild(std::size_t bytes);

} // namespace platform::os
