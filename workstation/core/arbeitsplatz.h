// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "workstation/core/aufruf_parameter.h"
#include "workstation/core/core_export.h"
#include "workstation/core/gestartete_dialoge.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace workstation
{

struct ProgrammRecht;
class Strukturtabellen;
class LocalSession;

/// Button, icon and answer codes of the message function.
namespace Mb
{
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace Mb

/// The settings of the client configuration the workstation reads, taken from `ClntKonfig` by
/// the program and set directly by tests.
struct ArbeitsplatzKonfiguration
{
    QString einrichtungsTyp = QStringLiteral("KH");
    QString nutzerBereich = QStringLiteral("KH");
    QString nutzArt = QStringLiteral("T");
    QString produktArt = QStringLiteral("E");
    QString version;
    QString versionDatum;
    QString programmVerzeichnisClient; ///< ends with "/"
    QString updateVerzeichnis; ///< ends with "/"
    QString serverProtokoll;
    /// `ServerProtokoll` as configured (the login's protocol choice changes serverProtokoll).
    QString serverProtokollKonfiguriert;
    QString serverName;
    QString serverNameGlobal;
    /// "CORBAServerIP" of the section "kalVORI": the maintenance login's server list offers it.
    QString corbaServerIP;
    QStringList serverHistory;
    QString userName;
    /// `KonfigurationServer`: the configuration file found (a Linux path; empty when none).
    QString konfigurationServer;
    bool automatischUpdaten = false;
    bool useLocalAppData = false;
    /// The three standard values (user name and password in lower case, joined) that trigger the
    /// standard-password warning. They are a setting, not compiled in.
    QStringList standardKennwörter;
};

/// Recorded module dates (section "Module", one date per file name, 0 = the zero date).
class TESSARO_WORKSTATION_CORE_EXPORT ModulDaten
{
public:
    virtual ~ModulDaten();
    virtual double datum(const QString& dateiName) const = 0;
    virtual void setzen(const QString& dateiName, double datum) = 0;
};

/// What the workstation's windows do for the logic; the forms fill these in, tests record them.
struct Oberflaeche
{
    std::function<int(const QString& text, int knoepfe, const QString& titel)> meldung;
    std::function<void()> hauptfensterNachVorne;
    std::function<void()> sessionManagerZeigen;
    std::function<void(bool aktiv)> hauptfensterAktivieren;
    /// The reconnect wait's notice window: opened, one try shown, the connection back.
    std::function<void()> warteFensterOeffnen;
    std::function<void(int versuch, int grenze)> warteFensterVersuch;
    std::function<void()> warteFensterErfolg;
    /// The login box asked again while the reconnect waits, after the server refused the kept
    /// login (its password was changed elsewhere, the user was locked): true once the user
    /// logged in anew, false when he gave up.
    std::function<bool(const QString& grund)> anmeldungErneuern;
    /// The logoff notice with its reason ("nicht erreicht", "beendet", …).
    std::function<void(const QString& grund)> abmeldungAnzeigen;
    /// The main window's close timer, with the tag "Close", "End", "Restart" or "Reboot".
    std::function<void(const QString& tag)> schliessTimer;
    /// Ends the workstation process with the exit code.
    std::function<void(int exitCode)> programmBeenden;
    /// The splash window `frmLogo`: its label `lblDialogName`, shown or hidden.
    std::function<void(const QString& text)> splashText;
    std::function<void(bool sichtbar)> splashZeigen;
};

/// The operating-system calls of the logic.
struct Betriebssystem
{
    /// Waits so many milliseconds, serving the event loop in steps of 100 ms.
    std::function<void(int ms)> warten;
    /// A monotonic clock in milliseconds.
    std::function<qint64()> uhrMs;
    /// Starts a program with its arguments (never through a shell); the process id, or 0 with
    /// `fehler` set.
    std::function<qint64(
        const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung, QString* fehler)>
        starten;
    std::function<bool(qint64 prozessId)> prozessLaeuft;
    /// Ends a dialog process at the workstation's end; see prozesse_schliessen.h.
    std::function<void(qint64 prozessId, const QString& programmDatei)> prozessSchliessen;
    /// Raises the window of a dialog process; true when it has one.
    std::function<bool(qint64 prozessId)> prozessFensterZeigen;
    /// Ends every process of this user whose program file has that name (`TaskManger.
    /// ProzesseBeenden`); the number ended.
    std::function<int(const QString& programmDatei)> prozesseBeenden;
};

/// The entries of the client-update menu as `UpdateMenüAufbereiten` sets them.
struct UpdateMenue
{
    QString versorgenText;
    bool ausfuehrenAktiv = true;
    QString automatischText;
    bool automatischAktiv = true;
    bool automatischAktivierenAktiv = false;
    bool automatischDeaktivierenAktiv = false;
    QString localAppDataText;
    bool localAppDataAktiv = true;
    bool localAppDataAktivierenAktiv = false;
    bool localAppDataDeaktivierenAktiv = false;
};

/// The workstation-wide state and the routines of the unit `Dialogarbeitsplatz`, shared by every
/// `LocalSession` object of every dialog. Everything runs on the workstation's one thread.
class TESSARO_WORKSTATION_CORE_EXPORT Arbeitsplatz
{
public:
    Arbeitsplatz();
    ~Arbeitsplatz();
    Arbeitsplatz(const Arbeitsplatz&) = delete;
    Arbeitsplatz& operator=(const Arbeitsplatz&) = delete;

    // --- configuration, windows and system
    ArbeitsplatzKonfiguration konfiguration;
    std::unique_ptr<ModulDaten> modulDaten;
    Oberflaeche oberflaeche;
    Betriebssystem system;
    Aufrufparameter schalter;
    QString kommandozeile;
    /// The program's own arguments, for the restart through the update program.
    QStringList argumente;
    /// Writes a setting of the client configuration by its name (`UseLocalAppData`,
    /// `DialogArbeitsplatzAutomatischUpdaten`, `UpdateVerzeichnis`, …) and reads the
    /// configuration again; empty in tests that set `konfiguration` directly.
    std::function<void(const QString& name, const platform::automation::Variant& wert)> einstellungSchreiben;
    /// The login window's server list text (the server a remote protocol connects to).
    QString serverListeText;
    /// The date of the server's patch level, read by the main window at its load.
    double serverUpdateDatum = 0;

    // --- state of the session (the items of the login and of LocalSession)
    platform::automation::ObjectRef serverSession;
    bool angemeldet = false;
    QString benutzerKennung;
    /// The configured user name from before a login as the maintenance user; the main window
    /// writes it back as `UserName` when it closes.
    QString gemerkterBenutzer;
    qint32 benutzerNummer = 0;
    QString benutzerDrucker;
    bool berechtigungAlleVorsysteme = false;
    platform::automation::Variant berechtigteVorsysteme;
    qint32 anzeigeTyp = 0;
    bool hauptfensterBereit = false;
    bool proxyTransport = false;
    bool serverRechner = false;
    bool direktErzeugung = false;
    bool endeOhneFrage = false;
    bool wartungsBenutzer = false;
    QString standardKennwort;
    double letzterLogin = 0;
    int lebendeObjekte = 0;
    GestarteteDialoge gestarteteDialoge;
    /// The client map of the login: client number (or "ALL") → (all clients, institution code).
    QMap<QString, std::pair<bool, QString>> mandanten;
    QStringList angemeldeteDialoge; ///< the session manager's list lstDialoge
    QDate dokumentAusgabeGeleert;
    /// The object each registered dialog handed over for requests from the workstation
    /// (`DialogSchliessen`, `DialogNachVorne`), by process id; it reaches the dialog over the
    /// dialog's own connection.
    QHash<qint64, platform::automation::ObjectRef> dialogRueckrufe;

    // --- reconnect wait
    struct Wiederverbindung
    {
        bool fensterOffen = false;
        int versuch = 0;
        int grenze = 0;
    } wiederverbindung;

    Strukturtabellen& strukturtabellen();
    /// The institution cache of IKInfo, shared by every session object.
    QHash<QString, platform::automation::Variant>& ikCache() { return m_ikCache; }

    // --- routines of Dialogarbeitsplatz
    int meldung(const QString& text, int knoepfe, const QString& titel = {});
    /// Calls a member of the server session; no server session raises error 91.
    platform::automation::Variant serverRufen(
        const QString& member, platform::automation::InvokeKind art, platform::automation::Args& args);
    platform::automation::Variant serverMethode(
        const QString& member, std::vector<platform::automation::Variant> a = {});
    platform::automation::Variant serverEigenschaft(const QString& member);
    /// Sets the server session's `AbholenMitBestätigung` for the fetch that follows: always when
    /// switched on (a new login starts without it), off only when it was switched on here.
    void abholenMitBestätigungSetzen(bool ein);
    /// The files fetched unconfirmed through a LocalSession object, by number: only that object
    /// confirms or hands them back, and hands them back when it ends unconfirmed.
    std::map<qint32, const LocalSession*> unbestätigteAbholungen;
    bool SessionAktuellPrüfen();
    /// The description of the last error SessionAktuellPrüfen met (the logoff notice shows it).
    QString letzterFehler;
    /// Creates the workstation's own LocalSession on first use and calls its SessionFreigabe.
    void VerbindungPrüfen();
    /// The connection check and reconnect wait (`LocalSession.SessionFreigabe`).
    void SessionFreigabe();
    /// Keeps the login of this process's user in memory, for the life of the process, so that a
    /// session lost with its server is opened again once the server answers. It is never
    /// written, logged or shown.
    void ZugangMerken(const QString& benutzer, const QString& kennwort);
    /// The kept login's password after the user changed it.
    void KennwortNachführen(const QString& kennwort);
    /// Opens a new server session with the kept login when the last question for the current one
    /// failed with a lost connection (the server went away and came back, having forgotten its
    /// sessions); true when the new session stands. A session the server ended on purpose and
    /// says so (a logoff, an automatic logout) is not opened again.
    bool SitzungErneuern();
    platform::automation::ObjectRef ServerObjektHolen(const QString& klasse, bool shared, bool& istCorba);
    platform::automation::ObjectRef SessionObjektErzeugen(const QString& klasse);
    void DialogEintragen(const QString& name, qint64 prozessId);
    void DialogAustragen(const QString& name, qint64 prozessId);
    void DialogTextSetzen();
    bool ProzessLäuftNoch(qint64 prozessId);
    bool ProzessNachVorne(qint64 prozessId);
    void AlleDialogeSchließen();
    void AbmeldungAnzeigen(const QString& grund);
    void ServerNichtErreicht();
    /// After the server refused the kept login: the login box where a person watches (true
    /// once he logged in anew); an unattended run logs the refusal and ends with 1.
    bool AnmeldungNachAbweisung();
    /// After the reconnect's last try, with dialogs open and a person watching: says that they
    /// end and their unsaved input is lost, and asks whether to go on waiting (true for yes).
    bool WeiterWartenFragen();
    void ProgrammBeenden(int exitCode = 0);
    void ArbeitsplatzAbmelden();
    /// The right the user lacks for a program whose main form needs one (the program table's
    /// `programmRecht`), asked of the server session; nullptr when it may start.
    const ProgrammRecht* FehlendesProgrammRecht(int nummer) const;
    /// `ModulStarten`: starts a program by its number; the process id or 0.
    qint64 ModulStarten(qint16 nummer,
        const platform::automation::Variant& parameter,
        const platform::automation::Variant& mehrfachAufruf);
    /// `ModulHolen`: fetches a module from the server when its date differs from the recorded one
    /// (see modul_holen.cpp). `updateVerzeichnis` receives the update folder.
    void ModulHolen(const QString& modulName,
        const QString& zielName,
        QString& updateVerzeichnis,
        const platform::automation::Variant& modulDatum = platform::automation::Variant::missing(),
        int nummer = -1,
        int anzahl = -1,
        bool still = false);
    /// `CheckUPDFile`: puts a fetched ".UPD" copy of a program file in place and carries its
    /// recorded date over to the plain name; a failed rename leaves the dates as they are.
    void CheckUPDFile(const QString& dateiName);
    // --- client update and its menu (client_update.cpp)
    void ClientUpdateAusführen(const platform::automation::Variant& bestätigt, bool updateProgramm, bool still);
    UpdateMenue UpdateMenüAufbereiten();
    void AutomatischesUpdateAktivieren();
    void AutomatischesUpdateDeaktivieren();
    void LocalAppDataAktivieren();
    void LocalAppDataDeaktivieren();
    QString VersorgungsKennzeichen();
    bool ClientVersorgen();
    void VerzeichnisVersorgenEinplanen();
    /// The Windows VirtualStore copies of the configuration file have no counterpart here: a
    /// program on Linux writes where it may or fails; nothing is redirected. Always empty.
    QString VirtualStoreIni() const { return {}; }
    /// The arguments of a restart, without the password (it goes into `umgebung`).
    QStringList argumenteOhneKennwort(QProcessEnvironment& umgebung) const;

    /// The run log: "[" + code + "] " + date and time + " " + text, only with the switch `log`.
    void LogSchreiben(int code, const QString& text);
    /// Whether the run log reaches a file: the switch `log` names one whose folder exists.
    bool logAktiv() const;
    /// "TRANSFERDIR", "TRANSFER" or "FETCH" when the command line asks for an unattended run
    /// with a user and a password; empty otherwise.
    QString transferModus;
    /// The folder programs are started from (set by the first start).
    QString startVerzeichnis;
    /// The file of a started program in the start folder.
    QString programmPfad(const QString& programmName) const;

private:
    std::unique_ptr<Strukturtabellen> m_strukturtabellen;
    QHash<QString, platform::automation::Variant> m_ikCache;
    std::map<QString, platform::automation::ObjectRef> m_proxyCache;
    bool m_proxyCacheAngelegt = false;
    QHash<int, QString> m_programmNamen;
    platform::automation::ObjectRef m_eigeneSitzung;
    bool m_abholenMitBestätigung = false;
    /// The last question of SessionAktuellPrüfen failed because the connection was lost.
    bool m_verbindungVerloren = false;
    /// The server refused the kept login in the reconnect: it is not sent again.
    bool m_zugangAbgewiesen = false;
    struct Zugang
    {
        QString benutzer;
        QString kennwort;
    } m_zugang;
};

/// Module dates kept in memory (tests, and installations without a configuration file).
class TESSARO_WORKSTATION_CORE_EXPORT ModulDatenImSpeicher : public ModulDaten
{
public:
    double datum(const QString& dateiName) const override;
    void setzen(const QString& dateiName, double datum) override;

private:
    QHash<QString, double> m_daten;
};

} // namespace workstation
