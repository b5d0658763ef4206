// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/arbeitsplatz.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"
#include "platform/os/system_fehler.h"
#include "workstation/core/prozesse_schliessen.h"
#include "workstation/core/strukturtabellen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace workstation
{

using namespace platform::automation;

// Holds the workstation's shared state and routes its work between the server session, the started
// dialogs and the user interface. Server calls pass through one function that requires a session,
// and server objects are created through the session, a proxy cache or directly, depending on the
// transport and on earlier failures. Interface and system access go through replaceable functions
// that the constructor fills with defaults. Dialogs are entered when they start and removed when
// they end, and the session is told their names. On logout the dialogs are closed first, then the
// cached proxies are released, and the session is signed off last.
ModulDaten::~ModulDaten() = default;

// A name that was never set gives 0.0, so callers cannot tell it from a stored date of 0.
double ModulDatenImSpeicher::datum(const QString& dateiName) const
{
    return m_daten.value(dateiName.toCaseFolded());
}

void ModulDatenImSpeicher::setzen(const QString& dateiName, double datum)
{
    // Folded in the same way as in datum, so "ABC.EXE" and "abc.exe" share one entry and the later
    // date replaces the earlier one.
    m_daten.insert(dateiName.toCaseFolded(), datum);
}

namespace
{

// Waits at least ms milliseconds while events keep being handled, so the interface stays alive.
// Handlers can run during the wait and change the workstation's state; callers must not rely on it
// being unchanged afterwards.
void standardWarten(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const qint64 rest = ms - t.elapsed();
        // The sleep is at most 100 ms so that events are served regularly, and never longer than
        // the rest: with 30 ms left it sleeps 30.
        if (rest > 0)
            QThread::msleep(quint64(qMin<qint64>(rest, 100)));
    }
    QCoreApplication::processEvents();
}

// The timer starts with the first call, which returns about 0. The values are useful only as
// differences between two calls.
qint64 standardUhr()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

qint64 standardStarten(
    const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung, QString* fehler)
{
    // Checked first so that a missing file gets its own text instead of the general start error.
    // The caller may pass null for fehler when it needs no text.
    if (!QFileInfo(programm).isFile()) {
        if (fehler)
            *fehler = AutomationError::runtimeText(53); // "Datei nicht gefunden"
        return 0;
    }
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente);
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(QFileInfo(programm).absolutePath());
    qint64 pid = 0;
    // The detached process is independent of p and keeps running when p is destroyed at the end of
    // this function.
    if (!p.startDetached(&pid)) {
        if (fehler)
            *fehler = QStringLiteral("Das Programm konnte nicht gestartet werden");
        return 0;
    }
    return pid;
}

} // namespace

Arbeitsplatz::Arbeitsplatz()
    : modulDaten(std::make_unique<ModulDatenImSpeicher>())
    , berechtigteVorsysteme(SafeArray::of({Variant::null()}))
{
    // Without a user interface, messages go to the error output and are answered with Ok, never
    // with Yes. Questions that test for Yes therefore take their other branch.
    oberflaeche.meldung = [](const QString& text, int, const QString&) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return Mb::Ok;
    };
    oberflaeche.programmBeenden = [](int code) { std::exit(code); };
    system.warten = standardWarten;
    system.uhrMs = standardUhr;
    system.starten = standardStarten;
    system.prozessLaeuft = [](qint64 pid) { return prozessLäuft(pid); };
    // system.warten is read when a process is closed, not here, so a wait function set later is
    // used. The stored function keeps this pointer, so the object must stay at its address.
    system.prozessSchliessen
        = [this](qint64 pid, const QString& datei) { ProzeßSchließen(pid, datei, this->system.warten, 30000); };
    system.prozessFensterZeigen = [](qint64) { return false; };
}

Arbeitsplatz::~Arbeitsplatz()
{
    m_zugang.kennwort.fill(QChar());
}

// Created on first use. The two functions passed in lead back to this object, so the tables use
// whatever session is set at the time of the call.
Strukturtabellen& Arbeitsplatz::strukturtabellen()
{
    if (!m_strukturtabellen)
        m_strukturtabellen = std::make_unique<Strukturtabellen>(
            [this](const QString& member, const Variant& key) { return serverMethode(member, {key}); },
            [this] { VerbindungPrüfen(); });
    return *m_strukturtabellen;
}

int Arbeitsplatz::meldung(const QString& text, int knoepfe, const QString& titel)
{
    return oberflaeche.meldung ? oberflaeche.meldung(text, knoepfe, titel) : Mb::Ok;
}

// The arguments are taken by reference so that values the server writes back reach the caller, as
// anmelden needs for the reply to SessionAnmelden. Without a session the call throws ObjectNotSet.
Variant Arbeitsplatz::serverRufen(const QString& member, InvokeKind art, Args& args)
{
    if (!serverSession)
        throw AutomationError::runtime(RuntimeError::ObjectNotSet);
    return invoke(serverSession, member, art, args);
}

Variant Arbeitsplatz::serverMethode(const QString& member, std::vector<Variant> a)
{
    Args args(std::move(a));
    return serverRufen(member, InvokeKind::Method, args);
}

Variant Arbeitsplatz::serverEigenschaft(const QString& member)
{
    Args args;
    return serverRufen(member, InvokeKind::PropertyGet, args);
}

void Arbeitsplatz::abholenMitBestätigungSetzen(bool ein)
{
    // Switching off what is already off needs no server call. Switching on is sent each time.
    if (!ein && !m_abholenMitBestätigung)
        return;
    Args a {Variant(ein)};
    serverRufen(QStringLiteral("AbholenMitBestätigung"), InvokeKind::PropertyLet, a);
    // Updated only after the call succeeded; if it throws, the flag keeps the last state that was
    // sent successfully.
    m_abholenMitBestätigung = ein;
}

// False can mean that the session is no longer current or that the call failed.
// m_verbindungVerloren marks the failures that are a lost connection, and letzterFehler keeps the
// text that ServerNichtErreicht adds to its log line.
bool Arbeitsplatz::SessionAktuellPrüfen()
{
    try {
        m_verbindungVerloren = false;
        return toBoolean(serverMethode(QStringLiteral("SessionAktuell")));
    } catch (const AutomationError& e) {
        letzterFehler = e.description();
        m_verbindungVerloren = platform::ipc::isConnectionLost(e);
        return false;
    }
}

void Arbeitsplatz::VerbindungPrüfen()
{
    SessionFreigabe();
}

ObjectRef Arbeitsplatz::SessionObjektErzeugen(const QString& klasse)
{
    try {
        return objectOf(serverMethode(QStringLiteral("CreateObject"), {Variant(klasse)}));
    } catch (const AutomationError&) {
        // One second attempt is made after the connection check. If that fails too, its error goes
        // to the caller.
        VerbindungPrüfen();
        return objectOf(serverMethode(QStringLiteral("CreateObject"), {Variant(klasse)}));
    }
}

ObjectRef Arbeitsplatz::ServerObjektHolen(const QString& klasse, bool shared, bool& istCorba)
{
    istCorba = proxyTransport;
    // An object created this way is unknown to the session until OpenObject passes it the
    // session's id.
    auto direkt = [&] {
        ObjectRef o = createObject(QStringLiteral("kalVORITesServer.") + klasse);
        callMethod(o, QStringLiteral("OpenObject"), {serverEigenschaft(QStringLiteral("SessionId"))});
        return o;
    };
    if (proxyTransport) {
        // An object that is not shared is always new and is not entered in the cache.
        if (!shared)
            return SessionObjektErzeugen(klasse);
        m_proxyCacheAngelegt = true;
        // Class names are compared without regard to case, so "Krankenhaus" and "KRANKENHAUS"
        // return the same cached object.
        const QString key = klasse.toCaseFolded();
        auto it = m_proxyCache.find(key);
        if (it != m_proxyCache.end() && it->second)
            return it->second;
        ObjectRef o = SessionObjektErzeugen(klasse);
        m_proxyCache[key] = o;
        return o;
    }
    if (direktErzeugung)
        return direkt();
    try {
        return SessionObjektErzeugen(klasse);
    } catch (const AutomationError& fehler) {
        // A refused right is final: it must neither be retried by direct creation nor switch the
        // workstation to it. mandantenLesen relies on receiving this number.
        if (fehler.number() == -90101)
            throw;
        // Remembered for later calls, which then skip the session's CreateObject and create
        // directly.
        direktErzeugung = true;
    }
    return direkt();
}

void Arbeitsplatz::DialogTextSetzen()
{
    try {
        const QString text = angemeldeteDialoge.isEmpty() ? QStringLiteral("Kein Dialog")
                                                          : angemeldeteDialoge.join(QStringLiteral(", "));
        if (serverSession)
            letProperty(serverSession, QStringLiteral("DialogText"), Variant(text));
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("DialogText"), fehler);
    }
}

void Arbeitsplatz::DialogEintragen(const QString& name, qint64 prozessId)
{
    gestarteteDialoge.ProzessAnmelden(prozessId);
    angemeldeteDialoge.append(name);
    DialogTextSetzen();
}

void Arbeitsplatz::DialogAustragen(const QString& name, qint64 prozessId)
{
    try {
        // Done before the session is checked, so the ended process leaves the list even when the
        // server cannot be reached. The name is removed only with a current session.
        gestarteteDialoge.ProzessAustragen(prozessId);
        if (!serverSession || !SessionAktuellPrüfen())
            return;
        angemeldeteDialoge.removeOne(name);
        DialogTextSetzen();
        if (anzeigeTyp == 4 && angemeldeteDialoge.isEmpty()) {
            // Without a main window the last dialog's end is the workstation's end.
            endeOhneFrage = true;
            lebendeObjekte = 0;
            ProgrammBeenden(0);
        }
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("DialogAustragen"), fehler);
    }
}

bool Arbeitsplatz::ProzessLäuftNoch(qint64 prozessId)
{
    // A process that is not in the list counts as not running, even if the system knows its id.
    // This keeps foreign processes out.
    return gestarteteDialoge.enthält(prozessId) && system.prozessLaeuft && system.prozessLaeuft(prozessId);
}

bool Arbeitsplatz::ProzessNachVorne(qint64 prozessId)
{
    return gestarteteDialoge.enthält(prozessId) && system.prozessFensterZeigen
        && system.prozessFensterZeigen(prozessId);
}

void Arbeitsplatz::AlleDialogeSchließen()
{
    // A copy, because the default wait handles events while a process closes, and these may change
    // the list. The loop runs backwards: entries 11, 12, 13 are closed as 13, 12, 11.
    const auto einträge = gestarteteDialoge.einträge();
    for (qsizetype i = einträge.size() - 1; i >= 0; --i) {
        const auto& e = einträge.at(i);
        if (e.prozessId == 0)
            continue;
        // Caught per entry, so that one dialog that cannot be closed does not keep the rest open.
        try {
            const QString name = m_programmNamen.value(e.programmNummer);
            if (system.prozessSchliessen)
                system.prozessSchliessen(e.prozessId, name.isEmpty() ? QString() : programmPfad(name));
        } catch (...) {
            platform::os::ausnahmeProtokollieren(QStringLiteral("Dialog beenden"));
        }
    }
    gestarteteDialoge.leeren();
}

void Arbeitsplatz::AbmeldungAnzeigen(const QString& grund)
{
    // Cleared before the notice appears, so that code run from it already finds the user logged
    // out.
    angemeldet = false;
    if (oberflaeche.abmeldungAnzeigen)
        oberflaeche.abmeldungAnzeigen(grund);
    AlleDialogeSchließen();
}

void Arbeitsplatz::ServerNichtErreicht()
{
    if (!transferModus.isEmpty()) {
        // An unattended run has nobody to read the notice: the reason goes to the error output
        // and the run log, and the run ends with an error code.
        const QString text = QStringLiteral("Der Dialogarbeitsplatz wird beendet, da der Tessaro Server nicht erreicht "
                                            "wurde.");
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        LogSchreiben(400, text + (letzterFehler.isEmpty() ? QString() : QStringLiteral(" ") + letzterFehler));
        angemeldet = false;
        AlleDialogeSchließen();
        ProgrammBeenden(1);
        return;
    }
    AbmeldungAnzeigen(QStringLiteral("nicht erreicht"));
    // Leaves the notice on screen for three seconds before the program ends.
    if (system.warten)
        system.warten(3000);
    ProgrammBeenden(0);
}

void Arbeitsplatz::ProgrammBeenden(int exitCode)
{
    // Must be set first: the default handler calls std::exit and does not return.
    endeOhneFrage = true;
    if (oberflaeche.programmBeenden)
        oberflaeche.programmBeenden(exitCode);
}

void Arbeitsplatz::ArbeitsplatzAbmelden()
{
    AlleDialogeSchließen();
    if (m_proxyCacheAngelegt) {
        for (auto& [key, o] : m_proxyCache) {
            // An error is logged per object, so the remaining ones are still released and the
            // session is still signed off.
            try {
                if (o)
                    letProperty(o, QStringLiteral("NoDestroy"), Variant(false));
            } catch (const AutomationError& fehler) {
                platform::os::fehlerProtokollieren(QStringLiteral("NoDestroy"), fehler);
            }
        }
        m_proxyCache.clear();
        m_proxyCacheAngelegt = false;
    }
    if (serverSession) {
        try {
            // Signs off only a session that still answers as current; one that is lost or has
            // ended is left alone.
            if (SessionAktuellPrüfen())
                serverMethode(QStringLiteral("SessionAbmelden"));
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("SessionAbmelden"), fehler);
        }
    }
    angemeldet = false;
}

QString Arbeitsplatz::programmPfad(const QString& programmName) const
{
    return startVerzeichnis + programmName;
}

// Logging needs the switch, a file name and an existing parent folder. The file itself may be
// missing, as opening it for appending creates it.
bool Arbeitsplatz::logAktiv() const
{
    if (!schalter.enthält(QStringLiteral("log")))
        return false;
    const QString datei = schalter.wert(QStringLiteral("log"));
    return !datei.isEmpty() && QFileInfo(QFileInfo(datei).absolutePath()).isDir();
}

void Arbeitsplatz::LogSchreiben(int code, const QString& text)
{
    if (!logAktiv())
        return;
    const QString datei = schalter.wert(QStringLiteral("log"));
    // The code is padded to three digits: 10 gives "[010] 01.03.2026 08:15:00 text".
    const QString zeile = QStringLiteral("[%1] ").arg(code, 3, 10, QLatin1Char('0'))
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QLatin1Char(' ') + text
        + QLatin1Char('\n');
    // A line the run log cannot take (full disk, a folder of that name) goes to the error output
    // with the cause, so that an unattended run's steps are not lost without a trace. No sync
    // to disk per line: the log is written line by line through a whole run.
    QFile f(datei);
    const QByteArray bytes = zeile.toUtf8();
    // The flush is part of the test because a write may only fill the buffer; a full disk can show
    // up only when the data is passed on.
    if (!f.open(QIODevice::Append) || f.write(bytes) != bytes.size() || !f.flush())
        std::fprintf(stderr,
            "Das Protokoll %s kann nicht geschrieben werden: %s\n%s",
            datei.toLocal8Bit().constData(),
            platform::os::systemFehlerTextDeutsch(f.errorString()).toLocal8Bit().constData(),
            bytes.constData());
}

} // namespace workstation
