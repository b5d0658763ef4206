// SPDX-License-Identifier: GPL-3.0-or-later
// The workstation program as a user starts it, against the server stand-in program, headless:
// every display type's hand-over from the login window to its main window, for each demo user.
#include "platform/os/file_version.h"
#include "testsupport/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{

/// The server stand-in on a demo database of its own and a copy of the workstation program in
/// an installation folder of its own (with its "kalvori.ini"), both in one temporary folder.
class Installation
{
public:
    Installation()
    {
        for (const char* o : {"daten", "laufzeit", "bin", "xdg/data", "xdg/config", "xdg/cache"})
            QDir().mkpath(pfad(o));
        QFile::setPermissions(pfad("laufzeit"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_umgebung = QProcessEnvironment::systemEnvironment();
        m_umgebung.insert(QStringLiteral("TESSARO_RUNTIME_DIR"), pfad("laufzeit"));
        m_umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), pfad("laufzeit"));
        m_umgebung.insert(QStringLiteral("XDG_DATA_HOME"), pfad("xdg/data"));
        m_umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), pfad("xdg/config"));
        m_umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), pfad("xdg/cache"));
        // Working folders below the temporary folder are this installation's own.
        QDir().mkpath(pfad("tmp"));
        m_umgebung.insert(QStringLiteral("TMPDIR"), pfad("tmp"));
        m_umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_umgebung.remove(QStringLiteral("KALVORI_TESSARO_KENNWORT"));

        m_server.setProcessEnvironment(m_umgebung);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(TESSARO_SERVER_PROGRAMM),
            {QStringLiteral("--daten"), pfad("daten"), QStringLiteral("--socket"), pfad("laufzeit/server.sock")});
        if (!m_server.waitForStarted(10000))
            return;
        QByteArray ausgabe;
        while (!ausgabe.contains("bereit") && m_server.waitForReadyRead(120000))
            ausgabe += m_server.readAllStandardOutput();
        QFile datei(pfad("daten/demo-kennwoerter.txt"));
        if (!ausgabe.contains("bereit") || !datei.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& zeile : datei.readAll().split('\n')) {
            const qsizetype doppelpunkt = zeile.indexOf(": ");
            if (!zeile.startsWith('#') && doppelpunkt > 0)
                m_kennwörter[QString::fromUtf8(zeile.left(doppelpunkt))]
                    = QString::fromUtf8(zeile.mid(doppelpunkt + 2));
        }

        // The installation: the program, and its configuration with the service account.
        const QString programm = pfad("bin/kalVORI Tessaro Client");
        QFile::copy(QStringLiteral(TESSARO_WS_PROGRAMM), programm);
        // The program finds its libraries beside its folder, as in the build.
        QFile::link(QStringLiteral(TESSARO_LIB_DIR), pfad("lib"));
        QFile ini(pfad("kalvori.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[kalVORI]\r\nStandardKennwoerter=quintalferbodynix,847158,926649\r\nServiceKennwort="
                + m_kennwörter.value(QStringLiteral("Service")).toUtf8() + "\r\n");
        m_bereit = !m_kennwörter.isEmpty() && QFileInfo(programm).isExecutable();
    }
    ~Installation()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
        QSqlDatabase::removeDatabase(QStringLiteral("arbeitsplatzprogramm"));
    }

    bool bereit() const { return m_bereit; }
    QString pfad(const char* teil) const { return m_ordner.path() + QLatin1Char('/') + QString::fromUtf8(teil); }

    /// The demo database, opened beside the running server.
    bool datenbankOffen()
    {
        QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("arbeitsplatzprogramm"))
            ? QSqlDatabase::database(QStringLiteral("arbeitsplatzprogramm"))
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("arbeitsplatzprogramm"));
        db.setDatabaseName(pfad("daten/tessaro.sqlite"));
        return db.isOpen() || db.open();
    }

    /// Gives every user of the demo database the display type.
    bool anzeigeTypSetzen(int typ)
    {
        if (!datenbankOffen())
            return false;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("arbeitsplatzprogramm")));
        q.prepare(QStringLiteral("UPDATE \"Benutzer\" SET \"AnzeigeTyp\" = ?"));
        q.addBindValue(typ);
        return q.exec();
    }

    /// The version the demo database keeps for a program file.
    QString modulVersion(const QString& programm)
    {
        if (!datenbankOffen())
            return {};
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("arbeitsplatzprogramm")));
        q.prepare(QStringLiteral("SELECT \"ModulVersion\" FROM \"Modul\" WHERE \"ProgrammName\" = ?"));
        q.addBindValue(programm);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    }

    struct Lauf
    {
        int exitCode = -1;
        bool beendet = false;
        QByteArray ausgabe;
        QImage bild;
    };
    /// Puts a dialog program of the build beside the workstation, as an installation has it.
    bool programmInstallieren(const QString& name)
    {
        const QString quelle = QFileInfo(QStringLiteral(TESSARO_WS_PROGRAMM)).absolutePath() + QLatin1Char('/') + name;
        return QFileInfo(quelle).isExecutable() && QFile::link(quelle, pfad("bin/") + name);
    }

    /// Starts the workstation as a user: automatic login, then the headless picture of the main
    /// window and the regular end. With programs ("-starten=") the pictures of their main forms
    /// go into the folder `bilder`.
    Lauf starten(const QString& benutzer,
        const QString& bildName,
        const QString& programme = {},
        const QString& bilder = {},
        const QHash<QString, QString>& zusatz = {})
    {
        QProcessEnvironment umgebung = m_umgebung;
        for (auto it = zusatz.cbegin(); it != zusatz.cend(); ++it)
            umgebung.insert(it.key(), it.value());
        umgebung.insert(QStringLiteral("KALVORI_TESSARO_KENNWORT"), m_kennwörter.value(benutzer));
        if (!bilder.isEmpty())
            umgebung.insert(QStringLiteral("TESSARO_DIALOG_BILDER"), bilder);
        const QString bild = m_ordner.path() + QLatin1Char('/') + bildName;
        QStringList argumente {QStringLiteral("-user=") + benutzer, QStringLiteral("-screenshot=") + bild};
        if (!programme.isEmpty())
            argumente << QStringLiteral("-starten=") + programme;
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(pfad("bin/kalVORI Tessaro Client"), argumente);
        Lauf l;
        // Some seventy programs one after the other: a loaded machine needs minutes for them.
        l.beendet = p.waitForStarted(10000) && p.waitForFinished(600000);
        if (!l.beendet)
            p.kill();
        p.waitForFinished(5000);
        l.exitCode = p.exitCode();
        l.ausgabe = p.readAllStandardOutput() + p.readAllStandardError();
        l.bild.load(bild);
        return l;
    }

private:
    /// Short: the programs' sockets lie below it.
    QTemporaryDir m_ordner {testsupport::KurzeOrdnerVorlage()};
    QProcessEnvironment m_umgebung;
    QProcess m_server;
    QHash<QString, QString> m_kennwörter;
    bool m_bereit = false;
};

/// The dialog programs by their number in the program table, as the workstation starts them.
const struct Dialogprogramm
{
    int nummer;
    const char* programm;
} kDialogprogramme[] = {{1, "Fall Krankenhaus"},
    {2, "Fall Krankenkasse"},
    {15, "Termine"},
    {16, "Protokoll"},
    {17, "Serverstatus"},
    {19, "Dokumentation"},
    {20, "object_export"},
    {21, "Objekte Importieren"},
    {25, "Benutzer"},
    {30, "Trust Center"},
    {37, "Konfiguration"},
    {38, "Daueraufträge"},
    {39, "Service"},
    {40, "Konfliktmanagement"},
    {41, "Verfahren"},
    {42, "Katalog"},
    {43, "Zeichencode"},
    {45, "Nummernkreis"},
    {130, "dispatch_log"},
    {157, "outbox_view"},
    {158, "dispatch_statistics"},
    {163, "file_statistics"},
    {269, "message_list"},
    {221, "Quittungsanzeige"},
    {11, "DateienKrankenkasse"},
    {9, "DateienKrankenhaus"},
    {73, "ambulante Operation"},
    {79, "Zahlung ambulante Operation"},
    {268, "ambulante Versorgung"},
    {282, "hybrid_invoice_115f"},
    {78, "Zahlungssatz"},
    {80, "Fehlersatz"},
    {149, "Zahlungsgutschrift"},
    {148, "Sammelüberweisung"},
    {266, "Krankenkasseninformation"},
    {267, "Information Krankenhaus"},
    {277, "Krankenhausinformation"},
    {278, "Krankenkassenantwort"},
    {74, "medizinische Begründung"},
    {77, "medical_reason_request"},
    {70, "Aufnahmesatz"},
    {71, "Verlängerungsanzeige"},
    {76, "Kostenuebernahme"},
    {75, "Entlassungsanzeige"},
    {147, "Drucker"},
    {153, "traffic_desk"},
    {167, "Produktionsaufnahme"},
    {168, "Abgrenzzeitpunkte"},
    {169, "Schlüsselverzeichnis"},
    {172, "DateiTransfer"},
    {215, "AMD"},
    {197, "otherprov_billing_v6"},
    {151, "otherprov_billing_v3"},
    {82, "otherprov_billing"},
    {6, "otherprov_302"},
    {84, "otherprov_payment"},
    {85, "otherprov_error"},
    {83, "otherprov_summary"},
    {152, "otherprov_summary_v3"},
    {279, "DIV_ADA"},
    {273, "DokumentAusgabe"},
    {72, "Rechnungssatz"},
    {280, "ELN_ABR"},
    {281, "ELN_FEH"},
    {108, "care_billing"},
    {109, "care_summary"},
    {230, "single_case_bill_295"},
    {231, "collective_invoice_295"},
    {232, "error_record_295"},
    {95, "Quarzel01"},
    {96, "Quarzel02"},
    {97, "Quarzel03"},
    {98, "Quarzel04"},
    {99, "Quarzel05"},
    {254, "BEW_KV1"},
    {257, "ENT_KV1"},
    {251, "AUF_KV1"},
    {256, "EBE_RV1"},
    {250, "ATV_KV1"},
    {243, "AAV_KV1"},
    {249, "APW_KV1"},
    {242, "AAP_KV1"},
    {244, "ABE_KV1"},
    {245, "ABK_RV1"},
    {252, "AVK_RV1"},
    {248, "ANV_RV1"},
    {241, "AAK_RV1"},
    // The supplements, the reintegration checklist, the assessment and the follow-up rehabilitation.
    {258, "ERG_RV1"},
    {255, "CSW_RV1"},
    {261, "NRA_KV1"},
    {283, "follow_up_rehab"},
    // The prescription billing.
    {272, "prescription_300"},
    // The rehabilitation invoices, payments, error messages, occupancy answers and cancellations,
    // co-payment credits, changes, interruptions and notification requests.
    {262, "REC_KV1"},
    {265, "ZSZ_KV1"},
    {259, "rehab_msg_feh"},
    {240, "AAB_KV1"},
    {253, "AZB_KV1"},
    {247, "ANB_KV1"},
    {264, "ZGR_KV1"},
    {260, "MWE_RV1"},
    {263, "UNT_KV1"},
    {246, "AMV_MV1"},
    // The payer-side partner dialogs.
    {34, "Krankenkasse"},
    {31, "Datenannahme- und -verteilstelle"},
    {26, "Rechenzentrum"},
    {33, "Krankenkassengruppe"},
    // The provider-side partner dialogs; number 28 is "Rehaklinik" in a clinic's installation.
    {28, "Krankenhaus"},
    {29, "Leistungserbringer"},
    // The case tools of the insurer's cases.
    {104, "Fall Zuweisen"},
    {154, "Einzelquittieren"},
    {271, "review_case_search"},
    {196, "hospital_fee_8"},
    // The outpatient lists of a hospital's installation.
    {275, "outpatient_surgery_view"},
    {46, "outpatient_instead_inpatient"},
    // The hospital groups; numbers 27 and 4 start them in a hospital's installation.
    {27, "KrankenhausGruppe"},
    {4, "hospital_groups_302"},
    {173, "negative_list"},
    {155, "Kostenmanagement"},
    // The collective-transfer search.
    {220, "collective_transfer_view"}};

class Anzeigetyp : public testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite() { installation = std::make_unique<Installation>(); }
    static void TearDownTestSuite() { installation.reset(); }
    static std::unique_ptr<Installation> installation;
};
std::unique_ptr<Installation> Anzeigetyp::installation;

} // namespace

TEST_P(Anzeigetyp, JederDemoBenutzerKommtInSeinHauptfenster)
{
    ASSERT_TRUE(installation->bereit());
    const int typ = GetParam();
    ASSERT_TRUE(installation->anzeigeTypSetzen(typ));
    for (const char* benutzer : {"ADMIN", "SACHBEARBEITER", "WARTUNG"}) {
        SCOPED_TRACE(benutzer);
        const QString name = QString::fromUtf8(benutzer);
        const auto lauf
            = installation->starten(name, name + QStringLiteral("_") + QString::number(typ) + QStringLiteral(".png"));
        ASSERT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
        // The program ends through the picture of its main window, not through a window change.
        EXPECT_EQ(lauf.exitCode, 0) << lauf.ausgabe.toStdString();
        EXPECT_TRUE(lauf.ausgabe.contains("Bildschirmfoto gespeichert")) << lauf.ausgabe.toStdString();
        ASSERT_FALSE(lauf.bild.isNull());
        if (typ == 3)
            EXPECT_LT(lauf.bild.width(), 400); // the narrow vertical window
        else if (typ != 4)
            EXPECT_GT(lauf.bild.width(), 600); // the wide toolbar window
        else if (name == QLatin1String("SACHBEARBEITER"))
            // Display type 4 starts the file transfer, which the clerk may not use.
            EXPECT_TRUE(lauf.ausgabe.contains("Sie haben keine Berechtigung für das Programm Dateitransfer"))
                << lauf.ausgabe.toStdString();
        else
            // Display type 4 shows no main window; its start module is not installed here.
            EXPECT_TRUE(lauf.ausgabe.contains("ist auf Ihrem Client nicht verfügbar!")) << lauf.ausgabe.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Arbeitsplatzprogramm, Anzeigetyp, testing::Values(0, 1, 2, 3, 4, 5));

TEST(Dialogprogramme, LaufenVomArbeitsplatzAusGegenDieDemo)
{
    // Each program is started by its number from the program table, as the menu starts it; it
    // shows its main form against the demo over the workstation's session and ends.
    const auto& programme = kDialogprogramme;
    Installation installation;
    ASSERT_TRUE(installation.bereit());
    QStringList nummern;
    for (const auto& p : programme) {
        ASSERT_TRUE(installation.programmInstallieren(QString::fromUtf8(p.programm))) << p.programm;
        nummern << QString::number(p.nummer);
    }
    const QString bilder = installation.pfad("bilder");
    QDir().mkpath(bilder);
    const auto lauf
        = installation.starten(QStringLiteral("ADMIN"), QStringLiteral("start.png"), nummern.join(','), bilder);
    ASSERT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
    EXPECT_EQ(lauf.exitCode, 0) << lauf.ausgabe.toStdString();
    for (const auto& p : programme) {
        SCOPED_TRACE(p.programm);
        EXPECT_TRUE(lauf.ausgabe.contains("Programm " + QByteArray::number(p.nummer) + " gestartet"))
            << lauf.ausgabe.toStdString();
        const QImage bild(bilder + QLatin1Char('/') + QString::fromUtf8(p.programm) + QStringLiteral(".png"));
        EXPECT_GT(bild.width(), 300) << lauf.ausgabe.toStdString();
    }
}

TEST(Programmversion, DasProgrammTraegtDieVersionDieDerServerFuerEsKennt)
{
    // The about box compares the two as texts: equal means up to date (the light green line).
    Installation installation;
    ASSERT_TRUE(installation.bereit());
    const QString version = platform::os::fileVersion(installation.pfad("bin/kalVORI Tessaro Client"));
    EXPECT_EQ(version, QStringLiteral(TESSARO_FILE_VERSION_TEXT));
    EXPECT_NE(version, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(installation.modulVersion(QStringLiteral("kalVORI Tessaro Client.exe")), version);
    // The core library, which holds the connection layer, stands for the proxy component
    // "KTSProxy.net.dll".
    EXPECT_EQ(platform::os::fileVersion(QStringLiteral(TESSARO_LIB_DIR "/libtessaro_kern.so")), version);
    EXPECT_EQ(installation.modulVersion(QStringLiteral("KTSProxy.net.dll")), version);
}

namespace
{

/// The programs that are no dialog programs of the program table, and how they end.
const char* const kAndereProgramme[] = {
    "kalVORI Tessaro Client", // the workstation: its end is that of the other tests here
    "tessaro-server", // the server stand-in: ends on its signal
    "tessaro-server-last", // the stand-in's load run: ends after its calls
    "tessaro_ipc_test_peer", // the connection tests' peer process
    "tessaro-sha256", // a command-line tool without a window
    "register_dlls", // ends after its registration run
    "register_ocx",
    "kalVORI Tessaro Client Update", // ends after its update run
    "kalVORI Tessaro Client Helper",
    "StationSetup", // its only window: Qt ends the program with it
    "DateienRehaklinik", // number 9 of the rehabilitation installations; the same form as DateienKrankenhaus
    "RehaklinikGruppe", // number 27 of the rehabilitation installations; its tests start it on their demo
    "Rehaklinik", // number 28 of the rehabilitation installations; the hospital dialog's form with its own texts
};

QStringList alleProgramme()
{
    QFile liste(QStringLiteral(TESSARO_PROGRAMM_LISTE));
    if (!liste.open(QIODevice::ReadOnly))
        return {};
    QStringList namen;
    for (const QByteArray& zeile : liste.readAll().split('\n'))
        if (!zeile.trimmed().isEmpty())
            namen << QString::fromUtf8(zeile.trimmed());
    return namen;
}

} // namespace

TEST(Programmliste, JedesProgrammDesBausStehtInDerTabelle)
{
    const QStringList programme = alleProgramme();
    ASSERT_FALSE(programme.isEmpty());
    for (const QString& name : programme) {
        const bool dialog = std::any_of(std::begin(kDialogprogramme), std::end(kDialogprogramme), [&](const auto& p) {
            return name == QString::fromUtf8(p.programm);
        });
        const bool anderes = std::any_of(std::begin(kAndereProgramme), std::end(kAndereProgramme), [&](const char* p) {
            return name == QString::fromUtf8(p);
        });
        EXPECT_TRUE(dialog || anderes) << name.toStdString() << " fehlt in der Tabelle der Programme";
    }
}

class Programmende : public testing::TestWithParam<const char*>
{
};

/// The document output runs for the document job it is started with; started without one it
/// reports the unknown job type and ends, so it has no main form to close here (its end after
/// a job is a test of its own).
bool ohneAuftragGestartet(const char* programm)
{
    return qstrcmp(programm, "DokumentAusgabe") == 0;
}

TEST_P(Programmende, JedesDialogprogrammEndetMitSeinemFenster)
{
    // Each dialog program, started from the workstation, is closed a moment after its main form
    // is shown and must have left its event loop within seconds.
    const QString art = QString::fromUtf8(GetParam());
    Installation installation;
    ASSERT_TRUE(installation.bereit());
    QStringList nummern;
    for (const auto& p : kDialogprogramme) {
        ASSERT_TRUE(installation.programmInstallieren(QString::fromUtf8(p.programm))) << p.programm;
        if (!ohneAuftragGestartet(p.programm))
            nummern << QString::number(p.nummer);
    }
    const QString ergebnisse = installation.pfad("ende");
    QDir().mkpath(ergebnisse);
    const auto lauf = installation.starten(QStringLiteral("ADMIN"),
        QStringLiteral("ende.png"),
        nummern.join(','),
        {},
        {{QStringLiteral("TESSARO_DIALOG_ENDE"), ergebnisse}, {QStringLiteral("TESSARO_DIALOG_ENDE_ART"), art}});
    EXPECT_TRUE(lauf.beendet) << lauf.ausgabe.toStdString();
    EXPECT_EQ(lauf.exitCode, 0) << lauf.ausgabe.toStdString();
    for (const auto& p : kDialogprogramme) {
        if (ohneAuftragGestartet(p.programm))
            continue;
        SCOPED_TRACE(p.programm);
        QFile datei(ergebnisse + QLatin1Char('/') + QString::fromUtf8(p.programm) + QStringLiteral(".txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << lauf.ausgabe.toStdString();
        // A question of the start is answered before the close, one on the way out
        // ("… verwerfen?") in between.
        QList<QByteArray> zeilen = datei.readAll().trimmed().split('\n');
        while (!zeilen.isEmpty() && zeilen.first().startsWith("Startfrage: "))
            zeilen.removeFirst();
        ASSERT_GE(zeilen.size(), 2) << zeilen.join('|').toStdString();
        EXPECT_EQ(zeilen.first(), "geschlossen durch " + art.toUtf8());
        for (qsizetype i = 1; i + 1 < zeilen.size(); ++i)
            EXPECT_TRUE(zeilen[i].startsWith("Frage: ")) << zeilen.join('|').toStdString();
        ASSERT_TRUE(zeilen.last().startsWith("beendet mit 0 nach ")) << zeilen.join('|').toStdString();
        // A program that hangs never ends; one that ends does so within seconds even on a loaded machine.
        EXPECT_LT(zeilen.last().split(' ').value(4).toInt(), 15000) << zeilen.last().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Arbeitsplatzprogramm, Programmende, testing::Values("Beenden", "Schliessfeld"));
