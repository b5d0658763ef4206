// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

namespace platform::os
{

/// The file of that name in the folder of the shared library that holds `address` (a function
/// of it); the bare name when the folder is not known. Libraries a program loads when first
/// needed lie beside the library that loads them.
TESSARO_OS_EXPORT QString fileBesideLibrary(const void* address, const QString& fileName);

/// Loads the shared library `file` (bound at once, its symbols kept to itself; it stays loaded
/// for the rest of the process) and answers the address of its function `entry`. Null when the
/// file cannot be loaded or lacks the function, with the loader's reason or "Einsprung <entry>
/// fehlt" in *reason.
TESSARO_OS_EXPORT void* loadLibraryEntry(const QString& file, const char* entry, QString* reason);

} // namespace platform::os
