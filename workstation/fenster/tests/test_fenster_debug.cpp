// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance user's trace and debug diagnostics of the toolbar main window, headless,
// against the server stand-in, with a program folder of fixture files.
#include "platform/automation/coerce.h"
#include "platform/os/text_viewer.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

using namespace workstation;
using namespace platform::automation;
using namespace workstation::testumgebung;

namespace
{

/// A fixed "now" (Wednesday, 6 May 2026, noon): file times and the indicator's texts follow it.
const QDateTime jetzt(QDate(2026, 5, 6), QTime(12, 0));

// `enthält` need only occur somewhere in the shown text, so a test names the telling part of a
// long message. `antwort` goes back to the window as the button pressed.
struct Box
{
    int antwort;
    QString enthält;
};

// Message boxes are strict here: each one shown takes the front entry of `erwartet`, an
// unannounced one fails the test, and so does an entry left over at the end. A test must therefore
// call `erwarte` before the step that raises the box, and in the order in which the boxes come.
struct DebugFenster : FensterUmgebung
{
    // Read as the fixture is constructed, before SetUp overwrites the variable, so that TearDown
    // can put the earlier value back for the tests that follow in the same process.
    QByteArray alterTmp = qgetenv("TMPDIR");
    std::deque<Box> erwartet; ///< the boxes the test expects, in order, with their answers
    QStringList gezeigt;
    QList<std::pair<QString, QString>> texte; ///< (title, text) sent to the text viewer
    // The milliseconds of each requested wait. Nothing really sleeps, so a cleanup that waits
    // about a minute is tested at once.
    QList<int> pausen;
    // The paths end in a slash, so the tests append bare file names to them. `debug` is the folder
    // handed to the workstation's actions as `debugVerzeichnis`.
    QString prog, stack, gelöscht, debug;

    void SetUp() override
    {
        // The CorbaTrace folder lies in the user's temporary folder: one of this test's own.
        QDir().mkpath(ordner.path() + QStringLiteral("/tmp"));
        // Must be set before the base set-up, so that whatever asks for the temporary folder from
        // then on gets this test's own and never meets trace files of the real user.
        qputenv("TMPDIR", QFile::encodeName(ordner.path() + QStringLiteral("/tmp")));
        FensterUmgebung::SetUp();
        ap->system.warten = [this](int ms) { pausen << ms; };
        ap->oberflaeche.meldung = [this](const QString& text, int knöpfe, const QString&) {
            gezeigt << text;
            if (erwartet.empty()) {
                ADD_FAILURE() << "Unerwartete Meldung: " << text.toStdString();
                // The low four bits of the flags hold the set of buttons. An unannounced yes/no
                // question is declined, so that the test can run on to its end without the action
                // being carried out.
                return (knöpfe & 0xF) == Mb::YesNo ? Mb::No : Mb::Ok;
            }
            // Taken as a copy, because pop_front destroys the element before its answer is
            // returned.
            const Box b = erwartet.front();
            erwartet.pop_front();
            EXPECT_TRUE(text.contains(b.enthält)) << text.toStdString() << " / " << b.enthält.toStdString();
            return b.antwort;
        };
        prog = ap->konfiguration.programmVerzeichnisClient;
        stack = prog + QStringLiteral("StackTrace/");
        gelöscht = stack + QStringLiteral("Gelöscht/");
        debug = ordner.path() + QStringLiteral("/debug/");
        // `gelöscht` is not created here: one test checks that a refresh of the indicator makes
        // it, and tests that need files in it create it themselves.
        for (const QString& o : {stack, debug})
            QDir().mkpath(o);
        // On any other computer the indicator is hidden and the debug entries stay disabled, so
        // nearly all tests here need this set.
        ap->serverRechner = true;
        auto& akt = Arbeitsplatzaktionen::von(*ap);
        akt.debugVerzeichnis = debug;
        // Both clocks must follow the same fixed moment as the fixture files; with the real time
        // each file would have a different age on every run.
        akt.jetzt = [] { return jetzt; };
        akt.heute = [] { return jetzt.date(); };
        platform::os::setTextViewer([this](const QString& titel, const QString& text) { texte.append({titel, text}); });
        // The login comes last, so that it already runs with the fixed clock and the strict
        // message boxes.
        anmelden("WARTUNG");
    }
    void TearDown() override
    {
        // The viewer is set for the whole process and its function holds `this`, so it must go
        // before the fixture does.
        platform::os::setTextViewer({});
        FensterUmgebung::TearDown();
        qputenv("TMPDIR", alterTmp);
        for (const Box& b : erwartet)
            ADD_FAILURE() << "Erwartete Meldung wurde nicht gezeigt: " << b.enthält.toStdString();
    }
    void erwarte(int antwort, const QString& enthält) { erwartet.push_back({antwort, enthält}); }

    /// Writes a fixture file with its modification time.
    static void datei(const QString& pfad, const QDateTime& zeit, const QByteArray& inhalt = {})
    {
        // A failed ASSERT leaves this helper, not the test that called it: the failure is recorded
        // and the caller runs on without the file.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.flush(); // written before the time is set, or closing would set it anew
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
};

// The label must exist under this name; the result of the search is not checked for null.
QString text(frmDialog& f, const char* name)
{
    return f.findChild<QLabel*>(QString::fromUtf8(name))->text();
}

qint32 farbe(frmDialog& f)
{
    return f.findChild<Lampe*>(QStringLiteral("imgStackTrace"))->farbe();
}

// --- the trace indicator: count, time, freshness mark, light and tooltip

struct Fixturdatei
{
    char ordner; ///< 's' StackTrace folder, 'd' debug folder, 'g' deleted folder, 'p' program folder
    const char* name;
    // Age in minutes before `jetzt`: 0 gives a file of 12:00, 120 one of 10:00 on the same day.
    int minutenAlt;
    const char* inhalt;
};

// One row of the table: the files to create, then what the indicator must show for them. All the
// expected texts depend on `jetzt`, so moving that date means working out times and weekdays
// again.
struct Anzeigefall
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::vector<Fixturdatei> dateien;
    const char* label;
    qint32 farbe;
    const char* tooltip;
    const char* menü;
    // Whether the button that removes the stack traces, `cmdStackTrace`, is offered.
    bool xSichtbar;
};

// GoogleTest finds this function by its name and argument type; without it a failed case would be
// printed as raw bytes.
void PrintTo(const Anzeigefall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Traceanzeige : public DebugFenster, public testing::WithParamInterface<Anzeigefall>
{
};

// Minutes in a day, 1440, so that ages of several days can be written in the unit of `minutenAlt`.
constexpr int Tag = 24 * 60;

TEST_P(Traceanzeige, LabelLampeTooltipUndMenue)
{
    for (const Fixturdatei& d : GetParam().dateien) {
        // Any letter other than 's', 'd' and 'g' means the program folder.
        const QString o = d.ordner == 's' ? stack : d.ordner == 'd' ? debug : d.ordner == 'g' ? gelöscht : prog;
        QDir().mkpath(o);
        // The age is turned into seconds in 64 bits: 3 * Tag is 4320 minutes or 259200 seconds,
        // which leads from Wednesday noon to Sunday, 3 May, 12:00.
        datei(o + QString::fromUtf8(d.name), jetzt.addSecs(-60LL * d.minutenAlt), QByteArray(d.inhalt));
    }
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.DebugStatusAnzeigen();
    EXPECT_EQ(text(f, "lblStackTrace"), QString::fromUtf8(GetParam().label));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblStackTrace"))->toolTip(), QString::fromUtf8(GetParam().tooltip));
    EXPECT_EQ(farbe(f), GetParam().farbe);
    EXPECT_EQ(f.menü(QStringLiteral("mnuDebugStatus"))->text(), QString::fromUtf8(GetParam().menü));
    // The window is never shown here, so isVisible would be false for every child. isHidden tells
    // whether the control itself was hidden.
    EXPECT_EQ(!f.findChild<QPushButton*>(QStringLiteral("cmdStackTrace"))->isHidden(), GetParam().xSichtbar);
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("lblStackTrace"))->isHidden());
}

// The indicator shortens this name to "FallKrankenhaus". A mark is a second file with the same
// name plus ".#" or ".##".
const char* const log = "TS.StackTrace_Fall Krankenhaus.exe.log";

// The label reads "StackTrace / count / time / marks". The log together with its mark file counts
// as 1, and the time is the log's: with the log 5 and the mark 30 minutes old it is 11:55. From an
// earlier day the weekday stands in place of the time. Text inside the mark file follows the
// program's name in the tooltip after a slash; an empty mark adds nothing.
INSTANTIATE_TEST_SUITE_P(Faelle,
    Traceanzeige,
    testing::Values(Anzeigefall {"OhneDateien", {}, "StackTrace", Farbe::Grün, "", "Debug", false},
        Anzeigefall {"DoppelmarkeUndLogInDerLetztenMinute",
            {{'s', log, 0, ""}, {'s', "TS.StackTrace_Fall Krankenhaus.exe.log.##", 0, "Absturz"}},
            "StackTrace / 1 / 12:00 / ####",
            Farbe::Rot,
            "+ FallKrankenhaus/Absturz + / 0 bis 1 Minute und älter",
            "Debug",
            true},
        Anzeigefall {"DoppelmarkeVorHalberStundeLogVorFuenfMinuten",
            {{'s', log, 5, ""}, {'s', "TS.StackTrace_Fall Krankenhaus.exe.log.##", 30, ""}},
            "StackTrace / 1 / 11:55 / ##+",
            Farbe::Rot,
            "+ FallKrankenhaus + / 1 bis 15 Minuten und älter",
            "Debug",
            true},
        Anzeigefall {"EinfacheMarkeVonHeuteMorgen",
            {{'s', log, 120, ""}, {'s', "TS.StackTrace_Fall Krankenhaus.exe.log.#", 120, "Hinweis"}},
            "StackTrace / 1 / 10:00 / +",
            Farbe::Gelb,
            "+ FallKrankenhaus/Hinweis + / 60 Minuten und älter",
            "Debug",
            true},
        Anzeigefall {"DoppelmarkeVorDreiTagenZaehltAlsEinfach",
            {{'s', log, 3 * Tag, ""}, {'s', "TS.StackTrace_Fall Krankenhaus.exe.log.##", 3 * Tag, "Alt"}},
            "StackTrace / 1 / So",
            Farbe::Gelb,
            "+ FallKrankenhaus/Alt +",
            "Debug",
            true},
        Anzeigefall {"NurImDebugordner",
            {{'d', "TS.StackTrace_Objektserver.exe.log", 10, ""},
                {'d', "TS.StackTrace_Objektserver.exe.log.#", 10, ""}},
            "StackTrace / 1 / 11:50 / ###",
            Farbe::Rot,
            " 1 / Mi 06.05 11:50 / 1 bis 15 Minuten und älter",
            "Debug",
            true},
        Anzeigefall {
            "AchtTageAlteDateiVerschwindet", {{'s', log, 8 * Tag, ""}}, "StackTrace", Farbe::Grün, "", "Debug", false},
        Anzeigefall {"DebugBinUndGeloeschteStackTraces",
            {{'p', "Verfahren.dbg", 5, ""}, {'p', "Verfahren.dba", 5, ""}, {'g', log, 2 * Tag, ""}},
            "StackTrace",
            Farbe::Grün,
            " 1 / Mo 04.05 12:00",
            "Debug/1/11:55!!*",
            false}),
    [](const testing::TestParamInfo<Anzeigefall>& i) { return std::string(i.param.name); });

TEST_F(DebugFenster, AlteDateienGehenUndDieTitelleisteNenntDieProgramme)
{
    datei(stack + QString::fromUtf8(log), jetzt.addDays(-8));
    // Ten minutes and one minute old, and written in the opposite order to that in the title: the
    // title names Katalog first.
    datei(stack + QStringLiteral("TS.StackTrace_Verfahren.exe.log"), jetzt.addSecs(-600));
    datei(stack + QStringLiteral("TS.StackTrace_Katalog.exe.log"), jetzt.addSecs(-60));
    datei(prog + QStringLiteral("Alt.dba"), jetzt.addDays(-10));
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.DebugStatusAnzeigen();
    EXPECT_FALSE(QFile::exists(stack + QString::fromUtf8(log)));
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("Alt.dba")));
    EXPECT_TRUE(QDir(gelöscht).exists());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Dialogarbeitsplatz # Katalog # Verfahren #"));
    EXPECT_TRUE(f.menü(QStringLiteral("mnuDebugBin_1"))->isEnabled());

    // Without stack traces the window has its caption again.
    QFile::remove(stack + QStringLiteral("TS.StackTrace_Verfahren.exe.log"));
    QFile::remove(stack + QStringLiteral("TS.StackTrace_Katalog.exe.log"));
    // The same window is refreshed a second time, so the title and the menu entry must be taken
    // back and not merely left unset.
    f.DebugStatusAnzeigen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    EXPECT_FALSE(f.menü(QStringLiteral("mnuDebugBin_1"))->isEnabled());
}

TEST_F(DebugFenster, AndererRechnerLaesstDieEintraegeGesperrtUndDieAnzeigeVerborgen)
{
    // Set before the window is built. The log below is brand new, so the hidden indicator can come
    // from this setting alone.
    ap->serverRechner = false;
    datei(stack + QString::fromUtf8(log), jetzt);
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.DebugStatusAnzeigen();
    // Entry 2, which opens the choice list of program files, is not part of this check.
    for (int i : {0, 1, 3, 4, 5})
        EXPECT_FALSE(f.menü(QStringLiteral("mnuDebugBin_") + QString::number(i))->isEnabled()) << i;
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("lblStackTrace"))->isHidden());
}

// --- the server's debug level

TEST_F(DebugFenster, MenueBeschriftetDieStufenUndDieGewaehlteStufeSchaltetAus)
{
    bool corba = false;
    const ObjectRef konf = ap->ServerObjektHolen(QStringLiteral("Konfiguration"), false, corba);
    // The level is set at the server object itself, the same one that is read again at the end of
    // the test.
    letProperty(konf, QStringLiteral("Feld"), Variant(2), {Variant("DebugLevel")});
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The refresh asks about a level it finds switched on. No keeps level 2, which the captions
    // checked below depend on.
    erwarte(Mb::No, QStringLiteral("Soll Debug für allgemeine Fehler deaktiviert werden?"));
    // The signal is sent by hand, as no menu is opened on a screen; the entries get their captions
    // when it arrives.
    Q_EMIT f.findChild<QMenu*>(QStringLiteral("mnuDebugStatus"))->aboutToShow();
    EXPECT_EQ(f.menü(QStringLiteral("mnuDebugModus_2"))->text(),
        QStringLiteral("Debug für allgemeine Fehler - Deaktivieren**"));
    EXPECT_EQ(f.menü(QStringLiteral("mnuDebugModus_0"))->text(), QStringLiteral("Debug ausschalten - Aktivieren"));
    EXPECT_FALSE(f.menü(QStringLiteral("mnuDebugModus_1"))->isEnabled());
    EXPECT_FALSE(f.menü(QStringLiteral("mnuDebugModus_3"))->isEnabled());
    EXPECT_EQ(f.menü(QStringLiteral("mnuDebugStatus"))->text(), QStringLiteral("Debug**"));

    erwarte(Mb::Ok, QStringLiteral("Debug für allgemeine Fehler wurde deaktiviert!"));
    f.menü(QStringLiteral("mnuDebugModus_2"))->trigger();
    // Read from the server and not from the menu: choosing the level that is already active sets
    // it back to 0.
    EXPECT_EQ(toLong(getProperty(konf, QStringLiteral("Feld"), {Variant("DebugLevel")})), 0);
    EXPECT_EQ(f.menü(QStringLiteral("mnuDebugStatus"))->text(), QStringLiteral("Debug"));
}

TEST_F(DebugFenster, CorbaTraceBeimErstenMalAbschaltenBeendetMitProxyprotokollDenClient)
{
    const QString corba = ordner.path() + QStringLiteral("/tmp/CorbaTrace/");
    QDir().mkpath(corba);
    datei(corba + QStringLiteral("Client.log"), jetzt);
    ap->konfiguration.serverProtokoll = QStringLiteral("CORBA/IIOP");
    int beendet = 0;
    // Counted instead of carried out, so that the test can see that the client would end and still
    // go on.
    ap->oberflaeche.programmBeenden = [&](int) { ++beendet; };
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The first refresh asks by itself. No leaves both the trace folder and the client alone; only
    // the Yes to the second question, asked from the menu, removes the folder and ends the client
    // once.
    erwarte(Mb::No, QStringLiteral("Mit dem deaktivieren/löschen des CorbaTrace wird der Client beendet!"));
    f.DebugStatusAnzeigen();
    EXPECT_TRUE(QDir(corba).exists());
    EXPECT_EQ(f.menü(QStringLiteral("mnuDebugStatus"))->text(), QStringLiteral("Debug***"));
    EXPECT_EQ(
        f.menü(QStringLiteral("mnuDebugCorba_0"))->text(), QStringLiteral("CorbaTrace - Deaktivieren/Löschen***"));
    EXPECT_EQ(beendet, 0);

    erwarte(Mb::Yes, QStringLiteral("CorbaTrace jetzt deaktivieren/löschen?"));
    f.menü(QStringLiteral("mnuDebugCorba_0"))->trigger();
    EXPECT_FALSE(QDir(corba).exists());
    EXPECT_EQ(beendet, 1);
}

// --- the choice list of program files

TEST_F(DebugFenster, AuswahllisteBietetDieNichtBereitgestelltenProgrammeUndSchaltetIhrenTrace)
{
    // Setting the permissions afterwards leaves the modification time alone, so the age given by
    // `datei` holds.
    auto programm = [&](const QString& name, int tageAlt, bool ausführbar) {
        datei(prog + name, jetzt.addDays(-tageAlt));
        if (ausführbar)
            QFile::setPermissions(prog + name, QFile::permissions(prog + name) | QFileDevice::ExeOwner);
    };
    programm(QStringLiteral("Fall Krankenhaus"), 1, true); // provided by the server as "Fall Krankenhaus.exe"
    // Three of the seven files are offered. "Eigenes Werkzeug" qualifies by its execute
    // permission, the .so and .exe files by their extension without it. The 600 days old Alt.dll,
    // the text file and "Skript", which has neither extension nor permission, stay out.
    programm(QStringLiteral("Eigenes Werkzeug"), 1, true);
    programm(QStringLiteral("libhilfe.so"), 1, false);
    programm(QStringLiteral("Neu.exe"), 1, false);
    programm(QStringLiteral("Alt.dll"), 600, false);
    programm(QStringLiteral("liesmich.txt"), 1, false);
    programm(QStringLiteral("Skript"), 1, false);
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.show();
    // The list opens when it gets the focus, and focus is given only within an active window.
    QApplication::setActiveWindow(&f);
    auto* liste = f.findChild<platform::ui::ComboBox*>(QStringLiteral("cmbDebugBin"));
    auto* weiter = f.findChild<QPushButton*>(QStringLiteral("cmdDebugBin_0"));
    auto* weg = f.findChild<QPushButton*>(QStringLiteral("cmdDebugBin_1"));
    ASSERT_TRUE(liste && weiter && weg);
    EXPECT_TRUE(liste->isHidden());

    f.menü(QStringLiteral("mnuDebugBin_2"))->trigger();
    QStringList einträge;
    for (int i = 0; i < liste->count(); ++i)
        einträge << liste->itemText(i);
    // Sorted without regard to case; otherwise "Neu.exe" would stand before "libhilfe.so".
    EXPECT_EQ(einträge, (QStringList {"Eigenes Werkzeug", "libhilfe.so", "Neu.exe"}));
    EXPECT_FALSE(liste->isHidden());
    EXPECT_FALSE(weiter->isHidden());
    EXPECT_FALSE(weg->isHidden());
    // The list drops down when it gets the focus.
    EXPECT_TRUE(liste->view()->isVisible());
    liste->hidePopup();

    liste->setCurrentIndex(liste->findText(QStringLiteral("Neu.exe")));
    erwarte(Mb::Yes, QStringLiteral("DebugBin für Neu.exe aktivieren?"));
    weiter->click();
    // The trace of a program is switched on by a file beside it with the same base name: Neu.exe
    // gives Neu.dba.
    EXPECT_TRUE(QFile::exists(prog + QStringLiteral("Neu.dba")));
    EXPECT_TRUE(liste->isHidden());
    EXPECT_TRUE(f.menü(QStringLiteral("mnuDebugStatus"))->text().endsWith(QLatin1Char('*')));

    // Shown again, the list keeps its entries and drops its choice.
    f.menü(QStringLiteral("mnuDebugBin_2"))->trigger();
    EXPECT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->currentIndex(), -1);
    liste->hidePopup();
    liste->setCurrentIndex(liste->findText(QStringLiteral("Eigenes Werkzeug")));
    erwarte(Mb::No, QStringLiteral("DebugBin für Eigenes Werkzeug aktivieren?"));
    // Return in the list acts like the button. After the No the list stays open and no file is
    // made.
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("Eigenes Werkzeug.dba")));
    EXPECT_FALSE(liste->isHidden());
    // Another key drops the list down.
    liste->hidePopup();
    QTest::keyClick(liste, Qt::Key_E);
    EXPECT_TRUE(liste->view()->isVisible());
    liste->hidePopup();

    liste->setCurrentIndex(liste->findText(QStringLiteral("Neu.exe")));
    // The same entry now asks the opposite question, because Neu.dba exists.
    erwarte(Mb::Yes, QStringLiteral("DebugBin für Neu.exe deaktivieren/löschen?"));
    weiter->click();
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("Neu.dba")));

    f.menü(QStringLiteral("mnuDebugBin_2"))->trigger();
    liste->hidePopup();
    // This button closes the list without a question, so no box is announced.
    weg->click();
    EXPECT_TRUE(liste->isHidden());
    EXPECT_TRUE(weiter->isHidden());
    EXPECT_TRUE(weg->isHidden());
    f.hide();
}

// --- switching traces off, and the cleanup a minute later

TEST_F(DebugFenster, AbschaltenRaeumtDieTracedateienNachEinerMinuteAuf)
{
    datei(prog + QStringLiteral("Verfahren.dba"), jetzt);
    datei(prog + QStringLiteral("Verfahren.dbg"), jetzt);
    datei(stack + QStringLiteral("Katalog.dbg"), jetzt);
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.DebugStatusAnzeigen();
    EXPECT_TRUE(pausen.isEmpty());
    bool währendDerPauseDa = false;
    // Replaces the fixture's recorder to look at the folders at the first wait: the trace files
    // must still be there then, since programs may go on writing for a while.
    ap->system.warten = [&](int ms) {
        if (pausen.isEmpty())
            währendDerPauseDa = QFile::exists(prog + QStringLiteral("Verfahren.dbg"))
                && QFile::exists(stack + QStringLiteral("Katalog.dbg"));
        pausen << ms;
    };
    erwarte(Mb::Yes, QStringLiteral("DebugBin deaktivieren?"));
    f.menü(QStringLiteral("mnuDebugBin_5"))->trigger();
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("Verfahren.dba")));
    EXPECT_TRUE(währendDerPauseDa);
    // With round brackets this is a list of 180 entries of 333, not a list of two numbers. 180
    // times 333 ms is 59940 ms, just under a minute.
    EXPECT_EQ(pausen, QList<int>(180, 333));
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("Verfahren.dbg")));
    EXPECT_FALSE(QFile::exists(stack + QStringLiteral("Katalog.dbg")));
    // The next refresh does not wait again.
    f.DebugStatusAnzeigen();
    EXPECT_EQ(pausen.size(), 180);
    EXPECT_FALSE(f.menü(QStringLiteral("mnuDebugBin_4"))->isEnabled());
    erwarte(Mb::Ok, QStringLiteral("Kein Teffer!"));
    // Called directly, because triggering a disabled action does nothing.
    f.mnuDebugBin_Click(4);
}

TEST_F(DebugFenster, XVerschiebtStackTracesUndBehaeltDenAltenInhalt)
{
    datei(stack + QString::fromUtf8(log), jetzt, "neu");
    datei(stack + QString::fromUtf8(log) + QStringLiteral(".##"), jetzt, "Absturz");
    QDir().mkpath(gelöscht);
    datei(gelöscht + QString::fromUtf8(log), jetzt.addDays(-1), "alt");
    datei(debug + QStringLiteral("TS.StackTrace_Objektserver.exe.log"), jetzt, "server");
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.DebugStatusAnzeigen();
    // Two questions in this order, the first naming the log in the StackTrace folder with its full
    // path.
    erwarte(Mb::Yes, QStringLiteral("StackTrace und DebugBin löschen?\r\n\r\n") + stack + QString::fromUtf8(log));
    erwarte(Mb::Yes, QStringLiteral("StackTrace löschen?"));
    f.findChild<QPushButton*>(QStringLiteral("cmdStackTrace"))->click();
    EXPECT_FALSE(QFile::exists(stack + QString::fromUtf8(log)));
    EXPECT_FALSE(QFile::exists(stack + QString::fromUtf8(log) + QStringLiteral(".##")));
    EXPECT_FALSE(QFile::exists(debug + QStringLiteral("TS.StackTrace_Objektserver.exe.log")));
    QFile f1(gelöscht + QString::fromUtf8(log));
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    // The newer content goes in front of what the deleted folder already held under that name, and
    // each part ends with a line break: "neu", then "alt".
    EXPECT_EQ(f1.readAll(), QByteArray("neu\r\nalt\r\n"));
    EXPECT_TRUE(QFile::exists(gelöscht + QStringLiteral("TS.StackTrace_Objektserver.exe.log")));
    EXPECT_EQ(text(f, "lblStackTrace"), QStringLiteral("StackTrace"));
    // An action's visibility is a flag of its own, so it can be checked although the window is not
    // shown.
    EXPECT_TRUE(f.menü(QStringLiteral("mnuDebugBin_7"))->isVisible());
}

// --- showing files

TEST_F(DebugFenster, DateienAnzeigenOhneDokumentausgabeImTextfenster)
{
    datei(stack + QStringLiteral("Katalog.dbg"), jetzt);
    datei(prog + QStringLiteral("Verfahren.dbg"), jetzt);
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.menü(QStringLiteral("mnuDebugBin_0"))->trigger();
    // One text per folder, the StackTrace folder first, each listing full paths with a line break
    // after every one.
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0].first, QStringLiteral("Dialogarbeitsplatz # DebugBin #"));
    EXPECT_EQ(texte[0].second, stack + QStringLiteral("Katalog.dbg\r\n"));
    EXPECT_EQ(texte[1].second, prog + QStringLiteral("Verfahren.dbg\r\n"));
    // Nothing to show: nothing happens.
    texte.clear();
    f.DateienAnzeigen(stack + QStringLiteral("*.del"), QStringLiteral("DebugBin # Gelöscht"));
    EXPECT_TRUE(texte.isEmpty());

    // With the document output program installed, it shows them.
    const QString start = ordner.path() + QStringLiteral("/start/");
    QDir().mkpath(start);
    // An empty file is enough: its being in the start folder decides that the program is started
    // in place of the text viewer.
    datei(start + QStringLiteral("DokumentAusgabe"), jetzt);
    ap->startVerzeichnis = start;
    QStringList aufruf;
    ap->system.starten
        = [&](const QString& programm, const QStringList& argumente, const QProcessEnvironment&, QString*) {
              // The program comes first and its arguments follow, so `aufruf[0]` is the path that
              // was started.
              aufruf = QStringList {programm} + argumente;
              return qint64(4711);
          };
    f.findChild<KlickLabel*>(QStringLiteral("lblStackTrace"))->klicken();
    EXPECT_TRUE(aufruf.isEmpty()); // no stack traces
    datei(stack + QString::fromUtf8(log), jetzt);
    f.findChild<KlickLabel*>(QStringLiteral("lblStackTrace"))->klicken();
    EXPECT_TRUE(texte.isEmpty());
    ASSERT_FALSE(aufruf.isEmpty());
    EXPECT_EQ(aufruf[0], start + QStringLiteral("DokumentAusgabe"));
    // Compared as one joined line, so the check does not depend on how the options are split into
    // arguments.
    EXPECT_TRUE(
        aufruf.join(QLatin1Char(' '))
            .contains(QStringLiteral("-Typ:DateiausgabeGet -Anzeige:1 -Caption:Dialogarbeitsplatz # StackTrace #")))
        << aufruf.join(QLatin1Char(' ')).toStdString();
}

} // namespace
