// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice form on the message main-form template: set-up, key tables, start parameters,
// versions and variants, checks, case data, card reader, tabs and form lock.
#include "dialogs/hospital/rechnungssatz/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/rechnungssatz/rechnung_werte.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"

#include <QAction>

namespace rechnung
{

using namespace information301::kurznamen;
using framework::message::hauptform::Pflichtfeld;

namespace
{

/// The key tables of the combos, in the order the section-301 module reads them.
const std::pair<const char*, const char*> kKataloge[] = {{"ALLE_Länderkennzeichen", "comLänderkennzeichen"},
    {"ALLE_Fachabteilung", "comFachabteilung"},
    {"3011_Rechnungsart", "comRechnungsArt"},
    {"3011_Währungskennzeichen", "comWährung"},
    {"3011_Zuzahlungskennzeichen", "comZuzahlungsKennzeichen"},
    {"3011_VersichertenStatus12", "cmbVersichertenStatus12"},
    {"3011_VersichertenStatus34", "cmbVersichertenStatus34"},
    {"3011_VersichertenStatus5", "cmbVersichertenStatus5"},
    {"3011_VKZ", "cmbVKZ"},
    {"3011_GESCHLECHT", "cmbGeschlecht3011"},
    {"3011_VERSICHERTENART", "cmbVersichertenArt"},
    {"3011_BESONDERERPERSONENKREISV2", "cmbBesondererPersonenkreis"},
    {"3011_DMP_TEILNAHMEV2", "cmbDMPTeilnahme"}};

// Yields the table names of kKataloge in their order, without asking whether the form has the
// matching combo. mvKataloge below does ask and skips missing ones, so its list can be shorter
// than this one.
QStringList katalogKennungen()
{
    QStringList kennungen;
    for (const auto& [tabelle, combo] : kKataloge)
        kennungen << QString::fromUtf8(tabelle);
    return kennungen;
}

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the key directories, the special-entry
// setting (each set-up reads it), the fee lines' key tables, the partners the user may see, the
// previous systems and the routing law's row of a statutory invoice.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("Rechnungssatz")), true);
// This variable and its neighbours exist for the side effect of their initialiser: the comma
// operator runs the call and leaves true as the value. They run during static initialisation, in
// the order they are written here, so nothing they use may depend on the application object or the
// form.
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(katalogKennungen()), true);
// The name, the section and the 0 are the arguments spezialerfassungLaden passes to
// EinstellungHolen. Change them in both places, or the answer fetched here belongs to a different
// question from the one asked later.
[[maybe_unused]] const bool einstellungVorab
    = (D::EinstellungVorabLesen(
           QStringLiteral("Spezial_Erfassung"), Variant(QStringLiteral("§301 Abs 1 SGB V")), Variant(0), 2),
        true);
[[maybe_unused]] const bool entgeltVorab = (D::SchlüsselListenVorabLesen(EntgeltKataloge()), true);
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§301 Abs 1 SGB V")), true);
// After the message's read: its insurer's and its hospital's names.
[[maybe_unused]] const bool partnerVorab = (section301::KALVORITesDialogNachricht301::PartnerVorabLesen(true), true);
[[maybe_unused]] const bool versionVorab
    = (section301::KALVORITesDialogNachricht301::VersionsTypVorabLesen(QStringLiteral("RECH")), true);

// Reads one cell of a server row as text and never fails on its shape: a value that is no array,
// an index outside the bounds, and a null, empty or nested-array cell all give an empty string.
// This lets spezialerfassungLaden ask for fixed positions without checking the row's length first.
QString element(const Variant& feld, qint32 i)
{
    if (!feld.isArray())
        return {};
    const SafeArray& a = feld.asArray();
    if (i < a.lowerBound() || i > a.upperBound())
        return {};
    const Variant& v = a.at(i);
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}

} // namespace

// setupUi comes first because the rest dereferences the widgets it creates. The handlers are
// connected last, so signals raised while Einrichten301 sets the form up do not reach the
// connections made in verbinden.
frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenformular(QStringLiteral("Rechnungssatz"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    Einrichten301(QStringLiteral("RECH"),
        {QStringLiteral("RECH"),
            // The code carries whether the invoice is private: reading a message sets the code
            // before the version bar moves, the insurer switch renames it.
            [](qint16 version) { return VariantenKennung(version, S301::PrivaterTyp(N::EigeneNachrichtenKennung)); },
            true});
    verbinden();
}

// Defaulted here and not in the class because unique_ptr needs the complete Ui::frmDialog to
// delete it, and this file includes ui_frm_dialog.h.
frmDialog::~frmDialog() = default;

// Connects the widgets to their handlers once, from the constructor. A second call would connect
// each lambda again, so one click would then take a fee line over twice.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    // The member pointer f is captured by value because the parameter is gone when klick returns.
    // With the form as context object, Qt drops the connection when the form is destroyed.
    auto klick = [this](CommandButton* k, void (frmDialog::*f)()) {
        connect(k, &CommandButton::Click, this, [this, f] { (this->*f)(); });
    };
    klick(ui->cmdEntgeltÜbernehmen, &frmDialog::cmdEntgeltÜbernehmen_Click);
    klick(ui->cmdEntgeltÄndern, &frmDialog::cmdEntgeltÄndern_Click);
    klick(ui->cmdEntgeltLöschen, &frmDialog::cmdEntgeltLöschen_Click);
    klick(ui->cmdSpezialerfassung, &frmDialog::cmdSpezialerfassung_Click);
    klick(ui->cmdFachabteilungÜbernehmen, &frmDialog::cmdFachabteilungÜbernehmen_Click);
    klick(ui->cmdFachabteilungÄndern, &frmDialog::cmdFachabteilungÄndern_Click);
    klick(ui->cmdFachabteilungLöschen, &frmDialog::cmdFachabteilungLöschen_Click);
    klick(ui->cmdPar8Entgelt, &frmDialog::cmdPar8Entgelt_Click);
    klick(ui->cmdKartenLeser, &frmDialog::cmdKartenLeser_Click);
    connect(ui->grdEntgelt, &Grid::DblClick, this, [this] { cmdEntgeltÄndern_Click(); });
    connect(ui->grdFachabteilung, &Grid::DblClick, this, [this] { cmdFachabteilungÄndern_Click(); });
    connect(ui->comRechnungsArt, &ComboBox::Click, this, [this] { comRechnungsArt_Click(); });
    // Entry 0 of the combo does not count as a choice, so the button needs an index above 0;
    // AusstehendeEingabenÜbernehmen uses the same limit. While ObjektInitialisieren runs,
    // EreignisseAktiv is false and the button is left alone.
    connect(ui->comFachabteilung, &ComboBox::Click, this, [this] {
        if (EreignisseAktiv)
            ui->cmdFachabteilungÜbernehmen->setEnabled(ui->comFachabteilung->ListIndex() > 0);
    });
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this] { sstBenutzer_Click(); });
    platform::ui::AktionVerbinden(ui->mnuRechnung, this, [this] { ui->lblSumme->setVisible(true); });

    // Amounts: the filter while typing, two decimals on leaving.
    for (TextBox* t : {ui->txtRechnungsbetrag, ui->txtEntgeltbetrag}) {
        // Writing the filtered text back can raise Change again. The comparison ends that round
        // trip as soon as Gueltig leaves the text as it is, and it also keeps the caret where it
        // was for input that was valid already.
        connect(t, &TextBox::Change, this, [this, t] {
            const QString gefiltert = Gueltig(t->Text());
            if (gefiltert != t->Text()) {
                t->setText(gefiltert);
                // Replacing the text loses the caret position, so it is put behind the last
                // character and typing goes on at the end, even when the rejected character was in
                // the middle.
                t->setSelStart(int(gefiltert.size()));
            }
            if (t == ui->txtEntgeltbetrag)
                EntgeltEingabeGeändert();
        });
    }
    connect(ui->txtEntgeltbetrag, &TextBox::LostFocus, this, [this] {
        ui->txtEntgeltbetrag->setText(BetragUmformen(ui->txtEntgeltbetrag->Text(), QStringLiteral("########0.00")));
    });
    // A new co-payment recomputes the invoice amount only if there is something to compute: row 0
    // of the grid holds the headings, so an empty cell (1, 0) means no fee line. The "0,00" that
    // ObjektInitialisieren writes is held back by EreignisseAktiv, and a private invoice keeps its
    // amount.
    connect(ui->txtZuzahlungsBetrag, &TextBox::Change, this, [this] {
        if (!EreignisseAktiv || ui->grdEntgelt->TextMatrix(1, 0).isEmpty() || !N::IstKomforterfassung
            || S301::PKVNachricht)
            return;
        ui->txtRechnungsbetrag->setText(RechnungsbetragBerechnen());
    });
    // The header's sender, receiver and version boxes show the IKs and the version of the insurer
    // tab and, for a whole IK, the partner's name beside it.
    connect(ui->txtNachrichtenVersion, &TextBox::Change, this, [this] {
        ui->txtVersion->setText(ui->txtNachrichtenVersion->Text());
    });
    const std::pair<TextBox*, std::pair<TextBox*, platform::ui::Label*>> kopfIKs[]
        = {{ui->txtAbsenderIK, {ui->txtLeistungserbringerIK, ui->lblLeistungserbringerName}},
            {ui->txtEmpfängerIK, {ui->txtKostenträgerIK, ui->lblKostenträgerName}}};
    // The lambda copies quelle and the pair kopf; kopfIKs is a local array and no longer exists
    // when the signal arrives.
    for (const auto& [quelle, kopf] : kopfIKs)
        connect(quelle, &TextBox::Change, this, [quelle, kopf] {
            const QString ik = quelle->Text().trimmed();
            kopf.first->setText(quelle->Text());
            // The name is looked up only at exactly nine characters after trimming. Shorter or
            // longer input clears the caption, so no name of an earlier number stays beside a
            // half-typed one. The header box itself gets the text untrimmed.
            kopf.second->setCaption(
                ik.size() == 9 ? framework::messagelist::kalVORITesDialogNachrichten::IKName(ik) : QString());
        });
    // On leaving the box, a payment IK equal to the sender's is removed, so the box keeps only one
    // that differs. A later change of the sender does not repeat this comparison here.
    connect(ui->txtIKKHZahlungsweg, &TextBox::LostFocus, this, [this] {
        if (ui->txtIKKHZahlungsweg->Text() == ui->txtAbsenderIK->Text())
            ui->txtIKKHZahlungsweg->setText(QString());
    });
    connect(ui->txtEntgeltart, &TextBox::Change, this, [this] { EntgeltartGeändert(true); });
    connect(ui->txtEntgeltanzahl, &TextBox::Change, this, [this] { EntgeltEingabeGeändert(); });
    // Start mode 2 is the one ObjektInitialisieren treats as creating a message. In other modes
    // the fee count is not recomputed from here, so filling this box with a stored message's value
    // leaves the stored count alone.
    connect(ui->txtTageOhneBerechnung, &TextBox::Change, this, [this] {
        if (D::StartModus == 2)
            EntgeltanzahlBerechnen();
    });
    // The text box sets the same button as the combo's Click above, but under a different
    // condition: here the frame Fachabteilung1 must be enabled too. Whichever of the two signals
    // came last decides the button's state.
    connect(ui->txtFachabteilung, &TextBox::Change, this, [this] {
        ui->cmdFachabteilungÜbernehmen->setEnabled(
            !ui->txtFachabteilung->Text().isEmpty() && ui->Fachabteilung1->isEnabled());
    });

    // Date pairs: the display box into the stored box.
    const std::pair<const char*, const char*> tage[]
        = {{"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter"},
            {"txtBeginnVersicherungsschutzAnzeige", "txtBeginnVersicherungsschutz"},
            {"txtRechnungsDatumAnzeige", "txtRechnungsDatum"},
            {"txtZugangsTagAnzeige", "txtZugangsTag"},
            {"txtAbrechnungVonAnzeige", "txtAbrechnungVon"},
            {"txtAbrechnungBisAnzeige", "txtAbrechnungBis"},
            {"txtTagWundheilungAnzeige", "txtTagWundheilung"},
            {"txtSTA_3", "txtSTA_1"}};
    // The user sees for example 24.12.2024 while the stored box holds 20241224. Checks and
    // calculations in this class, such as the length test of 8 further down, read the stored box.
    for (const auto& [anzeige, gespeichert] : tage)
        DatumPaarVerbinden(QString::fromUtf8(anzeige),
            QString::fromUtf8(gespeichert),
            QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("yyyymmdd"));
    DatumPaarVerbinden(
        QStringLiteral("txtSTA_4"), QStringLiteral("txtSTA_2"), QStringLiteral("hh:mm"), QStringLiteral("hhmm"));
    // The validity has month and year only, and the stored form puts the year first: 03/27 is
    // stored as 2703. cmdKartenLeser_Click builds the same order by hand.
    DatumPaarVerbinden(QStringLiteral("txtVersichertenkarteGültigBisAnzeige"),
        QStringLiteral("txtVersichertenkarteGültigBis"),
        QStringLiteral("mm/yy"),
        QStringLiteral("yymm"));
    for (TextBox* t : {ui->txtAbrechnungVonAnzeige, ui->txtAbrechnungBisAnzeige})
        connect(t, &TextBox::Change, this, [this] {
            // Eight characters in both stored boxes mean two complete dates, so nothing is
            // computed while a date is half typed. Qt calls slots in the order they were
            // connected: keep this loop below the date pairs, which fill the stored boxes tested
            // here.
            if (D::StartModus == 2 && ui->txtAbrechnungVon->Text().size() == 8
                && ui->txtAbrechnungBis->Text().size() == 8)
                EntgeltanzahlBerechnen();
            EntgeltEingabeGeändert();
        });
    // A double-click on a site row takes it into the fields, as "&Ändern".
    connect(ui->grdSTA, &platform::ui::Grid::DblClick, this, [] { section301::Handler301::cmdSTA_Click(0); });
    // Enter in the site time box on "H" or "N": the time now.
    connect(ui->txtSTA_4, &TextBox::KeyPress, this, [this](int& taste) {
        // 13 is the Enter key. The time is written into the display box with its colon, as the
        // pair txtSTA_4 and txtSTA_2 expects, for example 08:30 for a stored 0830.
        if (taste == 13
            && (ui->txtSTA_4->Text().compare(QLatin1String("H"), Qt::CaseInsensitive) == 0
                || ui->txtSTA_4->Text().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0))
            ui->txtSTA_4->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    });
    KalenderVerbinden({{ui->dtpDatumsBox_0, ui->txtBeginnVersicherungsschutzAnzeige},
        {ui->dtpDatumsBox_1, ui->txtRechnungsDatumAnzeige},
        {ui->dtpDatumsBox_2, ui->txtZugangsTagAnzeige},
        {ui->dtpDatumsBox_3, ui->txtAbrechnungVonAnzeige},
        {ui->dtpDatumsBox_4, ui->txtAbrechnungBisAnzeige},
        {ui->dtpDatumsBox_5, ui->txtSTA_3}});
    SchlüsselComboVerbinden(QStringLiteral("txtVerarbeitungsKennzeichen"), QStringLiteral("cmbVKZ"), 2);
    VersichertenstatusVerbinden(QStringLiteral("txtVersichertenstatus"),
        QStringLiteral("cmbVersichertenStatus12"),
        QStringLiteral("cmbVersichertenStatus34"),
        QStringLiteral("cmbVersichertenStatus5"));
}

// --- Versions -----------------------------------------------------------------------------

QString frmDialog::Variante() const
{
    // A message that has a code keeps it. Only when the code is empty is one built from the
    // version bar and the private flag, so in that case S301::PKVNachricht must be right before
    // this is called.
    return N::EigeneNachrichtenKennung.isEmpty() ? VariantenKennung(Version(), S301::PKVNachricht)
                                                 : N::EigeneNachrichtenKennung;
}

// Makes sure the version handler runs in either case. A bar set to the value it already has
// reports no change, so the handler is then called directly; otherwise moving the bar triggers it.
// Without the first branch, preselecting the version that is already shown would leave the form
// unadapted.
void frmDialog::VersionSetzen(int version)
{
    if (ui->scrVersion->Value() == version)
        section301::Handler301::scrVersion_Change();
    else
        ui->scrVersion->setValue(version);
}

// Fits visibility, input lengths and the fee grid's columns to the current variant. It can run
// again at each change of version or insurer, so a property set for one variant needs its
// counterpart for the others, or it would linger after a switch.
void frmDialog::VarianteAnzeigen()
{
    // The code is fetched before S301::PKVNachricht is assigned below, because Variante may derive
    // it from the old flag. From then on the flag follows the code.
    const QString v = Variante();
    const int version = Version();
    S301::PKVAnzeigeEinstellen();
    S301::PKVNachricht = S301::PrivaterTyp(v);
    const bool privat = S301::PKVNachricht;
    // Hidden first for every variant; only the branch for version 12 and above shows the frame
    // again, and then only for a private invoice.
    ui->fraBankverbindung->setVisible(false);
    const bool rech0102 = OhneWundheilung(v);
    ui->lblText_16->setVisible(version >= 7);
    ui->txtVertragskennzeichen->setVisible(version >= 7);
    ui->txtKKFallNr->setMaxLength(version >= 7 ? 17 : 12);
    // The code RECH is tested first and gives 5 characters whatever the version. The other codes
    // get 10 from version 12 on and 7 below it.
    ui->txtPostleitzahl->setMaxLength(v == QLatin1String("RECH") ? 5 : version >= 12 ? 10 : 7);
    ui->frmWährung->setVisible(!rech0102);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->lblTagWundheilung, ui->txtTagWundheilungAnzeige})
        w->setVisible(!rech0102);
    ui->txtNameVersicherter->setMaxLength(version >= 12 ? 45 : 47);
    // These four are hidden without any condition, so code that shows them for some variant has to
    // run after this loop.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->txtHonorarsumme, ui->lblHonorarsumme, ui->txtFallpauschale, ui->lblFallpauschale})
        w->setVisible(false);
    // The fee grid: the day of wound healing as a seventh column except in the two first layouts.
    const int spalten = rech0102 ? 6 : 7;
    // The grid is touched only when the layout really changes, so switching between two variants
    // with seven columns leaves it alone. The heading and width are needed only when the seventh
    // column is new.
    if (ui->grdEntgelt->Cols() != spalten) {
        ui->grdEntgelt->setCols(spalten);
        if (spalten == 7) {
            ui->grdEntgelt->setTextMatrix(0, 6, QStringLiteral("Tag Wundheilung"));
            // The column is as wide as its heading plus 100, but at least 1500: a heading of 1200
            // would give 1300 and so 1500, one of 1600 gives 1700.
            ui->grdEntgelt->setColWidth(
                6, std::max(1500, ui->grdEntgelt->TextWidth(QStringLiteral("Tag Wundheilung")) + 100));
        }
    }
    if (version >= 12) {
        ui->fraBankverbindung->setVisible(privat);
        const bool vertragsNr = v == QLatin1String("RECH16");
        ui->lblINV_0->setVisible(vertragsNr);
        ui->txtINV_0->setVisible(vertragsNr);
        // Versions 12 to 15 share the limit of 3 with the older ones; 5 characters are allowed
        // from version 16 on. The else branch sets 3 again so that moving the bar back from 16
        // takes the longer limit away.
        ui->txtEntgeltanzahl->setMaxLength(version >= 16 ? 5 : 3);
    } else {
        ui->lblINV_0->setVisible(false);
        ui->txtINV_0->setVisible(false);
        ui->txtEntgeltanzahl->setMaxLength(3);
    }
    ui->fraZLG->setVisible(!privat);
    ui->fraSTA->setVisible(version > 14);
    S301::VersichertenFelderNachVersion(qint16(version));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(version));
}

// --- Set-up -------------------------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    // Pairs each key table with the one combo it fills, in the order of kKataloge. A combo name
    // that the form does not know is left out, so a misspelt entry in the table shows up as an
    // unfilled combo and not as a crash.
    QList<std::pair<QString, QList<QComboBox*>>> liste;
    for (const auto& [tabelle, combo] : kKataloge)
        if (auto* c = steuer<ComboBox>(QString::fromUtf8(combo)))
            liste.append({QString::fromUtf8(tabelle), {c}});
    return liste;
}

void frmDialog::startParameterAuswerten()
{
    const QString p = D::StartParameter;
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    // A version above 0 from the start parameters' case wins each time. Without one, the version
    // by date is set on the first set-up only; later set-ups keep what the bar shows, so a version
    // picked by the user survives a new message.
    if (const int version = section301::StartFallÜbernehmen(p); version > 0)
        VersionSetzen(version);
    else if (!m_versionVorbelegt)
        VersionSetzen(VersionNachDatum());
    // Set in both cases: once a case has supplied the version, a later set-up without one does not
    // fall back to the date either.
    m_versionVorbelegt = true;
}

void frmDialog::spezialerfassungLaden()
{
    const Variant an = D::EinstellungHolen(
        QStringLiteral("Spezial_Erfassung"), Variant(QStringLiteral("§301 Abs 1 SGB V")), Variant(0));
    // An empty or null setting counts as switched off and is sorted out before toBoolean has to
    // convert it.
    const bool ein = !an.isEmpty() && !an.isNull() && platform::automation::toBoolean(an);
    // Returning here does not reset SpezialerfassungAn. After one successful pass the special
    // entry stays on for the life of the form, even if the setting is switched off later, and the
    // catalogue is not read again.
    if (!ein || m_spezialGelesen)
        return;
    // Marked before the read, so a read that fails is reported once and not repeated at each
    // set-up.
    m_spezialGelesen = true;
    SpezialerfassungEinträge.clear();
    try {
        const auto definition = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"));
        const qint32 nummer = platform::automation::toLong(platform::automation::callMethod(definition,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("WHERE Kennung = ")
                    + D::SQLText(QStringLiteral("301_KTS_Entgelt_Spezialerfassung")))}));
        // Without a positive catalogue number there is nothing to filter the entries by, so the
        // second query is skipped and the list stays empty.
        if (nummer > 0) {
            const auto eintrag = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"));
            // The field list starts with a null placeholder, so the names sit at positions 1 to 3.
            // The order of the names fixes the order of the three texts in each entry of
            // SpezialerfassungEinträge.
            const Variant zeilen = platform::automation::callMethod(eintrag,
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of({Variant::null(),
                     Variant(QStringLiteral("Schlüssel")),
                     Variant(QStringLiteral("Umschlüssel")),
                     Variant(QStringLiteral("Bezeichnung"))})),
                    Variant(QStringLiteral("WHERE KatalogNummer = ") + D::SQLZahl(nummer))});
            if (zeilen.isArray()) {
                const SafeArray& a = zeilen.asArray();
                for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
                    const Variant& z = a.at(i);
                    if (!z.isArray())
                        continue;
                    const qint32 lb = z.asArray().lowerBound();
                    // With a lower bound of 0, a row {null, A, B, C} gives A, B, C. A row that
                    // ends earlier gives empty texts for the missing cells, because element checks
                    // the bounds.
                    QStringList zeile {element(z, lb + 1), element(z, lb + 2), element(z, lb + 3)};
                    if (lb == 0 && zeile[0].isEmpty())
                        zeile = {element(z, 0), element(z, 1), element(z, 2)};
                    // An entry without a key is dropped; the other two texts may be empty.
                    if (!zeile[0].isEmpty())
                        SpezialerfassungEinträge.append(zeile);
                }
            }
        }
    } catch (const platform::automation::AutomationError& fehler) {
        // A missing catalogue leaves the list empty; the button is shown anyway.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Spezialerfassungskatalog lesen"));
    }
    SpezialerfassungAn = true;
}

// Brings the form to its empty state for a new or a loaded message. The order matters: start
// values, then the clearing loop, then the defaults the loop would wipe, and the header of a new
// message last.
void frmDialog::ObjektInitialisieren()
{
    // Handlers that test this flag stay quiet until it is set again near the end, so no return may
    // be added in between. Those that do not test it, such as the mirrored IK and version boxes,
    // keep working, and startParameterAuswerten relies on them.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    S301::FehlerZeile = 0;
    ui->cmdKartenLeser->setVisible(N::IstKartenleser);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    const bool anlegen = D::StartModus == 2;
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, anlegen ? QStringLiteral("D") : QString());
    D::ComboSchlüsselAuswählen(ui->comWährung, QStringLiteral("EUR"));
    if (!N::IstKomforterfassung)
        for (QWidget* w : std::initializer_list<QWidget*> {ui->txtGeburtsdatumVersicherterAnzeige,
                 ui->txtVersichertenkarteGültigBisAnzeige,
                 ui->txtBeginnVersicherungsschutzAnzeige,
                 ui->txtRechnungsDatumAnzeige,
                 ui->txtZugangsTagAnzeige})
            w->setVisible(true);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtBearbeitungsStatus->setText(QString());
    ui->txtVerarbeitungsKennzeichen->setText(anlegen ? QStringLiteral("10") : QString());
    ui->txtLaufendeNummer->setText(anlegen ? QStringLiteral("01") : QString());
    ui->txtNameKostenträger->setText(QString());
    startParameterAuswerten();

    // Empties the text boxes except those already filled above or mirrored from them. A box that
    // gets its start value before this loop needs an entry in the list; otherwise its value has to
    // be set after the loop.
    for (TextBox* t : findChildren<TextBox*>()) {
        const QString n = t->objectName();
        static const QStringList bleiben {QStringLiteral("txtAbsenderIK"),
            QStringLiteral("txtEmpfängerIK"),
            QStringLiteral("txtVerarbeitungsKennzeichen"),
            QStringLiteral("txtLaufendeNummer"),
            QStringLiteral("txtNachrichtenVersion"),
            QStringLiteral("txtHerkunft"),
            QStringLiteral("txtEmpfänger"),
            QStringLiteral("txtStatus"),
            QStringLiteral("txtVorgabe"),
            QStringLiteral("txtKennung"),
            QStringLiteral("txtVersion")};
        // findChildren also descends into child windows, so the window test spares their boxes.
        // The prefixes keep the header's copies of the IKs, which are written only when their
        // source box changes and would otherwise stay empty beside a filled source.
        if (t->window() == this && !bleiben.contains(n) && !n.startsWith(QLatin1String("txtStatusAnzeige"))
            && !n.startsWith(QLatin1String("txtLeistungserbringer"))
            && !n.startsWith(QStringLiteral("txtKostenträger")))
            t->setText(QString());
    }
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")}, 1);
    // This is Qt's own format, where MM is the month and mm would be the minutes, unlike the
    // dd.mm.yyyy used for the date pairs. It stands after the loop, which would have cleared it.
    ui->txtRechnungsDatumAnzeige->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtZuzahlungsBetrag->setText(QStringLiteral("0,00"));
    D::ComboSchlüsselAuswählen(ui->comZuzahlungsKennzeichen, QStringLiteral("1"));
    FachabteilungGridInitialisieren();
    EntgeltGridInitialisieren();
    S301::FehlerGridInitialisieren(ui->grdFehler);
    S301::FehlerGridInitialisieren(ui->grdFehlerKK);
    RechnungsbetragÜbernehmen = false;
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    spezialerfassungLaden();
    ui->cmdSpezialerfassung->setVisible(SpezialerfassungAn);
    if (SpezialerfassungAn) {
        D::ComboSchlüsselAuswählen(ui->comZuzahlungsKennzeichen, QStringLiteral("1"));
        ui->txtZuzahlungsBetrag->setText(QStringLiteral("0,00"));
    }
    // Both stay hidden until comRechnungsArt_Click finds an invoice type that has this fee.
    ui->txtPar8Entgelt->setVisible(false);
    ui->cmdPar8Entgelt->setVisible(false);
    N::DateienGridInitialisieren(ui->grdDateien);
    Aufnahmedatum = {};
    Entlassdatum = {};
    EreignisseAktiv = true;
    // The header of a new message is filled only after events are on again, so the handlers see
    // its changes.
    if (anlegen)
        NachrichtKopfVorbelegen();
}

bool frmDialog::PrivatNachricht() const
{
    return S301::PKVNachricht;
}

bool frmDialog::ObjektPrüfen()
{
    // The date check runs only if the IK check has passed, so the user deals with one kind of
    // problem at a time.
    return S301::IKPrüfen() && UngültigeDatumsfelderBestätigt();
}

QList<Pflichtfeld> frmDialog::Pflichtfelder() const
{
    // Not the same set as in ObjektPrüfen_Teil2: the receiver's IK is required only here, while
    // invoice number, date, type, admission day and amount are required only there. A new
    // mandatory field may belong in both lists.
    return {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKHVersichertenKennzeichen"), -1, QStringLiteral("AufnahmeNr.")},
        {QStringLiteral("txtNameVersicherter"), -1, QStringLiteral("Name")},
        {QStringLiteral("txtVornameVersicherter"), -1, QStringLiteral("Vorname")}};
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // Takes over what was entered in the detail fields but not yet confirmed, using the state of
    // each button as the sign that something is waiting. isVisible is also false when a parent is
    // hidden, so no site row is added up to version 14, where VarianteAnzeigen hides fraSTA.
    if (ui->cmdSTA_2->isEnabled() && ui->cmdSTA_2->isVisible())
        section301::Handler301::cmdSTA_Click(2);
    if (ui->comFachabteilung->ListIndex() > 0)
        cmdFachabteilungÜbernehmen_Click();
    if (ui->cmdEntgeltÜbernehmen->isEnabled())
        cmdEntgeltÜbernehmen_Click();
    if (ui->cmdFehlerÜbernehmen->isEnabled())
        S301::FehlerÜbernehmen();
}

bool frmDialog::EingabenAbschließen()
{
    return PflichtfelderPrüfen();
}

bool frmDialog::ObjektPrüfen_Teil2()
{
    // Checked from top to bottom, with one message for the first empty field and then false. For
    // the dates the stored boxes are tested, not the ones the user types in. Blanks alone count as
    // empty.
    const std::pair<TextBox*, const char*> felder[]
        = {{ui->txtVerarbeitungsKennzeichen, "Das Verarbeitungskennzeichen muß gefüllt sein!"},
            {ui->txtLaufendeNummer, "Die laufende Nummer der Nachricht muß gefüllt sein!"},
            {ui->txtKHVersichertenKennzeichen, "Die krankenhausinterne Versichertenkennung muß gefüllt sein!"},
            {ui->txtNameVersicherter, "Der Nachname muß gefüllt sein!"},
            {ui->txtVornameVersicherter, "Der Vorname muß gefüllt sein!"},
            {ui->txtRechnungsNr, "Die Rechnungsnummer muß gefüllt sein!"},
            {ui->txtRechnungsDatum, "Das Rechnungsdatum muß gefüllt sein!"},
            {ui->txtRechnungsArt, "Die Rechnungsart muß gefüllt sein!"},
            {ui->txtZugangsTag, "Der Aufnahmetag muß gefüllt sein!"},
            {ui->txtRechnungsbetrag, "Die Rechnungsbetrag muß gefüllt sein!"}};
    for (const auto& [feld, text] : felder) {
        if (!feld->Text().trimmed().isEmpty())
            continue;
        framework::dialog::Meldung(
            QString::fromUtf8(text), framework::dialog::Knöpfe::Kritisch, QStringLiteral("Aufnahme prüfen"));
        if (feld == ui->txtVerarbeitungsKennzeichen && ui->txtNameVersicherter->isEnabled())
            ui->txtNameVersicherter->setFocus();
        return false;
    }
    return true;
}

// Answers "Y" for a known key and an empty string otherwise. A failed lookup is reported and then
// looks like an unknown key, so EntgeltVorzeichen still gets an answer and goes on.
QString frmDialog::Vorprüfung301_Katalog(const QString& tabelle, const QString& schlüssel)
{
    try {
        return N::SchlüsselVorhanden(tabelle, schlüssel) ? QStringLiteral("Y") : QString();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüssel im Katalog prüfen"));
        return {};
    }
}

int frmDialog::EntgeltVorzeichen(const QString& code)
{
    // The qualifier picks the free function, which takes the catalogue lookup as a parameter; the
    // bare name would find this member instead.
    return rechnung::EntgeltVorzeichen(code, [](const QString& tabelle, const QString& schlüssel) {
        return Vorprüfung301_Katalog(tabelle, schlüssel) == QLatin1String("Y");
    });
}

QString frmDialog::Gueltig(const QString& text)
{
    // Without the qualifier this would call itself without end.
    return rechnung::Gueltig(text);
}

void frmDialog::comRechnungsArt_Click()
{
    if (!EreignisseAktiv)
        return;
    // The type is compared by the first two characters of the displayed entry, while the stored
    // box gets the key from ComboSchlüsselLesen. The entries must therefore start with their
    // two-digit code for the §8 controls to appear.
    const QString art = ui->comRechnungsArt->currentText().left(2);
    ui->txtRechnungsArt->setText(D::ComboSchlüsselLesen(ui->comRechnungsArt));
    const bool par8 = art == QLatin1String("02") || art == QLatin1String("52");
    ui->txtPar8Entgelt->setVisible(par8);
    ui->cmdPar8Entgelt->setVisible(par8);
}

// Locks or releases the form for editing: text boxes become read-only but stay readable, and the
// edit buttons disappear. The message grid and the tab stoppers at the end work the other way
// round and are usable only while the form is locked.
void frmDialog::FormularSperren(bool gesperrt)
{
    S301::SteuerelementeSperren(gesperrt);
    information301::NameAdresseSperren(this, gesperrt);
    for (TextBox* t : {ui->txtSTA_0,
             ui->txtSTA_1,
             ui->txtSTA_2,
             ui->txtSTA_3,
             ui->txtSTA_4,
             ui->txtRechnungsNr,
             ui->txtRechnungsDatumAnzeige,
             ui->txtRechnungsArt,
             ui->txtZugangsTag,
             ui->txtZugangsTagAnzeige,
             ui->txtRechnungsbetrag,
             ui->txtDebitorenKontoNrKH,
             ui->txtReferenzNrKH,
             ui->txtIKKHZahlungsweg,
             ui->txtZuzahlungsBetrag,
             ui->txtHonorarsumme,
             ui->txtFallpauschale,
             ui->txtWährung,
             ui->txtZuzahlungsKennzeichen,
             ui->txtPar8Entgelt,
             ui->txtKontoNummer,
             ui->txtBankleitzahl})
        t->setLocked(gesperrt);
    for (TextBox* t : entgeltFelder())
        t->setLocked(gesperrt);
    for (QWidget* k : std::initializer_list<QWidget*> {ui->cmdSTA_0,
             ui->cmdSTA_1,
             ui->cmdSTA_2,
             ui->cmdFachabteilungÄndern,
             ui->cmdFachabteilungLöschen,
             ui->cmdFachabteilungÜbernehmen,
             ui->cmdEntgeltÄndern,
             ui->cmdEntgeltLöschen,
             ui->cmdEntgeltÜbernehmen})
        k->setVisible(!gesperrt);
    // Only enabled or disabled, never shown: its visibility follows SpezialerfassungAn in
    // ObjektInitialisieren. Putting it in the loop above would show it on release even where the
    // special entry is off.
    ui->cmdSpezialerfassung->setEnabled(!gesperrt);
    ui->grdNachrichten->setEnabled(gesperrt);
    for (TextBox* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2})
        t->setEnabled(gesperrt);
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // The numbers are tab positions of sstBenutzer counted from 0, the same as in
    // Bearbeitungsbereiche and in the array of sstBenutzer_Click. Inserting or moving a tab means
    // adapting all three.
    return {{QStringLiteral("txtEntgeltart"), 4},
        {QStringLiteral("txtTagWundheilungAnzeige"), 4},
        {QStringLiteral("txtDateiname"), 5}};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each entry names the page and then its buttons for change, take over and delete, in that
    // order. The site buttons are therefore listed as 0, 2, 1: index 0 changes a row and index 2
    // takes it over.
    return {{1, QStringLiteral("cmdSTA_0"), QStringLiteral("cmdSTA_2"), QStringLiteral("cmdSTA_1")},
        {3,
            QStringLiteral("cmdFachabteilungÄndern"),
            QStringLiteral("cmdFachabteilungÜbernehmen"),
            QStringLiteral("cmdFachabteilungLöschen")},
        {4,
            QStringLiteral("cmdEntgeltÄndern"),
            QStringLiteral("cmdEntgeltÜbernehmen"),
            QStringLiteral("cmdEntgeltLöschen")},
        {5,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

void frmDialog::sstBenutzer_Click()
{
    // The extra information of the last tab is the template's; here the Tab key order.
    const QWidget* erstes[] = {ui->txtTabStopper0,
        ui->txtTabStopper1,
        ui->txtTabStopper2,
        ui->grdFachabteilung,
        ui->grdEntgelt,
        ui->grdFehler,
        ui->grdFehlerKK,
        ui->grdNachrichten};
    const int tab = ui->sstBenutzer->Tab();
    // The array has one widget for each of the positions 0 to 7. The test keeps an index such as
    // -1 for no tab, or one of an added tab, from reading outside it.
    if (tab >= 0 && tab < 8)
        setTabOrder(ui->sstBenutzer, const_cast<QWidget*>(erstes[tab]));
}

// --- Card reader --------------------------------------------------------------------------

void frmDialog::cmdKartenLeser_Click()
{
    // The reader fills the sixteen texts by position. Positions 0, 3 and 12 are read but not used
    // here.
    QString w[16];
    framework::base::Kartenleser::KarteLesen(
        w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13], w[14], w[15]);
    if (w[1].isEmpty() && w[2].isEmpty() && w[9].isEmpty())
        return; // the reader said nothing: the form stays as it is
    // A seven-character number becomes nine characters with the prefix, the length at which the
    // Change handler looks up the insurer's name. The next line reads the box again, so it has to
    // follow this one.
    ui->txtEmpfängerIK->setText(QStringLiteral("10") + w[1]);
    ui->txtNameKostenträger->setText(S301::KostenträgerArtAnwenden(ui->txtEmpfängerIK->Text()));
    ui->txtKrankenversichertennr->setText(w[2]);
    const QString s = w[4] + w[5];
    QString status = ui->txtVersichertenstatus->Text();
    // The three tests narrow the status down by length: 2 or 3 characters give the first two, 4
    // give all four, exactly 5 give all five, and more than 5 give the first four. With 0 or 1
    // character the status already in the form stays.
    if (s.size() > 1)
        status = s.left(2);
    if (s.size() > 3)
        status = s.left(4);
    if (s.size() == 5)
        status = s;
    ui->txtVersichertenstatus->setText(status);
    ui->txtTitelVersicherter->setText(w[6]);
    ui->txtVornameVersicherter->setText(w[7]);
    // trimmed removes the leading blank that remains when w[8] is empty.
    ui->txtNameVersicherter->setText((w[8] + QLatin1Char(' ') + w[9]).trimmed());
    ui->txtStrasse->setText(w[11]);
    ui->txtPostleitzahl->setText(w[13]);
    ui->txtWohnort->setText(w[14]);
    // The card's date has the day first: 24121980 is cut into 1980, 12 and 24 and joined to
    // 19801224. An empty text gives an empty date, since mid and left return nothing beyond the
    // end.
    const QString geburt = w[10].mid(4, 4) + w[10].mid(2, 2) + w[10].left(2);
    ui->txtGeburtsdatumVersicherter->setText(geburt);
    ui->txtGeburtsdatumVersicherterAnzeige->setText(DatumAnzeige(geburt));
    // Month and year change places: 0327 becomes 2703. Stored and display box are both set here,
    // because the pairs connected in verbinden carry values from the display box to the stored
    // one.
    const QString gültig = w[15].mid(2, 2) + w[15].left(2);
    ui->txtVersichertenkarteGültigBis->setText(gültig);
    ui->txtVersichertenkarteGültigBisAnzeige->setText(DatumAnzeige(gültig, true));
}

} // namespace rechnung
