// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/core/tests/fake_server_session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;

namespace
{

// Drives LocalSession by member name, as its automation clients do, and checks what comes back,
// what reaches the server and what changes in the workstation's state. The fixture joins one
// Arbeitsplatz, a FakeServerSession programmed per member with answers and failures, and one
// session object. Further sessions made in a test share the same ap, so registrations made through
// one are visible through another. Tests start without a login and call anmelden() where the
// server is to be asked.
struct Sitzung : testing::Test
{
    Arbeitsplatz ap;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    std::shared_ptr<LocalSession> ls;
    ObjectRef obj;

    Sitzung()
    {
        ap.serverSession = server;
        // The wait hook does nothing here, so pauses taken through it cost the tests no time.
        ap.system.warten = [](int) {};
        // The server session counts as alive by default; tests that play a lost server change this
        // answer to false.
        server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
        ls = std::make_shared<LocalSession>(ap);
        obj = ls;
    }
    // Sets only the workstation's flag; no login goes to the server, so the fake's record of calls
    // stays untouched.
    void anmelden() { ap.angemeldet = true; }
    // Member names are passed as UTF-8 because several of them contain umlauts.
    Variant lesen(const char* member) { return getProperty(obj, QString::fromUtf8(member)); }
};

TEST_F(Sitzung, VorDerAnmeldungFesteAntwortenOhneServer)
{
    EXPECT_EQ(lesen("SperrKennzeichen"), Variant(true));
    EXPECT_EQ(lesen("DialogText"), Variant("Kein Dialog"));
    EXPECT_EQ(lesen("Version"), Variant("<unbekannt>"));
    EXPECT_EQ(lesen("VersionDatum"), Variant("<unbekannt>"));
    EXPECT_EQ(lesen("BerechtigungNachrichtÄndern"), Variant(false));
    EXPECT_EQ(lesen("BerechtigungProtokollÄndern"), Variant(false));
    EXPECT_EQ(lesen("BenutzerKennung"), Variant(QString()));
    EXPECT_EQ(lesen("SessionNummer"), Variant(qint16(0)));
    // The table query answers with an array whose element 0 is Null instead of raising an error,
    // so a caller can index the result even before the login.
    const Variant tabelle = callMethod(obj, QStringLiteral("dbSegmentTyp"), {Variant(5)});
    ASSERT_TRUE(tabelle.isArray());
    EXPECT_TRUE(tabelle.asArray().at(0).isNull());
    EXPECT_TRUE(server->aufrufe.isEmpty());
}

/// The session number is the server's answer read as text without any locale, up to the first
/// character that is no part of a number, and handed on as a 16-bit integer.
TEST_F(Sitzung, SessionNummerIstDieZahlAmAnfangDesServertexts)
{
    anmelden();
    // The leading blank of " 12" is skipped, "7 von 9" stops after the 7, the double 15.0 gives
    // 15, and a text without a number gives 0. Each new answer shows at the next read, so the
    // number is not held in the session object.
    for (const auto& [antwort, nummer] : std::vector<std::pair<Variant, qint16>> {{Variant(QStringLiteral(" 12")), 12},
             {Variant(QStringLiteral("7 von 9")), 7},
             {Variant(15.0), 15},
             {Variant(QStringLiteral("keine")), 0}}) {
        server->antwort(QStringLiteral("SessionNummer"), antwort);
        EXPECT_EQ(lesen("SessionNummer"), Variant(nummer)) << platform::automation::toText(antwort).toStdString();
    }
}

TEST_F(Sitzung, InstallationsWerteWieEinzelnGelesen)
{
    ap.konfiguration.nutzerBereich = QStringLiteral("KK");
    const QStringList namen {QStringLiteral("NutzerBereich"),
        QStringLiteral("EinrichtungsTyp"),
        QStringLiteral("NutzArt"),
        QStringLiteral("ProduktArt"),
        QStringLiteral("Version"),
        QStringLiteral("VersionDatum")};
    std::vector<Variant> liste;
    for (const QString& n : namen)
        liste.emplace_back(n);
    const SafeArray werte
        = callMethod(obj, QStringLiteral("InstallationsWerte"), {Variant(SafeArray::of(liste))}).asArray();
    // The result has no empty element 0, unlike the lists of the caches: six names give the
    // indexes 0 to 5, in the order asked.
    ASSERT_EQ(werte.upperBound(), 5);
    for (qint32 i = 0; i < 6; ++i)
        EXPECT_EQ(werte.at(i), lesen(namen[i].toUtf8().constData())) << namen[i].toStdString();
    EXPECT_EQ(werte.at(0), Variant("KK"));
    // BenutzerKennung can be read as a property but is not among the names allowed here, and such
    // a name makes the whole call fail.
    EXPECT_THROW(
        callMethod(obj, QStringLiteral("InstallationsWerte"), {Variant(SafeArray::of({Variant("BenutzerKennung")}))}),
        AutomationError);
}

TEST_F(Sitzung, RechteKommenAlsBooleanVomServer)
{
    anmelden();
    // Automation writes True as -1, and the caller must still get a real Boolean. The read below
    // uses a small ä, so the member lookup ignores case for umlauts too.
    server->antwort(QStringLiteral("BerechtigungTerminÄndern"), Variant(-1));
    EXPECT_EQ(lesen("berechtigungterminändern"), Variant(true));
}

TEST_F(Sitzung, BerechtigungPruefenNormalisiertDieArgumente)
{
    anmelden();
    server->antwort(QStringLiteral("BerechtigungPrüfen"), Variant(true));
    EXPECT_EQ(
        callMethod(obj, QStringLiteral("BerechtigungPrüfen"), {Variant(qint16(12)), Variant::byte(3)}), Variant(true));
    // The fake files the arguments under memberKey(name), so the lookup has to form the same key.
    const auto& a = server->letzteArgumente.value(memberKey(QStringLiteral("BerechtigungPrüfen")));
    ASSERT_EQ(a.size(), 2u);
    // The 16-bit 12 goes to the server as a 0, while the byte in second place keeps both its type
    // and its value.
    EXPECT_EQ(a[0], Variant(0));
    EXPECT_EQ(a[1], Variant::byte(3));
}

// One case of the repeat rules: the first server call of a member fails with the given text and
// number. Two expected calls mean that the session tried again; one call without an error at the
// caller means that the failure was swallowed.
struct RegelFall
{
    const char* member;
    const char* fehlertext;
    int erwarteteAufrufe;
    bool fehlerBeimAufrufer;
    // Rows that leave the number out all carry this one, so among them only the member and the
    // text decide about a repeat.
    qint32 nummer = -123;
};

// Joins the fixture with the case table. Each row runs on a fresh fixture, so call counts and
// programmed failures do not carry over from one row to the next.
class Wiederholregel : public Sitzung, public testing::WithParamInterface<RegelFall>
{
};

TEST_P(Wiederholregel, FamilienWiederholenNachIhrerRegel)
{
    const RegelFall& f = GetParam();
    anmelden();
    server->antwort(QString::fromUtf8(f.member), Variant(QStringLiteral("ok")));
    // Only the first call fails; the answer set above stays in place behind it, so a repeat
    // succeeds with "ok".
    server->scheitern(QString::fromUtf8(f.member), 1, f.nummer, QString::fromUtf8(f.fehlertext));
    try {
        const Variant r = callMethod(obj, QString::fromUtf8(f.member), {Variant("x")});
        // Together with the check in the handler this covers both directions: an expected error
        // that does not come fails here, and an unexpected one fails there.
        EXPECT_FALSE(f.fehlerBeimAufrufer);
        // A refused TabellenFelder returns a substitute array instead of the server's "ok"; a test
        // of its own below looks at that array.
        if (QString::fromUtf8(f.member) != QLatin1String("TabellenFelder")) {
            EXPECT_EQ(r, Variant("ok"));
        }
    } catch (const AutomationError& e) {
        EXPECT_TRUE(f.fehlerBeimAufrufer);
        // The caller gets the server's error unchanged in number, source and description, not one
        // wrapped by the session.
        EXPECT_EQ(e.number(), f.nummer);
        EXPECT_EQ(e.source(), QStringLiteral("Server"));
        EXPECT_EQ(e.description(), QString::fromUtf8(f.fehlertext));
    }
    EXPECT_EQ(server->anzahl(QString::fromUtf8(f.member)), f.erwarteteAufrufe);
}

// The match on the CORBA text ignores case. For Einlesen the number decides while the text stays
// of the same kind: the default and 0x80010012 lead to two calls, 0x80010108 to one. CommitTrans
// is called once even with 0x80010012, and EinstellungLesen is repeated whatever the text says.
INSTANTIATE_TEST_SUITE_P(Familien,
    Wiederholregel,
    testing::Values(RegelFall {"BeginTrans", "corba system exception: weg", 2, false},
        RegelFall {"BeginTrans", "Sperre", 1, true},
        RegelFall {"EinstellungLesen", "irgendwas", 2, false},
        RegelFall {"Einlesen", "CORBA SYSTEM EXCEPTION: x", 2, false},
        // A write lost on its way is not sent again; one that never went out is.
        RegelFall {"Einlesen", "CORBA SYSTEM EXCEPTION: weg", 1, true, qint32(0x80010108)},
        RegelFall {"Einlesen", "CORBA SYSTEM EXCEPTION: nicht gesendet", 2, false, qint32(0x80010012)},
        RegelFall {"MandantenDatenÄndern", "CORBA SYSTEM EXCEPTION: weg", 1, true, qint32(0x80010108)},
        RegelFall {"CommitTrans", "CORBA SYSTEM EXCEPTION: nicht gesendet", 1, true, qint32(0x80010012)},
        RegelFall {"DBHinweise", "x", 1, true},
        RegelFall {"TabellenFelder", "abgelehnt", 1, false},
        RegelFall {"AbholListe", "x", 2, false},
        // The fetch run and the file dialog hand a file back whose copy they could not write.
        RegelFall {"DateiZurückgeben", "x", 2, false},
        // A confirmation lost on its way may have been carried out: a repeat would be refused.
        RegelFall {"DateiAbholenBestätigen", "x", 2, false},
        RegelFall {"DateiAbholenBestätigen", "CORBA SYSTEM EXCEPTION: weg", 1, true, qint32(0x80010108)}));

TEST_F(Sitzung, AbgelehnteTabellenFelderGebenArrayMitNull)
{
    anmelden();
    server->scheitern(QStringLiteral("TabellenFelder"), 1);
    const Variant r = callMethod(obj, QStringLiteral("TabellenFelder"), {Variant("Gibtsnicht")});
    ASSERT_TRUE(r.isArray());
    // This is the same shape that dbSegmentTyp gives before the login, so callers can test element
    // 0 for Null in both situations.
    EXPECT_TRUE(r.asArray().at(0).isNull());
}

TEST_F(Sitzung, StrukturTabellenErneutLadenSendetNurDenNamen)
{
    anmelden();
    server->antwort(QStringLiteral("StrukturTabellenErneutLaden"), Variant());
    callMethod(obj, QStringLiteral("StrukturTabellenErneutLaden"), {Variant("SegmentTyp"), Variant(5)});
    // The caller passes a name and a 5; the second argument is accepted but dropped before the
    // server is called.
    EXPECT_EQ(server->letzteArgumente.value(memberKey(QStringLiteral("StrukturTabellenErneutLaden"))).size(), 1u);
}

TEST_F(Sitzung, DirekteErzeugungNachErstemFehlschlag)
{
    // The class stands in for one the workstation can create itself when the server's CreateObject
    // fails. The registry is shared by the whole process, so the name is removed again at the end
    // of the test.
    ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesServer.Testklasse"), [this] {
        auto o = std::make_shared<FakeServerSession>();
        o->antwort(QStringLiteral("OpenObject"), Variant(true));
        return std::static_pointer_cast<Object>(o);
    });
    server->antwort(QStringLiteral("SessionId"), Variant("sid"));
    // Two failures are queued, so a repeated call to the server would fail as well.
    server->scheitern(QStringLiteral("CreateObject"), 2, -1, QStringLiteral("nicht da"));
    Args a {Variant("Testklasse"), Variant::missing(), Variant(true)};
    // The third argument is marked as by reference so that the session can write to it. The test
    // uses invoke with its own Args instead of callMethod to read the value back: True goes in and
    // False comes out.
    a.markByRef(2);
    invoke(obj, QStringLiteral("CreateObject"), InvokeKind::Method, a);
    EXPECT_TRUE(a.result.isObject());
    EXPECT_EQ(a.positional[2], Variant(false));
    // The switch to direct creation is kept in ap and outlasts the call. The next CreateObject,
    // which comes without the third argument, is therefore refused with the session's fixed
    // message.
    EXPECT_TRUE(ap.direktErzeugung);
    try {
        callMethod(obj, QStringLiteral("CreateObject"), {Variant("Testklasse")});
        // Reached only if the call returns normally; without it a missing error would let the test
        // pass unnoticed.
        ADD_FAILURE();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(
            e.description(), QStringLiteral("Neue CreateObject Methode wird auf diesem System nicht unterstützt"));
    }
    ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesServer.Testklasse"));
}

TEST_F(Sitzung, Fehler90101SetztKeineDirekteErzeugung)
{
    // Error -90101 is the exception to the fallback: it goes to the caller, and the workstation
    // does not switch to direct creation.
    server->scheitern(QStringLiteral("CreateObject"), 2, -90101, QStringLiteral("verboten"));
    EXPECT_THROW(callMethod(obj, QStringLiteral("CreateObject"), {Variant("X")}), AutomationError);
    EXPECT_FALSE(ap.direktErzeugung);
}

TEST_F(Sitzung, GeteiltesProxyObjektOhneZweitenServerAufruf)
{
    ap.proxyTransport = true;
    // The answer is a function so that each server call makes a new object. With a fixed answer a
    // and c would be the same object, and sharing could not be told from a second creation.
    server->antwort(QStringLiteral("CreateObject"),
        [](Args&) { return Variant(std::static_pointer_cast<Object>(std::make_shared<FakeServerSession>())); });
    const Variant a = callMethod(obj, QStringLiteral("CreateObject"), {Variant("Nachricht"), Variant(true)});
    const Variant b = callMethod(obj, QStringLiteral("CreateObject"), {Variant("Nachricht"), Variant(true)});
    const Variant c = callMethod(obj, QStringLiteral("CreateObject"), {Variant("Nachricht")});
    EXPECT_EQ(a.asObject(), b.asObject());
    EXPECT_NE(a.asObject(), c.asObject());
    // The first call creates the shared object, the second gets it back without the server, and
    // the third, which does not ask for sharing, creates its own: 1 + 0 + 1 = 2.
    EXPECT_EQ(server->anzahl(QStringLiteral("CreateObject")), 2);
}

TEST_F(Sitzung, BenutzerEinstellungRegeln)
{
    anmelden();
    // Until the main window is ready, a read gives an array with a single 0 and does not ask the
    // server, although the login is done.
    EXPECT_EQ(getProperty(obj, QStringLiteral("BenutzerEinstellung"), {Variant("Verfahren")}),
        Variant(SafeArray::of({Variant(0)})));
    ap.hauptfensterBereit = true;
    server->antwort(QStringLiteral("BenutzerEinstellung"), Variant(SafeArray::of({Variant()})));
    // The server's array with one empty element is handed on as two empty strings, so the caller
    // finds both places filled.
    EXPECT_EQ(getProperty(obj, QStringLiteral("BenutzerEinstellung"), {Variant("Verfahren")}),
        Variant(SafeArray::of({Variant(QString()), Variant(QString())})));
    server->antwort(QStringLiteral("SessionAktuell"), Variant(false));
    letProperty(
        obj, QStringLiteral("BenutzerEinstellung"), Variant(SafeArray::of({Variant(1)})), {Variant("Verfahren")});
    // The one call is the read made after the main window was ready; neither the earlier read nor
    // the write adds to it.
    EXPECT_EQ(server->anzahl(QStringLiteral("BenutzerEinstellung")), 1); // writing while lost does nothing
}

TEST_F(Sitzung, AnzeigeTypBleibtFuerDasObjekt)
{
    anmelden();
    server->antwort(QStringLiteral("AnzeigeTyp"), Variant(3));
    EXPECT_EQ(lesen("AnzeigeTyp"), Variant(3));
    server->antwort(QStringLiteral("AnzeigeTyp"), Variant(5));
    // The first answer is kept in the session object, so the server's change from 3 to 5 does not
    // reach it.
    EXPECT_EQ(lesen("AnzeigeTyp"), Variant(3));
}

TEST_F(Sitzung, ProzessIdDerVerbindungZaehlt)
{
    anmelden();
    server->antwort(QStringLiteral("DialogText"), Variant());
    // The session gets a function that supplies the connection's process id. It wins over the 1
    // the dialog passes, so the table of started programs holds 4242.
    auto vonDerVerbindung = std::make_shared<LocalSession>(ap, [] { return qint64(4242); });
    callMethod(vonDerVerbindung, QStringLiteral("DialogAnmelden"), {Variant("Verfahren"), Variant(1)});
    EXPECT_TRUE(ap.gestarteteDialoge.enthält(4242));
    EXPECT_FALSE(ap.gestarteteDialoge.enthält(1));
    // Read through the fixture's other session: the number comes from the shared workstation
    // state, not from the object that registered the dialog.
    EXPECT_EQ(lesen("AktiveDialoge"), Variant(qint16(1)));
    callMethod(vonDerVerbindung, QStringLiteral("DialogAbmelden"));
    EXPECT_TRUE(ap.gestarteteDialoge.leer());
    EXPECT_TRUE(ap.angemeldeteDialoge.isEmpty());
}

/// The document output starts the server's job and then program 273 with the job id, the type,
/// the display part of the header's second text and the header's caption; a failure of the
/// server names the step in its box and gives 0.
TEST_F(Sitzung, DokumentAusgabeStartetDasAusgabeprogrammMitDerAuftragsnummer)
{
    anmelden();
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    ap.konfiguration.updateVerzeichnis = programme.path() + QLatin1Char('/');
    {
        // An empty file is enough as the output program, because the start hook is replaced below
        // and nothing is really run.
        QFile datei(programme.filePath(QStringLiteral("DokumentAusgabe")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    std::vector<QStringList> gestartet;
    // Records the arguments and returns 77 as process id, so the session takes the program as
    // started.
    ap.system.starten = [&gestartet](const QString&, const QStringList& a, const QProcessEnvironment&, QString*) {
        gestartet.push_back(a);
        return qint64(77);
    };
    QStringList meldungen;
    // The box is answered with Ok at once and its text kept, so a failure neither blocks the test
    // nor goes unseen.
    ap.oberflaeche.meldung = [&meldungen](const QString& t, int, const QString&) {
        meldungen << t;
        return Mb::Ok;
    };
    server->antwort(QStringLiteral("DokumentAusgabeStarten"), Variant(17));
    // The output folder of the temporary folder is emptied once a day, before the first job.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray altesTemp = qgetenv("TMPDIR");
    // The temporary folder is redirected for this one call, so emptying the output folder touches
    // only files made by the test.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString ablage = temp.path() + QStringLiteral("/KTS/Dokumentausgabe");
    ASSERT_TRUE(QDir().mkpath(ablage));
    {
        QFile alt(ablage + QStringLiteral("/alt.pdf"));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    }
    // Element 0 is the header with caption and display text, and the document number 5 follows.
    // From "3 Seiten" only the 3 goes on to the program.
    const Variant nummern = Variant(SafeArray::of(
        {Variant(SafeArray::of({Variant(QStringLiteral("Titel")), Variant(QStringLiteral("3 Seiten"))})), Variant(5)}));
    EXPECT_EQ(callMethod(obj, QStringLiteral("DokumentAusgabe"), {Variant("Brief"), nummern}), Variant(17));
    // A null value means that the variable was not set before, so it is removed again instead of
    // being left behind empty.
    if (altesTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", altesTemp);
    // Only the content is cleared and the folder itself stays; the date kept in ap is what limits
    // this to once a day.
    EXPECT_TRUE(QDir(ablage).exists());
    EXPECT_FALSE(QFile::exists(ablage + QStringLiteral("/alt.pdf")));
    EXPECT_EQ(ap.dokumentAusgabeGeleert, QDate::currentDate());
    ASSERT_EQ(gestartet.size(), 1u);
    EXPECT_EQ(gestartet[0],
        (QStringList {QStringLiteral("-KALVORI TESSARO CLIENT"),
            QStringLiteral("-P:P:-ID:17 -Typ:Brief -Anzeige:3 -Caption:Titel"),
            QStringLiteral("-MULTIPLE CALL")}));
    EXPECT_EQ(
        server->letzteArgumente.value(memberKey(QStringLiteral("DokumentAusgabeStarten"))).at(0), Variant("Brief"));

    // "Aktualisieren" only tells the server and starts nothing.
    EXPECT_EQ(callMethod(obj, QStringLiteral("DokumentAusgabe"), {Variant("Aktualisieren"), Variant(5)}), Variant(0));
    EXPECT_EQ(gestartet.size(), 1u);
    // One call came from Brief and one from Aktualisieren. The latter returns 0 although the
    // server answered 17, and no second program was started.
    EXPECT_EQ(server->anzahl(QStringLiteral("DokumentAusgabeStarten")), 2);

    server->scheitern(QStringLiteral("DokumentAusgabeStarten"), 1, -90000, QStringLiteral("kein Auftrag"));
    EXPECT_EQ(callMethod(obj, QStringLiteral("DokumentAusgabe"), {Variant("Brief"), Variant(5)}), Variant(0));
    EXPECT_EQ(gestartet.size(), 1u);
    // A single box in the whole test also shows that the two successful calls before reported
    // nothing.
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Dokumentenausgabe(Starten) nicht möglich!\r\n\r\nFehler: kein Auftrag")});
}

/// A dialog that ends while the server is unreachable leaves the table of started programs, but
/// its name stays in the list of registered dialogs; while the server answers, its name goes and
/// the server's dialog text names the dialogs left.
TEST_F(Sitzung, DialogAbmeldenOhneServerBehaeltDenNamenInDerListe)
{
    anmelden();
    QStringList dialogTexte;
    server->antwort(QStringLiteral("DialogText"), [&dialogTexte](Args& a) {
        // The fake sees reads and writes of DialogText under the same name. A read brings no
        // arguments and is skipped; in a write the new text is the last one.
        if (!a.positional.empty())
            dialogTexte << a.positional.back().asString();
        return Variant();
    });
    // DialogAbmelden takes no name or id, so each dialog needs its own session object to be told
    // apart.
    auto erster = std::make_shared<LocalSession>(ap);
    auto zweiter = std::make_shared<LocalSession>(ap);
    callMethod(erster, QStringLiteral("DialogAnmelden"), {Variant("Verfahren"), Variant(11)});
    callMethod(zweiter, QStringLiteral("DialogAnmelden"), {Variant("Partner"), Variant(12)});
    EXPECT_EQ(dialogTexte.last(), QStringLiteral("Verfahren, Partner"));
    EXPECT_EQ(lesen("AktiveDialoge"), Variant(qint16(2)));

    server->antwort(QStringLiteral("SessionAktuell"), Variant(false));
    callMethod(erster, QStringLiteral("DialogAbmelden"));
    EXPECT_FALSE(ap.gestarteteDialoge.enthält(11));
    EXPECT_EQ(ap.angemeldeteDialoge, (QStringList {QStringLiteral("Verfahren"), QStringLiteral("Partner")}));

    server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
    callMethod(zweiter, QStringLiteral("DialogAbmelden"));
    // Partner goes because the server answers again. Verfahren, whose dialog ended during the
    // outage, is not cleaned up afterwards and remains in the list and in the server's text.
    EXPECT_EQ(ap.angemeldeteDialoge, QStringList {QStringLiteral("Verfahren")});
    EXPECT_EQ(dialogTexte.last(), QStringLiteral("Verfahren"));
}

/// Ending the server asks first, with No preselected, and only Yes hands the close timer its
/// tag; the workstation's own end needs no question.
TEST_F(Sitzung, ServerBeendenFragtUndGibtDemTimerSeinenTag)
{
    QStringList tags;
    ap.oberflaeche.schliessTimer = [&tags](const QString& tag) { tags << tag; };
    // The box lambda reads this by reference, so each case can answer No first and Yes afterwards.
    int antwort = Mb::No;
    QStringList texte;
    QList<int> knöpfe;
    QStringList titel;
    ap.oberflaeche.meldung = [&](const QString& t, int k, const QString& ti) {
        texte << t;
        knöpfe << k;
        titel << ti;
        return antwort;
    };
    const QString kopf = QStringLiteral("Der Tessaro Server kontrolliert alle Aktivitäten.\r\n");
    const QString fuß = QStringLiteral("\r\nund neue Funktionen und Dialoge können nicht angemeldet werden.\r\n");
    const QString restart = QStringLiteral(
        "Wenn Sie ihn restarten, können in dieser Zeit die aktiven Funktionen und Dialoge nicht weiterarbeiten");
    struct Fall
    {
        const char* member;
        QString text;
        const char* tag;
    };
    // Restarting the server and restarting Windows show the same question; only the tag given to
    // the timer, Restart or Reboot, tells them apart.
    const Fall fälle[] = {{"ServerBeenden",
                              kopf
                                  + QStringLiteral("Wenn Sie ihn beenden, können die aktiven Funktionen und Dialoge "
                                                   "nicht weiterarbeiten")
                                  + fuß + QStringLiteral("Wollen Sie den Tessaro Server beenden?"),
                              "End"},
        {"ServerRestarten",
            kopf + restart + fuß + QStringLiteral("Wollen Sie den Tessaro Server restarten?"),
            "Restart"},
        {"ServerWindowsRestarten",
            kopf + restart + fuß + QStringLiteral("Wollen Sie den Tessaro Server restarten?"),
            "Reboot"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.member);
        // Emptied for each member so that the comparison below also proves that exactly one box
        // was shown.
        texte.clear();
        antwort = Mb::No;
        callMethod(obj, QString::fromUtf8(f.member));
        ASSERT_EQ(texte, QStringList {f.text});
        EXPECT_EQ(knöpfe.last(), Mb::YesNo | Mb::DefaultButton2 | Mb::Critical);
        EXPECT_EQ(titel.last(), QStringLiteral("Tessaro Server"));
        EXPECT_TRUE(tags.isEmpty());
        antwort = Mb::Yes;
        callMethod(obj, QString::fromUtf8(f.member));
        EXPECT_EQ(tags, QStringList {QString::fromUtf8(f.tag)});
        // The next case expects no tag after its No, so the one from this Yes must be gone.
        tags.clear();
    }
    texte.clear();
    callMethod(obj, QStringLiteral("DialogArbeitsplatzBeenden"));
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_EQ(tags, QStringList {QStringLiteral("Close")});
}

TEST_F(Sitzung, KlassenNeuJeErzeugungUndPingOhneAnmeldung)
{
    ap.konfiguration.nutzerBereich = QStringLiteral("KK");
    klassenRegistrieren(ap);
    // The fixture already holds a LocalSession, so the test compares with the count found here
    // instead of with fixed numbers.
    const int vorher = ap.lebendeObjekte;
    {
        // The class name is found in lower case as well, and each creation gives a separate
        // object, which the count of living objects confirms.
        ObjectRef a = createObject(QStringLiteral("kalvoritesclient.localsession"));
        ObjectRef b = createObject(QStringLiteral("kalVORITesClient.LocalSession"));
        EXPECT_NE(a, b);
        EXPECT_EQ(ap.lebendeObjekte, vorher + 2);
        ObjectRef p = createObject(QStringLiteral("kalVORITesClient.Ping"));
        EXPECT_EQ(callMethod(p, QStringLiteral("Ping")), Variant(true));
        EXPECT_EQ(callMethod(p, QStringLiteral("NutzerBereich")), Variant("KK"));
    }
    // The block above has released all its references, so the count must be back where it was; a
    // session kept alive elsewhere would show here.
    EXPECT_EQ(ap.lebendeObjekte, vorher);
}

} // namespace
