// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QString>

namespace platform::os
{
/// Replaces the content of a file so that a crash never leaves it truncated: the data goes to a
/// temporary file in the same folder, is flushed to disk and renamed over the old file, which
/// keeps its mode and (where the process may set it) its owner and group. A symbolic link is
/// followed, so the link stays. Where the folder is not writable but the file is, the file is
/// written in place instead. A new file gets the mode the process's umask allows.
///
/// Returns false and a German description in `error` when the file cannot be written.
TESSARO_OS_EXPORT bool writeFileAtomically(const QString& linuxPath, const QByteArray& data, QString* error = nullptr);

/// As above; `fehlernummer` receives the system's error number (errno) of a failure, 0 for a
/// failure without one (a path that is no file). `modus` (0600 …), when not -1, is the mode of
/// the written file, new or replaced; it is set before the file gets its name, so that a key
/// is never readable by others.
TESSARO_OS_EXPORT bool writeFileAtomically(
    const QString& linuxPath, const QByteArray& data, QString* error, int* fehlernummer, int modus = -1);

/// Appends `data` to the file (made when missing), the write, the flush to disk and the close
/// checked; a file this call made is removed again when it cannot be written. False with the
/// system's error number in `fehlernummer`.
TESSARO_OS_EXPORT bool appendToFile(const QString& linuxPath, const QByteArray& data, int* fehlernummer = nullptr);

} // namespace platform::os
