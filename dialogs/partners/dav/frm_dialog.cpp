// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/dav/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/common/dauerauftrag_liste.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/responder_login.h"
#include "dialogs/partners/dav/dav_regeln.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QApplication>
#include <QDateTime>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace DA = kalVORITesDialogDauerauftrag;
using framework::dialog::Meldung;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
// The order names are keys: aufträgeLesen fetches the orders by them and aufträgeSchreiben stores
// them again as the description. A changed text would no longer find the saved orders.
const QString Sendeauftrag = QStringLiteral("DAV.SENDEN");
const QString Protokollauftrag = QStringLiteral("DAV.PROTOKOLL");
// Reading and writing the number of files per transfer both address the setting by this name.
const QString DateienEinstellung = QStringLiteral("DATEIEN_PRO_ÜBERTRAGUNG");

QString zeitText(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace

// Builds the controls and connects them, but reads no data; that begins in Form_Load. The kit and
// the message filter come before the connections because the handlers and the record methods work
// with them.
frmDialog::frmDialog(QWidget* parent)
    : PartnerForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The three panels lie over other controls and are shown on demand. Without a filled
    // background the controls beneath would show through.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->fraNotizen, ui->fraHistorie, ui->fraFortschritt})
        w->setAutoFillBackground(true);
    kitEinrichten(partnerform::KitKontrollen(ui.get()));
    m_filter = dialogs::partners::kalVORINachrichtenFilterDialog::AufSeite(ui->picNachrichtenFilter, this);
    // The office items of the activation menus: 31 each, hidden until an evaluation shows them.
    for (int i = 0; i <= 30; ++i) {
        QAction* f = ui->mnuFTCPAktivieren->addAction(QString());
        // The names run from mnuFTCP_0 to mnuFTCP_30 and match the position in the list mnuFTCP;
        // the e-mail items follow the same scheme.
        f->setObjectName(QStringLiteral("mnuFTCP_") + QString::number(i));
        f->setVisible(false);
        mnuFTCP << f;
        QAction* e = ui->mnuEMAILAktivieren->addAction(QString());
        e->setObjectName(QStringLiteral("mnuEMAIL_") + QString::number(i));
        e->setVisible(false);
        mnuEMAIL << e;
    }
    verbinden();
    menüsVerbinden();
}

frmDialog::~frmDialog() = default;

// Several handlers connected here also fire when code changes a control. They test bFormLoad and
// do nothing while it is false, so code that sets such a control without wanting a search switches
// bFormLoad off first.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { suchen(true); });
    connect(ui->txtVorgabe, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste != 13)
            return;
        // The key arrives by reference; setting it to 0 marks Enter as used up before the search
        // starts.
        taste = 0;
        suchen(true);
    });
    partnerform::BefehleVerbinden(this, ui.get());
    // Resetting the search is framed by the same two channel calls as in suchen. The procedure
    // filter goes back to its first entry with bFormLoad off, because cmbGesetzenbereich_Click
    // would otherwise start another search.
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [this] {
        KommunikationswegeVorbereiten();
        V::SucheZurücksetzen();
        KommunikationswegeErgänzen();
        bFormLoad = false;
        ui->cmbGesetzenbereich->setListIndex(ui->cmbGesetzenbereich->ListCount() > 0 ? 0 : -1);
        bFormLoad = true;
    });
    connect(ui->chkInaktiveAnzeigen, &platform::ui::CheckBox::Click, this, [this] {
        // ObjektInitialisieren ticks this box itself for a start parameter; bFormLoad is false
        // then and no search runs from inside the initialisation.
        if (bFormLoad)
            suchen(false);
    });
    // Search-next in the selection list: Enter remembers the text and searches, Ctrl+W goes on.
    auswahlVerbinden(ui.get(), false);
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] {
        V::AktionAusführen();
        // With the evaluation on and no office in the selection the list is searched anew; in the
        // other cases only the channel display is completed.
        if (AuswertungAn() && ui->comKennung->Text().isEmpty())
            suchen(true);
        else
            KommunikationswegeErgänzen();
    });
    partnerform::AnlegenVerbinden(this, ui.get(), false);
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {true, true}, [this] { suchen(true); });
    connect(ui->cmdNotizSpeichern, &CommandButton::Click, this, [this] {
        // Notes alone: the record is written with its notes and nothing else.
        const int nummer = ui->txtNummer->Text().toInt();
        // An empty number field converts to 0, which means there is no saved record to take the
        // notes. When the write fails, the handler also leaves here and the notes panel stays open
        // with its text.
        if (nummer == 0
            || !partnerform::NotizenDesSatzesSchreiben(QStringLiteral("DAV"),
                nummer,
                QStringLiteral("DAVSchreiben"),
                dav::NotizZeilen(ui->txtHinweisText->Text()),
                QStringLiteral("DAV prüfen")))
            return;
        // Notes of blanks only count as no notes, matching the empty list that NotizZeilen gives
        // for them.
        notizenZeigen(!ui->txtHinweisText->Text().trimmed().isEmpty());
        ui->fraNotizen->setVisible(false);
    });
    // Orders, send log, distributor, procedure filter and tabs.
    connect(ui->cmdSofortSenden, &CommandButton::Click, this, [this] { cmdSofortSenden_Click(); });
    connect(
        ui->cmdSendeProtokollDrucken, &CommandButton::Click, this, [this] { cmdSendeProtokollDrucken_Click(false); });
    connect(
        ui->cmdSendeProtokollDruckenLZ, &CommandButton::Click, this, [this] { cmdSendeProtokollDrucken_Click(true); });
    connect(ui->cmdSendeProtokollAusgabe, &CommandButton::Click, this, [this] { cmdSendeProtokollAusgabe_Click(); });
    connect(ui->chkSperrungProtokollDrucken, &platform::ui::CheckBox::Click, this, [this] {
        chkSperrungProtokollDrucken_Click();
    });
    connect(ui->cmbExternerVerteiler, &platform::ui::ComboBox::Click, this, [this] { cmbExternerVerteiler_Click(); });
    connect(ui->cmbGesetzenbereich, &platform::ui::ComboBox::Click, this, [this] { cmbGesetzenbereich_Click(); });
    connect(ui->sstBenutzer, &QTabWidget::currentChanged, this, [this] { sstBenutzer_Click(); });
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] {
        framework::messagelist::kalVORITesDialogNachrichten::AusgewählteNachrichtÖffnen(ui->grdNachrichten, 1);
    });
    // Certificate tab (display only) and responder logins.
    connect(ui->cmdZertifikat, &CommandButton::Click, this, [] { kalVORITesZertifikat::ZertifikatAnzeigen(); });
    partnerform::ResponderVerbinden(this, ui.get());
}

// Every search of this form runs through here. The quick search looks for the entered text in
// Kennung and Name, the other one applies the condition as it stands.
// KommunikationswegeVorbereiten has to run before the search and KommunikationswegeErgänzen after
// it, as they frame the change of the result list.
void frmDialog::suchen(bool schnell)
{
    KommunikationswegeVorbereiten();
    if (schnell) {
        // The quick search is written as a key handler, so the code of the Enter key is passed to
        // make it run at once.
        qint16 taste = 13;
        // The first element is only a placeholder; the field names count from 1.
        V::SchnellsucheAusführen(taste,
            Variant(SafeArray::of(
                {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(QStringLiteral("Name"))})));
    } else {
        V::SucheAusführen();
    }
    KommunikationswegeErgänzen();
}

// Brings the dialog up in a fixed order: load, hide what the user may not see, fill the
// distributor list, then run the searches that the short list, the start parameter or the preset
// filter call for. When DialogLaden refuses, nothing further is touched.
void frmDialog::Form_Load()
{
    if (!V::DialogLaden(*this))
        return;
    const bool wartung = partnerform::WartungsBenutzer();
    ui->mnuWartung->menuAction()->setVisible(wartung);
    ui->chkAuswertungISDN->setVisible(wartung);
    // Both activation menus start hidden, as do their items from the constructor.
    ui->mnuFTCPAktivieren->menuAction()->setVisible(false);
    ui->mnuEMAILAktivieren->menuAction()->setVisible(false);
    // The distributor list is copied from comKennung, so this has to run after loading and before
    // the searches below can change that list.
    verteilerListeAufbauen();
    // With a single office it is selected and shown without any input. With none the search runs
    // all the same.
    if (ui->comKennung->ListCount() <= 1) {
        if (ui->comKennung->ListCount() == 1)
            ui->comKennung->setListIndex(0);
        suchen(true);
    }
    if (D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK")) {
        // Hidden tabs keep their index, so the fixed tab numbers used elsewhere, such as 3 for the
        // channels, stay right.
        ui->sstBenutzer->setTabVisible(5, false);
        ui->sstBenutzer->setTabVisible(4, false);
    }
    // A start parameter of fewer than 4 characters names no office, and only the channel display
    // is brought up to date. A longer one without a valid identification goes through neither
    // branch.
    if (D::StartParameter.size() < 4) {
        KommunikationswegeVorbereiten();
        KommunikationswegeErgänzen();
    } else if (const QString b = dav::StartBedingung(D::StartParameter); !b.isEmpty()) {
        // The office named at the start is searched for, whatever the user's procedure filter.
        bFormLoad = false;
        // The filter is reset with bFormLoad off; otherwise cmbGesetzenbereich_Click would empty
        // txtVorgabe and search over all offices before the condition is set.
        ui->cmbGesetzenbereich->setListIndex(0);
        bFormLoad = true;
        ui->txtVorgabe->setText(b);
        suchen(true);
    }
    // ObjektInitialisieren selects the user's default procedure while bFormLoad is false, so its
    // search has not run yet and is made up for here. After a start with a named office the index
    // is 0, and the condition for that office is not overwritten.
    if (ui->cmbGesetzenbereich->ListIndex() > 0)
        cmbGesetzenbereich_Click();
    // The panels are centred across the form and start at the upper edge of fraObjekt.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->fraNotizen, ui->fraHistorie, ui->fraFortschritt})
        w->move((width() - w->width()) / 2, ui->fraObjekt->y());
    ui->sstBenutzer->setCurrentIndex(0);
}

// Makes up for a search at the first activation when a condition is entered but the list is still
// empty. ObjektLesen sets the same flag, so a record that has already been read suppresses it, and
// later activations never search.
void frmDialog::Form_Activate()
{
    if (!m_ersterDatensatz && !ui->txtVorgabe->Text().isEmpty() && ui->comKennung->ListIndex() < 0
        && ui->comKennung->ListCount() == 0)
        suchen(true);
    m_ersterDatensatz = true;
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // The channel editor is closed only when the dialog really unloads. If the unloading is called
    // off, the form goes on using m_kanäle.
    if (dialogEntladen(cancel))
        frmKommunikation::Schließen(m_kanäle);
}

// Prepares what outlives a single record: lists, channel editor, logins, certificate tab and the
// server object. The encryption list has to be filled here, before ObjektInitialisieren and
// ObjektLesen select entries in it by index.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Datenannahme.htm"));
    D::VerweiseLesen = true;
    ui->comSecurityTyp->Clear();
    for (const QString& t : dav::SecurityTypTexte())
        ui->comSecurityTyp->AddItem(t);
    // The editor has to be open before ObjektReloadReferenzen, which passes the lists on to it
    // only when m_kanäle is set.
    m_kanäle = frmKommunikation::Öffnen(QStringLiteral("DAV"));
    ObjektReloadReferenzen();
    KALVORITesResponderLogin::Initialisieren(this);
    kalVORITesZertifikat::DialogStarten(this, true);
    ui->sstBenutzer->setTabVisible(7, false);
    // D::DialogObjekt is the one DAV object through which the record is read, written and given
    // its immediate orders. The duplicate check and the distributor's walk create objects of their
    // own and leave this one's state alone.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("DAV"));
}

// Fills the reference lists again from the server. The text in angle brackets stands for no
// assignment, and ObjektInitialisieren selects the first entry for a new record.
void frmDialog::ObjektReloadReferenzen()
{
    partnerform::ListeFüllen(ui->comService,
        QStringLiteral("Service"),
        QStringLiteral("<kein Service zugeordnet>"),
        QStringLiteral("Kennung"));
    partnerform::ListeFüllen(ui->comZeichenCode,
        QStringLiteral("Zeichencode"),
        QStringLiteral("<kein Zeichencode zugeordnet>"),
        QStringLiteral("Kennung"));
    // The channel editor gets its own lists of computing centres and offices, so they have to be
    // renewed together with those of this form.
    if (m_kanäle)
        m_kanäle->ReloadReferenzen(partnerform::EditorListe(QStringLiteral("Rechenzentrum"), QStringLiteral("IK")),
            partnerform::EditorListe(QStringLiteral("DAV"), QStringLiteral("Kennung")),
            Variant(SafeArray::of({Variant::null()})));
}

// An empty condition hides nothing; otherwise the search is limited to offices whose IsAnzeige is
// set.
QString frmDialog::ObjektVorgabeUnsichtbar()
{
    return ui->chkInaktiveAnzeigen->Value() == 1 ? QString() : QStringLiteral("IsAnzeige = True");
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    partnerform::ObjektlisteÖffnen(sVorgabe, QStringLiteral("Kennung"));
}

partnerform::ObjektWorte frmDialog::objektWorte() const
{
    return {QStringLiteral("die Datenannahme- und -verteilstelle"),
        QStringLiteral("DAV-Kennung"),
        QStringLiteral("diese Datenannahme- und -verteilstelle"),
        QStringLiteral("DAV"),
        QStringLiteral("keine DAV")};
}

// Copies the texts and numbers of comKennung behind a first entry for no distributor. Rebuilding
// the list can fire its Click handler, which would start the loop check; bFormLoad prevents that.
void frmDialog::verteilerListeAufbauen()
{
    const bool vorher = bFormLoad;
    bFormLoad = false;
    ui->cmbExternerVerteiler->Clear();
    ui->cmbExternerVerteiler->AddItem(QStringLiteral("<keine Auswahl>"));
    // The number 0 means no distributor, here as in the saved field and at the end of the walk in
    // VerteilerPrüfen.
    ui->cmbExternerVerteiler->setItemData(0, 0);
    for (int i = 0; i < ui->comKennung->ListCount(); ++i) {
        ui->cmbExternerVerteiler->AddItem(ui->comKennung->List(i));
        // The number is attached at NewIndex, where AddItem has just placed the text, and not at
        // the loop's own index.
        ui->cmbExternerVerteiler->setItemData(ui->cmbExternerVerteiler->NewIndex(), ui->comKennung->ItemData(i));
    }
    // The former value is restored instead of true, because the caller may itself be in a phase
    // with the handlers off.
    bFormLoad = vorher;
}

// Puts the form into the state of a new, empty record. bFormLoad is false for the whole method so
// that none of the many assignments starts a search or a check; it becomes true only in the last
// line.
void frmDialog::ObjektInitialisieren()
{
    bFormLoad = false;
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    partnerform::EingabenLeeren(ui->sstBenutzer);
    ui->txtKennung->setText(QString());
    ui->txtNummer->setText(QString());
    // The channel editor can be missing, which is why every use of m_kanäle in the record methods
    // is tested.
    if (m_kanäle)
        m_kanäle->Initialisieren();
    m_filter->FilterInitialisieren();
    KALVORITesResponderLogin::GridInitialisieren();
    kalVORITesZertifikat::Initialisieren();
    // The procedure filter, once.
    if (!m_verfahrenGebaut) {
        // The flag is set before the server calls, so a procedure that cannot be read is reported
        // once and not again with each new record.
        m_verfahrenGebaut = true;
        ui->cmbGesetzenbereich->Clear();
        ui->cmbGesetzenbereich->AddItem(QStringLiteral("<keine Auswahl>"));
        ui->cmbGesetzenbereich->setItemData(0, 0);
        QString standard;
        try {
            // The default may hold the name of a procedure or its number; both are compared below.
            // If it cannot be read, it stays empty and the filter begins at "<keine Auswahl>".
            standard = partnerform::Text(
                platform::automation::getProperty(D::Sitzung, QStringLiteral("DefaultGesetzesvorlage")));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorgabe-Gesetzesvorlage lesen"));
        }
        int start = 0;
        for (const dav::Verfahren& v : dav::FilterVerfahren()) {
            qint32 nummer = 0;
            try {
                const Variant z = platform::automation::callMethod(
                    D::Sitzung, QStringLiteral("dbGesetzesVorlage"), {Variant(QString::fromUtf8(v.name))});
                // The number is the first element of the returned array. Any other result, or an
                // error, leaves 0, and the procedure still gets its entry in the list.
                nummer = z.isArray() ? partnerform::Zahl(z.asArray().at(z.asArray().lowerBound())) : 0;
            } catch (const AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
            }
            ui->cmbGesetzenbereich->AddItem(QString::fromUtf8(v.name));
            ui->cmbGesetzenbereich->setItemData(ui->cmbGesetzenbereich->NewIndex(), nummer);
            // The test for a number other than 0 is needed because a failed lookup also leaves 0;
            // a default of "0" would otherwise select a procedure that was not found.
            if (!standard.isEmpty()
                && (standard == QString::fromUtf8(v.name) || (nummer != 0 && standard == QString::number(nummer))))
                start = ui->cmbGesetzenbereich->NewIndex();
        }
        // As bFormLoad is false, this selects the default without searching. Form_Load starts the
        // search later.
        ui->cmbGesetzenbereich->setListIndex(start);
    }
    // The values of a new record.
    if (ui->comService->ListCount() > 0)
        ui->comService->setListIndex(0);
    // Gives index 3, the entry "Automatisch (DEFAULT)".
    ui->comSecurityTyp->setListIndex(dav::SecurityTypIndex(QStringLiteral("DEFAULT")));
    if (ui->comZeichenCode->ListCount() > 0)
        ui->comZeichenCode->setListIndex(0);
    ui->txtSatzEndeKennung->setText(QStringLiteral("0D0A"));
    ui->chkIsAOKDAV->setValue(0);
    // A new office is visible from the start; without the mark it would drop out of the list as
    // soon as inactive offices are hidden.
    ui->chkIsAnzeige->setValue(1);
    ui->cmbExternerVerteiler->setListIndex(ui->cmbExternerVerteiler->ListCount() > 0 ? 0 : -1);
    notizenZeigen(false);
    // The orders and the send log's periods.
    mvDaueraufträge = DA::ListeAnlegen();
    // Keeps the orders as they were before any editing. ObjektSchreiben compares them with
    // mvDaueraufträge to find the changed ones, so this copy must not be touched by the input.
    m_daueraufträgeGelesen = mvDaueraufträge;
    const QDateTime jetzt = QDateTime::currentDateTime();
    ui->chkSperrKennzeichen->setValue(0);
    ui->optEingeplant->setValue(false);
    ui->txtStartZeitpunkt->setText(zeitText(jetzt));
    ui->txtLetzterZeitpunkt->setText(zeitText(jetzt.addDays(1)));
    ui->txtZeitBerechnung->setText(QStringLiteral("Tag + 1"));
    ui->chkSperrungProtokollDrucken->setValue(0);
    ui->optDauerauftragProtokollDrucken->setValue(false);
    ui->txtProtokollStartZeitpunkt->setText(zeitText(jetzt));
    ui->txtProtokollLetzterZeitpunkt->setText(zeitText(jetzt.addDays(-1)));
    ui->txtProtokollZeitBerechnung->setText(QStringLiteral("Tag + 1"));
    ui->chkFehlermeldungen->setValue(0);
    ui->chkVersendeteNachrichten->setValue(0);
    ui->chkKeineMeldung->setValue(0);
    // The first period runs from midnight seven days ago up to now.
    ui->txtDatumVon->setText(zeitText(QDateTime(jetzt.date().addDays(-7), QTime(0, 0))));
    ui->txtDatumBis->setText(zeitText(jetzt));
    // The second period fits the preset rule "Tag + 1": it ends at the last time, one day ago, and
    // begins one day before that, as ProtokollVonDatum would compute it.
    ui->txtDatumVonLZ->setText(zeitText(jetzt.addDays(-2)));
    ui->txtDatumBisLZ->setText(zeitText(jetzt.addDays(-1)));
    // Without a remembered value, whatever is entered for a new office counts as changed and is
    // written.
    m_dateienGespeichert.clear();
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    // A condition already entered has priority over the start parameter.
    if (ui->txtVorgabe->Text().isEmpty() && D::StartParameter.size() > 3) {
        const QString b = dav::StartBedingung(D::StartParameter);
        if (!b.isEmpty()) {
            ui->txtVorgabe->setText(b);
            // The office named at the start shall be found even when it is marked as inactive.
            ui->chkInaktiveAnzeigen->setValue(1);
        }
    }
    bFormLoad = true;
}

// Locks or releases the input fields as a group; ObjektÖffnen releases them and ObjektSchließen
// locks them. A new input field has to be entered in this list, or it stays editable while a
// record is only displayed.
void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        t->setEnabled(!gesperrt);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->chkIsAOKDAV,
             ui->chkIsAnzeige,
             ui->cmbExternerVerteiler,
             ui->txtDefaultRZIK,
             ui->comZeichenCode,
             ui->txtSatzEndeKennung,
             ui->chkSperrungProtokollDrucken,
             ui->txtProtokollStartZeitpunkt,
             ui->txtProtokollLetzterZeitpunkt,
             ui->txtProtokollZeitBerechnung,
             ui->chkFehlermeldungen,
             ui->chkVersendeteNachrichten,
             ui->chkKeineMeldung,
             ui->chkKeineAbgeschlossenen,
             ui->comSecurityTyp,
             ui->txtKonfigurationKontaktversuche,
             ui->txtKonfigurationZeitberechnung,
             ui->comService,
             ui->txtDateienProÜbertragung,
             ui->chkSperrKennzeichen,
             ui->txtStartZeitpunkt,
             ui->txtZeitBerechnung})
        w->setEnabled(!gesperrt);
    // These three stay locked during editing too. The last sending time is shown but not written
    // back by aufträgeSchreiben, and the two marks for a scheduled order return as they stand.
    ui->txtLetzterZeitpunkt->setEnabled(false);
    ui->optEingeplant->setEnabled(false);
    ui->optDauerauftragProtokollDrucken->setEnabled(false);
}

// Switches to editing. Whatever would start an order for the saved office, change the result list
// or open a message is locked meanwhile, and the embedded editors are released along with the
// form.
void frmDialog::ObjektÖffnen()
{
    sperren(false);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdSofortSenden,
             ui->cmdSendeProtokollDrucken,
             ui->cmdSendeProtokollDruckenLZ,
             ui->grdNachrichten,
             ui->chkInaktiveAnzeigen,
             ui->cmbGesetzenbereich})
        w->setEnabled(false);
    m_filter->FilterÖffnen();
    kalVORITesZertifikat::Öffnen();
    KALVORITesResponderLogin::Öffnen();
    if (m_kanäle)
        m_kanäle->Öffnen();
}

// The counterpart of ObjektÖffnen; ObjektLesen calls it as well, so that each record read is shown
// locked.
void frmDialog::ObjektSchließen()
{
    sperren(true);
    for (QWidget* w :
        std::initializer_list<QWidget*> {ui->grdNachrichten, ui->chkInaktiveAnzeigen, ui->cmbGesetzenbereich})
        w->setEnabled(true);
    // The order buttons address the office by its number and are released only when one is
    // selected.
    const bool gewählt = ui->comKennung->ListIndex() >= 0;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdSofortSenden, ui->cmdSendeProtokollDrucken, ui->cmdSendeProtokollDruckenLZ})
        w->setEnabled(gewählt);
    m_filter->FilterSchließen();
    kalVORITesZertifikat::Schließen();
    KALVORITesResponderLogin::Schließen();
    if (m_kanäle)
        m_kanäle->Schließen();
}

partnerform::Anschrift frmDialog::anschrift() const
{
    return partnerform::AnschriftVon(ui.get(), QStringLiteral("Kennung"));
}

// The setting is kept by identification and not by the office's number. An error is reported and
// gives an empty text, so the rest of the record can still be shown.
QString frmDialog::dateienProÜbertragungLesen(const QString& kennung) const
{
    try {
        const Variant w = platform::automation::callMethod(D::Sitzung,
            QStringLiteral("EinstellungLesen"),
            {Variant(DateienEinstellung), Variant(kennung), Variant(0)});
        return partnerform::Text(w);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateien pro Übertragung lesen"));
        return {};
    }
}

// Reads the whole record with one DAVLesen call into a map by field name and spreads it over the
// form and its embedded editors. bFormLoad is false meanwhile, so that setting the distributor or
// the log lock does not start their handlers.
void frmDialog::ObjektLesen()
{
    bFormLoad = false;
    QStringList felder {QStringLiteral("Nummer")};
    felder << anschrift().Felder();
    for (const char* f : {"AnzahlKontakte",
             "ZeitberechnungFehler",
             "FehlerService",
             "SecurityTyp",
             "NachrichtenFilter",
             "Daueraufträge",
             "Zertifikat",
             "Bindungen",
             "ResponderLogin",
             "IsAOKDAV",
             "ZertifikatZeichencode",
             "ZertifikatSatzendeKennung",
             "IsAnzeige",
             "ExternerVerteiler",
             "HinweisText",
             "DefaultRZIK",
             "Kommunikation"})
        felder << QString::fromUtf8(f);
    std::map<QString, Variant> w = partnerform::FelderLesen(D::DialogObjekt, QStringLiteral("DAVLesen"), felder);
    // Asking for a name that is not in the map yields an empty value and no error, which the
    // conversions below have to cope with. A misspelt field name therefore shows up only as an
    // empty control.
    const auto f = [&w](const char* n) { return w[QString::fromUtf8(n)]; };
    // An office without channels yet starts with an empty table.
    if (m_kanäle)
        m_kanäle->Lesen(
            f("Kommunikation").isArray() ? f("Kommunikation") : Variant(SafeArray::of({Variant::null()})), false);
    // The number in txtNummer identifies the record for the immediate orders, the notes and the
    // duplicate check.
    ui->txtNummer->setText(QString::number(partnerform::Zahl(f("Nummer"))));
    anschrift().Lesen([&w](const QString& n) { return w[n]; });
    ui->txtKonfigurationKontaktversuche->setText(QString::number(partnerform::Zahl(f("AnzahlKontakte"))));
    ui->txtKonfigurationZeitberechnung->setText(partnerform::Text(f("ZeitberechnungFehler")));
    ui->txtSatzEndeKennung->setText(partnerform::Text(f("ZertifikatSatzendeKennung")));
    partnerform::NummerWählen(ui->cmbExternerVerteiler, partnerform::Zahl(f("ExternerVerteiler")));
    // The setting needs the identification, so it is read after the record. The value is
    // remembered to tell on saving whether the user changed it.
    m_dateienGespeichert = dateienProÜbertragungLesen(partnerform::Text(f("Kennung")).trimmed());
    ui->txtDateienProÜbertragung->setText(m_dateienGespeichert);
    partnerform::NummerWählen(ui->comService, partnerform::Zahl(f("FehlerService")));
    ui->comSecurityTyp->setListIndex(dav::SecurityTypIndex(partnerform::Text(f("SecurityTyp"))));
    partnerform::NummerWählen(ui->comZeichenCode, partnerform::Zahl(f("ZertifikatZeichencode")));
    ui->chkIsAOKDAV->setValue(partnerform::Wahr(f("IsAOKDAV")) ? 1 : 0);
    ui->chkIsAnzeige->setValue(partnerform::Wahr(f("IsAnzeige")) ? 1 : 0);
    m_filter->FilterFüllen(f("NachrichtenFilter"));
    // An office without saved orders gets a fresh list, from which aufträgeLesen can fetch both
    // orders.
    mvDaueraufträge = f("Daueraufträge").isArray() ? f("Daueraufträge") : DA::ListeAnlegen();
    // The comparison copy has to be taken anew for every record; the one of the office shown
    // before would make all orders look changed.
    m_daueraufträgeGelesen = mvDaueraufträge;
    aufträgeLesen();
    KALVORITesResponderLogin::LoginsFüllen(f("ResponderLogin"));
    kalVORITesZertifikat::ZertifikatFüllen(f("Zertifikat"));
    // Locks the form and the embedded editors once they are filled.
    ObjektSchließen();
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenListeFüllen(
        ui->grdNachrichten, f("Bindungen"), false, 1);
    notizenLesen(f("HinweisText"));
    // The panel may still be open from the record shown before.
    ui->fraNotizen->setVisible(false);
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
    ui->txtDefaultRZIK->setText(partnerform::Text(f("DefaultRZIK")));
    // Form_Activate has no search to make up for any more.
    m_ersterDatensatz = true;
    bFormLoad = true;
}

// Shows the two standing orders that this form maintains, sending and printing the log. Each is an
// array whose places are named by the constants of DA; other orders in mvDaueraufträge are left as
// they are.
void frmDialog::aufträgeLesen()
{
    const SafeArray s = DA::DauerauftragHolen(mvDaueraufträge, Sendeauftrag).asArray();
    ui->chkSperrKennzeichen->setValue(partnerform::Wahr(s.at(DA::SperrKennzeichen)) ? 1 : 0);
    ui->txtStartZeitpunkt->setText(partnerform::Zeitpunkt(s.at(DA::StartZeitpunkt)));
    // For sending, the time of the actual last run is shown; the log order shows LetzterZeitpunkt
    // instead, which the user can edit and which is written back.
    ui->txtLetzterZeitpunkt->setText(partnerform::Zeitpunkt(s.at(DA::TatsächlicherLetzterZeitpunkt)));
    ui->txtZeitBerechnung->setText(partnerform::Text(s.at(DA::ZeitBerechnung)));
    ui->optEingeplant->setValue(partnerform::Wahr(s.at(DA::Eingeplant)));

    const SafeArray p = DA::DauerauftragHolen(mvDaueraufträge, Protokollauftrag).asArray();
    ui->chkSperrungProtokollDrucken->setValue(partnerform::Wahr(p.at(DA::SperrKennzeichen)) ? 1 : 0);
    ui->txtProtokollStartZeitpunkt->setText(partnerform::Zeitpunkt(p.at(DA::StartZeitpunkt)));
    ui->txtProtokollLetzterZeitpunkt->setText(partnerform::Zeitpunkt(p.at(DA::LetzterZeitpunkt)));
    ui->txtProtokollZeitBerechnung->setText(partnerform::Text(p.at(DA::ZeitBerechnung)));
    ui->optDauerauftragProtokollDrucken->setValue(partnerform::Wahr(p.at(DA::Eingeplant)));
    // The period of the second print button ends at the log's last time; its start is computed
    // from the rule. With a rule of "Tag + 1" it covers the day before the last time.
    ui->txtDatumBisLZ->setText(partnerform::Zeitpunkt(p.at(DA::LetzterZeitpunkt)));
    const QString von = dav::ProtokollVonDatum(p.at(DA::LetzterZeitpunkt), partnerform::Text(p.at(DA::ZeitBerechnung)));
    // The computed start holds seconds and is brought into the same form as the other times. An
    // empty text stays empty and is not converted, since it is no date.
    ui->txtDatumVonLZ->setText(von.isEmpty() ? von : partnerform::Zeitpunkt(K::DatumAusWert(Variant(von))));
    const Variant parameter = p.at(DA::Parameter);
    const SafeArray leer = SafeArray::of({Variant::null()});
    // The reference may point to the replacement array, so that one has to live as long as the
    // method. It has a single element and an upper bound of 0, which leads into the branch below.
    const SafeArray& werte = parameter.isArray() ? parameter.asArray() : leer;
    // An order without parameters gets the preset: error messages and sent messages are both
    // printed.
    if (werte.upperBound() < 1) {
        ui->chkFehlermeldungen->setValue(1);
        ui->chkVersendeteNachrichten->setValue(1);
        return;
    }
    // A place beyond the upper bound, or one that holds an array, counts as not ticked, so a
    // shorter parameter list is read without an index error.
    const auto schalter = [&werte](qint32 i) {
        return i <= werte.upperBound() && !werte.at(i).isArray() && partnerform::Text(werte.at(i)) == QLatin1String("1")
            ? 1
            : 0;
    };
    // The places 5 to 8 are those at which aufträgeSchreiben stores the four boxes; place 0 is
    // unused. Both methods have to be changed together.
    ui->chkFehlermeldungen->setValue(schalter(5));
    ui->chkVersendeteNachrichten->setValue(schalter(6));
    ui->chkKeineMeldung->setValue(schalter(7));
    ui->chkKeineAbgeschlossenen->setValue(schalter(8));
}

// Carries the input for both orders into mvDaueraufträge. Nothing is saved here; ObjektSchreiben
// calls this first and then hands over the orders that differ from the copy made on reading.
void frmDialog::aufträgeSchreiben()
{
    const Variant nummer = platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer"));
    // The order stores the number of its service, which is looked up by identification. SQLText
    // puts the identification into the condition as a literal.
    const auto service = [](const char* kennung) {
        return platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(QString::fromUtf8(kennung)))});
    };
    // This is a copy of the order. The changes take effect only with DauerauftragEintragen at the
    // end of the block.
    SafeArray s = DA::DauerauftragHolen(mvDaueraufträge, Sendeauftrag).asArray();
    s(DA::Objekt) = nummer;
    s(DA::Bezeichnung) = Variant(Sendeauftrag);
    s(DA::SperrKennzeichen) = Variant(ui->chkSperrKennzeichen->Value() == 1);
    // ObjektPrüfen has already made sure that this text is a date.
    s(DA::StartZeitpunkt) = K::DatumAusWert(Variant(ui->txtStartZeitpunkt->Text()));
    s(DA::ZeitBerechnung) = Variant(ui->txtZeitBerechnung->Text());
    s(DA::Eingeplant) = Variant(ui->optEingeplant->isChecked());
    s(DA::Service) = service("KP_NACHRICHTENDATEI_SENDEN");
    // The marker in dollar signs is stored as text and not replaced here. It stands at place 1,
    // behind an empty place 0.
    s(DA::Parameter) = Variant(SafeArray::of({Variant(), Variant(QStringLiteral("$IK$"))}));
    DA::DauerauftragEintragen(mvDaueraufträge, Variant(s));

    SafeArray p = DA::DauerauftragHolen(mvDaueraufträge, Protokollauftrag).asArray();
    // The times of the log order may be blank and are then stored as empty. The start of sending
    // has to be a date and is converted without this test.
    const auto datum = [](const QString& t) { return t.trimmed().isEmpty() ? Variant() : K::DatumAusWert(Variant(t)); };
    // The boxes are stored as the texts "1" and "0", because aufträgeLesen compares with "1".
    const auto eins = [](platform::ui::CheckBox* c) {
        return Variant(c->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    };
    p(DA::Objekt) = nummer;
    p(DA::Bezeichnung) = Variant(Protokollauftrag);
    p(DA::SperrKennzeichen) = Variant(ui->chkSperrungProtokollDrucken->Value() == 1);
    p(DA::StartZeitpunkt) = datum(ui->txtProtokollStartZeitpunkt->Text());
    p(DA::LetzterZeitpunkt) = datum(ui->txtProtokollLetzterZeitpunkt->Text());
    p(DA::ZeitBerechnung) = Variant(ui->txtProtokollZeitBerechnung->Text());
    p(DA::Eingeplant) = Variant(ui->optDauerauftragProtokollDrucken->isChecked());
    p(DA::Service) = service("IP_KP_SENDEPROTOKOLL_DRUCKEN");
    // Places 1 to 4 hold the period's markers, an empty text and the office's marker; the boxes
    // follow at 5 to 8. cmdSendeProtokollAusgabe_Click builds its list in the same order with real
    // values.
    p(DA::Parameter) = Variant(SafeArray::of({Variant(),
        Variant(QStringLiteral("$startzeitpunkt$")),
        Variant(QStringLiteral("$letzterzeitpunkt$")),
        Variant(QString()),
        Variant(QStringLiteral("$IK$")),
        eins(ui->chkFehlermeldungen),
        eins(ui->chkVersendeteNachrichten),
        eins(ui->chkKeineMeldung),
        eins(ui->chkKeineAbgeschlossenen)}));
    DA::DauerauftragEintragen(mvDaueraufträge, Variant(p));
}

// Collects the form's values as named arguments and saves them with one DAVSchreiben call. The
// orders have to be brought up to date first, because they are compared further down.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    aufträgeSchreiben();
    Variant logins;
    KALVORITesResponderLogin::LoginsAuslesen(logins);
    platform::automation::Args a;
    const auto feld = [&a](const char* n, const Variant& v) { a.name(QString::fromUtf8(n), v); };
    anschrift().Schreiben(a);
    const Variant kontakte = K::ZahlAusText(ui->txtKonfigurationKontaktversuche->Text());
    // An input that is no number is saved as 0.
    feld("AnzahlKontakte", Variant(kontakte.isNumeric() ? partnerform::Zahl(kontakte) : 0));
    feld("ZeitberechnungFehler", Variant(ui->txtKonfigurationZeitberechnung->Text()));
    const int s = ui->comService->ListIndex();
    // Without a selection the number 0 is saved, meaning no service.
    feld("FehlerService", Variant(s >= 0 ? ui->comService->ItemData(s) : 0));
    const QString typ = dav::SecurityTypWert(ui->comSecurityTyp->ListIndex());
    // This only informs the user; the record is saved in any case.
    if (typ == QLatin1String("EXTERN"))
        Meldung(QStringLiteral("Hinweis: Verschlüsselungstyp \"Fremdsystem (EXTERN)\" aktiv!"), Knöpfe::Information);
    feld("SecurityTyp", Variant(typ));
    feld("AktivesAbholen", Variant(aktivesAbholen()));
    // The filter is told whether a new record is being created, as is the comparison of the orders
    // below.
    feld("NachrichtenFilter", m_filter->FilterAuslesen(anlegen));
    // Only the orders the user changed go back, so that changes saved to the others meanwhile in
    // their maintenance stay.
    feld("Daueraufträge", DA::DaueraufträgeZumSpeichern(m_daueraufträgeGelesen, mvDaueraufträge, anlegen));
    feld("ResponderLogin", logins);
    feld("IsAOKDAV", Variant(ui->chkIsAOKDAV->Value() == 1));
    const int c = ui->comZeichenCode->ListIndex();
    feld("ZertifikatZeichencode", Variant(c >= 0 ? ui->comZeichenCode->ItemData(c) : 0));
    feld("ZertifikatSatzendeKennung", Variant(ui->txtSatzEndeKennung->Text()));
    feld("IsAnzeige", Variant(ui->chkIsAnzeige->Value() == 1));
    const int v = ui->cmbExternerVerteiler->ListIndex();
    // Index 0 is "<keine Auswahl>" and -1 no selection; both are saved as 0.
    feld("ExternerVerteiler", Variant(v > 0 ? ui->cmbExternerVerteiler->ItemData(v) : 0));
    feld("HinweisText", dav::NotizZeilen(ui->txtHinweisText->Text()));
    feld("DefaultRZIK", Variant(ui->txtDefaultRZIK->Text().trimmed()));
    // Without the channel editor the argument is left out altogether, so no empty table is handed
    // over in place of the channels.
    if (m_kanäle)
        feld("Kommunikation", m_kanäle->Schreiben());
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("DAVSchreiben"), platform::automation::InvokeKind::Method, a);
    // The setting belongs to another server object and follows as a second step. If DAVSchreiben
    // raises an error, it is not reached.
    dateienProÜbertragungSchreiben();
}

// Changes the office's row in the table of all values of this setting: read the table, replace or
// append the row, write the table back as a whole. The rows of other offices have to stay in it
// unchanged.
void frmDialog::dateienProÜbertragungSchreiben()
{
    const QString eingabe = ui->txtDateienProÜbertragung->Text().trimmed();
    // An emptied field does not delete the saved value; it only writes nothing.
    if (eingabe.isEmpty() || eingabe == m_dateienGespeichert)
        return;
    const Variant z = K::ZahlAusText(eingabe);
    // A text that is no number becomes -1 and is dropped together with the negative numbers. 0 is
    // a valid entry.
    const qint32 anzahl = z.isNumeric() ? partnerform::Zahl(z) : -1;
    if (anzahl < 0)
        return;
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    const ObjectRef typ = D::ServerObjektErzeugen(QStringLiteral("EinstellungsTyp"));
    platform::automation::callMethod(
        typ, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = ") + D::SQLText(DateienEinstellung))});
    const Variant nummer = platform::automation::getProperty(typ, QStringLiteral("Nummer"));
    platform::automation::Args lesen;
    // The second and third arguments are passed by reference and filled by the call. The table
    // comes back in the third one, which is read below.
    lesen.positional = {nummer, Variant(), Variant()};
    lesen.byRef = {false, true, true};
    platform::automation::invoke(
        typ, QStringLiteral("EinstellungsTypLesen"), platform::automation::InvokeKind::Method, lesen);
    Variant tabelle = lesen.positional[2];
    // If there is no table yet, an array with only the unused place 0 takes its part. Its upper
    // bound is 0, so the loop does not run and the new row goes to place 1.
    SafeArray t = tabelle.isArray() ? tabelle.asArray() : SafeArray::of({Variant()});
    bool gefunden = false;
    for (qint32 i = 1; i <= t.upperBound(); ++i) {
        if (!t.at(i).isArray())
            continue;
        SafeArray zeile = t.at(i).asArray();
        // A row belongs to the office when its first column is the identification, in whatever
        // case, and its second is "0". The value stands in the third.
        if (partnerform::Text(zeile.at(1)).compare(kennung, Qt::CaseInsensitive) == 0
            && partnerform::Text(zeile.at(2)) == QLatin1String("0")) {
            zeile(3) = Variant(anzahl);
            // The row was taken out as a copy and has to be put back, or the new number would be
            // lost.
            t(i) = Variant(zeile);
            gefunden = true;
        }
    }
    if (!gefunden) {
        // With an upper bound of 4 the array grows to 5 and the new row stands at place 5; the
        // rows before it are kept.
        t.redimPreserve(t.upperBound() + 1);
        t(t.upperBound())
            = Variant(SafeArray::of({Variant(), Variant(kennung), Variant(QStringLiteral("0")), Variant(anzahl)}));
    }
    // Writing has to lie between Edit and Update on the record opened above; CloseRecordSet ends
    // the access afterwards.
    platform::automation::callMethod(typ, QStringLiteral("Edit"));
    platform::automation::callMethod(typ, QStringLiteral("EinstellungsTypSchreiben"), {nummer, Variant(t)});
    platform::automation::callMethod(typ, QStringLiteral("Update"));
    platform::automation::callMethod(typ, QStringLiteral("CloseRecordSet"));
    // The next save compares with this value, so an unchanged "5" is not written a second time.
    m_dateienGespeichert = QString::number(anzahl);
}

// Tests the input before saving; the first failed test ends the method. aufträgeSchreiben relies
// on the start time tested here.
bool frmDialog::ObjektPrüfen()
{
    const QString titel = QStringLiteral("DAV prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString kennung = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die DAV-Kennung muß gefüllt sein!"),
        QStringLiteral("Der DAV-Name muß gefüllt sein!"),
        titel);
    if (kennung.isEmpty())
        return false;
    if (!K::IstDatum(Variant(ui->txtStartZeitpunkt->Text())))
        return fehler(
            QStringLiteral("Es muß ein zulässiger Startzeitpunkt in der Form 'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    // Every save tests that no other office has the identification, a new office and a renamed
    // first entry too.
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("DAV"));
    // A new office has no number yet, so 0 is used and every office counts as another one. For an
    // existing office its own record is excluded, which lets it keep its identification.
    const qint32 eigene = V::Bearbeitungsmodus == V::Anlegen ? 0 : ui->txtNummer->Text().toInt();
    const Variant nr = platform::automation::callMethod(o,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung) + QStringLiteral(" AND Nummer <> ")
                + D::SQLZahl(eigene))});
    // A number other than 0 belongs to a different office with the same identification. When no
    // record is found, the result converts to 0.
    if (partnerform::Zahl(nr) != 0)
        return fehler(partnerform::KennungVergebenText());
    return true;
}

// Runs at each change of tab; the channel editor belongs on tab 3, where it is docked into
// picKommunikation.
void frmDialog::sstBenutzer_Click()
{
    partnerform::KanalEditorAndocken(m_kanäle, ui->sstBenutzer, 3, ui->picKommunikation);
}

void frmDialog::cmbGesetzenbereich_Click()
{
    if (!bFormLoad)
        return;
    const int i = ui->cmbGesetzenbereich->ListIndex();
    // "<keine Auswahl>" and no selection both remove the condition, and the search then covers all
    // offices.
    if (i <= 0) {
        ui->txtVorgabe->setText(QString());
    } else {
        // The chosen text leads back to the table entry. "PKV 301", for instance, gives the
        // condition on the partner field DAVPKV.
        const QString name = ui->cmbGesetzenbereich->List(i);
        for (const dav::Verfahren& v : dav::FilterVerfahren())
            if (name == QString::fromUtf8(v.name))
                ui->txtVorgabe->setText(dav::FilterBedingung(QString::fromUtf8(v.partnerFeld)));
    }
    suchen(false);
}

// Checks a newly chosen distributor at once by following the chain of distributors on the server.
// A choice that would lead in a circle or not come to an end is taken back.
void frmDialog::cmbExternerVerteiler_Click()
{
    if (!bFormLoad)
        return;
    const int i = ui->cmbExternerVerteiler->ListIndex();
    // Choosing no distributor cannot form a loop.
    if (i <= 0)
        return;
    const qint32 gewählt = ui->cmbExternerVerteiler->ItemData(i);
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("DAV"));
    const qint32 anzahl = partnerform::Zahl(platform::automation::callMethod(o,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("COUNT(*)")), Variant(QStringLiteral("WHERE Nummer <> 0"))}));
    // A new office cannot yet be anybody's distributor. Its number 0 keeps VerteilerPrüfen from
    // entering it as visited.
    const qint32 eigene = V::Bearbeitungsmodus == V::Anlegen ? 0 : ui->txtNummer->Text().toInt();
    // Supplies one step of the walk from the saved data, with one query per office. The choice
    // just made is not saved yet, which is why it is passed as the starting point.
    const auto nächster = [&o](qint32 nummer) -> std::optional<qint32> {
        const Variant v = platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("ExternerVerteiler")),
                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
        // No value at all means that the office is unknown, unlike a 0, which means it has no
        // distributor. Both end the walk as valid.
        if (v.isEmpty() || v.isNull())
            return std::nullopt;
        return partnerform::Zahl(v);
    };
    switch (dav::VerteilerPrüfen(eigene, gewählt, anzahl, nächster)) {
    case dav::Verteilerprüfung::Gültig:
        return;
    case dav::Verteilerprüfung::Endlosschleife:
        Meldung(QStringLiteral("Konfiguration würde eine Endlosschleife erzeugen"));
        break;
    // Here the choice is taken back without a message.
    case dav::Verteilerprüfung::ZuLang:
        break;
    }
    // Going back to the first entry would call this handler again; with bFormLoad off it returns
    // at once.
    bFormLoad = false;
    ui->cmbExternerVerteiler->setListIndex(0);
    bFormLoad = true;
}

// When the user lifts the lock of the log order, its times are set anew: start today at midnight,
// last time yesterday at midnight. The times from before the lock would otherwise go on being
// used.
void frmDialog::chkSperrungProtokollDrucken_Click()
{
    // Ticking the box changes nothing, nor does filling the form while reading or creating a
    // record.
    if (!bFormLoad || (V::Bearbeitungsmodus != V::Anzeigen && V::Bearbeitungsmodus != V::Ändern)
        || ui->chkSperrungProtokollDrucken->Value() != 0)
        return;
    const QDate heute = QDate::currentDate();
    ui->txtProtokollStartZeitpunkt->setText(heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00"));
    ui->txtProtokollLetzterZeitpunkt->setText(
        heute.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00"));
}

// Schedules the sending of files for the saved office shown. The record set is opened by the
// office's number first, because the order itself names no office.
void frmDialog::cmdSofortSenden_Click()
{
    // Lets the form finish drawing before the server call occupies it.
    QApplication::processEvents();
    try {
        partnerform::MitWarten([this] {
            platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->txtNummer->Text().toInt()))});
            // Without the mark for active collection the order carries the addition
            // "NichtAbholen"; with it the call goes without arguments.
            if (ui->chkAktivesAbholen->Value() == 1)
                platform::automation::callMethod(D::DialogObjekt, QStringLiteral("DateienSofortSenden"));
            else
                platform::automation::callMethod(
                    D::DialogObjekt, QStringLiteral("DateienSofortSenden"), {Variant(QStringLiteral("NichtAbholen"))});
            platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));
        });
    } catch (const AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch, QStringLiteral("DAV-Pflege"));
        // Leaves before the message below, which would otherwise confirm an order that was not
        // scheduled.
        return;
    }
    Meldung(QStringLiteral("Der Auftrag 'Datei senden' wurde eingeplant!"), Knöpfe::Information);
}

// Both print buttons end up here. The argument chooses between the freely entered period and the
// one derived from the log order's last run; the four boxes apply to both.
void frmDialog::cmdSendeProtokollDrucken_Click(bool letzterZeitpunkt)
{
    const auto eins = [](platform::ui::CheckBox* c) {
        return Variant(c->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    };
    try {
        // An unreadable date raises its conversion error before anything is scheduled.
        const Variant von
            = K::DatumAusWert(Variant(letzterZeitpunkt ? ui->txtDatumVonLZ->Text() : ui->txtDatumVon->Text()));
        const Variant bis
            = K::DatumAusWert(Variant(letzterZeitpunkt ? ui->txtDatumBisLZ->Text() : ui->txtDatumBis->Text()));
        partnerform::MitWarten([&] {
            platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->txtNummer->Text().toInt()))});
            // The boxes follow in the same order as in the saved order's parameters: errors, sent
            // messages, no message, no completed ones.
            platform::automation::callMethod(D::DialogObjekt,
                QStringLiteral("ProtokollSofortDrucken"),
                {von,
                    bis,
                    Variant(QStringLiteral("P")),
                    eins(ui->chkFehlermeldungen),
                    eins(ui->chkVersendeteNachrichten),
                    eins(ui->chkKeineMeldung),
                    eins(ui->chkKeineAbgeschlossenen)});
            platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));
        });
    } catch (const AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch, QStringLiteral("DAV-Pflege"));
        return;
    }
    Meldung(QStringLiteral("Der Auftrag 'Sendeprotokoll drucken' wurde eingeplant!"), Knöpfe::Information);
}

// Puts the log out as a document through the session and not as an order of the office, so no
// record set has to be opened. It uses the freely entered period.
void frmDialog::cmdSendeProtokollAusgabe_Click()
{
    QString kennung;
    const int i = ui->comKennung->ListIndex();
    if (i >= 0) {
        // The list entry begins with the identification up to the first semicolon: "ABC;Text"
        // gives "ABC".
        kennung = ui->comKennung->List(i).section(QLatin1Char(';'), 0, 0);
    } else if (Meldung(QStringLiteral("Keine DAV ausgewählt!") + CRLF + CRLF
                       + QStringLiteral("Protokoll drucken über alle DAV'n?"),
                   Knöpfe::JaNein + Knöpfe::Frage)
        != framework::dialog::Antwort::Ja) {
        // Anything but a yes ends the output. After a yes the identification stays empty, which
        // stands for all offices.
        return;
    }
    const auto eins = [](platform::ui::CheckBox* c) {
        return Variant(c->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    };
    try {
        // Place 0 holds an array of its own with the window title. From place 1 on the list
        // follows the layout of the log order: period, empty text, identification and the four
        // boxes. The dates are converted inside the try block, so an unreadable one is reported
        // like a server error.
        const Variant parameter = SafeArray::of({Variant(SafeArray::of({Variant(windowTitle())})),
            K::DatumAusWert(Variant(ui->txtDatumVon->Text())),
            K::DatumAusWert(Variant(ui->txtDatumBis->Text())),
            Variant(QString()),
            Variant(kennung),
            eins(ui->chkFehlermeldungen),
            eins(ui->chkVersendeteNachrichten),
            eins(ui->chkKeineMeldung),
            eins(ui->chkKeineAbgeschlossenen)});
        platform::automation::callMethod(
            D::Sitzung, QStringLiteral("DokumentAusgabe"), {Variant(QStringLiteral("Sendeprotokoll")), parameter});
    } catch (const AutomationError& e) {
        Meldung(e.description(), Knöpfe::Kritisch, QStringLiteral("DAV-Pflege"));
    }
}
