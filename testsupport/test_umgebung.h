// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testsupport
{

/// Gives the test process a folder of its own below the build's test folder and points HOME,
/// the XDG folders (configuration, data, cache, runtime, the documents folder through
/// user-dirs.dirs) and TMPDIR into it, so that no test reads or writes the user's folders or the
/// system's temporary folder and parallel tests never meet in one. The folder is removed when
/// the process ends normally. The base folder is $TESSARO_TEST_ORDNER, else `basis`; an empty
/// TESSARO_TEST_ORDNER leaves the environment as it is. Call it first in main, before any
/// thread is started. Returns the folder, empty when none was made (the reason went to stderr).
QString TestUmgebungEinrichten(const QString& basis);

/// A template for a QTemporaryDir whose path stays short, for a test that makes sockets below
/// it (a socket's path holds at most 107 bytes): "XXXXXX" in the process's runtime folder
/// ($XDG_RUNTIME_DIR), else in the temporary folder.
QString KurzeOrdnerVorlage();

} // namespace testsupport
