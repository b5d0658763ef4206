// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/anmelde_helfer.h"

#include "platform/os/shell_folders.h"
#include "workstation/arbeitsplatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

namespace workstation
{

QString windowsVersionsName(int major, int minor, int build, int produktTyp)
{
    const bool ws = produktTyp == 1;
    const QString v = QString::number(major) + QLatin1Char('.') + QString::number(minor);
    if (v == QLatin1String("11.0"))
        return ws ? QStringLiteral("Win11") : QStringLiteral("Win11Server");
    if (v == QLatin1String("10.0")) {
        // Windows 11 also reports itself as 10.0, so the build number has to decide: 22631 on a
        // workstation gives Win11, 19045 gives Win10.
        if (build >= 22631)
            return ws ? QStringLiteral("Win11") : QStringLiteral("WinServer2025");
        return ws ? QStringLiteral("Win10") : QStringLiteral("WinServer2022");
    }
    const std::tuple<const char*, const char*, const char*> tabelle[] = {{"6.3", "Win8.1", "WinServer2012R2"},
        {"6.2", "Win8", "WinServer2012"},
        {"6.1", "Win7", "WinServer2008R2"},
        {"6.0", "WinVista", "WinServer2008"},
        {"5.2", "WinXP Professional x64 Edition", "WinServer2003"},
        {"5.1", "WinXP", "WinXP"},
        {"5.0", "Win2000", "Win2000"}};
    // The versions are compared as whole text, so the order of the rows does not matter. 5.1 and
    // 5.0 carry the same name for both product types.
    for (const auto& [version, station, server] : tabelle)
        if (v == QLatin1String(version))
            return QString::fromUtf8(ws ? station : server);
    return QStringLiteral("Win?? ") + v;
}

QString WinVersion(bool erweitert)
{
    // This workstation runs on Linux: the system's own name stands where the Windows name stood.
    const QString name = QSysInfo::prettyProductName();
    // The extended form appends kernel type, kernel version and processor architecture, separated
    // by slashes.
    if (!erweitert)
        return name;
    return name + QStringLiteral("/") + QSysInfo::kernelType() + QLatin1Char('/') + QSysInfo::kernelVersion()
        + QLatin1Char('/') + QSysInfo::currentCpuArchitecture();
}

// The path ends in a slash, so callers can append a file name directly. Without a known desktop
// folder it falls back to Desktop in the home directory.
QString GetDesktopDir()
{
    QString d = platform::os::specialFolder(platform::os::ShellFolder::DesktopDirectory);
    if (d.isEmpty())
        d = QDir::homePath() + QStringLiteral("/Desktop");
    return d + QLatin1Char('/');
}

// Replaces just the last occurrence, without regard to case; text without a match comes back
// unchanged. In a path this changes the last folder or file name that matches and spares parent
// folders of the same name.
QString Ersetze(const QString& text, const QString& alt, const QString& neu)
{
    const qsizetype pos = text.lastIndexOf(alt, -1, Qt::CaseInsensitive);
    if (pos < 0)
        return text;
    return text.left(pos) + neu + text.mid(pos + alt.size());
}

// Writes a desktop entry named after the link file: a folder becomes a link, anything else an
// application started in its own folder. On failure to create the file it answers false and fills
// fehler if one was passed.
bool desktopVerknüpfungSchreiben(const QString& ziel, const QString& linkDatei, QString* fehler)
{
    const QFileInfo info(ziel);
    QString inhalt = QStringLiteral("[Desktop Entry]\nVersion=1.0\nName=") + QFileInfo(linkDatei).completeBaseName()
        + QLatin1Char('\n');
    if (info.isDir()) {
        inhalt += QStringLiteral("Type=Link\nURL=file://") + info.absoluteFilePath() + QLatin1Char('\n');
    } else {
        // Desktop-entry quoting: the path in double quotes, with \ " ` $ escaped.
        QString pfad = info.absoluteFilePath();
        // The backslash comes first, otherwise those put in front of the other characters would be
        // escaped again. A $ gets two: the entry's string rules turn them into one, which the
        // quoting then needs.
        for (const char* z : {"\\", "\"", "`", "$"})
            pfad.replace(QString::fromLatin1(z), QStringLiteral("\\\\") + QString::fromLatin1(z));
        inhalt += QStringLiteral("Type=Application\nExec=\"") + pfad + QStringLiteral("\"\nPath=") + info.absolutePath()
            + QLatin1Char('\n');
    }
    QFile f(linkDatei);
    // NewOnly makes an existing link file an error instead of overwriting it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (fehler)
            *fehler = f.errorString();
        return false;
    }
    f.write(inhalt.toUtf8());
    f.close();
    // Desktops commonly refuse to start an entry that is not executable.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return true;
}

// Renames shortcuts, and with programmOrdner also their kalVORI subfolder, to TS names and returns
// a report with two lines per entry. An unknown folder gives an empty text, which the caller
// counts as success.
QString Anpassen(int ordnerNummer, bool programmOrdner)
{
    QString ordner = platform::os::specialFolder(ordnerNummer);
    if (ordner.isEmpty())
        return {};
    ordner += QLatin1Char('/');
    if (programmOrdner)
        ordner += QStringLiteral("kalVORI/");
    // The renames are collected first and carried out afterwards, so the directory is not changed
    // while it is being listed.
    std::vector<std::pair<QString, QString>> paare;
    const QDir d(ordner);
    for (const QString& name : d.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
        if (name.contains(QLatin1String("KTS")))
            paare.emplace_back(ordner + name, ordner + Ersetze(name, QStringLiteral("KTS"), QStringLiteral("TS")));
        if (name.toUpper().contains(QLatin1String("KALVORI")))
            paare.emplace_back(ordner + name, ordner + Ersetze(name, QStringLiteral("KALVORI"), QStringLiteral("TS")));
    }
    // The folder goes last, since the pairs before it hold paths inside it. It is added only if it
    // exists; otherwise a machine without it would report an error.
    if (programmOrdner && d.exists()) {
        QString ohne = ordner;
        ohne.chop(1);
        paare.emplace_back(ohne, Ersetze(ohne, QStringLiteral("KALVORI"), QStringLiteral("TS")));
    }
    QString bericht;
    for (const auto& [alt, neu] : paare) {
        bool ok = true;
        QString text;
        // If the new name is free the entry is renamed. If it is taken the old entry is deleted, a
        // folder with its whole content; nothing is merged.
        if (!QFileInfo::exists(neu))
            ok = QFile::exists(alt) ? QFile::rename(alt, neu) || QDir().rename(alt, neu) : false;
        else
            ok = QFileInfo(alt).isDir() ? QDir(alt).removeRecursively() : QFile::remove(alt);
        bericht += ok ? QStringLiteral("Ok\r\n")
                      : QStringLiteral("Err.Nummer=75 Err.Description=Fehler beim Zugriff auf Pfad/Datei\r\n");
        bericht += alt + QStringLiteral(" ==> ...") + neu.right(32) + QStringLiteral("\r\n\r\n");
    }
    return bericht;
}

void AnpassenKTSinTS(Arbeitsplatz& ap)
{
    QString bericht;
    // These four folders are handled twice, first their kalVORI subfolder and then the folder
    // itself; the four below have no such pass.
    for (int n : {11, 22, 2, 23}) {
        bericht += Anpassen(n, true);
        bericht += Anpassen(n, false);
    }
    for (int n : {16, 25, 26, 35})
        bericht += Anpassen(n, false);
    // One failed entry anywhere selects the error message with the full report. An empty report,
    // when there was nothing to rename, gives the success message.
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

// Answers true when the folder fails the test, that is when a file cannot be created, written or
// removed there, and false when all three work.
bool ProgrammordnerPrüfen(const QString& programmOrdner)
{
    const QString datei = QDir(programmOrdner).filePath(platform::os::programName() + QStringLiteral(".Test.txt"));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("Test") != 4)
        return true;
    f.close();
    QThread::msleep(100);
    return !QFile::remove(datei);
}

} // namespace workstation
