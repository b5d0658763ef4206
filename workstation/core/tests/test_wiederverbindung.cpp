// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/kts_proxy.h"
#include "platform/ipc/remote_classes.h"
#include "testsupport/tls_zertifikat.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/core/tests/fake_server_session.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

/// A workstation whose clock is driven by its waits and whose server session answers
/// SessionAktuell True only from a given question on.
struct Warteumgebung
{
    Arbeitsplatz ap;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    qint64 uhr = 0;
    int fragen = 0;
    int erfolgAb = 1000000; // the question number that answers True
    qint64 fragedauer = 0;
    std::vector<int> versuche;
    int geoeffnet = 0;
    int erfolgreich = 0;
    QStringList abmeldungen;
    int beendet = -1;
    std::function<void()> waehrendWarten;

    Warteumgebung()
    {
        ap.serverSession = server;
        ap.system.uhrMs = [this] { return uhr; };
        ap.system.warten = [this](int ms) {
            uhr += ms;
            if (auto f = std::exchange(waehrendWarten, nullptr))
                f();
        };
        ap.system.prozessSchliessen = [](qint64, const QString&) {};
        server->antwort(QStringLiteral("SessionAktuell"), [this](auto&) {
            ++fragen;
            uhr += fragedauer;
            return Variant(fragen >= erfolgAb);
        });
        ap.oberflaeche.warteFensterOeffnen = [this] { ++geoeffnet; };
        ap.oberflaeche.warteFensterVersuch = [this](int v, int) { versuche.push_back(v); };
        ap.oberflaeche.warteFensterErfolg = [this] { ++erfolgreich; };
        ap.oberflaeche.abmeldungAnzeigen = [this](const QString& g) { abmeldungen.append(g); };
        ap.oberflaeche.programmBeenden = [this](int code) { beendet = code; };
    }
};

TEST(SessionFreigabe, AktuelleSitzungOhneWarten)
{
    Warteumgebung u;
    u.erfolgAb = 1;
    u.ap.SessionFreigabe();
    EXPECT_TRUE(u.ap.angemeldet);
    EXPECT_EQ(u.uhr, 0);
    EXPECT_EQ(u.geoeffnet, 0);
}

TEST(SessionFreigabe, LeiserVersuchNachZweiSekunden)
{
    Warteumgebung u;
    u.erfolgAb = 2;
    u.ap.SessionFreigabe();
    EXPECT_TRUE(u.ap.angemeldet);
    EXPECT_EQ(u.uhr, 2000);
    EXPECT_EQ(u.geoeffnet, 0);
}

TEST(SessionFreigabe, WartungOeffnetDasFensterSofort)
{
    Warteumgebung u;
    u.ap.wartungsBenutzer = true;
    u.erfolgAb = 2;
    u.ap.SessionFreigabe();
    EXPECT_EQ(u.geoeffnet, 1);
    EXPECT_EQ(u.versuche, std::vector<int> {1});
    EXPECT_EQ(u.erfolgreich, 1);
    EXPECT_FALSE(u.ap.wiederverbindung.fensterOffen);
}

TEST(SessionFreigabe, ZwanzigVersucheOhneDialogSechzigMitDialog)
{
    for (const bool mitDialog : {false, true}) {
        Warteumgebung u;
        if (mitDialog)
            u.ap.gestarteteDialoge.ProzessAnmelden(4711);
        u.ap.SessionFreigabe();
        const int grenze = mitDialog ? 60 : 20;
        ASSERT_EQ(u.versuche.size(), size_t(grenze));
        EXPECT_EQ(u.versuche.back(), grenze);
        EXPECT_EQ(u.abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
        EXPECT_EQ(u.beendet, 0);
        EXPECT_FALSE(u.ap.angemeldet);
    }
}

TEST(SessionFreigabe, LangsameFrageZaehltDreifachBisKurzVorDerGrenze)
{
    Warteumgebung u;
    u.fragedauer = 3500;
    u.ap.SessionFreigabe();
    // 1, 4, 7, 10, 13, 16 (16 < 18: +3) → 19, 20 (19 is not below 18: +1 each).
    EXPECT_EQ(u.versuche, (std::vector<int> {1, 4, 7, 10, 13, 16, 19, 20}));
}

TEST(SessionFreigabe, EinEintretenderAufrufZaehltWeiterUndSchliesstNicht)
{
    Warteumgebung u;
    u.erfolgAb = 12; // questions: 1 first, 2 quiet retry, then one per try
    // During the wait of the outer call's third try another dialog's call enters.
    int warteAufrufe = 0;
    std::function<void()> einhaken;
    einhaken = [&] {
        if (++warteAufrufe == 4) {
            u.ap.SessionFreigabe(); // goes on from the stored try 3
            return;
        }
        u.waehrendWarten = einhaken;
    };
    u.waehrendWarten = einhaken;
    u.ap.SessionFreigabe();
    EXPECT_EQ(u.geoeffnet, 1);
    EXPECT_EQ(u.erfolgreich, 1);
    ASSERT_GE(u.versuche.size(), 4u);
    EXPECT_EQ(u.versuche[0], 1);
    EXPECT_EQ(u.versuche[2], 3);
    EXPECT_EQ(u.versuche[3], 3); // the inner call starts at the stored try
    EXPECT_FALSE(u.ap.wiederverbindung.fensterOffen);
    EXPECT_TRUE(u.ap.angemeldet);
}

} // namespace

namespace
{

TEST(SessionFreigabe, UnbeaufsichtigterLaufProtokolliertUndEndetMitFehlercode)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString log = ordner.filePath(QStringLiteral("lauf.log"));
    Warteumgebung u;
    u.ap.transferModus = QStringLiteral("TRANSFER");
    u.ap.schalter.setzen(QStringLiteral("log"), log);
    u.ap.SessionFreigabe();
    EXPECT_EQ(u.beendet, 1);
    EXPECT_TRUE(u.abmeldungen.isEmpty());
    EXPECT_FALSE(u.ap.angemeldet);
    QFile datei(log);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(datei.readAll())
            .contains(QStringLiteral("Der Dialogarbeitsplatz wird beendet, da der Tessaro Server nicht erreicht "
                                     "wurde.")));
}

#ifdef TESSARO_SERVER_PROGRAMM

/// The program tessaro-server on a fresh demo installation of a temporary folder, reached over
/// its local socket; it can be stopped and started again on the same installation.
class ServerProzess
{
public:
    ServerProzess()
    {
        QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_socket = m_ordner.filePath(QStringLiteral("server.sock"));
    }
    ~ServerProzess() { anhalten(); }

    /// From the next start on the server also listens for TLS, on a port of its own that stays
    /// the same over restarts, with a self-signed certificate (certificateFile()).
    void tlsEinrichten()
    {
        const QString zertifikat = zertifikatDatei();
        const QString schlüssel = m_ordner.filePath(QStringLiteral("server.key"));
        ASSERT_TRUE(testsupport::zertifikatAnlegen(zertifikat, schlüssel));
        QTcpServer frei;
        ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
        m_tlsPort = frei.serverPort();
        m_tls = {QStringLiteral("--tls-port"),
            QString::number(m_tlsPort),
            QStringLiteral("--zertifikat"),
            zertifikat,
            QStringLiteral("--schluessel"),
            schlüssel};
    }
    void starten()
    {
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral(TESSARO_SERVER_PROGRAMM),
            QStringList {QStringLiteral("--daten"), datenOrdner(), QStringLiteral("--socket"), m_socket} + m_tls);
        ASSERT_TRUE(m_prozess.waitForStarted(10000));
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && m_prozess.waitForReadyRead(90000))
            ausgabe += m_prozess.readAllStandardOutput();
        ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();
    }
    /// The server ends as a stopped service does; its sessions are gone with it.
    void anhalten()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return;
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(10000))
            m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
    QString kennwort(const QString& benutzer) const
    {
        QFile datei(datenOrdner() + QStringLiteral("/demo-kennwoerter.txt"));
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& zeile : datei.readAll().split('\n'))
            if (zeile.startsWith(benutzer.toUtf8() + ": "))
                return QString::fromUtf8(zeile.mid(benutzer.size() + 2)).trimmed();
        return {};
    }
    QString datenOrdner() const { return m_ordner.filePath(QStringLiteral("daten")); }
    platform::ipc::Endpoint endpunkt() const { return platform::ipc::Endpoint::local(m_socket); }
    QString tlsServerName() const { return QStringLiteral("127.0.0.1:") + QString::number(m_tlsPort); }
    QString zertifikatDatei() const { return m_ordner.filePath(QStringLiteral("server.crt")); }

private:
    QTemporaryDir m_ordner;
    QString m_socket;
    QStringList m_tls;
    quint16 m_tlsPort = 0;
    QProcess m_prozess;
};

/// A workstation logged in at a real server process, with the wait of the reconnect loop
/// driving the clock, and the server restarted from a chosen wait on.
class WiederverbindungAmServer : public testing::Test
{
protected:
    void SetUp() override
    {
        if (überTls) {
            // The remote transport: the proxy component over TLS; the server's classes are not
            // reachable in any other way.
            ASSERT_NO_FATAL_FAILURE(server.tlsEinrichten());
            ASSERT_NO_FATAL_FAILURE(server.starten());
            qputenv("TESSARO_TLS_CA_FILES", server.zertifikatDatei().toLocal8Bit());
            platform::ipc::ktsproxy::registerClasses();
            ap.konfiguration.serverProtokoll = QStringLiteral("CORBASSL");
            ap.konfiguration.serverName = ap.serverListeText = server.tlsServerName();
            ap.proxyTransport = true;
        } else {
            ASSERT_NO_FATAL_FAILURE(server.starten());
            platform::ipc::registerRemotePrefix(QStringLiteral("kalVORITesServer."), server.endpunkt());
        }
        ap.system.uhrMs = [this] { return uhr; };
        ap.system.warten = [this](int ms) {
            uhr += ms;
            ++warteAufrufe;
            if (warteAufrufe == neustartBeimWarten)
                server.starten();
        };
        ap.system.prozessSchliessen = [this](qint64, const QString&) { ++geschlosseneDialoge; };
        ap.oberflaeche.warteFensterVersuch = [this](int v, int) { versuche.push_back(v); };
        ap.oberflaeche.warteFensterErfolg = [this] { ++erfolgreich; };
        ap.oberflaeche.abmeldungAnzeigen = [this](const QString& g) { abmeldungen.append(g); };
        ap.oberflaeche.programmBeenden = [this](int code) { beendet = code; };
        ap.oberflaeche.meldung = [](const QString& text, int, const QString&) {
            ADD_FAILURE() << "unexpected box: " << text.toStdString();
            return int(Mb::Ok);
        };
        const Anmeldeergebnis e = anmelden(ap, QStringLiteral("SACHBEARBEITER"), server.kennwort("SACHBEARBEITER"));
        ASSERT_EQ(e.art, Anmeldeergebnis::Art::Angemeldet)
            << e.text.toStdString() << " [" << e.schritt.toStdString() << "]";
        ap.DialogEintragen(QStringLiteral("Fall Krankenhaus"), 4711);
    }
    void TearDown() override
    {
        ap.serverSession.reset();
        auto& klassen = platform::automation::ClassRegistry::instance();
        if (überTls) {
            platform::automation::callMethod(platform::automation::createObject(QStringLiteral("KTSProxy.CorbaClient")),
                QStringLiteral("Disconnect"));
            klassen.unregisterClass(QStringLiteral("KTSProxy.CorbaClient"));
            klassen.unregisterPrefix(QStringLiteral("KTSProxy."));
            qunsetenv("TESSARO_TLS_CA_FILES");
        } else {
            platform::ipc::dropSharedConnection(server.endpunkt());
            klassen.unregisterPrefix(QStringLiteral("kalVORITesServer."));
        }
        server.anhalten();
    }
    /// The server stopped and back in the third try: the workstation logs in anew, and the new
    /// session is the user's and serves the dialogs' objects.
    void nachDemNeustartNeuAngemeldet()
    {
        const QString ikVorher = ikDesErstenHauses();
        ASSERT_FALSE(ikVorher.isEmpty());
        server.anhalten();
        // Waits: 1 the quiet retry, 2 and 3 the first two tries; the server is back in the third.
        neustartBeimWarten = 4;
        ap.SessionFreigabe();
        EXPECT_TRUE(ap.angemeldet);
        EXPECT_EQ(versuche, (std::vector<int> {1, 2, 3}));
        EXPECT_EQ(erfolgreich, 1);
        EXPECT_TRUE(abmeldungen.isEmpty());
        EXPECT_EQ(beendet, -1);
        EXPECT_EQ(geschlosseneDialoge, 0);
        EXPECT_FALSE(ap.wiederverbindung.fensterOffen);
        // The new session is the user's, and serves the dialogs' objects.
        EXPECT_TRUE(ap.SessionAktuellPrüfen());
        EXPECT_EQ(platform::automation::toText(ap.serverEigenschaft(QStringLiteral("BenutzerKennung"))).toUpper(),
            QStringLiteral("SACHBEARBEITER"));
        EXPECT_EQ(ikDesErstenHauses(), ikVorher);
    }
    /// The question after the last try whether to wait on, answered No; the questions are kept.
    void weiterWartenVerneinen()
    {
        ap.oberflaeche.meldung = [this](const QString& text, int, const QString&) {
            fragen.append(text);
            return int(Mb::No);
        };
    }
    /// The institution code of client 1, read through a new object a dialog gets from its
    /// LocalSession.
    QString ikDesErstenHauses()
    {
        const auto sitzung = std::make_shared<LocalSession>(ap);
        platform::automation::Args args {Variant(QStringLiteral("Krankenhaus")), Variant(false), Variant(false)};
        args.markByRef(2);
        platform::automation::invoke(
            sitzung, QStringLiteral("CreateObject"), platform::automation::InvokeKind::Method, args);
        const ObjectRef haus = platform::automation::objectOf(args.result);
        return platform::automation::toText(platform::automation::callMethod(
            haus, QStringLiteral("FeldLesen"), {Variant("IK"), Variant(QStringLiteral("WHERE Nummer = 1"))}));
    }

    bool überTls = false;
    ServerProzess server;
    Arbeitsplatz ap;
    qint64 uhr = 0;
    int warteAufrufe = 0;
    int neustartBeimWarten = -1;
    std::vector<int> versuche;
    int erfolgreich = 0;
    int geschlosseneDialoge = 0;
    QStringList abmeldungen;
    QStringList fragen;
    int beendet = -1;
};

TEST_F(WiederverbindungAmServer, NachDemNeustartMeldetDerArbeitsplatzSichNeuAn)
{
    nachDemNeustartNeuAngemeldet();
}

/// The same workstation on a remote server, reached through the proxy component over TLS.
class WiederverbindungÜberTls : public WiederverbindungAmServer
{
protected:
    WiederverbindungÜberTls() { überTls = true; }
};

TEST_F(WiederverbindungÜberTls, NachDemNeustartMeldetDerArbeitsplatzSichNeuAn)
{
    nachDemNeustartNeuAngemeldet();
}

TEST_F(WiederverbindungÜberTls, OhneServerEndetDerArbeitsplatzMitHinweis)
{
    weiterWartenVerneinen();
    server.anhalten();
    ap.SessionFreigabe();
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(versuche.size(), 60u);
    EXPECT_EQ(abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
    EXPECT_EQ(beendet, 0);
}

TEST_F(WiederverbindungAmServer, NachDemKennwortwechselMitDemNeuenKennwort)
{
    const QString neu = QStringLiteral("Neues-Kennwort-2027!");
    ap.serverMethode(
        QStringLiteral("SessionPasswordÄndern"), {Variant(server.kennwort("SACHBEARBEITER")), Variant(neu)});
    ap.KennwortNachführen(neu);
    server.anhalten();
    neustartBeimWarten = 4;
    ap.SessionFreigabe();
    EXPECT_TRUE(ap.angemeldet);
    EXPECT_TRUE(abmeldungen.isEmpty());
    EXPECT_TRUE(ap.SessionAktuellPrüfen());
}

TEST_F(WiederverbindungAmServer, EinAbgewiesenerZugangWirdNichtWiederholt)
{
    weiterWartenVerneinen();
    // The password was changed elsewhere: the kept one is refused once and not sent again.
    ap.serverMethode(QStringLiteral("SessionPasswordÄndern"),
        {Variant(server.kennwort("SACHBEARBEITER")), Variant(QStringLiteral("Neues-Kennwort-2027!"))});
    int neueSitzungen = 0;
    const auto endpunkt = server.endpunkt();
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesServer.Session"), [&neueSitzungen, endpunkt] {
            ++neueSitzungen;
            return platform::ipc::sharedConnection(endpunkt)->createObject(QStringLiteral("kalVORITesServer.Session"));
        });
    server.anhalten();
    neustartBeimWarten = 4;
    ap.SessionFreigabe();
    platform::automation::ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesServer.Session"));
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_EQ(abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
    // One for each question before the restart (the first, the quiet retry, tries 1 and 2: none
    // could connect) and the one refused after it; none of the 57 tries that follow.
    EXPECT_EQ(neueSitzungen, 5);
    EXPECT_EQ(versuche.size(), 60u);
}

/// The password was changed elsewhere while the server was away: the kept login is refused
/// once the server is back.
class WiederverbindungAbgewiesen : public WiederverbindungAmServer
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WiederverbindungAmServer::SetUp());
        ap.serverMethode(
            QStringLiteral("SessionPasswordÄndern"), {Variant(server.kennwort("SACHBEARBEITER")), Variant(neu)});
        ap.oberflaeche.anmeldungErneuern = [this](const QString& grund) {
            gründe.append(grund);
            return anmeldenMit
                && anmelden(ap, QStringLiteral("SACHBEARBEITER"), neu).art == Anmeldeergebnis::Art::Angemeldet;
        };
        server.anhalten();
        neustartBeimWarten = 4;
    }
    const QString neu = QStringLiteral("Neues-Kennwort-2027!");
    bool anmeldenMit = true;
    QStringList gründe;
};

TEST_F(WiederverbindungAbgewiesen, DerBenutzerMeldetSichImAnmeldefensterNeuAn)
{
    ap.SessionFreigabe();
    ASSERT_EQ(gründe.size(), 1);
    EXPECT_TRUE(gründe.first().startsWith(QStringLiteral("Der Tessaro Server hat die Anmeldung abgewiesen: ")))
        << gründe.first().toStdString();
    EXPECT_TRUE(ap.angemeldet);
    EXPECT_TRUE(abmeldungen.isEmpty());
    EXPECT_EQ(beendet, -1);
    EXPECT_EQ(geschlosseneDialoge, 0);
    // Asked once the server was back, not after the 60th try.
    EXPECT_LT(versuche.size(), 6u);
    EXPECT_TRUE(ap.SessionAktuellPrüfen());
}

TEST_F(WiederverbindungAbgewiesen, OhneNeueAnmeldungEndetErMitHinweis)
{
    anmeldenMit = false;
    ap.SessionFreigabe();
    EXPECT_EQ(gründe.size(), 1);
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_EQ(abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
    EXPECT_EQ(beendet, 0);
    EXPECT_LT(versuche.size(), 6u);
}

TEST_F(WiederverbindungAbgewiesen, UnbeaufsichtigtEndetErMitFehlercode)
{
    // Nobody watches a transfer run: no login box, the run ends with an error code.
    ap.transferModus = QStringLiteral("transfer");
    ap.SessionFreigabe();
    EXPECT_TRUE(gründe.isEmpty());
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_TRUE(abmeldungen.isEmpty());
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(geschlosseneDialoge, 1);
    EXPECT_LT(versuche.size(), 6u);
}

TEST_F(WiederverbindungAmServer, EinAbgemeldeterBenutzerWirdNichtWiederAngemeldet)
{
    weiterWartenVerneinen();
    // The server ended the session over a standing connection: the workstation does not log the
    // user in again behind its back; it ends with the notice that says why.
    ap.serverMethode(QStringLiteral("SessionAbmelden"));
    ap.SessionFreigabe();
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_EQ(abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
    EXPECT_EQ(beendet, 0);
    EXPECT_FALSE(ap.SessionAktuellPrüfen());
}

TEST_F(WiederverbindungAmServer, OhneServerEndetDerArbeitsplatzMitHinweis)
{
    weiterWartenVerneinen();
    server.anhalten();
    ap.SessionFreigabe();
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_EQ(versuche.size(), 60u);
    EXPECT_EQ(abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
    EXPECT_EQ(geschlosseneDialoge, 1);
    EXPECT_EQ(beendet, 0);
}

TEST_F(WiederverbindungAmServer, NachDemLetztenVersuchDarfDerBenutzerWeiterWarten)
{
    ap.oberflaeche.meldung = [this](const QString& text, int, const QString&) {
        fragen.append(text);
        return int(Mb::Yes);
    };
    server.anhalten();
    // Waits: 1 the quiet retry, 2 to 61 the 60 tries; the server is back in the second try of
    // the next round.
    neustartBeimWarten = 63;
    ap.SessionFreigabe();
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen.first().contains(QStringLiteral("nicht gespeicherte Eingaben gehen dabei verloren")))
        << fragen.first().toStdString();
    EXPECT_TRUE(fragen.first().endsWith(QStringLiteral("Weiter warten?")));
    EXPECT_TRUE(ap.angemeldet);
    EXPECT_EQ(versuche.size(), 62u);
    EXPECT_EQ(versuche.back(), 2);
    EXPECT_TRUE(abmeldungen.isEmpty());
    EXPECT_EQ(geschlosseneDialoge, 0);
    EXPECT_EQ(beendet, -1);
    EXPECT_TRUE(ap.SessionAktuellPrüfen());
}

TEST_F(WiederverbindungAmServer, WerNichtWeiterWartetErfährtVorherWarum)
{
    weiterWartenVerneinen();
    server.anhalten();
    ap.SessionFreigabe();
    // The question comes before the dialogs are closed.
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_FALSE(ap.angemeldet);
    EXPECT_EQ(versuche.size(), 60u);
    EXPECT_EQ(abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
    EXPECT_EQ(geschlosseneDialoge, 1);
    EXPECT_EQ(beendet, 0);
}

TEST_F(WiederverbindungAmServer, UnbeaufsichtigtWirdNichtGefragt)
{
    ap.oberflaeche.meldung = [this](const QString& text, int, const QString&) {
        fragen.append(text);
        return int(Mb::Yes);
    };
    ap.transferModus = QStringLiteral("transfer");
    server.anhalten();
    ap.SessionFreigabe();
    EXPECT_TRUE(fragen.isEmpty()) << fragen.join('\n').toStdString();
    EXPECT_EQ(versuche.size(), 60u);
    EXPECT_EQ(beendet, 1);
}

#endif

} // namespace
