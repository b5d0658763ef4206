// SPDX-License-Identifier: GPL-3.0-or-later
// The main form of the case-entry editor: start, clearing, reading, writing, checking and
// locking of the message; the case list is in frm_dialog_faelle.cpp.
#include "dialogs/providers/otherprov_billing/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing/frm_abrechnungsfaelle.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDateTime>
#include <QPointer>

namespace otherprovbilling
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace F = section302::frmDialog302;
namespace S = section302::Segmente;
using section302::Modul302;

namespace
{
// Set in the constructor. As a QPointer it turns null by itself once the form is destroyed, so
// instanz() answers nullptr then and not a dangling pointer.
QPointer<frmDialog> g_instanz;

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the partners the user may see, the
// previous systems and the routing law's row.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("otherprov_billing")), true);
// The read starts while the static objects of the program are initialised, after the one above,
// since objects of one source file are initialised in the order of their definition. The comma
// operator drops the call's own result and gives the constant its value.
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(F::RoutingGesetz302()), true);
} // namespace

// The order matters: setupUi creates the widgets that verbinden() connects, and mFälle becomes an
// empty group before any handler can ask for the number of cases.
frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenform302(QStringLiteral("otherprov_billing"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    g_instanz = this;
    mFälle = S::Gruppe({});
    Modul302Einrichten();
    verbinden();
}

frmDialog::~frmDialog()
{
    // The message module and the 302 module are both told that there is no form any more. They
    // outlive it, and without these calls they would keep a pointer to a destroyed window.
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul302().setForm(nullptr);
}

frmDialog* frmDialog::instanz()
{
    return g_instanz.data();
}

// Connects the shared 302 handlers first and then this form's own. Where both would serve the same
// signal, the earlier connection to this form is removed before the new one is made, so this order
// must stay.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // The payer's name box shows its name; provider and biller have none on this form.
    F::GemeinsameHandlerVerbinden(this, false);
    F::KassenSucheMitEnterVerbinden(this);
    // Ties a menu action to a function key. An action the form does not have is passed over. The
    // disconnect removes what was connected from this action to this form before, otherwise one
    // click could run two handlers. The key is captured as a QString copy, because the lambda runs
    // long after this call has returned.
    auto menü = [this](const char* name, const char* schlüssel) {
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name))) {
            disconnect(a, &QAction::triggered, this, nullptr);
            platform::ui::AktionVerbinden(
                a, this, [this, s = QString::fromUtf8(schlüssel)] { Funktionsauswertung(s); });
        }
    };
    menü("mnuObjektAnlegen", "Anlegen");
    menü("mnuObjektAnzeigen", "Anzeigen");
    menü("mnuObjektÄndern", "Ändern");
    menü("mnuObjektLöschen", "Löschen");
    menü("mnuFelderLöschen", "Radieren");
    menü("mnuBearbeitenRückgängig", "Rückgängig");
    menü("mnuObjektDrucken", "Drucken");
    menü("mnuObjektExportieren", "Export");
    menü("mnuPrüfen", "Prüfen");
    menü("mnuPrüfungÜbergehen", "Prüfung übegehen");
    menü("mnuHilfeInhalt", "Hilfe");
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
    connect(ui->cmdAbrFallNeu, &CommandButton::Click, this, [this] { cmdAbrFallNeu_Click(); });
    connect(ui->cmdAbrFallAnzeigen, &CommandButton::Click, this, [this] { cmdAbrFallAnzeigen_Click(); });
    connect(ui->cmdAbrFallLöschen, &CommandButton::Click, this, [this] { cmdAbrFallLöschen_Click(); });
    // A double click on a case takes the same way as the show button, so the row check in
    // AbrechnungsFallAnzeigen() holds for both.
    connect(ui->grdAbrechnungsfälle, &platform::ui::Grid::DblClick, this, [this] { cmdAbrFallAnzeigen_Click(); });
    // Earlier double click handlers of this form on the error grid are dropped, so that only
    // grdFehler_DblClick() answers, which can also open the case an error belongs to.
    disconnect(ui->grdFehler, &platform::ui::Grid::DblClick, this, nullptr);
    connect(ui->grdFehler, &platform::ui::Grid::DblClick, this, [this] { grdFehler_DblClick(); });
    // When page 1 comes to the front, the focus goes to the error grid and its first data row is
    // selected from column 0 to 1. A disabled grid is left alone, since a disabled widget cannot
    // take the focus.
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) {
        if (ui->sstBenutzer->Tab() != 1 || !ui->grdFehler->isEnabled())
            return;
        ui->grdFehler->setFocus();
        ui->grdFehler->setRow(1);
        ui->grdFehler->setCol(0);
        ui->grdFehler->setColSel(1);
    });
}

void frmDialog::Form_Load()
{
    // Page 0 is chosen before the base class loads and once more afterwards, so the form starts on
    // it whatever page the loading left in front.
    if (auto* r = register_())
        r->setTab(0);
    NachrichtenVorlage::Form_Load();
    if (auto* r = register_())
        r->setTab(0);
    // A new message gets its biller at once. RechnungsstellerErmitteln() has to run first, because
    // VorgabeDatenEinfügen() only copies the IK the module holds into the text box.
    if (V::Bearbeitungsmodus == V::Anlegen) {
        Modul302().RechnungsstellerErmitteln();
        VorgabeDatenEinfügen();
    }
}

void frmDialog::VorgabeDatenEinfügen()
{
    ui->txtRechnungsstellerIK->setText(Modul302().RechnungsstellerIK);
}

// The message type is set after the base start, so that "SLLA" is the value that remains.
void frmDialog::ObjektDialogStarten()
{
    NachrichtenVorlage::ObjektDialogStarten();
    F::NachrichtenTypSetzen(QStringLiteral("SLLA"));
}

// Brings the form and the message head to the state of a new, empty message. mbInitialisiert is
// false for the whole run and becomes true with the last statement, so it tells a finished
// initialisation from one that is under way or was left by an exception.
void frmDialog::ObjektInitialisieren()
{
    mbInitialisiert = false;
    mFälle = S::Gruppe({});
    // An array with Null as its single element stands for no marked fields.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    // The segment read earlier is forgotten here. FormfelderAuslesen() lays the text boxes over
    // it, so elements of the previous message would otherwise end up in the next one.
    m_gelesenesFKT = Variant();
    N::VersandEinheitenKopie = Variant();
    N::ZusatzinformationenGeladen = false;
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (platform::ui::TextBox* t : {ui->txtVerarbeitungsKennzeichen,
             ui->txtKostenträgerIK,
             ui->txtRechnungsstellerIK,
             ui->txtLeistungserbringerIK,
             ui->txtNameKostenträger,
             ui->txtBearbeitungsStatus})
        t->setText(QString());
    // A provider can be handed over in the start parameter: "-L:123456789" is found at 0, the
    // three characters of the mark are skipped and the nine after them go into the box. This must
    // come after the loop above, which empties that box. A shorter value is shown too, but
    // LeistungserbringerDatenLesen() then returns without asking the server.
    const QString start = D::StartParameter;
    if (const qsizetype l = start.indexOf(QLatin1String("-L:")); l >= 0) {
        ui->txtLeistungserbringerIK->setText(start.mid(l + 3, 9).trimmed());
        LeistungserbringerDatenLesen();
    }
    Modul302().FehlerGridInitialisieren(ui->grdFehler);
    Modul302().FehlerGridInitialisieren(ui->grdFehlerKK);
    NachrichtenDialogInitialisieren();
    // The user's name is taken from the session only in start mode 2; in the other modes the box
    // stays empty and the session is not touched.
    ui->txtNameBenutzer->setText(D::StartModus == 2 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                    : QString());
    // 0 counts as not set and is replaced by the program's own variant; a variant chosen before is
    // kept.
    if (N::Kopf.NachrichtenTypVariante == 0)
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.Empfänger = QStringLiteral("KK");
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    N::Kopf.Herkunft = QStringLiteral("KH");
    // The time of reading is kept as an automation date, a floating-point number of days with the
    // time of day as its fraction.
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    N::DateienGridInitialisieren(ui->grdDateien);
    // mFälle is empty at this point, so this leaves the titles and one blank row.
    AbrechnungsFälleGridFüllen();
    mbInitialisiert = true;
}

void frmDialog::LeistungserbringerDatenLesen()
{
    const QString ik = ui->txtLeistungserbringerIK->Text().trimmed();
    // The IK is compared as the text it is: read as a number it lost its leading zeros, and
    // only nine digits reach the condition.
    static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
    // Anything but exactly nine digits ends here without a message and without a server call;
    // "12345678" with its eight digits is such a case, as is an empty box.
    if (!neunZiffern.match(ik).hasMatch())
        return;
    try {
        const platform::automation::ObjectRef le = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"));
        // Reads one field of the provider with the given IK, with one server call per field. Empty
        // and Null both become an empty text, so the callers need not tell them apart.
        auto lesen = [&](const char* feld) {
            const Variant v = platform::automation::callMethod(le,
                QStringLiteral("FeldLesen"),
                {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
            return v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v);
        };
        auto& m = Modul302();
        // An empty text gives 0 here, because toInt answers 0 for what is not a number.
        m.LeistungserbringerNummerGemerkt = lesen("Nummer").toInt();
        m.LeistungserbringerAbrechnungsCode = lesen("AbrechnungsCode");
        m.LeistungserbringerTarifkennzeichen = lesen("Tarifkennzeichen");
        m.LeistungserbringerRechnungsArt = lesen("RechnungsArt");
    } catch (const platform::automation::AutomationError& fehler) {
        // A provider that cannot be read leaves the module's provider data as they were.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Leistungserbringer lesen"));
    }
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    // The provider number is derived from what the message is bound to. Only a positive number
    // replaces the remembered one, so a message without a usable binding leaves it unchanged.
    const qint32 nummer = section302::KALVORITesDialogNachricht302::LeistungserbringerNummer(N::Kopf.GebundenAn);
    if (nummer > 0)
        Modul302().LeistungserbringerNummerGemerkt = nummer;
    Modul302().RechnungsstellerErmitteln();
    Modul302().PartnerIKsMerken();
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdPDFAnzeigen")))
        k->setVisible(false);
}

// mObjektOffen is set only after the base class has opened the object. cmdAbrFallNeu_Click()
// depends on it and does nothing while it is false.
void frmDialog::ObjektÖffnen()
{
    NachrichtenVorlage::ObjektÖffnen();
    mObjektOffen = true;
    Modul302().FehlerEingabeFreigeben();
}

void frmDialog::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
    mObjektOffen = false;
    Modul302().FehlerEingabeSperren();
    // The list of previous systems disappears with the closing; FormularSperren(false) shows it
    // again if it has entries.
    if (auto* c = ui->cmbVorsystem)
        c->setVisible(false);
}

// Enables or disables the controls for a locked or an open message. Some do not follow the lock:
// the payer's name and the IKs of biller and provider stay disabled, as they are filled by the
// program.
void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    ui->txtNameKostenträger->setEnabled(false);
    // Showing a case stays possible in a locked message; adding and deleting do not.
    ui->cmdAbrFallAnzeigen->setEnabled(true);
    ui->cmdAbrFallLöschen->setEnabled(offen);
    ui->cmdAbrFallNeu->setEnabled(offen);
    // Element 0 does not count as a dispatch unit: an array with upper bound 0 still means nothing
    // to send, one with upper bound 1 holds a unit. With a unit present, the test mark can be
    // changed only while a message is being created.
    const bool ohneVersand = !N::Kopf.VersandEinheiten.isArray() || N::Kopf.VersandEinheiten.asArray().upperBound() < 1;
    ui->chkTestnachricht->setEnabled(offen && (V::Bearbeitungsmodus == V::Anlegen || ohneVersand));
    ui->txtVerarbeitungsKennzeichen->setEnabled(offen);
    ui->txtKostenträgerIK->setEnabled(offen);
    ui->txtRechnungsstellerIK->setEnabled(false);
    ui->txtLeistungserbringerIK->setEnabled(false);
    // The message list works the other way round: it can be used only while the form is locked, so
    // no other message can be picked from it during editing.
    ui->grdNachrichten->setEnabled(gesperrt);
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuPrüfungÜbergehen")))
        a->setEnabled(offen);
    if (offen && ui->cmbVorsystem)
        ui->cmbVorsystem->setVisible(ui->cmbVorsystem->count() > 0);
}

// Spreads the segments of a message over the form. Groups are the billing cases and go to mFälle;
// of the single segments, FKT fills the control data and FHL the insurer errors. Segments with
// other tags are not shown.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // Events are off while the program fills the controls, so that setting a text is not taken for
    // an input of the user.
    EreignisseAktiv = false;
    ui->chkTestnachricht->setChecked(N::Kopf.TestNachricht);
    AbrechnungsFälleVariantErstellen(mvSegmente);
    // The list starts with a Null element, so the first error has index 1, as in the case list.
    std::vector<Variant> fehlerKK {Variant::null()};
    for (const Variant& e : S::Elemente(mvSegmente)) {
        if (S::IstGruppe(e))
            continue;
        const QString tag = S::Tag(e);
        if (tag == QLatin1String("FKT")) {
            // The segment is kept twice: vFKT can be replaced by a voucher through setVFKT(),
            // while m_gelesenesFKT stays as read and is the base for writing. If there were
            // several FKT segments, the last one would count.
            vFKT = e;
            m_gelesenesFKT = e;
            ui->txtVerarbeitungsKennzeichen->setText(S::Text(e, 2));
            ui->txtLeistungserbringerIK->setText(S::Text(e, 6));
            ui->txtKostenträgerIK->setText(S::Text(e, 7));
            ui->txtNameKostenträger->setText(
                framework::messagelist::kalVORITesDialogNachrichten::IKName(S::Text(e, 7)));
            ui->txtRechnungsstellerIK->setText(S::Text(e, 5));
        } else if (tag == QLatin1String("FHL")) {
            fehlerKK.push_back(e);
        }
    }
    F::FehlerKKAnzeigen(ui->grdFehlerKK, Variant(SafeArray::of(std::move(fehlerKK))));
    F::PrüfFehlerAnzeigen(ui->grdFehler, N::Kopf.Fehler);
    // The grid is built from mFälle, so it can be filled only after
    // AbrechnungsFälleVariantErstellen() has run.
    AbrechnungsFälleGridFüllen();
    EreignisseAktiv = true;
}

// The counterpart of FormfelderFüllen(): control segment first, then the cases, then the insurer
// errors. The pre-check errors are not part of the answer; they go to the message head, from where
// they are also displayed.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->isChecked();
    Variant segmente = S::Gruppe({});
    // The element numbers must match those in FormfelderFüllen(): 2 processing mark, 5 biller, 6
    // provider, 7 payer. If only one side changed, reading and writing a message would swap its
    // IKs.
    vFKT = S::SegmentÜberlagern(m_gelesenesFKT,
        QStringLiteral("FKT"),
        QStringLiteral("6FKT2"),
        12,
        {{2, ui->txtVerarbeitungsKennzeichen->Text()},
            {5, ui->txtRechnungsstellerIK->Text()},
            {7, ui->txtKostenträgerIK->Text()},
            {6, ui->txtLeistungserbringerIK->Text()}});
    S::Anhängen(segmente, vFKT);
    for (const Variant& fall : S::Elemente(mFälle))
        S::Anhängen(segmente, fall);
    for (const Variant& f : S::Elemente(F::FehlerKKSegmente(ui->grdFehlerKK)))
        S::Anhängen(segmente, f);
    N::Kopf.Fehler = F::PrüfFehlerSegmente(ui->grdFehler);
    return segmente;
}

// Answers which controls show a segment, so that errors can be marked there. Element 0 is a pair
// of Null and the tab page, then come the controls and last the grid columns: "FHL" gives page 1,
// grdFehler and the columns 1 to 10. For a tag without controls the answer is an array holding
// just Null.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    auto ergebnis = [](int seite, const QList<QWidget*>& elemente, const QList<int>& spalten = {}) {
        std::vector<Variant> a {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
        for (QWidget* w : elemente)
            a.emplace_back(framework::message::Steuerelement(w));
        for (int s : spalten)
            a.emplace_back(s);
        return Variant(SafeArray::of(std::move(a)));
    };
    const QString tag = sSegm.trimmed().toUpper();
    if (tag == QLatin1String("FKT"))
        return ergebnis(0,
            {ui->txtVerarbeitungsKennzeichen,
                ui->txtLeistungserbringerIK,
                ui->txtRechnungsstellerIK,
                ui->txtKostenträgerIK});
    if (tag == QLatin1String("FHL"))
        return ergebnis(1, {ui->grdFehler}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz();
    // Dereferences the case form, so it may be called only after the check for an open form in the
    // loop below.
    auto w = [fall](const char* name) { return fall->steuer(QString::fromUtf8(name)); };
    const struct
    {
        const char* tag;
        int seite;
        std::initializer_list<const char*> felder;
        // Four segments share the positions grid and differ only by their columns: ENF has 1 to 5,
        // SUT 6 to 9, TXT 10, MWS 11 and 12. A change of the grid's column order has to be
        // repeated here.
        QList<int> spalten;
    } tabelle[] = {
        {"INV",
            1,
            {"txtKrankenversichertenNr", "txtVersichertenstatus", "txtRechnungsnummerKH", "txtBelegnummerKH"},
            {}},
        {"NAD",
            0,
            {"txtNameVersicherter",
                "txtVornameVersicherter",
                "txtGeburtsdatumVersicherter",
                "txtStrasse",
                "txtPostleitzahl",
                "txtWohnort"},
            {}},
        {"ENF", 2, {"grdVerordnungsPositionen"}, {1, 2, 3, 4, 5}},
        {"SUT", 2, {"grdVerordnungsPositionen"}, {6, 7, 8, 9}},
        {"TXT", 2, {"grdVerordnungsPositionen"}, {10}},
        {"MWS", 2, {"grdVerordnungsPositionen"}, {11, 12}},
        {"ZUV", 1, {"txtVertragsarzt", "txtVerordnungsdatum", "txtZuzahlung", "txtUnfall", "txtSonstiges"}, {}},
        {"SKZ", 1, {"txtGenehmigungskennzeichen", "txtDatumGenehmigung"}, {}},
        {"BES", 1, {"txtGesamtBrutto", "txtGesamtZuzahlung"}, {}},
    };
    for (const auto& z : tabelle) {
        if (tag != QLatin1String(z.tag))
            continue;
        // The fields of a case are on the case form: without it open there is nothing to mark.
        if (!fall)
            break;
        QList<QWidget*> l;
        // A name the case form does not know is left out, so the answer holds no null controls.
        for (const char* n : z.felder)
            if (QWidget* s = w(n))
                l << s;
        return ergebnis(z.seite, l, z.spalten);
    }
    return Variant(SafeArray::of({Variant::null()}));
}

void frmDialog::Funktionsauswertung(const QString& f)
{
    F::Funktionsauswertung(
        f,
        [this] {
            // Puts the biller's IK back into its box and rebuilds the case grid from mFälle, as
            // the shared function knows neither this form's default data nor its case list.
            VorgabeDatenEinfügen();
            AbrechnungsFälleGridFüllen();
        },
        true);
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // These keys need a message whose status still allows changes; otherwise the click has no
    // effect.
    if (schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
        || schlüssel == QStringLiteral("FachPrüfen")) {
        if (!N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
            return;
    }
    // These four keys go straight to this form's Funktionsauswertung(), the others to the base
    // class. "FachPrüfen" is in both lists, so it arrives here only after passing the status
    // check.
    if (schlüssel == QLatin1String("Anlegen") || schlüssel == QLatin1String("Radieren")
        || schlüssel == QStringLiteral("Rückgängig") || schlüssel == QStringLiteral("FachPrüfen")) {
        Funktionsauswertung(schlüssel);
        hide();
        show();
        return;
    }
    NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {};
}

// Tells on which tab page a control lies, so that the page can be brought to the front before the
// control gets the focus.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    return {{QStringLiteral("grdAbrechnungsfälle"), 0},
        {QStringLiteral("grdFehler"), 1},
        {QStringLiteral("txtAbsender"), 1},
        {QStringLiteral("grdFehlerKK"), 2},
        {QStringLiteral("grdNachrichten"), 3},
        {QStringLiteral("grdDateien"), 3}};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{1,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")}};
}

void frmDialog::RoutingErmitteln()
{
    Routing302(QString(), ui->txtLeistungserbringerIK->Text(), ui->txtKostenträgerIK->Text());
}

} // namespace otherprovbilling
