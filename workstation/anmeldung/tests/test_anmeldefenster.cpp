// SPDX-License-Identifier: GPL-3.0-or-later
// The password window, the logoff notice and the display type without main window, headless.
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/os/shell_open.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/shape.h"
#include "platform/ui/testing/screenshot.h"
#include "workstation/anmeldung/frm_abmeldung.h"
#include "workstation/anmeldung/frm_anmelden.h"
#include "workstation/anmeldung/frm_passwort.h"
#include "workstation/anmeldung/logo_leiste.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/aufruf_parameter.h"
#include "workstation/core/tests/fake_server_session.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

using namespace workstation;
using platform::automation::Variant;

namespace
{

// Drives the login, password and logoff windows, the logo bar and the module start without a real
// server or user. An Umgebung supplies a workstation whose server is a fake session and whose
// hooks record messages and program starts instead of showing or running them. The tests fill and
// click child widgets found by object name, then compare the recorded lists, the fake's call
// counts and the widgets' state. The hooks capture the Umgebung's address, so it has to stay where
// it was built and outlive the windows that use its ap.
struct Umgebung
{
    Arbeitsplatz ap;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    QStringList meldungen;
    QStringList gestartet;
    QList<int> antworten;

    Umgebung()
    {
        ap.serverSession = server;
        // Replies are taken from the front of antworten; once it is empty the answer is Ok, so a
        // test lists only the replies that matter to it.
        ap.oberflaeche.meldung = [this](const QString& t, int, const QString&) {
            meldungen.append(t);
            return antworten.isEmpty() ? Mb::Ok : antworten.takeFirst();
        };
        // Program and arguments are joined with "|" so that one string comparison covers both. The
        // fixed 99 lets a test recognise that the start's result was passed through to the caller.
        ap.system.starten = [this](const QString& p, const QStringList& a, const QProcessEnvironment&, QString*) {
            gestartet.append(p + QLatin1Char('|') + a.join(QLatin1Char('|')));
            return qint64(99);
        };
    }
};

// The result is null when no child has both this name and this type. Callers mostly dereference it
// directly, so the names used here must match the object names in the forms.
template <typename T> T* feld(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromUtf8(name));
}

} // namespace

// Two clicks on the same window: the first stops at the differing confirmation, the second shows
// that the window is still usable and completes the change.
TEST(Passwortfenster, BestaetigungMussPassenDannAendertDerServer)
{
    Umgebung u;
    // An empty result is enough, because the window ignores the returned value and takes the
    // absence of an exception as success.
    u.server->antwort(QStringLiteral("SessionPasswordÄndern"), Variant());
    frmPasswort f(u.ap);
    feld<QLineEdit>(f, "txtPasswortAlt")->setText(QStringLiteral("alt"));
    feld<QLineEdit>(f, "txtPasswortNeu")->setText(QStringLiteral("neu1"));
    feld<QLineEdit>(f, "txtPasswortNeuBestätigung")->setText(QStringLiteral("neu2"));
    feld<QPushButton>(f, "cmdÜbernehmen")->click();
    EXPECT_EQ(u.meldungen, QStringList {QStringLiteral("Passwort und Bestätigung stimmen nicht überein")});
    EXPECT_EQ(f.status(), frmPasswort::Wartet);
    // Zero calls prove that the window itself caught the difference and did not leave it to the
    // server.
    EXPECT_EQ(u.server->anzahl(QStringLiteral("SessionPasswordÄndern")), 0);

    feld<QLineEdit>(f, "txtPasswortNeuBestätigung")->setText(QStringLiteral("neu1"));
    feld<QPushButton>(f, "cmdÜbernehmen")->click();
    EXPECT_EQ(f.status(), frmPasswort::Geaendert);
    EXPECT_EQ(f.neuesKennwort(), QStringLiteral("neu1"));
    // The window passes the old password at index 0 and the new one at index 1. The fake's map is
    // keyed by memberKey, not by the plain method name.
    EXPECT_EQ(u.server->letzteArgumente.value(platform::automation::memberKey(QStringLiteral("SessionPasswordÄndern")))
                  .at(1)
                  .asString(),
        QStringLiteral("neu1"));
    EXPECT_EQ(u.meldungen.last(), QStringLiteral("Das Passwort wurde geändert"));
}

TEST(Passwortfenster, ServerFehlerLaesstDasFensterOffen)
{
    Umgebung u;
    u.server->scheitern(QStringLiteral("SessionPasswordÄndern"), 1, -90000, QStringLiteral("zu kurz"));
    u.server->antwort(QStringLiteral("SessionPasswordÄndern"), Variant());
    frmPasswort f(u.ap);
    // All three fields are still empty. Two empty entries count as equal, so the click passes the
    // local comparison and reaches the failing server call.
    feld<QPushButton>(f, "cmdÜbernehmen")->click();
    EXPECT_EQ(u.meldungen, QStringList {QStringLiteral("Fehler beim Ändern des Passworts: zu kurz")});
    EXPECT_EQ(f.status(), frmPasswort::Wartet);
    feld<QPushButton>(f, "cmdAbbrechen")->click();
    // The failed change must not block the way out: the status goes from Wartet straight to
    // Abgebrochen.
    EXPECT_EQ(f.status(), frmPasswort::Abgebrochen);
}

// Follows one window through its phases. The cancel button is hidden while only the reason is
// shown, appears with the count of reconnect tries, and goes away again on success, when timUnload
// is running.
TEST(Abmeldefenster, GrundVersucheUndErfolg)
{
    Umgebung u;
    frmAbmeldung f(u.ap);
    f.abmeldungZeigen(QStringLiteral("restartet"));
    EXPECT_EQ(f.lblAbmeldegrund->text(),
        QStringLiteral("Der Dialogarbeitsplatz wird beendet, da der Tessaro Server restartet wurde."));
    EXPECT_TRUE(f.cmdAbbruch->isHidden());
    f.warteOeffnen();
    f.warteVersuch(3, 20);
    EXPECT_FALSE(f.cmdAbbruch->isHidden());
    EXPECT_EQ(
        f.lblAbmeldegrund->text(), QStringLiteral("Der Tessaro Server ist nicht erreichbar!\r\nVersuch: 3 von 20"));
    f.warteErfolg();
    EXPECT_TRUE(f.cmdAbbruch->isHidden());
    EXPECT_TRUE(f.timUnload->isActive());
}

TEST(Abmeldefenster, XFragtNurBeiVerlorenerSitzung)
{
    Umgebung u;
    u.server->scheitern(QStringLiteral("SessionAktuell"), 2, -90000, QStringLiteral("Verbindung weg"));
    u.server->antwort(QStringLiteral("SessionAktuell"), Variant(false));
    u.antworten = {Mb::No};
    frmAbmeldung f(u.ap);
    f.warteOeffnen();
    f.cmdAbbruch->click();
    // An assertion and not an expectation, since first() on an empty list would be invalid. The
    // text checked next carries the server's error description inside the question.
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen.first(), QStringLiteral("Fehler: Verbindung weg\r\n\r\nDialogarbeitspaltz abbrechen?"));
}

TEST(Anzeigetyp4, StartModulDesServersOderProgramm172)
{
    Umgebung u;
    u.ap.konfiguration.programmVerzeichnisClient = QStringLiteral("/opt/ts/");
    // The server sends a bare file name. The expected start has the client's program folder in
    // front and no ".exe" at the end.
    u.server->antwort(QStringLiteral("StartModul"), Variant(QStringLiteral("Datenaustausch.exe")));
    EXPECT_EQ(StartModulStarten(u.ap), 99);
    EXPECT_EQ(u.gestartet, QStringList {QStringLiteral("/opt/ts/Datenaustausch|-kalVORI Tessaro Client")});

    // A name from the server that leaves the program folder is refused.
    u.server->antwort(QStringLiteral("StartModul"), Variant(QStringLiteral("../../bin/sh")));
    EXPECT_EQ(StartModulStarten(u.ap), 0);
    // Still only the start from the first half: the refusal happens before system.starten is
    // reached, and the result is 0 instead of 99.
    EXPECT_EQ(u.gestartet.size(), 1);
    EXPECT_TRUE(u.meldungen.last().startsWith(QStringLiteral("Ungültiges Startmodul")));
}

TEST(Anmeldefenster, WartungszugangMitAbmeldezeitUndServerliste)
{
    Umgebung u;
    u.ap.konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
    u.ap.konfiguration.serverProtokollKonfiguriert = QStringLiteral("ncacn_ip_tcp");
    u.ap.konfiguration.corbaServerIP = QStringLiteral("10.0.0.5");
    u.ap.konfiguration.serverName = QStringLiteral("ts-server");
    // The first history entry repeats corbaServerIP, yet the expected list holds it once. The
    // order there is the direct entry, the configured address, serverName, then what is left of
    // the history.
    u.ap.konfiguration.serverHistory = {QStringLiteral("10.0.0.5"), QStringLiteral("alt")};
    frmAnmelden f(u.ap);
    // isHidden is used because the window is never shown: isVisible would be false for each child,
    // whatever its own setting.
    EXPECT_TRUE(feld<QLineEdit>(f, "txtAutologOut")->isHidden());
    feld<QPushButton>(f, "cmdWartung")->click();
    EXPECT_EQ(feld<QLineEdit>(f, "txtBenutzer")->text(), QStringLiteral("wartung"));
    EXPECT_FALSE(feld<QLineEdit>(f, "txtAutologOut")->isHidden());
    // Nothing was typed into txtAutologOut, so 24 is the preset that comes with the maintenance
    // login.
    EXPECT_EQ(f.abmeldeStunden(), 24);

    auto* liste = feld<QComboBox>(f, "cmdServer");
    QStringList einträge;
    for (int i = 0; i < liste->count(); ++i)
        einträge.append(liste->itemText(i));
    EXPECT_EQ(einträge,
        (QStringList {QStringLiteral("<TCP/IP direkt>"),
            QStringLiteral("10.0.0.5"),
            QStringLiteral("ts-server"),
            QStringLiteral("alt")}));
    // Another server than "<TCP/IP direkt>" switches to the remote protocol and drops the session.
    liste->setCurrentIndex(2);
    // Setting the index from code does not emit QComboBox::activated, so the handler is called by
    // hand. Index 2 is "ts-server".
    f.cmdServer_Click();
    EXPECT_EQ(u.ap.konfiguration.serverProtokoll, QStringLiteral("CORBA"));
    EXPECT_TRUE(u.ap.proxyTransport);
    EXPECT_FALSE(u.ap.serverSession);
    liste->setCurrentIndex(0);
    f.cmdServer_Click();
    EXPECT_EQ(u.ap.konfiguration.serverProtokoll, QStringLiteral("NCACN_IP_TCP"));
    // Going back to the direct entry must also let go of the transport that the remote choice
    // created, not just restore the protocol name.
    EXPECT_FALSE(u.ap.proxyTransport);
}

TEST(Anmeldefenster, HilfemenueOeffnetOrdnerStatusUndStackTrace)
{
    Umgebung u;
    QTemporaryDir tmp;
    const QString debug = tmp.path() + QStringLiteral("/debug/");
    ASSERT_TRUE(QDir().mkpath(debug));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. This
    // single file is the 1 in the "StackTrace/1" caption checked near the end.
    QFile(debug + QStringLiteral("TS.StackTrace7.log")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/Hilfen/Prozesse/Dialogarbeitsplatz")));
    const QString seite = tmp.path() + QStringLiteral("/Hilfen/Prozesse/Dialogarbeitsplatz/Dialogarbeitsplatz.htm");
    QFile(seite).open(QIODevice::WriteOnly);

    QStringList geöffnet;
    // The shell opener, the help page opener and akt.öffnen all append to the same list, so the
    // test can check what was opened and in which order without caring which route was taken.
    platform::os::setShellOpener([&](const QString& pfad) {
        geöffnet.append(pfad);
        return 42;
    });
    platform::ui::Hilfe::setStartVerzeichnis(tmp.path());
    platform::ui::Hilfe::setPageOpener([&](const QString& pfad) {
        geöffnet.append(pfad);
        return true;
    });
    // Needed for the stack-trace entry at the end of the test, which is offered on the server
    // machine.
    u.ap.serverRechner = true;
    u.ap.konfiguration.useLocalAppData = true;
    u.ap.konfiguration.programmVerzeichnisClient = QStringLiteral("/opt/kalvori/");
    u.ap.konfiguration.konfigurationServer = tmp.path() + QStringLiteral("/kalvori.ini");
    auto& akt = Arbeitsplatzaktionen::von(u.ap);
    akt.debugVerzeichnis = debug;
    akt.konfigurationServer = u.ap.konfiguration.konfigurationServer;
    QFile(akt.konfigurationServer).open(QIODevice::WriteOnly);
    akt.öffnen = [&](const QString& pfad) {
        geöffnet.append(pfad);
        return true;
    };

    frmAnmelden f(u.ap);
    auto* hilfe = feld<QMenu>(f, "mnuHilfe");
    ASSERT_NE(hilfe, nullptr);
    QStringList texte;
    // Separators are turned into "-" so that the comparison also fixes their position in the menu.
    for (QAction* a : hilfe->actions())
        texte.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    // Read before the menu is opened for the first time: the temporary folder has no login name
    // behind it yet, and the VirtualStore entry is still in the list because actions() also
    // returns entries that get hidden.
    EXPECT_EQ(texte,
        (QStringList {QStringLiteral("&Anleitung"),
            QStringLiteral("-"),
            QStringLiteral("&Info..."),
            QStringLiteral("kalvori.ini (Status)"),
            QStringLiteral("Temporäres Verzeichnis"),
            QStringLiteral("AppPath"),
            QStringLiteral("VirtualStore (kalvori.ini)")}));
    EXPECT_EQ(f.menü(QStringLiteral("mnuAnleitung"))->shortcut(), QKeySequence(Qt::Key_F1));

    // Activation: the program folder in the "AppPath" caption and the status line.
    f.Form_Activate();
    const QString programm = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The folder depends on where the tests were built. Its full text is expected in the caption
    // only up to 55 characters, so a longer path skips this check.
    if (programm.size() <= 55) {
        EXPECT_TRUE(f.menü(QStringLiteral("mnuAppPath"))->text().startsWith(programm + QStringLiteral(" (")));
    }
    // The "/AppData" ending goes with useLocalAppData, which was switched on above.
    EXPECT_EQ(feld<QStatusBar>(f, "StatusBar2")->currentMessage(),
        framework::base::HelferVerzeichnisDatei::DateiVersion(QCoreApplication::applicationFilePath())
            + QStringLiteral("/AppData"));
    EXPECT_FALSE(f.nurLesen());

    // First opening: the login name after the temporary folder; no VirtualStore file on this
    // platform, so no such entry.
    Q_EMIT hilfe->aboutToShow();
    // Emitting aboutToShow by hand stands in for opening the menu, so no popup has to appear in a
    // headless run.
    EXPECT_TRUE(
        f.menü(QStringLiteral("mnuWinUserTemp"))->text().startsWith(QStringLiteral("Temporäres Verzeichnis (")));
    EXPECT_FALSE(f.menü(QStringLiteral("mnuVirtualStore"))->isVisible());

    f.menü(QStringLiteral("mnuAnleitung"))->trigger();
    f.menü(QStringLiteral("mnuAppPath"))->trigger();
    f.menü(QStringLiteral("mnuWinUserTemp"))->trigger();
    // Stops the test if an entry did not open anything, because the lines below index the list
    // directly.
    ASSERT_EQ(geöffnet.size(), 3);
    EXPECT_EQ(geöffnet[0], seite);
    EXPECT_EQ(geöffnet[1], programm);
    // The temporary folder differs between machines and users, so the test only asks that some
    // path was opened.
    EXPECT_FALSE(geöffnet[2].isEmpty());
    geöffnet.clear();

    // The configuration status: No shows only, Yes opens the file.
    u.antworten = {Mb::No, Mb::Yes};
    // The replies are used in order, No for the first trigger and Yes for the second. That is why
    // two messages are followed by only one opened file.
    f.menü(QStringLiteral("mnuKonfigurationStatus"))->trigger();
    f.menü(QStringLiteral("mnuKonfigurationStatus"))->trigger();
    ASSERT_EQ(u.meldungen.size(), 2);
    EXPECT_EQ(u.meldungen[0],
        QStringLiteral("Verzeichnis Client:\r\n") + programm
            + QStringLiteral(" (Aktuell)\r\n/opt/kalvori/ (kalvori.ini)")
            + QStringLiteral("\r\n\r\nKonfigurationsdatei:\r\n") + akt.konfigurationServer
            + QStringLiteral("\r\n\r\nkalvori.ini anzeigen?"));
    EXPECT_EQ(geöffnet, QStringList {akt.konfigurationServer});
    geöffnet.clear();

    f.menü(QStringLiteral("mnuVirtualStore"))->trigger();
    EXPECT_TRUE(geöffnet.isEmpty());

    // The maintenance user on the server machine sees the stack-trace files and opens their folder.
    QAction* stack = f.menü(QStringLiteral("mnuStackTrace"));
    EXPECT_FALSE(stack->isVisible());
    // setText emits textChanged, so the window reacts without a key press. The upper-case spelling
    // matters too: cmdWartung enters the same name in lower case.
    feld<QLineEdit>(f, "txtBenutzer")->setText(QStringLiteral("WARTUNG"));
    EXPECT_TRUE(stack->isVisible());
    EXPECT_EQ(stack->text(), QStringLiteral("StackTrace/1"));
    stack->trigger();
    EXPECT_EQ(geöffnet, QStringList {debug});

    f.menü(QStringLiteral("mnuInfo"))->trigger();
    bool info = false;
    // The window is created by the menu entry and no pointer comes back, so it is searched among
    // the registered forms. inherits compares class names at run time, which needs no header of
    // the class.
    for (platform::ui::Form* form : platform::ui::Forms())
        info = info || form->inherits("framework::dialog::frmInfo");
    EXPECT_TRUE(info);
    InfoEntladen();
    // These openers are set for the whole process and capture local variables by reference. Left
    // in place, they would refer to a destroyed list as soon as a later test opened something.
    platform::os::setShellOpener({});
    platform::ui::Hilfe::setPageOpener({});
    platform::ui::Hilfe::setStartVerzeichnis({});
}

TEST(Anmeldefenster, BenutzermenueWerkzeugleisteUndEntladen)
{
    Umgebung u;
    QTemporaryDir tmp;
    const QString log = tmp.path() + QStringLiteral("/anmeldung.log");
    // The log switch leads the log into the temporary folder, where the end of the test reads it
    // back to find the unload entry.
    u.ap.schalter = AufrufParameterLesen(QStringLiteral("-log=") + log);
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/Hilfen/Prozesse/Dialogarbeitsplatz")));
    const QString seite = tmp.path() + QStringLiteral("/Hilfen/Prozesse/Dialogarbeitsplatz/Dialogarbeitsplatz.htm");
    QFile(seite).open(QIODevice::WriteOnly);
    QStringList geöffnet;
    platform::ui::Hilfe::setStartVerzeichnis(tmp.path());
    platform::ui::Hilfe::setPageOpener([&](const QString& pfad) {
        geöffnet.append(pfad);
        return true;
    });
    QList<bool> splash;
    u.ap.oberflaeche.splashZeigen = [&](bool an) { splash.append(an); };
    QList<int> beendet;
    u.ap.oberflaeche.programmBeenden = [&](int code) { beendet.append(code); };

    frmAnmelden f(u.ap);
    QStringList menüs;
    for (QAction* a : feld<QMenuBar>(f, "mnuLeiste")->actions())
        menüs.append(a->text());
    // actions() also returns hidden entries, so "StackTrace" is listed although no maintenance
    // user has been entered.
    EXPECT_EQ(
        menüs, (QStringList {QStringLiteral("Be&nutzer"), QStringLiteral("&Hilfe"), QStringLiteral("StackTrace")}));
    EXPECT_EQ(f.menü(QStringLiteral("mnuBeenden"))->text(), QStringLiteral("&Beenden"));

    // The toolbar's button opens the same help page as "&Anleitung".
    ASSERT_EQ(f.toolBenutzer->anzahl(), 1);
    // The toolbar counts its buttons from 1, unlike shpLogo below, whose shapes start at 0.
    EXPECT_EQ(f.toolBenutzer->knopf(1)->toolTip(), QStringLiteral("Hilfe anzeigen"));
    f.toolBenutzer->klicken(1);
    EXPECT_EQ(geöffnet, QStringList {seite});

    // The logo bar runs from below the toolbar down the left edge, without gaps.
    f.resize(320, 300);
    // A resize of a window that is not shown delivers no resize event yet, so the bar is laid out
    // by an explicit call.
    f.LogoLeisteAnordnen();
    EXPECT_EQ(f.shpLogo[0]->y(), f.toolBenutzer->geometry().bottom() + 1);
    // One pixel of overlap is allowed: the middle part is 10 twips taller than its step, and
    // rounding to pixels can turn that into a whole pixel.
    for (int i = 1; i < 3; ++i)
        EXPECT_GE(f.shpLogo[size_t(i)]->y(), f.shpLogo[size_t(i) - 1]->y() + f.shpLogo[size_t(i) - 1]->height() - 1);
    // The thirds and the conversion to pixels are rounded separately, so the lower edge may miss
    // the window's height by up to 2 pixels.
    EXPECT_NEAR(f.shpLogo[2]->y() + f.shpLogo[2]->height(), f.height(), 2);

    // "&Beenden" cancels like "A&bbrechen": the window unloads and the program ends.
    f.menü(QStringLiteral("mnuBeenden"))->trigger();
    // The lists below hold exactly one element each, so they also prove that the unloading ran
    // once and not a second time on the way out.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.toolBenutzer->anzahl(), 0);
    EXPECT_EQ(splash, QList<bool> {false});
    EXPECT_EQ(beendet, QList<int> {0});
    QFile protokoll(log);
    ASSERT_TRUE(protokoll.open(QIODevice::ReadOnly));
    EXPECT_TRUE(protokoll.readAll().contains("Form_Unload"));
    platform::ui::Hilfe::setPageOpener({});
    platform::ui::Hilfe::setStartVerzeichnis({});
}

TEST(Logoleiste, DreiDrittelAbDerOberkanteInTwips)
{
    // 300 pixels at 15 twips each, shape 0 at 15 pixels: h = (4500 - 225) / 3 = 1425 twips = 95 pixels.
    QWidget fenster;
    fenster.resize(200, 300);
    const LogoLeiste leiste = logoLeisteAnlegen(&fenster, 15);
    LogoLeisteAnordnen(leiste, fenster.height());
    // The parts start 95 pixels apart, at 15, 110 and 205. The middle one has 1435 twips, 95.67
    // pixels, and rounds to 96, so it reaches one pixel into the blue part. On the left, -30 twips
    // are -2 pixels, and the width of 100 twips rounds from 6.67 to 7.
    const QRect erwartet[3] = {{-2, 15, 7, 95}, {-2, 110, 7, 96}, {-2, 205, 7, 95}};
    const platform::ui::OleColor farben[3]
        = {platform::ui::RGB(64, 64, 64), platform::ui::RGB(255, 255, 255), platform::ui::RGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(leiste[size_t(i)]->geometry(), erwartet[i]) << i;
        EXPECT_EQ(leiste[size_t(i)]->FillColor(), farben[i]) << i;
        EXPECT_EQ(leiste[size_t(i)]->BorderColor(), farben[i]) << i;
    }
}

TEST(Anmeldefenster, EnterInDerKennungFuehrtZumKennwort)
{
    Umgebung u;
    frmAnmelden f(u.ap);
    int anmeldungen = 0;
    f.angemeldet = [&] { ++anmeldungen; };
    f.show();
    f.activateWindow();
    auto* kennung = feld<QLineEdit>(f, "txtBenutzer");
    kennung->setText(QStringLiteral("ADMIN"));
    feld<QLineEdit>(f, "txtKennwort")->setText(QStringLiteral("alt"));
    QCoreApplication::processEvents();
    // The focus goes to the password and back so that the name field receives a fresh focus event
    // after its text was set; the selection checked below depends on it.
    feld<QLineEdit>(f, "txtKennwort")->setFocus();
    kennung->setFocus();
    QCoreApplication::processEvents();
    // Entering a field selects its whole text.
    EXPECT_EQ(kennung->selectedText(), QStringLiteral("ADMIN"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(kennung, &enter);
    // No login with an empty password: the password field takes the focus.
    EXPECT_EQ(anmeldungen, 0);
    // The password field already holds "alt" here, so Enter in the name field moves on to the
    // password even when both fields are filled.
    EXPECT_EQ(u.server->anzahl(QStringLiteral("SessionAnmelden")), 0);
    EXPECT_TRUE(feld<QLineEdit>(f, "txtKennwort")->hasFocus());
    // The old entry is selected as a whole, so the next typed character replaces it.
    EXPECT_EQ(feld<QLineEdit>(f, "txtKennwort")->selectedText(), QStringLiteral("alt"));
    EXPECT_TRUE(f.isVisible());
}

TEST(Anmeldefenster, FesteGroesseDieAlleTexteFasst)
{
    Umgebung u;
    u.ap.konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
    frmAnmelden f(u.ap);
    f.show();
    QCoreApplication::processEvents();
    // Kept for the comparison after the try labels have been shown and filled.
    const QSize vorher = f.size();
    // Horizontally centred, 0.4 of its height below the vertical centre.
    const QRect bild = f.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the position is measured for the window
    // as the user sees it.
    const QRect rahmen = f.frameGeometry();
    EXPECT_EQ(rahmen.x(), bild.x() + (bild.width() - rahmen.width()) / 2);
    // With 800 pixels available from the top edge and a frame 300 high, the centred position is
    // 250 and the shift 120, so the window starts at 370.
    EXPECT_EQ(rahmen.y(), bild.y() + (bild.height() - rahmen.height()) / 2 + qRound(0.4 * rahmen.height()));
    // A fixed border without maximise; the window is wide enough for its title.
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Only a customised set of buttons leaves the window manager's maximise button out.
    EXPECT_TRUE(f.windowFlags() & Qt::CustomizeWindowHint);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // The password shows "*".
    auto* kennwort = feld<QLineEdit>(f, "txtKennwort");
    // The mask character is a hint of the field's style, so it is asked there; text() would return
    // the real password.
    EXPECT_EQ(kennwort->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, kennwort), int(u'*'));
    kennwort->setText(QStringLiteral("geheim"));
    platform::ui::testing::saveScreenshot(&f, QStringLiteral("anmeldung_kennwort"));
    EXPECT_GT(f.width(), f.fontMetrics().horizontalAdvance(f.windowTitle()) + 100);
    for (const char* name : {"txtBenutzer", "txtKennwort"}) {
        auto* l = feld<QLineEdit>(f, name);
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16) << name;
    }
    // The try labels that the first try shows do not change the size.
    for (const char* name : {"lblBenutzeranmeldung", "lblVersuchNr", "lblAnzahlVersuche"})
        feld<QLabel>(f, name)->show();
    feld<QLabel>(f, "lblAnzahlVersuche")->setText(QStringLiteral("20 von 20"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), vorher);
    // The maintenance rows keep the fields at their width and show the server list whole.
    feld<QLineEdit>(f, "txtBenutzer")->setText(QStringLiteral("WARTUNG"));
    QCoreApplication::processEvents();
    auto* server = feld<QComboBox>(f, "cmdServer");
    ASSERT_TRUE(server->isVisible());
    // The text alone is not enough, since a combo box also needs room for its frame and arrow.
    EXPECT_GE(server->width(), server->fontMetrics().horizontalAdvance(QStringLiteral("<TCP/IP direkt>")) + 20);
    EXPECT_GE(feld<QLineEdit>(f, "txtKennwort")->width(), f.fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16);
}

TEST(Anmeldefenster, InfoVorDerAnmeldungOhneWiederverbindung)
{
    // Before any login there is no server session: the about box shows the program's own
    // version, an empty server version, and never starts the reconnect wait.
    Umgebung u;
    // Umgebung always sets up a fake session, so the state before a login has to be made by
    // removing it.
    u.ap.serverSession.reset();
    int wartefenster = 0;
    u.ap.oberflaeche.warteFensterOeffnen = [&] { ++wartefenster; };
    // Returns at once, so a reconnect wait that started after all would not hold up the test in a
    // real pause and would show in wartefenster.
    u.ap.system.warten = [](int) {};
    frmAnmelden f(u.ap);
    f.menü(QStringLiteral("mnuInfo"))->trigger();
    QCoreApplication::processEvents();
    QWidget* info = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmInfo") && w->isVisible())
            info = w;
    ASSERT_NE(info, nullptr);
    // A second round lets work that was queued during the first one run before the counters are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(wartefenster, 0);
    EXPECT_TRUE(u.meldungen.isEmpty()) << u.meldungen.join(QLatin1Char('|')).toStdString();
    QString anwendung;
    for (QLabel* l : info->findChildren<QLabel*>())
        if (l->objectName() == QLatin1String("lblAnwendung"))
            anwendung = l->property("Caption").toString();
    // The expected text ends in the two blanks after the label. Any server version behind them
    // would make endsWith fail, so this proves that the version is empty.
    EXPECT_TRUE(anwendung.endsWith(QStringLiteral("Version auf dem Server  "))) << anwendung.toStdString();
    InfoEntladen();
}

namespace
{

// Returns the texts in list order, so one comparison covers content, order and duplicates.
QStringList einträgeVon(QComboBox* liste)
{
    QStringList einträge;
    for (int i = 0; i < liste->count(); ++i)
        einträge.append(liste->itemText(i));
    return einträge;
}

} // namespace

/// The server list of the start: filled for "CORBA", and for the other remote protocols only
/// over the proxy type "KTSProxy.net"; a server named on the command line stands alone, hidden.
TEST(Anmeldefenster, ServerlisteDesStartsNachProtokollUndProxyTyp)
{
    QTemporaryDir programm;
    // An empty file is enough: its presence in the client's program folder is what brings the
    // "<TCP/IP direkt>" entry into the first list below.
    QFile(programm.filePath(QStringLiteral("ktsservice"))).open(QIODevice::WriteOnly);
    Umgebung u;
    u.ap.konfiguration.programmVerzeichnisClient = programm.path() + QLatin1Char('/');
    // The empty entry is there on purpose: none of the expected lists contains it.
    u.ap.konfiguration.serverHistory = {QStringLiteral("ts1"), QStringLiteral("ts2"), QString()};

    u.ap.konfiguration.serverProtokoll = QStringLiteral("CORBA");
    {
        frmAnmelden f(u.ap);
        // "ts1" is both the given server and a history entry. It is expected only once, and as the
        // current choice.
        f.serverListeFüllen(QStringLiteral("ts1"), QString());
        auto* liste = feld<QComboBox>(f, "cmdServer");
        EXPECT_EQ(einträgeVon(liste),
            (QStringList {QStringLiteral("ts1"), QStringLiteral("ts2"), QStringLiteral("<TCP/IP direkt>")}));
        EXPECT_EQ(liste->currentIndex(), 0);
        EXPECT_FALSE(liste->isHidden());
        EXPECT_FALSE(feld<QLabel>(f, "lblServer")->isHidden());
    }
    {
        // "0.0.0.0" is no server; without the service program no protocol choice.
        QFile::remove(programm.filePath(QStringLiteral("ktsservice")));
        // The service program stays removed for the rest of the test, so the later windows are
        // built without it as well.
        frmAnmelden f(u.ap);
        f.serverListeFüllen(QStringLiteral("0.0.0.0"), QString());
        EXPECT_EQ(
            einträgeVon(feld<QComboBox>(f, "cmdServer")), (QStringList {QStringLiteral("ts1"), QStringLiteral("ts2")}));
    }
    // The type name has to match exactly: the rows with a lower-case or a shortened name expect an
    // empty list. In the last row the name matches, but the direct protocol still gets no list.
    for (const auto& [protokoll, proxyTyp, gefüllt] : {std::tuple {"HTTPS", "KTSProxy.net", true},
             std::tuple {"CORBASSL", "KTSProxy.net", true},
             std::tuple {"HTTP", "ktsproxy.net", false},
             std::tuple {"HTTPS", "KTSProxy", false},
             std::tuple {"NCACN_IP_TCP", "KTSProxy.net", false}}) {
        u.ap.konfiguration.serverProtokoll = QString::fromUtf8(protokoll);
        frmAnmelden f(u.ap);
        f.serverListeFüllen(QStringLiteral("ts9"), QString::fromUtf8(proxyTyp));
        auto* liste = feld<QComboBox>(f, "cmdServer");
        EXPECT_EQ(liste->count() > 0, gefüllt) << protokoll << " " << proxyTyp;
        // Filling and showing go together: a list without entries must stay hidden.
        EXPECT_EQ(liste->isHidden(), !gefüllt) << protokoll << " " << proxyTyp;
    }

    u.ap.konfiguration.serverProtokoll = QStringLiteral("CORBA");
    u.ap.schalter = AufrufParameterLesen(QStringLiteral("-server=ts-kommando"));
    frmAnmelden f(u.ap);
    // The history still holds "ts1" and "ts2", so the single entry below shows that the command
    // line's server suppresses them. It is selected although the list is hidden.
    f.serverListeFüllen(QStringLiteral("ts-kommando"), QString());
    auto* liste = feld<QComboBox>(f, "cmdServer");
    EXPECT_EQ(einträgeVon(liste), QStringList {QStringLiteral("ts-kommando")});
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_TRUE(liste->isHidden());
}
