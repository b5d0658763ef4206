// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the nursing-care billing: start, clearing, reading, writing, modes, menus,
// the case grid and the F4 error stepping; the segments are in frm_dialog_felder.cpp.
#include "dialogs/care/care_billing/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/care/care_billing/frm_abrechnungsfaelle.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connect_ahead.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/texte_vorzeichnen.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QPointer>

namespace pflege
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;

namespace
{

/// The key directories of the main form's selection lists, in the order the form fills them.
const QStringList& schlüsselTabellen()
{
    // A function-local static is built on the first call, so the file-level initialisers below can
    // use it while the program is still starting. The order counts: schlüsselListenEinrichten()
    // takes the entries by index, 0 for the currency, 1 for the kind of invoice and 2 for the
    // processing code.
    static const QStringList kennungen {
        QStringLiteral("105_WÄHRUNG"), QStringLiteral("105_RECHNUNGSART"), QStringLiteral("105_VKZ")};
    return kennungen;
}
/// The law whose routing the form shows.
const QString& routingGesetz()
{
    // The read-ahead below and RoutingErmitteln() both take the law from here, so they name the
    // same one; a change in only one place would make the early read fetch something else than is
    // used later.
    static const QString gesetz = QStringLiteral("§105 SGB XI");
    return gesetz;
}

// Asked on the start's thread before the message: the form's first initialisation reads them
// before it reads the message.
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(schlüsselTabellen()), true);

// The form reads its message (500 cases and more) through the template's read on the dialog
// object: that read is asked on the start's thread while the form is still being built.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("care_billing")), true);

// The load's further reads whose arguments are fixed, asked on the start's thread after the
// message: the partners the user may see, the previous systems and the routing law's row.
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(routingGesetz()), true);
// The start's search for the message, asked ahead too.
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("care_billing"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The controls exist only from here on, and the steps after it depend on that. verbinden()
    // must come after vorlageEinrichten(), because it first cuts connections to this form and then
    // makes its own; the other way round, connections made by the template would stay beside them.
    ui->setupUi(this);
    modul.setForm(this);
    // Registers the address of the module outside this form, so the destructor has to take it
    // back.
    framework::message::NachrichtenModulSetzen(&modul);
    setKeyPreview(true);
    vorlageEinrichten();
    verbinden();
    // The style's polish of every control, which the first show does otherwise: the form is
    // built while the start's thread reads the message, and its load waits for that read.
    ensurePolished();
    // The load waits for the start's thread, which reads the message of 500 cases and more: the
    // form's texts are drawn ahead for its first paint meanwhile (the fonts' first shaping and
    // their glyphs).
    platform::ipc::StartWartenNutzen([form = QPointer<QWidget>(this)] {
        // The QPointer turns null when the form is destroyed, so a callback that runs later than
        // that draws nothing instead of using a dead pointer.
        if (form)
            platform::ui::TexteVorzeichnenVorDemZeigen(form);
    });
}

frmDialog::~frmDialog()
{
    // The member is emptied before the delete, so code reached while the case form is being
    // destroyed finds no open case form. Deleting it in the destructor's body also means that the
    // model and the controls of this form still exist, since members go only after the body.
    if (frmAbrechnungsfälle* f = std::exchange(m_fallForm, nullptr))
        delete f;
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Makes the form's own connections. A disconnect with null for signal and slot removes all
// connections from that control to this form and leaves those to other receivers alone. To be run
// once per form: many of the connects below have no disconnect before them, so a second run would
// make their handlers run twice per event.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    // The twelve-field error entry of the module replaces the template's.
    for (auto* k : {ui->cmdFehlerÄndern, ui->cmdFehlerLöschen, ui->cmdFehlerÜbernehmen})
        disconnect(k, nullptr, this, nullptr);
    disconnect(ui->grdFehler, nullptr, this, nullptr);
    connect(ui->cmdFehlerÄndern, &CommandButton::Click, this, [this] { modul.FehlerZeileBearbeiten(); });
    connect(ui->cmdFehlerLöschen, &CommandButton::Click, this, [this] { modul.FehlerZeileLöschen(); });
    connect(ui->cmdFehlerÜbernehmen, &CommandButton::Click, this, [this] { modul.FehlerZeileÜbernehmen(); });
    for (TextBox* t : {ui->txtFehlercode, ui->txtFehlertext, ui->txtSegmentName})
        connect(t, &TextBox::Change, this, [this] { modul.FehlerEingabeLeer(); });
    connect(ui->grdFehler, &platform::ui::Grid::DblClick, this, [this] { FehlerDoppelklick(); });

    // Without this cut, a handler the template had connected would run in addition to
    // cmdNeu_Click(), and one click would start the action twice.
    disconnect(ui->cmdNeu, nullptr, this, nullptr);
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] { cmdNeu_Click(); });

    // The menus go through one dispatch.
    for (const auto& [name, schlüssel] : {std::pair {"mnuAbrechnungAnlegen", "Anlegen"},
             std::pair {"mnuAbrechnungAnzeigen", "Anzeigen"},
             std::pair {"mnuAbrechnungÄndern", "Ändern"},
             std::pair {"mnuAbrechnungLöschen", "Löschen"},
             std::pair {"mnuAbrechnungDrucken", "Drucken"},
             std::pair {"mnuAbrechnungExportieren", "Export"},
             std::pair {"mnuAbrechnungRadieren", "Radieren"},
             std::pair {"mnuAbrechnungRückgängig", "Rückgängig"},
             std::pair {"mnuAbrechnungPrüfen", "Prüfen"},
             // The key keeps its spelling: the dispatch knows the action by it.
             std::pair {"mnuAbrechnungPrüfungÜbergehen", "Prüfung übegehen"},
             std::pair {"mnuAbrechnungHilfe", "Hilfe"}})
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name)))
            platform::ui::AktionVerbinden(
                a, this, [this, s = QString::fromUtf8(schlüssel)] { Funktionsauswertung(s); });

    // Names of the IKs and their partner dialogs.
    const auto name = [this](TextBox* ik, TextBox* anzeige) {
        // The lambda keeps both pointers by value. The boxes belong to the form, which is also the
        // context of the connection, so the connection ends with it.
        connect(ik, &TextBox::Change, this, [ik, anzeige] { anzeige->setText(L::IKName(ik->Text())); });
    };
    name(ui->txtLeistungserbringerIK, ui->txtNameLeistungserbringer);
    name(ui->txtKostenträgerIK, ui->txtNameKostenträger);
    name(ui->txtIKPflegeKasse, ui->txtNamePflegekasse);
    name(ui->txtRechnungsstellerIK, ui->txtNameRechnungsSteller);
    for (auto* k : {ui->cmdAbsenderAnzeigen, ui->cmdEmpfängerAnzeigen})
        disconnect(k, nullptr, this, nullptr);
    const auto partner = [this](CommandButton* knopf, const char* art, TextBox* ik) {
        // `art` is kept as a bare pointer, which holds because the calls below pass string
        // literals. The IK is read at the click and not when connecting, so the partner dialog
        // gets what the box shows at that moment.
        connect(knopf, &CommandButton::Click, this, [art, ik] {
            L::ReferenzDialogÖffnen(QString::fromUtf8(art), ik->Text());
        });
    };
    partner(ui->cmdAbsenderAnzeigen, "Leistungserbringer", ui->txtLeistungserbringerIK);
    partner(ui->cmdRechnungsstellerAnzeigen, "Leistungserbringer", ui->txtRechnungsstellerIK);
    partner(ui->cmdEmpfängerAnzeigen, "Krankenkasse", ui->txtKostenträgerIK);
    partner(ui->cmdPflegeKasseAnzeigen, "Krankenkasse", ui->txtIKPflegeKasse);
    // Choosing a processing code and leaving its list both take the code in front of its ";".
    const auto vkzÜbernehmen = [this] {
        // For a text such as "01;Rechnung" the semicolon is at position 2 and left(2) gives "01".
        // A text without a semicolon changes nothing, so a code already in the box stays.
        const QString text = ui->cmbVKZ->Text();
        if (const qsizetype p = text.indexOf(QLatin1Char(';')); p >= 0)
            ui->txtVerarbeitungsKennzeichen->setText(text.left(p));
    };
    connect(ui->cmbVKZ, &platform::ui::ComboBox::Click, this, vkzÜbernehmen);
    connect(ui->cmbVKZ, &platform::ui::ComboBox::Change, this, vkzÜbernehmen);
    connect(ui->cmbVKZ, &platform::ui::ComboBox::LostFocus, this, vkzÜbernehmen);
    connect(ui->cmbNachrichtenVersion, &platform::ui::ComboBox::Click, this, [this] { cmbNachrichtenVersion_Click(); });

    // The invoice date.
    DatumPaarVerbinden(QStringLiteral("txtRechnungsDatumAnzeige"),
        QStringLiteral("txtREC_2"),
        QStringLiteral("dd. mm. yyyy"),
        QStringLiteral("yyyymmdd"));
    // Changes of the picker count only once the form is initialised and only when it holds a date.
    // The serial day number becomes text, for example 45000 becomes "15.03.2023". Only the display
    // box is written here; DatumPaarVerbinden() above has paired it with txtREC_2.
    connect(ui->dtpDatumsBox_1, &platform::ui::DatePicker::Change, this, [this] {
        if (!Initialisiert || !ui->dtpDatumsBox_1->Value().isDate())
            return;
        ui->txtRechnungsDatumAnzeige->setText(platform::automation::fromOADate(ui->dtpDatumsBox_1->Value().asDate())
                                                  .date()
                                                  .toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtRechnungsDatumAnzeige->setFocus();
    });

    // The cases.
    connect(ui->cmdFallNeu, &CommandButton::Click, this, [this] { FallFormÖffnen(); });
    connect(ui->cmdFallAnzeigen, &CommandButton::Click, this, [this] { FallFormÖffnen(); });
    connect(ui->cmdFallLöschen, &CommandButton::Click, this, [this] { cmdFallLöschen_Click(); });
    // With no cases the grid has no row that stands for one, so the double click is ignored.
    connect(ui->grdAbrechnungsfälle, &platform::ui::Grid::DblClick, this, [this] {
        if (!modell.vFälle.isEmpty())
            FallFormÖffnen();
    });
}

void frmDialog::schlüsselListenEinrichten()
{
    const QList<QComboBox*> combos {ui->cmbWährung, ui->cmbRechnungsart, ui->cmbVKZ};
    // The lists are filled from the key directories once per form. Later calls only reset the
    // selection and return, so the currency preselection and the routing code "00" below are not
    // applied again by this method.
    if (m_listenGefüllt) {
        D::AuswahlListenZurücksetzen(combos);
        return;
    }
    const QStringList& kennungen = schlüsselTabellen();
    D::SchlüsselListenFüllen(
        {{kennungen[0], {ui->cmbWährung}}, {kennungen[1], {ui->cmbRechnungsart}}, {kennungen[2], {ui->cmbVKZ}}});
    m_listenGefüllt = true;
    // List indices start at 0, so index 2 needs at least three entries; a shorter list keeps its
    // selection.
    if (ui->cmbWährung->ListCount() > 2)
        ui->cmbWährung->setListIndex(2);
    modell.mESK.clear();
    modell.routingCode = QStringLiteral("00");
}

// Brings form, model and the shared message header to their starting state. The order matters:
// lists first, then clearing with the event flags off, then the defaults for a new message, and
// last the header values that must stand at the end.
void frmDialog::ObjektInitialisieren()
{
    // Begins as an array with one Null element, so the marking functions, which are handed this
    // field, get an array from the first call on.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    schlüsselListenEinrichten();
    // The right from the rights the start read already (within the start; a read of the session after it).
    const bool alle = platform::automation::MandantenRechtLesen(
        platform::automation::toText(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant"))))
                          .alle;
    ui->cmdPflegeKasseAnzeigen->setVisible(alle);
    ui->cmdRechnungsstellerAnzeigen->setVisible(alle);
    {
        // Keeps the refilling of the list from reaching cmbNachrichtenVersion_Click(), which would
        // write a variant into the message header. The block ends with the braces, so the
        // selection made further down signals again.
        const QSignalBlocker still(ui->cmbNachrichtenVersion);
        ui->cmbNachrichtenVersion->Clear();
        for (const QString& t : VersionsTexte())
            ui->cmbNachrichtenVersion->AddItem(t);
    }
    // Both flags stay false until the end of the method. The date picker's handler tests
    // Initialisiert, so a change of the picker during the clearing cannot put a date into the
    // display box or move the focus.
    Initialisiert = false;
    EreignisseAktiv = false;
    modell.leeren();
    N::GebundeneNachrichten = Variant();
    N::VersandEinheitenKopie = Variant();
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    D::SteuerelementeLeeren(kopfFelder() << QList<QWidget*> {ui->txtBearbeitungsStatus});
    if (D::StartModus == V::Anlegen) {
        ui->txtNameBenutzer->setText(platform::automation::toText(
            platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung"))));
        const QString start = D::StartParameter;
        // The start parameter can carry the provider's IK behind "-L:". With "-L:123456789" the
        // mark is at 0 and mid(3, 9) gives "123456789"; a shorter rest is taken as far as it goes.
        // The same IK is preset as provider and as issuer of the invoice.
        if (const qsizetype l = start.indexOf(QLatin1String("-L:")); l >= 0) {
            ui->txtLeistungserbringerIK->setText(start.mid(l + 3, 9).trimmed());
            ui->txtRechnungsstellerIK->setText(start.mid(l + 3, 9).trimmed());
        }
        ui->cmbNachrichtenVersion->setListIndex(StandardVersionsIndex(QDate::currentDate()));
        // Called directly so that the header has the variant of the chosen version whether or not
        // setting the index raised a click. A second run does no harm, as it writes the same
        // values again.
        cmbNachrichtenVersion_Click();
        if (ui->cmbVKZ->ListCount() > 1)
            ui->cmbVKZ->setListIndex(1);
        // Set after the list selection, so "01" stands whatever the handler of the list took from
        // the chosen entry.
        ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("01"));
    } else {
        ui->txtNameBenutzer->setText(QString());
    }
    D::SteuerelementeLeeren(
        {ui->txtREC_0, ui->txtREC_1, ui->txtREC_2, ui->txtREC_3, ui->txtREC_4, ui->txtRechnungsDatumAnzeige});
    modul.FehlerGridInitialisieren(ui->grdFehler);
    modul.FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    FallgridInitialisieren();
    NachrichtKopfVorbelegen();
    // These three come after NachrichtKopfVorbelegen(), so they hold over whatever it put into the
    // header.
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    EreignisseAktiv = true;
    Initialisiert = true;
}

void frmDialog::cmbNachrichtenVersion_Click()
{
    const int index = ui->cmbNachrichtenVersion->ListIndex();
    // Indices 0 to 5 are the known versions. The header and the form's own copy get the same
    // variant name, and the same number if one above 0 was found; otherwise the old number stays
    // in both. Without a valid selection, index -1 for instance, the copy is taken from the header
    // instead.
    if (index >= 0 && index <= 5) {
        const QString variante = VersionsVariante(index);
        const qint32 nummer = N::NachrichtenTypVarianteNummer(variante);
        modell.version = index;
        if (nummer > 0) {
            N::Kopf.NachrichtenTypVariante = nummer;
            N::EigeneNachrichtenTypVariante = nummer;
        }
        N::Kopf.NachrichtenKennung = variante;
        N::EigeneNachrichtenKennung = variante;
        return;
    }
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
}

void frmDialog::ObjektLesen()
{
    // The template's read comes first, because the lookup below needs the type variant of the
    // message just read.
    NachrichtenVorlage::ObjektLesen();
    const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
        Variant(N::Kopf.NachrichtenTypVariante));
    // The name is the second element of the row, so the upper bound must be at least 1. A missing
    // or shorter row gives an empty name.
    const QString name = zeile.isArray() && zeile.asArray().upperBound() >= 1
        ? platform::automation::toText(zeile.asArray().at(1))
        : QString();
    if (const int index = VersionsIndex(name); index >= 0) {
        // Without the block, showing the version could run cmbNachrichtenVersion_Click() and
        // overwrite the header just read. As the handler is held back, the model's version is set
        // by hand below. A name without an index leaves list and model as they were.
        const QSignalBlocker still(ui->cmbNachrichtenVersion);
        ui->cmbNachrichtenVersion->setListIndex(index);
        modell.version = index;
    }
}

void frmDialog::RoutingErmitteln()
{
    try {
        // The code goes in and comes out through this variable: it starts with the model's value,
        // and the result is copied back after the call. If the call throws an AutomationError, the
        // copying is skipped and the model keeps its former code.
        Variant code(modell.routingCode);
        N::RoutingErmitteln(N::GesetzesVorlageNummer(routingGesetz()),
            code,
            ui->txtLeistungserbringerIK->Text(),
            ui->txtKostenträgerIK->Text());
        modell.routingCode = platform::automation::toText(code);
    } catch (const platform::automation::AutomationError& fehler) {
        // The routing labels keep what they showed; the message is shown all the same.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // Fields that are Null or Empty become arrays with one Null element; fields with content are
    // left alone. This and the update of the bindings must come before the template's write, which
    // would otherwise work on the older state.
    for (Variant* feld : {&N::Kopf.Segmente, &N::Kopf.VersandEinheiten, &N::Kopf.Bindungen, &N::Kopf.GebundenAn})
        if (feld->isNull() || feld->isEmpty())
            *feld = Variant(SafeArray::of({Variant::null()}));
    modul.BindungenAktualisieren();
    NachrichtenVorlage::ObjektSchreiben(anlegen);
}

void frmDialog::ObjektÖffnen()
{
    modell.mObjektOffen = true;
    NachrichtenVorlage::ObjektÖffnen();
    // Comes after the template's opening, so the module decides last whether the error entry can
    // be used. ObjektSchließen() keeps the same order with the locking.
    modul.FehlerEingabeFreigeben();
}

void frmDialog::ObjektSchließen()
{
    modell.mObjektOffen = false;
    NachrichtenVorlage::ObjektSchließen();
    modul.FehlerEingabeSperren();
    ui->cmbVorsystem->setVisible(false);
}

QList<QWidget*> frmDialog::kopfFelder() const
{
    // Shared by ObjektInitialisieren(), which clears these boxes, and FormularSperren(), which
    // locks them. A box added here gets both.
    return {ui->txtVerarbeitungsKennzeichen,
        ui->txtLeistungserbringerIK,
        ui->txtKostenträgerIK,
        ui->txtIKPflegeKasse,
        ui->txtRechnungsstellerIK,
        ui->txtNameLeistungserbringer,
        ui->txtNameKostenträger,
        ui->txtNamePflegekasse,
        ui->txtNameRechnungsSteller};
}

void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    QList<QWidget*> felder {ui->cmdFallNeu, ui->cmdFallLöschen, ui->chkTestnachricht};
    felder << kopfFelder();
    felder << QList<QWidget*> {ui->cmbVKZ,
        ui->txtREC_0,
        ui->txtREC_1,
        ui->txtREC_2,
        ui->txtREC_3,
        ui->txtREC_4,
        ui->txtRechnungsDatumAnzeige,
        ui->dtpDatumsBox_1,
        ui->cmbRechnungsart,
        ui->cmbWährung};
    for (QWidget* w : felder)
        w->setEnabled(offen);
    // "Anzeigen" opens a case also while the message is only shown.
    ui->cmdFallAnzeigen->setEnabled(true);
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuAbrechnungPrüfungÜbergehen")))
        a->setEnabled(offen);
}

bool frmDialog::ObjektPrüfen()
{
    return modul.IKPrüfen(QStringLiteral("Abrechnungsdaten"));
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKostenträgerIK"), -1, QStringLiteral("Kostenträger")},
        {QStringLiteral("txtLeistungserbringerIK"), -1, QStringLiteral("Leistungserbringer")}};
}

QStringList frmDialog::FehlerFelder() const
{
    return section105::KALVORITesDialogNachricht105::FehlerFeldNamen();
}

void frmDialog::Funktionsauswertung(const QString& sP_Funktion)
{
    // The keys come from the menu table in verbinden(). A key that matches no branch does nothing
    // and reports nothing, so the spelling in both places must agree.
    const QString& f = sP_Funktion;
    // Keys with umlauts compare as UTF-8 text: read as Latin-1 they matched no menu key.
    if (f == QLatin1String("Anlegen")) {
        modul.AnlegenAbweisen();
    } else if (f == QLatin1String("Anzeigen")) {
        V::ModusAnzeigenSetzen();
    } else if (f == QStringLiteral("Ändern")) {
        if (N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            V::ModusÄndernSetzen();
    } else if (f == QStringLiteral("Löschen")) {
        if (modul.LöschenErlaubt(N::Kopf.NachrichtStatus))
            V::ModusLöschenSetzen();
    } else if (f == QLatin1String("Radieren")) {
        // The case grid shows a copy of the model's cases and does not follow the clearing by
        // itself, so it is filled anew.
        V::FelderLeeren();
        AbrechnungsFälleGridFüllen();
    } else if (f == QStringLiteral("Rückgängig")) {
        V::ÄnderungenVerwerfen();
        N::StatusVerändertSetzen();
    } else if (f == QLatin1String("Drucken")) {
        V::ObjektDrucken();
    } else if (f == QLatin1String("Import")) {
        V::ImportAusführen();
    } else if (f == QLatin1String("Export")) {
        V::ObjektExportieren();
    } else if (f == QStringLiteral("Prüfen")) {
        V::PrüfungAusführen(false);
    } else if (f == QStringLiteral("Prüfung übegehen")) {
        V::PrüfungÜbergehen();
    } else if (f == QLatin1String("Hilfe")) {
        V::HilfeAnzeigen();
    } else if (f == QLatin1String("DruckerEinrichten")) {
        V::DruckerAuswahlÖffnen();
    }
}

void frmDialog::FallgridInitialisieren()
{
    // Seven columns: the running number, then the six values in the order in which
    // Abrechnungsmodell::FallZeile() must deliver them.
    D::GridInitialisieren(ui->grdAbrechnungsfälle,
        {QStringLiteral("Nr"),
            QStringLiteral("Versicherter"),
            QStringLiteral("Vorname"),
            QStringLiteral("Versicherten-Nr"),
            QStringLiteral("Geburtsdatum"),
            QStringLiteral("Beleg-Nr"),
            QStringLiteral("Rechnungsbetrag")});
}

void frmDialog::AbrechnungsFälleGridFüllen()
{
    FallgridInitialisieren();
    platform::ui::Grid* g = ui->grdAbrechnungsfälle;
    QList<QStringList> zeilen;
    // Grid row i shows vFälle[i - 1]; cmdFallLöschen_Click() relies on this when it turns the row
    // back into an index.
    for (int i = 1; i <= modell.vFälle.size(); ++i)
        zeilen << (QStringList {QString::number(i)} + Abrechnungsmodell::FallZeile(modell.vFälle[i - 1]));
    // Row 0 holds the headings, so three cases need four rows. With no case or one, the row count
    // left by the initialisation is kept.
    if (zeilen.size() > 1)
        g->setRows(static_cast<int>(zeilen.size()) + 1);
    // All rows at once: each distinct text is measured once for the column widths.
    D::GridZeilenSetzen(g, 1, zeilen);
}

void frmDialog::cmdNeu_Click()
{
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // Deleting runs at once. Otherwise the user is asked first: yes starts the check, no runs the
    // action, and cancel does neither. The additional information is loaded again after each of
    // these answers.
    if (V::Bearbeitungsmodus == V::Löschen) {
        V::AktionAusführen(Variant(false), Variant(false));
    } else {
        const qint32 antwort
            = framework::dialog::Meldung(QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
                K::JaNeinAbbrechen | K::Frage);
        if (antwort == framework::dialog::Antwort::Ja)
            Funktionsauswertung(QStringLiteral("Prüfen"));
        else if (antwort == framework::dialog::Antwort::Nein)
            V::AktionAusführen(Variant(false), Variant(false));
        N::ZusatzinformationenGeladen = false;
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
    }
    QCoreApplication::processEvents();
    // Set after the queued events have run, so that none of them can switch the tab afterwards.
    ui->sstBenutzer->setTab(1);
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The action may change the tab, so the present one is remembered and set again at the end.
    const int seite = ui->sstBenutzer->Tab();
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // Changing and both checks need a message whose status allows changes. The test comes after
    // the error marking was lifted, so the marking is gone even when nothing else happens.
    if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
            || schlüssel == QStringLiteral("FachPrüfen"))
        && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
        return;
    if (schlüssel == QLatin1String("aktualisieren")) {
        KopfAktualisieren();
        N::StatusAnzeigeFüllen(ui->grdFehlerKK);
    } else if (schlüssel == QStringLiteral("Prüfen")) {
        if (!PflichtfelderPrüfen())
            return;
        V::AktionNachSchlüssel(schlüssel);
    } else if (schlüssel == QLatin1String("BearbeitungsStatus")) {
        BearbeitungsStatusZeigen();
    } else if (schlüssel == QLatin1String("NachrichtKopie")) {
        NachrichtKopieren();
    } else if (schlüssel == QLatin1String("Drucken")) {
        N::NachrichtenformulareDrucken();
        // Leaves at once: printing needs neither the return to the tab nor the hiding and showing
        // below.
        return;
    } else {
        V::AktionNachSchlüssel(schlüssel);
    }
    if (V::Bearbeitungsmodus == V::Anlegen)
        N::DatenNeueNachricht();
    QCoreApplication::processEvents();
    ui->sstBenutzer->setTab(seite);
    hide();
    show();
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // The numbers are tab indices of sstBenutzer: 1 has the cases and 2 the error list, the same
    // values that cmdNeu_Click() and Form_KeyDown() use. A tab moved in the form has to be changed
    // in all these places.
    return {{QStringLiteral("grdAbrechnungsfälle"), 1},
        {QStringLiteral("cmdFallAnzeigen"), 1},
        {QStringLiteral("cmdFallLöschen"), 1},
        {QStringLiteral("cmdFallNeu"), 1},
        {QStringLiteral("grdFehler"), 2},
        {QStringLiteral("txtAbsender"), 2},
        {QStringLiteral("grdFehlerKK"), 3}};
}

void frmDialog::FallFormÖffnen()
{
    // There is one case form at a time. A second request leaves the open one as it is, which
    // FehlerDoppelklick() uses to mark fields in it.
    if (m_fallForm)
        return;
    // Row 0 is the heading, so the case row is at least 1, even with an empty grid.
    modell.fallZeile = std::max(1, ui->grdAbrechnungsfälle->Row());
    modell.version
        = ui->cmbNachrichtenVersion->ListIndex() >= 0 ? ui->cmbNachrichtenVersion->ListIndex() : modell.version;
    // The main form is locked before the case form appears, so the message cannot be changed here
    // meanwhile. fallFormGeschlossen() is the counterpart that unlocks it.
    setEnabled(false);
    m_fallForm = new frmAbrechnungsfälle(this);
    m_fallForm->Show();
}

void frmDialog::fallFormGeschlossen()
{
    // Only lets go of the pointer and deletes nothing. From here on FallFormÖffnen() can open the
    // next case, and Speichern() no longer looks for one.
    m_fallForm = nullptr;
    show();
    setEnabled(true);
}

void frmDialog::Speichern()
{
    // An open case is first put back into the model, so that its entries are part of the message
    // saved below. The pointer is not used after this call, as saving may close the case form.
    if (m_fallForm)
        m_fallForm->cmdSpeichern_Click();
    V::AktionAusführen(Variant(false), Variant(false));
}

void frmDialog::cmdFallLöschen_Click()
{
    if (V::Bearbeitungsmodus != V::Ändern)
        return;
    const int zeile = ui->grdAbrechnungsfälle->Row();
    // Excludes the heading row and rows without a case, since removeAt() needs a valid index.
    if (zeile < 1 || zeile > modell.vFälle.size())
        return;
    modell.vFälle.removeAt(zeile - 1);
    // Rebuilding the grid renumbers the rows: when row 2 of 3 is deleted, the former third case
    // becomes row 2 and again matches its place in the list.
    AbrechnungsFälleGridFüllen();
}

void frmDialog::FehlerDoppelklick()
{
    // The column is remembered because marking the fields may move it; it is set again at the end.
    const int spalte = ui->grdFehler->Col();
    N::FehlerMarkierungAufheben(MarkierteFelder);
    if (L::GridHatEintrag(ui->grdFehler)) {
        const QString typ = ui->grdFehler->TextMatrix(ui->grdFehler->Row(), 1).toUpper();
        platform::ui::TabControl* register_ = ui->sstBenutzer;
        // FKT and REC have their fields on the main form. Any other segment is looked for in a
        // case, so the case form is opened and its tabs are handed to the marking.
        if (typ != QLatin1String("FKT") && typ != QLatin1String("REC")) {
            // A single case is selected without the user's help. With several, the row already
            // chosen in the case grid decides which one opens.
            if (modell.vFälle.size() == 1)
                ui->grdAbrechnungsfälle->setRow(1);
            FallFormÖffnen();
            if (m_fallForm)
                register_ = m_fallForm->Register();
        }
        N::FehlerMarkieren(MarkierteFelder, register_);
    }
    ui->grdFehler->setCol(spalte);
}

void frmDialog::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode != platform::ui::KeyCode::F4) {
        // F3 is swallowed here and in Form_KeyUp(); other keys go on to the template.
        if (keyCode != platform::ui::KeyCode::F3)
            NachrichtenVorlage::Form_KeyDown(keyCode, shift);
        return;
    }
    // A held key repeats its key-down event. The flag lets one press move on by one error only,
    // until the release clears it.
    if (F4Gedrückt)
        return;
    // An error line still being edited is taken over before the selection moves to another row.
    if (ui->sstBenutzer->Tab() == 2 && ui->cmdFehlerÜbernehmen->isEnabled() && !ui->cmdFehlerÜbernehmen->isHidden())
        modul.FehlerZeileÜbernehmen();
    ui->sstBenutzer->setTab(2);
    ui->sstBenutzer->setFocus();
    platform::ui::Grid* g = ui->grdFehler;
    g->setFocus();
    // Steps to the next error and from the last back to the first: with four rows, heading
    // included, row 1 leads to 2 and row 3 to 1. With the heading alone the result is 1, which the
    // test below rejects.
    const int zeile = g->Row() + 1 < g->Rows() ? g->Row() + 1 : 1;
    if (zeile < g->Rows()) {
        g->setRow(zeile);
        if (!g->RowIsVisible(zeile))
            g->setTopRow(zeile);
        // Selects the whole row, from the first column to the last.
        g->setCol(0);
        g->setRowSel(zeile);
        g->setColSel(g->Cols() - 1);
    }
    F4Gedrückt = true;
}

void frmDialog::Form_KeyUp(int& keyCode, int shift)
{
    if (keyCode == platform::ui::KeyCode::F4) {
        // Pressing F4 selects the error, releasing it jumps to the field. A release without a
        // press seen by this form is ignored. The flag is cleared only after the jump, so a
        // repeated key-down during it does not step further.
        if (F4Gedrückt)
            FehlerDoppelklick();
        F4Gedrückt = false;
        return;
    }
    if (keyCode != platform::ui::KeyCode::F3)
        NachrichtenVorlage::Form_KeyUp(keyCode, shift);
}

} // namespace pflege
