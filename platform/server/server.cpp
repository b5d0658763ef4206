// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/server.h"

#include "platform/automation/automation_error.h"
#include "platform/server/kennwort.h"
#include "platform/server/schema.h"
#include "platform/server/struktur_katalog.h"

#include <QDir>
#include <QHostInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace platform::server
{

using platform::automation::AutomationError;

namespace
{

std::unique_ptr<Server>& laufenderServer()
{
    static std::unique_ptr<Server> server;
    return server;
}

// The server serves one call at a time on its GUI thread, so one caller slot suffices.
Aufrufer g_aufrufer;
bool g_hatAufrufer = false;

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

QString ServerOptionen::vorgabeOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessaro-server");
}

Server::Server(const ServerOptionen& optionen)
    : m_optionen(optionen)
    , m_start(QDateTime::currentDateTime())
{
    if (m_optionen.datenOrdner.isEmpty())
        m_optionen.datenOrdner = ServerOptionen::vorgabeOrdner();
    if (!QDir().mkpath(m_optionen.datenOrdner))
        throw AutomationError(-90000,
            QStringLiteral("Der Datenordner ") + m_optionen.datenOrdner
                + QStringLiteral(" kann nicht angelegt werden."),
            QStringLiteral("kalVORITesServer"));
    QFile::setPermissions(
        m_optionen.datenOrdner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (m_optionen.verbindung.treiber == QLatin1String("QSQLITE") && m_optionen.verbindung.datei.isEmpty())
        m_optionen.verbindung.datei = m_optionen.datenOrdner + QStringLiteral("/tessaro.sqlite");
    m_db = std::make_unique<Datenbank>(m_optionen.verbindung);
    const bool leer = m_db->schemaAnlegen();
    if (leer)
        StrukturKatalog::instanz().laden(*m_db);
    if (leer && m_optionen.demoAnlegen)
        m_demoKennwörter = demoAnlegen(*m_db, m_optionen);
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
    const auto it = m_sitzungen.constFind(token);
    if (it == m_sitzungen.cend())
        return nullptr;
    (*it)->letzterZugriff = QDateTime::currentDateTime();
    return *it;
}

void Server::sitzungEntfernen(const QString& token)
{
    m_sitzungen.remove(token);
}

std::vector<std::shared_ptr<SitzungsDaten>> Server::sitzungen() const
{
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

} // namespace platform::server
