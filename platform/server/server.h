// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/server/anmelde_bremse.h"
#include "platform/server/datenbank.h"
#include "platform/server/kennwort.h"
#include "platform/server/server_export.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace platform::server
{

/// Who calls: the computer and the operating-system user of the calling process. In process the
/// caller is this process; the socket server sets it per connection from the peer's credentials.
struct TESSARO_SERVER_EXPORT Aufrufer
{
    QString rechner;
    qint64 uid = -1;
    qint64 pid = 0;
    bool tls = false; ///< the caller came over TLS (identified by its address only)
    quint64 verbindung = 0; ///< the socket server's connection of the call (0 in process)

    bool gleicheIdentität(const Aufrufer& andere) const { return rechner == andere.rechner && uid == andere.uid; }
    static Aufrufer diesesProgramm();
};

/// A demo password created with the demo installation; shown once and kept in the password file.
struct TESSARO_SERVER_EXPORT DemoKennwort
{
    QString benutzer;
    QString kennwort;
};

struct TESSARO_SERVER_EXPORT ServerOptionen
{
    Verbindung verbindung; ///< the database; an SQLite file in `datenOrdner` when `datei` is empty
    QString datenOrdner; ///< the server's folder: database, password file, server folders
    bool demoAnlegen = true; ///< fill an empty database with the demo installation
    /// What the demo installation holds besides users, settings and the base partners: its cases,
    /// partners and messages (the program's first start), or the far larger benchmark set.
    enum class DemoUmfang { OhneFälle, Installation, Benchmark } demoUmfang = DemoUmfang::OhneFälle;
    /// The kind of installation the demo is: a hospital ("KH"), an insurer ("KK"), a
    /// rehabilitation clinic ("KL") or a provider of §302 and §105 services ("LE"). It decides the
    /// installation's user area and facility type, its clients, partners, users and messages.
    enum class DemoArt { Krankenhaus, Krankenkasse, Rehaklinik, Leistungserbringer } demoArt = DemoArt::Krankenhaus;
    int kennwortRunden = 200000; ///< PBKDF2 iterations of new password hashes
    /// Hands the "Service" account's password to the client configuration's protected setting.
    std::function<void(const QString& kennwort)> servicekennwortAblegen;
    /// Server control members (ServerBeenden, ServerRestarten, ServerWindowsRestarten).
    std::function<void(const QString& was)> steuerung;
    /// Called when a session object is released, with its group (Session::gruppe()).
    std::function<void(const QString& gruppe)> sitzungBeendet;
    /// The number of connected clients, for the status figures (0 in process).
    std::function<int()> clientAnzahl;
    /// How long one request may spend in the database before it is cancelled (0: no limit).
    int anfrageFristMs = 30000;
    /// How long a session's transaction may stay open before it is rolled back.
    int transaktionsFristMs = 120000;
    /// Transactions open at the same time, over all sessions.
    int höchsteTransaktionen = 64;
    /// The most characters the parts of one file handed over by `DateiTeilAnhängen` may hold
    /// (512 MiB as UTF-16).
    qsizetype dateiTeileHöchstZeichen = qsizetype(256) * 1024 * 1024;
    /// Postpones the answer of the request being served (a failed login's delay) without
    /// holding a thread; false when the caller is in process (the answer then comes at once).
    std::function<bool(int ms)> antwortVerzögern;

    /// The user's data folder (XDG data home) + "/tessaro-server".
    static QString vorgabeOrdner();
};

/// A job of the document output: it belongs to the session that started it.
struct TESSARO_SERVER_EXPORT DokumentAuftrag
{
    QString typ;
    platform::automation::Variant nummern;
    QString status;
    bool abgebrochen = false;
    /// What `DokumentAusgabeAuslesen` answers: element 0 the job's error text, then one
    /// (Null, file name, date, content) per document.
    platform::automation::Variant dokumente = {};
};

/// A session's own transaction: a database connection of its own, so that other sessions'
/// writes are never part of it; rolled back when the session ends or its time is up.
struct TESSARO_SERVER_EXPORT Transaktion
{
    Transaktion() = default;
    /// A connection whose transaction ended (committed or rolled back) is kept for the next
    /// transaction begun on the thread that opened it.
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

    std::mutex sperre; ///< held while a call works in it and while it is ended
    std::unique_ptr<Datenbank> db; ///< null once rolled back at the end of its time
    QDeadlineTimer frist;
    quint64 verbindung = 0; ///< the connection that began it (0 in process)
    std::atomic<bool> verwaist = false; ///< that connection has ended
    std::thread::id thread; ///< the thread that opened `db`
    quint64 generation = 0; ///< the server run `db` belongs to
};

/// The reader's state of a session between its calls of `Einlesen` (einlesen.cpp).
struct LeserZustand;

/// The state of one logged-in (or logging-in) session. What a login fills in is written before
/// `angemeldet` is set and not changed afterwards (a new login makes a new session); the calls
/// of one session run one at a time under `aufrufSperre`, except the calls that only read
/// (NurLesendeAufrufe), which run beside each other, never beside another call of the session.
struct TESSARO_SERVER_EXPORT SitzungsDaten
{
    QString token;
    qint16 nummer = 0;
    std::atomic<bool> angemeldet = false;
    qint32 benutzerNummer = 0;
    QString kennung;
    QString name;
    QSet<QString> rechte; ///< right names ("BerechtigungKrankenhausÄndern"), compared in folded form
    QString berechtigungMandant;
    /// The installation's clients are insurers (user area "KK"), not hospitals: read at login.
    bool kassenMandanten = false;
    qint32 anzeigeTyp = 0;
    QString drucker;
    bool alleVorsysteme = false;
    QStringList vorsysteme;
    QString startModul;
    bool infoListen = false;
    QString defaultGesetzesvorlage;
    bool menüKalvori = true;
    bool menüAnzeige = true;
    bool ktsStoppen = false;
    QString dialogText = QStringLiteral("Kein Dialog"); ///< read and written under `feldSperre`
    QString rechnerInfo; ///< the client description's computer entry
    QString programmInfo; ///< its program entry
    QDateTime anmeldezeit;
    QDateTime letzterZugriff;
    Aufrufer aufrufer;
    /// The user whose password was right but has expired: SessionPasswordÄndern may change it.
    qint32 abgelaufenerBenutzer = 0;
    bool meldungenInformieren = true;
    /// The session's document-output jobs by id (freed when fetched or when the session ends).
    std::map<qint32, DokumentAuftrag> dokumentAufträge;
    qint32 letzterDokumentAuftrag = 0;
    /// The open transaction, or null.
    std::shared_ptr<Transaktion> transaktion;
    /// The file being read by `Einlesen`, or null.
    std::shared_ptr<LeserZustand> leser;
    /// The parts of a file handed over by `DateiTeilAnhängen` for the next `Einlesen`.
    QString dateiTeile;
    /// A file `DateiAbholen` handed out in this session.
    struct AbgeholteDatei
    {
        QVariant statusVorher; ///< its processing status before: `DateiZurückgeben` restores it
        /// Handed out while `abholenMitBestätigung` was set and not yet confirmed by
        /// `DateiAbholenBestätigen`: the session's end makes it ready again.
        bool offen = false;
    };
    /// The files `DateiAbholen` handed out: the ones `DateiZurückgeben` may make ready again.
    std::map<qint32, AbgeholteDatei> abgeholteDateien;
    /// `AbholenMitBestätigung`: the files handed out stay unconfirmed until the client has
    /// written them and confirms each.
    bool abholenMitBestätigung = false;
    /// A check session of the file transfer: the token of the session it acts for (it ends
    /// with that one); empty for a session of its own.
    QString fürSitzung;

    std::recursive_mutex aufrufSperre;
    /// Held shared by the session's calls that only read and alone by every other call of it,
    /// before `aufrufSperre`.
    std::shared_mutex leseSperre;
    mutable std::mutex feldSperre;
    /// Ended while a call of it ran on another thread: that call frees it when done.
    std::atomic<bool> endeAusstehend = false;

    bool hatRecht(const QString& recht) const;
    QString dialogTextLesen() const;
};

/// The stand-in server: its database, its sessions and its clients. One instance per process,
/// started by the program or by a test (with a temporary folder), stopped at its end.
class TESSARO_SERVER_EXPORT Server
{
public:
    /// Starts the server: opens or creates the database, and registers the classes
    /// "kalVORITesServer.*" and "kalVoriTesServer.Einlesen" in the class registry.
    /// Raises -90000 when the database cannot be opened.
    static Server& starten(const ServerOptionen& optionen);
    static void beenden();
    static bool läuft();
    /// The running server; -90000 "Der Tessaro Server ist nicht gestartet." when there is none.
    static Server& instanz();

    /// The database of the call being served: the session's own transaction when it has one
    /// open, else the connection of this thread (each worker thread has its own).
    Datenbank& db();
    /// A new connection to the server's database, for a worker thread or a transaction.
    std::unique_ptr<Datenbank> neueVerbindung() const;
    /// Keeps the connection of an ended transaction of this server run for the next one begun
    /// on this thread (a few at most); any other is closed.
    static void transaktionsVerbindungAblegen(quint64 generation, std::unique_ptr<Datenbank> db);
    const ServerOptionen& optionen() const { return m_optionen; }
    /// The demo passwords created by this start (empty when the database existed).
    const std::vector<DemoKennwort>& demoKennwörter() const { return m_demoKennwörter; }
    /// The password file of the demo installation.
    QString kennwortDatei() const;
    QDateTime startZeit() const { return m_start; }
    /// A hash of a random password with the configured iterations: checked instead of a
    /// stored one for unknown and locked users, so that their answer takes as long.
    const KennwortHash& attrappe() const { return m_attrappe; }
    AnmeldeBremse& anmeldeBremse() { return m_bremse; }

    std::shared_ptr<SitzungsDaten> neueSitzung(const Aufrufer& aufrufer);
    /// The session of a token, or null; touching it marks it used.
    std::shared_ptr<SitzungsDaten> sitzung(const QString& token);
    /// Ends a session: its transaction is rolled back and its document jobs are freed.
    void sitzungEntfernen(const QString& token);
    std::vector<std::shared_ptr<SitzungsDaten>> sitzungen() const;

    /// The caller of the call being served: the innermost AufruferBereich, else what the
    /// caller source answers (the socket server's peer), else this program.
    static Aufrufer aktuellerAufrufer();
    static void aufruferQuelleSetzen(std::function<std::optional<Aufrufer>()> quelle);

    /// Opens the session's own transaction, or nests one more level in it.
    void transaktionBeginnen(SitzungsDaten& sitzung);
    /// Rolls back the transactions whose time is up or whose connection ended (called by the
    /// server's timer).
    void abgelaufeneTransaktionenBeenden();
    /// A client connection has ended: the transactions it began are rolled back (at once, or
    /// when a call still working in one is done).
    void verbindungBeendet(quint64 verbindung);
    /// -90000 for a session whose transaction was rolled back at the end of its time or of its
    /// connection: nothing more happens in it until the session ends it.
    [[noreturn]] static void transaktionZurückgenommen();

    /// Marks the session whose call is served on this thread, for db() and the request's time
    /// limit; holds the session's call lock (shared for a call that only reads) and, when it has
    /// one, its transaction's lock. A call inside a call of the same session on this thread
    /// takes what the outer one holds.
    class TESSARO_SERVER_EXPORT SitzungsBereich
    {
    public:
        explicit SitzungsBereich(std::shared_ptr<SitzungsDaten> sitzung, bool nurLesen = false);
        ~SitzungsBereich();
        SitzungsBereich(const SitzungsBereich&) = delete;
        SitzungsBereich& operator=(const SitzungsBereich&) = delete;

    private:
        std::shared_ptr<SitzungsDaten> m_sitzung;
        SitzungsDaten* m_vorher;
        bool m_äußerer = false; ///< the outermost call of the session on this thread
        std::shared_lock<std::shared_mutex> m_lesen;
        std::unique_lock<std::shared_mutex> m_allein;
        std::unique_lock<std::recursive_mutex> m_aufruf;
        std::shared_ptr<Transaktion> m_transaktion;
        std::unique_lock<std::mutex> m_transaktionsSperre;
    };
    /// The session whose call is served on this thread, or null.
    static SitzungsDaten* aktuelleSitzung();
    class TESSARO_SERVER_EXPORT AufruferBereich
    {
    public:
        explicit AufruferBereich(const Aufrufer& aufrufer);
        ~AufruferBereich();

    private:
        Aufrufer m_vorher;
        bool m_hatteVorher;
    };

private:
    explicit Server(const ServerOptionen& optionen);
    ServerOptionen m_optionen;
    std::unique_ptr<Datenbank> m_db;
    std::vector<DemoKennwort> m_demoKennwörter;
    mutable std::mutex m_sperre; ///< guards the session table and the transaction list
    QHash<QString, std::shared_ptr<SitzungsDaten>> m_sitzungen;
    std::vector<std::weak_ptr<Transaktion>> m_transaktionen;
    std::thread::id m_hauptThread;
    quint64 m_generation;
    AnmeldeBremse m_bremse;
    KennwortHash m_attrappe; ///< hashed for unknown and locked users, so they take as long
    qint16 m_nächsteSitzung = 1;
    QDateTime m_start;
};

/// A served object some of whose calls only read: they change nothing, neither in the database
/// nor in the object or its session, so that the calls of one client may run side by side
/// (ObjectServer::setSideBySide). They hold the object's and the session's locks shared.
class TESSARO_SERVER_EXPORT NurLesendeAufrufe
{
public:
    virtual ~NurLesendeAufrufe() = default;
    virtual bool liestNur(const QString& member, platform::automation::InvokeKind kind) const = 0;
};

/// Whether a call of target only reads (NurLesendeAufrufe): the socket server lets such calls of
/// one connection run side by side.
TESSARO_SERVER_EXPORT bool liestNur(
    const platform::automation::ObjectRef& ziel, const QString& member, platform::automation::InvokeKind kind);

/// Registers the classes in the class registry (done by Server::starten) and removes them.
TESSARO_SERVER_EXPORT void klassenRegistrieren();
TESSARO_SERVER_EXPORT void klassenAbmelden();

/// The demo kind of its code ("KH", "KK", "KL", "LE", in any case); nullopt for another text.
TESSARO_SERVER_EXPORT std::optional<ServerOptionen::DemoArt> demoArtAusText(const QString& text);
/// The code of a demo kind.
TESSARO_SERVER_EXPORT QString demoArtText(ServerOptionen::DemoArt art);

/// Fills an empty database with the demo installation; answers the generated passwords.
std::vector<DemoKennwort> demoAnlegen(Datenbank& db, const ServerOptionen& optionen);

} // namespace platform::server
