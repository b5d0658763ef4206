// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance menu, the status light's daily start of the status dialog, the process stop
// and release, the remote-maintenance tool and the shortcut helpers, against the server
// stand-in in process.
#include "framework/base/clnt_konfig.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/paths.h"
#include "platform/os/shell_folders.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/anmelde_helfer.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;
using namespace workstation::testumgebung;
namespace server = platform::server;

namespace
{

// Creates missing folders and replaces earlier content. It returns void because the fatal
// assertion needs that; a failure marks the test as failed but leaves only this helper, so the
// caller goes on.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// A file that cannot be opened gives the same empty result as an empty file, so use it to compare
// content and not to prove that a file exists.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A logged-in workstation at the stand-in; the home folder (desktop, menu entries) lies in the
/// test's temporary folder.
struct Wartung : FensterUmgebung
{
    // One entry per start: the full program path first, then the arguments.
    QList<QStringList> gestartet;
    // The values before the test. An unset variable is kept as an empty array.
    QByteArray home, xdgConfig, xdgData;

    void SetUp() override
    {
        // The environment is saved and redirected before the base set-up, so nothing set up there
        // sees the real home folder. This works because ordner exists from the construction of the
        // fixture.
        home = qgetenv("HOME");
        xdgConfig = qgetenv("XDG_CONFIG_HOME");
        xdgData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(ordner.filePath(QStringLiteral("home"))));
        // Both variables take precedence over the folders derived from HOME. If they stayed set,
        // menu entries and settings would land outside the temporary folder.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        QDir().mkpath(ordner.filePath(QStringLiteral("home/Desktop")));

        FensterUmgebung::SetUp();
        // Records the start and reports success with a fixed process id, so no program runs.
        ap->system.starten = [this](const QString& p, const QStringList& a, const QProcessEnvironment&, QString*) {
            gestartet.append(QStringList {p} + a);
            return qint64(4711);
        };
        ap->konfiguration.updateVerzeichnis = ap->konfiguration.programmVerzeichnisClient;
    }
    void TearDown() override
    {
        // The base is torn down while HOME still points to the temporary folder; only then does
        // the environment return to its former values.
        FensterUmgebung::TearDown();
        qputenv("HOME", home);
        // An empty saved value means that the variable was not set, so it is removed instead of
        // being set to an empty text.
        for (const auto& [name, wert] : {std::pair {"XDG_CONFIG_HOME", &xdgConfig}, {"XDG_DATA_HOME", &xdgData}})
            if (wert->isEmpty())
                qunsetenv(name);
            else
                qputenv(name, *wert);
    }
    // Fetches the actions object that belongs to the workstation. Tests set a member through one
    // call and rely on it in the next, and the window works with the same object.
    Arbeitsplatzaktionen& akt() { return Arbeitsplatzaktionen::von(*ap); }
    /// Takes rights (without the prefix "Berechtigung") from a demo user before the login reads them.
    static void rechteEntziehen(const char* benutzer, const QStringList& rechte)
    {
        // The rights are one text separated by semicolons: taking B from "A;B;C" writes back
        // "A;C". Since the login reads them, the call has to come before anmelden.
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Rechte\" FROM \"Benutzer\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(benutzer)});
        ASSERT_TRUE(q.next());
        QStringList bleiben = q.value(0).toString().split(QLatin1Char(';'));
        // Each right must be found exactly once. Otherwise a misspelt name would remove nothing
        // and the test would pass or fail for the wrong reason.
        for (const QString& r : rechte)
            ASSERT_TRUE(bleiben.removeAll(r) == 1) << r.toStdString();
        db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = ? WHERE \"Kennung\" = ?"),
            {bleiben.join(QLatin1Char(';')), QString::fromUtf8(benutzer)});
    }
    QString letzteMeldung() const { return meldungen.isEmpty() ? QString() : meldungen.last().text; }
    // Returns -1 without a message, a value that equals none of the expected button combinations.
    int letzteKnöpfe() const { return meldungen.isEmpty() ? -1 : meldungen.last().knöpfe; }
    // Returns -1 when the query gives no row, which keeps a failed query apart from a count of 0.
    static qint64 zählen(const QString& sql)
    {
        QSqlQuery q = db().ausführen(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // Ends with a slash, so file names can be appended directly.
    QString desktop() const { return ordner.filePath(QStringLiteral("home/Desktop/")); }
};

// --- the status light starts the status dialog once a day

void offenerStatus()
{
    // Adds a processing status that is current and not completed, for the institution code
    // 260100013. In the tests below this row turns the status light red.
    server::Datenbank& db = server::Server::instanz().db();
    db.ausführen(
        QStringLiteral("INSERT INTO \"VerarbeitungsStatus\" (\"Nummer\", \"IK\", \"Typ\", \"IstAbgeschlossen\", "
                       "\"IstAktuell\", \"AnzahlUnterdrückt\", \"Richtung\") VALUES (?, ?, ?, ?, ?, 0, 'E')"),
        {qlonglong(db.neueNummer(QStringLiteral("VerarbeitungsStatus"))),
            QStringLiteral("260100013"),
            QStringLiteral("Datei"),
            db.schreiben(Variant(false), server::Spaltentyp::Boolean),
            db.schreiben(Variant(true), server::Spaltentyp::Boolean)});
}

// A red light opens the status dialog only when a start is requested, and then once per day. The
// stamp of the last display, made of date and user, decides whether a further request does
// anything.
TEST_F(Wartung, RoteAmpelStartetDenStatusdialogEinmalAmTagJeBenutzer)
{
    anmelden("ADMIN");
    offenerStatus();
    QDate heute(2026, 5, 4);
    // The date comes from a local variable, so the test can move to the next day without waiting.
    akt().heute = [&] { return heute; };
    QStringList geschrieben;
    // Catches the stamp that would otherwise be written to the configuration.
    akt().amdAnzeigenSchreiben = [&](const QString& t) { geschrieben << t; };
    auto statusdialoge = [&] {
        // Counts only starts with the parameter of the status dialog, so another program being
        // started would not disturb the result.
        qsizetype n = 0;
        for (const QStringList& g : gestartet)
            n += g.contains(QStringLiteral("-P:PRÜFUNGROT")) ? 1 : 0;
        return n;
    };

    EXPECT_EQ(akt().StatusAmpel(), Farbe::Rot); // no start request: nothing starts
    EXPECT_EQ(statusdialoge(), 0);
    EXPECT_EQ(akt().StatusAmpel(Variant(1)), Farbe::Rot);
    EXPECT_EQ(statusdialoge(), 1);
    // The stamp is the date as day, month and year followed directly by the user name, so 4 May
    // 2026 and ADMIN give 04.05.2026ADMIN.
    EXPECT_EQ(geschrieben, QStringList {QStringLiteral("04.05.2026ADMIN")});
    // The same request on the same day meets its own stamp and starts nothing; after the date
    // moves on, the stamp no longer matches and the dialog starts again.
    akt().StatusAmpel(Variant(1));
    EXPECT_EQ(statusdialoge(), 1);
    heute = heute.addDays(1);
    akt().StatusAmpel(Variant(1));
    EXPECT_EQ(statusdialoge(), 2);
}

// For the maintenance user the light is red as for others, but the request starts nothing. With
// the setting switched off the light takes the colour of the button face, even though the open
// status is still there.
TEST_F(Wartung, WartungBekommtDenStatusdialogNichtUndOhneAnzeigeAMDBleibtDieAmpelGrau)
{
    anmelden("WARTUNG");
    offenerStatus();
    EXPECT_EQ(akt().StatusAmpel(Variant(1)), Farbe::Rot);
    EXPECT_TRUE(gestartet.isEmpty());
    db().ausführen(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'False' WHERE \"Kennung\" = 'AnzeigeAMD'"));
    // The setting was changed after the login and still takes effect, so it is read when the light
    // is evaluated.
    EXPECT_EQ(akt().StatusAmpel(Variant(1)), Farbe::Knopfflaeche);
    EXPECT_FALSE(akt().anzeigeAMD);
}

class StatusbedingungNachMandantenrecht : public Wartung,
                                          public testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

// StatusAmpel leaves behind the beginning of the condition that limits the status rows to the
// user's clients. The comparison is exact, including the trailing blank.
TEST_P(StatusbedingungNachMandantenrecht, Praefix)
{
    anmelden(GetParam().first);
    akt().StatusAmpel();
    EXPECT_EQ(akt().statusPräfix, QString::fromUtf8(GetParam().second));
}

// A user of client 1 gets its institution code and the codes of its providers (the day clinic,
// the care service and the pharmacies' data centre).
INSTANTIATE_TEST_SUITE_P(Wartung,
    StatusbedingungNachMandantenrecht,
    testing::Values(
        std::pair {"SACHBEARBEITER", "WHERE IK IN ('260100013', '260100035', '460100017', '308800017') AND "},
        std::pair {"ADMIN", "WHERE"}),
    [](const auto& info) { return std::string(info.param.first); });

// --- stopping and releasing the server's processes

bool läuft(const char* stamm)
{
    // Reads the state from the server's table and not from the window. A missing row also counts
    // as not running, so a misspelt stem would satisfy an EXPECT_FALSE.
    QSqlQuery q = server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Läuft\" FROM \"Prozess\" WHERE \"Stamm\" = ?"), {QString::fromUtf8(stamm)});
    if (!q.next())
        return false;
    const Variant v = server::Server::instanz().db().lesen(q.value(0), server::Spaltentyp::Boolean);
    return v.isBoolean() && v.asBoolean();
}

// Clearing the box stops the server's processes and ticking it releases them, both with a message.
// A stop lasts only for the day: the first display on a later date lifts it in silence. stoppZeit
// is valid exactly while the stop is in force.
TEST_F(Wartung, KontrollkaestchenHaeltAnUndGibtFreiDerNaechsteTagGibtStillFrei)
{
    anmelden("ADMIN");
    QDate heute = QDate::currentDate();
    akt().heute = [&] { return heute; };
    // Only this process gets a daily rule. That is why the release starts it again while the file
    // transfer stays ended.
    akt().zeitregeln.insert(QStringLiteral("ZeitregelTerminplan"), QStringLiteral("d"));
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The box takes its state from this display, which is why it is expected to be ticked before
    // the first click.
    f.ProzesseAnzeigen();
    auto* chk = f.findChild<QCheckBox*>(QStringLiteral("chkProzesseAutomatischAnstarten"));
    ASSERT_TRUE(chk);
    chk->setEnabled(true); // as the activation does for a user who may stop the processes
    ASSERT_TRUE(chk->isChecked());

    chk->click(); // cleared: stop, with the message
    EXPECT_EQ(letzteMeldung(),
        QStringLiteral("TS-Prozesse werden angehalten!\r\n\r\nHINWEIS: Dies gilt nur bis 23:59 Uhr,\r\n"
                       "solange der Dialogarbeitsplatz aktiv ist!"));
    EXPECT_EQ(letzteKnöpfe(), Mb::Exclamation);
    EXPECT_TRUE(akt().stoppZeit.isValid());
    EXPECT_FALSE(läuft("Terminplan"));
    EXPECT_FALSE(chk->isChecked());

    chk->click(); // checked again: release, with the message; the daily process starts
    EXPECT_EQ(letzteMeldung(), QStringLiteral("TS-Prozesse werden freigegeben!"));
    EXPECT_FALSE(akt().stoppZeit.isValid());
    EXPECT_TRUE(läuft("Terminplan"));
    EXPECT_FALSE(läuft("Datenfernübertragung")); // no daily rule: stays ended

    chk->click();
    ASSERT_TRUE(akt().stoppZeit.isValid());
    // The number of messages is noted after the second stop, so that the silent release can be
    // told from one with a notice.
    const qsizetype vorher = meldungen.size();
    f.ProzesseAnzeigen(); // same day: stays stopped
    EXPECT_TRUE(akt().stoppZeit.isValid());
    // Only the substituted date moves; the next display compares it with the day of the stop.
    heute = heute.addDays(1);
    f.ProzesseAnzeigen(); // next day: released without a message
    EXPECT_FALSE(akt().stoppZeit.isValid());
    EXPECT_EQ(meldungen.size(), vorher);
    // The box is read after one more display, which brings it in line with the released state.
    f.ProzesseAnzeigen();
    EXPECT_TRUE(chk->isChecked());
}

// When the workstation ends, a stop that is still in force leads to the question whether to
// release the processes. Yes clears the stop time, and the next display finds the automatic start
// switched on again.
TEST_F(Wartung, FreigabeAmEndeFragtUndJaGibtFrei)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.ProzesseAnzeigen();
    // The second argument, which asks for the message, is left out, so the stop is silent.
    akt().ServerProzesseSteuern(true);
    EXPECT_TRUE(meldungen.isEmpty()); // without the message argument
    f.ProzesseAnzeigen();
    EXPECT_FALSE(akt().serverStartetAutomatisch);
    antworten = {Mb::Yes};
    akt().ProzessFreigabeAnbieten();
    EXPECT_EQ(letzteMeldung(),
        QStringLiteral("TS-Prozesse wurden angehalten!\r\n\r\nSollen die TS-Prozesse wieder freigegeben werden?"));
    EXPECT_EQ(letzteKnöpfe(), Mb::YesNo | Mb::Exclamation);
    EXPECT_FALSE(akt().stoppZeit.isValid());
    f.ProzesseAnzeigen();
    EXPECT_TRUE(akt().serverStartetAutomatisch);
}

TEST_F(Wartung, OhneSteuerrechtHaeltDerServerNichtsAnUndDieFreigabeWirdNichtAngeboten)
{
    anmelden("Service");
    frmDialog f(*ap);
    // Makes sure that the process object exists, so the exception below comes from the missing
    // right and not from a missing object.
    ASSERT_TRUE(akt().prozesse);
    EXPECT_THROW(akt().ServerProzesseSteuern(true, true), AutomationError);
    // The refusal must leave no trace: with a stop time set although nothing was stopped, the
    // workstation would later offer a release that has no purpose.
    EXPECT_FALSE(akt().stoppZeit.isValid());
    EXPECT_FALSE(gemeldet(QStringLiteral("TS-Prozesse werden angehalten!")));
    // No stop is in force, so the question is left out.
    akt().ProzessFreigabeAnbieten();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(läuft("Terminplan"));
}

TEST_F(Wartung, OhneProzessobjektNurDieMeldung)
{
    anmelden("ADMIN");
    // No window was built in this test, so there is no process object yet. The call then reports
    // the failed instruction instead of throwing, and no stop time is set.
    akt().ServerProzesseSteuern(true, true);
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Anweisung KTSStoppen(Wahr) kann nicht ausgeführt werden!"));
    EXPECT_FALSE(akt().stoppZeit.isValid());
}

TEST_F(Wartung, ZeitregelnUndAMDAnzeigenKommenAusDerClientKonfiguration)
{
    const QString inst = ordner.filePath(QStringLiteral("inst"));
    // The configuration file lies one level above the program folder that is handed over. The
    // umlaut in the second key checks that the names survive reading.
    schreiben(inst + QStringLiteral("/kalVORI.ini"), "[Global]\n[Steuerung]\nZeitregelTerminplan=d\nZeitregelDFÜ=t\n");
    QDir().mkpath(inst + QStringLiteral("/Programme"));
    // ClntKonfig is given the folder in Windows notation, as it would be stored in a
    // configuration.
    const QString programme = platform::os::toWindowsPath(inst + QStringLiteral("/Programme"));
    {
        // This configuration object lives only in the inner block and is gone before the file is
        // read again, so the stamp must have reached the file by then.
        framework::base::ClntKonfig konfig(programme);
        akt().KonfigurationÜbernehmen(konfig);
        EXPECT_EQ(akt().zeitregeln.value(QStringLiteral("ZeitregelTerminplan")), QStringLiteral("d"));
        EXPECT_EQ(akt().zeitregeln.value(QStringLiteral("ZeitregelDFÜ")), QStringLiteral("t"));
        EXPECT_TRUE(akt().amdAnzeigen.isEmpty());
        // The writing function is called while the configuration object that was taken over still
        // exists.
        akt().amdAnzeigenSchreiben(QStringLiteral("04.05.2026ADMIN"));
    }
    framework::base::ClntKonfig wieder(programme);
    // A new actions object is used so that the stamp can come only from the file and not from the
    // memory of the first one.
    Arbeitsplatzaktionen neu(*ap);
    neu.KonfigurationÜbernehmen(wieder);
    EXPECT_EQ(neu.amdAnzeigen, QStringLiteral("04.05.2026ADMIN"));
}

// --- remote-maintenance tool: taken only with a valid manifest entry

TEST_F(Wartung, FernwartungstoolNurMitGueltigemEintragImManifest)
{
    anmelden("ADMIN");
    const QString bin = ap->konfiguration.programmVerzeichnisClient;
    schreiben(bin + QStringLiteral("TessaroFernwartung"), "unsigniert");
    schreiben(bin + QStringLiteral("TessaroFernwartung_15"), "TESSARO_FILE_VERSION=15.4.2.0");
    // Only the second file is entered; the first remains without a signature.
    ASSERT_TRUE(Programmsignatur::manifestSchreiben(bin, {QStringLiteral("TessaroFernwartung_15")}));
    frmDialog f(*ap);
    // The entry is prepared when the menu opens. No menu is opened in a headless run, so the
    // signal is sent by hand.
    Q_EMIT f.findChild<QMenu*>(QStringLiteral("mnuHilfe"))->aboutToShow();
    QAction* eintrag = f.menü(QStringLiteral("mnuFernwartung"));
    EXPECT_TRUE(eintrag->isEnabled());
    EXPECT_EQ(eintrag->text(), QStringLiteral("Fernwartungstool - Starten  (15.4)"));
    eintrag->trigger();
    ASSERT_EQ(gestartet.size(), 1);
    EXPECT_EQ(gestartet[0][0], bin + QStringLiteral("TessaroFernwartung_15"));

    // A file changed after the manifest was written counts as unsigned (a new run searches again).
    schreiben(bin + QStringLiteral("TessaroFernwartung_15"), "TESSARO_FILE_VERSION=15.4.2.1");
    Arbeitsplatzaktionen neu(*ap);
    // The new object needs the fixture's opening function, so that the download address is
    // recorded in geöffnet instead of going to a browser.
    neu.öffnen = akt().öffnen;
    EXPECT_TRUE(neu.FernwartungstoolPfad().isEmpty());
    // The second value of the pair tells whether the menu entry can be used.
    EXPECT_FALSE(neu.FernwartungsMenüAufbereiten().second);

    neu.FernwartungstoolHerunterladen();
    // The address is opened first, and the notice names the program folder, the place where the
    // tool is searched for.
    EXPECT_EQ(geöffnet.last(), neu.fernwartungAdresse);
    EXPECT_EQ(letzteMeldung(),
        QStringLiteral("Bitte legen Sie nach Möglichkeit das Fernwartungstool im folgenden Verzeichnis ab:\r\n\r\n  ")
            + bin);
    EXPECT_EQ(letzteKnöpfe(), Mb::Information);
}

// --- configuration file and procedures

TEST_F(Wartung, KonfigurationsdateiFehltOderWirdGeoeffnet)
{
    anmelden("ADMIN");
    // A path consisting only of a backslash and the file name comes from an empty folder and
    // counts as not determined, just like an empty path.
    for (const QString& pfad : {QString(), QStringLiteral("\\KALVORI.INI")}) {
        akt().konfigurationServer = pfad;
        akt().KonfigurationsdateiÖffnen();
        EXPECT_EQ(letzteMeldung(), QStringLiteral("Konfigurationsdatei 'kalvori.ini' konnte nicht ermittelt werden!"));
        EXPECT_EQ(letzteKnöpfe(), Mb::Critical);
    }
    akt().konfigurationServer = ordner.filePath(QStringLiteral("kalvori.ini"));
    akt().KonfigurationsdateiÖffnen();
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Datei ist nicht vorhanden!\r\n\r\n") + akt().konfigurationServer);
    schreiben(akt().konfigurationServer, "[Global]\n");
    akt().KonfigurationsdateiÖffnen();
    // The list holds exactly one path, so the failed attempts before did not open anything.
    EXPECT_EQ(geöffnet, QStringList {akt().konfigurationServer});
}

TEST_F(Wartung, VerfahrenUebersetzenPrueftDerServerUndMeldetNurDenErfolg)
{
    // The maintenance user keeps its menu, but without the right to change procedures the
    // server refuses and no success is reported.
    rechteEntziehen("WARTUNG", {QStringLiteral("VerfahrenÄndern")});
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    ASSERT_TRUE(f.menü(QStringLiteral("mnuWartung"))->isVisible());
    f.menü(QStringLiteral("mnuVerfahrenÜbersetzen"))->trigger();
    EXPECT_FALSE(gemeldet(QStringLiteral("Das Übersetzen aller Verfahren wurde eingeplant.")));
    // The refusal is recognised by one word, since its full text comes from the server.
    EXPECT_TRUE(gemeldet(QStringLiteral("Berechtigung"))) << letzteMeldung().toStdString();
    // Checks the table itself, because a missing success message alone would not prove that
    // nothing was scheduled.
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Verfahren\" WHERE \"Übersetzen\"")), 0);
}

TEST_F(Wartung, VerfahrenUebersetzenMitRechtPlantEin)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.menü(QStringLiteral("mnuVerfahrenÜbersetzen"))->trigger();
    // The counterpart to the test before: with the right in place the success is reported and at
    // least one procedure is marked.
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Das Übersetzen aller Verfahren wurde eingeplant."));
    EXPECT_GT(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Verfahren\" WHERE \"Übersetzen\"")), 0);
}

// --- standing orders

struct Dauerauftragsfall
{
    const char* name;
    // Several rights are separated by semicolons, as in the user's table.
    const char* ohne; ///< rights taken away, or nullptr
    const char* menü;
    // Part of the expected message; it may be embedded in a longer text.
    const char* meldung;
    qint64 aufträge; ///< new jobs of the standing order
};

class DauerauftragNachRecht : public Wartung, public testing::WithParamInterface<Dauerauftragsfall>
{
};

// A menu entry schedules a standing order as an immediate job if the user may do so. The message
// and the number of jobs are checked together, so that neither a false success nor a silent
// scheduling gets through.
TEST_P(DauerauftragNachRecht, MeldungUndAuftrag)
{
    // The demo installation carries both standing orders.
    const Dauerauftragsfall& c = GetParam();
    if (c.ohne)
        rechteEntziehen("WARTUNG", QString::fromUtf8(c.ohne).split(QLatin1Char(';')));
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.menü(QString::fromUtf8(c.menü))->trigger();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(letzteMeldung().contains(QString::fromUtf8(c.meldung))) << letzteMeldung().toStdString();
    // Counts the jobs of both standing orders together. The cases expecting 0 therefore also need
    // a table that holds none of them at the start.
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"DauerauftragKennung\" IN "
                                    "('STATUS_PRÜFEN', 'BACKOFFICE')")),
        c.aufträge);
}

// Without the right to change, the refusal names the standing order. When the right to read is
// gone as well, the request fails earlier and only the general beginning of the message is
// checked.
INSTANTIATE_TEST_SUITE_P(Wartung,
    DauerauftragNachRecht,
    testing::Values(
        Dauerauftragsfall {
            "StatusPruefen", nullptr, "mnuStatusPruefenEinplanen", "Dauerauftrag 'STATUS_PRÜFEN' wurde eingeplant!", 1},
        Dauerauftragsfall {"Backo", nullptr, "mnuBackoEinplanen", "Dauerauftrag 'BACKOFFICE' wurde eingeplant!", 1},
        Dauerauftragsfall {"OhneAendernrecht",
            "TerminÄndern",
            "mnuStatusPruefenEinplanen",
            "Keine Berechtigung, Dauerauftrag zu ändern.",
            0},
        Dauerauftragsfall {
            "OhneLeserecht", "TerminAnzeigen;TerminÄndern", "mnuBackoEinplanen", "Keine Berechtigung", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the menu's preparation

TEST_F(Wartung, MenueOhneServerprogrammeUndAufEinemClient)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    Q_EMIT f.findChild<QMenu*>(QStringLiteral("mnuWartung"))->aboutToShow();
    QAction* beenden = f.menü(QStringLiteral("mnuTSBeendenExe"));
    EXPECT_FALSE(beenden->isEnabled());
    // Triggering a disabled action has no effect in Qt, so no start may be recorded.
    beenden->trigger();
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_EQ(f.menü(QStringLiteral("mnuFtamLinkIni"))->text(), QStringLiteral("Client"));
    EXPECT_FALSE(f.menü(QStringLiteral("mnuFtamLinkIni"))->isEnabled());
    EXPECT_TRUE(f.menü(QStringLiteral("mnuExplorer"))->text().startsWith(akt().installationsVerzeichnis + " ("));
    EXPECT_TRUE(f.menü(QStringLiteral("mnuWinUserTemp"))->text().contains(QStringLiteral(") (PID:")));
}

TEST_F(Wartung, MenueAufDemServerrechnerFindetDieDateienOhneGrossKlein)
{
    anmelden("WARTUNG");
    // Set before the window is built, so that the menu takes the branch of the server computer.
    ap->serverRechner = true;
    const QString bin = ap->konfiguration.programmVerzeichnisClient;
    // Both files are written with other capitals than the names the program uses. On a file system
    // that distinguishes them, they are found only by a search that ignores case.
    schreiben(bin + QStringLiteral("kalvori tes server beenden"), "x");
    schreiben(bin + QStringLiteral("FtamLink.INI"), "[x]");
    frmDialog f(*ap);
    f.FormAufbereiten();
    Q_EMIT f.findChild<QMenu*>(QStringLiteral("mnuWartung"))->aboutToShow();
    EXPECT_TRUE(f.menü(QStringLiteral("mnuTSBeendenExe"))->isEnabled());
    // The menu text is fixed, while start and opening below use the name as it stands on the disk.
    EXPECT_EQ(f.menü(QStringLiteral("mnuFtamLinkIni"))->text(), QStringLiteral("FTAMLINK.ini"));
    EXPECT_TRUE(f.menü(QStringLiteral("mnuFtamLinkIni"))->isEnabled());
    f.menü(QStringLiteral("mnuTSBeendenExe"))->trigger();
    ASSERT_EQ(gestartet.size(), 1);
    EXPECT_EQ(gestartet[0][0], bin + QStringLiteral("kalvori tes server beenden"));
    f.menü(QStringLiteral("mnuFtamLinkIni"))->trigger();
    EXPECT_EQ(geöffnet.last(), bin + QStringLiteral("FtamLink.INI"));
}

// --- desktop shortcuts

TEST_F(Wartung, AlleLegtFuenfVerknuepfungenInDerReihenfolgeAn)
{
    anmelden("WARTUNG");
    const QString bin = ap->konfiguration.programmVerzeichnisClient;
    // Four program files and the installation folder are the targets of the five shortcuts.
    for (const char* p : {"kalVORI Tes Server beenden",
             "kalVORI Tessaro Client",
             "kalVORI Tessaro Server",
             "kalVORI Datenbank Management System"})
        schreiben(bin + QString::fromUtf8(p), "x");
    QDir().mkpath(akt().installationsVerzeichnis);
    EXPECT_EQ(GetDesktopDir(), desktop());
    frmDialog f(*ap);
    QStringList reihenfolge;
    // Replaces the fixture's message function, so the texts are collected here and meldungen stays
    // untouched.
    ap->oberflaeche.meldung = [&](const QString& text, int, const QString&) {
        reihenfolge << text;
        return Mb::Ok;
    };
    // This shortcut is new and is created without a notice.
    f.menü(QStringLiteral("mnuLink_TS Client"))->trigger();
    EXPECT_TRUE(reihenfolge.isEmpty());
    f.menü(QStringLiteral("mnuLink_Alle"))->trigger();
    // The one made first is not overwritten; the others follow in the table's order.
    EXPECT_EQ(reihenfolge, QStringList {QStringLiteral("Bereits vorhanden:\r\n") + desktop() + "TS Client.desktop"});
    // One from the single entry and four from the collective one.
    EXPECT_EQ(QDir(desktop()).entryList({QStringLiteral("*.desktop")}, QDir::Files).size(), 5);
    // Again: every one exists, so the notices tell the order.
    reihenfolge.clear();
    f.menü(QStringLiteral("mnuLink_Alle"))->trigger();
    QStringList erwartet;
    for (const char* n : {"TS", "TS beenden", "TS Client", "TS Objektserver", "TS DBManager"})
        erwartet << QStringLiteral("Bereits vorhanden:\r\n") + desktop() + QString::fromUtf8(n) + ".desktop";
    EXPECT_EQ(reihenfolge, erwartet);
    // The shortcut to the folder is a link with a file address, while those to programs carry a
    // command line. The quotes around the path are needed because the program names contain
    // blanks.
    EXPECT_TRUE(lesen(desktop() + "TS.desktop").contains("Type=Link\nURL=file://"));
    EXPECT_TRUE(lesen(desktop() + "TS DBManager.desktop")
                    .contains(("Exec=\"" + bin + "kalVORI Datenbank Management System\"").toUtf8()));
}

TEST(Desktopeintrag, ZeichenDesPfadsWerdenMaskiertUndSteuerzeichenAbgelehnt)
{
    QTemporaryDir d;
    // The name contains the characters that have a meaning of their own in the command line of a
    // desktop entry: dollar, quote, percent and backslash.
    const QString ziel = d.filePath(QStringLiteral("a$b\"c%d\\e"));
    schreiben(ziel, "x");
    const QString link = d.filePath(QStringLiteral("x.desktop"));
    QString fehler;
    ASSERT_TRUE(desktopVerknüpfungSchreiben(ziel, link, &fehler)) << fehler.toStdString();
    const QByteArray inhalt = lesen(link);
    // Two escapings lie on top of each other. Inside the quotes dollar, quote and backslash get a
    // backslash, and the file format doubles each backslash again. So the dollar sign ends up with
    // two backslashes before it, a backslash becomes four, and a percent sign is doubled.
    EXPECT_TRUE(inhalt.contains(("Exec=\"" + d.path() + "/a\\\\$b\\\\\"c%%d\\\\\\\\e\"\n").toUtf8())) << inhalt.data();
    EXPECT_FALSE(desktopVerknüpfungSchreiben(ziel, link, &fehler)); // never overwritten
    // A line break in the name would end the command line and begin a new key in the entry, so
    // such a target is refused and no file is left behind.
    const QString zeile = d.filePath(QStringLiteral("a\nExec=boese"));
    schreiben(zeile, "x");
    EXPECT_FALSE(desktopVerknüpfungSchreiben(zeile, d.filePath(QStringLiteral("y.desktop")), &fehler));
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("y.desktop"))));
}

TEST_F(Wartung, UmbenennenMeldetErfolgOderDenBerichtJedesPaares)
{
    anmelden("WARTUNG");
    // Only desktop entries with "KTS" or "kalVORI" in the name; an existing new name deletes.
    schreiben(desktop() + "KTS Client.desktop", "[Desktop Entry]\nName=KTS Client\n");
    schreiben(desktop() + "kalVORI Bin.desktop", "[Desktop Entry]\nName=kalVORI Bin\n");
    schreiben(desktop() + "TS Alt.desktop", "alt");
    schreiben(desktop() + "KTS Alt.desktop", "doppelt");
    schreiben(desktop() + "Anderes.desktop", "");
    // Two entries are renamed, one is deleted because its new name is taken, and two stay as they
    // are. No pair fails, so a single success message follows.
    AnpassenKTSinTS(*ap);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0].text,
        QStringLiteral(
            "kalVORI Verknüpfungen in Ihrem Start-Menü\r\nund auf Ihrem Desktop wurden an den TS angepasst."));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("TS (Tessaro Server)"));
    EXPECT_EQ(QDir(desktop()).entryList(QDir::Files, QDir::Name),
        QStringList({QStringLiteral("Anderes.desktop"),
            QStringLiteral("TS Alt.desktop"),
            QStringLiteral("TS Bin.desktop"),
            QStringLiteral("TS Client.desktop")}));
    // The file that already had the new name keeps its content; the duplicate was not copied over
    // it.
    EXPECT_EQ(lesen(desktop() + "TS Alt.desktop"), "alt");
    // The renaming also reaches the name inside the entry, not only the file name.
    EXPECT_EQ(lesen(desktop() + "TS Client.desktop"), "[Desktop Entry]\nName=TS Client\n");

    // A name with both gives two pairs; the second finds its file renamed already.
    meldungen.clear();
    schreiben(desktop() + "KTS kalVORI.desktop", "");
    const QString bericht = Anpassen(16, false);
    // The report has one block per pair: the result, then the old path and the last 32 characters
    // of the new one, then an empty line. The first pair replaces KTS, the second kalVORI, and the
    // second looks for a file that the first has moved.
    EXPECT_EQ(bericht,
        QStringLiteral("Ok\r\n") + desktop() + "KTS kalVORI.desktop ==> ..."
            + (desktop() + "TS kalVORI.desktop").right(32)
            + "\r\n\r\nErr.Nummer=53 Err.Description=Datei nicht gefunden\r\n" + desktop()
            + "KTS kalVORI.desktop ==> ..." + (desktop() + "KTS TS.desktop").right(32) + "\r\n\r\n");
    schreiben(desktop() + "KTS Zwei.desktop", "");
    // This name contains both words again and so brings about a failing pair, while the other file
    // succeeds.
    schreiben(desktop() + "kalVORI KTS.desktop", "");
    AnpassenKTSinTS(*ap);
    // Only the collective call reports; the direct call of Anpassen returned its text without a
    // message. One failed pair is enough for the other title and the full report, including the
    // pairs that went well.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Anpassung an TS"));
    EXPECT_TRUE(meldungen[0].text.startsWith(
        QStringLiteral("Anpassung von kalVORI Verknüpfungen an den TS konnten nicht ausgeführt werden!\r\n\r\n")));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Ok\r\n") + desktop() + "KTS Zwei.desktop ==> ..."));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Err.Nummer=53")));
}

// The program folder in the start menu is renamed together with the entries in it. If the new
// folder is already there, the old one is removed only when empty, so files of the user are kept.
TEST_F(Wartung, ProgrammordnerImStartmenueWirdUmbenanntUndNurLeerEntfernt)
{
    const QString menü = GetSpecialFolderPath(QStringLiteral("2")) + QStringLiteral("/");
    // Guards the rest of the test: folder number 2 must lead into the temporary home folder before
    // anything is written or renamed there.
    ASSERT_EQ(menü, ordner.filePath(QStringLiteral("home/.local/share/applications/")));
    schreiben(menü + "kalVORI/KTS Client.desktop", "");
    EXPECT_TRUE(Anpassen(2, true).startsWith(QStringLiteral("Ok\r\n")));
    EXPECT_TRUE(QFileInfo::exists(menü + "TS/TS Client.desktop"));
    // The target exists already: the old folder goes only when it is empty.
    schreiben(menü + "kalVORI/Eigenes.txt", "behalten");
    const QString bericht = Anpassen(2, true);
    // The error is reported in the text, and the file in the old folder is still there with its
    // content.
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Err.Nummer=75 "))) << bericht.toStdString();
    EXPECT_EQ(lesen(menü + "kalVORI/Eigenes.txt"), "behalten");
    QFile::remove(menü + "kalVORI/Eigenes.txt");
    // With the last file gone the same call succeeds and the old folder disappears.
    EXPECT_TRUE(Anpassen(2, true).startsWith(QStringLiteral("Ok\r\n")));
    EXPECT_FALSE(QFileInfo::exists(menü + "kalVORI"));
}

// The folder number is passed as text. An unknown number and a text that is no number both give an
// empty path instead of an error.
TEST(SpecialFolder, NummerAlsTextUndUnbekannte)
{
    EXPECT_EQ(GetSpecialFolderPath(QStringLiteral("16")), platform::os::specialFolder(16));
    EXPECT_TRUE(GetSpecialFolderPath(QStringLiteral("999")).isEmpty());
    EXPECT_TRUE(GetSpecialFolderPath(QStringLiteral("Desktop")).isEmpty());
}

// --- update history

struct Historienfall
{
    const char* name;
    // Holds the current level as six digits, 240501 for instance, which correspond to the
    // ts-240501 in the log.
    const char* patchLevel;
    QStringList starts; ///< the runs the history lists, newest first
};

class UpdateHistorie : public Wartung, public testing::WithParamInterface<Historienfall>
{
};

// The history walks the log from the newest run backwards. It lists the runs of the current patch
// level and the first one of another level, and stops there. If the newest run already belongs to
// another level, it is the only one listed.
TEST_P(UpdateHistorie, LaeufeDesAktuellenStandsUndDerErsteAeltere)
{
    anmelden("WARTUNG");
    db().ausführen(
        QStringLiteral("UPDATE \"Konfiguration\" SET \"PatchLevel\" = ?"), {QString::fromUtf8(GetParam().patchLevel)});
    // The log grows downwards, so the oldest run stands first. The runs differ on purpose: one
    // lacks a version, one has a step with its result on the next line, and two share the same
    // patch.
    schreiben(akt().installationsVerzeichnis + "Update.log",
        "---- Update Start ----\r\n"
        "01.03.2024 10:00  >> Start  ts-240301\r\n"
        "01.03.2024 10:09 \t-> Dauer 9 min\r\n"
        "---- Update Start ----\r\n"
        "01.04.2024 10:00  >> Start  ts-240401\r\n"
        "01.04.2024 10:02 \t-- Version=4.0.1\r\n"
        "01.04.2024 10:03 >> ClientverzeichnisVersorgen\r\n"
        "01.04.2024 10:04 versorgt\r\n"
        "01.04.2024 10:09 \t-> Dauer 9 min\r\n"
        "01.04.2024 10:10       \r\n"
        "\r\n"
        "---- Update Start ----\r\n"
        "01.05.2024 10:00  >> Start  ts-240501\r\n"
        "01.05.2024 10:02 \t-- Version=4.0.2\r\n"
        "01.05.2024 10:08 \t-> Dauer 8 min\r\n"
        "---- Update Start ----\r\n"
        "02.05.2024 10:00  >> Start  ts-240501\r\n"
        "02.05.2024 10:02 \t-- Version=4.0.3\r\n"
        "02.05.2024 10:07 \t-> Dauer 7 min\r\n");
    frmDialog f(*ap);
    f.menü(QStringLiteral("mnuUpdateLogHistorie"))->trigger();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Update.Log"));
    const QString text = meldungen[0].text;
    // Splits off the part after the history, so that only runs listed in the history are counted.
    const qsizetype log = text.indexOf(QStringLiteral("\r\n\r\nLog:"));
    ASSERT_GT(log, 0);
    QStringList starts;
    for (const QString& z : text.left(log).split(QStringLiteral("\r\n")))
        if (z.contains(QStringLiteral(">> Start")))
            starts << z.right(9);
    EXPECT_EQ(starts, GetParam().starts);
    // The newest run comes first although it is last in the file, while the lines within a run
    // keep their order.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Historie:\r\n\r\n02.05.2024 10:00  >> Start  ts-240501\r\n02.05.2024 "
                                               "10:02 \t-- Version=4.0.3\r\n02.05.2024 10:07 \t-> Dauer 7 min")))
        << text.toStdString();
    // Only then is the run of 1 April listed. Its step line and the result below are joined into
    // one, with the time of the result and the name of the step behind it.
    if (GetParam().starts.size() == 3) {
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n01.04.2024 10:04 versorgt:=ClientverzeichnisVersorgen")));
    }
    EXPECT_FALSE(text.contains(QStringLiteral("---- Update Start ----")));
    EXPECT_FALSE(text.contains(QStringLiteral("ts-240301"))); // the walk stopped before it
}

INSTANTIATE_TEST_SUITE_P(Wartung,
    UpdateHistorie,
    testing::Values(
        Historienfall {
            "NeuesterLaufEinesAnderenStands", "TS-Patch: 240601 vom 01.06.2024", {QStringLiteral("ts-240501")}},
        Historienfall {"AktuellerStandUndDerErsteAeltere",
            "TS-Patch: 240501 vom 01.05.2024",
            {QStringLiteral("ts-240501"), QStringLiteral("ts-240501"), QStringLiteral("ts-240401")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wartung, UpdateLogFehlt)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    // No log was written in this test, so the call ends with the notice and shows no history.
    f.UpdateLogHistorie();
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Update.log nicht vorhanden!"));
}

// --- the process band's labels

TEST_F(Wartung, ProgrammordnerLabelWarntBeiAbweichendemOrdner)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The folder must exist before the label is clicked, which is meant to open it.
    ASSERT_TRUE(QDir().mkpath(akt().installationsVerzeichnis));
    f.findChild<KlickLabel*>(QStringLiteral("lblKalvori"))->klicken();
    EXPECT_EQ(geöffnet, QStringList {akt().installationsVerzeichnis});
    // The test program runs from another folder than the configured one. In that case both are
    // opened, the configured one first, and a warning names the running folder and then the
    // configured one.
    f.findChild<KlickLabel*>(QStringLiteral("lblKalvoriBin"))->klicken();
    // The slash is added because the configured folder ends with one too, and the paths are
    // compared as text.
    const QString laufend = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EXPECT_EQ(
        geöffnet, QStringList({akt().installationsVerzeichnis, ap->konfiguration.programmVerzeichnisClient, laufend}));
    EXPECT_EQ(letzteMeldung(),
        QStringLiteral(
            "Das aktuelle Programmverzeichnis weicht vom Programmverzeichnis in der Konfiguration ab!\r\n\r\n")
            + laufend + QStringLiteral("\r\n\r\n") + ap->konfiguration.programmVerzeichnisClient);
    EXPECT_EQ(letzteKnöpfe(), Mb::Exclamation);
}

} // namespace
