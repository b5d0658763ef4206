// SPDX-License-Identifier: GPL-3.0-or-later
// The error record of the section-302 procedure: its error segments both ways, the function
// keys, the save button and the locking of the fields.
#include "dialogs/providers/otherprov_error/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>

namespace otherproverror
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace F = section302::frmDialog302;
namespace S = section302::Segmente;
using section302::KALVORITesDialogNachricht302;
using section302::Modul302;

// The order in the body matters: setupUi creates the controls and actions, and verbinden looks
// actions up by name and touches ui->cmdNeu, so it has to run last.
frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenform302(QStringLiteral("otherprov_error"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    Modul302Einrichten();
    verbinden();
}

// The message module and Modul302 outlive the form and are reached from outside it. Both are
// detached here in the destructor body, before ui and the other members go, so that neither keeps
// a pointer to a destroyed dialog.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul302().setForm(nullptr);
}

void frmDialog::verbinden()
{
    // The shared handlers come first, because the code below takes some of them off again and puts
    // the dialog's own in their place.
    F::GemeinsameHandlerVerbinden(this);
    auto menü = [this](const char* name, const char* schlüssel) {
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name))) {
            // Drops every connection from this action to the form; with the shared one left in
            // place, a single click would run two handlers. An action the form does not have is
            // skipped silently.
            disconnect(a, &QAction::triggered, this, nullptr);
            platform::ui::AktionVerbinden(
                a, this, [this, s = QString::fromUtf8(schlüssel)] { Funktionsauswertung(s); });
        }
    };
    menü("mnuObjektAnlegen", "Anlegen");
    menü("mnuFelderLöschen", "Radieren");
    menü("mnuBearbeitenRückgängig", "Rückgängig");
    // The save button makes no record either: in create mode it refuses as the menu does (it
    // once stored a new record there).
    disconnect(ui->cmdNeu, &platform::ui::CommandButton::Click, this, nullptr);
    // The mode is read at the click, not when connecting, so this one connection serves create
    // mode and change mode alike.
    connect(ui->cmdNeu, &platform::ui::CommandButton::Click, this, [this] {
        if (V::Bearbeitungsmodus == V::Anlegen)
            Funktionsauswertung(QStringLiteral("Anlegen"));
        else
            cmdNeu_Click();
    });
}

void frmDialog::Form_Load()
{
    if (auto* r = register_())
        r->setTab(0);
    NachrichtenVorlage::Form_Load();
    // Selected again after the base load, so the dialog opens on its first page whatever page that
    // load left showing.
    if (auto* r = register_())
        r->setTab(0);
    // Without a stored record nothing fills the IK boxes, so the module determines the biller
    // first and its values are then copied in.
    if (V::Bearbeitungsmodus == V::Anlegen) {
        Modul302().RechnungsstellerErmitteln();
        VorgabeDatenEinfügen();
    }
}

// Overwrites both boxes unconditionally, including anything typed. Besides Form_Load,
// Funktionsauswertung hands this to the shared evaluation as a callback.
void frmDialog::VorgabeDatenEinfügen()
{
    ui->txtLeistungserbringerIK->setText(Modul302().LeistungserbringerIK);
    ui->txtRechnungsstellerIK->setText(Modul302().RechnungsstellerIK);
}

void frmDialog::ObjektInitialisieren()
{
    // Part of the state reset here lives in the N namespace, not in the form, and would otherwise
    // carry over from the record shown before.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::VersandEinheitenKopie = Variant();
    N::ZusatzinformationenGeladen = false;
    // Leftover entries would be written into the next record by FormfelderAuslesen.
    m_andere.clear();
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (platform::ui::TextBox* t : {ui->txtBearbeitungsStatus,
             ui->txtNameKostenträger,
             ui->txtVerarbeitungsKennzeichen,
             ui->txtKostenträgerIK,
             ui->txtRechnungsstellerIK,
             ui->txtLeistungserbringerIK})
        t->setText(QString());
    Modul302().FehlerGridInitialisieren(ui->grdFehler);
    Modul302().FehlerGridInitialisieren(ui->grdFehlerKK);
    NachrichtenDialogInitialisieren();
    // The session is asked for its user only in start mode 2; in other modes the box stays blank.
    ui->txtNameBenutzer->setText(D::StartModus == 2 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                    : QString());
    NachrichtKopfVorbelegen();
    N::DateienGridInitialisieren(ui->grdDateien);
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    Modul302().RechnungsstellerErmitteln();
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdPdf")))
        k->setVisible(false);
}

// Splits the record's list in two: plain FHL segments go to the insurer grid, everything else to
// m_andere in the order read. From FHL, a group, FHL the grid gets two errors and m_andere the
// group. The server's own errors are not in this list; they come from N::Kopf.Fehler.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    m_andere.clear();
    Variant fehlerKK = S::Gruppe({});
    for (const Variant& s : S::Elemente(mvSegmente)) {
        // The group test stands first, so a tag is only taken from a plain segment.
        if (!S::IstGruppe(s) && S::Tag(s) == QLatin1String("FHL"))
            S::Anhängen(fehlerKK, s);
        else
            m_andere.append(s);
    }
    F::FehlerKKAnzeigen(ui->grdFehlerKK, fehlerKK);
    F::PrüfFehlerAnzeigen(ui->grdFehler, N::Kopf.Fehler);
}

// Counterpart of FormfelderFüllen. Only the segments are returned; the test flag and the server's
// errors leave through N::Kopf, so a caller needs both. Insurer errors come first, then m_andere.
// An empty row in the insurer grid yields no segment.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    Variant segmente = S::Gruppe({});
    for (const Variant& f : S::Elemente(F::FehlerKKSegmente(ui->grdFehlerKK)))
        S::Anhängen(segmente, f);
    // Groups and segments of other tags go back as read: a save once dropped them.
    for (const Variant& s : m_andere)
        S::Anhängen(segmente, s);
    N::Kopf.Fehler = F::PrüfFehlerSegmente(ui->grdFehler);
    return segmente;
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // No field control is marked; the insurer's errors name their page.
    if (sSegm == QLatin1String("FHL"))
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(2)}))}));
    return Variant(SafeArray::of({Variant::null()}));
}

void frmDialog::ObjektSchließen()
{
    Nachrichtenform302::ObjektSchließen();
    ui->cmbVorsystem->setVisible(false);
}

// The provider IK and the insurer's name stay disabled even when the form is unlocked.
void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVerarbeitungsKennzeichen),
             static_cast<QWidget*>(ui->txtKostenträgerIK),
             static_cast<QWidget*>(ui->txtRechnungsstellerIK)})
        w->setEnabled(offen);
    ui->txtLeistungserbringerIK->setEnabled(false);
    ui->txtNameKostenträger->setEnabled(false);
    // isArray is checked before asArray, as the value may hold no array at all;
    // ObjektInitialisieren, for one, leaves the related copy empty.
    const bool versendet = N::Kopf.VersandEinheiten.isArray() && N::Kopf.VersandEinheiten.asArray().upperBound() >= 1;
    // An unlocked record in change mode whose array reaches index 1 keeps the box disabled; in
    // create mode the array does not matter.
    ui->chkTestnachricht->setEnabled(offen && (V::Bearbeitungsmodus == V::Anlegen || !versendet));
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuPrüfungÜbergehen")))
        a->setEnabled(offen);
}

// Example for undo in change mode: a record stored with status C shows M afterwards, while the
// database row keeps C.
void frmDialog::Funktionsauswertung(const QString& f)
{
    // Undo reads the record again as it is stored; still in change mode, it is marked changed
    // again as on entering the mode.
    F::Funktionsauswertung(
        f, [this] { VorgabeDatenEinfügen(); }, true);
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The check of the procedure does nothing for an error record.
    if (schlüssel == QStringLiteral("FachPrüfen"))
        return;
    // The lambda brings toolbar keys to the same function the menu actions call, so both behave
    // alike.
    BearbeitungsLeiste(schlüssel, [this](const QString& s) { Funktionsauswertung(s); });
}

// Routing uses the IKs as they stand in the boxes now, typed changes included, not the values the
// module found earlier.
void frmDialog::RoutingErmitteln()
{
    Routing302(QString(), ui->txtLeistungserbringerIK->Text(), ui->txtKostenträgerIK->Text());
    Modul302().PartnerIKsMerken();
}

// Pairs a control with the zero-based tab page it lies on, counted as in setTab; moving a control
// to another page means changing its number here.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    return {{QStringLiteral("grdFehler"), 0},
        {QStringLiteral("txtAbsender"), 0},
        {QStringLiteral("grdFehlerKK"), 1},
        {QStringLiteral("grdNachrichten"), 2},
        {QStringLiteral("grdDateien"), 2}};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Only page 0, with the grid grdFehler, has change, take-over and delete buttons; the insurer
    // grid on page 1 has no entry.
    return {{0,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace otherproverror
