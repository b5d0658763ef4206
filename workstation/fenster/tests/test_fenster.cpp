// SPDX-License-Identifier: GPL-3.0-or-later
// The workstation's windows, headless, after a login at the server stand-in in process.
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/file_version.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/label.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_client_neu.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/frm_dokumente.h"
#include "workstation/fenster/frm_session_manager.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace workstation;
using namespace platform::automation;
using namespace workstation::testumgebung;

namespace
{

struct Fenster : FensterUmgebung
{
};

// Finds a toolbar by its object name and returns the action at `position`. Separators can be asked
// for like buttons (position 20 is one), so they take up numbers too. The name must belong to a
// `Werkzeugleiste` of the window, because the result of the search is used directly.
QAction* knopf(frmDialog& f, const char* leiste, int position)
{
    return f.findChild<Werkzeugleiste*>(QString::fromUtf8(leiste))->knopf(position);
}

// --- FormAufbereiten by user area and facility type

struct Bereichsfall
{
    const char* bereich;
    // Positions in `toolkalVORIKonfiguration`, as `knopf` takes them. A position that is in
    // neither list is not checked for this area.
    std::vector<int> versteckt;
    std::vector<int> sichtbar;
    // Object names of one menu entry that must be hidden and one that must be shown for the area.
    const char* menüVersteckt;
    const char* menüSichtbar;
};

// GetParam() comes from `WithParamInterface`, the login and recorders from `Fenster`; a
// parameterised test needs both bases.
class FormAufbereitenNachBereich : public Fenster, public testing::WithParamInterface<Bereichsfall>
{
};

TEST_P(FormAufbereitenNachBereich, KonfigurationsknoepfeUndMenues)
{
    anmelden("ADMIN");
    // Set before the window is built and prepared, so that both steps already see the area under
    // test.
    ap->konfiguration.nutzerBereich = QString::fromUtf8(GetParam().bereich);
    frmDialog f(*ap);
    f.FormAufbereiten();
    // `QAction::isVisible()` reports the action's own flag, so toolbar buttons and menu entries
    // can be checked although the window is never shown.
    for (int p : GetParam().versteckt)
        EXPECT_FALSE(knopf(f, "toolkalVORIKonfiguration", p)->isVisible()) << p;
    for (int p : GetParam().sichtbar)
        EXPECT_TRUE(knopf(f, "toolkalVORIKonfiguration", p)->isVisible()) << p;
    EXPECT_FALSE(f.menü(QString::fromUtf8(GetParam().menüVersteckt))->isVisible());
    EXPECT_TRUE(f.menü(QString::fromUtf8(GetParam().menüSichtbar))->isVisible());
    // Position 13 is expected hidden for all three areas, so it stands here and not in the
    // parameter lists.
    EXPECT_FALSE(knopf(f, "toolkalVORIKonfiguration", 13)->isVisible());
}

// KK and KG hide 4, 7 and 12 and show 5 and 11; KH does the reverse. Button 16 is shown just for
// KK, button 14 just for KG, and 19 for none of the three. The lambda at the end turns the area
// into the test's name suffix, so the areas must differ and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Bereiche,
    FormAufbereitenNachBereich,
    testing::Values(Bereichsfall {"KK",
                        {4, 7, 12, 14, 19},
                        {5, 11, 16},
                        "mnuDialogeKrankenhausgruppeExtern",
                        "mnuDialogeKrankenkassengruppeExtern"},
        Bereichsfall {"KG",
            {4, 7, 12, 16, 19},
            {5, 11, 14},
            "mnuDialogeKrankenkassengruppeExtern",
            "mnuDialogeKrankenhausgesellschaftExtern"},
        Bereichsfall {"KH",
            {5, 11, 14, 16, 19},
            {4, 7, 12},
            "mnuDialogeKrankenhausgesellschaftExtern",
            "mnuDialogeKrankenhausgruppeExtern"}),
    [](const auto& info) { return std::string(info.param.bereich); });

// The main window's title names the kind of installation.
TEST_F(Fenster, TitelNachBereichUndEinrichtung)
{
    anmelden("ADMIN");
    const struct
    {
        // Both values decide the title. Area KH gives "Krankenhaus" with type KH but "Rehaklinik"
        // with type KL, while type KH under area KG gives "Krankenhausgesellschaft".
        const char* bereich;
        const char* einrichtung;
        const char* titel;
    } fälle[] = {{"KH", "KH", "Krankenhaus"},
        {"KH", "KL", "Rehaklinik"},
        {"KK", "KK", "Krankenkasse"},
        {"KG", "KH", "Krankenhausgesellschaft"},
        {"LE", "LE", "Leistungserbringer"}};
    for (const auto& f : fälle) {
        ap->konfiguration.nutzerBereich = QString::fromUtf8(f.bereich);
        ap->konfiguration.einrichtungsTyp = QString::fromUtf8(f.einrichtung);
        // The title is taken from the return value, so no window is needed and one login serves
        // all five combinations.
        EXPECT_EQ(Arbeitsplatzaktionen::von(*ap).FensterTitelSetzen(),
            QStringLiteral("Dialogarbeitsplatz im Tessaro Server ") + QString::fromUtf8(f.titel))
            << f.bereich << "/" << f.einrichtung;
    }
}

TEST_F(Fenster, RehaklinikBenenntKnoepfeMenuesUndSessionManagerUm)
{
    anmelden("ADMIN");
    // Has to be in place before both windows below are built; the session manager gets no
    // preparing call of its own after construction.
    ap->konfiguration.einrichtungsTyp = QStringLiteral("KL");
    frmDialog f(*ap);
    f.FormAufbereiten();
    EXPECT_EQ(knopf(f, "toolkalVORI", 1)->toolTip(), QStringLiteral("Fall Rehaklinik disponieren"));
    EXPECT_EQ(knopf(f, "toolkalVORIDaten", 14)->toolTip(), QStringLiteral("Datei Rehaklinik verwalten"));
    EXPECT_EQ(knopf(f, "toolkalVORI", 2)->toolTip(), QStringLiteral("EinzelQuittieren"));
    // The same button reads "ambulant statt stationär" in the toolbar test, where the facility
    // type is left as the login set it; the longer text belongs to type KL.
    EXPECT_EQ(knopf(f, "toolkalVORIDaten", 39)->toolTip(), QStringLiteral("Auswertung ambulant statt stationär"));
    EXPECT_EQ(f.menü(QStringLiteral("mnuDialogeFallKH"))->text(), QStringLiteral("...in der &Rehaklinik"));
    EXPECT_EQ(f.menü(QStringLiteral("mnuDialogeKrankenhaus"))->text(), QStringLiteral("Re&haklinik"));
    frmSessionManager s(*ap);
    // Index 2 is the hospital page, the one that is hidden when the user area is KK.
    EXPECT_EQ(s.findChild<QTabWidget*>(QStringLiteral("sstBenutzer"))->tabText(2), QStringLiteral("&Rehakliniken"));
}

TEST_F(Fenster, ToolbarPositionenUndImmerVersteckteKnoepfe)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The two layouts agree on all positions listed in this loop. They part at 39, which is a
    // separator in `toolkalVORI` and a button in `toolkalVORIDaten`; this is why they are checked
    // separately below.
    for (const char* leiste : {"toolkalVORI", "toolkalVORIDaten"}) {
        for (int p : {9, 10, 11, 12, 13, 15, 18, 19})
            EXPECT_FALSE(knopf(f, leiste, p)->isVisible()) << leiste << " " << p;
        for (int p : {1, 3, 14, 16, 21, 22, 38})
            EXPECT_TRUE(knopf(f, leiste, p)->isVisible()) << leiste << " " << p;
        EXPECT_TRUE(knopf(f, leiste, 20)->isSeparator());
    }
    EXPECT_TRUE(knopf(f, "toolkalVORI", 39)->isSeparator());
    EXPECT_EQ(knopf(f, "toolkalVORIDaten", 39)->toolTip(), QStringLiteral("ambulant statt stationär"));
    // Einzelquittierung301 is off in the demo: button 2 is hidden, the menu entry stays.
    EXPECT_FALSE(knopf(f, "toolkalVORI", 2)->isVisible());
    EXPECT_TRUE(f.menü(QStringLiteral("mnuDialogeFallEinzelquittierung"))->isVisible());
    EXPECT_FALSE(f.menü(QStringLiteral("mnuDialoge105"))->isVisible());
    EXPECT_FALSE(f.menü(QStringLiteral("mnuDialogeL4L5"))->isVisible());

    // "Lokale Session anzeigen" opens the session manager in both layouts, "Hilfe anzeigen" the help.
    int manager = 0;
    // Replaces the opening of the window by a counter. The lambda holds a reference to a local
    // variable, so nothing may call it once the test body has ended.
    ap->oberflaeche.sessionManagerZeigen = [&] { ++manager; };
    // The session manager sits at 40 in one layout and at 41 in the other. Two clicks must
    // therefore give a count of 2; a wrong position in either layout would leave it lower.
    f.findChild<Werkzeugleiste*>(QStringLiteral("toolkalVORI"))->klicken(40);
    f.findChild<Werkzeugleiste*>(QStringLiteral("toolkalVORIDaten"))->klicken(41);
    EXPECT_EQ(manager, 2);
    f.findChild<Werkzeugleiste*>(QStringLiteral("toolkalVORI"))->klicken(42);
    // The page name is remembered even if the page itself cannot be shown, which lets the test
    // check the request without help files.
    EXPECT_EQ(Arbeitsplatzaktionen::von(*ap).letzteHilfeSeite,
        QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm"));
    // No help pages are installed here: the user is told so instead of nothing happening.
    ASSERT_EQ(meldungen.size(), 1);
    // takeFirst() also empties the record, so that the check after the next click sees just the
    // boxes of that click.
    EXPECT_EQ(meldungen.takeFirst().text,
        QStringLiteral("Die Hilfeseite\r\nProzesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm\r\nist auf Ihrem Client "
                       "nicht verfügbar!"));
    // A click on the separator's position must be ignored: no box appears.
    f.findChild<Werkzeugleiste*>(QStringLiteral("toolkalVORI"))->klicken(20);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Fenster, WartungSiehtSeineMenuesUndKnoepfe)
{
    anmelden("WARTUNG");
    frmDialog w(*ap);
    w.FormAufbereiten();
    EXPECT_TRUE(w.menü(QStringLiteral("mnuWartung"))->isVisible());
    EXPECT_TRUE(w.menü(QStringLiteral("mnuDebugStatus"))->isVisible());
    // Widgets are asked for `isHidden()`, not `isVisible()`: a child of a window that was never
    // shown is not visible in any case, whereas `isHidden()` tells whether the widget itself was
    // hidden.
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdBeenden"))->isHidden());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdPosition"))->isHidden());
    // The maintenance user closes without the question.
    EXPECT_TRUE(w.Entladen());
    EXPECT_FALSE(gemeldet(QStringLiteral("Soll der Dialogarbeitsplatz beendet werden?")));
}

TEST_F(Fenster, AndereBenutzerWerdenGefragtUndArbeitenBeiNeinWeiter)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    EXPECT_FALSE(f.menü(QStringLiteral("mnuWartung"))->isVisible());
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("cmdBeenden"))->isHidden());
    // One No is queued. The first `Entladen()` uses it up and is refused; the second finds the
    // queue empty, gets the fixture's Yes and ends the program, so `beendet` goes from 0 to 1.
    antworten = {Mb::No};
    EXPECT_FALSE(f.Entladen());
    EXPECT_EQ(beendet, 0);
    // Stops the test here if no box was shown, since `last()` must not be called on an empty list.
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last().text,
        QStringLiteral(
            "Soll der Dialogarbeitsplatz beendet werden?\r\n\r\nAlle aktiven Dialoge werden somit beendet bzw.\r\n"
            "können somit nicht mehr genutzt werden!"));
    // The whole mask is compared. `DefaultButton2` makes No the preselected button, so pressing
    // Enter by accident does not close the workstation.
    EXPECT_EQ(meldungen.last().knöpfe, Mb::YesNo | Mb::Exclamation | Mb::DefaultButton2);
    EXPECT_TRUE(f.Entladen());
    EXPECT_EQ(beendet, 1);
}

TEST_F(Fenster, AnzeigeTypNullZeigtNurDasProzessband)
{
    anmelden("ADMIN");
    // Must be set before construction: the checks follow without `FormAufbereiten()`, so the
    // constructor alone has to choose the layout.
    ap->anzeigeTyp = 0;
    frmDialog f(*ap);
    EXPECT_TRUE(f.findChild<QFrame*>(QStringLiteral("frakalVORITes"))->isHidden());
    EXPECT_TRUE(f.findChild<QFrame*>(QStringLiteral("frakalVORITesZweizeilig"))->isHidden());
    EXPECT_FALSE(f.findChild<QFrame*>(QStringLiteral("frmProzesse"))->isHidden());
    EXPECT_EQ(f.centralWidget()->height(), 75);
}

TEST_F(Fenster, ProzessbandZeigtDieRueckmeldungenDesServers)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.ProzesseAnzeigen();
    // Label 1 belongs to the process "Terminplan", as the question asked further down shows. The
    // number in the name is the index passed to `lblProzesse_MouseDown`.
    auto* rück = f.findChild<KlickLabel*>(QStringLiteral("lblProzessrückmeldung_1"));
    EXPECT_FALSE(rück->text().isEmpty());
    // A click on a process that does not run starts it after the question, through the server.
    if (rück->text() == Rückmeldung::NichtAktiv) {
        // The question is answered with the fixture's Yes, because nothing is queued. If the
        // process is already running, this branch is skipped and just the right click is tested.
        f.lblProzesse_MouseDown(1, Qt::LeftButton);
        EXPECT_TRUE(gemeldet(QStringLiteral("Möchten Sie den Prozess Terminplan starten?")));
        // Reads the states again after the start, so that the label is compared with the server's
        // new feedback and not with the text from before the click.
        f.ProzesseAnzeigen();
        EXPECT_TRUE(Rückmeldung::läuft(rück->text())) << rück->text().toStdString();
    }
    // Drops the boxes of the start, so that an empty list afterwards proves that the right click
    // asked nothing.
    meldungen.clear();
    f.lblProzesse_MouseDown(1, Qt::RightButton);
    EXPECT_TRUE(meldungen.isEmpty());
}

// --- rights behind the maintenance actions, checked by the server

TEST_F(Fenster, ServerStoppOhneSteuerrechtBeendetNichts)
{
    anmelden("SACHBEARBEITER");
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The shared fixture does not set this callback; the window has to have installed it by now,
    // or the call has no target.
    ap->oberflaeche.schliessTimer(QStringLiteral("End"));
    // Runs the timer's handler directly instead of waiting for the event loop. The server refuses
    // the stop to this user, so a box naming the missing right appears and the program goes on.
    f.timProzeßClose_Timer();
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(gemeldet(QStringLiteral("Berechtigung")))
        << (meldungen.isEmpty() ? "" : meldungen.last().text.toStdString());
}

TEST_F(Fenster, ProzessklickOhneMandantenrechtTutNichtsUndAOhneRechtMeldet)
{
    anmelden("SACHBEARBEITER");
    frmDialog f(*ap);
    f.lblProzesse_MouseDown(0, Qt::LeftButton);
    // Has to be checked before the next call, which does show a box. The click on a single process
    // is ignored silently, while the button for all processes explains the refusal.
    EXPECT_TRUE(meldungen.isEmpty());
    f.cmdAlleProzesseStarten_Click();
    EXPECT_TRUE(gemeldet(QStringLiteral("Sie haben keine Berechtigung für alle Mandanten!")));
}

TEST_F(Fenster, DauerauftragEinplanenPrueftDerServer)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    // The name is one the server does not know. Its error text, with the name in quotes, must
    // reach the user as a box.
    f.DauerauftragEinplanen(QStringLiteral("GIBTESNICHT"));
    EXPECT_TRUE(gemeldet(QStringLiteral("Unbekannter Dauerauftrag: 'GIBTESNICHT'")));
}

TEST_F(Fenster, VerknuepfungWirdDesktopEintragUndNichtUeberschrieben)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    const QString ziel = ap->konfiguration.programmVerzeichnisClient + QStringLiteral("kalVORI Tessaro Client");
    // Creates the link's target as an empty file; `CreateLink` checks that the source exists, as
    // the last call in this test shows. The folder itself was made in `SetUp()`.
    QFile z(ziel);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.close();
    const QString link = ordner.filePath(QStringLiteral("TS Client.desktop"));
    f.CreateLink(ziel, link);
    QFile l(link);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    // The program name contains blanks, so the path after `Exec=` has to be quoted, or a desktop
    // would split it into several arguments.
    EXPECT_TRUE(l.readAll().contains("Exec=\""));
    // The same call again now meets the file written by the first one and must report it instead
    // of replacing it.
    f.CreateLink(ziel, link);
    EXPECT_TRUE(gemeldet(QStringLiteral("Bereits vorhanden:\r\n") + link));
    // Both paths get an "x". The link path is then free, so the box can come just from the missing
    // source and not from the check for an existing link.
    f.CreateLink(ziel + QStringLiteral("x"), link + QStringLiteral("x"));
    EXPECT_TRUE(gemeldet(QStringLiteral("Quelle nicht vorhanden:\r\n")));
}

// --- session manager

TEST_F(Fenster, SessionManagerZeigtDieRechteUndKlicksAendernNichts)
{
    anmelden("SACHBEARBEITER");
    frmSessionManager s(*ap);
    // Looks a rights box up by its index at the time of use, so the state after a click is read
    // fresh from the widget.
    auto recht = [&](int i) { return s.findChild<QCheckBox*>(QStringLiteral("chkRecht_") + QString::number(i)); };
    EXPECT_TRUE(recht(2)->isChecked()); // Krankenhäuser anzeigen
    EXPECT_FALSE(recht(3)->isChecked()); // Krankenhäuser verändern
    EXPECT_FALSE(recht(9)->isChecked()); // Termine verändern
    // The boxes display rights and do not edit them: after a click on a cleared box it must still
    // be cleared.
    recht(3)->click();
    EXPECT_FALSE(recht(3)->isChecked());
    ap->angemeldeteDialoge = {QStringLiteral("Terminplan")};
    // The list is filled by this call, so it has to follow the change to `angemeldeteDialoge`.
    s.DialogeAnzeigen();
    EXPECT_EQ(s.findChild<QListWidget*>(QStringLiteral("lstDialoge"))->count(), 1);
}

TEST_F(Fenster, SessionManagerOhneKrankenhausseiteAusserhalbKH)
{
    anmelden("ADMIN");
    // Set before the session manager is built, because its constructor decides which pages are
    // shown.
    ap->konfiguration.nutzerBereich = QStringLiteral("KK");
    frmSessionManager s(*ap);
    // A hidden tab keeps its index in a `QTabWidget`, so 2 still means the hospital page.
    EXPECT_FALSE(s.findChild<QTabWidget*>(QStringLiteral("sstBenutzer"))->isTabVisible(2));
}

// --- documents window

TEST_F(Fenster, DokumenteAusDemServerordnerAnzeigenUndSpeichern)
{
    anmelden("ADMIN");
    frmDokumente d(*ap);
    // Stands in for the machine's printer list, so the result does not depend on the computer
    // running the test. `druckerLesen()` then applies it: without a printer, the print button is
    // hidden.
    d.drucker = [] { return QStringList(); };
    d.druckerLesen();
    EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("cmdDrucken_1"))->isHidden());
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("lstDokumente"));
    ASSERT_GE(liste->count(), 1);
    liste->item(0)->setSelected(true);
    // Index 0 opens the selected documents, index 1 prints them. Opening means that the document
    // lands as a file in the client's program folder and its path is handed to the shell; the
    // checks below follow that path.
    d.cmdDrucken_Click(0);
    ASSERT_EQ(geöffnet.size(), 1);
    EXPECT_TRUE(QFileInfo(geöffnet[0]).size() > 0);
    EXPECT_TRUE(geöffnet[0].startsWith(ap->konfiguration.programmVerzeichnisClient));

    auto& akt = Arbeitsplatzaktionen::von(*ap);
    // An empty input stands for a cancelled dialog.
    akt.eingabe = [](const QString&, const QString&, const QString&) { return QString(); };
    d.cmdDokumenteSpeichern_Click(); // cancelled: nothing saved
    const QString ziel = ordner.filePath(QStringLiteral("kopie"));
    // Answers the path dialog and checks its texts on the way. The folder "kopie" does not exist
    // yet, so saving has to create it before the document is written under its list name.
    akt.eingabe = [&](const QString& prompt, const QString& titel, const QString&) {
        EXPECT_EQ(prompt, QStringLiteral("Pfadauswahl"));
        EXPECT_EQ(titel, QStringLiteral("Pfad"));
        return ziel;
    };
    d.cmdDokumenteSpeichern_Click();
    EXPECT_TRUE(QFileInfo::exists(ziel + QLatin1Char('/') + liste->item(0)->text()));
}

TEST_F(Fenster, DruckenGehtAnDenGewaehltenDrucker)
{
    anmelden("ADMIN");
    frmDokumente d(*ap);
    // The default printer is deliberately the second in the list. A result of "Etiketten" thus
    // shows that the default was chosen and not simply the first entry.
    d.drucker = [] { return QStringList {QStringLiteral("Buero"), QStringLiteral("Etiketten")}; };
    d.standardDrucker = [] { return QStringLiteral("Etiketten"); };
    QStringList aufträge;
    // Takes the place of the real print job: it records the printer and reports success if the
    // document file exists at that moment.
    d.druckauftrag = [&](const QString& datei, const QString& drucker) {
        aufträge << drucker;
        return QFileInfo::exists(datei);
    };
    d.druckerLesen();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("lstDokumente"));
    ASSERT_GE(liste->count(), 1);
    liste->item(0)->setSelected(true);
    d.cmdDrucken_Click(1);
    // Comparing the whole list also proves that one selected document gives exactly one job.
    EXPECT_EQ(aufträge, QStringList {QStringLiteral("Etiketten")});
}

// --- the client-update entries of both main windows

struct Fensterart
{
    // Becomes the suffix of the test's name and the text GoogleTest prints for the parameter.
    const char* name;
    // Builds the window on a workstation that is already logged in and returns it prepared, but
    // not shown.
    std::function<std::unique_ptr<QMainWindow>(Arbeitsplatz&)> neu;
};

// GoogleTest finds this function through the namespace of `Fensterart`, so it must stay beside the
// type. Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Fensterart& f, std::ostream* os)
{
    *os << f.name;
}

class BeideHauptfenster : public Fenster, public testing::WithParamInterface<Fensterart>
{
protected:
    // Built on `*ap`, so it must be destroyed before the workstation is.
    std::unique_ptr<QMainWindow> w;

    // The login comes first: the factory prepares the window at once, and that has to happen for
    // the logged-in user.
    void fensterAnlegen(const char* benutzer)
    {
        anmelden(benutzer);
        w = GetParam().neu(*ap);
    }
    // Looks the entry up by object name. Both main windows use the same names, which lets one test
    // body serve the two of them.
    QAction* eintrag(const char* name) const
    {
        QAction* a = w->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    /// Opens the program menu as the user does: its entries are refreshed first.
    void programmMenüÖffnen() const { Q_EMIT w->findChild<QMenu*>(QStringLiteral("mnuBenutzer"))->aboutToShow(); }
    // The window goes first, because the base's `TearDown()` destroys the workstation it was built
    // on and then ends the server.
    void TearDown() override
    {
        w.reset();
        Fenster::TearDown();
    }
};

TEST_P(BeideHauptfenster, UpdateSchalterRufenDieRoutinenUndDasMenueFolgtIhnen)
{
    fensterAnlegen("ADMIN");
    programmMenüÖffnen();
    EXPECT_EQ(eintrag("mnuClientUpdateAutomatisch")->text(), QStringLiteral("Automatisches Update (inaktiv)"));
    EXPECT_EQ(eintrag("mnuClientUseLocalAppData")->text(), QStringLiteral("Lokale Programmkopie (inaktiv)"));
    EXPECT_TRUE(eintrag("mnuClientUpdateAusführen")->isEnabled());
    EXPECT_TRUE(eintrag("mnuClientUpdateAutomatischAktiv")->isEnabled());
    EXPECT_FALSE(eintrag("mnuClientUpdateAutomatischDeaktiv")->isEnabled());
    EXPECT_TRUE(eintrag("mnuClientUpdateVersorgen")->text().startsWith(QStringLiteral("Client Update versorgen")));

    // The first trigger is declined and must change nothing; the second gets the fixture's Yes and
    // switches the local copy on.
    antworten = {Mb::No};
    eintrag("mnuClientUseLocalAppDataAktiv")->trigger();
    EXPECT_FALSE(ap->konfiguration.useLocalAppData);
    eintrag("mnuClientUseLocalAppDataAktiv")->trigger();
    EXPECT_TRUE(ap->konfiguration.useLocalAppData);
    // Switching the local program copy on brings the automatic update with it. The two settings
    // are coupled in the other direction too: switching the update off below also switches the
    // copy off.
    EXPECT_TRUE(ap->konfiguration.automatischUpdaten);

    // The texts and enabled states are refreshed as the menu opens, so it has to be opened again
    // before they are compared.
    programmMenüÖffnen();
    EXPECT_EQ(eintrag("mnuClientUpdateAutomatisch")->text(), QStringLiteral("Automatisches Update (aktiv)"));
    EXPECT_EQ(eintrag("mnuClientUseLocalAppData")->text(), QStringLiteral("Lokale Programmkopie (aktiv)"));
    EXPECT_FALSE(eintrag("mnuClientUseLocalAppDataAktiv")->isEnabled());
    EXPECT_TRUE(eintrag("mnuClientUseLocalAppDataDeaktiv")->isEnabled());
    eintrag("mnuClientUpdateAutomatischDeaktiv")->trigger();
    EXPECT_FALSE(ap->konfiguration.automatischUpdaten);
    EXPECT_FALSE(ap->konfiguration.useLocalAppData);
    EXPECT_TRUE(gemeldet(QStringLiteral("Das automatische Client Update wurde deaktiviert.")));
}

TEST_P(BeideHauptfenster, AufDemServerBleibenUpdateUndSchalterGesperrt)
{
    fensterAnlegen("ADMIN");
    // Set after the window was built, yet before the menu opens. The entries must therefore take
    // the value when they are refreshed, not at construction.
    ap->serverRechner = true;
    programmMenüÖffnen();
    EXPECT_FALSE(eintrag("mnuClientUpdateAusführen")->isEnabled());
    EXPECT_FALSE(eintrag("mnuClientUpdateAutomatisch")->isEnabled());
    EXPECT_FALSE(eintrag("mnuClientUseLocalAppData")->isEnabled());
}

TEST_P(BeideHauptfenster, SchliessenSchreibtDenGemerktenBenutzerZurueck)
{
    fensterAnlegen("WARTUNG");
    QList<std::pair<QString, Variant>> geschrieben;
    // Records the settings instead of storing them, so the number of writes can be checked as well
    // as the value.
    ap->einstellungSchreiben = [&](const QString& name, const Variant& wert) { geschrieben.append({name, wert}); };
    ap->gemerkterBenutzer = QStringLiteral("MEIER");
    // Closing must write the remembered name back exactly once, put it in the configuration too,
    // clear the remembered value and end the program once.
    w->close();
    ASSERT_EQ(geschrieben.size(), 1);
    EXPECT_EQ(geschrieben.first().first, QStringLiteral("UserName"));
    EXPECT_EQ(toText(geschrieben.first().second), QStringLiteral("MEIER"));
    EXPECT_EQ(ap->konfiguration.userName, QStringLiteral("MEIER"));
    EXPECT_TRUE(ap->gemerkterBenutzer.isEmpty());
    EXPECT_EQ(beendet, 1);
}

TEST_P(BeideHauptfenster, InfoZeigtDasInfofensterDesRahmensUndSchliessenEntlaedtEs)
{
    fensterAnlegen("ADMIN");
    ap->konfiguration.version = QStringLiteral("4.2");
    ap->konfiguration.versionDatum = QStringLiteral("01.02.2026");
    // Searches the loaded forms for the info box and gives null when none is loaded. The same
    // search thus proves that the box opened and, at the end, that it was unloaded.
    auto geladen = []() -> framework::dialog::frmInfo* {
        for (platform::ui::Form* f : platform::ui::Forms())
            if (auto* i = qobject_cast<framework::dialog::frmInfo*>(f))
                return i;
        return nullptr;
    };
    // The workstation program in the program folder: it carries the build's version, which the
    // server keeps for it, so the program line is the light green one of an up-to-date client.
    const QString programm = ap->konfiguration.programmVerzeichnisClient + QStringLiteral("kalVORI Tessaro Client");
    // The libraries-only build (the sanitizer pass) has no programs.
    if (!QFile::exists(QStringLiteral(TESSARO_BIN_DIR "/kalVORI Tessaro Client")))
        GTEST_SKIP() << "Das Programm kalVORI Tessaro Client ist in diesem Build nicht gebaut.";
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_BIN_DIR "/kalVORI Tessaro Client"), programm));
    // This and the session below are static state of the dialog framework, shared beyond this
    // test. They must be set before the box opens and reset at the end, not least because the
    // session refers to this test's `ap`.
    framework::dialog::kalVORITesDialog::ProgrammName = QStringLiteral("kalVORI Tessaro Client");
    // The box reads the server's versions through the workstation's session class.
    framework::dialog::kalVORITesDialog::Sitzung = std::make_shared<LocalSession>(*ap);
    eintrag("mnuInfo")->trigger();
    framework::dialog::frmInfo* info = geladen();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->findChild<platform::ui::Label*>(QStringLiteral("lblVersion"))->Caption(),
        QStringLiteral("Version 4.2 vom 01.02.2026"));
    // Called directly, so the test does not depend on the window really being activated in a
    // headless run.
    info->Form_Activate(); // the box becoming the active window
    const QString version = platform::os::fileVersion(programm);
    // Rules out that the comparisons below succeed merely because both sides carry the empty
    // version 0.0.0.0.
    EXPECT_NE(version, QStringLiteral("0.0.0.0"));
    auto* anwendung = info->findChild<platform::ui::Label*>(QStringLiteral("lblAnwendung"));
    // The file on disk has no extension; the label adds ".exe" to the name. Client and server
    // version must be the same text here, which is what makes the line light green.
    EXPECT_EQ(anwendung->Caption(),
        QStringLiteral("kalVORI Tessaro Client.exe\r\nVersion  ") + version
            + QStringLiteral("\r\nVersion auf dem Server  ") + version);
    EXPECT_EQ(anwendung->BackColor(), framework::dialog::frmInfo::Hellgrün);
    EXPECT_TRUE(info->findChild<platform::ui::Label*>(QStringLiteral("lblProxy"))
                    ->Caption()
                    .endsWith(QStringLiteral("Version auf dem Server:  ") + version));
    EXPECT_TRUE(meldungen.isEmpty());
    // Closing the main window must also unload the info box, although the box was not closed
    // itself.
    w->close();
    EXPECT_EQ(geladen(), nullptr);
    framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
}

TEST_P(BeideHauptfenster, HilfemenueZeigtDatenbankProtokollUndFernwartung)
{
    fensterAnlegen("ADMIN");
    ap->konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
    QStringList texte;
    auto* hilfe = w->findChild<QMenu*>(QStringLiteral("mnuHilfe"));
    ASSERT_NE(hilfe, nullptr);
    // Emits the signal that opening the menu would send, so that its entries are brought up to
    // date before they are read.
    Q_EMIT hilfe->aboutToShow();
    for (QAction* a : hilfe->actions())
        texte.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    // The database name is asked from the server rather than written into the test. It is checked
    // for content first, since an empty text would make the comparison below meaningless.
    const QString dbms = toText(ap->serverMethode(QStringLiteral("GetDBMS")));
    EXPECT_FALSE(dbms.isEmpty());
    // Positions 0 to 6 are fixed. Position 7 is left out of the comparison, and `mid(8)` runs to
    // the end, so database and protocol must be the last two of ten entries.
    EXPECT_EQ(texte.mid(0, 7),
        (QStringList {QStringLiteral("&Anleitung"),
            QStringLiteral("&Info..."),
            QStringLiteral("-"),
            QStringLiteral("Fernwartungstool - Starten"),
            QStringLiteral("Fernwartungstool - Download"),
            QStringLiteral("Stammdaten - Download"),
            QStringLiteral("-")}));
    EXPECT_EQ(texte.mid(8), (QStringList {dbms, QStringLiteral("NCACN_IP_TCP")}));
    EXPECT_EQ(eintrag("mnuAnleitung")->shortcut(), QKeySequence(Qt::Key_F1));
    // No remote-maintenance tool in the program folder: the entry stays disabled.
    EXPECT_FALSE(eintrag("mnuFernwartung")->isEnabled());

    eintrag("mnuStammdatenDownLoad")->trigger();
    // The download goes through the workstation's shell callback, which the fixture records; no
    // browser is started.
    EXPECT_EQ(geöffnet, QStringList {Arbeitsplatzaktionen::von(*ap).stammdatenAdresse});
}

TEST_P(BeideHauptfenster, UeberfaelligeAuftraegeZaehlenUndLoeschen)
{
    fensterAnlegen("ADMIN");
    namespace s = platform::server;
    s::Datenbank& db = s::Server::instanz().db();
    // Inserts a job planned `tageZurück` days before now and returns its number. `schreiben`
    // brings the date into the form the database stores, so the server's own date comparison
    // applies to it.
    const auto auftrag = [&](int tageZurück, const char* status) {
        const qint32 nr = db.neueNummer(QStringLiteral("Auftrag"));
        db.ausführen(QStringLiteral("INSERT INTO \"Auftrag\" (\"Nummer\", \"Timeout\", \"PlanZeitpunkt\", \"Status\") "
                                    "VALUES (?, ?, ?, ?)"),
            {qlonglong(nr),
                60,
                db.schreiben(
                    Variant::date(toOADate(QDateTime::currentDateTime().addDays(-tageZurück))), s::Spaltentyp::Date),
                QString::fromUtf8(status)});
        return nr;
    };
    // The one job that is both waiting ("W") and older than today. The two that follow each miss
    // one of these conditions, so the count must be 1.
    const qint32 alt = auftrag(3, "W");
    auftrag(3, "F"); // finished jobs do not count
    auftrag(0, "W"); // nor do jobs of today
    // The two window classes are not reached through a common base with this method, so the cast
    // picks the right one; the suite creates no third kind.
    if (auto* d = dynamic_cast<frmDialog*>(w.get()))
        d->AlteAufträgeErmitteln();
    else
        dynamic_cast<frmClientNeu*>(w.get())->AlteAufträgeErmitteln();
    QAction* menü = eintrag("mnuAufträge");
    EXPECT_TRUE(menü->isVisible());
    EXPECT_EQ(menü->text(), QStringLiteral("AlteAufträge/1"));

    antworten = {Mb::Yes};
    menü->trigger();
    // Asks the database for the row itself, so the check does not rest on the menu text. With the
    // job deleted, no overdue one is left and the entry hides again.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" WHERE \"Nummer\" = ?"), {alt});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_FALSE(menü->isVisible());
}

// Runs every test of the suite once per main window. Both factories call `FormAufbereiten()`
// before returning, so the tests start from a prepared window.
INSTANTIATE_TEST_SUITE_P(Fenster,
    BeideHauptfenster,
    testing::Values(Fensterart {"Werkzeugleisten",
                        [](Arbeitsplatz& ap) -> std::unique_ptr<QMainWindow> {
                            auto f = std::make_unique<frmDialog>(ap);
                            f->FormAufbereiten();
                            return f;
                        }},
        Fensterart {"Senkrecht",
            [](Arbeitsplatz& ap) -> std::unique_ptr<QMainWindow> {
                auto f = std::make_unique<frmClientNeu>(ap);
                f->FormAufbereiten();
                return f;
            }}),
    [](const testing::TestParamInfo<Fensterart>& i) { return std::string(i.param.name); });

TEST_F(Fenster, LocalAppDataSchalterBeschriftenDasProgrammordnerLabel)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* bin = f.findChild<QLabel*>(QStringLiteral("lblKalvoriBin"));
    // The shared program folder by a plain name, no Windows path.
    EXPECT_EQ(bin->text(), QStringLiteral("Programmordner"));
    // Applies to the next box alone; the two switches after it are confirmed by the fixture's Yes.
    antworten = {Mb::No};
    f.menü(QStringLiteral("mnuClientUseLocalAppDataAktiv"))->trigger();
    EXPECT_EQ(bin->text(), QStringLiteral("Programmordner")); // declined: still the program folder
    f.menü(QStringLiteral("mnuClientUseLocalAppDataAktiv"))->trigger();
    EXPECT_EQ(bin->text(), QStringLiteral("App"));
    // The label has to follow the switch at once: no menu is reopened and the window is not
    // prepared again in between.
    f.menü(QStringLiteral("mnuClientUseLocalAppDataDeaktiv"))->trigger();
    EXPECT_EQ(bin->text(), QStringLiteral("Programmordner"));
}

TEST_F(Fenster, VersorgenFragtUndDasWartungslabelFolgtDerAntwort)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* label = f.findChild<QLabel*>(QStringLiteral("lblClientVersorgenWartung"));
    antworten = {Mb::No};
    f.menü(QStringLiteral("mnuClientUpdateVersorgen"))->trigger();
    EXPECT_TRUE(gemeldet(QStringLiteral("Soll das Versorgen der Clients eingeplant werden?")));
    // After No the maintenance label stays; after the confirmed scheduling below it is hidden.
    EXPECT_FALSE(label->isHidden());
    // Both entries ask the same question, so the first box must be removed before the second one
    // can be proved.
    meldungen.clear();
    f.menü(QStringLiteral("mnuClientVorlageVersorgen"))->trigger(); // Yes: scheduled at the server
    EXPECT_TRUE(gemeldet(QStringLiteral("Soll das Versorgen der Clients eingeplant werden?")));
    EXPECT_TRUE(label->isHidden());
}

TEST_F(Fenster, MandantenlisteZeigtIkUndNameDerKrankenhaeuser)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* liste = f.findChild<QComboBox*>(QStringLiteral("cmbMandanten"));
    auto* feld = f.findChild<QLineEdit*>(QStringLiteral("txtMandanten"));
    ASSERT_TRUE(liste && feld);
    // Collects the text of the single field and all entries of the list, so the check works
    // whichever of the two the window fills.
    QStringList einträge {feld->text()};
    for (int i = 0; i < liste->count(); ++i)
        einträge << liste->itemText(i);
    bool gefunden = false;
    for (const QString& e : einträge) {
        // "IK; Name": an IK of nine digits before the separator, a name after it.
        if (e.isEmpty())
            continue;
        // For example "123456789; Haus" matches, while eight digits or a missing name do not.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{9}; .+$")).match(e).hasMatch()) << e.toStdString();
        gefunden = true;
    }
    // Without this the test would pass if no client were shown at all, because empty entries are
    // skipped.
    EXPECT_TRUE(gefunden);
}

// --- the status light over the server's processing states

struct Statuszeile
{
    // Written to "Typ". The value must not be "Meldung", or the update of the demo state's dates
    // would change this row as well.
    const char* typ;
    bool abgeschlossen;
    int unterdrückt;
    // "S" in the cases for sent files, "E" in those for received ones.
    const char* richtung;
    int standArt; ///< 0: no processing step; else the step's kind, with "MitSendeAuftrag"
};

struct Ampelfall
{
    const char* name;
    // Rows added to the demo's own state; an empty list tests that state alone.
    std::vector<Statuszeile> zeilen;
    int erstelltVorTagen; ///< the age of the demo's "Meldung" state
    // Counted back from today like the creation age, but independent of it, so that the two dates
    // can be tested apart.
    int ausprägungVorTagen; ///< the date in its "Ausprägung2"
    qint32 farbe;
};

class StatusAmpelNachStand : public Fenster, public testing::WithParamInterface<std::tuple<Ampelfall, const char*>>
{
protected:
    // Inserts one current processing state and, if wanted, a single step for it. It needs the
    // running server, whose database it uses directly.
    static void zeileEinfügen(const Statuszeile& z)
    {
        namespace s = platform::server;
        s::Datenbank& db = s::Server::instanz().db();
        const qint32 nr = db.neueNummer(QStringLiteral("VerarbeitungsStatus"));
        db.ausführen(QStringLiteral("INSERT INTO \"VerarbeitungsStatus\" (\"Nummer\", \"IK\", \"Typ\", "
                                    "\"IstAbgeschlossen\", \"IstAktuell\", \"AnzahlUnterdrückt\", \"Richtung\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {qlonglong(nr),
                QStringLiteral("260100013"),
                QString::fromUtf8(z.typ),
                db.schreiben(Variant(z.abgeschlossen), s::Spaltentyp::Boolean),
                db.schreiben(Variant(true), s::Spaltentyp::Boolean),
                z.unterdrückt,
                QString::fromUtf8(z.richtung)});
        // Kind 0 leaves the state without a step row.
        if (z.standArt == 0)
            return;
        // "NummerVS" carries the number of the state inserted above, which ties the step to it;
        // the step gets a number of its own.
        db.ausführen(QStringLiteral("INSERT INTO \"VerarbeitungsStand\" (\"Nummer\", \"NummerVS\", \"Art\", "
                                    "\"Ausprägung\") VALUES (?, ?, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("VerarbeitungsStand"))),
                qlonglong(nr),
                z.standArt,
                QStringLiteral("MitSendeAuftrag")});
    }
};

// The same rules for a user of all clients and one of a single client (whose conditions carry
// the client's institution codes).
TEST_P(StatusAmpelNachStand, FarbeDerLampe)
{
    const auto& [f, benutzer] = GetParam();
    anmelden(benutzer);
    // `SetUp()` has removed all states but "Meldung", so the colour depends just on these rows and
    // on the dates set next.
    for (const Statuszeile& z : f.zeilen)
        zeileEinfügen(z);
    namespace s = platform::server;
    s::Datenbank& db = s::Server::instanz().db();
    const QDate heute = QDate::currentDate();
    // The creation date goes into a date column, while "Ausprägung2" takes the day as text in the
    // form dd.MM.yyyy. The condition on "Typ" keeps the rows inserted above as they are.
    db.ausführen(QStringLiteral("UPDATE \"VerarbeitungsStatus\" SET \"ErstellDatum\" = ?, \"Ausprägung2\" = ? "
                                "WHERE \"Typ\" = 'Meldung'"),
        {db.schreiben(Variant::date(toOADate(heute.addDays(-f.erstelltVorTagen))), s::Spaltentyp::Date),
            heute.addDays(-f.ausprägungVorTagen).toString(QStringLiteral("dd.MM.yyyy"))});
    EXPECT_EQ(Arbeitsplatzaktionen::von(*ap).StatusAmpel(Variant::missing()), f.farbe);
}

// Joins case and user, as in "Demodaten_ADMIN". Test names must be unique and may hold letters,
// digits and underscores, hence the spelling without umlauts in the case names.
std::string ampelfallName(const testing::TestParamInfo<std::tuple<Ampelfall, const char*>>& i)
{
    return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param);
}

// Ten cases times two users give 20 tests. Neighbouring cases mark the limits: a day of one day
// ago in "Ausprägung2" is still green, two days are red, and a state created yesterday is red. For
// "DateiKP", direction "S" with step kind 2 gives yellow; changing either the direction or the
// kind gives green.
INSTANTIATE_TEST_SUITE_P(Fenster,
    StatusAmpelNachStand,
    testing::Combine(testing::Values(Ampelfall {"Demodaten", {}, 0, 0, Farbe::Grün},
                         Ampelfall {"OffenerStand", {{"Datei", false, 0, "E", 0}}, 0, 0, Farbe::Rot},
                         Ampelfall {"MeldungVonGestern", {}, 1, 1, Farbe::Rot},
                         Ampelfall {"AuspraegungVonGestern", {}, 0, 1, Farbe::Grün},
                         Ampelfall {"AuspraegungVorZweiTagen", {}, 0, 2, Farbe::Rot},
                         Ampelfall {"OffeneNegativliste", {{"NTV", false, 0, "E", 0}}, 0, 0, Farbe::Gelb},
                         Ampelfall {"UnterdruecktesZertifikat", {{"Zertifikat", true, 2, "E", 0}}, 0, 0, Farbe::Gelb},
                         Ampelfall {"SendedateiMitSendeauftrag", {{"DateiKP", true, 1, "S", 2}}, 0, 0, Farbe::Gelb},
                         Ampelfall {"SendedateiOhneSendeauftrag", {{"DateiKP", true, 1, "S", 1}}, 0, 0, Farbe::Grün},
                         Ampelfall {"EmpfangsdateiMitSendeauftrag", {{"DateiKP", true, 1, "E", 2}}, 0, 0, Farbe::Grün}),
        testing::Values("ADMIN", "SACHBEARBEITER")),
    ampelfallName);

// --- vertical window

TEST_F(Fenster, SenkrechtesFensterZeigtEintraegeDerModulliste)
{
    anmelden("ADMIN");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    // Which entries appear depends on the module list, so the test asks for at least one among the
    // indices 0 to 77 and names just those that must stay hidden.
    int sichtbar = 0;
    for (int i = 0; i <= 77; ++i)
        sichtbar += c.eintragSichtbar(i) ? 1 : 0;
    EXPECT_GT(sichtbar, 0);
    for (int i : {4, 5, 8, 10, 11})
        EXPECT_FALSE(c.eintragSichtbar(i)) << i;
    EXPECT_GE(c.tabHöheTwips(), 495);
}

TEST_F(Fenster, SenkrechtesFensterKommtNachVorneUndDasWerkzeugleistenfensterBleibtVerborgen)
{
    anmelden("ADMIN");
    ap->anzeigeTyp = 3;
    frmDialog verborgen(*ap);
    // Marks the toolbar window as merely loaded. It exists beside the vertical one, but must
    // neither come to the front nor end the program.
    verborgen.nurGeladen(true);
    frmClientNeu c(*ap);
    // Bringing the main window forward must show the vertical window, although `show()` was never
    // called on it here.
    ap->oberflaeche.hauptfensterNachVorne();
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(verborgen.isVisible());
    // Unloading the hidden window does not end the workstation.
    EXPECT_TRUE(verborgen.Entladen());
    EXPECT_EQ(beendet, 0);
}

TEST_F(Fenster, BildschirmfotosBeiderHauptfensterNachDerDemoAnmeldung)
{
    anmelden("WARTUNG");
    // Lies beside the program folder and not in the test's temporary folder, so the pictures
    // remain after the run.
    const QString ziel = QStringLiteral(TESSARO_BIN_DIR) + QStringLiteral("/../screenshots/");
    QDir().mkpath(ziel);
    {
        // Each window lives in its own block, so the toolbar window is destroyed before the
        // vertical one is built.
        ap->anzeigeTyp = 2;
        frmDialog f(*ap);
        f.setWindowTitle(Arbeitsplatzaktionen::von(*ap).FensterTitelSetzen());
        f.show();
        f.FormAufbereiten();
        f.Aktivieren();
        EXPECT_TRUE(f.grab().save(ziel + QStringLiteral("frmDialog.png")));
    }
    {
        frmClientNeu c(*ap);
        c.show();
        c.FormAufbereiten();
        c.Aktivieren();
        // Selects the first page explicitly, so the picture does not depend on which tab the
        // preparation left open.
        c.tabDialogarbeitsplatz()->setCurrentIndex(0);
        EXPECT_TRUE(c.grab().save(ziel + QStringLiteral("frmClientNeu.png")));
    }
}

} // namespace
