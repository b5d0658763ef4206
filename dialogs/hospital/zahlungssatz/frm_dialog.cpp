// SPDX-License-Identifier: GPL-3.0-or-later
// The payment record on the message main-form template: set-up, key lists, start parameters,
// format versions, form lock, case data and the payment taken from an invoice.
#include "dialogs/hospital/zahlungssatz/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "dialogs/hospital/section301/steuerelemente_301.h"
#include "dialogs/hospital/section301/versichertenkarte_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

namespace zahlung
{

using namespace information301::kurznamen;

namespace
{

/// The key tables of the combos, in the order they are registered.
const std::pair<const char*, const char*> katalogTabelle[] = {{"3011_VersichertenStatus12", "cmbVersichertenStatus12"},
    {"3011_VersichertenStatus34", "cmbVersichertenStatus34"},
    {"3011_VersichertenStatus5", "cmbVersichertenStatus5"},
    {"3011_Rechnungsart", "comRechnungsArt"},
    {"3011_Zuzahlungskennzeichen", "comZuzahlungsKennzeichen"},
    {"3011_Währungskennzeichen", "comWährung"},
    {"3011_Prüfungsvermerk", "comPrüfungsvermerk"},
    {"3011_VKZ", "cmbVKZ"},
    {"3011_GESCHLECHT", "cmbGeschlecht3011"},
    {"3011_VERSICHERTENART", "cmbVersichertenArt"},
    {"3011_BESONDERERPERSONENKREISV2", "cmbBesondererPersonenkreis"},
    {"3011_DMP_TEILNAHMEV2", "cmbDMPTeilnahme"},
    // Without its list the country read could not be chosen, and a save dropped it.
    {"ALLE_Länderkennzeichen", "comLänderkennzeichen"}};

/// The stored date boxes with their display boxes, the stored format, and the picker.
struct Datum
{
    // Object name of the box with the stored text; the display box has the same name with
    // "Anzeige" appended, so renaming one in the form means renaming both.
    const char* gespeichert;
    // Format of the stored text. "yymm" is displayed as mm/yy, every other format as dd.mm.yyyy.
    const char* format;
    // Index of the dtpDatumsBox control that belongs to the date, or -1 when the date has no
    // picker.
    int picker;
};
// Used twice: verbinden links each stored box with its display box and picker, and
// ObjektInitialisieren shows or hides the display boxes. A new date needs its row here to get
// both.
const Datum datumsfelder[] = {{"txtGeburtsdatumVersicherter", "yyyymmdd", -1},
    {"txtVersichertenkarteGültigBis", "yymm", -1},
    {"txtBeginnVersicherungsschutz", "yyyymmdd", 0},
    {"txtRechnungsDatum", "yyyymmdd", 1},
    {"txtZugangstag", "yyyymmdd", 2},
    {"txtAbrechnungVon", "yyyymmdd", 3},
    {"txtAbrechnungBis", "yyyymmdd", 4},
    {"txtTagWundheilung", "yyyymmdd", 5}};

/// The number after the switch up to the next blank; 0 when missing or not a number.
qint32 zahlNach(const QString& parameter, const QString& marke)
{
    // For "A -NCOPY123 B" the switch is found at 2, the number starts at 8 and the blank is at 11,
    // which gives 123. The number must follow the switch directly: with a blank between them the
    // text is empty and the result is 0.
    const qsizetype i = parameter.indexOf(marke);
    if (i < 0)
        return 0;
    const qsizetype anfang = i + marke.size();
    qsizetype ende = parameter.indexOf(u' ', anfang);
    // A switch at the very end has no blank after it, so the number runs to the end of the text.
    if (ende < 0)
        ende = parameter.size();
    bool ok = false;
    const qint32 n = parameter.mid(anfang, ende - anfang).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// The widgets must exist before the shared set-up and verbinden can use them, and the shared
// set-up comes before verbinden because Qt calls the slots of a signal in the order in which they
// were connected.
frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenformular(QStringLiteral("Zahlungssatz"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The lambda reads PKVNachricht at the moment of each call, so the type code follows a payer
    // that is recognised as private only later.
    Einrichten301(QStringLiteral("ZAHL"),
        {QStringLiteral("ZAHL"), [](qint16 version) { return VariantenKennung(version, S301::PKVNachricht); }, true});
    verbinden();
    D::GridInitialisieren(ui->grdEntgelt, {QString()});
}

// Defaulted here because unique_ptr can delete Ui::frmDialog only where the type is complete,
// which the include of ui_frm_dialog.h provides.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    // After the module's version handler: the header takes the version's type number.
    VersionsleisteVerbinden(true);
    connect(ui->cmdEntgeltÄndern, &CommandButton::Click, this, [this] { cmdEntgeltÄndern_Click(); });
    connect(ui->cmdEntgeltÜbernehmen, &CommandButton::Click, this, [this] { cmdEntgeltÜbernehmen_Click(); });
    connect(ui->cmdEntgeltLöschen, &CommandButton::Click, this, [this] { cmdEntgeltLöschen_Click(); });
    connect(ui->grdEntgelt, &Grid::DblClick, this, [this] { cmdEntgeltÄndern_Click(); });
    connect(ui->cmdKartenLeser, &CommandButton::Click, this, [this] { section301::KarteInsFormularLesen(this); });
    // After the module's take-over of a pre-check error: the direction follows the hospital's
    // error records, as after their own take-over.
    connect(ui->cmdFehlerÜbernehmen, &CommandButton::Click, this, [this] {
        // The grid decides the direction for the whole header: with at least one entry in the
        // hospital's error records the message runs from KH to KK, without one from KK to KH. Both
        // texts are then refreshed from the header so that the form and the header agree.
        const bool eintrag = framework::messagelist::kalVORITesDialogNachrichten::GridHatEintrag(ui->grdFehlerKK);
        N::Kopf.Herkunft = eintrag ? QStringLiteral("KH") : QStringLiteral("KK");
        N::Kopf.Empfänger = eintrag ? QStringLiteral("KK") : QStringLiteral("KH");
        namespace A = framework::message::KALVORITesNachrichtAllg;
        ui->txtHerkunft->setText(A::PartnerArtText(N::Kopf.Herkunft, false));
        ui->txtEmpfänger->setText(A::PartnerArtText(N::Kopf.Empfänger, false));
    });
    connect(ui->grdFehlerKK, &Grid::DblClick, this, [this] {
        // A double click does the same as the button, so it has to respect the button's state;
        // otherwise a row could be opened for editing while the button is disabled.
        if (ui->cmdFehlerKKÄndern->isEnabled())
            section301::Handler301::cmdFehlerKKÄndern_Click();
    });
    for (TextBox* t :
        {ui->txtEntgeltart, ui->txtEntgeltbetrag, ui->txtAbrechnungVon, ui->txtAbrechnungBis, ui->txtEntgeltanzahl})
        connect(t, &TextBox::Change, this, [this] { EntgeltEingabeGeändert(); });
    connect(
        ui->txtVerarbeitungsKennzeichen, &TextBox::GotFocus, this, [this] { txtVerarbeitungsKennzeichen_GotFocus(); });
    // The links are made by object name. A picker or display box that the form lacks only loses
    // its picker link; the loop goes on with the next date.
    for (const Datum& d : datumsfelder) {
        const QString gespeichert = QString::fromUtf8(d.gespeichert);
        const QString format = QString::fromUtf8(d.format);
        DatumPaarVerbinden(gespeichert + QStringLiteral("Anzeige"),
            gespeichert,
            format == QLatin1String("yymm") ? QStringLiteral("mm/yy") : QStringLiteral("dd.mm.yyyy"),
            format);
        if (d.picker < 0)
            continue;
        auto* picker = steuer<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), d.picker);
        auto* anzeige = steuer<TextBox>(gespeichert + QStringLiteral("Anzeige"));
        if (!picker || !anzeige)
            continue;
        connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, anzeige] {
            // Changes made while the form fills itself, and picker values that are not dates, are
            // ignored.
            const Variant wert = picker->Value();
            if (!EreignisseAktiv || !wert.isDate())
                return;
            // Writes the display box only; the stored box gets its text through the pair link made
            // above, in its own format. Writing the stored box here would bypass that conversion.
            anzeige->setText(
                platform::automation::fromOADate(wert.asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
            anzeige->setFocus();
        });
    }
}

// --- Key lists and versions --------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    // A table whose combo is not on the form is left out, so the lists set up later contain no
    // null pointer. The order of the table is kept.
    QList<std::pair<QString, QList<QComboBox*>>> r;
    for (const auto& [tabelle, combo] : katalogTabelle)
        if (auto* c = steuer<ComboBox>(QString::fromUtf8(combo)))
            r.append({QString::fromUtf8(tabelle), {c}});
    return r;
}

// Turns a version into the type code. Version 1 or lower has no number ("ZAHL", "PZAH"), and the
// private form has a single code for versions 2 to 5, "PZAH05". Otherwise the number is padded to
// two digits: 2 gives "ZAHL02", and 12 gives "ZAHL12" or "PZAH12".
QString frmDialog::VariantenKennung(int version, bool privat)
{
    if (version <= 1)
        return privat ? QStringLiteral("PZAH") : QStringLiteral("ZAHL");
    if (privat && version <= 5)
        return QStringLiteral("PZAH05");
    return (privat ? QStringLiteral("PZAH") : QStringLiteral("ZAHL"))
        + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

QString frmDialog::Typ() const
{
    // The type is shared header state, not a member of the form, so whoever changes that state
    // also changes the layout that VarianteAnzeigen and OhneWährung choose.
    return N::EigeneNachrichtenKennung;
}

bool frmDialog::OhneWährung() const
{
    // Both codes are compared in full, so a private message counts as having a currency in every
    // version, even the bare "PZAH".
    return Typ() == QLatin1String("ZAHL") || Typ() == QLatin1String("ZAHL02");
}

void frmDialog::versionSetzen(int version)
{
    // The bar's own change runs the version handlers; an unchanged value does not.
    VersionAnzeigen(version);
}

// Fits the form to type and version. Some rules depend on the type code (private or not, with or
// without currency), others on the version number, so both must already be up to date when this
// runs.
void frmDialog::VarianteAnzeigen()
{
    const QString typ = Typ();
    const int v = Version();
    const bool privat = typ.startsWith(QLatin1String("PZAH"));
    ui->txtVersichertenkarteGültigBisAnzeige->setStyleSheet(
        privat ? QStringLiteral("background-color: #EFEFEF;") : QString());
    const bool alt = typ == QLatin1String("ZAHL") || typ == QLatin1String("ZAHL02");
    const bool ohneVertrag = v <= 6;
    ui->lblVertragskennzeichen->setVisible(!ohneVertrag);
    ui->txtVertragskennzeichen->setVisible(!ohneVertrag);
    // The insurer's case number may have 12 characters up to version 6 and 17 from version 7 on,
    // the same step at which the contract mark appears.
    ui->txtKKFallNr->setMaxLength(ohneVertrag ? 12 : 17);
    ui->fraZLG->setVisible(!privat);
    ui->frmWährung->setVisible(!alt);
    ui->dtpDatumsBox_5->setVisible(!alt);
    ui->lblTagWundheilung->setVisible(!alt);
    ui->txtTagWundheilung->setVisible(!alt);
    // The display box also needs the comfort entry mode; the stored box beside it depends on the
    // layout alone.
    ui->txtTagWundheilungAnzeige->setVisible(!alt && N::IstKomforterfassung);
    ui->txtNameVersicherter->setMaxLength(v >= 12 ? 45 : 47);
    ui->txtEntgeltanzahl->setMaxLength(v >= 16 ? 5 : 3);
    // The fee grid: column 7 (day of wound healing) only where the layout has it.
    const int spalten = alt ? 7 : 8;
    // Touches the grid only when the number of columns really changes. Columns count from 0, so 8
    // columns make index 7 the added one, and it gets its heading and width just when it is
    // created.
    if (ui->grdEntgelt->Cols() != spalten) {
        ui->grdEntgelt->setCols(spalten);
        if (spalten == 8) {
            ui->grdEntgelt->setTextMatrix(0, 7, QStringLiteral("Tag Wundheilung"));
            ui->grdEntgelt->setColWidth(7, 1500);
        }
    }
    // These shared rules run last, so where they touch a control that was set above, their setting
    // stands.
    S301::VersichertenFelderNachVersion(qint16(v));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(v));
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::startParameterAuswerten()
{
    // Takes hospital, insurer and case from the start parameters. A parameter that is missing or
    // empty leaves its box as it is, which is why ObjektInitialisieren empties both boxes before
    // this call.
    const QString p = D::StartParameter;
    // The payment goes from the insurer to the hospital.
    if (const QString kh = section301::StartIK(p, QStringLiteral("IKKH")); !kh.isEmpty())
        ui->txtEmpfängerIK->setText(kh);
    if (const QString kk = section301::StartIK(p, QStringLiteral("IKKK")); !kk.isEmpty()) {
        ui->txtAbsenderIK->setText(kk);
        // At this point the private payer is looked up only for users on the insurer's side;
        // FalldatenEintragen does it for every user once the case's numbers are known.
        if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK"))
            S301::PrivatKostenträgerErkennen(kk);
    }
    // Done after the payer has been recognised, since the type code of a version depends on
    // whether the message is private.
    versionSetzen(EinrichtungsVersion(section301::StartFallÜbernehmen(p), Version()));
}

// Brings the form into its starting state, for a new message or for showing one. The order
// matters: the key lists come before the default currency, the emptied header boxes before the
// start parameters, and everything before the case data of a new message.
void frmDialog::ObjektInitialisieren()
{
    // Keeps the form's own handlers quiet while the boxes are preset; switched on again only when
    // the grids and boxes are ready.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    section301::Handler301::FehlerKKZeile = 0;
    ui->cmdKartenLeser->setVisible(N::IstKartenleser);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    // Needs the lists set up in the line above, because an entry can be chosen only when it is in
    // the combo.
    D::ComboSchlüsselAuswählen(ui->comWährung, QStringLiteral("EUR"));
    for (const Datum& d : datumsfelder)
        if (auto* t = steuer<TextBox>(QString::fromUtf8(d.gespeichert) + QStringLiteral("Anzeige")))
            t->setVisible(N::IstKomforterfassung);
    namespace A = framework::message::KALVORITesNachrichtAllg;
    ui->txtHerkunft->setText(A::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(A::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    if (auto* t = steuer<TextBox>(QStringLiteral("txtBearbeitungsStatus")))
        t->setText(QString());
    // Start mode 2 creates a message. Only then are the processing code "10", the running number
    // "01" and the user filled in, and the header and case data loaded at the end; in other modes
    // these boxes start empty.
    const bool anlegen = D::StartModus == 2;
    ui->txtVerarbeitungsKennzeichen->setText(anlegen ? QStringLiteral("10") : QString());
    ui->txtLaufendeNummer->setText(anlegen ? QStringLiteral("01") : QString());
    ui->txtAbsenderIK->setText(QString());
    ui->txtEmpfängerIK->setText(QString());
    ui->txtNameKostenträger->setText(QString());
    // Comes after the two IK boxes were emptied, or the numbers from the start parameters would be
    // lost again.
    startParameterAuswerten();

    // Every input box of the tabs; the header boxes keep what the start set.
    EingabefelderLeeren(ui->sstBenutzer);
    EntgeltGridInitialisieren();
    S301::FehlerGridInitialisieren(ui->grdFehler);
    S301::FehlerGridInitialisieren(ui->grdFehlerKK);
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    N::ZusatzinformationenGeladen = false;
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    EreignisseAktiv = true;
    // Runs with events switched on again, so the case data fill the form as an entry would, and
    // the header is preset before the case data are inserted.
    if (anlegen) {
        NachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    // Locks or opens the form as a whole. The shared controls come first, then this form's own
    // tabs, the fee buttons and the hospital's error area.
    Steuerelemente301Sperren(gesperrt);
    // Finds the boxes by their tab instead of by name, so a new text box on one of these three
    // tabs is locked without a change here. The tab stoppers are left out because they are enabled
    // and disabled separately below.
    for (TextBox* t : findChildren<TextBox*>())
        if ((ui->tabVersicherter->isAncestorOf(t) || ui->tabRechnung->isAncestorOf(t)
                || ui->tabEntgelt->isAncestorOf(t))
            && !t->objectName().startsWith(QLatin1String("txtTabStopper")))
            t->setLocked(gesperrt);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdEntgeltÜbernehmen),
             static_cast<QWidget*>(ui->cmdEntgeltÄndern),
             static_cast<QWidget*>(ui->cmdEntgeltLöschen)})
        w->setVisible(!gesperrt);
    FehlerKKSperren(gesperrt);
    // The reverse of the other controls: the message list can be used only while the form is
    // locked, so no other message can be picked from it in the middle of an edit.
    ui->grdNachrichten->setEnabled(gesperrt);
    // The tab stoppers, too, are active only in the locked form.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtTabStopper0),
             static_cast<QWidget*>(ui->txtTabStopper1),
             static_cast<QWidget*>(ui->txtTabStopper2)})
        w->setEnabled(gesperrt);
    // Shown only while editing and only when it has entries to choose from; an empty list stays
    // hidden.
    ui->cmbVorsystem->setVisible(!gesperrt && ui->cmbVorsystem->count() > 0);
}

// --- Processing code chooser -----------------------------------------------------------------

void frmDialog::txtVerarbeitungsKennzeichen_GotFocus()
{
    // Focus that arrives while the form is being filled must not open the chooser.
    if (!EreignisseAktiv)
        return;
    ui->frmVKZ->setVisible(true);
    // Selecting the current code below is not a choice by the user, so events stay off until the
    // chooser is preset and has the focus.
    EreignisseAktiv = false;
    // Only a complete code of two characters is looked up; with a shorter or empty one the chooser
    // opens with its selection unchanged.
    if (const QString k = ui->txtVerarbeitungsKennzeichen->Text(); k.size() == 2)
        D::ComboSchlüsselAuswählen(ui->cmbVKZ, k);
    ui->cmbVKZ->setFocus();
    EreignisseAktiv = true;
}

// --- Case data and the payment of an invoice -------------------------------------------------

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    // Without an array there are no case data, and the form stays exactly as it was.
    if (!vFallKKDaten.isArray())
        return;
    const SafeArray& f = vFallKKDaten.asArray();
    // Reads the case fields by their position in the array; these positions are fixed by whoever
    // fills it, so the numbers below must not be shifted.
    auto el = [&f](int i) { return information301::Fallwert(f, i); };
    const auto [ikKH, ikKK] = information301::FallIKs(f);
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK")) {
        // In both branches only an empty IK box is filled, so a number taken from the start
        // parameters wins over that of the case.
        if (ui->txtEmpfängerIK->Text().isEmpty())
            ui->txtEmpfängerIK->setText(N::Kopf.Herkunft == QLatin1String("KH") ? ikKH : ikKK);
        if (ui->txtAbsenderIK->Text().isEmpty())
            ui->txtAbsenderIK->setText(N::Kopf.Empfänger == QLatin1String("KK") ? ikKK : ikKH);
    } else {
        if (ui->txtAbsenderIK->Text().isEmpty())
            ui->txtAbsenderIK->setText(N::Kopf.Herkunft == QLatin1String("KK") ? ikKK : ikKH);
        if (ui->txtEmpfängerIK->Text().isEmpty())
            ui->txtEmpfängerIK->setText(N::Kopf.Empfänger == QLatin1String("KH") ? ikKH : ikKK);
    }
    // In a payment the sender is the insurer, so the sender's number decides whether the message
    // is private. It has to be in its box by now.
    S301::PrivatKostenträgerErkennen(ui->txtAbsenderIK->Text());
    versionSetzen(Version());
    S301::PKVAnzeigeEinstellen();
    // The invoice is loaded before the case fields below are set. Both write the same boxes of the
    // insured person, and so the values of the case are the ones that remain.
    if (D::StartParameter.contains(QLatin1String("-NCOPY")))
        VorlageLadenInAndereRichtung();
    ui->txtKrankenversichertennr->setText(el(24));
    const int v = Version();
    auto zahl = [](const QString& t) { return t.trimmed().toInt(); };
    // Three layouts of the insured status: from version 15 on separate keys plus the name and
    // address supplements, up to version 11 a single combined status, and for 12 to 14 the
    // separate keys without the supplements.
    if (v >= 15) {
        // Text that is empty, zero or not a number counts as 0 and leaves the combo alone. From
        // version 15 on this holds for the insured type only; the other two keys are selected even
        // when they are zero.
        if (zahl(el(47)) != 0)
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(47));
        D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(48));
        D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, el(49));
        ui->txtAnschriftenZusatz->setText(el(50));
        ui->txtVorsatzwort->setText(el(51));
        ui->txtNamenszusatz->setText(el(52));
    } else if (v <= 11) {
        // The conditions build on each other and the last one that fits wins: "10" gives "10",
        // "1000" gives "1000" and "10001" is taken whole. With three characters the first two
        // remain, with more than five the first four, and a single character sets nothing.
        const QString s = el(25);
        if (s.size() >= 2)
            ui->txtVersichertenstatus->setText(s.left(2));
        if (s.size() >= 4)
            ui->txtVersichertenstatus->setText(s.left(4));
        if (s.size() == 5)
            ui->txtVersichertenstatus->setText(s);
    } else {
        if (zahl(el(47)) != 0)
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(47));
        // Unlike from version 15 on, a zero key is not selected here.
        if (zahl(el(48)) != 0)
            D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(48));
        if (zahl(el(49)) != 0)
            D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, el(49));
    }
    ui->txtPNV_0->setText(el(45));
    // The display and the stored text are both set from the same value, so the two agree even when
    // the link between them is not active.
    ui->txtVersichertenkarteGültigBisAnzeige->setText(D::DatumAnzeigeFormatieren(el(26), QStringLiteral("JJMM")));
    ui->txtVersichertenkarteGültigBis->setText(el(26));
    ui->txtKHVersichertenKennzeichen->setText(el(27));
    ui->txtBeginnVersicherungsschutzAnzeige->setText(D::DatumAnzeigeFormatieren(el(28), QStringLiteral("JJJJMMTT")));
    ui->txtBeginnVersicherungsschutz->setText(el(28));
    ui->txtKKFallNr->setText(el(9));
    ui->txtKKAktenzeichen->setText(el(10));
    ui->txtNameVersicherter->setText(el(4));
    ui->txtVornameVersicherter->setText(el(5));
    ui->txtGeschlecht->setText(el(43));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, el(43));
    // The bound is tested first, as at(37) needs an array that reaches that far. A date of 0 is
    // the starting point of the automation date count and is treated as no date, so the day of
    // receipt stays as it is.
    if (f.upperBound() >= 37 && f.at(37).isDate() && f.at(37).asDate() != 0) {
        const QString tag
            = platform::automation::fromOADate(f.at(37).asDate()).date().toString(QStringLiteral("yyyyMMdd"));
        ui->txtZugangstagAnzeige->setText(D::DatumAnzeigeFormatieren(tag, QStringLiteral("JJJJMMTT")));
        ui->txtZugangstag->setText(tag);
    }
}

// Prefills the payment from the invoice named after -NCOPY: reads its segments from the server,
// fills them into this form, swaps sender and receiver and proposes the billed amount as the
// payment. FalldatenEintragen calls it before it sets the case fields.
void frmDialog::VorlageLadenInAndereRichtung()
{
    const qint32 nummer = zahlNach(D::StartParameter, QStringLiteral("-NCOPY"));
    // Covers a missing number, an unreadable one and a negative one alike; the form then keeps
    // what it has.
    if (nummer <= 0)
        return;
    platform::automation::Args a;
    // The server returns its result through the named arguments, so the order counts: the segments
    // are read back below as named[1], the second one added.
    a.name(QStringLiteral("Nummer"), Variant(nummer), true);
    a.name(QStringLiteral("Segmente"), Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        a);
    const Variant segmente = a.named[1].value;
    // Cleared so that errors held in the header do not pass to the new payment.
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));
    // The invoice fills the same controls; the payment keeps its own type and version.
    const QString kennung = N::Kopf.NachrichtenKennung;
    const qint32 variante = N::Kopf.NachrichtenTypVariante;
    // The former state is put back instead of simply switching events on, because the caller may
    // have switched them off itself.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    FormfelderFüllen(segmente);
    EreignisseAktiv = aktiv;
    // Put back after filling, since showing the invoice's segments may change the header's type;
    // without this the payment could be saved under another type code.
    N::Kopf.NachrichtenKennung = kennung;
    N::Kopf.NachrichtenTypVariante = variante;
    // The invoice went from hospital to insurer and the payment goes the other way. With A as
    // sender and B as receiver after filling, the form ends with B as sender and A as receiver;
    // the copy in between keeps A from being overwritten.
    const QString absender = ui->txtAbsenderIK->Text();
    ui->txtAbsenderIK->setText(ui->txtEmpfängerIK->Text());
    ui->txtEmpfängerIK->setText(absender);
    ui->sstBenutzer->setTab(2);
    // Only a proposal: the amount gets the focus below, so that the user can overwrite it at once.
    ui->txtZahlungsbetrag->setText(ui->txtRechnungsbetrag->Text());
    // Index 1 is the second entry and exists only when the list holds more than one.
    if (ui->comPrüfungsvermerk->count() > 1)
        ui->comPrüfungsvermerk->setCurrentIndex(1);
    ui->txtZahlungsbetrag->setFocus();
}

// --- Error marking, focus pages, edit areas ---------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // Names, for a segment, the tab and the controls to mark when it has an error. The names stand
    // in the order of the segment's elements, so a new box belongs at its element's place. An
    // unknown segment gives page -1 and no names.
    const int v = Version();
    const bool alt = OhneWährung();
    int seite = -1;
    QStringList namen;
    const auto s = &section301::Steuernamen;
    if (sSegm == QLatin1String("FKT")) {
        seite = 4;
        namen = s({"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"});
    } else if (sSegm == QLatin1String("INV")) {
        seite = 1;
        namen = information301::VersichertenSteuerelemente(v);
    } else if (sSegm == QLatin1String("PNV")) {
        seite = 1;
        namen = information301::PrivatVersichertenSteuerelemente();
    } else if (sSegm == QLatin1String("NAD")) {
        seite = 0;
        namen = information301::NameAdresseSteuerelemente(v, QStringLiteral("cmbGeschlecht3011"));
    } else if (sSegm == QLatin1String("REC")) {
        // For dates the display boxes are named, because the marking must appear on a box that the
        // user works with, not on the one with the stored text.
        seite = 2;
        namen = s({"txtRechnungsNr",
            "txtRechnungsDatumAnzeige",
            "comRechnungsArt",
            "txtZugangstagAnzeige",
            "txtRechnungsbetrag",
            "txtDebitorenKontoNrKH",
            "txtReferenzNrKH",
            "txtIKKHZahlungsweg"});
    } else if (sSegm == QLatin1String("CUX")) {
        seite = 2;
        namen = s({"comWährung"});
    } else if (sSegm == QLatin1String("ZLG")) {
        seite = 2;
        namen = s({"txtZuzahlungsBetrag", "comZuzahlungsKennzeichen"});
    } else if (sSegm == QLatin1String("ZPR")) {
        seite = 2;
        namen = s({"txtZahlungsbetrag", "comPrüfungsvermerk"});
    } else if (sSegm == QLatin1String("ENT")) {
        seite = 3;
        namen = s({"grdEntgelt",
            "txtEntgeltart",
            "txtEntgeltbetrag",
            "txtAbrechnungVonAnzeige",
            "txtAbrechnungBisAnzeige",
            "txtEntgeltanzahl",
            "txtTageOhneBerechnung"});
        // The day of wound healing is appended last, and only in the layouts that VarianteAnzeigen
        // shows with this field.
        if (!alt)
            namen << QStringLiteral("txtTagWundheilungAnzeige");
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 5;
        namen << QStringLiteral("grdFehlerKK");
        // The hospital's error fields form a control array with the indices 0 to 9; their object
        // names are built from the base name and the index.
        for (int i = 0; i < 10; ++i)
            namen << platform::ui::arrayElementName(QStringLiteral("txtFehlerKK"), i);
    }
    return section301::SteuerelementListe(this, seite, namen);
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Tells which tab must be in front before a control can take the focus. The numbers are tab
    // indices and have to agree with the pages in SteuerElementeSegment: moving a control to
    // another tab means changing both.
    return Seitenliste({{"txtVornameVersicherter", 0},
                           {"comLänderkennzeichen", 0},
                           {"txtTabStopper0", 0},
                           {"txtKrankenversichertennr", 1},
                           {"txtKHVersichertenKennzeichen", 1},
                           {"txtTabStopper1", 1},
                           {"txtRechnungsNr", 2},
                           {"txtIKKHZahlungsweg", 2},
                           {"comPrüfungsvermerk", 2},
                           {"comZuzahlungsKennzeichen", 2},
                           {"comWährung", 2},
                           {"txtTabStopper2", 2},
                           {"grdEntgelt", 3},
                           {"txtTagWundheilungAnzeige", 3},
                           {"grdFehler", 4},
                           {"txtErstellungsuhrzeit", 4},
                           {"grdFehlerKK", 5},
                           {"grdNachrichten", 6},
                           {"grdDateien", 6}},
        5);
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each row ties a tab to its buttons in the fixed order change, take over, delete; the tabs
    // are 3 for the fees, 4 for the pre-check errors and 5 for the hospital's error records.
    return {{3,
                QStringLiteral("cmdEntgeltÄndern"),
                QStringLiteral("cmdEntgeltÜbernehmen"),
                QStringLiteral("cmdEntgeltLöschen")},
        {4,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")},
        {5,
            QStringLiteral("cmdFehlerKKÄndern"),
            QStringLiteral("cmdFehlerKKÜbernehmen"),
            QStringLiteral("cmdFehlerKKLöschen")}};
}

} // namespace zahlung
