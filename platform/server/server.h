// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/datenbank.h"
#include "platform/server/server_export.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    int kennwortRunden = 200000; ///< PBKDF2 iterations of new password hashes
    /// Hands the "Service" account's password to the client configuration's protected setting.
    std::function<void(const QString& kennwort)> servicekennwortAblegen;
    /// Server control members (ServerBeenden, ServerRestarten, ServerWindowsRestarten).
    std::function<void(const QString& was)> steuerung;
    /// Called when a session object is released, with its group (Session::gruppe()).
    std::function<void(const QString& gruppe)> sitzungBeendet;
    /// The number of connected clients, for the status figures (0 in process).
    std::function<int()> clientAnzahl;

    /// The user's data folder (XDG data home) + "/tessaro-server".
    static QString vorgabeOrdner();
};

/// The state of one logged-in (or logging-in) session.
struct TESSARO_SERVER_EXPORT SitzungsDaten
{
    QString token;
    qint16 nummer = 0;
    bool angemeldet = false;
    qint32 benutzerNummer = 0;
    QString kennung;
    QString name;
    QSet<QString> rechte; ///< right names ("BerechtigungKrankenhausÄndern"), compared in folded form
    QString berechtigungMandant;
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
    QString dialogText = QStringLiteral("Kein Dialog");
    QString rechnerInfo; ///< the client description's computer entry
    QString programmInfo; ///< its program entry
    QDateTime anmeldezeit;
    QDateTime letzterZugriff;
    Aufrufer aufrufer;
    /// The user whose password was right but has expired: SessionPasswordÄndern may change it.
    qint32 abgelaufenerBenutzer = 0;
    bool meldungenInformieren = true;

    bool hatRecht(const QString& recht) const;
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

    Datenbank& db() { return *m_db; }
    const ServerOptionen& optionen() const { return m_optionen; }
    /// The demo passwords created by this start (empty when the database existed).
    const std::vector<DemoKennwort>& demoKennwörter() const { return m_demoKennwörter; }
    /// The password file of the demo installation.
    QString kennwortDatei() const;
    QDateTime startZeit() const { return m_start; }

    std::shared_ptr<SitzungsDaten> neueSitzung(const Aufrufer& aufrufer);
    /// The session of a token, or null; touching it marks it used.
    std::shared_ptr<SitzungsDaten> sitzung(const QString& token);
    void sitzungEntfernen(const QString& token);
    std::vector<std::shared_ptr<SitzungsDaten>> sitzungen() const;

    /// The caller of the call being served: the innermost AufruferBereich, else what the
    /// caller source answers (the socket server's peer), else this program.
    static Aufrufer aktuellerAufrufer();
    static void aufruferQuelleSetzen(std::function<std::optional<Aufrufer>()> quelle);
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
    QHash<QString, std::shared_ptr<SitzungsDaten>> m_sitzungen;
    qint16 m_nächsteSitzung = 1;
    QDateTime m_start;
};

/// Registers the classes in the class registry (done by Server::starten) and removes them.
TESSARO_SERVER_EXPORT void klassenRegistrieren();
TESSARO_SERVER_EXPORT void klassenAbmelden();

/// Fills an empty database with the demo installation; answers the generated passwords.
std::vector<DemoKennwort> demoAnlegen(Datenbank& db, const ServerOptionen& optionen);

} // namespace platform::server
