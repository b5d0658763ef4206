// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/task_manager.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::automation;

namespace TaskManger
{

namespace
{
bool gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
/// The program name without a trailing ".exe", as the programs of this system are named on Linux.
QString ohneExe(const QString& name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}
/// A process's file name against a program name, with or without ".exe".
bool passt(const QString& name, const QString& programm)
{
    return gleich(name, programm) || gleich(name, ohneExe(programm));
}
/// The kernel keeps only 15 characters of the name of a process whose program file cannot be
/// read (another user's): a program name that begins with such a name may be that process.
bool gekürzt(const QString& name, const QString& programm)
{
    const QString p = ohneExe(programm);
    return !name.isEmpty() && p.size() > name.size() && p.startsWith(name, Qt::CaseInsensitive);
}
/// A process of this user: only those may be ended (the right to terminate).
bool eigenerBenutzer(qint64 id)
{
    struct stat st
    {
    };
    const QByteArray pfad = QByteArrayLiteral("/proc/") + QByteArray::number(id);
    return ::stat(pfad.constData(), &st) == 0 && st.st_uid == ::geteuid();
}

/// The search over the rows of the process list: by process id, or by program name (answering
/// the first id, or whether one matches the filter id).
Variant listeSuchen(bool istId, qint64 id, const QString& name, bool idZurück, qint64 filter, const Variant& nichts)
{
    const SafeArray l = ProzessListe().asArray();
    for (qint32 i = 1; i <= l.upperBound(); ++i) {
        const SafeArray& z = l.at(i).asArray();
        const qint64 zeilenId = toLongLong(z.at(1));
        if (istId) {
            if (zeilenId == id)
                return Variant(true);
            continue;
        }
        if (!passt(toText(z.at(0)), name))
            continue;
        if (idZurück)
            return Variant(qint32(zeilenId));
        if (filter > 0 && filter != zeilenId)
            continue;
        return Variant(true);
    }
    return nichts;
}

/// The processes of a service's program, of any user.
QList<qint64> dienstProzesse(const QString& dienst)
{
    QList<qint64> ids;
    const QString programm = dienstProgramm(dienst);
    for (const auto& p : platform::os::listProcesses())
        if (p.pid != EigeneProzessId() && passt(p.name, programm) && platform::os::isProcessRunning(p.pid))
            ids << p.pid;
    return ids;
}

/// The processes a stop was sent to, by service program: while one of them still runs the
/// service stops ("wird angehalten").
QHash<QString, QSet<qint64>>& angehalten()
{
    static QHash<QString, QSet<qint64>> h;
    return h;
}
} // namespace

bool IstWindowsNT()
{
    return true;
}

qint64 EigeneProzessId()
{
    static const qint64 id = platform::os::currentProcessId();
    return id;
}

QString TextBisNull(const QString& text)
{
    const qsizetype n = text.indexOf(QChar(0));
    return n < 0 ? text : text.left(n);
}

Variant ProzessListe()
{
    SafeArray liste(0, 0);
    liste(0) = Variant(QString());
    const qint64 eigene = EigeneProzessId();
    for (const auto& p : platform::os::listProcesses()) {
        // A process whose program file cannot be read (another user's, or one that has ended
        // and waits for its parent) is left out. /proc needs no process-status library that
        // could be missing.
        if (p.pid == eigene || p.pid == 0 || p.executable.isEmpty())
            continue;
        liste.append(Variant(SafeArray::of({Variant(QFileInfo(p.executable).fileName()),
            Variant(qint32(p.pid)),
            Variant(ProzessBeenden(p.pid, true)),
            Variant(p.executable)})));
    }
    return Variant(liste);
}

Variant ProzessSuchen(const Variant& prozess, bool idZurück, const Variant& idFilter)
{
    const bool filterDa = !idFilter.isMissing() && !idFilter.isEmpty();
    if (filterDa && toLongLong(idFilter) == 0)
        return Variant(false);
    const qint64 filter = filterDa ? toLongLong(idFilter) : 0;
    const Variant nichts = idZurück ? Variant(0) : Variant(false);
    const QString text = toText(prozess);
    bool numerisch = prozess.isNumeric();
    if (!numerisch && prozess.varType() == quint16(VarType::String))
        text.trimmed().toDouble(&numerisch);
    const bool istId = numerisch && !text.contains(QLatin1Char('.'));
    const qint64 id = istId ? qint64(std::llround(text.trimmed().toDouble())) : 0;
    if (istId && id == 0)
        return nichts;

    // The snapshot of the processes is /proc itself; reading it cannot fail the way the
    // platform's snapshot can, so the fallback to the process list is only taken for names
    // the kernel has shortened.
    const qint64 eigene = EigeneProzessId();
    for (const auto& p : platform::os::listProcesses()) {
        if (p.pid == eigene)
            continue;
        const QString name = TextBisNull(p.name);
        if (istId) {
            if (p.pid == id && platform::os::isProcessRunning(p.pid))
                return Variant(true);
            continue;
        }
        if (passt(name, text)) {
            // A process that has ended and only waits for its parent runs no more.
            if (!platform::os::isProcessRunning(p.pid))
                continue;
            if (idZurück)
                return Variant(qint32(p.pid));
            if (filter > 0 && filter != p.pid)
                continue;
            return Variant(true);
        }
        if (gekürzt(name, text)) {
            const Variant treffer = listeSuchen(false, 0, text, idZurück, filter, nichts);
            if (toBoolean(treffer))
                return treffer;
        }
    }
    return nichts;
}

qint64 ProzessId(const QString& programm)
{
    return toLongLong(ProzessSuchen(Variant(programm), true));
}

bool ProzessLäuft(const QString& programm, const Variant& idFilter)
{
    return toBoolean(ProzessSuchen(Variant(programm), false, idFilter));
}

bool ProzessIdLäuft(qint64 id)
{
    return toBoolean(ProzessSuchen(Variant(qint32(id)), false));
}

bool ProzessBeenden(qint64 id, bool nurTest)
{
    if (id == EigeneProzessId() || id <= 0)
        return false;
    // Only processes of this user may be ended, as the operating-system layer enforces.
    if (!eigenerBenutzer(id) || !platform::os::isProcessRunning(id))
        return false;
    if (nurTest)
        return true;
    return platform::os::endProcess(id, 1000);
}

bool ProzessBeendbar(const QString& programm)
{
    return ProzessBeenden(ProzessId(programm), true);
}

int ProzesseBeenden(const QString& programm)
{
    if (!ProzessLäuft(programm))
        return 0;
    if (!ProzessBeendbar(programm))
        return -1;
    QString gesehen;
    int anzahl = 0;
    for (int runde = 0; runde < 100 && ProzessLäuft(programm); ++runde) {
        const qint64 id = ProzessId(programm);
        // The process may have ended between the two questions: no id, nothing ended.
        if (id > 0) {
            ProzessBeenden(id);
            const QString marke = QLatin1Char('#') + QString::number(id) + QLatin1Char('#');
            if (!gesehen.contains(marke)) {
                gesehen += marke;
                ++anzahl;
            }
        }
        QThread::msleep(100);
    }
    return anzahl;
}

bool ProzessIdInListe(qint64 id)
{
    const SafeArray l = ProzessListe().asArray();
    for (qint32 i = 1; i <= l.upperBound(); ++i)
        if (toLongLong(l.at(i).asArray().at(1)) == id)
            return true;
    return false;
}

int ProzessAnzahl(const QString& programm)
{
    const SafeArray l = ProzessListe().asArray();
    int n = 0;
    for (qint32 i = 1; i <= l.upperBound(); ++i)
        if (passt(toText(l.at(i).asArray().at(0)), programm))
            ++n;
    return n;
}

Warteschritte warteschritte(double sekunden)
{
    if (!(sekunden > 0))
        return {};
    const double ganz = std::nearbyint(sekunden); // halves to even
    Warteschritte w;
    // Steps of 0.1 s while the rest stays above 0; what is left of 0.5 after five binary
    // subtractions of 0.1 is no further step.
    for (double rest = sekunden - ganz; rest > 1e-9; rest -= 0.1)
        ++w.zehntel;
    w.sekunden = ganz > 0 ? qint64(ganz) : 0;
    return w;
}

void Warten(double sekunden)
{
    const Warteschritte w = warteschritte(sekunden);
    for (int i = 0; i < w.zehntel; ++i) {
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    if (w.sekunden > 0) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < w.sekunden * 1000) {
            QThread::msleep(100);
            QCoreApplication::processEvents();
        }
    }
}

QString dienstProgramm(const QString& dienst)
{
    if (dienst.isEmpty() || gleich(dienst, StandardDienst))
        return QStringLiteral("tessaro-server");
    return dienst;
}

QString& dienstOrdner()
{
    static QString ordner = QCoreApplication::applicationDirPath();
    return ordner;
}

bool DienstVorhanden(const QString& dienst)
{
    const QFileInfo datei(QDir(dienstOrdner()).filePath(dienstProgramm(dienst)));
    return (datei.isFile() && datei.isExecutable()) || !dienstProzesse(dienst).isEmpty();
}

bool DienstLäuft(const QString& dienst)
{
    // Without a name the answer comes from the server program's process alone: "ktsservice"
    // as the installation names it, or the stand-in's program.
    if (dienst.isEmpty())
        return ProzessLäuft(QStringLiteral("ktsservice.exe")) || ProzessLäuft(dienstProgramm());
    return !dienstProzesse(dienst).isEmpty();
}

QString DienstStatusText(const QString& dienst)
{
    if (!DienstVorhanden(dienst))
        return QStringLiteral(" Status kann nicht ermittelt werden");
    const QList<qint64> ids = dienstProzesse(dienst);
    if (ids.isEmpty()) {
        angehalten().remove(dienstProgramm(dienst));
        return QStringLiteral(" ist nicht aktiv");
    }
    const QSet<qint64>& gestoppt = angehalten().value(dienstProgramm(dienst));
    for (qint64 id : ids)
        if (gestoppt.contains(id))
            return QStringLiteral(" wird angehalten");
    return QStringLiteral(" ist aktiv");
}

bool DienstStarten(const QString& dienst)
{
    if (!DienstVorhanden(dienst) || !dienstProzesse(dienst).isEmpty())
        return false;
    const QString programm = QDir(dienstOrdner()).filePath(dienstProgramm(dienst));
    return platform::os::startProgram(programm, {}, dienstOrdner()) > 0;
}

bool DienstStoppen(const QString& dienst)
{
    const QString programm = dienstProgramm(dienst);
    for (int runde = 0; runde < 100; ++runde) {
        const QList<qint64> ids = dienstProzesse(dienst);
        if (ids.isEmpty()) {
            angehalten().remove(programm);
            return true;
        }
        // The stop control is the request to end (SIGTERM); the server program ends in its
        // own time. Another user's server cannot be asked: nothing is done.
        for (qint64 id : ids) {
            if (!eigenerBenutzer(id))
                return false;
            if (::kill(pid_t(id), SIGTERM) == 0)
                angehalten()[programm].insert(id);
        }
        Warten(0.1);
    }
    return dienstProzesse(dienst).isEmpty();
}

} // namespace TaskManger
