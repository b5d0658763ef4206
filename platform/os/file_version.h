// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

/// Version information of our own program files. A program carries its version as a marker
/// text, which TESSARO_FILE_VERSION("1.2.3.4") places into the file at one point of a program:
///
///     TESSARO_FILE_VERSION("3.0.12.0")
// The marker is found in the file's bytes, not by its symbol: it has internal linkage, so that
// a program and the libraries it loads each keep their own without clashing.
#define TESSARO_FILE_VERSION(text)                                                                                     \
    __attribute__((used)) static const char tessaroFileVersionMarker[] = "TESSARO_FILE_"                               \
                                                                         "VERSION=" text;

namespace platform::os
{
/// The file's version as "major.minor.build.revision" (each an unsigned 16-bit number); the
/// empty text when the file does not exist or cannot be read; "0.0.0.0" when it carries no
/// version marker.
TESSARO_OS_EXPORT QString fileVersion(const QString& linuxPath);

} // namespace platform::os
