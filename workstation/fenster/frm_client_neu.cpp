// SPDX-License-Identifier: GPL-3.0-or-later

#include "workstation/fenster/frm_client_neu.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/os/process.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/fenster_rahmen.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/satz_zeilen.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/bilder.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/hauptfenster_tabellen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace workstation;
using namespace platform::automation;

namespace
{
// Runs the narrow main window of the workstation, with its three tabs for data entries,
// configuration entries and server processes. The constructor builds every widget hidden or
// neutral; `FormAufbereiten` then asks the server which modules exist and places the matching
// entries, and each activation after login fills in what depends on the user. Clicks, menu entries
// and the check timer go through `abfangen`, so a failing server call ends in a message. The
// process page is refreshed by its tab, its button and the check timer, and it depends on the
// process object in `m_akt`. Every way of ending sets `m_entladen` and clears the two callbacks
// that point back to this window.
constexpr int Twips = 15;
// The least width in pixels; `BreiteAnpassen` may widen the window beyond it.
constexpr int FensterBreite = 270;
// The first part of the server's member names, in the order of the rows on the process page. A
// verb is appended to call one: row 1 with "Anhalten" gives "TerminplanAnhalten".
const char* const stämme[4]
    = {"KommunikationKrankenhaus", "Terminplan", "KommunikationKrankenkasse", "Datenfernübertragung"};

// Gives the table entry with this index, or nullptr when the table has none, so callers have to
// check the result.
const ClientEintrag* eintragMit(int index)
{
    for (const ClientEintrag& e : clientEinträge())
        if (e.index == index)
            return &e;
    return nullptr;
}
} // namespace

// Compares without regard to case and takes the first entry that lists the module. An unknown
// module gives -1, which `eintragÜberspringen` uses to drop the row.
int workstation::EintragZuModul(const QString& modul)
{
    for (const ClientEintrag& e : clientEinträge())
        for (const QString& m : e.module)
            if (m.compare(modul, Qt::CaseInsensitive) == 0)
                return e.index;
    return -1;
}

// Decides which module rows get no entry: unknown modules, those marked "N" and certain families
// of names. The tests on `z.name` itself respect case, while those on `gross` do not, so a name
// ending in "Gruppe 302" is skipped however it is written.
bool workstation::eintragÜberspringen(const ModulZeile& z)
{
    if (z.eintrag < 0 || z.name.startsWith(QLatin1String("KKS ")) || z.anzeigen == QLatin1String("N"))
        return true;
    const QString gross = z.name.toUpper();
    return z.name.contains(QLatin1String(" 105")) || gross.contains(QLatin1String("L4-L5"))
        || gross.contains(QLatin1String("GRUPPE 302")) || gross.contains(QLatin1String("DATEIENLEISTUNGSERBRINGER"));
}

frmClientNeu::frmClientNeu(Arbeitsplatz& ap, QWidget* parent)
    : QMainWindow(parent)
    , m_ap(ap)
    , m_akt(Arbeitsplatzaktionen::von(ap))
{
    setObjectName(QStringLiteral("frmClientNeu"));
    setWindowTitle(QStringLiteral("Dialogarbeitsplatz"));
    // A fixed border without a maximise button (clearing only its hint kept the button).
    platform::ui::OhneMaximierenKnopf(this);
    // Has to come first, because everything below looks up menus, tabs and fields that are created
    // there.
    aufbauen();

    // Loading
    if (toBoolean(m_ap.serverEigenschaft(QStringLiteral("ProzessAnzeige")))) {
        bool istCorba = false;
        m_akt.prozesse = m_ap.ServerObjektHolen(QStringLiteral("Prozesse"), false, istCorba);
    } else {
        // A missing process object and a hidden process tab go together: the routines that fill
        // the page return at once when the object is null.
        m_akt.prozesse.reset();
        m_tab->setTabVisible(2, false);
    }
    // Type 1 ticks the single-line entry and type 3 the individual one. Any other type except 0
    // ticks the two-line entry, so 2 and 4 both do, while 0 ticks none.
    const int typ = m_ap.anzeigeTyp;
    menü(QStringLiteral("mnuAnzeigekalVORITes"))->setChecked(typ == 1);
    menü(QStringLiteral("mnuAnzeigekalVORITesIndividuell"))->setChecked(typ == 3);
    menü(QStringLiteral("mnuAnzeigekalVORITesZweizeilig"))->setChecked(typ != 0 && typ != 1 && typ != 3);
    menü(QStringLiteral("mnuAnzeigeMeldung"))
        ->setChecked(toBoolean(m_ap.serverEigenschaft(QStringLiteral("ÜberMeldungenInformieren"))));
    txtPatchLevel->setVisible(m_akt.istWartung());
    // Read before the two lines below, which copy the text into the field and into the help menu.
    // The field is shown only in maintenance, the menu entry regardless of it.
    m_akt.PatchLevelLesen();
    txtPatchLevel->setText(m_akt.patchLevel);
    menü(QStringLiteral("mnuPatchLevel"))->setText(m_akt.patchLevel);
    AlteAufträgeErmitteln();
    KKNADErhaltenAnzeigen();
    m_ap.hauptfensterBereit = true;
    // Selecting the tab fires `currentChanged`, whose handler reads the server only when the user
    // is logged in.
    if (m_tab->isTabVisible(2))
        m_tab->setCurrentIndex(2);
    // The top left corner of the screen, with its title bar: the frame is placed, not the
    // client area (which left the title bar off the screen).
    rahmenObenLinks(this);
    // The caller only leaves a tag and starts the timer; the closing itself happens a second later
    // from the event loop, in `timProzeßClose_Timer`. The tag has to be set before the start.
    m_ap.oberflaeche.schliessTimer = [this](const QString& tag) {
        m_timProzeßClose->setProperty("Tag", tag);
        m_timProzeßClose->start();
    };
    // This window is the main window: the toolbar window loaded beside it stays hidden.
    m_ap.oberflaeche.hauptfensterNachVorne = [this] {
        show();
        raise();
        activateWindow();
    };
}

// Unloading clears the callbacks itself, so this matters for a window that is destroyed without
// having been unloaded. Both callbacks hold `this`.
frmClientNeu::~frmClientNeu()
{
    // The workstation must not reach a window that is gone through the main-form reference.
    if (!m_entladen) {
        m_ap.oberflaeche.schliessTimer = {};
        m_ap.oberflaeche.hauptfensterNachVorne = {};
    }
}

// The common wrapper for handlers of this window. Code that throws an `AutomationError` outside it
// needs its own catch.
void frmClientNeu::abfangen(const std::function<void()>& handler)
{
    ereignisAusführen(m_ap, handler);
}

qint64 frmClientNeu::FensterProzessId(const QWidget* fenster)
{
    // Every window this program shows belongs to its own process.
    Q_UNUSED(fenster);
    return platform::os::currentProcessId();
}

// Finds an action by the object name it was filed under. An unknown name gives nullptr, and most
// callers use the result directly, so a renamed entry has to be renamed at every lookup too.
QAction* frmClientNeu::menü(const QString& name) const
{
    return m_menü.value(name);
}

// Builds pages, entries, timers and menus in an order that matters: the pages are the parents of
// the entries, the insurer copies read captions from existing entries, and menu lookups work only
// after the action has been filed in `m_menü`.
void frmClientNeu::aufbauen()
{
    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("tabDialogarbeitsplatz"));
    const char* titel[3] = {"Daten", "Konfig", "Prz"};
    for (int i = 0; i < 3; ++i) {
        m_seiten[size_t(i)] = new QWidget;
        m_tab->addTab(m_seiten[size_t(i)], QString::fromUtf8(titel[i]));
    }
    setCentralWidget(m_tab);
    for (const ClientEintrag& e : clientEinträge()) {
        // Page 1 takes the entries marked 'K'; all others go to page 0.
        QWidget* seite = m_seiten[e.seite == 'K' ? 1 : 0];
        auto* bild = new QToolButton(seite);
        bild->setObjectName(QStringLiteral("imgButton_") + QString::number(e.index));
        bild->setIcon(eintragsBild(e.index));
        bild->setAutoRaise(true);
        auto* label = new KlickLabel(QString::fromUtf8(e.caption), seite);
        label->setObjectName(QStringLiteral("lblButton_") + QString::number(e.index));
        // Picture and label stay hidden until `EinträgeAnordnen` finds a module for them.
        bild->hide();
        label->hide();
        imgButton[e.index] = bild;
        lblButton[e.index] = label;
        // Copied for the handlers, since the loop's reference ends with the pass. The outer lambda
        // is the slot, the inner one the work that `abfangen` guards.
        const int index = e.index;
        connect(
            bild, &QToolButton::clicked, this, [this, index] { abfangen([this, index] { EintragStarten(index); }); });
        connect(
            label, &KlickLabel::geklickt, this, [this, index] { abfangen([this, index] { EintragStarten(index); }); });
    }
    // The insurer side shows the data centre and the DAV crosswise: copies that start the
    // program of the entry they copy.
    auto kopie = [&](QToolButton*& bild, KlickLabel*& label, const char* name, int eintrag) {
        bild = new QToolButton(m_seiten[1]);
        bild->setObjectName(QStringLiteral("imgButton") + QString::fromUtf8(name));
        bild->setIcon(eintragsBild(eintrag));
        bild->setAutoRaise(true);
        // Takes its caption from the original label, so that entry has to exist already. The copy
        // is hidden at first; `Aktivieren` places and shows it.
        label = new KlickLabel(lblButton[eintrag]->text(), m_seiten[1]);
        label->setObjectName(QStringLiteral("lblButton") + QString::fromUtf8(name));
        bild->hide();
        label->hide();
        connect(bild, &QToolButton::clicked, this, [this, eintrag] {
            abfangen([this, eintrag] { EintragStarten(eintrag); });
        });
        connect(label, &KlickLabel::geklickt, this, [this, eintrag] {
            abfangen([this, eintrag] { EintragStarten(eintrag); });
        });
    };
    kopie(imgButtonRZKK, lblButtonRZKK, "RZKK", 68);
    kopie(imgButtonDAVKK, lblButtonDAVKK, "DAVKK", 59);
    for (int i = 0; i < 3; ++i) {
        imgRouting[size_t(i)] = new QToolButton(m_seiten[size_t(i)]);
        imgRouting[size_t(i)]->setObjectName(QStringLiteral("imgRouting_") + QString::number(i));
        imgRouting[size_t(i)]->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
        imgRouting[size_t(i)]->setAutoRaise(true);
        // A first position for the narrowest window, at 240 pixels from the left. `BreiteAnpassen`
        // moves the button when the window grows.
        imgRouting[size_t(i)]->setGeometry(FensterBreite - 30, 4, 22, 22);
        connect(imgRouting[size_t(i)], &QToolButton::clicked, this, [this] {
            abfangen(
                [this] { m_ap.ModulStarten(219, Variant(QStringLiteral("Dialogarbeitsplatz")), Variant::missing()); });
        });
    }
    prozessSeiteAufbauen(m_seiten[2]);
    m_timCheckServer = new QTimer(this);
    m_timCheckServer->setObjectName(QStringLiteral("timCheckServer"));
    // One minute between checks. Creating the timer does not start it.
    m_timCheckServer->setInterval(60000);
    m_timProzeßClose = new QTimer(this);
    m_timProzeßClose->setObjectName(QStringLiteral("timProzeßClose"));
    m_timProzeßClose->setInterval(1000);
    // The login switches the message timer off; this window never switches it on.
    m_timMeldung = new QTimer(this);
    m_timMeldung->setObjectName(QStringLiteral("timMeldung"));
    m_timMeldung->setInterval(1500);
    // A tick that fails leaves the check timer off, as its work switched it off.
    connect(m_timCheckServer, &QTimer::timeout, this, [this] { abfangen([this] { timCheckServer_Timer(); }); });
    connect(m_timProzeßClose, &QTimer::timeout, this, &frmClientNeu::timProzeßClose_Timer);

    QMenuBar* leiste = menuBar();
    auto menüAnlegen = [&](const char* name, const char* caption) {
        QMenu* m = leiste->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        // The menu's own action is filed under the menu's name, so `menü` can hide or show a whole
        // menu in the same way as an entry.
        m_menü.insert(QString::fromUtf8(name), m->menuAction());
        return m;
    };
    auto eintrag = [&](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        m_menü.insert(a->objectName(), a);
        return a;
    };
    QMenu* ts = menüAnlegen("mnuBenutzer", "&TS");
    platform::ui::AktionVerbinden(eintrag(ts, "mnuStammdaten", "&Stammdaten"), this, [this] {
        abfangen([this] { m_ap.ModulStarten(214, Variant::missing(), Variant::missing()); });
    });
    menü(QStringLiteral("mnuStammdaten"))->setVisible(false);
    // Files its entries in the same hash as this window's own menus. The update menu looks them up
    // there at each opening, so `m_menü` has to be a member and not a local.
    clientUpdateMenüAufbauen(ts, m_ap, m_menü);
    ts->addSeparator();
    platform::ui::AktionVerbinden(eintrag(ts, "mnuBeenden", "Be&enden"), this, [this] { Entladen(); });
    QMenu* anzeige = menüAnlegen("mnuAnzeige", "&Anzeige");
    // Check marks only: the display type of this window is fixed by the login.
    for (const auto& [name, caption] : {std::pair {"mnuAnzeigekalVORITes", "&Tessaro Server (einzeilig)"},
             std::pair {"mnuAnzeigekalVORITesZweizeilig", "Tessaro Server (&zweizeilig)"},
             std::pair {"mnuAnzeigekalVORITesIndividuell", "Tessaro Server (individuell)"},
             std::pair {"mnuAnzeigeMeldung", "über neue &Meldungen informieren"}}) {
        QAction* a = eintrag(anzeige, name, caption);
        a->setCheckable(true);
        // Qt has already toggled the action when the handler runs, so `an` is the new state, and
        // setting the opposite restores the old one. A click on a ticked entry arrives as false
        // and is set back to true.
        platform::ui::AktionVerbinden(a, a, [a](bool an) { a->setChecked(!an); });
    }
    QAction* passwort = leiste->addAction(QStringLiteral("&Passwort"));
    passwort->setObjectName(QStringLiteral("mnuPasswort"));
    m_menü.insert(passwort->objectName(), passwort);
    platform::ui::AktionVerbinden(passwort, this, [this] {
        abfangen([this] {
            // The password window is reached through a function that may not be set; then the
            // click does nothing.
            if (m_akt.kennwortFenster)
                m_akt.kennwortFenster(QString());
        });
    });
    QAction* aufträge = leiste->addAction(QString());
    aufträge->setObjectName(QStringLiteral("mnuAufträge"));
    // Shown by `AlteAufträgeErmitteln` once there are overdue jobs.
    aufträge->setVisible(false);
    m_menü.insert(aufträge->objectName(), aufträge);
    platform::ui::AktionVerbinden(aufträge, this, [this] { abfangen([this] { mnuAufträge_Click(); }); });
    QMenu* hilfe = menüAnlegen("mnuHilfe", "&Hilfe");
    platform::ui::AktionVerbinden(eintrag(hilfe, "mnuAnleitung", "&Anleitung"), this, [this] {
        abfangen(
            [this] { m_akt.HilfeAnzeigen(QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm")); });
    });
    menü(QStringLiteral("mnuAnleitung"))->setShortcut(Qt::Key_F1);
    platform::ui::AktionVerbinden(
        eintrag(hilfe, "mnuInfo", "&Info..."), this, [this] { abfangen([this] { InfoZeigen(m_ap); }); });
    hilfe->addSeparator();
    platform::ui::AktionVerbinden(eintrag(hilfe, "mnuFernwartung", "Fernwartungstool - Starten"), this, [this] {
        abfangen([this] { m_akt.FernwartungstoolStarten(); });
    });
    platform::ui::AktionVerbinden(eintrag(hilfe, "mnuFernwartungDownLoad", "Fernwartungstool - Download"),
        this,
        [this] { abfangen([this] { m_akt.FernwartungstoolHerunterladen(); }); });
    platform::ui::AktionVerbinden(eintrag(hilfe, "mnuStammdatenDownLoad", "Stammdaten - Download"), this, [this] {
        abfangen([this] { m_akt.DokumentÖffnenOderMelden(m_akt.stammdatenAdresse); });
    });
    hilfe->addSeparator();
    // Information entries without an action.
    eintrag(hilfe, "mnuPatchLevel", "Servicepack");
    eintrag(hilfe, "mnuDatenBank", "DatenBank");
    eintrag(hilfe, "mnuProtokoll", "Protokoll");
    connect(hilfe, &QMenu::aboutToShow, this, [this] { abfangen([this] { mnuHilfe_Öffnen(); }); });
    QMenu* wartung = menüAnlegen("mnuWartung", "Wartung");
    platform::ui::AktionVerbinden(eintrag(wartung, "mnuDBZugang", "DBZugang"), this, [this] {
        abfangen([this] { m_ap.ModulStarten(223, Variant::missing(), Variant::missing()); });
    });
    platform::ui::AktionVerbinden(eintrag(wartung, "mnuVerzeichnisVersorgen", "Client Update versorgen"), this, [this] {
        abfangen([this] { m_ap.VerzeichnisVersorgenEinplanen(); });
    });
    platform::ui::AktionVerbinden(eintrag(wartung, "mnuVerfahrenÜbersetzen", "Verfahren übersetzen"), this, [this] {
        abfangen([this] { m_akt.VerfahrenÜbersetzenEinplanen(); });
    });
    // Hidden until `FormAufbereiten` knows whether this is a maintenance session.
    menü(QStringLiteral("mnuWartung"))->setVisible(false);
    menü(QStringLiteral("mnuDBZugang"))->setEnabled(false);
    // The folder is looked at on each opening of the menu, so a program copied there later is
    // noticed without a restart. Once enabled, the entry stays enabled.
    connect(wartung, &QMenu::aboutToShow, this, [this] {
        if (!programmDatei(m_ap.konfiguration.programmVerzeichnisClient, QStringLiteral("DBZugang.exe")).isEmpty())
            menü(QStringLiteral("mnuDBZugang"))->setEnabled(true);
    });
    QAction* doku = leiste->addAction(QStringLiteral("&Doku"));
    doku->setObjectName(QStringLiteral("mnuDoku"));
    m_menü.insert(doku->objectName(), doku);
    platform::ui::AktionVerbinden(doku, this, [this] {
        abfangen([this] {
            if (m_akt.dokumenteZeigen)
                m_akt.dokumenteZeigen();
        });
    });
}

// Refreshes the information entries just before the help menu appears. The remote-support entry
// gets caption and state from one call, so the two fit together.
void frmClientNeu::mnuHilfe_Öffnen()
{
    const auto [caption, an] = m_akt.FernwartungsMenüAufbereiten();
    menü(QStringLiteral("mnuFernwartung"))->setText(caption);
    menü(QStringLiteral("mnuFernwartung"))->setEnabled(an);
    // Caught here and not by the caller's wrapper, so that a failing database query still lets the
    // protocol entry below be set.
    try {
        menü(QStringLiteral("mnuDatenBank"))->setText(toText(m_ap.serverMethode(QStringLiteral("GetDBMS"))));
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("GetDBMS"), fehler);
        // The entry keeps its last text when the server cannot tell.
    }
    // An empty protocol setting is shown as "NCACN_IP_TCP".
    menü(QStringLiteral("mnuProtokoll"))
        ->setText(m_ap.konfiguration.serverProtokoll.isEmpty() ? QStringLiteral("NCACN_IP_TCP")
                                                               : m_ap.konfiguration.serverProtokoll);
}

// Builds the process page with fixed pixel positions. Everything shown here is a placeholder until
// `ProzesseAnzeigen` and `SendeaufträgeAnzeigen` have read the server.
void frmClientNeu::prozessSeiteAufbauen(QWidget* seite)
{
    const char* namen[4]
        = {"Kommunikation Krankenhaus", "Prozess Terminplan", "Kommunikation Krankenkasse", "Datenfernübertragung"};
    for (int i = 0; i < 4; ++i) {
        imgProzesse[size_t(i)] = new Lampe(seite);
        imgProzesse[size_t(i)]->setObjectName(QStringLiteral("imgProzesse_") + QString::number(i));
        // Rows are 44 pixels apart: the lamps sit at 14, 58, 102 and 146, with the name 2 pixels
        // higher and the feedback text 16 pixels lower.
        imgProzesse[size_t(i)]->move(10, 14 + i * 44);
        lblProzesse[size_t(i)] = new KlickLabel(QString::fromUtf8(namen[i]), seite);
        lblProzesse[size_t(i)]->setObjectName(QStringLiteral("lblProzesse_") + QString::number(i));
        lblProzesse[size_t(i)]->setGeometry(32, 12, 190, 18);
        lblProzesse[size_t(i)]->move(32, 12 + i * 44);
        lblProzessrückmeldung[size_t(i)] = new KlickLabel(QStringLiteral("Rückmeldung"), seite);
        lblProzessrückmeldung[size_t(i)]->setObjectName(QStringLiteral("lblProzessrückmeldung_") + QString::number(i));
        lblProzessrückmeldung[size_t(i)]->setGeometry(32, 30 + i * 44, 190, 18);
        const int index = i;
        // The button is passed on because `lblProzesse_MouseDown` acts on the left one only.
        connect(lblProzesse[size_t(i)], &KlickLabel::geklickt, this, [this, index](Qt::MouseButton k) {
            abfangen([this, index, k] { lblProzesse_MouseDown(index, k); });
        });
    }
    // The second argument makes this lamp square, which sets it apart from the round process
    // lamps.
    shpSendeAufträge = new Lampe(seite, false);
    shpSendeAufträge->setObjectName(QStringLiteral("shpSendeAufträge"));
    shpSendeAufträge->move(10, 196);
    lblSendeAufträge = new KlickLabel(QStringLiteral("Sendeaufträge"), seite);
    lblSendeAufträge->setObjectName(QStringLiteral("lblSendeAufträge"));
    lblSendeAufträge->setGeometry(32, 194, 190, 18);
    connect(lblSendeAufträge, &KlickLabel::geklickt, this, [this] {
        abfangen([this] {
            // The count is read at the moment of the click: without waiting jobs the module gets
            // "-Tab:0", otherwise "-Tab:1".
            m_ap.ModulStarten(15,
                Variant(QStringLiteral("-Tab:") + (m_sendeaufträge == 0 ? QStringLiteral("0") : QStringLiteral("1"))),
                Variant::missing());
        });
    });
    imgStatus = new Lampe(seite);
    imgStatus->setObjectName(QStringLiteral("imgStatus"));
    imgStatus->move(10, 222);
    imgStatus->hide();
    lblStatus = new KlickLabel(QStringLiteral("Systemstatus"), seite);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(32, 220, 190, 18);
    lblStatus->hide();
    connect(lblStatus, &KlickLabel::geklickt, this, [this] {
        abfangen([this] { m_ap.ModulStarten(215, Variant::missing(), Variant::missing()); });
    });
    auto* anzeige = new KlickLabel(QStringLiteral("Benutzer: "), seite);
    anzeige->setObjectName(QStringLiteral("lblBenutzerAnzeige"));
    anzeige->setGeometry(10, 250, 70, 18);
    lblBenutzerAuswahl = new KlickLabel(QStringLiteral("Angemeldet"), seite);
    lblBenutzerAuswahl->setObjectName(QStringLiteral("lblBenutzerAuswahl"));
    lblBenutzerAuswahl->setGeometry(80, 250, 150, 18);
    lblLetzterLogin = new KlickLabel(QStringLiteral("Letztes Login:"), seite);
    lblLetzterLogin->setObjectName(QStringLiteral("lblLetzterLogin"));
    lblLetzterLogin->setGeometry(10, 272, 220, 18);
    chkProzesseAutomatischAnstarten = new QCheckBox(QStringLiteral("Prozesse autom. anstarten"), seite);
    chkProzesseAutomatischAnstarten->setObjectName(QStringLiteral("chkProzesseAutomatischAnstarten"));
    chkProzesseAutomatischAnstarten->setGeometry(10, 296, 180, 20);
    // Stays disabled until `Aktivieren` finds that the user's setting allows it.
    chkProzesseAutomatischAnstarten->setEnabled(false);
    // clicked() comes from the user alone; the program setting the value does nothing.
    connect(chkProzesseAutomatischAnstarten, &QCheckBox::clicked, this, [this] {
        abfangen([this] {
            // The box has already changed when this runs, so a box just ticked passes false and a
            // box just cleared passes true.
            m_akt.ServerProzesseSteuern(!chkProzesseAutomatischAnstarten->isChecked(), false);
            txtPatchLevel->setFocus();
            // Sets the tick again from `m_akt.serverStartetAutomatisch`, so the box ends up
            // showing that state and not merely the click.
            ProzesseAnzeigen();
        });
    });
    auto knopf = [&](QPushButton*& k, const char* name, const char* text, int links) {
        k = new QPushButton(QString::fromUtf8(text), seite);
        k->setObjectName(QString::fromUtf8(name));
        k->setGeometry(links, 296, 22, 20);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    };
    knopf(cmdAlleProzesseStarten, "cmdAlleProzesseStarten", "A", 194);
    knopf(cmdWartungseintrag, "cmdWartungseintrag", "W", 218);
    connect(cmdAlleProzesseStarten, &QPushButton::clicked, this, [this] {
        abfangen([this] { cmdAlleProzesseStarten_Click(); });
    });
    connect(cmdWartungseintrag, &QPushButton::clicked, this, [this] {
        abfangen([this] { m_ap.ModulStarten(156, Variant(QStringLiteral("Dialogarbeitsplatz")), Variant::missing()); });
    });
    cmdAktualisieren = new QToolButton(seite);
    cmdAktualisieren->setObjectName(QStringLiteral("cmdAktualisieren"));
    cmdAktualisieren->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
    cmdAktualisieren->move(10, 322);
    connect(cmdAktualisieren, &QToolButton::clicked, this, [this] { abfangen([this] { cmdAktualisieren_Click(); }); });
    txtPatchLevel = new QLineEdit(seite);
    txtPatchLevel->setObjectName(QStringLiteral("txtPatchLevel"));
    txtPatchLevel->setReadOnly(true);
    txtPatchLevel->setGeometry(10, 352, 220, 22);
    const char* abgrenzen[3] = {"!", "Direktes Abgrenzen:", "KK NAD erhalten aktiviert"};
    const int links[3] = {10, 22, 22};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(abgrenzen[i]), seite);
        l->setObjectName(QStringLiteral("lblDirektesAbgrenzen_") + QString::number(i));
        // The first two labels share the line at 382, the mark at 10 and the text beside it at 22.
        // The third has the line at 402 to itself.
        l->setGeometry(links[i], i == 2 ? 402 : 382, i == 0 ? 10 : 220, 18);
        l->hide();
        lblDirektesAbgrenzen[size_t(i)] = l;
    }
    connect(m_tab, &QTabWidget::currentChanged, this, [this](int seiteNr) {
        if (seiteNr != 2)
            return;
        // The position is given in twips: 150 / 15 is 10 pixels, so the label moves from 22 to the
        // left edge of the other fields.
        lblDirektesAbgrenzen[2]->move(150 / Twips, lblDirektesAbgrenzen[2]->y());
        // The constructor selects this page as well, possibly before a login, and then nothing may
        // be asked of the server.
        if (m_ap.angemeldet)
            abfangen([this] { Aktualisieren(); });
    });
}

void frmClientNeu::warten(int ms)
{
    // The pause is a replaceable function; when none is set, the code goes on without waiting.
    if (m_ap.system.warten)
        m_ap.system.warten(ms);
}

bool frmClientNeu::eintragSichtbar(int index) const
{
    const auto it = lblButton.find(index);
    // `isHidden` tells whether the label itself was hidden. `isVisible` would be false for every
    // entry on a tab that is not in front, and entries would then be taken for missing.
    return it != lblButton.end() && !it->second->isHidden();
}

// The result is in twips, as `EinträgeAnordnen` stored it; 0 means that the entry has not been
// placed.
int frmClientNeu::eintragOben(int index) const
{
    const auto it = m_oben.find(index);
    return it == m_oben.end() ? 0 : it->second;
}

// Rebuilds the window from the server's module list: hide the entries, read the rows, adapt
// captions, then place what remains. The steps build on each other, since placing skips entries
// that are still visible.
void frmClientNeu::FormAufbereiten()
{
    menü(QStringLiteral("mnuBenutzer"))->setVisible(toBoolean(m_ap.serverEigenschaft(QStringLiteral("MenüKalvori"))));
    menü(QStringLiteral("mnuAnzeige"))->setVisible(toBoolean(m_ap.serverEigenschaft(QStringLiteral("MenüAnzeige"))));
    // Entries up to 74 are hidden before the list is read; otherwise `EinträgeAnordnen` would take
    // them for already placed. Entry 77 is outside this range and is shown by the status flag.
    for (auto& [i, l] : lblButton)
        if (i <= 74) {
            l->hide();
            imgButton[i]->hide();
        }
    // The insurer-side copies stand for entries 68 and 59 and go with them.
    for (QWidget* w : std::initializer_list<QWidget*> {imgButtonRZKK, lblButtonRZKK, imgButtonDAVKK, lblButtonDAVKK})
        w->hide();
    // One running position in twips for each kind of entry. They start at 0 again together with
    // the count of configuration entries, so a second run does not continue below the first.
    m_position = {{'D', 0}, {'K', 0}, {'S', 0}, {'C', 0}};
    m_anzahlK = 0;
    m_module.clear();
    const Variant liste = m_ap.serverMethode(QStringLiteral("ModulListe"));
    // An answer that is not a one-dimensional array leaves the module list empty instead of
    // failing.
    if (liste.isArray() && liste.asArray().dimensions() == 1) {
        const SafeArray& a = liste.asArray();
        // Element 0 is left out even when the array has one, while an array that starts above 1 is
        // read from its own lower bound.
        for (qint32 r = std::max(1, a.lowerBound()); r <= a.upperBound(); ++r) {
            if (!a.at(r).isArray() || a.at(r).asArray().dimensions() != 1)
                continue;
            const SafeArray& z = a.at(r).asArray();
            // A field beyond the row's bounds reads as empty text, so shorter rows are accepted.
            auto feld = [&](int i) { return i >= z.lowerBound() && i <= z.upperBound() ? toText(z.at(i)) : QString(); };
            ModulZeile m;
            const QString datei = feld(1);
            // Cuts the four characters of the file extension: "ABC.exe" becomes "ABC". The minimum
            // keeps the cut within the text, so "AB" becomes empty.
            m.name = datei.chopped(std::min<qsizetype>(4, datei.size()));
            m.art = feld(2);
            m.anzeigen = feld(4);
            m.eintrag = EintragZuModul(m.name);
            m_module.push_back(m);
        }
    }
    if (m_ap.konfiguration.einrichtungsTyp == QLatin1String("KL"))
        for (const auto& [i, text] : clientEinträgeRehaklinik())
            EintragBeschriften(i, QString::fromUtf8(text));
    imgStatus->setFarbe(m_akt.StatusAmpel(Variant(m_ap.benutzerNummer)));
    imgStatus->setVisible(m_akt.anzeigeAMD);
    lblStatus->setVisible(m_akt.anzeigeAMD);
    // Has to run before the next check, because it counts the configuration entries in
    // `m_anzahlK`. Without any, the configuration tab is hidden.
    EinträgeAnordnen();
    if (m_anzahlK == 0)
        m_tab->setTabVisible(1, false);
    menü(QStringLiteral("mnuWartung"))->setVisible(m_akt.istWartung());
    // Needed again although `EinträgeAnordnen` has already done it: the maintenance menu got its
    // visibility only now and adds to the width of the menu bar.
    BreiteAnpassen();
    // The starting point for the automatic logoff in `timCheckServer_Timer`.
    m_akt.loginZeit = m_akt.jetzt();
}

void frmClientNeu::EintragBeschriften(int index, const QString& caption)
{
    const auto it = lblButton.find(index);
    if (it != lblButton.end())
        it->second->setText(caption);
}

// Places the entries in the order of the module list, one column for each kind, and derives the
// window's height from the longest column.
void frmClientNeu::EinträgeAnordnen()
{
    auto zeigen = [&](int index, char art) {
        lblButton[index]->show();
        imgButton[index]->show();
        // A kind without a running position, such as the blank used for an empty field, is shown
        // but neither placed nor counted.
        if (m_position.count(art)) {
            // Each entry takes 363 twips. The first ends at 363 / 15 = 24, which puts the picture
            // at 6 and the label at 8; the second ends at 726 / 15 = 48, with 30 and 32.
            m_position[art] += 363;
            m_oben[index] = m_position[art];
            imgButton[index]->move(8, m_position[art] / Twips - 18);
            lblButton[index]->setGeometry(36, m_position[art] / Twips - 16, 200, 18);
            if (art == 'K')
                ++m_anzahlK;
        }
    };
    for (const ModulZeile& z : m_module) {
        // When several modules belong to one entry, the first one places it and the later ones
        // find it visible and are passed over.
        if (eintragÜberspringen(z) || eintragSichtbar(z.eintrag))
            continue;
        zeigen(z.eintrag, z.art.isEmpty() ? ' ' : char(z.art.at(0).toLatin1()));
    }
    // The system status may appear without a module row of its own; the flag alone is enough.
    if (!eintragSichtbar(77) && m_akt.anzeigeAMD)
        zeigen(77, 'D');
    int höchste = 0;
    for (const auto& [art, p] : m_position)
        höchste = std::max(höchste, p);
    // With the process tab shown, the height does not fall below 6135, the room that page needs.
    // Ten entries give 3630 + 495 = 4125, so 6135 is taken and the window becomes (6135 + 825) /
    // 15 = 464 pixels high. With the tab hidden, 4125 counts and gives 330.
    m_tabHöhe = (!m_tab->isTabVisible(2) || höchste + 495 > 6135) ? höchste + 495 : 6135;
    m_fensterHöhe = (m_tabHöhe + 825) / Twips;
    BreiteAnpassen();
}

void frmClientNeu::BreiteAnpassen()
{
    // The width was drawn for a smaller system font: the window grows to show its whole menu
    // bar instead of hiding entries behind the bar's extension button.
    int breite = FensterBreite;
    if (QMenuBar* leiste = menuBar()) {
        // Estimates the width of the menu bar: the margins on both sides, then for each visible
        // menu its caption without the "&" marks, 12 pixels of padding and the style's spacing.
        int menüs = 2 * leiste->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, leiste);
        for (QAction* a : leiste->actions())
            if (a->isVisible())
                menüs += leiste->fontMetrics().horizontalAdvance(QString(a->text()).remove(QLatin1Char('&'))) + 12
                    + leiste->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, leiste);
        breite = std::max(breite, menüs + 10);
    }
    // Before the entries have been placed there is no computed height, and the present one is
    // kept.
    setFixedSize(breite, m_fensterHöhe > 0 ? m_fensterHöhe : height());
    for (QToolButton* r : imgRouting)
        r->move(breite - 30, r->y());
}

void frmClientNeu::EintragStarten(int index)
{
    // The help entry starts no module from here.
    if (index == 46)
        return;
    const ClientEintrag* e = eintragMit(index);
    // Entries without a program number, and indexes that the table does not know, do nothing.
    if (e && e->programm > 0)
        m_ap.ModulStarten(qint16(e->programm), Variant::missing(), Variant::missing());
}

// Runs at each activation of the window after login, not just at the first, so every step here has
// to bear being repeated.
void frmClientNeu::Aktivieren()
{
    if (m_ap.konfiguration.nutzerBereich == QLatin1String("KK")) {
        if (eintragSichtbar(68) && eintragSichtbar(59)) {
            // The copy captioned "DAV" takes the data centre's place and the other way round;
            // the entries themselves go, so a later activation finds nothing to swap.
            lblButtonDAVKK->setGeometry(lblButton[68]->geometry());
            imgButtonDAVKK->move(imgButton[68]->pos());
            lblButtonRZKK->setGeometry(lblButton[59]->geometry());
            imgButtonRZKK->move(imgButton[59]->pos());
            for (QWidget* w :
                std::initializer_list<QWidget*> {imgButtonRZKK, lblButtonRZKK, imgButtonDAVKK, lblButtonDAVKK})
                w->show();
            for (int i : {68, 59}) {
                lblButton[i]->hide();
                imgButton[i]->hide();
            }
        }
        // On the insurer side the partner names of rows 0 and 2 change places. Only the captions
        // do; the server's process names in `stämme` stay as they are.
        lblProzesse[0]->setText(QStringLiteral("Kommunikation Krankenkasse"));
        lblProzesse[2]->setText(QStringLiteral("Kommunikation Krankenhaus"));
    }
    QString letzter;
    // A value of 0 means that no earlier login is known, and the date then stays empty.
    if (m_ap.letzterLogin != 0)
        letzter = fromOADate(m_ap.letzterLogin).toString(QStringLiteral("dd.MM.yyyy"));
    lblLetzterLogin->setText(QStringLiteral("Letztes Login: ") + letzter);
    if (m_tab->isTabVisible(2)) {
        SendeaufträgeAnzeigen();
        ProzesseAnzeigen();
        if (toBoolean(m_ap.serverMethode(QStringLiteral("EinstellungLesen"),
                {Variant(QStringLiteral("BenutzerKTSStoppen")), Variant(m_ap.benutzerNummer), Variant(0)})))
            chkProzesseAutomatischAnstarten->setEnabled(true);
    }
    menü(QStringLiteral("mnuStammdaten"))
        ->setVisible(toBoolean(m_ap.serverMethode(QStringLiteral("EinstellungLesen"),
            {Variant(QStringLiteral("StammdatenAnzeige")), Variant(m_ap.benutzerNummer), Variant(0)})));
    m_akt.StandardpasswortWarnen();
}

// Fills the four process rows and the automatic-start box from the server. It returns at once
// without a process object, which is the case when the process tab is hidden.
void frmClientNeu::ProzesseAnzeigen()
{
    if (!m_akt.prozesse)
        return;
    m_ap.VerbindungPrüfen();
    // In a maintenance session the process number follows the user name in brackets, as in "name
    // (1234)".
    lblBenutzerAuswahl->setText(m_ap.benutzerKennung
        + (m_akt.istWartung() ? QStringLiteral(" (") + QString::number(FensterProzessId(this)) + QLatin1Char(')')
                              : QString()));
    const QStringList texte = m_akt.ProzeßLesen();
    // `ProzeßLesen` has to deliver at least four texts, in the order of the rows. The lamp's
    // colour is worked out from the text, the stored lamp state and the current time.
    for (int i = 0; i < 4; ++i) {
        lblProzessrückmeldung[size_t(i)]->setText(texte[i]);
        imgProzesse[size_t(i)]->setFarbe(prozessZeileSetzen(m_akt.lampen, i, texte[i], m_akt.jetzt()));
    }
    // Comes before the box is filled, so tick and colour show the state after this call. The
    // yellow background stays as long as a stop time is set.
    m_akt.ProzessStoppAufheben();
    chkProzesseAutomatischAnstarten->setChecked(m_akt.serverStartetAutomatisch);
    chkProzesseAutomatischAnstarten->setStyleSheet(m_akt.stoppZeit.isValid()
            ? QStringLiteral("background-color: %1;").arg(plattformFarbe(Farbe::Hellgelb).name())
            : QString());
}

// Counts the waiting send jobs and sets the lamp: green for none, yellow for waiting jobs, red
// when one has waited for more than a day.
void frmClientNeu::SendeaufträgeAnzeigen()
{
    if (!m_akt.prozesse)
        return;
    // The client condition is built at the first refresh and then reused for as long as the window
    // lives.
    if (!m_mandantenBedingungGebaut) {
        m_mandantenBedingungGebaut = true;
        const QString recht = toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant")));
        if (!platform::automation::MandantenRechtLesen(recht).alle) {
            // The IKs come from the login's client table; they go into the condition as literals.
            QStringList iks;
            // Each number in the right is looked up in the client table, and numbers not found
            // there are left out. Two hits with the IKs A and B give "WHERE EigentümerIK IN ('A',
            // 'B')". A quote inside a value is doubled so that it does not end the literal.
            for (const QString& n : ziffernfolgen(recht)) {
                const auto it = m_ap.mandanten.constFind(n);
                if (it != m_ap.mandanten.constEnd())
                    iks << QLatin1Char('\'') + QString(it->second).replace(QLatin1Char('\''), QStringLiteral("''"))
                            + QLatin1Char('\'');
            }
            if (!iks.isEmpty())
                m_mandantenBedingung
                    = QStringLiteral("WHERE EigentümerIK IN (") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }
    bool istCorba = false;
    const ObjectRef dateien = m_ap.ServerObjektHolen(QStringLiteral("DateiAnKP"), true, istCorba);
    m_sendeaufträge = toLong(callMethod(dateien,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Count(Nummer)")), Variant(m_mandantenBedingung)}));
    if (m_sendeaufträge == 0) {
        shpSendeAufträge->setFarbe(Farbe::Grün);
        lblSendeAufträge->setText(QStringLiteral("Sendeaufträge"));
        return;
    }
    lblSendeAufträge->setText(QStringLiteral("Sendeaufträge / ") + QString::number(m_sendeaufträge));
    // Asks for a job provided more than 24 hours ago. An empty answer means that all waiting jobs
    // are younger.
    const Variant alt = callMethod(dateien,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Bereitstellung")),
            Variant(QStringLiteral("WHERE Bereitstellung < ") + ZeitstempelLiteral(m_akt.jetzt().addDays(-1)))});
    shpSendeAufträge->setFarbe(toText(alt).isEmpty() ? Farbe::Gelb : Farbe::Rot);
}

void frmClientNeu::AlteAufträgeErmitteln()
{
    // The list is kept, because `mnuAufträge_Click` deletes exactly these jobs. Three of them give
    // the caption "AlteAufträge/3"; an empty list hides the menu.
    m_alteAufträge = m_akt.ÜberfälligeAufträge(false);
    menü(QStringLiteral("mnuAufträge"))->setVisible(!m_alteAufträge.isEmpty());
    menü(QStringLiteral("mnuAufträge"))
        ->setText(QStringLiteral("AlteAufträge/") + QString::number(m_alteAufträge.size()));
}

void frmClientNeu::mnuAufträge_Click()
{
    if (m_ap.meldung(QStringLiteral("Sollen alte Aufträge (-24h) gelöscht werden?"), Mb::YesNo) != Mb::Yes)
        return;
    // The server checks every deletion against the user's right to change jobs. A refused
    // deletion is skipped and told once; its order stays in the menu instead of the menu going
    // as if every order were gone.
    QString abgelehnt;
    const QList<qint32> übrig = m_akt.AufträgeLöschen(m_alteAufträge, abgelehnt);
    // Compared before the list is replaced below. A shorter remainder means that at least one job
    // was deleted, and only then is the schedule restarted.
    const bool gelöscht = übrig.size() < m_alteAufträge.size();
    m_alteAufträge = übrig;
    menü(QStringLiteral("mnuAufträge"))->setVisible(!übrig.isEmpty());
    menü(QStringLiteral("mnuAufträge"))->setText(QStringLiteral("AlteAufträge/") + QString::number(übrig.size()));
    if (gelöscht) {
        try {
            // The order matters: the schedule is ended, started and then released. The first call
            // that fails skips the ones after it.
            for (const char* m : {"TerminplanBeenden", "TerminplanStarten", "TerminplanFreigeben"})
                m_akt.prozessRufen(QString::fromUtf8(m));
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Terminplan neu starten"), fehler);
            // Restarting the schedule after the cleanup is best effort; without the process
            // object (no process page) there is nothing to restart.
        }
    }
    if (!abgelehnt.isEmpty())
        m_ap.meldung(abgelehnt, Mb::Exclamation);
}

// Reads the settings once for each window; later refreshes return at the flag.
void frmClientNeu::DirektesAbgrenzenAnzeigen()
{
    if (m_direktesAbgrenzenGelesen)
        return;
    m_direktesAbgrenzenGelesen = true;
    QString text;
    const std::tuple<const char*, const char*, const char*> paare[]
        = {{"EKRH0", "TKRH0", " §301.1"}, {"EREH0", "TREH0", " §301.4"}, {"ESOL0", "TSOL0", " §302"}};
    auto lesen = [&](const char* referenz) {
        return toBoolean(m_ap.serverMethode(QStringLiteral("EinstellungLesen"),
            {Variant(QStringLiteral("DIREKTESABGRENZENKP")), Variant(QString::fromUtf8(referenz)), Variant(0)}));
    };
    // One set reference of a pair is enough, and the second is asked only when the first is not
    // set. With "TKRH0" and "ESOL0" set, the label reads "Direktes Abgrenzen: §301.1 §302".
    for (const auto& [a, b, t] : paare)
        if (lesen(a) || lesen(b))
            text += QString::fromUtf8(t);
    lblDirektesAbgrenzen[1]->setText(QStringLiteral("Direktes Abgrenzen:") + text);
    lblDirektesAbgrenzen[1]->setVisible(!text.isEmpty());
}

void frmClientNeu::KKNADErhaltenAnzeigen()
{
    if (m_ap.konfiguration.nutzerBereich == QLatin1String("KK"))
        return;
    const Variant liste
        = m_ap.serverMethode(QStringLiteral("Einstellungen"), {Variant(QStringLiteral("3011_KK_NAD_ERHALTEN"))});
    // Without any such setting the label is left as it is, and the search through the windows is
    // saved.
    if (!liste.isArray() || liste.asArray().dimensions() != 1 || liste.asArray().upperBound() < 1)
        return;
    // Whether a client and pre-system of this user receive the insurers' NAD is the toolbar
    // window's rule (its marker menu), over its client list. That window is loaded hidden beside
    // this one when this one is the main window; the label follows its marker. Without it the
    // label stays hidden.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* werkzeugleisten = qobject_cast<frmDialog*>(w);
        if (!werkzeugleisten)
            continue;
        // Lets the toolbar window work out its marker afresh before it is read. An action's
        // visibility is its own flag, so it holds although that window is hidden.
        werkzeugleisten->KKNADErhaltenAnzeigen();
        const QAction* marke = werkzeugleisten->menü(QStringLiteral("mnuKK_NAD_Erhalten"));
        lblDirektesAbgrenzen[2]->setVisible(marke && marke->isVisible());
        return;
    }
}

void frmClientNeu::Aktualisieren()
{
    // The button disappears during the refresh and the pause of one second, so it cannot be
    // clicked again meanwhile.
    cmdAktualisieren->hide();
    ProzesseAnzeigen();
    SendeaufträgeAnzeigen();
    imgStatus->setFarbe(m_akt.StatusAmpel());
    warten(1000);
    cmdAktualisieren->show();
}

// The full refresh by hand. The tab and the timer call only `Aktualisieren`, so overdue jobs and
// the two marker labels are read again only here.
void frmClientNeu::cmdAktualisieren_Click()
{
    Aktualisieren();
    AlteAufträgeErmitteln();
    DirektesAbgrenzenAnzeigen();
    KKNADErhaltenAnzeigen();
}

void frmClientNeu::cmdAlleProzesseStarten_Click()
{
    if (m_akt.AlleProzesseStarten())
        ProzesseAnzeigen();
}

void frmClientNeu::lblProzesse_MouseDown(int i, Qt::MouseButton knopf)
{
    // Anything but a left click on a valid row by a user with the right to all clients is ignored
    // without a message. The missing right to change schedules, checked next, is told to the user.
    if (knopf != Qt::LeftButton || i < 0 || i > 3
        || !platform::automation::MandantenRechtLesen(
            toText(m_ap.serverEigenschaft(QStringLiteral("BerechtigungMandant"))))
                .alle)
        return;
    if (!toBoolean(m_ap.serverEigenschaft(QStringLiteral("BerechtigungTerminÄndern")))) {
        m_ap.meldung(QStringLiteral("Sie haben keine Berechtigung Termine zu ändern!"), Mb::OkOnly);
        return;
    }
    // Chooses the name shown in the questions to match the captions that `Aktivieren` swaps on the
    // insurer side. There row 0 is called "Kommunikation Krankenkasse", while the calls still
    // begin with "KommunikationKrankenhaus".
    const bool kk = m_ap.konfiguration.nutzerBereich == QLatin1String("KK");
    const QString w0 = kk ? QStringLiteral("kasse") : QStringLiteral("haus");
    const QString w2 = kk ? QStringLiteral("haus") : QStringLiteral("kasse");
    const QString name = i == 0 ? QStringLiteral("Kommunikation Kranken") + w0
        : i == 1                ? QStringLiteral("Terminplan")
        : i == 2                ? QStringLiteral("Kommunikation Kranken") + w2
                                : QStringLiteral("Datenfernübertragung");
    const QString stamm = QString::fromUtf8(stämme[i]);
    const QString text = lblProzessrückmeldung[size_t(i)]->text();
    // The text in the row decides what is offered, so the click acts on the state of the last
    // refresh.
    if (text == Rückmeldung::NichtAktiv || text == Rückmeldung::Gesperrt) {
        if (m_ap.meldung(QStringLiteral("Möchten Sie den Prozess ") + name + QStringLiteral(" starten?"), Mb::YesNo)
            == Mb::Yes) {
            // Row 0 is released first and then started; the other rows are started first and then
            // released, as in "TerminplanStarten" followed by "TerminplanFreigeben".
            const QString erst = i == 0 ? QStringLiteral("Freigeben") : QStringLiteral("Starten");
            const QString dann = i == 0 ? QStringLiteral("Starten") : QStringLiteral("Freigeben");
            m_akt.prozessRufen(stamm + erst);
            m_akt.prozessRufen(stamm + dann);
        }
    } else if (text == Rückmeldung::Unterbrochen) {
        // An interrupted process is released without a question, and the message follows only when
        // the call went through.
        m_akt.prozessRufen(stamm + QStringLiteral("Freigeben"));
        m_ap.meldung(QStringLiteral("Prozess ") + name + QStringLiteral(" wird freigegeben."), Mb::OkOnly);
    } else if (m_ap.meldung(QStringLiteral("Möchten Sie den Prozess ") + name + QStringLiteral(" anhalten?"), Mb::YesNo)
        == Mb::Yes) {
        m_akt.prozessRufen(stamm + QStringLiteral("Anhalten"));
    }
}

void frmClientNeu::timCheckServer_Timer()
{
    // Stopped for the length of the work, so a slow refresh is not overtaken by the next tick. The
    // minute starts again only at the end.
    m_timCheckServer->stop();
    if (m_tab->currentIndex() == 2 && m_tab->isTabVisible(2))
        Aktualisieren();
    // With 8 hours set, the logoff comes at the first check after more than 28800 seconds since
    // the login. A value of 0 switches it off.
    if (m_akt.abmeldeStunden > 0 && m_akt.loginZeit.secsTo(m_akt.jetzt()) > qint64(m_akt.abmeldeStunden) * 3600) {
        m_akt.ProzessStoppAufheben(true);
        // Ends without a question, as nobody may be sitting at the workstation, and returns
        // without starting the timer again.
        Entladen(false);
        return;
    }
    m_timCheckServer->start();
}

void frmClientNeu::timProzeßClose_Timer()
{
    // Makes the timer fire once for each request.
    m_timProzeßClose->stop();
    const QString tag = m_timProzeßClose->property("Tag").toString();
    // Each row holds the tag, the word for the logoff notice and the server member to call.
    // "Restart" calls "ServerRestarten" and reports "restartet"; "Close" has no member and ends
    // only the workstation. An unknown tag does nothing.
    const std::tuple<const char*, const char*, const char*> zeilen[] = {{"End", "beendet", "ServerBeenden"},
        {"Restart", "restartet", "ServerRestarten"},
        {"Reboot", "neu gebootet", "ServerWindowsRestarten"},
        {"Close", "beendet", ""}};
    for (const auto& [t, grund, member] : zeilen) {
        if (tag != QLatin1String(t))
            continue;
        if (*member) {
            // The server refuses its control members without the server-control right; then
            // the workstation keeps running and says why.
            try {
                m_ap.serverMethode(QString::fromUtf8(member));
            } catch (const AutomationError& f) {
                m_ap.meldung(f.description(), Mb::Critical);
                return;
            }
        }
        m_ap.AbmeldungAnzeigen(QString::fromUtf8(grund));
        // Set before the program ends, so that a close event is accepted without a question and an
        // activation no longer reaches the server.
        m_entladen = true;
        m_timCheckServer->stop();
        m_ap.oberflaeche.schliessTimer = {};
        m_ap.oberflaeche.hauptfensterNachVorne = {};
        m_ap.ProgrammBeenden(0);
        return;
    }
}

bool frmClientNeu::event(QEvent* e)
{
    // Activation before login or after unloading is left to the base class alone, since
    // `Aktivieren` needs a session.
    if (e->type() == QEvent::WindowActivate && !m_entladen && m_ap.angemeldet)
        abfangen([this] { Aktivieren(); });
    return QMainWindow::event(e);
}

void frmClientNeu::closeEvent(QCloseEvent* event)
{
    // When the user declines to end, `Entladen` returns false and the ignored event keeps the
    // window open.
    if (m_entladen || Entladen())
        event->accept();
    else
        event->ignore();
}

// Ends the session and the program. The result is false only when the user declines, and up to
// that point nothing has been changed.
bool frmClientNeu::Entladen(bool fragen)
{
    if (m_entladen)
        return true;
    if (m_ap.endeOhneFrage) {
        // The end was asked for by the program: no question, no offer to release processes.
        m_entladen = true;
        m_timCheckServer->stop();
        m_akt.prozesse.reset();
        m_ap.ArbeitsplatzAbmelden();
    } else {
        // The question is skipped in maintenance and when the caller does not want it, as the
        // automatic logoff does.
        if (fragen && !m_akt.istWartung() && !m_akt.BeendenBestätigt())
            return false;
        // Set before the steps below, so that a close event or a second call during their dialogs
        // does not start the unloading again.
        m_entladen = true;
        m_timCheckServer->stop();
        // Happens while the session still exists, as does the release offer after it.
        GemerktenBenutzerZurückschreiben(m_ap);
        try {
            m_akt.ProzessFreigabeAnbieten();
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("ProzessFreigabeAnbieten"), fehler);
            // The session is ending: a failed release offer must not keep the workstation alive.
        }
        // The logoff comes before the objects and the session are let go. The session goes last,
        // after the process and status objects.
        m_ap.ArbeitsplatzAbmelden();
        m_akt.prozesse.reset();
        m_akt.statusObjekt.reset();
        m_ap.serverSession.reset();
        if (m_akt.sessionManagerEntladen)
            m_akt.sessionManagerEntladen();
        InfoEntladen();
    }
    // Nothing may reach this window through the main-form reference any more.
    m_ap.oberflaeche.schliessTimer = {};
    m_ap.oberflaeche.hauptfensterNachVorne = {};
    hide();
    m_ap.ProgrammBeenden(0);
    return true;
}
