// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/serverstatus/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/serverstatus/serverstatus_logik.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/shell_folders.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toolbar.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPainter>

using platform::automation::AutomationError;
using platform::automation::callMethod;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

// Shows the state of the server and its four processes and sends commands to them. The constructor
// builds the process slots and connects the controls; Form_Load then creates the server object
// m_prozesseObjekt, reads the first status and starts the timer, in that order, because a refresh
// calls through that object. From then on StatusAktualisieren fills the display from the server,
// on timer ticks and on request. Commands go out by member name through ProzessBefehl and
// ServerBefehl. The session page is read separately and leaves its client list in m_clientListe,
// from which the reports are built.
const QString CRLF = QStringLiteral("\r\n");

using serverstatus::element;
using serverstatus::text;

/// A traffic light of a process: a filled circle in its colour.
QPixmap licht(const QColor& farbe)
{
    // A new pixmap has undefined content, so it is filled before painting. The circle keeps 2
    // pixels of margin on each side, which leaves room for the outline.
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setBrush(farbe);
    m.setPen(Qt::darkGray);
    m.drawEllipse(2, 2, 20, 20);
    return p;
}

// The fixed texts of one process slot, kept as UTF-8 and converted with fromUtf8, since some hold
// umlauts.
struct SlotDef
{
    // Stem of both the control names and the server's member names: "Terminplan" gives the image
    // "picTerminplanGo", the label "lblTerminplanAktiv" and the command "TerminplanStarten".
    // Changing it breaks the match with the form and with the server.
    const char* stamm;
    const char* menüName;
    const char* menüText;
};
// The order is binding: slot i takes its values from places i*3 to i*3+2 of the status reply, and
// Form_Load and Form_Activate retitle slots 0 and 2 by index.
const SlotDef kSlots[] = {{"KommunikationKrankenhaus", "mnuProzesseKommKrankenhaus", "Kommunikation Kranken&haus"},
    {"Terminplan", "mnuProzesseTerminplan", "&Terminplan"},
    {"KommunikationKrankenkasse", "mnuProzesseKommKrankenkasse", "Kommunikation Kranken&kasse"},
    {"Datenfernübertragung", "mnuProzesseDatenfernübertragung", "&Datenfernübertragung"}};

} // namespace

// The order matters: setupUi creates the controls that prozesseAnlegen finds by name, and
// prozesseAnlegen creates the menu actions that verbinden connects.
frmDialog::frmDialog(QWidget* parent)
    : WerkzeugForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // Stays off until Form_Load has finished; a tick before that would refresh through a server
    // object that does not exist yet.
    ui->timDialog->setEnabled(false);
    ui->mnuDruckerEinrichten->setVisible(false);
    ui->mnuDruckerEinrichten->setEnabled(false);
    ui->mnuDrucken->setVisible(false);
    ui->mnuDrucken->setEnabled(false);
    ui->mnuEinstellungSpeichern->setChecked(true);
    ui->mnuServerstatusAktualisieren->setShortcut(QKeySequence(Qt::Key_F5));
    ui->mnuAnleitung->setShortcut(QKeySequence(Qt::Key_F1));
    ui->picObjektserver->setPicture(licht(Qt::green));
    // One element gives an upper bound of 0, which stands for a list without clients, as entries
    // count from 1.
    m_clientListe = Variant(SafeArray::of({Variant::null()}));
    prozesseAnlegen();
    verbinden();
}

// Defined here, where the generated ui_frm_dialog.h is included, because deleting the form object
// needs its complete type.
frmDialog::~frmDialog() = default;

// Fills the four slots of m_prozesse with their lights, labels and menus; the later methods work
// on these pointers only and no longer look up names.
void frmDialog::prozesseAnlegen()
{
    // Inserting before this action puts the process menus above the automatic start entries; the
    // separator inserted after the loop lands between the two groups.
    QAction* vor = ui->mnuProzesseAutomatischAnstarten;
    for (size_t i = 0; i < 4; ++i) {
        Prozess& p = m_prozesse[i];
        p.stamm = QString::fromUtf8(kSlots[i].stamm);
        const QColor farben[3] = {Qt::green, Qt::yellow, Qt::red};
        const char* arten[3] = {"Go", "Hold", "Stop"};
        for (int b = 0; b < 3; ++b) {
            // The index b (0 Go, 1 Hold, 2 Stop) is also the number StatusAktualisieren compares
            // with z.licht, so the order of arten and farben must stay in step with it. The result
            // is used at once, so the form must contain an image for each stem and kind.
            p.bild[b] = findChild<platform::ui::Image*>(QStringLiteral("pic") + p.stamm + QString::fromUtf8(arten[b]));
            p.bild[b]->setPicture(licht(farben[b]));
        }
        p.zustand = findChild<platform::ui::Label*>(QStringLiteral("lbl") + p.stamm + QStringLiteral("Aktiv"));
        p.zeit = findChild<platform::ui::Label*>(QStringLiteral("lbl") + p.stamm);
        p.menü = new QMenu(QString::fromUtf8(kSlots[i].menüText), ui->mnuProzesse);
        p.menü->setObjectName(QString::fromUtf8(kSlots[i].menüName));
        ui->mnuProzesse->insertMenu(vor, p.menü);
        // Builds one command with a name made of the menu's and the ending, such as
        // "mnuProzesseTerminplanAnhalten". It is checkable because the marks display the state of
        // the process. The reference to p is used only within this pass of the loop.
        auto aktion = [&p](const char* text, const char* endung) {
            QAction* a = p.menü->addAction(QString::fromUtf8(text));
            a->setObjectName(p.menü->objectName() + QString::fromUtf8(endung));
            a->setCheckable(true);
            return a;
        };
        p.anhalten = aktion("An&halten", "Anhalten");
        p.freigeben = aktion("&Freigeben", "Freigeben");
        p.starten = aktion("&Starten", "Starten");
        p.beenden = aktion("Be&enden", "Beenden");
    }
    ui->mnuProzesse->insertSeparator(vor);
}

// Connects the controls to the methods. The handlers read m_prozesseObjekt when they run and not
// when they are connected, so it may still be empty here.
void frmDialog::verbinden()
{
    // Refresh and end.
    connect(ui->cmdAktualisieren, &platform::ui::CommandButton::Click, this, [this] { StatusAktualisieren(); });
    platform::ui::AktionVerbinden(ui->mnuServerstatusAktualisieren, this, [this] { StatusAktualisieren(); });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [this](platform::ui::ToolbarButton* k) {
        if (k->Key() == QLatin1String("Hilfe"))
            platform::ui::Hilfe::HilfeAnzeigen(this);
        else if (k->Key() == QLatin1String("Aktualisieren"))
            StatusAktualisieren();
    });
    connect(ui->timDialog, &platform::ui::Timer::Tick, this, [this] { timDialog_Timer(); });
    // This button stores the user settings under the program's name before it ends the dialog; the
    // menu entry for ending goes straight to beenden. A failed save is logged and shown in the
    // status bar but does not keep the dialog open.
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [this] {
        try {
            platform::automation::letProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), AppIni(), {Variant(D::ProgrammName)});
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
            ui->StatusBar->Panels(1)->setText(
                QStringLiteral("Benutzer-Einstellungen konnten nicht gespeichert werden!"));
        }
        beenden();
    });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [this] { beenden(); });
    // Nothing to do on a click: AppIni reads the check mark when the settings are saved.
    platform::ui::AktionVerbinden(ui->mnuEinstellungSpeichern, this, [] {});
    // Help and the maintenance entry.
    connect(
        ui->cmdHilfe, &platform::ui::CommandButton::Click, this, [this] { platform::ui::Hilfe::HilfeAnzeigen(this); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [this] { platform::ui::Hilfe::HilfeAnzeigen(this); });
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
    connect(ui->cmdWartungseintrag, &platform::ui::CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Serverstatus"));
    });
    // The server and the processes.
    platform::ui::AktionVerbinden(ui->mnuServerBeenden, this, [this] { ServerBefehl("ServerBeenden"); });
    platform::ui::AktionVerbinden(ui->mnuServerRestarten, this, [this] { ServerBefehl("ServerRestarten"); });
    platform::ui::AktionVerbinden(
        ui->mnuServerWindowsRestarten, this, [this] { ServerBefehl("ServerWindowsRestarten"); });
    for (int i = 0; i < 4; ++i) {
        Prozess& p = m_prozesse[size_t(i)];
        platform::ui::AktionVerbinden(p.anhalten, this, [this, i] { ProzessBefehl(i, QStringLiteral("Anhalten")); });
        platform::ui::AktionVerbinden(p.freigeben, this, [this, i] { ProzessBefehl(i, QStringLiteral("Freigeben")); });
        platform::ui::AktionVerbinden(p.starten, this, [this, i] { ProzessBefehl(i, QStringLiteral("Starten")); });
        platform::ui::AktionVerbinden(p.beenden, this, [this, i] { ProzessBefehl(i, QStringLiteral("Beenden")); });
        // On the green light a click holds the process and a double click ends it. The yellow and
        // red lights both start it.
        connect(
            p.bild[0], &platform::ui::Image::Click, this, [this, i] { ProzessBefehl(i, QStringLiteral("Anhalten")); });
        connect(p.bild[0], &platform::ui::Image::DblClick, this, [this, i] {
            ProzessBefehl(i, QStringLiteral("Beenden"));
        });
        for (int b : {1, 2})
            connect(p.bild[b], &platform::ui::Image::Click, this, [this, i] {
                ProzessBefehl(i, QStringLiteral("Starten"));
            });
    }
    // Moves the two menu marks as a pair, since one is the opposite of the other. If the server
    // refuses, both go to the reverse of what was asked: a failed switch-on shows "not automatic"
    // as checked. The lambda is copied into both handlers, as the local variable ends with this
    // method.
    auto automatisch = [this](bool an) {
        try {
            callMethod(m_prozesseObjekt,
                an ? QStringLiteral("ProzesseAutomatischAnstarten")
                   : QStringLiteral("ProzesseNichtAutomatischAnstarten"));
            ui->mnuProzesseAutomatischAnstarten->setChecked(an);
            ui->mnuProzesseNichtAutomatischAnstarten->setChecked(!an);
        } catch (const AutomationError& f) {
            ui->mnuProzesseAutomatischAnstarten->setChecked(!an);
            ui->mnuProzesseNichtAutomatischAnstarten->setChecked(an);
            Meldung(QStringLiteral("Der automatische Start der Prozesse konnte nicht geändert werden:") + CRLF
                    + f.description(),
                Knöpfe::Kritisch,
                QStringLiteral("Serverstatus"));
        }
    };
    platform::ui::AktionVerbinden(ui->mnuProzesseAutomatischAnstarten, this, [automatisch] { automatisch(true); });
    platform::ui::AktionVerbinden(
        ui->mnuProzesseNichtAutomatischAnstarten, this, [automatisch] { automatisch(false); });
    // The sessions.
    connect(ui->sstDialog, &platform::ui::TabControl::Click, this, [this](int) {
        // The sessions are read when their page is shown and not with the timer's refresh.
        if (ui->sstDialog->Tab() == 4)
            SessionsAktualisieren();
    });
    connect(
        ui->cmdSessionsAktualisieren, &platform::ui::CommandButton::Click, this, [this] { SessionsAktualisieren(); });
    // The position in this array is the number passed to KTSClientsAnzeigen and selects the kind
    // of report, so the order must not change.
    platform::ui::CommandButton* berichte[]
        = {ui->cmdKTSClients_0, ui->cmdKTSClients_1, ui->cmdKTSClients_2, ui->cmdKTSClients_3};
    for (int k = 0; k < 4; ++k)
        connect(berichte[k], &platform::ui::CommandButton::Click, this, [this, k] { KTSClientsAnzeigen(k); });
}

// Opens the session first, then reads the status, and starts the timer last.
void frmDialog::Form_Load()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Serverstatus anzeigen.htm"));
    try {
        // On false the method ends here, with no server object created and the timer still off.
        if (!programmbasis::DialogMitSitzungEröffnen(msDialogName(), QString(), *this))
            return;
        tickZähler = 0;
        m_clientListe = Variant(SafeArray::of({Variant::null()}));
        // For this kind of institution slot 0 gets other labels only; its stem, and with it the
        // commands sent to the server, stays the same.
        if (D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KL")) {
            ui->txtObjekt_0->setCaption(QStringLiteral("Kommunikation Rehaklinik"));
            ui->fraKommunikation_1->setCaption(QStringLiteral("Kommunikation Rehaklinik"));
            ui->fraAktion_1->setCaption(QStringLiteral("Kommunikation Rehaklinik"));
            m_prozesse[0].menü->setTitle(QStringLiteral("Kommunikation Re&haklinik"));
        }
        // Has to come before the first StatusAktualisieren, which calls through this object, as do
        // the process commands.
        m_prozesseObjekt = D::ServerObjektErzeugen(QStringLiteral("Prozesse"));
        StatusAktualisieren();
        programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
        D::StartAbschließen();
        ui->sstDialog->setTab(0);
        D::LogoLeisteAnordnen();
        // The last step of the try block, so an error in the steps above leaves the timer off and
        // no tick can follow the message.
        ui->timDialog->setEnabled(true);
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("DialogLaden - Fehler: ") + f.description(), Knöpfe::Kritisch);
        D::DialogAbschließen();
        QCoreApplication::exit(1);
    }
}

// For this user area the labels of slots 0 and 2 are set to "Krankenkasse" and "Krankenhaus", the
// reverse of the menu texts in kSlots. Only the texts change, not the slots behind them. It sets
// the same fixed texts each time, so running again on a later activation does no harm.
void frmDialog::Form_Activate()
{
    if (D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() != QLatin1String("KK"))
        return;
    ui->txtObjekt_0->setCaption(QStringLiteral("Kommunikation Krankenkasse"));
    ui->txtObjekt_2->setCaption(QStringLiteral("Kommunikation Krankenhaus"));
    m_prozesse[0].menü->setTitle(QStringLiteral("Kommunikation Kranken&kasse"));
    m_prozesse[2].menü->setTitle(QStringLiteral("Kommunikation Kranken&haus"));
}

void frmDialog::Form_QueryUnload(int&, int)
{
    // Stopped first, so that no tick begins a refresh while the dialog is being finished; beenden
    // keeps the same order.
    ui->timDialog->setEnabled(false);
    D::DialogAbschließen();
}

void frmDialog::beenden()
{
    ui->timDialog->setEnabled(false);
    D::DialogAbschließen();
    QCoreApplication::exit(0);
}

// Layout of the saved settings: slot 0 is a filler, 1 the save option, 2 the current page.
// setAppIni reads the same places, so both must change together.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of(
        {Variant(), Variant(ui->mnuEinstellungSpeichern->isChecked()), Variant(qint32(ui->sstDialog->Tab()))}));
}

void frmDialog::setAppIni(const Variant& wert)
{
    try {
        // With no usable settings array the save option is disabled and the remaining controls
        // keep their present state.
        if (!wert.isArray() || wert.asArray().upperBound() < 1) {
            ui->mnuEinstellungSpeichern->setEnabled(false);
            return;
        }
        const Variant prüfen = element(wert, 1);
        if (!text(prüfen).isEmpty())
            ui->mnuEinstellungSpeichern->setChecked(platform::automation::toBoolean(prüfen));
        const Variant tab = element(wert, 2);
        // The option itself is restored first, because the saved page counts only if saving is
        // switched on.
        if (ui->mnuEinstellungSpeichern->isChecked() && !text(tab).isEmpty()) {
            const int t = platform::automation::toLong(tab);
            // A saved page is taken only if it exists and is visible; otherwise the present one
            // stays. With 5 pages, a stored 5 or -1 is ignored.
            if (t >= 0 && t < ui->sstDialog->Tabs() && ui->sstDialog->TabVisible(t))
                ui->sstDialog->setTab(t);
        }
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Benutzer-Einstellungen lesen"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

void frmDialog::timDialog_Timer()
{
    // The first three ticks only count; the fourth sets the counter back to 0 and refreshes. A
    // refresh by hand leaves the counter as it is.
    if (++tickZähler > 3) {
        tickZähler = 0;
        StatusAktualisieren();
    }
}

// Reads process states, resources and communication data in one go and spreads them over the
// controls. All of it shares one try block: an error ends the refresh with a message, and controls
// not yet reached keep their earlier values.
void frmDialog::StatusAktualisieren()
{
    try {
        callMethod(D::Sitzung, QStringLiteral("SessionFreigabe"));
        callMethod(m_prozesseObjekt, QStringLiteral("Aktualisieren"));
        platform::automation::Args a;
        // Thirteen places the server fills by reference: three for each of the four processes
        // (state code, state text, time), then the automatic start flag in place 12. This is why
        // invoke is called with an argument object that can be read afterwards.
        a.positional.assign(13, Variant());
        for (size_t i = 0; i < 13; ++i)
            a.markByRef(i);
        platform::automation::invoke(
            m_prozesseObjekt, QStringLiteral("ProzeßLesen"), platform::automation::InvokeKind::Method, a);

        const Variant r = callMethod(m_prozesseObjekt, QStringLiteral("Ressourcen"));
        const std::pair<platform::ui::Label*, platform::ui::ProgressBar*> ressourcen[]
            = {{ui->lblSystemRessourcen, ui->proSystemRessourcen},
                {ui->lblUserRessourcen, ui->proUserRessourcen},
                {ui->lblGDIRessourcen, ui->proGDIRessourcen}};
        const char* präfixe[] = {"System-Ressourcen: ", "User-Ressourcen: ", "GDI-Ressourcen: "};
        for (int i = 0; i < 3; ++i) {
            const Variant wert = element(element(r, i + 1), 1);
            ressourcen[i].first->setCaption(QString::fromUtf8(präfixe[i]) + text(wert) + QStringLiteral("% frei"));
            // An empty value counts as 0, and the bar is held within 0 to 100. The caption keeps
            // the text as delivered: 130 would show "130% frei" with the bar at 100.
            ressourcen[i].second->setValue(
                std::clamp(qint32(platform::automation::toLong(wert.isEmpty() ? Variant(0) : wert)), 0, 100));
        }
        const QFontMetrics maße(font());
        ui->txtRessourcen->setText(
            serverstatus::ressourcenText(r, [&maße](const QString& t) { return maße.horizontalAdvance(t) * 15; }));

        const Variant k = callMethod(m_prozesseObjekt, QStringLiteral("ProzeßKommunikation"));
        platform::ui::TextBox* zeilen[] = {ui->txtKommunikation_0,
            ui->txtKommunikation_1,
            ui->txtKommunikation_2,
            ui->txtKommunikation_3,
            ui->txtKommunikation_4};
        for (int i = 0; i < 5; ++i) {
            // Rows 11 to 15 of the reply. Field 1 is shown as upper-case hexadecimal, with empty
            // as 0, and fields 2 to 5 follow as text: 255 starts the line with "FF - ".
            const Variant e = element(k, 11 + i);
            QStringList teile {
                QString::number(platform::automation::toLong(element(e, 1).isEmpty() ? Variant(0) : element(e, 1)), 16)
                    .toUpper()};
            for (int t = 2; t <= 5; ++t)
                teile << text(element(e, t));
            zeilen[i]->setText(teile.join(QStringLiteral(" - ")));
        }
        const Variant auto1 = element(element(k, 1), 1);
        // The type is checked before asBoolean, so an empty or other value shows as unchecked.
        ui->chkAutomatischAnstarten->setValue(auto1.isBoolean() && auto1.asBoolean() ? 1 : 0);
        ui->txtLetztePrüfung->setText(text(element(element(k, 2), 1)));
        ui->txtLetzteStreßPrüfung->setText(text(element(element(k, 3), 1)));
        ui->txtStatusStreßPrüfung->setText(text(element(element(k, 4), 1)));
        ui->txtStatusKennung->setText(text(element(element(k, 4), 2)));
        ui->txtStatusModifiziert->setText(text(element(element(k, 4), 3)));
        ui->txtKonfiguration->setText(text(element(element(k, 5), 1)));
        platform::ui::TextBox* aktionen[] = {ui->txtProzeßAktion_0,
            ui->txtProzeßAktion_1,
            ui->txtProzeßAktion_2,
            ui->txtProzeßAktion_3,
            ui->txtProzeßAktion_4};
        platform::ui::TextBox* dauern[] = {ui->txtProzeßAktionDauer_0,
            ui->txtProzeßAktionDauer_1,
            ui->txtProzeßAktionDauer_2,
            ui->txtProzeßAktionDauer_3,
            ui->txtProzeßAktionDauer_4};
        for (int i = 0; i < 5; ++i) {
            // Rows 6 to 10 hold the actions. The first is a special case: aktionsText is told so,
            // and its duration is fixed at "0" rather than read from the row.
            const Variant e = element(k, 6 + i);
            aktionen[i]->setText(serverstatus::aktionsText(text(element(e, 1)), i == 0));
            dauern[i]->setText(i == 0 ? QStringLiteral("0") : text(element(e, 2)));
        }
        for (size_t i = 0; i < 4; ++i) {
            Prozess& p = m_prozesse[i];
            // Slot i starts at place i*3: for slot 2 the code is in 6, the state text in 7 and the
            // time in 8.
            p.zustand->setCaption(text(a.positional[i * 3 + 1]));
            p.zeit->setCaption(text(a.positional[i * 3 + 2]));
            const serverstatus::ProzessAnzeige z = serverstatus::prozessAnzeige(text(a.positional[i * 3]));
            for (int b = 0; b < 3; ++b)
                p.bild[b]->setVisible(b == z.licht);
            p.anhalten->setChecked(z.anhalten);
            p.freigeben->setChecked(z.freigeben);
            p.starten->setChecked(z.starten);
            p.beenden->setChecked(z.beenden);
        }
        const bool automatisch = a.positional[12].isBoolean() && a.positional[12].asBoolean();
        ui->mnuProzesseAutomatischAnstarten->setChecked(automatisch);
        ui->mnuProzesseNichtAutomatischAnstarten->setChecked(!automatisch);
        // Written last, so the time moves on only after a complete read. It is this computer's
        // clock, with German day and month names whatever the system's language.
        ui->txtObjektserver->setCaption(QStringLiteral("Letzte Rückmeldung am ")
            + QLocale(QLocale::German)
                  .toString(QDateTime::currentDateTime(), QStringLiteral("dddd, d. MMMM yyyy, HH:mm:ss"))
            + QStringLiteral(" Uhr"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Der Serverstatus konnte nicht gelesen werden:") + CRLF + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Serverstatus"));
    }
}

// Calls the server member named by stem and action, such as "TerminplanAnhalten", so the action
// texts used in verbinden are part of the server's interface.
void frmDialog::ProzessBefehl(int slot, const QString& aktion)
{
    Prozess& p = m_prozesse[size_t(slot)];
    try {
        callMethod(m_prozesseObjekt, p.stamm + aktion);
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Der Befehl '") + p.stamm + aktion + QStringLiteral("' wurde nicht ausgeführt:") + CRLF
                + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Serverstatus"));
        // Nothing was commanded: the marks show the server's states again.
        StatusAktualisieren();
        return;
    }
    // After success the marks are set to what the command should bring about, without reading
    // again: Anhalten checks hold and start, Freigeben and Starten check release and start,
    // Beenden checks only end. Light and labels follow at the next refresh, which also replaces
    // these marks with the server's states.
    const bool beendet = aktion == QLatin1String("Beenden");
    p.anhalten->setChecked(aktion == QLatin1String("Anhalten"));
    p.freigeben->setChecked(!beendet && aktion != QLatin1String("Anhalten"));
    p.starten->setChecked(!beendet);
    p.beenden->setChecked(beendet);
}

// Ends this dialog in either case: a refused command is reported first, then beenden runs just as
// it does after an accepted one.
void frmDialog::ServerBefehl(const char* member)
{
    showMinimized();
    try {
        callMethod(D::Sitzung, QString::fromUtf8(member));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Der Befehl an den Tessaro Server wurde nicht ausgeführt:") + CRLF + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Serverstatus"));
    }
    beenden();
}

// Reads the active sessions into the grid and keeps the client list for the reports. If the call
// fails it returns before touching anything, so the former grid and list remain.
void frmDialog::SessionsAktualisieren()
{
    // Taken once before the call, so the times worked out for the rows and the time in the caption
    // refer to the same moment.
    const QDateTime bezug = QDateTime::currentDateTime();
    Variant antwort;
    try {
        antwort = callMethod(D::Sitzung, QStringLiteral("SessionsAktiv"));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Die Sessions konnten nicht gelesen werden:") + CRLF + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Serverstatus"));
        return;
    }
    // Element 0 of the reply is the client list. Its upper bound is the number of clients, so it
    // may be read for the caption only if it really is an array.
    m_clientListe = element(antwort, 0);
    const bool liste = m_clientListe.isArray();
    if (liste)
        ui->cmdKTSClients_0->setCaption(QStringLiteral("KTS Clients  (")
            + QString::number(m_clientListe.asArray().upperBound()) + QLatin1Char(')'));
    for (platform::ui::CommandButton* k : {ui->cmdKTSClients_0, ui->cmdKTSClients_1, ui->cmdKTSClients_2})
        k->setEnabled(liste);
    const std::vector<serverstatus::SitzungsZeile> zeilen = serverstatus::sitzungsZeilen(antwort, bezug);
    int sitzungen = 0;
    for (const auto& z : zeilen)
        sitzungen += z.nr.isEmpty() ? 0 : 1;
    auto* g = ui->grdSessions;
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("Zeit"),
            QStringLiteral("Kennung"),
            QStringLiteral("Name"),
            QStringLiteral("Dialoge")},
        int(zeilen.size()));
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // Data rows of the grid start at 1, while the vector starts at 0.
        const int r = int(i) + 1;
        D::GridZelleSetzen(g, 0, r, zeilen[i].nr);
        D::GridZelleSetzen(g, 1, r, zeilen[i].zeit);
        D::GridZelleSetzen(g, 2, r, zeilen[i].kennung);
        D::GridZelleSetzen(g, 3, r, zeilen[i].name);
        D::GridZelleSetzen(g, 4, r, zeilen[i].dialoge);
    }
    if (zeilen.empty())
        D::GridZelleSetzen(g, 0, 1, QString());
    ui->lblSessions->setCaption(bezug.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("  (")
        + QString::number(sitzungen) + QLatin1Char(')'));
}

// The button number carries two choices: 1 and 3 add the lookup of the clients' rights, 2 and 3
// ask for the deviation report. The report is built from m_clientListe as last read; no new
// session query is made here.
void frmDialog::KTSClientsAnzeigen(int knopf)
{
    serverstatus::BerichtsQuellen q;
    q.serverProgrammVorhanden
        = QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/kalVORI Tessaro Server.exe"));
    q.desktopBenutzer = qEnvironmentVariable("USER");
    q.desktopTemp = platform::os::tempFolder();
    try {
        if (knopf == 1 || knopf == 3) {
            const ObjectRef benutzer = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
            const ObjectRef krankenhaus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
            // Captures the two server objects by value, because clientsBericht receives the
            // function after this block has ended. It is handed over inside the try block, so an
            // AutomationError thrown while the report is built is shown as a message.
            q.mandanten = [benutzer, krankenhaus](const QString& login) {
                const QString recht = text(callMethod(benutzer,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("BerechtigungMandant")),
                        Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(login))}));
                // An empty right, or one covering all, is passed on unchanged, as there are no
                // single numbers to look up.
                if (recht.isEmpty() || platform::automation::MandantenRechtLesen(recht).alle)
                    return recht;
                QStringList nummern;
                // Drops the first character and splits at '>': from ">3>12" remain "3" and "12".
                // Parts that are not whole numbers are left out, so the condition below is
                // composed of plain integers.
                for (const QString& n : recht.mid(1).split(QLatin1Char('>'), Qt::SkipEmptyParts)) {
                    bool ok = false;
                    const int z = n.trimmed().toInt(&ok);
                    if (ok)
                        nummern << QString::number(z);
                }
                // Without a number the condition would read "IN ()", so the query is skipped and
                // the result is empty.
                if (nummern.isEmpty())
                    return QString();
                const Variant zeilen = callMethod(krankenhaus,
                    QStringLiteral("RecordSetLesen"),
                    {Variant(QStringLiteral("IK")),
                        Variant(QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", "))
                            + QLatin1Char(')'))});
                QStringList iks;
                // Result rows count from 1, and a reply that is no array yields an empty text.
                // Each value is put in quotes, so two rows give a list of the form 'a', 'b'.
                for (qint32 i = 1; zeilen.isArray() && i <= zeilen.asArray().upperBound(); ++i)
                    iks << QLatin1Char('\'') + text(element(zeilen.asArray().at(i), 1)) + QLatin1Char('\'');
                return iks.join(QStringLiteral(", "));
            };
        }
        const bool abweichung = knopf >= 2;
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(serverstatus::clientsBericht(m_clientListe, abweichung, q)),
            Variant(QStringLiteral("KTS Clients") + (abweichung ? QStringLiteral(" ## Abweichung ##") : QString())));
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Der Bericht konnte nicht erstellt werden:") + CRLF + f.description(),
            Knöpfe::Kritisch,
            QStringLiteral("Serverstatus"));
    }
}
