// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogarbeitsplatz.ModulHolen: fetching newer program files from the server.
#include "workstation/core/modul_holen.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/programm_tabelle.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace workstation
{

using namespace platform::automation;

QString modulPrüfsummeMember()
{
    return QStringLiteral("ModulePruefsumme");
}

// Accepts a plain file name only, because the name is joined to the update folder and a separator
// would lead out of it. "Modul.exe" passes; "a/b.exe", ".exe" and also "a..b" are refused. A null
// character would cut the path short in the C functions that receive it.
bool modulNameZulässig(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))
        || name.contains(QLatin1String("..")))
        return false;
    return true;
}

// Both values count days, with the time of day as the fraction. Each is rounded to whole seconds
// before subtracting, so noise in the last digits does not count as a difference: from 1.0 to
// 1.00001 is 86401 - 86400 = 1, from 1.0 to 1.000001 is 0. The result is negative when bis is
// earlier.
qint64 sekundenZwischen(double von, double bis)
{
    return std::llround(bis * 86400.0) - std::llround(von * 86400.0);
}

namespace
{

[[noreturn]] void fehler(const QString& text)
{
    throw AutomationError(-90000, text);
}

// The ".exe.upd" form counts as a program too, since such a copy later becomes the program by a
// mere rename. The case of the letters does not matter.
bool istProgramm(const QString& modulName)
{
    return modulName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
        || modulName.endsWith(QLatin1String(".exe.upd"), Qt::CaseInsensitive);
}

} // namespace

// Checks the name and the digest before touching the disk, then writes to a staging folder, sets
// the rights and renames. Up to the rename an existing target stays as it was. Every failure
// throws, and the staging folder is removed on each way out by its destructor.
void modulAblegen(const QString& ordner, const QString& dateiName, const QByteArray& inhalt, const QString& soll)
{
    if (!modulNameZulässig(dateiName))
        fehler(QStringLiteral("Ungültiger Modulname: >") + dateiName + QLatin1Char('<'));
    // Without this check a missing digest would be reported as a mismatch.
    if (soll.isEmpty())
        fehler(QStringLiteral("Für das Modul ") + dateiName + QStringLiteral(" liefert der Server keine Prüfsumme!"));
    const QByteArray ist = QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex();
    // toHex gives lower case, so the server's digest may come in upper case or with surrounding
    // white space.
    if (ist != soll.trimmed().toLower().toLatin1())
        fehler(QStringLiteral("Die Prüfsumme des Moduls ") + dateiName
            + QStringLiteral(" stimmt nicht überein! Die Datei wurde nicht übernommen."));
    if (!QDir().mkpath(ordner))
        fehler(QStringLiteral("Das Verzeichnis ") + ordner + QStringLiteral(" kann nicht angelegt werden!"));
    // The staging folder lies in the update folder, so that the final rename stays on one file
    // system and replaces the old file in one step.
    QTemporaryDir staging(QDir(ordner).filePath(QStringLiteral(".update-XXXXXX")));
    if (!staging.isValid())
        fehler(QStringLiteral("Das Verzeichnis ") + ordner + QStringLiteral(" ist nicht beschreibbar!"));
    const QString zwischen = staging.filePath(dateiName);
    QFile f(zwischen);
    // A short write, as on a full disk, shows in the byte count, and the flush brings out errors
    // of data still buffered. Both must be known before the rename replaces the old file.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.flush())
        fehler(QStringLiteral("Die Datei ") + zwischen + QStringLiteral(" kann nicht geschrieben werden!"));
    f.close();
    QFileDevice::Permissions rechte
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (istProgramm(dateiName))
        rechte |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Set before the rename, so the file never appears under its final name without its rights:
    // 0644, or 0755 for a program.
    QFile::setPermissions(zwischen, rechte);
    const QString ziel = QDir(ordner).filePath(programmDateiName(dateiName));
    // On POSIX systems std::rename replaces an existing target, whereas QFile::rename refuses one.
    if (std::rename(QFile::encodeName(zwischen).constData(), QFile::encodeName(ziel).constData()) != 0)
        fehler(QStringLiteral("Die Datei ") + ziel + QStringLiteral(" kann nicht ersetzt werden!"));
    // The update program puts a ".UPD" copy in place only while its bytes still match the
    // digest verified here, so the digest is kept beside the copy.
    if (ziel.endsWith(QLatin1String(".UPD"), Qt::CaseInsensitive)) {
        // Checked to the close: QSaveFile::commit can report success after a failed flush.
        if (!platform::os::writeFileAtomically(updPrüfsummenDatei(ziel), ist + '\n')) {
            // A copy without its digest would be refused by updKopieUnverändert, so it is not left
            // behind. The exception also keeps ModulHolen from recording the date.
            QFile::remove(ziel);
            fehler(
                QStringLiteral("Die Prüfsumme der Datei ") + ziel + QStringLiteral(" kann nicht geschrieben werden!"));
        }
    }
}

// "Modul.exe.UPD" gives "Modul.exe.UPD.sha256". Writing, checking and removing the digest all take
// the path from here.
QString updPrüfsummenDatei(const QString& updDatei)
{
    return updDatei + QStringLiteral(".sha256");
}

// Hashes the copy again from disk and compares it with the digest stored by modulAblegen. grund
// may be null and is set only when the answer is false.
bool updKopieUnverändert(const QString& updDatei, QString* grund)
{
    const auto nein = [grund](const QString& text) {
        if (grund)
            *grund = text;
        return false;
    };
    QFile soll(updPrüfsummenDatei(updDatei));
    if (!soll.open(QIODevice::ReadOnly))
        return nein(
            QStringLiteral("Für die Datei ") + updDatei + QStringLiteral(" liegt keine geprüfte Prüfsumme vor!"));
    // Trimming drops the line feed that modulAblegen writes after the digest.
    const QByteArray erwartet = soll.readAll().trimmed().toLower();
    QFile kopie(updDatei);
    if (!kopie.open(QIODevice::ReadOnly))
        return nein(QStringLiteral("Die Datei ") + updDatei + QStringLiteral(" kann nicht gelesen werden!"));
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&kopie);
    if (erwartet.isEmpty() || h.result().toHex() != erwartet)
        return nein(QStringLiteral("Die Prüfsumme der Datei ") + updDatei
            + QStringLiteral(" stimmt nicht überein! Die Datei wird nicht eingespielt."));
    return true;
}

// Fetches the module only if its recorded date differs from the server's, stores it through
// modulAblegen and then records the new date. updateVerzeichnis is an output, set even when
// nothing is fetched. An AutomationError ends here as a message, or with still set as a log entry
// and the end of the program; the caller gets no result value.
void Arbeitsplatz::ModulHolen(const QString& modulName,
    const QString& zielName,
    QString& updateVerzeichnis,
    const Variant& modulDatum,
    int nummer,
    int anzahl,
    bool still)
{
    const QString ziel = zielName.isEmpty() ? modulName : zielName;
    // Names the stage for the message in the catch block, so it has to be set before the calls it
    // describes.
    QString schritt = QStringLiteral("Abfrage des Modulstatus nicht möglich! A");
    try {
        updateVerzeichnis = konfiguration.updateVerzeichnis;
        if (!modulNameZulässig(modulName) || !modulNameZulässig(ziel))
            fehler(QStringLiteral("Ungültiger Modulname: >") + ziel + QLatin1Char('<'));
        QString schlüssel = modulName;
        double erfasst = modulDaten->datum(schlüssel);
        // A recorded date means nothing once the file is gone; resetting it to 0 forces the fetch
        // below.
        if (!QFileInfo::exists(QDir(updateVerzeichnis).filePath(programmDateiName(modulName)))) {
            modulDaten->setzen(schlüssel, 0);
            erfasst = 0;
        }
        double serverDatum = 0;
        // A caller that already knows the server's date passes it and saves this request.
        if (modulDatum.isMissing() || modulDatum.isEmpty()) {
            schritt = QStringLiteral("Abfrage des Moduldatums über den TS-Server nicht möglich!");
            serverDatum = toDouble(serverMethode(QStringLiteral("ModuleTime"), {Variant(modulName)}));
        } else {
            serverDatum = toDouble(modulDatum);
        }
        schritt = QStringLiteral("Abfrage des Modulstatus nicht möglich! B");
        // Only equality to the second counts, not which date is newer: a server file that is one
        // second older gives -1 and is fetched as well. A recorded 0 always leads to a fetch.
        if (erfasst != 0 && sekundenZwischen(erfasst, serverDatum) == 0)
            return;

        LogSchreiben(100, QStringLiteral("Herunterladen von ") + modulName);
        schritt = QStringLiteral("Übertragung des Moduls über den TS-Server nicht möglich!");
        const QString daten = toText(serverMethode(QStringLiteral("ModuleData"), {Variant(modulName)}));
        // Asked for separately from the data. If the module changes on the server between the two
        // calls, the digest does not match, modulAblegen throws and the old date stays.
        const QString prüfsumme = toText(serverMethode(modulPrüfsummeMember(), {Variant(modulName)}));
        bool ok = true;
        const QByteArray bytes = textToBytes(daten, &ok);
        if (!ok)
            fehler(QStringLiteral("Die Moduldaten enthalten ungültige Zeichen!"));
        schritt = QStringLiteral("Speicherung des Moduls nicht möglich! A");
        modulAblegen(updateVerzeichnis, ziel, bytes, prüfsumme);
        // The date is recorded only now that the file is in place: a failed write or move leaves
        // the old date, so the next check fetches the module again.
        if (ziel != modulName)
            schlüssel = ziel;
        // Recorded under the target name: when "a.exe" is fetched as "a.exe.UPD", the entry of
        // "a.exe" keeps its old date until CheckUPDFile puts the copy in place.
        modulDaten->setzen(schlüssel, serverDatum);
        Q_UNUSED(nummer);
        Q_UNUSED(anzahl);
    } catch (const AutomationError& e) {
        const QString text = QStringLiteral("Aktualisieren von: ") + ziel + QStringLiteral("\r\n\r\nFehler: ")
            + e.description() + QStringLiteral("\r\n\r\nInfo: ") + schritt;
        // No message box may wait for a user here, so the text goes to the log and to stderr.
        if (still) {
            LogSchreiben(400, text);
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            ProgrammBeenden(1);
            return;
        }
        if (oberflaeche.hauptfensterNachVorne)
            oberflaeche.hauptfensterNachVorne();
        meldung(text, Mb::Critical);
    }
}

// Puts a waiting ".UPD" copy in place of the program file. Without such a copy it does nothing; if
// the check or the rename fails, it shows a message and leaves the existing program file as it is.
void Arbeitsplatz::CheckUPDFile(const QString& dateiName)
{
    const QString ordner = konfiguration.updateVerzeichnis;
    // Folder and name are joined without a separator, so the configured folder has to end in one.
    const QString upd = ordner + dateiName + QStringLiteral(".UPD");
    if (!QFileInfo::exists(upd))
        return;
    LogSchreiben(10, QStringLiteral("CheckUPDFile"));
    const QString ziel = ordner + programmDateiName(dateiName);
    QString grund;
    if (!updKopieUnverändert(upd, &grund)) {
        meldung(QStringLiteral("-CheckUPDFile-\r\n\r\nAbbruch beim Umbenennen:\r\n") + upd
                + QStringLiteral("\r\n\r\nFehler: ") + grund,
            Mb::Critical);
        return;
    }
    // One rename replaces the old file; there is no moment without a program file.
    if (std::rename(QFile::encodeName(upd).constData(), QFile::encodeName(ziel).constData()) != 0) {
        meldung(QStringLiteral("-CheckUPDFile-\r\n\r\nAbbruch beim Umbenennen:\r\n") + upd
                + QStringLiteral("\r\n\r\nFehler: ") + platform::os::systemFehlerText(errno),
            Mb::Critical);
        return;
    }
    // Removed only after the rename succeeded; a copy that could not be moved keeps its digest and
    // can be tried again.
    QFile::remove(updPrüfsummenDatei(upd));
    if (istProgramm(dateiName))
        QFile::setPermissions(
            ziel, QFile::permissions(ziel) | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // Carries the date over from the ".UPD" entry: for "a.exe" the date of "a.exe.UPD" is now
    // recorded under "a.exe". Otherwise the next ModulHolen would compare the old date and fetch
    // the same module again.
    modulDaten->setzen(dateiName, modulDaten->datum(dateiName + QStringLiteral(".UPD")));
}

} // namespace workstation
