// SPDX-License-Identifier: GPL-3.0-or-later
// The vertical main window, headless, after a login at the server stand-in in process.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/process.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "testsupport/wait_until.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_client_neu.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cctype>

using namespace workstation;
using namespace platform::automation;
using namespace workstation::testumgebung;

namespace
{

namespace s = platform::server;

/// One row of the server's module list: program file, kind letter and the "N" flag.
struct Modul
{
    // File name as the server stores it, with the extension. The match to an entry number happens
    // in the window: in the cases below Termine.exe brings up entry 12 and Protokoll.exe entry 19.
    const char* datei;
    const char* art;
    // Left empty in nearly all cases. With "N" the module stays in the list but its entry is not
    // shown, as the case AusgeschlosseneNamen expects for Termine.exe, which appears elsewhere
    // without the flag.
    const char* anzeigen = "";
};

// Fixture that swaps the workstation's process starter for a recorder, so a click on an entry
// leaves a line in aufrufe instead of a running program. It builds no window itself: login, module
// list, settings and configuration have to be in place first, and each test orders these steps for
// its own case.
struct Senkrecht : FensterUmgebung
{
    QList<QStringList> aufrufe; ///< started programs: file name and arguments

    void SetUp() override
    {
        // The base set-up has to run first, because the next lines already work on ap.
        FensterUmgebung::SetUp();
        ap->startVerzeichnis = ap->konfiguration.programmVerzeichnisClient;
        ap->system.starten
            = [this](const QString& programm, const QStringList& argumente, const QProcessEnvironment&, QString*) {
                  // QDir::dirName returns the last path component, also for a file, so the
                  // recorded entry begins with the bare program name and does not depend on the
                  // temporary folder.
                  aufrufe.append(QStringList {QDir(programm).dirName()} + argumente);
                  // The entry is appended before the id is formed, so the first start returns
                  // 4001, the second 4002. Distinct ids keep several started programs apart.
                  return qint64(4000 + aufrufe.size());
              };
    }
    /// Replaces the server's module list.
    void module(const std::vector<Modul>& liste)
    {
        db().ausführen(QStringLiteral("DELETE FROM \"Modul\""));
        for (const Modul& m : liste)
            db().ausführen(QStringLiteral("INSERT INTO \"Modul\" (\"Nummer\", \"ProgrammName\", \"Art\", \"Anzeigen\") "
                                          "VALUES (?, ?, ?, ?)"),
                {qlonglong(db().neueNummer(QStringLiteral("Modul"))),
                    QString::fromUtf8(m.datei),
                    QString::fromUtf8(m.art),
                    QString::fromUtf8(m.anzeigen)});
    }
    // Adds a setting whose second reference is empty. It inserts without looking for a row with
    // the same key, so to change an existing setting use an UPDATE as statusanzeige does.
    void einstellung(const char* kennung, const char* referenz, const char* wert, int typ = 11)
    {
        db().ausführen(QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", "
                                      "\"Referenz2\", \"Wert\", \"Typ\") VALUES (?, ?, ?, '', ?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("Einstellung"))),
                QString::fromUtf8(kennung),
                QString::fromUtf8(referenz),
                QString::fromUtf8(wert),
                typ});
    }
    // Switches the status display through the existing setting AnzeigeAMD. The value is the text
    // True or False, not a database boolean, and the UPDATE relies on the row being there: without
    // it nothing would change and no error would appear.
    void statusanzeige(bool an)
    {
        db().ausführen(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = ? WHERE \"Kennung\" = 'AnzeigeAMD'"),
            {an ? QStringLiteral("True") : QStringLiteral("False")});
    }
    /// Sets the state of a server process in the stand-in.
    void prozess(const char* stamm, bool läuft, bool gesperrt, bool unterbrochen)
    {
        // The flags pass through the database's own conversion for boolean columns, so the server
        // reads them back in the form that it writes itself.
        auto b = [](bool v) { return db().schreiben(Variant(v), s::Spaltentyp::Boolean); };
        // A misspelt stem matches no row and changes nothing without an error, so the names used
        // by the callers must equal the column Stamm exactly.
        db().ausführen(QStringLiteral("UPDATE \"Prozess\" SET \"Läuft\" = ?, \"Gesperrt\" = ?, \"Unterbrochen\" = ? "
                                      "WHERE \"Stamm\" = ?"),
            {b(läuft), b(gesperrt), b(unterbrochen), QString::fromUtf8(stamm)});
    }
};

// --- placing the entries

struct Platzierung
{
    const char* name;
    std::vector<Modul> module;
    // Whether the process page, tab 2, is visible while the form is prepared. It decides between
    // the two ways of sizing the tab.
    bool prozessSeite;
    bool statusAnzeige;
    // Listed by ascending entry number, since the test collects the entries in that order, and not
    // by their position on the screen.
    std::vector<std::pair<int, int>> oben; ///< entry and its top in twips (0: designed place)
    // Expected height in twips. With the process page the cases expect 6135 however many entries
    // there are; without it the height is 495 plus 363 for each stacked entry, so four entries
    // give 495 + 4 * 363 = 1947.
    int tabHöhe;
    // Expected visibility of tab 1. It is true only in the case that has modules of kind "K".
    bool konfigSeite;
};

class SenkrechtEintraege : public Senkrecht, public testing::WithParamInterface<Platzierung>
{
};

// Feeds a module list to the window and compares which entries appear, where they are stacked and
// how tall the tab and the window become. Stacked tops are multiples of 363: the first place is
// 363, the second 726, and so on.
TEST_P(SenkrechtEintraege, ZeigtUndStapeltNachArtUndBemisstDenReiter)
{
    const Platzierung& p = GetParam();
    anmelden("ADMIN");
    module(p.module);
    statusanzeige(p.statusAnzeige);
    frmClientNeu c(*ap);
    // The page's visibility is set before FormAufbereiten because the preparation measures the tab
    // by it; a later change would leave the height of the other variant.
    c.tabDialogarbeitsplatz()->setTabVisible(2, p.prozessSeite);
    c.FormAufbereiten();
    std::vector<std::pair<int, int>> gezeigt;
    // The loop goes through the entry numbers 0 to 77 and takes only the visible ones, so an entry
    // that appears unexpectedly fails the comparison just as a missing one does.
    for (int i = 0; i <= 77; ++i)
        if (c.eintragSichtbar(i))
            gezeigt.emplace_back(i, c.eintragOben(i));
    EXPECT_EQ(gezeigt, p.oben);
    EXPECT_EQ(c.tabHöheTwips(), p.tabHöhe);
    // The window adds 825 twips to the tab and converts at 15 twips per pixel with integer
    // division. A tab of 6135 gives 6960 / 15 = 464 pixels, one of 1947 gives 2772 / 15 = 184 with
    // the remainder dropped.
    EXPECT_EQ(c.height(), (p.tabHöhe + 825) / 15);
    EXPECT_EQ(c.tabDialogarbeitsplatz()->isTabVisible(1), p.konfigSeite);
}

// Shared by two cases that differ only in the process page, which shows that the page changes the
// height but not the tops. The stacking follows neither this order nor the entry number alone:
// Termine.exe comes first here, yet its entry 12 ends at the bottom with 1452.
const std::vector<Modul> vierDaten {
    {"Termine.exe", "D"}, {"Protokoll.exe", "D"}, {"Archiv.exe", "D"}, {"Serverstatus.exe", "D"}};

// The cases fix one rule each. Three modules with one excluded name leave two entries; excluded,
// flagged and unknown names leave none and the bare height 495. Kinds "D" and "K" count their
// places separately, so entries 12 and 70 both start at 363. A module of another kind is shown but
// not stacked, hence top 0 and no added height. The system status, entry 77, takes the place after
// the last data entry.
INSTANTIATE_TEST_SUITE_P(Modullisten,
    SenkrechtEintraege,
    testing::Values(Platzierung {"FallZuweisenNurEinmal",
                        {{"Protokoll.exe", "D"}, {"Fall Zuweisen.exe", "D"}, {"Krankenhaus 302.exe", "D"}},
                        true,
                        false,
                        {{0, 363}, {19, 726}},
                        6135,
                        false},
        Platzierung {"AusgeschlosseneNamen",
            {{"Krankenhaus 105.exe", "D"},
                {"Krankenhaus L4-L5 Statistik.exe", "D"},
                {"RehaklinikGruppe 302.exe", "D"},
                {"DateienLeistungserbringer.exe", "D"},
                {"Termine.exe", "D", "N"},
                {"Unbekannt.exe", "D"}},
            false,
            false,
            {},
            495,
            false},
        Platzierung {"VierDatenMitProzessseite",
            vierDaten,
            true,
            false,
            {{12, 1452}, {18, 1089}, {19, 726}, {22, 363}},
            6135,
            false},
        Platzierung {"VierDatenOhneProzessseite",
            vierDaten,
            false,
            false,
            {{12, 1452}, {18, 1089}, {19, 726}, {22, 363}},
            1947,
            false},
        Platzierung {"KonfigZaehltEigeneSpalte",
            {{"Termine.exe", "D"}, {"Benutzer.exe", "K"}, {"Drucker.exe", "K"}},
            true,
            false,
            {{12, 363}, {69, 726}, {70, 363}},
            6135,
            true},
        Platzierung {"AndereArtBleibtAmEntwurfsplatz", {{"Termine.exe", "X"}}, false, false, {{12, 0}}, 495, false},
        Platzierung {"SystemstatusAnDerNaechstenDatenstelle",
            {{"Termine.exe", "D"}},
            false,
            true,
            {{12, 363}, {77, 726}},
            1221,
            false}),
    [](const auto& info) { return std::string(info.param.name); });

// The facility type has to be set before the window is prepared, because the labels get their
// texts there. Three labels are checked for two modules: the renaming also reaches lblButton_10,
// and the labels are found by object name whether they are shown or not.
TEST_F(Senkrecht, RehaklinikBenenntDieEintraegeUm)
{
    anmelden("ADMIN");
    module({{"Fall Zuweisen.exe", "D"}, {"Krankenhaus.exe", "K"}});
    ap->konfiguration.einrichtungsTyp = QStringLiteral("KL");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    EXPECT_EQ(
        kind<KlickLabel>(c, QStringLiteral("lblButton_0"))->text(), QStringLiteral("Fall Rehaklinik disponieren"));
    EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblButton_64"))->text(), QStringLiteral("Rehaklinik"));
    EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblButton_10"))->text(), QStringLiteral("Rehaklinik § 105"));
}

// --- the insurer side

struct Bereich
{
    // User area put into the configuration; it also serves as the name of the test case.
    const char* name;
    // True when the two original entries give way to their copies in swapped places.
    bool kopien;
    // Text expected in the first process row, which names the other communication partner
    // depending on the user area.
    const char* zeile0;
};

class SenkrechtVersicherer : public Senkrecht, public testing::WithParamInterface<Bereich>
{
};

// On the insurer side entries 68 and 59 are hidden and two copies are shown, each at the place of
// the other original. The test checks visibility, places and that the copies start the right
// programs.
TEST_P(SenkrechtVersicherer, TauschtRechenzentrumUndDavUeberKopien)
{
    anmelden("ADMIN");
    module({{"Rechenzentrum.exe", "K"}, {"Datenannahme- und -verteilstelle.exe", "K"}});
    ap->konfiguration.nutzerBereich = QString::fromUtf8(GetParam().name);
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    // Both places are read before the first Aktivieren and serve as the reference for the copies
    // afterwards.
    const QRect rz = kind<KlickLabel>(c, QStringLiteral("lblButton_68"))->geometry();
    const QRect dav = kind<KlickLabel>(c, QStringLiteral("lblButton_59"))->geometry();
    auto* davKopie = kind<KlickLabel>(c, QStringLiteral("lblButtonDAVKK"));
    auto* rzKopie = kind<KlickLabel>(c, QStringLiteral("lblButtonRZKK"));
    for (int mal = 0; mal < 2; ++mal) { // a second activation changes nothing
        c.Aktivieren();
        EXPECT_EQ(c.eintragSichtbar(68), !GetParam().kopien);
        EXPECT_EQ(c.eintragSichtbar(59), !GetParam().kopien);
        // isHidden is asked instead of isVisible because the window is never shown here: isVisible
        // would be false for all its children, whatever the activation did.
        EXPECT_EQ(!davKopie->isHidden(), GetParam().kopien);
        EXPECT_EQ(!rzKopie->isHidden(), GetParam().kopien);
        EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblProzesse_0"))->text(), QString::fromUtf8(GetParam().zeile0));
    }
    // In the other user area the copies stay hidden, so there are no places or clicks left to
    // check.
    if (!GetParam().kopien)
        return;
    EXPECT_EQ(davKopie->text(), QStringLiteral("DAV"));
    // The places are crossed: the copy for DAV lies where the data centre entry was, and the copy
    // for the data centre lies where DAV was.
    EXPECT_EQ(davKopie->geometry(), rz);
    EXPECT_EQ(rzKopie->text(), QStringLiteral("Rechenzentum"));
    EXPECT_EQ(rzKopie->geometry(), dav);
    // One copy is started by its label and the other by its picture button, so both ways of
    // starting are covered. The click order explains the expected numbers, 31 first and then 26.
    davKopie->klicken();
    kind<QToolButton>(c, QStringLiteral("imgButtonRZKK"))->click();
    QList<int> nummern;
    for (const auto& e : ap->gestarteteDialoge.einträge())
        nummern << e.programmNummer;
    EXPECT_EQ(nummern, (QList<int> {31, 26}));
}

INSTANTIATE_TEST_SUITE_P(Nutzerbereiche,
    SenkrechtVersicherer,
    testing::Values(
        Bereich {"KK", true, "Kommunikation Krankenkasse"}, Bereich {"KH", false, "Kommunikation Krankenhaus"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- controls that start programs

struct Startfall
{
    // Object name of a button, a label or a menu entry; the test finds out which of them it is.
    const char* steuerelement;
    // Program number expected in the workstation's list of started dialogs.
    int programm;
    const char* parameter; ///< empty: none
};

class SenkrechtStart : public Senkrecht, public testing::WithParamInterface<Startfall>
{
};

// A single click or menu choice must show up twice: as one entry with the right number in the list
// of started dialogs, and as one recorded call of the process starter with the expected parameter.
TEST_P(SenkrechtStart, SteuerelementStartetSeinProgramm)
{
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    const QString name = QString::fromUtf8(GetParam().steuerelement);
    // Buttons are looked up before labels. A name that belongs to neither has to be a menu entry,
    // otherwise the case stops here with the name in the message instead of failing later on an
    // empty list.
    if (auto* k = c.findChild<QAbstractButton*>(name))
        k->click();
    else if (auto* l = c.findChild<KlickLabel*>(name))
        l->klicken();
    else
        ASSERT_NE(c.menü(name), nullptr) << GetParam().steuerelement;
    // Menu entries are triggered here, outside the chain above. A name that were both a widget and
    // a menu entry would start twice and fail the size check below.
    if (c.menü(name))
        c.menü(name)->trigger();
    ASSERT_EQ(ap->gestarteteDialoge.einträge().size(), 1);
    EXPECT_EQ(ap->gestarteteDialoge.einträge().first().programmNummer, GetParam().programm);
    ASSERT_EQ(aufrufe.size(), 1);
    const QString parameter = QString::fromUtf8(GetParam().parameter);
    // Without an expected parameter no "-P:" may occur anywhere in the call. Otherwise contains
    // compares whole arguments, so "-P:Dialogarbeitsplatz" must be one argument of its own and a
    // longer one would not count.
    if (parameter.isEmpty())
        EXPECT_FALSE(aufrufe.first().join(QLatin1Char(' ')).contains(QStringLiteral("-P:")));
    else
        EXPECT_TRUE(aufrufe.first().contains(QStringLiteral("-P:") + parameter))
            << aufrufe.first().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steuerelemente,
    SenkrechtStart,
    testing::Values(Startfall {"imgRouting_0", 219, "Dialogarbeitsplatz"},
        Startfall {"imgRouting_2", 219, "Dialogarbeitsplatz"},
        Startfall {"cmdWartungseintrag", 156, "Dialogarbeitsplatz"},
        Startfall {"lblStatus", 215, ""},
        Startfall {"mnuStammdaten", 214, ""}),
    [](const auto& info) {
        // The control names contain underscores, which are dropped from the test name:
        // imgRouting_0 becomes imgRouting0. The cast matters because isalnum is undefined for
        // negative char values.
        std::string n = info.param.steuerelement;
        std::erase_if(n, [](char z) { return !std::isalnum(static_cast<unsigned char>(z)); });
        return n;
    });

// --- process page

TEST_F(Senkrecht, GesperrterProzessWirdNachFuenfMinutenRotUnterbrochenSetztDieUhrZurueck)
{
    // The light of a running but locked process is yellow at first and turns red once the lock has
    // lasted more than five minutes. An interruption in between restarts that count. The test
    // moves a substituted clock and refreshes the page after each change.
    anmelden("ADMIN");
    auto& akt = Arbeitsplatzaktionen::von(*ap);
    const QDateTime start = QDateTime::currentDateTime();
    QDateTime jetzt = start;
    // The lambda refers to the local variable, so assigning jetzt moves the clock for the window
    // and the steps run without waiting.
    akt.jetzt = [&] { return jetzt; };
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    auto* licht = kind<Lampe>(c, QStringLiteral("imgProzesse_1"));
    auto* rück = kind<KlickLabel>(c, QStringLiteral("lblProzessrückmeldung_1"));
    const struct
    {
        // Minutes since the start of the test, not since the previous step.
        int minuten;
        bool gesperrt;
        bool unterbrochen;
        // Trace of the steps: locked at 0, so 4 is still yellow and 6 is red. The interruption at
        // 7 ends that lock, and the new one counts from 8, so 12 is only four minutes in and
        // yellow, while 14 is six minutes in and red. Released at 15, the light is green.
        qint32 farbe;
    } schritte[] = {{0, true, false, Farbe::Gelb},
        {4, true, false, Farbe::Gelb},
        {6, true, false, Farbe::Rot},
        {7, false, true, Farbe::Gelb},
        {8, true, false, Farbe::Gelb},
        {12, true, false, Farbe::Gelb},
        {14, true, false, Farbe::Rot},
        {15, false, false, Farbe::Grün}};
    for (const auto& z : schritte) {
        jetzt = start.addSecs(z.minuten * 60);
        // The state must be written before the click, because the refresh reads it from the
        // server.
        prozess("Terminplan", true, z.gesperrt, z.unterbrochen);
        kind<QToolButton>(c, QStringLiteral("cmdAktualisieren"))->click();
        EXPECT_EQ(licht->farbe(), z.farbe) << z.minuten << " " << rück->text().toStdString();
    }
    EXPECT_EQ(rück->text(), QStringLiteral("Prozess ist aktiv."));
    EXPECT_FALSE(kind<QToolButton>(c, QStringLiteral("cmdAktualisieren"))->isHidden());
}

struct Zeilenklick
{
    const char* name;
    const char* bereich;
    // Row on the process page; it selects both the labels and the stem in the table of the test.
    int zeile;
    bool läuft, gesperrt, unterbrochen;
    // Answer given to the message box that the click brings up.
    int antwort;
    const char* frage;
    // Feedback text of the row after the click and a new display.
    const char* danach;
};

class SenkrechtProzesszeile : public Senkrecht, public testing::WithParamInterface<Zeilenklick>
{
};

// A click on a process row asks a question that depends on the state of the process, and acts on
// the answer. The expected text therefore shows which state the window saw, and the feedback
// afterwards shows whether the server carried the action out.
TEST_P(SenkrechtProzesszeile, KlickFragtNachDemZustandUndSchaltetDenProzess)
{
    const Zeilenklick& z = GetParam();
    // Indexed by row regardless of the user area. For row 0 in the area KK the state goes to
    // KommunikationKrankenhaus, while label and question name the Krankenkasse.
    const char* stämme[]
        = {"KommunikationKrankenhaus", "Terminplan", "KommunikationKrankenkasse", "Datenfernübertragung"};
    prozess(stämme[z.zeile], z.läuft, z.gesperrt, z.unterbrochen);
    anmelden("ADMIN");
    ap->konfiguration.nutzerBereich = QString::fromUtf8(z.bereich);
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    // The row must have read the state before it is clicked, since the question is chosen by it.
    c.ProzesseAnzeigen();
    antworten = {z.antwort};
    kind<KlickLabel>(c, QStringLiteral("lblProzesse_") + QString::number(z.zeile))->klicken();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.first().text, QString::fromUtf8(z.frage));
    // The feedback is compared after a fresh display, so it reflects what the server now reports.
    c.ProzesseAnzeigen();
    EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblProzessrückmeldung_") + QString::number(z.zeile))->text(),
        QString::fromUtf8(z.danach));
}

// A stopped process and a locked one are offered for starting, a running one for stopping, and an
// interrupted one is released with a mere notice that is confirmed by Ok. Answering No leaves the
// state as it was, so the last case still reads as locked.
INSTANTIATE_TEST_SUITE_P(Zeilen,
    SenkrechtProzesszeile,
    testing::Values(Zeilenklick {"KrankenhausStarten",
                        "KH",
                        0,
                        false,
                        false,
                        false,
                        Mb::Yes,
                        "Möchten Sie den Prozess Kommunikation Krankenhaus starten?",
                        "Prozess ist aktiv."},
        Zeilenklick {"KasseSeiteZeile0",
            "KK",
            0,
            true,
            true,
            false,
            Mb::Yes,
            "Möchten Sie den Prozess Kommunikation Krankenkasse starten?",
            "Prozess ist aktiv."},
        Zeilenklick {"KasseSeiteZeile2",
            "KK",
            2,
            true,
            false,
            false,
            Mb::Yes,
            "Möchten Sie den Prozess Kommunikation Krankenhaus anhalten?",
            "Prozess ist unterbrochen."},
        Zeilenklick {"TerminplanFreigeben",
            "KH",
            1,
            true,
            false,
            true,
            Mb::Ok,
            "Prozess Terminplan wird freigegeben.",
            "Prozess ist aktiv."},
        Zeilenklick {"GesperrtUndNein",
            "KH",
            3,
            true,
            true,
            false,
            Mb::No,
            "Möchten Sie den Prozess Datenfernübertragung starten?",
            "Prozess ist gesperrt."}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rechtefall
{
    const char* name;
    const char* benutzer;
    const char* steuerelement;
    // Compared in full, so user and control together decide the wording.
    const char* meldung; ///< empty: nothing happens
};

class SenkrechtRechte : public Senkrecht, public testing::WithParamInterface<Rechtefall>
{
};

// Users without the needed rights click a process row or the button for all processes. Either
// nothing is said or exactly one refusal appears; a question about starting would show up as a
// different text.
TEST_P(SenkrechtRechte, MeldenUndAendernNichts)
{
    anmelden(GetParam().benutzer);
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    const QString name = QString::fromUtf8(GetParam().steuerelement);
    // The button is searched first, and whatever is not a button must be a clickable label.
    if (auto* k = c.findChild<QPushButton*>(name))
        k->click();
    else
        kind<KlickLabel>(c, name)->klicken();
    const QString text = QString::fromUtf8(GetParam().meldung);
    if (text.isEmpty()) {
        EXPECT_TRUE(meldungen.isEmpty());
    } else {
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen.first().text, text);
    }
}

// The same user gets different reactions by control: SACHBEARBEITER clicks a row in silence but is
// told about the missing clients at the button for all processes, while Service gets the same
// notice about appointments at both.
INSTANTIATE_TEST_SUITE_P(Benutzer,
    SenkrechtRechte,
    testing::Values(Rechtefall {"OhneMandantenZeile", "SACHBEARBEITER", "lblProzesse_1", ""},
        Rechtefall {"OhneMandantenA",
            "SACHBEARBEITER",
            "cmdAlleProzesseStarten",
            "Sie haben keine Berechtigung für alle Mandanten!"},
        Rechtefall {"OhneTermineZeile", "Service", "lblProzesse_1", "Sie haben keine Berechtigung Termine zu ändern!"},
        Rechtefall {
            "OhneTermineA", "Service", "cmdAlleProzesseStarten", "Sie haben keine Berechtigung Termine zu ändern!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Senkrecht, AStartetAlleProzesseNachDerFrage)
{
    // All four processes begin stopped and locked, so an active row at the end can only come from
    // the start command.
    for (const char* stamm :
        {"KommunikationKrankenhaus", "Terminplan", "KommunikationKrankenkasse", "Datenfernübertragung"})
        prozess(stamm, false, true, false);
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    // The first click is declined. Row 0 then still reads as not active, which also shows that a
    // stopped process is reported as such even though its lock flag is set.
    antworten = {Mb::No};
    kind<QPushButton>(c, QStringLiteral("cmdAlleProzesseStarten"))->click();
    c.ProzesseAnzeigen();
    EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblProzessrückmeldung_0"))->text(), Rückmeldung::NichtAktiv);
    kind<QPushButton>(c, QStringLiteral("cmdAlleProzesseStarten"))->click();
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.last().text, QStringLiteral("Möchten Sie alle Prozesse starten?"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblProzessrückmeldung_") + QString::number(i))->text(),
            QStringLiteral("Prozess ist aktiv."))
            << i;
}

TEST_F(Senkrecht, ServerfehlerImHandlerWirdGemeldetStattDasFensterZuBeenden)
{
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    // Dropping the process object makes the following command fail inside the click handler, where
    // an exception must not escape into the Qt event loop.
    Arbeitsplatzaktionen::von(*ap).prozesse.reset();
    // Without the process object every call on it fails; the window tells it and goes on.
    kind<QPushButton>(c, QStringLiteral("cmdAlleProzesseStarten"))->click();
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen.last().text.startsWith(QStringLiteral("Fehler "))) << meldungen.last().text.toStdString();
    EXPECT_EQ(meldungen.last().knöpfe, Mb::Critical);
    // The error was only reported; the workstation itself was not ended.
    EXPECT_EQ(beendet, 0);
}

// --- markers of the process page

TEST_F(Senkrecht, DirektesAbgrenzenNenntDiePaareEinmalProFenster)
{
    // Two of the three pairs are switched on, so two sections appear in the label; the one set to
    // False is left out.
    einstellung("DIREKTESABGRENZENKP", "TKRH0", "True");
    einstellung("DIREKTESABGRENZENKP", "EREH0", "False");
    einstellung("DIREKTESABGRENZENKP", "ESOL0", "True");
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    auto* label = kind<QLabel>(c, QStringLiteral("lblDirektesAbgrenzen_1"));
    EXPECT_TRUE(label->isHidden());
    // The label stays hidden through construction and preparation and is filled by the first
    // refresh.
    kind<QToolButton>(c, QStringLiteral("cmdAktualisieren"))->click();
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("Direktes Abgrenzen: §301.1 §302"));
    // A pair added after the first refresh does not reach this window: the text is determined once
    // and then kept.
    einstellung("DIREKTESABGRENZENKP", "TREH0", "True");
    kind<QToolButton>(c, QStringLiteral("cmdAktualisieren"))->click();
    EXPECT_EQ(label->text(), QStringLiteral("Direktes Abgrenzen: §301.1 §302"));

    frmClientNeu ohne(*ap);
    // A second window is used because the first keeps its text. The rows are deleted after its
    // construction, and the label still stays hidden, so the settings are read at the refresh and
    // not when the window is built.
    db().ausführen(QStringLiteral("DELETE FROM \"Einstellung\" WHERE \"Kennung\" = 'DIREKTESABGRENZENKP'"));
    kind<QToolButton>(ohne, QStringLiteral("cmdAktualisieren"))->click();
    EXPECT_TRUE(kind<QLabel>(ohne, QStringLiteral("lblDirektesAbgrenzen_1"))->isHidden());
    EXPECT_TRUE(kind<QLabel>(ohne, QStringLiteral("lblDirektesAbgrenzen_2"))->isHidden());
}

TEST_F(Senkrecht, WechselZurProzessseiteSchiebtDasNadLabelAnDenRand)
{
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    auto* nad = kind<QLabel>(c, QStringLiteral("lblDirektesAbgrenzen_2"));
    // The loading selects the page, and that moves it; so does every later switch.
    EXPECT_EQ(nad->x(), 10);
    // The label is moved away on purpose; otherwise the position 10 at the end would prove nothing
    // about the switch.
    nad->move(40, nad->y());
    // The detour over page 0 is needed because selecting the page that is already current emits no
    // change signal.
    c.tabDialogarbeitsplatz()->setCurrentIndex(0);
    c.tabDialogarbeitsplatz()->setCurrentIndex(2);
    EXPECT_EQ(nad->x(), 10);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Senkrecht, SendeauftragslichtZaehltUndDerKlickOeffnetDieTermineAufDerPassendenSeite)
{
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    auto* licht = kind<Lampe>(c, QStringLiteral("shpSendeAufträge"));
    auto* label = kind<KlickLabel>(c, QStringLiteral("lblSendeAufträge"));
    // Adds one file waiting to be sent, provided the given number of days ago. The date passes
    // through the OLE date and the database's column conversion, like a date written by the
    // server.
    const auto auftrag = [&](int tageZurück) {
        db().ausführen(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Bereitstellung\") "
                                      "VALUES (?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("DateiAnKommunikationsPartner"))),
                db().schreiben(
                    Variant::date(toOADate(QDateTime::currentDateTime().addDays(-tageZurück))), s::Spaltentyp::Date)});
    };
    const struct
    {
        // The steps build on each other because earlier rows stay: none, then one from today, then
        // a second one from two days ago, which gives the counts 0, 1 and 2.
        int neuerAuftrag; ///< days back, -1: none
        const char* text;
        qint32 farbe;
        const char* parameter;
    } schritte[] = {{-1, "Sendeaufträge", Farbe::Grün, "-P:-Tab:0"},
        {0, "Sendeaufträge / 1", Farbe::Gelb, "-P:-Tab:1"},
        {2, "Sendeaufträge / 2", Farbe::Rot, "-P:-Tab:1"}};
    db().ausführen(QStringLiteral("DELETE FROM \"DateiAnKommunikationsPartner\""));
    for (const auto& z : schritte) {
        if (z.neuerAuftrag >= 0)
            auftrag(z.neuerAuftrag);
        c.SendeaufträgeAnzeigen();
        EXPECT_EQ(label->text(), QString::fromUtf8(z.text));
        EXPECT_EQ(licht->farbe(), z.farbe) << z.text;
        // The click passes the tab as a parameter: 0 while nothing is waiting, 1 as soon as
        // something is. The last recorded call is examined because each step adds another.
        label->klicken();
        ASSERT_FALSE(aufrufe.isEmpty());
        EXPECT_TRUE(aufrufe.last().contains(QString::fromUtf8(z.parameter))) << z.text;
    }
    EXPECT_EQ(ap->gestarteteDialoge.einträge().first().programmNummer, 15);
}

TEST_F(Senkrecht, UeberfaelligeAuftraegeOhneLoeschrechtBleibenImMenue)
{
    // A job planned two days ago is past the 24 hours named in the question. It has to exist
    // before the window is built, since the menu entry is expected without a call of
    // FormAufbereiten.
    const qint32 nr = db().neueNummer(QStringLiteral("Auftrag"));
    db().ausführen(QStringLiteral("INSERT INTO \"Auftrag\" (\"Nummer\", \"Timeout\", \"PlanZeitpunkt\", \"Status\") "
                                  "VALUES (?, 60, ?, 'A')"),
        {qlonglong(nr),
            db().schreiben(Variant::date(toOADate(QDateTime::currentDateTime().addDays(-2))), s::Spaltentyp::Date)});
    anmelden("Service");
    frmClientNeu c(*ap);
    QAction* menü = c.menü(QStringLiteral("mnuAufträge"));
    ASSERT_TRUE(menü->isVisible());
    EXPECT_EQ(menü->text(), QStringLiteral("AlteAufträge/1"));
    menü->trigger();
    // First the question, then the refusal. Because the deletion did not happen, the entry stays
    // visible and the window keeps the number of the job in its list.
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.first().text, QStringLiteral("Sollen alte Aufträge (-24h) gelöscht werden?"));
    EXPECT_EQ(meldungen.last().knöpfe, Mb::Exclamation);
    EXPECT_TRUE(menü->isVisible());
    EXPECT_EQ(c.alteAufträge(), QList<qint32> {nr});
}

// --- menus

struct Anzeigefall
{
    // Display type of the workstation. Types 1 to 3 tick their own entry, 0 ticks none, and 5
    // ticks the two-line entry just as 2 does.
    int typ;
    const char* angehakt; ///< empty: none
};

class SenkrechtAnzeigemenue : public Senkrecht, public testing::WithParamInterface<Anzeigefall>
{
};

TEST_P(SenkrechtAnzeigemenue, HakenNachAnzeigetypUndKlickAendertNichts)
{
    anmelden("ADMIN");
    // Set before construction, because the ticks are read without any further preparation of the
    // window.
    ap->anzeigeTyp = GetParam().typ;
    frmClientNeu c(*ap);
    for (const char* name :
        {"mnuAnzeigekalVORITes", "mnuAnzeigekalVORITesZweizeilig", "mnuAnzeigekalVORITesIndividuell"}) {
        QAction* a = c.menü(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        // The empty string for "none" equals no menu name, so for type 0 all three entries must be
        // unticked.
        EXPECT_EQ(a->isChecked(), qstrcmp(name, GetParam().angehakt) == 0) << name;
        const bool vorher = a->isChecked();
        // Qt toggles a checkable action when it is triggered, so the window has to restore the
        // tick for the state to stay the same.
        a->trigger();
        EXPECT_EQ(a->isChecked(), vorher) << name;
    }
    EXPECT_EQ(c.menü(QStringLiteral("mnuAnzeigeMeldung"))->text(), QStringLiteral("über neue &Meldungen informieren"));
}

INSTANTIATE_TEST_SUITE_P(Anzeigetypen,
    SenkrechtAnzeigemenue,
    testing::Values(Anzeigefall {0, ""},
        Anzeigefall {1, "mnuAnzeigekalVORITes"},
        Anzeigefall {2, "mnuAnzeigekalVORITesZweizeilig"},
        Anzeigefall {3, "mnuAnzeigekalVORITesIndividuell"},
        Anzeigefall {5, "mnuAnzeigekalVORITesZweizeilig"}),
    [](const auto& info) { return "Typ" + std::to_string(info.param.typ); });

// --- closing and ending

struct Schliessfall
{
    const char* name;
    const char* benutzer;
    int antwort;
    // Whether the question appears at all; the maintenance user is not asked.
    bool gefragt;
    bool beendet;
};

class SenkrechtSchliessen : public Senkrecht, public testing::WithParamInterface<Schliessfall>
{
};

// Closing the window goes through the question and ends the workstation only after Yes. Each case
// checks the message, the end, the visibility and the login state together, since these must not
// drift apart.
TEST_P(SenkrechtSchliessen, FragtAusserDenWartungsbenutzerUndBeendetNurNachJa)
{
    const Schliessfall& f = GetParam();
    anmelden(f.benutzer);
    auto c = std::make_unique<frmClientNeu>(*ap);
    c->FormAufbereiten();
    // The window is really shown here, because the visibility after close is part of the result.
    c->show();
    antworten = {f.antwort};
    c->close();
    ASSERT_EQ(meldungen.size(), f.gefragt ? 1 : 0);
    if (f.gefragt) {
        EXPECT_EQ(meldungen.first().text,
            QStringLiteral("Soll der Dialogarbeitsplatz beendet werden?\r\n\r\nAlle aktiven Dialoge werden somit "
                           "beendet bzw.\r\nkönnen somit nicht mehr genutzt werden!"));
        // The second button, No, is the default, so a careless Enter does not end the workstation.
        EXPECT_EQ(meldungen.first().knöpfe, Mb::YesNo | Mb::Exclamation | Mb::DefaultButton2);
    }
    EXPECT_EQ(beendet, f.beendet ? 1 : 0);
    EXPECT_EQ(c->isVisible(), !f.beendet);
    EXPECT_EQ(ap->angemeldet, !f.beendet);
    // After the end nothing reaches the window through the main-form reference any more.
    EXPECT_EQ(bool(ap->oberflaeche.schliessTimer), !f.beendet);
}

// In the case Wartung the queued answer is No and the workstation ends all the same, which shows
// that the answer was not consulted.
INSTANTIATE_TEST_SUITE_P(Benutzer,
    SenkrechtSchliessen,
    testing::Values(Schliessfall {"Nein", "ADMIN", Mb::No, true, false},
        Schliessfall {"Ja", "ADMIN", Mb::Yes, true, true},
        Schliessfall {"Wartung", "WARTUNG", Mb::No, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Senkrecht, WartungsbenutzerSiehtSeineProzessnummer)
{
    anmelden("WARTUNG");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    c.ProzesseAnzeigen();
    EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblBenutzerAuswahl"))->text(),
        QStringLiteral("WARTUNG (") + QString::number(platform::os::currentProcessId()) + QLatin1Char(')'));
    // Widgets are asked by isHidden because the window is not shown; a menu action has its own
    // visible flag and can be asked directly.
    EXPECT_FALSE(kind<QLineEdit>(c, QStringLiteral("txtPatchLevel"))->isHidden());
    EXPECT_TRUE(c.menü(QStringLiteral("mnuWartung"))->isVisible());
}

// The workstation logs off by itself after a set number of hours since login. The timer handler is
// called directly with a substituted clock, one minute before and one minute after the limit.
TEST_F(Senkrecht, AutomatischeAbmeldungBeendetOhneFrage)
{
    anmelden("WARTUNG");
    auto& akt = Arbeitsplatzaktionen::von(*ap);
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    akt.abmeldeStunden = 2;
    // Copied and captured by value, so the limit is measured from the original login even if the
    // actions object changes its own time at the end.
    const QDateTime login = akt.loginZeit;
    akt.jetzt = [login] { return login.addSecs(2 * 3600 - 60); };
    c.timCheckServer_Timer();
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(c.timCheckServer()->isActive());
    akt.jetzt = [login] { return login.addSecs(2 * 3600 + 60); };
    c.timCheckServer_Timer();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(meldungen.isEmpty());
    // The timer must stop with the end, or it would run the log-off again at the next tick.
    EXPECT_FALSE(c.timCheckServer()->isActive());
}

struct Schliessauftrag
{
    const char* tag;
    const char* benutzer;
    // Also the expected reason in the list of log-offs.
    const char* grund; ///< empty: the workstation keeps running
};

class SenkrechtSchliesstimer : public Senkrecht, public testing::WithParamInterface<Schliessauftrag>
{
};

// The close request only starts a timer with a tag; what happens is decided when it fires. The
// test therefore waits until the timer is inactive before it looks at the result.
TEST_P(SenkrechtSchliesstimer, HandeltNachSeinemTag)
{
    anmelden(GetParam().benutzer);
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    // The request goes through the function stored at the workstation, the same reference that is
    // empty after the end of the window.
    ap->oberflaeche.schliessTimer(QString::fromUtf8(GetParam().tag));
    EXPECT_TRUE(c.timProzeßClose()->isActive());
    // Waits up to 3000 milliseconds for the timer to fire and stop.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !c.timProzeßClose()->isActive(); }, 3000));
    const QString grund = QString::fromUtf8(GetParam().grund);
    EXPECT_EQ(beendet, grund.isEmpty() ? 0 : 1);
    EXPECT_EQ(abmeldungen, grund.isEmpty() ? QStringList() : QStringList {grund});
}

// Close and Restart both end the workstation and differ in the reason. End for SACHBEARBEITER and
// an unknown tag let the timer run out without effect.
INSTANTIATE_TEST_SUITE_P(Tags,
    SenkrechtSchliesstimer,
    testing::Values(Schliessauftrag {"Close", "ADMIN", "beendet"},
        Schliessauftrag {"Restart", "ADMIN", "restartet"},
        Schliessauftrag {"End", "SACHBEARBEITER", ""},
        Schliessauftrag {"Unbekannt", "ADMIN", ""}),
    [](const auto& info) { return std::string(info.param.tag) + info.param.benutzer; });

} // namespace
