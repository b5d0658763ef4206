// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/task_manager.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/process.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <csignal>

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
bool passt(const platform::os::ProcessInfo& p, const QString& programm)
{
    return gleich(p.name, programm) || gleich(p.name, ohneExe(programm));
}
} // namespace

bool IstWindowsNT()
{
    return true;
}

qint64 EigeneProzessId()
{
    return platform::os::currentProcessId();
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
    const bool istId = prozess.isNumeric() || (!text.isEmpty() && !text.contains(QLatin1Char('.')) && [&] {
        bool ok = false;
        text.toLongLong(&ok);
        return ok;
    }());
    const qint64 eigene = EigeneProzessId();
    if (istId) {
        const qint64 id = toLongLong(prozess);
        if (id == 0)
            return nichts;
        for (const auto& p : platform::os::listProcesses())
            if (p.pid == id && p.pid != eigene)
                return Variant(true);
        return nichts;
    }
    for (const auto& p : platform::os::listProcesses()) {
        if (p.pid == eigene || !passt(p, text))
            continue;
        if (idZurück)
            return Variant(qint32(p.pid));
        if (filter > 0 && filter != p.pid)
            continue;
        return Variant(true);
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
    // Signal 0 asks whether this user may end the process, without ending it.
    if (::kill(pid_t(id), 0) != 0)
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
        ProzessBeenden(id);
        const QString marke = QLatin1Char('#') + QString::number(id) + QLatin1Char('#');
        if (!gesehen.contains(marke)) {
            gesehen += marke;
            ++anzahl;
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
    for (qint32 i = 1; i <= l.upperBound(); ++i) {
        const QString name = toText(l.at(i).asArray().at(0));
        if (gleich(name, programm) || gleich(name, ohneExe(programm)))
            ++n;
    }
    return n;
}

void Warten(double sekunden)
{
    if (sekunden <= 0)
        return;
    const double ganz = std::nearbyint(sekunden); // halves to even
    for (double rest = sekunden - ganz; rest > 0; rest -= 0.1) {
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    if (ganz > 0) {
        const QDateTime ende = QDateTime::currentDateTime().addMSecs(qint64(ganz * 1000));
        while (QDateTime::currentDateTime() < ende) {
            QThread::msleep(100);
            QCoreApplication::processEvents();
        }
    }
}

QString dienstProgramm(const QString& dienst)
{
    Q_UNUSED(dienst);
    return QStringLiteral("tessaro-server");
}

bool DienstVorhanden(const QString& dienst)
{
    const QString neben = QDir(QCoreApplication::applicationDirPath()).filePath(dienstProgramm(dienst));
    return QFileInfo(neben).isExecutable() || ProzessLäuft(dienstProgramm(dienst));
}

bool DienstLäuft(const QString& dienst)
{
    // Without a name the answer comes from the server process itself.
    return ProzessLäuft(dienst.isEmpty() ? QStringLiteral("ktsservice.exe") : dienstProgramm(dienst))
        || ProzessLäuft(dienstProgramm(dienst));
}

QString DienstStatusText(const QString& dienst)
{
    if (!DienstVorhanden(dienst))
        return QStringLiteral(" Status kann nicht ermittelt werden");
    return DienstLäuft(dienst) ? QStringLiteral(" ist aktiv") : QStringLiteral(" ist nicht aktiv");
}

bool DienstStarten(const QString& dienst)
{
    if (DienstLäuft(dienst))
        return false;
    const QString programm = QDir(QCoreApplication::applicationDirPath()).filePath(dienstProgramm(dienst));
    return platform::os::startProgram(programm, {}) > 0;
}

bool DienstStoppen(const QString& dienst)
{
    for (int runde = 0; runde < 100; ++runde) {
        if (!ProzessLäuft(dienstProgramm(dienst)))
            return true;
        if (runde == 0)
            ProzesseBeenden(dienstProgramm(dienst));
        Warten(0.1);
    }
    return !ProzessLäuft(dienstProgramm(dienst));
}

} // namespace TaskManger
