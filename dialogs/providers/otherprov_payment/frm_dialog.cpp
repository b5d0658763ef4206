// SPDX-License-Identifier: GPL-3.0-or-later
// The payment notice of the section-302 procedure: its records both ways, the invoice-date
// picker, the function keys and the locking of the fields.
#include "dialogs/providers/otherprov_payment/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_error.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDateTime>

namespace otherprovpayment
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace F = section302::frmDialog302;
namespace S = section302::Segmente;
using section302::KALVORITesDialogNachricht302;
using section302::Modul302;

namespace
{
// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the partners the user may see, the
// previous systems and the routing law's row.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("otherprov_payment")), true);
// Both constants exist only for their initializers: the comma expression drops the result of the
// call and yields true. Within this file they run in the order they are written, so the start's
// reads are asked for before those of the routing law, and both before any form of this class is
// constructed.
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(F::RoutingGesetz302()), true);
} // namespace

// Handlers are connected last because they need the widgets that setupUi makes. m_bereit is still
// false here, so the date picker's handler does nothing until ObjektInitialisieren has run to its
// end.
frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenform302(QStringLiteral("otherprov_payment"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // Eight characters are exactly the yyyyMMdd form that RechnungsDatumGültig accepts.
    ui->txtRechnungsDatum->setMaxLength(8);
    Modul302Einrichten();
    verbinden();
}

// The message module and the section-302 module outlive the form. Both references are cleared
// here, while the widgets and the base class still exist, so that neither module reaches into a
// destroyed form.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul302().setForm(nullptr);
}

void frmDialog::verbinden()
{
    using platform::ui::TextBox;
    // The names of the insurer, the provider and the biller come with every change of their IK.
    F::GemeinsameHandlerVerbinden(this);
    // This also runs when the picker's handler below writes the text. The round ends in
    // RechnungsDatumAnzeigen, which sets the picker with its signals blocked.
    connect(ui->txtRechnungsDatum, &TextBox::Change, this, [this] { RechnungsDatumAnzeigen(); });
    // A change counts only when the form is ready and the picker holds a date; a null value leaves
    // the text as it is.
    connect(ui->dtpRechnungsDatum, &platform::ui::DatePicker::Change, this, [this] {
        if (!m_bereit || !ui->dtpRechnungsDatum->Value().isDate())
            return;
        // The picker's value is an automation date, a count of days, while the record holds text.
        // 15 March 2024 arrives as 45366 and is written as "20240315". FormfelderAuslesen reads
        // the text field only, so a choice that did not pass through here would not be saved.
        const QDate tag = platform::automation::fromOADate(ui->dtpRechnungsDatum->Value().asDate()).date();
        ui->txtRechnungsDatum->setText(tag.toString(QStringLiteral("yyyyMMdd")));
    });
    // The create entry of the menu is hidden; should it be reached it refuses as the toolbar.
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuObjektAnlegen"))) {
        // With nullptr as the slot, every earlier connection of this action to the form is
        // removed. Without that, one click would run the earlier handler as well as the new one.
        disconnect(a, &QAction::triggered, this, nullptr);
        platform::ui::AktionVerbinden(a, this, [this] { Funktionsauswertung(QStringLiteral("Anlegen")); });
    }
    // The page of the server's errors hands the focus to its grid.
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) {
        // Page 1 is the page FokusSeiten gives for grdFehler. The grid is asked first because a
        // disabled widget cannot take the focus.
        if (ui->sstBenutzer->Tab() == 1 && ui->grdFehler->isEnabled())
            ui->grdFehler->setFocus();
    });
    // The clear entry is rewired in the same way, so that the menu goes through
    // Funktionsauswertung with the key "Radieren".
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuFelderLöschen"))) {
        disconnect(a, &QAction::triggered, this, nullptr);
        platform::ui::AktionVerbinden(a, this, [this] { Funktionsauswertung(QStringLiteral("Radieren")); });
    }
}

void frmDialog::Form_Load()
{
    // The picker shows a white field with grey text while it is disabled.
    ui->dtpRechnungsDatum->setCustomFormat(QStringLiteral("dd.MM.yyyy"));
    // RechnungsDatumAnzeigen puts null into the picker for every text that is not a date, an empty
    // one included. Null therefore has to be permitted before the template's load shows the first
    // message.
    ui->dtpRechnungsDatum->setAllowNull(true);
    if (auto* r = register_())
        r->setTab(0);
    NachrichtenVorlage::Form_Load();
    // The first page is chosen again after the template's load, so the form opens there whichever
    // page the load left in front.
    if (auto* r = register_())
        r->setTab(0);
    // Only a new message takes its biller and provider from the module. The search has to come
    // first, since IKsVorbelegen merely copies what it found.
    if (V::Bearbeitungsmodus == V::Anlegen) {
        Modul302().RechnungsstellerErmitteln();
        IKsVorbelegen();
    }
}

// Overwrites both fields without looking at their present content. Besides the load, the shared
// function handler can call it, through the callback that Funktionsauswertung passes on.
void frmDialog::IKsVorbelegen()
{
    ui->txtLeistungserbringerIK->setText(Modul302().LeistungserbringerIK);
    ui->txtRechnungsstellerIK->setText(Modul302().RechnungsstellerIK);
}

// Length and digits are tested first, so an empty or partly typed text is refused before any
// conversion. The caller can then parse the text as yyyyMMdd.
bool frmDialog::RechnungsDatumGültig(const QString& text)
{
    if (text.size() != 8)
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    // The parts are reordered for the date test: "20240315" becomes "15.03.2024".
    const QString datum = text.mid(6, 2) + QLatin1Char('.') + text.mid(4, 2) + QLatin1Char('.') + text.left(4);
    return framework::base::kalVORITesKonvertierung::IstDatum(Variant(datum));
}

// Switches between two layouts. For a valid date the picker lies in the text field's place and the
// text is hidden; otherwise the text shows with the narrow picker to its right. The text field
// holds the value in both, and hiding it does not change what is saved.
void frmDialog::RechnungsDatumAnzeigen()
{
    const QString text = ui->txtRechnungsDatum->Text();
    // The text field itself is never moved, only the picker, so repeated calls always start from
    // the same rectangle.
    const QRect feld = ui->txtRechnungsDatum->geometry();
    const bool gültig = RechnungsDatumGültig(text);
    if (gültig) {
        const QDate tag = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        // Without the blocker, setting the picker would raise its Change, whose handler writes the
        // text and would lead back here.
        const QSignalBlocker still(ui->dtpRechnungsDatum);
        try {
            // The empty QTime makes it midnight, so the automation date is a whole number:
            // "20240315" gives 45366.
            ui->dtpRechnungsDatum->setValue(Variant::date(platform::automation::toOADate(QDateTime(tag, QTime()))));
        } catch (const platform::automation::AutomationError& fehler) {
            // A date before the picker's first day stays a text.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::InvalidPropertyValue}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Rechnungsdatum zeigen"));
            // Whether the error was logged or only passed over, the layout is the one for a text
            // that is not a date. The early return keeps the lines below from hiding the text.
            ui->dtpRechnungsDatum->setGeometry(feld.right() + 4, feld.y(), 22, feld.height());
            ui->txtRechnungsDatum->setVisible(true);
            return;
        }
        ui->dtpRechnungsDatum->setGeometry(feld.x(), feld.y(), 131, feld.height());
        ui->txtRechnungsDatum->setVisible(false);
    } else {
        const QSignalBlocker still(ui->dtpRechnungsDatum);
        ui->dtpRechnungsDatum->setValue(Variant::null());
        // QRect::right() is the last pixel inside the field. With x 100 and width 80 it is 179, so
        // the picker starts at 183 and three pixels stay free between them.
        ui->dtpRechnungsDatum->setGeometry(feld.right() + 4, feld.y(), 22, feld.height());
        ui->txtRechnungsDatum->setVisible(true);
    }
}

// Empties the form for the next message. m_bereit stays false throughout, so a picker change
// raised meanwhile does not write into the date text. The texts for origin, receiver and status
// are taken from N::Kopf, which must therefore be set beforehand.
void frmDialog::ObjektInitialisieren()
{
    m_bereit = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::VersandEinheitenKopie = Variant();
    N::ZusatzinformationenGeladen = false;
    m_andere.clear();
    // The kept records have to go together with the fields. Otherwise the next save would lay its
    // values over records of the previous message and carry along their elements that the form
    // does not show.
    m_fkt = m_rec = m_zzo = Variant();
    ui->txtNameKostenträger->setText(QString());
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (platform::ui::TextBox* t : {ui->txtBearbeitungsStatus,
             ui->txtVerarbeitungsKennzeichen,
             ui->txtKostenträgerIK,
             ui->txtRechnungsstellerIK,
             ui->txtLeistungserbringerIK,
             ui->txtNameRechnungsSteller,
             ui->txtNameLeistungserbringer,
             ui->txtRechnungsNr,
             ui->txtRechnungsDatum,
             ui->txtRechnungsbetrag,
             ui->txtPrüfvermerk})
        t->setText(QString());
    ui->txtNameKostenträger->setText(QString());
    // Called directly, so that picker and layout are reset even if emptying an already empty field
    // raises no Change.
    RechnungsDatumAnzeigen();
    Modul302().FehlerGridInitialisieren(ui->grdFehler);
    Modul302().FehlerGridInitialisieren(ui->grdFehlerKK);
    NachrichtenDialogInitialisieren();
    // The session is asked for the user only in start mode 2; in any other mode the field stays
    // empty.
    ui->txtNameBenutzer->setText(D::StartModus == 2 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                    : QString());
    NachrichtKopfVorbelegen();
    N::DateienGridInitialisieren(ui->grdDateien);
    m_bereit = true;
}

// Unlike the load of a new message, this does not call IKsVorbelegen: the module learns the
// biller, but the two IK fields keep what the reading put into them.
void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    Modul302().RechnungsstellerErmitteln();
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdPdf")))
        k->setVisible(false);
}

// Distributes the segments by tag and keeps FKT, REC and ZZO whole, since FormfelderAuslesen needs
// them as the base for its overlay. The earlier m_bereit is restored rather than set to true, so a
// caller that had it false still finds it false.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    const bool bereit = m_bereit;
    m_bereit = false;
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // A second filling would otherwise append the unknown segments again, and the save would write
    // them twice.
    m_andere.clear();
    m_fkt = m_rec = m_zzo = Variant();
    Variant fehlerKK = S::Gruppe({});
    for (const Variant& s : S::Elemente(mvSegmente)) {
        // A group is given an empty tag, matches none of the branches and so ends up in m_andere.
        const QString tag = S::IstGruppe(s) ? QString() : S::Tag(s);
        if (tag == QLatin1String("FKT")) {
            m_fkt = s;
            ui->txtVerarbeitungsKennzeichen->setText(S::Text(s, FktLayout::kennzeichen));
            ui->txtRechnungsstellerIK->setText(S::Text(s, FktLayout::rechnungssteller));
            ui->txtLeistungserbringerIK->setText(S::Text(s, FktLayout::leistungserbringer));
            ui->txtKostenträgerIK->setText(S::Text(s, FktLayout::kostenträger));
        } else if (tag == QLatin1String("REC")) {
            m_rec = s;
            ui->txtRechnungsNr->setText(S::Text(s, 2));
            ui->txtRechnungsDatum->setText(S::Text(s, 3));
        } else if (tag == QLatin1String("ZZO")) {
            m_zzo = s;
            ui->txtRechnungsbetrag->setText(S::Text(s, 2));
            ui->txtPrüfvermerk->setText(S::Text(s, 3));
        } else if (tag == QLatin1String("FHL")) {
            // The insurer's errors are collected and handed to their grid in one call after the
            // loop, as a single group.
            S::Anhängen(fehlerKK, s);
        } else {
            // Kept for the save: a payment loses no record of the insurer.
            m_andere.append(s);
        }
    }
    F::FehlerKKAnzeigen(ui->grdFehlerKK, fehlerKK);
    F::PrüfFehlerAnzeigen(ui->grdFehler, N::Kopf.Fehler);
    // A payment without a REC segment never sets the date text in the loop, so the picker is
    // brought into line here in any case.
    RechnungsDatumAnzeigen();
    m_bereit = bereit;
}

// The counterpart of FormfelderFüllen. The order written is fixed, whatever order was read: FKT,
// REC, ZZO, the insurer's errors, then the kept segments. The test mark and the pre-check errors
// are not part of the result; they go straight into N::Kopf.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    Variant segmente = S::Gruppe({});
    const QString kz = ui->txtVerarbeitungsKennzeichen->Text();
    const QString kk = ui->txtKostenträgerIK->Text();
    const QString rs = ui->txtRechnungsstellerIK->Text();
    const QString le = ui->txtLeistungserbringerIK->Text();
    // The IKs are written at the elements they are read from, so a save moves none of them.
    if (!kz.isEmpty() || !kk.isEmpty() || !rs.isEmpty() || !le.isEmpty())
        S::Anhängen(segmente,
            S::SegmentÜberlagern(m_fkt,
                QStringLiteral("FKT"),
                QStringLiteral("6FKT2"),
                FktLayout::höchster,
                {{FktLayout::kennzeichen, kz},
                    {FktLayout::rechnungssteller, rs},
                    {FktLayout::leistungserbringer, le},
                    {FktLayout::kostenträger, kk}}));
    // The record is written as soon as one of the two fields is filled, and left out when both are
    // empty. The overlay replaces elements 2 and 3, and 3 is also the highest element.
    const QString nr = ui->txtRechnungsNr->Text();
    const QString datum = ui->txtRechnungsDatum->Text();
    if (!nr.isEmpty() || !datum.isEmpty())
        S::Anhängen(segmente,
            S::SegmentÜberlagern(m_rec, QStringLiteral("REC"), QStringLiteral("6REC2"), 3, {{2, nr}, {3, datum}}));
    // The same rule applies here: an amount without an audit note still gives a ZZO record, with
    // element 3 empty.
    const QString betrag = ui->txtRechnungsbetrag->Text();
    const QString vermerk = ui->txtPrüfvermerk->Text();
    if (!betrag.isEmpty() || !vermerk.isEmpty())
        S::Anhängen(segmente,
            S::SegmentÜberlagern(m_zzo, QStringLiteral("ZZO"), QStringLiteral("6ZZO"), 3, {{2, betrag}, {3, vermerk}}));
    for (const Variant& f : S::Elemente(F::FehlerKKSegmente(ui->grdFehlerKK)))
        S::Anhängen(segmente, f);
    for (const Variant& s : m_andere)
        S::Anhängen(segmente, s);
    // These are the errors that FormfelderFüllen showed from N::Kopf.Fehler, so they return there
    // and not into the segments.
    N::Kopf.Fehler = F::PrüfFehlerSegmente(ui->grdFehler);
    return segmente;
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // No field control is marked; the processing record names page 2 for its errors.
    if (sSegm == QLatin1String("FKT"))
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(2)}))}));
    // "No control" is an array with a single null, the same shape ObjektInitialisieren gives
    // MarkierteFelder, and not an empty array.
    return Variant(SafeArray::of({Variant::null()}));
}

void frmDialog::ObjektSchließen()
{
    Nachrichtenform302::ObjektSchließen();
    // Hidden after the base class has closed the message, so that nothing done there leaves it
    // visible.
    ui->cmbVorsystem->setVisible(false);
}

// The date's text field and picker are switched together, because either may be the visible one.
void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVerarbeitungsKennzeichen),
             static_cast<QWidget*>(ui->txtKostenträgerIK),
             static_cast<QWidget*>(ui->txtRechnungsNr),
             static_cast<QWidget*>(ui->txtRechnungsDatum),
             static_cast<QWidget*>(ui->dtpRechnungsDatum),
             static_cast<QWidget*>(ui->txtRechnungsbetrag),
             static_cast<QWidget*>(ui->txtPrüfvermerk)})
        w->setEnabled(offen);
    // The biller and the provider come from the bindings of the message: they stay as read.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtRechnungsstellerIK),
             static_cast<QWidget*>(ui->txtLeistungserbringerIK),
             static_cast<QWidget*>(ui->txtNameKostenträger),
             static_cast<QWidget*>(ui->txtNameRechnungsSteller),
             static_cast<QWidget*>(ui->txtNameLeistungserbringer)})
        w->setEnabled(false);
    // A message that belongs to a dispatch unit keeps its test mark.
    const bool versendet = N::Kopf.VersandEinheiten.isArray() && N::Kopf.VersandEinheiten.asArray().upperBound() >= 1;
    // An array with only element 0 has the upper bound 0 and does not count as dispatched. An
    // unlocked new message can always change its test mark; an existing one only while it has no
    // unit at index 1 or above. A locked form never can.
    ui->chkTestnachricht->setEnabled(offen && (V::Bearbeitungsmodus == V::Anlegen || !versendet));
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuPrüfungÜbergehen")))
        a->setEnabled(offen);
}

// Menu and toolbar keys meet here, and the work is done by the function shared for section 302.
// The callback gives it access to the two IK fields, which belong to this form.
void frmDialog::Funktionsauswertung(const QString& f)
{
    F::Funktionsauswertung(
        f, [this] { IKsVorbelegen(); }, true);
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    BearbeitungsLeiste(schlüssel, [this](const QString& s) { Funktionsauswertung(s); });
}

// The routing uses the IKs as they stand in the fields, so an insurer changed by the user counts
// before the message is saved.
void frmDialog::RoutingErmitteln()
{
    Routing302(QString(), ui->txtLeistungserbringerIK->Text(), ui->txtKostenträgerIK->Text());
    Modul302().PartnerIKsMerken();
}

// Pairs control names with page numbers. The names are plain strings that the compiler cannot
// check, so renaming a control or moving it to another page has to be repeated here.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    return {{QStringLiteral("txtRechnungsNr"), 0},
        {QStringLiteral("txtRechnungsbetrag"), 0},
        {QStringLiteral("txtPrüfvermerk"), 0},
        {QStringLiteral("grdFehler"), 1},
        {QStringLiteral("txtAbsender"), 1},
        {QStringLiteral("grdFehlerKK"), 2},
        {QStringLiteral("grdNachrichten"), 3},
        {QStringLiteral("grdDateien"), 3}};
}

// The three buttons for changing, applying and deleting an error belong to page 1, the page of
// grdFehler.
QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{1,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace otherprovpayment
