// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/system_fehler.h"

#include <cerrno>
#include <cstring>

namespace platform::os
{

namespace
{
// Translates system errors into German through one table that serves two lookups. One goes by
// error number and falls back to the C library's text; the other searches a finished message for
// the English texts and replaces them in place. A new row therefore works for both, provided its
// English text matches the library's wording.
struct Fehlertext
{
    int nummer;
    const char* englisch; ///< the C library's text in its untranslated form
    const char* deutsch;
};

// clang-format off
const Fehlertext fehlertexte[] = {
    {ENOENT, "No such file or directory", "Datei oder Verzeichnis nicht gefunden"},
    {EACCES, "Permission denied", "Keine Berechtigung"},
    {EPERM, "Operation not permitted", "Die Operation ist nicht erlaubt"},
    {EEXIST, "File exists", "Die Datei existiert bereits"},
    {ENOTDIR, "Not a directory", "Ist kein Verzeichnis"},
    {EISDIR, "Is a directory", "Ist ein Verzeichnis"},
    {ENOTEMPTY, "Directory not empty", "Das Verzeichnis ist nicht leer"},
    {ENOSPC, "No space left on device", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
    {EROFS, "Read-only file system", "Das Dateisystem ist nur lesbar"},
    {EIO, "Input/output error", "Eingabe-/Ausgabefehler"},
    {ENAMETOOLONG, "File name too long", "Der Dateiname ist zu lang"},
    {EBUSY, "Device or resource busy", "Das Gerät oder die Ressource ist belegt"},
    {EMFILE, "Too many open files", "Zu viele offene Dateien"},
    {ENOMEM, "Cannot allocate memory", "Der Speicher kann nicht zugewiesen werden"},
    {EINVAL, "Invalid argument", "Ungültiges Argument"},
    {EXDEV, "Invalid cross-device link", "Ungültige Verknüpfung über Gerätegrenzen hinweg"},
    {ELOOP, "Too many levels of symbolic links", "Zu viele Ebenen symbolischer Verknüpfungen"},
    {ETXTBSY, "Text file busy", "Die Programmdatei ist in Benutzung"},
    {ECONNREFUSED, "Connection refused", "Die Verbindung wurde abgelehnt"},
    {ETIMEDOUT, "Connection timed out", "Die Wartezeit für die Verbindung ist abgelaufen"},
    {ENOEXEC, "Exec format error", "Die Programmdatei hat ein ungültiges Format"},
};
// clang-format on
} // namespace

QString systemFehlerText(int fehlernummer)
{
    for (const Fehlertext& f : fehlertexte)
        if (f.nummer == fehlernummer)
            return QString::fromUtf8(f.deutsch);
    // The C library returns this text in the encoding of the process's locale, hence
    // fromLocal8Bit, while the table is UTF-8.
    return QString::fromLocal8Bit(std::strerror(fehlernummer));
}

QString systemFehlerTextDeutsch(const QString& text)
{
    // The rows are applied one after another to the running result, so a message with several
    // known texts has each replaced and keeps the words around them: "Prozess: Permission denied"
    // becomes "Prozess: Keine Berechtigung".
    QString ergebnis = text;
    for (const Fehlertext& f : fehlertexte)
        ergebnis.replace(QString::fromUtf8(f.englisch), QString::fromUtf8(f.deutsch), Qt::CaseInsensitive);
    // Compared as a whole, not searched for: "Unknown error 200" keeps its number and stays
    // English.
    if (ergebnis.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Unbekannter Fehler");
    return ergebnis;
}

} // namespace platform::os
