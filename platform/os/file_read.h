// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QString>

namespace platform::os
{
/// Reads the whole file, every read checked: false with the system's error number (errno) in
/// `fehlernummer` when the file cannot be opened or a read fails part way (an I/O error of the
/// disk or of a network share), so that a part is never taken for the whole file. `data` then
/// holds nothing.
TESSARO_OS_EXPORT bool readWholeFile(const QString& linuxPath, QByteArray& data, int* fehlernummer = nullptr);

} // namespace platform::os
