// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/anmelde_helfer.h"

#include "platform/os/file_write.h"
#include "platform/os/shell_folders.h"
#include "platform/os/system_fehler.h"
#include "workstation/core/arbeitsplatz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace workstation
{

// Names the running system, finds the user's special folders and handles desktop entries, from
// writing a new one to bringing old names up to date. The rename runs from AnpassenKTSinTS, which
// calls Anpassen once per folder and pass; that function gathers old and new paths, renames them
// and, through Ersetze and eintragsNamenAnpassen, changes the name shown inside each entry as
// well. The report text is the only link between the two: the word "Err" in it decides which
// message the user sees. Apart from the files they touch, the functions share no state.
QString windowsVersionsName(int major, int minor, int build, int produktTyp)
{
    const bool ws = produktTyp == 1;
    const QString v = QString::number(major) + QLatin1Char('.') + QString::number(minor);
    if (v == QLatin1String("11.0"))
        return ws ? QStringLiteral("Win11") : QStringLiteral("Win11Server");
    // Version 10.0 covers several products, so the build number decides here: 10.0 with build
    // 26100 gives "Win11" for product type 1 and "WinServer2025" for any other type.
    if (v == QLatin1String("10.0")) {
        if (build >= 22631)
            return ws ? QStringLiteral("Win11") : QStringLiteral("WinServer2025");
        return ws ? QStringLiteral("Win10") : QStringLiteral("WinServer2022");
    }
    // Older versions are matched by the exact "major.minor" text. 5.1 and 5.0 carry the same name
    // in both columns, so the product type makes no difference there.
    const std::tuple<const char*, const char*, const char*> tabelle[] = {{"6.3", "Win8.1", "WinServer2012R2"},
        {"6.2", "Win8", "WinServer2012"},
        {"6.1", "Win7", "WinServer2008R2"},
        {"6.0", "WinVista", "WinServer2008"},
        {"5.2", "WinXP Professional x64 Edition", "WinServer2003"},
        {"5.1", "WinXP", "WinXP"},
        {"5.0", "Win2000", "Win2000"}};
    for (const auto& [version, station, server] : tabelle)
        if (v == QLatin1String(version))
            return QString::fromUtf8(ws ? station : server);
    return QStringLiteral("Win?? ") + v;
}

QString WinVersion(bool erweitert)
{
    // This workstation runs on Linux: the system's own name stands where the Windows name stood.
    const QString name = QSysInfo::prettyProductName();
    if (!erweitert)
        return name;
    // The parts are joined by slashes in the order name, kernel type, kernel version, processor
    // architecture.
    return name + QStringLiteral("/") + QSysInfo::kernelType() + QLatin1Char('/') + QSysInfo::kernelVersion()
        + QLatin1Char('/') + QSysInfo::currentCpuArchitecture();
}

QString GetSpecialFolderPath(const QString& ordnerNummer)
{
    // Spaces around the number are accepted. Text that is no whole number, the empty text
    // included, leaves ok false and gives an empty path without asking the platform.
    bool ok = false;
    const int nummer = ordnerNummer.trimmed().toInt(&ok);
    return ok ? platform::os::specialFolder(nummer) : QString();
}

QString GetDesktopDir()
{
    // When the platform names no desktop folder, "Desktop" below the home folder is assumed.
    // Whether it exists is not checked, so a caller must be ready for a missing folder.
    QString d = platform::os::specialFolder(platform::os::ShellFolder::DesktopDirectory);
    if (d.isEmpty())
        d = QDir::homePath() + QStringLiteral("/Desktop");
    return d + QLatin1Char('/');
}

QString Ersetze(const QString& text, const QString& alt, const QString& neu)
{
    // The search runs from the end, so a folder of the same name further up in a path stays as it
    // is: "/KTS/a/KTS.desktop" with "KTS" and "TS" becomes "/KTS/a/TS.desktop". Text without a
    // match comes back unchanged.
    const qsizetype pos = text.lastIndexOf(alt, -1, Qt::CaseInsensitive);
    if (pos < 0)
        return text;
    return text.left(pos) + neu + text.mid(pos + alt.size());
}

namespace
{

/// A value of a desktop entry: backslash, newline, tab and carriage return escaped.
QString eintragsWert(const QString& wert)
{
    // Works character by character, so a backslash added for one escape is not escaped again: a
    // newline becomes the two characters \n and a single backslash becomes two.
    QString w;
    for (const QChar c : wert) {
        if (c == QLatin1Char('\\'))
            w += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            w += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            w += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            w += QStringLiteral("\\r");
        else
            w += c;
    }
    return w;
}

bool hatSteuerzeichen(const QString& text)
{
    // The Unicode category covers more than line breaks: tab, NUL and the delete character are
    // found too.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

/// Renames the display name of a renamed desktop entry the same way as its file, so that the
/// desktop shows the new name (a desktop entry shows its "Name", not its file name).
void eintragsNamenAnpassen(const QString& datei, const QString& alt, const QString& neu)
{
    if (!datei.endsWith(QLatin1String(".desktop")))
        return;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    bool geändert = false;
    for (QString& z : zeilen) {
        // "Name[" takes in the translated names such as "Name[de]=". Keys that merely end in
        // "Name", such as "GenericName=", are left alone.
        if (!z.startsWith(QLatin1String("Name=")) && !z.startsWith(QLatin1String("Name[")))
            continue;
        const qsizetype gleich = z.indexOf(QLatin1Char('='));
        const QString wert = z.mid(gleich + 1);
        // "KTS" is found with case, "kalVORI" without, as in the file names.
        if (!wert.contains(alt, alt == QLatin1String("KTS") ? Qt::CaseSensitive : Qt::CaseInsensitive))
            continue;
        // The key up to and including "=" is kept and only the value changes: "Name=KTS Dialog"
        // becomes "Name=TS Dialog".
        z = z.left(gleich + 1) + Ersetze(wert, alt, neu);
        geändert = true;
    }
    // Replaced whole: a truncating open with a failed write left the entry empty.
    if (geändert)
        platform::os::writeFileAtomically(datei, zeilen.join(QLatin1Char('\n')).toUtf8());
}

} // namespace

bool desktopVerknüpfungSchreiben(const QString& ziel, const QString& linkDatei, QString* fehler)
{
    // The whole text of the entry is built before the file is created, so a refused target leaves
    // nothing on the disk. The pointer fehler may be null; it is tested before each use.
    const QFileInfo info(ziel);
    if (hatSteuerzeichen(info.absoluteFilePath())) {
        if (fehler)
            *fehler = QStringLiteral("Ungültiges Zeichen im Pfad: ") + info.absoluteFilePath().simplified();
        return false;
    }
    QString inhalt = QStringLiteral("[Desktop Entry]\nVersion=1.0\nName=")
        + eintragsWert(QFileInfo(linkDatei).completeBaseName()) + QLatin1Char('\n');
    // A folder becomes a link with a file URL. Everything else, a target that does not exist
    // included, is written as a program to start.
    if (info.isDir()) {
        inhalt += QStringLiteral("Type=Link\nURL=")
            + eintragsWert(QString::fromLatin1(QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded()))
            + QLatin1Char('\n');
    } else {
        // The program as one quoted argument: inside the quotes \ " ` $ take a backslash, a
        // percent sign is doubled (it would start a field code), and then the value's own
        // escaping doubles every backslash.
        QString argument;
        // The path /opt/a$b 50% becomes /opt/a\$b 50%% here, and eintragsWert then turns the one
        // backslash into two. Swapping the two steps would give a different command.
        for (const QChar c : info.absoluteFilePath()) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
                argument += QLatin1Char('\\');
            argument += c;
            if (c == QLatin1Char('%'))
                argument += c;
        }
        inhalt += QStringLiteral("Type=Application\nExec=")
            + eintragsWert(QLatin1Char('"') + argument + QLatin1Char('"')) + QStringLiteral("\nPath=")
            + eintragsWert(info.absolutePath()) + QLatin1Char('\n');
    }
    QFile f(linkDatei);
    // NewOnly makes the test for an existing file and its creation one step. It also means that
    // the remove() further down can only hit a file created here.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (fehler)
            *fehler = platform::os::systemFehlerTextDeutsch(f.errorString());
        return false;
    }
    const QByteArray bytes = inhalt.toUtf8();
    // The flush is checked as well: the bytes meet a full disk only there.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // The error text is fetched before close() and remove(), which can replace it. The partly
        // written entry is then deleted; left in place, it would make the next attempt fail at
        // NewOnly.
        if (fehler)
            *fehler = platform::os::systemFehlerTextDeutsch(f.errorString());
        f.close();
        f.remove();
        return false;
    }
    f.close();
    // Desktops start only entries marked executable.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return true;
}

QString Anpassen(int ordnerNummer, bool programmOrdner)
{
    QString ordner = GetSpecialFolderPath(QString::number(ordnerNummer));
    // A folder the platform does not know gives an empty report, which AnpassenKTSinTS counts as
    // no error.
    if (ordner.isEmpty())
        return {};
    ordner += QLatin1Char('/');
    if (ordnerNummer == 26 || ordnerNummer == 35)
        ordner += QStringLiteral("Microsoft/Internet Explorer/Quick Launch/");
    if (programmOrdner)
        ordner += QStringLiteral("kalVORI/");
    // altText and neuText are the words to exchange inside the entry. They are empty for the
    // program folder, which has no display name to adapt.
    struct Paar
    {
        QString alt, neu, altText, neuText;
    };
    // All pairs are collected before the first rename, so the folder listing does not change while
    // it is walked.
    std::vector<Paar> paare;
    const QDir d(ordner);
    // Desktop entries stand in for the Windows shortcut files.
    for (const QString& name : d.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
        if (name.contains(QLatin1String("KTS")))
            paare.push_back({ordner + name,
                ordner + Ersetze(name, QStringLiteral("KTS"), QStringLiteral("TS")),
                QStringLiteral("KTS"),
                QStringLiteral("TS")});
        if (name.toUpper().contains(QLatin1String("KALVORI")))
            paare.push_back({ordner + name,
                ordner + Ersetze(name, QStringLiteral("KALVORI"), QStringLiteral("TS")),
                QStringLiteral("KALVORI"),
                QStringLiteral("TS")});
    }
    // The folder itself comes last: once it is renamed, the old paths of the entries in it would
    // no longer exist. Without its trailing slash "/menu/kalVORI/" becomes "/menu/kalVORI", and
    // the new name is "/menu/TS".
    if (programmOrdner && d.exists()) {
        QString ohne = ordner;
        ohne.chop(1);
        paare.push_back({ohne, Ersetze(ohne, QStringLiteral("KALVORI"), QStringLiteral("TS")), {}, {}});
    }
    QString bericht;
    for (const Paar& p : paare) {
        int nummer = 0;
        QString beschreibung;
        const QFileInfo alt(p.alt);
        // exists() follows links and is false for a link whose target is gone. The second test
        // lets such a link still be renamed or removed.
        if (!alt.exists() && !alt.isSymLink()) {
            nummer = 53;
            beschreibung = QStringLiteral("Datei nicht gefunden");
        } else if (!QFileInfo::exists(p.neu)) {
            if (QFile::rename(p.alt, p.neu) || QDir().rename(p.alt, p.neu)) {
                if (!p.altText.isEmpty())
                    eintragsNamenAnpassen(p.neu, p.altText, p.neuText);
            } else {
                nummer = 75;
                beschreibung = QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
            }
        } else if (alt.isDir() && !alt.isSymLink()) {
            // A folder is removed only when empty: what it still holds is not thrown away.
            if (!QDir().rmdir(p.alt)) {
                nummer = 75;
                beschreibung = QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
            }
        } else if (!QFile::remove(p.alt)) {
            nummer = 75;
            beschreibung = QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
        }
        // Each pair adds a result line and then the old path with the last 32 characters of the
        // new one. AnpassenKTSinTS searches for "Err", so this marker must stay in step with it.
        bericht += nummer == 0 ? QStringLiteral("Ok\r\n")
                               : QStringLiteral("Err.Nummer=") + QString::number(nummer)
                + QStringLiteral(" Err.Description=") + beschreibung + QStringLiteral("\r\n");
        bericht += p.alt + QStringLiteral(" ==> ...") + p.neu.right(32) + QStringLiteral("\r\n\r\n");
    }
    return bericht;
}

void AnpassenKTSinTS(Arbeitsplatz& ap)
{
    QString bericht;
    // For these folders the "kalVORI" subfolder is handled first and then the entries lying
    // directly in the folder. A missing subfolder adds nothing to the report.
    for (int n : {11, 22, 2, 23}) {
        bericht += Anpassen(n, true);
        bericht += Anpassen(n, false);
    }
    for (int n : {16, 25, 26, 35})
        bericht += Anpassen(n, false);
    if (!bericht.contains(QLatin1String("Err")))
        ap.meldung(
            QStringLiteral(
                "kalVORI Verknüpfungen in Ihrem Start-Menü\r\nund auf Ihrem Desktop wurden an den TS angepasst."),
            Mb::OkOnly,
            QStringLiteral("TS (Tessaro Server)"));
    else
        ap.meldung(
            QStringLiteral("Anpassung von kalVORI Verknüpfungen an den TS konnten nicht ausgeführt werden!\r\n\r\n")
                + bericht,
            Mb::OkOnly,
            QStringLiteral("Anpassung an TS"));
}

bool ProgrammordnerPrüfen(const QString& programmOrdner)
{
    // The process id in the name keeps two programs started at once from removing each other's
    // test file, which made the folder look read-only to one of them.
    const QString datei = QDir(programmOrdner)
                              .filePath(platform::os::programName() + QLatin1Char('.')
                                  + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".Test.txt"));
    QFile f(datei);
    // A file that cannot be created or filled already answers "not writable", which is true here.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("Test") != 4)
        return true;
    f.close();
    QThread::msleep(100);
    // Removing the file is part of the test: a folder that lets files be created but not deleted
    // also answers true.
    return !QFile::remove(datei);
}

} // namespace workstation
