// SPDX-License-Identifier: GPL-3.0-or-later
// The extension notice on the notice frame: set-up, key tables, variants, control map, lock
// and the department grid.
#include "dialogs/hospital/verlaengerungsanzeige/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace verlaengerung
{

using namespace information301::kurznamen;

// Supplies the shared notice frame with what is particular to the extension notice: its type
// names, key tables, field map, tab pages and layout per variant. The layout follows from `Typ()`:
// the bare "VERL" has a two-column department grid, other types have seven columns. Departments
// are edited in boxes beside the grid: "Ändern" copies a row into them and notes its number in
// `FachabteilungÄnderungsZeile`, "Übernehmen" writes the boxes back to that row or to a new one
// and sets the number to 0. Laying out the grid empties it and the edit boxes.
frmDialog::frmDialog(QWidget* parent)
    : Anzeigeform(QStringLiteral("Verlängerungsanzeige"),
        {anzeige301::Anzeigeart::Verlaengerung,
            QStringLiteral("VERL"),
            QStringLiteral("PVER"),
            QStringLiteral("Verlängerungsanzeige")},
        parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Creates the widgets that the following calls reach through `ui`, so it has to come first.
    ui->setupUi(this);
    rahmenVerbinden();
    verbinden();
    setWindowTitle(QStringLiteral("Verlängerungsanzeige im Tessaro Server"));
    FachabteilungGridInitialisieren(FachabteilungSpalten());
}

// Defined here because the header only forward-declares `Ui::frmDialog`, and `unique_ptr` needs
// the complete type to delete it.
frmDialog::~frmDialog() = default;

// To be called once per form: the lambda connections are not unique, so a second call would run
// each handler twice.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(
        ui->cmdFachabteilungÜbernehmen, &CommandButton::Click, this, [this] { cmdFachabteilungÜbernehmen_Click(); });
    connect(ui->cmdFachabteilungÄndern, &CommandButton::Click, this, [this] { cmdFachabteilungÄndern_Click(); });
    connect(ui->cmdFachabteilungLöschen, &CommandButton::Click, this, [this] { cmdFachabteilungLöschen_Click(); });
    connect(ui->grdFachabteilung, &Grid::DblClick, this, [this] { cmdFachabteilungÄndern_Click(); });
    // A key of four characters typed into the list's box jumps to its entry; shorter text leaves
    // the selection alone.
    schlüsselSprungVerbinden(QStringLiteral("comFachabteilung"), 4);
    connect(ui->comFachabteilung, &ComboBox::Change, this, [this] { FachabteilungKnopfSetzen(); });
    connect(ui->comFachabteilung, &ComboBox::Click, this, [this] { FachabteilungKnopfSetzen(); });
    connect(ui->txtFachabteilung, &TextBox::Change, this, [this] { FachabteilungAuswahlZurücksetzen(); });
    // Also runs when code sets the text, for example in `cmdFachabteilungÄndern_Click`. The
    // department list itself only updates the button, so putting it back to entry 0 does not by
    // itself drop the noted row.
    connect(ui->txtDiagnose_0, &TextBox::Change, this, [this] {
        FachabteilungAuswahlZurücksetzen();
        FachabteilungKnopfSetzen();
    });
    // Leaving any of the six boxes completes the pair of primary (0) and secondary (3) diagnosis.
    // While `EreignisseAktiv` is false nothing is completed.
    for (int i = 0; i < 6; ++i)
        if (auto* t = steuer<TextBox>(QStringLiteral("txtNachfolgediagnose"), i))
            connect(t, &TextBox::LostFocus, this, [this] {
                if (EreignisseAktiv)
                    S301::DiagnoseKennzeichenErgänzen(ui->txtNachfolgediagnose_0, ui->txtNachfolgediagnose_3);
            });
    // The button number is not the box number: button 1 belongs to box 3 of the follow-up
    // diagnoses, and buttons 2 and 3 to boxes 0 and 3 of the department diagnoses.
    const std::pair<int, TextBox*> icd[] = {{0, ui->txtNachfolgediagnose_0},
        {1, ui->txtNachfolgediagnose_3},
        {2, ui->txtDiagnose_0},
        {3, ui->txtDiagnose_3}};
    // The lambda copies the pointer `feld`, so it stays valid after this local table is gone.
    for (const auto& [i, feld] : icd)
        if (auto* k = steuer<CommandButton>(QStringLiteral("cmdDialogICDAufrufen"), i))
            connect(k, &CommandButton::Click, this, [feld] {
                if (!feld->Text().trimmed().isEmpty())
                    framework::messagelist::kalVORITesDialogNachrichten::ReferenzDialogÖffnen(
                        QStringLiteral("ICD10"), feld->Text());
            });
}

QList<std::pair<QString, QStringList>> frmDialog::Schlüsseltabellen() const
{
    // The controls are named by strings, so renaming a combo box in the form needs the same change
    // here; the compiler does not notice a mismatch.
    return {{QStringLiteral("ALLE_Länderkennzeichen"), {QStringLiteral("comLänderkennzeichen")}},
        {QStringLiteral("ALLE_Fachabteilung"), {QStringLiteral("comFachabteilung")}},
        {QStringLiteral("3011_VersichertenStatus12"), {QStringLiteral("cmbVersichertenStatus12")}},
        {QStringLiteral("3011_VersichertenStatus34"), {QStringLiteral("cmbVersichertenStatus34")}},
        {QStringLiteral("3011_VersichertenStatus5"), {QStringLiteral("cmbVersichertenStatus5")}},
        {QStringLiteral("3011_VKZ"), {QStringLiteral("cmbVKZ")}},
        {QStringLiteral("3011_GESCHLECHT"), {QStringLiteral("cmbGeschlecht3011")}},
        {QStringLiteral("3011_VERSICHERTENART"), {QStringLiteral("cmbVersichertenArt")}},
        {QStringLiteral("3011_BESONDERERPERSONENKREISV2"), {QStringLiteral("cmbBesondererPersonenkreis")}},
        {QStringLiteral("3011_DMP_TEILNAHMEV2"), {QStringLiteral("cmbDMPTeilnahme")}}};
}

// --- Initialisation and writing --------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    gemeinsamInitialisieren();
    FachabteilungÄnderungsZeile = 0;
    EreignisseAktiv = true;
    // Only start mode 2 prefills the header, the case data and the ICD version, the latter with
    // the current four-digit year. The row number and the event flag are set before that.
    if (D::StartModus == 2) {
        kopfVorbelegen();
        FalldatenEinfügen();
        ui->txtVersionICD->setText(Heute().toString(QStringLiteral("yyyy")));
    }
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // A new notice is dated when it is stored; a changed one keeps its date.
    if (anlegen)
        N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    // The frame's write comes after the date is set in the shared header, so that the new date is
    // stored with the notice.
    Anzeigeform::ObjektSchreiben(anlegen);
}

// --- Variants ------------------------------------------------------------------------------

bool frmDialog::zweiSpalten() const
{
    // The comparison is exact: "VERL02" and the private "PVER" already have seven columns.
    return Typ() == QLatin1String("VERL");
}

QStringList frmDialog::FachabteilungSpalten() const
{
    // The column order is a contract with the edit boxes and the segments: column 0 is the
    // department key and column c shows `txtDiagnose` number c - 1, so "Sek-Diagnose" in column 4
    // is box 3. A column moved here has to move there too.
    if (zweiSpalten())
        return {QStringLiteral("Fachabteilung"), QStringLiteral("Diagnose")};
    return {QStringLiteral("Fachabteilung"),
        QStringLiteral("Prim-Diagnose"),
        QStringLiteral("Lokalis."),
        QStringLiteral("Qualifiz."),
        QStringLiteral("Sek-Diagnose"),
        QStringLiteral("Lokalis."),
        QStringLiteral("Qualifiz.")};
}

// Adapts visibility, text lengths and the grid to the current type. It runs on a change of version
// too, so what one variant hides another has to show again.
void frmDialog::VarianteAnzeigen()
{
    const QString typ = Typ();
    const bool privat = typ.startsWith(QLatin1String("PVER"));
    // For a type of neither family only the insured person's fields are adapted; the grid and the
    // diagnosis boxes stay as they are.
    if (!privat && !typ.startsWith(QLatin1String("VERL"))) {
        S301::VersichertenFelderNachVersion(qint16(Version()));
        section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(Version()));
        return;
    }
    // The number of the version: 1 for the bare types, 5 for "PVER05".
    const int v = VariantenNummer() == 0 ? 1 : VariantenNummer();
    ui->lblVertragskennzeichen->setVisible(v >= 7);
    ui->txtVertragskennzeichen->setVisible(v >= 7);
    ui->txtKKFallNr->setMaxLength(v >= 7 ? 17 : 12);
    // "PVER" counts as version 1 but shows the diagnosis version all the same, hence the extra
    // test for private.
    ui->fraDPV->setVisible(v >= 4 || privat);
    for (int i = 0; i < 4; ++i)
        if (auto* k = steuer<QWidget>(QStringLiteral("cmdDialogICDAufrufen"), i))
            k->setVisible(typ != QLatin1String("VERL"));
    ui->txtNachfolgediagnose_0->setMaxLength(typ == QLatin1String("VERL") ? 4 : 9);
    ui->txtDiagnose_0->setMaxLength(typ == QLatin1String("VERL") ? 4 : 9);
    const bool alt = typ == QLatin1String("VERL");
    const bool qualifizierung = typ == QLatin1String("VERL02") || typ == QLatin1String("VERL03");
    // Box 0 is shown in every variant, so the loop starts at 1. "VERL" hides boxes 1 to 5,
    // "VERL02" and "VERL03" show them all, and later or private types leave out 2 and 5: "VERL05"
    // shows 1, 3 and 4.
    for (int i = 1; i < 6; ++i) {
        const bool sichtbar = !alt && (qualifizierung || (i != 2 && i != 5));
        for (const char* n : {"txtNachfolgediagnose", "txtDiagnose", "lblDAU", "lblDiagnose"})
            if (auto* w = steuer<QWidget>(QString::fromUtf8(n), i))
                w->setVisible(sichtbar);
    }
    // Laying the grid out loses its rows. From version 12 on a grid that already has seven columns
    // is therefore kept: going from 14 to 15 keeps the departments, going from 15 to 11 empties
    // them.
    if (v < 12 || ui->grdFachabteilung->Cols() != 7)
        FachabteilungGridInitialisieren(FachabteilungSpalten());
    ui->txtNameVersicherter->setMaxLength(v >= 12 ? 45 : 47);
    // The private first version is laid out as versions 4 to 6.
    ui->txtPostleitzahl->setMaxLength(v <= 2 && !privat ? 5 : v >= 12 ? 10 : 7);
    if (v >= 12) {
        // The exact comparison leaves out "PVER16", which does not show this field.
        const bool vertrag = typ == QLatin1String("VERL16");
        ui->lblINV_0->setVisible(vertrag);
        ui->txtINV_0->setVisible(vertrag);
    }
    // These two calls get `Version()` and not `v`, which is the number taken from the type name.
    S301::VersichertenFelderNachVersion(qint16(Version()));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(Version()));
}

// --- Control map ---------------------------------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The frame answers first for the segments it knows; an empty result means that the segment is
    // looked up below.
    if (const Variant kopf = KopfSteuerelementliste(sSegm, 4); !kopf.isEmpty())
        return kopf;
    // The first argument is the tab page and has to agree with `FokusSeiten`: DPV is on page 0,
    // DAU on 2, FAB on 3 and FHL on 5. The first control named is the one a reader of the map
    // meets first, so the order counts.
    if (sSegm == QLatin1String("DPV"))
        return Steuerelementliste(0, Namen({"txtVersionICD"}));
    if (sSegm == QLatin1String("DAU")) {
        if (zweiSpalten())
            // The old layout's follow-up diagnosis: element 0 of the field array.
            return Steuerelementliste(2,
                Namen({"txtAufnahmeTagAnzeige", "txtDauerKHBehandlungAnzeige"}),
                {Variant(SafeArray::of({Variant(0),
                     framework::message::SteuerelementFeld(this, QStringLiteral("txtNachfolgediagnose"))})),
                    framework::message::Steuerelement(ui->txtDatumArbeitsunfähigkeitAnzeige)});
        // The display boxes of the dates are named, not the boxes that hold the stored values.
        return Steuerelementliste(2,
            Namen({"txtAufnahmeTagAnzeige",
                "txtDauerKHBehandlungAnzeige",
                "txtNachfolgediagnose_0",
                "txtNachfolgediagnose_3",
                "txtDatumArbeitsunfähigkeitAnzeige"}));
    }
    if (sSegm == QLatin1String("FAB")) {
        // `txtDiagnose_3` is added only for the seven-column layout, since "VERL" hides that box.
        QStringList n = Namen({"grdFachabteilung", "comFachabteilung", "txtDiagnose_0"});
        if (!zweiSpalten())
            n << QStringLiteral("txtDiagnose_3");
        return Steuerelementliste(3, n);
    }
    if (sSegm == QLatin1String("FHL"))
        return Steuerelementliste(5, Namen({"grdFehlerKK"}));
    // An unknown segment such as "AUF" gives an array with a single null element, so its upper
    // bound is 0, whereas a known segment has at least 1.
    return Variant(SafeArray::of({Variant::null()}));
}

// --- Lock, focus pages, edit areas ---------------------------------------------------------

QStringList frmDialog::GesperrteFelder() const
{
    // Dates appear twice, as stored box and as display box. The two diagnosis names stand without
    // an index for boxes numbered 0 to 5.
    return Namen({"txtVersionICD",
        "txtVersionOPS",
        "txtAufnahmeTag",
        "txtAufnahmeTagAnzeige",
        "txtDauerKHBehandlung",
        "txtDauerKHBehandlungAnzeige",
        "txtDatumArbeitsunfähigkeit",
        "txtDatumArbeitsunfähigkeitAnzeige",
        "txtFachabteilung",
        "txtNachfolgediagnose",
        "txtDiagnose"});
}

QStringList frmDialog::OffeneKnöpfe() const
{
    return Namen({"cmdFachabteilungÜbernehmen", "cmdFachabteilungÄndern", "cmdFachabteilungLöschen"});
}

// An enabled take-over button is the sign of a pending entry. For a department this means that a
// key is chosen and the primary diagnosis is filled; a half-filled entry stays in the boxes and
// does not reach the notice.
void frmDialog::AusstehendeEingabenÜbernehmen()
{
    if (ui->cmdFehlerÜbernehmen->isEnabled())
        ui->cmdFehlerÜbernehmen->click();
    if (ui->cmdFachabteilungÜbernehmen->isEnabled())
        cmdFachabteilungÜbernehmen_Click();
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Pairs a control with its tab page, 0 to 6. A tab inserted or moved also changes the numbers
    // in `SteuerElementeSegment` and `Bearbeitungsbereiche` and the positions in
    // `ReiterEinstiege`.
    return Seitenliste({{"txtNameVersicherter", 0},
                           {"comLänderkennzeichen", 0},
                           {"txtVersionICD", 0},
                           {"txtTabStopper0", 0},
                           {"txtKrankenversichertennr", 1},
                           {"txtKHVersichertenKennzeichen", 1},
                           {"txtTabStopper1", 1},
                           {"txtAufnahmeTagAnzeige", 2},
                           {"txtNachfolgediagnose_0", 2},
                           {"txtTabStopper2", 2},
                           {"grdFachabteilung", 3},
                           {"comFachabteilung", 3},
                           {"txtDiagnose_0", 3},
                           {"grdFehler", 4},
                           {"txtErstellungsuhrzeit", 4},
                           {"grdFehlerKK", 5},
                           {"grdNachrichten", 6},
                           {"grdDateien", 6}},
        5);
}

// The control the Tab key reaches first from the tab strip, per page.
QStringList frmDialog::ReiterEinstiege() const
{
    return {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("txtTabStopper2"),
        QStringLiteral("grdFachabteilung"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // The number is the tab page, and the three names go by position: change, take over, delete.
    return {{3,
                QStringLiteral("cmdFachabteilungÄndern"),
                QStringLiteral("cmdFachabteilungÜbernehmen"),
                QStringLiteral("cmdFachabteilungLöschen")},
        {4,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

// --- Department grid -----------------------------------------------------------------------

void frmDialog::FachabteilungEingabeLeeren()
{
    ui->txtFachabteilung->setText(QString());
    // The result of `steuer` is not tested here, so the form has to contain all six boxes
    // `txtDiagnose_0` to `txtDiagnose_5`.
    for (int i = 0; i < 6; ++i)
        steuer<TextBox>(QStringLiteral("txtDiagnose"), i)->setText(QString());
    // Entry 0 counts as no department: the handlers accept only an index above 0. An empty list
    // has no entry to select.
    if (ui->comFachabteilung->count() > 0)
        ui->comFachabteilung->setCurrentIndex(0);
    // Has to be set explicitly: when box 0 was emptied above, the list could still stand on a
    // department, and then `FachabteilungAuswahlZurücksetzen` keeps the noted row.
    FachabteilungÄnderungsZeile = 0;
}

void frmDialog::FachabteilungGridInitialisieren(const QStringList& titel)
{
    FachabteilungEingabeLeeren();
    Grid* g = ui->grdFachabteilung;
    g->setFixedCols(0);
    // The header and one blank row. The other methods count on this: a grid without departments
    // still has two rows.
    g->setRows(2);
    g->setCols(int(titel.size()));
    // Row 1 is blanked cell by cell; its empty first cell later tells the take-over that the row
    // is free.
    for (int c = 0; c < titel.size(); ++c) {
        g->setTextMatrix(0, c, titel[c]);
        g->setColWidth(c, g->TextWidth(titel[c]) + 50);
        g->setTextMatrix(1, c, QString());
    }
    g->setFixedRows(1);
}

void frmDialog::FachabteilungAuswahlZurücksetzen()
{
    // The noted row is dropped only when both department and primary diagnosis are empty; with one
    // of them still set, the clerk is taken to be changing that row.
    if (ui->comFachabteilung->currentIndex() <= 0 && ui->txtDiagnose_0->Text().isEmpty())
        FachabteilungÄnderungsZeile = 0;
}

void frmDialog::FachabteilungKnopfSetzen()
{
    // The frame `fraFAB` is part of the condition so that typing or filling cannot enable the
    // button while the frame is disabled.
    ui->cmdFachabteilungÜbernehmen->setEnabled(
        ui->comFachabteilung->currentIndex() > 0 && !ui->txtDiagnose_0->Text().isEmpty() && ui->fraFAB->isEnabled());
}

void frmDialog::cmdFachabteilungÜbernehmen_Click()
{
    if (ui->comFachabteilung->isEnabled())
        ui->comFachabteilung->setFocus();
    // Tested again here because the method can be called without the button; nothing is written to
    // the grid without department and primary diagnosis.
    if (ui->comFachabteilung->currentIndex() <= 0 || ui->txtDiagnose_0->Text().isEmpty())
        return;
    // Column 0 takes the key, for example "0300", not the whole text of the list entry.
    ui->txtFachabteilung->setText(D::ComboSchlüsselLesen(ui->comFachabteilung));
    Grid* g = ui->grdFachabteilung;
    int zeile = FachabteilungÄnderungsZeile;
    // A row number of 0 or outside the grid means a new entry. It goes into the blank row 1 if
    // that is the only one, otherwise to the end: with 3 rows, header included, `zeile` becomes 3
    // and the grid grows to 4.
    if (zeile <= 0 || zeile >= g->Rows()) {
        if (g->Rows() == 2 && g->TextMatrix(1, 0).isEmpty()) {
            zeile = 1;
        } else {
            zeile = g->Rows();
            g->setRows(zeile + 1);
        }
    }
    g->setTextMatrix(zeile, 0, ui->txtFachabteilung->Text());
    // Works on the boxes themselves, so it has to run before their texts are copied into the row.
    S301::DiagnoseKennzeichenErgänzen(ui->txtDiagnose_0, ui->txtDiagnose_3);
    if (zweiSpalten())
        D::GridZelleSetzen(g, 1, zeile, ui->txtDiagnose_0->Text());
    else
        for (int c = 1; c < g->Cols() && c <= 6; ++c)
            D::GridZelleSetzen(g, c, zeile, steuer<TextBox>(QStringLiteral("txtDiagnose"), c - 1)->Text());
    // Ends the change, so that the next take-over adds a row instead of overwriting this one. The
    // list keeps its department, while emptying box 0 disables the button through its change
    // handler.
    FachabteilungÄnderungsZeile = 0;
    ui->txtFachabteilung->setText(QString());
    for (int i = 0; i < 6; ++i)
        steuer<TextBox>(QStringLiteral("txtDiagnose"), i)->setText(QString());
}

void frmDialog::cmdFachabteilungÄndern_Click()
{
    Grid* g = ui->grdFachabteilung;
    // Keeps the row between 1 and the last: with 3 rows, the header's 0 becomes 1. The inner
    // `std::max` keeps the upper bound at 1 or more, because `std::clamp` is undefined when it
    // lies below the lower one.
    const int zeile = std::clamp(g->Row(), 1, std::max(1, g->Rows() - 1));
    if (g->Rows() < 2)
        return;
    ui->txtFachabteilung->setText(g->TextMatrix(zeile, 0));
    D::ComboSchlüsselAuswählen(ui->comFachabteilung, g->TextMatrix(zeile, 0));
    if (zweiSpalten())
        ui->txtDiagnose_0->setText(g->Cols() > 1 ? g->TextMatrix(zeile, 1) : QString());
    else
        for (int c = 1; c < g->Cols() && c <= 6; ++c)
            steuer<TextBox>(QStringLiteral("txtDiagnose"), c - 1)->setText(g->TextMatrix(zeile, c));
    // Set after the boxes are filled: their change handlers run meanwhile and could put the number
    // back to 0 while list and diagnosis are still empty.
    FachabteilungÄnderungsZeile = qint16(zeile);
    if (ui->comFachabteilung->isEnabled())
        ui->comFachabteilung->setFocus();
}

void frmDialog::cmdFachabteilungLöschen_Click()
{
    // With an entry open, deleting a row above it would shift the rows, and the noted number would
    // then point at a different department.
    if (!ui->txtFachabteilung->Text().isEmpty() || !ui->txtDiagnose_0->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            framework::dialog::Knöpfe::NurOK | framework::dialog::Knöpfe::Kritisch,
            QStringLiteral("Fachabteilung löschen"));
        return;
    }
    Grid* g = ui->grdFachabteilung;
    // The last department is not removed but emptied by laying the grid out again, so that the
    // blank row 1 remains.
    if (g->Rows() <= 2) {
        FachabteilungGridInitialisieren(FachabteilungSpalten());
        return;
    }
    // Brings the selection into the range of data rows, so that the header row is never removed.
    if (g->SelStartRow() <= 0)
        g->setSelStartRow(1);
    g->RemoveItem(std::min(g->SelStartRow(), g->Rows() - 1));
}

} // namespace verlaengerung
