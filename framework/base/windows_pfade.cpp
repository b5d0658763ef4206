// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/windows_pfade.h"

#include "framework/base/debug.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"
#include "platform/os/shell_folders.h"

#include <QDir>

using namespace platform::automation;
namespace os = platform::os;
namespace H = framework::base::HelferVerzeichnisDatei;

namespace framework::base::WindowsPfade
{
namespace
{
// Turns the platform's Linux folders into Windows paths and looks for outside programs in them. A
// program search walks through a fixed list of places and hands each folder to the file search,
// which tries ever shorter forms of the relative path; the first hit ends the search. Two readers,
// installed from outside and kept for the whole process, supply the settings folder and the
// client's program folder, and the search manages without either.
QString windowsFolder(const QString& linuxFolder)
{
    return linuxFolder.isEmpty() ? QString() : PfadMitBackslash(os::toWindowsPath(linuxFolder));
}

EinstellungLeser& settingReader()
{
    // The static inside the function is built at the first call, so a reader can be installed at
    // any time, also during the start of other static objects.
    static EinstellungLeser r;
    return r;
}

ProgrammVerzeichnisLeser& folderReader()
{
    static ProgrammVerzeichnisLeser r;
    return r;
}

QString text(const Variant& v)
{
    // An argument left out becomes the empty text, which ProgrammSuchen takes as a sign to skip
    // that place.
    return kalVORITesDebug::ArgumentFehlt(v) ? QString() : toText(v);
}
} // namespace

void setEinstellungLeser(EinstellungLeser leser)
{
    // Replaces the reader set before; an empty function removes it.
    settingReader() = std::move(leser);
}

void setProgrammVerzeichnisLeser(ProgrammVerzeichnisLeser leser)
{
    folderReader() = std::move(leser);
}

QString SpezialOrdner(qint32 nummer)
{
    return windowsFolder(os::specialFolder(nummer));
}

QString WindowsVerzeichnis()
{
    return SpezialOrdner(os::ShellFolder::Windows);
}

QString TempVerzeichnis()
{
    return windowsFolder(os::tempFolder());
}

QString SystemVerzeichnis()
{
    return SpezialOrdner(os::ShellFolder::System);
}

QString PfadMitBackslash(const QString& text)
{
    QString t = text;
    // The cut comes before the backslash check, so that the check sees the real end of the text
    // and not what follows the zero character.
    const qsizetype zero = t.indexOf(QChar(0));
    if (zero >= 0)
        t.truncate(zero);
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('\\')))
        t += QLatin1Char('\\');
    return t;
}

QString DateiImVerzeichnisSuchen(const QString& relativerPfad, const QString& verzeichnis)
{
    const QString folder = PfadMitBackslash(verzeichnis);
    QString rel = relativerPfad;
    while (true) {
        // For 7-zip\7z.exe in C:\Programs the tries are C:\Programs\7-zip\7z.exe and then
        // C:\Programs\7z.exe. Each pass drops one component, and the loop ends when no backslash
        // is left.
        if (H::DateiVorhanden(folder + rel))
            return folder + rel;
        const qsizetype at = rel.indexOf(QLatin1Char('\\'));
        if (at < 0)
            return QString();
        rel = rel.mid(at + 1);
    }
}

QString ProgrammSuchen(const QString& relativerPfad,
    const Variant& einstellung,
    const Variant& registrySchlüssel,
    const Variant& registryWert,
    const Variant& klassenKennung)
{
    QString found;
    // Does nothing once a file is found, so the order of the calls below is the order of
    // precedence. An empty folder is skipped, as the bare relative path would be tried otherwise.
    const auto search = [&](const QString& folder) {
        if (found.isEmpty() && !folder.isEmpty())
            found = DateiImVerzeichnisSuchen(relativerPfad, folder);
    };
    const QString setting = text(einstellung);
    if (!setting.isEmpty() && settingReader())
        search(settingReader()(setting));
    search(folderReader() ? folderReader()() : H::ProgrammVerzeichnis());
    const QString key = text(registrySchlüssel);
    const QString value = text(registryWert);
    // The registry needs both key and value name. The current user's entry comes before the
    // machine's, which is read only when the first gave no file.
    if (!key.isEmpty() && !value.isEmpty()) {
        if (found.isEmpty()) {
            const auto v = os::readRegistryValue(os::RegistryHive::CurrentUser, key, value);
            if (v && !v->isEmpty())
                search(PfadMitBackslash(os::toWindowsPath(*v)));
        }
        if (found.isEmpty()) {
            const auto v = os::readRegistryValue(os::RegistryHive::LocalMachine, key, value);
            if (v && !v->isEmpty())
                search(H::VerzeichnisAusPfad(os::toWindowsPath(*v)));
        }
    }
    const QString clsid = text(klassenKennung);
    if (!clsid.isEmpty() && found.isEmpty()) {
        const auto v = os::readRegistryValue(
            os::RegistryHive::ClassesRoot, QStringLiteral("CLSID\\") + clsid, QStringLiteral("LocalServer32"));
        if (v && !v->isEmpty())
            search(PfadMitBackslash(os::toWindowsPath(*v)));
    }
    for (int n : {os::ShellFolder::Programs, os::ShellFolder::ProgramFiles, os::ShellFolder::ProgramFilesX86})
        search(SpezialOrdner(n));
    // PATH is in Linux form, separated by colons, and is read backwards: with /a:/b the folder /b
    // is searched first, unlike in a shell.
    const QStringList path = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (qsizetype i = path.size() - 1; i >= 0 && found.isEmpty(); --i)
        search(windowsFolder(path[i]));
    return found;
}

QString SiebenZipPfad()
{
    return ProgrammSuchen(QStringLiteral("7-zip\\7z.exe"),
        Variant(QStringLiteral("Pfad_7z")),
        Variant(QStringLiteral("SOFTWARE\\7-Zip")),
        Variant(QStringLiteral("Path")));
}

QString PsftpPfad()
{
    // With no setting, registry or class arguments, only the program folder, the shell folders and
    // PATH are searched.
    return ProgrammSuchen(QStringLiteral("Putty\\psftp.exe"));
}

QString ArbeitsVerzeichnis(const QString& verzeichnis)
{
    // The marker file is looked for in the helper's program folder, not in the one an installed
    // reader names.
    if (H::DateiVorhanden(H::ProgrammVerzeichnis() + QStringLiteral("kalVORI Datenbank Management System.exe")))
        return verzeichnis;
    const QString documents = SpezialOrdner(os::ShellFolder::Personal);
    // The documents folder may be known but not exist on disk; then the temporary folder is used.
    if (!documents.isEmpty() && H::IstVerzeichnis(documents))
        return documents;
    return TempVerzeichnis();
}

QString AnmeldeName()
{
    // The whole login name, also beyond 24 characters: a name cut to a fixed buffer would
    // answer the empty text, and the login window would show no user at all.
    return os::loginName();
}

} // namespace framework::base::WindowsPfade
