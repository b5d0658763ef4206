// SPDX-License-Identifier: GPL-3.0-or-later
// The admission record on the notice frame: set-up, key tables, variants, control map, lock,
// the accident insurer's admission reasons and the version notice.
#include "dialogs/hospital/aufnahmesatz/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace aufnahme
{

using namespace information301::kurznamen;

// The base class gets the two type names "AUFN" and "PAUF"; these are the prefixes that
// Variantengruppe later tells apart, so a change here must be matched there.
frmDialog::frmDialog(QWidget* parent)
    : Anzeigeform(QStringLiteral("Aufnahmesatz"),
        {anzeige301::Anzeigeart::Aufnahme,
            QStringLiteral("AUFN"),
            QStringLiteral("PAUF"),
            QStringLiteral("Aufnahmesatz")},
        parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The widgets exist only after this call, and the steps below use them through ui or look them
    // up by name, so it has to come first.
    ui->setupUi(this);
    // The frame connects its handlers before verbinden does. Qt runs slots in the order of their
    // connection, and the scrVersion handler in verbinden relies on coming second.
    rahmenVerbinden();
    verbinden();
    setWindowTitle(QStringLiteral("Aufnahmesatz im Tessaro Server"));
    DiagnoseGridInitialisieren(ZwölfSpalten());
}

// Defined here and not in the header, because unique_ptr needs the complete Ui::frmDialog to
// delete it, and ui_frm_dialog.h supplies that type here.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    connect(ui->cmdDiagnoseübernehmen, &CommandButton::Click, this, [this] { cmdDiagnoseübernehmen_Click(); });
    // Any change of an insurer-error edit field enables its take-over (the take-over itself
    // still needs the error text).
    for (int i = 0; i < 10; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtFehlerKK"), i), &TextBox::Change, this, [this] {
            ui->cmdFehlerKKÜbernehmen->setEnabled(true);
        });
    connect(ui->cmdDiagnoseÄndern, &CommandButton::Click, this, [this] { cmdDiagnoseÄndern_Click(); });
    connect(ui->cmdDiagnoseLöschen, &CommandButton::Click, this, [this] { cmdDiagnoseLöschen_Click(); });
    // A double click in the grid takes the same path as the change button.
    connect(ui->grdDiagnose, &Grid::DblClick, this, [this] { cmdDiagnoseÄndern_Click(); });
    // The lookup goes by name and index and its result is tested, so an index without a button is
    // skipped. The index is captured by value, which gives each button its own number in the call.
    for (int i = 0; i < 4; ++i)
        if (auto* k = steuer<CommandButton>(QStringLiteral("cmdDialogICDAufrufen"), i))
            connect(k, &CommandButton::Click, this, [this, i] { cmdDialogICDAufrufen_Click(i); });
    for (TextBox* t : {ui->txtAufnahmeDiagnose_0, ui->txtEinweisungsDiagnose_0})
        connect(t, &TextBox::Change, this, [this] { DiagnoseÜbernehmenFreigeben(); });
    // After the shared version handler: the statutory record names a version that does not
    // fit the admission day.
    connect(ui->scrVersion, &platform::ui::ScrollBar::Change, this, [this] {
        // EreignisseAktiv keeps handlers quiet while code sets the controls. Private messages are
        // left out, as the date ranges are checked for the statutory record only.
        if (EreignisseAktiv && !S301::PKVNachricht)
            VersionZumAufnahmedatumPrüfen();
    });
    // The check reads txtAufnahmeTag and not the display field that lost the focus, so the entered
    // day must have been carried over to that field by then.
    connect(ui->txtAufnahmeTagAnzeige, &TextBox::LostFocus, this, [this] {
        if (!S301::PKVNachricht)
            VersionZumAufnahmedatumPrüfen();
    });
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        // The lookup asks a server object, so it waits for a complete IK: eight characters start
        // nothing, the ninth starts it. In the user area "KK" it is not started from here at all.
        if (EreignisseAktiv && ui->txtEmpfängerIK->Text().size() == 9
            && D::KonfigWert(QStringLiteral("NutzerBereich")) != QLatin1String("KK"))
            DGUVAbrechnung(ui->txtEmpfängerIK->Text());
    });
    connect(ui->txtNameKostenträger, &TextBox::Change, this, [this] {
        if (EreignisseAktiv)
            VarianteAnzeigen();
    });
    schlüsselSprungVerbinden(QStringLiteral("cmbAufnahmeGrund"), 4);
}

// --- Key tables --------------------------------------------------------------------------

QList<std::pair<QString, QStringList>> frmDialog::Schlüsseltabellen() const
{
    // Each pair names a key table and the combo boxes it fills, by object name. The boxes for
    // admission reason, insured type, special group and DMP are filled anew in DGUVAbrechnung when
    // the insurer type calls for it.
    return {{QStringLiteral("ALLE_Länderkennzeichen"), {QStringLiteral("comLänderkennzeichen")}},
        {QStringLiteral("ALLE_Fachabteilung"), {QStringLiteral("comFachabteilung")}},
        {QStringLiteral("3011_Aufnahmegrund"), {QStringLiteral("cmbAufnahmeGrund")}},
        {QStringLiteral("3011_VersichertenStatus12"), {QStringLiteral("cmbVersichertenStatus12")}},
        {QStringLiteral("3011_VersichertenStatus34"), {QStringLiteral("cmbVersichertenStatus34")}},
        {QStringLiteral("3011_VersichertenStatus5"), {QStringLiteral("cmbVersichertenStatus5")}},
        {QStringLiteral("3011_VKZ"), {QStringLiteral("cmbVKZ")}},
        {QStringLiteral("3011_GESCHLECHT"), {QStringLiteral("cmbGeschlecht3011")}},
        {QStringLiteral("PKV_Geschlecht"), {QStringLiteral("cmbGeschlecht")}},
        {QStringLiteral("PKV_Operation"), {QStringLiteral("cmbOperation")}},
        {QStringLiteral("PKV_WahlleistungArzt"), {QStringLiteral("cmbWahlleistungArzt")}},
        {QStringLiteral("PKV_Unterkunft"), {QStringLiteral("cmbUnterkunft")}},
        {QStringLiteral("PKV_Belegarzt"), {QStringLiteral("cmbBelegarzt")}},
        {QStringLiteral("PKV_Begleitperson"), {QStringLiteral("cmbBegleitperson")}},
        {QStringLiteral("3011_VERSICHERTENART"), {QStringLiteral("cmbVersichertenArt")}},
        {QStringLiteral("3011_BESONDERERPERSONENKREISV2"), {QStringLiteral("cmbBesondererPersonenkreis")}},
        {QStringLiteral("3011_DMP_TEILNAHMEV2"), {QStringLiteral("cmbDMPTeilnahme")}}};
}

// --- Initialisation ----------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    gemeinsamInitialisieren();
    DiagnoseÄnderungsZeile = 0;
    // Only the type "AUFN" has the two-column grid; any other type starts with twelve columns.
    DiagnoseGridInitialisieren(zwölfSpalten()
            ? ZwölfSpalten()
            : QStringList {QStringLiteral("Aufnahmediagnose"), QStringLiteral("Einweisungsdiagnose")});
    // From here on the change handlers that test this flag take effect. The prefilling below runs
    // with it set, so changes it makes to connected fields reach those handlers.
    EreignisseAktiv = true;
    if (D::StartModus == 2) {
        kopfVorbelegen();
        // The ICD version starts as the current four-digit year. It is set before the case data
        // are inserted, so a value written there would replace it.
        ui->txtVersionICD->setText(Heute().toString(QStringLiteral("yyyy")));
        FalldatenEinfügen();
    }
}

void frmDialog::EmpfängerArtAnwenden()
{
    // Runs the insurer lookup for the IK as it stands, without the tests for length, event flag
    // and user area that the Change handler makes. An empty or partial IK is looked up as well.
    DGUVAbrechnung(ui->txtEmpfängerIK->Text());
}

// --- Variants ------------------------------------------------------------------------------

char frmDialog::Variantengruppe(const QString& kennung)
{
    // Turns a type name into a letter that rises with the version, so that callers can write g >=
    // 'E' for "version 7 or later". The unknown mark '?' sorts before 'A': it fails each such test
    // but would pass one like g <= 'C', so callers have to rule it out first.
    if (kennung == QLatin1String("AUFN"))
        return 'A';
    if (kennung == QLatin1String("AUFN02"))
        return 'B';
    if (kennung == QLatin1String("AUFN03"))
        return 'C';
    const bool gesetzlich = kennung.startsWith(QLatin1String("AUFN"));
    if (!gesetzlich && !kennung.startsWith(QLatin1String("PAUF")))
        return '?';
    // The bare private name belongs to group D, while the bare statutory name "AUFN" was already
    // answered with A above.
    if (kennung == QLatin1String("PAUF"))
        return 'D';
    bool ok = false;
    // The number is what follows the four-letter prefix: "AUFN12" gives 12. The length test
    // demands two characters there, so "AUFN7" is unknown although its 7 converts.
    const int v = kennung.mid(4).toInt(&ok);
    if (!ok || kennung.size() != 6)
        return '?';
    // Version 4 exists for the statutory name only: "AUFN04" gives D and "PAUF04" gives '?', while
    // "AUFN05" and "PAUF05" both give D.
    if (v >= 4 && v <= 6)
        return gesetzlich || v >= 5 ? 'D' : '?';
    if (v == 7)
        return 'E';
    if (v >= 8 && v <= 11)
        return 'F';
    if (v >= 12 && v <= 16)
        return 'G';
    // Reached by numbers below 4 and above 16, for example "PAUF03" or "AUFN17". A new version
    // needs a range above before VarianteAnzeigen can lay out its fields.
    return '?';
}

bool frmDialog::zwölfSpalten() const
{
    // Answers whether the type uses the wide grid; ZwölfSpalten with a capital letter supplies the
    // headings for it.
    return Typ() != QLatin1String("AUFN");
}

void frmDialog::VarianteAnzeigen()
{
    const bool privat = S301::PKVNachricht;
    ui->fraPVA->setVisible(privat);
    ui->sstBenutzer->setTabVisible(4, privat);
    // The register number is hidden first in every case and shown again further down only for a
    // private message in group G.
    ui->lblRegisterNr->setVisible(false);
    ui->txtRegisterNr->setVisible(false);
    const char g = Variantengruppe(Typ());
    // An unknown type skips the whole block and leaves lengths and visibility as they were,
    // because the comparisons below have a meaning only for the letters A to G.
    if (g != '?') {
        // The lambda is called at once with 'B', so ab is a plain bool: false for group A, true
        // from version 2 on.
        const bool ab = [g](char von) { return g >= von; }('B');
        ui->txtKKFallNr->setMaxLength(g >= 'E' ? 17 : 12);
        ui->txtVertragskennzeichen->setVisible(g >= 'E');
        ui->lblVertragskennzeichen->setVisible(g >= 'E');
        ui->txtBetriebsstätte->setVisible(g >= 'F');
        ui->lblBetriebsstätte->setVisible(g >= 'F');
        // Five characters in groups A and B, seven in C to F, ten in G.
        ui->txtPostleitzahl->setMaxLength(g <= 'B' ? 5 : g == 'G' ? 10 : 7);
        ui->txtAufnahmeDiagnose_0->setMaxLength(g == 'A' ? 4 : 9);
        ui->txtEinweisungsDiagnose_0->setMaxLength(g == 'A' ? 4 : 9);
        // These labels are only ever switched on here; group A leaves them as they are.
        for (const char* l : {"lblAufnahmeDiagnose", "lblEinweisungsDiagnose"})
            for (int i : {0, 1})
                if (ab)
                    if (auto* w = steuer<QWidget>(QString::fromUtf8(l), i))
                        w->setVisible(true);
        // Localisations and secondary diagnoses from version 2, qualifiers in 2 and 3 only.
        for (const char* t : {"txtAufnahmeDiagnose", "txtEinweisungsDiagnose"})
            for (int i : {1, 3, 4})
                if (auto* w = steuer<QWidget>(QString::fromUtf8(t), i))
                    w->setVisible(ab);
        // Labels and text boxes are numbered differently: text boxes 1, 3 and 4 go with labels 2,
        // 5 and 6, and the qualifier boxes 2 and 5 go with labels 3 and 4. That is why each kind
        // has its own loop and the index lists must not be merged.
        for (const char* l : {"lblAufnahmeDiagnose", "lblEinweisungsDiagnose"})
            for (int i : {2, 5, 6})
                if (auto* w = steuer<QWidget>(QString::fromUtf8(l), i))
                    w->setVisible(ab);
        const bool qualifizierung = g == 'B' || g == 'C';
        for (const char* t : {"txtAufnahmeDiagnose", "txtEinweisungsDiagnose"})
            for (int i : {2, 5})
                if (auto* w = steuer<QWidget>(QString::fromUtf8(t), i))
                    w->setVisible(qualifizierung);
        for (const char* l : {"lblAufnahmeDiagnose", "lblEinweisungsDiagnose"})
            for (int i : {3, 4})
                if (auto* w = steuer<QWidget>(QString::fromUtf8(l), i))
                    w->setVisible(qualifizierung);
        ui->cmdDialogICDAufrufen_1->setVisible(ab);
        ui->cmdDialogICDAufrufen_3->setVisible(ab);
        // The casts give the list one element type, since labels and text boxes are different
        // classes. These fields appear from version 3 on.
        for (QWidget* w : {static_cast<QWidget*>(ui->lblZahnarzt),
                 static_cast<QWidget*>(ui->txtArztnummerZahnarzt),
                 static_cast<QWidget*>(ui->lblGeburtsgewicht),
                 static_cast<QWidget*>(ui->txtGeburtsgewicht)})
            w->setVisible(g >= 'C');
        if (g <= 'C')
            ui->txtNameVersicherter->setMaxLength(47);
        // From version 12 on the start of cover, the insurer's file number and its case number
        // cannot be edited, and the date box goes away. The register number is shown for private
        // messages only.
        if (g == 'G') {
            ui->lblRegisterNr->setVisible(privat);
            ui->txtRegisterNr->setVisible(privat);
            ui->txtBeginnVersicherungsschutzAnzeige->setEnabled(false);
            ui->txtKKAktenzeichen->setEnabled(false);
            ui->txtKKFallNr->setEnabled(false);
            ui->dtpDatumsBox_0->setEnabled(false);
            ui->dtpDatumsBox_0->setVisible(false);
        }
    }
    // Buttons 0 and 2 stay hidden in every group; only 1 and 3 depend on the version.
    ui->cmdDialogICDAufrufen_0->setVisible(false);
    ui->cmdDialogICDAufrufen_2->setVisible(false);
    // The grid: the old layouts every time, the twelve columns only when the count changes.
    if (g == 'A') {
        DiagnoseGridInitialisieren({QStringLiteral("Aufnahmediagnose"), QStringLiteral("Einweisungsdiagnose")});
    } else if (g == 'B' || g == 'C') {
        DiagnoseGridInitialisieren(ZwölfSpalten());
        if (g == 'C') {
            ui->txtNameVersicherter->setMaxLength(47);
            ui->txtPostleitzahl->setMaxLength(7);
        }
    } else if (g >= 'D' && g <= 'G') {
        // VarianteAnzeigen runs on each change of the payer name while events are active, so a
        // grid that already has twelve columns is kept and not set up again.
        if (ui->grdDiagnose->Cols() != 12) {
            DiagnoseGridInitialisieren(ZwölfSpalten());
            ui->txtNameVersicherter->setMaxLength(g == 'G' ? 45 : 47);
            // Group G is left out so that the ten characters set above remain.
            if (g != 'G')
                ui->txtPostleitzahl->setMaxLength(7);
        }
    } else {
        // An unknown type gets a grid without headings.
        DiagnoseGridInitialisieren({});
    }
    // The qualifier columns are sent only by "AUFN02" and "AUFN03"; elsewhere they are hidden,
    // so that nothing typed there seems to be kept.
    if (ui->grdDiagnose->Cols() == 12)
        for (int c : {2, 5, 8, 11})
            ui->grdDiagnose->setColWidth(
                c, g == 'B' || g == 'C' ? ui->grdDiagnose->TextWidth(ui->grdDiagnose->TextMatrix(0, c)) + 50 : 0);
    S301::VersichertenFelderNachVersion(qint16(Version()));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(Version()));
}

// --- Control map -----------------------------------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // Answers which controls belong to a segment. The number given to Steuerelementliste agrees
    // with the page numbers in FokusSeiten, for example 2 for the diagnoses and 4 for the private
    // details, so moving a control to another page means changing both.
    const int nummer = VariantenNummer();
    // The shared header segments are tried first; an empty result means that the name is not one
    // of them and the record's own segments follow.
    if (const Variant kopf = KopfSteuerelementliste(sSegm, 5); !kopf.isEmpty())
        return kopf;
    if (sSegm == QLatin1String("AUF")) {
        const QString t = Typ();
        const bool alt = t == QLatin1String("AUFN") || t == QLatin1String("AUFN02") || t == QLatin1String("AUFN03");
        // Three lists are possible for this segment: eight controls for "AUFN" to "AUFN03", ten
        // for other types below number 7, eleven from 7 on. In the longest, txtBetriebsstätte
        // stands between txtArztNr and txtIKKrankenhaus, which moves the later entries by one
        // place.
        if (!alt && nummer >= 7)
            return Steuerelementliste(3,
                Namen({"txtAufnahmeTagAnzeige",
                    "txtAufnahmeUhrzeitAnzeige",
                    "cmbAufnahmeGrund",
                    "comFachabteilung",
                    "txtDauerKHBehandlungAnzeige",
                    "txtArztNr",
                    "txtBetriebsstätte",
                    "txtIKKrankenhaus",
                    "txtVeranlasserNotaufnahme",
                    "txtArztnummerZahnarzt",
                    "txtGeburtsgewicht"}));
        QStringList n = Namen({"txtAufnahmeTagAnzeige",
            "txtAufnahmeUhrzeitAnzeige",
            "cmbAufnahmeGrund",
            "comFachabteilung",
            "txtDauerKHBehandlungAnzeige",
            "txtArztNr",
            "txtIKKrankenhaus",
            "txtVeranlasserNotaufnahme"});
        if (!alt)
            n << Namen({"txtArztnummerZahnarzt", "txtGeburtsgewicht"});
        return Steuerelementliste(3, n);
    }
    if (sSegm == QLatin1String("PVA"))
        return Steuerelementliste(4,
            Namen({"cmbGeschlecht",
                "cmbWahlleistungArzt",
                "cmbUnterkunft",
                "cmbBelegarzt",
                "cmbBegleitperson",
                "txtIKWeitererKostenträger_0",
                "txtWeitererKostenträger_0",
                "txtIKWeitererKostenträger_1",
                "txtWeitererKostenträger_1",
                "txtIKWeitererKostenträger_2",
                "txtWeitererKostenträger_2",
                "txtRegisterNr"}));
    if (sSegm == QLatin1String("EAD"))
        return Steuerelementliste(2,
            Namen({"grdDiagnose",
                "txtAufnahmeDiagnose_0",
                "txtAufnahmeDiagnose_3",
                "txtEinweisungsDiagnose_0",
                "txtEinweisungsDiagnose_3"}));
    if (sSegm == QLatin1String("DPV"))
        return Steuerelementliste(2, Namen({"txtVersionICD"}));
    if (sSegm == QLatin1String("FHL"))
        return Steuerelementliste(6, Namen({"grdFehlerKK"}));
    // An unknown segment yields an array with a single null in it and not an empty Variant, so a
    // caller has to look at the element to recognise it.
    return Variant(SafeArray::of({Variant::null()}));
}

// --- Lock, focus pages, edit areas ---------------------------------------------------------

QStringList frmDialog::GesperrteFelder() const
{
    // Control arrays are named without their index here, such as "txtAufnahmeDiagnose", whereas
    // FokusSeiten names the single control "txtAufnahmeDiagnose_0".
    return Namen({"txtAufnahmeTag",
        "txtAufnahmeTagAnzeige",
        "txtAufnahmeUhrzeit",
        "txtAufnahmeUhrzeitAnzeige",
        "txtAufnahmegrund",
        "txtFachabteilung",
        "txtDauerKHBehandlung",
        "txtDauerKHBehandlungAnzeige",
        "txtArztNr",
        "txtIKKrankenhaus",
        "txtVeranlasserNotaufnahme",
        "txtBetriebsstätte",
        "txtArztnummerZahnarzt",
        "txtGeburtsgewicht",
        "txtRegisterNr",
        "txtVersionICD",
        "txtIKWeitererKostenträger",
        "txtWeitererKostenträger",
        "txtAufnahmeDiagnose",
        "txtEinweisungsDiagnose"});
}

QStringList frmDialog::OffeneKnöpfe() const
{
    return Namen({"cmdDiagnoseübernehmen", "cmdDiagnoseÄndern", "cmdDiagnoseLöschen"});
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // An enabled take-over button is the sign that input has not yet reached its grid. The
    // diagnosis handler is called directly; the error button is clicked, so that whatever is
    // connected to it runs.
    if (ui->cmdDiagnoseübernehmen->isEnabled())
        cmdDiagnoseübernehmen_Click();
    if (ui->cmdFehlerÜbernehmen->isEnabled())
        ui->cmdFehlerÜbernehmen->click();
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Pairs a control with the page it lies on, counted from 0 to 7. Page 4 is the one
    // VarianteAnzeigen hides for statutory messages.
    return Seitenliste({{"txtNameVersicherter", 0},
                           {"txtVornameVersicherter", 0},
                           {"comLänderkennzeichen", 0},
                           {"txtTabStopper0", 0},
                           {"txtKrankenversichertennr", 1},
                           {"txtKHVersichertenKennzeichen", 1},
                           {"txtTabStopper1", 1},
                           {"grdDiagnose", 2},
                           {"txtVersionICD", 2},
                           {"txtAufnahmeDiagnose_0", 2},
                           {"txtEinweisungsDiagnose_0", 2},
                           {"txtAufnahmeTagAnzeige", 3},
                           {"cmbAufnahmeGrund", 3},
                           {"comFachabteilung", 3},
                           {"txtGeburtsgewicht", 3},
                           {"txtTabStopper3", 3},
                           {"cmbGeschlecht", 4},
                           {"txtRegisterNr", 4},
                           {"txtTabStopper4", 4},
                           {"grdFehler", 5},
                           {"txtErstellungsuhrzeit", 5},
                           {"grdFehlerKK", 6},
                           {"grdNachrichten", 7},
                           {"grdDateien", 7}},
        6);
}

// The control the Tab key reaches first from the tab strip, per page.
QStringList frmDialog::ReiterEinstiege() const
{
    // The position in the list is the page number, so there must be one entry for each of the
    // eight pages, in order. The third entry, "grdDiagnose", belongs to page 2, as in FokusSeiten.
    return {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("grdDiagnose"),
        QStringLiteral("txtTabStopper3"),
        QStringLiteral("txtTabStopper4"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each entry holds the page and then its buttons for change, take-over and delete, in that
    // order. All three are plain names, so a swapped pair would still compile.
    return {{2,
                QStringLiteral("cmdDiagnoseÄndern"),
                QStringLiteral("cmdDiagnoseübernehmen"),
                QStringLiteral("cmdDiagnoseLöschen")},
        {5,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

// --- Accident insurers and the version notice ------------------------------------------------

void frmDialog::DGUVAbrechnung(const QString& ik)
{
    // The insurer type of the recipient; the IK goes into the condition as a quoted text.
    QString typ;
    try {
        const auto kasse = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"), Variant(true));
        typ = platform::automation::toText(platform::automation::callMethod(kasse,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("KostenträgerTyp")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Kostenträgertyp lesen"));
        // After a failed lookup the error is reported and the empty type leads into the general
        // branch below, so the combo boxes are still filled.
        typ.clear();
    }
    // The chosen key is read before the list is filled anew, because the refill replaces the
    // entries and the choice with them.
    const QString grund = D::ComboSchlüsselLesen(ui->cmbAufnahmeGrund);
    // The former state is kept and put back at the end, not simply set to true, so that a caller
    // who has switched events off finds them still off.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    if (typ == QLatin1String("BG")) {
        D::SchlüsselListenFüllen({{QStringLiteral("3011_DGUV_AUFNAHMEGRUND"), {ui->cmbAufnahmeGrund}}});
        // Entries begin with the key, a semicolon and a space. Comparing with that separator keeps
        // a key "1" from matching an entry "10; ...". Entry 0 is passed over, and if the key is
        // not in this list, the selection stays as the filling left it.
        if (!grund.isEmpty())
            for (int i = 1; i < ui->cmbAufnahmeGrund->count(); ++i)
                if (ui->cmbAufnahmeGrund->itemText(i).startsWith(grund + QStringLiteral("; "))) {
                    ui->cmbAufnahmeGrund->setCurrentIndex(i);
                    break;
                }
        // These three do not apply to a "BG" insurer and are cut down to the one entry for no
        // choice. The count of 1 this leaves is what the other branch recognises when the
        // recipient changes back.
        for (ComboBox* c : {ui->cmbVersichertenArt, ui->cmbBesondererPersonenkreis, ui->cmbDMPTeilnahme}) {
            c->clear();
            c->addItem(QStringLiteral("<keine Auswahl>"));
            c->setCurrentIndex(0);
        }
    } else {
        D::SchlüsselListenFüllen({{QStringLiteral("3011_AUFNAHMEGRUND"), {ui->cmbAufnahmeGrund}}});
        D::ComboSchlüsselAuswählen(ui->cmbAufnahmeGrund, grund);
        // Versions 15 and 16 use the tables ending in "V2": version 15 reads
        // "3011_DMP_TEILNAHMEV2", version 14 "3011_DMP_TEILNAHME". The insured type has one table
        // for all versions.
        const QString v2 = Version() > 14 ? QStringLiteral("V2") : QString();
        // Fewer than two entries means that the list is empty or was cut down for a "BG" insurer.
        // A filled list is left alone, which keeps the user's choice.
        if (ui->cmbVersichertenArt->count() < 2)
            D::SchlüsselListenFüllen({{QStringLiteral("3011_VERSICHERTENART"), {ui->cmbVersichertenArt}}});
        if (ui->cmbBesondererPersonenkreis->count() < 2)
            D::SchlüsselListenFüllen(
                {{QStringLiteral("3011_BESONDERERPERSONENKREIS") + v2, {ui->cmbBesondererPersonenkreis}}});
        if (ui->cmbDMPTeilnahme->count() < 2)
            D::SchlüsselListenFüllen({{QStringLiteral("3011_DMP_TEILNAHME") + v2, {ui->cmbDMPTeilnahme}}});
    }
    EreignisseAktiv = aktiv;
}

bool frmDialog::VersionZumAufnahmedatumPrüfen()
{
    // Returns true when the version does not fit the day. The day is text in the order year,
    // month, day with eight digits, so comparing the strings gives the same result as comparing
    // the dates.
    const QString tag = ui->txtAufnahmeTag->Text();
    // A day that is missing or incomplete is not judged: no message, and the result is false.
    if (tag.size() != 8)
        return false;
    bool passtNicht = false;
    switch (Version()) {
    case 16:
        // The newest version has no upper limit. A later one needs its own case, and this one then
        // needs an end.
        passtNicht = tag < QLatin1String("20230401");
        break;
    case 15:
        // The first day counts and the end day does not, so the ranges join without gap or
        // overlap: "20230331" fits version 15, "20230401" only version 16.
        passtNicht = tag < QLatin1String("20190101") || tag >= QLatin1String("20230401");
        break;
    case 14:
        passtNicht = tag < QLatin1String("20180101") || tag >= QLatin1String("20190101");
        break;
    case 13:
        passtNicht = tag < QLatin1String("20170101") || tag >= QLatin1String("20180101");
        break;
    case 12:
        // This range spans two years, so "20161231" still fits version 12.
        passtNicht = tag < QLatin1String("20150101") || tag >= QLatin1String("20170101");
        break;
    // Other versions have no range here and are accepted with any day.
    default:
        break;
    }
    // The message only informs; version and day stay as they are, and the handlers in verbinden do
    // not use the result.
    if (passtNicht)
        framework::dialog::Meldung(QStringLiteral("Gewählte Fortschreibung passt nicht zum Aufnahmedatum"),
            framework::dialog::Knöpfe::NurOK | framework::dialog::Knöpfe::Information,
            QStringLiteral("Falsche Version"));
    return passtNicht;
}

} // namespace aufnahme
