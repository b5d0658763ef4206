// SPDX-License-Identifier: GPL-3.0-or-later

#include "workstation/fenster/frm_dialog.h"

#include "framework/base/fehlernummern.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/gui_handling.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/programm_tabelle.h"
#include "workstation/core/strukturtabellen.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/hauptfenster_tabellen.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <type_traits>

using namespace workstation;
using namespace platform::automation;

namespace
{
// Pixel sizes at 15 twips to the pixel: 17415 / 15 = 1161 and 1125 / 15 = 75. The two-line band is
// twice the single-line one, because it stacks two toolbars of 36 pixels each.
constexpr int BandHöheEinzeilig = 36;
constexpr int BandHöheZweizeilig = 72;
constexpr int BandHöheProzesse = 75; // 1125 twips
constexpr int FensterBreite = 1161; // 17415 twips
} // namespace

// The three steps depend on their order. aufbauen() creates the widgets, timers and menu entries,
// verbinden() looks many of them up by pointer or by name, and laden() fills them with server data
// and lays the window out.
frmDialog::frmDialog(Arbeitsplatz& ap, QWidget* parent)
    : QMainWindow(parent)
    , m_ap(ap)
    , m_akt(Arbeitsplatzaktionen::von(ap))
{
    setObjectName(QStringLiteral("frmDialog"));
    setWindowTitle(QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    // A fixed border without a maximise button (clearing only its hint kept the button).
    platform::ui::OhneMaximierenKnopf(this);
    aufbauen();
    verbinden();
    laden();
}

frmDialog::~frmDialog() = default;

// Handlers attached with anbinden() and the refresh started in event() pass through here, so that
// they share one way of being run. Code that calls connect() directly goes around it.
void frmDialog::ereignis(const std::function<void()>& handler)
{
    ereignisAusführen(m_ap, handler);
}

// Accepts three kinds of handler. A member function is called on this without arguments, a
// callable that can take the signal's arguments gets them, and any other callable is called with
// none. So a lambda without parameters can serve triggered(bool), while one taking the button
// position receives it. With this as the context object, the connection ends together with the
// window.
template <typename Sender, typename Signal, typename Handler>
void frmDialog::anbinden(Sender* sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler](auto&&... argumente) -> void {
        ereignis([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                std::invoke(handler, this);
            else if constexpr (std::is_invocable_v<const Handler&, decltype(argumente)...>)
                std::invoke(handler, argumente...);
            else
                handler();
        });
    });
}

// The name becomes the key in m_menü as well as the object name. It has to be unique, since a
// second insert under the same key replaces the first entry and menü() would then find only the
// later one.
QAction* frmDialog::eintrag(QMenu* menü, const QString& name, const QString& caption)
{
    QAction* a = menü->addAction(caption);
    a->setObjectName(name);
    m_menü.insert(name, a);
    return a;
}

// An unknown name yields a null pointer. Callers here use the result without testing it, so a name
// they ask for must have been registered while the menus were built.
QAction* frmDialog::menü(const QString& name) const
{
    return m_menü.value(name);
}

// Creates the widgets with provisional places only. The bands get their final position and height
// in LeistenAnordnen(), which runs once the display type and the process object are known.
void frmDialog::aufbauen()
{
    m_mitte = new QWidget(this);
    m_mitte->setObjectName(QStringLiteral("frmDialogMitte"));
    setCentralWidget(m_mitte);

    // The toolbar starts 8 pixels in from the left edge, which keeps its buttons clear of the logo
    // stripe, and is 8 pixels narrower to make up for that.
    frakalVORITes = new QFrame(m_mitte);
    frakalVORITes->setObjectName(QStringLiteral("frakalVORITes"));
    toolkalVORI = new Werkzeugleiste(QStringLiteral("toolkalVORI"), einzeiligeLeiste(), frakalVORITes);
    toolkalVORI->setGeometry(8, 0, FensterBreite - 8, BandHöheEinzeilig);

    frakalVORITesZweizeilig = new QFrame(m_mitte);
    frakalVORITesZweizeilig->setObjectName(QStringLiteral("frakalVORITesZweizeilig"));
    toolkalVORIDaten = new Werkzeugleiste(QStringLiteral("toolkalVORIDaten"), datenLeiste(), frakalVORITesZweizeilig);
    toolkalVORIDaten->setGeometry(8, 0, FensterBreite - 8, BandHöheEinzeilig);
    toolkalVORIKonfiguration = new Werkzeugleiste(
        QStringLiteral("toolkalVORIKonfiguration"), konfigurationsLeiste(), frakalVORITesZweizeilig);
    // The second row starts where the first one ends, at 36 pixels, so both together fill the 72
    // pixels of the two-line band.
    toolkalVORIKonfiguration->setGeometry(8, BandHöheEinzeilig, FensterBreite - 8, BandHöheEinzeilig);

    prozessBandAufbauen();

    // The logo stripe along the left edge: dark grey, white, blue.
    const QColor farben[3] = {QColor(64, 64, 64), Qt::white, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        shpLogoStreifen[size_t(i)] = new QFrame(m_mitte);
        shpLogoStreifen[size_t(i)]->setObjectName(QStringLiteral("shpLogoStreifen_") + QString::number(i));
        // The marker %1 occurs twice and one arg() call replaces both, so border and fill take the
        // same colour, for example #404040 for the first stripe.
        shpLogoStreifen[size_t(i)]->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid %1;").arg(farben[i].name()));
    }

    m_timCheckServer = new QTimer(this);
    m_timCheckServer->setObjectName(QStringLiteral("timCheckServer"));
    // Thirty seconds between two server checks. Setting the interval does not start the timer.
    m_timCheckServer->setInterval(30000);
    m_timProzeßClose = new QTimer(this);
    m_timProzeßClose->setObjectName(QStringLiteral("timProzeßClose"));
    // One second. This timer is started through the schliessTimer hook set in laden(), which also
    // stores a tag on it.
    m_timProzeßClose->setInterval(1000);
    menüsAufbauen();
}

// Two lookups are filled side by side: m_menüs holds the menus themselves, for adding entries and
// for aboutToShow, while m_menü holds the actions, for text, visibility and enabling. A submenu is
// entered in both under the same name.
void frmDialog::menüsAufbauen()
{
    QMenuBar* leiste = menuBar();
    auto obermenü = [&](const QString& name, const QString& caption) {
        QMenu* m = leiste->addMenu(caption);
        m->setObjectName(name);
        // A menu in the bar is shown or hidden through its action. Giving the action the menu's
        // name lets menü(name)->setVisible() switch a whole menu.
        m->menuAction()->setObjectName(name);
        m_menüs.insert(name, m);
        m_menü.insert(name, m->menuAction());
        return m;
    };

    // Program menu "&TS" from its table, then the client-update entries and the end.
    QMenu* benutzer = obermenü(QStringLiteral("mnuBenutzer"), QStringLiteral("&TS"));
    m_menüs.insert(QString(), benutzer);
    for (const Menüeintrag& e : programmMenü()) {
        // A parent that is not registered yet falls back to the program menu. The table must
        // therefore list a submenu before the rows that name it as their parent, or those rows end
        // up on the top level.
        QMenu* eltern = m_menüs.value(QString::fromUtf8(e.eltern), benutzer);
        if (e.trennerDavor)
            eltern->addSeparator();
        const QString name = QString::fromUtf8(e.name);
        QAction* a = nullptr;
        // Program number 0 marks a row that opens a submenu. Any other number makes an entry that
        // starts that program.
        if (e.programm == 0) {
            QMenu* m = eltern->addMenu(QString::fromUtf8(e.caption));
            m->setObjectName(name);
            a = m->menuAction();
            a->setObjectName(name);
            m_menüs.insert(name, m);
            m_menü.insert(name, a);
        } else {
            a = eintrag(eltern, name, QString::fromUtf8(e.caption));
            const int programm = e.programm;
            anbinden(a, &QAction::triggered, [this, programm] { starten(programm); });
            // Only programs that need a right are remembered, together with their action, for the
            // greying done when the menu opens. The others stay enabled.
            if (programmRecht(programm))
                m_rechtsEinträge.append({a, programm});
        }
        // A hidden entry remains registered in m_menü, so looking it up by name still works.
        if (e.immerVersteckt)
            a->setVisible(false);
    }
    // The builder registers its entries in m_menü, where verbinden() later relies on
    // mnuClientUpdateVersorgen. The first callback hides the provisioning label once an update is
    // scheduled and shows it otherwise; the second one refreshes the folder name.
    clientUpdateMenüAufbauen(
        benutzer,
        m_ap,
        m_menü,
        [this](bool geplant) { lblClientVersorgenWartung->setVisible(!geplant); },
        [this] { lblKalvoriBin->setText(programmOrdnerName()); });
    benutzer->addSeparator();
    eintrag(benutzer, QStringLiteral("mnuBeenden"), QStringLiteral("Be&enden"));
    // Entries of programs the user may not use are greyed by the right the program's main form
    // needs.
    connect(benutzer, &QMenu::aboutToShow, this, [this] {
        // Runs at each opening of the program menu and also covers entries inside its submenus,
        // because the list was collected over the whole table.
        for (const auto& [a, programm] : std::as_const(m_rechtsEinträge))
            a->setEnabled(!m_ap.FehlendesProgrammRecht(programm));
    });

    QMenu* anzeige = obermenü(QStringLiteral("mnuAnzeige"), QStringLiteral("&Anzeige"));
    for (const auto& [name, caption] : {std::pair {"mnuAnzeigekalVORITes", "&Tessaro Server (einzeilig)"},
             std::pair {"mnuAnzeigekalVORITesZweizeilig", "Tessaro Server (&zweizeilig)"},
             std::pair {"mnuAnzeigekalVORITesIndividuell", "Tessaro Server (individuell)"},
             std::pair {"mnuAnzeigeMeldung", "Über neue &Meldungen informieren"}}) {
        QAction* a = eintrag(anzeige, QString::fromUtf8(name), QString::fromUtf8(caption));
        // The marks are more than decoration: LeistenAnordnen() reads the single-line and two-line
        // marks to decide which toolbar band is shown. A mark that changed without a new layout
        // would no longer match the window.
        a->setCheckable(true);
        // The check marks show what was set at load; choosing an entry changes nothing.
        platform::ui::AktionVerbinden(a, this, [a](bool an) { a->setChecked(!an); });
    }
    // A starting state only; laden() sets the marks again from the display type.
    m_menü.value(QStringLiteral("mnuAnzeigekalVORITes"))->setChecked(true);

    QMenu* hilfe = obermenü(QStringLiteral("mnuHilfe"), QStringLiteral("&Hilfe"));
    eintrag(hilfe, QStringLiteral("mnuAnleitung"), QStringLiteral("&Anleitung"))->setShortcut(Qt::Key_F1);
    eintrag(hilfe, QStringLiteral("mnuInfo"), QStringLiteral("&Info..."));
    hilfe->addSeparator();
    eintrag(hilfe, QStringLiteral("mnuFernwartung"), QStringLiteral("Fernwartungstool - Starten"));
    eintrag(hilfe, QStringLiteral("mnuFernwartungDownLoad"), QStringLiteral("Fernwartungstool - Download"));
    eintrag(hilfe, QStringLiteral("mnuStammdatenDownLoad"), QStringLiteral("Stammdaten - Download"));
    hilfe->addSeparator();
    eintrag(hilfe, QStringLiteral("mnuPatchLevel"), QStringLiteral("Servicepack"));
    eintrag(hilfe, QStringLiteral("mnuDatenBank"), QStringLiteral("DatenBank"));
    eintrag(hilfe, QStringLiteral("mnuProtokoll"), QStringLiteral("Protokoll"));

    // Makes an entry that sits directly in the menu bar and has no submenu. It goes into the same
    // lookup, so callers need not know the difference.
    auto oben = [&](const QString& name, const QString& caption) {
        QAction* a = leiste->addAction(caption);
        a->setObjectName(name);
        m_menü.insert(name, a);
        return a;
    };
    oben(QStringLiteral("mnuPasswort"), QStringLiteral("&Passwort"));
    oben(QStringLiteral("mnuHandbücher"), QStringLiteral("Handbücher"));

    QMenu* wartung = obermenü(QStringLiteral("mnuWartung"), QStringLiteral("Wartung"));
    for (const auto& [name, caption] : {std::pair {"mnuDBZugang", "DBZugang"},
             std::pair {"mnuTSBeendenExe", "TS Beenden Exe"},
             std::pair {"mnuExplorer", "Explorer"},
             std::pair {"mnuKalvoriIni", "kalvori.ini"},
             std::pair {"mnuFtamLinkIni", "FTAMLINK.ini"},
             std::pair {"mnuUpdateLogHistorie", "Update Log Historie"},
             std::pair {"mnuWinUserTemp", "WinUserTemp"},
             std::pair {"mnuStatusPruefenEinplanen", "STATUS PRÜFEN einplanen"},
             std::pair {"mnuBackoEinplanen", "BACKO einplanen"},
             std::pair {"mnuClientVorlageVersorgen", "Client Vorlageverzeichnis versorgen einplanen"},
             std::pair {"mnuVerfahrenÜbersetzen", "Verfahren übersetzen einplanen"},
             std::pair {"mnuLinkServicePack", "Link ServicePack"},
             std::pair {"mnuLinkPatch", "Link Patch"},
             std::pair {"mnuLinkLibreOffice", "Link LibreOffice (32-bit/x86)"}})
        eintrag(wartung, QString::fromUtf8(name), QString::fromUtf8(caption));
    QMenu* links = wartung->addMenu(QStringLiteral("Verknüpfungen erstellen Desktop"));
    links->setObjectName(QStringLiteral("mnuVerknuepfungen"));
    // The caption is also the argument handed to VerknüpfungenErstellen(), and part of the object
    // name. Rewording one of these texts therefore changes what that method receives.
    for (const char* n : {"TS", "TS beenden", "TS Client", "TS Objektserver", "TS DBManager", "Alle Top 3", "Alle"}) {
        QAction* a = eintrag(links, QStringLiteral("mnuLink_") + QString::fromUtf8(n), QString::fromUtf8(n));
        const QString welche = QString::fromUtf8(n);
        anbinden(a, &QAction::triggered, [this, welche] { VerknüpfungenErstellen(welche); });
    }
    eintrag(wartung, QStringLiteral("mnuAnpassenKTSinTS"), QStringLiteral("Verknüpfungen KTS umbenennen in TS"));

    QMenu* debug = obermenü(QStringLiteral("mnuDebugStatus"), QStringLiteral("Debug"));
    const char* stufen[] = {"Debug ausschalten",
        "Debug für kritische Fehler (TS4.0)",
        "Debug für allgemeine Fehler",
        "Debug für fehlerhafte Datenbankanfragen",
        "Debug für Warnungen",
        "Debug für Meldungen"};
    // The position in the list is the number passed to the handler and the end of the object name.
    // laden() hides numbers 1 and 3 by name, so inserting a level in the middle would shift both
    // meanings.
    for (int i = 0; i < 6; ++i) {
        QAction* a
            = eintrag(debug, QStringLiteral("mnuDebugModus_") + QString::number(i), QString::fromUtf8(stufen[i]));
        anbinden(a, &QAction::triggered, [this, i] { mnuDebugModus_Click(i); });
    }
    debug->addSeparator();
    const char* bin[] = {"DebugBin - Anzeigen",
        "DebugBin - Aktivieren - StackTrace",
        "DebugBin - Aktivieren - Auswahl",
        "DebugBin - Deaktivieren* / Löschen",
        "DebugBin - Löschen",
        "DebugBin - Deaktivieren*"};
    // The handler tells these entries apart by index alone, so the order of the captions above is
    // fixed.
    for (int i = 0; i < 6; ++i) {
        QAction* a = eintrag(debug, QStringLiteral("mnuDebugBin_") + QString::number(i), QString::fromUtf8(bin[i]));
        anbinden(a, &QAction::triggered, [this, i] { mnuDebugBin_Click(i); });
    }
    QAction* trenner = debug->addSeparator();
    // The separator gets a name and a place in m_menü so that it can be looked up like an ordinary
    // entry.
    trenner->setObjectName(QStringLiteral("mnuDebugTrenner"));
    m_menü.insert(trenner->objectName(), trenner);
    // Continues the numbering of the loop above with 6 and 7, which keeps all DebugBin entries in
    // one handler without overlapping indices.
    for (int i = 6; i < 8; ++i) {
        QAction* a = eintrag(debug,
            QStringLiteral("mnuDebugBin_") + QString::number(i),
            i == 6 ? QStringLiteral("DebugBin - Gelöscht!") : QStringLiteral("StackTrace - Gelöscht!!"));
        anbinden(a, &QAction::triggered, [this, i] { mnuDebugBin_Click(i); });
    }
    debug->addSeparator();
    for (int i = 0; i < 2; ++i) {
        QAction* a = eintrag(debug,
            QStringLiteral("mnuDebugCorba_") + QString::number(i),
            i == 0 ? QStringLiteral("CorbaTrace - Aktivieren/Anlegen") : QStringLiteral("CorbaTrace - Anzeigen"));
        anbinden(a, &QAction::triggered, [this, i] { mnuDebugCorba_Click(i); });
    }

    // The three markers of the menu bar, hidden until their routines show them.
    oben(QStringLiteral("mnuAufträge"), QString());
    oben(QStringLiteral("mnuDirektesAbgrenzen"), QString());
    oben(QStringLiteral("mnuKK_NAD_Erhalten"), QStringLiteral("3011_KK_NAD_ERHALTEN aktiv"));
    // The maintenance and debug menus start hidden as well. FormAufbereiten() shows them once it
    // knows that a maintenance user is logged in.
    for (const char* n : {"mnuAufträge", "mnuDirektesAbgrenzen", "mnuKK_NAD_Erhalten", "mnuWartung", "mnuDebugStatus"})
        m_menü.value(QString::fromUtf8(n))->setVisible(false);
}

// Needs everything from aufbauen(), because the entries are looked up by the names given there.
// Entries whose handler needs an index or a caption were already wired in the loops that created
// them.
void frmDialog::verbinden()
{
    // Toolbars
    anbinden(toolkalVORI, &Werkzeugleiste::knopfGeklickt, [this](int p) { leisteGeklickt(einzeiligeLeiste(), p); });
    // Each toolbar is paired with the table it was built from. Position numbers repeat between the
    // toolbars (19 exists in the data and the configuration toolbar), so the wrong table would
    // start the wrong program.
    anbinden(toolkalVORIDaten, &Werkzeugleiste::knopfGeklickt, [this](int p) { leisteGeklickt(datenLeiste(), p); });
    anbinden(toolkalVORIKonfiguration, &Werkzeugleiste::knopfGeklickt, [this](int p) {
        leisteGeklickt(konfigurationsLeiste(), p);
    });

    // Program menu: the end (the client-update entries are wired where they are built)
    anbinden(menü(QStringLiteral("mnuBeenden")), &QAction::triggered, [this] { Entladen(); });

    // Help menu
    anbinden(m_menüs.value(QStringLiteral("mnuHilfe")), &QMenu::aboutToShow, [this] {
        // The remote-maintenance entry is worked out anew at each opening of the help menu;
        // caption and enabled state come as a pair and are applied together.
        const auto [caption, an] = m_akt.FernwartungsMenüAufbereiten();
        menü(QStringLiteral("mnuFernwartung"))->setText(caption);
        menü(QStringLiteral("mnuFernwartung"))->setEnabled(an);
        // Asking the server for its database system may fail. The error is logged and the entry
        // keeps its previous text, so that the protocol line below is still filled in and the menu
        // opens.
        try {
            menü(QStringLiteral("mnuDatenBank"))->setText(toText(m_ap.serverMethode(QStringLiteral("GetDBMS"))));
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("GetDBMS"), fehler);
        }
        // With no protocol configured, the entry shows NCACN_IP_TCP.
        menü(QStringLiteral("mnuProtokoll"))
            ->setText(m_ap.konfiguration.serverProtokoll.isEmpty() ? QStringLiteral("NCACN_IP_TCP")
                                                                   : m_ap.konfiguration.serverProtokoll);
    });
    anbinden(menü(QStringLiteral("mnuAnleitung")), &QAction::triggered, &frmDialog::HilfeAufrufen);
    anbinden(menü(QStringLiteral("mnuInfo")), &QAction::triggered, [this] { InfoZeigen(m_ap); });
    anbinden(menü(QStringLiteral("mnuFernwartung")), &QAction::triggered, [this] { m_akt.FernwartungstoolStarten(); });
    anbinden(menü(QStringLiteral("mnuFernwartungDownLoad")), &QAction::triggered, [this] {
        m_akt.FernwartungstoolHerunterladen();
    });
    anbinden(menü(QStringLiteral("mnuStammdatenDownLoad")), &QAction::triggered, [this] {
        m_akt.DokumentÖffnenOderMelden(m_akt.stammdatenAdresse);
    });
    anbinden(menü(QStringLiteral("mnuPasswort")), &QAction::triggered, [this] {
        // The window is opened through a hook that may be unset. Calling an empty std::function
        // would throw, so the entry then does nothing; the manuals entry below works the same way.
        if (m_akt.kennwortFenster)
            m_akt.kennwortFenster(QString());
    });
    anbinden(menü(QStringLiteral("mnuHandbücher")), &QAction::triggered, [this] {
        if (m_akt.dokumenteZeigen)
            m_akt.dokumenteZeigen();
    });

    // Process panel
    for (int i = 0; i < 4; ++i)
        anbinden(lblProzesse[size_t(i)], &KlickLabel::geklickt, [this, i](Qt::MouseButton k) {
            lblProzesse_MouseDown(i, k);
        });
    anbinden(cmdAlleProzesseStarten, &QPushButton::clicked, &frmDialog::cmdAlleProzesseStarten_Click);
    anbinden(chkProzesseAutomatischAnstarten, &QCheckBox::clicked, &frmDialog::chkProzesseAutomatischAnstarten_Click);
    anbinden(cmdWartungseintrag, &QPushButton::clicked, [this] { starten(156, QStringLiteral("Dialogarbeitsplatz")); });
    anbinden(imgRouting, &QToolButton::clicked, [this] { starten(219, QStringLiteral("Dialogarbeitsplatz")); });
    anbinden(cmdAktualisieren, &QToolButton::clicked, &frmDialog::cmdAktualisieren_Click);
    anbinden(lblSendeAufträge, &KlickLabel::geklickt, [this] { lblSendeAufträge_Click(); });
    anbinden(lblStatus, &KlickLabel::geklickt, [this] { starten(215); });
    anbinden(cmdPosition, &QPushButton::clicked, &frmDialog::cmdPosition_Click);
    // The lambda is needed here. A default argument does not apply through a member pointer, and
    // anbinden() would pass nothing but this, so Entladen could not be attached directly.
    anbinden(cmdBeenden, &QPushButton::clicked, [this] { Entladen(); });
    anbinden(lblKalvori, &KlickLabel::geklickt, [this] { lblKalvori_Click(); });
    anbinden(lblKalvoriBin, &KlickLabel::geklickt, [this] { lblKalvoriBin_Click(); });
    anbinden(lblClientVersorgenWartung, &KlickLabel::geklickt, [this] {
        // Triggering the menu entry instead of repeating its work keeps the label, the maintenance
        // menu and the program menu on one handler.
        menü(QStringLiteral("mnuClientUpdateVersorgen"))->trigger();
    });
    // The menus pass 0 to 7, so -1 tells the handler that the call came from the stack trace
    // label.
    anbinden(lblStackTrace, &KlickLabel::geklickt, [this] { mnuDebugBin_Click(-1); });
    anbinden(cmdStackTrace, &QPushButton::clicked, &frmDialog::cmdStackTrace_Click);
    anbinden(menü(QStringLiteral("mnuAufträge")), &QAction::triggered, &frmDialog::mnuAufträge_Click);
    anbinden(m_timCheckServer, &QTimer::timeout, &frmDialog::timCheckServer_Timer);
    anbinden(m_timProzeßClose, &QTimer::timeout, &frmDialog::timProzeßClose_Timer);

    // Maintenance and debug menus
    anbinden(m_menüs.value(QStringLiteral("mnuWartung")), &QMenu::aboutToShow, &frmDialog::mnuWartung_Öffnen);
    anbinden(m_menüs.value(QStringLiteral("mnuDebugStatus")), &QMenu::aboutToShow, &frmDialog::mnuDebugStatus_Öffnen);
    // The DebugBin choice list: Enter and "->" switch the chosen program's trace, other keys
    // drop the list down, "X" puts the list away.
    anbinden(cmbDebugBin, &platform::ui::ComboBox::KeyPress, [this](int& zeichen) {
        // 13 is the carriage return that Enter produces.
        if (zeichen == 13)
            DebugBinUmschalten();
        else
            platform::ui::GUIHandling::ListeAufklappen(cmbDebugBin);
    });
    anbinden(cmdDebugBin[0], &QPushButton::clicked, &frmDialog::DebugBinUmschalten);
    anbinden(cmdDebugBin[1], &QPushButton::clicked, &frmDialog::debugBinAuswahlVerbergen);
    anbinden(menü(QStringLiteral("mnuDBZugang")), &QAction::triggered, [this] { starten(223); });
    anbinden(menü(QStringLiteral("mnuKalvoriIni")), &QAction::triggered, [this] { m_akt.KonfigurationsdateiÖffnen(); });
    anbinden(menü(QStringLiteral("mnuUpdateLogHistorie")), &QAction::triggered, &frmDialog::UpdateLogHistorie);
    anbinden(menü(QStringLiteral("mnuStatusPruefenEinplanen")), &QAction::triggered, [this] {
        DauerauftragEinplanen(QStringLiteral("STATUS_PRÜFEN"));
    });
    anbinden(menü(QStringLiteral("mnuBackoEinplanen")), &QAction::triggered, [this] {
        DauerauftragEinplanen(QStringLiteral("BACKOFFICE"));
    });
    anbinden(menü(QStringLiteral("mnuClientVorlageVersorgen")), &QAction::triggered, [this] {
        menü(QStringLiteral("mnuClientUpdateVersorgen"))->trigger();
    });
    anbinden(menü(QStringLiteral("mnuVerfahrenÜbersetzen")), &QAction::triggered, [this] {
        m_akt.VerfahrenÜbersetzenEinplanen();
    });
    anbinden(menü(QStringLiteral("mnuLinkServicePack")), &QAction::triggered, [this] {
        m_akt.DokumentÖffnenOderMelden(m_akt.servicePackAdresse);
    });
    anbinden(menü(QStringLiteral("mnuLinkPatch")), &QAction::triggered, [this] {
        m_akt.DokumentÖffnenOderMelden(m_akt.patchAdresse);
    });
    anbinden(menü(QStringLiteral("mnuLinkLibreOffice")), &QAction::triggered, [this] {
        m_akt.DokumentÖffnenOderMelden(m_akt.libreOfficeAdresse);
    });
}

// An empty parameter is passed on as a missing argument, which differs from passing an empty text.
// The program number is narrowed to 16 bits, so it must not exceed 32767.
void frmDialog::starten(int programm, const QString& parameter)
{
    m_ap.ModulStarten(
        qint16(programm), parameter.isEmpty() ? Variant::missing() : Variant(parameter), Variant::missing());
}

// Finds the row by its position field, not by its index, so the table may have gaps and any order.
void frmDialog::leisteGeklickt(const std::vector<Leistenknopf>& tabelle, int position)
{
    for (const Leistenknopf& k : tabelle) {
        if (k.position != position)
            continue;
        // The help target is tested before the numeric check because it is a special value in the
        // same field as the program numbers. Separators and rows without a positive number start
        // nothing.
        if (k.programm == Knopfziel::Hilfe)
            HilfeAufrufen();
        else if (k.programm > 0 && k.anfangs != Anfangs::Trenner)
            starten(k.programm);
        // Leaves after the first row with this position, even when that row starts nothing.
        // Positions therefore have to be unique within a table.
        return;
    }
}

// The waiting itself is supplied by a hook. Without one the method returns at once, so callers
// must not count on time having passed.
void frmDialog::warten(int ms)
{
    if (m_ap.system.warten)
        m_ap.system.warten(ms);
}

// Returns a text for the label, not a path; programmOrdner() gives the directory.
QString frmDialog::programmOrdnerName() const
{
    return m_ap.konfiguration.useLocalAppData ? QStringLiteral("App") : QStringLiteral("Programmordner");
}

QString frmDialog::programmOrdner() const
{
    QString o = m_ap.konfiguration.programmVerzeichnisClient;
    // The result ends in a slash so that a file name can be appended directly: "C:/TS" becomes
    // "C:/TS/". An empty setting stays empty, because a lone slash would point to the root
    // directory.
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    return o;
}

// Fits menus, toolbars and captions to the logged-in user and the institution. Most steps only
// hide things or replace texts, so they build on the state left by aufbauen() and are not undone
// by a later call. The layout comes last, since labels made visible here can change the size the
// process band needs.
void frmDialog::FormAufbereiten()
{
    const bool wartung = m_akt.istWartung();
    for (QWidget* w :
        std::initializer_list<QWidget*> {lblPatchLevel, lblKalvori, lblKalvoriBin, cmdBeenden, cmdPosition})
        w->setVisible(wartung);

    // The parent folder of the installation folder, followed by "TS".
    QString inst = m_akt.installationsVerzeichnis;
    // Trailing separators have to go first, or the search below would find the one at the end.
    // "C:/Prog/Server/" becomes "C:/Prog/Server", is cut after index 7 to "C:/Prog/" and gives
    // "C:/Prog/TS". Without this step the result would be "C:/Prog/Server/TS".
    while (inst.endsWith(QLatin1Char('/')) || inst.endsWith(QLatin1Char('\\')))
        inst.chop(1);
    // Takes whichever kind of separator comes last. With none at all the index is -1, the left
    // part is empty and the label reads just "TS".
    const qsizetype schnitt = std::max(inst.lastIndexOf(QLatin1Char('/')), inst.lastIndexOf(QLatin1Char('\\')));
    lblKalvori->setText(inst.left(schnitt + 1) + QStringLiteral("TS"));

    // Decides whether to remind the maintenance user that clients still need the current patch. It
    // takes a patch date, an older provisioning date and at least one counted session.
    if (wartung && m_akt.patchDatum.isValid()) {
        const Variant versorgt
            = m_akt.SitzungsEinstellungLesen(QStringLiteral("CLIENTUPDATEVERSORGT"), Variant(0), Variant(0));
        // The setting holds a date, or a date text; an unreadable value counts as no provisioning.
        double tag = 0;
        if (versorgt.isDate())
            tag = versorgt.asDate();
        else if (!versorgt.isEmpty() && !versorgt.isNull()) {
            try {
                // The conversion goes through the date type because a date text has no direct
                // numeric value; the result is the day number that fromOADate() expects.
                tag = toDouble(coerce(versorgt, VarType::Date));
            } catch (const AutomationError& fehler) {
                framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(
                    fehler, QStringLiteral("Einstellung CLIENTUPDATEVERSORGT als Datum"));
            }
        }
        QDate datum;
        // Day 0 would convert to 30 December 1899, a valid date that lies before the patch and
        // would bring up the reminder. Skipping the conversion leaves datum invalid, and the test
        // below fails.
        if (tag != 0)
            datum = fromOADate(tag).date();
        // The patch must be at least one day newer than the last provisioning. Provisioned on the
        // 10th with a patch of the 11th gives 1 and goes on; the same day gives 0 and does not.
        if (datum.isValid() && datum.daysTo(m_akt.patchDatum) >= 1) {
            const Variant aktiv = m_ap.serverMethode(QStringLiteral("SessionsAktiv"));
            int n = 0;
            // The reply is a nested array, and the upper bound of its first element serves as the
            // count. Each level is tested before it is opened, so another shape of reply leaves n
            // at 0 and the label unchanged. An upper bound of 3 gives "CL versorgen (3)".
            if (aktiv.isArray() && aktiv.asArray().upperBound() >= 1 && aktiv.asArray().at(0).isArray())
                n = aktiv.asArray().at(0).asArray().upperBound();
            if (n > 0) {
                lblClientVersorgenWartung->setText(
                    QStringLiteral("CL versorgen (") + QString::number(n) + QLatin1Char(')'));
                lblClientVersorgenWartung->show();
            }
        }
    }

    menü(QStringLiteral("mnuWartung"))->setVisible(wartung);
    menü(QStringLiteral("mnuDebugStatus"))->setVisible(wartung);
    menü(QStringLiteral("mnuBenutzer"))->setVisible(toBoolean(m_ap.serverEigenschaft(QStringLiteral("MenüKalvori"))));
    menü(QStringLiteral("mnuAnzeige"))->setVisible(toBoolean(m_ap.serverEigenschaft(QStringLiteral("MenüAnzeige"))));

    // The single-line toolbar and the data toolbar are addressed with the same position numbers,
    // so both are adjusted together, whichever of them is on display.
    Werkzeugleiste* daten[] = {toolkalVORI, toolkalVORIDaten};
    for (Werkzeugleiste* l : daten)
        l->knopf(2)->setVisible(m_akt.einzelquittierung301);
    for (Werkzeugleiste* l : daten) {
        // Position 31 is only hidden for now: Aktivieren() shows it again when anzeigeAMD is set.
        for (int p : {9, 10, 11, 12, 13, 15, 31})
            l->knopf(p)->setVisible(false);
    }
    for (const char* n : {"mnuDialoge105", "mnuDialogeL4L5", "mnuDialogeDateienLeistungserbringer"})
        menü(QString::fromUtf8(n))->setVisible(false);

    // For this type of institution only texts change, from hospital to rehabilitation clinic;
    // positions and handlers stay the same. The flag set at the end records in the shared actions
    // object that the captions were swapped.
    if (m_ap.konfiguration.einrichtungsTyp == QLatin1String("KL")) {
        for (Werkzeugleiste* l : daten) {
            l->knopf(1)->setToolTip(QStringLiteral("Fall Rehaklinik disponieren"));
            l->knopf(3)->setToolTip(QStringLiteral("Fall Rehaklinik pflegen"));
            l->knopf(14)->setToolTip(QStringLiteral("Datei Rehaklinik verwalten"));
        }
        toolkalVORI->knopf(2)->setToolTip(QStringLiteral("EinzelQuittieren"));
        toolkalVORIDaten->knopf(39)->setToolTip(QStringLiteral("Auswertung ambulant statt stationär"));
        toolkalVORIKonfiguration->knopf(6)->setToolTip(QStringLiteral("Rehaklinikgruppe pflegen"));
        toolkalVORIKonfiguration->knopf(8)->setToolTip(QStringLiteral("Rehaklinik pflegen"));
        menü(QStringLiteral("mnuDialogeFallKH"))->setText(QStringLiteral("...in der &Rehaklinik"));
        menü(QStringLiteral("mnuDialoge302KrankenhausGruppe"))->setText(QStringLiteral("...der Rehaklinik&gruppe"));
        menü(QStringLiteral("mnuDialogeDateienKrankenhaus"))->setText(QStringLiteral("...der &Rehaklinik"));
        menü(QStringLiteral("mnuDialogeKrankenhausgruppe"))->setText(QStringLiteral("Rehaklinik&gruppe"));
        menü(QStringLiteral("mnuDialogeKrankenhaus"))->setText(QStringLiteral("Re&haklinik"));
        m_akt.rehaklinikBeschriftung = true;
    }

    const QString& bereich = m_ap.konfiguration.nutzerBereich;
    // Each user area hides its own set of configuration buttons and the matching menu entries. KK
    // loses 14 and keeps 16, while KG and VB lose 16 and keep 14. Other areas lose both, along
    // with 5 and 11, but keep 4, 7 and 12. Position 19 is hidden in every case.
    QList<int> verborgen;
    QStringList menüs;
    if (bereich == QLatin1String("KK")) {
        verborgen = {4, 7, 12, 14, 19};
        menüs = {QStringLiteral("mnuDialogeKrankenhausgruppeExtern"),
            QStringLiteral("mnuDialogeKrankenhausgesellschaftExtern")};
    } else if (bereich == QLatin1String("KG") || bereich == QLatin1String("VB")) {
        verborgen = {4, 7, 12, 16, 19};
        menüs = {
            QStringLiteral("mnuDialogeKrankenhausgruppeExtern"), QStringLiteral("mnuDialogeKrankenkassengruppeExtern")};
    } else {
        verborgen = {5, 11, 14, 16, 19};
        menüs = {QStringLiteral("mnuDialogeKrankenhausgesellschaftExtern"),
            QStringLiteral("mnuDialogeKrankenkassengruppeExtern")};
    }
    for (int p : verborgen)
        toolkalVORIKonfiguration->knopf(p)->setVisible(false);
    for (const QString& n : menüs)
        menü(n)->setVisible(false);

    // From here on entries are hidden regardless of the user area.
    menü(QStringLiteral("mnuDialogeBeauftragteStelleGruppeExtern"))->setVisible(false);
    for (Werkzeugleiste* l : daten) {
        l->knopf(18)->setVisible(false);
        l->knopf(19)->setVisible(false);
    }
    toolkalVORIKonfiguration->knopf(13)->setVisible(false);
    for (const char* n : {"mnuDialogeKrankenhausgesellschaft",
             "mnuDialogeDateienKrankenhausgesellschaft",
             "mnuDialogeDateienVerband",
             "mnuDialogeDateienBeauftragteStelle"})
        menü(QString::fromUtf8(n))->setVisible(false);
    m_akt.loginZeit = m_akt.jetzt();
    // Of the bands, only the process band is sized from its contents, so without it the changes
    // above leave the layout as it is.
    if (m_akt.prozesse)
        LeistenAnordnen();
    update();
}

// Brings the window to its starting state: server properties first, then the layout that depends
// on them, then orders, clients and markers, and finally the hooks through which other code
// reaches this window.
void frmDialog::laden()
{
    m_akt.PatchLevelLesen();
    lblPatchLevel->setText(m_akt.patchLevel);
    menü(QStringLiteral("mnuPatchLevel"))->setText(m_akt.patchLevel);

    // The process object doubles as the switch for the process band. LeistenAnordnen(),
    // FormAufbereiten() and Aktivieren() test it, so it must be set or cleared before the first
    // layout below.
    if (toBoolean(m_ap.serverEigenschaft(QStringLiteral("ProzessAnzeige")))) {
        bool istCorba = false;
        m_akt.prozesse = m_ap.ServerObjektHolen(QStringLiteral("Prozesse"), false, istCorba);
    } else {
        m_akt.prozesse.reset();
        frmProzesse->hide();
    }
    // Type 1 marks the single-line band, 3 the individual one, 0 none, and every other value, such
    // as 2, the two-line one. For 0 and 3 the layout shows neither toolbar band.
    const int typ = m_ap.anzeigeTyp;
    menü(QStringLiteral("mnuAnzeigekalVORITes"))->setChecked(typ == 1);
    menü(QStringLiteral("mnuAnzeigekalVORITesIndividuell"))->setChecked(typ == 3);
    menü(QStringLiteral("mnuAnzeigekalVORITesZweizeilig"))->setChecked(typ != 0 && typ != 1 && typ != 3);
    menü(QStringLiteral("mnuAnzeigeMeldung"))
        ->setChecked(toBoolean(m_ap.serverEigenschaft(QStringLiteral("ÜberMeldungenInformieren"))));
    LeistenAnordnen();
    hide();
    AlteAufträgeErmitteln();
    MandantenFüllen();
    KKNADErhaltenAnzeigen();
    // Set only after the layout and the server reads above. If one of them throws, the flag is not
    // reached.
    m_ap.hauptfensterBereit = true;
    LogoStreifenPositionieren();
    // These two levels are hidden instead of left out of the list, so the others keep their
    // numbers.
    menü(QStringLiteral("mnuDebugModus_1"))->setVisible(false);
    menü(QStringLiteral("mnuDebugModus_3"))->setVisible(false);
    lblKalvoriBin->setText(programmOrdnerName());
    // The frame with its title bar at the top left corner, not the client area.
    rahmenObenLinks(this);

    // The tag is stored before the start, so it is in place when the timeout handler runs. Calling
    // start() on a running timer begins the second anew, with the new tag.
    m_ap.oberflaeche.schliessTimer = [this](const QString& tag) {
        m_timProzeßClose->setProperty("Tag", tag);
        m_timProzeßClose->start();
    };
    m_ap.oberflaeche.hauptfensterNachVorne = [this] {
        // Showing comes first because laden() hid the window, and a hidden window cannot be raised
        // or activated. The activation in turn makes event() run Aktivieren().
        show();
        raise();
        activateWindow();
    };
}

// Stacks the visible bands from top to bottom and fixes the window to their total size. It can be
// called again whenever a mark, the process object or a label text has changed.
void frmDialog::LeistenAnordnen()
{
    // The process band was drawn for a smaller system font; with a larger one, or a long client
    // name, the window grows to what the band's rows need instead of cutting them off.
    // The width follows each user's labels, so that the maintenance labels shown at load do not
    // keep every user's window as wide as the maintenance user's.
    m_breite = FensterBreite;
    if (m_akt.prozesse)
        m_breite = qMax(m_breite, frmProzesse->sizeHint().width());
    int p = 0;
    // A hidden band leaves p untouched, so the next one moves up into its place. With the two-line
    // band and a process band of 75 pixels, p goes from 0 to 72 and then to 147.
    auto setzen = [&](QFrame* band, bool an, int höhe) {
        band->setVisible(an);
        if (!an)
            return;
        band->setGeometry(0, p, m_breite, höhe);
        p += höhe;
    };
    setzen(frakalVORITes, menü(QStringLiteral("mnuAnzeigekalVORITes"))->isChecked(), BandHöheEinzeilig);
    setzen(frakalVORITesZweizeilig,
        menü(QStringLiteral("mnuAnzeigekalVORITesZweizeilig"))->isChecked(),
        BandHöheZweizeilig);
    // 75 pixels is the least height; a larger size hint wins.
    setzen(frmProzesse, bool(m_akt.prozesse), qMax(BandHöheProzesse, frmProzesse->sizeHint().height()));
    m_mitte->setFixedSize(m_breite, p);
    // setFixedSize() can deliver a resize event straight away. The flag keeps resizeEvent() from
    // correcting the width in the middle of this layout.
    m_inResize = true;
    if (!isMinimized() && !isMaximized())
        // The menu bar lies inside the window: it counts whether or not the window is shown yet,
        // so that the inner height is exactly the shown bands.
        setFixedSize(m_breite, p + (menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height()));
    m_inResize = false;
    // The stripes divide the height of the central widget, which has just changed.
    LogoStreifenPositionieren();
}

// Holds the window at the width the last layout worked out. The resize() inside raises another
// resize event, which the flag turns into a plain pass to the base class. Before the first layout
// m_breite gives no usable width, hence the test for a positive value.
void frmDialog::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_inResize || isMinimized() || isMaximized())
        return;
    m_inResize = true;
    if (width() != m_breite && m_breite > 0)
        resize(m_breite, height());
    m_inResize = false;
}

void frmDialog::LogoStreifenPositionieren()
{
    const int oben = 0;
    // A third of the height, rounded. At 147 pixels each part is 49 high and the stripes start at
    // 0, 49 and 98. The middle one is a pixel taller, so that rounding leaves no gap.
    const int a = qRound((m_mitte->height() - oben) / 3.0);
    // Starting at -2 with a width of 7 leaves 5 pixels visible and puts the left border outside
    // the window.
    shpLogoStreifen[0]->setGeometry(-2, oben, 7, a);
    shpLogoStreifen[1]->setGeometry(-2, oben + a, 7, a + 1);
    shpLogoStreifen[2]->setGeometry(-2, oben + 2 * a, 7, a);
    for (QFrame* s : shpLogoStreifen)
        s->raise();
}

// event() calls this when the window is activated, not just once after login. Each step therefore
// has to bear repetition.
void frmDialog::Aktivieren()
{
    if (m_ap.konfiguration.nutzerBereich == QLatin1String("KK")) {
        // In the KK area the user is on the insurer's side, so the two communication rows take the
        // captions for that view.
        lblProzesse[0]->setText(QStringLiteral("Kommunikation Krankenkasse"));
        lblProzesse[2]->setText(QStringLiteral("Kommunikation Krankenhaus"));
    }
    const qint32 nummer = benutzerNummerLesen();
    QString letzter;
    // A stored value of 0 means that no earlier login is known; the label then shows its caption
    // without a date.
    if (m_ap.letzterLogin != 0)
        letzter = fromOADate(m_ap.letzterLogin).toString(QStringLiteral("dd.MM.yyyy"));
    lblLetzterLogin->setText(QStringLiteral("Letztes Login: ") + letzter);
    // isVisibleTo() asks whether the band would be visible if the window were, so the data is also
    // filled while the window itself is still hidden.
    if (frmProzesse->isVisibleTo(this) && m_akt.prozesse) {
        SendeaufträgeAnzeigen();
        ProzesseAnzeigen();
        const Variant stoppen = m_ap.serverMethode(QStringLiteral("EinstellungLesen"),
            {Variant(QStringLiteral("BenutzerKTSStoppen")), Variant(nummer), Variant(0)});
        // Only ever enables the box. A setting that has gone back to false does not disable it
        // here.
        if (toBoolean(stoppen))
            chkProzesseAutomatischAnstarten->setEnabled(true);
    }
    imgStatus->setFarbe(m_akt.StatusAmpel(Variant(nummer)));
    // The status lamp, its label and button 31 in both data toolbars belong together and follow
    // one flag.
    const bool amd = m_akt.anzeigeAMD;
    imgStatus->setVisible(amd);
    lblStatus->setVisible(amd);
    toolkalVORI->knopf(31)->setVisible(amd);
    toolkalVORIDaten->knopf(31)->setVisible(amd);
    // 20000 twips: the data toolbar keeps all its buttons in one row, wider than the band.
    toolkalVORIDaten->resize(20000 / 15, toolkalVORIDaten->height());
    // The texts set above can need more room than the last layout gave. The window is laid out
    // again only when the band has outgrown its width or height, which spares an ordinary
    // activation the extra work.
    if (m_akt.prozesse
        && (frmProzesse->sizeHint().width() > m_breite || frmProzesse->sizeHint().height() > frmProzesse->height()))
        LeistenAnordnen();
    m_akt.StandardpasswortWarnen();
    if (m_akt.istWartung())
        cmdPosition->setFocus();
}

qint32 frmDialog::benutzerNummerLesen()
{
    // The user's row of the user structure table by login name; element 0 is the number. A row
    // the table does not give leaves the number the login read.
    const auto tabelle = Strukturtabellen::tabelleZuMember(QStringLiteral("dbBenutzer"));
    // If the structure table is not known, the number from the login is used.
    if (!tabelle)
        return m_ap.benutzerNummer;
    const Variant zeile = m_ap.strukturtabellen().holen(*tabelle, Variant(m_ap.benutzerKennung));
    // Element 0 is read only from a one-dimensional row whose bounds include it and whose value is
    // numeric. Bounds of 0 to 5 pass; 1 to 5 fall back to the login's number.
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1 || zeile.asArray().upperBound() < 0
        || zeile.asArray().lowerBound() > 0 || !zeile.asArray().at(0).isNumeric())
        return m_ap.benutzerNummer;
    return toLong(zeile.asArray().at(0));
}

bool frmDialog::event(QEvent* e)
{
    // An activation delivered while the last one still waits on the server does not run the refresh
    // again inside it: each refresh may activate the window anew.
    if (e->type() == QEvent::WindowActivate && !m_entladen && !m_nurGeladen && !m_aktivierenLäuft) {
        // The refresh can reach the server, and activation events may arrive while it waits. With
        // the flag set, such an event goes straight to the base class.
        m_aktivierenLäuft = true;
        ereignis([this] { Aktivieren(); });
        m_aktivierenLäuft = false;
    }
    return QMainWindow::event(e);
}

void frmDialog::cmdPosition_Click()
{
    // Works in twips and steps through three heights. From 0 the window moves to 420, which is 28
    // pixels; from there to 600, which is 40 pixels; and from 600 or below back to 0. Any other
    // height above that mark goes to 600 first. The left edge is set to 0 each time.
    const int oben = y() * 15;
    int neu = 600;
    if (oben >= 600)
        neu = 0;
    else if (oben == 0)
        neu = 420;
    move(0, neu / 15);
}

void frmDialog::HilfeAufrufen()
{
    m_akt.HilfeAnzeigen(QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm"));
}

// Closing the frame takes the same path as the menu entry. After the session has ended, m_entladen
// lets the close through without a second question; when the user declines, the event is ignored
// and the window stays.
void frmDialog::closeEvent(QCloseEvent* event)
{
    if (m_entladen || Entladen())
        event->accept();
    else
        event->ignore();
}

// Ends the session and the program; true means the window may close. There are three ways in: a
// forced end without a question, a window that was merely loaded, and the normal end with a
// confirmation.
bool frmDialog::Entladen(bool fragen)
{
    if (m_entladen)
        return true;
    if (m_ap.endeOhneFrage) {
        m_ap.ArbeitsplatzAbmelden();
        // With no live objects left, the forced end stops here. Otherwise it falls through to the
        // clean-up below, which skips the log-off because it has already been done.
        if (m_ap.lebendeObjekte <= 0) {
            m_entladen = true;
            m_ap.ProgrammBeenden(0);
            return true;
        }
    } else if (m_nurGeladen) {
        // A window that was only loaded just empties its toolbars. It neither logs off nor ends
        // the program.
        toolkalVORI->leeren();
        toolkalVORIDaten->leeren();
        toolkalVORIKonfiguration->leeren();
        m_entladen = true;
        return true;
    } else if (fragen && !m_akt.istWartung() && !m_akt.BeendenBestätigt()) {
        // The one way out that returns false. Nothing has been changed yet, so work simply
        // continues. The question is skipped when fragen is false or a maintenance user is logged
        // in.
        return false;
    }
    // Set before the clean-up, because its calls may let further events in. A second Entladen()
    // then returns at once, and event() starts no refresh against a session that is being closed.
    m_entladen = true;
    // Stopped first, so that no server check fires while the session is taken down.
    m_timCheckServer->stop();
    // Has to come before the log-off in the normal case, while the session is still open.
    GemerktenBenutzerZurückschreiben(m_ap);
    // In a forced end the user must not be asked anything, and the log-off has already happened
    // above.
    if (!m_ap.endeOhneFrage) {
        try {
            m_akt.ProzessFreigabeAnbieten();
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("ProzessFreigabeAnbieten"), fehler);
            // The session is ending: a failed release offer must not keep the workstation alive.
        }
        m_ap.ArbeitsplatzAbmelden();
    }
    if (m_akt.sessionManagerEntladen)
        m_akt.sessionManagerEntladen();
    InfoEntladen();
    // The objects obtained through the session are released before the session itself.
    m_akt.prozesse.reset();
    m_akt.statusObjekt.reset();
    m_ap.serverSession.reset();
    // The proxy transport of this process ends with it; without a proxy there is nothing to end.
    try {
        callMethod(createObject(QStringLiteral("KTSProxy.CorbaClient")), QStringLiteral("Disconnect"));
    } catch (const AutomationError& fehler) {
        // Failing to create the component means that there is no proxy, which is normal and not
        // logged. Other errors are logged, and neither kind stops the end of the program.
        if (fehler.number() != platform::automation::RuntimeError::CannotCreateObject)
            platform::os::fehlerProtokollieren(QStringLiteral("Verbindungskomponente trennen"), fehler);
    }
    toolkalVORI->leeren();
    toolkalVORIDaten->leeren();
    toolkalVORIKonfiguration->leeren();
    hide();
    // Comes last, when the window is hidden and the server references are released.
    m_ap.ProgrammBeenden(0);
    return true;
}
