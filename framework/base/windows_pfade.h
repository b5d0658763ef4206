// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>

/// The folders and names the platform knows, in the programs' Windows form: every folder ends
/// with "\" unless it is empty, and the empty text means not found.
namespace framework::base::WindowsPfade
{
using platform::automation::Variant;

/// The folder of a shell folder number (2 programs, 5 documents, 28 local application data,
/// 38 and 42 program files, …); empty when there is none.
TESSARO_BASE_EXPORT QString SpezialOrdner(qint32 nummer);
TESSARO_BASE_EXPORT QString WindowsVerzeichnis();
TESSARO_BASE_EXPORT QString TempVerzeichnis();
TESSARO_BASE_EXPORT QString SystemVerzeichnis();
/// The text up to its first zero character, with "\" appended when it is not empty.
TESSARO_BASE_EXPORT QString PfadMitBackslash(const QString& text);
/// The first existing file of folder + relative path, folder + the path without its first
/// component, and so on; empty when none exists.
TESSARO_BASE_EXPORT QString DateiImVerzeichnisSuchen(const QString& relativerPfad, const QString& verzeichnis);
/// An outside program: in the folder of a server setting, the client's program folder, a
/// registry value, a class's local server, the program folders and the search path. Empty
/// folders (a missing setting or value) are not searched.
TESSARO_BASE_EXPORT QString ProgrammSuchen(const QString& relativerPfad,
    const Variant& einstellung = Variant::missing(),
    const Variant& registrySchlüssel = Variant::missing(),
    const Variant& registryWert = Variant::missing(),
    const Variant& klassenKennung = Variant::missing());
TESSARO_BASE_EXPORT QString SiebenZipPfad();
TESSARO_BASE_EXPORT QString PsftpPfad();
/// The folder given when the program runs on the server machine, else the user's documents
/// folder, else the temporary folder.
TESSARO_BASE_EXPORT QString ArbeitsVerzeichnis(const QString& verzeichnis);
/// The login name of the user (never cut short).
TESSARO_BASE_EXPORT QString AnmeldeName();

/// The framework's reader of server settings, which ProgrammSuchen asks first; the dialog
/// framework installs it.
using EinstellungLeser = std::function<QString(const QString& name)>;
TESSARO_BASE_EXPORT void setEinstellungLeser(EinstellungLeser leser);
/// The client's program folder (`ProgrammVerzeichnisClient`), which ProgrammSuchen searches;
/// the program's client configuration installs it. Without one, the program folder.
using ProgrammVerzeichnisLeser = std::function<QString()>;
TESSARO_BASE_EXPORT void setProgrammVerzeichnisLeser(ProgrammVerzeichnisLeser leser);

} // namespace framework::base::WindowsPfade
