// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/clnt_konfig.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/arbeitsplatz_konfig.h"
#include "workstation/core/aufruf_parameter.h"
#include "workstation/core/modul_holen.h"
#include "workstation/core/tests/fake_server_session.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Drives the client update, its menu and the provisioning mark with a fake server and without
// dialogs or started programs. The constructor redirects messages, program start and program end
// into the members, where the tests read them after calling Arbeitsplatz. The server offers one
// content for every module, with a matching checksum, and the second fake, modul, supplies the
// list of programs. The callbacks hold the address of the struct, so an Update must stay where it
// was created and must not be copied or moved.
struct Update
{
    Arbeitsplatz ap;
    QTemporaryDir dir;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    std::shared_ptr<FakeServerSession> modul = std::make_shared<FakeServerSession>();
    QList<int> antworten; ///< the answers to the questions, in order
    QStringList meldungen;
    QStringList gestartet;
    QStringList gestartetArgumente;
    QString kennwortInUmgebung;
    // Stays at -1 as long as the workstation has not been told to end; a regular end sets 0.
    int endeCode = -1;

    Update()
    {
        ap.modulDaten = std::make_unique<ModulDatenImSpeicher>();
        ap.konfiguration.updateVerzeichnis = dir.path() + QLatin1Char('/');
        ap.konfiguration.programmVerzeichnisClient = dir.path() + QLatin1Char('/');
        ap.serverSession = server;
        ap.proxyTransport = true;
        // Every message takes the next answer, plain notices included, so antworten has to follow
        // the order in which boxes appear. When the list is used up, Ok is returned.
        ap.oberflaeche.meldung = [this](const QString& t, int, const QString&) {
            meldungen.append(t);
            return antworten.isEmpty() ? Mb::Ok : antworten.takeFirst();
        };
        ap.oberflaeche.programmBeenden = [this](int code) { endeCode = code; };
        // Keeps the environment's password apart from the arguments, so that a test can tell which
        // way it was handed over. Any result other than 0 counts as a successful start.
        ap.system.starten = [this](const QString& p, const QStringList& a, const QProcessEnvironment& u, QString*) {
            gestartet.append(p);
            gestartetArgumente = a;
            kennwortInUmgebung = u.value(passwortVariable());
            return qint64(4711);
        };
        // The checksum is computed from these same bytes, as lower-case hex. Changing the content
        // in one answer alone would make data and checksum disagree.
        const QByteArray inhalt("neu");
        server->antwort(QStringLiteral("ModuleTime"), Variant::date(45000.5));
        server->antwort(QStringLiteral("ModuleData"), Variant(platform::automation::bytesToText(inhalt)));
        server->antwort(modulPrüfsummeMember(),
            Variant(QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex())));
        server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
        server->antwort(QStringLiteral("SessionAbmelden"), Variant());
        server->antwort(QStringLiteral("CreateObject"), Variant(platform::automation::ObjectRef(modul)));
        // The server's layout: rows from element 1, each with its fields from element 1.
        modul->antwort(QStringLiteral("RecordSetLesen"),
            Variant(SafeArray::of(
                {Variant(), Variant(SafeArray::of({Variant(), Variant("Verfahren.exe"), Variant::date(45001.0)}))})));
    }
};

} // namespace

// A missing first argument is what makes the update ask; the tests that pass true get no question.
TEST(ClientUpdate, FrageMitNeinHoltNichts)
{
    Update u;
    u.antworten = {Mb::No};
    u.ap.ClientUpdateAusführen(Variant::missing(), false, false);
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 0);
    EXPECT_TRUE(u.gestartet.isEmpty());
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_TRUE(u.meldungen.first().startsWith(QStringLiteral("Soll ein vollständiges Update aller Module")));
}

// True would skip the question, yet the update still stops: being on the server's own machine is
// refused before any module is requested.
TEST(ClientUpdate, AufDemServerUnzulaessig)
{
    Update u;
    u.ap.serverRechner = true;
    u.ap.ClientUpdateAusführen(Variant(true), false, false);
    EXPECT_EQ(u.meldungen, QStringList {QStringLiteral("Client Update auf dem Server unzulässig!")});
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 0);
}

TEST(ClientUpdate, HoltAlleModuleUndUebergibtOhneKennwortAufDerKommandozeile)
{
    Update u;
    // Here the password is a separate argument after -pwd. Both must be gone from the new
    // program's arguments, while -user=ADMIN stays.
    u.ap.argumente = {QStringLiteral("-user=ADMIN"), QStringLiteral("-pwd"), QStringLiteral("geheim")};
    u.ap.schalter = AufrufParameterLesen(kommandozeileAusArgumenten(u.ap.argumente));
    // A date recorded before is emptied, so the file is fetched although its date did not change.
    u.ap.modulDaten->setzen(QStringLiteral("KRYPTO.DLL.UPD"), 45000.5);
    u.ap.ClientUpdateAusführen(Variant(true), true, false);
    EXPECT_TRUE(u.meldungen.isEmpty()) << u.meldungen.join(QLatin1Char('|')).toStdString();
    // Five fixed files as ".UPD" copies and the server's program, whose file is replaced directly.
    EXPECT_EQ(u.server->anzahl(QStringLiteral("ModuleData")), 6);
    const QDir d(u.dir.path());
    EXPECT_TRUE(d.exists(QStringLiteral("KRYPTO.DLL.UPD")));
    // The program is stored without its .exe ending, but its date is recorded under the server's
    // full name. That date is 45001.0 from the record set, not the 45000.5 that ModuleTime
    // answers.
    EXPECT_TRUE(d.exists(QStringLiteral("Verfahren")));
    EXPECT_EQ(u.ap.modulDaten->datum(QStringLiteral("Verfahren.exe")), 45001.0);
    ASSERT_EQ(u.gestartet.size(), 1);
    EXPECT_EQ(u.gestartet.first(), u.dir.path() + QStringLiteral("/kalVORI Tessaro Client Update"));
    EXPECT_EQ(u.gestartetArgumente, QStringList {QStringLiteral("-user=ADMIN")});
    EXPECT_EQ(u.kennwortInUmgebung, QStringLiteral("geheim"));
    // The session is logged off once and the workstation ends with code 0, because the started
    // helper takes over from here.
    EXPECT_EQ(u.server->anzahl(QStringLiteral("SessionAbmelden")), 1);
    EXPECT_EQ(u.endeCode, 0);
}

// A result of 0 together with an error text is how a failed start is reported. The message has to
// carry that text and the section reached, the main window has to be active again, and the
// unchanged endeCode shows that the workstation goes on running.
TEST(ClientUpdate, FehlerNenntDenAbschnittUndLaesstDenArbeitsplatzLaufen)
{
    Update u;
    u.ap.system.starten = [](const QString&, const QStringList&, const QProcessEnvironment&, QString* f) {
        *f = QStringLiteral("nicht gefunden");
        return qint64(0);
    };
    bool wiederAktiv = false;
    u.ap.oberflaeche.hauptfensterAktivieren = [&](bool an) { wiederAktiv = an; };
    u.ap.ClientUpdateAusführen(Variant(true), false, false);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_TRUE(
        u.meldungen.first().startsWith(QStringLiteral("Abbruch beim Client Update!\r\n\r\nFehler: nicht gefunden")));
    EXPECT_TRUE(u.meldungen.first().contains(QStringLiteral("Abschnitt: ClientHelperExe:Starten")));
    EXPECT_TRUE(wiederAktiv);
    EXPECT_EQ(u.endeCode, -1);
}

// The two settings are linked: switching the local program copy on also switches the automatic
// update on, and switching the automatic update off takes the local copy with it.
TEST(ClientUpdate, SchalterSetzenAutomatikUndLocalAppData)
{
    Update u;
    u.antworten = {Mb::Yes};
    u.ap.LocalAppDataAktivieren();
    EXPECT_TRUE(u.ap.konfiguration.useLocalAppData);
    EXPECT_TRUE(u.ap.konfiguration.automatischUpdaten);
    UpdateMenue m = u.ap.UpdateMenüAufbereiten();
    EXPECT_EQ(m.automatischText, QStringLiteral("Automatisches Update (aktiv)"));
    EXPECT_TRUE(m.localAppDataDeaktivierenAktiv);
    u.ap.AutomatischesUpdateDeaktivieren();
    EXPECT_FALSE(u.ap.konfiguration.useLocalAppData);
    EXPECT_FALSE(u.ap.konfiguration.automatischUpdaten);
    // The menu is a snapshot of the settings, so it has to be built again after each change.
    m = u.ap.UpdateMenüAufbereiten();
    EXPECT_EQ(m.localAppDataText, QStringLiteral("Lokale Programmkopie (inaktiv)"));
    EXPECT_TRUE(m.automatischAktivierenAktiv);
    EXPECT_EQ(u.meldungen.last(), QStringLiteral("Das automatische Client Update wurde deaktiviert."));
}

// Both distances count back from today, so the cases do not depend on the date of the run.
struct VersorgungsFall
{
    int versorgtVorTagen; ///< -1: never provisioned (the zero date)
    int serverUpdateVorTagen;
    const char* kennzeichen;
};

class Versorgung : public ::testing::TestWithParam<VersorgungsFall>
{
};

// The mark depends on the day of the last provisioning and that of the server update. Provisioned
// 5 days ago, an update from yesterday gives two stars and one from today gives one. When both
// fall on the same day there is no mark, although 0.25 (6:00) lies before 0.5 (noon). A zero date,
// meaning never provisioned, gives no mark either.
TEST_P(Versorgung, Kennzeichen)
{
    const VersorgungsFall f = GetParam();
    Update u;
    // Cuts off the time of day, so that the fractions added below fall on the intended day.
    const double heute = std::floor(platform::automation::toOADate(QDateTime::currentDateTime()));
    u.server->antwort(QStringLiteral("EinstellungLesen"),
        Variant::date(f.versorgtVorTagen < 0 ? 0.0 : heute - f.versorgtVorTagen + 0.25));
    u.ap.serverUpdateDatum = heute - f.serverUpdateVorTagen + 0.5;
    EXPECT_EQ(u.ap.VersorgungsKennzeichen(), QString::fromUtf8(f.kennzeichen));
}

INSTANTIATE_TEST_SUITE_P(Faelle,
    Versorgung,
    ::testing::Values(VersorgungsFall {5, 1, " **"},
        VersorgungsFall {5, 0, " *"},
        VersorgungsFall {-1, 0, ""},
        VersorgungsFall {1, 1, ""}));

/// The provisioning's setting that the server cannot read: the mark and the question go on
/// without a date, and the error goes to the event log with the setting's name and its text; a
/// value that is no date is no error.
TEST(ClientUpdate, VersorgungsdatumDasDerServerNichtLesenKann)
{
    QStringList ereignisse;
    // The sink is global and writes into a local list, so it has to be taken out again before the
    // test ends.
    platform::os::setEventLogSink([&ereignisse](const QString&, int, const QString& t) { ereignisse << t; });
    Update u;
    const double heute = std::floor(platform::automation::toOADate(QDateTime::currentDateTime()));
    u.ap.serverUpdateDatum = heute - 1 + 0.5;
    // Text where a date belongs is treated as no date: no mark and no entry in the event log.
    u.server->antwort(QStringLiteral("EinstellungLesen"), Variant(QStringLiteral("kein Datum")));
    EXPECT_EQ(u.ap.VersorgungsKennzeichen(), QString());
    EXPECT_TRUE(ereignisse.isEmpty()) << ereignisse.join('\n').toStdString();

    const QString eintrag
        = QStringLiteral("Einstellung CLIENTUPDATEVERSORGT: Fehler -90000: Die Sitzung ist abgelaufen.");
    // Two failures are planned because the setting is read twice, once for the mark and once by
    // ClientVersorgen. Each read logs its own entry, which is why the same line is expected twice
    // at the end.
    u.server->scheitern(QStringLiteral("EinstellungLesen"), 2, -90000, QStringLiteral("Die Sitzung ist abgelaufen."));
    EXPECT_EQ(u.ap.VersorgungsKennzeichen(), QString());
    EXPECT_EQ(ereignisse, QStringList {eintrag});
    u.antworten = {Mb::No};
    EXPECT_FALSE(u.ap.ClientVersorgen());
    platform::os::setEventLogSink({});
    EXPECT_EQ(ereignisse, (QStringList {eintrag, eintrag}));
    ASSERT_EQ(u.meldungen.size(), 1);
    // The line break directly after the colon shows that the date was left blank while the
    // question was still asked.
    EXPECT_TRUE(u.meldungen[0].contains(QStringLiteral("Client Versorgen ausgeführt am: \r\n")))
        << u.meldungen[0].toStdString();
}

// Uses a real ini file instead of the store in memory. The text after the semicolon and the blank
// before it must not become part of the second password, and a module without an entry has the
// date 0.0.
TEST(KonfigModulDaten, DatenStehenImAbschnittModule)
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QLatin1Char('/');
    QFile ini(ordner + QStringLiteral("kalvori.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[kalVORI]\r\nStandardKennwoerter=a1,b2 ; Standardkennwörter\r\n");
    ini.close();
    framework::base::ClntKonfig konfig(platform::os::toWindowsPath(ordner));
    Arbeitsplatz ap;
    KonfigurationAnlegen(ap, konfig, false);
    EXPECT_EQ(ap.konfiguration.standardKennwörter, (QStringList {QStringLiteral("a1"), QStringLiteral("b2")}));
    EXPECT_EQ(ap.modulDaten->datum(QStringLiteral("Verfahren.exe")), 0.0);
    ap.modulDaten->setzen(QStringLiteral("Verfahren.exe"), 45000.5);
    EXPECT_EQ(ap.modulDaten->datum(QStringLiteral("Verfahren.exe")), 45000.5);
    // The file is read while the configuration objects still exist, so setzen must have written
    // the date to disk at once and not when they are destroyed.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(ini.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[Module]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Verfahren.exe="))) << text.toStdString();
}
