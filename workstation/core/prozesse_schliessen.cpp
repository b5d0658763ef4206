// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/prozesse_schliessen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace workstation
{

namespace
{

// The holder is created on first use, so it exists whenever it is set or read. It stays empty
// until setzeSchliessAnfrage is called, and ProzeßSchließen then falls back to SIGTERM.
SchliessAnfrage& anfrageHook()
{
    static SchliessAnfrage a;
    return a;
}

QString procPfad(qint64 pid)
{
    return QStringLiteral("/proc/") + QString::number(pid);
}

} // namespace

bool prozessLäuft(qint64 prozessId)
{
    if (prozessId <= 0)
        return false;
    QFile stat(procPfad(prozessId) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The program name stands in parentheses and may itself contain ")" or spaces, so the last one
    // is searched. In "47 (a) b) S 1" the state "S" is two characters after it.
    const qsizetype klammer = text.lastIndexOf(')');
    if (klammer < 0 || klammer + 2 >= text.size())
        return false;
    const char zustand = text.at(klammer + 2);
    return zustand != 'Z' && zustand != 'X';
}

bool prozessGehörtDazu(qint64 prozessId, const QString& programmDatei)
{
    // kill() treats zero and negative ids as process groups, and the workstation must not end
    // itself.
    if (prozessId <= 0 || prozessId == qint64(::getpid()))
        return false;
    struct stat st
    {
    };
    const QByteArray pfad = QFile::encodeName(procPfad(prozessId));
    if (::stat(pfad.constData(), &st) != 0 || st.st_uid != ::getuid())
        return false;
    if (programmDatei.isEmpty())
        return true;
    const QString exe = QFileInfo(procPfad(prozessId) + QStringLiteral("/exe")).canonicalFilePath();
    const QString soll = QFileInfo(programmDatei).canonicalFilePath();
    // A path that cannot be resolved comes back empty; without the first test two unresolved paths
    // would count as equal.
    return !exe.isEmpty() && exe == soll;
}

void setzeSchliessAnfrage(SchliessAnfrage anfrage)
{
    anfrageHook() = std::move(anfrage);
}

void ProzeßTerminieren(qint64 prozessId, const QString& programmDatei)
{
    if (prozessGehörtDazu(prozessId, programmDatei))
        ::kill(pid_t(prozessId), SIGKILL);
}

void ProzeßSchließen(
    qint64 prozessId, const QString& programmDatei, const std::function<void(int ms)>& warten, int fristMs)
{
    if (prozessId == 0 || !prozessGehörtDazu(prozessId, programmDatei))
        return;
    bool gefragt = false;
    if (anfrageHook())
        gefragt = anfrageHook()(prozessId);
    if (!gefragt)
        ::kill(pid_t(prozessId), SIGTERM);
    // Counts the waits requested, not clock time: 30000 allows at most 300 rounds. A limit of 0
    // goes straight to the forced end.
    for (int vergangen = 0; vergangen < fristMs && prozessLäuft(prozessId); vergangen += 100)
        warten(100);
    // ProzeßTerminieren checks ownership again, since the id may have passed to another process
    // during the wait.
    if (prozessLäuft(prozessId))
        ProzeßTerminieren(prozessId, programmDatei);
}

int ProzesseBeenden(const QString& programmDatei)
{
    int anzahl = 0;
    // prozessGehörtDazu takes an empty path as "any program", so going on would kill the user's
    // other processes.
    if (programmDatei.isEmpty())
        return 0;
    const QStringList einträge = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : einträge) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        if (!ok || !prozessGehörtDazu(pid, programmDatei))
            continue;
        if (::kill(pid_t(pid), SIGKILL) == 0)
            ++anzahl;
    }
    return anzahl;
}

} // namespace workstation
