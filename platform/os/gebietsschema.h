// SPDX-License-Identifier: GPL-3.0-or-later
// The process's locale, taken from the environment before the start's first thread runs.
#pragma once

#include "platform/os/os_export.h"

namespace platform::os
{

/// Takes the process's locale from the environment (LC_ALL, LC_<category>, LANG), as
/// QCoreApplication takes it when it is made, which then finds it loaded and maps no file again.
/// Call it before the start's other threads: the locale's files (a dozen mappings for C.UTF-8)
/// are mapped while no other thread faults pages in, for which each mapping would wait, and no
/// thread reads the locale while it changes. Does nothing once a QCoreApplication exists: Qt has
/// taken the locale then and may have set its character type to UTF-8 after it.
TESSARO_OS_EXPORT void GebietsschemaÜbernehmen();

} // namespace platform::os
