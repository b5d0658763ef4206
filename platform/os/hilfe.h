// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QString>

#include <functional>

/// The help pages of a program: the two pages it names and the folder "Hilfen" found upwards
/// from the program folder. One state per process, shared by the form layer's help and the
/// framework's help for code without forms.
namespace platform::os::hilfe
{
/// The dialog's page relative to the help folder ("Dialoge\Protokoll verwalten.htm").
TESSARO_OS_EXPORT QString& seiteDialog();
/// The page of procedure notes ("Nachrichtendialoge\NachrichtenTypen\AUFN.htm").
TESSARO_OS_EXPORT QString& seiteDurchführungshinweise();

/// The folder "Hilfen" of the first folder upwards from `start` (a Linux path, the root
/// included) that has one, with a trailing "/"; empty when none has.
TESSARO_OS_EXPORT QString verzeichnisSuchen(const QString& start);
/// The help folder found from `start`: remembered once found, searched again at every call
/// while none is found.
TESSARO_OS_EXPORT QString verzeichnis(const QString& start);
/// Forgets the remembered help folder.
TESSARO_OS_EXPORT void verzeichnisVergessen();

/// Opens a page with the given function (false when nothing opened it).
using Öffner = std::function<bool(const QString& linuxPath)>;
/// Opens the dialog's page, or with `durchführungshinweise` the procedure notes, of the help
/// folder found from `start`, with `öffnen` (the desktop's viewer when empty). Answers as the
/// shell does: 3 when no help folder is found, 2 when the page is not named or not there, 31
/// when nothing opened it, above 32 for success. Nothing is shown to the user.
TESSARO_OS_EXPORT qint32 seiteÖffnen(const QString& start, bool durchführungshinweise, const Öffner& öffnen = {});

} // namespace platform::os::hilfe
