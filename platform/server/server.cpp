// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/server.h"

#include "platform/automation/automation_error.h"
#include "platform/os/event_log.h"
#include "platform/server/demo_vorlage.h"
#include "platform/server/einlesen.h"
#include "platform/server/kennwort.h"
#include "platform/server/schema.h"
#include "platform/server/struktur_katalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QStandardPaths>

#include <algorithm>
#include <unistd.h>

namespace platform::server
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;

namespace
{

std::unique_ptr<Server>& laufenderServer()
{
    static std::unique_ptr<Server> server;
    return server;
}

// Calls are served on the GUI thread and on worker threads: the caller and the session of the
// call being served are the thread's own.
thread_local Aufrufer g_aufrufer;
thread_local bool g_hatAufrufer = false;
thread_local SitzungsDaten* t_sitzung = nullptr;
/// The sessions whose call locks the calls running on this thread hold.
thread_local std::vector<const SitzungsDaten*> t_gehalten;

bool hierGehalten(const SitzungsDaten* s)
{
    return std::find(t_gehalten.begin(), t_gehalten.end(), s) != t_gehalten.end();
}

std::atomic<quint64> g_generation {1};

/// A worker thread's own connection, made on its first use for the running server.
struct ThreadVerbindung
{
    quint64 generation = 0;
    std::unique_ptr<Datenbank> db;
};
thread_local ThreadVerbindung t_verbindung;

/// The connections of this thread's ended transactions, for its next ones: a new connection
/// reads and parses the whole schema first, which cost more than a transaction's own work.
struct FreieTransaktionsVerbindung
{
    quint64 generation = 0;
    std::unique_ptr<Datenbank> db;
};
thread_local std::vector<FreieTransaktionsVerbindung> t_freieTransaktionsVerbindungen;
constexpr size_t HöchstensFreieTransaktionsVerbindungen = 2;

/// Rolls back a transaction and closes its connection; called with its lock held.
void zurücknehmen(Transaktion& t)
{
    if (!t.db)
        return;
    try {
        t.db->rollbackTrans();
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Transaktion zurücknehmen"), fehler);
    }
    t.db.reset();
}

/// Frees what an ended session holds: its jobs, and its transaction (rolled back). Called with
/// the session's call lock held.
void aufräumen(SitzungsDaten& s)
{
    s.dokumentAufträge.clear();
    s.leser.reset();
    if (auto t = std::exchange(s.transaktion, nullptr)) {
        // Called from inside a call of this session, the call's scope holds the lock already.
        std::unique_lock sperre(t->sperre, std::defer_lock);
        if (t_sitzung != &s)
            sperre.lock();
        zurücknehmen(*t);
    }
    // The files it did not confirm are written back on this thread's own connection, never in
    // the transaction of a session whose call ended this one.
    SitzungsDaten* const vorher = std::exchange(t_sitzung, nullptr);
    if (Server::läuft())
        offeneAbholungenZurückgeben(s);
    t_sitzung = vorher;
}

[[noreturn]] void transaktionsFehler(const QString& text)
{
    throw AutomationError(-90000, text, QStringLiteral("kalVORITesServer.Session"));
}

} // namespace

Aufrufer Aufrufer::diesesProgramm()
{
    Aufrufer a;
    a.rechner = QHostInfo::localHostName();
    a.uid = qint64(::getuid());
    a.pid = qint64(::getpid());
    return a;
}

bool SitzungsDaten::hatRecht(const QString& recht) const
{
    return recht.isEmpty() || rechte.contains(Schema::schlüssel(recht));
}

QString SitzungsDaten::dialogTextLesen() const
{
    const std::lock_guard sperre(feldSperre);
    return dialogText;
}

QString ServerOptionen::vorgabeOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessaro-server");
}

Server::Server(const ServerOptionen& optionen)
    : m_optionen(optionen)
    , m_hauptThread(std::this_thread::get_id())
    , m_generation(g_generation++)
    , m_start(QDateTime::currentDateTime())
{
    if (m_optionen.datenOrdner.isEmpty())
        m_optionen.datenOrdner = ServerOptionen::vorgabeOrdner();
    if (!QDir().mkpath(m_optionen.datenOrdner))
        throw AutomationError(-90000,
            QStringLiteral("Der Datenordner ") + m_optionen.datenOrdner
                + QStringLiteral(" kann nicht angelegt werden."),
            QStringLiteral("kalVORITesServer"));
    // The data folder is made private; never the file system's root, which a data folder
    // given as "/" (or a path resolving to it) would lock for every other user.
    if (QFileInfo(m_optionen.datenOrdner).canonicalFilePath() != QLatin1String("/"))
        QFile::setPermissions(
            m_optionen.datenOrdner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (m_optionen.verbindung.treiber == QLatin1String("QSQLITE") && m_optionen.verbindung.datei.isEmpty())
        m_optionen.verbindung.datei = m_optionen.datenOrdner + QStringLiteral("/tessaro.sqlite");
    m_optionen.verbindung.anweisungsFristMs = m_optionen.anfrageFristMs;
    // A demo installation kept from an earlier start of this build is copied instead of built.
    const std::optional<DemoVorlage> vorlage = DemoVorlage::fürOptionen(m_optionen);
    const bool sqlite = m_optionen.verbindung.treiber == QLatin1String("QSQLITE");
    std::optional<std::vector<DemoKennwort>> kopiert;
    if (vorlage && sqlite)
        kopiert = vorlage->einsetzen(m_db);
    if (!m_db)
        m_db = std::make_unique<Datenbank>(m_optionen.verbindung);
    if (vorlage && !sqlite)
        kopiert = vorlage->einsetzen(m_db);
    const bool leer = m_db->schemaAnlegen();
    if (leer)
        StrukturKatalog::instanz().laden(*m_db);
    else
        StrukturKatalog::instanz().prüfen(*m_db);
    if (leer && m_optionen.demoAnlegen) {
        m_demoKennwörter = demoAnlegen(*m_db, m_optionen);
        if (vorlage)
            vorlage->ablegen(m_db);
    } else if (kopiert) {
        m_demoKennwörter = std::move(*kopiert);
        for (const DemoKennwort& k : m_demoKennwörter)
            if (k.benutzer == QLatin1String("Service") && m_optionen.servicekennwortAblegen)
                m_optionen.servicekennwortAblegen(k.kennwort);
    }
    // The sessions ended with the server's last run: what they had not confirmed is ready again.
    abholungenNachNeustartZurückgeben(*m_db);
    m_attrappe = kennwortHashen(zufallsKennwort(), m_optionen.kennwortRunden);
}

Datenbank& Server::db()
{
    if (t_sitzung && t_sitzung->transaktion) {
        // A transaction rolled back at the end of its time or connection: nothing more happens
        // in it until the session ends it, so no write is taken for part of it.
        if (!t_sitzung->transaktion->db)
            transaktionZurückgenommen();
        return *t_sitzung->transaktion->db;
    }
    if (std::this_thread::get_id() == m_hauptThread)
        return *m_db;
    if (t_verbindung.generation != m_generation || !t_verbindung.db) {
        t_verbindung.db.reset();
        t_verbindung.db = neueVerbindung();
        t_verbindung.generation = m_generation;
    }
    return *t_verbindung.db;
}

std::unique_ptr<Datenbank> Server::neueVerbindung() const
{
    return std::make_unique<Datenbank>(m_optionen.verbindung);
}

void Server::transaktionBeginnen(SitzungsDaten& sitzung)
{
    if (sitzung.transaktion) {
        db().beginTrans();
        return;
    }
    {
        const std::lock_guard sperre(m_sperre);
        std::erase_if(m_transaktionen, [](const auto& t) { return t.expired(); });
        if (int(m_transaktionen.size()) >= m_optionen.höchsteTransaktionen)
            transaktionsFehler(QStringLiteral("Es sind zu viele Transaktionen gleichzeitig offen. Bitte versuchen Sie "
                                              "es später erneut."));
    }
    auto t = std::make_shared<Transaktion>();
    auto& freie = t_freieTransaktionsVerbindungen;
    while (!freie.empty() && !t->db) {
        FreieTransaktionsVerbindung f = std::move(freie.back());
        freie.pop_back();
        if (f.generation == m_generation)
            t->db = std::move(f.db);
    }
    if (!t->db)
        t->db = neueVerbindung();
    t->thread = std::this_thread::get_id();
    t->generation = m_generation;
    t->db->beginTrans(Datenbank::Sperre::BeimSchreiben);
    t->frist = QDeadlineTimer(m_optionen.transaktionsFristMs);
    t->verbindung = aktuellerAufrufer().verbindung;
    {
        const std::lock_guard sperre(m_sperre);
        m_transaktionen.push_back(t);
    }
    sitzung.transaktion = std::move(t);
}

Transaktion::~Transaktion()
{
    if (db && db->transaktionsTiefe() == 0 && thread == std::this_thread::get_id())
        Server::transaktionsVerbindungAblegen(generation, std::move(db));
}

void Server::transaktionsVerbindungAblegen(quint64 generation, std::unique_ptr<Datenbank> db)
{
    auto& freie = t_freieTransaktionsVerbindungen;
    if (!läuft() || instanz().m_generation != generation || freie.size() >= HöchstensFreieTransaktionsVerbindungen)
        return;
    freie.push_back({generation, std::move(db)});
}

void Server::abgelaufeneTransaktionenBeenden()
{
    std::vector<std::shared_ptr<Transaktion>> offen;
    {
        const std::lock_guard sperre(m_sperre);
        std::erase_if(m_transaktionen, [](const auto& t) { return t.expired(); });
        for (const auto& w : m_transaktionen)
            if (auto t = w.lock())
                offen.push_back(std::move(t));
    }
    for (const auto& t : offen) {
        // A transaction busy in a call is left to the next round (the call has its own limit).
        std::unique_lock sperre(t->sperre, std::try_to_lock);
        if (sperre.owns_lock() && (t->frist.hasExpired() || t->verwaist))
            zurücknehmen(*t);
    }
}

void Server::verbindungBeendet(quint64 verbindung)
{
    if (verbindung == 0)
        return;
    {
        const std::lock_guard sperre(m_sperre);
        for (const auto& w : m_transaktionen)
            if (auto t = w.lock(); t && t->verbindung == verbindung)
                t->verwaist = true;
    }
    abgelaufeneTransaktionenBeenden();
}

void Server::transaktionZurückgenommen()
{
    transaktionsFehler(QStringLiteral(
        "Die Transaktion wurde nach Ablauf ihrer Frist oder mit dem Ende ihrer Verbindung zurückgenommen."));
}

SitzungsDaten* Server::aktuelleSitzung()
{
    return t_sitzung;
}

Server::SitzungsBereich::SitzungsBereich(std::shared_ptr<SitzungsDaten> sitzung, bool nurLesen)
    : m_sitzung(std::move(sitzung))
    , m_vorher(t_sitzung)
{
    if (!m_sitzung)
        return;
    m_äußerer = !hierGehalten(m_sitzung.get());
    if (m_äußerer) {
        if (nurLesen)
            m_lesen = std::shared_lock(m_sitzung->leseSperre);
        else
            m_allein = std::unique_lock(m_sitzung->leseSperre);
        t_gehalten.push_back(m_sitzung.get());
    }
    if (!nurLesen)
        m_aufruf = std::unique_lock(m_sitzung->aufrufSperre);
    m_transaktion = m_sitzung->transaktion;
    if (m_transaktion) {
        m_transaktionsSperre = std::unique_lock(m_transaktion->sperre);
        // Past its time it ends here too, should the server's timer not have come yet.
        if (m_transaktion->frist.hasExpired() || m_transaktion->verwaist)
            zurücknehmen(*m_transaktion);
    }
    t_sitzung = m_sitzung.get();
}

Server::SitzungsBereich::~SitzungsBereich()
{
    if (!m_sitzung)
        return;
    t_sitzung = m_vorher;
    if (m_transaktionsSperre.owns_lock())
        m_transaktionsSperre.unlock();
    if (m_aufruf.owns_lock())
        m_aufruf.unlock();
    if (!m_äußerer)
        return;
    t_gehalten.erase(std::find(t_gehalten.begin(), t_gehalten.end(), m_sitzung.get()));
    if (m_lesen.owns_lock())
        m_lesen.unlock();
    if (m_allein.owns_lock())
        m_allein.unlock();
    // The session ended while this call ran (see sitzungEntfernen): the last of its calls ends it,
    // once the reads beside it are done.
    if (m_sitzung->endeAusstehend.exchange(false)) {
        const std::unique_lock allein(m_sitzung->leseSperre);
        const std::lock_guard aufruf(m_sitzung->aufrufSperre);
        aufräumen(*m_sitzung);
    }
}

Server& Server::starten(const ServerOptionen& optionen)
{
    if (laufenderServer())
        throw AutomationError(
            -90000, QStringLiteral("Der Tessaro Server ist bereits gestartet."), QStringLiteral("kalVORITesServer"));
    laufenderServer().reset(new Server(optionen));
    klassenRegistrieren();
    return *laufenderServer();
}

void Server::beenden()
{
    klassenAbmelden();
    laufenderServer().reset();
    // Those of other threads are closed with their thread or on its next transaction.
    t_freieTransaktionsVerbindungen.clear();
}

bool Server::läuft()
{
    return bool(laufenderServer());
}

Server& Server::instanz()
{
    if (!laufenderServer())
        throw AutomationError(
            -90000, QStringLiteral("Der Tessaro Server ist nicht gestartet."), QStringLiteral("kalVORITesServer"));
    return *laufenderServer();
}

QString Server::kennwortDatei() const
{
    return m_optionen.datenOrdner + QStringLiteral("/demo-kennwoerter.txt");
}

std::shared_ptr<SitzungsDaten> Server::neueSitzung(const Aufrufer& aufrufer)
{
    auto s = std::make_shared<SitzungsDaten>();
    const std::lock_guard sperre(m_sperre);
    do
        s->token = zufallsToken();
    while (m_sitzungen.contains(s->token));
    s->nummer = m_nächsteSitzung++;
    if (m_nächsteSitzung <= 0)
        m_nächsteSitzung = 1;
    s->aufrufer = aufrufer;
    s->anmeldezeit = QDateTime::currentDateTime();
    s->letzterZugriff = s->anmeldezeit;
    m_sitzungen.insert(s->token, s);
    return s;
}

std::shared_ptr<SitzungsDaten> Server::sitzung(const QString& token)
{
    // Most calls look their session up: the local time is taken before the table's lock, which
    // all of them share.
    const QDateTime jetzt = QDateTime::currentDateTime();
    const std::lock_guard sperre(m_sperre);
    const auto it = m_sitzungen.constFind(token);
    if (it == m_sitzungen.cend())
        return nullptr;
    (*it)->letzterZugriff = jetzt;
    return *it;
}

void Server::sitzungEntfernen(const QString& token)
{
    std::shared_ptr<SitzungsDaten> s;
    {
        const std::lock_guard sperre(m_sperre);
        s = m_sitzungen.take(token);
    }
    if (!s)
        return;
    // The check sessions acting for this one end with it.
    QStringList abhängige;
    {
        const std::lock_guard sperre(m_sperre);
        for (const auto& andere : std::as_const(m_sitzungen))
            if (andere->fürSitzung == token)
                abhängige << andere->token;
    }
    for (const QString& t : abhängige)
        sitzungEntfernen(t);
    s->angemeldet = false;
    // A call of the session still running on another thread ends it when it is done, so that
    // this thread (the socket server's) never waits for it.
    s->endeAusstehend = true;
    // A call of the session on this thread (its logout) holds the lock alone already.
    std::unique_lock allein(s->leseSperre, std::defer_lock);
    if (!hierGehalten(s.get()) && !allein.try_lock())
        return;
    std::unique_lock aufruf(s->aufrufSperre, std::try_to_lock);
    if (aufruf.owns_lock() && s->endeAusstehend.exchange(false))
        aufräumen(*s);
}

std::vector<std::shared_ptr<SitzungsDaten>> Server::sitzungen() const
{
    const std::lock_guard sperre(m_sperre);
    std::vector<std::shared_ptr<SitzungsDaten>> alle(m_sitzungen.cbegin(), m_sitzungen.cend());
    std::sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a->nummer < b->nummer; });
    return alle;
}

std::function<std::optional<Aufrufer>()>& aufruferQuelle()
{
    static std::function<std::optional<Aufrufer>()> quelle;
    return quelle;
}

void Server::aufruferQuelleSetzen(std::function<std::optional<Aufrufer>()> quelle)
{
    aufruferQuelle() = std::move(quelle);
}

Aufrufer Server::aktuellerAufrufer()
{
    if (g_hatAufrufer)
        return g_aufrufer;
    if (aufruferQuelle())
        if (const auto a = aufruferQuelle()())
            return *a;
    static const Aufrufer selbst = Aufrufer::diesesProgramm();
    return selbst;
}

Server::AufruferBereich::AufruferBereich(const Aufrufer& aufrufer)
    : m_vorher(g_aufrufer)
    , m_hatteVorher(g_hatAufrufer)
{
    g_aufrufer = aufrufer;
    g_hatAufrufer = true;
}

Server::AufruferBereich::~AufruferBereich()
{
    g_aufrufer = m_vorher;
    g_hatAufrufer = m_hatteVorher;
}

bool liestNur(const ObjectRef& ziel, const QString& member, platform::automation::InvokeKind kind)
{
    const auto* objekt = dynamic_cast<const NurLesendeAufrufe*>(ziel.get());
    return objekt && objekt->liestNur(member, kind);
}

} // namespace platform::server
