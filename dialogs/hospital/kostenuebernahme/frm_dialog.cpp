// SPDX-License-Identifier: GPL-3.0-or-later
// The cost coverage on the notice frame: set-up, key tables, variants, control map, lock and
// the cost-coverage mark with its two combos.
#include "dialogs/hospital/kostenuebernahme/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"

#include <QApplication>

namespace kostenuebernahme
{

using namespace information301::kurznamen;

// Builds the cost-coverage form on the shared notice frame and supplies the lists the frame asks
// for: key tables, locked fields, focus pages, edit buttons and the controls behind each segment.
// The coverage mark exists twice, as text in txtMerkmalKostenübernahme and as a choice in two
// combos, and three handlers keep both in step. EreignisseAktiv is the shared guard: a handler
// clears it while it writes, so that the change it causes does not start the others.
// S301::PKVNachricht and the message type decide which fields show. Page numbers recur in several
// methods and must agree.
frmDialog::frmDialog(QWidget* parent)
    : Anzeigeform(QStringLiteral("Kostenuebernahme"),
        {anzeige301::Anzeigeart::Kostenuebernahme,
            QStringLiteral("KOUB"),
            QStringLiteral("PKOS"),
            QStringLiteral("Kostenübernahmesatz")},
        parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // Qt calls slots in the order of their connection. The frame's handlers are connected first,
    // so those added in verbinden run after them and have the last word on the visible page.
    rahmenVerbinden();
    verbinden();
    setWindowTitle(QStringLiteral("Kostenübernahmesatz im Tessaro Server"));
    // The note frame stands where the cost-coverage tab leaves room.
    if (auto* notiz = steuer<QWidget>(QStringLiteral("frmBearbeitungsStatus")))
        notiz->move(1360 / 15, 1360 / 15);
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    // The routing of the message anew, from the sender and recipient as they stand.
    platform::ui::AktionVerbinden(ui->mnuRouting, this, [this] { RoutingErmitteln(); });
    connect(ui->txtMerkmalKostenübernahme, &TextBox::Change, this, [this] { txtMerkmalKostenübernahme_Change(); });
    // The second combo has two slots. cmbMerkmal34_Click leaves early when the program made the
    // selection; the lambda after it has no such test, so the label follows every click signal,
    // and by then it sees any reset the handler made.
    connect(ui->cmbMerkmal12, &ComboBox::Click, this, [this] { cmbMerkmal12_Click(); });
    connect(ui->cmbMerkmal34, &ComboBox::Click, this, [this] { cmbMerkmal34_Click(); });
    connect(ui->cmbMerkmal34, &ComboBox::Click, this, [this] {
        ui->lblMerkmal34->setCaption(ui->cmbMerkmal34->currentText());
    });
    // The insurer's errors are edited on their own tab: an edit field that gets the focus shows
    // it, a row taken for change puts the focus on the error text, and a taken error leaves the
    // user on that tab (after the module's handlers, which ran first).
    for (int i = 0; i < 10; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtFehlerKK"), i), &TextBox::GotFocus, this, [this] {
            ui->sstBenutzer->setTab(6);
        });
    // Focus on field 3 fires the GotFocus slot connected above, which is what brings page 6 to the
    // front.
    connect(ui->cmdFehlerKKÄndern, &platform::ui::CommandButton::Click, this, [this] {
        steuer<TextBox>(QStringLiteral("txtFehlerKK"), 3)->setFocus();
    });
    connect(
        ui->cmdFehlerKKÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { ui->sstBenutzer->setTab(6); });
}

QList<std::pair<QString, QStringList>> frmDialog::Schlüsseltabellen() const
{
    // Each pair names a key table and the combos filled from it. The names are looked up as text,
    // so a combo renamed in the form has to be renamed here too. The coverage mark needs two
    // tables, one for its first two characters and one for the rest.
    return {{QStringLiteral("3011_VKZ"), {QStringLiteral("cmbVKZ")}},
        {QStringLiteral("ALLE_Länderkennzeichen"), {QStringLiteral("comLänderkennzeichen")}},
        {QStringLiteral("3011_VersichertenStatus12"), {QStringLiteral("cmbVersichertenStatus12")}},
        {QStringLiteral("3011_VersichertenStatus34"), {QStringLiteral("cmbVersichertenStatus34")}},
        {QStringLiteral("3011_VersichertenStatus5"), {QStringLiteral("cmbVersichertenStatus5")}},
        {QStringLiteral("3011_Währungskennzeichen"), {QStringLiteral("comWährung")}},
        {QStringLiteral("3011_GESCHLECHT"), {QStringLiteral("cmbGeschlecht3011")}},
        {QStringLiteral("3011_MERKMALKOUB12"), {QStringLiteral("cmbMerkmal12")}},
        {QStringLiteral("3011_MERKMALKOUB34"), {QStringLiteral("cmbMerkmal34")}},
        {QStringLiteral("3011_VERSICHERTENART"), {QStringLiteral("cmbVersichertenArt")}},
        {QStringLiteral("3011_BESONDERERPERSONENKREISV2"), {QStringLiteral("cmbBesondererPersonenkreis")}},
        {QStringLiteral("3011_DMP_TEILNAHMEV2"), {QStringLiteral("cmbDMPTeilnahme")}}};
}

QList<TextBox*> frmDialog::textzeilen() const
{
    // The order of this list is the order of the TXT segments: position 0 is the first line
    // written and the first one filled. The boxes belong to the form; the list only points to
    // them.
    QList<TextBox*> l;
    for (int i = 0; i < 10; ++i)
        l << steuer<TextBox>(QStringLiteral("txtTextzeile"), i);
    return l;
}

void frmDialog::TextzeilenLeeren()
{
    for (TextBox* t : textzeilen())
        t->setText(QString());
}

void frmDialog::ObjektInitialisieren()
{
    gemeinsamInitialisieren();
    TextzeilenLeeren();
    ui->lblMerkmal34->setCaption(QString());
    // Handlers are let in only after the fields have been cleared, so that clearing does not set
    // them off.
    EreignisseAktiv = true;
    // The order matters in this branch: header and case data are entered before the sender's IK is
    // read, and the version is set last, when it is known whether the coverage is private.
    if (D::StartModus == 2) {
        kopfVorbelegen();
        FalldatenEinfügen();
        // The sending insurer decides whether the coverage is a private one.
        S301::PrivatKostenträgerErkennen(ui->txtAbsenderIK->Text());
        versionSetzen(Version());
    }
}

// --- Variants and control map ---------------------------------------------------------------

void frmDialog::VarianteAnzeigen()
{
    // A private coverage shows page 4 with the PVK fields and disables the second half of the mark
    // together with the captions for co-payment days and daily maximum; a statutory one does the
    // reverse.
    const bool privat = S301::PKVNachricht;
    ui->fraStopper->setVisible(privat);
    ui->sstBenutzer->setTabVisible(4, privat);
    ui->cmbMerkmal34->setEnabled(!privat);
    ui->lblZuzahlungstage->setEnabled(!privat);
    ui->lblHöchstbetragTag->setEnabled(!privat);
    const QString typ = Typ();
    const bool bekannt = typ.startsWith(QLatin1String("KOUB")) || typ.startsWith(QLatin1String("PKOS"));
    if (bekannt) {
        // Variant 0 counts as 1, so a type without a variant takes the lowest limits.
        const int v = VariantenNummer() == 0 ? 1 : VariantenNummer();
        // Only the two oldest KOUB types are meant. A PKOS message is never among them, whatever
        // its variant, and so keeps the currency frame.
        const bool alt = typ == QLatin1String("KOUB") || typ == QLatin1String("KOUB02");
        ui->txtVertragskennzeichen->setVisible(v >= 7);
        ui->lblVertragskennzeichen->setVisible(v >= 7);
        // The limits follow the variant. With v = 12 the case number takes 17 characters, the
        // postal code 10 and the name 45; with v = 7 they are 17, 7 and 47; plain KOUB allows 12,
        // 5 and 47.
        ui->txtKKFallNr->setMaxLength(v >= 7 ? 17 : 12);
        ui->txtPostleitzahl->setMaxLength(alt ? 5 : v >= 12 ? 10 : 7);
        ui->frmWährung->setVisible(!alt);
        ui->txtNameVersicherter->setMaxLength(v >= 12 ? 45 : 47);
        if (v >= 12)
            ui->txtVersichertenstatus->setVisible(false);
    }
    // These two calls stand outside the type test and so run for an unknown type as well; they go
    // by Version() and not by v.
    S301::VersichertenFelderNachVersion(qint16(Version()));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(Version()));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The frame answers first for the segments it knows; an empty result means the segment is one
    // of this dialog's own. The 5 is the page of the frame's error grid.
    if (const Variant kopf = KopfSteuerelementliste(sSegm, 5); !kopf.isEmpty())
        return kopf;
    // The leading number is the page the controls stand on, as in FokusSeiten. The names follow
    // the segment's elements from 2 on: the third one, txtKostenübernahmeAbAnzeige, belongs to
    // element 4. The dates name the display boxes, which the user sees, and not the boxes with the
    // stored value.
    if (sSegm == QLatin1String("KOS"))
        return Steuerelementliste(2,
            Namen({"txtDatumKostenübernahmeAnzeige",
                "txtMerkmalKostenübernahme",
                "txtKostenübernahmeAbAnzeige",
                "txtKostenübernahmeBisAnzeige",
                "txtZuzahlungstage",
                "txtHöchstbetragTag"}));
    if (sSegm == QLatin1String("CUX"))
        return Steuerelementliste(2, Namen({"comWährung"}));
    if (sSegm == QLatin1String("TXT")) {
        // TXT has one element spread over ten boxes, so each entry pairs a line index with a
        // reference to the control instead of giving one name per element.
        QList<Variant> zeilen;
        for (int i = 0; i < 10; ++i)
            zeilen << Variant(SafeArray::of(
                {Variant(i), framework::message::SteuerelementFeld(this, QStringLiteral("txtTextzeile"))}));
        return Steuerelementliste(3, {}, zeilen);
    }
    // These fourteen names stand in the order of elements 2 to 15, the same assignment as
    // PVKFelder in the segment code; a change to one needs the other.
    if (sSegm == QLatin1String("PVK"))
        return Steuerelementliste(4,
            Namen({"txtKostenübernallegmein",
                "txtProzent1Bett",
                "txtProzent2Bett",
                "txtDiff1Bett2Bett",
                "txtallgemKHpT",
                "txt1BettpT",
                "txt2BettpT",
                "txtHöchstBetrag",
                "txtHöchstBetragGesamt",
                "txtMaxSB",
                "txtSBpT",
                "txtSBgesamt",
                "txtKostenüberProzentBegleitperson",
                "txtDMKostenübernBegleitperson"}));
    if (sSegm == QLatin1String("FHL")) {
        QStringList n {QStringLiteral("grdFehlerKK")};
        for (int i = 0; i < 10; ++i)
            n << platform::ui::arrayElementName(QStringLiteral("txtFehlerKK"), i);
        return Steuerelementliste(6, n);
    }
    // A segment without controls here yields an array with a single null, not an empty value, so
    // the caller can index the result in either case.
    return Variant(SafeArray::of({Variant::null()}));
}

// --- Cost-coverage mark ----------------------------------------------------------------------

void frmDialog::txtMerkmalKostenübernahme_Change()
{
    if (!EreignisseAktiv)
        return;
    // The mark is split after two characters: "0102" selects "01" in the first combo and "02" in
    // the second, which is touched only from three characters on. The guard stays down meanwhile,
    // or the combos' click handlers could write into the text just being typed.
    const QString merkmal = ui->txtMerkmalKostenübernahme->Text();
    EreignisseAktiv = false;
    D::ComboSchlüsselAuswählen(ui->cmbMerkmal12, merkmal.left(2), Variant(true));
    if (merkmal.size() >= 3)
        D::ComboSchlüsselAuswählen(ui->cmbMerkmal34, merkmal.mid(2), Variant(true));
    ui->lblMerkmal34->setCaption(ui->cmbMerkmal34->currentText());
    EreignisseAktiv = true;
}

void frmDialog::cmbMerkmal12_Click()
{
    // Only the user's choice: the program's own selections leave the mark alone.
    if (!EreignisseAktiv || QApplication::focusWidget() != ui->cmbMerkmal12)
        return;
    EreignisseAktiv = false;
    // Entry 0 is the blank choice and empties the mark. Any other puts its two-character key there
    // and drops the old second half: "0102" becomes "03" when "03" is chosen, so the second combo
    // goes back to its blank entry as well.
    ui->txtMerkmalKostenübernahme->setText(
        ui->cmbMerkmal12->currentIndex() > 0 ? ui->cmbMerkmal12->currentText().left(2) : QString());
    ui->cmbMerkmal34->setCurrentIndex(0);
    ui->lblMerkmal34->setCaption(ui->cmbMerkmal34->currentText());
    EreignisseAktiv = true;
}

void frmDialog::cmbMerkmal34_Click()
{
    if (!EreignisseAktiv || QApplication::focusWidget() != ui->cmbMerkmal34)
        return;
    EreignisseAktiv = false;
    const QString merkmal = ui->txtMerkmalKostenübernahme->Text();
    // The second half cannot stand alone: with fewer than two characters in the mark the choice is
    // taken back to entry 0. Otherwise it replaces what follows the first two, so "0102" with "05"
    // chosen becomes "0105". The blank entry cuts the mark back to "01".
    if (ui->cmbMerkmal34->currentIndex() > 0) {
        const QString zusatz = ui->cmbMerkmal34->currentText().left(2);
        if (merkmal.size() < 2)
            ui->cmbMerkmal34->setCurrentIndex(0);
        else
            ui->txtMerkmalKostenübernahme->setText(merkmal.left(2) + zusatz);
    } else {
        ui->txtMerkmalKostenübernahme->setText(merkmal.left(2));
    }
    ui->lblMerkmal34->setCaption(ui->cmbMerkmal34->currentText());
    EreignisseAktiv = true;
}

// --- Lock, focus pages, edit areas ---------------------------------------------------------

QStringList frmDialog::GesperrteFelder() const
{
    // Each date appears twice, as the box with the stored value and as its display box, so that
    // both are locked together. The text lines are given by their base name without an index.
    return Namen({"txtDatumKostenübernahme",
        "txtDatumKostenübernahmeAnzeige",
        "txtMerkmalKostenübernahme",
        "txtKostenübernahmeAb",
        "txtKostenübernahmeAbAnzeige",
        "txtKostenübernahmeBis",
        "txtKostenübernahmeBisAnzeige",
        "txtZuzahlungstage",
        "txtHöchstbetragTag",
        "txtProzent1Bett",
        "txtProzent2Bett",
        "txtDiff1Bett2Bett",
        "txtKostenübernallegmein",
        "txtHöchstBetrag",
        "txtHöchstBetragGesamt",
        "txtKostenüberProzentBegleitperson",
        "txtallgemKHpT",
        "txt1BettpT",
        "txt2BettpT",
        "txtDMKostenübernBegleitperson",
        "txtSBpT",
        "txtMaxSB",
        "txtSBgesamt",
        "txtWährung",
        "txtTextzeile"});
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Each pair leads from a control to the page it stands on. The same numbers are used by
    // SteuerElementeSegment, Bearbeitungsbereiche, the setTab(6) calls and the hiding of page 4; a
    // page inserted or moved changes them all.
    auto r = Seitenliste({{"txtNameVersicherter", 0},
                             {"comLänderkennzeichen", 0},
                             {"txtTabStopper0", 0},
                             {"txtKrankenversichertennr", 1},
                             {"txtKHVersichertenKennzeichen", 1},
                             {"txtTabStopper1", 1},
                             {"txtDatumKostenübernahmeAnzeige", 2},
                             {"txtMerkmalKostenübernahme", 2},
                             {"comWährung", 2},
                             {"txtTabStopper2", 2},
                             {"txtTabStopper3", 3},
                             {"txtKostenübernallegmein", 4},
                             {"txtTabStopper4", 4},
                             {"grdFehler", 5},
                             {"txtErstellungsuhrzeit", 5},
                             {"grdFehlerKK", 6},
                             {"grdNachrichten", 7},
                             {"grdDateien", 7}},
        6);
    // The ten text lines are array elements whose names are composed from base name and index, so
    // they are added in a loop, all on page 3.
    for (int i = 0; i < 10; ++i)
        r.append({platform::ui::arrayElementName(QStringLiteral("txtTextzeile"), i), 3});
    return r;
}

// The control the Tab key reaches first from the tab strip, per page.
QStringList frmDialog::ReiterEinstiege() const
{
    // The position in the list is the page number: the first five are the tab stoppers of pages 0
    // to 4, the grids follow for pages 5 to 7.
    return {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("txtTabStopper2"),
        QStringLiteral("txtTabStopper3"),
        QStringLiteral("txtTabStopper4"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Page first, then the buttons for change, accept and delete in this order. Page 5 edits the
    // frame's error rows, page 6 the insurer's.
    return {{5,
                QStringLiteral("cmdFehlerÄndern"),
                QStringLiteral("cmdFehlerÜbernehmen"),
                QStringLiteral("cmdFehlerLöschen")},
        {6,
            QStringLiteral("cmdFehlerKKÄndern"),
            QStringLiteral("cmdFehlerKKÜbernehmen"),
            QStringLiteral("cmdFehlerKKLöschen")}};
}

} // namespace kostenuebernahme
